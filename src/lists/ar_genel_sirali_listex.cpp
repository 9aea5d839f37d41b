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

const QString Numara = QStringLiteral(" ÖĞRENCİ NUMARASINA GÖRE SIRALI LİSTE ");
const QString Ad = QStringLiteral(" ÖĞRENCİ ADINA GÖRE SIRALI LİSTE ");

} // namespace

DuzSiraliListe::DuzSiraliListe(const GenelListeBicimi& cerceve, DuzListeBicimi bicim, SiraliListeKaynagi kaynak)
    : GenelSiraliListe(cerceve, kaynak), m_bicim(std::move(bicim))
{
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

    const Sayilar sayilar = sayilariYaz(r, m_bicim.dersler);
    double netlerinToplami = dersNetleriniYaz(sayilar, m_bicim.dersler, m_dersToplamlari);
    if (!m_bicim.gruplar.empty()) {
        // Each group net is taken to two decimals before it is printed and added.
        double toplam = 0;
        for (const NetGrubu& g : m_bicim.gruplar) {
            const double net = Regional::toDouble(
                Regional::format(Net(sayilar.D(g.dersler), sayilar.Y(g.dersler)), QStringLiteral("0.00")));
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
          {{{"fld5", "fld6", {}, {4}, {5}, "ftopturkce"},
            {"fld7", "fld8", {}, {6}, {7}, "ftopTarih"},
            {"fld9", "fld10", {}, {8}, {9}, "ftopcografya"},
            {"fld11", "fld12", {}, {10}, {11}, "ftopmatematik"},
            {"fld17", "fld18", {}, {29}, {30}, "ftopgeometri"},
            {"fld19", "fld20", {}, {31}, {32}, "ftopfizik"},
            {"fld21", "fld22", {}, {33}, {34}, "ftopkimya"},
            {"fld23", "fld24", {}, {35}, {36}, "ftopbioloji"},
            {"Field23", "Field24", {}, {39}, {40}, "ftopdil"}},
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
    const Ortalamalar ortalamalar = dokuzDersSutunlari({{{"fld5", "fld6", "ftopturkce"},
                                                         {"fld11", "fld12", "ftopmatematik"},
                                                         {"fld17", "fld18", "ftopgeometri"},
                                                         {"fld19", "fld20", "ftopfizik"},
                                                         {"fld21", "fld22", "ftopkimya"},
                                                         {"fld23", "fld24", "ftopbioloji"},
                                                         {"fld7", "fld8", "ftopTarih"},
                                                         {"fld9", "fld10", "ftopcografya"},
                                                         {"Field23", "Field24", "ftopdil"}}},
                                                       {"Field17", "Field19", "Field20", "Field18", "Field25", "Field22"},
                                                       QStringLiteral("fld14"), QStringLiteral("fld16"));
    ortalamaSatiri(addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400),
                   QStringLiteral("Ortalama Netler"), ortalamalar, 500);
}

ar_genel_sirali_listex::ar_genel_sirali_listex(SiraliListeKaynagi kaynak)
    : DuzSiraliListe({QStringLiteral("ar_genel_sirali_listex"),
                      {200, 360, 200, 360},
                      QString(),
                      {{NumarayaGore, Numara}, {AdaGore, Ad}, {SoyadaGore, QString()}, {NeteGore, QString()}},
                      false},
                     {{{"fld5", "fld6", "Field12", {4}, {5}, "ftopturkce"},
                       {"Field34", "Field35", "Field36", {39}, {40}, "Field37", "###0.000"},
                       {"fld7", "fld8", "Field13", {6}, {7}, "ftopsosyal"},
                       {"fld9", "fld10", "Field14", {10}, {11}, "ftopmatematik"},
                       {"fld11", "fld12", "Field15", {31}, {32}, "ftopfen"},
                       {"fldDinDogru", "fldDinYanlis", "fldDinNet", {41}, {42}, "fldTopDin", "###0.000"}},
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
    const Ortalamalar ortalamalar = dortDersSutunlari(QStringLiteral("Field16"), QStringLiteral("Field37"),
                                                      QStringLiteral("PUAN"), QStringLiteral("Sınıf Sıra"),
                                                      QStringLiteral("Genel Sıra"));
    ortalamaSatiri(addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400),
                   QStringLiteral("Ortalama Net"), ortalamalar, 750);
}
