#include "core/IkiVeritabaniIslemi.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"

#include <sqlite3.h>

namespace {

QString tirnakla(const QString& ad)
{
    return u'"' + QString(ad).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The copy of the first database's i-th table, in the connection's own temporary store.
QString kopyaAdi(int i)
{
    return QStringLiteral("temp.iki_veritabani_kopya_%1").arg(i);
}

void calistir(db::Database& vt, const QString& sql)
{
    if (const int rc = sqlite3_exec(vt.handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        db::throwSqlite(vt.handle(), rc, sql);
}

// The table's columns, quoted and joined with commas.
QString sutunlar(db::Database& vt, const QString& tablo)
{
    sqlite3_stmt* komut = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA main.table_info(%1)").arg(tirnakla(tablo)).toUtf8();
    if (const int rc = sqlite3_prepare_v2(vt.handle(), sql.constData(), -1, &komut, nullptr); rc != SQLITE_OK)
        db::throwSqlite(vt.handle(), rc, tablo);
    QStringList adlar;
    while (sqlite3_step(komut) == SQLITE_ROW)
        adlar << tirnakla(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 1))));
    sqlite3_finalize(komut);
    if (adlar.isEmpty())
        db::throwJet(3078, tablo);
    return adlar.join(u',');
}

} // namespace

IkiVeritabaniIslemi::IkiVeritabaniIslemi(db::Database& birinci, const QStringList& birincininTablolari,
                                         db::Database& ikinci)
    : m_birinci(birinci), m_tablolar(birincininTablolari)
{
    try {
        m_birinciIslem.emplace(birinci, Islem::Kilit::Tam);
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    try {
        m_ikinciIslem.emplace(ikinci, Islem::Kilit::Tam);
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, false);
    }
    try {
        for (int i = 0; i < m_tablolar.size(); ++i) {
            const QString& tablo = m_tablolar.at(i);
            calistir(m_birinci, QStringLiteral("DROP TABLE IF EXISTS %1").arg(kopyaAdi(i)));
            calistir(m_birinci,
                     QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS iki_veritabani_satir, %2 FROM main.%3")
                         .arg(kopyaAdi(i).mid(5), sutunlar(m_birinci, tablo), tirnakla(tablo)));
        }
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
}

IkiVeritabaniIslemi::~IkiVeritabaniIslemi()
{
    m_ikinciIslem.reset();
    m_birinciIslem.reset();
    for (int i = 0; i < m_tablolar.size(); ++i)
        sqlite3_exec(m_birinci.handle(), QStringLiteral("DROP TABLE IF EXISTS %1").arg(kopyaAdi(i)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
}

void IkiVeritabaniIslemi::onayla()
{
    try {
        m_birinciIslem->onayla();
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    try {
        m_ikinciIslem->onayla();
    } catch (const PlatformError& e) {
        geriYukle();
        throw IkiVeritabaniHatasi(e, false);
    }
}

// The first database's tables as they were before the change. Should that fail too (the same full
// disk), the second's failure is still what the user must mend, and the change made again
// after it writes both databases whole; so that failure is the one reported.
void IkiVeritabaniIslemi::geriYukle()
{
    try {
        Islem geri(m_birinci);
        for (int i = 0; i < m_tablolar.size(); ++i) {
            const QString tablo = tirnakla(m_tablolar.at(i));
            const QString adlar = sutunlar(m_birinci, m_tablolar.at(i));
            calistir(m_birinci, QStringLiteral("DELETE FROM main.%1").arg(tablo));
            calistir(m_birinci, QStringLiteral("INSERT INTO main.%1 (rowid, %2) SELECT iki_veritabani_satir, %2 FROM %3")
                                    .arg(tablo, adlar, kopyaAdi(i)));
        }
        geri.onayla();
    } catch (const PlatformError&) {
    }
}
