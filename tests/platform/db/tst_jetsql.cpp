#include "platform/db/JetSql.h"

#include <QtTest>

using db::JetSql;

class TestJetSql : public QObject {
    Q_OBJECT
private slots:
    void rewrite_data();
    void rewrite();
};

void TestJetSql::rewrite_data()
{
    QTest::addColumn<QString>("jet");
    QTest::addColumn<QString>("sqlite");

    QTest::newRow("delete star") << "Delete * From Kullanicilar Where Usr_KullaniciAdi=?"
                                 << "Delete From Kullanicilar Where Usr_KullaniciAdi=?";
    QTest::newRow("delete star trailing semicolon") << "DELETE * FROM KV_Kazanimlar WHERE GUID = ?;"
                                                    << "DELETE FROM KV_Kazanimlar WHERE GUID = ?;";
    QTest::newRow("bound value after function")
        << "select * from c where trim(cev_ogrsnf) >= ? and x in (?, ?)"
        << "select * from c where trim(cev_ogrsnf) >= ? COLLATE TRNOCASE and x in (?, ?)";
    QTest::newRow("value before function")
        << "select * from c where 'A' = mid(ogr_cevap,P,1) or ? <> ucase (x)"
        << "select * from c where 'A' COLLATE TRNOCASE = mid(ogr_cevap,P,1) or ? COLLATE TRNOCASE <> ucase (x)";
    QTest::newRow("delete table star") << "delete cevrim.* from cevrim"
                                       << "delete from cevrim";
    QTest::newRow("star elsewhere stays") << "select * from t where a*2 > 3"
                                          << "select * from t where a*2 > 3";
    QTest::newRow("amp chain in parens")
        << "Select (B.Adi & ' ' & U.Adi) as aranan from B"
        << "Select (ifnull(B.Adi,'') || ' ' || ifnull(U.Adi,'')) as aranan from B";
    QTest::newRow("amp inside function argument")
        << "select * from c where instr(1,'{8A},', '{' & cev_ogrsnf & '},')>0"
        << "select * from c where instr(1,'{8A},', '{' || ifnull(cev_ogrsnf,'') || '},')>0";
    QTest::newRow("amp operand spans arithmetic and calls")
        << "select 'x' & a + 1 & mid(b, 2, 1) as k from t"
        << "select 'x' || ifnull(a + 1,'') || ifnull(mid(b, 2, 1),'') as k from t";
    QTest::newRow("amp operand is a Left call")
        << "select Left(ad, 1) & '.' from t left join u on t.a = u.a"
        << "select ifnull(Left(ad, 1),'') || '.' from t left join u on t.a = u.a";
    QTest::newRow("amp stops at comparison")
        << "select * from t where a & b = 'ab'"
        << "select * from t where ifnull(a,'') || ifnull(b,'') = 'ab' COLLATE TRNOCASE";
    QTest::newRow("qualified column keeps its own collation")
        << "select * from t where t.a = ? and (? <> [b]) and c + 1 = '2'"
        << "select * from t where t.a = ? and (? <> [b]) and c + 1 = '2' COLLATE TRNOCASE";
    QTest::newRow("amp inside literal stays") << "select 'a & b' from t" << "select 'a & b' from t";
    QTest::newRow("double-quoted literal")
        << "Select * from cevrim Where cevrim.cev_ogradsoyad = \"O'Brien \"\"K\"\"\""
        << "Select * from cevrim Where cevrim.cev_ogradsoyad = 'O''Brien \"K\"'";
    QTest::newRow("single-quoted with doubled quote")
        << "select * from t where a = 'it''s'" << "select * from t where a = 'it''s'";
    QTest::newRow("literal compared after function")
        << "select * from c where trim(cev_ogrsnf)='8a'"
        << "select * from c where trim(cev_ogrsnf)='8a' COLLATE TRNOCASE";
    QTest::newRow("literal not compared keeps")
        << "insert into t (a) values ('x')" << "insert into t (a) values ('x')";
    QTest::newRow("brackets stay")
        << "SELECT MAX([No]) AS MaxBul FROM [Opt Formlar] where [a&b] > 0"
        << "SELECT MAX([No]) AS MaxBul FROM [Opt Formlar] where [a&b] > 0";
    QTest::newRow("like pattern untouched") << "select * from k where konuad like 't*'"
                                           << "select * from k where konuad like 't*'";
}

void TestJetSql::rewrite()
{
    QFETCH(QString, jet);
    QFETCH(QString, sqlite);
    QCOMPARE(JetSql::rewrite(jet), sqlite);
}

QTEST_APPLESS_MAIN(TestJetSql)
#include "tst_jetsql.moc"
