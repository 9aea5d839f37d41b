#include "maintenance/frmyedekac.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ProgramSettings.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "maintenance/GeriYuklemeKatalogu.h"
#include "maintenance/GeriYuklemeYeri.h"
#include "maintenance/OdakRengi.h"
#include "maintenance/SifreKapisi.h"
#include "maintenance/YedekAnimasyonu.h"
#include "maintenance/YedekGeriYukleme.h"
#include "maintenance/YedekGunlugu.h"
#include "maintenance/YedekListesi.h"
#include "platform/db/Snapshot.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"
#include "platform/zip/ZipReader.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

struct Gun {
    const char* baslik;
    const char* ipucu;
};
const Gun gunler[] = {{"1. Pazartesi Yedeği", "Pazartesi Yedeği"}, {"2. &Salı Yedeği", "Salı Yedeği"},
                      {"3. Ça&rşamba Yedeği", "Çarşamba Yedeği"}, {"4. P&erşembe Yedeği", "Perşembe Yedeği"},
                      {"5. &Cuma Yedeği", "Cuma Yedeği"},         {"6. C&umartesi Yedeği", "Cumartesi Yedeği"},
                      {"7. P&azar Yedeği", "Pazar Yedeği"},       {"8. &Dönem Sonu Yedeği", "Dönem Sonu Yedeği"},
                      {"9. Yıl Sonu Yedeği", "Yıl Sonu yedeği"}};

const QStringList listeDesenleri{QStringLiteral("*.arj"), QStringLiteral("*.zip"), QStringLiteral("*.1"),
                                 QStringLiteral("*.#")};

QString geriAlinamadi()
{
    return QStringLiteral("YEDEKLER GERİ ALINAMADI.");
}

QString sonaErdi()
{
    return QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.");
}

// The closing message, naming the replaced files that are still there under their kept names.
QString sonaErdi(const QStringList& kalanlar)
{
    if (kalanlar.isEmpty())
        return sonaErdi();
    QStringList adlar;
    for (const QString& k : kalanlar)
        adlar.append(Fs::display(k));
    return sonaErdi() + QStringLiteral("\r\n\r\nYerine yenisi konan şu eski dosyalar silinemedi; "
                                       "yeni dosyaların yanında duruyor, elle silebilirsiniz:\r\n") +
           adlar.join(QStringLiteral("\r\n"));
}

// The files that a failed restore could not put back, each where it belongs and where it is now,
// after the cause of the failure.
QString yerineKonamayanlar(const YerineKonamayanlar& e)
{
    QStringList satirlar;
    for (const auto& [yer, simdi] : e.dosyalar())
        satirlar.append(QStringLiteral("'") + GirdiGoster(Fs::display(yer)) + QStringLiteral("': '") +
                        GirdiGoster(Fs::display(simdi)) + QStringLiteral("'"));
    return e.description() + QStringLiteral("\r\n\r\nŞu dosyaların önceki hâlleri eski yerlerine konamadı; yanlarında "
                                            "başka bir adla duruyorlar. Lütfen her birini elle eski adına getiriniz:\r\n") +
           satirlar.join(QStringLiteral("\r\n"));
}

// A refusal before anything was replaced: its cause, and that every stored file is as it was.
QString hicbiriDegismedi(const QString& neden)
{
    return neden + QStringLiteral("\r\nHiçbir dosya değiştirilmedi.");
}

QString baytlar(qint64 sayi)
{
    return Regional::format(double(sayi), QStringLiteral("###,###,###,###,##0")) + QStringLiteral(" byte");
}

// The disks that lack the room unpacking and placing the archive needs: each disk with the total
// it needs against its free space, and the folders on it that make up the total.
QString yerYetmiyorMetni(const QList<YetmeyenDisk>& yetmeyenler)
{
    QStringList satirlar;
    for (const YetmeyenDisk& d : yetmeyenler) {
        satirlar.append(QStringLiteral("'") + Fs::display(d.kok) + QStringLiteral("' diskinde gereken yer ") +
                        baytlar(d.gereken) + QStringLiteral(", boş yer ") + baytlar(d.bos) + QStringLiteral("."));
        if (d.klasorler.size() > 1)
            for (const YerIhtiyaci& k : d.klasorler)
                satirlar.append(QStringLiteral("    ") + k.ne + QStringLiteral(" için ") + baytlar(k.gereken));
    }
    return QStringLiteral("Yedeği açmak için diskte yeterli boş yer yok.\r\n") + satirlar.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nLütfen diskte yer açıp tekrar deneyiniz.");
}

// An entry of the archive that the restore cannot put back under its name, and why.
QString yerlesmeyenGirdi(const QString& ad, const QString& neden)
{
    return QStringLiteral("Yedekteki '") + GirdiGoster(ad) +
           QStringLiteral("' dosyasının adı, yedek geri yüklenirken olduğu gibi kullanılamaz. ") + neden;
}

// The longest of the folders, in bytes of its name.
qsizetype enUzunKlasor(const QStringList& klasorler)
{
    qsizetype enUzun = 0;
    for (const QString& k : klasorler)
        enUzun = std::max(enUzun, QFile::encodeName(Fs::resolve(k)).size());
    return enUzun;
}

} // namespace

frmyedekac::frmyedekac(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmyedekac"));
    setWindowTitle(QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"));

    auto* banner = new QLabel(QStringLiteral("Yedeklenen Bilgilerin Geri Çağrılması"), this);
    banner->setAlignment(Qt::AlignCenter);
    auto* sifreEtiketi = new QLabel(QStringLiteral(" Şifre:"), this);
    m_txtSifre = new QLineEdit(this);
    m_txtSifre->setObjectName(QStringLiteral("txtSifre"));
    new SifreKutusu(m_txtSifre, [this](const QString& girilen) { sifreDenetle(girilen); });

    m_frmMain = new QWidget(this);
    m_frmMain->setObjectName(QStringLiteral("Frm_Main"));
    m_option2 = new QRadioButton(QStringLiteral("Diskten  Yedekleri  Aç"), m_frmMain);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option2->setToolTip(QStringLiteral("Diske Yedeklenen Bilgileri Listeler"));
    m_option3 = new QRadioButton(QStringLiteral("Disketten Yedekleri Aç"), m_frmMain);
    m_option3->setObjectName(QStringLiteral("Option3"));
    m_option3->setToolTip(QStringLiteral("Diskete Yedeklenen Bilgileri Listeler"));
    m_option2->setChecked(true);
    connect(m_option2, &QRadioButton::clicked, this, &frmyedekac::Option2_Click);
    connect(m_option3, &QRadioButton::clicked, this, &frmyedekac::Option3_Click);

    auto* yolEtiketi = new QLabel(QStringLiteral("Yedek Yolu"), m_frmMain);
    m_txtPath = new QLineEdit(m_frmMain);
    m_txtPath->setObjectName(QStringLiteral("Txt_Path"));
    m_txtPath->setReadOnly(true);
    m_command1 = DugmeYap(m_frmMain, QStringLiteral("Command1"), QStringLiteral("..."));
    connect(m_command1, &QPushButton::clicked, this, &frmyedekac::Command1_Click);

    m_liste = new GridTable(this);
    m_liste->applyDesign(YedekListesiTasarimi());
    for (int c = 1; c <= 4; ++c)
        m_liste->setLocked(-1, c, true);
    m_listeGorunumu = new GridView(m_liste, m_frmMain);
    m_listeGorunumu->setObjectName(QStringLiteral("vaSpread1"));
    m_listeGorunumu->setToolTip(QStringLiteral("Yedeği Alınmış Bilgiler"));
    connect(m_liste, &GridTable::dblClicked, this, [this](int, int r) {
        if (r >= 1 && !GetSprText(*m_liste, r, 1).trimmed().isEmpty())
            cmdYedekAc_Click();
    });

    auto* odak = new OdakRengi(this);
    m_cmdYedekAc = DugmeYap(m_frmMain, QStringLiteral("cmdYedekAc"), QStringLiteral("Yedeği Geri &Al"));
    m_cmdYedekAc->setToolTip(QStringLiteral("Yedeklenen Bilgiyi Geri Çağırır"));
    m_cmdYedekAc->installEventFilter(odak);
    connect(m_cmdYedekAc, &QPushButton::clicked, this, &frmyedekac::cmdYedekAc_Click);
    auto* gunDuzeni = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        auto* d = DugmeYap(m_frmMain, QStringLiteral("cmdYedekAl(%1)").arg(i), QString::fromUtf8(gunler[i].baslik));
        d->setToolTip(QString::fromUtf8(gunler[i].ipucu));
        d->installEventFilter(odak);
        connect(d, &QPushButton::clicked, this, [this, i] { cmdYedekAl_Click(i); });
        gunDuzeni->addWidget(d, i % 5, i / 5);
        m_gunler.append(d);
    }
    m_label4 = new QLabel(m_frmMain);
    m_label4->setObjectName(QStringLiteral("Label4"));

    m_cmdCikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    m_cmdCikis->setToolTip(QStringLiteral("Programdan Çıkış"));
    m_cmdCikis->installEventFilter(odak);
    connect(m_cmdCikis, &QPushButton::clicked, this, &QDialog::accept);
    m_anim = new YedekAnimasyonu(this);
    auto* yuzde = new QLabel(this);
    yuzde->setObjectName(QStringLiteral("Lbl_Yuzde"));
    yuzde->setVisible(false);

    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(m_option2);
    secenekler->addWidget(m_option3);
    auto* yol = new QHBoxLayout;
    yol->addWidget(yolEtiketi);
    yol->addWidget(m_txtPath, 1);
    yol->addWidget(m_command1);
    auto* ana = new QVBoxLayout(m_frmMain);
    ana->addLayout(secenekler);
    ana->addLayout(yol);
    ana->addWidget(m_listeGorunumu, 1);
    ana->addWidget(m_label4);
    ana->addLayout(gunDuzeni);
    ana->addWidget(m_cmdYedekAc);
    auto* sifre = new QHBoxLayout;
    sifre->addWidget(sifreEtiketi);
    sifre->addWidget(m_txtSifre);
    sifre->addStretch();
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_anim);
    alt->addWidget(yuzde);
    alt->addStretch();
    alt->addWidget(m_cmdCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(banner);
    duzen->addLayout(sifre);
    duzen->addWidget(m_frmMain, 1);
    duzen->addLayout(alt);

    Form_Load();
}

frmyedekac::~frmyedekac() = default;

void frmyedekac::Form_Load()
{
    FormuOrtala(this);
    for (int i = 0; i < 5; ++i)
        m_meydanOkuma += QChar(u'1' + QRandomGenerator::global()->bounded(9));
    setWindowTitle(windowTitle() + QStringLiteral(" (") + m_meydanOkuma + QStringLiteral(")"));
    m_servisCevabi = ServisCevabi(m_meydanOkuma, YedekServisAnahtari());
    m_yedekKlasoru = ctx().VeriYolu + QStringLiteral("\\DATA\\YEDEK");
    kilitle(true);
    yesilYap(m_cmdCikis);
    if (!QFileInfo(Fs::resolve(m_yedekKlasoru)).isDir()) {
        // The window stays open and locked, with an empty list.
        showBox(this, QStringLiteral("Daha önce alınmış bir yedek bulunamadı"), QStringLiteral("Dikkat"), Icon::Critical);
        m_txtSifre->setEnabled(false);
        return;
    }
    m_txtPath->setText(m_yedekKlasoru);
    const qint64 bos = Fs::diskFree(ctx().VeriYolu);
    m_label4->setText(QStringLiteral("Diskteki Boş Yer : ") +
                      Regional::format(double(bos), QStringLiteral("###,###,###,###,###")) + QStringLiteral(" byte."));
    listele(m_yedekKlasoru);
}

void frmyedekac::kilitle(bool kilitli)
{
    for (QWidget* w : {static_cast<QWidget*>(m_option2), static_cast<QWidget*>(m_option3),
                       static_cast<QWidget*>(m_txtPath), static_cast<QWidget*>(m_command1),
                       static_cast<QWidget*>(m_listeGorunumu), static_cast<QWidget*>(m_cmdYedekAc)})
        w->setEnabled(!kilitli);
    for (QPushButton* d : m_gunler)
        d->setEnabled(!kilitli);
}

void frmyedekac::sifreDenetle(const QString& girilen)
{
    const bool servis = !m_servisCevabi.isEmpty() && SifrelerAyni(girilen, m_servisCevabi);
    if (!servis && !SifrelerAyni(girilen, ctx().KullaniciSifresi)) {
        showBox(this, QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), QStringLiteral("MARUN"), Icon::None);
        MessageBoxService::instance().beep(1);
        m_txtSifre->clear();
        return;
    }
    m_txtSifre->setEnabled(false);
    m_txtSifre->setFocusPolicy(Qt::NoFocus);
    kilitle(false);
    yesilYap(m_cmdCikis, false);
    yesilYap(m_cmdYedekAc);
    m_listeGorunumu->setFocus();
}

void frmyedekac::listele(const QString& klasor)
{
    m_liste->setMaxRows(0);
    YedekListesiDoldur(*m_liste, klasor, listeDesenleri, [](qint64 bayt) {
        return bayt == 0 ? QString() : Regional::format(double(bayt), QStringLiteral("###,###,###"));
    });
}

void frmyedekac::restoreDugmesiniAyarla()
{
    m_cmdYedekAc->setEnabled(!GetSprText(*m_liste, 1, 1).trimmed().isEmpty());
}

void frmyedekac::Option2_Click()
{
    try {
        listele(m_yedekKlasoru);
    } catch (const PlatformError&) {
        m_liste->setMaxRows(0);
    }
    for (QPushButton* d : m_gunler)
        d->setEnabled(true);
    restoreDugmesiniAyarla();
}

void frmyedekac::Option3_Click()
{
    const QString surucu = DisketSurucusuKlasoru();
    if (surucu.isEmpty() || !QFileInfo(Fs::resolve(surucu)).isDir()) {
        showBox(this, QStringLiteral("Disket Sürücünüzü Kontrol ediniz."), QStringLiteral("Dikkat"), Icon::Exclamation);
        m_liste->setMaxRows(0);
        m_option2->setChecked(true);
        m_option2->setFocus();
        Option2_Click();
        return;
    }
    try {
        listele(surucu);
    } catch (const PlatformError&) {
        return;
    }
    for (QPushButton* d : m_gunler)
        d->setEnabled(false);
    restoreDugmesiniAyarla();
}

bool frmyedekac::findyedekindir(const QString& klasor)
{
    return !QDir(Fs::resolve(klasor)).entryList({QStringLiteral("*.ZIP"), QStringLiteral("*.ARJ")}, QDir::Files).isEmpty();
}

void frmyedekac::Command1_Click()
{
    const QString secilen = KlasorSec(this, QStringLiteral("YEDEKLERİN BULUNDUĞU DİZİNİ SEÇİNİZ")).trimmed();
    if (secilen.isEmpty())
        return;
    if (!findyedekindir(secilen)) {
        showBox(this, QStringLiteral("SEÇİLEN YOL'DA YEDEK BİLGİSİ BULUNAMADI!"), QString(), Icon::None);
        return;
    }
    m_yedekKlasoru = secilen;
    m_txtPath->setText(secilen);
    Option2_Click();
}

bool frmyedekac::tempdircontrol()
{
    // A folder of the program's own, never one that the user may keep files in, made afresh for
    // each restore: one that cannot be made stops the restore before anything is read or changed.
    m_gecici = std::make_unique<TempFolder>();
    if (!m_gecici->isValid()) {
        showBox(this, geriAlinamadi() + QStringLiteral("\r\n\r\n") + hicbiriDegismedi(m_gecici->failure()), QString(),
                Icon::None);
        m_gecici.reset();
        return false;
    }
    m_tempdir = m_gecici->path();
    return true;
}

void frmyedekac::cmdYedekAl_Click(int indeks)
{
    const QString ad = QStringLiteral("F%1%2%3.ZIP").arg(indeks + 1).arg(ctx().AktifYil).arg(ctx().AktifSinavNo, 2, 10,
                                                                                               QLatin1Char('0'));
    // A folder in the archive's place is not in the list: it is told by what it is, as an archive
    // that cannot be read is, and only a missing one is not found.
    const FileState durum = FileState::of(m_yedekKlasoru + QLatin1Char('\\') + ad);
    if (!durum.missing() && !durum.readable()) {
        okunamadi(durum);
        return;
    }
    if (SprHizliAra(*m_liste, ad, 1) == 0 || durum.missing()) {
        showBox(this, QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"), QString(), Icon::Exclamation);
        return;
    }
    cmdYedekAc_Click();
}

void frmyedekac::cmdYedekAc_Click()
{
    // The restore lets events through while the archive is unpacked and placed: nothing in the
    // window may start another, change the chosen archive or close the window meanwhile.
    CalismaKilidi kilit(this, {m_frmMain, m_cmdCikis});
    if (!kilit || !YazmaYetkisiVarMi(this))
        return;
    ImlecBekle();
    yesilYap(m_cmdYedekAc);
    const QString ad = GetSprText(*m_liste, m_liste->activeRow(), 1);
    const bool klip = m_anim->baslat();
    QString arsiv;
    if (tempdircontrol())
        arsiv = m_option2->isChecked() ? KisaYolAdiAl(m_yedekKlasoru) + QLatin1Char('\\') + ad.trimmed()
                                       : DisketYedeginiOku();
    if (!arsiv.isEmpty()) {
        const FileState durum = FileState::of(arsiv);
        if (durum.readable())
            YedegiGeriYukle(arsiv, ad);
        else if (durum.missing())
            showBox(this, QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"), QString(), Icon::Exclamation);
        else
            okunamadi(durum);
    }
    m_gecici.reset();
    m_tempdir.clear();
    if (klip)
        m_anim->durdur();
    ImlecNormal();
}

void frmyedekac::okunamadi(const FileState& arsiv)
{
    showBox(this, arsiv.message() + QStringLiteral(" Yedekler geri yüklenmedi."), QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"),
            Icon::Exclamation);
}

QString frmyedekac::DisketYedeginiOku()
{
    const QString surucu = Fs::resolve(DisketSurucusuKlasoru());
    QString ilkParca;
    int parcaSayisi = 0;
    // A file of the set that cannot be taken into the temporary folder stops the restore, told.
    const auto alinamadi = [this](const QString& dosya) {
        showBox(this,
                QStringLiteral("'") + Fs::display(dosya) +
                    QStringLiteral("' geçici klasöre alınamadı ya da eskisi silinemedi; yedekler geri yüklenmedi."),
                QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"), Icon::Exclamation);
        return QString();
    };
    for (int n = 1;;) {
        if (showBox(this,
                    QStringLiteral("DİSKET SÜRÜCÜNÜZE %1 NOLU DİSKETİ TAKINIZ.\r\n"
                                   "YEDEKLERİ GERİ ALMAYI İPTAL İÇİN 'İPTAL' BUTONUNA BASABİLİRSİNİZ ").arg(n),
                    QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"), Icon::None, Buttons::OkCancel) == Answer::Cancel)
            return QString();
        const QStringList dosyalar = QDir(surucu).entryList(QDir::Files, QDir::Name);
        if (dosyalar.isEmpty())
            continue;
        const QString f = dosyalar.first();
        if (n == 1 && f.contains(QStringLiteral(".ARJ"), Qt::CaseInsensitive)) {
            // A legacy set: the archive on the disk is restored as it is.
            if (!Fs::copyFile(QDir(surucu).filePath(f), QDir(Fs::resolve(m_tempdir)).filePath(f)))
                return alinamadi(QDir(surucu).filePath(f));
            return m_tempdir + QLatin1Char('\\') + f;
        }
        const bool son = f.endsWith(QStringLiteral(".#"));
        const QString parca = son ? f.left(f.size() - 2) : f;
        if (son) {
            const QString uc = parca.right(2);
            parcaSayisi = (uc.startsWith(QLatin1Char('.')) ? parca.right(1) : uc).toInt();
        }
        if (n == 1)
            ilkParca = parca;
        const QString hedef = QDir(Fs::resolve(m_tempdir)).filePath(parca);
        if (!Fs::copyFile(QDir(surucu).filePath(f), hedef))
            return alinamadi(QDir(surucu).filePath(f));
        ++n;
        if (!son)
            continue;
        const QDir gecici(Fs::resolve(m_tempdir));
        const QString birlesik = gecici.filePath(QStringLiteral("TEMP.ZIP"));
        // An older joined archive left would be restored in place of this set.
        if (!Fs::deleteAny(birlesik))
            return alinamadi(birlesik);
        const QString kok = ilkParca.left(ilkParca.lastIndexOf(QLatin1Char('.')));
        QStringList parcalar;
        for (int p = 1; p <= parcaSayisi; ++p)
            parcalar.append(gecici.filePath(kok + QStringLiteral(".%1").arg(p)));
        try {
            ZipReader::joinParts(parcalar, birlesik);
        } catch (const ZipError& e) {
            // A set that cannot be joined whole (a part unreadable, the disk full) is told as
            // such, not later as a damaged archive.
            showBox(this, e.description() + QStringLiteral("\r\nYedekler geri yüklenmedi."),
                    QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"), Icon::Exclamation);
            return QString();
        }
        // Parts left in the temporary folder are copied over by the next set and read by nothing else.
        for (const QString& d : gecici.entryList(QDir::Files))
            if (d.toUpper() != QStringLiteral("TEMP.ZIP"))
                (void)Fs::deleteAny(gecici.filePath(d));
        return m_tempdir + QStringLiteral("\\TEMP.ZIP");
    }
}

void frmyedekac::YedegiGeriYukle(const QString& arsiv, const QString& listelenenAd)
{
    if (!DosyaVarMi(arsiv))
        return;
    const QFileInfo bilgi(Fs::resolve(arsiv));
    const QString kayit = QStringLiteral("(") + Regional::dateStr(QDate::currentDate()) + QStringLiteral(") ") + arsiv +
                          QStringLiteral("(") + bilgi.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                          QStringLiteral(")");
    VeriDosyalariniKapat(TUM_DB);
    const Sonuc sonuc = arsiv.toUpper().contains(QStringLiteral(".ARJ")) ? arjGeriYukle(arsiv)
                                                                          : zipGeriYukle(arsiv, listelenenAd);
    if (sonuc.vazgecildi)
        return;
    if (!sonuc.yerlesti) {
        showBox(this, sonuc.neden.isEmpty() ? geriAlinamadi() : geriAlinamadi() + QStringLiteral("\r\n\r\n") + sonuc.neden,
                QString(), Icon::None);
        return;
    }
    // Only a restore that put the archive in place is recorded.
    QString mesaj = sonaErdi(sonuc.kalanlar);
    const QString gunluk = ctx().VeriYolu + QStringLiteral("\\YEDEK_AC.LOG");
    if (!YedekGunlugunaYaz(gunluk, kayit))
        mesaj += QStringLiteral("\r\n\r\nGeri yüklemenin kaydı '") + Fs::display(Fs::resolve(gunluk)) +
                 QStringLiteral("' dosyasına yazılamadı: ") + Fs::failureReason(errno) + QLatin1Char('.');
    showUntitledBox(this, mesaj, Icon::None);
}

frmyedekac::Sonuc frmyedekac::zipGeriYukle(const QString& arsiv, const QString& listelenenAd)
{
    // Unpacked into a folder of its own, so that a joined floppy set beside it is no part of the tree.
    const QString acilan = QDir(Fs::resolve(m_tempdir)).filePath(QStringLiteral("ZIP"));
    const QString yil = ArsivYili(listelenenAd);
    try {
        if (yil.isEmpty())
            return {.neden = hicbiriDegismedi(QStringLiteral("'") + GirdiGoster(listelenenAd.trimmed()) +
                                              QStringLiteral("' yedeğinin adı bir yıl taşımıyor: adın 3-6. "
                                                             "karakterleri yılın dört rakamı olmalı."))};
        const QString yilKlasoru = ctx().VeriYolu + QStringLiteral("\\data\\") + yil;
        const QStringList adlar = ZipReader::entries(Fs::resolve(arsiv));
        QString neden;
        if (const QString ad = YerlesmeyenGirdi(adlar, enUzunKlasor({acilan, yilKlasoru, ctx().VeriYolu}), &neden);
            !ad.isEmpty())
            return {.neden = hicbiriDegismedi(yerlesmeyenGirdi(ad, neden))};
        if (const QString ad = YilaUymayanGirdi(adlar); !ad.isEmpty())
            return {.neden = hicbiriDegismedi(QStringLiteral("Yedekteki '") + GirdiGoster(ad) +
                                              QStringLiteral("' dosyasının yolu yılın klasörüne göre yazılmamış; geri "
                                                             "yüklenirse sınavın yerine değil '") +
                                              GirdiGoster(Fs::display(Fs::resolve(yilKlasoru) + QLatin1Char('/') +
                                                                      QFileInfo(ad).path())) +
                                              QStringLiteral("' klasörüne gider. Bu yedek başka bir yerden alınmış.")) };
        if (const QString yer = yerYetmiyor(ZipReader::declaredSizes(Fs::resolve(arsiv)), AgacBicimi::YilKlasoru);
            !yer.isEmpty())
            return {.neden = yer};
        if (!Fs::mkpath(acilan))
            return {.neden = hicbiriDegismedi(QStringLiteral("Geçici klasör '") + GirdiGoster(Fs::display(acilan)) +
                                              QStringLiteral("' oluşturulamadı: ") + Fs::failureReason(errno) +
                                              QLatin1Char('.'))};
        ZipReader::extractAll(Fs::resolve(arsiv), acilan, [this](int yuzde) {
            auto* etiket = findChild<QLabel*>(QStringLiteral("Lbl_Yuzde"));
            etiket->setVisible(true);
            etiket->setText(QStringLiteral("%") + QString::number(yuzde));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        if (const QString sorun = AcilanAgacSorunu(acilan, AgacBicimi::YilKlasoru); !sorun.isEmpty())
            return {.neden = hicbiriDegismedi(sorun)};
        if (!soruVeKatalog(acilan, AgacBicimi::YilKlasoru, yil))
            return {.vazgecildi = true};
        return {true, AgaciYerlestir(acilan, AgacBicimi::YilKlasoru, yilKlasoru,
                                     ctx().VeriYolu + QStringLiteral("\\STARTUP.MDB"), ctx().VeriYolu)};
    } catch (const YerineKonamayanlar& e) {
        return {.neden = yerineKonamayanlar(e)};
    } catch (const ZipError& e) {
        return {.neden = hicbiriDegismedi(ZipHatasiNedeni(e, Fs::resolve(arsiv)))};
    } catch (const GeriYuklemeReddi& e) {
        return {.neden = hicbiriDegismedi(e.description())};
    } catch (const PlatformError& e) {
        return {.neden = hicbiriDegismedi(AdimHatasi(e))};
    }
}

frmyedekac::Sonuc frmyedekac::arjGeriYukle(const QString& arsiv)
{
    const QString yol = Fs::resolve(arsiv);
    const QString gecici = Fs::resolve(m_tempdir);
    const auto girdiler = ArjGirdileri(yol);
    if (!girdiler)
        return {.neden = hicbiriDegismedi(QStringLiteral("'") + GirdiGoster(Fs::display(yol)) +
                                          QStringLiteral("' yedeği okunamadı: ARJ arşivi eksik ya da bozuk."))};
    QStringList adlar;
    for (const auto& g : *girdiler)
        adlar.append(g.first);
    const auto programKlasoru = ArjProgramKlasoru(adlar);
    if (!programKlasoru)
        return {.neden = hicbiriDegismedi(QStringLiteral("'") + GirdiGoster(Fs::display(yol)) +
                                          QStringLiteral("' yedeği bir program klasörünün yedeği değil: içinde "
                                                         "STARTUP.MDB ve DATA klasöründeki .MDB dosyalarından başka "
                                                         "dosyalar da var."))};
    // The sizes by the names under the program folder, as the tree is laid out.
    QList<QPair<QString, quint64>> boyutlar;
    for (const auto& [ad, boyut] : *girdiler)
        boyutlar.append({ad.mid(programKlasoru->size()), boyut});
    if (const QString yer = yerYetmiyor(boyutlar, AgacBicimi::ProgramKlasoru); !yer.isEmpty())
        return {.neden = yer};
    // Extraction goes into a folder of its own, so the archive (possibly in the temporary
    // folder itself) is not part of the tree.
    const QString acilan = QDir(gecici).filePath(QStringLiteral("ARJ"));
    if (!Fs::mkpath(acilan))
        return {.neden = hicbiriDegismedi(QStringLiteral("Geçici klasör '") + GirdiGoster(Fs::display(acilan)) +
                                          QStringLiteral("' oluşturulamadı: ") + Fs::failureReason(errno) +
                                          QLatin1Char('.'))};
    if (!ArjAc(yol, acilan))
        return {.neden = hicbiriDegismedi(QStringLiteral("'") + GirdiGoster(Fs::display(yol)) +
                                          QStringLiteral("' yedeği geçici klasöre açılamadı."))};
    QApplication::processEvents();
    const QString program = QDir(acilan).filePath(*programKlasoru);
    if (const QString sorun = AcilanAgacSorunu(program, AgacBicimi::ProgramKlasoru); !sorun.isEmpty())
        return {.neden = hicbiriDegismedi(sorun)};
    try {
        if (!soruVeKatalog(program, AgacBicimi::ProgramKlasoru, QString()))
            return {.vazgecildi = true};
        return {true, AgaciYerlestir(program, AgacBicimi::ProgramKlasoru, ctx().VeriYolu, {}, ctx().VeriYolu)};
    } catch (const YerineKonamayanlar& e) {
        return {.neden = yerineKonamayanlar(e)};
    } catch (const GeriYuklemeReddi& e) {
        return {.neden = hicbiriDegismedi(e.description())};
    } catch (const PlatformError& e) {
        return {.neden = hicbiriDegismedi(AdimHatasi(e))};
    }
}

QString frmyedekac::yerYetmiyor(const QList<QPair<QString, quint64>>& boyutlar, AgacBicimi bicim) const
{
    const auto yetmeyenler = YeriYetmeyenler(GeriYuklemeYerIhtiyaci(
        boyutlar, bicim, m_tempdir, ctx().VeriYolu, StartupBoyutu(ctx().VeriYolu + QStringLiteral("\\STARTUP.MDB"))));
    return yetmeyenler.isEmpty() ? QString() : yerYetmiyorMetni(yetmeyenler);
}

bool frmyedekac::soruVeKatalog(const QString& agac, AgacBicimi bicim, const QString& yil)
{
    QStringList bolumler;
    const QString degisenler = DegisenSinavlarMetni(DegisecekSinavlar(agac, bicim, yil, ctx().VeriYolu));
    const QStringList startup = QDir(agac).entryList({QStringLiteral("STARTUP.MDB")}, QDir::Files);
    const QString simdiki = Fs::resolve(ctx().VeriYolu + QStringLiteral("\\STARTUP.MDB"));
    // The archive's database is read and merged as a copy outside the tree, which goes back into
    // the tree as one plain file: no log of the merge may be placed with it.
    const QString onceki = QDir(Fs::resolve(m_tempdir)).filePath(QStringLiteral("ONCEKI.MDB"));
    const QString birlesen = QDir(Fs::resolve(m_tempdir)).filePath(QStringLiteral("KATALOG.MDB"));
    const QString yedekteki = startup.isEmpty() ? QString() : QDir(agac).filePath(startup.first());
    std::optional<KorunanKatalog> korunan;
    // A copy of the catalogue as it stands: a start-up database that is missing, is no database or
    // holds no catalogue has nothing to keep. Any other step that cannot be made stops the restore.
    if (!yedekteki.isEmpty() && QFileInfo(simdiki).isFile()) {
        bool kopyalandi = true;
        try {
            db::snapshot(simdiki, onceki);
        } catch (const PlatformError& e) {
            // A damaged catalogue is one the restore is to mend: nothing of it to keep.
            if (e.number() != 3343 && e.number() != 3049)
                throw GeriYuklemeReddi(QStringLiteral("Şimdiki sınav kataloğunun kopyası alınamadı: ") + AdimHatasi(e));
            kopyalandi = false;
        }
        if (kopyalandi && db::isDatabaseWithTable(onceki, QStringLiteral("Sinavlar"), db::Look::OwnCopy) &&
            db::isDatabaseWithTable(onceki, QStringLiteral("SabitBilgiler"), db::Look::OwnCopy)) {
            try {
                db::snapshot(yedekteki, birlesen);
                korunan = KorunacakKatalog(onceki, birlesen, AgactakiSinavlar(agac, bicim, yil), ctx().VeriYolu);
                if (const QString metin = KorunanKatalogMetni(*korunan); !metin.isEmpty())
                    bolumler << QStringLiteral("Seçilen yedek şu yılları ve sınavları taşımıyor; bunlar şimdiki "
                                               "bilgileriyle kalacak:\r\n") +
                                    metin;
                if (!degisenler.isEmpty())
                    bolumler << degisenler;
                if (const QString donen = DonecekProgramBilgileri(onceki, birlesen); !donen.isEmpty())
                    bolumler << donen;
                if (const QString yillar = DonecekYilBilgileri(onceki, birlesen, *korunan); !yillar.isEmpty())
                    bolumler << yillar;
                if (const QString okul = BaskaOkulMetni(onceki, birlesen); !okul.isEmpty())
                    bolumler << okul;
            } catch (const PlatformError& e) {
                throw GeriYuklemeReddi(
                    QStringLiteral("Sınav kataloğu yedekteki başlangıç veritabanıyla birleştirilemedi: ") + AdimHatasi(e));
            }
        }
    }
    if (!korunan && !degisenler.isEmpty())
        bolumler << degisenler;
    if (!bolumler.isEmpty() &&
        showBox(this, bolumler.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\nYedek geri yüklensin mi?"),
                QStringLiteral("YEDEKLERİ GERİYE YÜKLEME"), Icon::Question, Buttons::YesNo) != Answer::Yes)
        return false;
    if (!korunan || korunan->bos())
        return true;
    try {
        KataloguBirlestir(onceki, birlesen, *korunan);
        if (!Fs::deleteAny(yedekteki))
            throw PlatformError(Fs::failureNumber(errno), QStringLiteral("Path/File access error: ") + yedekteki, yedekteki);
        db::snapshot(birlesen, yedekteki);
    } catch (const PlatformError& e) {
        throw GeriYuklemeReddi(QStringLiteral("Sınav kataloğu yedekteki başlangıç veritabanıyla birleştirilemedi: ") +
                               AdimHatasi(e));
    }
    return true;
}
