#include "exam/frmBasariSinirlari.h"

#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "exam/EditorDb.h"
#include "exam/Kutular.h"
#include "exam/SabitTablolari.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {
enum { ALT = 1, UST = 2, ACIKLAMA = 3, SINIR = 4 };
enum { Enter = 13, Asagi = 40 };
}

frmBasariSinirlari::frmBasariSinirlari(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmBasariSinirlari"));
    setWindowTitle(QStringLiteral("Başarı Sınırları"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);

    m_grid = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Alt Sınır"), 10, false, CellType::floating(3)},
                       {QStringLiteral("Üst Sınır"), 10, false, CellType::floating(3)},
                       {QStringLiteral("Açıklama"), 30, false, CellType::text(255)},
                       {QString(), 0, true, CellType::text()}};
    m_grid->applyDesign(tasarim);
    m_vaBasari = new GridView(m_grid, this);
    m_vaBasari->setObjectName(QStringLiteral("vaBasari"));

    auto* frame2 = new QGroupBox(QStringLiteral(" Başarı Sınırlaması "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setStyleSheet(QStringLiteral("QGroupBox { color: darkred; }"));
    m_slider = new QSlider(Qt::Horizontal, frame2);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setRange(0, 10);
    m_text2 = new QLineEdit(frame2);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setFrame(false);
    m_text2->setReadOnly(true);
    m_text2->setStyleSheet(QStringLiteral("QLineEdit { color: darkred; font-weight: bold; background: palette(button); }"));
    auto* frame2Duzen = new QVBoxLayout(frame2);
    frame2Duzen->addWidget(m_slider);
    auto* sinirSatiri = new QHBoxLayout;
    sinirSatiri->addWidget(new QLabel(QStringLiteral(" Başarı Sınırı :"), frame2));
    sinirSatiri->addWidget(m_text2);
    frame2Duzen->addLayout(sinirSatiri);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* kaydet = DugmeYap(frame1, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(frame1, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* dugmeler = new QHBoxLayout(frame1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_vaBasari);
    duzen->addWidget(frame2);
    duzen->addWidget(frame1);

    connect(kaydet, &QPushButton::clicked, this, &frmBasariSinirlari::cmdkaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_slider, &QSlider::valueChanged, this, &frmBasariSinirlari::Slider1_Change);
    connect(m_grid, &GridTable::leftCell, this, [this](int, int r, int, int) { if (r == 1) sinirGoster(1); });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if ((tus == Asagi || tus == Enter) && m_grid->activeRow() == m_grid->maxRows() && m_grid->activeCol() == ACIKLAMA)
            m_grid->setMaxRows(m_grid->maxRows() + 1);
    });
    FormuOrtala(this);
}

void frmBasariSinirlari::FormOpen(const QString& dbPath)
{
    frmBasariSinirlari pencere;
    pencere.yukle(dbPath);
    pencere.exec();
}

void frmBasariSinirlari::yukle(const QString& dbPath)
{
    m_yol = dbPath;
    HataYakala(QStringLiteral("frmBasariSinirlari.FormOpen"), [&] {
        EditorDb vt(m_yol);
        basarigetir(vt.vt());
    });
}

void frmBasariSinirlari::basarigetir(db::Database& vt)
{
    HataYakala(QStringLiteral("basarigetir"), [&] {
        m_grid->setMaxRows(0);
        const QVector<BasariBandi> bantlar = BasariSinirlariOku(vt);
        auto sayi = [](const QVariant& v) { return N_TVALSayi(N_TVAR(v)); };
        for (const BasariBandi& b : bantlar) {
            const int r = m_grid->maxRows() + 1;
            m_grid->setMaxRows(r);
            m_grid->setFloat(r, ALT, sayi(b.alt));
            m_grid->setFloat(r, UST, sayi(b.ust));
            m_grid->setCellText(r, ACIKLAMA, b.aciklama);
            m_grid->setCellText(r, SINIR, b.sinir ? QStringLiteral("-1") : QStringLiteral("0"));
        }
        const int n = m_grid->maxRows();
        if (n == 0) {
            m_grid->setMaxRows(1);
            return;
        }
        m_slider->setRange(0, n == 1 ? 10 : n - 1);
        for (int r = 1; r <= n; ++r) {
            if (N_TVALSayi(GetSprText(*m_grid, r, SINIR)) == -1) {
                const QSignalBlocker sessiz(m_slider);
                m_slider->setValue(r - 1);
                sinirGoster(r);
                break;
            }
        }
    });
}

void frmBasariSinirlari::sinirGoster(int satir)
{
    m_text2->setText(GetSprText(*m_grid, satir, ALT) + QStringLiteral(" - ") + GetSprText(*m_grid, satir, UST));
}

void frmBasariSinirlari::Slider1_Change(int p)
{
    sinirGoster(p + 1);
}

bool frmBasariSinirlari::basariKaydet()
{
    return HataYakala(QStringLiteral("basariKaydet"), [&] {
        QVector<BasariBandi> bantlar;
        for (int i = 1; i <= m_grid->maxRows(); ++i) {
            const QString alt = GetSprText(*m_grid, i, ALT);
            const QString ust = GetSprText(*m_grid, i, UST);
            // A band is kept when its lower limit begins with a number above 0 and its upper
            // limit with one that does not round to 0.
            if (!(Regional::val(alt) > 0) || std::nearbyint(Regional::val(ust)) == 0)
                continue;
            bantlar.append({Regional::toDouble(alt), Regional::toDouble(ust), N_TVAR(GetSprText(*m_grid, i, ACIKLAMA)),
                            i == m_slider->value() + 1});
        }
        EditorDb vt(m_yol);
        BasariSinirlariYaz(vt.vt(), bantlar);
    });
}

void frmBasariSinirlari::cmdkaydet_Click()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    if (basariKaydet())
        BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), QStringLiteral("Dikkat"));
}
