#include "messaging/SmsOgrenciListeleri.h"

#include "core/SinavaGirenler.h"

#include "core/Databases.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinifSecenekleri.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

namespace {

// The right and wrong counts of the six courses, in the order of the result pieces.
constexpr const char* sayiAlanlari[12] = {"tur_d", "tur_y", "mat_d", "mat_y", "fen_d", "fen_y",
                                          "sos_d", "sos_y", "dil_d", "dil_y", "DinKulturu_d", "DinKulturu_Y"};
constexpr const char* dersDYEtiketleri[12] = {"TürD:", "TürY:", "MatD:", "MatY:", "FenD:", "FenY:",
                                              "SosD:", "SosY:", "DilD:", "DilY:", "DinD:", "DinY:"};
constexpr const char* puanDYEtiketleri[12] = {"TD:", "TY:", "MD:", "MY:", "FD:", "FY:",
                                              "SD:", "SY:", "DILD:", "DILY:", "DIND:", "DINY:"};

QString olduguGibi(const QVariant& deger)
{
    return Regional::text(deger).value_or(QString());
}

// The class a student's line shows: its group's name, after its branch's where the exam's students
// have several branches (the class ranks of the texts are taken within the branch).
QString sinifAdi(const SinifSecenekleri& siniflar, const db::Recordset& rs)
{
    return siniflar.ad(N_TVAR(rs.value(QStringLiteral("cev_sube"))), N_TVAR(rs.value(QStringLiteral("cev_ogrsnf"))));
}

// Appends a student: number, class (`sinif`) and name (trimmed with `kirp`, else as stored), the
// two phones in columns 5 and 6 (trimmed), and the tick when one of them is there.
int ogrenciSatiriEkle(GridTable& liste, const db::Recordset& rs, const QString& sinif, const char* telefon5,
                      const char* telefon6, bool kirp)
{
    const auto alan = [&](const char* ad) { return rs.value(QString::fromLatin1(ad)); };
    const auto metin = [&](const char* ad) { return kirp ? N_TVAR(alan(ad)) : olduguGibi(alan(ad)); };
    const int r = liste.maxRows() + 1;
    liste.setMaxRows(r);
    SetSprText(liste, r, 2, olduguGibi(alan("cev_ogrno")));
    SetSprText(liste, r, 3, sinif);
    SetSprText(liste, r, 4, metin("cev_ogradsoyad"));
    const QString t5 = N_TVAR(alan(telefon5));
    const QString t6 = N_TVAR(alan(telefon6));
    SetSprText(liste, r, 5, t5);
    SetSprText(liste, r, 6, t6);
    if (!t5.isEmpty() || !t6.isEmpty())
        SetSprText(liste, r, 1, QStringLiteral("1"));
    return r;
}

void sonucParcalariniYaz(GridTable& liste, int r, const db::Recordset& rs, SmsMesajStili stil)
{
    const auto yaz = [&](int sutun, const char* etiket, const QString& deger) {
        if (!deger.isEmpty())
            SetSprText(liste, r, sutun, QString::fromUtf8(etiket) + deger);
    };
    const QString puan = Regional::str(N_TVALSayi(rs.value(QStringLiteral("Toplampuan"))));
    const auto sira = [&](const char* alan) {
        return QString::number(Regional::clng(N_TVALSayi(rs.value(QString::fromLatin1(alan)))));
    };
    // A count is written only when there is one.
    const auto sayi = [&](int i) {
        const double v = N_TVALSayi(rs.value(QString::fromLatin1(sayiAlanlari[i])));
        return v > 0 ? Regional::str(v) : QString();
    };
    switch (stil) {
    case SmsMesajStili::TumPuanlar:
        yaz(7, "TEOGSPUAN:", puan);
        yaz(8, "SNFSR:", sira("cev_sin_top"));
        yaz(9, "DERSR:", sira("cev_der_top"));
        break;
    case SmsMesajStili::DersDY:
        for (int i = 0; i < 12; ++i)
            yaz(7 + i, dersDYEtiketleri[i], sayi(i));
        break;
    case SmsMesajStili::PuanVeDersDY:
        yaz(7, "PUAN:", puan);
        yaz(8, "GENELSIRA:", sira("cev_der_top"));
        for (int i = 0; i < 12; ++i)
            yaz(11 + i, puanDYEtiketleri[i], sayi(i));
        break;
    default:
        yaz(7, "", puan);
        yaz(8, "", sira("cev_der_top"));
        for (int i = 0; i < 12; ++i)
            yaz(11 + i, "", sayi(i));
        break;
    }
}

} // namespace

QStringList SmsSiniflariniGetir()
{
    SinavDbOturumu oturum;
    return SinavSiniflari(sinavDb()).adlar();
}

QStringList SmsIsaretliSiniflar(GridTable& siniflar)
{
    QStringList secili;
    for (int r = 1; r <= siniflar.maxRows(); ++r)
        if (GetSprText(siniflar, r, 1) == QLatin1String("1"))
            secili << GetSprText(siniflar, r, 2);
    return secili;
}

void SmsSinifOgrencileriniGetir(GridTable& liste, const QStringList& siniflar)
{
    liste.setMaxRows(0);
    SinavDbOturumu oturum;
    const SinifSecenekleri siniflama = SinavSiniflari(sinavDb());
    for (const QString& sinif : siniflar) {
        const SinifKosulu k = siniflama.kosul({sinif});
        auto rs = sinavDb().openRecordset(
            QStringLiteral("Select cevrim.* from %2 where %1 ORDER by cev_ogrno").arg(k.metin, SinavaGirenler()), k.degerler,
            db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            ogrenciSatiriEkle(liste, *rs, sinifAdi(siniflama, *rs), "Telefon", "VeliTelefon", true);
    }
}

void SinavSonucListesiniHazirla(GridTable& liste)
{
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral(" "), 3.25, false, CellType::checkBox()},
                       {QStringLiteral("Numara"), 6.62, false, CellType::integer(0, 2147483647)},
                       {QStringLiteral("Sınıf"), 5.25, false, CellType::staticText()},
                       {QStringLiteral("Ad Soyad"), 18, false, CellType::staticText()},
                       {QStringLiteral("Veli"), 9.55, false, CellType::text()},
                       {QStringLiteral("Öğrenci"), 9.55, false, CellType::text()}};
    for (int c = 7; c <= 30; ++c)
        tasarim.columns.append({QString(), 0, true, CellType::staticText()});
    liste.applyDesign(tasarim);
    liste.setLocked(-1, 1, true);
    liste.setLocked(-1, 2, true);
}

void SinavSonucOgrencileriniGetir(GridTable& liste, const QStringList& siniflar, SmsMesajStili stil)
{
    liste.setMaxRows(0);
    if (siniflar.isEmpty())
        return;
    SinavDbOturumu oturum;
    const SinifSecenekleri siniflama = SinavSiniflari(sinavDb());
    const SinifKosulu k = siniflama.kosul(siniflar);
    auto rs = sinavDb().openRecordset(
        QStringLiteral("Select cevrim.* from %3 where %1 and trim(cev_ogradsoyad) <> '' order by %2,cev_ogrno")
            .arg(k.metin, SinifSutunlari(QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf")), SinavaGirenler()),
        k.degerler, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        sonucParcalariniYaz(liste, ogrenciSatiriEkle(liste, *rs, sinifAdi(siniflama, *rs), "VeliTelefon", "Telefon", false), *rs,
                            stil);
}

void SmsTelefonKaydet(qint32 ogrenciNo, bool veli, const QString& telefon)
{
    SinavDbOturumu oturum;
    sinavDb().execute(veli ? QStringLiteral("update cevrim set VeliTelefon=? where cev_ogrno=?")
                           : QStringLiteral("update cevrim set Telefon=? where cev_ogrno=?"),
                      {telefon.trimmed(), ogrenciNo}, db::FailOnError);
}
