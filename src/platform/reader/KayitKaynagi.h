#pragma once

#include "platform/reader/KayitTepsisi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The sheets a replaying reader hands out: a text file with one record per line (UTF-8 when the
// bytes are valid UTF-8, else Windows-1254), read as the stack of sheets in a reader's tray. A
// record is handed out from the file's first line whose sheet is still in the tray (KayitTepsisi),
// and it leaves the tray; the file is read again on request, so a line mended or added since, or a
// new stack in its place, is read in the file's order and a sheet handed out never comes again.
class KayitKaynagi {
public:
    // Throws PlatformError 53 when the file is missing, 75 when it cannot be opened, 7 when it
    // is larger than kEnBuyukDosya, and 1004 when the decoder refuses its bytes; each names the file.
    explicit KayitKaynagi(QString dosya, std::shared_ptr<KayitTepsisi> tepsi = std::make_shared<KayitTepsisi>());

    // Every record of a reading session stays in memory; no session comes near this.
    static constexpr qint64 kEnBuyukDosya = qint64(64) << 20;

    // The records of the file in its order, a line of blanks left out; errors as the constructor's.
    static QStringList kayitlar(const QString& dosya);

    std::optional<QString> sonraki();
    // The record last handed out goes back to the tray's top: it was not taken.
    void geriKoy();
    // Reads the file again; the records handed out so far are not repeated.
    void yenile();

private:
    QString m_dosya;
    std::shared_ptr<KayitTepsisi> m_tepsi;
    QStringList m_kayitlar;
    QList<bool> m_tepside;   // per line: its sheet is still in the tray
    qsizetype m_sira = 0;    // no line before it is in the tray
    qsizetype m_son = -1;    // the line handed out last, until it is put back or the file is read again
};
