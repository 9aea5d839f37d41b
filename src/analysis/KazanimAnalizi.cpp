#include "analysis/KazanimAnalizi.h"

#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/Isaretleme.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/OgrenciBakis.h"

#include <map>
#include <vector>

namespace {

constexpr int SutunSayisi = 11;
const char* const Kitapciklar[4] = {"A", "B", "C", "D"};

QString yuzde(qint64 dogru, qint64 yanlisBos)
{
    return dogru + yanlisBos > 0 ? Regional::format(double(dogru) / double(dogru + yanlisBos) * 100, QStringLiteral("0.00"))
                                 : QString();
}

int satirEkle(GridTable& grid)
{
    const int satir = grid.maxRows() + 1;
    grid.setMaxRows(satir);
    return satir;
}

} // namespace

void KazanimBasliklariniYaz(GridTable& spr2, GridTable& spr4)
{
    const char* const basliklar[SutunSayisi] = {"DERS", "KONU", "A", "B", "C", "D", "KAZANIM", "D", "Y & B", "%", nullptr};
    // Both are tables of what the analysis counted, read back by the grouping and the report: no
    // cell takes typing.
    for (GridTable* g : {&spr2, &spr4}) {
        g->setMaxCols(SutunSayisi);
        for (int c = 0; c < SutunSayisi - 1; ++c)
            g->setHeaderText(c + 1, QString::fromUtf8(basliklar[c]));
        for (int c = 1; c <= SutunSayisi; ++c)
            g->setLocked(-1, c, true);
    }
    spr2.setHeaderText(SutunSayisi, QStringLiteral("KazanımGUID"));
    spr4.setHeaderText(SutunSayisi, QStringLiteral("Kazanım Guid"));
    spr4.setHeaderText(9, QStringLiteral("Y"));
}

void SoruKazanimListesiDoldur(db::Database& sinavDb, GridTable& spr2, const std::array<quint8, 5>& kitapcikVar,
                              const KazanimMetinleriIslevi& metinler)
{
    spr2.setMaxRows(0);

    // Course names, and where each course's answers start in the answer text: after the
    // questions of every lower course code, as the answers are stored.
    std::map<int, std::pair<QString, int>> dersler;
    {
        auto rs = sinavDb.openRecordset(QStringLiteral("SELECT Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi FROM SoruSayilari"),
                                        db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int kod = int(N_TVALSayi(rs->value(0)));
            if (!dersler.count(kod))
                dersler[kod] = {N_TVAR(rs->value(1)), std::max(0, int(N_TVALSayi(rs->value(2))))};
        }
    }
    const auto baslangic = [&](int kod) {
        int bas = 0;
        for (const auto& [k, d] : dersler)
            if (k < kod)
                bas += d.second;
        return bas;
    };

    // Every answer row once, counted by booklet, place in the answer text and character; the
    // questions then mark the counts instead of every row.
    struct Sayim {
        std::vector<std::array<qint64, 128>> ascii; // per place
        std::vector<QHash<QChar, qint64>> diger;
        std::vector<qint64> bitenler; // answer texts of exactly this length
        qint64 kisalar(qsizetype konum) const // texts that end before `konum`
        {
            qint64 n = 0;
            for (qsizetype u = 0; u <= konum && u < qsizetype(bitenler.size()); ++u)
                n += bitenler[size_t(u)];
            return n;
        }
    };
    // Per course code and booklet: a row counts for a course under the student's booklet of that
    // course as every marking path reads it, so a student is marked against one booklet in this
    // analysis and in every other.
    std::map<int, std::array<Sayim, 4>> sayimlar;
    for (const auto& [kod, d] : dersler)
        if (d.second > 0)
            sayimlar[kod];
    const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(sinavDb);
    // Only sheets read: a student registered without one answered nothing, blank or otherwise.
    auto rs0 = sinavDb.openRecordset(
        QStringLiteral("SELECT ogr_numara, ogr_cevap FROM OgrenciCevaplari WHERE %1").arg(GirenCevapKosulu()),
        db::RsType::Snapshot);
    for (; !rs0->eof(); rs0->moveNext()) {
        const KitapcikTurleri::Ogrenci ogrenci = kitapciklar.bul(N_TVAR(rs0->value(0)));
        const QString cevap = CevapDizisi(rs0->value(1));
        for (auto& [kod, dersSayimlari] : sayimlar) {
            const int kitap = KitapcikTurleri::kitapcik(ogrenci, qint16(kod));
            if (!ogrenci || kitap < 1 || kitapcikVar[size_t(kitap)] != 1)
                continue;
            Sayim& s = dersSayimlari[size_t(kitap - 1)];
            const size_t n = size_t(cevap.size());
            if (s.ascii.size() < n) {
                s.ascii.resize(n, std::array<qint64, 128>{});
                s.diger.resize(n);
            }
            if (s.bitenler.size() <= n)
                s.bitenler.resize(n + 1, 0);
            ++s.bitenler[n];
            // Only the course's own stretch is marked under this booklet.
            const size_t bas = size_t(baslangic(kod));
            for (size_t i = bas; i < n && i < bas + size_t(dersler[kod].second); ++i) {
                const QChar c = cevap[qsizetype(i)];
                if (c.unicode() < 128)
                    ++s.ascii[i][c.unicode()];
                else
                    ++s.diger[i][c];
            }
        }
    }
    rs0->close();
    const auto isaretle = [](const QString& anahtar, QChar cevap, qint64 kez, qint64& dogru, qint64& yanlisBos) {
        switch (SoruIsaretle(anahtar, cevap)) {
        case Isaret::Sayilmaz:
            break;
        case Isaret::Dogru:
            dogru += kez;
            break;
        default:
            yanlisBos += kez;
        }
    };

    // The key letters as every marking reads them (upper case, a cancelled "i" as "I"), by course
    // and place.
    const AnahtarTablosu anahtarlar = IsaretlemeAnahtariniOku(sinavDb, kitapcikVar).tablo;
    struct Satir {
        QString ders, konu, yer[4], guid;
        qint64 dogru = 0, yanlisBos = 0;
    };
    std::vector<Satir> satirlar;
    QStringList guidler;
    auto rs = sinavDb.openRecordset(QStringLiteral("SELECT * FROM Kitap ORDER BY k_derskodu, k_kitapsira, k_orjsoruno;"),
                                    db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const QString liste = N_TVAR(rs->value(QStringLiteral("k_KazanimGuid")));
        if (liste.trimmed().isEmpty())
            continue;
        const int kod = int(N_TVALSayi(rs->value(QStringLiteral("k_derskodu"))));
        const int bas = baslangic(kod);
        qint64 dogru = 0, yanlisBos = 0;
        Satir s;
        s.ders = dersler.count(kod) ? dersler[kod].first : QString();
        s.konu = N_TVAR(rs->value(QStringLiteral("k_konu")));
        for (int k = 0; k < 4; ++k) {
            const QString harf = QString::fromLatin1(Kitapciklar[k]);
            const QVariant yerDegeri = rs->value(QStringLiteral("k_kitap_") + harf);
            if (k == 0 || kitapcikVar[size_t(k + 1)] == 1)
                s.yer[k] = N_TVAR(yerDegeri);
            if (kitapcikVar[size_t(k + 1)] != 1)
                continue;
            // A question without a place in this booklet counts for nobody of it.
            const int yer = int(N_TVALSayi(yerDegeri));
            if (yer < 1)
                continue;
            const QString& anahtar = anahtarlar.anahtar(k + 1, kod, yer);
            const qsizetype konum = bas + yer - 1;
            const auto dersSayimi = sayimlar.find(kod);
            if (dersSayimi == sayimlar.end())
                continue;
            const Sayim& sayim = dersSayimi->second[size_t(k)];
            // A text too short to hold the place has no answer there.
            isaretle(anahtar, QChar(), sayim.kisalar(konum), dogru, yanlisBos);
            if (konum >= qsizetype(sayim.ascii.size()))
                continue;
            for (int c = 0; c < 128; ++c)
                if (const qint64 kez = sayim.ascii[size_t(konum)][size_t(c)])
                    isaretle(anahtar, QChar(c), kez, dogru, yanlisBos);
            for (auto it = sayim.diger[size_t(konum)].cbegin(); it != sayim.diger[size_t(konum)].cend(); ++it)
                isaretle(anahtar, it.key(), it.value(), dogru, yanlisBos);
        }
        s.dogru = dogru;
        s.yanlisBos = yanlisBos;
        const QStringList parcalar = liste.contains(QLatin1Char(',')) ? liste.split(QLatin1Char(',')) : QStringList{liste};
        for (const QString& guid : parcalar) {
            s.guid = guid;
            satirlar.push_back(s);
            guidler << guid;
        }
    }

    guidler.removeDuplicates();
    const QHash<QString, QString> metin = metinler ? metinler(guidler) : QHash<QString, QString>();
    spr2.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const Satir& s = satirlar[size_t(r - 1)];
        spr2.setCellText(r, 1, s.ders);
        spr2.setCellText(r, 2, s.konu);
        for (int k = 0; k < 4; ++k)
            spr2.setCellText(r, 3 + k, s.yer[k]);
        spr2.setCellText(r, 7, metin.value(s.guid));
        spr2.setCellText(r, 8, QString::number(s.dogru));
        spr2.setCellText(r, 9, QString::number(s.yanlisBos));
        spr2.setCellText(r, 10, yuzde(s.dogru, s.yanlisBos));
        spr2.setCellText(r, 11, s.guid);
    }
}

void KazanimlariGrupla(const GridTable& spr2, GridTable& spr4, bool konuBazinda)
{
    spr4.setMaxRows(0);
    const QString tire = QStringLiteral("-");
    QHash<QString, int> satirlari; // course, topic and GUID of a merged row
    for (int i = 1; i <= spr2.maxRows(); ++i) {
        const QString ders = spr2.cellText(i, 1);
        const QString konu = konuBazinda ? spr2.cellText(i, 2) : tire;
        const QString guid = spr2.cellText(i, 11);
        const QString anahtar = ders + QChar(0x1F) + konu + QChar(0x1F) + guid;
        int n = satirlari.value(anahtar, 0);
        if (n > 0) {
            spr4.setCellText(n, 3, spr4.cellText(n, 3) + QStringLiteral(", ") + spr2.cellText(i, 3));
            for (int c : {8, 9})
                spr4.setCellText(n, c, QString::number(Regional::val(spr4.cellText(n, c)) + Regional::val(spr2.cellText(i, c))));
        } else {
            n = satirEkle(spr4);
            satirlari.insert(anahtar, n);
            spr4.setCellText(n, 1, ders);
            spr4.setCellText(n, 2, konu);
            for (int c : {3, 4, 5, 6, 7, 8, 9, 11})
                spr4.setCellText(n, c, spr2.cellText(i, c));
        }
        spr4.setCellText(n, 10, yuzde(qint64(Regional::val(spr4.cellText(n, 8))), qint64(Regional::val(spr4.cellText(n, 9)))));
    }
}
