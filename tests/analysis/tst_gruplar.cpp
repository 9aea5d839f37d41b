// Every list of classes and every filter by class the analyses, the lists and the message windows
// read, over one exam whose classes are stored in other letter cases and with trailing blanks:
// each lists a class once and takes all of its students, whichever spelling names it, as a count
// made here.

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "analysis/DagitimPlani.h"
#include "analysis/GecmisKonuListesi.h"
#include "analysis/MaddeOgrencileri.h"
#include "core/GrupAdlari.h"
#include "lists/DersNetListesi.h"
#include "lists/GecmisSinavlar.h"
#include "lists/SinavOrtalamalari.h"
#include "lists/SinifBasarisi.h"
#include "lists/SiraliListeSorgusu.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "reports/SonucListesi.h"
#include "support/SinavKurucu.h"

#include <QDirIterator>
#include <QtTest>

#include <functional>

namespace {

// The students' classes as stored, in number order.
const QStringList kSiniflar{"8B", "8B", "8b", "8B ", "8b", "8A", "8A ", "8A"};

// The count made here: a class is its stored text trimmed, in capitals (the test's classes are
// ASCII).
QString anahtar(const QString& sinif)
{
    return sinif.trimmed().toUpper();
}

QMap<QString, int> beklenenSayilar()
{
    QMap<QString, int> sayilar;
    for (const QString& s : kSiniflar)
        ++sayilar[anahtar(s)];
    return sayilar;
}

// The exam 2026/5: Türkçe, two questions keyed "A" and "B"; one student per stored class.
struct GrupSinavi : TestSinavi {
    GrupSinavi() : TestSinavi(5)
    {
        sql(QStringLiteral("delete from SoruSayilari"));
        sql(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 2, 1)"));
        for (int n = 1; n <= 2; ++n)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_konu) "
                               "values (1, 4, ?, ?, ?, 'Paragraf')"),
                {n, n, n == 1 ? QStringLiteral("A") : QStringLiteral("B")});
        for (int i = 0; i < kSiniflar.size(); ++i)
            ogrenciEkle(5, i + 1, QStringLiteral("ÖĞRENCİ %1").arg(i + 1), kSiniflar.at(i), {}, QStringLiteral("AB"));
    }
};

using Liste = std::function<QStringList(db::Database&)>;
// The students a view takes for one ticked class name.
using Suzgec = std::function<int(db::Database&, const QString&)>;

struct Gorunum {
    const char* ad;
    Liste liste;
    Suzgec suzgec;
};

QVector<BasariSorusu> sorular(db::Database& vt)
{
    GridTable spread;
    SoruGridiHazirla(spread);
    SoruSayisiBul(vt, spread);
    CevapGetir(vt, spread, true);
    return BasariSorulariniOku(spread);
}

int smsSatirlari(const std::function<void(GridTable&)>& oku)
{
    GridTable liste;
    SinavSonucListesiniHazirla(liste);
    oku(liste);
    return liste.maxRows();
}

// Every engine function that lists the classes of an exam for ticking or for a class range, each
// with the functions that take the students of the chosen classes from that list.
const QVector<Gorunum>& gorunumler()
{
    const Liste maddeSiniflari = [](db::Database& vt) { return SiniflariOku(vt, 5).siniflar; };
    const Liste smsSiniflari = [](db::Database&) { return SmsSiniflariniGetir(); };
    const Liste comboSiniflari = [](db::Database&) { return SinifComboDoldur().mid(1); };
    const Liste gecmisSiniflari = [](db::Database&) {
        GridTable sprS;
        sprS.setMaxCols(2);
        SiniflariGetir(sprS);
        QStringList adlar;
        for (int r = 1; r <= sprS.maxRows(); ++r)
            adlar << sprS.cellText(r, 2);
        return adlar;
    };
    const Liste belgeSiniflari = [](db::Database&) {
        KarneKaynagi k;
        Ogrencigetir(k.spread, true);
        return SinifListesi(k.spread).mid(1);
    };
    // The ranked list's class boxes: the classes its lines name, each once.
    const Liste siraliListeSiniflari = [](db::Database&) {
        GridTable g;
        SiraliListeTablosuHazirla(g);
        Ogrencigetir(g, SiraliListeSecimi{}, true);
        QStringList adlar;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (!adlar.contains(g.cellText(r, siraliliste::Sinif)))
                adlar << g.cellText(r, siraliliste::Sinif);
        return adlar;
    };
    static const QVector<Gorunum> tablo{
        {"SiniflariOku, MaddeOgrencileriniOku", maddeSiniflari,
         [](db::Database& vt, const QString& s) { return int(MaddeOgrencileriniOku(vt, 5, 1, {s}).sayilan.size()); }},
        {"SiniflariOku, BasariOgrencileriniGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s) {
             return int(BasariOgrencileriniGetir(vt, GrupSecimi({s}), true).size());
         }},
        {"SiniflariOku, BasariSayimi::hepsi", maddeSiniflari,
         [](db::Database& vt, const QString& s) {
             return int(BasariSayimi(vt, sorular(vt), GrupSecimi({s})).hepsi().ogrenci);
         }},
        {"SiniflariOku, BasariSayimi::sinif", maddeSiniflari,
         [](db::Database& vt, const QString& s) { return int(BasariSayimi(vt, sorular(vt), {}).sinif(s).ogrenci); }},
        {"SiniflariOku, SinifSinifOgrenciGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s) {
             qsizetype n = -1;
             SinifSinifOgrenciGetir(vt, {s}, {}, [&](const QString&, const QVector<BasariOgrencisi>& o) { n = o.size(); });
             return int(n);
         }},
        {"SiniflariOku, OgrenciGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s) {
             GridTable g;
             OgrenciGridiHazirla(g);
             OgrenciGetir(vt, g, s + QLatin1Char('%'));
             return g.maxRows();
         }},
        {"SmsSiniflariniGetir, SmsSinifOgrencileriniGetir", smsSiniflari,
         [](db::Database&, const QString& s) {
             return smsSatirlari([&](GridTable& g) { SmsSinifOgrencileriniGetir(g, {s}); });
         }},
        {"SmsSiniflariniGetir, SinavSonucOgrencileriniGetir", smsSiniflari,
         [](db::Database&, const QString& s) {
             return smsSatirlari([&](GridTable& g) { SinavSonucOgrencileriniGetir(g, {s}, SmsMesajStili::Detaysiz); });
         }},
        {"SinifComboDoldur, SinifBasariSay", comboSiniflari,
         [](db::Database& vt, const QString& s) {
             GridTable g;
             SinifBasariSay(g, vt, 5, QStringLiteral("Toplampuan"), 0, 0, {s});
             return g.maxRows() == 1 ? g.cellText(1, sinifbasari::Basarili).toInt() +
                                           g.cellText(1, sinifbasari::Basarisiz).toInt()
                                     : -g.maxRows();
         }},
        {"SinifComboDoldur, DersNetleriniGetir's class line, from and to the class", comboSiniflari,
         [](db::Database& vt, const QString& s) {
             GridTable ogrenciler, siniflar;
             DersNetleriniGetir(ogrenciler, siniflar, vt, {NetDersi{true, QStringLiteral("Türkçe"), 2, 1}},
                                {.sinifBas = s, .sinifBit = s, .sinir = {}}, {.puansiz = true, .sinavNo = 5});
             return siniflar.maxRows() == 1 ? siniflar.cellText(1, dersnet::VaSayi).toInt() : -siniflar.maxRows();
         }},
        {"SinifComboDoldur, Ogrencigetir of the ranked list, from and to the class", comboSiniflari,
         [](db::Database&, const QString& s) {
             GridTable g;
             SiraliListeTablosuHazirla(g);
             Ogrencigetir(g, SiraliListeSecimi{.basSinif = s, .bitSinif = s}, false);
             return g.maxRows();
         }},
        {"Ogrencigetir of the ranked list, its class range", siraliListeSiniflari,
         [](db::Database&, const QString& s) {
             GridTable g;
             SiraliListeTablosuHazirla(g);
             Ogrencigetir(g, SiraliListeSecimi{.basSinif = s, .bitSinif = s}, false);
             return g.maxRows();
         }},
        {"SiniflariGetir, GecmisOgrenciGetir", gecmisSiniflari,
         [](db::Database&, const QString& s) {
             GridTable sprS, spr1;
             sprS.setMaxCols(2);
             sprS.setMaxRows(1);
             sprS.setCellText(1, 1, QStringLiteral("1"));
             sprS.setCellText(1, 2, s);
             spr1.setMaxCols(2);
             GecmisOgrenciGetir(spr1, sprS);
             return spr1.maxRows();
         }},
        {"SinifListesi, Ogrencigetir of the result documents, from and to the class", belgeSiniflari,
         [](db::Database&, const QString& s) {
             KarneKaynagi k;
             Ogrencigetir(k.spread, false, {.basSinif = s, .bitisSinif = s});
             return k.spread.maxRows();
         }},
        {"SinifListesi, SinifSayilariGetir", belgeSiniflari,
         [](db::Database&, const QString& s) {
             KarneKaynagi k;
             Ogrencigetir(k.spread, true);
             SinifSayilariGetir(k.spread, k.Sinif);
             for (int r = 1; r <= k.Sinif.maxRows(); ++r)
                 if (anahtar(k.Sinif.cellText(r, 1)) == anahtar(s))
                     return k.Sinif.cellText(r, 2).toInt();
             return 0;
         }},
    };
    return tablo;
}

// The query texts of src/ that group students by a class, branch or school column, or compare such
// a column, other than through GrupSutunu and GrupAdlariniOku: each "file: text". The columns are
// the exam's (class, branch, school) and the linked programs' (class, course kind).
QStringList dogrudanGrupSorgulari()
{
    static const QRegularExpression yorum(QStringLiteral("//[^\\n]*|/\\*[\\s\\S]*?\\*/"));
    // Adjacent literals are one text, as the compiler joins them.
    static const QRegularExpression bitisik(QStringLiteral("\"\\s*\\n\\s*\""));
    static const QRegularExpression metin(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    const QString sutun = QStringLiteral("(?:\\w+\\.)?(?:cev_ogrsnf|cev_sube|cev_okul|ogr_sinif|d_ogr_sinif|ogr_program_turu)\\b");
    static const QRegularExpression gruplama(
        QStringLiteral("group\\s+by\\b(?:(?!order\\s+by|having).)*\\b") + sutun,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A comparison in a condition (an assignment of an update is no comparison).
    static const QRegularExpression karsilastirma(
        QStringLiteral("\\b(?:where|and|or|on|having)\\s+[(\\s]*(?:trim\\s*\\(\\s*)?") + sutun +
            QStringLiteral("\\s*\\)?\\s*(?:=|<>|!=|<|>|in\\s*\\(|like\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList bulunan;
    QDirIterator it(QStringLiteral(KAYNAK_KLASORU), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString ad = QDir(QStringLiteral(KAYNAK_KLASORU)).relativeFilePath(yol);
        // The shared comparison itself.
        if (ad.startsWith(QLatin1String("core/GrupAdlari.")))
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        const QString kaynak = QString::fromUtf8(f.readAll()).remove(yorum).remove(bitisik);
        for (auto m = metin.globalMatch(kaynak); m.hasNext();) {
            const QString sorgu = m.next().captured(1);
            if (gruplama.match(sorgu).hasMatch() || karsilastirma.match(sorgu).hasMatch())
                bulunan << ad + QStringLiteral(": ") + sorgu;
        }
    }
    bulunan.sort();
    return bulunan;
}

} // namespace

class TstGruplar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyListAndFilterTakesAClassWhole_data();
    void everyListAndFilterTakesAClassWhole();
    void pastTopicListByClassTakesAClassWhole();
    void noQueryGroupsByItsOwnComparison();
};

void TstGruplar::everyListAndFilterTakesAClassWhole_data()
{
    QTest::addColumn<int>("satir");
    for (int i = 0; i < gorunumler().size(); ++i)
        QTest::newRow(gorunumler().at(i).ad) << i;
}

void TstGruplar::everyListAndFilterTakesAClassWhole()
{
    QFETCH(int, satir);
    const Gorunum& g = gorunumler().at(satir);
    GrupSinavi s;
    const auto vt = db::Database::open(s.sinav);
    const QMap<QString, int> beklenen = beklenenSayilar();

    // The list: one name per class, each a stored spelling trimmed.
    const QStringList adlar = g.liste(*vt);
    QMap<QString, int> listelenen;
    for (const QString& ad : adlar) {
        QVERIFY2(kSiniflar.contains(ad) && ad == ad.trimmed(), qPrintable(ad));
        ++listelenen[anahtar(ad)];
    }
    QCOMPARE(listelenen.keys(), beklenen.keys());
    QCOMPARE(adlar.size(), beklenen.size());

    // The filter: a class's students whichever spelling is ticked, the listed one among them.
    QStringList yazimlar = kSiniflar + adlar;
    yazimlar.removeDuplicates();
    for (const QString& yazim : yazimlar)
        QVERIFY2(g.suzgec(*vt, yazim) == beklenen.value(anahtar(yazim)),
                 qPrintable(QStringLiteral("\"%1\": %2 of %3")
                                .arg(yazim)
                                .arg(g.suzgec(*vt, yazim))
                                .arg(beklenen.value(anahtar(yazim)))));
    s.dogrula();
}

// The past exams' topic list by class, whose lines come from several exams: each class one run of
// lines, named one way, with as many lines as the count made here.
void TstGruplar::pastTopicListByClassTakesAClassWhole()
{
    GridTable spYazdir;
    spYazdir.setMaxCols(gecmiskonu::LDersKodu);
    spYazdir.setMaxRows(int(kSiniflar.size()));
    for (int r = 1; r <= spYazdir.maxRows(); ++r) {
        spYazdir.setCellText(r, gecmiskonu::LSinif, kSiniflar.at(r - 1));
        spYazdir.setCellText(r, gecmiskonu::LNo, QString::number(r));
    }
    YazdirmaSirasi(spYazdir, gecmiskonu::ListeTipi::Sinif);
    QMap<QString, int> calistirmalar, satirlar;
    for (int r = 1; r <= spYazdir.maxRows(); ++r) {
        const QString sinif = spYazdir.cellText(r, gecmiskonu::LSinif);
        QVERIFY2(kSiniflar.contains(sinif) && sinif == sinif.trimmed(), qPrintable(sinif));
        if (r == 1 || sinif != spYazdir.cellText(r - 1, gecmiskonu::LSinif))
            ++calistirmalar[anahtar(sinif)];
        ++satirlar[anahtar(sinif)];
    }
    QCOMPARE(satirlar, beklenenSayilar());
    for (int n : calistirmalar)
        QCOMPARE(n, 1);
}

// A query added later that groups or filters students by a class, branch or school compares
// through the shared comparison, or its list and the filter fed from it part again.
void TstGruplar::noQueryGroupsByItsOwnComparison()
{
    const QStringList sorgular = dogrudanGrupSorgulari();
    QVERIFY2(sorgular.isEmpty(), qPrintable(sorgular.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstGruplar)

#include "tst_gruplar.moc"