#include "reports/ar_karne_Yan4.h"

#include "platform/report/Section.h"
#include "reports/KartUstBilgisi.h"
#include "reports/SonucListesi.h"

using report::SectionKind;

namespace {

struct Ders {
    const char *onek, *baslikAdi, *baslik;
    std::vector<int> kodlar;
};
const Ders Dersler[6] = {
    {"FldTrk", "L8", "Türkçe", {1}},       {"FldMat", "L9", "Matematik", {2, 3}},   {"FldFen", "L10", "Fen Bilgisi", {4, 5, 6}},
    {"FldSos", "L11", "Sosyal Bilgiler", {7, 8}}, {"FldDil", "Label36", "Yabancı Dil", {9}}, {"FldDin", "Label37", "Din Kültürü", {10}},
};

} // namespace

// Its defaults are those of the nine-course twin: with 777 and 350 the right card would run past
// the edge of an A4 landscape page.
ar_karne_Yan4::ar_karne_Yan4()
    : KartCercevesi(QStringLiteral("ar_karne_Yan4"), {.belgeAdi = QStringLiteral("Düz Form Grafikli Karne 5 Ders"),
                                                      .sol = 325,
                                                      .ust = 200,
                                                      .sag = 300,
                                                      .alt = 300,
                                                      .yon = report::Orientation::Landscape,
                                                      .tarihAlani = QStringLiteral("fld_Tarih"),
                                                      .vurguBaslik = QStringLiteral("Label31"),
                                                      .vurguPunto = 9,
                                                      .vurguDeger = QStringLiteral("puan2")})
{
    printWidth = 16290;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 3525);
    d.columnCount = 2;
    d.columnDirection = report::ColumnDirection::AcrossDown;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 165);

    KartUstBilgisiYerlestir(d, {.genislik = 8010,
                                .kodBaslik = QStringLiteral("Label34"),
                                .kodIki = QStringLiteral("Label35"),
                                .ktpBaslik = QStringLiteral("Label32"),
                                .ktpIki = QStringLiteral("Label33"),
                                .genelMetin = QStringLiteral("Gnl.Sr."),
                                .sinifMetin = QStringLiteral("Snf. Sr."),
                                .fmSatiri = true});

    PuanTablosuYeri yer;
    yer.koseAdi = QStringLiteral("L1");
    for (int p = 0; p < 6; ++p) {
        m_tablo.sutunlar.push_back({QString::fromLatin1(Dersler[p].onek), Dersler[p].kodlar});
        yer.sutun(QString::fromLatin1(Dersler[p].baslikAdi), QString::fromUtf8(Dersler[p].baslik), 1500 + 950.0 * p, 950);
    }
    m_tablo.toplamOnek = QStringLiteral("FldTop");
    m_tablo.yuzdeOnde = true;
    yer.sutun(QStringLiteral("L12"), QStringLiteral("Toplam"), 7230, 820);
    yer.satirAdlari = {"L2", "L3", "L4", "L5", "L6", "L7"};
    yer.satirBasliklari = {"Soru", "Doğru", "Yanlış", "Boş", "Net", "Başarı"};
    yer.etiketSol = 45;
    yer.etiketGenislik = 1455;
    yer.baslikUst = 1750;
    yer.baslikYukseklik = 350;
    yer.ilkSatir = 2100;
    yer.satirAraligi = 225;
    yer.hucreYukseklik = 225;
    PuanTablosuYerlestir(d, m_tablo, yer);
    // In bold 8.5 pt "Sosyal Bilgiler" is a fifth wider than its column and would lose its ends;
    // it wraps into two lines instead, in the largest size whose two lines fit the head's height.
    d.control(QStringLiteral("L11"))->font.setPointSizeF(7.5);
    d.addLine(QStringLiteral("Line2"), {105, 3510}, {7938, 3510});
    DolguVer(*this, {"lbl222", "Label30", "Label31", "fld_dersanead"}, AcikGul);
}

void ar_karne_Yan4::KarneAlanlariHazirla()
{
    QStringList adlar;
    for (int i = 1; i <= 16; ++i)
        adlar << QStringLiteral("L%1").arg(i);
    for (size_t c = 0; c <= m_tablo.sutunlar.size(); ++c)
        for (int s = 0; s < 6; ++s)
            adlar << m_tablo.alan(c, s);
    adlar << QStringList{"Label36", "Label37", "numara", "FldAdSoyad", "snf", "snvKod", "ktp", "puan", "puan2",
                         "dersaneFM", "sinifFM", "dersaneTM", "sinifTM"};
    saydamYap(adlar);
}

void ar_karne_Yan4::kartiDoldur()
{
    ogrenciBlogu(QStringLiteral("FldAdSoyad"));
    puanVeSiralar(QStringLiteral("puan2"));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });
}
