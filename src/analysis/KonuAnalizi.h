#pragma once

#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <iterator>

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

// The per-student topic lines of a run, kept compact: each line names its student and its
// course and topic by number, so a large exam's lines cost a few words each. A line reads as a
// whole `KonuSonucSatiri`, and a list of such rows converts into the table.
class OgrenciKonuTablosu {
public:
    struct Konu {
        QString ders;
        qint16 dersKodu = 0;
        QString konu;
        int dersBaslangici = 0;
    };
    struct Satir {
        qint32 ogrenci = 0;  // in ogrenciler()
        qint32 konu = 0;     // in konular()
        KonuSayimi sayim;
    };

    OgrenciKonuTablosu() = default;
    // A table of these rows, each its own student and topic.
    OgrenciKonuTablosu(const QVector<KonuSonucSatiri>& satirlar);
    OgrenciKonuTablosu(QVector<AnalizOgrencisi> ogrenciler, QVector<Konu> konular, QVector<Satir> satirlar)
        : m_ogrenciler(std::move(ogrenciler)), m_konular(std::move(konular)), m_satirlar(std::move(satirlar))
    {
    }

    qsizetype size() const { return m_satirlar.size(); }
    bool isEmpty() const { return m_satirlar.isEmpty(); }
    void clear() { *this = {}; }
    KonuSonucSatiri operator[](qsizetype i) const;
    KonuSonucSatiri at(qsizetype i) const { return (*this)[i]; }
    operator QVector<KonuSonucSatiri>() const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KonuSonucSatiri;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = KonuSonucSatiri;
        const_iterator(const OgrenciKonuTablosu* tablo, qsizetype i) : m_tablo(tablo), m_i(i) {}
        KonuSonucSatiri operator*() const { return (*m_tablo)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator==(const const_iterator& diger) const { return m_i == diger.m_i; }
        bool operator!=(const const_iterator& diger) const { return m_i != diger.m_i; }

    private:
        const OgrenciKonuTablosu* m_tablo;
        qsizetype m_i;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    const QVector<AnalizOgrencisi>& ogrenciler() const { return m_ogrenciler; }
    const QVector<Konu>& konular() const { return m_konular; }
    const QVector<Satir>& satirlar() const { return m_satirlar; }

private:
    QVector<AnalizOgrencisi> m_ogrenciler;
    QVector<Konu> m_konular;
    QVector<Satir> m_satirlar;
};

class KonuAnalizi {
public:
    // From the window's grids (see analysis/AnalizYukleme.h), the booklets of every student and
    // the exam's courses, whose question counts place each course in the answer string.
    KonuAnalizi(const GridTable& spread, const GridTable& ogrenciler, KitapcikTurleri kitapciklar,
                const QList<DersKaydi>& dersler);

    const QVector<AnalizSorusu>& sorular() const { return m_sorular; }
    const QVector<AnalizOgrencisi>& ogrenciler() const { return m_ogrenciler; }

    // Per student (in the order of the student grid), course and topic, as the topic lines
    // follow one another in the walking order: by course order number, then topic (Turkish,
    // letter case aside, names equal but for it apart by their exact text), then place in the
    // student's booklet. Each answer is marked with the system's one marking rule against the key
    // of the booklet the student had in the question's course; a question without a place in that
    // booklet counts nowhere. `ilerle` is called before each student.
    OgrenciKonuTablosu OgrenciKonulari(const std::function<void(int i, int n)>& ilerle = {}) const;

private:
    // The marking of a key letter for each answer character below 128.
    using IsaretTablosu = std::array<Isaret, 128>;
    struct Yurume {
        QVector<int> sira;     // question indices in walking order
        QVector<int> satir;    // per place in `sira`: its topic line, from 0
        QVector<qint32> konu;  // per topic line: the table's topic
    };

    QVector<AnalizSorusu> m_sorular;
    QVector<AnalizOgrencisi> m_ogrenciler;
    KitapcikTurleri m_kitapciklar;
    std::array<int, 11> m_ofset{};          // answer-string offset of course codes 1..10
    std::array<Yurume, 5> m_yurume;         // per booklet 1..4
    QVector<OgrenciKonuTablosu::Konu> m_konular;
    QVector<IsaretTablosu> m_isaretler;     // one per distinct key
    QVector<std::array<qint32, 5>> m_isaretNo;  // per question and booklet 1..4, in m_isaretler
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
OgrenciKonuTablosu NetSecimi(const OgrenciKonuTablosu& konular, const TaramaSecimi& secim);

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
// The classes of every course and topic: courses in order, topics by name (names equal but for
// letter case apart, each name's classes together), within a topic the classes from the highest
// percentage down (equal ones by class).
QVector<SinifKonuSatiri> SinifKonulari(const OgrenciKonuTablosu& konular, qint16 netDegeri);

// The booklet number of a grid's booklet letter: "B", "C", "D" (any case) give 2..4, anything
// else 1.
int KitapcikSutunNo(const QString& harf);
