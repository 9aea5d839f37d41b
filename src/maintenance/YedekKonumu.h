#pragma once

#include <QString>

// YedekKonum.ini keeps the folder of the last backup. A folder inside the data root is kept
// relative to it ("DATA\YEDEK\"), so that the backups follow the root when it is moved; a folder
// elsewhere is kept by its full path.

// The text stored for the folder (which ends in "\").
QString YedekKonumuMetni(const QString& veriYolu, const QString& klasor);

// The folder a stored text names: a relative text under the data root, any other as it stands.
QString YedekKonumuYolu(const QString& veriYolu, const QString& kayitli);
