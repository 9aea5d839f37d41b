#include "scoring/YenidenHesaplama.h"

#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "scoring/CevapDuzeni.h"
#include "scoring/Isaretleme.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/KagitIsaretleme.h"
#include "scoring/KitapcikSiralari.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/OgrenciKayit.h"
#include "scoring/SinavSiralamasi.h"

#include <QHash>
#include <QSet>

#include <optional>

namespace {

struct KayitliOgrenci {
    qint64 satir = 0;
    qint64 numara = 0;
    // Whether his sheet was read: only then is he scored and ranked.
    bool girdi = false;
    GrupSayilari sayilar;
    // The course counts marked afresh from his stored answers; none for a student whose counts
    // come from elsewhere.
    std::optional<SatirSonucu> isaretlenen;
    QString sube, sinif;
    OgrenciPuanlari puan;
};

// The stored group columns of each score group, right then wrong.
constexpr const char* grupSutunlari[grup::Sayisi + 1][2] = {
    {"", ""}, {"tur_d", "tur_y"}, {"mat_d", "mat_y"}, {"fen_d", "fen_y"},
    {"sos_d", "sos_y"}, {"dil_d", "dil_y"}, {"DinKulturu_d", "DinKulturu_Y"}};

// The stored columns of each course code, right then wrong.
constexpr const char* dersSutunlari[11][2] = {
    {"", ""},           {"tur_d", "tur_y"}, {"mtm_d", "mtm_y"}, {"geo_d", "geo_y"}, {"fiz_d", "fiz_y"}, {"kim_d", "kim_y"},
    {"bio_d", "bio_y"}, {"tar_d", "tar_y"}, {"cog_d", "cog_y"}, {"dil_d", "dil_y"}, {"DinKulturu_d", "DinKulturu_Y"}};

qint64 numaraDegeri(const QVariant& no)
{
    return qint64(N_TVALSayi(no));
}

// The stored answer string of a student whose sheet was read: his first answers row and whether
// it was stored without its layout in a table that keeps one, its length that of today's counts.
struct IsaretliCevap {
    QString cevap;
    qint64 satir = 0;
    bool duzensiz = false;
};

// The stored answer string of every student number whose first answers row holds one: a blank
// sheet too, which a question right for every answer ("X") counts on. A row without a string (a
// student registered but not read) leaves the number out.
QHash<qint64, IsaretliCevap> isaretliCevaplar(db::Database& vt)
{
    QHash<qint64, IsaretliCevap> cevaplar;
    QSet<qint64> gorulen;
    const bool tutulur = CevapDuzeniTutulur(vt);
    const int uzunluk = CevapUzunlugu(SiraDersleri(vt));
    db::Statement rs(vt, QStringLiteral("select ogr_numara, rowid, %1 from OgrenciCevaplari order by rowid")
                             .arg(CevapVeDuzeniSutunlari(vt)));
    rs.query();
    while (rs.next()) {
        const qint64 numara = numaraDegeri(rs.value(0));
        if (gorulen.contains(numara))
            continue;
        gorulen.insert(numara);
        if (rs.value(2).isNull())
            continue;
        const QString cevap = rs.text(2);
        cevaplar.insert(numara, {cevap, rs.value(1).toLongLong(),
                                 tutulur && rs.text(3).trimmed().isEmpty() && cevap.size() == uzunluk});
    }
    return cevaplar;
}

// Marks every stored answer string of the students again, course by course against the key of
// his booklet of that course, as every road marks a sheet (CevapDizisiniIsaretle): a key or a
// booklet changed since reaches the counts. Refuses, marking nothing, when the key or a marked
// student's booklet does not read (the refusal in `red`). The answers rows marked that were stored
// without their layout and whose length fits today's counts are listed in `duzensizler`, to be
// stored with today's.
bool cevaplariIsaretle(db::Database& vt, QVector<KayitliOgrenci>& ogrenciler, QString* red, QVector<qint64>& duzensizler)
{
    const QHash<qint64, IsaretliCevap> cevaplar = isaretliCevaplar(vt);
    bool var = false;
    for (const KayitliOgrenci& o : std::as_const(ogrenciler))
        var = var || cevaplar.contains(o.numara);
    if (!var)
        return true;
    const IsaretlemeAnahtari anahtar = OgrenciAnahtariniOku(vt, ctx().KitapcikVar);
    if (!anahtar.uygun()) {
        if (red)
            *red = anahtar.redMetni();
        return false;
    }
    DersSoruSayilari soruSayilari{};
    for (const SiraDersi& d : SiraDersleri(vt))
        if (d.kod >= 1 && d.kod <= 10)
            soruSayilari[size_t(d.kod)] = d.soruSayisi;
    const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(vt);
    for (KayitliOgrenci& o : ogrenciler) {
        const auto cevap = cevaplar.constFind(o.numara);
        if (cevap == cevaplar.cend())
            continue;
        const KitapcikTurleri::Ogrenci kitaplari = kitapciklar.bul(QString::number(o.numara));
        std::array<int, 11> kitapcik{};
        bool kitapcikOkunur = true;
        for (int kod = 1; kod <= 10; ++kod) {
            kitapcik[size_t(kod)] = KitapcikTurleri::kitapcik(kitaplari, qint16(kod));
            kitapcikOkunur = kitapcikOkunur
                && (soruSayilari[size_t(kod)] <= 0 || KitapcikAnahtariVar(anahtar.tablo, kitapcik[size_t(kod)], kod));
        }
        // A blank sheet whose booklet does not read is left as it stands (OgrenciAnahtariniOku).
        if (!kitapcikOkunur && BosKagit(cevap->cevap))
            continue;
        if (cevap->duzensiz)
            duzensizler.append(cevap->satir);
        const SatirSonucu s = CevapDizisiniIsaretle(anahtar.tablo, soruSayilari, kitapcik, cevap->cevap);
        o.sayilar = s.grupSayilari();
        o.isaretlenen = s;
    }
    return true;
}

QVector<KayitliOgrenci> ogrencileriOku(db::Database& vt, qint32 sinavNo)
{
    QStringList sayiSutunlari;
    for (int g = 1; g <= grup::Sayisi; ++g)
        sayiSutunlari << QLatin1String(grupSutunlari[g][0]) << QLatin1String(grupSutunlari[g][1]);
    // In the table's own order: through the exam's index the rows would come in number order, to be
    // sorted again by rowid.
    db::Statement rs(vt, QStringLiteral("select rowid, %1, cev_ogrno, cev_Sube, cev_ogrsnf, %2 from cevrim "
                                        "where +cev_sinavno = ? order by rowid")
                             .arg(SinavaGirdiKosulu(), sayiSutunlari.join(QStringLiteral(", "))));
    QVector<KayitliOgrenci> ogrenciler;
    for (rs.query({sinavNo}); rs.next();) {
        KayitliOgrenci o;
        o.satir = rs.value(0).toLongLong();
        o.girdi = rs.value(1).toBool();
        o.numara = numaraDegeri(rs.value(2));
        o.sube = N_TVAR(rs.value(3));
        o.sinif = N_TVAR(rs.value(4));
        for (int g = 1; g <= grup::Sayisi; ++g) {
            o.sayilar.dogru[g] = N_TVALSayi(rs.value(5 + 2 * (g - 1)));
            o.sayilar.yanlis[g] = N_TVALSayi(rs.value(6 + 2 * (g - 1)));
        }
        ogrenciler.append(o);
    }
    return ogrenciler;
}

// The counts marked afresh (each course's and each group's), the scores and the ranks of every
// student, written into his cevrim row in one update: a student marked afresh gets his counts, one
// who sat his scores and ranks by them in every scope, one who did not no score and no rank (Null).
void sonuclariYaz(db::Database& vt, const QVector<KayitliOgrenci>& ogrenciler, bool ktt)
{
    QVector<SiralananOgrenci> siralanan(ogrenciler.size());
    for (qsizetype i = 0; i < ogrenciler.size(); ++i) {
        const KayitliOgrenci& o = ogrenciler[i];
        siralanan[i] = {o.satir, o.girdi, o.sube, o.sinif, {ktt ? o.puan.ktt : o.puan.tm, o.puan.ozel, o.puan.fm}};
    }
    const QVector<OgrenciSiralari> siralar = SinaviSirala(siralanan);
    const int n = SiraSutunSayisi(ktt);
    QStringList sayilar, sonuclar = {QStringLiteral("Toplampuan"), QStringLiteral("Fenpuan"), QStringLiteral("OZLPuan"),
                                     QStringLiteral("KTTPuan")};
    for (int kod = 1; kod <= 10; ++kod)
        sayilar << QLatin1String(dersSutunlari[kod][0]) << QLatin1String(dersSutunlari[kod][1]);
    for (int g : {grup::Matematik, grup::Fen, grup::Sosyal})
        sayilar << QLatin1String(grupSutunlari[g][0]) << QLatin1String(grupSutunlari[g][1]);
    for (int i = 0; i < n; ++i)
        sonuclar << QLatin1String(SiraSutunlari[i]);
    const auto guncelleme = [](const QStringList& sutunlar) {
        return QStringLiteral("update cevrim set %1 = ? where rowid = ?").arg(sutunlar.join(QStringLiteral(" = ?, ")));
    };
    db::Statement sayilarla(vt, guncelleme(sayilar + sonuclar));
    db::Statement sayisiz(vt, guncelleme(sonuclar));
    for (int i = 0; i < ogrenciler.size(); ++i) {
        const KayitliOgrenci& o = ogrenciler[i];
        db::Statement& yaz = o.isaretlenen ? sayilarla : sayisiz;
        int yer = 1;
        if (o.isaretlenen) {
            for (int kod = 1; kod <= 10; ++kod) {
                yaz.bind(yer++, o.isaretlenen->dogru[kod]);
                yaz.bind(yer++, o.isaretlenen->yanlis[kod]);
            }
            for (int g : {grup::Matematik, grup::Fen, grup::Sosyal}) {
                yaz.bind(yer++, o.sayilar.dogru[g]);
                yaz.bind(yer++, o.sayilar.yanlis[g]);
            }
        }
        // A student without a sheet has no score: not the formula's constant over nets of 0.
        // Values left unbound are written as Null.
        if (o.girdi) {
            for (double puan : {o.puan.tm, o.puan.fm, o.puan.ozel, o.puan.ktt})
                yaz.bind(yer++, puan);
            for (int k = 0; k < n; ++k)
                yaz.bind(yer++, siralar[i][size_t(k)]);
        }
        yaz.bind(int(o.isaretlenen ? sayilar.size() : 0) + 4 + n + 1, o.satir);
        yaz.run();
    }
}

} // namespace

QStringList TanimsizKitapcikliOgrenciler(db::Database& vt, qint32 sinavNo)
{
    auto rs = vt.openRecordset(QStringLiteral("select cev_ogrno, cev_ogradsoyad, kitapcinsi from cevrim "
                                              "where cev_sinavno = ? order by cev_ogrno"),
                               {sinavNo}, db::RsType::Snapshot);
    QStringList liste;
    for (; !rs->eof(); rs->moveNext()) {
        const QString kitap = N_TVAR(rs->value(2));
        const int b = KitapcikNumarasi(kitap);
        if (!kitap.isEmpty() && (b == 0 || ctx().KitapcikVar[b] != 1))
            liste << QStringLiteral("%1 %2 %3").arg(N_TVAR(rs->value(0)), N_TVAR(rs->value(1)), kitap);
    }
    return liste;
}

bool SonuclariYenidenHesapla(db::Database& vt, const PuanlamaAyarlari& ayarlar, qint32 sinavNo, QString* red)
{
    if (const QStringList tanimsiz = TanimsizKitapcikliOgrenciler(vt, sinavNo); !tanimsiz.isEmpty()) {
        if (red)
            *red = QStringLiteral("Sınavda olmayan bir kitapçıkta kayıtlı öğrenciler:\r\n") + tanimsiz.join(QStringLiteral("\r\n"));
        return false;
    }
    QVector<KayitliOgrenci> ogrenciler = ogrencileriOku(vt, sinavNo);
    QVector<qint64> duzensizler;
    if (!cevaplariIsaretle(vt, ogrenciler, red, duzensizler))
        return false;
    for (KayitliOgrenci& o : ogrenciler) {
        if (!o.girdi)
            continue;
        o.puan = OgrenciPuanla(o.sayilar, ayarlar);
        o.puan.tm = std::max(o.puan.tm, 0.0);
        o.puan.fm = std::max(o.puan.fm, 0.0);
    }
    Islem islem(vt);
    if (!duzensizler.isEmpty()) {
        db::Statement duzen(vt, QStringLiteral("update OgrenciCevaplari set %1 = ? where rowid = ?").arg(QLatin1String(CevapDuzeniSutunu)));
        const QVariant bugun = CevapDuzeni(SiraDersleri(vt));
        for (qint64 satir : std::as_const(duzensizler))
            duzen.execute({bugun, satir});
    }
    sonuclariYaz(vt, ogrenciler, ayarlar.ktt);
    islem.onayla();
    return true;
}
