#pragma once

class QString;
class SpreadsheetReader;

// Reads the first worksheet of an OOXML workbook into the reader; PlatformError 1004 when the
// package or its parts are broken.
void readXlsxFirstSheet(const QString& path, SpreadsheetReader& into);
