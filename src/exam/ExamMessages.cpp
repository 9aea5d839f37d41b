#include "exam/ExamMessages.h"

Answer DikkatMesaji(QWidget* sahip, const QString& metin, Icon simge, Buttons dugmeler, const QString& baslik)
{
    BoxRequest kutu;
    kutu.text = metin;
    kutu.title = baslik;
    kutu.icon = simge;
    kutu.buttons = dugmeler;
    kutu.owner = sahip;
    return MessageBoxService::instance().show(kutu);
}

void PencereHenuzYok(QWidget* sahip, const QString& pencereAdi)
{
    DikkatMesaji(sahip, QStringLiteral("\"%1\" penceresi bu sürümde henüz kullanılamıyor.").arg(pencereAdi),
                 Icon::Information);
}
