#include "messaging/AdresDefteri.h"

#include "core/WorkingContext.h"
#include "platform/codepage/CodePage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstAdresDefteri : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> kok;

    QString dosya() const { return kok->filePath(QStringLiteral("email.lst")); }
    void dosyaYaz(const QString& metin)
    {
        QFile f(dosya());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(codepage::encode1254(metin));
    }
    QString dosyaOku() const
    {
        QFile f(dosya());
        return f.open(QIODevice::ReadOnly) ? codepage::decode1254(f.readAll()) : QString();
    }

private slots:
    void init()
    {
        kok = std::make_unique<QTemporaryDir>();
        ctxSifirla();
        ctx().VeriYolu = kok->path();
    }

    void names_data()
    {
        QTest::addColumn<QString>("icerik");
        QTest::addColumn<QStringList>("adlar");
        QTest::newRow("no file") << QString() << QStringList();
        QTest::newRow("file order, untrimmed, header and blank lines skipped")
            << "[E-Mail]\r\nZeynep =z@ev.test\r\n\r\nAli=a@ev.test\r\n" << QStringList{"Zeynep ", "Ali"};
        QTest::newRow("empty address and empty name") << "[E-Mail]\nokul=\n=x@ev.test\n" << QStringList{"okul", ""};
        QTest::newRow("first = splits, other sections too") << "[E-Mail]\na=b=c\n[Diger]\nŞule=s@ev.test\n"
                                                            << QStringList{"a", "Şule"};
    }
    void names()
    {
        QFETCH(QString, icerik);
        QFETCH(QStringList, adlar);
        if (!icerik.isNull())
            dosyaYaz(icerik);
        QCOMPARE(AdresDefteriAdlari(), adlar);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("adres");
        QTest::newRow("letter case ignored") << "ZEYNEP" << "z@ev.test";
        QTest::newRow("blanks dropped") << "Ali" << "a@ev.test";
        QTest::newRow("absent") << "Veli" << "";
        QTest::newRow("empty address") << "okul" << "";
        QTest::newRow("empty name gives the refusal") << "" << "Keyname Hatası";
    }
    void addresses()
    {
        QFETCH(QString, ad);
        QFETCH(QString, adres);
        dosyaYaz(QStringLiteral("[E-Mail]\r\nZeynep=z@ev.test\r\nAli=  a@ev.test  \r\nokul=\r\n"));
        QCOMPARE(AdresDefteriAdresi(ad), adres);
    }

    void writingAddsOnceAndReplacesWithoutRegardToCase()
    {
        AdresDefterineYaz(QStringLiteral("okul@okul.test"), QStringLiteral("veli1@ev.test"));
        QCOMPARE(dosyaOku(), QStringLiteral("[E-Mail]\r\nokul@okul.test=veli1@ev.test\r\n"));
        AdresDefterineYaz(QStringLiteral("OKUL@okul.test"), QStringLiteral("veli2@ev.test"));
        AdresDefterineYaz(QString(), QStringLiteral("x@ev.test"));
        AdresDefterineYaz(QStringLiteral("bos"), QString());
        QCOMPARE(AdresDefteriAdlari(), QStringList{QStringLiteral("okul@okul.test")});
        QCOMPARE(AdresDefteriAdresi(QStringLiteral("okul@okul.test")), QStringLiteral("veli2@ev.test"));
    }
};

QTEST_GUILESS_MAIN(TstAdresDefteri)
#include "tst_adresdefteri.moc"
