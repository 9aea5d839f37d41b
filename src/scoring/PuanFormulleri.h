#pragma once

#include "scoring/PuanlamaDegerleri.h"

#include <QList>
#include <QString>

struct DersKaydi;

// Net: right minus wrong divided by the exam's net divisor; no deduction when it is below 1.
double NetHesapla(double dogru, double yanlis, qint16 netDegeri);

// Every score keeps three decimals, rounded on its decimal value with a half to the even digit.
double PuanYuvarla(double puan);

// The course codes of a score group (1 Türkçe: 1; 2 Matematik: 2, 3; 3 Fen: 4, 5, 6;
// 4 Sosyal: 7, 8; 5 Yabancı Dil: 9; 6 Din Kültürü: 10).
QList<int> GrupDersKodlari(int grupNo);
// A group's question count: the sum of the counts of its course codes, whatever the courses
// are named (the nine-course family names codes 4 and 7 differently).
double GrupSoruSayisi(int grupNo, const QList<DersKaydi>& dersler);

// Everything a score needs besides the student's counts.
struct PuanlamaAyarlari {
    qint16 netDegeri = 3;
    quint8 hesaplamaSekli = 2;      // 0 standard score, 1 shortcut, 2 weighted (TEOGS) score
    quint8 ozelOkulPuanSekli = 0;   // 0 standard score, 1 shortcut
    quint8 sinavSekli = 0;          // 2: course check exam without scores
    bool ktt = false;               // topic-scan exam: only the %Net score
    std::array<double, 7> grupSoruSayisi{};
    QVector<DersSabiti> dersSabitleri;
    QVector<DersSabiti> ozelOkulDersSabitleri;
    KisayolKatsayilari kisayolTM, kisayolFM, ozelOkulKisayol;
    double enBuyukTM = 0, enKucukTM = 0, enBuyukFM = 0, enKucukFM = 0;
};

// The settings of the working exam: the working context's values and courses, the loaded
// coefficients and limits of puanlama().
PuanlamaAyarlari CalismaAyarlari(bool kttSinavi);

// The weighted score (100 to 500): 191 plus each group's net times its weight (Deger5) times
// 20 (Türkçe, Matematik, Fen Bilgisi) or 10 (Sosyal Bilgiler, Yabancı Dil, Din Kültürü) over the
// group's question count; rows are found by their DersAd and a group without questions adds nothing.
double AgirlikliPuan(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar);

// The raw standard scores: for score courses 1 to 5 with Deger2 above 0, the course's standard
// value ((net - Deger1) / Deger2 * Deger3 + Deger4) times Deger5 (TM) or Deger6 (FM), each term
// rounded to three decimals. A group the student left empty still adds its term (net 0).
struct HamPuanlar {
    double tm = 0;
    double fm = 0;
};
HamPuanlar StandartHamPuanlar(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar);

// A raw score placed on the 100-500 scale between the exam's lowest and highest raw scores.
double PuanOlcekle(double ham, double enBuyuk, double enKucuk);

// Base plus each of the five groups' net times its multiplier.
double KisayolPuani(const GrupSayilari& sayilar, const KisayolKatsayilari& katsayilar, qint16 netDegeri);

// The private-school score by the exam's private-school method.
double OzelOkulPuani(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar);

// The group of a topic-scan exam: among the five groups with questions, the last one in which
// the student has right or wrong answers, else the first with questions; 0 when none has any.
int KttDersGrubu(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar);
// %Net of that group: net * 100 / question count, three decimals; no ceiling is applied.
double KttPuani(const GrupSayilari& sayilar, int grupNo, const PuanlamaAyarlari& ayarlar);

// The last of the five groups in which the student has right or wrong answers; 0 when none.
int AktifDersGrubu(const GrupSayilari& sayilar);

// One student's scores, as the evaluation writes and stores them.
struct OgrenciPuanlari {
    double tm = 0;      // first score: control-list column 34, Toplampuan
    double fm = 0;      // second score: column 38, Fenpuan
    double ozel = 0;    // private-school score: OZLPuan
    double ktt = 0;     // topic-scan %Net: column 42, KTTPuan
    double kttDogru = 0, kttYanlis = 0;
    int aktifGrup = 0;  // the group AktifDersAdi names after this student
};

// First score by the calculation method: weighted score (2), shortcut TM set (1) or scaled
// standard TM (0), given the student's raw standard scores.
double BirinciPuan(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar, const HamPuanlar& ham);
// Second score: shortcut FM set under method 1, else the scaled standard FM.
double IkinciPuan(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar, const HamPuanlar& ham);

// All scores of one student. A topic-scan exam has only the %Net, a course check exam no
// first and second score; the private-school score is computed for every exam.
OgrenciPuanlari OgrenciPuanla(const GrupSayilari& sayilar, const PuanlamaAyarlari& ayarlar);

// AktifDersAdi, AktifDersOnEki and AktifDersSoruSayisi for a group (nothing for 0).
void AktifDersiYaz(int grupNo, const PuanlamaAyarlari& ayarlar);

// The weighted score of the twelve shared counts into YeniPuan. Reads DersSabitleri from SinavDb,
// which the caller has open; errors reach the caller.
void AgirlikliPuanHesapla();
