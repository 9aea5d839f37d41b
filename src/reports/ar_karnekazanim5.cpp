#include "reports/ar_karnekazanim5.h"

namespace {

struct Ders {
    const char *onek, *baslikAdi, *baslik;
    std::vector<int> kodlar;
};
const Ders Dersler[6] = {{"FldTrk", "LblTurkce", "Türkçe", {1}},      {"FldMat", "LblMatematik", "Matematik", {2, 3}},
                         {"FldFen", "LblFen", "Fen", {4, 5, 6}},      {"FldSos", "LblSosyal", "Sosyal", {7, 8}},
                         {"FldDil", "LblDil", "Yabancı Dil", {9}},    {"FldDin", "Label97", "Din Kültürü", {10}}};

PuanTablosuDuzeni tablo()
{
    PuanTablosuDuzeni t;
    for (const Ders& d : Dersler)
        t.sutunlar.push_back({QString::fromLatin1(d.onek), d.kodlar});
    t.toplamOnek = QStringLiteral("FldTop");
    t.sonekler[0] = QStringLiteral("SoruSayisi");
    t.toplam = PuanTablosuDuzeni::Toplam::Sayilar;
    t.toplamNetSifirYazilir = true;
    return t;
}

QList<std::pair<QString, QString>> basliklar()
{
    QList<std::pair<QString, QString>> b;
    for (const Ders& d : Dersler)
        b.append({QString::fromLatin1(d.baslikAdi), QString::fromUtf8(d.baslik)});
    b.append({QStringLiteral("LblToplam"), QStringLiteral("Toplam")});
    return b;
}

} // namespace

ar_karnekazanim5::ar_karnekazanim5()
    : KazanimKarti(QStringLiteral("ar_karnekazanim5"),
                   {.sinavSatiri = QStringLiteral("FldDershaneAdi"),
                    .puanBaslik = QStringLiteral("LblSbsPuani"),
                    .puanMetni = QStringLiteral("LGS :"),
                    .puan = QStringLiteral("FldSBSPuani"),
                    .genelKutu = QStringLiteral("lbl14"),
                    .genel = QStringLiteral("FldGenelSira"),
                    .sinifKutu = QStringLiteral("lbl15"),
                    .sinif = QStringLiteral("FldSinifSira")},
                   tabloYeri(basliklar(), 1300, 9165, 1230, 8, 285), tablo())
{
}
