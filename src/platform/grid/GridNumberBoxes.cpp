#include "platform/grid/GridNumberBoxes.h"

#include "platform/grid/GridNumbers.h"
#include "platform/regional/Regional.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

namespace {

// A typed text's number as the box reads it: whole in a whole-number box, a decimal otherwise,
// each as every field of its kind reads it.
template <typename Value>
auto typedNumber(const QString& text)
{
    if constexpr (std::is_integral_v<Value>)
        return Regional::parseWholeNumber(text);
    else
        return Regional::parseDecimal(text);
}

} // namespace

template <typename SpinBox, typename Value>
GridNumberBox<SpinBox, Value>::GridNumberBox(QWidget* parent) : SpinBox(parent)
{
    // The box is blank while the user's text is; the value the spin box falls back to is not stored.
    QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        m_blank = text.trimmed().isEmpty();
        m_changed = true;
    });
}

template <typename SpinBox, typename Value>
void GridNumberBox<SpinBox, Value>::setCellValue(const QString& value)
{
    const auto number = gridnum::parse(value);
    m_blank = !number;
    m_changed = false;
    m_asStored.clear();
    // The spin box holds its range only; a number outside it is shown as the cell holds it (a whole
    // number, or a decimal with its comma), never taken into the box as its nearest bound.
    if (number && (*number < this->minimum() || *number > this->maximum()))
        m_asStored = std::is_integral_v<Value> ? gridnum::invariant(*number)
                                               : gridnum::invariant(*number).replace(QLatin1Char('.'), QLatin1Char(','));
    const double inRange = std::clamp(number.value_or(0), double(this->minimum()), double(this->maximum()));
    if constexpr (std::is_integral_v<Value>)
        this->setValue(Value(Regional::roundHalfEven(inRange, 0)));
    else
        this->setValue(inRange);
    if (m_blank)
        this->lineEdit()->clear();
    else if (!m_asStored.isEmpty())
        this->lineEdit()->setText(m_asStored);
}

// Acceptable when the text is a number within the box's range; Intermediate while it may still
// become one (blank, a sign or a mark typed first, an exponent begun) and for a number the box does
// not take (outside the range, a fraction in a whole-number box); Invalid otherwise.
template <typename SpinBox, typename Value>
QValidator::State GridNumberBox<SpinBox, Value>::validate(QString& input, int&) const
{
    const QString text = input.trimmed();
    if (const auto number = typedNumber<Value>(text))
        return *number >= this->minimum() && *number <= this->maximum() ? QValidator::Acceptable
                                                                         : QValidator::Intermediate;
    static const QRegularExpression partial(QStringLiteral("^[+-]?[0-9.,]*([eE][+-]?[0-9]*)?$"));
    return partial.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

template <typename SpinBox, typename Value>
Value GridNumberBox<SpinBox, Value>::valueFromText(const QString& text) const
{
    const auto number = typedNumber<Value>(text.trimmed());
    if (!number || *number < this->minimum() || *number > this->maximum())
        return this->value();
    return Value(*number);
}

// A blank box shows no number, also when the spin box rewrites its text (as it does when shown); an
// unchanged box shows a stored number outside its range as stored.
template <typename SpinBox, typename Value>
QString GridNumberBox<SpinBox, Value>::textFromValue(Value value) const
{
    if (m_blank)
        return QString();
    if (!m_changed && !m_asStored.isEmpty())
        return m_asStored;
    return SpinBox::textFromValue(value);
}

template class GridNumberBox<QSpinBox, int>;
template class GridNumberBox<QDoubleSpinBox, double>;
