#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/Klavye.h"
#include "support/Tekerlek.h"

#include <QAbstractSpinBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// The grid's keyboard as one table: every kind of cell against every key that a user presses in a
// grid, with the cell at rest, while it is being typed into, and (a number cell) while it holds a
// typed number out of its range, checking where the active cell goes, whether an editor is still
// open, and every value of the grid afterwards. Then the ways out of an edit that are not keys (a
// click on another cell or on a button of the window, the button's shortcut, the window's close)
// with a number the cell takes and one it does not.
namespace {

enum Sutun { Metin = 1, Sayi = 2, Ondalik = 3, Liste = 4, Kutu = 5 };
constexpr int kSatir = 4, kSutun = 5, kBaslangic = 2;
constexpr int VK_INSERT = 45, VK_F3 = 114;

// What the grid holds before each case, row by row; the case's cell is (kBaslangic, kind).
const QStringList kBaslangicDegerleri[kSatir] = {
    {"bir", "10", "1.5", "A", "0"},
    {"iki", "20", "2.5", "B", "1"},
    {"üç", "30", "3.5", "C", "0"},
    {"dört", "40", "4.5", "A", "1"},
};

// A "key" of the table: a key with its modifiers, or the wheel turned over the cell.
struct Tus {
    Qt::Key tus = Qt::Key_unknown;
    Qt::KeyboardModifiers degistirici = Qt::NoModifier;
    bool tekerlek = false;
};

// Typing into the cell: a text and numbers are typed (the editor stays open); the list is opened
// with F2 (a typed letter would choose at once); the box is ticked with Space, stored at once.
struct Yazim {
    QString tuslar;
    QString deger;   // the value stored once the typing is stored
};

// The cell at rest, typed into, or typed into with a number its range does not take.
enum Durum { Durgun, Yaziyor, Tasiyor };
const QString kTasan = QStringLiteral("1000"); // the number column takes 0 to 999

Yazim yazim(int tur)
{
    switch (tur) {
    case Metin: return {QStringLiteral("yeni"), QStringLiteral("yeni")};
    case Sayi: return {QStringLiteral("7"), QStringLiteral("7")};
    case Ondalik: return {QStringLiteral("7,25"), QStringLiteral("7.25")};
    case Liste: return {QString(), QStringLiteral("B")};
    default: return {QStringLiteral(" "), QStringLiteral("0")};
    }
}

} // namespace

Q_DECLARE_METATYPE(Tus)

class TstGridKeyboard : public QObject {
    Q_OBJECT

    GridTable* table = nullptr;
    GridView* view = nullptr;
    QWidget* window = nullptr;

    QStringList degerler() const
    {
        QStringList l;
        for (int r = 1; r <= table->maxRows(); ++r)
            for (int c = 1; c <= kSutun; ++c)
                l << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(table->cellValue(r, c));
        return l;
    }

private slots:
    void init();
    void cleanup();
    void eachKeyInEachKindOfCell_data();
    void eachKeyInEachKindOfCell();
    void leavingAnEditWithTheMouseOrTheWindow_data();
    void leavingAnEditWithTheMouseOrTheWindow();
};

void TstGridKeyboard::init()
{
    table = new GridTable;
    GridDesign d;
    d.maxRows = kSatir;
    d.columns = {{QStringLiteral("Metin"), 10, false, CellType::text(10)},
                 {QStringLiteral("Sayı"), 8, false, CellType::integer(0, 999)},
                 {QStringLiteral("Ondalık"), 8, false, CellType::floating(2)},
                 {QStringLiteral("Liste"), 8, false,
                  CellType::comboBox({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})},
                 {QStringLiteral("Kutu"), 6, false, CellType::checkBox()}};
    table->applyDesign(d);
    for (int r = 1; r <= kSatir; ++r)
        for (int c = 1; c <= kSutun; ++c)
            table->setCellText(r, c, kBaslangicDegerleri[r - 1].at(c - 1));
    // Keys that add and remove rows, as windows give them.
    connect(table, &GridTable::keyDown, table, [t = table](int& key, int) {
        if (key == VK_INSERT)
            t->insertRow(t->activeRow());
        else if (key == VK_F3)
            t->deleteRow(t->activeRow());
    });
    view = new GridView(table);
    view->resize(600, 400);
    etkinlestir(view);
    view->setFocus();
}

void TstGridKeyboard::cleanup()
{
    delete view;
    delete window;
    window = nullptr;
    delete table;
}

void TstGridKeyboard::eachKeyInEachKindOfCell_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<int>("durum");
    QTest::addColumn<Tus>("tus");
    QTest::addColumn<int>("satir");      // the active cell afterwards
    QTest::addColumn<int>("sutun");
    QTest::addColumn<bool>("acik");      // the editor still open
    QTest::addColumn<bool>("saklandi");  // the typing stored in its cell
    QTest::addColumn<int>("satirIslemi"); // 1 a row inserted at the cell's row, -1 that row deleted

    const QList<std::pair<const char*, Tus>> tuslar{
        {"Up", {Qt::Key_Up}},           {"Down", {Qt::Key_Down}},
        {"Left", {Qt::Key_Left}},       {"Right", {Qt::Key_Right}},
        {"Tab", {Qt::Key_Tab}},         {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Enter", {Qt::Key_Return}},    {"Esc", {Qt::Key_Escape}},
        {"Home", {Qt::Key_Home}},       {"End", {Qt::Key_End}},
        {"Page Up", {Qt::Key_PageUp}},  {"Page Down", {Qt::Key_PageDown}},
        {"Delete", {Qt::Key_Delete}},   {"Insert (adds a row)", {Qt::Key_Insert}},
        {"F3 (deletes the row)", {Qt::Key_F3}}, {"wheel", {Qt::Key_unknown, Qt::NoModifier, true}},
        {"Alt+Up", {Qt::Key_Up, Qt::AltModifier}},             {"Alt+Down", {Qt::Key_Down, Qt::AltModifier}},
        {"Alt+Page Up", {Qt::Key_PageUp, Qt::AltModifier}},    {"Alt+Page Down", {Qt::Key_PageDown, Qt::AltModifier}},
        {"Ctrl+Down", {Qt::Key_Down, Qt::ControlModifier}},    {"Shift+Page Up", {Qt::Key_PageUp, Qt::ShiftModifier}},
    };
    const char* adlar[] = {"", "text", "number", "decimal", "list", "check box"};
    const char* durumlar[] = {"at rest", "typing", "typing out of range"};
    for (int tur = Metin; tur <= Kutu; ++tur) {
        for (int durum : {Durgun, Yaziyor, Tasiyor}) {
            if (durum == Tasiyor && tur != Sayi)
                continue;
            const bool yaziyor = durum != Durgun;
            for (const auto& [ad, tus] : tuslar) {
                // Alt+Down opens an open list's items, as F4 does.
                if (tur == Liste && yaziyor && tus.tus == Qt::Key_Down && tus.degistirici == Qt::AltModifier)
                    continue;
                const int c = tur;
                int r = kBaslangic, k = c;
                switch (tus.tus) {
                case Qt::Key_Up: case Qt::Key_PageUp: r = 1; break;
                case Qt::Key_Down: r = 3; break;
                case Qt::Key_PageDown: r = kSatir; break;
                case Qt::Key_Left: k = std::max(1, c - 1); break;
                case Qt::Key_Right: k = std::min(kSutun, c + 1); break;
                case Qt::Key_Tab: if (c < kSutun) k = c + 1; else { r = 3; k = 1; } break;
                case Qt::Key_Backtab: if (c > 1) k = c - 1; else { r = 1; k = kSutun; } break;
                case Qt::Key_Home: k = 1; break;
                case Qt::Key_End: k = kSutun; break;
                default: break;
                }
                // An open text or number editor keeps Left, Right, Home and End for its caret; an
                // open editor keeps Delete.
                const bool duzenleniyor = yaziyor && tur != Kutu;
                const bool imlec = tus.tus == Qt::Key_Left || tus.tus == Qt::Key_Right || tus.tus == Qt::Key_Home
                                || tus.tus == Qt::Key_End;
                const int islem = tus.tus == Qt::Key_Insert ? 1 : tus.tus == Qt::Key_F3 ? -1 : 0;
                // A number out of range stays in its editor for every key but Esc and those that
                // change the rows, which end the edit with the cell as it was.
                const bool reddedildi = durum == Tasiyor && tus.tus != Qt::Key_Escape && islem == 0;
                const bool kaldi = reddedildi || (duzenleniyor && ((tur != Liste && imlec) || tus.tus == Qt::Key_Delete));
                if (kaldi) {
                    r = kBaslangic;
                    k = c;
                }
                const bool saklandi = durum == Yaziyor && !kaldi && (tus.tus != Qt::Key_Escape || tur == Kutu);
                const bool acik = kaldi;
                QTest::addRow("%s, %s, %s", adlar[tur], durumlar[durum], ad)
                    << tur << durum << tus << r << k << acik << saklandi << islem;
            }
        }
    }
}

void TstGridKeyboard::eachKeyInEachKindOfCell()
{
    QFETCH(int, tur);
    QFETCH(int, durum);
    QFETCH(Tus, tus);
    QFETCH(int, satir);
    QFETCH(int, sutun);
    QFETCH(bool, acik);
    QFETCH(bool, saklandi);
    QFETCH(int, satirIslemi);

    const QModelIndex hucre = view->model()->index(kBaslangic - 1, tur - 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(hucre).center());
    QCOMPARE(table->activeRow(), kBaslangic);
    QCOMPARE(table->activeCol(), tur);
    const Yazim y = yazim(tur);
    if (durum != Durgun) {
        if (tur == Liste)
            tusaBas(view, Qt::Key_F2);
        else
            klavyeyleYaz(view, durum == Tasiyor ? kTasan : y.tuslar);
        QCOMPARE(table->editMode(), tur != Kutu);
    }

    // The expected values: the start, the typing where it is stored, then the change of rows.
    QList<QStringList> satirlar(std::begin(kBaslangicDegerleri), std::end(kBaslangicDegerleri));
    if (saklandi && tur != Liste)
        satirlar[kBaslangic - 1][tur - 1] = y.deger;
    if (satirIslemi > 0)
        satirlar.insert(kBaslangic - 1, QStringList{QString(), QString(), QString(), QString(), QString()});
    else if (satirIslemi < 0)
        satirlar.removeAt(kBaslangic - 1);
    QStringList beklenen;
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int c = 1; c <= kSutun; ++c)
            beklenen << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(satirlar[r - 1][c - 1]);

    if (tus.tekerlek)
        tekerlegiCevir(view->viewport(), view->visualRect(hucre).center());
    else
        tusaBas(view, tus.tus, tus.degistirici);
    // The closing of an editor that the delegate posts runs, as it does before the user's next key.
    QCoreApplication::processEvents();

    QCOMPARE(degerler(), beklenen);
    QCOMPARE(table->activeRow(), satir);
    QCOMPARE(table->activeCol(), sutun);
    QCOMPARE(table->editMode(), acik);
    // The keys go on to the open editor, else to the grid.
    QWidget* odak = QApplication::focusWidget();
    if (acik) {
        QVERIFY(odak && odak != view && view->viewport()->isAncestorOf(odak));
        if (durum == Tasiyor) {
            auto* kutu = qobject_cast<QAbstractSpinBox*>(odak);
            QVERIFY(kutu);
            QCOMPARE(kutu->text(), kTasan);
        }
    } else
        QCOMPARE(odak, view);
}

// How the user leaves the cell being typed into.
enum Cikis { BaskaHucre, Dugme, Kisayol, Kapatma };

void TstGridKeyboard::leavingAnEditWithTheMouseOrTheWindow_data()
{
    QTest::addColumn<int>("tur");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<int>("cikis");
    QTest::addColumn<QString>("saklanan"); // the value stored; empty: refused, the editor kept open
    QTest::addColumn<QString>("kural");    // the refusal's rule, after the cell's name

    // A number past the range is told the range; a text that is no number is told so.
    const QString tam = QStringLiteral("Girdiğiniz sayı 0 ile 999 arasında bir tam sayı olmalıdır.");
    const QString tamDegil = QStringLiteral("Girdiğiniz metin bir tam sayı değil.");
    const QString ondalik = QStringLiteral("Girdiğiniz sayı -1000000000000000 ile 1000000000000000 arasında olmalıdır.");
    const QString sayiDegil = QStringLiteral("Girdiğiniz metin bir sayı değil.");
    const struct {
        int tur;
        const char* yazilan;
        const char* saklanan;
        const QString& kural;
    } yazimlar[] = {
        {Sayi, "7", "7", tam},           {Sayi, "1.000", "", tam},          {Sayi, "1000", "", tam},
        {Sayi, "-1", "", tam},           {Sayi, "1,5", "", tamDegil},       {Sayi, "2.5", "", tamDegil},
        {Ondalik, "7,25", "7.25", ondalik}, {Ondalik, "2e15", "", sayiDegil}, {Ondalik, "-", "", sayiDegil},
        {Ondalik, "1e3", "", sayiDegil}, {Ondalik, "1,000.5", "", sayiDegil}, {Ondalik, "2.000.000.000.000.000", "", ondalik},
    };
    const char* cikislar[] = {"a click on another cell", "a click on the button", "the button's shortcut",
                              "the window's close"};
    for (const auto& y : yazimlar)
        for (int cikis : {BaskaHucre, Dugme, Kisayol, Kapatma})
            QTest::addRow("%s, %s, %s", y.tur == Sayi ? "number" : "decimal", y.yazilan, cikislar[cikis])
                << y.tur << QString::fromUtf8(y.yazilan) << cikis << QString::fromUtf8(y.saklanan)
                << y.kural;
}

void TstGridKeyboard::leavingAnEditWithTheMouseOrTheWindow()
{
    QFETCH(int, tur);
    QFETCH(QString, yazilan);
    QFETCH(int, cikis);
    QFETCH(QString, saklanan);
    QFETCH(QString, kural);

    ScriptedMessageBoxService kutular;
    window = new QWidget;
    auto* kaydet = new QPushButton(QStringLiteral("K&aydet"), window);
    auto* duzen = new QVBoxLayout(window);
    duzen->addWidget(view);
    duzen->addWidget(kaydet);
    // What the button's action finds in the cell.
    QStringList kaydedilen;
    connect(kaydet, &QPushButton::clicked, window, [&] { kaydedilen << table->cellValue(kBaslangic, tur); });
    window->resize(700, 500);
    etkinlestir(window);

    const QString once = table->cellValue(kBaslangic, tur);
    const QModelIndex hucre = view->model()->index(kBaslangic - 1, tur - 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(hucre).center());
    klavyeyleYaz(window, yazilan);
    QVERIFY(table->editMode());
    const bool reddedilir = saklanan.isEmpty();
    if (reddedilir)
        kutular.expect({.textContains = QStringLiteral("2. satır, %1 sütunu: %2")
                                            .arg(table->cellText(0, tur), kural),
                        .title = QStringLiteral("Dikkat")});

    switch (cikis) {
    case BaskaHucre:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(kBaslangic, tur - 1)).center());
        break;
    case Dugme:
        QTest::mouseClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
        break;
    case Kisayol:
        tusaBas(window, Qt::Key_A, Qt::AltModifier);
        break;
    case Kapatma:
        window->windowHandle()->close();
        break;
    }
    QCoreApplication::processEvents();

    QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    if (reddedilir) {
        // Nothing left the cell: the typed text is still being edited there, and nothing acted.
        QCOMPARE(table->cellValue(kBaslangic, tur), once);
        QVERIFY(table->editMode());
        QCOMPARE(table->activeRow(), kBaslangic);
        QCOMPARE(table->activeCol(), tur);
        auto* kutu = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        QVERIFY(kutu);
        QCOMPARE(kutu->text(), yazilan);
        QVERIFY(kaydedilen.isEmpty());
        QVERIFY(!kaydet->isDown());
        QVERIFY(window->isVisible());
        return;
    }
    // The typed number was stored before the click, the button or the close acted.
    QCOMPARE(table->cellValue(kBaslangic, tur), saklanan);
    QVERIFY(!table->editMode());
    switch (cikis) {
    case BaskaHucre:
        QCOMPARE(table->activeRow(), kBaslangic + 1);
        break;
    case Dugme:
        QCOMPARE(kaydedilen, QStringList{saklanan});
        break;
    case Kisayol:
        // The shortcut presses the button for a moment, as it shows, before its action runs.
        QTRY_COMPARE(kaydedilen, QStringList{saklanan});
        break;
    case Kapatma:
        QVERIFY(!window->isVisible());
        break;
    }
}

QTEST_MAIN(TstGridKeyboard)
#include "tst_gridkeyboard.moc"
