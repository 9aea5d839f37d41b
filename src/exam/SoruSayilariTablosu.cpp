#include "exam/SoruSayilariTablosu.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"

bool AltiDersteKatlanir(int dersKodu)
{
    return dersKodu == 3 || dersKodu == 5 || dersKodu == 6 || dersKodu == 8;
}

quint8 BesDersOku(db::Database& vt)
{
    auto rs = vt.openRecordset(QStringLiteral("select sb_besDers from sabitbilgiler"), db::RsType::Snapshot);
    return rs->eof() ? 0 : quint8(N_TVALSayi(rs->value(0)));
}

QVector<DersSorusu> SoruSayilariOku(db::Database& vt, quint8 besDers)
{
    QVector<DersSorusu> dersler(10);
    for (int n = 1; n <= 10; ++n)
        dersler[n - 1].kod = n;
    auto rs = vt.openRecordset(QStringLiteral("select * from SoruSayilari order by Sr_DersKodu"), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int kod = int(N_TVALSayi(rs->value(QStringLiteral("Sr_DersKodu"))));
        if (kod < 1 || kod > 10)
            continue;
        DersSorusu& d = dersler[kod - 1];
        d.ad = N_TVAR(rs->value(QStringLiteral("Sr_DersAdi"))).left(50);
        d.soruSayisi = int(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))));
    }
    const bool alti = besDers == 1;
    for (DersSorusu& d : dersler) {
        if (alti && AltiDersteKatlanir(d.kod))
            d.soruSayisi = 0;
        if (d.kod == 4)
            d.ad = alti ? QStringLiteral("FEN") : QStringLiteral("FİZİK / FEN");
        if (d.kod == 7)
            d.ad = alti ? QStringLiteral("SOSYAL") : QStringLiteral("TARİH / SOSYAL");
    }
    return dersler;
}

void SoruSayilariYaz(db::Database& vt, const QVector<DersSorusu>& dersler, bool altiDers)
{
    vt.execute(QStringLiteral("delete * from SoruSayilari"), db::FailOnError);
    auto rs = vt.openRecordset(QStringLiteral("SoruSayilari"), db::RsType::Table);
    int sira = 0;
    for (const DersSorusu& d : dersler) {
        const int sayi = altiDers && AltiDersteKatlanir(d.kod) ? 0 : d.soruSayisi;
        rs->addNew();
        rs->setValue(QStringLiteral("Sr_DersKodu"), d.kod);
        rs->setValue(QStringLiteral("Sr_DersAdi"), d.ad.trimmed());
        rs->setValue(QStringLiteral("Sr_SoruSayisi"), sayi);
        rs->setValue(QStringLiteral("Sr_SiraNo"), sayi > 0 ? ++sira : 0);
        rs->update();
    }
    rs->close();
    for (const DersSorusu& d : dersler)
        KitabiSoruSayisinaUydur(vt, d.kod, d.soruSayisi);
}

namespace {
void soruSatirlariEkle(db::Database& vt, int dersKodu, int ilk, int son)
{
    for (int k = ilk; k <= son; ++k)
        vt.execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A) values (?, 4, ?, ?)"),
                   {dersKodu, k, k}, db::FailOnError);
}
} // namespace

void KitabiSoruSayisinaUydur(db::Database& vt, int dersKodu, int soruSayisi)
{
    auto rs = vt.openRecordset(QStringLiteral("select count(*) from Kitap where k_derskodu = ?"), {dersKodu});
    const int mevcut = rs->value(0).toInt();
    rs->close();
    if (mevcut > soruSayisi && soruSayisi == 0)
        vt.execute(QStringLiteral("delete from Kitap where k_derskodu = ?"), {dersKodu}, db::FailOnError);
    else if (mevcut > soruSayisi)
        vt.execute(QStringLiteral("delete from Kitap where k_derskodu = ? and k_kitap_A > ?"), {dersKodu, soruSayisi},
                   db::FailOnError);
    else if (mevcut < soruSayisi)
        soruSatirlariEkle(vt, dersKodu, mevcut + 1, soruSayisi);
}
