#include "exam/ExamMessages.h"
#include "core/window/Kutular.h"

Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler, const QString& baslik)
{
    return showBox(sahip, metin, baslik, simge, dugmeler);
}

void PencereHenuzYok(QWidget* sahip)
{
    IslevHenuzYok(sahip);
}

QString SorusuOlanDersYok()
{
    return QStringLiteral("Sınavda sorusu olan ders yok (Soru Sayıları): cevap anahtarına kaydedilecek soru bulunmadı.");
}

void ListelenecekOgrenciYok(QWidget* sahip, const QString& neden)
{
    DikkatMesaji(sahip, QStringLiteral("Listelenecek öğrenci bulunamadı.\r\n") + neden, Icon::Information);
}
