#include "exam/YarimKalanSinavIslemleri.h"

#include "exam/ExamSettingsStore.h"
#include "exam/NewExamSave.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Compact.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

// The exams the catalogue holds, as "year/number"; nothing when the program's database is
// missing or cannot be read, so that no evidence is taken from it.
std::optional<QSet<QString>> katalogdakiSinavlar()
{
    const QString yol = StartupDbYolu();
    if (!QFileInfo::exists(yol))
        return std::nullopt;
    try {
        auto vt = db::Database::open(yol);
        QSet<QString> sinavlar;
        auto rs = vt->openRecordset(QStringLiteral("select sinavyil, sinavno from sinavlar"), db::RsType::ForwardOnly);
        for (; !rs->eof(); rs->moveNext())
            sinavlar.insert(QString::number(rs->value(0).toInt()) + QLatin1Char('/') + QString::number(rs->value(1).toInt()));
        rs->close();
        vt->close();
        return sinavlar;
    } catch (const PlatformError&) {
        return std::nullopt;
    }
}

} // namespace

void YarimKalanSinavIslemleriniTamamla()
{
    const QDir veri(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\Data")));
    if (!veri.exists())
        return;
    const auto katalog = katalogdakiSinavlar();
    static const QRegularExpression sayi(QStringLiteral("^[0-9]+$"));
    static const QRegularExpression kenarda(QStringLiteral("^([0-9]+)\\.silinen[0-9]*$"));
    for (const QString& yil : veri.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!sayi.match(yil).hasMatch())
            continue;
        const QDir yilKlasoru(veri.filePath(yil));
        const auto katalogda = [&](const QString& no) {
            return katalog->contains(yil + QLatin1Char('/') + QString::number(no.toInt()));
        };
        // A deletion first: an exam's folder it puts back is then settled with the others.
        if (katalog)
            for (const QString& ad : yilKlasoru.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                if (const auto m = kenarda.match(ad); m.hasMatch())
                    YarimSinavSilmeyiTamamla(yilKlasoru.filePath(ad), yilKlasoru.filePath(m.captured(1)),
                                             katalogda(m.captured(1)));
        for (const QString& ad : yilKlasoru.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!sayi.match(ad).hasMatch())
                continue;
            db::settleCompaction(Fs::resolve(yilKlasoru.filePath(ad) + QStringLiteral("/SINAV.MDB")));
            YarimAyarKaydiniTamamla(yil, ad.toInt());
            if (katalog)
                YarimYeniSinaviTamamla(yil, ad.toInt(), katalogda(ad));
        }
    }
}
