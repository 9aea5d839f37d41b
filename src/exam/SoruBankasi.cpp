#include "exam/SoruBankasi.h"

#include "core/GridHelpers.h"
#include "core/TypedNumbers.h"
#include "core/TurkishLetters.h"
#include "exam/CevapAnahtari.h"
#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"
#include "platform/grid/GridTable.h"

#include <QFile>

namespace {

QString alan(const QString& satir, int bas, int uzunluk)
{
    return satir.mid(bas - 1, uzunluk);
}

// A number field, blanks ignored, read as every imported whole number is; an empty field is 0.
OkunanSayi sayiAlani(const QString& metin)
{
    const QString rakamlar = QString(metin).remove(u' ');
    return rakamlar.isEmpty() ? OkunanSayi{} : TamSayiOku(rakamlar, TamSayiAraligi);
}

// A field that SoruBankasiSayiHatasi let pass.
int sayi(const QString& metin)
{
    const OkunanSayi okunan = sayiAlani(metin);
    return okunan.tamam() ? int(okunan.sayi) : 0;
}

struct Kok {
    QStringList adlar;  // grid names that select the row
    QString icerir;     // or: a grid name containing this
    QStringList kokler; // what the line's course field must contain
};

const QList<Kok>& kokler()
{
    static const QList<Kok> liste{
        {{QStringLiteral("TURKCE"), QStringLiteral("TÜRKÇE")}, {}, {QStringLiteral("TUR"), QStringLiteral("TÜR")}},
        {{QStringLiteral("MATEMATIK"), QStringLiteral("MATEMATİK")}, {}, {QStringLiteral("MAT")}},
        {{QStringLiteral("GEOMETRI"), QStringLiteral("GEOMETRİ")}, {}, {QStringLiteral("GEO")}},
        {{QStringLiteral("FİZİK / FEN"), QStringLiteral("FEN"), QStringLiteral("FEN BİLGİSİ")},
         QStringLiteral("FEN"),
         {QStringLiteral("FIZ"), QStringLiteral("FEN"), QStringLiteral("FİZ")}},
        {{QStringLiteral("KIMYA"), QStringLiteral("KİMYA")}, {}, {QStringLiteral("KİM"), QStringLiteral("KIM")}},
        {{QStringLiteral("BIYOLOJI"), QStringLiteral("BİYOLOJİ"), QStringLiteral("BİOLOJİ"), QStringLiteral("BIOLOJI")},
         {},
         {QStringLiteral("BİY"), QStringLiteral("BIY"), QStringLiteral("BIO"), QStringLiteral("BİO")}},
        {{}, QStringLiteral("SOS"), {QStringLiteral("SOS")}},
        {{QStringLiteral("COGRAFYA"), QStringLiteral("COĞRAFYA")}, {}, {QStringLiteral("COĞ"), QStringLiteral("COG")}},
        {{},
         QStringLiteral("YABAN"),
         {QStringLiteral("DİL"), QStringLiteral("YABAN"), QStringLiteral("DIL"), QStringLiteral("ING"),
          QStringLiteral("İNG"), QStringLiteral("FRAN"), QStringLiteral("ALMAN")}}};
    return liste;
}

} // namespace

SoruBankasiSatiri SoruBankasiSatiriOku(const QString& s)
{
    SoruBankasiSatiri k;
    k.soruNo = sayi(alan(s, 28, 3));
    k.cevapA = alan(s, 31, 1);
    k.yerB = sayi(alan(s, 39, 3));
    k.cevapB = alan(s, 42, 1);
    k.yerC = sayi(alan(s, 50, 3));
    k.cevapC = alan(s, 53, 1);
    k.yerD = sayi(alan(s, 61, 3));
    k.cevapD = alan(s, 64, 1);
    k.ders = alan(s, 65, 50);
    k.konu = alan(s, 195, 130).trimmed();
    if (const QString alt = alan(s, 455, 110).trimmed(); !alt.isEmpty())
        k.konu += QStringLiteral(" (") + alt + QLatin1Char(')');
    return k;
}

QStringList SoruBankasiDosyasi(const QString& yol)
{
    QFile f(yol);
    openForReading(f);
    QString metin = codepage::outsideTextOf(readAllWithin(f, kSoruBankasiEnFazla), yol);
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList satirlar = metin.split(u'\n');
    if (!satirlar.isEmpty() && satirlar.last().isEmpty())
        satirlar.removeLast();
    return satirlar;
}

QString SoruBankasiSayiHatasi(const QStringList& satirlar, const std::array<quint8, 5>& kitapcikVar)
{
    struct Alan {
        int bas, kitapcik;
        const char* ad;
    };
    static constexpr Alan alanlar[] = {{28, 0, "soru numarası"}, {39, 2, "B kitapçığındaki sırası"},
                                       {50, 3, "C kitapçığındaki sırası"}, {61, 4, "D kitapçığındaki sırası"}};
    for (qsizetype i = 0; i < satirlar.size(); ++i)
        for (const Alan& a : alanlar) {
            if (a.kitapcik && kitapcikVar[size_t(a.kitapcik)] != 1)
                continue;
            const QString metin = alan(satirlar.at(i), a.bas, 3);
            const OkunanSayi okunan = sayiAlani(metin);
            if (!okunan.tamam())
                return QStringLiteral("Soru bankası dosyasının %1. satırındaki %2 \"%3\" %4.\r\nCevap anahtarı aktarılmadı.")
                    .arg(i + 1)
                    .arg(QString::fromUtf8(a.ad), metin.trimmed(), SayiRetNedeni(okunan, TamSayiAraligi));
        }
    return {};
}

bool DersSatiriMi(const QString& gridDersAdi, const QString& satir)
{
    const QString ad = gridDersAdi.trimmed();
    const QString ders = TurkceBuyukHarf(alan(satir, 65, 50).trimmed());
    for (const Kok& k : kokler()) {
        if (!k.adlar.contains(ad) && (k.icerir.isEmpty() || !ad.contains(k.icerir)))
            continue;
        return std::any_of(k.kokler.begin(), k.kokler.end(), [&](const QString& kok) { return ders.contains(kok); });
    }
    return false;
}

void SoruBankasiAnahtariniYaz(const QStringList& satirlar, GridTable& grid, const std::array<quint8, 5>& kitapcikVar,
                              const KonuKoduBul& konuKodu)
{
    int r = 1;
    while (r <= grid.maxRows()) {
        const QString dersAdi = GetSprText(grid, r, ck::DersAdi).trimmed();
        const QString dersKodu = GetSprText(grid, r, ck::DersKodu).trimmed();
        QList<SoruBankasiSatiri> dersin;
        for (const QString& s : satirlar)
            if (DersSatiriMi(dersAdi, s))
                dersin << SoruBankasiSatiriOku(s);
        const int fark = dersin.isEmpty() ? 0 : dersin.first().soruNo - 1;
        for (int t = 0; r <= grid.maxRows() && GetSprText(grid, r, ck::DersAdi).trimmed() == dersAdi; ++t, ++r) {
            if (t >= dersin.size())
                continue;
            const SoruBankasiSatiri& k = dersin.at(t);
            SetSprText(grid, r, ck::CevapA, k.cevapA);
            const int yerler[] = {0, 0, k.yerB, k.yerC, k.yerD};
            const QString harfler[] = {{}, {}, k.cevapB, k.cevapC, k.cevapD};
            for (int b = 2; b <= 4; ++b) {
                if (kitapcikVar[b] != 1)
                    continue;
                SetSprText(grid, r, ck::sira(b), yerler[b] - fark);
                SetSprText(grid, r, ck::sira(b) + 1, harfler[b]);
            }
            SetSprText(grid, r, ck::Konu, k.konu);
            SetSprText(grid, r, ck::KonuKodu, konuKodu(dersKodu, dersAdi, k.konu));
        }
    }
}
