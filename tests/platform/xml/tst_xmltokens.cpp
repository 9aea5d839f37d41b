#include "platform/xml/XmlTokens.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QtTest>

#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A document type hides from the look in an encoding the look does not read the way the reader
// does: then its parameter entities, expanded by the reader, take gigabytes and minutes from a
// file of a few kilobytes. Each document below is read in a child process whose address space
// is limited, as a workbook part (UTF-8 and UTF-16 only) and as a question bank (also a declared
// 8-bit code page); each is refused by its encoding's name or its document type before the
// reader reads it, or read whole.

namespace {

const QString kBildirim = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>");

// A declaration whose parameter entity declares a 4000-character entity a hundred thousand
// times over, in front of one element.
QString bomba()
{
    return QStringLiteral("<!DOCTYPE x [<!ENTITY % a \"<!ENTITY aa '") + QString(4000, u'a') + QStringLiteral("'>\">")
           + QStringLiteral("%a;").repeated(100000) + QStringLiteral("]><x>T\u00fcrk\u00e7e</x>");
}

QByteArray kodla(const char* kodlama, const QString& metin)
{
    QStringEncoder k(kodlama);
    return k.encode(metin);
}

// What the reader made of the document in a child process limited to its present size and
// 512 MB more: its error, or the text of its element, or "bellek yetmedi".
QString sinirliOku(const QByteArray& belge, XmlEncodings kodlamalar)
{
    int boru[2];
    if (pipe(boru) != 0)
        return QStringLiteral("boru yok");
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        ::close(boru[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer's shadow memory takes the address space a limit would leave.
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const rlim_t simdiki = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        const rlimit sinir{simdiki + (rlim_t(512) << 20), simdiki + (rlim_t(512) << 20)};
        setrlimit(RLIMIT_AS, &sinir);
#endif
        QByteArray sonuc;
        try {
            QBuffer aygit;
            aygit.setData(belge);
            aygit.open(QIODevice::ReadOnly);
            QXmlStreamReader x;
            startWithoutDtd(x, aygit, kodlamalar);
            QString metin;
            while (!x.atEnd())
                if (readNextWithoutDtd(x) == QXmlStreamReader::Characters)
                    metin += x.text();
            sonuc = (x.hasError() ? x.errorString() : metin).toUtf8();
        } catch (const std::bad_alloc&) {
            sonuc = "bellek yetmedi";
        }
        [[maybe_unused]] const ssize_t yazilan = ::write(boru[1], sonuc.constData(), size_t(sonuc.size()));
        _exit(0);
    }
    ::close(boru[1]);
    QByteArray sonuc;
    char parca[4096];
    for (ssize_t n; (n = ::read(boru[0], parca, sizeof parca)) > 0;)
        sonuc.append(parca, n);
    ::close(boru[0]);
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    if (!WIFEXITED(durum))
        return QStringLiteral("çocuk süreç bitirildi");
    return QString::fromUtf8(sonuc);
}

} // namespace

class TestXmlTokens : public QObject {
    Q_OBJECT
private slots:
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("belge");
        QTest::addColumn<QString>("calismaKitabi");
        QTest::addColumn<QString>("soruBankasi");
        const QString dtd = QString::fromUtf8(kDtdRefused);
        const auto red = [](const char* ad) { return QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(ad), QString::fromUtf8(kEncodingRefused)); };
        const QString turkce = QStringLiteral("T\u00fcrk\u00e7e");
        const QString oge = QStringLiteral("<x>T\u00fcrk\u00e7e</x>");

        QTest::newRow("UTF-32LE, byte-order mark")
            << kodla("UTF-32LE", QChar(QChar::ByteOrderMark) + kBildirim.arg(u"UTF-32") + bomba()) << red("UTF-32") << red("UTF-32");
        QTest::newRow("UTF-32BE, no mark") << kodla("UTF-32BE", kBildirim.arg(u"UTF-32") + bomba()) << red("UTF-32") << red("UTF-32");
        QTest::newRow("UTF-32LE, no declaration") << kodla("UTF-32LE", bomba()) << red("UTF-32") << red("UTF-32");
        QTest::newRow("UTF-7 after an ASCII declaration")
            << kBildirim.arg(u"UTF-7").toLatin1() + kodla("UTF-7", bomba()) << red("UTF-7") << red("UTF-7");
        QTest::newRow("IBM037 after an ASCII declaration")
            << kBildirim.arg(u"IBM037").toLatin1() + kodla("IBM037", bomba()) << red("IBM037") << red("IBM037");
        QTest::newRow("EBCDIC throughout") << kodla("IBM037", kBildirim.arg(u"IBM037") + bomba()) << red("EBCDIC") << red("EBCDIC");
        QTest::newRow("UTF-16 declared over 8-bit bytes")
            << kBildirim.arg(u"UTF-16").toLatin1() + kodla("UTF-16LE", bomba()) << red("UTF-16") << red("UTF-16");
        QTest::newRow("UTF-8 declared over UTF-16")
            << kodla("UTF-16LE", QChar(QChar::ByteOrderMark) + kBildirim.arg(u"UTF-8") + oge) << red("UTF-8") << red("UTF-8");
        // What the look reads as the reader does.
        QTest::newRow("UTF-8 bomb") << (kBildirim.arg(u"UTF-8") + bomba()).toUtf8() << dtd << dtd;
        QTest::newRow("UTF-16BE bomb") << kodla("UTF-16BE", kBildirim.arg(u"UTF-16") + bomba()) << dtd << dtd;
        QTest::newRow("windows-1254 bomb") << kodla("windows-1254", kBildirim.arg(u"windows-1254") + bomba())
                                           << red("windows-1254") << dtd;
        QTest::newRow("UTF-8") << (kBildirim.arg(u"utf-8") + oge).toUtf8() << turkce << turkce;
        QTest::newRow("UTF-16LE, byte-order mark")
            << kodla("UTF-16LE", QChar(QChar::ByteOrderMark) + kBildirim.arg(u"UTF-16") + oge) << turkce << turkce;
        QTest::newRow("UTF-16BE, no declaration") << kodla("UTF-16BE", oge) << turkce << turkce;
        QTest::newRow("ISO-8859-9") << kodla("ISO-8859-9", kBildirim.arg(u"ISO-8859-9") + oge) << red("ISO-8859-9") << turkce;
    }
    void encodings()
    {
        QFETCH(QByteArray, belge);
        QFETCH(QString, calismaKitabi);
        QFETCH(QString, soruBankasi);
        QCOMPARE(sinirliOku(belge, XmlEncodings::Unicode), calismaKitabi);
        QCOMPARE(sinirliOku(belge, XmlEncodings::AsciiCompatible), soruBankasi);
    }
};

QTEST_MAIN(TestXmlTokens)
#include "tst_xmltokens.moc"
