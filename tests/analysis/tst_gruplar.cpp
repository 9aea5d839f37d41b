// Every list of classes and every filter by class the analyses, the lists and the message windows
// read, over one exam whose classes are stored in other letter cases and with blanks of every
// kind around: each lists a class once and takes all of its students, whichever spelling names
// it, as a count made here. The sources are read for any comparison of a class, branch or school
// that bypasses the shared key.

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "analysis/DagitimPlani.h"
#include "analysis/GecmisKonuListesi.h"
#include "analysis/KonuAnalizi.h"
#include "analysis/MaddeOgrencileri.h"
#include "core/ExamCatalogue.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "lists/DersNetListesi.h"
#include "lists/GecmisSinavlar.h"
#include "lists/SinavOrtalamalari.h"
#include "lists/SinifBasarisi.h"
#include "lists/SinifKarsilastirma.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/AR_Mukayeseli_Liste.h"
#include "lists/SiraliListeRaporlari.h"
#include "lists/ar_dersnetleri.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_topluSINIFNETanalizi.h"
#include "maintenance/BilgiAktarimi.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "messaging/frm_SMS_SinavSonuc.h"
#include "platform/db/Database.h"
#include "core/ContextLoading.h"
#include "core/WorkingContext.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "reports/KarneBicimleri.h"
#include "reports/OgrenciArama.h"
#include "reports/SonucListesi.h"
#include "scoring/SiraKapsami.h"
#include "scoring/SinavSiralamasi.h"
#include "students/OgrenciKaydi.h"
#include "support/IzgaraFaresi.h"
#include "support/PencereTestleri.h"
#include "support/GorunenMetinler.h"
#include "support/SinavKurucu.h"
#include "support/KaynakDosyalari.h"
#include "lists/GecmisSinavKoku.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// The students' classes as stored, in number order: other letter cases, a blank, a no-break
// space and a tab around, and the Turkish dotted and dotless I in both cases.
const QStringList kSiniflar{"8B", "8B", "8b", "8B ", "8b", "8A", "8A ", "8A", QStringLiteral("8B\u00A0"),
                            "\t8A", "8C\t", "8İ", "8i", "8I", "8ı", "8ı "};

// The count made here: a class is its stored text without the blanks around, in Turkish capitals
// (i is İ, ı is I).
QString anahtar(const QString& sinif)
{
    return sinif.trimmed().replace(u'i', u'İ').replace(u'ı', u'I').toUpper();
}

// Whether a name is a stored spelling with its blanks around taken away.
bool kayitliYazim(const QString& ad)
{
    return std::any_of(kSiniflar.cbegin(), kSiniflar.cend(), [&](const QString& s) { return s.trimmed() == ad; });
}

QMap<QString, int> beklenenSayilar()
{
    QMap<QString, int> sayilar;
    for (const QString& s : kSiniflar)
        ++sayilar[anahtar(s)];
    return sayilar;
}

// The exam 2026/5: Türkçe, two questions keyed "A" and "B".
struct TurkceSinavi : TestSinavi {
    TurkceSinavi() : TestSinavi(5)
    {
        sql(QStringLiteral("delete from SoruSayilari"));
        sql(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 2, 1)"));
        for (int n = 1; n <= 2; ++n)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_cevap_A, k_konu) "
                               "values (1, 4, ?, ?, ?, 'Paragraf')"),
                {n, n, n == 1 ? QStringLiteral("A") : QStringLiteral("B")});
    }
};

// That exam with one student per stored class.
struct GrupSinavi : TurkceSinavi {
    GrupSinavi()
    {
        for (int i = 0; i < kSiniflar.size(); ++i)
            ogrenciEkle(5, i + 1, QStringLiteral("ÖĞRENCİ %1").arg(i + 1), kSiniflar.at(i), {}, QStringLiteral("AB"));
    }
};

using Liste = std::function<QStringList(db::Database&)>;
// The students a view takes for one ticked class name, or for a range from one name to another
// (a view that ticks takes the first).
using Suzgec = std::function<int(db::Database&, const QString& bas, const QString& bit)>;

struct Gorunum {
    const char* ad;
    Liste liste;
    Suzgec suzgec;
    // The files of src/ whose class list and filter the row runs; none for a row that lists
    // classes for sizes or lines, not for picking.
    QStringList dosyalar = {};
    bool aralik = false;  // the filter takes a class range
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
    const Liste sinavSiniflari = [](db::Database& vt) { return SinavSiniflari(vt, 5).adlar(); };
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
    // The students of the past topic list who sat, each with his class as the list names it (the
    // list names the others too, to tell them without answers).
    const auto gecmisKonuOgrencileri = [](db::Database& vt) {
        GridTable g;
        g.setMaxCols(gecmiskonu::OgrenciSinif);
        OgrencileriEkle(vt, g, QStringLiteral("5"));
        QStringList siniflar;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (vt.openRecordset(QStringLiteral("select 1 from OgrenciCevaplari where ogr_numara = ? and ogr_cevap is not null"),
                                 {g.cellText(r, gecmiskonu::OgrenciNo).toInt()}, db::RsType::Snapshot)
                    ->recordCount() > 0)
                siniflar << g.cellText(r, gecmiskonu::OgrenciSinif);
        return siniflar;
    };
    // The topic analysis by class: one line per class of the one topic, whose answers are the
    // class's students' two each.
    const auto sinifKonulari = [](db::Database& vt) {
        GridTable spread, ogrenciler;
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        SoruSayisiBul(vt, spread);
        CevapGetir(vt, spread, true);
        OgrenciGetir(vt, ogrenciler);
        return SinifKonulari(KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(vt), {}).OgrenciKonulari(), 3);
    };
    const Liste konuSiniflari = [sinifKonulari](db::Database& vt) {
        QStringList adlar;
        for (const SinifKonuSatiri& k : sinifKonulari(vt))
            adlar << k.sinif;
        return adlar;
    };
    const QStringList analiz{"analysis/AnalizYukleme.cpp"};
    static const QVector<Gorunum> tablo{
        {"SiniflariOku, MaddeOgrencileriniOku", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) { return int(MaddeOgrencileriniOku(vt, 5, 1, {s}).sayilan.size()); },
         {"analysis/DagitimPlani.cpp", "analysis/MaddeOgrencileri.cpp", "analysis/GecenSiniflar.cpp"}},
        {"SiniflariOku, BasariOgrencileriniGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) {
             return int(BasariOgrencileriniGetir(vt, GrupSecimi({s}), true).size());
         },
         analiz},
        {"SiniflariOku, BasariSayimi::hepsi", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) {
             return int(BasariSayimi(vt, sorular(vt), GrupSecimi({s})).hepsi().ogrenci);
         },
         {"analysis/BasariSayimi.cpp", "analysis/GecenSiniflar.cpp"}},
        {"SiniflariOku, BasariSayimi::sinif", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) { return int(BasariSayimi(vt, sorular(vt), {}).sinif(s).ogrenci); },
         {"analysis/BasariSayimi.cpp", "analysis/GecenSiniflar.cpp"}},
        {"SiniflariOku, SinifSinifOgrenciGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) {
             qsizetype n = -1;
             SinifSinifOgrenciGetir(vt, {s}, {}, [&](const QString&, const QVector<BasariOgrencisi>& o) { n = o.size(); });
             return int(n);
         },
         analiz},
        {"SiniflariOku, OgrenciGetir", maddeSiniflari,
         [](db::Database& vt, const QString& s, const QString&) {
             GridTable g;
             OgrenciGridiHazirla(g);
             OgrenciGetir(vt, g, s + QLatin1Char('%'));
             return g.maxRows();
         },
         analiz},
        {"SmsSiniflariniGetir, SmsSinifOgrencileriniGetir", smsSiniflari,
         [](db::Database&, const QString& s, const QString&) {
             return smsSatirlari([&](GridTable& g) { SmsSinifOgrencileriniGetir(g, {s}); });
         },
         {"messaging/SmsOgrenciListeleri.cpp"}},
        {"SmsSiniflariniGetir, SinavSonucOgrencileriniGetir", smsSiniflari,
         [](db::Database&, const QString& s, const QString&) {
             return smsSatirlari([&](GridTable& g) { SinavSonucOgrencileriniGetir(g, {s}, SmsMesajStili::Detaysiz); });
         },
         {"messaging/SmsOgrenciListeleri.cpp"}},
        {"SinifComboDoldur, SinifBasariSay", comboSiniflari,
         [](db::Database& vt, const QString& s, const QString&) {
             GridTable g;
             SinifBasariSay(g, vt, 5, QStringLiteral("Toplampuan"), 0, 0, {s});
             return g.maxRows() == 1 ? g.cellText(1, sinifbasari::Basarili).toInt() +
                                           g.cellText(1, sinifbasari::Basarisiz).toInt()
                                     : -g.maxRows();
         },
         {"lists/SinifBasarisi.cpp"}},
        {"SinifComboDoldur, DersNetleriniGetir's class lines, a class range", comboSiniflari,
         [](db::Database& vt, const QString& bas, const QString& bit) {
             GridTable ogrenciler, siniflar;
             DersNetleriniGetir(ogrenciler, siniflar, vt, {NetDersi{true, QStringLiteral("Türkçe"), 2, 1}},
                                {.sinifBas = bas, .sinifBit = bit, .sinir = {}}, {.puansiz = true, .sinavNo = 5});
             int n = 0;
             for (int r = 1; r <= siniflar.maxRows(); ++r)
                 n += siniflar.cellText(r, dersnet::VaSayi).toInt();
             return n;
         },
         {"lists/DersNetListesi.cpp"}, true},
        {"SinifComboDoldur, OgrenciSinavlariOku's class range", comboSiniflari,
         [](db::Database&, const QString& bas, const QString& bit) {
             // The exam grid with the working exam ticked.
             GridTable spogr, sprsinavno;
             sprsinavno.setMaxCols(3);
             sprsinavno.setMaxRows(1);
             sprsinavno.setCellText(1, 1, QStringLiteral("1"));
             sprsinavno.setCellText(1, 2, QStringLiteral("5"));
             return OgrenciSinavlariOku(spogr, sprsinavno, {.basSinif = bas, .bitSinif = bit}) ? spogr.maxRows() : -1;
         },
         {"lists/SinavOrtalamalari.cpp"}, true},
        {"SinifComboDoldur, Ogrencigetir of the ranked list, a class range", comboSiniflari,
         [](db::Database&, const QString& bas, const QString& bit) {
             GridTable g;
             SiraliListeTablosuHazirla(g);
             Ogrencigetir(g, SiraliListeSecimi{.basSinif = bas, .bitSinif = bit}, false);
             return g.maxRows();
         },
         {}, true},
        {"SiraliListeSiniflari, Ogrencigetir of the ranked list, a class range", [](db::Database&) { return SiraliListeSiniflari(); },
         [](db::Database&, const QString& bas, const QString& bit) {
             GridTable g;
             SiraliListeTablosuHazirla(g);
             Ogrencigetir(g, SiraliListeSecimi{.basSinif = bas, .bitSinif = bit}, false);
             return g.maxRows();
         },
         {"lists/SiraliListeSorgusu.cpp"}, true},
        {"SiniflariGetir, GecmisOgrenciGetir", gecmisSiniflari,
         [](db::Database&, const QString& s, const QString&) {
             GridTable sprS, spr1;
             sprS.setMaxCols(2);
             sprS.setMaxRows(1);
             sprS.setCellText(1, 1, QStringLiteral("1"));
             sprS.setCellText(1, 2, s);
             spr1.setMaxCols(2);
             GecmisOgrenciGetir(spr1, sprS);
             return spr1.maxRows();
         },
         {"lists/GecmisSinavlar.cpp"}},
        {"SinifListesi, Ogrencigetir of the result documents, a class range", belgeSiniflari,
         [](db::Database&, const QString& bas, const QString& bit) {
             KarneKaynagi k;
             Ogrencigetir(k.spread, false, {.basSinif = bas, .bitisSinif = bit});
             return k.spread.maxRows();
         },
         {"reports/SonucListesi.cpp"}, true},
        {"SinavSiniflari, OgrenciAramaDoldur by class", sinavSiniflari,
         [](db::Database&, const QString& s, const QString&) {
             GridTable g;
             g.setMaxCols(4);
             OgrenciAramaDoldur(g, s, OgrenciAramaModu::Sinif);
             return g.maxRows();
         },
         {"reports/OgrenciArama.cpp"}},
        {"OgrencileriEkle of the past topic list, its students' classes",
         [gecmisKonuOgrencileri](db::Database& vt) {
             QStringList adlar = gecmisKonuOgrencileri(vt);
             adlar.removeDuplicates();
             return adlar;
         },
         [gecmisKonuOgrencileri](db::Database& vt, const QString& s, const QString&) {
             const QStringList siniflar = gecmisKonuOgrencileri(vt);
             return int(std::count_if(siniflar.cbegin(), siniflar.cend(), [&](const QString& o) { return AyniGrup(o, s); }));
         },
         {"analysis/GecmisKonuListesi.cpp"}},
        {"SinifKonulari, its class lines", konuSiniflari,
         [sinifKonulari](db::Database& vt, const QString& s, const QString&) {
             for (const SinifKonuSatiri& k : sinifKonulari(vt))
                 if (anahtar(k.sinif) == anahtar(s))
                     return (k.sayim.dogru + k.sayim.yanlis + k.sayim.bos) / 2;
             return 0;
         }},
        {"SinifListesi, the cards' class size SinifSayBul", belgeSiniflari,
         [](db::Database&, const QString& s, const QString&) {
             KarneKaynagi k;
             Ogrencigetir(k.spread, true);
             SinifSayilariGetir(k.spread, k.Sinif);
             return int(SinifSayBul(k.Sinif, QString(), s));
         }},
        {"SinifListesi, SinifSayilariGetir", belgeSiniflari,
         [](db::Database&, const QString& s, const QString&) {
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

// An exam of three branches sharing class names, their students in an order that mixes them:
// (number, branch as stored, class as stored, score). ÜSKÜDAR has no 8B, KADIKÖY one 8A.
struct SubeliOgrenci {
    int no;
    QString sube, sinif;
    int puan;
};
const QVector<SubeliOgrenci> kSubeliOgrenciler{
    {1, "MERKEZ", "8C", 376},   {2, "ÜSKÜDAR", "8C", 537},   {3, "KADIKÖY", "8B", 402},  {4, "MERKEZ", "8A", 350},
    {5, "merkez ", "8C", 307},  {6, "ÜSKÜDAR", "8c", 273},   {7, "KADIKÖY", "8b ", 451}, {8, "ÜSKÜDAR", "8A", 390},
    {9, "MERKEZ", "8B", 333},   {10, "KADIKÖY", "8C", 299},  {11, "ÜSKÜDAR", "8C", 382}, {12, "MERKEZ", "8c", 361},
    {13, "KADIKÖY", "8A", 420}, {14, "Üsküdar", "8A", 288},  {15, "KADIKÖY", "8B", 310}, {16, "MERKEZ", "8B", 444},
    {17, "KADIKÖY", "8C", 405}, {18, "ÜSKÜDAR", "8C\t", 318}, {19, "MERKEZ", "8A", 395}, {20, "KADIKÖY", "8B", 265},
    {21, "MERKEZ", "8B", 372}};

// The reading made here: a class is its branch and class, each a stored text without the blanks
// around in Turkish capitals.
QString subeliAnahtar(const QString& sube, const QString& sinif)
{
    return anahtar(sube) + QLatin1Char('|') + anahtar(sinif);
}

// A shown name "BRANCH / CLASS" read back as the pair it names; "" when it names no branch.
QString gosterilenAnahtar(const QString& ad)
{
    const qsizetype ayrac = ad.indexOf(QStringLiteral(" / "));
    return ayrac < 0 ? QString() : subeliAnahtar(ad.left(ayrac), ad.mid(ayrac + 3));
}

QMap<QString, int> subeliSayilar()
{
    QMap<QString, int> sayilar;
    for (const SubeliOgrenci& o : kSubeliOgrenciler)
        ++sayilar[subeliAnahtar(o.sube, o.sinif)];
    return sayilar;
}

// Each student's rank in his class within his branch by the score, as the scoring stores it.
int sinifSirasi(const SubeliOgrenci& o)
{
    int sira = 1;
    for (const SubeliOgrenci& d : kSubeliOgrenciler)
        if (subeliAnahtar(d.sube, d.sinif) == subeliAnahtar(o.sube, o.sinif) && d.puan > o.puan)
            ++sira;
    return sira;
}

// The Türkçe exam of those students: the score, the right count, the class rank within the branch
// and the rank in the exam stored.
struct SubeliSinav : TurkceSinavi {
    SubeliSinav()
    {
        for (const SubeliOgrenci& o : kSubeliOgrenciler) {
            int genel = 1;
            for (const SubeliOgrenci& d : kSubeliOgrenciler)
                genel += d.puan > o.puan ? 1 : 0;
            ogrenciEkle(5, o.no, QStringLiteral("ÖĞRENCİ %1").arg(o.no), o.sinif,
                        {{"cev_sube", o.sube}, {"Toplampuan", o.puan}, {"Fenpuan", o.puan}, {"tur_d", 1},
                         {"cev_sin_top", sinifSirasi(o)}, {"cev_der_top", genel}},
                        QStringLiteral("AB"));
        }
    }
};

// What a path printed or listed, against the reading made here: every group once, named by its
// branch and class, with as many students as it has.
struct GrupSayimi {
    QStringList hatalar;
    QMap<QString, int> sayilar;  // by the pair read back from each shown name

    void grup(const QString& ad, int sayi)
    {
        const QString a = gosterilenAnahtar(ad);
        if (a.isEmpty())
            hatalar << QStringLiteral("\"%1\" names no branch").arg(ad);
        else if (sayilar.contains(a))
            hatalar << QStringLiteral("\"%1\" listed twice").arg(ad);
        sayilar[a] += sayi;
    }
    QStringList farklar() const
    {
        QStringList f = hatalar;
        const QMap<QString, int> beklenen = subeliSayilar();
        for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
            if (sayilar.value(it.key()) != it.value())
                f << QStringLiteral("%1: %2 of %3").arg(it.key()).arg(sayilar.value(it.key())).arg(it.value());
        if (sayilar.size() != beklenen.size())
            f << QStringLiteral("%1 groups of %2").arg(sayilar.size()).arg(beklenen.size());
        return f;
    }
};

// A rank beside the size printed with it: the size is the rank's own group's.
QStringList siraVeSayi(int no, int sira, int sayi)
{
    for (const SubeliOgrenci& o : kSubeliOgrenciler)
        if (o.no == no) {
            const int beklenen = subeliSayilar().value(subeliAnahtar(o.sube, o.sinif));
            if (sira != sinifSirasi(o) || sayi != beklenen)
                return {QStringLiteral("student %1: %2/%3, %4/%5 here").arg(no).arg(sira).arg(sayi).arg(sinifSirasi(o)).arg(beklenen)};
            return {};
        }
    return {QStringLiteral("student %1 unknown").arg(no)};
}

// A path that ranks, sizes, groups, sorts, counts or lists by a class within its branch: the
// files whose code it runs, and the differences from the reading made here.
struct SubeliYol {
    QStringList dosyalar;
    std::function<QStringList(db::Database&, ScriptedMessageBoxService&)> calistir;
};

// The grouped ranked list by class: the heading of every page and its lines.
QStringList grupluListe(ScriptedMessageBoxService& kutular)
{
    if (!report::Viewer::printerAvailable())
        kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."),
                        .title = QStringLiteral("Uyarı"), .icon = Icon::Critical});
    GridTable g;
    SiraliListeTablosuHazirla(g);
    Ogrencigetir(g, SiraliListeSecimi{}, true);
    SiraliListeSirala(g, SinifaGore, PuanSutunu(false, false));
    ar_genel_sirali_liste2x rapor(SiraliListeKaynagi{&g, true, false, true, SinifaGore, false});
    rapor.run();
    GrupSayimi sayim;
    // The four/five-course layout: the group line at (913, 1940), "Sıra" from the left edge of the
    // detail lines under 3140.
    for (const report::Page& sayfa : rapor.pages()) {
        QString baslik;
        int satirlar = 0;
        for (const report::TextItem* t : sayfa.texts()) {
            if (qAbs(t->rect.left() - 913) < 0.5 && qAbs(t->rect.top() - 1940) < 0.5)
                baslik = t->text;
            bool sayi = false;
            if (qAbs(t->rect.left() - 113) < 0.5 && t->rect.top() > 3139 && t->text.toInt(&sayi) > 0 && sayi)
                satirlar = std::max(satirlar, t->text.toInt());
        }
        sayim.grup(baslik, satirlar);
    }
    return sayim.farklar();
}

const QVector<SubeliYol>& subeliYollar()
{
    static const QVector<SubeliYol> tablo{
        {{"reports/KarneBicimleri.cpp", "reports/SonucListesi.cpp", "reports/KartCercevesi.cpp", "reports/KarneRaporu.cpp"},
         [](db::Database&, ScriptedMessageBoxService&) {
             // The cards' class rank and the class size beside it (SinifSayBul of the card's
             // branch and class), and the class-size grid: every group once.
             KarneKaynagi k;
             Ogrencigetir(k.spread, true);
             SinifSayilariGetir(k.spread, k.Sinif);
             QStringList f;
             for (int r = 1; r <= k.spread.maxRows(); ++r)
                 f << siraVeSayi(k.spread.cellText(r, 1).toInt(), k.spread.cellText(r, 30).toInt(),
                                 SinifSayBul(k.Sinif, k.spread.cellText(r, 28), k.spread.cellText(r, 2)));
             GrupSayimi sayim;
             for (int r = 1; r <= k.Sinif.maxRows(); ++r)
                 sayim.grup(k.Sinif.cellText(r, 4) + QStringLiteral(" / ") + k.Sinif.cellText(r, 1),
                            k.Sinif.cellText(r, 2).toInt());
             return f + sayim.farklar();
         }},
        {{"students/OgrenciKaydi.cpp"},
         [](db::Database&, ScriptedMessageBoxService&) {
             // The student window's class rank and class size.
             QStringList f;
             for (const SubeliOgrenci& o : kSubeliOgrenciler) {
                 const OgrenciSonucu s = OgrenciSonucunuOku(o.no);
                 f << siraVeSayi(o.no, s.sinifSira.toInt(), int(s.sinifToplam));
             }
             return f;
         }},
        {{"scoring/SiraKapsami.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             // A store's ranking of the classes it touched: one class (named in other letters and
             // blanks) takes its own students of every spelling in its branch and no one else's;
             // then the whole exam, every class rank beside its own group.
             vt.execute(QStringLiteral("update cevrim set cev_sin_top = 99"));
             SiraKapsami bir;
             bir.siniflar.append({QStringLiteral("Merkez"), QStringLiteral("8C ")});
             KayitliSiralariYenile(vt, 5, false, bir);
             QStringList f;
             const auto sira = [&vt](int no) {
                 return vt.openRecordset(QStringLiteral("select cev_sin_top from cevrim where cev_ogrno = ?"), {no},
                                         db::RsType::Snapshot)
                     ->value(0)
                     .toInt();
             };
             for (const SubeliOgrenci& o : kSubeliOgrenciler) {
                 const bool dokunulan = subeliAnahtar(o.sube, o.sinif) == subeliAnahtar(QStringLiteral("MERKEZ"), QStringLiteral("8C"));
                 const int beklenen = dokunulan ? sinifSirasi(o) : 99;
                 if (sira(o.no) != beklenen)
                     f << QStringLiteral("one class: student %1 ranked %2, %3 here").arg(o.no).arg(sira(o.no)).arg(beklenen);
             }
             KayitliSiralariYenile(vt, 5, false, SiraKapsami::hepsi());
             for (const SubeliOgrenci& o : kSubeliOgrenciler)
                 if (sira(o.no) != sinifSirasi(o))
                     f << QStringLiteral("whole exam: student %1 ranked %2, %3 here").arg(o.no).arg(sira(o.no)).arg(sinifSirasi(o));
             return f;
         }},
        {{"lists/GenelSiraliListe.cpp"}, [](db::Database&, ScriptedMessageBoxService& k) { return grupluListe(k); }},
        {{"lists/DersNetListesi.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             GridTable ogrenciler, siniflar;
             DersNetleriniGetir(ogrenciler, siniflar, vt, {NetDersi{true, QStringLiteral("Türkçe"), 2, 1}}, {},
                                {.puansiz = true, .sinavNo = 5});
             GrupSayimi sayim;
             for (int r = 1; r <= siniflar.maxRows(); ++r)
                 sayim.grup(siniflar.cellText(r, dersnet::VaSinif), siniflar.cellText(r, dersnet::VaSayi).toInt());
             return sayim.farklar();
         }},
        {{"lists/SinifKarsilastirma.cpp"},
         [](db::Database&, ScriptedMessageBoxService&) {
             // The class comparison: one row per group (each student counts, every score above 0).
             SoruSayilariniYukle();
             GridTable g;
             SinifOrtalamalariniHesapla(g, true, 2);
             GrupSayimi sayim;
             for (int r = 1; r < g.maxRows(); ++r)
                 sayim.grup(g.cellText(r, 1), 0);
             sayim.sayilar = {};
             QStringList f = sayim.hatalar;
             if (g.maxRows() - 1 != subeliSayilar().size())
                 f << QStringLiteral("%1 class rows of %2").arg(g.maxRows() - 1).arg(subeliSayilar().size());
             return f;
         }},
        {{"lists/SinifBasarisi.cpp", "lists/frm_siniflar_arasi_basari.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             // The success window's class boxes and their counts.
             const QStringList siniflar = SinifAdlariniOku(vt, QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"),
                                                           QStringLiteral("Cevrim where cev_sinavno=?"), {5});
             GridTable g;
             SinifBasariSay(g, vt, 5, QStringLiteral("Toplampuan"), 350, 1000, siniflar);
             GrupSayimi sayim;
             for (int r = 1; r <= g.maxRows(); ++r)
                 sayim.grup(g.cellText(r, sinifbasari::Sinif), g.cellText(r, sinifbasari::Basarili).toInt() +
                                                                   g.cellText(r, sinifbasari::Basarisiz).toInt());
             QStringList f = sayim.farklar();
             if (siniflar.size() != subeliSayilar().size())
                 f << QStringLiteral("%1 class boxes").arg(siniflar.size());
             return f;
         }},
        {{"analysis/AnalizYukleme.cpp", "analysis/frm_TopluKonuAnalizi.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             // The topic analysis's class boxes, its students class by class, and its topic lines
             // by class (two answers a student).
             const QStringList siniflar = SinifAdlariniOku(vt, QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"),
                                                           QStringLiteral("Cevrim where cev_sinavno = ?"), {5});
             GrupSayimi sayim;
             SinifSinifOgrenciGetir(vt, siniflar, {}, [&](const QString& sinif, const QVector<BasariOgrencisi>& o) {
                 sayim.grup(sinif, int(o.size()));
             });
             GridTable spread, ogrenciler;
             SoruGridiHazirla(spread);
             OgrenciGridiHazirla(ogrenciler);
             SoruSayisiBul(vt, spread);
             CevapGetir(vt, spread, true);
             OgrenciGetir(vt, ogrenciler);
             GrupSayimi konular;
             for (const SinifKonuSatiri& k :
                  SinifKonulari(KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(vt), {}).OgrenciKonulari(), 3))
                 konular.grup(k.sinif, (k.sayim.dogru + k.sayim.yanlis + k.sayim.bos) / 2);
             return sayim.farklar() + konular.farklar();
         }},
        {{"analysis/BasariSayimi.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             // The success counts of a ticked class within its branch.
             const BasariSayimi basari(vt, sorular(vt), {});
             GrupSayimi sayim;
             for (const QString& sinif : SinifAdlariniOku(vt, QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"),
                                                          QStringLiteral("cevrim")))
                 sayim.grup(sinif, int(basari.sinif(sinif).ogrenci));
             return sayim.farklar();
         }},
        {{"maintenance/BilgiAktarimi.cpp", "maintenance/frmExcelExport.cpp"},
         [](db::Database& vt, ScriptedMessageBoxService&) {
             // The export window's classes: each class once by its group's name (the export takes
             // a class of every branch, its students by branch).
             QStringList adlar = AktarimSiniflari(vt);
             adlar.sort();
             return adlar == QStringList{"8A", "8B", "8C"} ? QStringList{} : QStringList{adlar.join(QLatin1Char(','))};
         }},
        {{"messaging/SmsOgrenciListeleri.cpp"},
         [](db::Database&, ScriptedMessageBoxService&) {
             // The exam-result message list: each student's class names his branch, and his class
             // rank ("SNFSR:") is his group's.
             GridTable liste;
             SinavSonucListesiniHazirla(liste);
             SinavSonucOgrencileriniGetir(liste, SmsSiniflariniGetir(), SmsMesajStili::TumPuanlar);
             QMap<QString, int> sayilar;
             QStringList f;
             for (int r = 1; r <= liste.maxRows(); ++r)
                 ++sayilar[liste.cellText(r, 3)];
             GrupSayimi sayim;
             for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
                 sayim.grup(it.key(), it.value());
             for (int r = 1; r <= liste.maxRows(); ++r)
                 f << siraVeSayi(liste.cellText(r, 2).toInt(), liste.cellText(r, 8).mid(6).toInt(),
                                 sayilar.value(liste.cellText(r, 3)));
             return f + sayim.farklar();
         }},
    };
    return tablo;
}

// Branches and classes as long as the exam stores them (ten letters each), in wide letters:
// each class printed as "BRANCH / CLASS".
const QVector<SubeliOgrenci> kUzunSubeliOgrenciler{{1, "KÜÇÜKÇEKME", "12-SAYISAL", 420},
                                                   {2, "BAĞCILAR-2", "10-FEN-A", 380},
                                                   {3, "KÜÇÜKÇEKME", "12-SAYISAL", 350},
                                                   {4, "MERKEZ", "8C", 300}};
const QStringList kUzunSinifAdlari{"KÜÇÜKÇEKME / 12-SAYISAL", "BAĞCILAR-2 / 10-FEN-A", "MERKEZ / 8C"};

struct UzunSubeliSinav : TurkceSinavi {
    UzunSubeliSinav()
    {
        for (const SubeliOgrenci& o : kUzunSubeliOgrenciler)
            ogrenciEkle(5, o.no, QStringLiteral("ÖĞRENCİ %1").arg(o.no), o.sinif,
                        {{"cev_sube", o.sube}, {"Toplampuan", o.puan}, {"Fenpuan", o.puan}, {"tur_d", 1}},
                        QStringLiteral("AB"));
    }
};

// A printed class name read back from the page as drawn: every box that shows a class with its
// branch, the lines drawn inside it joined. The name is whole, in the box's own size, and nothing
// of it runs past the box into the next column. Each name found is added to `bulunan`.
QStringList cizilenSinifAdlari(report::Report& rapor, QSet<QString>& bulunan)
{
    QStringList f;
    for (const report::Page& sayfa : rapor.pages())
        for (const report::TextItem* t : sayfa.texts()) {
            const auto ad = std::find_if(kUzunSinifAdlari.cbegin(), kUzunSinifAdlari.cend(), [&](const QString& a) {
                return t->text.contains(a.left(a.indexOf(QLatin1Char(' '))));
            });
            if (ad == kUzunSinifAdlari.cend())
                continue;
            bulunan.insert(*ad);
            const QRectF alan = report::textArea(*t);
            const QFont tasarim = report::drawingFont(t->style->font);
            QStringList okunan;
            for (const CizilenMetin& m : metninSatirlari(sayfa, *t)) {
                okunan << m.metin;
                if (m.taban.x() + m.genislik > alan.right() + 0.5 || m.taban.x() < alan.left() - 0.5)
                    f << QStringLiteral("%1: \"%2\" runs past its box").arg(rapor.objectName(), m.metin);
                if (m.yazi.pixelSize() < tasarim.pixelSize() || m.yazi.pointSizeF() < tasarim.pointSizeF())
                    f << QStringLiteral("%1: \"%2\" drawn smaller than its box's size").arg(rapor.objectName(), m.metin);
            }
            if (!okunan.join(QLatin1Char(' ')).simplified().contains(*ad))
                f << QStringLiteral("%1: \"%2\" read as \"%3\"").arg(rapor.objectName(), t->text, okunan.join(QLatin1Char('|')));
        }
    return f;
}

// The layouts that print a class named with its branch, by the files that name it: each run over
// the exam of long branch names, with what cizilenSinifAdlari finds. A file that names classes
// for windows or message texts only prints none.
struct SubeliBaski {
    QStringList dosyalar;
    std::function<QStringList(db::Database&, QSet<QString>&)> calistir;
};

// A layout run as the viewer runs it, which tells once a run that there is no printer.
void calistir(report::Report& rapor)
{
    ScriptedMessageBoxService kutular;
    if (!report::Viewer::printerAvailable())
        kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    rapor.run();
    QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
}

template <typename R, typename... A>
QStringList bas(QSet<QString>& bulunan, A&&... a)
{
    R rapor(std::forward<A>(a)...);
    calistir(rapor);
    return cizilenSinifAdlari(rapor, bulunan);
}

const QVector<SubeliBaski>& subeliBaskilar()
{
    static const QVector<SubeliBaski> tablo{
        {{"lists/SinifKarsilastirma.cpp"},
         [](db::Database&, QSet<QString>& bulunan) {
             SoruSayilariniYukle();
             GridTable bes, dokuz;
             SinifOrtalamalariniHesapla(bes, true, 2);
             SinifOrtalamalariniHesapla(dokuz, false, 2);
             return bas<AR_Mukayeseli_Liste4>(bulunan, bes) + bas<AR_Mukayeseli_Liste>(bulunan, dokuz);
         }},
        {{"lists/GenelSiraliListe.cpp"},
         [](db::Database&, QSet<QString>& bulunan) {
             // Every ranked list by class: the grouped ones name the group over its lines.
             QStringList f;
             for (const QString& ad : SiraliListeAdlari()) {
                 GridTable g;
                 SiraliListeTablosuHazirla(g);
                 SiraliListeSecimi secim;
                 secim.sekizDers = ad.endsWith(QLatin1String("_8"));
                 Ogrencigetir(g, secim, true);
                 SiraliListeSirala(g, SinifaGore, PuanSutunu(false, false));
                 const auto rapor = SiraliListeYap(ad, SiraliListeKaynagi{&g, true, false, true, SinifaGore, false});
                 calistir(*rapor);
                 f << cizilenSinifAdlari(*rapor, bulunan);
             }
             return f;
         }},
        {{"lists/DersNetListesi.cpp"},
         [](db::Database& vt, QSet<QString>& bulunan) {
             GridTable ogrenciler, siniflar;
             DersNetleriniGetir(ogrenciler, siniflar, vt, {NetDersi{true, QStringLiteral("Türkçe"), 2, 1}}, {},
                                {.puansiz = true, .sinavNo = 5});
             return bas<ar_dersnetleri>(bulunan, ogrenciler, QStringLiteral("Deneme"), true) +
                    bas<ar_topluSINIFNETanalizi>(bulunan, siniflar, QStringLiteral("Deneme"));
         }},
        // The success window's classes go to its chart, the topic analyses' to their windows and
        // the message texts.
        {{"lists/SinifBasarisi.cpp", "analysis/AnalizYukleme.cpp", "analysis/BasariSayimi.cpp",
          "analysis/frm_TopluKonuAnalizi.cpp", "lists/frm_siniflar_arasi_basari.cpp", "messaging/SmsOgrenciListeleri.cpp"},
         {}},
    };
    return tablo;
}

// The class, branch and school columns: the exam's (class, branch, school), the distribution
// plan's class and the linked programs' (class, course kind).
const QString kGrupSutunlari =
    QStringLiteral("(?:cev_ogrsnf|cev_sube|cev_okul|ogr_sinif|d_ogr_sinif|k_ogr_sinif|ogr_program_turu)");

const QVector<KaynakDosya>& kaynaklar()
{
    // The shared comparison itself is left out.
    static const QVector<KaynakDosya> dosyalar =
        KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU), {.atla = [](const QString& ad) {
                            return ad.startsWith(QLatin1String("core/GrupAdlari.")) ||
                                   ad.startsWith(QLatin1String("core/SinifSecenekleri."));
                        }});
    return dosyalar;
}

// The query texts of src/ that group, sort or count students by a class, branch or school column,
// or compare such a column, other than through GrupSutunu and GrupAdlariniOku: each "file: text".
QStringList dogrudanGrupSorgulari()
{
    // Adjacent literals are one text, as the compiler joins them.
    static const QRegularExpression bitisik(QStringLiteral("\"\\s*\\n\\s*\""));
    static const QRegularExpression metin(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    const QString sutun = QStringLiteral("(?:\\w+\\.)?") + kGrupSutunlari + QStringLiteral("\\b");
    static const QRegularExpression gruplama(
        QStringLiteral("group\\s+by\\b(?:(?!order\\s+by|having).)*\\b") + sutun,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // A sort by the column, as the first key or a later one.
    static const QRegularExpression siralama(
        QStringLiteral("order\\s+by\\b[^()]*?\\b") + sutun,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sayim(QStringLiteral("count\\s*\\(\\s*distinct\\s+(?:trim\\s*\\(\\s*)?") + sutun,
                                          QRegularExpression::CaseInsensitiveOption);
    // A comparison in a condition (an assignment of an update is no comparison).
    static const QRegularExpression karsilastirma(
        QStringLiteral("\\b(?:where|and|or|on|having)\\s+[(\\s]*(?:trim\\s*\\(\\s*)?") + sutun +
            QStringLiteral("\\s*\\)?\\s*(?:=|<>|!=|<|>|in\\s*\\(|like\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList bulunan;
    for (const KaynakDosya& d : kaynaklar()) {
        const QString kaynak = QString(d.metin).remove(bitisik);
        for (auto m = metin.globalMatch(kaynak); m.hasNext();) {
            const QString sorgu = m.next().captured(1);
            if (gruplama.match(sorgu).hasMatch() || siralama.match(sorgu).hasMatch() || sayim.match(sorgu).hasMatch() ||
                karsilastirma.match(sorgu).hasMatch())
                bulunan << d.ad + QStringLiteral(": ") + sorgu;
        }
    }
    return bulunan;
}

// A class, branch or school read in C++: a call given such a column by name (a field of a record,
// a value of a row) or a grid's column of one (`…::Sinif`, `…::Sube`, `…::Okul`).
const QString kGrupOkuma = QStringLiteral("(?!QStringLiteral\\b|QLatin1String\\b)\\w+\\s*\\((?:QStringLiteral\\s*\\()?\"(?i:") +
                           kGrupSutunlari +
                           QStringLiteral(")\"\\)?\\)|\\b\\w+\\s*\\([^;()]*\\b\\w+::L?(?:Sinif|Sube|Okul)\\s*\\)");

// The C++ names of `kaynak` that carry a class, branch or school: each variable and member
// declared as a text whose name says so (a key made by GrupAnahtari is no longer the raw text),
// and, with `okunanlar`, each name given a value read from such a column. A control's name (its
// type prefix) is no text.
QSet<QString> grupTasiyanAdlar(const QString& kaynak, bool okunanlar)
{
    static const QRegularExpression bildirim(
        QStringLiteral("\\b(?:QString|QStringView|QVariant)\\s*&?\\s+((?:\\w+\\s*(?:=[^,;(){}]*|\\{[^{}]*\\})?\\s*,\\s*)*"
                       "\\w+)\\s*(?=[;={,)])"));
    static const QRegularExpression ad(QStringLiteral("^\\s*(\\w+)"));
    static const QRegularExpression grupAdi(QStringLiteral("sinif|sube|okul|programturu"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression okunan(QStringLiteral("(\\w+)\\s*=(?!=)[^;]*(?:\"(?i:") + kGrupSutunlari +
                                           QStringLiteral(")\"|\\b\\w+::L?(?:Sinif|Sube|Okul)\\b)"));
    static const QRegularExpression anahtarla(
        QStringLiteral("\\b(?:GrupSutunu|GrupAdlariniOku|GrupAdlandirma|SinifSutunlari|SinifAdlariniOku|SinifSecenekleri|SinavSiniflari)\\b"));
    static const QRegularExpression anahtarAdi(QStringLiteral("anahtar"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression kontrol(QStringLiteral("^(?:m_)?(?:txt|cmb|lbl|chk|opt|spr|cmd)[A-Z]"));
    QSet<QString> adlar;
    for (auto m = bildirim.globalMatch(kaynak); m.hasNext();)
        for (const QString& parca : m.next().captured(1).split(QLatin1Char(','))) {
            const QString n = ad.match(parca).captured(1);
            if (grupAdi.match(n).hasMatch() && !anahtarAdi.match(n).hasMatch())
                adlar.insert(n);
        }
    if (okunanlar)
        for (auto m = okunan.globalMatch(kaynak); m.hasNext();) {
            const QRegularExpressionMatch o = m.next();
            const QString n = o.captured(1);
            if (!anahtarla.match(o.captured(0)).hasMatch() && !anahtarAdi.match(n).hasMatch() && !kontrol.match(n).hasMatch())
                adlar.insert(n);
        }
    return adlar;
}

// The raw uses of the carriers `adlar` (or of a read of a class, branch or school) in C++: beside
// a comparison operator, as the key of a container, as a side of compare(). Through the shared
// key (GrupAnahtari, AyniGrup, GrupSecimi, GrupAdlandirma) the value is an argument and meets no
// operator.
QRegularExpression hamKullanim(const QSet<QString>& adlar)
{
    QStringList kacik;
    for (const QString& n : adlar)
        kacik << QRegularExpression::escape(n);
    kacik.sort();
    // A name alone or at the end of a member chain, not called, perhaps indexed; or a read; with
    // the text functions that keep it raw behind it.
    const QString tasiyan = QStringLiteral("(?:(?<![\\w\".>])(?:\\w+(?:\\(\\)|\\[[^\\]]*\\])?\\s*(?:\\.|->)\\s*)*(?:") +
                            kacik.join(QLatin1Char('|')) + QStringLiteral(")\\b(?!\\s*\\()(?:\\s*\\[[^\\]]*\\])?|") +
                            kGrupOkuma +
                            QStringLiteral(")(?:\\s*\\.\\s*(?:trimmed|toUpper|toLower|simplified|toString)\\s*\\(\\s*\\))*");
    const QString islec = QStringLiteral("(?:==|!=|<=|>=|(?<=\\s)[<>](?=\\s))");
    return QRegularExpression(
        QStringLiteral("(?:") + tasiyan + QStringLiteral(")\\s*") + islec + QStringLiteral("|(?<![<>=!-])") + islec +
        QStringLiteral("\\s*(?:") + tasiyan +
        QStringLiteral(")|\\b(?:constFind|find|contains|insert|value|count|remove|indexOf|emplace|try_emplace|"
                       "compare|localeAwareCompare|compareTurkish|qHash)\\s*\\(\\s*(?:") +
        tasiyan + QStringLiteral(")\\s*[,)]|(?:") + tasiyan +
        QStringLiteral(")\\s*\\.\\s*(?:compare|localeAwareCompare)\\s*\\(|\\[\\s*(?:") + tasiyan + QStringLiteral(")\\s*\\]"));
}

// The lines of src/ that compare, hash, sort or count a class, branch or school as its raw text.
// The carriers are the members declared in the headers and each file's own names. Each
// "file:line: text".
QStringList hamGrupKarsilastirmalari()
{
    QSet<QString> uyeler;
    for (const KaynakDosya& d : kaynaklar())
        if (d.ad.endsWith(QLatin1String(".h")))
            uyeler += grupTasiyanAdlar(d.metin, false);
    QStringList bulunan;
    for (const KaynakDosya& d : kaynaklar()) {
        const QRegularExpression hamlar = hamKullanim(uyeler + grupTasiyanAdlar(d.metin, true));
        int onceki = 0;
        for (auto m = hamlar.globalMatch(d.metin); m.hasNext();) {
            const qsizetype yer = m.next().capturedStart();
            const int satir = d.satir(yer);
            if (satir == onceki)
                continue;
            onceki = satir;
            const qsizetype bas = d.metin.lastIndexOf(QLatin1Char('\n'), yer) + 1;
            const qsizetype son = d.metin.indexOf(QLatin1Char('\n'), yer);
            bulunan << QStringLiteral("%1:%2: %3").arg(d.ad).arg(satir).arg(d.metin.mid(bas, son - bas).trimmed());
        }
    }
    return bulunan;
}

// The files of src/ that take a class within its branch (the shared pair key and names).
QStringList subeliSinifDosyalari()
{
    static const QRegularExpression cift(
        QStringLiteral("\\b(?:SinifAnahtari|AyniSinif|SinifSutunlari|SinifAdlariniOku|SubeliSinifAdi|"
                       "BirdenCokSube|SinifGrubuKosulu)\\b"));
    QStringList dosyalar;
    for (const KaynakDosya& d : kaynaklar())
        if (d.ad.endsWith(QLatin1String(".cpp")) && cift.match(d.metin).hasMatch())
            dosyalar << d.ad;
    return dosyalar;
}

// The queries of src/ that sort students by their class without their branch before it: a class
// term (GrupSutunu of the class column) right after "order by", written or put in through arg().
// Each "file:line: text".
QStringList subesizSinifSiralari()
{
    static const QRegularExpression sinifTerimi(
        QStringLiteral("GrupSutunu\\s*\\(\\s*QStringLiteral\\s*\\(\\s*\"(?:\\w+\\.)?cev_ogrsnf\"\\s*\\)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    // A statement's text: its literals joined, each %n replaced by the n-th argument of its first
    // arg() call.
    // A statement may hold braced lists (the bound values).
    static const QRegularExpression deyim(QStringLiteral("[^;{}]+(?:\\{[^;{}]*\\}[^;{}]*)*;"));
    static const QRegularExpression metin(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression siralama(QStringLiteral("order\\s+by\\s*(?:\"\\s*\\)?\\s*\\+\\s*|%(\\d))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QStringList bulunan;
    for (const KaynakDosya& d : kaynaklar()) {
        for (auto m = deyim.globalMatch(d.metin); m.hasNext();) {
            const QRegularExpressionMatch dm = m.next();
            const QString t = dm.captured(0);
            if (!sinifTerimi.match(t).hasMatch())
                continue;
            // The arguments of the first arg() call, split at the commas outside brackets.
            QStringList argumanlar;
            if (const qsizetype a = t.indexOf(QStringLiteral(".arg(")); a >= 0) {
                int derinlik = 0;
                QString parca;
                for (qsizetype i = a + 5; i < t.size(); ++i) {
                    const QChar c = t.at(i);
                    if (c == u'(')
                        ++derinlik;
                    if (c == u')' && derinlik-- == 0)
                        break;
                    if (c == u',' && derinlik == 0) {
                        argumanlar << parca.trimmed();
                        parca.clear();
                    } else {
                        parca += c;
                    }
                }
                argumanlar << parca.trimmed();
            }
            for (auto s = siralama.globalMatch(t); s.hasNext();) {
                const QRegularExpressionMatch sm = s.next();
                const QString sonra = sm.captured(1).isEmpty() ? t.mid(sm.capturedEnd())
                                                                : argumanlar.value(sm.captured(1).toInt() - 1);
                if (sinifTerimi.match(sonra).capturedStart() == 0 ||
                    (sm.captured(1).isEmpty() && sonra.trimmed().startsWith(QStringLiteral("GrupSutunu")) &&
                     sinifTerimi.match(sonra.trimmed()).capturedStart() == 0))
                    bulunan << QStringLiteral("%1:%2: %3").arg(d.ad).arg(d.satir(dm.capturedStart())).arg(t.simplified());
            }
        }
    }
    return bulunan;
}

// The engine files of src/ that list classes for picking or take the students of picked classes
// through the shared way (SinifSecenekleri); the windows fill their boxes from these.
QStringList secimDosyalari()
{
    static const QRegularExpression secenek(QStringLiteral("\\b(?:SinifSecenekleri|SinavSiniflari)\\b"));
    static const QRegularExpression pencere(QStringLiteral("(?:^|/)(?:frm|Frm)[^/]*$"));
    QStringList dosyalar;
    for (const KaynakDosya& d : kaynaklar())
        if (d.ad.endsWith(QLatin1String(".cpp")) && !pencere.match(d.ad).hasMatch() && secenek.match(d.metin).hasMatch())
            dosyalar << d.ad;
    return dosyalar;
}

// The code of src/ that lists or filters an exam's students by their class alone, past the
// shared way: the class term in a query (GrupSutunu of the class column) or a list of the class
// column's groups (GrupAdlariniOku). A class picked or ticked is one within its branch
// (SinifSecenekleri); a path that takes a class over its branches on purpose says so
// (SubelerArasiSinifSutunu). Each "file:line: text".
QStringList subesizSinifSuzgecleri()
{
    static const QRegularExpression sinifYalniz(
        QStringLiteral("\\b(?:GrupSutunu\\s*\\(\\s*QStringLiteral\\s*\\(\\s*|GrupAdlariniOku\\s*\\([^;]*?)\"(?:\\w+\\.)?cev_ogrsnf\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList bulunan;
    for (const KaynakDosya& d : kaynaklar())
        for (auto m = sinifYalniz.globalMatch(d.metin); m.hasNext();) {
            const qsizetype yer = m.next().capturedStart();
            const qsizetype bas = d.metin.lastIndexOf(QLatin1Char('\n'), yer) + 1;
            const qsizetype son = d.metin.indexOf(QLatin1Char('\n'), yer);
            bulunan << QStringLiteral("%1:%2: %3").arg(d.ad).arg(d.satir(yer)).arg(d.metin.mid(bas, son - bas).trimmed());
        }
    return bulunan;
}

// A listed name read back as its (branch, class) pair, in the order made here.
std::pair<QString, QString> gosterilenCift(const QString& ad)
{
    const QStringList parcalar = gosterilenAnahtar(ad).split(QLatin1Char('|'));
    return {parcalar.value(0), parcalar.value(1)};
}

// The exam of three branches with a class whose only student stayed away (registered, no sheet):
// no box offers it.
struct SubeliGelmeyenliSinav : SubeliSinav {
    SubeliGelmeyenliSinav()
    {
        ogrenciEkle(5, 99, QStringLiteral("GELMEYEN"), QStringLiteral("8D"), {{"cev_sube", "MERKEZ"}}, QString());
    }
};


// A name as a user types it: in small letters (the Turkish ones: I is ı, İ is i) with blanks around.
QString yazilmis(const QString& ad)
{
    return QLatin1Char(' ') + QString(ad).replace(u'I', u'ı').replace(u'İ', u'i').toLower() + QLatin1Char('\t');
}

// Two exams of the working year, the working exam 2026/4 and the earlier 2026/1, one of them with
// branches and the other without, or with all its students in one branch: (exam, number, branch,
// class as stored).
struct IkiSinavOgrencisi {
    int sinav, no;
    QString sube, sinif;
};
struct IkiSinavKurulusu {
    const char* ad;
    QVector<IkiSinavOgrencisi> ogrenciler;
};
const QVector<IkiSinavKurulusu>& ikiSinavKuruluslari()
{
    static const QVector<IkiSinavKurulusu> tablo{
        {"the working exam without branches, the other with",
         {{4, 1, "", "8A"}, {4, 2, "", "8A"}, {4, 3, "", "8B"}, {1, 1, "MERKEZ", "8A"}, {1, 2, "KADIKÖY", "8a "},
          {1, 3, "MERKEZ", "8B"}, {1, 4, "KADIKÖY", "8B"}, {1, 5, "KADIKÖY", "8A"}}},
        {"the working exam with branches, the other without",
         {{4, 1, "MERKEZ", "8A"}, {4, 2, "KADIKÖY", "8A"}, {4, 3, "MERKEZ", "8B"}, {4, 6, "KADIKÖY", "8B"},
          {1, 1, "", "8A"}, {1, 2, "", "8a"}, {1, 4, "", "8A"}, {1, 3, "", "8B"}}},
        {"the other exam's students all in one branch",
         {{4, 1, "MERKEZ", "8A"}, {4, 2, "KADIKÖY", "8A"}, {4, 3, "MERKEZ", "8B"}, {1, 1, "KADIKÖY", "8A"},
          {1, 2, "kadıköy", "8A"}, {1, 4, "KADIKÖY", "8B"}, {1, 5, "KADIKÖY", "8A"}}},
    };
    return tablo;
}

// The students a name the working exam's box showed takes in each exam, by the reading made
// here: where the name shows a branch and the exam's students have one, the class within that
// branch; else the class alone. By number, the exams that took each.
QMap<int, int> ikiSinavBeklenen(const IkiSinavKurulusu& k, const QString& ad)
{
    const qsizetype ayrac = ad.indexOf(QStringLiteral(" / "));
    const QString sube = ayrac < 0 ? QString() : anahtar(ad.left(ayrac));
    const QString sinif = anahtar(ayrac < 0 ? ad : ad.mid(ayrac + 3));
    QMap<int, int> alinan;
    for (const IkiSinavOgrencisi& o : k.ogrenciler) {
        const bool subeli = std::any_of(k.ogrenciler.cbegin(), k.ogrenciler.cend(), [&](const IkiSinavOgrencisi& d) {
            return d.sinav == o.sinav && !anahtar(d.sube).isEmpty();
        });
        if (anahtar(o.sinif) == sinif && (ayrac < 0 || !subeli || anahtar(o.sube) == sube))
            ++alinan[o.no];
    }
    return alinan;
}

// A path that takes the students of a class picked in the working exam's box from several exams:
// the files whose code it runs, and by number the exams that took each student (one for a list
// that names each student once).
struct SinavlarArasiYol {
    QStringList dosyalar;
    bool birKez;
    std::function<QMap<int, int>(const QString& ad)> calistir;
};

// The averages over exams read for a class range of one class; `gelisim`: the progress list,
// whose first exam and last three are read apart.
QMap<int, int> ortalamaSayilari(const QString& ad, bool gelisim)
{
    SinavKatalogunuYukle();
    GridTable sprsinavno, spogr, spogr1;
    sprsinavno.setMaxCols(3);
    SinavListesiniDoldur(sprsinavno);
    const OrtalamaSecimi secim{.basSinif = ad, .bitSinif = ad};
    const bool okundu = gelisim ? OgrenciGelisimi(spogr1, spogr, sprsinavno, secim)
                                : OgrenciSinavlariOku(spogr, sprsinavno, secim);
    QMap<int, int> alinan;
    if (!okundu)
        return {{-1, 1}};
    for (int r = 1; r <= spogr.maxRows(); ++r)
        alinan[spogr.cellText(r, spogr::No).toInt()] += spogr.cellText(r, spogr::Sayi).toInt();
    for (int r = 1; r <= spogr1.maxRows(); ++r)
        ++alinan[spogr1.cellText(r, spogr::No).toInt()];
    return alinan;
}

const QVector<SinavlarArasiYol>& sinavlarArasiYollar()
{
    static const QVector<SinavlarArasiYol> tablo{
        {{"lists/SinavOrtalamalari.cpp"}, false, [](const QString& ad) { return ortalamaSayilari(ad, false); }},
        {{"lists/SinavOrtalamalari.cpp"}, false, [](const QString& ad) { return ortalamaSayilari(ad, true); }},
        {{"lists/GecmisSinavlar.cpp"}, true,
         [](const QString& ad) {
             GridTable sprS, spr1;
             sprS.setMaxCols(2);
             spr1.setMaxCols(5);
             SiniflariGetir(sprS);
             for (int r = 1; r <= sprS.maxRows(); ++r)
                 if (sprS.cellText(r, 2) == ad)
                     sprS.setCellText(r, 1, QStringLiteral("1"));
             GecmisOgrenciGetir(spr1, sprS);
             QMap<int, int> alinan;
             for (int r = 1; r <= spr1.maxRows(); ++r)
                 ++alinan[spr1.cellText(r, 1).toInt()];
             return alinan;
         }},
    };
    return tablo;
}

// The files of src/ that open other exams' databases and take the students of a picked class
// from them through the shared way.
QStringList sinavlarArasiDosyalar()
{
    static const QRegularExpression digerSinav(QStringLiteral("\\b(?:SaltOkunurAc|DigerSinavDbAc)\\s*\\("));
    static const QRegularExpression secilen(QStringLiteral("\\.\\s*(?:kosul|aralik|digerSecim)\\s*\\("));
    QStringList dosyalar;
    for (const KaynakDosya& d : kaynaklar())
        if (d.ad.endsWith(QLatin1String(".cpp")) && digerSinav.match(d.metin).hasMatch() && secilen.match(d.metin).hasMatch())
            dosyalar << d.ad;
    return dosyalar;
}
} // namespace

class TstGruplar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyListAndFilterTakesAClassWhole_data();
    void everyListAndFilterTakesAClassWhole();
    void pastTopicListByClassTakesAClassWhole();
    void sqlAndCppKeysAgree();
    void noQueryGroupsByItsOwnComparison();
    void noCodeComparesAClassRaw();
    void everyClassIsOneWithinItsBranch_data();
    void everyClassIsOneWithinItsBranch();
    void noQuerySortsAClassAcrossBranches();
    void everyPickedClassIsOneWithinItsBranch_data();
    void everyPickedClassIsOneWithinItsBranch();
    void noClassFilterBypassesItsBranch();
    void smsWindowTakesTheTickedBranchsClass();
    void everyPrintedClassNameIsWhole_data();
    void everyPrintedClassNameIsWhole();
    void aTypedClassTakesWhatItsPickedNameTakes_data();
    void aTypedClassTakesWhatItsPickedNameTakes();
    void aClassPickedOverExamsIsEachExamsOwn_data();
    void aClassPickedOverExamsIsEachExamsOwn();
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
        QVERIFY2(kayitliYazim(ad), qPrintable(ad));
        ++listelenen[anahtar(ad)];
    }
    QCOMPARE(listelenen.keys(), beklenen.keys());
    QCOMPARE(adlar.size(), beklenen.size());

    // The filter: a class's students whichever spelling is ticked, the listed one among them.
    QStringList yazimlar = kSiniflar + adlar;
    yazimlar.removeDuplicates();
    for (const QString& yazim : yazimlar)
        QVERIFY2(g.suzgec(*vt, yazim, yazim) == beklenen.value(anahtar(yazim)),
                 qPrintable(QStringLiteral("\"%1\": %2 of %3")
                                .arg(yazim)
                                .arg(g.suzgec(*vt, yazim, yazim))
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
        QVERIFY2(kayitliYazim(sinif), qPrintable(sinif));
        if (r == 1 || sinif != spYazdir.cellText(r - 1, gecmiskonu::LSinif))
            ++calistirmalar[anahtar(sinif)];
        ++satirlar[anahtar(sinif)];
    }
    QCOMPARE(satirlar, beklenenSayilar());
    for (int n : calistirmalar)
        QCOMPARE(n, 1);
}

// The SQL term and the C++ key take one class alike: every character Qt counts as a blank, before
// and behind a class name, is taken away by both, and the Turkish letters fold alike (İ/i and I/ı
// two letters), as the count made here says.
void TstGruplar::sqlAndCppKeysAgree()
{
    GrupSinavi s;
    const auto vt = db::Database::open(s.sinav);
    const QString sorgu = QStringLiteral("select %1 = ? from (select ? as x)").arg(GrupSutunu(QStringLiteral("x")));
    const QStringList adlar{"8B", "8b", "8İ", "8i", "8I", "8ı", "8Ç", "8ç", ""};
    QString bosluklar;
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (QChar::isSpace(c))
            bosluklar += QChar(c);
    QVERIFY(bosluklar.contains(QChar(0xA0)) && bosluklar.contains(u'\t'));
    QStringList farklar;
    for (const QChar bosluk : std::as_const(bosluklar))
        for (const QString& kayitli : adlar)
            for (const QString& secilen : adlar) {
                const QString yazim = bosluk + kayitli + bosluk;
                const bool ayni = anahtar(yazim) == anahtar(secilen);
                auto rs = vt->openRecordset(sorgu, {GrupAdi(secilen), yazim}, db::RsType::Snapshot);
                const bool sqlde = rs->value(0).toInt() == 1;
                if (sqlde != ayni || AyniGrup(yazim, secilen) != ayni || AyniGrup(secilen, yazim) != ayni)
                    farklar << QStringLiteral("U+%1 \"%2\" ~ \"%3\": SQL %4, C++ %5, %6 here")
                                   .arg(bosluk.unicode(), 4, 16, QLatin1Char('0'))
                                   .arg(kayitli, secilen)
                                   .arg(sqlde)
                                   .arg(AyniGrup(yazim, secilen))
                                   .arg(ayni);
            }
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
}

// A query added later that groups or filters students by a class, branch or school compares
// through the shared comparison, or its list and the filter fed from it part again.
void TstGruplar::noQueryGroupsByItsOwnComparison()
{
    const QStringList sorgular = dogrudanGrupSorgulari();
    QVERIFY2(sorgular.isEmpty(), qPrintable(sorgular.join(QLatin1Char('\n'))));
}

// Code added later that compares, hashes, sorts or counts a class, branch or school itself
// compares the raw text, and parts a class stored in two spellings: it goes through the shared key.
void TstGruplar::noCodeComparesAClassRaw()
{
    const QStringList satirlar = hamGrupKarsilastirmalari();
    QVERIFY2(satirlar.isEmpty(), qPrintable(satirlar.join(QLatin1Char('\n'))));
}

// Every path that takes a class within its branch, run over an exam of three branches that share
// their class names: each group once, named by its branch, sized as counted here, each class rank
// beside its own group's size.
void TstGruplar::everyClassIsOneWithinItsBranch_data()
{
    QTest::addColumn<QString>("dosya");
    for (const QString& d : subeliSinifDosyalari())
        QTest::newRow(qPrintable(d)) << d;
}

void TstGruplar::everyClassIsOneWithinItsBranch()
{
    QFETCH(QString, dosya);
    const auto yol = std::find_if(subeliYollar().cbegin(), subeliYollar().cend(),
                                  [&](const SubeliYol& y) { return y.dosyalar.contains(dosya); });
    QVERIFY2(yol != subeliYollar().cend(), "no path of this file is run over the exam of three branches");
    SubeliSinav s;
    const auto vt = db::Database::open(s.sinav);
    const QStringList farklar = yol->calistir(*vt, s.kutular);
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
    s.dogrula();
}

// A query added later that sorts students by their class alone runs two branches' classes of
// one name together: it sorts by the branch first (SinifSutunlari).
void TstGruplar::noQuerySortsAClassAcrossBranches()
{
    const QStringList sorgular = subesizSinifSiralari();
    QVERIFY2(sorgular.isEmpty(), qPrintable(sorgular.join(QLatin1Char('\n'))));
}

// Every picker and the filters fed from it, run over an exam of three branches that share their
// class names: each group listed once, named by its branch, only the groups of students who sat;
// each listed name takes its group's students, counted here; a range from one name to another
// takes the groups between them in the order of branch, then class.
void TstGruplar::everyPickedClassIsOneWithinItsBranch_data()
{
    QTest::addColumn<QString>("dosya");
    for (const QString& d : secimDosyalari())
        QTest::newRow(qPrintable(d)) << d;
}

void TstGruplar::everyPickedClassIsOneWithinItsBranch()
{
    QFETCH(QString, dosya);
    QVector<const Gorunum*> satirlar;
    for (const Gorunum& g : gorunumler())
        if (g.dosyalar.contains(dosya))
            satirlar << &g;
    QVERIFY2(!satirlar.isEmpty(), "no picker of this file is run over the exam of three branches");
    SubeliGelmeyenliSinav s;
    const auto vt = db::Database::open(s.sinav);
    QStringList farklar;
    for (const Gorunum* g : satirlar) {
        const QStringList adlar = g->liste(*vt);
        GrupSayimi sayim;
        for (const QString& ad : adlar)
            sayim.grup(ad, g->suzgec(*vt, ad, ad));
        for (const QString& f : sayim.farklar())
            farklar << QStringLiteral("%1: %2").arg(QLatin1String(g->ad), f);
        if (!g->aralik || adlar.size() < 4)
            continue;
        // From the second name to the last but one, as the boxes order them.
        const auto bas = gosterilenCift(adlar.at(1)), bit = gosterilenCift(adlar.at(adlar.size() - 2));
        int beklenen = 0;
        const QMap<QString, int> sayilar = subeliSayilar();
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it) {
            const auto cift = gosterilenCift(QString(it.key()).replace(QLatin1Char('|'), QStringLiteral(" / ")));
            beklenen += cift >= bas && cift <= bit ? it.value() : 0;
        }
        const int alinan = g->suzgec(*vt, adlar.at(1), adlar.at(adlar.size() - 2));
        if (alinan != beklenen)
            farklar << QStringLiteral("%1: from \"%2\" to \"%3\" %4 of %5")
                           .arg(QLatin1String(g->ad), adlar.at(1), adlar.at(adlar.size() - 2))
                           .arg(alinan)
                           .arg(beklenen);
    }
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
    s.dogrula();
}

// Code added later that lists or filters by a class alone takes two branches' classes of one
// name as one: it goes through the shared way, or says that it takes a class over its branches.
void TstGruplar::noClassFilterBypassesItsBranch()
{
    const QStringList satirlar = subesizSinifSuzgecleri();
    QVERIFY2(satirlar.isEmpty(), qPrintable(satirlar.join(QLatin1Char('\n'))));
}

// The exam-result message window over the exam of three branches: the class list names each
// class by its branch; ticking one branch's 8B alone fetches its students, none of another's.
void TstGruplar::smsWindowTakesTheTickedBranchsClass()
{
    SubeliGelmeyenliSinav s;
    frm_SMS_SinavSonuc w;
    w.show();
    const QStringList siniflar = sutunMetinleri(w.spr1(), 2);
    QCOMPARE(siniflar, (QStringList{"KADIKÖY / 8A", "KADIKÖY / 8B", "KADIKÖY / 8C", "MERKEZ / 8A", "MERKEZ / 8B",
                                    "MERKEZ / 8C", "ÜSKÜDAR / 8A", "ÜSKÜDAR / 8C"}));
    fareyleBas(kontrol<QPushButton>(&w, QStringLiteral("cmdSprIsaret")));
    QCOMPARE(sutunMetinleri(w.spr1(), 1), QStringList(siniflar.size(), QStringLiteral("0")));
    hucreyeCiftTikla(kontrol<GridView>(&w, QStringLiteral("spr1")), int(siniflar.indexOf("KADIKÖY / 8B")) + 1, 2);
    tikla(&w, QStringLiteral("Command5"));
    QStringList numaralar = sutunMetinleri(w.SprOgrenci(), 2);
    std::sort(numaralar.begin(), numaralar.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList beklenen;
    for (const SubeliOgrenci& o : kSubeliOgrenciler)
        if (subeliAnahtar(o.sube, o.sinif) == subeliAnahtar(QStringLiteral("KADIKÖY"), QStringLiteral("8B")))
            beklenen << QString::number(o.no);
    QCOMPARE(numaralar, beklenen);
    QCOMPARE(sutunMetinleri(w.SprOgrenci(), 3), QStringList(beklenen.size(), QStringLiteral("KADIKÖY / 8B")));
    s.dogrula();
}

void TstGruplar::everyPrintedClassNameIsWhole_data()
{
    QTest::addColumn<QString>("dosya");
    for (const QString& d : subeliSinifDosyalari())
        QTest::newRow(qPrintable(d)) << d;
}

// Every layout fed by a path that names a class with its branch, printed with branches named as
// long as schools name them: every name drawn whole inside its column, in its column's size.
void TstGruplar::everyPrintedClassNameIsWhole()
{
    QFETCH(QString, dosya);
    const auto baski = std::find_if(subeliBaskilar().cbegin(), subeliBaskilar().cend(),
                                    [&](const SubeliBaski& b) { return b.dosyalar.contains(dosya); });
    if (baski == subeliBaskilar().cend()) {
        // A file that takes the pair without naming a class: ranks, sizes and filters.
        static const QRegularExpression ad(QStringLiteral("\\b(?:SubeliSinifAdi|SinifAdlandirma|SinifAdlariniOku)\\b"));
        const auto d = std::find_if(kaynaklar().cbegin(), kaynaklar().cend(), [&](const KaynakDosya& k) { return k.ad == dosya; });
        QVERIFY2(!ad.match(d->metin).hasMatch(), "names classes with their branch but no printout of it is run");
        return;
    }
    if (!baski->calistir)
        return;
    UzunSubeliSinav s;
    const auto vt = db::Database::open(s.sinav);
    QSet<QString> bulunan;
    const QStringList farklar = baski->calistir(*vt, bulunan);
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
    QCOMPARE(bulunan, QSet<QString>(kUzunSinifAdlari.cbegin(), kUzunSinifAdlari.cend()));
    s.dogrula();
}

// A class typed into a class-range box (the course-net lists' box takes typing), run over the
// exam of three branches: a listed name in other letters and blanks takes what picking it takes;
// a class typed without its branch takes that class in every branch, as the search by class does.
void TstGruplar::aTypedClassTakesWhatItsPickedNameTakes_data()
{
    QTest::addColumn<int>("satir");
    for (int i = 0; i < gorunumler().size(); ++i)
        if (gorunumler().at(i).aralik)
            QTest::newRow(gorunumler().at(i).ad) << i;
}

void TstGruplar::aTypedClassTakesWhatItsPickedNameTakes()
{
    QFETCH(int, satir);
    const Gorunum& g = gorunumler().at(satir);
    SubeliGelmeyenliSinav s;
    const auto vt = db::Database::open(s.sinav);
    QStringList farklar;
    for (const QString& ad : g.liste(*vt)) {
        const int secilen = g.suzgec(*vt, ad, ad), yazilan = g.suzgec(*vt, yazilmis(ad), yazilmis(ad));
        if (yazilan != secilen)
            farklar << QStringLiteral("\"%1\" typed: %2, picked: %3").arg(yazilmis(ad)).arg(yazilan).arg(secilen);
    }
    QMap<QString, int> siniflar;
    for (const SubeliOgrenci& o : kSubeliOgrenciler)
        ++siniflar[anahtar(o.sinif)];
    for (auto it = siniflar.cbegin(); it != siniflar.cend(); ++it) {
        const int yazilan = g.suzgec(*vt, yazilmis(it.key()), yazilmis(it.key()));
        if (yazilan != it.value())
            farklar << QStringLiteral("\"%1\" typed: %2 of %3").arg(yazilmis(it.key())).arg(yazilan).arg(it.value());
    }
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
    s.dogrula();
}

// Every path that takes a class picked in the working exam's box from several exams, over two
// exams of which one has branches and the other none (or all its students in one branch): each
// exam gives the students its own classes hold, by branch where it has branches, by class alone
// where it has none, as counted here.
void TstGruplar::aClassPickedOverExamsIsEachExamsOwn_data()
{
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<int>("kurulus");
    for (const QString& d : sinavlarArasiDosyalar())
        for (int k = 0; k < ikiSinavKuruluslari().size(); ++k)
            QTest::newRow(qPrintable(d + QStringLiteral(", ") + QLatin1String(ikiSinavKuruluslari().at(k).ad))) << d << k;
}

void TstGruplar::aClassPickedOverExamsIsEachExamsOwn()
{
    QFETCH(QString, dosya);
    QFETCH(int, kurulus);
    QVector<const SinavlarArasiYol*> yollar;
    for (const SinavlarArasiYol& y : sinavlarArasiYollar())
        if (y.dosyalar.contains(dosya))
            yollar << &y;
    QVERIFY2(!yollar.isEmpty(), "no path of this file is run over two exams");
    const IkiSinavKurulusu& k = ikiSinavKuruluslari().at(kurulus);
    GecmisSinavKoku kok;
    for (const IkiSinavOgrencisi& o : k.ogrenciler)
        kok.sonuc(QStringLiteral("2026"), o.sinav, o.no, QStringLiteral("ÖĞRENCİ %1").arg(o.no), o.sinif,
                  {{"cev_Sube", o.sube}, {"tur_d", 10}});
    QStringList farklar;
    const QStringList adlar = SinifComboDoldur().mid(1);
    QVERIFY(!adlar.isEmpty());
    for (const SinavlarArasiYol* y : yollar)
        for (const QString& ad : adlar) {
            QMap<int, int> beklenen = ikiSinavBeklenen(k, ad);
            if (y->birKez)
                for (int& n : beklenen)
                    n = 1;
            const QMap<int, int> alinan = y->calistir(ad);
            if (alinan != beklenen) {
                QStringList a, b;
                for (auto it = alinan.cbegin(); it != alinan.cend(); ++it)
                    a << QStringLiteral("%1×%2").arg(it.key()).arg(it.value());
                for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
                    b << QStringLiteral("%1×%2").arg(it.key()).arg(it.value());
                farklar << QStringLiteral("\"%1\": %2, here %3").arg(ad, a.join(QLatin1Char(' ')), b.join(QLatin1Char(' ')));
            }
        }
    QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstGruplar)

#include "tst_gruplar.moc"