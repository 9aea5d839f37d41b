#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "messaging/Frm_SendSms.h"
#include "platform/grid/GridTable.h"
#include "support/CalismaSirasinda.h"
#include "support/PencereTestleri.h"
#include "support/SahteSmsSunucusu.h"
#include "support/TutulanVeritabani.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStatusBar>

namespace {

// The numbers and texts of one recorded request.
struct Paket {
    QStringList numaralar;
    QStringList mesajlar;
};

Paket paket(const KayitliIstek& istek)
{
    return {istek.eleman("gsms").split(QChar(0xAE)), istek.eleman("messages").split(QChar(0xAE))};
}

void doldur(Frm_SendSms& w, int satirSayisi)
{
    GridTable& t = w.liste();
    t.setMaxRows(satirSayisi);
    for (int r = 1; r <= satirSayisi; ++r) {
        t.setCellText(r, 1, QString::number(r));
        t.setCellText(r, 2, QStringLiteral("Ad%1").arg(r));
        t.setCellText(r, 5, QStringLiteral("V"));
        t.setCellText(r, 6, QStringLiteral("0090532%1").arg(r, 7, 10, QLatin1Char('0')));
        t.setCellText(r, 7, QStringLiteral("Mesaj %1").arg(r));
    }
}

QStringList isaretler(Frm_SendSms& w)
{
    QStringList d;
    for (int r = 1; r <= w.liste().maxRows(); ++r)
        d << w.liste().cellText(r, 8);
    return d;
}

// The window filled with the rows and shown, and its first run started with the mouse.
void gonder(Frm_SendSms& w, int yontem, int satirSayisi)
{
    w.Method = yontem;
    doldur(w, satirSayisi);
    w.show();
    tikla(&w, "Cmd_SendSMS");
}

QString etiket(QWidget* w, const QString& ad)
{
    return kontrol<QLabel>(w, ad)->text();
}

} // namespace

class TstFrmSendSms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_sunucu = std::make_unique<SahteSmsSunucusu>(QStringList{}); }
    void cleanupTestCase() { m_sunucu.reset(); }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        m_kok = std::make_unique<CoreTestRoot>();
        ayarla();
        ctx().AktifYil = QStringLiteral("2026");
        ctx().SmsKullanici = QStringLiteral("okul");
        ctx().SmsSifre = QStringLiteral("gizli");
        ctx().SmsPaketSayisi = 25;
        m_onceki = m_sunucu->istekler().size();
    }
    void cleanup() { m_kok.reset(); }

    void batchesByMethod_data()
    {
        QTest::addColumn<int>("yontem");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QList<int>>("numaralar");
        QTest::addColumn<QList<int>>("mesajlar");
        QTest::newRow("method 3") << 3 << 60 << QList<int>{25, 25, 10} << QList<int>{25, 25, 10};
        QTest::newRow("method 5") << 5 << 60 << QList<int>{50, 10} << QList<int>{1, 1};
        QTest::newRow("single row") << 3 << 1 << QList<int>{1} << QList<int>{1};
    }
    void batchesByMethod()
    {
        QFETCH(int, yontem);
        QFETCH(int, satir);
        QFETCH(QList<int>, numaralar);
        QFETCH(QList<int>, mesajlar);
        m_sunucu->sirala({"OK 101", "OK 102", "OK 103"});
        Frm_SendSms w;
        gonder(w, yontem, satir);
        const QList<KayitliIstek> istekler = m_sunucu->istekler().mid(m_onceki);
        QList<int> n, m;
        for (const KayitliIstek& i : istekler) {
            n << int(paket(i).numaralar.size());
            m << int(paket(i).mesajlar.size());
        }
        QCOMPARE(n, numaralar);
        QCOMPARE(m, mesajlar);
        QCOMPARE(istekler[0].eleman("method"), satir == 1 ? "SEND" : yontem == 3 ? "MULTIPLE" : "DISTRIBUTED");
        QCOMPARE(isaretler(w), QStringList(satir, "1"));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QString::number(satir));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilemeyen"), QStringLiteral("0"));
        QVERIFY(!kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(distinct SessionID) from SMSLog where KayitID = ?",
                                        {w.SMSKayitID}).toInt(), numaralar.size());
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(*) from SMSDetay").toInt(), satir);
    }

    // The second batch is refused: the first stays marked, and the next run starts with the
    // refused batch.
    void refusedBatchStopsTheRun()
    {
        m_sunucu->sirala({"OK 201", "ERROR 2"});
        Frm_SendSms w;
        gonder(w, 3, 60);
        QCOMPARE(kontrol<QStatusBar>(&w, "StatusBar1")->currentMessage(), QStringLiteral("Mesaj miktarınız yetersiz."));
        QCOMPARE(isaretler(w), QStringList(25, "1") + QStringList(35, ""));
        QCOMPARE(etiket(&w, "Lbl_SMSCount"), QStringLiteral("60"));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QStringLiteral("25"));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilemeyen"), QStringLiteral("35"));
        QVERIFY(kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());
        QVERIFY(kontrol<QPushButton>(&w, "Cmd_Exit")->isEnabled());

        m_sunucu->sirala({"OK 202", "OK 203"});
        tikla(&w, "Cmd_SendSMS");
        const QList<KayitliIstek> istekler = m_sunucu->istekler().mid(m_onceki);
        QCOMPARE(istekler.size(), 4);
        QCOMPARE(paket(istekler[2]).numaralar.first(), QStringLiteral("00905320000026"));
        QCOMPARE(paket(istekler[2]).numaralar, paket(istekler[1]).numaralar);
        QCOMPARE(isaretler(w), QStringList(60, "1"));
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(*) from SMSLog where KayitID = ?", {w.SMSKayitID})
                     .toInt(), 3);
    }

    // The second batch's answer comes after the time-out: its rows are kept apart as unknown,
    // the next run asks before sending them again and sends the surely failed rows anyway.
    void lateAnswerIsSentAgainOnlyWhenConfirmed()
    {
        ayarla("SmsServisZamanAsimi=1\r\n");
        ScriptedMessageBoxService kutular;
        m_sunucu->sirala({"OK 501", "@late:2:OK 502"});
        Frm_SendSms w;
        gonder(w, 3, 60);
        QCOMPARE(kontrol<QStatusBar>(&w, "StatusBar1")->currentMessage(),
                 QStringLiteral("Sonuç bilinmiyor: SMS servisi zamanında yanıt vermedi, mesajlar gönderilmiş olabilir."));
        QCOMPARE(isaretler(w), QStringList(25, "1") + QStringList(25, "?") + QStringList(10, ""));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QStringLiteral("25"));
        QVERIFY(kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());

        // No: only the rows that surely failed go.
        const QString soru = QStringLiteral("Sonucu bilinmeyen 25 mesaj var: SMS servisi zamanında yanıt vermediği için "
                                            "bu mesajlar gönderilmiş olabilir.\r\nBu mesajlar yeniden gönderilsin mi?");
        kutular.expect({.textContains = soru, .answer = Answer::No, .title = QStringLiteral("Dikkat"),
                        .icon = Icon::Question});
        m_sunucu->sirala({"OK 503"});
        tikla(&w, "Cmd_SendSMS");
        QCOMPARE(isaretler(w), QStringList(25, "1") + QStringList(25, "?") + QStringList(10, "1"));
        QVERIFY(kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());

        // Yes: the unknown batch goes again, with the same numbers.
        kutular.expect({.textContains = soru, .answer = Answer::Yes});
        m_sunucu->sirala({"OK 504"});
        tikla(&w, "Cmd_SendSMS");
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(isaretler(w), QStringList(60, "1"));
        QVERIFY(!kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());
        const QList<KayitliIstek> istekler = m_sunucu->istekler().mid(m_onceki);
        QCOMPARE(istekler.size(), 4);
        QCOMPARE(paket(istekler[2]).numaralar.size(), 10);
        QCOMPARE(paket(istekler[3]).numaralar, paket(istekler[1]).numaralar);
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(*) from SMSLog where KayitID = ? and Sonuc = '0'",
                                        {w.SMSKayitID}).toInt(), 3);
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select group_concat(MesajSayisi) from SMSLog where KayitID = ? "
                                                          "and Sonuc = ? and substr(SessionID, 1, 1) = ?",
                                        {w.SMSKayitID, "?", "?"})
                     .toString(),
                 QStringLiteral("25"));
    }

    // A batch whose answer came after the time-out, the window closed and opened again on the same
    // rows: the batch counts as possibly sent and is asked about in the one question with the
    // batch the service took, which offers to send the late batch alone (default: none). No sends
    // nothing and leaves the late batch unknown, to go on the user's word at the next run; Yes
    // sends all again; the part sends the late batch alone.
    void lateBatchIsAskedAboutAfterReopening_data()
    {
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("not again") << Answer::No;
        QTest::newRow("again") << Answer::Yes;
        QTest::newRow("only the unknown") << Answer::Part;
    }
    void lateBatchIsAskedAboutAfterReopening()
    {
        QFETCH(Answer, cevap);
        ayarla("SmsServisZamanAsimi=1\r\n");
        ScriptedMessageBoxService kutular;
        m_sunucu->sirala({"OK 701", "@late:2:OK 702"});
        {
            Frm_SendSms ilk;
            gonder(ilk, 3, 30);
            QCOMPARE(isaretler(ilk), QStringList(25, "1") + QStringList(5, "?"));
            tikla(&ilk, "Cmd_Exit");
        }
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select group_concat(OgrNo) from SMSDetay where Sonuc = '?'")
                     .toString(),
                 QStringLiteral("26,27,28,29,30"));
        m_onceki = m_sunucu->istekler().size();
        QStringList sorular;
        const auto soru = [&](const BoxRequest& b) { sorular << b.text; };
        const QString belirsiz = QStringLiteral("Sonucu bilinmeyen 5 mesaj var: SMS servisi zamanında yanıt vermediği için "
                                                "bu mesajlar gönderilmiş olabilir.\r\n");
        kutular.expect({.textContains = QStringLiteral("Bu mesajlardan 25 tanesi aynı numaraya daha önce gönderilmiş (SMS "
                                                       "kayıtlarında var).\r\n") + belirsiz,
                        .answer = cevap, .title = QStringLiteral("Dikkat"), .icon = Icon::Question,
                        .buttons = Buttons::YesPartNo, .defaultAnswer = Answer::No, .whileShown = soru});
        m_sunucu->sirala({"OK 703", "OK 704", "OK 705"});
        Frm_SendSms w;
        gonder(w, 3, 30);
        QList<int> gidenler;
        const auto gidenleriOku = [&] {
            gidenler.clear();
            for (const KayitliIstek& i : m_sunucu->istekler().mid(m_onceki))
                for (const QString& numara : paket(i).numaralar)
                    gidenler << numara.right(7).toInt();
        };
        gidenleriOku();
        QList<int> hepsi;
        for (int n = 1; n <= 30; ++n)
            hepsi << n;
        if (cevap == Answer::Yes) {
            QCOMPARE(gidenler, hepsi);
            QCOMPARE(isaretler(w), QStringList(30, "1"));
        } else if (cevap == Answer::Part) {
            QVERIFY2(sorular.last().contains(QStringLiteral("Yalnız Sonucu Bilinmeyenler")), qPrintable(sorular.last()));
            QCOMPARE(gidenler, hepsi.mid(25));
            QCOMPARE(isaretler(w), QStringList(30, "1"));
            QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QStringLiteral("30"));
        } else {
            QCOMPARE(gidenler, QList<int>{});
            QCOMPARE(isaretler(w), QStringList(25, "1") + QStringList(5, "?"));
            QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QStringLiteral("25"));
            QVERIFY(kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled());
            // The next run asks about the late batch alone.
            kutular.expect({.textContains = belirsiz, .answer = Answer::Yes, .whileShown = soru});
            tikla(&w, "Cmd_SendSMS");
            QCOMPARE(sorular.last(), belirsiz + QStringLiteral("Bu mesajlar yeniden gönderilsin mi?"));
            gidenleriOku();
            QCOMPARE(gidenler, hepsi.mid(25));
            QCOMPARE(isaretler(w), QStringList(30, "1"));
        }
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // Whether a message was sent before is told by its whole text: a text that differs past the
    // 250 characters the log's text column keeps goes unasked. Rows an earlier version logged
    // (no digest, the text's first 250 characters) are still read: the whole of a short text
    // counts as sent, the beginning of a long one as possibly sent.
    void wholeTextTellsSentBefore_data()
    {
        QTest::addColumn<bool>("eskiKayit");
        QTest::addColumn<QString>("onceki");
        QTest::addColumn<QString>("simdiki");
        QTest::addColumn<QString>("soru"); // empty: no question, the message goes
        const QString uzun = QString(250, QLatin1Char('a')) + QStringLiteral(" PUAN: 412,5 bilginize");
        const QString duzeltilmis = QString(250, QLatin1Char('a')) + QStringLiteral(" PUAN: 431,0 bilginize");
        const QString gonderilmis = QStringLiteral("Bu mesajlardan 1 tanesi aynı numaraya daha önce gönderilmiş");
        QTest::newRow("same long text") << false << uzun << uzun << gonderilmis;
        QTest::newRow("long text changed past 250") << false << uzun << duzeltilmis << QString();
        QTest::newRow("earlier log, same short text") << true << "Mesaj kisa" << "Mesaj kisa " << gonderilmis;
        QTest::newRow("earlier log, other short text") << true << "Mesaj kisa" << "Mesaj kisa 2" << QString();
        QTest::newRow("earlier log, beginning of a long text")
            << true << uzun << duzeltilmis
            << QStringLiteral("1 mesajın ilk 250 karakteri aynı numaraya daha önce gönderilmiş bir mesajınkiyle aynı");
    }
    void wholeTextTellsSentBefore()
    {
        QFETCH(bool, eskiKayit);
        QFETCH(QString, onceki);
        QFETCH(QString, simdiki);
        QFETCH(QString, soru);
        QVERIFY(simdiki.size() <= 250 || simdiki.left(250) == onceki.left(250));
        const QString vt = m_kok->startup();
        if (eskiKayit) {
            // The log as an earlier version left it: no digest column, the text's first 250
            // characters, trimmed.
            VeriDosyalariniAc(STARTUP_DB);
            VeriDosyalariniKapat(STARTUP_DB);
            CoreTestRoot::sql(vt, QStringLiteral("alter table SMSDetay drop column MesajOzeti"));
            CoreTestRoot::sql(vt, QStringLiteral("insert into SMSLog (KayitID, SessionID, MesajTuru, MesajMethod, "
                                                 "MesajSayisi, ProgramKodu, AktifDonem, Sonuc) values ('K0', '900', 'DO', "
                                                 "5, 1, 3, '2026', '0')"));
            CoreTestRoot::sql(vt, QStringLiteral("insert into SMSDetay (SessionID, OgrNo, VeliStatu, Telefon, Mesaj, Sonuc) "
                                                 "values ('900', 1, 'V', '00905320000001', '%1', '0')")
                                      .arg(onceki.left(250).trimmed()));
        } else {
            m_sunucu->sirala({"OK 801"});
            Frm_SendSms ilk;
            doldur(ilk, 1);
            ilk.liste().setCellText(1, 7, onceki);
            ilk.show();
            tikla(&ilk, "Cmd_SendSMS");
            tikla(&ilk, "Cmd_Exit");
        }
        m_onceki = m_sunucu->istekler().size();
        ScriptedMessageBoxService kutular;
        if (!soru.isEmpty())
            kutular.expect({.textContains = soru, .answer = Answer::No, .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Question, .defaultAnswer = Answer::No});
        m_sunucu->sirala({"OK 802"});
        Frm_SendSms w;
        doldur(w, 1);
        w.liste().setCellText(1, 7, simdiki);
        w.show();
        tikla(&w, "Cmd_SendSMS");
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        const QList<KayitliIstek> istekler = m_sunucu->istekler().mid(m_onceki);
        QCOMPARE(istekler.size(), soru.isEmpty() ? 1 : 0);
        if (soru.isEmpty()) {
            QCOMPARE(paket(istekler.first()).mesajlar, QStringList{simdiki});
            // Logged with the digest of its whole text, beside the rows logged before.
            QCOMPARE(CoreTestRoot::tekDeger(vt, "select MesajOzeti from SMSDetay where SessionID = '802'").toString(),
                     QString::fromLatin1(QCryptographicHash::hash(simdiki.toUtf8(), QCryptographicHash::Sha256).toHex()));
            QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) from SMSDetay").toInt(), 2);
        }
        // The message that surely went counts as done; the one that may have gone waits as unknown.
        QCOMPARE(isaretler(w), QStringList{soru.isEmpty() || soru.startsWith(QLatin1String("Bu")) ? "1" : "?"});
    }

    // The close box, like Esc and the disabled "Çı&kış", leaves the window open during the run and
    // after it: the rows whose answer came too late are there to be seen.
    void pressDuringTheRunKeepsTheOutcome_data()
    {
        QTest::addColumn<QString>("basilan");
        QTest::newRow("close box") << "close box";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("exit button") << "Cmd_Exit";
    }
    void pressDuringTheRunKeepsTheOutcome()
    {
        QFETCH(QString, basilan);
        ayarla("SmsServisZamanAsimi=1\r\n");
        m_sunucu->sirala({"@late:2:OK 601"});
        Frm_SendSms w;
        w.Method = 5;
        doldur(w, 3);
        w.show();
        CalisirkenBasan basan(&w, basilan);
        tikla(&w, "Cmd_SendSMS");
        QVERIFY(basan.pencereAcikKaldi());
        QVERIFY(w.isVisible());
        QCOMPARE(kontrol<QStatusBar>(&w, "StatusBar1")->currentMessage(),
                 QStringLiteral("Sonuç bilinmiyor: SMS servisi zamanında yanıt vermedi, mesajlar gönderilmiş olabilir."));
        QCOMPARE(isaretler(w), QStringList(3, "?"));
    }

    // A batch counts as sent only on a reply whose session the log can keep; any other reply is
    // a batch not sent, with nothing logged and its rows left to send.
    void replyIsReadStrictly_data()
    {
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("oturum");
        const QString zarf = QStringLiteral(
            "@raw:<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">%1<soap:Body><ReceiveSMSResponse "
            "xmlns=\"http://tempuri.org/\"><ReceiveSMSResult>OK 9</ReceiveSMSResult></ReceiveSMSResponse></soap:Body>"
            "</soap:Envelope>");
        QTest::newRow("reply without a header") << zarf.arg(QString()) << "9";
        QTest::newRow("closing tag before the result")
            << zarf.arg(QStringLiteral("<soap:Header><Kota>5</Kota></soap:Header>")) << "";
        QTest::newRow("bare result") << "@raw:OK 77" << "77";
        QTest::newRow("session of twenty") << "OK 12345678901234567890" << "12345678901234567890";
        QTest::newRow("session longer than the log keeps") << "OK 123456789012345678901" << "";
        QTest::newRow("no session") << "OK" << "";
    }
    void replyIsReadStrictly()
    {
        QFETCH(QString, yanit);
        QFETCH(QString, oturum);
        ScriptedMessageBoxService kutular;
        m_sunucu->sirala({yanit});
        Frm_SendSms w;
        gonder(w, 5, 2);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        const bool kabul = !oturum.isEmpty();
        QCOMPARE(kontrol<QStatusBar>(&w, "StatusBar1")->currentMessage(),
                 kabul ? QStringLiteral("Mesaj Gönderildi.") : QStringLiteral("Mesaj Gönderilemedi."));
        QCOMPARE(isaretler(w), QStringList(2, kabul ? "1" : ""));
        QCOMPARE(kontrol<QPushButton>(&w, "Cmd_SendSMS")->isEnabled(), !kabul);
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(*) from SMSLog where KayitID = ? and SessionID = ?",
                                        {w.SMSKayitID, oturum}).toInt(), kabul ? 1 : 0);
        QCOMPARE(CoreTestRoot::tekDeger(m_kok->startup(), "select count(*) from SMSDetay").toInt(), kabul ? 2 : 0);
    }

    // Every batch that counts as sent keeps its log rows: a session the service gives twice and
    // texts longer than the log's columns are logged without a box; a log that cannot be
    // written is told in Turkish and the run goes on to its end.
    void everySentBatchIsLogged_data()
    {
        QTest::addColumn<QStringList>("yanitlar");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<bool>("tutulan");
        QTest::addColumn<int>("logSatiri");
        QTest::addColumn<int>("detaySatiri");
        QTest::newRow("session given twice") << QStringList{"OK 301", "OK 301"} << QString() << false << 1 << 30;
        QTest::newRow("31-letter first name") << QStringList{"OK 311", "OK 312"} << QString(31, QLatin1Char('A'))
                                              << false << 2 << 30;
        QTest::newRow("start-up database held") << QStringList{"OK 321", "OK 322"} << QString() << true << 0 << 0;
    }
    void everySentBatchIsLogged()
    {
        QFETCH(QStringList, yanitlar);
        QFETCH(QString, ad);
        QFETCH(bool, tutulan);
        QFETCH(int, logSatiri);
        QFETCH(int, detaySatiri);
        ScriptedMessageBoxService kutular;
        std::unique_ptr<TutulanVeritabani> baskaProgram;
        if (tutulan) {
            // The start-up database as the program leaves it after its first opening.
            VeriDosyalariniAc(STARTUP_DB);
            VeriDosyalariniKapat(STARTUP_DB);
            baskaProgram = std::make_unique<TutulanVeritabani>(m_kok->startup());
            // Both batches meet it within the one click: told once.
            kutular.expect({.textContains = QStringLiteral("başka bir program tarafından kullanılıyor"),
                            .title = QStringLiteral("Dikkat"), .buttons = Buttons::Ok});
        }
        m_sunucu->sirala(yanitlar);
        Frm_SendSms w;
        w.Method = 3;
        doldur(w, 30);
        if (!ad.isEmpty())
            w.liste().setCellText(27, 2, ad);
        w.show();
        tikla(&w, "Cmd_SendSMS");
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(isaretler(w), QStringList(30, "1"));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), QStringLiteral("30"));
        if (baskaProgram)
            baskaProgram->birak();
        const QString vt = m_kok->startup();
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) from SMSLog").toInt(), logSatiri);
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) from SMSDetay").toInt(), detaySatiri);
        if (logSatiri > 0)
            QCOMPARE(CoreTestRoot::tekDeger(vt, "select sum(MesajSayisi) from SMSLog").toInt(), 30);
        if (!ad.isEmpty())
            QCOMPARE(CoreTestRoot::tekDeger(vt, "select Ad from SMSDetay where OgrNo = 27").toString(), ad.left(30));
    }

    // What an earlier opening of the window had the service take is not sent again unasked: the
    // question names how many, No leaves them out as done; a log that cannot be read sends nothing.
    void loggedMessagesAreAskedAbout_data()
    {
        QTest::addColumn<QString>("cevap");   // "Yes", "No" or "unreadable"
        QTest::addColumn<QList<int>>("gonderilen");
        QTest::newRow("not again") << "No" << QList<int>{3};
        QTest::newRow("again") << "Yes" << QList<int>{1, 2, 3};
        QTest::newRow("log unreadable") << "unreadable" << QList<int>{};
    }
    void loggedMessagesAreAskedAbout()
    {
        QFETCH(QString, cevap);
        QFETCH(QList<int>, gonderilen);
        m_sunucu->sirala({"OK 201", "OK 202"});
        {
            Frm_SendSms ilk;
            gonder(ilk, 3, 2);
            tikla(&ilk, "Cmd_Exit");
        }
        m_onceki = m_sunucu->istekler().size();
        ScriptedMessageBoxService kutular;
        if (cevap == QLatin1String("unreadable")) {
            CoreTestRoot::sql(m_kok->startup(), QStringLiteral("drop table SMSDetay"));
            kutular.expect({.textContains = QStringLiteral("SMS kayıtları okunamadı"), .title = QStringLiteral("Dikkat"),
                            .icon = Icon::Exclamation});
        } else {
            kutular.expect({.textContains = QStringLiteral("Bu mesajlardan 2 tanesi aynı numaraya daha önce gönderilmiş"),
                            .answer = cevap == QLatin1String("Yes") ? Answer::Yes : Answer::No,
                            .title = QStringLiteral("Dikkat"), .icon = Icon::Question, .defaultAnswer = Answer::No});
        }
        Frm_SendSms w;
        gonder(w, 3, 3);
        QList<int> n;
        for (const KayitliIstek& i : m_sunucu->istekler().mid(m_onceki))
            for (const QString& numara : paket(i).numaralar)
                n << numara.right(7).toInt();
        QCOMPARE(n, gonderilen);
        QCOMPARE(isaretler(w), QStringList(3, gonderilen.isEmpty() ? QString() : QStringLiteral("1")));
        QCOMPARE(etiket(&w, "Lbl_SMSGonderilen"), gonderilen.isEmpty() ? "0" : "3");
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
    }

    // Every message leaves through the sending window's batches, where the log is asked first: no
    // other place in src/ calls the web service request.
    void onlyTheSendingWindowCallsTheService()
    {
        static const QRegularExpression yorum(QStringLiteral(R"(//[^\n]*|/\*[\s\S]*?\*/)"));
        const QDir kaynak(QStringLiteral(KAYNAK_KLASORU));
        QStringList cagiranlar;
        QDirIterator it(kaynak.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString goreli = kaynak.relativeFilePath(yol);
            if (goreli.startsWith(QLatin1String("messaging/SMSWebService.")))
                continue;
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (QString::fromUtf8(f.readAll()).remove(yorum).contains(QStringLiteral("SmsServisineGonder(")))
                cagiranlar << goreli;
        }
        QCOMPARE(cagiranlar, QStringList{QStringLiteral("messaging/Frm_SendSms.cpp")});
    }

    // An account without a batch size sends in batches of 25.
    void missingBatchSizeCountsAs25()
    {
        ctx().SmsPaketSayisi = 0;
        m_sunucu->sirala({"OK 401", "OK 402"});
        Frm_SendSms w;
        gonder(w, 3, 30);
        QCOMPARE(m_sunucu->istekler().size() - m_onceki, 2);
    }

private:
    // The service's address and the further settings in ayarlar.ini.
    void ayarla(const QByteArray& ek = {})
    {
        QFile f(m_kok->yol("ayarlar.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nSmsServisAdresi=" + m_sunucu->adres().toUtf8() + "\r\n" + ek);
    }

    std::unique_ptr<SahteSmsSunucusu> m_sunucu;
    std::unique_ptr<CoreTestRoot> m_kok;
    qsizetype m_onceki = 0;
};

QTEST_MAIN(TstFrmSendSms)
#include "tst_frm_sendsms.moc"
