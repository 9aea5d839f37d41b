#include "platform/ini/IniFile.h"

#include <QStringEncoder>
#include <QtTest>

namespace {

// Windows-1254 bytes: "Şükrü Çağ" is DE FC 6B 72 FC 20 C7 61 F0.
const QByteArray kFixture =
    "; settings\r\n"
    "[Kurum]\r\n"
    "AKTIF = 2024:3 \r\n"
    "Bos=\r\n"
    "Tirnak = \"  quoted  \"\r\n"
    "Tek='x'\r\n"
    "Yarim=\"abc\r\n"
    "esit=a=b=c\r\n"
    "aktif=second\r\n"
    "\r\n"
    "[kurum]\r\n"
    "ikinci=1\r\n"
    "[T\xFCrk\xE7" "e]\r\n"
    "Ad=\xDE\xFCkr\xFC \xC7" "a\xF0\r\n";

} // namespace

class TstIni : public QObject {
    Q_OBJECT
private slots:
    void init();
    void read_data();
    void read();
    void readCutsToBuffer();
    void write_data();
    void write();
    void writeSeveral_data();
    void writeSeveral();
    void readCodings_data();
    void readCodings();
    void writeRefusals();

private:
    QString file(const QString& name, const QByteArray& content);
    QByteArray bytes(const QString& path);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstIni::init() { m_dir = std::make_unique<QTemporaryDir>(); }

QString TstIni::file(const QString& name, const QByteArray& content)
{
    const QString p = m_dir->filePath(name);
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("fixture");
    return p;
}

QByteArray TstIni::bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstIni::read_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("case and blanks") << "KURUM" << "aktif" << "2024:3";
    QTest::newRow("empty value") << "kurum" << "BOS" << "";
    QTest::newRow("quotes dropped, inner blanks kept") << "Kurum" << "Tirnak" << "  quoted  ";
    QTest::newRow("single quotes") << "Kurum" << "Tek" << "x";
    QTest::newRow("unpaired quote kept") << "Kurum" << "Yarim" << "\"abc";
    QTest::newRow("after the first =") << "Kurum" << "esit" << "a=b=c";
    QTest::newRow("only the first section") << "Kurum" << "ikinci" << "Failed";
    QTest::newRow("missing key") << "Kurum" << "yok" << "Failed";
    QTest::newRow("missing section") << "Yok" << "AKTIF" << "Failed";
    QTest::newRow("turkish bytes") << QString::fromUtf8("TÜRKÇE") << "ad" << QString::fromUtf8("Şükrü Çağ");
}

void TstIni::read()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString path = file(QStringLiteral("kurum.ini"), kFixture);
    QCOMPARE(IniFile::read(path, section, key, QStringLiteral("Failed")), value);
    // The same file through a differently spelled path, and with bare line feeds.
    QCOMPARE(IniFile::read(m_dir->filePath(QStringLiteral("KURUM.INI")), section, key, QStringLiteral("Failed")), value);
    const QString lf = file(QStringLiteral("lf.ini"), QByteArray(kFixture).replace("\r\n", "\n"));
    QCOMPARE(IniFile::read(lf, section, key, QStringLiteral("Failed")), value);
}

void TstIni::readCutsToBuffer()
{
    const QString longValue(300, QLatin1Char('x'));
    const QString path = file(QStringLiteral("long.ini"), "[S]\r\nk=" + longValue.toLatin1() + "\r\n");
    QCOMPARE(IniFile::read(path, QStringLiteral("s"), QStringLiteral("K"), QString()), longValue.left(254));
    QCOMPARE(IniFile::read(path, QStringLiteral("s"), QStringLiteral("K"), QString(), 5), QStringLiteral("xxxx"));
    QCOMPARE(IniFile::read(m_dir->filePath(QStringLiteral("none.ini")), QStringLiteral("s"), QStringLiteral("k"),
                           QStringLiteral("Failed"), 4), QStringLiteral("Fai"));
}

void TstIni::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << "KURUM" << "AKTIF" << "2024:3"
                              << QByteArray("[KURUM]\r\nAKTIF=2024:3\r\n");
    QTest::newRow("replace in place, spelling of the file kept")
        << QByteArray("[a]\r\n x = 1 \r\ny=2\r\n[b]\r\nx=3\r\n") << "A" << "X" << "9"
        << QByteArray("[a]\r\nx=9\r\ny=2\r\n[b]\r\nx=3\r\n");
    QTest::newRow("first of two keys") << QByteArray("[a]\nx=1\nx=2\n") << "a" << "x" << "9"
                                       << QByteArray("[a]\nx=9\nx=2\n");
    QTest::newRow("new key after the section's last line")
        << QByteArray("; c\r\n[a]\r\nx=1\r\n\r\n[b]\r\nz=3\r\n") << "a" << "y" << "2"
        << QByteArray("; c\r\n[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\r\n");
    QTest::newRow("new key in an empty last section") << QByteArray("[a]\r\nx=1\r\n[b]") << "B" << "k" << "v"
                                                      << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    QTest::newRow("new section at the end") << QByteArray("[a]\r\nx=1") << "b" << "k" << "v"
                                            << QByteArray("[a]\r\nx=1\r\n[b]\r\nk=v\r\n");
    QTest::newRow("turkish value") << QByteArray("[a]\r\n") << "a" << "ad" << QString::fromUtf8("Şükrü Çağ")
                                   << QByteArray("[a]\r\nad=\xDE\xFCkr\xFC \xC7" "a\xF0\r\n");
    // A file saved by another editor is read through its mark and written back in its coding,
    // its first section found under the mark.
    const auto kodla = [](const char* kodlama, const QString& metin) -> QByteArray { return QStringEncoder(kodlama).encode(metin); };
    const QString isaret(QChar(QChar::ByteOrderMark));
    const QString once = QStringLiteral("[AYARLAR]\r\nSmtpZamanAsimi=45\r\nAd=m\u00fcd\u00fcr@okul.test\r\n");
    const QString sonra = QStringLiteral("[AYARLAR]\r\nSmtpZamanAsimi=\u015e60\r\nAd=m\u00fcd\u00fcr@okul.test\r\n");
    for (const char* kodlama : {"UTF-8", "UTF-16LE", "UTF-16BE"})
        QTest::newRow(qPrintable(QStringLiteral("%1 with a mark").arg(QLatin1String(kodlama))))
            << kodla(kodlama, isaret + once) << "ayarlar" << "SmtpZamanAsimi" << u"\u015e60"_qs << kodla(kodlama, isaret + sonra);
    QTest::newRow("UTF-8 without a mark") << once.toUtf8() << "AYARLAR" << "SmtpZamanAsimi" << u"\u015e60"_qs << sonra.toUtf8();
}

void TstIni::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath(QStringLiteral("t.ini"));
    if (!before.isEmpty())
        file(QStringLiteral("t.ini"), before);
    // An existing file is found under any spelling of its name.
    const QString spelled = before.isEmpty() ? QStringLiteral("t.ini") : QStringLiteral("T.INI");
    QVERIFY(IniFile::write(m_dir->filePath(spelled), section, key, value));
    QCOMPARE(bytes(path), after);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("t.ini")});
    QCOMPARE(IniFile::read(path, section, key, QStringLiteral("Failed")), value);
}

void TstIni::writeSeveral_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QStringList>("entries");  // "key=value", in the order given
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << "KONUANALIZI" << QStringList{"SAYI=4", "DEGER=5_.__"}
                              << QByteArray("[KONUANALIZI]\r\nSAYI=4\r\nDEGER=5_.__\r\n");
    QTest::newRow("one replaced in place, one added after the section's last line")
        << QByteArray("[a]\r\n x = 1 \r\n\r\n[b]\r\ny=3\r\n") << "A" << QStringList{"y=2", "X=9"}
        << QByteArray("[a]\r\nx=9\r\ny=2\r\n\r\n[b]\r\ny=3\r\n");
    QTest::newRow("new section after a last line without a break")
        << QByteArray("[a]\nx=1") << "b" << QStringList{"k=v", "l=w"} << QByteArray("[a]\nx=1\n[b]\nk=v\nl=w\n");
    QTest::newRow("the same key twice: the last value")
        << QByteArray("[a]\r\nx=1\r\n") << "a" << QStringList{"x=2", "x=3"} << QByteArray("[a]\r\nx=3\r\n");
}

void TstIni::writeSeveral()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, after);
    const QString path = m_dir->filePath(QStringLiteral("t.ini"));
    if (!before.isEmpty())
        file(QStringLiteral("t.ini"), before);
    QList<std::pair<QString, QString>> pairs;
    for (const QString& e : entries)
        pairs.append({e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1)});
    QVERIFY(IniFile::write(path, section, pairs));
    QCOMPARE(bytes(path), after);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("t.ini")});
}

void TstIni::readCodings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("value");  // of [AYARLAR] Ad; "Failed" when the file is not read
    QTest::addColumn<QString>("unreadable");
    const auto kodla = [](const char* kodlama, const QString& metin) -> QByteArray { return QStringEncoder(kodlama).encode(metin); };
    const QString isaret(QChar(QChar::ByteOrderMark));
    const QString metin = QStringLiteral("[AYARLAR]\r\nAd=m\u00fcd\u00fcr@okul.test\r\n");
    const QString okunan = QStringLiteral("m\u00fcd\u00fcr@okul.test");
    QTest::newRow("UTF-8 without a mark") << metin.toUtf8() << okunan << QString();
    QTest::newRow("UTF-8 with a mark") << kodla("UTF-8", isaret + metin) << okunan << QString();
    QTest::newRow("UTF-16LE with a mark") << kodla("UTF-16LE", isaret + metin) << okunan << QString();
    QTest::newRow("windows-1254") << kodla("windows-1254", metin) << okunan << QString();
    QTest::newRow("UTF-16LE without a mark") << kodla("UTF-16LE", metin) << u"Failed"_qs << u"\"UTF-16LE\""_qs;
    QTest::newRow("UTF-32") << kodla("UTF-32LE", isaret + metin) << u"Failed"_qs << u"\"UTF-32\""_qs;
    QTest::newRow("two marks") << kodla("UTF-8", isaret + isaret + metin) << u"Failed"_qs << u"ikinci bir bayt sırası"_qs;
}

void TstIni::readCodings()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, value);
    QFETCH(QString, unreadable);
    const QString path = file(QStringLiteral("k.ini"), content);
    QCOMPARE(IniFile::read(path, QStringLiteral("AYARLAR"), QStringLiteral("Ad"), QStringLiteral("Failed")), value);
    const QString neden = IniFile::unreadable(path);
    QVERIFY2(unreadable.isEmpty() ? neden.isEmpty() : neden.contains(unreadable), qPrintable(neden));
    if (!unreadable.isEmpty()) {
        // A file that is not read is not rewritten either.
        QVERIFY(!IniFile::write(path, QStringLiteral("AYARLAR"), QStringLiteral("Ad"), QStringLiteral("x")));
        QCOMPARE(bytes(path), content);
    }
}

void TstIni::writeRefusals()
{
    const QString path = file(QStringLiteral("r.ini"), kFixture);
    QVERIFY(!IniFile::write(m_dir->filePath(QStringLiteral("no/folder/x.ini")), QStringLiteral("a"),
                            QStringLiteral("b"), QStringLiteral("c")));
    QVERIFY(!IniFile::write(path, QStringLiteral("Kurum"), QStringLiteral("AKTIF"), QStringLiteral("1\r\n[x]")));
    QVERIFY(!IniFile::write(path, QStringLiteral("Kurum"), QStringLiteral("a=b"), QStringLiteral("1")));
    QVERIFY(!IniFile::write(path, QStringLiteral("Ku]rum"), QStringLiteral("a"), QStringLiteral("1")));
    QVERIFY(!IniFile::write(path, QString(), QStringLiteral("a"), QStringLiteral("1")));
    // One entry the file cannot hold refuses the others with it.
    QVERIFY(!IniFile::write(path, QStringLiteral("Kurum"),
                            {{QStringLiteral("AKTIF"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2\n")}}));
    QCOMPARE(bytes(path), kFixture);
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("no"))));
}

QTEST_APPLESS_MAIN(TstIni)
#include "tst_ini.moc"
