#include "exam/ExamMessages.h"

Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler, const QString& baslik)
{
    return showBox(sahip, metin, baslik, simge, dugmeler);
}

void PencereHenuzYok(QWidget* sahip)
{
    DikkatMesaji(sahip, QStringLiteral("Bu işlev henüz kullanılamıyor."), Icon::Information);
}
