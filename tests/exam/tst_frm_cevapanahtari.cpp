#include "ExamFixture.h"

#include "exam/CevapAnahtari.h"
#include "exam/frmSoruSayilari.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/TutulanVeritabani.h"

#include <QAbstractSpinBox>
#include <QClipboard>

class TestCevapAnahtari : public QObject {
    Q_OBJECT

    // Türkçe with 20 questions, then MATEMATİK with 15; the key of Türkçe stored as "A".
    static void sinavHazirla(ExamFixture& f, std::array<quint8, 5> kitapcik = {0, 1, 1, 0, 0})
    {
        f.dersler({{1, 20}, {2, 15}});
        f.sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'Türkçe' where Sr_DersKodu = 1"));
        f.sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'MATEMATİK' where Sr_DersKodu = 2"));
        for (int q = 1; q <= 20; ++q)
            f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                                 "k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu, k_KazanimGuid) "
                                 "values (1, 4, ?, ?, ?, ?, 'A', 'A', '0', '', ?)"),
                  {q, q, q, 21 - q, q == 2 ? QStringLiteral("g1,g2") : QString()});
        ctx().KitapcikVar = kitapcik;
    }
    // Every row gets a letter and, for booklet B, its own place.
    static void doldur(GridTable& t)
    {
        for (int r = 1; r <= t.maxRows(); ++r) {
            t.setCellText(r, ck::CevapA, QStringLiteral("C"));
            t.setCellText(r, ck::KitapB, t.cellText(r, ck::KitapA));
            t.setCellText(r, ck::CevapB, QStringLiteral("C"));
        }
    }
    // The window shown with the focus in its grid on the given cell, clicked as the user does.
    static GridView* klavyeyle(frm_cevapanahtari& w, int r, int c)
    {
        auto* spread = bul<GridView>(&w, QStringLiteral("spread"));
        hucreyeGel(spread, r, c);
        return spread;
    }
    static QVariantList harfListesi(const QString& harfler)
    {
        QVariantList l;
        for (QChar h : harfler)
            l << QString(h.toUpper());
        return l;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }
    void cleanup() { frm_cevapanahtari::kazanimSecici = {}; frm_cevapanahtari::konuSecici = {}; }

    void loadingBuildsOneRowPerQuestionWithTheStoredKey()
    {
        ExamFixture f;
        sinavHazirla(f, {0, 1, 0, 1, 0});
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        QCOMPARE(t.maxRows(), 35);
        QCOMPARE(t.cellText(20, ck::KitapA), QStringLiteral("20"));
        QCOMPARE(t.cellText(21, ck::KitapA), QStringLiteral("1"));
        QCOMPARE(t.cellText(35, ck::DersAdi), QStringLiteral("MATEMATİK"));
        QCOMPARE(t.backColor(1, ck::DersAdi), QColor(185, 209, 247));
        QCOMPARE(t.backColor(21, ck::DersAdi), QColor(255, 255, 200));
        QCOMPARE(t.backColor(21, ck::KitapB), QColor(255, 204, 204));
        QCOMPARE(t.cellText(1, ck::KitapB), QStringLiteral("20"));
        QCOMPARE(t.cellText(1, ck::EskiCevapA), QStringLiteral("A"));
        QCOMPARE(t.cellText(2, ck::Kazanim), QStringLiteral("Detay"));
        QCOMPARE(t.cellText(2, ck::KazanimGuid), QStringLiteral("g1,g2"));
        QCOMPARE(t.cellText(3, ck::Kazanim), QStringLiteral("Ekle"));
        QCOMPARE(t.cellText(21, ck::CevapA), QString());
        // Booklets A and C in use: B and D are hidden, and still loaded.
        for (int c : {int(ck::KitapA), int(ck::CevapA), int(ck::KitapC), int(ck::CevapC)})
            QVERIFY(!t.isColHidden(c));
        for (int c : {int(ck::KitapB), int(ck::CevapB), int(ck::KitapD), int(ck::CevapD)})
            QVERIFY(t.isColHidden(c));
        QVERIFY(!w.DegisiklikVar);
    }

    void rowsShowStoredQuestionsByTheirRank()
    {
        ExamFixture f;
        sinavHazirla(f);
        f.sql(QStringLiteral("update Kitap set k_orjsoruno = k_orjsoruno + 1, k_cevap_A = 'D' where k_orjsoruno = 20"));
        f.sql(QStringLiteral("delete from Kitap where k_orjsoruno = 1"));
        f.sql(QStringLiteral("update Kitap set k_cevap_A = 'E' where k_orjsoruno = 2"));
        frm_cevapanahtari w;
        QCOMPARE(w.grid()->cellText(1, ck::CevapA), QString());
        QCOMPARE(w.grid()->cellText(2, ck::CevapA), QStringLiteral("E"));
    }

    void savingChecksEmptyCellsAndWritesEveryRow_data()
    {
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("saved anyway") << Answer::Yes;
        QTest::newRow("not saved") << Answer::No;
    }
    void savingChecksEmptyCellsAndWritesEveryRow()
    {
        QFETCH(Answer, cevap);
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        doldur(t);
        t.setCellText(23, ck::CevapA, QString());
        t.setCellText(5, ck::KitapB, QString());
        t.setCellText(5, ck::CevapB, QStringLiteral("D"));
        t.setCellText(3, ck::KazanimGuid, QStringLiteral("g7"));
        w.DegisiklikVar = true;
        f.kutular.expect(f.kutu(QStringLiteral("B kitapçığı içerisinde 5.nci satırda boş soru sayısı bulunmaktadır.\r\n"
                                               "Yinede cevap anahtarını kaydetmek istiyor musunuz?"),
                                cevap));
        if (cevap == Answer::Yes)
            f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        if (cevap == Answer::No) {
            QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 20);
            QVERIFY(w.DegisiklikVar);
            return;
        }
        QVERIFY(!w.DegisiklikVar);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_kitapsira = 4")).toInt(), 35);
        QCOMPARE(f.deger(QStringLiteral("select k_kitap_B from Kitap where k_derskodu = 1 and k_orjsoruno = 5")).toInt(), 5);
        QCOMPARE(f.deger(QStringLiteral("select k_cevap_B from Kitap where k_derskodu = 1 and k_orjsoruno = 5")).toString(),
                 QStringLiteral("D"));
        QCOMPARE(f.deger(QStringLiteral("select k_cevap_A from Kitap where k_derskodu = 2 and k_orjsoruno = 3")).toString(),
                 QString());
        QCOMPARE(f.deger(QStringLiteral("select k_KazanimGuid from Kitap where k_derskodu = 1 and k_orjsoruno = 3")).toString(),
                 QStringLiteral("g7"));
        QCOMPARE(f.deger(QStringLiteral("select k_KazanimGuid from Kitap where k_derskodu = 1 and k_orjsoruno = 2")).toString(),
                 QStringLiteral("g1,g2"));
    }

    void savingAndDeletingNeedTheWriteRight()
    {
        ExamFixture f;
        sinavHazirla(f);
        ctx().YazmaYetkisi = false;
        frm_cevapanahtari w;
        const QString ret = QStringLiteral("Programa kaydetme yetkiniz yok.");
        f.kutular.expect(f.kutu(ret)).expect(f.kutu(ret)).expect(f.kutu(ret));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        tikla(&w, QStringLiteral("cmd_sil"));
        // The data file's key is stored as it is read: refused before a file is asked for.
        {
            ScriptedFileDialogService dosyalar;
            tikla(&w, QStringLiteral("Command2"));
            QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report()));
        }
        // Leaving with changes: a user who may not save is not asked to; he leaves without saving.
        w.DegisiklikVar = true;
        w.show();
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 20);
    }

    void leavingWithChangesSavesOnYes()
    {
        ExamFixture f;
        sinavHazirla(f, {0, 1, 0, 0, 0});
        frm_cevapanahtari w;
        doldur(*w.grid());
        w.show();
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
        w.show();
        w.DegisiklikVar = true;
        f.kutular.expect(f.kutu(QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?"), Answer::Yes))
            .expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_cevap_A = 'C'")).toInt(), 35);
    }

    // The database refuses a row half-way through the save, or another program holds it: the
    // stored key stays whole, the window keeps its edits and stays open, and no success is
    // reported. A held database is named as such.
    void aFailedSaveKeepsTheStoredKey_data()
    {
        QTest::addColumn<bool>("tutulan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("a row refused") << false << "Rutin Adi      : form_post";
        QTest::newRow("another program holds the exam's database")
            << true << "Sınavın veritabanı başka bir program tarafından kullanılıyor. Cevap anahtarı kaydedilmedi.";
    }
    void aFailedSaveKeepsTheStoredKey()
    {
        QFETCH(bool, tutulan);
        QFETCH(QString, mesaj);
        ExamFixture f;
        sinavHazirla(f, {0, 1, 0, 0, 0});
        if (!tutulan)
            f.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE INSERT ON Kitap WHEN NEW.k_derskodu = 2 "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        frm_cevapanahtari w;
        doldur(*w.grid());
        w.DegisiklikVar = true;
        w.show();
        std::optional<TutulanVeritabani> tutan;
        if (tutulan)
            tutan.emplace(f.sinav);
        f.kutular.expect(f.kutu(QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?"), Answer::Yes))
            .expect(f.kutu(mesaj));
        tikla(&w, QStringLiteral("cmd_cikis"));
        tutan.reset();
        QVERIFY(w.isVisible());
        QVERIFY(w.DegisiklikVar);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_cevap_A = 'A'")).toInt(), 20);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 20);
    }

    void deletingOneBookletKeepsPlacesAndOutcomes()
    {
        ExamFixture f;
        sinavHazirla(f);
        f.sql(QStringLiteral("update Kitap set k_konukod = 'T1', k_konu = 'Sözcük'"));
        frm_cevapanahtari w;
        f.kutular.expect(f.kutu(QStringLiteral("tek tek silmek ister misiniz?"), Answer::Yes))
            .expect(f.kutu(QStringLiteral("A kitapçığına ait cevap anahtarını silmek ister misiniz?"), Answer::No))
            .expect(f.kutu(QStringLiteral("B kitapçığına ait cevap anahtarını silmek ister misiniz?"), Answer::Yes))
            .expect(f.kutu(QStringLiteral("B kitapçığına ait cevap anahtarı başarıyla silindi.")));
        tikla(&w, QStringLiteral("cmd_sil"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_cevap_B = '' and k_cevap_A = 'A' "
                                        "and k_konukod = '0' and k_konu = '' and k_kitap_B = 21 - k_orjsoruno")).toInt(), 20);
        QCOMPARE(f.deger(QStringLiteral("select k_KazanimGuid from Kitap where k_orjsoruno = 2")).toString(), QStringLiteral("g1,g2"));
        QCOMPARE(w.grid()->cellText(1, ck::CevapB), QString());
        QVERIFY(!ctx().SinavDbAcik);
    }

    void deletingTheWholeKey_data()
    {
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("confirmed") << Answer::Yes;
        QTest::newRow("refused") << Answer::No;
    }
    void deletingTheWholeKey()
    {
        QFETCH(Answer, cevap);
        ExamFixture f;
        sinavHazirla(f);
        ctx().AktifSinavNo = 1;
        frm_cevapanahtari w;
        f.kutular.expect(f.kutu(QStringLiteral("tek tek"), Answer::No))
            .expect(f.kutu(QStringLiteral("1. Sınava ait kayıtlı bütün cevap anahtarları silinecektir.\r\n"
                                          "İşleme devam etmek istiyor musunuz?"),
                           cevap));
        if (cevap == Answer::Yes)
            f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı silme işlemi başarıyla tamamlandı.")));
        tikla(&w, QStringLiteral("cmd_sil"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), cevap == Answer::Yes ? 0 : 20);
    }

    void changingABookletALetterCarriesIt_data()
    {
        QTest::addColumn<QString>("kitapcik");
        QTest::addColumn<QString>("eskiA"); // column 13 before
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("soruCevabi"); // -1: no question
        QTest::addColumn<QString>("beklenen13");
        QTest::addColumn<QString>("beklenenB");
        QTest::addColumn<QString>("beklenenC");
        QTest::newRow("only booklet A: nothing asked") << "A" << "A" << "B" << -1 << "A" << "A" << "";
        QTest::newRow("first letter taken without a question") << "AB" << "" << "B" << -1 << "B" << "A" << "";
        QTest::newRow("yes carries the letter") << "AB" << "A" << "i" << int(Answer::Yes) << "I" << "I" << "";
        QTest::newRow("no keeps the old letter") << "AB" << "A" << "B" << int(Answer::No) << "A" << "A" << "";
        QTest::newRow("yes carries to booklet C") << "AC" << "A" << "e" << int(Answer::Yes) << "E" << "A" << "E";
    }
    void changingABookletALetterCarriesIt()
    {
        QFETCH(QString, kitapcik);
        QFETCH(QString, eskiA);
        QFETCH(QString, yazilan);
        QFETCH(int, soruCevabi);
        QFETCH(QString, beklenen13);
        QFETCH(QString, beklenenB);
        QFETCH(QString, beklenenC);
        ExamFixture f;
        std::array<quint8, 5> var{};
        for (QChar k : kitapcik)
            var[k.unicode() - u'A' + 1] = 1;
        sinavHazirla(f, var);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        t.setCellText(1, ck::EskiCevapA, eskiA);
        if (soruCevabi >= 0)
            f.kutular.expect(f.kutu(QStringLiteral("A kitabına ait cevap bilgisini değiştirdiniz.\r\n"
                                                   "Kullanılan diğer soru kitapçıklarında bu soru numarasına karşılık "
                                                   "gelen \r\ncevap bilgisinin güncellenmesini ister misiniz?"),
                                    Answer(soruCevabi)));
        klavyeyle(w, 1, ck::CevapA);
        klavyeyleYaz(&w, yazilan);
        QCOMPARE(t.cellText(1, ck::EskiCevapA), beklenen13);
        QCOMPARE(t.cellText(1, ck::CevapB), beklenenB);
        QCOMPARE(t.cellText(1, ck::CevapC), beklenenC);
        QCOMPARE(t.cellText(2, ck::CevapB), QStringLiteral("A"));
        QVERIFY(w.DegisiklikVar);
    }

    void bookletPlacesStayWithinTheCountAndFreeOfClashes()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        doldur(t);
        for (int r = 1; r <= 20; ++r)
            t.setCellText(r, ck::CevapA, QString(QChar(u'A' + r % 5)));
        // Too high a place: refused, the value from the start of editing comes back.
        t.setCellText(1, ck::KitapB, QString());
        klavyeyle(w, 1, ck::KitapB);
        f.kutular.expect(f.kutu(QStringLiteral("derse ait soru sayısından büyük olduğu için")));
        klavyeyleYaz(&w, QStringLiteral("25"));
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.cellText(1, ck::KitapB), QStringLiteral("0"));
        QVERIFY(!w.DegisiklikVar);
        t.setCellText(1, ck::KitapB, QStringLiteral("1"));

        // Question 3 typed to place 5, held by question 7: question 7 takes the freed place 3.
        auto* spread = bul<GridView>(&w, QStringLiteral("spread"));
        t.setCellText(3, ck::CevapB, QStringLiteral("X"));
        t.setCellText(7, ck::CevapB, QStringLiteral("X"));
        t.setCellText(5, ck::KitapB, QStringLiteral("7"));
        t.setCellText(7, ck::KitapB, QStringLiteral("5"));
        hucreyeYazarakGir(spread, 3, ck::KitapB, QStringLiteral("5"));
        QCOMPARE(t.cellText(3, ck::KitapB), QStringLiteral("5"));
        QCOMPARE(t.cellText(7, ck::KitapB), QStringLiteral("3"));
        QCOMPARE(t.cellText(3, ck::CevapB), t.cellText(3, ck::CevapA));
        QCOMPARE(t.cellText(7, ck::CevapB), t.cellText(7, ck::CevapA));
        QVERIFY(w.DegisiklikVar);

        // A place typed again as it stands resolves nothing and copies no letter.
        t.setCellText(9, ck::CevapB, QStringLiteral("X"));
        hucreyeYazarakGir(spread, 9, ck::KitapB, QStringLiteral("9"));
        QCOMPARE(t.cellText(9, ck::CevapB), QStringLiteral("X"));
        // A place that no other row holds (question 12's, emptied with Delete) takes the row's
        // booklet-A letter.
        hucreyeGel(spread, 12, ck::KitapB);
        tusaBas(&w, Qt::Key_Delete);
        QCOMPARE(t.cellText(12, ck::KitapB), QString());
        hucreyeYazarakGir(spread, 9, ck::KitapB, QStringLiteral("12"));
        QCOMPARE(t.cellText(9, ck::KitapB), QStringLiteral("12"));
        QCOMPARE(t.cellText(12, ck::KitapB), QString());
        QCOMPARE(t.cellText(9, ck::CevapB), t.cellText(9, ck::CevapA));
        // The other course's places are not looked at.
        QCOMPARE(t.cellText(21, ck::KitapB), QStringLiteral("1"));
    }

    void releasingAKeyInALetterCellMovesTheActiveCell()
    {
        ExamFixture f;
        sinavHazirla(f);
        // Stored marks that are not letters.
        f.sql(QStringLiteral("update Kitap set k_cevap_A = 'Q' where k_derskodu = 1 and k_kitap_A in (1, 5)"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        QCOMPARE(t.cellText(5, ck::CevapA), QStringLiteral("Q"));
        // The stored letter typed again: no change, the cursor goes down.
        klavyeyle(w, 4, ck::CevapA);
        klavyeyleYaz(&w, t.cellText(4, ck::CevapA).toLower());
        QCOMPARE(t.activeRow(), 5);
        // On the mark that is not a letter a key moves the cursor up.
        klavyeyleYaz(&w, QStringLiteral("q"));
        QCOMPARE(t.activeRow(), 4);
        // The arrow moves the cursor once, on its press; its release moves nothing.
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.activeRow(), 5);
        // The first row has no row above it.
        klavyeyle(w, 1, ck::CevapA);
        klavyeyleYaz(&w, QStringLiteral("q"));
        QCOMPARE(t.activeRow(), 1);
    }

    // Letters typed into an empty key land one per row, each moving the cursor down.
    void typingAWholeCourseStoresEveryLetterInItsRow()
    {
        ExamFixture f;
        sinavHazirla(f, {0, 1, 1, 0, 0});
        f.sql(QStringLiteral("update Kitap set k_cevap_A = '', k_cevap_B = ''"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        GridView* spread = klavyeyle(w, 1, ck::CevapA);
        const QString a = QStringLiteral("ABCDEXIEDCbaxicdeABC");
        klavyeyleYaz(&w, a);
        QCOMPARE(t.activeRow(), 21);
        QCOMPARE(t.cellText(1, ck::EskiCevapA), QStringLiteral("A"));
        hucreyeTikla(spread, 1, ck::CevapB);
        const QString b = QStringLiteral("EDCBAEDCBAEDCBAEDCBA");
        klavyeyleYaz(&w, b);
        QCOMPARE(t.activeRow(), 21);
        QVERIFY(w.DegisiklikVar);
        f.kutular.expect(f.kutu(QStringLiteral("A kitapçığı içerisinde 21.nci satırda boş cevap bulunmaktadır."), Answer::Yes))
            .expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select k_cevap_A from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 harfListesi(a));
        QCOMPARE(f.sutun(QStringLiteral("select k_cevap_B from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 harfListesi(b));
        QCOMPARE(f.sutun(QStringLiteral("select k_kitap_B from Kitap where k_derskodu = 1 order by k_orjsoruno")).value(0),
                 QVariant(20));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 2 and k_cevap_A = ''")).toInt(), 15);
    }

    // A key that is not a letter of the list leaves the cell as it was and moves the cursor up;
    // the arrows move the cursor and never change a letter, also with the cell's list at hand.
    void otherKeysInALetterCellMoveTheCursorOnly()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        GridView* spread = klavyeyle(w, 4, ck::CevapA);
        klavyeyleYaz(&w, QStringLiteral("q"));
        QCOMPARE(t.activeRow(), 5);   // the stored "A" stays, so the cursor goes down
        t.setCellText(5, ck::CevapA, QString());
        klavyeyleYaz(&w, QStringLiteral("q"));
        QCOMPARE(t.activeRow(), 4);
        QCOMPARE(t.cellText(5, ck::CevapA), QString());
        // The cell's list is open for editing: Down moves on and the letter stays.
        const QModelIndex hucre = spread->model()->index(2, ck::CevapA - 1);
        spread->scrollTo(hucre);
        const QPoint orta = spread->visualRect(hucre).center();
        QTest::mouseClick(spread->viewport(), Qt::LeftButton, {}, orta);
        QTest::mouseDClick(spread->viewport(), Qt::LeftButton, {}, orta);
        QVERIFY(spread->findChild<GridComboBox*>());
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.activeRow(), 4);
        QCOMPARE(t.cellText(3, ck::CevapA), QStringLiteral("A"));
        tusaBas(&w, Qt::Key_Up);
        QCOMPARE(t.activeRow(), 3);
        QVERIFY(!w.DegisiklikVar);
    }

    // Places are typed as numbers; one above the course's count is refused with the message.
    void typedPlacesAreCheckedAgainstTheCount()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        GridView* spread = klavyeyle(w, 1, ck::KitapB);
        f.kutular.expect(f.kutu(QStringLiteral("Girmiş olduğunuz soru sayısı derse ait soru sayısından büyük olduğu için "
                                               "girdiğiniz değer kabul edilmeyecektir.\r\nLütfen kontrol edip ders soru "
                                               "sayısından büyük bir değer girmeyiniz.")));
        klavyeyleYaz(&w, QStringLiteral("2x5"));
        tusaBas(&w, Qt::Key_Down);
        QCOMPARE(t.cellText(1, ck::KitapB), QStringLiteral("20"));
        QVERIFY(!w.DegisiklikVar);
        QVERIFY(f.kutular.verifyDone());
        // A place within the count is taken; question 16, which held it, takes the freed place.
        hucreyeTikla(spread, 1, ck::KitapB);
        klavyeyleYaz(&w, QStringLiteral("5"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(t.cellText(1, ck::KitapB), QStringLiteral("5"));
        QCOMPARE(t.cellText(16, ck::KitapB), QStringLiteral("20"));
        QVERIFY(w.DegisiklikVar);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_kitap_B = 21 - k_orjsoruno")).toInt(), 20);
    }

    // A booklet-A place beyond the cell's range stays in its editor as typed, not cut to its first
    // digits; mended, it is stored.
    void aPlaceOutOfRangeStaysAsTyped()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        klavyeyle(w, 3, ck::KitapA);
        klavyeyleYaz(&w, QStringLiteral("123456789"));
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(t.editMode());
        QCOMPARE(t.cellText(3, ck::KitapA), QStringLiteral("3"));
        auto* kutu = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        QVERIFY(kutu);
        QCOMPARE(kutu->text(), QStringLiteral("123456789"));
        QVERIFY(!w.DegisiklikVar);
        tusaBas(&w, Qt::Key_Backspace);
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(!t.editMode());
        QCOMPARE(t.cellText(3, ck::KitapA), QStringLiteral("12345678"));
        QVERIFY(w.DegisiklikVar);
    }

    // A booklet-A place the cell does not take stops the save, the exit and the window's close, with
    // the cell named, and stays in its editor; mended, it is stored before any of them acts.
    void aPlaceTheCellDoesNotTakeStopsLeaving_data()
    {
        QTest::addColumn<int>("cikis"); // 0 "K&aydet", 1 "Çı&kış", 2 the window's close box
        QTest::newRow("cmd_kaydet") << 0;
        QTest::newRow("cmd_cikis") << 1;
        QTest::newRow("close box") << 2;
    }
    void aPlaceTheCellDoesNotTakeStopsLeaving()
    {
        QFETCH(int, cikis);
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        doldur(t);
        klavyeyle(w, 3, ck::KitapA);
        klavyeyleYaz(&w, QStringLiteral("123456789"));
        auto ayril = [&] {
            if (cikis == 2)
                kapatmaKutusunaBas(&w);
            else
                tikla(&w, cikis == 0 ? QStringLiteral("cmd_kaydet") : QStringLiteral("cmd_cikis"));
            QCoreApplication::processEvents();
        };
        f.kutular.expect(f.kutu(QStringLiteral("3. satır, A kitabı sütunu: Girdiğiniz sayı 1 ile 99999999 arasında bir tam "
                                               "sayı olmalıdır.")));
        ayril();
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(w.isVisible());
        QVERIFY(t.editMode());
        QCOMPARE(t.cellText(3, ck::KitapA), QStringLiteral("3"));
        QCOMPARE(qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget())->text(), QStringLiteral("123456789"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_orjsoruno = 3")).toInt(), 1);

        // Mended, the place is in its cell before the button acts: the save checks it, the exit asks.
        tusaBas(&w, Qt::Key_Backspace);
        if (cikis == 0)
            f.kutular.expect(f.kutu(QStringLiteral("sırası 12345678, 1 ile 20 arasında olmalıdır.")));
        else if (cikis == 1)
            f.kutular.expect(f.kutu(QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?"), Answer::No));
        ayril();
        QVERIFY(!t.editMode());
        QCOMPARE(t.cellText(3, ck::KitapA), QStringLiteral("12345678"));
        QVERIFY(w.DegisiklikVar);
        QCOMPARE(w.isVisible(), cikis == 0);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_orjsoruno = 3")).toInt(), 1);
    }

    // A booklet-B place is a whole number within the course's count: a fraction, "1.000" (one
    // thousand) or a number past any integer is refused by name and the earlier place comes back;
    // no other question's place moves, and the save stores the places as they were.
    void aBookletPlaceIsAWholeNumberWithinTheCount_data()
    {
        const QString kesir = QStringLiteral("B kitapçığının 1. satırına girdiğiniz \"%1\" bir tam sayı olmadığı için "
                                             "kabul edilmeyecektir.");
        const QString fazla = QStringLiteral("Girmiş olduğunuz soru sayısı derse ait soru sayısından büyük olduğu için");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("2,5") << "2,5" << kesir.arg(QStringLiteral("2,5"));
        QTest::newRow("2.5") << "2.5" << kesir.arg(QStringLiteral("2.5"));
        QTest::newRow("1.000") << "1.000" << fazla;
        QTest::newRow("99999999999") << "99999999999" << fazla;
    }
    void aBookletPlaceIsAWholeNumberWithinTheCount()
    {
        QFETCH(QString, yazilan);
        QFETCH(QString, mesaj);
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        doldur(t);
        klavyeyle(w, 1, ck::KitapB);
        f.kutular.expect(f.kutu(mesaj));
        klavyeyleYaz(&w, yazilan);
        tusaBas(&w, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(sutunMetinleri(t, ck::KitapB).mid(0, 3), (QStringList{"1", "2", "3"}));
        QVERIFY(!w.DegisiklikVar);
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_kitap_B = k_orjsoruno")).toInt(), 35);
    }

    // Türkçe cut from 20 to 15 questions in the course editor: the stored booklet-B places 20 to
    // 16 of its first five questions no longer fit. Opening the key names them, saving refuses
    // them and stores nothing; once they are typed anew the key is saved.
    void placesLeftBeyondACutCountAreNamedAndRefused()
    {
        ExamFixture f;
        sinavHazirla(f);
        ctx().BesDers = 1;
        {
            frmSoruSayilari sayilar;
            sayilar.yukle(QString());
            hucreyeYaz(bul<GridView>(&sayilar, QStringLiteral("sprDersler")), 1, 2, QStringLiteral("15"));
            f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
            tikla(&sayilar, QStringLiteral("cmdKaydet"));
        }
        QString uymayanlar = QStringLiteral("Cevap anahtarındaki kitapçık sıraları derslerin soru sayılarına uymuyor:");
        for (int q = 1; q <= 5; ++q)
            uymayanlar += QStringLiteral("\r\nTürkçe, B kitapçığı, %1. soru: sırası %2, 1 ile 15 arasında olmalıdır.")
                              .arg(q)
                              .arg(21 - q);
        f.kutular.expect(f.kutu(uymayanlar + QStringLiteral("\r\nLütfen bu sıraları düzeltiniz;")));
        frm_cevapanahtari w;
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));

        // MATEMATİK, padded to its 15 questions by the course editor, has no letters yet.
        const ExpectedBox bosCevap = f.kutu(QStringLiteral("A kitapçığı içerisinde 16.nci satırda boş cevap"), Answer::Yes);
        f.kutular.expect(bosCevap).expect(f.kutu(uymayanlar + QStringLiteral("\r\nCevap anahtarı kaydedilmedi.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_derskodu = 1 and k_kitap_B = 21 - k_orjsoruno"))
                     .toInt(),
                 15);

        auto* spread = bul<GridView>(&w, QStringLiteral("spread"));
        for (int q = 1; q <= 5; ++q)
            hucreyeYazarakGir(spread, q, ck::KitapB, QString::number(q));
        f.kutular.expect(bosCevap).expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select k_kitap_B from Kitap where k_derskodu = 1 order by k_orjsoruno")),
                 (QVariantList{1, 2, 3, 4, 5, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6}));
    }

    // A stored booklet-B place 0 (question 1) shows as an empty cell. Opening the key names the
    // question whose place is missing; the save, which would give the empty cell place 1 that
    // question 20 holds, names the same question, not question 20, and stores nothing.
    void aPlaceZeroNamesItsQuestion()
    {
        ExamFixture f;
        sinavHazirla(f);
        f.sql(QStringLiteral("update Kitap set k_kitap_B = 0 where k_derskodu = 1 and k_orjsoruno = 1"));
        const QString eksik = QStringLiteral("uymuyor:\r\nTürkçe, B kitapçığı, 1. soru: sırası verilmemiş.\r\n");
        f.kutular.expect(f.kutu(eksik + QStringLiteral("Lütfen bu sıraları düzeltiniz;")));
        frm_cevapanahtari w;
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(w.grid()->cellText(1, ck::KitapB), QString());
        f.kutular.expect(f.kutu(QStringLiteral("B kitapçığı içerisinde 1.nci satırda boş soru sayısı"), Answer::Yes))
            .expect(f.kutu(eksik + QStringLiteral("Cevap anahtarı kaydedilmedi.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(f.deger(QStringLiteral("select k_kitap_B from Kitap where k_derskodu = 1 and k_orjsoruno = 1")).toInt(), 0);
    }

    // Enter in the grid ends an edit and does nothing else: the key is not saved.
    void enterInTheGridDoesNotSave()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        klavyeyle(w, 2, ck::KitapB);
        tusaBas(&w, Qt::Key_Return);
        klavyeyleYaz(&w, QStringLiteral("3"));
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(w.grid()->cellText(2, ck::KitapB), QStringLiteral("3"));
        tusaBas(&w, Qt::Key_Enter);
        QCOMPARE(f.deger(QStringLiteral("select k_kitap_B from Kitap where k_orjsoruno = 2")).toInt(), 19);
        QVERIFY(w.isVisible());
    }

    void typedTopicsAreFoundOrAdded()
    {
        ExamFixture f;
        sinavHazirla(f);
        for (int i = 1; i <= 12; ++i)
            f.sql(QStringLiteral("insert into Konular values (2, ?, ?)"), {QStringLiteral("K%1").arg(i), QStringLiteral("Konu %1").arg(i)});
        f.sql(QStringLiteral("insert into Konular values (2, 'MATEMAT13', 'Dolu')"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        auto* spread = bul<GridView>(&w, QStringLiteral("spread"));
        hucreyeYaz(spread, 21, ck::Konu, QStringLiteral("Konu 4"));
        QCOMPARE(t.cellText(21, ck::KonuKodu), QStringLiteral("K4"));
        hucreyeYaz(spread, 22, ck::Konu, QStringLiteral("Üslü'Sayılar"));
        QCOMPARE(t.cellText(22, ck::KonuKodu), QStringLiteral("MATEMAT14"));
        QCOMPARE(f.deger(QStringLiteral("select KonuAd from Konular where KonuKod = 'MATEMAT14'")).toString(),
                 QStringLiteral("Üslü`Sayılar"));
        hucreyeYaz(spread, 23, ck::Konu, QStringLiteral("Üslü'Sayılar"));
        QCOMPARE(t.cellText(23, ck::KonuKodu), QStringLiteral("MATEMAT14"));
        hucreyeYaz(spread, 21, ck::Konu, QStringLiteral("  "));
        QCOMPARE(t.cellText(21, ck::KonuKodu), QStringLiteral("0"));
        QVERIFY(w.DegisiklikVar);
    }

    void typingInATopicCellCompletesFromThePool_data()
    {
        QTest::addColumn<bool>("eskiKonular");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("secici");   // the picker opens
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::newRow("one name begins so") << true << "konu 5" << false << "K5" << "Konu 5";
        QTest::newRow("several: the picker chooses") << true << "Konu 1" << true << "K11" << "Konu 11";
        QTest::newRow("no name: tried as a code") << true << "k7" << false << "K7" << "Konu 7";
        QTest::newRow("year setting off") << false << "konu 5" << false << "" << "konu 5";
    }
    void typingInATopicCellCompletesFromThePool()
    {
        QFETCH(bool, eskiKonular);
        QFETCH(QString, yazilan);
        QFETCH(bool, secici);
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        ExamFixture f;
        sinavHazirla(f);
        for (int i = 1; i <= 12; ++i)
            f.sql(QStringLiteral("insert into Konular values (2, ?, ?)"), {QStringLiteral("K%1").arg(i), QStringLiteral("Konu %1").arg(i)});
        QVERIFY(QFile::copy(f.kok.yol(QStringLiteral("Startup.mdx")), f.kok.startup()));
        CoreTestRoot::sql(f.kok.startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, EskiKonulariCagar) "
                                                          "values ('2026', 1, ?)"), {eskiKonular ? -1 : 0});
        bool acildi = false;
        frm_cevapanahtari::konuSecici = [&](QWidget*, const QString& ders, const QString& dersAdi, QString& k, QString& a) {
            acildi = true;
            [&] { QCOMPARE(ders, QStringLiteral("2")); QCOMPARE(dersAdi, QStringLiteral("MATEMATİK")); QCOMPARE(a, yazilan); }();
            k = QStringLiteral("K11");
            a = QStringLiteral("Konu 11");
            return true;
        };
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        // Typed key by key, the first letter alone would open the picker: the name is pasted
        // into the cell's editor with Shift+Insert (Ctrl+V leaves Ctrl as the last key, which
        // stops the completion).
        QApplication::clipboard()->setText(yazilan);
        hucreyeCiftTikla(bul<GridView>(&w, QStringLiteral("spread")), 21, ck::Konu);
        auto* kutu = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(kutu);
        tusaBas(&w, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(acildi, secici);
        QCOMPARE(t.cellText(21, ck::KonuKodu), kod);
        QCOMPARE(kutu->text(), ad);
        // A topic found or chosen is a change of the key at once.
        QCOMPARE(w.DegisiklikVar, !kod.isEmpty());
        // Enter stores what the editor shows, with the code of the name found or chosen.
        tusaBas(&w, Qt::Key_Return);
        QCOMPARE(t.cellText(21, ck::Konu), ad);
        if (!kod.isEmpty())
            QCOMPARE(t.cellText(21, ck::KonuKodu), kod);
        QVERIFY(w.DegisiklikVar);
    }

    void savingRefreshesTopicNamesEverywhere()
    {
        ExamFixture f;
        sinavHazirla(f, {0, 1, 0, 0, 0});
        f.sql(QStringLiteral("insert into Konular values (1, 'T1', 'Yeni Ad')"));
        f.sql(QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu) values (1, 'T1', 'Eski Ad')"));
        f.sql(QStringLiteral("update Kitap set k_konukod = 'T1', k_konu = 'Eski Ad' where k_orjsoruno <= 2"));
        f.sql(QStringLiteral("update Kitap set k_konukod = 'T9', k_konu = 'Kayıp' where k_orjsoruno = 3"));
        frm_cevapanahtari w;
        GridTable& t = *w.grid();
        for (int r = 1; r <= t.maxRows(); ++r)
            t.setCellText(r, ck::CevapA, QStringLiteral("B"));
        f.kutular.expect(f.kutu(QStringLiteral("başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QCOMPARE(t.cellText(1, ck::Konu), QStringLiteral("Yeni Ad"));
        QCOMPARE(f.sutun(QStringLiteral("select k_konu from Kitap where k_konukod = 'T1'")),
                 (QVariantList{QStringLiteral("Yeni Ad"), QStringLiteral("Yeni Ad")}));
        QCOMPARE(f.deger(QStringLiteral("select konu from KonuYorum")).toString(), QStringLiteral("Yeni Ad"));
        QCOMPARE(f.deger(QStringLiteral("select KonuAd from Konular where KonuKod = 'T9'")).toString(), QStringLiteral("Kayıp"));
        QCOMPARE(f.deger(QStringLiteral("select k_konukod from Kitap where k_orjsoruno = 4 and k_derskodu = 1")).toString(),
                 QStringLiteral("0"));
    }

    // F12 in the topic cell opens the topic picker; a typed character never does, whatever its
    // Qt code ("{" is 123, F12's Windows code).
    void onlyF12OpensTheTopicPicker_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("acilir");
        QTest::newRow("F12") << int(Qt::Key_F12) << true;
        QTest::newRow("{") << int(Qt::Key_BraceLeft) << false;
    }
    void onlyF12OpensTheTopicPicker()
    {
        QFETCH(int, tus);
        QFETCH(bool, acilir);
        ExamFixture f;
        sinavHazirla(f);
        bool acildi = false;
        frm_cevapanahtari::konuSecici = [&](QWidget*, const QString&, const QString&, QString&, QString&) {
            acildi = true;
            return false;
        };
        frm_cevapanahtari w;
        klavyeyle(w, 2, ck::Konu);
        if (acilir)
            tusaBas(&w, Qt::Key(tus));
        else
            klavyeyleYaz(&w, QString(QChar(tus)));
        QCOMPARE(acildi, acilir);
    }

    // Until the curriculum's windows are installed, the entries that open them say so.
    void unbuiltTopicAndOutcomeWindowsSaySo()
    {
        ExamFixture f;
        sinavHazirla(f);
        frm_cevapanahtari w;
        GridView* spread = klavyeyle(w, 2, ck::Konu);
        const QString yok = QStringLiteral("Bu işlev henüz kullanılamıyor.");
        f.kutular.expect(f.kutu(yok)).expect(f.kutu(yok)).expect(f.kutu(yok));
        tusaBas(&w, Qt::Key_F12);
        const QModelIndex kazanim = spread->model()->index(1, ck::Kazanim - 1);
        spread->scrollTo(kazanim);
        QTest::mouseClick(spread->viewport(), Qt::LeftButton, {}, spread->visualRect(kazanim).center());
        tikla(&w, QStringLiteral("cmdYorum"));
        QCOMPARE(w.grid()->cellText(2, ck::KazanimGuid), QStringLiteral("g1,g2"));
        QVERIFY(!w.DegisiklikVar);
    }

    void theOutcomePickerSetsTheOutcomeCells_data()
    {
        QTest::addColumn<bool>("aktar");
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<QString>("hucre");
        QTest::addColumn<QString>("liste");
        QTest::newRow("three chosen") << true << "a,b,c" << "Detay" << "a,b,c";
        QTest::newRow("all removed") << true << "" << "Ekle" << "";
        QTest::newRow("closed without Aktar") << false << "" << "Detay" << "g1,g2";
    }
    void theOutcomePickerSetsTheOutcomeCells()
    {
        QFETCH(bool, aktar);
        QFETCH(QString, secilen);
        QFETCH(QString, hucre);
        QFETCH(QString, liste);
        ExamFixture f;
        sinavHazirla(f);
        QString verilen;
        frm_cevapanahtari::kazanimSecici = [&](QWidget*, const QString& guidler) -> std::optional<QString> {
            verilen = guidler;
            return aktar ? std::optional<QString>(secilen) : std::nullopt;
        };
        frm_cevapanahtari w;
        hucreyeGel(bul<GridView>(&w, QStringLiteral("spread")), 2, ck::Kazanim);
        QCOMPARE(verilen, QStringLiteral("g1,g2"));
        QCOMPARE(w.grid()->cellText(2, ck::Kazanim), hucre);
        QCOMPARE(w.grid()->cellText(2, ck::KazanimGuid), liste);
        // A new outcome list is a change to ask about on leaving.
        QCOMPARE(w.DegisiklikVar, liste != QStringLiteral("g1,g2"));
    }
};

QTEST_MAIN(TestCevapAnahtari)
#include "tst_frm_cevapanahtari.moc"
