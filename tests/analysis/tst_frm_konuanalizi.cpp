#include "KonuAnalizSinavi.h"
#include "RaporOkuma.h"

#include "analysis/frm_konuanalizi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Viewer.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "platform/shell/RecordingShell.h"

#include <QLineEdit>

namespace {

// Page layout of ar_konuanalizi: margins 250, group header 1100 high, lines 270, footer 150.
constexpr double Ust = 250, Grup = 1100, Satir = 270, GrupAlti = 150;

void yaziciYoksa(SahteDiyaloglar& d)
{
    if (!report::Viewer::printerAvailable())
        d.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
}

} // namespace

class TstFrmKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void loadsExamAndGrids();
    void printsEachStudentsTopics_data();
    void printsEachStudentsTopics();
    void noStudentsNoReport();
    void laterAnalysesNotYetAvailable();
    void excelExport();
    void excelExportCancelledOrFailed();
};

void TstFrmKonuAnalizi::loadsExamAndGrids()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci Konu Analizleri"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("3"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavTarih")->text(), QStringLiteral("12.12.2026"));
    QCOMPARE(w.spread().maxRows(), 13);
    QCOMPARE(w.sprExcel().maxRows(), 13);
    QCOMPARE(w.ogrenciler().maxRows(), 3);
    QVERIFY(ctx().SinavDbAcik);
    w.reject();
    QVERIFY(!ctx().SinavDbAcik);
    s.dogrula();
}

void TstFrmKonuAnalizi::printsEachStudentsTopics_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("yanlislarNeti");
    QTest::addColumn<QStringList>("matematik");
    QTest::newRow("k = 3") << 3 << "-2,67" << QStringList{"Matematik", "Sayılar", "4", "3", "1", "3,00", "50,00"};
    QTest::newRow("k = 0") << 0 << "0,00" << QStringList{"Matematik", "Sayılar", "4", "3", "1", "4,00", "50,00"};
}

void TstFrmKonuAnalizi::printsEachStudentsTopics()
{
    QFETCH(int, k);
    QFETCH(QString, yanlislarNeti);
    QFETCH(QStringList, matematik);
    KonuAnalizSinavi s{qint16(k)};
    // Booklet C for the first student of the class order, so the run's sort by booklet shows; his
    // courses' own booklets are A.
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'C', KitapcikTuruTurkce = 'A', KitapcikTuruMatematik "
                         "= 'A' where ogr_numara = 101"));
    frm_konuanalizi w;
    w.show();
    yaziciYoksa(s);
    QString onizleme;
    QStringList baslik;
    QList<QStringList> ilk, son;
    QStringList ikinciOgrenci;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        QCOMPARE(r.pages().count(), 1);
        const report::Page& p = r.pages().at(0);
        const double blok = Grup + 4 * Satir + GrupAlti;
        baslik = satirMetinleri(p, Ust);
        for (int i = 0; i < 4; ++i) {
            ilk << satirMetinleri(p, Ust + Grup + i * Satir);
            son << satirMetinleri(p, Ust + 2 * blok + Grup + i * Satir);
        }
        ikinciOgrenci = satirMetinleri(p, Ust + blok + 400);
    }, &onizleme);
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(onizleme, QStringLiteral("ar_konuanalizi"));
    QCOMPARE(baslik, QStringList{"Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı "
                                 "Sınav Tarihi : 12.12.2026"});
    // 102 (booklet B) comes first, then 103 (B), then 101 (C). Counts of 0 print empty.
    QCOMPARE(ilk.at(0), (QStringList{"Türkçe", "0,00", "0"}));
    QCOMPARE(ilk.at(2), (QStringList{"Türkçe", "Sözcükte Anlam", "2", "2,00", "100,00"}));
    QCOMPARE(ilk.at(3), (QStringList{"Matematik", "Sayılar", "8", yanlislarNeti, "0,00"}));
    QCOMPARE(ikinciOgrenci, (QStringList{"Öğrenci No", ":", "103", "Ad Soyad", ":", "CAN UÇ", "Sınıf", ":", "8C"}));
    QCOMPARE(son.at(3), matematik);
    QCOMPARE(w.konular().size(), 12);
    QCOMPARE(w.ogrenciler().cellText(3, 1), QStringLiteral("101"));
    // Afterwards the key table is in course code and booklet A order.
    QCOMPARE(w.spread().cellText(6, 1), QStringLiteral("Matematik"));
    QCOMPARE(w.spread().cellText(6, 5), QStringLiteral("1"));
    s.dogrula();
}

void TstFrmKonuAnalizi::noStudentsNoReport()
{
    KonuAnalizSinavi s;
    s.sql(QStringLiteral("delete from OgrenciCevaplari"));
    frm_konuanalizi w;
    tikla(&w, QStringLiteral("liste_al"));
    QVERIFY(!w.rapor());
    QVERIFY(w.konular().isEmpty());
    s.dogrula();
}

void TstFrmKonuAnalizi::laterAnalysesNotYetAvailable()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    for (const char* d : {"Command2", "cmd_dersler", "CmdGecmisSinavKonuAnalizleri"}) {
        s.kutular.expect({.textContains = QStringLiteral("henüz kullanılamıyor")});
        tikla(&w, QString::fromLatin1(d));
    }
    s.dogrula();
}

void TstFrmKonuAnalizi::excelExport()
{
    KonuAnalizSinavi s;
    RecordingShell kabuk;
    const QString dosya = s.kok.yol(QStringLiteral("anahtar.xlsx"));
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya, .filter = QStringLiteral("Excel (*.xlsx)|*.xlsx")});
    frm_konuanalizi w;
    tikla(&w, QStringLiteral("Command5"));
    QCOMPARE(s.dosyalar.calls().at(0).request.proposedName, QStringLiteral("TeogsCevapAnahtarı-Sınav3.xlsx"));
    QCOMPARE(kabuk.calls(), QStringList{QStringLiteral("openDocument ") + dosya});
    SpreadsheetReader okunan(dosya);
    QCOMPARE(okunan.firstSheetName(), QStringLiteral("TEOGS Cevap Anahtarı"));
    QCOMPARE(okunan.cell(1, 1), QStringLiteral("Ders Adı"));
    // Names upper case in plain letters; places and keys as shown.
    const auto satir = [&](int r) {
        QStringList h;
        for (int c : {1, 3, 5, 6, 7, 8})
            h << okunan.cell(c, r + 1);
        return h;
    };
    QCOMPARE(satir(1), (QStringList{"TURKCE", "SOZCUKTE ANLAM", "1", "A", "4", "A"}));
    QCOMPARE(satir(4), (QStringList{"TURKCE", "PARAGRAF", "4", "", "", "D"}));
    QCOMPARE(satir(13), (QStringList{"MATEMATIK", "SAYILAR", "8", "D", "1", "D"}));
    // The window's own table is unchanged.
    QCOMPARE(w.spread().cellText(1, 1), QStringLiteral("Türkçe"));
    s.dogrula();
}

void TstFrmKonuAnalizi::excelExportCancelledOrFailed()
{
    KonuAnalizSinavi s;
    RecordingShell kabuk;
    frm_konuanalizi w;
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = QString()});
    tikla(&w, QStringLiteral("Command5"));
    // A folder that does not exist: the failure is told and nothing is opened.
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = s.kok.yol(QStringLiteral("yok/anahtar.xlsx"))});
    s.kutular.expect(genelHata(QStringLiteral("Excel'e Bilgi Aktarımı")));
    tikla(&w, QStringLiteral("Command5"));
    QVERIFY(kabuk.calls().isEmpty());
    s.dogrula();
}

QTEST_MAIN(TstFrmKonuAnalizi)
#include "tst_frm_konuanalizi.moc"
