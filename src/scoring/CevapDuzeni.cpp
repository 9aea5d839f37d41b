#include "scoring/CevapDuzeni.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/TableDefs.h"
#include "scoring/OgrenciBakis.h"

#include <algorithm>

namespace {

std::array<int, 11> sayilar(const QVector<SiraDersi>& dersler)
{
    std::array<int, 11> s{};
    for (const SiraDersi& d : dersler)
        if (d.kod >= 1 && d.kod <= 10)
            s[size_t(d.kod)] = std::max(d.soruSayisi, 0);
    return s;
}

} // namespace

QVariant CevapDuzeni(const std::array<int, 11>& soruSayisi)
{
    QStringList l;
    for (int kod = 1; kod <= 10; ++kod) {
        if (soruSayisi[size_t(kod)] < 0)
            return {};
        l << QString::number(soruSayisi[size_t(kod)]);
    }
    return l.join(QLatin1Char(','));
}

bool CevapDuzeniTutulur(db::Database& vt)
{
    for (const db::FieldInfo& f : vt.tableDefs().fields(QStringLiteral("OgrenciCevaplari")))
        if (f.name.compare(QLatin1String(CevapDuzeniSutunu), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QStringList> DegisenDersler(const QVariant& duzen, const QVector<SiraDersi>& dersler)
{
    const QString metin = duzen.toString().trimmed();
    if (metin.isEmpty())
        return std::nullopt;
    const std::array<int, 11> bugun = sayilar(dersler);
    const QStringList parcalar = metin.split(QLatin1Char(','));
    QStringList degisen;
    for (const SiraDersi& d : dersler) {
        if (d.kod < 1 || d.kod > 10)
            continue;
        bool sayi = false;
        const int eski = d.kod <= parcalar.size() ? parcalar[d.kod - 1].trimmed().toInt(&sayi) : 0;
        const int yeni = bugun[size_t(d.kod)];
        if (!sayi || eski != yeni)
            degisen << QStringLiteral("%1 (%2 yerine %3)").arg(d.ad.trimmed(), sayi ? QString::number(eski) : QStringLiteral("?"))
                           .arg(yeni);
    }
    if (degisen.isEmpty() && parcalar.size() == 10)
        return std::nullopt;
    return degisen;
}

QString DegisenDuzenMetni(const QStringList& dersler, const QStringList& numaralar)
{
    return QStringLiteral("Cevaplar okunduktan sonra soru sayısı değiştirilen dersler: ") + dersler.join(QStringLiteral(", "))
        + QStringLiteral(".\r\nCevapları eski soru sayılarıyla okunmuş öğrenciler: ") + OgrenciNumaraListesi(numaralar)
        + QStringLiteral(".\r\nCevaplar okundukları soru sayılarıyla yeniden okunmadan değerlendirme yapılamaz.");
}
