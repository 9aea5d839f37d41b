#include "platform/sheet/XlsxSheet.h"

#include "platform/error/PlatformError.h"
#include "platform/sheet/SpreadsheetReader.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

constexpr int kOkunamadi = 1004;

[[noreturn]] void bozuk(const QString& path, const QString& neden)
{
    throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabı okunamadı (%1): %2").arg(neden, path));
}

class Paket {
public:
    explicit Paket(const QString& path) : m_path(path)
    {
        int hata = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &hata);
        if (!m_zip)
            bozuk(path, QStringLiteral("zip"));
    }
    ~Paket() { zip_discard(m_zip); }
    Paket(const Paket&) = delete;
    Paket& operator=(const Paket&) = delete;

    // The part's bytes; empty when the package has no such part and it is optional.
    QByteArray parca(const QString& ad, bool zorunlu = true) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        const QByteArray a = ad.toUtf8();
        if (zip_stat(m_zip, a.constData(), 0, &st) != 0) {
            if (zorunlu)
                bozuk(m_path, ad);
            return {};
        }
        zip_file_t* f = zip_fopen(m_zip, a.constData(), 0);
        if (!f)
            bozuk(m_path, ad);
        QByteArray veri(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, veri.data(), st.size);
        zip_fclose(f);
        if (n != zip_int64_t(st.size))
            bozuk(m_path, ad);
        return veri;
    }

private:
    QString m_path;
    zip_t* m_zip = nullptr;
};

void denetle(const QXmlStreamReader& x, const QString& path, const QString& parca)
{
    if (x.hasError())
        bozuk(path, parca + QStringLiteral(": ") + x.errorString());
}

// Text of the element the reader stands on, its rich-text runs joined (<t> pieces only).
QString metinler(QXmlStreamReader& x)
{
    QString s;
    const QString bitis = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"t")
            s += x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (x.isStartElement() && x.name() == u"rPh")
            x.skipCurrentElement(); // phonetic hints are not part of the text
        else if (x.isEndElement() && x.name() == bitis)
            break;
    }
    return s;
}

QStringList paylasilanMetinler(const QByteArray& veri, const QString& path)
{
    QStringList liste;
    // A workbook that keeps its texts inline in the cells has no shared-strings part.
    if (veri.isEmpty())
        return liste;
    QXmlStreamReader x(veri);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si")
            liste << metinler(x);
    }
    denetle(x, path, QStringLiteral("sharedStrings"));
    return liste;
}

// The part name of the first sheet and the sheet's name.
std::pair<QString, QString> ilkSayfa(const Paket& paket, const QString& path)
{
    QString ad, kimlik;
    {
        QXmlStreamReader x(paket.parca(QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd() && kimlik.isEmpty()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"sheet") {
                ad = x.attributes().value(QStringLiteral("name")).toString();
                for (const auto& a : x.attributes())
                    if (a.name() == u"id")
                        kimlik = a.value().toString();
            }
        }
        denetle(x, path, QStringLiteral("workbook"));
    }
    if (kimlik.isEmpty())
        bozuk(path, QStringLiteral("sayfa yok"));
    QXmlStreamReader x(paket.parca(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"Relationship" && x.attributes().value(QStringLiteral("Id")) == kimlik) {
            QString hedef = x.attributes().value(QStringLiteral("Target")).toString();
            hedef = hedef.startsWith(u'/') ? hedef.mid(1) : QStringLiteral("xl/") + hedef;
            return {hedef, ad};
        }
    }
    denetle(x, path, QStringLiteral("workbook.xml.rels"));
    bozuk(path, QStringLiteral("sayfa ilişkisi yok"));
}

// "AB12" into column 28, row 12; {0, 0} when malformed.
std::pair<int, int> hucreAdresi(QStringView r)
{
    qsizetype i = 0;
    while (i < r.size() && r.at(i).isLetter())
        ++i;
    bool tamam = false;
    const int satir = r.mid(i).toInt(&tamam);
    const int sutun = SpreadsheetReader::columnNumber(r.left(i).toString());
    return tamam && sutun > 0 && satir > 0 ? std::pair{sutun, satir} : std::pair{0, 0};
}

QString sayi(const QString& v)
{
    bool tamam = false;
    const double d = v.toDouble(&tamam);
    return tamam ? QString::number(d, 'g', 15) : v;
}

} // namespace

void readXlsxFirstSheet(const QString& path, SpreadsheetReader& into)
{
    Paket paket(path);
    const auto [parca, ad] = ilkSayfa(paket, path);
    into.setSheetName(ad);
    const QStringList paylasilan =
        paylasilanMetinler(paket.parca(QStringLiteral("xl/sharedStrings.xml"), false), path);
    QXmlStreamReader x(paket.parca(parca));
    int satir = 0, sutun = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            satir = x.attributes().value(QStringLiteral("r")).toInt();
            sutun = 0;
        } else if (x.name() == u"c") {
            const auto a = x.attributes();
            auto [c, r] = hucreAdresi(a.value(QStringLiteral("r")));
            if (c == 0) { // the address may be left out: the next cell of the row
                c = sutun + 1;
                r = satir;
            }
            sutun = c;
            const QString tur = a.value(QStringLiteral("t")).toString();
            QString deger;
            if (tur == u"inlineStr") {
                deger = metinler(x);
            } else {
                while (!x.atEnd() && !(x.isEndElement() && x.name() == u"c")) {
                    x.readNext();
                    if (x.isStartElement() && x.name() == u"v")
                        deger = x.readElementText();
                }
                if (tur == u"s") {
                    const int i = deger.toInt();
                    if (i < 0 || i >= paylasilan.size())
                        bozuk(path, QStringLiteral("paylaşılan metin %1").arg(deger));
                    deger = paylasilan.at(i);
                } else if (tur.isEmpty() || tur == u"n") {
                    deger = sayi(deger);
                }
            }
            if (r > 0)
                into.setCell(c, r, deger);
        }
    }
    denetle(x, path, parca);
}
