#include "platform/xml/XmlTokens.h"
#include "support/XmlKodlamalari.h"

#include <QBuffer>
#include <QtTest>

// Each document is read through the shared start, in a child process whose address space is
// limited, as a workbook part (UTF-8 and UTF-16 only) and as a question bank (also a declared
// 8-bit code page).

namespace {

QString oku(const QByteArray& belge, XmlEncodings kodlamalar)
{
    return xmlkodlama::sinirliCalistir([&] {
        QBuffer aygit;
        aygit.setData(belge);
        aygit.open(QIODevice::ReadOnly);
        QXmlStreamReader x;
        startWithoutDtd(x, aygit, kodlamalar);
        QString metin;
        while (!x.atEnd())
            if (readNextWithoutDtd(x) == QXmlStreamReader::Characters)
                metin += x.text();
        return x.hasError() ? xmlErrorText(x) : metin;
    });
}

} // namespace

class TestXmlTokens : public QObject {
    Q_OBJECT
private slots:
    void encodings_data() { xmlkodlama::satirlar(QStringLiteral("<x>") + xmlkodlama::kTurkce + QStringLiteral("</x>")); }
    void encodings()
    {
        QFETCH(QByteArray, belge);
        QFETCH(QString, calismaKitabi);
        QFETCH(QString, soruBankasi);
        const QString kitap = oku(belge, XmlEncodings::Unicode);
        QVERIFY2(xmlkodlama::beklenen(kitap, calismaKitabi), qPrintable(kitap));
        const QString banka = oku(belge, XmlEncodings::AsciiCompatible);
        QVERIFY2(xmlkodlama::beklenen(banka, soruBankasi), qPrintable(banka));
    }

    // The reader's own complaints come in Turkish with their place and their cause; the
    // reader's English never stands in the text.
    void readerErrorsAreTurkish_data()
    {
        QTest::addColumn<QByteArray>("belge");
        QTest::addColumn<QString>("neden");
        QTest::newRow("tags that do not match") << QByteArray("<?xml version=\"1.0\"?>\n<x><y></x>")
                                                << QStringLiteral("açılış ve kapanış etiketleri uyuşmuyor");
        QTest::newRow("content after the document") << QByteArray("<?xml version=\"1.0\"?>\n<x/><y/>")
                                                    << QStringLiteral("belgenin sonunda fazladan içerik var");
        QTest::newRow("an undeclared entity") << QByteArray("<?xml version=\"1.0\"?>\n<x>&a;</x>")
                                              << QStringLiteral("bildirilmemiş");
        QTest::newRow("a declaration after the start") << QByteArray("\n<?xml version=\"1.0\"?><x/>")
                                                       << QStringLiteral("XML bildirimi belgenin başında değil");
    }
    void readerErrorsAreTurkish()
    {
        QFETCH(QByteArray, belge);
        QFETCH(QString, neden);
        QXmlStreamReader x;
        startWithoutDtd(x, belge);
        while (!x.atEnd())
            readNextWithoutDtd(x);
        const QString metin = xmlErrorText(x);
        QVERIFY2(metin.startsWith(QStringLiteral("XML yapısı bozuk (satır 2, sütun ")), qPrintable(metin));
        QVERIFY2(metin.endsWith(neden) || metin.contains(neden), qPrintable(metin));
        QVERIFY2(!metin.contains(x.errorString()), qPrintable(metin));
    }
};

QTEST_MAIN(TestXmlTokens)
#include "tst_xmltokens.moc"
