#include "messaging/Frm_SendSms.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/WindowPlacement.h"
#include "messaging/SMSSession_Kayit.h"
#include "messaging/SMSWebService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QUuid>
#include <QVBoxLayout>
#include <optional>

namespace {

enum { OGRNO = 1, AD, SOYAD, SINIF, VELI, GSM, MESAJ, DURUM, AKTIF_SATIR };

QFrame* resimCercevesi(QWidget* sahip, const QString& cerceve, const QString& resim, QStyle::StandardPixmap simge)
{
    auto* f = new QFrame(sahip);
    f->setObjectName(cerceve);
    auto* l = new QLabel(f);
    l->setObjectName(resim);
    l->setPixmap(sahip->style()->standardPixmap(simge));
    (new QVBoxLayout(f))->addWidget(l);
    f->setVisible(false);
    CerceveyiSeffafYap(f);
    return f;
}

QString durumMetni(const QString& sonuc)
{
    static const QHash<QString, QString> metinler{
        {QStringLiteral("ERROR 2"), QStringLiteral("Mesaj miktarınız yetersiz.")},
        {QStringLiteral("ERROR 3"), QStringLiteral("Kullanıcı AKTİF değil.")},
        {QStringLiteral("ERROR 4"), QStringLiteral("Kullanıcı Adı/Şifresi Hatalı!")},
        {QStringLiteral("ERROR 5"), QStringLiteral("Kullanıcı Adı Eksik.")},
        {QStringLiteral("ERROR 6"), QStringLiteral("Oparatör (SMS sunucu) bağlantısı sağlanamadı.")}};
    return metinler.value(sonuc, QStringLiteral("Mesaj Gönderilemedi."));
}

// "Durum" of a row whose batch had no answer in time: the service may have sent it.
const QString kBelirsiz = QStringLiteral("?");

QString yontemAdi(qint32 yontem)
{
    switch (yontem) {
    case 1: return QStringLiteral("SEND");
    case 3: return QStringLiteral("MULTIPLE");
    case 5: return QStringLiteral("DISTRIBUTED");
    default: return QString();
    }
}

} // namespace

Frm_SendSms::Frm_SendSms(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_SendSms"));
    setWindowTitle(QStringLiteral("SMS Gönder"));
    SMSKayitID = QUuid::createUuid().toString(QUuid::WithoutBraces);

    m_liste = new GridTable(this);
    GridDesign tasarim;
    for (const char* baslik : {"Öğr. No.", "Adı", "Soyadı", "Sınıf", "Veli Status", "GSM", "Mesaj", "Durum", "Active Row"})
        tasarim.columns.append({QString::fromUtf8(baslik), 10, false, CellType::text()});
    m_liste->applyDesign(tasarim);
    for (int c = 1; c <= AKTIF_SATIR; ++c)
        m_liste->setLocked(-1, c, true);
    m_gorunum = new GridView(m_liste, this);
    m_gorunum->setObjectName(QStringLiteral("vaSpread1"));

    m_gonder = DugmeYap(this, QStringLiteral("Cmd_SendSMS"), QStringLiteral("SMS &Gönder"));
    m_cikis = DugmeYap(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış"));
    connect(m_gonder, &QPushButton::clicked, this, &Frm_SendSms::Cmd_SendSMS_Click);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::accept);

    m_bekleme = new QFrame(this);
    m_bekleme->setObjectName(QStringLiteral("Picture1"));
    m_bekleme->setStyleSheet(QStringLiteral("background: white"));
    auto* not1 = new QLabel(QStringLiteral("Mesajınız Gönderiliyor\nLütfen Bekleyiniz"), m_bekleme);
    not1->setObjectName(QStringLiteral("Label2"));
    not1->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    (new QVBoxLayout(m_bekleme))->addWidget(not1);
    m_bekleme->setVisible(false);
    m_kabul = resimCercevesi(this, QStringLiteral("Frame1"), QStringLiteral("Image2(0)"), QStyle::SP_DialogApplyButton);
    m_ret = resimCercevesi(this, QStringLiteral("Frame2"), QStringLiteral("Image2(1)"), QStyle::SP_DialogCancelButton);
    m_durum = new QStatusBar(this);
    m_durum->setObjectName(QStringLiteral("StatusBar1"));
    m_durum->setSizeGripEnabled(false);

    auto* sayaclar = new QGridLayout;
    const auto sayac = [&](int sutun, const char* baslik, const char* ad) {
        sayaclar->addWidget(new QLabel(QString::fromUtf8(baslik), this), 0, sutun);
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(ad));
        sayaclar->addWidget(l, 1, sutun);
        return l;
    };
    m_toplam = sayac(0, "Toplam SMS Sayısı", "Lbl_SMSCount");
    m_islenen = sayac(1, "İşlenen SMS Sayısı", "Lbl_SMSGonderilen");
    m_kalan = sayac(2, "Kalan SMS Sayısı", "Lbl_SMSGonderilemeyen");

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_bekleme);
    dugmeler->addWidget(m_kabul);
    dugmeler->addWidget(m_ret);
    dugmeler->addStretch();
    dugmeler->addWidget(m_gonder);
    dugmeler->addWidget(m_cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_gorunum, 1);
    duzen->addLayout(sayaclar);
    duzen->addLayout(dugmeler);
    duzen->addWidget(m_durum);

    FormuOrtala(this);
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    m_liste->setMaxRows(0);
}

void Frm_SendSms::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    if (!m_ilkEtkinlesme)
        return;
    m_ilkEtkinlesme = false;
    m_toplam->setText(QString::number(m_liste->maxRows()));
    m_islenen->setText(QStringLiteral("0"));
    m_kalan->setText(QStringLiteral("0"));
    if (m_liste->maxRows() == 1)
        Method = 1;
}

void Frm_SendSms::bekliyor(bool goster)
{
    m_bekleme->setVisible(goster);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Frm_SendSms::sayaclariYaz()
{
    m_islenen->setText(QString::number(m_islenenSayi));
    m_kalan->setText(QString::number(m_liste->maxRows() - m_islenenSayi));
}

int Frm_SendSms::belirsizSayisi() const
{
    int sayi = 0;
    for (int r = 1; r <= m_liste->maxRows(); ++r)
        if (GetSprText(*m_liste, r, DURUM) == kBelirsiz)
            ++sayi;
    return sayi;
}

SmsAlicisi Frm_SendSms::alici(int r) const
{
    return {static_cast<qint32>(GetSprText(*m_liste, r, OGRNO).toLong()), GetSprText(*m_liste, r, AD),
            GetSprText(*m_liste, r, SOYAD), GetSprText(*m_liste, r, SINIF), GetSprText(*m_liste, r, VELI),
            GetSprText(*m_liste, r, GSM), GetSprText(*m_liste, r, MESAJ), r};
}

std::optional<bool> Frm_SendSms::oncekiGonderimleriSor()
{
    QList<SmsAlicisi> bekleyenler;
    for (int r = 1; r <= m_liste->maxRows(); ++r)
        if (GetSprText(*m_liste, r, DURUM) != QStringLiteral("1"))
            bekleyenler.append(alici(r));
    QHash<qsizetype, OncekiGonderim> oncekiler;
    try {
        oncekiler = SmsDahaOnceGonderilenler(bekleyenler, MesajTuru);
    } catch (const PlatformError& e) {
        // Unread, the log cannot keep anyone from a second message: nothing is sent.
        if (e.number() != SoylenmisHataNo)
            showBox(this,
                    QStringLiteral("SMS kayıtları okunamadı (hata %1: %2). Daha önce gönderilen mesajlar ayırt "
                                   "edilemediği için gönderim yapılmadı.")
                        .arg(e.number())
                        .arg(e.description()),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        return std::nullopt;
    }
    // A row of this window whose batch had no answer may have gone even where its log could not
    // be written.
    for (qsizetype i = 0; i < bekleyenler.size(); ++i)
        if (!oncekiler.contains(i) && GetSprText(*m_liste, bekleyenler.at(i).satir, DURUM) == kBelirsiz)
            oncekiler.insert(i, OncekiGonderim::Belirsiz);
    if (oncekiler.isEmpty())
        return true;
    int sayilar[3] = {};
    for (OncekiGonderim g : std::as_const(oncekiler))
        ++sayilar[static_cast<int>(g)];
    QStringList satirlar;
    if (const int n = sayilar[static_cast<int>(OncekiGonderim::Gonderildi)])
        satirlar << QStringLiteral("Bu mesajlardan %1 tanesi aynı numaraya daha önce gönderilmiş (SMS kayıtlarında var).")
                        .arg(n);
    if (const int n = sayilar[static_cast<int>(OncekiGonderim::Belirsiz)])
        satirlar << QStringLiteral("Sonucu bilinmeyen %1 mesaj var: SMS servisi zamanında yanıt vermediği için bu "
                                   "mesajlar gönderilmiş olabilir.")
                        .arg(n);
    if (const int n = sayilar[static_cast<int>(OncekiGonderim::BasiAyni)])
        satirlar << QStringLiteral("%1 mesajın ilk 250 karakteri aynı numaraya daha önce gönderilmiş bir mesajınkiyle "
                                   "aynı; eski SMS kayıtlarında mesajların yalnızca başı tutulduğu için bu mesajların "
                                   "tamamı gönderilmiş olabilir.")
                        .arg(n);
    satirlar << QStringLiteral("Bu mesajlar yeniden gönderilsin mi?");
    // Where some went surely and others may not have, those of an unknown fate can go alone.
    const int kesinler = sayilar[static_cast<int>(OncekiGonderim::Gonderildi)];
    const bool ayrilir = kesinler > 0 && kesinler < oncekiler.size();
    if (ayrilir)
        satirlar << QStringLiteral("Evet: hepsi yeniden gönderilir. Yalnız Sonucu Bilinmeyenler: daha önce gönderildiği "
                                   "kesin olan %1 mesaj gönderilmez, sonucu bilinmeyen %2 mesaj gönderilir. Hayır: "
                                   "hiçbiri gönderilmez.")
                        .arg(kesinler)
                        .arg(oncekiler.size() - kesinler);
    BoxRequest soru{satirlar.join(QStringLiteral("\r\n")), QStringLiteral("Dikkat"),
                    ayrilir ? Buttons::YesPartNo : Buttons::YesNo, Icon::Question, ayrilir ? 2 : 1, this};
    soru.partCaption = QStringLiteral("Yalnız Sonucu Bilinmeyenler");
    const Answer cevap = MessageBoxService::instance().show(soru);
    if (cevap == Answer::Yes)
        return true;
    // Left out, the surely sent count as done: the provider took them before. Those that may have
    // gone are shown as unknown: sent now on the user's word for them alone, else waiting for
    // his word at a later run.
    int gonderilen = 0;
    for (auto it = oncekiler.cbegin(); it != oncekiler.cend(); ++it) {
        const bool kesin = it.value() == OncekiGonderim::Gonderildi;
        SetSprText(*m_liste, bekleyenler.at(it.key()).satir, DURUM, kesin ? QStringLiteral("1") : kBelirsiz);
        gonderilen += kesin ? 1 : 0;
    }
    if (gonderilen > 0) {
        m_islenenSayi += gonderilen;
        sayaclariYaz();
        m_durum->showMessage(QStringLiteral("Daha önce gönderilmiş %1 mesaj yeniden gönderilmedi.").arg(gonderilen));
    }
    return cevap == Answer::Part;
}

void Frm_SendSms::Cmd_SendSMS_Click()
{
    if (m_liste->maxRows() == 0)
        return;
    m_kabul->setVisible(false);
    m_ret->setVisible(false);
    // An account without a batch size sends in batches of 25, the size its settings show.
    const int paket = ctx().SmsPaketSayisi < 1 ? 25 : ctx().SmsPaketSayisi;
    const int d = Method == 1 ? 1 : Method == 3 ? paket : 2 * paket;
    // The batches are sent with events let through: no second send, and the window stays.
    std::optional<CalismaKilidi> kilit(std::in_place, this, QList<QWidget*>{m_gonder, m_cikis});
    if (!*kilit)
        return;
    // Ahead of the lock's own filter, which would close the window once the run is over.
    installEventFilter(this);
    const std::optional<bool> belirsizler = oncekiGonderimleriSor();
    if (!belirsizler)
        return;
    bekliyor(true);
    QStringList numaralar, mesajlar;
    QList<SmsAlicisi> alicilar;
    int i = 0;
    const auto gonder = [&] {
        const bool kabul = SmsPaketGonder(numaralar.join(SmsListeAyiraci), mesajlar.join(SmsListeAyiraci), alicilar)
                           == PaketSonucu::Kabul;
        numaralar.clear();
        mesajlar.clear();
        alicilar.clear();
        return kabul;
    };
    for (int r = 1; r <= m_liste->maxRows(); ++r) {
        const QString durum = GetSprText(*m_liste, r, DURUM);
        if (durum == QStringLiteral("1") || (durum == kBelirsiz && !*belirsizler))
            continue;
        ++i;
        if (i % d == 1 && i > 1) {
            if (!gonder())
                return;
            bekliyor(true);
        }
        numaralar.append(GetSprText(*m_liste, r, GSM));
        if (mesajlar.isEmpty() || Method == 3)
            mesajlar.append(GetSprText(*m_liste, r, MESAJ));
        alicilar.append(alici(r));
    }
    const bool kabul = numaralar.isEmpty() || gonder();
    kilit.reset();
    m_bekleme->setVisible(false);
    // Rows of an unknown result left out stay to be sent on the user's word.
    m_gonder->setEnabled(!kabul || belirsizSayisi() > 0);
}

Frm_SendSms::PaketSonucu Frm_SendSms::SmsPaketGonder(const QString& numaralar, const QString& mesajlar,
                                                    const QList<SmsAlicisi>& paket)
{
    m_kabul->setVisible(false);
    m_ret->setVisible(false);
    const QString sonuc = SmsServisineGonder(ctx().SmsKullanici, ctx().SmsSifre, yontemAdi(Method), MesajTuru,
                                             numaralar, mesajlar);
    m_bekleme->setVisible(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (SmsSonucuBelirsiz(sonuc)) {
        // No answer in time: the batch may have gone, so it is neither marked sent nor taken
        // again by the next run unasked.
        m_ret->setVisible(true);
        m_durum->showMessage(QStringLiteral("Sonuç bilinmiyor: SMS servisi zamanında yanıt vermedi, mesajlar "
                                            "gönderilmiş olabilir."));
        for (const SmsAlicisi& a : paket)
            SetSprText(*m_liste, a.satir, DURUM, kBelirsiz);
        // Logged as such, so that a later opening of the window asks about them too.
        SmsYanitsizPaketKaydi(paket, {SMSKayitID, MesajTuru, Method});
        return PaketSonucu::Belirsiz;
    }
    const QString oturum = SmsOturumNumarasi(sonuc);
    if (oturum.isEmpty()) {
        m_ret->setVisible(true);
        m_durum->showMessage(durumMetni(sonuc));
        for (const SmsAlicisi& a : paket)
            SetSprText(*m_liste, a.satir, DURUM, QString());
        return PaketSonucu::Ret;
    }
    m_kabul->setVisible(true);
    m_durum->showMessage(QStringLiteral("Mesaj Gönderildi."));
    // The batch is accepted whatever becomes of its log: its rows are marked and counted, so
    // the next run does not text the same people again.
    SMSSession_Kayit(oturum, paket, {SMSKayitID, MesajTuru, Method});
    for (const SmsAlicisi& a : paket) {
        SetSprText(*m_liste, a.satir, DURUM, QStringLiteral("1"));
        SprHucreyeGit(*m_liste, a.satir, 1);
    }
    m_islenenSayi += static_cast<int>(paket.size());
    sayaclariYaz();
    m_kabulEdildi = true;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return PaketSonucu::Kabul;
}

bool Frm_SendSms::eventFilter(QObject* nesne, QEvent* olay)
{
    // The close box does nothing while a run goes on, as the disabled "Çı&kış" and Esc: closed
    // at its end, the window would hide the outcome of the last batch ("?" rows above all).
    if (nesne == this && olay->type() == QEvent::Close && CalismaKilidi::suruyor(this)) {
        olay->ignore();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void Frm_SendSms::done(int sonuc)
{
    // Nothing closes the window while a run is in progress.
    if (CalismaKilidi::suruyor(this))
        return;
    try {
        if (ctx().StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);
        if (ActiveSpread)
            for (int r = 1; r <= m_liste->maxRows(); ++r)
                if (GetSprText(*m_liste, r, DURUM) == QStringLiteral("1")) {
                    const int kaynak = GetSprText(*m_liste, r, AKTIF_SATIR).toInt();
                    SetSprText(*ActiveSpread, kaynak, 1, QStringLiteral("0"));
                    SprHucreyeGit(*ActiveSpread, kaynak, 1);
                }
    } catch (const PlatformError& e) {
        showBox(this, QStringLiteral("%1 (%2)").arg(e.number()).arg(e.description()), windowTitle(), Icon::Critical);
    }
    QDialog::done(sonuc);
}
