#include "reports/CevapSatirlari.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <optional>

namespace {

const QChar Bosluk = QLatin1Char(' ');

std::optional<qint64> tamSayi(const QString& numara)
{
    bool tamam = false;
    const qint64 n = numara.trimmed().toLongLong(&tamam);
    return tamam ? std::optional<qint64>(n) : std::nullopt;
}

// The student's answer text; nullopt when there is none to print.
std::optional<QString> cevapMetni(std::optional<qint64> no)
{
    if (!no)
        return std::nullopt;
    auto rs = sinavDb().openRecordset(QStringLiteral("Select ogr_cevap from OgrenciCevaplari where ogr_numara=?"), {*no},
                                      db::RsType::Snapshot);
    if (rs->eof() || rs->value(0).isNull())
        return std::nullopt;
    return CevapDizisi(rs->value(0));
}

class Satir {
public:
    explicit Satir(bool bloklu) : m_bloklu(bloklu) {}
    void ekle(QChar c)
    {
        if (m_bloklu && m_sayac == 10) {
            m_metin += Bosluk;
            m_sayac = 0;
        }
        m_metin += c;
        ++m_sayac;
    }
    QString metin() const { return m_metin; }

private:
    bool m_bloklu;
    int m_sayac = 0;
    QString m_metin;
};

} // namespace

int DersOncesiSoruSayisi(int dersKodu)
{
    int toplam = 0;
    for (int k = 1; k < dersKodu; ++k)
        toplam += DersSoruSayisi(k);
    return toplam;
}

std::optional<int> KitapcikBlogu(const QString& kitapcik)
{
    const int b = KitapcikNumarasi(kitapcik);
    return b == 0 ? std::nullopt : std::optional<int>((b - 1) * 10);
}

QChar CevapHarfi(QChar cevap, QChar anahtar)
{
    const bool dogru = cevap == anahtar || anahtar == QLatin1Char('X') || anahtar == QLatin1Char('I');
    return dogru ? TurkceBuyukHarfi(cevap) : TurkceKucukHarfi(cevap);
}

std::vector<CevapSatiri> CevapSatirlariniGetir(const CevapSatiriDuzeni& duzen, const GridTable& cevaplar,
                                               const KitapcikTurleri& kitapciklar, const QString& numara)
{
    const std::optional<qint64> no = tamSayi(numara);
    const std::optional<QString> cevap = cevapMetni(no);
    const KitapcikTurleri::Ogrenci ogrenci = kitapciklar.bul(no ? QString::number(*no) : QString());

    std::vector<CevapSatiri> sonuc;
    sonuc.reserve(duzen.satirlar.size());
    QString anahtarlar; // the key letters of the current line, one per question
    for (const std::vector<int>& kodlar : duzen.satirlar) {
        Satir anahtarSatiri(duzen.onluBloklar);
        anahtarlar.clear();
        int ilkYer = 0; // answer position of the line's first question, from 1
        for (int kod : kodlar) {
            // Each course in the student's booklet of it as every marking path reads it; a letter
            // that names no booklet has no key to print, rather than another booklet's.
            const std::optional<int> blok = KitapcikBlogu(KitapcikTurleri::getir(ogrenci, qint16(kod)));
            if (ilkYer == 0)
                ilkYer = DersOncesiSoruSayisi(kod) + 1;
            const int q = DersSoruSayisi(kod);
            for (int n = 1; n <= q; ++n) {
                const QString hucre = blok ? cevaplar.cellText(*blok + kod, n) : QString();
                const QChar harf = hucre.isEmpty() ? Bosluk : hucre.front();
                anahtarSatiri.ekle(harf);
                anahtarlar += harf;
            }
        }
        CevapSatiri satir{anahtarSatiri.metin(), {}};
        if (cevap) {
            Satir cevapSatiri(duzen.onluBloklar);
            for (qsizetype m = 0; m < anahtarlar.size(); ++m) {
                const qsizetype yer = ilkYer - 1 + m;
                const QChar c = yer < cevap->size() ? cevap->at(yer) : Bosluk;
                cevapSatiri.ekle(CevapHarfi(c, anahtarlar[m]));
            }
            satir.cevap = cevapSatiri.metin();
        }
        sonuc.push_back(std::move(satir));
    }
    return sonuc;
}
