#include "students/frm_data_kontrol.h"

#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/Buttons.h"
#include "core/window/IlkGosterim.h"
#include "core/window/Kutular.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "linked/DersaneyeSinavAktar.h"
#include "scoring/CevrilenDatalar.h"
#include "students/CevrilenDataSilme.h"

#include <QCursor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Columns 4 to 23 by pairs: the course whose right and wrong counts they hold; in the five/six-course
// family columns 10 and 16 hold the groups Fen and Sosyal.
const char* const dokuzDersAdlari[] = {"Türkçe", "Matematik", "Geometri", "Fizik", "Kimya",
                                       "Biyoloji", "Tarih", "Coğrafya", "Yabancı Dil", "Din Kültürü"};
const char* const besDersAdlari[] = {"Türkçe", "Matematik", "Geometri", "Fen", "Kimya",
                                     "Biyoloji", "Sosyal", "Coğrafya", "Yabancı Dil", "Din Kültürü"};

// Headers, and a number type for every column that holds numbers, so that a header click sorts
// them by value (as text 99,500 would come before 312,250 and 10 before 5).
void sutunlariKur(GridTable& g)
{
    g.setMaxCols(26);
    g.setHeaderText(1, QStringLiteral("Öğrenci No"));
    g.setHeaderText(2, QStringLiteral("Sınıfı"));
    g.setHeaderText(3, QStringLiteral("Adı Soyadı"));
    const auto& adlar = ctx().BesDers == 1 ? besDersAdlari : dokuzDersAdlari;
    for (int i = 0; i < 10; ++i) {
        g.setHeaderText(4 + 2 * i, QString::fromUtf8(adlar[i]) + QStringLiteral(" D"));
        g.setHeaderText(5 + 2 * i, QString::fromUtf8(adlar[i]) + QStringLiteral(" Y"));
    }
    g.setHeaderText(24, QStringLiteral("Toplam Puan"));
    g.setHeaderText(25, QStringLiteral("Fen Puanı"));
    g.setHeaderText(26, QStringLiteral("Özel Puan"));
    for (int c = 1; c <= 23; ++c)
        if (c == 1 || c >= 4)
            g.setCellType(-1, c, CellType{CellType::Integer});
    for (int c = 24; c <= 26; ++c)
        g.setCellType(-1, c, CellType::floating(3));
    for (int c = 1; c <= 26; ++c)
        g.setLocked(-1, c, true);
}

} // namespace

frm_data_kontrol::frm_data_kontrol(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spread(new GridTable(this))
{
    setObjectName(QStringLiteral("frm_data_kontrol"));
    setWindowTitle(QStringLiteral("Çevrilen Dataların Kontrolü"));
    resize(794, 578);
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
    // Read-only: the description shows whole, however long it is stored.
    kutu(QStringLiteral("txtSinavAciklama"), QStringLiteral(" Sınav Açıklaması"), ctx().AktifSinavAciklamasi.trimmed());
    kutu(QStringLiteral("txtSinavTarih"), QStringLiteral(" Sınav Tarihi"), ctx().AktifSinavTarihi);
    duzen->addLayout(ust);

    sutunlariKur(*m_spread);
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
        if (m_spread->maxRows() == 0 || !YazmaYetkisiVarMi(this))
            return;
        // The transfer lets events through after every student: the list and the buttons wait.
        CalismaKilidi kilit(this, CerceveKontrolleri(this));
        if (kilit)
            DersaneyeSinavAktar();
    });
    connect(cikis, &QPushButton::clicked, this, &QDialog::accept);
    FormuOrtala(this);
    NormalDurumdaTut(this);
    IlkGosterimdeYukle(this, [this] { CevrilenDatalariGetir(); });
}

bool frm_data_kontrol::CevrilenDatalariGetir()
{
    ImlecBekle();
    try {
        ::CevrilenDatalariGetir(*m_spread);
    } catch (const PlatformError& e) {
        ImlecNormal();
        // A failure of the database told in its own words is not guessed at again.
        if (!DepolamaHatasiniGoster(e))
            showBox(this, QStringLiteral("Çevrilen dataları getirme işlemi sırasında hata oluştu. LGS sınav database'i "
                                         "kullanıyor olabilirsiniz.\r\nLütfen ilgili kişi ile bağlantı kurunuz."),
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
    const CevrilenOgrenci ogrenci{qint32(N_TVALSayi(m_spread->cellText(r, 1))), m_spread->cellText(r, 2),
                                  m_spread->cellText(r, 3)};
    QStringList digerleri;
    try {
        digerleri = AyniNumaraliDigerOgrenciler(ogrenci);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("data_kontrol_ogrenci_silme"), true);
        return;
    }
    QString soru = m_spread->cellText(r, 1) + QLatin1Char(' ') + m_spread->cellText(r, 3)
                   + QStringLiteral("\r\n\r\nisimli öğrenci silinecek!\r\n\r\n");
    // The answer rows hold only the number: while another student carries it, they stay.
    if (!digerleri.isEmpty())
        soru += QStringLiteral("Bu numara başka öğrencilerde de var:\r\n") + digerleri.join(QStringLiteral("\r\n"))
                + QStringLiteral("\r\nOnlar silinmeyecek. Cevap kayıtları numaradan ayırt edilemediği için "
                                 "bu numaranın cevap kayıtları da silinmeyecek.\r\n\r\n");
    soru += QStringLiteral("Öğrenciyi silmek istiyor musunuz?");
    if (showBox(this, soru, QStringLiteral("Uyarı"), Icon::Question, Buttons::YesNo, 1) != Answer::Yes)
        return;
    if (!KayitYakala(QStringLiteral("data_kontrol_ogrenci_silme"), QStringLiteral("Öğrencinin silinmesi"), SinavVeritabaniAdi(),
                     [&] { CevrilenOgrenciyiSil(ogrenci); }))
        return;
    m_spread->deleteRow(r);
    m_spread->setMaxRows(m_spread->maxRows());
    m_spread->setActiveCell(std::min(r, m_spread->maxRows()), 1);
}
