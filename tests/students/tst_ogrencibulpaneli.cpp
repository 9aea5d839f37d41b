#include "OgrenciKoku.h"

#include "core/ErrorReport.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/OgrenciBulPaneli.h"
#include "support/Klavye.h"

#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A window that carries the panel as the single-student windows do.
struct Pencere : QDialog {
    QGroupBox* Frame1;
    OgrenciBulPaneli* panel;
    int secildi = 0;
    int degisti = 0;

    explicit Pencere(OgrenciBulAyarlari ayarlar = {})
    {
        resize(600, 400);
        Frame1 = new QGroupBox(QStringLiteral("Öğrenci Bilgisi "), this);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        if (ayarlar.ogrenciSecildi)
            ayarlar.ogrenciSecildi = [this] { ++secildi; };
        ayarlar.kutuDegisti = [this] { ++degisti; };
        panel = new OgrenciBulPaneli(this, Frame1, std::move(ayarlar));
        auto* d = new QVBoxLayout(Frame1);
        d->addWidget(panel->Frame5());
        (new QVBoxLayout(this))->addWidget(Frame1);
    }
    QStringList sutun(int c) const
    {
        QStringList s;
        for (int r = 1; r <= panel->ogrenciler().maxRows(); ++r)
            s << panel->ogrenciler().cellText(r, c);
        return s;
    }
    // Types into a search box and presses F10 there.
    void ara(int kutu, const QString& metin)
    {
        odakla(this, panel->txt(kutu));
        klavyeyleYaz(this, metin);
        tusaBas(this, Qt::Key_F10);
    }
};

OgrenciBulAyarlari sonucGorunumu()
{
    return {.ogrenciSecildi = [] {}};
}

} // namespace

class tst_OgrenciBulPaneli : public QObject {
    Q_OBJECT

    static void ogrenciler(const OgrenciKoku& k)
    {
        k.ogrenci(120, QStringLiteral("MEHMET ALİ YILMAZ"), QStringLiteral("8A"));
        k.ogrenci(101, QStringLiteral("AYŞE KAYA"), QStringLiteral("8A"));
        k.ogrenci(130, QStringLiteral("ZEYNEP AK"), QStringLiteral("8'B"));
        k.ogrenci(110, QStringLiteral("ÇAĞLA DEMİR"), QStringLiteral("8'B"));
        k.ogrenci(125, QStringLiteral("mehmet Can"), QStringLiteral("7"));
        k.ogrenci(105, QStringLiteral("DENİZ"), QStringLiteral("7"));
        k.ogrenci(140, QStringLiteral("ALİ  TAŞ"), QStringLiteral("7"));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void modes_data()
    {
        QTest::addColumn<int>("kutu");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QStringList>("numaralar");
        QTest::newRow("number: from 120 on") << 0 << "120" << QStringList{"120", "125", "130", "140"};
        QTest::newRow("number: empty lists all") << 0 << "" << QStringList{"101", "105", "110", "120", "125", "130", "140"};
        // A number field read as typed: a text that is no number starts nowhere.
        QTest::newRow("number: not a number lists nobody") << 0 << "x" << QStringList{};
        // By character codes: Ç and lower case sort after Z; full-name order.
        QTest::newRow("first name from MEH") << 1 << "meh" << QStringList{"110", "120", "125", "130"};
        QTest::newRow("first name empty") << 1 << "" << QStringList{"140", "101", "110", "105", "120", "125", "130"};
        // A one-word name has no surname; the list comes sorted on the surname.
        QTest::newRow("surname from K") << 2 << "k" << QStringList{"101", "140", "120"};
        QTest::newRow("class with an apostrophe") << 3 << "8'b" << QStringList{"110", "130"};
        QTest::newRow("class in lower case") << 3 << "8a" << QStringList{"101", "120"};
    }
    void modes()
    {
        QFETCH(int, kutu);
        QFETCH(QString, yazilan);
        QFETCH(QStringList, numaralar);
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w(sonucGorunumu());
        w.ara(kutu, yazilan);
        QVERIFY(w.panel->Frame6()->isVisible());
        QVERIFY(!w.Frame1->isEnabled());
        QStringList bulunan = w.sutun(1);
        if (kutu == 3)
            bulunan.sort(); // the class search asks for no order
        QCOMPARE(bulunan, numaralar);
        if (kutu == 0 && yazilan == "120") {
            QCOMPARE(w.sutun(2), (QStringList{"MEHMET ALİ", "mehmet", "ZEYNEP", "ALİ"}));
            QCOMPARE(w.sutun(3), (QStringList{"YILMAZ", "Can", "AK", "TAŞ"}));
            QCOMPARE(w.sutun(4), (QStringList{"8A", "7", "8'B", "7"}));
        }
    }

    // The result view keeps the list of the last search when a search finds nobody; the scoring
    // window empties it.
    void searchWithoutResult_data()
    {
        QTest::addColumn<bool>("koru");
        QTest::addColumn<int>("kalan");
        QTest::newRow("result view") << true << 7;
        QTest::newRow("scoring window") << false << 0;
    }
    void searchWithoutResult()
    {
        QFETCH(bool, koru);
        QFETCH(int, kalan);
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w({.listeyiKoru = koru});
        w.ara(0, QString());
        QCOMPARE(w.panel->ogrenciler().maxRows(), 7);
        tikla(&w, QStringLiteral("iptal"));
        QVERIFY(w.Frame1->isEnabled());
        w.ara(0, QStringLiteral("999"));
        QCOMPARE(w.panel->ogrenciler().maxRows(), kalan);
    }

    void chooseWithEnterAndSortByHeader()
    {
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w(sonucGorunumu());
        w.ara(0, QStringLiteral("120"));
        auto* liste = kontrol<GridView>(&w, QStringLiteral("ogrenciler"));
        QHeaderView* baslik = liste->horizontalHeader();
        QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                          QPoint(baslik->sectionViewportPosition(2) + 5, baslik->height() / 2));
        QCOMPARE(w.sutun(3), (QStringList{"AK", "Can", "TAŞ", "YILMAZ"}));
        liste->setFocus();
        tusaBas(&w, Qt::Key_Down);
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(!w.panel->Frame6()->isVisible());
        QVERIFY(w.Frame1->isEnabled());
        QCOMPARE(w.secildi, 1);
        QCOMPARE(w.panel->txt(0)->text(), QStringLiteral("125"));
        QCOMPARE(w.panel->txt(1)->text(), QStringLiteral("mehmet"));
        QCOMPARE(w.panel->txt(2)->text(), QStringLiteral("Can"));
        QCOMPARE(w.panel->txt(3)->text(), QStringLiteral("7"));
        QCOMPARE(w.degisti, 3); // the three keys typed; the panel's own writes clear nothing
    }

    // The number column sorts by value whatever the count of digits.
    void numbersSortByValue()
    {
        OgrenciKoku k;
        for (int no : {5, 40, 120, 10})
            k.ogrenci(no, QStringLiteral("Ö %1").arg(no), QStringLiteral("9"));
        Pencere w(sonucGorunumu());
        w.ara(3, QStringLiteral("9"));
        QHeaderView* baslik = kontrol<GridView>(&w, QStringLiteral("ogrenciler"))->horizontalHeader();
        QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                          QPoint(baslik->sectionViewportPosition(0) + 5, baslik->height() / 2));
        QCOMPARE(w.sutun(1), (QStringList{"5", "10", "40", "120"}));
    }

    void scoringWindowHeaderDoesNotSort()
    {
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w({.listeyiKoru = false, .odakRengi = false, .basliktanSirala = false});
        w.ara(0, QStringLiteral("120"));
        QHeaderView* baslik = kontrol<GridView>(&w, QStringLiteral("ogrenciler"))->horizontalHeader();
        QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                          QPoint(baslik->sectionViewportPosition(2) + 5, baslik->height() / 2));
        QCOMPARE(w.sutun(1), (QStringList{"120", "125", "130", "140"}));
        tikla(&w, QStringLiteral("tamam"));
        QCOMPARE(w.panel->txt(1)->text(), QStringLiteral("MEHMET ALİ"));
        QCOMPARE(w.secildi, 0);
    }

    void editingClearsTheOtherBoxes_data()
    {
        QTest::addColumn<int>("kutu");
        QTest::addColumn<QStringList>("sonra");
        QTest::newRow("number") << 0 << QStringList{"1011", "", "", ""};
        QTest::newRow("first name") << 1 << QStringList{"101", "AYŞEx", "", ""};
        QTest::newRow("surname") << 2 << QStringList{"101", "", "KAYAx", ""};
        QTest::newRow("class") << 3 << QStringList{"101", "", "", "8Ax"};
    }
    void editingClearsTheOtherBoxes()
    {
        QFETCH(int, kutu);
        QFETCH(QStringList, sonra);
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w(sonucGorunumu());
        odakla(&w, w.panel->txt(0));
        klavyeyleYaz(&w, QStringLiteral("101"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(w.secildi, 1);
        QCOMPARE(w.panel->txt(0)->selectedText(), QStringLiteral("101")); // selected again
        QCOMPARE(w.panel->txt(1)->text(), QStringLiteral("AYŞE"));
        QCOMPARE(w.panel->txt(3)->text(), QStringLiteral("8A"));
        const int once = w.degisti;
        w.panel->txt(kutu)->setFocus();
        w.panel->txt(kutu)->end(false);
        tusaBas(&w, kutu == 0 ? Qt::Key_1 : Qt::Key_X);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.panel->txt(i)->text(), sonra[i]);
        QCOMPARE(w.degisti, once + 1);
    }

    void enterWithoutStepAndFocusColour()
    {
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w({.listeyiKoru = false, .odakRengi = false});
        odakla(&w, w.panel->txt(0));
        klavyeyleYaz(&w, QStringLiteral("130"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(w.panel->txt(2)->text(), QStringLiteral("AK"));
        QCOMPARE(w.panel->txt(0)->selectedText(), QString());
        QCOMPARE(QApplication::focusWidget(), w.panel->txt(0));
        QCOMPARE(w.panel->txt(0)->palette().color(QPalette::Base), QPalette().color(QPalette::Base));

        Pencere renkli(sonucGorunumu());
        odakla(&renkli, renkli.panel->txt(1));
        QCOMPARE(renkli.panel->txt(1)->palette().color(QPalette::Base), QColor(244, 210, 210));
        tusaBas(&renkli, Qt::Key_Return); // Enter in a name box moves on
        QCOMPARE(QApplication::focusWidget(), renkli.panel->txt(2));
        QCOMPARE(renkli.panel->txt(1)->palette().color(QPalette::Base), QPalette().color(QPalette::Base));
        tikla(&renkli, QStringLiteral("bul")); // the box last left: the first name
        QCOMPARE(renkli.panel->ogrenciler().maxRows(), 7);
    }

    void failedSearchIsReportedAndKeepsTheList()
    {
        OgrenciKoku k;
        ogrenciler(k);
        Pencere w(sonucGorunumu());
        w.ara(0, QString());
        k.sql(QStringLiteral("drop table cevrim"));
        tikla(&w, QStringLiteral("iptal"));
        // A table the exam must hold, lost since the list was read, is the exam's damage.
        k.kutular.expect({.textContains = SinavVeritabaniAdi() + QStringLiteral(" bir veritabanı değil ya da bozuk."),
                          .title = QStringLiteral("Dikkat")});
        tikla(&w, QStringLiteral("bul"));
        QCOMPARE(w.panel->ogrenciler().maxRows(), 7);
        QVERIFY(w.panel->Frame6()->isVisible());
    }
};

QTEST_MAIN(tst_OgrenciBulPaneli)
#include "tst_ogrencibulpaneli.moc"
