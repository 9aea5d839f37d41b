#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// The password gate of the backup and restore windows.

// Equal texts, compared in a time that does not depend on where they differ.
bool SifrelerAyni(const QString& girilen, const QString& beklenen);

// The restore window's service answer to a challenge: five digits 1 to 9 from a keyed hash of
// the challenge. Empty while the key is empty: then only the password unlocks.
QString ServisCevabi(const QString& meydanOkuma, const QString& anahtar);

// The password box: masks its text; Ctrl+B types the login's shortcut text, Enter hands the
// box's text to the check.
class SifreKutusu : public QObject {
public:
    SifreKutusu(QLineEdit* kutu, std::function<void(const QString&)> denetle);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QLineEdit* m_kutu;
    std::function<void(const QString&)> m_denetle;
};
