#include "reports/ar_karnekazanim9.h"

namespace {

struct Ders {
    const char *onek, *baslikAdi, *baslik;
};
const Ders Dersler[9] = {{"FldTrk", "lbl3", "Türkçe"},  {"FldMat", "lbl4", "Mat."},     {"FldGeo", "lbl5", "Geometri"},
                         {"FldFiz", "lbl6", "Fizik"},   {"FldKim", "lbl7", "Kimya"},    {"FldBiy", "lbl8", "Biyoloji"},
                         {"FldTar", "lbl9", "Tarih"},   {"FldCog", "lbl10", "Coğrafya"}, {"FldDil", "LblYDil", "Y.Dil"}};

PuanTablosuDuzeni tablo()
{
    PuanTablosuDuzeni t;
    for (int c = 0; c < 9; ++c)
        t.sutunlar.push_back({QString::fromLatin1(Dersler[c].onek), {c + 1}});
    t.toplamOnek = QStringLiteral("FldTop");
    t.toplam = PuanTablosuDuzeni::Toplam::SifirKontrollu;
    t.yuzdeBasilanNettan = true;
    return t;
}

QList<std::pair<QString, QString>> basliklar()
{
    QList<std::pair<QString, QString>> b;
    for (const Ders& d : Dersler)
        b.append({QString::fromLatin1(d.baslikAdi), QString::fromUtf8(d.baslik)});
    b.append({QStringLiteral("lbl11"), QStringLiteral("Toplam")});
    return b;
}

} // namespace

ar_karnekazanim9::ar_karnekazanim9()
    : KazanimKarti(QStringLiteral("ar_karnekazanim9"),
                   {.sinavSatiri = QStringLiteral("fld_dersanead"),
                    .puanBaslik = QStringLiteral("Label31"),
                    .puanMetni = QStringLiteral("LGS PUANI"),
                    .puan = QStringLiteral("FldSbsPuan"),
                    .genelKutu = QStringLiteral("lbl20"),
                    .genel = QStringLiteral("FldGenelSirasi"),
                    .sinifKutu = QStringLiteral("lbl21"),
                    .sinif = QStringLiteral("FldSinifSirasi")},
                   tabloYeri(basliklar(), 900, 9495, 900, 12, 270), tablo())
{
}
