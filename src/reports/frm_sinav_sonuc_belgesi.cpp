#include "reports/frm_sinav_sonuc_belgesi.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/window/Kutular.h"
#include "core/window/SayiKutusu.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/WorkingContext.h"
#include "core/window/KeyHelpers.h"
#include "core/window/OlayAraligi.h"
#include "core/window/SinavBasligi.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "reports/Act_YarmenDershanesi_KArne.h"
#include "reports/Ar_KarneTuv77.h"
#include "reports/KarnePdf.h"
#include "reports/OgrenciArama.h"
#include "reports/ZKL_ar_KTT.h"
#include "reports/ar_2_karne.h"
#include "reports/ar_2_karne4.h"
#include "reports/ar_karne.h"
#include "reports/ar_karne4.h"
#include "reports/ar_karne_Yan.h"
#include "reports/ar_karne_Yan4.h"
#include "reports/ar_karnedik.h"
#include "reports/ar_karnedik4.h"
#include "reports/ar_karnegrafik.h"
#include "reports/ar_karnegrafik4.h"
#include "reports/ar_karnekazanim5.h"
#include "reports/ar_karnekazanim9.h"
#include "reports/ar_matbu_Tuv79.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr double TwipPiksel = 15;

// The card buttons of the window: button, caption, the card of each exam family.
struct Kart {
    const char *ad, *etiket, *dokuzDers, *besDers;
    const char* besDersMesaji = nullptr; // the card serves five/six-course exams only
    bool bosListeyle = false;            // the card opens after an empty list build too
};
constexpr Kart kartTablosu[] = {
    {"Command4", "Matbu Form Konulu Karne", "Ar_KarneTuv77", "Ar_KarneTuv77"},
    {"Command3", "Düz Form Konulu Karne", "ar_karne", "ar_karne4"},
    {"Command6", "Düz Form Grafikli Karne ", "ar_2_karne", "ar_2_karne4"},
    {"cmdgrafik", "Düz Form Grafikli Karne", "ar_karnegrafik", "ar_karnegrafik4"},
    {"Yatay", "Düz Form Karne", "ar_karne_Yan", "ar_karne_Yan4"},
    {"liste_al", "Düz Form Karne", "ar_karnedik", "ar_karnedik4"},
    {"Command8", "Düz Form Kazanım Analizli Karne", "ar_karnekazanim9", "ar_karnekazanim5"},
    {"Command7", "Matbu Form Karne (Model 79)", "ar_matbu_Tuv79", "ar_matbu_Tuv79",
     "Bu matbu form 5 dersten sınav yapıldığında kullanılabilir!"},
    {"Command5", "LGS Karnesi (A5)", "Act_YarmenDershanesi_KArne", "Act_YarmenDershanesi_KArne",
     "Bu karne 5 dersten sınav yapıldığında kullanılabilir!", true},
};
// The card the Ctrl+F key prints in both families.
const char* const KisayolKarti = "ZKL_ar_KTT";

} // namespace

frm_sinav_sonuc_belgesi::frm_sinav_sonuc_belgesi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_sinav_sonuc_belgesi"));
    setWindowTitle(QStringLiteral("Sınav Sonuç Belgeleri"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(int(9210 / TwipPiksel), int(8235 / TwipPiksel));

    Frame1 = adli(new QFrame(this), QStringLiteral("Frame1"));
    Frame1->setGeometry(rect());
    auto* duzen = new QGridLayout(Frame1);

    const auto etiketli = [&](int satir, int sutun, const QString& etiket, QWidget* w) {
        duzen->addWidget(new QLabel(etiket, Frame1), satir, sutun);
        duzen->addWidget(w, satir, sutun + 1);
    };
    txtSinavNo = adli(new QLineEdit(Frame1), QStringLiteral("txtSinavNo"));
    txtSinavTarih = adli(new QLineEdit(Frame1), QStringLiteral("txtSinavTarih"));
    txtSinavAciklama = adli(new QLineEdit(Frame1), QStringLiteral("txtSinavAciklama"));
    for (QLineEdit* k : {txtSinavNo, txtSinavTarih, txtSinavAciklama})
        k->setReadOnly(true);
    etiketli(0, 0, QStringLiteral(" Sınav No"), txtSinavNo);
    etiketli(0, 2, QStringLiteral(" Sınav Tarihi"), txtSinavTarih);
    etiketli(1, 0, QStringLiteral(" Sınav Açıklaması"), txtSinavAciklama);
    auto* help = adli(new QPushButton(QStringLiteral("Yardım"), Frame1), QStringLiteral("help"));
    duzen->addWidget(help, 1, 3);

    // The score choice is part of the window's state only: nothing shows it.
    Option1 = adli(new QRadioButton(QStringLiteral("X Puanı"), this), QStringLiteral("Option1"));
    Option2 = adli(new QRadioButton(QStringLiteral("SBS Puanı"), this), QStringLiteral("Option2"));
    Option2->setChecked(true);
    Option1->hide();
    Option2->hide();

    for (int i = 0; i < 2; ++i) {
        text_1[size_t(i)] = adli(new QLineEdit(Frame1), QStringLiteral("text_1(%1)").arg(i));
        SayiKutusuYap(text_1[size_t(i)]);
        VeriGirisKutusuYap(text_1[size_t(i)]);
        text_1[size_t(i)]->installEventFilter(this);
        etiketli(2 + i, 0, i == 0 ? QStringLiteral(" Başlangıç Numara") : QStringLiteral(" Bitiş Numara"), text_1[size_t(i)]);
        auto* ara = adli(new QPushButton(QStringLiteral("..."), Frame1), QStringLiteral("Command2(%1)").arg(i));
        duzen->addWidget(ara, 2 + i, 2);
        connect(ara, &QPushButton::clicked, this, [this, i] { Frame6->Command2_Click(i); });
    }
    cmb_sinifbas = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbas"));
    cmb_sinifbit = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbit"));
    // The boxes grow to the longest class they list, filled after they first show: a class named
    // within its branch is told from another branch's only whole.
    for (QComboBox* c : {cmb_sinifbas, cmb_sinifbit})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    etiketli(4, 0, QStringLiteral(" Başlangıç Sınıf"), cmb_sinifbas);
    etiketli(5, 0, QStringLiteral(" Bitiş Sınıf"), cmb_sinifbit);
    for (QComboBox* c : {cmb_sinifbas, cmb_sinifbit})
        c->installEventFilter(this);

    auto* siraCercevesi = new QGroupBox(QStringLiteral("Sıralama"), Frame1);
    auto* siraDuzeni = new QVBoxLayout(siraCercevesi);
    const QString siraAdlari[] = {QStringLiteral("Öğrenci Numarası'na göre"), QStringLiteral("Öğrenci Sınıfına göre"),
                                  QStringLiteral("Öğrenci Ad ve Soyadına göre"), QStringLiteral("Puana Göre")};
    for (int i = 0; i < 4; ++i) {
        siralama[size_t(i)] = adli(new QRadioButton(siraAdlari[i], siraCercevesi), QStringLiteral("siralama(%1)").arg(i));
        siraDuzeni->addWidget(siralama[size_t(i)]);
    }
    siralama[1]->setChecked(true);
    duzen->addWidget(siraCercevesi, 2, 3, 4, 1);

    auto* kartlar = new QGroupBox(QStringLiteral("Karneler "), Frame1);
    auto* kartDuzeni = new QGridLayout(kartlar);
    int k = 0;
    for (const Kart& kart : kartTablosu) {
        auto* dugme = adli(new QPushButton(kartlar), QString::fromLatin1(kart.ad));
        dugme->setFixedSize(36, 36);
        dugme->setToolTip(QString::fromUtf8(kart.etiket));
        kartDuzeni->addWidget(dugme, k / 2, (k % 2) * 2);
        kartDuzeni->addWidget(new QLabel(QString::fromUtf8(kart.etiket), kartlar), k / 2, (k % 2) * 2 + 1);
        const QString dokuz = QString::fromLatin1(kart.dokuzDers), bes = QString::fromLatin1(kart.besDers);
        const QString mesaj = kart.besDersMesaji ? QString::fromUtf8(kart.besDersMesaji) : QString();
        const bool bosListeyle = kart.bosListeyle;
        connect(dugme, &QPushButton::clicked, this, [this, dokuz, bes, mesaj, bosListeyle] {
            if (!mesaj.isEmpty() && ctx().BesDers == 0) {
                showBox(this, mesaj, QStringLiteral("Açıklama"), Icon::Information);
                return;
            }
            kartBasildi(dokuz, bes, bosListeyle);
        });
        ++k;
    }
    duzen->addWidget(kartlar, 6, 0, 1, 4);

    bar = adli(new QProgressBar(Frame1), QStringLiteral("bar"));
    bar->setRange(0, 100);
    bar->hide();
    duzen->addWidget(bar, 7, 0, 1, 4);
    auto* eposta = adli(new QPushButton(QStringLiteral("Sonuç Belgelerini Velilere E-Posta İle Gönder"), Frame1),
                        QStringLiteral("EMailGonder"));
    duzen->addWidget(eposta, 8, 0, 1, 2);
    connect(eposta, &QPushButton::clicked, this, &frm_sinav_sonuc_belgesi::EMailGonder_Click);
    auto* ozellikler = adli(new QPushButton(QStringLiteral("E-Posta Özellikleri"), Frame1), QStringLiteral("EMailOzellikleri"));
    duzen->addWidget(ozellikler, 8, 2);
    connect(ozellikler, &QPushButton::clicked, this, [this] {
        if (ePostaOzellikleriPenceresi)
            ePostaOzellikleriPenceresi(this);
        else
            IslevHenuzYok(this);
    });
    auto* cikis = adli(new QPushButton(QStringLiteral("Çı&kış"), Frame1), QStringLiteral("cmd_cikis"));
    duzen->addWidget(cikis, 8, 3);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    auto* command1 = adli(new QPushButton(QStringLiteral("Command1"), this), QStringLiteral("Command1"));
    command1->hide();
    connect(command1, &QPushButton::clicked, this, &frm_sinav_sonuc_belgesi::Command1_Click);

    yardim = adli(new QFrame(this), QStringLiteral("yardim"));
    yardim->setFrameShape(QFrame::Box);
    yardim->setAutoFillBackground(true);
    yardim->setGeometry(width() / 4, height() / 4, width() / 2, height() / 3);
    auto* yardimDuzeni = new QVBoxLayout(yardim);
    yardimDuzeni->addWidget(new QLabel(QStringLiteral(" Yardım "), yardim));
    yardimDuzeni->addWidget(new QLabel(QStringLiteral("Değerlendirilen sınavda öğrencilerin\n"
                                                      "elde ettiği puanlar, seçimlere uygun\n"
                                                      "şekilde sınav sonuç belgesi olarak\n"
                                                      "yazıcıdan alınacaktır."),
                                       yardim));
    auto* kapat = adli(new QPushButton(QStringLiteral("Kapat"), yardim), QStringLiteral("Kapat"));
    kapat->setFlat(true);
    yardimDuzeni->addWidget(kapat);
    yardim->hide();
    connect(help, &QPushButton::clicked, this, &frm_sinav_sonuc_belgesi::help_Click);
    connect(kapat, &QPushButton::clicked, this, &frm_sinav_sonuc_belgesi::kapat_Click);

    Frame6 = new OgrenciAramaPaneli(this, Frame1, text_1);
    Frame6->setGeometry(width() / 6, height() / 8, width() * 2 / 3, height() * 3 / 4);

    Form_Load();
}

frm_sinav_sonuc_belgesi::~frm_sinav_sonuc_belgesi()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void frm_sinav_sonuc_belgesi::Form_Load()
{
    FormuOrtala(this);
    m_kttSinavi = KttSinaviMi(ctx().AktifSinavNo);
    txtSinavNo->setText(QString::number(ctx().AktifSinavNo));
    txtSinavTarih->setText(SinavTarihiGetir(ctx().AktifSinavNo, false, ctx().AktifYil));
    txtSinavAciklama->setText(ctx().AktifSinavAciklamasi.trimmed());
    KarneKaynagiYukle(m_kaynak);
    GridSirala(m_kaynak.spread, 2, 1, 1);
    const QStringList siniflar = SinifListesi(m_kaynak.spread);
    for (QComboBox* c : {cmb_sinifbas, cmb_sinifbit}) {
        c->clear();
        c->addItems(siniflar);
        c->setCurrentIndex(-1);
        c->setMinimumWidth(c->sizeHint().width());
    }
    GridSirala(m_kaynak.spread, 1, 1, 1);
}

OgrenciSecimi frm_sinav_sonuc_belgesi::secim() const
{
    return {text_1[0]->text(), text_1[1]->text(), cmb_sinifbas->currentText(), cmb_sinifbit->currentText()};
}

KarneSirasi frm_sinav_sonuc_belgesi::sira() const
{
    for (int i = 0; i < 4; ++i)
        if (siralama[size_t(i)]->isChecked())
            return KarneSirasi(i);
    return KarneSirasi::Sinif;
}

void frm_sinav_sonuc_belgesi::Command1_Click()
{
    // The cards mark each answer against the key: none is made from a key whose places do not fit.
    m_anahtarUygun = false;
    if (!NumaraAraligiUygun(this, text_1)) {
        m_listeHazir = false;
        return;
    }
    try {
        m_anahtarUygun = CalismaAnahtariUygun();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Command1_Click"), true);
    }
    if (!m_anahtarUygun) {
        m_listeHazir = false;
        return;
    }
    bar->setValue(0);
    bar->show();
    m_kaynak.Option1 = Option1->isChecked();
    m_kaynak.Option2 = Option2->isChecked();
    m_listeHazir = KarneListesiHazirla(m_kaynak, secim(), sira(), m_kttSinavi, CubukAdimi(*bar));
    bar->hide();
    if (!m_listeHazir)
        showBox(this, QStringLiteral("Koşullara uygun Öğrenci bulunamadı"), QStringLiteral("Bulunamadı"), Icon::Information);
}

KarneRaporu& frm_sinav_sonuc_belgesi::temelKarne()
{
    if (!m_temelKarne) {
        if (ctx().BesDers == 0)
            m_temelKarne = std::make_unique<ar_karne>();
        else
            m_temelKarne = std::make_unique<ar_karne4>();
        m_temelKarne->setKaynak(m_kaynak);
    }
    return *m_temelKarne;
}

void frm_sinav_sonuc_belgesi::Command3_Click()
{
    kartBasildi(QStringLiteral("ar_karne"), QStringLiteral("ar_karne4"));
}

QStringList frm_sinav_sonuc_belgesi::kartAdlari(bool besDers)
{
    QStringList adlar;
    for (const Kart& kart : kartTablosu)
        if (besDers || !kart.besDersMesaji)
            adlar << QString::fromLatin1(besDers ? kart.besDers : kart.dokuzDers);
    adlar << QString::fromLatin1(KisayolKarti);
    adlar.removeDuplicates();
    return adlar;
}

KartCercevesi* frm_sinav_sonuc_belgesi::kart(const QString& ad)
{
    if (ad == QLatin1String("ar_karne") || ad == QLatin1String("ar_karne4"))
        return &temelKarne();
    auto& yer = m_kartlar[ad];
    if (!yer) {
        static const std::map<QString, std::function<std::unique_ptr<KartCercevesi>()>> Kartlar{
            {QStringLiteral("Ar_KarneTuv77"), [] { return std::make_unique<Ar_KarneTuv77>(); }},
            {QStringLiteral("ar_matbu_Tuv79"), [] { return std::make_unique<ar_matbu_Tuv79>(); }},
            {QStringLiteral("ZKL_ar_KTT"), [] { return std::make_unique<ZKL_ar_KTT>(); }},
            {QStringLiteral("Act_YarmenDershanesi_KArne"), [] { return std::make_unique<Act_YarmenDershanesi_KArne>(); }},
            {QStringLiteral("ar_karnedik4"), [] { return std::make_unique<ar_karnedik4>(); }},
            {QStringLiteral("ar_karnedik"), [] { return std::make_unique<ar_karnedik>(); }},
            {QStringLiteral("ar_karne_Yan"), [] { return std::make_unique<ar_karne_Yan>(); }},
            {QStringLiteral("ar_karnegrafik4"), [] { return std::make_unique<ar_karnegrafik4>(); }},
            {QStringLiteral("ar_karne_Yan4"), [] { return std::make_unique<ar_karne_Yan4>(); }},
            {QStringLiteral("ar_karnegrafik"), [] { return std::make_unique<ar_karnegrafik>(); }},
            {QStringLiteral("ar_2_karne4"), [] { return std::make_unique<ar_2_karne4>(); }},
            {QStringLiteral("ar_2_karne"), [] { return std::make_unique<ar_2_karne>(); }},
            {QStringLiteral("ar_karnekazanim9"), [] { return std::make_unique<ar_karnekazanim9>(); }},
            {QStringLiteral("ar_karnekazanim5"), [] { return std::make_unique<ar_karnekazanim5>(); }},
        };
        const auto it = Kartlar.find(ad);
        if (it == Kartlar.end()) {
            m_kartlar.erase(ad);
            return nullptr;
        }
        yer = it->second();
        yer->setKaynak(m_kaynak);
    }
    return yer.get();
}

void frm_sinav_sonuc_belgesi::kartBasildi(const QString& dokuzDers, const QString& besDers, bool bosListeyle)
{
    Command1_Click();
    if (!m_anahtarUygun || (!m_listeHazir && !bosListeyle))
        return;
    if (KartCercevesi* k = kart(ctx().BesDers == 0 ? dokuzDers : besDers)) {
        k->showModal(this);
        return;
    }
    // The other layouts come with their own report-card families.
    IslevHenuzYok(this);
}

std::optional<QStringList> frm_sinav_sonuc_belgesi::OgrenciKarneleriniKaydet(const QString& klasor)
{
    Command1_Click();
    if (!m_listeHazir)
        return std::nullopt;
    return KarneleriPdfKaydet(temelKarne(), m_kaynak, klasor);
}

std::function<void(frm_sinav_sonuc_belgesi&)> frm_sinav_sonuc_belgesi::topluEPostaPenceresi;
std::function<void(QWidget*)> frm_sinav_sonuc_belgesi::ePostaOzellikleriPenceresi;

QString frm_sinav_sonuc_belgesi::SinavTarihi() const
{
    return txtSinavTarih->text();
}

void frm_sinav_sonuc_belgesi::EMailGonder_Click()
{
    if (!topluEPostaPenceresi) {
        IslevHenuzYok(this);
        return;
    }
    // The mail opens over every student's card or not at all: a card missing (told as it failed)
    // would leave its student ticked with nothing to send.
    const std::optional<QStringList> dosyalar = OgrenciKarneleriniKaydet(ctx().VeriYolu + QStringLiteral("\\TEMP"));
    if (!dosyalar)
        return;
    for (int r = 1; r <= dosyalar->size() && r <= m_kaynak.spread.maxRows(); ++r)
        m_kaynak.spread.setCellText(r, 35, dosyalar->at(r - 1));
    topluEPostaPenceresi(*this);
}

void frm_sinav_sonuc_belgesi::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F && e->modifiers() == Qt::ControlModifier) {
        kartBasildi(QString::fromLatin1(KisayolKarti), QString::fromLatin1(KisayolKarti));
        return;
    }
    if (e->key() == Qt::Key_Escape)
        return; // the window closes through its exit button only
    QDialog::keyPressEvent(e);
}

bool frm_sinav_sonuc_belgesi::eventFilter(QObject* nesne, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* tus = static_cast<QKeyEvent*>(e);
        for (int i = 0; i < 2; ++i)
            if (nesne == text_1[size_t(i)] && tus->key() == Qt::Key_F12) {
                Frame6->Command2_Click(i);
                return true;
            }
        if ((nesne == cmb_sinifbas || nesne == cmb_sinifbit) &&
            (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)) {
            TusIleTabGec(tus->key());
            return true;
        }
    }
    return QDialog::eventFilter(nesne, e);
}

void frm_sinav_sonuc_belgesi::closeEvent(QCloseEvent* e)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::closeEvent(e);
}

void frm_sinav_sonuc_belgesi::help_Click()
{
    Frame1->setEnabled(false);
    yardim->show();
    yardim->raise();
}

void frm_sinav_sonuc_belgesi::kapat_Click()
{
    yardim->hide();
    Frame1->setEnabled(true);
}
