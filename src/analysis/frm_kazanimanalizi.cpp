#include "analysis/frm_kazanimanalizi.h"

#include "analysis/KazanimAnalizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/input/TypingLimit.h"
#include "reports/ar_kazanim.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frm_kazanimanalizi::frm_kazanimanalizi(QWidget* sahip)
    : QDialog(sahip), m_spr2(new GridTable(this)), m_spr4(new GridTable(this))
{
    setObjectName(QStringLiteral("frm_kazanimanalizi"));
    setWindowTitle(QStringLiteral("Öğrenci Konu Analizleri"));
    // No minimise or maximise button and no control box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* ana = new QVBoxLayout(this);
    auto* baslik = new QGridLayout;
    m_sinav = SinavBaslikKutulariYap(this, baslik);
    setTypingLimit(m_sinav.txtSinavAciklama, 50);
    ana->addLayout(baslik);

    m_spr2->setObjectName(QStringLiteral("spr2"));
    m_spr4->setObjectName(QStringLiteral("spr4"));
    KazanimBasliklariniYaz(*m_spr2, *m_spr4);
    m_spr2Gorunumu = adli(new GridView(m_spr2, this), QStringLiteral("spr2"));
    ana->addWidget(m_spr2Gorunumu, 1);

    auto* dugmeler = new QHBoxLayout;
    const struct {
        const char *ad, *baslik;
        void (frm_kazanimanalizi::*islem)();
    } tablo[] = {{"liste_al", "Soru Bazında Kazanımlar", &frm_kazanimanalizi::liste_al_Click},
                 {"Command1", "Kazanım Bazında Analiz", &frm_kazanimanalizi::Command1_Click},
                 {"Command2", "Konu Bazında Kazanımlar", &frm_kazanimanalizi::Command2_Click}};
    for (const auto& d : tablo) {
        QPushButton* b = DugmeYap(this, QString::fromLatin1(d.ad), QString::fromUtf8(d.baslik));
        connect(b, &QPushButton::clicked, this, d.islem);
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch();
    QPushButton* cikis = DugmeYap(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    connect(cikis, &QPushButton::clicked, this, &QDialog::close);
    dugmeler->addWidget(cikis);
    ana->addLayout(dugmeler);

    // Form_Load
    resize(900, 560);
    FormuOrtala(this);
    m_spr2->setMaxRows(0);
    m_spr4->setMaxRows(0);
    const WorkingContext& c = ctx();
    m_sinav.txtSinavNo->setText(QString::number(c.AktifSinavNo));
    m_sinav.txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    m_sinav.txtSinavTarih->setText(c.AktifSinavTarihi);
}

frm_kazanimanalizi::~frm_kazanimanalizi() = default;

bool frm_kazanimanalizi::SoruKazanimListesiDoldur()
{
    if (m_spr2->maxRows() > 0)
        return true;
    const bool acti = !ctx().SinavDbAcik;
    if (acti)
        VeriDosyalariniAc(SINAV_DB);
    bool tamam = true;
    try {
        // An open that failed was told already: the list stops there, with nothing more to say.
        db::Database& vt = sinavDb();
        // No answer is marked against a key whose places do not fit. The rows reach the shown
        // list once, all of them.
        const GridRedrawPause cizimBekler(*m_spr2);
        if (CalismaAnahtariUygun())
            ::SoruKazanimListesiDoldur(vt, *m_spr2, ctx().KitapcikVar, KazanimlariGetir);
        else
            tamam = false;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SoruKazanimListesiDoldur"), true);
        m_spr2->setMaxRows(0); // a half-built list would be reused by the next press
        tamam = false;
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    return tamam;
}

void frm_kazanimanalizi::liste_al_Click()
{
    if (!SoruKazanimListesiDoldur())
        return;
    m_raporTuru = QStringLiteral("KONU");
    if (m_spr2->maxRows() >= 1)
        m_spr2->setActiveCell(1, 7);
    KazanimRaporuGoster();
}

void frm_kazanimanalizi::Command1_Click()
{
    grupluRapor(false, QStringLiteral("KAZANIM"));
}

void frm_kazanimanalizi::Command2_Click()
{
    grupluRapor(true, QStringLiteral("KONUKAZANIM"));
}

void frm_kazanimanalizi::grupluRapor(bool konuBazinda, const QString& tur)
{
    if (!SoruKazanimListesiDoldur())
        return;
    KazanimlariGrupla(*m_spr2, *m_spr4, konuBazinda);
    m_raporTuru = tur;
    KazanimRaporuGoster();
}

void frm_kazanimanalizi::KazanimRaporuGoster()
{
    // One layout for the window: a report is not destroyed while a preview of it may still be
    // settling.
    if (!m_rapor)
        m_rapor = std::make_unique<ar_kazanim>();
    QString baslik;
    if (m_raporTuru == QLatin1String("KONU")) {
        m_rapor->setSprX(*m_spr2);
        baslik = QStringLiteral("Soru Bazında Kazanımların %Doğru Değerleri");
    } else {
        m_rapor->setSprX(*m_spr4);
        baslik = m_raporTuru == QLatin1String("KAZANIM") ? QStringLiteral("Kazanımların %Doğru Değerleri")
                                                         : QStringLiteral("Konu Bazında Kazanımların %Doğru Değerleri");
    }
    if ((m_raporTuru == QLatin1String("KONU") ? m_spr2 : m_spr4)->maxRows() == 0) {
        showBox(this, QStringLiteral("Yazdırılacak kazanım analizi yok.\r\nCevap anahtarındaki sorulara kazanım girilmemiş."),
                QStringLiteral("Dikkat"), Icon::Information);
        return;
    }
    m_rapor->control(QStringLiteral("LblBaslik"))->text = baslik;
    m_rapor->showModal(this);
}
