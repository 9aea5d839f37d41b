#pragma once

#include "lists/SiraliListeSiralama.h"
#include "platform/report/Report.h"

class GridTable;

// What a ranked-list layout reads from the ranked-list window while it prints: the sorted
// working list (its active row serves as the cursor) and the options that shape the list.
struct SiraliListeKaynagi {
    GridTable* spread = nullptr;
    bool aciklama = true;            // chkaciklama: the exam description in the header line
    bool fmPuani = false;            // Option1
    bool tmPuani = true;             // Option2
    int sira = PuanaGore;            // the ticked order
    bool genelSiraCikmasin = false;  // Check_genelsira
};

// Page margins of a layout, twips.
struct SayfaBosluklari {
    int ust, alt, sol, sag;
};

// What every ranked-list layout shares: the start of a run (toolbar, margins, portrait paper,
// the cursor and the sums back to the start), the walk over the window's grid with its active row
// as cursor, one record per row, the toolbar, the end of a run and the export name.
class SiraliListeCercevesi : public report::Report {
    Q_OBJECT
public:
    void reportStart() final;
    void fetchData(bool& eof) final;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

    // The header line: with the description, "Sınav No : …  Kurum İsmi : …  Sınav Açıklaması : …"
    // on one line (the KTT lists: the institution, a line break and the description as stored);
    // without it the institution, a line break and "<no>. SINAV GENEL SIRALI LİSTE".
    static QString BaslikSatiri(bool aciklama, bool kttBicimi = false);
    // The lines of ZKLPar.txt in the program folder, joined by CR LF (a blank start takes no
    // break); a null text when there is no such file. Throws PlatformError naming the file and
    // the cause when it cannot be read, is larger than kParametreDosyasiEnFazla or is refused by
    // the decoder.
    static QString ParametreSatirlari();
    // The same for a list run: a file that cannot be read is told once in the user's command,
    // naming the file and the cause, and the list is made without those lines (a null text).
    static QString ParametreSatirlariYaDaSoyle();
    static constexpr qint64 kParametreDosyasiEnFazla = qint64(16) << 20;

protected:
    SiraliListeCercevesi(const QString& ad, SiraliListeKaynagi kaynak, SayfaBosluklari bosluklar,
                         QString disaAktarmaAdi);

    // The family's own start steps, after the frame's: titles, header texts, sums to zero.
    virtual void baslat() = 0;
    // Fills the record from grid row `satir`.
    virtual void kayitDoldur(int satir) = 0;
    // The end of the data, before the run ends.
    virtual void veriBitti() {}

    QString hucre(int satir, int sutun) const;
    // Whether the student of grid row `satir` sat: a line of one who did not is printed, and
    // taken by no average, count or group size of the list.
    bool girdi(int satir) const;
    // The net of a right and a wrong count: r − w ÷ k, or r when k (SinavNetDegeri) is below 1.
    static double Net(double dogru, double yanlis);
    // The printed score of a row: the KTT score when it is above 0, else the TM score, "---" when
    // not positive.
    QString puanMetni(int satir) const;
    // A printed score as a number for the averages, decimals included ("---" is 0).
    static double PuanDegeri(const QString& puanMetni);
    // The averages of a list: the sum over the students who sat by their number, empty where
    // none of the lines is one who sat. Every average of a net prints as the nets of its row of
    // averages do, with two decimals ("##0.00"); the score's with the three a score has ("###0.000").
    static QString NetOrtalamasi(double toplam, int girenler);
    static QString PuanOrtalamasi(double toplam, int girenler);
    const SiraliListeKaynagi& kaynak() const { return m_kaynak; }
    void yaz(const QString& alan, const QString& metin);
    // The number of the record being filled, from 1.
    int SatirNo = 1;

private:
    SiraliListeKaynagi m_kaynak;
    SayfaBosluklari m_bosluklar;
    QString m_disaAktarmaAdi;
};
