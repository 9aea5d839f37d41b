#include "scoring/OgrenciKayit.h"

#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "scoring/Isaretleme.h"
#include "scoring/KontrolListesi.h"
#include "platform/regional/Regional.h"
#include "scoring/AlanHaritasi.h"

namespace {

// The stored columns of cevrim, in the order of the values of cevrimDegerleri().
const QStringList cevrimSutunlari = {
    QStringLiteral("cev_ogradsoyad"), QStringLiteral("cev_ogrsnf"), QStringLiteral("cev_Sube"),
    QStringLiteral("cev_OKUL"), QStringLiteral("cev_cinsiyet"), QStringLiteral("kitapcinsi"),
    QStringLiteral("Telefon"), QStringLiteral("VeliTelefon"), QStringLiteral("TCKimlik"),
    QStringLiteral("tur_d"), QStringLiteral("tur_y"), QStringLiteral("mtm_d"), QStringLiteral("mtm_y"),
    QStringLiteral("geo_d"), QStringLiteral("geo_y"), QStringLiteral("fiz_d"), QStringLiteral("fiz_y"),
    QStringLiteral("kim_d"), QStringLiteral("kim_y"), QStringLiteral("bio_d"), QStringLiteral("bio_y"),
    QStringLiteral("tar_d"), QStringLiteral("tar_y"), QStringLiteral("cog_d"), QStringLiteral("cog_y"),
    QStringLiteral("dil_d"), QStringLiteral("dil_y"), QStringLiteral("DinKulturu_d"), QStringLiteral("DinKulturu_Y"),
    QStringLiteral("mat_d"), QStringLiteral("mat_y"), QStringLiteral("fen_d"), QStringLiteral("fen_y"),
    QStringLiteral("sos_d"), QStringLiteral("sos_y"), QStringLiteral("Toplampuan"), QStringLiteral("Fenpuan"),
    QStringLiteral("OZLPuan"), QStringLiteral("KTTPuan")};

const QStringList cevapSutunlari = {
    QStringLiteral("ogr_cevap"), QStringLiteral("ogr_kitap"), QStringLiteral("Sozel"), QStringLiteral("Sayisal"),
    QStringLiteral("KitapcikTuruTurkce"), QStringLiteral("KitapcikTuruMatematik"), QStringLiteral("KitapcikTuruFen"),
    QStringLiteral("KitapcikTuruSosyal"), QStringLiteral("KitapcikTuruYabanciDil"),
    QStringLiteral("KitapcikTuruDinKulturu")};

QString guncelleme(const QString& tablo, const QStringList& sutunlar, const QString& kosul)
{
    return QStringLiteral("update %1 set %2 = ? where %3").arg(tablo, sutunlar.join(QStringLiteral(" = ?, ")), kosul);
}

// An insert of the bound columns, with the columns of `sifirlar` set to 0.
QString ekleme(const QString& tablo, const QStringList& sutunlar, const QStringList& sifirlar = {})
{
    QStringList degerler(sutunlar.size(), QStringLiteral("?"));
    for (qsizetype i = 0; i < sifirlar.size(); ++i)
        degerler << QStringLiteral("0");
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(tablo, (sutunlar + sifirlar).join(QStringLiteral(", ")), degerler.join(QStringLiteral(", ")));
}

// The first stored rowid of each key value of a query giving (key, rowid) rows.
QHash<qint64, qint64> ilkSatirlar(db::Database& vt, const QString& sorgu, const QVariantList& degerler)
{
    QHash<qint64, qint64> satirlar;
    auto rs = vt.openRecordset(sorgu, degerler, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 anahtar = rs->value(0).toLongLong();
        if (!satirlar.contains(anahtar))
            satirlar.insert(anahtar, rs->value(1).toLongLong());
    }
    return satirlar;
}

QString kitapcikHarfi(const KontrolListesi& liste, int r)
{
    static const QString harfler[] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    const QString metin = liste.metin(r, 5);
    const int kitapcik = KitapcikNumarasi(metin);
    return kitapcik ? harfler[kitapcik] : TurkceBuyukHarf(metin.trimmed());
}

QVariantList cevrimDegerleri(const KontrolListesi& liste, int r, const SatirSonucu& s)
{
    const QString telefon = liste.metin(r, 52);
    const qsizetype tire = telefon.indexOf(QLatin1Char('-'));
    QVariantList d = {liste.metin(r, 4), liste.metin(r, 2).left(6), liste.metin(r, 3),
                      liste.metin(r, 53), Regional::cint(N_TVALSayi(liste.metin(r, 6))), kitapcikHarfi(liste, r),
                      tire < 0 ? telefon : telefon.mid(tire + 1), tire < 0 ? QString() : telefon.left(tire),
                      liste.metin(r, 51)};
    for (int kod = 1; kod <= 10; ++kod)
        d << double(s.dogru[kod]) << double(s.yanlis[kod]);
    const GrupSayilari g = s.grupSayilari();
    for (int grupNo : {grup::Matematik, grup::Fen, grup::Sosyal})
        d << g.dogru[grupNo] << g.yanlis[grupNo];
    // Scores that the list leaves empty are stored as 0; the %Net keeps its sign and decimals.
    d << (s.puan.tm > 0 ? s.puan.tm : 0.0) << (s.puan.fm > 0 ? s.puan.fm : 0.0) << s.puan.ozel << s.puan.ktt;
    return d;
}

QVariantList cevapDegerleri(const KontrolListesi& liste, int r, const KayitAyarlari& k)
{
    QString cevap;
    for (int kod = 1; kod <= 10; ++kod) {
        const int n = k.soruSayisi[kod];
        cevap += liste.metin(r, CevapSutunu(kod)).left(n).leftJustified(n, QLatin1Char(' '));
    }
    const QString kitap = kitapcikHarfi(liste, r);
    QVariantList d = {cevap, kitap, k.sozel, k.sayisal};
    for (int i = 0; i < 6; ++i)
        d << kitap;
    return d;
}

} // namespace

QVector<qint64> ListeyiKaydet(db::Database& vt, const KontrolListesi& liste, const QVector<SatirSonucu>& sonuclar,
                              const KayitAyarlari& kayit)
{
    QHash<qint64, qint64> cevrimSatirlari =
        ilkSatirlar(vt, QStringLiteral("select cev_ogrno, rowid from cevrim where cev_sinavno = ? order by rowid"), {kayit.sinavNo});
    QHash<qint64, qint64> cevapSatirlari =
        ilkSatirlar(vt, QStringLiteral("select ogr_numara, rowid from OgrenciCevaplari order by rowid"), {});
    const QString satirKosulu = QStringLiteral("rowid = ?");
    db::Statement cevrimGuncelle(vt, guncelleme(QStringLiteral("cevrim"), cevrimSutunlari, satirKosulu));
    db::Statement cevrimEkle(vt, ekleme(QStringLiteral("cevrim"),
                                        cevrimSutunlari + QStringList{QStringLiteral("cev_sinavno"), QStringLiteral("cev_ogrno")},
                                        {QStringLiteral("cev_dersanede"), QStringLiteral("cev_sinifta")}));
    db::Statement cevapGuncelle(vt, guncelleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari, satirKosulu));
    db::Statement cevapEkle(vt, ekleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari + QStringList{QStringLiteral("ogr_numara")}));

    // Edits the first stored row of the number, or adds one and remembers it.
    auto kaydet = [&vt](QHash<qint64, qint64>& satirlar, db::Statement& guncelle, db::Statement& ekle,
                        QVariantList degerler, qint64 numara, const QVariantList& anahtar) {
        const auto it = satirlar.constFind(numara);
        if (it != satirlar.constEnd()) {
            guncelle.execute(degerler << *it);
            return *it;
        }
        ekle.execute(degerler + anahtar);
        return satirlar[numara] = vt.lastInsertRowId();
    };

    QVector<qint64> satirlar(liste.satirSayisi());
    for (int r = 1; r <= liste.satirSayisi() && r <= sonuclar.size(); ++r) {
        const qint32 numara = OgrenciNumarasi(liste.metin(r, 1));
        if (numara == 0)
            continue;
        satirlar[r - 1] = kaydet(cevrimSatirlari, cevrimGuncelle, cevrimEkle, cevrimDegerleri(liste, r, sonuclar[r - 1]),
                                 numara, {kayit.sinavNo, numara});
        kaydet(cevapSatirlari, cevapGuncelle, cevapEkle, cevapDegerleri(liste, r, kayit), numara, {numara});
    }
    return satirlar;
}

void SiralariKaydet(db::Database& vt, const KontrolListesi& liste, const QVector<qint64>& satirlar,
                    const QVector<Siralar>& ozelSiralar, bool ktt)
{
    QString sutunlar = QStringLiteral("cev_der_ozel = ?, cev_sube_ozel = ?, cev_sin_ozel = ?, "
                                      "cev_der_top = ?, cev_sin_top = ?, cev_sube_top = ?");
    if (!ktt)
        sutunlar += QStringLiteral(", cev_der_fen = ?, cev_sin_fen = ?, cev_sube_fen = ?");
    db::Statement guncelle(vt, QStringLiteral("update cevrim set %1 where rowid = ?").arg(sutunlar));
    const QList<int> kaynak = ktt ? QList<int>{43, 44, 45} : QList<int>{35, 36, 37, 39, 40, 41};
    for (int r = 1; r <= liste.satirSayisi() && r <= satirlar.size(); ++r) {
        if (satirlar[r - 1] == 0)
            continue;
        const Siralar ozel = ozelSiralar.value(r - 1);
        QVariantList d = {double(ozel.genel), double(ozel.sube), double(ozel.sinif)};
        for (int c : kaynak)
            d << Regional::val(liste.metin(r, c));
        guncelle.execute(d << satirlar[r - 1]);
    }
}
