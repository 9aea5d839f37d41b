#include "lists/frm_mukayeseli_listeler.h"

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/SinifSutunu.h"
#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "lists/AR_Mukayeseli_Liste.h"
#include "lists/SinifKarsilastirma.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/report/Control.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct DersDugmesi {
    int index;
    const char* baslik;
    int sutun;
};
const QList<DersDugmesi> BesDersDugmeleri{{10, "TÜRKÇE", 2}, {11, "MATEMATİK", 3},  {12, "FEN", 4},
                                         {13, "SOSYAL", 5}, {14, "YABANCI DİL", 6}, {15, "DİN KÜLTÜRÜ", 7}};
const QList<DersDugmesi> DokuzDersDugmeleri{{0, "TÜRKÇE", 2},   {1, "TARİH", 8}, {2, "COĞRAFYA", 9},
                                           {3, "MATEMATİK", 3}, {4, "GEOMETRİ", 4}, {5, "FİZİK", 5},
                                           {6, "KİMYA", 6},     {7, "BİYOLOJİ", 7}, {8, "YABANCI DİL", 10}};

} // namespace

frm_mukayeseli_listeler::frm_mukayeseli_listeler(QWidget* sahip) : QDialog(sahip), m_besDers(ctx().BesDers == 1)
{
    setObjectName(QStringLiteral("frm_mukayeseli_listeler"));
    setWindowTitle(QStringLiteral("Ortalama Ders Netlerine Göre Sınıf Başarı Listeleri"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_sprSekizDers = new GridTable(this);
    auto* ana = new QVBoxLayout(this);
    auto* frmSekizDers = adli(new QGroupBox(QStringLiteral("Dersler"), this), QStringLiteral("frmSekizDers"));
    (new QVBoxLayout(frmSekizDers))->addWidget(adli(new GridView(m_sprSekizDers, frmSekizDers), QStringLiteral("sprSekizDers")));
    ana->addWidget(frmSekizDers);

    auto* grup = new QButtonGroup(this);
    for (const auto& [ad, dugmeler, goster] :
         {std::tuple{"frmButonDortDers", &BesDersDugmeleri, m_besDers}, std::tuple{"frmButonSekizDers", &DokuzDersDugmeleri, !m_besDers}}) {
        auto* cerceve = adli(new QGroupBox(QStringLiteral(" Ders Sıralaması "), this), QLatin1String(ad));
        auto* duzen = new QHBoxLayout(cerceve);
        for (const DersDugmesi& d : *dugmeler) {
            auto* b = DugmeYap(cerceve, QStringLiteral("OPT_Ders(%1)").arg(d.index), QString::fromUtf8(d.baslik), false);
            b->setCheckable(true);
            grup->addButton(b, d.index);
            duzen->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, i = d.index] { OPT_Ders_Click(i); });
        }
        cerceve->setVisible(goster);
        ana->addWidget(cerceve);
    }
    for (int i = 0; i <= 15; ++i)
        OPT_Ders << findChild<QPushButton*>(QStringLiteral("OPT_Ders(%1)").arg(i));

    auto* Frame2 = adli(new QWidget(this), QStringLiteral("Frame2"));
    auto* alt = new QHBoxLayout(Frame2);
    auto* Command1 = DugmeYap(Frame2, QStringLiteral("Command1"), QStringLiteral("&Hesapla"), false);
    auto* CmdPrint = DugmeYap(Frame2, QStringLiteral("CmdPrint"), QStringLiteral("&Liste Al"), false);
    auto* Command3 = DugmeYap(Frame2, QStringLiteral("Command3"), QStringLiteral("Çı&kış"), false);
    for (QPushButton* d : {Command1, CmdPrint, Command3}) {
        alt->addWidget(d);
        m_baslaticilar << d;
    }
    for (QPushButton* d : std::as_const(OPT_Ders))
        if (d)
            m_baslaticilar << d;
    ana->addWidget(Frame2);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 520);

    // Opening: the table comes filled and ordered by Türkçe.
    FormuOrtala(this);
    try {
        SoruSayilariniYukle();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Form_Load"), true);
    }
    SinifTablosuHazirla(*m_sprSekizDers, m_besDers);
    const int turkce = m_besDers ? 10 : 0;
    OPT_Ders.at(turkce)->setChecked(true);
    OPT_Ders_Click(turkce);
}

frm_mukayeseli_listeler::~frm_mukayeseli_listeler() = default;

void frm_mukayeseli_listeler::OPT_Ders_Click(int index)
{
    // The running calculation keeps the course it was started with, and its caption.
    if (CalismaKilidi::suruyor(this))
        return;
    m_secili = index;
    SeciliDers = OPT_Ders.at(index)->text();
    Command1_Click();
}

void frm_mukayeseli_listeler::Command1_Click()
{
    // The class rows are sorted with events let through; no button may start another calculation
    // over the half-ranked table, nor print it, before this one is done.
    CalismaKilidi kilit(this, m_baslaticilar);
    if (!kilit)
        return;
    int sutun = 2;
    for (const DersDugmesi& d : m_besDers ? BesDersDugmeleri : DokuzDersDugmeleri)
        if (d.index == m_secili)
            sutun = d.sutun;
    SinifOrtalamalariniHesapla(*m_sprSekizDers, m_besDers, sutun);
    SinifSutunuGenislet(*findChild<GridView*>(QStringLiteral("sprSekizDers")), 1);
}

void frm_mukayeseli_listeler::CmdPrint_Click()
{
    if (m_sprSekizDers->maxRows() == 0) {
        ListelenecekOgrenciYok(this, QStringLiteral("Sınavda sonucu kayıtlı öğrenci olan sınıf yok."));
        return;
    }
    if (m_besDers)
        m_rapor = std::make_unique<AR_Mukayeseli_Liste4>(*m_sprSekizDers);
    else
        m_rapor = std::make_unique<AR_Mukayeseli_Liste>(*m_sprSekizDers);
    m_rapor->control(QStringLiteral("RLabel2"))->text = SeciliDers;
    m_rapor->showModal(this);
}
