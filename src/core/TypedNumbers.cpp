#include "core/TypedNumbers.h"

#include "platform/regional/Regional.h"

OkunanSayi TamSayiOku(const QString& metin, SayiAraligi aralik)
{
    const std::optional<qint64> sayi = Regional::parseWholeNumber(metin);
    if (!sayi)
        return {0, OkunanSayi::TamSayiDegil};
    if (*sayi < aralik.enAz || *sayi > aralik.enCok)
        return {*sayi, OkunanSayi::AralikDisi};
    return {*sayi, OkunanSayi::Yok};
}

QString SayiRetNedeni(const OkunanSayi& okunan, SayiAraligi aralik)
{
    switch (okunan.ret) {
    case OkunanSayi::TamSayiDegil:
        return QStringLiteral("bir tam sayı değil");
    case OkunanSayi::AralikDisi:
        return QStringLiteral("%1 ile %2 arasında olmalıdır").arg(aralik.enAz).arg(aralik.enCok);
    case OkunanSayi::Yok:
        break;
    }
    return {};
}

QString OndalikRetNedeni(const QString& metin, SayiAraligi aralik)
{
    const std::optional<double> sayi = Regional::parseDecimal(metin);
    if (!sayi)
        return QStringLiteral("bir sayı değil");
    if (*sayi < double(aralik.enAz) || *sayi > double(aralik.enCok))
        return SayiRetNedeni({0, OkunanSayi::AralikDisi}, aralik);
    return {};
}

std::optional<QVariant> NumaraSiniri(const QString& metin)
{
    if (metin.trimmed().isEmpty() || Regional::parseWholeNumber(metin) == 0)
        return std::nullopt;
    return AranacakNumara(metin);
}

std::optional<qint64> AraliktakiSayi(const QString& metin, SayiAraligi aralik)
{
    const OkunanSayi okunan = TamSayiOku(metin, aralik);
    return okunan.tamam() ? std::optional<qint64>(okunan.sayi) : std::nullopt;
}

QVariant AranacakNumara(const QString& metin)
{
    const OkunanSayi okunan = OgrenciNumarasiOku(metin);
    return okunan.tamam() ? QVariant(okunan.sayi) : QVariant();
}

OkunanSayi OgrenciNumarasiOku(const QString& metin)
{
    return TamSayiOku(metin, OgrenciNumarasiAraligi);
}

QString OgrenciNumarasiMesaji()
{
    return QStringLiteral("Öğrenci numarası %1 ile %2 arasında bir tam sayı olmalıdır.")
        .arg(OgrenciNumarasiAraligi.enAz)
        .arg(OgrenciNumarasiAraligi.enCok);
}
