#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace db { class Database; }

// Where the bulk mail finds parents' addresses besides the result list.

// The linked program's database, opened with the linked programs' password; kind tells the
// course-management program ("DERSANE.MDB", tested first) from the student program.
struct BagliEPostaKaynagi {
    std::unique_ptr<db::Database> veritabani;
    bool dersane = false;

    explicit BagliEPostaKaynagi(const QString& yol);
    ~BagliEPostaKaynagi();
    // The parent's address of a student number; empty when the student is missing or has none,
    // or when a student-program record names a parent type other than 0, 1 or 2.
    // Student-program records are deciphered first; the linked database is never written.
    QString adres(qint32 ogrenciNo);
};

// One line of a recipient file "Numarası;AdıSoyadı;EPosta".
struct CsvAlici {
    QString numara;
    QString eposta; // untrimmed, as the file has it
};
// The lines with at least three fields and an at sign in the third, in file order; the first
// line is left out when `ilkSatiriAtla`. UTF-8 when the file is valid UTF-8, else Windows-1254.
// Throws PlatformError naming the file and the cause when it is missing or cannot be opened, is
// larger than kEnBuyukAliciDosyasi, or is refused by the decoder.
QList<CsvAlici> CsvAlicilariniOku(const QString& dosya, bool ilkSatiriAtla);
// A list of a school's parents' addresses is a few hundred kilobytes.
inline constexpr qint64 kEnBuyukAliciDosyasi = qint64(16) << 20;
