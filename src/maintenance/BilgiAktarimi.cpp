#include "maintenance/BilgiAktarimi.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "maintenance/KitapcikAnahtari.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/OgrenciBakis.h"

#include <QCoreApplication>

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

qint32 sayi(const QVariant& deger)
{
    return static_cast<qint32>(N_TVALSayi(N_TVAR(deger)));
}

QString netMetni(float net)
{
    return Regional::format(net, QStringLiteral("##0.00"));
}

// A student's class as the export reads it: as classes are compared, Null as empty.
QString sinifIfadesi()
{
    return GrupSutunu(QStringLiteral("cev_ogrsnf"));
}

// The condition of one class's students (one parameter).
QString SinifKosulu()
{
    return sinifIfadesi() + QStringLiteral(" = ?");
}

} // namespace

QStringList AktarimSiniflari(db::Database& sinavDb)
{
    // Each class by its group's name, as every other class list names it.
    const GrupAdlandirma sinifAdi(sinavDb, QStringLiteral("cev_ogrsnf"), QStringLiteral("cevrim"));
    QStringList siniflar;
    auto rs = sinavDb.openRecordset(QStringLiteral("select %1, min(rowid) as ilk from cevrim group by %1 order by ilk")
                                        .arg(sinifIfadesi()),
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

bool BilgiAktar(GridTable& sprSiniflar, bool optFM, bool optTM, GridTable& sprBilgiler,
                const AktarimIlerlemesi& ilerleme)
{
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
            static_cast<qint32>(N_TVALSayi(vt.openRecordset(QStringLiteral("select count(*) as genelToplam from cevrim"),
                                                            db::RsType::Snapshot)
                                               ->value(QStringLiteral("genelToplam"))));
        // A class's students branch by branch, as their class ranks are taken.
        QString sira = QStringLiteral(" order by ") + SinifSutunlari(QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"));
        if (optFM)
            sira += QStringLiteral(",fenpuan desc");
        else if (optTM)
            sira += QStringLiteral(",toplampuan desc");
        const QString sec = QStringLiteral("select * from cevrim left join ogrencicevaplari on "
                                           "(ogrencicevaplari.ogr_numara = cevrim.cev_ogrno) where ");

        // Field names made once, not for every cell.
        QStringList kimlikAlanlari, dogruAlanlari, yanlisAlanlari;
        const QString kitapcikAlani = u("kitapcinsi");
        for (const auto& [baslik, alan] : d.kimlik)
            kimlikAlanlari.append(u(alan));
        for (const Ders& ders : d.dersler) {
            dogruAlanlari.append(u(ders.dogru));
            yanlisAlanlari.append(u(ders.yanlis));
        }

        qint32 isaretliSinif = 0;
        for (int s = 1; s <= sprSiniflar.maxRows(); ++s)
            if (GetSprText(sprSiniflar, s, 1) == QStringLiteral("1"))
                ++isaretliSinif;
        // Each ticked class is a share of `pay` steps.
        constexpr qint32 pay = 1000;
        qint32 yazilanSinif = 0;
        const auto bildir = [&](qint32 satir, qint32 sinifToplam) {
            if (ilerleme)
                ilerleme(yazilanSinif * pay + qint32(qint64(satir) * pay / qMax(sinifToplam, 1)), isaretliSinif * pay);
        };

        for (int s = 1; s <= sprSiniflar.maxRows(); ++s) {
            if (GetSprText(sprSiniflar, s, 1) != QStringLiteral("1"))
                continue;
            const QString sinif = GetSprText(sprSiniflar, s, 2);
            auto rs = vt.openRecordset(sec + SinifKosulu() + sira, {sinif}, db::RsType::Snapshot);
            if (rs->eof()) {
                // Only a class emptied since the list was read; its students would be missing
                // from a sheet that looks whole.
                ImlecNormal();
                GenelHataGoster(3021, QStringLiteral("\"%1\" sınıfında öğrenci bulunamadı.").arg(sinif), QStringLiteral("BilgiAktar"),
                                true);
                return false;
            }
            rs->moveLast();
            const qint32 sinifToplam = rs->recordCount();
            rs->moveFirst();
            QCoreApplication::processEvents();

            for (qint32 n = 0; !rs->eof(); rs->moveNext(), ++n) {
                if (n % 500 == 0)
                    bildir(n, sinifToplam);
                const int satir = sprBilgiler.maxRows() + 1;
                sprBilgiler.setMaxRows(satir);
                SatirYazici y(sprBilgiler, satir);
                const QString numara = N_TVAR(rs->value(QStringLiteral("cev_ogrno")));
                for (const QString& alan : kimlikAlanlari) {
                    const QString deger = N_TVAR(rs->value(alan));
                    // The booklet written is the one the answers are marked in.
                    y.yaz(ascii(alan == kitapcikAlani ? YazilanKitapcik(kitapciklar, numara, deger) : deger));
                }
                qint32 topDogru = 0, topYanlis = 0, topBos = 0;
                float topNet = 0;
                for (int i = 0; i < d.dersler.size(); ++i) {
                    const qint32 dogru = sayi(rs->value(dogruAlanlari.at(i)));
                    const qint32 yanlis = sayi(rs->value(yanlisAlanlari.at(i)));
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
                const QVariant puan = rs->value(QStringLiteral("toplampuan"));
                y.yaz(puan.isNull() ? QString() : Regional::format(N_TVALSayi(puan), QStringLiteral("0.000")));
                y.yaz(N_TVAR(rs->value(QStringLiteral("cev_der_top"))));
                y.yaz(N_TVAR(rs->value(QStringLiteral("cev_Sin_top"))));
                y.yaz(QString::number(genelToplam));
                y.yaz(QString::number(sinifToplam));

                CevapParcalari p;
                const QVariant cevap = rs->value(QStringLiteral("ogr_cevap"));
                const bool tamam =
                    ctx().BesDers == 1
                        ? OgrenciCevaplariDuzenle(numara, cevap, anahtarlar,
                                                  kitapciklar, p)
                        : OgrenciCevaplariDuzenle9(kitapciklar.getir(numara, 1), cevap, anahtarlar, p);
                if (tamam)
                    for (int i = 0; i < p.cevaplar.size(); ++i) {
                        y.yaz(p.anahtarlar.at(i));
                        y.yaz(p.cevaplar.at(i));
                    }
                else
                    y.atla(2 * static_cast<int>(d.dersler.size()));
                y.yaz(ascii(N_TVAR(rs->value(QStringLiteral("TCKimlik")))));
            }
            ++yazilanSinif;
            bildir(0, 1);
        }
    } catch (const PlatformError& e) {
        ImlecNormal();
        GenelHataGoster(e.number(), e.description(), QStringLiteral("BilgiAktar"), true);
        return false;   // a half-filled sheet is not saved
    }
    return true;
}
