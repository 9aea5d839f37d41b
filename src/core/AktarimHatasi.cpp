#include "core/AktarimHatasi.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The first name the database text puts between quotes ("… table 'Konular' …").
QString tirnakIcindeki(const QString& metin)
{
    static const QRegularExpression ad(QStringLiteral("'([^']+)'"));
    const auto m = ad.match(metin);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The columns the imports write, by the names a user knows them.
QString alanAdi(const QString& sutun)
{
    static const QHash<QString, QString> adlar{
        {QStringLiteral("cev_ogradsoyad"), QStringLiteral("adı soyadı")},
        {QStringLiteral("cev_ogrsnf"), QStringLiteral("sınıfı")},
        {QStringLiteral("telefon"), QStringLiteral("cep telefonu")},
        {QStringLiteral("velitelefon"), QStringLiteral("veli cep telefonu")},
        {QStringLiteral("tckimlik"), QStringLiteral("T.C. kimlik numarası")},
        {QStringLiteral("veliemail"), QStringLiteral("veli e-posta adresi")},
        {QStringLiteral("banka"), QStringLiteral("banka adı")},
        {QStringLiteral("konu"), QStringLiteral("konu adı")},
        {QStringLiteral("k_konu"), QStringLiteral("konu adı")},
        {QStringLiteral("konuad"), QStringLiteral("konu adı")},
        {QStringLiteral("altkonu"), QStringLiteral("alt konu adı")},
        {QStringLiteral("unite"), QStringLiteral("ünite adı")},
        {QStringLiteral("seviye"), QStringLiteral("seviye")},
        {QStringLiteral("dogrucevap"), QStringLiteral("doğru cevap")},
    };
    const QString kucuk = sutun.toLower();
    if (kucuk.startsWith(QLatin1String("guid")))
        return QStringLiteral("kazanım kimliği");
    if (kucuk.startsWith(QLatin1String("kazanim")))
        return QStringLiteral("kazanım");
    return adlar.value(kucuk, sutun);
}

} // namespace

QString HataNedeni(const PlatformError& e)
{
    switch (e.number()) {
    case 53:
    case 3024:
    case 3044:
        return QStringLiteral("dosya bulunamadı");
    case 70:
    case 75:
    case 3051:
        // A folder in the file's place is named as such.
        if (const FileState yer = FileState::of(e.file()); !e.file().isEmpty() && yer.kind() == FileState::Kind::Folder)
            return QStringLiteral("dosya okunamadı (") + yer.reason() + QLatin1Char(')');
        return QStringLiteral("dosya okunamadı (okuma izni yok ya da dosya kullanımda)");
    case 3343:
        return QStringLiteral("dosya bir veritabanı değil ya da bozuk");
    case 3045:
    case 3260:
        return QStringLiteral("dosya başka bir program tarafından kullanılıyor");
    case 3027:
        return QStringLiteral("dosya salt okunur");
    case 71:
        return QStringLiteral("disk yazmaya karşı korumalı (salt okunur bağlanmış)");
    case 3022:
        return QStringLiteral("aynı kayıt iki kez verilmiş (tek olması gereken bir değer tekrarlanıyor)");
    case 3078: {
        const QString tablo = tirnakIcindeki(e.description());
        return tablo.isEmpty() ? QStringLiteral("veritabanında beklenen tablo yok")
                               : QStringLiteral("veritabanında \"%1\" tablosu yok").arg(tablo);
    }
    case 3163: {
        static const QRegularExpression sutun(QStringLiteral("jet_size_(\\w+)"));
        const auto m = sutun.match(e.description());
        return m.hasMatch() ? QStringLiteral("%1 alanın alabileceğinden uzun").arg(alanAdi(m.captured(1)))
                            : QStringLiteral("bir değer alanının alabileceğinden uzun");
    }
    case 13:
    case 3464:
        return QStringLiteral("bir değer beklenen türde değil (sayı olması gereken yerde sayı yok)");
    default:
        return e.description();
    }
}

PlatformError AktarimHatasiYap(const PlatformError& e, const QString& ne)
{
    return PlatformError(e.number(), ne + QStringLiteral(": ") + HataNedeni(e), e.file());
}

void AktarimHatasi(const PlatformError& e, const QString& ne)
{
    throw AktarimHatasiYap(e, ne);
}

bool DosyaOkunamiyor(const QString& yol)
{
    if (yol.trimmed().isEmpty())
        return false;
    const FileState yer = FileState::of(yol);
    return !yer.missing() && !yer.readable();
}
