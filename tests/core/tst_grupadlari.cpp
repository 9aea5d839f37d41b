// A group's key in C++ and its column term in SQL tell the same texts apart: the Turkish letters
// whose capitals differ from other languages', letter case and blanks around.

#include "core/CoreTestRoot.h"
#include "core/GrupAdlari.h"
#include "platform/db/Database.h"

#include <QtTest>

namespace {

// Null among them, as the program reads it: empty.
const QStringList kYazimlar{"8A", "8a", " 8A ", "8A B", "8i", "8İ", "8ı", "8I", "ÇA", "ça", "", "  ", QString(), "8Ş", "8s"};

} // namespace

class TstGrupAdlari : public QObject {
    Q_OBJECT
private slots:
    void keyAndColumnTermAgree_data();
    void keyAndColumnTermAgree();
    void listNamesEachGroupOnce();
};

void TstGrupAdlari::keyAndColumnTermAgree_data()
{
    QTest::addColumn<QString>("kayitli");
    for (const QString& y : kYazimlar)
        QTest::newRow(y.isNull() ? "Null" : qPrintable(QLatin1Char('"') + y + QLatin1Char('"'))) << y;
}

void TstGrupAdlari::keyAndColumnTermAgree()
{
    QFETCH(QString, kayitli);
    CoreTestRoot kok;
    const QString sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
    CoreTestRoot::sql(sinav, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrsnf) values (1, ?)"),
                      {kayitli.isNull() ? QVariant() : QVariant(kayitli)});
    for (const QString& aranan : kYazimlar) {
        const bool sqlde = CoreTestRoot::tekDeger(sinav, QStringLiteral("select count(*) from cevrim where %1 = ?")
                                                             .arg(GrupSutunu(QStringLiteral("cev_ogrsnf"))),
                                                  {GrupAdi(aranan)})
                               .toInt() == 1;
        QVERIFY2(AyniGrup(kayitli, aranan) == sqlde, qPrintable(aranan));
        QCOMPARE(GrupSecimi({aranan})(kayitli), sqlde);
    }
}

void TstGrupAdlari::listNamesEachGroupOnce()
{
    CoreTestRoot kok;
    const QString sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
    for (const QString& y : kYazimlar)
        CoreTestRoot::sql(sinav, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrsnf) values (1, ?)"),
                          {y.isNull() ? QVariant() : QVariant(y)});
    const auto vt = db::Database::open(sinav);
    // Null and blanks are the class ""; of a group's spellings the capitals are shown.
    QCOMPARE(GrupAdlariniOku(*vt, QStringLiteral("cev_ogrsnf"), QStringLiteral("cevrim where cev_sinavno = ?"), {1}),
             (QStringList{"", "8A", "8A B", "8I", "8İ", "8s", "8Ş", "ÇA"}));
}

QTEST_MAIN(TstGrupAdlari)
#include "tst_grupadlari.moc"
