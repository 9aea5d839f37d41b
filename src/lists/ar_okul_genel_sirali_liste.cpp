#include "lists/ar_okul_genel_sirali_liste.h"

#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "reports/KarneBicimleri.h"

using report::Section;
using report::SectionKind;

namespace sl = siraliliste;

namespace {

const QString AnaBaslik = QStringLiteral("GENEL SIRALI LİSTE");
constexpr int Orta = 0x0004 | 0x0080;  // centred both ways
constexpr int Sag = 0x0002 | 0x0080;

report::Control& etiket(Section& s, const QString& ad, QRectF yer, const QString& metin, bool koyu = true)
{
    auto& c = s.addLabel(ad, yer, metin);
    c.setFont(QStringLiteral("Arial"), 8, koyu);
    c.alignment = Orta;
    return c;
}

report::Control& alan(Section& s, const QString& ad, QRectF yer, int hiza = Orta)
{
    auto& c = s.addTextBox(ad, yer);
    c.setFont(QStringLiteral("Arial"), 8);
    c.alignment = hiza;
    return c;
}

void sayfaBasligi(report::Report& r, double genislik, double okulGenisligi)
{
    auto& s = r.addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1250);
    auto& ana = s.addLabel(QStringLiteral("LblAnaBaslik"), {0, 0, genislik, 600}, AnaBaslik);
    ana.setFont(QStringLiteral("Arial"), 11, true);
    ana.alignment = Orta;
    auto& alt = s.addLabel(QStringLiteral("LblAltBaslik"), {0, 600, genislik, 300});
    alt.setFont(QStringLiteral("Arial"), 10, true);
    alt.alignment = Orta;
    auto& okul = s.addTextBox(QStringLiteral("FldOkulAdi"), {0, 900, okulGenisligi, 300});
    okul.setFont(QStringLiteral("Arial"), 10, true);
    okul.alignment = Orta;
    okul.dataField = QStringLiteral("FldOkulAdi");
    r.addSection(SectionKind::ReportHeader, QStringLiteral("ReportHeader"), 0);
    r.addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

// The school group: a new page for each school, its header on every page, pages counted per school.
Section& okulGrubu(report::Report& r, double baslikYuksekligi, double altYukseklik, double sayfaNoGenisligi,
                   QRectF tarihYeri)
{
    auto& g = r.addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("FldOkulAdi"), baslikYuksekligi,
                         QStringLiteral("GroupFooter1"), altYukseklik);
    g.newPage = report::NewPage::Before;
    g.repeatOnEveryPage = true;
    etiket(g, QStringLiteral("LblSayfa"), {0, 0, 650, 300}, QStringLiteral("Sayfa : "), false).alignment = 0x1 | 0x80;
    alan(g, QStringLiteral("FldSayfaNo"), {650, 0, sayfaNoGenisligi, 300}, 0x1 | 0x80).pageFormat =
        QStringLiteral("{grouppage}");
    alan(g, QStringLiteral("FldTarih"), tarihYeri, Sag);
    return g;
}

// A plain column: its heading at top 350, 600 high, and its detail field below it.
void duzSutun(Section& baslik, Section& detay, const QString& ad, const QString& metin, double sol, double genislik)
{
    etiket(baslik, QStringLiteral("Lbl") + ad.mid(3), {sol, 350, genislik, 600}, metin);
    alan(detay, ad, {sol, 0, genislik, 270});
}

// The identity columns both lists begin with; the name column takes what the courses leave.
void kimlikSutunlari(report::Report& r, Section& baslik, Section& detay, double adGenisligi)
{
    duzSutun(baslik, detay, QStringLiteral("FldSiraNo"), QStringLiteral("Sıra"), 0, 550);
    duzSutun(baslik, detay, QStringLiteral("FldOgrNo"), QStringLiteral("No"), 550, 750);
    duzSutun(baslik, detay, QStringLiteral("FldSinif"), QStringLiteral("Sınıf"), 1300, 650);
    duzSutun(baslik, detay, QStringLiteral("FldAdiSoyadi"), QStringLiteral("Ad Soyad"), 1950, adGenisligi);
    r.control(QStringLiteral("FldAdiSoyadi"))->alignment = 0x1 | 0x80;
}

} // namespace

OkulGrupluSiraliListe::OkulGrupluSiraliListe(const QString& ad, SiraliListeKaynagi kaynak,
                                             std::vector<OkulListesiDersi> dersler, bool netli, QString altBaslik,
                                             QString disaAktarmaAdi)
    : SiraliListeCercevesi(ad, kaynak, {200, 360, 200, 360}, std::move(disaAktarmaAdi)), m_dersler(std::move(dersler)),
      m_netli(netli), m_altBaslik(std::move(altBaslik))
{
}

void OkulGrupluSiraliListe::initialize()
{
    if (!fields().contains(QStringLiteral("FldOkulAdi")) || fields().value(QStringLiteral("FldOkulAdi")).isNull())
        fields().add(QStringLiteral("FldOkulAdi"));
}

void OkulGrupluSiraliListe::baslat()
{
    tag = QStringLiteral("Okul Bazında Puan Sıralı Liste");
    OncekiOkul.reset();
    toplamlariSifirla();
    control(QStringLiteral("LblAnaBaslik"))->text = BaslikSatiri(kaynak().aciklama);
    control(QStringLiteral("LblAnaBaslik"))->canGrow = true; // a long name never pushes the description out
    control(QStringLiteral("FldTarih"))->text = QStringLiteral("Tarih : ") + ctx().AktifSinavTarihi;
    control(QStringLiteral("LblAltBaslik"))->text = m_altBaslik;
}

void OkulGrupluSiraliListe::toplamlariSifirla()
{
    for (auto it = m_toplamlar.begin(); it != m_toplamlar.end(); ++it)
        it.value() = 0;
    OkulSayaci = 0;
    m_girenler = 0;
}

void OkulGrupluSiraliListe::ortalamalariYaz()
{
    for (auto it = m_toplamlar.cbegin(); it != m_toplamlar.cend(); ++it) {
        const bool puan = it.key() == QLatin1String("FldPuanOrta");
        control(it.key())->text = puan ? PuanOrtalamasi(it.value(), m_girenler) : NetOrtalamasi(it.value(), m_girenler);
    }
}

void OkulGrupluSiraliListe::veriBitti()
{
    if (OkulSayaci > 0)
        ortalamalariYaz();
    toplamlariSifirla();
}

void OkulGrupluSiraliListe::kayitDoldur(int r)
{
    const auto hucre = [&](int sutun) { return SiraliListeCercevesi::hucre(r, sutun); };

    yaz(QStringLiteral("FldOgrNo"), hucre(sl::No));
    yaz(QStringLiteral("FldSinif"), hucre(sl::Sinif));
    const QString okul = hucre(sl::Okul);
    if (!OncekiOkul || !AyniGrup(okul, *OncekiOkul)) {
        if (OncekiOkul) {
            ortalamalariYaz();
            toplamlariSifirla();
        }
        OncekiOkul = okul;
    }
    fields().setValue(QStringLiteral("FldOkulAdi"), *OncekiOkul);
    ++OkulSayaci;
    yaz(QStringLiteral("FldSiraNo"), QString::number(OkulSayaci));
    yaz(QStringLiteral("FldAdiSoyadi"), hucre(sl::AdSoyad));
    const bool sayilir = girdi(r);
    m_girenler += sayilir ? 1 : 0;

    double toplamNet = 0;
    for (const OkulListesiDersi& d : m_dersler) {
        double dogru = 0, yanlis = 0;
        for (int s : d.dogru)
            dogru += BastakiSayi(hucre(s));
        for (int s : d.yanlis)
            yanlis += BastakiSayi(hucre(s));
        const QString dogruMetni = PozitifseYaz(dogru);
        const QString yanlisMetni = PozitifseYaz(yanlis);
        yaz(QStringLiteral("Fld%1Dogru").arg(d.kok), dogruMetni);
        yaz(QStringLiteral("Fld%1Yanlis").arg(d.kok), yanlisMetni);
        const double D = BastakiSayi(dogruMetni), Y = BastakiSayi(yanlisMetni);
        const double net = Net(D, Y);
        if (sayilir)
            m_toplamlar[QStringLiteral("Fld%1Orta").arg(d.kok)] += net;
        if (m_netli) {
            const QString netMetni = Regional::format(net, QStringLiteral("#0.00"));
            yaz(QStringLiteral("Fld%1Net").arg(d.kok), netMetni);
            toplamNet += Regional::parseNumber(netMetni).value_or(0);
        }
    }
    if (m_netli) {
        const QString toplamMetni = Regional::format(toplamNet, QStringLiteral("#0.00"));
        yaz(QStringLiteral("FldTopNet"), toplamMetni);
        if (sayilir)
            m_toplamlar[QStringLiteral("FldTopOrta")] += toplamNet;
    }

    const QString puan = puanMetni(r);
    yaz(QStringLiteral("FldSbsPuan"), puan);
    // The average takes each printed score whole, decimals included ("---" adds nothing).
    if (m_netli && sayilir)
        m_toplamlar[QStringLiteral("FldPuanOrta")] += PuanDegeri(puan);

    const int sira = kaynak().tmPuani ? sl::SinifSiraTm : sl::SinifSiraFm;
    yaz(QStringLiteral("FldSinifSira"), hucre(sira));
    yaz(QStringLiteral("FldGenelSira"), hucre(sira + 1));
}

ar_okul_genel_sirali_liste::ar_okul_genel_sirali_liste(SiraliListeKaynagi kaynak)
    : OkulGrupluSiraliListe(QStringLiteral("ar_okul_genel_sirali_liste"), kaynak,
                            {{QStringLiteral("Trk"), {4}, {5}},
                             {QStringLiteral("Sos"), {6, 8}, {7, 9}},
                             {QStringLiteral("Mat"), {10, 29}, {11, 30}},
                             {QStringLiteral("Fen"), {31, 33, 35}, {32, 34, 36}},
                             {QStringLiteral("Dil"), {39}, {40}},
                             {QStringLiteral("Din"), {41}, {42}}},
                            true, QStringLiteral("TEOGS PUANINA GÖRE SIRALI LİSTE"),
                            QStringLiteral("Okul Bazında Puan Sıralı Liste"))
{
    printWidth = 10950;
    sayfaBasligi(*this, 10830, 10830);
    Section& baslik = okulGrubu(*this, 970, 480, 2682, {9000, 0, 1863, 300});
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 270);
    Section& alt = *section(QStringLiteral("GroupFooter1"));
    addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 120);

    kimlikSutunlari(*this, baslik, detay, 1550);
    etiket(baslik, QStringLiteral("LblSayisal"), {3500, 80, 1800, 270}, QStringLiteral("Sayısal"));
    etiket(baslik, QStringLiteral("LblSozel"), {5300, 80, 3570, 270}, QStringLiteral("Sözel"));
    const QList<std::pair<QString, QString>> dersler{{"Mat", "Matematik"}, {"Fen", "Fen"},   {"Trk", "Türkçe"},
                                                     {"Sos", "Sosyal"},    {"Dil", "Y.Dil"}, {"Din", "Din K."}};
    double sol = 3500;
    for (const auto& [kok, ad] : dersler) {
        etiket(baslik, QStringLiteral("Lbl") + kok, {sol, 350, 900, 300}, ad);
        etiket(baslik, QStringLiteral("Lbl%1D").arg(kok), {sol, 650, 250, 300}, QStringLiteral("D"));
        etiket(baslik, QStringLiteral("Lbl%1Y").arg(kok), {sol + 250, 650, 250, 300}, QStringLiteral("Y"));
        etiket(baslik, QStringLiteral("Lbl%1N").arg(kok), {sol + 500, 650, 400, 300}, QStringLiteral("Net"));
        alan(detay, QStringLiteral("Fld%1Dogru").arg(kok), {sol, 0, 250, 270});
        alan(detay, QStringLiteral("Fld%1Yanlis").arg(kok), {sol + 250, 0, 250, 270});
        alan(detay, QStringLiteral("Fld%1Net").arg(kok), {sol + 500, 0, 400, 270});
        alan(alt, QStringLiteral("Fld%1Orta").arg(kok), {sol - 5, 60, 900, 270});
        sol += 900;
    }
    duzSutun(baslik, detay, QStringLiteral("FldTopNet"), QStringLiteral("Tp. Net"), 8900, 500);
    duzSutun(baslik, detay, QStringLiteral("FldSbsPuan"), QStringLiteral("LGS PUANI"), 9400, 700);
    duzSutun(baslik, detay, QStringLiteral("FldSinifSira"), QStringLiteral("Snf. Sıra"), 10100, 400);
    duzSutun(baslik, detay, QStringLiteral("FldGenelSira"), QStringLiteral("Gn. Sıra"), 10500, 400);
    etiket(alt, QStringLiteral("LblOrtalama"), {1170, 60, 2205, 270}, QStringLiteral("Ortalama Netler : "))
        .alignment = Sag;
    alan(alt, QStringLiteral("FldTopOrta"), {8895, 60, 495, 270});
    alan(alt, QStringLiteral("FldPuanOrta"), {9405, 60, 705, 270});
}

ar_okul_genel_sirali_liste_8::ar_okul_genel_sirali_liste_8(SiraliListeKaynagi kaynak)
    : OkulGrupluSiraliListe(QStringLiteral("ar_okul_genel_sirali_liste_8"), kaynak,
                            {{QStringLiteral("Trk"), {4}, {5}},
                             {QStringLiteral("Mat"), {10}, {11}},
                             {QStringLiteral("Geo"), {29}, {30}},
                             {QStringLiteral("Fiz"), {31}, {32}},
                             {QStringLiteral("Kim"), {33}, {34}},
                             {QStringLiteral("Biy"), {35}, {36}},
                             {QStringLiteral("Tar"), {6}, {7}},
                             {QStringLiteral("Cog"), {8}, {9}},
                             {QStringLiteral("Dil"), {39}, {40}}},
                            false, QStringLiteral("LGS PUANINA GÖRE SIRALI LİSTE"), QStringLiteral("Genel Sıralı Liste"))
{
    printWidth = 11100;
    sayfaBasligi(*this, 10750, 10700);
    Section& baslik = okulGrubu(*this, 950, 420, 1000, {7750, 0, 3000, 300});
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 270);
    Section& alt = *section(QStringLiteral("GroupFooter1"));
    addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 150);

    kimlikSutunlari(*this, baslik, detay, 2300);
    const QList<std::pair<QString, QString>> dersler{{"Trk", "TRK"}, {"Mat", "MAT"}, {"Geo", "GEO"},
                                                     {"Fiz", "FİZ"}, {"Kim", "KİM"}, {"Biy", "BİY"},
                                                     {"Tar", "TAR"}, {"Cog", "COĞ"}, {"Dil", "DİL"}};
    double sol = 4250;
    for (const auto& [kok, ad] : dersler) {
        etiket(baslik, QStringLiteral("Lbl") + kok, {sol, 350, 540, 300}, ad);
        etiket(baslik, QStringLiteral("Lbl%1D").arg(kok), {sol, 650, 270, 300}, QStringLiteral("D"));
        etiket(baslik, QStringLiteral("Lbl%1Y").arg(kok), {sol + 270, 650, 270, 300}, QStringLiteral("Y"));
        alan(detay, QStringLiteral("Fld%1Dogru").arg(kok), {sol, 0, 270, 270});
        alan(detay, QStringLiteral("Fld%1Yanlis").arg(kok), {sol + 270, 0, 270, 270});
        alan(alt, QStringLiteral("Fld%1Orta").arg(kok), {sol, 90, 540, 270});
        sol += 540;
    }
    duzSutun(baslik, detay, QStringLiteral("FldSBSPuan"), QStringLiteral("LGS PUANI"), 9110, 840);
    duzSutun(baslik, detay, QStringLiteral("FldSinifSira"), QStringLiteral("Snf. Sıra"), 9950, 400);
    duzSutun(baslik, detay, QStringLiteral("FldGenelSira"), QStringLiteral("Gn. Sıra"), 10350, 400);
    etiket(alt, QStringLiteral("LblOrtalama"), {1845, 90, 2205, 270}, QStringLiteral("Ortalama Netler : "))
        .alignment = Sag;
}
