#include "OgrenciKoku.h"

#include "platform/grid/GridTable.h"
#include "students/frm_ogrenci.h"
#include "support/Klavye.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString kutu(QWidget* w, const QString& ad)
{
    return kontrol<QLineEdit>(w, ad)->text();
}

// Types the number and confirms it with Enter, as the user does.
void numaraGir(frm_ogrenci& w, const QString& numara)
{
    odakla(&w, w.panel().txt(0));
    klavyeyleYaz(&w, numara);
    tusaBas(&w, Qt::Key_Return);
}

} // namespace

class tst_frm_ogrenci : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // The template exam: Türkçe, Matematik and Fen 20 questions, Sosyal, Yabancı Dil and Din
    // Kültürü 10.
    void fiveCourseFamily_data()
    {
        QTest::addColumn<QVariantMap>("kayit");
        QTest::addColumn<QStringList>("kutular"); // name=text
        QTest::newRow("12 right, 5 wrong of 20")
            << QVariantMap{{"tur_d", 12}, {"tur_y", 5}, {"Toplampuan", 345.5}}
            << QStringList{"TxtBesDogruTrk=12", "TxtBesYanlisTrk=5", "TxtBesBosTrk=3", "TxtBesSBSPuan=345,500"};
        QTest::newRow("no answers: the question count as blanks")
            << QVariantMap{{"tur_d", 0}, {"Toplampuan", 100}}
            << QStringList{"TxtBesDogruSos=", "TxtBesYanlisSos=", "TxtBesBosSos=10", "TxtBesDogruTrk=",
                           "TxtBesBosTrk=20"};
        QTest::newRow("more answers than questions")
            << QVariantMap{{"dil_d", 8}, {"dil_y", 4}} << QStringList{"TxtBesDogruDil=8", "TxtBesBosDil=-2"};
        QTest::newRow("Null score")
            << QVariantMap{{"DinKulturu_d", 10}}
            << QStringList{"TxtBesSBSPuan=0,000", "TxtBesDogruDin=10", "TxtBesYanlisDin=", "TxtBesBosDin="};
        // The five-course Matematik, Fen and Sosyal read their own columns, not the nine-course ones.
        QTest::newRow("family columns") << QVariantMap{{"mat_d", 7}, {"mtm_d", 3}, {"fen_y", 2}, {"fiz_y", 9}}
                                        << QStringList{"TxtBesDogruMat=7", "TxtBesBosMat=13", "TxtBesYanlisFen=2"};
    }
    void fiveCourseFamily()
    {
        QFETCH(QVariantMap, kayit);
        QFETCH(QStringList, kutular);
        OgrenciKoku k;
        k.ogrenci(57, QStringLiteral("Ali Veli"), QStringLiteral("8B"), kayit);
        frm_ogrenci w;
        QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("frmDortDers"))->isHidden());
        QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("frmSekizDers"))->isHidden());
        QVERIFY(kontrol<QLineEdit>(&w, QStringLiteral("TxtBesDogruTrk"))->isReadOnly());
        numaraGir(w, QStringLiteral("57"));
        QCOMPARE(w.panel().txt(1)->text(), QStringLiteral("Ali"));
        QCOMPARE(w.panel().txt(3)->text(), QStringLiteral("8B"));
        for (const QString& beklenen : kutular) {
            const QStringList p = beklenen.split('=');
            QCOMPARE(kutu(&w, p[0]), p[1]);
        }
    }

    void nineCourseFamilyFromTheList()
    {
        OgrenciKoku k;
        ctx().BesDers = 0;
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0 where Sr_DersKodu = 3"));
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 15 where Sr_DersKodu = 2"));
        k.ogrenci(3, QStringLiteral("Can Ak"), QStringLiteral("9A"),
                  {{"mtm_d", 10}, {"mtm_y", 5}, {"mat_d", 1}, {"Toplampuan", 400.25}});
        k.ogrenci(4, QStringLiteral("Ece Su"), QStringLiteral("9A"), {{"cog_d", 1}});
        frm_ogrenci w;
        QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("frmDortDers"))->isHidden());
        odakla(&w, w.panel().txt(3));
        klavyeyleYaz(&w, QStringLiteral("9a"));
        tusaBas(&w, Qt::Key_F10);
        QCOMPARE(w.panel().ogrenciler().maxRows(), 2);
        tusaBas(&w, Qt::Key_Return); // the first row: student 3
        QCOMPARE(w.panel().txt(0)->text(), QStringLiteral("3"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokDogruMat")), QStringLiteral("10"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokBosMat")), QString()); // 15 - 15
        // No questions and no answers: all three empty.
        for (const char* ad : {"TxtDokDogruGeo", "TxtDokYanlisGeo", "TxtDokBosGeo"})
            QCOMPARE(kutu(&w, QLatin1String(ad)), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokBosFiz")), QStringLiteral("20"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokSBSPuan")), QStringLiteral("400,250"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesDogruMat")), QString()); // the hidden frame is not written

        // Editing a search box empties every result box.
        odakla(&w, w.panel().txt(2));
        klavyeyleYaz(&w, QStringLiteral("x"));
        QCOMPARE(w.panel().txt(0)->text(), QStringLiteral("3"));
        QCOMPARE(w.panel().txt(1)->text(), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokDogruMat")), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtDokSBSPuan")), QString());
    }

    // Two students share a number: the results are always those of the student whose name and
    // class the boxes show.
    void sharedNumberShowsTheChosenStudent()
    {
        OgrenciKoku k;
        k.ogrenci(12, QStringLiteral("Ali Bir"), QStringLiteral("8A"), {{"tur_d", 15}, {"Toplampuan", 400}});
        k.ogrenci(12, QStringLiteral("Veli İki"), QStringLiteral("8B"), {{"tur_d", 3}, {"Toplampuan", 200}});
        frm_ogrenci w;
        odakla(&w, w.panel().txt(3));
        klavyeyleYaz(&w, QStringLiteral("8b"));
        tusaBas(&w, Qt::Key_F10);
        QCOMPARE(w.panel().ogrenciler().maxRows(), 1);
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(w.panel().txt(1)->text(), QStringLiteral("Veli"));
        QCOMPARE(w.panel().txt(3)->text(), QStringLiteral("8B"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesDogruTrk")), QStringLiteral("3"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesSBSPuan")), QStringLiteral("200,000"));

        // The number confirmed with Enter shows the first of them, name and results alike.
        numaraGir(w, QStringLiteral("12"));
        QCOMPARE(w.panel().txt(1)->text(), QStringLiteral("Ali"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesDogruTrk")), QStringLiteral("15"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesSBSPuan")), QStringLiteral("400,000"));
    }

    void unknownNumberShowsNothing()
    {
        OgrenciKoku k;
        k.ogrenci(5, QStringLiteral("Ali Veli"), QStringLiteral("8B"), {{"tur_d", 4}});
        frm_ogrenci w;
        numaraGir(w, QStringLiteral("5"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesDogruTrk")), QStringLiteral("4"));
        tusaBas(&w, Qt::Key_9); // replaces the selected number: 9 is not stored
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(kutu(&w, QStringLiteral("TxtBesDogruTrk")), QString());
        QCOMPARE(w.panel().txt(1)->text(), QString());
    }

    void helpAndClose()
    {
        OgrenciKoku k;
        frm_ogrenci w;
        w.show();
        tikla(&w, QStringLiteral("help"));
        QVERIFY(kontrol(&w, QStringLiteral("yardim"))->isVisible());
        QVERIFY(!kontrol(&w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(kontrol<QPlainTextEdit>(&w, QStringLiteral("Text2"))->toPlainText().startsWith("Öğrencilerin sınavda"));
        tikla(&w, QStringLiteral("kapat"));
        QVERIFY(kontrol(&w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(ctx().SinavDbAcik);
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!ctx().SinavDbAcik);
    }
};

QTEST_MAIN(tst_frm_ogrenci)
#include "tst_frm_ogrenci.moc"
