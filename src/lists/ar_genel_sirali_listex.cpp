#include "lists/ar_genel_sirali_listex.h"

#include "core/ValueHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/KarneBicimleri.h"

using report::Control;
using report::Section;
using report::SectionKind;

namespace sl = siraliliste;

namespace {

const QStringList DY{QStringLiteral("D"), QStringLiteral("Y")};
const QStringList DYN{QStringLiteral("D"), QStringLiteral("Y"), QStringLiteral("Net")};

const QString Numara = QStringLiteral(" ÖĞRENCİ NUMARASINA GÖRE SIRALI LİSTE ");
const QString Ad = QStringLiteral(" ÖĞRENCİ ADINA GÖRE SIRALI LİSTE ");

} // namespace

DuzSiraliListe::DuzSiraliListe(const GenelListeBicimi& cerceve, DuzListeBicimi bicim, SiraliListeKaynagi kaynak)
    : GenelSiraliListe(cerceve, kaynak), m_bicim(std::move(bicim))
{
}

void DuzSiraliListe::altBilgi(const QString& baslik, const QList<std::pair<QString, double>>& alanlar,
                              double genislik)
{
    Section& alt = addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400);
    Control& l = alt.addLabel(QStringLiteral("Label44"), {0, 60, alanlar.first().second, 270}, baslik);
    l.setFont(QStringLiteral("Arial"), 8, true);
    l.alignment = 0x0002 | 0x0080;
    for (const auto& [ad, sol] : alanlar) {
        Control& c = alt.addTextBox(ad, {sol, 60, genislik, 270});
        c.setFont(QStringLiteral("Arial"), 7, true);
        c.alignment = 0x0004 | 0x0080;
    }
}

void DuzSiraliListe::ailedenBaslat()
{
    m_dersToplamlari.assign(m_bicim.dersler.size(), 0);
    m_toplamNet = 0;
    m_puanToplami = 0;
}

void DuzSiraliListe::kayitDoldur(int r)
{
    yaz(QStringLiteral("fld1"), QString::number(SatirNo));
    if (m_bicim.numara)
        yaz(QStringLiteral("fld2"), hucre(r, sl::No));
    yaz(QStringLiteral("fld3"), hucre(r, sl::Sinif));
    yaz(QStringLiteral("fld4"), hucre(r, sl::AdSoyad));

    std::vector<double> dogrular, yanlislar;
    double netlerinToplami = 0;
    for (size_t i = 0; i < m_bicim.dersler.size(); ++i) {
        const ListeDersi& d = m_bicim.dersler[i];
        const QString dogru = PozitifseYaz(hucre(r, d.dogru));
        const QString yanlis = PozitifseYaz(hucre(r, d.yanlis));
        yaz(d.dogruAlani, dogru);
        yaz(d.yanlisAlani, yanlis);
        dogrular.push_back(BastakiSayi(dogru));
        yanlislar.push_back(BastakiSayi(yanlis));
        const double net = Net(dogrular.back(), yanlislar.back());
        m_dersToplamlari[i] += net;
        if (!d.netAlani.isEmpty()) {
            const QString netMetni = Regional::format(net, QStringLiteral("#0.00"));
            yaz(d.netAlani, netMetni);
            netlerinToplami += N_TVALSayi(netMetni);
        }
    }
    if (!m_bicim.gruplar.empty()) {
        // Each group net is taken to two decimals before it is printed and added.
        double toplam = 0;
        for (const NetGrubu& g : m_bicim.gruplar) {
            double D = 0, Y = 0;
            for (int i : g.dersler) {
                D += dogrular[i];
                Y += yanlislar[i];
            }
            const double net = Regional::toDouble(Regional::format(Net(D, Y), QStringLiteral("0.00")));
            yaz(g.alan, Regional::str(net));
            toplam += net;
        }
        netlerinToplami = toplam;
    }
    yaz(m_bicim.toplamNetAlani, Regional::format(netlerinToplami, m_bicim.toplamNetDeseni));
    m_toplamNet += netlerinToplami;

    const QString puan = puanMetni(r);
    yaz(QStringLiteral("fld14"), puan);
    m_puanToplami += PuanDegeri(puan);
    const bool fm = !kaynak().tmPuani;
    if (m_bicim.sinifSirasi)
        yaz(QStringLiteral("fld15"), hucre(r, fm ? sl::SinifSiraFm : sl::SinifSiraTm));
    const bool genelSiraYok = m_bicim.genelSiraCikmasin && kaynak().genelSiraCikmasin;
    yaz(QStringLiteral("fld16"), genelSiraYok ? QString() : hucre(r, fm ? sl::SinifSiraFm + 1 : sl::SinifSiraTm + 1));
}

void DuzSiraliListe::sectionFormat(Section& bolum)
{
    GenelSiraliListe::sectionFormat(bolum);
    if (bolum.kind() != SectionKind::ReportFooter)
        return;
    const double n = kaynak().spread->maxRows();
    for (size_t i = 0; i < m_bicim.dersler.size(); ++i)
        yaz(m_bicim.dersler[i].ortalamaAlani,
            Regional::format(m_dersToplamlari[i] / n, m_bicim.dersler[i].ortalamaDeseni));
    if (!m_bicim.toplamOrtalamaAlani.isEmpty())
        yaz(m_bicim.toplamOrtalamaAlani, Regional::format(m_toplamNet / n, QStringLiteral("##0.00")));
    if (!m_bicim.puanOrtalamaAlani.isEmpty())
        yaz(m_bicim.puanOrtalamaAlani, Regional::format(m_puanToplami / n, QStringLiteral("###0.000")));
}

ar_genel_sirali_listex_8::ar_genel_sirali_listex_8(SiraliListeKaynagi kaynak)
    : DuzSiraliListe(
          {QStringLiteral("ar_genel_sirali_listex_8"), {200, 360, 200, 360}, QString(),
           {{NumarayaGore, Numara},
            {AdaGore, Ad},
            {SoyadaGore, QStringLiteral(" ÖĞRENCİ SOYADINA GÖRE SIRALI LİSTE ")},
            {NeteGore, QString()}},
           true},
          {{{"fld5", "fld6", {}, 4, 5, "ftopturkce"},
            {"fld7", "fld8", {}, 6, 7, "ftopTarih"},
            {"fld9", "fld10", {}, 8, 9, "ftopcografya"},
            {"fld11", "fld12", {}, 10, 11, "ftopmatematik"},
            {"fld17", "fld18", {}, 29, 30, "ftopgeometri"},
            {"fld19", "fld20", {}, 31, 32, "ftopfizik"},
            {"fld21", "fld22", {}, 33, 34, "ftopkimya"},
            {"fld23", "fld24", {}, 35, 36, "ftopbioloji"},
            {"Field23", "Field24", {}, 39, 40, "ftopdil"}},
           {{"Field17", {0}}, {"Field19", {3, 4}}, {"Field20", {5, 6, 7}}, {"Field18", {1, 2}}, {"Field25", {8}}},
           QStringLiteral("Field22"),
           QStringLiteral("#0.0"),
           QString(),
           QString(),
           false,
           false,
           false},
          kaynak)
{
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fld3"), 500);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1900, 0x0001 | 0x0080);
    QList<std::pair<QString, double>> ortalamalar;
    const auto ders = [&](const QString& baslik, const QString& d, const QString& y, const QString& ort) {
        ortalamalar.append({ort, GenelSiraliListe::ders(baslik, {d, y}, DY, {250, 250})});
    };
    const auto net = [&](const QString& baslik, const QString& alan) {
        GenelSiraliListe::ders(baslik, {alan}, {QStringLiteral("N")}, {400});
    };
    ders(QStringLiteral("TRK"), "fld5", "fld6", "ftopturkce");
    net(QStringLiteral("T"), "Field17");
    ders(QStringLiteral("MAT"), "fld11", "fld12", "ftopmatematik");
    ders(QStringLiteral("GEO"), "fld17", "fld18", "ftopgeometri");
    net(QStringLiteral("M"), "Field19");
    ders(QStringLiteral("FİZ"), "fld19", "fld20", "ftopfizik");
    ders(QStringLiteral("KİM"), "fld21", "fld22", "ftopkimya");
    ders(QStringLiteral("BİO"), "fld23", "fld24", "ftopbioloji");
    net(QStringLiteral("F"), "Field20");
    ders(QStringLiteral("TAR"), "fld7", "fld8", "ftopTarih");
    ders(QStringLiteral("COĞ"), "fld9", "fld10", "ftopcografya");
    net(QStringLiteral("S"), "Field18");
    ders(QStringLiteral("DİL"), "Field23", "Field24", "ftopdil");
    net(QStringLiteral("D"), "Field25");
    net(QStringLiteral("TP"), "Field22");
    sutun(QStringLiteral("LGS PUANI"), QStringLiteral("fld14"), 750);
    sutun(QStringLiteral("Gn. Sıra"), QStringLiteral("fld16"), 450);
    altBilgi(QStringLiteral("Ortalama Netler"), ortalamalar, 500);
}

ar_genel_sirali_listex::ar_genel_sirali_listex(SiraliListeKaynagi kaynak)
    : DuzSiraliListe({QStringLiteral("ar_genel_sirali_listex"),
                      {200, 360, 200, 360},
                      QString(),
                      {{NumarayaGore, Numara}, {AdaGore, Ad}, {SoyadaGore, QString()}, {NeteGore, QString()}},
                      false},
                     {{{"fld5", "fld6", "Field12", 4, 5, "ftopturkce"},
                       {"Field34", "Field35", "Field36", 39, 40, "Field37", "###0.000"},
                       {"fld7", "fld8", "Field13", 6, 7, "ftopsosyal"},
                       {"fld9", "fld10", "Field14", 10, 11, "ftopmatematik"},
                       {"fld11", "fld12", "Field15", 31, 32, "ftopfen"},
                       {"fldDinDogru", "fldDinYanlis", "fldDinNet", 41, 42, "fldTopDin", "###0.000"}},
                      {},
                      QStringLiteral("Field16"),
                      QStringLiteral("##0.00"),
                      QStringLiteral("Field31"),
                      QStringLiteral("Field33"),
                      true,
                      true,
                      true},
                     kaynak)
{
    basliksatiri = 3;
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("No"), QStringLiteral("fld2"), 600);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fld3"), 500);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1700, 0x0001 | 0x0080);
    QList<std::pair<QString, double>> ortalamalar;
    const auto ders = [&](const QString& baslik, const QStringList& alanlar, const QString& ort) {
        const double sol = GenelSiraliListe::ders(baslik, alanlar, DYN, {250, 250, 450});
        ortalamalar.append({ort, sol});
        return sol;
    };
    const double sayisal = ders(QStringLiteral("Matematik"), {"fld9", "fld10", "Field14"}, "ftopmatematik");
    ders(QStringLiteral("Fen"), {"fld11", "fld12", "Field15"}, "ftopfen");
    const double sozel = ders(QStringLiteral("Türkçe"), {"fld5", "fld6", "Field12"}, "ftopturkce");
    ustBaslik(QStringLiteral("Label_Sayisal"), QStringLiteral("Sayısal"), sayisal, sozel);
    ders(QStringLiteral("Sosyal"), {"fld7", "fld8", "Field13"}, "ftopsosyal");
    ders(QStringLiteral("Y.Dil"), {"Field34", "Field35", "Field36"}, "Field37");
    ders(QStringLiteral("Din K."), {"fldDinDogru", "fldDinYanlis", "fldDinNet"}, "fldTopDin");
    ustBaslik(QStringLiteral("Label_Sozel"), QStringLiteral("Sözel"), sozel, x);
    ortalamalar.append({QStringLiteral("Field31"), sutun(QStringLiteral("Top. Net"), QStringLiteral("Field16"), 550)});
    ortalamalar.append({QStringLiteral("Field33"), sutun(QStringLiteral("PUAN"), QStringLiteral("fld14"), 750)});
    sutun(QStringLiteral("Sınıf Sıra"), QStringLiteral("fld15"), 450);
    sutun(QStringLiteral("Genel Sıra"), QStringLiteral("fld16"), 450);
    altBilgi(QStringLiteral("Ortalama Net"), ortalamalar, 750);
}
