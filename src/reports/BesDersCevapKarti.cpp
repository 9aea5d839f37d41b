#include "reports/BesDersCevapKarti.h"

#include "platform/report/Section.h"
#include "reports/KartCevapBlogu.h"
#include "reports/KartUstBilgisi.h"
#include "reports/SonucListesi.h"

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Tahoma");
const QString Sabit = QStringLiteral("Courier New");

// Course groups: field prefix, course codes, heading control and caption, key-line caption.
struct Grup {
    const char *onek, *baslikAdi, *baslik, *satirAdi, *satirBasligi;
    std::vector<int> kodlar;
};
const Grup Gruplar[6] = {
    {"FldTrk", "L2", "Türkçe", "Field61", "Türkçe  Y.A.", {1}},
    {"FldMat", "L4", "Matematik", "Field63", "Matematik Y.A.", {2, 3}},
    {"FldFen", "L5", "Fen Bilgisi", "Field65", "Fen Y.A.", {4, 5, 6}},
    {"FldSos", "L3", "Sosyal Bilgiler", "Field67", "Sosyal Y.A.", {7, 8}},
    {"FldDil", "Label64", "Yabancı Dil", "Field71", "Y.Dil Y.A.", {9}},
    {"FldDin", "Label65", "Din Kültürü", nullptr, "Din K. Y.A.", {10}},
};
const char* const CevapBasliklari[5] = {"Field62", "Field64", "Field66", "Field68", "Field72"};

QString anahtarAlani(int g)
{
    return QStringLiteral("cvp%1").arg(g + 1);
}

QString cevapAlani(int g)
{
    return QStringLiteral("cvp%1%1").arg(g + 1);
}

} // namespace

BesDersCevapKarti::BesDersCevapKarti(const QString& ad, Ayarlar ayarlar, const Duzen& duzen)
    : KartCercevesi(ad, std::move(ayarlar))
{
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), duzen.detayYuksekligi);
    m_detay = &d;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 165);

    KartUstBilgisiYerlestir(
        d, {.baslik = QString::fromUtf8(duzen.baslik), .puanMetin = QString::fromUtf8(duzen.puanMetni), .fmSatiri = duzen.fmSatiri});
    control(QStringLiteral("puan2"))->setFont(Sabit, 8.5);
    if (report::Control* fm = control(QStringLiteral("puan")))
        fm->setFont(Sabit, 8.5);

    for (const Grup& g : Gruplar)
        m_tablo.sutunlar.push_back({QString::fromLatin1(g.onek), g.kodlar});
    m_tablo.toplamOnek = QStringLiteral("FldTop");
    m_tablo.yuzdeOnde = duzen.yuzdeOnde;
    PuanTablosuYeri yer;
    yer.koseAdi = QStringLiteral("L1");
    for (int i = 0; i < 6; ++i) {
        yer.sutun(QString::fromLatin1(Gruplar[i].baslikAdi), QString::fromUtf8(Gruplar[i].baslik), 1380 + 1300.0 * i, 1300);
    }
    yer.sutun(QStringLiteral("L6"), QStringLiteral("Toplam"), 9180, 1230);
    yer.satirAdlari = {"L7", "L8", "L9", "L10", "L11", "L12"};
    yer.satirBasliklari = {"Soru Sayısı", "Doğru Sayısı", "Yanlış Sayısı", "Boş Cevap", "Net", "Başarı Yüzdesi"};
    yer.baslikUst = 1830;
    yer.ilkSatir = 2130;
    PuanTablosuYerlestir(d, m_tablo, yer);

    // Answer block.
    d.addShape(QStringLiteral("Shape3"), {0, duzen.cevapCercevesiUst, 10425, duzen.cevapCercevesiYuksekligi});
    report::Control& baslik = d.addLabel(QStringLiteral("Label59"), {120, duzen.cevapCercevesiUst - 135, 3800, 240},
                                         QStringLiteral("Yanıt Anahtarı ve Öğrenci Cevapları"));
    baslik.setFont(Yazi, 8.5, true);
    baslik.border.width = 10;
    baslik.alignment = Qt::AlignCenter;
    baslik.transparent = false; // set on the frame's top side, which it breaks
    SabitYerKutusu(d, QStringLiteral("Field60"), {2055, duzen.cetvelUst, 8310, 210}, 10, Cetvel(60, true));
    for (int g = 0; g < 6; ++g) {
        const double ust = duzen.satirUstleri[g];
        const QString anahtarBasligi = g < 5 ? QString::fromLatin1(Gruplar[g].satirAdi) : QString::fromLatin1(duzen.dinBasliklari[0]);
        const QString cevapBasligi = g < 5 ? QString::fromLatin1(CevapBasliklari[g]) : QString::fromLatin1(duzen.dinBasliklari[1]);
        d.addTextBox(anahtarBasligi, {duzen.baslikSol, ust, duzen.baslikGenisligi, 210}, QString::fromUtf8(Gruplar[g].satirBasligi))
            .setFont(Yazi, 8.5);
        d.addTextBox(cevapBasligi, {duzen.baslikSol, ust + 210, duzen.baslikGenisligi, 210}, QStringLiteral("Öğrenci Cevap"))
            .setFont(Yazi, 8.5);
        SabitYerKutusu(d, anahtarAlani(g), {2055, ust, 8310, 210}, 10);
        SabitYerKutusu(d, cevapAlani(g), {2055, ust + 210, 8310, 210}, 10);
    }

    d.addLine(QStringLiteral("Line2"), {90, duzen.cizgiUst}, {10320, duzen.cizgiUst});

    for (const Grup& g : Gruplar)
        m_satirlar.satirlar.push_back(g.kodlar);
    m_satirlar.onluBloklar = true;
}

QStringList BesDersCevapKarti::tabloAlanlari(bool dinKulturu) const
{
    QStringList adlar;
    for (size_t c = 0; c <= m_tablo.sutunlar.size(); ++c)
        if (dinKulturu || c != 5)
            for (int s = 0; s < 6; ++s)
                adlar << m_tablo.alan(c, s);
    return adlar;
}

void BesDersCevapKarti::dolgular(const QStringList& mavi)
{
    QStringList gul{"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14", "L15", "L16",
                    "Label64", "Label65", "lbl222", "fld_dersanead", "Label30", "Label31"};
    DolguVer(*this, gul, AcikGul);
    DolguVer(*this, tabloAlanlari(true) + QStringList{"numara", "FldAdSoyad", "snf", "snvKod", "ktp", "puan", "puan2",
                                                        "dersaneTM", "sinifTM", "dersaneFM", "sinifFM"},
             AcikSari);
    DolguVer(*this, mavi, SolukMavi);
    DolguVer(*this, {QStringLiteral("Label59")}, Qt::white);
}

void BesDersCevapKarti::kartiDoldur()
{
    ogrenciBlogu(QStringLiteral("FldAdSoyad"));
    puanVeSiralar(QStringLiteral("puan2"));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });

    const std::vector<CevapSatiri> satirlar =
        CevapSatirlariniGetir(m_satirlar, m_kaynak->cevaplar, kitapciklar(), text(QStringLiteral("numara")));
    std::vector<report::Control*> kutular{control(QStringLiteral("Field60"))};
    qsizetype enUzun = 0;
    for (int g = 0; g < 6; ++g) {
        text(anahtarAlani(g), satirlar[size_t(g)].anahtar);
        text(cevapAlani(g), satirlar[size_t(g)].cevap);
        kutular.push_back(control(anahtarAlani(g)));
        kutular.push_back(control(cevapAlani(g)));
        enUzun = std::max(enUzun, satirlar[size_t(g)].anahtar.size());
    }
    // The ruler numbers at least the six groups of ten it is laid out with.
    const int yer = std::max(60, int(enUzun - enUzun / 11));
    SabitYaziyiSigdir(kutular, Cetvel(yer, true).size(), 10);
    text(QStringLiteral("Field60"), KutudakiCetvel(*kutular.front(), yer, true));
}
