#include "maintenance/GeriYuklemeKatalogu.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

QList<KatalogSinavi> katalogSinavlari(db::Database& vt)
{
    QList<KatalogSinavi> sinavlar;
    for (auto rs = vt.openRecordset(QStringLiteral("SELECT SinavYil, SinavNo FROM Sinavlar"), db::RsType::Snapshot);
         !rs->eof(); rs->moveNext()) {
        const KatalogSinavi s{rs->value(0).toInt(), rs->value(1).toInt()};
        if (!sinavlar.contains(s))
            sinavlar.append(s);
    }
    return sinavlar;
}

// Each year of the year rows with its active exam: the highest exam number of its rows.
QMap<int, int> aktifSinavlar(db::Database& vt)
{
    QMap<int, int> yillar;
    for (auto rs = vt.openRecordset(QStringLiteral("SELECT Sb_Yil, MAX(Sb_SinavNo) FROM SabitBilgiler "
                                                   "WHERE Sb_Yil IS NOT NULL GROUP BY Sb_Yil"),
                                    db::RsType::Snapshot);
         !rs->eof(); rs->moveNext()) {
        bool sayi = false;
        const int yil = rs->value(0).toString().trimmed().toInt(&sayi);
        if (sayi)
            yillar.insert(yil, rs->value(1).toInt());
    }
    return yillar;
}

bool diskte(const QString& veriYolu, const KatalogSinavi& s)
{
    return QFileInfo(Fs::resolve(veriYolu + QStringLiteral("\\data\\%1\\%2\\SINAV.MDB").arg(s.first).arg(s.second)))
        .isFile();
}

QStringList sutunlar(db::Database& vt, const QString& tablo)
{
    QStringList adlar;
    auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(tablo), db::RsType::Snapshot);
    for (int i = 0; i < rs->fieldCount(); ++i)
        adlar << rs->fieldName(i);
    return adlar;
}

// The rows of `tablo` that the condition picks, copied value for value into the same table of
// `hedef`, in the columns both files have (an older archive may lack a column a later version added).
void satirlariKopyala(db::Database& kaynak, db::Database& hedef, const QString& tablo, const QString& kosul,
                      const QVariantList& degerler)
{
    const QStringList hedefteki = sutunlar(hedef, tablo);
    QStringList ortak;
    for (const QString& s : sutunlar(kaynak, tablo))
        if (hedefteki.contains(s, Qt::CaseInsensitive))
            ortak << s;
    db::Statement oku(kaynak, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(ortak.join(u','), tablo, kosul));
    db::Statement yaz(hedef, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(tablo, ortak.join(u','), QStringList(ortak.size(), QStringLiteral("?")).join(u',')));
    oku.query(degerler);
    while (oku.next()) {
        QVariantList satir;
        for (int i = 0; i < ortak.size(); ++i)
            satir << oku.value(i);
        (void)yaz.execute(satir);
    }
}

} // namespace

YedektekiSinavlar AgactakiSinavlar(const QString& klasor, AgacBicimi bicim, const QString& yil)
{
    static const QRegularExpression yilKlasorunde(QStringLiteral("^([0-9]+)/SINAV\\.MDB$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression programKlasorunde(QStringLiteral("^DATA/([0-9]{4})/(?:([0-9]+)/SINAV\\.MDB$)?"),
                                                      QRegularExpression::CaseInsensitiveOption);
    YedektekiSinavlar yedek;
    if (bicim == AgacBicimi::YilKlasoru)
        yedek.yillar.insert(yil.toInt());
    const QDir kok(klasor);
    QDirIterator it(klasor, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString goreli = kok.relativeFilePath(it.next());
        if (bicim == AgacBicimi::YilKlasoru) {
            if (const auto m = yilKlasorunde.match(goreli); m.hasMatch())
                yedek.sinavlar.insert({yil.toInt(), m.captured(1).toInt()});
        } else if (const auto m = programKlasorunde.match(goreli); m.hasMatch()) {
            yedek.yillar.insert(m.captured(1).toInt());
            if (m.hasCaptured(2))
                yedek.sinavlar.insert({m.captured(1).toInt(), m.captured(2).toInt()});
        }
    }
    return yedek;
}

KorunanKatalog KorunacakKatalog(const QString& onceki, const QString& yedekteki, const YedektekiSinavlar& yedek,
                                const QString& veriYolu)
{
    auto simdiki = db::Database::open(onceki, {.readOnly = true});
    auto arsiv = db::Database::open(yedekteki, {.readOnly = true});
    const QList<KatalogSinavi> oncekiSinavlar = katalogSinavlari(*simdiki);
    KorunanKatalog k;
    for (const KatalogSinavi& s : oncekiSinavlar) {
        if (yedek.sinavlar.contains(s))
            continue;
        k.sinavlar << s;
        if (diskte(veriYolu, s))
            k.diskteki << s;
    }
    // A row of the archive's for an exam that is neither in it nor on the disk any more (deleted
    // since the backup) would name an exam without data.
    for (const KatalogSinavi& s : katalogSinavlari(*arsiv))
        if (!yedek.sinavlar.contains(s) && !oncekiSinavlar.contains(s) && !diskte(veriYolu, s))
            k.dusenler << s;
    const QMap<int, int> aktifler = aktifSinavlar(*simdiki);
    for (auto it = aktifler.cbegin(); it != aktifler.cend(); ++it) {
        const KatalogSinavi aktif{it.key(), it.value()};
        // A year of the archive keeps its active exam too when that exam is a later one, which the
        // archive does not bring back.
        if (!yedek.yillar.contains(it.key()) || (!yedek.sinavlar.contains(aktif) && diskte(veriYolu, aktif))) {
            k.yillar << it.key();
            k.aktifSinavlar.insert(it.key(), it.value());
        }
    }
    std::sort(k.sinavlar.begin(), k.sinavlar.end());
    std::sort(k.diskteki.begin(), k.diskteki.end());
    std::sort(k.dusenler.begin(), k.dusenler.end());
    return k;
}

void KataloguBirlestir(const QString& onceki, const QString& yedekteki, const KorunanKatalog& korunan)
{
    auto simdiki = db::Database::open(onceki, {.readOnly = true});
    auto hedef = db::Database::open(yedekteki);
    for (int yil : korunan.yillar) {
        const QVariantList y{QString::number(yil)};
        hedef->execute(QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil = ?"), y);
        satirlariKopyala(*simdiki, *hedef, QStringLiteral("SabitBilgiler"), QStringLiteral("Sb_Yil = ?"), y);
    }
    for (const KatalogSinavi& s : korunan.sinavlar + korunan.dusenler)
        hedef->execute(QStringLiteral("DELETE FROM Sinavlar WHERE SinavYil = ? AND SinavNo = ?"), {s.first, s.second});
    for (const KatalogSinavi& s : korunan.sinavlar)
        satirlariKopyala(*simdiki, *hedef, QStringLiteral("Sinavlar"), QStringLiteral("SinavYil = ? AND SinavNo = ?"),
                         {s.first, s.second});
    hedef->close();
    simdiki->close();
}

QString KorunanKatalogMetni(const KorunanKatalog& korunan)
{
    QMap<int, QStringList> yillar;
    for (const KatalogSinavi& s : korunan.diskteki)
        yillar[s.first] << QString::number(s.second);
    for (int yil : korunan.yillar)
        (void)yillar[yil];
    QStringList satirlar;
    for (auto it = yillar.cbegin(); it != yillar.cend(); ++it) {
        QStringList neler;
        if (!it.value().isEmpty())
            neler << it.value().join(QStringLiteral(", ")) +
                         (it.value().size() == 1 ? QStringLiteral(" numaralı sınav") : QStringLiteral(" numaralı sınavlar"));
        if (korunan.yillar.contains(it.key()))
            neler << QStringLiteral("yılın bilgileri (çalışılan sınav: %1)").arg(korunan.aktifSinavlar.value(it.key()));
        satirlar << QStringLiteral("%1-%2 yılı: ").arg(it.key()).arg(it.key() + 1) + neler.join(QStringLiteral(", "));
    }
    return satirlar.join(QStringLiteral("\r\n"));
}
