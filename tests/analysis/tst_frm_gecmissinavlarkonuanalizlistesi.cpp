#include "GecmisKonuSinavlari.h"
#include "RaporOkuma.h"

#include "analysis/GecmisKonuListesi.h"
#include "analysis/GecmisKonuSayimi.h"
#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"
#include "core/Databases.h"
#include "core/DigerSinavDb.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace gk = gecmiskonu;

class TstFrmGecmisKonuAnalizListesi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void examListsFollowTicks();
    void countsOverExams();
    void limitEdge_data();
    void limitEdge();
    void missingStudentOncePerRowAndExam();
    void listedStudentsCourseBookletsAndNameCase();
    void stopDuringCounting();
    void eventsRunAtAPaceNotPerRow();
    void nothingTicked();
    void wrongAnswersBox();
    void printsSortedList();
    void answerStates_data();
    void answerStates();
    void lowerCaseKeysCountAsCapitals();
    void classListKeepsEachClassTogether();
    void examLeftOutIsNamedNowhere_data();
    void examLeftOutIsNamedNowhere();
};

namespace {

// Ticks or clears a check box as the user does: a click on the cell, then the space bar.
void kutuyaBas(frm_GecmisSinavlarKonuAnalizListesi& w, const char* izgara, int satir, int sutun)
{
    hucreyeGel(kontrol<GridView>(&w, QString::fromLatin1(izgara)), satir, sutun);
    tusaBas(&w, Qt::Key_Space);
}

int sinavSatiri(GridTable& g, int no)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.cellText(r, gk::SinavKodu) == QString::number(no))
            return r;
    return 0;
}

int satirBul(GridTable& g, int sutun, const QString& metin, int sutun2 = 0, const QString& metin2 = {})
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.cellText(r, sutun) == metin && (sutun2 == 0 || g.cellText(r, sutun2) == metin2))
            return r;
    return 0;
}

void sinavTikla(frm_GecmisSinavlarKonuAnalizListesi& w, int no)
{
    kutuyaBas(w, "SpSinavlar", sinavSatiri(w.SpSinavlar(), no), gk::SinavSec);
}

void konuSec(frm_GecmisSinavlarKonuAnalizListesi& w, const char* ders, const char* konu)
{
    const int r = satirBul(w.SpDerslerKonular(), gk::Ders, QString::fromUtf8(ders), gk::Konu, QString::fromUtf8(konu));
    QVERIFY(r > 0);
    kutuyaBas(w, "SpDerslerKonular", r, gk::KonuSec);
}

void ogrenciSec(frm_GecmisSinavlarKonuAnalizListesi& w, const char* ad)
{
    const int r = satirBul(w.SpOgrenciler(), gk::AdSoyad, QString::fromUtf8(ad));
    QVERIFY(r > 0);
    kutuyaBas(w, "SpOgrenciler", r, gk::OgrenciSec);
}

// Types over the box's text as the user does: the box focused, all its text selected, the keys.
void kutuyaYaz(frm_GecmisSinavlarKonuAnalizListesi& w, const char* kutu, const QString& metin)
{
    auto* k = kontrol<QLineEdit>(&w, QString::fromLatin1(kutu));
    odakla(&w, k);
    QTest::keyClick(k, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(k, metin);
    QCOMPARE(k->text(), metin);
}

// The printed lines of the page that hold the text, each line's texts left to right.
QList<QStringList> basiliSatirlar(const report::Report& r, const QString& metin)
{
    QList<QStringList> satirlar;
    for (const report::Page& p : r.pages())
        for (const double y : metinYukseklikleri(p, metin))
            satirlar << satirMetinleri(p, y);
    return satirlar;
}

QStringList satir(GridTable& g, int r, int ilk, int son)
{
    QStringList m;
    for (int c = ilk; c <= son; ++c)
        m << g.cellText(r, c);
    return m;
}

// ALİ AK's Paragraf and Sayılar over exams 1, 3 and 12, listed with the limit 100.
GridTable& aliAkListesi(frm_GecmisSinavlarKonuAnalizListesi& w)
{
    for (int no : {1, 3, 12})
        sinavTikla(w, no);
    konuSec(w, "Türkçe", "Paragraf");
    konuSec(w, "Matematik", "Sayılar");
    ogrenciSec(w, "ALİ AK");
    kutuyaYaz(w, "txtSinir", QStringLiteral("100"));
    tikla(&w, QStringLiteral("CmdGoster"));
    return w.SpYazdir();
}

// Its Paragraf line: exam 12 cancels a question in booklet B, which the student had.
const QStringList AliAkParagraf{"ALİ AK", "Türkçe", "Paragraf", "#1#3#12", "5", "3", "1",
                                "1", "2,67", "60,00", "5", "8A", "1"};

} // namespace

void TstFrmGecmisKonuAnalizListesi::examListsFollowTicks()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    GridTable& sinavlar = w.SpSinavlar();
    QCOMPARE(sinavlar.maxRows(), 3);
    QCOMPARE(satir(sinavlar, 1, gk::SinavKodu, gk::SinavTarihi), (QStringList{"1", "Sınav 1", "01.01.2027"}));
    QCOMPARE(sinavlar.cellText(3, gk::SinavKodu), QStringLiteral("12"));

    GridTable& konular = w.SpDerslerKonular();
    GridTable& ogrenciler = w.SpOgrenciler();
    sinavTikla(w, 1);
    sinavTikla(w, 12);
    QCOMPARE(konular.maxRows(), 3);
    QCOMPARE(satir(konular, 1, gk::Ders, gk::KonuSinavlari), (QStringList{"Türkçe", "Paragraf", "#1#12"}));
    QCOMPARE(satir(konular, 3, gk::Ders, gk::KonuSinavlari), (QStringList{"Matematik", "Sayılar", "#1#12"}));
    QCOMPARE(konular.cellText(3, gk::KonuDersKodu), QStringLiteral("2"));
    // One row per name, with the number and class of the first met.
    QCOMPARE(ogrenciler.maxRows(), 3);
    QCOMPARE(satir(ogrenciler, 1, gk::AdSoyad, gk::OgrenciSinavlari), (QStringList{"ALİ AK", "#1#12"}));
    QCOMPARE(satir(ogrenciler, 1, gk::OgrenciNo, gk::OgrenciSinif), (QStringList{"5", "8A"}));
    QCOMPARE(satir(ogrenciler, 2, gk::AdSoyad, gk::OgrenciSinavlari), (QStringList{"CAN UÇ", "#1"}));

    sinavTikla(w, 1);
    QCOMPARE(konular.cellText(1, gk::KonuSinavlari), QStringLiteral("#12"));
    QCOMPARE(ogrenciler.maxRows(), 1);
    QCOMPARE(ogrenciler.cellText(1, gk::OgrenciSinavlari), QStringLiteral("#12"));
    sinavTikla(w, 12);
    QCOMPARE(konular.maxRows(), 0);
    QCOMPARE(ogrenciler.maxRows(), 0);
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::countsOverExams()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    GridTable& l = aliAkListesi(w);
    QCOMPARE(l.maxRows(), 2);
    QCOMPARE(satir(l, 1, gk::LAdSoyad, gk::LDersKodu), AliAkParagraf);
    // Matematik, blank in exam 3: 8 right, 3 wrong and 1 blank of 18 questions.
    QCOMPARE(satir(l, 2, gk::LSoru, gk::LBasari), (QStringList{"18", "8", "3", "7", "7,00", "44,44"}));
    QVERIFY(kontrol(&w, "FrmYazdir")->isEnabled());
    QVERIFY(!kontrol(&w, "FrmAna")->isEnabled());
    QVERIFY(!kontrol(&w, "FrmBekle")->isVisible());

    // Without exam 3 and no deduction: 8 right, 3 wrong and 1 blank of 12.
    tikla(&w, QStringLiteral("CmdYazdirKapat"));
    QVERIFY(kontrol(&w, "FrmAna")->isEnabled());
    sinavTikla(w, 3);
    kutuyaYaz(kontrol<QLineEdit>(&w, "TxtKacYanlis"), QString());
    tikla(&w, QStringLiteral("CmdGoster"));
    QCOMPARE(satir(l, 2, gk::LSinavlar, gk::LBasari), (QStringList{"#1#12", "12", "8", "3", "1", "8,00", "66,67"}));
    tikla(&w, QStringLiteral("CmdYazdirKapat"));
    kutuyaYaz(kontrol<QLineEdit>(&w, "TxtKacYanlis"), QStringLiteral("3"));
    tikla(&w, QStringLiteral("CmdGoster"));
    QCOMPARE(satir(l, 2, gk::LNet, gk::LBasari), (QStringList{"7,00", "66,67"}));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::limitEdge_data()
{
    QTest::addColumn<bool>("kucuk");
    QTest::addColumn<QString>("sinir");
    QTest::addColumn<int>("satirlar");
    QTest::addColumn<QString>("red"); // the refusal of a limit that is no number
    QTest::newRow("below 50 drops 50,00") << true << "50" << 0 << "";
    QTest::newRow("at or above 50 keeps 50,00") << false << "50" << 1 << "";
    QTest::newRow("a text limit is refused") << true << "abc" << 0 << "% Başarı Değeri Sınırı bir sayı değil.";
    QTest::newRow("at or above 50,01") << false << "50.01" << 0 << "";
    QTest::newRow("at or above 50, grouped") << false << "50.000" << 1 << "";
}

void TstFrmGecmisKonuAnalizListesi::limitEdge()
{
    QFETCH(bool, kucuk);
    QFETCH(QString, sinir);
    QFETCH(int, satirlar);
    QFETCH(QString, red);
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    sinavTikla(w, 1);
    sinavTikla(w, 3);
    konuSec(w, "Türkçe", "Paragraf");
    ogrenciSec(w, "ALİ AK");
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), sinir);
    fareyleBas(kontrol<QRadioButton>(&w, kucuk ? "optKucukDeger" : "optBuyukDeger"));
    if (!red.isEmpty())
        s.kutular.expect({.textContains = red, .title = QStringLiteral("Dikkat")});
    tikla(&w, QStringLiteral("CmdGoster"));
    QCOMPARE(w.SpYazdir().maxRows(), satirlar);
    if (satirlar)
        QCOMPARE(w.SpYazdir().cellText(1, gk::LBasari), QStringLiteral("50,00"));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::missingStudentOncePerRowAndExam()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    sinavTikla(w, 1);
    konuSec(w, "Türkçe", "Paragraf");
    konuSec(w, "Türkçe", "Sözcük");
    ogrenciSec(w, "DENİZ ÖZ");
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), QStringLiteral("100"));
    for (int i = 0; i < 2; ++i)
        s.kutular.expect({.textContains = QStringLiteral("Öğrencinin Adı Soyadı Bulunamadı!")});
    tikla(&w, QStringLiteral("CmdGoster"));
    // The topic's questions count; the answers add nothing.
    QCOMPARE(satir(w.SpYazdir(), 1, gk::LSoru, gk::LBasari), (QStringList{"2", "", "", "", "0,00", "0,00"}));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::listedStudentsCourseBookletsAndNameCase()
{
    GecmisKonuSinavlari s;
    // Booklets of each course of its own are a five/six-course sheet's.
    ctx().BesDers = 1;
    const QString yol = SinavDbYolu(QStringLiteral("2026"), QStringLiteral("12"));
    // Stored in another letter case, with booklet A for Türkçe of its own beside booklet B.
    CoreTestRoot::sql(yol, QStringLiteral("update cevrim set cev_ogradsoyad = 'Ali Ak' where cev_ogrno = 9"));
    CoreTestRoot::sql(yol, QStringLiteral("update OgrenciCevaplari set KitapcikTuruTurkce = 'A' where ogr_numara = 9"));
    const GecmisSinavVerisi v = GecmisSinavVerisi::oku(*DigerSinavDbAc(yol), {QStringLiteral("ali ak")});
    const auto sayim = [&](const QString& ders, const QString& konu) {
        const GecmisKonuSayimi k = v.say(QStringLiteral("ALİ AK"), ders, konu);
        return QList<int>{int(k.durum), k.soruSayisi, k.dogru, k.yanlis, k.bos, k.iptal};
    };
    const int tamam = int(GecmisKonuSayimi::Durum::Tamam);
    // Booklet A in Türkçe: "  " at places 1 and 2 are blank (booklet B would cancel one, find one right).
    QCOMPARE(sayim(QStringLiteral("Türkçe"), QStringLiteral("Paragraf")), (QList<int>{tamam, 2, 0, 0, 2, 0}));
    // Matematik has no column of its own: booklet B.
    QCOMPARE(sayim(QStringLiteral("Matematik"), QStringLiteral("Sayılar")), (QList<int>{tamam, 6, 3, 2, 1, 0}));
    QCOMPARE(v.say(QStringLiteral("CAN UÇ"), QStringLiteral("Türkçe"), QStringLiteral("Paragraf")).durum,
             GecmisKonuSayimi::Durum::AdYok);
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::stopDuringCounting()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    sinavTikla(w, 1);
    sinavTikla(w, 12);
    konuSec(w, "Matematik", "Sayılar");
    ogrenciSec(w, "ALİ AK");
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), QStringLiteral("100"));
    // "Durdur" as soon as the second exam is being read.
    QTimer izle;
    izle.setInterval(0);
    connect(&izle, &QTimer::timeout, &w, [&] {
        if (kontrol<QLabel>(&w, "LblDurum")->text() == QStringLiteral("2. sınava ait bilgiler getiriliyor..")) {
            tikla(&w, QStringLiteral("CmdDurdur"));
            izle.stop();
        }
    });
    izle.start();
    tikla(&w, QStringLiteral("CmdGoster"));
    // Exam 1 only: 5 right and 1 wrong of 6; zero cells are no longer emptied.
    QCOMPARE(satir(w.SpYazdir(), 1, gk::LSoru, gk::LBasari), (QStringList{"6", "5", "1", "0", "4,67", "83,33"}));
    s.dogrula();
}

// Every topic of the two students who answered, over the three exams: the run lets events through at its start,
// at each exam's and then once a tenth of a second at most, never for each row or cell it writes.
void TstFrmGecmisKonuAnalizListesi::eventsRunAtAPaceNotPerRow()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    for (int no : {1, 3, 12})
        sinavTikla(w, no);
    tikla(&w, QStringLiteral("CmdTSecKonu"));
    ogrenciSec(w, "ALİ AK");
    ogrenciSec(w, "CAN UÇ");
    kutuyaYaz(w, "txtSinir", QStringLiteral("100"));
    int gecis = 0;
    QTimer say;
    say.setInterval(0);
    connect(&say, &QTimer::timeout, &w, [&gecis] { ++gecis; });
    say.start();
    QElapsedTimer sure;
    sure.start();
    tikla(&w, QStringLiteral("CmdGoster"));
    const qint64 ms = sure.elapsed();
    say.stop();
    QCOMPARE(w.SpYazdir().maxRows(), 3);
    // The start, the three exams, and one for each tenth of a second the run took.
    QVERIFY2(gecis >= 1 && gecis <= 4 + ms / 100 + 1, qPrintable(QStringLiteral("%1 passes in %2 ms").arg(gecis).arg(ms)));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::nothingTicked()
{
    GecmisKonuSinavlari s;
    ctx().AktifYil = QStringLiteral("2030");
    frm_GecmisSinavlarKonuAnalizListesi w;
    QCOMPARE(w.SpSinavlar().maxRows(), 0);
    s.kutular.expect({.textContains = QStringLiteral("Lütfen bir Konu seçiniz!")});
    tikla(&w, QStringLiteral("CmdGoster"));
    QVERIFY(!kontrol(&w, "FrmYazdir")->isVisibleTo(&w));
    s.dogrula();

    ctx().AktifYil = QStringLiteral("2026");
    frm_GecmisSinavlarKonuAnalizListesi w2;
    sinavTikla(w2, 1);
    tikla(&w2, QStringLiteral("CmdTSecKonu"));
    QCOMPARE(kontrol<QPushButton>(&w2, "CmdTSecKonu")->text(), QStringLiteral("İşaretsiz"));
    s.kutular.expect({.textContains = QStringLiteral("Lütfen bir Öğrenci Seçiniz!")});
    tikla(&w2, QStringLiteral("CmdGoster"));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::wrongAnswersBox()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    auto* kutu = kontrol<QLineEdit>(&w, "TxtKacYanlis");
    odakla(&w, kutu);
    kutu->selectAll();
    QTest::keyClick(kutu, Qt::Key_Delete);
    QTest::keyClicks(kutu, QStringLiteral("a0-7"));
    QCOMPARE(kutu->text(), QStringLiteral("7"));
    QTest::keyClick(kutu, Qt::Key_Backspace);
    QCOMPARE(kutu->text(), QStringLiteral("7"));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::printsSortedList()
{
    GecmisKonuSinavlari s;
    frm_GecmisSinavlarKonuAnalizListesi w;
    for (int no : {1, 3})
        sinavTikla(w, no);
    tikla(&w, QStringLiteral("CmdTSecKonu"));
    tikla(&w, QStringLiteral("Command1"));
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), QStringLiteral("100"));
    s.kutular.expect({.textContains = QStringLiteral("Öğrencinin Adı Soyadı Bulunamadı!")});
    s.kutular.expect({.textContains = QStringLiteral("Öğrencinin Adı Soyadı Bulunamadı!")});
    s.kutular.expect({.textContains = QStringLiteral("Öğrencinin Adı Soyadı Bulunamadı!")});
    tikla(&w, QStringLiteral("CmdGoster"));
    fareyleBas(kontrol<QRadioButton>(&w, "opSinif"));
    yaziciYoksa(s);
    QStringList basliklar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::TextItem* t : p.texts())
                if (t->text.startsWith(QStringLiteral("Konu Analizleri")))
                    basliklar << t->text;
    });
    tikla(&w, QStringLiteral("CmdYazdir"));
    // The class list: ALİ AK's topics in 8A; CAN UÇ's topics are all at 100 and left out;
    // DENİZ ÖZ's rows count questions and print in 8B.
    QCOMPARE(basliklar, (QStringList{"Konu Analizleri  (Sınıf Bazında)", "Konu Analizleri  (Sınıf Bazında)"}));
    GridTable& l = w.SpYazdir();
    QCOMPARE(l.cellText(1, gk::LSinif), QStringLiteral("8A"));
    QCOMPARE(l.cellText(l.maxRows(), gk::LSinif), QStringLiteral("8B"));
    s.dogrula();
}

void TstFrmGecmisKonuAnalizListesi::answerStates_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("cevaplar");
    QTest::addColumn<QString>("durum");
    QTest::newRow("lower-case key, its capital marked") << "a" << "A" << "D";
    QTest::newRow("lower-case key, lower-case mark") << "a" << "a" << "D";
    QTest::newRow("lower-case key, another letter") << "b" << "A" << "Y";
    QTest::newRow("lower-case x, a blank") << "x" << " " << "D";
    QTest::newRow("lower-case x, a letter") << "x" << "C" << "D";
    QTest::newRow("lower-case i, cancelled") << "i" << "A" << "I";
    QTest::newRow("dotless ı, cancelled") << "ı" << "A" << "I";
    QTest::newRow("Turkish lower-case letter") << "ç" << "Ç" << "D";
    QTest::newRow("lower-case key, a blank") << "c" << " " << "B";
    QTest::newRow("lower-case key, a double mark") << "c" << "*" << "Y";
}

void TstFrmGecmisKonuAnalizListesi::answerStates()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, cevaplar);
    QFETCH(QString, durum);
    QCOMPARE(CevapDurumuBul(1, anahtar, cevaplar), durum);
}

// Keys imported in lower case count as their capitals through the window: the counts of the
// same exams with capital keys, "i" still a cancel; a key "x" in exam 3 makes ALİ AK's blank
// Matematik question 1 right.
void TstFrmGecmisKonuAnalizListesi::lowerCaseKeysCountAsCapitals()
{
    GecmisKonuSinavlari s;
    for (int no : {1, 3, 12})
        CoreTestRoot::sql(SinavDbYolu(QStringLiteral("2026"), QString::number(no)),
                          QStringLiteral("update Kitap set k_cevap_A = lower(k_cevap_A), k_cevap_B = lower(k_cevap_B)"));
    CoreTestRoot::sql(SinavDbYolu(QStringLiteral("2026"), QStringLiteral("3")),
                      QStringLiteral("update Kitap set k_cevap_A = 'x' where k_derskodu = 2 and k_orjsoruno = 1"));
    frm_GecmisSinavlarKonuAnalizListesi w;
    GridTable& l = aliAkListesi(w);
    QCOMPARE(l.maxRows(), 2);
    QCOMPARE(satir(l, 1, gk::LAdSoyad, gk::LDersKodu), AliAkParagraf);
    // 9 right, 3 wrong and 6 blank of 18: net 9 - 3 / 3.
    QCOMPARE(satir(l, 2, gk::LSoru, gk::LBasari), (QStringList{"18", "9", "3", "6", "8,00", "50,00"}));

    fareyleBas(kontrol<QRadioButton>(&w, "opOgrenci"));
    yaziciYoksa(s);
    QList<QStringList> paragraf, sayilar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        paragraf = basiliSatirlar(r, QStringLiteral("Paragraf"));
        sayilar = basiliSatirlar(r, QStringLiteral("Sayılar"));
    });
    tikla(&w, QStringLiteral("CmdYazdir"));
    QCOMPARE(paragraf,
             (QList<QStringList>{{"5", "ALİ AK", "8A", "Türkçe", "Paragraf", "5", "3", "1", "1", "2,67", "60,00"}}));
    QCOMPARE(sayilar,
             (QList<QStringList>{{"5", "ALİ AK", "8A", "Matematik", "Sayılar", "18", "9", "3", "6", "8,00", "50,00"}}));
    s.dogrula();
}

// The class list prints each class in one group, a class stored in other letter cases too: 8A of
// students 5 and 10 with student 7's "8a", by number.
void TstFrmGecmisKonuAnalizListesi::classListKeepsEachClassTogether()
{
    GecmisKonuSinavlari s;
    const QString yol = SinavDbYolu(QStringLiteral("2026"), QStringLiteral("1"));
    CoreTestRoot::sql(yol, QStringLiteral("update cevrim set cev_ogrsnf = '8a' where cev_ogrno = 7"));
    CoreTestRoot::sql(yol, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf) "
                                          "values (1, 10, 'EMRE UZ', '8A')"));
    CoreTestRoot::sql(yol, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                          "values (10, 'ACCDAAAAAA', 'A')"));
    frm_GecmisSinavlarKonuAnalizListesi w;
    sinavTikla(w, 1);
    konuSec(w, "Türkçe", "Paragraf");
    for (const char* ad : {"ALİ AK", "CAN UÇ", "EMRE UZ"})
        ogrenciSec(w, ad);
    kutuyaYaz(w, "txtSinir", QStringLiteral("101"));
    tikla(&w, QStringLiteral("CmdGoster"));
    QCOMPARE(w.SpYazdir().maxRows(), 3);
    fareyleBas(kontrol<QRadioButton>(&w, "opSinif"));
    yaziciYoksa(s);
    QStringList basliklar, siniflar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::TextItem* t : p.texts())
                if (t->text.startsWith(QStringLiteral("Konu Analizleri")))
                    basliklar << t->text;
        for (const QStringList& m : basiliSatirlar(r, QStringLiteral("Paragraf")))
            siniflar << m.at(0) + QLatin1Char(' ') + m.at(2);
    });
    tikla(&w, QStringLiteral("CmdYazdir"));
    QCOMPARE(basliklar, (QStringList{"Konu Analizleri  (Sınıf Bazında)"}));
    QCOMPARE(siniflar, (QStringList{"5 8A", "7 8A", "10 8A"}));
    s.dogrula();
}

// Exam 1's Türkçe raised from 4 to 5 questions after its reading, its strings stored with their
// layout of 4 and 6 questions or without one (10 places where its counts now add up to 11): exam 1
// is refused by a box that says it was left out and names its students by the cause, and the list
// neither counts it nor names it among its exams.
void TstFrmGecmisKonuAnalizListesi::examLeftOutIsNamedNowhere_data()
{
    QTest::addColumn<QString>("duzen");
    QTest::addColumn<QStringList>("nedenler");
    QTest::newRow("düzeniyle") << QStringLiteral("4,6,0,0,0,0,0,0,0,0")
                               << QStringList{QStringLiteral("Türkçe (4 yerine 5)"), QStringLiteral("okunmuş öğrenciler: 5, 7.")};
    QTest::newRow("düzensiz") << QString()
                              << QStringList{QStringLiteral("(toplam 11 soru) uymayan öğrenciler: 5, 7.")};
}

void TstFrmGecmisKonuAnalizListesi::examLeftOutIsNamedNowhere()
{
    QFETCH(QString, duzen);
    QFETCH(QStringList, nedenler);
    GecmisKonuSinavlari s;
    const QString sinav1 = SinavDbYolu(QStringLiteral("2026"), QStringLiteral("1"));
    if (!duzen.isNull())
        CoreTestRoot::sql(sinav1, QStringLiteral("update OgrenciCevaplari set ogr_sorusayilari = ?"), {duzen});
    QCOMPARE(CoreTestRoot::tekDeger(sinav1, QStringLiteral("select count(*) from OgrenciCevaplari where ogr_sorusayilari is null")),
             QVariant(duzen.isNull() ? 2 : 0));
    CoreTestRoot::sql(sinav1, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 5 where Sr_DersKodu = 1"));
    CoreTestRoot::sql(sinav1, QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                             "k_cevap_A, k_cevap_B, k_konu) values (1, 4, 5, 5, 5, 'A', 'A', 'Paragraf')"));
    frm_GecmisSinavlarKonuAnalizListesi w;
    s.kutular.expect({.textContains = QStringLiteral("1. sınav listeye katılmadı."), .title = QStringLiteral("Dikkat"),
                      .whileShown = [nedenler](const BoxRequest& r) {
                          for (const QString& neden : nedenler)
                              QVERIFY2(r.text.contains(neden), qPrintable(r.text));
                      }});
    GridTable& l = aliAkListesi(w);
    QCOMPARE(l.maxRows(), 2);
    // Paragraf over exams 3 and 12: 1 right and 1 blank of 2 in exam 3, 1 right of the 1 counted
    // in exam 12 (no wrong answer, shown empty).
    QCOMPARE(satir(l, 1, gk::LAdSoyad, gk::LBos), (QStringList{"ALİ AK", "Türkçe", "Paragraf", "#3#12", "3", "2", "", "1"}));
    QCOMPARE(l.cellText(2, gk::LSinavlar), QStringLiteral("#3#12"));
    s.dogrula();
}

QTEST_MAIN(TstFrmGecmisKonuAnalizListesi)
#include "tst_frm_gecmissinavlarkonuanalizlistesi.moc"
