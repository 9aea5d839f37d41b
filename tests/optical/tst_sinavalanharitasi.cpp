#include "core/CoreTestRoot.h"
#include "optical/SinavAlanHaritasi.h"

namespace {

// Editor rows 1 to 18, each placed at 10 * row to 10 * row + 4 and read.
QVector<SinavAlanDegeri> satirlar()
{
    QVector<SinavAlanDegeri> s;
    for (int r = 1; r <= 18; ++r)
        s.append({true, QString::number(10 * r), QString::number(10 * r + 4)});
    return s;
}

QString triple(const SinavAlanlari& a, SinavAlani alan)
{
    return QStringLiteral("%1,%2,%3").arg(a[alan].okunur).arg(a[alan].bas.toString(), a[alan].bit.toString());
}

} // namespace

class TestSinavAlanHaritasi : public QObject {
    Q_OBJECT

private slots:
    // A save rewrites the exam's one row; what the second family does not write stays.
    void ikinciKayit_data()
    {
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("ikinci");
        QTest::addColumn<QString>("din");
        QTest::addColumn<QString>("geometri");
        QTest::addColumn<QString>("fizik");
        QTest::newRow("six, then nine keeps Din Kültürü") << 1 << 0 << "1,150,154" << "1,120,124" << "1,130,134";
        QTest::newRow("nine, then six clears the nine-course triples") << 0 << 1 << "1,150,154" << "0,0,0" << "0,0,0";
    }
    void ikinciKayit()
    {
        QFETCH(int, ilk);
        QFETCH(int, ikinci);
        QFETCH(QString, din);
        QFETCH(QString, geometri);
        QFETCH(QString, fizik);
        CoreTestRoot kok;
        auto vt = db::Database::open(kok.sinavOlustur(QStringLiteral("2026"), 7));
        QVERIFY(!SinavAlanHaritasiOku(*vt, 7));

        SinavAlanHaritasiYaz(*vt, 7, satirlar(), quint8(ilk));
        SinavAlanHaritasiYaz(*vt, 7, satirlar(), quint8(ikinci));
        const auto a = SinavAlanHaritasiOku(*vt, 7);
        QVERIFY(a);
        QCOMPARE(triple(*a, DinKulturuAlani), din);
        QCOMPARE(triple(*a, GeometriAlani), geometri);
        QCOMPARE(triple(*a, FizikAlani), fizik);
        QCOMPARE(triple(*a, OgrenciNoAlani), QStringLiteral("1,70,74"));
        QCOMPARE(triple(*a, TercihAlani), QStringLiteral("0,0,0"));
        QCOMPARE(vt->openRecordset(QStringLiteral("select count(*) from OptikSabit"))->value(0).toInt(), 1);
        QVERIFY(!SinavAlanHaritasiOku(*vt, 8));
    }
};

QTEST_MAIN(TestSinavAlanHaritasi)
#include "tst_sinavalanharitasi.moc"
