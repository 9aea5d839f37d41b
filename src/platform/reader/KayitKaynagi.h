#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The sheets a replaying reader hands out: a text file with one record per line (UTF-8 when the
// bytes are valid UTF-8, else Windows-1254). Records are handed out in order; the file is read
// again on request, so records appended meanwhile follow the ones already handed out.
//
// The file is a reader's tray: its place outlives the reader that read from it, as paper left in
// a tray stays there when a run stops. A new source of the same file starts after the last record
// handed out, as long as the file still begins with the records handed out; once the tray has run
// empty, or the file no longer begins with them, it starts at the first record again.
class KayitKaynagi {
public:
    // Throws PlatformError 53 when the file is missing, 75 when it cannot be opened, 7 when it
    // is larger than kEnBuyukDosya, and 1004 when the decoder refuses its bytes; each names the file.
    explicit KayitKaynagi(QString dosya);

    // Every record of a reading session stays in memory; no session comes near this.
    static constexpr qint64 kEnBuyukDosya = qint64(64) << 20;

    std::optional<QString> sonraki();
    // The record last handed out goes back to the tray's top: it was not taken.
    void geriKoy();
    // Reads the file again; the records handed out so far are not repeated.
    void yenile();

private:
    void yeriKaydet() const;

    QString m_dosya;
    QStringList m_kayitlar;
    qsizetype m_sira = 0;
};
