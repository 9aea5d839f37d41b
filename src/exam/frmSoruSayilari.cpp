#include "exam/frmSoruSayilari.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"

#include "core/ContextLoading.h"
#include "core/GridHelpers.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "exam/EditorDb.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/Kutular.h"
#include "exam/SoruSayilariTablosu.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

namespace {
enum { AD = 1, SAYI = 2, KOD = 3 };
}

frmSoruSayilari::frmSoruSayilari(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSoruSayilari"));
    setWindowTitle(QStringLiteral("Soru Sayıları"));

    auto* aile = new QGroupBox(this);
    m_optBesDers = new QRadioButton(QStringLiteral("6 Ders"), aile);
    m_optBesDers->setObjectName(QStringLiteral("optBesDers"));
    m_optDokuzDers = new QRadioButton(QStringLiteral("9 Ders"), aile);
    m_optDokuzDers->setObjectName(QStringLiteral("optDokuzDers"));
    m_optDokuzDers->setVisible(false);
    auto* aileDuzen = new QHBoxLayout(aile);
    aileDuzen->addWidget(m_optBesDers);
    aileDuzen->addWidget(m_optDokuzDers);
    // A selection runs its handler only when it changes, whoever makes it.
    connect(m_optBesDers, &QRadioButton::toggled, this, [this](bool on) { if (on) optBesDers_Click(); });
    connect(m_optDokuzDers, &QRadioButton::toggled, this, [this](bool on) { if (on) optDokuzDers_Click(); });

    m_grid = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Ders Adı"), 20, false, CellType::text(50)},
                       // Any count the table's column holds can be typed; one above 255 reaches the
                       // save, which names its course.
                       {QStringLiteral("Soru Sayısı"), 10, false, CellType::integer(0, std::numeric_limits<qint16>::max())},
                       {QString(), 0, true, CellType::text()}};
    m_grid->applyDesign(tasarim);
    m_grid->setLocked(-1, AD, true);
    m_view = new GridView(m_grid, this);
    m_view->setObjectName(QStringLiteral("sprDersler"));

    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    connect(kaydet, &QPushButton::clicked, this, &frmSoruSayilari::cmdkaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::hide);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(aile);
    duzen->addWidget(m_view);
    duzen->addLayout(dugmeler);
    FormuOrtala(this);
}

bool frmSoruSayilari::FormOpen(const QString& dbPath, quint8& besDers)
{
    frmSoruSayilari pencere;
    pencere.yukle(dbPath);
    pencere.exec();
    if (!pencere.m_kaydedildi)
        return false;
    besDers = pencere.altiDersSecili() ? 1 : 0;
    return true;
}

void frmSoruSayilari::yukle(const QString& dbPath)
{
    m_kaydedildi = false;
    m_yol = dbPath;
    HataYakala(QStringLiteral("frmSoruSayilari.FormOpen"), [&] {
        if (!m_yol.isEmpty()) {
            EditorDb vt(m_yol);
            m_aile = BesDersOku(vt.vt());
            setDBToSpread(vt.vt(), m_aile);
            (m_aile == 1 ? m_optBesDers : m_optDokuzDers)->setChecked(true);
        } else {
            EditorDb vt(m_yol);
            (ctx().BesDers == 1 ? m_optBesDers : m_optDokuzDers)->setChecked(true);
            setDBToSpread(vt.vt(), ctx().BesDers);
        }
    });
    // Every visit ends in the five/six-course family.
    m_optBesDers->setChecked(true);
}

bool frmSoruSayilari::altiDersSecili() const
{
    return m_optBesDers->isChecked();
}

void frmSoruSayilari::setDBToSpread(db::Database& vt, quint8 aile)
{
    m_grid->setMaxRows(10);
    const auto dersler = SoruSayilariOku(vt, aile);
    for (int n = 1; n <= 10; ++n) {
        const DersSorusu& d = dersler[n - 1];
        SetSprText(*m_grid, n, AD, d.ad.trimmed());
        SetSprText(*m_grid, n, SAYI, d.soruSayisi);
        SetSprText(*m_grid, n, KOD, d.kod);
        if (aile == 1 && AltiDersteKatlanir(n))
            m_view->setRowHidden(n - 1, true);
    }
}

void frmSoruSayilari::aileSatirlari(bool alti)
{
    struct Satir { int kod; int altiSayi; int dokuzSayi; const char* altiAd; const char* dokuzAd; };
    static const Satir satirlar[] = {{2, 20, 17, nullptr, nullptr},
                                     {3, -1, 8, nullptr, nullptr},
                                     {4, 20, 10, "FEN", "FİZİK / FEN"},
                                     {5, -1, 10, nullptr, nullptr},
                                     {6, -1, 5, nullptr, nullptr},
                                     {7, 10, 19, "SOSYAL", "TARİH / SOSYAL"},
                                     {8, -1, 6, nullptr, nullptr}};
    for (const Satir& s : satirlar) {
        if (s.kod > m_grid->maxRows())
            continue;
        const bool gizle = alti && AltiDersteKatlanir(s.kod);
        m_view->setRowHidden(s.kod - 1, gizle);
        if (gizle)
            continue;
        SetSprText(*m_grid, s.kod, SAYI, alti ? s.altiSayi : s.dokuzSayi);
        if (const char* ad = alti ? s.altiAd : s.dokuzAd)
            SetSprText(*m_grid, s.kod, AD, QString::fromUtf8(ad));
    }
}

void frmSoruSayilari::optBesDers_Click()
{
    aileSatirlari(true);
}

void frmSoruSayilari::optDokuzDers_Click()
{
    aileSatirlari(false);
}

void frmSoruSayilari::cmdkaydet_Click()
{
    if (m_grid->maxRows() == 0 || !YazmaYetkisiVarMi(this))
        return;
    if (!sayilarSigar() || !setSpreadToDB())
        return;
    BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.") + m_hesaplamaUyarisi, QStringLiteral("Dikkat"));
    m_kaydedildi = true;
}

bool frmSoruSayilari::sayilarSigar()
{
    for (int i = 1; i <= m_grid->maxRows(); ++i) {
        if (N_TVALSayi(GetSprText(*m_grid, i, SAYI)) > 255) {
            HataKutusu(this, QStringLiteral("%1 dersinin soru sayısı 255'ten büyük olamaz.").arg(GetSprText(*m_grid, i, AD).trimmed()),
                       QStringLiteral("Dikkat"));
            return false;
        }
    }
    return true;
}

bool frmSoruSayilari::setSpreadToDB()
{
    return KayitYakala(QStringLiteral("setSpreadToDB"), QStringLiteral("Soru sayıları"), SinavVeritabaniAdi(), [&] {
        QVector<DersSorusu> dersler;
        for (int i = 1; i <= m_grid->maxRows(); ++i)
            dersler.append({N_TVAR(GetSprText(*m_grid, i, AD)), int(N_TVALSayi(GetSprText(*m_grid, i, KOD))),
                            int(N_TVALSayi(GetSprText(*m_grid, i, SAYI)))});
        const bool alti = altiDersSecili();
        EditorDb vt(m_yol);
        {
            // The counts, the fitted key and the family land together or not at all.
            Islem islem(vt.vt());
            SoruSayilariYaz(vt.vt(), dersler, alti);
            if (m_yol.isEmpty()) {
                vt->execute(QStringLiteral("update sabitbilgiler set Sb_besDers = ?"), {alti ? 1 : 0}, db::FailOnError);
            } else {
                auto rs = vt->openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Table);
                if (rs->eof()) {
                    rs->addNew();
                    rs->setValue(QStringLiteral("Sb_besDers"), alti ? 1 : 0);
                    rs->update();
                }
            }
            islem.onayla();
        }
        // Counts changed under stored answers mark them otherwise.
        m_hesaplamaUyarisi = YenidenHesaplamaUyarisi(vt.vt());
        if (m_yol.isEmpty()) {
            ctx().BesDers = alti ? 1 : 0;
            // The reload closes the exam database, so it comes last.
            ctx().SinavDersleriniBosalt();
            SoruSayilariniYukle();
        }
    });
}
