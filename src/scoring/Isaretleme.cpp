#include "scoring/Isaretleme.h"

#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"

#include <algorithm>

namespace {

// Turkish upper case of one character; a letter whose upper case is not one character stays.
QChar buyukHarf(QChar c)
{
    if (c.unicode() < 0x80) {
        if (c == u'i')
            return QChar(u'İ');
        return c.toUpper();
    }
    const QString buyuk = TurkceBuyukHarf(QString(c));
    return buyuk.size() == 1 ? buyuk[0] : c;
}

} // namespace

Isaret SoruIsaretle(const QString& anahtar, QChar cevap)
{
    if (anahtar.isEmpty())
        return Isaret::Sayilmaz;
    const QChar k = anahtar.size() == 1 ? anahtar[0] : QChar();
    if (k == u'I' || k == u'İ')
        return Isaret::Sayilmaz;
    if (k == u'X')
        return Isaret::Dogru;
    if (cevap.isNull() || cevap == u' ')
        return Isaret::Bos;
    return !k.isNull() && buyukHarf(cevap) == k ? Isaret::Dogru : Isaret::Yanlis;
}

int KitapcikNumarasi(QStringView kitapcik)
{
    // Only a to d and A to D are A to D in Turkish upper case.
    const QStringView harf = kitapcik.trimmed();
    if (harf.size() != 1)
        return 0;
    const char16_t c = harf[0].unicode();
    if (c >= u'A' && c <= u'D')
        return c - u'A' + 1;
    if (c >= u'a' && c <= u'd')
        return c - u'a' + 1;
    return 0;
}

const QString& AnahtarTablosu::anahtar(int kitapcik, int dersKodu, int soru) const
{
    static const QString bos;
    const int satir = 10 * (kitapcik - 1) + dersKodu;
    if (kitapcik < 1 || kitapcik > 4 || dersKodu < 1 || dersKodu > 10)
        return bos;
    const QVector<QString>& s = satirlar[satir];
    return soru >= 1 && soru <= s.size() ? s[soru - 1] : bos;
}

AnahtarTablosu AnahtarTablosu::gridden(const GridTable& cevaplar)
{
    AnahtarTablosu t;
    for (int r = 1; r <= SatirSayisi && r <= cevaplar.maxRows(); ++r) {
        int son = 0;
        for (int c = 1; c <= cevaplar.maxCols(); ++c)
            if (!cevaplar.cellText(r, c).isEmpty())
                son = c;
        for (int c = 1; c <= son; ++c)
            t.satirlar[r].append(cevaplar.cellText(r, c).trimmed());
    }
    return t;
}

AnahtarTablosu AnahtarTablosu::oku(db::Database& sinavDb)
{
    struct Soru {
        int kod;
        std::array<double, 5> yer;
        std::array<QString, 5> harf;
    };
    QVector<Soru> sorular;
    auto rs = sinavDb.openRecordset(QStringLiteral("select * from Kitap where k_kitapsira = 4 order by rowid"),
                                    db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Soru s{int(N_TVALSayi(rs->value(QStringLiteral("k_derskodu")))), {}, {}};
        for (int b = 1; b <= 4; ++b) {
            const QChar L(u'A' + b - 1);
            s.yer[b] = N_TVALSayi(rs->value(QStringLiteral("k_kitap_") + L));
            s.harf[b] = TurkceBuyukHarf(N_TVAR(rs->value(QStringLiteral("k_cevap_") + L)));
        }
        sorular.append(s);
    }
    AnahtarTablosu t;
    for (int b = 1; b <= 4; ++b)
        for (int kod = 1; kod <= 10; ++kod) {
            QVector<const Soru*> ders;
            for (const Soru& s : sorular)
                if (s.kod == kod)
                    ders.append(&s);
            std::stable_sort(ders.begin(), ders.end(), [b](const Soru* x, const Soru* y) { return x->yer[b] < y->yer[b]; });
            QVector<QString>& satir = t.satirlar[10 * (b - 1) + kod];
            for (int n = 0; n < ders.size(); ++n)
                if (ders[n]->yer[b] > 0) {
                    satir.resize(n + 1);
                    satir[n] = ders[n]->harf[b];
                }
        }
    return t;
}

DogruYanlis DersIsaretle(const AnahtarTablosu& anahtarlar, int kitapcik, int dersKodu, QStringView cevaplar,
                         int soruSayisi)
{
    DogruYanlis sonuc;
    for (int n = 1; n <= soruSayisi; ++n) {
        const QChar cevap = n <= cevaplar.size() ? cevaplar[n - 1] : QChar();
        switch (SoruIsaretle(anahtarlar.anahtar(kitapcik, dersKodu, n), cevap)) {
        case Isaret::Dogru: ++sonuc.dogru; break;
        case Isaret::Yanlis: ++sonuc.yanlis; break;
        default: break;
        }
    }
    return sonuc;
}
