#include "reports/Ar_KarneTuv77.h"

#include "core/WorkingContext.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Section.h"
#include "reports/KartCevapBlogu.h"
#include "reports/SonucListesi.h"

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");

struct Grup {
    const char *ad, *baslikAdi, *baslik, *anahtarBasligiAdi, *anahtarBasligi, *cevapBasligiAdi;
    double tabloUst, anahtarUst, cevapUst;
    std::vector<int> kodlar;
};
const Grup Gruplar[6] = {
    {"Trk", "L2", "Türkçe", "Field61", "Türkçe  Y.A.", "Field62", 1900, 3795, 3960, {1}},
    {"Mat", "L4", "Matematik", "Field63", "Matematik Y.A.", "Field64", 2140, 4125, 4290, {2, 3}},
    {"Fen", "L5", "Fen Bilgisi", "Field65", "Fen Y.A.", "Field66", 2380, 4455, 4620, {4, 5, 6}},
    {"Sos", "L3", "Sosyal Bilgiler", "Field67", "Sosyal Y.A.", "Field68", 2620, 4785, 4950, {7, 8}},
    {"Dil", "Label64", "Yabancı Dil", "Field71", "Y.Dil Y.A.", "Field72", 2860, 5120, 5280, {9}},
    {"Din", "Label65", "Din Kültürü", "Field75", "Din K. Y.A.", "Field76", 3100, 5450, 5625, {10}},
};
const char* const Sutunlar[6] = {"Soru", "Dogru", "Yanlis", "Bos", "Net", "Yuzde"};

struct KonuHucresi {
    const char* ad;
    double sol, sag, genislik;
    bool ortali;
};
const KonuHucresi KonuHucreleri[8] = {
    {"Ders", 50, 5500, 850, false},  {"Konu", 900, 6350, 2230, false}, {"Soru", 3130, 8580, 380, true},
    {"Dogru", 3510, 8960, 380, true}, {"Yanlis", 3890, 9340, 380, true}, {"Bos", 4270, 9720, 380, true},
    {"Net", 4650, 10100, 380, true},  {"Yuzde", 5030, 10480, 450, true},
};
constexpr double KonuUst = 6100;
constexpr double KonuAlani = 9120;
// The closest rows of 6-point text stand and still read apart: a line of the font with a little
// room between the accents of one row and the tails of the row above. The sheet's table area
// holds no more rows of it than these.
constexpr int KonuSatiriEnAz = 150;
constexpr int KonuSatiriEnCok = int(KonuAlani) / KonuSatiriEnAz;

QString anahtarAlani(int g)
{
    return QStringLiteral("cvp%1").arg(g + 1);
}

QString cevapAlani(int g)
{
    return QStringLiteral("cvp%1%1").arg(g + 1);
}

QString konuOneki(size_t sutun)
{
    return sutun == 0 ? QStringLiteral("FldSol") : QStringLiteral("FldSag");
}

} // namespace

Ar_KarneTuv77::Ar_KarneTuv77()
    : KartCercevesi(QStringLiteral("Ar_KarneTuv77"), {.belgeAdi = QStringLiteral("Sınav Sonuç Belgesi"),
                                                      .sol = 550,
                                                      .ust = 100,
                                                      .sag = 550,
                                                      .alt = 100,
                                                      .tarihAlani = QStringLiteral("fld_Tarih"),
                                                      .vurguBaslik = QStringLiteral("Label31"),
                                                      .vurguPunto = 9,
                                                      .vurguDeger = QStringLiteral("puan2"),
                                                      .vurguDegerPunto = 10})
{
    // Printed onto a form whose boxes are already on the paper.
    layoutKind = report::LayoutKind::Fixed;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    // Each student's header starts a page, so every card's band stands at the same place.
    addGroup(QStringLiteral("GHOgrenci"), QStringLiteral("ogrenci"), 105, QStringLiteral("GFOgrenci"), 360).newPage =
        report::NewPage::Before;
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 15300);
    m_detay = &d;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 165);

    const auto etiket = [&](const char* ad, QRectF yer, const QString& metin) {
        d.addLabel(QString::fromLatin1(ad), yer, metin).setFont(Yazi, 9);
    };
    const auto alan = [&](const QString& ad, QRectF yer) -> report::Control& {
        report::Control& c = d.addTextBox(ad, yer);
        c.setFont(Yazi, 9);
        return c;
    };
    alan(QStringLiteral("fld_dersanead"), {0, 135, 10410, 229}).setFont(Yazi, 8, true);
    const struct {
        const char *etiketAdi, *ikiNoktaAdi, *metin, *alanAdi;
        double sol, ust, ikiNoktaGenisligi, alanGenisligi;
    } kimlik[] = {
        {"Label1", "Label4", "Adı Soyadı", "FldAdSoyad", 30, 420, 105, 4020},
        {"Label2", "Label5", "Numarası", "numara", 30, 705, 105, 1770},
        {"Label3", "Label6", "Sınıfı", "snf", 30, 975, 150, 960},
        {"Label62", "Label63", "Sınav Kodu", "snvKod", 3105, 705, 150, 960},
        {"Label60", "Label61", "Kitapçık", "ktp", 3105, 975, 150, 960},
    };
    for (const auto& k : kimlik) {
        etiket(k.etiketAdi, {k.sol, k.ust, 1110, 285}, QString::fromUtf8(k.metin));
        etiket(k.ikiNoktaAdi, {k.sol + 1110, k.ust, k.ikiNoktaGenisligi, 285}, QStringLiteral(":"));
        alan(QString::fromLatin1(k.alanAdi), {k.sol + 1230, k.ust, k.alanGenisligi, 285});
    }
    etiket("Label31", {5400, 570, 1252, 285}, QStringLiteral("LGS PUANI"));
    alan(QStringLiteral("puan2"), {5400, 885, 1245, 285});
    etiket("L14", {6825, 570, 1245, 285}, QStringLiteral("Gnl.Sıra"));
    alan(QStringLiteral("dersaneTM"), {6810, 885, 1245, 285});
    etiket("L15", {8055, 570, 1245, 285}, QStringLiteral("Snf. Sıra"));
    alan(QStringLiteral("sinifTM"), {8040, 885, 1245, 285});
    alan(QStringLiteral("fld_Tarih"), {9270, 555, 1155, 285});

    // The course table: one row per group and the total, one column per count.
    for (int g = 0; g <= 6; ++g) {
        const double ust = g < 6 ? Gruplar[g].tabloUst : 3340;
        etiket(g < 6 ? Gruplar[g].baslikAdi : "L6", {50, ust, 1980, 240},
               g < 6 ? QString::fromUtf8(Gruplar[g].baslik) : QStringLiteral("Toplam"));
        const QString onek = QStringLiteral("Fld") + (g < 6 ? QString::fromLatin1(Gruplar[g].ad) : QStringLiteral("Top"));
        for (int s = 0; s < 6; ++s)
            alan(onek + QString::fromLatin1(Sutunlar[s]), {2030 + 825.0 * s, ust, 825, 240}).alignment = Qt::AlignCenter;
        if (g < 6)
            m_tablo.sutunlar.push_back({onek, Gruplar[g].kodlar});
    }
    m_tablo.toplamOnek = QStringLiteral("FldTop");
    m_tablo.yuzdeYazilir = false;

    // Key and answer lines under the sheet's fixed ruler.
    SabitYerKutusu(d, QStringLiteral("Field60"), {2055, 3615, 8310, 200}, 10,
                   QStringLiteral("1234567890 1234567890 1234567890 1234567890 1234567890 1234567890"));
    for (int g = 0; g < 6; ++g) {
        const Grup& gr = Gruplar[g];
        for (const auto& [baslikAdi, ust, baslik] : {std::tuple{gr.anahtarBasligiAdi, gr.anahtarUst, QString::fromUtf8(gr.anahtarBasligi)},
                                                     std::tuple{gr.cevapBasligiAdi, gr.cevapUst, QStringLiteral("Öğrenci Cevap")}}) {
            report::Control& c = alan(QString::fromLatin1(baslikAdi), {30, ust, 1950, 200});
            c.text = baslik;
            c.setFont(Yazi, 7);
        }
        SabitYerKutusu(d, anahtarAlani(g), {2055, gr.anahtarUst, 8310, 200}, 10);
        SabitYerKutusu(d, cevapAlani(g), {2055, gr.cevapUst, 8310, 200}, 10);
        m_satirlar.satirlar.push_back(gr.kodlar);
    }
    m_satirlar.onluBloklar = true;
    m_konular.kodlar = {{1, 2, 3, 4}, {5, 6, 7, 8, 9, 10}};
}

int Ar_KarneTuv77::KonuSatirSayisi(int konular)
{
    return std::min(konular, KonuSatiriEnCok);
}

int Ar_KarneTuv77::KonuSatirYuksekligi(int sol, int sag)
{
    const int enCok = KonuSatirSayisi(std::max(sol, sag));
    return enCok > 38 ? int(KonuAlani) / enCok : 240;
}

void Ar_KarneTuv77::reportStart()
{
    KartCercevesi::reportStart();
    KonuTablosunuKur();
}

// The rows are the topic lists the fill counts into, so both agree on every row.
void Ar_KarneTuv77::KonuTablosunuKur()
{
    m_detay->removeIf([](const report::Control& c) {
        return c.name.startsWith(QLatin1String("FldSol")) || c.name.startsWith(QLatin1String("FldSag"));
    });
    // Whatever stops the topics being read ends the table there, without a message: the rows
    // read so far are made and the card runs.
    try {
        m_konular.oku();
    } catch (const PlatformError&) {
    }
    m_sorular = std::make_unique<KonuSorulari>(m_konular);
    const double h = KonuSatirYuksekligi(int(m_konular.sutunlar[0].size()), int(m_konular.sutunlar[1].size()));
    for (size_t s = 0; s < 2; ++s) {
        auto& hucreler = m_konuHucreleri[s];
        hucreler.clear();
        for (size_t j = 1; j <= size_t(KonuSatirSayisi(int(m_konular.sutunlar[s].size()))); ++j) {
            std::array<report::Control*, 8> satir{};
            for (size_t i = 0; i < 8; ++i) {
                const KonuHucresi& k = KonuHucreleri[i];
                report::Control& c = m_detay->addTextBox(konuOneki(s) + QString::fromLatin1(k.ad) + QString::number(j),
                                                         {s == 0 ? k.sol : k.sag, KonuUst + double(j - 1) * h, k.genislik, h});
                c.setFont(QStringLiteral("Arial Tur"), 6);
                c.alignment = (k.ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
                satir[i] = &c;
            }
            hucreler.push_back(satir);
        }
    }
}

void Ar_KarneTuv77::kartiDoldur()
{
    fields().setValue(QStringLiteral("ogrenci"), metin(1));
    ogrenciBlogu(QStringLiteral("FldAdSoyad"));
    puanVeSiralar(QStringLiteral("puan2"));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });
    // An exam database that would not open was reported at the start of the run: the card goes
    // on without its answer lines and topic figures.
    if (!ctx().SinavDbAcik) {
        for (int g = 0; g < 6; ++g) {
            text(anahtarAlani(g), QString());
            text(cevapAlani(g), QString());
        }
        return;
    }
    CevapAnahtariGetir();
    KonuAnaliziGetir(text(QStringLiteral("numara")));
}

void Ar_KarneTuv77::CevapAnahtariGetir()
{
    const std::vector<CevapSatiri> satirlar =
        CevapSatirlariniGetir(m_satirlar, m_kaynak->cevaplar, kitapciklar(), text(QStringLiteral("numara")));
    for (int g = 0; g < 6; ++g) {
        text(anahtarAlani(g), satirlar[size_t(g)].anahtar);
        text(cevapAlani(g), satirlar[size_t(g)].cevap);
    }
}

// The table reads every course in the order and keys of the student's booklet of it. A column
// with more topics than the sheet has rows for gives its last row to the rest.
void Ar_KarneTuv77::KonuAnaliziGetir(const QString& numara)
{
    const auto sonuc = KonuAnaliziSay(m_konular, m_sorular->ogrenci(numara, kitapciklar()), OgrenciCevapMetni(numara),
                                      ctx().SinavNetDegeri);
    for (size_t s = 0; s < 2; ++s) {
        const auto& hucreler = m_konuHucreleri[s];
        const auto satirlar = KonuSatirlari(m_konular.sutunlar[s], sonuc[s], hucreler.size(), ctx().SinavNetDegeri);
        for (size_t k = 0; k < satirlar.size(); ++k) {
            const KonuSonucu& r = satirlar[k].sonuc;
            const auto& h = hucreler[k];
            const KonuAdi& ad = satirlar[k].konu;
            h[0]->text = KonuDersAdi(ad.kod);
            h[1]->text = ad.konu;
            h[2]->text = KonuSayisi(r.soru);
            h[3]->text = KonuSayisi(r.dogru);
            h[4]->text = KonuSayisi(r.yanlis);
            h[5]->text = KonuSayisi(r.bos);
            h[6]->text = KonuSayisi(r.net);
            h[7]->text = KonuSayisi(r.yuzde);
        }
    }
}
