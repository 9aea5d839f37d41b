#pragma once

#include "messaging/SmsMesajPenceresi.h"

// "Toplu Mesaj Gönderimi": one free text, after a header, to the students or parents of the
// ticked classes.
class frm_SMS_herkese : public SmsMesajPenceresi {
    Q_OBJECT
public:
    explicit frm_SMS_herkese(QWidget* sahip = nullptr);

    GridTable& spr2() { return ogrenciler(); }

protected:
    void siniflarTiklandi(int satir, bool cift) override;

private:
    void OgrenciGetir();
    void Command2_Click();

    QPushButton* Command3;
    QPushButton* Command4;
};
