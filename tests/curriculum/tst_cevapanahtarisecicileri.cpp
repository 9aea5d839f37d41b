#include "exam/ExamFixture.h"

#include "curriculum/FrmKazanimSec.h"
#include "curriculum/frmKonuF12.h"
#include "exam/CevapAnahtari.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QFileInfo>

// The answer-key window with the real topic and outcome pickers, used with the mouse and the
// keyboard as a teacher uses them.

namespace {

QString guid(int n)
{
    return QStringLiteral("{AAAAAAAA-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'));
}

// Course 1 "Fizik" with five questions, every letter given; topics "Isı ve Sıcaklık" and
// "Kuvvet"; with the catalogue, one topic of three outcomes.
struct Anahtar : ExamFixture {
    explicit Anahtar(bool katalog = true)
    {
        dersler({{1, 5}});
        sql(QStringLiteral("update SoruSayilari set Sr_DersAdi = 'Fizik' where Sr_DersKodu = 1"));
        for (int q = 1; q <= 5; ++q)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                               "k_kitap_B, k_cevap_A, k_cevap_B, k_konukod, k_konu, k_KazanimGuid) "
                               "values (1, 4, ?, ?, ?, ?, 'A', 'A', '0', '', ?)"),
                {q, q, q, q, q == 5 ? guid(1) : QString()});
        sql(QStringLiteral("insert into Konular values (1, 'FIZ1', 'Isı ve Sıcaklık')"));
        sql(QStringLiteral("insert into Konular values (1, 'FIZ2', 'Kuvvet')"));
        frm_cevapanahtari::kazanimSecici = &FrmKazanimSec::Sec;
        frm_cevapanahtari::konuSecici = &frmKonuF12::FormOpen;
        if (!katalog)
            return;
        QVERIFY(QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/KAZANIM.MDX"), katalogYolu()));
        QFile(katalogYolu()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        auto vt = db::Database::open(katalogYolu());
        for (const char* komut :
             {"insert into KV_Seviyeler (No, Adi, GUID) values (1, '9. Sınıf', '{S1}')",
              "insert into KV_Bankalar (ID, BankaNo, SeviyeNo, Sira, Adi, GUID) values (1, 5, 1, 0, 'Fizik', '{B5}')",
              "insert into KV_Uniteler (Unite_No, BankaNo, Unite_Kodu, Sira, Adi, GUID) values (3, 5, 1, 0, 'Enerji', "
              "'{U3}')",
              "insert into KV_Konular (ID, BankaID, SeviyeNo, UniteNo, Sira, Adi, GUID) values (7, 5, 1, 3, 0, 'Isı', "
              "'{K7}')"})
            vt->execute(QString::fromUtf8(komut), db::FailOnError);
        for (int i = 1; i <= 3; ++i)
            vt->execute(QStringLiteral("insert into KV_Kazanimlar (KazanimID, Seviye, Banka, Unite, Konu, AltKonu, "
                                       "Kazanim, GUID) values (?, 1, 5, 3, 7, 0, ?, ?)"),
                        {i, QStringLiteral("Kazanım %1").arg(i), guid(i)}, db::FailOnError);
    }
    ~Anahtar()
    {
        frm_cevapanahtari::kazanimSecici = {};
        frm_cevapanahtari::konuSecici = {};
    }
    // Where the catalogue is looked for when no setting names it.
    QString katalogYolu() const { return kok.yol(QStringLiteral("KAZANIM.MDB")); }
    QVariantList kayitli(const QString& alan) const
    {
        return sutun(QStringLiteral("select ") + alan + QStringLiteral(" from Kitap order by k_orjsoruno"));
    }

    // "Çıkış" with the question about saving answered; Yes saves with its success message.
    void cik(frm_cevapanahtari& w, Answer cevap)
    {
        kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?"),
                        .answer = cevap,
                        .title = QStringLiteral("Dikkat")});
        if (cevap == Answer::Yes)
            kutular.expect(kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
    }
};

// The answers to the question about saving on leaving.
void kayitCevaplari()
{
    QTest::addColumn<Answer>("cevap");
    QTest::newRow("saved") << Answer::Yes;
    QTest::newRow("not saved") << Answer::No;
}

// The outcome cell of the row clicked; in the picker the rows' boxes are ticked with the mouse
// and "Aktar" pressed.
void kazanimSec(frm_cevapanahtari& w, int r, const QList<int>& satirlar)
{
    etkinlestir(&w);
    modalda([satirlar](QWidget* secici) {
        auto* liste = kontrol<GridView>(secici, QStringLiteral("sprkazanim"));
        for (int s : satirlar)
            kutucugaTikla(liste, s, 8);
        tikla(secici, QStringLiteral("Command6"));
    });
    hucreyeTikla(kontrol<GridView>(&w, QStringLiteral("spread")), r, ck::Kazanim);
}

} // namespace

class TstCevapAnahtariSecicileri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Three questions given outcomes with mouse clicks and "Aktar": leaving asks, and Yes stores them.
    void outcomesChosenInThePickerAreAskedAboutOnLeaving_data() { kayitCevaplari(); }
    void outcomesChosenInThePickerAreAskedAboutOnLeaving()
    {
        QFETCH(Answer, cevap);
        Anahtar f;
        frm_cevapanahtari w;
        // Row 1 of the picker is the topic's heading; the outcomes follow.
        kazanimSec(w, 1, {2, 3, 4});
        kazanimSec(w, 2, {3});
        kazanimSec(w, 3, {2, 4});
        QCOMPARE(w.grid()->cellText(1, ck::Kazanim), QStringLiteral("Detay"));
        QVERIFY(w.DegisiklikVar);
        f.cik(w, cevap);
        const QVariantList beklenen = cevap == Answer::Yes
            ? QVariantList{guid(1) + u',' + guid(2) + u',' + guid(3), guid(2), guid(1) + u',' + guid(3), "", guid(1)}
            : QVariantList{"", "", "", "", guid(1)};
        QCOMPARE(f.kayitli(QStringLiteral("k_KazanimGuid")), beklenen);
    }

    // The same outcomes chosen again, or the picker left with "İptal", change nothing to ask about.
    void unchangedOutcomesAskNothing()
    {
        Anahtar f;
        frm_cevapanahtari w;
        kazanimSec(w, 5, {});
        modalda([](QWidget* secici) { tikla(secici, QStringLiteral("Command4")); });
        hucreyeTikla(kontrol<GridView>(&w, QStringLiteral("spread")), 4, ck::Kazanim);
        QVERIFY(!w.DegisiklikVar);
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
    }

    // F12 on a topic cell, "ısı" typed into the picker's name box, Enter: the row shows the topic,
    // and leaving asks; Yes stores it.
    void topicChosenWithF12IsAskedAboutOnLeaving_data() { kayitCevaplari(); }
    void topicChosenWithF12IsAskedAboutOnLeaving()
    {
        QFETCH(Answer, cevap);
        Anahtar f;
        frm_cevapanahtari w;
        hucreyeGel(kontrol<GridView>(&w, QStringLiteral("spread")), 2, ck::Konu);
        modalda([](QWidget* secici) {
            kutuyaYaz(kontrol<QLineEdit>(secici, QStringLiteral("txtAd")), QStringLiteral("ısı"));
            tusaBas(secici, Qt::Key_Return);
        });
        tusaBas(&w, Qt::Key_F12);
        QCOMPARE(w.grid()->cellText(2, ck::Konu), QStringLiteral("Isı ve Sıcaklık"));
        QVERIFY(w.DegisiklikVar);
        f.cik(w, cevap);
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod || ':' || k_konu from Kitap where k_orjsoruno = 2")),
                 QVariantList{cevap == Answer::Yes ? QStringLiteral("FIZ1:Isı ve Sıcaklık") : QStringLiteral("0:")});
    }

    // Course 2 holds two topics whose codes differ only in letter case, each on a question of the
    // key, "A1" with a comment. The refresh of the key's topics, after a topic of course 1 is
    // deleted in the F12 picker, after the topic editor closes, or before a save, leaves both
    // topics' names on their own questions and comment.
    void topicCodesThatDifferInCaseStayApart_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::newRow("a topic deleted in the F12 picker") << "F12";
        QTest::newRow("the topic editor closed") << "cmdKonuTanimlama";
        QTest::newRow("the key saved") << "cmd_kaydet";
    }
    void topicCodesThatDifferInCaseStayApart()
    {
        QFETCH(QString, yol);
        Anahtar f(false);
        f.sql(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 2, Sr_SiraNo = 2 where Sr_DersKodu = 2"));
        f.sql(QStringLiteral("insert into Konular values (2, 'a1', 'Sözcük'), (2, 'A1', 'Cümle')"));
        f.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, k_kitap_B, "
                             "k_cevap_A, k_cevap_B, k_konukod, k_konu) values "
                             "(2, 4, 1, 1, 1, 1, 'B', 'B', 'a1', 'Sözcük'), (2, 4, 2, 2, 2, 2, 'C', 'C', 'A1', 'Cümle')"));
        f.sql(QStringLiteral("insert into KonuYorum (derskodu, konukodu, konu, ID, Altsinir, Ustsinir, Aciklama) "
                             "values (2, 'A1', 'Cümle', 1, 0, 2, 'Cümle kurmayı tekrar etmeli.')"));
        frm_cevapanahtari w;
        auto* spread = kontrol<GridView>(&w, QStringLiteral("spread"));
        if (yol == u"F12") {
            hucreyeGel(spread, 1, ck::Konu);
            modalda([&f](QWidget* secici) {
                hucreyeTikla(kontrol<GridView>(secici, QStringLiteral("sprKonular")), 1, 1);
                f.kutular.expect(f.kutu(QStringLiteral("Isı ve Sıcaklık konusunu silmek istediğinize emin misiniz?"),
                                        Answer::Yes));
                tikla(secici, QStringLiteral("cmdSil"));
                tikla(secici, QStringLiteral("cmdIptal"));
            });
            tusaBas(&w, Qt::Key_F12);
            QCOMPARE(f.deger(QStringLiteral("select count(*) from Konular where DersKod = 1")).toInt(), 1);
        } else if (yol == u"cmdKonuTanimlama") {
            modalda([](QWidget* editor) { tikla(editor, QStringLiteral("cmdCikis")); });
            tikla(&w, yol);
        } else {
            f.kutular.expect(f.kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")));
            tikla(&w, yol);
        }
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod || ':' || k_konu from Kitap where k_derskodu = 2 "
                                        "order by k_orjsoruno")),
                 (QVariantList{"a1:Sözcük", "A1:Cümle"}));
        QCOMPARE(f.sutun(QStringLiteral("select konukodu || ':' || konu || ':' || Aciklama from KonuYorum")),
                 (QVariantList{"A1:Cümle:Cümle kurmayı tekrar etmeli."}));
        QCOMPARE(w.grid()->cellText(6, ck::Konu), QStringLiteral("Sözcük"));
        QCOMPARE(w.grid()->cellText(7, ck::Konu), QStringLiteral("Cümle"));
    }

    // Delete clears a key letter: a change like a typed one.
    void deleteInALetterCellIsAskedAboutOnLeaving()
    {
        Anahtar f;
        frm_cevapanahtari w;
        hucreyeGel(kontrol<GridView>(&w, QStringLiteral("spread")), 4, ck::CevapA);
        tusaBas(&w, Qt::Key_Delete);
        QCOMPARE(w.grid()->cellText(4, ck::CevapA), QString());
        QVERIFY(w.DegisiklikVar);
        f.cik(w, Answer::No);
    }

    // Without a catalogue that can be read (none there, another program's file, an empty file):
    // one box, naming the path as this system writes it; "Aktar" closes the picker and the
    // question keeps its outcomes.
    void catalogueThatCannotBeReadIsToldOnceAndKeepsTheOutcomes_data()
    {
        QTest::addColumn<QByteArray>("icerik");   // the file's bytes; null: no file
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("missing") << QByteArray() << "Dosyası Bulunamadı";
        QTest::newRow("not a database")
            << QByteArray("Standard Jet DB\0\x01\x02 eski kurulumdan kalan dosya", 40)
            << " Dosyası Açılamadı: bir kazanım veri tabanı değil ya da bozuk.";
        QTest::newRow("empty file") << QByteArray("") << " Dosyası Açılamadı: bir kazanım veri tabanı değil ya da bozuk.";
    }
    void catalogueThatCannotBeReadIsToldOnceAndKeepsTheOutcomes()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, mesaj);
        Anahtar f(false);
        if (!icerik.isNull()) {
            QFile dosya(f.katalogYolu());
            QVERIFY(dosya.open(QIODevice::WriteOnly));
            QCOMPARE(dosya.write(icerik), icerik.size());
        }
        frm_cevapanahtari w;
        f.kutular.expect({.textContains = f.katalogYolu() + mesaj});
        kazanimSec(w, 5, {});
        QVERIFY2(f.kutular.verifyDone(), qPrintable(f.kutular.report()));
        QCOMPARE(w.grid()->cellText(5, ck::KazanimGuid), guid(1));
        QCOMPARE(w.grid()->cellText(5, ck::Kazanim), QStringLiteral("Detay"));
        QVERIFY(!w.DegisiklikVar);
        tikla(&w, QStringLiteral("cmd_cikis"));
        QVERIFY(!w.isVisible());
        QCOMPARE(f.kayitli(QStringLiteral("k_KazanimGuid")).last().toString(), guid(1));
        // The file is left as it was.
        if (!icerik.isNull())
            QCOMPARE(QFileInfo(f.katalogYolu()).size(), icerik.size());
    }
};

QTEST_MAIN(TstCevapAnahtariSecicileri)
#include "tst_cevapanahtarisecicileri.moc"
