// An answer string is a row of places, one per question: every path that stores, reads, shows,
// marks, exports or writes one back keeps each answer at its own question, the blanks and the
// double marks included, and the key letters beside them at theirs.

#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/GecmisKonuSayimi.h"
#include "analysis/KazanimAnalizi.h"
#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/TurkishLetters.h"
#include "linked/DersaneyeSinavAktar.h"
#include "maintenance/BilgiAktarimi.h"
#include "maintenance/KitapcikAnahtari.h"
#include "platform/db/Database.h"
#include "optical/CevrimAlanlari.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/KitapcikAnahtarlari.h"
#include "optical/KontrolListesi.h"
#include "optical/KontrolListesiDoldurma.h"
#include "optical/OkunanKagit.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/CevapSatirlari.h"
#include "reports/KazanimTablosu.h"
#include "reports/KonuAnalizi.h"
#include "reports/SonucListesi.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/YenidenHesaplama.h"
#include "scoring/DegerlendirmeSinavi.h"
#include "support/BagliProgramKurucu.h"
#include "support/VeriDosyasiListesi.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/KitapcikSiralari.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "students/CevapDuzeltme.h"
#include "students/frmOgrenciBilgileri.h"
#include "students/frmOgrenciCevaplari.h"
#include "support/Klavye.h"
#include "support/IzgaraFaresi.h"
#include "support/PencereTestleri.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The paths an answer string takes.
enum class Yol {
    VeriDosyasi,      // the data-file evaluation stores it
    OkuyucuKagidi,    // the reader stores a sheet
    PencereGosterir,  // the single student's answers window shows and colours it
    PencereKaydeder,  // that window's "Kaydet" writes it back, with the counts
    DenetimListesi,   // the conversion's control list takes the stored answers
    ExcelAktarimi,    // the spreadsheet export marks it against the key
    DersaneAktarimi,  // the export into the linked course-management program's notes
    KarneSatirlari,   // the report cards' key and answer lines
    KonuAnalizi,      // the topic analysis reads it
    BasariAnalizi,    // the success analyses read it with the students they count
};

const std::pair<Yol, const char*> yollar[] = {
    {Yol::VeriDosyasi, "veri dosyası"},       {Yol::OkuyucuKagidi, "okuyucu kağıdı"},
    {Yol::PencereGosterir, "pencere gösterir"}, {Yol::PencereKaydeder, "pencere kaydeder"},
    {Yol::DenetimListesi, "denetim listesi"}, {Yol::ExcelAktarimi, "Excel aktarımı"},
    {Yol::DersaneAktarimi, "dershane aktarımı"}, {Yol::KarneSatirlari, "karne satırları"},
    {Yol::KonuAnalizi, "konu analizi"},       {Yol::BasariAnalizi, "başarı analizi"},
};

// The courses of the five/six-course exam in code order, with their fields on the line.
const DegerlendirmeSinavi::Alan dersAlanlari[] = {turkce, matematik, fen, sosyal, dil, din};
constexpr int dersKodlari[] = {1, 2, 4, 7, 9, 10};
// Booklet B's key, course after course: each course's questions stand in reverse order.
const QString anahtarB = QStringLiteral("CXBABAIDCBAEDBADC");

struct Sinav : DegerlendirmeSinavi {
    Sinav()
    {
        besDersSinavi(*this);
        ctx().YazmaYetkisi = true;
        // Rows of another key set stand beside the marking key; no path reads their letters.
        for (int q = 1; q <= 4; ++q)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                               "k_cevap_B) values (1, 1, ?, ?, ?, 'E', 'E')"),
                {q, q, q});
    }
    // Student 7 of class 8A in booklet B with the answers given, course by course in their fields.
    static QString satir(const QString& cevap)
    {
        QList<std::pair<Alan, QString>> alanlar{{numara, QStringLiteral("0007")}, {ad, QStringLiteral("Ece Su")},
                                                {sinif, QStringLiteral("8A")}, {kitap, QStringLiteral("B")}};
        int p = 0;
        for (const Alan& a : dersAlanlari) {
            const int n = a.son - a.ilk + 1;
            alanlar.append({a, cevap.mid(p, n)});
            p += n;
        }
        return DegerlendirmeSinavi::satir(alanlar);
    }
    static QString sayiSutunlari()
    {
        return QStringLiteral("tur_d, tur_y, mtm_d, mtm_y, mat_d, mat_y, fiz_d, fiz_y, fen_d, fen_y, tar_d, tar_y, sos_d, "
                              "sos_y, dil_d, dil_y, DinKulturu_d, DinKulturu_Y");
    }
};

// What a path gave back: the answers and, where it shows them, the key letters beside them. A
// path that marks by letter case (right upper, wrong lower) is compared in upper case.
struct Gorulen {
    QString cevaplar;
    QString anahtar;
    bool harfIsaretli = false;
};

void okuyucuylaKaydet(const QString& satir)
{
    VeriDosyalariniAc(SINAV_DB);
    OkumaHazirligi hazirlik = OkumaHazirligi::yukle(OkuyucuFormu{});
    // The exam's own field map stands for the reader's form.
    hazirlik.harita = AlanHaritasi::oku(sinavDb(), ctx().AktifSinavNo);
    OkunanNumaraListesi okunanlar;
    const QStringList hatalar = OkunanKagidiKaydet(satir, hazirlik, KagitKurallari{}, okunanlar);
    VeriDosyalariniKapat(TUM_DB);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char(' '))));
}

QString kayitliCevap(const Sinav& s)
{
    return s.metinler(QStringLiteral("select ogr_cevap from OgrenciCevaplari where ogr_numara = 7"));
}

// The course's row of the course list clicked, as the user picks it.
void dersSec(frmOgrenciCevaplari& p, int kod)
{
    for (int r = 1; r <= p.sprDersler().maxRows(); ++r)
        if (p.sprDersler().cellText(r, 3) == QString::number(kod))
            hucreyeTikla(kontrol<GridView>(&p, QStringLiteral("sprDersler")), r, 1);
}

// Every course shown in turn: its answer cells and key cells, and the colours of the answer
// cells against what the answer counts for.
void pencereGosterir(Gorulen& g)
{
    frmOgrenciCevaplari p;
    p.OgrenciNo = QStringLiteral("7");
    p.DersListesiniDoldur();
    p.show();
    QVERIFY(QTest::qWaitForWindowActive(&p));
    for (int kod : dersKodlari) {
        dersSec(p, kod);
        const GridTable& t = p.sprCevaplar();
        QCOMPARE(t.maxRows(), CevapDersSoruSayisi(kod));
        for (int r = 1; r <= t.maxRows(); ++r) {
            const QString cevap = t.cellText(r, 1);
            QCOMPARE(cevap.size(), 1);
            g.cevaplar += cevap;
            // An empty key cell still stands in its question's row.
            const QString anahtar = t.cellText(r, 2);
            QVERIFY(anahtar.size() <= 1);
            g.anahtar += anahtar.isEmpty() ? QStringLiteral(" ") : anahtar;
            const Isaret isaret = SoruIsaretle(t.cellText(r, 2), cevap.at(0));
            const QColor zemin = isaret == Isaret::Bos      ? QColor(0, 0, 255)
                                 : isaret == Isaret::Yanlis ? QColor(255, 0, 0)
                                                            : QColor();
            QVERIFY2(t.backColor(r, 1) == zemin, qPrintable(QStringLiteral("ders %1, soru %2").arg(kod).arg(r)));
        }
    }
}

// Every course saved unchanged: the answers and the counts stay as the evaluation stored them.
void pencereKaydeder(Sinav& s, Gorulen& g)
{
    const QString sayilar = s.cevrimSatiri(Sinav::sayiSutunlari(), 7);
    {
        frmOgrenciCevaplari p;
        p.OgrenciNo = QStringLiteral("7");
        p.DersListesiniDoldur();
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        for (int kod : dersKodlari) {
            dersSec(p, kod);
            s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
            QTest::mouseClick(kontrol<QPushButton>(&p, QStringLiteral("cmdKaydet")), Qt::LeftButton);
        }
    }
    QCOMPARE(s.cevrimSatiri(Sinav::sayiSutunlari(), 7), sayilar);
    g.cevaplar = kayitliCevap(s);
}

// A line without answer fields: the control list takes the student's stored answers.
void denetimListesi(Sinav& s, Gorulen& g)
{
    for (const auto& a : dersAlanlari)
        s.alanKapat(a.bayrak);
    QCOMPARE(ctx().BesDers, 1);
    const auto liste = veriDosyasiListesi(Sinav::satir(QString()).toLatin1());
    QCOMPARE(liste->maxRows(), 1);
    for (int sutun : {kl::Turkce, kl::Matematik, kl::FenFizik, kl::SosyalTarih, kl::YabanciDil, kl::DinKulturu})
        g.cevaplar += liste->cellText(1, sutun);
}

// The exam exported into the linked course-management program: its notes rows.
auto dersaneyeAktar(Sinav& s)
{
    auto& c = ctx();
    const auto kapat = qScopeGuard([&c] {
        c.DersaneBaglantisi = false;
        c.DersaneYolu.clear();
    });
    c.DersaneBaglantisi = true;
    c.DersaneYolu = s.yol(QStringLiteral("dersane"));
    c.DersaneSinavNo = 5;
    bagli::BagliVeritabaniKurucu(c.DersaneYolu, QStringLiteral("dersane.mdb")).notlar();
    s.kutular.expect({.textContains = QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır.")});
    DersaneyeSinavAktar();
    return bagli::BagliVeritabaniKurucu::oku(c.DersaneYolu + QStringLiteral("/dersane.mdb"), QStringLiteral("Notlar"),
                                             QStringLiteral("N_Ogr_Numarasi"));
}

// The student's notes row of the linked program.
void dersaneAktarimi(Sinav& s, Gorulen& g)
{
    const auto notlar = dersaneyeAktar(s);
    QCOMPARE(notlar.size(), 1);
    g.cevaplar = notlar[0].value(QStringLiteral("ogr_cevaplar")).toString();
}

void excelAktarimi(Gorulen& g)
{
    GridTable siniflar, t;
    siniflar.setMaxCols(2);
    siniflar.setMaxRows(1);
    siniflar.setCellText(1, 1, QStringLiteral("1"));
    siniflar.setCellText(1, 2, QStringLiteral("8A"));
    BilgiAktar(siniflar, false, true, t);
    QCOMPARE(t.maxRows(), 2);
    for (int c = 41; c <= 51; c += 2) {
        g.anahtar += t.cellText(2, c - 1);
        g.cevaplar += t.cellText(2, c);
    }
    g.harfIsaretli = true;
}

// A student's card lines, one per course, from the key grid the cards are given. The exam
// database must be open.
std::vector<CevapSatiri> karneSatirlariniGetir(const QString& numara)
{
    GridTable anahtarlar;
    anahtarlar.setMaxRows(AnahtarTablosu::SatirSayisi);
    IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar).tablo.izgarayaYaz(anahtarlar);
    CevapSatiriDuzeni duzen;
    for (int kod : dersKodlari)
        duzen.satirlar.push_back({kod});
    return CevapSatirlariniGetir(duzen, anahtarlar, KitapcikTurleri::oku(sinavDb()), numara);
}

void karneSatirlari(Gorulen& g)
{
    VeriDosyalariniAc(SINAV_DB);
    for (const CevapSatiri& s : karneSatirlariniGetir(QStringLiteral("7"))) {
        g.anahtar += s.anahtar;
        g.cevaplar += s.cevap;
    }
    VeriDosyalariniKapat(TUM_DB);
    g.harfIsaretli = true;
}

// Place by place, naming the first place that differs.
void yerYerAyni(const QString& gorulen, const QString& beklenen, bool harfIsaretli, const char* ne)
{
    const QString g = harfIsaretli ? TurkceBuyukHarf(gorulen) : gorulen;
    const QString b = harfIsaretli ? TurkceBuyukHarf(beklenen) : beklenen;
    for (int i = 0; i < std::max(g.size(), b.size()); ++i)
        QVERIFY2(i < g.size() && i < b.size() && g[i] == b[i],
                 qPrintable(QStringLiteral("%1, yer %2: \"%3\" yerine \"%4\"")
                                .arg(QLatin1String(ne))
                                .arg(i + 1)
                                .arg(b.mid(i, 1), g.mid(i, 1))));
}


// A booklet changed in the student window and one stored before the booklet had one home: the
// paths that mark, print or export answers and what each gives.
enum class KitapYolu {
    YenidenHesaplama, // the recalculation's counts
    KazanimAnalizi,   // the outcome analysis, per question over all students
    KarneSatirlari,   // the cards' key and answer lines
    KonuTablosu,      // the cards' topic tables
    KazanimTablosu,   // the outcome cards' table
    ExcelAktarimi,    // the spreadsheet export's booklet, keys and marked answers
    CevapPenceresi,   // the answers window's booklet and key
    SonucListesi,     // the result list's booklet column
};

// Booklet A's key, course after course, as the fixture stores it (booklet B is each course reversed).
const QString anahtarA = QStringLiteral("ABXCDIABABCDEABCD");
// Where each course of dersKodlari starts in the answer string, and the end.
constexpr int dersBaslari[] = {0, 4, 8, 11, 13, 15, 17};
// Student 7 answered everything right in booklet B and is changed to A in the window; student 8
// answered in booklet A, whose results row lost its booklet.
const std::pair<int, QString> kitapOgrencileri[] = {{7, anahtarB}, {8, QStringLiteral("AACC DIBA*CDDAB D")}};

// The one marking the paths are compared with, written apart from the program's: right under "X"
// whatever the answer, a cancelled ("I") or missing key not counted, a blank blank, the letter
// equal to the key right, anything else wrong.
QChar bagimsizIsaret(QChar cevap, QChar anahtar)
{
    if (anahtar == u' ' || anahtar == u'I')
        return u'-';
    if (anahtar == u'X')
        return u'D';
    if (cevap == u' ')
        return u'B';
    return cevap == anahtar ? u'D' : u'Y';
}

QString ogrenciSatiri(int no, const QString& kitap, const QString& cevap)
{
    QList<std::pair<DegerlendirmeSinavi::Alan, QString>> alanlar{
        {DegerlendirmeSinavi::numara, QString::number(no).rightJustified(4, u'0')},
        {DegerlendirmeSinavi::ad, QStringLiteral("Ogr %1").arg(no)},
        {DegerlendirmeSinavi::sinif, QStringLiteral("8A")},
        {DegerlendirmeSinavi::kitap, kitap}};
    for (int i = 0; i < 6; ++i)
        alanlar.append({dersAlanlari[i], cevap.mid(dersBaslari[i], dersBaslari[i + 1] - dersBaslari[i])});
    return DegerlendirmeSinavi::satir(alanlar);
}

// What a path gives for the two students, and what it should give by the one marking and the
// booklet every path must read (A for both).
struct KitapSonucu {
    QString gorulen, beklenen;
};

// The recalculation run as its button runs it, over the open exam database: its refusal, or
// nothing when it ran.
std::optional<QString> yenidenHesapla()
{
    GetHesaplamaKatSayilariFromSinavDb();
    if (!PuanSabitleriniOku())
        return QStringLiteral("puan sabitleri okunamadı");
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    QString red;
    if (SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), 1, &red))
        return std::nullopt;
    return red;
}

// The letter the result list prints (its column 26) for each of the students, as "no:letter ".
template <typename Ogrenciler> QString listedekiKitapciklar(const Ogrenciler& ogrenciler)
{
    VeriDosyalariniKapat(TUM_DB);
    GridTable spread;
    Ogrencigetir(spread, true);
    QString metin;
    for (const auto& [no, cevap] : ogrenciler)
        for (int r = 1; r <= spread.maxRows(); ++r)
            if (spread.cellText(r, 1) == QString::number(no))
                metin += QStringLiteral("%1:%2 ").arg(no).arg(spread.cellText(r, 26));
    return metin;
}

KitapSonucu kitapYolu(Sinav& s, KitapYolu yol)
{
    KitapSonucu k;
    const auto kod = [](int i) { return dersKodlari[i]; };
    const auto isaretler = [](const QString& cevap, int i) {
        QString m;
        for (int p = dersBaslari[i]; p < dersBaslari[i + 1]; ++p)
            m += bagimsizIsaret(cevap.at(p), anahtarA.at(p));
        return m;
    };
    VeriDosyalariniAc(SINAV_DB);
    const auto kapat = qScopeGuard([] { VeriDosyalariniKapat(TUM_DB); });
    switch (yol) {
    case KitapYolu::YenidenHesaplama: {
        if (const std::optional<QString> red = yenidenHesapla())
            k.gorulen = QStringLiteral("reddedildi: ") + *red;
        const char* sutunlar[] = {"tur", "mtm", "fiz", "tar", "dil", "DinKulturu"};
        for (const auto& [no, cevap] : kitapOgrencileri) {
            k.gorulen += QStringLiteral("%1:").arg(no);
            k.beklenen += QStringLiteral("%1:").arg(no);
            for (int i = 0; i < 6; ++i) {
                const QString y = i == 5 ? QStringLiteral("_Y") : QStringLiteral("_y");
                k.gorulen += s.cevrimSatiri(QStringLiteral("cast(%1_d as integer) || '/' || cast(%1%2 as integer)").arg(QLatin1String(sutunlar[i]), y), no) + u' ';
                const QString m = isaretler(cevap, i);
                k.beklenen += QStringLiteral("%1/%2 ").arg(m.count(u'D')).arg(m.count(u'Y'));
            }
        }
        break;
    }
    case KitapYolu::KazanimAnalizi: {
        GridTable spr2, spr4;
        KazanimBasliklariniYaz(spr2, spr4);
        SoruKazanimListesiDoldur(sinavDb(), spr2, ctx().KitapcikVar, {});
        for (int r = 1; r <= spr2.maxRows(); ++r)
            k.gorulen += QStringLiteral("%1=%2/%3 ").arg(spr2.cellText(r, 11), spr2.cellText(r, 8), spr2.cellText(r, 9));
        for (int i = 0; i < 6; ++i)
            for (int q = 1; q <= dersBaslari[i + 1] - dersBaslari[i]; ++q) {
                int dogru = 0, yanlisBos = 0;
                for (const auto& [no, cevap] : kitapOgrencileri) {
                    const QChar m = isaretler(cevap, i).at(q - 1);
                    dogru += m == u'D';
                    yanlisBos += m == u'Y' || m == u'B';
                }
                k.beklenen += QStringLiteral("G%1_%2=%3/%4 ").arg(kod(i)).arg(q).arg(dogru).arg(yanlisBos);
            }
        break;
    }
    case KitapYolu::KarneSatirlari: {
        for (const auto& [no, cevap] : kitapOgrencileri) {
            for (const CevapSatiri& c : karneSatirlariniGetir(QString::number(no)))
                k.gorulen += c.anahtar + u'|' + c.cevap + u' ';
            for (int i = 0; i < 6; ++i) {
                QString satir;
                for (int p = dersBaslari[i]; p < dersBaslari[i + 1]; ++p) {
                    const QChar a = anahtarA.at(p), c = cevap.at(p);
                    satir += c == a || a == u'X' || a == u'I' ? c : TurkceKucukHarfi(c);
                }
                k.beklenen += anahtarA.mid(dersBaslari[i], satir.size()) + u'|' + satir + u' ';
            }
        }
        break;
    }
    case KitapYolu::KonuTablosu: {
        KonuListeleri listeler;
        for (int kodu : dersKodlari)
            listeler.kodlar.push_back({kodu});
        listeler.oku();
        KonuSorulari sorular(listeler);
        const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(sinavDb());
        for (const auto& [no, cevap] : kitapOgrencileri) {
            const QString numara = QString::number(no);
            for (const auto& sutun : KonuAnaliziSay(listeler, sorular.ogrenci(numara, kitapciklar), OgrenciCevapMetni(numara), 0))
                for (const KonuSonucu& r : sutun)
                    k.gorulen += QStringLiteral("%1/%2/%3/%4 ").arg(r.soru).arg(r.dogru).arg(r.yanlis).arg(r.bos);
            for (int i = 0; i < 6; ++i) {
                const QString m = isaretler(cevap, i);
                k.beklenen += QStringLiteral("%1/%2/%3/%4 ")
                                  .arg(m.size() - m.count(u'-'))
                                  .arg(m.count(u'D'))
                                  .arg(m.count(u'Y'))
                                  .arg(m.count(u'B'));
            }
        }
        break;
    }
    case KitapYolu::KazanimTablosu: {
        KazanimTablosu t;
        t.KazanimlariYukle(sinavDb());
        for (const auto& [no, cevap] : kitapOgrencileri) {
            t.OgrenciKazanimAnalizi(sinavDb(), no);
            for (const KazanimTablosu::Kazanim& z : t.kazanimlar())
                k.gorulen += QStringLiteral("%1=%2/%3/%4 ").arg(z.guid).arg(z.dogru).arg(z.yanlis).arg(z.bos);
            // The outcome cards count a question only under a booklet-A key of A to E.
            for (int i = 0; i < 6; ++i)
                for (int p = dersBaslari[i]; p < dersBaslari[i + 1]; ++p) {
                    const QChar a = anahtarA.at(p);
                    const QChar m = QStringLiteral("ABCDE").contains(a) ? bagimsizIsaret(cevap.at(p), a) : u'-';
                    k.beklenen += QStringLiteral("G%1_%2=%3/%4/%5 ")
                                      .arg(kod(i))
                                      .arg(p - dersBaslari[i] + 1)
                                      .arg(int(m == u'D'))
                                      .arg(int(m == u'Y'))
                                      .arg(int(m == u'B'));
                }
        }
        break;
    }
    case KitapYolu::ExcelAktarimi: {
        VeriDosyalariniKapat(TUM_DB);
        GridTable siniflar, t;
        siniflar.setMaxCols(2);
        siniflar.setMaxRows(1);
        siniflar.setCellText(1, 1, QStringLiteral("1"));
        siniflar.setCellText(1, 2, QStringLiteral("8A"));
        BilgiAktar(siniflar, false, true, t);
        for (const auto& [no, cevap] : kitapOgrencileri) {
            for (int r = 2; r <= t.maxRows(); ++r)
                if (t.cellText(r, 3) == QString::number(no)) {
                    k.gorulen += t.cellText(r, 6) + u':';
                    for (int c = 41; c <= 51; c += 2)
                        k.gorulen += t.cellText(r, c - 1) + u'|' + t.cellText(r, c) + u' ';
                }
            k.beklenen += QStringLiteral("A:");
            for (int i = 0; i < 6; ++i) {
                QString satir;
                for (int p = dersBaslari[i]; p < dersBaslari[i + 1]; ++p) {
                    const QChar a = anahtarA.at(p), c = cevap.at(p);
                    satir += c == a || a == u'X' ? c : TurkceKucukHarfi(c);
                }
                k.beklenen += anahtarA.mid(dersBaslari[i], satir.size()) + u'|' + satir + u' ';
            }
        }
        break;
    }
    case KitapYolu::CevapPenceresi:
        for (const auto& [no, cevap] : kitapOgrencileri)
            for (int i = 0; i < 6; ++i) {
                const DersCevaplari d = DersCevaplariniOku(no, kod(i));
                k.gorulen += d.kitapcik + u':' + d.anahtar.join(QString()) + d.red + u' ';
                k.beklenen += QStringLiteral("A:") + anahtarA.mid(dersBaslari[i], dersBaslari[i + 1] - dersBaslari[i]) + u' ';
            }
        break;
    case KitapYolu::SonucListesi: {
        k.gorulen = listedekiKitapciklar(kitapOgrencileri);
        for (const auto& [no, cevap] : kitapOgrencileri)
            k.beklenen += QStringLiteral("%1:A ").arg(no);
        break;
    }
    }
    return k;
}

// An exam changed after its evaluation, in each way a teacher can change it.
enum class Degisiklik {
    SayiArtti,          // Türkçe raised from 4 to 5 questions, key row 5 added
    SayiAzaldi,         // Türkçe cut from 4 to 3 questions, key row 4 taken away
    AnahtarDuzeltildi,  // Türkçe question 1 keyed D instead of A in both booklets
    KitapcikDegisti,    // student 7 changed from booklet B to A in the student window
    SinifBosluklu,      // student 8's class stored "8A " with a blank
    EskiHarfler,        // student 7 as an old database has him: ogr_kitap and kitapcinsi A, the courses B
};

// The paths that mark, print or export the stored answers after the change.
enum class SonradanYol {
    YenidenHesaplama,  // the recalculation's counts
    ExcelAktarimi,     // the spreadsheet export, its classes as the window lists them
    CevapPenceresi,    // the single student's answers window
    KarneSatirlari,    // the cards' key and answer lines, after the results window's key check
    GecmisSinav,       // the exam read as a past exam while a nine-course exam is the working one
    SonucListesi,      // the result list's booklet column
    DersaneAktarimi,   // the booklet letter of the linked program's record
};

// What one marking of the same answers gives after the change: each student's booklet, each
// booklet's key in place order, and whether the answers can be read at all (a count changed
// since they were read).
struct SonradanBeklenen {
    QString anahtarA = QStringLiteral("ABXCDIABABCDEABCD");
    QString anahtarB = QStringLiteral("CXBABAIDCBAEDBADC");
    QHash<int, QString> kitap{{7, QStringLiteral("B")}, {8, QStringLiteral("A")}};
    QString degisenDers;   // "Türkçe (4 yerine 5)" where the answers cannot be read
};

const std::pair<int, QString> sonradanOgrenciler[] = {{7, QStringLiteral("CXBABAIDCBAEDBADC")},
                                                     {8, QStringLiteral("AACC DIBA*CDDAB D")}};

// Students 7 and 8 read and evaluated under the exam's counts of today, the key in capitals and a
// topic for each course.
void sonradanOgrencileriDegerlendir(Sinav& s)
{
    s.sql(QStringLiteral("update Kitap set k_cevap_A = upper(k_cevap_A), k_konu = 'Konu ' || k_derskodu where k_kitapsira = 4"));
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir({ogrenciSatiri(7, QStringLiteral("B"), sonradanOgrenciler[0].second),
                                       ogrenciSatiri(8, QStringLiteral("A"), sonradanOgrenciler[1].second)},
                                      liste, false),
             DegerlendirmeRed::Yok);
    VeriDosyalariniKapat(TUM_DB);
}

SonradanBeklenen degistir(Sinav& s, Degisiklik d)
{
    SonradanBeklenen b;
    switch (d) {
    case Degisiklik::SayiArtti:
        s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 5 where Sr_DersKodu = 1"));
        s.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                             "k_cevap_B, k_konu) values (1, 4, 5, 5, 5, 'A', 'A', 'Konu 1')"));
        b.degisenDers = QStringLiteral("Türkçe (4 yerine 5)");
        break;
    case Degisiklik::SayiAzaldi:
        s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 3 where Sr_DersKodu = 1"));
        s.sql(QStringLiteral("delete from Kitap where k_kitapsira = 4 and k_derskodu = 1 and k_orjsoruno = 4"));
        s.sql(QStringLiteral("update Kitap set k_kitap_B = k_kitap_B - 1 where k_kitapsira = 4 and k_derskodu = 1"));
        b.degisenDers = QStringLiteral("Türkçe (4 yerine 3)");
        break;
    case Degisiklik::AnahtarDuzeltildi:
        s.sql(QStringLiteral("update Kitap set k_cevap_A = 'D', k_cevap_B = 'D' where k_kitapsira = 4 and k_derskodu = 1 "
                             "and k_orjsoruno = 1"));
        b.anahtarA[0] = u'D';
        b.anahtarB[3] = u'D';
        break;
    case Degisiklik::KitapcikDegisti: {
        frmOgrenciBilgileri f;
        kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QStringLiteral("7"));
        tusaBas(&f, Qt::Key_Return);
        secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
        s.kutular.expect({.textContains = QStringLiteral("Kitapçık bilgisini değiştirdiniz.")});
        tikla(&f, QStringLiteral("cmdKaydet"));
        b.kitap[7] = QStringLiteral("A");
        break;
    }
    case Degisiklik::SinifBosluklu:
        s.sql(QStringLiteral("update cevrim set cev_ogrsnf = '8A ' where cev_ogrno = 8"));
        break;
    case Degisiklik::EskiHarfler:
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'A' where ogr_numara = 7"));
        s.sql(QStringLiteral("update cevrim set kitapcinsi = 'A' where cev_ogrno = 7"));
        break;
    }
    VeriDosyalariniKapat(TUM_DB);
    return b;
}

// Per course of the student the independent marking: the key and the marks of each place.
struct DersIsareti {
    QString anahtar, cevap, isaret;
};
std::vector<DersIsareti> bagimsizIsaretle(const SonradanBeklenen& b, int no, const QString& cevap)
{
    const QString& anahtar = b.kitap.value(no) == QLatin1String("A") ? b.anahtarA : b.anahtarB;
    std::vector<DersIsareti> dersler;
    for (int i = 0; i < 6; ++i) {
        DersIsareti d;
        for (int p = dersBaslari[i]; p < dersBaslari[i + 1]; ++p) {
            d.anahtar += anahtar.at(p);
            d.cevap += cevap.at(p);
            d.isaret += bagimsizIsaret(cevap.at(p), anahtar.at(p));
        }
        dersler.push_back(d);
    }
    return dersler;
}

// A card or export line: the answer as it is where right (or not counted), in lower case where
// not; the export lower-cases an answer to a cancelled question too.
QString isaretliSatir(const DersIsareti& d, bool iptalKucuk = false)
{
    QString satir;
    for (int i = 0; i < d.cevap.size(); ++i) {
        const bool kucuk = d.isaret.at(i) == u'Y' || d.isaret.at(i) == u'B'
                           || (iptalKucuk && d.anahtar.at(i) == u'I' && d.cevap.at(i) != u'I');
        satir += kucuk ? TurkceKucukHarfi(d.cevap.at(i)) : d.cevap.at(i);
    }
    return satir;
}

KitapSonucu sonradanYol(Sinav& s, SonradanYol yol, const SonradanBeklenen& b, const QString& ilkSayilar)
{
    KitapSonucu k;
    const bool red = !b.degisenDers.isEmpty();
    const QString redMetni = QStringLiteral("reddedildi: ") + b.degisenDers;
    // The refusal as seen: naming the course that changed, or the text whole when it does not.
    const auto reddi = [&b](const QString& metin) {
        return QStringLiteral("reddedildi: ") + (metin.contains(b.degisenDers) && !b.degisenDers.isEmpty() ? b.degisenDers : metin);
    };
    VeriDosyalariniAc(SINAV_DB);
    const auto kapat = qScopeGuard([] { VeriDosyalariniKapat(TUM_DB); });
    switch (yol) {
    case SonradanYol::YenidenHesaplama: {
        if (const std::optional<QString> metin = yenidenHesapla())
            k.gorulen = reddi(*metin) + u' ';
        k.gorulen += s.metinler(QStringLiteral("select cev_ogrno, ") + Sinav::sayiSutunlari() + QStringLiteral(" from cevrim order by cev_ogrno"));
        if (red) {
            k.beklenen = redMetni + u' ' + ilkSayilar;
            break;
        }
        QStringList satirlar;
        for (const auto& [no, cevap] : sonradanOgrenciler) {
            QStringList d{QString::number(no)};
            const auto dersler = bagimsizIsaretle(b, no, cevap);
            for (int i = 0; i < 6; ++i) {
                d << QString::number(dersler[i].isaret.count(u'D')) << QString::number(dersler[i].isaret.count(u'Y'));
                // The group columns follow their course's: Matematik, Fen and Sosyal are one course each here.
                if (i == 1 || i == 2 || i == 3)
                    d << QString::number(dersler[i].isaret.count(u'D')) << QString::number(dersler[i].isaret.count(u'Y'));
            }
            satirlar << d.join(u'|');
        }
        k.beklenen = satirlar.join(u' ');
        break;
    }
    case SonradanYol::ExcelAktarimi: {
        GridTable siniflar, t;
        const QStringList listelenen = AktarimSiniflari(sinavDb());
        VeriDosyalariniKapat(TUM_DB);
        siniflar.setMaxCols(2);
        siniflar.setMaxRows(int(listelenen.size()));
        for (int r = 1; r <= listelenen.size(); ++r) {
            siniflar.setCellText(r, 1, QStringLiteral("1"));
            siniflar.setCellText(r, 2, listelenen[r - 1]);
        }
        if (red)
            s.kutular.expect({.textContains = b.degisenDers, .title = QStringLiteral("Dikkat")});
        if (!BilgiAktar(siniflar, false, true, t))
            k.gorulen = QStringLiteral("reddedildi: ") + (red ? b.degisenDers : QString());
        for (const auto& [no, cevap] : sonradanOgrenciler) {
            for (int r = 2; r <= t.maxRows(); ++r)
                if (t.cellText(r, 3) == QString::number(no)) {
                    k.gorulen += QStringLiteral("%1 %2 %3:").arg(no).arg(t.cellText(r, 2), t.cellText(r, 6));
                    for (int c = 41; c <= 51; c += 2)
                        k.gorulen += t.cellText(r, c - 1) + u'|' + t.cellText(r, c) + u' ';
                }
            if (red)
                continue;
            k.beklenen += QStringLiteral("%1 8A %2:").arg(no).arg(b.kitap.value(no));
            for (const DersIsareti& d : bagimsizIsaretle(b, no, cevap))
                k.beklenen += d.anahtar + u'|' + isaretliSatir(d, true) + u' ';
        }
        if (red)
            k.beklenen = redMetni;
        break;
    }
    case SonradanYol::CevapPenceresi:
        for (const auto& [no, cevap] : sonradanOgrenciler) {
            const auto dersler = bagimsizIsaretle(b, no, cevap);
            for (int i = 0; i < 6; ++i) {
                const DersCevaplari d = DersCevaplariniOku(no, dersKodlari[i]);
                k.gorulen += (d.red.isEmpty() ? d.kitapcik + u':' + d.anahtar.join(QString()) + u'|' + d.cevaplar : reddi(d.red)) + u' ';
                k.beklenen += (red ? redMetni : b.kitap.value(no) + u':' + dersler[i].anahtar + u'|' + dersler[i].cevap) + u' ';
            }
        }
        break;
    case SonradanYol::KarneSatirlari: {
        if (red)
            s.kutular.expect({.textContains = b.degisenDers, .title = QStringLiteral("Dikkat")});
        if (!CalismaAnahtariUygun()) {
            k.gorulen = k.beklenen = redMetni;
            if (!red)
                k.gorulen = QStringLiteral("reddedildi");
            break;
        }
        for (const auto& [no, cevap] : sonradanOgrenciler) {
            for (const CevapSatiri& c : karneSatirlariniGetir(QString::number(no)))
                k.gorulen += c.anahtar + u'|' + c.cevap + u' ';
            for (const DersIsareti& d : bagimsizIsaretle(b, no, cevap))
                k.beklenen += d.anahtar + u'|' + isaretliSatir(d) + u' ';
        }
        if (red)
            k.beklenen = QStringLiteral("reddedilmeliydi");
        break;
    }
    case SonradanYol::GecmisSinav: {
        VeriDosyalariniKapat(TUM_DB);
        s.sql(QStringLiteral("delete from SabitBilgiler"));
        s.sql(QStringLiteral("insert into SabitBilgiler (Sb_BesDers, Sb_KitapA, Sb_KitapB) values (1, 1, 1)"));
        auto& c = ctx();
        const auto aile = qScopeGuard([&c] { c.BesDers = 1; });
        c.BesDers = 0;
        auto vt = db::Database::open(s.sinav);
        const IsaretlemeAnahtari a = DigerSinavAnahtariniOku(*vt);
        if (!a.uygun()) {
            k.gorulen = reddi(a.redMetni());
        } else {
            const GecmisSinavVerisi v = GecmisSinavVerisi::oku(*vt, {QStringLiteral("Ogr 7"), QStringLiteral("Ogr 8")});
            const QVector<SiraDersi> dersler = SiraDersleri(*vt);
            for (const auto& [no, cevap] : sonradanOgrenciler)
                for (int kod : dersKodlari)
                    for (const SiraDersi& d : dersler)
                        if (d.kod == kod) {
                            const GecmisKonuSayimi g = v.say(QStringLiteral("Ogr %1").arg(no), d.ad, QStringLiteral("Konu %1").arg(kod));
                            k.gorulen += QStringLiteral("%1/%2/%3 ").arg(g.dogru).arg(g.yanlis).arg(g.bos);
                        }
        }
        if (red) {
            k.beklenen = redMetni;
            break;
        }
        for (const auto& [no, cevap] : sonradanOgrenciler)
            for (const DersIsareti& d : bagimsizIsaretle(b, no, cevap))
                k.beklenen += QStringLiteral("%1/%2/%3 ").arg(d.isaret.count(u'D')).arg(d.isaret.count(u'Y')).arg(d.isaret.count(u'B'));
        break;
    }
    case SonradanYol::SonucListesi: {
        k.gorulen = listedekiKitapciklar(sonradanOgrenciler);
        for (const auto& [no, cevap] : sonradanOgrenciler)
            k.beklenen += QStringLiteral("%1:%2 ").arg(no).arg(b.kitap.value(no));
        break;
    }
    case SonradanYol::DersaneAktarimi: {
        VeriDosyalariniKapat(TUM_DB);
        for (const auto& n : dersaneyeAktar(s))
            k.gorulen += QStringLiteral("%1:%2 ").arg(n.value(QStringLiteral("N_Ogr_Numarasi")).toString(),
                                                      n.value(QStringLiteral("ogr_kitapcik")).toString());
        for (const auto& [no, cevap] : sonradanOgrenciler)
            k.beklenen += QStringLiteral("%1:%2 ").arg(no).arg(b.kitap.value(no));
        break;
    }
    }
    return k;
}


// The paths that mark stored answers: every call of the readings that judge a stored answer
// string and its layout (IsaretlemeAnahtari, CevapDuzeltme), each with the files of src/ that
// call it. A file that calls one and is not listed here fails `duzensiz_yollar_koddan`.
enum class DuzensizYol {
    YenidenHesaplama,  // the recalculation (C4, and the reader after its run)
    ExcelAktarimi,     // the spreadsheet export's keys
    GecmisSinav,       // an exam read as a past exam
    PencereDenetimi,   // the check of the windows that mark the working exam's answers
    CevapPenceresi,    // the single student's answers window
};
struct DuzensizYolTanimi {
    DuzensizYol yol;
    const char* ad;
    const char* okuma;             // the reading it calls
    QStringList cagiranlar;        // the files of src/ that call that reading
};
const DuzensizYolTanimi duzensizYollar[] = {
    {DuzensizYol::YenidenHesaplama, "yeniden hesaplama", "OgrenciAnahtariniOku", {"scoring/YenidenHesaplama.cpp"}},
    {DuzensizYol::ExcelAktarimi, "Excel aktarımı", "OgrenciAnahtariniOku", {"maintenance/KitapcikAnahtari.cpp"}},
    {DuzensizYol::GecmisSinav, "geçmiş sınav", "DigerSinavAnahtariniOku", {"analysis/frm_GecmisSinavlarKonuAnalizListesi.cpp"}},
    {DuzensizYol::PencereDenetimi, "pencere denetimi", "CalismaAnahtariUygun",
     {"analysis/frm_TopluKonuAnalizi.cpp", "analysis/frm_kazanimanalizi.cpp", "analysis/frm_konuanalizi.cpp",
      "analysis/frm_madde_analizi.cpp", "reports/frm_sinav_sonuc_belgesi.cpp"}},
    {DuzensizYol::CevapPenceresi, "cevap penceresi", "DersCevaplariniOku", {"students/frmOgrenciCevaplari.cpp"}},
};

// The stored strings of students 7 and 8, stored without their layout, against today's counts.
enum class DuzensizDize {
    Kisa,   // Türkçe raised from 4 to 5 since: 17 characters where today's counts add up to 18
    Uzun,   // Türkçe cut from 4 to 3 since: 17 where they add up to 16
    Uyan,   // counts unchanged: 17 of 17
    Bos,    // rows of blanks (students registered, never read), Türkçe raised since
};

// The students a refusal names as stored without a layout that fits, "7, 8"; the refusal whole
// when it names none that way or does not tell the two ways out.
QString uymayanlar(const QString& red)
{
    const QString bas = QStringLiteral("uymayan öğrenciler: ");
    const qsizetype i = red.indexOf(bas);
    if (i < 0 || !red.contains(QStringLiteral("soru sayılarını cevaplar okunduğundaki hâline geri getirin ya da kağıtları "
                                               "bugünkü soru sayılarıyla yeniden okutun.")))
        return red;
    const qsizetype son = red.indexOf(QLatin1Char('.'), i);
    return red.mid(i + bas.size(), son - i - bas.size());
}

// Runs the path over the open exam database: the students its refusal names (uymayanlar), or
// with `butun` the refusal whole; nothing when it read the answers.
std::optional<QString> duzensizYolu(Sinav& s, DuzensizYol yol, bool redBeklenir, bool butun = false)
{
    const auto ozet = [butun](const QString& metin) { return butun ? metin : uymayanlar(metin); };
    const auto red = [&](const QString& metin) { return metin.isEmpty() ? std::nullopt : std::optional<QString>(ozet(metin)); };
    switch (yol) {
    case DuzensizYol::YenidenHesaplama: {
        const std::optional<QString> metin = yenidenHesapla();
        return metin ? std::optional<QString>(ozet(*metin)) : std::nullopt;
    }
    case DuzensizYol::ExcelAktarimi: {
        QString metin;
        (void)KitapcikAnahtarlariniYukle(sinavDb(), metin);
        return red(metin);
    }
    case DuzensizYol::GecmisSinav: {
        const IsaretlemeAnahtari a = DigerSinavAnahtariniOku(sinavDb());
        return a.uygun() ? std::nullopt : std::optional<QString>(ozet(a.redMetni()));
    }
    case DuzensizYol::PencereDenetimi:
        // The box a refusal stands in is let come where one is looked for; one elsewhere fails
        // the test as unexpected.
        if (redBeklenir)
            s.kutular.expect({.title = QStringLiteral("Dikkat")});
        if (CalismaAnahtariUygun())
            return std::nullopt;
        return ozet(s.kutular.boxes().isEmpty() ? QString() : s.kutular.boxes().last().text);
    case DuzensizYol::CevapPenceresi: {
        // Each student in turn, his Türkçe shown under today's count or refused.
        QStringList adlar;
        for (int no : {7, 8}) {
            const DersCevaplari d = DersCevaplariniOku(no, 1);
            if (!d.red.isEmpty())
                adlar << ozet(d.red);
            else if (d.anahtar.size() != CevapDersSoruSayisi(1) || d.cevaplar.size() != CevapDersSoruSayisi(1))
                adlar << QStringLiteral("%1 Türkçe %2 soruyla gösterildi").arg(no).arg(d.anahtar.size());
        }
        return adlar.isEmpty() ? std::nullopt : std::optional<QString>(adlar.join(QStringLiteral(", ")));
    }
    }
    return std::nullopt;
}

// Every call of `okuma(` in src/ outside its own file, as the files that make it.
QStringList cagiranDosyalar(const QString& okuma, const QString& kendi)
{
    QStringList dosyalar;
    const QRegularExpression cagri(QStringLiteral("\\b%1\\s*\\(").arg(okuma));
    const QRegularExpression yorum(QStringLiteral(R"(//[^\n]*|/\*[\s\S]*?\*/)"));
    const QDir kok(QStringLiteral(KAYNAK_KLASORU));
    QDirIterator it(kok.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = kok.relativeFilePath(yol);
        if (goreli == kendi)
            continue;
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        if (QString::fromUtf8(f.readAll()).remove(yorum).contains(cagri))
            dosyalar << goreli;
    }
    dosyalar.sort();
    return dosyalar;
}
} // namespace

class tst_cevapdizileri : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void yerler_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<QString>("cevap");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("degisiklik");
        // Türkçe 4, Matematik 4, Fen 3, Sosyal 2, Yabancı Dil 2, Din Kültürü 2 questions.
        const std::pair<const char*, QString> dizeler[] = {
            {"baştaki boşluk", QStringLiteral(" XBABAIDCBAEDBADC")},
            {"sondaki boşluklar", QStringLiteral("CXBABAIDCBAEDB   ")},
            {"içteki boşluk dizileri", QStringLiteral("C  A  IDC A  BA C")},
            {"çift işaretler", QStringLiteral("*XB*B*ID**AE*BA*C")},
            {"hepsi bir arada", QStringLiteral(" *   A  * D  E   ")},
            // A letter whose case partner is two characters (right under "X", then wrong), and
            // the Turkish i's, right and wrong.
            {"ß, İ ve ı", QString::fromUtf8("CßİıBAİDCBAEDßAıC")},
        };
        // A key letter stored empty or Null (Türkçe's third question in booklet B).
        const QString kitap = QStringLiteral("update Kitap set k_cevap_B = %1 where k_kitapsira = 4 and k_derskodu = 1 "
                                             "and k_kitap_B = 3");
        const std::tuple<const char*, QString, QString> anahtarlar[] = {
            {"", anahtarB, QString()},
            {"boş anahtar harfi", QStringLiteral("CX ABAIDCBAEDBADC"), kitap.arg(QStringLiteral("''"))},
            {"Null anahtar harfi", QStringLiteral("CX ABAIDCBAEDBADC"), kitap.arg(QStringLiteral("null"))},
        };
        for (const auto& [yol, yolAdi] : yollar)
            for (const auto& [dizeAdi, dize] : dizeler)
                for (const auto& [anahtarAdi, anahtar, degisiklik] : anahtarlar)
                    if (*anahtarAdi == 0 || QString::fromUtf8(dizeAdi) == QStringLiteral("ß, İ ve ı"))
                        QTest::addRow("%s, %s%s%s", yolAdi, dizeAdi, *anahtarAdi ? ", " : "", anahtarAdi)
                            << int(yol) << dize << anahtar << degisiklik;
    }
    void yerler()
    {
        QFETCH(int, yol);
        QFETCH(QString, cevap);
        QFETCH(QString, anahtar);
        QFETCH(QString, degisiklik);
        QCOMPARE(cevap.size(), anahtarB.size());
        Sinav s;
        if (!degisiklik.isEmpty())
            s.sql(degisiklik);
        if (Yol(yol) == Yol::OkuyucuKagidi) {
            okuyucuylaKaydet(Sinav::satir(cevap));
        } else {
            BellekListesi liste;
            QCOMPARE(VeriDosyasiniDegerlendir({Sinav::satir(cevap)}, liste, false), DegerlendirmeRed::Yok);
            VeriDosyalariniKapat(TUM_DB);
        }
        if (QTest::currentTestFailed())
            return;
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);

        Gorulen g;
        switch (Yol(yol)) {
        case Yol::VeriDosyasi:
        case Yol::OkuyucuKagidi:
            g.cevaplar = kayitliCevap(s);
            break;
        case Yol::PencereGosterir:
            pencereGosterir(g);
            break;
        case Yol::PencereKaydeder:
            pencereKaydeder(s, g);
            break;
        case Yol::DenetimListesi:
            denetimListesi(s, g);
            break;
        case Yol::ExcelAktarimi:
            excelAktarimi(g);
            break;
        case Yol::DersaneAktarimi:
            dersaneAktarimi(s, g);
            break;
        case Yol::KarneSatirlari:
            karneSatirlari(g);
            break;
        case Yol::KonuAnalizi:
            VeriDosyalariniAc(SINAV_DB);
            g.cevaplar = OgrenciCevapMetni(QStringLiteral("7"));
            VeriDosyalariniKapat(TUM_DB);
            break;
        case Yol::BasariAnalizi:
            VeriDosyalariniAc(SINAV_DB);
            for (const BasariOgrencisi& o : BasariOgrencileriniGetir(sinavDb(), {}, false))
                if (o.numara == QLatin1String("7"))
                    g.cevaplar = o.cevaplar();
            VeriDosyalariniKapat(TUM_DB);
            g.harfIsaretli = true;
            break;
        }
        if (QTest::currentTestFailed())
            return;
        yerYerAyni(g.cevaplar, cevap, g.harfIsaretli, "cevaplar");
        if (!g.anahtar.isNull())
            yerYerAyni(g.anahtar, anahtar, false, "anahtar");
    }


    // A student's booklet is one fact. Student 7's booklet, B when his sheet was evaluated, is
    // changed to A in the student window; student 8's results row holds no booklet, as rows
    // saved before it had one home do. Every path that marks, prints or exports the answers
    // reads both in booklet A and gives what one marking of the same answers gives.
    void kitapcik_tek_bilgi_data()
    {
        QTest::addColumn<int>("yol");
        const std::pair<KitapYolu, const char*> yollar[] = {
            {KitapYolu::YenidenHesaplama, "yeniden hesaplama"}, {KitapYolu::KazanimAnalizi, "kazanım analizi"},
            {KitapYolu::KarneSatirlari, "karne satırları"},     {KitapYolu::KonuTablosu, "karne konu tablosu"},
            {KitapYolu::KazanimTablosu, "kazanım karnesi"},     {KitapYolu::ExcelAktarimi, "Excel aktarımı"},
            {KitapYolu::CevapPenceresi, "cevap penceresi"},     {KitapYolu::SonucListesi, "sonuç listesi"},
        };
        for (const auto& [yol, ad] : yollar)
            QTest::newRow(ad) << int(yol);
    }
    void kitapcik_tek_bilgi()
    {
        QFETCH(int, yol);
        Sinav s;
        // Booklet A's key stored in capitals, topics and outcomes one per course and question.
        s.sql(QStringLiteral("update Kitap set k_cevap_A = upper(k_cevap_A), k_konu = 'Konu ' || k_derskodu, "
                             "k_KazanimGuid = 'G' || k_derskodu || '_' || k_orjsoruno where k_kitapsira = 4"));
        BellekListesi liste;
        QCOMPARE(VeriDosyasiniDegerlendir({ogrenciSatiri(7, QStringLiteral("B"), anahtarB),
                                           ogrenciSatiri(8, QStringLiteral("A"), kitapOgrencileri[1].second)},
                                          liste, false),
                 DegerlendirmeRed::Yok);
        VeriDosyalariniKapat(TUM_DB);
        s.sql(QStringLiteral("update cevrim set kitapcinsi = '' where cev_ogrno = 8"));
        {
            frmOgrenciBilgileri f;
            kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QStringLiteral("7"));
            tusaBas(&f, Qt::Key_Return);
            secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
            s.kutular.expect({.textContains = QStringLiteral("Kitapçık bilgisini değiştirdiniz.")});
            tikla(&f, QStringLiteral("cmdKaydet"));
        }
        VeriDosyalariniKapat(TUM_DB);
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        const KitapSonucu k = kitapYolu(s, KitapYolu(yol));
        QCOMPARE(k.gorulen, k.beklenen);
    }

    // An exam changed after its evaluation in each way a teacher can: every path that marks,
    // prints or exports the stored answers gives what one marking of the same answers gives
    // after the change, or, where the answers were read under other question counts, refuses by
    // the course changed and leaves every stored number as it was.
    void sonradan_degisen_sinav_data()
    {
        QTest::addColumn<int>("degisiklik");
        QTest::addColumn<int>("yol");
        const std::pair<Degisiklik, const char*> degisiklikler[] = {
            {Degisiklik::SayiArtti, "soru sayısı artırıldı"}, {Degisiklik::SayiAzaldi, "soru sayısı azaltıldı"},
            {Degisiklik::AnahtarDuzeltildi, "anahtar düzeltildi"}, {Degisiklik::KitapcikDegisti, "kitapçık değişti"},
            {Degisiklik::SinifBosluklu, "sınıf boşluklu"}, {Degisiklik::EskiHarfler, "eski veritabanı harfleri"},
        };
        const std::pair<SonradanYol, const char*> yollar[] = {
            {SonradanYol::YenidenHesaplama, "yeniden hesaplama"}, {SonradanYol::ExcelAktarimi, "Excel aktarımı"},
            {SonradanYol::CevapPenceresi, "cevap penceresi"},     {SonradanYol::KarneSatirlari, "karne satırları"},
            {SonradanYol::GecmisSinav, "geçmiş sınav"},           {SonradanYol::SonucListesi, "sonuç listesi"},
            {SonradanYol::DersaneAktarimi, "dershane aktarımı"},
        };
        for (const auto& [d, dAdi] : degisiklikler)
            for (const auto& [y, yAdi] : yollar)
                QTest::addRow("%s, %s", dAdi, yAdi) << int(d) << int(y);
    }
    void sonradan_degisen_sinav()
    {
        QFETCH(int, degisiklik);
        QFETCH(int, yol);
        Sinav s;
        sonradanOgrencileriDegerlendir(s);
        if (QTest::currentTestFailed())
            return;
        const QString ilkSayilar =
            s.metinler(QStringLiteral("select cev_ogrno, ") + Sinav::sayiSutunlari() + QStringLiteral(" from cevrim order by cev_ogrno"));
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        const SonradanBeklenen b = degistir(s, Degisiklik(degisiklik));
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        const KitapSonucu k = sonradanYol(s, SonradanYol(yol), b, ilkSayilar);
        QCOMPARE(k.gorulen, k.beklenen);
    }

    // The readings that judge a stored string and its layout are called from the files the
    // table of paths names, and from no other.
    void duzensiz_yollar_koddan()
    {
        const std::pair<const char*, const char*> okumalar[] = {
            {"OgrenciAnahtariniOku", "scoring/IsaretlemeAnahtari.cpp"},
            {"DigerSinavAnahtariniOku", "scoring/IsaretlemeAnahtari.cpp"},
            {"CalismaAnahtariUygun", "scoring/IsaretlemeAnahtari.cpp"},
            {"DersCevaplariniOku", "students/CevapDuzeltme.cpp"},
        };
        for (const auto& [okuma, kendi] : okumalar) {
            QStringList tablodaki;
            for (const DuzensizYolTanimi& y : duzensizYollar)
                if (QLatin1String(y.okuma) == QLatin1String(okuma))
                    tablodaki << y.cagiranlar;
            tablodaki.sort();
            QCOMPARE(cagiranDosyalar(QLatin1String(okuma), QLatin1String(kendi)), tablodaki);
        }
    }

    // An exam evaluated before the layout was kept (no row has one): every path that marks the
    // stored answers refuses, by the students and with the two ways out, a string whose length
    // does not fit today's counts, and reads one that fits and a row of blanks. The recalculation
    // changes no stored number when it refuses, and stores the layout of the rows it marks. A row
    // of blanks is a blank sheet: marked, it counts Türkçe's third question only, keyed "X".
    void duzeni_kayitsiz_sinav_data()
    {
        QTest::addColumn<int>("yol");
        QTest::addColumn<int>("dize");
        const std::pair<DuzensizDize, const char*> dizeler[] = {
            {DuzensizDize::Kisa, "kısa dizi"}, {DuzensizDize::Uzun, "uzun dizi"},
            {DuzensizDize::Uyan, "uyan dizi"}, {DuzensizDize::Bos, "boşluk dizisi"},
        };
        for (const DuzensizYolTanimi& y : duzensizYollar)
            for (const auto& [d, dAdi] : dizeler)
                QTest::addRow("%s, %s", y.ad, dAdi) << int(y.yol) << int(d);
    }
    void duzeni_kayitsiz_sinav()
    {
        QFETCH(int, yol);
        QFETCH(int, dize);
        Sinav s;
        sonradanOgrencileriDegerlendir(s);
        if (QTest::currentTestFailed())
            return;
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_sorusayilari = null"));
        if (DuzensizDize(dize) == DuzensizDize::Bos)
            s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap = ?"), {QString(17, u' ')});
        const QString sayiSorgusu = QStringLiteral("select cev_ogrno, ") + Sinav::sayiSutunlari() + QStringLiteral(" from cevrim order by cev_ogrno");
        const QString ilkSayilar = s.metinler(sayiSorgusu);
        if (DuzensizDize(dize) == DuzensizDize::Kisa || DuzensizDize(dize) == DuzensizDize::Bos)
            degistir(s, Degisiklik::SayiArtti);
        else if (DuzensizDize(dize) == DuzensizDize::Uzun)
            degistir(s, Degisiklik::SayiAzaldi);
        ctx().SinavDersleriniBosalt();
        SoruSayilariniYukle();
        const bool okunur = DuzensizDize(dize) == DuzensizDize::Uyan || DuzensizDize(dize) == DuzensizDize::Bos;
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        const std::optional<QString> red = duzensizYolu(s, DuzensizYol(yol), !okunur);
        VeriDosyalariniKapat(TUM_DB);
        QString gorulen = red ? QStringLiteral("reddedildi: ") + *red : QStringLiteral("okundu");
        QString beklenen = okunur ? QStringLiteral("okundu") : QStringLiteral("reddedildi: 7, 8");
        if (DuzensizYol(yol) == DuzensizYol::YenidenHesaplama) {
            // Refused, every stored number stays; run, each marked row keeps today's layout.
            const QString bugun = s.metinler(QStringLiteral("select group_concat(Sr_SoruSayisi) from "
                                                            "(select Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu)"));
            gorulen += u' ' + s.metinler(sayiSorgusu) + u' '
                       + s.metinler(QStringLiteral("select ogr_numara, ifnull(ogr_sorusayilari, 'yok') from OgrenciCevaplari "
                                                   "order by ogr_numara"));
            const bool isaretli = DuzensizDize(dize) == DuzensizDize::Uyan;
            const QString bosKagit = QStringLiteral("|1|0") + QStringLiteral("|0").repeated(16);
            beklenen += u' ' + (DuzensizDize(dize) == DuzensizDize::Bos ? QStringLiteral("7%1 8%1").arg(bosKagit) : ilkSayilar) + u' '
                        + QStringLiteral("7|%1 8|%1").arg(isaretli ? bugun : QStringLiteral("yok"));
        }
        QCOMPARE(gorulen, beklenen);
    }

    // An exam evaluated before the layout was kept, opened by a version that keeps it: the upgrade
    // that adds the layout column records today's counts for each row whose length is their sum
    // and for no other, and changes no other stored byte. Türkçe then raised from 4 to 5 and
    // Matematik cut from 4 to 3, the sum kept: every path that marks the stored answers refuses
    // student 7 by the courses changed, and student 8, whose string was one short already, by its
    // length; the refused recalculation leaves every stored byte as it was.
    void duzeni_yukseltmede_kaydedilir_data()
    {
        QTest::addColumn<int>("yol");
        for (const DuzensizYolTanimi& y : duzensizYollar)
            QTest::newRow(y.ad) << int(y.yol);
    }
    void duzeni_yukseltmede_kaydedilir()
    {
        QFETCH(int, yol);
        Sinav s;
        sonradanOgrencileriDegerlendir(s);
        if (QTest::currentTestFailed())
            return;
        // The database as the versions before the layout left it; student 8's Türkçe read with
        // three questions.
        s.sql(QStringLiteral("alter table OgrenciCevaplari drop column ogr_sorusayilari"));
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap = substr(ogr_cevap, 1, 3) || substr(ogr_cevap, 5) "
                             "where ogr_numara = 8"));
        const QString eskiSutunlar = s.metinler(QStringLiteral("select group_concat(name) from pragma_table_info('OgrenciCevaplari')"));
        const auto kayitli = [&](const QString& cevapSutunlari) {
            return s.metinler(QStringLiteral("select * from cevrim order by rowid")) + u'#'
                   + s.metinler(QStringLiteral("select %1 from OgrenciCevaplari order by rowid").arg(cevapSutunlari));
        };
        const QString eski = kayitli(eskiSutunlar);

        VeriDosyalariniAc(SINAV_DB);
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(kayitli(eskiSutunlar), eski);
        // Türkçe 4, Matematik 4, Fen 3, Sosyal 2, Yabancı Dil 2 and Din Kültürü 2 by course code.
        QCOMPARE(s.metinler(QStringLiteral("select ogr_numara, ifnull(ogr_sorusayilari, 'yok') from OgrenciCevaplari "
                                           "order by ogr_numara")),
                 QStringLiteral("7|4,4,0,3,0,0,2,0,2,2 8|yok"));

        s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 5 where Sr_DersKodu = 1"));
        s.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                             "k_cevap_B, k_konu) values (1, 4, 5, 5, 5, 'A', 'A', 'Konu 1')"));
        s.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 3 where Sr_DersKodu = 2"));
        s.sql(QStringLiteral("delete from Kitap where k_kitapsira = 4 and k_derskodu = 2 and k_orjsoruno = 4"));
        s.sql(QStringLiteral("update Kitap set k_kitap_B = k_kitap_B - 1 where k_kitapsira = 4 and k_derskodu = 2"));
        ctx().SinavDersleriniBosalt();
        SoruSayilariniYukle();
        const QString yukseltilmis = kayitli(QStringLiteral("*"));
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        const std::optional<QString> red = duzensizYolu(s, DuzensizYol(yol), true, true);
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY2(red && red->contains(QStringLiteral("değiştirilen dersler: Türkçe (4 yerine 5), Matematik (4 yerine 3).")) &&
                     red->contains(QStringLiteral("eski soru sayılarıyla okunmuş öğrenciler: 7.")) &&
                     red->contains(QStringLiteral("toplam 17 soru) uymayan öğrenciler: 8.")),
                 qPrintable(red.value_or(QStringLiteral("okundu"))));
        QCOMPARE(kayitli(QStringLiteral("*")), yukseltilmis);
    }

    // A stored booklet that names no booklet with the course's key (empty, blank, a letter
    // without a key) is refused by the student's number on every path that marks the stored
    // answers; one in lower case reads as its capital everywhere.
    void kitapcik_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("harf");
        QTest::addColumn<bool>("okunur");
        const std::pair<const char*, bool> harfler[] = {{"", false}, {" ", false}, {"C", false}, {"E", false}, {"b", true}};
        for (const char* yol : {"pencere denetimi", "cevap penceresi", "Excel aktarımı", "geçmiş sınavlar"})
            for (const auto& [harf, okunur] : harfler)
                QTest::addRow("%s, \"%s\"", yol, harf) << QString::fromUtf8(yol) << QString::fromLatin1(harf) << okunur;
    }
    void kitapcik()
    {
        QFETCH(QString, yol);
        QFETCH(QString, harf);
        QFETCH(bool, okunur);
        Sinav s;
        BellekListesi liste;
        QCOMPARE(VeriDosyasiniDegerlendir({Sinav::satir(anahtarB)}, liste, false), DegerlendirmeRed::Yok);
        VeriDosyalariniKapat(TUM_DB);
        SoruSayilariniYukle();
        VeriDosyalariniKapat(TUM_DB);
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = ?, KitapcikTuruTurkce = ?, KitapcikTuruMatematik = ?, "
                             "KitapcikTuruFen = ?, KitapcikTuruSosyal = ?, KitapcikTuruYabanciDil = ?, "
                             "KitapcikTuruDinKulturu = ?"),
              QVariantList(7, harf));
        QString red;
        if (yol == QLatin1String("pencere denetimi")) {
            if (!okunur)
                s.kutular.expect({.textContains = QStringLiteral("olan öğrenciler: 7."), .title = QStringLiteral("Dikkat")});
            QCOMPARE(CalismaAnahtariUygun(), okunur);
            return;
        }
        if (yol == QLatin1String("cevap penceresi")) {
            const DersCevaplari d = DersCevaplariniOku(7, 1);
            red = d.red;
            if (okunur)
                QCOMPARE(d.kitapcik, QStringLiteral("B"));
        } else if (yol == QStringLiteral("Excel aktarımı")) {
            auto vt = db::Database::open(s.sinav);
            KitapcikAnahtarlariniYukle(*vt, red);
        } else {
            auto vt = db::Database::open(s.sinav);
            const IsaretlemeAnahtari a = DigerSinavAnahtariniOku(*vt);
            red = a.uygun() ? QString() : a.redMetni();
        }
        QCOMPARE(red.contains(QStringLiteral("olan öğrenciler: 7.")), !okunur);
    }
};

QTEST_MAIN(tst_cevapdizileri)
#include "tst_cevapdizileri.moc"
