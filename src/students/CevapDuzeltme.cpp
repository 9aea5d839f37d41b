#include "students/CevapDuzeltme.h"

#include "core/Databases.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/CevapDuzeni.h"
#include "scoring/Isaretleme.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/OgrenciBakis.h"


namespace {

// The course's own columns and, for a course of a group, the group's columns and the group's
// other courses.
struct SayiSutunlari {
    const char* dogru;
    const char* yanlis;
    const char* grupDogru = nullptr;
    const char* grupYanlis = nullptr;
    std::array<const char*, 2> digerleri{};   // prefixes of the group's other courses
};

const SayiSutunlari* sayiSutunlari(int dersKodu)
{
    static const SayiSutunlari sutunlar[] = {
        {"tur_d", "tur_y"},
        {"mtm_d", "mtm_y", "mat_d", "mat_y", {"geo", nullptr}},
        {"geo_d", "geo_y", "mat_d", "mat_y", {"mtm", nullptr}},
        {"fiz_d", "fiz_y", "fen_d", "fen_y", {"kim", "bio"}},
        {"kim_d", "kim_y", "fen_d", "fen_y", {"fiz", "bio"}},
        {"bio_d", "bio_y", "fen_d", "fen_y", {"fiz", "kim"}},
        {"tar_d", "tar_y", "sos_d", "sos_y", {"cog", nullptr}},
        {"cog_d", "cog_y", "sos_d", "sos_y", {"tar", nullptr}},
        {"dil_d", "dil_y"},
        {"DinKulturu_d", "DinKulturu_Y"}};
    return dersKodu >= 1 && dersKodu <= 10 ? &sutunlar[dersKodu - 1] : nullptr;
}

int tamSayi(const QVariant& deger)
{
    return int(N_TVALSayi(deger));
}

} // namespace

int CevapDersSoruSayisi(int dersKodu)
{
    for (const DersKaydi& d : ctx().SinavDersleri)
        if (d.DersKodu == dersKodu && d.DersAdi.trimmed() != QLatin1String("GENEL"))
            return std::max<int>(d.SoruSayisi, 0);
    return 0;
}

int CevapBaslangici(int dersKodu)
{
    int baslangic = 0;
    for (int kod = 1; kod < dersKodu; ++kod)
        baslangic += CevapDersSoruSayisi(kod);
    return baslangic;
}

DersCevaplari DersCevaplariniOku(qint32 ogrenciNo, int dersKodu)
{
    SinavDbOturumu oturum;
    DersCevaplari d;
    QString cevap;
    QVariant duzen;
    {
        auto rs = sinavDb().openRecordset(
            QStringLiteral("select %1 from ogrencicevaplari where ogr_numara = ?").arg(CevapVeDuzeniSutunlari(sinavDb())),
            {ogrenciNo}, db::RsType::Snapshot);
        if (!rs->eof()) {
            cevap = CevapDizisi(rs->value(0));
            duzen = rs->value(1);
        }
    }
    // The booklet as every path that marks reads it; the key as marking reads it: once its places
    // fit, the n-th row is the key of place n of the student's booklet, beside the n-th answer of
    // the course's stretch. The key is the exam's and is judged first, as on every path that marks.
    const int kitapcik = KitapcikNumarasi(KitapcikTuruGetir(QString::number(ogrenciNo), qint16(dersKodu)));
    const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    if (!anahtar.uygun()) {
        d.red = anahtar.redMetni();
        return d;
    }
    // The string is cut by today's counts: one stored under others is neither shown nor saved.
    CevapDuzeniDenetimi denetim(SiraDersleri(sinavDb()));
    if (!denetim.okunur(QString::number(ogrenciNo), cevap, duzen)) {
        d.red = denetim.red();
        return d;
    }
    const int soruSayisi = CevapDersSoruSayisi(dersKodu);
    if (soruSayisi > 0 && dersKodu >= 1 && dersKodu <= 10) {
        // A letter that names no booklet with the course's key is refused by name, not read as
        // another booklet.
        if (!KitapcikAnahtariVar(anahtar.tablo, kitapcik, dersKodu)) {
            d.red = OkunamayanKitapcikMetni({QString::number(ogrenciNo)});
            return d;
        }
        d.kitapcik = QChar(u'A' + kitapcik - 1);
        for (int yer = 1; yer <= soruSayisi; ++yer)
            d.anahtar << anahtar.tablo.anahtar(kitapcik, dersKodu, yer);
    }
    d.cevaplar = cevap.mid(CevapBaslangici(dersKodu), soruSayisi);
    return d;
}

namespace {

// Writes one course's counts into the student's cevrim row, with its group's sum; false for a
// student without a cevrim row.
bool sayilariYaz(qint32 ogrenciNo, int dersKodu, const DogruYanlis& dy)
{
    auto rs = sinavDb().openRecordset(QStringLiteral("select * from cevrim where cev_ogrno = ?"), {ogrenciNo},
                                      db::RsType::Dynaset);
    const SayiSutunlari* s = sayiSutunlari(dersKodu);
    if (rs->eof())
        return false;
    if (!s)
        return true;
    int grupDogru = dy.dogru, grupYanlis = dy.yanlis;
    for (const char* diger : s->digerleri)
        if (diger) {
            grupDogru += tamSayi(rs->value(QLatin1String(diger) + QStringLiteral("_d")));
            grupYanlis += tamSayi(rs->value(QLatin1String(diger) + QStringLiteral("_y")));
        }
    rs->edit();
    rs->setValue(QLatin1String(s->dogru), dy.dogru);
    rs->setValue(QLatin1String(s->yanlis), dy.yanlis);
    if (s->grupDogru) {
        rs->setValue(QLatin1String(s->grupDogru), grupDogru);
        rs->setValue(QLatin1String(s->grupYanlis), grupYanlis);
    }
    rs->update();
    return true;
}

// Puts one course's letters into the answer string at its stretch: a place beyond a short string
// reads as a blank, so the string grows only as far as a letter that is not a blank.
void harfleriKoy(QString& cevap, int dersKodu, const QString& harfler)
{
    const qsizetype eskiUzunluk = cevap.size();
    const int baslangic = CevapBaslangici(dersKodu);
    const QString yeni = harfler.left(CevapDersSoruSayisi(dersKodu));
    cevap = cevap.leftJustified(std::max<qsizetype>(eskiUzunluk, baslangic + yeni.size()), QLatin1Char(' '));
    cevap.replace(baslangic, yeni.size(), yeni);
    qsizetype uzunluk = cevap.size();
    while (uzunluk > eskiUzunluk && cevap.at(uzunluk - 1) == QLatin1Char(' '))
        --uzunluk;
    cevap.truncate(uzunluk);
}

} // namespace

QString DersCevaplariniKaydet(qint32 ogrenciNo, const QMap<int, QString>& dersHarfleri)
{
    SinavDbOturumu oturum;
    const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    if (!anahtar.uygun())
        return anahtar.redMetni();
    QMap<int, DogruYanlis> sayilar;
    for (auto it = dersHarfleri.cbegin(); it != dersHarfleri.cend(); ++it) {
        const int soruSayisi = CevapDersSoruSayisi(it.key());
        if (soruSayisi <= 0)
            continue;
        const int kitapcik = KitapcikNumarasi(KitapcikTuruGetir(QString::number(ogrenciNo), qint16(it.key())));
        if (!KitapcikAnahtariVar(anahtar.tablo, kitapcik, it.key()))
            return OkunamayanKitapcikMetni({QString::number(ogrenciNo)});
        sayilar.insert(it.key(), DersIsaretle(anahtar.tablo, kitapcik, it.key(), it.value(), soruSayisi));
    }
    // Nothing is written for a student without a cevrim row: the transaction is not confirmed.
    Islem islem(sinavDb());
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        if (!sayilariYaz(ogrenciNo, it.key(), it.value()))
            return QStringLiteral("Öğrencinin sınav kaydı bulunamadığı için cevaplar kaydedilmedi.");
    const bool tutulur = CevapDuzeniTutulur(sinavDb());
    auto rs = sinavDb().openRecordset(QStringLiteral("select %1 from ogrencicevaplari where ogr_numara = ?")
                                          .arg(tutulur ? CevapVeDuzeniSutunlari(sinavDb()) : QStringLiteral("ogr_cevap")),
                                      {ogrenciNo}, db::RsType::Dynaset);
    if (!rs->eof()) {
        const QString eski = CevapDizisi(rs->value(0));
        QString cevap = eski;
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
            harfleriKoy(cevap, it.key(), dersHarfleri.value(it.key()));
        if (cevap != eski) {
            rs->edit();
            rs->setValue(0, cevap);
            if (tutulur)
                rs->setValue(1, CevapDuzeni(SiraDersleri(sinavDb())));
            rs->update();
        }
    }
    islem.onayla();
    return {};
}
