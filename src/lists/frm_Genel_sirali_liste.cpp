#include "lists/frm_Genel_sirali_liste.h"
#include "core/ExamRecords.h"
#include "core/window/Kutular.h"
#include "core/window/SayiKutusu.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/FileHelpers.h"
#include "core/GrupAdlari.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/OlayAraligi.h"
#include "core/window/SinavBasligi.h"
#include "core/window/WindowPlacement.h"
#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSiralama.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/OgrenciArama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString dizi(const char* ad, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

const QStringList siraAdlari{QStringLiteral("Öğrenci Numarası'na göre"), QStringLiteral("Öğrenci Sınıfına göre"),
                             QStringLiteral("Öğrenci Adına göre"),       QStringLiteral("Puana Göre"),
                             QStringLiteral("Öğrenci Okullarına göre"),  QStringLiteral("Öğrenci Soyadına göre"),
                             QStringLiteral("Şubesine Göre"),            QStringLiteral("Puana Göre  (Telefon No'lu )"),
                             QStringLiteral("Net'e göre")};

const QStringList yardimSatirlari{QStringLiteral("Sınava giren tüm öğrencilerin "),
                                  QStringLiteral("değerlendirildiği bir listedir. Ad Soyad ve "),
                                  QStringLiteral("Numara bilgileri işaretlendiğinde sıralama "),
                                  QStringLiteral("bu seçeneklere göre yapılacaktır. Puana "),
                                  QStringLiteral("göre sıralama isteniyorsa puan türünde "),
                                  QStringLiteral("işaretlenen seçeneğe göre sıralama "),
                                  QStringLiteral("yapılacaktır. ")};

} // namespace

frm_Genel_sirali_liste::frm_Genel_sirali_liste(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_Genel_sirali_liste"));
    setWindowTitle(QStringLiteral("Genel Sıralı Listeler"));
    // A fixed window: it can be neither maximised nor minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = adli(new QWidget(this), QStringLiteral("Frame1"));
    auto* ana = new QVBoxLayout(Frame1);

    auto* baslik = new QGridLayout;
    m_sinav = SinavBaslikKutulariYap(Frame1, baslik);
    ana->addLayout(baslik);

    // The course family and the score type are fixed choices that the layouts read.
    auto* dersCercevesi = adli(new QGroupBox(Frame1), QStringLiteral("Frame3"));
    auto* dersDuzeni = new QHBoxLayout(dersCercevesi);
    Option3[0] = adli(new QRadioButton(QStringLiteral("4 Ders (Tür-Mat-Fen-Sos)"), dersCercevesi), dizi("Option3", 0));
    Option3[1] = adli(new QRadioButton(QStringLiteral("8 Ders (Tür-Tar-Coğ-Mat-Geo-Fiz-Kim-Bio)"), dersCercevesi),
                      dizi("Option3", 1));
    dersDuzeni->addWidget(Option3[0]);
    dersDuzeni->addWidget(Option3[1]);
    dersCercevesi->hide();
    ana->addWidget(dersCercevesi);

    auto* puanTuru = new QWidget(Frame1);
    auto* puanTuruDuzeni = new QHBoxLayout(puanTuru);
    auto* puanEtiketi = adli(new QLabel(QStringLiteral(" Puan Sıralaması"), puanTuru), dizi("Label1", 12));
    Option1 = adli(new QRadioButton(QStringLiteral("FM Puanı"), puanTuru), QStringLiteral("Option1"));
    Option2 = adli(new QRadioButton(QStringLiteral("TM Puanı"), puanTuru), QStringLiteral("Option2"));
    Option2->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(puanEtiketi), static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2)}) {
        puanTuruDuzeni->addWidget(w);
        w->hide();
    }
    ana->addWidget(puanTuru);

    auto* siraCercevesi = adli(new QGroupBox(QStringLiteral("Sıralama"), Frame1), QStringLiteral("Frame2"));
    auto* siraDuzeni = new QGridLayout(siraCercevesi);
    for (int i = 0; i < siraAdlari.size(); ++i) {
        auto* s = adli(new QRadioButton(siraAdlari.at(i), siraCercevesi), dizi("siralama", i));
        siraDuzeni->addWidget(s, i / 2, i % 2);
        siralama.append(s);
        connect(s, &QRadioButton::clicked, this, [this] { siralama_Click(); });
    }
    Check_genelsira = adli(new QCheckBox(QStringLiteral("Genel Sıra Çıkmasın"), siraCercevesi),
                           QStringLiteral("Check_genelsira"));
    siraDuzeni->addWidget(Check_genelsira, 4, 1);
    Check_genelsira->hide();
    siralama.at(PuanaGore)->setChecked(true);
    ana->addWidget(siraCercevesi);

    auto* suzgec = new QGridLayout;
    const auto satirBasligi = [&](const QString& metin, int satir, int sutun) {
        suzgec->addWidget(new QLabel(metin, Frame1), satir, sutun);
    };
    for (int i = 0; i < 2; ++i) {
        satirBasligi(i == 0 ? QStringLiteral(" Başlangıç Numara") : QStringLiteral(" Bitiş Numara"), 0, i * 3);
        text_1[i] = adli(new QLineEdit(Frame1), dizi("text_1", i));
        VeriGirisKutusuYap(text_1[i]);
        SayiKutusuYap(text_1[i]);
        Command2[i] = adli(new QPushButton(QStringLiteral("..."), Frame1), dizi("Command2", i));
        Command2[i]->setAutoDefault(false);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Frame6->Command2_Click(i); });
        suzgec->addWidget(text_1[i], 0, i * 3 + 1);
        suzgec->addWidget(Command2[i], 0, i * 3 + 2);
    }
    satirBasligi(QStringLiteral(" Başlangıç Sınıf"), 1, 0);
    cmb_sinifbas = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbas"));
    suzgec->addWidget(cmb_sinifbas, 1, 1);
    satirBasligi(QStringLiteral(" Bitiş Sınıf"), 1, 3);
    cmb_sinifbit = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbit"));
    // The boxes grow to the longest class they list, filled after they first show: a class named
    // within its branch is told from another branch's only whole.
    for (QComboBox* c : {cmb_sinifbas, cmb_sinifbit})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    suzgec->addWidget(cmb_sinifbit, 1, 4);
    for (int i = 0; i < 2; ++i) {
        satirBasligi(i == 0 ? QStringLiteral(" Başlangıç Puanı") : QStringLiteral(" Bitiş Puanı"), 2, i * 3);
        // "###.###" with the program's decimal comma; an untyped place reads as a zero digit.
        puan[i] = adli(new QLineEdit(Frame1), dizi("puan", i));
        puan[i]->setInputMask(QStringLiteral("000,000;_"));
        VeriGirisKutusuYap(puan[i]);
        puan[i]->installEventFilter(this);
        suzgec->addWidget(puan[i], 2, i * 3 + 1);
    }
    ana->addLayout(suzgec);

    chkGnlSira = adli(new QCheckBox(QStringLiteral("Genel Sıra Listede Gösterilmesin"), Frame1),
                      QStringLiteral("chkGnlSira"));
    chkSinavaGirmeyen = adli(new QCheckBox(QStringLiteral("Sınava girmeyen öğrenciler de gösterilsin"), Frame1),
                             QStringLiteral("chkSinavaGirmeyen"));
    chkaciklama = adli(new QCheckBox(QStringLiteral("Sınav açıklaması listede çıksın"), Frame1),
                       QStringLiteral("chkaciklama"));
    chkaciklama->setChecked(true);
    for (QCheckBox* k : {chkGnlSira, chkSinavaGirmeyen, chkaciklama})
        ana->addWidget(k);

    auto* FraTelefon = adli(new QGroupBox(Frame1), QStringLiteral("FraTelefon"));
    auto* telefonDuzeni = new QHBoxLayout(FraTelefon);
    LblTelefon = adli(new QLabel(QStringLiteral("Telefon Seçimi"), FraTelefon), QStringLiteral("LblTelefon"));
    CmbTelefon = adli(new QComboBox(FraTelefon), QStringLiteral("CmbTelefon"));
    check_ozel = adli(new QCheckBox(QStringLiteral("Özel Okul Puanı Çıkmasın"), FraTelefon), QStringLiteral("check_ozel"));
    check_ozel->hide();
    telefonDuzeni->addWidget(LblTelefon);
    telefonDuzeni->addWidget(CmbTelefon);
    telefonDuzeni->addWidget(check_ozel);
    ana->addWidget(FraTelefon);

    bar = adli(new QProgressBar(Frame1), QStringLiteral("bar"));
    bar->setRange(0, 100);
    // The bar's room stays while it is hidden: a press that shows it does not resize the window,
    // which would lay the whole window out and paint it afresh.
    QSizePolicy yer = bar->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(yer);
    bar->hide();
    ana->addWidget(bar);

    m_spread = new GridTable(this);
    SiraliListeTablosuHazirla(*m_spread);
    m_spreadGorunumu = adli(new GridView(m_spread, Frame1), QStringLiteral("spread"));
    m_spreadGorunumu->hide();
    Command1 = adli(new QPushButton(Frame1), QStringLiteral("Command1"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* dugmeler = new QHBoxLayout;
    auto* liste_al = adli(new QPushButton(QStringLiteral("Y&azdır"), Frame1), QStringLiteral("liste_al"));
    auto* cmd_cikis = adli(new QPushButton(QStringLiteral("Çı&kış"), Frame1), QStringLiteral("cmd_cikis"));
    auto* help = adli(new QPushButton(QStringLiteral("Yardım"), Frame1), QStringLiteral("help"));
    for (QPushButton* d : {liste_al, cmd_cikis, help}) {
        d->setAutoDefault(false);
        dugmeler->addWidget(d);
    }
    ana->addLayout(dugmeler);
    connect(liste_al, &QPushButton::clicked, this, [this] { liste_al_Click(); });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { yardimGoster(true); });

    yardim = adli(new QGroupBox(QStringLiteral(" Yardım "), this), QStringLiteral("yardim"));
    auto* yardimDuzeni = new QVBoxLayout(yardim);
    auto* Text2 = adli(new QPlainTextEdit(yardim), QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    QString yardimMetni;
    for (const QString& satir : yardimSatirlari)
        yardimMetni += satir + QStringLiteral("\r\n");
    Text2->setPlainText(yardimMetni);
    kapat = adli(new QLabel(QStringLiteral("Kapat"), yardim), QStringLiteral("kapat"));
    kapat->installEventFilter(this);
    yardimDuzeni->addWidget(Text2);
    yardimDuzeni->addWidget(kapat);
    yardim->hide();

    auto* pencere = new QVBoxLayout(this);
    pencere->addWidget(Frame1);
    pencere->addWidget(yardim);
    adjustSize();
    Frame6 = new OgrenciAramaPaneli(this, Frame1, {text_1[0], text_1[1]});
    Frame6->setGeometry(width() / 8, height() / 8, width() * 3 / 4, height() * 3 / 4);

    // Loading.
    FormuOrtala(this);
    TelefonSecimiGoster();
    CmbTelefon->clear();
    CmbTelefon->addItems(TelefonKaynaklari());
    CmbTelefon->setCurrentIndex(0);
    const auto& c = ctx();
    KttSinavi = KttSinaviMi(c.AktifSinavNo);
    m_sinav.txtSinavNo->setText(QString::number(c.AktifSinavNo));
    m_sinav.txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    m_sinav.txtSinavTarih->setText(SinavTarihiGetir(c.AktifSinavNo, false, c.AktifYil));
    Option3[c.BesDers == 1 ? 0 : 1]->setChecked(true);
    Ogrencigetir(*m_spread, secim(), true);
    ComboDoldur();
    SpreadSort1(*m_spread, siraliliste::No, 1, 1);
}

frm_Genel_sirali_liste::~frm_Genel_sirali_liste() = default;

void frm_Genel_sirali_liste::ComboDoldur()
{
    cmb_sinifbas->clear();
    cmb_sinifbit->clear();
    cmb_sinifbas->addItem(QString());
    cmb_sinifbit->addItem(QString());
    const QStringList siniflar = SiraliListeSiniflari();
    cmb_sinifbas->addItems(siniflar);
    cmb_sinifbit->addItems(siniflar);
    for (QComboBox* c : {cmb_sinifbas, cmb_sinifbit})
        c->setMinimumWidth(c->sizeHint().width());
}

void frm_Genel_sirali_liste::TelefonSecimiGoster()
{
    CmbTelefon->hide();
    LblTelefon->hide();
    const auto& c = ctx();
    if (c.DersaneBaglantisi && siralama.at(TelefonluPuanaGore)->isChecked() &&
        QDir(Fs::resolve(c.DersaneYolu)).exists() && DosyaVarMi(c.DersaneYolu + QStringLiteral("\\Zuvorid.Mdb"))) {
        CmbTelefon->show();
        LblTelefon->show();
    }
}

int frm_Genel_sirali_liste::seciliSira() const
{
    for (int i = 0; i < siralama.size(); ++i)
        if (siralama.at(i)->isChecked())
            return i;
    return PuanaGore;
}

SiraliListeSecimi frm_Genel_sirali_liste::secim() const
{
    const auto puanMetni = [](const QLineEdit* k) { return StrDegistir(k->displayText(), QStringLiteral("_"), QStringLiteral("0")); };
    SiraliListeSecimi s;
    s.sinavaGirmeyenler = chkSinavaGirmeyen->isChecked();
    s.basNo = text_1[0]->text();
    s.bitNo = text_1[1]->text();
    s.basSinif = cmb_sinifbas->currentText();
    s.bitSinif = cmb_sinifbit->currentText();
    s.basPuan = puanMetni(puan[0]);
    s.bitPuan = puanMetni(puan[1]);
    s.fmPuani = Option1->isChecked();
    s.tmPuani = Option2->isChecked();
    s.sekizDers = Option3[1]->isChecked();
    s.soyadOnce = siralama.at(SoyadaGore)->isChecked();
    s.genelSiraYok = chkGnlSira->isChecked();
    s.telefonSecimi = !CmbTelefon->isHidden();
    s.telefonKaynagi = CmbTelefon->currentIndex();
    return s;
}

void frm_Genel_sirali_liste::Command1_Click()
{
    if (!NumaraAraligiUygun(this, {text_1[0], text_1[1]}))
        return;
    bar->setValue(0);
    bar->show();
    Ogrencigetir(*m_spread, secim(), false, CubukAdimi(*bar));
    SiraliListeSirala(*m_spread, seciliSira(), PuanSutunu(KttSinavi, Option1->isChecked()));
    bar->hide();
    if (m_spread->maxRows() == 0) {
        showBox(this, QStringLiteral("Koşullara uygun Öğrenci bulunamadı"), QStringLiteral("Bulunamadı"),
                Icon::Information);
        CalismaKilidi::odakla(text_1[0]);
    }
}

void frm_Genel_sirali_liste::liste_al_Click()
{
    // Ordering the students lets events through: until the list has been shown no press starts
    // another, changes what it holds or closes the window.
    CalismaKilidi kilit(this, CerceveKontrolleri(Frame1, {bar}));
    if (!kilit)
        return;
    Command1_Click();
    // Closed meanwhile: the list is not shown over a window that is going.
    if (m_spread->maxRows() == 0 || CalismaKilidi::kapatmaIstendi(this))
        return;
    const QString ad = SiraliListeRaporu(Option3[1]->isChecked(), seciliSira(), KttSinavi);
    const SiraliListeKaynagi kaynak{m_spread,           chkaciklama->isChecked(), Option1->isChecked(),
                                    Option2->isChecked(), seciliSira(),             Check_genelsira->isChecked()};
    m_rapor.reset();
    m_rapor = SiraliListeYap(ad, kaynak);
    if (!m_rapor) {
        kullanilamiyor();
        return;
    }
    m_rapor->showModal(this);
}

void frm_Genel_sirali_liste::siralama_Click()
{
    TelefonSecimiGoster();
    const bool net = siralama.at(NeteGore)->isChecked();
    if (!net)
        Check_genelsira->setChecked(false);
    Check_genelsira->setVisible(net);
}

void frm_Genel_sirali_liste::kullanilamiyor()
{
    IslevHenuzYok(this);
}

void frm_Genel_sirali_liste::yardimGoster(bool goster)
{
    yardim->setVisible(goster);
    if (goster)
        yardim->raise();
    Frame1->setEnabled(!goster);
}

bool frm_Genel_sirali_liste::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == kapat && olay->type() == QEvent::MouseButtonRelease) {
        yardimGoster(false);
        return true;
    }
    for (QLineEdit* k : puan)
        if (nesne == k && olay->type() == QEvent::FocusOut)
            k->setText(StrDegistir(k->displayText(), QStringLiteral("_"), QStringLiteral("0")));
    return QDialog::eventFilter(nesne, olay);
}

void frm_Genel_sirali_liste::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
