#include "KeyImportFixture.h"

#include "exam/XmlAnahtarAktarimi.h"
#include "exam/XmlSoruKaydi.h"
#include "exam/frmXml2Mdb.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/XmlKodlamalari.h"
#include "support/XmlPenceresi.h"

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

    static void bankaSec(frmXml2Mdb& w, int dersSatiri, int sira, const QString& banka)
    {
        xmlBankasiSec(&w, dersSatiri, sira, banka);
    }

    // A file made of the questions' elements, each within its record of two booklets.
    static void dosyaYaz(KeyImportFixture& f, const QString& ad, const QStringList& sorular)
    {
        QFile dosya(f.kok.yol(ad));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SoruBankasi>");
        for (const QString& soru : sorular)
            dosya.write(QStringLiteral("<Soru><Kitapcik_Sayisi>2</Kitapcik_Sayisi>%1</Soru>").arg(soru).toUtf8());
        dosya.write("</SoruBankasi>\n");
    }
    // The file chosen and read into the scratch table; then page 2 in front.
    static void dosyaOku(KeyImportFixture& f, frmXml2Mdb& w, const QString& ad)
    {
        f.dosyaSec(&w, ad);
        f.kutular.expect(f.kutu(QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.")));
        tikla(&w, QStringLiteral("Command1"));
        tikla(&w, QStringLiteral("Command3"));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // A question bank is decoded by the program, a declared 8-bit code page too, and refused by
    // its encoding, document type or a character XML does not allow; each read in a child
    // process of limited address space.
    void encodingsOfTheBank_data()
    {
        xmlkodlama::satirlar(QStringLiteral("<SoruBankasi><Soru><Kitapcik_Sayisi>2</Kitapcik_Sayisi><Konu>")
                             + xmlkodlama::kTurkce + QStringLiteral("</Konu></Soru></SoruBankasi>"));
    }
    void encodingsOfTheBank()
    {
        QFETCH(QByteArray, belge);
        QFETCH(QString, soruBankasi);
        const QString okunan = xmlkodlama::sinirliCalistir([&] {
            QString hata;
            const QList<clsXmlkurum> liste = kayitlar(belge, &hata);
            return hata.isEmpty() && liste.size() == 1 ? liste.first().KonuM : hata;
        });
        QVERIFY2(xmlkodlama::beklenen(okunan, soruBankasi), qPrintable(okunan));
    }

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
                 (QVariantList{"1:1:2:AA:TÜRSzütAlm:{G1},{G3}", "1:2:1:CC:ESKI:", "2:1:1:DD:MATSylr:",
                               "2:2:2:EE:MATOnneilr:{G5}"}));
        // A topic the course has keeps its code, which its questions take; the others are added
        // under the derived one.
        QCOMPARE(f.sutun(QStringLiteral("select KonuKod from Konular order by DersKod, KonuAd")),
                 (QVariantList{"ESKI", "TÜRSzütAlm", "MATOnneilr", "MATSylr"}));
        QVERIFY(!ctx().SinavDbAcik);
    }

    // A refused read stores nothing that could become a key and ends the import: page 1's
    // "Devam Et >>" cannot be pressed, so the stored key stays, also when an earlier import
    // left a whole scratch table behind.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("mesaj");
        const QString sax = QStringLiteral("An Error Occurred when the SAX was reading the document");
        const QString okunamadi = QStringLiteral("XML dosyası okunamadı; hiçbir soru aktarılmadı.");
        QFile f(KeyImportFixture::fixture(QStringLiteral("soru.xml")));
        f.open(QIODevice::ReadOnly);
        const QByteArray soru = f.readAll();
        QTest::newRow("not well-formed") << "kirik.xml" << QByteArray() << sax;
        // Told by the number given twice, in Turkish, not by the database's words.
        QTest::newRow("a question number twice")
            << "tekrar.xml" << QByteArray()
            << QStringLiteral("\r\nHata: (3022) Dosyanın 4. soru kaydı (Banka \"Matematik 8\", Kitapcik_A_No \"3\") "
                              "okunamadı: 3 numaralı soru dosyada iki kez verilmiş (Kitapcik_A_No)");
        QTest::newRow("no file chosen") << "" << QByteArray() << "Dosya Formatı geçerli değil!";
        QTest::newRow("truncated") << "yarim.xml" << soru.left(soru.size() / 2) << sax;
        QTest::newRow("empty") << "bos.xml" << QByteArray("") << sax;
        QTest::newRow("binary") << "ikili.xml" << QByteArray("PK\x03\x04\0\0\x08\0\xff\xfe\x01\x02", 12) << sax;
        // A document type whose entity the questions use: refused before it is expanded.
        QByteArray varlik = soru;
        varlik.insert(varlik.indexOf("?>") + 2, QByteArray("<!DOCTYPE x [<!ENTITY a \"") + QByteArray(4000, 'x') + "\">]>");
        const QString dtd = sax + QStringLiteral("\r\nErr Desc: belge türü bildirimi (DOCTYPE) kabul edilmez");
        QTest::newRow("document type declaration") << "varlik.xml" << varlik.replace("Türkçe", "&a;&a;&a;") << dtd;
        // A parameter entity that declares a big entity, used a hundred thousand times in the
        // declaration itself: refused before any of it is read, so neither memory nor time goes.
        QByteArray parametre = soru;
        parametre.insert(parametre.indexOf("?>") + 2, QByteArray("<!DOCTYPE x [<!ENTITY % a \"<!ENTITY aa '")
                                                        + QByteArray(4000, 'a') + "'>\">" + QByteArray("%a;").repeated(100000) + "]>");
        QTest::newRow("parameter entity") << "parametre.xml" << parametre << dtd;
        // Behind a comment, and in UTF-16: still the prolog.
        QByteArray yorumlu = soru;
        yorumlu.insert(yorumlu.indexOf("?>") + 2, "<!-- soru bankası --><?x y?>\r\n<!DOCTYPE x>");
        QTest::newRow("declaration after a comment") << "yorumlu.xml" << yorumlu << dtd;
        QString utf16 = QString::fromUtf8(yorumlu).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
        QTest::newRow("declaration in UTF-16")
            << "utf16.xml"
            << QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2) << dtd;
        // A second byte-order mark would hide the document type from the look.
        QTest::newRow("two marks before the parameter entity")
            << "isaretler.xml" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + parametre.mid(parametre.indexOf("?>") + 2)
            << sax + QStringLiteral("\r\nErr Desc: ikinci bir bayt sırası işareti (BOM) kabul edilmez");
        // A bank too big to be decoded whole is refused by its size before any of it is read.
        QByteArray buyuk = soru;
        buyuk.append("<!--" + QByteArray((32 << 20) + 1, 'x') + "-->");
        QTest::newRow("larger than 32 MB") << "buyuk.xml" << buyuk
                                           << QStringLiteral("\r\nHata: (7) Dosya okunamayacak kadar büyük: ");
        // Turkish letters in Windows-1254 bytes under a UTF-8 declaration.
        QTest::newRow("wrong encoding") << "kodlama.xml"
                                        << QByteArray(soru).replace("Türkçe", "T\xfc" "rk\xe7" "e") << sax;
        // The third record's number is no number: the message names the record.
        QTest::newRow("one bad record") << "kayit.xml"
                                        << QByteArray(soru).replace("<Kitapcik_A_No>3<", "<Kitapcik_A_No>üç<")
                                        << okunamadi + QStringLiteral("\r\n");
    }
    void brokenFiles()
    {
        QFETCH(QString, dosya);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, mesaj);
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (2, 4, 1, 'B')"));
        // An earlier import's scratch table, read whole.
        {
            f.kopyala(QStringLiteral("soru.xml"));
            frmXml2Mdb once;
            f.dosyaSec(&once, QStringLiteral("soru.xml"));
            f.kutular.expect(f.kutu(QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.")));
            tikla(&once, QStringLiteral("Command1"));
        }
        if (!icerik.isNull()) {
            QFile yeni(f.kok.yol(dosya));
            QVERIFY(yeni.open(QIODevice::WriteOnly));
            yeni.write(icerik);
        } else if (!dosya.isEmpty()) {
            f.kopyala(dosya);
        }
        frmXml2Mdb w;
        if (!dosya.isEmpty())
            f.dosyaSec(&w, dosya);
        else
            w.show();
        f.kutular.expect(f.kutu(mesaj));
        tikla(&w, QStringLiteral("Command1"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(ExamFixture::sutun(f.kok.yol(QStringLiteral("Xml2Mdb.mdb")), QStringLiteral("select count(*) from MyTablo")),
                 QVariantList{0});
        QVERIFY(!bul<QPushButton>(&w, QStringLiteral("Command3"))->isEnabled());
        QVERIFY(!bul<QWidget>(&w, QStringLiteral("SprDersler"))->isVisible());
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || k_cevap_A from Kitap order by k_derskodu")),
                 (QVariantList{"1A", "2B"}));
    }

    // The record that cannot be stored is named: its place in the file, bank and number.
    void aBadRecordIsNamed()
    {
        KeyImportFixture f;
        QFile kaynak(KeyImportFixture::fixture(QStringLiteral("soru.xml")));
        QVERIFY(kaynak.open(QIODevice::ReadOnly));
        QFile yeni(f.kok.yol(QStringLiteral("kayit.xml")));
        QVERIFY(yeni.open(QIODevice::WriteOnly));
        yeni.write(kaynak.readAll().replace("<Kitapcik_A_No>3<", "<Kitapcik_A_No>üç<"));
        yeni.close();
        frmXml2Mdb w;
        f.dosyaSec(&w, QStringLiteral("kayit.xml"));
        f.kutular.expect(f.kutu(QStringLiteral("3. soru kaydı (Banka \"Türkçe 8\", Kitapcik_A_No \"üç\") okunamadı")));
        tikla(&w, QStringLiteral("Command1"));
    }

    // With no bank chosen the stored key stays and the window stays open for a choice; once a
    // bank is chosen the key is written from the banks.
    void noBankChosenKeepsTheKey()
    {
        KeyImportFixture f;
        f.kopyala(QStringLiteral("soru.xml"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (2, 4, 1, 'B')"));
        frmXml2Mdb w;
        f.dosyaSec(&w, QStringLiteral("soru.xml"));
        f.kutular.expect(f.kutu(QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.")));
        tikla(&w, QStringLiteral("Command1"));
        tikla(&w, QStringLiteral("Command3"));
        f.kutular.expect(f.kutu(QStringLiteral("cevap anahtarı değiştirilmedi")));
        tikla(&w, QStringLiteral("Command2"));
        QVERIFY(w.isVisible());
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap")).toInt(), 2);

        w.SprDersler()->setCellText(2, 2, QStringLiteral("Matematik 8"));
        f.kutular.expect(f.kutu(QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti")));
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || ':' || k_cevap_A from Kitap order by k_derskodu, k_orjsoruno")),
                 (QVariantList{"2:D", "2:E"}));
    }

    // A bank whose booklet places do not fit its course in the booklets the exam uses is refused,
    // naming the places; the window stays open and the stored key and topics stay as they were.
    void bankPlacesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QStringList>("sorular"); // per question: its elements, within its record
        QTest::addColumn<int>("dersSatiri");
        QTest::addColumn<QString>("mesaj");
        const QString s = QStringLiteral("<Kitapcik_A_No>%1</Kitapcik_A_No>%2<Banka>Banka</Banka><Konu>Konu %1</Konu>"
                                         "<DogruCevap>A</DogruCevap>");
        QTest::newRow("booklet B numbered nowhere") << QStringList{s.arg(1).arg(QString()), s.arg(2).arg(QString())} << 1
            << "TÜRKÇE, B kitapçığı, 1. soru: sırası verilmemiş.\r\n"
               "TÜRKÇE, B kitapçığı, 2. soru: sırası verilmemiş.";
        const QString b = QStringLiteral("<Kitapcik_B_No>%1</Kitapcik_B_No>");
        QTest::newRow("negative booklet-B numbers") << QStringList{s.arg(1).arg(b.arg(-5)), s.arg(2).arg(b.arg(-4))} << 1
            << "TÜRKÇE, B kitapçığı, 1. soru: sırası -5, 1 ile 3 arasında olmalıdır.\r\n"
               "TÜRKÇE, B kitapçığı, 2. soru: sırası -4, 1 ile 3 arasında olmalıdır.";
        QTest::newRow("more questions than the course")
            << QStringList{s.arg(1).arg(b.arg(1)), s.arg(2).arg(b.arg(2)), s.arg(3).arg(b.arg(3))} << 2
            << "MATEMATİK, A kitapçığı, 3. soru: sırası 3, 1 ile 2 arasında olmalıdır.\r\n"
               "MATEMATİK, B kitapçığı, 3. soru: sırası 3, 1 ile 2 arasında olmalıdır.";
    }
    void bankPlacesThatDoNotFitAreRefused()
    {
        QFETCH(QStringList, sorular);
        QFETCH(int, dersSatiri);
        QFETCH(QString, mesaj);
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        dosyaYaz(f, QStringLiteral("banka.xml"), sorular);
        frmXml2Mdb w;
        dosyaOku(f, w, QStringLiteral("banka.xml"));
        bankaSec(w, dersSatiri, 1, QStringLiteral("Banka"));
        ExpectedBox ret = f.kutu(QStringLiteral("Cevap anahtarındaki kitapçık sıraları derslerin soru sayılarına uymuyor:\r\n")
                                 + mesaj + QStringLiteral("\r\nCevap anahtarı aktarılmadı."));
        ret.title = QStringLiteral("Dikkat");
        f.kutular.expect(ret);
        tikla(&w, QStringLiteral("Command2"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QVERIFY(w.isVisible());
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || k_cevap_A from Kitap")), QVariantList{"1A"});
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular")).toInt(), 0);
    }

    // A key imported over stored results leaves them as the replaced key marked them: its box asks
    // for the recalculation, as the typed key's does; over students without results it does not.
    void keyOverResultsAsksForTheRecalculation_data()
    {
        QTest::addColumn<QString>("toplamPuan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("evaluated") << "312.5" << "Sınavlara cevap şıklarının aktarımı bitti\r\nHesaplama işlemini tekrar yapınız.";
        QTest::newRow("registered only") << "" << "Sınavlara cevap şıklarının aktarımı bitti";
    }
    void keyOverResultsAsksForTheRecalculation()
    {
        QFETCH(QString, toplamPuan);
        QFETCH(QString, beklenen);
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf, Toplampuan) values (1, 7, '8A', ?)"),
              {toplamPuan.isEmpty() ? QVariant() : QVariant(toplamPuan.toDouble())});
        dosyaYaz(f, QStringLiteral("anahtar.xml"),
                 {QStringLiteral("<Kitapcik_A_No>1</Kitapcik_A_No><Kitapcik_B_No>1</Kitapcik_B_No><Banka>Türkçe</Banka>"
                                 "<Konu>Sözcük</Konu><DogruCevap>B</DogruCevap>")});
        frmXml2Mdb w;
        dosyaOku(f, w, QStringLiteral("anahtar.xml"));
        bankaSec(w, 1, 1, QStringLiteral("Türkçe"));
        f.kutular.expect(f.kutu(QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti")));
        tikla(&w, QStringLiteral("Command2"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(f.kutular.boxes().last().text, beklenen);
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || k_cevap_A from Kitap")), QVariantList{"1B"});
    }

    // Two new topics whose names give one derived code get two codes, so that the key save that
    // follows keeps each question's topic; a topic the course has lends the question its code.
    void newTopicsTakeCodesOfTheirOwn()
    {
        KeyImportFixture f;
        f.sql(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'ESKI', 'Sözcük')"));
        QStringList sorular;
        for (const auto& [a, b, banka, konu] : QList<std::tuple<int, int, QString, QString>>{
                 {1, 2, "Türkçe", "Sözcük"}, {2, 3, "Türkçe", "Cümle"}, {3, 1, "Türkçe", "Sözcük"},
                 {4, 2, "Matematik", "Doğal Sayılarla İşlemler"}, {5, 1, "Matematik", "Doğal Sayılarla Problemler"}})
            sorular << QStringLiteral("<Kitapcik_A_No>%1</Kitapcik_A_No><Kitapcik_B_No>%2</Kitapcik_B_No><Banka>%3</Banka>"
                                      "<Konu>%4</Konu><DogruCevap>%5</DogruCevap>")
                           .arg(a).arg(b).arg(banka, konu, QString(QChar(u'A' + a - 1)));
        dosyaYaz(f, QStringLiteral("konular.xml"), sorular);
        frmXml2Mdb w;
        dosyaOku(f, w, QStringLiteral("konular.xml"));
        bankaSec(w, 1, 2, QStringLiteral("Türkçe"));
        bankaSec(w, 2, 1, QStringLiteral("Matematik"));
        f.kutular.expect(f.kutu(QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti")));
        tikla(&w, QStringLiteral("Command2"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        const auto anahtar = [&f] {
            return f.sutun(QStringLiteral("select k_derskodu || ':' || k_orjsoruno || ':' || k_konukod || ':' || k_konu "
                                          "from Kitap order by k_derskodu, k_orjsoruno"));
        };
        const QVariantList aktarilan{"1:1:ESKI:Sözcük", "1:2:TÜRCme:Cümle", "1:3:ESKI:Sözcük",
                                     "2:1:MATDğlaıal:Doğal Sayılarla İşlemler", "2:2:MATEMAT2:Doğal Sayılarla Problemler"};
        QCOMPARE(anahtar(), aktarilan);
        QCOMPARE(f.sutun(QStringLiteral("select DersKod || ':' || KonuKod || ':' || KonuAd from Konular "
                                        "order by DersKod, KonuKod collate BINARY")),
                 (QVariantList{"1:ESKI:Sözcük", "1:TÜRCme:Cümle", "2:MATDğlaıal:Doğal Sayılarla İşlemler",
                               "2:MATEMAT2:Doğal Sayılarla Problemler"}));

        // The key window's save brings the topics into line with the pool: nothing changes.
        frm_cevapanahtari anahtarPenceresi;
        f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&anahtarPenceresi, QStringLiteral("cmd_kaydet"));
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(anahtar(), aktarilan);
    }

    // A user who may only look reads the file and sees its banks beside the courses as anyone
    // does; the scratch database lies in a folder of the window's own, which goes with the
    // window, and the key is refused: the program folder and the stored key stay as they were.
    void readOnlyUserReadsWithoutWriting()
    {
        KeyImportFixture f;
        f.kopyala(QStringLiteral("soru.xml"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap_A) values (1, 4, 1, 'A')"));
        ctx().YazmaYetkisi = false;
        QString gecici;
        {
            frmXml2Mdb w;
            dosyaOku(f, w, QStringLiteral("soru.xml"));
            QCOMPARE(w.SprDersler()->maxRows(), 2);
            QCOMPARE(w.SprDersler()->cellText(1, 1), QStringLiteral("1-TÜRKÇE"));
            gecici = w.geciciYol();
            QVERIFY(QFileInfo::exists(gecici));
            QVERIFY(!gecici.startsWith(f.kok.yol(QString())));
            f.kutular.expect(f.kutu(QStringLiteral("Programa kaydetme yetkiniz yok.")));
            tikla(&w, QStringLiteral("Command2"));
        }
        QVERIFY(!QFileInfo::exists(gecici));
        QCOMPARE(QDir(f.kok.yol(QString())).entryList({QStringLiteral("Xml2Mdb*")}, QDir::Files), QStringList());
        QCOMPARE(f.sutun(QStringLiteral("select k_derskodu || ':' || k_orjsoruno || ':' || k_cevap_A from Kitap")),
                 (QVariantList{"1:1:A"}));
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
