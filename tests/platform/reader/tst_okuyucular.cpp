#include "platform/codepage/CodePage.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/reader/SekonicOkuyucu.h"
#include "platform/reader/SenaryoDorvakOkuyucu.h"
#include "platform/reader/TekrarDorvakOkuyucu.h"

#include "support/DoluDisk.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_okuyucular : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString dosya(const QString& ad, const QByteArray& icerik) const
    {
        QFile f(dir.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return f.fileName();
    }

    static QString okuVeBekle(DorvakOkuyucu& d)
    {
        d.KagitOku();
        return d.HataVar() ? QString() : d.KayitMetni();
    }

private slots:
    void kaynak_kodlamasi_data()
    {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QStringList>("kayitlar");
        QTest::newRow("utf8") << QByteArray("Çağ 1\r\nÖz 2\n") << QStringList{"Çağ 1", "Öz 2"};
        QTest::newRow("1254") << codepage::encode1254(QStringLiteral("Şule\r\n\r\nİpek")) << QStringList{"Şule", "İpek"};
    }
    void kaynak_kodlamasi()
    {
        QFETCH(QByteArray, bayt);
        QFETCH(QStringList, kayitlar);
        KayitKaynagi k(dosya(QStringLiteral("k.txt"), bayt));
        QStringList okunan;
        while (const auto kayit = k.sonraki())
            okunan << *kayit;
        QCOMPARE(okunan, kayitlar);
    }

    void tekrar_dorvak_tepsi_bitince_eklenenlerle_devam_eder()
    {
        const QString kayitlar = dosya(QStringLiteral("r.txt"), "A1\nA2\n");
        const QString txt = dir.filePath(QStringLiteral("out.txt"));
        TekrarDorvakOkuyucu d(kayitlar);
        d.TxtDosyasi(txt);
        QCOMPARE(okuVeBekle(d), QStringLiteral("A1"));
        QCOMPARE(okuVeBekle(d), QStringLiteral("A2"));
        d.KagitOku();
        QVERIFY(d.HataVar());
        QCOMPARE(d.HataKodu().toInt(), DorvakOkuyucu::TepsiBos);
        QFile f(kayitlar);
        f.open(QIODevice::Append);
        f.write("A3\n");
        f.close();
        d.OkumayaDevamEt();
        QVERIFY(!d.HataVar());
        QCOMPARE(okuVeBekle(d), QStringLiteral("A3"));
        QFile cikti(txt);
        QVERIFY(cikti.open(QIODevice::ReadOnly));
        QCOMPARE(cikti.readAll(), QByteArray("A1\r\nA2\r\nA3\r\n"));
    }

    // The record file is the reading's only record: a sheet it does not take whole is a reader
    // error, told, and the reading stops there; the file keeps every whole record and nothing of
    // the one that failed. Once there is room the reading goes on with that same sheet.
    void tekrar_dorvak_kayit_yazilamazsa_durur()
    {
        DoluDisk disk(64 * DoluDisk::Blok);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk here");
        const QByteArray a = QByteArray(58, 'a'), b = QByteArray(58, 'b'), c = QByteArray(58, 'c');
        TekrarDorvakOkuyucu d(dosya(QStringLiteral("r.txt"), a + "\n" + b + "\n" + c + "\n"));
        const QString txt = disk.yol(QStringLiteral("out.txt"));
        const QByteArray eski = QByteArray(4000, 'e') + "\r\n";
        {
            QFile f(txt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(eski), eski.size());
        }
        QVERIFY(disk.doldur(0));
        d.TxtDosyasi(txt);
        QCOMPARE(okuVeBekle(d), QString::fromLatin1(a)); // 4,062 bytes: the file's last block has room
        d.KagitOku();                                      // 4,122 bytes: a new block, none free
        QVERIFY(d.HataVar());
        QVERIFY(!d.KayitHazir());
        QCOMPARE(d.HataKodu().toInt(), 75);
        QCOMPARE(d.HataMesaji().toString(),
                 "Kayıt dosyasına yazılamadı: " + QDir::toNativeSeparators(txt) + " (diskte yer kalmadı)");
        d.KagitOku();
        QVERIFY(d.HataVar());
        QFile f(txt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eski + a + "\r\n");
        f.close();
        QVERIFY(QFile::remove(disk.yol(QStringLiteral(".dolgu"))));
        d.OkumayaDevamEt();
        QCOMPARE(okuVeBekle(d), QString::fromLatin1(b));
        QCOMPARE(okuVeBekle(d), QString::fromLatin1(c));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eski + a + "\r\n" + b + "\r\n" + c + "\r\n");
    }

    // The record file is the stack in the tray: readers that share a KayitTepsisi read what the
    // ones before them left in it, whatever was done to the file meanwhile (a line mended or added
    // is read in the file's order, a sheet taken never again); the event-driven reader shares it.
    void tepsi_yerini_korur_data()
    {
        QTest::addColumn<QByteArray>("yeni");   // the file before the next reader, null: unchanged
        QTest::addColumn<bool>("bosalt");       // the first reader ran the tray empty
        QTest::addColumn<QStringList>("sonraki");
        QTest::newRow("goes on") << QByteArray() << false << QStringList{"A3", "A4"};
        QTest::newRow("sheets added") << QByteArray("A1\nA2\nA3\nA4\nA5\n") << false << QStringList{"A3", "A4", "A5"};
        QTest::newRow("line read mended") << QByteArray("B1\nA2\nA3\n") << false << QStringList{"B1", "A3"};
        QTest::newRow("line read deleted") << QByteArray("A1\nA3\nA4\n") << false << QStringList{"A3", "A4"};
        QTest::newRow("new stack") << QByteArray("B1\nB2\n") << false << QStringList{"B1", "B2"};
        QTest::newRow("equal sheets counted") << QByteArray("A1\nA1\nA2\nA3\n") << false << QStringList{"A1", "A3"};
        QTest::newRow("blanks at the ends and line ends trimmed")
            << QByteArray("A1\r\nA2 \t\r\n   \r\nA3\r\nA4") << false << QStringList{"A3", "A4"};
        QTest::newRow("tray emptied") << QByteArray() << true << QStringList{};
        QTest::newRow("tray emptied, sheets added") << QByteArray("A1\nA2\nA3\nA4\nA5\n") << true << QStringList{"A5"};
    }
    void tepsi_yerini_korur()
    {
        QFETCH(QByteArray, yeni);
        QFETCH(bool, bosalt);
        QFETCH(QStringList, sonraki);
        const QString ad = QStringLiteral("tepsi-%1.txt").arg(QString::fromLatin1(QTest::currentDataTag()));
        const QString kayitlar = dosya(ad, "A1\nA2\nA3\nA4\n");
        const auto tepsi = std::make_shared<KayitTepsisi>();
        {
            TekrarDorvakOkuyucu d(kayitlar, tepsi);
            QCOMPARE(okuVeBekle(d), QStringLiteral("A1"));
            QCOMPARE(okuVeBekle(d), QStringLiteral("A2"));
            if (bosalt) {
                QCOMPARE(okuVeBekle(d), QStringLiteral("A3"));
                QCOMPARE(okuVeBekle(d), QStringLiteral("A4"));
                QCOMPARE(okuVeBekle(d), QString());
            }
        }
        if (!yeni.isNull())
            dosya(ad, yeni);
        TekrarSekonicOkuyucu s(kayitlar, tepsi);
        QSignalSpy okunan(&s, &SekonicOkuyucu::KayitOkundu);
        QSignalSpy bitti(&s, &SekonicOkuyucu::OkumaBitti);
        s.Baslat(dir.path(), QStringLiteral("SAYFA=X"), false);
        QVERIFY(bitti.wait());
        QStringList kayit;
        for (const QList<QVariant>& o : std::as_const(okunan))
            kayit << o.at(0).toString();
        QCOMPARE(kayit, sonraki);
        // Another stack (a reader of its own) holds the whole file.
        TekrarDorvakOkuyucu d(kayitlar);
        QCOMPARE(okuVeBekle(d), yeni.isNull() ? QStringLiteral("A1") : QString::fromLatin1(yeni.left(2)));
    }

    void tekrar_dorvak_duzen_denetimi()
    {
        TekrarDorvakOkuyucu d(dosya(QStringLiteral("r.txt"), "A1\n"));
        d.FmtDosyasi(dir.filePath(QStringLiteral("yok.fmt")));
        d.FmtYukle();
        QVERIFY(d.HataVar());

        TekrarDorvakOkuyucu m(dosya(QStringLiteral("r.txt"), "A1\n"));
        const QString mdb = dir.filePath(QStringLiteral("OpForm.Mdb"));
        auto vt = db::Database::create(mdb);
        vt->execute(QStringLiteral("create table Formlar (FormKodu varchar(20), FormAdi varchar(100))"));
        vt->execute(QStringLiteral("insert into Formlar values ('SBS119', 'x')"));
        vt.reset();
        m.MdbDosyasi(mdb);
        m.OkunacakForm(QStringLiteral("SBS119"));
        m.MdbYukle();
        QVERIFY(!m.HataVar());
        m.OkunacakForm(QStringLiteral("YOK"));
        m.MdbYukle();
        QVERIFY(m.HataVar());
    }

    void kayit_dosyasi_yoksa_surucu_olusmaz()
    {
        QVERIFY_THROWS_EXCEPTION(PlatformError, TekrarDorvakOkuyucu(dir.filePath(QStringLiteral("yok.txt"))));
    }

    void senaryo_beklemeleri_ve_hatalari()
    {
        SenaryoDorvakOkuyucu d;
        d.kayit(QStringLiteral("X"), 2).hata(7, QStringLiteral("Sıkıştı"));
        d.KagitOku();
        QVERIFY(!d.KayitHazir());
        QVERIFY(!d.KayitHazir());
        QCOMPARE(d.KayitMetni(), QStringLiteral("X"));
        QVERIFY(d.KayitHazir());
        d.KagitOku();
        QVERIFY(d.HataVar());
        QCOMPARE(d.HataKodu().toInt(), 7);
        d.OkumayaDevamEt();
        d.KagitOku();
        QCOMPARE(d.HataKodu().toInt(), DorvakOkuyucu::TepsiBos);
        QCOMPARE(d.cagrilar->first(), QStringLiteral("KagitOku"));
        QVERIFY(d.cagrilar->contains(QStringLiteral("OkumayaDevamEt")));
    }

    void tekrar_sekonic_test_bir_kagit_verir_data()
    {
        QTest::addColumn<bool>("test");
        QTest::addColumn<int>("adet");
        QTest::newRow("normal") << false << 3;
        QTest::newRow("test") << true << 1;
    }
    void tekrar_sekonic_test_bir_kagit_verir()
    {
        QFETCH(bool, test);
        QFETCH(int, adet);
        TekrarSekonicOkuyucu s(dosya(QStringLiteral("s.txt"), "1\n2\n3\n"));
        QSignalSpy kayitlar(&s, &SekonicOkuyucu::KayitOkundu);
        QSignalSpy bitti(&s, &SekonicOkuyucu::OkumaBitti);
        s.Baslat(dir.path(), QStringLiteral("SAYFA=X"), test);
        QVERIFY(bitti.wait());
        QCOMPARE(kayitlar.size(), adet);
        QCOMPARE(bitti.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_okuyucular)
#include "tst_okuyucular.moc"
