#include "exam/ExamEditors.h"

#include "exam/ExamMessages.h"
#include "exam/frmBasariSinirlari.h"
#include "exam/frmDersSabitleri.h"
#include "exam/frmKisayolSabitleri.h"
#include "exam/frmKonuTanimlama.h"
#include "exam/frmSoruSayilari.h"
#include "exam/frmYorumlar.h"
#include "exam/frk_sinavKodu.h"

void SoruSayilariAc(QWidget*, QString& yol)
{
    quint8 besDers = 0;
    frmSoruSayilari::FormOpen(yol, besDers);
}
void DersSabitleriAc(QWidget*, QString& yol) { frmDersSabitleri::FormOpen(yol); }
void KisayolSabitleriAc(QWidget*, QString& yol) { frmKisayolSabitleri::FormOpen(yol); }
void BasariSinirlariAc(QWidget*, QString& yol) { frmBasariSinirlari::FormOpen(yol); }
void KonuTanimlamaAc(QWidget*, QString& yol) { frmKonuTanimlama::FormOpen(yol); }
void SinavKoduAc(QWidget* sahip, QString& yol) { frk_sinavKodu::FormOpen(yol, sahip); }
void YorumlarAc(QWidget*, QString& yol) { frmYorumlar::FormOpen(yol); }

std::function<void(QWidget*)> SmsSabitleriPenceresi;

void SmsSabitleriAc(QWidget* sahip)
{
    if (SmsSabitleriPenceresi)
        SmsSabitleriPenceresi(sahip);
    else
        PencereHenuzYok(sahip);
}
