#include "exam/BasariBantPaneli.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {
enum { Enter = 13, Asagi = 40 };
}

BasariBantPaneli::BasariBantPaneli(QWidget* sahip, const QString& tabloAdi, const QString& kutuAdi,
                                   const QString& sinirBicimi)
    : QWidget(sahip), m_sinirBicimi(sinirBicimi)
{
    m_grid = new GridTable(this);
    GridDesign tasarim;
    const CellType sinir = sinirBicimi.isEmpty() ? CellType::floating(3) : CellType::text();
    tasarim.columns = {{QStringLiteral("Alt Sınır"), 10, false, sinir},
                       {QStringLiteral("Üst Sınır"), 10, false, sinir},
                       {QStringLiteral("Açıklama"), 30, false, CellType::text(255)},
                       {QString(), 0, true, CellType::text()}};
    m_grid->applyDesign(tasarim);
    m_gorunum = new GridView(m_grid, this);
    m_gorunum->setObjectName(tabloAdi);

    auto* frame2 = new QGroupBox(QStringLiteral(" Başarı Sınırlaması "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setStyleSheet(QStringLiteral("QGroupBox { color: darkred; }"));
    m_slider = new QSlider(Qt::Horizontal, frame2);
    m_slider->setObjectName(QStringLiteral("Slider1"));
    m_slider->setRange(0, 10);
    m_kutu = new QLineEdit(frame2);
    m_kutu->setObjectName(kutuAdi);
    m_kutu->setFrame(false);
    m_kutu->setReadOnly(true);
    m_kutu->setStyleSheet(QStringLiteral("QLineEdit { color: darkred; font-weight: bold; background: palette(button); }"));
    auto* frame2Duzen = new QVBoxLayout(frame2);
    frame2Duzen->addWidget(m_slider);
    auto* sinirSatiri = new QHBoxLayout;
    sinirSatiri->addWidget(new QLabel(QStringLiteral(" Başarı Sınırı :"), frame2));
    sinirSatiri->addWidget(m_kutu);
    frame2Duzen->addLayout(sinirSatiri);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(m_gorunum);
    duzen->addWidget(frame2);

    connect(m_slider, &QSlider::valueChanged, this, [this](int p) { m_kutu->setText(aralik(p + 1)); });
    connect(m_grid, &GridTable::leftCell, this, [this](int, int r, int, int) {
        if (r == 1)
            m_kutu->setText(aralik(1));
    });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if ((tus == Asagi || tus == Enter) && m_grid->activeRow() == m_grid->maxRows() && m_grid->activeCol() == ACIKLAMA)
            m_grid->setMaxRows(m_grid->maxRows() + 1);
    });
}

int BasariBantPaneli::yukle(const QVector<BasariBandi>& bantlar)
{
    m_grid->setMaxRows(0);
    const auto sinir = [&](int r, int c, const QVariant& v) {
        const double sayi = N_TVALSayi(N_TVAR(v));
        if (m_sinirBicimi.isEmpty())
            m_grid->setFloat(r, c, sayi);
        else
            m_grid->setCellText(r, c, Regional::format(sayi, m_sinirBicimi));
    };
    for (const BasariBandi& b : bantlar) {
        const int r = m_grid->maxRows() + 1;
        m_grid->setMaxRows(r);
        sinir(r, ALT, b.alt);
        sinir(r, UST, b.ust);
        m_grid->setCellText(r, ACIKLAMA, b.aciklama);
        m_grid->setCellText(r, SINIR, b.sinir ? QStringLiteral("-1") : QStringLiteral("0"));
    }
    const int n = m_grid->maxRows();
    if (n == 0) {
        m_grid->setMaxRows(1);
        return 0;
    }
    m_slider->setRange(0, n == 1 ? 10 : n - 1);
    for (int r = 1; r <= n; ++r) {
        if (N_TVALSayi(GetSprText(*m_grid, r, SINIR)) == -1) {
            const QSignalBlocker sessiz(m_slider);
            m_slider->setValue(r - 1);
            m_kutu->setText(aralik(r));
            return r;
        }
    }
    return 0;
}

QString BasariBantPaneli::aralik(int satir)
{
    // A typed limit shows as a stored one does, read the one way the count reads it.
    const auto sinir = [&](int c) {
        const QString metin = GetSprText(*m_grid, satir, c);
        const std::optional<double> sayi = Regional::parseDecimal(metin);
        return m_sinirBicimi.isEmpty() || !sayi ? metin : Regional::format(*sayi, m_sinirBicimi);
    };
    return sinir(ALT) + QStringLiteral(" - ") + sinir(UST);
}

QString BasariBantPaneli::sayiOlmayanSinir() const
{
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        for (int c : {ALT, UST})
            if (const QString metin = m_grid->cellText(r, c); !metin.trimmed().isEmpty() && !Regional::parseDecimal(metin))
                return QStringLiteral("%1. satır, %2 sütunu: Girdiğiniz metin bir sayı değil.").arg(r).arg(m_grid->cellText(0, c));
    return {};
}

QVector<BasariBandi> BasariBantPaneli::bantlar()
{
    QVector<BasariBandi> sonuc;
    for (int i = 1; i <= m_grid->maxRows(); ++i) {
        const QString alt = GetSprText(*m_grid, i, ALT);
        const QString ust = GetSprText(*m_grid, i, UST);
        // A band is kept when the whole part of its lower limit is above 0 and that of its upper
        // limit is not 0. A limit is read as every decimal field reads it, the same in a text cell
        // as in a number cell, which shows 0,5 as "0,500": a typed "0.5" is no band in either
        // editor, nor is a limit that is no number.
        const std::optional<double> altSayi = Regional::parseDecimal(alt);
        const std::optional<double> ustSayi = Regional::parseDecimal(ust);
        if (!altSayi || !ustSayi || !(std::trunc(*altSayi) > 0) || std::trunc(*ustSayi) == 0)
            continue;
        sonuc.append({*altSayi, *ustSayi, N_TVAR(GetSprText(*m_grid, i, ACIKLAMA)), i == m_slider->value() + 1});
    }
    return sonuc;
}
