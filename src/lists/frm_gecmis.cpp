#include "lists/frm_gecmis.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/Pointer.h"
#include "core/window/SinifSutunu.h"
#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "lists/ar_gecmisSinavListesi.h"
#include "lists/ar_oncekiler.h"
#include "lists/SatirSiralama.h"
#include "platform/chart/XYChart.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString TumuIsaretli = QStringLiteral("Tümü İşaretli");
const QString TumuIsaretsiz = QStringLiteral("Tümü İşaretsiz");
constexpr int F3 = 114;
constexpr int EnCokCubuk = 10;

GridTable* izgara(QObject* sahip, const QStringList& basliklar)
{
    auto* g = new GridTable(sahip);
    g->setMaxCols(basliklar.size());
    for (int c = 1; c <= basliklar.size(); ++c)
        g->setHeaderText(c, basliklar.at(c - 1));
    g->setMaxRows(0);
    return g;
}

QGroupBox* cerceve(QWidget* sahip, const QString& baslik, QWidget* icerik)
{
    auto* k = new QGroupBox(baslik, sahip);
    auto* d = new QVBoxLayout(k);
    d->addWidget(icerik);
    return k;
}

} // namespace

frm_gecmis::frm_gecmis(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_gecmis"));
    setWindowTitle(QStringLiteral("Geçmiş Sınavların Karşılaştırılması"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_sprS = izgara(this, {QString(), QStringLiteral("Sınıf Adı")});
    m_sprS->setCellType(-1, 1, CellType::checkBox());
    m_spr1 = izgara(this, {QStringLiteral("No"), QStringLiteral("Ad Soyad"), QString(), QString(), QStringLiteral(".")});
    m_spr1->setColHidden(3, true);
    m_spr1->setColHidden(4, true);
    m_spr1->setCellType(-1, 5, CellType::checkBox());
    TamSayiSutunu(*m_spr1, 1);
    m_sprSinavYillari = izgara(this, {QStringLiteral("Seç"), QStringLiteral("Sınav Yılı")});
    m_spr2 = izgara(this, {QStringLiteral("Seç"), QStringLiteral("Sınav Yılı"), QStringLiteral("Sınav No"),
                           QStringLiteral("Ad Soyad"), QString(), QStringLiteral("PUANI"), QString(), QString(),
                           QString()});
    for (int c : {5, 7, 8, 9})
        m_spr2->setColHidden(c, true);
    // The window sets the ticks of these two lists on a click; the grid must not do it again. The
    // other columns show the years and exams the lists are read back by: none takes typing.
    for (GridTable* g : {m_sprSinavYillari, m_spr2}) {
        g->setCellType(-1, 1, CellType::checkBox());
        for (int c = 1; c <= g->maxCols(); ++c)
            g->setLocked(-1, c, true);
    }
    m_VPuan = new GridTable(this);
    VPuanHazirla(*m_VPuan);
    m_SPR_LISTE = new GridTable(this);
    YazdirmaListesiHazirla(*m_SPR_LISTE);

    auto* ana = new QGridLayout(this);
    auto* baslik = new QGridLayout;
    const auto baslikKutusu = [&](const QString& ad, const QString& etiket, int sutun) {
        auto* k = adli(new QLineEdit(this), ad);
        k->setReadOnly(true);
        baslik->addWidget(new QLabel(etiket, this), 0, sutun * 2);
        baslik->addWidget(k, 0, sutun * 2 + 1);
        return k;
    };
    txtSinavNo = baslikKutusu(QStringLiteral("txtSinavNo"), QStringLiteral(" Sınav No"), 0);
    txtSinavAciklama = baslikKutusu(QStringLiteral("txtSinavAciklama"), QStringLiteral(" Sınav Açıklaması"), 1);
    txtSinavTarih = baslikKutusu(QStringLiteral("txtSinavTarih"), QStringLiteral(" Sınav Tarihi"), 2);
    ana->addLayout(baslik, 0, 0, 1, 4);

    auto* sinifGorunumu = adli(new GridView(m_sprS, this), QStringLiteral("sprS"));
    Check1 = adli(new QCheckBox(sinifGorunumu), QStringLiteral("Check1"));
    Check1->move(4, 4);
    ana->addWidget(cerceve(this, QStringLiteral("Sınıflar"), sinifGorunumu), 1, 0, 2, 1);

    auto* ogrenciler = new QWidget(this);
    auto* ogrenciDuzeni = new QVBoxLayout(ogrenciler);
    auto* ogrenciGorunumu = adli(new GridView(m_spr1, ogrenciler), QStringLiteral("spr1"));
    Check2 = adli(new QCheckBox(ogrenciGorunumu), QStringLiteral("Check2"));
    Check2->move(4, 4);
    txtNo = adli(new QLineEdit(ogrenciler), QStringLiteral("txtNo"));
    txtAdSoyad = adli(new QLineEdit(ogrenciler), QStringLiteral("txtAdSoyad"));
    auto* aramaDuzeni = new QHBoxLayout;
    aramaDuzeni->addWidget(txtNo, 1);
    aramaDuzeni->addWidget(txtAdSoyad, 3);
    ogrenciDuzeni->addWidget(ogrenciGorunumu);
    ogrenciDuzeni->addLayout(aramaDuzeni);
    ana->addWidget(cerceve(this, QStringLiteral(" Öğrenciler "), ogrenciler), 1, 1, 2, 1);

    auto* yillar = new QWidget(this);
    auto* yilDuzeni = new QVBoxLayout(yillar);
    yilDuzeni->addWidget(adli(new GridView(m_sprSinavYillari, yillar), QStringLiteral("sprSinavYillari")));
    cmdYilSec = DugmeYap(yillar, QStringLiteral("cmdYilSec"), TumuIsaretli, false);
    yilDuzeni->addWidget(cmdYilSec);
    ana->addWidget(cerceve(this, QStringLiteral("Sınav Yılları"), yillar), 1, 2);

    auto* sinavlar = new QWidget(this);
    auto* sinavDuzeni = new QVBoxLayout(sinavlar);
    sinavDuzeni->addWidget(adli(new GridView(m_spr2, sinavlar), QStringLiteral("spr2")));
    cmdSinavSec = DugmeYap(sinavlar, QStringLiteral("cmdSinavSec"), TumuIsaretsiz, false);
    sinavDuzeni->addWidget(cmdSinavSec);
    ana->addWidget(cerceve(this, QStringLiteral(" Öğrencinin Geçmiş Sınavları "), sinavlar), 1, 3);

    auto* secenekler = adli(new QGroupBox(QStringLiteral("Geçmiş Sınavlardaki Öğrenci;"), this), QStringLiteral("Frame5"));
    auto* secenekDuzeni = new QVBoxLayout(secenekler);
    OpSadeceNumara = adli(new QRadioButton(QStringLiteral("Numarasına Göre Aransın."), secenekler),
                          QStringLiteral("OpSadeceNumara"));
    OpNumaraAdiSoyadi = adli(new QRadioButton(QStringLiteral("Numara+Adı+Soyadı Göre Aransın."), secenekler),
                             QStringLiteral("OpNumaraAdiSoyadi"));
    OpSadeceNumara->setChecked(true);
    secenekDuzeni->addWidget(OpSadeceNumara);
    secenekDuzeni->addWidget(OpNumaraAdiSoyadi);
    ana->addWidget(secenekler, 2, 2, 1, 2);

    // The result table and the chart share one place; one of them is shown.
    frmliste = adli(new QWidget(this), QStringLiteral("frmliste"));
    auto* listeDuzeni = new QVBoxLayout(frmliste);
    listeDuzeni->addWidget(adli(new GridView(m_VPuan, frmliste), QStringLiteral("VPuan")));
    auto* listeAlti = new QHBoxLayout;
    auto* Command1 = DugmeYap(frmliste, QStringLiteral("Command1"), QStringLiteral("Puan Grafiği"), false);
    listeAlti->addWidget(Command1);
    listeAlti->addWidget(new QLabel(QStringLiteral("<F3> Satır Sil"), frmliste));
    listeAlti->addStretch();
    listeDuzeni->addLayout(listeAlti);
    frmGrafik = adli(new QWidget(this), QStringLiteral("frmGrafik"));
    auto* grafikDuzeni = new QVBoxLayout(frmGrafik);
    CW = adli(new chart::ChartViewer(frmGrafik), QStringLiteral("CW"));
    CW->setMinimumSize(650, 250);
    CW->hide();
    auto* Command3 = DugmeYap(frmGrafik, QStringLiteral("Command3"), QStringLiteral(" Başarı Tablosu"), false);
    grafikDuzeni->addWidget(CW);
    grafikDuzeni->addWidget(Command3, 0, Qt::AlignLeft);
    ana->addWidget(frmliste, 3, 0, 1, 4);
    ana->addWidget(frmGrafik, 3, 0, 1, 3);
    frmGrafik->hide();

    ProgressBar1 = adli(new QProgressBar(this), QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    ana->addWidget(ProgressBar1, 4, 0, 1, 4);

    auto* dugmeler = new QHBoxLayout;
    auto* CMD_YAZDIR_ISARETLI =
        DugmeYap(this, QStringLiteral("CMD_YAZDIR_ISARETLI"), QStringLiteral("İşaretli Öğrencileri Yazdır"), false);
    yazdir = DugmeYap(this, QStringLiteral("yazdir"), QStringLiteral("Ekrandaki Öğrenciyi &Yazdır"), false);
    auto* cmd_cikis = DugmeYap(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"), false);
    dugmeler->addStretch();
    for (QPushButton* d : {CMD_YAZDIR_ISARETLI, yazdir, cmd_cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler, 5, 0, 1, 4);

    connect(m_sprS, &GridTable::changed, this, [this](int c, int r) {
        if (c == 1 && r >= 1)
            OgrenciGetir();
    });
    connect(Check1, &QCheckBox::clicked, this,
            [this](bool isaretli) { SetSprText(*m_sprS, -1, 1, isaretli ? QStringLiteral("1") : QStringLiteral("0")); });
    connect(m_spr1, &GridTable::clicked, this, [this](int c, int r) {
        if (r >= 1)
            cmdGetir_Click();
        else
            SprSirala(*m_spr1, c, 1);
    });
    connect(m_spr1, &GridTable::keyUp, this, [this](int, int) { spr_click(); });
    connect(Check2, &QCheckBox::clicked, this,
            [this](bool isaretli) { SetSprText(*m_spr1, -1, 5, isaretli ? QStringLiteral("1") : QStringLiteral("0")); });
    txtNo->installEventFilter(this);
    txtAdSoyad->installEventFilter(this);
    connect(m_sprSinavYillari, &GridTable::clicked, this, [this](int, int r) { yilTikla(r); });
    connect(cmdYilSec, &QPushButton::clicked, this, [this] {
        tumunuIsaretle(cmdYilSec, *m_sprSinavYillari);
        // The working year's results are always read: no click could tick the year again.
        for (int r = 1; r <= m_sprSinavYillari->maxRows(); ++r)
            if (calismaYiliMi(r))
                SetSprText(*m_sprSinavYillari, r, 1, QStringLiteral("1"));
        cmdGetir_Click();
    });
    connect(m_spr2, &GridTable::clicked, this, [this](int, int r) { sinavTikla(r); });
    connect(cmdSinavSec, &QPushButton::clicked, this, [this] {
        tumunuIsaretle(cmdSinavSec, *m_spr2);
        SeciliSinavBilgileriniGetir(*m_VPuan, *m_spr2, GetSprText(*m_spr1, m_spr1->activeRow(), 1), m_sonuclar);
    });
    for (QRadioButton* s : {OpSadeceNumara, OpNumaraAdiSoyadi})
        connect(s, &QRadioButton::clicked, this, [this] { cmdGetir_Click(); });
    connect(m_VPuan, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == F3 && m_VPuan->maxRows() > 0)
            satirSil(m_VPuan->activeRow(), 1);
    });
    connect(m_VPuan, &GridTable::rightClicked, this, [this](int c, int r) {
        if (r >= 1)
            satirSil(r, c);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { panelGoster(false); });
    connect(Command3, &QPushButton::clicked, this, [this] { panelGoster(true); });
    connect(yazdir, &QPushButton::clicked, this, [this] { yazdir_Click(); });
    connect(CMD_YAZDIR_ISARETLI, &QPushButton::clicked, this, [this] { CMD_YAZDIR_ISARETLI_Click(); });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening.
    showBox(this, QStringLiteral("Bu işlem biraz uzun sürebilir.Lütfen tamam butonuna bastıktan sonra bekleyiniz."),
            QStringLiteral("Dikkat"), Icon::Information);
    resize(940, 573);
    FormuOrtala(this);
    const auto& c = ctx();
    txtSinavNo->setText(QString::number(c.AktifSinavNo));
    txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    txtSinavTarih->setText(c.AktifSinavTarihi);
    m_VPuan->setMaxRows(0);
    try {
        SiniflariGetir(*m_sprS);
        SinifSutunuGenislet(*sinifGorunumu, 2);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("siniflariGetir"), true);
    }
    OgrenciGetir();
    SinavYillariniGetir(*m_sprSinavYillari);
    cmdGetir_Click();
    ListeGorunur = true;
}

frm_gecmis::~frm_gecmis() = default;

QImage frm_gecmis::grafikResmi() const
{
    return CW->pixmap().toImage();
}

void frm_gecmis::spr_click()
{
    if (m_spr1->activeRow() >= 1)
        cmdGetir_Click();
    else
        SprSirala(*m_spr1, 1, 1);
}

void frm_gecmis::OgrenciGetir()
{
    ProgressBar1->setValue(0);
    GecmisOgrenciGetir(*m_spr1, *m_sprS, [this](int tamam, int toplam) {
        ProgressBar1->setMaximum(toplam);
        ProgressBar1->setValue(tamam);
        ProgressBar1->show();
    });
    ProgressBar1->hide();
}

void frm_gecmis::cmdGetir_Click()
{
    qint32 numara = 0;
    QString ad;
    if (m_spr1->maxRows() >= 1) {
        numara = qint32(N_TVALSayi(GetSprText(*m_spr1, m_spr1->activeRow(), 1)));
        ad = GetSprText(*m_spr1, m_spr1->activeRow(), 2);
    }
    m_sonuclar.clear();
    m_VPuan->setMaxRows(0);
    const bool adIle = OpNumaraAdiSoyadi->isChecked();
    m_spr2->setMaxRows(0);
    for (int r = 1; r <= m_sprSinavYillari->maxRows(); ++r)
        if (GetSprText(*m_sprSinavYillari, r, 1) == QLatin1String("1")
            && !OncekiSinavlariGetir(*m_VPuan, m_sonuclar, numara, ad,
                                     GetSprText(*m_sprSinavYillari, r, 2).left(4).trimmed(), adIle)) {
            // An exam that could not be read was told: the others are no list of the student's exams.
            m_sonuclar.clear();
            m_VPuan->setMaxRows(0);
            CWDuzenle();
            return;
        }
    for (const GecmisSinavKaydi& k : m_sonuclar) {
        if (k.AdSoyad.trimmed().isEmpty())
            continue;
        const int r = m_spr2->maxRows() + 1;
        m_spr2->setMaxRows(r);
        const QStringList hucreler{QStringLiteral("1"), k.SinavYili, k.SinavNo, k.AdSoyad, PuanMetni(k.FenPuan),
                                   PuanMetni(k.TopPuan)};
        for (int c = 1; c <= hucreler.size(); ++c)
            m_spr2->setCellText(r, c, hucreler.at(c - 1));
        m_spr2->setCellText(r, 9, k.SinavTarih);
    }
    CWDuzenle();
}

chart::XYChart GecmisSinavGrafigi(const QList<double>& puanlar, const QStringList& tarihler, bool mavi)
{
    const QString yazi = QStringLiteral("tahoma.ttf");
    chart::XYChart c(650, 250);
    c.setBackground(0xFFFFFF, 0x000000);
    c.addTitle(QStringLiteral("Sınavlar Arası Karşılaştırma Grafiği"), yazi, 10, 0x000000, 0x70FFFF00);
    c.setPlotArea(50, 50, 550, 150, chart::Transparent, 0xC0C0C0);
    c.addDataGroup(QStringLiteral("SBS Puanı"));
    c.addDataSet(puanlar, mavi ? 0x800000FF : 0x80FF0000);
    c.setValueLabels(QStringLiteral("{value}"), yazi, 8, 0x000000, 0);
    c.setXLabels(tarihler, 10);
    c.setYAxisScale(100, 600, 50, 25);
    c.addLegend(275, 20, yazi, 8, 0xDCFFFF, 0x000000);
    c.setToolTipFormat(QStringLiteral("{xLabel}:{value}"));
    return c;
}

void frm_gecmis::CWDuzenle()
{
    const int isaretli = GetSprSeciliRows(*m_spr2, 1);
    if (isaretli == 0) {
        CW->hide();
        yazdir->setEnabled(false);
        return;
    }
    CW->show();
    yazdir->setEnabled(true);
    const int n = std::min(isaretli, EnCokCubuk);
    QList<double> degerler(n);
    QStringList etiketler;
    for (int i = 0; i < n; ++i)
        etiketler << QString();
    int i = n - 1;
    for (int r = m_spr2->maxRows(); r >= 1 && i >= 0; --r) {
        if (m_spr2->cellText(r, 1) != QLatin1String("1"))
            continue;
        // An exam without a score keeps its place and date but gets no bar.
        degerler[i] = Regional::parseNumber(m_spr2->cellText(r, 6)).value_or(chart::NoValue);
        etiketler[i] = m_spr2->cellText(r, 9);
        --i;
    }
    chart::XYChart c = GecmisSinavGrafigi(
        degerler, etiketler, VIniKontrol(QStringLiteral("0"), QStringLiteral("1")) == QLatin1String("1"));
    CW->setChart(c);
    ImlecNormal();
}

void frm_gecmis::yazdir_Click()
{
    if (!ListeGorunur) {
        raporGoster(std::make_unique<ar_oncekiler>(grafikResmi(), GetSprText(*m_spr1, m_spr1->activeRow(), 1, true),
                                                   GetSprText(*m_spr1, m_spr1->activeRow(), 2)));
        return;
    }
    m_SPR_LISTE->setMaxRows(0);
    YazdirmaListesi(*m_SPR_LISTE).ekle(*m_VPuan, OpNumaraAdiSoyadi->isChecked());
    listeyiGoster(QStringLiteral("Öğrencinin işaretli sınavlarında sonucu yok."));
}

void frm_gecmis::CMD_YAZDIR_ISARETLI_Click()
{
    m_SPR_LISTE->setMaxRows(0);
    YazdirmaListesi liste(*m_SPR_LISTE);
    for (int r = 1; r <= m_spr1->maxRows(); ++r) {
        if (GetSprText(*m_spr1, r, 5) != QLatin1String("1"))
            continue;
        m_spr1->setActiveCell(r, 1);
        cmdGetir_Click();
        liste.blokEkle(*m_VPuan, OpNumaraAdiSoyadi->isChecked());
    }
    listeyiGoster(QStringLiteral("Listede işaretli öğrenci yok ya da işaretli öğrencilerin sınav sonucu yok."));
}

void frm_gecmis::listeyiGoster(const QString& bosNedeni)
{
    if (m_SPR_LISTE->maxRows() == 0)
        ListelenecekOgrenciYok(this, bosNedeni);
    else
        raporGoster(std::make_unique<ar_gecmisSinavListesi>(*m_SPR_LISTE));
}

void frm_gecmis::raporGoster(std::unique_ptr<report::Report> rapor)
{
    m_rapor = std::move(rapor);
    m_rapor->showModal(this);
}

void frm_gecmis::ara(QLineEdit* kutu, int sutun)
{
    QString metin = kutu->text();
    const int r = SprBaslayanBul(*m_spr1, metin, sutun, 0, 1);
    if (r == 0)
        return;
    SprHucreyeGit(*m_spr1, r, 1);
    cmdGetir_Click();
}

bool frm_gecmis::calismaYiliMi(int satir) const
{
    return GetSprText(*m_sprSinavYillari, satir, 2).left(4) == ctx().AktifYil;
}

void frm_gecmis::yilTikla(int satir)
{
    if (satir < 1 || calismaYiliMi(satir))
        return;
    SetSprText(*m_sprSinavYillari, satir, 1,
               GetSprText(*m_sprSinavYillari, satir, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    if (m_spr1->maxRows() > 0)
        cmdGetir_Click();
}

void frm_gecmis::sinavTikla(int satir)
{
    if (satir < 1)
        return;
    SetSprText(*m_spr2, satir, 1,
               GetSprText(*m_spr2, satir, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    SeciliSinavBilgileriniGetir(*m_VPuan, *m_spr2, GetSprText(*m_spr1, m_spr1->activeRow(), 1), m_sonuclar);
}

void frm_gecmis::tumunuIsaretle(QPushButton* dugme, GridTable& liste)
{
    const bool isaretle = dugme->text() == TumuIsaretli;
    dugme->setText(isaretle ? TumuIsaretsiz : TumuIsaretli);
    SetSprText(liste, -1, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

void frm_gecmis::satirSil(int satir, int sutun)
{
    SprHucreyeGit(*m_VPuan, satir, sutun);
    if (showBox(this, QString::number(satir) + QStringLiteral(". satırdaki öğrenci bilgisini silmek istiyor musunuz?"),
                QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo, 1) != Answer::Yes)
        return;
    m_VPuan->deleteRow(satir);
    if (m_VPuan->maxRows() > 0)
        SprHucreyeGit(*m_VPuan, std::min(satir, m_VPuan->maxRows()), sutun);
}

void frm_gecmis::panelGoster(bool liste)
{
    ListeGorunur = liste;
    frmGrafik->setVisible(!liste);
    frmliste->setVisible(liste);
    (liste ? frmliste : frmGrafik)->raise();
}

bool frm_gecmis::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyRelease && (nesne == txtNo || nesne == txtAdSoyad))
        ara(static_cast<QLineEdit*>(nesne), nesne == txtNo ? 1 : 2);
    return QDialog::eventFilter(nesne, olay);
}
