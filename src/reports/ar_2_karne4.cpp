#include "reports/ar_2_karne4.h"

#include "platform/report/Section.h"
#include "reports/KartKontrolleri.h"
#include "reports/KartUstBilgisi.h"
#include "reports/SonucListesi.h"

namespace {

using K = KartKontrolu;

const std::vector<KartKontrolu> Kontroller{
    {"fld_dersanead", "", {45, 45, 10410, 229}, K::Kutu, true},
    {"lbl1", "", {45, 345, 5310, 885}, K::Kutu},
    // The name stands 45 twips under the frame, where the accents of "Ö" and "İ" keep off its line.
    {"Label1", "Adı Soyadı", {75, 390, 1110, 270}, K::Etiket, true},
    {"Label2", "Numarası", {75, 660, 1110, 285}, K::Etiket, true},
    {"Label3", "Sınıfı", {75, 945, 1110, 285}, K::Etiket, true},
    {"Label4", ":", {1185, 390, 105, 270}, K::Etiket, true},
    {"Label5", ":", {1185, 660, 105, 285}, K::Etiket, true},
    {"Label6", ":", {1185, 945, 150, 285}, K::Etiket, true},
    {"adsoyad", "", {1305, 390, 4020, 270}, K::Alan, true},
    {"numara", "", {1305, 660, 4020, 285}, K::Alan, true},
    // A blank before the exam-code caption, so that a long class cut at the edge stays apart.
    {"snf", "", {1305, 945, 750, 285}, K::Alan, true},
    {"Label95", "Sınav Kodu", {2100, 945, 1000, 285}, K::Etiket, true},
    {"Label96", ":", {3100, 945, 150, 285}, K::Etiket, true},
    {"snvKod", "", {3250, 945, 875, 285}, K::Alan, true},
    {"Label93", "Kitapçık", {4125, 945, 728, 285}, K::Etiket, true},
    {"Label94", ":", {4853, 945, 150, 285}, K::Etiket, true},
    {"ktp", "", {5003, 945, 322, 285}, K::Alan, true},
    {"lbl2", "", {5460, 345, 2340, 885}, K::Kutu},
    {"lbl14", "Gnl.Sıra", {7800, 345, 1320, 885}, K::Kutu, true},
    {"lbl15", "Snf. Sıra", {9120, 345, 1320, 885}, K::Kutu, true},
    {"Label91", "Öz.Ok. PUAN", {5460, 375, 1140, 285}, K::Gizli},
    {"puan3", "", {6615, 375, 1170, 285}, K::Gizli},
    {"Label30", "FM PUANI", {5460, 660, 1140, 285}, K::Gizli},
    {"puan", "", {6615, 660, 1170, 285}, K::Gizli},
    {"dersaneFM", "", {7830, 660, 1245, 285}, K::Gizli},
    {"sinifFM", "", {9150, 660, 1245, 285}, K::Gizli},
    {"Label31", "LGS :", {5460, 720, 1140, 285}, K::Etiket, true},
    {"puan2", "", {6615, 720, 1170, 285}, K::Alan},
    {"dersaneTM", "", {7830, 720, 1245, 285}, K::Alan},
    {"sinifTM", "", {9150, 720, 1245, 285}, K::Alan},
    {"f_no", "", {6390, 3105, 4020, 285}, K::Gizli},
};

struct Ders {
    const char *onek, *baslikAdi, *baslik;
    std::vector<int> kodlar;
};
const Ders Dersler[6] = {
    {"Field#1", "lbl3", "Türkçe", {1}},        {"Field#2", "lbl4", "Matematik", {2, 3}},    {"Field#3", "lbl5", "Fen", {4, 5, 6}},
    {"Field#4", "lbl6", "Sosyal", {7, 8}},     {"Field#5", "Label97", "Yabancı Dil", {9}}, {"Field#6", "Label98", "Din Kültürü", {10}},
};

} // namespace

ar_2_karne4::ar_2_karne4()
    : GrupluKart(QStringLiteral("ar_2_karne4"),
                 {.belgeAdi = QStringLiteral("Düz Form Konulu Karne 5 Ders"),
                  .sinavSatiri = SinavSatiri::KurumTarih,
                  .vurguBaslik = QStringLiteral("Label31"),
                  .vurguPunto = 9,
                  .vurguDeger = QStringLiteral("puan2")},
                 5340,
                 {.yer = {105, 3255, 9120, 1950},
                  .cerceve = {75, 3315, 10350, 1971},
                  .baslik = {750, 3300, 7596, 285},
                  .lejantSol = 9225,
                  .lejantUstleri = {3960, 4215, 4530},
                  .etiketler = {"TRK", "MAT", "FEN", "SOS", "DİL", "DİN"}})
{
    report::Section& g = grupBasligi();
    KartKontrolleriEkle(g, Kontroller);
    for (const char* ad : {"numara", "f_no"})
        control(QString::fromLatin1(ad))->dataField = QStringLiteral("f_no");
    for (const char* ad : {"lbl14", "lbl15"})
        control(QString::fromLatin1(ad))->alignment = Qt::AlignHCenter | Qt::AlignTop;
    for (const char* ad : {"puan2", "dersaneTM", "sinifTM"})
        control(QString::fromLatin1(ad))->alignment = Qt::AlignCenter;

    PuanTablosuYeri yer;
    yer.koseAdi = QStringLiteral("Label78");
    for (int p = 0; p < 6; ++p) {
        m_tablo.sutunlar.push_back({QString::fromLatin1(Dersler[p].onek), Dersler[p].kodlar});
        yer.sutun(QString::fromLatin1(Dersler[p].baslikAdi), QString::fromUtf8(Dersler[p].baslik), 1410 + 1300.0 * p, 1300);
    }
    m_tablo.toplamOnek = QStringLiteral("field#9");
    m_tablo.sonekler = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("3"),
                        QStringLiteral("4")};
    m_tablo.yuzdeOnde = true;
    m_tablo.toplamNetSifirYazilir = true;
    yer.sutun(QStringLiteral("lbl7"), QStringLiteral("Toplam"), 9210, 1250);
    yer.satirAdlari = {"lbl8", "lbl9", "lbl10", "lbl11", "lbl12", "lbl13"};
    yer.satirBasliklari = {"Soru Sayısı", "Doğru Sayısı", "Yanlış Sayısı", "Boş Cevap", "Net", "Başarı Yüzdesi"};
    yer.etiketSol = 45;
    yer.baslikUst = 1305;
    yer.ilkSatir = 1605;
    PuanTablosuYerlestir(g, m_tablo, yer);

    DolguVer(*this, {"Label30", "Label31", "Label91", "Label97", "Label98", "fld_dersanead"}, AcikGul);
    DolguVer(*this, {"f_no"}, QColor(255, 192, 192));
}

void ar_2_karne4::KarneAlanlariHazirla()
{
    QStringList adlar;
    for (int onluk = 0; onluk <= 50; onluk += 10)
        for (int k = 1; k <= 6; ++k)
            adlar << QStringLiteral("field%1").arg(onluk + k);
    for (int k = 1; k <= 15; ++k)
        adlar << QStringLiteral("lbl%1").arg(k);
    adlar << QStringList{"field9", "field19", "field29", "field39", "field49", "field59", "Label78", "numara", "adsoyad",
                         "snf", "snvKod", "ktp", "puan", "puan2", "puan3", "dersaneFM", "sinifFM", "dersaneTM", "sinifTM"};
    saydamYap(adlar);
}

NetGrafigiSatiri ar_2_karne4::grafikSatiri(int k) const
{
    const size_t c = size_t(k - 1);
    return {{}, text(m_tablo.alan(c, 0)), kurumOrtalamasi(Dersler[c].kodlar), text(m_tablo.alan(c, 4))};
}
