#include "exam/frm_Onceki_cevaplardan_kaydet.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/CevapAnahtari.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/OncekiCevaplar.h"
#include "exam/WindowParts.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frm_Onceki_cevaplardan_kaydet::frm_Onceki_cevaplardan_kaydet(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_sinavlar(new GridTable(this))
{
    setObjectName(QStringLiteral("frm_Onceki_cevaplardan_kaydet"));
    setWindowTitle(QStringLiteral("   "));
    auto* cerceve = new QGroupBox(QStringLiteral("Önceki Sınavlardan Cevap Anahtarı Kaydetme İşlemi"), this);
    auto* cerceveDuzeni = new QVBoxLayout(cerceve);
    auto* yilSatiri = new QHBoxLayout;
    yilSatiri->addWidget(etiket(cerceve, QStringLiteral("Label1"), QStringLiteral(" Tanımlı Sınav Yılları")));
    m_cmbYil = liste(cerceve, QStringLiteral("cmbYil"));
    yilSatiri->addWidget(m_cmbYil);
    cerceveDuzeni->addLayout(yilSatiri);
    m_sinavlar->setMaxCols(3);
    m_sinavlar->setMaxRows(0);
    m_sinavlar->setHeaderText(1, QStringLiteral("Sınav No"));
    m_sinavlar->setHeaderText(2, QStringLiteral("Sınav Tarihi"));
    m_sinavlar->setHeaderText(3, QStringLiteral("Açıklaması"));
    for (int c = 1; c <= 3; ++c)
        m_sinavlar->setLocked(-1, c, true);
    m_SprSinavlar = new GridView(m_sinavlar, cerceve);
    m_SprSinavlar->setObjectName(QStringLiteral("SprSinavlar"));
    cerceveDuzeni->addWidget(m_SprSinavlar);

    m_chkKonuAktarma = onayKutusu(this, QStringLiteral("chkKonuAktarma"), QStringLiteral("Seçili sınavın konuları aktarılmasın"));
    auto* cmdaktar = dugme(this, QStringLiteral("cmdaktar"), QStringLiteral("Akta&r"));
    auto* cmdCikis = dugme(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(cerceve);
    duzen->addWidget(m_chkKonuAktarma);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(cmdaktar);
    dugmeler->addWidget(cmdCikis);
    duzen->addLayout(dugmeler);

    connect(m_cmbYil, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            YilinSinavlariniDoldur(*m_sinavlar, m_cmbYil, ctx().AktifSinavNo);
    });
    // The window closes after every outcome of the copy.
    connect(cmdaktar, &QPushButton::clicked, this, [this, cmdCikis] {
        CevapKaydet();
        cmdCikis->click();
    });
    connect(cmdCikis, &QPushButton::clicked, this, &QDialog::reject);

    FormuOrtala(this);
    SinavYillariniDoldur(m_cmbYil);
    XOnay = false;
}

void frm_Onceki_cevaplardan_kaydet::CevapKaydet()
{
    if (!YazmaYetkisiVarMi(this))
        return;
    QString uyari;
    try {
        SoruSayilariniYukle();
        const int r = m_sinavlar->activeRow();
        const QString no = r >= 1 && r <= m_sinavlar->maxRows() ? GetSprText(*m_sinavlar, r, 1, false, false, true)
                                                                : QStringLiteral("0");
        const qint32 sinavNo = Regional::clng(N_TVALSayi(no));
        const QString yol = ctx().VeriYolu + QStringLiteral("\\Data\\") + m_cmbYil->currentText().left(4) + QLatin1Char('\\')
                            + QString::number(sinavNo) + QStringLiteral("\\sinav.mdb");
        ImlecBekle();
        SinavDbOturumu oturum;
        QString red;
        const AnahtarKopyasi sonuc = CevapAnahtariniKopyala(sinavDb(), yol, ctx().SinavDersleri,
                                                            m_chkKonuAktarma->isChecked(), ctx().KitapcikVar, red);
        ImlecNormal();
        if (sonuc == AnahtarKopyasi::SoruSayilariFarkli) {
            showBox(this, QStringLiteral("Seçtiğiniz sınav ile içinde bulunduğunuz sınavın soru sayıları birbiri ile uyuşmuyor.\r\n"
                                         "Aktarım işlemi yapılmayacaktır."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
        if (sonuc == AnahtarKopyasi::UymayanSira) {
            showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
        if (sonuc == AnahtarKopyasi::KaynakBos) {
            showBox(this, QStringLiteral("Seçtiğiniz sınavın cevap anahtarı girilmemiş: aktarılacak kayıt yok.\r\n"
                                         "Aktarım işlemi yapılmadı."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
        if (sonuc != AnahtarKopyasi::Kopyalandi)
            return;
        uyari = YenidenHesaplamaUyarisi(sinavDb());
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevapKaydet"), true);
        return;
    }
    XOnay = true;
    showBox(this, QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır.") + uyari, QStringLiteral("Dikkat"),
            Icon::Information);
}
