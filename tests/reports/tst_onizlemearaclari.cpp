#include "KitTestRoot.h"
#include "support/PencereTestleri.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

using report::Viewer;

namespace {

// The screens the program's preview opens on in schools, side by side: 800 x 600 and 1024 x 768.
const QList<QSize> OkulEkranlari{{800, 600}, {1024, 768}};

QScreen* ekran(int genislik)
{
    for (QScreen* e : QGuiApplication::screens())
        if (e->geometry().width() == genislik)
            return e;
    qFatal("no screen %d px wide", genislik);
}

// A one-page list that leaves the preview's tools as the viewer makes them.
class YalinListe : public report::Report {
public:
    YalinListe() : Report(QStringLiteral("ar_yalin_liste"))
    {
        addSection(report::SectionKind::Detail, QStringLiteral("Detail"), 300)
            .addTextBox(QStringLiteral("Alan"), {0, 0, 6000, 300});
    }
    void fetchData(bool& eof) override { eof = ++m_no > 3; }

private:
    int m_no = 0;
};

// The parts of the preview's top a user reads and presses: the visible tools, the find box, the
// page box and the page count, each named by its objectName.
QList<QWidget*> ustKisim(Viewer& v)
{
    QList<QWidget*> parcalar;
    for (int i = 0; i < v.toolCount(); ++i)
        if (v.tool(i).isVisible() && !v.tool(i).caption().isEmpty())
            parcalar << v.tool(i).button();
    parcalar << kontrol(&v, QStringLiteral("BulMetni")) << kontrol(&v, QStringLiteral("SayfaNo"))
             << kontrol(&v, QStringLiteral("Durum"));
    return parcalar;
}

QRect pencerede(QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class TstOnizlemeAraclari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyToolIsWholeAndInReachOnASchoolScreen_data();
    void everyToolIsWholeAndInReachOnASchoolScreen();
};

// The tool sets the previews show: the viewer's own, the kit's that every layout of the program
// sets up, and the kit's once its stop and print-quality tools have turned ("&Kapat", "NORMAL").
void TstOnizlemeAraclari::everyToolIsWholeAndInReachOnASchoolScreen_data()
{
    QTest::addColumn<int>("genislik");
    QTest::addColumn<int>("araclar");
    for (const QSize& e : OkulEkranlari) {
        const QByteArray ad = QByteArray::number(e.width()) + " px, ";
        QTest::newRow(ad + "the viewer's own tools") << e.width() << 0;
        QTest::newRow(ad + "the kit's tools") << e.width() << 1;
        QTest::newRow(ad + "the kit's tools turned") << e.width() << 2;
    }
}

void TstOnizlemeAraclari::everyToolIsWholeAndInReachOnASchoolScreen()
{
    QFETCH(int, genislik);
    QFETCH(int, araclar);
    KitTestRoot root;
    std::unique_ptr<report::Report> rapor;
    if (araclar == 0) {
        rapor = std::make_unique<YalinListe>();
    } else {
        root.toolbarKurulur();
        rapor = std::make_unique<KitListesi>(3);
    }
    QScreen* e = ekran(genislik);
    Viewer& v = rapor->viewer();
    v.setScreen(e);
    v.move(e->availableGeometry().topLeft());
    rapor->show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    if (araclar == 2) {
        fareyleBas(v.tool(DurdurAraci).button());
        fareyleBas(v.tool(KaliteAraci).button());
        QCOMPARE(v.tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
        QCOMPARE(v.tool(KaliteAraci).caption(), QStringLiteral("NORMAL"));
    }
    QTRY_VERIFY(v.isMaximized());
    QCoreApplication::processEvents();

    QVERIFY2(e->availableGeometry().contains(v.frameGeometry()),
             qPrintable(QStringLiteral("the preview %1 px wide on a screen of %2").arg(v.frameGeometry().width()).arg(genislik)));
    const QList<QWidget*> parcalar = ustKisim(v) << kontrol(&v, QStringLiteral("Sayfa"));
    for (QWidget* w : parcalar) {
        const QString ad = w->objectName() + QStringLiteral(" \"") +
                           (qobject_cast<QToolButton*>(w) ? qobject_cast<QToolButton*>(w)->text() : QString()) +
                           QStringLiteral("\"");
        const QRect yer = pencerede(w);
        QVERIFY2(w->isVisible(), qPrintable(ad + QStringLiteral(" is hidden")));
        QVERIFY2(v.rect().contains(yer), qPrintable(ad + QStringLiteral(" reaches out of the window")));
        // Its caption or text is shown whole: the part is no smaller than it asks to be.
        if (w->objectName() != QLatin1String("Sayfa"))
            QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                     qPrintable(ad + QStringLiteral(" is pressed smaller than its text")));
        for (QWidget* oteki : parcalar)
            QVERIFY2(oteki == w || !yer.intersects(pencerede(oteki)),
                     qPrintable(ad + QStringLiteral(" overlaps ") + oteki->objectName()));
        // A press in its middle reaches it.
        QWidget* altta = v.childAt(yer.center());
        QVERIFY2(altta && (altta == w || w->isAncestorOf(altta)), qPrintable(ad + QStringLiteral(" is covered")));
    }
}

int main(int argc, char** argv)
{
    // The offscreen platform gets the school screens, side by side.
    QTemporaryDir klasor;
    const QString ayar = klasor.filePath(QStringLiteral("ekranlar.json"));
    QJsonArray ekranlar;
    int x = 0;
    for (const QSize& e : OkulEkranlari) {
        ekranlar.append(QJsonObject{{"name", QString::number(e.width())}, {"x", x}, {"y", 0},
                                    {"width", e.width()}, {"height", e.height()}});
        x += e.width();
    }
    QFile f(ayar);
    if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(QJsonObject{{"screens", ekranlar}}).toJson()) < 0)
        qFatal("cannot write the screen set-up");
    f.close();
    if (qgetenv("QT_QPA_PLATFORM").isEmpty() || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ayar.toLocal8Bit());
    QApplication app(argc, argv);
    TstOnizlemeAraclari test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_onizlemearaclari.moc"
