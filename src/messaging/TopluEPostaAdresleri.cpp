#include "messaging/TopluEPostaAdresleri.h"

#include "linked/BagliOgrenciler.h"
#include "linked/BagliVeritabani.h"
#include "core/ValueHelpers.h"
#include "linked/SifreliAlanlar.h"
#include "platform/codepage/OutsideText.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"

#include <QFile>
#include <QRegularExpression>

BagliEPostaKaynagi::BagliEPostaKaynagi(const QString& yol)
    : dersane(yol.toUpper().contains(QLatin1String("DERSANE.MDB")))
{
    veritabani = BagliVeritabaniOku(yol);
}

BagliEPostaKaynagi::~BagliEPostaKaynagi()
{
    if (veritabani)
        veritabani->close();
}

QString BagliEPostaKaynagi::adres(qint32 ogrenciNo)
{
    if (dersane) {
        auto rs = veritabani->openRecordset(QStringLiteral("SELECT Ogr_Veli_Email FROM OgrenciGenel WHERE Ogr_Numarasi = ?"),
                                            {ogrenciNo}, db::RsType::Dynaset);
        return rs->eof() ? QString() : N_TVAR(rs->value(QStringLiteral("Ogr_Veli_Email")));
    }
    auto rs = veritabani->openRecordset(QStringLiteral("SELECT * FROM OgrenciMain WHERE Ogr_Numarasi = ?"),
                                        {ogrenciNo}, db::RsType::Dynaset);
    if (rs->eof())
        return QString();
    SifreliAlanlariCoz(*rs, 1, 1);
    // Only the mother (1), the father (2) and the guardian (0, or none given) have an address here;
    // any other parent type leaves the row's address as it was.
    const double tur = N_TVALSayi(N_TVAR(rs->value(QStringLiteral("Ogr_VeliTuru"))));
    const QString sonuc = tur == 0 || tur == 1 || tur == 2 ? VeliEPostasi(*rs) : QString();
    rs->cancelUpdate();
    rs->close();
    return sonuc;
}

QList<CsvAlici> CsvAlicilariniOku(const QString& dosya, bool ilkSatiriAtla)
{
    QFile f(Fs::resolve(dosya));
    openForReading(f);
    const QStringList satirlar = codepage::outsideTextOf(readAllWithin(f, kEnBuyukAliciDosyasi), dosya)
                                     .split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    QList<CsvAlici> sonuc;
    for (qsizetype i = ilkSatiriAtla ? 1 : 0; i < satirlar.size(); ++i) {
        const QStringList alanlar = satirlar[i].split(QLatin1Char(';'));
        if (alanlar.size() < 3 || !alanlar[2].contains(QLatin1Char('@')))
            continue;
        sonuc << CsvAlici{alanlar[0], alanlar[2]};
    }
    return sonuc;
}
