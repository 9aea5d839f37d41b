#include "messaging/Frm_DuzovorBilgiGonder.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ProgramSettings.h"
#include "core/ValueHelpers.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "exam/WindowParts.h"
#include "maintenance/YedekAnimasyonu.h"
#include "messaging/DestekArsivi.h"
#include "messaging/SmtpHesabi.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/mail/vbSendMail.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QFrame* cerceve(QWidget* sahip, const QString& ad)
{
    auto* f = new QFrame(sahip);
    f->setObjectName(ad);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Two panels in one place, the second lying over the first when shown.
QStackedLayout* ustUste(QWidget* alt, QWidget* ust)
{
    auto* yer = new QStackedLayout;
    yer->setStackingMode(QStackedLayout::StackAll);
    yer->addWidget(ust);
    yer->addWidget(alt);
    ust->hide();
    return yer;
}

// Why the archive could not be made, when a file or folder could not be written: which, and the
// cause in Turkish. Trying again later would meet the same, so it is said instead of the advice
// to wait. Empty for any other failure.
QString yazilamayan(const PlatformError& hata)
{
    if (dynamic_cast<const TempFolderError*>(&hata))
        return hata.description();
    const QString neden = DepolamaNedeni(hata.number());
    if (neden.isEmpty() || hata.file().isEmpty())
        return {};
    return QStringLiteral("'") + Fs::display(hata.file()) + QStringLiteral("' yazılamadı: ") + neden + QLatin1Char('.');
}

} // namespace

Frm_DuzovorBilgiGonder::Frm_DuzovorBilgiGonder(QWidget* owner) : PostaPenceresi(owner)
{
    setObjectName(QStringLiteral("Frm_DuzovorBilgiGonder"));
    setWindowTitle(QStringLiteral("MARUN'YA BİLGİ GÖNDERME"));
    objMail = new mail::vbSendMail(this);

    auto* bilgi = etiket(this, QStringLiteral("Label1(19)"),
                         QStringLiteral("Programda kullandığınız bütün bilgiler incelenmek üzere MARUN'a gönderilecektir. "
                                        "Lütfen bilgiyi gönderenin ve alacak kişinin adını yazınız."));
    bilgi->setWordWrap(true);

    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame1Duzeni = new QVBoxLayout(Frame1);
    frame1Duzeni->addWidget(etiket(Frame1, QStringLiteral("Frame1Baslik"), QStringLiteral("Bilgilerin Gönderileceği Adres")));
    m_grid = new GridTable(this);
    m_grid->setObjectName(QStringLiteral("vaSpread1"));
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Gönderilecek Yer"), 30, false, CellType::staticText()},
                       {QStringLiteral("E-MAIL Adresi"), 30, false, CellType::staticText()},
                       {QStringLiteral("Seç"), 5, false, CellType::staticText()}};
    m_grid->applyDesign(tasarim);
    for (const DestekOfisi& o : DestekOfisleri()) {
        const int r = m_grid->maxRows() + 1;
        m_grid->setMaxRows(r);
        SetSprText(*m_grid, r, 1, o.ad);
        SetSprText(*m_grid, r, 2, o.adres);
        SetSprText(*m_grid, r, 3, QStringLiteral("0"));
    }
    m_view = new GridView(m_grid, Frame1);
    m_view->setObjectName(QStringLiteral("vaSpread1"));
    Fra_Status = cerceve(Frame1, QStringLiteral("Fra_Status"));
    List1 = new QListWidget(Fra_Status);
    List1->setObjectName(QStringLiteral("List1"));
    (new QVBoxLayout(Fra_Status))->addWidget(List1);
    frame1Duzeni->addLayout(ustUste(m_view, Fra_Status));

    Frame2 = cerceve(this, QStringLiteral("Frame2"));
    auto* form = new QGridLayout(Frame2);
    m_gonderen = metinKutusu(Frame2, QStringLiteral("Text1(0)"));
    m_alici = metinKutusu(Frame2, QStringLiteral("Text1(1)"));
    form->addWidget(etiket(Frame2, QStringLiteral("Label2(0)"), QStringLiteral("Bilgiyi Gönderenin Adı")), 0, 0);
    form->addWidget(m_gonderen, 0, 1, 1, 2);
    form->addWidget(etiket(Frame2, QStringLiteral("Label2(1)"), QStringLiteral("Bilgiyi Alacak Kişi Adı")), 1, 0);
    form->addWidget(m_alici, 1, 1, 1, 2);
    Cmd_Email = DugmeYap(Frame2, QStringLiteral("Cmd_Email"), QStringLiteral("&E-Mail Ayarlari"));
    Command1 = DugmeYap(Frame2, QStringLiteral("Command1"), QStringLiteral("&Bilgileri Gönder"));
    Command2 = DugmeYap(Frame2, QStringLiteral("Command2"), QStringLiteral("Çı&kış"));
    form->addWidget(Cmd_Email, 2, 0);
    form->addWidget(Command1, 2, 1);
    form->addWidget(Command2, 2, 2);
    VeriGirisKutusuYap(m_gonderen);
    VeriGirisKutusuYap(m_alici);

    Frame3 = cerceve(this, QStringLiteral("Frame3"));
    auto* hazirlik = new QVBoxLayout(Frame3);
    Anim1 = new YedekAnimasyonu(Frame3);
    Lbl_Yuzde = etiket(Frame3, QStringLiteral("Lbl_Yuzde"), QString());
    Lbl_Yuzde->hide();
    Label3 = etiket(Frame3, QStringLiteral("Label3"), QStringLiteral("Gönderilecek Bilgiler Hazırlanıyor. Lütfen Bekleyiniz !"));
    hazirlik->addWidget(Anim1);
    hazirlik->addWidget(Lbl_Yuzde);
    hazirlik->addWidget(Label3);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(bilgi);
    duzen->addWidget(Frame1);
    duzen->addLayout(ustUste(Frame2, Frame3));

    connect(m_grid, &GridTable::clicked, this, [this](int, int r) {
        if (r > 0)
            AdresSec(r);
    });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == 32)
            AdresSec(m_grid->activeRow());
        else if (tus == 13)
            focusNextChild();
    });
    connect(Cmd_Email, &QPushButton::clicked, this, &Frm_DuzovorBilgiGonder::ayarlariAc);
    connect(Command1, &QPushButton::clicked, this, &Frm_DuzovorBilgiGonder::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm_DuzovorBilgiGonder::kapat);
    connect(objMail, &mail::vbSendMail::Status, this, &Frm_DuzovorBilgiGonder::objMail_Status);
    connect(objMail, &mail::vbSendMail::Progress, this, &Frm_DuzovorBilgiGonder::objMail_Progress);
    connect(objMail, &mail::vbSendMail::SendFailed, this, &Frm_DuzovorBilgiGonder::objMail_SendFailed);
    connect(objMail, &mail::vbSendMail::SendSuccesful, this, &Frm_DuzovorBilgiGonder::objMail_SendSuccesful);

    resize(560, 440);
    setFixedSize(size());
    FormuOrtala(this);
}

void Frm_DuzovorBilgiGonder::AdresSec(int satir)
{
    if (satir < 1 || satir > m_grid->maxRows())
        return;
    SprAlanDoldur(*m_grid, m_grid->maxRows(), m_grid->maxCols(), 3, QStringLiteral("0"));
    SetSprText(*m_grid, satir, 3, QStringLiteral("1"));
}

void Frm_DuzovorBilgiGonder::Command1_Click()
{
    if (SprDegerBul(*m_grid, QStringLiteral("1"), 3, 0) == 0) {
        showBox(this, QStringLiteral("Lütfen Bilgilerin Gönderileceği Adresi Seçiniz !!"), QString(), Icon::Exclamation);
        QCoreApplication::processEvents();
        m_view->setFocus();
        return;
    }
    gonderirken({Cmd_Email, Command1, Command2}, [this] {
        Frame3->show();
        Frame3->raise();
        ImlecBekle();
        Anim1->baslat();
        if (BilgileriHazirla()) {
            Label3->setText(QStringLiteral("BİLGİLER GÖNDERİLİYOR !"));
            QCoreApplication::processEvents();
            SendEMail();
        }
        Anim1->durdur();
        Frame3->hide();
        ImlecNormal();
    });
}

bool Frm_DuzovorBilgiGonder::BilgileriHazirla()
{
    try {
        DestekArsiviYap([this](int yuzde) {
            Lbl_Yuzde->setText(N_TSTR(yuzde) + QLatin1Char('%'));
            Lbl_Yuzde->show();
        });
        return true;
    } catch (const PlatformError& e) {
        // Mailing the support desk without its data would be reported as a success: stop here.
        ImlecNormal();
        const QString neden = yazilamayan(e);
        showBox(this,
                QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.\r\n\r\n") +
                    (neden.isEmpty() ? QStringLiteral("Lütfen bir süre sonra tekrar deneyiniz.")
                                     : neden + QStringLiteral("\r\nBilgiler gönderilmedi.")),
                programBasligi(), Icon::None);
        return false;
    }
}

bool Frm_DuzovorBilgiGonder::SendEMail()
{
    SmtpHesabi hesap;
    if (!hesabiTamamla(hesap))
        return false;
    try {
        const int satir = SprDegerBul(*m_grid, QStringLiteral("1"), 3, 0);
        const QString gonderen = m_gonderen->text().trimmed();
        const QString alici = m_alici->text();
        const QString arsiv = DestekArsiviYolu();
        BilesenAyarla(*objMail, hesap, 25, !hesap.kullanici.trimmed().isEmpty());
        const QString destekAdresi = DestekGonderenAdresi();
        if (!destekAdresi.isEmpty())
            objMail->from = destekAdresi;
        objMail->FromDisplayName = gonderen;
        IletiAyarla(*objMail, GetSprText(*m_grid, satir, 2).trimmed(), alici, gonderen,
                    alici.trimmed() + QStringLiteral(" icin gonderilen bilgiler"),
                    DosyaVarMi(arsiv) ? Fs::resolve(arsiv) : QString());
        gunlukleGonder(Fra_Status, List1, [this] { objMail->Send(); });
        return true;
    } catch (const std::exception& hata) {
        const auto* p = dynamic_cast<const PlatformError*>(&hata);
        showBox(this, QStringLiteral("MAİL GÖNDERİLEMEDİ !(") + (p ? p->description() : QString::fromLocal8Bit(hata.what()))
                          + QLatin1Char(')'),
                QString(), Icon::Exclamation);
        return false;
    }
}

void Frm_DuzovorBilgiGonder::objMail_Status(const QString& Status)
{
    durumEkle(List1, Status);
}

void Frm_DuzovorBilgiGonder::objMail_Progress(long lPercentCompete)
{
    Label3->setText(QString::number(lPercentCompete) + QStringLiteral("% Gönderildi."));
}

void Frm_DuzovorBilgiGonder::objMail_SendFailed(const QString& Explanation)
{
    hataBildir(List1, Explanation, 1);
    kapat();
}

void Frm_DuzovorBilgiGonder::objMail_SendSuccesful()
{
    basariBildir(List1);
    kapat();
}
