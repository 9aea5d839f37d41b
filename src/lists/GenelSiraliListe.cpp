#include "lists/GenelSiraliListe.h"

#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/KarneBicimleri.h"

using report::Control;
using report::Section;
using report::SectionKind;

namespace {

constexpr int Orta = 0x0004 | 0x0080;
constexpr int Sol = 0x0001 | 0x0080;
constexpr int Sag = 0x0002 | 0x0080;
constexpr double SatirYuksekligi = 250;

Control& etiket(Section& s, const QString& ad, QRectF yer, const QString& metin, double boy = 7, bool koyu = true)
{
    Control& c = s.addLabel(ad, yer, metin);
    c.setFont(QStringLiteral("Arial"), boy, koyu);
    c.alignment = Orta;
    c.border.width = 10;
    return c;
}

} // namespace

std::vector<ListeDersi> DokuzDersler()
{
    return {{"fld5", "fld6", {}, {4}, {5}, "ftopturkce"},         {"fld7", "fld8", {}, {6}, {7}, "ftopTarih"},
            {"fld9", "fld10", {}, {8}, {9}, "ftopcografya"},      {"fld11", "fld12", {}, {10}, {11}, "ftopmatematik"},
            {"fld17", "fld18", {}, {29}, {30}, "ftopgeometri"},   {"fld19", "fld20", {}, {31}, {32}, "ftopfizik"},
            {"fld21", "fld22", {}, {33}, {34}, "ftopkimya"},      {"fld23", "fld24", {}, {35}, {36}, "ftopbioloji"},
            {"Field23", "Field24", {}, {39}, {40}, "ftopdil"}};
}

std::vector<ListeDersi> AltiDersGrubu()
{
    return {{"fld5", "fld6", "Field12", {4}, {5}, "ftopturkce"},
            {"fld7", "fld8", "Field13", {6, 8}, {7, 9}, "ftopsosyal"},
            {"fld9", "fld10", "Field14", {10, 29}, {11, 30}, "ftopmatematik"},
            {"fld11", "fld12", "Field15", {31, 33, 35}, {32, 34, 36}, "ftopfen"},
            {"Field34", "Field35", "Field36", {39}, {40}, "ftopdil"},
            {"fldDinDogru", "fldDinYanlis", "fldDinNet", {41}, {42}, "fldTopDin"}};
}

GenelSiraliListe::GenelSiraliListe(const GenelListeBicimi& bicim, SiraliListeKaynagi kaynak)
    : SiraliListeCercevesi(bicim.ad, kaynak, bicim.bosluklar, QStringLiteral("Genel Sıralı Liste")), m_bicim(bicim)
{
    printWidth = bicim.genislik;
    const double w = bicim.genislik;
    addSection(SectionKind::ReportHeader, QStringLiteral("ReportHeader"), 0);
    m_sayfaBasligi = &addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), SutunUstu + 3 * 300);
    Section& ph = *m_sayfaBasligi;
    const auto baslik = [&](const QString& ad, QRectF yer, double boy, int hiza) -> Control& {
        Control& c = ph.addTextBox(ad, yer);
        c.setFont(QStringLiteral("Arial"), boy, true);
        c.alignment = hiza;
        return c;
    };
    baslik(QStringLiteral("Label1"), {0, 0, w, 500}, 10, Orta).text = QStringLiteral("GENEL SIRALI LİSTE");
    baslik(QStringLiteral("Label12"), {0, 500, w, 300}, 10, Orta).text = QStringLiteral("GENEL SIRALI LİSTE");
    Control& param = baslik(QStringLiteral("fld_ortalamalar"), {0, 820, w, 760}, 7, Sol);
    param.font.setBold(false);
    param.visible = bicim.parametreGorunur;
    if (bicim.grupSatiri) {
        baslik(QStringLiteral("Label36"), {0, 1600, 800, 270}, 9, Sol);
        // The group's name, a class with its branch where the list has several, runs up to the date.
        Control& grup = baslik(QStringLiteral("Field11"), {800, 1600, w - 3000 - 800, 270}, 9, Sol);
        grup.dataField = QStringLiteral("Field16");
    } else {
        baslik(QStringLiteral("Field11"), {0, 1600, 2000, 270}, 8, Sol);
    }
    baslik(QStringLiteral("tarih"), {w - 3000, 1600, 3000, 270}, 8, Sag);
    if (bicim.grupSatiri) {
        Section& g = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Field16"), 0,
                              QStringLiteral("GroupFooter1"), 350);
        g.newPage = report::NewPage::Before;
    }
    m_detay = &addSection(SectionKind::Detail, QStringLiteral("Detail"), SatirYuksekligi);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void GenelSiraliListe::basliklariOturt()
{
    // The page header ends where the column headings do: the first row stands on them, the
    // table one piece however many heading rows the list has.
    m_sayfaBasligi->height = SutunUstu + basliksatiri * 300.0;
}

double GenelSiraliListe::sutun(const QString& baslik, const QString& alan, double genislik, int hiza)
{
    basliklariOturt();
    etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alan, {x, SutunUstu, genislik, basliksatiri * 300.0}, baslik);
    Control& f = m_detay->addTextBox(alan, {x, 0, genislik, SatirYuksekligi});
    f.setFont(QStringLiteral("Arial"), 7);
    f.alignment = hiza;
    f.border.width = 10;
    x += genislik;
    return x - genislik;
}

double GenelSiraliListe::ders(const QString& baslik, const QStringList& alanlar, const QStringList& altBasliklar,
                              const QList<double>& genislikler)
{
    basliklariOturt();
    const double sol = x;
    double toplam = 0;
    for (double g : genislikler)
        toplam += g;
    const double altUst = SutunUstu + (basliksatiri - 1) * 300.0;
    etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alanlar.first() + QStringLiteral("_baslik"),
           {sol, SutunUstu + (basliksatiri - 2) * 300.0, toplam, 300}, baslik);
    for (int i = 0; i < alanlar.size(); ++i) {
        etiket(*m_sayfaBasligi, QStringLiteral("Lbl_") + alanlar.at(i), {x, altUst, genislikler.at(i), 300},
               altBasliklar.at(i));
        Control& f = m_detay->addTextBox(alanlar.at(i), {x, 0, genislikler.at(i), SatirYuksekligi});
        f.setFont(QStringLiteral("Arial"), 7);
        f.alignment = Orta;
        f.border.width = 10;
        x += genislikler.at(i);
    }
    return sol;
}

GenelSiraliListe::Ortalamalar GenelSiraliListe::dokuzDersSutunlari(const std::array<std::array<QString, 3>, 9>& dersler,
                                                                   const QStringList& netler, const QString& puanAlani,
                                                                   const QString& genelSiraAlani)
{
    static const QStringList basliklar{"TRK", "MAT", "GEO", "FİZ", "KİM", "BİO", "TAR", "COĞ", "DİL"};
    static const QStringList netBasliklari{"T", "M", "F", "S", "D", "TP"};
    // The net that follows each course, by its place in the list (-1: none).
    static const int netSirasi[9] = {0, -1, 1, -1, -1, 2, -1, 3, 4};
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fld3"), 500);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1900, 0x0001 | 0x0080);
    Ortalamalar ortalamalar;
    const auto net = [&](int i) { ders(netBasliklari.at(i), {netler.at(i)}, {QStringLiteral("N")}, {400}); };
    for (int i = 0; i < 9; ++i) {
        ortalamalar.append({dersler[i][2], ders(basliklar.at(i), {dersler[i][0], dersler[i][1]},
                                                {QStringLiteral("D"), QStringLiteral("Y")}, {250, 250})});
        if (netSirasi[i] >= 0)
            net(netSirasi[i]);
    }
    net(5);
    sutun(QStringLiteral("LGS PUANI"), puanAlani, 750);
    sutun(QStringLiteral("Gn. Sıra"), genelSiraAlani, 450);
    return ortalamalar;
}

GenelSiraliListe::Ortalamalar GenelSiraliListe::dortDersSutunlari(const QString& toplamNetAlani,
                                                                  const QString& dilOrtalamaAlani,
                                                                  const QString& puanBasligi,
                                                                  const QString& sinifSirasiBasligi,
                                                                  const QString& genelSiraBasligi)
{
    basliksatiri = 3;
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("No"), QStringLiteral("fld2"), 600);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fld3"), 500);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1700, 0x0001 | 0x0080);
    Ortalamalar ortalamalar;
    const QStringList dyn{QStringLiteral("D"), QStringLiteral("Y"), QStringLiteral("Net")};
    const auto dersEkle = [&](const QString& baslik, const QStringList& alanlar, const QString& ort) {
        const double sol = ders(baslik, alanlar, dyn, {250, 250, 450});
        ortalamalar.append({ort, sol});
        return sol;
    };
    const double sayisal = dersEkle(QStringLiteral("Matematik"), {"fld9", "fld10", "Field14"}, "ftopmatematik");
    dersEkle(QStringLiteral("Fen"), {"fld11", "fld12", "Field15"}, "ftopfen");
    const double sozel = dersEkle(QStringLiteral("Türkçe"), {"fld5", "fld6", "Field12"}, "ftopturkce");
    ustBaslik(QStringLiteral("Label_Sayisal"), QStringLiteral("Sayısal"), sayisal, sozel);
    dersEkle(QStringLiteral("Sosyal"), {"fld7", "fld8", "Field13"}, "ftopsosyal");
    dersEkle(QStringLiteral("Y.Dil"), {"Field34", "Field35", "Field36"}, dilOrtalamaAlani);
    dersEkle(QStringLiteral("Din K."), {"fldDinDogru", "fldDinYanlis", "fldDinNet"}, "fldTopDin");
    ustBaslik(QStringLiteral("Label_Sozel"), QStringLiteral("Sözel"), sozel, x);
    ortalamalar.append({QStringLiteral("Field31"), sutun(QStringLiteral("Top. Net"), toplamNetAlani, 550)});
    ortalamalar.append({QStringLiteral("Field33"), sutun(puanBasligi, QStringLiteral("fld14"), 750)});
    sutun(sinifSirasiBasligi, QStringLiteral("fld15"), 450);
    sutun(genelSiraBasligi, QStringLiteral("fld16"), 450);
    return ortalamalar;
}

void GenelSiraliListe::ortalamaSatiri(Section& bolum, const QString& baslik, const Ortalamalar& alanlar,
                                      double genislik)
{
    Control& l = bolum.addLabel(QStringLiteral("Label44"), {0, 40, alanlar.first().second, 270}, baslik);
    l.setFont(QStringLiteral("Arial"), 8, true);
    l.alignment = Sag;
    for (const auto& [ad, sol] : alanlar) {
        Control& c = bolum.addTextBox(ad, {sol, 40, genislik, 270});
        c.setFont(QStringLiteral("Arial"), 7, true);
        c.alignment = Orta;
    }
}

double GenelSiraliListe::dersNetleriniYaz(const Sayilar& sayilar, const std::vector<ListeDersi>& dersler,
                                          std::vector<double>& toplamlar, bool topla)
{
    // The printed nets are added in whole hundredths: an exact decimal sum.
    qint64 yuzdeler = 0;
    for (size_t i = 0; i < dersler.size(); ++i) {
        const double net = Net(sayilar.dogru[i], sayilar.yanlis[i]);
        if (topla)
            toplamlar[i] += net;
        if (!dersler[i].netAlani.isEmpty()) {
            const QString metin = Regional::format(net, QStringLiteral("#0.00"));
            yaz(dersler[i].netAlani, metin);
            yuzdeler += qRound64(N_TVALSayi(metin) * 100);
        }
    }
    return double(yuzdeler) / 100;
}

void GenelSiraliListe::ustBaslik(const QString& ad, const QString& metin, double sol, double sag)
{
    etiket(*m_sayfaBasligi, ad, {sol, SutunUstu, sag - sol, 300}, metin);
}

double GenelSiraliListe::Sayilar::D(const std::vector<int>& dersler) const
{
    double t = 0;
    for (int i : dersler)
        t += dogru[size_t(i)];
    return t;
}

double GenelSiraliListe::Sayilar::Y(const std::vector<int>& dersler) const
{
    double t = 0;
    for (int i : dersler)
        t += yanlis[size_t(i)];
    return t;
}

GenelSiraliListe::Sayilar GenelSiraliListe::sayilariYaz(int r, const std::vector<ListeDersi>& dersler)
{
    Sayilar s;
    const auto yazVeOku = [&](const QString& alan, const std::vector<int>& sutunlar) {
        double toplam = 0;
        for (int c : sutunlar)
            toplam += BastakiSayi(hucre(r, c));
        // A single column prints as the grid has it; a folded group as its sum.
        const QString metin = PozitifseYaz(sutunlar.size() == 1 ? hucre(r, sutunlar.front()) : Regional::str(toplam));
        yaz(alan, metin);
        return BastakiSayi(metin);
    };
    for (const ListeDersi& d : dersler) {
        s.dogru.push_back(yazVeOku(d.dogruAlani, d.dogru));
        s.yanlis.push_back(yazVeOku(d.yanlisAlani, d.yanlis));
    }
    return s;
}

bool GenelSiraliListe::grupDegisti(int r, std::optional<QString>& grup)
{
    const int sira = kaynak().sira;
    if (sira != SubeyeGore && sira != SinifaGore)
        return false;
    // Only the branch, or the class within its branch, is compared.
    const QString sube = hucre(r, siraliliste::Sube);
    const QString sinif = hucre(r, siraliliste::Sinif);
    const QString anahtar = sira == SubeyeGore ? GrupAnahtari(sube) : SinifAnahtari(sube, sinif);
    if (grup && anahtar == m_grupAnahtari)
        return false;
    const bool kapat = grup.has_value();
    grup = sira == SubeyeGore ? GrupAdi(sube) : SubeliSinifAdi(sube, sinif, m_subeli);
    m_grupAnahtari = anahtar;
    return kapat;
}

void GenelSiraliListe::baslat()
{
    yaz(QStringLiteral("Label1"), BaslikSatiri(kaynak().aciklama, m_bicim.kttBasligi));
    control(QStringLiteral("Label1"))->canGrow = true; // a long name never pushes the description out
    yaz(QStringLiteral("tarih"), QStringLiteral("Tarih : ") + ctx().AktifSinavTarihi);
    yaz(QStringLiteral("Label12"), m_bicim.basliklar.value(kaynak().sira, m_bicim.ilkBaslik));
    yaz(QStringLiteral("fld_ortalamalar"), ParametreSatirlariYaDaSoyle());
    // The branches of those who sat: a student registered in advance has none yet.
    QStringList subeler;
    for (int r = 1; r <= kaynak().spread->maxRows(); ++r)
        if (girdi(r))
            subeler << hucre(r, siraliliste::Sube);
    m_subeli = BirdenCokSube(subeler);
    if (m_bicim.grupSatiri)
        yaz(QStringLiteral("Label36"), kaynak().sira == SubeyeGore ? QStringLiteral("ŞUBE : ") : QStringLiteral("SINIF : "));
    ailedenBaslat();
}

void GenelSiraliListe::sectionFormat(report::Section& bolum)
{
    // Each page header shows its own page.
    if (bolum.kind() == SectionKind::PageHeader && !m_bicim.grupSatiri)
        yaz(QStringLiteral("Field11"), QStringLiteral("Sayfa : ") + QString::number(pageNumber()));
}
