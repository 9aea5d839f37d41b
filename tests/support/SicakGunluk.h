#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

// The page size a database's header gives.
inline qsizetype sayfaBoyu(const QByteArray& veritabani)
{
    const quint16 boy = qFromBigEndian<quint16>(veritabani.constData() + 16);
    return boy == 1 ? 65536 : boy;
}

// The engine's rollback journal of a write to a database whose bytes were `once`: one segment
// holding the pages `sayfalar` (numbered from 1) as they were, as the engine keeps them before it
// writes them over. Played back, it gives those pages as they were and the file its size then.
inline QByteArray sicakGunluk(const QByteArray& once, const QList<quint32>& sayfalar)
{
    const qsizetype sayfa = sayfaBoyu(once);
    const quint32 tuz = 0x2468ace;
    QByteArray g;
    const auto sayi = [&g](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        g.append(b, 4);
    };
    g.append("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    for (quint32 v : {quint32(sayfalar.size()), tuz, quint32(once.size() / sayfa), 512u, quint32(sayfa)})
        sayi(v);
    g.append(QByteArray(512 - g.size(), '\0'));
    for (quint32 p : sayfalar) {
        const QByteArray veri = once.mid((p - 1) * sayfa, sayfa);
        quint32 toplam = tuz;
        for (qsizetype i = sayfa - 200; i > 0; i -= 200)
            toplam += quint8(veri.at(i));
        sayi(p);
        g.append(veri);
        sayi(toplam);
    }
    return g;
}

// A hot rollback journal holding every page of the database file as it is now: whichever database
// is opened beside it gets those pages played back, as after a write that stopped half-way.
inline QByteArray sicakGunluk(const QString& veritabani)
{
    QFile dosya(veritabani);
    if (!dosya.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(veritabani));
    const QByteArray vt = dosya.readAll();
    const qsizetype sayfa = sayfaBoyu(vt);
    QList<quint32> hepsi;
    for (quint32 p = 1; p <= quint32(vt.size() / sayfa); ++p)
        hepsi << p;
    return sicakGunluk(vt, hepsi);
}

// The journal of the write that turned the database `once` into `sonra`, as the engine keeps it:
// the first page and every other page of `once` that `sonra` holds otherwise.
inline QByteArray sicakGunluk(const QByteArray& once, const QByteArray& sonra)
{
    const qsizetype sayfa = sayfaBoyu(once);
    QList<quint32> degisen{1};
    for (quint32 p = 2; p <= quint32(once.size() / sayfa); ++p)
        if (once.mid((p - 1) * sayfa, sayfa) != sonra.mid((p - 1) * sayfa, sayfa))
            degisen << p;
    return sicakGunluk(once, degisen);
}
