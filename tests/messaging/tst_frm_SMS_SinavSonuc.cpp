#include "core/CoreTestRoot.h"
#include "core/GridHelpers.h"
#include "SmsPencereSinavi.h"
#include "messaging/Frm_SendSms.h"
#include "messaging/frm_SMS_SinavSonuc.h"
#include "platform/grid/GridTable.h"
#include "support/Klavye.h"
#include "support/SahteSmsSunucusu.h"
#include "support/PencereTestleri.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QString metin(QWidget* w, const char* ad)
{
    return kontrol<QPlainTextEdit>(w, QString::fromLatin1(ad))->toPlainText();
}

} // namespace

class TstFrmSmsSinavSonuc : public QObject {
    Q_OBJECT
    std::unique_ptr<SmsPencereSinavi> s;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        s = std::make_unique<SmsPencereSinavi>();
        ctx().SinavNetDegeri = 0;
        // No divisor stored: three wrong answers cancel one right one.
        s->sql(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo) values ('2026', 1)"));
    }
    void cleanup()
    {
        s->bitir();
        s.reset();
    }

    void opensWithEveryClassTicked()
    {
        frm_SMS_SinavSonuc w;
        QCOMPARE(sutunMetinleri(w.spr1(), 2), (QStringList{"8A", "8B"}));
        QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"1", "1"}));
        QCOMPARE(w.SprOgrenci().maxRows(), 0);
        QCOMPARE(metin(&w, "basliktxt"), QStringLiteral("Atatürk Ortaokulu"));
        QCOMPARE(metin(&w, "txtSON"), QStringLiteral(" Bilginize sunariz."));
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("say"))->text(), QStringLiteral("36"));
        QVERIFY(kontrol<QRadioButton>(&w, QStringLiteral("Option6"))->isChecked());
        QVERIFY(kontrol<QRadioButton>(&w, QStringLiteral("Option4"))->isChecked());
        QCOMPARE(ctx().SinavNetDegeri, qint16(3));
    }

    // The students of the ticked classes, ticked by their phones, with row 1's message; moving
    // to a row previews its message; another style refetches and ticks again.
    void listPreviewAndStyles()
    {
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 2), (QStringList{"7", "30", "12"}));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1), (QStringList{"1", "1", "0"}));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 5), (QStringList{"(0533) 444 55 66", "", ""}));
        QCOMPARE(metin(&w, "mesajtxt"), QStringLiteral("Ayşe Kaya'nın sınav sonucu  TEOGSPUAN:412,5 SNFSR:3 DERSR:12"));
        hucreyeTikla(gorunum(&w, "SprOgrenci"), 2, 4);
        QCOMPARE(metin(&w, "mesajtxt"), QStringLiteral("Ali Veli'nin sınav sonucu  TEOGSPUAN:0 SNFSR:0 DERSR:0"));

        hucreyeCiftTikla(gorunum(&w, "SprOgrenci"), 1, 4);
        hucreyeCiftTikla(gorunum(&w, "SprOgrenci"), 3, 4);
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1), (QStringList{"0", "1", "0"}));
        fareyleBas(kontrol<QRadioButton>(&w, QStringLiteral("Option10")));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1), (QStringList{"1", "1", "0"}));
        QCOMPARE(metin(&w, "mesajtxt"),
                 QStringLiteral("Öğrencimiz Ayşe Kaya 05.03.2026 tarihli LGS'de Türkçe testinden D:15 Y:3 B:2 N:14\n"
                                " Matematik testinden D:12 Y:6 B:2 N:10\n"
                                " Fen testinden D:0 Y:0 B:20 N:0\n"
                                " Sosyal testinden D:0 Y:0 B:10 N:0\n"
                                " Yabancı Dil testinden D:0 Y:0 B:10 N:0\n"
                                " Din Kültürü testinden D:0 Y:0 B:10 N:0\n"
                                "412,5 puan almıştır."));

        auto* hepsi = kontrol<QCheckBox>(&w, QStringLiteral("chk_TumuIsaretli"));
        fareyleBas(hepsi);
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1), (QStringList{"1", "1", "0"}));
        fareyleBas(hepsi);
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1), (QStringList{"0", "0", "0"}));
    }

    // Class ticks: a double click empties the list; with no class ticked nothing is fetched.
    void classTicks()
    {
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        auto* isaret = kontrol<QPushButton>(&w, QStringLiteral("cmdSprIsaret"));
        fareyleBas(isaret);
        QCOMPARE(isaret->text(), QStringLiteral("&Tümü İşaretli"));
        QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"0", "0"}));
        QCOMPARE(w.SprOgrenci().maxRows(), 3);
        s->kutular.expect({.textContains = QStringLiteral("Seçili sınıf bulunamadı"), .title = QStringLiteral("Dikkat"),
                           .icon = Icon::Critical});
        tikla(&w, QStringLiteral("Command5"));
        QCOMPARE(w.SprOgrenci().maxRows(), 0);
        QCOMPARE(metin(&w, "mesajtxt"), QStringLiteral("Ayşe Kaya'nın sınav sonucu  TEOGSPUAN:412,5 SNFSR:3 DERSR:12"));

        fareyleBas(isaret);
        tikla(&w, QStringLiteral("Command5"));
        hucreyeCiftTikla(gorunum(&w, "spr1"), 1, 2);
        QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"0", "1"}));
        QCOMPARE(w.SprOgrenci().maxRows(), 0);
        tikla(&w, QStringLiteral("Command5"));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 2), QStringList{"12"});
        QCOMPARE(metin(&w, "mesajtxt"), QStringLiteral("Can Er'in sınav sonucu  TEOGSPUAN:0 SNFSR:0 DERSR:0"));
    }

    void correctedPhoneIsStored_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("alan");
        QTest::newRow("parent") << 5 << "VeliTelefon";
        QTest::newRow("student") << 6 << "Telefon";
    }
    void correctedPhoneIsStored()
    {
        QFETCH(int, sutun);
        QFETCH(QString, alan);
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        hucreyeYaz(gorunum(&w, "SprOgrenci"), 3, sutun, QStringLiteral("0555 1234567"));
        QCOMPARE(s->deger(QStringLiteral("select %1 from cevrim where cev_ogrno=12").arg(alan)).toString(),
                 QStringLiteral("0555 1234567"));
        QCOMPARE(GetSprText(w.SprOgrenci(), 3, 1), QStringLiteral("0"));
    }

    // The count covers the three boxes; typing in any of them stops at 450.
    void typingStopsAt450()
    {
        ctx().OkulIsmi = QString(425, QLatin1Char('x'));
        frm_SMS_SinavSonuc w;
        auto* son = kontrol<QPlainTextEdit>(&w, QStringLiteral("txtSON"));
        odakla(&w, son);
        QTest::keyClick(son, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(son, QStringLiteral(" Saygilarimizla"));
        QCOMPARE(son->toPlainText(), QStringLiteral(" Bilginize sunariz. Saygi"));
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("say"))->text(), QStringLiteral("450"));
        QTest::keyClick(son, Qt::Key_Backspace);
        QTest::keyClicks(son, QStringLiteral("ab"));
        QCOMPARE(son->toPlainText(), QStringLiteral(" Bilginize sunariz. Sayga"));
    }

    // Nobody ticked with a usable phone: the warning, and no sending window.
    void nobodyQualifies()
    {
        ctx().GsmNumaraUzunlugu = 0;
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        s->kutular.expect({.textContains = QStringLiteral("Seçili uygun öğrenci bulunamadı.\r\nLütfen öğrenci "
                                                          "işaretleyiniz veya GSM numaralarını kontrol ediniz."),
                           .title = QStringLiteral("Dikkat !"), .icon = Icon::Critical});
        tikla(&w, QStringLiteral("Command2"));
    }

    // Each ticked student's own text, between header and closing and made plain, goes through
    // the sending window to the service, one text per number.
    void sendsEachStudentsText()
    {
        SahteSmsSunucusu sunucu({QStringLiteral("OK 501")});
        QFile f(s->kok.yol(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsServisAdresi=" + sunucu.adres().toUtf8() + "\r\n");
        f.close();
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        QString durum;
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
            QVERIFY(g);
            durum = QString::number(g->Method) + g->MesajTuru;
            tikla(g, QStringLiteral("Cmd_SendSMS"));
            g->reject();
        });
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(durum, QStringLiteral("3DV"));
        const QList<KayitliIstek> istekler = sunucu.istekler();
        QCOMPARE(istekler.size(), 1);
        QCOMPARE(istekler[0].eleman("gsms"), QStringLiteral("00905334445566®00905321112233"));
        QCOMPARE(istekler[0].eleman("messages"),
                 QStringLiteral("Ataturk Ortaokulu Ayse Kaya nin sinav sonucu  TEOGSPUAN:412,5 SNFSR:3 DERSR:12 "
                                "Bilginize sunariz.®Ataturk Ortaokulu Ali Veli nin sinav sonucu  TEOGSPUAN:0 SNFSR:0 "
                                "DERSR:0 Bilginize sunariz."));
        QCOMPARE(metin(&w, "mesajtxt"), QStringLiteral("Ali Veli'nin sınav sonucu  TEOGSPUAN:0 SNFSR:0 DERSR:0"));
    }

    // A send cut by a refused batch, the sending window closed and the send started again from
    // the result window: the messages the service took are not sent again unless the user says so.
    void acceptedMessageIsNotSentAgainUnasked_data()
    {
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("not again") << Answer::No;
        QTest::newRow("again, as asked") << Answer::Yes;
    }
    void acceptedMessageIsNotSentAgainUnasked()
    {
        QFETCH(Answer, cevap);
        s->ogrenciEkle(1, 33, QStringLiteral("Deniz Ak"), QStringLiteral("8B"), {{"Telefon", "0535 777 88 99"}});
        SahteSmsSunucusu sunucu({QStringLiteral("OK 501"), QStringLiteral("ERROR 2"), QStringLiteral("OK 502"),
                                 QStringLiteral("OK 503")});
        QFile f(s->kok.yol(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsServisAdresi=" + sunucu.adres().toUtf8() + "\r\n");
        f.close();
        // Two recipients a batch: the service takes the first two and refuses the third.
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
        CoreTestRoot::sql(StartupDbYolu(), QStringLiteral("update SabitBilgiler set SMS_paket = 2"));
        ctx().SmsPaketSayisi = 2;
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        QStringList durumlar;
        const auto gonderVeKapat = [&] {
            QTimer::singleShot(0, [&] {
                auto* g = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
                QVERIFY(g);
                tikla(g, QStringLiteral("Cmd_SendSMS"));
                QStringList d;
                for (int r = 1; r <= g->liste().maxRows(); ++r)
                    d << g->liste().cellText(r, 8);
                durumlar << d.join(QLatin1Char(','));
                tikla(g, QStringLiteral("Cmd_Exit"));
            });
            tikla(&w, QStringLiteral("Command2"));
        };
        gonderVeKapat();
        QCOMPARE(durumlar.last(), QStringLiteral("1,1,"));
        QList<KayitliIstek> istekler = sunucu.istekler();
        QCOMPARE(istekler.size(), 2);
        const QString alinan = istekler[0].eleman("gsms"), reddedilen = istekler[1].eleman("gsms");

        s->kutular.expect({.textContains = QStringLiteral("Bu mesajlardan 2 tanesi aynı numaraya daha önce gönderilmiş"),
                           .answer = cevap, .title = QStringLiteral("Dikkat"), .icon = Icon::Question,
                           .defaultAnswer = Answer::No});
        gonderVeKapat();
        QCOMPARE(durumlar.last(), QStringLiteral("1,1,1"));
        QStringList istenen;
        for (const KayitliIstek& i : sunucu.istekler())
            istenen << i.eleman("gsms");
        const QStringList beklenen = cevap == Answer::Yes ? QStringList{alinan, reddedilen, alinan, reddedilen}
                                                          : QStringList{alinan, reddedilen, reddedilen};
        QCOMPARE(istenen, beklenen);
        QStringList kayitli;
        for (const QString& g : beklenen.mid(0, 1) + beklenen.mid(2))
            kayitli << g.split(QChar(0xAE));
        QCOMPARE(CoreTestRoot::tekDeger(StartupDbYolu(), "select group_concat(Telefon, ' ') from "
                                                         "(select Telefon from SMSDetay order by KayitID)").toString(),
                 kayitli.join(QLatin1Char(' ')));
    }

    // Results sent in the detailed style (the score past the 250 characters the log's text
    // column keeps), recalculated and sent again: when every score changed, every message goes
    // unasked; when none did, all are asked about as sent before.
    void correctedResultsGoAgain_data()
    {
        QTest::addColumn<double>("fark");
        QTest::newRow("every score changes") << 17.25;
        QTest::newRow("no score changes") << 0.0;
    }
    void correctedResultsGoAgain()
    {
        QFETCH(double, fark);
        s->sql(QStringLiteral("update cevrim set Toplampuan = 250 where cev_ogrno = 30"));
        SahteSmsSunucusu sunucu({QStringLiteral("OK 601"), QStringLiteral("OK 602")});
        QFile f(s->kok.yol(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsServisAdresi=" + sunucu.adres().toUtf8() + "\r\n");
        f.close();
        frm_SMS_SinavSonuc w;
        w.show();
        fareyleBas(kontrol<QRadioButton>(&w, QStringLiteral("Option10")));
        const auto gonder = [&] {
            QTimer::singleShot(0, [&] {
                auto* g = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
                QVERIFY(g);
                tikla(g, QStringLiteral("Cmd_SendSMS"));
                tikla(g, QStringLiteral("Cmd_Exit"));
            });
            tikla(&w, QStringLiteral("Command2"));
        };
        gonder();
        QCOMPARE(sunucu.istekler().size(), 1);
        const QStringList ilk = sunucu.istekler().first().eleman("messages").split(QChar(0xAE));
        QCOMPARE(ilk.size(), 2);
        for (const QString& m : ilk)
            QVERIFY2(m.size() > 250 && m.lastIndexOf(QStringLiteral(" puan almistir.")) > 250, qPrintable(m));

        // The recalculation's stored scores, and the students fetched again.
        s->sql(QStringLiteral("update cevrim set Toplampuan = Toplampuan + ?"), {fark});
        tikla(&w, QStringLiteral("Command5"));
        if (fark == 0)
            s->kutular.expect({.textContains = QStringLiteral("Bu mesajlardan 2 tanesi aynı numaraya daha önce gönderilmiş"),
                               .answer = Answer::No, .title = QStringLiteral("Dikkat"), .icon = Icon::Question,
                               .defaultAnswer = Answer::No});
        gonder();
        const QList<KayitliIstek> istekler = sunucu.istekler();
        QCOMPARE(istekler.size(), fark == 0 ? 1 : 2);
        if (fark != 0) {
            const QStringList ikinci = istekler[1].eleman("messages").split(QChar(0xAE));
            QCOMPARE(istekler[1].eleman("gsms"), istekler[0].eleman("gsms"));
            for (int i = 0; i < ikinci.size(); ++i) {
                QCOMPARE(ikinci[i].left(250), ilk[i].left(250));
                QVERIFY(ikinci[i] != ilk[i]);
            }
        }
        QCOMPARE(CoreTestRoot::tekDeger(StartupDbYolu(), "select count(*) from SMSDetay").toInt(), fark == 0 ? 2 : 4);
    }

    // Ticked students whose numbers give no recipient are named with why before the send.
    void tickedWithoutNumberAreNamed()
    {
        s->ogrenciEkle(1, 40, QStringLiteral("Deniz Ak"), QStringLiteral("8A"), {{"VeliTelefon", "0555 12"}});
        s->ogrenciEkle(1, 41, QStringLiteral("Ege Bal"), QStringLiteral("8A"), {{"Telefon", "*05321234567"}});
        s->ogrenciEkle(1, 42, QStringLiteral("Filiz Can"), QStringLiteral("8B"), {{"Telefon", "abc"}});
        frm_SMS_SinavSonuc w;
        w.show();
        tikla(&w, QStringLiteral("Command5"));
        QCOMPARE(sutunMetinleri(w.SprOgrenci(), 1).count(QStringLiteral("1")), 5);
        s->kutular.expect(
            {.textContains = QStringLiteral("Mesajlar 2 numaraya gönderilecek.\r\n\r\nİşaretli olup mesaj gönderilemeyecek "
                                            "öğrenciler (3):\r\n40 Deniz Ak (8A): veli: \"0555 12\" numarasında 6 rakam "
                                            "var, en az 10 gerekir; öğrenci: numara yok\r\n41 Ege Bal (8A): veli: numara "
                                            "yok; öğrenci: \"*05321234567\" \"*\" ile başlıyor\r\n42 Filiz Can (8B): "
                                            "veli: numara yok; öğrenci: \"abc\" numarasında 0 rakam var, en az 10 gerekir"),
             .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        int satir = 0;
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
            QVERIFY(g);
            satir = g->liste().maxRows();
            tikla(g, QStringLiteral("Cmd_Exit"));
        });
        tikla(&w, QStringLiteral("Command2"));
        QCOMPARE(satir, 2);
    }
};

QTEST_MAIN(TstFrmSmsSinavSonuc)
#include "tst_frm_SMS_SinavSonuc.moc"
