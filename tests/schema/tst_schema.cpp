// The template databases as the build leaves them: tables, column types, indexes, seed rows,
// and the old engine's column rules.

#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QtTest/QtTest>
#include <sqlite3.h>

using namespace db;

class TstSchema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tables_data();
    void tables();
    void columnTypes_data();
    void columnTypes();
    void everyTextColumnFoldsTurkishCase();
    void optikSabitColumnPositions();
    void indexes_data();
    void indexes();
    void courseSeedFollowsFiveSixFamily();
    void constantSeeds_data();
    void constantSeeds();
    void firstAdministrator();
    void opticalFormSeed();
    void columnRules_data();
    void columnRules();
    void acceptedValues_data();
    void acceptedValues();

private:
    Database& open(const QString& templateName);

    QTemporaryDir m_dir;
    QHash<QString, std::shared_ptr<Database>> m_open;
};

static const QStringList kTemplates = {"Startup.mdx", "SINAV.mdx", "OPFORM.MDX", "KAZANIM.MDX"};

void TstSchema::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString& name : kTemplates) {
        const QString source = QStringLiteral(SINAV_TEMPLATES_DIR "/") + name;
        QVERIFY2(QFile::exists(source), qPrintable(source));
        QVERIFY(QFile::copy(source, m_dir.filePath(name)));
    }
}

void TstSchema::cleanupTestCase()
{
    m_open.clear();
}

Database& TstSchema::open(const QString& templateName)
{
    auto& slot = m_open[templateName];
    if (!slot)
        slot = Database::open(m_dir.filePath(templateName));
    return *slot;
}

void TstSchema::tables_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Startup") << "Startup.mdx"
        << QStringList{"SabitBilgiler", "Sinavlar", "Kullanicilar", "OptikFormlar", "OptikFormAlanlar"};
    QTest::newRow("SINAV") << "SINAV.mdx"
        << QStringList{"SabitBilgiler", "SoruSayilari", "DersSabitleri", "PuanSabitleri", "KisayolSabitleri",
                       "OzelOkulDersSabitleri", "OzelOkulSabitleri", "Yorumlar", "BasariSinirlari", "Konular",
                       "KonuYorum", "Kitap", "SinavKodu", "programlar", "OptikSabit", "cevrim",
                       "OgrenciCevaplari", "Dagitim", "OkuyucuTepsisi", "OkuyucuNumaralari"};
    QTest::newRow("OPFORM") << "OPFORM.MDX" << QStringList{"Formlar", "Alanlar"};
    QTest::newRow("KAZANIM") << "KAZANIM.MDX"
        << QStringList{"KV_Seviyeler", "KV_Bankalar", "KV_Uniteler", "KV_Konular", "KV_AltKonu", "KV_Kazanimlar"};
}

void TstSchema::tables()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    QStringList actual = open(file).tableDefs().tableNames();
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
}

void TstSchema::columnTypes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");     // any letter case: the Parts spell names several ways
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("counter");
    auto row = [](const char* tag, const char* file, const char* table, const char* field, int type,
                  int size = 0, bool counter = false) {
        QTest::newRow(tag) << file << table << field << type << size << counter;
    };
    row("year text", "Startup.mdx", "SabitBilgiler", "sb_yil", Text, 4);
    row("yes/no", "Startup.mdx", "SabitBilgiler", "EskiKonulariCagar", Boolean);
    row("catalogue date", "Startup.mdx", "Sinavlar", "sinavtarih", Date);
    row("password hash", "Startup.mdx", "Kullanicilar", "Usr_KullaniciSifre", Text, 128);
    row("right", "Startup.mdx", "Kullanicilar", "Usr_Yazma", Boolean);
    row("layout id", "Startup.mdx", "OptikFormlar", "FormID", Long, 0, true);
    row("field id", "Startup.mdx", "OptikFormAlanlar", "AlanID", Long, 0, true);
    row("method byte", "SINAV.mdx", "SabitBilgiler", "HesaplamaSekli", Byte);
    row("exam number", "SINAV.mdx", "SabitBilgiler", "sb_sinavno", Long);
    row("net divisor", "SINAV.mdx", "SabitBilgiler", "Sb_SinavNetDegeri", Integer);
    row("course name", "SINAV.mdx", "SoruSayilari", "Sr_DersAdi", Text, 50);
    row("weight", "SINAV.mdx", "DersSabitleri", "deger5", Double);
    row("pass band", "SINAV.mdx", "BasariSinirlari", "sinir", Boolean);
    row("outcome guids", "SINAV.mdx", "Kitap", "k_KazanimGuid", Text, 250);
    row("key letter", "SINAV.mdx", "Kitap", "k_cevap_a", Text, 1);
    row("student number", "SINAV.mdx", "cevrim", "cev_ogrno", Long);
    row("gender", "SINAV.mdx", "Cevrim", "cev_cinsiyet", Integer);
    row("private score", "SINAV.mdx", "cevrim", "ozlpuan", Double);
    row("private rank", "SINAV.mdx", "cevrim", "cev_sin_ozel", Double);
    row("parent mail", "SINAV.mdx", "cevrim", "VeliEMail", Text, 250);
    row("answers", "SINAV.mdx", "OgrenciCevaplari", "ogr_cevap", Memo);
    row("booklet per course", "SINAV.mdx", "OgrenciCevaplari", "KitapcikTuruDinKulturu", Text, 1);
    row("plan", "SINAV.mdx", "Dagitim", "D_Ogr_Sinif", Memo);
    row("field start", "OPFORM.MDX", "Alanlar", "AlanBaslama", Integer);
    row("guid", "KAZANIM.MDX", "KV_Seviyeler", "GUID", Text, 38);
    row("outcome", "KAZANIM.MDX", "KV_Kazanimlar", "Kazanim", Memo);
}

void TstSchema::columnTypes()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(bool, counter);
    const FieldInfo info = open(file).tableDefs().field(table, field);
    QCOMPARE(info.type, type);
    if (type == Text)
        QCOMPARE(info.size, size);
    QCOMPARE(info.autoIncrement, counter);
    QVERIFY(info.allowZeroLength);
    QCOMPARE(info.required, counter);   // a counter is the table's key
}

// Texts compare without regard to Turkish letter case everywhere (logins, topic names, ...).
void TstSchema::everyTextColumnFoldsTurkishCase()
{
    int checked = 0;
    for (const QString& file : kTemplates) {
        Database& database = open(file);
        for (const QString& table : database.tableDefs().tableNames()) {
            for (const FieldInfo& info : database.tableDefs().fields(table)) {
                if (info.type != Text && info.type != Memo)
                    continue;
                const char* collation = nullptr;
                QCOMPARE(sqlite3_table_column_metadata(database.handle(), nullptr, qPrintable(table),
                                                       info.name.toUtf8().constData(), nullptr, &collation,
                                                       nullptr, nullptr, nullptr),
                         SQLITE_OK);
                QVERIFY2(qstrcmp(collation, "TRNOCASE") == 0, qPrintable(table + '.' + info.name));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 80);
}

// Readers address the exam's field map by position as well as by name.
void TstSchema::optikSabitColumnPositions()
{
    const QList<FieldInfo> fields = open("SINAV.mdx").tableDefs().fields("OptikSabit");
    QCOMPARE(fields.size(), 70);
    const QMap<int, QString> fixed = {{0, "op_sinavno"}, {1, "ogrno"}, {4, "ograd"}, {16, "sinavno"},
                                      {19, "turkce"}, {21, "turbit"}, {31, "Fizik"}, {40, "matematik"},
                                      {43, "Geometri"}, {46, "Kimya"}, {49, "Biyo"}, {52, "Tarih"},
                                      {55, "Cografya"}, {57, "Cografyabit"}};
    for (auto it = fixed.begin(); it != fixed.end(); ++it)
        QCOMPARE(fields.at(it.key()).name, it.value());
    for (int triple = 1; triple < 70; triple += 3) {
        QCOMPARE(fields.at(triple).type, int(Boolean));
        QCOMPARE(fields.at(triple + 1).type, int(Integer));
        QCOMPARE(fields.at(triple + 2).type, int(Integer));
    }
}

void TstSchema::indexes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("key") << "SINAV.mdx" << "Kitap" << QStringList{"k_derskodu", "k_kitapsira", "k_orjsoruno"};
    QTest::newRow("sheets") << "SINAV.mdx" << "cevrim" << QStringList{"cev_sinavno", "cev_ogrno"};
    QTest::newRow("answers") << "SINAV.mdx" << "OgrenciCevaplari" << QStringList{"ogr_numara"};
    QTest::newRow("courses") << "SINAV.mdx" << "SoruSayilari" << QStringList{"Sr_DersKodu"};
    QTest::newRow("layout fields") << "Startup.mdx" << "OptikFormAlanlar" << QStringList{"AlanID"};
}

void TstSchema::indexes()
{
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(QStringList, fields);
    QCOMPARE(open(file).tableDefs().indexFields(table, "indexim"), fields);
}

void TstSchema::courseSeedFollowsFiveSixFamily()
{
    Database& database = open("SINAV.mdx");
    auto courses = database.openRecordset("SoruSayilari", RsType::Table);
    courses->setIndex("indexim");
    const QStringList names = {"Türkçe", "Matematik", "Geometri", "FEN", "Kimya", "Biyoloji", "SOSYAL",
                               "Coğrafya", "Yabancı Dil", "Din Kültürü ve Ahlak Bilgisi"};
    int order = 0;
    for (int code = 1; code <= 10; ++code) {
        courses->seek("=", {code});
        QVERIFY2(!courses->noMatch(), qPrintable(QString::number(code)));
        QCOMPARE(courses->value("Sr_DersAdi").toString(), names.at(code - 1));
        const int count = courses->value("Sr_SoruSayisi").toInt();
        const bool used = !QList<int>{3, 5, 6, 8}.contains(code);
        QCOMPARE(count > 0, used);
        QCOMPARE(courses->value("Sr_SiraNo").toInt(), used ? ++order : 0);
    }
    QCOMPARE(courses->recordCount(), 10);
    // The exam settings row is written by the new-exam save, not carried by the template.
    QCOMPARE(database.openRecordset("SabitBilgiler", RsType::Snapshot)->recordCount(), 0);
}

void TstSchema::constantSeeds_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("expected");
    QTest::newRow("score courses") << "SELECT count(*), group_concat(DersAd, '|') FROM "
                                      "(SELECT DersAd FROM DersSabitleri ORDER BY DersKod)"
        << QVariantList{6, "Türkçe|Matematik|Fen Bilgisi|Sosyal Bilgiler|Yabancı Dil|Din Kültürü"};
    QTest::newRow("8th grade") << "SELECT Deger1, Deger2, Deger3, Deger4, Deger5, Deger6 FROM DersSabitleri "
                                  "WHERE DersKod = 1"
        << QVariantList{11.27, 6.8077, 10.0, 50.0, 4.0, 4.0};
    QTest::newRow("limits") << "SELECT count(*), min(ENBUYUK_TM), min(ENKUCUK_TM), min(ENBUYUK_FM), "
                               "min(ENKUCUK_FM) FROM PuanSabitleri"
        << QVariantList{1, 1149.528, 563.0027217, 1149.528, 563.0027217};
    QTest::newRow("shortcut") << "SELECT EK_TM, TRK_TM, MAT_TM, FEN_TM, SOS_TM, DIL_TM, EK_FM, DIL_FM "
                                 "FROM KisayolSabitleri"
        << QVariantList{250.251, 3.14, 3.73, 2.79, 2.79, 1.14, 250.251, 1.14};
    QTest::newRow("private courses") << "SELECT count(*), sum(Deger2 > 0) FROM OzelOkulDersSabitleri"
        << QVariantList{5, 5};
    QTest::newRow("private shortcut") << "SELECT count(*), min(EK_PUAN) FROM OzelOkulSabitleri"
        << QVariantList{1, 250.251};
    QTest::newRow("text compares in Turkish") << "SELECT count(*) FROM SoruSayilari WHERE Sr_DersAdi = 'TÜRKÇE' "
                                                 "OR Sr_DersAdi = 'yabanci dil' OR Sr_DersAdi = 'coğrafya'"
        << QVariantList{2};
}

void TstSchema::constantSeeds()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, expected);
    auto rs = open("SINAV.mdx").openRecordset(sql, RsType::Snapshot);
    QVERIFY(!rs->eof());
    for (int i = 0; i < expected.size(); ++i) {
        if (expected.at(i).typeId() == QMetaType::Double)
            QCOMPARE(rs->value(i).toDouble(), expected.at(i).toDouble());
        else
            QCOMPARE(rs->value(i).toString(), expected.at(i).toString());
    }
}

void TstSchema::firstAdministrator()
{
    Database& database = open("Startup.mdx");
    auto rows = database.openRecordset("SELECT * FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ADMİN'",
                                       RsType::Snapshot);
    QSet<QString> keys;
    for (; !rows->eof(); rows->moveNext()) {
        QCOMPARE(rows->value("Usr_KullaniciSifre").toString(), QString());   // chosen at first login
        QCOMPARE(rows->value("Usr_Okuma").toInt(), -1);
        QCOMPARE(rows->value("Usr_Yazma").toInt(), -1);
        QVERIFY(!rows->value("Usr_Program").toString().isEmpty());
        keys.insert(rows->value("Usr_ProgramID").toString());
    }
    const QStringList menuKeys = {"H1", "C1", "C2", "C3", "C4", "S1", "S2", "S4", "S5", "S7", "P1", "P2",
                                  "P3", "P4", "P5", "D1", "D2", "D5", "D6", "D7", "D8", "D9", "D10", "D11",
                                  "D12", "D13", "D15", "D16", "D17", "K1", "K2", "O1"};
    QCOMPARE(keys, QSet<QString>(menuKeys.begin(), menuKeys.end()));
    QCOMPARE(database.openRecordset("Kullanicilar", RsType::Snapshot)->recordCount(), menuKeys.size());
    // Layouts are seeded by the program itself, so that it can restore them.
    QCOMPARE(database.openRecordset("OptikFormlar", RsType::Snapshot)->recordCount(), 0);
}

void TstSchema::opticalFormSeed()
{
    auto fields = open("OPFORM.MDX").openRecordset(
        "SELECT AlanAdi, AlanBaslama, AlanBitis FROM Alanlar WHERE FormKodu = 'sbs119' ORDER BY AlanSira",
        RsType::Snapshot);
    QCOMPARE(fields->recordCount(), 14);
    QCOMPARE(fields->value("AlanAdi").toString(), QString("Adı Soyadı"));
    for (; !fields->eof(); fields->moveNext())
        QVERIFY(fields->value("AlanBaslama").toInt() <= fields->value("AlanBitis").toInt());
}

void TstSchema::columnRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("error");
    QTest::newRow("user name too long") << "Startup.mdx"
        << "INSERT INTO Kullanicilar (Usr_KullaniciAdi) VALUES ('ABCDEFGHIJKLMNOPQRSTU')" << 3163;
    QTest::newRow("two-letter booklet") << "SINAV.mdx" << "INSERT INTO cevrim (kitapcinsi) VALUES ('AB')" << 3163;
    QTest::newRow("text into 16-bit") << "SINAV.mdx" << "INSERT INTO SoruSayilari (Sr_SoruSayisi) VALUES ('on')"
                                      << 3464;
    QTest::newRow("16-bit overflow") << "SINAV.mdx" << "INSERT INTO OptikSabit (ogrbas) VALUES (40000)" << 3349;
    QTest::newRow("byte overflow") << "SINAV.mdx" << "INSERT INTO SabitBilgiler (Sb_BesDers) VALUES (256)"
                                   << 3349;
    QTest::newRow("text into long") << "SINAV.mdx" << "INSERT INTO cevrim (cev_ogrno) VALUES ('12a')" << 3464;
    QTest::newRow("text into 16-bit, catalogue") << "KAZANIM.MDX"
        << "INSERT INTO KV_Bankalar (Sira) VALUES ('x')" << 3464;
    // The catalogue date is a date: writers pass a date value, so that the catalogue sorts by date.
    QTest::newRow("date as day-first text") << "Startup.mdx"
        << "INSERT INTO Sinavlar (SinavTarih) VALUES ('31.12.2024')" << 3464;
}

void TstSchema::columnRules()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(int, error);
    try {
        open(file).execute(sql);
        QFAIL("the statement was accepted");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), error);
    }
}

void TstSchema::acceptedValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::newRow("exam number as digits") << "Startup.mdx"
        << "INSERT INTO Sinavlar (SinavYil, SinavNo, DSinavNo, SinavTarih) VALUES (?, ?, ?, ?)"
        << QVariantList{"2024", 3, "15", QDate(2024, 12, 31)};
    QTest::newRow("empty texts") << "SINAV.mdx" << "INSERT INTO Yorumlar (DersKodu, Aciklama) VALUES (?, ?)"
                                 << QVariantList{5, ""};
    QTest::newRow("Turkish key letter") << "SINAV.mdx" << "INSERT INTO Kitap (k_derskodu, k_cevap_a) VALUES (?, ?)"
                                        << QVariantList{1, "İ"};
    QTest::newRow("full-length names") << "Startup.mdx"
        << "INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_Program) VALUES (?, ?)"
        << QVariantList{QString(20, QChar(0x15F)), QString(51, QChar(0x131))};
    QTest::newRow("yes/no true") << "SINAV.mdx" << "INSERT INTO BasariSinirlari (AltSinir, sinir) VALUES (?, ?)"
                                 << QVariantList{250.5, true};
}

void TstSchema::acceptedValues()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QCOMPARE(open(file).execute(sql, params), 1);
}

QTEST_GUILESS_MAIN(TstSchema)
#include "tst_schema.moc"
