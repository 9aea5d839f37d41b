// The menu bar and the picture buttons: desktop tools, companion programs, documents, backup.
#include "shell/Frm_Anaform.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/IniAccess.h"
#include "core/Processes.h"
#include "core/SystemInfo.h"
#include "core/TurkishLetters.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"
#include "platform/shell/Shell.h"
#include "shell/MasaustuAraclari.h"
#include "shell/PencereTablosu.h"
#include "shell/YetkiKontrolu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVersionNumber>

namespace {

QString sbswebAdresi(const QString& anahtar, const QString& varsayilan)
{
    const QString deger = IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + QStringLiteral("\\SBSWEB.INI"),
                                    QStringLiteral("DATA"), anahtar)
                              .trimmed();
    return deger.isEmpty() ? varsayilan : deger;
}

} // namespace

void Frm_Anaform::menuCubugunuKur()
{
    QMenuBar* cubuk = menuBar();
    cubuk->setObjectName(QStringLiteral("MenuCubugu"));
    const auto eylem = [this](QMenu* menu, const char* ad, const QString& baslik, auto isleyici) {
        QAction* a = menu->addAction(baslik);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, isleyici);
        return a;
    };

    QMenu* ozel = cubuk->addMenu(QStringLiteral("&Özel İşlemler"));
    ozel->setObjectName(QStringLiteral("Mnu_Yedeleri_Geriye_Yukle_main"));
    eylem(ozel, "Mnu_Yedeleri_Geriye_Yukle", QStringLiteral("&Yedekleri Geriye Yükle"), [this] {
        // The entry runs the function of key O1 and passes its rights as the menu tree does: a
        // restore overwrites the year's databases, so a user without the right to it is refused
        // here too, and the restore window weighs the write right of O1, not that of whichever
        // function was opened last.
        if (YetkiyiDenetle(QStringLiteral("O1"), this, windowTitle()))
            Mnu_Yedeleri_Geriye_Yukle_Click();
    });
    eylem(ozel, "Mnu_VerUpdate", QStringLiteral("&Versiyon Güncelle (Internet'ten)"), [this] { surumGuncelle(true); });
    eylem(ozel, "mnu_VersiyonUpdate_cd", QStringLiteral("Versiyon Güncelle (&CD'den)"), [this] { surumGuncelle(false); });
    eylem(ozel, "Mnu_Explorer", QStringLiteral("Windows &Gezgini"),
          [] { Shell::instance().openDocument(ctx().VeriYolu); });
    eylem(ozel, "mnu_MSWord", QStringLiteral("MS &WORD"), [this] { OpenMsWord(); });
    eylem(ozel, "mnu_Excel", QStringLiteral("&EXCEL"), [this] { OpenExcel(); });
    eylem(ozel, "mnu_EMail", QStringLiteral("E-M&AIL"), [this] { pencereAcVeYenile(QStringLiteral("Frm_Email")); });
    eylem(ozel, "mnu_BilgileriDuzovorGonder", QStringLiteral("&Bilgileri MARUN'a Gönder"),
          [this] { mnu_BilgileriDuzovorGonder_Click(); });
    eylem(ozel, "mnu_MSDOS", QStringLiteral("&MS-DOS Komut İstemi"), [this] { komutIstemi(); });
    eylem(ozel, "Menu_Yazici_Ekle", QStringLiteral("Yazıcı &Ekle"), [this] { Menu_Yazici_Ekle_Click(); });
    eylem(ozel, "mnu_TarihSaat", QStringLiteral("Tarih ve &Saat"), [this] {
        if (!MasaustuAraciniBaslat(MasaustuAraci::TarihSaat))
            aracYok(QStringLiteral("Tarih ve saat ayarları"));
    });
    eylem(ozel, "Mnu_BolgeselAyarlar", QStringLiteral("B&ölgesel Ayarlar"), [this] {
        if (!MasaustuAraciniBaslat(MasaustuAraci::BolgeselAyarlar))
            aracYok(QStringLiteral("Bölgesel ayarlar"));
    });
    eylem(ozel, "Mnu_BrowseNetwork", QStringLiteral("Ağ &İzleyicisi"), [this] { agIzleyicisi(); });
    eylem(ozel, "mnuVersiyon", QStringLiteral("Bu Versiyondaki Değişiklikler"), [this] {
        const QString klasor = ctx().VeriYolu;
        if (DosyaVarMi(klasor + QStringLiteral("\\YONETMELIK.EXE")))
            ShellVeBekle(klasor + QStringLiteral("\\YONETMELIK.EXE VERSIYON.RTF"), 1);
        else if (DosyaVarMi(klasor + QStringLiteral("\\VERSIYON.RTF")))
            BelgeAc(klasor + QStringLiteral("\\VERSIYON.RTF"));
        else
            aracYok(QStringLiteral("VERSIYON.RTF"));
    });

    const QString sonucSitesi = sbswebAdresi(QStringLiteral("sonucsitesi"), QStringLiteral("https://www.meb.gov.tr"));
    QAction* sonuc = cubuk->addAction(sonucSitesi);
    sonuc->setObjectName(QStringLiteral("mnu_SonucSitesi"));
    connect(sonuc, &QAction::triggered, this, [sonucSitesi] { AdresAc(sonucSitesi); });
    // The maker's site is shown only where one is set.
    const QString webSitesi = sbswebAdresi(QStringLiteral("websitesi"), QString());
    QAction* web = cubuk->addAction(webSitesi);
    web->setObjectName(QStringLiteral("mnu_MarunWebSitesi"));
    web->setVisible(!webSitesi.isEmpty());
    connect(web, &QAction::triggered, this, [webSitesi] { AdresAc(webSitesi); });
    QAction* haber = cubuk->addAction(QStringLiteral("Marundan Haberler"));
    haber->setObjectName(QStringLiteral("mnuMarunHaber"));
    connect(haber, &QAction::triggered, this, &Frm_Anaform::mnuMarunHaber_Click);

    m_yilSec = cubuk->addMenu(QStringLiteral("&Yıl Seçimi"));
    m_yilSec->setObjectName(QStringLiteral("Yil_sec"));
    QAction* yil0 = m_yilSec->addAction(QString());
    yil0->setObjectName(QStringLiteral("Mnu_Ders_Yili(0)"));
    yil0->setCheckable(true);
    yil0->setVisible(false);
    connect(yil0, &QAction::triggered, this, [this] { Mnu_Ders_Yili_Click(0); });
    m_yilOgeleri.append(yil0);

    m_sinavNoSec = cubuk->addMenu(QStringLiteral("&Sınav No ve Açıklaması"));
    m_sinavNoSec->setObjectName(QStringLiteral("SinavNoSec"));
    QAction* sinav0 = m_sinavNoSec->addAction(QString());
    sinav0->setObjectName(QStringLiteral("mnu_sinavno(0)"));
    sinav0->setCheckable(true);
    sinav0->setVisible(false);
    connect(sinav0, &QAction::triggered, this, [this] { mnu_sinavno_Click(0); });
    m_sinavOgeleri.append(sinav0);

    QMenu* aciklamalar = cubuk->addMenu(QStringLiteral("&Açıklamalar"));
    aciklamalar->setObjectName(QStringLiteral("aciklamalar"));
    eylem(aciklamalar, "lgs_hesabi", QStringLiteral("TEOGS Puan Hesaplama Şekli"), [] {
        const QString pdf = ctx().VeriYolu + QStringLiteral("\\2013_OGES_Klvz_PuanHesabi.pdf");
        if (DosyaVarMi(pdf))
            BelgeAc(pdf);
    });
}

void Frm_Anaform::aracYok(const QString& arac)
{
    showBox(this, QStringLiteral("%1 bu bilgisayarda bulunamadı.").arg(arac), QStringLiteral("Dikkat"), Icon::Exclamation);
}

void Frm_Anaform::mnu_BilgileriDuzovorGonder_Click()
{
    try {
        if (showBox(this,
                    QStringLiteral("Programda kullandığınız bilgiler incelenmek üzere MARUN'a gönderilecektir.\r\n"
                                   "Bunun için bilgisayarınızın internete bağlı olması gerekir.\r\n\r\n"
                                   "Bilgileriniz gönderilsin mi?"),
                    QStringLiteral("MARUN"), Icon::Question, Buttons::YesNo)
            != Answer::Yes)
            return;
        // The databases are packed from their files: both are closed first.
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
        if (ctx().StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);
        PencereAc(QStringLiteral("Frm_DuzovorBilgiGonder"), this);
    } catch (const PlatformError& e) {
        // A database that cannot be read is told by its cause, as in every other window.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Duzovor bilgi gönder"), true);
    } catch (const std::exception& hata) {
        GenelHataGoster(0, QString::fromLocal8Bit(hata.what()), QStringLiteral("Duzovor bilgi gönder"), true);
    }
}

void Frm_Anaform::sahipsizAc(const QString& anahtar)
{
    // The window has no owner to block this one, and is built with events let through: the main
    // window takes no click or key until it is closed, so that none opens it a second time.
    const bool etkindi = isEnabled();
    setEnabled(false);
    PencereAc(anahtar, nullptr);
    setEnabled(etkindi);
}

void Frm_Anaform::Mnu_Yedeleri_Geriye_Yukle_Click()
{
    sahipsizAc(QStringLiteral("O1"));
    CursorService::set(Pointer::Default);
}

void Frm_Anaform::Img_Yedekle_Click()
{
    sahipsizAc(QStringLiteral("frmYedekAl"));
    m_odakKutulari.at(AktifMenuIndeksi)->setFocus();
    CursorService::set(Pointer::Default);
    Form_Activate();
}

void Frm_Anaform::imgder_Click()
{
    const QString yol = ctx().DersaneYolu;
    const int p = int(TurkceBuyukHarf(yol).indexOf(QStringLiteral("DERSANE\\"))) + 1;
    const QString program = (yol.left(p + 6) + QStringLiteral("\\dersane.exe")).left(255).trimmed();
    if (DosyaVarMi(program)) {
        showMinimized();
        if (!Shell::instance().startDetached(Fs::resolve(program), {}))
            DepolamaHatasiniGoster(
                PlatformError(53, QStringLiteral("File not found: ") + Fs::resolve(program), Fs::resolve(program)));
        BolgeselAyarlariDuzenle();
        return;
    }
    showBox(this, QStringLiteral("Dezizudo programınız sabit bilgilerde tanımlanan yolda bulunamadı.\r\nProgram bağlantınızı kontrol ediniz."),
            QStringLiteral("Dikkat !"), Icon::Critical);
}

void Frm_Anaform::Menu_Yazici_Ekle_Click()
{
    if (!MasaustuAraciniBaslat(MasaustuAraci::YaziciEkle))
        aracYok(QStringLiteral("Yazıcı ayarları"));
}

bool Frm_Anaform::OpenMsWord()
{
    MasaustuAraciniBaslat(MasaustuAraci::Kelime);
    return true;
}

bool Frm_Anaform::OpenExcel()
{
    MasaustuAraciniBaslat(MasaustuAraci::Tablo);
    return true;
}

void Frm_Anaform::komutIstemi()
{
    if (!MasaustuAraciniBaslat(MasaustuAraci::KomutIstemi, ctx().VeriYolu))
        aracYok(QStringLiteral("Komut istemi"));
}

void Frm_Anaform::agIzleyicisi()
{
    if (!MasaustuAraciniBaslat(MasaustuAraci::AgIzleyicisi))
        showBox(this, QStringLiteral(" Bilgisayarinizda Kurulu Ağ İzleyici Bulunamadı. "), QString(), Icon::Exclamation);
}

void Frm_Anaform::surumGuncelle(bool internet)
{
    const QString metin = QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?\r\n")
        + (internet ? QStringLiteral("(Bu programı kullanabilmek için bilgisayarın internete bağlı olması gerekir.)")
                    : QStringLiteral("(Bu programı kullanabilmek için bilgisayarda CD sürücü olması gereklidir.)"));
    if (showBox(this, metin, QStringLiteral("MARUN"), Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    if (!DosyaVarMi(ctx().VeriYolu + QStringLiteral("\\update.exe"))) {
        showBox(this, QStringLiteral("Güncelleme programınız bulunamadı."), QStringLiteral("MARUN"), Icon::Critical);
        return;
    }
    const QVersionNumber surum = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    const QStringList argumanlar = internet
        ? QStringList{QStringLiteral("klu5542"), QStringLiteral("87")}
        : QStringList{QStringLiteral("eozravk"), QStringLiteral("87"),
                      QStringLiteral("%1.%2.%3").arg(surum.majorVersion()).arg(surum.minorVersion()).arg(surum.microVersion())};
    YardimciProgramiBaslat(QStringLiteral("update.exe"), argumanlar);
    ProcessExit::endProgram(0);
}
