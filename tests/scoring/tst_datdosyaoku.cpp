#include "SinavKoku.h"

#include "scoring/DatDosyaOku.h"
#include "support/OkunamazDosya.h"

#include <QFile>

// Answer keys read from an optical data file.
class TstDatDosyaOku : public QObject {
    Q_OBJECT

    // Türkçe with 5 questions and Matematik with 4; booklet A's key stored, booklet B's places
    // equal to the question numbers and its letters "X".
    static void sinavHazirla(SinavKoku& k)
    {
        k.dersler({{1, {QStringLiteral("Türkçe"), 5}}, {2, {QStringLiteral("Matematik"), 4}}});
        k.sql(QStringLiteral("insert into OptikSabit (op_sinavno, ogrno, ogrbas, ogrbit, kitapcinsi, kitapbas, kitapbit, "
                             "turkce, turbas, turbit, matematik, matbas, matbit) "
                             "values (1, -1, 1, 4, -1, 5, 5, -1, 6, 10, -1, 11, 14)"));
        for (int ders : {1, 2})
            for (int q = 1; q <= (ders == 1 ? 5 : 4); ++q)
                k.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                     "k_cevap_A, k_cevap_B) values (?, 4, ?, ?, ?, 'A', 'X')"),
                      {ders, q, q, q});
    }

    static QString dosya(const SinavKoku& k, const QString& satirlar)
    {
        const QString yol = k.yol(QStringLiteral("optik.dat"));
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly))
            f.write(satirlar.toLatin1());
        return yol;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted"))); }

    void aBookletKeyIsStoredInItsPlaces()
    {
        SinavKoku k;
        sinavHazirla(k);
        VeriDosyalariniAc(SINAV_DB);
        k.kutular.expect({.textContains = QStringLiteral("B kitabına ait cevap anahtarı bulunmuştur."), .answer = Answer::Yes});
        bool bulundu = false;
        QVERIFY(DatDosyaOku(dosya(k, QStringLiteral("1234AAAAAAAAAA\r\n0000BEDCBADCBA\r\n")), bulundu));
        QVERIFY(bulundu);
        QCOMPARE(k.deger(QStringLiteral("select group_concat(k_cevap_B, '') from (select k_cevap_B from Kitap "
                                        "order by k_derskodu, k_orjsoruno)")).toString(),
                 QStringLiteral("EDCBADCBA"));
    }

    // A key line that ends before the exam's last question cannot hold the exam's key: it is
    // refused, naming the course, and nothing of it is stored (no success follows).
    void aKeyLineShorterThanTheExamIsRefused_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("ders");
        QTest::newRow("ends in the first course") << "0000AABC" << "Türkçe dersinin 5 sorusundan yalnız 3";
        QTest::newRow("ends in the last course") << "0000BEDCBADCB" << "Matematik dersinin 4 sorusundan yalnız 3";
        QTest::newRow("number and booklet only") << "0000A" << "Türkçe dersinin 5 sorusundan yalnız 0";
    }
    void aKeyLineShorterThanTheExamIsRefused()
    {
        QFETCH(QString, satir);
        QFETCH(QString, ders);
        SinavKoku k;
        sinavHazirla(k);
        VeriDosyalariniAc(SINAV_DB);
        k.kutular.expect({.textContains = ders, .icon = Icon::Critical});
        bool bulundu = true;
        QVERIFY(!DatDosyaOku(dosya(k, satir + QStringLiteral("\r\n")), bulundu));
        QVERIFY(!bulundu);
        QCOMPARE(k.deger(QStringLiteral("select group_concat(k_cevap_A || k_cevap_B, '') from (select * from Kitap "
                                        "order by k_derskodu, k_orjsoruno)")).toString(),
                 QString(QStringLiteral("AX")).repeated(9));
    }

    // A data file that is there but cannot be read is not called missing.
    void anUnreadableFileIsNotCalledMissing()
    {
        SinavKoku k;
        sinavHazirla(k);
        VeriDosyalariniAc(SINAV_DB);
        const QString yol = k.yol(QStringLiteral("kilitli.dat"));
        if (!okunamazDosyaYap(yol))
            QSKIP("no way to make an unreadable file here");
        k.kutular.expect({.textContains = QStringLiteral("kilitli.dat\" okunamadı ya da yazılamadı: dosyaya ya da klasörüne "
                                                         "erişilemiyor"),
                          .title = QStringLiteral("Dikkat")});
        bool bulundu = true;
        QVERIFY(!DatDosyaOku(yol, bulundu));
    }

    // The database refuses a letter half-way through the booklet: none of its letters stays.
    void aBookletThatFailsHalfWayLeavesTheKeyAsItWas()
    {
        SinavKoku k;
        sinavHazirla(k);
        k.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON Kitap WHEN NEW.k_derskodu = 2 AND NEW.k_cevap_B = 'B' "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        VeriDosyalariniAc(SINAV_DB);
        k.kutular.expect({.textContains = QStringLiteral("B kitabına ait cevap anahtarı bulunmuştur."), .answer = Answer::Yes})
            .expect({.textContains = QStringLiteral("Rutin Adi      : DatDosyaOku"), .title = QStringLiteral("Genel HATA")});
        bool bulundu = true;
        QVERIFY(!DatDosyaOku(dosya(k, QStringLiteral("0000BEDCBADCBA\r\n")), bulundu));
        QVERIFY(!bulundu);
        QCOMPARE(k.deger(QStringLiteral("select count(*) from Kitap where k_cevap_B = 'X'")).toInt(), 9);
    }
};

QTEST_MAIN(TstDatDosyaOku)
#include "tst_datdosyaoku.moc"
