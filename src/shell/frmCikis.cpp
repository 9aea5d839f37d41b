#include "shell/frmCikis.h"

#include "core/Databases.h"
#include "core/IniAccess.h"
#include "core/WorkingContext.h"
#include "core/window/WindowPlacement.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmCikis::frmCikis(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCikis"));
    setWindowTitle(QStringLiteral("   "));
    setModal(true);
    QFont yazi(QStringLiteral("DejaVu Sans"), 8);
    yazi.setBold(true);
    setFont(yazi);
    setStyleSheet(QStringLiteral("QDialog#frmCikis { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #ffffff, stop:0.45 #dfe8f7, stop:0.46 #2f5fae, stop:1 #123f7a); }"));

    auto* label7 = new QLabel(QStringLiteral("  Programdan çıkmak istediğinizden emin misiniz?"), this);
    label7->setObjectName(QStringLiteral("Label7"));
    label7->setAlignment(Qt::AlignCenter);
    label7->setStyleSheet(QStringLiteral("color: #0000c0;"));

    m_check1 = new QCheckBox(this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    auto* label1 = new QLabel(QStringLiteral("  Data düzenlemesi yapılsın."), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setStyleSheet(QStringLiteral("color: white;"));
    label1->setBuddy(m_check1);

    auto* evet = new QPushButton(QStringLiteral("&Evet"), this);
    evet->setObjectName(QStringLiteral("cmdEvet"));
    auto* hayir = new QPushButton(QStringLiteral("&Hayır"), this);
    hayir->setObjectName(QStringLiteral("cmdHayir"));
    hayir->setAutoDefault(false);
    evet->setAutoDefault(false);
    connect(evet, &QPushButton::clicked, this, &frmCikis::cmdEvet_Click);
    connect(hayir, &QPushButton::clicked, this, &frmCikis::cmdHayir_Click);

    auto* kutuSatiri = new QHBoxLayout;
    kutuSatiri->addStretch();
    kutuSatiri->addWidget(m_check1);
    kutuSatiri->addWidget(label1);
    kutuSatiri->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(evet);
    dugmeler->addStretch();
    dugmeler->addWidget(hayir);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(label7);
    duzen->addLayout(kutuSatiri);
    duzen->addLayout(dugmeler);
    setFixedSize(287, 116);
    FormuOrtala(this);
}

void frmCikis::cmdHayir_Click()
{
    reject();
}

void frmCikis::cmdEvet_Click()
{
    WorkingContext& c = ctx();
    CursorService::set(Pointer::Hourglass);
    // Told in its box: the next start opens the exam the file still names, and the exit goes on.
    (void)IniYazYaDaSoyle(c.VeriYolu + QStringLiteral("\\kurum.ini"), QStringLiteral("KURUM"), QStringLiteral("AKTIF"),
                          QStringLiteral("%1:%2").arg(c.AktifYil).arg(c.AktifSinavNo), QStringLiteral("Açık sınav"));
    if (c.SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    if (m_check1->isChecked())
        DatabaseCompactYap();
    CursorService::set(Pointer::Default);
    ProcessExit::endProgram(0);
}

void frmCikis::changeEvent(QEvent* olay)
{
    if (olay->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QDialog::changeEvent(olay);
}
