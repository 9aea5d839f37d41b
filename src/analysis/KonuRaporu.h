#pragma once

#include "analysis/KonuAnalizi.h"
#include "platform/report/Report.h"

// What every topic analysis layout shares: the toolbar with the export name "Konu Analizi", the
// margins (250 twips, 750 at the bottom, or the stored ones), portrait pages, the stop tool
// turned into "&Kapat" at the end, and its texts and cells.
class KonuRaporuTemeli : public report::Report {
    Q_OBJECT
public:
    void reportStart() override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

protected:
    using Report::Report;
    static constexpr int Orta = 0x0004 | 0x0080;  // centred both ways
    static constexpr int Sol = 0x0001 | 0x0080;   // left, centred vertically
    static constexpr double Satir = 270;          // a line's height
    // An 8-point Arial text.
    static report::Control& yazi(report::Control& c, bool kalin, int hiza);
    // A framed cell: its shape ("Shp" + name) and inside it a label with the text, or a field.
    static void hucre(report::Section& s, const QString& ad, QRectF yer, const QString& metin, bool etiket, int hiza);
};

// A line per row of a student topic table read in order: course and topic in Field1 and
// Field2, the counts in Field3 to Field5 (a count of 0 as an empty cell), the student in Field6
// to Field8, the net "#0.00" in Field9 and the success percentage in Field10.
class KonuRaporu : public KonuRaporuTemeli {
    Q_OBJECT
public:
    void reportStart() override;
    void fetchData(bool& eof) override;

    // An empty text for a count of 0, else the count.
    static QString Sifirla(int deger);

protected:
    KonuRaporu(const QString& ad, OgrenciKonuTablosu satirlar);
    // The success percentage as the layout prints it; by default "00.00", empty when the line
    // counted no question.
    virtual QString yuzde(const KonuSonucSatiri& satir) const;
    // After row `satirNo` (from 1) has been written into the controls.
    virtual void satirYazildi(const KonuSonucSatiri&, int) {}

private:
    OgrenciKonuTablosu m_satirlar;
    qint32 m_satir = 1;
};

// The scan's title: "Başarı Oranına Göre Öğrenci Konu Taraması     (%" + the limit the scan applied,
// in the box's "99.99" form (a typed 5 reads "05.00"), + " <)" below or " >)" at and above.
QString TaramaBasligi(double sinir, bool kucuk);
// The success percentage with the pattern "00.00"; empty when the line counted no question.
QString TaramaYuzdesi(const KonuSonucSatiri& satir);
