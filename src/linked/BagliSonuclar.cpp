#include "linked/BagliSonuclar.h"

#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "linked/BagliVeritabani.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/regional/Regional.h"
#include "scoring/PuanlamaDegerleri.h"

#include <cmath>

namespace {

const QString sinavCinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");

// The right and wrong fields of the six course groups, named once for every row.
const std::array<QString, 6> dogruAlanlari{QStringLiteral("ders1_D"), QStringLiteral("ders2_D"), QStringLiteral("ders3_D"),
                                           QStringLiteral("ders4_D"), QStringLiteral("ders5_D"), QStringLiteral("ders6_D")};
const std::array<QString, 6> yanlisAlanlari{QStringLiteral("ders1_Y"), QStringLiteral("ders2_Y"), QStringLiteral("ders3_Y"),
                                            QStringLiteral("ders4_Y"), QStringLiteral("ders5_Y"), QStringLiteral("ders6_Y")};

// The DKS score: the rights of the first five groups over the questions of the first nine courses.
std::optional<QString> dksPuani(const NotlarKaydi& k)
{
    const auto& dersler = ctx().SinavDersleri;
    qint32 soru = 0;
    for (int i = 0; i < 9 && i < dersler.size(); ++i)
        soru += dersler.at(i).SoruSayisi;
    if (soru == 0)
        return std::nullopt;
    double dogru = 0;
    for (int g = 0; g < 5; ++g)
        dogru += k.dogru[size_t(g)];
    return Regional::format(dogru * (100.0 / soru), QStringLiteral("##0.00"));
}

// What the linked program has kept in the table a run writes since its first version: the table,
// the key of its rows and the scores. A file without one is damaged, told so before it is opened
// for writing. A newer column missing is an older linked program, which the run tells itself.
db::ExpectedSchema yazilanTablo(bool ktt)
{
    const auto kucuk = [](std::initializer_list<const char*> adlar) {
        QSet<QString> s;
        for (const char* a : adlar)
            s.insert(QString::fromLatin1(a).toLower());
        return s;
    };
    if (ktt)
        return {{QStringLiteral("konutarama"), kucuk({"K_SinavNo", "K_Ogr_no", "K_DersAdi", "K_Ogr_Ad", "K_Ogr_Soyad",
                                                      "K_Dogru", "K_Yanlis", "K_Net"})}};
    QSet<QString> notlar = kucuk({"N_Ogr_Numarasi", "N_Ogr_SinavNo", "N_Ogr_Ad", "N_Ogr_Soyad", "N_sinif", "N_Ogr_Toplam"});
    for (size_t g = 0; g < dogruAlanlari.size(); ++g)
        notlar << dogruAlanlari[g].toLower() << yanlisAlanlari[g].toLower();
    return {{QStringLiteral("notlar"), notlar}};
}

} // namespace

BagliSonucYazici::BagliSonucYazici(bool ktt)
    : m_vt(BagliVeritabaniAc(DersaneDosyasi(), yazilanTablo(ktt))), m_islem(*m_vt)
{
    try {
        m_tablo = m_vt->openRecordset(ktt ? QStringLiteral("KonuTarama") : QStringLiteral("Notlar"), db::RsType::Table);
    } catch (const PlatformError& e) {
        throw BagliVeritabaniHatasi(e, DersaneDosyasi());
    }
    m_tablo->setIndex(ktt ? QStringLiteral("indexix") : QStringLiteral("indexim"));
}

BagliSonucYazici::~BagliSonucYazici() = default;

void BagliSonucYazici::onayla()
{
    m_tablo.reset();
    // Sinavbilgi.ini in DersaneYolu: the folder of this program's exam databases of the working
    // year. It is written before the rows are committed, so rows never stand in the linked program
    // with the pointer to their folder missing, also when the program is killed between the two;
    // a commit that fails puts the pointer back as it was.
    const auto& c = ctx();
    const QString dosya = c.DersaneYolu.trimmed() + QStringLiteral("\\Sinavbilgi.ini");
    const QString bolum = QStringLiteral("SINAV BILGISI");
    const QString anahtar = QStringLiteral("SBSPATH");
    const QString onceki = IniOkuYaz(QStringLiteral("GET"), dosya, bolum, anahtar);
    const QString yeni = c.VeriYolu + QStringLiteral("\\data\\") + c.AktifYil;
    IniYazYaDaBildir(dosya, bolum, anahtar, yeni);
    DiskSteps::reached("linked transfer: pointer written");
    try {
        m_islem.onayla();
    } catch (...) {
        if (onceki != yeni)
            // A pointer left names this program's own folder of the year, where no rows point.
            (void)IniYaz(dosya, bolum, anahtar, onceki);
        throw;
    }
    DiskSteps::reached("linked transfer: committed");
}

db::Recordset& BagliSonucYazici::satirAc(const QVariantList& anahtar)
{
    // The student's row of the key is edited in place; a student without one gets a new row.
    m_tablo->seek(QStringLiteral("="), anahtar);
    if (m_tablo->noMatch())
        m_tablo->addNew();
    else
        m_tablo->edit();
    return *m_tablo;
}

void BagliSonucYazici::yaz(const NotlarKaydi& k)
{
    const auto& c = ctx();
    db::Recordset& t = satirAc({k.numara, c.DersaneSinavNo});
    const auto alan = [&](const QString& ad, const QVariant& deger) { t.setValue(ad, deger); };
    alan(QStringLiteral("N_Ogr_Numarasi"), k.numara);
    alan(QStringLiteral("N_Ogr_Ad"), k.ad);
    alan(QStringLiteral("N_Ogr_Soyad"), k.soyad);
    alan(QStringLiteral("N_Ogr_SinavNo"), c.DersaneSinavNo);
    alan(QStringLiteral("Aciklama"), c.AktifSinavAciklamasi.trimmed());
    alan(QStringLiteral("N_sinif"), k.sinif);
    alan(QStringLiteral("N_Ogr_Sinav_cinsi"), sinavCinsi);
    for (size_t g = 0; g < 6; ++g) {
        alan(dogruAlanlari[g], k.dogru[g]);
        alan(yanlisAlanlari[g], k.yanlis[g]);
    }
    alan(QStringLiteral("ogr_cevaplar"), k.cevaplar);
    alan(QStringLiteral("ogr_kitapcik"), k.kitapcik);
    if (k.tarih.isValid())
        alan(QStringLiteral("N_sinav_tarihi"), k.tarih);
    alan(QStringLiteral("N_Ogr_Toplam"), k.toplam);
    alan(QStringLiteral("N_Ogr_Fen"), 0);
    alan(QStringLiteral("cev_sin_fen"), 0);
    alan(QStringLiteral("cev_der_fen"), 0);
    alan(QStringLiteral("cev_sin_top"), k.sinTop);
    alan(QStringLiteral("cev_der_top"), k.derTop);
    if (k.dersaneSira)
        alan(QStringLiteral("dersane_sira"), *k.dersaneSira);
    if (c.SinavSekli == 2) {
        alan(QStringLiteral("DKS_Sinav"), QStringLiteral("E"));
        // Without questions in the first nine courses there is no percentage: the stored one stays.
        if (const auto puan = dksPuani(k))
            alan(QStringLiteral("DKS_Puan"), *puan);
    }
    t.update();
}

void BagliSonucYazici::yaz(const KonuTaramaKaydi& k)
{
    const auto& c = ctx();
    const auto& p = puanlama();
    db::Recordset& t = satirAc({c.DersaneSinavNo, k.numara, p.AktifDersAdi});
    const auto alan = [&](const QString& ad, const QVariant& deger) { t.setValue(ad, deger); };
    alan(QStringLiteral("K_SinavNo"), c.DersaneSinavNo);
    alan(QStringLiteral("K_Ogr_no"), k.numara);
    alan(QStringLiteral("K_Ogr_Ad"), k.ad);
    alan(QStringLiteral("K_Ogr_Soyad"), k.soyad);
    alan(QStringLiteral("K_Ogr_sinif"), k.sinif);
    alan(QStringLiteral("K_SoruSayisi"), k.soruSayisi);
    alan(QStringLiteral("K_Dogru"), k.dogru);
    alan(QStringLiteral("K_Yanlis"), k.yanlis);
    if (k.bos)
        alan(QStringLiteral("K_Bos"), *k.bos);
    alan(QStringLiteral("K_Net"), k.net);
    alan(QStringLiteral("K_Basari"), k.basari);
    alan(QStringLiteral("K_Tarih"), k.tarih);
    alan(QStringLiteral("K_DersAdi"), p.AktifDersAdi);
    alan(QStringLiteral("K_KonuAdi"), c.AktifSinavAciklamasi.trimmed().left(50));
    alan(QStringLiteral("K_Dershane_sira"), k.dershaneSira);
    alan(QStringLiteral("K_Sinif_sira"), k.sinifSira);
    alan(QStringLiteral("K_Sube_sira"), k.subeSira);
    t.update();
}

bool DersaneDosyasiVarMi()
{
    const QString yol = DersaneDosyasi();
    const FileState durum = FileState::of(yol);
    if (durum.readable())
        return true;
    const QString neden = durum.missing() ? yol + QStringLiteral(" bulunamadı.") : durum.message();
    MessageBoxService::instance().show({neden + QStringLiteral(" Bağlantı yolunu Sabit Bilgilerden kontrol ediniz."),
                                        QStringLiteral("Dikkat '"), Buttons::Ok, Icon::Critical});
    return false;
}

QVariant BagliTarih(const QString& tarih)
{
    if (const auto gun = Regional::toDate(tarih.trimmed()))
        return *gun;
    return tarih;
}

double BagliSayi(const QVariant& deger)
{
    // A whole number's text reads back as the number itself: it needs no text.
    switch (deger.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return double(deger.toLongLong());
    case QMetaType::Double: {
        const double sayi = deger.toDouble();
        if (std::trunc(sayi) == sayi && std::abs(sayi) < 1e15)
            return sayi + 0.0;   // -0 reads as 0, as its text "0" does
        break;
    }
    default:
        break;
    }
    return Regional::val(Regional::text(deger).value_or(QString()));
}

std::optional<DersaneOgrencisi> DersaneOgrencisiBul(db::Database& vt, qint32 numara)
{
    auto rs = vt.openRecordset(QStringLiteral("Select ogr_numarasi,ogr_ad,ogr_soyad from ogrencigenel "
                                              "where ogr_numarasi=? and ogr_sinav_cinsi=?"),
                               {numara, sinavCinsi}, db::RsType::ForwardOnly);
    if (rs->eof())
        return std::nullopt;
    return DersaneOgrencisi{N_TVAR(rs->value(1)), N_TVAR(rs->value(2))};
}

double HucreSayisi(GridTable& g, int satir, int sutun)
{
    return Regional::val(GetSprText(g, satir, sutun, false, false, true));
}

double NoktaliSayi(const QString& metin)
{
    return Regional::val(QString(metin).replace(QLatin1Char(','), QLatin1Char('.')));
}

void BagliAktarimHatasiGoster(const PlatformError& hata, const QString& rutinAdi, bool ikiSatir)
{
    if (hata.number() != 3265) {
        KayitHatasiGoster(hata, rutinAdi, QStringLiteral("Sınav sonuçları"), DersaneVeritabaniAdi());
        return;
    }
    const QString metin =
        ikiSatir ? QStringLiteral("Sınav aktarımı yapılamıyor.\r\nDezizudo Programı Kayıt Bölümünden öğrenci sınıf bilgilerini "
                                  "kontrol ediniz.")
                 : QStringLiteral("Sınav aktarımı yapılamıyor.\r\nZuvorid Programı Notlar Tablosunda bazı yeni alanlar "
                                  "bulunamadı.\r\nZuvorid programını yenileyerek sınav aktarımını tekrarlayınız.");
    MessageBoxService::instance().show({metin, QStringLiteral("Dikkat!"), Buttons::Ok, Icon::Critical});
}
