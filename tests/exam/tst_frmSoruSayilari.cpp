#include "ExamFixture.h"

#include "exam/frmSoruSayilari.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/Tekerlek.h"

#include <QAbstractSpinBox>
#include <QMessageBox>
#include <QTimer>
#include <QRadioButton>

class TestSoruSayilari : public QObject {
    Q_OBJECT

    static GridTable& tablo(QWidget* w) { return *bul<GridView>(w, QStringLiteral("sprDersler"))->table(); }
    static QString sayi(QWidget* w, int kod) { return tablo(w).cellText(kod, 2); }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void openingShowsTheSixCourseLayout_data()
    {
        QTest::addColumn<bool>("adli");
        QTest::addColumn<int>("besDers");
        QTest::addColumn<QStringList>("beklenen"); // counts of codes 1, 2, 4, 7, 9, 10
        const QStringList kayitli{"11", "12", "14", "17", "19", "21"};
        const QStringList ailesi{"11", "20", "20", "10", "19", "21"};
        QTest::newRow("working exam, six-course") << false << 1 << kayitli;
        QTest::newRow("working exam, nine-course") << false << 0 << ailesi;
        QTest::newRow("named file, six-course") << true << 1 << ailesi;
    }
    void openingShowsTheSixCourseLayout()
    {
        QFETCH(bool, adli);
        QFETCH(int, besDers);
        QFETCH(QStringList, beklenen);
        ExamFixture f;
        f.dersler({{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}, {7, 17}, {8, 18}, {9, 19}, {10, 21}});
        f.sql(QStringLiteral("update SabitBilgiler set Sb_BesDers = ?"), {besDers});
        ctx().BesDers = quint8(besDers);
        QString yol;
        if (adli) {
            yol = f.kok.yol(QStringLiteral("tempDB.mdb"));
            QVERIFY(QFile::copy(f.sinav, yol));
        }
        frmSoruSayilari w;
        w.yukle(yol);
        QVERIFY(bul<QRadioButton>(&w, QStringLiteral("optBesDers"))->isChecked());
        QStringList gorulen;
        for (int kod : {1, 2, 4, 7, 9, 10})
            gorulen << sayi(&w, kod);
        QCOMPARE(gorulen, beklenen);
        auto* gorunum = bul<GridView>(&w, QStringLiteral("sprDersler"));
        for (int kod = 1; kod <= 10; ++kod)
            QCOMPARE(gorunum->isRowHidden(kod - 1), kod == 3 || kod == 5 || kod == 6 || kod == 8);
        QCOMPARE(tablo(&w).cellText(4, 1), QStringLiteral("FEN"));
        QCOMPARE(tablo(&w).cellText(7, 1), QStringLiteral("SOSYAL"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    void savingFitsTheKeyToTheCounts()
    {
        ExamFixture f;
        f.dersler({{1, 30}, {2, 20}, {4, 20}, {7, 10}, {9, 25}, {10, 0}});
        ctx().BesDers = 1;
        auto kitap = [&](int kod, int n) {
            for (int q = 1; q <= n; ++q)
                f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A) "
                                     "values (?, 4, ?, ?, 'B')"), {kod, q, q});
        };
        kitap(1, 30);
        kitap(9, 25);
        kitap(4, 20);
        kitap(3, 5);   // a folded course whose grid count stays 5 keeps its rows
        frmSoruSayilari w;
        w.yukle(QString());
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprDersler"));
        hucreyeYaz(izgara, 1, 2, QStringLiteral("25"));
        hucreyeYaz(izgara, 9, 2, QStringLiteral("30"));
        hucreyeYaz(izgara, 4, 2, QStringLiteral("0"));
        hucreyeYaz(izgara, 10, 2, QStringLiteral("12"));
        // Course 3 is folded away in the six-course layout, where no user reaches its count.
        tablo(&w).setCellText(3, 2, QStringLiteral("5"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));

        QCOMPARE(f.sutun(QStringLiteral("select max(k_kitap_A) from Kitap where k_derskodu = 1")).value(0).toInt(), 25);
        QCOMPARE(f.sutun(QStringLiteral("select k_orjsoruno from Kitap where k_derskodu = 9 and k_orjsoruno > 25 "
                                        "order by 1")),
                 (QVariantList{26, 27, 28, 29, 30}));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 9 and k_kitap_A = k_orjsoruno")).toInt(), 30);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 4")).toInt(), 0);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 10")).toInt(), 12);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 3")).toInt(), 5);
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu")),
                 (QVariantList{25, 20, 0, 0, 0, 0, 10, 0, 30, 12}));
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SiraNo from SoruSayilari order by Sr_DersKodu")),
                 (QVariantList{1, 2, 0, 0, 0, 0, 3, 0, 4, 5}));
        QCOMPARE(ctx().SinavDersleri.size(), 11);
        QCOMPARE(ctx().SinavDersleri[8].SoruSayisi, 30);
        QCOMPARE(ctx().SinavDersleri.last().DersAdi.trimmed(), QStringLiteral("GENEL"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    void formOpenReportsTheFamilyOnlyAfterASave_data()
    {
        QTest::addColumn<bool>("kaydet");
        QTest::newRow("closed without saving") << false;
        QTest::newRow("saved") << true;
    }
    void formOpenReportsTheFamilyOnlyAfterASave()
    {
        QFETCH(bool, kaydet);
        ExamFixture f;
        const QString yol = f.kok.yol(QStringLiteral("tempDB.mdb"));
        QVERIFY(QFile::copy(f.sinav, yol));
        CoreTestRoot::sql(yol, QStringLiteral("delete from SabitBilgiler"));
        if (kaydet)
            f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla")));
        modalda([kaydet](QWidget* w) {
            if (kaydet)
                tikla(w, QStringLiteral("cmdKaydet"));
            tikla(w, QStringLiteral("cmdCikis"));
        });
        quint8 besDers = 7;
        QCOMPARE(frmSoruSayilari::FormOpen(yol, besDers), kaydet);
        QCOMPARE(besDers, quint8(kaydet ? 1 : 7));
        // A named file gets a settings row only when it has none; the working exam is untouched.
        QCOMPARE(CoreTestRoot::tekDeger(yol, QStringLiteral("select count(*) from SabitBilgiler")).toInt(), kaydet ? 1 : 0);
        QVERIFY(!ctx().SinavDersleriYuklu());
    }

    // A count is typed into the grid; Enter ends the edit and saves nothing, Kaydet saves it.
    void typingACountAndEnterDoNotSave()
    {
        ExamFixture f;
        f.dersler({{1, 30}, {2, 20}});
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprDersler")), 1, 2);
        klavyeyleYaz(&w, QStringLiteral("15"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(sayi(&w, 1), QStringLiteral("15"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(f.deger(QStringLiteral("select Sr_SoruSayisi from SoruSayilari where Sr_DersKodu = 1")).toInt(), 30);
        QVERIFY(!w.kaydedildi());
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.deger(QStringLiteral("select Sr_SoruSayisi from SoruSayilari where Sr_DersKodu = 1")).toInt(), 15);
    }

    // Counts typed down the column: the arrow keys and Page Down store the typed count as it
    // stands and go on to the next course shown; they never step the number.
    void arrowKeysStoreTheTypedCountAndMoveOn()
    {
        ExamFixture f;
        f.dersler({{1, 20}, {2, 20}, {4, 20}, {7, 10}});
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        GridTable& t = tablo(&w);
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprDersler"));
        hucreyeGel(izgara, 1, 2);
        klavyeyleYaz(&w, QStringLiteral("30"));
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(sayi(&w, 1), QStringLiteral("30"));
        QCOMPARE(t.activeRow(), 2);
        QVERIFY(!t.editMode());
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(sayi(&w, 1), QStringLiteral("30"));
        klavyeyleYaz(&w, QStringLiteral("40"));
        tusaBas(&w, Qt::Key_Down);
        QVERIFY(!t.editMode());
        QCOMPARE(sayi(&w, 2), QStringLiteral("40"));
        QCOMPARE(t.activeRow(), 4); // course 3 is not shown in the six-course layout
        klavyeyleYaz(&w, QStringLiteral("25"));
        tusaBas(&w, Qt::Key_Up);
        QCOMPARE(sayi(&w, 4), QStringLiteral("25"));
        QCOMPARE(t.activeRow(), 2);
        hucreyeGel(izgara, 7, 2);
        klavyeyleYaz(&w, QStringLiteral("12"));
        tusaBas(&w, Qt::Key_PageDown);
        QCOMPARE(sayi(&w, 7), QStringLiteral("12"));
        QVERIFY(!t.editMode());
        // The wheel over an open count scrolls the grid and leaves the count as typed.
        hucreyeGel(izgara, 9, 2);
        klavyeyleYaz(&w, QStringLiteral("8"));
        tekerlegiCevir(izgara->viewport(), hucreNoktasi(izgara, 9, 2));
        QCOMPARE(sayi(&w, 9), QStringLiteral("8"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu")),
                 (QVariantList{30, 40, 0, 25, 0, 0, 12, 0, 8, 0}));
    }

    // A count is stored as typed, whatever key ends it, and no key steps it; the save names a
    // course of more than 255 questions and stores nothing.
    void aCountIsStoredAsTyped_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<bool>("kaydedilir");
        const int alt = Qt::AltModifier;
        QTest::newRow("300, Enter") << 1 << QStringLiteral("300") << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("1000, Down") << 1 << QStringLiteral("1000") << int(Qt::Key_Down) << 0 << false;
        QTest::newRow("256, Tab") << 1 << QStringLiteral("256") << int(Qt::Key_Tab) << 0 << false;
        QTest::newRow("255, Enter") << 1 << QStringLiteral("255") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("30, Alt+Down") << 1 << QStringLiteral("30") << int(Qt::Key_Down) << alt << true;
        QTest::newRow("Matematik 25, Alt+Page Up") << 2 << QStringLiteral("25") << int(Qt::Key_PageUp) << alt << true;
    }
    void aCountIsStoredAsTyped()
    {
        QFETCH(int, kod);
        QFETCH(QString, yazilan);
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(bool, kaydedilir);
        ExamFixture f;
        f.dersler({{1, 40}, {2, 20}});
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        hucreyeGel(bul<GridView>(&w, QStringLiteral("sprDersler")), kod, 2);
        klavyeyleYaz(&w, yazilan);
        tusaBas(&w, Qt::Key(tus), Qt::KeyboardModifiers(degistirici));
        QVERIFY(!tablo(&w).editMode());
        QCOMPARE(sayi(&w, kod), yazilan);
        f.kutular.expect(kaydedilir ? f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."))
                                    : f.kutu(QStringLiteral("Ders1 dersinin soru sayısı 255'ten büyük olamaz.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(w.kaydedildi(), kaydedilir);
        QVariantList beklenen{40, 20};
        if (kaydedilir)
            beklenen[kod - 1] = yazilan.toInt();
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari where Sr_DersKodu in (1, 2) "
                                        "order by Sr_DersKodu")),
                 beklenen);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(),
                 kaydedilir ? beklenen[0].toInt() + beklenen[1].toInt() : 0);
    }

    // A count typed and then left with the mouse or the window: a number the cell does not take
    // (outside it, or a fraction) keeps the cell in edit, with the cell named, whatever the user
    // goes to; "1.000" is one thousand, which the save refuses by the course's name.
    void aCountLeftWithTheMouseOrTheWindow_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("cikis"); // 0 Matematik's count clicked, 1 "K&aydet" clicked, 2 the window closed
        const char* cikislar[] = {"Matematik's count", "K&aydet", "close"};
        for (const char* yazilan : {"40000", "-1", "1,5", "2.5", "1.000"})
            for (int cikis = 0; cikis < 3; ++cikis)
                QTest::addRow("%s, %s", yazilan, cikislar[cikis]) << QString::fromUtf8(yazilan) << cikis;
    }
    void aCountLeftWithTheMouseOrTheWindow()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, cikis);
        ExamFixture f;
        f.dersler({{1, 40}, {2, 20}});
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprDersler"));
        hucreyeGel(izgara, 1, 2);
        klavyeyleYaz(&w, yazilan);
        const bool bin = yazilan == QStringLiteral("1.000");
        // A whole number out of range is told the range; a text that is no whole number is told so.
        const bool tamSayi = yazilan == QStringLiteral("40000") || yazilan == QStringLiteral("-1");
        if (!bin)
            f.kutular.expect(f.kutu(tamSayi ? QStringLiteral("1. satır, Soru Sayısı sütunu: Girdiğiniz sayı 0 ile 32767 "
                                                             "arasında bir tam sayı olmalıdır.")
                                            : QStringLiteral("1. satır, Soru Sayısı sütunu: Girdiğiniz metin bir tam sayı "
                                                             "değil.")));
        else if (cikis == 1)
            f.kutular.expect(f.kutu(QStringLiteral("Ders1 dersinin soru sayısı 255'ten büyük olamaz.")));
        if (cikis == 0)
            hucreyeTikla(izgara, 2, 2);
        else if (cikis == 1)
            tikla(&w, QStringLiteral("cmdKaydet"));
        else
            kapatmaKutusunaBas(&w);
        QCoreApplication::processEvents();

        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(!w.kaydedildi());
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari where Sr_DersKodu in (1, 2) "
                                        "order by Sr_DersKodu")),
                 (QVariantList{40, 20}));
        QCOMPARE(sayi(&w, 1), bin ? QStringLiteral("1000") : QStringLiteral("40"));
        QCOMPARE(tablo(&w).editMode(), !bin);
        QCOMPARE(w.isVisible(), !bin || cikis != 2);
        if (!bin)
            QCOMPARE(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget())->text(), yazilan);
    }

    // The guard's box as the user meets it: a real modal box raised by a real press on Matematik's
    // count or on "K&aydet", whose release the blocked window never gets. One click on "Tamam"
    // closes it, every time, and the cell stays in edit with the number as typed.
    void theGuardsRealBoxClosesWithOneClick_data()
    {
        QTest::addColumn<int>("cikis"); // 0 Matematik's count pressed, 1 "K&aydet" pressed
        QTest::newRow("Matematik's count") << 0;
        QTest::newRow("K&aydet") << 1;
    }
    void theGuardsRealBoxClosesWithOneClick()
    {
        QFETCH(int, cikis);
        ExamFixture f;
        f.dersler({{1, 40}, {2, 20}});
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprDersler"));
        hucreyeGel(izgara, 1, 2);
        klavyeyleYaz(&w, QStringLiteral("40000"));
        MessageBoxService* betik = MessageBoxService::install(nullptr);
        for (int kez = 1; kez <= 3; ++kez) {
            QString metin;
            bool birTiklamaylaKapandi = false;
            QTimer::singleShot(0, [&] {
                auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(kutu);
                metin = kutu->text();
                QAbstractButton* tamam = kutu->buttons().value(0);
                QCOMPARE(tamam->text(), QStringLiteral("Tamam"));
                QTest::mousePress(tamam, Qt::LeftButton, {}, tamam->rect().center());
                QTest::mouseRelease(tamam, Qt::LeftButton, {}, tamam->rect().center());
                birTiklamaylaKapandi = !kutu->isVisible();
                if (!birTiklamaylaKapandi) // let the test go on to its verdict
                    QTest::keyClick(kutu, Qt::Key_Return);
            });
            // The press only: the window system drops its release while the box blocks the window.
            QWidget* hedef = cikis == 0 ? izgara->viewport() : kontrol<QWidget>(&w, QStringLiteral("cmdKaydet"));
            QTest::mousePress(hedef, Qt::LeftButton, {}, cikis == 0 ? hucreNoktasi(izgara, 2, 2) : hedef->rect().center());
            QVERIFY2(birTiklamaylaKapandi, qPrintable(QStringLiteral("click %1 left the box up").arg(kez)));
            QCOMPARE(metin, QStringLiteral("1. satır, Soru Sayısı sütunu: Girdiğiniz sayı 0 ile 32767 arasında bir tam sayı "
                                           "olmalıdır."));
        }
        MessageBoxService::install(betik);
        QCOMPARE(tablo(&w).editMode(), true);
        auto* editor = izgara->findChild<QAbstractSpinBox*>();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("40000"));
        QVERIFY(!w.kaydedildi());
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari where Sr_DersKodu in (1, 2) "
                                        "order by Sr_DersKodu")),
                 (QVariantList{40, 20}));
    }

    // The database refuses a key row half-way through the save: nothing of the save stays.
    void aFailedSaveChangesNothing()
    {
        ExamFixture f;
        f.dersler({{1, 30}, {2, 20}});
        for (int q = 1; q <= 30; ++q)
            f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A) values (1, 4, ?, ?)"),
                  {q, q});
        f.sql(QStringLiteral("update SabitBilgiler set Sb_BesDers = 0"));
        f.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON Kitap WHEN NEW.k_derskodu = 10 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        ctx().BesDers = 1;
        frmSoruSayilari w;
        w.yukle(QString());
        auto* izgara = bul<GridView>(&w, QStringLiteral("sprDersler"));
        hucreyeYaz(izgara, 1, 2, QStringLiteral("25"));
        hucreyeYaz(izgara, 10, 2, QStringLiteral("12"));
        f.kutular.expect(genelHata(QStringLiteral("setSpreadToDB")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QVERIFY(!w.kaydedildi());
        QCOMPARE(f.sutun(QStringLiteral("select Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu")),
                 (QVariantList{30, 20, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 1")).toInt(), 30);
        QCOMPARE(f.deger(QStringLiteral("select Sb_BesDers from SabitBilgiler")).toInt(), 0);
        QVERIFY(!ctx().SinavDbAcik);
    }
};

QTEST_MAIN(TestSoruSayilari)
#include "tst_frmSoruSayilari.moc"
