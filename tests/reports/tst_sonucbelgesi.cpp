#include "KarneSinavi.h"
#include "support/AyarYaz.h"
#include "KartSayfasi.h"

#include "platform/grid/GridTable.h"
#include "reports/OgrenciArama.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "scoring/PuanlamaDegerleri.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

QStringList sutun(GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s;
}

template <typename T = QWidget> T* bul(QWidget* p, const QString& ad)
{
    T* w = p->findChild<T*>(ad);
    if (!w)
        qFatal("no control %s", qPrintable(ad));
    return w;
}

} // namespace

class TstSonucBelgesi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void loadFillsSideGridsAndClassLists();
    void classesEqualButForCaseCountedTogether();
    void rowsAreWrittenByTheContract();
    void listBuild_data();
    void listBuild();
    void numberBoxesTakeOnlyNumbers();
    void searchPopup_data();
    void searchPopup();
    void adCevir_data();
    void adCevir();
    void unknownShortcutDoesNothing();
    void fillErrorsAreReported();
    void mailButtonSavesCardsIntoTempAndOpensTheBulkWindow();
};

void TstSonucBelgesi::loadFillsSideGridsAndClassLists()
{
    KarneSinavi s(true);
    // Türkçe: one cancelled and one unkeyed question in booklet A; a lower-case "i" is keyed.
    s.sql(QStringLiteral("update Kitap set k_cevap_A='I' where k_derskodu=1 and k_kitap_A=1"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A=null where k_derskodu=1 and k_kitap_A=2"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A='i' where k_derskodu=1 and k_kitap_A=3"));
    // Fen: two questions without a place in booklet B (not in use) are not shown; the third shows
    // at its place.
    s.sql(QStringLiteral("update Kitap set k_kitap_B=0 where k_derskodu=4 and k_kitap_A<3"));
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    KarneKaynagi& k = w.kaynak();

    QCOMPARE(bul<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("1"));
    QCOMPARE(bul<QLineEdit>(&w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
    QCOMPARE(bul<QComboBox>(&w, "cmb_sinifbas")->count(), 3);
    QCOMPARE(bul<QComboBox>(&w, "cmb_sinifbit")->itemText(2), QStringLiteral("8-B"));
    QVERIFY(bul<QRadioButton>(&w, "siralama(1)")->isChecked());
    QVERIFY(bul<QRadioButton>(&w, "Option2")->isChecked());
    QVERIFY(!w.ListeHazir());

    // Students with an answer sheet, in number order.
    QCOMPARE(sutun(k.spread, 1), (QStringList{"101", "102", "103", "104"}));
    QCOMPARE(k.dersler.cellText(1, 1), QStringLiteral("2"));
    QCOMPARE(k.dersler.cellText(1, 4), QStringLiteral("3"));
    QCOMPARE(k.dersler.cellText(1, 3), QStringLiteral("0"));
    QCOMPARE(k.Sinif.maxRows(), 2);
    QCOMPARE(QStringList({k.Sinif.cellText(1, 1), k.Sinif.cellText(1, 2), k.Sinif.cellText(2, 1), k.Sinif.cellText(2, 2),
                          k.Sinif.cellText(1, 3)}),
             (QStringList{"8-A", "2", "8-B", "2", "4"}));
    // cevaplar: row = 10 x booklet + course, keys in the booklet's order.
    QCOMPARE(QStringList({k.cevaplar.cellText(1, 1), k.cevaplar.cellText(1, 2), k.cevaplar.cellText(1, 3),
                          k.cevaplar.cellText(1, 4)}),
             (QStringList{"I", "", "I", "D"}));
    QCOMPARE(QStringList({k.cevaplar.cellText(14, 1), k.cevaplar.cellText(14, 2), k.cevaplar.cellText(14, 3)}),
             (QStringList{"D", "", ""}));
    QCOMPARE(k.cevaplar.cellText(21, 1), QString()); // booklet C is not used
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

// 101 and 103 in 8-A, 102 between them in "8-a ": one class, counted in one piece and offered
// once in the class boxes.
void TstSonucBelgesi::classesEqualButForCaseCountedTogether()
{
    KarneSinavi s(true);
    s.ogrencileriEkle();
    s.sql(QStringLiteral("update cevrim set cev_ogrsnf='8-a ' where cev_ogrno=102"));
    s.sql(QStringLiteral("update cevrim set cev_ogrsnf='8-A' where cev_ogrno=103"));
    frm_sinav_sonuc_belgesi w;
    KarneKaynagi& k = w.kaynak();
    QStringList sayilar;
    for (int r = 1; r <= k.Sinif.maxRows(); ++r)
        sayilar << k.Sinif.cellText(r, 1) + QLatin1Char(' ') + k.Sinif.cellText(r, 2);
    QCOMPARE(sayilar, (QStringList{"8-A 3", "8-B 1"}));
    for (const char* kutu : {"cmb_sinifbas", "cmb_sinifbit"}) {
        auto* c = bul<QComboBox>(&w, QString::fromLatin1(kutu));
        QStringList ogeler;
        for (int i = 0; i < c->count(); ++i)
            ogeler << c->itemText(i);
        QCOMPARE(ogeler, (QStringList{"", "8-A", "8-B"}));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstSonucBelgesi::rowsAreWrittenByTheContract()
{
    KarneSinavi s(true);
    s.ogrencileriEkle(45.5);
    frm_sinav_sonuc_belgesi w;
    s.toolbarKurulur();
    dugmeyeBas(w, QStringLiteral("liste_al"), QStringLiteral("ar_karnedik4"));
    GridTable& g = w.kaynak().spread;
    GridSirala(g, 1, 1, 1);
    // 104: nothing computed; counts read "0", scores stay empty, the KTT score "000".
    QCOMPARE(g.cellText(4, 4), QStringLiteral("0"));
    QCOMPARE(g.cellText(4, 22), QString());
    QCOMPARE(g.cellText(4, 25), QStringLiteral("000"));
    QCOMPARE(g.cellText(1, 22), QStringLiteral("412,350"));
    QCOMPARE(g.cellText(3, 25), QStringLiteral("45,500"));
    QCOMPARE(g.cellText(2, 26), QStringLiteral("B"));
    QCOMPARE(g.cellText(2, 36), QStringLiteral("veli102@ornek.tr"));
    QCOMPARE(g.cellText(1, 37), QStringLiteral("0"));
    QCOMPARE(g.cellText(1, 38), QStringLiteral("2"));
    QCOMPARE(g.cellText(3, 29), QStringLiteral("0"));
}

void TstSonucBelgesi::listBuild_data()
{
    QTest::addColumn<QString>("bas");
    QTest::addColumn<QString>("bit");
    QTest::addColumn<int>("sinifBas");
    QTest::addColumn<int>("sinifBit");
    QTest::addColumn<int>("sira");
    QTest::addColumn<bool>("ktt");
    QTest::addColumn<QStringList>("numaralar");
    const QStringList hepsi{"101", "102", "103", "104"};
    QTest::newRow("nothing chosen, by number") << "" << "" << -1 << -1 << 0 << false << hepsi;
    QTest::newRow("zero bounds set nothing") << "0" << "0" << 0 << 0 << 0 << false << hepsi;
    QTest::newRow("number range") << "102" << "103" << -1 << -1 << 0 << false << QStringList{"102", "103"};
    QTest::newRow("open end") << "103" << "" << -1 << -1 << 0 << false << QStringList{"103", "104"};
    QTest::newRow("class range") << "" << "" << 2 << 2 << 0 << false << QStringList{"103", "104"};
    QTest::newRow("empty first entry lifts the bound") << "" << "" << 0 << 1 << 0 << false << QStringList{"101", "102"};
    QTest::newRow("by name") << "" << "" << -1 << -1 << 2 << false << QStringList{"101", "102", "103", "104"};
    QTest::newRow("by score, highest first") << "" << "" << -1 << -1 << 3 << false
                                             << QStringList{"103", "101", "102", "104"};
    QTest::newRow("KTT exam by the KTT score") << "" << "" << -1 << -1 << 3 << true
                                               << QStringList{"104", "102", "101", "103"};
    QTest::newRow("start above end") << "104" << "101" << -1 << -1 << 0 << false << QStringList{};
}

void TstSonucBelgesi::listBuild()
{
    QFETCH(QString, bas);
    QFETCH(QString, bit);
    QFETCH(int, sinifBas);
    QFETCH(int, sinifBit);
    QFETCH(int, sira);
    QFETCH(bool, ktt);
    QFETCH(QStringList, numaralar);
    KarneSinavi s(true);
    s.ogrencileriEkle();
    if (ktt) {
        ayarYaz(s.yol(QStringLiteral("KTT.ini")), QStringLiteral("ACIKLAMA"), QStringLiteral("1"),
                  QStringLiteral("1"));
        s.sql(QStringLiteral("update cevrim set KTTPuan=500-Toplampuan"));
    }
    frm_sinav_sonuc_belgesi w;
    QCOMPARE(w.KttSinavi(), ktt);
    if (!bas.isEmpty())
        kutuyaYaz(bul<QLineEdit>(&w, "text_1(0)"), bas);
    if (!bit.isEmpty())
        kutuyaYaz(bul<QLineEdit>(&w, "text_1(1)"), bit);
    if (sinifBas >= 0)
        secenekSec(bul<QComboBox>(&w, "cmb_sinifbas"), sinifBas);
    if (sinifBit >= 0)
        secenekSec(bul<QComboBox>(&w, "cmb_sinifbit"), sinifBit);
    fareyleBas(bul<QRadioButton>(&w, QStringLiteral("siralama(%1)").arg(sira)));
    if (numaralar.isEmpty())
        s.boxes.expect({.textContains = QStringLiteral("Koşullara uygun Öğrenci bulunamadı"),
                        .title = QStringLiteral("Bulunamadı"),
                        .icon = Icon::Information});
    // The user builds the list with a card button, which shows the card's preview over it.
    if (!numaralar.isEmpty())
        s.toolbarKurulur();
    dugmeyeBas(w, QStringLiteral("liste_al"), QStringLiteral("ar_karnedik4"));
    QCOMPARE(sutun(w.kaynak().spread, 1), numaralar);
    QCOMPARE(w.ListeHazir(), !numaralar.isEmpty());
    // Averages describe the whole exam whatever the selection, over the students who sat (not
    // 105, who has no sheet): Türkçe (9 - 3/4) / 4, to two places.
    QCOMPARE(puanlama().OrtNetDers[1], 2.06);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstSonucBelgesi::numberBoxesTakeOnlyNumbers()
{
    KarneSinavi s(true);
    frm_sinav_sonuc_belgesi w;
    w.show();
    auto* kutu = bul<QLineEdit>(&w, "text_1(0)");
    tiklayipOdakla(kutu);
    QTest::keyClicks(kutu, QStringLiteral("1a2,b3."));
    QCOMPARE(kutu->text(), QStringLiteral("12,3."));
    // F12 in a number box acts as the box's "..." button.
    auto* bitis = bul<QLineEdit>(&w, "text_1(1)");
    QTest::keyClick(bitis, Qt::Key_F12);
    QVERIFY(bul(&w, "Frame6")->isVisible());
    fareyleBas(bul<QAbstractButton>(&w, "tamam"));
    QCOMPARE(bitis->text(), QString()); // an exam without students lists nobody
    QCOMPARE(kutu->text(), QStringLiteral("12,3."));
}

void TstSonucBelgesi::searchPopup_data()
{
    QTest::addColumn<int>("kutu");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QString>("sonuc");
    QTest::newRow("empty box lists everybody") << 0 << "" << "tamam" << QStringList{"101", "102", "103", "104", "105"}
                                               << "101";
    QTest::newRow("from the typed number on, end box") << 1 << "103" << "tamam" << QStringList{"103", "104", "105"}
                                                       << "103";
    QTest::newRow("cancel leaves the box") << 0 << "102" << "iptal" << QStringList{"102", "103", "104", "105"} << "102";
    QTest::newRow("beyond the last student") << 0 << "900" << "tamam" << QStringList{} << "900";
}

void TstSonucBelgesi::searchPopup()
{
    QFETCH(int, kutu);
    QFETCH(QString, yazilan);
    QFETCH(QString, dugme);
    QFETCH(QStringList, liste);
    QFETCH(QString, sonuc);
    KarneSinavi s(true);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    auto* numara = bul<QLineEdit>(&w, QStringLiteral("text_1(%1)").arg(kutu));
    if (!yazilan.isEmpty())
        kutuyaYaz(numara, yazilan);
    fareyleBas(bul<QAbstractButton>(&w, QStringLiteral("Command2(%1)").arg(kutu)));
    QWidget* panel = bul(&w, "Frame6");
    QVERIFY(panel->isVisible());
    QVERIFY(!bul(&w, "Frame1")->isEnabled());
    auto& ogrenciler = static_cast<OgrenciAramaPaneli*>(panel)->ogrenciler();
    QCOMPARE(sutun(ogrenciler, 1), liste);
    if (!liste.isEmpty())
        QCOMPARE(ogrenciler.cellText(liste.indexOf("102") >= 0 ? liste.indexOf("102") + 1 : 1, 3),
                 liste.contains("102") ? QStringLiteral("Yılmaz Öztürk") : ogrenciler.cellText(1, 3));
    fareyleBas(bul<QAbstractButton>(panel, dugme));
    QVERIFY(!panel->isVisible());
    QVERIFY(bul(&w, "Frame1")->isEnabled());
    QCOMPARE(numara->text(), sonuc);
    QCOMPARE(bul<QLineEdit>(&w, QStringLiteral("text_1(%1)").arg(1 - kutu))->text(), QString());
}

void TstSonucBelgesi::adCevir_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("birinci");
    QTest::addColumn<QString>("ikinci");
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("one word") << "Deniz" << "Deniz" << "";
    QTest::newRow("two") << " Ali   Veli " << "Ali" << "Veli";
    QTest::newRow("three") << "Ayşe Nur Yılmaz" << "Ayşe Nur" << "Yılmaz";
    QTest::newRow("five: the fifth is dropped") << "A B C D E" << "A B" << "C D";
}

void TstSonucBelgesi::adCevir()
{
    QFETCH(QString, ad);
    QFETCH(QString, birinci);
    QFETCH(QString, ikinci);
    QCOMPARE(AdCevir(ad, 1), birinci);
    QCOMPARE(AdCevir(ad, 2), ikinci);
    QCOMPARE(AdCevir(ad, 3), QString());
}

void TstSonucBelgesi::unknownShortcutDoesNothing()
{
    KarneSinavi s(true);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    // Every card button has its layout now; only a key the window does not know is left.
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); // does nothing
    QVERIFY(!w.ListeHazir());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstSonucBelgesi::fillErrorsAreReported()
{
    KarneSinavi s(true);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    s.sql(QStringLiteral("alter table cevrim rename to cevrim_eski"));
    // A database without a table the program made in it is damaged: told once, naming the file, and
    // the list stops there rather than going on to read students from it.
    s.boxes.expect({.textContains = QStringLiteral("bir veritabanı değil ya da bozuk"), .title = QStringLiteral("Dikkat")});
    tikla(&w, QStringLiteral("liste_al"));
    QVERIFY(!w.ListeHazir());
    QCOMPARE(w.kaynak().Sinif.cellText(1, 3), QStringLiteral("4")); // the side grids stay as loaded
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstSonucBelgesi)
#include "tst_sonucbelgesi.moc"

void TstSonucBelgesi::mailButtonSavesCardsIntoTempAndOpensTheBulkWindow()
{
    KarneSinavi s(true);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    s.boxes.expect({.textContains = QStringLiteral("Bu işlev henüz kullanılamıyor."), .title = QStringLiteral("Dikkat")});
    fareyleBas(bul<QAbstractButton>(&w, QStringLiteral("EMailGonder")));

    s.toolbarKurulur();
    QStringList yollar;
    frm_sinav_sonuc_belgesi::topluEPostaPenceresi = [&](frm_sinav_sonuc_belgesi& belge) {
        yollar = sutun(belge.kaynak().spread, 35);
    };
    fareyleBas(bul<QAbstractButton>(&w, QStringLiteral("EMailGonder")));
    frm_sinav_sonuc_belgesi::topluEPostaPenceresi = nullptr;
    QVERIFY(!yollar.isEmpty());
    QCOMPARE(yollar.size(), w.kaynak().spread.maxRows());
    for (const QString& yol : yollar) {
        QVERIFY2(QFileInfo(yol).isFile(), qPrintable(yol));
        QCOMPARE(QFileInfo(yol).dir().dirName(), QStringLiteral("TEMP"));
        QVERIFY(yol.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}
