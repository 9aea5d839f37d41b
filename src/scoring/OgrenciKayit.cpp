#include "scoring/OgrenciKayit.h"

#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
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

QString kitapcikHarfi(const GridTable& liste, int r)
{
    return TurkceBuyukHarf(liste.cellText(r, 5).trimmed());
}

QVariantList cevrimDegerleri(const GridTable& liste, int r, const SatirSonucu& s)
{
    const QString telefon = liste.cellText(r, 52);
    const qsizetype tire = telefon.indexOf(QLatin1Char('-'));
    QVariantList d = {liste.cellText(r, 4), liste.cellText(r, 2).left(6), liste.cellText(r, 3),
                      liste.cellText(r, 53), Regional::cint(N_TVALSayi(liste.cellText(r, 6))), kitapcikHarfi(liste, r),
                      tire < 0 ? telefon : telefon.mid(tire + 1), tire < 0 ? QString() : telefon.left(tire),
                      liste.cellText(r, 51)};
    for (int kod = 1; kod <= 10; ++kod)
        d << double(s.dogru[kod]) << double(s.yanlis[kod]);
    const GrupSayilari g = s.grupSayilari();
    for (int grupNo : {grup::Matematik, grup::Fen, grup::Sosyal})
        d << g.dogru[grupNo] << g.yanlis[grupNo];
    // Scores that the list leaves empty are stored as 0; the %Net keeps its sign and decimals.
    d << (s.puan.tm > 0 ? s.puan.tm : 0.0) << (s.puan.fm > 0 ? s.puan.fm : 0.0) << s.puan.ozel << s.puan.ktt;
    return d;
}

QVariantList cevapDegerleri(const GridTable& liste, int r, const KayitAyarlari& k)
{
    QString cevap;
    for (int kod = 1; kod <= 10; ++kod) {
        const int n = k.soruSayisi[kod];
        cevap += liste.cellText(r, CevapSutunu(kod)).left(n).leftJustified(n, QLatin1Char(' '));
    }
    const QString kitap = kitapcikHarfi(liste, r);
    QVariantList d = {cevap, kitap, k.sozel, k.sayisal};
    for (int i = 0; i < 6; ++i)
        d << kitap;
    return d;
}

} // namespace

KayitIslemi::KayitIslemi(db::Database& veritabani)
    : m_veritabani(veritabani)
{
    m_veritabani.execute(QStringLiteral("BEGIN"));
}

KayitIslemi::~KayitIslemi()
{
    if (m_bitti)
        return;
    try {
        m_veritabani.execute(QStringLiteral("ROLLBACK"));
    } catch (const PlatformError&) {
        // The failure that brought us here is the one the caller reports.
    }
}

void KayitIslemi::kaydet()
{
    m_veritabani.execute(QStringLiteral("COMMIT"));
    m_bitti = true;
}

void ListeyiKaydet(db::Database& vt, const GridTable& liste, const QVector<SatirSonucu>& sonuclar,
                   const KayitAyarlari& kayit)
{
    const QStringList anahtar = {QStringLiteral("cev_sinavno"), QStringLiteral("cev_ogrno")};
    db::Statement cevrimGuncelle(vt, guncelleme(QStringLiteral("cevrim"), cevrimSutunlari,
                                                QStringLiteral("cev_sinavno = ? and cev_ogrno = ?")));
    db::Statement cevrimEkle(vt, ekleme(QStringLiteral("cevrim"), cevrimSutunlari + anahtar,
                                        {QStringLiteral("cev_dersanede"), QStringLiteral("cev_sinifta")}));
    db::Statement cevapGuncelle(vt, guncelleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari,
                                               QStringLiteral("ogr_numara = ?")));
    db::Statement cevapEkle(vt, ekleme(QStringLiteral("OgrenciCevaplari"), cevapSutunlari + QStringList{QStringLiteral("ogr_numara")}));
    for (int r = 1; r <= liste.maxRows() && r <= sonuclar.size(); ++r) {
        const qint32 numara = OgrenciNumarasi(liste.cellText(r, 1));
        if (numara == 0)
            continue;
        const QVariantList cevrim = cevrimDegerleri(liste, r, sonuclar[r - 1]) + QVariantList{kayit.sinavNo, numara};
        if (cevrimGuncelle.execute(cevrim) == 0)
            cevrimEkle.execute(cevrim);
        const QVariantList cevap = cevapDegerleri(liste, r, kayit) + QVariantList{numara};
        if (cevapGuncelle.execute(cevap) == 0)
            cevapEkle.execute(cevap);
    }
}

void SiralariKaydet(db::Database& vt, const GridTable& liste, qint32 sinavNo, bool ktt)
{
    const QString sutunlar = ktt ? QStringLiteral("cev_der_top = ?, cev_sin_top = ?, cev_sube_top = ?")
                                 : QStringLiteral("cev_der_fen = ?, cev_sin_fen = ?, cev_sube_fen = ?, "
                                                  "cev_der_top = ?, cev_sin_top = ?, cev_sube_top = ?");
    db::Statement guncelle(vt, QStringLiteral("update cevrim set %1 where cev_sinavno = ? and cev_ogrno = ?").arg(sutunlar));
    const QList<int> kaynak = ktt ? QList<int>{43, 44, 45} : QList<int>{39, 40, 41, 35, 36, 37};
    for (int r = 1; r <= liste.maxRows(); ++r) {
        const qint32 numara = OgrenciNumarasi(liste.cellText(r, 1));
        if (numara <= 0)
            continue;
        QVariantList d;
        for (int c : kaynak)
            d << Regional::val(liste.cellText(r, c));
        guncelle.execute(d << sinavNo << numara);
    }
}

void OzelSiralariKaydet(db::Database& vt, const QVector<qint32>& numaralar, const QVector<Siralar>& siralar,
                        qint32 sinavNo)
{
    db::Statement guncelle(vt, QStringLiteral("update cevrim set cev_der_ozel = ?, cev_sube_ozel = ?, cev_sin_ozel = ? "
                                              "where cev_sinavno = ? and cev_ogrno = ?"));
    for (int i = 0; i < numaralar.size() && i < siralar.size(); ++i)
        if (numaralar[i] > 0)
            guncelle.execute({double(siralar[i].genel), double(siralar[i].sube), double(siralar[i].sinif), sinavNo,
                              numaralar[i]});
}
