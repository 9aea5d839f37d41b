#include "students/frmOgrenciCevaplari.h"

#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/Kutular.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/Isaretleme.h"
#include "students/CevapDuzeltme.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kirmizi(255, 0, 0), sari(255, 255, 0), mavi(0, 0, 255), beyaz(255, 255, 255);
const QColor etiketZemini(255, 224, 192);
const QString cerceveBasligi = QStringLiteral("QGroupBox::title { color: rgb(0, 0, 192); }");

// A counter box with its label on the left; the label's name is the box's with "lbl" for "txt".
QLineEdit* sayac(QWidget* sahip, QFormLayout* duzen, const QString& ad, const QString& etiket, const QColor& zemin,
                 const QColor& yazi)
{
    auto* l = new QLabel(etiket, sahip);
    l->setObjectName(QStringLiteral("lbl") + ad.mid(3));
    l->setAutoFillBackground(true);
    QPalette lp = l->palette();
    lp.setColor(QPalette::Window, etiketZemini);
    l->setPalette(lp);
    auto* k = new QLineEdit(sahip);
    k->setObjectName(ad);
    k->setReadOnly(true);
    QPalette p = k->palette();
    p.setColor(QPalette::Base, zemin);
    p.setColor(QPalette::Text, yazi);
    k->setPalette(p);
    duzen->addRow(l, k);
    return k;
}

} // namespace

frmOgrenciCevaplari::frmOgrenciCevaplari(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_sprDersler(new GridTable(this)),
      m_sprCevaplar(new GridTable(this))
{
    setObjectName(QStringLiteral("frmOgrenciCevaplari"));
    setWindowTitle(QStringLiteral("Öğrenci Cevapları"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);
    auto* duzen = new QGridLayout(this);
    auto* sol = new QVBoxLayout;
    duzen->addLayout(sol, 0, 0);

    auto* dersler = new QGroupBox(QStringLiteral("Dersler"), this);
    dersler->setStyleSheet(cerceveBasligi);
    m_sprDersler->setMaxCols(4);
    m_sprDersler->setHeaderText(1, QStringLiteral("Dersler"));
    m_sprDersler->setHeaderText(2, QStringLiteral("Soru Sayıları"));
    m_sprDersler->setColHidden(3, true);
    m_sprDersler->setColHidden(4, true);
    m_sprDersler->setCellType(-1, 4, CellType{CellType::Integer});
    for (int c = 1; c <= 4; ++c)
        m_sprDersler->setLocked(-1, c, true);
    m_dersView = new GridView(m_sprDersler, dersler);
    m_dersView->setObjectName(QStringLiteral("sprDersler"));
    (new QVBoxLayout(dersler))->addWidget(m_dersView);
    sol->addWidget(dersler);

    auto* sayaclar = new QGroupBox(this);
    auto* sayacDuzen = new QFormLayout(sayaclar);
    const QColor krem(254, 253, 224);
    m_txtKitapcik = sayac(sayaclar, sayacDuzen, QStringLiteral("txtKitapcik"), QStringLiteral(" Kitapçık Türü"), krem, QColor(192, 0, 0));
    m_txtDogru = sayac(sayaclar, sayacDuzen, QStringLiteral("txtDogru"), QStringLiteral(" Doğru Cevap Sayısı"), krem, Qt::black);
    m_txtYanlis = sayac(sayaclar, sayacDuzen, QStringLiteral("txtYanlis"), QStringLiteral(" Yanlış Cevap Sayısı"), kirmizi,
                        QColor(255, 255, 128));
    m_txtBos = sayac(sayaclar, sayacDuzen, QStringLiteral("txtBos"), QStringLiteral(" Boş Cevap Sayısı"), mavi, beyaz);
    sol->addWidget(sayaclar);

    auto* not_ = new QLabel(QStringLiteral(
        "Öğrenci cevaplarını değiştirdikten sonra mutlaka yeniden hesaplama işlemi yapmanız gerekmektedir. Bu işlem puan ve "
        "sıralama bilgilerini değiştirmez.Sadece öğrencinin doğru,yanlış,boş soru sayıları ve o derse ait net bilgileri "
        "değiştirilmektedir."), this);
    not_->setObjectName(QStringLiteral("Label6"));
    not_->setWordWrap(true);
    not_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    sol->addWidget(not_);

    auto* dugmeler = new QHBoxLayout;
    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"), false);
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"), false);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    sol->addLayout(dugmeler);

    auto* cevaplar = new QGroupBox(QStringLiteral("Cevaplar"), this);
    cevaplar->setObjectName(QStringLiteral("frmCevaplar"));
    cevaplar->setStyleSheet(cerceveBasligi);
    m_sprCevaplar->setMaxCols(2);
    m_sprCevaplar->setHeaderText(1, QStringLiteral("Öğrenci Cevapları"));
    m_sprCevaplar->setHeaderText(2, QStringLiteral("Cevap Anahtarı"));
    m_sprCevaplar->setLocked(-1, 2, true);
    m_cevapView = new GridView(m_sprCevaplar, cevaplar);
    m_cevapView->setObjectName(QStringLiteral("sprCevaplar"));
    (new QVBoxLayout(cevaplar))->addWidget(m_cevapView);
    duzen->addWidget(cevaplar, 0, 1);

    // Any move of the course list's active row loads that course, so the course shown is always
    // the one a save writes into.
    connect(m_sprDersler, &GridTable::activeCellMoved, this, [this](int r, int) {
        if (!m_dolduruluyor && r >= 1 && r <= m_sprDersler->maxRows())
            getOgrenciCevaplariAndCevapAnahtari(aktifDers());
    });
    connect(m_sprCevaplar, &GridTable::editModeChanged, this, [this](int c, int r, int mod, bool degisti) {
        if (c != 1 || m_dolduruluyor)
            return;
        if (mod == 1 || !degisti) {
            const QString hucre = m_sprCevaplar->cellText(r, 1);
            EskiCevap = hucre.isEmpty() ? QLatin1Char(' ') : hucre.at(0);
        } else {
            cevapDuzenlendi(r);
        }
    });
    connect(m_sprCevaplar, &GridTable::leftCell, this, [this](int, int, int, int) {
        if (!m_dolduruluyor)
            CevaplariYenidenSay();
    });
    connect(kaydet, &QPushButton::clicked, this, &frmOgrenciCevaplari::setOgrenciCevaplari);
    connect(cikis, &QPushButton::clicked, this, &frmOgrenciCevaplari::reject);
}

bool frmOgrenciCevaplari::FormOpen(QWidget* sahip, const QString& ogrenciNo)
{
    frmOgrenciCevaplari p(sahip);
    p.OgrenciNo = ogrenciNo;
    FormuOrtala(&p);
    p.DersListesiniDoldur();
    p.exec();
    return p.CevapKaydedildi;
}

void frmOgrenciCevaplari::reject()
{
    if (!kaydedilmemisleriSor())
        return;
    hide();
    QDialog::reject();
}

bool frmOgrenciCevaplari::kaydedilmemisleriSor()
{
    duzeltmeyiTut();
    // Only a user who may store is asked; another's corrections are given up unasked.
    if (m_duzeltilenler.isEmpty() || !KaydetmeSorulur()
        || showBox(this, QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), QStringLiteral("Dikkat"),
                   Icon::Question, Buttons::YesNo)
               == Answer::No)
        return true;
    setOgrenciCevaplari();
    return m_duzeltilenler.isEmpty();
}

QString frmOgrenciCevaplari::gosterilenHarfler() const
{
    QString harfler;
    for (int r = 1; r <= m_sprCevaplar->maxRows(); ++r) {
        const QString hucre = m_sprCevaplar->cellText(r, 1);
        harfler += hucre.isEmpty() ? QLatin1Char(' ') : hucre.at(0);
    }
    return harfler;
}

void frmOgrenciCevaplari::duzeltmeyiTut()
{
    if (m_yuklenenDers == 0 || !m_anahtarRed.isEmpty())
        return;
    const QString harfler = gosterilenHarfler();
    if (harfler == m_kayitliHarfler)
        m_duzeltilenler.remove(m_yuklenenDers);
    else
        m_duzeltilenler.insert(m_yuklenenDers, harfler);
}

int frmOgrenciCevaplari::aktifDers() const
{
    return int(N_TVALSayi(m_sprDersler->cellText(m_sprDersler->activeRow(), 3)));
}

void frmOgrenciCevaplari::DersListesiniDoldur()
{
    m_dolduruluyor = true;
    m_sprDersler->setMaxRows(0);
    for (int kod = 1; kod <= 10; ++kod) {
        const int soru = CevapDersSoruSayisi(kod);
        if (soru <= 0)
            continue;
        qint16 sira = 0;
        QString ad;
        for (const DersKaydi& d : ctx().SinavDersleri)
            if (d.DersKodu == kod) {
                sira = d.SiraNo;
                ad = d.DersAdi.trimmed();
            }
        const int r = m_sprDersler->maxRows() + 1;
        m_sprDersler->setMaxRows(r);
        m_sprDersler->setCellText(r, 1, ad);
        m_sprDersler->setCellText(r, 2, QString::number(soru));
        m_sprDersler->setCellText(r, 3, QString::number(kod));
        m_sprDersler->setInteger(r, 4, sira);
    }
    SprSirala(*m_sprDersler, 4, 1);
    m_dolduruluyor = false;
    // Moving to the first row loads its course.
    m_sprDersler->setActiveCell(1, 1);
}

void frmOgrenciCevaplari::getOgrenciCevaplariAndCevapAnahtari(int dersKodu)
{
    duzeltmeyiTut();
    m_yuklenenDers = dersKodu;
    m_dolduruluyor = true;
    try {
        const DersCevaplari d = DersCevaplariniOku(qint32(N_TVALSayi(OgrenciNo)), dersKodu);
        m_anahtarRed = d.red;
        if (!d.red.isEmpty())
            showBox(this, d.red, QStringLiteral("Dikkat"), Icon::Exclamation);
        m_txtKitapcik->setText(d.kitapcik);
        m_sprCevaplar->setMaxRows(0);
        m_sprCevaplar->setMaxRows(int(d.anahtar.size()));
        for (int r = 1; r <= d.anahtar.size(); ++r) {
            m_sprCevaplar->setCellText(r, 2, d.anahtar[r - 1]);
            m_sprCevaplar->setCellText(r, 1, r <= d.cevaplar.size() ? d.cevaplar.mid(r - 1, 1) : QString());
        }
        m_kayitliHarfler = gosterilenHarfler();
        // The course's corrections not saved yet are shown again, not the stored letters.
        if (const auto duzeltilen = m_duzeltilenler.constFind(dersKodu); duzeltilen != m_duzeltilenler.cend())
            for (int r = 1; r <= m_sprCevaplar->maxRows() && r <= duzeltilen->size(); ++r)
                m_sprCevaplar->setCellText(r, 1, duzeltilen->at(r - 1) == QLatin1Char(' ') ? QString()
                                                                                          : QString(duzeltilen->at(r - 1)));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("getOgrenciCevaplariAndCevapAnahtari"), true);
    }
    m_dolduruluyor = false;
    CevaplariYenidenSay();
}

void frmOgrenciCevaplari::cevapDuzenlendi(int r)
{
    const QString yeni = m_sprCevaplar->cellText(r, 1).trimmed();
    static const QString gecerli = QStringLiteral("ABCDEX");
    if (!yeni.isEmpty() && (yeni.size() > 1 || !gecerli.contains(TurkceBuyukHarf(yeni))))
        m_sprCevaplar->setCellText(r, 1, EskiCevap == QLatin1Char(' ') ? QString() : QString(EskiCevap));
}

void frmOgrenciCevaplari::CevaplariYenidenSay()
{
    int dogru = 0, yanlis = 0, bos = 0;
    for (int r = 1; r <= m_sprCevaplar->maxRows(); ++r) {
        const QString cevap = m_sprCevaplar->cellText(r, 1);
        switch (SoruIsaretle(TurkceBuyukHarf(m_sprCevaplar->cellText(r, 2)), cevap.isEmpty() ? QChar() : cevap.at(0))) {
        case Isaret::Sayilmaz:
            break;
        case Isaret::Dogru:
            ++dogru;
            m_sprCevaplar->setBackColor(r, 1, QColor());
            m_sprCevaplar->setForeColor(r, 1, QColor());
            break;
        case Isaret::Yanlis:
            ++yanlis;
            m_sprCevaplar->setBackColor(r, 1, kirmizi);
            m_sprCevaplar->setForeColor(r, 1, sari);
            break;
        case Isaret::Bos:
            ++bos;
            m_sprCevaplar->setBackColor(r, 1, mavi);
            m_sprCevaplar->setForeColor(r, 1, beyaz);
            break;
        }
    }
    const bool anahtarVar = m_sprCevaplar->maxRows() > 0;
    m_txtDogru->setText(anahtarVar ? QString::number(dogru) : QString());
    m_txtYanlis->setText(anahtarVar ? QString::number(yanlis) : QString());
    m_txtBos->setText(anahtarVar ? QString::number(bos) : QString());
}

void frmOgrenciCevaplari::setOgrenciCevaplari()
{
    if (!YazmaYetkisiKontrol(this))
        return;
    // Answers not marked against a key that fits are not stored.
    if (!m_anahtarRed.isEmpty()) {
        showBox(this, m_anahtarRed, QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    // A letter changed and confirmed with Enter leaves the cell pointer where it was: the counts
    // shown are those of the letters the save writes.
    CevaplariYenidenSay();
    duzeltmeyiTut();
    // The course shown is saved with every course corrected since the last save.
    QMap<int, QString> harfler = m_duzeltilenler;
    harfler.insert(m_yuklenenDers, gosterilenHarfler());
    QString red;
    try {
        red = DersCevaplariniKaydet(qint32(N_TVALSayi(OgrenciNo)), harfler);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("setOgrenciCevaplari"), true);
        return;
    }
    if (!red.isEmpty()) {
        showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    m_duzeltilenler.clear();
    m_kayitliHarfler = gosterilenHarfler();
    CevapKaydedildi = true;
    showBox(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı.\r\nHesaplama işlemini tekrar yapınız."),
            QStringLiteral("Dikkat"), Icon::Information);
}
