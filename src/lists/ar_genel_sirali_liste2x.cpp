#include "lists/ar_genel_sirali_liste2x.h"

#include "core/ValueHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/regional/Regional.h"

#include <cmath>

using report::Control;
using report::Section;

namespace sl = siraliliste;

namespace {

const QString Sinifa = QStringLiteral("ÖĞRENCİ SINIFINA GÖRE SIRALI LİSTE ");
const QString Subeye = QStringLiteral("ÖĞRENCİ ŞUBESİNE GÖRE SIRALI LİSTE ");
const QString Genel = QStringLiteral("GENEL SIRALI LİSTE");

// A whole net plainly (12, -3), any other with two decimals (12,67).
QString netMetni(double net)
{
    return net == std::floor(net) ? Regional::str(net) : Regional::format(net, QStringLiteral("#0.00"));
}

} // namespace

GrupluSiraliListe::GrupluSiraliListe(const GenelListeBicimi& cerceve, GrupluListeBicimi bicim,
                                     SiraliListeKaynagi kaynak)
    : GenelSiraliListe(cerceve, kaynak), m_bicim(std::move(bicim))
{
}

void GrupluSiraliListe::initialize()
{
    if (!fields().contains(QStringLiteral("Field16")))
        fields().add(QStringLiteral("Field16"));
}

void GrupluSiraliListe::sifirla()
{
    m_dersToplamlari.assign(m_bicim.dersler.size(), 0);
    m_toplamNet = 0;
    m_puanToplami = 0;
    GrupSayaci = 0;
    m_girenler = 0;
}

void GrupluSiraliListe::ailedenBaslat()
{
    GrupAnahtari.reset();
    sifirla();
}

void GrupluSiraliListe::grubuKapat()
{
    for (size_t i = 0; i < m_bicim.dersler.size(); ++i)
        yaz(m_bicim.dersler[i].ortalamaAlani, NetOrtalamasi(m_dersToplamlari[i], m_girenler));
    if (!m_bicim.toplamOrtalamaAlani.isEmpty())
        yaz(m_bicim.toplamOrtalamaAlani, NetOrtalamasi(m_toplamNet, m_girenler));
    if (!m_bicim.puanOrtalamaAlani.isEmpty())
        yaz(m_bicim.puanOrtalamaAlani, PuanOrtalamasi(m_puanToplami, m_girenler));
    sifirla();
}

void GrupluSiraliListe::veriBitti()
{
    if (GrupSayaci > 0)
        grubuKapat();
}

void GrupluSiraliListe::kayitDoldur(int r)
{
    if (grupDegisti(r, GrupAnahtari))
        grubuKapat();
    fields().setValue(QStringLiteral("Field16"), GrupAnahtari.value_or(QStringLiteral(".")));
    ++GrupSayaci;
    yaz(QStringLiteral("fld1"), QString::number(GrupSayaci));
    if (m_bicim.numara)
        yaz(QStringLiteral("fld2"), hucre(r, sl::No));
    yaz(QStringLiteral("fld3"), hucre(r, sl::Sinif));
    yaz(QStringLiteral("fld4"), hucre(r, sl::AdSoyad));

    const bool sayilir = girdi(r);
    m_girenler += sayilir ? 1 : 0;
    const Sayilar sayilar = sayilariYaz(r, m_bicim.dersler);
    const double netlerinToplami = dersNetleriniYaz(sayilar, m_bicim.dersler, m_dersToplamlari, sayilir);
    for (const NetGrubu& g : m_bicim.gruplar)
        yaz(g.alan, netMetni(Net(sayilar.D(g.dersler), sayilar.Y(g.dersler))));
    if (m_bicim.dokuzDersToplami) {
        std::vector<int> hepsi(m_bicim.dersler.size());
        for (size_t i = 0; i < hepsi.size(); ++i)
            hepsi[i] = int(i);
        yaz(m_bicim.toplamNetAlani, netMetni(Net(sayilar.D(hepsi), sayilar.Y(hepsi))));
    } else {
        const QString metin = Regional::format(netlerinToplami, QStringLiteral("##0.00"));
        yaz(m_bicim.toplamNetAlani, metin);
        if (sayilir)
            m_toplamNet += N_TVALSayi(metin);
    }

    const QString puan = puanMetni(r);
    yaz(m_bicim.puanAlani, puan);
    if (sayilir)
        m_puanToplami += PuanDegeri(puan);
    const bool fm = !kaynak().tmPuani;
    if (m_bicim.numara)
        yaz(QStringLiteral("fld15"), hucre(r, fm ? sl::SinifSiraFm : sl::SinifSiraTm));
    const int genel = kaynak().sira == SubeyeGore ? (fm ? 26 : 27) : (fm ? sl::SinifSiraFm + 1 : sl::SinifSiraTm + 1);
    yaz(m_bicim.genelSiraAlani, hucre(r, genel));
}

ar_genel_sirali_liste2x_8::ar_genel_sirali_liste2x_8(SiraliListeKaynagi kaynak)
    : GrupluSiraliListe({QStringLiteral("ar_genel_sirali_liste2x_8"),
                         {150, 360, 150, 360},
                         Genel,
                         {{SinifaGore, Sinifa},
                          {PuanaGore, QStringLiteral("ÖĞRENCİ PUANINA GÖRE SIRALI LİSTE ")},
                          {SubeyeGore, Subeye}},
                         true,
                         false,
                         true},
                        {{{"FldTrkDogru", "FldTrkYanlis", {}, {4}, {5}, "ftopturkce"},
                          {"FldMatDogru", "FldMatYanlis", {}, {10}, {11}, "ftopmatematik"},
                          {"FldGeoDogru", "FldGeoYanlis", {}, {29}, {30}, "ftopgeometri"},
                          {"FldFizDogru", "FldFizYanlis", {}, {31}, {32}, "ftopfizik"},
                          {"FldKimDogru", "FldKimYanlis", {}, {33}, {34}, "ftopkimya"},
                          {"FldBiyDogru", "FldBiyYanlis", {}, {35}, {36}, "ftopbioloji"},
                          {"FldTarDogru", "FldTarYanlis", {}, {6}, {7}, "ftopTarih"},
                          {"FldCogDogru", "FldCogYanlis", {}, {8}, {9}, "ftopcografya"},
                          {"FldDilDogru", "FldDilYanlis", {}, {39}, {40}, "ftopDil"}},
                         {{"FldTrkNet", {0}},
                          {"FldMatNet", {1, 2}},
                          {"FldFenNet", {3, 4, 5}},
                          {"FldSosNet", {6, 7}},
                          {"FldDilNet", {8}}},
                         QStringLiteral("FldTopNet"),
                         true,
                         QString(),
                         QString(),
                         QStringLiteral("FldSbsPuan"),
                         QStringLiteral("FldGnlSira"),
                         false},
                        kaynak)
{
    const Ortalamalar ortalamalar =
        dokuzDersSutunlari({{{"FldTrkDogru", "FldTrkYanlis", "ftopturkce"},
                             {"FldMatDogru", "FldMatYanlis", "ftopmatematik"},
                             {"FldGeoDogru", "FldGeoYanlis", "ftopgeometri"},
                             {"FldFizDogru", "FldFizYanlis", "ftopfizik"},
                             {"FldKimDogru", "FldKimYanlis", "ftopkimya"},
                             {"FldBiyDogru", "FldBiyYanlis", "ftopbioloji"},
                             {"FldTarDogru", "FldTarYanlis", "ftopTarih"},
                             {"FldCogDogru", "FldCogYanlis", "ftopcografya"},
                             {"FldDilDogru", "FldDilYanlis", "ftopDil"}}},
                           {"FldTrkNet", "FldMatNet", "FldFenNet", "FldSosNet", "FldDilNet", "FldTopNet"},
                           QStringLiteral("FldSbsPuan"), QStringLiteral("FldGnlSira"));
    ortalamaSatiri(*section(QStringLiteral("GroupFooter1")), QStringLiteral("Ortalama Netler"), ortalamalar, 500);
}

ar_genel_sirali_liste2x::ar_genel_sirali_liste2x(SiraliListeKaynagi kaynak)
    : GrupluSiraliListe({QStringLiteral("ar_genel_sirali_liste2x"),
                         {340, 340, 113, 340},
                         Genel,
                         {{SinifaGore, Sinifa}, {SubeyeGore, Subeye}},
                         false,
                         false,
                         true},
                        {AltiDersGrubu(),
                         {},
                         QStringLiteral("Field17"),
                         false,
                         QStringLiteral("Field31"),
                         QStringLiteral("Field33"),
                         QStringLiteral("fld14"),
                         QStringLiteral("fld16"),
                         true},
                        kaynak)
{
    const Ortalamalar ortalamalar = dortDersSutunlari(QStringLiteral("Field17"), QStringLiteral("ftopdil"),
                                                      QStringLiteral("LGS PUANI"), QStringLiteral("Snf. Sıra"),
                                                      QStringLiteral("Gn. Sıra"));
    ortalamaSatiri(*section(QStringLiteral("GroupFooter1")), QStringLiteral("Ortalama Netler"), ortalamalar, 750);
}
