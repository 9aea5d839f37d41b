#include "students/frmOgrenciSrchDlg.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/IlkGosterim.h"
#include "core/window/ProgressBar.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/OgrenciSorgulari.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmOgrenciSrchDlg::frmOgrenciSrchDlg(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spr(new GridTable(this))
{
    setObjectName(QStringLiteral("frmOgrenciSrchDlg"));
    setWindowTitle(QStringLiteral("Öğrenci Arama İşlemleri"));
    auto* duzen = new QGridLayout(this);

    m_spr->setMaxCols(3);
    m_spr->setHeaderText(1, QStringLiteral("Sınıf"));
    m_spr->setHeaderText(2, QStringLiteral("Numara"));
    m_spr->setHeaderText(3, QStringLiteral("Adı Soyadı"));
    // The list is for choosing: a number typed into a cell would be handed back as a student.
    for (int c = 1; c <= 3; ++c)
        m_spr->setLocked(-1, c, true);
    m_sprView = new GridView(m_spr, this);
    m_sprView->setObjectName(QStringLiteral("spr"));
    duzen->addWidget(m_sprView, 0, 0, 1, 2);

    m_FrmStatus = new QFrame(this);
    m_FrmStatus->setObjectName(QStringLiteral("FrmStatus"));
    m_FrmStatus->setAutoFillBackground(true);
    auto* durum = new QVBoxLayout(m_FrmStatus);
    m_lblCaption = new QLabel(m_FrmStatus);
    m_lblCaption->setObjectName(QStringLiteral("lblCaption"));
    m_lblCaption->setAlignment(Qt::AlignCenter);
    m_picstat = new IlerlemeKutusu(m_FrmStatus);
    m_picstat->setObjectName(QStringLiteral("picstat"));
    m_cmdDurdur = DugmeYap(m_FrmStatus, QStringLiteral("cmdDurdur"), QStringLiteral("İşlemi Durdur"));
    durum->addWidget(m_lblCaption);
    durum->addWidget(m_picstat);
    durum->addWidget(m_cmdDurdur);
    duzen->addWidget(m_FrmStatus, 0, 0, 1, 2, Qt::AlignCenter);
    m_FrmStatus->setEnabled(false);
    m_FrmStatus->lower();

    m_frmSiralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    m_frmSiralama->setObjectName(QStringLiteral("frmSiralama"));
    auto* siralama = new QGridLayout(m_frmSiralama);
    m_OpSiralama[0] = new QRadioButton(QStringLiteral("Öğrenci No"), m_frmSiralama);
    m_OpSiralama[1] = new QRadioButton(QStringLiteral("Öğrenci Adı Soyadı"), m_frmSiralama);
    for (int i = 0; i < 2; ++i) {
        m_OpSiralama[i]->setObjectName(QStringLiteral("OpSiralama(%1)").arg(i));
        siralama->addWidget(m_OpSiralama[i], 0, i);
    }
    m_OpSiralama[1]->setChecked(true);
    m_txtBas = new QLineEdit(m_frmSiralama);
    m_txtBas->setObjectName(QStringLiteral("txtBas"));
    m_txtSon = new QLineEdit(m_frmSiralama);
    m_txtSon->setObjectName(QStringLiteral("txtSon"));
    siralama->addWidget(new QLabel(QStringLiteral("Başlangıç"), m_frmSiralama), 1, 0);
    siralama->addWidget(new QLabel(QStringLiteral("Bitiş"), m_frmSiralama), 1, 1);
    siralama->addWidget(m_txtBas, 2, 0);
    siralama->addWidget(m_txtSon, 2, 1);
    auto* ara = DugmeYap(m_frmSiralama, QStringLiteral("cmdAra"), QStringLiteral("&Ara"), false);
    siralama->addWidget(ara, 2, 2);
    duzen->addWidget(m_frmSiralama, 1, 0);

    m_frmIslemler = new QGroupBox(this);
    m_frmIslemler->setObjectName(QStringLiteral("frmIslemler"));
    auto* islemler = new QHBoxLayout(m_frmIslemler);
    auto* tamam = DugmeYap(m_frmIslemler, QStringLiteral("cmdTamam"), QStringLiteral("T&amam"), false);
    auto* cikis = DugmeYap(m_frmIslemler, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"), false);
    islemler->addWidget(tamam);
    islemler->addWidget(cikis);
    duzen->addWidget(m_frmIslemler, 1, 1);

    connect(ara, &QPushButton::clicked, this, &frmOgrenciSrchDlg::cmdAra_Click);
    connect(m_cmdDurdur, &QPushButton::clicked, this, &frmOgrenciSrchDlg::CmdDurdur_Click);
    connect(tamam, &QPushButton::clicked, this, &frmOgrenciSrchDlg::cmdTamam_Click);
    connect(cikis, &QPushButton::clicked, this, &frmOgrenciSrchDlg::cmd_cikis_Click);
    connect(m_spr, &GridTable::dblClicked, this, [this](int, int) { cmdTamam_Click(); });
    connect(m_spr, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == 13)
            cmdTamam_Click();
    });
    // A fill lets events run, the window's activation among them: no second fill inside it.
    IlkGosterimdeYukle(this, [this] {
        if (!m_dolduruyor)
            TumOgrencileriYukle();
    });
}

bool frmOgrenciSrchDlg::FormOpen(QWidget* sahip, QString& numara)
{
    frmOgrenciSrchDlg pencere(sahip);
    pencere.Secildi = false;
    FormuOrtala(&pencere);
    pencere.exec();
    numara = pencere.SecilenNumara;
    return pencere.Secildi;
}

void frmOgrenciSrchDlg::islemde(bool evet)
{
    m_sprView->setEnabled(!evet);
    m_frmIslemler->setEnabled(!evet);
    m_frmSiralama->setEnabled(!evet);
}

void frmOgrenciSrchDlg::doldur(const OgrenciSorgusu& sorgu)
{
    m_dolduruyor = true;
    {
        SinavDbOturumu oturum;
        auto rs = sinavDb().openRecordset(sorgu.sql, sorgu.degerler, db::RsType::Snapshot);
        if (!rs->eof()) {
            rs->moveLast();
            rs->moveFirst();
            const qint32 toplam = rs->recordCount();
            m_lblCaption->setText(QStringLiteral("Tüm öğrenciler yükleniyor.Lütfen bekleyiniz..."));
            DurdurIstendi = false;
            m_FrmStatus->setEnabled(true);
            m_FrmStatus->raise();
            m_cmdDurdur->setFocus();
            m_spr->setMaxRows(0);
            m_spr->setRedraw(false);
            for (; !rs->eof(); rs->moveNext()) {
                QCoreApplication::processEvents();
                if (DurdurIstendi)
                    break;
                const int n = m_spr->maxRows() + 1;
                m_spr->setMaxRows(n);
                IlerlemeCubuguCiz(m_picstat, n, toplam,
                                  QStringLiteral("%1 / Toplam Ogrenci: %2   ").arg(n).arg(toplam), QColor(255, 0, 0),
                                  QColor(255, 255, 255));
                SetSprText(*m_spr, n, 1, N_TVAR(rs->value(0)));
                SetSprText(*m_spr, n, 2, N_TVAR(rs->value(1)));
                SetSprText(*m_spr, n, 3, N_TVAR(rs->value(2)));
            }
        }
    }
    doldurmaBitti();
}

void frmOgrenciSrchDlg::doldurmaBitti()
{
    m_FrmStatus->setEnabled(false);
    m_FrmStatus->lower();
    m_spr->setRedraw(true);
    m_dolduruyor = false;
}

bool frmOgrenciSrchDlg::TumOgrencileriYukle()
{
    islemde(true);
    try {
        doldur(OgrenciAramaSorgusu(AramaSirasi::AdSoyad, {}, {}));
    } catch (const PlatformError& e) {
        doldurmaBitti();
        // A failure of the database told in its own words is not guessed at again.
        if (!DepolamaHatasiniGoster(e))
            showBox(this, QStringLiteral("Öğrenci bilgileri getirilirken hata oluştu. LGS IL sınav database'i kullanıyor "
                                         "olabilirsiniz.\r\nLütfen ilgili kişi ile bağlantı kurunuz."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        Secildi = false;
        QDialog::reject();
        return false;
    }
    islemde(false);
    return true;
}

void frmOgrenciSrchDlg::cmdAra_Click()
{
    // Bounds by number are student numbers, refused by their box's name when they are not.
    if (m_OpSiralama[0]->isChecked()
        && !NumaraAraligiUygun(this, {m_txtBas, m_txtSon}, QStringLiteral("Başlangıç"), QStringLiteral("Bitiş")))
        return;
    islemde(true);
    m_spr->setMaxRows(0);
    try {
        doldur(OgrenciAramaSorgusu(m_OpSiralama[0]->isChecked() ? AramaSirasi::Numara : AramaSirasi::AdSoyad,
                                   m_txtBas->text(), m_txtSon->text()));
    } catch (const PlatformError&) {
        // A bound the database cannot compare leaves the grid empty.
        doldurmaBitti();
    }
    islemde(false);
}

void frmOgrenciSrchDlg::cmdTamam_Click()
{
    if (m_spr->maxRows() <= 0)
        return;
    SecilenNumara = N_TVAL(GetSprText(*m_spr, std::max(1, m_spr->activeRow()), 2)).toString();
    Secildi = true;
    hide();
    QDialog::accept();
}

void frmOgrenciSrchDlg::cmd_cikis_Click()
{
    DurdurIstendi = true;
    QDialog::reject();
}
