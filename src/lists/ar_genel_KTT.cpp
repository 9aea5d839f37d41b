#include "lists/ar_genel_KTT.h"

#include "core/ValueHelpers.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/regional/Regional.h"

namespace sl = siraliliste;

namespace {

const QString Genel = QStringLiteral("GENEL SIRALI LİSTE");

// The D and Y columns of Türkçe, Sosyal, Matematik and Fen (the nine-course columns folded).
struct KttDersi {
    std::vector<int> dogru, yanlis;
};
const KttDersi KttDersleri[] = {{{4}, {5}}, {{6, 8}, {7, 9}}, {{10, 29}, {11, 30}}, {{31, 33, 35}, {32, 34, 36}}};

} // namespace

KttSiraliListe::KttSiraliListe(const QString& ad, QStringList dersAdlari, SiraliListeKaynagi kaynak)
    : GenelSiraliListe({ad, {150, 360, 150, 360}, Genel, {}, true, true, true}, kaynak),
      m_dersAdlari(std::move(dersAdlari))
{
    sutun(QStringLiteral("Sıra"), QStringLiteral("fldsira"), 400);
    sutun(QStringLiteral("No"), QStringLiteral("fldno"), 700);
    sutun(QStringLiteral("Sınıf"), QStringLiteral("fldsnf"), 600);
    const double ad0 = sutun(QStringLiteral("Ad Soyad"), QStringLiteral("fldadsoyad"), 2600, 0x0001 | 0x0080);
    const double dersSol =
        ders(QString(), {QStringLiteral("flddogru"), QStringLiteral("fldyanlis"), QStringLiteral("fldnet")},
             {QStringLiteral("D"), QStringLiteral("Y"), QStringLiteral("Net")}, {450, 450, 700});
    control(QStringLiteral("Lbl_flddogru_baslik"))->name = QStringLiteral("lbldersadi");
    const double yuzde = sutun(QStringLiteral("% Net "), QStringLiteral("fldyuzde"), 800);
    sutun(QStringLiteral("Snf. Sıra"), QStringLiteral("fldssira"), 600);
    sutun(QStringLiteral("Gn. Sıra"), QStringLiteral("flddsira"), 600);
    ortalamaSatiri(*section(QStringLiteral("GroupFooter1")), QStringLiteral("Ortalama Netler"),
                   {{QStringLiteral("ftopturkce"), dersSol}, {QStringLiteral("Field31"), yuzde}}, 800);
    control(QStringLiteral("Label44"))->name = QStringLiteral("Label35");
    control(QStringLiteral("Label35"))->rect.setLeft(ad0);
}

void KttSiraliListe::initialize()
{
    if (!fields().contains(QStringLiteral("Field16")))
        fields().add(QStringLiteral("Field16"));
}

void KttSiraliListe::ailedenBaslat()
{
    const int sira = kaynak().sira;
    const QString ek = QStringLiteral(" ( ") + (kaynak().fmPuani ? QStringLiteral("FM") : QStringLiteral("TM")) +
                       QStringLiteral(" TERCİHLİLER") + QStringLiteral(" ) ");
    if (sira == SinifaGore)
        yaz(QStringLiteral("Label12"), QStringLiteral("ÖĞRENCİ SINIFINA GÖRE SIRALI LİSTE ") + ek);
    else if (sira == SubeyeGore)
        yaz(QStringLiteral("Label12"), QStringLiteral("ÖĞRENCİ ŞUBESİNE GÖRE SIRALI LİSTE ") + ek);
    const bool grupSatiri = sira != PuanaGore;
    control(QStringLiteral("Label36"))->visible = grupSatiri;
    control(QStringLiteral("Field11"))->visible = grupSatiri;
    GrupAnahtari.reset();
    GrupSayaci = 0;
    m_netToplami = 0;
    m_yuzdeToplami = 0;
    m_girenler = 0;
}

void KttSiraliListe::grubuKapat()
{
    // Each average stands under its own column: the nets' under the course, the % nets' under "% Net".
    yaz(QStringLiteral("ftopturkce"), NetOrtalamasi(m_netToplami, m_girenler));
    yaz(QStringLiteral("Field31"), NetOrtalamasi(m_yuzdeToplami, m_girenler));
    GrupSayaci = 0;
    m_netToplami = 0;
    m_yuzdeToplami = 0;
    m_girenler = 0;
}

void KttSiraliListe::veriBitti()
{
    if (GrupSayaci > 0)
        grubuKapat();
}

void KttSiraliListe::kayitDoldur(int r)
{
    if (grupDegisti(r, GrupAnahtari))
        grubuKapat();
    if (kaynak().sira != PuanaGore)
        fields().setValue(QStringLiteral("Field16"), GrupAnahtari.value_or(QStringLiteral(".")));
    ++GrupSayaci;
    yaz(QStringLiteral("fldsira"), QString::number(GrupSayaci));
    yaz(QStringLiteral("fldno"), hucre(r, sl::No));
    yaz(QStringLiteral("fldsnf"), hucre(r, sl::Sinif));
    yaz(QStringLiteral("fldadsoyad"), hucre(r, sl::AdSoyad));

    // The first course with right answers; a line without one shows no course and the net 0.
    const auto toplam = [&](const std::vector<int>& sutunlar) {
        double t = 0;
        for (int c : sutunlar)
            t += N_TVALSayi(hucre(r, c));
        return t;
    };
    double net = 0;
    QString ad, dogru, yanlis;
    for (int i = 0; i < 4; ++i) {
        const double D = toplam(KttDersleri[i].dogru), Y = toplam(KttDersleri[i].yanlis);
        if (D > 0 && Y >= 0) {
            ad = m_dersAdlari.at(i);
            dogru = Regional::str(D);
            yanlis = Regional::str(Y);
            net = Net(D, Y);
            break;
        }
    }
    yaz(QStringLiteral("lbldersadi"), ad);
    yaz(QStringLiteral("flddogru"), dogru);
    yaz(QStringLiteral("fldyanlis"), yanlis);
    yaz(QStringLiteral("fldnet"), Regional::format(net, QStringLiteral("##.##")));
    const double yuzde = N_TVALSayi(hucre(r, sl::KttPuan));
    if (girdi(r)) {
        m_netToplami += net;
        m_yuzdeToplami += yuzde;
        ++m_girenler;
    }
    yaz(QStringLiteral("fldyuzde"), Regional::format(yuzde, QStringLiteral("##.##")));
    const bool fm = kaynak().fmPuani;
    yaz(QStringLiteral("fldssira"), hucre(r, fm ? sl::SinifSiraFm : sl::SinifSiraTm));
    const int genel = kaynak().sira == SubeyeGore ? (fm ? 26 : 27) : (fm ? sl::SinifSiraFm + 1 : sl::SinifSiraTm + 1);
    yaz(QStringLiteral("flddsira"), hucre(r, genel));
}

ar_genel_KTT_8::ar_genel_KTT_8(SiraliListeKaynagi kaynak)
    : KttSiraliListe(QStringLiteral("ar_genel_KTT_8"),
                     {QStringLiteral("TÜRKÇE"), QStringLiteral("SOSYAL BİL."), QStringLiteral("MATEMATİK"),
                      QStringLiteral("FEN BİL.")},
                     kaynak)
{
}

ar_genel_KTT::ar_genel_KTT(SiraliListeKaynagi kaynak)
    : KttSiraliListe(QStringLiteral("ar_genel_KTT"),
                     {QStringLiteral("TÜRKÇE"), QStringLiteral("SOSYAL"), QStringLiteral("MATEMATİK"),
                      QStringLiteral("FEN")},
                     kaynak)
{
}
