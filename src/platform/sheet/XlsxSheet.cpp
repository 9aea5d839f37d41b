#include "platform/sheet/XlsxSheet.h"

#include "platform/sheet/SpreadsheetReader.h"
#include "platform/sheet/XlsxPackage.h"
#include "platform/xml/XmlTokens.h"

#include <QIODevice>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

constexpr int kSonSutun = SpreadsheetReader::lastColumn;
constexpr int kSonSatir = SpreadsheetReader::lastRow;

void denetle(const QXmlStreamReader& x, const XlsxPackage& paket, const QString& parca)
{
    if (x.hasError())
        paket.fail(parca + QStringLiteral(": ") + xmlErrorText(x));
}

// Text of the element the reader stands on, its rich-text runs joined (<t> pieces only).
QString metinler(QXmlStreamReader& x)
{
    QString s;
    const QString bitis = x.name().toString();
    while (!x.atEnd()) {
        readNextWithoutDtd(x);
        if (x.isStartElement() && x.name() == u"t")
            s += x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (x.isStartElement() && x.name() == u"rPh")
            x.skipCurrentElement(); // phonetic hints are not part of the text
        else if (x.isEndElement() && x.name() == bitis)
            break;
    }
    return s;
}

QStringList paylasilanMetinler(const XlsxPackage& paket)
{
    QStringList liste;
    const QString ad = QStringLiteral("xl/sharedStrings.xml");
    // A workbook that keeps its texts inline in the cells has no shared-strings part.
    if (!paket.has(ad))
        return liste;
    paket.read(ad, [&](QIODevice& akis) {
        QXmlStreamReader x;
        startWithoutDtd(x, akis);
        while (!x.atEnd()) {
            readNextWithoutDtd(x);
            if (x.isStartElement() && x.name() == u"si")
                liste << metinler(x);
        }
        denetle(x, paket, ad);
    });
    return liste;
}

// The part name of the first sheet and the sheet's name.
std::pair<QString, QString> ilkSayfa(const XlsxPackage& paket)
{
    QString ad, kimlik;
    paket.read(QStringLiteral("xl/workbook.xml"), [&](QIODevice& akis) {
        QXmlStreamReader x;
        startWithoutDtd(x, akis);
        while (!x.atEnd() && kimlik.isEmpty()) {
            readNextWithoutDtd(x);
            if (x.isStartElement() && x.name() == u"sheet") {
                ad = x.attributes().value(QStringLiteral("name")).toString();
                for (const auto& a : x.attributes())
                    if (a.name() == u"id")
                        kimlik = a.value().toString();
            }
        }
        denetle(x, paket, QStringLiteral("xl/workbook.xml"));
    });
    if (kimlik.isEmpty())
        paket.fail(QStringLiteral("sayfa yok"));
    QString hedef;
    paket.read(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QIODevice& akis) {
        QXmlStreamReader x;
        startWithoutDtd(x, akis);
        while (!x.atEnd() && hedef.isEmpty()) {
            readNextWithoutDtd(x);
            if (x.isStartElement() && x.name() == u"Relationship"
                && x.attributes().value(QStringLiteral("Id")) == kimlik) {
                hedef = x.attributes().value(QStringLiteral("Target")).toString();
                hedef = hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
            }
        }
        denetle(x, paket, QStringLiteral("xl/_rels/workbook.xml.rels"));
    });
    if (hedef.isEmpty())
        paket.fail(QStringLiteral("sayfa ilişkisi yok"));
    return {hedef, ad};
}

// A whole number of ASCII digits only, below 10^9; -1 for anything else (a sign, a blank, a
// fraction, an exponent, other digits): an index or a row number is never read from less.
qsizetype rakamlar(QStringView v)
{
    if (v.isEmpty() || v.size() > 9)
        return -1;
    qsizetype n = 0;
    for (QChar c : v) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// "AB12" into column 28, row 12; {0, 0} when it is no address of a cell of a worksheet.
std::pair<int, int> hucreAdresi(QStringView r)
{
    qsizetype i = 0;
    while (i < r.size() && r.at(i).isLetter())
        ++i;
    const qsizetype satir = rakamlar(r.mid(i));
    const int sutun = SpreadsheetReader::columnNumber(r.left(i).toString());
    return sutun > 0 && satir > 0 && satir <= kSonSatir ? std::pair{sutun, int(satir)} : std::pair{0, 0};
}

QString sayi(const QString& v)
{
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    return tamam ? QString::number(d, 'g', 15) : v;
}

// The sheet's cells into the reader. A cell or row may leave out its address (the next one);
// an address past the sheet's last cell is refused rather than taken for another cell.
void hucreleriOku(QXmlStreamReader& x, const XlsxPackage& paket, const QStringList& paylasilan,
                  SpreadsheetReader& into)
{
    int satir = 0, sutun = 0;
    while (!x.atEnd()) {
        readNextWithoutDtd(x);
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            const QXmlStreamAttributes a = x.attributes();
            const QStringView r = a.value(QStringLiteral("r"));
            const qsizetype yeni = r.isEmpty() ? satir + 1 : rakamlar(r);
            if (yeni < 1 || yeni > kSonSatir)
                paket.fail(QStringLiteral("satır %1").arg(r));
            satir = int(yeni);
            sutun = 0;
        } else if (x.name() == u"c") {
            const QXmlStreamAttributes a = x.attributes();
            const QStringView adres = a.value(QStringLiteral("r"));
            auto [c, r] = adres.isEmpty() ? std::pair{sutun + 1, satir} : hucreAdresi(adres);
            if (c == 0 || c > kSonSutun || r == 0)
                paket.fail(QStringLiteral("hücre adresi %1").arg(adres.isEmpty() ? QString::number(c) : adres.toString()));
            sutun = c;
            const QString tur = a.value(QStringLiteral("t")).toString();
            QString deger;
            if (tur == u"inlineStr") {
                deger = metinler(x);
            } else {
                while (!x.atEnd() && !(x.isEndElement() && x.name() == u"c")) {
                    readNextWithoutDtd(x);
                    if (x.isStartElement() && x.name() == u"v")
                        deger = x.readElementText();
                }
                if (tur == u"s") {
                    const qsizetype i = rakamlar(deger);
                    if (i < 0 || i >= paylasilan.size())
                        paket.fail(QStringLiteral("paylaşılan metin sırası \"%1\" tabloda yok").arg(deger));
                    deger = paylasilan.at(i);
                } else if (tur.isEmpty() || tur == u"n") {
                    deger = sayi(deger);
                }
            }
            into.setCell(c, r, deger);
        }
    }
}

} // namespace

void readXlsxFirstSheet(const QString& path, SpreadsheetReader& into)
{
    const XlsxPackage paket(path, SpreadsheetReader::largestPart);
    const auto [parca, ad] = ilkSayfa(paket);
    into.setSheetName(ad);
    const QStringList paylasilan = paylasilanMetinler(paket);
    paket.read(parca, [&](QIODevice& akis) {
        QXmlStreamReader x;
        startWithoutDtd(x, akis);
        hucreleriOku(x, paket, paylasilan, into);
        denetle(x, paket, parca);
    });
}
