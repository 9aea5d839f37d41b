#include "platform/xml/XmlTokens.h"

#include "platform/codepage/OutsideText.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QString kodlamaReddi(const QString& ad)
{
    return QStringLiteral("\"%1\" %2").arg(ad, QString::fromUtf8(kEncodingRefused));
}

// The encoding the declaration at the start of the text names; empty without one.
QString bildirilenKodlama(QStringView metin)
{
    static const QRegularExpression baslangic(QStringLiteral("^<\\?xml\\s"));
    static const QRegularExpression kodlama(QStringLiteral("\\bencoding\\s*=\\s*([\"'])([^\"']*)\\1"));
    if (!baslangic.match(metin).hasMatch())
        return {};
    const qsizetype son = metin.indexOf(u"?>");
    const QStringView beyan = son < 0 ? metin : metin.left(son);
    const QRegularExpressionMatch m = kodlama.match(beyan);
    return m.hasMatch() ? m.captured(2) : QString();
}

QString sade(const QString& ad)
{
    return ad.toUpper().remove(u'-').remove(u'_');
}

// Whether the named decoder reads a text of ASCII bytes as those same characters: then the
// declaration, read as ASCII, says what the decoder will read.
bool asciiAyni(const QString& ad)
{
    QStringDecoder cozucu(ad.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!cozucu.isValid())
        return false;
    QByteArray ascii;
    for (int c = 1; c < 0x80; ++c)
        ascii.append(char(c));
    return cozucu.decode(ascii) == QString::fromLatin1(ascii) && !cozucu.hasError();
}

// The first character that XML does not allow in a document, with its line and column;
// empty when every character is allowed.
QString yasakKarakter(const QString& metin)
{
    qint64 satir = 1, sutun = 0;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        ++sutun;
        if (c == u'\n') {
            ++satir;
            sutun = 0;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < metin.size() && QChar::isLowSurrogate(metin.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        const bool izinli = c == u'\t' || c == u'\r' || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
        if (!izinli)
            return QStringLiteral("izin verilmeyen karakter U+%1 (satır %2, sütun %3)")
                .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'))
                .arg(satir)
                .arg(sutun);
    }
    return {};
}

// The text, or none when a second byte-order mark follows the first: the reader would drop it
// and read on, while a look at the text sees no "<" and no prolog.
QString ikinciIsaretsiz(QString metin, QString& red)
{
    if (!metin.startsWith(QChar(QChar::ByteOrderMark)))
        return metin;
    red = QString::fromUtf8(codepage::kSecondMark);
    return {};
}

bool bosluk(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// The stream reader's complaint in Turkish: the reader words it in English, and a Turkish box
// must not quote it. A complaint not in the table is told by its kind alone.
QString okuyucuNedeni(const QString& ingilizce)
{
    static const std::pair<const char*, const char*> tablo[] = {
        {"Opening and ending tag mismatch", "açılış ve kapanış etiketleri uyuşmuyor"},
        {"Extra content at end of document", "belgenin sonunda fazladan içerik var"},
        {"Invalid XML character", "geçersiz XML karakteri"},
        {"Encountered incorrectly encoded content", "yanlış kodlanmış içerik"},
        {"not declared", "bildirilmemiş ad önekine ya da varlığa başvuru"},
        {"Illegal namespace declaration", "geçersiz ad alanı bildirimi"},
        {"redefined", "bir öznitelik iki kez yazılmış"},
        {"Invalid XML version string", "geçersiz XML sürümü"},
        {"Unsupported XML version", "desteklenmeyen XML sürümü"},
        {"Invalid attribute in XML declaration", "XML bildiriminde geçersiz öznitelik"},
        {"XML declaration not at start of document", "XML bildirimi belgenin başında değil"},
        {"Start tag expected", "açılış etiketi bekleniyordu"},
        {"Expected character data", "metin bekleniyordu"},
        {"Invalid character reference", "geçersiz karakter başvurusu"},
        {"Recursive entity detected", "kendini çağıran varlık"},
        {"Invalid entity value", "geçersiz varlık değeri"},
        {"processing instruction name", "geçersiz işlem yönergesi adı"},
        {"Sequence ']]>' not allowed in content", "içerikte \"]]>\" dizisine izin verilmez"},
        {"Unexpected '", "beklenmeyen karakter"},
        {"Expected ", "beklenmeyen karakter"},
        {"Invalid document", "geçersiz belge"},
        {"Premature end of document", "belge yarım kalmış"},
        {"encoding", "geçersiz kodlama adı"},
        {"Standalone accepts only yes or no", "standalone yalnızca yes ya da no olabilir"},
    };
    for (const auto& [ing, tr] : tablo)
        if (ingilizce.contains(QLatin1String(ing)))
            return QString::fromUtf8(tr);
    return QStringLiteral("belge iyi biçimlendirilmiş değil");
}

} // namespace

QString decodeXml(const QByteArray& bytes, XmlEncodings encodings, QString& refusal)
{
    refusal.clear();
    const auto b = [&](int i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : -1; };
    if (b(0) == 0x4C && b(1) == 0x6F && b(2) == 0xA7 && b(3) == 0x94) {
        refusal = kodlamaReddi(QStringLiteral("EBCDIC"));
        return {};
    }
    const codepage::Mark isaret = codepage::readMark(bytes);
    if (!isaret.refusal.isEmpty()) {
        refusal = isaret.refusal;
        return {};
    }
    QString ad; // the decoder's name
    switch (isaret.coding) {
    case codepage::Coding::Utf16LE: ad = QStringLiteral("UTF-16LE"); break;
    case codepage::Coding::Utf16BE: ad = QStringLiteral("UTF-16BE"); break;
    case codepage::Coding::Utf8Mark: ad = QStringLiteral("UTF-8"); break;
    default: break;
    }

    const QByteArrayView govde = QByteArrayView(bytes).sliced(isaret.length);
    if (ad.startsWith(u"UTF-16")) {
        QStringDecoder cozucu(ad == u"UTF-16LE" ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString metin = cozucu.decode(govde);
        if (cozucu.hasError()) {
            refusal = QStringLiteral("\"%1\" kodlamasında geçersiz bayt dizisi").arg(ad);
            return {};
        }
        // The declaration may name the mark's encoding, UTF-16 or the mark's byte order.
        const QString beyan = bildirilenKodlama(metin);
        if (!beyan.isEmpty() && sade(beyan) != u"UTF16" && sade(beyan) != sade(ad)) {
            refusal = kodlamaReddi(beyan);
            return {};
        }
        if (const QString yasak = yasakKarakter(metin); !yasak.isEmpty()) {
            refusal = yasak;
            return {};
        }
        return ikinciIsaretsiz(std::move(metin), refusal);
    }

    // 8-bit code units: the declaration is ASCII in every encoding allowed.
    const QString beyan = bildirilenKodlama(QString::fromLatin1(govde.first(std::min<qsizetype>(govde.size(), 1024))));
    if (!beyan.isEmpty() && sade(beyan) != u"UTF8") {
        if (!ad.isEmpty() || encodings != XmlEncodings::AsciiCompatible || sade(beyan).startsWith(u"UTF16")
            || !asciiAyni(beyan)) {
            refusal = kodlamaReddi(beyan);
            return {};
        }
        ad = beyan;
    }
    if (ad.isEmpty())
        ad = QStringLiteral("UTF-8");
    QStringDecoder cozucu(ad.toLatin1().constData(), QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString metin = cozucu.decode(govde);
    if (cozucu.hasError()) {
        refusal = QStringLiteral("\"%1\" kodlamasında geçersiz bayt dizisi").arg(ad);
        return {};
    }
    if (const QString yasak = yasakKarakter(metin); !yasak.isEmpty()) {
        refusal = yasak;
        return {};
    }
    return ikinciIsaretsiz(std::move(metin), refusal);
}

QString prologRefusal(QStringView text)
{
    const QString dtd = QString::fromUtf8(kDtdRefused);
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (;;) {
        while (i < n && bosluk(text.at(i)))
            ++i;
        if (i >= n)
            return {};
        if (text.at(i) != u'<')
            return QStringLiteral("belgenin başında \"<\" yerine U+%1 var")
                .arg(QString::number(text.at(i).unicode(), 16).toUpper().rightJustified(4, u'0'));
        const QStringView kalan = text.mid(i);
        if (kalan.startsWith(u"<?")) {
            // The XML declaration or a processing instruction.
            const qsizetype son = text.indexOf(u"?>", i + 2);
            if (son < 0)
                return {};
            i = son + 2;
        } else if (kalan.startsWith(u"<!--")) {
            const qsizetype son = text.indexOf(u"-->", i + 4);
            if (son < 0)
                return {};
            i = son + 3;
        } else if (kalan.startsWith(u"<!")) {
            return kalan.mid(2).startsWith(u"DOCTYPE", Qt::CaseInsensitive) ? dtd : QString();
        } else {
            return {}; // the first element: the prolog has ended
        }
    }
}

void startWithoutDtd(QXmlStreamReader& reader, const QByteArray& bytes, XmlEncodings encodings)
{
    QString red;
    const QString metin = decodeXml(bytes, encodings, red);
    if (red.isEmpty())
        red = prologRefusal(metin);
    if (!red.isEmpty()) {
        reader.raiseError(red);
        return;
    }
    reader.addData(metin);
}

void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device, XmlEncodings encodings)
{
    startWithoutDtd(reader, device.readAll(), encodings);
}

QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader)
{
    const auto token = reader.readNext();
    if (token != QXmlStreamReader::DTD)
        return token;
    reader.raiseError(QString::fromUtf8(kDtdRefused));
    return QXmlStreamReader::Invalid;
}

QString xmlErrorText(const QXmlStreamReader& reader)
{
    switch (reader.error()) {
    case QXmlStreamReader::NoError:
        return {};
    case QXmlStreamReader::CustomError:
        return reader.errorString();
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return QStringLiteral("XML belgesi yarım kalmış (satır %1, sütun %2)").arg(reader.lineNumber()).arg(reader.columnNumber());
    default:
        return QStringLiteral("XML yapısı bozuk (satır %1, sütun %2): %3")
            .arg(reader.lineNumber())
            .arg(reader.columnNumber())
            .arg(okuyucuNedeni(reader.errorString()));
    }
}
