// Rank numbering in the three scopes and the ordering of the control list.

#include "platform/grid/GridTable.h"
#include "scoring/KontrolListesi.h"
#include "scoring/Siralama.h"

#include <QtTest>

namespace {

// "score:branch:class" entries separated by blanks.
QVector<SiraGirdisi> girdiler(const QString& metin)
{
    QVector<SiraGirdisi> g;
    for (const QString& parca : metin.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList p = parca.split(QLatin1Char(':'));
        g.append({p[0].toDouble(), p[1], p[2]});
    }
    return g;
}

// "whole/branch+class/branch" per entry, separated by blanks.
QString metin(const QVector<Siralar>& siralar)
{
    QStringList s;
    for (const Siralar& x : siralar)
        s << QStringLiteral("%1/%2/%3").arg(x.genel).arg(x.sinif).arg(x.sube);
    return s.join(QLatin1Char(' '));
}

} // namespace

class TstSiralama : public QObject {
    Q_OBJECT
private slots:
    void numara_data();
    void numara();
    void liste_data();
    void liste();
};

void TstSiralama::numara_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("ties across scopes") << "500:A:8 450:B:8 450:A:8 300:A:7" << "1/1/1 2/1/1 2/2/2 4/1/3";
    QTest::newRow("-999 gets no rank and is not counted") << "100:A:8 -999:A:8 50:A:8 -1000:A:8"
                                                          << "1/1/1 0/0/0 2/2/2 0/0/0";
    QTest::newRow("all equal") << "0:A:8 0:A:8 0:B:9" << "1/1/1 1/1/1 1/1/1";
    QTest::newRow("empty branch is a scope of its own") << "200::8 300::8 100:A:8" << "2/2/2 1/1/1 3/1/1";
    QTest::newRow("same class, other branch") << "10:A:8 20:B:8" << "2/1/1 1/1/1";
    QTest::newRow("nobody") << "" << "";
}

void TstSiralama::numara()
{
    QFETCH(QString, girdi);
    QTEST(metin(SiraNumarala(girdiler(girdi))), "beklenen");
}

void TstSiralama::liste_data()
{
    QTest::addColumn<bool>("ktt");
    QTest::addColumn<QStringList>("birinci");   // column 34, or 42 for a topic-scan exam
    QTest::addColumn<QStringList>("ikinci");    // column 38
    QTest::addColumn<QString>("sira");          // numbers after the sort
    QTest::addColumn<QString>("siralar");       // ranks of the first score after the sort, whole/class/branch
    QTest::addColumn<QString>("ozel");          // private-school ranks, in the order before the sort
    QTest::newRow("ordinary exam")
        << false << QStringList{"300,000", "450,500", "", "450,500"} << QStringList{"100,000", "200,000", "300,000", ""}
        << "2 4 1 3" << "1/1/1 1/1/1 3/1/2 4/2/3" << "4/2/3 1/1/1 2/1/2 2/1/1";
    QTest::newRow("topic-scan exam, negative %Net")
        << true << QStringList{"-007", "041,667", "000", "041,667"} << QStringList{}
        << "2 4 3 1" << "1/1/1 1/1/1 3/1/2 4/2/3" << "4/2/3 1/1/1 2/1/2 2/1/1";
}

void TstSiralama::liste()
{
    QFETCH(bool, ktt);
    QFETCH(QStringList, birinci);
    QFETCH(QStringList, ikinci);
    GridTable izgara;
    IzgaraListesi liste(izgara);
    izgara.setMaxCols(53);
    izgara.setMaxRows(4);
    // Student r in row r; branch and class A/8, A/7, A/8, B/8; a colour to follow each row.
    const QStringList sube = {"A", "A", "A", "B"}, sinif = {"8", "7", "8", "8"};
    for (int r = 1; r <= 4; ++r) {
        izgara.setCellText(r, 1, QString::number(r));
        izgara.setCellText(r, 2, sinif[r - 1]);
        izgara.setCellText(r, 3, QStringLiteral(" %1 ").arg(sube[r - 1]));
        izgara.setCellText(r, ktt ? 42 : 34, birinci[r - 1]);
        izgara.setCellText(r, 38, ikinci.value(r - 1));
        izgara.setBackColor(r, 1, QColor(r, 0, 0));
    }
    ListeSiralariniNumarala(liste, ktt);
    // A score with no list column (the private-school score) ranked over the same rows' groups.
    QVector<SiraGirdisi> gruplar;
    for (int r = 1; r <= 4; ++r)
        gruplar.append({0, izgara.cellText(r, 3), izgara.cellText(r, 2)});
    const QVector<Siralar> ozel = SiraNumarala({1, 9, 5, 5}, SiraGruplari(gruplar));
    ListeyiPuanaGoreDiz(liste, ktt);
    QStringList sira, siralar;
    const int c = ktt ? 43 : 35;
    for (int r = 1; r <= 4; ++r) {
        sira << izgara.cellText(r, 1);
        siralar << QStringLiteral("%1/%2/%3").arg(izgara.cellText(r, c), izgara.cellText(r, c + 1), izgara.cellText(r, c + 2));
        QCOMPARE(izgara.backColor(r, 1), QColor(izgara.cellText(r, 1).toInt(), 0, 0));
    }
    QCOMPARE(izgara.maxCols(), 53);
    QTEST(sira.join(QLatin1Char(' ')), "sira");
    QTEST(siralar.join(QLatin1Char(' ')), "siralar");
    QTEST(metin(ozel), "ozel");
    if (!ktt) {
        // Second score: student 3 (300) first, student 4 (empty cell) last.
        QCOMPARE(izgara.cellText(4, 39), QStringLiteral("1"));
        QCOMPARE(izgara.cellText(2, 39), QStringLiteral("4"));
    } else {
        QCOMPARE(izgara.cellText(1, 35), QString());
    }
}

QTEST_GUILESS_MAIN(TstSiralama)
#include "tst_siralama.moc"
