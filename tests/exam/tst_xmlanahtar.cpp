#include "KeyImportFixture.h"

#include "exam/XmlAnahtarAktarimi.h"
#include "exam/XmlSoruKaydi.h"
#include "exam/frmXml2Mdb.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"

class TstXmlAnahtar : public QObject {
    Q_OBJECT

    // The records a document yields, or the failure's description.
    static QList<clsXmlkurum> kayitlar(const QByteArray& xml, QString* hata = nullptr)
    {
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("a.xml")));
        f.open(QIODevice::WriteOnly);
        f.write(xml);
        f.close();
        QList<clsXmlkurum> liste;
        ClsXmlContent icerik([&](const clsXmlkurum& k) { liste << k; });
        SaxReader okuyucu;
        okuyucu.setContentHandler(&icerik);
        try {
            okuyucu.parseFile(f.fileName());
        } catch (const PlatformError& e) {
            if (hata)
                *hata = e.description();
        }
        return liste;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // How element values become record properties.
    void recordsFromTheElementStream_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("kayit");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("banka");
        QTest::newRow("any depth") << QByteArray("<a><Kitapcik_Sayisi>2</Kitapcik_Sayisi><q><x><Konu>K</Konu></x></q></a>")
                                   << 1 << "K" << "";
        QTest::newRow("known element before the first record")
            << QByteArray("<a><Banka>B</Banka><Kitapcik_Sayisi>2</Kitapcik_Sayisi></a>") << 0 << "" << "";
        QTest::newRow("value on its own line is lost")
            << QByteArray("<a><Kitapcik_Sayisi>1</Kitapcik_Sayisi><Konu>\nK\n</Konu><Banka>B</Banka></a>") << 1 << "" << "B";
        QTest::newRow("names are case-sensitive")
            << QByteArray("<a><Kitapcik_Sayisi>1</Kitapcik_Sayisi><konu>K</konu><BANKA>B</BANKA></a>") << 1 << "" << "";
        QTest::newRow("given twice keeps the later")
            << QByteArray("<a><Kitapcik_Sayisi>1</Kitapcik_Sayisi><w><Konu>K1</Konu></w><Konu>K2</Konu></a>") << 1 << "K2" << "";
        QTest::newRow("blanks after an empty element are its value")
            << QByteArray("<a><Kitapcik_Sayisi>1</Kitapcik_Sayisi><Konu></Konu>  <Banka>B</Banka></a>") << 1 << "  " << "B";
        QTest::newRow("two records, the last at the end")
            << QByteArray("<a><Kitapcik_Sayisi>1</Kitapcik_Sayisi><Konu>K1</Konu>\n<Kitapcik_Sayisi>1</Kitapcik_Sayisi>"
                          "<Banka>B2</Banka></a>")
            << 2 << "" << "B2";
        QTest::newRow("no record at all") << QByteArray("<a><Soru/></a>") << 0 << "" << "";
    }
    void recordsFromTheElementStream()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, kayit);
        QFETCH(QString, konu);
        QFETCH(QString, banka);
        QString hata;
        const QList<clsXmlkurum> liste = kayitlar(xml, &hata);
        if (xml.startsWith("<a><Banka>")) {
            QVERIFY(hata.contains(QStringLiteral("Banka")));
            return;
        }
        QCOMPARE(liste.size(), kayit);
        if (kayit == 0)
            return;
        QCOMPARE(liste.last().KonuM, konu);
        QCOMPARE(liste.last().BankaM, banka);
    }

    void topicCodes_data()
    {
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("kod");
        QTest::newRow("odd letters without blanks") << "Türkçe" << "Sözcükte Anlam" << "TürSzütAlm";
        QTest::newRow("short names") << "Fe" << "Işık" << "FeIı";
        QTest::newRow("empty topic") << "MATEMATİK" << "" << "MAT";
    }
    void topicCodes()
    {
        QFETCH(QString, ders);
        QFETCH(QString, konu);
        QFETCH(QString, kod);
        QCOMPARE(KonuKoduOlustur(ders, konu), kod);
    }

    // Read, match and write: the whole road of the window.
    void importWritesTheKeyOfTheMatchedBanks()
    {
        KeyImportFixture f;
        f.kopyala(QStringLiteral("soru.xml"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (3, 4, 1, 'A')"));
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'ESKI', 'Paragraf')"));
        frmXml2Mdb w;
        f.dosyaSec(&w, QStringLiteral("soru.xml"));
        f.kutular.expect(f.kutu(QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.")));
        tikla(&w, QStringLiteral("Command1"));
        const QString gecici = f.kok.yol(QStringLiteral("Xml2Mdb.mdb"));
        // The unanswered question is dropped; places close up within each bank and booklet.
        QCOMPARE(ExamFixture::sutun(gecici, QStringLiteral("select SoruSirasi from MyTablo order by SoruSirasi")),
                 (QVariantList{1, 3, 4, 5}));
        QCOMPARE(ExamFixture::sutun(gecici, QStringLiteral("select Kitapcik_A_No || '/' || Kitapcik_B_No || '/' || "
                                                           "DersSirasi from MyTablo order by SoruSirasi")),
                 (QVariantList{"1/2/1", "2/1/1", "1/1/2", "2/2/2"}));

        tikla(&w, QStringLiteral("Command3"));
        GridTable& t = *w.SprDersler();
        QCOMPARE(t.maxRows(), 2);
        QCOMPARE(t.cellText(1, 1), QStringLiteral("1-TÜRKÇE"));
        t.setCellText(1, 2, QStringLiteral("Türkçe 8"));
        t.setCellText(2, 2, QStringLiteral("Matematik 8"));
        f.kutular.expect(f.kutu(QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti")));
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || ':' || k_orjsoruno || ':' || k_kitap_B || ':' || k_cevap_A "
                                        "|| k_cevap_D || ':' || k_konukod || ':' || k_KazanimGuid from Kitap "
                                        "order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"1:1:2:AA:TÜRSzütAlm:{G1},{G3}", "1:2:1:CC:TÜRPrga:", "2:1:1:DD:MATSylr:",
                               "2:2:2:EE:MATOnneilr:{G5}"}));
        // A topic the course has keeps its code; the others are added under the derived one.
        QCOMPARE(f.sutun(QStringLiteral("select KonuKod from Konular order by DersKod, KonuAd")),
                 (QVariantList{"ESKI", "TÜRSzütAlm", "MATOnneilr", "MATSylr"}));
        QVERIFY(!ctx().SinavDbAcik);
    }

    // A broken file stores nothing that could become a key.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("not well-formed") << "kirik.xml" << "An Error Occurred when the SAX was reading the document";
        QTest::newRow("a question number twice") << "tekrar.xml" << "XML dosyası okunamadı; hiçbir soru aktarılmadı.";
        QTest::newRow("no file chosen") << "" << "Dosya Formatı geçerli değil!";
    }
    void brokenFiles()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, mesaj);
        KeyImportFixture f;
        if (!dosya.isEmpty())
            f.kopyala(dosya);
        frmXml2Mdb w;
        if (!dosya.isEmpty())
            f.dosyaSec(&w, dosya);
        f.kutular.expect(f.kutu(mesaj));
        tikla(&w, QStringLiteral("Command1"));
        QCOMPARE(ExamFixture::sutun(f.kok.yol(QStringLiteral("Xml2Mdb.mdb")), QStringLiteral("select count(*) from MyTablo")),
                 QVariantList{0});
    }

    void missingScratchDatabase()
    {
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        frmXml2Mdb w;
        const QString mesaj = QStringLiteral(" dosyası belirtlilen yerde bulunamadı.");
        f.kutular.expect(f.kutu(mesaj)).expect(f.kutu(mesaj));
        tikla(&w, QStringLiteral("Command3"));
        QCOMPARE(w.SprDersler()->maxRows(), 0);
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 1);
    }
};

QTEST_MAIN(TstXmlAnahtar)
#include "tst_xmlanahtar.moc"
