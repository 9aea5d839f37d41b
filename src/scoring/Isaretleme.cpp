#include "scoring/Isaretleme.h"

#include "core/TurkishLetters.h"
#include "platform/grid/GridTable.h"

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
    return !k.isNull() && TurkceBuyukHarfi(cevap) == k ? Isaret::Dogru : Isaret::Yanlis;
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

void AnahtarTablosu::izgarayaYaz(GridTable& cevaplar) const
{
    if (cevaplar.maxRows() < SatirSayisi)
        cevaplar.setMaxRows(SatirSayisi);
    for (int r = 1; r <= SatirSayisi; ++r)
        for (int n = 1; n <= satirlar[r].size(); ++n) {
            const QString& harf = satirlar[r].at(n - 1);
            if (harf.isEmpty())
                continue;
            if (n > cevaplar.maxCols())
                cevaplar.setMaxCols(n);
            cevaplar.setCellText(r, n, harf);
        }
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
