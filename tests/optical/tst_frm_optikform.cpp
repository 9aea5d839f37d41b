#include "OptikFormTestRoot.h"
#include "optical/Frm_OptikForm.h"
#include "optical/SinavAlanHaritasi.h"
#include "platform/db/PairJournal.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/DoluDisk.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/TutulanVeritabani.h"

#include <QComboBox>

#include <optional>

namespace {

const QString kVarsayilan = QStringLiteral("QFR 121 2 Oturum Optik Formu");
const QString kOturum1 = QStringLiteral("QFR 121 Oturum 1 Optik Formu");
const QString kOturum2 = QStringLiteral("QFR 121 Oturum 2 Optik Formu");
const QString kBasari = QStringLiteral("Kayıt işlemi başarıyla tamamlandı");

GridTable* izgara(QWidget* pencere, const QString& ad)
{
    return kontrol<GridView>(pencere, ad)->table();
}

// One row of the field grid as "flag|name|first|last|length".
QString satir(QWidget* pencere, int r)
{
    GridTable* g = izgara(pencere, QStringLiteral("spread"));
    QStringList s;
    for (int c = 1; c <= 5; ++c)
        s << g->cellText(r, c);
    return s.join(u'|');
}

// What the user does in a cell of a grid.
void duzenle(QWidget* pencere, const QString& ad, int r, int c, const QVariant& deger,
             int rol = Qt::EditRole)
{
    auto* gorunum = kontrol<GridView>(pencere, ad);
    gorunum->model()->setData(gorunum->model()->index(r - 1, c - 1), deger, rol);
}

void sec(QWidget* pencere, const QString& formAd)
{
    secenekSec(kontrol<QComboBox>(pencere, QStringLiteral("cmbOptikForm")), formAd);
}

QStringList listeOgeleri(QWidget* pencere)
{
    auto* liste = kontrol<QComboBox>(pencere, QStringLiteral("cmbOptikForm"));
    QStringList s;
    for (int i = 0; i < liste->count(); ++i)
        s << liste->itemText(i);
    return s;
}

// The exam's field-map triples as "flag,first,last" joined by ";" (Null as empty).
QString harita(const QString& sinavDb, const QStringList& bayraklar)
{
    auto vt = db::Database::open(sinavDb);
    auto rs = vt->openRecordset(QStringLiteral("select * from OptikSabit where op_sinavno = ?"),
                                {ctx().AktifSinavNo});
    if (rs->eof())
        return QStringLiteral("yok");
    QStringList s;
    for (const QString& b : bayraklar) {
        const int i = [&] {
            for (int k = 0; k < rs->fieldCount(); ++k)
                if (rs->fieldName(k) == b)
                    return k;
            return -1;
        }();
        s << QStringLiteral("%1=%2,%3,%4").arg(b, rs->value(i).toString(), rs->value(i + 1).toString(),
                                               rs->value(i + 2).toString());
    }
    return s.join(u';');
}

void soruSayilari(const QString& sinavDb, int sayi)
{
    CoreTestRoot::sql(sinavDb, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = ? "
                                              "where Sr_DersKodu in (1, 2, 4, 7, 9, 10)"), {sayi});
    ctx().SinavDersleriniBosalt();
}

// The six-course family, the exam's database made, 20 questions in each course of the family.
void altiDersYirmiSoru(const OptikFormTestRoot& kok)
{
    ctx().BesDers = 1;
    VeriDosyalariniAc(SINAV_DB);  // the exam's database appears with its first use
    VeriDosyalariniKapat(SINAV_DB);
    soruSayilari(kok.sinavDb(), 20);
}

} // namespace

class TestFrmOptikForm : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void acilis_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<int>("satirNo");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("name") << 1 << 1 << "1|ADI SOYADI|1|22|22";
        QTest::newRow("unplaced identity field") << 1 << 6 << "0|KURUM KODU|||";
        QTest::newRow("inactive field keeps its columns") << 0 << 9 << "0|CEP TELEFON|52|62|11";
        QTest::newRow("six: Fen under its caption") << 1 << 12 << "1|FEN|123|142|20";
        QTest::newRow("six: Din Kültürü") << 1 << 15 << "1|Din Kültürü ve Ahlak Bilgisi|213|232|20";
        QTest::newRow("six: rows past the family empty") << 1 << 16 << "0||||";
        QTest::newRow("nine: unplaced course") << 0 << 12 << "0|GEOMETRİ|||";
        QTest::newRow("nine: combined name") << 0 << 13 << "1|FİZİK / FEN|123|142|20";
        QTest::newRow("nine: last course row") << 0 << 18 << "1|YABANCI DİL|183|202|20";
    }
    void acilis()
    {
        QFETCH(int, besDers);
        QFETCH(int, satirNo);
        QFETCH(QString, beklenen);
        OptikFormTestRoot kok;
        ctx().BesDers = quint8(besDers);
        Frm_OptikForm pencere;

        // The start-up load seeded the standard layouts; the default one is listed first and shown.
        QCOMPARE(listeOgeleri(&pencere), (QStringList{kVarsayilan, kOturum1, kOturum2}));
        QCOMPARE(kontrol<QComboBox>(&pencere, QStringLiteral("cmbOptikForm"))->currentIndex(), 0);
        QCOMPARE(satir(&pencere, satirNo), beklenen);
        QVERIFY(!ctx().StartupDbAcik);
        kok.dogrula();
    }

    void kaydet_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<QString>("dersler");
        QTest::newRow("six courses")
            << 1
            << "turkce=0,63,82;fen=-1,123,142;Fizik=0,0,0;sosyal=-1,153,172;Tarih=0,0,0;dil=-1,183,202;"
               "Geometri=0,0,0;DinKulturu=0,213,232";
        QTest::newRow("nine courses")
            << 0
            << "turkce=0,63,82;fen=-1,123,142;Fizik=-1,123,142;sosyal=-1,153,172;Tarih=-1,153,172;"
               "dil=-1,183,202;Geometri=0,0,0;DinKulturu=0,,";  // an unset yes/no column reads False
    }
    void kaydet()
    {
        QFETCH(int, besDers);
        QFETCH(QString, dersler);
        OptikFormTestRoot kok;
        ctx().BesDers = quint8(besDers);
        VeriDosyalariniAc(SINAV_DB);  // the exam's database appears with its first use
        VeriDosyalariniKapat(SINAV_DB);
        soruSayilari(kok.sinavDb(), 20);
        {
            Frm_OptikForm pencere;
            sec(&pencere, kOturum2);
            duzenle(&pencere, QStringLiteral("spread"), 7, 3, QStringLiteral("35"));  // student number
            QCOMPARE(satir(&pencere, 7), QStringLiteral("1|ÖĞRENCİ NO|35|40|6"));
            duzenle(&pencere, QStringLiteral("spread"), 8, 1, Qt::Unchecked, Qt::CheckStateRole);  // identity number not read
            duzenle(&pencere, QStringLiteral("spread"), 9, 1, Qt::Checked, Qt::CheckStateRole);  // phone read
            kok.kutular.expect({.textContains = kBasari, .title = QStringLiteral("Dikkat"),
                                .icon = Icon::Information});
            tikla(&pencere, QStringLiteral("cmdKaydet"));
            tikla(&pencere, QStringLiteral("cmdCikis"));
        }
        kok.dogrula();

        // The layout: edited rows stored, a field no longer read stored inactive with its place,
        // and it is the one default layout now.
        const QString alanlar = QStringLiteral("select group_concat(AlanAktif || ':' || AlanBaslama || '-' || AlanBitis, ' ') "
                                               "from (select a.* from OptikFormAlanlar a join OptikFormlar f "
                                               "on a.FormID = f.FormID where f.FormAd = ? and AlanSira between 7 and 9 "
                                               "order by AlanSira)");
        QCOMPARE(kok.startupDegeri(alanlar, {kOturum2}).toString(), QStringLiteral("1:35-40 0:41-51 1:52-62"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select group_concat(FormAd) from OptikFormlar where Varsayilan = 1"))
                     .toString(),
                 kOturum2);

        // The exam's field map, written from the grid as shown.
        QCOMPARE(harita(kok.sinavDb(), {QStringLiteral("ogrno"), QStringLiteral("ograd"), QStringLiteral("Kimlik"),
                                        QStringLiteral("Telefon"), QStringLiteral("okul"), QStringLiteral("tercih"),
                                        QStringLiteral("sinavno")}),
                 QStringLiteral("ogrno=-1,35,40;ograd=-1,1,22;Kimlik=0,41,51;Telefon=-1,52,62;okul=0,0,0;"
                                "tercih=0,0,0;sinavno=0,0,0"));
        QStringList bayraklar;
        for (const QString& t : dersler.split(u';'))
            bayraklar << t.section(u'=', 0, 0);
        QCOMPARE(harita(kok.sinavDb(), bayraklar), dersler);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), 1);

        // The readers see the same map; the saved layout comes first next time.
        auto vt = db::Database::open(kok.sinavDb());
        const auto okunan = SinavAlanHaritasiOku(*vt, ctx().AktifSinavNo);
        QVERIFY(okunan);
        QVERIFY((*okunan)[OgrenciNoAlani].okunur && !(*okunan)[TurkceAlani].okunur);
        QCOMPARE((*okunan)[OgrenciNoAlani].bas.toInt(), 35);
        Frm_OptikForm yeniden;
        QCOMPARE(kontrol<QComboBox>(&yeniden, QStringLiteral("cmbOptikForm"))->currentText(), kOturum2);
    }

    void kayitReddi_data()
    {
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("course length differs from its question count")
            << true
            << "Fen Bilimleri dersine ait uzunluk bilgisi soru sayısından farklı olduğu için kayıt işlemi "
               "yapılmayacaktır."
            << "Dikkat";
        QTest::newRow("no write right")
            << false << "Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz." << "Dikkat!";
    }
    void kayitReddi()
    {
        QFETCH(bool, yetki);
        QFETCH(QString, mesaj);
        QFETCH(QString, baslik);
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        // The message names the course as the exam's course list does, not the grid's caption.
        CoreTestRoot::sql(kok.sinavDb(), QStringLiteral("update SoruSayilari set Sr_DersAdi = 'Fen Bilimleri', "
                                                        "Sr_SoruSayisi = 25 where Sr_DersKodu = 4"));
        ctx().YazmaYetkisi = yetki;
        Frm_OptikForm pencere;
        duzenle(&pencere, QStringLiteral("spread"), 7, 3, QStringLiteral("30"));
        kok.kutular.expect({.textContains = mesaj, .title = baslik});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();

        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from OptikFormAlanlar where AlanBaslama = 30")).toInt(), 0);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), 0);
    }

    void alanHaritasiYazilamazsa()
    {
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        // The exam's database refuses every change of the map: the report appears and no success is
        // claimed.
        const int once = CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt();
        for (const char* olay : {"insert", "update", "delete"})
            CoreTestRoot::sql(kok.sinavDb(), QStringLiteral("create trigger red_%1 before %1 on OptikSabit begin "
                                                            "select raise(abort, 'refused'); end")
                                                 .arg(QLatin1String(olay)));
        Frm_OptikForm pencere;
        duzenle(&pencere, QStringLiteral("spread"), 7, 4, QStringLiteral("41"));
        kok.kutular.expect(genelHata(QStringLiteral("ParamKaydet")));
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), once);
        // The layout is not stored without the map.
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from OptikFormAlanlar where AlanBitis = 41")).toInt(), 0);
        QVERIFY(!ctx().SinavDbAcik);
    }

    // A field that a reading could not cut, typed into the grid: refused with a message that
    // names it, and neither the layout nor the exam's field map is written.
    void kesilemeyenAlanReddedilir_data()
    {
        QTest::addColumn<int>("satirNo");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("mesaj");
        const QString basta = QStringLiteral(" alanının başlangıç kolonu 1'den küçük olduğu için kayıt işlemi yapılmayacaktır.");
        const QString sonda = QStringLiteral(" alanının bitiş kolonu başlangıç kolonundan küçük olduğu için kayıt işlemi "
                                             "yapılmayacaktır.");
        QTest::newRow("first column 0") << 7 << 3 << "0" << QStringLiteral("ÖĞRENCİ NO") + basta;
        QTest::newRow("first column emptied") << 7 << 3 << "" << QStringLiteral("ÖĞRENCİ NO") + basta;
        QTest::newRow("first column negative") << 1 << 3 << "-1" << QStringLiteral("ADI SOYADI") + basta;
        QTest::newRow("last before first") << 7 << 4 << "30" << QStringLiteral("ÖĞRENCİ NO") + sonda;
        QTest::newRow("last not a number") << 7 << 4 << "4x"
                                           << QStringLiteral("ÖĞRENCİ NO alanının (7. satır) bitiş kolonu \"4x\" tam sayı "
                                                             "olmadığı için kayıt işlemi yapılmayacaktır.");
        // The course row keeps the length of its 20 questions, so only the place is wrong.
        QTest::newRow("course from column 0") << 12 << 3 << "0" << QStringLiteral("FEN") + basta;
        // A column with a fraction is refused, not rounded, naming the field and its row.
        const QString kesirli = QStringLiteral(" tam sayı olmadığı için kayıt işlemi yapılmayacaktır.");
        QTest::newRow("first column with a fraction")
            << 1 << 3 << "1,5" << QStringLiteral("ADI SOYADI alanının (1. satır) başlangıç kolonu \"1,5\"") + kesirli;
        QTest::newRow("last column with a fraction, a dot")
            << 7 << 4 << "9.5" << QStringLiteral("ÖĞRENCİ NO alanının (7. satır) bitiş kolonu \"9.5\"") + kesirli;
        QTest::newRow("field not read") << 6 << 3 << "2,5" << QStringLiteral("KURUM KODU alanının (6. satır) başlangıç kolonu \"2,5\"") + kesirli;
        // An exponent is no column: never wrapped onto another.
        for (const char* us : {"9e4", "4e4", "1e9"})
            QTest::addRow("last column %s", us) << 7 << 4 << us
                                                << QStringLiteral("ÖĞRENCİ NO alanının (7. satır) bitiş kolonu \"%1\"").arg(QLatin1String(us))
                                                       + kesirli;
        QTest::newRow("first column 9e9") << 7 << 3 << "9e9"
                                          << QStringLiteral("ÖĞRENCİ NO alanının (7. satır) başlangıç kolonu \"9e9\"") + kesirli;
    }
    void kesilemeyenAlanReddedilir()
    {
        QFETCH(int, satirNo);
        QFETCH(int, sutun);
        QFETCH(QString, yazilan);
        QFETCH(QString, mesaj);
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        const QString alanlar = QStringLiteral("select group_concat(AlanAktif || ':' || AlanBaslama || '-' || AlanBitis, ' ') "
                                               "from (select * from OptikFormAlanlar order by FormID, AlanSira)");
        const QString onceki = kok.startupDegeri(alanlar).toString();
        Frm_OptikForm pencere;
        pencere.show();
        auto* gorunum = kontrol<GridView>(&pencere, QStringLiteral("spread"));
        hucreyeYaz(gorunum, satirNo, sutun, yazilan);
        if (satirNo == 12)
            hucreyeYaz(gorunum, satirNo, 4, QStringLiteral("19"));
        kok.kutular.expect({.textContains = mesaj, .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(alanlar).toString(), onceki);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), 0);

        // Put right, the field is stored as typed, in the layout and in the exam's map alike.
        if (satirNo != 7)
            return;
        hucreyeYaz(gorunum, 7, 3, QStringLiteral("31"));
        hucreyeYaz(gorunum, 7, 4, QStringLiteral("40"));
        kok.kutular.expect({.textContains = kBasari, .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(QStringLiteral("select AlanAktif || ':' || AlanBaslama || '-' || AlanBitis from "
                                                  "OptikFormAlanlar a join OptikFormlar f on a.FormID = f.FormID "
                                                  "where f.FormAd = ? and AlanSira = 7"), {kVarsayilan}).toString(),
                 QStringLiteral("1:31-40"));
        QCOMPARE(harita(kok.sinavDb(), {QStringLiteral("ogrno")}), QStringLiteral("ogrno=-1,31,40"));
    }

    // Another program holds one of the two databases: neither the layout nor the exam's field
    // map is written, the message says in Turkish which database is held and what was not saved,
    // and once it is let go the same save stores both.
    void tutulanVeritabani_data()
    {
        QTest::addColumn<bool>("sinavVeritabani");
        QTest::newRow("the exam's database") << true;
        QTest::newRow("the program's database") << false;
    }
    void tutulanVeritabani()
    {
        QFETCH(bool, sinavVeritabani);
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        const QString ogrenciNo = QStringLiteral("select AlanBaslama || '-' || AlanBitis from OptikFormAlanlar a join "
                                                 "OptikFormlar f on a.FormID = f.FormID where f.FormAd = ? and AlanSira = 7");
        const QString onceki = kok.startupDegeri(ogrenciNo, {kVarsayilan}).toString();
        Frm_OptikForm pencere;
        pencere.show();
        hucreyeYaz(kontrol<GridView>(&pencere, QStringLiteral("spread")), 7, 3, QStringLiteral("31"));
        TutulanVeritabani tutan(sinavVeritabani ? kok.sinavDb() : kok.startup());
        kok.kutular.expect({.textContains = (sinavVeritabani ? QStringLiteral("Sınavın") : QStringLiteral("Programın ana"))
                                + QStringLiteral(" veritabanı başka bir program tarafından kullanılıyor. Optik form ve "
                                                 "sınavın optik alan bilgileri kaydedilmedi."),
                            .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        tutan.birak();
        QCOMPARE(kok.startupDegeri(ogrenciNo, {kVarsayilan}).toString(), onceki);
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), 0);
        QVERIFY(!ctx().SinavDbAcik && !ctx().StartupDbAcik);

        kok.kutular.expect({.textContains = kBasari, .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(ogrenciNo, {kVarsayilan}).toString(), QStringLiteral("31-40"));
        QCOMPARE(harita(kok.sinavDb(), {QStringLiteral("ogrno")}), QStringLiteral("ogrno=-1,31,40"));
    }

    // Another program reads the program's database in rollback-journal mode, so its commit
    // cannot go through: the exam's field map is not left changed without the layout (the map
    // would say 31-40 where the editor shows 36-40).
    void okunanProgramVeritabaniYarimKalmaz()
    {
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        const QString ogrenciNo = QStringLiteral("select AlanBaslama || '-' || AlanBitis from OptikFormAlanlar a join "
                                                 "OptikFormlar f on a.FormID = f.FormID where f.FormAd = ? and AlanSira = 7");
        Frm_OptikForm pencere;
        pencere.show();
        hucreyeYaz(kontrol<GridView>(&pencere, QStringLiteral("spread")), 7, 3, QStringLiteral("31"));
        QVERIFY(!ctx().StartupDbAcik);
        std::optional<OkuyanProgram> okuyan(std::in_place, kok.startup());
        QVERIFY(okuyan->geriAlmaGunlugunde());
        kok.kutular.expect({.textContains = QStringLiteral("Programın ana veritabanı başka bir program tarafından kullanılıyor. "
                                                           "Optik form ve sınavın optik alan bilgileri kaydedilmedi."),
                            .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        okuyan.reset();
        QCOMPARE(kok.startupDegeri(ogrenciNo, {kVarsayilan}).toString(), QStringLiteral("36-40"));
        QCOMPARE(CoreTestRoot::tekDeger(kok.sinavDb(), QStringLiteral("select count(*) from OptikSabit")).toInt(), 0);
    }

    // A field typed in one layout and then another layout chosen, the window closed, or a layout
    // copied or deleted (both load the list again): the question comes first; Evet stores the
    // layout typed in, Hayır leaves it as it was stored.
    void duzeltmeSorulmadanGitmez_data()
    {
        QTest::addColumn<QString>("yol");   // another layout, the exit, a copy or a delete
        QTest::addColumn<int>("cevap");
        for (const char* yol : {"başka form", "çıkış", "kopyala", "sil"})
            for (const Answer cevap : {Answer::Yes, Answer::No})
                QTest::addRow("%s, %s", yol, cevap == Answer::Yes ? "Evet" : "Hayır") << QString::fromUtf8(yol) << int(cevap);
    }
    void duzeltmeSorulmadanGitmez()
    {
        QFETCH(QString, yol);
        QFETCH(int, cevap);
        OptikFormTestRoot kok;
        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(SINAV_DB);
        soruSayilari(kok.sinavDb(), 20);
        const QString alan = QStringLiteral("select AlanBaslama from OptikFormAlanlar a join OptikFormlar f on a.FormID = f.FormID "
                                            "where f.FormAd = ? and AlanSira = 7");
        const QString once = kok.startupDegeri(alan, {kOturum2}).toString();
        QVERIFY(once != QLatin1String("35"));
        const QString beklenen = cevap == int(Answer::Yes) ? QStringLiteral("35") : once;
        {
            Frm_OptikForm pencere;
            sec(&pencere, kOturum2);
            duzenle(&pencere, QStringLiteral("spread"), 7, 3, QStringLiteral("35"));
            kok.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"),
                                .answer = Answer(cevap), .icon = Icon::Question, .buttons = Buttons::YesNo});
            if (yol == QStringLiteral("çıkış")) {
                tikla(&pencere, QStringLiteral("cmdCikis"));
                QVERIFY(!pencere.isVisible());
            } else if (yol == QStringLiteral("kopyala")) {
                kok.kutular.expectInput({.promptContains = QStringLiteral("Yeni Form Adını Giriniz:"),
                                         .answer = QStringLiteral("Kopya"), .title = QStringLiteral("Optik Form Kopyalama")});
                tikla(&pencere, QStringLiteral("cmdKopyala"));
                // The copy is of the layout as it is stored once the question is answered.
                QCOMPARE(kok.startupDegeri(alan, {QStringLiteral("Kopya")}).toString(), beklenen);
            } else if (yol == QStringLiteral("sil")) {
                kok.kutular.expect({.textContains = QStringLiteral("Seçtiğiniz Optik Form Bilgileri Silinecek!"),
                                    .answer = Answer::No, .buttons = Buttons::YesNo});
                tikla(&pencere, QStringLiteral("cmd_sil"));
            } else {
                sec(&pencere, kOturum1);
                // The layout chosen is shown; chosen again, no question: nothing was typed in it.
                QCOMPARE(kontrol<QComboBox>(&pencere, QStringLiteral("cmbOptikForm"))->currentText(), kOturum1);
                sec(&pencere, kOturum2);
                QCOMPARE(izgara(&pencere, QStringLiteral("spread"))->cellText(7, 3), beklenen);
            }
        }
        kok.dogrula();
        QCOMPARE(kok.startupDegeri(alan, {kOturum2}).toString(), beklenen);
    }

    void uzunluk_data()
    {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("uzunluk");
        QTest::newRow("both") << "12" << "31" << "20";
        QTest::newRow("first cleared") << "" << "31" << "32";
        QTest::newRow("both empty") << "" << "" << "1";
        QTest::newRow("last before first") << "10" << "5" << "-4";
        // A fraction is no column: the save refuses it by name, and it has no length meanwhile.
        QTest::newRow("a fraction") << "2,5" << "5" << "";
    }
    void uzunluk()
    {
        QFETCH(QString, bas);
        QFETCH(QString, bit);
        QFETCH(QString, uzunluk);
        OptikFormTestRoot kok;
        Frm_OptikForm pencere;
        duzenle(&pencere, QStringLiteral("spread"), 1, 4, bit);
        duzenle(&pencere, QStringLiteral("spread"), 1, 3, bas);
        QCOMPARE(izgara(&pencere, QStringLiteral("spread"))->cellText(1, 5), uzunluk);
        kok.dogrula();
    }

    void sil_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("cevap");
        QTest::addColumn<QStringList>("kalan");
        QTest::newRow("yes") << kVarsayilan << int(Answer::Yes) << QStringList{kOturum1, kOturum2};
        QTest::newRow("no") << kOturum2 << int(Answer::No) << QStringList{kVarsayilan, kOturum1, kOturum2};
    }
    void sil()
    {
        QFETCH(QString, form);
        QFETCH(int, cevap);
        QFETCH(QStringList, kalan);
        OptikFormTestRoot kok;
        Frm_OptikForm pencere;
        sec(&pencere, form);
        kok.kutular.expect({.textContains = QStringLiteral("Seçtiğiniz Optik Form Bilgileri Silinecek! Devam edilsin mi? "),
                            .answer = Answer(cevap), .buttons = Buttons::YesNo});
        tikla(&pencere, QStringLiteral("cmd_sil"));
        kok.dogrula();
        // The list is reloaded and its first entry shown, whatever was chosen.
        QCOMPARE(listeOgeleri(&pencere), kalan);
        QCOMPARE(kontrol<QComboBox>(&pencere, QStringLiteral("cmbOptikForm"))->currentIndex(), 0);
        QCOMPARE(satir(&pencere, 1), QStringLiteral("1|ADI SOYADI|1|22|22"));
        QCOMPARE(kok.startupDegeri(QStringLiteral("select count(*) from OptikFormAlanlar")).toInt(), 19 * kalan.size());
    }

    void kopyala_data()
    {
        QTest::addColumn<QVariant>("ad");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("new name, blanks kept") << QVariant(QStringLiteral(" Yeni Form ")) << " Yeni Form ";
        QTest::newRow("apostrophe") << QVariant(QStringLiteral("Ali'nin Formu")) << "Ali'nin Formu";
        QTest::newRow("existing name in other case")
            << QVariant(QStringLiteral("  qfr 121 oturum 1 optik formu ")) << "";
        QTest::newRow("blank name") << QVariant(QStringLiteral("   ")) << "";
        QTest::newRow("cancel") << QVariant() << "";
    }
    void kopyala()
    {
        QFETCH(QVariant, ad);
        QFETCH(QString, saklanan);
        OptikFormTestRoot kok;
        Frm_OptikForm pencere;
        sec(&pencere, kOturum1);
        kok.kutular.expectInput({.promptContains = QStringLiteral("Yeni Form Adını Giriniz:"),
                                 .answer = ad.isValid() ? std::optional<QString>(ad.toString()) : std::nullopt,
                                 .title = QStringLiteral("Optik Form Kopyalama")});
        tikla(&pencere, QStringLiteral("cmdKopyala"));
        kok.dogrula();
        QCOMPARE(kok.kutular.inputs().value(0).defaultText, kOturum1);

        const QStringList liste = listeOgeleri(&pencere);
        QCOMPARE(liste.size(), saklanan.isEmpty() ? 3 : 4);
        QCOMPARE(liste.value(0), kVarsayilan);  // the default is selected again, not the copy
        if (saklanan.isEmpty())
            return;
        QCOMPARE(liste.last(), saklanan.trimmed());  // listed trimmed, stored as typed
        const QString alanlar = QStringLiteral(
            "select group_concat(AlanSira || AlanAd || AlanAktif || ':' || AlanBaslama || '-' || AlanBitis, ' ') "
            "from (select a.* from OptikFormAlanlar a join OptikFormlar f on a.FormID = f.FormID "
            "where f.FormAd = ? order by AlanSira)");
        const QString kopya = kok.startupDegeri(alanlar, {saklanan}).toString();
        QCOMPARE(kopya, kok.startupDegeri(alanlar, {kOturum1}).toString());
        QVERIFY(kopya.contains(QStringLiteral("10TÜRKÇE1:63-82")));
    }

    void ornekDosya_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<int>("kolonlar");
        QTest::addColumn<QString>("ilkKarakterler");
        const QString d = QStringLiteral(SINAV_FIXTURES_DIR "/optical/");
        QTest::newRow("Windows-1254, first line only") << d + "ornek_optik_1254.txt" << 232 << "ŞÜKRÜ";
        QTest::newRow("UTF-8") << d + "ornek_optik_utf8.txt" << 14 << "ÖĞREN";
        QTest::newRow("empty first line") << d + "ornek_optik_bos_satir.txt" << 0 << "";
        QTest::newRow("cancelled") << "" << 500 << "";
        QTest::newRow("missing file") << d + "yok.txt" << 500 << "";
        QTest::newRow("drive root") << "C:\\" << 500 << "";
        QTest::newRow("network name") << "\\\\sunucu\\optik.txt" << 500 << "";
    }
    void ornekDosya()
    {
        QFETCH(QString, dosya);
        QFETCH(int, kolonlar);
        QFETCH(QString, ilkKarakterler);
        OptikFormTestRoot kok;
        Frm_OptikForm pencere;
        kok.dosyalar.expect({.kind = FileDialogKind::Open, .answer = dosya,
                             .title = QStringLiteral("Örnek optik dosyayı seçiniz."), .filter = QString()});
        tikla(&pencere, QStringLiteral("cmdDosyaAc"));
        kok.dogrula();

        GridTable* spr = izgara(&pencere, QStringLiteral("spr"));
        QCOMPARE(spr->maxRows(), 1);
        QCOMPARE(spr->maxCols(), kolonlar);
        QString bas;
        for (int c = 1; c <= qMin(5, kolonlar); ++c)
            bas += spr->cellText(1, c);
        QCOMPARE(bas, ilkKarakterler);
        if (kolonlar == 232)  // a field is read off by its columns
            QCOMPARE(spr->cellText(1, 36) + spr->cellText(1, 40), QStringLiteral("03"));
    }

    // The program's and the exam's databases on one disk with little room left, at every free
    // size in steps from where both open to where the save fits: the layout (ÖĞRENCİ NO from 36 to
    // 31) and the exam's field map are found together at the next start, once room is made. Where
    // the exam's map went in and could not be taken back, the message says what was and was not
    // saved.
    void paylasilanDiskDolu_data()
    {
        bosBoyutSatirlari(64 * 1024, 128 * 1024);
    }
    void paylasilanDiskDolu()
    {
        QFETCH(qint64, bos);
        OptikFormTestRoot kok;
        altiDersYirmiSoru(kok);
        DoluDisk disk(16 * 1024 * 1024);
        if (!disk.bagli())
            QSKIP("no right to mount a small disk");
        QVERIFY(disk.kopyala(kok.dir.path()));
        ctx().VeriYolu = disk.klasor();
        const QString startup = disk.yol(QStringLiteral("Startup.mdb"));
        const QString sinav = disk.yol(QDir(kok.dir.path()).relativeFilePath(kok.sinavDb()));
        const QString ogrenciNo = QStringLiteral("select AlanBaslama || '-' || AlanBitis from OptikFormAlanlar a join "
                                                 "OptikFormlar f on a.FormID = f.FormID where f.FormAd = ? and AlanSira = 7");
        Frm_OptikForm pencere;
        pencere.show();
        hucreyeYaz(kontrol<GridView>(&pencere, QStringLiteral("spread")), 7, 3, QStringLiteral("31"));
        QVERIFY(disk.doldur(bos));
        kok.kutular.expect({.title = QStringLiteral("Dikkat")});
        tikla(&pencere, QStringLiteral("cmdKaydet"));
        kok.dogrula();
        const QString mesaj = kok.kutular.boxes().constLast().text;
        // The exam's map that could not be taken back is told, and waits beside it to be.
        const bool yarim = db::PairJournal::pending(sinav);
        QCOMPARE(mesaj.contains(QStringLiteral("Optik form ve sınavın optik alan bilgileri Sınavın veritabanına yazıldı "
                                               "ve geri alınamadı; Sınavın veritabanı bir sonraki açılışında eski haline "
                                               "getirilecek")),
                 yarim);
        QVERIFY(QFile::remove(disk.yol(QStringLiteral(".dolgu"))));

        const QString duzen = CoreTestRoot::tekDeger(startup, ogrenciNo, {kVarsayilan}).toString();
        const QString alanHaritasi = harita(sinav, {QStringLiteral("ogrno")});
        if (mesaj == kBasari) {
            QCOMPARE(duzen + u' ' + alanHaritasi, QStringLiteral("31-40 ogrno=-1,31,40"));
            return;
        }
        QCOMPARE(duzen + u' ' + alanHaritasi, QStringLiteral("36-40 yok"));
        QVERIFY2(mesaj.contains(QStringLiteral("Optik form ve sınavın optik alan bilgileri kaydedilmedi.")), qPrintable(mesaj));
    }
};

QTEST_MAIN(TestFrmOptikForm)
#include "tst_frm_optikform.moc"
