#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db { class Database; class Statement; }
struct sqlite3_stmt;

// Look-ups of one student's stored data in the working exam's database. Both open the exam
// database when it is closed and leave it open; errors reach the caller.

// The booklet letter of the student for a course code: in the five/six-course family the
// course's own booklet column for codes 1, 2, 4, 7, 9 and 10, `ogr_kitap` for any other code or
// when the course's column is empty; in the nine-course family `ogr_kitap` for every code; "A" for an empty or "0" number and for a student without an answer row. Returned as
// stored (not upper-cased); it can be empty. Marking reads it through KitapcikNumarasi.
QString KitapcikTuruGetir(const QString& ogrenciNo, qint16 dersKodu);
// The answer-row column of a course's own booklet (codes 1, 2, 4, 7, 9, 10 of the five/six-course
// family), else empty.
QString KitapcikTuruSutunu(qint16 dersKodu);
// The same column in the family given (`besDers`: the five/six-course family).
QString KitapcikTuruSutunu(qint16 dersKodu, bool besDers);
// Whether the exam a database holds is of the five/six-course family: the working exam's as
// loaded, another exam's as its SabitBilgiler (Sb_BesDers) has it. Errors reach the caller.
bool BesDersAilesi(db::Database& sinavDb);
// A course's letter from a student's stored letters: the course's own one (that column's value,
// empty for a course without one) unless it is blank, else the general one (`ogr_kitap`).
QString DersKitapcigi(const QString& dersHarfi, const QString& genelHarf);

// The refusal naming the students whose booklet cannot be read for marking (see
// OgrenciAnahtariniOku): every path that marks the stored answers refuses with it rather than
// guess a booklet.
QString OkunamayanKitapcikMetni(const QStringList& numaralar);
// Student numbers as a refusal names them: the first ten, then how many more.
QString OgrenciNumaraListesi(const QStringList& numaralar);

// The same look-up for every student of an exam database at once, read in one pass: a run that
// asks for each student and course keeps this instead of querying per question.
class KitapcikTurleri {
public:
    // One student's stored letters, found once for all his courses; null for a student without
    // an answer row or without a number. Valid while the table it came from lives.
    using Ogrenci = const std::array<QString, 11>*;

    // Errors reach the caller.
    static KitapcikTurleri oku(db::Database& sinavDb);
    // The same, reading the answer rows' `ekSutunlar` too in the one pass: after each row is
    // taken in, `satir` sees the table as far as read (bul finds every student of the rows up to
    // it, by his first row, as in the whole table) and the row, whose columns from EkSutun on are
    // `ekSutunlar`, its first (0) the student's number.
    static constexpr int EkSutun = 8;
    static KitapcikTurleri oku(db::Database& sinavDb, const QString& ekSutunlar,
                               const std::function<void(const KitapcikTurleri&, const db::Statement&)>& satir);

    // The answer-row columns that hold a student's letters, comma-separated in the order
    // SatirHarfleri reads them.
    static QString harfSutunlari();
    // The letters of answer rows read by a query of their own (its columns from `ilkSutun` on as
    // harfSutunlari lists them), resolved by the family of the exam the database holds: each set
    // of stored letters is resolved once, as most students share theirs. Errors reach the caller.
    class SatirHarfleri {
    public:
        explicit SatirHarfleri(db::Database& sinavDb);
        // The place of the row's letters in harfler() and numaralar().
        qint32 oku(sqlite3_stmt* satir, int ilkSutun);
        // Per set of letters, the letter of each course code 0 to 10 as getir gives it.
        std::vector<std::array<QString, 11>>& harfler() { return m_harfler; }
        // Per set of letters, the booklet number of each course code as kitapcik gives it.
        const std::vector<std::array<qint8, 11>>& numaralar() const { return m_numaralar; }

    private:
        bool m_besDers;
        std::unordered_map<std::string, qint32> m_okunanlar;  // a row's stored bytes, resolved
        std::string m_baytlar;
        struct HarfOzeti {
            size_t operator()(const std::array<QString, 11>& harfler) const;
        };
        std::unordered_map<std::array<QString, 11>, qint32, HarfOzeti> m_farkli;  // a set's place
        std::vector<std::array<QString, 11>> m_harfler;
        std::vector<std::array<qint8, 11>> m_numaralar;
    };
    Ogrenci bul(const QString& ogrenciNo) const;
    // As KitapcikTuruGetir for the student and course code, by the family of the exam the
    // database holds (BesDersAilesi).
    QString getir(const QString& ogrenciNo, qint16 dersKodu) const { return getir(bul(ogrenciNo), dersKodu); }
    static QString getir(Ogrenci ogrenci, qint16 dersKodu);
    // The booklet number of that letter (KitapcikNumarasi: 1 to 4, or 0 for a letter that names
    // no booklet, which marks nothing), the one reading of every path that marks his answers.
    static int kitapcik(Ogrenci ogrenci, qint16 dersKodu);

private:
    // Per student number (first answer row) the place in m_harfler of his letters: per course
    // code 0 to 10 the letter marking reads, by the family of the exam the database holds. An
    // open table of a power of two slots, at most half full (place -1: empty), so that a look-up
    // among thousands of students mostly reads one slot.
    struct Yer {
        qint64 numara = 0;
        qint32 yer = -1;
    };
    std::vector<Yer> m_yerler;
    qsizetype m_ogrenciSayisi = 0;
    // The slot of the number: his, or the empty one where he would stand.
    const Yer& yuva(qint64 numara) const;
    Yer& yuva(qint64 numara) { return const_cast<Yer&>(std::as_const(*this).yuva(numara)); }
    // At least twice as many slots as `ogrenciSayisi` students, the numbers kept.
    void yerleriBuyut(qint64 ogrenciSayisi);
    std::vector<std::array<QString, 11>> m_harfler;
    // The exam's first course with questions (0 with none): its letter is the one printed.
    qint16 m_ilkDers = 0;

    friend QString YazilanKitapcik(const KitapcikTurleri&, const QString&, const QString&);
};

// The booklet letter printed and shown for a student (lists, cards, exports, the linked record,
// the student window): the letter marking reads for the exam's first course with questions
// (KitapcikTurleri: the course's own column, else `ogr_kitap`) when he has an answers row, else
// `kitapcinsi`, the booklet stored with his results, as given. A database whose `ogr_kitap`
// differs from the course columns prints the letter his answers are marked in.
QString YazilanKitapcik(const KitapcikTurleri& kitapciklar, const QString& ogrenciNo, const QString& kitapcinsi);

// The stored name of the student in the working exam, trimmed; empty for an empty or "0" number
// and for a student without a row.
QString OgrenciAdSoyadGetir(const QString& ogrenciNo);
