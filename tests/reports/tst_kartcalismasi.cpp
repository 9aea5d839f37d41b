#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "curriculum/KazanimVeritabani.h"
#include "platform/shell/ProcessExit.h"
#include "reports/KarneAciklama.h"
#include "reports/KazanimTablosu.h"

#include <QEvent>
#include <QFile>

// The report cards as a user starts them: a click on the card's button of the result-document
// window, a database that is missing or is not one, and the preview closed with its own tool.

namespace {

// What a run left in its preview, read before the preview is closed (closing forgets the pages).
struct Calisma {
    int sayfa = -1; // -1: no preview ran
    QString baslik;
    QStringList metinler; // every text of every page
};

// Runs `bozulma` when the card's preview opens, that is after the button has built the list and
// before the card's run starts.
class AcilistaBoz : public QObject {
public:
    AcilistaBoz(QWidget* onizleme, std::function<void()> bozulma) : m_bozulma(std::move(bozulma))
    {
        onizleme->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && m_bozulma)
            std::exchange(m_bozulma, nullptr)();
        return false;
    }

private:
    std::function<void()> m_bozulma;
};

// Presses the button with the mouse and, once the run has ended, closes the preview with the
// tool the run end made "&Kapat".
Calisma dugmeyeTikla(frm_sinav_sonuc_belgesi& w, const QString& dugme, KartCercevesi& kart)
{
    Calisma c;
    QObject::connect(&kart, &report::Report::runFinished, &w, [&] {
        QTimer::singleShot(0, &w, [&] {
            c.sayfa = kart.pages().count();
            c.baslik = kart.viewer().windowTitle();
            for (int i = 0; i < c.sayfa; ++i)
                for (const report::TextItem* t : kart.pages().at(i).texts())
                    c.metinler << t->text;
            QTest::mouseClick(kart.viewer().tool(DurdurAraci).button(), Qt::LeftButton);
        });
    });
    auto* b = w.findChild<QAbstractButton*>(dugme);
    if (!b)
        qFatal("no button %s", qPrintable(dugme));
    QTest::mouseClick(b, Qt::LeftButton);
    QObject::disconnect(&kart, &report::Report::runFinished, &w, nullptr);
    return c;
}

} // namespace

class TstKartCalismasi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void cleanup() { KazanimTablosu::kazanimMetinleri = nullptr; }
    void aBrokenDatabaseKeepsTheProgramUp_data();
    void aBrokenDatabaseKeepsTheProgramUp();
    void previewIsTitledWithTheCardsCaption_data();
    void previewIsTitledWithTheCardsCaption();
    void aRefusedDescriptionFileIsToldAndTheCardsPrintWithoutIt_data();
    void aRefusedDescriptionFileIsToldAndTheCardsPrintWithoutIt();
};

void TstKartCalismasi::aBrokenDatabaseKeepsTheProgramUp_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<bool>("katalog"); // else the exam database is gone at the card's start
    QTest::addColumn<bool>("durur"); // the run stops after the box; else the card goes on
    QTest::addColumn<QStringList>("basilanlar"); // printed on the cards
    QTest::addColumn<QStringList>("basilmayanlar");

    const QStringList kimlik{QStringLiteral("Ali Veli")};
    // The catalogue is not a database: the outcome lines keep their counts, without texts.
    QTest::newRow("outcome card 9, catalogue not a database")
        << false << "Command8" << "ar_karnekazanim9" << true << false << (kimlik + QStringList{"Sr", "Ders 1", "66,67"})
        << QStringList{};
    QTest::newRow("outcome card 5, catalogue not a database")
        << true << "Command8" << "ar_karnekazanim5" << true << false << (kimlik + QStringList{"Sr", "Ders 1", "66,67"})
        << QStringList{};
    // No exam database at the card's start: said by the opener, the cards go on without lines.
    QTest::newRow("outcome card 9, exam database gone")
        << false << "Command8" << "ar_karnekazanim9" << false << false << (kimlik + QStringList{"Sr"})
        << QStringList{"66,67", "Ders 1"};
    QTest::newRow("outcome card 5, exam database gone")
        << true << "Command8" << "ar_karnekazanim5" << false << false << (kimlik + QStringList{"Sr"})
        << QStringList{"66,67", "Ders 1"};
    QTest::newRow("model 77, exam database gone")
        << true << "Command4" << "Ar_KarneTuv77" << false << false
        << (kimlik + QStringList{"1234567890 1234567890 1234567890 1234567890 1234567890 1234567890"})
        << QStringList{"ABCD", "TÜRKÇE"};
    // The answer-string cards cannot print without the answers: the run stops after the one box.
    QTest::newRow("answer strings 9, exam database gone")
        << false << "liste_al" << "ar_karnedik" << false << true << QStringList{}
        << QStringList{"Ali Veli", "Ayşe Nur Yılmaz Öztürk Kaya", "Can Demir", "Deniz"};
    QTest::newRow("answer strings 5, exam database gone")
        << true << "liste_al" << "ar_karnedik4" << false << true << QStringList{}
        << QStringList{"Ali Veli", "Ayşe Nur Yılmaz Öztürk Kaya", "Can Demir", "Deniz"};
}

void TstKartCalismasi::aBrokenDatabaseKeepsTheProgramUp()
{
    QFETCH(bool, besDers);
    QFETCH(QString, dugme);
    QFETCH(QString, kartAdi);
    QFETCH(bool, katalog);
    QFETCH(bool, durur);
    QFETCH(QStringList, basilanlar);
    QFETCH(QStringList, basilmayanlar);

    TestProcessExit cikis; // ending the program fails the test
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    // One outcome on Türkçe's first two questions and Matematik's first: 101 answers all three
    // right in booklet A, the second keyed "I" there.
    s.sql(QStringLiteral("update Kitap set k_KazanimGuid='{G1}' where (k_derskodu=1 and k_kitap_A<=2) or "
                         "(k_derskodu=2 and k_kitap_A=1)"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A='I' where k_derskodu=1 and k_kitap_A=2"));
    KazanimTablosu::kazanimMetinleri = KazanimlariGetir;
    if (katalog) {
        QFile dosya(s.yol(QStringLiteral("KAZANIM.MDB")));
        QVERIFY(dosya.open(QIODevice::WriteOnly));
        dosya.write("Bu bir veritabani degil.\n");
    }

    frm_sinav_sonuc_belgesi w;
    w.show();
    KartCercevesi& kart = *w.kart(kartAdi);
    AcilistaBoz boz(&kart.viewer(), [&] {
        if (!katalog)
            for (const QString& ad : {QStringLiteral("Data/2026/1/SINAV.MDB"), QStringLiteral("SINAV.mdx")})
                QVERIFY(QFile::remove(s.yol(ad)));
    });
    s.toolbarKurulur();
    if (!katalog) // the template an exam without its file would be made from is gone too
        s.boxes.expect({.textContains = QStringLiteral("Sınavların şablon veritabanı bulunamadı ya da açılamadı."),
                        .title = QStringLiteral("Dikkat")});
    else // told once, in Turkish, as every opener of the catalogue tells it
        s.boxes.expect({.textContains = QStringLiteral("KAZANIM.MDB Dosyası Açılamadı: bir kazanım veri tabanı değil ya da bozuk.")});

    const Calisma c = dugmeyeTikla(w, dugme, kart);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
    QVERIFY(w.isVisible());
    QVERIFY(!kart.hasViewer());
    QVERIFY(c.sayfa >= 0);
    if (!durur)
        QCOMPARE(c.sayfa, 4); // every student of the list
    for (const QString& t : basilanlar)
        QVERIFY2(c.metinler.contains(t), qPrintable(t));
    for (const QString& t : basilmayanlar)
        QVERIFY2(!c.metinler.contains(t), qPrintable(t));
    QVERIFY(!ctx().SinavDbAcik);
}

void TstKartCalismasi::previewIsTitledWithTheCardsCaption_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("ar_karnegrafik") << false << "cmdgrafik" << "ar_karnegrafik" << "Düz Form Grafikli Karne 9 Ders";
    QTest::newRow("ar_karnegrafik4") << true << "cmdgrafik" << "ar_karnegrafik4" << "Düz Form Grafikli Karne 5 Ders";
    QTest::newRow("ar_2_karne") << false << "Command6" << "ar_2_karne" << "Düz Form Grafikli Karne 9 Ders";
    QTest::newRow("ar_2_karne4") << true << "Command6" << "ar_2_karne4" << "Düz Form Konulu Karne 5 Ders";
    QTest::newRow("ar_karne_Yan4") << true << "Yatay" << "ar_karne_Yan4" << "Düz Form Grafikli Karne 5 Ders";
    QTest::newRow("ar_karnedik") << false << "liste_al" << "ar_karnedik" << "Düz Form Karne 9 Ders";
}

void TstKartCalismasi::previewIsTitledWithTheCardsCaption()
{
    QFETCH(bool, besDers);
    QFETCH(QString, dugme);
    QFETCH(QString, kartAdi);
    QFETCH(QString, baslik);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    KartCercevesi& kart = *w.kart(kartAdi);
    s.toolbarKurulur();
    const Calisma c = dugmeyeTikla(w, dugme, kart);
    QCOMPARE(c.sayfa > 0, true);
    QCOMPARE(c.baslik, baslik);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

// "Düz Form Konulu Karne" over a karne.ini that the decoder refuses, or that is too large: the run
// says so in one box naming the file and the cause, and prints every card without the comments.
void TstKartCalismasi::aRefusedDescriptionFileIsToldAndTheCardsPrintWithoutIt_data()
{
    QTest::addColumn<QByteArray>("bayt");
    QTest::addColumn<QString>("neden");
    const QByteArray bantlar = "T\xC3\xBCrk\xC3\xA7" "e:0-100/\xC3\x87ok iyi\r\n";
    QTest::newRow("a NUL on line 2") << bantlar + QByteArray("Fe\0n:0-100/A\r\n", 14) << "U+0000 (satır 2, sütun 3)";
    QTest::newRow("UTF-32") << QByteArray(QStringEncoder("UTF-32LE").encode(QChar(QChar::ByteOrderMark) + QString::fromUtf8(bantlar)))
                            << "\"UTF-32\"";
    QTest::newRow("two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + bantlar << "ikinci bir bayt sırası işareti";
    QTest::newRow("too large") << bantlar + QByteArray(KarneAciklamalari::kEnBuyukDosya, ';') << "bayt okunur";
}

void TstKartCalismasi::aRefusedDescriptionFileIsToldAndTheCardsPrintWithoutIt()
{
    QFETCH(QByteArray, bayt);
    QFETCH(QString, neden);
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    {
        QFile ini(s.yol(QStringLiteral("karne.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QCOMPARE(ini.write(bayt), bayt.size());
    }
    frm_sinav_sonuc_belgesi w;
    w.show();
    KartCercevesi& kart = *w.kart(QStringLiteral("ar_karne4"));
    s.toolbarKurulur();
    QString metin;
    s.boxes.expect({.textContains = QStringLiteral("karne.ini"),
                    .title = QStringLiteral("Dikkat"),
                    .whileShown = [&](const BoxRequest& r) { metin = r.text; }});
    const Calisma c = dugmeyeTikla(w, QStringLiteral("Command3"), kart);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
    QVERIFY2(metin.contains(neden), qPrintable(metin));
    QVERIFY2(metin.contains(QStringLiteral("Karneler açıklamalar olmadan hazırlanıyor.")), qPrintable(metin));
    QCOMPARE(c.sayfa, 4);
    QVERIFY(!c.metinler.join(u'\n').contains(QStringLiteral("Çok iyi")));
}

QTEST_MAIN(TstKartCalismasi)
#include "tst_kartcalismasi.moc"
