#include "BuyukSinav.h"
#include "KartSayfasi.h"

#include "reports/KazanimTablosu.h"
#include "support/GorunenMetinler.h"

// Every report card of both exam families filled with the largest exam the program takes: each
// course at the question-count editor's limit, one topic and five learning outcomes to a
// question, and two students, one answering every question right and one every question wrong.
// Each card must print it whole and legible: no text past the paper, none over another, every
// cut marked, every topic of a card that lists topics printed.

namespace {

// Whether the card lists the exam's topics, question by question or topic by topic.
bool konulariYazar(const QString& kart)
{
    return kart == QLatin1String("Ar_KarneTuv77") || kart == QLatin1String("ar_karne") || kart == QLatin1String("ar_karne4");
}

} // namespace

class TstEnBuyukSinav : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        KazanimTablosu::kazanimMetinleri = buyukSinavKazanimlari;
    }
    void cardsPrintTheExamWholeAndLegible_data();
    void cardsPrintTheExamWholeAndLegible();
};

void TstEnBuyukSinav::cardsPrintTheExamWholeAndLegible_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<QList<int>>("sorular");
    // A university-entrance practice exam: 120 questions, one topic each.
    const QList<int> uniDenemesi{40, 40, 0, 20, 0, 0, 20, 0, 0, 0};
    for (bool besDers : {true, false})
        QTest::newRow(qPrintable(QStringLiteral("%1 Ar_KarneTuv77, 40/40/20/20").arg(besDers ? "five/six" : "nine")))
            << besDers << "Ar_KarneTuv77" << uniDenemesi;
    // A course of 130 questions beside courses of 40 and 20.
    const QList<int> uzunDers{130, 40, 0, 20, 0, 0, 0, 0, 0, 0};
    QTest::newRow("nine ar_karne, 130/40/20") << false << "ar_karne" << uzunDers;
    QTest::newRow("five/six ar_karne4, 130/40/20") << true << "ar_karne4" << uzunDers;
    // Every card the window prints, with every course of the family at the editor's limit: the
    // five/six-course family's codes 1, 2, 4, 7, 9 and 10, the nine-course family's 1 to 9.
    for (bool besDers : {true, false}) {
        const QList<int> enBuyuk = enBuyukSorular(besDers);
        for (const QString& kart : frm_sinav_sonuc_belgesi::kartAdlari(besDers))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2, every course of %3").arg(besDers ? "five/six" : "nine", kart).arg(EnCokSoru)))
                << besDers << kart << enBuyuk;
    }
}

void TstEnBuyukSinav::cardsPrintTheExamWholeAndLegible()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(QList<int>, sorular);
    BuyukSinav s(besDers, sorular);
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    const QStringList hatalar = calistirVeDenetle(kart);
    QStringList tasanlar;
    for (int i = 0; i < kart.pages().count(); ++i) {
        resimSakla(kart.pages().at(i), QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(i + 1));
        for (const QString& t : kagittanTasanlar(kart.pages().at(i)))
            tasanlar << QStringLiteral("page %1: %2 past the paper").arg(i + 1).arg(t);
    }
    QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.mid(0, 20).join(QLatin1Char('\n'))));
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 40).join(QLatin1Char('\n'))));
    if (konulariYazar(kartAdi)) {
        // Every topic of the key is printed, for both students.
        QHash<QString, int> basilan;
        for (const report::Page& sayfa : kart.pages())
            for (const report::TextItem* t : sayfa.texts())
                for (const QString& satir : t->text.split(QLatin1Char('\n')))
                    if (const qsizetype i = satir.indexOf(QLatin1String("Konu ")); i >= 0)
                        ++basilan[satir.mid(i).trimmed()];
        QStringList eksikler;
        for (int kod = 1; kod <= 10; ++kod)
            for (int q = 1; q <= sorular[kod - 1]; ++q)
                if (const QString konu = QStringLiteral("Konu %1-%2").arg(kod).arg(q); basilan.value(konu) < 2)
                    eksikler << konu;
        QVERIFY2(eksikler.isEmpty(), qPrintable(QStringLiteral("%1 topics not printed for both students: %2")
                                                    .arg(eksikler.size())
                                                    .arg(eksikler.mid(0, 10).join(QStringLiteral(", ")))));
    }
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstEnBuyukSinav)
#include "tst_enbuyuksinav.moc"
