#pragma once

#include <QHash>
#include <QString>

// The first worksheet of a workbook, read whole: its name and every cell as text. No office
// program is involved. The format is taken from the file's content, not its name, so a
// workbook saved as OOXML under a ".xls" name reads as well as a real BIFF file:
// - BIFF (.xls, Excel 97-2003) through libfreexl;
// - OOXML (.xlsx) through libzip and an XML stream reader;
// - anything else as CSV text (";" or "," separated, whichever the first line uses; quoted
//   fields), UTF-8 when valid, else Windows-1254. A CSV file has one sheet, named "Sheet1"
//   as a new workbook's first sheet is. A file named as a workbook (.xls, .xlsx, .xlsm) whose
//   content is empty or binary is refused as no workbook; text under such a name reads as CSV.
// Numbers read from a workbook are written as the shortest decimal text ("12", "2.5").
class SpreadsheetReader {
public:
    // The last cell of a worksheet: column XFD, row 1,048,576.
    static constexpr int lastColumn = 16384;
    static constexpr int lastRow = 1048576;
    // The most bytes a workbook file, or a part of an OOXML workbook unpacked, may hold: a key
    // sheet is a few hundred kilobytes.
    static constexpr qint64 largestPart = qint64(32) << 20;

    // PlatformError 53 when the file is missing, 75 when it cannot be read, 1004 when it
    // cannot be read as a workbook: broken, bigger than a key sheet can be (the file holds, or
    // a part unpacks to, more than largestPart, or a part to other than it declares), or naming
    // a cell past the last one.
    explicit SpreadsheetReader(const QString& path);

    const QString& firstSheetName() const { return m_sheetName; }
    // The cell's text by its column letters ("A", "AB") and 1-based row; empty when blank.
    QString cell(const QString& column, int row) const;
    QString cell(int column, int row) const;
    // The highest row that holds a cell (0 for an empty sheet).
    int rowCount() const { return m_rows; }

    // 1-based column number of column letters; 0 when the text is not made of letters A-Z or
    // names a column past the last one a worksheet has, XFD.
    static int columnNumber(const QString& letters);

    // Used by the format readers.
    void setSheetName(const QString& name) { m_sheetName = name; }
    void setCell(int column, int row, const QString& text);

private:
    QString m_sheetName;
    QHash<quint64, QString> m_cells;
    int m_rows = 0;
};
