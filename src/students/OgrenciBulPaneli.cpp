#include "students/OgrenciBulPaneli.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/OgrenciArama.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kEtiketler[] = {" Öğrenci No", " Öğrenci Adı", " Öğrenci Soyadı", " Öğrenci Sınıfı"};

// The boxes a change of box i clears: the number clears all others, a name or the class the
// other name and class boxes.
bool temizlenir(int degisen, int kutu)
{
    return kutu != degisen && kutu != 0;
}

} // namespace

OgrenciBulPaneli::OgrenciBulPaneli(QWidget* pencere, QGroupBox* anaCerceve, OgrenciBulAyarlari ayarlar)
    : QObject(pencere), m_pencere(pencere), m_anaCerceve(anaCerceve), m_ayarlar(std::move(ayarlar))
{
    m_Frame5 = adli(new QGroupBox(anaCerceve), QStringLiteral("Frame5"));
    auto* duzen = new QGridLayout(m_Frame5);
    for (int i = 0; i < 4; ++i) {
        auto* etiket = adli(new QLabel(QString::fromUtf8(kEtiketler[i]), m_Frame5), QStringLiteral("Label1(%1)").arg(i));
        m_txt[size_t(i)] = adli(new QLineEdit(m_Frame5), QStringLiteral("txt(%1)").arg(i));
        etiket->setBuddy(m_txt[size_t(i)]);
        duzen->addWidget(etiket, i, 0);
        duzen->addWidget(m_txt[size_t(i)], i, 1);
        m_txt[size_t(i)]->installEventFilter(this);
        connect(m_txt[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txt_Change(i); });
    }
    m_bul = DugmeYap(m_Frame5, QStringLiteral("bul"), QStringLiteral("Öğrenci &Bul (F10)"));
    duzen->addWidget(m_bul, 4, 1);
    connect(m_bul, &QPushButton::clicked, this, [this] {
        Command1_Click();
        OgrenciAramaDoldur(m_sonKutu);
    });

    m_Frame6 = new QFrame(pencere);
    const OgrenciListesi l = OgrenciListesiKur(m_Frame6);
    m_tablo = l.tablo;
    // Numbers sort by value when a header is clicked (as text 10 would come before 5).
    m_tablo->setCellType(-1, 1, CellType{CellType::Integer});
    m_liste = l.liste;
    connect(m_tablo, &GridTable::dblClicked, this, [this] { tamam_Click(); });
    connect(m_tablo, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == 13)
            tamam_Click();
    });
    connect(m_tablo, &GridTable::clicked, this, [this](int sutun, int satir) {
        if (satir == 0 && sutun >= 1 && m_ayarlar.basliktanSirala)
            SprSirala(*m_tablo, sutun, 1);
    });
    connect(l.tamam, &QPushButton::clicked, this, &OgrenciBulPaneli::tamam_Click);
    connect(l.iptal, &QPushButton::clicked, this, &OgrenciBulPaneli::iptal_Click);
}

void OgrenciBulPaneli::Command1_Click()
{
    m_Frame6->setGeometry(m_pencere->rect());
    m_Frame6->show();
    m_Frame6->raise();
    m_anaCerceve->setEnabled(false);
    m_liste->setFocus();
}

void OgrenciBulPaneli::OgrenciAramaDoldur(int mod)
{
    try {
        ::OgrenciAramaDoldur(*m_tablo, m_txt[size_t(mod)]->text(), mod, m_ayarlar.listeyiKoru);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Ogrenci Getir"), true);
    }
}

void OgrenciBulPaneli::OgrenciEnter()
{
    m_degisimYok = true;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * from cevrim where cev_ogrno=?"),
                                          {AranacakNumara(m_txt[0]->text())}, db::RsType::Snapshot);
        if (!rs->eof()) {
            const QString ad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
            kutulariYaz({AdCevir(ad, 1), AdCevir(ad, 2), N_TVAR(rs->value(QStringLiteral("cev_ogrsnf")))});
        }
    } catch (const PlatformError& e) {
        // The flag stays on until a box next gets the focus.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciEnter"), true);
        return;
    }
    m_degisimYok = false;
}

void OgrenciBulPaneli::kutulariYaz(const std::array<QString, 3>& adSoyadSinif)
{
    for (int i = 1; i < 4; ++i)
        m_txt[size_t(i)]->setText(adSoyadSinif[size_t(i - 1)]);
}

void OgrenciBulPaneli::tamam_Click()
{
    // An empty list has no student to take: the boxes stay as they are.
    if (m_tablo->maxRows() > 0) {
        const int r = std::clamp(m_tablo->activeRow(), 1, m_tablo->maxRows());
        m_degisimYok = true;
        m_txt[0]->setText(GetSprText(*m_tablo, r, 1));
        kutulariYaz({GetSprText(*m_tablo, r, 2), GetSprText(*m_tablo, r, 3), GetSprText(*m_tablo, r, 4)});
        if (m_ayarlar.ogrenciSecildi)
            m_ayarlar.ogrenciSecildi();
    }
    iptal_Click();
}

void OgrenciBulPaneli::iptal_Click()
{
    m_Frame6->hide();
    m_anaCerceve->setEnabled(true);
}

void OgrenciBulPaneli::txt_Change(int index)
{
    if (m_degisimYok)
        return;
    m_degisimYok = true;
    for (int i = 0; i < 4; ++i)
        if (temizlenir(index, i))
            m_txt[size_t(i)]->clear();
    m_degisimYok = false;
    if (m_ayarlar.kutuDegisti)
        m_ayarlar.kutuDegisti();
}

void OgrenciBulPaneli::txt_KeyDown(int index, int tus)
{
    if (index == 0 && (tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
        OgrenciEnter();
        if (m_ayarlar.ogrenciSecildi) {
            m_ayarlar.ogrenciSecildi();
            TumunuSec(m_txt[0]);
        }
        return;
    }
    if (tus == Qt::Key_F10) {
        Command1_Click();
        OgrenciAramaDoldur(index);
    }
    TusIleTabGec(tus);
}

bool OgrenciBulPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    const auto it = std::find(m_txt.begin(), m_txt.end(), nesne);
    if (it == m_txt.end())
        return QObject::eventFilter(nesne, olay);
    const int index = int(it - m_txt.begin());
    QLineEdit* kutu = *it;
    switch (olay->type()) {
    case QEvent::FocusIn:
        if (m_ayarlar.odakRengi) {
            QPalette renk = kutu->palette();
            renk.setColor(QPalette::Base, QColor(244, 210, 210));
            kutu->setPalette(renk);
        }
        m_degisimYok = false;
        // After a click that gave the focus, once the click has placed the caret.
        if (static_cast<QFocusEvent*>(olay)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, kutu, [kutu] { TumunuSec(kutu); });
        else
            TumunuSec(kutu);
        break;
    case QEvent::FocusOut:
        if (m_ayarlar.odakRengi)
            kutu->setPalette(QPalette());
        m_sonKutu = index;
        break;
    case QEvent::KeyPress: {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        txt_KeyDown(index, tus);
        // Enter, the arrows that move the focus and F10 are taken here: Enter would otherwise
        // also press the window's default button.
        return tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down || tus == Qt::Key_Up ||
               tus == Qt::Key_F10;
    }
    default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
}
