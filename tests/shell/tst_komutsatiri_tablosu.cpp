#include "AnaformMenusu.h"
#include "ShellTestRoot.h"

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/StandardOpticalForms.h"
#include "messaging/Frm_TopluEMail.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/shell/GuardedApplication.h"
#include "shell/PencereTablosu.h"
#include "support/SahteSmsSunucusu.h"
#include "support/SinavKurucu.h"
#include "support/SmtpTestSunucusu.h"
#include "support/VeriKokuDurumu.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <functional>

// The table: every function the command line can open on an exam, run once by the command line
// of a program that starts this one and once from the menu, on the year's working exam, on
// another exam of that year and on an exam of another year. What the user gets from the two is
// the same: every window that comes up with what it shows and holds, its lists and its report's
// pages once its output button is pressed, every mail it sends by the subject and the attachments'
// names, every text it sends by the numbers and messages, and every box it asks. The command line
// runs in a child process through the program's own start; the menu in this process, by clicks.

namespace {

// Where what the user gets is written: the child prints it, the menu side keeps it.
std::function<void(const QString&)> ciktiKanali;

// The restore window's challenge, drawn at random each time the window opens, is written as
// "#" wherever it shows.
QString meydanOkuma;

void ciktiYaz(const QString& satir)
{
    ciktiKanali(meydanOkuma.isEmpty() ? satir : QString(satir).replace(meydanOkuma, QStringLiteral("#")));
}

QString tekSatir(QString metin)
{
    return metin.replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(QLatin1Char('\r'), QLatin1Char('|'))
        .replace(QLatin1Char('\n'), QLatin1Char('|'));
}

// Every box told and answered as the user who takes its default answer.
class YazilanKutular : public MessageBoxService {
public:
    YazilanKutular() : m_onceki(MessageBoxService::install(this)) {}
    ~YazilanKutular() override { MessageBoxService::install(m_onceki); }
    YazilanKutular(const YazilanKutular&) = delete;
    YazilanKutular& operator=(const YazilanKutular&) = delete;
    Answer show(const BoxRequest& istek) override
    {
        ciktiYaz(QStringLiteral("kutu: %1: %2").arg(istek.title, tekSatir(istek.text)));
        return defaultAnswer(istek);
    }
    std::optional<QString> input(const QString& soru, const QString& baslik, const QString&) override
    {
        ciktiYaz(QStringLiteral("soru: %1: %2").arg(baslik, tekSatir(soru)));
        return std::nullopt;
    }
    void beep(int) override {}

private:
    MessageBoxService* m_onceki;
};

// Every file dialog told and cancelled: nothing lands outside the data root.
class YazilanDosyalar : public FileDialogService {
public:
    YazilanDosyalar() : m_onceki(FileDialogService::install(this)) {}
    ~YazilanDosyalar() override { FileDialogService::install(m_onceki); }
    YazilanDosyalar(const YazilanDosyalar&) = delete;
    YazilanDosyalar& operator=(const YazilanDosyalar&) = delete;
    QString openFile(const FileRequest& istek) override { return yaz(QStringLiteral("açılacak"), istek); }
    // A file to save goes to the data root's folder "cikti" under the name the window proposes.
    QString saveFile(const FileRequest& istek) override
    {
        yaz(QStringLiteral("kaydedilecek"), istek);
        const QString klasor = qEnvironmentVariable("SINAV_VERI_YOLU") + QStringLiteral("/cikti");
        QDir().mkpath(klasor);
        return istek.proposedName.isEmpty() ? QString() : klasor + QLatin1Char('/') + QFileInfo(istek.proposedName).fileName();
    }
    QString chooseFolder(QWidget*, const QString& soru) override
    {
        ciktiYaz(QStringLiteral("klasör: ") + tekSatir(soru));
        return {};
    }

private:
    static QString yaz(const QString& tur, const FileRequest& istek)
    {
        ciktiYaz(QStringLiteral("dosya %1: %2: %3").arg(tur, istek.title, istek.proposedName));
        return {};
    }
    FileDialogService* m_onceki;
};

// What a window shows and holds: its controls in the order it made them, each list and grid
// whole (hidden grids are the working lists its reports read), a preview by the texts of its
// pages.
void pencereyiYaz(QWidget* p)
{
    if (p->objectName() == QLatin1String("frmyedekac"))
        meydanOkuma = p->windowTitle().section(QLatin1Char('('), -1).chopped(1);
    ciktiYaz(QStringLiteral("pencere: %1: %2").arg(p->objectName(), p->windowTitle()));
    if (const auto* v = qobject_cast<report::Viewer*>(p)) {
        if (!v->report())
            return;
        const report::PageList& sayfalar = v->report()->pages();
        for (int i = 0; i < sayfalar.count(); ++i)
            for (const report::TextItem* t : sayfalar.at(i).texts())
                ciktiYaz(QStringLiteral("  sayfa %1: %2").arg(i + 1).arg(tekSatir(t->text)));
        return;
    }
    // The grids, shown or hidden, cell by cell.
    for (const GridTable* t : p->findChildren<GridTable*>()) {
        const QObject* sahip = t->parent();
        while (sahip && !sahip->isWidgetType())
            sahip = sahip->parent();
        if (!sahip || static_cast<const QWidget*>(sahip)->window() != p)
            continue;
        for (int r = 0; r <= t->maxRows(); ++r) {
            QStringList hucreler;
            for (int s = 1; s <= t->maxCols(); ++s)
                hucreler << t->cellText(r, s);
            ciktiYaz(QStringLiteral("  %1 %2: %3").arg(t->objectName()).arg(r).arg(tekSatir(hucreler.join(QLatin1Char('\t')))));
        }
    }
    for (QWidget* k : p->findChildren<QWidget*>()) {
        if (k->window() != p || qobject_cast<GridView*>(k))
            continue;
        const QString ad = QStringLiteral("  ") + k->objectName() + QStringLiteral(": ");
        if (auto* g = qobject_cast<QAbstractItemView*>(k)) {
            if (const QAbstractItemModel* m = g->model())
                for (int r = 0; r < m->rowCount(); ++r) {
                    QStringList hucreler;
                    for (int s = 0; s < m->columnCount(); ++s)
                        hucreler << m->index(r, s).data().toString();
                    ciktiYaz(ad + tekSatir(hucreler.join(QLatin1Char('\t'))));
                }
            continue;
        }
        if (!k->isVisibleTo(p))
            continue;
        if (auto* e = qobject_cast<QLabel*>(k))
            ciktiYaz(ad + tekSatir(e->text()));
        else if (auto* e = qobject_cast<QLineEdit*>(k))
            ciktiYaz(ad + e->text());
        else if (auto* e = qobject_cast<QComboBox*>(k)) {
            QStringList ogeler;
            for (int i = 0; i < e->count(); ++i)
                ogeler << e->itemText(i);
            ciktiYaz(ad + e->currentText() + QStringLiteral(" [") + ogeler.join(QLatin1Char(',')) + QLatin1Char(']'));
        } else if (auto* e = qobject_cast<QAbstractSpinBox*>(k))
            ciktiYaz(ad + e->text());
        else if (auto* e = qobject_cast<QTextEdit*>(k))
            ciktiYaz(ad + tekSatir(e->toPlainText()));
        else if (auto* e = qobject_cast<QPlainTextEdit*>(k))
            ciktiYaz(ad + tekSatir(e->toPlainText()));
        else if (auto* e = qobject_cast<QAbstractButton*>(k))
            ciktiYaz(ad + e->text() + (e->isCheckable() ? (e->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"))
                                                       : QString()));
    }
}

// The button whose press gives the function's output: the list or report button "liste_al" of the
// window, or the one a window names otherwise: the class list's "Hesapla", the spreadsheet
// export, the reader's recalculation and the result SMS's students.
QAbstractButton* ciktiDugmesi(QWidget* p)
{
    static const QHash<QString, QString> digerleri{{QStringLiteral("frm_mukayeseli_listeler"), QStringLiteral("Command1")},
                                                   {QStringLiteral("frmExcelExport"), QStringLiteral("cmdAktar")},
                                                   {QStringLiteral("frm_cevrimoptikokuyucu"), QStringLiteral("Command9")},
                                                   {QStringLiteral("frm_SMS_SinavSonuc"), QStringLiteral("Command5")}};
    auto* b = p->findChild<QAbstractButton*>(digerleri.value(p->objectName(), QStringLiteral("liste_al")));
    return b && b->isVisible() && b->isEnabled() && b->window() == p ? b : nullptr;
}

// The buttons that send the mails and texts, pressed after the output: the result documents' bulk
// mail, the parents' mail with every student marked, the bulk-mail window's send, the result
// texts' send and the sending window's own.
QList<QAbstractButton*> gonderDugmeleri(QWidget* p)
{
    static const QHash<QString, QStringList> gonderenler{
        {QStringLiteral("frm_sinav_sonuc_belgesi"), {QStringLiteral("EMailGonder")}},
        {QStringLiteral("Frm_MailGonderimi"), {QStringLiteral("Check1"), QStringLiteral("Cmd_Send")}},
        {QStringLiteral("Frm_TopluEMail"), {QStringLiteral("Command2")}},
        {QStringLiteral("frm_SMS_SinavSonuc"), {QStringLiteral("Command2")}},
        {QStringLiteral("Frm_SendSms"), {QStringLiteral("Cmd_SendSMS")}}};
    QList<QAbstractButton*> dugmeler;
    for (const QString& ad : gonderenler.value(p->objectName()))
        if (auto* b = p->findChild<QAbstractButton*>(ad); b && b->window() == p)
            dugmeler << b;
    return dugmeler;
}

// Answers every window that comes up over `alt` (nullptr: the first window of the run): it is
// written, its output button pressed (the windows that press opens answered the same way), and it
// is closed as the user closes it.
class PencereSurucusu : public QObject {
public:
    explicit PencereSurucusu(QWidget* alt) : m_alt(alt), m_altVar(alt != nullptr)
    {
        m_zaman.setInterval(0);
        connect(&m_zaman, &QTimer::timeout, this, &PencereSurucusu::bak);
        m_zaman.start();
    }
    int yazilan() const { return m_yazilan; }

private:
    void bak()
    {
        QWidget* p = QApplication::activeModalWidget();
        // Once the window under it has gone (a window that sends closes itself while its button
        // is still pressed), what shows belongs to the driver further out.
        if (!p || p == m_alt || (m_altVar && (!m_alt || !m_alt->isVisible())))
            return;
        if (const auto* v = qobject_cast<report::Viewer*>(p); v && v->report() && v->report()->isRunning())
            return;
        // A window that does not close when asked is written once more and then hidden.
        if (m_son == p && ++m_tekrar > 2) {
            ciktiYaz(QStringLiteral("kapanmadı: ") + p->objectName());
            p->hide();
            return;
        }
        if (m_son != p)
            m_tekrar = 0;
        m_son = p;
        ++m_yazilan;
        QCoreApplication::processEvents();
        pencereyiYaz(p);
        if (m_tekrar == 0) {
            QList<QPointer<QAbstractButton>> dugmeler;
            if (QAbstractButton* b = ciktiDugmesi(p))
                dugmeler << b;
            for (QAbstractButton* b : gonderDugmeleri(p))
                dugmeler << b;
            for (const QPointer<QAbstractButton>& b : dugmeler) {
                // A window that sends closes itself when it is done.
                if (!b || !p->isVisible() || !b->isVisible() || !b->isEnabled())
                    continue;
                PencereSurucusu ic(p);
                QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                QCoreApplication::processEvents();
                ciktiYaz(QStringLiteral("basıldı sonrası: ") + b->objectName());
                if (p->isVisible())
                    pencereyiYaz(p);
            }
        }
        if (!p->isVisible())
            return;
        if (auto* d = qobject_cast<QDialog*>(p))
            d->reject();
        else
            p->close();
    }

    QPointer<QWidget> m_alt;
    bool m_altVar;
    QTimer m_zaman;
    QPointer<QWidget> m_son;
    int m_tekrar = 0;
    int m_yazilan = 0;
};

// The child: the program started with the command line of KOMUT_SATIRI on the data root of
// SINAV_VERI_YOLU, as another program starts it, each line of what the user gets printed.
int cocuk()
{
    ciktiKanali = [](const QString& satir) {
        std::printf("cikti: %s\n", satir.toUtf8().constData());
        std::fflush(stdout);
    };
    YazilanKutular kutular;
    YazilanDosyalar dosyalar;
    Frm_TopluEMail::bekle = [](int) {};
    PencereSurucusu surucu(nullptr);
    return ProgramiBaslat(qEnvironmentVariable("KOMUT_SATIRI"));
}

// The loopback mail server both roads send to, the data root's mail account naming it.
SmtpTestSunucusu& postaSunucusu()
{
    static SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
    return sunucu;
}

// The loopback SMS service both roads send to, the data root's settings naming it; it takes every
// text.
SahteSmsSunucusu& smsSunucusu()
{
    static SahteSmsSunucusu sunucu(QStringList(200, QStringLiteral("OK 501")));
    return sunucu;
}

struct Gonderilen {
    qsizetype posta = 0;
    qsizetype sms = 0;
};

Gonderilen gonderilenSayisi()
{
    return {postaSunucusu().iletiler().size(), smsSunucusu().istekler().size()};
}

// The mails and texts sent since `onceki`: each mail's subject and its attachments' names, each
// text's numbers and messages.
QStringList gonderilenler(const Gonderilen& onceki)
{
    QStringList satirlar;
    const QList<AlinanIleti> iletiler = postaSunucusu().iletiler();
    for (qsizetype i = onceki.posta; i < iletiler.size(); ++i) {
        QStringList ekler = iletiler[i].ekler.keys();
        ekler.sort();
        satirlar << QStringLiteral("posta: %1: %2").arg(iletiler[i].konu, ekler.join(QStringLiteral(", ")));
    }
    const QList<KayitliIstek> istekler = smsSunucusu().istekler();
    for (qsizetype i = onceki.sms; i < istekler.size(); ++i)
        satirlar << QStringLiteral("sms: %1: %2").arg(istekler[i].eleman("gsms"), istekler[i].eleman("messages"));
    return satirlar;
}

struct Sinav {
    int yil;
    int no;
};

// The data root of the table, built once: the years 2026 (working exam 1, exams 1 and 3) and 2025
// (working exam 1, exams 1 and 2), each exam with settings of its own (date, description,
// institution, booklets, wrong-answer deduction, course family, code) and three students of its
// own with their counts, scores and answers; a user who may do everything.
QString tabloKoku()
{
    static QTemporaryDir kopya;
    static bool kuruldu = false;
    if (kuruldu)
        return kopya.path();
    ShellTestRoot kok;
    kok.yilEkle(QStringLiteral("2026"), 1, {1, 3}, QStringLiteral("Bir Okul"));
    kok.yilEkle(QStringLiteral("2025"), 1, {1, 2}, QStringLiteral("Bir Okul"));
    kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"), ShellTestRoot::tumHaklar());
    // The standard optical forms, which the first login of a user who may write adds, and the
    // readers' form database, which the main window's opening copies from its template.
    SetOptikFormAlanlarForStartupDb();
    if (!QFile::copy(kok.yol(QStringLiteral("OPFORM.MDX")), kok.yol(QStringLiteral("OPFORM.MDB"))))
        qFatal("the readers' form database could not be made");
    QFile(kok.yol(QStringLiteral("OPFORM.MDB"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QFile hesap(kok.yol(QStringLiteral("emailsmtp.ini")));
    if (!hesap.open(QIODevice::WriteOnly))
        qFatal("the mail account could not be written");
    hesap.write(QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\nAdSoyad=Okul\r\nE-Mail=okul@okul.test\r\n")
                    .arg(postaSunucusu().port())
                    .toLatin1());
    hesap.close();
    QFile ayarlar(kok.yol(QStringLiteral("ayarlar.ini")));
    if (!ayarlar.open(QIODevice::WriteOnly))
        qFatal("the settings could not be written");
    ayarlar.write("[AYARLAR]\r\nSmsServisAdresi=" + smsSunucusu().adres().toUtf8() + "\r\n");
    ayarlar.close();
    CoreTestRoot::sql(kok.startup(), QStringLiteral("update SabitBilgiler set ULKE_Kodu = '90', GSM_prefix = 3, GSM_number = 7"));
    for (const Sinav& s : {Sinav{2026, 1}, Sinav{2026, 3}, Sinav{2025, 1}, Sinav{2025, 2}}) {
        const QString dosya = kok.yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(s.yil).arg(s.no));
        CoreTestRoot::sql(dosya,
                          QStringLiteral("update SabitBilgiler set Sb_SinavTar = ?, Sb_SinavAck = ?, Sb_OkulIsim = ?, "
                                         "Sb_KitapA = 1, Sb_KitapB = ?, Sb_SinavNetDegeri = ?, Sb_BesDers = ?"),
                          {QStringLiteral("%1.09.%2").arg(10 + s.no).arg(s.yil), QStringLiteral("Sınav %1/%2").arg(s.yil).arg(s.no),
                           QStringLiteral("Okul %1/%2").arg(s.yil).arg(s.no), s.no % 2, s.no + 1, s.no == 3 ? 1 : 0});
        CoreTestRoot::sql(dosya, QStringLiteral("insert into SinavKodu (Ust_Grup, Alt_Grup) values (?, ?)"),
                          {QStringLiteral("K"), QString::number(s.yil * 10 + s.no)});
        // The answer key of booklets A and B, one row per question of each course in use.
        QStringList anahtar;
        for (const auto& [ders, sorular] : {std::pair{1, 20}, {2, 20}, {4, 20}, {7, 10}, {9, 10}, {10, 10}})
            for (int q = 1; q <= sorular; ++q) {
                const QChar a = QLatin1Char("ABCD"[(q + s.no) % 4]), b = QLatin1Char("ABCD"[(q + s.no + 1) % 4]);
                anahtar << QStringLiteral("(%1, 4, %2, %2, %2, '%3', '%4')").arg(ders).arg(q).arg(a).arg(b);
            }
        CoreTestRoot::sql(dosya, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                                "k_cevap_A, k_cevap_B) values ") + anahtar.join(QLatin1Char(',')));
        for (int i = 1; i <= 3; ++i) {
            const int no = 100 + i;
            satirEkle(dosya, QStringLiteral("cevrim"),
                      {{"cev_sinavno", s.no}, {"cev_ogrno", no},
                       {"cev_ogradsoyad", QStringLiteral("Öğrenci %1 %2/%3").arg(i).arg(s.yil).arg(s.no)},
                       {"cev_ogrsnf", i == 2 ? QStringLiteral("8B") : QStringLiteral("8A")}, {"kitapcinsi", QStringLiteral("A")},
                       {"VeliEMail", QStringLiteral("veli%1@ev.test").arg(no)},
                       {"Telefon", QStringLiteral("0532 111 22 %1").arg(no % 100, 2, 10, QLatin1Char('0'))},
                       {"tur_d", 10 + i + s.no}, {"tur_y", 4}, {"mat_d", 3 + i}, {"mat_y", 9 - i}, {"fen_d", 8}, {"fen_y", s.no},
                       {"Toplampuan", 300 + 10 * i + s.no}, {"cev_der_top", 4 - i}, {"cev_sin_top", 1}});
            CoreTestRoot::sql(dosya, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, 'A')"),
                              {no, QString(90, QLatin1Char("ABCD"[(i + s.no) % 4]))});
        }
    }
    VeriDosyalariniKapat(TUM_DB);
    ShellTestRoot::dosyalariKopyala(kok.dir.path(), kopya.path());
    kuruldu = true;
    return kopya.path();
}

// The root emptied and the table's root copied in.
void kokuKur(const ShellTestRoot& kok, const QString& kaynak)
{
    VeriDosyalariniKapat(TUM_DB);
    const QDir d(kok.dir.path());
    for (const QFileInfo& fi : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        fi.isDir() ? QDir(fi.filePath()).removeRecursively() : QFile::remove(fi.filePath());
    ShellTestRoot::dosyalariKopyala(kaynak, kok.dir.path());
}

// What the child printed for the command line.
QStringList komutSatiriyla(const ShellTestRoot& kok, const QString& satir)
{
    QProcess program;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("KOMUT_COCUK"), QStringLiteral("1"));
    ortam.insert(QStringLiteral("KOMUT_SATIRI"), satir);
    ortam.insert(QStringLiteral("SINAV_VERI_YOLU"), kok.dir.path());
    ortam.insert(QStringLiteral("SINAV_SISTEM_YOLU"), ctx().SistemDizini);
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(ortam);
    program.start(QCoreApplication::applicationFilePath(), {});
    QStringList satirlar;
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        satirlar << QStringLiteral("(the command line did not end)");
    }
    for (const QByteArray& s : program.readAllStandardOutput().split('\n'))
        if (s.startsWith("cikti: "))
            satirlar << QString::fromUtf8(s.mid(7));
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        satirlar << QStringLiteral("(ended with %1: %2)").arg(program.exitCode()).arg(QString::fromLocal8Bit(program.readAllStandardError()));
    return satirlar;
}

// What the exam's database holds after the run, row by row: what the function stored.
QStringList saklananlar(const ShellTestRoot& kok, int yil, int sinavNo)
{
    VeriDosyalariniKapat(TUM_DB);
    QStringList satirlar;
    for (const QByteArray& s : veritabaniSatirlari(kok.yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil).arg(sinavNo))).split('\n'))
        satirlar << QStringLiteral("kayıt: ") + QString::fromUtf8(s);
    return satirlar;
}

} // namespace

class tst_komutsatiri_tablosu : public QObject {
    Q_OBJECT

private slots:
    void ayniCikti_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("yil");
        QTest::addColumn<int>("sinavNo");
        // The functions that work on the year's exam and that the command line opens as a window:
        // the menu keys' own table, the key's window taken from the program's table of windows.
        for (const MenuAnahtari& m : MenuAnahtarlari()) {
            if (!m.sinavGerekli || !PencereAcicisi(m.anahtar))
                continue;
            QTest::addRow("%s, the year's working exam", qPrintable(m.anahtar)) << m.anahtar << 2026 << 1;
            QTest::addRow("%s, another exam of the year", qPrintable(m.anahtar)) << m.anahtar << 2026 << 3;
            QTest::addRow("%s, an exam of another year", qPrintable(m.anahtar)) << m.anahtar << 2025 << 2;
        }
    }
    void ayniCikti()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, yil);
        QFETCH(int, sinavNo);
        // Built before the row's own root, which it would otherwise leave.
        const QString kaynak = tabloKoku();
        ShellTestRoot kok;
        kokuKur(kok, kaynak);
        Gonderilen onceki = gonderilenSayisi();
        QStringList komut = komutSatiriyla(kok, QStringLiteral("1:1:%1:%2:ali:gizli:%3:").arg(yil).arg(sinavNo).arg(anahtar));
        komut << gonderilenler(onceki) << saklananlar(kok, yil, sinavNo);

        // The same from the menu, on the root as it was: the year and the exam chosen from the
        // menu bar, the function from its menu.
        kokuKur(kok, kaynak);
        QStringList menu;
        ctx().AktifYil = QStringLiteral("2026");
        SinavKatalogunuHazirla();
        // The windows' hooks, which the program's start sets.
        PencereKancalariniKur();
        Frm_Anaform w{QString()};
        w.MenuAgaciniOlustur();
        girisYap(w);
        w.Form_Activate();
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        if (yil != 2026) {
            QAction* yilOgesi = nullptr;
            for (QAction* a : gorunenler(w, QStringLiteral("Yil_sec")))
                if (a->text().startsWith(QString::number(yil)))
                    yilOgesi = a;
            QVERIFY(yilOgesi);
            menuCubugundanSec(w, yilOgesi);
        }
        if (ctx().AktifSinavNo != sinavNo) {
            QAction* sinavOgesi = nullptr;
            for (QAction* a : gorunenler(w, QStringLiteral("SinavNoSec")))
                if (a->data().toString() == QString::number(sinavNo))
                    sinavOgesi = a;
            QVERIFY(sinavOgesi);
            menuCubugundanSec(w, sinavOgesi);
        }
        QCOMPARE(ctx().AktifYil, QString::number(yil));
        QCOMPARE(ctx().AktifSinavNo, sinavNo);
        kok.kutularBitti();
        onceki = gonderilenSayisi();
        {
            Frm_TopluEMail::bekle = [](int) {};
            ciktiKanali = [&menu](const QString& satir) { menu << satir; };
            meydanOkuma.clear();
            YazilanKutular kutular;
            YazilanDosyalar dosyalar;
            std::unique_ptr<PencereSurucusu> surucu;
            menudenAc(w, anahtar, [&surucu] { surucu = std::make_unique<PencereSurucusu>(nullptr); });
            QVERIFY2(surucu && surucu->yazilan() > 0, qPrintable(anahtar + QStringLiteral(" opened no window from the menu")));
            ciktiKanali = {};
        }
        menu << gonderilenler(onceki) << saklananlar(kok, yil, sinavNo);
        QVERIFY2(std::any_of(komut.cbegin(), komut.cend(), [](const QString& s) { return s.startsWith(QStringLiteral("pencere: ")); }),
                 qPrintable(anahtar + QStringLiteral(" opened no window from the command line: ") + komut.join('\n')));
        QCOMPARE(komut, menu);
        // The result documents mail each card under the exam's own date, whichever road opened it.
        if (std::any_of(menu.cbegin(), menu.cend(),
                        [](const QString& s) { return s.startsWith(QStringLiteral("pencere: frm_sinav_sonuc_belgesi: ")); })) {
            const QString tarih = QStringLiteral(" %1.09.%2 tarihli ").arg(10 + sinavNo).arg(yil);
            QVERIFY2(std::any_of(menu.cbegin(), menu.cend(),
                                 [&tarih](const QString& s) { return s.startsWith(QStringLiteral("posta: ")) && s.contains(tarih); }),
                     qPrintable(menu.join('\n')));
        }
        // The result texts carry the exam's own scores (student 101's), whichever road opened them.
        if (std::any_of(menu.cbegin(), menu.cend(),
                        [](const QString& s) { return s.startsWith(QStringLiteral("pencere: frm_SMS_SinavSonuc: ")); })) {
            QVERIFY2(std::any_of(menu.cbegin(), menu.cend(),
                                 [&](const QString& s) {
                                     return s.startsWith(QStringLiteral("sms: ")) && s.contains(QString::number(310 + sinavNo));
                                 }),
                     qPrintable(menu.join('\n')));
        }
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("KOMUT_COCUK")) {
        GuardedApplication uygulama(argc, argv);
        return cocuk();
    }
    QApplication uygulama(argc, argv);
    tst_komutsatiri_tablosu test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_komutsatiri_tablosu.moc"
