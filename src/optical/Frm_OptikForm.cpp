#include "optical/Frm_OptikForm.h"

#include "core/ContextLoading.h"
#include "core/window/Buttons.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "optical/OptikFormKatalogu.h"
#include "optical/OrnekOptikDosya.h"
#include "optical/SinavAlanHaritasi.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

enum { AKTIF = 1, AD = 2, BASLAMA = 3, BITIS = 4, UZUNLUK = 5, ALANID = 6 };

const quint32 kHucreRengi = 0xFFF8EA;

// Opens the shared database of the mode for one operation when it is closed, and closes it at the
// end in every case, also when it was open before (as every operation of the window does).
class IslemVeritabani {
public:
    explicit IslemVeritabani(int mod) : m_mod(mod)
    {
        if (!acik())
            VeriDosyalariniAc(m_mod);
    }
    ~IslemVeritabani()
    {
        if (acik())
            VeriDosyalariniKapat(m_mod);
    }
    IslemVeritabani(const IslemVeritabani&) = delete;
    IslemVeritabani& operator=(const IslemVeritabani&) = delete;

private:
    bool acik() const { return m_mod == STARTUP_DB ? ctx().StartupDbAcik : ctx().SinavDbAcik; }
    int m_mod;
};

// Runs the step; a database failure goes to the common error report under the label. True when
// the step ran to its end.
bool Yakala(const QString& rutin, const std::function<void()>& adim)
{
    try {
        adim();
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), rutin, true);
        ImlecNormal();
        return false;
    }
}

QGroupBox* cerceve(QWidget* sahip, const QString& baslik)
{
    auto* c = new QGroupBox(baslik, sahip);
    c->setStyleSheet(QStringLiteral("QGroupBox { color: #000080; }"));
    return c;
}

QPushButton* dugme(QWidget* sahip, const QString& ad, const QString& baslik)
{
    auto* d = DugmeYap(sahip, ad, baslik);
    d->setMinimumHeight(56);
    return d;
}

} // namespace

Frm_OptikForm::Frm_OptikForm(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_OptikForm"));
    setWindowTitle(QStringLiteral("Optik Kağıt Tanımları"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);

    auto* formlar = cerceve(this, QStringLiteral("Optik Formlar "));
    m_cmbOptikForm = new QComboBox(formlar);
    m_cmbOptikForm->setObjectName(QStringLiteral("cmbOptikForm"));
    (new QVBoxLayout(formlar))->addWidget(m_cmbOptikForm);
    connect(m_cmbOptikForm, &QComboBox::activated, this, &Frm_OptikForm::cmbOptikForm_Click);

    auto* parametreler = cerceve(this, QStringLiteral("Optik Form Parametreleri"));
    m_spread = new GridTable(this);
    GridDesign tasarim;
    tasarim.maxRows = EditorSatirSayisi;
    tasarim.columns = {{QStringLiteral(" "), 3, false, CellType::checkBox()},
                       {QStringLiteral("Alan Adı"), 12, false, CellType::text()},
                       {QStringLiteral("Başlangıç Kolonu"), 12.62, false, CellType::text(3)},
                       {QStringLiteral("Bitiş Kolonu"), 11, false, CellType::text(3)},
                       {QStringLiteral("Uzunluk"), 7.37, false, CellType::text(3)},
                       {QStringLiteral("alanid"), 0, true, CellType::text()}};
    m_spread->applyDesign(tasarim);
    m_spread->setLocked(-1, AD, true);
    m_spread->setLocked(-1, UZUNLUK, true);
    for (int r = 1; r <= EditorSatirSayisi; ++r)
        m_spread->setBackColor(r, -1, GridTable::fromBgr(kHucreRengi));
    auto* spreadGorunum = new GridView(m_spread, parametreler);
    spreadGorunum->setObjectName(QStringLiteral("spread"));
    (new QVBoxLayout(parametreler))->addWidget(spreadGorunum);
    connect(m_spread, &GridTable::changed, this, &Frm_OptikForm::spread_Change);

    auto* ornek = cerceve(this, QStringLiteral("Örnek Optik Dosya"));
    m_spr = new GridTable(this);
    m_spr->setMaxRows(1);
    m_spr->setMaxCols(500);
    auto* sprGorunum = new GridView(m_spr, ornek);
    sprGorunum->setObjectName(QStringLiteral("spr"));
    sprGorunum->setMaximumHeight(80);
    (new QVBoxLayout(ornek))->addWidget(sprGorunum);

    auto* dugmeler = new QWidget(this);
    auto* dugmeDuzeni = new QVBoxLayout(dugmeler);
    auto* cmdDosyaAc = dugme(dugmeler, QStringLiteral("cmdDosyaAc"), QStringLiteral("Optik Dosya Aç"));
    auto* cmdKopyala = dugme(dugmeler, QStringLiteral("cmdKopyala"), QStringLiteral("Kopyala"));
    auto* cmd_sil = dugme(dugmeler, QStringLiteral("cmd_sil"), QStringLiteral(" &Sil"));
    auto* cmdKaydet = dugme(dugmeler, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cmdCikis = dugme(dugmeler, QStringLiteral("cmdCikis"), QStringLiteral("Ç&ıkış"));
    dugmeDuzeni->addWidget(cmdDosyaAc);
    dugmeDuzeni->addWidget(cmdKopyala);
    dugmeDuzeni->addWidget(cmd_sil);
    dugmeDuzeni->addStretch();
    dugmeDuzeni->addWidget(cmdKaydet);
    dugmeDuzeni->addWidget(cmdCikis);
    connect(cmdDosyaAc, &QPushButton::clicked, this, &Frm_OptikForm::cmdDosyaAc_Click);
    connect(cmdKopyala, &QPushButton::clicked, this, &Frm_OptikForm::cmdKopyala_Click);
    connect(cmd_sil, &QPushButton::clicked, this, &Frm_OptikForm::cmd_sil_Click);
    connect(cmdKaydet, &QPushButton::clicked, this, &Frm_OptikForm::cmdkaydet_Click);
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::accept);

    auto* sol = new QVBoxLayout;
    sol->addWidget(formlar);
    sol->addWidget(parametreler, 1);
    sol->addWidget(ornek);
    auto* duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 1);
    duzen->addWidget(dugmeler);
    resize(496, 528);

    Form_Load();
}

void Frm_OptikForm::Form_Load()
{
    // A failing step is passed over; the window opens all the same.
    FormuOrtala(this);
    m_spr->setBackColor(0, -1, GridTable::fromBgr(kHucreRengi));
    for (int c = 1; c <= m_spr->maxCols(); ++c)
        m_spr->setColWidth(c, 3);
    try {
        // The save compares course fields with the question counts.
        SoruSayilariniYukle();
    } catch (const PlatformError&) {
    }
    OptikFormListesiDoldur();
}

void Frm_OptikForm::done(int sonuc)
{
    if (!duzeltmeleriSor())
        return;
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    QDialog::done(sonuc);
}

qint32 Frm_OptikForm::seciliFormId() const
{
    return m_cmbOptikForm->currentIndex() < 0 ? 0 : m_cmbOptikForm->currentData().toInt();
}

void Frm_OptikForm::OptikFormListesiDoldur()
{
    m_cmbOptikForm->clear();
    QList<OptikFormKaydi> formlar;
    Yakala(QStringLiteral("OptikFormListesiDoldur"), [&] {
        IslemVeritabani vt(STARTUP_DB);
        formlar = OptikFormlariOku(startupDb());
    });
    for (const OptikFormKaydi& f : formlar)
        m_cmbOptikForm->addItem(f.FormAd, f.FormID);
    const int secilen = VarsayilanFormSirasi(formlar);
    if (secilen < 0)
        return;
    m_cmbOptikForm->setCurrentIndex(secilen);
    formuGoster();
}

void Frm_OptikForm::cmbOptikForm_Click()
{
    const int secilen = m_cmbOptikForm->currentIndex();
    if (secilen == m_gosterilenForm)
        return;
    // The fields typed belong to the layout shown: it is shown again while they are saved.
    m_cmbOptikForm->setCurrentIndex(m_gosterilenForm);
    if (!duzeltmeleriSor())
        return;
    m_cmbOptikForm->setCurrentIndex(secilen);
    formuGoster();
}

bool Frm_OptikForm::duzeltmeleriSor()
{
    // Only a user who may store is asked; another's edits are given up with the layout.
    if (!m_duzenlendi || !KaydetmeSorulur())
        return true;
    if (MessageBoxService::instance().show({QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"),
                                            QStringLiteral("Dikkat"), Buttons::YesNo, Icon::Question, 0, this})
        == Answer::No)
        return true;
    return kaydetKontrollu();
}

void Frm_OptikForm::formuGoster()
{
    m_gosterilenForm = m_cmbOptikForm->currentIndex();
    m_duzenlendi = false;
    temizleSpread();
    QList<OptikFormAlani> alanlar;
    Yakala(QStringLiteral("cmbOptikForm_Click"), [&] {
        IslemVeritabani vt(STARTUP_DB);
        alanlar = OptikFormAlanlariOku(startupDb(), seciliFormId());
    });
    int sayac = 1;
    for (const OptikFormAlani& alan : alanlar) {
        if (const auto yer = EditorYeriBul(sayac, alan, ctx().BesDers)) {
            const int r = yer->satir;
            SetSprText(*m_spread, r, AKTIF, alan.AlanAktif);
            SetSprText(*m_spread, r, AD, yer->ad);
            const double bas = N_TVALSayi(alan.AlanBaslama), bit = N_TVALSayi(alan.AlanBitis);
            if (bas > 0 && bit > 0) {
                SetSprText(*m_spread, r, BASLAMA, alan.AlanBaslama);
                SetSprText(*m_spread, r, BITIS, alan.AlanBitis);
                SetSprText(*m_spread, r, UZUNLUK, bit - bas + 1);
            } else {
                for (int c : {BASLAMA, BITIS, UZUNLUK})
                    SetSprText(*m_spread, r, c, QString());
            }
            SetSprText(*m_spread, r, ALANID, alan.AlanID);
        }
        ++sayac;
    }
}

void Frm_OptikForm::temizleSpread()
{
    for (int r = 1; r <= m_spread->maxRows(); ++r)
        for (int c = 1; c <= m_spread->maxCols(); ++c)
            SetSprText(*m_spread, r, c, QString());
}

void Frm_OptikForm::cmd_sil_Click()
{
    const qint32 formId = seciliFormId();
    const bool silebilir = formId > 0 && YazmaYetkisiVarMi(this);
    // The list is loaded again afterwards: fields typed in the layout shown are asked about first,
    // and stay shown when they could not be stored.
    if (silebilir && !duzeltmeleriSor())
        return;
    if (silebilir
        && MessageBoxService::instance().show(
               {QStringLiteral("Seçtiğiniz Optik Form Bilgileri Silinecek! Devam edilsin mi? "), QString(),
                Buttons::YesNo, Icon::Question, 0, this})
               == Answer::Yes) {
        Yakala(QStringLiteral("cmd_sil_Click"), [&] {
            IslemVeritabani vt(STARTUP_DB);
            OptikFormSil(startupDb(), formId);
        });
    }
    OptikFormListesiDoldur();
}

void Frm_OptikForm::cmdDosyaAc_Click()
{
    FileRequest istek;
    istek.owner = this;
    istek.title = QStringLiteral("Örnek optik dosyayı seçiniz.");
    const QString yol = FileDialogService::instance().openFile(istek);
    if (yol.isEmpty())
        return;
    ImlecBekle();
    std::optional<QString> satir;
    if (!Yakala(QStringLiteral("OrnekDosyaAc"), [&] { satir = OrnekDosyaIlkSatiri(yol); }))
        return;
    if (satir) {
        m_spr->setMaxRows(1);
        m_spr->setMaxCols(int(satir->size()));
        for (int i = 1; i <= satir->size(); ++i) {
            m_spr->setColWidth(i, 3);
            m_spr->setCellText(1, i, satir->at(i - 1));
        }
    }
    ImlecNormal();
}

void Frm_OptikForm::cmdKopyala_Click()
{
    // The copy is of the layout as stored, and the list is loaded again afterwards: fields typed in
    // the layout shown are asked about first.
    if (!YazmaYetkisiVarMi(this) || !duzeltmeleriSor())
        return;
    const auto ad = MessageBoxService::instance().input(QStringLiteral("Yeni Form Adını Giriniz:"),
                                                        QStringLiteral("Optik Form Kopyalama"),
                                                        m_cmbOptikForm->currentText());
    if (ad && !ad->isEmpty()) {
        const qint32 kaynak = seciliFormId();
        Yakala(QStringLiteral("cmdKopyala_Click"), [&] {
            IslemVeritabani vt(STARTUP_DB);
            OptikFormKopyala(startupDb(), kaynak, *ad);
        });
    }
    OptikFormListesiDoldur();
}

void Frm_OptikForm::spread_Change(int /*col*/, int row)
{
    m_duzenlendi = true;
    // The length of columns that are no whole numbers is none: the save refuses them by name.
    const OkunanSayi bas = KolonOku(m_spread->cellText(row, BASLAMA)), bit = KolonOku(m_spread->cellText(row, BITIS));
    SetSprText(*m_spread, row, UZUNLUK, bas.tamam() && bit.tamam() ? QString::number(bit.sayi - bas.sayi + 1) : QString());
}

QList<EditorSatiri> Frm_OptikForm::editorSatirlari() const
{
    QList<EditorSatiri> satirlar;
    for (int r = 1; r <= m_spread->maxRows(); ++r)
        satirlar.append({m_spread->cellText(r, AKTIF), m_spread->cellText(r, AD), m_spread->cellText(r, BASLAMA),
                         m_spread->cellText(r, BITIS), m_spread->cellText(r, UZUNLUK), m_spread->cellText(r, ALANID)});
    return satirlar;
}

void Frm_OptikForm::cmdkaydet_Click()
{
    if (kaydetKontrollu())
        MessageBoxService::instance().show({QStringLiteral("Kayıt işlemi başarıyla tamamlandı"), QStringLiteral("Dikkat"),
                                            Buttons::Ok, Icon::Information, 0, this});
}

bool Frm_OptikForm::kaydetKontrollu()
{
    if (!YazmaYetkisiVarMi(this))
        return false;
    const QList<EditorSatiri> satirlar = editorSatirlari();
    // A field that the reading cannot cut is refused before anything is stored, so that the
    // layout and the exam's field map always say the same.
    for (const auto& hata : {KolonSayisiHatasi(satirlar), DersUzunlukHatasi(satirlar, ctx().BesDers, ctx().SinavDersleri),
                             AlanKonumuHatasi(satirlar)})
        if (hata) {
            MessageBoxService::instance().show({*hata, QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation, 0, this});
            return false;
        }
    // A layout or field map that was not stored is not reported as saved.
    if (!kaydet(satirlar))
        return false;
    m_duzenlendi = false;
    return true;
}

// The layout goes to the program's database and the field map to the exam's, both or neither: a
// conversion must cut the lines where the editor shows the fields.
bool Frm_OptikForm::kaydet(const QList<EditorSatiri>& satirlar)
{
    const qint32 formId = seciliFormId();
    bool sinavda = false;  // the failing step worked on the exam's database
    ImlecBekle();
    try {
        IslemVeritabani baslangic(STARTUP_DB);
        IslemVeritabani sinav(SINAV_DB);
        IkiVeritabaniIslemi islem(sinavDb(), {QStringLiteral("OptikSabit")}, startupDb());
        OptikFormAlanlariniYaz(startupDb(), satirlar);
        VarsayilanFormYap(startupDb(), formId);
        sinavda = true;
        ParamKaydet(satirlar);
        islem.onayla();
    } catch (const PlatformError& e) {
        const auto* iki = dynamic_cast<const IkiVeritabaniHatasi*>(&e);
        if (iki)
            sinavda = iki->birincide();
        IkiVeritabaniHatasiGoster(iki ? *iki : IkiVeritabaniHatasi(e, sinavda),
                                  sinavda ? QStringLiteral("ParamKaydet") : QStringLiteral("cmdkaydet_Click"),
                                  QStringLiteral("Optik form ve sınavın optik alan bilgileri"), SinavVeritabaniAdi(),
                                  ProgramVeritabaniAdi());
        ImlecNormal();
        return false;
    }
    ImlecNormal();
    return true;
}

void Frm_OptikForm::ParamKaydet(const QList<EditorSatiri>& satirlar)
{
    SinavAlanHaritasiYaz(sinavDb(), ctx().AktifSinavNo, HaritaSatirlari(satirlar), ctx().BesDers);
}
