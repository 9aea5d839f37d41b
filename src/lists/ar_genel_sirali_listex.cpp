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
    m_girenler = 0;
}

void DuzSiraliListe::kayitDoldur(int r)
{
    yaz(QStringLiteral("fld1"), QString::number(SatirNo));
    if (m_bicim.numara)
        yaz(QStringLiteral("fld2"), hucre(r, sl::No));
    if (m_bicim.sinif)
        yaz(QStringLiteral("fld3"), hucre(r, sl::Sinif));
    yaz(QStringLiteral("fld4"), hucre(r, sl::AdSoyad));
    if (!m_bicim.telefonAlani.isEmpty())
        yaz(m_bicim.telefonAlani, hucre(r, sl::Telefon));

    const bool sayilir = girdi(r);
    m_girenler += sayilir ? 1 : 0;
    const Sayilar sayilar = sayilariYaz(r, m_bicim.dersler);
    double netlerinToplami = 0;
    if (m_bicim.yuvarlanmisNet) {
        qint64 yuzdeler = 0;
        for (size_t i = 0; i < m_bicim.dersler.size(); ++i) {
            const double net = Regional::toDouble(
                Regional::format(Net(sayilar.dogru[i], sayilar.yanlis[i]), QStringLiteral("0.00")));
            if (sayilir)
                m_dersToplamlari[i] += net;
            yuzdeler += qRound64(net * 100);
        }
        netlerinToplami = double(yuzdeler) / 100;
    } else {
        netlerinToplami = dersNetleriniYaz(sayilar, m_bicim.dersler, m_dersToplamlari, sayilir);
    }
    if (!m_bicim.gruplar.empty()) {
        // Each group net is taken to two decimals before it is printed and added; the sum is
        // kept in whole hundredths, so that a total such as 38,65 rounds up as written and not
        // down from the binary 38,6499….
        qint64 yuzdeler = 0;
        for (const NetGrubu& g : m_bicim.gruplar) {
            const double net = Regional::toDouble(
                Regional::format(Net(sayilar.D(g.dersler), sayilar.Y(g.dersler)), QStringLiteral("0.00")));
            yaz(g.alan, Regional::str(net));
            yuzdeler += qRound64(net * 100);
        }
        netlerinToplami = double(yuzdeler) / 100;
    }
    if (!m_bicim.toplamNetAlani.isEmpty())
        yaz(m_bicim.toplamNetAlani, Regional::format(netlerinToplami, m_bicim.toplamNetDeseni));
    const QString puan = puanMetni(r);
    yaz(QStringLiteral("fld14"), puan);
    if (sayilir) {
        m_toplamNet += netlerinToplami;
        m_puanToplami += PuanDegeri(puan);
    }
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
    for (size_t i = 0; i < m_bicim.dersler.size(); ++i)
        yaz(m_bicim.dersler[i].ortalamaAlani, NetOrtalamasi(m_dersToplamlari[i], m_girenler));
    if (!m_bicim.toplamOrtalamaAlani.isEmpty())
        yaz(m_bicim.toplamOrtalamaAlani, NetOrtalamasi(m_toplamNet, m_girenler));
    if (!m_bicim.puanOrtalamaAlani.isEmpty())
        yaz(m_bicim.puanOrtalamaAlani, PuanOrtalamasi(m_puanToplami, m_girenler));
}

ar_genel_sirali_listex_8::ar_genel_sirali_listex_8(SiraliListeKaynagi kaynak)
    : DuzSiraliListe(
          {QStringLiteral("ar_genel_sirali_listex_8"), {200, 360, 200, 360}, QString(),
           {{NumarayaGore, Numara},
            {AdaGore, Ad},
            {SoyadaGore, QStringLiteral(" ÖĞRENCİ SOYADINA GÖRE SIRALI LİSTE ")},
            {NeteGore, QString()}},
           true},
          {DokuzDersler(),
           {{"Field17", {0}}, {"Field19", {3, 4}}, {"Field20", {5, 6, 7}}, {"Field18", {1, 2}}, {"Field25", {8}}},
           QStringLiteral("Field22"),
           QStringLiteral("#0.0"),
           QString(),
           QString(),
           false,
           false,
           false,
           false,
           true,
           QString()},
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
                       {"Field34", "Field35", "Field36", {39}, {40}, "Field37"},
                       {"fld7", "fld8", "Field13", {6}, {7}, "ftopsosyal"},
                       {"fld9", "fld10", "Field14", {10}, {11}, "ftopmatematik"},
                       {"fld11", "fld12", "Field15", {31}, {32}, "ftopfen"},
                       {"fldDinDogru", "fldDinYanlis", "fldDinNet", {41}, {42}, "fldTopDin"}},
                      {},
                      QStringLiteral("Field16"),
                      QStringLiteral("##0.00"),
                      QStringLiteral("Field31"),
                      QStringLiteral("Field33"),
                      true,
                      true,
                      true,
                      false,
                      true,
                      QString()},
                     kaynak)
{
    const Ortalamalar ortalamalar = dortDersSutunlari(QStringLiteral("Field16"), QStringLiteral("Field37"),
                                                      QStringLiteral("PUAN"), QStringLiteral("Sınıf Sıra"),
                                                      QStringLiteral("Genel Sıra"));
    ortalamaSatiri(addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400),
                   QStringLiteral("Ortalama Net"), ortalamalar, 750);
}

ar_Tel_genel_sirali_listex_8::ar_Tel_genel_sirali_listex_8(SiraliListeKaynagi kaynak)
    : TelefonluSiraliListe({QStringLiteral("ar_Tel_genel_sirali_listex_8"), {200, 360, 200, 360}, QString(),
                            {{TelefonluPuanaGore, QString()}}, true},
                           {DokuzDersler(),
                            {},
                            QStringLiteral("Field22"),
                            QStringLiteral("#0.00"),
                            QString(),
                            QString(),
                            false,
                            false,
                            false,
                            true,
                            true,
                            QStringLiteral("fldTelefon")},
                           kaynak)
{
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fld3"), 500);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1700, 0x0001 | 0x0080);
    Ortalamalar ortalamalar;
    const QList<std::array<const char*, 4>> dersler{
        {"TRK", "fld5", "fld6", "ftopturkce"},       {"MAT", "fld11", "fld12", "ftopmatematik"},
        {"GEO", "fld17", "fld18", "ftopgeometri"},   {"FİZ", "fld19", "fld20", "ftopfizik"},
        {"KİM", "fld21", "fld22", "ftopkimya"},      {"BİO", "fld23", "fld24", "ftopbioloji"},
        {"TAR", "fld7", "fld8", "ftopTarih"},        {"COĞ", "fld9", "fld10", "ftopcografya"},
        {"DİL", "Field23", "Field24", "ftopdil"}};
    for (const auto& [baslik, d, y, ort] : dersler)
        ortalamalar.append({QString::fromUtf8(ort),
                            ders(QString::fromUtf8(baslik), {QString::fromUtf8(d), QString::fromUtf8(y)},
                                 {QStringLiteral("D"), QStringLiteral("Y")}, {250, 250})});
    ders(QStringLiteral("TP"), {QStringLiteral("Field22")}, {QStringLiteral("N")}, {450});
    sutun(QStringLiteral("LGS PUANI"), QStringLiteral("fld14"), 750);
    sutun(QStringLiteral("Gn. Sıra"), QStringLiteral("fld16"), 450);
    sutun(QStringLiteral("Telefon"), QStringLiteral("fldTelefon"), 1300);
    ortalamaSatiri(addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400),
                   QStringLiteral("Ortalama Netler"), ortalamalar, 500);
}

ar_Tel_genel_sirali_listex::ar_Tel_genel_sirali_listex(SiraliListeKaynagi kaynak)
    : TelefonluSiraliListe({QStringLiteral("ar_Tel_genel_sirali_listex"),
                            {200, 360, 200, 360},
                            QString(),
                            {{TelefonluPuanaGore, QStringLiteral("PUANA GÖRE SIRALI LİSTE ")}},
                            false},
                           {AltiDersGrubu(),
                            {},
                            QString(),
                            QString(),
                            QString(),
                            QStringLiteral("Field33"),
                            true,
                            true,
                            false,
                            false,
                            false,
                            QStringLiteral("fldtelefon")},
                           kaynak)
{
    basliksatiri = 3;
    sutun(QStringLiteral("Sıra"), QStringLiteral("fld1"), 400);
    sutun(QStringLiteral("No"), QStringLiteral("fld2"), 600);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fld4"), 1700, 0x0001 | 0x0080);
    Ortalamalar ortalamalar;
    const QList<std::array<const char*, 5>> dersler{
        {"Matematik", "fld9", "fld10", "Field14", "ftopmatematik"}, {"Fen", "fld11", "fld12", "Field15", "ftopfen"},
        {"Türkçe", "fld5", "fld6", "Field12", "ftopturkce"},       {"Sosyal", "fld7", "fld8", "Field13", "ftopsosyal"},
        {"Y.Dil", "Field34", "Field35", "Field36", "ftopdil"},
        {"Din K.", "fldDinDogru", "fldDinYanlis", "fldDinNet", "fldTopDin"}};
    QList<double> soller;
    for (const auto& [baslik, d, y, n, ort] : dersler) {
        soller << ders(QString::fromUtf8(baslik), {QString::fromUtf8(d), QString::fromUtf8(y), QString::fromUtf8(n)},
                       {QStringLiteral("D"), QStringLiteral("Y"), QStringLiteral("Net")}, {250, 250, 450});
        ortalamalar.append({QString::fromUtf8(ort), soller.last()});
    }
    ustBaslik(QStringLiteral("Label_Sayisal"), QStringLiteral("Sayısal"), soller.at(0), soller.at(2));
    ustBaslik(QStringLiteral("Label_Sozel"), QStringLiteral("Sözel"), soller.at(2), x);
    ortalamalar.append({QStringLiteral("Field33"), sutun(QStringLiteral("LGS PUANI"), QStringLiteral("fld14"), 750)});
    sutun(QStringLiteral("Snf. Sıra"), QStringLiteral("fld15"), 450);
    sutun(QStringLiteral("Gn. Sıra"), QStringLiteral("fld16"), 450);
    sutun(QStringLiteral("Telefon"), QStringLiteral("fldtelefon"), 1250);
    ortalamaSatiri(addSection(SectionKind::ReportFooter, QStringLiteral("ReportFooter"), 400),
                   QStringLiteral("Ortalama Netler "), ortalamalar, 750);
}
