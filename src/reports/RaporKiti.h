#pragma once

#include <QPointer>
#include <QString>

namespace report {
class Control;
class Report;
class Tool;
}

// The preview toolbar every layout of the program shares, and the actions behind it.
//
// A layout calls RaporToolbarAyarla from its start handler and hands each toolbar click to
// RaporToolbarClick with its export name:
//
//   void reportStart() override { pageSetup.leftMargin = 500; RaporToolbarAyarla(*this);
//                                 RaporBosluklariniAyarla(*this); }
//   void toolbarClick(report::Tool& t) override { QString ad = "Cevap Anahtarı";
//                                                 RaporToolbarClick(*this, t, ad); }

// Positions of the tools the kit appends after the viewer's 21 standard tools.
enum RaporAraci { DurdurAraci = 21, WordAraci, ExcelAraci, PdfAraci, KaliteAraci, SayfaAyarAraci };

// The report whose margins the margin editor works on: the last one whose "&Sayfa Ayarları"
// tool was clicked.
extern QPointer<report::Report> BoslukRaporu;
// What the last save dialog chose: the full path and its file-name part.
extern QString KayitDosyaYolu;
extern QString KayitDosyaAdi;

// Sets up the report's toolbar once (27 tools); a later call changes nothing. Without a
// printer the user is told so and the set-up goes on.
void RaporToolbarAyarla(report::Report& rapor);
// At the end of a run the stop tool "&Durdur" becomes the close tool "&Kapat" with the tooltip
// "Çıkış"; a report without a preview, or whose tool is already turned, is left alone.
void DurdurAraciniKapat(report::Report& rapor);
// Acts on a click on a toolbar tool; `disaAktarmaAdi` is the proposed export file name
// (no folder, no extension) and comes back as it was used.
void RaporToolbarClick(report::Report& rapor, report::Tool& arac, QString& disaAktarmaAdi);
// After a run: the stop tool, while it still reads "&Durdur", becomes "&Kapat" with the tooltip.
void DurdurAraciniKapat(report::Report& rapor, const QString& ipucu);
// The exam line of the layouts' headers: "Sınav No : n Kurum İsmi : ... Sınav Açıklaması : ..."
// (the description trimmed), with " Sınav Tarihi : " and the date when asked.
QString SinavBilgiSatiri(bool tarihli);
// Puts that line, after `onEk` when one is given, into its box. The line takes the lines it needs,
// and what stands below moves down, so that a long institution name never pushes the exam's
// description or date out of the box.
void SinavBilgiSatiriniYaz(report::Control& kutu, bool tarihli, const QString& onEk = {});
// "NORMAL" sets print quality -3, "KOYU" -4 (any letter case); other texts change nothing.
void YaziciKalitesiAyarla(const QString& kalite, report::Report& rapor);
// Exports the rendered pages: tur is the tool caption "&Word", "&Excel" or "&Pdf".
void RaporDisaAktar(const QString& tur, report::Report& rapor, QString& disaAktarmaAdi);
// The save dialog titled "Rapor Kayıt"; filter as "Word (*.doc)|*.doc". True when a file was
// chosen; its path is then in KayitDosyaYolu.
bool RaporKayitYeriSor(const QString& onerilenYol, const QString& filtre);
// The user's documents folder for 5; empty for other numbers or when it does not exist.
QString OzelKlasorYolu(int klasor);
// Removes every "_" and writes the lower-case Turkish letters ı ç ö ğ ü ş as i c o g u s.
QString TurkceKarakterDuzelt(const QString& metin);
