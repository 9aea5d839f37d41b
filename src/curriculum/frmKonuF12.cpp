#include "curriculum/frmKonuF12.h"

#include "core/GridHelpers.h"
#include "core/Islem.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/CevapAnahtari.h"
#include "exam/EditorDb.h"
#include "exam/KonuTablosu.h"
#include "exam/Kutular.h"
#include "exam/frmKonuGiris.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/input/TypingLimit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

enum { KOD = 1, AD = 2 };
enum { Enter = 13 };

bool basliyor(const QString& metin, const QString& aranan)
{
    return TurkceBuyukHarf(metin).startsWith(TurkceBuyukHarf(aranan));
}

} // namespace

frmKonuF12::frmKonuF12(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmKonuF12"));
    setWindowTitle(QStringLiteral("Konu Listesi"));

    auto* arama = adli(new QGroupBox(QStringLiteral("Konu Arama"), this), QStringLiteral("frmKonuArama"));
    m_txtKod = adli(new QLineEdit(arama), QStringLiteral("txtKod"));
    m_txtAd = adli(new QLineEdit(arama), QStringLiteral("txtAd"));
    setTypingLimit(m_txtKod, 100);
    setTypingLimit(m_txtAd, 100);
    auto* aramaDuzen = new QHBoxLayout(arama);
    aramaDuzen->addWidget(new QLabel(QStringLiteral("Kodu"), arama));
    aramaDuzen->addWidget(m_txtKod, 1);
    aramaDuzen->addWidget(new QLabel(QStringLiteral("Adı"), arama));
    aramaDuzen->addWidget(m_txtAd, 3);

    m_frmKonular = adli(new QGroupBox(QStringLiteral("Konu Listesi"), this), QStringLiteral("frmKonular"));
    m_grid = new GridTable(this);
    m_grid->applyDesign({{{QStringLiteral("Konu Kodu"), 12, false, CellType::staticText()},
                          {QStringLiteral("Konu Adı"), 50, false, CellType::staticText()}}});
    m_view = adli(new GridView(m_grid, m_frmKonular), QStringLiteral("sprKonular"));
    auto* listeDuzen = new QVBoxLayout(m_frmKonular);
    listeDuzen->addWidget(m_view);

    m_kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&ayıt"));
    auto* duzenle = DugmeYap(this, QStringLiteral("cmdDuzenle"), QStringLiteral("Konu &Düzelt"));
    m_sil = DugmeYap(this, QStringLiteral("cmdSil"), QStringLiteral("&Sil"));
    auto* hepsi = DugmeYap(this, QStringLiteral("cmdHepsiniSil"), QStringLiteral("&Hepsini Sil"));
    auto* tamam = DugmeYap(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
    auto* iptal = DugmeYap(this, QStringLiteral("cmdIptal"), QStringLiteral("İ&ptal"));
    m_kaydet->setEnabled(false);
    m_sil->setEnabled(false);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {m_kaydet, duzenle, m_sil, hepsi, tamam, iptal})
        dugmeler->addWidget(d);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(arama);
    duzen->addWidget(m_frmKonular);
    duzen->addLayout(dugmeler);
    resize(640, 480);

    connect(m_txtKod, &QLineEdit::textChanged, this, [this] { KonulariDoldur(true, 1); });
    connect(m_txtAd, &QLineEdit::textChanged, this, [this] { KonulariDoldur(true, 2); });
    m_txtAd->installEventFilter(this);
    connect(m_grid, &GridTable::dblClicked, this, [this](int c, int r) {
        if (r > 0 && c > 0)
            cmdTamam_Click();
    });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == Enter) {
            tus = 0;
            cmdTamam_Click();
        }
    });
    connect(m_kaydet, &QPushButton::clicked, this, &frmKonuF12::cmdKaydet_Click);
    connect(duzenle, &QPushButton::clicked, this, &frmKonuF12::cmdDuzenle_Click);
    connect(m_sil, &QPushButton::clicked, this, &frmKonuF12::cmdSil_Click);
    connect(hepsi, &QPushButton::clicked, this, &frmKonuF12::cmdHepsiniSil_Click);
    connect(tamam, &QPushButton::clicked, this, &frmKonuF12::cmdTamam_Click);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmKonuF12::FormOpen(QWidget* sahip, const QString& dersKodu, const QString& dersAdi, QString& konuKodu,
                          QString& konuAdi)
{
    frmKonuF12 pencere(sahip);
    pencere.hazirla(dersKodu, dersAdi, konuKodu, konuAdi);
    pencere.exec();
    if (pencere.m_sonuc) {
        konuKodu = pencere.aktifHucre(KOD);
        konuAdi = pencere.aktifHucre(AD);
    }
    return pencere.m_sonuc;
}

void frmKonuF12::hazirla(const QString& dersKodu, const QString& dersAdi, const QString& konuKodu,
                         const QString& konuAdi)
{
    m_dersKodu = dersKodu;
    m_dersAdi = dersAdi;
    m_sonuc = false;
    FormuOrtala(this);
    m_frmKonular->setTitle(dersAdi + QStringLiteral(" Dersine Ait Konu Listesi"));
    if (!konuAdi.isEmpty()) {
        m_txtAd->setText(konuAdi);
        m_txtKod->setText(konuKodu);
    } else {
        KonulariDoldur(false);
    }
}

int frmKonuF12::ders() const
{
    return int(N_TVALSayi(m_dersKodu.trimmed()));
}

QString frmKonuF12::aktifHucre(int sutun) const
{
    return GetSprText(*m_grid, m_grid->activeRow(), sutun);
}

// ---- listing -----------------------------------------------------------------------------------

void frmKonuF12::KonulariDoldur(bool arama, int aramaKutusu)
{
    QVector<KonuSatiri> konular;
    const bool okundu = HataYakala(QStringLiteral("KonulariDoldur"), [&] {
        EditorDb vt{QString()};
        konular = DersKonulari(vt.vt(), ders());
    });
    // Narrowed by the start of the code or of the name, as stored (apostrophes as grave accents).
    const QString kod = TirnakDuzelt(m_txtKod->text().trimmed()), ad = TirnakDuzelt(m_txtAd->text().trimmed());
    if (arama && aramaKutusu == 1 && !kod.isEmpty())
        konular.removeIf([&](const KonuSatiri& k) { return !basliyor(k.kod, kod); });
    else if (arama && aramaKutusu == 2 && !ad.isEmpty())
        konular.removeIf([&](const KonuSatiri& k) { return !basliyor(k.ad, ad); });
    std::stable_sort(konular.begin(), konular.end(),
                     [](const KonuSatiri& a, const KonuSatiri& b) { return QString::compare(a.kod, b.kod) < 0; });
    m_grid->setMaxRows(0);
    m_grid->setMaxRows(int(konular.size()));
    for (int r = 1; r <= konular.size(); ++r) {
        SetSprText(*m_grid, r, KOD, konular[r - 1].kod);
        SetSprText(*m_grid, r, AD, konular[r - 1].ad);
    }
    m_grid->setActiveCell(konular.isEmpty() ? 0 : 1, konular.isEmpty() ? 0 : AD);
    m_sil->setEnabled(!konular.isEmpty());
    if (arama && okundu)
        m_kaydet->setEnabled(konular.isEmpty());
}

bool frmKonuF12::KonuVarMi(const QString& konuAdi)
{
    EditorDb vt{QString()};
    auto rs = vt->openRecordset(QStringLiteral("select * from konular where derskod = ? and konuad = ?"),
                                {ders(), TirnakDuzelt(konuAdi)}, db::RsType::Snapshot);
    return !rs->eof();
}

void frmKonuF12::yeniKonuEkle(const QString& konuAdi)
{
    EditorDb vt{QString()};
    Islem islem(vt.vt());
    // Codes such as "MATEMAT13" stand beside numbers: the code wished for follows the largest code
    // that is a whole number.
    qint64 enBuyuk = 0;
    for (const KonuSatiri& k : DersKonulari(vt.vt(), ders())) {
        bool sayi = false;
        const qint64 n = k.kod.trimmed().toLongLong(&sayi);
        if (sayi)
            enBuyuk = std::max(enBuyuk, n);
    }
    if (enBuyuk >= std::numeric_limits<qint32>::max())
        throw PlatformError(6, QStringLiteral("Taşma"));
    KonuKaydet(vt.vt(), ders(), YeniKonuKodu(vt.vt(), ders(), QString(), QString::number(enBuyuk + 1)), konuAdi);
    islem.onayla();
}

void frmKonuF12::cmdKaydet_Click()
{
    const QString ad = m_txtAd->text().trimmed();
    if (ad.isEmpty() || !YazmaYetkisiVarMi(this))
        return;
    bool var = false;
    if (!HataYakala(QStringLiteral("KonuVarMi"), [&] { var = KonuVarMi(ad); }))
        return;
    if (var) {
        BilgiKutusu(this,
                    QStringLiteral("Girmiş olduğunuz yeni konu bilgisi şu anda konu havuzu içerisinde tanımlı "
                                   "bulunmaktadır.\r\nLütfen eklemek istediğiniz konuyu kontrol edip tekrar deneyiniz."),
                    QStringLiteral("Dikkat"));
        return;
    }
    if (HataYakala(QStringLiteral("yeniKonuEkle"), [&] { yeniKonuEkle(ad); })) {
        m_txtAd->clear();
        BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), QStringLiteral("Dikkat"));
    }
    KonulariDoldur(false);
}

// ---- renaming and deleting -----------------------------------------------------------------------

void frmKonuF12::cmdDuzenle_Click()
{
    if (m_grid->maxRows() == 0 || !YazmaYetkisiVarMi(this))
        return;
    if (!frmKonuGiris::FormOpen(false, QString(), aktifHucre(AD), aktifHucre(KOD), quint8(ders()), this))
        return;
    m_txtAd->clear();
    KonulariDoldur(false);
    CevapAnahtariFormunuTazele();
}

void frmKonuF12::cmdSil_Click()
{
    if (m_grid->maxRows() == 0 || !YazmaYetkisiVarMi(this))
        return;
    const QString kod = aktifHucre(KOD).trimmed();
    if (EvetMi(this,
               QStringLiteral("Bu işlem ile birlikte tanımlanmış konu,konu yorumları ve cevap anahtarı üzerinde tanımlı "
                              "ise cevap anahtarındaki konu bilgileri silinecektir.")
                   + aktifHucre(AD) + QStringLiteral(" konusunu silmek istediğinize emin misiniz?"),
               QStringLiteral("DİKKAT"), true)
        && HataYakala(QStringLiteral("cmdSil_Click"), [&] {
               EditorDb vt{QString()};
               KonuSil(vt.vt(), ders(), kod);
           }))
        anahtardanKaldir(false, kod);
    KonulariDoldur(false);
    CevapAnahtariFormunuTazele();
}

void frmKonuF12::cmdHepsiniSil_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    if (!EvetMi(this,
                m_dersAdi + QStringLiteral(" dersine ait bütün konu tanımlarını silmek üzeresiniz.Bu işlem aynı zamanda ")
                    + QStringLiteral(" konu yorumlarını ve cevap anahtarında tanımlamış olduğunuz konu bilgilerinide "
                                     "silecektir.İşleme devam etmek istiyor musunuz?"),
                QString(), true))
        return;
    if (HataYakala(QStringLiteral("cmdHepsiniSil_Click"), [&] {
            EditorDb vt{QString()};
            DersKonulariniSil(vt.vt(), ders());
        }))
        anahtardanKaldir(true, QString());
    KonulariDoldur(false);
    CevapAnahtariFormunuTazele();
}

void frmKonuF12::anahtardanKaldir(bool hepsi, const QString& konuKodu)
{
    frm_cevapanahtari* pencere = frm_cevapanahtari::yukluPencere();
    if (!pencere)
        return;
    GridTable& g = *pencere->grid();
    for (int r = 1; r <= g.maxRows(); ++r)
        if (N_TVALSayi(g.cellText(r, ck::DersKodu)) == ders()
            && (hepsi || g.cellText(r, ck::KonuKodu).trimmed() == konuKodu)) {
            SetSprText(g, r, ck::KonuKodu, QStringLiteral("0"));
            SetSprText(g, r, ck::Konu, QString());
        }
}

void frmKonuF12::CevapAnahtariFormunuTazele()
{
    if (frm_cevapanahtari* pencere = frm_cevapanahtari::yukluPencere())
        HataYakala(QStringLiteral("CevapAnahtariGuncelle"), [&] { pencere->CevapAnahtariGuncelle(); });
}

// ---- choosing ----------------------------------------------------------------------------------

void frmKonuF12::cmdTamam_Click()
{
    if (m_grid->activeRow() > 0)
        m_sonuc = true;
    accept();
}

void frmKonuF12::satiraGit(int satir)
{
    SprHucreyeGit(*m_grid, satir, AD);
}

bool frmKonuF12::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != m_txtAd || olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    const int r = m_grid->activeRow(), n = m_grid->maxRows();
    // The rows at least partly in view.
    const int ilkGorunen = m_view->rowAt(0) + 1;
    const int sonSatir = m_view->rowAt(m_view->viewport()->height() - 1);
    const int sonGorunen = sonSatir < 0 ? n : sonSatir + 1;
    const int gorunen = std::max(1, sonGorunen - ilkGorunen + 1);
    switch (static_cast<QKeyEvent*>(olay)->key()) {
    case Qt::Key_Down:
        if (r < n)
            satiraGit(r + 1);
        return true;
    case Qt::Key_Up:
        if (r >= 2)
            satiraGit(r - 1);
        return true;
    case Qt::Key_Home:
        if (n >= 2)
            satiraGit(1);
        return true;
    case Qt::Key_End:
        if (n > 0)
            satiraGit(n);
        return true;
    case Qt::Key_PageUp:
        if (n > 0)
            satiraGit(std::max(1, ilkGorunen - gorunen));
        return true;
    case Qt::Key_PageDown:
        if (n > 0)
            satiraGit(std::min(n, sonGorunen + gorunen));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (r > 0)
            cmdTamam_Click();
        return true;
    default:
        return QDialog::eventFilter(nesne, olay);
    }
}
