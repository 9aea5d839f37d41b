#include "KutuRaporu.h"

#include "support/SatirDuzeni.h"

#include <QtTest>

// Every box of users' texts of every flowing layout, given in turn the long texts a school gives
// it, printed in its section under the layout's page header (a box of a page's or a group's
// heading over the layout's rows): what grows moves whole rows, so every item that shares a top
// edge with another with a short text shares one with the long text, keeps its order above and
// below its neighbours, lies over no other text and stays on the paper. A heading's box that
// shows the exam's line is also given that line as the layout writes it for a school of long
// texts, and the rows under it start below the heading it makes.

namespace {

using namespace kutusu;

// A class with a word in it (a box that wraps by a line), a name of 36 letters in capitals, and
// a school's name of 60 letters, as long as a branch, a topic, a unit or a comment runs.
const QStringList UzunYazilar{QStringLiteral("8A Sabah"), QStringLiteral("MUHAMMED EMİRHAN KARAOSMANOĞLU ÇELİK"),
                              QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara")};

// The exam's texts as long as a school writes them: the school's name of 60 letters, the
// description as long as its field holds, a date.
const QString UzunAciklama = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı Kurumsal");

void uzunSinav()
{
    auto& c = ctx();
    c.AktifSinavNo = 13;
    c.OkulIsmi = UzunYazilar.last();
    c.AktifSinavAciklamasi = UzunAciklama;
    c.AktifSinavTarihi = QStringLiteral("01.11.2026");
}

// The box's text as its layout sets it for an exam of long texts (a heading's exam line: the
// number, the school, the description and the date, in the layout's own words), or none where
// the layout does not put the exam's texts there. Each layout runs once for the rows of its boxes.
QString sinavSatiri(KitTestRoot& kok, const Kutu& kutu)
{
    static std::map<QString, std::unique_ptr<report::Report>> yapilan;
    std::unique_ptr<report::Report>& rapor = yapilan[QString::fromUtf8(kutu.yerlesimAdi)];
    if (!rapor) {
        uzunSinav();
        rapor = calisan(kok, kutu.yerlesim);
    }
    const Control* c = rapor->control(kutu.ad);
    return c && (c->text.contains(UzunYazilar.last()) || c->text.contains(UzunAciklama)) ? c->text : QString();
}

} // namespace

class TstBuyuyenSatirlar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void aGrownBoxMovesWholeRows_data();
    void aGrownBoxMovesWholeRows();
};

void TstBuyuyenSatirlar::aGrownBoxMovesWholeRows_data()
{
    QTest::addColumn<Kutu>("kutu");
    const int kutular = akanKutular([](const Kutu& kutu, const Section&, const report::Report&) { kutuSatiri(kutu); });
    QVERIFY2(kutular > 1000, "the flowing layouts' boxes of users' texts are found");
}

void TstBuyuyenSatirlar::aGrownBoxMovesWholeRows()
{
    QFETCH(Kutu, kutu);
    KitTestRoot kok;
    ctx().BesDers = quint8(kutu.besDers);
    const report::Report& kaynak = calisanYerlesim(kok, kutu);
    const auto sayfalar = [&](const QString& deger) {
        KutuRaporu r(kaynak, kutu, deger, 0, false, true);
        r.run();
        return r.pages();
    };
    const report::PageList kisa = sayfalar(QStringLiteral("x"));
    QStringList uzunlar = UzunYazilar;
    if (const QString satir = sinavSatiri(kok, kutu); !satir.isEmpty())
        uzunlar << satir;
    QStringList hatalar;
    for (const QString& deger : uzunlar) {
        const report::PageList uzun = sayfalar(deger);
        if (uzun.count() != kisa.count()) {
            hatalar << QStringLiteral("\"%1\": %2 pages, %3 with a short text").arg(deger).arg(uzun.count()).arg(kisa.count());
            continue;
        }
        for (int p = 0; p < kisa.count(); ++p)
            hatalar << satirduzeni::bozulanlar(kisa.at(p), uzun.at(p), QStringLiteral("\"%1\", page %2: ").arg(deger.left(12)).arg(p + 1));
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

QTEST_MAIN(TstBuyuyenSatirlar)
#include "tst_buyuyensatirlar.moc"
