#include "reports/OgrenciArama.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/TypedNumbers.h"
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

void OgrenciAramaDoldur(GridTable& ogrenciler, const QString& kutuMetni, int mod, bool listeyiKoru)
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    const QString aranan = TurkceBuyukHarf(kutuMetni);
    std::unique_ptr<db::Recordset> rs;
    if (mod == OgrenciAramaModu::Sinif) {
        // The class is bound, so a class such as 8'A is looked up like any other; a class typed
        // alone is found in every branch, a listed "BRANCH / CLASS" in its branch.
        const SinifKosulu k = SinifSecenekleri(sinavDb(), QStringLiteral("Cevrim")).kosul(QStringList{aranan});
        rs = sinavDb().openRecordset(QStringLiteral("Select * from Cevrim  where %1").arg(k.metin), k.degerler,
                                     db::RsType::Snapshot);
    }
    else if (mod == OgrenciAramaModu::Ad || mod == OgrenciAramaModu::Soyad)
        rs = sinavDb().openRecordset(QStringLiteral("Select * from Cevrim order by cev_ogradsoyad"), {},
                                     db::RsType::Snapshot);
    else
        // A blank box lists from the first student; a text that is no student number lists none.
        rs = sinavDb().openRecordset(QStringLiteral("Select * from Cevrim  where cev_ogrno>=? order by cev_ogrno"),
                                     {NumaraSiniri(kutuMetni).value_or(QVariant(0))}, db::RsType::Snapshot);
    if (rs->eof() && listeyiKoru)
        return;
    ogrenciler.setMaxRows(0);
    for (; !rs->eof(); rs->moveNext()) {
        const QString ad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
        // QString compares by UTF-16 code units: no collation, upper case before lower case.
        if ((mod == OgrenciAramaModu::Ad || mod == OgrenciAramaModu::Soyad) && !(aranan <= AdCevir(ad, mod)))
            continue;
        const int r = ogrenciler.maxRows() + 1;
        ogrenciler.setMaxRows(r);
        ogrenciler.setCellText(r, 1, N_TVAL(rs->value(QStringLiteral("cev_ogrno"))).toString());
        ogrenciler.setCellText(r, 2, AdCevir(ad, 1));
        ogrenciler.setCellText(r, 3, AdCevir(ad, 2));
        ogrenciler.setCellText(r, 4, N_TVAR(rs->value(QStringLiteral("cev_ogrsnf"))));
    }
    if (mod == OgrenciAramaModu::Soyad && ogrenciler.maxRows() > 0)
        SprSatirdanSirala(ogrenciler, 3, 1);
}

OgrenciListesi OgrenciListesiKur(QFrame* Frame6)
{
    Frame6->setObjectName(QStringLiteral("Frame6"));
    Frame6->setFrameShape(QFrame::NoFrame);
    Frame6->setAutoFillBackground(true);
    auto* duzen = new QVBoxLayout(Frame6);
    auto* baslik = new QLabel(QStringLiteral("ÖĞRENCİ ARAMA"), Frame6);
    baslik->setObjectName(QStringLiteral("Label1(9)"));
    baslik->setAlignment(Qt::AlignCenter);
    duzen->addWidget(baslik);
    for (int i = 4; i <= 7; ++i) {
        auto* cizgi = new QFrame(Frame6);
        cizgi->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        cizgi->setFrameShape(i % 2 ? QFrame::VLine : QFrame::HLine);
        cizgi->hide(); // the panel's own frame draws the border
    }

    OgrenciListesi l;
    l.tablo = new GridTable(Frame6);
    GridDesign tasarim;
    for (const char* b : {"No", "Ad", "Soyad", "Sınıf"})
        tasarim.columns.append(GridColumn{QString::fromUtf8(b), 10, false, CellType::text()});
    l.tablo->applyDesign(tasarim);
    l.tablo->setOperationMode(2);
    l.liste = new GridView(l.tablo, Frame6);
    l.liste->setObjectName(QStringLiteral("ogrenciler"));
    duzen->addWidget(l.liste);

    auto* dugmeler = new QHBoxLayout;
    l.tamam = new QPushButton(QStringLiteral("T&amam"), Frame6);
    l.tamam->setObjectName(QStringLiteral("tamam"));
    l.iptal = new QPushButton(QStringLiteral("İp&tal"), Frame6);
    l.iptal->setObjectName(QStringLiteral("iptal"));
    dugmeler->addStretch();
    dugmeler->addWidget(l.tamam);
    dugmeler->addWidget(l.iptal);
    duzen->addLayout(dugmeler);
    Frame6->hide();
    return l;
}

OgrenciAramaPaneli::OgrenciAramaPaneli(QWidget* pencere, QWidget* anaPanel, std::array<QLineEdit*, 2> kutular)
    : QFrame(pencere), m_anaPanel(anaPanel), m_kutular(kutular)
{
    const OgrenciListesi l = OgrenciListesiKur(this);
    m_tablo = l.tablo;
    m_liste = l.liste;
    connect(m_tablo, &GridTable::dblClicked, this, [this] { tamam_Click(); });
    connect(l.tamam, &QPushButton::clicked, this, [this] { tamam_Click(); });
    connect(l.iptal, &QPushButton::clicked, this, [this] { iptal_Click(); });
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
