#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace db { class Database; }

// The state of one answer in the past-exam topic counts: "D" right, "Y" wrong, "B" blank and
// "I" for a question that counts nowhere (cancelled, no key, no place in the booklet). Marked by
// the system's one marking rule with the key in Turkish upper case, so a key stored as "a" is
// "A" ("i" is "İ", a cancel); a place beyond the answer string is blank.
QString CevapDurumuBul(qint32 konum, const QString& anahtar, const QString& cevaplar);

// One student's counts in one topic of one exam.
struct GecmisKonuSayimi {
    enum class Durum { Tamam, AdYok, CevapYok };
    Durum durum = Durum::Tamam;
    qint32 soruSayisi = 0;  // the topic's questions in the exam, found or not
    qint32 dogru = 0, yanlis = 0, bos = 0, iptal = 0;
};

// Everything a run needs of one past exam, read in one pass while its database is open: the
// listed students by name, their answers and booklets, and the key of every question with its
// course and topic. Names, course names and topics are matched without regard to Turkish letter
// case, as the database compares them.
class GecmisSinavVerisi {
public:
    // Only the students of the names `adlar` (any letter case) are read: their answer rows are
    // sought through the student number's index, so a few students of a large exam cost a pass
    // over its names only. Errors reach the caller.
    static GecmisSinavVerisi oku(db::Database& sinavDb, const QSet<QString>& adlar);

    // The student of that name (the first answer row joined to it) in the course's topic.
    GecmisKonuSayimi say(const QString& adSoyad, const QString& dersAdi, const QString& konu) const;
    // The topic's questions in the exam.
    qint32 KonuSoruSayisi(const QString& dersAdi, const QString& konu) const;

private:
    struct Soru {
        qint16 dersKodu = 0;
        qint32 ofset = 0;                // the questions of the lower course codes
        std::array<qint32, 5> yer{};     // booklets 1..4
        std::array<QString, 5> anahtar{};  // in Turkish upper case
        int kitapcikSutunu = -1;         // the course's booklet column in Ogrenci::kitapciklar
    };
    struct Ogrenci {
        QString cevaplar;
        QString kitapcik;         // ogr_kitap
        QStringList kitapciklar;  // the courses' own booklet columns
    };
    static QString anahtar(const QString& dersAdi, const QString& konu);

    QVector<Soru> m_sorular;
    QHash<QString, QVector<int>> m_konular;  // course and topic -> questions
    QHash<QString, qint32> m_numaralar;      // name -> number of its first answer row
    QHash<qint64, Ogrenci> m_ogrenciler;     // number -> its first answer row
};
