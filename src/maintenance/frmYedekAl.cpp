#include "maintenance/frmYedekAl.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "maintenance/OdakRengi.h"
#include "maintenance/SifreKapisi.h"
#include "maintenance/YedekAnimasyonu.h"
#include "maintenance/YedekArsivi.h"
#include "maintenance/YedekGunlugu.h"
#include "maintenance/YedekKonumu.h"
#include "maintenance/YedekListesi.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>
#include <QVBoxLayout>

#include <utility>

namespace {

const char* const slotBasliklari[] = {"1. &Pazartesi Yedeği", "2. &Salı Yedeği", "3. Ça&rşamba Yedeği",
                                      "4. P&erşembe Yedeği", "5. &Cuma Yedeği", "6. C&umartesi Yedeği",
                                      "7. &Pazar Yedeği", "8. &Dönem Sonu Yedeği", "9. &Yıl Sonu Yedeği"};

QString klasorIle(const QString& klasor, const QString& ad)
{
    return klasor.endsWith(QLatin1Char('\\')) || klasor.endsWith(QLatin1Char('/')) ? klasor + ad
                                                                                    : klasor + QLatin1Char('\\') + ad;
}

// A file name the rename may use: no folder part, and not "." or "..".
bool gecerliDosyaAdi(const QString& ad)
{
    return !ad.isEmpty() && !ad.contains(QLatin1Char('/')) && !ad.contains(QLatin1Char('\\')) &&
           ad != QStringLiteral(".") && ad != QStringLiteral("..");
}

QString onIzlemeHatasi()
{
    return QStringLiteral("Yedek alınacak verilerin ön izlemesinde hata oluşmuştur.\r\n\r\n");
}

// The message for a file that stops the backup, naming it as it stands in the year folder (the
// start-up database by its own path), so that the user can find it and mend it.
QString alinamayanDosya(const YedekDosyasiAlinamadi& e, const QString& yilKlasoru, const QString& basarisiz)
{
    const QString yol = QDir::isAbsolutePath(e.dosya())
        ? Fs::display(e.dosya())
        : Fs::display(Fs::resolve(yilKlasoru)) + QDir::separator() + e.dosya();
    const QString dosya = QStringLiteral("'") + yol + QStringLiteral("'");
    switch (e.neden()) {
    case YedekDosyasiAlinamadi::Neden::Ad:
        return onIzlemeHatasi() + dosya +
               QStringLiteral(" dosyasının adı, yedek geri yüklenirken olduğu gibi kullanılamaz.\r\n"
                              "Lütfen dosyanın adını değiştirip tekrar deneyiniz.");
    case YedekDosyasiAlinamadi::Neden::Icerik:
        return onIzlemeHatasi() + dosya +
               QStringLiteral(" dosyası, bu adı taşıyan veri tabanının tablolarını içermediği için yedek geri "
                              "yüklenirken yerine konamaz.\r\n"
                              "Lütfen dosyayı bu klasörden taşıyıp tekrar deneyiniz.");
    case YedekDosyasiAlinamadi::Neden::YarimKayit:
        return onIzlemeHatasi() + dosya +
               QStringLiteral(" veri tabanında yarıda kalmış bir kayıt işlemi var ve şu anda geri alınamıyor.\r\n"
                              "Lütfen bu dosyayı kullanan programları kapatıp, dosya salt okunur ise yazılabilir "
                              "yaparak tekrar deneyiniz.");
    case YedekDosyasiAlinamadi::Neden::Kopya:
        break;
    }
    // A damaged database is not archived: put back, it would take the place of a sound one.
    if (storageCondition(e.number()) == StorageCondition::Damaged)
        return onIzlemeHatasi() + dosya +
               QStringLiteral(" veri tabanı bozuk: bazı sayfaları okunamıyor.\r\n"
                              "Bozuk bir dosyanın yedeği geri yüklendiğinde sağlam bilgilerin yerine geçeceği için "
                              "yedek alınmadı. Lütfen veri tabanını önceki bir yedekten geri yükleyiniz.");
    // A copy the disk did not take (the temporary folder's disk full or protected) names the copy
    // and the cause: trying again later would meet the same.
    if (const QString neden = DepolamaNedeni(e.number()); !e.file().isEmpty() && !neden.isEmpty())
        return onIzlemeHatasi() + dosya + QStringLiteral(" dosyasının kopyası '") + Fs::display(e.file()) +
               QStringLiteral("' yazılamadı: ") + neden + QStringLiteral(".\r\nYedek alınmadı.");
    return basarisiz + QStringLiteral("\r\n\r\nKopyalanamayan dosya: ") + dosya;
}

} // namespace

frmYedekAl::frmYedekAl(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmYedekAl"));
    setWindowTitle(QStringLiteral("Bilgilerin Yedeklenmesi"));

    auto* banner = new QLabel(QStringLiteral("BİLGİLERİN YEDEKLENMESİ"), this);
    banner->setObjectName(QStringLiteral("Label3"));
    banner->setAlignment(Qt::AlignCenter);
    m_lblSifre = new QLabel(QStringLiteral(" Şifre:"), this);
    m_lblSifre->setObjectName(QStringLiteral("Label2"));
    m_txtSifre = new QLineEdit(this);
    m_txtSifre->setObjectName(QStringLiteral("txtSifre"));
    new SifreKutusu(m_txtSifre, [this](const QString& girilen) { sifreDenetle(girilen); });

    m_fraPath = new QGroupBox(this);
    m_fraPath->setObjectName(QStringLiteral("Fra_Path"));
    auto* yolEtiketi = new QLabel(QStringLiteral("Yedek Yolu"), m_fraPath);
    yolEtiketi->setObjectName(QStringLiteral("Label1"));
    auto* varsayilan = DugmeYap(m_fraPath, QStringLiteral("cmdVarsayilanYol"), QStringLiteral("&Varsayılan Yol"));
    m_txtPath = new QLineEdit(m_fraPath);
    m_txtPath->setObjectName(QStringLiteral("Txt_Path"));
    m_txtPath->setReadOnly(true);
    m_txtPath->setStyleSheet(QStringLiteral("background-color: #ffffe0"));
    auto* sec = DugmeYap(m_fraPath, QStringLiteral("Command1"), QStringLiteral("..."));
    auto* yolDuzeni = new QHBoxLayout(m_fraPath);
    yolDuzeni->addWidget(yolEtiketi);
    yolDuzeni->addWidget(m_txtPath, 1);
    yolDuzeni->addWidget(sec);
    yolDuzeni->addWidget(varsayilan);
    connect(varsayilan, &QPushButton::clicked, this, &frmYedekAl::cmdVarsayilanYol_Click);
    connect(sec, &QPushButton::clicked, this, &frmYedekAl::Command1_Click);

    auto* odak = new OdakRengi(this);
    m_frame2 = new QGroupBox(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* slotDuzeni = new QGridLayout(m_frame2);
    for (int i = 0; i < 9; ++i) {
        auto* d = DugmeYap(m_frame2, QStringLiteral("cmdYedekAl(%1)").arg(i), QString::fromUtf8(slotBasliklari[i]));
        d->installEventFilter(odak);
        connect(d, &QPushButton::clicked, this, [this, i] { kaydet(i + 1); });
        slotDuzeni->addWidget(d, i % 5, i / 5);
        m_slotlar.append(d);
    }

    m_liste = new GridTable(this);
    m_liste->applyDesign(YedekListesiTasarimi());
    for (int c = 2; c <= 4; ++c)
        m_liste->setLocked(-1, c, true);
    m_listeGorunumu = new GridView(m_liste, this);
    m_listeGorunumu->setObjectName(QStringLiteral("vaSpread1"));
    connect(m_liste, &GridTable::editModeChanged, this,
            [this](int c, int r, int mod, bool) { vaSpread1_EditMode(c, r, mod); });

    m_cmdCikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    m_cmdCikis->installEventFilter(odak);
    connect(m_cmdCikis, &QPushButton::clicked, this, &QDialog::accept);

    m_anim = new YedekAnimasyonu(this);
    m_lblYuzde = new QLabel(this);
    m_lblYuzde->setObjectName(QStringLiteral("Lbl_Yuzde"));
    m_lblYuzde->setVisible(false);

    auto* sifreDuzeni = new QHBoxLayout;
    sifreDuzeni->addWidget(m_lblSifre);
    sifreDuzeni->addWidget(m_txtSifre);
    sifreDuzeni->addStretch();
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_anim);
    alt->addWidget(m_lblYuzde);
    alt->addStretch();
    alt->addWidget(m_cmdCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(banner);
    duzen->addLayout(sifreDuzeni);
    duzen->addWidget(m_fraPath);
    duzen->addWidget(m_frame2);
    duzen->addWidget(m_listeGorunumu, 1);
    duzen->addLayout(alt);

    Form_Load();
}

frmYedekAl::~frmYedekAl() = default;

QString frmYedekAl::varsayilanKlasor() const
{
    return ctx().VeriYolu + QStringLiteral("\\DATA\\YEDEK");
}

int frmYedekAl::bugununSlotu() const
{
    return QDate::currentDate().dayOfWeek(); // Monday 1 .. Sunday 7
}

void frmYedekAl::Form_Load()
{
    const QString kayitli = YedekKonumuYolu(ctx().VeriYolu, IniOkuYaz(QStringLiteral("GET"),
                                                                       ctx().VeriYolu + QStringLiteral("\\YedekKonum.ini"),
                                                                       QStringLiteral("YedekKonumu"), QStringLiteral("BKUPPATH")));
    const bool bos = kayitli.trimmed().isEmpty();
    m_klasor = !bos && DosyaVarMi(kayitli, true) ? kayitli : varsayilanKlasor();
    if (!bos && m_klasor != kayitli)
        m_kaybolanKlasor = kayitli;
    FormuOrtala(this);
    // A folder that cannot be made fails the backup into it, which is told then.
    if (!QFileInfo(Fs::resolve(m_klasor)).isDir())
        (void)KlasorOlustur(m_klasor);
    kilitle(true);
    yesilYap(m_cmdCikis);
    m_txtPath->setText(m_klasor);
    yesilYap(m_slotlar.at(bugununSlotu() - 1));
    YedekGoster();
}

void frmYedekAl::kilitle(bool kilitli)
{
    for (QPushButton* d : m_slotlar)
        d->setEnabled(!kilitli);
    m_fraPath->setEnabled(!kilitli);
    m_listeGorunumu->setEnabled(!kilitli);
}

void frmYedekAl::sifreDenetle(const QString& girilen)
{
    if (!SifrelerAyni(girilen, ctx().KullaniciSifresi)) {
        showBox(this, QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), QStringLiteral("MARUN"), Icon::Exclamation,
                Buttons::YesNo);
        MessageBoxService::instance().beep(1);
        m_txtSifre->clear();
        return;
    }
    m_txtSifre->setEnabled(false);
    m_txtSifre->setFocusPolicy(Qt::NoFocus);
    kilitle(false);
    m_lblSifre->setVisible(false);
    m_txtSifre->setVisible(false);
    m_slotlar.at(bugununSlotu() - 1)->setFocus();
}

void frmYedekAl::konumMesaji()
{
    showBox(this,
            QStringLiteral("'") + Fs::display(m_klasor) +
                QStringLiteral("' Konumunda dosyalara erişirken bir hata oluştu\r\n Başka bir konum seçerek tekrar deneyiniz."),
            QStringLiteral("Genel HATA"), Icon::Critical, Buttons::OkCancel);
}

void frmYedekAl::YedekGoster()
{
    try {
        YedekListesiDoldur(*m_liste, m_txtPath->text(), {QStringLiteral("*.arj"), QStringLiteral("*.zip")},
                           [](qint64 bayt) {
                               return Regional::format(double(bayt) / (1 << 20), QStringLiteral("0.00")) +
                                      QStringLiteral(" MB");
                           });
    } catch (const PlatformError&) {
        konumMesaji();
    }
}

void frmYedekAl::cmdVarsayilanYol_Click()
{
    if (showBox(this, QStringLiteral("Varsayılan Yedek Yolunu yüklemek istediğinizden emin misiniz?"),
                QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    m_klasor = varsayilanKlasor();
    m_kaybolanKlasor.clear();
    m_txtPath->setText(m_klasor);
    YedekGoster();
}

void frmYedekAl::Command1_Click()
{
    const QString secilen = KlasorSec(this, QStringLiteral("YEDEKLENECEK DİZİNİNİ SEÇİNİZ"));
    if (!secilen.trimmed().isEmpty()) {
        m_klasor = secilen.trimmed();
        m_kaybolanKlasor.clear();
        m_txtPath->setText(m_klasor);
    }
    YedekGoster();
}

bool frmYedekAl::tempdirkontrol()
{
    // A folder of the program's own, never one that the user may keep files in, made afresh for
    // each backup.
    m_gecici = std::make_unique<TempFolder>();
    if (m_gecici->isValid())
        return true;
    showBox(this, onIzlemeHatasi() + m_gecici->failure() + QStringLiteral("\r\nYedek alınmadı."), QString(), Icon::None);
    m_gecici.reset();
    return false;
}

void frmYedekAl::kaydet(int slot)
{
    // The backups so far went elsewhere: the user knows where this one goes, or chooses.
    if (!m_kaybolanKlasor.isEmpty()) {
        const QString kaybolan = std::exchange(m_kaybolanKlasor, QString());
        if (showBox(this,
                    QStringLiteral("Son yedeğin alındığı '") + Fs::display(kaybolan) +
                        QStringLiteral("' klasörü bulunamadı. Yedek '") + Fs::display(m_klasor) +
                        QStringLiteral("' klasörüne alınacak.\r\nBaşka bir yer seçmek için İptal'e basınız."),
                    QStringLiteral("Dikkat"), Icon::Exclamation, Buttons::OkCancel) != Answer::Ok)
            return;
    }
    bool alindi = false;
    {
        // The archive is written with events let through: nothing in the window may start
        // another backup, change the folder or close the window meanwhile.
        CalismaKilidi kilit(this, CerceveKontrolleri(this, {m_anim, m_lblYuzde}));
        if (!kilit)
            return;
        ImlecBekle();
        const bool klipAcildi = m_anim->baslat();
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
        if (ctx().StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);
        alindi = tempdirkontrol() && harddiskyedek(slot);
        m_gecici.reset();
        YedekGoster();
        if (klipAcildi)
            m_anim->durdur();
        m_lblYuzde->setVisible(false);
    }
    // A backup that failed ends with its own box.
    if (alindi)
        showUntitledBox(this, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."), Icon::None);
    ImlecNormal();
}

bool frmYedekAl::harddiskyedek(int slot)
{
    const QString kaynak = (ctx().VeriYolu + QStringLiteral("\\DATA\\") + ctx().AktifYil).trimmed();
    QString hedef = m_txtPath->text();
    if (!hedef.endsWith(QLatin1Char('\\')))
        hedef += QLatin1Char('\\');
    const QString basarisiz = onIzlemeHatasi() + QStringLiteral("Lütfen bir süre sonra tekrar deneyiniz.");
    try {
        const QString ad = YedekDosyaAdi(hedef, slot, ctx().AktifYil, ctx().AktifSinavNo);
        if (ad.isEmpty()) {
            showBox(this, basarisiz, QString(), Icon::None);
            return false;
        }
        QString hata;
        try {
            StartupYilKlasorune(kaynak);
            YedekArsiviYaz(kaynak, m_gecici->path(), hedef + ad, [this](int yuzde) {
                m_lblYuzde->setVisible(true);
                m_lblYuzde->setText(QStringLiteral("%") + N_TSTR(yuzde));
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
        } catch (const YedekDosyasiAlinamadi& e) {
            hata = alinamayanDosya(e, kaynak, basarisiz);
        } catch (const PlatformError& e) {
            if (e.number() == 76 || e.number() == 52)
                throw;
            // A failure of a file, a disk or a database is told in its own words, once; the
            // preview's box would hide its cause.
            if (DepolamaHatasiniGoster(e))
                return false;
            hata = basarisiz;
        }
        if (!hata.isEmpty()) {
            showBox(this, hata, QString(), Icon::None);
            return false;
        }
        // Only a backup that was taken is recorded; the record and the folder that cannot be
        // written are told in their boxes, the backup itself is made.
        const QString gunluk = ctx().VeriYolu + QStringLiteral("\\YEDEK_AL.LOG");
        if (!YedekGunlugunaYaz(gunluk, QStringLiteral("(") + Regional::dateStr(QDate::currentDate()) +
                                           QStringLiteral(") ") + ad)) {
            const int neden = errno;
            showBox(this,
                    QStringLiteral("Yedek alındı, ancak kaydı '") + Fs::display(Fs::resolve(gunluk)) +
                        QStringLiteral("' dosyasına yazılamadı: ") + Fs::failureReason(neden) + QLatin1Char('.'),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        }
        (void)IniYazYaDaSoyle(ctx().VeriYolu + QStringLiteral("\\YedekKonum.ini"), QStringLiteral("YedekKonumu"),
                              QStringLiteral("BKUPPATH"), YedekKonumuMetni(ctx().VeriYolu, hedef),
                              QStringLiteral("Yedeğin yeri"));
        return true;
    } catch (const PlatformError& e) {
        if (e.number() == 76 || e.number() == 52)
            konumMesaji();
        else
            GenelHataGoster(e.number(), e.description(), QStringLiteral("harddiskyedek"), true);
        return false;
    }
}

void frmYedekAl::vaSpread1_EditMode(int c, int r, int mod)
{
    try {
        if (mod == 1 && c == 1) {
            m_eskiAd = GetSprText(*m_liste, r, 1).trimmed();
            return;
        }
        if (m_eskiAd.isEmpty())
            return;
        const QString eski = m_eskiAd;
        m_eskiAd.clear();
        const QString yeni = GetSprText(*m_liste, r, 1).trimmed();
        if (yeni == eski)
            return;
        const QString yeniYol = klasorIle(m_klasor, yeni);
        if (!gecerliDosyaAdi(yeni) || QFileInfo::exists(Fs::resolve(yeniYol))) {
            showBox(this, QStringLiteral("BU DOSYA ADI ZATEN VAR!! LÜTFEN YENİ BİR DOSYA ADI VERİNİZ"), QString(),
                    Icon::Exclamation);
            SetSprText(*m_liste, r, 1, eski);
            return;
        }
        if (!Fs::rename(klasorIle(m_klasor, eski), yeniYol)) {
            const int hata = errno;
            // The list keeps naming the backup as it is on the disk.
            SetSprText(*m_liste, r, 1, eski);
            showBox(this,
                    QStringLiteral("'") + eski + QStringLiteral("' yedeğinin adı '") + yeni
                        + QStringLiteral("' yapılamadı: ") + Fs::failureReason(hata) + QStringLiteral(".\r\nYedek '")
                        + Fs::display(Fs::resolve(klasorIle(m_klasor, eski))) + QStringLiteral("' adıyla duruyor."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("vaspread1_editmode"), true);
    }
}
