#include "curriculum/KatalogGirisDiyaloglari.h"

#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/SystemInfo.h"
#include "core/ValueHelpers.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "curriculum/AcikKazanimBaglantisi.h"
#include "curriculum/KazanimVeritabani.h"
#include "linked/Guid.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/input/TypingLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct DuzeyTanimi {
    const char* pencere;
    const char* tablo;
    const char* adSutunu;
    QStringList numaraSutunlari; // each numbered with the table's highest + 1
    const char* kutu;
    int sinir;                   // characters; 0 for none
    const char* etiket;          // the entry box's caption, also the parent row's caption
    const char* ustEtiket;       // objectName of the label that shows this level as a parent
    const char* yeniBaslik;
    const char* degisBaslik;
    const char* bosMesaj;
};

const DuzeyTanimi& tanim(int d)
{
    static const DuzeyTanimi tanimlar[] = {
        {"FrmSeviyeEkleDuzenle", "KV_Seviyeler", "Adi", {QStringLiteral("[No]")}, "TxtSeviye", 100, "Seviye : ",
         "LblSeviye", "Yeni Seviye Ekle", "Seviye Değiştir", "Seviye bilgisi boş bırakılmamalıdır."},
        {"FrmBankaEkleDuzenle", "KV_Bankalar", "Adi", {QStringLiteral("ID"), QStringLiteral("BankaNo")}, "TxtBanka", 128,
         "Ders : ", "LblBanka", "Yeni Banka Ekle", "Banka Değiştir", "Ders bilgisi boş bırakılmamalıdır."},
        {"FrmUniteEkleDuzenle", "KV_Uniteler", "Adi", {QStringLiteral("Unite_No")}, "TxtUnite", 128, "Ünite : ",
         "LblUnite", "Yeni Ünite Ekle", "Ünite Değiştir", "Ünite bilgisi boş bırakılmamalıdır."},
        {"FrmKonuEkleDuzenle", "KV_Konular", "Adi", {QStringLiteral("ID")}, "TxtKonu", 128, "Konu : ", "LblKonu",
         "Yeni Konu Ekle", "Konu Değiştir", "Konu bilgisi boş bırakılmamalıdır."},
        {"FrmAltKonuEkleDuzenle", "KV_AltKonu", "Adi", {QStringLiteral("AltKonuNo")}, "TxtAltKonu", 250,
         "Alt Konu : ", "LblAltKonu", "Yeni Alt Konu Ekle", "Alt Konu Değiştir",
         "Alt konu bilgisi boş bırakılmamalıdır."},
        {"FrmKazanimEkleDuzenle", "KV_Kazanimlar", "Kazanim", {QStringLiteral("KazanimID")}, "TxtKazanim", 0,
         "Kazanım : ", nullptr, "Yeni Kazanım Ekle", "Kazanım Değiştir", "Kazanım bilgisi boş bırakılmamalıdır."},
    };
    return tanimlar[d];
}

QString u(const char* metin)
{
    return QString::fromUtf8(metin);
}

} // namespace

KatalogGirisDiyalogu::KatalogGirisDiyalogu(Duzey duzey, QString& gGuid, QString& gAdi, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_duzey(duzey)
    , m_gGuid(gGuid)
    , m_gAdi(gAdi)
{
    const DuzeyTanimi& t = tanim(duzey);
    setObjectName(u(t.pencere));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    setFont(yazi);

    auto* izgara = new QGridLayout;
    auto satir = [&](const QString& baslik, QWidget* w) {
        auto* etiket = new QLabel(baslik, this);
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiket->setStyleSheet(QStringLiteral("color: blue;"));
        const int r = izgara->rowCount();
        izgara->addWidget(etiket, r, 0);
        izgara->addWidget(w, r, 1);
    };
    for (int d = Seviye; d < duzey; ++d) {
        auto* lbl = adli(new QLineEdit(this), u(tanim(d).ustEtiket));
        lbl->setReadOnly(true);
        lbl->setFocusPolicy(Qt::NoFocus);
        lbl->setStyleSheet(QStringLiteral("color: #800000;"));
        m_etiketler << lbl;
        satir(u(tanim(d).etiket), lbl);
    }
    m_kutu = adli(new QLineEdit(this), u(t.kutu));
    setTypingLimit(m_kutu, t.sinir);
    m_kutu->setMinimumWidth(duzey == Kazanim ? 680 : 540);
    satir(u(t.etiket), m_kutu);

    auto* kaydet = DugmeYap(this, QStringLiteral("CmdKaydet"), QStringLiteral("Kaydet"));
    auto* cikis = DugmeYap(this, QStringLiteral("CmdCikis"), QStringLiteral("Çıkış"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kaydet);
    dugmeler->addStretch();
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(izgara);
    duzen->addLayout(dugmeler);

    connect(kaydet, &QPushButton::clicked, this, &KatalogGirisDiyalogu::CmdKaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_kutu, &QLineEdit::returnPressed, this, &KatalogGirisDiyalogu::CmdKaydet_Click);
}

void KatalogGirisDiyalogu::showEvent(QShowEvent* olay)
{
    const DuzeyTanimi& t = tanim(m_duzey);
    setWindowTitle(kendiGuid().isEmpty() ? u(t.yeniBaslik) : u(t.degisBaslik));
    const QString adlar[] = {SeviyeAdi, BankaAdi, UniteAdi, KonuAdi, AltKonuAdi};
    for (int i = 0; i < m_etiketler.size(); ++i)
        m_etiketler[i]->setText(QLatin1Char(' ') + adlar[i]);
    m_kutu->setText(kendiAdi());
    FormuOrtala(this);
    QDialog::showEvent(olay);
    m_kutu->setFocus();
}

void KatalogGirisDiyalogu::CmdKaydet_Click()
{
    if (BilgiKaydet())
        accept();
}

bool KatalogGirisDiyalogu::BilgiKaydet()
{
    const QString ad = m_kutu->text().trimmed();
    if (ad.isEmpty()) {
        showBox(this, u(tanim(m_duzey).bosMesaj), QStringLiteral("Açıklama"), Icon::Critical);
        m_kutu->setFocus();
        return false;
    }
    if (!YazmaYetkisiVarMi(this))
        return false;
    const QString guid = kendiGuid().isEmpty() ? GuidOlustur() : kendiGuid();
    try {
        kaydet(guid, ad);
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("BilgiKaydet"), QStringLiteral("Katalog bilgisi"), KatalogVeritabaniAdi());
        return false;
    }
    kendiGuid() = guid;
    kendiAdi() = ad;
    m_gGuid = guid;
    m_gAdi = ad;
    return true;
}

void KatalogGirisDiyalogu::kaydet(const QString& guid, const QString& ad)
{
    if (guid.isEmpty())
        throw PlatformError(5, QStringLiteral("Yeni kayıt için tanımlayıcı oluşturulamadı."));
    db::Database& vt = AcikKazanimBaglantisi();
    const DuzeyTanimi& t = tanim(m_duzey);
    const QString tablo = u(t.tablo), adSutunu = u(t.adSutunu);
    Islem islem(vt);
    auto rs = vt.openRecordset(QStringLiteral("SELECT GUID FROM ") + tablo + QStringLiteral(" WHERE GUID = ?"), {guid},
                               db::RsType::Snapshot);
    const bool var = !rs->eof();
    rs->close();
    if (var) {
        vt.execute(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") + adSutunu + QStringLiteral(" = ? WHERE GUID = ?"),
                   {ad, guid}, db::FailOnError);
    } else {
        QStringList sutunlar;
        QVariantList degerler;
        for (const QString& s : t.numaraSutunlari) {
            auto mx = vt.openRecordset(QStringLiteral("SELECT MAX(") + s + QStringLiteral(") AS MaxBul FROM ") + tablo,
                                       db::RsType::Snapshot);
            const QVariant enBuyuk = mx->eof() ? QVariant() : mx->value(0);
            sutunlar << s;
            degerler << (enBuyuk.isNull() ? qint64(1) : qint64(N_TVALSayi(enBuyuk)) + 1);
        }
        for (const auto& [sutun, deger] : ustAlanlar()) {
            sutunlar << sutun;
            degerler << deger;
        }
        sutunlar << adSutunu << QStringLiteral("GUID") << QStringLiteral("DB_VER");
        degerler << ad << guid << ProgramSurumu();
        QStringList yerler;
        yerler.fill(QStringLiteral("?"), sutunlar.size());
        vt.execute(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") + sutunlar.join(QStringLiteral(", "))
                       + QStringLiteral(") VALUES (") + yerler.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   degerler, db::FailOnError);
    }
    islem.onayla();
}

FrmSeviyeEkleDuzenle::FrmSeviyeEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(Seviye, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmSeviyeEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("Kodu"), QVariant()}};
}

FrmBankaEkleDuzenle::FrmBankaEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(Banka, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmBankaEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("Sira"), 0}, {QStringLiteral("SeviyeNo"), SeviyeNo}};
}

FrmUniteEkleDuzenle::FrmUniteEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(Unite, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmUniteEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("BankaNo"), BankaNo}, {QStringLiteral("Unite_Kodu"), SeviyeNo}, {QStringLiteral("Sira"), 0}};
}

FrmKonuEkleDuzenle::FrmKonuEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(Konu, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmKonuEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("BankaID"), BankaNo},
            {QStringLiteral("Sira"), 0},
            {QStringLiteral("UniteNo"), UniteNo},
            {QStringLiteral("SeviyeNo"), SeviyeNo}};
}

FrmAltKonuEkleDuzenle::FrmAltKonuEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(AltKonu, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmAltKonuEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("KonuNo"), KonuNo}, {QStringLiteral("Sira"), 0}};
}

FrmKazanimEkleDuzenle::FrmKazanimEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent)
    : KatalogGirisDiyalogu(Kazanim, gGuid, gAdi, parent)
{
}

QList<QPair<QString, QVariant>> FrmKazanimEkleDuzenle::ustAlanlar() const
{
    return {{QStringLiteral("Konu"), KonuNo},
            {QStringLiteral("Seviye"), SeviyeNo},
            {QStringLiteral("Banka"), BankaNo},
            {QStringLiteral("Unite"), UniteNo},
            {QStringLiteral("AltKonu"), AltKonuNo}};
}

std::unique_ptr<KatalogGirisDiyalogu> KatalogGirisDiyaloguYap(KatalogGirisDiyalogu::Duzey duzey, QString& gGuid,
                                                              QString& gAdi)
{
    switch (duzey) {
    case KatalogGirisDiyalogu::Seviye: return std::make_unique<FrmSeviyeEkleDuzenle>(gGuid, gAdi);
    case KatalogGirisDiyalogu::Banka: return std::make_unique<FrmBankaEkleDuzenle>(gGuid, gAdi);
    case KatalogGirisDiyalogu::Unite: return std::make_unique<FrmUniteEkleDuzenle>(gGuid, gAdi);
    case KatalogGirisDiyalogu::Konu: return std::make_unique<FrmKonuEkleDuzenle>(gGuid, gAdi);
    case KatalogGirisDiyalogu::AltKonu: return std::make_unique<FrmAltKonuEkleDuzenle>(gGuid, gAdi);
    default: return std::make_unique<FrmKazanimEkleDuzenle>(gGuid, gAdi);
    }
}
