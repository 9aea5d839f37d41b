#include "linked/DersaneyeSonucAktar.h"

#include "core/ExamRecords.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/PersonNames.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "linked/BagliSonuclar.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/Degerlendirme.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QDate>

namespace {

// Columns of the control list: a course code's right count lies in 14 + 2 × code, its wrong
// count in the next one; the groups add their course codes.
const std::array<QList<int>, 5> grupDersleri{{{1}, {2, 3}, {4, 5, 6}, {7, 8}, {9}}};
constexpr int kttPuani = 42, kttSiralari = 43, kttDogru = 46, dinDogru = 49, toplamPuan = 34;
// The course-management program reads the topic-scan nets of an evaluation with three wrong
// answers cancelling a right one, whatever this exam's own divisor is.
constexpr double kttNetBoleni = 3;

QString sayiMetni(double deger)
{
    return QString::number(deger, 'g', 15);
}

// The route's common start: the date checked, the route decided.
bool hazirla(QString& sinavTarihi, bool& ktt)
{
    if (!DersaneDosyasiVarMi())
        return false;
    ImlecBekle();
    ktt = KttSinaviMi(ctx().AktifSinavNo);
    if (!TarihKontrol(sinavTarihi))
        sinavTarihi = Regional::dateStr(QDate::currentDate());
    return true;
}

// One error-list row: ticked, with the cells given by column.
void hataSatiri(GridTable& liste, const QMap<int, QString>& hucreler)
{
    const int r = liste.maxRows() + 1;
    liste.setMaxRows(r);
    SetSprText(liste, r, 1, QStringLiteral("1"));
    for (auto it = hucreler.cbegin(); it != hucreler.cend(); ++it)
        SetSprText(liste, r, it.key(), it.value());
}

// A run of either route: the common start, the linked database open for the rows, the route's
// own boxes on a failure, the default pointer at every end. True when it ran to its end.
bool aktarimCalistir(QString& sinavTarihi,
                     const std::function<void(BagliSonucYazici& yazici, bool ktt, const QVariant& tarih)>& satirlar)
{
    bool ktt = false;
    if (!hazirla(sinavTarihi, ktt))
        return false;
    try {
        BagliSonucYazici yazici(ktt);
        satirlar(yazici, ktt, BagliTarih(sinavTarihi));
        yazici.onayla();
    } catch (const PlatformError& e) {
        ImlecNormal();
        BagliAktarimHatasiGoster(e, QStringLiteral("Sınav Aktarma"), false);
        return false;
    }
    ImlecNormal();
    return true;
}

// Column 31 of the error list for a number the linked program does not hold: a note, not a name.
const QString kKayitsizNumara = QStringLiteral("Bu numara kayıtlı değil.");

// The linked program's name of a student, first names and surname, as the error list shows it.
std::pair<QString, QString> bagliAdi(const DersaneOgrencisi& bagli)
{
    return {TurkceBuyukHarf(bagli.ad.trimmed()), TurkceBuyukHarf(bagli.soyad.trimmed())};
}

bool adlarAyni(const DersaneOgrencisi& bagli)
{
    return TurkceBuyukHarf(bagli.ad.trimmed()) == TurkceBuyukHarf(AyrilanAd.trimmed())
        && TurkceBuyukHarf(bagli.soyad.trimmed()) == TurkceBuyukHarf(AyrilanSoyad.trimmed());
}

} // namespace

void DersaneyeSonucAktar(GridTable& spr_ilk, GridTable& sprhatalar, QString& sinavTarihi)
{
    // A marker: only its presence counts, read or not.
    const bool adsizYaz = DosyaVarMi(ctx().VeriYolu + QStringLiteral("\\NS.ini"), true);
    aktarimCalistir(sinavTarihi, [&](BagliSonucYazici& yazici, bool ktt, const QVariant& tarih) {
        sprhatalar.setMaxRows(0);
        const int satirSayisi = spr_ilk.maxRows();
        for (int r = 1; r <= satirSayisi; ++r) {
            const QString noMetni = GetSprText(spr_ilk, r, 1);
            // The student as the evaluation stored it.
            const qint32 numara = OgrenciNumarasi(noMetni);
            const QString sinif = GetSprText(spr_ilk, r, 2, true) + GetSprText(spr_ilk, r, 3, true);
            const QString ad = GetSprText(spr_ilk, r, 4, true);
            const auto sayi = [&](int c) { return HucreSayisi(spr_ilk, r, c); };

            QMap<int, QString> hata{{2, QString::number(numara)}, {3, sinif}, {4, ad}};
            const auto koy = [&](std::initializer_list<std::pair<int, QString>> hucreler) {
                for (const auto& [sutun, metin] : hucreler)
                    hata.insert(sutun, metin);
            };
            std::array<double, 6> dogru{}, yanlis{};
            QString cevaplar;
            if (ktt) {
                koy({{5, sayiMetni(sayi(kttDogru))}, {6, sayiMetni(sayi(kttDogru + 1))},
                     {8, sayiMetni(sayi(kttSiralari))}, {9, sayiMetni(sayi(kttSiralari + 1))},
                     {10, sayiMetni(sayi(kttSiralari + 2))},
                     {16, GetSprText(spr_ilk, r, kttPuani, false, false, true)}});
            } else {
                for (size_t g = 0; g < grupDersleri.size(); ++g) {
                    for (int kod : grupDersleri[g]) {
                        dogru[g] += sayi(14 + 2 * kod);
                        yanlis[g] += sayi(15 + 2 * kod);
                    }
                    koy({{5 + 2 * int(g), sayiMetni(dogru[g])}, {6 + 2 * int(g), sayiMetni(yanlis[g])}});
                }
                dogru[5] = sayi(dinDogru);
                yanlis[5] = sayi(dinDogru + 1);
                for (int c = 7; c <= 15; ++c)
                    cevaplar += GetSprText(spr_ilk, r, c);
                koy({{15, cevaplar}, {16, GetSprText(spr_ilk, r, 5, true)}, {17, sinavTarihi},
                     {18, GetSprText(spr_ilk, r, toplamPuan).replace(QLatin1Char(','), QLatin1Char('.'))},
                     {19, sayiMetni(NoktaliSayi(GetSprText(spr_ilk, r, toplamPuan + 1)))},
                     {20, sayiMetni(sayi(toplamPuan + 2))},
                     {21, GetSprText(spr_ilk, r, 38, false, false, true)},
                     {22, sayiMetni(sayi(39))}, {23, sayiMetni(sayi(40))},
                     {24, QString::number(satirSayisi)},
                     {25, sayiMetni(dogru[5])}, {26, sayiMetni(yanlis[5])}});
            }

            const auto bagli = DersaneOgrencisiBul(yazici.vt(), numara);
            AdSoyadAyir(ad);
            bool bulundu = true;
            if (!bagli) {
                hata.insert(31, kKayitsizNumara);
                hataSatiri(sprhatalar, hata);
                continue;
            }
            if (!adlarAyni(*bagli)) {
                bulundu = false;
                const auto [bagliAd, bagliSoyad] = bagliAdi(*bagli);
                hata.insert(31, bagliAd + QLatin1Char(' ') + bagliSoyad);
                hataSatiri(sprhatalar, hata);
            }
            // A row without a number has no key in the linked program.
            if (numara == 0)
                continue;
            if (ktt && bulundu) {
                KonuTaramaKaydi k;
                k.numara = numara;
                k.ad = AyrilanAd;
                k.soyad = AyrilanSoyad;
                k.sinif = sinif.left(6).trimmed();
                k.soruSayisi = puanlama().AktifDersSoruSayisi;
                const qint16 dogru = Regional::cint(sayi(kttDogru));
                const qint16 yanlis = Regional::cint(sayi(kttDogru + 1));
                k.dogru = dogru;
                k.yanlis = yanlis;
                k.net = dogru - yanlis / kttNetBoleni;
                k.basari = NoktaliSayi(GetSprText(spr_ilk, r, kttPuani));
                k.tarih = tarih;
                k.dershaneSira = sayi(kttSiralari);
                k.sinifSira = sayi(kttSiralari + 1);
                k.subeSira = sayi(kttSiralari + 2);
                yazici.yaz(k);
            } else if (!ktt && (bulundu || adsizYaz)) {
                NotlarKaydi k;
                k.numara = numara;
                k.ad = AyrilanAd;
                k.soyad = AyrilanSoyad;
                k.sinif = sinif.left(6).trimmed();
                k.dogru = dogru;
                k.yanlis = yanlis;
                k.cevaplar = cevaplar;
                k.kitapcik = hata.value(16);
                k.tarih = tarih;
                k.toplam = NoktaliSayi(GetSprText(spr_ilk, r, toplamPuan));
                k.derTop = sayi(toplamPuan + 1);
                k.sinTop = sayi(toplamPuan + 2);
                k.dersaneSira = satirSayisi;
                yazici.yaz(k);
            }
        }
    });
}

bool ListedenDersaneyeAktar(GridTable& sprhatalar, QString& sinavTarihi)
{
    return aktarimCalistir(sinavTarihi, [&](BagliSonucYazici& yazici, bool ktt, const QVariant& tarih) {
        const int satirSayisi = sprhatalar.maxRows();
        for (int r = 1; r <= satirSayisi; ++r) {
            if (GetSprText(sprhatalar, r, 1) != QLatin1String("1"))
                continue;
            const qint32 numara = Regional::clng(N_TVALSayi(GetSprText(sprhatalar, r, 2)));
            const auto bagli = numara == 0 ? std::nullopt : DersaneOgrencisiBul(yazici.vt(), numara);
            if (!bagli)
                continue;
            const QString sinif = GetSprText(sprhatalar, r, 3, true);
            const auto sayi = [&](int c) { return HucreSayisi(sprhatalar, r, c); };
            // A number registered since the list was made still carries the note: the student
            // takes the linked program's name.
            const QString adSoyad = GetSprText(sprhatalar, r, 31, true);
            if (adSoyad == kKayitsizNumara)
                std::tie(AyrilanAd, AyrilanSoyad) = bagliAdi(*bagli);
            else
                AdSoyadAyir(adSoyad);
            if (ktt) {
                KonuTaramaKaydi k;
                k.numara = numara;
                k.ad = AyrilanAd;
                k.soyad = AyrilanSoyad;
                k.sinif = sinif;
                k.soruSayisi = puanlama().AktifDersSoruSayisi;
                k.dogru = sayi(5);
                k.yanlis = sayi(6);
                // The counts are stored as the user left them; the net takes them whole.
                k.net = Regional::cint(k.dogru) - Regional::cint(k.yanlis) / kttNetBoleni;
                k.basari = NoktaliSayi(GetSprText(sprhatalar, r, 16));
                k.tarih = tarih;
                k.dershaneSira = sayi(8);
                k.sinifSira = sayi(9);
                k.subeSira = sayi(10);
                yazici.yaz(k);
            } else {
                NotlarKaydi k;
                k.numara = numara;
                k.ad = AyrilanAd;
                k.soyad = AyrilanSoyad;
                k.sinif = sinif.left(6).trimmed();
                for (int g = 0; g < 5; ++g) {
                    k.dogru[size_t(g)] = sayi(5 + 2 * g);
                    k.yanlis[size_t(g)] = sayi(6 + 2 * g);
                }
                k.dogru[5] = sayi(25);
                k.yanlis[5] = sayi(26);
                k.cevaplar = GetSprText(sprhatalar, r, 15);
                k.kitapcik = GetSprText(sprhatalar, r, 16, true);
                k.tarih = tarih;
                k.toplam = NoktaliSayi(GetSprText(sprhatalar, r, 18));
                k.derTop = sayi(19);
                k.sinTop = sayi(20);
                k.dersaneSira = 0;
                yazici.yaz(k);
            }
        }
    });
}
