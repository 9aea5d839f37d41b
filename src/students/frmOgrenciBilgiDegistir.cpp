#include "students/frmOgrenciBilgiDegistir.h"

#include "core/ErrorReport.h"
#include "core/window/WriteRight.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Kutular.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/input/TypingLimit.h"
#include "students/OgrenciAlanlari.h"
#include "students/OgrenciDegisikligi.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* kutu(QWidget* sahip, QFormLayout* duzen, const QString& ad, const QString& etiket, int uzunluk)
{
    auto* k = new QLineEdit(sahip);
    k->setObjectName(ad);
    setTypingLimit(k, uzunluk);
    duzen->addRow(etiket, k);
    return k;
}

} // namespace

frmOgrenciBilgiDegistir::frmOgrenciBilgiDegistir(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOgrenciBilgiDegistir"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgisi Değiştirme"));
    auto* duzen = new QVBoxLayout(this);

    auto* eski = new QGroupBox(QStringLiteral("Eski Öğrenci Bilgileri"), this);
    auto* eskiIc = new QGroupBox(eski);
    eskiIc->setEnabled(false);
    auto* eskiDuzen = new QFormLayout(eskiIc);
    m_txtNoEski = kutu(eskiIc, eskiDuzen, QStringLiteral("txtNoEski"), QStringLiteral(" Öğrenci No"), 0);
    m_txtAdSoyadEski = kutu(eskiIc, eskiDuzen, QStringLiteral("txtAdSoyadEski"), QStringLiteral(" Adı Soyadı"), ogrenci_alanlari::AdSoyad);
    (new QVBoxLayout(eski))->addWidget(eskiIc);
    duzen->addWidget(eski);

    auto* yeni = new QGroupBox(QStringLiteral("Yeni Öğrenci Bilgileri"), this);
    auto* yeniIc = new QGroupBox(QStringLiteral("Öğrenci Bilgisi"), yeni);
    auto* yeniDuzen = new QFormLayout(yeniIc);
    m_txtNo = kutu(yeniIc, yeniDuzen, QStringLiteral("txtNo"), QStringLiteral(" Öğrenci No"), 0);
    m_txtAdSoyad = kutu(yeniIc, yeniDuzen, QStringLiteral("txtAdSoyad"), QStringLiteral(" Adı Soyadı"), ogrenci_alanlari::AdSoyad);
    (new QVBoxLayout(yeni))->addWidget(yeniIc);
    duzen->addWidget(yeni);

    auto* dugmeler = new QHBoxLayout;
    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"), false);
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"), false);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    duzen->addLayout(dugmeler);

    RakamKutusuYap(m_txtNo);
    VeriGirisKutusuYap(m_txtAdSoyad);
    m_txtNo->installEventFilter(this);
    connect(m_txtNo, &QLineEdit::textChanged, this, [this] {
        m_noReddedildi = false;
        if (m_txtNo->text().trimmed() != m_txtNoEski->text().trimmed())
            Kaydedildi = false;
    });
    connect(m_txtAdSoyad, &QLineEdit::textChanged, this, [this] {
        if (m_txtAdSoyad->text().trimmed() != m_txtAdSoyadEski->text().trimmed())
            Kaydedildi = false;
    });
    // A button pressed while the number box holds the number it refused does nothing, as the
    // focus cannot leave the box; the refusal has been shown once already.
    auto komut = [this](void (frmOgrenciBilgiDegistir::*isle)()) {
        return [this, isle] {
            if (m_noReddedildi && QApplication::focusWidget() == m_txtNo)
                return;
            (this->*isle)();
        };
    };
    connect(kaydet, &QPushButton::clicked, this, komut(&frmOgrenciBilgiDegistir::cmdkaydet_Click));
    connect(cikis, &QPushButton::clicked, this, komut(&frmOgrenciBilgiDegistir::cmdCikis_Click));
}

bool frmOgrenciBilgiDegistir::FormOpen(QWidget* sahip, QString& numara)
{
    frmOgrenciBilgiDegistir d(sahip);
    d.OgrenciNumarasi = numara;
    FormuOrtala(&d);
    d.getOgrenciBilgileri();
    d.exec();
    if (d.BilgiDegisti)
        numara = d.OgrenciNumarasi;
    return d.BilgiDegisti;
}

void frmOgrenciBilgiDegistir::getOgrenciBilgileri()
{
    try {
        const OgrenciKimligi o = OgrenciKimligiOku(qint32(N_TVALSayi(OgrenciNumarasi)));
        if (!o.bulundu)
            return;
        for (QLineEdit* k : {m_txtNoEski, m_txtNo})
            k->setText(QString::number(o.numara));
        for (QLineEdit* k : {m_txtAdSoyadEski, m_txtAdSoyad})
            k->setText(o.adSoyad);
        Kaydedildi = false;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("getOgrenciBilgileri"), true);
    }
}

bool frmOgrenciBilgiDegistir::degisti() const
{
    return m_txtNo->text().trimmed() != m_txtNoEski->text().trimmed()
           || m_txtAdSoyad->text().trimmed() != m_txtAdSoyadEski->text().trimmed();
}

bool frmOgrenciBilgiDegistir::txtNo_Validate()
{
    const QString yeni = m_txtNo->text().trimmed();
    if (!degisti() || yeni.isEmpty() || yeni == m_txtNoEski->text().trimmed())
        return true;
    const auto numara = KutudakiOgrenciNumarasi(this, m_txtNo);
    if (!numara)
        return false;
    bool var = false;
    try {
        var = OgrenciNumarasiVar(qint32(*numara));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("txtNo_Validate"), true);
    }
    if (!var)
        return true;
    showBox(this, QStringLiteral("Girmiş olduğunuz öğrenci bilgisi sınav içerisinde tanımlı bulunmaktadır.\r\n"
                                 "Lütfen öğrenci il,ilçe,okul ve numara bilgilerini kontrol ediniz."),
            QStringLiteral("Dikkat"), Icon::Information);
    m_txtNo->setSelection(0, int(m_txtNo->text().size()));
    return false;
}

bool frmOgrenciBilgiDegistir::DegisiklikKontrol()
{
    if (!YazmaYetkisiKontrol(this))
        return false;
    if (m_txtNo->text().trimmed().isEmpty()) {
        showBox(this, QStringLiteral("Öğrenci numarası girmediniz.Lütfen öğrenci numarası bilgisini giriniz."),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        m_txtNo->setFocus();
        return false;
    }
    if (m_txtAdSoyad->text().trimmed().isEmpty()) {
        showBox(this, QStringLiteral("Öğrencinin ad soyad bilgisini girmediniz.Lütfen öğrencinin ad soyad bilgisini giriniz."),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        m_txtAdSoyad->setFocus();
        return false;
    }
    if (!degisti()) {
        showBox(this, QStringLiteral("Öğrenci bilgilerinde değişiklik yapılmadığı için kaydetme işlemi yapılmayacaktır."),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        return false;
    }
    return true;
}

bool frmOgrenciBilgiDegistir::form_post()
{
    const auto numara = KutudakiOgrenciNumarasi(this, m_txtNo);
    if (!numara)
        return false;
    const qint32 yeniNumara = qint32(*numara);
    try {
        // The number is looked up again here: the save may be reached without leaving the box.
        if (!OgrenciNumarasiVeAdiniDegistir(qint32(N_TVALSayi(OgrenciNumarasi)), yeniNumara, N_TVAR(m_txtAdSoyad->text()))) {
            if (!txtNo_Validate())
                m_txtNo->setFocus();
            return false;
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("form_post"), true);
        return false;
    }
    BilgiDegisti = true;
    OgrenciNumarasi = QString::number(yeniNumara);
    showBox(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), QStringLiteral("Dikkat"), Icon::Information);
    Kaydedildi = true;
    return true;
}

void frmOgrenciBilgiDegistir::cmdkaydet_Click()
{
    if (DegisiklikKontrol())
        form_post();
}

void frmOgrenciBilgiDegistir::cmdCikis_Click()
{
    if (!Kaydedildi && degisti() && KaydetmeSorulur()
        && showBox(this, QStringLiteral("Öğrenci bilgilerinde değişiklik yapmışsınız,formdan çıkmadan değişen yeni öğrenci "
                                        "bilgilerinin kaydedilmesini ister misiniz?."),
                   QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo)
               == Answer::Yes) {
        if (!DegisiklikKontrol() || !form_post())
            return;
    }
    hide();
    QDialog::reject();
}

bool frmOgrenciBilgiDegistir::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_txtNo && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down || tus == Qt::Key_Up) {
            Kaydedildi = false;
            if (txtNo_Validate())
                TusIleTabGec(tus);
            return true;
        }
        Kaydedildi = false;
    }
    if (nesne == m_txtNo && olay->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        if ((neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::MouseFocusReason)
            && !txtNo_Validate()) {
            m_noReddedildi = true;
            m_txtNo->setFocus();
        }
    }
    return QDialog::eventFilter(nesne, olay);
}
