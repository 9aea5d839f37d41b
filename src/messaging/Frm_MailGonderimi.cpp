#include "messaging/Frm_MailGonderimi.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/SinavaGirenler.h"
#include "platform/error/PlatformError.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "exam/WindowParts.h"
#include "messaging/AdresDefteri.h"
#include "messaging/SmtpHesabi.h"
#include "messaging/clsSendMAilTLS.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The cevrim columns of grid columns 2 to 32.
const char* const kAlanlar[] = {"cev_ogrno", "cev_ogradsoyad", "VeliEMail", "cev_ogrsnf", "Toplampuan",
                                "Mat_d", "Mat_y", "tur_d", "tur_y", "sos_d", "sos_y", "fen_d", "fen_y",
                                "dil_d", "dil_y", "Tar_d", "Tar_y", "Cog_d", "Cog_y", "Geo_d", "Geo_y",
                                "Fiz_d", "Fiz_y", "Kim_d", "Kim_y", "Bio_d", "Bio_y", "Mtm_d", "Mtm_y",
                                "DinKulturu_d", "DinKulturu_y"};

struct DersSatiri {
    const char* ad;
    int bosluk;
    int dogru; // grid column of the right count; the wrong count follows it
};

const DersSatiri kDersler[] = {
    {"Matematik", 12, 7},       {"Türkçe", 18, 9},    {"Sosyal Bilgiler", 7, 11}, {"Fen Bilimleri", 10, 13},
    {"Yabancı Dil", 12, 15},    {"Tarih", 21, 17},    {"Coğrafya", 18, 19},       {"Geometri", 16, 21},
    {"Fizik", 22, 23},          {"Kimya", 20, 25},    {"Biyoloji", 18, 27},       {"Din Kültürü", 12, 31},
};

QString sayiMetni(double n)
{
    return Regional::format(n, QStringLiteral("00"));
}

} // namespace

Frm_MailGonderimi::Frm_MailGonderimi(QWidget* owner) : PostaPenceresi(owner)
{
    setObjectName(QStringLiteral("Frm_MailGonderimi"));
    setWindowTitle(QStringLiteral("Mail Gönderimi"));
    objMail = new clsSendMAilTLS(this);

    Txt_Konu = metinKutusu(this, QStringLiteral("Txt_Konu"));
    m_grid = new GridTable(this);
    m_grid->setObjectName(QStringLiteral("vaSpread1"));
    GridDesign tasarim;
    tasarim.columns.resize(32);
    tasarim.columns[0] = {QString(), 5.5, false, CellType::checkBox()};
    tasarim.columns[1] = {QStringLiteral("Öğrenci No"), 9, false, CellType::staticText()};
    tasarim.columns[2] = {QStringLiteral("Ad Soyad"), 15.87, false, CellType::staticText()};
    tasarim.columns[3] = {QStringLiteral("Veli E-Mail Adresi"), 23, false, CellType::staticText()};
    for (int c = 4; c < 32; ++c)
        tasarim.columns[c] = {QString(), 9, false, CellType::staticText()};
    m_grid->applyDesign(tasarim);
    m_view = new GridView(m_grid, this);
    m_view->setObjectName(QStringLiteral("vaSpread1"));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Txt_Mesaj = new QPlainTextEdit(this);
    Txt_Mesaj->setObjectName(QStringLiteral("Txt_Mesaj"));
    Txt_Mesaj->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Option1 = new QRadioButton(QStringLiteral("Not Gönderimi"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Genel"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    Command2 = DugmeYap(this, QStringLiteral("Command2"), QStringLiteral("&E-MAIL Ayarları"));
    Cmd_Send = DugmeYap(this, QStringLiteral("Cmd_Send"), QStringLiteral("&Gönder"));
    Cmd_Send->setEnabled(false);
    Cmd_Exit = DugmeYap(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çıkış"));

    // The current message's recipient, sender name, attachment and log: holders the user never sees.
    auto* gizli = new QFrame(this);
    gizli->setObjectName(QStringLiteral("gizliAlanlar"));
    auto* gizliDuzen = new QGridLayout(gizli);
    m_adres = adresAlanlariYap(gizli);
    satirEkle(gizliDuzen, 0, QStringLiteral("Gönderen (e-mail)"), m_adres.Com_AdSoyad);
    satirEkle(gizliDuzen, 1, QStringLiteral("Kime (e-mail)"), m_adres.Txt_Kime);
    satirEkle(gizliDuzen, 2, QStringLiteral("Dosya Adı"), m_adres.Txt_Dosya);
    gizliDuzen->addWidget(m_adres.Command1, 2, 2);
    Fra_Status = new QFrame(gizli);
    Fra_Status->setObjectName(QStringLiteral("Fra_Status"));
    List1 = new QListWidget(Fra_Status);
    List1->setObjectName(QStringLiteral("List1"));
    (new QVBoxLayout(Fra_Status))->addWidget(List1);
    Fra_Status->hide();
    gizliDuzen->addWidget(Fra_Status, 3, 0, 1, 3);
    gizli->hide();

    auto* konu = new QHBoxLayout;
    konu->addWidget(etiket(this, QStringLiteral("Label1"), QStringLiteral("Konu")));
    konu->addWidget(Txt_Konu);
    auto* alt = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2)})
        alt->addWidget(w);
    alt->addStretch();
    for (QPushButton* d : {Command2, Cmd_Send, Cmd_Exit})
        alt->addWidget(d);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(konu);
    duzen->addWidget(Check1);
    duzen->addWidget(m_view, 1);
    duzen->addWidget(Txt_Mesaj);
    duzen->addLayout(alt);
    duzen->addWidget(gizli);
    VeriGirisKutusuYap(Txt_Konu);
    connect(m_adres.Txt_Kime, &QLineEdit::textChanged, this, &Frm_MailGonderimi::aliciKurali);
    connect(Check1, &QCheckBox::clicked, this, [this](bool isaretli) {
        SetSprText(*m_grid, -1, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(m_grid, &GridTable::clicked, this, [this](int, int r) {
        if (r > 0 && Option1->isChecked())
            mailMetni(r);
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { Txt_Konu->setText(QStringLiteral("Sınav Sonuç Bildirimi")); });
    connect(Command2, &QPushButton::clicked, this, &Frm_MailGonderimi::ayarlariAc);
    connect(Cmd_Send, &QPushButton::clicked, this, &Frm_MailGonderimi::Cmd_Send_Click);
    connect(Cmd_Exit, &QPushButton::clicked, this, &Frm_MailGonderimi::kapat);
    connect(objMail, &clsSendMAilTLS::Status, this, &Frm_MailGonderimi::objMail_Status);
    connect(objMail, &clsSendMAilTLS::SendFailed, this, &Frm_MailGonderimi::objMail_SendFailed);
    connect(objMail, &clsSendMAilTLS::SendSuccesful, this, &Frm_MailGonderimi::objMail_SendSuccesful);

    resize(760, 560);
    setFixedSize(size());
    FormuOrtala(this);
    try {
        OgrencileriYukle();
    } catch (const PlatformError& e) {
        // A database that cannot be read is told by its cause, as in every other window.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrencileriYukle"), true);
    } catch (const std::exception& hata) {
        GenelHataGoster(0, QString::fromLocal8Bit(hata.what()), QStringLiteral("OgrencileriYukle"), true);
    }
    Txt_Konu->setText(QStringLiteral("Sınav Sonuç Bildirimi"));
}

void Frm_MailGonderimi::changeEvent(QEvent* e)
{
    PostaPenceresi::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized) && windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
}

void Frm_MailGonderimi::OgrencileriYukle()
{
    m_grid->setMaxRows(0);
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    if (!ctx().SinavDbAcik)
        return;
    {
        // Results go to the parents of the students who sat: a student registered in advance, or
        // typed in before his sheet, has no result to mail.
        auto rs = ctx().SinavDb->openRecordset(QStringLiteral("select * from %1 order by cev_ogrno").arg(SinavaGirenler()),
                                               db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int r = m_grid->maxRows() + 1;
            m_grid->setMaxRows(r);
            SetSprText(*m_grid, r, 1, QStringLiteral("0"));
            for (int i = 0; i < int(std::size(kAlanlar)); ++i)
                SetSprText(*m_grid, r, i + 2, N_TVAR(rs->value(QString::fromLatin1(kAlanlar[i]))));
        }
    }
    VeriDosyalariniKapat(SINAV_DB);
}

QString Frm_MailGonderimi::NotMetni(const GridTable& grid, int satir)
{
    const QString crlf = QStringLiteral("\r\n");
    QString not_ = grid.cellText(satir, 2) + QLatin1Char('-') + grid.cellText(satir, 3)
                   + QStringLiteral(" adlı öğrencinin sınav sonuçları aşağıda verilmiştir.") + crlf
                   + QStringLiteral("Toplam Puan : ") + grid.cellText(satir, 6) + crlf
                   + QStringLiteral("Ders Adı            Doğru Yanlış") + crlf
                   + QStringLiteral("------------------- ----- ------") + crlf;
    for (const DersSatiri& d : kDersler) {
        const double dogru = N_TVALSayi(grid.cellText(satir, d.dogru));
        const double yanlis = N_TVALSayi(grid.cellText(satir, d.dogru + 1));
        if (dogru + yanlis > 0)
            not_ += QString::fromUtf8(d.ad) + QString(d.bosluk, QLatin1Char(' ')) + sayiMetni(dogru)
                    + QStringLiteral("    ") + sayiMetni(yanlis) + crlf;
    }
    return not_;
}

void Frm_MailGonderimi::mailMetni(int satir)
{
    Txt_Mesaj->setPlainText(NotMetni(*m_grid, satir));
    m_grid->setActiveCell(satir, m_grid->activeCol() > 0 ? m_grid->activeCol() : 1);
}

void Frm_MailGonderimi::ilkEtkinlesme()
{
    if (adresDefteriniYukle(m_adres))
        aliciKurali();
}

void Frm_MailGonderimi::aliciKurali()
{
    gonderDugmesiniAyarla(Cmd_Send, m_adres.Txt_Kime);
}

void Frm_MailGonderimi::Cmd_Send_Click()
{
    gonderirken({Cmd_Send, Cmd_Exit, Check1, m_view}, [this] {
        const int satirSayisi = m_grid->maxRows();
        for (int r = 1; r <= satirSayisi; ++r) {
            if (GetSprText(*m_grid, r, 1) != QLatin1String("1"))
                continue;
            mailMetni(r);
            m_adres.Txt_Dosya->clear();
            m_adres.Txt_Kime->setText(GetSprText(*m_grid, r, 4));
            if (m_adres.Txt_Kime->text().trimmed().isEmpty())
                continue;
            Gonder();
        }
    });
    aliciKurali();
}

void Frm_MailGonderimi::Gonder()
{
    const std::optional<QString> ek = ekDosyasi(m_adres.Txt_Dosya->text());
    if (!ek)
        return;
    ImlecBekle();
    // The note's lines end with CR LF, as the note is made.
    const QString metin = Txt_Mesaj->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    SendEMail(m_adres.Txt_Kime->text(), Txt_Konu->text(), metin, *ek);
    AdresDefterineYaz(m_adres.Com_AdSoyad->currentText(), m_adres.Txt_Kime->text());
    ImlecNormal();
}

bool Frm_MailGonderimi::SendEMail(const QString& kime, const QString& konu, const QString& metin, const QString& ek)
{
    SmtpHesabi hesap;
    if (!hesabiTamamla(hesap))
        return false;
    try {
        objMail->setSMTPHostValidation(3);
        objMail->setEmailAddressValidation(1);
        objMail->setDelimiter(QStringLiteral(";"));
        objMail->setSMTPHost(hesap.sunucu.trimmed());
        // The stored port and "SSL Kullan" hold here too: a ticked box must never send the
        // password in the clear.
        if (hesap.port)
            objMail->setSMTPPort(hesap.port);
        objMail->setUseSSL_TLS(hesap.ssl);
        objMail->setFrom(hesap.eposta.trimmed());
        objMail->setFromDisplayName(hesap.adSoyad.trimmed());
        objMail->setRecipient(kime);
        objMail->setRecipientDisplayName(QString());
        objMail->setCcRecipient(QString());
        objMail->setCcDisplayName(QString());
        objMail->setBccRecipient(QString());
        objMail->setReplyToAddress(QString());
        objMail->setSubject(konu);
        objMail->setMessage(metin);
        if (!ek.isEmpty())
            objMail->setAttachment(ek);
        objMail->setAsHTML(false);
        objMail->setContentBase(QString());
        objMail->setEncodeType(0);
        objMail->setPriority(3);
        objMail->setReceipt(false);
        objMail->setUseAuthentication(hesap.yetkiDenetimi);
        objMail->setUserName(N_TVAR(hesap.kullanici));
        objMail->setPassword(N_TVAR(hesap.sifre));
        gunlukleGonder(Fra_Status, List1, [this] { objMail->Send(); });
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void Frm_MailGonderimi::objMail_Status(const QString& Status)
{
    durumEkle(List1, Status);
}

void Frm_MailGonderimi::objMail_SendFailed(const QString& Explanation)
{
    hataBildir(List1, Explanation, 2);
}

void Frm_MailGonderimi::objMail_SendSuccesful()
{
    basariBildir(List1);
}
