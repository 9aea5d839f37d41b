#pragma once

#include "exam/SettingsTextLimits.h"

#include <QString>

class GridTable;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small builders for the exam windows' controls: each gets its objectName and caption.
QPushButton* dugme(QWidget* ebeveyn, const QString& ad, const QString& baslik);
QLineEdit* metinKutusu(QWidget* ebeveyn, const QString& ad, int enCok = 0);
QComboBox* liste(QWidget* ebeveyn, const QString& ad);
QCheckBox* onayKutusu(QWidget* ebeveyn, const QString& ad, const QString& baslik);
QLabel* etiket(QWidget* ebeveyn, const QString& ad, const QString& metin);
// The masked date box: two digits, dot, two digits, dot, four digits, prompt "_".
QLineEdit* tarihKutusu(QWidget* ebeveyn, const QString& ad);
// Each settings box takes no more characters than its columns hold (`sinirlar`), or than its own
// design limit (`tasarim`) where that is smaller; 0 in either means none.
void AyarKutulariniSinirla(const std::array<QLineEdit*, AyarMetniSayisi>& kutular, const AyarMetniSinirlari& sinirlar,
                           const AyarMetniSinirlari& tasarim);
// A caption and its control on one row of a form grid.
void satirEkle(QGridLayout* izgara, int satir, const QString& baslik, QWidget* kontrol);

// Fills a list without running its choice handler, then selects `secilen` (-1: nothing), which
// runs it once as a choice made in code does.
void listeyiDoldur(QComboBox* liste, const QStringList& ogeler, int secilen, const QList<int>& veriler = {});

// The exam pickers' year list: one item per catalogue year, "2025-2026" with the year as its
// data; the working year is chosen (the last match), else the first item.
void SinavYillariniDoldur(QComboBox* cmbYil);
// The catalogue's exams of the year chosen in `cmbYil` into columns 1 to 3 (number, date,
// description), in catalogue order; an exam numbered `atla` is left out, in every year (0: none).
void YilinSinavlariniDoldur(GridTable& tablo, const QComboBox* cmbYil, qint32 atla = 0);

// The exam-form list's choice: its description under the list, and the ceiling option that only
// a topic-scan exam has (hidden and cleared for the other forms).
void SinavSekliAciklamasiGoster(QComboBox* sinavSekli, QLabel* aciklama, QCheckBox* tavan);
