#include "messaging/frm_SMS_herkese.h"

#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "exam/Kutular.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "messaging/SmsYardimcilari.h"
#include "platform/grid/GridTable.h"

#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

frm_SMS_herkese::frm_SMS_herkese(QWidget* sahip)
    : SmsMesajPenceresi({QStringLiteral("frm_SMS_herkese"), QStringLiteral("Toplu Mesaj Gönderimi"), QStringLiteral("spr2"),
                         6, 5, false},
                        sahip)
{
    GridDesign tasarim;
    tasarim.columns = {{QString(), 3, false, CellType::checkBox()},
                       {QStringLiteral("Numara"), 7, false, CellType::integer(0, 2147483647)},
                       {QStringLiteral("Sınıf"), 6, false, CellType::staticText()},
                       {QStringLiteral("Ad Soyad"), 20, false, CellType::staticText()},
                       {QStringLiteral("Öğrenci"), 12, false, CellType::text()},
                       {QStringLiteral("Veli"), 12, false, CellType::text()}};
    spr2().applyDesign(tasarim);
    spr2().setLocked(-1, 1, true);
    spr2().setLocked(-1, 2, true);

    Command3 = DugmeYap(this, QStringLiteral("Command3"), QStringLiteral("Tü&mü İşaretli"));
    connect(Command3, &QPushButton::clicked, this, [this] {
        const bool isaretle = Command3->text() == QStringLiteral("Tü&mü İşaretli");
        Command3->setText(isaretle ? QStringLiteral("Tü&mü İşaretsiz") : QStringLiteral("Tü&mü İşaretli"));
        for (int r = 1; r <= spr1().maxRows(); ++r)
            spr1().setCellText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
        OgrenciGetir();
    });
    m_solPanel->addWidget(Command3);
    Command4 = DugmeYap(this, QStringLiteral("Command4"), QStringLiteral("&Tümü İşaretli"));
    connect(Command4, &QPushButton::clicked, this, [this] {
        const bool isaretle = Command4->text() == QStringLiteral("&Tümü İşaretli");
        Command4->setText(isaretle ? QStringLiteral("&Tümü İşaretsiz") : QStringLiteral("&Tümü İşaretli"));
        ogrencileriIsaretle(isaretle);
    });
    m_ortaPanel->addWidget(Command4);
    connect(Command2, &QPushButton::clicked, this, &frm_SMS_herkese::Command2_Click);
    // Esc presses the send button here, not the exit.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, Command2, &QPushButton::click);

    m_yukleniyor = true;
    siniflariDoldur(false, QStringLiteral("sinif getir"));
    m_yukleniyor = false;
    kutuyaYaz(basliktxt, ctx().OkulIsmi);
}

void frm_SMS_herkese::siniflarTiklandi(int satir, bool cift)
{
    if (cift || m_yukleniyor || satir < 1 || spr1().maxRows() == 0)
        return;
    isaretDegistir(spr1(), satir);
    OgrenciGetir();
}

void frm_SMS_herkese::OgrenciGetir()
{
    HataYakala(QStringLiteral("öğrenci getir"), [this] { SmsSinifOgrencileriniGetir(spr2(), SmsIsaretliSiniflar(spr1())); });
}

void frm_SMS_herkese::Command2_Click()
{
    QString metin = kutuMetni(basliktxt) + QLatin1Char(' ') + kutuMetni(mesajtxt);
    const QString sms = SmsMetniDuzenle(metin);
    smsGonder([&](int) { return sms; }, 5, QStringLiteral("DO"));
}
