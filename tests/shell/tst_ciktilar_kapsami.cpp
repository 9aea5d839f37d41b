#include "support/KaynakDosyalari.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Every report layout of the program is held by a snapshot of the outputs' sweeps (see
// CiktiAnliklari.h) in at least one course family: a layout the sweep does not reach, or reaches
// over an exam that lacks what it lists, fails here by name instead of printing nothing unseen.

namespace {

// The layouts not among the ordinary exam's snapshots, each with where it is held instead.
const QHash<QString, QString> BaskaYerde{
    // The topic feedback is never previewed alone: each ticked class's pages go into one
    // document, whose snapshot (D10's AR_BosListe) holds them.
    {QStringLiteral("ar_KonuyaGoreGeriBesleme"), QStringLiteral("its pages are in D10's AR_BosListe")},
};

// Every layout's name, as the sources give it to a report: "ar", "AR" or "Ar" and a word or an
// underscore, or "Act_" or "ZKL_" (the form cards of other institutions).
QStringList yerlesimler()
{
    static const QRegularExpression ad(QStringLiteral(R"re(QStringLiteral\("((?:[Aa][Rr](?:_|[A-Z][a-z])|Act_|ZKL_)\w*)"\))re"));
    QSet<QString> adlar;
    for (const KaynakDosya& d : KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU)))
        for (auto m = ad.globalMatch(d.metin); m.hasNext();)
            adlar.insert(m.next().captured(1));
    QStringList l(adlar.cbegin(), adlar.cend());
    l.sort();
    return l;
}

// The layouts whose output some snapshot holds: the last part of each snapshot's name.
QSet<QString> tutulanlar()
{
    QSet<QString> l;
    const QDir kok(QStringLiteral(SINAV_FIXTURES_DIR "/ciktilar"));
    for (const QString& klasor : kok.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& dosya : QDir(kok.filePath(klasor)).entryList({QStringLiteral("*.txt")}, QDir::Files))
            l.insert(dosya.chopped(4).split(QStringLiteral("___")).last());
    return l;
}

} // namespace

class tst_ciktilar_kapsami : public QObject {
    Q_OBJECT

private slots:
    void herYerlesimTutulur_data()
    {
        QTest::addColumn<QString>("yerlesim");
        const QStringList l = yerlesimler();
        QVERIFY2(l.size() > 50, "the layouts are found in the sources");
        for (const QString& ad : l)
            QTest::newRow(qPrintable(ad)) << ad;
    }

    void herYerlesimTutulur()
    {
        QFETCH(QString, yerlesim);
        static const QSet<QString> tutulan = tutulanlar();
        if (BaskaYerde.contains(yerlesim)) {
            QVERIFY2(!tutulan.contains(yerlesim), qPrintable(yerlesim + QStringLiteral(" is kept by the ordinary exam's "
                                                                                       "snapshots now: drop its exemption")));
            return;
        }
        QVERIFY2(tutulan.contains(yerlesim),
                 qPrintable(yerlesim + QStringLiteral(": no snapshot of either family holds it: the outputs' sweep does not "
                                                      "reach it, or the ordinary exam lacks what it prints")));
    }

    // An exemption names a layout of the sources.
    void istisnalarYerlesimdir()
    {
        const QStringList l = yerlesimler();
        for (auto it = BaskaYerde.cbegin(); it != BaskaYerde.cend(); ++it)
            QVERIFY2(l.contains(it.key()), qPrintable(it.key()));
    }
};

QTEST_MAIN(tst_ciktilar_kapsami)
#include "tst_ciktilar_kapsami.moc"
