#include "lists/SiraliListeCercevesi.h"
#include "platform/grid/GridTable.h"

#include <QtTest>

namespace {

// The frame's walk with nothing printed: it counts the records it is asked to fill.
class SayanListe : public SiraliListeCercevesi {
public:
    explicit SayanListe(GridTable& g) : SiraliListeCercevesi(QStringLiteral("SayanListe"), {&g}, {0, 0, 0, 0}, {}) {}
    int kayitlar = 0;
    int sonSatir = 0;

protected:
    void baslat() override {}
    void kayitDoldur(int satir) override
    {
        ++kayitlar;
        sonSatir = satir;
    }
};

} // namespace

class TstSiraliListeCercevesi : public QObject {
    Q_OBJECT
private slots:
    // A list longer than a 16-bit counter reaches its end after exactly one record per row.
    void walkEndsAfterTheLastRow_data()
    {
        QTest::addColumn<int>("satirlar");
        QTest::newRow("three") << 3;
        QTest::newRow("32767") << 32767;
        QTest::newRow("32768") << 32768;
        QTest::newRow("40000") << 40000;
    }
    void walkEndsAfterTheLastRow()
    {
        QFETCH(int, satirlar);
        GridTable g;
        g.setMaxCols(1);
        g.setMaxRows(satirlar);
        g.setActiveCell(0, 1);
        SayanListe liste(g);
        bool eof = false;
        // A bound well past the rows, so that a walk that never ends fails instead of hanging.
        for (int i = 0; i <= satirlar + 1 && !eof; ++i)
            liste.fetchData(eof);
        QVERIFY(eof);
        QCOMPARE(liste.kayitlar, satirlar);
        QCOMPARE(liste.sonSatir, satirlar);
    }
};

QTEST_MAIN(TstSiraliListeCercevesi)
#include "tst_siralilistecercevesi.moc"
