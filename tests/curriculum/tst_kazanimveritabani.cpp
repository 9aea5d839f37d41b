#include "KatalogTestRoot.h"

#include "core/FileHelpers.h"
#include "platform/fs/DiskSteps.h"
#include "curriculum/FrmKazanimDuzenle.h"
#include "support/BozukVeritabani.h"

#include <QPushButton>

class TstKazanimVeritabani : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void settingsFileBesideDataRoot();
    void catalogueInDataRoot_data();
    void catalogueInDataRoot();
    void openCopiesTemplateToOtherFolder();
    void openWithoutTemplate();
    void templateNotCopiedNamesWholePath_data();
    void templateNotCopiedNamesWholePath();
    void connectionText();
    void kazanimGetir();
    void kazanimGetirWithoutCatalogue();
    void konuBasligiGetir();
    void manyStatementsAtOnce();
    void fileThatIsNoCatalogue_data();
    void fileThatIsNoCatalogue();
};

void TstKazanimVeritabani::settingsFileBesideDataRoot()
{
    KatalogTestRoot k;
    QCOMPARE(KvsIniYolu(), k.kok + QStringLiteral("KVS.INI"));
    k.dbPath(QStringLiteral("/baska/KAZANIM.MDB"));
    QVERIFY(QFile::exists(k.dir.filePath(QStringLiteral("progKVS.INI"))));
    QCOMPARE(KazanimDbYolu(), QStringLiteral("/baska/KAZANIM.MDB"));
}

void TstKazanimVeritabani::catalogueInDataRoot_data()
{
    QTest::addColumn<QString>("ek");
    QTest::newRow("plain root") << "";
    QTest::newRow("root ending in a backslash") << "\\";
}

void TstKazanimVeritabani::catalogueInDataRoot()
{
    QFETCH(QString, ek);
    KatalogTestRoot k;
    ctx().VeriYolu = k.kok + ek;
    QCOMPARE(KazanimDbYolu(), k.kok + QStringLiteral("\\KAZANIM.MDB"));
    if (ek.isEmpty()) {
        OpenKazanimMdb();
        QVERIFY(KazanimBaglantisiAcik());
        QVERIFY(QFile::exists(k.katalog()));
        CloseKazanimMdb();
        QVERIFY(!KazanimBaglantisi);
    }
    k.dogrula();
}

void TstKazanimVeritabani::openCopiesTemplateToOtherFolder()
{
    KatalogTestRoot k;
    const QString baska = k.dir.filePath(QStringLiteral("ortak/KAZANIM.MDB"));
    k.dbPath(baska);
    OpenKazanimMdb();
    QVERIFY(KazanimBaglantisiAcik());
    QVERIFY(QFile::exists(baska));
    QVERIFY(!QFile::exists(k.katalog()));
    k.dogrula();
}

void TstKazanimVeritabani::openWithoutTemplate()
{
    KatalogTestRoot k(false);
    k.kutular.expect({.textContains = QStringLiteral("Dosya Yolu : ") + k.kok + QStringLiteral("\\KAZANIM.MDX\r\ndosyası bulunamadı.!"),
                      .title = QString(), .icon = Icon::Critical});
    OpenKazanimMdb();
    QVERIFY(!KazanimBaglantisi);
    k.dogrula();
}

// A template that cannot be copied into the catalogue's place is told naming that place whole,
// though its folder's name holds the apostrophes, quotes and brackets a text quotes with; no
// catalogue is opened.
void TstKazanimVeritabani::templateNotCopiedNamesWholePath_data()
{
    QTest::addColumn<QString>("klasor");
    QTest::newRow("apostrophe and brackets") << QStringLiteral("Ali'nin (2026) Okulu");
    QTest::newRow("quotes and a last apostrophe") << QStringLiteral("\"Çağrı\" Öğretmen'in Şubesi (9-A)'");
}

void TstKazanimVeritabani::templateNotCopiedNamesWholePath()
{
    QFETCH(QString, klasor);
    KatalogTestRoot k;
    const QString hedef = k.dir.filePath(klasor + QStringLiteral("/KAZANIM.MDB"));
    k.dbPath(hedef);
    DiskSteps::setFailure([&](const QString& adim, const QString&) { return adim == QLatin1String("copy"); });
    k.kutular.expect({.textContains = QStringLiteral("Kazanım kataloğu okunamadı ya da yazılamadı: dosyaya ya da klasörüne erişilemiyor"),
                      .title = QStringLiteral("Dikkat")});
    OpenKazanimMdb();
    DiskSteps::setFailure({});
    QVERIFY(!KazanimBaglantisiAcik());
    QVERIFY(!QFile::exists(hedef));
    k.dogrula();
    QVERIFY(k.kutular.boxes().last().text.endsWith(QStringLiteral("\r\nDosya: ") + QDir::toNativeSeparators(hedef)));
}

void TstKazanimVeritabani::connectionText()
{
    const QString metin = KazanimBaglantiMetni(QStringLiteral("C:\\PROG\\KAZANIM.MDB"));
    QCOMPARE(metin, QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\PROG\\KAZANIM.MDB;Persist Security "
                                   "Info=False;Jet OLEDB:Database Password=''"));
    QCOMPARE(BaglantiVeriKaynagi(metin), QStringLiteral("C:\\PROG\\KAZANIM.MDB"));
}

void TstKazanimVeritabani::kazanimGetir()
{
    KatalogTestRoot k;
    k.katalogOlustur();
    k.ornekAgac();
    QCOMPARE(KazanimGetir(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}")), QStringLiteral("Çarpanları bulur."));
    QCOMPARE(KazanimGetir(QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000009}")), QString());
    // A GUID is a value, never part of the statement.
    QCOMPARE(KazanimGetir(QStringLiteral("' or '1'='1")), QString());
    QCOMPARE(KazanimGetir(QString()), QString());
    k.dogrula();
}

void TstKazanimVeritabani::kazanimGetirWithoutCatalogue()
{
    KatalogTestRoot k;
    // An empty GUID asks nothing; a missing catalogue is told once per look-up.
    QCOMPARE(KazanimGetir(QString()), QString());
    k.kutular.expect({.textContains = k.kok + QStringLiteral("/KAZANIM.MDBDosyası Bulunamadı")});
    QCOMPARE(KazanimGetir(QStringLiteral("{X}")), QString());
    k.kutular.expect({.textContains = k.kok + QStringLiteral("/KAZANIM.MDBDosyası Bulunamadı")});
    QCOMPARE(KonuBasligiGetir(1, 3, 5, 7), QString());
    k.dogrula();
}

void TstKazanimVeritabani::konuBasligiGetir()
{
    KatalogTestRoot k;
    k.katalogOlustur();
    k.ornekAgac();
    // Level, unit, course, topic: two sub-topics fold into one heading.
    QCOMPARE(KonuBasligiGetir(1, 3, 5, 7), QStringLiteral("Matematik Sayılar Çarpanlar"));
    QCOMPARE(KonuBasligiGetir(1, 5, 3, 7), QString());
    k.sql(QStringLiteral("delete from KV_AltKonu"));
    QCOMPARE(KonuBasligiGetir(1, 3, 5, 7), QString());
    k.dogrula();
}

void TstKazanimVeritabani::manyStatementsAtOnce()
{
    KatalogTestRoot k;
    const QString bir = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
    const QString iki = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}");
    // Without the catalogue: one box for the whole set, and empty statements.
    k.kutular.expect({.textContains = k.kok + QStringLiteral("/KAZANIM.MDBDosyası Bulunamadı")});
    QCOMPARE(KazanimlariGetir({bir, iki, QStringLiteral("{X}")}),
             (QHash<QString, QString>{{bir, QString()}, {iki, QString()}, {QStringLiteral("{X}"), QString()}}));
    k.dogrula();
    k.katalogOlustur();
    k.ornekAgac();
    QCOMPARE(KazanimlariGetir({bir, iki, QStringLiteral("' or '1'='1")}),
             (QHash<QString, QString>{{bir, QStringLiteral("Asal sayıları belirler.")},
                                      {iki, QStringLiteral("Çarpanları bulur.")},
                                      {QStringLiteral("' or '1'='1"), QString()}}));
    k.dogrula();
}

// Wherever the catalogue is opened, an empty file, another program's file or a catalogue damaged
// in any shape its open can see (against the template's tables and columns) is told once in
// Turkish, naming the path, and left as it is: the look-ups give empty texts, the hierarchy editor
// opens with its buttons disabled.
void TstKazanimVeritabani::fileThatIsNoCatalogue_data()
{
    QTest::addColumn<QString>("acilis");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<int>("bozukluk");   // -1: the file holds `icerik`
    QTest::addColumn<QString>("tablo");  // the table the damage takes, or its column "Adi"
    for (const char* acilis : {"KazanimGetir", "KonuBasligiGetir", "KazanimlariGetir", "FrmKazanimDuzenle"}) {
        QTest::addRow("%s, empty file", acilis) << QString::fromLatin1(acilis) << QByteArray() << -1 << QString();
        QTest::addRow("%s, another program's file", acilis)
            << QString::fromLatin1(acilis) << QByteArray("Standard Jet DB eski kurulumdan kalan dosya") << -1 << QString();
        for (int b = 0; b < bozukluklar().size(); ++b) {
            for (const char* tablo : {"KV_Seviyeler", "KV_Bankalar"})
                QTest::addRow("%s, %s, %s", acilis, bozukluklar().at(b).ad, tablo)
                    << QString::fromLatin1(acilis) << QByteArray() << b << QString::fromLatin1(tablo);
        }
    }
}

void TstKazanimVeritabani::fileThatIsNoCatalogue()
{
    QFETCH(QString, acilis);
    QFETCH(QByteArray, icerik);
    QFETCH(int, bozukluk);
    QFETCH(QString, tablo);
    KatalogTestRoot k;
    QFile dosya(k.katalog());
    if (bozukluk < 0) {
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write(icerik);
        dosya.close();
    } else {
        k.katalogOlustur();
        k.ornekAgac();
        bozulmusYap(k.katalog(), bozukluk, {tablo, QStringLiteral("Adi")});
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        icerik = dosya.readAll();
        dosya.close();
    }
    k.kutular.expect({.textContains = k.katalog() + QStringLiteral(" Dosyası Açılamadı: bir kazanım veri tabanı değil ya da bozuk.")});
    const QString guid = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
    if (acilis == QLatin1String("KazanimGetir")) {
        QCOMPARE(KazanimGetir(guid), QString());
    } else if (acilis == QLatin1String("KonuBasligiGetir")) {
        QCOMPARE(KonuBasligiGetir(1, 3, 5, 7), QString());
    } else if (acilis == QLatin1String("KazanimlariGetir")) {
        QCOMPARE(KazanimlariGetir({guid}), (QHash<QString, QString>{{guid, QString()}}));
    } else {
        FrmKazanimDuzenle w;
        const QList<QPushButton*> dugmeler = w.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Cmd.*(Ekle|Degistir|Sil)$")));
        QCOMPARE(dugmeler.size(), 18);
        for (QPushButton* d : dugmeler)
            QVERIFY2(!d->isEnabled(), qPrintable(d->objectName()));
    }
    k.dogrula();
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), icerik);
    if (bozukluk < 0)
        QCOMPARE(QDir(k.kok).entryList({QStringLiteral("KAZANIM.MDB*")}, QDir::Files), QStringList{"KAZANIM.MDB"});
}

QTEST_MAIN(TstKazanimVeritabani)
#include "tst_kazanimveritabani.moc"
