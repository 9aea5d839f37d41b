#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
namespace db { class Database; }

// The learning-outcome catalogue (level, course, unit, topic, sub-topic, outcome): one database
// shared by every exam, located through "KVS.INI" and created from its template when missing.
// Outcome GUIDs are texts of 38 characters ("{8-4-4-4-12}", upper-case hexadecimal); a
// question's outcome list is empty or one to five of them joined by ",".

// The catalogue's shared connection while the hierarchy editor is open; null otherwise.
extern std::unique_ptr<db::Database> KazanimBaglantisi;
// True when the shared connection exists and is open.
bool KazanimBaglantisiAcik();

// "KVS.INI": the data root with the name appended directly, so it lies beside the data folder.
QString KvsIniYolu();
// DBPATH of section KAZANIMDB, or KAZANIM.MDB in the data root; read afresh on every call.
QString KazanimDbYolu();
// The template beside the program: the data root's KAZANIM.MDX.
QString KazanimSablonYolu();
// The connection text of a catalogue file, and the file a connection text names.
QString KazanimBaglantiMetni(const QString& yol);
QString BaglantiVeriKaynagi(const QString& baglantiMetni);

// False, after the box that names the path, when no catalogue file can be read there: "…Dosyası
// Bulunamadı" when nothing lies there, else the file and why it cannot be read (no read right,
// held, a folder of its name).
bool KatalogVarMi(const QString& yol, QWidget* sahip = nullptr);
// False after one box that names the path when the catalogue cannot be used: no file lies there
// (as KatalogVarMi says), or the file is not a catalogue (another program's file, an empty or a
// spoilt one). The file is only read.
bool KatalogKullanilabilir(const QString& yol, QWidget* sahip = nullptr);

// Opens KazanimBaglantisi on the catalogue, copying the template first when the catalogue is
// missing. A file that is no catalogue gets KatalogKullanilabilir's box and is left as it is;
// other failures are reported. The connection is then not open.
void OpenKazanimMdb();
// Closes and releases KazanimBaglantisi.
void CloseKazanimMdb();
// Opens `baglanti` on the file; false after a reported failure.
bool OpenIndexMdb(std::unique_ptr<db::Database>& baglanti, const QString& yol);

// The look-ups read the catalogue through a read-only connection of their own.
// The statement of the outcome with the GUID; empty for an empty or unknown GUID, and, after
// KatalogKullanilabilir's box, when the catalogue file is missing or no catalogue. Query errors
// reach the caller.
QString KazanimGetir(const QString& guid);
// "course unit topic" of one topic (note the argument order); empty when not found or, after
// KatalogKullanilabilir's box, when the catalogue file is missing or no catalogue. Query errors
// reach the caller.
QString KonuBasligiGetir(qint32 seviyeNo, qint32 uniteNo, qint32 bankaNo, qint32 konuId);
// The statements of many outcomes over one connection (a class of report cards, an analysis):
// a missing catalogue file or one that is no catalogue gives its box once and empty statements.
QHash<QString, QString> KazanimlariGetir(const QStringList& guidler);
