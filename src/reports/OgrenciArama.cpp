#include "reports/OgrenciArama.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString AdCevir(const QString& adSoyad, int parca)
{
    const QString ad = adSoyad.trimmed();
    const int n = KelimeSay(ad);
    if (parca == 1)
        return n <= 1 ? ad : KelimeAl(ad, 1, n == 2 ? 1 : 2);
    if (parca == 2)
        return n <= 1 ? QString() : n == 2 ? KelimeAl(ad, 2, 1) : n == 3 ? KelimeAl(ad, 3, 1) : KelimeAl(ad, 3, 2);
    return {};
}

void OgrenciAramaDoldur(GridTable& ogrenciler, const QString& kutuMetni)
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    // The bound is bound as a number: a box holding "12,5" lists from 12,5 on instead of failing.
    auto rs = sinavDb().openRecordset(QStringLiteral("Select * from Cevrim  where cev_ogrno>=? order by cev_ogrno"),
                                      {N_TVALSayi(kutuMetni)}, db::RsType::Snapshot);
    ogrenciler.setMaxRows(0);
    for (; !rs->eof(); rs->moveNext()) {
        const int r = ogrenciler.maxRows() + 1;
        ogrenciler.setMaxRows(r);
        const QString ad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
        ogrenciler.setCellText(r, 1, N_TVAL(rs->value(QStringLiteral("cev_ogrno"))).toString());
        ogrenciler.setCellText(r, 2, AdCevir(ad, 1));
        ogrenciler.setCellText(r, 3, AdCevir(ad, 2));
        ogrenciler.setCellText(r, 4, N_TVAR(rs->value(QStringLiteral("cev_ogrsnf"))));
    }
}

OgrenciAramaPaneli::OgrenciAramaPaneli(QWidget* pencere, QWidget* anaPanel, std::array<QLineEdit*, 2> kutular)
    : QFrame(pencere), m_anaPanel(anaPanel), m_kutular(kutular)
{
    setObjectName(QStringLiteral("Frame6"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    auto* duzen = new QVBoxLayout(this);
    auto* baslik = new QLabel(QStringLiteral("ÖĞRENCİ ARAMA"), this);
    baslik->setObjectName(QStringLiteral("Label1(9)"));
    baslik->setAlignment(Qt::AlignCenter);
    duzen->addWidget(baslik);
    for (int i = 4; i <= 7; ++i) {
        auto* cizgi = new QFrame(this);
        cizgi->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        cizgi->setFrameShape(i % 2 ? QFrame::VLine : QFrame::HLine);
        cizgi->hide(); // the panel's own frame draws the border
    }

    m_tablo = new GridTable(this);
    GridDesign tasarim;
    for (const char* b : {"No", "Ad", "Soyad", "Sınıf"})
        tasarim.columns.append(GridColumn{QString::fromUtf8(b), 10, false, CellType::text()});
    m_tablo->applyDesign(tasarim);
    m_tablo->setOperationMode(2);
    m_liste = new GridView(m_tablo, this);
    m_liste->setObjectName(QStringLiteral("ogrenciler"));
    duzen->addWidget(m_liste);
    connect(m_tablo, &GridTable::dblClicked, this, [this] { tamam_Click(); });

    auto* dugmeler = new QHBoxLayout;
    auto* tamam = new QPushButton(QStringLiteral("T&amam"), this);
    tamam->setObjectName(QStringLiteral("tamam"));
    auto* iptal = new QPushButton(QStringLiteral("İp&tal"), this);
    iptal->setObjectName(QStringLiteral("iptal"));
    dugmeler->addStretch();
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    duzen->addLayout(dugmeler);
    connect(tamam, &QPushButton::clicked, this, [this] { tamam_Click(); });
    connect(iptal, &QPushButton::clicked, this, [this] { iptal_Click(); });
    hide();
}

void OgrenciAramaPaneli::Command2_Click(int index)
{
    m_anaPanel->setEnabled(false);
    m_aranan = index;
    try {
        OgrenciAramaDoldur(*m_tablo, m_kutular[size_t(index)]->text());
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciAramaDoldur"), true);
    }
    show();
    raise();
}

void OgrenciAramaPaneli::tamam_Click()
{
    // Nothing to take from an empty list: the box stays as it was.
    if (m_tablo->maxRows() > 0) {
        const int r = std::clamp(m_tablo->activeRow(), 1, m_tablo->maxRows());
        m_kutular[size_t(m_aranan)]->setText(GetSprText(*m_tablo, r, 1));
    }
    iptal_Click();
}

void OgrenciAramaPaneli::iptal_Click()
{
    m_anaPanel->setEnabled(true);
    hide();
}
