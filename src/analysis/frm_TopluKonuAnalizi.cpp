#include "analysis/frm_TopluKonuAnalizi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariGrafikleri.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariListeleri.h"
#include "analysis/BasariSayimi.h"
#include "analysis/GenelBasari.h"
#include "analysis/KonuSinifGrafigi.h"
#include "analysis/SinifPaneli.h"
#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/ProgressBar.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/Kutular.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/input/TypingLimit.h"
#include "reports/AR_BosListe.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace bg = basarigrid;

frm_TopluKonuAnalizi::frm_TopluKonuAnalizi(QWidget* sahip)
    : QDialog(sahip), m_calisma(this, [this] {
          // Until the run is over no press starts a second analysis, changes the classes or
          // options it reads, or closes the window.
          return CerceveKontrolleri(this, {Picture3});
      })
{
    setObjectName(QStringLiteral("frm_TopluKonuAnalizi"));
    setWindowTitle(QStringLiteral("Genel Başarı Analizleri"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_spread = new GridTable(this);
    m_konular = new GridTable(this);
    m_sprgrafik = new GridTable(this);
    SoruGridiHazirla(*m_spread);
    KonularGridiHazirla(*m_konular);
    SprGrafikHazirla(*m_sprgrafik);

    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QGridLayout;
    const auto kutu = [&](const char* ad, const char* etiket, int satir, int sutun) {
        auto* k = adli(new QLineEdit(this), QString::fromLatin1(ad));
        k->setReadOnly(true);
        baslik->addWidget(new QLabel(QString::fromUtf8(etiket), this), satir, sutun);
        baslik->addWidget(k, satir, sutun + 1);
        return k;
    };
    txtSinavNo = kutu("txtSinavNo", " Sınav No", 0, 0);
    txtSinavTarih = kutu("txtSinavTarih", " Sınav Tarihi", 0, 2);
    txtSinavAciklama = kutu("txtSinavAciklama", " Sınav Açıklaması", 1, 0);
    ana->addLayout(baslik);

    // The class boxes: captions of at most 50 characters, rows of ten.
    m_siniflar = new SinifPaneli(QStringLiteral("Genel Başarı Analizi hesaplanacak olan sınıfları seçiniz."), this, 1380);
    m_siniflar->baslikUzunlugu = 50;
    ana->addWidget(m_siniflar);

    auto* alt = new QGridLayout;
    auto* secenekler = new QWidget(this);
    auto* sec = new QVBoxLayout(secenekler);
    const auto secenek = [&](const char* ad, const char* metin, QColor renk) {
        auto* o = adli(new QRadioButton(QString::fromUtf8(metin), secenekler), QString::fromLatin1(ad));
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, renk);
        o->setPalette(p);
        sec->addWidget(o);
        return o;
    };
    const QColor kirmizi(0xC0, 0, 0), mavi(0, 0, 0xC0), yesil(0, 0x80, 0);
    opdersbazinda = secenek("opdersbazinda", "Ders Bazında Genel Başarı Analizi", Qt::black);
    op_konubazinda = secenek("op_konubazinda", "Genel Başarı Analizi", kirmizi);
    Option6 = secenek("Option6", "Genel Başarı Grafiği", kirmizi);
    Option7 = secenek("Option7", "Ders Bazında Sınıf Başarı Analizi", mavi);
    Option5 = secenek("Option5", "Ders Bazında Sınıf Başarı Grafiği", mavi);
    Option8 = secenek("Option8", "Ders Bazında Konuların Sınıflara Göre Başarı Grafiği", mavi);
    op_GeriBesleme = secenek("op_GeriBesleme", "Ders Bazında Konulara Göre, Geri Besleme Raporu", yesil);
    opdersbazinda->setChecked(true);
    alt->addWidget(secenekler, 0, 0, 3, 1);

    auto* baslikCercevesi = new QGroupBox(QStringLiteral("Listede çıkmasını istediğiniz metni girebilirsiniz."), this);
    auto* bc = new QVBoxLayout(baslikCercevesi);
    txtbaslik = adli(new QLineEdit(baslikCercevesi), QStringLiteral("txtbaslik"));
    setTypingLimit(txtbaslik, 50);
    bc->addWidget(txtbaslik);
    alt->addWidget(baslikCercevesi, 0, 1, 1, 2);
    Picture3 = adli(new IlerlemeKutusu(this), QStringLiteral("Picture3"));
    Picture3->setMinimumHeight(24);
    Picture3->hide();
    alt->addWidget(Picture3, 1, 1, 1, 2);
    QPushButton* liste_al = DugmeYap(this, QStringLiteral("liste_al"), QStringLiteral("Konu Analizi Y&azdır"));
    connect(liste_al, &QPushButton::clicked, this, [this] { liste_al_Click(); });
    alt->addWidget(liste_al, 2, 1);
    QPushButton* cmd_cikis = DugmeYap(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    connect(cmd_cikis, &QPushButton::clicked, this, [this] { reject(); });
    alt->addWidget(cmd_cikis, 2, 2);
    ana->addLayout(alt);
    txtders = adli(new QLineEdit(this), QStringLiteral("txtders"));
    txtders->hide();
    setTabOrder(liste_al, cmd_cikis);
    liste_al->setFocus();

    // Opening.
    FormuOrtala(this);
    const auto& c = ctx();
    txtSinavNo->setText(QString::number(c.AktifSinavNo));
    txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    txtSinavTarih->setText(c.AktifSinavTarihi);
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    QCoreApplication::processEvents();
    SinifGetir();
    QCoreApplication::processEvents();
    SoruVeAnahtarYukle();
    QCoreApplication::processEvents();
}

frm_TopluKonuAnalizi::~frm_TopluKonuAnalizi() = default;

void frm_TopluKonuAnalizi::SinifGetir()
{
    QStringList siniflar;
    HataYakala(QStringLiteral("Sınıf getir"), [&] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        // A class within its branch, named as the students' counts name it: of the students who
        // sat, as the counts read them, so that a class of students registered in advance only
        // is not offered and the branches are those counted.
        siniflar = SinifAdlariniOku(sinavDb(), QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"),
                                    SinavaGirenler() + QStringLiteral(" where cev_sinavno = ?"), {ctx().AktifSinavNo});
    });
    m_siniflar->SiniflariYerlestir(siniflar, true);
}

void frm_TopluKonuAnalizi::SoruVeAnahtarYukle()
{
    HataYakala(QStringLiteral("Soru Sayısı bul"), [this] {
        const int dersler = SoruSayisiBul(sinavDb(), *m_spread);
        txtders->setText(QString::number(dersler));
    });
    // A key whose places do not fit loads no question: nothing is marked against it.
    bool uygun = false;
    HataYakala(QStringLiteral("Cevap Getir"), [&] { uygun = CalismaAnahtariUygun(); });
    if (!uygun) {
        m_spread->setMaxRows(0);
        return;
    }
    int anahtarSatiri = 0;
    HataYakala(QStringLiteral("Cevap Getir"), [&] { anahtarSatiri = CevapGetir(sinavDb(), *m_spread, true); });
    if (anahtarSatiri < 1 || anahtarSatiri == m_spread->maxRows())
        return;
    const QString metin = QString::number(ctx().AktifSinavNo) +
                          QStringLiteral(". sınava ait soru sayıları ve kayıtlı cevaplar arasında uyuşmazlık var.\r\n"
                                         "Lütfen cevap anahtarını yeniden düzenleyiniz.\r\n"
                                         "Cevap anahtarını şimdi silmek istiyormusunuz ? ");
    if (showBox(this, metin, QStringLiteral("Dikkat !"), Icon::Question, Buttons::YesNo) != Answer::Yes ||
        !YazmaYetkisiVarMi(this))
        return;
    if (HataYakala(QStringLiteral("Cevap Getir"), [] {
            sinavDb().execute(QStringLiteral("Delete * from Kitap where k_kitapsira = ?"), {4}, db::FailOnError);
        }))
        SoruVeAnahtarYukle();
}

QVector<BasariOgrencisi> frm_TopluKonuAnalizi::OgrenciGetir(bool siniflaSirali)
{
    const GrupSecimi secili(m_siniflar->SeciliSinifAdlari());
    QVector<BasariOgrencisi> ogrenciler;
    if (!HataYakala(QStringLiteral("Ogrenci Getir"), [&] {
            ogrenciler = BasariOgrencileriniGetir(sinavDb(), secili, siniflaSirali);
        }))
        return {};
    return ogrenciler;
}

void frm_TopluKonuAnalizi::onizlemeyiGoster(report::Report& rapor, QWidget* sahip)
{
    // The preview, modal, holds every press while it is open; from its closing on the window is
    // locked until the run is over, as from the run's first pass of events.
    m_calisma.kapanincaKilitli(&rapor, &report::Report::unloaded, [&] { rapor.showModal(sahip); });
}

void frm_TopluKonuAnalizi::olaylariGecir(int j, int n)
{
    // Each pass costs a layout and a paint of the window, and each drawing of the bar paints it
    // at once: both come at a person's pace, not for each student or share of them.
    if (!m_calisma.zamaniGeldi())
        return;
    Picture3->show();
    if (j >= 0) {
        const int yuzde = IlerlemeYuzdesi(j, n);
        if (yuzde != m_cizilenYuzde) {
            m_cizilenYuzde = yuzde;
            IlerlemeCubuguCiz(Picture3, j, n, QString(), QColor(255, 0, 0), Qt::white);
        }
    }
    m_calisma.olaylariGecir();
}

void frm_TopluKonuAnalizi::GenelBasariHesapla(const QVector<BasariOgrencisi>& ogrenciler)
{
    olaylariGecir();
    HataYakala(QStringLiteral("İşlem"), [&] {
        GenelBasariSecenekleri s;
        s.netDegeri = ctx().SinavNetDegeri;
        s.geriBesleme = op_GeriBesleme->isChecked();
        s.adSoyad = [](const QString& no) { return OgrenciAdSoyadGetir(no); };
        s.ilerle = [this](int j, int n) { olaylariGecir(j, n); };
        ::GenelBasariHesapla(*m_spread, ogrenciler, KitapcikTurleri::oku(sinavDb()), *m_konular, *m_sprgrafik, s);
    });
}

std::optional<bool> frm_TopluKonuAnalizi::GenelBasariSay()
{
    olaylariGecir();
    const GrupSecimi secili(m_siniflar->SeciliSinifAdlari());
    // The students are marked as they are read: a failure of that pass is the read's.
    std::optional<BasariToplami> toplam;
    if (!HataYakala(QStringLiteral("Ogrenci Getir"), [&] {
            toplam = BasariSayimi(sinavDb(), BasariSorulariniOku(*m_spread), secili,
                                  [this](int j, int n) { olaylariGecir(j, n); })
                         .hepsi();
        }))
        return std::nullopt;
    if (toplam->ogrenci == 0)
        return false;
    HataYakala(QStringLiteral("İşlem"), [&] {
        GenelBasariSecenekleri s;
        s.netDegeri = ctx().SinavNetDegeri;
        ::GenelBasariHesapla(*m_spread, *toplam, *m_konular, *m_sprgrafik, s);
    });
    return true;
}

bool frm_TopluKonuAnalizi::sinifSinifHesapla(
    const std::function<void(const QString&, const BasariToplami&)>& hesapla)
{
    m_sprgrafik->setMaxRows(0);
    m_konular->setMaxRows(0);
    olaylariGecir();
    return HataYakala(QStringLiteral("İşlem"), [&] {
        QStringList siniflar;
        for (int i = 0; i < m_siniflar->op_kurum.size(); ++i)
            if (m_siniflar->op_kurum.at(i)->isChecked())
                siniflar << m_siniflar->sinifAdi(i);
        const BasariSayimi sayim(sinavDb(), BasariSorulariniOku(*m_spread), GrupSecimi(m_siniflar->SeciliSinifAdlari()),
                                 [this](int j, int n) { olaylariGecir(j, n); });
        for (const QString& sinif : siniflar)
            hesapla(sinif, sayim.sinif(sinif));
    });
}

bool frm_TopluKonuAnalizi::DersSinifBasariHesapla()
{
    return sinifSinifHesapla([this](const QString& sinif, const BasariToplami& toplam) {
        DersSinifBasariEkle(*m_spread, toplam, sinif, *m_sprgrafik);
    });
}

void frm_TopluKonuAnalizi::KonuSinifBasariHesapla()
{
    int grupNo = 0;
    const bool hesaplandi = sinifSinifHesapla([&](const QString& sinif, const BasariToplami& toplam) {
        KonuSinifBasariEkle(*m_spread, toplam, sinif, ctx().SinavNetDegeri, *m_konular, grupNo);
    });
    // After a failure the table keeps what was written and the pictures of the last run stay.
    if (hesaplandi && HataYakala(QStringLiteral("İşlem"), [this] {
            SprUcAnahtarSirala(*m_konular, bg::DersSiraNo, bg::Sinif, bg::Konu, 1, 1, 1, 1);
        }))
        BasariGrafigiCiz();
}

void frm_TopluKonuAnalizi::BasariGrafigiCiz()
{
    HataYakala(QStringLiteral("İşlem"), [this] {
        m_Cw.resize(1);
        for (const KonuSinifGrafigi& g : KonuSinifGrafikleri(*m_konular))
            m_Cw.append(KonuSinifGrafigiCiz(g, m_renk));
    });
}

BasariRaporBilgisi frm_TopluKonuAnalizi::raporBilgisi() const
{
    return {txtbaslik->text(), m_siniflar->MaviSiniflar(), opdersbazinda->isChecked()};
}

void frm_TopluKonuAnalizi::raporuGoster(std::unique_ptr<report::Report> rapor)
{
    m_rapor = std::move(rapor);
    // Closed meanwhile: the list is not shown over a window that is going.
    if (!CalismaKilidi::kapatmaIstendi(this))
        onizlemeyiGoster(*m_rapor, this);
    Picture3->hide();
}

void frm_TopluKonuAnalizi::liste_al_Click()
{
    // The analyses let events through as they go (`olaylariGecir`), the window locked from the
    // first time on and opened again as the run ends. The run counts its time from the press:
    // one too short for the user to see any of it neither locks and redraws the window nor shows
    // its bar before its list.
    if (!m_calisma.basla())
        return;
    const auto kilidiAc = qScopeGuard([this] {
        Picture3->hide();
        m_calisma.bitir();
    });
    m_rapor.reset();
    m_cizilenYuzde = -1;
    HataYakala(QStringLiteral("İşlem"), [this] {
        if (op_GeriBesleme->isChecked()) {
            GeriBeslemeCalistir();
            return;
        }
        if (Option5->isChecked() || Option7->isChecked()) {
            const bool okundu = DersSinifBasariHesapla();
            Picture3->hide();
            if (!okundu)
                return;
            if (m_sprgrafik->maxRows() == 0) {
                bosListe(QStringLiteral("İşaretli sınıflarda cevapları kayıtlı öğrenci yok."));
                return;
            }
            if (Option5->isChecked()) {
                SprIkiAnahtarSirala(*m_sprgrafik, bg::Konu, bg::Sinif, 1);
                raporuGoster(std::make_unique<ar_grafik_analiz>(*m_sprgrafik, txtders->text(), true, raporBilgisi()));
                return;
            }
            m_sprgrafik->sort(1, -1, {{bg::Sinif, 1}, {bg::Yuzde, 2}});
            olaylariGecir();
            raporuGoster(std::make_unique<ar_topluSINIFanalizi>(*m_sprgrafik, raporBilgisi()));
            return;
        }
        if (Option8->isChecked()) {
            KonuSinifBasariHesapla();
            raporuGoster(std::make_unique<arDersBazindaKonuSinifBasari>(m_Cw, raporBilgisi()));
            return;
        }
        const std::optional<bool> ogrenciVar = GenelBasariSay();
        Picture3->hide();
        if (!ogrenciVar)
            return;
        if (!*ogrenciVar) {
            bosListe(QStringLiteral("İşaretli sınıflarda cevapları kayıtlı öğrenci yok."));
            return;
        }
        if (m_konular->maxRows() == 0) {
            bosListe(QStringLiteral("Cevap anahtarındaki sorulara konu girilmemiş."));
            return;
        }
        m_sprgrafik->sort(1, -1, {{bg::Sinif, 1}});
        if (Option6->isChecked()) {
            raporuGoster(std::make_unique<ar_grafik_analiz>(*m_sprgrafik, txtders->text(), false, raporBilgisi()));
            return;
        }
        raporuGoster(std::make_unique<ar_toplukonuanalizi>(*m_konular, raporBilgisi()));
    });
}

void frm_TopluKonuAnalizi::bosListe(const QString& neden)
{
    showBox(this, QStringLiteral("Yazdırılacak konu analizi yok.\r\n") + neden, QStringLiteral("Dikkat"), Icon::Information);
}

void frm_TopluKonuAnalizi::GeriBeslemeCalistir()
{
    AR_BosListe& belge = AR_BosListe::Varsayilan();
    belge.unload();
    belge.pages().clear();
    // The ticked classes in box order, then each alone.
    QList<int> secili;
    for (int i = 0; i < m_siniflar->op_kurum.size(); ++i)
        if (m_siniflar->op_kurum.at(i)->isChecked()) {
            secili << i;
            m_siniflar->op_kurum.at(i)->setChecked(false);
        }
    for (int i : secili) {
        // Closed meanwhile: the classes left are not worked through, nor anything shown.
        if (CalismaKilidi::kapatmaIstendi(this))
            break;
        QCheckBox* kutu = m_siniflar->op_kurum.at(i);
        kutu->setChecked(true);
        // The names of who answered wrongly follow the students' order.
        const QVector<BasariOgrencisi> ogrenciler = OgrenciGetir(true);
        if (!ogrenciler.isEmpty()) {
            GenelBasariHesapla(ogrenciler);
            if (m_konular->maxRows() > 0) {
                for (int r = 1; r <= m_konular->maxRows(); ++r)
                    m_konular->setCellText(r, bg::Sinif, kutu->text());
                ar_KonuyaGoreGeriBesleme sayfa(*m_konular, raporBilgisi());
                sayfa.onizlemeli = false;
                sayfa.run();
                belge.SayfalariEkle(sayfa.pages());
            }
        }
        kutu->setChecked(false);
    }
    Picture3->hide();
    for (int i : secili)
        m_siniflar->op_kurum.at(i)->setChecked(true);
    belge.pages().commit();
    if (!CalismaKilidi::kapatmaIstendi(this))
        onizlemeyiGoster(belge, nullptr);
}

void frm_TopluKonuAnalizi::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
