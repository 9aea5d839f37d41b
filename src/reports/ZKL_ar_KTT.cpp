#include "reports/ZKL_ar_KTT.h"

#include "core/ContextLoading.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/regional/Regional.h"
#include "platform/report/Section.h"
#include "reports/CevapSatirlari.h"
#include "reports/KarneBicimleri.h"
#include "reports/KonuAnalizi.h"
#include "reports/SonucListesi.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/PuanlamaDegerleri.h"

#include <optional>

using report::SectionKind;

namespace {

const QString Yazi = QStringLiteral("Arial");

QString kutu(const char* kok, int q)
{
    return QString::fromLatin1(kok) + QString::number(q);
}

} // namespace

ZKL_ar_KTT::ZKL_ar_KTT()
    : KartCercevesi(QStringLiteral("ZKL_ar_KTT"), {.belgeAdi = QStringLiteral("Sınav Sonuç Belgesi"),
                                                   .sol = 400,
                                                   .ust = 10,
                                                   .sag = 420,
                                                   .alt = 10,
                                                   .sinavSatiriAlani = {}})
{
    // Printed onto a form whose boxes are already on the paper.
    layoutKind = report::LayoutKind::Fixed;
    printWidth = 11730;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 5720);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
    const struct {
        const char* ad;
        double sol, ust, genislik;
    } alanlar[] = {
        {"numara", 1740, 1020, 2640},  {"adsoyad", 1740, 1275, 3570}, {"fldders", 7080, 1020, 2010},
        {"fldsinif", 7080, 1275, 2010}, {"sinavno", 10335, 1020, 771}, {"tarih1", 10335, 1275, 1275},
        {"fldsoru", 300, 2460, 855},   {"flddogru", 1755, 2460, 525}, {"fldyanlis", 2880, 2460, 525},
        {"fldbos", 3825, 2460, 525},   {"fldnet", 4860, 2460, 525},   {"puan2", 5670, 2460, 810},
        // The ranks hold five digits ("12345": 500 twips): the class rank grows to the right, the
        // exam rank, at the sheet's edge, to the left.
        {"sinif", 8040, 2460, 540},    {"sube", 9315, 2475, 375},     {"dersane", 10575, 2460, 540},
        {"dersane2", 9105, 2700, 795},
    };
    for (const auto& a : alanlar)
        d.addTextBox(QString::fromLatin1(a.ad), {a.sol, a.ust, a.genislik, 285}).setFont(Yazi, 9);
    for (int q = 1; q <= KutuSayisi; ++q)
        for (const auto& [kok, ust] : {std::pair{"tc", 3615.0}, std::pair{"ty", 3810.0}}) {
            report::Control& c = d.addTextBox(kutu(kok, q), {4200 + 290.0 * (q - 1), ust, 290, 210});
            c.setFont(Yazi, 9);
            c.alignment = Qt::AlignHCenter | Qt::AlignTop;
        }
}

void ZKL_ar_KTT::reportStart()
{
    pageSetup.paperSize = report::Paper::User;
    pageSetup.paperWidth = 13721.4;
    pageSetup.paperHeight = 5760;
    KartCercevesi::reportStart();
    m_tarih = ctx().AktifSinavTarihi;
    // The test is named after the last course of this order with an institution average.
    const PuanlamaDegerleri& p = puanlama();
    QString ders;
    for (const auto& [kod, ad] : {std::pair{1, "Türkçe"}, std::pair{7, "Sosyal Bil."}, std::pair{2, "Matematik"},
                                  std::pair{4, "Fen Bil."}})
        if (p.OrtNetDers[size_t(kod)] != 0)
            ders = QString::fromUtf8(ad);
    text(QStringLiteral("fldders"), ders);
    ImlecNormal();
}

void ZKL_ar_KTT::kartiDoldur()
{
    text(QStringLiteral("numara"), metin(1));
    text(QStringLiteral("fldsinif"), metin(2));
    text(QStringLiteral("adsoyad"), metin(3));
    const std::optional<double> ktt = BastakiSayi(metin(25)) > 0 ? Regional::parseNumber(metin(25)) : std::nullopt;
    text(QStringLiteral("puan2"), ktt ? Regional::format(*ktt, QStringLiteral("###.##")) : noktacevir(metin(22)));
    // The ranks by the total score in the exam, the class and the branch.
    text(QStringLiteral("dersane"), metin(29));
    text(QStringLiteral("sinif"), metin(30));
    text(QStringLiteral("sube"), metin(31));
    text(QStringLiteral("dersane2"), m_kaynak->Sinif.cellText(1, 3));
    text(QStringLiteral("tarih1"), m_tarih);
    text(QStringLiteral("sinavno"), ctx().AktifSinavKodu);

    for (const char* ad : {"fldsoru", "flddogru", "fldyanlis", "fldbos", "fldnet"})
        text(QString::fromLatin1(ad), {});
    for (int q = 1; q <= KutuSayisi; ++q) {
        text(kutu("tc", q), {});
        text(kutu("ty", q), {});
    }
    // The test: the first course with keyed questions; its counts are its own list columns.
    for (int kod = 1; kod <= 8; ++kod) {
        const double anahtarlar = N_TVALSayi(m_kaynak->dersler.cellValue(1, kod));
        if (anahtarlar <= 0)
            continue;
        text(QStringLiteral("fldsoru"), SifirKontrol(anahtarlar));
        const double dogru = deger(2 * kod + 2), yanlis = deger(2 * kod + 3);
        text(QStringLiteral("flddogru"), SifirKontrol(dogru));
        text(QStringLiteral("fldyanlis"), SifirKontrol(yanlis));
        text(QStringLiteral("fldbos"),
             SifirKontrol(BastakiSayi(text(QStringLiteral("fldsoru"))) -
                          (BastakiSayi(text(QStringLiteral("fldyanlis"))) + BastakiSayi(text(QStringLiteral("flddogru"))))));
        const int k = ctx().SinavNetDegeri;
        const double net = k >= 1 ? dogru - yanlis / k : dogru;
        text(QStringLiteral("fldnet"), net == 0 ? QStringLiteral("-") : IkiOndalik(net));
        CevapAnahtariGetir(kod, int(anahtarlar));
        break;
    }
}

// The test's key letters in the student's booklet of the test as every marking path reads it
// (none for a letter that names no booklet), and beneath them the student's answers from the
// test's own place in the answer text: upper case only where they equal the key.
void ZKL_ar_KTT::CevapAnahtariGetir(int dersKodu, int anahtarSayisi)
{
    const QString numara = text(QStringLiteral("numara"));
    const std::optional<int> blok = KitapcikBlogu(KitapcikTuruGetir(numara, qint16(dersKodu)));
    const int n = std::min(anahtarSayisi, KutuSayisi);
    const auto anahtari = [&](int q) { return blok ? m_kaynak->cevaplar.cellText(*blok + dersKodu, q) : QString(); };
    for (int q = 1; q <= n; ++q)
        text(kutu("tc", q), anahtari(q));
    if (numara.trimmed().isEmpty())
        return;
    const QString cevap = OgrenciCevapMetni(numara);
    if (cevap.isEmpty())
        return; // no answer row: the answer boxes stay empty
    const int ilk = DersOncesiSoruSayisi(dersKodu);
    for (int q = 1; q <= n; ++q) {
        const QChar c = ilk + q <= cevap.size() ? cevap.at(ilk + q - 1) : QLatin1Char(' ');
        const QString anahtar = anahtari(q);
        const bool dogru = !anahtar.isEmpty() && c == anahtar.front();
        text(kutu("ty", q), QString(dogru ? TurkceBuyukHarfi(c) : CevapHarfi(c, QChar())));
    }
}
