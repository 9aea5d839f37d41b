#include "platform/grid/GridTable.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridNumbers.h"
#include "platform/sheet/XlsxOutput.h"

#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"

#include <QFile>
#include <xlsxwriter.h>

bool GridTable::exportExcel(const QString& file, const QString& sheet, bool headerRow)
{
    m_lastError.clear();
    m_lastErrorNumber = 0;
    m_lastErrorFile.clear();
    try {
        XlsxOutput output(file);
        const QByteArray sheetName = sheet.toUtf8();
        if (workbook_validate_sheet_name(output.workbook(), sheetName.constData()) != LXW_NO_ERROR) {
            m_lastError = QStringLiteral("Geçersiz sayfa adı: \"%1\".").arg(sheet);
            return false;
        }
        lxw_worksheet* ws = workbook_add_worksheet(output.workbook(), sheetName.constData());
        const int firstRow = headerRow ? 0 : 1;
        for (int r = firstRow; r <= maxRows(); ++r) {
            const lxw_row_t sheetRow = lxw_row_t(r - firstRow);
            for (int c = 1; c <= maxCols(); ++c) {
                const QString value = cellValue(r, c);
                if (value.isEmpty())
                    continue;
                // The cell's own type, not a copy of it with its list's items, for every cell.
                const std::optional<double> number =
                    r > 0 && typeOf(r, c).isNumeric() ? gridnum::parse(value) : std::nullopt;
                if (number)
                    worksheet_write_number(ws, sheetRow, c - 1, *number, nullptr);
                else
                    worksheet_write_string(ws, sheetRow, c - 1, cellText(r, c).toUtf8().constData(), nullptr);
            }
        }
        output.finish();
    } catch (const FileWriteError& e) {
        // Told in the grid's own sentence, as its tab file is: the file and the cause in words.
        m_lastErrorNumber = e.number();
        m_lastError = QStringLiteral("'%1' yazılamadı (%2).").arg(Fs::display(e.file()), e.reason());
        m_lastErrorFile = e.file();
        return false;
    } catch (const PlatformError& e) {
        m_lastErrorNumber = e.number();
        m_lastError = e.description();
        m_lastErrorFile = e.file();
        return false;
    }
    return true;
}

bool GridTable::tabFile(const QString& file, bool write)
{
    m_lastError.clear();
    m_lastErrorNumber = 0;
    m_lastErrorFile.clear();
    if (write) {
        QStringList lines;
        for (int r = 1; r <= maxRows(); ++r) {
            QStringList fields;
            for (int c = 1; c <= maxCols(); ++c)
                fields.append(cellText(r, c));
            lines.append(fields.join(QLatin1Char('\t')));
        }
        // The old file stays whole until the new one is: a disk that runs full keeps it.
        WholeFile out(file);
        if (!out.open() || !out.write(codepage::encode1254(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))
            || !out.commit()) {
            m_lastErrorNumber = Fs::failureNumber(out.systemError());
            m_lastError = QStringLiteral("'%1' dosyası yazılamadı (%2).").arg(Fs::display(out.path()), out.reason());
            m_lastErrorFile = out.path();
            return false;
        }
        return true;
    }

    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        m_lastError = QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(file, in.errorString());
        m_lastErrorFile = file;
        return false;
    }
    QStringList lines = codepage::decode1254(in.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QVector<QStringList> rows;
    int cols = maxCols();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        rows.append(line.split(QLatin1Char('\t')));
        cols = std::max(cols, static_cast<int>(rows.last().size()));
    }
    const bool redrawWas = m_redraw;
    setRedraw(false);
    setMaxRows(0);
    setMaxCols(cols);
    setMaxRows(rows.size());
    for (int r = 1; r <= rows.size(); ++r)
        for (int c = 1; c <= rows[r - 1].size(); ++c)
            store(r, c, rows[r - 1][c - 1]);
    m_pendingRedraw = true;
    setRedraw(redrawWas);
    return true;
}
