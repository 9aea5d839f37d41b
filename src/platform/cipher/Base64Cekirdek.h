#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace cipher {

// The Base64 arithmetic over any 64-symbol alphabet: six bits a symbol, four symbols to three
// bytes, the first symbol in the high bits. The users keep their own rules for padding, line
// breaks and symbols outside the alphabet.
class Base64Alfabesi {
public:
    // The RFC 4648 alphabet.
    Base64Alfabesi();
    explicit Base64Alfabesi(const QString& semboller);

    const QString& semboller() const { return m_semboller; }
    // The value of a symbol, -1 when the alphabet does not hold it.
    int deger(QChar sembol) const;

    // Groups of three bytes to four symbols; a last group of one or two bytes gives two or three
    // symbols followed by `dolgu` up to four (no padding when `dolgu` is null).
    QString kodla(const QByteArray& baytlar, QChar dolgu = QLatin1Char('=')) const;

private:
    QString m_semboller;
    std::array<qint8, 128> m_degerler;
};

// The RFC 4648 symbols in their order.
QString Base64Sembolleri();

} // namespace cipher
