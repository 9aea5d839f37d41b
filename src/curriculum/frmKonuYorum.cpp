#include "curriculum/frmKonuYorum.h"

#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/Islem.h"
#include "core/KonuKodu.h"
#include "core/ValueHelpers.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "curriculum/OdakIsareti.h"
#include "exam/EditorDb.h"
#include "exam/Kutular.h"
#include "exam/NetAraliklari.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum { ALT = 1, UST = 2, ACIKLAMA = 3 };
enum { Enter = 13, Sol = 37, Yukari = 38, Sag = 39, Asagi = 40, F2 = 113, F3 = 114 };

const QString kSilSorusu = QStringLiteral("Açıklama bilgisini silmek istediğizden emin misiniz ? ");

QGroupBox* cerceve(QWidget* sahip, const QString& baslik, QWidget* ic)
{
    auto* c = new QGroupBox(baslik, sahip);
    auto* d = new QVBoxLayout(c);
    ic->setParent(c);
    d->addWidget(ic);
    return c;
}

QLabel* ipucu(QWidget* sahip, const QString& metin)
{
    auto* l = new QLabel(metin, sahip);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("color: #800000;"));
    return l;
}

} // namespace

frmKonuYorum::frmKonuYorum(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmKonuYorum"));
    setWindowTitle(QStringLiteral("Karnede Çıkacak Konu Yorumlarının Girişi"));

    m_dersler = new GridTable(this);
    m_dersler->applyDesign({{{QStringLiteral("Ders Adı"), 25, false, CellType::staticText()},
                             {QString(), 0, true},
                             {QString(), 0, true}}});
    m_konular = new GridTable(this);
    m_konular->applyDesign({{{QStringLiteral("Konu Adı"), 40, false, CellType::staticText()}, {QString(), 0, true}}});
    m_yorumlar = new GridTable(this);
    m_yorumlar->applyDesign({{{QStringLiteral("Net Alt Sınırı (%başarı)"), 14, false, CellType::floating(2)},
                              {QStringLiteral("Net Üst Sınırı (%başarı)"), 14, false, CellType::floating(2)},
                              {QStringLiteral("Açıklama"), 60, false, CellType::text(200)}}});
    m_dersView = adli(new GridView(m_dersler), QStringLiteral("sprDersler"));
    m_konuView = adli(new GridView(m_konular), QStringLiteral("sprKonular"));
    m_yorumView = adli(new GridView(m_yorumlar), QStringLiteral("sprYorumlar"));
    OdakIsaretiKur({m_dersView, m_konuView, m_yorumView}, QColor(0xFF, 0xFF, 0xDC));

    m_menu = adli(new QMenu(this), QStringLiteral("mnuPopup"));
    QAction* ekle = m_menu->addAction(QStringLiteral("Satır Ekle"));
    ekle->setObjectName(QStringLiteral("mnuSatirEkle"));
    m_menu->addSeparator();
    QAction* sil = m_menu->addAction(QStringLiteral("Satır Sil"));
    sil->setObjectName(QStringLiteral("mnuSatirSil"));

    auto* kaydetDugmesi = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(cerceve(this, QStringLiteral("Dersler"), m_dersView), 1);
    ust->addWidget(cerceve(this, QStringLiteral("Konular"), m_konuView), 2);
    auto* alt = new QHBoxLayout;
    alt->addWidget(ipucu(this, QStringLiteral(" F2 - Satır Ekle")));
    alt->addWidget(ipucu(this, QStringLiteral(" F3 - Satır Sil")));
    alt->addStretch();
    alt->addWidget(kaydetDugmesi);
    alt->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(cerceve(this, QStringLiteral("Konu Net Sınırları ve Açıklamaları"), m_yorumView));
    duzen->addLayout(alt);
    resize(900, 600);

    connect(m_dersler, &GridTable::clicked, this, [this](int, int r) {
        if (r > 0 && r != m_ders) {
            konudanAyril();
            dersSec(r);
        }
    });
    connect(m_konular, &GridTable::clicked, this, [this](int, int r) {
        if (r > 0 && r != m_konu) {
            konudanAyril();
            konuSec(r);
        }
    });
    connect(m_dersler, &GridTable::keyDown, this, [this](int& t, int) { dersTusu(t); });
    connect(m_konular, &GridTable::keyDown, this, [this](int& t, int) { konuTusu(t); });
    connect(m_yorumlar, &GridTable::keyDown, this, [this](int& t, int) { yorumTusu(t); });
    connect(m_yorumlar, &GridTable::rightClicked, this, [this](int c, int r) {
        if (r <= 0)
            return;
        m_sagTikSatir = r;
        m_yorumlar->setActiveCell(r, std::max(c, 1));
        m_menu->popup(QCursor::pos());
    });
    m_yorumView->viewport()->installEventFilter(this);
    connect(ekle, &QAction::triggered, this, [this] { satirEkle(std::max(m_sagTikSatir, 1)); });
    connect(sil, &QAction::triggered, this, [this] {
        if (m_yorumlar->maxRows() >= 2 && m_sagTikSatir <= m_yorumlar->maxRows())
            satirSil(m_sagTikSatir, QStringLiteral("Dikkat !"), false);
    });
    connect(kaydetDugmesi, &QPushButton::clicked, this, &frmKonuYorum::cmdKaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    FormuOrtala(this);
    getDersler();
}

bool frmKonuYorum::eventFilter(QObject* nesne, QEvent* olay)
{
    // A right click below the last band (an empty grid too) offers the popup for a new row.
    if (nesne == m_yorumView->viewport() && olay->type() == QEvent::MouseButtonPress) {
        auto* fare = static_cast<QMouseEvent*>(olay);
        if (fare->button() == Qt::RightButton && !m_yorumView->indexAt(fare->position().toPoint()).isValid()) {
            m_sagTikSatir = m_yorumlar->maxRows() + 1;
            m_menu->popup(QCursor::pos());
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

// ---- loading -----------------------------------------------------------------------------------

void frmKonuYorum::getDersler()
{
    m_dersler->setMaxRows(0);
    m_konular->setMaxRows(0);
    m_yorumlar->setMaxRows(0);
    m_ders = m_konu = 0;
    HataYakala(QStringLiteral("getDersler"), [&] {
        EditorDb vt{QString()};
        auto rs = vt->openRecordset(QStringLiteral("select distinct(Sr_DersAdi),Sr_DersKodu,Sr_SoruSayisi from sorusayilari "
                                                   "inner join kitap on (kitap.k_derskodu = sorusayilari.Sr_DersKodu) "
                                                   "order by Sr_DersKodu"),
                                    db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int r = m_dersler->maxRows() + 1;
            m_dersler->setMaxRows(r);
            for (int c = 1; c <= 3; ++c)
                SetSprText(*m_dersler, r, c, N_TVAR(rs->value(c - 1)));
        }
    });
    if (m_dersler->maxRows() > 0)
        dersSec(1);
}

void frmKonuYorum::dersSec(int satir)
{
    m_ders = satir;
    m_dersler->setActiveCell(satir, 1);
    getKonular(int(N_TVALSayi(GetSprText(*m_dersler, satir, 2))));
}

void frmKonuYorum::getKonular(int dersKodu)
{
    m_konular->setMaxRows(0);
    m_yorumlar->setMaxRows(0);
    m_konu = 0;
    HataYakala(QStringLiteral("getKonular"), [&] {
        EditorDb vt{QString()};
        const QString kod = KonuKoduTerimi(QStringLiteral("k_konukod"));
        auto rs = vt->openRecordset(QStringLiteral("Select k_konu,%1 from kitap where k_konukod <> '0' and "
                                                   "k_derskodu=? group by k_konu,%1 order by k_konukod,%1")
                                        .arg(kod),
                                    {dersKodu}, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int r = m_konular->maxRows() + 1;
            m_konular->setMaxRows(r);
            SetSprText(*m_konular, r, 1, N_TVAR(rs->value(0)).trimmed());
            SetSprText(*m_konular, r, 2, N_TVAR(rs->value(1)).trimmed());
        }
    });
    if (m_konular->maxRows() > 0)
        konuSec(1);
}

void frmKonuYorum::konuSec(int satir)
{
    m_konu = satir;
    m_konular->setActiveCell(satir, 1);
    GetYorumlar(m_ders, m_konu);
}

void frmKonuYorum::GetYorumlar(int dersSatiri, int konuSatiri)
{
    ImlecBekle();
    m_yorumlar->setMaxRows(0);
    HataYakala(QStringLiteral("GetYorumlar"), [&] {
        EditorDb vt{QString()};
        auto rs = vt->openRecordset(QStringLiteral("Select * from konuyorum where derskodu=? and ")
                                        + KonuKoduKosulu(QStringLiteral("konukodu")) + QStringLiteral(" order by ID"),
                                    {int(N_TVALSayi(GetSprText(*m_dersler, dersSatiri, 2))),
                                     GetSprText(*m_konular, konuSatiri, 2)},
                                    db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int id = int(N_TVALSayi(rs->value(QStringLiteral("ID"))));
            if (id < 1)
                continue;
            if (m_yorumlar->maxRows() < id)
                m_yorumlar->setMaxRows(id);
            m_yorumlar->setFloat(id, ALT, N_TVALSayi(rs->value(QStringLiteral("Altsinir"))));
            m_yorumlar->setFloat(id, UST, N_TVALSayi(rs->value(QStringLiteral("Ustsinir"))));
            SetSprText(*m_yorumlar, id, ACIKLAMA, N_TVAR(rs->value(QStringLiteral("Aciklama"))).trimmed());
        }
    });
    ImlecNormal();
}

// ---- saving ------------------------------------------------------------------------------------

bool frmKonuYorum::tamMi(int satir) const
{
    return !m_yorumlar->cellText(satir, ALT).trimmed().isEmpty() && !m_yorumlar->cellText(satir, UST).trimmed().isEmpty();
}

bool frmKonuYorum::SetYorumlar(const QString& dersKodu, const QString& dersAdi, const QString& konuKodu,
                               const QString& konuAdi, bool bosIseSil)
{
    if (m_yorumlar->maxRows() == 0 && !bosIseSil)
        return true;
    if (!YazmaYetkisiVarMi(this))
        return false;
    ImlecBekle();
    const bool tamam = KayitYakala(QStringLiteral("SetYorumlar"), QStringLiteral("Konu yorumları"), SinavVeritabaniAdi(), [&] {
        EditorDb vt{QString()};
        Islem islem(vt.vt());
        const int ders = int(N_TVALSayi(dersKodu));
        vt->execute(QStringLiteral("Delete from KonuYorum where derskodu=? and ") + KonuKoduKosulu(QStringLiteral("konukodu")),
                    {ders, konuKodu.trimmed()}, db::FailOnError);
        int id = 0;
        for (int r = 1; r <= m_yorumlar->maxRows(); ++r) {
            if (!tamMi(r))
                continue;
            vt->execute(QStringLiteral("insert into KonuYorum (derskodu, konukodu, ID, ders, konu, Altsinir, Ustsinir, "
                                       "Aciklama) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {ders, konuKodu, ++id, dersAdi, konuAdi, NetSiniri(m_yorumlar->cellText(r, ALT)).value_or(0.0),
                         NetSiniri(m_yorumlar->cellText(r, UST)).value_or(0.0), m_yorumlar->cellText(r, ACIKLAMA).trimmed()},
                        db::FailOnError);
        }
        islem.onayla();
    });
    ImlecNormal();
    return tamam;
}

bool frmKonuYorum::kaydet(bool bosIseSil)
{
    if (m_ders == 0 || m_konu == 0)
        return false;
    return SetYorumlar(GetSprText(*m_dersler, m_ders, 2), GetSprText(*m_dersler, m_ders, 1),
                       GetSprText(*m_konular, m_konu, 2), GetSprText(*m_konular, m_konu, 1), bosIseSil);
}

bool frmKonuYorum::YorumlariKontrolEt()
{
    if (m_yorumlar->maxRows() == 0)
        return false;
    for (int r = m_yorumlar->maxRows(); r >= 1; --r) {
        const NetAraligi a{m_yorumlar->cellText(r, ALT), m_yorumlar->cellText(r, UST), QString()};
        if ((a.alt.trimmed().isEmpty() && a.ust.trimmed().isEmpty()) || AralikSifirMi(a))
            m_yorumlar->deleteRow(r);
    }
    QList<NetAraligi> araliklar;
    for (int r = 1; r <= m_yorumlar->maxRows(); ++r)
        araliklar.append({m_yorumlar->cellText(r, ALT), m_yorumlar->cellText(r, UST), QString()});
    const QString onEk = GetSprText(*m_dersler, m_ders, 1) + QStringLiteral(" dersine ve ") + GetSprText(*m_konular, m_konu, 1)
                         + QStringLiteral(" konusuna ait ");
    return AraliklariSor(
        araliklar, onEk, GetSprText(*m_dersler, m_ders, 3),
        [&](const QString& soru) {
            return showBox(this, soru, QStringLiteral("Dikkat"), Icon::Question, Buttons::YesNo) == Answer::Yes;
        },
        [&](const QString& neden) { showBox(this, neden, QStringLiteral("Dikkat"), Icon::Exclamation); });
}

void frmKonuYorum::konudanAyril()
{
    if (YorumlariKontrolEt())
        kaydet();
}

void frmKonuYorum::cmdKaydet_Click()
{
    if (YorumlariKontrolEt() && kaydet())
        showBox(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), QStringLiteral("Dikkat"),
                Icon::Information);
}

// ---- keys and rows -----------------------------------------------------------------------------

void frmKonuYorum::dersTusu(int& tus)
{
    const int r = m_dersler->activeRow();
    if (tus == Yukari && r > 1)
        dersSec(r - 1);
    else if (tus == Asagi && r < m_dersler->maxRows())
        dersSec(r + 1);
    else if (tus == Sag && m_konular->maxRows() > 0) {
        m_konuView->setFocus();
        konuSec(1);
    } else
        return;
    tus = 0;
}

void frmKonuYorum::konuTusu(int& tus)
{
    const int r = m_konular->activeRow();
    if (tus == Yukari && r > 1) {
        konudanAyril();
        konuSec(r - 1);
    } else if (tus == Asagi && r < m_konular->maxRows()) {
        konudanAyril();
        konuSec(r + 1);
    } else if (tus == Sol && m_dersler->maxRows() > 0) {
        m_dersView->setFocus();
        dersSec(std::max(m_dersler->activeRow(), 1));
    } else if (tus == Sag) {
        m_yorumView->setFocus();
        if (m_yorumlar->maxRows() > 0)
            m_yorumlar->setActiveCell(1, 1);
    } else
        return;
    tus = 0;
}

void frmKonuYorum::yorumTusu(int& tus)
{
    const int r = m_yorumlar->activeRow();
    if (tus == Enter && m_yorumlar->activeCol() == ACIKLAMA && r > 0) {
        const NetAraligi a{m_yorumlar->cellText(r, ALT), m_yorumlar->cellText(r, UST), QString()};
        if (a.alt.trimmed().isEmpty() && a.ust.trimmed().isEmpty())
            showBox(this, QStringLiteral("Net Alt Sınırı ve Net Üst Sınırı bilgilerini boş bırakamazsınız."),
                    QStringLiteral("Dikkat"), Icon::Information);
        else if (AralikSifirMi(a))
            showBox(this, QStringLiteral("Net Alt Sınırı ve Net Üst Sınırı bilgilerine sıfır değerini veremezsiniz."),
                    QStringLiteral("Dikkat"), Icon::Information);
        else if (YorumlariKontrolEt())
            kaydet();
    } else if (tus == Sol) {
        m_konuView->setFocus();
    } else if (tus == F2) {
        if (r > 0 && tamMi(r)) {
            satirEkle(m_yorumlar->maxRows() + 1);
            m_yorumlar->setActiveCell(m_yorumlar->maxRows(), ALT);
        }
    } else if (tus == F3) {
        if (m_yorumlar->maxRows() > 0 && r > 0)
            satirSil(r, QStringLiteral("Dikkat"), true);
    } else {
        return;
    }
    tus = 0;
}

void frmKonuYorum::satirEkle(int satir)
{
    m_yorumlar->insertRow(std::min(satir, m_yorumlar->maxRows() + 1));
}

void frmKonuYorum::satirSil(int satir, const QString& baslik, bool kontrolle)
{
    if (showBox(this, kSilSorusu, baslik, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    m_yorumlar->deleteRow(satir);
    if (!kontrolle)
        kaydet();
    else if (m_yorumlar->maxRows() == 0)
        // The only band removed: the topic keeps no bands.
        kaydet(true);
    else if (YorumlariKontrolEt())
        kaydet();
}
