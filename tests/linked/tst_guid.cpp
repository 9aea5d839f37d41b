#include "linked/Guid.h"

#include <QRegularExpression>
#include <QtTest>

class TstGuid : public QObject {
    Q_OBJECT
private slots:
    void registryForm();
    void twoCallsDiffer();
    void sifirDoldur_data();
    void sifirDoldur();
    void lastGroups();
};

void TstGuid::registryForm()
{
    const QString g = GuidOlustur();
    QCOMPARE(g.size(), 38);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                 .match(g)
                 .hasMatch(),
             qPrintable(g));
}

void TstGuid::twoCallsDiffer()
{
    QVERIFY(GuidOlustur() != GuidOlustur());
}

void TstGuid::sifirDoldur_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("uzunluk");
    QTest::addColumn<QString>("sonuc");
    QTest::newRow("one zero in front") << "ABC" << 4 << "0ABC";
    QTest::newRow("longer keeps its end") << "123456" << 4 << "3456";
    QTest::newRow("32-bit below 10000000") << "FF" << 8 << "000000FF";
    QTest::newRow("length 0") << "ABC" << 0 << "";
}

void TstGuid::sifirDoldur()
{
    QFETCH(QString, metin);
    QFETCH(int, uzunluk);
    QFETCH(QString, sonuc);
    QCOMPARE(SifirDoldur(metin, uzunluk), sonuc);
}

void TstGuid::lastGroups()
{
    // A byte below 16 gives a "0" and one digit; the highest bit set gives its bit pattern.
    QCOMPARE(GuidSonGruplar({0x0A, 0xFF, 0x00, 0x10, 0x80, 0x01, 0xAB, 0x7F}), QStringLiteral("0AFF-00108001AB7F"));
}

QTEST_MAIN(TstGuid)
#include "tst_guid.moc"
