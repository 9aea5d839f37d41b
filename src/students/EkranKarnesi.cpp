#include "students/EkranKarnesi.h"

#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/regional/Regional.h"
#include "platform/report/Tool.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::SectionKind;

namespace {

const QString kYazi = QStringLiteral("Arial");
constexpr double kYukseklik = 285;
constexpr double kDersUst = 1665;
constexpr double kSatirUst[] = {1995, 2325, 2655};

} // namespace

EkranKarnesi::EkranKarnesi(const QString& ad, KutuOkuyucu kutu, Duzen duzen)
    : Report(ad), m_kutu(std::move(kutu)), m_duzen(std::move(duzen))
{
    tag = QStringLiteral("Sınav Sonuç Belgesi");
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    report::Section& d = addSection(SectionKind::Detail, QStringLiteral("Detail"), 3100);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    auto etiket = [&](const QString& kontrol, QRectF yer, const QString& metin, bool koyu = true,
                      int hiza = Qt::AlignLeft) -> report::Control& {
        report::Control& c = d.addLabel(kontrol, yer, metin);
        c.setFont(kYazi, 10, koyu);
        c.alignment = hiza | Qt::AlignVCenter;
        return c;
    };
    auto alan = [&](const QString& kontrol, QRectF yer, int hiza = Qt::AlignLeft) {
        report::Control& c = d.addTextBox(kontrol, yer);
        c.setFont(kYazi, 10);
        c.alignment = hiza | Qt::AlignVCenter;
    };
    etiket(QStringLiteral("Label36"), {0, 75, 9750, 360}, QStringLiteral("Öğrenci Puan Hesaplaması"), true,
           Qt::AlignHCenter)
        .setFont(kYazi, 14, true);
    const char* const kimlik[] = {"Adı Soyadı", "Numarası", "Sınıfı"};
    for (int i = 0; i < 3; ++i) {
        const double ust = 525 + 375.0 * i;
        etiket(QStringLiteral("Label%1").arg(i + 1), {0, ust, 1575, kYukseklik}, QString::fromUtf8(kimlik[i]));
        etiket(QStringLiteral("Label%1").arg(i + 4), {1605, ust, 150, kYukseklik}, QStringLiteral(":"));
    }
    alan(QStringLiteral("adsoyad"), {1755, 525, 7932, kYukseklik});
    alan(QStringLiteral("numara"), {1755, 900, 1380, kYukseklik});
    alan(QStringLiteral("snf"), {1755, 1275, 1380, kYukseklik});
    d.addShape(QStringLiteral("Shape1"), {7845, 870, m_duzen.cerceveGenisligi, 720});
    etiket(QStringLiteral("Label31"), {7890, 885, 1870, 330}, QStringLiteral("LGS PUANI"), true, Qt::AlignHCenter);
    alan(QStringLiteral("puan2"), {7890, 1245, 1875, 330}, Qt::AlignHCenter);

    const char* const satirlar[] = {"Doğru Sayısı", "Yanlış Sayısı", "Net"};
    for (int s = 0; s < 3; ++s)
        etiket(QStringLiteral("Label%1").arg(8 + s), {0, kSatirUst[s], m_duzen.satirEtiketleri[size_t(s)], kYukseklik},
               QString::fromUtf8(satirlar[s]));
    const char* const sonEkler[] = {"Dogru", "Yanlis", "Net"};
    for (const Ders& ders : m_duzen.dersler) {
        // The narrow columns of the nine courses take their names in a smaller type.
        etiket(QLatin1String(ders.etiketKontrolu), {ders.sol, kDersUst, m_duzen.sutunGenisligi, kYukseklik},
               QString::fromUtf8(ders.etiket), true, Qt::AlignHCenter)
            .setFont(kYazi, m_duzen.sutunGenisligi < 1000 ? 8.5 : 10, true);
        for (int s = 0; s < 3; ++s)
            alan(QLatin1String(ders.alanOnEki) + QLatin1String(sonEkler[s]),
                 {ders.sol, kSatirUst[s], m_duzen.sutunGenisligi, kYukseklik}, Qt::AlignHCenter);
    }
}

void EkranKarnesi::reportStart()
{
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 700, 200, 400, 100);
    pageSetup.orientation = report::Orientation::Portrait;
    control(QStringLiteral("numara"))->text = m_kutu(QStringLiteral("txt(0)"));
    control(QStringLiteral("adsoyad"))->text =
        N_TVAR(m_kutu(QStringLiteral("txt(1)"))) + QLatin1Char(' ') + N_TVAR(m_kutu(QStringLiteral("txt(2)")));
    control(QStringLiteral("snf"))->text = N_TVAR(m_kutu(QStringLiteral("txt(3)")));
    control(QStringLiteral("puan2"))->text = m_kutu(m_duzen.puanKutusu);
    const qint16 netDegeri = ctx().SinavNetDegeri;
    for (const Ders& ders : m_duzen.dersler) {
        const QString alan = QLatin1String(ders.alanOnEki), kutu = QLatin1String(ders.kutuOnEki);
        const QString dogru = m_kutu(kutu + QStringLiteral("Dogru"));
        const QString yanlis = m_kutu(kutu + QStringLiteral("Yanlis"));
        control(alan + QStringLiteral("Dogru"))->text = dogru;
        control(alan + QStringLiteral("Yanlis"))->text = yanlis;
        // Worked out anew from the printed texts, not taken from the scoring engine.
        const double net = netDegeri < 1 ? Regional::val(dogru) : Regional::val(dogru) - Regional::val(yanlis) / netDegeri;
        control(alan + QStringLiteral("Net"))->text = Regional::format(net, QStringLiteral("#0.00"));
    }
    m_basildi = false;
}

void EkranKarnesi::fetchData(bool& eof)
{
    // The detail prints once.
    eof = std::exchange(m_basildi, true);
}

void EkranKarnesi::reportEnd()
{
    DurdurAraciniKapat(*this);
}

void EkranKarnesi::toolbarClick(report::Tool& arac)
{
    QString ad = tag;
    RaporToolbarClick(*this, arac, ad);
}

ar_ekrankarne4::ar_ekrankarne4(KutuOkuyucu kutu)
    : EkranKarnesi(QStringLiteral("ar_ekrankarne4"), std::move(kutu),
                   {.dersler = {{"Türkçe", "Label12", 1365, "FldTrk", "TxtTrkBes"},
                                {"Matematik", "Label15", 2745, "FldMat", "TxtMatBes"},
                                {"Fen", "Label33", 4140, "FldFen", "TxtFenBes"},
                                {"Sosyal", "Label13", 5520, "FldSos", "TxtSosBes"},
                                {"Yabancı Dil", "Label37", 6900, "FldDil", "TxtDilBes"},
                                {"Din Kültürü", "Label38", 8280, "FldDin", "TxtDinBes"}},
                    .sutunGenisligi = 1300,
                    .cerceveGenisligi = 1899,
                    .satirEtiketleri = {1330, 1330, 1335},
                    .puanKutusu = QStringLiteral("TxtSBSPuaniBes")})
{
}

ar_ekrankarne::ar_ekrankarne(KutuOkuyucu kutu)
    : EkranKarnesi(QStringLiteral("ar_ekrankarne"), std::move(kutu),
                   {.dersler = {{"Türkçe", "Label12", 1635, "FldTrk", "TxtTrk"},
                                {"Matematik", "Label13", 2535, "FldMat", "TxtMat"},
                                {"Geometri", "Label14", 3435, "FldGeo", "TxtGeo"},
                                {"Fizik", "Label15", 4335, "FldFiz", "TxtFiz"},
                                {"Kimya", "Label32", 5235, "FldKim", "TxtKim"},
                                {"Biyoloji", "Label33", 6135, "FldBiy", "TxtBiy"},
                                {"Tarih", "Label34", 7035, "FldTar", "TxtTar"},
                                {"Coğrafya", "Label35", 7935, "FldCog", "TxtCog"},
                                {"Y.Dil", "Label37", 8835, "FldDil", "TxtDil"}},
                    .sutunGenisligi = 900,
                    .cerceveGenisligi = 1955,
                    .satirEtiketleri = {1620, 1620, 1624},
                    .puanKutusu = QStringLiteral("TxtSBSPuaniDokuz")})
{
}
