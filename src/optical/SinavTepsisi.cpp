#include "optical/SinavTepsisi.h"

#include "core/OkuyucuTablolari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <algorithm>

namespace {
QString tablo(const char* ad)
{
    return QLatin1String(ad);
}
} // namespace

SinavTepsisi SinavTepsisi::oku(db::Database& vt)
{
    SinavTepsisi t;
    auto kagitlar = vt.openRecordset(QStringLiteral("select Sira, Kayit, MetinDosyasi from %1 order by Sira")
                                         .arg(tablo(OkuyucuTepsisiTablosu)),
                                     db::RsType::Snapshot);
    for (; !kagitlar->eof(); kagitlar->moveNext()) {
        t.m_sonSira = std::max(t.m_sonSira, kagitlar->value(0).toLongLong());
        const QString kayit = kagitlar->value(1).toString();
        t.tepsi->al(kayit);
        if (const QString dosya = kagitlar->value(2).toString(); !dosya.isEmpty())
            t.metneAlinanlar[KayitTepsisi::kagit(kayit)] << dosya;
    }
    auto numaralar = vt.openRecordset(QStringLiteral("select Numara, Bekliyor, Verildi from %1 order by Sira")
                                          .arg(tablo(OkuyucuNumaralariTablosu)),
                                      db::RsType::Snapshot);
    for (; !numaralar->eof(); numaralar->moveNext()) {
        const qint32 numara = numaralar->value(0).toInt();
        const int sira = t.okunanlar.ekle(numara);
        if (numaralar->value(1).toBool())
            t.okunanlar.beklet(sira);
        else if (numaralar->value(2).toBool())
            t.sonVerilen = std::max<qint64>(t.sonVerilen, numara);
    }
    return t;
}

void SinavTepsisi::bosalt(db::Database& vt)
{
    vt.execute(QStringLiteral("delete from %1").arg(tablo(OkuyucuTepsisiTablosu)), db::FailOnError);
    vt.execute(QStringLiteral("delete from %1").arg(tablo(OkuyucuNumaralariTablosu)), db::FailOnError);
}

bool SinavTepsisi::numaraKayitli(db::Database& vt, qint32 numara)
{
    auto rs = vt.openRecordset(QStringLiteral("select count(*) from cevrim where cev_ogrno = ?"), {numara},
                               db::RsType::Snapshot);
    return rs->value(0).toInt() > 0;
}

void SinavTepsisi::alindi(db::Database& vt, const QString& kayit, const QString& metinDosyasi)
{
    // Prepared once for the connection: a reading keeps every sheet it takes so.
    static const QString ekleme =
        QStringLiteral("insert into %1 (Sira, Kayit, MetinDosyasi) values (?, ?, ?)").arg(tablo(OkuyucuTepsisiTablosu));
    db::Statement(vt, ekleme).execute({m_sonSira + 1, KayitTepsisi::kagit(kayit), metinDosyasi});
    ++m_sonSira;
    if (!metinDosyasi.isEmpty())
        metneAlinanlar[KayitTepsisi::kagit(kayit)] << metinDosyasi;
}

void SinavTepsisi::numarayiYaz(db::Database& vt, const KagitIzi& iz)
{
    if (iz.girdi == 0)
        return;
    const bool verildi = iz.verildi;
    static const QString ekleme = QStringLiteral("insert into %1 (Sira, Numara, Bekliyor, Verildi) values (?, ?, ?, ?)")
                                      .arg(tablo(OkuyucuNumaralariTablosu));
    static const QString guncelleme =
        QStringLiteral("update %1 set Bekliyor = ?, Verildi = ? where Sira = ?").arg(tablo(OkuyucuNumaralariTablosu));
    if (iz.yeniGirdi)
        db::Statement(vt, ekleme).execute({iz.girdi, iz.numara, !iz.saklandi, verildi});
    else
        db::Statement(vt, guncelleme).execute({!iz.saklandi, verildi, iz.girdi});
    if (iz.saklandi && verildi)
        sonVerilen = std::max<qint64>(sonVerilen, iz.numara);
}

SinavTepsisi::Ayrim SinavTepsisi::ayir(const QStringList& kayitlar) const
{
    Ayrim a;
    QHash<QString, int> gorulen;
    for (const QString& kayit : kayitlar) {
        const QString kagit = KayitTepsisi::kagit(kayit);
        const int sira = gorulen[kagit]++;
        const QStringList dosyalar = metneAlinanlar.value(kagit);
        if (sira < dosyalar.size()) {
            ++a.metneAlinan;
            if (!a.metinDosyalari.contains(dosyalar.at(sira)))
                a.metinDosyalari << dosyalar.at(sira);
        } else if (sira < tepsi->alinan(kagit)) {
            ++a.sinavaAlinan;
        }
    }
    return a;
}
