#include "maintenance/GeriYuklemeKatalogu.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Snapshot.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QCryptographicHash>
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

// A table's rows, every column, in one order: two tables compare equal when they hold the same
// rows. A missing table holds none.
QStringList tabloSatirlari(db::Database& vt, const QString& tablo, const QString& kosul = QStringLiteral("1 = 1"),
                           const QVariantList& degerler = {}, const QString& atlanan = {})
{
    QStringList satirlar;
    QStringList alanlar;
    try {
        alanlar = sutunlar(vt, tablo);
    } catch (const PlatformError&) {
        return satirlar;
    }
    for (auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tablo, kosul), degerler,
                                    db::RsType::Snapshot);
         !rs->eof(); rs->moveNext()) {
        QStringList hucreler;
        for (int i = 0; i < rs->fieldCount(); ++i)
            if (rs->fieldName(i).compare(atlanan, Qt::CaseInsensitive) != 0)
                hucreler << rs->value(i).toString();
        satirlar << hucreler.join(QChar(0x1F));
    }
    satirlar.sort();
    return satirlar;
}

// An exam database as the restore's question compares it: its description, its student count and
// a digest of every row of every table, so that a change that keeps the first two (names
// corrected, answers read again) is seen too.
struct SinavOzeti {
    QString aciklama;
    int ogrenci = -1;   // -1: the database cannot be read
    QByteArray icerik;
    bool operator==(const SinavOzeti&) const = default;
};

SinavOzeti sinavOzeti(const QString& yol, db::OpenOptions secenekler)
{
    if (!db::isSqliteFile(yol))
        return {};
    try {
        auto vt = db::Database::open(yol, secenekler);
        SinavOzeti o;
        if (auto rs = vt->openRecordset(QStringLiteral("SELECT Sb_SinavAck FROM SabitBilgiler"), db::RsType::Snapshot);
            !rs->eof())
            o.aciklama = rs->value(0).toString().trimmed();
        o.ogrenci = vt->openRecordset(QStringLiteral("SELECT COUNT(*) FROM cevrim"), db::RsType::Snapshot)->value(0).toInt();
        QStringList tablolar = vt->tableDefs().tableNames();
        tablolar.sort(Qt::CaseInsensitive);
        QCryptographicHash ozet(QCryptographicHash::Sha256);
        for (const QString& tablo : tablolar) {
            ozet.addData(tablo.toUpper().toUtf8().append('\x1E'));
            for (const QString& satir : tabloSatirlari(*vt, tablo))
                ozet.addData(satir.toUtf8().append('\x1D'));
        }
        o.icerik = ozet.result();
        return o;
    } catch (const PlatformError&) {
        return {};
    }
}

QString ozet(const QString& aciklama, int ogrenci)
{
    if (ogrenci < 0)
        return QStringLiteral("okunamıyor");
    return QStringLiteral("'") + aciklama + QStringLiteral("', %1 öğrenci").arg(ogrenci);
}

int kullaniciSayisi(const QStringList& satirlar)
{
    QSet<QString> adlar;
    for (const QString& s : satirlar)
        adlar.insert(s.section(QChar(0x1F), 0, 0).trimmed().toUpper());
    return int(adlar.size());
}

QSet<QString> okulAdlari(db::Database& vt)
{
    QSet<QString> adlar;
    for (auto rs = vt.openRecordset(QStringLiteral("SELECT Sb_OkulIsim FROM SabitBilgiler"), db::RsType::Snapshot);
         !rs->eof(); rs->moveNext())
        if (const QString ad = rs->value(0).toString().trimmed(); !ad.isEmpty())
            adlar.insert(ad);
    return adlar;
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

QList<DegisenSinav> DegisecekSinavlar(const QString& klasor, AgacBicimi bicim, const QString& yil,
                                      const QString& veriYolu)
{
    QList<KatalogSinavi> sinavlar;
    for (const KatalogSinavi& s : AgactakiSinavlar(klasor, bicim, yil).sinavlar)
        if (diskte(veriYolu, s))
            sinavlar << s;
    std::sort(sinavlar.begin(), sinavlar.end());
    QList<DegisenSinav> degisenler;
    for (const KatalogSinavi& s : sinavlar) {
        const QString goreli = QStringLiteral("%1/SINAV.MDB").arg(s.second);
        const QString arsivde = QDir(klasor).filePath(bicim == AgacBicimi::YilKlasoru
                                                          ? goreli
                                                          : QStringLiteral("DATA/%1/").arg(s.first) + goreli);
        // The tree's names may differ in letter case from these.
        const QString yedekteki = Fs::resolve(arsivde);
        const QString diskteki = Fs::resolve(veriYolu + QStringLiteral("\\data\\%1\\%2\\SINAV.MDB").arg(s.first).arg(s.second));
        const auto yeni = sinavOzeti(yedekteki, {.immutable = true});
        // Read as the engine sees it: a change committed into a log beside the file (a connection
        // of another program, or one gone without putting its log away) is the exam's data too.
        // Without a log it is read as it stands, leaving no file beside it.
        const bool logla = QFileInfo::exists(diskteki + QStringLiteral("-wal"));
        const auto simdi = sinavOzeti(diskteki, logla ? db::OpenOptions{.readOnly = true} : db::OpenOptions{.immutable = true});
        // A database that cannot be read now holds no data the restore could lose.
        if (simdi.ogrenci >= 0 && yeni != simdi)
            degisenler << DegisenSinav{s, simdi.aciklama, simdi.ogrenci, yeni.aciklama, yeni.ogrenci};
    }
    return degisenler;
}

QString DegisenSinavlarMetni(const QList<DegisenSinav>& degisenler)
{
    if (degisenler.isEmpty())
        return QString();
    QStringList satirlar;
    for (const DegisenSinav& d : degisenler)
        satirlar << QStringLiteral("%1-%2 yılı %3 numaralı sınav: şimdi ").arg(d.sinav.first).arg(d.sinav.first + 1).arg(d.sinav.second) +
                        ozet(d.simdikiAciklama, d.simdikiOgrenci) + QStringLiteral("; yedekte ") +
                        ozet(d.yedektekiAciklama, d.yedektekiOgrenci) +
                        // The same description and count: the data itself differs.
                        (d.simdikiAciklama == d.yedektekiAciklama && d.simdikiOgrenci == d.yedektekiOgrenci
                             ? QStringLiteral(" (bilgileri farklı)")
                             : QString());
    return QStringLiteral("Şu sınavların şimdiki bilgileri silinecek, yerlerine yedektekiler gelecek:\r\n") +
           satirlar.join(QStringLiteral("\r\n"));
}

QString DonecekProgramBilgileri(const QString& onceki, const QString& yedekteki)
{
    auto simdiki = db::Database::open(onceki, {.readOnly = true});
    auto arsiv = db::Database::open(yedekteki, {.readOnly = true});
    const QStringList kullanicilar[2] = {tabloSatirlari(*simdiki, QStringLiteral("Kullanicilar")),
                                         tabloSatirlari(*arsiv, QStringLiteral("Kullanicilar"))};
    const QStringList smsler[2] = {tabloSatirlari(*simdiki, QStringLiteral("SMSLog")) +
                                       tabloSatirlari(*simdiki, QStringLiteral("SMSDetay")),
                                   tabloSatirlari(*arsiv, QStringLiteral("SMSLog")) +
                                       tabloSatirlari(*arsiv, QStringLiteral("SMSDetay"))};
    const QStringList smsKayitlari[2] = {tabloSatirlari(*simdiki, QStringLiteral("SMSLog")),
                                         tabloSatirlari(*arsiv, QStringLiteral("SMSLog"))};
    const QStringList formlar[2] = {tabloSatirlari(*simdiki, QStringLiteral("OptikFormlar")) +
                                        tabloSatirlari(*simdiki, QStringLiteral("OptikFormAlanlar")),
                                    tabloSatirlari(*arsiv, QStringLiteral("OptikFormlar")) +
                                        tabloSatirlari(*arsiv, QStringLiteral("OptikFormAlanlar"))};
    const QStringList formKayitlari[2] = {tabloSatirlari(*simdiki, QStringLiteral("OptikFormlar")),
                                          tabloSatirlari(*arsiv, QStringLiteral("OptikFormlar"))};
    simdiki->close();
    arsiv->close();
    if (kullanicilar[0] == kullanicilar[1] && smsler[0] == smsler[1] && formlar[0] == formlar[1])
        return QString();
    const auto sayilar = [&](int i) {
        return QStringLiteral("%1 kullanıcı, %2 SMS kaydı, %3 optik form")
            .arg(kullaniciSayisi(kullanicilar[i]))
            .arg(smsKayitlari[i].size())
            .arg(formKayitlari[i].size());
    };
    return QStringLiteral("Kullanıcılar, SMS kayıtları ve optik formlar bütün yıllar için yedekteki hâllerine dönecek "
                          "(şimdi ") +
           sayilar(0) + QStringLiteral("; yedekte ") + sayilar(1) + QStringLiteral(").");
}

QString DonecekYilBilgileri(const QString& onceki, const QString& yedekteki, const KorunanKatalog& korunan)
{
    auto simdiki = db::Database::open(onceki, {.readOnly = true});
    auto arsiv = db::Database::open(yedekteki, {.readOnly = true});
    // The year's active exam follows the exams the archive brings back, which the question names.
    const auto yilinSatirlari = [](db::Database& vt, int yil) {
        return tabloSatirlari(vt, QStringLiteral("SabitBilgiler"), QStringLiteral("Sb_Yil = ?"), {QString::number(yil)},
                              QStringLiteral("Sb_SinavNo"));
    };
    QStringList yillar;
    for (const int yil : aktifSinavlar(*arsiv).keys()) {
        if (korunan.yillar.contains(yil))
            continue;
        const QStringList simdi = yilinSatirlari(*simdiki, yil);
        if (!simdi.isEmpty() && simdi != yilinSatirlari(*arsiv, yil))
            yillar << QStringLiteral("%1-%2").arg(yil).arg(yil + 1);
    }
    simdiki->close();
    arsiv->close();
    if (yillar.isEmpty())
        return QString();
    return yillar.join(QStringLiteral(", ")) +
           QStringLiteral(" yılının bilgileri (okul bilgileri ve SMS ayarları) yedekteki hâllerine dönecek.");
}

QString BaskaOkulMetni(const QString& onceki, const QString& yedekteki)
{
    auto simdiki = db::Database::open(onceki, {.readOnly = true});
    auto arsiv = db::Database::open(yedekteki, {.readOnly = true});
    const QSet<QString> buOkul = okulAdlari(*simdiki);
    const QSet<QString> oOkul = okulAdlari(*arsiv);
    simdiki->close();
    arsiv->close();
    if (buOkul.isEmpty() || oOkul.isEmpty() || buOkul.intersects(oOkul))
        return QString();
    QStringList bu(buOkul.cbegin(), buOkul.cend());
    QStringList o(oOkul.cbegin(), oOkul.cend());
    bu.sort();
    o.sort();
    return QStringLiteral("Seçilen yedek başka bir okulun: '") + o.join(QStringLiteral("', '")) +
           QStringLiteral("' (bu programdaki okul: '") + bu.join(QStringLiteral("', '")) +
           QStringLiteral("'). Geri yüklenirse bu okulun sınavlarının ve kullanıcılarının yerine onunkiler gelir.");
}
