#include "platform/dialogs/QtMessageBoxService.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString windowTitle(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Callers break lines with CR LF or a lone CR; a label breaks on LF only.
// A NUL in a quoted value would end the text where it is drawn: it is shown as the symbol for
// NUL, so the box says all it was given.
QString plainLines(QString text)
{
    text.replace(QChar(0), QChar(0x2400));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    Answer answer;
    QString text;
    QMessageBox::ButtonRole role;
};

QList<ButtonSpec> buttonSpecs(const BoxRequest& request)
{
    const ButtonSpec ok{Answer::Ok, QStringLiteral("Tamam"), QMessageBox::AcceptRole};
    const ButtonSpec yes{Answer::Yes, QStringLiteral("Evet"), QMessageBox::YesRole};
    const ButtonSpec no{Answer::No, QStringLiteral("Hayır"), QMessageBox::NoRole};
    switch (request.buttons) {
    case Buttons::Ok:
        return {ok};
    case Buttons::OkCancel:
        return {ok, {Answer::Cancel, QStringLiteral("İptal"), QMessageBox::RejectRole}};
    case Buttons::YesNo:
        return {yes, no};
    case Buttons::YesPartNo:
        return {yes, {Answer::Part, request.partCaption, QMessageBox::ActionRole}, no};
    }
    return {ok};
}

} // namespace

Answer QtMessageBoxService::show(const BoxRequest& request)
{
    QMessageBox box(request.owner);
    box.setWindowTitle(request.blankTitle ? QString() : windowTitle(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(plainLines(request.text));
    box.setIcon(qtIcon(request.icon));

    const QList<ButtonSpec> specs = buttonSpecs(request);
    QList<QPushButton*> pushButtons;
    for (const ButtonSpec& dugme : specs)
        pushButtons << box.addButton(dugme.text, dugme.role);
    box.setDefaultButton(pushButtons.value(request.defaultButton, pushButtons.first()));
    // Escape and the close button answer like the last button: Cancel, No, or the lone OK.
    box.setEscapeButton(pushButtons.last());

    box.exec();
    const int clicked = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    return specs.at(clicked < 0 ? specs.size() - 1 : clicked).answer;
}

std::optional<QString> QtMessageBoxService::input(const QString& prompt, const QString& title,
                                                  const QString& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(windowTitle(title));
    dialog.setLabelText(plainLines(prompt));
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("Tamam"));
    dialog.setCancelButtonText(QStringLiteral("İptal"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void QtMessageBoxService::beep(int times)
{
    for (int i = 0; i < times; ++i)
        QApplication::beep();
}
