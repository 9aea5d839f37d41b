#include "reports/ar_2_karne.h"

#include "platform/report/Section.h"
#include "reports/KartKontrolleri.h"
#include "reports/SonucListesi.h"

namespace {

using K = KartKontrolu;

const std::vector<KartKontrolu> Kontroller{
    {"fld_dersanead", "", {30, 60, 5334, 480}, K::Kutu, true},
    {"lbl1", "", {45, 585, 5310, 462}, K::Kutu},
    // The name stands 45 twips under the frame, where the accents of "Ö" and "İ" keep off its line.
    {"Label1", "Ad Soyad", {75, 630, 828, 185}, K::Etiket, true},
    {"Label4", ":", {903, 630, 105, 185}, K::Etiket, true},
    // The name reaches the exam-code caption, which with its colons and values starts a little
    // further right for it: a name of 27 letters needs 2462 twips. The caption starts a blank
    // after the name's box, so that a name cut at the box's edge never runs into it.
    {"adsoyad", "", {1008, 630, 2470, 185}, K::Alan, true},
    {"Label2", "Numara", {75, 815, 828, 200}, K::Etiket, true},
    {"Label5", ":", {903, 815, 105, 200}, K::Etiket, true},
    {"numara", "", {1008, 815, 990, 200}, K::Alan, true},
    {"Label3", "Sınıfı", {1998, 815, 540, 200}, K::Etiket, true},
    {"Label94", ":", {2538, 815, 150, 200}, K::Etiket, true},
    {"snf", "", {2688, 815, 670, 200}, K::Alan, true},
    {"Label97", "Sınav Kodu", {3535, 595, 955, 200}, K::Etiket, true},
    {"Label98", ":", {4490, 595, 105, 200}, K::Etiket, true},
    {"snvKod", "", {4595, 595, 750, 200}, K::Alan, true},
    {"Label95", "Kitapçık", {3670, 815, 750, 200}, K::Etiket, true},
    {"Label96", ":", {4490, 815, 105, 200}, K::Etiket, true},
    {"ktp", "", {4595, 815, 750, 200}, K::Alan, true},
    {"lbl2", "", {5460, 60, 2340, 990}, K::Kutu},
    {"lbl20", "Gnl.Sıra", {7800, 60, 1320, 990}, K::Kutu, true},
    {"lbl21", "Snf. Sıra", {9120, 60, 1320, 990}, K::Kutu, true},
    {"Label30", "FM PUANI", {5460, 210, 1140, 200}, K::Gizli},
    {"puan", "", {6615, 210, 1170, 285}, K::Gizli},
    {"dersaneFM", "", {7830, 240, 1245, 200}, K::Gizli},
    {"sinifFM", "", {9150, 240, 1245, 200}, K::Gizli},
    {"Label31", "LGS PUANI", {5460, 495, 1140, 200}, K::Etiket, true},
    {"FldSbsPuani", "", {6615, 495, 1170, 285}, K::Alan},
    {"dersaneTM", "", {7830, 525, 1245, 200}, K::Alan},
    {"sinifTM", "", {9150, 525, 1245, 200}, K::Alan},
    {"Label91", "Öz.Ok. PUAN", {5460, 780, 1140, 195}, K::Gizli},
    {"puan3", "", {6615, 780, 1170, 285}, K::Gizli},
    {"f_no", "", {45, 60, 5289, 480}, K::Gizli},
};

const char* const Onekler[9] = {"FldTrk", "FldMat", "FldGeo", "FldFiz", "FldKim", "FldBiy", "FldTar", "FldCog", "FldDil"};
const char* const Basliklar[9][2] = {{"lbl3", "Türkçe"}, {"lbl4", "Mat."},     {"lbl5", "Geometri"},
                                     {"lbl6", "Fizik"},  {"lbl7", "Kimya"},    {"lbl8", "Biyoloji"},
                                     {"lbl9", "Tarih"},  {"lbl10", "Coğrafya"}, {"Label99", "Y.Dil"}};

} // namespace

ar_2_karne::ar_2_karne()
    : GrupluKart(QStringLiteral("ar_2_karne"),
                 {.belgeAdi = QStringLiteral("Düz Form Grafikli Karne 9 Ders"),
                  .sinavSatiri = SinavSatiri::KisaTarih,
                  .vurguBaslik = QStringLiteral("Label31"),
                  .vurguPunto = 10,
                  .vurguDeger = QStringLiteral("FldSbsPuani")},
                 5235,
                 {.yer = {15, 2850, 9660, 2355},
                  .cerceve = {75, 2895, 10350, 2253},
                  .baslik = {660, 2910, 7596, 285},
                  .lejantSol = 9210,
                  .lejantUstleri = {3630, 3885, 4200},
                  .etiketler = {"TRK", "MAT", "GEO", "FZK", "KMY", "BIO", "TRH", "COG", "DIL"}})
{
    report::Section& g = grupBasligi();
    KartKontrolleriEkle(g, Kontroller);
    for (const char* ad : {"numara", "f_no"})
        control(QString::fromLatin1(ad))->dataField = QStringLiteral("f_no");
    for (const char* ad : {"lbl20", "lbl21"})
        control(QString::fromLatin1(ad))->alignment = Qt::AlignHCenter | Qt::AlignTop;
    for (const char* ad : {"FldSbsPuani", "dersaneTM", "sinifTM"})
        control(QString::fromLatin1(ad))->alignment = Qt::AlignCenter;

    PuanTablosuYeri yer;
    yer.koseAdi = QStringLiteral("Label78");
    for (int p = 0; p < 9; ++p) {
        m_tablo.sutunlar.push_back({QString::fromLatin1(Onekler[p]), {p + 1}});
        yer.sutun(QString::fromLatin1(Basliklar[p][0]), QString::fromUtf8(Basliklar[p][1]), 1400 + 900.0 * p, 900);
    }
    m_tablo.toplamOnek = QStringLiteral("FldTop");
    m_tablo.yuzdeOnde = true;
    m_tablo.yuzdeBasilanNettan = true;
    m_tablo.toplam = PuanTablosuDuzeni::Toplam::SifirKontrollu;
    yer.sutun(QStringLiteral("lbl11"), QStringLiteral("Toplam"), 9500, 900);
    yer.satirAdlari = {"lbl12", "lbl13", "lbl14", "lbl15", "lbl16", "lbl17"};
    yer.satirBasliklari = {"Soru Sayısı", "Doğru Sayısı", "Yanlış Sayısı", "Boş Cevap", "Net", "Başarı Yüzdesi"};
    yer.etiketSol = 50;
    yer.etiketGenislik = 1350;
    yer.baslikUst = 1110;
    yer.baslikYukseklik = 240; // down to the first row's line
    yer.ilkSatir = 1350;
    yer.satirAraligi = 240;
    yer.hucreYukseklik = 240;
    PuanTablosuYerlestir(g, m_tablo, yer);
}

NetGrafigiSatiri ar_2_karne::grafikSatiri(int k) const
{
    const size_t c = size_t(k - 1);
    return {{}, text(m_tablo.alan(c, 0)), kurumOrtalamasi({k}), text(m_tablo.alan(c, 4))};
}
