#pragma once

#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class GridTable;
struct DersKaydi;

// The topic analyses of one run: the question and student grids of the window read once into
// memory, every answer marked with the one marking rule of the system against the key of the
// booklet the student had in the question's course.

struct AnalizSorusu {
    QString dersAdi;
    qint16 dersKodu = 0;
    QString konu;
    std::array<int, 5> yer{};          // booklets 1..4; 0 for no place
    std::array<QString, 5> anahtar{};  // booklets 1..4, in Turkish upper case
    double siraNo = 0;
};

struct AnalizOgrencisi {
    QString numara;
    QString sinif;
    QString adSoyad;
    QString cevaplar;
    QString kitapcik;
};

struct KonuSayimi {
    int dogru = 0;
    int yanlis = 0;
    int bos = 0;
    void ekle(Isaret isaret);
    KonuSayimi& operator+=(const KonuSayimi& diger);
    // Net with the exam's net divisor; the share of right answers among the counted ones in
    // percent, 0 when none was counted.
    double net(qint16 netDegeri) const;
    double basariYuzdesi() const;
};

// One row of the per-student results: a student, a course and a topic.
struct KonuSonucSatiri {
    QString ders;
    qint16 dersKodu = 0;
    QString konu;
    KonuSayimi sayim;
    QString numara;
    QString adSoyad;
    QString sinif;
    // The place (from 1) in the walking order at which the course's questions begin; the
    // courses follow one another in order number, so it orders them.
    int dersBaslangici = 0;
};

class KonuAnalizi {
public:
    // From the window's grids (see analysis/AnalizYukleme.h), the booklets of every student and
    // the exam's courses, whose question counts place each course in the answer string.
    KonuAnalizi(const GridTable& spread, const GridTable& ogrenciler, KitapcikTurleri kitapciklar,
                const QList<DersKaydi>& dersler);

    const QVector<AnalizSorusu>& sorular() const { return m_sorular; }
    const QVector<AnalizOgrencisi>& ogrenciler() const { return m_ogrenciler; }

    // The student's questions in the order the analyses walk them: by course order number, then
    // topic (Turkish, without regard to letter case), then place in the student's booklet.
    const QVector<int>& sira(const AnalizOgrencisi& ogrenci) const;
    // Marks the student's answers in that order: f(question index, mark). A question without a
    // place in the student's booklet for its course counts nowhere.
    void isaretle(const AnalizOgrencisi& ogrenci, const std::function<void(int soru, Isaret isaret)>& f) const;

    // Per student (in the order of the student grid), course and topic, as the topic lines
    // follow one another in the walking order; `ilerle` is called before each student.
    QVector<KonuSonucSatiri> OgrenciKonulari(const std::function<void(int i, int n)>& ilerle = {}) const;

private:
    QVector<AnalizSorusu> m_sorular;
    QVector<AnalizOgrencisi> m_ogrenciler;
    KitapcikTurleri m_kitapciklar;
    std::array<int, 11> m_ofset{};       // answer-string offset of course codes 1..10
    std::array<QVector<int>, 5> m_sira;  // walking order per booklet 1..4
};

// The topic success scan: the rows of a student's topics whose success percentage lies on the
// chosen side of a limit, for one topic, for every topic or for the chosen topics.
enum class TaramaGruplamasi { KonuBazinda, OgrenciBazinda, SecilenKonular };
struct SecilenKonu {
    qint16 dersKodu = 0;
    QString konu;
};
struct TaramaSecimi {
    double sinir = 0;
    bool kucuk = true;  // below the limit; otherwise at or above it
    TaramaGruplamasi gruplama = TaramaGruplamasi::KonuBazinda;
    QVector<SecilenKonu> konular;  // the ticked topics in list order
};
// The limit as the box shows it: its leading number with "." as the decimal point (the prompt
// character ends it), rounded to two decimals.
double SinirDegeri(const QString& kutuMetni);
// In the order of `konular`; a topic selects the rows of its course and name, each row once.
// "Konu Bazında" takes the first ticked topic only; "Öğrenci Bazında" ignores the ticks. A row
// that counted no question has the percentage 0.
QVector<KonuSonucSatiri> NetSecimi(const QVector<KonuSonucSatiri>& konular, const TaramaSecimi& secim);

// One class's answers in one course and topic, with its net success percentage: net × 100 ÷
// the counted answers, rounded to two decimals (halves away from zero), 0 when none was counted.
struct SinifKonuSatiri {
    QString ders;
    QString konu;
    KonuSayimi sayim;
    double yuzde = 0;
    QString sinif;
    int dersBaslangici = 0;
};
// The classes of every course and topic: courses in order, topics by name, within a topic the
// classes from the highest percentage down (equal ones by class).
QVector<SinifKonuSatiri> SinifKonulari(const QVector<KonuSonucSatiri>& konular, qint16 netDegeri);

// The booklet number of a grid's booklet letter: "B", "C", "D" (any case) give 2..4, anything
// else 1.
int KitapcikSutunNo(const QString& harf);
