#include "TaramaKoku.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/PencereTablosu.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"

#include <QDialog>
#include <QTimer>

// Every menu function's window opened and left (with Esc where it presses the exit) by a user who
// holds only its read right, turning down whatever the window asks (a question answered No, a
// dialog cancelled): nothing of the data root changes, which every database's rows and every other
// file before the opening and after the closing show. A look writes nothing.

namespace {

// Boxes answered as a user who only looks answers them: No to a question, Cancel where it can be
// chosen, OK to anything else; each recorded for the failure message.
class BakanKutular : public MessageBoxService {
public:
    BakanKutular() : m_onceki(MessageBoxService::install(this)) {}
    ~BakanKutular() override { MessageBoxService::install(m_onceki); }
    BakanKutular(const BakanKutular&) = delete;
    BakanKutular& operator=(const BakanKutular&) = delete;

    Answer show(const BoxRequest& istek) override
    {
        m_metinler << istek.text;
        switch (istek.buttons) {
        case Buttons::YesNo:
        case Buttons::YesPartNo:
            return Answer::No;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep(int) override {}

    QString ozet() const { return m_metinler.join(QStringLiteral(" | ")); }

private:
    QStringList m_metinler;
    MessageBoxService* m_onceki;
};

// File and folder dialogs cancelled, as a user who only looks cancels them.
class IptalEdilenDosyalar : public FileDialogService {
public:
    IptalEdilenDosyalar() : m_onceki(FileDialogService::install(this)) {}
    ~IptalEdilenDosyalar() override { FileDialogService::install(m_onceki); }
    IptalEdilenDosyalar(const IptalEdilenDosyalar&) = delete;
    IptalEdilenDosyalar& operator=(const IptalEdilenDosyalar&) = delete;

    QString openFile(const FileRequest&) override { return QString(); }
    QString saveFile(const FileRequest&) override { return QString(); }
    QString chooseFolder(QWidget*, const QString&) override { return QString(); }

private:
    FileDialogService* m_onceki;
};

} // namespace

class tst_salt_okunur_acilis : public QObject {
    Q_OBJECT

private slots:
    void acilipKapaninca_data()
    {
        QTest::addColumn<QString>("anahtar");
        // A program folder whose start-up database lacks the standard optical forms, which a
        // user who may write gets added.
        QTest::addColumn<bool>("formlarYok");
        for (const MenuAnahtari& m : MenuAnahtarlari())
            if (PencereAcicisi(m.anahtar))
                for (const bool formlarYok : {false, true})
                    QTest::addRow("%s%s", qPrintable(m.anahtar), formlarYok ? ", no standard forms" : "")
                        << m.anahtar << formlarYok;
    }
    void acilipKapaninca()
    {
        QFETCH(QString, anahtar);
        QFETCH(bool, formlarYok);
        TaramaKoku kok;
        if (formlarYok) {
            CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormAlanlar"));
            CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormlar"));
        }
        BakanKutular kutular;
        IptalEdilenDosyalar dosyalar;
        ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = false;
        VeriDosyalariniKapat(TUM_DB);
        const QMap<QString, QByteArray> once = durum(kok.dir.path());
        bool acildi = false;
        // The window is closed once it is up and waits for the user.
        QTimer kapatici;
        kapatici.setInterval(0);
        connect(&kapatici, &QTimer::timeout, this, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            kapatici.stop();
            acildi = true;
            // A window that loads its lists when first shown has done so. Esc leaves the windows
            // whose exit it presses, through their own closing; the others are closed after.
            QCoreApplication::processEvents();
            QTest::keyClick(pencere, Qt::Key_Escape);
            if (QApplication::activeModalWidget() != pencere)
                return;
            if (auto* d = qobject_cast<QDialog*>(pencere))
                d->done(QDialog::Rejected);
            else
                pencere->close();
        });
        kapatici.start();
        QVERIFY(PencereAc(anahtar, nullptr));
        kapatici.stop();
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        QVERIFY2(acildi, qPrintable(anahtar + QStringLiteral(" opened no window")));
        const QStringList yazilan = farklar(once, durum(kok.dir.path()));
        QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(QStringLiteral(", ")) + QStringLiteral("; boxes: ") + kutular.ozet()));
    }
};

QTEST_MAIN(tst_salt_okunur_acilis)
#include "tst_salt_okunur_acilis.moc"
