#include "KatalogTestRoot.h"

#include "curriculum/FrmKazanimDuzenle.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/BozukVeritabani.h"
#include "support/Klavye.h"
#include "support/TutulanVeritabani.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using F = FrmKazanimDuzenle;

namespace {

const char* gridAdi[] = {"SpSeviye", "SpBanka", "SpUnite", "SpKonu", "SpAltKonu", "SpKazanim"};

struct Katalog : KatalogTestRoot {
    explicit Katalog(bool agac = true)
    {
        katalogOlustur();
        if (agac)
            ornekAgac();
        ctx().YazmaYetkisi = true;
    }
};

// Rows per table, level to outcome.
QString sayilar(const KatalogTestRoot& k)
{
    QStringList s;
    for (const char* t : {"KV_Seviyeler", "KV_Bankalar", "KV_Uniteler", "KV_Konular", "KV_AltKonu", "KV_Kazanimlar"})
        s << k.tekDeger(QStringLiteral("select count(*) from ") + QLatin1String(t)).toString();
    return s.join(u',');
}

// The sample tree with an outcome under sub-topic 2 and one whose sub-topic the topic lacks.
struct Silinecek : Katalog {
    Silinecek()
    {
        kazanim(3, 2, QStringLiteral("EBOB bulur."), QStringLiteral("{G3}"));
        kazanim(4, 9, QStringLiteral("Sahipsiz."), QStringLiteral("{G4}"));
    }
};

ExpectedBox onay(const QString& uyari, Answer cevap)
{
    return {.textContains = QStringLiteral("\r\n\r\n") + uyari + QStringLiteral("\r\nSilme İşlemine Devam Etmek İstiyor musunuz?"),
            .answer = cevap,
            .title = QStringLiteral("Uyarı"),
            .buttons = Buttons::YesNo,
            .defaultAnswer = Answer::No};
}

QStringList sutun(GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s;
}

// The user moves the grid's active row with the arrow keys.
void satiraGit(F& w, int d, int satir)
{
    auto* view = kontrol<GridView>(&w, QString::fromLatin1(gridAdi[d]));
    odakla(&w, view);
    while (view->table()->activeRow() < satir)
        tusaBas(&w, Qt::Key_Down);
    while (view->table()->activeRow() > satir)
        tusaBas(&w, Qt::Key_Up);
}

// Answers the entry dialog that the button opens: types the name and presses Enter.
void diyalogaYaz(F& w, const QString& dugme, const QString& kutu, const QString& ad)
{
    odakla(&w, kontrol<QPushButton>(&w, dugme));
    QTimer::singleShot(0, &w, [=] {
        QWidget* d = QApplication::activeModalWidget();
        QVERIFY(d);
        auto* k = kontrol<QLineEdit>(d, kutu);
        k->setFocus();
        k->clear();
        metinYaz(k, ad);
        QTest::keyClick(k, Qt::Key_Return);
    });
    tikla(&w, dugme);
}

} // namespace

class TstFrmKazanimDuzenle : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // Opening lists down the first row of every level; a topic with sub-topics shows its first
    // sub-topic's outcomes; moving to another sub-topic narrows to its outcomes.
    void listingChain()
    {
        Katalog k;
        k.kazanim(3, 2, QStringLiteral("EBOB bulur."), QStringLiteral("{G3}"));
        F w;
        QCOMPARE(sutun(*w.grid(F::Seviye), 2), QStringList{"8. Sınıf"});
        QCOMPARE(sutun(*w.grid(F::Unite), 3), QStringList{"Sayılar"});
        QCOMPARE(sutun(*w.grid(F::AltKonu), 3), (QStringList{"Asal", "EBOB"}));
        QCOMPARE(w.grid(F::AltKonu)->activeRow(), 1);
        QCOMPARE(sutun(*w.grid(F::Kazanim), 1), QStringList{"Asal sayıları belirler."});
        satiraGit(w, F::AltKonu, 2);
        QCOMPARE(sutun(*w.grid(F::Kazanim), 1), QStringList{"EBOB bulur."});
        // Without sub-topics a topic shows all its outcomes.
        k.sql(QStringLiteral("delete from KV_AltKonu"));
        w.KonulariListele(1, 1, 1);
        QCOMPARE(sutun(*w.grid(F::Kazanim), 1), (QStringList{"Çarpanları bulur.", "Asal sayıları belirler.", "EBOB bulur."}));
        k.dogrula();
    }

    void preconditions_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("course") << "CmdBankaEkle" << "Yeni ders eklemek için seviye girişi yapılmış olmalıdır!";
        QTest::newRow("outcome") << "CmdKazanimEkle" << "Yeni kazanım eklemek için konu girişi yapılmış olmalıdır!";
        QTest::newRow("change level") << "CmdSeviyeDegistir" << "Seviye değiştirmek için bir seviye seçilmiş olmalıdır!";
        QTest::newRow("delete outcome") << "CmdKazanimSil" << "Silinebilecek kazanım bilgisi yok!";
    }
    void preconditions()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, mesaj);
        Katalog k(false);
        F w;
        for (int d = F::Seviye; d <= F::Kazanim; ++d)
            QCOMPARE(w.grid(F::Duzey(d))->maxRows(), 0);
        k.kutular.expect({.textContains = mesaj, .icon = Icon::Critical});
        tikla(&w, dugme);
        k.dogrula();
    }

    void withoutCatalogueButtonsDisabled()
    {
        KatalogTestRoot k(false);
        k.kutular.expect({.textContains = QStringLiteral("dosyası bulunamadı")});
        F w;
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("CmdSeviyeEkle"))->isEnabled());
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("CmdKazanimSil"))->isEnabled());
        k.dogrula();
    }

    // A new level stands at its place in the order and is the active row, the grids below it
    // empty; a rename stays in place.
    void addAndRename()
    {
        Katalog k;
        F w;
        diyalogaYaz(w, QStringLiteral("CmdSeviyeEkle"), QStringLiteral("TxtSeviye"), QStringLiteral("5. Sınıf"));
        QCOMPARE(sutun(*w.grid(F::Seviye), 2), (QStringList{"5. Sınıf", "8. Sınıf"}));
        QCOMPARE(w.grid(F::Seviye)->activeRow(), 1);
        QCOMPARE(sutun(*w.grid(F::Seviye), 1), (QStringList{"2", "1"}));
        QCOMPARE(w.grid(F::Banka)->maxRows(), 0);
        QVERIFY(w.GSeviyeGUID.isEmpty() && w.GSeviyeAdi.isEmpty());

        satiraGit(w, F::Seviye, 2);
        QCOMPARE(w.grid(F::Banka)->maxRows(), 1);
        diyalogaYaz(w, QStringLiteral("CmdSeviyeDegistir"), QStringLiteral("TxtSeviye"), QStringLiteral("1. Sınıf"));
        QCOMPARE(sutun(*w.grid(F::Seviye), 2), (QStringList{"5. Sınıf", "1. Sınıf"}));
        QCOMPARE(w.grid(F::Banka)->maxRows(), 1);

        // An outcome added while sub-topic 1 is active goes under it, with its parents.
        diyalogaYaz(w, QStringLiteral("CmdKazanimEkle"), QStringLiteral("TxtKazanim"), QStringLiteral("Yeni kazanım"));
        QCOMPARE(k.tekDeger(QStringLiteral("select Seviye || Banka || Unite || Konu || AltKonu || '/' || KazanimID from "
                                           "KV_Kazanimlar where Kazanim = 'Yeni kazanım'"))
                     .toString(),
                 QStringLiteral("15371/3"));
        QCOMPARE(w.grid(F::Kazanim)->cellText(w.grid(F::Kazanim)->activeRow(), 1), QStringLiteral("Yeni kazanım"));
        k.dogrula();
    }

    // Each deletion takes everything below the row; an outcome of the topic whose sub-topic the
    // topic lacks stays.
    void cascades_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("outcome") << "CmdKazanimSil" << "Kazanım Silinecek!" << "1,1,1,1,2,3";
        QTest::newRow("sub-topic") << "CmdAltKonuSil" << "Alt Konu ve Bu Alt Konuya Bağlı Kazanımlar Silinecek!"
                                   << "1,1,1,1,1,3";
        QTest::newRow("topic") << "CmdKonuSil" << "Konu ve Bu Konuya Ait Alt Konu ve Kazanımlar Silinecek!" << "1,1,1,0,0,1";
        QTest::newRow("unit") << "CmdUniteSil" << "Ünite ve Bu Üniteye Ait Konu, Alt Konu ve Kazanımlar Silinecek!"
                              << "1,1,0,0,0,1";
        QTest::newRow("course") << "CmdBankaSil" << "Ders ve Bu Derse Ait Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!"
                                << "1,0,0,0,0,1";
        QTest::newRow("level") << "CmdSeviyeSil"
                               << "Seviye ve Bu Seviyeye Ait Ders, Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!"
                               << "0,0,0,0,0,1";
    }
    void cascades()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, uyari);
        QFETCH(QString, kalan);
        Silinecek k;
        F w;
        k.kutular.expect(onay(uyari, Answer::No));
        tikla(&w, dugme);
        QCOMPARE(sayilar(k), QStringLiteral("1,1,1,1,2,4"));
        k.kutular.expect(onay(uyari, Answer::Yes));
        tikla(&w, dugme);
        QCOMPARE(sayilar(k), kalan);
        if (dugme == u"CmdKonuSil")
            QCOMPARE(k.tekDeger(QStringLiteral("select Kazanim from KV_Kazanimlar")).toString(), QStringLiteral("Sahipsiz."));
        k.dogrula();
    }

    // Deleting a row lists the children of the row that takes its place; the last one empties
    // the grids below.
    void gridAfterDelete()
    {
        Silinecek k;
        F w;
        satiraGit(w, F::AltKonu, 2);
        QCOMPARE(sutun(*w.grid(F::Kazanim), 1), QStringList{"EBOB bulur."});
        k.kutular.expect(onay(QStringLiteral("Alt Konu ve Bu Alt Konuya Bağlı Kazanımlar Silinecek!"), Answer::Yes));
        tikla(&w, QStringLiteral("CmdAltKonuSil"));
        QCOMPARE(sutun(*w.grid(F::AltKonu), 3), QStringList{"Asal"});
        QCOMPARE(w.grid(F::AltKonu)->activeRow(), 1);
        QCOMPARE(sutun(*w.grid(F::Kazanim), 1), QStringList{"Asal sayıları belirler."});
        k.kutular.expect(onay(QStringLiteral("Konu ve Bu Konuya Ait Alt Konu ve Kazanımlar Silinecek!"), Answer::Yes));
        tikla(&w, QStringLiteral("CmdKonuSil"));
        QCOMPARE(w.grid(F::Konu)->maxRows(), 0);
        QCOMPARE(w.grid(F::AltKonu)->maxRows(), 0);
        QCOMPARE(w.grid(F::Kazanim)->maxRows(), 0);
        k.dogrula();
    }

    // A parent row that vanished meanwhile: the cascade is undone and the failure shown.
    void failedDeleteChangesNothing()
    {
        Silinecek k;
        F w;
        k.sql(QStringLiteral("delete from KV_Konular"));
        k.kutular.expect(onay(QStringLiteral("Konu ve Bu Konuya Ait Alt Konu ve Kazanımlar Silinecek!"), Answer::Yes));
        k.kutular.expect({.textContains = QStringLiteral("Konu Kayıdı Silinemedi!"), .title = QStringLiteral("Uyarı")});
        tikla(&w, QStringLiteral("CmdKonuSil"));
        QCOMPARE(sayilar(k), QStringLiteral("1,1,1,0,2,4"));
        QCOMPARE(w.grid(F::Konu)->maxRows(), 1);
        k.dogrula();
    }

    // A delete whose catalogue fails under it: the failure's own box is the command's one box, and
    // nothing is deleted.
    void failedStoreIsTheOneBox_data()
    {
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<QString>("uyari");
        QTest::newRow("level") << "CmdSeviyeSil" << "Seviye ve Bu Seviyeye Ait Ders, Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!";
        QTest::newRow("topic") << "CmdKonuSil" << "Konu ve Bu Konuya Ait Alt Konu ve Kazanımlar Silinecek!";
    }
    void failedStoreIsTheOneBox()
    {
        QFETCH(QString, dugme);
        QFETCH(QString, uyari);
        Silinecek k;
        F w;
        TutulanVeritabani baskaProgram(k.katalog());
        k.kutular.expect(onay(uyari, Answer::Yes));
        k.kutular.expect({.textContains = QStringLiteral("Kazanım kataloğu başka bir program tarafından kullanılıyor."),
                          .title = QStringLiteral("Dikkat")});
        tikla(&w, dugme);
        baskaProgram.birak();
        QCOMPARE(sayilar(k), QStringLiteral("1,1,1,1,2,4"));
        k.dogrula();
    }

    // A catalogue damaged while the window holds it open: a delete tells the damage once, in
    // words naming the file, never the common error report nor a second box, and writes nothing.
    void damagedWhileOpen_data()
    {
        QTest::addColumn<QString>("bozukluk");
        QTest::newRow("a table dropped") << "tablo";
        QTest::newRow("the header written over") << "baslik";
    }
    void damagedWhileOpen()
    {
        QFETCH(QString, bozukluk);
        Silinecek k;
        F w;
        if (bozukluk == QLatin1String("tablo")) {
            k.sql(QStringLiteral("DROP TABLE KV_Bankalar"));
        } else {
            QFile f(k.katalog());
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.write(QByteArray(16, 'x'));
        }
        const auto baytlar = [&k] { return dosyaBaytlari(k.katalog()) + dosyaBaytlari(k.katalog() + QStringLiteral("-wal")); };
        const QByteArray once = baytlar();
        k.kutular.expect(onay(QStringLiteral("Seviye ve Bu Seviyeye Ait Ders, Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!"),
                              Answer::Yes));
        k.kutular.expect({.textContains = QStringLiteral(" bir veritabanı değil ya da bozuk."), .title = QStringLiteral("Dikkat")});
        tikla(&w, QStringLiteral("CmdSeviyeSil"));
        k.dogrula();
        QVERIFY2(k.kutular.boxes().last().text.contains(QFileInfo(k.katalog()).absoluteFilePath()),
                 qPrintable(k.kutular.boxes().last().text));
        QCOMPARE(baytlar(), once);
    }

    // A catalogue with a page of its levels damaged: the opening tells it, and leaves nothing to
    // press; a click on "Sil" brings no second box.
    void damagedPageLeavesNothingToPress()
    {
        Silinecek k;
        bozulmusYap(k.katalog(), 6, {QStringLiteral("KV_Seviyeler"), QStringLiteral("Adi")});
        const QByteArray once = dosyaBaytlari(k.katalog());
        k.kutular.expect({.textContains = QStringLiteral(" Dosyası Açılamadı: bir kazanım veri tabanı değil ya da bozuk.")});
        F w;
        w.show();
        auto* sil = kontrol<QPushButton>(&w, QStringLiteral("CmdSeviyeSil"));
        QVERIFY(!sil->isEnabled());
        QTest::mouseClick(sil, Qt::LeftButton);
        k.dogrula();
        QCOMPARE(dosyaBaytlari(k.katalog()), once);
        for (const char* ek : {"-wal", "-shm", "-journal"})
            QVERIFY(!QFile::exists(k.katalog() + QLatin1String(ek)));
    }

    void deleteNeedsWriteRight()
    {
        Silinecek k;
        ctx().YazmaYetkisi = false;
        F w;
        k.kutular.expect({.textContains = QStringLiteral("kaydetme yetkiniz yok")});
        tikla(&w, QStringLiteral("CmdSeviyeSil"));
        QCOMPARE(sayilar(k), QStringLiteral("1,1,1,1,2,4"));
        k.dogrula();
    }

    // Left and right move between the grids; from a topic without sub-topics straight to the
    // outcomes.
    void keysMoveBetweenGrids()
    {
        Katalog k;
        k.sql(QStringLiteral("delete from KV_AltKonu"));
        F w;
        auto* konu = kontrol<GridView>(&w, QStringLiteral("SpKonu"));
        odakla(&w, konu);
        tusaBas(&w, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), kontrol<QWidget>(&w, QStringLiteral("SpKazanim")));
        tusaBas(&w, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), konu);
        tusaBas(&w, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), kontrol<QWidget>(&w, QStringLiteral("SpUnite")));
        k.dogrula();
    }
};

QTEST_MAIN(TstFrmKazanimDuzenle)
#include "tst_frmkazanimduzenle.moc"
