#include "reports/Act_YarmenDershanesi_KArne.h"

#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/KartCevapBlogu.h"
#include "reports/SonucListesi.h"

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");

// The count table: questions, right, wrong and net field of each group, left and top of each.
struct SayiSatiri {
    const char* adlar[4];
    double sollar[4], ustler[4];
    std::vector<int> kodlar;
};
const SayiSatiri SayiTablosu[5] = {
    {{"Field1", "Field11", "Field21", "Field31"}, {8106, 8775, 9455, 10079}, {2251, 2250, 2250, 2250}, {1}},
    {{"Field2", "Field12", "Field22", "Field32"}, {8100, 8775, 9450, 10080}, {2535, 2535, 2535, 2535}, {2, 3}},
    {{"Field3", "Field13", "Field23", "Field33"}, {8100, 8775, 9450, 10080}, {2788, 2790, 2790, 2790}, {4, 5, 6}},
    {{"Field4", "Field14", "Field24", "Field34"}, {8100, 8775, 9450, 10080}, {3072, 3075, 3075, 3075}, {7, 8}},
    {{"Field89", "Field90", "Field91", "Field92"}, {8100, 8775, 9450, 10080}, {3342, 3345, 3345, 3345}, {9}},
};
// Key and answer lines by group (1 Türkçe .. 5 İngilizce): tops of the key and answer line.
const double SatirUstleri[5][2] = {{887, 1155}, {1965, 2235}, {2505, 2775}, {1425, 1695}, {3045, 3315}};

// The topic tables: heading, stems of topic, questions, right and wrong fields, rows, course codes,
// places.
struct KonuTablosu {
    const char *baslik, *konu, *soru, *dogru, *yanlis;
    int satirlar;
    std::vector<int> kodlar;
    double baslikSol, baslikUst, konuSol, sayiSollari[3], ilkUst;
};
const KonuTablosu KonuTablolari[5] = {
    {"TÜRKÇE", "fld_konu", "s", "d", "y", 22, {1}, 0, 4050, 0, {2130, 2340, 2535}, 4350},
    {"MATEMATİK", "k", "sr", "dd", "yy", 22, {2, 3}, 2835, 4050, 2835, {4980, 5190, 5385}, 4350},
    {"FEN VE TEKNOLOJİ", "konu_mat", "smat", "dmat", "ymat", 22, {4, 5, 6}, 5670, 4050, 5670, {7815, 8025, 8220}, 4350},
    {"SOSYAL BİLGİLER", "fkonu", "fs", "fd", "fy", 9, {7, 8}, 8520, 4050, 8505, {10605, 10815, 11055}, 4350},
    {"İNGİLİZCE", "ing", "i_k", "i_d", "i_y", 11, {9}, 8505, 5700, 8505, {10605, 10815, 11055}, 5835},
};

QString ad(const char* kok, int satir)
{
    return QString::fromLatin1(kok) + QString::number(satir);
}

} // namespace

Act_YarmenDershanesi_KArne::Act_YarmenDershanesi_KArne()
    : KartCercevesi(QStringLiteral("Act_YarmenDershanesi_KArne"), {.sol = 500,
                                                                   .ust = 200,
                                                                   .sag = 330,
                                                                   .alt = 300,
                                                                   .yon = report::Orientation::Landscape,
                                                                   .sinavSatiriAlani = {}})
{
    // Printed onto a form whose boxes are already on the paper.
    layoutKind = report::LayoutKind::Fixed;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 7665);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    const auto alan = [&](const QString& ad, QRectF yer, double punto, bool ortali) -> report::Control& {
        report::Control& c = d.addTextBox(ad, yer);
        c.setFont(Yazi, punto);
        c.alignment = (ortali ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
        return c;
    };
    const struct {
        const char* ad;
        double sol, ust, genislik, yukseklik, punto;
        bool ortali;
    } alanlar[] = {
        {"adsoyad", 852, 573, 2835, 340, 9, false},      {"FLD_KIMLIKNO", 855, 900, 2835, 345, 9, false},
        {"numara", 855, 1245, 2835, 345, 9, false},      {"FLD_ILILCE", 855, 1575, 2835, 345, 9, false},
        {"FLD_BOLGE", 855, 1920, 2835, 345, 9, false},   {"FLD_OKUL", 855, 2265, 2835, 345, 8.5, false},
        {"snf", 855, 2610, 2835, 345, 8.5, false},       {"FLD_KITAPCIK", 855, 2940, 2835, 345, 8.5, false},
        {"FLD_SINAV", 855, 3285, 2835, 345, 8.5, false}, {"puan2", 8175, 595, 680, 285, 7, true},
        {"Field83", 8805, 600, 510, 285, 7, true},       {"Field84", 10815, 600, 375, 285, 7, true},
        {"Field93", 7650, 930, 465, 285, 7, true},       {"puan", 8145, 935, 675, 285, 7, true},
        // A rank of a chain's exam ("12345/23456": 817 twips) is printed whole: the exam rank grows
        // to the right, beside the score, the class rank to the left, from the sheet's edge.
        {"dersane", 8805, 930, 900, 285, 7, true},       {"sinif", 10290, 930, 900, 285, 7, true},
        {"dersane2", 8850, 1230, 450, 345, 7, true},
    };
    for (const auto& a : alanlar)
        alan(QString::fromLatin1(a.ad), {a.sol, a.ust, a.genislik, a.yukseklik}, a.punto, a.ortali);
    control(QStringLiteral("Field93"))->text = QStringLiteral("/LGS");

    // The count table names its cells one by one: questions, right, wrong and net, no blank.
    for (const SayiSatiri& s : SayiTablosu) {
        PuanTablosuDuzeni::Sutun sutun{{}, s.kodlar, {}};
        const int satirlar[4] = {0, 1, 2, 4}; // Soru, Dogru, Yanlis, Net
        for (int i = 0; i < 4; ++i) {
            sutun.adlar[size_t(satirlar[i])] = QString::fromLatin1(s.adlar[i]);
            alan(sutun.adlar[size_t(satirlar[i])], {s.sollar[i], s.ustler[i], 525, 285}, 7, true);
        }
        m_tablo.sutunlar.push_back(sutun);
    }
    m_tablo.yuzdeYazilir = false;

    for (int g = 0; g < 5; ++g) {
        for (int i = 0; i < 2; ++i) {
            const QString satirAdi = i == 0 ? QStringLiteral("cvp%1").arg(g + 1) : QStringLiteral("cvp%1%1").arg(g + 1);
            const QRectF yer = g == 0 && i == 0 ? QRectF(4379, SatirUstleri[g][i], 3005, 283)
                                                : QRectF(4380, SatirUstleri[g][i], 3000, 285);
            SabitYerKutusu(d, satirAdi, yer, 7);
        }
        m_satirlar.satirlar.push_back(SayiTablosu[g].kodlar);
    }
    m_satirlar.onluBloklar = true;

    for (const KonuTablosu& t : KonuTablolari) {
        report::Control& b = d.addTextBox(QStringLiteral("KonuBaslik%1").arg(&t - KonuTablolari + 1),
                                          {t.baslikSol, t.baslikUst, 2100, 150}, QString::fromUtf8(t.baslik));
        b.setFont(Yazi, 6, true);
        const char* const kokler[3] = {t.soru, t.dogru, t.yanlis};
        for (int r = 1; r <= t.satirlar; ++r) {
            const double ust = t.ilkUst + 135.0 * (r - 1);
            d.addTextBox(ad(t.konu, r), {t.konuSol, ust, 2097, 150}).setFont(Yazi, 6);
            for (int i = 0; i < 3; ++i) {
                report::Control& c = d.addTextBox(ad(kokler[i], r), {t.sayiSollari[i], ust, 165, 150});
                c.setFont(Yazi, 6);
                c.alignment = Qt::AlignHCenter | Qt::AlignTop;
            }
        }
        m_konular.kodlar.push_back(t.kodlar);
    }
}

void Act_YarmenDershanesi_KArne::reportStart()
{
    pageSetup.paperSize = report::Paper::A5;
    KartCercevesi::reportStart();
    m_konular.oku();
    m_sorular = std::make_unique<KonuSorulari>(m_konular);
    ImlecNormal(); // this card shows no hourglass
}

void Act_YarmenDershanesi_KArne::kartiDoldur()
{
    text(QStringLiteral("numara"), metin(1));
    text(QStringLiteral("adsoyad"), metin(3));
    text(QStringLiteral("snf"), metin(2));
    text(QStringLiteral("puan"), noktacevir(metin(22)));
    text(QStringLiteral("FLD_KITAPCIK"), metin(26));
    text(QStringLiteral("FLD_SINAV"), ctx().AktifSinavKodu);
    siralar(QStringLiteral("dersane"), QStringLiteral("sinif"));
    text(QStringLiteral("dersane2"), m_kaynak->Sinif.cellText(1, 3));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });

    const std::vector<CevapSatiri> satirlar =
        CevapSatirlariniGetir(m_satirlar, m_kaynak->cevaplar, kitapciklar(), text(QStringLiteral("numara")));
    for (int g = 0; g < 5; ++g) {
        text(QStringLiteral("cvp%1").arg(g + 1), satirlar[size_t(g)].anahtar);
        text(QStringLiteral("cvp%1%1").arg(g + 1), satirlar[size_t(g)].cevap);
    }
    KonuAnaliziGetir(text(QStringLiteral("numara")));
}

// Every course in the order and keys of the student's booklet of it. A table with more topics than
// rows gives its last row to the topics it has no room for: how many they are, with their counts
// together, so the card says what it leaves out.
void Act_YarmenDershanesi_KArne::KonuAnaliziGetir(const QString& numara)
{
    const auto sonuc = KonuAnaliziSay(m_konular, m_sorular->ogrenci(numara, kitapciklar()), OgrenciCevapMetni(numara),
                                      ctx().SinavNetDegeri);
    for (size_t t = 0; t < 5; ++t) {
        const KonuTablosu& tablo = KonuTablolari[t];
        const auto satirlar = KonuSatirlari(m_konular.sutunlar[t], sonuc[t], size_t(tablo.satirlar), ctx().SinavNetDegeri);
        for (int r = 1; r <= int(satirlar.size()); ++r) {
            const KonuSatiri& s = satirlar[size_t(r - 1)];
            text(ad(tablo.konu, r), s.konu.konu);
            text(ad(tablo.soru, r), QString::number(s.sonuc.soru));
            text(ad(tablo.dogru, r), QString::number(s.sonuc.dogru));
            text(ad(tablo.yanlis, r), QString::number(s.sonuc.yanlis));
        }
    }
}
