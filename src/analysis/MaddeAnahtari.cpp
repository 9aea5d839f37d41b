#include "analysis/MaddeAnahtari.h"

#include "core/ValueHelpers.h"
#include "platform/db/Database.h"

namespace {

const QString kitapHarfleri = QStringLiteral("ABCD");

} // namespace

const QList<MaddeDersi>& MaddeDersleri(bool besDers)
{
    static const QList<MaddeDersi> bes{{10, QStringLiteral("TÜRKÇE"), 1},      {11, QStringLiteral("MATEMATİK"), 2},
                                       {12, QStringLiteral("FEN"), 4},         {13, QStringLiteral("SOSYAL"), 7},
                                       {14, QStringLiteral("YABANCI DİL"), 9}, {15, QStringLiteral("DİN KÜLTÜRÜ"), 10}};
    static const QList<MaddeDersi> dokuz{{0, QStringLiteral("TÜRKÇE"), 1},   {1, QStringLiteral("MATEMATİK"), 2},
                                         {2, QStringLiteral("GEOMETRİ"), 3}, {3, QStringLiteral("FİZİK"), 4},
                                         {4, QStringLiteral("KİMYA"), 5},    {5, QStringLiteral("BİYOLOJİ"), 6},
                                         {6, QStringLiteral("TARİH"), 7},    {7, QStringLiteral("COĞRAFYA"), 8},
                                         {8, QStringLiteral("YABANCI DİL"), 9}};
    return besDers ? bes : dokuz;
}

QString SiraSayisiAlani(int dersKodu)
{
    static const QStringList alanlar{{},      "tur_d", "mat_d", "geo_d", "fiz_d", "kim_d",
                                     "bio_d", "tar_d", "cog_d", "dil_d", "DinKulturu_d"};
    return dersKodu >= 1 && dersKodu <= 10 ? alanlar.at(dersKodu) : QString();
}

const QString& MaddeAnahtari::harf(int kitap, int yer) const
{
    static const QString bos;
    if (kitap < 1 || kitap > 4 || yer < 1 || yer > harfler[kitap].size())
        return bos;
    return harfler[kitap].at(yer - 1);
}

int MaddeAnahtari::yer(int kitap, int soru) const
{
    if (kitap < 1 || kitap > 4 || soru < 1 || soru > yerler[kitap].size())
        return 0;
    return yerler[kitap].at(soru - 1);
}

bool MaddeAnahtari::kullaniliyor(int kitap) const
{
    if (kitap < 1 || kitap > 4)
        return false;
    for (const QString& h : harfler[kitap])
        if (!h.isEmpty())
            return true;
    return false;
}

MaddeAnahtari CevapAnahtariOku(db::Database& sinavDb, int dersKodu)
{
    MaddeAnahtari a;
    auto rs = sinavDb.openRecordset(
        QStringLiteral("Select * from kitap where k_derskodu=? and k_kitapsira= 4 order by k_kitap_A"), {dersKodu});
    for (; !rs->eof(); rs->moveNext()) {
        const int q = int(N_TVALSayi(rs->value(QStringLiteral("k_kitap_A"))));
        for (int b = 1; b <= 4; ++b) {
            const QChar k = kitapHarfleri.at(b - 1);
            const int p = int(N_TVALSayi(rs->value(QStringLiteral("k_kitap_") + k)));
            if (p <= 0)
                continue;
            QStringList& h = a.harfler[b];
            while (h.size() < p)
                h.append(QString());
            h[p - 1] = N_TVAR(rs->value(QStringLiteral("k_cevap_") + k)).toUpper();
            a.yerSayisi = qMax(a.yerSayisi, p);
            if (q > 0) {
                QVector<int>& y = a.yerler[b];
                if (y.size() < q)
                    y.resize(q);
                y[q - 1] = p;
                a.soruSayisi = qMax(a.soruSayisi, q);
            }
        }
    }
    return a;
}

QString KonuNe(db::Database& sinavDb, int dersKodu, int soru)
{
    auto rs = sinavDb.openRecordset(
        QStringLiteral("Select k_konu from kitap where k_derskodu=? And k_kitapsira= 4 And k_kitap_A=?"),
        {dersKodu, soru});
    return rs->eof() ? QString() : N_TVAR(rs->value(0));
}

QHash<int, QString> KonulariOku(db::Database& sinavDb, int dersKodu)
{
    QHash<int, QString> konular;
    auto rs = sinavDb.openRecordset(
        QStringLiteral("Select k_kitap_A, k_konu from kitap where k_derskodu=? And k_kitapsira= 4"), {dersKodu});
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant yer = rs->value(0);
        // A lookup by place finds the first row of that place.
        if (!yer.isNull() && !konular.contains(yer.toInt()))
            konular.insert(yer.toInt(), N_TVAR(rs->value(1)));
    }
    return konular;
}

int DersBaslangici(db::Database& sinavDb, int dersKodu)
{
    auto rs = sinavDb.openRecordset(QStringLiteral("Select * from SoruSayilari order by Sr_DersKodu"), {});
    int toplam = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const int kod = int(N_TVALSayi(rs->value(QStringLiteral("Sr_DersKodu"))));
        if (kod == dersKodu)
            return toplam + 1;
        if (kod < dersKodu)
            toplam += int(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))));
    }
    return toplam;
}

int DersSoruSayisi(db::Database& sinavDb, int dersKodu)
{
    auto rs = sinavDb.openRecordset(QStringLiteral("select sr_sorusayisi from sorusayilari where sr_derskodu = ?"),
                                    {dersKodu});
    return rs->eof() ? 0 : int(N_TVALSayi(rs->value(0)));
}
