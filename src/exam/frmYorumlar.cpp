#include "exam/frmYorumlar.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "exam/EditorDb.h"
#include "exam/Kutular.h"
#include "exam/NetAraliklari.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
enum Tus { Enter = 13, Yukari = 38, Asagi = 40, F2 = 113, F3 = 114 };

QLabel* kutuluEtiket(const QString& metin, const QString& ad, QWidget* sahip)
{
    auto* e = new QLabel(metin, sahip);
    e->setObjectName(ad);
    e->setFrameShape(QFrame::Box);
    e->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold; font-family: Tahoma;"));
    return e;
}
} // namespace

frmYorumlar::frmYorumlar(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmYorumlar"));
    setWindowTitle(QStringLiteral("Ders Bazında Net Değerlerine Göre Durum Değerlendirme Aralıkları"));

    m_dersler = new GridTable(this);
    GridDesign d;
    d.columns = {{QStringLiteral("Ders Adı"), 20, false, CellType::staticText()},
                 {QString(), 0, true, CellType::text()},
                 {QString(), 0, true, CellType::text()}};
    m_dersler->applyDesign(d);
    auto* dersView = new GridView(m_dersler, this);
    dersView->setObjectName(QStringLiteral("sprDersler"));

    m_yorumlar = new GridTable(this);
    GridDesign y;
    y.columns = {{QStringLiteral("Net Alt Sınırı"), 10, false, CellType::text(10)},
                 {QStringLiteral("Net Üst Sınırı"), 10, false, CellType::text(10)},
                 {QStringLiteral("Açıklama"), 40, false, CellType::text(255)}};
    m_yorumlar->applyDesign(y);
    auto* yorumView = new GridView(m_yorumlar, this);
    yorumView->setObjectName(QStringLiteral("sprYorumlar"));

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* kaydet = DugmeYap(frame1, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(frame1, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* altDuzen = new QHBoxLayout(frame1);
    altDuzen->addWidget(kutuluEtiket(QStringLiteral(" F2 - Satır Ekle"), QStringLiteral("Label1"), frame1));
    altDuzen->addWidget(kutuluEtiket(QStringLiteral(" F3 - Satır Sil"), QStringLiteral("Label2"), frame1));
    altDuzen->addWidget(kaydet);
    altDuzen->addWidget(cikis);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnu_ac"));
    QAction* ekle = m_menu->addAction(QStringLiteral("Satır Ekle"));
    ekle->setObjectName(QStringLiteral("mnuSatirEkle"));
    QAction* sil = m_menu->addAction(QStringLiteral("Satır Sil"));
    sil->setObjectName(QStringLiteral("mnuSatirSil"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(dersView, 1);
    ust->addWidget(yorumView, 3);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(frame1);

    connect(kaydet, &QPushButton::clicked, this, &frmYorumlar::cmdkaydet_Click);
    // Çıkış is the Cancel button: Esc presses it. It only hides the window.
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(ekle, &QAction::triggered, this, &frmYorumlar::mnuSatirEkle_Click);
    connect(sil, &QAction::triggered, this, &frmYorumlar::mnuSatirSil_Click);
    connect(m_dersler, &GridTable::clicked, this, [this](int, int r) { dersSec(r); });
    connect(m_dersler, &GridTable::keyDown, this, [this](int& key, int) { dersTusu(key); });
    connect(m_yorumlar, &GridTable::keyDown, this, [this](int& key, int) { yorumTusu(key); });
    connect(m_yorumlar, &GridTable::rightClicked, this, [this](int c, int r) {
        // Below the rows, and on a course without ranges, the menu opens too (row 0): its
        // "Satır Ekle" gives the course its first row.
        if (r >= 1)
            m_yorumlar->setActiveCell(r, c);
        m_sagTikSatiri = r;
        m_menu->popup(QCursor::pos());
    });
    FormuOrtala(this);
}

void frmYorumlar::FormOpen(QString& dbPath)
{
    frmYorumlar pencere;
    pencere.yukle(dbPath);
    pencere.exec();
}

void frmYorumlar::yukle(const QString& dbPath)
{
    m_yol = dbPath;
    HataYakala(QStringLiteral("getDersler"), [&] {
        EditorDb vt(m_yol);
        const QList<YorumDersi> dersler = YorumDersleri(vt.vt());
        m_dersler->setMaxRows(int(dersler.size()));
        for (int r = 1; r <= dersler.size(); ++r) {
            const YorumDersi& d = dersler.at(r - 1);
            SetSprText(*m_dersler, r, 1, d.ad);
            SetSprText(*m_dersler, r, 2, d.kod);
            SetSprText(*m_dersler, r, 3, d.soruSayisi);
        }
    });
    m_secili = 1;
    GetYorumlar(hucre(m_dersler, 1, 2));
}

QString frmYorumlar::hucre(GridTable* g, int r, int c) const
{
    return GetSprText(*g, r, c);
}

void frmYorumlar::GetYorumlar(const QString& dersKodu)
{
    m_yorumlar->setMaxRows(0);
    HataYakala(QStringLiteral("GetYorumlar"), [&] {
        EditorDb vt(m_yol);
        const QList<NetAraligi> liste = YorumlariOku(vt.vt(), dersKodu.toInt());
        m_yorumlar->setMaxRows(int(liste.size()));
        for (int r = 1; r <= liste.size(); ++r) {
            SetSprText(*m_yorumlar, r, 1, liste.at(r - 1).alt);
            SetSprText(*m_yorumlar, r, 2, liste.at(r - 1).ust);
            SetSprText(*m_yorumlar, r, 3, liste.at(r - 1).aciklama);
        }
    });
}

bool frmYorumlar::SetYorumlar(const QString& dersKodu)
{
    QList<NetAraligi> liste;
    for (int r = 1; r <= m_yorumlar->maxRows(); ++r)
        liste.append({hucre(m_yorumlar, r, 1), hucre(m_yorumlar, r, 2), hucre(m_yorumlar, r, 3)});
    if (!HataYakala(QStringLiteral("SetYorumlar"), [&] {
            EditorDb vt(m_yol);
            YorumlariYaz(vt.vt(), dersKodu.toInt(), liste);
        }))
        return false;
    // Every stored row shows its limits as stored ("1.000" typed is the net 1), as the other
    // decimal fields do; the rows stay where they are, so the edit goes on from the same cell.
    for (int r = 1; r <= liste.size(); ++r) {
        const NetAraligi& a = liste.at(r - 1);
        if (a.alt.trimmed().isEmpty() || a.ust.trimmed().isEmpty())
            continue;
        SetSprText(*m_yorumlar, r, 1, SayiMetni(NetSiniri(a.alt).value_or(0.0)));
        SetSprText(*m_yorumlar, r, 2, SayiMetni(NetSiniri(a.ust).value_or(0.0)));
    }
    return true;
}

bool frmYorumlar::AraliklariKontrolEt()
{
    QList<NetAraligi> liste;
    for (int r = 1; r <= m_yorumlar->maxRows(); ++r)
        liste.append({hucre(m_yorumlar, r, 1), hucre(m_yorumlar, r, 2), hucre(m_yorumlar, r, 3)});
    const bool bos = liste.isEmpty();
    const bool sonuc = ::AraliklariKontrolEt(liste, hucre(m_dersler, m_secili, 1), hucre(m_dersler, m_secili, 3),
                                             [this](const QString& soru) {
                                                 return EvetMi(this, soru, QStringLiteral("Dikkat"));
                                             },
                                             [this](const QString& neden) { HataKutusu(this, neden, QStringLiteral("Dikkat")); });
    if (bos)
        return false;
    // The tidied list stays in the grid whatever the answers were.
    m_yorumlar->setMaxRows(int(liste.size()));
    for (int r = 1; r <= liste.size(); ++r) {
        SetSprText(*m_yorumlar, r, 1, liste.at(r - 1).alt);
        SetSprText(*m_yorumlar, r, 2, liste.at(r - 1).ust);
        SetSprText(*m_yorumlar, r, 3, liste.at(r - 1).aciklama);
    }
    return sonuc;
}

void frmYorumlar::cmdkaydet_Click()
{
    if (!YazmaYetkisiVarMi(this) || !AraliklariKontrolEt())
        return;
    // A save that failed has been reported and stored nothing; it is not called a success.
    if (SetYorumlar(hucre(m_dersler, m_secili, 2)))
        BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), QStringLiteral("Dikkat"));
}

void frmYorumlar::dersSec(int r)
{
    if (r < 1 || r > m_dersler->maxRows() || r == m_secili)
        return;
    // Without the right to save, a change of course only shows the other list.
    if (ctx().YazmaYetkisi && AraliklariKontrolEt())
        SetYorumlar(hucre(m_dersler, m_secili, 2));
    GetYorumlar(hucre(m_dersler, r, 2));
    m_secili = r;
}

void frmYorumlar::dersTusu(int& key)
{
    const int r = m_dersler->activeRow();
    if (key == Yukari && r > 1)
        dersSec(r - 1);
    else if ((key == Asagi || key == Enter) && r < m_dersler->maxRows())
        dersSec(r + 1);
}

void frmYorumlar::mnuSatirEkle_Click()
{
    // A click on no row adds the row at the end and goes to it.
    if (m_sagTikSatiri < 1) {
        m_yorumlar->insertRow(m_yorumlar->maxRows() + 1);
        m_yorumlar->setActiveCell(m_yorumlar->maxRows(), 1);
        return;
    }
    m_yorumlar->insertRow(std::min(m_sagTikSatiri, m_yorumlar->maxRows() + 1));
}

void frmYorumlar::mnuSatirSil_Click()
{
    // A click below the rows names no row to delete.
    if (m_yorumlar->maxRows() < 2 || m_sagTikSatiri < 1)
        return;
    if (!YazmaYetkisiVarMi(this)
        || !EvetMi(this, QStringLiteral("Açıklama bilgisini silmek istediğizden emin misiniz ? "), QStringLiteral("Dikkat !")))
        return;
    m_yorumlar->deleteRow(qBound(1, m_sagTikSatiri, m_yorumlar->maxRows()));
    SetYorumlar(hucre(m_dersler, m_secili, 2));
}

void frmYorumlar::yorumTusu(int& key)
{
    const int r = m_yorumlar->activeRow();
    const bool altBos = hucre(m_yorumlar, r, 1).trimmed().isEmpty(), ustBos = hucre(m_yorumlar, r, 2).trimmed().isEmpty();
    if (key == F2) {
        // A grid without rows has no active row to check: F2 gives it its first row.
        if (m_yorumlar->maxRows() > 0 && (r < 1 || altBos || ustBos))
            return;
        m_yorumlar->setMaxRows(m_yorumlar->maxRows() + 1);
        m_yorumlar->setActiveCell(m_yorumlar->maxRows(), 1);
    } else if (key == F3) {
        if (m_yorumlar->maxRows() < 1 || !YazmaYetkisiVarMi(this)
            || !EvetMi(this, QStringLiteral("Açıklama bilgisini silmek istediğizden emin misiniz ? "),
                       QStringLiteral("Dikkat !")))
            return;
        m_yorumlar->deleteRow(qBound(1, r, m_yorumlar->maxRows()));
        if (AraliklariKontrolEt())
            SetYorumlar(hucre(m_dersler, m_secili, 2));
    } else if (key == Enter && m_yorumlar->activeCol() == 3) {
        if (altBos && ustBos)
            BilgiKutusu(this, QStringLiteral("Net Alt Sınırı ve Net Üst Sınırı bilgilerini boş bırakamazsınız."),
                        QStringLiteral("Dikkat"));
        else if (hucre(m_yorumlar, r, 1) == u"0.00" && hucre(m_yorumlar, r, 2) == u"0.00")
            BilgiKutusu(this, QStringLiteral("Net Alt Sınırı ve Net Üst Sınırı bilgilerine sıfır değerini veremezsiniz."),
                        QStringLiteral("Dikkat"));
        else if (YazmaYetkisiVarMi(this) && AraliklariKontrolEt())
            SetYorumlar(hucre(m_dersler, m_secili, 2));
    }
}
