// The template builder must refuse a script rather than leave a template that breaks the
// column rules or the index naming that the database layer relies on.

#include <QtTest/QtTest>

class TstSchemaBuilder : public QObject {
    Q_OBJECT

private slots:
    void refusesBadScripts_data();
    void refusesBadScripts();
    void replacesTemplate();

private:
    int run(const QString& script, const QString& target, QString* errors = nullptr);

    QTemporaryDir m_dir;
};

int TstSchemaBuilder::run(const QString& script, const QString& target, QString* errors)
{
    const QString path = m_dir.filePath("script.sql");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    file.write(script.toUtf8());
    file.close();
    QProcess builder;
    builder.start(QStringLiteral(SCHEMA_BUILDER), {path, target});
    if (!builder.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(builder.readAllStandardError());
    return builder.exitStatus() == QProcess::NormalExit ? builder.exitCode() : -1;
}

void TstSchemaBuilder::refusesBadScripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("seed too long") << "CREATE TABLE T (a VARCHAR(2)); INSERT INTO T VALUES ('abc');" << "jet_size_a";
    QTest::newRow("seed not a number") << "CREATE TABLE T (a SMALLINT); INSERT INTO T VALUES ('x');" << "jet_type_a";
    QTest::newRow("unknown type") << "CREATE TABLE T (a SMALINT);" << "T.a";
    QTest::newRow("index name") << "CREATE TABLE T (a SMALLINT); CREATE INDEX indexim ON T (a);" << "T__";
    QTest::newRow("broken script") << "CREATE TABLE T (a SMALLINT" << "incomplete input";
}

void TstSchemaBuilder::refusesBadScripts()
{
    QFETCH(QString, script);
    QFETCH(QString, message);
    const QString target = m_dir.filePath("bad.mdx");
    QString errors;
    QCOMPARE(run(script, target, &errors), 1);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!QFile::exists(target + ".part"));
}

void TstSchemaBuilder::replacesTemplate()
{
    const QString target = m_dir.filePath("good.mdx");
    QCOMPARE(run("CREATE TABLE Old (a SMALLINT);", target), 0);
    QCOMPARE(run("CREATE TABLE T (a VARCHAR(5)); CREATE INDEX T__indexim ON T (a); INSERT INTO T VALUES ('İz');",
                 target), 0);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("SQLite format 3"));
    QVERIFY(content.contains("T__indexim"));
    QVERIFY(!content.contains("CREATE TABLE Old"));
}

QTEST_GUILESS_MAIN(TstSchemaBuilder)
#include "tst_schema_builder.moc"
