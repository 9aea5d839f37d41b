#include "platform/sheet/SpreadsheetReader.h"

#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"
#include "platform/sheet/XlsxSheet.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace {

constexpr int kOkunamadi = 1004;

quint64 anahtar(int column, int row)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

QString sayiMetni(double v)
{
    return QString::number(v, 'g', 15);
}

void biffOku(const QString& path, SpreadsheetReader& into)
{
    const void* h = nullptr;
    const QByteArray yerel = QFile::encodeName(path);
    if (freexl_open(yerel.constData(), &h) != FREEXL_OK) {
        if (h)
            freexl_close(h);
        throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabı açılamadı: ") + path, path);
    }
    struct Kapat {
        const void* h;
        ~Kapat() { freexl_close(h); }
    } kapat{h};
    unsigned int sayfalar = 0;
    const char* ad = nullptr;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sayfalar) != FREEXL_OK || sayfalar == 0
        || freexl_get_worksheet_name(h, 0, &ad) != FREEXL_OK || freexl_select_active_worksheet(h, 0) != FREEXL_OK)
        throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabında sayfa yok: ") + path, path);
    into.setSheetName(QString::fromUtf8(ad));
    unsigned int satirlar = 0;
    unsigned short sutunlar = 0;
    if (freexl_worksheet_dimensions(h, &satirlar, &sutunlar) != FREEXL_OK)
        throw PlatformError(kOkunamadi, QStringLiteral("Çalışma sayfası okunamadı: ") + path, path);
    for (unsigned int r = 0; r < satirlar; ++r) {
        for (unsigned short c = 0; c < sutunlar; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                throw PlatformError(kOkunamadi, QStringLiteral("Hücre okunamadı: ") + path, path);
            QString metin;
            switch (v.type) {
            case FREEXL_CELL_INT: metin = QString::number(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: metin = sayiMetni(v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: metin = QString::fromUtf8(v.value.text_value); break;
            default: continue;
            }
            into.setCell(c + 1, int(r) + 1, metin);
        }
    }
}

// One CSV record from `metin` starting at `i`; quoted fields may hold separators, doubled
// quotes and line breaks.
QStringList csvKaydi(const QString& metin, qsizetype& i, QChar ayirici)
{
    QStringList alanlar;
    QString alan;
    bool tirnak = false;
    for (; i < metin.size(); ++i) {
        const QChar ch = metin.at(i);
        if (tirnak) {
            if (ch == u'"' && i + 1 < metin.size() && metin.at(i + 1) == u'"') {
                alan += ch;
                ++i;
            } else if (ch == u'"') {
                tirnak = false;
            } else {
                alan += ch;
            }
        } else if (ch == u'"') {
            tirnak = true;
        } else if (ch == ayirici) {
            alanlar << alan;
            alan.clear();
        } else if (ch == u'\n' || ch == u'\r') {
            if (ch == u'\r' && i + 1 < metin.size() && metin.at(i + 1) == u'\n')
                ++i;
            ++i;
            break;
        } else {
            alan += ch;
        }
    }
    alanlar << alan;
    return alanlar;
}

void csvOku(const QByteArray& bayt, const QString& path, SpreadsheetReader& into)
{
    into.setSheetName(QStringLiteral("Sheet1"));
    codepage::OutsideText okunan = codepage::decodeOutside(bayt);
    if (!okunan.refusal.isEmpty())
        throw PlatformError(kOkunamadi, QStringLiteral("Dosya okunamadı (%1): %2").arg(okunan.refusal, path), path);
    const QString metin = std::move(okunan.text);
    const QString ilk = metin.section(u'\n', 0, 0);
    // Excel's "Unicode text" separates its cells by tabs.
    const qsizetype noktaliVirgul = ilk.count(u';'), virgul = ilk.count(u','), sekme = ilk.count(u'\t');
    const QChar ayirici = sekme > noktaliVirgul && sekme > virgul     ? u'\t'
                          : noktaliVirgul >= virgul && noktaliVirgul > 0 ? u';'
                                                                        : u',';
    qsizetype i = 0;
    for (int satir = 1; i < metin.size(); ++satir) {
        const QStringList alanlar = csvKaydi(metin, i, ayirici);
        for (int c = 0; c < alanlar.size(); ++c)
            into.setCell(c + 1, satir, alanlar.at(c));
    }
}

bool calismaKitabiAdi(const QString& path)
{
    const QString ek = QFileInfo(path).suffix().toLower();
    return ek == u"xls" || ek == u"xlsx" || ek == u"xlsm";
}

// Text that a CSV reader can take: not empty and free of the control bytes that only binary
// content holds (tab, line ends, form feed and the end-of-file mark are text).
bool metinMi(const QByteArray& bas)
{
    if (bas.isEmpty())
        return false;
    for (char c : bas) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != 0x1A)
            return false;
    }
    return true;
}

} // namespace

SpreadsheetReader::SpreadsheetReader(const QString& path)
{
    QFile dosya(path);
    openForReading(dosya);
    // No key sheet comes near this size; a bigger file is refused before any of it is taken in.
    if (dosya.size() > largestPart)
        throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabı okunamayacak kadar büyük: %1 (%2 bayt; en fazla "
                                                       "%3 bayt okunur)")
                                            .arg(path)
                                            .arg(dosya.size())
                                            .arg(largestPart),
                            path);
    const QByteArray bas = dosya.peek(8);
    if (bas.startsWith("PK\x03\x04")) {
        dosya.close();
        readXlsxFirstSheet(path, *this);
    } else if (bas.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) {
        dosya.close();
        biffOku(path, *this);
    } else if (calismaKitabiAdi(path) && codepage::readMark(bas).length == 0 && !metinMi(dosya.peek(4096))) {
        // Empty or binary content under a workbook's name is no workbook; read as text it would
        // only give an empty or garbled sheet. Text with a byte-order mark (Excel's "Unicode
        // text" is UTF-16 with one) is read as the same bytes under a text file's name are.
        throw PlatformError(kOkunamadi, QStringLiteral("Dosya bir Excel çalışma kitabı değil: ") + path, path);
    } else {
        QByteArray metin;
        try {
            metin = readAllWithin(dosya, largestPart);
        } catch (const PlatformError& e) {
            throw PlatformError(kOkunamadi, e.description(), e.file());
        }
        csvOku(metin, path, *this);
    }
}

QString SpreadsheetReader::cell(const QString& column, int row) const
{
    return cell(columnNumber(column), row);
}

QString SpreadsheetReader::cell(int column, int row) const
{
    return m_cells.value(anahtar(column, row));
}

void SpreadsheetReader::setCell(int column, int row, const QString& text)
{
    if (text.isEmpty())
        return;
    m_cells.insert(anahtar(column, row), text);
    m_rows = qMax(m_rows, row);
}

int SpreadsheetReader::columnNumber(const QString& letters)
{
    if (letters.isEmpty())
        return 0;
    int n = 0;
    for (QChar ch : letters) {
        const char16_t u = ch.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        n = n * 26 + (u - u'A' + 1);
        if (n > lastColumn) // stops before the number can overflow
            return 0;
    }
    return n;
}
