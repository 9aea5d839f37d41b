#include "platform/dialogs/QtFileDialogService.h"
#include "platform/dialogs/ScriptedFileDialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <class F>
void whenDialog(F answer)
{
    QTimer::singleShot(0, [answer] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        answer(d);
    });
}

void touch(const QString& path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestFileDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void nameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lone pattern") << "*.csv" << QStringList{"*.csv (*.csv)"};
        QTest::newRow("pairs, trailing bar, blank in description")
            << "*.xls|*.xls|*.csv |*.csv|" << QStringList{"*.xls (*.xls)", "*.csv (*.csv)"};
        QTest::newRow("several patterns") << "Veri|*.dat;*.txt" << QStringList{"Veri (*.dat *.txt)"};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("empty pattern uses description") << "*.mdb|" << QStringList{"*.mdb (*.mdb)"};
        QTest::newRow("description showing its pattern") << "Pdf (*.pdf)|*.pdf" << QStringList{"Pdf (*.pdf)"};
        QTest::newRow("description showing another spelling")
            << "mdb Dosyaları (Zuvorid.mdb)|Zuvorid.Mdb" << QStringList{"mdb Dosyaları (Zuvorid.Mdb)"};
    }

    void nameFilters()
    {
        QFETCH(QString, filter);
        QTEST(qtNameFilters(filter), "expected");
    }

    void filterSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/x/SinavSonucBelgesi" << "Pdf (*.pdf)" << "/x/SinavSonucBelgesi.pdf";
        QTest::newRow("first of several") << "/x/veri" << "Veri (*.dat *.txt)" << "/x/veri.dat";
        QTest::newRow("own extension kept") << "/x/liste.txt" << "Pdf (*.pdf)" << "/x/liste.txt";
        QTest::newRow("no plain extension") << "/x/liste" << "Hepsi (*.*)" << "/x/liste";
        QTest::newRow("a fixed name") << "/x/ogrenci" << "mdb (Ogrenci.Mdb)" << "/x/ogrenci";
        QTest::newRow("cancelled") << "" << "Pdf (*.pdf)" << "";
    }

    void filterSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QTEST(withFilterSuffix(path, filter), "expected");
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pattern") << "*.csv" << "csv";
        QTest::newRow("dot") << ".mdb" << "mdb";
        QTest::newRow("plain") << "xls" << "xls";
        QTest::newRow("none") << "" << "";
    }

    void suffix()
    {
        QFETCH(QString, extension);
        QTEST(plainSuffix(extension), "expected");
    }

    void scriptedAnswersLogsAndChecks()
    {
        ScriptedFileDialogService dialogs;
        dialogs.expect({.kind = FileDialogKind::Save, .answer = "/x/rapor.pdf", .title = "Rapor Kayıt"})
            .expect({.kind = FileDialogKind::Folder, .answer = "", .title = "Klasör seçiniz"});
        FileDialogService& s = FileDialogService::instance();
        QCOMPARE(s.saveFile({.title = "Rapor Kayıt", .filter = "PDF|*.pdf", .filterIndex = 0}),
                 QStringLiteral("/x/rapor.pdf"));
        QCOMPARE(s.chooseFolder(nullptr, "Klasör seçiniz"), QString());
        QVERIFY2(dialogs.verifyDone(), qPrintable(dialogs.report()));
        QCOMPARE(dialogs.calls().first().request.filter, QStringLiteral("PDF|*.pdf"));

        // A dialog of another kind, then one nobody expected: both are failures.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("open dialog expected"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unexpected save dialog"));
        dialogs.expect({.kind = FileDialogKind::Open, .answer = "/a"});
        QCOMPARE(s.saveFile({}), QStringLiteral("/a"));
        QCOMPARE(s.saveFile({}), QString());
        QCOMPARE(dialogs.failures().size(), 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left unverified"));
    }

    void qtOpenFile_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void qtOpenFile()
    {
        QFETCH(bool, accept);
        touch(m_dir.filePath("liste.csv"));
        QStringList filters;
        QString folder;
        whenDialog([&](QFileDialog* d) {
            filters = d->nameFilters();
            folder = d->directory().absolutePath();
            d->selectFile("liste.csv");
            accept ? static_cast<QDialog*>(d)->accept() : d->reject();
        });
        QtFileDialogService service;
        const QString chosen = service.openFile(
            {.filter = "*.csv", .initialFolder = m_dir.path(), .defaultExtension = "*.csv"});
        QCOMPARE(chosen, accept ? m_dir.filePath("liste.csv") : QString());
        QCOMPARE(filters, QStringList{"*.csv (*.csv)"});
        QCOMPARE(folder, QDir(m_dir.path()).absolutePath());
    }

    void qtSaveAddsExtensionAndPicksFilter()
    {
        touch(m_dir.filePath("sonuc.xls"));
        QString selectedFilter;
        whenDialog([&](QFileDialog* d) {
            selectedFilter = d->selectedNameFilter();
            d->selectFile("sonuc");
            static_cast<QDialog*>(d)->accept(); // no question about replacing: the file exists already
        });
        QtFileDialogService service;
        const QString chosen = service.saveFile({.filter = "PDF|*.pdf|Excel|*.xls", .filterIndex = 2,
                                                 .initialFolder = m_dir.path(),
                                                 .defaultExtension = "xls", .proposedName = "x"});
        QCOMPARE(chosen, m_dir.filePath("sonuc.xls"));
        QCOMPARE(selectedFilter, QStringLiteral("Excel (*.xls)"));
    }

    // Saving a report: the filter shows its description once and a name typed without an
    // extension gets the filter's.
    void qtSaveGivesTheFilterExtension()
    {
        QStringList filters;
        whenDialog([&](QFileDialog* d) {
            filters = d->nameFilters();
            d->selectFile("SinavSonucBelgesi");
            static_cast<QDialog*>(d)->accept();
        });
        QtFileDialogService service;
        const QString chosen = service.saveFile({.filter = "Pdf (*.pdf)|*.pdf", .initialFolder = m_dir.path(),
                                                 .proposedName = "x"});
        QCOMPARE(chosen, m_dir.filePath("SinavSonucBelgesi.pdf"));
        QCOMPARE(filters, QStringList{"Pdf (*.pdf)"});
    }

    void qtChooseFolder()
    {
        QDir(m_dir.path()).mkdir("yedek");
        QString title;
        whenDialog([&](QFileDialog* d) {
            title = d->windowTitle();
            d->selectFile(m_dir.filePath("yedek"));
            static_cast<QDialog*>(d)->accept();
        });
        QtFileDialogService service;
        QCOMPARE(service.chooseFolder(nullptr, "Yedek klasörü"), m_dir.filePath("yedek"));
        QCOMPARE(title, QStringLiteral("Yedek klasörü"));
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
