#include "exam/SabitTablolari.h"

#include "core/IkiVeritabaniIslemi.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"

const KodluTablo kDersSabitleri{QStringLiteral("DersSabitleri"), 6};
const KodluTablo kOzelOkulDersSabitleri{QStringLiteral("OzelOkulDersSabitleri"), 5};
const QStringList kPuanSabitleri{QStringLiteral("ENBUYUK_TM"), QStringLiteral("ENKUCUK_TM"),
                                 QStringLiteral("ENBUYUK_FM"), QStringLiteral("ENKUCUK_FM")};
const QStringList kKisayolTM{QStringLiteral("EK_TM"),  QStringLiteral("TRK_TM"), QStringLiteral("MAT_TM"),
                             QStringLiteral("FEN_TM"), QStringLiteral("SOS_TM"), QStringLiteral("DIL_TM")};
const QStringList kOzelOkulSabitleri{QStringLiteral("EK_PUAN"),    QStringLiteral("TRK_CARPAN"),
                                     QStringLiteral("MAT_CARPAN"), QStringLiteral("FEN_CARPAN"),
                                     QStringLiteral("SOS_CARPAN"), QStringLiteral("DIL_CARPAN")};

QString SabitDersAdi(int kod)
{
    static const QStringList adlar{QStringLiteral("Türkçe"),          QStringLiteral("Matematik"),
                                   QStringLiteral("Fen Bilgisi"),     QStringLiteral("Sosyal Bilgiler"),
                                   QStringLiteral("Yabancı Dil"),     QStringLiteral("Din Kültürü")};
    return adlar.value(kod - 1);
}

namespace {
QString degerSutunu(int i)
{
    return QStringLiteral("Deger%1").arg(i);
}
} // namespace

std::optional<QVariantList> KodluSabitOku(db::Database& vt, const KodluTablo& tablo, int kod)
{
    auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE DersKod = ?").arg(tablo.ad), {kod});
    if (rs->eof())
        return std::nullopt;
    QVariantList degerler;
    for (int i = 1; i <= tablo.degerSayisi; ++i)
        degerler << rs->value(degerSutunu(i));
    return degerler;
}

void KodluSabitYaz(db::Database& vt, const KodluTablo& tablo, int kod, const QVector<double>& degerler)
{
    auto rs = vt.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE DersKod = ?").arg(tablo.ad), {kod},
                               db::RsType::Dynaset);
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(QStringLiteral("DersKod"), kod);
        rs->setValue(QStringLiteral("Dersad"), SabitDersAdi(kod));
    } else {
        rs->edit();
    }
    for (int i = 1; i <= tablo.degerSayisi; ++i)
        rs->setValue(degerSutunu(i), degerler.value(i - 1));
    rs->update();
}

std::optional<QVariantList> IlkSatirOku(db::Database& vt, const QString& tablo, const QStringList& sutunlar)
{
    auto rs = vt.openRecordset(tablo, db::RsType::Snapshot);
    if (rs->eof())
        return std::nullopt;
    QVariantList degerler;
    for (const QString& s : sutunlar)
        degerler << rs->value(s);
    return degerler;
}

void TekSatirYaz(db::Database& vt, const QString& tablo, const QStringList& sutunlar, const QVector<double>& degerler)
{
    auto rs = vt.openRecordset(QStringLiteral("select * from %1").arg(tablo), db::RsType::Dynaset);
    const bool bos = rs->eof();
    if (bos)
        rs->addNew();
    else
        rs->edit();
    for (int i = 0; i < sutunlar.size(); ++i)
        rs->setValue(sutunlar[i], degerler.value(i));
    rs->update();
    if (bos)
        return;
    for (rs->moveNext(); !rs->eof(); rs->moveNext())
        rs->remove();
}

namespace {
// Replaces the target's rows of the table by the template's, when the template has any.
void sablondanKopyala(db::Database& sablon, db::Database& hedef, const QString& tablo)
{
    auto kaynak = sablon.openRecordset(QStringLiteral("select * from %1").arg(tablo), db::RsType::Snapshot);
    if (kaynak->eof())
        return;
    hedef.execute(QStringLiteral("Delete * from %1").arg(tablo), db::FailOnError);
    auto yeni = hedef.openRecordset(QStringLiteral("select * from %1").arg(tablo), db::RsType::Dynaset);
    for (; !kaynak->eof(); kaynak->moveNext()) {
        yeni->addNew();
        for (int i = 0; i < kaynak->fieldCount(); ++i)
            yeni->setValue(kaynak->fieldName(i), kaynak->value(i));
        yeni->update();
    }
}

struct DersVarsayilani {
    double ortalama[3];
    double sapma[3];
    int katsayi;
};
const DersVarsayilani kDersVarsayilanlari[5] = {
    {{8.65, 9.85, 11.27}, {5.3054, 5.8799, 6.8077}, 4},
    {{4.66, 4.11, 4.39}, {4.3071, 5.1936, 5.7794}, 4},
    {{7.85, 5.41, 6.22}, {4.4735, 5.5527, 5.9488}, 3},
    {{8.2, 7.94, 9.67}, {4.569, 5.0024, 5.7933}, 3},
    {{5.83, 4.33, 4.51}, {4.2522, 4.5504, 5.0382}, 2},
};
const double kEnBuyuk[3] = {1122.942, 1158.078, 1149.528};
const double kEnKucuk[3] = {435.67, 430.596, 563.0027217};
} // namespace

void DersSabitleriVarsayilanYukle(db::Database& sablon, db::Database& hedef, int sinif)
{
    const int s = sinif - 6;
    // The template and the exam take the defaults together or not at all.
    IkiVeritabaniIslemi islem(sablon, {kDersSabitleri.ad, QStringLiteral("PuanSabitleri")}, hedef);
    sablon.execute(QStringLiteral("Delete * from DersSabitleri"), db::FailOnError);
    auto rs = sablon.openRecordset(QStringLiteral("select * from derssabitleri"), db::RsType::Dynaset);
    for (int kod = 1; kod <= 5; ++kod) {
        const DersVarsayilani& d = kDersVarsayilanlari[kod - 1];
        rs->addNew();
        rs->setValue(QStringLiteral("DersKod"), kod);
        rs->setValue(QStringLiteral("Dersad"), SabitDersAdi(kod));
        const QVariantList degerler{d.ortalama[s], d.sapma[s], 10, 50, d.katsayi, d.katsayi};
        for (int i = 0; i < degerler.size(); ++i)
            rs->setValue(degerSutunu(i + 1), degerler[i]);
        rs->update();
    }
    rs->close();
    sablondanKopyala(sablon, hedef, QStringLiteral("DersSabitleri"));
    TekSatirYaz(sablon, QStringLiteral("PuanSabitleri"), kPuanSabitleri,
                {kEnBuyuk[s], kEnKucuk[s], kEnBuyuk[s], kEnKucuk[s]});
    sablondanKopyala(sablon, hedef, QStringLiteral("PuanSabitleri"));
    islem.onayla();
}

void KisayolVarsayilanYukle(db::Database& sablon, db::Database& hedef)
{
    IkiVeritabaniIslemi islem(sablon, {QStringLiteral("KisayolSabitleri")}, hedef);
    auto rs = sablon.openRecordset(QStringLiteral("select * from KisayolSabitleri"), db::RsType::Dynaset);
    if (rs->eof())
        return;
    static const QVector<double> carpanlar{3.14, 3.73, 2.79, 2.79, 1.14};
    rs->edit();
    for (const QString& set : {QStringLiteral("TM"), QStringLiteral("FM")}) {
        rs->setValue(QStringLiteral("EK_") + set, 250.251);
        for (int i = 1; i < kKisayolTM.size(); ++i)
            rs->setValue(kKisayolTM[i].left(4) + set, carpanlar[i - 1]);
    }
    rs->update();
    rs->close();
    sablondanKopyala(sablon, hedef, QStringLiteral("KisayolSabitleri"));
    islem.onayla();
}

QVector<BasariBandi> BasariSinirlariOku(db::Database& vt)
{
    QVector<BasariBandi> bantlar;
    auto rs = vt.openRecordset(QStringLiteral("Select * From BasariSinirlari"), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        bantlar.append({rs->value(QStringLiteral("altsinir")), rs->value(QStringLiteral("ustsinir")),
                        N_TVAR(rs->value(QStringLiteral("aciklama"))),
                        rs->value(QStringLiteral("sinir")).toInt() != 0});
    return bantlar;
}

void BasariSinirlariYaz(db::Database& vt, const QVector<BasariBandi>& bantlar)
{
    Islem islem(vt);
    vt.execute(QStringLiteral("Delete * from BasariSinirlari"), db::FailOnError);
    {
        auto rs = vt.openRecordset(QStringLiteral("BasariSinirlari"), db::RsType::Table);
        for (const BasariBandi& b : bantlar) {
            rs->addNew();
            rs->setValue(0, b.alt);
            rs->setValue(1, b.ust);
            rs->setValue(2, b.aciklama);
            rs->setValue(3, b.sinir ? -1 : 0);
            rs->update();
        }
    }
    islem.onayla();
}
