#include "lists/frm_SinavKarsilastirma.h"

#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "lists/SatirSiralama.h"
#include "lists/ar_SinavOrtalamaListeleri.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/OgrenciArama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString TumuIsaretli = QStringLiteral("Tü&mü İşaretli");
const QString TumuIsaretsiz = QStringLiteral("Tü&mü İşaretsiz");

QString dizi(const char* ad, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

} // namespace

frm_SinavKarsilastirma::frm_SinavKarsilastirma(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_SinavKarsilastirma"));
    setWindowTitle(QStringLiteral("Yapılan Sınavların Ortalamalarına Göre Listeler"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_sprsinavno = new GridTable(this);
    m_sprsinavno->setMaxCols(3);
    m_sprsinavno->setHeaderText(1, QStringLiteral("Seç"));
    m_sprsinavno->setHeaderText(2, QStringLiteral("Sınav No"));
    m_sprsinavno->setHeaderText(3, QStringLiteral("Sınav Tarihi"));
    // The window sets the ticks on a click; the grid must not do it a second time.
    m_sprsinavno->setCellType(-1, 1, CellType::checkBox());
    m_sprsinavno->setLocked(-1, 1, true);
    TamSayiSutunu(*m_sprsinavno, 2);
    m_spogr = new GridTable(this);
    m_spogr1 = new GridTable(this);
    for (GridTable* g : {m_spogr, m_spogr1})
        g->setMaxCols(spogr::SutunSayisi);

    Frame1 = adli(new QWidget(this), QStringLiteral("Frame1"));
    auto* ana = new QGridLayout(Frame1);
    sinavGorunumu = adli(new GridView(m_sprsinavno, Frame1), QStringLiteral("sprsinavno"));
    cmdisaret = DugmeYap(Frame1, QStringLiteral("cmdisaret"), TumuIsaretli, false);
    ana->addWidget(sinavGorunumu, 0, 0, 6, 1);
    ana->addWidget(cmdisaret, 6, 0);

    auto* suzgec = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        suzgec->addWidget(new QLabel(i == 0 ? QStringLiteral(" Başlangıç Numara") : QStringLiteral(" Bitiş Numara"), Frame1), i, 0);
        text_1[i] = adli(new QLineEdit(Frame1), dizi("text_1", i));
        SayiKutusuYap(text_1[i]);
        suzgec->addWidget(text_1[i], i, 1);
        auto* ara = DugmeYap(Frame1, dizi("Command2", i), QStringLiteral("..."), false);
        connect(ara, &QPushButton::clicked, this, [this, i] { Frame6->Command2_Click(i); });
        suzgec->addWidget(ara, i, 2);
    }
    suzgec->addWidget(new QLabel(QStringLiteral(" Başlangıç Sınıf"), Frame1), 2, 0);
    cmb_sinifbas = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbas"));
    suzgec->addWidget(cmb_sinifbas, 2, 1);
    suzgec->addWidget(new QLabel(QStringLiteral(" Bitiş Sınıf"), Frame1), 3, 0);
    cmb_sinifbit = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbit"));
    suzgec->addWidget(cmb_sinifbit, 3, 1);
    ana->addLayout(suzgec, 0, 1);

    chkGelisim = adli(new QCheckBox(QStringLiteral("İlk ve son üç sınavın ortalamasını karşılaştır"), Frame1),
                      QStringLiteral("chkGelisim"));
    chkSinavaGirmeyen = adli(new QCheckBox(QStringLiteral("Girmediği sınav ortalamayı etkilemesin"), Frame1),
                             QStringLiteral("chkSinavaGirmeyen"));
    ana->addWidget(chkGelisim, 1, 1);
    ana->addWidget(chkSinavaGirmeyen, 2, 1);

    auto* ogrenci = new QGroupBox(QStringLiteral("Geçmiş Sınavlardaki Öğrenci;"), Frame1);
    auto* ogrenciDuzeni = new QVBoxLayout(ogrenci);
    OpSadeceNumara = adli(new QRadioButton(QStringLiteral("Numarasına Göre Aransın."), ogrenci), QStringLiteral("OpSadeceNumara"));
    OpNumaraAdiSoyadi = adli(new QRadioButton(QStringLiteral("Numara+Adı+Soyadı Göre Aransın."), ogrenci),
                             QStringLiteral("OpNumaraAdiSoyadi"));
    OpSadeceNumara->setChecked(true);
    ogrenciDuzeni->addWidget(OpSadeceNumara);
    ogrenciDuzeni->addWidget(OpNumaraAdiSoyadi);
    ana->addWidget(ogrenci, 3, 1);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), Frame1);
    auto* siraDuzeni = new QGridLayout(siralama);
    optnumara = adli(new QRadioButton(QStringLiteral("Numara"), siralama), QStringLiteral("optnumara"));
    optadsoyad = adli(new QRadioButton(QStringLiteral("İsim"), siralama), QStringLiteral("optadsoyad"));
    optpuan = adli(new QRadioButton(QStringLiteral("Puan"), siralama), QStringLiteral("optpuan"));
    optNet = adli(new QRadioButton(QStringLiteral("Net Sayısı"), siralama), QStringLiteral("optNet"));
    optnumara->setChecked(true);
    siraDuzeni->addWidget(optnumara, 0, 0);
    siraDuzeni->addWidget(optadsoyad, 0, 1);
    siraDuzeni->addWidget(optpuan, 1, 0);
    siraDuzeni->addWidget(optNet, 1, 1);
    ana->addWidget(siralama, 4, 1);

    Picture1 = adli(new QProgressBar(Frame1), QStringLiteral("Picture1"));
    Picture1->hide();
    ana->addWidget(Picture1, 5, 1);
    auto* dugmeler = new QHBoxLayout;
    liste_al = DugmeYap(Frame1, QStringLiteral("liste_al"), QStringLiteral("Y&azdır"), false);
    auto* cmd_cikis = DugmeYap(Frame1, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"), false);
    dugmeler->addWidget(liste_al);
    dugmeler->addWidget(cmd_cikis);
    ana->addLayout(dugmeler, 6, 1);
    auto* aciklama = adli(new QLabel(QStringLiteral("Net Sayiları, sınavlara ait net sayılarının toplamıdır. Toplam "
                                                    "doğru/yanlış sayısından el edilen değerden farklılık gösterebilir."),
                                     Frame1),
                          QStringLiteral("LblAciklama"));
    aciklama->setWordWrap(true);
    aciklama->setStyleSheet(QStringLiteral("color: blue"));
    ana->addWidget(aciklama, 7, 0, 1, 2);

    auto* pencere = new QVBoxLayout(this);
    pencere->addWidget(Frame1);
    resize(511, 438);
    Frame6 = new OgrenciAramaPaneli(this, Frame1, {text_1[0], text_1[1]});
    Frame6->setGeometry(width() / 8, height() / 8, width() * 3 / 4, height() * 3 / 4);

    connect(m_sprsinavno, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0)
            SprSirala(*m_sprsinavno, c, 1);
        else
            SetSprText(*m_sprsinavno, r, 1,
                       GetSprText(*m_sprsinavno, r, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    });
    connect(cmdisaret, &QPushButton::clicked, this, [this] {
        const bool isaretle = cmdisaret->text() == TumuIsaretli;
        SetSprText(*m_sprsinavno, -1, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
        cmdisaret->setText(isaretle ? TumuIsaretsiz : TumuIsaretli);
    });
    connect(liste_al, &QPushButton::clicked, this, [this] { liste_al_Click(); });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);
    m_baslaticilar = {sinavGorunumu, cmdisaret, text_1[0], text_1[1], findChild<QWidget*>(dizi("Command2", 0)),
                      findChild<QWidget*>(dizi("Command2", 1)), cmb_sinifbas, cmb_sinifbit, chkGelisim,
                      chkSinavaGirmeyen, ogrenci, siralama, liste_al, cmd_cikis};

    // Loading.
    FormuOrtala(this);
    SinavListesiniDoldur(*m_sprsinavno);
    const QStringList siniflar = SinifComboDoldur();
    cmb_sinifbas->addItems(siniflar);
    cmb_sinifbit->addItems(siniflar);
}

frm_SinavKarsilastirma::~frm_SinavKarsilastirma() = default;

OrtalamaSecimi frm_SinavKarsilastirma::secim() const
{
    OrtalamaSecimi s;
    s.basNo = text_1[0]->text();
    s.bitNo = text_1[1]->text();
    s.basSinif = cmb_sinifbas->currentText();
    s.bitSinif = cmb_sinifbit->currentText();
    s.sinavaGirmeyen = chkSinavaGirmeyen->isChecked();
    s.adIle = OpNumaraAdiSoyadi->isChecked();
    s.puanSirasi = optpuan->isChecked();
    return s;
}

OrtalamaSirasi frm_SinavKarsilastirma::sira() const
{
    if (optadsoyad->isChecked())
        return OrtalamaSirasi::Isim;
    if (optpuan->isChecked())
        return OrtalamaSirasi::Puan;
    if (optNet->isChecked())
        return OrtalamaSirasi::Net;
    return OrtalamaSirasi::Numara;
}

void frm_SinavKarsilastirma::liste_al_Click()
{
    // Reading the exams and sorting the list let events through. Until the list is shown no press
    // starts a second gathering, changes what is read or its order, or closes the window.
    CalismaKilidi kilit(this, m_baslaticilar);
    if (!kilit || !NumaraAraligiUygun(this, {text_1[0], text_1[1]}))
        return;
    const bool gelisim = chkGelisim->isChecked();
    bool okundu = false;
    if (gelisim) {
        okundu = OgrenciGelisimi(*m_spogr1, *m_spogr, *m_sprsinavno, secim());
    } else {
        Picture1->show();
        okundu = OgrenciSinavlariOku(*m_spogr, *m_sprsinavno, secim(), [this](int j, int n) {
            Picture1->setMaximum(n);
            Picture1->setValue(j);
            QCoreApplication::processEvents();
        });
        Picture1->hide();
    }
    // An exam that could not be read was told: a list of the others is no list of the ticked.
    if (!okundu)
        return;
    if ((gelisim ? m_spogr1 : m_spogr)->maxRows() == 0) {
        ListelenecekOgrenciYok(this, QStringLiteral("Sınav işaretlenmedi ya da işaretli sınavlarda seçilen sınıf ve numaralara "
                                                    "uyan öğrenci yok."));
        return;
    }
    for (GridTable* g : {m_spogr, m_spogr1})
        OrtalamaListesiSirala(*g, sira());
    // Closed meanwhile: the list is not shown over a window that is going.
    if (CalismaKilidi::kapatmaIstendi(this))
        return;
    const OrtalamaListesiKaynagi kaynak{m_spogr, m_spogr1, sira()};
    if (gelisim)
        m_rapor = std::make_unique<ar_Gelisim_genel_sirali_liste>(kaynak);
    else
        m_rapor = std::make_unique<ar_Gecmis_genel_sirali_liste>(kaynak);
    m_rapor->showModal(this);
}

void frm_SinavKarsilastirma::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
