#include "reports/KazanimTablosu.h"

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/error/PlatformError.h"
#include "scoring/Isaretleme.h"

#include <cmath>

std::function<QHash<QString, QString>(const QStringList&)> KazanimTablosu::kazanimMetinleri;

namespace {

const char* const Kitapciklar[4] = {"A", "B", "C", "D"};

} // namespace

void KazanimTablosu::bosalt()
{
    m_sorular.clear();
    m_kazanimlar.clear();
    m_sayilanlar.clear();
    m_kitapciklar = {};
}

void KazanimTablosu::KazanimlariYukle(db::Database& sinavDb)
{
    bosalt();
    m_kitapciklar = KitapcikTurleri::oku(sinavDb);

    // A course's answers start after the questions of every lower course code, as the answers
    // are stored; a code missing from the course list counts no questions.
    int bas = 0;
    for (int kod = 1; kod <= 10; ++kod) {
        m_baslangic[kod] = bas;
        m_soruSayisi[kod] = DersSoruSayisi(kod);
        bas += m_soruSayisi[kod];
    }

    QHash<int, QString> dersAdlari;
    {
        auto rs = sinavDb.openRecordset(QStringLiteral("SELECT Sr_DersKodu, Sr_DersAdi FROM SoruSayilari"),
                                        db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int kod = int(N_TVALSayi(rs->value(0)));
            if (!dersAdlari.contains(kod))
                dersAdlari.insert(kod, N_TVAR(rs->value(1)));
        }
    }

    std::vector<QString> listeler;
    QHash<QString, size_t> sirasi;
    auto rs = sinavDb.openRecordset(QStringLiteral("SELECT * FROM Kitap ORDER BY k_derskodu, k_orjsoruno;"),
                                    db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        Soru s;
        s.dersKodu = int(N_TVALSayi(rs->value(QStringLiteral("k_derskodu"))));
        for (int k = 0; k < 4; ++k) {
            const QString harf = QString::fromLatin1(Kitapciklar[k]);
            s.yer[k] = int(N_TVALSayi(rs->value(QStringLiteral("k_kitap_") + harf)));
            s.anahtar[k] = N_TVAR(rs->value(QStringLiteral("k_cevap_") + harf));
        }
        const QString liste = N_TVAR(rs->value(QStringLiteral("k_KazanimGuid")));
        if (!liste.isEmpty())
            for (const QString& guid : liste.split(QLatin1Char(','))) {
                const auto it = sirasi.constFind(guid);
                if (it != sirasi.constEnd()) {
                    ++m_kazanimlar[*it].soruSayisi;
                    continue;
                }
                sirasi.insert(guid, m_kazanimlar.size());
                m_kazanimlar.push_back({guid, dersAdlari.value(s.dersKodu), QString(), 1});
            }
        m_sorular.push_back(s);
        listeler.push_back(liste);
    }

    QStringList guidler;
    for (const Kazanim& k : m_kazanimlar)
        guidler << k.guid;
    if (kazanimMetinleri && !guidler.isEmpty()) {
        try {
            const QHash<QString, QString> metinler = kazanimMetinleri(guidler);
            for (Kazanim& k : m_kazanimlar)
                k.metin = metinler.value(k.guid);
        } catch (const PlatformError& e) {
            // A catalogue that fails while it is read: said once, and the outcome lines print
            // their counts without texts, as for a missing one or one that is no catalogue.
            GenelHataGoster(e.number(), e.description(), QStringLiteral("KazanimGetir"), true);
        }
    }

    static const QString Harfler = QStringLiteral("ABCDE");
    m_sayilanlar.resize(m_kazanimlar.size());
    for (size_t j = 0; j < m_kazanimlar.size(); ++j)
        for (size_t q = 0; q < m_sorular.size(); ++q)
            if (listeler[q].contains(m_kazanimlar[j].guid) && Harfler.contains(m_sorular[q].anahtar[0]))
                m_sayilanlar[j].push_back(q);
}

void KazanimTablosu::OgrenciKazanimAnalizi(db::Database& sinavDb, qint64 ogrNo)
{
    for (Kazanim& k : m_kazanimlar)
        k.dogru = k.yanlis = k.bos = 0;

    QString cevap;
    bool varMi = false;
    {
        db::Statement sorgu(sinavDb, QStringLiteral("SELECT ogr_cevap FROM OgrenciCevaplari WHERE ogr_numara = ?"));
        sorgu.query({ogrNo});
        if (sorgu.next()) {
            varMi = true;
            cevap = CevapDizisi(sorgu.value(0));
        }
    }
    const KitapcikTurleri::Ogrenci kitaplari = m_kitapciklar.bul(QString::number(ogrNo));
    if (varMi) {
        // Codes 1 to 10 have a block; another code has none, and its questions are not counted.
        int uzunluk[11];
        for (int kod = 1; kod <= 10; ++kod)
            uzunluk[kod] = int(std::clamp<qsizetype>(cevap.size() - m_baslangic[kod], 0, m_soruSayisi[kod]));
        for (size_t j = 0; j < m_kazanimlar.size(); ++j) {
            Kazanim& k = m_kazanimlar[j];
            for (size_t q : m_sayilanlar[j]) {
                const Soru& s = m_sorular[q];
                if (s.dersKodu < 1 || s.dersKodu > 10)
                    continue;
                const int kitap = KitapcikTurleri::kitapcik(kitaplari, qint16(s.dersKodu)) - 1;
                if (kitap < 0)
                    continue;
                const int yer = s.yer[kitap];
                if (yer < 1 || yer > uzunluk[s.dersKodu])
                    continue;
                const QChar c = cevap[m_baslangic[s.dersKodu] + yer - 1];
                if (c == QLatin1Char(' '))
                    ++k.bos;
                else if (QString(c) == s.anahtar[kitap])
                    ++k.dogru;
                else
                    ++k.yanlis;
            }
        }
    }
    for (Kazanim& k : m_kazanimlar)
        k.yuzde = std::round(double(k.dogru) / k.soruSayisi * 10000) / 100;
}
