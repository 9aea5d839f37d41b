#include "KitTestRoot.h"

#include "platform/report/PageFile.h"
#include "platform/report/Render.h"
#include "reports/AR_KullanimHaritasi.h"
#include "support/PencereTestleri.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

using report::TextItem;

namespace {

// The rights grid as the users editor fills it: 5 group rows (no read box) and 32 function rows.
QList<HaritaSatiri> haklarTablosu()
{
    const QList<QPair<QString, int>> gruplar{{QStringLiteral("Tanımlamalar"), 8},
                                             {QStringLiteral("Optik İşlemler"), 6},
                                             {QStringLiteral("Listeler"), 9},
                                             {QStringLiteral("Kısa Mesaj İşlemleri "), 4},
                                             {QStringLiteral("Yardımcı Programlar"), 5}};
    QList<HaritaSatiri> satirlar;
    for (const auto& [grup, adet] : gruplar) {
        satirlar.append({grup, QString()});
        for (int i = 1; i <= adet; ++i)
            satirlar.append({QStringLiteral("%1 işlev %2").arg(grup.trimmed()).arg(i), i % 2 ? "1" : "0"});
    }
    return satirlar;
}

QByteArray calistir(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

} // namespace

class TstKullanimHaritasi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void layoutOfTheMap();
    void rows_data();
    void rows();
    void pagesAreKeptAndReplaced();
    void pdfExportFromTheToolbar();

private:
    struct Harita {
        KitTestRoot root;
        AR_KullanimHaritasi rapor{haklarTablosu()};
        explicit Harita(const QString& baslik = QStringLiteral("MARUN LGS Ver.:1.4.7"))
        {
            root.toolbarKurulur();
            rapor.control(QStringLiteral("Label1"))->text = baslik;
            rapor.run();
        }
    };
};

void TstKullanimHaritasi::layoutOfTheMap()
{
    Harita h;
    QCOMPARE(h.rapor.pages().count(), 1);
    const report::Page& s = h.rapor.pages().at(0);
    QCOMPARE(s.size, QSizeF(11906, 16838)); // A4 portrait
    const QList<std::tuple<QString, double, double, bool>> beklenen{
        {"MARUN LGS Ver.:1.4.7", 545, 665, false}, {"Sayfa :", 9260, 650, false}, {"1", 9995, 650, false}};
    for (const auto& [metin, x, y, koyu] : beklenen) {
        const TextItem* t = s.findText(metin);
        QVERIFY2(t, qPrintable(metin));
        QCOMPARE(t->rect.topLeft(), QPointF(x, y));
        QCOMPARE(t->style->font.bold(), koyu);
    }
    QCOMPARE(s.findText("MARUN LGS Ver.:1.4.7")->style->font.pointSizeF(), 12.0);
    int basliklar = 0;
    for (const TextItem* t : s.texts())
        basliklar += t->text == QStringLiteral("Program Adı");
    QCOMPARE(basliklar, 2);
    QList<QLineF> cizgiler;
    for (const auto& item : s.items)
        if (const auto* l = std::get_if<report::LineItem>(&item))
            cizgiler.append(l->line);
    QCOMPARE(cizgiler, (QList<QLineF>{QLineF(545, 1460, 10985, 1460), QLineF(545, 16183, 10985, 16183)}));
    QCOMPARE(h.rapor.viewer().toolCount(), 27);
    QCOMPARE(h.rapor.viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat")); // the run has ended

    // Drawn, the rules and the bold title are where the layout puts them (96 dpi: 15 twips a pixel).
    const QImage resim = report::renderPageImage(s, 96);
    int enKoyu = 255;
    for (int y = 96; y <= 98; ++y)
        enKoyu = std::min(enKoyu, qGray(resim.pixel(400, y)));
    QVERIFY(enKoyu < 160);
    QVERIFY(qGray(resim.pixel(400, 1300 / 15)) > 200);
    if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
        resim.save(png);
    QVERIFY2(h.root.boxes.verifyDone(), qPrintable(h.root.boxes.report()));
}

void TstKullanimHaritasi::rows_data()
{
    QTest::addColumn<int>("satir");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("koyu");
    QTest::addColumn<QPointF>("yer");
    QTest::newRow("first group, left column") << 0 << "TANIMLAMALAR" << true << QPointF(575, 1475);
    QTest::newRow("function row, right column") << 1 << "\tTanımlamalar işlev 1" << false << QPointF(5900, 1475);
    QTest::newRow("trailing blank kept") << 26 << "KISA MESAJ İŞLEMLERİ " << true << QPointF(575, 1475 + 13 * 240);
    QTest::newRow("last row") << 36 << "\tYardımcı Programlar işlev 5" << false << QPointF(575, 1475 + 18 * 240);
}

void TstKullanimHaritasi::rows()
{
    QFETCH(int, satir);
    QFETCH(QString, metin);
    QFETCH(bool, koyu);
    QFETCH(QPointF, yer);
    Harita h;
    QList<const TextItem*> detaylar;
    for (const TextItem* t : h.rapor.pages().at(0).texts())
        if (t->rect.top() >= 1475 && t->rect.top() < 16183)
            detaylar.append(t);
    QCOMPARE(detaylar.size(), 37); // every row once, the rights themselves never
    QCOMPARE(detaylar.at(satir)->text, metin);
    QCOMPARE(detaylar.at(satir)->style->font.bold(), koyu);
    QCOMPARE(detaylar.at(satir)->style->font.pointSizeF(), 10.0);
    QCOMPARE(detaylar.at(satir)->rect.topLeft(), yer);
}

void TstKullanimHaritasi::pagesAreKeptAndReplaced()
{
    Harita h(QStringLiteral("İlk"));
    const QString dosya = h.root.yol(QStringLiteral("USEMAP.RDF"));
    QVERIFY(report::loadPages(dosya).at(0).findText(QStringLiteral("İlk")));
    h.rapor.control(QStringLiteral("Label1"))->text = QStringLiteral("İkinci");
    h.rapor.run();
    const report::PageList ikinci = report::loadPages(dosya);
    QCOMPARE(ikinci.count(), 1);
    QVERIFY(ikinci.at(0).findText(QStringLiteral("İkinci")));
    QVERIFY(!ikinci.at(0).findText(QStringLiteral("İlk")));
}

void TstKullanimHaritasi::pdfExportFromTheToolbar()
{
    Harita h;
    const QString pdf = h.root.yol(QStringLiteral("harita.pdf"));
    h.root.files.expect({.kind = FileDialogKind::Save, .answer = pdf, .title = QStringLiteral("Rapor Kayıt"),
                         .filter = QStringLiteral("Pdf (*.pdf)|*.pdf")});
    fareyleBas(h.rapor.viewer().tool(PdfAraci).button());
    QVERIFY2(h.root.files.verifyDone(), qPrintable(h.root.files.report()));
    QCOMPARE(h.root.files.calls().at(0).request.proposedName, h.root.belgeler() + QStringLiteral("/KullaniciSifre"));
    QCOMPARE(h.root.shell.calls(), QStringList{QStringLiteral("openDocument ") + pdf});
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    const QString metin = QString::fromUtf8(calistir(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}));
    QVERIFY(metin.contains(QRegularExpression(QStringLiteral("Sayfa :\\s+1\\b"))));
    for (const char* parca : {"MARUN LGS Ver.:1.4.7", "TANIMLAMALAR", "Tanımlamalar işlev 1",
                              "KISA MESAJ İŞLEMLERİ", "YARDIMCI PROGRAMLAR"})
        QVERIFY2(metin.contains(QString::fromUtf8(parca)), parca);
    QVERIFY(metin.contains(QRegularExpression(QStringLiteral("Program Adı\\s+Program Adı"))));
}

QTEST_MAIN(TstKullanimHaritasi)
#include "tst_kullanimharitasi.moc"
