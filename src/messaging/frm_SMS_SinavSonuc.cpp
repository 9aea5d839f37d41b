#include "messaging/frm_SMS_SinavSonuc.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "exam/Kutular.h"
#include "messaging/SinavSonucMetni.h"
#include "messaging/SmsYardimcilari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frm_SMS_SinavSonuc::frm_SMS_SinavSonuc(QWidget* sahip)
    : SmsMesajPenceresi({QStringLiteral("frm_SMS_SinavSonuc"), QStringLiteral("Sınav ve Devamsızlık Mesajı Gönderme"),
                         QStringLiteral("SprOgrenci"), 5, 6, true},
                        sahip)
{
    // No close box: the window closes through "Çı&kış" or Esc.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    cmdSprIsaret = DugmeYap(this, QStringLiteral("cmdSprIsaret"), QStringLiteral("&Tümü İşaretsiz"));
    connect(cmdSprIsaret, &QPushButton::clicked, this, &frm_SMS_SinavSonuc::cmdSprIsaret_Click);
    m_solPanel->addWidget(cmdSprIsaret);

    auto* Command5 = DugmeYap(this, QStringLiteral("Command5"), QStringLiteral("Öğrenci &Getir"));
    connect(Command5, &QPushButton::clicked, this, &frm_SMS_SinavSonuc::OgrenciGetir);
    m_ortaPanel->addWidget(Command5);

    // The tick-all box lies over the header of the tick column.
    chk_TumuIsaretli = adli(new QCheckBox(m_ogrenciGorunumu->horizontalHeader()), QStringLiteral("chk_TumuIsaretli"));
    chk_TumuIsaretli->move(3, 3);
    connect(chk_TumuIsaretli, &QCheckBox::clicked, this, [this](bool isaretli) { ogrencileriIsaretle(isaretli); });

    auto* stiller = adli(new QGroupBox(QStringLiteral("Mesaja Eklenecek Bilgiler Ne ?"), this), QStringLiteral("Frame2"));
    auto* stilDuzeni = new QVBoxLayout(stiller);
    const char* basliklar[] = {"Tüm Puanlarını Göster", "Dersin D-Y' larını Göster", "Puan ve Ders D-Y",
                               "Detaysız",              "Detaylı-1",                 "Detaylı-2"};
    for (int i = 0; i < 6; ++i) {
        auto* b = adli(new QRadioButton(QString::fromUtf8(basliklar[i]), stiller), QStringLiteral("Option%1").arg(6 + i));
        connect(b, &QRadioButton::clicked, this, &frm_SMS_SinavSonuc::OgrenciGetir);
        stilDuzeni->addWidget(b);
        m_stiller << b;
    }
    m_stiller.first()->setChecked(true);
    m_sagPanel->insertWidget(0, stiller);
    connect(Command2, &QPushButton::clicked, this, &frm_SMS_SinavSonuc::Command2_Click);

    m_yukleniyor = true;
    SinavSonucListesiniHazirla(SprOgrenci());
    m_yukleniyor = false;
    siniflariDoldur(true, QStringLiteral("SinifGetir"));
    kutuyaYaz(basliktxt, ctx().OkulIsmi);
    kutuyaYaz(txtSON, QStringLiteral(" Bilginize sunariz."));
    HataYakala(QStringLiteral("frm_SMS_SinavSonuc"), [] {
        SinavDbOturumu oturum;
        auto rs = sinavDb().openRecordset(QStringLiteral("select Sb_SinavNetDegeri from SabitBilgiler"), db::RsType::Snapshot);
        if (!rs->eof())
            ctx().SinavNetDegeri = SinavNetDegeriOku(rs->value(0));
        SoruSayilariniYukle();
    });
    chk_TumuIsaretli->raise();
}

SmsMesajStili frm_SMS_SinavSonuc::stil() const
{
    for (int i = 0; i < m_stiller.size(); ++i)
        if (m_stiller[i]->isChecked())
            return SmsMesajStili(6 + i);
    return SmsMesajStili::TumPuanlar;
}

void frm_SMS_SinavSonuc::siniflarTiklandi(int satir, bool cift)
{
    if (!cift || satir < 1)
        return;
    SprOgrenci().setMaxRows(0);
    isaretDegistir(spr1(), satir);
}

void frm_SMS_SinavSonuc::cmdSprIsaret_Click()
{
    const bool isaretle = cmdSprIsaret->text() != QStringLiteral("&Tümü İşaretsiz");
    cmdSprIsaret->setText(isaretle ? QStringLiteral("&Tümü İşaretsiz") : QStringLiteral("&Tümü İşaretli"));
    for (int r = 1; r <= spr1().maxRows(); ++r)
        spr1().setCellText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
}

void frm_SMS_SinavSonuc::OgrenciGetir()
{
    SprOgrenci().setMaxRows(0);
    const QStringList siniflar = SmsIsaretliSiniflar(spr1());
    if (siniflar.isEmpty()) {
        HataKutusu(this, QStringLiteral("Seçili sınıf bulunamadı"), QStringLiteral("Dikkat"));
        return;
    }
    mesajtxt->clear();
    const bool tamam = HataYakala(QStringLiteral("öğrenci getir"),
                                  [&] { SinavSonucOgrencileriniGetir(SprOgrenci(), siniflar, stil()); });
    chk_TumuIsaretli->raise();
    if (tamam && SprOgrenci().maxRows() > 0)
        BilgiYaz(1);
}

void frm_SMS_SinavSonuc::BilgiYaz(int satir)
{
    // A cell that does not convert is reported and the box keeps its text; nothing reaches the
    // event loop from the active-row preview.
    HataYakala(QStringLiteral("BilgiYaz"),
               [&] { kutuyaYaz(mesajtxt, SinavSonucMetni(SprOgrenci(), satir, stil(), CalismaSinavSonucBilgileri())); });
}

void frm_SMS_SinavSonuc::Command2_Click()
{
    smsGonder(
        [this](int satir) {
            BilgiYaz(satir);
            QString metin = kutuMetni(basliktxt).trimmed() + QLatin1Char(' ') + kutuMetni(mesajtxt).trimmed() +
                            QLatin1Char(' ') + kutuMetni(txtSON).trimmed();
            return SmsMetniDuzenle(metin);
        },
        3, QStringLiteral("DV"));
}
