#include "messaging/Frm_TopluEMail.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/Processes.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "exam/LinkedPrograms.h"
#include "exam/WindowParts.h"
#include "messaging/Frm_EMailProperties.h"
#include "messaging/SmtpHesabi.h"
#include "messaging/TopluEPostaAdresleri.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/mail/vbSendMail.h"
#include "platform/regional/Regional.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

const std::pair<const char*, const char*> kDurumlar[] = {
    {"Sending Sender Information...", "Gönderen Bilgisi Gönderiliyor..."},
    {"Sending Recipient Information...", "Alıcı Bilgisi Gönderiliyor..."},
    {"Sending Message...", "Mesaj Gönderiliyor..."},
    {"Sending Attachment...", "Dosya Gönderiliyor..."},
    {"Transmission Complete...", "Gönderme Tamamlandı..."},
    {"Connecting to Server...", "Sunucuya Bağlanılıyor..."},
    {"Initializing Communications...", "Bağlantı Kuruluyor..."},
    {"Sending Login Authentication...", "Kullanıcı Bilgisi Gönderiliyor..."},
    {"Host Login OK!", "Kimlik Kontrolü Tamamlandı!"},
    {"Host Login Failed!", "Kimlik Kontrolü İptal Edildi!"},
    {"Login Not Supported by Host, Continuing...", "Kullanıcı Bilgisi Desteklenmiyor, İşlem Sürdürülüyor..."},
    {"Closing Connection...", "Bağlantı Kapatılıyor..."},
};

const std::pair<const char*, const char*> kHatalar[] = {
    {"Invalid Host Name", "Geçersiz Sunucu Adı"},
    {"Invalid Remote Port", "Geçersiz Giriş"},
    {"Missing or Invalid Recipient E-mail Address", "Eksik veya Geçersiz E-mail Adresi"},
    {"No Recipient E-mail Address Specified", "Bir E-mail Adresi Belirtilmedi"},
    {"Invalid Cc: Recipient E-mail Address", "Geçersiz Cc: Alıcı E-mail Adresi"},
    {"Invalid Bcc: Recipient E-mail Address", "Geçersiz Bcc: Alıcı E-mail Adresi"},
    {"Missing or Invalid Sender E-mail Address", "Eksik veya Geçersiz Gönderen E-mail Adresi"},
    {"Timeout occurred: The SMTP Host did not respond to the request", "Zaman Aşımı. SMTP Yanıt Vermedi"},
    {"The file you tried to attach does not exist", "Eklemeye Çalıştığınız Dosya Bulunamadı"},
    {"Too many recipients", "Çok Fazla Alıcı"},
    {"Sending HTML requires MIME encoding", "HTML Olarak Göndermek İçin MIME Kodlaması Gerekir"},
};

template <size_t N>
QString cevir(const QString& metin, const std::pair<const char*, const char*> (&tablo)[N])
{
    for (const auto& [ingilizce, turkce] : tablo)
        if (metin.contains(QLatin1String(ingilizce)))
            return QString::fromUtf8(turkce);
    return metin;
}

QFrame* cerceve(QWidget* sahip, const QString& ad)
{
    auto* f = new QFrame(sahip);
    f->setObjectName(ad);
    return f;
}

void hataBildir(const std::exception& hata, const char* rutin)
{
    const auto* p = dynamic_cast<const PlatformError*>(&hata);
    GenelHataGoster(p ? p->number() : 0, p ? p->description() : QString::fromLocal8Bit(hata.what()),
                    QString::fromLatin1(rutin), true);
}

} // namespace

std::function<void(int)> Frm_TopluEMail::bekle = [](int milisaniye) { QThread::msleep(ulong(milisaniye)); };

QString Frm_TopluEMail::gonderiliyorResmi() { return QStringLiteral("➤"); }
QString Frm_TopluEMail::basarisizResmi() { return QStringLiteral("✗"); }
QString Frm_TopluEMail::gonderildiResmi() { return QStringLiteral("✓"); }

Frm_TopluEMail::Frm_TopluEMail(const GridTable& liste, const QString& sinavTarihi, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_liste(liste), m_sinavTarihi(sinavTarihi)
{
    setObjectName(QStringLiteral("Frm_TopluEMail"));
    setWindowTitle(QStringLiteral("E-MAİL GÖNDER"));

    m_grid = new GridTable(this);
    m_grid->setObjectName(QStringLiteral("vaSpread1"));
    GridDesign tasarim;
    tasarim.columns = {{QString(), 3, false, CellType::staticText()},
                       {QString(), 3, false, CellType::checkBox()},
                       {QStringLiteral("Öğrenci"), 30, false, CellType::staticText()},
                       {QStringLiteral("E-Mail"), 30, false, CellType::text()},
                       {QStringLiteral("Dosya"), 0, true, CellType::staticText()},
                       {QStringLiteral("Konu"), 0, true, CellType::staticText()}};
    m_grid->applyDesign(tasarim);

    auto* duzen = new QVBoxLayout(this);
    fraCikis = cerceve(this, QStringLiteral("fraCikis"));
    auto* gridDuzeni = new QVBoxLayout(fraCikis);
    m_view = new GridView(m_grid, fraCikis);
    m_view->setObjectName(QStringLiteral("vaSpread1"));
    gridDuzeni->addWidget(m_view);
    gridDuzeni->addWidget(etiket(fraCikis, QStringLiteral("Lbl_Aciklama"),
                                 QStringLiteral("Not: Görmek istediğiniz EMail için satır üzerine çift tıklayınız veya "
                                                "Enter tuşuna basınız.")));
    duzen->addWidget(fraCikis);

    fraIsaret = cerceve(this, QStringLiteral("fraIsaret"));
    auto* isaretDuzeni = new QHBoxLayout(fraIsaret);
    const QString isaretler[] = {QStringLiteral("Tümü İşaretli"), QStringLiteral("Tümü İşaretsiz")};
    for (int i = 0; i < 2; ++i) {
        auto* d = DugmeYap(fraIsaret, QStringLiteral("Command3(%1)").arg(i), isaretler[i]);
        isaretDuzeni->addWidget(d);
        connect(d, &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    duzen->addWidget(fraIsaret);

    Lst_Status = new QListWidget(this);
    Lst_Status->setObjectName(QStringLiteral("Lst_Status"));
    duzen->addWidget(Lst_Status);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    duzen->addWidget(ProgressBar1);

    Frm_Aciklama = cerceve(this, QStringLiteral("Frm_Aciklama"));
    auto* aciklama = new QGridLayout(Frm_Aciklama);
    Label1 = etiket(Frm_Aciklama, QStringLiteral("Label1"), QStringLiteral("E-Mail Gönderim Durumu"));
    Label2 = etiket(Frm_Aciklama, QStringLiteral("Label2"), QStringLiteral("0"));
    Label2->setStyleSheet(QStringLiteral("color: red"));
    Label3 = etiket(Frm_Aciklama, QStringLiteral("Label3"), QStringLiteral("0"));
    Label3->setStyleSheet(QStringLiteral("color: blue"));
    aciklama->addWidget(Label1, 0, 0, 1, 2);
    aciklama->addWidget(etiket(Frm_Aciklama, QStringLiteral("Label4"), QStringLiteral("Gönderilen E-Mail :")), 1, 0);
    aciklama->addWidget(Label2, 1, 1);
    aciklama->addWidget(etiket(Frm_Aciklama, QStringLiteral("Label5"), QStringLiteral("Toplam E-Mail :")), 2, 0);
    aciklama->addWidget(Label3, 2, 1);
    Frm_Aciklama->hide();
    duzen->addWidget(Frm_Aciklama);

    fraexcel = cerceve(this, QStringLiteral("fraexcel"));
    auto* excel = new QGridLayout(fraexcel);
    excel->addWidget(etiket(fraexcel, QStringLiteral("fraexcelBaslik"), QStringLiteral("Excel (CSV) Formatında Email Adresi Okuma")), 0, 0, 1, 3);
    excel->addWidget(etiket(fraexcel, QStringLiteral("Label6(1)"), QStringLiteral("CSV Dosyasını Seçiniz")), 1, 0);
    txtExcel = metinKutusu(fraexcel, QStringLiteral("txtExcel"));
    txtExcel->setEnabled(false);
    excel->addWidget(txtExcel, 1, 1);
    auto* Command5 = DugmeYap(fraexcel, QStringLiteral("Command5"), QStringLiteral("..."));
    excel->addWidget(Command5, 1, 2);
    chkexcelIlkSatir = onayKutusu(fraexcel, QStringLiteral("chkexcelIlkSatir"), QStringLiteral("Başlık Satırı Alınmasın"));
    chkexcelIlkSatir->setChecked(true);
    excel->addWidget(chkexcelIlkSatir, 2, 0, 1, 3);
    excel->addWidget(etiket(fraexcel, QStringLiteral("Label7"),
                            QStringLiteral("Seçilen CSV Dosyasının kolonları sırası ile Numarası;AdıSoyadı;EPosta şeklinde olmalıdır.")),
                     3, 0, 1, 3);
    cmdexcelAktar = DugmeYap(fraexcel, QStringLiteral("cmdexcelAktar"), QStringLiteral("Aktar"));
    cmdexcelAktar->setEnabled(false);
    auto* Command6 = DugmeYap(fraexcel, QStringLiteral("Command6"), QStringLiteral("İptal"));
    excel->addWidget(cmdexcelAktar, 4, 1);
    excel->addWidget(Command6, 4, 2);
    excel->addWidget(etiket(fraexcel, QStringLiteral("Label6(0)"),
                            QStringLiteral("Gönderilecek EXCEL Dosyası CSV Formatında olmalıdır. (Excel İçerisinde Farklı Kaydet->Csv)")),
                     5, 0, 1, 3);
    fraexcel->hide();
    duzen->addWidget(fraexcel);

    Fra_Buttons = cerceve(this, QStringLiteral("Fra_Buttons"));
    auto* dugmeler = new QHBoxLayout(Fra_Buttons);
    auto* Command4 = DugmeYap(Fra_Buttons, QStringLiteral("Command4"), QStringLiteral("Excel -> EMail"));
    CmdEMailAl = DugmeYap(Fra_Buttons, QStringLiteral("CmdEMailAl"), QStringLiteral("Marun Prg -> E-Mail"));
    Command2 = DugmeYap(Fra_Buttons, QStringLiteral("Command2"), QStringLiteral("E-Mail Gönder "));
    Command1 = DugmeYap(Fra_Buttons, QStringLiteral("Command1"), QStringLiteral("Çı&kış (Esc)"));
    for (QPushButton* d : {Command4, CmdEMailAl, Command2, Command1})
        dugmeler->addWidget(d);
    duzen->addWidget(Fra_Buttons);

    connect(Command4, &QPushButton::clicked, this, [this] { csvPaneli(true); });
    connect(CmdEMailAl, &QPushButton::clicked, this, &Frm_TopluEMail::BaglantiliProgramdanEMailAl);
    connect(Command2, &QPushButton::clicked, this, &Frm_TopluEMail::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(Command5, &QPushButton::clicked, this, &Frm_TopluEMail::Command5_Click);
    connect(cmdexcelAktar, &QPushButton::clicked, this, &Frm_TopluEMail::cmdexcelAktar_Click);
    connect(Command6, &QPushButton::clicked, this, [this] { csvPaneli(false); });
    connect(m_grid, &GridTable::dblClicked, this, [this](int, int r) { belgeAc(r); });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == 13)
            belgeAc(m_grid->activeRow());
    });

    ImlecNormal();
    FormuOrtala(this);
    poSendMail = new mail::vbSendMail(this);
    connect(poSendMail, &mail::vbSendMail::Progress, this, &Frm_TopluEMail::poSendMail_Progress);
    connect(poSendMail, &mail::vbSendMail::SendFailed, this, &Frm_TopluEMail::poSendMail_SendFailed);
    connect(poSendMail, &mail::vbSendMail::SendSuccesful, this, &Frm_TopluEMail::poSendMail_SendSuccesful);
    connect(poSendMail, &mail::vbSendMail::Status, this, &Frm_TopluEMail::poSendMail_Status);
    try {
        AliciListesiDoldur();
        EMail_Ayarla();
        Command3_Click(0);
    } catch (const std::exception& hata) {
        hataBildir(hata, "Form_Load");
    }
}

Frm_TopluEMail::~Frm_TopluEMail()
{
    poSendMail->Disconnect();
    poSendMail->Shutdown();
    ImlecNormal();
}

void Frm_TopluEMail::AliciListesiDoldur()
{
    m_grid->setMaxRows(0);
    auto& liste = const_cast<GridTable&>(m_liste);
    for (int i = 1; i <= liste.maxRows(); ++i) {
        const int r = m_grid->maxRows() + 1;
        m_grid->setMaxRows(r);
        const QString ad = GetSprText(liste, i, 3);
        SetSprText(*m_grid, r, 1, QString());
        SetSprText(*m_grid, r, 2, QStringLiteral("1"));
        SetSprText(*m_grid, r, 3, GetSprText(liste, i, 1) + QStringLiteral(" - ") + ad);
        SetSprText(*m_grid, r, 4, GetSprText(liste, i, 36));
        SetSprText(*m_grid, r, 5, GetSprText(liste, i, 35));
        SetSprText(*m_grid, r, 6, IyelikEkiEkle(ad) + QLatin1Char(' ') + m_sinavTarihi + QStringLiteral(" tarihli LGS Sınav Sonucu"));
    }
}

void Frm_TopluEMail::EMail_Ayarla()
{
    SmtpHesabi hesap = SmtpHesabiOku();
    if (!hesap.tamam()) {
        Frm_EMailProperties ayarlar(this);
        ayarlar.exec();
        hesap = SmtpHesabiOku();
        if (!hesap.tamam())
            return;
    }
    Lst_Status->clear();
    poSendMail->AsHTML = true;
    poSendMail->ContentBase.clear();
    poSendMail->EncodeType = 0;
    poSendMail->Priority = 3;
    poSendMail->Receipt = false;
    BilesenAyarla(*poSendMail, hesap, 587, !hesap.kullanici.isEmpty() && !hesap.sifre.isEmpty());
}

void Frm_TopluEMail::Command3_Click(int index)
{
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        SetSprText(*m_grid, r, 2, index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_TopluEMail::Command2_Click()
{
    // Exit and send wait for the run; the marks, the imports and the grid stay usable, as the run
    // reads a row only when it reaches it. A close asked for ends the run after the message under
    // way.
    CalismaKilidi kilit(this, {Command1, Command2});
    if (!kilit)
        return;
    Frm_Aciklama->show();
    ToplamEMail = 0;
    GonderilenEMail = 0;
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        if (GetSprText(*m_grid, r, 2) == QLatin1String("1"))
            ++ToplamEMail;
    Label2->setText(QStringLiteral("0"));
    Label3->setText(QString::number(ToplamEMail));
    Label1->show();
    TopluEMailGonder();
    // The window asked to close during the run goes as the run ends, untouched.
    if (CalismaKilidi::kapatmaIstendi(this))
        return;
    bekle(2000);
    Frm_Aciklama->hide();
    CalismaKilidi::kapat(this);
}

void Frm_TopluEMail::TopluEMailGonder()
{
    Lst_Status->clear();
    ImlecBekle();
    if (poSendMail->Connect()) {
        for (int i = 1; i <= m_grid->maxRows(); ++i) {
            if (GetSprText(*m_grid, i, 2) != QLatin1String("1"))
                continue;
            // A ticked student without a card is told in the list, not passed over unseen.
            if (GetSprText(*m_grid, i, 5).isEmpty()) {
                durumEkle(GetSprText(*m_grid, i, 3) + QStringLiteral(": sonuç belgesi dosyası yok; e-posta gönderilmedi."));
                continue;
            }
            GonderilenSatir = i;
            SetSprText(*m_grid, i, 1, gonderiliyorResmi());
            poSendMail->Recipient = GetSprText(*m_grid, i, 4);
            poSendMail->RecipientDisplayName = GetSprText(*m_grid, i, 3);
            poSendMail->Subject = GetSprText(*m_grid, i, 6);
            poSendMail->Message.clear();
            poSendMail->Attachment = GetSprText(*m_grid, i, 5).trimmed();
            poSendMail->Send();
            if (CalismaKilidi::kapatmaIstendi(this))
                return;
            Label2->setText(QString::number(GonderilenEMail));
            Label3->setText(QString::number(ToplamEMail));
        }
    }
    poSendMail->Disconnect();
    ImlecNormal();
}

void Frm_TopluEMail::durumEkle(const QString& satir)
{
    Lst_Status->addItem(satir);
    Lst_Status->setCurrentRow(Lst_Status->count() - 1);
    Lst_Status->scrollToBottom();
    Lst_Status->clearSelection();
}

void Frm_TopluEMail::poSendMail_Progress(long lPercentCompete)
{
    ProgressBar1->setValue(int(lPercentCompete));
}

void Frm_TopluEMail::poSendMail_SendFailed(const QString& Explanation)
{
    durumEkle(QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\r\n") + cevir(Explanation, kHatalar));
    SetSprText(*m_grid, int(GonderilenSatir), 1, basarisizResmi());
}

void Frm_TopluEMail::poSendMail_SendSuccesful()
{
    SetSprText(*m_grid, int(GonderilenSatir), 1, gonderildiResmi());
    ++GonderilenEMail;
}

void Frm_TopluEMail::poSendMail_Status(const QString& Status)
{
    durumEkle(cevir(Status, kDurumlar));
}

void Frm_TopluEMail::BaglantiliProgramdanEMailAl()
{
    try {
        QString yol;
        for (const BagliProgram& p : ProgramlariOku())
            if (p.secim == QLatin1String("1")) {
                yol = p.programyol.trimmed().toUpper();
                break;
            }
        const QString tanit = QStringLiteral("Ana Menü - Sabit Bilgileri - Bağlantılı Program Tanımlama\r\n");
        QString dur;
        if (yol.isEmpty())
            dur = QStringLiteral("Bağlantılı ve Seçili Program Bulunamadı!\r\n") + tanit + QStringLiteral("ekranından program tanıtabilirsiniz.");
        else if (!DosyaVarMi(yol))
            dur = yol + QStringLiteral("\r\nBağlantılı Programın Dosyası Bulunamadı!\r\n") + tanit
                + QStringLiteral("ekranından program dosyasını tanıtabilirsiniz.");
        else if (!yol.contains(QLatin1String("OGRENCI.MDB")) && !yol.contains(QLatin1String("DERSANE.MDB")))
            dur = QStringLiteral("Bağlantılı Program Olarak Sadece Marun Dezizudo veya Marun Klasik Programları Seçilebilir!\r\n")
                + tanit + QStringLiteral("ekranından program dosyasını tanıtabilirsiniz.");
        if (!dur.isEmpty()) {
            showBox(this, dur, QStringLiteral("Açıklama"), Icon::Critical);
            return;
        }
        // The lookup lets events through after every row: exit, send and lookup wait for it.
        CalismaKilidi kilit(this, {Command1, Command2, CmdEMailAl});
        if (!kilit)
            return;
        ImlecBekle();
        const int aktifSatir = m_grid->activeRow();
        const int ustSatir = m_view->rowAt(0);
        {
            BagliEPostaKaynagi kaynak(yol);
            for (int r = 1; r <= m_grid->maxRows(); ++r) {
                m_grid->setActiveCell(r, 4);
                QCoreApplication::processEvents();
                const qint32 no = Regional::clng(Regional::val(GetSprText(*m_grid, r, 3).trimmed()));
                const QString adres = kaynak.adres(no).trimmed();
                if (!adres.isEmpty())
                    SetSprText(*m_grid, r, 4, adres);
            }
        }
        m_grid->setActiveCell(aktifSatir, 4);
        if (ustSatir >= 0)
            m_view->scrollTo(m_view->model()->index(ustSatir, 0), QAbstractItemView::PositionAtTop);
        ImlecNormal();
        showBox(this, QStringLiteral("Bağlantılı Programdan E-Mail Adresi Alma İşlemi Tamamlandı."), QStringLiteral("Açıklama"),
                Icon::Information);
    } catch (const std::exception& hata) {
        ImlecNormal();
        hataBildir(hata, "BaglantiliProgramdanEMailAl");
    }
}

void Frm_TopluEMail::csvPaneli(bool goster)
{
    fraexcel->setVisible(goster);
    if (goster)
        fraexcel->raise();
    for (QFrame* f : {fraCikis, Fra_Buttons, fraIsaret})
        f->setEnabled(!goster);
}

void Frm_TopluEMail::Command5_Click()
{
    const QString secilen = DosyaAcDialog(this, QStringLiteral("*.csv"), QStringLiteral("c:\\"), QStringLiteral("*.csv")).remove(QChar(0));
    txtExcel->setText(secilen);
    if (secilen.isEmpty())
        return;
    // A picked name where nothing lies leaves the transfer off unsaid; one that is there and
    // cannot be opened is told, naming it and why. Its size and coding are told by the transfer.
    const FileState durum = FileState::of(secilen);
    if (durum.readable()) {
        cmdexcelAktar->setEnabled(true);
    } else if (!durum.missing()) {
        cmdexcelAktar->setEnabled(false);
        showBox(this, durum.message() + QStringLiteral("\r\nHiçbir adres aktarılmadı."), QStringLiteral("Dikkat"),
                Icon::Exclamation);
    }
}

void Frm_TopluEMail::cmdexcelAktar_Click()
{
    try {
        // A line's number is read as every student number is: "1.000" is student 1000, and a line
        // whose number is no student number ("12,5") gives its address to nobody and is told.
        QStringList reddedilenler;
        for (const CsvAlici& a : CsvAlicilariniOku(txtExcel->text(), chkexcelIlkSatir->isChecked())) {
            const OkunanSayi numara = OgrenciNumarasiOku(a.numara);
            if (!numara.tamam()) {
                reddedilenler << QStringLiteral("\"%1\"").arg(a.numara.trimmed());
                continue;
            }
            // Column 3 holds "<number> - <name>", as the list was filled.
            for (int satir = 1; satir <= m_grid->maxRows(); ++satir)
                if (const OkunanSayi no = OgrenciNumarasiOku(GetSprText(*m_grid, satir, 3).section(QStringLiteral(" - "), 0, 0));
                    no.tamam() && no.sayi == numara.sayi) {
                    SetSprText(*m_grid, satir, 4, a.eposta);
                    break;
                }
        }
        if (!reddedilenler.isEmpty())
            showBox(this,
                    OgrenciNumarasiMesaji() + QStringLiteral(" Şu numaraların satırları aktarılmadı: ")
                        + reddedilenler.join(QStringLiteral(", ")),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
    } catch (const PlatformError& hata) {
        // The file's own fault (missing, too large, in a coding the program does not read) is told
        // in words, naming it; the list keeps what it had.
        showBox(this, QStringLiteral("E-posta adresleri aktarılamadı: ") + hata.description()
                          + QStringLiteral("\r\nHiçbir adres aktarılmadı."),
                QStringLiteral("Dikkat"), Icon::Exclamation);
    } catch (const std::exception& hata) {
        hataBildir(hata, "cmdexcelAktar_Click");
    }
    csvPaneli(false);
}

void Frm_TopluEMail::belgeAc(int satir)
{
    if (satir < 1 || satir > m_grid->maxRows())
        return;
    const QString dosya = GetSprText(*m_grid, satir, 5);
    if (!dosya.isEmpty() && DosyaVarMi(dosya))
        BelgeAc(dosya);
}

// Esc is the exit button's key ("Çı&kış (Esc)"), refused like it during a run.
void Frm_TopluEMail::reject()
{
    if (Command1->isEnabled())
        QDialog::reject();
}
