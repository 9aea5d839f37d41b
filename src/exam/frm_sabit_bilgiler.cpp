#include "exam/frm_sabit_bilgiler.h"

#include "exam/ExamEditors.h"
#include "exam/ExamMessages.h"
#include "exam/CatalogueRow.h"
#include "exam/ExamSettingsStore.h"
#include "exam/WindowParts.h"
#include "exam/frmOzelOkulPuani.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/frmProgramBaglantisi.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/ExamRecords.h"
#include "core/IniAccess.h"
#include "core/TextHelpers.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/KeyHelpers.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const int kMetinKutulari[] = {0, 1, 2, 3, 4, 7, 8};

QString yardimMetni()
{
    return QStringLiteral(
        "Programın ilk çalışması sırasında mevcut kayıtlı bir sınav bulunmadığından otomatik olarak yeni sınav "
        "tanımlama ekranı açılır. Bu ekranda tanımlı sınavların yılını ve numarasını seçerek sınavın sabit "
        "bilgilerini görebilir, değiştirip kaydedebilir ya da sınavı silebilirsiniz.\r\n"
        "Kurum ismi, sınav açıklaması ve sınav tarihi doldurulmadan kayıt yapılamaz.\r\n"
        "Başarı Sınırları, Soru Sayıları, Hesaplama Sabitleri ve Net Açıklamaları düğmeleri seçili sınavın ders, "
        "sabit ve açıklama bilgilerini düzenleyen pencereleri açar.");
}

} // namespace

frm_sabit_bilgiler::frm_sabit_bilgiler(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_sabit_bilgiler"));
    setWindowTitle(QStringLiteral("Sabit Bilgiler"));

    anaCerceve = new QGroupBox(QStringLiteral(" Sabit Bilgiler"), this);
    auto* izgara = new QGridLayout(anaCerceve);
    cmbYil = liste(anaCerceve, QStringLiteral("cmbYil"));
    cmbSinavNo = liste(anaCerceve, QStringLiteral("cmbSinavNo"));
    txtSinavYil = metinKutusu(anaCerceve, QStringLiteral("txtSinavYil"));
    txtSinavNo = metinKutusu(anaCerceve, QStringLiteral("txtSinavNo"));
    txtSinavYil->setEnabled(false);
    txtSinavNo->setEnabled(false);
    mskSinavTarihi = tarihKutusu(anaCerceve, QStringLiteral("mskSinavTarihi"));
    lblSinavKodu = etiket(anaCerceve, QStringLiteral("Label1(9)"), QStringLiteral(" XXX999"));
    cmdSinavKodDegistir = dugme(anaCerceve, QStringLiteral("cmdSinavKodDegistir"), QStringLiteral("&Değiştir"));
    const QStringList basliklar{QStringLiteral(" Kurum İsmi"), QStringLiteral(" Şehir"), QStringLiteral(" Adres  /  İlçe"),
                                QStringLiteral(" Kurum Müdürü"), QStringLiteral(" Kurum Müdür Yardımcısı"), QString(),
                                QString(), QStringLiteral(" Sınav Açıklaması"),
                                QStringLiteral(" Kaç Yanlış Bir Doğruyu Siliyor ?")};
    for (int i : kMetinKutulari)
        Text1[i] = metinKutusu(anaCerceve, QStringLiteral("Text1(%1)").arg(i), i == 0 || i == 3 || i == 4 ? 0 : 50);
    Text1[8]->setAlignment(Qt::AlignCenter);
    cmbHesaplamaSekli = liste(anaCerceve, QStringLiteral("cmbHesaplamaSekli"));
    cmbHesaplamaSekli->addItems({QStringLiteral("SBS Hesabı"), QStringLiteral("Kısayol Puan Hesabı"),
                                 QStringLiteral("LGS Hesabı")});
    cmbHesaplamaSekli->setEnabled(false);
    cmbSinavSekli = liste(anaCerceve, QStringLiteral("cmbSinavSekli"));
    cmbSinavSekli->addItems({QStringLiteral("Standart SBS Sınavı"), QStringLiteral("KTT Sınavı"),
                             QStringLiteral("DKS Sınavı"), QStringLiteral("LGS Sınavı")});
    cmbSinavSekli->setCurrentIndex(-1);
    cmbSinavSekli->setEnabled(false);
    lblAciklama = etiket(anaCerceve, QStringLiteral("lblAciklama"), QString());
    lblAciklama->setWordWrap(true);
    chkTavan = onayKutusu(anaCerceve, QStringLiteral("chkTavan"),
                          QStringLiteral("Konu Tarama Testinde hesaplanan puanlar tavan puana yaklaştırılsın."));
    chkTavan->setVisible(false);
    chkPuanDonustur =
        onayKutusu(anaCerceve, QStringLiteral("chkPuanDonustur"), QStringLiteral("Puanları Yüz Soruya Göre Dönüştür"));
    chkPuanDonustur->setVisible(false);
    chEskiKonu = onayKutusu(anaCerceve, QStringLiteral("chEskiKonu"),
                            QStringLiteral("Cevap Anahtarı girişinde konu girilirken eski konulardan getir."));
    auto* kitaplar = new QGroupBox(QStringLiteral("Sınavda Kullanılacak Kitapçıklar"), anaCerceve);
    auto* kitapSatiri = new QHBoxLayout(kitaplar);
    const char* kitapAdlari[] = {"A Kitapçığı", "B Kitapçığı", "C Kitapçığı", "D Kitapçığı"};
    for (int i = 0; i < 4; ++i) {
        Chk_Kitapcik[i] = onayKutusu(kitaplar, QStringLiteral("Chk_Kitapcik(%1)").arg(i), QString::fromUtf8(kitapAdlari[i]));
        kitapSatiri->addWidget(Chk_Kitapcik[i]);
    }
    Chk_Kitapcik[0]->setEnabled(false);
    lblBaglanti = etiket(anaCerceve, QStringLiteral("Label1(27)"), QString());
    lblBaglanti->setStyleSheet(QStringLiteral("background-color: #ffc0c0"));
    lblBaglanti->setWordWrap(true);
    lblBaglanti->setVisible(false);

    int s = 0;
    satirEkle(izgara, s++, QStringLiteral(" Tanımlı Sınav Yılları"), cmbYil);
    satirEkle(izgara, s++, QStringLiteral(" Tanımlı Sınavlar"), cmbSinavNo);
    satirEkle(izgara, s++, QStringLiteral(" Öğretim Yılı"), txtSinavYil);
    satirEkle(izgara, s++, QStringLiteral(" Sınav No"), txtSinavNo);
    satirEkle(izgara, s++, QStringLiteral(" Sınav Tarihi"), mskSinavTarihi);
    satirEkle(izgara, s, QStringLiteral(" Sınav Kodu"), lblSinavKodu);
    izgara->addWidget(cmdSinavKodDegistir, s++, 2);
    for (int i : kMetinKutulari)
        satirEkle(izgara, s++, basliklar[i], Text1[i]);
    satirEkle(izgara, s++, QStringLiteral(" Puan Hesaplama Şekli"), cmbHesaplamaSekli);
    satirEkle(izgara, s++, QStringLiteral(" Sınav Şekli"), cmbSinavSekli);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAciklama, chkTavan, chkPuanDonustur, chEskiKonu, kitaplar,
                                                      lblBaglanti})
        izgara->addWidget(w, s++, 0, 1, 3);

    auto* islemler = new QGroupBox(QStringLiteral("İşlemler"), this);
    auto* islemSatiri = new QHBoxLayout(islemler);
    cmdCikis = dugme(islemler, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    cmdKaydet = dugme(islemler, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    cmdSil = dugme(islemler, QStringLiteral("cmdSil"), QStringLiteral("Si&l"));
    cmdSMSSettings = dugme(islemler, QStringLiteral("cmdSMSSettings"), QStringLiteral("S&MS Bilgileri"));
    cmdDershaneBaglanti =
        dugme(islemler, QStringLiteral("cmdDershaneBaglanti"), QStringLiteral("&Marun Programı Kullanıyorum"));
    for (QPushButton* d : {cmdCikis, cmdKaydet, cmdSil, cmdSMSSettings, cmdDershaneBaglanti})
        islemSatiri->addWidget(d);

    auto* ayrintilar = new QGroupBox(QStringLiteral("Ayrıntılar"), this);
    auto* ayrintiSatiri = new QHBoxLayout(ayrintilar);
    cmdKonular = dugme(ayrintilar, QStringLiteral("cmdKonular"), QStringLiteral("Ko&nu Tanımları"));
    cmdKisayolSabitleri =
        dugme(ayrintilar, QStringLiteral("cmdKisayolSabitleri"), QStringLiteral("Kısa&yol Hesaplama Sabitleri"));
    cmdHesaplamaSabitleri =
        dugme(ayrintilar, QStringLiteral("cmdHesaplamaSabitleri"), QStringLiteral("&Hesaplama Sabitleri"));
    cmdBasariSinirlari = dugme(ayrintilar, QStringLiteral("cmdBasariSinirlari"), QStringLiteral("Başarı &Sınırları"));
    cmdSoruSayilari = dugme(ayrintilar, QStringLiteral("cmdSoruSayilari"), QStringLiteral("S&oru Sayıları"));
    cmdNetAciklamalari = dugme(ayrintilar, QStringLiteral("cmdNetAciklamalari"), QStringLiteral("&Net Açıklamaları"));
    cmdOzelOkulSabitleri =
        dugme(ayrintilar, QStringLiteral("cmdOzelOkulSabitleri"), QStringLiteral("&Özel Okul Sabitleri"));
    for (QPushButton* d : {cmdKonular, cmdKisayolSabitleri, cmdHesaplamaSabitleri, cmdBasariSinirlari, cmdSoruSayilari,
                           cmdNetAciklamalari, cmdOzelOkulSabitleri})
        ayrintiSatiri->addWidget(d);
    help = dugme(this, QStringLiteral("help"), QStringLiteral("Yardım"));

    yardim = new QGroupBox(QStringLiteral(" Yardım "), this);
    yardim->setObjectName(QStringLiteral("yardim"));
    auto* yardimDuzeni = new QVBoxLayout(yardim);
    auto* yardimKutusu = new QPlainTextEdit(yardimMetni(), yardim);
    yardimKutusu->setReadOnly(true);
    auto* kapat = dugme(yardim, QStringLiteral("kapat"), QStringLiteral("Kapat"));
    kapat->setFlat(true);
    yardimDuzeni->addWidget(yardimKutusu);
    yardimDuzeni->addWidget(kapat);
    yardim->setVisible(false);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(anaCerceve);
    ana->addWidget(yardim);
    ana->addWidget(islemler);
    ana->addWidget(ayrintilar);
    ana->addWidget(help);

    for (int i : kMetinKutulari) {
        Text1[i]->installEventFilter(this);
        VeriGirisKutusuYap(Text1[i]);
        connect(Text1[i], &QLineEdit::textEdited, this, [this] { m_yazildi = true; });
    }
    mskSinavTarihi->installEventFilter(this);
    VeriGirisKutusuYap(mskSinavTarihi);
    connect(mskSinavTarihi, &QLineEdit::textEdited, this, [this] { m_yazildi = true; });

    connect(cmbYil, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) cmbYil_Click(); });
    connect(cmbSinavNo, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) cmbSinavNo_Click(); });
    connect(cmbSinavSekli, &QComboBox::currentIndexChanged, this, [this] { cmbSinavSekli_Click(); });
    connect(cmdKaydet, &QPushButton::clicked, this, [this] { cmdkaydet_Click(); });
    connect(cmdSil, &QPushButton::clicked, this, [this] { CmdSil_Click(); });
    connect(cmdCikis, &QPushButton::clicked, this, [this] { cmdCikis_Click(); });
    connect(cmdDershaneBaglanti, &QPushButton::clicked, this, [this] { cmdDershaneBaglanti_Click(); });
    connect(cmdSMSSettings, &QPushButton::clicked, this, [this] { SmsSabitleriAc(this); });
    connect(cmdSinavKodDegistir, &QPushButton::clicked, this, [this] {
        if (!SinavGosteriliyor(QStringLiteral("sınav kodu tanımlaması")))
            return;
        QString yol;
        SinavKoduAc(this, yol);
        lblSinavKodu->setText(ctx().AktifSinavKodu);
    });
    const std::initializer_list<std::pair<QPushButton*, void (*)(QWidget*, QString&)>> editorDugmeleri{
        {cmdKonular, KonuTanimlamaAc}, {cmdKisayolSabitleri, KisayolSabitleriAc},
        {cmdHesaplamaSabitleri, DersSabitleriAc}, {cmdBasariSinirlari, BasariSinirlariAc},
        {cmdSoruSayilari, SoruSayilariAc}, {cmdNetAciklamalari, YorumlarAc}};
    for (auto [d, ac] : editorDugmeleri)
        connect(d, &QPushButton::clicked, this, [this, ac = ac] {
            // "Ko&nu Tanımları" stays enabled without an exam; the others are disabled then.
            if (!SinavGosteriliyor(QStringLiteral("bu işlemi")))
                return;
            QString yol;
            ac(this, yol);
        });
    connect(cmdOzelOkulSabitleri, &QPushButton::clicked, this, [this] {
        frmOzelOkulPuani pencere(this);
        pencere.exec();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        yardim->setVisible(true);
        yardim->raise();
        anaCerceve->setEnabled(false);
    });
    connect(kapat, &QPushButton::clicked, this, [this] {
        yardim->setVisible(false);
        anaCerceve->setEnabled(true);
    });

    // Form_Load
    FormuOrtala(this);
    YilListesiniDoldur(0);
    DegisiklikVar = false;
    yukleniyor = false;
}

bool frm_sabit_bilgiler::eventFilter(QObject* nesne, QEvent* olay)
{
    if (auto* kutu = qobject_cast<QLineEdit*>(nesne)) {
        if (olay->type() == QEvent::FocusIn) {
            OncekiMetin = kutu->displayText();
        } else if (olay->type() == QEvent::FocusOut && kutu->displayText() != OncekiMetin) {
            DegisiklikVar = true;
            m_yazildi = true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void frm_sabit_bilgiler::reject()
{
    cmdCikis_Click();
}

void frm_sabit_bilgiler::YilListesiniDoldur(int konum)
{
    auto& c = ctx();
    QStringList yillar;
    QList<int> veriler;
    int hatirlanan = 0;
    try {
        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        auto rs = startupDb().openRecordset(
            QStringLiteral("SELECT distinct Sb_Yil FROM SabitBilgiler where sb_yil is not null or trim(sb_yil) <> '' "
                           "ORDER BY Sb_Yil"),
            db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int yil = static_cast<int>(N_TVALSayi(rs->value(0)));
            if (yil == static_cast<int>(N_TVALSayi(c.AktifYil)))
                hatirlanan = yillar.size();
            yillar << QStringLiteral("%1-%2").arg(N_TVAR(rs->value(0))).arg(yil + 1);
            veriler << yil;
        }
        rs->close();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("YilListesiniDoldur"), true);
    }
    VeriDosyalariniKapat(STARTUP_DB);

    int secilen = -1;
    if (konum <= 0)
        secilen = yillar.isEmpty() ? -1 : hatirlanan;
    else
        secilen = konum < yillar.size() ? konum : konum - 1;
    if (yillar.isEmpty()) {
        listeyiDoldur(cmbYil, {}, -1);
        listeyiDoldur(cmbSinavNo, {}, -1);
        temizle();
        c.AktifSinavNo = 0;
        DugmeleriAyarla(false);
        return;
    }
    listeyiDoldur(cmbYil, yillar, secilen, veriler);
}

bool frm_sabit_bilgiler::yazilanlariBirak()
{
    if (!m_yazildi || yukleniyor)
        return true;
    // Only a user who may store is asked; another's typing is given up with the exam shown.
    if (KaydetmeSorulur()
        && DikkatMesaji(this, QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), Icon::Question,
                        Buttons::YesNo)
               == Answer::Yes) {
        try {
            if (!KayitKontrolu() || !SabitBilgileriKaydet())
                return false;
        } catch (const PlatformError& e) {
            GenelHataGoster(e.number(), e.description(), QStringLiteral("cmd_kaydet_Click"), true);
            return false;
        }
        if (m_hesaplamaGerekir)
            DikkatMesaji(this, hesaplamaSatiri().trimmed(), Icon::Information);
    }
    m_yazildi = false;
    return true;
}

void frm_sabit_bilgiler::cmbYil_Click()
{
    if (!yazilanlariBirak()) {
        const QSignalBlocker durdur(cmbYil);
        cmbYil->setCurrentIndex(m_gosterilenYil);
        return;
    }
    m_gosterilenYil = cmbYil->currentIndex();
    auto& c = ctx();
    const QString yil = cmbYil->currentText().left(4);
    SinavNoDoldur(yil, YilinSunulanSinavi(yil, QStringLiteral("cmbYil_Click")));
    DugmeleriAyarla(cmbSinavNo->count() > 0);
    if (cmbSinavNo->count() == 0) {
        temizle();
        c.AktifSinavNo = 0;
        DikkatMesaji(this, QStringLiteral("Seçilen yıla ait sınav bulunamadı."), Icon::Information);
    }
    DegisiklikVar = true;
}

void frm_sabit_bilgiler::SinavNoDoldur(const QString& yil, const QString& sinavNo)
{
    QStringList sinavlar;
    QList<int> veriler;
    int secilen = 0;
    const int aranan = static_cast<int>(N_TVALSayi(sinavNo));
    for (int i = 1; i <= 999; ++i) {
        if (!SinavDbVarMi(yil, QString::number(i)))
            continue;
        if (i == aranan)
            secilen = sinavlar.size();
        sinavlar << QString::number(i);
        veriler << i;
    }
    listeyiDoldur(cmbSinavNo, sinavlar, sinavlar.isEmpty() ? -1 : secilen, veriler);
}

void frm_sabit_bilgiler::cmbSinavNo_Click()
{
    if (!yazilanlariBirak()) {
        const QSignalBlocker durdur(cmbSinavNo);
        cmbSinavNo->setCurrentIndex(m_gosterilenSinav);
        return;
    }
    m_gosterilenSinav = cmbSinavNo->currentIndex();
    const QString yil = cmbYil->currentText().left(4);
    SabitGetir(yil, cmbSinavNo->currentText());
    try {
        BaglantiBilgisiGetir(cmbSinavNo->currentText().toInt(), yil);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("BaglantiBilgisiGetir"), true);
    }
    VeriDosyalariniKapat(STARTUP_DB);
    BaglantiBilgisiGoster();
    DegisiklikVar = true;
}

void frm_sabit_bilgiler::SabitGetir(const QString& yil, const QString& sinavNo)
{
    auto& c = ctx();
    m_yazildi = false;
    try {
        temizle();
        c.AktifYil = yil;
        c.AktifSinavNo = sinavNo.toInt();
        c.SinavNetDegeri = 3;
        SinavSabitBilgileriGetir(c.AktifSinavNo, yil);
        metinSinirlari = AyarMetniSinirlariniOku(QString());
        AyarKutulariniSinirla(ayarKutulari(), metinSinirlari, {0, 50, 50, 0, 0, 50});
        txtSinavYil->setText(QStringLiteral("%1-%2").arg(c.AktifYil).arg(c.AktifYil.toInt() + 1));
        txtSinavNo->setText(QString::number(c.AktifSinavNo));
        Text1[7]->setText(c.AktifSinavAciklamasi.trimmed());
        Text1[0]->setText(c.OkulIsmi);
        Text1[8]->setText(QString::number(c.SinavNetDegeri));
        Text1[1]->setText(c.OkulSehri);
        Text1[2]->setText(c.OkulIlcesi);
        Text1[3]->setText(c.OkulMuduru);
        Text1[4]->setText(c.MudurYardimcisi);
        lblSinavKodu->setText(c.AktifSinavKodu);
        // The exam keeps its own form: the list is disabled, so only the stored one is shown.
        kayitliSinavSekli = c.SinavSekli;
        cmbSinavSekli->setCurrentIndex(kayitliSinavSekli < cmbSinavSekli->count() ? kayitliSinavSekli : -1);
        cmbSinavSekli_Click();
        chkTavan->setChecked(c.KttTavan != 0);
        chkPuanDonustur->setChecked(c.PuanDonustur != 0);

        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        auto rs = startupDb().openRecordset(QStringLiteral("Select * From SabitBilgiler Where Sb_Yil=?"), {c.AktifYil});
        if (!rs->eof())
            chEskiKonu->setChecked(N_TVALSayi(rs->value(QStringLiteral("EskiKonulariCagar"))) != 0);
        rs->close();
        VeriDosyalariniKapat(STARTUP_DB);

        kayitliHesaplamaSekli = c.AktifHesaplamaSekli;
        cmbHesaplamaSekli->setCurrentIndex(kayitliHesaplamaSekli < cmbHesaplamaSekli->count() ? kayitliHesaplamaSekli : -1);
        if (c.AktifSinavTarihi.isEmpty())
            mskSinavTarihi->clear();
        else
            mskSinavTarihi->setText(c.AktifSinavTarihi);
        for (int i = 0; i < 4; ++i)
            Chk_Kitapcik[i]->setChecked(c.KitapcikVar[i + 1] != 0);
    } catch (const PlatformError& e) {
        VeriDosyalariniKapat(STARTUP_DB);
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Sabit Getir"), true);
    }
}

void frm_sabit_bilgiler::cmbSinavSekli_Click()
{
    SinavSekliAciklamasiGoster(cmbSinavSekli, lblAciklama, chkTavan);
}

bool frm_sabit_bilgiler::KayitKontrolu()
{
    const QString yeni = QStringLiteral("Lütfen yeni sınav tanımlama formunu kullanın.");
    auto ret = [this](QWidget* odak, const QString& mesaj) {
        if (odak)
            odak->setFocus();
        DikkatMesaji(this, mesaj, Icon::Exclamation);
        return false;
    };
    if (!ctx().YazmaYetkisi) {
        DikkatMesaji(this, QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
                     Icon::Critical);
        return false;
    }
    if (cmbYil->currentText().trimmed().isEmpty())
        return ret(nullptr, QStringLiteral("Sınav yıl bilgisi bulunamadı.") + yeni);
    if (cmbSinavNo->currentText().trimmed().isEmpty())
        return ret(nullptr, QStringLiteral("Sınav no bilgisi bulunamadı.") + yeni);
    if (Text1[0]->text().trimmed().isEmpty())
        return ret(Text1[0], QStringLiteral("Kurum ismini doldurmadan sınav bilgilerinizi kaydedemezsiniz."));
    if (Text1[7]->text().trimmed().isEmpty())
        return ret(Text1[7], QStringLiteral("Sınav açıklamasını doldurmadan sınav bilgilerinizi kaydedemezsiniz."));
    // The rule is stored as a 16-bit number; a larger one would be stored as another number.
    // Empty is none (0); anything else is a whole number of the column.
    if (!Text1[8]->text().trimmed().isEmpty() && !AraliktakiSayi(Text1[8]->text(), TamSayiAraligi))
        return ret(Text1[8],
                   QStringLiteral("Kaç yanlışın bir doğruyu sildiği bilgisi -32768 ile 32767 arasında bir sayı olmalıdır."));
    if (!TarihKontrol(mskSinavTarihi->displayText()))
        return ret(mskSinavTarihi,
                   QStringLiteral("Lütfen sınav tarih bilgisini eksiksiz ve doğru olarak doldurmanız gerekmektedir."));
    // A value loaded from an exam whose columns are wider than the start-up database's is refused
    // here, naming its box, rather than by the database half-way through the save.
    AyarMetinleri metinler;
    const auto kutular = ayarKutulari();
    for (int i = 0; i < AyarMetniSayisi; ++i)
        metinler[i] = kutular[i]->text().trimmed();
    if (const auto uzun = UzunAyarMetniBul(metinler, metinSinirlari))
        return ret(kutular[uzun->metin], uzun->mesaj);
    return true;
}

bool frm_sabit_bilgiler::SabitBilgileriKaydet()
{
    SinavAyarlari a;
    a.sinavYil = txtSinavYil->text();
    a.sinavNo = txtSinavNo->text();
    a.aciklama = Text1[7]->text();
    a.tarih = mskSinavTarihi->displayText();
    a.kurum = Text1[0]->text();
    a.sehir = Text1[1]->text();
    a.ilce = Text1[2]->text();
    a.mudur = Text1[3]->text();
    a.mudurYardimcisi = Text1[4]->text();
    a.yanlis = Text1[8]->text();
    a.hesaplamaSekli = cmbHesaplamaSekli->currentIndex() >= 0 ? cmbHesaplamaSekli->currentIndex() : kayitliHesaplamaSekli;
    a.sinavSekli = cmbSinavSekli->currentIndex() >= 0 ? cmbSinavSekli->currentIndex() : kayitliSinavSekli;
    for (int i = 0; i < 4; ++i)
        a.kitapcik[i] = Chk_Kitapcik[i]->isChecked();
    a.tavan = chkTavan->isChecked();
    a.puanDonustur = chkPuanDonustur->isChecked();
    a.eskiKonu = chEskiKonu->isChecked();
    try {
        m_hesaplamaGerekir = ::SabitBilgileriKaydet(a);
    } catch (const PlatformError& e) {
        VeriDosyalariniKapat(TUM_DB);
        IkiVeritabaniHatasiGoster(e, QStringLiteral("cmd_kaydet_Click"), QStringLiteral("Sınavın sabit bilgileri"),
                                  ProgramVeritabaniAdi(), SinavVeritabaniAdi());
        return false;
    }
    DegisiklikVar = false;
    m_yazildi = false;
    // Saved from the keyboard, the box being typed in holds the saved text: the success box that
    // takes the focus from it next finds no change.
    if (auto* kutu = qobject_cast<QLineEdit*>(focusWidget()))
        OncekiMetin = kutu->displayText();
    return true;
}

void frm_sabit_bilgiler::cmdkaydet_Click()
{
    try {
        if (!KayitKontrolu() || !SabitBilgileriKaydet())
            return;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("cmd_kaydet_Click"), true);
        return;
    }
    DikkatMesaji(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.") + hesaplamaSatiri(), Icon::Information);
}

QString frm_sabit_bilgiler::hesaplamaSatiri() const
{
    return m_hesaplamaGerekir ? YenidenHesaplamaSatiri() : QString();
}

void frm_sabit_bilgiler::CmdSil_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    if (!SinavGosteriliyor(QStringLiteral("silme işlemi")))
        return;
    const QString no = cmbSinavNo->currentText().trimmed();
    if (DikkatMesaji(this,
                     cmbSinavNo->currentText()
                         + QStringLiteral(" nolu sınav programdan ve bilgisayarınızdan silinecektir.Silmek istediğinize "
                                          "emin misiniz?"),
                     Icon::Question, Buttons::YesNo)
        != Answer::Yes)
        return;
    std::optional<qint32> halef;
    const int sira = cmbSinavNo->currentIndex();
    if (sira > 0)
        halef = cmbSinavNo->itemText(sira - 1).toInt();
    else if (cmbSinavNo->count() > 1)
        halef = cmbSinavNo->itemText(1).toInt();
    const QString yil = cmbYil->currentText().left(4);
    const int yilSirasi = cmbYil->currentIndex();
    try {
        SinavSil(yil, no.toInt(), halef);
    } catch (const PlatformError& e) {
        IkiVeritabaniHatasiGoster(e, QStringLiteral("cmd_sil_Click"), QStringLiteral("Sınavın silinmesi"),
                                  ProgramVeritabaniAdi(), SinavVeritabaniAdi());
        return;
    }
    // What was typed belonged to the exam now deleted.
    m_yazildi = false;
    YilListesiniDoldur(yilSirasi);
    DugmeleriAyarla(cmbSinavNo->count() > 0);
    if (cmbSinavNo->count() == 0)
        listeyiDoldur(cmbYil, {}, -1);
    KatalogYiliniYenile(ctx().AktifYil);
    // The exam now shown is the one the delete stored as its year's working exam, as it is stored:
    // choosing it again was the window's own doing, no change of the user's.
    DegisiklikVar = false;
}

bool frm_sabit_bilgiler::SinavGosteriliyor(const QString& islem)
{
    if (!cmbSinavNo->currentText().trimmed().isEmpty())
        return true;
    DikkatMesaji(this, QStringLiteral("Tanımlı sınav olmadan %1 yapamazsınız.").arg(islem), Icon::Information);
    return false;
}

void frm_sabit_bilgiler::DugmeleriAyarla(bool acik)
{
    // The private-school constants, like the other constants, belong to a shown exam: without one,
    // opening them would make an exam database numbered 0.
    for (QPushButton* d : {cmdSil, cmdKaydet, cmdSMSSettings, cmdNetAciklamalari, cmdSoruSayilari,
                           cmdHesaplamaSabitleri, cmdKisayolSabitleri, cmdBasariSinirlari, cmdDershaneBaglanti,
                           cmdOzelOkulSabitleri})
        d->setEnabled(acik);
}

void frm_sabit_bilgiler::cmdCikis_Click()
{
    if (!cmbSinavNo->currentText().isEmpty() && DegisiklikVar && KaydetmeSorulur()) {
        const Answer cevap = DikkatMesaji(this,
                                          QStringLiteral("Yaptığınız değişiklikleri kaydetmeden çıkmak üzeresiniz.\r\n"
                                                         "Şimdi kaydetmek ister misiniz ?"),
                                          Icon::Exclamation, Buttons::YesNo);
        if (cevap == Answer::Yes) {
            try {
                if (!KayitKontrolu() || !SabitBilgileriKaydet())
                    return;
            } catch (const PlatformError& e) {
                GenelHataGoster(e.number(), e.description(), QStringLiteral("cmd_kaydet_Click"), true);
                return;
            }
            // Saved on the way out, without a success box: the recalculation is still asked for.
            if (m_hesaplamaGerekir)
                DikkatMesaji(this, hesaplamaSatiri().trimmed(), Icon::Information);
        }
    }
    QDialog::reject();
}

void frm_sabit_bilgiler::cmdDershaneBaglanti_Click()
{
    frmProgramBaglantisi pencere(this);
    pencere.exec();
    BaglantiBilgisiGoster();
}

void frm_sabit_bilgiler::BaglantiBilgisiGoster()
{
    const auto& c = ctx();
    if (c.DersaneBaglantisi) {
        lblBaglanti->setText(
            QStringLiteral("Yapılan Sınavların Marun Dezizudo Programına aktarılması için bağlantı kurulmuştur.\r\n"
                           "Bağlantı Yolu : ")
            + c.DersaneYolu);
        lblBaglanti->setVisible(true);
        DersaneIniYaz();
    } else {
        lblBaglanti->clear();
        lblBaglanti->setVisible(false);
    }
}

void frm_sabit_bilgiler::DersaneIniYaz()
{
    const auto& c = ctx();
    const QString deger = c.DersaneYolu.toUpper().contains(QLatin1String("DERS")) ? kurumKodu(c.DersaneYolu)
                                                                                  : c.DersaneYolu;
    // The exam folder's link marker is refreshed as the link is shown; a user who may only look
    // writes nothing.
    if (deger.isEmpty() || !c.YazmaYetkisi)
        return;
    // Told in its box; the link itself is stored in the catalogue, and the marker is written again
    // each time the exam is shown.
    (void)IniYazYaDaSoyle(SinavKlasoru(c.AktifYil, c.AktifSinavNo) + QStringLiteral("\\dersane.ini"),
                          QStringLiteral("BAGLANTI"), QStringLiteral("DERSANE"), deger,
                          QStringLiteral("Sınavın kurum bağlantısı işareti"));
}

QString frm_sabit_bilgiler::kurumKodu(const QString& yol)
{
    if (yol.trimmed().isEmpty())
        return QString();
    const int konum = yol.toUpper().indexOf(QLatin1String("\\DATA\\"));
    return yol.mid(konum < 0 ? 5 : konum + 6);
}

std::array<QLineEdit*, AyarMetniSayisi> frm_sabit_bilgiler::ayarKutulari() const
{
    return {Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[7]};
}

void frm_sabit_bilgiler::temizle()
{
    for (int i = 0; i <= 4; ++i)
        Text1[i]->clear();
}
