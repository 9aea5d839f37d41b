#pragma once

// Workbooks made by hand for the tests: the few parts a reader needs, the first sheet's cells
// given as XML, and the sizes an archive declares changed afterwards to make it lie.

#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include <zip.h>

namespace elyapimi {

// A cell holding its text inline, at its address ("D2").
inline QString hucre(const QString& adres, const QString& metin)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(adres, metin.toHtmlEscaped());
}

// A row of the sheet; `numara` 0 leaves its number out.
inline QString satir(int numara, const QString& hucreler)
{
    return numara ? QStringLiteral("<row r=\"%1\">%2</row>").arg(numara).arg(hucreler)
                  : QStringLiteral("<row>%1</row>").arg(hucreler);
}

// Rows of the given texts from column A on, row 1 first.
inline QString satirlar(const QList<QStringList>& metinler)
{
    QString s;
    for (int r = 0; r < metinler.size(); ++r) {
        QString h;
        for (int c = 0; c < metinler.at(r).size(); ++c)
            if (!metinler.at(r).at(c).isEmpty())
                h += hucre(QChar(u'A' + c) + QString::number(r + 1), metinler.at(r).at(c));
        s += satir(r + 1, h);
    }
    return s;
}

// The first sheet's part holding `satirXml` in its sheetData, with `dolgu` blank bytes after it.
inline QByteArray sayfa(const QString& satirXml, qint64 dolgu = 0)
{
    QByteArray s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                  "<sheetData>%1</sheetData>")
                       .arg(satirXml)
                       .toUtf8();
    s.append(QByteArray(dolgu, ' '));
    s.append("</worksheet>");
    return s;
}

// Writes a workbook whose first sheet, named `ad`, is the part `sayfaXml`, and whose parts named
// in `degisen` hold the bytes given there; true when written.
inline bool yaz(const QString& yol, const QByteArray& sayfaXml, const QString& ad = QStringLiteral("Sayfa1"),
                const QMap<QString, QByteArray>& degisen = {})
{
    QMap<QString, QByteArray> parcalar{
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("xl/workbook.xml"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                        "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                        "<sheets><sheet name=\"%1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
             .arg(ad.toHtmlEscaped())
             .toUtf8()},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sayfaXml},
    };
    parcalar.insert(degisen);
    QFile::remove(yol);
    int hata = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_EXCL, &hata);
    if (!z)
        return false;
    for (auto it = parcalar.cbegin(); it != parcalar.cend(); ++it) {
        zip_source_t* kaynak = zip_source_buffer(z, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        if (!kaynak || zip_file_add(z, it.key().toUtf8().constData(), kaynak, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(kaynak);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0; // the buffers are read here, while `parcalar` still holds them
}

// Makes the archive declare `boyut` unpacked bytes for the part, in its local header and in the
// central directory, whatever the part holds; true when both were found.
inline bool bildirilenBoyuYaz(const QString& yol, const QString& parca, quint32 boyut)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray b = f.readAll();
    const QByteArray ad = parca.toUtf8();
    const auto u16 = [&](qsizetype i) { return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8); };
    const auto yaz32 = [&](qsizetype i) {
        for (int k = 0; k < 4; ++k)
            b[i + k] = char((boyut >> (8 * k)) & 0xFF);
    };
    int bulunan = 0;
    // Local header: signature, size at 22, name length at 26, name at 30. Central directory
    // entry: signature, size at 24, name length at 28, name at 46.
    for (const auto& [imza, boyYeri, adBoyu, adYeri] :
         {std::tuple{QByteArray("PK\x03\x04"), 22, 26, 30}, std::tuple{QByteArray("PK\x01\x02"), 24, 28, 46}}) {
        for (qsizetype i = b.indexOf(imza); i >= 0; i = b.indexOf(imza, i + 1))
            if (i + adYeri + ad.size() <= b.size() && u16(i + adBoyu) == ad.size() && b.mid(i + adYeri, ad.size()) == ad) {
                yaz32(i + boyYeri);
                ++bulunan;
            }
    }
    f.seek(0);
    return bulunan == 2 && f.write(b) == b.size();
}

} // namespace elyapimi
