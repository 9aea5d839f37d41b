#include "shell/Frm_Kullanici_Sifre.h"

#include "core/ErrorReport.h"
#include "core/KomutHafizasi.h"

#include "core/Databases.h"
#include "core/window/Buttons.h"
#include "core/GridHelpers.h"
#include "core/SystemInfo.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "platform/db/Extensions.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "shell/KullanimHaritasi.h"
#include "shell/RightsTable.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 20;
constexpr int kPasswordLength = 10;
constexpr int kVkReturn = 13, kVkInsert = 45, kVkDelete = 46;

const QString kOkumaIsaretli = QStringLiteral("&Okuma İşaretli  ");
const QString kOkumaIsaretsiz = QStringLiteral("&Okuma İşaretsiz");
const QString kYazmaIsaretli = QStringLiteral("Ya&zma İşaretli  ");
const QString kYazmaIsaretsiz = QStringLiteral("Ya&zma İşaretsiz");

Answer ask(QWidget* owner, const QString& text, const QString& title, Icon icon, int defaultButton = 0)
{
    return showBox(owner, text, title, icon, Buttons::YesNo, defaultButton);
}


} // namespace

Frm_Kullanici_Sifre::Frm_Kullanici_Sifre(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Frm_Kullanici_Sifre"));
    setWindowTitle(QStringLiteral("Kullanıcı Belirleme"));

    m_users = new GridTable(this);
    m_users->setObjectName(QStringLiteral("vaSpread1"));
    m_rights = new GridTable(this);
    m_rights->setObjectName(QStringLiteral("vaSpread2"));

    auto* frame2 = new QGroupBox(QStringLiteral("Programlar"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    m_rightsView = new GridView(m_rights, frame2);
    m_rightsView->setObjectName(QStringLiteral("vaSpread2"));
    Command5 = DugmeYap(frame2, QStringLiteral("Command5"), QStringLiteral("&Yazdır"), false);
    Command1 = DugmeYap(frame2, QStringLiteral("Command1"), kOkumaIsaretli, false);
    Command4 = DugmeYap(frame2, QStringLiteral("Command4"), kYazmaIsaretli, false);
    Command1->setProperty("Tag", QStringLiteral("1"));
    Command4->setProperty("Tag", QStringLiteral("1"));
    auto* frame2Layout = new QVBoxLayout(frame2);
    frame2Layout->addWidget(m_rightsView);
    auto* frame2Buttons = new QHBoxLayout;
    for (QPushButton* b : {Command5, Command1, Command4})
        frame2Buttons->addWidget(b);
    frame2Layout->addLayout(frame2Buttons);

    auto* frame1 = new QGroupBox(QStringLiteral("Kullanıcı İsimleri"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_usersView = new GridView(m_users, frame1);
    m_usersView->setObjectName(QStringLiteral("vaSpread1"));
    Command6 = DugmeYap(frame1, QStringLiteral("Command6"), QStringLiteral("Kullanıcı &Sil"), false);
    Command3 = DugmeYap(frame1, QStringLiteral("Command3"), QStringLiteral("Y&eni Kullanıcı"), false);
    auto* label1 = new QLabel(QStringLiteral(" Kullanıcı Adı"), frame1);
    label1->setObjectName(QStringLiteral("Label1"));
    wkul = new QLabel(frame1);
    wkul->setObjectName(QStringLiteral("wkul"));
    KayitTus = DugmeYap(frame1, QStringLiteral("KayitTus"), QStringLiteral("K&aydet"), false);
    Command2 = DugmeYap(frame1, QStringLiteral("Command2"), QStringLiteral("Çı&kış"), false);
    auto* frame1Layout = new QVBoxLayout(frame1);
    frame1Layout->addWidget(m_usersView);
    auto* userButtons = new QHBoxLayout;
    userButtons->addWidget(Command6);
    userButtons->addWidget(Command3);
    frame1Layout->addLayout(userButtons);
    frame1Layout->addWidget(label1);
    frame1Layout->addWidget(wkul);
    auto* saveButtons = new QHBoxLayout;
    saveButtons->addWidget(KayitTus);
    saveButtons->addWidget(Command2);
    frame1Layout->addLayout(saveButtons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame2, 3);
    layout->addWidget(frame1, 2);

    Satir_Islemi = new QMenu(QStringLiteral("Satır İşlemi"), this);
    Satir_Islemi->setObjectName(QStringLiteral("Satir_Islemi"));
    QAction* add = Satir_Islemi->addAction(QStringLiteral("Satır &Ekle"), this, &Frm_Kullanici_Sifre::Satir_Ekle_Click);
    add->setObjectName(QStringLiteral("Satir_Ekle"));
    Satir_Islemi->addSeparator();
    QAction* remove = Satir_Islemi->addAction(QStringLiteral("Satir &Sil"), this, &Frm_Kullanici_Sifre::Satir_Sil_Click);
    remove->setObjectName(QStringLiteral("Satir_Sil"));

    GridDesign users;
    users.columns = {{QStringLiteral("Kullanıcı"), 16, false, CellType::text(kNameLength)},
                     {QStringLiteral("Sifresi"), 10, false, CellType::text(kPasswordLength)},
                     {QString(), 0, true, CellType::text(kPasswordLength)},
                     {QString(), 0, true, CellType::text(kNameLength)}};
    m_users->applyDesign(users);
    buildRightsGrid();

    connect(KayitTus, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::KayitTus_Click);
    connect(Command1, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Frm_Kullanici_Sifre::Command6_Click);
    connect(m_rights, &GridTable::changed, this, [this] {
        if (!m_filling)
            KayitTus->setEnabled(true);
    });
    connect(m_rights, &GridTable::clicked, this, [this](int col, int row) {
        if (col >= ColOkuma && row > 0)
            KayitTus->setEnabled(true);
    });
    connect(m_users, &GridTable::changed, this, &Frm_Kullanici_Sifre::usersGridChanged);
    connect(m_users, &GridTable::leftCell, this, &Frm_Kullanici_Sifre::usersGridLeftCell);
    connect(m_users, &GridTable::keyDown, this, &Frm_Kullanici_Sifre::usersGridKeyDown);
    connect(m_users, &GridTable::rightClicked, this, [this] { Satir_Islemi->popup(QCursor::pos()); });
    m_usersView->installEventFilter(this);

    Form_Load();
}

Frm_Kullanici_Sifre::~Frm_Kullanici_Sifre()
{
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
}

void Frm_Kullanici_Sifre::buildRightsGrid()
{
    GridDesign design;
    design.columns = {{QStringLiteral("Program Adı"), 40, false, CellType::staticText()},
                      {QStringLiteral("Okuma"), 6, false, CellType::checkBox()},
                      {QStringLiteral("Yazma"), 6, false, CellType::checkBox()},
                      {QStringLiteral("Kod"), 0, true, CellType::text(4)},
                      {QStringLiteral("dershanede menuden gozukmeyenler"), 0, true, CellType::text()}};
    const QList<YetkiSatiri>& rows = YetkiSatirlari();
    design.maxRows = int(rows.size());
    m_rights->applyDesign(design);
    for (int r = 1; r <= m_rights->maxRows(); ++r) {
        const YetkiSatiri& row = rows.at(r - 1);
        m_rights->setCellText(r, ColBaslik, row.baslik);
        m_rights->setCellText(r, ColKod, row.anahtar);
        if (row.grup()) {
            m_rights->setCellType(r, ColOkuma, CellType::text(1));
            m_rights->setCellType(r, ColYazma, CellType::text(1));
            m_rights->setLocked(r, ColOkuma, true);
            m_rights->setLocked(r, ColYazma, true);
            m_rights->setRowBold(r, true);
        }
        if (row.anahtar == QLatin1String("S2"))
            m_rights->setCellText(r, ColGizli, QStringLiteral("*"));
    }
}

bool Frm_Kullanici_Sifre::isCheckRow(int row) const
{
    return m_rights->cellType(row, ColOkuma).kind == CellType::CheckBox;
}

bool Frm_Kullanici_Sifre::baskaSatirdaVar(int row, const QString& name) const
{
    for (int r = 1; r <= m_users->maxRows(); ++r)
        if (r != row && db::compareTurkish(GetSprText(*m_users, r, ColKullanici, true), name) == 0)
            return true;
    return false;
}

QString Frm_Kullanici_Sifre::kayitliAd(int row) const
{
    const QString stored = m_users->cellText(row, ColKayitliAd);
    const QString shown = GetSprText(*m_users, row, ColKullanici, true);
    return !stored.isEmpty() && db::compareTurkish(stored, shown) == 0 ? shown : QString();
}

bool Frm_Kullanici_Sifre::sonYetkiVeren(const QString& name)
{
    try {
        const Hak own = KullaniciHaklari(startupDb(), name).value(QStringLiteral("S2"));
        return own.okuma && own.yazma && !BaskaYetkiVereniVar(startupDb(), name);
    } catch (const PlatformError&) {
        // Rights that cannot be read are not taken as the last ones: the write itself reports.
        return false;
    }
}

bool Frm_Kullanici_Sifre::silinebilir(const QString& name)
{
    if (!sonYetkiVeren(name))
        return true;
    showBox(this,
            QStringLiteral("'%1' bu modülde okuma ve yazma hakkı olan tek kullanıcıdır.\r\nBu kullanıcıyı silemezsiniz.")
                .arg(name),
            QStringLiteral("Dikkat"), Icon::Exclamation);
    return false;
}

void Frm_Kullanici_Sifre::Form_Load()
{
    FormuOrtala(this);
    ImlecBekle();
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    wkul->clear();
    m_filling = true;
    m_users->setMaxRows(0);
    try {
        const QStringList names = KullaniciAdlari(startupDb());
        m_users->setMaxRows(int(names.size()));
        for (int r = 1; r <= names.size(); ++r) {
            m_users->setCellText(r, ColKullanici, names.at(r - 1));
            m_users->setCellText(r, ColKayitliAd, names.at(r - 1));
        }
    } catch (const PlatformError&) {
        // An unreadable users table opens the editor empty, as a table without users does.
    }
    if (m_users->maxRows() == 0)
        m_users->setMaxRows(1);
    m_filling = false;
    YetkileriOku(1);
    // A copy of the function list with the first user's rights, for the administrator's records;
    // a user who may only look writes nothing by opening the window.
    // A copy that cannot be written is told, unless the window's opening has told a failure
    // already (a root without the write right fails both); the one there stays as it was.
    if (ctx().YazmaYetkisi && !KomuttaSoylendi() && !m_rights->tabFile(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\FENUSER.TXT")), true)
        && !DepolamaHatasiniGoster(m_rights->lastFailure()))
        GenelHataGoster(m_rights->lastErrorNumber(), m_rights->lastError(), QStringLiteral("Form_Load"), true);
    ImlecNormal();
}

void Frm_Kullanici_Sifre::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_rightsView->setFocus();
    if (!m_versionAdded) {
        m_versionAdded = true;
        FormBasliginaVersiyonEkle(this);
    }
}

bool Frm_Kullanici_Sifre::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_usersView && event->type() == QEvent::FocusIn)
        wkul->setText(m_users->cellText(m_users->activeRow(), m_users->activeCol()));
    return QDialog::eventFilter(watched, event);
}

void Frm_Kullanici_Sifre::YetkileriOku(int row)
{
    ImlecBekle();
    wkul->setText(GetSprText(*m_users, row, ColKullanici, true));
    m_filling = true;
    for (int r = 1; r <= m_rights->maxRows(); ++r) {
        if (isCheckRow(r)) {
            m_rights->setCellText(r, ColOkuma, QStringLiteral("0"));
            m_rights->setCellText(r, ColYazma, QStringLiteral("0"));
        }
    }
    try {
        const QHash<QString, Hak> rights = KullaniciHaklari(startupDb(), wkul->text());
        for (int r = 1; r <= m_rights->maxRows(); ++r) {
            const QString key = m_rights->cellText(r, ColKod).trimmed();
            if (key.isEmpty() || !rights.contains(key))
                continue;
            m_rights->setCellText(r, ColOkuma, rights[key].okuma ? QStringLiteral("1") : QStringLiteral("0"));
            m_rights->setCellText(r, ColYazma, rights[key].yazma ? QStringLiteral("1") : QStringLiteral("0"));
        }
    } catch (const PlatformError&) {
        // Rights that cannot be read show as none; saving writes them all again.
    }
    m_filling = false;
    KayitTus->setEnabled(false);
    ImlecNormal();
}

void Frm_Kullanici_Sifre::YetkileriYaz()
{
    saveRow(m_users->activeRow());
}

void Frm_Kullanici_Sifre::saveRow(int row)
{
    int s2Row = 0;
    for (int r = 1; r <= m_rights->maxRows() && !s2Row; ++r)
        if (m_rights->cellText(r, ColKod).trimmed() == QLatin1String("S2"))
            s2Row = r;
    // Granting rights takes both rights of this module: the read right opens it, the write right
    // saves in it. The right being taken away, if any.
    const QString taken = m_rights->cellText(s2Row, ColYazma) != QLatin1String("1")   ? QStringLiteral("yazma")
                          : m_rights->cellText(s2Row, ColOkuma) != QLatin1String("1") ? QStringLiteral("okuma")
                                                                                        : QString();
    if (m_users->maxRows() == 1 && !taken.isEmpty()) {
        showBox(this,
                QStringLiteral("Sistemde sadece bir kullanıcı tanımlı olması sebebiyle\r\n"
                               " bu kullanıcının bu modül içerisindeki %1 hakkını kaldıramazsınız.").arg(taken),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    const QString name = GetSprText(*m_users, row, ColKullanici, true);
    const QString password = GetSprText(*m_users, row, ColYeniSifre, true);
    if (name.isEmpty())
        return;
    // Saving replaces the stored user of that name: a second row of the name would take his place.
    if (baskaSatirdaVar(row, name)) {
        showBox(this,
                QStringLiteral("'%1' adında bir kullanıcı zaten tanımlı.\r\nLütfen başka bir kullanıcı adı yazınız.").arg(name),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    if (!taken.isEmpty() && sonYetkiVeren(name)) {
        showBox(this,
                QStringLiteral("Bu modülde okuma ve yazma hakkı olan başka kullanıcı bulunmadığından\r\n"
                               " bu kullanıcının bu modül içerisindeki %1 hakkını kaldıramazsınız.").arg(taken),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    wkul->setText(name);

    QHash<QString, Hak> rights;
    for (int r = 1; r <= m_rights->maxRows(); ++r)
        if (isCheckRow(r))
            rights.insert(m_rights->cellText(r, ColKod).trimmed(),
                          Hak{m_rights->cellText(r, ColOkuma) == QLatin1String("1"),
                              m_rights->cellText(r, ColYazma) == QLatin1String("1")});
    try {
        KullaniciKaydet(startupDb(), name, password, rights);
    } catch (const PlatformError& error) {
        if (!KayitHatasiNedeniniGoster(error, QStringLiteral("Kullanıcı bilgileri"), ProgramVeritabaniAdi()))
            showBox(this, QStringLiteral("Kullanıcı kaydedilirken hata oluştu!\r\nHata:(%1) %2").arg(error.number()).arg(error.description()),
                    windowTitle(), Icon::Critical);
        return;
    }
    // The password is stored now; the grid keeps only the mask until the next change.
    m_users->setCellText(row, ColYeniSifre, QString());
    m_users->setCellText(row, ColSifre, QString());
    m_users->setCellText(row, ColKayitliAd, name);
    if (name == ctx().KullaniciAdi) {
        ctx().YazmaYetkileri.clear();
        ctx().OkumaYetkileri.clear();
        for (auto it = rights.cbegin(); it != rights.cend(); ++it) {
            ctx().YazmaYetkileri.insert(it.key(), it->yazma ? QStringLiteral("1") : QStringLiteral("0"));
            ctx().OkumaYetkileri.insert(it.key(), it->okuma ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    KayitTus->setEnabled(false);
}

void Frm_Kullanici_Sifre::KayitTus_Click()
{
    if (ctx().YazmaYetkisi)
        YetkileriYaz();
    else
        showBox(this, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"),
                QStringLiteral("Uyarı"), Icon::None);
}

void Frm_Kullanici_Sifre::usersGridChanged(int col, int row)
{
    // Only the user's edits come here, also one stored as a row is inserted or deleted (while the
    // window fills the grid itself): a typed password never stays in the visible column.
    if (col != ColSifre)
        return;
    // A typed password moves to the hidden column; the visible cell shows only its length.
    const QString typed = m_users->cellText(row, ColSifre);
    const bool filling = m_filling;
    m_filling = true;
    m_users->setCellText(row, ColYeniSifre, typed);
    m_users->setCellText(row, ColSifre, QString(typed.size(), QLatin1Char('*')));
    m_filling = filling;
}

void Frm_Kullanici_Sifre::usersGridLeftCell(int, int row, int, int newRow)
{
    if (m_filling || newRow == row || newRow <= 0)
        return;
    if (KayitTus->isEnabled() && KaydetmeSorulur()
        && ask(this, QStringLiteral("Değişiklikler Kaydedilsin Mi?"), QStringLiteral("Değişiklik Yaptınız"), Icon::Question)
               == Answer::Yes)
        saveRow(row);
    YetkileriOku(newRow);
}

void Frm_Kullanici_Sifre::usersGridKeyDown(int& key, int)
{
    if (key == kVkReturn && m_users->activeRow() == m_users->maxRows())
        m_users->setMaxRows(m_users->maxRows() + 1);
    else if (key == kVkInsert)
        Satir_Ekle_Click();
    else if (key == kVkDelete)
        Satir_Sil_Click();
}

void Frm_Kullanici_Sifre::Command2_Click()
{
    if (KayitTus->isEnabled() && KaydetmeSorulur()
        && ask(this, QStringLiteral("Değişiklikler Kaydedilsin Mi?"), QStringLiteral("Değişiklik Yaptınız"), Icon::Question)
               == Answer::Yes)
        KayitTus_Click();
    QDialog::reject();
}

void Frm_Kullanici_Sifre::reject()
{
    Command2_Click();
}

void Frm_Kullanici_Sifre::toggleColumn(QPushButton* b, int col, const QString& checkCaption, const QString& clearCaption)
{
    if (m_rights->maxRows() == 0)
        return;
    KayitTus->setEnabled(true);
    const QString value = b->property("Tag").toString();
    m_filling = true;
    for (int r = 1; r <= m_rights->maxRows(); ++r)
        if (isCheckRow(r))
            m_rights->setCellText(r, col, value);
    m_filling = false;
    const QString next = value == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
    b->setProperty("Tag", next);
    b->setText(next == QLatin1String("1") ? checkCaption : clearCaption);
}

void Frm_Kullanici_Sifre::Command1_Click()
{
    toggleColumn(Command1, ColOkuma, kOkumaIsaretli, kOkumaIsaretsiz);
}

void Frm_Kullanici_Sifre::Command4_Click()
{
    toggleColumn(Command4, ColYazma, kYazmaIsaretli, kYazmaIsaretsiz);
}

void Frm_Kullanici_Sifre::Command3_Click()
{
    if (m_users->maxRows() > 0 && GetSprText(*m_users, m_users->maxRows(), ColKullanici, true).isEmpty())
        return;
    m_filling = true;
    m_users->setMaxRows(m_users->maxRows() + 1);
    const int row = m_users->maxRows();
    SprHucreyeGit(*m_users, row, ColKullanici, true);
    m_filling = false;
    YetkileriOku(row);
}

void Frm_Kullanici_Sifre::Command5_Click()
{
    KullanimHaritasiGoster(this, KullanimHaritasiBasligi(), KullanimHaritasiSatirlari(*m_rights));
}

void Frm_Kullanici_Sifre::Satir_Ekle_Click()
{
    if (m_users->maxRows() == 0)
        return;
    m_filling = true;
    m_users->insertRow(m_users->activeRow());
    m_filling = false;
}

void Frm_Kullanici_Sifre::removeActiveUserRow()
{
    m_filling = true;
    const int row = m_users->activeRow();
    if (row >= m_users->maxRows())
        m_users->setMaxRows(m_users->maxRows() - 1);
    else
        m_users->deleteRow(row);
    if (m_users->activeRow() > m_users->maxRows() && m_users->maxRows() > 0)
        m_users->setActiveCell(m_users->maxRows(), ColKullanici);
    m_filling = false;
    if (m_users->maxRows() > 0)
        YetkileriOku(m_users->activeRow());
}

void Frm_Kullanici_Sifre::Command6_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    if (m_users->maxRows() == 0)
        return;
    if (m_users->maxRows() == 1) {
        showBox(this, QStringLiteral("Sistemde mutlaka bir adet kullanıcı bulunmalıdır.\r\nBu kullanıcıyı silemezsiniz."),
                QStringLiteral("Dikkat"), Icon::Information);
        return;
    }
    const QString name = GetSprText(*m_users, m_users->activeRow(), ColKullanici, true);
    // Only a row that shows a stored user deletes him; any other row (a new one, or one that
    // repeats a stored name) is removed from the grid alone.
    const bool kayitli = !kayitliAd(m_users->activeRow()).isEmpty();
    if (kayitli && !silinebilir(name))
        return;
    if (!name.isEmpty()) {
        if (ask(this, QStringLiteral("'") + name + QStringLiteral("' Kullanıcısını Silmek İstediğinizden Eminmisiniz ?"),
                QString(), Icon::None, 1)
            != Answer::Yes)
            return;
    }
    if (kayitli) {
        try {
            KullaniciSil(startupDb(), name);
        } catch (const PlatformError& error) {
            silmeHatasiGoster(error);
            return;
        }
    }
    removeActiveUserRow();
}

void Frm_Kullanici_Sifre::silmeHatasiGoster(const PlatformError& error)
{
    if (!KayitHatasiNedeniniGoster(error, QStringLiteral("Kullanıcının silinmesi"), ProgramVeritabaniAdi()))
        showBox(this, QStringLiteral("Kullanıcı Silinirken Hata Oluştu!\r\nHata:(%1) %2").arg(error.number()).arg(error.description()),
                windowTitle(), Icon::Critical);
}

void Frm_Kullanici_Sifre::Satir_Sil_Click()
{
    if (m_users->maxRows() < 2)
        return;
    // Deleting a user needs the write right whichever way it is asked for.
    if (!YazmaYetkisiVarMi(this))
        return;
    const QString name = GetSprText(*m_users, m_users->activeRow(), ColKullanici, true);
    wkul->setText(name);
    const bool kayitli = !kayitliAd(m_users->activeRow()).isEmpty();
    if (kayitli && !silinebilir(name))
        return;
    if (ask(this, QStringLiteral("< ") + name + QStringLiteral(" > Kullanıcı tanımını silmek istiyor musunuz?"),
            windowTitle(), Icon::Exclamation)
        != Answer::Yes)
        return;
    if (kayitli) {
        try {
            KullaniciSil(startupDb(), name);
        } catch (const PlatformError& error) {
            silmeHatasiGoster(error);
            return;
        }
    }
    removeActiveUserRow();
}
