#include "messaging/SmsMesajPenceresi.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/SinifSutunu.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/Kutular.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "messaging/SmsYardimcilari.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int EnCokKarakter = 450;

QPlainTextEdit* metinAlani(QWidget* sahip, const QString& ad)
{
    auto* k = adli(new QPlainTextEdit(sahip), ad);
    k->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setTabChangesFocus(true);
    return k;
}

} // namespace

SmsMesajPenceresi::SmsMesajPenceresi(const Yapi& yapi, QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_yapi(yapi)
{
    setObjectName(yapi.ad);
    setWindowTitle(yapi.baslik);

    m_siniflar = new GridTable(this);
    GridDesign siniflar;
    siniflar.columns = {{QString(), 3, false, CellType::checkBox()},
                        {QStringLiteral("Sınıf"), 10, false, CellType::staticText()}};
    m_siniflar->applyDesign(siniflar);
    m_siniflar->setLocked(-1, 1, true);
    m_sinifGorunumu = adli(new GridView(m_siniflar, this), QStringLiteral("spr1"));
    connect(m_siniflar, &GridTable::clicked, this, [this](int, int r) { siniflarTiklandi(r, false); });
    connect(m_siniflar, &GridTable::dblClicked, this, [this](int, int r) { siniflarTiklandi(r, true); });

    m_ogrenciler = new GridTable(this);
    m_ogrenciGorunumu = adli(new GridView(m_ogrenciler, this), yapi.ogrenciListesiAdi);
    connect(m_ogrenciler, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0 && c > 0 && m_ogrenciler->maxRows() > 0)
            SprSirala(*m_ogrenciler, c, 1);
    });
    connect(m_ogrenciler, &GridTable::dblClicked, this, [this](int, int r) {
        if (!m_yukleniyor && r > 0 && m_ogrenciler->maxRows() > 0 && telefonuVar(r))
            isaretDegistir(*m_ogrenciler, r);
    });
    connect(m_ogrenciler, &GridTable::changed, this, &SmsMesajPenceresi::NumaraKaydet);
    connect(m_ogrenciler, &GridTable::activeCellMoved, this, [this, onceki = 0](int r, int) mutable {
        if (r == onceki)
            return;
        onceki = r;
        if (!m_yukleniyor && r > 0 && r <= m_ogrenciler->maxRows())
            ogrenciSatirinaGelindi(r);
    });

    basliktxt = metinAlani(this, QStringLiteral("basliktxt"));
    mesajtxt = metinAlani(this, QStringLiteral("mesajtxt"));
    if (yapi.kapanisKutusu)
        txtSON = metinAlani(this, QStringLiteral("txtSON"));
    for (QPlainTextEdit* k : kutular()) {
        k->installEventFilter(this);
        connect(k, &QPlainTextEdit::textChanged, this, &SmsMesajPenceresi::KarakterSay);
    }
    say = adli(new QLineEdit(QStringLiteral("0"), this), QStringLiteral("say"));
    say->setReadOnly(true);
    say->setAlignment(Qt::AlignCenter);
    say->setStyleSheet(QStringLiteral("color: darkred"));

    auto* kime = adli(new QGroupBox(QStringLiteral("Mesaj kime ? "), this), QStringLiteral("Frame1"));
    auto* kimeDuzeni = new QVBoxLayout(kime);
    const auto secenek = [&](const char* ad, const char* baslik) {
        auto* b = adli(new QRadioButton(QString::fromUtf8(baslik), kime), QString::fromLatin1(ad));
        kimeDuzeni->addWidget(b);
        return b;
    };
    Option1 = secenek("Option1", "Veli'ye gönder");
    Option2 = secenek("Option2", "Öğrenci'ye gönder");
    Option3 = secenek("Option3", "İkisine birden gönder");
    Option4 = secenek("Option4", "Herhangi birine gönder");
    Option4->setChecked(true);

    Command2 = DugmeYap(this, QStringLiteral("Command2"), QStringLiteral("SMS &Gönder"));
    Command1 = DugmeYap(this, QStringLiteral("Command1"), QStringLiteral("Çı&kış"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    auto* duzen = new QHBoxLayout(this);
    m_solPanel = new QVBoxLayout;
    m_ortaPanel = new QVBoxLayout;
    m_sagPanel = new QVBoxLayout;
    duzen->addLayout(m_solPanel, 1);
    duzen->addLayout(m_ortaPanel, 3);
    duzen->addLayout(m_sagPanel, 2);
    m_solPanel->addWidget(adli(new QLabel(QStringLiteral("Sınıf Seçimi"), this), QStringLiteral("Label2")));
    m_solPanel->addWidget(m_sinifGorunumu, 1);
    m_ortaPanel->addWidget(m_ogrenciGorunumu, 1);
    m_sagPanel->addWidget(basliktxt);
    m_sagPanel->addWidget(mesajtxt, 2);
    if (txtSON)
        m_sagPanel->addWidget(txtSON);
    m_sagPanel->addWidget(say);
    m_sagPanel->addWidget(adli(new QLabel(QStringLiteral("Mesaj uzunluğu max. 450 karakter olmak zorundadır."), this),
                               QStringLiteral("Label1(1)")));
    m_sagPanel->addWidget(kime);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(Command2);
    dugmeler->addWidget(Command1);
    m_sagPanel->addLayout(dugmeler);
    resize(980, 560);
    FormuOrtala(this);
}

QList<QPlainTextEdit*> SmsMesajPenceresi::kutular() const
{
    QList<QPlainTextEdit*> l{basliktxt, mesajtxt};
    if (txtSON)
        l << txtSON;
    return l;
}

QString SmsMesajPenceresi::kutuMetni(const QPlainTextEdit* kutu)
{
    return kutu->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SmsMesajPenceresi::kutuyaYaz(QPlainTextEdit* kutu, const QString& metin)
{
    kutu->setPlainText(QString(metin).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void SmsMesajPenceresi::KarakterSay()
{
    m_dolu = false;
    qsizetype n = 0;
    for (const QPlainTextEdit* k : kutular())
        n += kutuMetni(k).size();
    say->setText(QString::number(n));
    m_dolu = n >= EnCokKarakter;
    QPalette p = mesajtxt->palette();
    p.setColor(QPalette::Text, m_dolu ? Qt::red : Qt::black);
    mesajtxt->setPalette(p);
}

bool SmsMesajPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    // Once the boxes are full only Backspace goes through among the keys that type something.
    if (olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Backspace)
            m_dolu = false;
        else if (m_dolu && !tus->text().isEmpty())
            return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

void SmsMesajPenceresi::siniflariDoldur(bool isaretli, const QString& rutinAdi)
{
    m_siniflar->setMaxRows(0);
    HataYakala(rutinAdi, [&] {
        for (const QString& sinif : SmsSiniflariniGetir()) {
            const int r = m_siniflar->maxRows() + 1;
            m_siniflar->setMaxRows(r);
            SetSprText(*m_siniflar, r, 2, sinif);
            if (isaretli)
                SetSprText(*m_siniflar, r, 1, QStringLiteral("1"));
        }
    });
    SinifSutunuGenislet(*m_sinifGorunumu, 2);
}

void SmsMesajPenceresi::isaretDegistir(GridTable& g, int satir, int sutun)
{
    SetSprText(g, satir, sutun, GetSprText(g, satir, sutun) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

bool SmsMesajPenceresi::telefonuVar(int satir)
{
    return !GetSprText(*m_ogrenciler, satir, m_yapi.veliSutunu).isEmpty() ||
           !GetSprText(*m_ogrenciler, satir, m_yapi.ogrenciSutunu).isEmpty();
}

void SmsMesajPenceresi::ogrencileriIsaretle(bool isaretli)
{
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        SetSprText(*m_ogrenciler, r, 1, isaretli && telefonuVar(r) ? QStringLiteral("1") : QStringLiteral("0"));
}

void SmsMesajPenceresi::NumaraKaydet(int sutun, int satir)
{
    if (satir < 1 || (sutun != m_yapi.veliSutunu && sutun != m_yapi.ogrenciSutunu))
        return;
    // A number that cannot be stored stays changed in the list only.
    if (!YazmaYetkisiVarMi(this))
        return;
    HataYakala(QStringLiteral("numara kaydet"), [&] {
        SmsTelefonKaydet(GetSprText(*m_ogrenciler, satir, 2).toInt(), sutun == m_yapi.veliSutunu,
                         GetSprText(*m_ogrenciler, satir, sutun));
    });
}

void SmsMesajPenceresi::smsGonder(const std::function<QString(int)>& metin, qint32 yontem, const QString& mesajTuru)
{
    GetSabitBilgiler(ctx().AktifSinavNo);
    const int secim = Option1->isChecked() ? 1 : Option2->isChecked() ? 2 : Option3->isChecked() ? 4 : 3;
    const int satirlar = m_ogrenciler->maxRows();
    // Ticked students who get no row, each with why: the count of the sending window would
    // otherwise hide them.
    QStringList alicisizler;
    for (int r = 1; r <= satirlar; ++r) {
        if (GetSprText(*m_ogrenciler, r, 1) != QLatin1String("1"))
            continue;
        const QString sms = metin(r);
        AdSoyadAyir(GetSprText(*m_ogrenciler, r, 4));
        const QString neden = SmsListesineEkle(*m_ogrenciler, secim, r, m_yapi.veliSutunu, m_yapi.ogrenciSutunu,
                                               m_yapi.veliSutunu, GetSprText(*m_ogrenciler, r, 2).toInt(), AyrilanAd,
                                               AyrilanSoyad, GetSprText(*m_ogrenciler, r, 3), sms);
        if (!neden.isEmpty())
            alicisizler << QStringLiteral("%1 %2 (%3): %4")
                               .arg(GetSprText(*m_ogrenciler, r, 2), GetSprText(*m_ogrenciler, r, 4),
                                    GetSprText(*m_ogrenciler, r, 3), neden);
    }
    const QString alicisizMetni =
        alicisizler.isEmpty() ? QString()
                              : QStringLiteral("\r\n\r\nİşaretli olup mesaj gönderilemeyecek öğrenciler (%1):\r\n")
                                        .arg(alicisizler.size())
                                    + alicisizler.join(QStringLiteral("\r\n"));
    const GridTable* alicilar = SmsGonderimListesi();
    if (!alicilar || alicilar->maxRows() == 0) {
        MessageBoxService::instance().show({QStringLiteral("Seçili uygun öğrenci bulunamadı.\r\nLütfen öğrenci "
                                                           "işaretleyiniz veya GSM numaralarını kontrol ediniz.")
                                                + alicisizMetni,
                                            QStringLiteral("Dikkat !"), Buttons::Ok, Icon::Critical, 0, this});
        return;
    }
    if (!alicisizler.isEmpty())
        showBox(this, QStringLiteral("Mesajlar %1 numaraya gönderilecek.").arg(alicilar->maxRows()) + alicisizMetni,
                QStringLiteral("Dikkat"), Icon::Exclamation);
    SmsGonderFormuAc(yontem, mesajTuru);
}

void SmsMesajPenceresi::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    QDialog::done(sonuc);
}
