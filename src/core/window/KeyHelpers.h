#pragma once

class QWidget;

// Keyboard behaviour of the data-entry windows: number boxes that refuse other keys, text boxes
// that select their text on entry, and Enter / arrow keys that move the focus like Tab.

// Key filters for key-press handlers: the character code when the key may pass, else 0.
// SayiTusuKontrol lets the digits, "," "." and backspace through; RakamTusuKontrol only the
// digits and backspace.
int SayiTusuKontrol(int keyAscii);
int RakamTusuKontrol(int keyAscii);

// Selects the whole text of a text box (line edit, spin box, editable combo box, text edit).
void TumunuSec(QWidget* control);

// For key-down handlers, with a Qt key code: Enter, Return or arrow down move the focus to the
// next control in tab order, arrow up to the previous one; other keys do nothing.
// EnterIleTab lets pending window events run first and passes over every failure.
void EnterIleTab(int key);
void TusIleTabGec(int key);

// Gives one control the data-entry behaviour: its text is selected when it gets the focus, and
// Enter and the up/down arrows move the focus (TusIleTabGec). Enter is taken there, so it does
// not also press the window's default button.
void VeriGirisKutusuYap(QWidget* control);

// The same for every line edit inside the window.
void VeriGirisPenceresiYap(QWidget* window);

// Makes a line edit refuse typed characters that SayiTusuKontrol / RakamTusuKontrol refuse.
void SayiKutusuYap(QWidget* control);
void RakamKutusuYap(QWidget* control);
