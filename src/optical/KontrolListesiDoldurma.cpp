#include "optical/KontrolListesiDoldurma.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "optical/KimlikKaynaklari.h"
#include "optical/KontrolListesi.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridRedrawPause.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/Degerlendirme.h"
#include "scoring/KagitKitapcigi.h"

#include <QSet>

namespace {

// The number the lookups are given: the student number as every path reads it (ListeNumarasi);
// 0, no student, for a number it refuses.
qint32 aramaNumarasi(const OkunanSayi& okunan)
{
    return okunan.tamam() ? qint32(okunan.sayi) : 0;
}

// Stored answers of the student, per course, in the order they are stored.
struct KayitliCevap {
    const char* ders;
    int sutun;
};
constexpr KayitliCevap kayitliCevaplar[] = {
    {"TÜRKÇE", kl::Turkce},       {"MATEMATİK", kl::Matematik},
    {"FEN", kl::FenFizik},        {"SOSYAL", kl::SosyalTarih},
    {"YABANCI DİL", kl::YabanciDil}, {"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", kl::DinKulturu},
};

class Doldurucu {
public:
    Doldurucu(GridTable& liste, const DoldurmaAyarlari& ayarlar, KimlikKaynaklari& kimlik, const GridTable& sorusay,
              const GridTable& cevaplar)
        : m_liste(liste), m_ayar(ayarlar), m_kimlik(kimlik), m_anahtarlar(AnahtarTablosu::gridden(cevaplar))
    {
        for (const auto& k : kayitliCevaplar)
            m_soruSayilari << SoruSayisiNe(sorusay, QString::fromUtf8(k.ders));
    }

    void satir(const OkumaPlani& plan, const KesilenSatir& k);

private:
    void yaz(int r, int c, const QString& metin) { m_liste.setCellText(r, c, metin); }
    void kayitliCevaplariYaz(int r, qint32 no);

    GridTable& m_liste;
    const DoldurmaAyarlari& m_ayar;
    KimlikKaynaklari& m_kimlik;
    const AnahtarTablosu m_anahtarlar;
    QList<qint16> m_soruSayilari;
    QSet<QString> m_gorulenler;
    std::unique_ptr<db::Recordset> m_kayitlar;
    bool m_kayitYok = false;
};

void Doldurucu::kayitliCevaplariYaz(int r, qint32 no)
{
    if (!m_kayitlar) {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        m_kayitlar = sinavDb().openRecordset(QStringLiteral("OgrenciCevaplari"), db::RsType::Table);
        m_kayitlar->setIndex(QStringLiteral("indexim"));
        // Nothing is stored while the lines are read: an empty table stays empty.
        m_kayitYok = m_kayitlar->eof();
    }
    if (m_kayitYok)
        return;
    m_kayitlar->seek(QStringLiteral("="), {no});
    if (m_kayitlar->noMatch())
        return;
    const QString s = CevapDizisi(m_kayitlar->value(QStringLiteral("ogr_cevap")));
    qsizetype p = 1;
    for (int i = 0; i < m_soruSayilari.size(); ++i) {
        const qsizetype q = m_soruSayilari.at(i);
        if (s.size() >= p + q - 1)
            yaz(r, kayitliCevaplar[i].sutun, s.mid(p - 1, q));
        p += q;
    }
}

void Doldurucu::satir(const OkumaPlani& plan, const KesilenSatir& k)
{
    const QString numara = k.numara.toString();
    // A number that is not a whole number ("12,5", "1e3") is no student's: its line is faulty.
    const OkunanSayi okunan = plan.numara.aktif ? ListeNumarasi(numara) : OkunanSayi{0, OkunanSayi::TamSayiDegil};
    bool tekrar = false;
    if (plan.numara.aktif) {
        const QString anahtar = okunan.tamam() ? QString::number(okunan.sayi) : numara.trimmed();
        tekrar = m_gorulenler.contains(anahtar);
        m_gorulenler.insert(anahtar);
    }
    const qint32 no = aramaNumarasi(okunan);
    QString ad, sinif, sube, okul;
    m_kimlik.BulunanVeliTelefonu.clear();
    m_kimlik.BulunanOgrenciTelefonu.clear();

    if (m_ayar.dersanedenGetir) {
        ad = m_kimlik.AdSoyadVeSubeBilgisiGetir(no);
        sinif = m_kimlik.BulunanSinif;
        if (m_ayar.isaretKontrolu && m_kimlik.BulunanIsaret == QLatin1String("*"))
            return;
    }

    const int r = m_liste.maxRows() + 1;
    m_liste.setMaxRows(r);
    yaz(r, kl::Numara, numara.trimmed());
    m_liste.setBackColor(r, kl::Numara, no == 0 || tekrar ? kl::hatali() : kl::beyaz());

    if (m_kimlik.KlasikKayitVar) {
        const KayitliKimlik kayitli = m_kimlik.OnKayitli(no);
        ad = kayitli.ad;
        sinif = kayitli.sinif;
        sube = kayitli.sube;
        okul = kayitli.okul;
    }
    if (ad.trimmed().isEmpty() && !k.ad.isEmpty()) {
        ad = OptikTurkceCevir(k.ad.trimmed().toString());
        if (m_ayar.adSoyadDegistir)
            ad = AdCevir(ad);
    }
    ad = ad.trimmed();
    yaz(r, kl::AdSoyad, ad);
    m_liste.setBackColor(r, kl::AdSoyad, ad.isEmpty() ? kl::hatali() : kl::beyaz());

    if (sinif.trimmed().isEmpty() && !k.sinif.isEmpty())
        sinif = k.sinif.toString();
    yaz(r, kl::Sinif, sinif.trimmed());

    if (!k.cinsiyet.isEmpty())
        yaz(r, kl::Cinsiyet, k.cinsiyet.trimmed().toString());
    if (!k.kimlik.isEmpty())
        yaz(r, kl::Kimlik, k.kimlik.toString());
    const QString telefon = k.telefon.toString();
    if (!telefon.isEmpty())
        yaz(r, kl::Telefon, telefon);
    if (!okul.isEmpty())
        yaz(r, kl::OkulKodu, okul);
    else if (!k.okul.isEmpty())
        yaz(r, kl::OkulKodu, k.okul.toString());

    const QString veli = m_kimlik.BulunanVeliTelefonu.trimmed();
    const QString ogrenci = m_kimlik.BulunanOgrenciTelefonu.trimmed();
    if ((!veli.isEmpty() || !ogrenci.isEmpty()) && (telefon.trimmed() != veli || telefon.trimmed() != ogrenci))
        yaz(r, kl::Telefon, veli + QLatin1Char('-') + ogrenci);

    if (sube.isEmpty() && !m_ayar.dersanedenGetir)
        sube = k.sube.toString();
    yaz(r, kl::Sube, sube);

    kayitliCevaplariYaz(r, no);
    for (qsizetype i = 0; i < plan.cevaplar.size(); ++i)
        yaz(r, plan.cevaplar[i].sutun, k.cevaplar[i].toString());

    const KagitKitapcigi bulunan = KagitKitapcigiBul(plan.kitapcik.aktif && plan.kitapcik.uzunluk() > 0, k.kitapcik.toString(),
                                                     m_anahtarlar, [this, r](int kod) { return m_liste.cellText(r, CevapSutunu(kod)); });
    QString kitapcik = bulunan.harf;
    m_liste.setBackColor(r, kl::Kitapcik, kl::beyaz());
    if (bulunan.tahmin) {
        m_liste.setBackColor(r, kl::Kitapcik, kl::dolduruldu());
    } else {
        const qsizetype i = QStringLiteral("ABCD").indexOf(TurkceBuyukHarf(kitapcik));
        const bool kullanimda = TurkceBuyukHarf(kitapcik).size() == 1 && i >= 0 && ctx().KitapcikVar[size_t(i + 1)] == 1;
        if (!kullanimda)
            m_liste.setBackColor(r, kl::Kitapcik, kl::kullanilmayanKitapcik());
    }
    yaz(r, kl::Kitapcik, kitapcik.trimmed());
}

} // namespace

void KontrolListesiDoldur(GridTable& sprIlk, const OptikDataDosyasi& dosya, const CevrimAlanlari& harita,
                          const DoldurmaAyarlari& ayarlar, KimlikKaynaklari& kimlik, const GridTable& sorusay,
                          const GridTable& cevaplar, const std::function<void(int, int)>& ilerleme)
{
    const OkumaPlani plan(harita, ayarlar.besDers);
    Doldurucu doldurucu(sprIlk, ayarlar, kimlik, sorusay, cevaplar);
    KesilenSatir kesilen;
    QString tampon;
    const int n = dosya.satirSayisi();
    // The list is drawn once, when the reading ends.
    const GridRedrawPause cizimBekler(sprIlk);
    try {
        for (int w = 1; w <= n; ++w) {
            if (ilerleme)
                ilerleme(w, n);
            plan.kes(dosya.satir(w - 1, tampon), kesilen);
            doldurucu.satir(plan, kesilen);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Ogrenci Bilgisi Oku"), true);
    }
}
