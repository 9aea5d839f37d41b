#include "maintenance/frmExcelExport.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/Processes.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Pointer.h"
#include "core/window/ProgressBar.h"
#include "core/window/WindowPlacement.h"
#include "maintenance/BilgiAktarimi.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmExcelExport::frmExcelExport(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmExcelExport"));
    setWindowTitle(QStringLiteral("Excel'e Aktarım"));
    QFont yazi(QStringLiteral("Tahoma"), 8);
    yazi.setBold(true);
    setFont(yazi);

    auto* siniflar = new QGroupBox(QStringLiteral("Sınıf Bilgileri"), this);
    m_sprSiniflar = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QString(), 3, false, CellType::checkBox()}, {QStringLiteral("Sınıf"), 12, false, CellType::text()}};
    m_sprSiniflar->applyDesign(tasarim);
    m_sprSiniflar->setLocked(-1, 2, true);
    m_siniflarGorunumu = new GridView(m_sprSiniflar, siniflar);
    m_siniflarGorunumu->setObjectName(QStringLiteral("sprSiniflar"));
    (new QVBoxLayout(siniflar))->addWidget(m_siniflarGorunumu);

    auto* siralama = new QGroupBox(this);
    m_optFM = new QRadioButton(QStringLiteral("FM puanına göre"), siralama);
    m_optFM->setObjectName(QStringLiteral("optFM"));
    m_optTM = new QRadioButton(QStringLiteral("LGS puanına göre"), siralama);
    m_optTM->setObjectName(QStringLiteral("optTM"));
    m_optTM->setChecked(true);
    siralama->setVisible(false);

    m_cmdisaret = DugmeYap(this, QStringLiteral("cmdisaret"), QStringLiteral("Tü&mü İşaretsiz"));
    m_cmdAktar = DugmeYap(this, QStringLiteral("cmdAktar"), QStringLiteral("Aktar"));
    m_cmdCikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çıkış"));
    connect(m_cmdisaret, &QPushButton::clicked, this, &frmExcelExport::cmdisaret_Click);
    connect(m_cmdAktar, &QPushButton::clicked, this, &frmExcelExport::cmdAktar_Click);
    connect(m_cmdCikis, &QPushButton::clicked, this, &QDialog::accept);

    // The sheet is never shown: it only carries the cells to the file.
    m_sprBilgiler = new GridTable(this);
    m_sprBilgiler->setObjectName(QStringLiteral("sprBilgiler"));

    m_ilerleme = new IlerlemeKutusu(this);
    m_ilerleme->setObjectName(QStringLiteral("IlerlemeCubugu"));
    m_ilerleme->setMinimumHeight(18);
    m_ilerleme->setVisible(false);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_cmdisaret);
    dugmeler->addWidget(m_cmdAktar);
    dugmeler->addWidget(m_cmdCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(siniflar, 1);
    duzen->addWidget(siralama);
    duzen->addWidget(m_ilerleme);
    duzen->addLayout(dugmeler);
    Form_Load();
}

void frmExcelExport::Form_Load()
{
    FormuOrtala(this);
    m_sprSiniflar->setMaxRows(0);
    try {
        SinavDbOturumu oturum;
        for (const QString& sinif : AktarimSiniflari(sinavDb())) {
            const int satir = m_sprSiniflar->maxRows() + 1;
            m_sprSiniflar->setMaxRows(satir);
            SetSprText(*m_sprSiniflar, satir, 1, QStringLiteral("1"));
            SetSprText(*m_sprSiniflar, satir, 2, sinif);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("frmExcelExport"), true);
    }
}

void frmExcelExport::cmdisaret_Click()
{
    const bool isaretle = m_cmdisaret->text() == QStringLiteral("Tü&mü İşaretli");
    m_cmdisaret->setText(isaretle ? QStringLiteral("Tü&mü İşaretsiz") : QStringLiteral("Tü&mü İşaretli"));
    SetSprText(*m_sprSiniflar, -1, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmExcelExport::cmdAktar_Click()
{
    // Told before a file is asked for: nothing would be written into it.
    if (!AktarilacakSinifVar(*m_sprSiniflar))
        return;
    FileRequest istek;
    istek.owner = this;
    istek.filter = QStringLiteral("Excel (*.xlsx)|*.xlsx");
    istek.proposedName = QStringLiteral("TeogsTestBilgiler.xlsx");
    istek.initialFolder = ctx().VeriYolu;
    const QString dosya = FileDialogService::instance().saveFile(istek).trimmed();
    if (dosya.isEmpty())
        return;
    bool aktarildi = false;
    bool yazildi = false;
    {
        // The window answers while the sheet is filled; nothing in it may change the run meanwhile.
        CalismaKilidi kilit(this, {m_cmdAktar, m_cmdisaret, m_cmdCikis, m_siniflarGorunumu});
        if (!kilit)
            return;
        QCoreApplication::processEvents();
        ImlecBekle();
        m_ilerleme->setVisible(true);
        m_sprBilgiler->setMaxRows(0);
        aktarildi = BilgiAktar(*m_sprSiniflar, m_optFM->isChecked(), m_optTM->isChecked(), *m_sprBilgiler,
                               [this](qint32 yapilan, qint32 toplam) {
                                   IlerlemeCubuguCiz(m_ilerleme, yapilan, toplam, QString(), QColor(0, 0, 255),
                                                     Qt::white, true);
                                   QCoreApplication::processEvents();
                               });
        // The sheet's first row holds the headers that the fill wrote into the grid's first row.
        // A refused key leaves no sheet to save.
        if (aktarildi)
            yazildi = m_sprBilgiler->exportExcel(dosya, QStringLiteral("SBS Bilgi Aktarımı"), false);
        m_ilerleme->setVisible(false);
    }
    ImlecNormal();
    if (!aktarildi)
        return;
    if (!yazildi) {
        // A file that cannot be written is told by its cause, as every failed write is.
        if (!DepolamaHatasiniGoster(m_sprBilgiler->lastFailure()))
            GenelHataGoster(0, m_sprBilgiler->lastError(), QStringLiteral("Excel'e Bilgi Aktarımı"), true);
        return;
    }
    BelgeAc(dosya);
}

void frmExcelExport::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        if (m_cmdAktar->isEnabled())
            m_cmdAktar->click();
        return;
    }
    QDialog::keyPressEvent(olay);
}
