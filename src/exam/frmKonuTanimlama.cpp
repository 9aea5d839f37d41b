#include "exam/frmKonuTanimlama.h"

#include "core/ErrorReport.h"
#include "core/window/WindowPlacement.h"
#include "core/window/Buttons.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "exam/EditorDb.h"
#include "exam/KonuTablosu.h"
#include "exam/Kutular.h"
#include "exam/frmKonuGiris.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum { KOD = 1, AD = 2 };
enum { Enter = 13, Ekle = 45, Sil = 46 };

} // namespace

frmKonuTanimlama::frmKonuTanimlama(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmKonuTanimlama"));
    setWindowTitle(QStringLiteral("Konu Tanımlama"));

    auto* ust = new QGroupBox(QStringLiteral("Konu Tanımlama İşlemleri"), this);
    m_cmbDersler = new QComboBox(ust);
    m_cmbDersler->setObjectName(QStringLiteral("cmbDersler"));
    m_grid = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Konu Kodu"), 12, false, CellType::text(10)},
                       {QStringLiteral("Konu Adı"), 40, false, CellType::text(100)}};
    m_grid->applyDesign(tasarim);
    m_grid->setLocked(-1, KOD, true);
    m_grid->setLocked(-1, AD, true);
    m_view = new GridView(m_grid, ust);
    m_view->setObjectName(QStringLiteral("sprKonular"));
    auto* ustDuzen = new QVBoxLayout(ust);
    auto* dersSatiri = new QHBoxLayout;
    dersSatiri->addWidget(new QLabel(QStringLiteral("Ders Seçimi"), ust));
    dersSatiri->addWidget(m_cmbDersler);
    ustDuzen->addLayout(dersSatiri);
    ustDuzen->addWidget(m_view);

    auto* alt = new QGroupBox(this);
    auto* yeni = DugmeYap(alt, QStringLiteral("cmdYeni"), QStringLiteral("Konu &Ekle"));
    auto* duzelt = DugmeYap(alt, QStringLiteral("cmdDuzenle"), QStringLiteral("Konu &Düzelt"));
    auto* sil = DugmeYap(alt, QStringLiteral("cmdSil"), QStringLiteral("Konu &Sil"));
    auto* hepsi = DugmeYap(alt, QStringLiteral("cmdHepsiniSil"), QStringLiteral("&Hepsini Sil"));
    auto* cikis = DugmeYap(alt, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* altDuzen = new QHBoxLayout(alt);
    for (QPushButton* d : {yeni, duzelt, sil, hepsi, cikis})
        altDuzen->addWidget(d);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(ust);
    duzen->addWidget(alt);

    connect(m_cmbDersler, &QComboBox::currentIndexChanged, this, [this](int i) { if (i >= 0) SetKonularToSpread(); });
    connect(yeni, &QPushButton::clicked, this, &frmKonuTanimlama::cmdYeni_Click);
    connect(duzelt, &QPushButton::clicked, this, &frmKonuTanimlama::cmdDuzenle_Click);
    connect(sil, &QPushButton::clicked, this, &frmKonuTanimlama::CmdSil_Click);
    connect(hepsi, &QPushButton::clicked, this, &frmKonuTanimlama::cmdHepsiniSil_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &GridTable::dblClicked, this, [this](int c, int r) { if (c > 0 && r > 0) cmdDuzenle_Click(); });
    connect(m_grid, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == Ekle)
            cmdYeni_Click();
        else if (tus == Enter)
            cmdDuzenle_Click();
        else if (tus == Sil)
            CmdSil_Click();
    });
    FormuOrtala(this);
}

void frmKonuTanimlama::FormOpen(const QString& dbPath)
{
    frmKonuTanimlama pencere;
    pencere.yukle(dbPath);
    pencere.exec();
}

void frmKonuTanimlama::yukle(const QString& dbPath)
{
    m_yol = dbPath;
    HataYakala(QStringLiteral("frmKonuTanimlama.FormOpen"), [&] {
        EditorDb vt(m_yol);
        SetDerslerToCombo(vt.vt());
    });
}

void frmKonuTanimlama::SetDerslerToCombo(db::Database& vt)
{
    const QSignalBlocker sessiz(m_cmbDersler);
    m_cmbDersler->clear();
    for (const SoruluDers& d : SoruluDersler(vt))
        m_cmbDersler->addItem(d.ad, d.kod);
    m_grid->setMaxRows(0);
    if (m_cmbDersler->count() == 0)
        return;
    m_cmbDersler->setCurrentIndex(0);
    // A selection in code loads the topics as the user's choice does; the database is still open.
    konulariGoster(DersKonulari(vt, seciliDers()));
}

void frmKonuTanimlama::konulariGoster(const QVector<KonuSatiri>& konular)
{
    m_grid->setMaxRows(0);
    m_grid->setMaxRows(konular.size());
    for (int i = 0; i < konular.size(); ++i) {
        m_grid->setCellText(i + 1, KOD, konular[i].kod);
        m_grid->setCellText(i + 1, AD, konular[i].ad);
    }
}

void frmKonuTanimlama::SetKonularToSpread()
{
    HataYakala(QStringLiteral("SetKonularToSpread"), [&] {
        EditorDb vt(m_yol);
        konulariGoster(DersKonulari(vt.vt(), seciliDers()));
    });
}

int frmKonuTanimlama::seciliDers() const
{
    return m_cmbDersler->currentData().toInt();
}

QString frmKonuTanimlama::seciliKod() const
{
    return N_TVAR(GetSprText(*m_grid, m_grid->activeRow(), KOD));
}

void frmKonuTanimlama::cmdYeni_Click()
{
    if (m_cmbDersler->count() == 0)
        return;
    frmKonuGiris::FormOpen(true, m_yol, QString(), QStringLiteral("0"), quint8(seciliDers()), this);
    SetKonularToSpread();
}

void frmKonuTanimlama::cmdDuzenle_Click()
{
    if (m_grid->maxRows() == 0)
        return;
    frmKonuGiris::FormOpen(false, m_yol, GetSprText(*m_grid, m_grid->activeRow(), AD), seciliKod(),
                           quint8(seciliDers()), this);
    SetKonularToSpread();
}

void frmKonuTanimlama::CmdSil_Click()
{
    if (m_grid->maxRows() == 0 || !YazmaYetkisiVarMi(this))
        return;
    const QString ad = GetSprText(*m_grid, m_grid->activeRow(), AD);
    if (!EvetMi(this,
                QStringLiteral("Bu işlem ile birlikte tanımlanmış konu,konu yorumları ve cevap anahtarı üzerinde tanımlı "
                               "ise cevap anahtarındaki konu bilgileri silinecektir.")
                    + ad + QStringLiteral(" konusunu silmek istediğinize emin misiniz?"),
                QStringLiteral("DİKKAT"), true))
        return;
    KayitYakala(QStringLiteral("CmdSil_Click"), QStringLiteral("Konunun silinmesi"), SinavVeritabaniAdi(), [&] {
        EditorDb vt(m_yol);
        KonuSil(vt.vt(), seciliDers(), seciliKod());
    });
    SetKonularToSpread();
}

void frmKonuTanimlama::cmdHepsiniSil_Click()
{
    if (m_cmbDersler->count() == 0 || !YazmaYetkisiVarMi(this))
        return;
    if (!EvetMi(this,
                m_cmbDersler->currentText()
                    + QStringLiteral(" dersine ait bütün konu tanımlarını silmek üzeresiniz.Bu işlem aynı zamanda ")
                    + QStringLiteral(" konu yorumlarını ve cevap anahtarında tanımlamış olduğunuz konu bilgilerinide "
                                     "silecektir.İşleme devam etmek istiyor musunuz?"),
                QStringLiteral("Dikkat"), true))
        return;
    KayitYakala(QStringLiteral("cmdHepsiniSil_Click"), QStringLiteral("Konuların silinmesi"), SinavVeritabaniAdi(), [&] {
        EditorDb vt(m_yol);
        DersKonulariniSil(vt.vt(), seciliDers());
    });
    SetKonularToSpread();
}
