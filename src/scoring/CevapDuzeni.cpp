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

QVariant CevapDuzeni(const QVector<SiraDersi>& dersler)
{
    return CevapDuzeni(sayilar(dersler));
}

int CevapUzunlugu(const QVector<SiraDersi>& dersler)
{
    int toplam = 0;
    for (int n : sayilar(dersler))
        toplam += n;
    return toplam;
}

bool CevapDuzeniTutulur(db::Database& vt)
{
    for (const db::FieldInfo& f : vt.tableDefs().fields(QStringLiteral("OgrenciCevaplari")))
        if (f.name.compare(QLatin1String(CevapDuzeniSutunu), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString CevapVeDuzeniSutunlari(db::Database& vt)
{
    return QStringLiteral("ogr_cevap, %1")
        .arg(CevapDuzeniTutulur(vt) ? QLatin1String(CevapDuzeniSutunu) : QLatin1String("null"));
}

CevapDuzeniDenetimi::CevapDuzeniDenetimi(const QVector<SiraDersi>& dersler)
    : m_dersler(dersler), m_bugun(sayilar(dersler)), m_toplam(CevapUzunlugu(dersler))
{
}

bool CevapDuzeniDenetimi::okunur(const QString& numara, const QString& cevap, const QVariant& duzen)
{
    if (cevap.trimmed().isEmpty())
        return true;
    const QString metin = duzen.toString().trimmed();
    if (metin.isEmpty()) {
        if (cevap.size() == m_toplam)
            return true;
        m_uymayanlar.append(numara);
        return false;
    }
    const QStringList parcalar = metin.split(QLatin1Char(','));
    QStringList degisen;
    for (const SiraDersi& d : std::as_const(m_dersler)) {
        if (d.kod < 1 || d.kod > 10)
            continue;
        bool sayi = false;
        const int eski = d.kod <= parcalar.size() ? parcalar[d.kod - 1].trimmed().toInt(&sayi) : 0;
        const int yeni = m_bugun[size_t(d.kod)];
        if (!sayi || eski != yeni)
            degisen << QStringLiteral("%1 (%2 yerine %3)").arg(d.ad.trimmed(), sayi ? QString::number(eski) : QStringLiteral("?"))
                           .arg(yeni);
    }
    if (degisen.isEmpty() && parcalar.size() == 10)
        return true;
    m_eskiDuzenliler.append(numara);
    for (const QString& ders : std::as_const(degisen))
        if (!m_degisenDersler.contains(ders))
            m_degisenDersler.append(ders);
    return false;
}

QString CevapDuzeniDenetimi::red() const
{
    if (m_eskiDuzenliler.isEmpty() && m_uymayanlar.isEmpty())
        return {};
    QString metin;
    if (!m_eskiDuzenliler.isEmpty())
        metin += QStringLiteral("Cevaplar okunduktan sonra soru sayısı değiştirilen dersler: ") + m_degisenDersler.join(QStringLiteral(", "))
                 + QStringLiteral(".\r\nCevapları eski soru sayılarıyla okunmuş öğrenciler: ") + OgrenciNumaraListesi(m_eskiDuzenliler)
                 + QStringLiteral(".\r\n");
    if (!m_uymayanlar.isEmpty())
        metin += QStringLiteral("Cevap uzunluğu bugünkü soru sayılarına (toplam %1 soru) uymayan öğrenciler: ").arg(m_toplam)
                 + OgrenciNumaraListesi(m_uymayanlar) + QStringLiteral(".\r\n");
    return metin
           + QStringLiteral("Değerlendirme için soru sayılarını cevaplar okunduğundaki hâline geri getirin ya da kağıtları "
                            "bugünkü soru sayılarıyla yeniden okutun.");
}
