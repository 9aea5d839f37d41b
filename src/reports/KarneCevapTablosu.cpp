#include "reports/KarneCevapTablosu.h"

#include "core/Databases.h"
#include "core/SinavaGirenler.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Report.h"
#include "reports/CevapSatirlari.h"

#include <algorithm>

namespace {

enum Sutun { SoruNo, Anahtar, Cevap, Ders, Konu, Isaret };

const QString Satir = QStringLiteral("\r\n");
const QString Bosluk = QStringLiteral(" ");

// The question count of a course code; a code the exam does not have counts 0.
int soruSayisi(int dersKodu)
{
    for (const DersKaydi& d : ctx().SinavDersleri)
        if (d.DersKodu == dersKodu)
            return d.SoruSayisi;
    return 0;
}



} // namespace

KarneCevapTablosu::KarneCevapTablosu(CevapTablosuDuzeni duzen) : m_duzen(std::move(duzen)) {}

void KarneCevapTablosu::sifirla()
{
    m_konular.clear();
    m_ogrenciler.reset();
}

const KarneCevapTablosu::Ogrenciler& KarneCevapTablosu::ogrenciler()
{
    if (m_ogrenciler)
        return *m_ogrenciler;
    Ogrenciler o;
    o.kitapciklar = KitapcikTurleri::oku(sinavDb());
    // Only whole numbers are stored as integers in the number column, and only they can equal
    // a student's number; a row without answers is no sheet of his.
    auto rs = sinavDb().openRecordset(QStringLiteral("select ogr_numara, ogr_cevap from OgrenciCevaplari "
                                                     "where typeof(ogr_numara) = 'integer' and %1 order by rowid")
                                          .arg(GirenCevapKosulu()),
                                      db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 no = rs->value(0).toLongLong();
        if (!o.cevaplar.contains(no))
            o.cevaplar.insert(no, CevapDizisi(rs->value(1)));
    }
    rs->close();
    m_ogrenciler = std::move(o);
    return *m_ogrenciler;
}

void KarneCevapTablosu::bosalt(report::Report& rapor) const
{
    for (const auto& yarim : m_duzen.alanlar)
        for (const QString& ad : yarim)
            rapor.control(ad)->text.clear();
}

void KarneCevapTablosu::ekle(report::Control* alan, const QString& deger)
{
    alan->text += Satir;
    alan->text += deger;
}

void KarneCevapTablosu::CevapAnahtariGetir(report::Report& rapor, GridTable& cevaplar, const QString& numara)
{
    const qint64 no = qint64(N_TVALSayi(numara));
    const Ogrenciler& ogr = ogrenciler();
    const auto kayit = ogr.cevaplar.constFind(no);
    const bool kayitVar = kayit != ogr.cevaplar.cend();
    const QString cevap = kayitVar ? *kayit : QString();

    const KitapcikTurleri::Ogrenci kitaplari = ogr.kitapciklar.bul(QString::number(no));
    for (int y = 0; y < 2; ++y) {
        Yarim yarim;
        for (int s = 0; s < 6; ++s)
            yarim.alan[s] = rapor.control(m_duzen.alanlar[y][s]);
        for (int c : m_duzen.dersler[y]) {
            const QString kitapcik = TurkceBuyukHarf(KitapcikTurleri::getir(kitaplari, qint16(c)).trimmed());
            const std::optional<int> blok = KitapcikBlogu(kitapcik);
            const int q = soruSayisi(c);
            AnahtarHarfleri = QStringList(std::max(q, 0) + 1);
            for (int i = 1; i <= q; ++i) {
                QString harf = blok ? cevaplar.cellText(*blok + c, i) : QString();
                if (harf.isEmpty())
                    harf = Bosluk;
                ++yarim.soruSayaci;
                QString konu = KonuAdiGetir(c, kitapcik, i);
                if (m_duzen.yazimUzunlugu > 0)
                    konu.truncate(m_duzen.yazimUzunlugu);
                if (yarim.alan[Anahtar]->text.isEmpty()) {
                    yarim.alan[Anahtar]->text = harf;
                    yarim.alan[Konu]->text = konu;
                    yarim.alan[Ders]->text = DersKisaAdi;
                    yarim.alan[SoruNo]->text = QString::number(yarim.soruSayaci);
                    yarim.sonDers = DersKisaAdi;
                } else {
                    ekle(yarim.alan[Anahtar], harf);
                    ekle(yarim.alan[Konu], konu);
                    ekle(yarim.alan[Ders], DersKisaAdi);
                    if (DersKisaAdi != yarim.sonDers) {
                        yarim.sonDers = DersKisaAdi;
                        yarim.soruSayaci = 1;
                    }
                    ekle(yarim.alan[SoruNo], QString::number(yarim.soruSayaci));
                }
                AnahtarHarfleri[i] = harf;
            }
            OgrenciCevapIsaretle(cevap, kayitVar, c, yarim);
        }
    }
}

QString KarneCevapTablosu::KonuAdiGetir(int dersKodu, const QString& kitapcik, int soru)
{
    const bool adli = dersKodu >= 1 && dersKodu <= 10 && !m_duzen.kisaAdlar[size_t(dersKodu)].isEmpty();
    DersKisaAdi = adli ? m_duzen.kisaAdlar[size_t(dersKodu)] : Bosluk;
    const int kod = adli ? dersKodu : 0;
    const QString harf = kitapcik.trimmed();
    // Only a booklet letter may name the position column; anything else has no topic.
    const qsizetype k = harf.size() == 1 ? QStringLiteral("ABCDabcd").indexOf(harf) : -1;
    if (k < 0)
        return Bosluk;
    const qint64 anahtar = (qint64(kod) << 40) | (qint64(k % 4) << 32) | quint32(soru);
    if (auto it = m_konular.constFind(anahtar); it != m_konular.constEnd())
        return *it;
    QString konu = Bosluk;
    try {
        auto rs = sinavDb().openRecordset(
            QStringLiteral("Select k_konu from kitap where k_kitapsira=4 and k_derskodu=? and k_kitap_%1=?").arg(harf),
            {kod, soru}, db::RsType::Snapshot);
        if (!rs->eof()) {
            QString metin = N_TVAR(rs->value(0));
            if (m_duzen.konuUzunlugu > 0)
                metin.truncate(m_duzen.konuUzunlugu);
            konu = metin + Bosluk;
        }
    } catch (const PlatformError&) {
        // A topic that cannot be read prints as a blank.
    }
    m_konular.insert(anahtar, konu);
    return konu;
}

void KarneCevapTablosu::OgrenciCevapIsaretle(const QString& cevap, bool kayitVar, int dersKodu, Yarim& yarim)
{
    if (!kayitVar)
        return;
    int bas = 1;
    for (int c = 1; c < dersKodu; ++c)
        bas += soruSayisi(c);
    const int bit = bas + soruSayisi(dersKodu) - 1;
    for (int i = bas, j = 1; i <= bit; ++i, ++j) {
        const QString harf = i <= cevap.size() ? cevap.mid(i - 1, 1) : QString();
        const QString anahtar = AnahtarHarfleri.value(j);
        // The answer's case as a card line prints it (one character per question); the mark
        // beside it.
        const QChar k = anahtar.size() == 1 ? anahtar.at(0) : QChar();
        QString satir = harf.isEmpty() ? QString() : QString(CevapHarfi(harf.at(0), k));
        QString isaret;
        if (anahtar == QLatin1String("X") || (anahtar != QLatin1String("I") && anahtar == harf)) {
            isaret = QStringLiteral("+");
        } else if (anahtar != QLatin1String("I") && !harf.trimmed().isEmpty()) {
            isaret = QStringLiteral("-");
        } else {
            isaret = Bosluk;
            if (anahtar != QLatin1String("I"))
                satir = Bosluk;
        }
        if (satir.isEmpty())
            satir = Bosluk;
        if (yarim.alan[Cevap]->text.isEmpty()) {
            yarim.alan[Cevap]->text = satir;
            yarim.alan[Isaret]->text = isaret;
        } else {
            ekle(yarim.alan[Cevap], satir);
            ekle(yarim.alan[Isaret], isaret);
        }
    }
}
