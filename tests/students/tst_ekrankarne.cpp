#include "OgrenciKoku.h"

#include "core/IniAccess.h"
#include "reports/KartSayfasi.h"
#include "reports/RaporBosluklari.h"
#include "students/EkranKarnesi.h"
#include "students/frm_ogrenci_ekran.h"
#include "support/GorunenMetinler.h"
#include "support/Klavye.h"
#include "support/UzunDegerler.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct EkranKoku : OgrenciKoku {
    EkranKoku()
    {
        ctx().AktifHesaplamaSekli = 2;
        ctx().SinavDersleriniBosalt();
        // The margins file of this test's own system folder.
        qputenv("SINAV_SISTEM_YOLU", kok.dir.path().toLocal8Bit());
    }
    ~EkranKoku() { qunsetenv("SINAV_SISTEM_YOLU"); }
    // Each toolbar set-up on a machine without a printer says so first.
    void yaziciYok()
    {
        if (!report::Viewer::printerAvailable())
            kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    }
};

// Types the counts from the first box on, Enter after each.
void yaz(frm_ogrenci_ekran& w, const QString& ilkKutu, const QStringList& degerler)
{
    odakla(&w, kontrol<QLineEdit>(&w, ilkKutu));
    for (const QString& d : degerler) {
        klavyeyleYaz(&w, d);
        tusaBas(&w, Qt::Key_Return);
    }
}

EkranKarnesi::KutuOkuyucu okuyucu(const frm_ogrenci_ekran& w)
{
    return [&w](const QString& ad) { return w.kutuMetni(ad); };
}

} // namespace

class tst_ekrankarne : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Türkçe 12 right and 5 wrong; Matematik 2 right and 9 wrong; Fen left empty.
    void nets_data()
    {
        QTest::addColumn<int>("netDegeri");
        QTest::addColumn<QStringList>("netler"); // Türkçe, Matematik, Fen
        QTest::newRow("divisor 3") << 3 << QStringList{"10,33", "-1,00", "0,00"};
        QTest::newRow("divisor 4") << 4 << QStringList{"10,75", "-0,25", "0,00"};
        QTest::newRow("no deduction") << 0 << QStringList{"12,00", "2,00", "0,00"};
    }
    void nets()
    {
        QFETCH(int, netDegeri);
        QFETCH(QStringList, netler);
        EkranKoku k;
        ctx().SinavNetDegeri = qint16(netDegeri);
        k.ogrenci(42, QStringLiteral("Ayşe Nur Kaya"), QStringLiteral("8C"));
        frm_ogrenci_ekran w;
        odakla(&w, w.panel().txt(0));
        klavyeyleYaz(&w, QStringLiteral("42"));
        tusaBas(&w, Qt::Key_Return);
        yaz(w, QStringLiteral("TxtTrkBesDogru"), {"12", "5", "2", "9"});
        tikla(&w, QStringLiteral("hesapla"));
        const QString puan = kontrol<QLineEdit>(&w, QStringLiteral("TxtSBSPuaniBes"))->text();

        k.yaziciYok();
        ar_ekrankarne4 r(okuyucu(w));
        r.run();
        QCOMPARE(r.pages().count(), 1);
        const report::Page& p = r.pages().at(0);
        // Margins of the first run: left 700 and top 200 twips.
        const double sol = 700, ust = 200;
        QCOMPARE(yerdeki(p, sol + 1755, ust + 525), QStringLiteral("Ayşe Nur Kaya"));
        QCOMPARE(yerdeki(p, sol + 1755, ust + 900), QStringLiteral("42"));
        QCOMPARE(yerdeki(p, sol + 1755, ust + 1275), QStringLiteral("8C"));
        QCOMPARE(yerdeki(p, sol + 7890, ust + 1245), puan);
        QCOMPARE(yerdeki(p, sol + 7890, ust + 885), QStringLiteral("LGS PUANI"));
        QCOMPARE(yerdeki(p, sol + 1365, ust + 1665), QStringLiteral("Türkçe"));
        QCOMPARE(yerdeki(p, sol + 1365, ust + 1995), QStringLiteral("12"));
        QCOMPARE(yerdeki(p, sol + 1365, ust + 2325), QStringLiteral("5"));
        QCOMPARE(yerdeki(p, sol + 1365, ust + 2655), netler[0]);
        QCOMPARE(yerdeki(p, sol + 2745, ust + 2655), netler[1]);
        QCOMPARE(yerdeki(p, sol + 4140, ust + 1995), QStringLiteral("<none>")); // an empty box prints empty
        QCOMPARE(yerdeki(p, sol + 4140, ust + 2655), netler[2]);
        QCOMPARE(yerdeki(p, sol + 8280, ust + 1665), QStringLiteral("Din Kültürü"));
        QCOMPARE(yerdeki(p, sol + 0, ust + 2325), QStringLiteral("Yanlış Sayısı"));
        if (netDegeri == 3)
            resimSakla(p, QStringLiteral("ar_ekrankarne4"));
        const QStringList anahtarlar{"sol", "ust", "sag", "alt"};
        const QStringList mm{"12", "3", "7", "1"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(IniOkuYaz(QStringLiteral("GET"), BoslukDosyasi(), QStringLiteral("ar_ekrankarne4"), anahtarlar[i]),
                     mm[i]);
        // From then on the stored millimetres give the margins.
        k.yaziciYok();
        ar_ekrankarne4 ikinci(okuyucu(w));
        ikinci.run();
        QCOMPARE(ikinci.pageSetup.leftMargin, 680.0);
        QCOMPARE(ikinci.pageSetup.topMargin, 170.0);
        QCOMPARE(ikinci.pageSetup.rightMargin, 396.0);
        QCOMPARE(ikinci.pageSetup.bottomMargin, 56.0);
    }

    void nineCourseLayout()
    {
        EkranKoku k;
        ctx().BesDers = 0;
        ctx().SinavNetDegeri = 4;
        k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 10 where Sr_DersKodu in (3, 5, 6, 8)"));
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtGeoDogru"), {"6", "4"});
        tikla(&w, QStringLiteral("hesapla"));
        k.yaziciYok();
        ar_ekrankarne r(okuyucu(w));
        r.run();
        const report::Page& p = r.pages().at(0);
        const double sol = 700, ust = 200;
        QCOMPARE(yerdeki(p, sol + 3435, ust + 1665), QStringLiteral("Geometri"));
        QCOMPARE(yerdeki(p, sol + 3435, ust + 1995), QStringLiteral("6"));
        QCOMPARE(yerdeki(p, sol + 3435, ust + 2655), QStringLiteral("5,00"));
        QCOMPARE(yerdeki(p, sol + 8835, ust + 1665), QStringLiteral("Y.Dil"));
        QCOMPARE(yerdeki(p, sol + 7890, ust + 885), QStringLiteral("LGS PUANI"));
        QCOMPARE(yerdeki(p, sol + 7890, ust + 1245), kontrol<QLineEdit>(&w, QStringLiteral("TxtSBSPuaniDokuz"))->text());
        QCOMPARE(yerdeki(p, sol + 1755, ust + 525), QStringLiteral(" ")); // both name boxes empty
        resimSakla(p, QStringLiteral("ar_ekrankarne"));
    }

    void textsShowAllThatFits_data()
    {
        QTest::addColumn<bool>("besDers");
        QTest::addColumn<bool>("uzunlar");
        for (bool uzunlar : {false, true})
            for (bool besDers : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(besDers ? "ar_ekrankarne4" : "ar_ekrankarne",
                                                                      uzunlar ? "long values" : "fixture values")))
                    << besDers << uzunlar;
    }

    // Both printouts of the window, of a student found by number, with the fixture's values and
    // with a 30-character name and the class "8A-SAYISAL": the page checker finds every text whole
    // or showing all that fits, numbers whole, over no other text.
    void textsShowAllThatFits()
    {
        QFETCH(bool, besDers);
        QFETCH(bool, uzunlar);
        EkranKoku k;
        ctx().BesDers = besDers;
        ctx().SinavNetDegeri = 3;
        if (!besDers) // the nine-course family's own courses have questions
            k.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 10 where Sr_DersKodu in (3, 5, 6, 8)"));
        k.ogrenci(12345, uzunlar ? uzun::Ad : QStringLiteral("Ayşe Nur Kaya"), uzunlar ? uzun::Sinif : QStringLiteral("8C"));
        frm_ogrenci_ekran w;
        odakla(&w, w.panel().txt(0));
        klavyeyleYaz(&w, QStringLiteral("12345"));
        tusaBas(&w, Qt::Key_Return);
        yaz(w, besDers ? QStringLiteral("TxtTrkBesDogru") : QStringLiteral("TxtGeoDogru"), {"6", "4"});
        tikla(&w, QStringLiteral("hesapla"));
        k.yaziciYok();
        std::unique_ptr<EkranKarnesi> r;
        if (besDers)
            r = std::make_unique<ar_ekrankarne4>(okuyucu(w));
        else
            r = std::make_unique<ar_ekrankarne>(okuyucu(w));
        const QStringList hatalar = calistirVeDenetle(*r);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // "&Yazdır" opens the family's printout and takes itself back until the next "&Hesapla".
    void printButtonOpensThePrintout()
    {
        EkranKoku k;
        ctx().SinavNetDegeri = 3;
        frm_ogrenci_ekran w;
        yaz(w, QStringLiteral("TxtTrkBesDogru"), {"12", "5"});
        tikla(&w, QStringLiteral("hesapla"));
        k.yaziciYok();
        QString acilan;
        bool netVar = false;
        QTimer::singleShot(0, [&] {
            auto* onizleme = qobject_cast<report::Viewer*>(QApplication::activeModalWidget());
            QVERIFY(onizleme);
            acilan = onizleme->objectName();
            netVar = onizleme->find(QStringLiteral("10,33"));
            onizleme->close();
        });
        tikla(&w, QStringLiteral("yazdir"));
        QCOMPARE(acilan, QStringLiteral("ar_ekrankarne4"));
        QVERIFY(netVar);
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("yazdir"))->isEnabled());
    }
};

QTEST_MAIN(tst_ekrankarne)
#include "tst_ekrankarne.moc"
