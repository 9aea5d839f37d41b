#include "maintenance/KitapcikAnahtari.h"

#include "core/ErrorReport.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/PuanlamaDegerleri.h"

#include <algorithm>

namespace {

const QString& bos()
{
    static const QString metin;
    return metin;
}

int soruSayisi(int e)
{
    const auto& dersler = ctx().SinavDersleri;
    if (dersler.size() < 10)
        throw PlatformError(9, QStringLiteral("Subscript out of range"));
    return dersler.at(e).SoruSayisi;
}

int toplamSoru()
{
    int t = 0;
    for (int e = 0; e < 10; ++e)
        t += soruSayisi(e);
    return t;
}

// Positions before course entry e.
int oncekiSoru(int e)
{
    int p = 0;
    for (int i = 0; i < e; ++i)
        p += soruSayisi(i);
    return p;
}

// One place of the answer and key strings: the answer right in Turkish upper case, wrong in
// Turkish lower case, each one character for one; the key letter as stored, an empty or Null
// one as a blank, so that every later place keeps its course.
void isaretle(const KitapcikAnahtari& anahtar, const QString& cevap, int k, QString& isaretli, QString& anahtarlar)
{
    const QString& dogru = k < anahtar.harfler.size() ? anahtar.harfler.at(k) : bos();
    anahtarlar += dogru.isEmpty() ? QChar(u' ') : dogru.at(0);
    if (k > cevap.size())
        return;
    const QChar verilen = cevap.at(k - 1);
    // Only "X" and "x" are "X" in Turkish upper case.
    const bool hepsiDogru = dogru.size() == 1 && (dogru.at(0) == u'X' || dogru.at(0) == u'x');
    if (hepsiDogru || (dogru.size() == 1 && dogru.at(0) == verilen))
        isaretli += TurkceBuyukHarfi(verilen);
    else
        isaretli += TurkceKucukHarfi(verilen);
}

// The key of a booklet number (KitapcikNumarasi), none for 0 or a booklet not in use.
const KitapcikAnahtari* anahtarBul(const QList<KitapcikAnahtari>& anahtarlar, int kitapcik)
{
    if (kitapcik < 1 || kitapcik >= anahtarlar.size() || anahtarlar.at(kitapcik).harf.isEmpty())
        return nullptr;
    return &anahtarlar.at(kitapcik);
}

void kes(const QString& isaretli, const QString& anahtarlar, std::initializer_list<int> dersler, CevapParcalari& parcalar)
{
    parcalar = {};
    for (int e : dersler) {
        const int p = oncekiSoru(e);
        parcalar.cevaplar.append(isaretli.mid(p, soruSayisi(e)));
        parcalar.anahtarlar.append(anahtarlar.mid(p, soruSayisi(e)));
    }
}

bool hataYakala(const std::function<void()>& is)
{
    try {
        is();
        return true;
    } catch (const PlatformError& e) {
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OgrenciCevaplariDuzenle"), true);
        return false;
    }
}

} // namespace

QList<KitapcikAnahtari> KitapcikAnahtarlariniYukle(db::Database& sinavDb, QString& red)
{
    const IsaretlemeAnahtari okunan = OgrenciAnahtariniOku(sinavDb, ctx().KitapcikVar);
    if (!okunan.uygun()) {
        red = okunan.redMetni();
        return {};
    }
    // Each course's letters by its course code, at the course's stretch of the answer string.
    const int t = toplamSoru();
    QList<KitapcikAnahtari> liste;
    static const char* const harfler[] = {"", "A", "B", "C", "D"};
    for (int b = 1; b <= 4; ++b) {
        if (ctx().KitapcikVar[b] != 1)
            continue;
        liste.resize(b + 1);
        KitapcikAnahtari& a = liste[b];
        a.harf = QString::fromLatin1(harfler[b]);
        a.sutun = QStringLiteral("k_cevap_") + a.harf.toLower();
        a.harfler = QStringList(t + 1, QString());
        for (int e = 0; e < 10; ++e) {
            const int kod = ctx().SinavDersleri.at(e).DersKodu;
            const int p = oncekiSoru(e);
            for (int n = 1; n <= soruSayisi(e); ++n)
                a.harfler[p + n] = okunan.kayitli.anahtar(b, kod, n);
        }
    }
    return liste;
}

bool OgrenciCevaplariDuzenle(const QString& ogrenciNo, const QVariant& cevap, const QList<KitapcikAnahtari>& anahtarlar,
                             const KitapcikTurleri& kitapciklar, CevapParcalari& parcalar)
{
    // The six courses of the family by their codes (the first code of each course group), so
    // that the stored names' spelling and letter case do not matter.
    static const QList<int> kodlar = [] {
        QList<int> k;
        for (int g = 1; g <= grup::Sayisi; ++g)
            k.append(GrupDersKodlari(g).first());
        return k;
    }();
    return hataYakala([&] {
        const QString cevaplar = CevapDizisi(cevap);
        QString isaretli, anahtar;
        isaretli.reserve(toplamSoru());
        anahtar.reserve(toplamSoru());
        int son = 0;
        const KitapcikTurleri::Ogrenci ogrenci = kitapciklar.bul(ogrenciNo);
        for (int e = 0; e < 10; ++e) {
            const DersKaydi& ders = ctx().SinavDersleri.at(e);
            if (!kodlar.contains(ders.DersKodu))
                continue;
            const int s = soruSayisi(e);
            const KitapcikAnahtari* a = anahtarBul(anahtarlar, KitapcikTurleri::kitapcik(ogrenci, ders.DersKodu));
            // A course without a key of its booklet holds its places with blanks, as far as the
            // answer string reaches.
            if (!a) {
                isaretli += QString(std::clamp<int>(int(cevaplar.size()) - son, 0, s), QLatin1Char(' '));
                anahtar += QString(s, QLatin1Char(' '));
            }
            for (int k = son + 1; a && k <= son + s; ++k)
                isaretle(*a, cevaplar, k, isaretli, anahtar);
            son += s;
        }
        kes(isaretli, anahtar, {0, 1, 3, 6, 8, 9}, parcalar);
    });
}

bool OgrenciCevaplariDuzenle9(const QString& kitapcik, const QVariant& cevap, const QList<KitapcikAnahtari>& anahtarlar,
                              CevapParcalari& parcalar)
{
    return hataYakala([&] {
        const QString cevaplar = CevapDizisi(cevap);
        QString isaretli, anahtar;
        const int t = toplamSoru();
        if (const KitapcikAnahtari* a = anahtarBul(anahtarlar, KitapcikNumarasi(kitapcik)))
            for (int k = 1; k <= t; ++k)
                isaretle(*a, cevaplar, k, isaretli, anahtar);
        kes(isaretli, anahtar, {0, 1, 2, 3, 4, 5, 6, 7, 8}, parcalar);
    });
}
