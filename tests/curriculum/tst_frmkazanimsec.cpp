#include "KatalogTestRoot.h"

#include "curriculum/FrmKazanimSec.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString guid(int n)
{
    return QStringLiteral("{AAAAAAAA-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

// The sample tree, a second topic 8 "Üslü Sayılar" in the same unit with outcomes 11 to 14, and
// outcomes 3 to 6 under sub-topic 1 of topic 7.
struct Katalog : KatalogTestRoot {
    Katalog()
    {
        katalogOlustur();
        ornekAgac();
        sql(QStringLiteral("insert into KV_Konular (ID, BankaID, SeviyeNo, UniteNo, Sira, Adi, GUID) values (8, 5, 1, 3, "
                           "0, 'Üslü Sayılar', '{K8}')"));
        for (int i = 3; i <= 6; ++i)
            kazanim(i, 1, QStringLiteral("Kural %1").arg(i), guid(i));
        for (int i = 11; i <= 14; ++i)
            kazanim(i, 0, QStringLiteral("Üs kuralı %1").arg(i), guid(i), 8);
    }
};

QStringList isaretliler(GridTable& g)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.cellText(r, 8) == u"1")
            s << g.cellText(r, 9);
    return s;
}

int satirBul(GridTable& g, const QString& guidMetni)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.cellText(r, 9) == guidMetni)
            return r;
    return 0;
}

// The user ticks or unticks a row: a click on its outcome, Right to its box, Space.
void isaretle(FrmKazanimSec& w, int r)
{
    auto* view = kontrol<GridView>(&w, QStringLiteral("sprkazanim"));
    hucreyeGel(view, r, 7);
    tusaBas(&w, Qt::Key_Right);
    QCOMPARE(view->table()->activeCol(), 8);
    tusaBas(&w, Qt::Key_Space);
}

} // namespace

class TstFrmKazanimSec : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void missingCatalogue()
    {
        KatalogTestRoot k;
        k.kutular.expect({.textContains = QStringLiteral("KAZANIM.MDBDosyası Bulunamadı")});
        FrmKazanimSec w;
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbseviyeler"))->count(), 0);
        QCOMPARE(w.sprkazanim()->maxRows(), 0);
        k.dogrula();
    }

    // Without outcomes: the first entry of every list, the first sub-topic's outcomes after a
    // heading row without a check box, nothing ticked.
    void opensOnFirstEntries()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(QString());
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbseviyeler"))->currentText(), QStringLiteral("01--8. Sınıf"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbDersler"))->currentText(), QStringLiteral("0005--Matematik"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("Sayılar|5|3"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo2"))->currentText(), QStringLiteral("Çarpanlar|7|3"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo3"))->currentText(), QStringLiteral("Asal|1|7"));
        GridTable& g = *w.sprkazanim();
        QCOMPARE(g.maxRows(), 6);
        QCOMPARE(g.cellText(1, 7), QStringLiteral("(*) Matematik Sayılar Çarpanlar"));
        QCOMPARE(g.cellType(1, 8).kind, CellType::Static);
        QCOMPARE(g.backColor(1, 7), QColor(255, 0, 0));
        QCOMPARE(g.cellText(2, 7), QStringLiteral("Asal sayıları belirler."));
        QCOMPARE(g.cellText(2, 6), QStringLiteral("1"));
        QVERIFY(isaretliler(g).isEmpty());
        k.dogrula();
    }

    // Three outcomes of the second topic: its branch is chosen and the three rows ticked.
    void preselectsBranchAndTicks()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(13) + u',' + guid(11).toLower() + u',' + guid(14));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo2"))->currentData().toInt(), 8);
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo3"))->count(), 0);
        QCOMPARE(isaretliler(*w.sprkazanim()), (QStringList{guid(11), guid(13), guid(14)}));
        k.dogrula();
    }

    // Entries keep their numbers beside their text: levels above 99 and courses above 9999 are
    // found, and a "|" in a name shifts nothing.
    void preselectsLargeNumbers()
    {
        Katalog k;
        k.sql(QStringLiteral("insert into KV_Seviyeler (No, Adi, GUID) values (120, 'A|Lise', '{S120}')"));
        k.sql(QStringLiteral("insert into KV_Bankalar (ID, BankaNo, SeviyeNo, Sira, Adi, GUID) values (2, 12345, 120, 0, "
                             "'Fizik', '{B}')"));
        k.sql(QStringLiteral("insert into KV_Uniteler (Unite_No, BankaNo, Unite_Kodu, Sira, Adi, GUID) values (4, 12345, "
                             "120, 0, 'Hareket|Kuvvet', '{U}')"));
        k.sql(QStringLiteral("insert into KV_Konular (ID, BankaID, SeviyeNo, UniteNo, Sira, Adi, GUID) values (9, 12345, "
                             "120, 4, 0, 'Hız', '{K}')"));
        k.sql(QStringLiteral("insert into KV_Kazanimlar (KazanimID, Seviye, Banka, Unite, Konu, AltKonu, Kazanim, GUID) "
                             "values (20, 120, 12345, 4, 9, 0, 'Hızı hesaplar.', ?)"),
              {guid(20)});
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(20));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbseviyeler"))->currentText(), QStringLiteral("120--A|Lise"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbDersler"))->currentText(), QStringLiteral("12345--Fizik"));
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("Combo2"))->currentText(), QStringLiteral("Hız|9|4"));
        QCOMPARE(isaretliler(*w.sprkazanim()), QStringList{guid(20)});
        k.dogrula();
    }

    // Outcomes of two topics stay chosen and come back in the catalogue's order.
    void keepsOutcomesOfBranchesNotShown()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(12) + u',' + guid(1));
        QTimer::singleShot(0, &w, [&] { tikla(&w, QStringLiteral("Command6")); });
        w.exec();
        QVERIFY(w.isTamamButton);
        QCOMPARE(w.KazanimGUIDs, guid(1) + u',' + guid(12));
        k.dogrula();
    }

    // Six chosen: the limit message and the window stays; one less closes with five.
    void limitOfFive()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(QStringList{guid(1), guid(3), guid(4), guid(5), guid(6), guid(11)}.join(u','));
        k.kutular.expect({.textContains = QStringLiteral("Bir soruya ait enfazla 5 tane kazanım girebilirsiniz."),
                          .title = QStringLiteral("Dikkat"),
                          .icon = Icon::Critical});
        tikla(&w, QStringLiteral("Command6"));
        QVERIFY(!w.isTamamButton);
        isaretle(w, satirBul(*w.sprkazanim(), guid(4)));
        QCOMPARE(isaretliler(*w.sprkazanim()), (QStringList{guid(1), guid(3), guid(5), guid(6)}));
        tikla(&w, QStringLiteral("Command6"));
        QVERIFY(w.isTamamButton);
        QCOMPARE(w.KazanimGUIDs, QStringList({guid(1), guid(3), guid(5), guid(6), guid(11)}).join(u','));
        k.dogrula();
    }

    // Outcomes deleted from the catalogue: they do not count toward the five, "Aktar" drops
    // them from the question and says so.
    void outcomesNoLongerInTheCatalogueAreDropped()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(QStringList{guid(90), guid(1), guid(3), guid(4), guid(5), guid(6), guid(91)}.join(u','));
        k.kutular.expect({.textContains = QStringLiteral("Kazanım kataloğunda artık bulunmayan 2 kazanım sorudan çıkarıldı."),
                          .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        tikla(&w, QStringLiteral("Command6"));
        QVERIFY(w.isTamamButton);
        QCOMPARE(w.KazanimGUIDs, QStringList({guid(1), guid(3), guid(4), guid(5), guid(6)}).join(u','));
        k.dogrula();
    }

    void clearEmptiesTheChoice()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(1) + u',' + guid(12));
        tikla(&w, QStringLiteral("CmdSil"));
        QVERIFY(isaretliler(*w.sprkazanim()).isEmpty());
        tikla(&w, QStringLiteral("Command6"));
        QVERIFY(w.isTamamButton);
        QCOMPARE(w.KazanimGUIDs, QString());
        k.dogrula();
    }

    void cancelHandsBackNothing()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(1));
        tikla(&w, QStringLiteral("Command4"));
        QVERIFY(!w.isTamamButton);
        k.dogrula();
    }

    // Typing finds a statement by its beginning whatever the Turkish letter case; an unknown
    // text shows the message and empties the box.
    void searchIgnoresTurkishCase()
    {
        Katalog k;
        FrmKazanimSec w;
        w.SetKazanimProperties(guid(1));
        GridTable& g = *w.sprkazanim();
        auto* kutu = kontrol<QLineEdit>(&w, QStringLiteral("txtArama"));
        odakla(&w, kutu);
        QTest::keyClicks(kutu, QStringLiteral("kural 5"));
        QCOMPARE(g.activeRow(), satirBul(g, guid(5)));
        kutu->clear();
        QTest::keyClicks(kutu, QStringLiteral("ASAL SAYILARI"));
        QCOMPARE(g.activeRow(), satirBul(g, guid(1)));
        k.kutular.expect({.textContains = QStringLiteral("Aradığınız bilgi bulunamadı."), .title = QStringLiteral("Dikkat")});
        QTest::keyClicks(kutu, QStringLiteral("x"));
        QCOMPARE(kutu->text(), QString());
        QCOMPARE(g.activeRow(), 1);
        k.dogrula();
    }

    // "..." points the system at another catalogue file and lists it.
    void otherCatalogueWrittenToSettings()
    {
        Katalog k;
        const QString baska = k.dir.filePath(QStringLiteral("baska.mdb"));
        QFile::copy(k.kok + QStringLiteral("/KAZANIM.MDX"), baska);
        QFile(baska).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        {
            auto vt = db::Database::open(baska);
            vt->execute(QStringLiteral("insert into KV_Seviyeler (No, Adi, GUID) values (120, 'Lise', '{S120}')"));
        }
        FrmKazanimSec w;
        k.dosyalar.expect({.kind = FileDialogKind::Open, .answer = baska, .filter = QStringLiteral("*.mdb")});
        tikla(&w, QStringLiteral("CmdKazanimDir"));
        QCOMPARE(KazanimDbYolu(), baska);
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("TxtKazanimDir"))->text(), baska);
        auto* seviyeler = kontrol<QComboBox>(&w, QStringLiteral("cmbseviyeler"));
        QCOMPARE(seviyeler->count(), 1);
        QCOMPARE(seviyeler->currentText(), QStringLiteral("120--Lise"));
        QCOMPARE(w.sprkazanim()->maxRows(), 0);
        k.dogrula();
    }

    // A file chosen with "..." that is no catalogue is said so once and not taken: the setting,
    // the path shown and the lists stay those of the catalogue in use.
    void fileThatIsNoCatalogueIsNotTaken_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::newRow("not a database") << QByteArray("Standard Jet DB eski kurulumdan kalan dosya");
        QTest::newRow("empty file") << QByteArray("");
    }
    void fileThatIsNoCatalogueIsNotTaken()
    {
        QFETCH(QByteArray, icerik);
        Katalog k;
        const QString baska = k.dir.filePath(QStringLiteral("eski.mdb"));
        QFile dosya(baska);
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write(icerik);
        dosya.close();
        const QString kullanilan = KazanimDbYolu();
        FrmKazanimSec w;
        k.dosyalar.expect({.kind = FileDialogKind::Open, .answer = baska, .filter = QStringLiteral("*.mdb")});
        k.kutular.expect({.textContains = baska + QStringLiteral(" Dosyası Açılamadı: bir kazanım veri tabanı değil")});
        tikla(&w, QStringLiteral("CmdKazanimDir"));
        k.dogrula();
        QCOMPARE(KazanimDbYolu(), kullanilan);
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("TxtKazanimDir"))->text(), kullanilan);
        QCOMPARE(kontrol<QComboBox>(&w, QStringLiteral("cmbseviyeler"))->currentText(), QStringLiteral("01--8. Sınıf"));
        QVERIFY(w.sprkazanim()->maxRows() > 0);
        QCOMPARE(QFileInfo(baska).size(), icerik.size());
    }
};

QTEST_MAIN(TstFrmKazanimSec)
#include "tst_frmkazanimsec.moc"
