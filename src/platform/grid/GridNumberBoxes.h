#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// The editors of number cells. A decimal cell reads a typed text as every decimal field does
// (Regional::parseDecimal: a lone "." or "," is the decimal point, so "300.5" is 300.5 and not
// 3005; "9e4" is no number); a whole-number cell reads it as a whole number is read everywhere
// (Regional::parseWholeNumber: "1.000" is one thousand, "2,5" and "2.5" are no whole number). A box opened on
// an empty cell, or emptied by the user, stays blank: its cell is stored empty instead of as 0. A
// typed text that is no number within the box's range stays as typed and is not taken (the spin box
// would fall back to its last number in range, "30" for a typed "300"); no key steps the number. A
// stored number outside the box's range shows as stored, and a box the user has not changed stores
// nothing back.
template <typename SpinBox, typename Value>
class GridNumberBox : public SpinBox {
public:
    explicit GridNumberBox(QWidget* parent);
    bool isBlank() const { return m_blank; }
    // Whether the user has changed the text since the box was opened on its cell.
    bool isChanged() const { return m_changed; }
    // The cell's stored value; an empty or non-numeric value leaves the box blank.
    void setCellValue(const QString& value);
    // Whether the text can be stored as it stands: unchanged, blank, or a number within the range.
    bool takesItsText() const { return !m_changed || m_blank || this->hasAcceptableInput(); }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    Value valueFromText(const QString& text) const override;
    QString textFromValue(Value value) const override;
    typename SpinBox::StepEnabled stepEnabled() const override { return SpinBox::StepNone; }

private:
    bool m_blank = false;
    bool m_changed = false;
    QString m_asStored;   // a stored number outside the range, shown until the user changes it
};

using GridIntegerBox = GridNumberBox<QSpinBox, int>;
using GridDecimalBox = GridNumberBox<QDoubleSpinBox, double>;

extern template class GridNumberBox<QSpinBox, int>;
extern template class GridNumberBox<QDoubleSpinBox, double>;
