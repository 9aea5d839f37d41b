#include "linked/DersaneyeSinavAktar.h"
#include "optical/frm_cevrimoptikokuyucu.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/Islem.h"
#include "core/ProgramSettings.h"
#include "core/TextHelpers.h"
#include "core/TypedNumbers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Kutular.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "platform/db/Database.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/reader/KayitKaynagi.h"
#include "platform/reader/SekonicOkuyucu.h"
#include "platform/reader/TekrarDorvakOkuyucu.h"
#include "scoring/CevapAnahtariKontrol.h"
#include "scoring/CevrilenDatalar.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/SinavSiralamasi.h"
#include "scoring/YenidenHesaplama.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString bosTarih = QStringLiteral("__.__.____");
const QString okutBasligi = QStringLiteral("Kağıt &Okut");
const QString tekrarBasligi = QStringLiteral("Tekrar &Okut");
const QString parametreler = QStringLiteral("PARAMETRELER-1");

const char* const secenekBasliklari[] = {
    "Zuvorid Programından Öğrenci Kontrolü Yap",
    "Öğrencinin Adı ve Soyadını dersane bilgisine göre otomatik düzelt",
    "Öğrencinin sınav grubunu dersane programından al",
    "Puanları Hesapla ve Sıralamaları Yap",
    "Numara, Kitapçık Türü ve Cevaplarda kodlama hatalarını kontrol et"};

QString kayitDosyasi()
{
    const QString dosya = OkuyucuKayitDosyasi();
    if (dosya.isEmpty())
        throw PlatformError(429, QStringLiteral("Okuyucu sürücüsü oluşturulamadı: ayarlar.ini [AYARLAR] "
                                                "OkuyucuKayitDosyasi ayarlanmamış."));
    return Fs::resolve(dosya);
}

template <typename T>
T* adli(T* w, const QString& ad)
{
    w->setObjectName(ad);
    return w;
}

} // namespace

std::function<std::unique_ptr<DorvakOkuyucu>(std::shared_ptr<KayitTepsisi>)> frm_cevrimoptikokuyucu::dorvakYap =
    [](std::shared_ptr<KayitTepsisi> tepsi) {
        return std::unique_ptr<DorvakOkuyucu>(std::make_unique<TekrarDorvakOkuyucu>(kayitDosyasi(), std::move(tepsi)));
    };

std::function<std::unique_ptr<SekonicOkuyucu>(std::shared_ptr<KayitTepsisi>)> frm_cevrimoptikokuyucu::sekonicYap =
    [](std::shared_ptr<KayitTepsisi> tepsi) {
        return std::unique_ptr<SekonicOkuyucu>(std::make_unique<TekrarSekonicOkuyucu>(kayitDosyasi(), std::move(tepsi)));
    };

frm_cevrimoptikokuyucu::frm_cevrimoptikokuyucu(QWidget* parent)
    : QDialog(parent), m_spread(new GridTable(this)), m_sprTest(new GridTable(this))
{
    setObjectName(QStringLiteral("frm_cevrimoptikokuyucu"));
    setWindowTitle(QStringLiteral("Optik Form Okuma ve Değerlendirme"));
    kur();
    yukle();
    FormuOrtala(this);
}

frm_cevrimoptikokuyucu::~frm_cevrimoptikokuyucu() = default;

void frm_cevrimoptikokuyucu::kur()
{
    auto* duzen = new QGridLayout(this);
    m_SSTab1 = adli(new QTabWidget(this), QStringLiteral("SSTab1"));
    duzen->addWidget(m_SSTab1, 0, 0);
    m_SSTab1->addTab(kurOkumaSayfasi(), QStringLiteral("Okuma"));

    m_spread->setMaxCols(26);
    m_SSTab1->addTab(adli(new GridView(m_spread, this), QStringLiteral("spread")), QStringLiteral("Sonuçlar"));

    m_txtHatalar = adli(new QPlainTextEdit(this), QStringLiteral("txtHatalar"));
    m_txtHatalar->setReadOnly(true);
    m_SSTab1->addTab(m_txtHatalar, QStringLiteral("Hata Listesi"));

    m_sprTest->setMaxCols(2);
    m_sprTest->setHeaderText(1, QStringLiteral("Alan"));
    m_sprTest->setHeaderText(2, QStringLiteral("Değer"));
    m_SSTab1->addTab(adli(new GridView(m_sprTest, this), QStringLiteral("sprTest")), QStringLiteral("Test"));

    // The list of unused booklets lies over the pages until it is closed.
    m_frmTanimsizKitap = adli(new QFrame(this), QStringLiteral("frmTanimsizKitap"));
    m_frmTanimsizKitap->setFrameShape(QFrame::StyledPanel);
    m_frmTanimsizKitap->setAutoFillBackground(true);
    auto* cerceve = new QVBoxLayout(m_frmTanimsizKitap);
    cerceve->addWidget(new QLabel(QStringLiteral("Sınav içerisinde kullanılmayan kitapçıklara sahip öğrenciler ve "
                                                 "kitapçık bilgileri"), m_frmTanimsizKitap));
    m_txtTanimsizKitap = adli(new QPlainTextEdit(m_frmTanimsizKitap), QStringLiteral("txtTanimsizKitap"));
    m_txtTanimsizKitap->setReadOnly(true);
    cerceve->addWidget(m_txtTanimsizKitap);
    auto* aciklama = adli(new QLabel(QStringLiteral(
        "Bazı öğrencilerin sınav kitapçıkları sınav içerisinde kullanılan kitapçıklardan farklı olduğu için "
        "hesaplama işlemi yapamazsınız.Lütfen ekrandaki listede bulunan öğrencilerin sınav kitapçık bilgilerini "
        "düzeltiniz."), m_frmTanimsizKitap), QStringLiteral("lblAciklama"));
    aciklama->setWordWrap(true);
    cerceve->addWidget(aciklama);
    auto* kapat = DugmeYap(m_frmTanimsizKitap, QStringLiteral("cmdTanimsizKitap"), QStringLiteral("Çı&kış"));
    cerceve->addWidget(kapat);
    connect(kapat, &QPushButton::clicked, this, &frm_cevrimoptikokuyucu::cmdTanimsizKitap_Click);
    duzen->addWidget(m_frmTanimsizKitap, 0, 0);
    m_frmTanimsizKitap->setVisible(false);
    m_frmTanimsizKitap->setEnabled(false);
}

QWidget* frm_cevrimoptikokuyucu::kurOkumaSayfasi()
{
    auto* sayfa = new QWidget(this);
    auto* duzen = new QGridLayout(sayfa);

    auto* okuyucu = adli(new QGroupBox(QStringLiteral("Optik Okuyucu Seçimi"), sayfa), QStringLiteral("optSeconic"));
    auto* okuyucuDuzen = new QVBoxLayout(okuyucu);
    m_optSeco = adli(new QRadioButton(QStringLiteral("S e c o n i c"), okuyucu), QStringLiteral("optSeco"));
    m_optDorvak = adli(new QRadioButton(QStringLiteral("D o r v a k"), okuyucu), QStringLiteral("optDorvak"));
    okuyucuDuzen->addWidget(m_optSeco);
    okuyucuDuzen->addWidget(m_optDorvak);
    duzen->addWidget(okuyucu, 0, 0);

    auto* dorvak = adli(new QGroupBox(QStringLiteral("D o r v a k Ayarları"), sayfa), QStringLiteral("fraDorvak"));
    auto* dorvakDuzen = new QVBoxLayout(dorvak);
    m_optMdb = adli(new QRadioButton(QStringLiteral("Marun Optik Form Dosyası (opform.mdb)"), dorvak), QStringLiteral("optMdb"));
    m_optFmt = adli(new QRadioButton(QStringLiteral("Dorvak Optik Form Hazırlama Dosyası (.fmt)"), dorvak),
                    QStringLiteral("optFmt"));
    m_optTxt = adli(new QRadioButton(QStringLiteral("Dorvak'ten Okunan Bilgiyi Txt Dosyasına Kaydet"), dorvak),
                    QStringLiteral("optTxt"));
    for (QRadioButton* o : {m_optMdb, m_optFmt, m_optTxt})
        dorvakDuzen->addWidget(o);
    duzen->addWidget(dorvak, 0, 1);

    auto* formSatiri = new QHBoxLayout;
    formSatiri->addWidget(new QLabel(QStringLiteral("Optik Form"), sayfa));
    m_cmbForm = adli(new QComboBox(sayfa), QStringLiteral("cmbOptikForm"));
    formSatiri->addWidget(m_cmbForm, 1);
    duzen->addLayout(formSatiri, 1, 0, 1, 2);

    auto* secenekler = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        m_Check1[i] = adli(new QCheckBox(QString::fromUtf8(secenekBasliklari[i]), sayfa), QStringLiteral("Check1(%1)").arg(i));
        secenekler->addWidget(m_Check1[i]);
    }
    m_chk_BosNumara = adli(new QCheckBox(QStringLiteral("Öğrenci numarası kodlanmadıysa, buna                  başlangıç "
                                                        "değerinden itibaren ardışık numara ver"), sayfa),
                           QStringLiteral("chk_BosNumara"));
    secenekler->addWidget(m_chk_BosNumara);
    m_txtbaslangicNo = adli(new QLineEdit(sayfa), QStringLiteral("txtbaslangicNo"));
    RakamKutusuYap(m_txtbaslangicNo);
    secenekler->addWidget(m_txtbaslangicNo);
    duzen->addLayout(secenekler, 2, 0, 1, 2);

    auto* tarihSatiri = new QHBoxLayout;
    tarihSatiri->addWidget(new QLabel(QStringLiteral("Sınav Tarihi"), sayfa));
    m_sinavtarihi = adli(new QLineEdit(sayfa), QStringLiteral("sinavtarihi"));
    m_sinavtarihi->setInputMask(QStringLiteral("99.99.9999;_"));
    VeriGirisKutusuYap(m_sinavtarihi);
    m_sinavtarihi->installEventFilter(this);
    tarihSatiri->addWidget(m_sinavtarihi);
    duzen->addLayout(tarihSatiri, 3, 0, 1, 2);

    auto* dugmeler = new QHBoxLayout;
    m_CmdOkut = DugmeYap(sayfa, QStringLiteral("CmdOkut"), okutBasligi);
    m_Command2 = DugmeYap(sayfa, QStringLiteral("Command2"), QStringLiteral("&Test"));
    m_Command7 = DugmeYap(sayfa, QStringLiteral("Command7"), QStringLiteral("Okumayı &Durdur"));
    m_Command9 = DugmeYap(sayfa, QStringLiteral("Command9"), QStringLiteral("&Hesapla"));
    for (QPushButton* d : {m_CmdOkut, m_Command2, m_Command7, m_Command9})
        dugmeler->addWidget(d);
    duzen->addLayout(dugmeler, 4, 0, 1, 2);

    connect(m_CmdOkut, &QPushButton::clicked, this, &frm_cevrimoptikokuyucu::CmdOkut_Click);
    connect(m_Command2, &QPushButton::clicked, this, &frm_cevrimoptikokuyucu::Command2_Click);
    connect(m_Command7, &QPushButton::clicked, this, &frm_cevrimoptikokuyucu::Command7_Click);
    connect(m_Command9, &QPushButton::clicked, this, &frm_cevrimoptikokuyucu::Command9_Click);
    connect(m_cmbForm, &QComboBox::activated, this, [this](int i) {
        AktifFormKodu = m_cmbForm->itemData(i).toString();
        OptSecimYaz(QStringLiteral("OPTIK"), QStringLiteral("AKTIF"), AktifFormKodu);
    });
    return sayfa;
}

void frm_cevrimoptikokuyucu::yukle()
{
    OptikIniDosyasiKontrol();

    QString dorvak = OptSecimOku(QStringLiteral("OKUYUCU"), QStringLiteral("DORVAK"));
    if (dorvak.isEmpty()) {
        dorvak = QStringLiteral("1");
        if (ctx().YazmaYetkisi)
            OptSecimYaz(QStringLiteral("OKUYUCU"), QStringLiteral("DORVAK"), dorvak);
    }
    (dorvak == QLatin1String("0") ? m_optSeco : m_optDorvak)->setChecked(true);
    QString sekil = OptSecimOku(QStringLiteral("DORVAK"), QStringLiteral("OKUMASEKLI"));
    if (sekil.isEmpty()) {
        sekil = QStringLiteral("0");
        if (ctx().YazmaYetkisi)
            OptSecimYaz(QStringLiteral("DORVAK"), QStringLiteral("OKUMASEKLI"), sekil);
    }
    if (sekil == QLatin1String("0"))
        m_optMdb->setChecked(true);
    else if (sekil == QLatin1String("1"))
        m_optFmt->setChecked(true);
    else if (sekil == QLatin1String("2"))
        m_optTxt->setChecked(true);

    const QString tarih = ctx().AktifSinavTarihi.trimmed();
    m_sinavtarihi->setText(tarih.isEmpty() ? QString() : tarih);

    AktifFormKodu = OptSecimOku(QStringLiteral("OPTIK"), QStringLiteral("AKTIF"));
    try {
        for (const auto& [kod, ad] : OkuyucuFormlari())
            m_cmbForm->addItem(kod + QStringLiteral(" - ") + ad, kod);
    } catch (const PlatformError&) {
        // Without the catalogue the list stays empty; a run reports the missing form itself.
    }
    m_cmbForm->setCurrentIndex(m_cmbForm->findData(AktifFormKodu));

    for (int i = 0; i < 5; ++i)
        m_Check1[i]->setChecked(OptSecimOku(parametreler, QStringLiteral("Check1(%1)").arg(i)).toInt() != 0);
    m_chk_BosNumara->setChecked(OptSecimOku(parametreler, QStringLiteral("chk_BosNumara")).toInt() != 0);
    m_txtbaslangicNo->setText(OptSecimOku(parametreler, QStringLiteral("txtbaslangicNo")));

    KlasikKontrolEt();
}

void frm_cevrimoptikokuyucu::OptikIniDosyasiKontrol()
{
    // A user who may only look sees the defaults without their being written.
    // A file that is there and cannot be read is not written over: its reads tell it.
    if (!OptSecimDosyasiYok() || !ctx().YazmaYetkisi)
        return;
    for (const auto& [bolum, anahtar, deger] : OptSecimVarsayilanlari())
        OptSecimYaz(QString::fromUtf8(bolum), QString::fromUtf8(anahtar), QString::fromUtf8(deger));
}

void frm_cevrimoptikokuyucu::ayarlariKaydet()
{
    OptSecimYaz(QStringLiteral("OKUYUCU"), QStringLiteral("DORVAK"), m_optDorvak->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    const QString sekil = m_optMdb->isChecked() ? QStringLiteral("0")
                          : m_optFmt->isChecked() ? QStringLiteral("1")
                          : m_optTxt->isChecked() ? QStringLiteral("2")
                                                  : QString();
    if (!sekil.isEmpty())
        OptSecimYaz(QStringLiteral("DORVAK"), QStringLiteral("OKUMASEKLI"), sekil);
}

const QString& frm_cevrimoptikokuyucu::OkunanNumaralar() const
{
    static const QString yok;
    return m_tepsi ? m_tepsi->okunanlar.metin() : yok;
}

int frm_cevrimoptikokuyucu::SiraBul(qint32 numara)
{
    return m_tepsi ? m_tepsi->okunanlar.SiraBul(numara) : 0;
}

void frm_cevrimoptikokuyucu::KlasikKontrolEt()
{
    const bool acikti = ctx().SinavDbAcik;
    m_kimlik.KlasikKontrolEt();
    OnKayitliVar = m_kimlik.KlasikKayitVar;
    if (!acikti && ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

QString frm_cevrimoptikokuyucu::KlasikKontrol(qint32 numara)
{
    const QString ad = m_kimlik.KlasikKontrol(numara).trimmed();
    OnKayitliSinif = m_kimlik.BulunanSinif.trimmed();
    return ad;
}

bool frm_cevrimoptikokuyucu::OncekiOkumaVarMi()
{
    if (OnKayitliVar)
        return false;
    bool var = false;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(QStringLiteral("select count(cev_ogrno) as say from cevrim"), db::RsType::Snapshot);
        var = rs->value(0).toInt() > 0;
    } catch (const PlatformError&) {
        var = false;
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    return var;
}

bool frm_cevrimoptikokuyucu::KagitOkumaDongusu()
{
    enum class Kaynak { Yok, Mdb, Fmt, Txt };
    // Once the loop has begun, sheets may be stored: the caller evaluates them however it ended.
    bool dongudeydi = false;
    try {
        DorvakOkuyucuNesnesi = dorvakYap(okunacakTepsi(OkumaModu == QLatin1String("TEST")));
        DorvakOkuyucu& d = *DorvakOkuyucuNesnesi;
        d.PortNo(1);
        d.PortAyari(QStringLiteral("38400,N,8,1"));
        const Kaynak kaynak = m_optMdb->isChecked()   ? Kaynak::Mdb
                              : m_optFmt->isChecked() ? Kaynak::Fmt
                              : m_optTxt->isChecked() ? Kaynak::Txt
                                                      : Kaynak::Yok;
        const QString veriYolu = ctx().VeriYolu;
        QString txtDosyasi;
        if (kaynak == Kaynak::Txt) {
            FileRequest istek;
            istek.owner = this;
            istek.filter = QStringLiteral("Text (*.txt)|*.txt|Dat (*.dat)|*.dat");
            istek.filterIndex = 1;
            istek.initialFolder = veriYolu;
            txtDosyasi = FileDialogService::instance().saveFile(istek);
            if (txtDosyasi.trimmed().isEmpty()) {
                showBox(this, QStringLiteral("Dosya adı girmeden yapılan okumayı kaydedemezsiniz"), QStringLiteral("Dikkat"),
                        Icon::Exclamation);
                return false;
            }
        }
        const QString fmtDosyasi = veriYolu + QStringLiteral("\\Fmt\\") + AktifFormKodu + QStringLiteral(".fmt");
        if (kaynak == Kaynak::Fmt || kaynak == Kaynak::Txt) {
            const FileState fmt = FileState::of(fmtDosyasi);
            if (fmt.missing()) {
                showBox(this, AktifFormKodu + QStringLiteral(" isimli dosya ") + veriYolu + QStringLiteral("\\Fmt\\")
                                  + QStringLiteral(" dizini altında bulunamadı.İşleme devam edilmeyecektir."),
                        QCoreApplication::applicationName(), Icon::None);
                return false;
            }
            if (!fmt.readable()) {
                showBox(this, fmt.message() + QStringLiteral(" İşleme devam edilmeyecektir."), QStringLiteral("Dikkat"),
                        Icon::Exclamation);
                return false;
            }
            d.FmtDosyasi(fmtDosyasi);
            d.FmtYukle();
            if (kaynak == Kaynak::Txt)
                d.TxtDosyasi(txtDosyasi);
        } else if (kaynak == Kaynak::Mdb) {
            d.MdbDosyasi(OpFormDosyasi());
            d.OkunacakForm(AktifFormKodu);
            d.MdbYukle();
        }
        if (d.HataVar()) {
            showBox(this, QStringLiteral("Hata : ") + d.HataMesaji().toString(), QStringLiteral("Dikkat"), Icon::Critical);
            DorvakOkuyucuNesnesi.reset();
            return false;
        }
        OkumaDurdur = false;
        dongudeydi = true;
        bool bosTepsiAnlatildi = OkumaModu == QLatin1String("TEST");
        for (;;) {
            QCoreApplication::processEvents();
            d.KagitOku();
            QString kayit;
            bool hata = false;
            bool hazir = false;
            do {
                kayit = d.KayitMetni();
                QCoreApplication::processEvents();
                hata = d.HataVar();
                hazir = d.KayitHazir();
            } while (!hata && !hazir);
            if (!hata) {
                if (kaynak != Kaynak::Txt)
                    OkunanKagidiIsle(kayit);
                else if (OkumaModu != QLatin1String("TEST") && !metneAlindi(kayit, txtDosyasi))
                    break;
                if (OkumaModu == QLatin1String("TEST") || OkumaDurdur)
                    break;
                continue;
            }
            if (d.HataKodu().toInt() == DorvakOkuyucu::TepsiBos) {
                if (!bosTepsiAnlatildi) {
                    bosTepsiAnlatildi = true;
                    tepsiBosNedeni(kaynak == Kaynak::Txt);
                }
                if (showBox(this, QStringLiteral("Tepside kağıt bitti.\r\nOkumaya devam edecek misiniz?"),
                            QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo, 1)
                    != Answer::Yes)
                    break;
                d.OkumayaDevamEt();
                if (OkumaDurdur)
                    break;
                continue;
            }
            showBox(this, QStringLiteral("Hata : ") + d.HataMesaji().toString(), QStringLiteral("Dikkat"), Icon::Critical);
            break;
        }
    } catch (const PlatformError& e) {
        DorvakOkuyucuNesnesi.reset();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("KagitOkumaDongusu"), true);
        return dongudeydi;
    }
    DorvakOkuyucuNesnesi.reset();
    return true;
}

void frm_cevrimoptikokuyucu::OkunanKagidiIsle(const QString& kayit)
{
    ++OkunanKagitSayisi;
    if (OkumaModu == QLatin1String("TEST")) {
        const auto alanlar = m_form.kes(kayit);
        m_sprTest->setMaxRows(int(alanlar.size()));
        for (int r = 1; r <= alanlar.size(); ++r) {
            m_sprTest->setCellText(r, 1, alanlar[r - 1].first);
            m_sprTest->setCellText(r, 2, alanlar[r - 1].second);
        }
        m_SSTab1->setCurrentIndex(3);
        return;
    }
    if (!m_hazirlik || !m_tepsi)
        return;

    KagitKurallari kurallar;
    kurallar.kodlamaKontrolu = m_Check1[4]->isChecked();
    kurallar.bosNumara = m_chk_BosNumara->isChecked();
    // A start that is no student number gives none: the sheet that needs one is refused by name.
    // Numbers go on after the last one the exam's reading gave a sheet it stored.
    const OkunanSayi baslangic = OgrenciNumarasiOku(m_txtbaslangicNo->text());
    qint64 siradaki = std::max(baslangic.sayi, m_tepsi->sonVerilen + 1);
    if (baslangic.tamam())
        kurallar.siradakiNumara = &siradaki;
    kurallar.numaraKayitli = [](qint32 numara) { return SinavTepsisi::numaraKayitli(sinavDb(), numara); };
    kurallar.yiginaYaz = [this, &kayit](const KagitIzi& iz) {
        m_tepsi->alindi(sinavDb(), kayit);
        m_tepsi->numarayiYaz(sinavDb(), iz);
    };
    if (OnKayitliVar)
        kurallar.onKayitli = [this](qint32 numara) {
            const QString ad = KlasikKontrol(numara);
            return KayitliKimlik{ad, OnKayitliSinif, m_kimlik.BulunanSube.trimmed(), m_kimlik.BulunanOkul.trimmed()};
        };
    if (m_Check1[1]->isChecked() && ctx().DersaneBaglantisi)
        kurallar.dersaneAdi = [this](qint32 numara) { return m_kimlik.AdSoyadVeSubeBilgisiGetir(numara); };

    QStringList hatalar;
    try {
        hatalar = OkunanKagidiKaydet(kayit, *m_hazirlik, kurallar, m_tepsi->okunanlar);
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("OkunanKagidiIsle"), QStringLiteral("Okunan kağıt"));
        hatalar << QStringLiteral("<Kağıt kaydedilemedi: %1>").arg(e.description());
        // Nothing is wrong with the sheet: it goes back onto the stack and is read first when the
        // reading goes on.
        m_tepsi->tepsi->geriKoy(kayit);
    }
    if (kurallar.siradakiNumara)
        m_txtbaslangicNo->setText(QString::number(siradaki));

    if (hatalar.isEmpty()) {
        m_CmdOkut->setText(okutBasligi);
        return;
    }
    m_txtHatalar->appendPlainText(QStringLiteral("%1. kağıt: %2").arg(OkunanKagitSayisi).arg(kayit));
    for (const QString& satir : hatalar)
        m_txtHatalar->appendPlainText(satir);
    m_SSTab1->setCurrentIndex(2);
    m_CmdOkut->setText(tekrarBasligi);
    OkumaDurdur = true;
    if (m_sekonic)
        m_sekonic->Durdur();
}

void frm_cevrimoptikokuyucu::calisiyor(bool evet)
{
    if (evet)
        m_kilit.emplace(this, QList<QWidget*>{m_CmdOkut, m_Command2, m_Command9, m_cmbForm});
    else
        m_kilit.reset();
}

bool frm_cevrimoptikokuyucu::puanSinirlariVar()
{
    try {
        if (PuanSabitleriniOku())
            return true;
    } catch (const PlatformError&) {
        return false;   // told already
    }
    showBox(this, PuanSiniriYokMesaji(), QStringLiteral("Dikkat!"), Icon::Exclamation);
    return false;
}

bool frm_cevrimoptikokuyucu::anahtarSiralariUyuyor()
{
    try {
        const QString sira = CevapAnahtariSiraKontrol();
        if (sira.isEmpty())
            return true;
        showBox(this, sira, QStringLiteral("Dikkat"), Icon::Exclamation);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevapAnahtariSiraKontrol"), true);
    }
    return false;
}

bool frm_cevrimoptikokuyucu::formuYukle()
{
    if (const QString neden = OpFormOkunamazsa(); !neden.isEmpty()) {
        showBox(this, neden, QStringLiteral("Dikkat"), Icon::Exclamation);
        return false;
    }
    try {
        m_form = OkuyucuFormu::oku(AktifFormKodu);
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("KagitOkumaDongusu"), true);
        return false;
    }
}

bool frm_cevrimoptikokuyucu::hazirlikYukle()
{
    if (!formuYukle())
        return false;
    try {
        SoruSayilariniYukle();
        m_hazirlik = OkumaHazirligi::yukle(m_form);
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("KagitOkumaDongusu"), true);
        return false;
    }
}

void frm_cevrimoptikokuyucu::sonuclariGetir()
{
    try {
        CevrilenDatalariGetir(*m_spread);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevrilenDatalariGetir"), true);
    }
}

void frm_cevrimoptikokuyucu::okumaSonrasi()
{
    // A reading that stopped (a refused sheet, "Okumayı Durdur") is to go on: nothing of its end
    // may keep the reading buttons out of reach.
    const bool durdu = OkumaDurdur;
    if (m_Check1[3]->isChecked()) {
        try {
            if (!ctx().SinavDbAcik)
                VeriDosyalariniAc(SINAV_DB);
            // A refusal is told as the recalculation's button tells it, and the results it left
            // unranked are neither shown nor sent on.
            if (siralanamayanlariBildir(!durdu))
                return;
            QString red;
            if (!SonuclariYenidenHesapla(sinavDb(), m_hazirlik->ayarlar, ctx().AktifSinavNo, &red)) {
                showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
                return;
            }
        } catch (const PlatformError& e) {
            // Results that could not be recalculated are neither shown nor sent on.
            GenelHataGoster(e.number(), e.description(), QStringLiteral("SonuclariYenidenHesapla"), true);
            return;
        }
        sonuclariGetir();
        if (m_Check1[0]->isChecked() && ctx().DersaneBaglantisi)
            DersaneyeSinavAktar();
        return;
    }
    // Without the recalculation the sheets read keep the scores they were stored with, and are
    // ranked with the students stored before them: every rank is one over the whole exam.
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        // Students of a booklet the exam does not use have no place in a ranking: they are named.
        if (siralanamayanlariBildir(false))
            return;
        Islem islem(sinavDb());
        KayitliSiralariYenile(sinavDb(), ctx().AktifSinavNo, m_hazirlik->kayit.ktt);
        islem.onayla();
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("KayitliSiralariYenile"), QStringLiteral("Okunan kağıtların sıraları"));
    }
}

void frm_cevrimoptikokuyucu::sekonicBaslat(bool test)
{
    try {
        m_sekonic = sekonicYap(okunacakTepsi(test));
        connect(m_sekonic.get(), &SekonicOkuyucu::KayitOkundu, this, &frm_cevrimoptikokuyucu::OkunanKagidiIsle);
        connect(m_sekonic.get(), &SekonicOkuyucu::OkumaBitti, this, [this, test] {
            m_sekonic.release()->deleteLater();
            // A run that was not stopped ended at an empty tray.
            if (!test && !OkumaDurdur)
                tepsiBosNedeni(false);
            if (!test)
                okumaSonrasi();
            calisiyor(false);
        });
        calisiyor(true);
        m_sekonic->Baslat(ctx().VeriYolu, m_form.duzenMetni(), test);
    } catch (const PlatformError& e) {
        m_sekonic.reset();
        calisiyor(false);
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CmdOkut_Click"), true);
    }
}

std::shared_ptr<KayitTepsisi> frm_cevrimoptikokuyucu::okunacakTepsi(bool test) const
{
    return test ? std::make_shared<KayitTepsisi>(*m_tepsi->tepsi) : m_tepsi->tepsi;
}

bool frm_cevrimoptikokuyucu::tepsiHazir()
{
    if (m_tepsi)
        return true;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        m_tepsi = SinavTepsisi::oku(sinavDb());
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SinavTepsisi"), true);
        return false;
    }
}

bool frm_cevrimoptikokuyucu::metneAlindi(const QString& kayit, const QString& dosya)
{
    try {
        Islem islem(sinavDb());
        m_tepsi->alindi(sinavDb(), kayit, dosya);
        islem.onayla();
        return true;
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("KagitOkumaDongusu"), QStringLiteral("Okunan kağıt"));
        return false;
    }
}

void frm_cevrimoptikokuyucu::tepsiBosNedeni(bool metneKaydeden)
{
    QStringList kayitlar;
    try {
        kayitlar = KayitKaynagi::kayitlar(kayitDosyasi());
    } catch (const PlatformError&) {
        return;   // a reader that replays no file: its tray is its own
    }
    const SinavTepsisi::Ayrim ayrim = m_tepsi->ayir(kayitlar);
    QString neden;
    if (!metneKaydeden && ayrim.metneAlinan > 0)
        neden = QStringLiteral("Kayıt dosyasındaki %1 kağıt daha önce \"Dorvak'ten Okunan Bilgiyi Txt Dosyasına Kaydet\" "
                               "ile okunup %2 dosyasına kaydedildi; bu kağıtlar sınava kaydedilmedi ve tepsiden "
                               "çıktıkları için burada yeniden okunamaz. Değerlendirmek için o dosyayı \"Optik Data "
                               "Dosyası ile Sınav Değerlendirme\" ile okutunuz.")
                    .arg(ayrim.metneAlinan)
                    .arg(ayrim.metinDosyalari.join(QStringLiteral(", ")));
    else if (metneKaydeden && ayrim.sinavaAlinan > 0)
        neden = QStringLiteral("Kayıt dosyasındaki %1 kağıt bu sınavda daha önce okunup değerlendirildi; tepsiden "
                               "çıktıkları için Txt dosyasına kaydedilmek üzere yeniden okunamaz.")
                    .arg(ayrim.sinavaAlinan);
    if (!neden.isEmpty())
        showBox(this, neden, QStringLiteral("Dikkat"), Icon::Information);
}

void frm_cevrimoptikokuyucu::CmdOkut_Click()
{
    if (okumaSuruyor() || !YazmaYetkisiKontrol(this) || !puanSinirlariVar() || !anahtarSiralariUyuyor())
        return;
    ayarlariKaydet();
    if (!m_optTxt->isChecked() && OncekiOkumaVarMi()
        && showBox(this, QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                   QStringLiteral("DİKKAT !!!"), Icon::Question, Buttons::YesNo, 1)
               == Answer::Yes) {
        try {
            if (!ctx().SinavDbAcik)
                VeriDosyalariniAc(SINAV_DB);
            Islem islem(sinavDb());
            sinavDb().execute(QStringLiteral("delete from cevrim"), db::FailOnError);
            sinavDb().execute(QStringLiteral("delete from OgrenciCevaplari"), db::FailOnError);
            // The sheets read are gone: the whole stack is read again, and none of its numbers
            // is a repeat of a sheet no longer stored.
            SinavTepsisi::bosalt(sinavDb());
            islem.onayla();
            m_tepsi = SinavTepsisi{};
        } catch (const PlatformError& e) {
            KayitHatasiGoster(e, QStringLiteral("CmdOkut_Click"), QStringLiteral("Önceki okumanın silinmesi"));
            return;
        }
    }
    OkumaDurdur = false;
    OptSecimYaz(QStringLiteral("OPTIK"), QStringLiteral("AKTIF"), AktifFormKodu);
    // The reading options land in one write of the file.
    QList<std::pair<QString, QVariant>> secenekler;
    for (int i = 0; i < 5; ++i)
        secenekler.append({QStringLiteral("Check1(%1)").arg(i), m_Check1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    secenekler.append({QStringLiteral("chk_BosNumara"), m_chk_BosNumara->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
    secenekler.append({QStringLiteral("txtbaslangicNo"), m_txtbaslangicNo->text()});
    OptSecimYaz(parametreler, secenekler);
    OkumaModu.clear();
    if (!hazirlikYukle() || !tepsiHazir())
        return;
    if (m_optDorvak->isChecked()) {
        // The recalculation and the transfer that follow the reading belong to the run.
        calisiyor(true);
        if (KagitOkumaDongusu())
            okumaSonrasi();
        calisiyor(false);
    } else {
        sekonicBaslat(false);
    }
}

void frm_cevrimoptikokuyucu::Command2_Click()
{
    if (okumaSuruyor())
        return;
    OkumaModu = QStringLiteral("TEST");
    OkunanKagitSayisi = 0;
    if (!formuYukle() || !tepsiHazir())
        return;
    if (m_optDorvak->isChecked()) {
        calisiyor(true);
        KagitOkumaDongusu();
        calisiyor(false);
    } else {
        sekonicBaslat(true);
    }
}

void frm_cevrimoptikokuyucu::Command7_Click()
{
    if (m_sekonic)
        m_sekonic->Durdur();
    OkumaDurdur = true;
}

void frm_cevrimoptikokuyucu::Command9_Click()
{
    if (okumaSuruyor() || !YazmaYetkisiKontrol(this) || !puanSinirlariVar() || !anahtarSiralariUyuyor())
        return;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        if (tanimsizKitapciklariGoster())
            return;
        SoruSayilariniYukle();
        GetHesaplamaKatSayilariFromSinavDb();
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        QString red;
        if (!SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(KttSinaviMi(ctx().AktifSinavNo)), ctx().AktifSinavNo, &red)) {
            showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Command9_Click"), true);
    }
    sonuclariGetir();
    m_SSTab1->setCurrentIndex(1);
}

bool frm_cevrimoptikokuyucu::tanimsizKitapciklariGoster()
{
    const QStringList tanimsiz = TanimsizKitapcikliOgrenciler(sinavDb(), ctx().AktifSinavNo);
    if (tanimsiz.isEmpty())
        return false;
    m_txtTanimsizKitap->setPlainText(tanimsiz.join(QLatin1Char('\n')));
    m_SSTab1->setEnabled(false);
    m_frmTanimsizKitap->setVisible(true);
    m_frmTanimsizKitap->setEnabled(true);
    m_frmTanimsizKitap->raise();
    return true;
}

bool frm_cevrimoptikokuyucu::siralanamayanlariBildir(bool hesaplamaIstendi)
{
    if (hesaplamaIstendi)
        return tanimsizKitapciklariGoster();
    const QStringList tanimsiz = TanimsizKitapcikliOgrenciler(sinavDb(), ctx().AktifSinavNo);
    if (tanimsiz.isEmpty())
        return false;
    m_txtHatalar->appendPlainText(QStringLiteral("<Sınav içerisinde kullanılmayan kitapçıklara sahip öğrenciler "
                                                 "olduğu için sıralamalar yapılmadı. Kitapçık bilgilerini düzeltip "
                                                 "Hesapla ile hesaplayınız:>"));
    for (const QString& ogrenci : tanimsiz)
        m_txtHatalar->appendPlainText(ogrenci);
    m_SSTab1->setCurrentIndex(2);
    return true;
}

void frm_cevrimoptikokuyucu::cmdTanimsizKitap_Click()
{
    m_frmTanimsizKitap->setVisible(false);
    m_frmTanimsizKitap->setEnabled(false);
    m_frmTanimsizKitap->lower();
    m_SSTab1->setEnabled(true);
}

bool frm_cevrimoptikokuyucu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_sinavtarihi && olay->type() == QEvent::FocusOut) {
        const QString tarih = m_sinavtarihi->displayText();
        if (tarih != bosTarih && !TarihKontrol(tarih)) {
            showBox(this, QStringLiteral("Geçerli bir sınav tarihi giriniz."), QStringLiteral("Dikkat!"), Icon::Critical);
            m_sinavtarihi->setFocus();
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void frm_cevrimoptikokuyucu::done(int sonuc)
{
    // One run at a time: the window stays until the run has ended.
    if (okumaSuruyor())
        return;
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
