#pragma once

#include <QString>

// Texts that must be read back (the SMS account) are stored coded: each character's
// Windows-1254 code is shifted by a step per position and a base offset. This only keeps
// the texts from being read at a glance; it is no cipher. A shifted code outside 0..255
// throws PlatformError 5, as does a character that the code page does not hold after it
// was replaced by "?".
QString SifreyiKodla(const QString& metin);
QString KodluSifreyiAc(const QString& kodlu);

// Users' login passwords are never stored readable: a random salt and a PBKDF2-HMAC-SHA256
// digest, stored as "salt$hash" (both base64).
QString KullaniciSifresiHashle(const QString& sifre);
// True when `sifre` matches the stored "salt$hash"; false for any malformed stored text.
bool KullaniciSifresiDogrula(const QString& sifre, const QString& saklanan);
