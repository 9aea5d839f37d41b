#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace report {
class Report;
class Section;
}

// The head of a report card above its score table: the exam line, the title and the date, the
// student's box (name, number, class, exam code, booklet) and the score box with the general
// and class ranks. The cards name these controls differently; the names are given here.
struct KartUstBilgisi {
    double genislik = 10425; // the card's width
    QString baslik = QStringLiteral("SINAV SONUÇ BELGESİ");
    QString tarihAlani = QStringLiteral("fld_Tarih");
    QString kimlikKutusu = QStringLiteral("L16");
    QString adAlani = QStringLiteral("FldAdSoyad");
    QString kodBaslik = QStringLiteral("Label62"), kodIki = QStringLiteral("Label63");
    QString ktpBaslik = QStringLiteral("Label60"), ktpIki = QStringLiteral("Label61");
    QString puanKutusu = QStringLiteral("L13"), genelKutu = QStringLiteral("L14"), sinifKutu = QStringLiteral("L15");
    QString genelMetin = QStringLiteral("Gnl.Sıra"), sinifMetin = QStringLiteral("Snf. Sıra");
    QString puanMetin = QStringLiteral("LGS :");
    // The hidden FM line (`Label30`, `puan`, `dersaneFM`, `sinifFM`), filled and never printed.
    bool fmSatiri = false;
    QString yazi = QStringLiteral("Tahoma");
    double punto = 8.5;
};

void KartUstBilgisiYerlestir(report::Section& bolum, const KartUstBilgisi& b);

// Colours the layouts store on their controls; a control made transparent at report start
// does not print its colour.
inline const QColor AcikGul(255, 232, 232);
inline const QColor AcikSari(255, 255, 220);
inline const QColor SolukMavi(244, 247, 255);
// Gives the named controls a printed background.
void DolguVer(report::Report& kart, const QStringList& adlar, const QColor& renk);
