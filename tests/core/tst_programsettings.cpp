#include "core/ProgramSettings.h"
#include "core/WorkingContext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Every whole-number key of "ayarlar.ini" is read by the shared reader within its own range: a
// value outside it, a fraction, an exponent, a grouped or a signed text that is no whole number
// of the range, or one of twenty digits is named with its key and leaves the default in force.
class TestProgramSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    void ayarYaz(const QString& anahtar, const QString& deger)
    {
        QFile f(m_dir.filePath(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[AYARLAR]\r\n%1=%2\r\n").arg(anahtar, deger).toLatin1());
    }

private slots:
    void init()
    {
        ctxSifirla();
        ctx().VeriYolu = m_dir.path();
        QFile::remove(m_dir.filePath(QStringLiteral("ayarlar.ini")));
    }

    void numberKeys_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("beklenen"); // -1: refused, the default in force
        for (const SayiAyariTanimi& t : SayiAyarlari()) {
            const auto satir = [&](const char* ad, const QString& deger, int beklenen) {
                QTest::addRow("%s %s", qPrintable(t.anahtar), ad) << t.anahtar << deger << beklenen;
            };
            satir("least", QString::number(t.aralik.enAz), int(t.aralik.enAz));
            satir("most", QString::number(t.aralik.enCok), int(t.aralik.enCok));
            satir("below", QString::number(t.aralik.enAz - 1), -1);
            satir("above", QString::number(t.aralik.enCok + 1), -1);
            satir("int max", QStringLiteral("2147483647"), -1);
            satir("twenty digits", QStringLiteral("12345678901234567890"), -1);
            satir("-1", QStringLiteral("-1"), -1);
            satir("1.000", QStringLiteral("1.000"), t.aralik.enCok >= 1000 ? 1000 : -1);
            satir("12,5", QStringLiteral("12,5"), -1);
            satir("1e3", QStringLiteral("1e3"), -1);
            satir("letters", QStringLiteral("yirmi"), -1);
            satir("blank", QStringLiteral("  "), t.varsayilan);
        }
    }
    void numberKeys()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        QFETCH(int, beklenen);
        ayarYaz(anahtar, deger);
        const auto t = std::find_if(SayiAyarlari().cbegin(), SayiAyarlari().cend(),
                                    [&](const SayiAyariTanimi& d) { return d.anahtar == anahtar; });
        QVERIFY(t != SayiAyarlari().cend());
        QVERIFY(t->varsayilan >= t->aralik.enAz && t->varsayilan <= t->aralik.enCok);
        const QStringList hatalar = GecersizSayiAyarlari();
        if (beklenen < 0) {
            QCOMPARE(t->deger(), t->varsayilan);
            QCOMPARE(hatalar.size(), 1);
            QVERIFY2(hatalar.first().startsWith(anahtar + QLatin1Char('=') + deger.trimmed() + QStringLiteral(": ")),
                     qPrintable(hatalar.first()));
        } else {
            QCOMPARE(t->deger(), beklenen);
            QCOMPARE(hatalar, QStringList());
        }
    }
};

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
