#include "students/frm_data_kontrol.h"

#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/Kutular.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "linked/DersaneyeSinavAktar.h"
#include "scoring/CevrilenDatalar.h"
#include "students/CevrilenDataSilme.h"

#include <QCursor>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

frm_data_kontrol::frm_data_kontrol(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spread(new GridTable(this))
{
    setObjectName(QStringLiteral("frm_data_kontrol"));
    setWindowTitle(QStringLiteral("Çevrilen Dataların Kontrolü"));
    auto* duzen = new QVBoxLayout(this);
    auto* ust = new QFormLayout;
    auto kutu = [&](const QString& ad, const QString& etiket, const QString& metin) {
        auto* k = new QLineEdit(metin, this);
        k->setObjectName(ad);
        k->setReadOnly(true);
        ust->addRow(etiket, k);
        return k;
    };
    kutu(QStringLiteral("txtSinavNo"), QStringLiteral(" Sınav No"), QString::number(ctx().AktifSinavNo));
    kutu(QStringLiteral("txtSinavAciklama"), QStringLiteral(" Sınav Açıklaması"), ctx().AktifSinavAciklamasi.trimmed())
        ->setMaxLength(50);
    kutu(QStringLiteral("txtSinavTarih"), QStringLiteral(" Sınav Tarihi"), ctx().AktifSinavTarihi);
    duzen->addLayout(ust);

    m_spread->setMaxCols(26);
    for (int c = 1; c <= 26; ++c)
        m_spread->setLocked(-1, c, true);
    m_view = new GridView(m_spread, this);
    m_view->setObjectName(QStringLiteral("spread"));
    duzen->addWidget(m_view);

    auto* dugmeler = new QHBoxLayout;
    m_cmdDershaneyeAktar = DugmeYap(this, QStringLiteral("cmdDershaneyeAktar"), QStringLiteral("&Dershaneye Sınav Sonuçları Aktarılsın"));
    m_cmdDershaneyeAktar->setEnabled(ctx().DersaneBaglantisi);
    auto* cikis = DugmeYap(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    dugmeler->addWidget(m_cmdDershaneyeAktar);
    dugmeler->addWidget(cikis);
    duzen->addLayout(dugmeler);

    m_menu = new QMenu(QStringLiteral("Öğrenci Sil"), this);
    m_menu->setObjectName(QStringLiteral("MnuAnaOgrSil"));
    m_MnuOgrSil = m_menu->addAction(QString());
    m_MnuOgrSil->setObjectName(QStringLiteral("MnuOgrSil"));

    connect(m_spread, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0 && c >= 1)
            SprSirala(*m_spread, c, 2);
    });
    connect(m_spread, &GridTable::rightClicked, this, &frm_data_kontrol::spread_RightClick);
    connect(m_MnuOgrSil, &QAction::triggered, this, &frm_data_kontrol::MnuOgrSil_Click);
    connect(m_cmdDershaneyeAktar, &QPushButton::clicked, this, [this] {
        if (m_spread->maxRows() > 0)
            DersaneyeSinavAktar();
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::accept);
    FormuOrtala(this);
}

void frm_data_kontrol::changeEvent(QEvent* olay)
{
    QDialog::changeEvent(olay);
    if (olay->type() == QEvent::ActivationChange && isActiveWindow())
        CevrilenDatalariGetir();
}

bool frm_data_kontrol::CevrilenDatalariGetir()
{
    ImlecBekle();
    try {
        ::CevrilenDatalariGetir(*m_spread);
    } catch (const PlatformError&) {
        ImlecNormal();
        showBox(this, QStringLiteral("Çevrilen dataları getirme işlemi sırasında hata oluştu. LGS sınav database'i kullanıyor "
                                     "olabilirsiniz.\r\nLütfen ilgili kişi ile bağlantı kurunuz."),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        reject();
        return false;
    }
    ImlecNormal();
    return true;
}

void frm_data_kontrol::spread_RightClick(int c, int r)
{
    if (m_spread->maxRows() < 1 || c < 1 || c > m_spread->maxCols() || r < 1 || r > m_spread->maxRows())
        return;
    m_spread->setActiveCell(r, c);
    m_MnuOgrSil->setText(m_spread->cellText(r, 1) + QLatin1Char(' ') + m_spread->cellText(r, 3)
                         + QStringLiteral(" öğrenciyi SİL"));
    m_menu->popup(QCursor::pos());
}

void frm_data_kontrol::MnuOgrSil_Click()
{
    if (!YazmaYetkisiKontrol(this))
        return;
    const int r = m_spread->activeRow();
    if (r < 1 || r > m_spread->maxRows())
        return;
    const qint32 numara = qint32(N_TVALSayi(m_spread->cellText(r, 1)));
    const QString soru = m_spread->cellText(r, 1) + QLatin1Char(' ') + m_spread->cellText(r, 3)
                         + QStringLiteral("\r\n\r\nisimli öğrenci silinecek!\r\n\r\nÖğrenciyi silmek istiyor musunuz?");
    if (showBox(this, soru, QStringLiteral("Uyarı"), Icon::Question, Buttons::YesNo, 1) != Answer::Yes)
        return;
    try {
        CevrilenOgrenciyiSil(numara);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("data_kontrol_ogrenci_silme"), true);
        return;
    }
    m_spread->deleteRow(r);
    m_spread->setMaxRows(m_spread->maxRows());
    m_spread->setActiveCell(std::min(r, m_spread->maxRows()), 1);
}
