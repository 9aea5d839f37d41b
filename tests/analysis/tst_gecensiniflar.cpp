#include "support/SinavKurucu.h"

#include "analysis/GecenSiniflar.h"
#include "core/SinavaGirenler.h"
#include "core/SinifSecenekleri.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QtTest>

// The class list that a pass over the students who sat makes from the classes it saw is the one
// the class lists read from the same students: the same names in the same order, and each
// stored (branch, class) named alike, whatever spellings, blanks and Nulls the rows hold.
class TstGecenSiniflar : public QObject {
    Q_OBJECT

    using Cift = std::pair<QVariant, QVariant>;  // a sitting student's stored branch and class

private slots:
    void theListOfThePassIsTheExamsList_data()
    {
        QTest::addColumn<QList<Cift>>("ciftler");
        const QVariant yok;
        QTest::newRow("one branch") << QList<Cift>{{yok, "5A"}, {yok, "5B"}, {yok, "5A"}};
        QTest::newRow("Null and empty branch, class spelt twice") << QList<Cift>{{"", "5A"}, {yok, "5a"}, {"", "5b"}};
        QTest::newRow("two branches, spelt twice") << QList<Cift>{{"MERKEZ", "8C"}, {"ŞUBE 2", "8C"}, {"merkez", "8c"}};
        QTest::newRow("no class") << QList<Cift>{{yok, yok}, {"A", ""}, {"A", "7 A"}, {"", yok}};
        QTest::newRow("blanks around") << QList<Cift>{{" MERKEZ ", "8C"}, {"MERKEZ", "8C "}, {"MERKEZ", " 8C"}};
        QTest::newRow("Turkish letters") << QList<Cift>{{"izmir", "8Ç"}, {"İZMİR", "8ç"}, {"IZMIR", "8c"}};
        QTest::newRow("a branch beside none") << QList<Cift>{{yok, "6A"}, {"MERKEZ", "6A"}, {"merkez", "6a"}};
    }

    void theListOfThePassIsTheExamsList()
    {
        QFETCH(QList<Cift>, ciftler);
        TestSinavi sinav(3);
        int no = 0;
        for (const Cift& c : ciftler) {
            sinav.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_sube, cev_ogrsnf) values (3, ?, ?, ?)"),
                      {++no, c.first, c.second});
            sinav.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, 'A', 'A')"),
                      {no});
        }
        // A student without a sheet, in a class of his own, is in neither list.
        sinav.ogrenciEkle(3, ++no, QStringLiteral("Girmeyen"), QStringLiteral("9Z"), {}, QString());

        auto vt = db::Database::open(sinav.sinav);
        const SinifSecenekleri beklenen = SinavSiniflari(*vt);
        GecenSiniflar gecen;
        db::Statement rs(*vt, QStringLiteral("select cev_sube, cev_ogrsnf from cevrim cross join OgrenciCevaplari "
                                             "where cev_ogrno = ogr_numara and %1")
                                  .arg(GirenCevapKosulu()));
        rs.query();
        while (rs.next()) {
            const std::pair<QString, QString>& c = gecen.cift(gecen.yer(rs.handle(), 0, 1));
            QCOMPARE(c.first, rs.text(0));
            QCOMPARE(c.second, rs.text(1));
        }
        const SinifSecenekleri liste = gecen.secenekler();
        QCOMPARE(liste.adlar(), beklenen.adlar());
        QCOMPARE(liste.adlar(false), beklenen.adlar(false));
        QCOMPARE(liste.subeli(), beklenen.subeli());
        for (size_t i = 0; i < gecen.sayi(); ++i)
            QCOMPARE(liste.ad(gecen.cift(i).first, gecen.cift(i).second),
                     beklenen.ad(gecen.cift(i).first, gecen.cift(i).second));
    }
};

QTEST_MAIN(TstGecenSiniflar)
#include "tst_gecensiniflar.moc"
