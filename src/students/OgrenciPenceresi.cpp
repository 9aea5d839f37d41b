#include "students/OgrenciPenceresi.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

OgrenciPenceresi::OgrenciPenceresi(QWidget* sahip, const QString& ad, const QString& baslik, OgrenciBulAyarlari ayarlar,
                                   const QString& yardimKutusu, const QString& yardimMetni,
                                   const QString& dersCercevesiBasligi)
    : QDialog(sahip)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    Frame1 = adli(new QGroupBox(QStringLiteral("Öğrenci Bilgisi "), this), QStringLiteral("Frame1"));
    m_panel = new OgrenciBulPaneli(this, Frame1, std::move(ayarlar));
    frmDortDers = adli(new QGroupBox(dersCercevesiBasligi, Frame1), QStringLiteral("frmDortDers"));
    frmSekizDers = adli(new QGroupBox(dersCercevesiBasligi, Frame1), QStringLiteral("frmSekizDers"));
    auto* duzen = new QGridLayout(Frame1);
    duzen->addWidget(m_panel->Frame5(), 0, 0);
    duzen->addWidget(frmDortDers, 1, 0);
    duzen->addWidget(frmSekizDers, 1, 0);
    m_dugmeler = new QHBoxLayout;
    duzen->addLayout(m_dugmeler, 2, 0);
    help = DugmeYap(Frame1, QStringLiteral("help"), QStringLiteral("Yardım"));
    cmd_cikis = DugmeYap(Frame1, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    connect(help, &QPushButton::clicked, this, &OgrenciPenceresi::help_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);
    (new QVBoxLayout(this))->addWidget(Frame1);

    yardim = adli(new QGroupBox(QStringLiteral(" Yardım "), this), QStringLiteral("yardim"));
    yardim->setAutoFillBackground(true);
    auto* yardimDuzeni = new QVBoxLayout(yardim);
    auto* metin = adli(new QPlainTextEdit(yardimMetni, yardim), yardimKutusu);
    metin->setReadOnly(true);
    auto* kapat = DugmeYap(yardim, QStringLiteral("kapat"), QStringLiteral("Kapat"));
    kapat->setFlat(true);
    yardimDuzeni->addWidget(metin);
    yardimDuzeni->addWidget(kapat);
    yardim->hide();
    connect(kapat, &QPushButton::clicked, this, &OgrenciPenceresi::kapat_Click);

    // The exam's family shows its own course frame for the whole time the window is open.
    (ctx().BesDers == 1 ? frmSekizDers : frmDortDers)->hide();
}

QList<QList<QLineEdit*>> OgrenciPenceresi::dersKutulari(QGroupBox* cerceve, const QStringList& dersler,
                                                        const QStringList& satirlar,
                                                        const std::function<QString(int, int)>& ad)
{
    auto* tablo = new QGridLayout(cerceve);
    for (int s = 0; s < satirlar.size(); ++s)
        tablo->addWidget(new QLabel(satirlar[s], cerceve), s + 1, 0);
    QList<QList<QLineEdit*>> kutular;
    for (int d = 0; d < dersler.size(); ++d) {
        auto* etiket = new QLabel(dersler[d], cerceve);
        etiket->setAlignment(Qt::AlignCenter);
        tablo->addWidget(etiket, 0, d + 1);
        QList<QLineEdit*> sutun;
        for (int s = 0; s < satirlar.size(); ++s) {
            auto* kutu = adli(new QLineEdit(cerceve), ad(d, s));
            kutu->setAlignment(Qt::AlignCenter);
            kutu->setMaximumWidth(70);
            tablo->addWidget(kutu, s + 1, d + 1);
            sutun << kutu;
        }
        kutular << sutun;
    }
    return kutular;
}

QLineEdit* OgrenciPenceresi::altKutu(QGroupBox* cerceve, const QString& etiket, const QString& ad)
{
    auto* tablo = static_cast<QGridLayout*>(cerceve->layout());
    const int satir = tablo->rowCount();
    tablo->addWidget(new QLabel(etiket, cerceve), satir, 0, 1, 3, Qt::AlignRight);
    auto* kutu = adli(new QLineEdit(cerceve), ad);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignCenter);
    tablo->addWidget(kutu, satir, 3, 1, 2);
    return kutu;
}

void OgrenciPenceresi::help_Click()
{
    yardim->setGeometry(width() / 6, height() / 6, width() * 2 / 3, height() * 2 / 3);
    yardim->show();
    yardim->raise();
    Frame1->setEnabled(false);
}

void OgrenciPenceresi::kapat_Click()
{
    yardim->hide();
    Frame1->setEnabled(true);
}

void OgrenciPenceresi::changeEvent(QEvent* olay)
{
    QDialog::changeEvent(olay);
    // The window is never maximised or minimised.
    if (olay->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        QTimer::singleShot(0, this, [this] { setWindowState(Qt::WindowNoState); });
}

void OgrenciPenceresi::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}
