#include "core/window/SinavBasligi.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

SinavBaslikKutulari SinavBaslikKutulariYap(QWidget* sahip, QGridLayout* duzen)
{
    const auto kutu = [&](const QString& ad, const QString& etiket, int satir) {
        auto* k = adli(new QLineEdit(sahip), ad);
        k->setReadOnly(true);
        duzen->addWidget(new QLabel(etiket, sahip), satir, 0);
        duzen->addWidget(k, satir, 1);
        return k;
    };
    return {kutu(QStringLiteral("txtSinavNo"), QStringLiteral(" Sınav No"), 0),
            kutu(QStringLiteral("txtSinavAciklama"), QStringLiteral(" Sınav Açıklaması"), 1),
            kutu(QStringLiteral("txtSinavTarih"), QStringLiteral(" Sınav Tarihi"), 2)};
}
