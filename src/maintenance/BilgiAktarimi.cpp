#include "maintenance/BilgiAktarimi.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SatirDegerleri.h"
#include "core/SinavaGirenler.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "maintenance/KitapcikAnahtari.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/OgrenciBakis.h"

#include <QCoreApplication>
#include <QHash>

#include <bit>
#include <optional>

namespace {

struct Ders {
    const char* baslik;     // header words of the course block
    const char* dogru;      // right-count field
    const char* yanlis;     // wrong-count field
    int kod;                // course code of the question count
    const char* cevapBasligi;
};

struct Duzen {
    QList<std::pair<const char*, const char*>> kimlik; // header, field
    QList<Ders> dersler;
    const char* puan;                                  // "TEOGS" or "LGS"
    int sutunSayisi;
};

const Duzen& duzen()
{
    static const Duzen besDers{{{"Okul Kodu", "cev_OKUL"},
                                {"Sınıf", "cev_ogrsnf"},
                                {"Oğr. No.", "cev_ogrno"},
                                {"Ad Soyad", "cev_ogradsoyad"},
                                {"Telefon", "telefon"},
                                {"Kitapçık", "kitapcinsi"}},
                               {{"Türkçe", "tur_d", "tur_y", 1, "TÜRKÇE"},
                                {"Matematik", "mat_d", "mat_y", 2, "MATEMATİK"},
                                {"Fen", "fen_d", "fen_y", 4, "FEN"},
                                {"Sosyal", "sos_d", "sos_y", 7, "SOSYAL"},
                                {"Y.Dil", "dil_d", "dil_y", 9, "Y.DİL"},
                                {"Din", "DinKulturu_d", "DinKulturu_Y", 10, "DİN"}},
                               "TEOGS",
                               52};
    static const Duzen dokuzDers{{{"Sınıf", "cev_ogrsnf"},
                                  {"Oğr. No.", "cev_ogrno"},
                                  {"Ad Soyad", "cev_ogradsoyad"},
                                  {"Telefon", "telefon"},
                                  {"Kitapçık", "kitapcinsi"}},
                                 {{"Türkçe", "tur_d", "tur_y", 1, "TÜRKÇE"},
                                  {"Matematik", "mtm_d", "mtm_y", 2, "MATEMATİK"},
                                  {"Geometri", "geo_d", "geo_y", 3, "GEOMETRİ"},
                                  {"Fizik", "fiz_d", "fiz_y", 4, "FİZİK"},
                                  {"Kimya", "kim_d", "kim_y", 5, "KİMYA"},
                                  {"Biyoloji", "bio_d", "bio_y", 6, "BİYOLOJİ"},
                                  {"Tarih", "tar_d", "tar_y", 7, "TARİH"},
                                  {"Coğrafya", "cog_d", "cog_y", 8, "COĞRAFYA"},
                                  {"Y.Dil", "dil_d", "dil_y", 9, "Y.DİL"}},
                                 "LGS",
                                 69};
    return ctx().BesDers == 1 ? besDers : dokuzDers;
}

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

QString ascii(QString metin)
{
    return AsciiBuyukHarf(metin);
}

// Writes the cells of one row from column 1 on.
class SatirYazici {
public:
    SatirYazici(GridTable& grid, int satir) : m_grid(grid), m_satir(satir) {}
    void yaz(const QString& metin) { m_grid.setCellText(m_satir, ++m_sutun, metin); }
    void atla(int n) { m_sutun += n; }
    int sutun() const { return m_sutun; }

private:
    GridTable& m_grid;
    int m_satir;
    int m_sutun = 0;
};

// A stored count as a whole number, as a field's text reads.
qint32 sayi(const db::Statement& rs, int sutun)
{
    return static_cast<qint32>(SatirSayisi(rs, sutun));
}

// The few nets a course gives come back for every student: each is formatted once.
class NetMetinleri {
public:
    const QString& operator()(float net)
    {
        auto it = m_metinler.constFind(std::bit_cast<quint32>(net));
        if (it == m_metinler.cend())
            it = m_metinler.insert(std::bit_cast<quint32>(net), Regional::format(net, QStringLiteral("##0.00")));
        return *it;
    }

private:
    QHash<quint32, QString> m_metinler;
};

// A student's class as the export reads it: as classes are compared, Null as empty. A sheet is a
// class of every branch, its students by branch.
QString sinifIfadesi()
{
    return SubelerArasiSinifSutunu(QStringLiteral("cev_ogrsnf"));
}

} // namespace

QStringList AktarimSiniflari(db::Database& sinavDb)
{
    // Each class by its group's name, as every other class list names it; only the classes of
    // students who sat, since a class of students registered in advance has no row to write.
    const GrupAdlandirma sinifAdi(sinavDb, QStringLiteral("cev_ogrsnf"), SinavaGirenler());
    QStringList siniflar;
    auto rs = sinavDb.openRecordset(QStringLiteral("select %1, min(rowid) as ilk from cevrim where %2 group by %1 order by ilk")
                                        .arg(sinifIfadesi(), SinavaGirdiKosulu()),
                                    db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        siniflar << sinifAdi(N_TVAR(rs->value(0)));
    return siniflar;
}

void BasliklariYaz(GridTable& sprBilgiler, int satir)
{
    const Duzen& d = duzen();
    if (sprBilgiler.maxCols() < d.sutunSayisi)
        sprBilgiler.setMaxCols(d.sutunSayisi);
    SatirYazici y(sprBilgiler, satir);
    for (const auto& [baslik, alan] : d.kimlik)
        y.yaz(ascii(u(baslik)));
    QList<QString> bloklar;
    for (const Ders& ders : d.dersler)
        bloklar.append(u(ders.baslik));
    bloklar.append(QStringLiteral("Top"));
    for (const QString& b : bloklar)
        for (const char* ek : {" Doğru", " Yanlış", " Boş", " Net"})
            y.yaz(ascii(b + u(ek)));
    const QString puan = u(d.puan);
    for (const QString& b : {puan + QStringLiteral(" Puanı"), puan + QStringLiteral(" Genel Sıra"),
                             puan + QStringLiteral(" Sınıf Sıra"), QStringLiteral("Genel Toplam"),
                             QStringLiteral("Sınıf Toplam")})
        y.yaz(ascii(b));
    for (const Ders& ders : d.dersler) {
        y.yaz(ascii(u(ders.cevapBasligi) + QStringLiteral(" CEVAP ANAHTARI")));
        y.yaz(ascii(u(ders.cevapBasligi) + QStringLiteral(" ÖĞRENCİ CEVAPLARI")));
    }
    y.yaz(ascii(QStringLiteral("Tc Kimlik")));
}

bool AktarilacakSinifVar(const GridTable& sprSiniflar)
{
    for (int s = 1; s <= sprSiniflar.maxRows(); ++s)
        if (sprSiniflar.cellText(s, 1) == QLatin1String("1"))
            return true;
    MessageBoxService::instance().show(
        {sprSiniflar.maxRows() == 0 ? QStringLiteral("Excel'e aktarılacak sınıf yok: sınavda kayıtlı öğrenci bulunamadı.")
                                    : QStringLiteral("Excel'e aktarılacak sınıf işaretlenmedi: aktarılacak sınıfları "
                                                     "listede işaretleyip yeniden deneyiniz. Dosya yazılmadı."),
         QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation, 0, nullptr});
    return false;
}

bool BilgiAktar(GridTable& sprSiniflar, bool optFM, bool optTM, GridTable& sprBilgiler,
                const AktarimIlerlemesi& ilerleme)
{
    if (!AktarilacakSinifVar(sprSiniflar))
        return false;
    try {
        sprBilgiler.insertRow(1);
        BasliklariYaz(sprBilgiler, 1);

        SinavDbOturumu oturum;
        db::Database& vt = sinavDb();
        const Duzen& d = duzen();
        QString red;
        const QList<KitapcikAnahtari> anahtarlar = KitapcikAnahtarlariniYukle(vt, red);
        if (!red.isEmpty()) {
            sprBilgiler.deleteRow(1);
            MessageBoxService::instance().show({red, QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation, 0, nullptr});
            return false;
        }
        const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(vt);
        const int k = ctx().SinavNetDegeri;
        QList<int> q;
        for (const Ders& ders : d.dersler)
            q.append(ctx().SinavDersleri.at(ders.kod - 1).SoruSayisi);
        const qint32 genelToplam =
            static_cast<qint32>(N_TVALSayi(vt.openRecordset(QStringLiteral("select count(*) as genelToplam from %1").arg(SinavaGirenler()),
                                                            db::RsType::Snapshot)
                                               ->value(QStringLiteral("genelToplam"))));
        // The ticked classes, in the list's order: the order of the sheet's blocks.
        QStringList isaretli;
        for (int s = 1; s <= sprSiniflar.maxRows(); ++s)
            if (GetSprText(sprSiniflar, s, 1) == QStringLiteral("1"))
                isaretli << GetSprText(sprSiniflar, s, 2);
        const qint32 isaretliSinif = qint32(isaretli.size());
        if (isaretli.isEmpty())
            return true;

        // One read of the table for every ticked class: each row's place is the first ticked class
        // its class is (as classes are compared), a row of no ticked class has none.
        QString yer = QStringLiteral("case ") + sinifIfadesi();
        QVariantList siniflar;
        for (int i = 0; i < isaretli.size(); ++i) {
            yer += QStringLiteral(" when ? then %1").arg(i);
            siniflar << isaretli.at(i);
        }
        yer += QStringLiteral(" end");
        // Only the students who sat; a class rank is taken within the branch, so a class's size is
        // its branch's share of it.
        const QString birlesim = QStringLiteral(" from cevrim left join ogrencicevaplari on "
                                                "(ogrencicevaplari.ogr_numara = cevrim.cev_ogrno) where %1")
                                     .arg(GirenCevapKosulu());
        const QString subeTerimi = GrupSutunu(QStringLiteral("cev_sube"));

        // The rows of each class first: a ticked class without students who sat (emptied since the
        // list was read) is left out and named in one box before any student row, and the other
        // classes are written; with none of them left there is nothing to save.
        QList<qint32> sayilar(isaretliSinif, 0);
        QHash<QPair<qint32, QString>, qint32> subeSayilari;
        {
            db::Statement sayim(vt, QStringLiteral("select yer, sube, count(*) from (select %1 as yer, %3 as sube%2) "
                                                   "where yer is not null group by yer, sube")
                                        .arg(yer, birlesim, subeTerimi));
            sayim.query(siniflar);
            while (sayim.next()) {
                const qint32 yeri = sayim.value(0).toInt();
                const qint32 sayi = sayim.value(2).toInt();
                sayilar[yeri] += sayi;
                subeSayilari[{yeri, GrupAnahtari(sayim.text(1))}] += sayi;
            }
        }
        QStringList bosSiniflar;
        for (int i = 0; i < isaretliSinif; ++i)
            if (sayilar.at(i) == 0)
                bosSiniflar << QStringLiteral("\"%1\"").arg(isaretli.at(i));
        if (!bosSiniflar.isEmpty()) {
            const bool hepsiBos = bosSiniflar.size() == isaretliSinif;
            ImlecNormal();
            MessageBoxService::instance().show(
                {QStringLiteral("Sınava giren öğrencisi bulunmayan sınıf aktarılmadı: %1.").arg(bosSiniflar.join(QStringLiteral(", ")))
                     + (hepsiBos ? QStringLiteral("\r\nAktarılacak öğrenci olmadığından dosya yazılmadı.") : QString()),
                 QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation, 0, nullptr});
            if (hepsiBos) {
                sprBilgiler.setMaxRows(0);
                return false;
            }
            ImlecBekle();
        }

        // The fields read, each by its place in the row (the class's place first).
        QStringList alanlar{QStringLiteral("cev_ogrno"), QStringLiteral("toplampuan"), QStringLiteral("cev_der_top"),
                            QStringLiteral("cev_Sin_top"), QStringLiteral("TCKimlik")};
        enum { Numara = 1, Puan, GenelSira, SinifSira, TcKimlik, IlkKimlik };
        int kitapcikSirasi = -1;
        for (const auto& [baslik, alan] : d.kimlik) {
            if (qstrcmp(alan, "kitapcinsi") == 0)
                kitapcikSirasi = int(alanlar.size()) + 1;
            alanlar << u(alan);
        }
        const int ilkDers = int(alanlar.size()) + 1;
        for (const Ders& ders : d.dersler)
            alanlar << u(ders.dogru) << u(ders.yanlis);
        const int cevapSirasi = int(alanlar.size()) + 1;
        QStringList secilen;
        for (const QString& alan : std::as_const(alanlar))
            secilen << QStringLiteral("cevrim.") + alan;
        secilen << QStringLiteral("ogrencicevaplari.ogr_cevap") << subeTerimi;
        // Within a class: the score chosen, descending, then as the rows were stored.
        const QString puanAlani = optFM ? QStringLiteral("cevrim.fenpuan desc, ")
                                        : optTM ? QStringLiteral("cevrim.toplampuan desc, ") : QString();
        // A class's students branch by branch, as their class ranks are taken.
        db::Statement rs(vt, QStringLiteral("select %1 as yer, %2%3 and yer is not null order by yer, %5, %4"
                                            "cevrim.rowid, ogrencicevaplari.rowid")
                                 .arg(yer, secilen.join(QLatin1Char(',')), birlesim, puanAlani, subeTerimi));
        rs.query(siniflar);

        // Each ticked class is a share of `pay` steps; `blok` is the place of the class being written.
        constexpr qint32 pay = 1000;
        const auto bildir = [&](qint32 blok, qint32 satir) {
            if (ilerleme)
                ilerleme(blok * pay + qint32(qint64(satir) * pay / qMax(sayilar.value(blok), 1)), isaretliSinif * pay);
        };
        const QString genelToplamMetni = QString::number(genelToplam);
        qint32 blok = -1;
        qint32 n = 0;
        QString sinifToplamMetni;
        NetMetinleri netMetni;
        std::optional<QString> sube;   // the branch of the rows being written
        while (rs.next()) {
            const qint32 yeri = rs.value(0).toInt();
            if (yeri != blok) {
                for (; blok < yeri; ++blok)
                    if (blok >= 0)
                        bildir(blok + 1, 0);
                n = 0;
                sube.reset();
                QCoreApplication::processEvents();
            }
            const QString satirinSubesi = rs.text(cevapSirasi + 1);
            if (!sube || !AyniGrup(*sube, satirinSubesi)) {
                sube = satirinSubesi;
                sinifToplamMetni = QString::number(subeSayilari.value({blok, GrupAnahtari(satirinSubesi)}));
            }
            if (n++ % 500 == 0)
                bildir(blok, n - 1);
            const int satir = sprBilgiler.maxRows() + 1;
            sprBilgiler.setMaxRows(satir);
            SatirYazici y(sprBilgiler, satir);
            const QString numara = rs.text(Numara);
            for (int i = 0; i < d.kimlik.size(); ++i) {
                const QString deger = SatirMetni(rs, IlkKimlik + i);
                // The booklet written is the one the answers are marked in.
                y.yaz(ascii(IlkKimlik + i == kitapcikSirasi ? YazilanKitapcik(kitapciklar, numara, deger) : deger));
            }
            qint32 topDogru = 0, topYanlis = 0, topBos = 0;
            float topNet = 0;
            for (int i = 0; i < d.dersler.size(); ++i) {
                const qint32 dogru = sayi(rs, ilkDers + 2 * i);
                const qint32 yanlis = sayi(rs, ilkDers + 2 * i + 1);
                const qint32 bos = q[i] - dogru - yanlis;
                const float net = k < 1 ? float(dogru) : float(dogru - double(yanlis) / k);
                y.yaz(QString::number(dogru));
                y.yaz(QString::number(yanlis));
                y.yaz(QString::number(bos));
                y.yaz(netMetni(net));
                topDogru += dogru;
                topYanlis += yanlis;
                topBos += bos;
                topNet += net;
            }
            y.yaz(QString::number(topDogru));
            y.yaz(QString::number(topYanlis));
            y.yaz(QString::number(topBos));
            y.yaz(netMetni(topNet));
            const QVariant puan = rs.value(Puan);
            y.yaz(puan.isNull() ? QString() : Regional::format(N_TVALSayi(puan), QStringLiteral("0.000")));
            y.yaz(SatirMetni(rs, GenelSira));
            y.yaz(SatirMetni(rs, SinifSira));
            y.yaz(genelToplamMetni);
            y.yaz(sinifToplamMetni);

            CevapParcalari p;
            const QVariant cevap = rs.value(cevapSirasi);
            const bool tamam = ctx().BesDers == 1
                ? OgrenciCevaplariDuzenle(numara, cevap, anahtarlar, kitapciklar, p)
                : OgrenciCevaplariDuzenle9(kitapciklar.getir(numara, 1), cevap, anahtarlar, p);
            if (tamam)
                for (int i = 0; i < p.cevaplar.size(); ++i) {
                    y.yaz(p.anahtarlar.at(i));
                    y.yaz(p.cevaplar.at(i));
                }
            else
                y.atla(2 * static_cast<int>(d.dersler.size()));
            y.yaz(ascii(SatirMetni(rs, TcKimlik)));
        }
        for (; blok < isaretliSinif; ++blok)
            if (blok >= 0)
                bildir(blok + 1, 0);
    } catch (const PlatformError& e) {
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("BilgiAktar"), true);
        return false;   // a half-filled sheet is not saved
    }
    return true;
}
