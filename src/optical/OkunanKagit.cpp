#include "optical/OkunanKagit.h"

#include "core/Databases.h"
#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "core/Islem.h"
#include "core/TypedNumbers.h"
#include "platform/regional/Regional.h"
#include "scoring/Degerlendirme.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "scoring/KagitKitapcigi.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/KontrolListesi.h"
#include "scoring/OgrenciKayit.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

#include <QRegularExpression>

namespace {

constexpr int numaraSutunu = 1, sinifSutunu = 2, subeSutunu = 3, adSutunu = 4, kitapSutunu = 5, okulSutunu = 53;

// The student number of a number text as the store reads it when above 0, else 0.
qint32 tamNumara(const QString& metin)
{
    const OkunanSayi n = ListeNumarasi(metin);
    return n.tamam() ? qint32(n.sayi) : 0;
}

bool cevaplarGecerli(const QString& cevaplar)
{
    static const QRegularExpression gecerli(QStringLiteral("^[A-Ea-e *]*$"));
    return gecerli.match(cevaplar).hasMatch();
}

} // namespace

OkumaHazirligi OkumaHazirligi::yukle(const OkuyucuFormu& form)
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    OkumaHazirligi h;
    h.besDers = ctx().BesDers == 1;
    h.harita = form.harita(h.besDers);
    h.anahtarlar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar).tablo;
    GetHesaplamaKatSayilariFromSinavDb();
    const bool ktt = KttSinaviMi(ctx().AktifSinavNo);
    h.ayarlar = CalismaAyarlari(ktt);
    const auto [sozel, sayisal] = AnahtarSayilari();
    h.kayit = CalismaKayitAyarlari(sozel, sayisal, ktt);
    for (const OkuyucuAlani& a : form.alanlar)
        if (const int kod = OkuyucuDersKodu(a.kod); kod > 0)
            h.dersAlanAdlari.insert(kod, a.ad);
    return h;
}

int OkunanNumaraListesi::ekle(qint32 numara)
{
    m_metin += QString::number(numara) + QLatin1Char(';');
    ++m_adet;
    if (!m_sira.contains(numara))
        m_sira.insert(numara, m_adet);
    return m_adet;
}

void OkunanNumaraListesi::sonuncuyuGeriAl()
{
    if (m_adet == 0)
        return;
    const qsizetype son = m_metin.lastIndexOf(QLatin1Char(';'), m_metin.size() - 2);
    const qint32 numara = m_metin.mid(son + 1, m_metin.size() - son - 2).toInt();
    m_metin.truncate(son + 1);
    if (m_sira.value(numara) == m_adet)
        m_sira.remove(numara);
    m_bekleyenler.remove(m_adet);
    --m_adet;
}

QStringList OkunanKagidiKaydet(const QString& kayit, const OkumaHazirligi& hazirlik, const KagitKurallari& kurallar,
                              OkunanNumaraListesi& okunanlar)
{
    BellekListesi liste;
    VeriSatirlariniListeyeAl({kayit}, hazirlik.harita, hazirlik.besDers, liste);
    QStringList hatalar;

    QString numaraMetni = liste.metin(1, numaraSutunu);
    const bool numaraVerilecek = kurallar.bosNumara && numaraMetni.isEmpty();
    const qint64 ilkSiradaki = kurallar.siradakiNumara ? *kurallar.siradakiNumara : 0;
    if (numaraVerilecek && kurallar.siradakiNumara) {
        // A number read or held by a stored student belongs to that sheet: the next free one is given.
        qint64& siradaki = *kurallar.siradakiNumara;
        while (siradaki > 0 && siradaki <= OgrenciNumarasiAraligi.enCok
               && (okunanlar.SiraBul(qint32(siradaki)) > 0
                   || (kurallar.numaraKayitli && kurallar.numaraKayitli(qint32(siradaki)))))
            ++siradaki;
        numaraMetni = QString::number(siradaki++);
        liste.yaz(1, numaraSutunu, numaraMetni);
    } else if (numaraVerilecek) {
        hatalar << QStringLiteral("<Başlangıç numarası %1 ile %2 arasında bir tam sayı olmalıdır>")
                       .arg(OgrenciNumarasiAraligi.enAz)
                       .arg(OgrenciNumarasiAraligi.enCok);
    }
    const qint32 numara = tamNumara(numaraMetni);
    const KagitKitapcigi kitapcik = SatirKitapcigiYaz(liste, 1, hazirlik.harita, hazirlik.anahtarlar);

    if (kurallar.onKayitli) {
        const KayitliKimlik kayitli = kurallar.onKayitli(numara);
        const std::pair<int, const QString&> alanlar[] = {{adSutunu, kayitli.ad},
                                                          {sinifSutunu, kayitli.sinif},
                                                          {subeSutunu, kayitli.sube},
                                                          {okulSutunu, kayitli.okul}};
        for (const auto& [sutun, deger] : alanlar)
            if (!deger.isEmpty())
                liste.yaz(1, sutun, deger);
    }
    if (kurallar.dersaneAdi) {
        const QString ad = kurallar.dersaneAdi(numara);
        if (!ad.trimmed().isEmpty())
            liste.yaz(1, adSutunu, ad.trimmed());
    }

    if (kurallar.kodlamaKontrolu) {
        if (numara == 0 && !numaraVerilecek)
            hatalar << QStringLiteral("<Öğrenci numarası hatalı kodlanmış: \"%1\">").arg(numaraMetni);
        const QString kitap = liste.metin(1, kitapSutunu);
        const int k = KitapcikNumarasi(kitap);
        // A guessed booklet is no read one: the sheet is not stored under it unasked.
        if (kitapcik.tahmin)
            hatalar << QStringLiteral("<Kitapçık türü kodlanmamış (cevaplara göre \"%1\" kitapçığı)>").arg(kitap);
        else if (k == 0 || ctx().KitapcikVar[k] != 1)
            hatalar << QStringLiteral("<Kitapçık türü sınavda kullanılmıyor: \"%1\">").arg(kitap);
        for (int kod = 1; kod <= 10; ++kod)
            if (!cevaplarGecerli(liste.metin(1, CevapSutunu(kod))))
                hatalar << QStringLiteral("<%1 alanında hatalı kodlama var: \"%2\">")
                               .arg(hazirlik.dersAlanAdlari.value(kod), liste.metin(1, CevapSutunu(kod)));
    }

    // A number the store would refuse is this sheet's fault, named with the others.
    if (const QString red = ListeNumarasiReddi(numaraMetni); !red.isEmpty() && !(kurallar.kodlamaKontrolu && numara == 0))
        hatalar << QStringLiteral("<%1>").arg(red);

    // A re-read refused sheet, mended or not, is checked as every sheet is: only its own entry,
    // which waits for it, is no repeat of it.
    const int onceki = okunanlar.SiraBul(numara);
    KagitIzi iz{.numara = numara, .verildi = numaraVerilecek && kurallar.siradakiNumara};
    if (onceki > 0 && !okunanlar.bekliyor(onceki)) {
        hatalar << QStringLiteral("<Bu numara daha önce %1. okutulan kağıtta değerlendirilmiştir.\r\nlütfen formları inceleyiniz.>")
                       .arg(onceki);
    } else {
        iz.yeniGirdi = onceki == 0;
        iz.girdi = onceki > 0 ? onceki : okunanlar.ekle(numara);
        okunanlar.beklet(iz.girdi);
    }
    try {
        if (!hatalar.isEmpty()) {
            if (kurallar.yiginaYaz) {
                Islem islem(sinavDb());
                kurallar.yiginaYaz(iz);
                islem.onayla();
            }
            return hatalar;
        }
        QVector<SatirSonucu> sonuclar = ListeyiIsaretle(liste, hazirlik.anahtarlar, hazirlik.kayit.soruSayisi);
        ListeyiPuanla(liste, sonuclar, hazirlik.ayarlar);
        Islem islem(sinavDb());
        ListeyiKaydet(sinavDb(), liste, sonuclar, hazirlik.kayit, hazirlik.gruplar.get());
        iz.saklandi = true;
        if (kurallar.yiginaYaz)
            kurallar.yiginaYaz(iz);
        islem.onayla();
        hazirlik.gruplar->muhurle(sinavDb());
    } catch (...) {
        if (iz.yeniGirdi)
            okunanlar.sonuncuyuGeriAl();
        if (kurallar.siradakiNumara)
            *kurallar.siradakiNumara = ilkSiradaki;
        throw;
    }
    okunanlar.saklandi(iz.girdi);
    return {};
}
