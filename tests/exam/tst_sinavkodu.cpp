#include "exam/SinavKodu.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSinavKodu : public QObject {
    Q_OBJECT

    QTemporaryDir root;

    std::unique_ptr<db::Database> examDatabase()
    {
        const QString path = root.filePath(QStringLiteral("SINAV.MDB"));
        QFile::remove(path);
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/SINAV.mdx"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return db::Database::open(path);
    }

    static QList<QStringList> rows(db::Database& database)
    {
        QList<QStringList> result;
        auto rs = database.openRecordset(QStringLiteral("SELECT Ust_Grup, Alt_Grup FROM SinavKodu"), {}, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            result << QStringList{rs->value(0).toString(), rs->value(1).toString()};
        return result;
    }

private slots:
    void lowerGroup_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one digit") << "5" << "005";
        QTest::newRow("two digits") << "42" << "042";
        QTest::newRow("three digits") << "123" << "123";
        QTest::newRow("leading zero kept") << "007" << "007";
        QTest::newRow("empty") << "" << "";
        // Digits only, three at most: anything else is refused (nothing), never rounded, cut or
        // widened into another group.
        QTest::newRow("decimal comma") << "1,6" << "<ret>";
        QTest::newRow("decimal point") << "1.5" << "<ret>";
        QTest::newRow("exponent") << "9e9" << "<ret>";
        QTest::newRow("sign") << "-1" << "<ret>";
        QTest::newRow("four digits") << "1000" << "<ret>";
        QTest::newRow("blank") << " 5" << "<ret>";
    }
    void lowerGroup()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(AltGrupBicimle(typed).value_or(QStringLiteral("<ret>")), stored);
    }

    void firstSaveAddsTheRowLaterSavesEditIt()
    {
        auto database = examDatabase();
        QVERIFY(rows(*database).isEmpty());
        SinavKoduYaz(*database, QStringLiteral("ab"), QStringLiteral("005"));
        QCOMPARE(rows(*database), (QList<QStringList>{{QStringLiteral("ab"), QStringLiteral("005")}}));
        SinavKoduYaz(*database, QString(), QString());
        QCOMPARE(rows(*database), (QList<QStringList>{{QString(), QString()}}));
    }
};

QTEST_MAIN(TestSinavKodu)
#include "tst_sinavkodu.moc"
