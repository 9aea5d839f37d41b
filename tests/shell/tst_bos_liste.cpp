// A print button whose list is empty says why: every place of the sources that shows a report's
// preview or writes a list into a workbook is a row here, found by a scan of the sources. Each is pressed on an exam whose students
// were all removed, through its window opened as the menu opens it: the press must end in a box
// that says why and open no preview nor ask for a file to write. A preview that is not a list of the exam's rows is named with
// the reason it cannot come out empty.

#include "DugmeTaramasi.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "shell/PencereTablosu.h"
#include "support/IzgaraFaresi.h"
#include "support/KaynakDosyalari.h"
#include "support/KayitliKutular.h"

#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace {

// The presses of one print button in its open window.
using Basis = std::function<void(QWidget* pencere)>;

Basis dugmeyeBas(const QString& ad)
{
    return [ad](QWidget* pencere) { tikla(pencere, ad); };
}

struct BaskiYeri {
    const char* dosya;
    const char* anahtar = nullptr;   // the menu key that opens the window
    QList<std::pair<const char*, Basis>> dugmeler;
    const char* neden = nullptr;     // why an empty list cannot reach the preview
};

const char* const kSabit = "prints fixed rows of the program's own settings, never empty";
const char* const kTekOgrenci = "prints the one student typed on the screen, after his results were calculated";
const char* const kKendiTesti = "a window the topic analysis opens over the exams the user picked; its own test holds it";

const QList<BaskiYeri>& baskiYerleri()
{
    static const QList<BaskiYeri> t{
        {"lists/frm_DersNet_Listesi.cpp", "D12",
         {{"liste_al",
           [](QWidget* p) {
               auto* dersler = kontrol<GridView>(p, QStringLiteral("sprDersler"));
               if (dersler->model()->index(0, 0).data(Qt::CheckStateRole).toInt() != Qt::Checked)
                   kutucugaTikla(dersler, 1, 1);
               tikla(p, QStringLiteral("liste_al"));
           }}}},
        {"lists/frm_mukayeseli_listeler.cpp", "D15", {{"CmdPrint", dugmeyeBas(QStringLiteral("CmdPrint"))}}},
        {"lists/frm_Genel_sirali_liste.cpp", "D5", {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))}}},
        {"lists/frm_siniflar_arasi_basari.cpp", "D7", {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))}}},
        {"lists/frm_SinavKarsilastirma.cpp", "D13", {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))}}},
        // Its other print button is enabled only over a student's past exams shown on the chart.
        {"lists/frm_gecmis.cpp", "D11", {{"CMD_YAZDIR_ISARETLI", dugmeyeBas(QStringLiteral("CMD_YAZDIR_ISARETLI"))}}},
        {"analysis/frm_konuanalizi.cpp", "D8",
         {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))}, {"cmd_dersler", dugmeyeBas(QStringLiteral("cmd_dersler"))}}},
        {"analysis/frm_TopluKonuAnalizi.cpp", "D10", {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))}}},
        {"analysis/frm_madde_analizi.cpp", "D6",
         {{"Command6",
           [](QWidget* p) {
               tikla(p, QStringLiteral("liste_al"));
               tikla(p, QStringLiteral("Command6"));
           }}}},
        {"analysis/frm_kazanimanalizi.cpp", "D17",
         {{"liste_al", dugmeyeBas(QStringLiteral("liste_al"))},
          {"Command1", dugmeyeBas(QStringLiteral("Command1"))},
          {"Command2", dugmeyeBas(QStringLiteral("Command2"))}}},
        {"reports/frm_sinav_sonuc_belgesi.cpp", "D2",
         {{"Command4", dugmeyeBas(QStringLiteral("Command4"))},
          {"Command3", dugmeyeBas(QStringLiteral("Command3"))},
          {"Command6", dugmeyeBas(QStringLiteral("Command6"))},
          {"cmdgrafik", dugmeyeBas(QStringLiteral("cmdgrafik"))},
          {"Yatay", dugmeyeBas(QStringLiteral("Yatay"))},
          {"liste_al", dugmeyeBas(QStringLiteral("liste_al"))},
          {"Command8", dugmeyeBas(QStringLiteral("Command8"))}}},
        // No class to write: nothing is asked for nor written, not even the header row.
        {"maintenance/frmExcelExport.cpp", "D16", {{"cmdAktar", dugmeyeBas(QStringLiteral("cmdAktar"))}}},
        {"analysis/frm_GecmisSinavlarKonuAnalizListesi.cpp", nullptr, {}, kKendiTesti},
        {"students/frm_ogrenci_ekran.cpp", nullptr, {}, kTekOgrenci},
        {"exam/frmDersSabitleri.cpp", nullptr, {}, kSabit},
        {"exam/frm_cevapanahtari_aktarim.cpp", nullptr, {}, "prints the booklet orders it has just stored, or says none was found"},
        {"reports/AR_KullanimHaritasi.cpp", nullptr, {}, "prints the rights of the users, of which the one logged in is always one"},
    };
    return t;
}

// The files of the sources that show a report's preview or write a list into a workbook.
QStringList taranan()
{
    static const QRegularExpression onizleme(QStringLiteral("showModal\\(|exportExcel\\("));
    QStringList l;
    for (const KaynakDosya& d : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU)))
        if (onizleme.match(d.metin).hasMatch())
            l << d.ad;
    return l;
}

const BaskiYeri* yeri(const QString& dosya)
{
    for (const BaskiYeri& b : baskiYerleri())
        if (dosya == QLatin1String(b.dosya))
            return &b;
    return nullptr;
}

// The sweep's exam with every student removed and all else a list needs in place: a key whose
// places fit the one course with questions, and success limits.
void bosSinav(const QString& sinav)
{
    for (const char* komut :
         {"delete from cevrim", "delete from OgrenciCevaplari", "delete from Kitap",
          "update SoruSayilari set Sr_SoruSayisi = 0, Sr_SiraNo = 0 where Sr_DersKodu <> 1",
          "update SoruSayilari set Sr_SoruSayisi = 2, Sr_SiraNo = 1 where Sr_DersKodu = 1",
          "insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_konu) values "
          "(1, 4, 1, 1, 'A', 'Sözcük'), (1, 4, 2, 2, 'B', 'Cümle')",
          "insert into BasariSinirlari (AltSinir, UstSinir, Aciklama, sinir) values (50, 100, 'İyi', 1)"})
        CoreTestRoot::sql(sinav, QString::fromUtf8(komut));
}

} // namespace

class tst_bos_liste : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Every place that shows a preview is one row, and every row one place.
    void hepsiTabloda()
    {
        const QStringList yerler = taranan();
        QVERIFY(yerler.size() >= 10);
        QStringList eksik;
        for (const QString& y : yerler)
            if (!yeri(y))
                eksik << y;
        QVERIFY2(eksik.isEmpty(), qPrintable(eksik.join(QLatin1Char('\n'))));
        QCOMPARE(baskiYerleri().size(), yerler.size());
    }

    void bosListeNedeniniSoyler_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("dugme");
        for (const QString& y : taranan())
            if (const BaskiYeri* b = yeri(y); b && b->anahtar)
                for (int i = 0; i < b->dugmeler.size(); ++i)
                    QTest::addRow("%s %s", qPrintable(y), b->dugmeler.at(i).first) << y << i;
    }
    void bosListeNedeniniSoyler()
    {
        QFETCH(QString, dosya);
        QFETCH(int, dugme);
        const BaskiYeri& b = *yeri(dosya);
        TaramaKoku kok;
        bosSinav(kok.sinav());
        GetSabitBilgiler(1);
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.veriDosyasi());
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = true;
        // What opens over the window while the button is pressed: a preview, or any other window
        // in place of a box, is noted and closed as a user closes it.
        QStringList acilanlar;
        QPointer<QWidget> pencere;
        QTimer izci;
        izci.setInterval(0);
        QObject::connect(&izci, &QTimer::timeout, [&] {
            QWidget* acik = QApplication::activeModalWidget();
            if (!acik || acik == pencere)
                return;
            acilanlar << acik->objectName();
            if (auto* v = qobject_cast<report::Viewer*>(acik))
                v->done(QDialog::Rejected);
            else
                pencereyiKapat(acik);
        });
        bool acildi = false;
        QTimer bekci;
        bekci.setInterval(0);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* acik = QApplication::activeModalWidget();
            if (!acik)
                return;
            bekci.stop();
            acildi = true;
            pencere = acik;
            QCoreApplication::processEvents();
            izci.start();
            b.dugmeler.at(dugme).second(acik);
            izci.stop();
            if (acik->isVisible())
                pencereyiKapat(acik);
        });
        bekci.start();
        PencereAc(QString::fromLatin1(b.anahtar), nullptr);
        bekci.stop();
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        QVERIFY(acildi);
        QVERIFY2(acilanlar.isEmpty(), qPrintable(acilanlar.join(QLatin1Char(','))));
        QStringList metinler;
        for (const BoxRequest& k : kutular.kutular())
            metinler << k.text;
        static const QRegularExpression neden(QStringLiteral("bulunamadı|\\byok\\b"));
        QVERIFY2(!metinler.isEmpty() && neden.match(metinler.constLast()).hasMatch(),
                 qPrintable(QStringLiteral("no box said the list is empty: ") + metinler.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(tst_bos_liste)
#include "tst_bos_liste.moc"
