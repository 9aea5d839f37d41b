// Look-ups of stored student data and of the answer key's completeness.

#include "SinavKoku.h"

#include "scoring/CevapAnahtariKontrol.h"
#include "scoring/OgrenciBakis.h"

class TstBakislar : public QObject {
    Q_OBJECT
private slots:
    void kitapcikTuru_data();
    void kitapcikTuru();
    void adSoyad_data();
    void adSoyad();
    void anahtarEksik_data();
    void anahtarEksik();
};

void TstBakislar::kitapcikTuru_data()
{
    QTest::addColumn<QString>("numara");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<int>("besDers");
    QTest::newRow("empty number") << "  " << 1 << "A" << 1;
    QTest::newRow("number 0") << " 0 " << 1 << "A" << 1;
    QTest::newRow("no row") << "99" << 1 << "A" << 1;
    QTest::newRow("own letter, case kept") << " 5 " << 1 << "c" << 1;
    QTest::newRow("empty own letter falls back") << "5" << 2 << "B" << 1;
    QTest::newRow("code 0 is the student's booklet") << "5" << 0 << "B" << 1;
    QTest::newRow("code without a column is the student's booklet") << "5" << 3 << "B" << 1;
    QTest::newRow("code 11") << "5" << 11 << "B" << 1;
    QTest::newRow("blank own letter falls back") << "7" << 1 << "B" << 1;
    QTest::newRow("nothing stored gives empty") << "6" << 7 << "" << 1;
    QTest::newRow("leading zeros") << "0005" << 4 << "D" << 1;
    // A nine-course sheet has one booklet for every course: its course columns are not read.
    QTest::newRow("nine courses: own letter not read") << "5" << 1 << "B" << 0;
    QTest::newRow("nine courses: Fen column not read") << "5" << 4 << "B" << 0;
    QTest::newRow("nine courses: Geometri") << "5" << 3 << "B" << 0;
    QTest::newRow("nine courses: no row") << "99" << 1 << "A" << 0;
}

void TstBakislar::kitapcikTuru()
{
    QFETCH(QString, numara);
    QFETCH(int, kod);
    QFETCH(QString, beklenen);
    QFETCH(int, besDers);
    SinavKoku kok;
    ctx().BesDers = quint8(besDers);
    kok.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_kitap, KitapcikTuruTurkce, "
                           "KitapcikTuruMatematik, KitapcikTuruFen) values (5, 'B', 'c', '', 'D')"));
    kok.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_kitap) values (6, null)"));
    kok.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_kitap, KitapcikTuruTurkce) values (7, 'B', ' ')"));
    QCOMPARE(KitapcikTuruGetir(numara, qint16(kod)), beklenen);
}

void TstBakislar::adSoyad_data()
{
    QTest::addColumn<QString>("numara");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("stored, trimmed") << "12" << "Ayşe Yılmaz";
    QTest::newRow("other exam only") << "13" << "";
    QTest::newRow("number 0") << "0" << "";
    QTest::newRow("no row") << "14" << "";
}

void TstBakislar::adSoyad()
{
    QFETCH(QString, numara);
    QFETCH(QString, beklenen);
    SinavKoku kok;
    kok.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad) values "
                           "(1, 12, ' Ayşe Yılmaz '), (2, 13, 'Başka Sınav'), (1, 0, 'Sıfır')"));
    QCOMPARE(OgrenciAdSoyadGetir(numara), beklenen);
    QVERIFY(ctx().SinavDbAcik == (numara != QLatin1String("0")));
}

void TstBakislar::anahtarEksik_data()
{
    QTest::addColumn<QString>("satirlar");   // values of (k_derskodu, k_kitap_A, k_cevap_A, k_kitap_B, k_cevap_B)
    QTest::addColumn<bool>("eksik");
    QTest::newRow("complete") << "(1, 1, 'A', 2, 'B'), (1, 2, 'C', 1, 'D')" << false;
    QTest::newRow("blank letter in B") << "(1, 1, 'A', 2, ' '), (1, 2, 'C', 1, 'D')" << true;
    QTest::newRow("null letter in A") << "(1, 1, null, 1, 'B')" << true;
    QTest::newRow("B without a place") << "(1, 1, 'A', 0, null)" << false;
    QTest::newRow("course without questions") << "(3, 1, '', 1, '')" << false;
}

void TstBakislar::anahtarEksik()
{
    QFETCH(QString, satirlar);
    QFETCH(bool, eksik);
    SinavKoku kok;
    kok.dersler({{1, {QStringLiteral("Türkçe"), 2}}});
    kok.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitap_A, k_cevap_A, k_kitap_B, k_cevap_B) values ")
            + satirlar);
    kok.sql(QStringLiteral("update Kitap set k_kitapsira = 4"));
    // Booklet C is not used: a missing C letter never counts.
    kok.sql(QStringLiteral("update Kitap set k_kitap_C = 1, k_cevap_C = null"));
    QCOMPARE(CevapAnahtariEksikKontrol(), eksik);
    QVERIFY(!ctx().SinavDbAcik);
}

QTEST_GUILESS_MAIN(TstBakislar)
#include "tst_bakislar.moc"
