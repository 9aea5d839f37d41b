#include "reports/ar_karnedik.h"

#include "platform/report/Section.h"
#include "reports/KartCevapBlogu.h"
#include "reports/SonucListesi.h"

namespace {

constexpr double SatirAraligi = 195; // one key or answer line of the boxes, beside its caption
constexpr int CetvelYeri = 35;

struct Kutu {
    const char *ad, *cetvel;
    double sol, etiketSol, yukseklik;
    int ilkDers, sonDers;
};
const Kutu Kutular[2] = {{"rich", "RichEdit1", 1500, 795, 1545, 1, 4}, {"rich2", "RichEdit3", 5940, 5235, 1993, 5, 9}};
const char* const KisaAdlar[10] = {nullptr, "TRK.YA", "MAT.YA", "GEO.YA", "FİZ.YA", "KİM.YA",
                                   "BİO.YA", "TAR.YA", "COĞ.YA", "DİL.YA"};
// Captions beside the lines: Label52, Label53, Label60 .. Label65 on the left, Label70 ..
// Label77, Label84, Label85 on the right.
const int EtiketNolari[18] = {52, 53, 60, 61, 62, 63, 64, 65, 70, 71, 72, 73, 74, 75, 76, 77, 84, 85};

} // namespace

ar_karnedik::ar_karnedik()
    : ar_karnedik(QStringLiteral("ar_karnedik"),
                  {.belgeAdi = QStringLiteral("Düz Form Karne 9 Ders"), .sol = 500, .ust = 350, .sag = 350, .alt = 150,
                   .tarihAlani = QStringLiteral("fldTarih")},
                  false)
{
}

ar_karnedik::ar_karnedik(const QString& ad, Ayarlar ayarlar, bool grafikli)
    : DokuzDersKarti(ad, std::move(ayarlar),
                     ustBilgisi(10425, false, grafikli),
                     {.sonekler = {"SoruSay", "DogruSay", "YanlisSay", "BosSay", "Net", "Basari"},
                      .satirBasliklari = {"Soru Sayısı", "Doğru Sayısı", "Yanlış Sayısı", "Boş Cevap", "Net",
                                          "Başarı Yüzdesi"},
                      .dilBasligi = QStringLiteral("Y.Dil"),
                      .toplamBasligi = QStringLiteral("Toplam"),
                      .toplam = PuanTablosuDuzeni::Toplam::NetlerToplami,
                      .etiketSol = 0,
                      .etiketGenislik = 1365,
                      .ilkSol = 1365,
                      .sutunGenisligi = 900,
                      .toplamSol = 9495,
                      .baslikUst = 1755,
                      .ilkSatir = 2055,
                      .satirAraligi = 270,
                      .hucreYukseklik = 270,
                      .dokuzBasliklari = {"Türkçe", "Mat.", "Geometri", "Fizik", "Kimya", "Biyoloji", "Tarih",
                                          "Coğrafya"}})
{
    printWidth = grafikli ? 10530 : 10425;
    m_tablo.yuzdeOnde = grafikli;
    report::Section& d = detay();
    d.height = grafikli ? 11265 : 7185;
    if (grafikli)
        section(QStringLiteral("PageFooter"))->height = 270;
    report::Control& aciklama = d.addTextBox(QStringLiteral("aciklama"), {30, 3705, 10350, 30});
    aciklama.setFont(QStringLiteral("Arial"), 8);
    aciklama.canGrow = true; // the comments take the lines they need, the answers move down

    d.addShape(QStringLiteral("Shape3"), {0, 3990, 10425, 2280});
    report::Control& baslik =
        d.addLabel(QStringLiteral("Label59"), {3000, 3810, 4425, 255}, QStringLiteral("Yanıt Anahtarı ve Öğrenci Cevapları"));
    baslik.setFont(QStringLiteral("Tahoma"), 8.5, true);
    baslik.border.width = 10;
    baslik.alignment = Qt::AlignCenter;
    baslik.transparent = false; // set on the frame's top side, which it breaks
    int etiket = 0;
    for (const Kutu& k : Kutular) {
        SabitYerKutusu(d, QString::fromLatin1(k.cetvel), {k.sol, 4080, 3696, SatirAraligi}, 8);
        SabitYerKutusu(d, QString::fromLatin1(k.ad), {k.sol, 4290, 3696, k.yukseklik}, 8).lineHeight = SatirAraligi;
        for (int c = k.ilkDers; c <= k.sonDers; ++c)
            for (int y = 0; y < 2; ++y) {
                const double ust = 4290 + SatirAraligi * (2 * (c - k.ilkDers) + y);
                d.addLabel(QStringLiteral("Label%1").arg(EtiketNolari[etiket++]), {k.etiketSol, ust, 690, SatirAraligi},
                           y == 0 ? QString::fromUtf8(KisaAdlar[c]) : QStringLiteral("CV"))
                    .setFont(QStringLiteral("Arial"), 8.5);
            }
    }
    if (!grafikli)
        d.addLine(QStringLiteral("Line2"), {0, 7110}, {10425, 7110});
    for (int c = 1; c <= 9; ++c)
        m_satirlar.satirlar.push_back({c});

    QStringList gul{"fld_dersanead", "Label78", "lbl20", "lbl21", "Label83"};
    for (int i = 1; i <= 11; ++i)
        gul << QStringLiteral("lbl%1").arg(i);
    DolguVer(*this, gul, AcikGul);
}

void ar_karnedik::KarneAlanlariHazirla()
{
    QStringList adlar = tabloAlanlari();
    for (int i = 1; i <= 21; ++i)
        if (i != 18 && i != 19)
            adlar << QStringLiteral("lbl%1").arg(i);
    adlar << QStringList{"Label83", "numara", "adsoyad", "snf",      "snvKod",  "ktp",     "Label78",
                         "puan",    "puan2",  "dersaneFM", "sinifFM", "dersaneTM", "sinifTM"};
    saydamYap(adlar);
}

void ar_karnedik::kartiDoldur()
{
    ustVeTablo();
    text(QStringLiteral("aciklama"), QString());

    const std::vector<CevapSatiri> satirlar =
        CevapSatirlariniGetir(m_satirlar, m_kaynak->cevaplar, kitapciklar(), text(QStringLiteral("numara")));
    qsizetype enUzun = CetvelYeri;
    std::vector<report::Control*> kutular;
    for (const Kutu& k : Kutular) {
        QString metin;
        for (int c = k.ilkDers; c <= k.sonDers; ++c) {
            const CevapSatiri& s = satirlar[size_t(c - 1)];
            metin += s.anahtar + QStringLiteral("\r\n") + s.cevap + QStringLiteral("\r\n");
            enUzun = std::max(enUzun, s.anahtar.size());
        }
        text(QString::fromLatin1(k.ad), metin);
        kutular.push_back(control(QString::fromLatin1(k.ad)));
        kutular.push_back(control(QString::fromLatin1(k.cetvel)));
    }
    SabitYaziyiSigdir(kutular, enUzun, 8);
    for (const Kutu& k : Kutular)
        text(QString::fromLatin1(k.cetvel), KutudakiCetvel(*control(QString::fromLatin1(k.cetvel)), int(enUzun), false));
}
