// The stored ranks put right after a change of the students: in the groups the change touched
// (the whole exam, branches, classes within their branches), every rank as a ranking of the stored
// scores written here gives it; outside them, nothing written. A student who leaves lowers by one
// the ranks below his own, which is what ranking the students left gives.

#include "SinavKoku.h"

#include "scoring/SinavSiralamasi.h"

#include <QLocale>
#include <QRandomGenerator>

#include <cmath>

Q_DECLARE_METATYPE(SiraKapsami)

namespace {

struct Ogrenci {
    int no;
    int sinavNo;
    QVariant tm, fm, ozel, ktt;
    QVariant sube, sinif;
    bool girdi;
};

// Ties, a score cleared to 0, a private-school score that is no score, a student without a branch,
// branches spelled in other cases and with blanks (the Turkish i's among them), one typed in
// before his sheet with a score left from before, one with no score stored, and a student of
// another exam.
const QList<Ogrenci>& ogrenciler()
{
    static const QList<Ogrenci> l{
        {1, 1, 300.5, 200, 10, 50, "A", "8B", true},
        {2, 1, 300.5, 150, 10, 40, "a ", "8b", true},
        {3, 1, 250, 250, -1000, 45, "A", "7", true},
        {4, 1, -5, 100, 20, -3, "B", "8B", true},
        {5, 1, 400, 300, 5, 60, "B", " 8B", true},
        {6, 1, 280, 10, 30, 55, QVariant(), "7", true},
        {7, 1, 500, 500, 500, 500, "A", "8B", false},
        {8, 1, QVariant(), QVariant(), QVariant(), QVariant(), "A", "7", true},
        {9, 1, 100, 90, 1, 1, "i", "8B", true},
        {10, 1, 90, 95, 2, 2, "İ", "8B", true},
        {11, 1, 95, 80, 3, 3, "I", "8B", true},
        {12, 2, 1000, 1000, 1000, 1000, "A", "8B", true},
    };
    return l;
}

// The rank columns as the program lists them: the score they rank (0 first, 1 private-school, 2
// second) and the scope (0 exam, 1 branch, 2 class within the branch).
struct SiraSutunu {
    const char* ad;
    int puan;
    int kapsam;
};
const QList<SiraSutunu>& sutunlar()
{
    static const QList<SiraSutunu> l = [] {
        QList<SiraSutunu> s;
        for (int c = 0; c < int(std::size(SiraSutunlari)); ++c)
            s.append({SiraSutunlari[c], c / 3, c % 3});
        return s;
    }();
    return l;
}

QString grupKodu(const QVariant& v)
{
    static const QLocale tr(QLocale::Turkish);
    return tr.toUpper(v.toString().trimmed());
}

// The score a column ranks: the first and second from 0, a topic-scan exam's %Net first.
double puan(const Ogrenci& o, int p, bool ktt)
{
    switch (p) {
    case 0:
        return ktt ? o.ktt.toDouble() : std::max(o.tm.toDouble(), 0.0);
    case 1:
        return o.ozel.toDouble();
    default:
        return std::max(o.fm.toDouble(), 0.0);
    }
}

// One more than those of the scope among `hepsi` who sat with a higher score (student `ayrilan`
// gone); no rank below -999 (0), none for a student who did not sit (Null).
QVariant beklenenSira(const Ogrenci& o, const SiraSutunu& s, bool ktt, int ayrilan = 0,
                      const QList<Ogrenci>& hepsi = ogrenciler())
{
    if (!o.girdi)
        return QVariant();
    const double p = puan(o, s.puan, ktt);
    if (p <= -999)
        return 0;
    int n = 1;
    for (const Ogrenci& b : hepsi)
        if (b.sinavNo == 1 && b.no != ayrilan && b.girdi && puan(b, s.puan, ktt) > -999 && puan(b, s.puan, ktt) > p
            && (s.kapsam < 1 || grupKodu(b.sube) == grupKodu(o.sube)) && (s.kapsam < 2 || grupKodu(b.sinif) == grupKodu(o.sinif)))
            ++n;
    return n;
}

// Whether a row's column lies in the groups of `kapsam`.
bool kapsamda(const SiraKapsami& k, const Ogrenci& o, int kapsam)
{
    if (k.tumu)
        return true;
    if (kapsam == 0)
        return k.sinav;
    if (kapsam == 1)
        return std::any_of(k.subeler.cbegin(), k.subeler.cend(), [&](const QString& s) { return grupKodu(s) == grupKodu(o.sube); });
    return std::any_of(k.siniflar.cbegin(), k.siniflar.cend(), [&](const auto& s) {
        return grupKodu(s.first) == grupKodu(o.sube) && grupKodu(s.second) == grupKodu(o.sinif);
    });
}

QString metin(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble());
}

// Every stored rank of exam 1's students of `hepsi` that is not the ranking of `hepsi` written
// here (a topic-scan exam has no second-score ranks), as "number column: stored, not expected".
QStringList siraFarklari(const SinavKoku& s, const QList<Ogrenci>& hepsi, bool ktt)
{
    QStringList farklar;
    auto vt = db::Database::open(s.sinav);
    for (const Ogrenci& o : hepsi) {
        if (o.sinavNo != 1)
            continue;
        auto rs = vt->openRecordset(QStringLiteral("select * from cevrim where cev_ogrno = ?"), {o.no}, db::RsType::Snapshot);
        for (const SiraSutunu& c : sutunlar()) {
            if (ktt && c.puan == 2)
                continue;
            const QVariant beklenen = beklenenSira(o, c, ktt, 0, hepsi);
            const QVariant kayitli = rs->value(QLatin1String(c.ad));
            if (metin(kayitli) != metin(beklenen))
                farklar << QStringLiteral("%1 %2: %3, not %4").arg(o.no).arg(QLatin1String(c.ad), metin(kayitli), metin(beklenen));
        }
    }
    return farklar;
}

// Stores one student of the table as the tests' rows hold him, his ranks wrong (999).
void ogrenciEkle(const SinavKoku& s, const Ogrenci& o)
{
    const QStringList atamalar(sutunlar().size(), QStringLiteral("999"));
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_Sube, cev_ogrsnf, Toplampuan, Fenpuan, "
                         "OZLPuan, KTTPuan, cev_der_top, cev_sube_top, cev_sin_top, cev_der_ozel, cev_sube_ozel, "
                         "cev_sin_ozel, cev_der_fen, cev_sube_fen, cev_sin_fen) values (?, ?, ?, ?, ?, ?, ?, ?, %1)")
              .arg(atamalar.join(QStringLiteral(", "))),
          {o.sinavNo, o.no, o.sube, o.sinif, o.tm, o.fm, o.ozel, o.ktt});
    // A student typed in before his sheet keeps an answers row without answers.
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (?, ?)"),
          {o.no, o.girdi ? QVariant(QStringLiteral("ABCD")) : QVariant()});
}

qint64 satiri(const SinavKoku& s, int no)
{
    return s.deger(QStringLiteral("select rowid from cevrim where cev_ogrno = ?"), {no}).toLongLong();
}

void hareketEt(const SinavKoku& s, bool ktt, const SiraHareketi& h)
{
    auto vt = db::Database::open(s.sinav);
    const SiraDeyimi d = SiraHareketiDeyimi(1, ktt, h);
    vt->execute(d.sql, d.degerler, db::FailOnError);
}

// A row per student of the table, in an exam of scores and in a topic-scan exam.
void ogrenciSatirlari()
{
    QTest::addColumn<int>("no");
    QTest::addColumn<bool>("ktt");
    for (const bool ktt : {false, true})
        for (const Ogrenci& o : ogrenciler())
            QTest::newRow(qPrintable(QStringLiteral("student %1%2").arg(o.no).arg(ktt ? QStringLiteral(", topic scan") : QString())))
                << o.no << ktt;
}

void hepsiniSirala(const SinavKoku& s, bool ktt)
{
    auto vt = db::Database::open(s.sinav);
    KayitliSiralariYenile(*vt, 1, ktt, SiraKapsami::hepsi());
}

// The students of the table stored with every rank wrong, so that a rank left unwritten shows.
void ogrencileriYaz(const SinavKoku& s)
{
    const auto toplu = s.topluYaz();
    for (const Ogrenci& o : ogrenciler())
        ogrenciEkle(s, o);
}

// Every rank column of every row, in rowid order.
QString siralar(const SinavKoku& s)
{
    QStringList l;
    for (const SiraSutunu& c : sutunlar())
        l << QStringLiteral("coalesce(%1, 'null')").arg(QLatin1String(c.ad));
    return s.deger(QStringLiteral("select group_concat(x, ' ') from (select cev_ogrno || ':' || %1 as x from cevrim "
                                  "order by rowid)")
                       .arg(l.join(QStringLiteral(" || ',' || "))))
        .toString();
}

} // namespace

class tst_kayitlisiralar : public QObject {
    Q_OBJECT

private slots:
    void kapsamdakilerSiralanir_data()
    {
        QTest::addColumn<SiraKapsami>("kapsam");
        QTest::addColumn<bool>("ktt");
        QTest::addColumn<int>("sutun");
        SiraKapsami uyelik, sinif, sube;
        // The groups as a store names them: its own spelling of a branch and class.
        uyelik.uyelikDegisti(QStringLiteral("a "), QStringLiteral("8b"));
        sinif.sinifDegisti(QStringLiteral("A"), QStringLiteral("7"), QStringLiteral(" 8B"));
        sube.subeler << QStringLiteral("i");
        const std::pair<const char*, SiraKapsami> kapsamlar[] = {{"every group", SiraKapsami::hepsi()},
                                                                 {"a student of A/8B joins", uyelik},
                                                                 {"a student of A moves from 7 to 8B", sinif},
                                                                 {"a branch, Turkish i", sube},
                                                                 {"nothing", SiraKapsami()}};
        // Every rank column the program writes, of an exam of scores and of a topic-scan exam.
        for (const bool ktt : {false, true})
            for (const auto& [ad, kapsam] : kapsamlar)
                for (int c = 0; c < SiraSutunSayisi(ktt); ++c)
                    QTest::addRow("%s, %s%s", ad, sutunlar()[c].ad, ktt ? ", topic scan" : "") << kapsam << ktt << c;
    }
    void kapsamdakilerSiralanir()
    {
        QFETCH(SiraKapsami, kapsam);
        QFETCH(bool, ktt);
        QFETCH(int, sutun);
        const SiraSutunu& c = sutunlar()[sutun];
        SinavKoku s;
        ogrencileriYaz(s);
        {
            auto vt = db::Database::open(s.sinav);
            KayitliSiralariYenile(*vt, 1, ktt, kapsam);
        }
        QStringList farklar;
        for (const Ogrenci& o : ogrenciler()) {
            // Another exam's rows are not its.
            const bool yazilir = o.sinavNo == 1 && kapsamda(kapsam, o, c.kapsam);
            const QVariant beklenen = yazilir ? beklenenSira(o, c, ktt) : QVariant(999);
            const QVariant kayitli =
                s.deger(QStringLiteral("select %1 from cevrim where cev_ogrno = ?").arg(QLatin1String(c.ad)), {o.no});
            if (metin(kayitli) != metin(beklenen))
                farklar << QStringLiteral("%1 %2: %3, not %4").arg(o.no).arg(QLatin1String(c.ad), metin(kayitli),
                                                                    metin(beklenen));
            // A student without a sheet keeps no score where his groups were ranked.
            const bool puansiz = o.sinavNo == 1 && !o.girdi
                                 && (kapsamda(kapsam, o, 0) || kapsamda(kapsam, o, 1) || kapsamda(kapsam, o, 2));
            const QVariant tm = s.deger(QStringLiteral("select Toplampuan from cevrim where cev_ogrno = ?"), {o.no});
            if (metin(tm) != metin(puansiz ? QVariant() : o.tm))
                farklar << QStringLiteral("%1 Toplampuan: %2").arg(o.no).arg(metin(tm));
        }
        // A topic-scan exam has no second-score ranks: they stay as they were.
        for (int d = SiraSutunSayisi(ktt); d < int(sutunlar().size()); ++d)
            if (const int yazilan = s.deger(QStringLiteral("select count(*) from cevrim where %1 is not 999")
                                                .arg(QLatin1String(sutunlar()[d].ad)))
                                        .toInt())
                farklar << QStringLiteral("%1 written in %2 rows").arg(QLatin1String(sutunlar()[d].ad)).arg(yazilan);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
    }

    void ayrilaninAltindakilerYukselir_data()
    {
        ogrenciSatirlari();
    }
    // A student leaves a ranked exam (ties, students without a sheet or a branch, branches in
    // other letters, a score no rank counts, another exam's row): the ranks the leaver's statement
    // leaves are those a whole ranking of the students left gives, and that ranking changes nothing.
    void ayrilaninAltindakilerYukselir()
    {
        QFETCH(int, no);
        QFETCH(bool, ktt);
        SinavKoku s;
        ogrencileriYaz(s);
        const qint64 satir = s.deger(QStringLiteral("select rowid from cevrim where cev_ogrno = ?"), {no}).toLongLong();
        QString kalan;
        {
            auto vt = db::Database::open(s.sinav);
            KayitliSiralariYenile(*vt, 1, ktt, SiraKapsami::hepsi());
            const SiraDeyimi d = SiraHareketiDeyimi(1, ktt, SiraHareketi::ayrilan(satir));
            vt->execute(d.sql, d.degerler, db::FailOnError);
            vt->execute(QStringLiteral("delete from cevrim where rowid = ?"), {satir}, db::FailOnError);
            vt->execute(QStringLiteral("delete from OgrenciCevaplari where ogr_numara = ?"), {no}, db::FailOnError);
            kalan = siralar(s);
            KayitliSiralariYenile(*vt, 1, ktt, SiraKapsami::hepsi());
        }
        QCOMPARE(kalan, siralar(s));
        QStringList farklar;
        for (const Ogrenci& o : ogrenciler())
            for (const SiraSutunu& c : sutunlar()) {
                if (o.no == no || o.sinavNo != 1 || (ktt && c.puan == 2))
                    continue;
                const QVariant beklenen = beklenenSira(o, c, ktt, no);
                const QVariant kayitli =
                    s.deger(QStringLiteral("select %1 from cevrim where cev_ogrno = ?").arg(QLatin1String(c.ad)), {o.no});
                if (metin(kayitli) != metin(beklenen))
                    farklar << QStringLiteral("%1 %2: %3, not %4").arg(o.no).arg(QLatin1String(c.ad), metin(kayitli),
                                                                        metin(beklenen));
            }
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
    }

    void katilaninAltindakilerDuser_data()
    {
        ogrenciSatirlari();
    }
    // A student joins a ranked exam (ties, students without a sheet or a branch, branches in other
    // letters, a score no rank counts, another exam's row): the ranks his statement leaves are
    // those of a whole ranking with him; one without a sheet is left with no rank and no score.
    void katilaninAltindakilerDuser()
    {
        QFETCH(int, no);
        QFETCH(bool, ktt);
        SinavKoku s;
        Ogrenci katilan{};
        {
            const auto toplu = s.topluYaz();
            for (const Ogrenci& o : ogrenciler())
                if (o.no != no)
                    ogrenciEkle(s, o);
                else
                    katilan = o;
        }
        hepsiniSirala(s, ktt);
        ogrenciEkle(s, katilan);
        hareketEt(s, ktt, SiraHareketi::katilan(satiri(s, no)));
        const QStringList farklar = siraFarklari(s, ogrenciler(), ktt);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
        if (!katilan.girdi)
            QVERIFY(s.deger(QStringLiteral("select Toplampuan from cevrim where cev_ogrno = ?"), {no}).isNull());
    }

    void tasinaninSiralari_data()
    {
        QTest::addColumn<int>("no");
        QTest::addColumn<bool>("subesi");
        QTest::addColumn<bool>("ktt");
        for (const bool ktt : {false, true})
            for (const bool subesi : {false, true})
                for (const Ogrenci& o : ogrenciler())
                    QTest::newRow(qPrintable(QStringLiteral("student %1 to another %2%3")
                                                 .arg(o.no)
                                                 .arg(subesi ? QStringLiteral("branch") : QStringLiteral("class"),
                                                      ktt ? QStringLiteral(", topic scan") : QString())))
                        << o.no << subesi << ktt;
    }
    // A student moves to another class of his branch, or to a class of another branch: the ranks
    // the move's statement leaves are those of a whole ranking with him in his new class.
    void tasinaninSiralari()
    {
        QFETCH(int, no);
        QFETCH(bool, subesi);
        QFETCH(bool, ktt);
        SinavKoku s;
        ogrencileriYaz(s);
        hepsiniSirala(s, ktt);
        QList<Ogrenci> hepsi = ogrenciler();
        Ogrenci& o = *std::find_if(hepsi.begin(), hepsi.end(), [no](const Ogrenci& x) { return x.no == no; });
        const QString eskiSube = o.sube.toString(), eskiSinif = o.sinif.toString();
        if (subesi)
            o.sube = grupKodu(o.sube) == QLatin1String("B") ? QStringLiteral("a") : QStringLiteral(" b");
        o.sinif = grupKodu(o.sinif) == QLatin1String("8B") ? QStringLiteral("7") : QStringLiteral("8b ");
        s.sql(QStringLiteral("update cevrim set cev_Sube = ?, cev_ogrsnf = ? where cev_ogrno = ?"), {o.sube, o.sinif, no});
        hareketEt(s, ktt, SiraHareketi::tasinan(satiri(s, no), eskiSube, eskiSinif, subesi));
        const QStringList farklar = siraFarklari(s, hepsi, ktt);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
    }

    // A seeded walk of joins, deletions, class and branch changes, sheets read for registered
    // students and corrected scores, each put right by its own statement on the ranks the others
    // left: after every step the stored ranks are those of a ranking written apart.
    void siraHareketleriDizisi_data()
    {
        QTest::addColumn<bool>("ktt");
        QTest::newRow("scores") << false;
        QTest::newRow("topic scan") << true;
    }
    void siraHareketleriDizisi()
    {
        QFETCH(bool, ktt);
        SinavKoku s;
        ogrencileriYaz(s);
        hepsiniSirala(s, ktt);
        QList<Ogrenci> hepsi = ogrenciler();
        QRandomGenerator rastgele(137);
        const auto sec = [&rastgele](const QVariantList& l) { return l[int(rastgele.bounded(int(l.size())))]; };
        const QVariantList tm{-5, 0, 100, 250, 300.5}, fm{0, 95, 150}, ozel{-1000, 1, 10, 20}, kttPuan{-3, 2, 45, 45.5};
        const QVariantList subeler{QStringLiteral("A"), QStringLiteral("a "), QStringLiteral("B"), QVariant(),
                                   QStringLiteral("i"), QStringLiteral("İ")};
        const QVariantList siniflar{QStringLiteral("7"), QStringLiteral("8B"), QStringLiteral(" 8b")};
        const auto puanla = [&](Ogrenci& o) {
            o.tm = sec(tm);
            o.fm = sec(fm);
            o.ozel = sec(ozel);
            o.ktt = sec(kttPuan);
        };
        int sonraki = 100;
        QStringList adimlar;
        for (int adim = 0; adim < 150; ++adim) {
            const int tur = int(rastgele.bounded(6));
            const qsizetype i = rastgele.bounded(int(hepsi.size()));
            Ogrenci& o = hepsi[i];
            QString ad;
            if (tur == 0 || hepsi.size() < 4) {
                Ogrenci yeni{sonraki++, 1, {}, {}, {}, {}, sec(subeler), sec(siniflar), rastgele.bounded(4) != 0};
                puanla(yeni);
                ogrenciEkle(s, yeni);
                hepsi.append(yeni);
                hareketEt(s, ktt, SiraHareketi::katilan(satiri(s, yeni.no)));
                ad = QStringLiteral("%1 joins").arg(yeni.no);
            } else if (tur == 1) {
                if (o.sinavNo == 1)
                    hareketEt(s, ktt, SiraHareketi::ayrilan(satiri(s, o.no)));
                s.sql(QStringLiteral("delete from cevrim where cev_ogrno = ?"), {o.no});
                s.sql(QStringLiteral("delete from OgrenciCevaplari where ogr_numara = ?"), {o.no});
                ad = QStringLiteral("%1 leaves").arg(o.no);
                hepsi.removeAt(i);
            } else if (tur == 2 || tur == 3) {
                const QString eskiSube = o.sube.toString(), eskiSinif = o.sinif.toString();
                if (tur == 3)
                    o.sube = sec(subeler);
                o.sinif = sec(siniflar);
                s.sql(QStringLiteral("update cevrim set cev_Sube = ?, cev_ogrsnf = ? where cev_ogrno = ?"), {o.sube, o.sinif, o.no});
                if (o.girdi && o.sinavNo == 1)
                    hareketEt(s, ktt, SiraHareketi::tasinan(satiri(s, o.no), eskiSube, eskiSinif, grupKodu(eskiSube) != grupKodu(o.sube)));
                ad = QStringLiteral("%1 to %2/%3").arg(o.no).arg(o.sube.toString(), o.sinif.toString());
            } else if (o.sinavNo == 1) {
                // A sheet read for a registered student, or a student's scores corrected: he
                // leaves the ranking with his old scores and joins it with the new.
                if (o.girdi)
                    hareketEt(s, ktt, SiraHareketi::ayrilan(satiri(s, o.no)));
                o.girdi = true;
                puanla(o);
                s.sql(QStringLiteral("update cevrim set Toplampuan = ?, Fenpuan = ?, OZLPuan = ?, KTTPuan = ? where cev_ogrno = ?"),
                      {o.tm, o.fm, o.ozel, o.ktt, o.no});
                s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap = 'ABCD' where ogr_numara = ?"), {o.no});
                hareketEt(s, ktt, SiraHareketi::katilan(satiri(s, o.no)));
                ad = QStringLiteral("%1 scored").arg(o.no);
            }
            adimlar << ad;
            const QStringList farklar = siraFarklari(s, hepsi, ktt);
            QVERIFY2(farklar.isEmpty(), qPrintable(adimlar.join(QStringLiteral(", ")) + QStringLiteral(": ")
                                                   + farklar.join(QStringLiteral("; "))));
        }
    }
};

QTEST_MAIN(tst_kayitlisiralar)
#include "tst_kayitlisiralar.moc"
