#include "exam/SettingsCopy.h"

#include "core/ValueHelpers.h"
#include "exam/SoruSayilariTablosu.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QStringList>

namespace {

struct SabitTablo {
    const char* ad;
    bool yalnizIlkSatir;
    QStringList alanlar;
};

const QList<SabitTablo>& sabitTablolar()
{
    static const QList<SabitTablo> tablolar{
        {"SoruSayilari", false, {"Sr_DersKodu", "Sr_DersAdi", "Sr_SoruSayisi"}},
        {"DersSabitleri", false, {"DersKod", "DersAd", "deger1", "deger2", "deger3", "deger4", "deger5", "deger6"}},
        {"KisayolSabitleri", true,
         {"TRK_TM", "TRK_FM", "MAT_TM", "MAT_FM", "FEN_TM", "FEN_FM", "SOS_TM", "SOS_FM", "EK_TM", "EK_FM"}},
        {"PuanSabitleri", true, {"ENBUYUK_FM", "ENBUYUK_TM", "ENKUCUK_FM", "ENKUCUK_TM"}},
        {"Yorumlar", false, {"DersKodu", "SiraNo", "NetAltSinir", "NetUstSinir", "Aciklama"}},
        {"BasariSinirlari", false, {"AltSinir", "UstSinir", "Aciklama", "sinir"}},
        {"Konular", false, {"DersKod", "KonuKod", "KonuAd"}},
        {"KonuYorum", false, {"derskodu", "ders", "konukodu", "konu", "ID", "Altsinir", "Ustsinir", "Aciklama"}},
        {"SinavKodu", true, {"Ust_Grup", "Alt_Grup"}},
    };
    return tablolar;
}

// The columns of the working copy's first row that the copy does not take, with their values: the
// copy leaves them as a new exam has them (the template's, or what was typed there before).
QList<QPair<QString, QVariant>> kalanAlanlar(db::Database& hedef, const QString& ad, const QStringList& alinanlar)
{
    QList<QPair<QString, QVariant>> kalan;
    auto rs = hedef.openRecordset(ad, db::RsType::Snapshot);
    if (rs->eof())
        return kalan;
    for (int i = 0; i < rs->fieldCount(); ++i)
        if (!alinanlar.contains(rs->fieldName(i), Qt::CaseInsensitive))
            kalan.append({rs->fieldName(i), rs->value(i)});
    return kalan;
}

// The courses go in as the question-count save writes them: the used ones numbered in course-code
// order and the answer key fitted to their counts, so the copy reads as an exam typed by hand.
void dersleriAktar(db::Database& kaynak, db::Database& hedef)
{
    QVector<DersSorusu> dersler;
    auto rs = kaynak.openRecordset(QStringLiteral("select * from SoruSayilari order by Sr_DersKodu"),
                                   db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        dersler.append({N_TVAR(rs->value(QStringLiteral("Sr_DersAdi"))),
                        int(N_TVALSayi(rs->value(QStringLiteral("Sr_DersKodu")))),
                        int(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))))});
    rs->close();
    SoruSayilariYaz(hedef, dersler, false);
}

void tabloyuAktar(db::Database& kaynak, db::Database& hedef, const SabitTablo& t)
{
    const QString ad = QLatin1String(t.ad);
    if (ad == QLatin1String("SoruSayilari"))
        return dersleriAktar(kaynak, hedef);
    const auto kalan = kalanAlanlar(hedef, ad, t.alanlar);
    hedef.execute(QStringLiteral("delete * from ") + ad, db::FailOnError);
    auto okunan = kaynak.openRecordset(ad, db::RsType::Snapshot);
    auto yazilan = hedef.openRecordset(ad, db::RsType::Dynaset);
    for (; !okunan->eof(); okunan->moveNext()) {
        yazilan->addNew();
        for (const auto& [alan, deger] : kalan)
            yazilan->setValue(alan, deger);
        for (const QString& alan : t.alanlar)
            yazilan->setValue(alan, okunan->value(alan));
        yazilan->update();
        if (t.yalnizIlkSatir)
            break;
    }
    okunan->close();
    yazilan->close();
}

} // namespace

std::optional<AktarilanAyarlar> AktarilacakAyarlariOku(db::Database& kaynak)
{
    auto rs = kaynak.openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Snapshot);
    if (rs->eof())
        return std::nullopt;
    auto metin = [&](const char* alan) { return N_TVAR(rs->value(QLatin1String(alan))); };
    AktarilanAyarlar a;
    a.kurum = metin("Sb_OkulIsim");
    a.sehir = metin("Sb_Sehir");
    a.ilce = metin("Sb_Ilce");
    a.mudur = metin("Sb_OkulMuduru");
    a.mudurYardimcisi = metin("Sb_MudurYardimcisi");
    a.aciklama = metin("Sb_SinavAck");
    const QString yanlis = metin("Sb_SinavNetDegeri");
    a.yanlis = yanlis.isEmpty() ? QStringLiteral("3") : QString::number(static_cast<qint16>(N_TVALSayi(yanlis)));
    a.hesaplamaSekli = static_cast<int>(N_TVALSayi(rs->value(QStringLiteral("HesaplamaSekli"))));
    if (a.hesaplamaSekli < 0 || a.hesaplamaSekli > 2)
        throw PlatformError(380, QStringLiteral("Invalid property value"));
    auto kitap = [&](const char* alan) -> std::optional<bool> {
        const QVariant v = rs->value(QLatin1String(alan));
        if (v.isNull() || !v.isValid())
            return std::nullopt;
        return N_TVALSayi(v) != 0;
    };
    a.kitapB = kitap("Sb_KitapB");
    a.kitapC = kitap("Sb_KitapC");
    a.kitapD = kitap("Sb_KitapD");
    return a;
}

QStringList AktarilanSabitTablolari()
{
    QStringList adlar;
    for (const SabitTablo& t : sabitTablolar())
        adlar << QLatin1String(t.ad);
    return adlar;
}

void SabitTablolariniAktar(db::Database& kaynak, db::Database& hedef)
{
    for (const SabitTablo& t : sabitTablolar())
        tabloyuAktar(kaynak, hedef, t);
}

std::optional<QString> SinavKoduOku(db::Database& vt)
{
    auto rs = vt.openRecordset(QStringLiteral("SinavKodu"), db::RsType::Snapshot);
    if (rs->eof())
        return std::nullopt;
    return N_TVAR(rs->value(QStringLiteral("Ust_Grup"))) + N_TVAR(rs->value(QStringLiteral("Alt_Grup")));
}

void BagliProgramlariEkle(db::Database& kaynak, db::Database& hedef)
{
    auto okunan = kaynak.openRecordset(QStringLiteral("select secim,programyol,program from programlar"),
                                       db::RsType::Snapshot);
    if (okunan->eof())
        return;
    auto yazilan = hedef.openRecordset(QStringLiteral("programlar"), db::RsType::Dynaset);
    for (; !okunan->eof(); okunan->moveNext()) {
        yazilan->addNew();
        for (int i = 0; i < 3; ++i)
            yazilan->setValue(i, okunan->value(i));
        yazilan->update();
    }
}
