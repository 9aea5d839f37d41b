// Captions of the working exam, the exam list, the announcements frames and the exit picture.
#include "shell/Frm_Anaform.h"

#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/Processes.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "shell/frmCikis.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString sbswebAyari(const QString& anahtar)
{
    return IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + QStringLiteral("\\SBSWEB.INI"), QStringLiteral("DATA"),
                     anahtar)
        .trimmed();
}

// The announcements page: the address set in SBSWEB.INI (key "adres"), else DUYURU.HTM beside
// the databases. A page on this computer is shown in the frame; a web address is offered as a
// link that opens in the user's browser.
QString duyuruAdresi()
{
    const QString ayar = sbswebAyari(QStringLiteral("adres"));
    return ayar.isEmpty() ? ctx().VeriYolu + QStringLiteral("\\DUYURU.HTM") : ayar;
}

bool webAdresiMi(const QString& adres)
{
    return adres.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || adres.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

void Frm_Anaform::BaslikBilgisiYaz()
{
    const WorkingContext& c = ctx();
    m_lblYil->setText(QStringLiteral("Sınav no : %1").arg(c.AktifSinavNo));
    m_lblSinavAciklamasi->setText(c.AktifSinavKodu + QStringLiteral(" / ") + c.AktifSinavAciklamasi.trimmed());
    m_paneller[3]->setText(c.OkulIsmi);
    m_paneller[4]->setText(QStringLiteral("%1-%2").arg(c.AktifYil.trimmed()).arg(N_TVALSayi(c.AktifYil) + 1));
    setWindowTitle(QStringLiteral("MARUN LGS      ") + TurkceBuyukHarf(c.OkulIsmi.trimmed()));
}

void Frm_Anaform::SinavSatirinaGit()
{
    for (int r = 1; r <= m_sprNoTablo->maxRows(); ++r) {
        if (N_TVALSayi(GetSprText(*m_sprNoTablo, r, 1)) == ctx().AktifSinavNo) {
            m_sprNoTablo->setActiveCell(r, 1);
            return;
        }
    }
}

void Frm_Anaform::Spr_No_DblClick(int /*col*/, int row)
{
    if (row < 1 || row > m_sprNoTablo->maxRows())
        return;
    const double no = N_TVALSayi(GetSprText(*m_sprNoTablo, row, 1));
    for (int i = 0; i < m_sinavOgeleri.size(); ++i) {
        const QVariant parcalar = Parcala(m_sinavOgeleri.at(i)->text(), QStringLiteral("-"));
        if (parcalar.typeId() == QMetaType::QStringList && N_TVALSayi(parcalar.toStringList().value(0)) == no) {
            mnu_sinavno_Click(i);
            break;
        }
    }
    Image2_Click();
    m_sprNoTablo->setActiveCell(row, 1);
}

void Frm_Anaform::DuyuruSayfasiAc(QFrame* kap)
{
    if (WebYok == 1) {
        m_fraDuyuru->hide();
        return;
    }
    delete m_duyuruTarayicisi;
    m_duyuruTarayicisi = new QTextBrowser(kap);
    m_duyuruTarayicisi->setObjectName(QStringLiteral("brw1"));
    m_duyuruTarayicisi->setOpenLinks(false);
    m_duyuruTarayicisi->setFrameShape(QFrame::NoFrame);
    connect(m_duyuruTarayicisi, &QTextBrowser::anchorClicked, this,
            [](const QUrl& adres) { AdresAc(adres.isLocalFile() ? adres.toLocalFile() : adres.toString()); });

    const QString adres = duyuruAdresi();
    if (webAdresiMi(adres)) {
        m_duyuruTarayicisi->setHtml(QStringLiteral("<p>Güncel duyurular için: <a href=\"%1\">%1</a></p>")
                                        .arg(adres.toHtmlEscaped()));
    } else if (const FileState sayfa = FileState::of(adres); sayfa.readable()) {
        m_duyuruTarayicisi->setSource(QUrl::fromLocalFile(sayfa.path()));
    } else if (!sayfa.missing()) {
        m_duyuruTarayicisi->setHtml(QStringLiteral("<p>%1</p>").arg(sayfa.message().toHtmlEscaped()));
    } else {
        m_duyuruTarayicisi->setHtml(QStringLiteral("<p>Yeni duyuru bulunmuyor.</p>"));
    }
    m_duyuruTarayicisi->setGeometry(0, 0, kap->width(), kap->height());
    m_duyuruTarayicisi->show();
}

void Frm_Anaform::Img_Duyuru_Cikis_Click(int /*index*/)
{
    delete m_duyuruTarayicisi;
    m_duyuruTarayicisi = nullptr;
    m_fraDuyuru->hide();
    m_fraDuyuruBuyuk->hide();
}

void Frm_Anaform::Img_EkraniKapla_Click(int index)
{
    Img_Duyuru_Cikis_Click(index);
    if (index == 0) {
        m_fraDuyuruBuyuk->raise();
        m_fraDuyuruBuyuk->show();
        DuyuruSayfasiAc(m_frame3);
    } else {
        m_fraDuyuru->show();
        m_fraDuyuru->raise();
        DuyuruSayfasiAc(m_frame1);
    }
}

// With "tarayici=1" in SBSWEB.INI the page opens in the user's browser instead of the frame.
void Frm_Anaform::mnuMarunHaber_Click()
{
    if (sbswebAyari(QStringLiteral("tarayici")) == QLatin1String("1")) {
        AdresAc(duyuruAdresi());
        return;
    }
    if (m_fraDuyuruBuyuk->isVisible())
        return;
    Img_Duyuru_Cikis_Click(0);
    m_fraDuyuru->show();
    m_fraDuyuru->raise();
    DuyuruSayfasiAc(m_frame1);
}

void Frm_Anaform::Img_Exit_Click()
{
    frmCikis cikis(this);
    cikis.exec();
    Form_Activate();
}
