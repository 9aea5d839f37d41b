#include "exam/frmBasariSinirlari.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"

#include "exam/BasariBantPaneli.h"
#include "exam/EditorDb.h"
#include "exam/Kutular.h"
#include "exam/SabitTablolari.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>


frmBasariSinirlari::frmBasariSinirlari(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmBasariSinirlari"));
    setWindowTitle(QStringLiteral("Başarı Sınırları"));
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);

    m_bantlar = new BasariBantPaneli(this, QStringLiteral("vaBasari"), QStringLiteral("Text2"));

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* kaydet = DugmeYap(frame1, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(frame1, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* dugmeler = new QHBoxLayout(frame1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_bantlar);
    duzen->addWidget(frame1);

    connect(kaydet, &QPushButton::clicked, this, &frmBasariSinirlari::cmdkaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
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
    HataYakala(QStringLiteral("basarigetir"), [&] { m_bantlar->yukle(BasariSinirlariOku(vt)); });
}

bool frmBasariSinirlari::basariKaydet()
{
    return KayitYakala(QStringLiteral("basariKaydet"), QStringLiteral("Başarı sınırları"), SinavVeritabaniAdi(), [&] {
        const QVector<BasariBandi> bantlar = m_bantlar->bantlar();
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
