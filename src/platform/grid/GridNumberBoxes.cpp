#include "platform/grid/GridNumberBoxes.h"

#include "platform/grid/GridNumbers.h"
#include "platform/regional/Regional.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <type_traits>

namespace {

// The number as the box holds it: a whole-number box rounds half to even, as its cell does.
template <typename Value>
Value boxValue(double number)
{
    if constexpr (std::is_integral_v<Value>)
        return Value(Regional::roundHalfEven(number, 0));
    else
        return number;
}

} // namespace

template <typename SpinBox, typename Value>
GridNumberBox<SpinBox, Value>::GridNumberBox(QWidget* parent) : SpinBox(parent)
{
    // The box is blank while the user's text is; the value the spin box falls back to is not stored.
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this,
                     [this](const QString& text) { m_blank = text.trimmed().isEmpty(); });
}

template <typename SpinBox, typename Value>
void GridNumberBox<SpinBox, Value>::setCellValue(const QString& value)
{
    const auto number = gridnum::parse(value);
    m_blank = !number;
    this->setValue(boxValue<Value>(number.value_or(0)));
    if (m_blank)
        this->lineEdit()->clear();
}

// Acceptable when the text is a number within the box's range; Intermediate while it may still
// become one (blank, a sign or a mark typed first, an exponent begun); Invalid otherwise.
template <typename SpinBox, typename Value>
QValidator::State GridNumberBox<SpinBox, Value>::validate(QString& input, int&) const
{
    const QString text = input.trimmed();
    if (const auto number = gridnum::parse(text))
        return *number >= this->minimum() && *number <= this->maximum() ? QValidator::Acceptable
                                                                         : QValidator::Intermediate;
    static const QRegularExpression partial(QStringLiteral("^[+-]?[0-9.,]*([eE][+-]?[0-9]*)?$"));
    return partial.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

template <typename SpinBox, typename Value>
Value GridNumberBox<SpinBox, Value>::valueFromText(const QString& text) const
{
    const auto number = gridnum::parse(text.trimmed());
    return number ? boxValue<Value>(*number) : this->value();
}

// A blank box shows no number, also when the spin box rewrites its text (as it does when shown).
template <typename SpinBox, typename Value>
QString GridNumberBox<SpinBox, Value>::textFromValue(Value value) const
{
    return m_blank ? QString() : SpinBox::textFromValue(value);
}

template class GridNumberBox<QSpinBox, int>;
template class GridNumberBox<QDoubleSpinBox, double>;
