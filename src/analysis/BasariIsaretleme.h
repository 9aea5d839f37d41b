#pragma once

#include "analysis/IsaretTablosu.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

class GridTable;

// The success analyses' view of the question grid `spread` and the student grid `ogrenciler`
// (see analysis/AnalizYukleme.h), read once per run, and the marking of one answer with the
// system's one marking rule.

struct BasariSorusu {
    // What marking reads first and together, as a count marks every answer with it.
    qint16 dersKodu = 0;   // of the course's first row
    // Per booklet 1..4, the 0-based place of the answer in the answer text (the offset plus the
    // place in the booklet, less one), or -1 for a question without a place in the booklet.
    std::array<qint32, 5> konum{-1, -1, -1, -1, -1};
    // The marking of each booklet's key, shared by the questions with the same key.
    std::array<std::shared_ptr<const IsaretTablosu>, 5> isaret;

    QString dersAdi;       // trimmed
    QString konu;          // trimmed
    QString dersSiraNo;    // of the course's first row
    qint32 ofset = 0;      // the question rows before the course's first row
    std::array<qint32, 5> yer{};       // booklets 1..4
    std::array<QString, 5> anahtar{};  // booklets 1..4, trimmed, in Turkish upper case
};

// A run of consecutive rows with the same course name starts a course; the course code, order
// number and offset are those of its first row.
QVector<BasariSorusu> BasariSorulariniOku(const GridTable& spread);

class BasariOgrencisi {
public:
    BasariOgrencisi(const QString& numara, const QString& sinif, const QString& cevaplar)
        : numara(numara), sinif(sinif)
    {
        const auto metin = std::make_shared<const QString>(cevaplar);
        m_cevap = metin->constData();
        m_uzunluk = qint32(metin->size());
        m_blok = metin;
    }
    // A student from his grid texts: number (trimmed; not numeric as "0"), class (trimmed),
    // answers (in Turkish upper case when they hold a letter outside ASCII; the marking folds
    // ASCII marks itself).
    static BasariOgrencisi satirdan(const QString& no, const QString& sinif, const QString& cevaplar);
    // The students of the grid, each as satirdan reads him.
    static QVector<BasariOgrencisi> oku(const GridTable& ogrenciler);

    // Marks the student's answer to the question against the key of the booklet the student had
    // in the question's course (KitapcikTurleri::kitapcik, asked once per course); a question
    // without a place in that booklet, or of a course whose letter names no booklet, counts
    // nowhere. `kitaplari` holds the
    // student's stored letters (KitapcikTurleri::bul of his number, looked up once for all his
    // questions). `kitapcik` gives back the booklet number used.
    Isaret isaretle(const BasariSorusu& soru, KitapcikTurleri::Ogrenci kitaplari, int* kitapcik = nullptr) const
    {
        // Inline: a count marks every answer of every student.
        const bool kodIcinde = soru.dersKodu >= 0 && soru.dersKodu <= 10;
        const int b = kodIcinde && m_kitapcik[soru.dersKodu] != 0 ? m_kitapcik[soru.dersKodu]
                                                                   : kitapcikBul(soru.dersKodu, kitaplari);
        if (kitapcik)
            *kitapcik = b;
        const qint32 konum = b > 0 ? soru.konum[b] : -1;
        if (konum < 0)
            return Isaret::Sayilmaz;
        return m_ascii ? soru.isaret[b]->isaretle(QLatin1StringView(static_cast<const char*>(m_cevap), m_uzunluk), konum)
                       : soru.isaret[b]->isaretle(QStringView(static_cast<const QChar*>(m_cevap), m_uzunluk), konum);
    }

    // The answers as satirdan keeps them.
    QString cevaplar() const
    {
        return m_ascii ? QString::fromLatin1(static_cast<const char*>(m_cevap), m_uzunluk)
                       : QStringView(static_cast<const QChar*>(m_cevap), m_uzunluk).toString();
    }

    QString numara;
    QString sinif;

private:
    friend class CevapBloklari;
    // ASCII answers in a block of bytes shared with other students.
    BasariOgrencisi(const QString& numara, const QString& sinif, std::shared_ptr<const QByteArray> blok,
                    const char* cevap, qint32 uzunluk)
        : numara(numara), sinif(sinif), m_blok(std::move(blok)), m_cevap(cevap), m_uzunluk(uzunluk), m_ascii(true)
    {
    }
    // The number as satirdan keeps it.
    static QString numaraMetni(const QString& no);

    // The booklet number (1..4, -1 for none) of the course code, looked up and kept.
    int kitapcikBul(qint16 dersKodu, KitapcikTurleri::Ogrenci kitaplari) const;

    // What holds the answers: the student's own text, or a block of ASCII bytes shared with the
    // other students of a read (CevapBloklari), which takes half the room.
    std::shared_ptr<const void> m_blok;
    const void* m_cevap = nullptr;  // the QChars of his text, or with m_ascii the bytes in the block
    qint32 m_uzunluk = 0;
    bool m_ascii = false;
    mutable std::array<qint8, 11> m_kitapcik{};  // per course code 0..10, 0 until asked
};
// Moved as bytes when a list of students grows.
Q_DECLARE_TYPEINFO(BasariOgrencisi, Q_RELOCATABLE_TYPE);

// The students of one read from the database, their answers gathered in large blocks of bytes
// rather than a text each: a read of thousands of students costs no allocation per answer text.
// Answers with other letters than ASCII are kept as satirdan keeps them.
class CevapBloklari {
public:
    // The student as BasariOgrencisi::satirdan reads him, his answers from their stored UTF-8.
    BasariOgrencisi ogrenci(const QString& no, const QString& sinif, QByteArrayView cevapUtf8);

private:
    // The block being filled: it never grows past the room it was made with, so that the
    // answers already in it stay where they are.
    std::shared_ptr<QByteArray> m_blok;
};
