#include "exam/ExamMessages.h"

Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler, const QString& baslik)
{
    return showBox(sahip, metin, baslik, simge, dugmeler);
}

void PencereHenuzYok(QWidget* sahip, const QString& pencereAdi)
{
    DikkatMesaji(sahip, QStringLiteral("\"%1\" penceresi bu sürümde henüz kullanılamıyor.").arg(pencereAdi),
                 Icon::Information);
}
