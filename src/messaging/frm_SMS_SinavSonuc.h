#pragma once

#include "messaging/SmsMesajPenceresi.h"
#include "messaging/SmsOgrenciListeleri.h"

class QCheckBox;

// "Sınav ve Devamsızlık Mesajı Gönderme": texts each ticked student of the ticked classes, or
// the parent, the student's own result in one of six styles, between a header and a closing.
class frm_SMS_SinavSonuc : public SmsMesajPenceresi {
    Q_OBJECT
public:
    explicit frm_SMS_SinavSonuc(QWidget* sahip = nullptr);

    GridTable& SprOgrenci() { return ogrenciler(); }
    void OgrenciGetir();

protected:
    void ogrenciSatirinaGelindi(int satir) override { BilgiYaz(satir); }
    void siniflarTiklandi(int satir, bool cift) override;

private:
    void BilgiYaz(int satir);
    SmsMesajStili stil() const;
    void cmdSprIsaret_Click();
    void Command2_Click();

    QPushButton* cmdSprIsaret;
    QCheckBox* chk_TumuIsaretli;
    QList<QRadioButton*> m_stiller;
};
