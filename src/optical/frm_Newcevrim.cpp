#include "optical/frm_Newcevrim.h"

#include "core/ExamRecords.h"
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/IniAccess.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/SinavBasligi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/ProgressBar.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "optical/CevrimAlanlari.h"
#include "core/window/Buttons.h"
#include "optical/Frm_OptikForm.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KitapcikTahmini.h"
#include "optical/KontrolListesi.h"
#include "optical/KontrolListesiDoldurma.h"
#include "optical/OptikDataKlasoru.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/CevapAnahtariKontrol.h"
#include "scoring/KatsayiYukleme.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString yardimMetni = QStringLiteral(
    "Çevrimi yapabilmeniz için gerekli \r\nolan ilk şart optik datanın bulunduğu \r\nyolu doğru seçebilmenizdir. \r\n"
    "Doğru data yolunu seçtikten sonra Optik Parametreler bölümünde datanın alanlarını işaretleyip \r\n"
    "başlangıç ve bitiş kolonlarını, altlarında gösterilen örnek datanın kolonlarından yararlanarak \r\n"
    "her veri türü için bir kez giriniz. \r\n"
    "KİTAPÇIK CİNSİ alanı bir karakter uzunluğunda olmalıdır; bu alan girilmezse bütün öğrenciler \r\n"
    "'A' kitapçığı almış sayılır. \r\n"
    "Ardından çevrimi başlatınız; çevrim puanlamayı da yapar. \r\n"
    "Data kontrol bölümünde sonucu inceleyip düzeltiniz, ardından puan hesaplaması ile bitiriniz. \r\n"
    "Optik datanın ilk satırlarında (0000 numara ile kodlanmış) okunan cevap anahtarını, \r\n"
    "o sırada gösterilen mesaj ile kaydedebilirsiniz. \r\n");

QColor odakRengi() { return GridTable::fromBgr(0xD2D2F4); }

void renkVer(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk.isValid() ? renk : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

QLineEdit* kilitliKutu(QWidget* sahip, const QString& ad)
{
    auto* k = adli(new QLineEdit(sahip), ad);
    k->setReadOnly(true);
    return k;
}

// A data file that is there and cannot be read: named with why, never as a missing one.
void dataOkunamadi(QWidget* sahip, const FileState& data)
{
    showBox(sahip, data.message() + QStringLiteral("\r\nOptik datanın okuma iznini denetleyip tekrar deneyiniz."),
            QStringLiteral("Data Okunamadı"), Icon::Critical);
}

} // namespace

frm_Newcevrim::frm_Newcevrim(QWidget* parent)
    : QDialog(parent), m_sprIlk(new GridTable(this)), m_spread(new GridTable(this)), m_cevaplar(new GridTable(this)),
      m_sorusay(new GridTable(this)), m_sprHatalar(new GridTable(this)), m_sprKontrol(new GridTable(this)),
      m_sprdat(new GridTable(this)), m_sprogr(new GridTable(this)),
      m_okuma(this, [this] { return QList<QWidget*>{m_Frame10}; })
{
    setObjectName(QStringLiteral("frm_Newcevrim"));
    setWindowTitle(QStringLiteral("Optik Data Dosyası ile Sınav Değerlendirme"));
    kur();
    qApp->installEventFilter(this);
    yukle();
}

frm_Newcevrim::~frm_Newcevrim()
{
    qApp->removeEventFilter(this);
}

QFrame* frm_Newcevrim::panel(const QString& ad, const QString& baslik)
{
    auto* f = adli(new QFrame(this), ad);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    auto* duzen = new QVBoxLayout(f);
    if (!baslik.isEmpty())
        duzen->addWidget(new QLabel(baslik, f));
    static_cast<QGridLayout*>(layout())->addWidget(f, 0, 0);
    return f;
}

void frm_Newcevrim::kur()
{
    new QGridLayout(this);
    kurVeriSecimi();
    kurCevrim();
    kurKontrolListesi();
    kurSonuclar();
    kurHatalar();
    kurArama();

    alan::tasarla(*m_spread);
    anahtar::tasarla(*m_cevaplar);
    m_sprIlk->applyDesign(kl::tasarim());
}

void frm_Newcevrim::kurVeriSecimi()
{
    m_Frame9 = panel(QStringLiteral("Frame9"), QStringLiteral("Optik Data Seçimi"));
    auto* d = static_cast<QVBoxLayout*>(m_Frame9->layout());
    auto* Command5 = DugmeYap(m_Frame9, QStringLiteral("Command5"), QStringLiteral("Dizin ve Dosya Türü Seç"));
    d->addWidget(Command5);
    d->addWidget(new QLabel(QStringLiteral("Optik Data Yolu"), m_Frame9));
    m_yol = kilitliKutu(m_Frame9, QStringLiteral("yol"));
    m_yol->installEventFilter(this);
    d->addWidget(m_yol);
    GridDesign dosyalar;
    dosyalar.columns = {{QStringLiteral("Optik Datalar"), 30, false, CellType::text()},
                        {QStringLiteral("Tarih"), 12, false, CellType::text()}};
    m_sprdat->applyDesign(dosyalar);
    for (int c = 1; c <= m_sprdat->maxCols(); ++c)
        m_sprdat->setLocked(-1, c, true);
    m_sprdatView = adli(new GridView(m_sprdat, m_Frame9), QStringLiteral("sprdat"));
    d->addWidget(m_sprdatView);
    auto* alt = new QHBoxLayout;
    auto* cmdTamam = DugmeYap(m_Frame9, QStringLiteral("cmdTamam"), QStringLiteral("T&amam"));
    auto* Command6 = DugmeYap(m_Frame9, QStringLiteral("Command6"), QStringLiteral("Çı&kış"));
    auto* help = DugmeYap(m_Frame9, QStringLiteral("help"), QStringLiteral("Yardım"));
    alt->addWidget(help);
    alt->addStretch();
    alt->addWidget(cmdTamam);
    alt->addWidget(Command6);
    d->addLayout(alt);
    connect(Command5, &QPushButton::clicked, this, &frm_Newcevrim::Command5_Click);
    connect(cmdTamam, &QPushButton::clicked, this, &frm_Newcevrim::cmdTamam_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_Newcevrim::Command6_Click);
    connect(m_sprdat, &GridTable::dblClicked, this, [this](int, int r) { if (r > 0) cmdTamam_Click(); });

    m_soruframe = panel(QStringLiteral("soruframe"), QString());
    m_soruframe->setVisible(false);
    auto* s = static_cast<QVBoxLayout*>(m_soruframe->layout());
    s->addWidget(new QLabel(QStringLiteral("Optik Data Türü"), m_soruframe));
    m_Combo1 = adli(new QComboBox(m_soruframe), QStringLiteral("Combo1"));
    m_Combo1->installEventFilter(this);
    s->addWidget(m_Combo1);
    m_Command3 = DugmeYap(m_soruframe, QStringLiteral("Command3"), QString());
    m_Command3->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    s->addWidget(m_Command3);
    connect(m_Combo1, &QComboBox::activated, this, [this] { DosyaListesiniYenile(); });
    connect(m_Command3, &QPushButton::clicked, this, &frm_Newcevrim::Command3_Click);

    m_yardim = panel(QStringLiteral("yardim"), QStringLiteral(" Yardım "));
    m_yardim->setVisible(false);
    auto* Text1 = adli(new QPlainTextEdit(yardimMetni, m_yardim), QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    m_yardim->layout()->addWidget(Text1);
    m_kapat = adli(new QLabel(QStringLiteral("Kapat"), m_yardim), QStringLiteral("kapat"));
    m_kapat->installEventFilter(this);
    m_yardim->layout()->addWidget(m_kapat);
    connect(help, &QPushButton::clicked, this, [this] { one(m_yardim); });
}

void frm_Newcevrim::kurCevrim()
{
    m_Frame10 = panel(QStringLiteral("Frame10"), QStringLiteral("Optik Data Çevrimi"));
    auto* d = static_cast<QVBoxLayout*>(m_Frame10->layout());
    auto* sinav = new QGridLayout;
    m_txtSinavNo = kilitliKutu(m_Frame10, QStringLiteral("txtSinavNo"));
    m_txtSinavTarih = kilitliKutu(m_Frame10, QStringLiteral("txtSinavTarih"));
    m_txtSinavAciklama = kilitliKutu(m_Frame10, QStringLiteral("txtSinavAciklama"));
    sinav->addWidget(new QLabel(QStringLiteral(" Sınav No"), m_Frame10), 0, 0);
    sinav->addWidget(m_txtSinavNo, 1, 0);
    sinav->addWidget(new QLabel(QStringLiteral(" Sınav Tarihi"), m_Frame10), 0, 1);
    sinav->addWidget(m_txtSinavTarih, 1, 1);
    sinav->addWidget(new QLabel(QStringLiteral(" Sınav Açıklaması"), m_Frame10), 0, 2);
    sinav->addWidget(m_txtSinavAciklama, 1, 2);
    d->addLayout(sinav);
    m_lblyol = adli(new QLabel(m_Frame10), QStringLiteral("lblyol"));
    d->addWidget(m_lblyol);
    auto secenek = [&](const QString& ad, const QString& metin, QWidget* sahip) {
        auto* c = adli(new QCheckBox(metin, sahip), ad);
        sahip->layout()->addWidget(c);
        return c;
    };
    m_ChkSil = secenek(QStringLiteral("ChkSil"), QStringLiteral("Daha önce yapılmış olan optik okuma ve hesaplamayı SİL"), m_Frame10);
    m_chk_Aktarma = secenek(QStringLiteral("chk_Aktarma"),
                            QStringLiteral("Bu sınavdaki hesaplamalar DERSHANE programına AKTARILMASIN"), m_Frame10);
    m_chk_DersanedenGetir = secenek(QStringLiteral("chk_DersanedenGetir"),
                                    QStringLiteral("Öğrencinin İSİM ve SINIF bilgisini MARUN DERSHANE programından getir."), m_Frame10);
    m_param_hesap = secenek(QStringLiteral("param_hesap"),
                            QStringLiteral("Aritmetik Ortalama ve Standart Sapma değerlerini bu sınavdaki öğrenci netlerinden HESAPLA."),
                            m_Frame10);
    auto* Frame1 = adli(new QFrame(m_Frame10), QStringLiteral("Frame1"));
    new QVBoxLayout(Frame1);
    m_Chk_AdSoyad = secenek(QStringLiteral("Chk_AdSoyad"), QStringLiteral("AD SOYAD yer değiştir."), Frame1);
    Frame1->layout()->addWidget(new QLabel(QStringLiteral("Çevrim sırasında AD SOYAD hanelerinin yerlerini değiştirir."), Frame1));
    d->addWidget(Frame1);
    m_pic1 = adli(new IlerlemeKutusu(m_Frame10), QStringLiteral("pic1"));
    m_pic1->setMinimumHeight(20);
    m_pic1->setVisible(false);
    d->addWidget(m_pic1);
    d->addWidget(adli(new QLabel(QStringLiteral("Lütfen istediğiniz hesaplama şeklini Sabit Bilgiler formu üzerinde seçiniz."),
                                 m_Frame10), QStringLiteral("Label23")));
    auto* alt = new QHBoxLayout;
    m_Cevir = DugmeYap(m_Frame10, QStringLiteral("Cevir"), QStringLiteral("O&ptik Data Çevrimi"));
    auto* parametre = DugmeYap(m_Frame10, QStringLiteral("parametre"), QStringLiteral("Optik P&arametreler"));
    auto* Command7 = DugmeYap(m_Frame10, QStringLiteral("Command7"), QStringLiteral("Optik Data &Seç"));
    auto* cmd_cikis = DugmeYap(m_Frame10, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    for (auto* b : {m_Cevir, parametre, Command7, cmd_cikis})
        alt->addWidget(b);
    d->addLayout(alt);
    connect(m_Cevir, &QPushButton::clicked, this, &frm_Newcevrim::Cevir_Click);
    connect(parametre, &QPushButton::clicked, this, &frm_Newcevrim::parametre_Click);
    connect(Command7, &QPushButton::clicked, this, &frm_Newcevrim::Command7_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void frm_Newcevrim::one(QWidget* p)
{
    p->setVisible(true);
    p->raise();
}

// ---- load and unload ----

void frm_Newcevrim::yukle()
{
    FormuOrtala(this);
    const QString sinavNo = QString::number(ctx().AktifSinavNo);
    KttSinavi = KttSinaviMi(ctx().AktifSinavNo);
    m_txtSinavNo->setText(sinavNo);
    m_txtSinavTarih->setText(ctx().AktifSinavTarihi);
    m_txtSinavAciklama->setText(ctx().AktifSinavAciklamasi.trimmed());
    m_Combo1->addItems({QString(), QStringLiteral("*.DAT"), QStringLiteral("*.TXT"), QStringLiteral("*.*")});
    m_Combo1->setCurrentIndex(1);
    YolOku();
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    if (ctx().SinavDbAcik)
        Sorusaybul(*m_sorusay);
    try {
        GetHesaplamaKatSayilariFromSinavDb();
    } catch (const PlatformError&) {
        // Told already; the window still opens, and a conversion reads the constants again.
    }
    one(m_Frame9);
    m_Frame10->setEnabled(false);
    IsaretKontrolu = N_TVALSayi(KttIniOku(QStringLiteral("ISARET"), sinavNo)) == 1;
    m_chk_Aktarma->setEnabled(ctx().DersaneBaglantisi);
    m_param_hesap->setEnabled(false);
}

void frm_Newcevrim::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}

void frm_Newcevrim::changeEvent(QEvent* olay)
{
    if (olay->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        setWindowState(Qt::WindowNoState);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow() && m_fileAdlari.isEmpty() && m_soruframe->isHidden())
        Command5_Click();
    QDialog::changeEvent(olay);
}

void frm_Newcevrim::keyPressEvent(QKeyEvent* olay)
{
    // Esc goes back from the results; otherwise it does nothing.
    if (olay->key() == Qt::Key_Escape) {
        if (!m_frmsonuc->isHidden())
            cmdgeridon_Click();
        return;
    }
    QDialog::keyPressEvent(olay);
}

bool frm_Newcevrim::eventFilter(QObject* nesne, QEvent* olay)
{
    auto* w = qobject_cast<QWidget*>(nesne);
    if (olay->type() == QEvent::KeyPress && w && (w == this || isAncestorOf(w)) && w->window() == this) {
        auto* tus = static_cast<QKeyEvent*>(olay);
        // The filter sits on the whole application, before any control: while a reading runs, its
        // shortcuts would start work on the list being filled.
        const bool kisayol = (tus->key() == Qt::Key_F && tus->modifiers() == Qt::ControlModifier)
                             || tus->key() == Qt::Key_F10
                             || ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
                                 && (w == m_Combo1 || w == m_TxtBasla));
        if (kisayol && CalismaKilidi::suruyor(this))
            return true;
        if (tus->key() == Qt::Key_F && tus->modifiers() == Qt::ControlModifier) {
            aramayiAc();
            return true;
        }
        if (tus->key() == Qt::Key_F10) {
            Command13_Click();
            return true;
        }
        const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
        if (enter && w == m_Combo1) {
            DosyaListesiniYenile();
            return true;
        }
        if (enter && w == m_TxtBasla) {
            TxtBasla_Enter();
            return true;
        }
    }
    if (w == m_yol && olay->type() == QEvent::FocusIn) {
        renkVer(m_yol, odakRengi());
        m_yol->setCursorPosition(int(m_yol->text().size()));
    } else if (w == m_yol && olay->type() == QEvent::FocusOut) {
        renkVer(m_yol, QColor());
    } else if (w == m_kapat && olay->type() == QEvent::MouseButtonRelease) {
        m_yardim->setVisible(false);
    }
    for (QLineEdit* k : {m_txt_arama_no, m_txt_arama_sinif, m_txt_arama_ad}) {
        if (w != k)
            continue;
        if (olay->type() == QEvent::FocusIn)
            aramaKutusuOdak(k);
        else if (olay->type() == QEvent::FocusOut)
            renkVer(k, QColor());
    }
    for (int i = 0; i < 4; ++i)
        if (w == m_TxtArama[i] && olay->type() == QEvent::FocusIn)
            TxtArama_GotFocus(i);
    return QDialog::eventFilter(nesne, olay);
}

// ---- data-file panel ----

void frm_Newcevrim::sprdatDoldur(const QString& klasor)
{
    DosyaListesiDoldur(*m_sprdat, klasor, m_fileAdlari);
}

void frm_Newcevrim::YolOku()
{
    try {
        QString klasor = IniOkuYaz(QStringLiteral("GET"), OptikDataIni(), QStringLiteral("OPTIK"), QStringLiteral("yol"));
        const QString desen = IniOkuYaz(QStringLiteral("GET"), OptikDataIni(), QStringLiteral("OPTIK"), QStringLiteral("data"));
        if (klasor.toUpper() == QLatin1String("C:\\"))
            klasor = QStringLiteral("C:");
        if (klasor.trimmed().isEmpty()) {
            m_fileKlasor = ctx().VeriYolu;
            m_fileDesen = QStringLiteral("*.dat");
        } else if (DosyaVarMi(klasor, true)) {
            m_fileKlasor = klasor;
            m_fileDesen = desen;
        } else {
            m_fileKlasor = ctx().VeriYolu;
            m_fileDesen = QStringLiteral("*.*");
        }
        m_fileAdlari = KlasorDosyalari(m_fileKlasor, m_fileDesen);
        m_yol->setText(Fs::display(m_fileKlasor));
        SeciliDizin = m_fileKlasor;
        m_lblyol->setText(m_yol->text());
        sprdatDoldur(SeciliDizin);
        const QString ilk = m_sprdat->cellText(1, 1).trimmed();
        if (!ilk.isEmpty() && !FileState::of(m_yol->text() + QLatin1Char('/') + ilk).missing())
            m_yol->setText(Fs::display(m_yol->text() + QLatin1Char('/') + ilk));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Yol okuma"), true);
    }
}

void frm_Newcevrim::DosyaListesiniYenile()
{
    m_fileKlasor = QStringLiteral("c:");
    m_fileDesen = QStringLiteral("*.mah");
    m_fileAdlari.clear();
    if (!DosyaVarMi(m_yol->text(), true))
        return;
    m_fileKlasor = m_yol->text();
    m_fileDesen = m_Combo1->currentText().trimmed();
    m_fileAdlari = KlasorDosyalari(m_fileKlasor, m_fileDesen);
}

void frm_Newcevrim::Command5_Click()
{
    try {
        const QString onceki = SeciliDizin;
        SeciliDizin = DizinSecDialog(this, QStringLiteral("Optik Datanın içinde bulunduğu klasörü yazınız.")).toString();
        const bool secildi = !SeciliDizin.trimmed().isEmpty();
        if (!secildi)
            SeciliDizin = onceki;
        m_yol->setText(Fs::display(SeciliDizin));
        // The folder is remembered only when the user chose one: a cancelled dialog writes nothing.
        if (secildi && !m_yol->text().trimmed().isEmpty() && DosyaVarMi(m_yol->text(), true))
            // Remembered for the next opening only; the conversion uses the folder shown, and goes
            // on once a file that did not take it has been told.
            (void)IniYazYaDaSoyle(OptikDataIni(), QStringLiteral("OPTIK"), QStringLiteral("yol"), m_yol->text().trimmed(),
                                  QStringLiteral("Optik data klasörü"));
        one(m_soruframe);
        m_Frame9->setEnabled(false);
        m_Frame10->setEnabled(false);
        m_Command3->setFocus();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("command5 click"), true);
    }
}

void frm_Newcevrim::Command3_Click()
{
    DosyaListesiniYenile();
    // Remembered for the next opening only; the conversion uses the file chosen, and goes on once
    // a file that did not take it has been told.
    (void)IniYazYaDaSoyle(OptikDataIni(), QStringLiteral("OPTIK"), QStringLiteral("data"), m_Combo1->currentText().trimmed(),
                          QStringLiteral("Optik data dosya türü"));
    m_soruframe->setVisible(false);
    m_Frame9->setEnabled(true);
    if (m_yol->text().toUpper() == QLatin1String("C:\\"))
        m_yol->setText(QStringLiteral("C:"));
    sprdatDoldur(m_yol->text());
    m_sprdatView->setFocus();
}

void frm_Newcevrim::Command6_Click()
{
    if (m_yol->text() != m_lblyol->text())
        m_lblyol->setText(m_yol->text());
    m_Frame9->setVisible(false);
    m_Frame10->setEnabled(true);
    m_Cevir->setFocus();
}

void frm_Newcevrim::cmdTamam_Click()
{
    if (m_sprdat->maxRows() == 0)
        return;
    m_yol->setText(Fs::display(SeciliDizin + QLatin1Char('/') + m_sprdat->cellText(m_sprdat->activeRow(), 1)));
    m_lblyol->setText(m_yol->text());
    Command6_Click();
}

void frm_Newcevrim::Command7_Click()
{
    m_Frame10->setEnabled(false);
    one(m_Frame9);
}

// ---- the start of a conversion ----

void frm_Newcevrim::Cevir_Click()
{
    // A conversion empties the exam's converted rows and answer sheets and stores new ones.
    if (CalismaKilidi::suruyor(this) || !YazmaYetkisiVarMi(this))
        return;
    m_yol->setText(StrDegistir(m_yol->text(), QStringLiteral("\\\\"), QStringLiteral("\\")));
    // A folder there is the data folder with no file chosen in it yet.
    const FileState data = FileState::of(m_yol->text());
    if (data.missing() || data.kind() == FileState::Kind::Folder) {
        showBox(this, QStringLiteral("Data dosyası bulunamadı.Optik datanın yolunu ve adını kontrol ediniz."),
             QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    if (!data.readable()) {
        dataOkunamadi(this, data);
        return;
    }
    // The checks of the key, the key, the field map and the reading go through one session of the
    // exam database: a session costs a schema read and a damage check.
    std::optional<SinavDbOturumu> oturum;
    oturum.emplace();
    try {
        if (CevapAnahtariEksik(sinavDb())) {
            showBox(this, QStringLiteral("Sınavda kullanılan kitapçıklara ait eksik cevap girişi bulunmaktadır.\r\n"
                                      "Sabit bilgilerdeki kitapçık sayısını kontrol ediniz."),
                 QStringLiteral("Dikkat"), Icon::Information);
            return;
        }
        // Refused at the start: the evaluation could not mark with such a key.
        if (const QString sira = CevapAnahtariSiraRed(sinavDb()); !sira.isEmpty()) {
            showBox(this, sira, QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
        // A ticked option deletes the old conversion only in the store that replaces it, so the
        // start writes nothing.
        if (!ChkSil()
            && showBox(this,
                       QStringLiteral("'Daha önce yapılmış olan optik okuma ve hesaplamayı SİL' seçeneğini İŞARETLEMEDİNİZ.\r\n"
                                      "Bu sınav için daha önce yapılmış bir Optik Data çevrimi varsa yeni çevrimden önce "
                                      "silinmesi gerekmektedir.\r\n"
                                      "Eğer yapılmış olan sınavın üzerine öğrenci EKLEMEK istiyorsanız işleme DEVAM ediniz.\r\n"
                                      "Eğer eski çevrimi silmek istiyorsanız ilgili alanı işaretleyiniz.\r\n\r\n"
                                      "İşleme DEVAM etmek istiyor musunuz ?"),
                       QStringLiteral("Dikkat!!!"), Icon::Information, Buttons::YesNo, 1)
                   != Answer::Yes)
            return;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Cevir"), true);
        return;
    }
    if (!Cevapanahtarbul(ctx().SinavDbAcik ? &sinavDb() : nullptr))
        return;
    ParamGetir();
    kimlik.BulunanSinif.clear();
    if (!ParametreVar) {
        showBox(this, QStringLiteral("Parametreleri girmeniz gerekmektedir"), QStringLiteral("Dikkat ! Parametreler girilmemiş."),
             Icon::Critical);
        parametre_Click();
        return;
    }
    // The old conversion that the store replaces lends no names of its classical rows.
    if (ChkSil())
        kimlik.KlasikKayitVar = false;
    else
        KlasikKontrolEt();
    m_sprIlk->setMaxRows(0);
    // The note of an earlier run; a file that stays is written over by the next one.
    (void)DosyaSil(ctx().VeriYolu + QStringLiteral("\\ZKLPar.txt"));
    OgrenciBilgisiOku();
    oturum.reset();
    one(m_frmdevam);
    if (m_sprIlk->maxRows() > 0)
        m_sprIlkView->setFocus();
}

void frm_Newcevrim::parametre_Click()
{
    Frm_OptikForm editor(this);
    editor.exec();
    ParamGetir();
    m_spread->setActiveCell(1, 1);
}

void frm_Newcevrim::OgrenciBilgisiOku()
{
    if (m_yol->text().isEmpty())
        return;
    ImlecBekle();
    m_yol->setText(StrDegistir(m_yol->text(), QStringLiteral("\\\\"), QStringLiteral("\\")));
    // A folder there is the data folder with no file chosen in it yet.
    const FileState data = FileState::of(m_yol->text());
    if (data.missing() || data.kind() == FileState::Kind::Folder) {
        showBox(this, QStringLiteral("Data bulunamadı. Optik Datanın yolunu ve adını kontrol ederek tekrar deneyiniz"),
             QStringLiteral("Data Bulunamadı"), Icon::Critical);
        ImlecNormal();
        return;
    }
    if (!data.readable()) {
        ImlecNormal();
        dataOkunamadi(this, data);
        return;
    }
    QFile dosya(data.path());
    QByteArray bayt;
    try {
        openForReading(dosya);
        bayt = OptikDataBaytlari(dosya);
    } catch (const PlatformError& e) {
        showBox(this, e.description(), QStringLiteral("Data Okunamadı"), Icon::Critical);
        ImlecNormal();
        return;
    }
    const OptikDataDosyasi satirlar(std::move(bayt));

    // The reading counts its time from here. The window is locked, the bar shown and drawn and
    // pending events let through at a person's pace (`m_okuma`), never at every percent: each time
    // costs a paint of the window, which a short file would otherwise pay a hundred times. A
    // reading too short to be seen shows neither, and no press reaches the window meanwhile.
    if (!m_okuma.basla())
        return;
    const auto kilidiAc = qScopeGuard([this] {
        m_pic1->setVisible(false);
        m_okuma.bitir();
    });
    // The list is written row by row and drawn once, when it is complete.
    const GridRedrawPause dur(*m_sprIlk);
    m_sprIlk->setMaxRows(0);

    DoldurmaAyarlari ayarlar;
    ayarlar.dersanedenGetir = m_chk_DersanedenGetir->isChecked();
    ayarlar.isaretKontrolu = IsaretKontrolu;
    ayarlar.adSoyadDegistir = m_Chk_AdSoyad->isChecked();
    ayarlar.besDers = ctx().BesDers;
    KontrolListesiDoldur(*m_sprIlk, satirlar, CevrimAlanlari::spreaddenAl(*m_spread), ayarlar, kimlik, *m_sorusay,
                         *m_cevaplar, [this](int w, int n) {
                             if (!m_okuma.zamaniGeldi())
                                 return;
                             if (!m_pic1->isVisible())
                                 one(m_pic1);
                             IlerlemeCubuguCiz(m_pic1, w, n, QString(), QColor(Qt::red), Qt::white);
                             m_okuma.olaylariGecir();
                         });
    ImlecNormal();
}

// ---- the window's operations on its grids ----

bool frm_Newcevrim::ChkSil() const { return m_ChkSil->isChecked(); }
bool frm_Newcevrim::chk_Aktarma() const { return m_chk_Aktarma->isChecked(); }
bool frm_Newcevrim::param_hesap() const { return m_param_hesap->isChecked(); }
QString frm_Newcevrim::txtSinavTarih() const { return m_txtSinavTarih->text(); }

bool frm_Newcevrim::Cevapanahtarbul(db::Database* sinavDb)
{
    try {
        const QString red = sinavDb ? anahtar::Cevapanahtarbul(*m_cevaplar, *sinavDb) : anahtar::Cevapanahtarbul(*m_cevaplar);
        if (red.isEmpty())
            return true;
        showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
        return false;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Cevapanahtarbul"), true);
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
        return false;
    }
}

void frm_Newcevrim::ParamGetir() { ParametreVar = alan::ParamGetir(*m_spread); }
qint16 frm_Newcevrim::SoruSayisiNe(const QString& dersAdi) const { return ::SoruSayisiNe(*m_sorusay, dersAdi); }
QString frm_Newcevrim::AdCevir(const QString& adSoyad) const { return ::AdCevir(adSoyad); }

void frm_Newcevrim::KlasikKontrolEt() { kimlik.KlasikKontrolEt(); }
QString frm_Newcevrim::KlasikKontrol(qint32 no) { return kimlik.KlasikKontrol(no); }

QString frm_Newcevrim::CevaplardanKitapcikBul(const QString& cevaplarMetni) const
{
    return ::CevaplardanKitapcikBul(*m_cevaplar, cevaplarMetni);
}
