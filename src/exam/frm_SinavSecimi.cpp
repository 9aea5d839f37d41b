#include "exam/frm_SinavSecimi.h"

#include "exam/WindowParts.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/WindowPlacement.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frm_SinavSecimi::frm_SinavSecimi(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_SinavSecimi"));
    setWindowTitle(QStringLiteral("   "));
    FormuOrtala(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* cerceve = new QGroupBox(QStringLiteral("Sınav Seçimi"), this);
    auto* cerceveDuzeni = new QVBoxLayout(cerceve);
    auto* yilSatiri = new QHBoxLayout;
    yilSatiri->addWidget(etiket(cerceve, QStringLiteral("Label1(7)"), QStringLiteral(" Tanımlı Sınav Yılları")));
    cmbYil = liste(cerceve, QStringLiteral("cmbYil"));
    yilSatiri->addWidget(cmbYil);
    cerceveDuzeni->addLayout(yilSatiri);

    SprSinavlarTablo = new GridTable(this);
    SprSinavlarTablo->setMaxCols(4);
    SprSinavlarTablo->setMaxRows(0);
    SprSinavlarTablo->setHeaderText(1, QStringLiteral("Sınav No"));
    SprSinavlarTablo->setHeaderText(2, QStringLiteral("Sınav Tarihi"));
    SprSinavlarTablo->setHeaderText(3, QStringLiteral("Açıklaması"));
    SprSinavlarTablo->setHeaderText(4, QStringLiteral("SınavKodu"));
    SprSinavlarTablo->setColHidden(4, true);
    // The list shows the catalogue's exams, and the pick is read back from it: no cell takes typing.
    for (int c = 1; c <= 4; ++c)
        SprSinavlarTablo->setLocked(-1, c, true);
    SprSinavlar = new GridView(SprSinavlarTablo, cerceve);
    SprSinavlar->setObjectName(QStringLiteral("SprSinavlar"));
    cerceveDuzeni->addWidget(SprSinavlar);

    auto* cmdaktar = dugme(this, QStringLiteral("cmdaktar"), QStringLiteral("Sınav Seç"));
    auto* cmdCikis = dugme(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(cerceve);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(cmdaktar);
    dugmeler->addWidget(cmdCikis);
    ana->addLayout(dugmeler);

    connect(cmbYil, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) SinavlariDoldur(); });
    connect(cmdaktar, &QPushButton::clicked, this, [this] { cmdaktar_Click(); });
    connect(SprSinavlarTablo, &GridTable::dblClicked, this, [this](int, int) { cmdaktar_Click(); });
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    YillariDoldur();
}

void frm_SinavSecimi::YillariDoldur()
{
    SinavYillariniDoldur(cmbYil);
}

void frm_SinavSecimi::SinavlariDoldur()
{
    YilinSinavlariniDoldur(*SprSinavlarTablo, cmbYil);
}

void frm_SinavSecimi::cmdaktar_Click()
{
    auto& c = ctx();
    c.SecilenSinav = SinavKaydi{};
    const int r = SprSinavlarTablo->activeRow();
    if (r >= 1 && r <= SprSinavlarTablo->maxRows()) {
        const qint32 no = static_cast<qint32>(N_TVALSayi(GetSprText(*SprSinavlarTablo, r, 1)));
        if (no > 0) {
            c.SecilenSinav.SinavNo = no;
            c.SecilenSinav.Tarih = GetSprText(*SprSinavlarTablo, r, 2, true);
            c.SecilenSinav.Aciklama = GetSprText(*SprSinavlarTablo, r, 3, true);
            c.SecilenSinav.VeriDosyasi = c.VeriYolu + QStringLiteral("\\Data\\") + cmbYil->currentText().left(4)
                                         + QLatin1Char('\\') + QString::number(no) + QStringLiteral("\\SINAV.MDB");
        }
    }
    reject();
}
