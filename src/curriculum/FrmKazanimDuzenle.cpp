#include "curriculum/FrmKazanimDuzenle.h"

#include "core/ErrorReport.h"
#include "core/KomutHafizasi.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "curriculum/AcikKazanimBaglantisi.h"
#include "curriculum/KatalogGirisDiyaloglari.h"
#include "curriculum/KazanimVeritabani.h"
#include "curriculum/OdakIsareti.h"
#include "exam/Kutular.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

struct DuzeyBilgisi {
    const char* grid;
    const char* dugme; // Cmd<dugme>Ekle, Cmd<dugme>Degistir, Cmd<dugme>Sil
    const char* baslik;
    int anahtarSutunu; // 0: none
    int adSutunu;
    int guidSutunu;
    const char* ekleMesaji; // nullptr: "Ekle" needs nothing
    const char* degistirMesaji;
    const char* yokMesaji; // no active row to delete
    const char* uyari;
    const char* silinemedi;
};

const DuzeyBilgisi& bilgi(int d)
{
    static const DuzeyBilgisi b[] = {
        {"SpSeviye", "Seviye", "Seviyeler", 1, 2, 3, nullptr, "Seviye değiştirmek için bir seviye seçilmiş olmalıdır!",
         "Silinecek Seviye Bilgisi Yok!",
         "Seviye ve Bu Seviyeye Ait Ders, Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!", "Seviye Bilgisi Silinemedi!"},
        {"SpBanka", "Banka", "Dersler", 1, 2, 3, "Yeni ders eklemek için seviye girişi yapılmış olmalıdır!",
         "Ders değiştirmek için bir ders seçilmiş olmalıdır!", "Silinecek Ders Bilgisi Yok!",
         "Ders ve Bu Derse Ait Ünite, Konu, Alt Konu ve Kazanımlar Silinecek!", "Ders Bilgisi Silinemedi!"},
        {"SpUnite", "Unite", "Üniteler", 2, 3, 4, "Yeni ünite eklemek için ders girişi yapılmış olmalıdır!",
         "Ünite değiştirmek için bir ünite seçilmiş olmalıdır!", "Silinecek Ünite Bilgisi Yok!",
         "Ünite ve Bu Üniteye Ait Konu, Alt Konu ve Kazanımlar Silinecek!", "Ünite Bilgisi Silinemedi!"},
        {"SpKonu", "Konu", "Konular", 1, 3, 4, "Yeni konu eklemek için ünite girişi yapılmış olmalıdır!",
         "Konu değiştirmek için bir konu seçilmiş olmalıdır!", "Silinecek Konu Bilgisi Yok!",
         "Konu ve Bu Konuya Ait Alt Konu ve Kazanımlar Silinecek!", "Konu Kayıdı Silinemedi!"},
        {"SpAltKonu", "AltKonu", "Alt Konular", 2, 3, 4, "Yeni alt konu eklemek için konu girişi yapılmış olmalıdır!",
         "Alt konu değiştirmek için bir alt konu seçilmiş olmalıdır!", "Silinecek Alt Konu Bilgisi Yok!",
         "Alt Konu ve Bu Alt Konuya Bağlı Kazanımlar Silinecek!", "Alt Konu Kayıdı Silinemedi!"},
        {"SpKazanim", "Kazanim", "Kazanımlar", 0, 1, 2, "Yeni kazanım eklemek için konu girişi yapılmış olmalıdır!",
         "Kazanım değiştirmek için bir kazanım seçilmiş olmalıdır!", "Silinebilecek kazanım bilgisi yok!",
         "Kazanım Silinecek!", "Kazanım Kayıdı Silinemedi!"},
    };
    return b[d];
}

QString u(const char* metin)
{
    return QString::fromUtf8(metin);
}

GridDesign tasarim(int d)
{
    auto gizli = [](const char* h) { return GridColumn{u(h), 0, true}; };
    auto gorunur = [](const char* h, double w) { return GridColumn{u(h), w, false}; };
    GridDesign t;
    switch (d) {
    case 0: t.columns = {gizli("No"), gorunur("Seviye Adı", 20), gizli("GUID")}; break;
    case 1: t.columns = {gizli("No"), gorunur("Ders Adı", 24), gizli("GUID")}; break;
    case 2: t.columns = {gizli("Banka No"), gizli("Ünite No"), gorunur("Ünite Adı", 30), gizli("GUID")}; break;
    case 3: t.columns = {gizli("Konu ID"), gizli("Ünite No"), gorunur("Konu Adı", 25), gizli("GUID")}; break;
    case 4: t.columns = {gizli("Konu No"), gizli("Alt Konu No"), gorunur("Alt Konu Adı", 25), gizli("GUID")}; break;
    default: t.columns = {gorunur("Kazanım", 60), gizli("GUID")}; break;
    }
    return t;
}

db::Database& katalog()
{
    return AcikKazanimBaglantisi();
}

int calistir(const QString& sorgu, const QVariantList& degerler)
{
    return katalog().execute(sorgu, degerler, db::FailOnError);
}

} // namespace

FrmKazanimDuzenle::FrmKazanimDuzenle(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmKazanimDuzenle"));
    setWindowTitle(QStringLiteral("Kazanım Bilgileri"));

    std::array<QWidget*, 6> bloklar{};
    for (int d = Seviye; d <= Kazanim; ++d) {
        const DuzeyBilgisi& b = bilgi(d);
        auto* blok = new QWidget(this);
        auto* etiket = new QLabel(u(b.baslik), blok);
        etiket->setAlignment(Qt::AlignCenter);
        etiket->setStyleSheet(QStringLiteral("background-color: rgb(255,255,192); color: rgb(0,0,128);"));
        m_grid[d] = new GridTable(this);
        m_grid[d]->applyDesign(tasarim(d));
        for (int c = 1; c <= m_grid[d]->maxCols(); ++c)
            m_grid[d]->setLocked(-1, c, true);
        m_view[d] = adli(new GridView(m_grid[d], blok), u(b.grid));
        const QString ad = u(b.dugme);
        m_ekle[d] = DugmeYap(blok, QStringLiteral("Cmd") + ad + QStringLiteral("Ekle"), QStringLiteral("Ekle"));
        m_degistir[d] = DugmeYap(blok, QStringLiteral("Cmd") + ad + QStringLiteral("Degistir"), QStringLiteral("Değiştir"));
        m_sil[d] = DugmeYap(blok, QStringLiteral("Cmd") + ad + QStringLiteral("Sil"), QStringLiteral("Sil"));
        auto* dugmeler = new QHBoxLayout;
        for (QPushButton* p : {m_ekle[d], m_degistir[d], m_sil[d]})
            dugmeler->addWidget(p);
        auto* duzen = new QVBoxLayout(blok);
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->addWidget(etiket);
        duzen->addWidget(m_view[d]);
        duzen->addLayout(dugmeler);
        bloklar[d] = blok;

        connect(m_ekle[d], &QPushButton::clicked, this, [this, d] { ekleTikla(d); });
        connect(m_degistir[d], &QPushButton::clicked, this, [this, d] { degistirTikla(d); });
        connect(m_sil[d], &QPushButton::clicked, this, [this, d] {
            sil(d);
            m_sil[d]->setFocus();
        });
        connect(m_grid[d], &GridTable::activeCellMoved, this, [this, d](int r, int) { satirDegisti(d, r); });
        connect(m_grid[d], &GridTable::keyDown, this, [this, d](int& tus, int) { tusBasildi(d, tus); });
        connect(m_grid[d], &GridTable::dblClicked, this, [this, d](int c, int r) {
            if (r > 0 && c > 0) {
                m_degistir[d]->click();
                m_view[d]->setFocus();
            }
        });
    }
    OdakIsaretiKur({m_view.begin(), m_view.end()}, QColor(255, 200, 150));
    auto* cikis = DugmeYap(this, QStringLiteral("CmdCikis"), QStringLiteral("Çıkış"));
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(bloklar[Seviye], 0, 0);
    izgara->addWidget(bloklar[Banka], 0, 1);
    izgara->addWidget(bloklar[Unite], 0, 2);
    auto* sol = new QVBoxLayout;
    sol->addWidget(bloklar[Konu]);
    sol->addWidget(bloklar[AltKonu]);
    izgara->addLayout(sol, 1, 0);
    izgara->addWidget(bloklar[Kazanim], 1, 1, 1, 2);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(cikis);
    izgara->addLayout(alt, 2, 0, 1, 3);
    resize(1100, 700);
    FormuOrtala(this);

    bosalt(Seviye);
    OpenKazanimMdb();
    const bool acik = KazanimBaglantisiAcik();
    for (int d = Seviye; d <= Kazanim; ++d)
        for (QPushButton* p : {m_ekle[d], m_degistir[d], m_sil[d]})
            p->setEnabled(acik);
    if (acik)
        SeviyeleriListele();
}

FrmKazanimDuzenle::~FrmKazanimDuzenle()
{
    CloseKazanimMdb();
}

// ---- listing -----------------------------------------------------------------------------------

void FrmKazanimDuzenle::bosalt(int ilk)
{
    const bool onceki = m_listeleniyor;
    m_listeleniyor = true;
    for (int d = ilk; d <= Kazanim; ++d) {
        m_grid[d]->setMaxRows(0);
        m_grid[d]->setActiveCell(0, 0);
        m_sonSatir[d] = 0;
    }
    m_listeleniyor = onceki;
}

void FrmKazanimDuzenle::satirSec(int d, int satir, int sutun)
{
    const bool onceki = m_listeleniyor;
    m_listeleniyor = true;
    m_grid[d]->setActiveCell(satir, sutun);
    m_sonSatir[d] = satir;
    m_listeleniyor = onceki;
}

int FrmKazanimDuzenle::doldur(int d, const QString& rutin, const QString& sorgu, const QVariantList& degerler,
                              const QStringList& alanlar)
{
    if (!KazanimBaglantisiAcik())
        return 0;
    GridTable& g = *m_grid[d];
    HataYakala(rutin, [&] {
        auto rs = KazanimBaglantisi->openRecordset(sorgu, degerler, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            for (int c = 0; c < alanlar.size(); ++c)
                g.setCellText(r, c + 1, N_TVAR(rs->value(alanlar[c])));
        }
    });
    // A re-listed grid with rows has row 1 active, so the grids below show its children.
    if (g.maxRows() > 0)
        satirSec(d, 1, bilgi(d).adSutunu);
    return g.maxRows();
}

qint32 FrmKazanimDuzenle::anahtar(int d, int satir, int sutun) const
{
    return qint32(N_TVALSayi(m_grid[d]->cellText(satir, sutun).trimmed()));
}

int FrmKazanimDuzenle::aktif(int d) const
{
    const int r = m_grid[d]->activeRow();
    return r >= 1 && r <= m_grid[d]->maxRows() ? r : 0;
}

qint32 FrmKazanimDuzenle::aktifAnahtar(int d, int sutun) const
{
    return anahtar(d, aktif(d), sutun);
}

void FrmKazanimDuzenle::SeviyeleriListele()
{
    bosalt(Seviye);
    if (doldur(Seviye, QStringLiteral("SeviyeleriListele"), QStringLiteral("SELECT * FROM KV_Seviyeler ORDER BY Adi;"), {},
               {QStringLiteral("No"), QStringLiteral("Adi"), QStringLiteral("GUID")}))
        BankalariListele(1);
}

void FrmKazanimDuzenle::BankalariListele(int seviyeSatiri)
{
    bosalt(Banka);
    if (doldur(Banka, QStringLiteral("BankalariListele"),
               QStringLiteral("SELECT * FROM KV_Bankalar WHERE SeviyeNo = ? ORDER BY Adi;"),
               {anahtar(Seviye, seviyeSatiri, 1)}, {QStringLiteral("BankaNo"), QStringLiteral("Adi"), QStringLiteral("GUID")}))
        UniteleriListele(seviyeSatiri, 1);
}

void FrmKazanimDuzenle::UniteleriListele(int seviyeSatiri, int bankaSatiri)
{
    bosalt(Unite);
    if (doldur(Unite, QStringLiteral("UniteleriListele"),
               QStringLiteral("SELECT * FROM KV_Uniteler WHERE BankaNo = ? ORDER BY Unite_No;"),
               {anahtar(Banka, bankaSatiri, 1)},
               {QStringLiteral("BankaNo"), QStringLiteral("Unite_No"), QStringLiteral("Adi"), QStringLiteral("GUID")}))
        KonulariListele(seviyeSatiri, bankaSatiri, 1);
}

void FrmKazanimDuzenle::KonulariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri)
{
    bosalt(Konu);
    if (doldur(Konu, QStringLiteral("KonulariListele"),
               QStringLiteral("SELECT * FROM KV_Konular WHERE BankaID = ? AND SeviyeNo=? AND UniteNo=?;"),
               {anahtar(Unite, uniteSatiri, 1), anahtar(Seviye, seviyeSatiri, 1), anahtar(Unite, uniteSatiri, 2)},
               {QStringLiteral("ID"), QStringLiteral("UniteNo"), QStringLiteral("Adi"), QStringLiteral("GUID")}))
        AltKonulariListele(seviyeSatiri, bankaSatiri, uniteSatiri, 1);
}

void FrmKazanimDuzenle::AltKonulariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri, int konuSatiri)
{
    bosalt(AltKonu);
    const int n = doldur(AltKonu, QStringLiteral("AltKonulariListele"),
                         QStringLiteral("SELECT * FROM KV_AltKonu WHERE KonuNo = ? ORDER BY AltKonuNo, Sira;"),
                         {anahtar(Konu, konuSatiri, 1)},
                         {QStringLiteral("KonuNo"), QStringLiteral("AltKonuNo"), QStringLiteral("Adi"), QStringLiteral("GUID")});
    KazanimlariListele(seviyeSatiri, bankaSatiri, uniteSatiri, konuSatiri, n > 0 ? 1 : 0);
}

void FrmKazanimDuzenle::KazanimlariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri, int konuSatiri,
                                           int altKonuSatiri)
{
    bosalt(Kazanim);
    const qint32 s = altKonuSatiri > 0 ? anahtar(AltKonu, altKonuSatiri, 2) : 0;
    QString sorgu = QStringLiteral("SELECT * FROM KV_Kazanimlar WHERE Seviye = ? AND Banka = ? AND Konu = ? AND Unite = ? ");
    QVariantList d{anahtar(Seviye, seviyeSatiri, 1), anahtar(Banka, bankaSatiri, 1), anahtar(Konu, konuSatiri, 1),
                   anahtar(Unite, uniteSatiri, 2)};
    if (s > 0) {
        sorgu += QStringLiteral("AND AltKonu = ? ");
        d << s;
    }
    sorgu += QStringLiteral("ORDER BY Seviye, Banka, Unite, Konu, AltKonu, Kazanim;");
    doldur(Kazanim, QStringLiteral("KazanimlariListele"), sorgu, d, {QStringLiteral("Kazanim"), QStringLiteral("GUID")});
}

// The level below d, listed for the active rows.
void FrmKazanimDuzenle::altDuzeyiListele(int d)
{
    switch (d) {
    case Seviye: BankalariListele(aktif(Seviye)); break;
    case Banka: UniteleriListele(aktif(Seviye), aktif(Banka)); break;
    case Unite: KonulariListele(aktif(Seviye), aktif(Banka), aktif(Unite)); break;
    case Konu: AltKonulariListele(aktif(Seviye), aktif(Banka), aktif(Unite), aktif(Konu)); break;
    case AltKonu: KazanimlariListele(aktif(Seviye), aktif(Banka), aktif(Unite), aktif(Konu), aktif(AltKonu)); break;
    default: break;
    }
}

// Level d listed again for the active rows of the grids above.
void FrmKazanimDuzenle::duzeyiListele(int d)
{
    if (d == Seviye)
        SeviyeleriListele();
    else if (d == Kazanim)
        KazanimlariListele(aktif(Seviye), aktif(Banka), aktif(Unite), aktif(Konu),
                           m_grid[AltKonu]->maxRows() > 0 ? aktif(AltKonu) : 0);
    else
        altDuzeyiListele(d - 1);
}

void FrmKazanimDuzenle::satirDegisti(int d, int r)
{
    if (m_listeleniyor || r <= 0 || r == m_sonSatir[d])
        return;
    m_sonSatir[d] = r;
    altDuzeyiListele(d);
}

// ---- adding and changing -----------------------------------------------------------------------

QString& FrmKazanimDuzenle::gGuid(int d)
{
    QString* p[] = {&GSeviyeGUID, &GBankaGUID, &GUniteGUID, &GKonuGUID, &GAltKonuGUID, &GKazanimGUID};
    return *p[d];
}

QString& FrmKazanimDuzenle::gAdi(int d)
{
    QString* p[] = {&GSeviyeAdi, &GBankaAdi, &GUniteAdi, &GKonuAdi, &GAltKonuAdi, &GKazanimAdi};
    return *p[d];
}

void FrmKazanimDuzenle::ekleTikla(int d)
{
    const int ebeveyn = d == Kazanim ? Konu : d - 1;
    if (d > Seviye && m_grid[ebeveyn]->maxRows() == 0)
        showBox(this, u(bilgi(d).ekleMesaji), QStringLiteral("Açıklama"), Icon::Critical);
    else
        ekleDegistir(d, 1);
    m_ekle[d]->setFocus();
}

void FrmKazanimDuzenle::degistirTikla(int d)
{
    if (m_grid[d]->maxRows() == 0 || aktif(d) == 0)
        showBox(this, u(bilgi(d).degistirMesaji), QStringLiteral("Açıklama"), Icon::Critical);
    else
        ekleDegistir(d, 2);
    m_degistir[d]->setFocus();
}

void FrmKazanimDuzenle::ekleDegistir(int d, int islem)
{
    QString& guid = gGuid(d);
    QString& ad = gAdi(d);
    guid.clear();
    ad.clear();
    auto diyalog = KatalogGirisDiyaloguYap(KatalogGirisDiyalogu::Duzey(d), guid, ad);
    KatalogGirisDiyalogu& g = *diyalog;
    if (d > Seviye) {
        g.SeviyeNo = aktifAnahtar(Seviye, 1);
        g.SeviyeAdi = m_grid[Seviye]->cellText(aktif(Seviye), 2);
    }
    if (d > Banka) {
        g.BankaNo = aktifAnahtar(Banka, 1);
        g.BankaAdi = m_grid[Banka]->cellText(aktif(Banka), 2);
    }
    if (d > Unite) {
        g.UniteNo = aktifAnahtar(Unite, 2);
        g.UniteAdi = m_grid[Unite]->cellText(aktif(Unite), 3);
    }
    if (d > Konu) {
        g.KonuNo = aktifAnahtar(Konu, 1);
        g.KonuAdi = m_grid[Konu]->cellText(aktif(Konu), 3);
    }
    if (d > AltKonu && aktif(AltKonu) > 0) {
        g.AltKonuNo = aktifAnahtar(AltKonu, 2);
        g.AltKonuAdi = m_grid[AltKonu]->cellText(aktif(AltKonu), 3);
    }
    const DuzeyBilgisi& b = bilgi(d);
    g.kendiGuid() = islem == 2 ? m_grid[d]->cellText(aktif(d), b.guidSutunu) : QString();
    g.kendiAdi() = islem == 2 ? m_grid[d]->cellText(aktif(d), b.adSutunu) : QString();
    g.exec();
    diyalog.reset();
    if (guid.isEmpty())
        return;
    int satir = 0;
    for (int r = 1; r <= m_grid[d]->maxRows() && satir == 0; ++r)
        if (m_grid[d]->cellText(r, b.guidSutunu) == guid)
            satir = r;
    if (satir > 0) {
        m_grid[d]->setCellText(satir, b.adSutunu, ad);
    } else {
        const QString yeni = guid;
        bosalt(d + 1);
        duzeyiListele(d);
        for (int r = 1; r <= m_grid[d]->maxRows(); ++r)
            if (m_grid[d]->cellText(r, b.guidSutunu) == yeni) {
                satirSec(d, r, b.adSutunu);
                altDuzeyiListele(d);
                break;
            }
    }
    guid.clear();
    ad.clear();
}

// ---- keys and focus ----------------------------------------------------------------------------

void FrmKazanimDuzenle::tusBasildi(int d, int& tus)
{
    enum { Enter = 13, Sol = 37, Sag = 39, Ekle = 45, Sil = 46 };
    int hedef = -1;
    switch (tus) {
    case Sol:
        if (d == Kazanim)
            hedef = m_grid[AltKonu]->maxRows() > 0 ? AltKonu : Konu;
        else if (d > Seviye)
            hedef = d - 1;
        break;
    case Sag:
        if (d == Konu)
            hedef = m_grid[AltKonu]->maxRows() > 0 ? AltKonu : Kazanim;
        else if (d < Kazanim)
            hedef = d + 1;
        break;
    case Ekle:
        m_ekle[d]->click();
        m_view[d]->setFocus();
        break;
    case Enter:
        if (aktif(d) > 0) {
            m_degistir[d]->click();
            m_view[d]->setFocus();
        }
        break;
    case Sil:
        if (aktif(d) > 0) {
            m_sil[d]->click();
            m_view[d]->setFocus();
        }
        break;
    default:
        return;
    }
    if (hedef >= 0)
        m_view[hedef]->setFocus();
    tus = 0;
}

// ---- deleting ----------------------------------------------------------------------------------

void FrmKazanimDuzenle::sil(int d)
{
    const DuzeyBilgisi& b = bilgi(d);
    const int satir = aktif(d);
    if (satir == 0) {
        showBox(this, u(b.yokMesaji), QStringLiteral("Uyarı"), Icon::Critical);
        return;
    }
    if (!YazmaYetkisiVarMi(this))
        return;
    const QString ad = m_grid[d]->cellText(satir, b.adSutunu);
    const QString guid = m_grid[d]->cellText(satir, b.guidSutunu);
    if (showBox(this, ad + QStringLiteral("\r\n\r\n") + u(b.uyari) + QStringLiteral("\r\nSilme İşlemine Devam Etmek İstiyor musunuz?"),
                QStringLiteral("Uyarı"), Icon::Question, Buttons::YesNo, 1)
        != Answer::Yes)
        return;
    const bool bekle = d == Seviye || d == Banka;
    if (bekle)
        ImlecBekle();
    int silinen = 0;
    bool soylendi = false;
    try {
        // The file is looked at again: it may have been damaged since the window opened it, and
        // a delete would then fail midway or write into a file that is no catalogue any more.
        BozuksaDurdur(katalog().path(), QStringLiteral("\\KAZANIM.MDX"));
        Islem islem(katalog());
        silinen = silmeyiCalistir(d, guid);
        if (silinen > 0)
            islem.onayla();
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, u(b.dugme) + QStringLiteral("Sil"), QStringLiteral("Silme işlemi"), KatalogVeritabaniAdi());
        silinen = 0;
        soylendi = true;
    }
    if (bekle)
        ImlecNormal();
    if (silinen == 0) {
        // A failure told already is the command's one box.
        if (!soylendi && !KomuttaSoylendi())
            showBox(this, u(b.silinemedi), QStringLiteral("Uyarı"), Icon::Critical);
        return;
    }
    m_grid[d]->deleteRow(satir);
    if (m_grid[d]->maxRows() == 0) {
        bosalt(d);
        return;
    }
    satirSec(d, std::min(satir, m_grid[d]->maxRows()), 1);
    altDuzeyiListele(d);
}

int FrmKazanimDuzenle::silmeyiCalistir(int d, const QString& guid)
{
    const qint32 l = aktifAnahtar(Seviye, 1), b = aktifAnahtar(Banka, 1), un = aktifAnahtar(Unite, 2),
                 t = aktifAnahtar(Konu, 1);
    switch (d) {
    case Kazanim: return calistir(QStringLiteral("DELETE * FROM KV_Kazanimlar WHERE GUID = ?;"), {guid});
    case AltKonu:
        calistir(QStringLiteral("DELETE * FROM KV_Kazanimlar WHERE Seviye = ? AND Banka = ? AND Konu = ? AND Unite = ? "
                           "AND AltKonu = ?;"),
            {l, b, t, un, aktifAnahtar(AltKonu, 2)});
        return calistir(QStringLiteral("DELETE * FROM KV_AltKonu WHERE GUID = ?;"), {guid});
    case Konu: return KonuKayitlariniSil(l, b, un, t);
    case Unite: return UniteKayitlariniSil(l, b, un);
    case Banka: return BankaKayitlariniSil(l, b);
    default: return SeviyeKayitlariniSil(l);
    }
}

namespace {
// The whole-number column of each row of a query.
QList<qint32> anahtarlar(const QString& sorgu, const QVariantList& degerler, const QString& sutun)
{
    QList<qint32> liste;
    auto rs = katalog().openRecordset(sorgu, degerler, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        liste << qint32(N_TVALSayi(rs->value(sutun)));
    return liste;
}
} // namespace

int FrmKazanimDuzenle::KonuKayitlariniSil(qint32 seviyeNo, qint32 bankaNo, qint32 uniteNo, qint32 konuId)
{
    const QString kazanimlar = QStringLiteral(
        "DELETE * FROM KV_Kazanimlar WHERE Seviye = ? AND Banka = ? AND Konu = ? AND Unite = ? AND AltKonu = ?;");
    for (qint32 s : anahtarlar(QStringLiteral("SELECT * FROM KV_AltKonu WHERE KonuNo = ?;"), {konuId},
                               QStringLiteral("AltKonuNo")))
        calistir(kazanimlar, {seviyeNo, bankaNo, konuId, uniteNo, s});
    calistir(QStringLiteral("DELETE * FROM KV_AltKonu WHERE KonuNo = ?;"), {konuId});
    calistir(kazanimlar, {seviyeNo, bankaNo, konuId, uniteNo, 0});
    return calistir(QStringLiteral("DELETE * FROM KV_Konular WHERE BankaID = ? AND SeviyeNo = ? AND UniteNo = ? AND ID = ?;"),
               {bankaNo, seviyeNo, uniteNo, konuId});
}

int FrmKazanimDuzenle::UniteKayitlariniSil(qint32 seviyeNo, qint32 bankaNo, qint32 uniteNo)
{
    for (qint32 t : anahtarlar(QStringLiteral("SELECT * FROM KV_Konular WHERE SeviyeNo = ? AND BankaID = ? AND UniteNo = ?;"),
                               {seviyeNo, bankaNo, uniteNo}, QStringLiteral("ID")))
        KonuKayitlariniSil(seviyeNo, bankaNo, uniteNo, t);
    return calistir(QStringLiteral("DELETE * FROM KV_Uniteler WHERE Unite_No = ? AND BankaNo = ?;"), {uniteNo, bankaNo});
}

int FrmKazanimDuzenle::BankaKayitlariniSil(qint32 seviyeNo, qint32 bankaNo)
{
    for (qint32 un : anahtarlar(QStringLiteral("SELECT * FROM KV_Uniteler WHERE BankaNo = ?;"), {bankaNo},
                                QStringLiteral("Unite_No")))
        UniteKayitlariniSil(seviyeNo, bankaNo, un);
    return calistir(QStringLiteral("DELETE * FROM KV_Bankalar WHERE SeviyeNo = ? AND BankaNo = ?;"), {seviyeNo, bankaNo});
}

int FrmKazanimDuzenle::SeviyeKayitlariniSil(qint32 seviyeNo)
{
    for (qint32 b : anahtarlar(QStringLiteral("SELECT * FROM KV_Bankalar WHERE SeviyeNo = ?;"), {seviyeNo},
                               QStringLiteral("BankaNo")))
        BankaKayitlariniSil(seviyeNo, b);
    return calistir(QStringLiteral("DELETE * FROM KV_Seviyeler WHERE [No] = ?;"), {seviyeNo});
}
