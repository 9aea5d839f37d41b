#pragma once

// Documents in every byte order, mark and declaration, for the readers of outside XML, and a
// child process limited in address space to read each in. A document type that hid from the
// program's look, or a byte order the look and the parser read differently, would let the
// parser expand a parameter entity a hundred thousand times: gigabytes and minutes from a few
// kilobytes. Each reader must refuse such a document by its encoding's name or its document
// type, or read it whole.

#include "platform/xml/XmlTokens.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

#include <functional>
#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xmlkodlama {

inline const QString kTurkce = QStringLiteral("T\u00fcrk\u00e7e");

// A document type whose parameter entity declares a 4000-character entity a hundred thousand
// times over.
inline QString bomba()
{
    return QStringLiteral("<!DOCTYPE x [<!ENTITY % a \"<!ENTITY aa '") + QString(4000, u'a') + QStringLiteral("'>\">")
           + QStringLiteral("%a;").repeated(100000) + QStringLiteral("]>");
}

inline QByteArray kodla(const char* kodlama, const QString& metin)
{
    QStringEncoder k(kodlama);
    return k.encode(metin);
}

inline QString bildirim(const QString& kodlama)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(kodlama);
}

// The refusal texts.
inline QString red(const char* ad)
{
    return QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(ad), QString::fromUtf8(kEncodingRefused));
}
inline QString isaretsiz(const char* ad)
{
    return QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(ad), QString::fromUtf8(kByteOrderMarkMissing));
}

// The rows of the document `govde` (its elements, holding kTurkce as their only text) behind marks,
// declarations and document types. Columns: "belge", the bytes; "calismaKitabi" and
// "soruBankasi", what a workbook part's reader (UTF-8 and UTF-16) and a question bank's reader
// (also a declared 8-bit code page) give: a text the refusal holds, or empty when the document
// is read whole.
struct Satir {
    QByteArray ad;
    QByteArray belge;
    QString calismaKitabi;
    QString soruBankasi;
};

struct Satirlar : QList<Satir> {
    struct Yeni {
        Satir& s;
        int alan = 0;
        Yeni& operator<<(const QByteArray& b)
        {
            s.belge = b;
            return *this;
        }
        Yeni& operator<<(const QString& red)
        {
            (alan++ == 0 ? s.calismaKitabi : s.soruBankasi) = red;
            return *this;
        }
    };
    Yeni newRow(const char* ad)
    {
        append({QByteArray(ad), {}, {}, {}});
        return {last()};
    }
};

inline QList<Satir> satirListesi(const QString& govde)
{
    Satirlar t;
    const QString dtd = QString::fromUtf8(kDtdRefused);
    const QString isaret(QChar(QChar::ByteOrderMark));
    const QString b = bomba() + govde;

    t.newRow("UTF-32LE, byte-order mark") << kodla("UTF-32LE", isaret + bildirim(u"UTF-32"_qs) + b) << red("UTF-32") << red("UTF-32");
    t.newRow("UTF-32BE, no mark") << kodla("UTF-32BE", bildirim(u"UTF-32"_qs) + b) << red("UTF-32") << red("UTF-32");
    t.newRow("UTF-32LE, no declaration") << kodla("UTF-32LE", b) << red("UTF-32") << red("UTF-32");
    t.newRow("UTF-7 after an ASCII declaration")
        << bildirim(u"UTF-7"_qs).toLatin1() + kodla("UTF-7", b) << red("UTF-7") << red("UTF-7");
    t.newRow("IBM037 after an ASCII declaration")
        << bildirim(u"IBM037"_qs).toLatin1() + kodla("IBM037", b) << red("IBM037") << red("IBM037");
    t.newRow("EBCDIC throughout") << kodla("IBM037", bildirim(u"IBM037"_qs) + b) << red("EBCDIC") << red("EBCDIC");
    t.newRow("UTF-16 declared over 8-bit bytes")
        << bildirim(u"UTF-16"_qs).toLatin1() + kodla("UTF-16LE", b) << red("UTF-16") << red("UTF-16");
    t.newRow("UTF-8 declared behind a UTF-16 mark")
        << kodla("UTF-16LE", isaret + bildirim(u"UTF-8"_qs) + govde) << red("UTF-8") << red("UTF-8");
    t.newRow("windows-1254 declared behind a UTF-8 mark")
        << kodla("UTF-8", isaret + bildirim(u"windows-1254"_qs) + b) << red("windows-1254") << red("windows-1254");
    // The byte order told by the mark alone: a declaration of the other order, or none of the
    // mark, is refused; UTF-16 without a mark is refused whatever it declares.
    t.newRow("UTF-16BE declared behind a little-endian mark")
        << kodla("UTF-16LE", isaret + bildirim(u"UTF-16BE"_qs) + b) << red("UTF-16BE") << red("UTF-16BE");
    t.newRow("UTF-16LE declared behind a big-endian mark")
        << kodla("UTF-16BE", isaret + bildirim(u"UTF-16LE"_qs) + b) << red("UTF-16LE") << red("UTF-16LE");
    t.newRow("UTF-16BE declared over little-endian bytes, no mark")
        << kodla("UTF-16LE", bildirim(u"UTF-16BE"_qs) + b) << isaretsiz("UTF-16LE") << isaretsiz("UTF-16LE");
    t.newRow("UTF-16LE declared over big-endian bytes, no mark")
        << kodla("UTF-16BE", bildirim(u"UTF-16LE"_qs) + b) << isaretsiz("UTF-16BE") << isaretsiz("UTF-16BE");
    t.newRow("UTF-16 declared over big-endian bytes, no mark")
        << kodla("UTF-16BE", bildirim(u"UTF-16"_qs) + b) << isaretsiz("UTF-16BE") << isaretsiz("UTF-16BE");
    t.newRow("UTF-16BE, no declaration, no mark") << kodla("UTF-16BE", govde) << isaretsiz("UTF-16BE") << isaretsiz("UTF-16BE");
    // One mark decides; a second behind it, or anything but "<" where the document starts,
    // would hide the document type from the look while the reader skips it.
    const QString ikinci = QString::fromUtf8(codepage::kSecondMark);
    t.newRow("two UTF-8 marks, bomb") << kodla("UTF-8", isaret + isaret + b) << ikinci << ikinci;
    t.newRow("two UTF-16LE marks, bomb") << kodla("UTF-16LE", isaret + isaret + b) << ikinci << ikinci;
    t.newRow("two UTF-16BE marks, bomb") << kodla("UTF-16BE", isaret + isaret + b) << ikinci << ikinci;
    t.newRow("a letter before the bomb") << (u"x"_qs + b).toUtf8() << u"belgenin başında"_qs << u"belgenin başında"_qs;
    // What the program decodes, its prolog looked at in the text the parser is handed.
    t.newRow("UTF-8 bomb") << (bildirim(u"UTF-8"_qs) + b).toUtf8() << dtd << dtd;
    t.newRow("UTF-16BE bomb, mark") << kodla("UTF-16BE", isaret + bildirim(u"UTF-16"_qs) + b) << dtd << dtd;
    t.newRow("UTF-16LE bomb, mark") << kodla("UTF-16LE", isaret + bildirim(u"UTF-16LE"_qs) + b) << dtd << dtd;
    t.newRow("windows-1254 bomb") << kodla("windows-1254", bildirim(u"windows-1254"_qs) + b) << red("windows-1254") << dtd;
    // Bytes that are no text in their encoding, and characters XML does not allow.
    t.newRow("windows-1254 bytes declared UTF-8")
        << kodla("windows-1254", bildirim(u"UTF-8"_qs) + govde) << u"\"UTF-8\" kodlamasında geçersiz bayt dizisi"_qs
        << u"\"UTF-8\" kodlamasında geçersiz bayt dizisi"_qs;
    t.newRow("a NUL in the text")
        << (bildirim(u"UTF-8"_qs) + QString(govde).replace(kTurkce, u"T\u00fcrk"_qs + QChar(0) + u"\u00e7e"_qs)).toUtf8()
        << u"izin verilmeyen karakter U+0000"_qs << u"izin verilmeyen karakter U+0000"_qs;
    // Read whole.
    t.newRow("UTF-8") << (bildirim(u"utf-8"_qs) + govde).toUtf8() << QString() << QString();
    t.newRow("UTF-8, mark, no declaration") << kodla("UTF-8", isaret + govde) << QString() << QString();
    t.newRow("UTF-16LE, mark") << kodla("UTF-16LE", isaret + bildirim(u"UTF-16"_qs) + govde) << QString() << QString();
    t.newRow("UTF-16BE, mark, declared UTF-16BE")
        << kodla("UTF-16BE", isaret + bildirim(u"UTF-16BE"_qs) + govde) << QString() << QString();
    t.newRow("UTF-16BE, mark, no declaration") << kodla("UTF-16BE", isaret + govde) << QString() << QString();
    t.newRow("ISO-8859-9") << kodla("ISO-8859-9", bildirim(u"ISO-8859-9"_qs) + govde) << red("ISO-8859-9") << QString();
    return std::move(t);
}

inline void satirlar(const QString& govde)
{
    QTest::addColumn<QByteArray>("belge");
    QTest::addColumn<QString>("calismaKitabi");
    QTest::addColumn<QString>("soruBankasi");
    for (const Satir& s : satirListesi(govde))
        QTest::newRow(s.ad.constData()) << s.belge << s.calismaKitabi << s.soruBankasi;
}

// What `oku` gives, run in a child process limited to its present size and 512 MB more, or
// "bellek yetmedi" when the memory ran out there.
inline QString sinirliCalistir(const std::function<QString()>& oku)
{
    int boru[2];
    if (pipe(boru) != 0)
        return QStringLiteral("boru yok");
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        ::close(boru[0]);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer's shadow memory takes the address space a limit would leave.
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const rlim_t simdiki = rlim_t(statm.readAll().split(' ').value(0).toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
        const rlimit sinir{simdiki + (rlim_t(512) << 20), simdiki + (rlim_t(512) << 20)};
        setrlimit(RLIMIT_AS, &sinir);
#endif
        QByteArray sonuc;
        try {
            sonuc = oku().toUtf8();
        } catch (const std::bad_alloc&) {
            sonuc = "bellek yetmedi";
        }
        [[maybe_unused]] const ssize_t yazilan = ::write(boru[1], sonuc.constData(), size_t(sonuc.size()));
        _exit(0);
    }
    ::close(boru[1]);
    QByteArray sonuc;
    char parca[4096];
    for (ssize_t n; (n = ::read(boru[0], parca, sizeof parca)) > 0;)
        sonuc.append(parca, n);
    ::close(boru[0]);
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    if (!WIFEXITED(durum))
        return QStringLiteral("çocuk süreç bitirildi");
    return QString::fromUtf8(sonuc);
}

// Checks what a reader gave against the row's expectation: the refusal's text within its
// message, or kTurkce read whole.
inline bool beklenen(const QString& okunan, const QString& red)
{
    return red.isEmpty() ? okunan == kTurkce : okunan.contains(red);
}

} // namespace xmlkodlama
