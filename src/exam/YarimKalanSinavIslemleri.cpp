#include "exam/YarimKalanSinavIslemleri.h"

#include "exam/ExamSettingsStore.h"
#include "exam/NewExamSave.h"

#include "core/Databases.h"
#include "core/IniAccess.h"
#include "core/VeritabaniSemasi.h"
#include "core/WorkingContext.h"
#include "platform/db/Compact.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFile>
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
        // Only read, as it stands: a damaged file is told by the start, and nothing is written.
        auto vt = BakmakIcinAc(yol);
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

// The name of the folder a deletion moved aside, as its record holds it.
QString kayitliKenar(const QString& kayit)
{
    QFile f(kayit);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(256)).trimmed();
}

void ayarDosyasiYazilamadi(const AyarDosyasiHatasi& e, const QString& yil, const QString& no)
{
    showBox(nullptr,
            AyarDosyasiHatasiMesaji(e, yil + QStringLiteral(" yılının ") + no
                                           + QStringLiteral(" numaralı sınavının yarıda kalan kaydı")),
            QStringLiteral("Dikkat"), Icon::Exclamation);
}

// A compaction cut short left the database aside, and it cannot go back: the exam's data is in
// the backup, which stays for the next start.
void sikistirmaGeriKonamadi(const QString& vt, const QString& yil, const QString& no)
{
    showBox(nullptr,
            yil + QStringLiteral(" yılının ") + no
                + QStringLiteral(" numaralı sınavının veritabanı, yarıda kalan bir sıkıştırmadan sonra yerine konamadı: \"")
                + Fs::display(vt + QStringLiteral("x")) + QStringLiteral("\" dosyası \"") + Fs::display(vt)
                + QStringLiteral("\" adını alamadı (klasör ya da dosya yazılamıyor). Sınavın bilgisi bu dosyada duruyor.\r\n"
                                 "Klasöre yazma izni verip programı yeniden başlatınız."),
            QStringLiteral("Dikkat"), Icon::Exclamation);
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
    static const QRegularExpression silmeKaydi(QStringLiteral("^([0-9]+)\\.silme$"));
    for (const QString& yil : veri.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!sayi.match(yil).hasMatch())
            continue;
        const QDir yilKlasoru(veri.filePath(yil));
        const auto katalogda = [&](const QString& no) {
            return katalog->contains(yil + QLatin1Char('/') + QString::number(no.toInt()));
        };
        // A deletion first: an exam's folder it puts back is then settled with the others. Only
        // the folder a deletion recorded is put back; one aside without a record is what an
        // earlier deletion could not remove, gone with the exam.
        if (katalog) {
            QSet<QString> kayitlilar;
            for (const QString& ad : yilKlasoru.entryList(QDir::Files, QDir::Name)) {
                const auto k = silmeKaydi.match(ad);
                if (!k.hasMatch())
                    continue;
                const QString kenar = kayitliKenar(yilKlasoru.filePath(ad));
                const auto m = kenarda.match(kenar);
                const bool bu = m.hasMatch() && m.captured(1) == k.captured(1)
                    && QFileInfo(yilKlasoru.filePath(kenar)).isDir();
                if (bu)
                    kayitlilar.insert(kenar);
                if (!bu || YarimSinavSilmeyiTamamla(yilKlasoru.filePath(kenar),
                                                    yilKlasoru.filePath(k.captured(1)), katalogda(k.captured(1))))
                    // A record left names a folder that is gone or settled: the next start finds the same.
                    (void)Fs::deleteAny(yilKlasoru.filePath(ad));
            }
            // A deletion's record goes only after its commit: a folder aside without one was
            // deleted with its exam. What stays is tried again at the next start.
            for (const QString& ad : yilKlasoru.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                if (kenarda.match(ad).hasMatch() && !kayitlilar.contains(ad))
                    (void)Fs::removeFolder(yilKlasoru.filePath(ad));
        }
        for (const QString& ad : yilKlasoru.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!sayi.match(ad).hasMatch())
                continue;
            const QString vt = Fs::resolve(yilKlasoru.filePath(ad) + QStringLiteral("/SINAV.MDB"));
            if (db::settleCompaction(vt) == db::Settling::Failed)
                sikistirmaGeriKonamadi(vt, yil, ad);
            try {
                YarimAyarKaydiniTamamla(yil, ad.toInt());
                if (katalog)
                    YarimYeniSinaviTamamla(yil, ad.toInt(), katalogda(ad));
            } catch (const AyarDosyasiHatasi& e) {
                ayarDosyasiYazilamadi(e, yil, ad);
            }
        }
    }
}
