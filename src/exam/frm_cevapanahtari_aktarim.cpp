// The answer-key window's imports and its key print.
#include "exam/frm_cevapanahtari.h"
#include "core/window/Buttons.h"
#include "core/window/WriteRight.h"

#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "exam/CevapAnahtari.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/DosyaPaneli.h"
#include "exam/ExamMessages.h"
#include "exam/ExcelAnahtari.h"
#include "exam/Kutular.h"
#include "exam/SoruBankasi.h"
#include "exam/ar_cevapanahtari_ozel.h"
#include "exam/frmXml2Mdb.h"
#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "scoring/DatDosyaOku.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ck;

namespace {


// The boxes of the spreadsheet import carry no title of their own.
Answer kutu(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler = Buttons::Ok, int varsayilan = 0)
{
    return MessageBoxService::instance().show({metin, QString(), dugmeler, simge, varsayilan, sahip});
}

} // namespace

QWidget* frm_cevapanahtari::aktarimCerceveleriniKur()
{
    auto* alt = new QWidget(m_frame1);
    auto* altDuzen = new QHBoxLayout(alt);
    altDuzen->setContentsMargins(0, 0, 0, 0);

    auto* isleme = new QGroupBox(QStringLiteral("Cevap Anahtarı İşleme"), alt);
    auto* excel = DugmeYap(isleme, QStringLiteral("CmdCevapAktar"), QStringLiteral("Cevapları Excelden Aktar"));
    auto* optik = DugmeYap(isleme, QStringLiteral("Command2"), QStringLiteral("&Optik Data Dosyası"));
    auto* onceki = DugmeYap(isleme, QStringLiteral("Command3"), QStringLiteral("&Diğer Sınavlardanc"));
    auto* xml = DugmeYap(isleme, QStringLiteral("Command4"), QStringLiteral("&XML Soru Bankası"));
    auto* banka = DugmeYap(isleme, QStringLiteral("cmd_SoruBank"), QStringLiteral("S&oru Bankası"));
    auto* islemeDuzen = new QHBoxLayout(isleme);
    for (QPushButton* d : {excel, optik, onceki, xml, banka})
        islemeDuzen->addWidget(d);
    connect(excel, &QPushButton::clicked, this, &frm_cevapanahtari::CmdCevapAktar_Click);
    connect(optik, &QPushButton::clicked, this, &frm_cevapanahtari::Command2_Click);
    connect(onceki, &QPushButton::clicked, this, &frm_cevapanahtari::Command3_Click);
    connect(xml, &QPushButton::clicked, this, &frm_cevapanahtari::Command4_Click);
    connect(banka, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_SoruBank_Click);

    auto* basim = new QGroupBox(QStringLiteral(" Cevap Anahtarı Basımı"), alt);
    auto* basimDuzen = new QHBoxLayout(basim);
    for (int k = 1; k <= 4; ++k) {
        const QChar harf(u'A' + k - 1);
        auto* resim = new QToolButton(basim);
        resim->setObjectName(QStringLiteral("cevap_%1").arg(harf));
        resim->setText(harf);
        auto* etiket = new QLabel(harf, basim);
        etiket->setObjectName(QStringLiteral("lblKitap%1").arg(harf));
        m_kitapcikSecimi[k] = new QCheckBox(basim);
        m_kitapcikSecimi[k]->setObjectName(QStringLiteral("Check%1").arg(k + 4));
        m_kitapcikSecimi[k]->setVisible(false);
        m_kitapcikResmi[k] = resim;
        m_kitapcikEtiketi[k] = etiket;
        auto* sutun = new QVBoxLayout;
        sutun->addWidget(resim);
        sutun->addWidget(etiket);
        basimDuzen->addLayout(sutun);
        connect(resim, &QToolButton::clicked, this, [this, k] { cevap_Click(k); });
    }
    m_kitapcikSecimi[1]->setChecked(true);
    m_listeAl->setParent(basim);
    basimDuzen->addWidget(m_listeAl);
    connect(m_listeAl, &QPushButton::clicked, this, &frm_cevapanahtari::liste_al_Click);

    altDuzen->addWidget(isleme);
    altDuzen->addWidget(basim);

    // The question-bank file panel, outside the main panel, hidden until asked for.
    m_soruBankasiPaneli = new QGroupBox(this);
    m_soruBankasiPaneli->setObjectName(QStringLiteral("SoruBankasiPaneli"));
    m_soruBankasiDosyalari = new DosyaPaneli(QStringLiteral("*.od"), m_soruBankasiPaneli);
    auto* tamam = DugmeYap(m_soruBankasiPaneli, QStringLiteral("cmd_Tamam"), QStringLiteral("Tamam"));
    auto* iptal = DugmeYap(m_soruBankasiPaneli, QStringLiteral("cmd_iptal"), QStringLiteral("İptal"));
    auto* panelDuzen = new QVBoxLayout(m_soruBankasiPaneli);
    panelDuzen->addWidget(new QLabel(QStringLiteral("Soru Bankası Cevap Anahtarını Seçiniz"), m_soruBankasiPaneli));
    panelDuzen->addWidget(m_soruBankasiDosyalari);
    auto* panelDugmeleri = new QHBoxLayout;
    panelDugmeleri->addWidget(tamam);
    panelDugmeleri->addWidget(iptal);
    panelDuzen->addLayout(panelDugmeleri);
    m_soruBankasiPaneli->setVisible(false);
    connect(tamam, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_Tamam_Click);
    connect(iptal, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_iptal_Click);
    connect(m_soruBankasiDosyalari, &DosyaPaneli::dosyaCiftTiklandi, this, &frm_cevapanahtari::cmd_Tamam_Click);
    return alt;
}

bool frm_cevapanahtari::aktarilanSiralarUyuyor(const std::function<void(GridTable&)>& aktar)
{
    GridTable deneme;
    CevapAnahtariKopyala(*m_grid, deneme);
    aktar(deneme);
    const QVector<SiraHatasi> hatalar = IzgaraSiraHatalari(deneme, ctx().KitapcikVar, false);
    if (hatalar.isEmpty())
        return true;
    HataKutusu(this, SiraHatalariMetni(hatalar) + QStringLiteral("\r\nCevap anahtarı aktarılmadı."),
               QStringLiteral("Dikkat"));
    return false;
}

// ---- spreadsheet --------------------------------------------------------------------------------

void frm_cevapanahtari::CmdCevapAktar_Click()
{
    FileRequest istek;
    istek.owner = this;
    istek.title = QStringLiteral("Aktarılacak kaynak excel dosyasını seçiniz");
    istek.filter = QStringLiteral("*.xls|*.xls;*.xlsx|*.csv |*.csv|");
    istek.filterIndex = 1;
    const QString dosya = FileDialogService::instance().openFile(istek).trimmed();
    if (dosya.isEmpty())
        return;
    std::unique_ptr<SpreadsheetReader> sayfa;
    try {
        sayfa = std::make_unique<SpreadsheetReader>(dosya);
    } catch (const PlatformError& e) {
        kutu(this, QStringLiteral("Excel dosyası okunamadı.\r\nHata: (%1) %2").arg(e.number()).arg(e.description()),
             Icon::Critical);
        return;
    }
    if (sayfa->firstSheetName() != QStringLiteral("Sayfa1") && sayfa->firstSheetName() != QStringLiteral("Sheet1")) {
        kutu(this,
             QStringLiteral(" Excel Dosyası İstenilen Formata Uyun Değil (Çalışma Sayfası Adı  Sayfa1 veya Sheet1 Olmalıdır)"),
             Icon::Information);
        return;
    }
    HataYakala(QStringLiteral("CmdCevapAktar_Click"), [&] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        const QList<AnahtarDersi> dersler = AnahtarDersleri(sinavDb());
        const std::array<bool, 5> kitapciklar = AyarlardakiKitapciklar(sinavDb());
        // An exam without a course that has questions takes no answer: nothing would be stored.
        if (dersler.isEmpty()) {
            kutu(this, SorusuOlanDersYok(), Icon::Critical);
            return;
        }
        if (!kitapciklar[1]) {
            kutu(this,
                 QStringLiteral(" A Kitapçığı Seçilmeden Herhangibir Kayıt Girilemez Lütfen Sabit Bilgileri Kontrol ediniz "),
                 Icon::Critical);
            return;
        }
        if (!ExcelDersleriUyuyor(*sayfa, dersler)) {
            kutu(this, QStringLiteral("  Soru sayısı ile cevap sayıları eşit değil lütfen kontrol ediniz   "), Icon::Critical);
            return;
        }
        // A cell the save could not store is refused here, before the grid takes any of the sheet.
        QString sigmayan = TamOlmayanExcelYeri(*sayfa, dersler, kitapciklar);
        if (sigmayan.isEmpty())
            sigmayan = SigmayanExcelHucresi(*sayfa, dersler, kitapciklar, AnahtarSinirlariniOku(sinavDb()));
        if (!sigmayan.isEmpty()) {
            kutu(this, sigmayan, Icon::Critical);
            return;
        }
        if (!aktarilanSiralarUyuyor([&](GridTable& g) { ExcelAnahtariniYaz(*sayfa, dersler, kitapciklar, g); }))
            return;
        kutu(this, QStringLiteral("    Kayıt İşlemi Yapılacak    "), Icon::Information);
        auto rs = sinavDb().openRecordset(QStringLiteral("select k_cevap_A from kitap"), db::RsType::Snapshot);
        if (!rs->eof() && !rs->value(0).toString().isEmpty()
            && kutu(this, QStringLiteral("A Kitapçığına Ait Sisteme Girilmiş Cevaplar Var Üzerine Yazılsın mı? "),
                    Icon::Information, Buttons::YesNo, 1)
                   != Answer::Yes)
            return;
        rs.reset();
        ExcelAnahtariniYaz(*sayfa, dersler, kitapciklar, *m_grid);
        DegisiklikVar = true;
        kutu(this, QStringLiteral("    Kayıt İşlemi Başarıyla Gerçekleştirilmiştir    "), Icon::Information);
    });
}

// ---- optical data file, earlier exams, XML question bank ---------------------------------------

void frm_cevapanahtari::Command2_Click()
{
    // The data file's key is stored as it is read.
    if (!YazmaYetkisiVarMi(this))
        return;
    FileRequest istek;
    istek.owner = this;
    istek.filter = QStringLiteral("Optik DAT Dosyaları (*.dat; *.txt) | *.dat;*.txt |Tüm Dosyalar (*.*)|*.*");
    const QString dosya = FileDialogService::instance().openFile(istek);
    if (dosya.isEmpty()) {
        BilgiKutusu(this, QStringLiteral("Dosya seçimi yapmadınız.Lütfen dosya yolunu doğru seçiniz"),
                    QStringLiteral("Dikkat"));
        return;
    }
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    if (ctx().SinavDbAcik) {
        bool bulundu = false;
        if (!DatDosyaOku(dosya, bulundu)) {
            BilgiKutusu(this, QStringLiteral("Dosyadan cevap anahtarı işleme işlemi başarı ile tamamlanamadı."),
                        QStringLiteral("Dikkat"));
        } else if (bulundu) {
            BilgiKutusu(this,
                        QStringLiteral("Optik Data Dosyasından Cevap Anahtarı İşleme işlemi başarıyla tamamlanmıştır.")
                            + YenidenHesaplamaUyarisi(sinavDb()),
                        QStringLiteral("Dikkat"));
            CevapAnahtariniYukle();
        } else {
            BilgiKutusu(this,
                        QStringLiteral("Dosyadan cevap anahtarı kaydedilmedi: dosyada sınavda kullanılan bir kitapçığın "
                                       "cevap anahtarı satırı yok ya da hiçbirinin kaydı onaylanmadı."),
                        QStringLiteral("Dikkat"));
        }
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void frm_cevapanahtari::Command3_Click()
{
    frm_Onceki_cevaplardan_kaydet pencere(this);
    pencere.exec();
    if (pencere.XOnay)
        Command1_Click();
}

void frm_cevapanahtari::Command4_Click()
{
    {
        frmXml2Mdb pencere(this);
        pencere.exec();
    }
    CevapAnahtariniYukle();
}

// ---- question-bank key file ----------------------------------------------------------------------

void frm_cevapanahtari::cmd_SoruBank_Click()
{
    m_frame1->setEnabled(false);
    m_soruBankasiDosyalari->setKlasor(ctx().VeriYolu);
    m_soruBankasiPaneli->setVisible(true);
    m_soruBankasiPaneli->raise();
}

void frm_cevapanahtari::cmd_iptal_Click()
{
    m_frame1->setEnabled(true);
    m_soruBankasiPaneli->setVisible(false);
}

void frm_cevapanahtari::cmd_Tamam_Click()
{
    m_soruBankasiPaneli->setVisible(false);
    SoruBankasiDosyasiOku(m_soruBankasiDosyalari->secilenDosya());
    m_frame1->setEnabled(true);
}

void frm_cevapanahtari::SoruBankasiDosyasiOku(const QString& dosyaAdi)
{
    if (dosyaAdi.trimmed().isEmpty())
        return;
    const QString yol = QDir(m_soruBankasiDosyalari->klasor()).filePath(dosyaAdi);
    if (!QFileInfo(yol).isFile())
        return;
    QStringList satirlar;
    try {
        satirlar = SoruBankasiDosyasi(yol);
    } catch (const PlatformError& e) {
        HataKutusu(this, QStringLiteral("Soru bankası cevap anahtarı okunamadı.\r\nHata: (%1) %2")
                             .arg(e.number()).arg(e.description()),
                   QStringLiteral("Dikkat!"));
        return;
    }
    if (const QString hata = SoruBankasiSayiHatasi(satirlar, ctx().KitapcikVar); !hata.isEmpty()) {
        HataKutusu(this, hata, QStringLiteral("Dikkat"));
        return;
    }
    // Tried without looking topics up, so that a refused file adds no topic either.
    if (!aktarilanSiralarUyuyor([&](GridTable& g) {
            SoruBankasiAnahtariniYaz(satirlar, g, ctx().KitapcikVar,
                                     [](const QString&, const QString&, const QString&) { return QString(); });
        }))
        return;
    const bool kaydet = MessageBoxService::instance().show(
                            {QStringLiteral("Aktarılan konu ve cevaplar kaydedilsin mi?"), QStringLiteral("Dikkat!"),
                             Buttons::YesNo, Icon::Information, 1, this})
                        == Answer::Yes;
    const bool onceki = KonuDolduruluyor;
    KonuDolduruluyor = true;
    const bool tamam = HataYakala(QStringLiteral("SoruBankasiDosyasiOku"), [&] {
        SoruBankasiAnahtariniYaz(satirlar, *m_grid, ctx().KitapcikVar,
                                 [this](const QString& dersKodu, const QString& dersAdi, const QString& konu) {
                                     // A question without a topic keeps "no topic" instead of a nameless one.
                                     if (konu.trimmed().isEmpty())
                                         return QStringLiteral("0");
                                     QString kod = KonuKoduGetir(dersKodu, konu);
                                     if (kod.isEmpty()) {
                                         KonuOlustur(dersKodu, dersAdi, konu);
                                         kod = KonuKoduGetir(dersKodu, konu);
                                     }
                                     return kod;
                                 });
    });
    KonuDolduruluyor = onceki;
    DegisiklikVar = true;
    if (tamam && kaydet)
        cmd_kaydet_Click();
}

// ---- key print -----------------------------------------------------------------------------------

void frm_cevapanahtari::cevap_Click(int kitapcik)
{
    for (int k = 1; k <= 4; ++k)
        m_kitapcikSecimi[k]->setChecked(k == kitapcik);
    CevapAnahtariKitapKolonu = sira(kitapcik);
    liste_al_Click();
}

void frm_cevapanahtari::liste_al_Click()
{
    int k = 1;
    while (k < 4 && !m_kitapcikSecimi[k]->isChecked())
        ++k;
    const int sutun = sira(k) + 1;
    m_listeAl->setEnabled(false);
    bool var = false;
    for (int r = 1; r <= m_grid->maxRows() && !var; ++r)
        var = !GetSprText(*m_grid, r, sutun).trimmed().isEmpty();
    if (var) {
        ar_cevapanahtari_ozel rapor(CevapAnahtariKitapKolonu);
        rapor.showModal(this);
    } else {
        BilgiKutusu(this, QString(QChar(u'A' + k - 1)) + QStringLiteral(" kitapçığının soru sıraları bulunamadı."),
                    QStringLiteral("Dikkat"));
    }
    m_listeAl->setEnabled(true);
}
