#include "scoring/VeriDosyasiDegerlendirme.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/Degerlendirme.h"
#include "scoring/Isaretleme.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/KagitKitapcigi.h"
#include "scoring/KontrolListesi.h"

#include <QSet>

#include <array>

namespace {

// Field-map row -> control-list column of the identity fields.
constexpr std::pair<int, int> kimlikAlanlari[] = {{1, 1}, {2, 4}, {3, 2}, {4, 5}, {7, 53},
                                                   {8, 3}, {9, 6}, {10, 51}, {11, 52}};

DegerlendirmeRed listeKontrolu(const KontrolListesi& liste)
{
    QSet<qint64> numaralar;
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        const OkunanSayi numara = ListeNumarasi(liste.metin(r, 1));
        if (!numara.tamam() || numara.sayi == 0 || numaralar.contains(numara.sayi))
            return DegerlendirmeRed::HataliNumara;
        numaralar.insert(numara.sayi);
    }
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        const int kitapcik = KitapcikNumarasi(liste.metin(r, 5));
        if (kitapcik == 0 || ctx().KitapcikVar[kitapcik] != 1)
            return DegerlendirmeRed::KullanilmayanKitapcik;
    }
    return DegerlendirmeRed::Yok;
}

// A field's text; the empty and one-letter ones (booklet, branch, a short class) are shared.
QString alanMetni(QStringView alan)
{
    static const std::array<QString, 256> harfler = [] {
        std::array<QString, 256> h;
        for (int i = 0; i < 256; ++i)
            h[size_t(i)] = QString(QChar(char16_t(i)));
        return h;
    }();
    if (alan.isEmpty())
        return {};
    if (alan.size() == 1 && alan[0].unicode() < 256)
        return harfler[alan[0].unicode()];
    return alan.toString();
}

QStringView kes(const OptikAlan& alan, const QString& satir)
{
    return alan.aktif ? QStringView(satir).mid(alan.ilk - 1, alan.uzunluk()) : QStringView();
}

} // namespace

void VeriSatirlariniListeyeAl(const QStringList& satirlar, const AlanHaritasi& harita, bool besDers, BellekListesi& liste)
{
    int r = liste.satirEkle(int(satirlar.size()));
    for (const QString& satir : satirlar) {
        for (const auto& [alan, sutun] : kimlikAlanlari)
            liste.yaz(r, sutun, alanMetni(kes(harita.alanlar[alan], satir).trimmed()));
        for (int kod = 1; kod <= 10; ++kod)
            liste.yaz(r, CevapSutunu(kod), alanMetni(kes(harita.dersAlani(kod, besDers), satir)));
        ++r;
    }
}

qint16 GrupAnahtarSayisi(quint8 grup)
{
    const QString kodlar = grup == 1 ? QStringLiteral("1, 7, 8") : QStringLiteral("2, 3, 4, 5, 6, 9");
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select count(*) from Kitap where k_kitapsira = 4 and k_derskodu in (%1)").arg(kodlar),
        db::RsType::Snapshot);
    return qint16(rs->value(0).toInt());
}

std::pair<qint16, qint16> AnahtarSayilari()
{
    return {GrupAnahtarSayisi(1), GrupAnahtarSayisi(2)};
}

DegerlendirmeRed VeriDosyasiniDegerlendir(const QStringList& satirlar, BellekListesi& liste, bool ktt, bool ortalamaSapma)
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    const bool besDers = ctx().BesDers == 1;
    const AlanHaritasi harita = AlanHaritasi::oku(sinavDb(), ctx().AktifSinavNo);
    VeriSatirlariniListeyeAl(satirlar, harita, besDers, liste);
    const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    for (int r = 1; r <= liste.satirSayisi(); ++r)
        static_cast<void>(SatirKitapcigiYaz(liste, r, harita, anahtar.tablo));
    if (const DegerlendirmeRed red = listeKontrolu(liste); red != DegerlendirmeRed::Yok)
        return red;
    if (!anahtar.uygun())
        return DegerlendirmeRed::UymayanSira;
    if (!PuanSabitleriniOku())
        return DegerlendirmeRed::SinirYok;
    GetHesaplamaKatSayilariFromSinavDb();
    const auto [sozel, sayisal] = AnahtarSayilari();
    ListeyiDegerlendir(liste, anahtar.tablo, CalismaAyarlari(ktt), CalismaKayitAyarlari(sozel, sayisal, ktt), sinavDb(),
                       ortalamaSapma);
    return DegerlendirmeRed::Yok;
}
