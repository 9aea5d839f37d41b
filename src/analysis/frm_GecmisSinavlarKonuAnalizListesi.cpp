#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/ar_KonuAnalizi_FazlaSinav.h"
#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/OlayAraligi.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "exam/Kutular.h"
#include "core/DigerSinavDb.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridView.h"
#include "platform/input/TypingLimit.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gk = gecmiskonu;

namespace {

// Admits only the digits 1 to 9: any other character, backspace included, is discarded.
class RakamSuzgeci : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::KeyPress) {
            const QString metin = static_cast<QKeyEvent*>(olay)->text();
            if (!metin.isEmpty() && (metin.at(0) == u'\b' || metin.at(0).isPrint()) &&
                !(metin.size() == 1 && metin.at(0) >= u'1' && metin.at(0) <= u'9'))
                return true;
        }
        return QObject::eventFilter(nesne, olay);
    }
};

// A grid under its caption.
QWidget* basliklIzgara(QWidget* sahip, GridTable* grid, const QString& ad, const QString& baslik)
{
    auto* kutu = new QWidget(sahip);
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(new QLabel(baslik, kutu));
    d->addWidget(adli(new GridView(grid, kutu), ad), 1);
    return kutu;
}

void mesaj(QWidget* sahip, const QString& metin)
{
    showBox(sahip, metin, QString(), Icon::None);
}

} // namespace

frm_GecmisSinavlarKonuAnalizListesi::frm_GecmisSinavlarKonuAnalizListesi(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_GecmisSinavlarKonuAnalizListesi"));
    setWindowTitle(QStringLiteral("Konu Analiz Listesi"));
    // Fixed border, no minimise, maximise or system-menu box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    m_spSinavlar = new GridTable(this);
    m_spDerslerKonular = new GridTable(this);
    m_spOgrenciler = new GridTable(this);
    m_spYazdir = new GridTable(this);
    GecmisKonuGridleriHazirla(*m_spSinavlar, *m_spDerslerKonular, *m_spOgrenciler, *m_spYazdir);

    // The selection panel.
    FrmAna = adli(new QWidget(this), QStringLiteral("FrmAna"));
    auto* ana = new QGridLayout(FrmAna);
    ana->addWidget(basliklIzgara(FrmAna, m_spSinavlar, QStringLiteral("SpSinavlar"), QStringLiteral("Geçmiş Sınavlar")),
                   0, 0);
    ana->addWidget(basliklIzgara(FrmAna, m_spDerslerKonular, QStringLiteral("SpDerslerKonular"),
                                 QStringLiteral("Sınavlardaki Konular")),
                   0, 1);
    ana->addWidget(basliklIzgara(FrmAna, m_spOgrenciler, QStringLiteral("SpOgrenciler"),
                                 QStringLiteral("Sınava Katılan Öğrenciler")),
                   0, 2);
    const auto tumunuSec = [this](QPushButton* d, GridTable* grid, int sutun) {
        connect(d, &QPushButton::clicked, this, [d, grid, sutun] {
            const bool isaretle = d->text() == QStringLiteral("İşaretli");
            TumunuIsaretle(*grid, sutun, isaretle);
            d->setText(isaretle ? QStringLiteral("İşaretsiz") : QStringLiteral("İşaretli"));
        });
        return d;
    };
    ana->addWidget(tumunuSec(DugmeYap(FrmAna, QStringLiteral("CmdTSecKonu"), QStringLiteral("İşaretli")),
                             m_spDerslerKonular, gk::KonuSec),
                   1, 1);
    ana->addWidget(tumunuSec(DugmeYap(FrmAna, QStringLiteral("Command1"), QStringLiteral("İşaretli")), m_spOgrenciler,
                             gk::OgrenciSec),
                   1, 2);

    auto* fraYuzdeDogru = adli(new QGroupBox(QStringLiteral("Öğrencinin Doğrusuna Göre Başarı Oranı"), FrmAna),
                               QStringLiteral("fraYuzdeDogru"));
    auto* sinirSatiri = new QGridLayout(fraYuzdeDogru);
    sinirSatiri->addWidget(new QLabel(QStringLiteral("% Başarı Değeri Sınırı"), fraYuzdeDogru), 0, 0);
    txtSinir = adli(new QLineEdit(QStringLiteral("50"), fraYuzdeDogru), QStringLiteral("txtSinir"));
    sinirSatiri->addWidget(txtSinir, 0, 1);
    optKucukDeger = adli(new QRadioButton(QStringLiteral("Sınırdan &küçük değerler"), fraYuzdeDogru),
                         QStringLiteral("optKucukDeger"));
    optKucukDeger->setChecked(true);
    sinirSatiri->addWidget(optKucukDeger, 1, 0, 1, 2);
    sinirSatiri->addWidget(adli(new QRadioButton(QStringLiteral("Sınırdan &BÜYÜK ve EŞİT değerler"), fraYuzdeDogru),
                                QStringLiteral("optBuyukDeger")),
                           2, 0, 1, 2);
    ana->addWidget(fraYuzdeDogru, 2, 0);

    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Kaç yanlış bir doğruyu götürür ?"), FrmAna));
    TxtKacYanlis = adli(new QLineEdit(QStringLiteral("3"), FrmAna), QStringLiteral("TxtKacYanlis"));
    setTypingLimit(TxtKacYanlis, 1);
    TxtKacYanlis->installEventFilter(new RakamSuzgeci(TxtKacYanlis));
    alt->addWidget(TxtKacYanlis);
    QPushButton* CmdGoster = DugmeYap(FrmAna, QStringLiteral("CmdGoster"), QStringLiteral("Göster"));
    connect(CmdGoster, &QPushButton::clicked, this, [this] { CmdGoster_Click(); });
    alt->addWidget(CmdGoster);
    QPushButton* CmdKapat = DugmeYap(FrmAna, QStringLiteral("CmdKapat"), QStringLiteral("Kapat"));
    connect(CmdKapat, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    alt->addWidget(CmdKapat);
    ana->addLayout(alt, 2, 1, 1, 2);

    // The list panel.
    FrmYazdir = adli(new QWidget(this), QStringLiteral("FrmYazdir"));
    FrmYazdir->setAutoFillBackground(true);
    auto* liste = new QVBoxLayout(FrmYazdir);
    liste->addWidget(adli(new GridView(m_spYazdir, FrmYazdir), QStringLiteral("SpYazdir")), 1);
    auto* listeAlti = new QHBoxLayout;
    auto* tip = new QGroupBox(QStringLiteral("Liste Tipi"), FrmYazdir);
    auto* tipler = new QHBoxLayout(tip);
    opOgrenci = adli(new QRadioButton(QStringLiteral("Öğrenci Bazında"), tip), QStringLiteral("opOgrenci"));
    opOgrenci->setChecked(true);
    opSinif = adli(new QRadioButton(QStringLiteral("Sınıf Bazında"), tip), QStringLiteral("opSinif"));
    tipler->addWidget(opOgrenci);
    tipler->addWidget(opSinif);
    tipler->addWidget(adli(new QRadioButton(QStringLiteral("Genel"), tip), QStringLiteral("opGenel")));
    listeAlti->addWidget(tip);
    QPushButton* CmdYazdir = DugmeYap(FrmYazdir, QStringLiteral("CmdYazdir"), QStringLiteral("Yazdır"));
    connect(CmdYazdir, &QPushButton::clicked, this, [this] { CmdYazdir_Click(); });
    listeAlti->addWidget(CmdYazdir);
    QPushButton* CmdYazdirKapat = DugmeYap(FrmYazdir, QStringLiteral("CmdYazdirKapat"), QStringLiteral("Kapat"));
    connect(CmdYazdirKapat, &QPushButton::clicked, this, [this] {
        FrmYazdir->hide();
        FrmAna->setEnabled(true);
    });
    listeAlti->addWidget(CmdYazdirKapat);
    liste->addLayout(listeAlti);

    // The wait panel.
    FrmBekle = adli(new QWidget(this), QStringLiteral("FrmBekle"));
    FrmBekle->setAutoFillBackground(true);
    auto* bekle = new QVBoxLayout(FrmBekle);
    LblDurum = adli(new QLabel(QStringLiteral("Lütfen Bekleyiniz!"), FrmBekle), QStringLiteral("LblDurum"));
    bekle->addWidget(LblDurum);
    QPushButton* CmdDurdur = DugmeYap(FrmBekle, QStringLiteral("CmdDurdur"), QStringLiteral("Durdur"));
    connect(CmdDurdur, &QPushButton::clicked, this, [this] { m_durdurIstendi = true; });
    bekle->addWidget(CmdDurdur);

    // The three panels share the client area, the wait panel over its middle.
    auto* pencere = new QGridLayout(this);
    pencere->addWidget(FrmAna, 0, 0);
    pencere->addWidget(FrmYazdir, 0, 0);
    pencere->addWidget(FrmBekle, 0, 0, Qt::AlignCenter);
    FrmYazdir->hide();
    FrmBekle->hide();
    resize(1000, 600);

    connect(m_spSinavlar, &GridTable::changed, this, [this](int c, int r) {
        if (c == gk::SinavSec)
            sinavIsaretiDegisti(r);
    });

    FormuOrtala(this);
    SinavlariDoldur(*m_spSinavlar);
}

frm_GecmisSinavlarKonuAnalizListesi::~frm_GecmisSinavlarKonuAnalizListesi() = default;

void frm_GecmisSinavlarKonuAnalizListesi::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    FrmYazdir->raise();
    FrmBekle->raise();
}

void frm_GecmisSinavlarKonuAnalizListesi::sinavIsaretiDegisti(int satir)
{
    const QString sinav = QString::number(qint64(N_TVALSayi(m_spSinavlar->cellText(satir, gk::SinavKodu))));
    if (m_spSinavlar->cellText(satir, gk::SinavSec) == QLatin1String("1")) {
        HataYakala(QStringLiteral("SinavKonulariniGuncelle"), [&] {
            auto vt = DigerSinavDbAc(SinavDbYolu(ctx().AktifYil, sinav));
            KonulariEkle(*vt, *m_spDerslerKonular, sinav);
            OgrencileriEkle(*vt, *m_spOgrenciler, sinav);
        });
        return;
    }
    ListedenSinavCikar(*m_spDerslerKonular, gk::KonuSinavlari, sinav);
    ListedenSinavCikar(*m_spOgrenciler, gk::OgrenciSinavlari, sinav);
}

bool frm_GecmisSinavlarKonuAnalizListesi::durdurulduMu()
{
    return DurdurulduMu(m_olaylar, m_durdurIstendi);
}

void frm_GecmisSinavlarKonuAnalizListesi::CmdGoster_Click()
{
    m_durdurIstendi = false;
    if (!SayiAlanlariUygun(this, {{txtSinir, QStringLiteral("% Başarı Değeri Sınırı"), YuzdeAraligi, true},
                                  {TxtKacYanlis, QStringLiteral("Kaç yanlış bir doğruyu götürür ?"), {0, 9}}}))
        return;
    if (!IsaretliVarMi(*m_spDerslerKonular, gk::KonuSec)) {
        mesaj(this, QStringLiteral("Lütfen bir Konu seçiniz!"));
        return;
    }
    if (!IsaretliVarMi(*m_spOgrenciler, gk::OgrenciSec)) {
        mesaj(this, QStringLiteral("Lütfen bir Öğrenci Seçiniz!"));
        return;
    }
    FrmYazdir->show();
    FrmBekle->show();
    FrmYazdir->raise();
    FrmBekle->raise();
    FrmYazdir->setEnabled(false);
    FrmAna->setEnabled(false);
    m_olaylar.yenidenBasla();
    m_spYazdir->setMaxRows(0);
    // The list reaches its view once, filled: a view relaid for every row written would cost
    // more than the count itself.
    {
        const GridRedrawPause cizimBekler(*m_spYazdir);
        listeyiKur();
    }

    FrmYazdir->setEnabled(true);
    FrmBekle->hide();
    if (m_spYazdir->maxRows() > 0)
        m_spYazdir->setActiveCell(1, 1);
}

void frm_GecmisSinavlarKonuAnalizListesi::listeyiKur()
{
    for (int r = 1; r <= m_spOgrenciler->maxRows(); ++r) {
        if (durdurulduMu())
            break;
        LblDurum->setText(QStringLiteral("Öğrencilere ait konular getiriliyor.."));
        if (m_spOgrenciler->cellText(r, gk::OgrenciSec) != QLatin1String("1"))
            continue;
        OgrenciSatirlariEkle(*m_spYazdir, *m_spDerslerKonular, m_spOgrenciler->cellText(r, gk::AdSoyad),
                             m_spOgrenciler->cellText(r, gk::OgrenciSinavlari),
                             m_spOgrenciler->cellText(r, gk::OgrenciNo), m_spOgrenciler->cellText(r, gk::OgrenciSinif));
    }
    SinavlariIsle();
    NetVeYuzdeHesapla(*m_spYazdir, TxtKacYanlis->text(), txtSinir->text(), optKucukDeger->isChecked());
    listeDuzenle();
}

void frm_GecmisSinavlarKonuAnalizListesi::SinavlariIsle()
{
    QStringList secilenSinavNolari;
    for (int r = 1; r <= m_spSinavlar->maxRows(); ++r)
        if (m_spSinavlar->cellText(r, gk::SinavSec) == QLatin1String("1"))
            secilenSinavNolari << m_spSinavlar->cellText(r, gk::SinavKodu);

    for (int n = 1; n <= secilenSinavNolari.size(); ++n) {
        const QString& sinav = secilenSinavNolari.at(n - 1);
        LblDurum->setText(QString::number(n) + QStringLiteral(". sınava ait bilgiler getiriliyor.."));
        // Each exam's start shows on the wait panel and takes a press of "Durdur", however
        // quick the exam before it was.
        m_olaylar.yenidenBasla();
        if (durdurulduMu())
            return;
        // The exam's answers, booklets and key, read once for all the list rows.
        // An exam whose key or answers cannot be marked is not counted, and the rows do not name
        // it among the exams they add up.
        GecmisSinavVerisi veri;
        QString red;
        const bool okundu = HataYakala(QStringLiteral("SinavlariIsle"), [&] {
            auto vt = DigerSinavDbAc(SinavDbYolu(ctx().AktifYil, sinav));
            if (const IsaretlemeAnahtari anahtar = DigerSinavAnahtariniOku(*vt); !anahtar.uygun())
                red = sinav + QStringLiteral(". sınav listeye katılmadı.\r\n") + anahtar.redMetni();
            else
                veri = GecmisSinavVerisi::oku(*vt, ListedekiAdlar(*m_spYazdir, sinav));
        });
        if (!okundu || !red.isEmpty()) {
            ListedenSinavCikar(*m_spYazdir, gk::LSinavlar, sinav);
            if (!red.isEmpty())
                showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
            continue;
        }
        const int son = m_spYazdir->maxRows();
        for (int r = 1; r <= son; ++r) {
            if (durdurulduMu())
                return;
            if (!SinavListesindeMi(m_spYazdir->cellText(r, gk::LSinavlar), sinav))
                continue;
            switch (SatiraSinavEkle(*m_spYazdir, r, veri)) {
            case GecmisKonuSayimi::Durum::AdYok: mesaj(this, QStringLiteral("Öğrencinin Adı Soyadı Bulunamadı!")); break;
            case GecmisKonuSayimi::Durum::CevapYok: mesaj(this, QStringLiteral("Öğrencinin Cevaplari Bulunamadı!")); break;
            case GecmisKonuSayimi::Durum::Tamam: break;
            }
        }
    }
}

void frm_GecmisSinavlarKonuAnalizListesi::listeDuzenle()
{
    for (int r = 1; r <= m_spYazdir->maxRows(); ++r) {
        LblDurum->setText(QStringLiteral("Liste Düzenleniyor!"));
        if (durdurulduMu())
            return;
        for (int c = 1; c <= gk::LNet; ++c) {
            if (durdurulduMu())
                return;
            const QString metin = m_spYazdir->cellText(r, c);
            if (metin == QLatin1String("0.00") || metin == QLatin1String("0"))
                m_spYazdir->setCellText(r, c, QString());
        }
    }
}

void frm_GecmisSinavlarKonuAnalizListesi::CmdYazdir_Click()
{
    const gk::ListeTipi tip = opOgrenci->isChecked() ? gk::ListeTipi::Ogrenci
                              : opSinif->isChecked() ? gk::ListeTipi::Sinif
                                                     : gk::ListeTipi::Genel;
    YazdirmaSirasi(*m_spYazdir, tip);
    m_rapor = std::make_unique<ar_KonuAnalizi_FazlaSinav>(*m_spYazdir, tip);
    m_rapor->showModal(this);
}

void frm_GecmisSinavlarKonuAnalizListesi::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
