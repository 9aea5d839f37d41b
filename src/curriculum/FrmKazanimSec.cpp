#include "curriculum/FrmKazanimSec.h"

#include "core/ErrorReport.h"
#include "core/FileDialogs.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "curriculum/KazanimVeritabani.h"
#include "exam/Kutular.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum { SEVIYE = 1, BANKA, UNITE, KONU, ALTKONU, KAZANIMID, KAZANIM, SEC, GUID };

// The number an entry carries beside its text; 0 without an entry.
qint32 secilenNo(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? 0 : liste->currentData().toInt();
}

void bosalt(QComboBox* liste)
{
    const QSignalBlocker sessiz(liste);
    liste->clear();
}

// Adds the entry; the first one becomes the selection without running the next filler.
void girisEkle(QComboBox* liste, const QString& metin, qint32 no)
{
    const QSignalBlocker sessiz(liste);
    liste->addItem(metin, no);
}

QString alanlar(const db::Recordset& rs, const char* a, const char* b, const char* c)
{
    return N_TVAR(rs.value(QLatin1String(a))).trimmed() + QLatin1Char('|') + N_TVAR(rs.value(QLatin1String(b))).trimmed()
           + QLatin1Char('|') + N_TVAR(rs.value(QLatin1String(c))).trimmed();
}

// "?,?,…" for n bound values.
QString yerTutucular(qsizetype n)
{
    QStringList s;
    s.fill(QStringLiteral("?"), n);
    return s.join(QLatin1Char(','));
}

QVariantList degerler(const QStringList& metinler)
{
    QVariantList d;
    for (const QString& m : metinler)
        d << m;
    return d;
}

} // namespace

FrmKazanimSec::FrmKazanimSec(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmKazanimSec"));
    setWindowTitle(QStringLiteral("Kazanım Listesi"));
    FormuOrtala(this);

    auto* cerceve = adli(new QGroupBox(QStringLiteral("Kazanım Listesi"), this), QStringLiteral("frmKazanimEkle"));
    cerceve->setStyleSheet(QStringLiteral("QGroupBox#frmKazanimEkle { background-color: #ACBDD0; }"));
    auto listeYap = [&](const QString& ad) {
        auto* l = adli(new QComboBox(cerceve), ad);
        l->setEditable(false);
        return l;
    };
    m_cmbseviyeler = listeYap(QStringLiteral("cmbseviyeler"));
    m_cmbDersler = listeYap(QStringLiteral("cmbDersler"));
    m_combo1 = listeYap(QStringLiteral("Combo1"));
    m_combo2 = listeYap(QStringLiteral("Combo2"));
    m_combo3 = listeYap(QStringLiteral("Combo3"));

    m_grid = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Seviye"), 0, true},    {QStringLiteral("Banka"), 0, true},
                       {QStringLiteral("Ünite"), 0, true},     {QStringLiteral("Konu"), 0, true},
                       {QStringLiteral("Altkonu"), 0, true},   {QStringLiteral("KazanımID"), 0, true},
                       {QStringLiteral("Kazanım"), 39, false}, {QStringLiteral("Seç"), 3.25, false, CellType::checkBox()},
                       {QStringLiteral("kazanimGUID"), 0, true}};
    m_grid->applyDesign(tasarim);
    m_grid->setLocked(-1, KAZANIM, true);
    m_view = adli(new GridView(m_grid, cerceve), QStringLiteral("sprkazanim"));

    m_txtArama = adli(new QLineEdit(cerceve), QStringLiteral("txtArama"));
    auto* ilk = DugmeYap(cerceve, QStringLiteral("Command7"), QStringLiteral("||<"));
    auto* onceki = DugmeYap(cerceve, QStringLiteral("Command8"), QStringLiteral("<<"));
    auto* sonraki = DugmeYap(cerceve, QStringLiteral("Command9"), QStringLiteral(">>"));
    auto* son = DugmeYap(cerceve, QStringLiteral("Command10"), QStringLiteral(">||"));
    ilk->setToolTip(QStringLiteral("İlk Kayıta Git"));
    onceki->setToolTip(QStringLiteral("Öncekini Bul"));
    sonraki->setToolTip(QStringLiteral("Sonrakini Bul"));
    son->setToolTip(QStringLiteral("Son Kayıta Git"));
    m_txtKazanimDir = adli(new QLineEdit(cerceve), QStringLiteral("TxtKazanimDir"));
    m_txtKazanimDir->setReadOnly(true);
    auto* dizin = DugmeYap(cerceve, QStringLiteral("CmdKazanimDir"), QStringLiteral("..."));
    auto* temizle = DugmeYap(cerceve, QStringLiteral("CmdSil"), QStringLiteral("Temizle"));
    auto* aktar = DugmeYap(cerceve, QStringLiteral("Command6"), QStringLiteral("Aktar"));
    auto* iptal = DugmeYap(cerceve, QStringLiteral("Command4"), QStringLiteral("İptal"));

    auto* listeler = new QVBoxLayout;
    const QList<QPair<QString, QComboBox*>> basliklar{{QStringLiteral("Seviyeler"), m_cmbseviyeler},
                                                      {QStringLiteral("Dersler"), m_cmbDersler},
                                                      {QStringLiteral("Ünite"), m_combo1},
                                                      {QStringLiteral("Konu"), m_combo2},
                                                      {QStringLiteral("Alt Konu"), m_combo3}};
    for (const auto& [baslik, liste] : basliklar) {
        auto* etiket = new QLabel(baslik, cerceve);
        QFont f = etiket->font();
        f.setBold(true);
        etiket->setFont(f);
        listeler->addWidget(etiket);
        listeler->addWidget(liste);
    }
    listeler->addStretch();
    listeler->addWidget(new QLabel(QStringLiteral("Kazanım veri Tabanı"), cerceve));
    auto* dizinSatiri = new QHBoxLayout;
    dizinSatiri->addWidget(m_txtKazanimDir);
    dizinSatiri->addWidget(dizin);
    listeler->addLayout(dizinSatiri);

    auto* sag = new QVBoxLayout;
    sag->addWidget(m_view);
    auto* arama = new QHBoxLayout;
    arama->addWidget(m_txtArama);
    for (QPushButton* d : {ilk, onceki, sonraki, son})
        arama->addWidget(d);
    sag->addLayout(arama);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    for (QPushButton* d : {temizle, aktar, iptal})
        dugmeler->addWidget(d);
    sag->addLayout(dugmeler);

    auto* ic = new QHBoxLayout(cerceve);
    ic->addLayout(listeler, 1);
    ic->addLayout(sag, 3);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    resize(900, 520);

    connect(m_cmbseviyeler, &QComboBox::currentIndexChanged, this, &FrmKazanimSec::BankaListesiDoldur);
    connect(m_cmbDersler, &QComboBox::currentIndexChanged, this, &FrmKazanimSec::UniteListesiDoldur);
    connect(m_combo1, &QComboBox::currentIndexChanged, this, &FrmKazanimSec::KonuListesiDoldur);
    connect(m_combo2, &QComboBox::currentIndexChanged, this, &FrmKazanimSec::AltKonuListesiDoldur);
    connect(m_combo3, &QComboBox::currentIndexChanged, this, &FrmKazanimSec::KazanimDoldur);
    connect(m_grid, &GridTable::changed, this, &FrmKazanimSec::isaretDegisti);
    connect(m_txtArama, &QLineEdit::textChanged, this, &FrmKazanimSec::KazanimAra);
    VeriGirisKutusuYap(m_txtArama);
    connect(ilk, &QPushButton::clicked, this, [this] {
        m_aramaSatiri = 1;
        aramaGit(1);
    });
    connect(onceki, &QPushButton::clicked, this, [this] {
        m_aramaSatiri = 1;
        KazanimAra();
    });
    connect(sonraki, &QPushButton::clicked, this, [this] {
        ++m_aramaSatiri;
        KazanimAra();
    });
    connect(son, &QPushButton::clicked, this, [this] {
        m_aramaSatiri = 1;
        aramaGit(m_grid->maxRows());
    });
    connect(temizle, &QPushButton::clicked, this, &FrmKazanimSec::CmdSil_Click);
    connect(aktar, &QPushButton::clicked, this, &FrmKazanimSec::Command6_Click);
    connect(iptal, &QPushButton::clicked, this, &FrmKazanimSec::Command4_Click);
    connect(dizin, &QPushButton::clicked, this, &FrmKazanimSec::CmdKazanimDir_Click);

    const QString yol = KazanimDbYolu();
    m_txtKazanimDir->setText(yol);
    m_katalogYokDendi = !KatalogKullanilabilir(yol, this);
    if (!m_katalogYokDendi)
        SeviyeListesiDoldur();
}

bool FrmKazanimSec::katalogVar()
{
    // Said once: at the load, or here when the file went or was spoilt since.
    if (!m_katalogYokDendi && !KatalogKullanilabilir(m_txtKazanimDir->text(), this))
        m_katalogYokDendi = true;
    return !m_katalogYokDendi;
}

std::optional<QString> FrmKazanimSec::Sec(QWidget* sahip, const QString& guidler)
{
    FrmKazanimSec pencere(sahip);
    pencere.SetKazanimProperties(guidler);
    pencere.exec();
    if (!pencere.isTamamButton)
        return std::nullopt;
    return pencere.KazanimGUIDs;
}

template <typename F>
bool FrmKazanimSec::listeSorgusu(const QString& rutin, F&& oku)
{
    std::unique_ptr<db::Database> baglanti;
    if (!OpenIndexMdb(baglanti, m_txtKazanimDir->text()))
        return false;
    return HataYakala(rutin, [&] { oku(*baglanti); });
}

void FrmKazanimSec::SeviyeListesiDoldur()
{
    for (QComboBox* l : {m_cmbseviyeler, m_cmbDersler, m_combo1, m_combo2, m_combo3})
        bosalt(l);
    m_grid->setMaxRows(0);
    listeSorgusu(QStringLiteral("SeviyeListesiDoldur"), [&](db::Database& vt) {
        auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM KV_seviyeler order by Adi"), db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString ad = N_TVAR(rs->value(QStringLiteral("Adi"))).trimmed();
            const qint32 no = qint32(N_TVALSayi(rs->value(QStringLiteral("No"))));
            if (!ad.isEmpty())
                girisEkle(m_cmbseviyeler, QStringLiteral("%1--%2").arg(no, 2, 10, QLatin1Char('0')).arg(ad), no);
        }
    });
    if (m_cmbseviyeler->count() > 0)
        BankaListesiDoldur();
}

void FrmKazanimSec::BankaListesiDoldur()
{
    if (m_cmbseviyeler->currentIndex() < 0)
        return;
    m_seviye = secilenNo(m_cmbseviyeler);
    for (QComboBox* l : {m_cmbDersler, m_combo1, m_combo2, m_combo3})
        bosalt(l);
    m_grid->setMaxRows(0);
    listeSorgusu(QStringLiteral("BankaListesiDoldur"), [&](db::Database& vt) {
        auto rs = vt.openRecordset(QStringLiteral("SELECT * from KV_Bankalar where SeviyeNo=? order by Adi"), {m_seviye},
                                   db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString ad = N_TVAR(rs->value(QStringLiteral("Adi"))).trimmed();
            const qint32 no = qint32(N_TVALSayi(rs->value(QStringLiteral("BankaNo"))));
            if (!ad.isEmpty())
                girisEkle(m_cmbDersler, QStringLiteral("%1--%2").arg(no, 4, 10, QLatin1Char('0')).arg(ad), no);
        }
    });
    if (m_cmbDersler->count() > 0)
        UniteListesiDoldur();
}

void FrmKazanimSec::UniteListesiDoldur()
{
    for (QComboBox* l : {m_combo1, m_combo2, m_combo3})
        bosalt(l);
    m_grid->setMaxRows(0);
    if (m_cmbDersler->currentIndex() < 0)
        return;
    listeSorgusu(QStringLiteral("UniteListesiDoldur"), [&](db::Database& vt) {
        auto rs = vt.openRecordset(QStringLiteral("SELECT * from KV_Uniteler where BankaNo=? order by Unite_No"),
                                   {secilenNo(m_cmbDersler)}, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            girisEkle(m_combo1, alanlar(*rs, "Adi", "BankaNo", "Unite_No"),
                      qint32(N_TVALSayi(rs->value(QStringLiteral("Unite_No")))));
    });
    KonuListesiDoldur();
}

void FrmKazanimSec::KonuListesiDoldur()
{
    for (QComboBox* l : {m_combo2, m_combo3})
        bosalt(l);
    m_grid->setMaxRows(0);
    if (m_cmbDersler->currentIndex() < 0)
        return;
    listeSorgusu(QStringLiteral("KonuListesiDoldur"), [&](db::Database& vt) {
        QString sorgu = QStringLiteral("SELECT * FROM KV_Konular WHERE BankaID=? and SeviyeNo=?");
        QVariantList d{secilenNo(m_cmbDersler), m_seviye};
        if (m_combo1->currentIndex() >= 0) {
            sorgu += QStringLiteral(" and UniteNo=?");
            d << secilenNo(m_combo1);
        }
        auto rs = vt.openRecordset(sorgu, d, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            girisEkle(m_combo2, alanlar(*rs, "Adi", "ID", "UniteNo"), qint32(N_TVALSayi(rs->value(QStringLiteral("ID")))));
    });
    if (m_combo2->count() > 0)
        AltKonuListesiDoldur();
}

void FrmKazanimSec::AltKonuListesiDoldur()
{
    bosalt(m_combo3);
    m_grid->setMaxRows(0);
    if (m_combo2->currentIndex() < 0)
        return;
    listeSorgusu(QStringLiteral("AltKonuListesiDoldur"), [&](db::Database& vt) {
        auto rs = vt.openRecordset(QStringLiteral("select * from KV_AltKonu where KonuNo=? order by AltkonuNo, Sira"),
                                   {secilenNo(m_combo2)}, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            girisEkle(m_combo3, alanlar(*rs, "Adi", "AltKonuNo", "KonuNo"),
                      qint32(N_TVALSayi(rs->value(QStringLiteral("AltKonuNo")))));
    });
    KazanimDoldur();
}

void FrmKazanimSec::KazanimDoldur()
{
    m_txtKazanimDir->setText(m_txtKazanimDir->text().trimmed());
    const QString yol = m_txtKazanimDir->text();
    if (yol.isEmpty() || !DosyaVarMi(yol))
        return;
    const qint32 seviye = secilenNo(m_cmbseviyeler), banka = secilenNo(m_cmbDersler), unite = secilenNo(m_combo1),
                 konu = secilenNo(m_combo2);
    const qint32 altKonu = m_combo3->currentText().trimmed().isEmpty() ? 0 : secilenNo(m_combo3);
    if (seviye == 0 && banka == 0 && unite == 0 && konu == 0)
        return;
    ImlecBekle();
    m_aramaSatiri = 1;
    m_grid->setMaxRows(0);
    listeSorgusu(QStringLiteral("Kazanım Oku"), [&](db::Database& vt) {
        QString sorgu = QStringLiteral("SELECT * FROM KV_Kazanimlar where  Seviye=? and Banka=? and Konu=?");
        QVariantList d{seviye, banka, konu};
        if (unite > 0) {
            sorgu += QStringLiteral(" and Unite=?");
            d << unite;
        }
        if (altKonu > 0) {
            sorgu += QStringLiteral(" and AltKonu=?");
            d << altKonu;
        }
        sorgu += QStringLiteral(" Order by Seviye, Banka, Unite, Konu, AltKonu, Kazanim");
        auto rs = vt.openRecordset(sorgu, d, db::RsType::Snapshot);
        QString oncekiler[4] = {QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")};
        const char* anahtarlar[4] = {"Seviye", "Banka", "Unite", "Konu"};
        for (; !rs->eof(); rs->moveNext()) {
            bool degisti = false;
            for (int i = 0; i < 4; ++i) {
                const QString deger = N_TVAR(rs->value(QLatin1String(anahtarlar[i])));
                if (deger != oncekiler[i]) {
                    oncekiler[i] = deger;
                    for (int j = i + 1; j < 4; ++j)
                        oncekiler[j] = QStringLiteral("...");
                    degisti = true;
                }
            }
            if (degisti) {
                const int r = m_grid->maxRows() + 1;
                m_grid->setMaxRows(r);
                m_grid->setCellType(r, SEC, CellType::staticText());
                const auto no = [&](const char* a) { return qint32(N_TVALSayi(rs->value(QLatin1String(a)))); };
                m_grid->setCellText(r, KAZANIM,
                                    QStringLiteral("(*) ") + KonuBasligiGetir(no("Seviye"), no("Unite"), no("Banka"), no("Konu")));
                m_grid->setBackColor(r, KAZANIM, QColor(255, 0, 0));
                m_grid->setForeColor(r, KAZANIM, QColor(255, 255, 0));
            }
            const int r = m_grid->maxRows() + 1;
            m_grid->setMaxRows(r);
            const char* sutunlar[] = {"Seviye", "Banka", "Unite", "Konu", "AltKonu", "KazanimID", "Kazanim"};
            for (int c = SEVIYE; c <= KAZANIM; ++c)
                m_grid->setCellText(r, c, N_TVAR(rs->value(QLatin1String(sutunlar[c - 1]))));
            const QString guid = N_TVAR(rs->value(QStringLiteral("GUID")));
            m_grid->setCellText(r, GUID, guid);
            if (m_secilen.contains(guid.toUpper()))
                m_grid->setCellText(r, SEC, QStringLiteral("1"));
        }
    });
    ImlecNormal();
}

void FrmKazanimSec::SetKazanimProperties(const QString& SelectedKazanimIDs)
{
    QStringList guidler;
    for (const QString& g : SelectedKazanimIDs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!g.trimmed().isEmpty())
            guidler << g.trimmed().toUpper();
    if (guidler.isEmpty())
        return;
    for (const QString& g : guidler)
        m_secilen.insert(g);
    if (!katalogVar())
        return;
    qint32 dal[4] = {0, 0, 0, 0};
    bool bulundu = false;
    listeSorgusu(QStringLiteral("SetKazanimProperties"), [&](db::Database& vt) {
        auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM KV_Kazanimlar WHERE GUID IN (")
                                       + yerTutucular(guidler.size()) + QLatin1Char(')'),
                                   degerler(guidler), db::RsType::Snapshot);
        if (rs->eof())
            return;
        bulundu = true;
        const char* anahtarlar[4] = {"Seviye", "Banka", "Unite", "Konu"};
        for (int i = 0; i < 4; ++i)
            dal[i] = qint32(N_TVALSayi(rs->value(QLatin1String(anahtarlar[i]))));
    });
    if (bulundu) {
        // Each choice refills the lists below it and the grid, as the user's choice would.
        QComboBox* listeler[4] = {m_cmbseviyeler, m_cmbDersler, m_combo1, m_combo2};
        for (int i = 0; i < 4; ++i)
            if (const int j = listeler[i]->findData(dal[i]); j >= 0)
                listeler[i]->setCurrentIndex(j);
    }
    isaretleriYenile();
}

void FrmKazanimSec::isaretleriYenile()
{
    for (int r = 1; r <= m_grid->maxRows(); ++r) {
        const QString guid = m_grid->cellText(r, GUID);
        if (!guid.isEmpty())
            m_grid->setCellText(r, SEC, m_secilen.contains(guid.toUpper()) ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void FrmKazanimSec::isaretDegisti(int c, int r)
{
    const QString guid = m_grid->cellText(r, GUID).toUpper();
    if (c != SEC || guid.isEmpty())
        return;
    if (m_grid->cellText(r, SEC) == u"1")
        m_secilen.insert(guid);
    else
        m_secilen.remove(guid);
}

void FrmKazanimSec::aramaGit(int satir)
{
    if (satir >= 1 && satir <= m_grid->maxRows())
        SprHucreyeGit(*m_grid, satir, KAZANIM);
}

void FrmKazanimSec::KazanimAra()
{
    QString metin = m_txtArama->text();
    if (metin.trimmed().isEmpty()) {
        aramaGit(1);
        return;
    }
    int bulunan = SprBaslayanBul(*m_grid, metin, KAZANIM, 0, m_aramaSatiri);
    if (bulunan == 0) {
        m_aramaSatiri = 1;
        bulunan = SprBaslayanBul(*m_grid, metin, KAZANIM, 0, 1);
    }
    if (bulunan > 0) {
        aramaGit(bulunan);
        m_aramaSatiri = bulunan;
        return;
    }
    showBox(this, QStringLiteral("Aradığınız bilgi bulunamadı."), QStringLiteral("Dikkat"), Icon::Critical);
    m_txtArama->clear();
    aramaGit(1);
}

FrmKazanimSec::Secim FrmKazanimSec::sirali() const
{
    // The catalogue's order: level, course, unit, topic and sub-topic numbers, then the statement.
    QStringList kalan(m_secilen.cbegin(), m_secilen.cend());
    kalan.sort();
    Secim sonuc;
    std::unique_ptr<db::Database> baglanti;
    // The open's failure was told: the work stops with nothing more to say.
    if (!OpenIndexMdb(baglanti, m_txtKazanimDir->text()))
        throw PlatformError(SoylenmisHataNo, KatalogVeritabaniAdi() + QStringLiteral(" açılamadı."));
    auto rs = baglanti->openRecordset(QStringLiteral("SELECT GUID FROM KV_Kazanimlar WHERE GUID IN (")
                                          + yerTutucular(kalan.size())
                                          + QStringLiteral(") ORDER BY Seviye, Banka, Unite, Konu, AltKonu, Kazanim"),
                                      degerler(kalan), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString g = N_TVAR(rs->value(0)).toUpper();
        if (kalan.removeOne(g))
            sonuc.bilinen << g;
    }
    sonuc.kayip = kalan;
    return sonuc;
}

void FrmKazanimSec::Command6_Click()
{
    // Without the catalogue nothing could be chosen: the question keeps its outcomes.
    if (!katalogVar()) {
        Command4_Click();
        return;
    }
    Secim secim;
    if (!m_secilen.isEmpty() && !HataYakala(QStringLiteral("Aktar"), [&] { secim = sirali(); }))
        return;
    // Outcomes deleted from the catalogue neither count toward the five nor stay on the question.
    if (secim.bilinen.size() >= 6) {
        showBox(this, QStringLiteral("Bir soruya ait enfazla 5 tane kazanım girebilirsiniz."), QStringLiteral("Dikkat"),
                Icon::Critical);
        return;
    }
    if (!secim.kayip.isEmpty()) {
        for (const QString& g : std::as_const(secim.kayip))
            m_secilen.remove(g);
        showBox(this, QStringLiteral("Kazanım kataloğunda artık bulunmayan %1 kazanım sorudan çıkarıldı.").arg(secim.kayip.size()),
                QStringLiteral("Dikkat"), Icon::Information);
    }
    isTamamButton = true;
    KazanimGUIDs = secim.bilinen.join(QLatin1Char(','));
    accept();
}

void FrmKazanimSec::CmdSil_Click()
{
    m_secilen.clear();
    isaretleriYenile();
}

void FrmKazanimSec::Command4_Click()
{
    isTamamButton = false;
    m_txtArama->clear();
    reject();
}

void FrmKazanimSec::CmdKazanimDir_Click()
{
    const QString dosya = DosyaAcDialog(this, QStringLiteral("*.mdb"), QStringLiteral("c:\\"), QStringLiteral("*.mdb"))
                              .remove(QChar(0));
    // A file that is no catalogue is not put in the place of the one in use.
    if (dosya.isEmpty() || !KatalogKullanilabilir(dosya, this))
        return;
    if (!IniYazYaDaSoyle(KvsIniYolu(), QStringLiteral("KAZANIMDB"), QStringLiteral("DBPATH"), dosya,
                         QStringLiteral("Kazanım kataloğunun yeri")))
        return;
    m_txtKazanimDir->setText(dosya);
    m_katalogYokDendi = false;
    SeviyeListesiDoldur();
}
