#include "platform/dialogs/QtMessageBoxService.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(Buttons)
Q_DECLARE_METATYPE(Answer)

namespace {

// Runs `answer` on the modal widget of type W as soon as the next modal loop starts.
template <class W, class F>
void whenModal(F answer)
{
    QTimer::singleShot(0, [answer] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        QVERIFY(w);
        answer(w);
    });
}

QStringList buttonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Sınav")); }

    void scriptedAnswersInOrderAndLogs()
    {
        ScriptedMessageBoxService boxes;
        QCOMPARE(&MessageBoxService::instance(), &boxes);
        boxes.expect({.textContains = "silinsin mi", .answer = Answer::No, .title = "Dikkat",
                      .icon = Icon::Question, .buttons = Buttons::YesNo, .defaultAnswer = Answer::No})
            .expectInput({.promptContains = "Form Adını", .answer = "YENİ"})
            .expectInput({.promptContains = "Form Adını"});

        MessageBoxService& s = MessageBoxService::instance();
        s.beep(3);
        QCOMPARE(s.show({.text = "Kayıt silinsin mi?", .title = "Dikkat", .buttons = Buttons::YesNo,
                         .icon = Icon::Question, .defaultButton = 1}),
                 Answer::No);
        QCOMPARE(s.input("Yeni Form Adını Giriniz:", "", "X"), std::optional<QString>("YENİ"));
        QCOMPARE(s.input("Yeni Form Adını Giriniz:", "", "X"), std::nullopt);

        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        QCOMPARE(boxes.beeps(), QList<int>{3});
        QCOMPARE(boxes.log().size(), 4);
        QVERIFY(boxes.log().first().startsWith("beep 3"));
        QCOMPARE(boxes.boxes().constFirst().text, QStringLiteral("Kayıt silinsin mi?"));
        QCOMPARE(boxes.inputs().last().defaultText, QStringLiteral("X"));
    }

    void scriptedRestoresPreviousService()
    {
        MessageBoxService* before = &MessageBoxService::instance();
        {
            ScriptedMessageBoxService outer;
            {
                ScriptedMessageBoxService inner;
                QCOMPARE(&MessageBoxService::instance(), &inner);
            }
            QCOMPARE(&MessageBoxService::instance(), &outer);
        }
        QCOMPARE(&MessageBoxService::instance(), before);
    }

    void scriptedDetectsMismatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("matches");

        const int excl = int(Icon::Exclamation);
        QTest::newRow("match") << "Dosya yok." << "Uyarı" << excl << Buttons::OkCancel << 1 << true;
        QTest::newRow("text") << "Dosya var." << "Uyarı" << excl << Buttons::OkCancel << 1 << false;
        QTest::newRow("title case") << "Dosya yok." << "UYARI" << excl << Buttons::OkCancel << 1 << false;
        QTest::newRow("icon") << "Dosya yok." << "Uyarı" << int(Icon::Critical) << Buttons::OkCancel << 1 << false;
        QTest::newRow("buttons") << "Dosya yok." << "Uyarı" << excl << Buttons::YesNo << 1 << false;
        QTest::newRow("default") << "Dosya yok." << "Uyarı" << excl << Buttons::OkCancel << 0 << false;
    }

    void scriptedDetectsMismatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(Buttons, buttons);
        QFETCH(int, defaultButton);
        QFETCH(bool, matches);

        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = "yok", .answer = Answer::Cancel, .title = "Uyarı",
                      .icon = Icon::Exclamation, .buttons = Buttons::OkCancel,
                      .defaultAnswer = Answer::Cancel});
        if (!matches) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scripted message boxes: box"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left unverified"));
        }
        boxes.show({.text = text, .title = title, .buttons = buttons, .icon = Icon(icon),
                    .defaultButton = defaultButton});
        QCOMPARE(boxes.verifyDone(), matches);
        QCOMPARE(boxes.failures().size(), matches ? 0 : 1);
    }

    void scriptedFailsOnUnexpectedAndMissingRequests()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scripted message boxes"));
        ScriptedMessageBoxService boxes;
        // Nothing expected: the box is answered with its default button and recorded as a failure.
        QCOMPARE(boxes.show({.text = "?", .buttons = Buttons::YesNo, .defaultButton = 1}), Answer::No);
        QCOMPARE(boxes.failures().size(), 1);

        // A box where an input was due is unexpected too, and the script stays where it was.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unexpected box.*son"));
        boxes.expectInput({.promptContains = "Ad"}).expect({.textContains = "son"});
        QCOMPARE(boxes.show({.text = "son"}), Answer::Ok);
        QCOMPARE(boxes.failures(), (QStringList{"unexpected box [] None YesNo default No: \"?\"",
                                                "unexpected box [] None Ok default Ok: \"son\"",
                                                "expected input never asked: \"Ad\"",
                                                "expected box never shown: \"son\""}));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("left unverified"));
    }

    void qtBoxButtonsAndAnswers_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("press"); // a button text, or "Esc"
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<Answer>("answer");

        const QStringList ok{"Tamam"}, okCancel{"Tamam", "İptal"}, yesNo{"Evet", "Hayır"};
        QTest::newRow("ok") << Buttons::Ok << 0 << "Tamam" << ok << "Tamam" << Answer::Ok;
        QTest::newRow("ok esc") << Buttons::Ok << 0 << "Esc" << ok << "Tamam" << Answer::Ok;
        QTest::newRow("cancel") << Buttons::OkCancel << 0 << "İptal" << okCancel << "Tamam" << Answer::Cancel;
        QTest::newRow("okcancel esc") << Buttons::OkCancel << 0 << "Esc" << okCancel << "Tamam" << Answer::Cancel;
        QTest::newRow("yes, default no") << Buttons::YesNo << 1 << "Evet" << yesNo << "Hayır" << Answer::Yes;
        QTest::newRow("no") << Buttons::YesNo << 0 << "Hayır" << yesNo << "Evet" << Answer::No;
        // All, a part or none: the part named by the caller; Esc answers none.
        const QStringList yesPartNo{"Evet", "Yalnız Bir Kısmı", "Hayır"};
        QTest::newRow("part, default no") << Buttons::YesPartNo << 2 << "Yalnız Bir Kısmı" << yesPartNo << "Hayır"
                                          << Answer::Part;
        QTest::newRow("yes of three") << Buttons::YesPartNo << 2 << "Evet" << yesPartNo << "Hayır" << Answer::Yes;
        QTest::newRow("three esc") << Buttons::YesPartNo << 1 << "Esc" << yesPartNo << "Yalnız Bir Kısmı" << Answer::No;
    }

    void qtBoxButtonsAndAnswers()
    {
        QFETCH(Buttons, buttons);
        QFETCH(int, defaultButton);
        QFETCH(QString, press);
        QFETCH(QStringList, texts);
        QFETCH(QString, defaultText);

        QStringList seenTexts;
        QString seenDefault, seenTitle, seenText;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            seenTexts = buttonTexts(box);
            seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            seenTitle = box->windowTitle();
            seenText = box->text();
            if (press == "Esc") {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == press)
                    QTest::mouseClick(b, Qt::LeftButton);
        });
        QtMessageBoxService service;
        const Answer answer = service.show({.text = "Bir\r\nİki\rÜç", .buttons = buttons,
                                            .defaultButton = defaultButton, .partCaption = "Yalnız Bir Kısmı"});
        QTEST(answer, "answer");
        texts.sort();
        QCOMPARE(seenTexts, texts);
        QCOMPARE(seenDefault, defaultText);
        QCOMPARE(seenTitle, QStringLiteral("Sınav")); // empty title: the application's
        QCOMPARE(seenText, QStringLiteral("Bir\nİki\nÜç"));
    }

    // A value quoted from a file may hold a NUL; the box still says everything after it.
    void qtBoxShowsTheTextPastANul()
    {
        QString seenText;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            seenText = box->text();
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        });
        QtMessageBoxService service;
        const QString value = QStringLiteral("Söz") + QChar(0) + QStringLiteral("cük");
        service.show({.text = QStringLiteral("Konu \"%1\" okunamadı.").arg(value)});
        QCOMPARE(seenText, QStringLiteral("Konu \"Söz\u2400cük\" okunamadı."));
    }

    void qtBoxFromInsideAnotherModalWindow()
    {
        QDialog window;
        QtMessageBoxService service;
        std::optional<Answer> answer;
        QString title;
        QTimer::singleShot(0, &window, [&] {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                title = box->windowTitle();
                QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
            });
            answer = service.show({.text = "İç", .title = "Genel HATA", .icon = Icon::Critical});
            window.accept();
        });
        window.exec();
        QCOMPARE(answer, std::optional<Answer>(Answer::Ok));
        QCOMPARE(title, QStringLiteral("Genel HATA"));
    }

    void qtInput_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::newRow("typed") << true << std::optional<QString>("OPT-2");
        QTest::newRow("cancelled") << false << std::optional<QString>();
    }

    void qtInput()
    {
        QFETCH(bool, accept);
        QString label, initial;
        whenModal<QInputDialog>([&](QInputDialog* d) {
            label = d->labelText();
            initial = d->textValue();
            d->setTextValue("OPT-2");
            accept ? d->accept() : d->reject();
        });
        QtMessageBoxService service;
        QTEST(service.input("Yeni Form Adını Giriniz:", "Form", "OPT-1"), "result");
        QCOMPARE(label, QStringLiteral("Yeni Form Adını Giriniz:"));
        QCOMPARE(initial, QStringLiteral("OPT-1"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
