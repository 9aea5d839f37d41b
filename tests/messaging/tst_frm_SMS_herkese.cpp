#include "core/GridHelpers.h"
#include "SmsPencereSinavi.h"
#include "messaging/Frm_SendSms.h"
#include "messaging/frm_SMS_herkese.h"
#include "platform/grid/GridTable.h"
#include "support/Klavye.h"
#include "support/SahteSmsSunucusu.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The recipient rows the sending window opens with (number, kind, phone, text), read while it
// is shown; the window is closed again without a send.
QStringList alicilar(QWidget* pencere, const QString& gonder)
{
    QStringList satirlar;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
        QVERIFY(w);
        for (int r = 1; r <= w->liste().maxRows(); ++r)
            satirlar << QStringList{w->liste().cellText(r, 1), w->liste().cellText(r, 5), w->liste().cellText(r, 6),
                                    w->liste().cellText(r, 7)}
                            .join(QLatin1Char('|'));
        satirlar << QString::number(w->Method) + w->MesajTuru;
        w->reject();
    });
    tikla(pencere, gonder);
    return satirlar;
}

} // namespace

class TstFrmSmsHerkese : public QObject {
    Q_OBJECT
    std::unique_ptr<SmsPencereSinavi> s;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        s = std::make_unique<SmsPencereSinavi>();
        s->ogrenciEkle(1, 14, QStringLiteral("Efe Su"), QStringLiteral("8B"),
                       {{"Telefon", "05351112233"}, {"VeliTelefon", "+90 535 111 22 33"}});
    }
    void cleanup()
    {
        s->bitir();
        s.reset();
    }

    // Classes come unticked; the ticked classes' students follow the class list's order, by
    // number, ticked when they have a phone; an untick in the list does not survive a refill.
    void classTicksListTheStudents()
    {
        frm_SMS_herkese w;
        w.show();
        QCOMPARE(sutunMetinleri(w.spr1(), 2), (QStringList{"8A", "8B"}));
        QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"0", "0"}));
        QCOMPARE(w.spr2().maxRows(), 0);
        hucreyeTikla(gorunum(&w, "spr1"), 2, 2);
        QCOMPARE(sutunMetinleri(w.spr2(), 2), (QStringList{"12", "14"}));
        hucreyeTikla(gorunum(&w, "spr1"), 1, 1);
        QCOMPARE(sutunMetinleri(w.spr2(), 2), (QStringList{"7", "30", "12", "14"}));
        QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "1", "0", "1"}));
        QCOMPARE(sutunMetinleri(w.spr2(), 6), (QStringList{"(0533) 444 55 66", "", "", "+90 535 111 22 33"}));

        // A double click unticks a student with a phone; one without a phone stays unticked.
        hucreyeCiftTikla(gorunum(&w, "spr2"), 4, 4);
        hucreyeCiftTikla(gorunum(&w, "spr2"), 3, 4);
        QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "1", "0", "0"}));
        tikla(&w, QStringLiteral("Command4"));
        QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "1", "0", "1"}));
        tikla(&w, QStringLiteral("Command4"));
        QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"0", "0", "0", "0"}));
        hucreyeTikla(gorunum(&w, "spr1"), 2, 2);
        QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "1"}));
        tikla(&w, QStringLiteral("Command3"));
        QCOMPARE(sutunMetinleri(w.spr2(), 2), (QStringList{"7", "30", "12", "14"}));
        basligaTikla(gorunum(&w, "spr2"), 4);
        QCOMPARE(sutunMetinleri(w.spr2(), 4), (QStringList{"Ali Veli", "Ayşe Kaya", "Can Er", "Efe Su"}));
    }

    // A click on the number header sorts the students by number, not by the text of it.
    void numbersSortAsNumbers()
    {
        for (int no : {120, 5, 40})
            s->ogrenciEkle(1, no, QStringLiteral("Öğrenci %1").arg(no), QStringLiteral("8C"));
        frm_SMS_herkese w;
        w.show();
        tikla(&w, QStringLiteral("Command3"));
        QCOMPARE(w.spr2().maxRows(), 7);
        basligaTikla(gorunum(&w, "spr2"), 2);
        QCOMPARE(sutunMetinleri(w.spr2(), 2), (QStringList{"5", "7", "12", "14", "30", "40", "120"}));
    }

    void correctedPhoneIsStored_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("alan");
        QTest::newRow("student") << 5 << "Telefon";
        QTest::newRow("parent") << 6 << "VeliTelefon";
    }
    void correctedPhoneIsStored()
    {
        QFETCH(int, sutun);
        QFETCH(QString, alan);
        frm_SMS_herkese w;
        w.show();
        hucreyeTikla(gorunum(&w, "spr1"), 2, 2);
        hucreyeYaz(gorunum(&w, "spr2"), 1, sutun, QStringLiteral("0555 1234567"));
        QCOMPARE(s->deger(QStringLiteral("select %1 from cevrim where cev_ogrno=12").arg(alan)).toString(),
                 QStringLiteral("0555 1234567"));
        QCOMPARE(GetSprText(w.spr2(), 1, 1), QStringLiteral("0"));
    }

    // Without the write right the correction stays in the list only.
    void correctionNeedsTheWriteRight()
    {
        ctx().YazmaYetkisi = false;
        frm_SMS_herkese w;
        w.show();
        hucreyeTikla(gorunum(&w, "spr1"), 2, 2);
        s->kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok.")});
        hucreyeYaz(gorunum(&w, "spr2"), 1, 6, QStringLiteral("0555 1234567"));
        QVERIFY(s->deger(QStringLiteral("select VeliTelefon from cevrim where cev_ogrno=12")).isNull());
    }

    // Typing stops when header and message hold 450 characters; Backspace lets it go on.
    void typingStopsAt450()
    {
        ctx().OkulIsmi = QString(440, QLatin1Char('x'));
        frm_SMS_herkese w;
        auto* mesaj = kontrol<QPlainTextEdit>(&w, QStringLiteral("mesajtxt"));
        auto* say = kontrol<QLineEdit>(&w, QStringLiteral("say"));
        QCOMPARE(say->text(), QStringLiteral("440"));
        odakla(&w, mesaj);
        QTest::keyClicks(mesaj, QStringLiteral("Yarin toplanti var"));
        QCOMPARE(mesaj->toPlainText(), QStringLiteral("Yarin topl"));
        QCOMPARE(say->text(), QStringLiteral("450"));
        QCOMPARE(mesaj->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClick(mesaj, Qt::Key_Backspace);
        QCOMPARE(say->text(), QStringLiteral("449"));
        QCOMPARE(mesaj->palette().color(QPalette::Text), QColor(Qt::black));
        QTest::keyClick(mesaj, Qt::Key_Return);
        QCOMPARE(say->text(), QStringLiteral("451"));
        QTest::keyClicks(kontrol<QPlainTextEdit>(&w, QStringLiteral("basliktxt")), QStringLiteral("ab"));
        QCOMPARE(say->text(), QStringLiteral("451"));
    }

    void nobodyQualifies_data()
    {
        QTest::addColumn<int>("secenek");
        QTest::addColumn<bool>("sinifSec");
        QTest::addColumn<bool>("esc");
        QTest::newRow("right after opening") << 4 << false << false;
        QTest::newRow("Esc presses the send button") << 4 << false << true;
        QTest::newRow("students without a parent's phone") << 1 << true << false;
    }
    void nobodyQualifies()
    {
        QFETCH(int, secenek);
        QFETCH(bool, sinifSec);
        QFETCH(bool, esc);
        s->sql(QStringLiteral("update cevrim set VeliTelefon=null"));
        frm_SMS_herkese w;
        w.show();
        if (sinifSec)
            tikla(&w, QStringLiteral("Command3"));
        tikla(&w, QStringLiteral("Option%1").arg(secenek));
        s->kutular.expect({.textContains = QStringLiteral("Seçili uygun öğrenci bulunamadı.\r\nLütfen öğrenci "
                                                          "işaretleyiniz veya GSM numaralarını kontrol ediniz."),
                           .title = QStringLiteral("Dikkat !"), .icon = Icon::Critical});
        if (esc) {
            odakla(&w, kontrol<QPlainTextEdit>(&w, QStringLiteral("mesajtxt")));
            tusaBas(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
        } else {
            tikla(&w, QStringLiteral("Command2"));
        }
    }

    // One text, made plain, to the usable numbers of the ticked students; both numbers when they
    // differ, one when they are the same.
    void sendsOneTextToEveryNumber()
    {
        frm_SMS_herkese w;
        w.show();
        tikla(&w, QStringLiteral("Command3"));
        tikla(&w, QStringLiteral("Option3"));
        kutuyaYaz(kontrol<QPlainTextEdit>(&w, QStringLiteral("mesajtxt")), QStringLiteral("Yarın\nveli toplantısı"));
        const QString metin = QStringLiteral("Ataturk Ortaokulu Yarin veli toplantisi");
        QCOMPARE(alicilar(&w, QStringLiteral("Command2")),
                 (QStringList{"7|V|00905334445566|" + metin, "30|O|00905321112233|" + metin,
                              "14|V|00905351112233|" + metin, "5DO"}));
        QCOMPARE(w.spr2().maxRows(), 4);
    }

    // The same text sent to the same classes again, the sending window opened anew: what the
    // service took, and what it may have taken after the time-out, is asked about before it goes
    // again; No sends nothing.
    void sentAgainIsAskedAbout_data()
    {
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("soru");
        QTest::newRow("accepted") << "OK 801"
                                  << "Bu mesajlardan 3 tanesi aynı numaraya daha önce gönderilmiş (SMS kayıtlarında var).";
        QTest::newRow("answered after the time-out")
            << "@late:2:OK 802"
            << "Sonucu bilinmeyen 3 mesaj var: SMS servisi zamanında yanıt vermediği için bu mesajlar gönderilmiş olabilir.";
    }
    void sentAgainIsAskedAbout()
    {
        QFETCH(QString, yanit);
        QFETCH(QString, soru);
        SahteSmsSunucusu sunucu({yanit});
        QFile f(s->kok.yol(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsServisZamanAsimi=1\r\nSmsServisAdresi=" + sunucu.adres().toUtf8() + "\r\n");
        f.close();
        frm_SMS_herkese w;
        w.show();
        tikla(&w, QStringLiteral("Command3"));
        tikla(&w, QStringLiteral("Option3"));
        kutuyaYaz(kontrol<QPlainTextEdit>(&w, QStringLiteral("mesajtxt")), QStringLiteral("Yarın veli toplantısı"));
        QStringList durumlar;
        const auto gonder = [&] {
            QTimer::singleShot(0, [&] {
                auto* g = qobject_cast<Frm_SendSms*>(QApplication::activeModalWidget());
                QVERIFY(g);
                tikla(g, QStringLiteral("Cmd_SendSMS"));
                durumlar << sutunMetinleri(g->liste(), 8).join(QLatin1Char(','));
                tikla(g, QStringLiteral("Cmd_Exit"));
            });
            tikla(&w, QStringLiteral("Command2"));
        };
        gonder();
        const QString ilk = yanit.startsWith(QLatin1Char('@')) ? QStringLiteral("?,?,?") : QStringLiteral("1,1,1");
        QCOMPARE(durumlar.last(), ilk);
        s->kutular.expect({.textContains = soru + QStringLiteral("\r\nBu mesajlar yeniden gönderilsin mi?"),
                           .answer = Answer::No, .title = QStringLiteral("Dikkat"), .icon = Icon::Question,
                           .defaultAnswer = Answer::No});
        gonder();
        QCOMPARE(durumlar.last(), ilk);
        QCOMPARE(sunucu.istekler().size(), 1);
    }
};

QTEST_MAIN(TstFrmSmsHerkese)
#include "tst_frm_SMS_herkese.moc"
