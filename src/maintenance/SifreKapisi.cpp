#include "maintenance/SifreKapisi.h"

#include "core/ProgramSettings.h"

#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageAuthenticationCode>

bool SifrelerAyni(const QString& girilen, const QString& beklenen)
{
    // Hashing first gives both sides one length, so the loop's time tells nothing either.
    const QByteArray a = QCryptographicHash::hash(girilen.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray b = QCryptographicHash::hash(beklenen.toUtf8(), QCryptographicHash::Sha256);
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return fark == 0;
}

QString ServisCevabi(const QString& meydanOkuma, const QString& anahtar)
{
    if (anahtar.isEmpty())
        return QString();
    const QByteArray mac = QMessageAuthenticationCode::hash(meydanOkuma.toUtf8(), anahtar.toUtf8(),
                                                            QCryptographicHash::Sha256);
    QString cevap;
    for (int i = 0; i < 5; ++i)
        cevap += QChar(u'1' + static_cast<unsigned char>(mac.at(i)) % 9);
    return cevap;
}

SifreKutusu::SifreKutusu(QLineEdit* kutu, std::function<void(const QString&)> denetle)
    : QObject(kutu), m_kutu(kutu), m_denetle(std::move(denetle))
{
    kutu->setEchoMode(QLineEdit::Password);
    kutu->installEventFilter(this);
}

bool SifreKutusu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_kutu && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_B && tus->modifiers() == Qt::ControlModifier) {
            m_kutu->setText(GirisKisayolMetni());
            return true;
        }
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            m_denetle(m_kutu->text());
            return true;
        }
    }
    return QObject::eventFilter(nesne, olay);
}
