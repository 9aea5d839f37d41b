#include "exam/NetAraliklari.h"

#include "core/ValueHelpers.h"
#include "core/Islem.h"
#include "exam/Kutular.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/regional/Regional.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A limit as an exact decimal in millionths; nothing when the text is not a number. Exact, so
// that 6,00 - 5,99 is exactly 0,01.
std::optional<qint64> ondalik(const QString& metin)
{
    const auto sayi = NetSiniri(metin);
    if (!sayi)
        return std::nullopt;
    constexpr double sinir = 9e12; // its millionths still fit a qint64; no net comes near it
    return std::llround(std::clamp(*sayi, -sinir, sinir) * 1e6);
}

constexpr qint64 kYuzdeBir = 10000; // 0.01

bool tam(const NetAraligi& a)
{
    return !a.alt.trimmed().isEmpty() && !a.ust.trimmed().isEmpty();
}

} // namespace

std::optional<double> NetSiniri(const QString& metin)
{
    return Regional::parseDecimal(metin);
}

QString SayiOlmayanSinir(const QList<NetAraligi>& araliklar, const QString& onEk)
{
    for (int i = 0; i < araliklar.size(); ++i) {
        const NetAraligi& a = araliklar.at(i);
        for (const auto& [metin, ad] : {std::pair{a.alt, "alt"}, std::pair{a.ust, "üst"}})
            if (!metin.trimmed().isEmpty() && !NetSiniri(metin))
                return onEk + QStringLiteral("%1 numaralı satırdaki net %2 sınırı \"%3\" bir sayı değil; kayıt işlemi "
                                             "yapılmayacaktır.")
                                  .arg(i + 1)
                                  .arg(QString::fromUtf8(ad), metin.trimmed());
    }
    return {};
}

QList<YorumDersi> YorumDersleri(db::Database& vt)
{
    QList<YorumDersi> dersler;
    auto rs = vt.openRecordset(QStringLiteral("Select * From SoruSayilari WHERE Sr_SoruSayisi > 0 ORDER BY Sr_DersKodu"),
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dersler.append({N_TVAR(rs->value(QStringLiteral("Sr_DersAdi")), true).toString(),
                        N_TVAR(rs->value(QStringLiteral("Sr_DersKodu"))), N_TVAR(rs->value(QStringLiteral("Sr_SoruSayisi")))});
    dersler.append({QStringLiteral("GENEL"), QStringLiteral("5"), QString()});
    return dersler;
}

QList<NetAraligi> YorumlariOku(db::Database& vt, int dersKodu)
{
    QList<NetAraligi> liste;
    auto rs = vt.openRecordset(QStringLiteral("select * from yorumlar where derskodu = ? order by SiraNo"), {dersKodu},
                               db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        liste.append({SayiMetni(rs->value(QStringLiteral("NetAltSinir"))), SayiMetni(rs->value(QStringLiteral("NetUstSinir"))),
                      N_TVAR(rs->value(QStringLiteral("Aciklama")), true).toString()});
    return liste;
}

void YorumlariYaz(db::Database& vt, int dersKodu, const QList<NetAraligi>& araliklar)
{
    Islem islem(vt);
    vt.execute(QStringLiteral("delete * from yorumlar where derskodu = ?"), {dersKodu}, db::FailOnError);
    int sira = 0;
    for (const NetAraligi& a : araliklar) {
        if (!tam(a))
            continue;
        vt.execute(QStringLiteral("insert into Yorumlar (DersKodu, SiraNo, NetAltSinir, NetUstSinir, Aciklama) "
                                  "values (?, ?, ?, ?, ?)"),
                   {dersKodu, ++sira, NetSiniri(a.alt).value_or(0.0), NetSiniri(a.ust).value_or(0.0), a.aciklama.trimmed()}, db::FailOnError);
    }
    islem.onayla();
}

bool AraliklariKontrolEt(QList<NetAraligi>& araliklar, const QString& dersAdi, const QString& soruSayisi,
                         const std::function<bool(const QString&)>& sor, const std::function<void(const QString&)>& reddet)
{
    if (araliklar.isEmpty())
        return false;
    araliklar.removeIf([](const NetAraligi& a) {
        const QString alt = a.alt.trimmed(), ust = a.ust.trimmed();
        return (alt.isEmpty() && ust.isEmpty()) || (alt == u"0.00" && ust == u"0.00");
    });
    return AraliklariSor(araliklar, dersAdi + QStringLiteral(" dersine ait "),
                         dersAdi == u"GENEL" ? QString() : soruSayisi, sor, reddet);
}

bool AralikSifirMi(const NetAraligi& aralik)
{
    return ondalik(aralik.alt) == 0 && ondalik(aralik.ust) == 0;
}

bool AraliklariSor(const QList<NetAraligi>& araliklar, const QString& n, const QString& soruSayisi,
                   const std::function<bool(const QString&)>& sor, const std::function<void(const QString&)>& reddet)
{
    if (const QString hata = SayiOlmayanSinir(araliklar, n); !hata.isEmpty()) {
        reddet(hata);
        return false;
    }
    const std::optional<qint64> q = ondalik(soruSayisi);
    const QString kaydet = QStringLiteral(" yinede kaydetmek istiyor musunuz?");
    const QString devam = QStringLiteral(" yinede devam etmek istiyor musunuz?");
    for (int i = 0; i < araliklar.size(); ++i) {
        if (!tam(araliklar.at(i)))
            continue;
        const QString no = QString::number(i + 1), sonraki = QString::number(i + 2);
        const auto alt = ondalik(araliklar.at(i).alt), ust = ondalik(araliklar.at(i).ust);
        auto sorulsun = [&](bool kosul, const QString& metin) { return !kosul || sor(metin); };
        if (q) {
            if (!sorulsun(alt && *alt > *q, n + no + QStringLiteral(" numaralı satırdaki net alt sınırı değeri dersin soru "
                                                                     "sayısı ile elde edilebilecek maximum değerden büyük") + kaydet))
                return false;
            if (!sorulsun(ust && *ust > *q, n + no + QStringLiteral(" numaralı satırdaki net üst sınırı değeri dersin soru "
                                                                     "sayısı ile elde edilebilecek maximum değerden büyük") + kaydet))
                return false;
        }
        if (alt && ust) {
            if (!sorulsun(*alt > *ust, n + no + QStringLiteral(" numaralı satırdaki net alt sınırı değeri net üst sınırı "
                                                                "değerinden büyük") + kaydet))
                return false;
            if (!sorulsun(*alt == *ust, n + no + QStringLiteral(" numaralı satırdaki net üst sınırı ") + no
                                            + QStringLiteral(" numaralı satırdaki net alt sınırı değerine eşit") + kaydet))
                return false;
        }
        if (i + 1 >= araliklar.size())
            continue;
        const auto alt2 = ondalik(araliklar.at(i + 1).alt), ust2 = ondalik(araliklar.at(i + 1).ust);
        const QList<std::pair<bool, QString>> sorular{
            {alt && alt2 && *alt > *alt2,
             n + no + QStringLiteral(" numaralı satırdaki net alt sınırı ") + sonraki
                 + QStringLiteral(" numaralı satırdaki net alt sınırı değerinden büyük") + kaydet},
            {ust && ust2 && *ust > *ust2,
             n + no + QStringLiteral(" numaralı satırdaki net üst sınırı ") + sonraki
                 + QStringLiteral(" numaralı satırdaki net üst sınırı değerinden büyük") + kaydet},
            {ust && alt2 && *ust > *alt2,
             n + no + QStringLiteral(" numaralı satırdaki net üst sınırı ") + sonraki
                 + QStringLiteral(" numaralı satırdaki net alt sınırı değerinden büyük") + kaydet},
            {alt2 && ust2 && *alt2 > *ust2,
             n + sonraki + QStringLiteral(" numaralı satırdaki net alt sınırı ") + sonraki
                 + QStringLiteral(" numaralı satırdaki net üst sınırı değerinden büyük") + kaydet},
            {ust && alt2 && *alt2 > *ust && *alt2 - *ust > kYuzdeBir,
             n + sonraki + QStringLiteral(" numaralı satırdaki net alt sınırı değeri ile ") + no
                 + QStringLiteral(" numaralı satırdaki net üst sınırı değeri arasındaki fark 0.01'den büyük olamaz") + devam},
            {ust && alt2 && *alt2 == *ust,
             n + sonraki + QStringLiteral(" numaralı satırdaki net alt sınırı değeri ile ") + no
                 + QStringLiteral(" numaralı satırdaki net üst sınırı değeri birbirine eşit olamaz ve aralarındaki fark "
                                  "0.01'den büyük olamaz") + devam}};
        for (const auto& [kosul, metin] : sorular)
            if (!sorulsun(kosul, metin))
                return false;
    }
    return true;
}
