#include "students/Frm_Ogr_Aktar_DigerSinav.h"

#include "core/AktarimHatasi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/ModalGoster.h"
#include "core/window/Pointer.h"
#include "core/window/SinavBasligi.h"
#include "core/window/WindowPlacement.h"
#include "exam/frm_SinavSecimi.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/DigerSinavIletisim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int SecimSutunu = 1, NoSutunu = 2, IlkDegerSutunu = 5, OkSutunu = 9;

} // namespace

Frm_Ogr_Aktar_DigerSinav::Frm_Ogr_Aktar_DigerSinav(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spr(new GridTable(this))
{
    setObjectName(QStringLiteral("Frm_Ogr_Aktar_DigerSinav"));
    setWindowTitle(QStringLiteral("Diğer Sınavlardan Bilgi Güncelleme"));
    auto* duzen = new QVBoxLayout(this);

    auto* ust = new QGridLayout;
    const SinavBaslikKutulari baslik = SinavBaslikKutulariYap(this, ust);
    baslik.txtSinavNo->setText(QString::number(ctx().AktifSinavNo));
    baslik.txtSinavTarih->setText(ctx().AktifSinavTarihi);
    baslik.txtSinavAciklama->setText(ctx().AktifSinavAciklamasi);
    for (QLineEdit* k : {baslik.txtSinavNo, baslik.txtSinavTarih})
        VeriGirisKutusuYap(k);
    duzen->addLayout(ust);

    auto* secilen = new QGroupBox(QStringLiteral(" Bilgi Alınacak Sınav Seçiniz"), this);
    auto* secilenDuzen = new QHBoxLayout(secilen);
    auto* cmdSinavSec = DugmeYap(secilen, QStringLiteral("cmdSinavSec"), QStringLiteral("..."));
    secilenDuzen->addWidget(cmdSinavSec);
    auto kirmizi = [&](const QString& ad) {
        auto* k = adli(new QLineEdit(secilen), ad);
        k->setReadOnly(true);
        k->setStyleSheet(QStringLiteral("color: red"));
        secilenDuzen->addWidget(k);
        return k;
    };
    m_txtAktarilacakSinavNo = kirmizi(QStringLiteral("txtAktarilacakSinavNo"));
    m_txtAktarilacakSinavTarihi = kirmizi(QStringLiteral("txtAktarilacakSinavTarihi"));
    m_txtAktarilacakSinavAciklamasi = kirmizi(QStringLiteral("txtAktarilacakSinavAciklamasi"));
    duzen->addWidget(secilen);

    // The select-all spot over the tick column: two pictures on one place, the front one clickable.
    auto* secimSatiri = new QHBoxLayout;
    m_picSelect1 = adli(new QToolButton(this), QStringLiteral("picSelect1"));
    m_picSelect1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_picDeselect1 = adli(new QToolButton(this), QStringLiteral("picDeselect1"));
    m_picDeselect1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_picDeselect1->hide();
    secimSatiri->addWidget(m_picSelect1);
    secimSatiri->addWidget(m_picDeselect1);
    secimSatiri->addStretch();
    duzen->addLayout(secimSatiri);

    m_spr->setMaxCols(9);
    const QStringList basliklar{QStringLiteral("."), QStringLiteral("No"), QStringLiteral("Adı ve Soyadı"), QStringLiteral("Sınıf"),
                                QStringLiteral("T.C. Kimlik No"), QStringLiteral("Öğrenci Cep Telefonu"),
                                QStringLiteral("Veli Cep Telefonu"), QStringLiteral("Veli EMail Adresi"), QStringLiteral("Ok")};
    for (int c = 1; c <= 9; ++c)
        m_spr->setHeaderText(c, basliklar[c - 1]);
    m_spr->setCellType(-1, SecimSutunu, CellType::checkBox());
    m_spr->setCellType(-1, OkSutunu, CellType::checkBox());
    m_spr->setLocked(-1, NoSutunu, true);
    m_spr->setLocked(-1, OkSutunu, true);
    m_sprView = adli(new GridView(m_spr, this), QStringLiteral("sprgelen"));
    duzen->addWidget(m_sprView);

    auto* kutular = new QHBoxLayout;
    const char* const kutuAdlari[][2] = {{"chk_TCKimlikNo", "T.C. Kimlik No Güncellensin"},
                                         {"chk_OgrenciCepTelefonu", "Öğrenci Cep Telefonu Güncellensin"},
                                         {"chk_VeliCepTelefonu", "Veli Cep Telefonu Güncellensin"},
                                         {"chk_VeliCepEmail", "Veli EMail Adresi Güncellensin"}};
    for (size_t i = 0; i < m_kutular.size(); ++i) {
        m_kutular[i] = adli(new QCheckBox(QString::fromUtf8(kutuAdlari[i][1]), this), QLatin1String(kutuAdlari[i][0]));
        m_kutular[i]->setChecked(true);
        kutular->addWidget(m_kutular[i]);
    }
    duzen->addLayout(kutular);

    auto* dugmeler = new QHBoxLayout;
    auto* cmdaktar = DugmeYap(this, QStringLiteral("cmdaktar"), QStringLiteral("Güncelle"));
    auto* cmdkaydet = DugmeYap(this, QStringLiteral("cmdkaydet"), QStringLiteral("Kayd&et"));
    auto* Command1 = DugmeYap(this, QStringLiteral("Command1"), QStringLiteral("Çı&kış"));
    for (QPushButton* d : {cmdaktar, cmdkaydet, Command1})
        dugmeler->addWidget(d);
    duzen->addLayout(dugmeler);

    connect(cmdSinavSec, &QPushButton::clicked, this, &Frm_Ogr_Aktar_DigerSinav::cmdSinavSec_Click);
    connect(cmdaktar, &QPushButton::clicked, this, &Frm_Ogr_Aktar_DigerSinav::cmdaktar_Click);
    connect(cmdkaydet, &QPushButton::clicked, this, &Frm_Ogr_Aktar_DigerSinav::cmdkaydet_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_picSelect1, &QToolButton::clicked, this, [this] { hepsiniSec(true); });
    connect(m_picDeselect1, &QToolButton::clicked, this, [this] { hepsiniSec(false); });

    FormuOrtala(this);
    NormalDurumdaTut(this);
    F10OgrenciListesi();
}

Frm_Ogr_Aktar_DigerSinav::~Frm_Ogr_Aktar_DigerSinav()
{
    VeriDosyalariniKapat(SINAV_DB);
}

void Frm_Ogr_Aktar_DigerSinav::F10OgrenciListesi()
{
    m_spr->setMaxRows(0);
    try {
        const QVector<IletisimSatiri> liste = IletisimListesiOku();
        m_spr->setMaxRows(int(liste.size()));
        for (int r = 1; r <= liste.size(); ++r) {
            const IletisimSatiri& s = liste[r - 1];
            m_spr->setCellText(r, SecimSutunu, QStringLiteral("0"));
            m_spr->setCellText(r, NoSutunu, QString::number(s.numara));
            m_spr->setCellText(r, 3, s.adSoyad);
            m_spr->setCellText(r, 4, s.sinif);
            for (int i = 0; i < IletisimAlanSayisi; ++i)
                m_spr->setCellText(r, IlkDegerSutunu + i, s.degerler[size_t(i)]);
            m_spr->setCellText(r, OkSutunu, QStringLiteral("0"));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("F10 Öğrenci"), true);
    }
}

void Frm_Ogr_Aktar_DigerSinav::hepsiniSec(bool sec)
{
    for (int r = 1; r <= m_spr->maxRows(); ++r)
        m_spr->setCellText(r, SecimSutunu, sec ? QStringLiteral("1") : QStringLiteral("0"));
    m_picSelect1->setVisible(!sec);
    m_picDeselect1->setVisible(sec);
}

std::array<bool, 4> Frm_Ogr_Aktar_DigerSinav::secim() const
{
    std::array<bool, 4> s{};
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = m_kutular[i]->isChecked();
    return s;
}

void Frm_Ogr_Aktar_DigerSinav::cmdSinavSec_Click()
{
    ModalGoster<frm_SinavSecimi>(this);
    const SinavKaydi& s = ctx().SecilenSinav;
    if (s.SinavNo <= 0)
        return;
    m_txtAktarilacakSinavNo->setText(QString::number(s.SinavNo));
    m_txtAktarilacakSinavTarihi->setText(s.Tarih);
    m_txtAktarilacakSinavAciklamasi->setText(s.Aciklama);
    for (int r = 1; r <= m_spr->maxRows(); ++r)
        m_spr->setCellText(r, OkSutunu, QStringLiteral("0"));
}

void Frm_Ogr_Aktar_DigerSinav::cmdaktar_Click()
{
    const SinavKaydi secilen = ctx().SecilenSinav;
    const IletisimSecimi alanlar = secim();
    // A file that is there but cannot be read goes on, so that the reading tells it.
    if (m_spr->maxRows() == 0 || secilen.VeriDosyasi.isEmpty()
        || (!DosyaVarMi(secilen.VeriDosyasi) && !DosyaOkunamiyor(secilen.VeriDosyasi))
        || std::find(alanlar.begin(), alanlar.end(), true) == alanlar.end())
        return;
    ImlecBekle();
    QVector<int> satirlar;
    QVector<qint32> numaralar;
    for (int r = 1; r <= m_spr->maxRows(); ++r) {
        if (m_spr->cellText(r, SecimSutunu) != QLatin1String("1"))
            continue;
        satirlar << r;
        numaralar << qint32(N_TVALSayi(m_spr->cellText(r, NoSutunu)));
    }
    try {
        const auto bulunanlar = DigerSinavdanIletisimOku(secilen.VeriDosyasi, secilen.SinavNo, numaralar, alanlar);
        for (qsizetype i = 0; i < bulunanlar.size(); ++i) {
            if (!bulunanlar[i])
                continue;
            for (int a = 0; a < IletisimAlanSayisi; ++a)
                if (alanlar[size_t(a)])
                    m_spr->setCellText(satirlar[i], IlkDegerSutunu + a, (*bulunanlar[i])[size_t(a)]);
            m_spr->setCellText(satirlar[i], OkSutunu, QStringLiteral("1"));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("cmdaktar_Click"), true);
        return;
    }
    ImlecNormal();
    showBox(this, QStringLiteral("Güncelleme İşlemi Tamamlandı. Kontrol Edip Kaydet Tuşuna Basınız..."), QStringLiteral("Uyarı"),
            Icon::Exclamation);
}

void Frm_Ogr_Aktar_DigerSinav::cmdkaydet_Click()
{
    if (!ctx().YazmaYetkisi) {
        showBox(this, QStringLiteral("Programa kaydetme yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."), windowTitle(),
                Icon::Information);
        ImlecNormal();
        return;
    }
    // Nothing ticked stores nothing: said, and why, rather than asked about and called a success.
    if (GetSprSeciliRows(*m_spr, SecimSutunu) == 0) {
        showBox(this,
                QStringLiteral("Hiçbir öğrencinin bilgisi kaydedilmedi: ") +
                    (m_spr->maxRows() == 0 ? QStringLiteral("listede öğrenci yok.")
                                           : QStringLiteral("bilgileri değiştirilecek öğrenci işaretlenmedi.")),
                QStringLiteral("Dikkat"), Icon::Information);
        return;
    }
    if (showBox(this, QStringLiteral("Seçili Öğrencilerin Bilgileri, Yeni Değerlere Göre Değiştirilecektir.\r\n\r\n"
                                     "İşleme devam etmek istiyor musunuz?"),
                QStringLiteral("UYARI"), Icon::Question, Buttons::YesNo, 1)
        != Answer::Yes)
        return;
    ImlecBekle();
    QVector<IletisimSatiri> satirlar;
    for (int r = 1; r <= m_spr->maxRows(); ++r) {
        if (m_spr->cellText(r, SecimSutunu) != QLatin1String("1"))
            continue;
        IletisimSatiri s;
        s.numara = qint32(N_TVALSayi(m_spr->cellText(r, NoSutunu)));
        s.adSoyad = m_spr->cellText(r, 3);
        for (int a = 0; a < IletisimAlanSayisi; ++a)
            s.degerler[size_t(a)] = N_TVAR(m_spr->cellText(r, IlkDegerSutunu + a));
        satirlar << s;
    }
    try {
        IletisimBilgileriniKaydet(satirlar, secim());
    } catch (const PlatformError& e) {
        ImlecNormal();
        KayitHatasiGoster(e, QStringLiteral("Öğrenci Kaydet"), QStringLiteral("Öğrencilerin bilgileri"));
        return;
    }
    ImlecNormal();
    showBox(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), QStringLiteral("Dikkat"), Icon::Information);
}
