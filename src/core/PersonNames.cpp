#include "core/PersonNames.h"

void AdSoyadAyir(const QString& adSoyad)
{
    AyrilanAd.clear();
    AyrilanSoyad.clear();
    const qsizetype uzunluk = adSoyad.trimmed().size();
    const qsizetype bosluk = adSoyad.left(uzunluk).lastIndexOf(QLatin1Char(' '));
    if (bosluk < 0)
        return;
    AyrilanAd = adSoyad.left(bosluk);
    AyrilanSoyad = adSoyad.mid(bosluk + 1);
}

QString IyelikEkiEkle(const QString& ad, bool buyukHarf)
{
    static const QString unluler = QString::fromUtf8("aeiıüuöoAEİIÜUÖO");
    // The suffix of each vowel of the table, in the table's order.
    static const char* const ekler[] = {"ın", "in", "in", "ın", "ün", "un", "ün", "un"};
    static const char* const buyukEkler[] = {"IN", "İN", "İN", "IN", "ÜN", "UN", "ÜN", "UN"};

    qsizetype i = ad.size() - 1;
    while (i >= 0 && !unluler.contains(ad.at(i)))
        --i;
    if (i < 0)
        return ad;
    const qsizetype sira = unluler.indexOf(ad.at(i)) % 8;
    const QString ek = QString::fromUtf8(buyukHarf ? buyukEkler[sira] : ekler[sira]);
    const bool unluyleBiter = i == ad.size() - 1;
    const QString kaynastirma = unluyleBiter ? (buyukHarf ? QStringLiteral("N") : QStringLiteral("n")) : QString();
    return ad + QLatin1Char('\'') + kaynastirma + ek;
}
