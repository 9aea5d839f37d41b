// The stored ranks put right after a change of the students: in the groups the change touched
// (the whole exam, branches, classes within their branches), every rank as a ranking of the stored
// scores written here gives it; outside them, nothing written. A student who leaves lowers by one
// the ranks below his own, which is what ranking the students left gives.

#include "SinavKoku.h"

#include "scoring/YenidenHesaplama.h"

#include <QLocale>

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

// The rank columns: the score they rank (0 first, 1 private-school, 2 second) and the scope (0
// exam, 1 branch, 2 class within the branch).
struct SiraSutunu {
    const char* ad;
    int puan;
    int kapsam;
};
constexpr SiraSutunu sutunlar[] = {{"cev_der_top", 0, 0},  {"cev_sube_top", 0, 1},  {"cev_sin_top", 0, 2},
                                   {"cev_der_ozel", 1, 0}, {"cev_sube_ozel", 1, 1}, {"cev_sin_ozel", 1, 2},
                                   {"cev_der_fen", 2, 0},  {"cev_sube_fen", 2, 1},  {"cev_sin_fen", 2, 2}};

QString grup(const QVariant& v)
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

// One more than those of the scope who sat with a higher score (student `ayrilan` gone); no rank
// below -999 (0), none for a student who did not sit (Null).
QVariant beklenenSira(const Ogrenci& o, const SiraSutunu& s, bool ktt, int ayrilan = 0)
{
    if (!o.girdi)
        return QVariant();
    const double p = puan(o, s.puan, ktt);
    if (p <= -999)
        return 0;
    int n = 1;
    for (const Ogrenci& b : ogrenciler())
        if (b.sinavNo == 1 && b.no != ayrilan && b.girdi && puan(b, s.puan, ktt) > -999 && puan(b, s.puan, ktt) > p
            && (s.kapsam < 1 || grup(b.sube) == grup(o.sube)) && (s.kapsam < 2 || grup(b.sinif) == grup(o.sinif)))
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
        return std::any_of(k.subeler.cbegin(), k.subeler.cend(), [&](const QString& s) { return grup(s) == grup(o.sube); });
    return std::any_of(k.siniflar.cbegin(), k.siniflar.cend(), [&](const auto& s) {
        return grup(s.first) == grup(o.sube) && grup(s.second) == grup(o.sinif);
    });
}

QString metin(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("null") : QString::number(v.toDouble());
}

// The students of the table stored with every rank wrong, so that a rank left unwritten shows.
void ogrencileriYaz(const SinavKoku& s)
{
    const auto toplu = s.topluYaz();
    for (const Ogrenci& o : ogrenciler()) {
        const QStringList atamalar(qsizetype(std::size(sutunlar)), QStringLiteral("999"));
        s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_Sube, cev_ogrsnf, Toplampuan, Fenpuan, "
                             "OZLPuan, KTTPuan, cev_der_top, cev_sube_top, cev_sin_top, cev_der_ozel, cev_sube_ozel, "
                             "cev_sin_ozel, cev_der_fen, cev_sube_fen, cev_sin_fen) values (?, ?, ?, ?, ?, ?, ?, ?, %1)")
                  .arg(atamalar.join(QStringLiteral(", "))),
              {o.sinavNo, o.no, o.sube, o.sinif, o.tm, o.fm, o.ozel, o.ktt});
        // A student typed in before his sheet keeps an answers row without answers.
        s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (?, ?)"),
              {o.no, o.girdi ? QVariant(QStringLiteral("ABCD")) : QVariant()});
    }
}

// Every rank column of every row, in rowid order.
QString siralar(const SinavKoku& s)
{
    QStringList l;
    for (const SiraSutunu& c : sutunlar)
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
        SiraKapsami uyelik, sinif, sube;
        // The groups as a store names them: its own spelling of a branch and class.
        uyelik.uyelikDegisti(QStringLiteral("a "), QStringLiteral("8b"));
        sinif.sinifDegisti(QStringLiteral("A"), QStringLiteral("7"), QStringLiteral(" 8B"));
        sube.subeler << QStringLiteral("i");
        QTest::newRow("every group") << SiraKapsami::hepsi() << false;
        QTest::newRow("every group, topic scan") << SiraKapsami::hepsi() << true;
        QTest::newRow("a student of A/8B joins") << uyelik << false;
        QTest::newRow("a student of A moves from 7 to 8B") << sinif << false;
        QTest::newRow("a branch, Turkish i") << sube << false;
        QTest::newRow("nothing") << SiraKapsami() << false;
    }
    void kapsamdakilerSiralanir()
    {
        QFETCH(SiraKapsami, kapsam);
        QFETCH(bool, ktt);
        SinavKoku s;
        ogrencileriYaz(s);
        {
            auto vt = db::Database::open(s.sinav);
            KayitliSiralariYenile(*vt, 1, ktt, kapsam);
        }
        QStringList farklar;
        for (const Ogrenci& o : ogrenciler()) {
            for (const SiraSutunu& c : sutunlar) {
                // A topic-scan exam has no second-score ranks; another exam's rows are not its.
                const bool yazilir = o.sinavNo == 1 && !(ktt && c.puan == 2) && kapsamda(kapsam, o, c.kapsam);
                const QVariant beklenen = yazilir ? beklenenSira(o, c, ktt) : QVariant(999);
                const QVariant kayitli =
                    s.deger(QStringLiteral("select %1 from cevrim where cev_ogrno = ?").arg(QLatin1String(c.ad)), {o.no});
                if (metin(kayitli) != metin(beklenen))
                    farklar << QStringLiteral("%1 %2: %3, not %4").arg(o.no).arg(QLatin1String(c.ad), metin(kayitli),
                                                                        metin(beklenen));
            }
            // A student without a sheet keeps no score where his groups were ranked.
            const bool puansiz = !o.girdi && (kapsamda(kapsam, o, 0) || kapsamda(kapsam, o, 1) || kapsamda(kapsam, o, 2));
            const QVariant tm = s.deger(QStringLiteral("select Toplampuan from cevrim where cev_ogrno = ?"), {o.no});
            if (metin(tm) != metin(puansiz ? QVariant() : o.tm))
                farklar << QStringLiteral("%1 Toplampuan: %2").arg(o.no).arg(metin(tm));
        }
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
    }

    void ayrilaninAltindakilerYukselir_data()
    {
        QTest::addColumn<int>("no");
        QTest::addColumn<bool>("ktt");
        for (const bool ktt : {false, true})
            for (const Ogrenci& o : ogrenciler())
                QTest::newRow(qPrintable(QStringLiteral("student %1%2").arg(o.no).arg(ktt ? QStringLiteral(", topic scan") : QString())))
                    << o.no << ktt;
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
            const SiraDeyimi d = AyrilanSiraDeyimi(1, ktt, satir);
            vt->execute(d.sql, d.degerler, db::FailOnError);
            vt->execute(QStringLiteral("delete from cevrim where rowid = ?"), {satir}, db::FailOnError);
            vt->execute(QStringLiteral("delete from OgrenciCevaplari where ogr_numara = ?"), {no}, db::FailOnError);
            kalan = siralar(s);
            KayitliSiralariYenile(*vt, 1, ktt, SiraKapsami::hepsi());
        }
        QCOMPARE(kalan, siralar(s));
        QStringList farklar;
        for (const Ogrenci& o : ogrenciler())
            for (const SiraSutunu& c : sutunlar) {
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
};

QTEST_MAIN(tst_kayitlisiralar)
#include "tst_kayitlisiralar.moc"
