// The control-list panel of the conversion window: corrections, marks, search, automatic
// numbering and the course-program student search.
#include "optical/frm_Newcevrim.h"

#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/ErrorReport.h"
#include "core/TurkishLetters.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/Buttons.h"
#include "linked/BagliVeritabani.h"
#include "optical/KontrolListesi.h"
#include "optical/OtomatikNumara.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/input/TypingLimit.h"
#include "scoring/Degerlendirme.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int F3 = 114, F4 = 115;

QLineEdit* kutu(QWidget* sahip, const QString& ad, int uzunluk)
{
    auto* k = new QLineEdit(sahip);
    k->setObjectName(ad);
    setTypingLimit(k, uzunluk);
    return k;
}

QLabel* etiket(QWidget* sahip, const QString& ad, const QString& metin)
{
    auto* l = new QLabel(metin, sahip);
    l->setObjectName(ad);
    return l;
}

void renkVer(QWidget* w, const QColor& renk)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, renk.isValid() ? renk : QApplication::palette().color(QPalette::Base));
    w->setPalette(p);
}

} // namespace

void frm_Newcevrim::kurKontrolListesi()
{
    m_frmdevam = panel(QStringLiteral("frmdevam"),
                       QStringLiteral(" Kontrol Listesi     ( Ctrl + F Liste içinde arama   F3-Sonraki Hatalı Bilgi   "
                                      "F4-Önceki Hatalı Bilgi )"));
    m_frmdevam->setVisible(false);
    auto* d = static_cast<QVBoxLayout*>(m_frmdevam->layout());
    m_sprIlkView = new GridView(m_sprIlk, m_frmdevam);
    m_sprIlkView->setObjectName(QStringLiteral("spr_ilk"));
    d->addWidget(m_sprIlkView);
    d->addWidget(etiket(m_frmdevam, QStringLiteral("Label18"),
                        QStringLiteral("Sağ mouse tuşu ile işaretlenen satır bilgisini çevrimden önce silebilirsiniz.  "
                                       "(CTRL+F ile öğrenci araması yapabilirsiniz.)")));
    auto* alt = new QHBoxLayout;
    m_Command10 = DugmeYap(m_frmdevam, QStringLiteral("Command10"), QStringLiteral("&Hesapla ve Kaydet"));
    m_Command11 = DugmeYap(m_frmdevam, QStringLiteral("Command11"), QStringLiteral("İptal &Et"));
    auto* Command12 = DugmeYap(m_frmdevam, QStringLiteral("Command12"), QStringLiteral("Boş Numaralara Otomatik No. &Ver"));
    auto* Command18 = DugmeYap(m_frmdevam, QStringLiteral("Command18"), QStringLiteral("Hatalı Numaralara Otomatik No. &Ver"));
    m_Command13 = DugmeYap(m_frmdevam, QStringLiteral("Command13"), QStringLiteral("Öğrenci Bul (F10)"));
    m_Label12 = etiket(m_frmdevam, QStringLiteral("Label12"), QStringLiteral("Başlangıç Numarası"));
    m_TxtBasla = kutu(m_frmdevam, QStringLiteral("TxtBasla"), 6);
    m_TxtBasla->setAlignment(Qt::AlignCenter);
    SayiKutusuYap(m_TxtBasla);
    m_Label13 = etiket(m_frmdevam, QStringLiteral("Label13"), QStringLiteral("<Enter>"));
    for (QWidget* w : {static_cast<QWidget*>(m_Label12), static_cast<QWidget*>(m_TxtBasla), static_cast<QWidget*>(m_Label13)})
        w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Command12, Command18, m_Label12, m_TxtBasla, m_Label13, m_Command13,
                                                      m_Command10, m_Command11})
        alt->addWidget(w);
    d->addLayout(alt);
    connect(m_Command10, &QPushButton::clicked, this, &frm_Newcevrim::CevaplariDegerlendir);
    connect(m_Command11, &QPushButton::clicked, this, [this] {
        m_frmdevam->setVisible(false);
        done(QDialog::Rejected);
    });
    connect(Command12, &QPushButton::clicked, this, [this] { numaraDugmesi(true); });
    connect(Command18, &QPushButton::clicked, this, [this] { numaraDugmesi(false); });
    connect(m_Command13, &QPushButton::clicked, this, &frm_Newcevrim::Command13_Click);
    connect(m_sprIlk, &GridTable::changed, this, &frm_Newcevrim::spr_ilk_Change);
    connect(m_sprIlk, &GridTable::clicked, this, &frm_Newcevrim::spr_ilk_Click);
    connect(m_sprIlk, &GridTable::rightClicked, this, &frm_Newcevrim::spr_ilk_RightClick);
    connect(m_sprIlk, &GridTable::keyDown, this, &frm_Newcevrim::spr_ilk_KeyDown);

    // The hidden working grids live with the list; `sorusay` and `cevaplar` have no view.
    kurOgrenciArama();
}

void frm_Newcevrim::kurOgrenciArama()
{
    m_Frame6 = new QFrame(m_frmdevam);
    m_Frame6->setObjectName(QStringLiteral("Frame6"));
    m_Frame6->setFrameShape(QFrame::StyledPanel);
    m_Frame6->setAutoFillBackground(true);
    m_Frame6->setVisible(false);
    auto* d = new QVBoxLayout(m_Frame6);
    d->addWidget(new QLabel(QStringLiteral(" Dezizudo Öğrenci Kayıtları "), m_Frame6));
    auto* kutular = new QGridLayout;
    const QStringList etiketler{QStringLiteral("Numara"), QStringLiteral("Ad"), QStringLiteral("Soyad"), QStringLiteral("Sınıf")};
    for (int i = 0; i < 4; ++i) {
        m_TxtArama[i] = kutu(m_Frame6, QStringLiteral("TxtArama(%1)").arg(i), 50);
        m_TxtArama[i]->installEventFilter(this);
        kutular->addWidget(new QLabel(etiketler.at(i), m_Frame6), 0, i);
        kutular->addWidget(m_TxtArama[i], 1, i);
        connect(m_TxtArama[i], &QLineEdit::textChanged, this, [this, i] { TxtArama_Change(i); });
    }
    d->addLayout(kutular);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Numara"), 10, false, CellType::integer(0, 2147483647)},
                       {QStringLiteral("Ad"), 15, false, CellType::text()},
                       {QStringLiteral("Soyad"), 15, false, CellType::text()},
                       {QStringLiteral("Sınıf"), 6, false, CellType::text()}};
    m_sprogr->applyDesign(tasarim);
    for (int c = 1; c <= m_sprogr->maxCols(); ++c)
        m_sprogr->setLocked(-1, c, true);
    auto* sprogr = new GridView(m_sprogr, m_Frame6);
    sprogr->setObjectName(QStringLiteral("sprogr"));
    d->addWidget(sprogr);
    d->addWidget(etiket(m_Frame6, QStringLiteral("Label4"),
                        QStringLiteral("Seçili öğrenci üzerine çift tıklayarak kontrol listesine bu öğrenciye ait numara, ad "
                                       "ve sınıf bilgisi otomatik olarak değişecektir.")));
    auto* Command14 = DugmeYap(m_Frame6, QStringLiteral("Command14"), QStringLiteral("Kapat"));
    d->addWidget(Command14);
    connect(Command14, &QPushButton::clicked, this, &frm_Newcevrim::Command14_Click);
    connect(m_sprogr, &GridTable::dblClicked, this, &frm_Newcevrim::sprogr_DblClick);
    connect(m_sprogr, &GridTable::clicked, this, &frm_Newcevrim::sprogr_Click);
    static_cast<QVBoxLayout*>(m_frmdevam->layout())->insertWidget(1, m_Frame6);
}

// ---- marks ----

void frm_Newcevrim::SonrakiHataliBilgi() { kl::sonrakiHatali(*m_sprIlk); }
void frm_Newcevrim::OncekiHataliBilgi() { kl::oncekiHatali(*m_sprIlk); }

bool frm_Newcevrim::HataliNumaraYokMu()
{
    if (kl::ilkIsaretli(*m_sprIlk, kl::Numara, kl::hatali()) == 0)
        return true;
    m_sprIlkView->setFocus();
    return false;
}

bool frm_Newcevrim::HataliKitapcikYokMu()
{
    if (kl::ilkIsaretli(*m_sprIlk, kl::Kitapcik, kl::kullanilmayanKitapcik()) == 0)
        return true;
    m_sprIlkView->setFocus();
    return false;
}

// ---- list events ----

void frm_Newcevrim::spr_ilk_Change(int c, int r)
{
    const QString metin = m_sprIlk->cellText(r, c);
    if (metin.trimmed().isEmpty()) {
        m_sprIlk->setBackColor(r, c, kl::hatali());
        return;
    }
    if (c == kl::Numara) {
        // A text that is no student number is marked; the evaluation names it.
        const OkunanSayi numara = ListeNumarasi(metin);
        if (!numara.tamam()) {
            m_sprIlk->setBackColor(r, c, kl::hatali());
            return;
        }
        const int d = kl::ayniNumarali(*m_sprIlk, metin, r);
        if (d != 0 && metin.trimmed() != QLatin1String("0000")) {
            m_sprIlk->setBackColor(r, c, kl::hatali());
            showBox(this, QStringLiteral("%1. satırda bu numara zaten var.\r\nLütfen öğrenciye ait numarayı kontrol ediniz.").arg(d),
                 QStringLiteral("Dikkat!"), Icon::Critical);
            return;
        }
        if (metin != QLatin1String("0000") && numara.sayi <= 0)
            return;
    }
    m_sprIlk->setBackColor(r, c, kl::normal());
    m_Command10->setEnabled(true);
}

void frm_Newcevrim::spr_ilk_Click(int c, int r)
{
    if (r == 0 && c > 0)
        SprSatirdanSirala(*m_sprIlk, c, 1);
}

void frm_Newcevrim::spr_ilk_RightClick(int c, int r)
{
    if (r < 1 || r > m_sprIlk->maxRows())
        return;
    m_sprIlk->setActiveCell(r, c);
    if (showBox(this, QStringLiteral("%1. satırdaki öğrenci bilgisi silinecek ve hesaplamaya katılmayacaktır.\r\n"
                                  "Silme işlemine devam etmek istiyor musunuz?").arg(r),
             QStringLiteral("Dikkat!"), Icon::Question, Buttons::YesNo)
        == Answer::Yes)
        m_sprIlk->deleteRow(r);
}

void frm_Newcevrim::spr_ilk_KeyDown(int& tus, int)
{
    if (tus == F3)
        SonrakiHataliBilgi();
    else if (tus == F4)
        OncekiHataliBilgi();
}

// ---- search in the list ----

void frm_Newcevrim::kurArama()
{
    m_frm_arama = panel(QStringLiteral("frm_arama"), QStringLiteral("Öğrenci Arama"));
    m_frm_arama->setVisible(false);
    auto* d = static_cast<QVBoxLayout*>(m_frm_arama->layout());
    m_txt_arama_no = kutu(m_frm_arama, QStringLiteral("txt_arama_no"), 7);
    SayiKutusuYap(m_txt_arama_no);
    m_txt_arama_sinif = kutu(m_frm_arama, QStringLiteral("txt_arama_sinif"), 6);
    m_txt_arama_ad = kutu(m_frm_arama, QStringLiteral("txt_arama_ad"), 50);
    const std::pair<QLineEdit*, int> kutular[] = {{m_txt_arama_no, kl::Numara}, {m_txt_arama_sinif, kl::Sinif},
                                                  {m_txt_arama_ad, kl::AdSoyad}};
    const QStringList etiketler{QStringLiteral("Numara"), QStringLiteral("Sınıf"), QStringLiteral("Ad Soyad")};
    for (int i = 0; i < 3; ++i) {
        auto [k, sutun] = kutular[i];
        d->addWidget(new QLabel(etiketler.at(i), m_frm_arama));
        d->addWidget(k);
        VeriGirisKutusuYap(k);
        k->installEventFilter(this);
        connect(k, &QLineEdit::textChanged, this, [this, k = k, sutun = sutun] { aramaKutusuDegisti(k, sutun); });
    }
    auto* Command8 = DugmeYap(m_frm_arama, QStringLiteral("Command8"), QStringLiteral("Sonrakini &Bul"));
    auto* Command9 = DugmeYap(m_frm_arama, QStringLiteral("Command9"), QStringLiteral("İp&tal"));
    d->addWidget(Command8);
    d->addWidget(Command9);
    connect(Command8, &QPushButton::clicked, this, &frm_Newcevrim::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &frm_Newcevrim::Command9_Click);
}

void frm_Newcevrim::aramayiAc()
{
    m_sprIlkView->setEnabled(false);
    one(m_frm_arama);
    m_txt_arama_no->setFocus();
}

void frm_Newcevrim::aramaKutusuDegisti(QLineEdit* k, int sutun)
{
    QString metin = k->text();
    if (const int r = SprBaslayanBul(*m_sprIlk, metin, sutun, 0, 1))
        SprHucreyeGit(*m_sprIlk, r, sutun);
    else
        showBox(this, QStringLiteral("Kayıt bulunamadı.."), QStringLiteral("Dikkat!"), Icon::Critical);
}

void frm_Newcevrim::aramaKutusuOdak(QLineEdit* k)
{
    for (QLineEdit* diger : {m_txt_arama_no, m_txt_arama_sinif, m_txt_arama_ad})
        if (diger != k)
            diger->clear();
    TumunuSec(k);
    renkVer(k, GridTable::fromBgr(0xD2D2F4));
}

void frm_Newcevrim::Command8_Click()
{
    QString metin;
    int sutun = 0;
    const std::pair<QLineEdit*, int> kutular[] = {{m_txt_arama_no, kl::Numara}, {m_txt_arama_sinif, kl::Sinif},
                                                  {m_txt_arama_ad, kl::AdSoyad}};
    for (auto [k, c] : kutular) {
        if (!k->text().trimmed().isEmpty()) {
            metin = k->text();
            sutun = c;
        }
    }
    if (sutun == 0)
        return;
    const int a = m_sprIlk->activeRow();
    int r = SprBaslayanBul(*m_sprIlk, metin, sutun, a, a < m_sprIlk->maxRows() ? a : 1);
    if (r == 0) {
        showBox(this, QStringLiteral("Başka kayıt bulunamadı.."), QStringLiteral("Dikkat!"), Icon::Critical);
        r = SprBaslayanBul(*m_sprIlk, metin, sutun, 0, 1);
    }
    if (r != 0)
        SprHucreyeGit(*m_sprIlk, r, sutun);
}

void frm_Newcevrim::Command9_Click()
{
    m_frm_arama->setVisible(false);
    m_sprIlkView->setEnabled(true);
}

// ---- automatic numbering ----

void frm_Newcevrim::numaraDugmesi(bool bosNumara)
{
    BosNumaraModu = bosNumara;
    if (!m_Label12->isHidden()) {
        OtomatikNumaraVer(*m_sprIlk, kl::Numara, !bosNumara);
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(m_Label12), static_cast<QWidget*>(m_TxtBasla), static_cast<QWidget*>(m_Label13)}) {
        w->setVisible(true);
        w->raise();
    }
    m_TxtBasla->clear();
    m_TxtBasla->setFocus();
}

void frm_Newcevrim::TxtBasla_Enter()
{
    if (OtomatikNumaraVer(*m_sprIlk, kl::Numara, !BosNumaraModu))
        m_Command10->setEnabled(true);
}

bool frm_Newcevrim::OtomatikNumaraVer(GridTable& grid, int sutun, bool hataliMod)
{
    // The start is a student number like those it gives: one that is not is refused by name and
    // stays in its box to be put right.
    const OkunanSayi baslangic = OgrenciNumarasiOku(m_TxtBasla->text());
    if (!baslangic.tamam()) {
        showBox(this, QStringLiteral("Başlangıç numarası \"%1\" bir öğrenci numarası değil.").arg(m_TxtBasla->text().trimmed()),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        m_TxtBasla->setFocus();
        m_TxtBasla->selectAll();
        return false;
    }
    for (QWidget* w : {static_cast<QWidget*>(m_TxtBasla), static_cast<QWidget*>(m_Label12), static_cast<QWidget*>(m_Label13)})
        w->setVisible(false);
    ::OtomatikNumaraVer(grid, sutun, hataliMod, baslangic.sayi);
    return true;
}

// ---- course-program students ----

void frm_Newcevrim::hesaplamaDugmeleri(bool acik)
{
    for (QWidget* w : {static_cast<QWidget*>(m_Command10), static_cast<QWidget*>(m_Command11),
                       static_cast<QWidget*>(m_Command13), static_cast<QWidget*>(m_sprIlkView)})
        w->setEnabled(acik);
}

namespace {
QString ilkKelime(const QString& ad)
{
    const qsizetype bosluk = ad.indexOf(QLatin1Char(' '));
    return bosluk < 0 ? ad : ad.left(bosluk);
}
} // namespace

void frm_Newcevrim::Command13_Click()
{
    hesaplamaDugmeleri(false);
    DershanedenOgrenciGetir(0, 0);
    if (m_Frame6->isHidden()) {
        // Without the linked database the panel stays closed; the list must not stay locked.
        hesaplamaDugmeleri(true);
        return;
    }
    m_TxtArama[1]->setText(ilkKelime(m_sprIlk->cellText(m_sprIlk->activeRow(), kl::AdSoyad)));
}

void frm_Newcevrim::DershanedenOgrenciGetir(int mod, int kutuNo)
{
    if (const FileState dersane = FileState::of(DersaneDosyasi()); !dersane.readable()) {
        // A file that is there and cannot be read is named with why; the missing one keeps its box.
        showBox(this,
                (dersane.missing() ? QString() : dersane.message() + QStringLiteral("\r\n"))
                    + QStringLiteral("Dezizudo Programının bağlantı yolunu Sabit Bilgilerden kontrol ediniz."),
                QStringLiteral("Dikkat !"), Icon::Critical);
        return;
    }
    ImlecBekle();
    m_sprogr->setMaxRows(0);
    try {
        const auto satirlar =
            mod == 0 ? DershaneOgrencileri(OgrenciFiltresi::Ad, ilkKelime(m_sprIlk->cellText(m_sprIlk->activeRow(), kl::AdSoyad)))
                     : DershaneOgrencileri(OgrenciFiltresi(kutuNo), m_TxtArama[kutuNo]->text());
        m_sprogr->setMaxRows(int(satirlar.size()));
        for (int r = 1; r <= satirlar.size(); ++r)
            for (int c = 1; c <= 4; ++c)
                m_sprogr->setCellText(r, c, satirlar.at(r - 1).at(c - 1));
        one(m_Frame6);
    } catch (const PlatformError& e) {
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Dershaneden Ogrenci Getir"), true);
    }
    ImlecNormal();
}

void frm_Newcevrim::TxtArama_GotFocus(int i)
{
    for (int j = 0; j < 4; ++j)
        if (j != i)
            m_TxtArama[j]->clear();
}

void frm_Newcevrim::TxtArama_Change(int i)
{
    if (!m_Frame6->isHidden())
        DershanedenOgrenciGetir(1, i);
}

void frm_Newcevrim::Command14_Click()
{
    m_Frame6->setVisible(false);
    m_frmdevam->setEnabled(true);
    hesaplamaDugmeleri(true);
}

void frm_Newcevrim::sprogr_DblClick(int, int a)
{
    if (a < 1)
        return;
    const int r = m_sprIlk->activeRow();
    const QString ad = m_sprogr->cellText(a, 2).trimmed() + QLatin1Char(' ') + m_sprogr->cellText(a, 3).trimmed();
    if (showBox(this, IyelikEkiEkle(ad) + QStringLiteral(" bilgilerini ") + QString::number(r)
                       + QStringLiteral(".satıra kopyalamak istiyor musunuz?"),
             QStringLiteral("Dikkat!"), Icon::Question, Buttons::YesNo)
        != Answer::Yes)
        return;
    m_sprIlk->setCellText(r, kl::Numara, m_sprogr->cellText(a, 1));
    m_sprIlk->setCellText(r, kl::Sinif, m_sprogr->cellText(a, 4));
    m_sprIlk->setCellText(r, kl::AdSoyad, ad);
    for (int c = kl::Numara; c <= kl::Sube; ++c)
        m_sprIlk->setBackColor(r, c, kl::dolduruldu());
}

void frm_Newcevrim::sprogr_Click(int c, int r)
{
    if (r != 0 || c < 1)
        return;
    AramaSiralamaYonu = AramaSiralamaYonu == 2 ? 1 : 2;
    SprSirala(*m_sprogr, c, AramaSiralamaYonu);
}
