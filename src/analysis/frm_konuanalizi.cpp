#include "analysis/frm_konuanalizi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/ar_Ders_konuanalizi.h"
#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"
#include "analysis/ar_konuanalizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/TurkishLetters.h"
#include "core/WorkingContext.h"
#include "core/window/SinavBasligi.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Pointer.h"
#include "core/window/ProgressBar.h"
#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "exam/Kutular.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/shell/Shell.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QCoreApplication>
#include <QFrame>

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace ag = analizgrid;

frm_konuanalizi::frm_konuanalizi(QWidget* sahip)
    : QDialog(sahip), m_calisma(this, [this] {
          // Until the run is over no press starts another count or closes the window.
          return QList<QWidget*>{Frame3};
      })
{
    setObjectName(QStringLiteral("frm_konuanalizi"));
    setWindowTitle(QStringLiteral("Öğrenci Konu Analizleri"));
    // Always in the normal window state: it can be neither maximised nor minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_spread = new GridTable(this);
    m_ogrenciler = new GridTable(this);
    m_sprExcel = new GridTable(this);
    SoruGridiHazirla(*m_spread);
    SoruGridiHazirla(*m_sprExcel);
    OgrenciGridiHazirla(*m_ogrenciler);

    Frame3 = adli(new QWidget(this), QStringLiteral("Frame3"));
    auto* ana = new QVBoxLayout(Frame3);
    auto* baslik = new QGridLayout;
    const auto kutu = [&](const QString& ad, const QString& etiket, int sutun) {
        auto* k = adli(new QLineEdit(Frame3), ad);
        k->setReadOnly(true);
        baslik->addWidget(new QLabel(etiket, Frame3), 0, sutun);
        baslik->addWidget(k, 1, sutun);
        return k;
    };
    txtSinavNo = kutu(QStringLiteral("txtSinavNo"), QStringLiteral(" Sınav No"), 0);
    txtSinavTarih = kutu(QStringLiteral("txtSinavTarih"), QStringLiteral(" Sınav Tarihi"), 1);
    txtSinavAciklama = kutu(QStringLiteral("txtSinavAciklama"), QStringLiteral(" Sınav Açıklaması"), 2);
    ana->addLayout(baslik);
    ana->addWidget(adli(new GridView(m_spread, Frame3), QStringLiteral("spread")), 1);
    for (const auto& [grid, ad] : {std::pair{m_ogrenciler, "ogrenciler"}, std::pair{m_sprExcel, "sprExcel"}})
        adli(new GridView(grid, this), QString::fromLatin1(ad))->hide();

    auto* dugmeler = new QGridLayout;
    const auto dugme = [&](const QString& ad, const QString& metin, int satir, int sutun, auto&& tiklandi) {
        QPushButton* d = DugmeYap(Frame3, ad, metin, false);
        dugmeler->addWidget(d, satir, sutun);
        connect(d, &QPushButton::clicked, this, tiklandi);
        return d;
    };
    dugme(QStringLiteral("liste_al"), QStringLiteral("Konu Analizi Y&azdır"), 0, 0, [this] { liste_al_Click(); });
    dugme(QStringLiteral("Command2"), QStringLiteral("&Netlere Göre Analiz"), 0, 1, [this] { Command2_Click(); });
    dugme(QStringLiteral("cmd_dersler"), QStringLiteral("&Sınıflara Göre Analiz"), 0, 2, [this] { cmd_dersler_Click(); });
    dugme(QStringLiteral("CmdGecmisSinavKonuAnalizleri"), QStringLiteral("&Geçmiş Sınavlara Ait Konu Analizleri"), 1, 0,
          [this] {
              frm_GecmisSinavlarKonuAnalizListesi gecmis(this);
              gecmis.exec();
          });
    dugme(QStringLiteral("Command5"), QStringLiteral("Excel'e Bilgi Aktarımı"), 1, 1, [this] { Command5_Click(); });
    dugme(QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"), 1, 2, [this] { reject(); });
    dugme(QStringLiteral("Command1"), QStringLiteral("Cevap Anahtarı &Bas"), 2, 0, [this] { Command1_Click(); })->hide();
    ana->addLayout(dugmeler);

    Frame1 = adli(new QFrame(this), QStringLiteral("Frame1"));
    auto* bekle = new QVBoxLayout(Frame1);
    bekle->addWidget(new QLabel(QStringLiteral("Konu Analizleri her öğrenci için değerlendiriliyor."), Frame1));
    bekle->addWidget(new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), Frame1));
    Picture1 = adli(new IlerlemeKutusu(Frame1), QStringLiteral("Picture1"));
    Picture1->setMinimumHeight(24);
    bekle->addWidget(Picture1);

    taramaPaneliKur();

    // The wait and scan panels stand in front of the main panel, outside the layout: showing and
    // hiding one repaints its own place, and the main panel keeps its size and layout.
    Frame1->setAutoFillBackground(true);
    Frame1->setFrameShape(QFrame::Box);
    Frame2->setAutoFillBackground(true);
    auto* pencere = new QVBoxLayout(this);
    pencere->addWidget(Frame3);
    resize(900, 600);

    // Loading.
    FormuOrtala(this);
    m_konular.clear();
    Frame1->hide();
    m_spKonular->setMaxRows(0);
    const auto& c = ctx();
    txtSinavNo->setText(QString::number(c.AktifSinavNo));
    txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    txtSinavTarih->setText(c.AktifSinavTarihi);
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    HataYakala(QStringLiteral("Ogrenci Getir"), [this] { OgrenciGetir(sinavDb(), *m_ogrenciler); });
    Command1_Click();
}

frm_konuanalizi::~frm_konuanalizi() = default;

void frm_konuanalizi::Command1_Click()
{
    HataYakala(QStringLiteral("Soru Sayısı bul"), [this] { SoruSayisiBul(sinavDb(), *m_spread, m_sprExcel); });
    // A key whose places do not fit loads no question: nothing is marked against it.
    bool uygun = false;
    HataYakala(QStringLiteral("Cevap Getir"), [&] { uygun = CalismaAnahtariUygun(); });
    if (!uygun) {
        m_spread->setMaxRows(0);
        return;
    }
    HataYakala(QStringLiteral("Cevap Getir"), [this] { CevapGetir(sinavDb(), *m_spread); });
}

KonuAnalizi frm_konuanalizi::analizHazirla() const
{
    return KonuAnalizi(*m_spread, *m_ogrenciler, KitapcikTurleri::oku(sinavDb()), ctx().SinavDersleri);
}

void frm_konuanalizi::ilerle(int i, int n)
{
    // The window is locked, its wait panel shown, the bar drawn and pending events let through at
    // a person's pace from the press: each time costs a paint of the window, which a short run
    // would otherwise pay at every percent.
    if (!m_calisma.zamaniGeldi())
        return;
    if (!Frame1->isVisible())
        oneGetir(Frame1);
    IlerlemeCubuguCiz(Picture1, i, n, QString(), QColor(255, 0, 0), Qt::white);
    m_calisma.olaylariGecir();
}

void frm_konuanalizi::onizlemeyiGoster(report::Report& rapor)
{
    m_calisma.kapanincaKilitli(&rapor, &report::Report::unloaded, [&] { rapor.showModal(this); });
}

void frm_konuanalizi::oneGetir(QWidget* panel)
{
    panel->adjustSize();
    panel->resize(std::max(panel->width(), width() / 2), panel->height());
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->raise();
    panel->show();
}

void frm_konuanalizi::Islem()
{
    m_rapor.reset();
    m_konular.clear();
    HataYakala(QStringLiteral("İşlem"), [this] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        m_konular = analizHazirla().OgrenciKonulari([this](int i, int n) { ilerle(i, n); });
    });
}

void frm_konuanalizi::sayimiCalistir(const std::function<void()>& say,
                                     const std::function<std::unique_ptr<report::Report>()>& listeYap)
{
    // The count lets events through as its bar moves: the buttons and the window wait until the
    // list has been shown and the key table sorted back.
    const auto bitince = qScopeGuard([this] {
        Frame1->hide();
        m_calisma.bitir();
    });
    SprSatirdanSirala(*m_ogrenciler, ag::Kitapcik, 1);
    say();
    Frame1->hide();
    // Closed meanwhile: the list is not shown over a window that is going. An empty one is told,
    // with why it is empty, rather than shown as nothing.
    if (!CalismaKilidi::kapatmaIstendi(this)) {
        if ((m_rapor = listeYap()))
            onizlemeyiGoster(*m_rapor);
        else
            showBox(this, QStringLiteral("Yazdırılacak konu analizi yok.\r\n") + bosListeNedeni(), QStringLiteral("Dikkat"),
                    Icon::Information);
    }
    SprIkiAnahtarSirala(*m_spread, ag::DersKodu, ag::YerSutunu(1), 1);
}

QString frm_konuanalizi::bosListeNedeni() const
{
    if (m_spread->maxRows() == 0)
        return SorusuOlanDersYok();
    if (m_ogrenciler->maxRows() == 0)
        return QStringLiteral("Sınavda cevapları kayıtlı öğrenci yok.");
    return QStringLiteral("Cevap anahtarındaki sorulara konu girilmemiş ya da analize giren öğrenci yok.");
}

void frm_konuanalizi::liste_al_Click()
{
    if (!m_calisma.basla())
        return;
    sayimiCalistir([this] { Islem(); }, [this]() -> std::unique_ptr<report::Report> {
        if (m_konular.isEmpty())
            return nullptr;
        return std::make_unique<ar_konuanalizi>(m_konular);
    });
}

void frm_konuanalizi::SinifIslemi()
{
    m_rapor.reset();
    m_konular.clear();
    m_konularX.clear();
    HataYakala(QStringLiteral("İşlem"), [this] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        m_konular = analizHazirla().OgrenciKonulari([this](int i, int n) { ilerle(i, n); });
        m_konularX = SinifKonulari(m_konular, ctx().SinavNetDegeri);
    });
}

void frm_konuanalizi::cmd_dersler_Click()
{
    if (!m_calisma.basla())
        return;
    sayimiCalistir([this] { SinifIslemi(); }, [this]() -> std::unique_ptr<report::Report> {
        if (m_konularX.isEmpty())
            return nullptr;
        return std::make_unique<ar_Ders_konuanalizi>(m_konularX);
    });
}

void frm_konuanalizi::Command5_Click()
{
    FileRequest istek;
    istek.owner = this;
    istek.filter = QStringLiteral("Excel (*.xlsx)|*.xlsx");
    istek.initialFolder = ctx().VeriYolu;
    istek.proposedName = QStringLiteral("TeogsCevapAnahtarı-Sınav") + QString::number(ctx().AktifSinavNo) +
                         QStringLiteral(".xlsx");
    const QString dosya = FileDialogService::instance().saveFile(istek).trimmed();
    if (dosya.isEmpty())
        return;
    // Events run while the sheet is written: no analysis starts inside the export, and a close
    // asked for meanwhile waits for the file.
    CalismaKilidi kilit(this, {Frame3});
    if (!kilit)
        return;
    QCoreApplication::processEvents();
    ImlecBekle();
    for (int r = 1; r <= m_spread->maxRows(); ++r)
        for (int c = 1; c <= m_spread->maxCols(); ++c) {
            QString metin = m_spread->cellText(r, c);
            if (c == ag::DersAdi || c == ag::Konu)
                metin = AsciiBuyukHarf(metin);
            m_sprExcel->setCellText(r, c, metin);
        }
    const bool yazildi = m_sprExcel->exportExcel(dosya, QStringLiteral("TEOGS Cevap Anahtarı"));
    ImlecNormal();
    if (!yazildi) {
        // A file that cannot be written is told by its cause, as every failed write is.
        if (!DepolamaHatasiniGoster(m_sprExcel->lastFailure()))
            GenelHataGoster(0, m_sprExcel->lastError(), QStringLiteral("Excel'e Bilgi Aktarımı"), true);
        return;
    }
    // A window closed meanwhile opens nothing after it has gone.
    if (!CalismaKilidi::kapatmaIstendi(this))
        Shell::instance().openDocument(dosya);
}

void frm_konuanalizi::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
