#pragma once

#include "platform/report/Report.h"

#include <QList>
#include <functional>

// The one-page printout of the on-screen scoring window: the student, the right and wrong counts
// typed in per course with each course's net, and the computed score under "LGS PUANI". It reads
// no database: at its start it copies the window's boxes, so it prints what the screen shows.
// The two families differ only in their course table and the window boxes they read.
class EkranKarnesi : public report::Report {
    Q_OBJECT
public:
    // The text of a box of the scoring window by its name (`txt(0)` to `txt(3)` for the student).
    using KutuOkuyucu = std::function<QString(const QString& kutuAdi)>;

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(report::Tool& arac) override;

protected:
    struct Ders {
        const char* etiket;
        const char* etiketKontrolu;
        double sol;
        const char* alanOnEki;  // of the fields Dogru, Yanlis and Net
        const char* kutuOnEki;  // of the window's boxes Dogru and Yanlis
    };
    struct Duzen {
        QList<Ders> dersler;
        double sutunGenisligi;
        double cerceveGenisligi;            // of the frame around the score
        std::array<double, 3> satirEtiketleri; // widths of "Doğru Sayısı", "Yanlış Sayısı", "Net"
        QString puanKutusu;
    };
    EkranKarnesi(const QString& ad, KutuOkuyucu kutu, Duzen duzen);

private:
    KutuOkuyucu m_kutu;
    Duzen m_duzen;
    bool m_basildi = false;
};

// The printout of the five/six-course family.
class ar_ekrankarne4 : public EkranKarnesi {
    Q_OBJECT
public:
    explicit ar_ekrankarne4(KutuOkuyucu kutu);
};

// The printout of the nine-course family.
class ar_ekrankarne : public EkranKarnesi {
    Q_OBJECT
public:
    explicit ar_ekrankarne(KutuOkuyucu kutu);
};
