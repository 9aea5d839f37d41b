#include "messaging/frmSmsSabitleri.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/Processes.h"
#include "core/ProgramSettings.h"
#include "core/StoredTextCoding.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/input/TypedNumber.h"
#include "platform/input/TypingLimit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>
#include <optional>

namespace {

const int paketSayilari[] = {100, 75, 50, 40, 25, 10};

QLineEdit* kutu(QWidget* sahip, const char* ad, int uzunluk, bool ortali)
{
    auto* k = new QLineEdit(sahip);
    k->setObjectName(QString::fromLatin1(ad));
    setTypingLimit(k, uzunluk);
    if (ortali)
        k->setAlignment(Qt::AlignCenter);
    return k;
}

// A count of digits: none below 0, and no more than the 16-bit column holds.
constexpr SayiAraligi haneSayilari{0, TamSayiAraligi.enCok};

// A digit count as typed; empty (after telling the user) when it is no count the column holds.
std::optional<qint16> sayiKutusu(QWidget* pencere, QLineEdit* k, const QString& etiket)
{
    // An empty box is no digit at all.
    const OkunanSayi sayi = TamSayiOku(k->text().trimmed().isEmpty() ? QStringLiteral("0") : k->text(), haneSayilari);
    if (!sayi.tamam()) {
        showBox(pencere, typedNumberRangeMessage(etiket, haneSayilari.enAz, haneSayilari.enCok), QStringLiteral("Dikkat"),
                Icon::Exclamation);
        k->setFocus();
        return std::nullopt;
    }
    return qint16(sayi.sayi);
}

const QString kNumaraEtiketi = QStringLiteral("GSM No Hane Sayısı");
const QString kOnEkEtiketi = QStringLiteral("GSM Kodu Hane Sayısı");

} // namespace

frmSmsSabitleri::frmSmsSabitleri(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSmsSabitleri"));
    setWindowTitle(QStringLiteral("SMS Bilgileri"));
    m_numara = kutu(this, "txtGSMNumberDigitCount", 50, true);
    m_onEk = kutu(this, "txtGSMCodeDigitCount", 50, true);
    // The stored column holds ten characters.
    m_ulke = kutu(this, "txtGSMCountryCode", 10, true);
    m_kullanici = kutu(this, "txtSMSUserName", 15, false);
    m_sifre = kutu(this, "txtSMSPassword", 15, false);
    m_sifre->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(kNumaraEtiketi, m_numara);
    form->addRow(kOnEkEtiketi, m_onEk);
    form->addRow(QStringLiteral("Ülke Kodu"), m_ulke);
    form->addRow(QStringLiteral("Kullanıcı Adı"), m_kullanici);
    form->addRow(QStringLiteral("Kullanıcı Şifre"), m_sifre);

    auto* paketler = new QGroupBox(QStringLiteral(" SMS Paketleri "), this);
    auto* paketDuzeni = new QVBoxLayout(paketler);
    for (int i = 0; i < 6; ++i) {
        auto* o = new QRadioButton(QStringLiteral("%1 mesaj").arg(paketSayilari[i]), paketler);
        o->setObjectName(QStringLiteral("optMessageSendCount(%1)").arg(i));
        paketDuzeni->addWidget(o);
        m_paketler.append(o);
    }
    m_paketler.at(4)->setChecked(true);

    auto* hizmet = DugmeYap(this, QStringLiteral("cmdMarunMessagingService"), QStringLiteral("Mesaj &Hizmetleri"));
    hizmet->setEnabled(!SmsSaglayiciSayfasi().isEmpty());
    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* kapat = DugmeYap(this, QStringLiteral("cmdCloseSMS"), QStringLiteral("Kapa&t"));
    connect(hizmet, &QPushButton::clicked, this, &frmSmsSabitleri::cmdMarunMessagingService_Click);
    connect(kaydet, &QPushButton::clicked, this, &frmSmsSabitleri::cmdKaydet_Click);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(hizmet);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(kapat);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addWidget(paketler);
    duzen->addLayout(dugmeler);
    Form_Load();
}

void frmSmsSabitleri::Form_Load()
{
    FormuOrtala(this);
    auto& c = ctx();
    if (c.UlkeKodu.trimmed().isEmpty())
        c.UlkeKodu = QStringLiteral("90");
    if (c.GsmNumaraUzunlugu == 0)
        c.GsmNumaraUzunlugu = 7;
    if (c.GsmOnEkUzunlugu == 0)
        c.GsmOnEkUzunlugu = 3;
    m_ulke->setText(c.UlkeKodu);
    m_kullanici->setText(c.SmsKullanici);
    m_sifre->setText(c.SmsSifre);
    m_numara->setText(QString::number(c.GsmNumaraUzunlugu));
    m_onEk->setText(QString::number(c.GsmOnEkUzunlugu));
    for (int i = 0; i < 6; ++i)
        if (paketSayilari[i] == c.SmsPaketSayisi)
            m_paketler.at(i)->setChecked(true);
}

bool frmSmsSabitleri::kutulariBellegeAl(bool ilkSecilenBasliktan)
{
    // Both counts are checked before memory changes: a refused one leaves everything as it was.
    const auto numara = sayiKutusu(this, m_numara, kNumaraEtiketi);
    if (!numara)
        return false;
    const auto onEk = sayiKutusu(this, m_onEk, kOnEkEtiketi);
    if (!onEk)
        return false;
    auto& c = ctx();
    c.UlkeKodu = N_TVAR(m_ulke->text());
    c.SmsKullanici = N_TVAR(m_kullanici->text());
    c.SmsSifre = N_TVAR(m_sifre->text());
    c.GsmNumaraUzunlugu = *numara;
    c.GsmOnEkUzunlugu = *onEk;
    for (int i = 0; i < 6; ++i)
        if (m_paketler.at(i)->isChecked()) {
            c.SmsPaketSayisi = ilkSecilenBasliktan ? m_paketler.at(i)->text().section(QLatin1Char(' '), 0, 0).toShort()
                                                   : qint16(paketSayilari[i]);
            break;
        }
    return true;
}

void frmSmsSabitleri::cmdKaydet_Click()
{
    const auto& c = ctx();
    if (!YazmaYetkisiVarMi(this) || !kutulariBellegeAl(false))
        return;
    try {
        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        // The year's row that every reader finds; a year without one gets it here.
        auto rs = YilinAktifSatiri(startupDb(), c.AktifYil, true);
        if (rs->eof()) {
            rs->addNew();
            rs->setValue(QStringLiteral("Sb_Yil"), c.AktifYil);
            rs->setValue(QStringLiteral("Sb_SinavNo"), c.AktifSinavNo);
        } else {
            rs->edit();
        }
        rs->setValue(QStringLiteral("ULKE_Kodu"), c.UlkeKodu);
        rs->setValue(QStringLiteral("SMS_user"), SifreyiKodla(c.SmsKullanici));
        rs->setValue(QStringLiteral("SMS_password"), SifreyiKodla(c.SmsSifre));
        rs->setValue(QStringLiteral("GSM_number"), c.GsmNumaraUzunlugu);
        rs->setValue(QStringLiteral("GSM_prefix"), c.GsmOnEkUzunlugu);
        rs->setValue(QStringLiteral("SMS_paket"), c.SmsPaketSayisi);
        rs->update();
        rs.reset();
    } catch (const PlatformError& e) {
        if (ctx().StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);
        GenelHataGoster(e.number(), e.description(), QStringLiteral("frmSmsSabitleri.cmdKaydet"), true);
        return;
    }
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    showBox(this, QStringLiteral("SMS Bilgilerini kayıt işlemi başarıyla tamamlandı."), QStringLiteral("Dikkat"),
            Icon::Information);
}

QString frmSmsSabitleri::SaglayiciAdresi()
{
    const auto kodla = [](const QString& metin) {
        return QString::fromLatin1(QUrl::toPercentEncoding(SifreyiKodla(metin)));
    };
    return SmsSaglayiciSayfasi() + QStringLiteral("?User=") + kodla(ctx().SmsKullanici) + QStringLiteral("&Pass=") +
           kodla(ctx().SmsSifre);
}

void frmSmsSabitleri::cmdMarunMessagingService_Click()
{
    if (ctx().SmsKullanici.isEmpty() && ctx().SmsSifre.isEmpty() && !kutulariBellegeAl(true))
        return;
    AdresAc(SaglayiciAdresi());
}
