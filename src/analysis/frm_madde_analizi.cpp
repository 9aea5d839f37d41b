#include "analysis/frm_madde_analizi.h"

#include "analysis/DagitimPlani.h"
#include "analysis/MaddeSonucTablosu.h"
#include "analysis/SinifPaneli.h"
#include "analysis/ar_madde_analizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/ProgressBar.h"
#include "core/window/SinavBasligi.h"
#include "core/window/WindowPlacement.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

const QStringList yardimSatirlari{QStringLiteral("Seçilen derslere göre sorulara verilen "),
                                  QStringLiteral("yanıtlar incelenmektedir. Her soruya "),
                                  QStringLiteral("verilen cevaplar ve bunların yüzdeleri "),
                                  QStringLiteral("listelenmektedir. Verilmiş olan cevaplarda "),
                                  QStringLiteral("Doğrular mavi renk ile belirtilmiştir."),
                                  QStringLiteral("Ders ve kitapçık seçimine göre analiz "),
                                  QStringLiteral("değişecektir.")};

// Runs one step of the analysis; a failure goes to the common error report under the step's
// name and the run goes on with its next step.
template <typename F>
void adim(const QString& rutin, F&& f)
{
    try {
        f();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), rutin, true);
    }
}

} // namespace

frm_madde_analizi::frm_madde_analizi(QWidget* sahip)
    : QDialog(sahip), m_calisma(this, [this] {
          // Until the table is complete nothing starts another analysis, changes the course or
          // classes it reads, prints or closes the window.
          return CerceveKontrolleri(m_ana, {Picture3});
      })
{
    setObjectName(QStringLiteral("frm_madde_analizi"));
    setWindowTitle(QStringLiteral("Madde Analizleri"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_ana = new QWidget(this);
    auto* ana = new QVBoxLayout(m_ana);
    auto* baslik = new QGridLayout;
    m_sinav = SinavBaslikKutulariYap(m_ana, baslik);
    ana->addLayout(baslik);

    // The course options: one frame per course family, each its own option group.
    for (int i = 0; i < 16; ++i)
        op_ders.append(nullptr);
    const auto dersCercevesi = [&](const QString& ad, bool besDers) {
        auto* c = adli(new QGroupBox(QStringLiteral(" Ders Seçimi "), m_ana), ad);
        auto* d = new QGridLayout(c);
        int n = 0;
        for (const MaddeDersi& ders : MaddeDersleri(besDers)) {
            auto* o = adli(new QRadioButton(ders.baslik, c), QStringLiteral("op_ders(%1)").arg(ders.indeks));
            d->addWidget(o, n / 5, n % 5);
            ++n;
            op_ders[ders.indeks] = o;
            connect(o, &QRadioButton::clicked, this, [this, i = ders.indeks] { op_ders_Click(i); });
        }
        ana->addWidget(c);
        return c;
    };
    frmSekizDers = dersCercevesi(QStringLiteral("frmSekizDers"), false);
    frmDortDers = dersCercevesi(QStringLiteral("frmDortDers"), true);
    op_ders[0]->setChecked(true);
    op_ders[10]->setChecked(true);

    m_siniflar = new SinifPaneli(QStringLiteral("Madde Analizi hesabına sokulacak sınıfları seçiniz."), m_ana);
    connect(m_siniflar, &SinifPaneli::degisti, this, [this] {
        m_spread->setMaxRows(0);
        calistirmaAc();
    });
    ana->addWidget(m_siniflar);

    // The order options keep a frame of their own, so they form one option group.
    auto* siraCercevesi = new QWidget(m_ana);
    auto* sira = new QHBoxLayout(siraCercevesi);
    opt_soru = adli(new QRadioButton(QStringLiteral("Soru Numarası Sırasında Listele"), siraCercevesi),
                    QStringLiteral("opt_soru"));
    opt_yuzde = adli(new QRadioButton(QStringLiteral("% Doğru Sırasında Listele"), siraCercevesi),
                     QStringLiteral("opt_yuzde"));
    opt_yuzde->setChecked(true);
    for (QRadioButton* o : {opt_soru, opt_yuzde}) {
        sira->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { calistirmaAc(); });
    }
    ana->addWidget(siraCercevesi);

    m_spread = new GridTable(this);
    MaddeSonucTablosuHazirla(*m_spread);
    m_spreadGorunumu = adli(new GridView(m_spread, m_ana), QStringLiteral("Spread"));
    ana->addWidget(m_spreadGorunumu, 1);
    ana->addWidget(adli(new QLabel(QStringLiteral("Doğru Cevaplar Mavi renkle işaretlenmiştir."), m_ana),
                        QStringLiteral("Label2(1)")));
    Picture3 = adli(new IlerlemeKutusu(m_ana), QStringLiteral("Picture3"));
    Picture3->setMinimumHeight(20);
    Picture3->hide();
    ana->addWidget(Picture3);

    auto* dugmeler = new QHBoxLayout;
    madde_analizi = DugmeYap(m_ana, QStringLiteral("madde_analizi"), QStringLiteral("Madde &Analizi"), false);
    auto* liste_al = DugmeYap(m_ana, QStringLiteral("liste_al"), QStringLiteral("&Yazdır"), false);
    auto* help = DugmeYap(m_ana, QStringLiteral("help"), QStringLiteral("Yardım"), false);
    auto* cmd_cikis = DugmeYap(m_ana, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"), false);
    for (QPushButton* d : {madde_analizi, liste_al, help, cmd_cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);
    connect(madde_analizi, &QPushButton::clicked, this, [this] { madde_analizi_Click(); });
    connect(liste_al, &QPushButton::clicked, this, [this] { panelGoster(frmyaz, true); });
    connect(help, &QPushButton::clicked, this, [this] { panelGoster(yardim, true); });
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Hidden working controls.
    Text1 = adli(new QLineEdit(m_ana), QStringLiteral("Text1"));
    Text1->hide();
    m_vaSpread1 = new GridTable(this);

    frmyaz = adli(new QGroupBox(this), QStringLiteral("frmyaz"));
    auto* yaz = new QVBoxLayout(frmyaz);
    yaz->addWidget(new QLabel(QStringLiteral("Liste Tipi Seçimi"), frmyaz));
    yatayA4 = adli(new QRadioButton(QStringLiteral("Yatay A4 (Konu isimli)"), frmyaz), QStringLiteral("yatayA4"));
    dikA4 = adli(new QRadioButton(QStringLiteral("Dik A4"), frmyaz), QStringLiteral("dikA4"));
    dikA4->setChecked(true);
    auto* Command6 = DugmeYap(frmyaz, QStringLiteral("Command6"), QStringLiteral("Ön İzleme"), false);
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    for (QWidget* w : {static_cast<QWidget*>(yatayA4), static_cast<QWidget*>(dikA4), static_cast<QWidget*>(Command6)})
        yaz->addWidget(w);
    frmyaz->hide();

    yardim = adli(new QGroupBox(QStringLiteral(" Yardım "), this), QStringLiteral("yardim"));
    auto* yardimDuzeni = new QVBoxLayout(yardim);
    auto* Text2 = adli(new QPlainTextEdit(yardim), QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setPlainText(yardimSatirlari.join(QStringLiteral("\r\n")));
    kapat = adli(new QLabel(QStringLiteral("Kapat"), yardim), QStringLiteral("kapat"));
    kapat->installEventFilter(this);
    yardimDuzeni->addWidget(Text2);
    yardimDuzeni->addWidget(kapat);
    yardim->hide();

    auto* pencere = new QVBoxLayout(this);
    pencere->addWidget(m_ana);
    pencere->addWidget(frmyaz);
    pencere->addWidget(yardim);

    // Loading.
    const auto& c = ctx();
    FormuOrtala(this);
    frmDortDers->setVisible(c.BesDers == 1);
    frmSekizDers->setVisible(c.BesDers != 1);
    madde_analizi->setEnabled(true);
    m_spread->setMaxRows(0);
    SiniflariBul();
    Text1->setText(QStringLiteral("0"));
    m_sinav.txtSinavNo->setText(QString::number(c.AktifSinavNo));
    m_sinav.txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    m_sinav.txtSinavTarih->setText(c.AktifSinavTarihi);
}

frm_madde_analizi::~frm_madde_analizi()
{
    sinavDbKapat();
}

void frm_madde_analizi::done(int sonuc)
{
    sinavDbKapat();
    QDialog::done(sonuc);
}

QString frm_madde_analizi::txtbasari() const
{
    return m_basari;
}

QString frm_madde_analizi::txtAyirtEtmeGucu() const
{
    return m_ayirtEtme;
}

void frm_madde_analizi::ozetleriYaz(const QString& basari, const QString& ayirtEtme)
{
    m_basari = basari;
    m_ayirtEtme = ayirtEtme;
}

ar_madde_analizi* frm_madde_analizi::rapor() const
{
    return m_sonRapor;
}

QString frm_madde_analizi::dersBasligi() const
{
    const QRadioButton* o = op_ders.value(Text1->text().toInt());
    return o ? o->text() : QString();
}

int frm_madde_analizi::DersKodu() const
{
    const QList<MaddeDersi>& dersler = MaddeDersleri(ctx().BesDers == 1);
    for (auto it = dersler.crbegin(); it != dersler.crend(); ++it)
        if (op_ders.at(it->indeks)->isChecked())
            return it->kod;
    return 0;
}

void frm_madde_analizi::sinavDbAc()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

void frm_madde_analizi::sinavDbKapat()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void frm_madde_analizi::SiniflariBul()
{
    adim(QStringLiteral("SınıflariBul"), [this] {
        sinavDbAc();
        const SinifListesi l = SiniflariOku(sinavDb(), ctx().AktifSinavNo);
        DagitimPlaniVar = l.planVar;
        m_siniflar->SiniflariYerlestir(l.siniflar);
        if (l.bozukPlan)
            throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));
    });
}

void frm_madde_analizi::op_ders_Click(int indeks)
{
    Text1->setText(QString::number(indeks));
    m_spread->setMaxRows(0);
    calistirmaAc();
}

void frm_madde_analizi::calistirmaAc()
{
    madde_analizi->setEnabled(true);
}

void frm_madde_analizi::panelGoster(QWidget* panel, bool goster)
{
    panel->setVisible(goster);
    if (goster)
        panel->raise();
    m_ana->setEnabled(!goster);
}

void frm_madde_analizi::madde_analizi_Click()
{
    if (!m_siniflar->secimVar()) {
        showBox(this, QStringLiteral("Lütfen en az bir adet sınıf işaretleyiniz."), QStringLiteral("Dikkat"),
                Icon::Critical);
        return;
    }
    // The run counts its time from the press: the progress bar shows from its first drawing on
    // (`ilerleme`) and the difficulty order lets events through once a tenth of a second has
    // passed, so a run too short for the user to see any of it paints the window once, at its end.
    if (!m_calisma.basla())
        return;
    m_cubukAraligi.yenidenBasla();
    (void)m_cubukAraligi.zamaniGeldi();
    madde_analizi->setEnabled(false);
    // The window is locked at the run's first pass of events (`m_calisma`) and opened again
    // as the run ends; a run that lets none through never disables and redraws every control.
    const auto kilidiAc = qScopeGuard([this] { m_calisma.bitir(); });
    // No answer is marked against a key whose places do not fit. A key found fit stays so while
    // the window is open: nothing else can change it meanwhile.
    adim(QStringLiteral("CevapAnahtarBul"), [this] {
        sinavDbAc();
        m_anahtarUygun = m_anahtarUygun || CalismaAnahtariUygun();
    });
    if (!m_anahtarUygun)
        return;
    ozetleriYaz({}, {});
    // The table is written row by row and shown once, when it is complete.
    const GridRedrawPause dur(*m_spread);
    m_spread->setMaxRows(0);
    m_ogrenciler.reset();
    m_baslangic.reset();
    CevapAnahtarBul();
    if (DagitimPlaniVar)
        PlanliOgrencininCevaplariniGetir();
    else
        OgrencininCevaplariniGetir();
    AyirtEtmeGucuHesapla();
    Picture3->hide();
    m_ogrenciler.reset();
}

void frm_madde_analizi::CevapAnahtarBul()
{
    // A key that cannot be read leaves the grids empty.
    m_anahtar = {};
    adim(QStringLiteral("CevapAnahtarBul"), [this] {
        sinavDbAc();
        m_anahtar = CevapAnahtariOku(sinavDb(), DersKodu());
    });
}

const MaddeOgrencileri& frm_madde_analizi::ogrenciler()
{
    if (!m_ogrenciler)
        m_ogrenciler = MaddeOgrencileriniOku(sinavDb(), ctx().AktifSinavNo, DersKodu(),
                                             m_siniflar->SeciliSiniflariAl());
    return *m_ogrenciler;
}

int frm_madde_analizi::baslangic()
{
    if (!m_baslangic)
        m_baslangic = DersBaslangici(sinavDb(), DersKodu());
    return *m_baslangic;
}

void frm_madde_analizi::sonuclariYaz(const std::vector<SoruSayimi>& sayimlar, bool planli)
{
    QHash<int, QString> konular;
    try {
        konular = KonulariOku(sinavDb(), DersKodu());
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("KonuNe"), true);
    }
    const QString ozet = MaddeSonuclariniYaz(
        *m_spread, *m_vaSpread1, sayimlar, [&konular](int soru) { return konular.value(soru); },
        {planli, opt_yuzde->isChecked(), [this] { (void)m_calisma.gecir(); }});
    ozetleriYaz(ozet, m_ayirtEtme);
}

std::function<void(int, int)> frm_madde_analizi::ilerleme()
{
    // The bar is drawn again as time passes, not for each share of the students (a drawing
    // costs more than counting a share); a run shorter than the interval never draws it.
    return [this](int q, int n) {
        if (m_cubukAraligi.zamaniGeldi()) {
            Picture3->show();
            IlerlemeCubuguCiz(Picture3, q, n, QString(), QColor(Qt::red), QColor(Qt::white));
        }
    };
}

void frm_madde_analizi::OgrencininCevaplariniGetir()
{
    adim(QStringLiteral("OgrencininCevaplariniGetir"), [this] {
        m_vaSpread1->setMaxRows(0);
        sinavDbAc();
        const std::vector<SoruSayimi> sayimlar = MaddeleriSay(m_anahtar, baslangic(), ogrenciler().sayilan, ilerleme());
        sonuclariYaz(sayimlar, false);
    });
}

void frm_madde_analizi::PlanliOgrencininCevaplariniGetir()
{
    bool bozuk = false;
    adim(QStringLiteral("PlanliOgrencininCevaplariniGetir"), [this, &bozuk] {
        m_vaSpread1->setMaxRows(0);
        sinavDbAc();
        const QList<qint32> numaralar =
            PlanliNumaralar(sinavDb(), dersBasligi(), m_siniflar->SeciliSiniflariAl(), bozuk);
        const std::vector<SoruSayimi> sayimlar =
            MaddeleriSay(m_anahtar, baslangic(), NumaralarinCevaplariniOku(sinavDb(), numaralar, DersKodu()), ilerleme());
        sonuclariYaz(sayimlar, true);
    });
    // A broken plan text is reported once per run; its student is not counted.
    if (bozuk)
        GenelHataGoster(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("OgrSinifiNe"), true);
}

void frm_madde_analizi::AyirtEtmeGucuHesapla()
{
    if (m_spread->maxRows() == 0)
        return;
    adim(QStringLiteral("AyirtEtmeGucuHesapla"), [this] {
        const int kod = DersKodu();
        sinavDbAc();
        const int soruSayisi = DersSoruSayisi(sinavDb(), kod);
        m_sprAyirtEtme = AyirtEtmeTablosuKur(m_anahtar, baslangic(), soruSayisi, ogrenciler().ayirtEtme);
        ozetleriYaz(m_basari, AyirtEtmeYaz(*m_spread, AyirtEtmeGucleri(m_sprAyirtEtme)));
    });
}

void frm_madde_analizi::Command6_Click()
{
    panelGoster(frmyaz, false);
    if (m_spread->maxRows() >= 1) {
        const MaddeRaporKaynagi kaynak{m_spread, dersBasligi(), m_siniflar->MaviSiniflar(), txtbasari(),
                                       txtAyirtEtmeGucu()};
        const auto goster = [&](std::unique_ptr<ar_madde_analizi>& rapor, const MaddeRaporBicimi& bicim) {
            if (!rapor)
                rapor = std::make_unique<ar_madde_analizi>(bicim);
            rapor->setKaynak(kaynak);
            m_sonRapor = rapor.get();
            rapor->showModal(this);
        };
        if (yatayA4->isChecked())
            goster(m_yatay, ar_madde_analizi::Yatay);
        if (dikA4->isChecked())
            goster(m_dik, ar_madde_analizi::Dik);
    } else {
        showBox(this, QStringLiteral("Yazdırılacak madde analizi yok.\r\nMadde analizi yapılmadı: sınıfları işaretleyip "
                                     "\"Madde Analizi\" düğmesine basınız."),
                QStringLiteral("Dikkat"), Icon::Information);
    }
    calistirmaAc();
}

void frm_madde_analizi::changeEvent(QEvent* olay)
{
    // The window keeps its size: neither maximised nor minimised.
    if (olay->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QDialog::changeEvent(olay);
}

bool frm_madde_analizi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == kapat && olay->type() == QEvent::MouseButtonRelease) {
        panelGoster(yardim, false);
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}
