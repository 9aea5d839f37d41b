#pragma once

#include "scoring/KitapcikSiralari.h"

#include <QString>
#include <QStringList>

#include <memory>

struct clsXmlkurum;
namespace db { class Database; }

// The scratch store of an XML question-bank import: one MyTablo row per question of the file,
// in the database "Xml2Mdb.mdb", which the next reading replaces.
class XmlSoruDeposu {
public:
    // Deletes the file when it exists and creates it anew with an empty MyTablo.
    static void GeciciVeritabaniOlustur(const QString& yol);

    explicit XmlSoruDeposu(const QString& yol);
    ~XmlSoruDeposu();

    // Stores one record: a change of bank restarts the question number within the bank and
    // counts the bank. A value the column refuses throws PlatformError naming the record (its
    // place in the file, bank and question number), storing nothing.
    void KurumlarDataDoldur(const clsXmlkurum& kayit);

    // Booklet count (1 to 4): 1 plus one for each of booklets B, C, D with a positive sum.
    int KitapcikSayisiniBul();
    // Drops the questions without a right answer and numbers each bank's places 1, 2, 3 … per
    // booklet (up to the booklet count taken before the drop).
    void SoruNumaralariniDuzenle();

    // "" followed by the bank names in Turkish order.
    QStringList bankalar();

    db::Database& vt() { return *m_vt; }
    // The records stored (or tried) since the store was opened.
    int kayitSayisi() const { return m_kayitSayisi; }

private:
    std::unique_ptr<db::Database> m_vt;
    QString m_sonBanka = QStringLiteral("..:..");
    qint16 m_soruNo = 0;
    qint16 m_bankaNo = 0;
    int m_kayitSayisi = 0;
};

// The code wished for a new topic, from a course name and a topic name: the course's first three
// characters, then every odd-numbered character of the topic without blanks, up to 10 characters
// in all. Two names can give one code, so the topic takes it only when it is free (YeniKonuKodu).
QString KonuKoduOlustur(const QString& dersAdi, const QString& konuAdi);

// One course row of the matching page: "code-name" and the chosen bank (empty: none).
struct DersBankasi {
    QString ders;
    QString banka;
};
// The courses in use as the matching page lists them: "code-name", in code order.
QStringList EslenecekDersler(db::Database& sinav);
// Replaces the exam's whole key by the questions of the chosen banks and adds the topics the
// courses lack. All or nothing: on a failure the stored key stays as it was. The caller asks it
// only when at least one bank of a file read whole is chosen. A bank whose booklet places do not
// fit its course in the booklets in use (more questions than the course has, a booklet the file
// numbers nowhere or below 1) is refused: the places are given back and nothing is written.
QVector<SiraHatasi> XmlCevapAnahtariniYaz(db::Database& sinav, db::Database& depo, const QList<DersBankasi>& eslesme,
                                          const std::array<quint8, 5>& kitapcikVar);
