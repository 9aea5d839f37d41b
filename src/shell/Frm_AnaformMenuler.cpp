// The menu trees with the dispatch, the side menus, and the year and exam menus.
#include "shell/Frm_Anaform.h"

#include "core/ContextLoading.h"
#include "core/ExamCatalogue.h"
#include "core/GridHelpers.h"
#include "core/Processes.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/shell/CursorService.h"
#include "shell/CalismaSinavi.h"
#include "shell/KomutSatiri.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/PencereTablosu.h"
#include "shell/YetkiKontrolu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr int kAnahtarRolu = Qt::UserRole;

// The exam number at the front of an exam item's caption ("3 -  ( ... )  ...").
double sinavNoOku(const QString& baslik)
{
    const QVariant parcalar = Parcala(baslik, QStringLiteral("-"));
    const QString ilk = parcalar.typeId() == QMetaType::QStringList ? parcalar.toStringList().value(0) : QString();
    return N_TVALSayi(ilk);
}

} // namespace

void Frm_Anaform::MenuAgaciniOlustur()
{
    const QIcon simge = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (QTreeWidget* agac : m_agaclar) {
        agac->setVisible(true);
        agac->clear();
    }
    for (const MenuAnahtari& m : MenuAnahtarlari()) {
        auto* dugum = new QTreeWidgetItem(m_agaclar.at(m.agac), {m.baslik});
        dugum->setData(0, kAnahtarRolu, m.anahtar);
        dugum->setIcon(0, simge);
    }
    ExpandTreeView();
}

void Frm_Anaform::ExpandTreeView()
{
    for (QTreeWidget* agac : m_agaclar) {
        if (agac->topLevelItemCount() == 0)
            continue;
        agac->setCurrentItem(agac->topLevelItem(0));
        agac->expandAll();
        agac->scrollToItem(agac->topLevelItem(0));
    }
}

void Frm_Anaform::Treeview1_Click(int index)
{
    WorkingContext& c = ctx();
    QString anahtar;
    if (c.KomutSatiriModu) {
        anahtar = c.KomutSatiriMenuAnahtari;
        // A line refused before its key was taken opens nothing; its own box told why. The line's
        // user, once logged in, is weighed by the same check as the menu's.
        if (anahtar.isEmpty() || !KomutSatiriKullanicisiniDogrula(this) || !YetkiyiDenetle(anahtar, this, windowTitle()))
            return;
    } else {
        QTreeWidget* agac = m_agaclar.value(index);
        if (!agac || agac->topLevelItemCount() == 0 || !agac->currentItem())
            return;
        anahtar = agac->currentItem()->data(0, kAnahtarRolu).toString().trimmed();
        if (!FonksiyonaIzinVer(anahtar, this, windowTitle()))
            return;
    }

    const MenuAnahtari* menu = MenuAnahtariBul(anahtar);
    if (!menu)
        return;
    if (anahtar == QLatin1String("H1")) {
        m_agaclar.at(index)->setFocus();
        AdresAc(c.VeriYolu + QStringLiteral("\\SbsHelp.htm"));
        return;
    }
    setEnabled(false);
    if (anahtar == QLatin1String("O1"))
        Mnu_Yedeleri_Geriye_Yukle_Click();
    else
        PencereAc(anahtar, menu->sahipsiz ? nullptr : this);
    CursorService::set(Pointer::Default);
    setEnabled(true);
    if (!c.KomutSatiriModu) {
        m_agaclar.at(index)->setFocus();
        Form_Activate();
    }
}

void Frm_Anaform::Treeview1_KeyDown(int index, int tusKodu)
{
    if (tusKodu == Qt::Key_Escape || tusKodu == Qt::Key_Left) {
        MenuKilitli = true;
        Label1_Click(index);
    }
}

bool Frm_Anaform::eventFilter(QObject* nesne, QEvent* olay)
{
    if (auto* agac = qobject_cast<QTreeWidget*>(nesne); agac && olay->type() == QEvent::KeyPress) {
        const int i = m_agaclar.indexOf(agac);
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            Treeview1_Click(i);
            return true;
        }
        if (tus == Qt::Key_Escape || tus == Qt::Key_Left) {
            Treeview1_KeyDown(i, tus);
            return true;
        }
    }
    if (auto* l = qobject_cast<QLabel*>(nesne); l && m_etiketler.contains(l)) {
        const int i = m_etiketler.indexOf(l);
        if (olay->type() == QEvent::MouseButtonPress) {
            Label1_Click(i);
            return true;
        }
        if (olay->type() == QEvent::Enter || olay->type() == QEvent::MouseMove)
            Label1_MouseMove(i);
    }
    if (auto* kutu = qobject_cast<QLineEdit*>(nesne); kutu && m_odakKutulari.contains(kutu)) {
        const int i = m_odakKutulari.indexOf(kutu);
        if (olay->type() == QEvent::FocusIn)
            Text2_GotFocus(i);
        if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            if (tus != Qt::Key_Escape) {
                Text2_KeyDown(i, tus);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(nesne, olay);
}

// Highlights entry k and brings its tree to the front.
void Frm_Anaform::RenkBelirle(int k)
{
    if (k < 0 || k >= m_etiketler.size())
        return;
    for (int i = 0; i < m_etiketler.size(); ++i)
        m_etiketler.at(i)->setStyleSheet(i == k ? QStringLiteral("color: #0000ff;") : QStringLiteral("color: #ffffff;"));
    m_shape1->move(m_shape1->x(), m_etiketler.at(k)->y() - 2);
    QTreeWidget* agac = m_agaclar.at(k);
    m_agacYigini->setCurrentWidget(agac);
    if (agac->topLevelItemCount() > 0) {
        agac->setCurrentItem(agac->topLevelItem(0));
        agac->scrollToItem(agac->topLevelItem(0));
    }
}

void Frm_Anaform::Text2_GotFocus(int index)
{
    if (!MenuKilitli)
        RenkBelirle(index);
    AktifMenuIndeksi = index;
}

void Frm_Anaform::Label1_MouseMove(int index)
{
    if (MenuKilitli || index == SonUzerindekiMenu)
        return;
    m_odakKutulari.at(index)->setFocus();
    Text2_GotFocus(index);
    SonUzerindekiMenu = index;
}

void Frm_Anaform::Label1_Click(int index)
{
    MenuKilitli = !MenuKilitli;
    if (MenuKilitli) {
        m_imgKilit->move(m_imgKilit->x(), m_etiketler.at(index)->y() + 6);
        m_imgKilit->show();
        m_agacYigini->setCurrentWidget(m_agaclar.at(index));
        m_agaclar.at(index)->setFocus();
    } else {
        m_imgKilit->hide();
        m_odakKutulari.at(index)->setFocus();
    }
    RenkBelirle(index);
    AktifMenuIndeksi = index;
}

void Frm_Anaform::Text2_KeyDown(int /*index*/, int tusKodu)
{
    const int adet = m_odakKutulari.size();
    switch (tusKodu) {
    case Qt::Key_Down:
        if (!MenuKilitli)
            AktifMenuIndeksi = (AktifMenuIndeksi + 1) % adet;
        RenkBelirle(AktifMenuIndeksi);
        break;
    case Qt::Key_Up:
        if (!MenuKilitli)
            AktifMenuIndeksi = AktifMenuIndeksi == 0 ? adet - 1 : AktifMenuIndeksi - 1;
        RenkBelirle(AktifMenuIndeksi);
        break;
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_agaclar.at(AktifMenuIndeksi)->topLevelItemCount() > 0)
            Label1_Click(AktifMenuIndeksi);
        break;
    default:
        break;
    }
}

void Frm_Anaform::MenudeYillarOlustur()
{
    WorkingContext& c = ctx();
    while (m_yilOgeleri.size() > 1)
        delete m_yilOgeleri.takeLast();
    QAction* ilk = m_yilOgeleri.first();
    ilk->setText(QString());
    ilk->setChecked(false);
    for (int i = 1; i < c.Yillar.size(); ++i) {
        const QString yil = c.Yillar.at(i);
        if (i - 1 >= m_yilOgeleri.size()) {
            auto* oge = m_yilSec->addAction(QString());
            const int sira = m_yilOgeleri.size();
            oge->setObjectName(QStringLiteral("Mnu_Ders_Yili(%1)").arg(sira));
            oge->setCheckable(true);
            connect(oge, &QAction::triggered, this, [this, sira] { Mnu_Ders_Yili_Click(sira); });
            m_yilOgeleri.append(oge);
        }
        QAction* oge = m_yilOgeleri.at(i - 1);
        oge->setText(QStringLiteral("%1-%2").arg(yil).arg(N_TVALSayi(yil) + 1));
        oge->setChecked(false);
    }
    ilk->setVisible(!ilk->text().isEmpty());
    for (QAction* oge : std::as_const(m_yilOgeleri)) {
        if (!c.AktifYil.isEmpty() && oge->text().startsWith(c.AktifYil.left(4))) {
            oge->setChecked(true);
            break;
        }
    }
}

void Frm_Anaform::MenudeSinavOlustur()
{
    WorkingContext& c = ctx();
    while (m_sinavOgeleri.size() > 1)
        delete m_sinavOgeleri.takeLast();
    FindSinavNolari();
    for (QAction* oge : std::as_const(m_sinavOgeleri)) {
        if (!oge->data().toString().isEmpty() && N_TVALSayi(oge->data()) == c.AktifSinavNo) {
            oge->setChecked(true);
            m_lblYil->setText(QStringLiteral("Sınav no : %1").arg(c.AktifSinavNo));
            SinavSatirinaGit();
            break;
        }
    }
}

// Item 0 is emptied as well when the working year has no exam, so the menu never offers an exam
// of another year as this year's working exam.
void Frm_Anaform::FindSinavNolari()
{
    WorkingContext& c = ctx();
    m_sprNoTablo->setMaxRows(0);
    QAction* ilk = m_sinavOgeleri.first();
    ilk->setText(QString());
    ilk->setData(QString());
    ilk->setChecked(false);
    ilk->setVisible(false);
    const int yilSira = KatalogYilSirasi(c.AktifYil);
    if (yilSira < 0)
        return;
    const QList<SinavKaydi>& sinavlar = c.SinavKatalogu.at(yilSira).Sinavlar;
    m_sprNoTablo->setMaxRows(int(sinavlar.size()) - 1);
    for (int j = 1; j < sinavlar.size(); ++j) {
        const SinavKaydi& s = sinavlar.at(j);
        if (j > 1) {
            auto* oge = m_sinavNoSec->addAction(QString());
            const int sira = m_sinavOgeleri.size();
            oge->setObjectName(QStringLiteral("mnu_sinavno(%1)").arg(sira));
            oge->setCheckable(true);
            connect(oge, &QAction::triggered, this, [this, sira] { mnu_sinavno_Click(sira); });
            m_sinavOgeleri.append(oge);
        }
        QAction* oge = m_sinavOgeleri.at(j - 1);
        oge->setText(QStringLiteral("%1 -  ( %2 )  %3").arg(s.SinavNo).arg(s.Tarih, s.Aciklama));
        oge->setData(QString::number(s.SinavNo));
        oge->setChecked(false);
        oge->setVisible(true);
        SetSprText(*m_sprNoTablo, j, 1, s.SinavNo);
        SetSprText(*m_sprNoTablo, j, 2, s.Tarih);
        SetSprText(*m_sprNoTablo, j, 3, s.Aciklama);
    }
}

void Frm_Anaform::Mnu_Ders_Yili_Click(int index)
{
    QAction* secilen = m_yilOgeleri.value(index);
    if (!secilen || secilen->text().isEmpty())
        return;
    // A triggered checkable action has already flipped its tick: "already ticked" is the state
    // before the click, which the other items no longer show, so the working year decides.
    if (secilen->text().left(4) == ctx().AktifYil) {
        secilen->setChecked(true);
        return;
    }
    for (QAction* oge : std::as_const(m_yilOgeleri))
        oge->setChecked(oge == secilen);
    ctx().AktifYil = secilen->text().left(4);
    GetSabitBilgiler(0);
    MenudeSinavOlustur();
    dersaneResmiGuncelle();
    BaslikBilgisiYaz();
}

void Frm_Anaform::mnu_sinavno_Click(int index)
{
    WorkingContext& c = ctx();
    QAction* secilen = m_sinavOgeleri.value(index);
    if (!secilen || secilen->data().toString().isEmpty())
        return;
    const double no = sinavNoOku(secilen->text());
    if (no == c.AktifSinavNo) {
        secilen->setChecked(true);
        return;
    }
    for (QAction* oge : std::as_const(m_sinavOgeleri))
        oge->setChecked(oge == secilen);
    CalismaSinaviniSakla(static_cast<qint32>(no));
    SinavSatirinaGit();
    GetSabitBilgiler(0);
    BaslikBilgisiYaz();
    dersaneResmiGuncelle();
    if (c.AktifSinavKodu.isEmpty()) {
        // The code is one of the exam's fixed settings: the window takes the rights of "Sabit
        // Bilgiler", not the write right the last opened function left.
        if (YetkiyiDenetle(QStringLiteral("frk_sinavKodu"), this, windowTitle()))
            pencereAcVeYenile(QStringLiteral("frk_sinavKodu"));
    }
}
