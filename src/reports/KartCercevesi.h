#pragma once

#include "platform/report/PageSetup.h"
#include "platform/report/Report.h"
#include "scoring/OgrenciBakis.h"

#include <QString>
#include <optional>

struct KarneKaynagi;
class PlatformError;

// What every report card over the result-document window's working list does around its
// cards: the start of a run (pointer, document name, toolbar, the layout's default margins and
// those kept for it, the exam line and date, the score emphasis, the exam database), the walk
// over the list's rows, the end of the run and the toolbar. The layouts differ only in the
// settings they hand over and in how they fill one card.
class KartCercevesi : public report::Report {
    Q_OBJECT
public:
    // How the exam line reads after "Sınav No : " and the exam number.
    enum class SinavSatiri {
        Kurum,        // " Kurum İsmi : ", institution, " Sınav Açıklaması : ", description
        KurumTarih,   // the same, then " Sınav Tarihi : ", date
        KisaTarih,    // " Kurum : ", institution, " Açıklama : ", description, " Tarih : ", date
    };
    struct Ayarlar {
        QString belgeAdi{}; // the preview's caption
        int sol = 777, ust = 350, sag = 350, alt = 350;
        report::Orientation yon = report::Orientation::Portrait;
        QString sinavSatiriAlani = QStringLiteral("fld_dersanead"); // empty: the layout has no exam line
        SinavSatiri sinavSatiri = SinavSatiri::Kurum;
        QString tarihAlani{}; // empty: the layout has no date field
        // Under "SBS Puanı": the label gets this size, bold and underlined, the value bold.
        QString vurguBaslik{};
        double vurguPunto = 9;
        QString vurguDeger{};
        double vurguDegerPunto = 0; // above 0: the value's size under "SBS Puanı" as well
    };

    const Ayarlar& ayarlar() const { return m_ayarlar; }
    // The list the next run prints from; it must outlive the run.
    void setKaynak(KarneKaynagi& kaynak) { m_kaynak = &kaynak; }
    // The next runs print only list row `satir` (0: every row again).
    void setTekSatir(int satir) { m_tekSatir = satir; }

    int SatirSayaci = 0;

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(report::Tool& arac) override;
    void sectionFormat(report::Section& bolum) override;
    void sectionBeforePrint(report::Section& bolum) override;

protected:
    KartCercevesi(const QString& ad, Ayarlar ayarlar);

    // Clears the back style of the controls the layout lists (nothing unless it says so).
    virtual void KarneAlanlariHazirla() {}
    // Fills one card from the current list row.
    virtual void kartiDoldur() = 0;
    // Moves to the next list row; false after the last one.
    bool sonrakiSatir();

    // One cell of the current list row as its text, and as its value (an empty cell reads 0).
    QString metin(int sutun) const;
    double deger(int sutun) const;
    void text(const QString& kontrol, const QString& metin);
    QString text(const QString& kontrol) const;
    // The identity block, written the same way on every card.
    void ogrenciBlogu(const QString& adAlani);
    // The visible score (the KTT score when the row has one, else the total) and the two ranks
    // by the total score; the hidden FM line when the layout has one.
    void puanVeSiralar(const QString& puanAlani, const QString& genelSiraAlani = QStringLiteral("dersaneTM"),
                       const QString& sinifSiraAlani = QStringLiteral("sinifTM"));
    // The two ranks by the total score, each with "/" and the students of the exam or the class.
    void siralar(const QString& genelSiraAlani, const QString& sinifSiraAlani);
    // Makes the named controls transparent; names the layout lacks are passed over.
    void saydamYap(const QStringList& adlar);
    // A database error inside one of the card's events: the common error report under the
    // card's event, then the run stops (the pages printed so far stay in the preview).
    void calismaHatasi(const PlatformError& hata, const QString& olay);

    // Every student's booklet letters in the working exam, read at the first card of a run that
    // asks: a card reads a student's booklet for each of his courses, which a query apiece makes
    // the costliest part of his card. The exam database must be open.
    const KitapcikTurleri& kitapciklar();

    // A table of the card that goes on over pages: its headings `basliklar` (a group header on the
    // student repeated on every page) get a line over them naming the student of `kartBasi`'s
    // card by the name in `adAlani` and his number, shown only on the pages the table goes on to.
    void devamSatiriEkle(report::Section& kartBasi, report::Section& basliklar, const QString& adAlani,
                         const QString& yazi, double punto);

    KarneKaynagi* m_kaynak = nullptr;
    Ayarlar m_ayarlar;

private:
    void devamSatiriniGoster(bool goster);

    report::Section* m_kartBasi = nullptr;
    report::Section* m_basliklar = nullptr;
    report::Control* m_devamSatiri = nullptr;
    QString m_adAlani;
    int m_kartSayfasi = 0;

    int m_satir = 0;
    int m_tekSatir = 0;
    std::optional<KitapcikTurleri> m_kitapciklar;
};
