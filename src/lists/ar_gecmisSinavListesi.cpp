#include "lists/ar_gecmisSinavListesi.h"

#include "lists/GecmisSinavlar.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/report/Section.h"

using report::Section;
using report::SectionKind;

namespace {

const QString GrupAlani = QStringLiteral("FLD_OGRENCI");
const QString IlkAnahtar = QStringLiteral(".MRN.");
constexpr double SatirYuksekligi = 270;

// Field stems of the course groups, in the order of the result grid.
const QStringList Dersler{"Turkce", "Matematik", "Fen", "Sosyal", "Dil", "Din"};
const QStringList DersBasliklari{"Türkçe", "Mat.", "Fen", "Sosyal", "Y.Dil", "Din", "Toplam"};
const QStringList AltBasliklar{"D", "Y", "N"};
constexpr double Genislikler[] = {350, 350, 500};

} // namespace

ar_gecmisSinavListesi::ar_gecmisSinavListesi(GridTable& SPR_LISTE)
    : ListeRaporu(QStringLiteral("ar_gecmisSinavListesi"),
                  {QStringLiteral("Geçmiş Sınavların Listesi"), QStringLiteral("Geçmiş Sınavların Listesi"),
                   QStringLiteral("Çıkış"), 400, 350, 360, 360}),
      m_liste(SPR_LISTE)
{
    printWidth = 10600;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    Section& ust = addGroup(QStringLiteral("GroupHeader1"), GrupAlani, 2100, QStringLiteral("GroupFooter1"), 330);
    // A student's exams that go on to another page are headed there by the student again.
    ust.repeatOnEveryPage = true;
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), SatirYuksekligi);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 240);

    etiket(ust, QStringLiteral("Label1"), {0, 30, printWidth, 400},
         QStringLiteral("Daha Önceki Sınavlarda Alınan Puanlara Göre Öğrenci Başarı Tablosu"), 8)
        .setFont(QStringLiteral("Arial"), 11, true);
    const auto kimlik = [&](const QString& baslik, const QString& ad, double ustKenar) {
        etiket(ust, QStringLiteral("lbl") + ad, {0, ustKenar, 1300, 285}, baslik, 8).alignment = 0x0001 | 0x0080;
        etiket(ust, QStringLiteral("lbl") + ad + QStringLiteral("Iki"), {1300, ustKenar, 150, 285}, QStringLiteral(":"), 8);
        auto& a = alan(ust, ad, {1500, ustKenar, 6000, 285}, 8);
        a.alignment = 0x0001 | 0x0080;
        a.setFont(QStringLiteral("Arial"), 9, true);
    };
    kimlik(QStringLiteral("Ad Soyad"), QStringLiteral("fldad"), 570);
    kimlik(QStringLiteral("Numara"), QStringLiteral("fldnumara"), 855);

    etiket(ust, QStringLiteral("lblSinavNo"), {0, 1200, 1400, 900}, QStringLiteral("Sınav No"), 8);
    alan(detay, QStringLiteral("fldSinavNo"), {0, 0, 1400, SatirYuksekligi}, 8);
    QStringList kokler = Dersler;
    kokler << QStringLiteral("Top");
    for (int d = 0; d < kokler.size(); ++d) {
        const double sol = 1400 + 1200 * d;
        etiket(ust, QStringLiteral("lbl") + kokler.at(d), {sol, 1200, 1200, 600}, DersBasliklari.at(d), 8);
        double x = sol;
        for (int i = 0; i < 3; ++i) {
            etiket(ust, QStringLiteral("lbl%1%2").arg(kokler.at(d), AltBasliklar.at(i)), {x, 1800, Genislikler[i], 300},
                   AltBasliklar.at(i), 8);
            alan(detay, QStringLiteral("fld%1%2").arg(kokler.at(d), AltBasliklar.at(i)),
                 {x, 0, Genislikler[i], SatirYuksekligi}, 8);
            x += Genislikler[i];
        }
    }
    etiket(ust, QStringLiteral("lblLgsPuan"), {9800, 1200, 750, 900}, QStringLiteral("Lgs Puan"), 8);
    alan(detay, QStringLiteral("fldTeogsPuan"), {9800, 0, 750, SatirYuksekligi}, 8);
    alan(detay, QStringLiteral("FLD_BOS"), {0, 0, 1400, SatirYuksekligi}, 8);
}

void ar_gecmisSinavListesi::initialize()
{
    if (!fields().contains(GrupAlani))
        fields().add(GrupAlani);
}

void ar_gecmisSinavListesi::reportStart()
{
    ortakBaslangic();
    m_liste.row = 0;
    m_sayac = 1;
    m_anahtar = IlkAnahtar;
}

void ar_gecmisSinavListesi::fetchData(bool& eof)
{
    if (m_sayac > m_liste.maxRows()) {
        eof = true;
        return;
    }
    const int r = m_sayac;
    const auto hucre = [&](int c) { return m_liste.cellText(r, c); };
    if (hucre(vpuan::GrupAnahtari) != m_anahtar)
        m_anahtar = hucre(vpuan::GrupAnahtari);
    fields().setValue(GrupAlani, m_anahtar);

    const bool dolgu = hucre(vpuan::SinavYili).trimmed().isEmpty();
    for (const auto& c : section(QStringLiteral("Detail"))->controls())
        c->visible = dolgu == (c->name == QLatin1String("FLD_BOS"));
    control(QStringLiteral("FLD_BOS"))->text.clear();
    if (!dolgu) {
        const auto yaz = [&](const QString& ad, const QString& metin) { control(ad)->text = metin; };
        yaz(QStringLiteral("fldSinavNo"), hucre(vpuan::SinavYili) + QLatin1Char('-') + hucre(vpuan::SinavNo));
        yaz(QStringLiteral("fldad"), hucre(vpuan::AdSoyad));
        yaz(QStringLiteral("fldnumara"), hucre(vpuan::No));
        double toplamD = 0, toplamY = 0;
        for (int d = 0; d < Dersler.size(); ++d) {
            const int sutun = vpuan::TurD + 3 * d;
            for (int i = 0; i < 3; ++i)
                yaz(QStringLiteral("fld%1%2").arg(Dersler.at(d), AltBasliklar.at(i)), hucre(sutun + i));
            toplamD += Regional::parseNumber(hucre(sutun)).value_or(0);
            toplamY += Regional::parseNumber(hucre(sutun + 1)).value_or(0);
        }
        yaz(QStringLiteral("fldTopD"), QString::number(toplamD));
        yaz(QStringLiteral("fldTopY"), QString::number(toplamY));
        yaz(QStringLiteral("fldTopN"), hucre(vpuan::ToplamNet));
        yaz(QStringLiteral("fldTeogsPuan"), hucre(vpuan::LgsPuan));
    }
    eof = false;
    ++m_sayac;
}
