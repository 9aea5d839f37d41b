#include "OgrenciKoku.h"

#include "core/Databases.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanFormulleri.h"
#include "students/frm_ogrenci_ekran.h"
#include "support/Klavye.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit* kutu(QWidget* w, const QString& ad)
{
    return kontrol<QLineEdit>(w, ad);
}

// Types counts box after box as the user does: each value, then Enter to the next box.
void yaz(frm_ogrenci_ekran& w, const QString& ilkKutu, const QStringList& degerler)
{
    odakla(&w, kutu(&w, ilkKutu));
    for (const QString& d : degerler) {
        klavyeyleYaz(&w, d);
        tusaBas(&w, Qt::Key_Return);
    }
}

// The engine's weighted score for the same counts, as the window writes it.
QString motorPuani(const GrupSayilari& sayilar)
{
    puanlama().setGrupSayilari(sayilar);
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    AgirlikliPuanHesapla();
    return Regional::format(puanlama().YeniPuan, QStringLiteral("#000.000"));
}

struct EkranKoku : OgrenciKoku {
    EkranKoku()
    {
        ctx().SinavNetDegeri = 3;
        ctx().AktifHesaplamaSekli = 2;
        ctx().SinavDersleriniBosalt();
        puanlamaSifirla();
    }
};

} // namespace

class tst_frm_ogrenci_ekran : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void emptyBoxesGive191()
    {
        EkranKoku k;
        frm_ogrenci_ekran w;
        odakla(&w, w.panel().txt(0));
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
        QVERIFY(kontrol(&w, QStringLiteral("frmSekizDers"))->isHidden());
        tikla(&w, QStringLiteral("hesapla"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text(), QStringLiteral("191,000"));
        QVERIFY(kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
        QCOMPARE(QApplication::focusWidget(), kontrol(&w, QStringLiteral("yazdir")));
    }

    // Türkçe 12 right, 5 wrong, divisor 3: 191 + (12 - 5/3) * 4 * 20 / 20.
    void typedCountsGiveTheEngineScore()
    {
        EkranKoku k;
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtTrkBesDogru"), {"12", "5", "a7", "2", "", "", "3", "1", "2", "0"});
        QCOMPARE(kutu(&w, QStringLiteral("TxtMatBesDogru"))->text(), QStringLiteral("7")); // letters are refused
        QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtDinBesDogru")));
        klavyeyleYaz(&w, QStringLiteral("1x")); // the Din Kültürü pair takes any two characters
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtDinBesDogru"))); // and Enter stays
        tikla(&w, QStringLiteral("hesapla"));
        GrupSayilari s;
        s.dogru = {0, 12, 7, 0, 3, 2, 1};
        s.yanlis = {0, 5, 2, 0, 1, 0, 0};
        const QString beklenen = motorPuani(s);
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text(), beklenen);

        GrupSayilari yalnizTurkce;
        yalnizTurkce.dogru[grup::Turkce] = 12;
        yalnizTurkce.yanlis[grup::Turkce] = 5;
        QCOMPARE(motorPuani(yalnizTurkce), QStringLiteral("232,333"));
    }

    // After a change of the student or of a count there is no score to print.
    void changesTakeBackThePrintButton_data()
    {
        QTest::addColumn<QString>("kutuAdi");
        QTest::newRow("student number") << "txt(0)";
        QTest::newRow("surname") << "txt(2)";
        QTest::newRow("a count") << "TxtFenBesYanlis";
        QTest::newRow("the Din Kültürü pair") << "TxtDinBesDogru";
    }
    void changesTakeBackThePrintButton()
    {
        QFETCH(QString, kutuAdi);
        EkranKoku k;
        k.ogrenci(7, QStringLiteral("Ece Nur Su"), QStringLiteral("8A"));
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtTrkBesDogru"), {"4"});
        tikla(&w, QStringLiteral("hesapla"));
        QVERIFY(kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
        odakla(&w, kutu(&w, kutuAdi));
        klavyeyleYaz(&w, QStringLiteral("7"));
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text(), QString());
        if (kutuAdi.startsWith("txt")) {
            // Editing the student empties the counts but not the Din Kültürü pair.
            QCOMPARE(kutu(&w, QStringLiteral("TxtTrkBesDogru"))->text(), QString());
        }
    }

    void choosingAStudentFillsOnlyItsBoxes()
    {
        EkranKoku k;
        k.ogrenci(7, QStringLiteral("Ece Nur Su"), QStringLiteral("8A"), {{"tur_d", 9}});
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtTrkBesDogru"), {"4"});
        tikla(&w, QStringLiteral("hesapla"));
        odakla(&w, w.panel().txt(0));
        tusaBas(&w, Qt::Key_F10);
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(w.panel().txt(1)->text(), QStringLiteral("Ece Nur"));
        QCOMPARE(w.panel().txt(2)->text(), QStringLiteral("Su"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtTrkBesDogru"))->text(), QStringLiteral("4")); // counts stay typed
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text(), QString());
    }

    // Sosyal has 10 questions in the template exam.
    void sumAboveTheQuestionCount_data()
    {
        QTest::addColumn<int>("cevap");
        QTest::newRow("Yes computes") << int(Answer::Yes);
        QTest::newRow("No refocuses") << int(Answer::No);
    }
    void sumAboveTheQuestionCount()
    {
        QFETCH(int, cevap);
        EkranKoku k;
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtSosBesDogru"), {"8", "3"});
        k.kutular.expect({.textContains = QStringLiteral("Sosyal Bilgiler dersine ait doğru ve yanlış toplamları soru "
                                                         "sayısından fazladır!\r\nYine de hesaplama yapmak istiyor musunuz?"),
                          .answer = Answer(cevap),
                          .title = QStringLiteral("Açıklama"),
                          .buttons = Buttons::YesNo,
                          .defaultAnswer = Answer::No});
        tikla(&w, QStringLiteral("hesapla"));
        const bool evet = Answer(cevap) == Answer::Yes;
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text().isEmpty(), !evet);
        if (!evet) {
            QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtSosBesDogru")));
            QCOMPARE(kutu(&w, QStringLiteral("TxtSosBesDogru"))->selectedText(), QStringLiteral("8"));
        }
    }

    void missingLimitsUnderMethod0()
    {
        EkranKoku k;
        ctx().AktifHesaplamaSekli = 0;
        k.sql(QStringLiteral("delete from PuanSabitleri"));
        frm_ogrenci_ekran w;
        w.show();
        k.kutular.expect({.textContains = QStringLiteral("Puan hesaplaması için gerekli olan enbüyük ve enküçük puanlar "
                                                         "bulunamadı.\r\nLütfen SABİT BİLGİLER bölümünden gerekli olan "
                                                         "puanları giriniz."),
                          .title = QStringLiteral("Dikkat!!!"),
                          .icon = Icon::Critical});
        tikla(&w, QStringLiteral("hesapla"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniBes"))->text(), QString());
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
    }

    // Mat. and Geo. add into Matematik, Fizik, Kimya and Biyoloji into Fen; Din Kültürü counts 0.
    void nineCourseFamilyFolds()
    {
        EkranKoku k;
        ctx().BesDers = 0;
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 10 where Sr_DersKodu in (3, 5, 6, 8)"));
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0 where Sr_DersKodu = 9"));
        frm_ogrenci_ekran w;
        QVERIFY(kontrol(&w, QStringLiteral("frmDortDers"))->isHidden());
        QVERIFY(!kutu(&w, QStringLiteral("TxtDilDogru"))->isEnabled()); // no Yabancı Dil questions
        QVERIFY(!kutu(&w, QStringLiteral("TxtDilBesDogru"))->isEnabled());
        yaz(w, QStringLiteral("TxtMatDogru"), {"10", "", "5", "1", "4", "", "", "2", "", "", "", "", "6", ""});
        // Enter in the last enabled box reaches "&Hesapla".
        QCOMPARE(QApplication::focusWidget(), kontrol(&w, QStringLiteral("hesapla")));
        tikla(&w, QStringLiteral("hesapla"));
        GrupSayilari s;
        s.dogru[grup::Matematik] = 15;
        s.yanlis[grup::Matematik] = 1;
        s.dogru[grup::Fen] = 4;
        s.yanlis[grup::Fen] = 2;
        s.dogru[grup::Sosyal] = 6;
        QCOMPARE(kutu(&w, QStringLiteral("TxtSBSPuaniDokuz"))->text(), motorPuani(s));
    }

    void clearFocusesTheFirstEnabledBox()
    {
        EkranKoku k;
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0 where Sr_DersKodu = 1"));
        frm_ogrenci_ekran w;
        QVERIFY(!kutu(&w, QStringLiteral("TxtTrkBesDogru"))->isEnabled());
        yaz(w, QStringLiteral("TxtMatBesDogru"), {"3"});
        odakla(&w, kutu(&w, QStringLiteral("TxtDinBesDogru")));
        klavyeyleYaz(&w, QStringLiteral("2"));
        odakla(&w, w.panel().txt(1));
        klavyeyleYaz(&w, QStringLiteral("Ali"));
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(w.panel().txt(1)->text(), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtMatBesDogru"))->text(), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtDinBesDogru"))->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtMatBesDogru")));
    }

    void arrowsMoveBetweenBoxes()
    {
        EkranKoku k;
        frm_ogrenci_ekran w;
        odakla(&w, kutu(&w, QStringLiteral("TxtTrkBesYanlis")));
        tusaBas(&w, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtMatBesDogru")));
        tusaBas(&w, Qt::Key_Left);
        tusaBas(&w, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), kutu(&w, QStringLiteral("TxtTrkBesDogru")));
    }
};

QTEST_MAIN(tst_frm_ogrenci_ekran)
#include "tst_frm_ogrenci_ekran.moc"
