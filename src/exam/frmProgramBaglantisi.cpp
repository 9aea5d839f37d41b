#include "exam/frmProgramBaglantisi.h"

#include "core/window/WindowPlacement.h"
#include "exam/CourseProgramLink.h"
#include "exam/ExamMessages.h"
#include "exam/WindowParts.h"

#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/WriteRight.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kKlasorUyarisi = QStringLiteral("Lütfen dershane programının bulunduğu klasörü seçiniz.");
const QString kKlasorIstemi = QStringLiteral("Dezizudo klasörünü seçmeniz yeterlidir.");
} // namespace

frmProgramBaglantisi::frmProgramBaglantisi(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frmProgramBaglantisi"));
    setWindowTitle(QStringLiteral("Program Bağlantısı"));
    FormuOrtala(this);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);

    chkBaglanti = onayKutusu(this, QStringLiteral("chkBaglanti"),
                             QStringLiteral("Yapılan sınavlar marun programına aktarılsın."));
    chkIsaret = onayKutusu(this, QStringLiteral("chkIsaret"),
                           QStringLiteral("Zuvorid Programındaki işaretsiz öğrencileri değerlendir."));
    chkAdSoyad = onayKutusu(this, QStringLiteral("chkAdSoyad"), QStringLiteral("Öğrencilerin Ad-Soyadlarını eşleştir."));
    auto* istem = etiket(this, QStringLiteral("Label1(18)"), kKlasorIstemi);
    txtBaglantiYolu = metinKutusu(this, QStringLiteral("txtBaglantiYolu"));
    txtBaglantiYolu->setReadOnly(true);
    txtBaglantiYolu->setEnabled(false);

    sprkurumTablo = new GridTable(this);
    sprkurumTablo->setMaxCols(4);
    sprkurumTablo->setMaxRows(0);
    sprkurumTablo->setHeaderText(1, QStringLiteral("Kurum No"));
    sprkurumTablo->setHeaderText(3, QStringLiteral("Kurum Adı"));
    sprkurumTablo->setColHidden(2, true);
    sprkurumTablo->setColHidden(4, true);
    sprkurum = new GridView(sprkurumTablo, this);
    sprkurum->setObjectName(QStringLiteral("sprkurum"));
    sprkurum->setVisible(false);
    lblKurumSecimi = etiket(this, QStringLiteral("Label1(20)"),
                            QStringLiteral("Sonuçları aktarılacak öğrencilerin kayıtlı olduğu kurumu işaretleyiniz. "));
    lblKurumSecimi->setVisible(false);

    auto* lblNo = etiket(this, QStringLiteral("lblAktarilacakSinavNo"), QStringLiteral("Aktarılacak Sınav No"));
    cmbAktarilacakSinavNo = liste(this, QStringLiteral("cmbAktarilacakSinavNo"));
    cmdAra = dugme(this, QStringLiteral("cmdAra"), QStringLiteral("A&ra"));
    cmdIptal = dugme(this, QStringLiteral("cmdIptal"), QStringLiteral("İp&tal"));
    cmdKaydet = dugme(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    cmdCikis = dugme(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));

    auto* ana = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{chkBaglanti, chkIsaret, chkAdSoyad, istem})
        ana->addWidget(w);
    auto* yolSatiri = new QHBoxLayout;
    yolSatiri->addWidget(txtBaglantiYolu);
    yolSatiri->addWidget(cmdAra);
    ana->addLayout(yolSatiri);
    ana->addWidget(lblKurumSecimi);
    ana->addWidget(sprkurum);
    auto* noSatiri = new QHBoxLayout;
    noSatiri->addWidget(lblNo);
    noSatiri->addWidget(cmbAktarilacakSinavNo);
    ana->addLayout(noSatiri);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {cmdIptal, cmdKaydet, cmdCikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);

    connect(cmdAra, &QPushButton::clicked, this, [this] { cmdAra_Click(); });
    connect(cmdIptal, &QPushButton::clicked, this, [this] { txtBaglantiYolu->setText(ctx().DersaneYolu); });
    connect(cmdKaydet, &QPushButton::clicked, this, [this] { cmdKaydet_Click(); });
    connect(cmdCikis, &QPushButton::clicked, this, [this] { cmdCikis_Click(); });
    connect(sprkurumTablo, &GridTable::clicked, this, [this](int, int r) { if (r > 0) sprkurum_Click(r); });
    connect(sprkurumTablo, &GridTable::keyUp, this, [this](int, int) { sprkurum_KeyUp(); });

    // Opening
    const auto& c = ctx();
    chkAdSoyad->setChecked(!DosyaVarMi(NsIniYolu(), true));
    txtBaglantiYolu->setText(c.DersaneYolu);
    chkBaglanti->setChecked(c.DersaneBaglantisi);
    IsaretAyariniOku();
    SinavNoListesiniDoldur();
}

void frmProgramBaglantisi::reject()
{
    // Only Çıkış leaves the window, so that the name-matching marker is always written.
}

void frmProgramBaglantisi::SinavNoListesiniDoldur()
{
    const auto& c = ctx();
    const qint32 varsayilan = c.DersaneSinavNo != 0 ? c.DersaneSinavNo : c.AktifSinavNo;
    QStringList numaralar;
    QList<int> veriler;
    for (int n = 1; n <= 999; ++n) {
        numaralar << QString::number(n);
        veriler << n;
    }
    listeyiDoldur(cmbAktarilacakSinavNo, numaralar, varsayilan >= 1 && varsayilan <= 999 ? varsayilan - 1 : -1, veriler);
}

void frmProgramBaglantisi::IsaretAyariniOku()
{
    chkIsaret->setChecked(N_TVALSayi(KttIniOku(QStringLiteral("ISARET"), QString::number(ctx().AktifSinavNo))) != 0);
}

void frmProgramBaglantisi::IsaretAyariniYaz()
{
    KttIniYaz(QStringLiteral("ISARET"), QString::number(ctx().AktifSinavNo),
              chkIsaret->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmProgramBaglantisi::cmdAra_Click()
{
    const QString klasor = DizinSecDialog(this, kKlasorIstemi).toString();
    if (klasor.isEmpty()) {
        sprkurum->setVisible(false);
        return;
    }
    if (klasor.contains(QLatin1String("\\data")) || klasor.contains(QLatin1String("/data"))) {
        txtBaglantiYolu->clear();
        DikkatMesaji(this, kKlasorUyarisi, Icon::Exclamation);
        cmdAra->setFocus();
        return;
    }
    DersaneStartupAc(klasor);
}

void frmProgramBaglantisi::DersaneStartupAc(const QString& klasor)
{
    sprkurumTablo->setMaxRows(0);
    if (!DersaneKlasoruMu(klasor)) {
        DikkatMesaji(this, kKlasorUyarisi, Icon::Exclamation);
        return;
    }
    sprkurum->setVisible(true);
    lblKurumSecimi->setVisible(true);
    try {
        const QList<DersaneKurumu> kurumlar = DersaneKurumlari(klasor);
        for (const DersaneKurumu& k : kurumlar) {
            const int r = sprkurumTablo->maxRows() + 1;
            sprkurumTablo->setMaxRows(r);
            SetSprText(*sprkurumTablo, r, 1, k.kod);
            SetSprText(*sprkurumTablo, r, 2, k.yil);
            SetSprText(*sprkurumTablo, r, 3, k.ad);
            SetSprText(*sprkurumTablo, r, 4, k.klasor);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("DersaneStartupAc"), true);
    }
}

void frmProgramBaglantisi::sprkurum_Click(int satir)
{
    const QString klasor = GetSprText(*sprkurumTablo, satir, 4);
    const QString dosya = (klasor + QStringLiteral("\\DERSANE.MDB")).trimmed();
    if (DosyaVarMi(dosya)) {
        txtBaglantiYolu->setText(klasor);
        return;
    }
    DikkatMesaji(this,
                 QStringLiteral("Seçilen satıra ait dershane database'i bulunamadı.\r\n") + dosya
                     + QStringLiteral(" dosyasının belirtilen konumda olup olmadığını kontrol ediniz."),
                 Icon::Exclamation);
    cmdAra->setFocus();
}

void frmProgramBaglantisi::sprkurum_KeyUp()
{
    const int r = sprkurumTablo->activeRow();
    if (r < 1)
        return;
    const QString yol = txtBaglantiYolu->text();
    const int konum = yol.indexOf(QLatin1String("data\\"));
    const QString bas = konum < 0 ? yol.left(4) : yol.left(konum + 5);
    txtBaglantiYolu->setText(bas + GetSprText(*sprkurumTablo, r, 1) + QLatin1Char('\\')
                             + GetSprText(*sprkurumTablo, r, 2));
}

void frmProgramBaglantisi::cmdKaydet_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    if (txtBaglantiYolu->text().trimmed().isEmpty()) {
        DikkatMesaji(this, QStringLiteral("Seçim işlemi yapmadan kayıt işlemi yapamazsınız."), Icon::Exclamation);
        return;
    }
    const int r = sprkurumTablo->activeRow();
    const bool satirVar = r >= 1 && r <= sprkurumTablo->maxRows();
    const QString kod = satirVar ? GetSprText(*sprkurumTablo, r, 1, true) : QString();
    const QString yil = satirVar ? GetSprText(*sprkurumTablo, r, 2, true) : QString();
    try {
        ProgramBaglantisiniKaydet(chkBaglanti->isChecked(), txtBaglantiYolu->text(),
                                  cmbAktarilacakSinavNo->currentText(), sprkurum->isVisibleTo(this),
                                  kod, yil);
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("cmdKaydet_Click"), QStringLiteral("Program bağlantısı bilgileri"),
                          ProgramVeritabaniAdi());
        return;
    }
    try {
        IsaretAyariniYaz();
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("cmdKaydet_Click"), QStringLiteral("İşaret ayarı"), ProgramVeritabaniAdi());
        return;
    }
    DikkatMesaji(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), Icon::Information);
}

void frmProgramBaglantisi::cmdCikis_Click()
{
    // The marker is stored only when the user changed it. It is the user's choice of how names are
    // matched when a transfer (which itself asks for the write right) runs, so it asks for none;
    // the window closes in any case, as Çıkış is its only way out.
    const bool eslestir = chkAdSoyad->isChecked();
    if (eslestir == DosyaVarMi(NsIniYolu(), true))
        AdSoyadEslestirmeAyariniYaz(eslestir);
    QDialog::reject();
}
