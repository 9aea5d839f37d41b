#pragma once

#include "platform/report/Report.h"

#include <QStringList>

// What the success analysis layouts read of their window: the user's title line, the captions
// of the ticked class boxes in box order, and whether the general list is grouped by course.
struct BasariRaporBilgisi {
    QString baslik;
    QStringList siniflar;
    bool dersBazinda = false;
};

// The frame all success analysis layouts share: the toolbar with the export name "Konu Analizi",
// the margins (stored per layout, or the layout's defaults), the exam, title, classes and date
// lines of the header, the stop tool turned into "&Kapat" at the end.
class BasariRaporuTemeli : public report::Report {
    Q_OBJECT
public:
    void reportStart() override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;
    void initialize() override;

    // False for a layout run only for its pages (the feedback document): no toolbar to set up.
    bool onizlemeli = true;

    // "Analizi Yapılan Sınıflar : A * B"; without classes the caption alone, without " : ".
    static QString SiniflarSatiri(const QString& etiket, const QStringList& siniflar);

    // The names of the header lines and where they stand.
    struct Satir {
        const char* ad;
        QRectF yer;
    };
    struct Baslik {
        Satir sinav, sabit, kullanici, siniflar, tarih;
        QString sabitMetin;
        QString siniflarEtiketi;  // empty: the line is the layout's own
        QString tarihEtiketi;
    };

protected:
    BasariRaporuTemeli(const QString& ad, const BasariRaporBilgisi& bilgi, const Baslik& baslik);
    // The page header with its five lines.
    report::Section& sayfaBasligi(double yukseklik);
    // A framed bold 8-point heading cell and an 8-point field under it, framed when asked.
    void sutun(report::Section& ust, report::Section& detay, const char* baslikAdi, const char* baslikMetni,
               const char* alan, double sol, double genislik, double ustY, double baslikYuksekligi,
               bool cerceveli = false);

    const BasariRaporBilgisi m_bilgi;
    const Baslik m_baslik;
    // Margins by default: 250 on three sides and 750 at the top; landscape charts set their own.
    int m_sol = 250, m_ust = 750, m_sag = 250, m_alt = 250;
    report::Orientation m_yon = report::Orientation::Portrait;
    // The export file name the toolbar proposes, and the close tool's tooltip.
    QString m_disaAktarmaAdi = QStringLiteral("Konu Analizi");
    QString m_kapatIpucu = QStringLiteral("Çıkış");
    qint32 SatirSayaci = 1;
};
