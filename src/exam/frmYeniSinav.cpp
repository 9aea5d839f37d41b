#include "exam/frmYeniSinav.h"

#include "core/window/WindowPlacement.h"
#include "exam/ExamEditors.h"
#include "exam/ExamMessages.h"
#include "exam/NewExamSave.h"
#include "exam/SettingsCopy.h"
#include "exam/WindowParts.h"

#include "core/Databases.h"
#include "core/DigerSinavDb.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum Durum { Duzenleme = 1, Bos = 2, Kaydedildi = 4 };

QString ogretimYiliMetni(int yil)
{
    return QStringLiteral("%1-%2").arg(yil).arg(yil + 1);
}

const QStringList& sinavSekilleri()
{
    static const QStringList s{QStringLiteral("Standart SBS Sınavı"), QStringLiteral("KTT Sınavı"),
                               QStringLiteral("DKS Sınavı"), QStringLiteral("TEOGS Sınavı")};
    return s;
}

} // namespace

frmYeniSinav::frmYeniSinav(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frmYeniSinav"));
    setWindowTitle(QStringLiteral("Sınav Tanımlama"));
    FormuOrtala(this);

    cmdYeni = dugme(this, QStringLiteral("cmdYeni"), QStringLiteral("Y&eni"));
    cmdKaydet = dugme(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&ayıt"));
    cmdTemizle = dugme(this, QStringLiteral("cmdTemizle"), QStringLiteral("&Temizle"));
    cmdSil = dugme(this, QStringLiteral("cmdSil"), QStringLiteral("İ&ptal"));
    cmdCikis = dugme(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    cmdSoruSayilari = dugme(this, QStringLiteral("cmdSoruSayilari"), QStringLiteral("S&oru Sayıları"));
    cmdHesapSabit = dugme(this, QStringLiteral("cmdHesapSabit"), QStringLiteral("&Hesaplama Sabitleri"));
    cmdKisayolHesapSabit =
        dugme(this, QStringLiteral("cmdKisayolHesapSabit"), QStringLiteral("Kısa&yol Hesaplama Sabitleri"));
    cmdKonular = dugme(this, QStringLiteral("cmdKonular"), QStringLiteral("Ko&nu Tanımları"));
    cmdNetAck = dugme(this, QStringLiteral("cmdNetAck"), QStringLiteral("&Net Açıklamaları"));
    cmdSms = dugme(this, QStringLiteral("cmdSms"), QStringLiteral("S&MS Bilgileri"));
    cmdSinavdanGetir = dugme(this, QStringLiteral("cmdSinavdanGetir"),
                             QStringLiteral("Seçili Sınavdan Sınav Sabit Bilgilerini Aktar"));
    cmdSinavKodDegistir = dugme(this, QStringLiteral("cmdSinavKodDegistir"), QStringLiteral("&Değiştir"));

    cmbYil = liste(this, QStringLiteral("cmbYil"));
    cmbTanimli = liste(this, QStringLiteral("cmbTanimli"));
    cmbOgretimYili = liste(this, QStringLiteral("cmbOgretimYili"));
    cmbYeni = liste(this, QStringLiteral("cmbYeni"));
    cmbHesaplamaSekli = liste(this, QStringLiteral("cmbHesaplamaSekli"));
    cmbHesaplamaSekli->addItems({QStringLiteral("SBS Hesabı"), QStringLiteral("Kısayol Puan Hesabı"),
                                 QStringLiteral("TEOGS Hesabı")});
    cmbHesaplamaSekli->setCurrentIndex(-1);

    txtKurum = metinKutusu(this, QStringLiteral("txtKurum"));
    txtSehir = metinKutusu(this, QStringLiteral("txtSehir"));
    txtIlce = metinKutusu(this, QStringLiteral("txtIlce"));
    txtKurumMudur = metinKutusu(this, QStringLiteral("txtKurumMudur"));
    txtKurumMudurYardimci = metinKutusu(this, QStringLiteral("txtKurumMudurYardimci"));
    txtSinavAciklama = metinKutusu(this, QStringLiteral("txtSinavAciklama"), 50);
    mskSinavTarihi = tarihKutusu(this, QStringLiteral("mskSinavTarihi"));
    txtYanlis = metinKutusu(this, QStringLiteral("txtYanlis"), 1);
    txtYanlis->setAlignment(Qt::AlignRight);
    RakamKutusuYap(txtYanlis);

    lblSinavKodu = etiket(this, QStringLiteral("Label1(9)"), QStringLiteral(" XXX999"));
    auto* aciklama = etiket(this, QStringLiteral("Label2"),
                            QStringLiteral("Bu sınavda önceden yapmış olduğunuz bir sınavın sabit bilgilerini kullanmak "
                                           "istiyorsanız aynı bilgileri tekrar girmek istemiyorsanız sabit bilgilerini "
                                           "kullanmak istediğiniz sınavı aşağıdaki tanımlı sınavlar bölümünden seçerek "
                                           "yeni sınavın sabit bilgilerine aktarabilirsiniz."));
    aciklama->setWordWrap(true);

    frmKitapciklar = new QGroupBox(QStringLiteral("Sınavda Kullanılacak Kitapçıklar"), this);
    frmKitapciklar->setObjectName(QStringLiteral("frmKitapciklar"));
    auto* kitapSatiri = new QHBoxLayout(frmKitapciklar);
    const QStringList kitapAdlari{QStringLiteral("A Kitapçığı"), QStringLiteral("B Kitapçığı"),
                                  QStringLiteral("C Kitapçığı"), QStringLiteral("D Kitapçığı")};
    for (int i = 0; i < 4; ++i) {
        Chk_Kitapcik[i] = onayKutusu(frmKitapciklar, QStringLiteral("Chk_Kitapcik(%1)").arg(i), kitapAdlari[i]);
        kitapSatiri->addWidget(Chk_Kitapcik[i]);
        connect(Chk_Kitapcik[i], &QCheckBox::clicked, this, [this, i] { Chk_Kitapcik_Click(i); });
    }
    Chk_Kitapcik[0]->setChecked(true);
    Chk_Kitapcik[0]->setEnabled(false);

    frmktt = new QGroupBox(this);
    frmktt->setObjectName(QStringLiteral("frmktt"));
    auto* kttIzgara = new QGridLayout(frmktt);
    cmbSinavSekli = liste(frmktt, QStringLiteral("cmbSinavSekli"));
    cmbSinavSekli->addItems(sinavSekilleri());
    cmbSinavSekli->setCurrentIndex(-1);
    cmbSinavSekli->setEnabled(false);
    lblAciklama = etiket(frmktt, QStringLiteral("lblAciklama"), QString());
    lblAciklama->setWordWrap(true);
    chkTavan = onayKutusu(frmktt, QStringLiteral("chkTavan"),
                          QStringLiteral("Konu Tarama Testinde hesaplanan puanlar tavan puana yaklaştırılsın."));
    chkTavan->setVisible(false);
    chk_isaret = onayKutusu(frmktt, QStringLiteral("chk_isaret"),
                            QStringLiteral("Zuvorid Programındaki işaretsiz öğrencileri değerlendir"));
    chkPuanDonustur = onayKutusu(frmktt, QStringLiteral("chkPuanDonustur"), QStringLiteral("Puanları Yüz Soruya Göre Dönüştür"));
    chkPuanDonustur->setVisible(false);
    satirEkle(kttIzgara, 0, QStringLiteral(" Sınav Şekli"), cmbSinavSekli);
    kttIzgara->addWidget(lblAciklama, 1, 0, 1, 2);
    kttIzgara->addWidget(chkTavan, 2, 0, 1, 2);
    kttIzgara->addWidget(chk_isaret, 3, 0, 1, 2);
    kttIzgara->addWidget(chkPuanDonustur, 4, 0, 1, 2);

    auto* sabitler = new QGroupBox(QStringLiteral("Yeni Sınav Sabit Bilgileri"), this);
    auto* izgara = new QGridLayout(sabitler);
    int s = 0;
    for (auto [baslik, kontrol] : std::initializer_list<std::pair<QString, QWidget*>>{
             {QStringLiteral(" Yeni Sınavın Öğretim Yılı"), cmbOgretimYili},
             {QStringLiteral(" Yeni Sınav No"), cmbYeni},
             {QStringLiteral(" Kurum İsmi"), txtKurum},
             {QStringLiteral(" Şehir"), txtSehir},
             {QStringLiteral(" İlçe"), txtIlce},
             {QStringLiteral(" Kurum Müdürü"), txtKurumMudur},
             {QStringLiteral(" Kurum Müdür Yardımcısı"), txtKurumMudurYardimci},
             {QStringLiteral(" Sınav Açıklaması"), txtSinavAciklama},
             {QStringLiteral(" Sınav Tarihi"), mskSinavTarihi},
             {QStringLiteral(" Kaç Yanlış Bir Doğruyu Siliyor ?"), txtYanlis},
             {QStringLiteral(" Puan Hesaplama Şekli"), cmbHesaplamaSekli},
             {QStringLiteral(" Sınav Kodu"), lblSinavKodu}}) {
        kontrol->setParent(sabitler);
        satirEkle(izgara, s++, baslik, kontrol);
    }
    cmdSinavKodDegistir->setParent(sabitler);
    izgara->addWidget(cmdSinavKodDegistir, s - 1, 2);

    auto* kopya = new QGroupBox(this);
    auto* kopyaIzgara = new QGridLayout(kopya);
    kopyaIzgara->addWidget(aciklama, 0, 0, 1, 2);
    cmbYil->setParent(kopya);
    cmbTanimli->setParent(kopya);
    satirEkle(kopyaIzgara, 1, QStringLiteral(" Sınav Yılları"), cmbYil);
    satirEkle(kopyaIzgara, 2, QStringLiteral(" Tanımlı Sınavlar"), cmbTanimli);
    kopyaIzgara->addWidget(cmdSinavdanGetir, 3, 0, 1, 2);

    auto* editorler = new QHBoxLayout;
    for (QPushButton* d : {cmdSoruSayilari, cmdHesapSabit, cmdKisayolHesapSabit, cmdKonular, cmdNetAck, cmdSms})
        editorler->addWidget(d);
    auto* islemler = new QHBoxLayout;
    for (QPushButton* d : {cmdYeni, cmdKaydet, cmdTemizle, cmdSil, cmdCikis})
        islemler->addWidget(d);

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(kopya);
    ust->addWidget(sabitler);
    ana->addLayout(ust);
    ana->addWidget(frmKitapciklar);
    ana->addWidget(frmktt);
    ana->addLayout(editorler);
    ana->addLayout(islemler);

    connect(cmbYil, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) cmbYil_Click(); });
    connect(cmbOgretimYili, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) cmbOgretimYili_Click(); });
    connect(cmbSinavSekli, &QComboBox::currentIndexChanged, this, [this] { cmbSinavSekli_Click(); });
    connect(cmdYeni, &QPushButton::clicked, this, [this] { cmdYeni_Click(); });
    connect(cmdTemizle, &QPushButton::clicked, this, [this] { cmdTemizle_Click(); });
    connect(cmdSil, &QPushButton::clicked, this, [this] { CmdSil_Click(); });
    connect(cmdKaydet, &QPushButton::clicked, this, [this] { cmdkaydet_Click(); });
    connect(cmdSinavdanGetir, &QPushButton::clicked, this, [this] { cmdSinavdanGetir_Click(); });
    connect(cmdSinavKodDegistir, &QPushButton::clicked, this, [this] { cmdSinavKodDegistir_Click(); });
    connect(cmdCikis, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    connect(cmdSms, &QPushButton::clicked, this, [this] { SmsSabitleriAc(this); });
    const std::initializer_list<std::pair<QPushButton*, void (*)(QWidget*, QString&)>> editorDugmeleri{
        {cmdSoruSayilari, SoruSayilariAc}, {cmdHesapSabit, DersSabitleriAc}, {cmdKisayolHesapSabit, KisayolSabitleriAc},
        {cmdKonular, KonuTanimlamaAc}, {cmdNetAck, YorumlarAc}};
    for (auto [d, ac] : editorDugmeleri)
        connect(d, &QPushButton::clicked, this, [this, ac = ac] {
            QString yol = EditorYolu();
            ac(this, yol);
        });

    // Form_Load
    EkranDurumunuAyarla(Bos);
    AlanlariEtkinlestir(false);
    frmKitapciklar->setEnabled(false);
    frmktt->setEnabled(false);
    AlanlariTemizle();
    YillariDoldur();
    SabitlerAktarildi = false;
}

QString frmYeniSinav::EditorYolu() const
{
    return cmbYeni->isEnabled() ? GeciciVeritabaniYolu() : QString();
}

void frmYeniSinav::reject()
{
    // Esc and the close box leave only where Çıkış may: never while a working copy is in use.
    if (cmdCikis->isEnabled())
        QDialog::reject();
}

void frmYeniSinav::YillariDoldur()
{
    const auto& c = ctx();
    const QDate bugun = QDate::currentDate();
    const int buYil = bugun.month() >= 7 ? bugun.year() : bugun.year() - 1;
    const int aktif = static_cast<int>(N_TVALSayi(c.AktifYil));

    QStringList yillar;
    int secilen = -1;
    bool buYilVar = false;
    for (int i = 1; i < c.Yillar.size(); ++i) {
        const int yil = static_cast<int>(N_TVALSayi(c.Yillar[i]));
        if (yil == aktif)
            secilen = yillar.size();
        if (c.Yillar[i] == QString::number(buYil))
            buYilVar = true;
        yillar << ogretimYiliMetni(yil);
    }
    if (!buYilVar) {
        if (buYil == aktif)
            secilen = yillar.size();
        yillar << ogretimYiliMetni(buYil);
    }
    listeyiDoldur(cmbYil, yillar, secilen);

    QStringList ogretimYillari;
    for (int yil = 2000; yil <= 2050; ++yil)
        ogretimYillari << ogretimYiliMetni(yil);
    listeyiDoldur(cmbOgretimYili, ogretimYillari, aktif >= 2000 && aktif <= 2050 ? aktif - 2000 : -1);
}

void frmYeniSinav::cmbYil_Click()
{
    const QString yil = cmbYil->currentText().left(4);
    // The exam the program works on is offered as the source of a copy, as the menu offers it.
    TanimliSinavlariDoldur(yil, YilinSunulanSinavi(yil, QStringLiteral("cmbYil_Click")));
    if (cmbTanimli->count() == 0)
        DikkatMesaji(this, QStringLiteral("Seçilen yıla ait sınav bulunamadı."), Icon::Information);
}

void frmYeniSinav::TanimliSinavlariDoldur(const QString& yil, const QString& seciliNo)
{
    QStringList sinavlar;
    int secilen = 0;
    const int aranan = static_cast<int>(N_TVALSayi(seciliNo));
    for (int n = 1; n <= 999; ++n) {
        if (!SinavDbVarMi(yil, QString::number(n)))
            continue;
        if (n == aranan)
            secilen = sinavlar.size();
        sinavlar << QString::number(n);
    }
    listeyiDoldur(cmbTanimli, sinavlar, sinavlar.isEmpty() ? -1 : secilen);
}

void frmYeniSinav::BosSinavNolariniDoldur(const QString& yil)
{
    QStringList bos;
    for (int n = 1; n <= 999; ++n)
        if (!SinavDbVarMi(yil, QString::number(n)))
            bos << QString::number(n);
    listeyiDoldur(cmbYeni, bos, bos.isEmpty() ? -1 : 0);
}

QList<QWidget*> frmYeniSinav::baslaticilar() const
{
    return {cmdYeni, cmdKaydet, cmdTemizle, cmdSil, cmdCikis, cmdSoruSayilari, cmdHesapSabit, cmdKisayolHesapSabit,
            cmdKonular, cmdNetAck, cmdSms, cmdSinavdanGetir, cmdSinavKodDegistir, cmbYil, cmbTanimli, cmbOgretimYili,
            cmbYeni};
}

void frmYeniSinav::cmbOgretimYili_Click()
{
    // Pending events run before the list refills; until it has, it offers the free numbers of
    // the year chosen before, so no click may save, copy or choose meanwhile. A window not yet
    // shown (the first fill, from its load) has no click pending, and runs no one else's events.
    CalismaKilidi kilit(this, baslaticilar());
    if (kilit && isVisible())
        QApplication::processEvents();
    BosSinavNolariniDoldur(cmbOgretimYili->currentText().left(4));
}

void frmYeniSinav::EkranDurumunuAyarla(int durum)
{
    const bool duzenleme = durum == Duzenleme;
    cmdYeni->setEnabled(!duzenleme);
    cmdCikis->setEnabled(!duzenleme);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdTemizle, cmdKaydet, cmdSinavdanGetir, cmdSoruSayilari,
                                                      cmdHesapSabit, cmdKisayolHesapSabit, cmdKonular, cmdNetAck,
                                                      cmdSms, cmbYil, cmbTanimli, cmbOgretimYili, cmbYeni})
        w->setEnabled(duzenleme);
    cmdSil->setEnabled(duzenleme || (durum == Kaydedildi && cmbYeni->isEnabled()));
    cmdSinavKodDegistir->setEnabled(durum != Bos);
    if (durum == Duzenleme)
        cmbHesaplamaSekli->setCurrentIndex(2);
    if (durum == Bos) {
        cmbHesaplamaSekli->setCurrentIndex(-1);
        cmbTanimli->clear();
        cmbYeni->clear();
    }
}

void frmYeniSinav::AlanlariEtkinlestir(bool acik)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtKurum, txtSehir, txtIlce, txtKurumMudur,
                                                      txtKurumMudurYardimci, txtSinavAciklama, txtYanlis,
                                                      mskSinavTarihi, cmdSinavKodDegistir})
        w->setEnabled(acik);
    cmbHesaplamaSekli->setEnabled(false);
    for (int i = 1; i < 4; ++i)
        Chk_Kitapcik[i]->setChecked(acik);
}

void frmYeniSinav::AlanlariTemizle()
{
    mskSinavTarihi->clear();
    for (QLineEdit* m : {txtKurum, txtSehir, txtIlce, txtKurumMudur, txtKurumMudurYardimci, txtSinavAciklama, txtYanlis})
        m->clear();
    lblSinavKodu->clear();
}

void frmYeniSinav::BosDurumaDon()
{
    EkranDurumunuAyarla(Bos);
    AlanlariEtkinlestir(false);
    AlanlariTemizle();
}

void frmYeniSinav::cmdYeni_Click()
{
    auto& c = ctx();
    mskSinavTarihi->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    TanimliSinavlariDoldur(c.AktifYil, QString::number(c.AktifSinavNo));
    EkranDurumunuAyarla(Duzenleme);
    AlanlariEtkinlestir(true);
    try {
        GeciciVeritabaniOlustur();
        metinSinirlari = AyarMetniSinirlariniOku(GeciciVeritabaniYolu());
        AyarKutulariniSinirla({txtKurum, txtSehir, txtIlce, txtKurumMudur, txtKurumMudurYardimci, txtSinavAciklama},
                              metinSinirlari, {0, 0, 0, 0, 0, 50});
    } catch (const PlatformError& e) {
        // A temporary folder that cannot be made is told by where and why; the next press tries again.
        if (dynamic_cast<const TempFolderError*>(&e))
            DikkatMesaji(this, e.description() + QStringLiteral("\r\nYeni sınav başlatılamadı."), Icon::Exclamation);
        else
            GenelHataGoster(e.number(), e.description(), QStringLiteral("cmdYeni_Click"), true);
        // No new exam is begun: the working copy made for it goes with the failure.
        GeciciVeritabaniniSil();
        BosDurumaDon();
        return;
    }
    frmKitapciklar->setEnabled(true);
    frmktt->setEnabled(true);
    cmbSinavSekli->setCurrentIndex(3);
    cmbSinavSekli_Click();
    txtYanlis->setText(QStringLiteral("3"));
    BosSinavNolariniDoldur(cmbOgretimYili->currentText().left(4));
    if (cmbYil->currentIndex() >= 0)
        DikkatMesaji(this, QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz."),
                     Icon::Information);
    cmbTanimli->setFocus();
}

void frmYeniSinav::cmdTemizle_Click()
{
    AlanlariTemizle();
    cmbHesaplamaSekli->setCurrentIndex(-1);
}

void frmYeniSinav::CmdSil_Click()
{
    if (DikkatMesaji(this,
                     QStringLiteral("Üzerinde bulunduğunuz sınav tanımlamasını iptal etmek istediğinizden emin misiniz?"),
                     Icon::Question, Buttons::YesNo)
        != Answer::Yes)
        return;
    GeciciVeritabaniniSil();
    BosDurumaDon();
    frmKitapciklar->setEnabled(false);
    frmktt->setEnabled(false);
    cmdCikis->setFocus();
    DikkatMesaji(this, QStringLiteral("Yeni sınav iptal edildi."), Icon::Information);
}

void frmYeniSinav::cmdkaydet_Click()
{
    YeniSinavBilgileri b;
    b.ogretimYili = cmbOgretimYili->currentText();
    b.sinavNo = cmbYeni->currentText();
    b.kurum = txtKurum->text();
    b.sehir = txtSehir->text();
    b.ilce = txtIlce->text();
    b.mudur = txtKurumMudur->text();
    b.mudurYardimcisi = txtKurumMudurYardimci->text();
    b.aciklama = txtSinavAciklama->text();
    b.tarih = mskSinavTarihi->displayText();
    b.yanlis = txtYanlis->text();
    b.hesaplamaSekli = cmbHesaplamaSekli->currentIndex();
    b.sinavSekli = cmbSinavSekli->currentIndex();
    for (int i = 0; i < 4; ++i)
        b.kitapcik[i] = Chk_Kitapcik[i]->isChecked();
    b.tavan = chkTavan->isChecked();
    b.isaret = chk_isaret->isChecked();
    b.sabitlerAktarildi = SabitlerAktarildi;
    b.kaynakYil = cmbYil->currentText();
    b.kaynakSinavNo = cmbTanimli->currentText();
    b.metinSinirlari = metinSinirlari;

    if (const auto ret = YeniSinavDenetle(b)) {
        if (!ret->odak.isEmpty())
            if (auto* w = findChild<QWidget*>(ret->odak))
                w->setFocus();
        DikkatMesaji(this, ret->mesaj, ret->simge);
        // A number taken meanwhile: the list offers the year's free numbers again.
        if (ret->odak == cmbYeni->objectName())
            BosSinavNolariniDoldur(cmbOgretimYili->currentText().left(4));
        return;
    }
    try {
        YeniSinavKaydet(b);
    } catch (const PlatformError& e) {
        IkiVeritabaniHatasiGoster(e, QStringLiteral("cmdkaydet_Click"), QStringLiteral("Yeni sınavın bilgileri"),
                                  ProgramVeritabaniAdi(), SinavVeritabaniAdi());
        return;
    }
    EkranDurumunuAyarla(Kaydedildi);
    AlanlariEtkinlestir(false);
    cmdSinavKodDegistir->setEnabled(true);
    frmKitapciklar->setEnabled(false);
    frmktt->setEnabled(false);
    DikkatMesaji(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), Icon::Information);
}

void frmYeniSinav::cmdSinavdanGetir_Click()
{
    const QString kaynakNo = cmbTanimli->currentText().trimmed();
    if (kaynakNo.isEmpty()) {
        DikkatMesaji(this, QStringLiteral("Tanımlı sınavınız olmadığı için bilgi aktarımı yapamazsınız."),
                     Icon::Information);
        return;
    }
    SabitlerAktarildi = true;
    VeriDosyalariniKapat(SINAV_DB);
    try {
        // The chosen exam is only read, and looked at first: a damaged one is told before the new
        // exam's working copy loses anything.
        auto kaynak = DigerSinavDbAc(SinavDbYolu(cmbYil->currentText().left(4), cmbTanimli->currentText()));
        // An exam without a course that has questions gives a new exam nothing to evaluate.
        if (kaynak->openRecordset(KullanilanDerslerSorgusu(), db::RsType::Snapshot)->eof()) {
            DikkatMesaji(this,
                         kaynakNo + QStringLiteral(" numaralı sınavda sorusu olan ders yok (Soru Sayıları): sabit "
                                                   "bilgiler aktarılmadı."),
                         Icon::Exclamation);
            return;
        }
        auto hedef = db::Database::open(GeciciVeritabaniYolu());
        hedef->execute(QStringLiteral("delete * from sabitbilgiler"), db::FailOnError);
        if (const auto a = AktarilacakAyarlariOku(*kaynak)) {
            txtKurum->setText(a->kurum);
            txtSehir->setText(a->sehir);
            txtIlce->setText(a->ilce);
            txtKurumMudur->setText(a->mudur);
            txtKurumMudurYardimci->setText(a->mudurYardimcisi);
            txtSinavAciklama->setText(a->aciklama);
            txtYanlis->setText(a->yanlis);
            cmbHesaplamaSekli->setCurrentIndex(a->hesaplamaSekli);
            const std::array<std::optional<bool>, 3> kitaplar{a->kitapB, a->kitapC, a->kitapD};
            for (int i = 0; i < 3; ++i)
                if (kitaplar[i])
                    Chk_Kitapcik[i + 1]->setChecked(*kitaplar[i]);
            chkTavan->setChecked(false);
            cmbSinavSekli->setCurrentIndex(3);
            chkPuanDonustur->setChecked(false);
        }
        SabitTablolariniAktar(*kaynak, *hedef);
        if (const auto kod = SinavKoduOku(*kaynak))
            lblSinavKodu->setText(*kod);
        if (DikkatMesaji(this, QStringLiteral("Öğrenci aktarımı için bağlantı var ise kopyalanmasını ister misiniz?"),
                         Icon::Question, Buttons::YesNo)
            == Answer::Yes)
            BagliProgramlariEkle(*kaynak, *hedef);
        kaynak->close();
        hedef->close();
    } catch (const PlatformError& e) {
        if (!DepolamaHatasiniGoster(e))
            DikkatMesaji(this,
                         QStringLiteral("Hata no :%1\r\n Hata Açıklama :").arg(e.number()) + e.description(),
                         Icon::Exclamation);
        return;
    }
    DikkatMesaji(this,
                 cmbTanimli->currentText()
                     + QStringLiteral(" numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı."),
                 Icon::Information);
}

void frmYeniSinav::cmdSinavKodDegistir_Click()
{
    QString yol = cmdYeni->isEnabled() ? QString() : GeciciVeritabaniYolu();
    SinavKoduAc(this, yol);
    lblSinavKodu->setText(ctx().AktifSinavKodu);
}

void frmYeniSinav::Chk_Kitapcik_Click(int i)
{
    for (int j = 0; j < 4; ++j)
        if (j != i && Chk_Kitapcik[j]->isChecked())
            return;
    Chk_Kitapcik[i]->setChecked(true);
}

void frmYeniSinav::cmbSinavSekli_Click()
{
    SinavSekliAciklamasiGoster(cmbSinavSekli, lblAciklama, chkTavan);
}
