#include "exam/frmKonuGiris.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"

#include "exam/EditorDb.h"
#include "exam/KonuTablosu.h"
#include "exam/Kutular.h"
#include "platform/input/TypingLimit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmKonuGiris::frmKonuGiris(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmKonuGiris"));
    m_fraMain = new QGroupBox(this);
    m_fraMain->setObjectName(QStringLiteral("fraMain"));
    m_txtKod = new QLineEdit(m_fraMain);
    m_txtKod->setObjectName(QStringLiteral("txtKod"));
    setTypingLimit(m_txtKod, 10);
    m_txtAd = new QLineEdit(m_fraMain);
    m_txtAd->setObjectName(QStringLiteral("txtAd"));
    setTypingLimit(m_txtAd, 100);
    m_txtAd->installEventFilter(this);
    auto* kutular = new QGridLayout(m_fraMain);
    kutular->addWidget(new QLabel(QStringLiteral("Konu Kodu"), m_fraMain), 0, 0);
    kutular->addWidget(m_txtKod, 0, 1);
    kutular->addWidget(new QLabel(QStringLiteral("Konu Adı"), m_fraMain), 1, 0);
    kutular->addWidget(m_txtAd, 1, 1);

    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    connect(kaydet, &QPushButton::clicked, this, &frmKonuGiris::cmdkaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_fraMain);
    duzen->addLayout(dugmeler);
    FormuOrtala(this);
}

bool frmKonuGiris::FormOpen(bool yeni, const QString& dbPath, const QString& konuAdi, const QString& konuKodu,
                            quint8 dersKodu, QWidget* sahip)
{
    frmKonuGiris pencere(sahip);
    pencere.hazirla(yeni, dbPath, konuAdi, konuKodu, dersKodu);
    pencere.exec();
    return pencere.m_onay;
}

void frmKonuGiris::hazirla(bool yeni, const QString& dbPath, const QString& konuAdi, const QString& konuKodu,
                           quint8 dersKodu)
{
    m_yeni = yeni;
    m_yol = dbPath;
    m_ders = dersKodu;
    m_eskiKod = konuKodu;
    m_onay = false;
    setWindowTitle(yeni ? QStringLiteral("Yeni Konu Girişi") : QStringLiteral("Konu Düzenle"));
    m_fraMain->setTitle(yeni ? QStringLiteral("Yeni Konu Ekle") : QStringLiteral("Konu Adı Düzenle"));
    m_txtKod->setText(yeni ? QString() : konuKodu);
    m_txtAd->setText(yeni ? QString() : konuAdi);
}

bool frmKonuGiris::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_txtAd && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            cmdkaydet_Click();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void frmKonuGiris::cmdkaydet_Click()
{
    if (m_txtAd->text().trimmed().isEmpty()) {
        HataKutusu(this, QStringLiteral("Lütfen Konu adını giriniz."), QStringLiteral("Dikkat"));
        m_txtAd->setFocus();
        return;
    }
    if (!YazmaYetkisiVarMi(this))
        return;
    m_txtAd->setText(m_txtAd->text().trimmed());
    // A write that failed keeps the dialog and what was typed in it.
    const bool yazildi = KayitYakala(m_yeni ? QStringLiteral("konuEkle") : QStringLiteral("konuGuncelle"),
                                     QStringLiteral("Konu"), SinavVeritabaniAdi(), [&] {
        EditorDb vt(m_yol);
        if (m_yeni) {
            if (!konuVarMi(vt.vt()))
                konuEkle(vt.vt());
        } else if (m_txtKod->text().trimmed() == m_eskiKod.trimmed() || !konuVarMi(vt.vt())) {
            konuGuncelle(vt.vt());
        }
    });
    if (!yazildi)
        return;
    m_onay = true;
    accept();
}

bool frmKonuGiris::konuVarMi(db::Database& vt)
{
    if (!KonuKoduVar(vt, m_ders, m_txtKod->text()))
        return false;
    BilgiKutusu(this,
                QStringLiteral("Girmiş olduğunuz yeni konu bilgisi şu anda konu havuzu içerisinde tanımlı bulunmaktadır.\r\n"
                               "Lütfen eklemek istediğiniz konu kodunu kontrol edip tekrar deneyiniz."),
                QStringLiteral("Dikkat"));
    return true;
}

void frmKonuGiris::konuEkle(db::Database& vt)
{
    KonuKaydet(vt, m_ders, m_txtKod->text(), m_txtAd->text());
}

void frmKonuGiris::konuGuncelle(db::Database& vt)
{
    KonuDegistir(vt, m_ders, m_eskiKod, m_txtKod->text(), m_txtAd->text());
}
