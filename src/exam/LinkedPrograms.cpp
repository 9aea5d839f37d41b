#include "exam/LinkedPrograms.h"

#include "core/Databases.h"
#include "core/FileHelpers.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "linked/BagliVeritabani.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QScopeGuard>

QList<BagliProgram> ProgramlariOku()
{
    auto& c = ctx();
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    QList<BagliProgram> satirlar;
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from programlar order by program"),
                                          db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            satirlar.append({N_TVAR(rs->value(QStringLiteral("program"))),
                             N_TVAR(rs->value(QStringLiteral("programyol"))),
                             rs->value(QStringLiteral("secim")).toString()});
    }
    VeriDosyalariniKapat(SINAV_DB);
    return satirlar;
}

void ProgramlariYaz(const QList<BagliProgram>& satirlar)
{
    auto& c = ctx();
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    // Closed on a failure too, so that the next press opens it afresh.
    const auto kapat = qScopeGuard([] { VeriDosyalariniKapat(SINAV_DB); });
    auto& vt = sinavDb();
    // The old rows go only with the new ones in place: a failure midway keeps the old list.
    Islem islem(vt);
    vt.execute(QStringLiteral("delete * from programlar"), db::FailOnError);
    if (!satirlar.isEmpty()) {
        auto rs = vt.openRecordset(QStringLiteral("select * from programlar"), db::RsType::Dynaset);
        for (const BagliProgram& s : satirlar) {
            if (s.programyol.trimmed().isEmpty())
                continue;
            rs->addNew();
            rs->setValue(QStringLiteral("secim"), s.secim);
            rs->setValue(QStringLiteral("programyol"), s.programyol.trimmed());
            rs->setValue(QStringLiteral("program"), s.program.trimmed());
            rs->update();
        }
    }
    islem.onayla();
}

bool DataKontrolEt(const QString& yol)
{
    const QString dosya = yol.trimmed();
    if (dosya.isEmpty() || !DosyaVarMi(dosya))
        return false;
    if (dosya.size() < 11)
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));
    const QString ad = dosya.right(11).trimmed().toUpper();
    QString tablo;
    if (ad == QLatin1String("OGRENCI.MDB"))
        tablo = QStringLiteral("OgrenciMain");
    else if (ad == QLatin1String("DERSANE.MDB"))
        tablo = QStringLiteral("OgrenciGenel");
    else
        return false;
    auto vt = BagliVeritabaniOku(dosya);
    auto rs = vt->openRecordset(QStringLiteral("select count(ogr_numarasi)as say from ") + tablo,
                                db::RsType::Snapshot);
    const bool var = !rs->eof() && N_TVALSayi(rs->value(QStringLiteral("say"))) > 0;
    rs->close();
    vt->close();
    return var;
}
