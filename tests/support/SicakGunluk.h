#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// A hot rollback journal holding every page of the database file as it is now: whichever database
// is opened beside it gets those pages played back, as after a write that stopped half-way.
inline QByteArray sicakGunluk(const QString& veritabani)
{
    QFile dosya(veritabani);
    if (!dosya.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(veritabani));
    const QByteArray vt = dosya.readAll();
    const qsizetype sayfa = qFromBigEndian<quint16>(vt.constData() + 16) == 1 ? 65536
                                                                              : qFromBigEndian<quint16>(vt.constData() + 16);
    const quint32 sayfaSayisi = quint32(vt.size() / sayfa);
    const quint32 tuz = 0x2468ace;
    QByteArray g;
    const auto sayi = [&g](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        g.append(b, 4);
    };
    g.append("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    for (quint32 v : {sayfaSayisi, tuz, sayfaSayisi, 512u, quint32(sayfa)})
        sayi(v);
    g.append(QByteArray(512 - g.size(), '\0'));
    for (quint32 p = 1; p <= sayfaSayisi; ++p) {
        const QByteArray veri = vt.mid((p - 1) * sayfa, sayfa);
        quint32 toplam = tuz;
        for (qsizetype i = sayfa - 200; i > 0; i -= 200)
            toplam += quint8(veri.at(i));
        sayi(p);
        g.append(veri);
        sayi(toplam);
    }
    return g;
}
