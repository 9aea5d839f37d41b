#include "shell/Frm_Anaform.h"

#include "core/Databases.h"
#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "core/Processes.h"
#include "core/SchemaUpgrade.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"
#include "platform/shell/ProcessExit.h"
#include "shell/KomutSatiri.h"
#include "shell/PencereTablosu.h"
#include "shell/YetkiKontrolu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVersionNumber>

Frm_Anaform::Frm_Anaform(const QString& komutSatiri, QWidget* parent)
    : QMainWindow(parent)
    , m_komutSatiri(komutSatiri)
{
    setObjectName(QStringLiteral("Frm_Anaform"));
    arayuzuKur();
}

Frm_Anaform::~Frm_Anaform() = default;

bool Frm_Anaform::girisYapildi() const
{
    return m_statusBar1->isEnabled();
}

void Frm_Anaform::durumCubugunuKur()
{
    m_statusBar1 = new QStatusBar(this);
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar1->setSizeGripEnabled(false);
    for (int i = 1; i <= 5; ++i) {
        auto* panel = new QLabel(m_statusBar1);
        panel->setObjectName(QStringLiteral("StatusBar1_Panel(%1)").arg(i));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setContentsMargins(6, 0, 6, 0);
        m_statusBar1->addPermanentWidget(panel, i == 4 ? 1 : 0);
        m_paneller.append(panel);
    }
    m_statusBar1->setEnabled(false);
    setStatusBar(m_statusBar1);
}

// Loading: version, reader libraries, menus, command line or login, captions, announcements.
void Frm_Anaform::Form_Load()
{
    WorkingContext& c = ctx();
    const QVersionNumber surum = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    m_lblVersiyon->setText(QStringLiteral("Ver: %1.%2.%3")
                               .arg(surum.majorVersion()).arg(surum.minorVersion()).arg(surum.microVersion()));
    okuyucuKutuphaneleriniKaydet();

    SonUzerindekiMenu = -1;
    const QDateTime simdi = QDateTime::currentDateTime();
    m_paneller[0]->setText(Regional::formatDate(simdi, QStringLiteral("dddd")));
    m_paneller[1]->setText(Regional::formatDate(simdi, QStringLiteral("dd mmmm yyyy")));
    m_paneller[2]->setText(simdi.toString(QStringLiteral("HH:mm")));
    AktifMenuIndeksi = 0;
    FormuOrtala(this);

    const bool komutSatiriVar = !m_komutSatiri.trimmed().isEmpty();
    if (m_komutSatiri.isEmpty())
        show();
    c.KomutSatiriModu = false;
    c.DersaneBaglantisi = false;
    if (komutSatiriVar) {
        KomutSatiriniIsle(m_komutSatiri, this, windowTitle());
        c.KomutSatiriModu = true;
    }
    MenuAgaciniOlustur();
    GeciciDosyalariSil();

    if (!c.KomutSatiriModu) {
        PencereAc(QStringLiteral("Frm_Password"), this);
        if (!isVisible())
            show();
    }
    const QString opform = c.VeriYolu + QStringLiteral("\\OPFORM.MDB");
    const QString opformSablon = c.VeriYolu + QStringLiteral("\\OPFORM.MDX");
    // A copy that fails leaves no form database; the optical windows then report it missing when
    // they open it, and the next start copies again. Only a missing one is copied: a form database
    // that cannot be read keeps the user's forms, and the optical windows tell why.
    if (FileState::of(opform).missing() && Fs::exists(opformSablon))
        (void)Fs::copyFile(Fs::resolve(opformSablon), Fs::resolve(opform));
    BaslikBilgisiYaz();

    if (c.KomutSatiriModu) {
        Treeview1_Click(0);
        ProcessExit::endProgram(0);
    }

    WebYok = static_cast<int>(Regional::clng(N_TVALSayi(
        IniOkuYaz(QStringLiteral("GET"), c.VeriYolu + QStringLiteral("\\SBSWEB.INI"), QStringLiteral("DATA"),
                  QStringLiteral("webyok")))));
    if (WebYok == 0) {
        m_fraDuyuru->raise();
        m_fraDuyuru->show();
    }
    DuyuruSayfasiAc(m_frame1);
    Text2_GotFocus(0);
    m_odakKutulari[0]->setFocus();
    Form_Activate();
}

void Frm_Anaform::Form_Activate()
{
    if (!girisYapildi() || m_aktiflesiyor)
        return;
    m_aktiflesiyor = true;
    WorkingContext& c = ctx();
    const auto yenile = [this] {
        GetSabitBilgiler(0);
        BaslikBilgisiYaz();
        MenudeYillarOlustur();
        MenudeSinavOlustur();
    };
    yenile();
    // The offer is made only to a user who may define an exam: another could only be refused
    // after his Evet.
    if (c.AktifSinavNo <= 0 && YetkisiVar(QStringLiteral("frmYeniSinav"))) {
        if (showBox(this,
                    QStringLiteral("Seçilen yıla ait aktif sınav bilgisine ulaşılamadı.Yeni bir sınav tanımlamak ister misiniz?"),
                    QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo)
            == Answer::Yes) {
            // The offer defines an exam as "C2" does, and is weighed by its rights: one who may only
            // look gets a window that refuses to save.
            if (YetkiyiDenetle(QStringLiteral("frmYeniSinav"), this, windowTitle()))
                PencereAc(QStringLiteral("frmYeniSinav"), this);
        }
    }
    m_lblYil->setText(QStringLiteral("Sınav no : %1").arg(c.AktifSinavNo));
    yenile();
    YeniAlanEkle();
    dersaneResmiGuncelle();
    m_aktiflesiyor = false;
}

void Frm_Anaform::pencereAcVeYenile(const QString& anahtar)
{
    PencereAc(anahtar, this);
    Form_Activate();
}

void Frm_Anaform::dersaneResmiGuncelle()
{
    m_imgder->setVisible(ctx().DersaneBaglantisi);
    m_lblder->setVisible(ctx().DersaneBaglantisi);
}

void Frm_Anaform::Form_Unload()
{
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    ProcessExit::endProgram(0);
}

// Linux has no library registration: the marker protocol stays, so a library placed beside the
// program is taken in once and the marker tells later starts that it was.
void Frm_Anaform::okuyucuKutuphaneleriniKaydet()
{
    const QString sistem = ctx().SistemDizini;
    const std::pair<const char*, const char*> kutuphaneler[] = {
        {"regdll.ini", "marunoptik.dll"},
        {"MRNregdll.ini", "mrnoptik.dll"},
    };
    for (const auto& [isaret, kutuphane] : kutuphaneler) {
        const QString isaretYolu = sistem + QLatin1Char('\\') + QLatin1String(isaret);
        // Only its presence counts, read or not.
        if (!FileState::of(isaretYolu).missing())
            continue;
        if (DllKopyalaKaydet(QLatin1String(kutuphane))) {
            try {
                Fs::writeFileAtomic(isaretYolu, QByteArray());
            } catch (const PlatformError&) {
                // Without its marker the next start takes the library in again, which does no harm.
            }
        }
    }
}

void Frm_Anaform::GeciciDosyalariSil()
{
    const QDir klasor(Fs::resolve(ctx().VeriYolu));
    for (const QFileInfo& dosya : klasor.entryInfoList({QStringLiteral("*.tmp")}, QDir::Files)) {
        if (!Fs::deleteAny(dosya.filePath())) {
            DepolamaHatasiniGoster(
                PlatformError(75, QStringLiteral("Path/File access error: %1").arg(dosya.fileName()), dosya.filePath()));
        }
    }
}

void Frm_Anaform::AllControlsEnabled(bool deger)
{
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(deger);
}

void Frm_Anaform::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape && !qobject_cast<QTreeWidget*>(QApplication::focusWidget())) {
        Img_Exit_Click();
        return;
    }
    QMainWindow::keyPressEvent(olay);
}

void Frm_Anaform::changeEvent(QEvent* olay)
{
    if (olay->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(Qt::WindowNoState);
    QMainWindow::changeEvent(olay);
}

// The user leaves through the exit window; the window system's close goes there as well.
void Frm_Anaform::closeEvent(QCloseEvent* olay)
{
    olay->ignore();
    Img_Exit_Click();
}
