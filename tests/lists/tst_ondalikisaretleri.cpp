#include "support/KaynakDosyalari.h"

#include <QtTest>

// A number the program prints carries the regional decimal comma. Turning a comma into a point is
// left to the paths that read a number back, or that hand it to a program which reads the point;
// a page, grid or box that shows the point text is a fault. The rows are every such turn in the
// code.
class TstOndalikIsaretleri : public QObject {
    Q_OBJECT
private slots:
    void virguldenNoktaya_data();
    void virguldenNoktaya();
};

namespace {

// The turns that make no text to be shown, by file, with what they are for.
const QMap<QString, const char*> Istisnalar{
    {QStringLiteral("core/GridHelpers.cpp"), "GetSprText's option for the callers that read the cell as a number"},
    {QStringLiteral("linked/DersaneyeSonucAktar.cpp"), "the linked program's record holds the score with a point"},
};

} // namespace

void TstOndalikIsaretleri::virguldenNoktaya_data()
{
    QTest::addColumn<QString>("satir");
    QTest::addColumn<QString>("dosya");
    static const QRegularExpression donus(
        QStringLiteral(R"(QLatin1Char\(','\),\s*QLatin1Char\('\.'\)|"[,]"\),\s*QStringLiteral\("\."\)|u',',\s*u'\.')"));
    int n = 0;
    for (const KaynakDosya& k : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU))) {
        const QStringList satirlar = k.metin.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < satirlar.size(); ++i)
            if (donus.match(satirlar.at(i)).hasMatch()) {
                QTest::addRow("%s:%d", qPrintable(k.ad), int(i + 1)) << satirlar.at(i).trimmed() << k.ad;
                ++n;
            }
    }
    QVERIFY(n > 0);
}

void TstOndalikIsaretleri::virguldenNoktaya()
{
    QFETCH(QString, satir);
    QFETCH(QString, dosya);
    if (Istisnalar.contains(dosya))
        return;
    // Read straight back as a number: nothing shows the point.
    QVERIFY2(satir.contains(QLatin1String("Regional::val(")), qPrintable(satir));
}

QTEST_GUILESS_MAIN(TstOndalikIsaretleri)
#include "tst_ondalikisaretleri.moc"
