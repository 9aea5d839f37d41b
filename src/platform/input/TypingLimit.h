#pragma once

class QLineEdit;

// Limits what the user types or pastes into a line edit to `maxChars` characters, while text set
// by the program stays whole (QLineEdit::setMaxLength would cut that too). A box holding more than
// the limit can be shortened but takes no further characters. 0 removes the limit.
void setTypingLimit(QLineEdit* box, int maxChars);
int typingLimit(const QLineEdit* box);
