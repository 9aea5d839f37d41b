#include "reports/RaporKiti.h"

#include "core/ErrorReport.h"
#include "core/TextHelpers.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/report/Control.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"
#include "platform/shell/Shell.h"
#include "reports/RaporIkonlari.h"
#include "reports/frm_bosluklar.h"

#include <QDir>
#include <QFileInfo>

QPointer<report::Report> BoslukRaporu;
QString KayitDosyaYolu;
QString KayitDosyaAdi;

namespace {

const QString Kapat = QStringLiteral("&Kapat");
const QString Durdur = QStringLiteral("&Durdur");
const QString Word = QStringLiteral("&Word");
const QString Excel = QStringLiteral("&Excel");
const QString Pdf = QStringLiteral("&Pdf");
const QString Koyu = QStringLiteral("KOYU");
const QString Normal = QStringLiteral("NORMAL");
constexpr int BelgelerKlasoru = 5;

void yaziciYokUyarisi(const QString& baslik, const QString& metin)
{
    showBox(nullptr, metin, baslik, Icon::Critical);
}

// The viewer's own print tool says "no printer" through the program's message service too.
void yaziciMesajiniBagla()
{
    static const bool bagli = [] {
        report::Viewer::setMessageHandler(yaziciYokUyarisi);
        return true;
    }();
    Q_UNUSED(bagli);
}

struct Ipucu {
    int arac;
    const char* metin;
};

const Ipucu Ipuclari[] = {
    {2, "Yazıcı'ya Gönder"}, {4, "Kopyala"}, {6, "Bul"}, {11, "Uzaklaştır"}, {12, "Yakınlaştır"},
    {13, "Yakınlaştırma"}, {15, "Sayfa Geri"}, {16, "Sayfa İleri"}, {17, "Sayfa No"},
    {DurdurAraci, "İşlemi Durdur"}, {WordAraci, "Word'e aktar"}, {ExcelAraci, "Excel'e aktar"},
    {PdfAraci, "PDF'e Aktar"}, {KaliteAraci, "YAZICI KALİTESİ: KOYU"}, {SayfaAyarAraci, "Listenin boşluk ayarları"},
};

struct Aktarim {
    QString filtre;
    void (*yaz)(const report::PageList&, const QString&);
};

void pdfYaz(const report::PageList& sayfalar, const QString& yol)
{
    report::exportPdf(sayfalar, yol);
}

} // namespace

void RaporToolbarAyarla(report::Report& rapor)
{
    yaziciMesajiniBagla();
    report::Viewer& v = rapor.viewer();
    if (v.toolCount() > report::Viewer::StandardToolCount)
        return;
    v.setZoom(-1);
    v.setToolbarFont(QFont(QStringLiteral("Arial"), 8));
    for (int gizli : {0, 1, 5, 7, 8, 9, 10, 19, 20})
        v.tool(gizli).setVisible(false);
    v.tool(report::Viewer::Print).setCaption(QStringLiteral("&Yazdır"));
    const struct {
        QString baslik;
        int ikon;
    } eklenecek[] = {{Durdur, 103}, {Word, 102}, {Excel, 101}, {Pdf, 105}, {Koyu, 104},
                     {QStringLiteral("&Sayfa Ayarları"), 0}};
    for (const auto& e : eklenecek) {
        report::Tool& t = v.addTool(e.baslik);
        if (e.ikon)
            t.setIcon(RaporIkonu(e.ikon));
    }
    for (const Ipucu& i : Ipuclari)
        v.tool(i.arac).setTooltip(QString::fromUtf8(i.metin));
    // An export takes the whole report: the tools wait while it is drawn.
    for (int aktarim : {WordAraci, ExcelAraci, PdfAraci})
        v.setWholeReportTool(v.tool(aktarim));
    if (!report::Viewer::printerAvailable())
        yaziciYokUyarisi(QStringLiteral("Uyarı"), QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
    rapor.printer.printQuality = -4;
    rapor.printer.renderMode = 1;
}

void DurdurAraciniKapat(report::Report& rapor, const QString& ipucu)
{
    if (!rapor.hasViewer() || rapor.viewer().toolCount() <= DurdurAraci)
        return;
    report::Tool& durdur = rapor.viewer().tool(DurdurAraci);
    if (durdur.caption() == Durdur) {
        durdur.setCaption(Kapat);
        durdur.setTooltip(ipucu);
    }
}

void RaporToolbarClick(report::Report& rapor, report::Tool& arac, QString& disaAktarmaAdi)
{
    const QString baslik = arac.caption();
    if (arac.id() == SayfaAyarAraci) {
        BoslukRaporu = &rapor;
        frm_bosluklar editor(rapor.hasViewer() ? &rapor.viewer() : nullptr);
        editor.exec();
    } else if (baslik == Kapat) {
        rapor.unload();
    } else if (baslik == Durdur) {
        rapor.stop();
        arac.setCaption(Kapat);
        arac.setTooltip(QStringLiteral("Active Reports'tan çık"));
    } else if (baslik.toUpper() == Koyu) {
        arac.setCaption(Normal);
        arac.setPressed(false);
        arac.setTooltip(QStringLiteral("YAZICI KALİTESİ: Normal"));
        YaziciKalitesiAyarla(Normal, rapor);
    } else if (baslik.toUpper() == Normal) {
        arac.setCaption(Koyu);
        arac.setPressed(true);
        arac.setTooltip(QStringLiteral("YAZICI KALİTESİ: Koyu"));
        YaziciKalitesiAyarla(Koyu, rapor);
    } else if (baslik == Pdf || baslik == Word || baslik == Excel) {
        for (const char* c : {" ", "\\", "/", "-"})
            disaAktarmaAdi = StrDegistir(disaAktarmaAdi, QString::fromLatin1(c), QStringLiteral("_"));
        RaporDisaAktar(baslik, rapor, disaAktarmaAdi);
    }
}

void YaziciKalitesiAyarla(const QString& kalite, report::Report& rapor)
{
    const QString k = kalite.toUpper();
    if (k == Normal)
        rapor.printer.printQuality = -3;
    else if (k == Koyu)
        rapor.printer.printQuality = -4;
}

void RaporDisaAktar(const QString& tur, report::Report& rapor, QString& disaAktarmaAdi)
{
    Aktarim aktarim;
    if (tur == Word)
        aktarim = {QStringLiteral("Word (*.doc)|*.doc"), report::exportRtf};
    else if (tur == Excel)
        aktarim = {QStringLiteral("Excel (*.xlsx)|*.xlsx"), report::exportXlsx};
    else if (tur == Pdf) {
        aktarim = {QStringLiteral("Pdf (*.pdf)|*.pdf"), pdfYaz};
        disaAktarmaAdi = TurkceKarakterDuzelt(disaAktarmaAdi);
    } else
        return;
    QString klasor = OzelKlasorYolu(BelgelerKlasoru);
    if (klasor.isEmpty())
        klasor = ctx().VeriYolu;
    if (!RaporKayitYeriSor(klasor + QLatin1Char('/') + disaAktarmaAdi, aktarim.filtre))
        return;
    try {
        aktarim.yaz(rapor.pages(), KayitDosyaYolu);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Word veya Excel bulunamıyor"), true);
        return;
    }
    // A run ended with "&Durdur" leaves only the pages drawn until then: the file holds no more.
    if (rapor.isStopped())
        showBox(nullptr,
                QStringLiteral("Rapor durdurulduğu için dosyada yalnızca durdurulana kadar hazırlanan %1 sayfa var.")
                    .arg(rapor.pages().count()),
                QStringLiteral("Dikkat"), Icon::Information);
    // A missing program to open the file ends the export quietly: the file stays written.
    Shell::instance().openDocument(KayitDosyaYolu);
}

bool RaporKayitYeriSor(const QString& onerilenYol, const QString& filtre)
{
    FileRequest istek;
    istek.title = QStringLiteral("Rapor Kayıt");
    istek.filter = filtre;
    istek.initialFolder = ctx().VeriYolu;
    istek.proposedName = onerilenYol;
    const QString secilen = FileDialogService::instance().saveFile(istek);
    if (secilen.isEmpty())
        return false;
    KayitDosyaYolu = secilen;
    KayitDosyaAdi = QFileInfo(secilen).fileName();
    return true;
}

QString OzelKlasorYolu(int klasor)
{
    if (klasor != BelgelerKlasoru)
        return {};
    const QString yol = Fs::documentsFolder();
    return !yol.isEmpty() && QFileInfo(yol).isDir() ? QDir::cleanPath(yol) : QString();
}

QString TurkceKarakterDuzelt(const QString& metin)
{
    QString sonuc = metin;
    sonuc.remove(QLatin1Char('_'));
    const QString turkce = QStringLiteral("ıçöğüş");
    const QString latin = QStringLiteral("icogus");
    for (int i = 0; i < turkce.size(); ++i)
        sonuc.replace(turkce[i], latin[i]);
    return sonuc;
}

void DurdurAraciniKapat(report::Report& rapor)
{
    DurdurAraciniKapat(rapor, QStringLiteral("Çıkış"));
}

QString SinavBilgiSatiri(bool tarihli)
{
    const WorkingContext& c = ctx();
    QString satir = QStringLiteral("Sınav No : ") + QString::number(c.AktifSinavNo) + QStringLiteral(" Kurum İsmi : ") +
                    c.OkulIsmi + QStringLiteral(" Sınav Açıklaması : ") + c.AktifSinavAciklamasi.trimmed();
    if (tarihli)
        satir += QStringLiteral(" Sınav Tarihi : ") + c.AktifSinavTarihi;
    return satir;
}

void SinavBilgiSatiriniYaz(report::Control& kutu, bool tarihli, const QString& onEk)
{
    kutu.text = onEk + SinavBilgiSatiri(tarihli);
    kutu.canGrow = true;
}
