#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "scoring/OgrenciBakis.h"

#include <functional>
#include <vector>

namespace db { class Database; }

// The learning-outcome table of the outcome report cards: the exam's questions and its distinct
// outcomes, loaded once per run, and one student's correct, wrong and blank answers on the
// questions linked to each outcome.
class KazanimTablosu {
public:
    struct Kazanim {
        QString guid;    // as written in the questions' lists, not trimmed
        QString dersAdi; // of the course where the outcome first occurs
        QString metin;
        int soruSayisi = 0; // how often the outcome occurs in the questions' lists
        int dogru = 0, yanlis = 0, bos = 0;
        double yuzde = 0; // correct ÷ questions × 100, rounded to two decimals
    };
    // At most this many outcome lines are printed; every outcome is scored.
    static constexpr int EnCokSatir = 70;

    // The outcome statements for a set of GUIDs, from the outcome catalogue. The cards reach the
    // catalogue through this, which the program sets at start-up.
    static std::function<QHash<QString, QString>(const QStringList&)> kazanimMetinleri;

    // Reads the key (`Kitap` by course and question) and the course names of the exam. A
    // catalogue that cannot be read is reported; the outcomes are then scored without texts.
    void KazanimlariYukle(db::Database& sinavDb);
    // No questions and no outcomes: a run without the exam's key prints no outcome lines.
    void bosalt();
    // Scores the student with this number, each course marked in his booklet of it as every
    // marking path reads it (KitapcikTurleri, read with the key); a course whose letter names no
    // booklet marks nothing. A student without an answer row scores nothing.
    void OgrenciKazanimAnalizi(db::Database& sinavDb, qint64 ogrNo);

    const std::vector<Kazanim>& kazanimlar() const { return m_kazanimlar; }

private:
    struct Soru {
        int dersKodu = 0;
        int yer[4]{};
        QString anahtar[4];
    };
    std::vector<Soru> m_sorular;
    KitapcikTurleri m_kitapciklar;
    std::vector<Kazanim> m_kazanimlar;
    // Per outcome, the questions that count for it: its GUID occurs in their lists and their
    // booklet-A key is empty or one of A to E.
    std::vector<std::vector<size_t>> m_sayilanlar;
    // The block of course codes 1 to 10 in the answer text: start (from 0) and question count.
    int m_baslangic[11]{}, m_soruSayisi[11]{};
};
