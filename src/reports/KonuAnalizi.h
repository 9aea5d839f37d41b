#pragma once

#include <QString>
#include <map>
#include <vector>

class KitapcikTurleri;

// The per-topic results of the report cards with topic tables. Widget-free: the card writes
// the rows where it prints them.
//
// A table has columns of topics (one per course family), each topic a pair of course code and
// trimmed topic text, compared exactly; a topic is counted over the questions of the exam's key in the order of
// one booklet. The topic lists and the booklet's questions depend only on the exam's key, so a
// card reads them once per run (and booklet) and counts each student against them.

struct KonuAdi {
    int kod = 0;  // course code
    QString konu; // trimmed
    bool operator==(const KonuAdi&) const = default;
};

struct KonuListeleri {
    // The course codes of each column; a code in no column is counted nowhere.
    std::vector<std::vector<int>> kodlar;
    std::vector<std::vector<KonuAdi>> sutunlar;

    // The distinct non-empty topics of the columns' codes from the exam's key, in code and
    // topic order. The exam database must be open.
    void oku();
};

// The course name the topic tables print for a course code; empty outside 1 to 10.
QString KonuDersAdi(int dersKodu);

// One question of the key as a topic table counts it.
struct KonuSorusu {
    int sutun = 0, satir = 0; // the topic's column and row (from 0)
    QChar anahtar;            // the key letter in the booklet (trimmed; a blank for none)
    int yer = 0;              // the answer's position in the answer text, from 1
    int kod = 0;              // the question's course code
};

// The questions of the exam's key that count in a topic table, in the order of `kitapcik`
// (A to D; any other letter names no booklet and gives no questions). A question counts when its topic is in the lists,
// its key is neither "I", "İ" nor empty, and it has a place within its course's question
// count: its answer is the character at the lower courses' question counts plus that place.
std::vector<KonuSorusu> KonuSorulariniOku(const KonuListeleri& listeler, const QString& kitapcik);

struct KonuSonucu {
    int soru = 0, dogru = 0, yanlis = 0, bos = 0;
    double net = 0, yuzde = 0; // both at two decimals
};

// Counts one student's answer text against the questions: "X" is right whatever the answer,
// a blank (or a position past the text's end) is blank, the key letter itself (exact) is
// right and anything else, "*" included, is wrong. Net = right − wrong ÷ net divisor (right
// alone below 1); the percentage is net × 100 ÷ questions, 0 without questions.
std::vector<std::vector<KonuSonucu>> KonuAnaliziSay(const KonuListeleri& listeler, const std::vector<KonuSorusu>& sorular,
                                                      const QString& cevap, int netDegeri);

// One printed row of a topic table.
struct KonuSatiri {
    KonuAdi konu; // the last row of a full table: "Diğer N konu", of their one course or else code 0
    KonuSonucu sonuc;
};

// The rows a table of `yer` places prints of one column: a row per topic while they fit; a
// column with more topics than places gives its last place to the rest, "Diğer N konu" with
// their counts summed and the net and percentage worked out from the sums, so that the card
// says what it has no room for.
std::vector<KonuSatiri> KonuSatirlari(const std::vector<KonuAdi>& konular, const std::vector<KonuSonucu>& sonuc, size_t yer,
                                      int netDegeri);

// The student's answer text from the open exam database; empty without an answer row, without
// an answer (Null) or for a number that is not a whole number.
QString OgrenciCevapMetni(const QString& numara);

// A topic table's number as it prints: regional form without trailing zeros ("9,25", "2,5", "0").
QString KonuSayisi(double deger);

// Reads each booklet's questions once for the lists they were made from.
class KonuSorulari {
public:
    explicit KonuSorulari(const KonuListeleri& listeler) : m_listeler(listeler) {}
    const std::vector<KonuSorusu>& kitapcik(const QString& harf);
    // A student's questions: each course's in the order and keys of his booklet of that course
    // as every marking path reads it (`kitapciklar`, the exam's booklet letters); a course whose
    // letter names no booklet counts no question, rather than another booklet's. The exam
    // database must be open.
    std::vector<KonuSorusu> ogrenci(const QString& numara, const KitapcikTurleri& kitapciklar);

private:
    const KonuListeleri& m_listeler;
    std::map<QString, std::vector<KonuSorusu>> m_kitapciklar;
};
