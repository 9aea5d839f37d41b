#include "exam/frm_cevapanahtari.h"

#include "core/window/WindowPlacement.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/WriteRight.h"

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "exam/CevapAnahtari.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/EditorDb.h"
#include "exam/ExamMessages.h"
#include "exam/Kutular.h"
#include "exam/frmKonuTanimlama.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

using namespace ck;

frm_cevapanahtari::KonuSecici frm_cevapanahtari::konuSecici;
frm_cevapanahtari::KazanimSecici frm_cevapanahtari::kazanimSecici;
std::function<void(QWidget*)> frm_cevapanahtari::konuYorumPenceresi;

namespace {
frm_cevapanahtari* g_yuklu = nullptr;

enum Tus { Geri = 8, Enter = 13, Ctrl = 17, CapsLock = 20, Esc = 27, Bosluk = 32, SayfaYukari = 33,
           SayfaAsagi = 34, Son = 35, Bas = 36, Sol = 37, Yukari = 38, Sag = 39, Asagi = 40, Ekle = 45,
           Sil = 46, F12 = 123 };

QLineEdit* etiketliKutu(QGridLayout* duzen, int satir, const QString& etiket, const QString& ad, QWidget* sahip)
{
    auto* kutu = new QLineEdit(sahip);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    duzen->addWidget(new QLabel(etiket, sahip), satir, 0);
    duzen->addWidget(kutu, satir, 1);
    return kutu;
}


const char* const kYardim[] = {
    "Sınavlarda birden fazla kitapçık ", "kullanılacaksa, A kitapçığında bulunan bir ",
    "sorunun diğer kitaplarda hangi sırada ", "bulunacağı ve doğru cevap şıkkının ",
    "hangisi olacağı belirtilmelidir. Cevap şıkları ", "olarak girebileceğiniz değerler A,B,C,D ",
    "haricinde X ve İ de özel amaçlı şıklardır. X ", "- HERKES İÇİN DOĞRU, İ - SORU ",
    "İPTALİ anlamına gelmektedir.", "Cevap anahtarının kaydını optik olarak ",
    "kaydetmek istiyorsanız, öğrenci numarası ", "yerine 0000 kodlayarak ve varsa kitapçık ",
    "adını işaretleyerek optikten okutmalısınız. ", "Optikten okutulan cevap anahtarları ",
    "çevrim işlemi sırasında öğrenci cevap ", "anahtarlarının üstüne konularak çevrim ",
    "işlemine başlanır. Program 0000 öğrenci ", "numarası kodlanmış kağıtları cevap ",
    "anahtarı olarak yorumlar ve size bu ", "değerleri kaydetmek isteyip istemediğinizi ",
    "sorar. Kayıt işlemi yapılırsa bu yeni ", "cevaplara göre çevrim işlemi yapılacaktır."};
} // namespace

frm_cevapanahtari* frm_cevapanahtari::yukluPencere()
{
    return g_yuklu;
}

frm_cevapanahtari::frm_cevapanahtari(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_cevapanahtari"));
    setWindowTitle(QStringLiteral("Cevap Anahtarı Giriş ve Basımı"));

    m_frame1 = new QWidget(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* baslik = new QGridLayout;
    auto* txt = etiketliKutu(baslik, 0, QStringLiteral(" Sınav No"), QStringLiteral("txt"), m_frame1);
    auto* txtacikla = etiketliKutu(baslik, 1, QStringLiteral(" Sınav Açıklaması"), QStringLiteral("txtacikla"), m_frame1);
    auto* txtTarih = etiketliKutu(baslik, 2, QStringLiteral(" Sınav Tarihi"), QStringLiteral("txtSinavTarihi"), m_frame1);

    m_grid = new GridTable(this);
    m_grid->applyDesign(CevapAnahtariTasarimi());
    m_spread = new GridView(m_grid, m_frame1);
    m_spread->setObjectName(QStringLiteral("spread"));

    auto* kaydet = DugmeYap(m_frame1, QStringLiteral("cmd_kaydet"), QStringLiteral("                K&aydet"));
    auto* sil = DugmeYap(m_frame1, QStringLiteral("cmd_sil"), QStringLiteral(" &Sil"));
    auto* cikis = DugmeYap(m_frame1, QStringLiteral("cmd_cikis"), QStringLiteral("                Çı&kış"));
    m_listeAl = DugmeYap(m_frame1, QStringLiteral("liste_al"), QStringLiteral("Cevap Anahtarı &Bas"));
    auto* yardimDugmesi = DugmeYap(m_frame1, QStringLiteral("help"), QStringLiteral("Yardım"));
    auto* diger = new QGroupBox(QStringLiteral("Diğer İşlemler"), m_frame1);
    auto* konular = DugmeYap(diger, QStringLiteral("cmdKonuTanimlama"), QStringLiteral("Ko&nu Tanımları"));
    auto* yorum = DugmeYap(diger, QStringLiteral("cmdYorum"), QStringLiteral("Konu Yorumları"));
    auto* getir = DugmeYap(m_frame1, QStringLiteral("Command1"), QStringLiteral("&Cevap Anahtarı Getir"));
    getir->setVisible(false);
    auto* digerDuzen = new QHBoxLayout(diger);
    digerDuzen->addWidget(konular);
    digerDuzen->addWidget(yorum);

    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {kaydet, sil, yardimDugmesi, cikis})
        dugmeler->addWidget(d);
    dugmeler->addWidget(diger);
    auto* cerceve = new QVBoxLayout(m_frame1);
    cerceve->addLayout(baslik);
    cerceve->addWidget(m_spread);
    cerceve->addLayout(dugmeler);
    cerceve->addWidget(aktarimCerceveleriniKur());

    m_yardim = new QGroupBox(QStringLiteral(" Yardım "), this);
    m_yardim->setObjectName(QStringLiteral("yardim"));
    auto* text1 = new QPlainTextEdit(m_yardim);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setReadOnly(true);
    QString yardimMetni;
    for (const char* satir : kYardim)
        yardimMetni += QString::fromUtf8(satir) + QStringLiteral("\r\n");
    text1->setPlainText(yardimMetni);
    auto* kapat = DugmeYap(m_yardim, QStringLiteral("kapat"), QStringLiteral("Kapat"));
    kapat->setFlat(true);
    auto* yardimDuzen = new QVBoxLayout(m_yardim);
    yardimDuzen->addWidget(text1);
    yardimDuzen->addWidget(kapat);
    m_yardim->setVisible(false);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_frame1);
    duzen->addWidget(m_yardim);
    duzen->addWidget(m_soruBankasiPaneli);

    connect(kaydet, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_kaydet_Click);
    connect(sil, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_sil_Click);
    connect(cikis, &QPushButton::clicked, this, &frm_cevapanahtari::cmd_cikis_Click);
    connect(yardimDugmesi, &QPushButton::clicked, this, &frm_cevapanahtari::help_Click);
    connect(kapat, &QPushButton::clicked, this, &frm_cevapanahtari::kapat_Click);
    connect(konular, &QPushButton::clicked, this, &frm_cevapanahtari::cmdKonuTanimlama_Click);
    connect(yorum, &QPushButton::clicked, this, [this] {
        if (konuYorumPenceresi)
            konuYorumPenceresi(this);
        else
            PencereHenuzYok(this);
    });
    connect(getir, &QPushButton::clicked, this, &frm_cevapanahtari::Command1_Click);

    connect(m_grid, &GridTable::changed, this, &frm_cevapanahtari::hucreDegisti);
    connect(m_grid, &GridTable::comboClosed, this, [this](int c, int r, bool) { KitapcikSirasiniIsle(c, r); });
    connect(m_grid, &GridTable::editTextChanged, this, &frm_cevapanahtari::konuTamamla);
    connect(m_grid, &GridTable::editModeChanged, this, [this](int c, int r, int mod, bool) {
        if (mod == 1)
            m_duzenlemeOncekiDeger = AnahtarSayisi(hucre(r, c));
    });
    connect(m_grid, &GridTable::keyDown, this, [this](int& key, int) { tusBasildi(key); });
    connect(m_grid, &GridTable::keyPress, this, [this](int& ch) {
        const int c = m_grid->activeCol();
        if (c == KitapB || c == KitapC || c == KitapD)
            ch = SayiTusuKontrol(ch);
    });
    connect(m_grid, &GridTable::keyUp, this, [this](int key, int) { tusBirakildi(key); });
    connect(m_grid, &GridTable::clicked, this, [this](int c, int r) {
        if (c == Kazanim && r > 0)
            kazanimSec(r);
    });

    // Form_Load
    g_yuklu = this;
    KonuDolduruluyor = false;
    txt->setText(QString::number(ctx().AktifSinavNo));
    txtacikla->setText(ctx().AktifSinavAciklamasi.trimmed());
    txtTarih->setText(ctx().AktifSinavTarihi);
    m_grid->setMaxRows(0);
    m_listeAl->setEnabled(false);
    CevapAnahtariniYukle();
    KullanilmayanKitapciklariGizle();
    HataYakala(QStringLiteral("SoruSayilariniYukle"), [] { SoruSayilariniYukle(); });
    DegisiklikVar = false;
    FormuOrtala(this);
}

frm_cevapanahtari::~frm_cevapanahtari()
{
    // Form_Unload
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    if (g_yuklu == this)
        g_yuklu = nullptr;
}

void frm_cevapanahtari::changeEvent(QEvent* event)
{
    // Form_Resize: the window keeps its normal state.
    if (event->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QDialog::changeEvent(event);
}

QString frm_cevapanahtari::hucre(int r, int c) const
{
    return GetSprText(*m_grid, r, c);
}

// ---- loading ----------------------------------------------------------------------------------

void frm_cevapanahtari::SoruSayBul()
{
    m_derslerOkundu = HataYakala(QStringLiteral("SoruSayBul"), [&] { CevapSatirlariniKur(sinavDb(), *m_grid); });
}

void frm_cevapanahtari::cevapGetir()
{
    if (!HataYakala(QStringLiteral("cevapGetir"), [&] { CevapAnahtariniOku(sinavDb(), *m_grid); }))
        return;
    // Places stored before the course lost questions, or brought in from elsewhere, are named at
    // once: the save refuses them until they are typed anew.
    QVector<SiraHatasi> hatalar = IzgaraSiraHatalari(*m_grid, ctx().KitapcikVar, false);
    // A stored place 0 shows as an empty cell, which the grid cannot tell from a place not typed
    // yet: the stored key names the question. A course without any place in a booklet has that
    // booklet not keyed yet; the save gives its places.
    HataYakala(QStringLiteral("cevapGetir"), [&] {
        const QVector<SoruYerleri> kayitli = KayitliSoruYerleri(sinavDb());
        for (const SiraHatasi& h : KitapcikSiraHatalari(kayitli, SiraDersleri(sinavDb()), ctx().KitapcikVar)) {
            const bool yerliSoruVar = std::any_of(kayitli.cbegin(), kayitli.cend(), [&h](const SoruYerleri& s) {
                return s.dersKodu == h.dersKodu && s.yer[h.kitapcik].value_or(0) > 0;
            });
            if (h.soru != 0 && h.yer == 0 && yerliSoruVar)
                hatalar.append(h);
        }
    });
    if (!hatalar.isEmpty())
        HataKutusu(this,
                   SiraHatalariMetni(hatalar)
                       + QStringLiteral("\r\nLütfen bu sıraları düzeltiniz; düzeltilmeden cevap anahtarı kaydedilemez."),
                   QStringLiteral("Dikkat"));
}

void frm_cevapanahtari::CevapAnahtariniYukle()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    SoruSayBul();
    cevapGetir();
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    m_listeAl->setEnabled(true);
    // The grid shows the stored key again: edits made before are gone, none is left to save.
    DegisiklikVar = false;
}

void frm_cevapanahtari::Command1_Click()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    SoruSayBul();
    cevapGetir();
    m_listeAl->setEnabled(true);
    DegisiklikVar = false;
}

void frm_cevapanahtari::KullanilmayanKitapciklariGizle()
{
    for (int k = 1; k <= 4; ++k) {
        if (ctx().KitapcikVar[k] != 0)
            continue;
        m_grid->setColHidden(sira(k), true);
        m_grid->setColHidden(sira(k) + 1, true);
        m_kitapcikResmi[k]->setVisible(false);
        m_kitapcikEtiketi[k]->setVisible(false);
    }
}

void frm_cevapanahtari::help_Click()
{
    m_yardim->setVisible(true);
    m_yardim->raise();
    m_frame1->setEnabled(false);
}

void frm_cevapanahtari::kapat_Click()
{
    m_yardim->setVisible(false);
    m_frame1->setEnabled(true);
}

// ---- saving, deleting, leaving ------------------------------------------------------------------

void frm_cevapanahtari::cmd_kaydet_Click()
{
    if (KaydetmeKontrolu())
        form_post();
}

bool frm_cevapanahtari::KaydetmeKontrolu()
{
    if (!YazmaYetkisiVarMi(this))
        return false;
    if (m_grid->maxRows() == 0) {
        // Courses that could not be read were told when they were read.
        if (m_derslerOkundu)
            HataKutusu(this, SorusuOlanDersYok() + QStringLiteral("\r\nCevap anahtarı kaydedilmedi."), QStringLiteral("Dikkat"));
        return false;
    }
    if (!BosCevapKontrolu())
        return false;
    const QVector<SiraHatasi> hatalar = IzgaraSiraHatalari(*m_grid, ctx().KitapcikVar, true);
    if (hatalar.isEmpty())
        return true;
    HataKutusu(this, SiraHatalariMetni(hatalar) + QStringLiteral("\r\nCevap anahtarı kaydedilmedi."),
               QStringLiteral("Dikkat"));
    return false;
}

bool frm_cevapanahtari::BosCevapKontrolu()
{
    const QString bos = BosCevapBul(*m_grid, ctx().KitapcikVar);
    if (bos.isEmpty())
        return true;
    return EvetMi(this, bos + QStringLiteral("\r\nYinede cevap anahtarını kaydetmek istiyor musunuz?"),
                  QStringLiteral("Dikkat"));
}

bool frm_cevapanahtari::form_post()
{
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        const bool onceki = KonuDolduruluyor;
        KonuDolduruluyor = true;
        const auto geri = qScopeGuard([&] { KonuDolduruluyor = onceki; });
        CevapAnahtariniKaydet(sinavDb(), *m_grid);
    } catch (const PlatformError& e) {
        // Held by another program, the exam's database is named as such, not by the engine's number.
        KayitHatasiGoster(e, QStringLiteral("form_post"), QStringLiteral("Cevap anahtarı"));
        return false;
    }
    DegisiklikVar = false;
    BilgiKutusu(this, QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.") + YenidenHesaplamaUyarisi(sinavDb()),
                QStringLiteral("Dikkat"));
    return true;
}

void frm_cevapanahtari::cmd_sil_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    const QString dikkat = QStringLiteral("Dikkat");
    HataYakala(QStringLiteral("Cevap Anahtarı Silme"), [&] {
        if (EvetMi(this, QStringLiteral("Kitaplara ait cevap anahtarlarını tek tek silmek ister misiniz?"), dikkat, true)) {
            for (int k = 1; k <= 4; ++k) {
                if (ctx().KitapcikVar[k] != 1)
                    continue;
                const QChar harf(u'A' + k - 1);
                if (!EvetMi(this, QStringLiteral("%1 kitapçığına ait cevap anahtarını silmek ister misiniz?").arg(harf),
                            dikkat, true))
                    continue;
                if (!ctx().SinavDbAcik)
                    VeriDosyalariniAc(SINAV_DB);
                sinavDb().execute(
                    QStringLiteral("update kitap set k_cevap_%1 = '' , k_konu='' ,k_konukod='0' where k_kitapsira = 4").arg(harf),
                    db::FailOnError);
                BilgiKutusu(this, QStringLiteral("%1 kitapçığına ait cevap anahtarı başarıyla silindi.").arg(harf), dikkat);
            }
            CevapAnahtariniYukle();
            return;
        }
        if (!EvetMi(this,
                    QString::number(ctx().AktifSinavNo)
                        + QStringLiteral(". Sınava ait kayıtlı bütün cevap anahtarları silinecektir.\r\n"
                                         "İşleme devam etmek istiyor musunuz?"),
                    dikkat, true))
            return;
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        sinavDb().execute(QStringLiteral("Delete * from Kitap where k_kitapsira = 4"));
        CevapAnahtariniYukle();
        BilgiKutusu(this, QStringLiteral("Cevap anahtarı silme işlemi başarıyla tamamlandı."), dikkat);
    });
}

void frm_cevapanahtari::cmd_cikis_Click()
{
    if (DegisiklikVar && KaydetmeSorulur()
        && EvetMi(this, QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?"), QStringLiteral("Dikkat"))) {
        // A refused or failed save keeps the window and its edits.
        if (!KaydetmeKontrolu() || !form_post())
            return;
    }
    accept();
}

// ---- grid editing -----------------------------------------------------------------------------

void frm_cevapanahtari::hucreDegisti(int c, int r)
{
    const int aktif = m_grid->activeCol();
    if (c == Konu) {
        if (!KonuDolduruluyor)
            KonuEkle(m_grid->activeRow());
    } else if (aktif == CevapA) {
        cevapAKontrol(r, c);
    } else if (aktif == KitapB || aktif == KitapC || aktif == KitapD) {
        // A place is a whole number ("1.000" is one thousand); a fraction is refused, never cut.
        const int satir = m_grid->activeRow();
        const QString yazilan = hucre(satir, aktif).trimmed();
        const std::optional<qint64> yer = Regional::parseWholeNumber(yazilan);
        if (!yazilan.isEmpty() && !yer) {
            kesirliSira(satir, aktif, yazilan);
            return;
        }
        if (yer.value_or(0) > DersSoruSayisi(AnahtarSayisi(hucre(satir, DersKodu)))) {
            siraKontrol(satir, aktif);
            return;
        }
        KitapcikSirasiniIsle(aktif, satir);
    }
    DegisiklikVar = true;
}

void frm_cevapanahtari::cevapAKontrol(int r, int c)
{
    const QString yeni = TurkceBuyukHarf(hucre(r, c).trimmed());
    const QString eski = TurkceBuyukHarf(hucre(r, EskiCevapA).trimmed());
    if (yeni == eski)
        return;
    if (eski.isEmpty()) {
        SetSprText(*m_grid, r, EskiCevapA, yeni);
        return;
    }
    const auto& var = ctx().KitapcikVar;
    if (var[2] != 1 && var[3] != 1 && var[4] != 1)
        return;
    if (!EvetMi(this,
                QStringLiteral("A kitabına ait cevap bilgisini değiştirdiniz.\r\n"
                               "Kullanılan diğer soru kitapçıklarında bu soru numarasına karşılık gelen \r\n"
                               "cevap bilgisinin güncellenmesini ister misiniz?"),
                QStringLiteral("Dikkat")))
        return;
    SetSprText(*m_grid, r, EskiCevapA, yeni);
    DigerKitapcikCevaplariniGuncelle(r, c);
}

void frm_cevapanahtari::siraKontrol(int r, int c)
{
    BilgiKutusu(this,
                QStringLiteral("Girmiş olduğunuz soru sayısı derse ait soru sayısından büyük olduğu için girdiğiniz değer "
                               "kabul edilmeyecektir.\r\nLütfen kontrol edip ders soru sayısından büyük bir değer girmeyiniz."),
                QStringLiteral("Dikkat"));
    SetSprText(*m_grid, r, c, m_duzenlemeOncekiDeger);
}

void frm_cevapanahtari::kesirliSira(int r, int c, const QString& yazilan)
{
    const QChar kitapcik(u'A' + (c - KitapA) / 2);
    BilgiKutusu(this,
                QStringLiteral("%1 kitapçığının %2. satırına girdiğiniz \"%3\" bir tam sayı olmadığı için kabul edilmeyecektir.")
                    .arg(kitapcik).arg(r).arg(yazilan),
                QStringLiteral("Dikkat"));
    SetSprText(*m_grid, r, c, m_duzenlemeOncekiDeger);
}

void frm_cevapanahtari::DigerKitapcikCevaplariniGuncelle(int row, int)
{
    DigerKitapcikCevaplariniYaz(*m_grid, row, ctx().KitapcikVar);
}

void frm_cevapanahtari::KitapcikSirasiniIsle(int column, int row)
{
    ::KitapcikSirasiniIsle(*m_grid, column, row);
}

void frm_cevapanahtari::tusBasildi(int& key)
{
    m_sonTus = key;
    const int c = m_grid->activeCol();
    if (key == Sil && c > KitapA && c <= CevapD)
        saklananYaz(m_grid->activeRow(), c, QString());
    else if (key == Sil && c > KitapA)
        SetSprText(*m_grid, m_grid->activeRow(), c, QString());
    else if (key == F12 && c == Konu)
        konuSeciciF12();
}

void frm_cevapanahtari::tusBirakildi(int key)
{
    const int c = m_grid->activeCol();
    if ((c != CevapA && c != CevapB && c != CevapC && c != CevapD) || key == Yukari || key == Asagi)
        return;
    const int r = m_grid->activeRow();
    if (harfler().contains(hucre(r, c)))
        SprHucreyeGit(*m_grid, qMin(r + 1, m_grid->maxRows()), c);
    else if (r > 1)
        SprHucreyeGit(*m_grid, r - 1, c);
}

// ---- topics -------------------------------------------------------------------------------------

bool frm_cevapanahtari::eskiKonulariCagir()
{
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    auto rs = startupDb().openRecordset(
        QStringLiteral("Select * From SabitBilgiler Where Sb_Yil=? and sb_Sinavno in "
                       "(select max(sb_sinavno) from sabitbilgiler where sb_yil=?)"),
        {ctx().AktifYil, ctx().AktifYil});
    return !rs->eof() && rs->value(QStringLiteral("EskiKonulariCagar")).toInt() != 0;
}

void frm_cevapanahtari::konuTamamla(int c, int r)
{
    static const QList<int> durdur{F12, Sil, Ekle, Bosluk, SayfaYukari, SayfaAsagi, Son, Bas, Sol, Yukari,
                                   Sag, Asagi, Esc, CapsLock, Ctrl, Enter, Geri};
    if (c != Konu || m_grid->activeCol() != Konu || durdur.contains(m_sonTus))
        return;
    bool cagir = false;
    HataYakala(QStringLiteral("KonuAra"), [&] { cagir = eskiKonulariCagir(); });
    if (!cagir)
        return;
    KonuDolduruluyor = true;
    KonuAra(hucre(r, DersKodu), konuMetni(r), false);
    KonuDolduruluyor = false;
}

void frm_cevapanahtari::konuSeciciF12()
{
    if (!konuSecici) {
        PencereHenuzYok(this);
        return;
    }
    const int r = m_grid->activeRow();
    QString kod = hucre(r, KonuKodu), ad = hucre(r, Konu);
    const QString eskiAd = ad;
    KonuDolduruluyor = true;
    const bool secildi = konuSecici(this, hucre(r, DersKodu), hucre(r, DersAdi), kod, ad);
    KonuDolduruluyor = false;
    if (secildi)
        konuYaz(r, kod, ad);
    else
        KonuAra(hucre(r, DersKodu), eskiAd, true);
}

void frm_cevapanahtari::KonuAra(const QString& dersKodu, const QString& metin, bool tam)
{
    if (!KonuAdiIleBul(dersKodu, metin, tam))
        KonuKoduIleBul(dersKodu, metin, tam);
}

bool frm_cevapanahtari::KonuAdiIleBul(const QString& dersKodu, const QString& metin, bool tam)
{
    return konuBul(dersKodu, metin, tam, true);
}

bool frm_cevapanahtari::KonuKoduIleBul(const QString& dersKodu, const QString& metin, bool tam)
{
    return konuBul(dersKodu, metin, tam, false);
}

bool frm_cevapanahtari::konuBul(const QString& dersKodu, const QString& metin, bool tam, bool adla)
{
    const QString t = metin.trimmed();
    QVector<KonuKaydi> bulunan;
    auto ara = [&](const QString& aranan, bool basindan) {
        return HataYakala(QStringLiteral("KonuAra"), [&] {
            EditorDb vt{QString()};
            bulunan = KonulariBul(vt.vt(), dersKodu, aranan, adla, basindan);
        });
    };
    if (t.isEmpty() || !ara(t, t.size() == 1 || !tam) || bulunan.isEmpty())
        return false;
    const int r = m_grid->activeRow();
    if (bulunan.size() == 1) {
        konuYaz(r, bulunan.first().kod, bulunan.first().ad);
        sagOkGonder();
        return true;
    }
    const QString s = konuMetni(r);
    QString kod, ad = s;
    const bool onceki = KonuDolduruluyor;
    KonuDolduruluyor = true;
    const bool secildi = konuSecici && konuSecici(this, dersKodu, hucre(r, DersAdi), kod, ad);
    bool sonuc = false;
    if (secildi) {
        konuYaz(r, kod, ad);
        sonuc = true;
    } else if (!s.trimmed().isEmpty() && ara(s.trimmed(), false) && !bulunan.isEmpty()) {
        konuYaz(r, bulunan.first().kod, bulunan.first().ad);
        sonuc = true;
    }
    KonuDolduruluyor = onceki;
    return sonuc;
}

void frm_cevapanahtari::konuYaz(int r, const QString& kod, const QString& ad)
{
    const bool onceki = KonuDolduruluyor;
    KonuDolduruluyor = true;
    saklananYaz(r, KonuKodu, kod);
    saklananYaz(r, Konu, ad);
    KonuDolduruluyor = onceki;
}

void frm_cevapanahtari::saklananYaz(int r, int c, const QString& deger)
{
    // The grid reports only what is typed into it; a topic or outcomes chosen in a picker, or a
    // cell cleared with Delete, are changes to ask about on leaving all the same.
    if (m_grid->cellText(r, c) == deger)
        return;
    SetSprText(*m_grid, r, c, deger);
    DegisiklikVar = true;
}

QLineEdit* frm_cevapanahtari::acikKonuKutusu() const
{
    auto* kutu = m_spread->findChild<QLineEdit*>();
    return kutu && kutu->isVisible() && m_grid->activeCol() == Konu ? kutu : nullptr;
}

QString frm_cevapanahtari::konuMetni(int r) const
{
    auto* kutu = acikKonuKutusu();
    return kutu && r == m_grid->activeRow() ? kutu->text() : hucre(r, Konu);
}

void frm_cevapanahtari::sagOkGonder()
{
    // The open editor takes the found name, so ending the edit stores no typed fragment.
    auto* kutu = acikKonuKutusu();
    if (!kutu)
        return;
    kutu->setText(hucre(m_grid->activeRow(), Konu));
    QKeyEvent sag(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(kutu, &sag);
}

void frm_cevapanahtari::KonuEkle(int row)
{
    const QString ad = hucre(row, Konu).trimmed();
    if (ad.isEmpty()) {
        SetSprText(*m_grid, row, KonuKodu, QStringLiteral("0"));
        return;
    }
    HataYakala(QStringLiteral("KonuEkle"), [&] {
        EditorDb vt{QString()};
        SetSprText(*m_grid, row, KonuKodu, KonuKoduBulVeyaEkle(vt.vt(), hucre(row, DersKodu), hucre(row, DersAdi), ad));
    });
}

void frm_cevapanahtari::CevapAnahtariGuncelle()
{
    const bool onceki = KonuDolduruluyor;
    KonuDolduruluyor = true;
    try {
        EditorDb vt{QString()};
        KonulariEsitle(vt.vt(), *m_grid);
    } catch (...) {
        KonuDolduruluyor = onceki;
        throw;
    }
    KonuDolduruluyor = onceki;
}

QString frm_cevapanahtari::KonuKoduGetir(const QString& dersKodu, const QString& konuAdi)
{
    EditorDb vt{QString()};
    return ::KonuKoduGetir(vt.vt(), dersKodu, konuAdi);
}

void frm_cevapanahtari::KonuOlustur(const QString& dersKodu, const QString& dersAdi, const QString& konuAdi)
{
    EditorDb vt{QString()};
    ::KonuOlustur(vt.vt(), dersKodu, dersAdi, konuAdi);
}

void frm_cevapanahtari::cmdKonuTanimlama_Click()
{
    frmKonuTanimlama::FormOpen(QString());
    HataYakala(QStringLiteral("CevapAnahtariGuncelle"), [&] { CevapAnahtariGuncelle(); });
}

// ---- outcomes -----------------------------------------------------------------------------------

void frm_cevapanahtari::kazanimSec(int r)
{
    if (!kazanimSecici) {
        PencereHenuzYok(this);
        return;
    }
    m_frame1->setEnabled(false);
    const auto secilen = kazanimSecici(this, hucre(r, KazanimGuid));
    if (secilen) {
        SetSprText(*m_grid, r, Kazanim, secilen->isEmpty() ? QStringLiteral("Ekle") : QStringLiteral("Detay"));
        saklananYaz(r, KazanimGuid, *secilen);
    }
    m_frame1->setEnabled(true);
}
