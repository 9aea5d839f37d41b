#include "linked/SifreliAlanlar.h"

#include "core/WorkingContext.h"
#include "linked/SifreKutulari.h"
#include "platform/db/Recordset.h"
#include "support/PencereTestleri.h"
#include "support/SifreliKayitlar.h"

#include <QTemporaryDir>

namespace {

struct Ogrenci {
    double diploma = 85.5;
    QString adres = QStringLiteral("Atatürk Cad. No:5 Ankara");
    QString veliEmail = QStringLiteral("veli.yilmaz@okul.test");
    QString mernis = QStringLiteral("12345678901");
    QString cilt = QStringLiteral("C12b");
    QString anneAdi = QStringLiteral("Ayse");
    QString anaAdi = QStringLiteral("Fatma");
    QString yilsonu = QStringLiteral("A85");
};

QList<QVariantList> tumSatirlar(db::Database& v)
{
    QList<QVariantList> sonuc;
    auto rs = v.openRecordset(QStringLiteral("SELECT * FROM OgrenciMain ORDER BY Ogr_Numarasi"), {}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QVariantList satir;
        for (int i = 0; i < rs->fieldCount(); ++i)
            satir << rs->value(i);
        sonuc << satir;
    }
    return sonuc;
}

} // namespace

class TstSifreliAlanlar : public QObject {
    Q_OBJECT
    QTemporaryDir kok;
    std::unique_ptr<db::Database> v;
    std::unique_ptr<SahteDiyaloglar> d;

    void kaydet(int no, const SifreYazici& y, const Ogrenci& o, bool notBasligi = false)
    {
        const bool sayiTipi = y.tip <= 5;
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Not_Fld_Crypt, Ogr_Diploma_Notu, Ogr_Adres, "
                                  "Ogr_Veli_Email, Ogr_MernisNo, Ogr_Nufus_Cilt, Ogr_Anne_Adi, Ogr_Nufus_Ana_Adi, "
                                  "N_Yilsonunotu) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                   {no, notBasligi ? QVariant() : QVariant(y.baslik()), notBasligi ? QVariant(y.baslik()) : QVariant(),
                    // A number column cannot hold the symbols of the key-text types.
                    sayiTipi ? QVariant(y.sayi(o.diploma)) : QVariant(),
                    sayiTipi ? o.adres : y.metin(o.adres), sayiTipi ? o.veliEmail : y.metin(o.veliEmail),
                    sayiTipi ? o.mernis : y.metin(o.mernis, true), sayiTipi ? o.cilt : y.metin(o.cilt, true),
                    sayiTipi ? o.anneAdi : y.metin(o.anneAdi, true), sayiTipi ? o.anaAdi : y.metin(o.anaAdi, true),
                    // Deciphered twice in the newer grade group.
                    notBasligi ? y.metin(y.metin(o.yilsonu, false, y.tip != 6), false, y.tip != 6) : o.yilsonu});
    }

    std::unique_ptr<db::Recordset> kayit(int no)
    {
        return v->openRecordset(QStringLiteral("SELECT * FROM OgrenciMain WHERE Ogr_Numarasi = ?"), {no}, db::RsType::Dynaset);
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        ctxSifirla();
        ctx().VeriYolu = kok.path();
        QFile::remove(kok.filePath(QStringLiteral("OGRENCI.MDB")));
        v = db::Database::create(kok.filePath(QStringLiteral("OGRENCI.MDB")));
        OgrenciMainOlustur(*v);
        d = std::make_unique<SahteDiyaloglar>();
    }
    void cleanup()
    {
        d->dogrula();
        d.reset();
        v.reset();
    }

    void everyTypeReadsPlainInTheEditBuffer_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("katman");
        QTest::addColumn<int>("alfabe");
        for (int tip = 1; tip <= 8; ++tip)
            for (int katman : {0, 1})
                QTest::addRow("type %d, layer %d", tip, katman) << tip << katman << (tip == 4 ? 60 : tip * 3 % 7);
    }
    void everyTypeReadsPlainInTheEditBuffer()
    {
        QFETCH(int, tip);
        QFETCH(int, katman);
        QFETCH(int, alfabe);
        const Ogrenci o;
        const SifreYazici y(quint8(tip), katman, alfabe);
        kaydet(1, y, o);
        const auto once = tumSatirlar(*v);
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, 1);
        QCOMPARE(rs->editMode(), db::Recordset::EditMode::Editing);
        if (tip <= 5)
            QCOMPARE(rs->value(QStringLiteral("Ogr_Diploma_Notu")).toDouble(), o.diploma);
        QVERIFY(rs->value(QStringLiteral("Ogr_Fld_Crypt")).toString().startsWith(QStringLiteral("RD")));
        QCOMPARE(rs->value(QStringLiteral("Ogr_Fld_Crypt")).toString().mid(2), y.baslik().mid(2));
        if (tip >= 6) {
            QCOMPARE(rs->value(QStringLiteral("Ogr_Adres")).toString(), o.adres);
            QCOMPARE(rs->value(QStringLiteral("Ogr_Veli_Email")).toString(), o.veliEmail);
            QCOMPARE(rs->value(QStringLiteral("Ogr_MernisNo")).toString(), o.mernis);
            QCOMPARE(rs->value(QStringLiteral("Ogr_Nufus_Cilt")).toString(), o.cilt);
            QCOMPARE(rs->value(QStringLiteral("Ogr_Anne_Adi")).toString(), o.anneAdi);
            QCOMPARE(rs->value(QStringLiteral("Ogr_Nufus_Ana_Adi")).toString(), o.anaAdi);
        } else {
            // Only the first column of the student group carries the digit permutation.
            QCOMPARE(rs->value(QStringLiteral("Ogr_Adres")).toString(), o.adres);
        }
        rs->moveNext();
        rs.reset();
        QCOMPARE(tumSatirlar(*v), once);
    }

    void gradeGroupDecipheredTwiceAndDigitsOnlyForBlockKeys_data()
    {
        QTest::addColumn<int>("tip");
        QTest::newRow("type 6") << 6;
        QTest::newRow("type 7") << 7;
        QTest::newRow("type 8") << 8;
    }
    void gradeGroupDecipheredTwiceAndDigitsOnlyForBlockKeys()
    {
        QFETCH(int, tip);
        const Ogrenci o;
        const SifreYazici y{quint8(tip)};
        kaydet(1, y, o, true);
        const QString saklanan = kayit(1)->value(QStringLiteral("N_Yilsonunotu")).toString();
        if (tip != 6)
            QCOMPARE(saklanan.at(0), QLatin1Char('A'));  // a letter stays as it is
        QVERIFY(saklanan.mid(1) != o.yilsonu.mid(1));
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, 0);
        QCOMPARE(rs->value(QStringLiteral("N_Yilsonunotu")).toString(), o.yilsonu);
    }

    void nothingHappensWithoutAHeaderColumn_data()
    {
        QTest::addColumn<int>("grup");
        QTest::newRow("group 4") << 4;
        QTest::newRow("group 9") << 9;
        QTest::newRow("group -1") << -1;
        QTest::newRow("group 2: no column") << 2;
    }
    void nothingHappensWithoutAHeaderColumn()
    {
        QFETCH(int, grup);
        kaydet(1, SifreYazici(6), Ogrenci());
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, grup);
        QCOMPARE(rs->editMode(), db::Recordset::EditMode::None);
    }

    void plainRecordOpensTheEditOnly()
    {
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Adres, Ogr_Fld_Crypt) VALUES (1, 'Ankara', NULL)"));
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Adres, Ogr_Fld_Crypt) VALUES (2, 'İzmir', '')"));
        for (int no : {1, 2}) {
            auto rs = kayit(no);
            const QString adres = rs->value(QStringLiteral("Ogr_Adres")).toString();
            SifreliAlanlariCoz(*rs, 1, 1);
            QCOMPARE(rs->editMode(), db::Recordset::EditMode::Editing);
            QCOMPARE(rs->value(QStringLiteral("Ogr_Adres")).toString(), adres);
        }
    }

    void numbersKeepTheirWholePart()
    {
        SifreYazici y(3);
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Ogr_Diploma_Notu) VALUES (1, ?, NULL)"),
                   {y.baslik()});
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Ogr_Diploma_Notu) VALUES (2, ?, ?)"),
                   {y.baslik(), y.sayi(85.5)});
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, 1);
        // Null counts as 0: its six zero decimals are deciphered into a fraction.
        int sifir = 0;
        while (y.rakamlar[size_t(sifir)] != 0)
            ++sifir;
        QCOMPARE(rs->value(QStringLiteral("Ogr_Diploma_Notu")).toDouble(), QString(QStringLiteral("0.") + QString(6, QChar('0' + sifir))).toDouble());
        rs = kayit(2);
        QCOMPARE(std::trunc(rs->value(QStringLiteral("Ogr_Diploma_Notu")).toDouble()), 85.0);
        SifreliAlanlariCoz(*rs, 1, 1);
        QCOMPARE(rs->value(QStringLiteral("Ogr_Diploma_Notu")).toDouble(), 85.5);
    }

    void textOutsideTheKeyIsNotWritten()
    {
        SifreYazici y(6);
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Ogr_Adres) VALUES (1, ?, '@ @')"),
                   {y.baslik()});
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, 1);
        QCOMPARE(rs->value(QStringLiteral("Ogr_Adres")).toString(), QStringLiteral("@ @"));
        QVERIFY(rs->value(QStringLiteral("Ogr_Fld_Crypt")).toString().startsWith(QStringLiteral("RD")));
    }

    void refusedHeaders_data()
    {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("surum");
        SifreYazici dokuz(9);
        SifreYazici sifir(0);
        QTest::newRow("type 9") << dokuz.baslik() << true;
        QTest::newRow("type 0") << sifir.baslik() << true;
        QTest::newRow("too short") << QStringLiteral("RD") << false;
    }
    void refusedHeaders()
    {
        QFETCH(QString, baslik);
        QFETCH(bool, surum);
        const Ogrenci o;
        v->execute(QStringLiteral("INSERT INTO OgrenciMain (Ogr_Numarasi, Ogr_Fld_Crypt, Ogr_Adres) VALUES (1, ?, ?)"),
                   {baslik, o.adres});
        if (surum)
            d->kutular.expect({.textContains = QStringLiteral("Kullandığınız programın versiyonu, MARUN Okul programına ait "
                                                              "bilgileri okumak için yenilenmelidir.\r\n\r\nLütfen bağlı "
                                                              "bulunduğunuz MARUN Bayisini arayınız."),
                               .icon = Icon::Critical});
        d->kutular.expect({.textContains = QStringLiteral("Öğrenciye ait Notlar okunamamıştır. \r\nLütfen Marun Bayi'ne başvurunuz. ."),
                           .icon = Icon::Critical});
        auto rs = kayit(1);
        SifreliAlanlariCoz(*rs, 1, 1);
        QCOMPARE(rs->value(QStringLiteral("Ogr_Fld_Crypt")).toString(), baslik);
        QCOMPARE(rs->editMode(), db::Recordset::EditMode::Editing);
    }

    void layerDigitAboveOneDeciphersNothing()
    {
        SifreYazici y(6, 2);
        const Ogrenci o;
        kaydet(1, y, o);
        auto rs = kayit(1);
        const QString adres = rs->value(QStringLiteral("Ogr_Adres")).toString();
        SifreliAlanlariCoz(*rs, 1, 1);
        QCOMPARE(rs->value(QStringLiteral("Ogr_Adres")).toString(), adres);
        QVERIFY(!rs->value(QStringLiteral("Ogr_Fld_Crypt")).toString().startsWith(QStringLiteral("RD")));
    }
};

QTEST_MAIN(TstSifreliAlanlar)
#include "tst_sifrelialanlar.moc"
