#include "reports/DokuzDersKarti.h"

#include "platform/report/Section.h"
#include "reports/SonucListesi.h"

using report::SectionKind;

namespace {

const char* const Onekler[10] = {"trk", "mat", "geo", "fiz", "kim", "biy", "tar", "cog", "dil", "top"};
const char* const FldOnekler[10] = {"FldTrk", "FldMat", "FldGeo", "FldFiz", "FldKim",
                                    "FldBiy", "FldTar", "FldCog", "FldDil", "FldTop"};

} // namespace

DokuzDersKarti::DokuzDersKarti(const QString& ad, Ayarlar ayarlar, const KartUstBilgisi& ust, const Tablo& t)
    : KartCercevesi(ad, std::move(ayarlar))
{
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    m_detay = &addSection(SectionKind::Detail, QStringLiteral("Detail"), 0);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 165);
    KartUstBilgisiYerlestir(*m_detay, ust);

    const bool fld = t.sonekler[0] == QLatin1String("Soru");
    for (int c = 0; c < 9; ++c)
        m_tablo.sutunlar.push_back({QString::fromLatin1(fld ? FldOnekler[c] : Onekler[c]), {c + 1}});
    m_tablo.toplamOnek = QString::fromLatin1(fld ? FldOnekler[9] : Onekler[9]);
    for (int s = 0; s < 6; ++s)
        m_tablo.sonekler[size_t(s)] = t.sonekler[s];
    m_tablo.yuzdeBasilanNettan = true;
    m_tablo.toplam = t.toplam;

    PuanTablosuYeri yer;
    yer.koseAdi = QStringLiteral("Label78");
    for (int c = 0; c < 9; ++c)
        yer.sutun(c < 8 ? QStringLiteral("lbl%1").arg(c + 3) : QStringLiteral("Label83"),
                  c < 8 ? t.dokuzBasliklari[c] : t.dilBasligi, t.ilkSol + t.sutunGenisligi * c, t.sutunGenisligi);
    yer.sutun(QStringLiteral("lbl11"), t.toplamBasligi, t.toplamSol, t.sutunGenisligi);
    for (int s = 0; s < 6; ++s) {
        yer.satirAdlari << QStringLiteral("lbl%1").arg(12 + s);
        yer.satirBasliklari << t.satirBasliklari[s];
    }
    yer.etiketSol = t.etiketSol;
    yer.etiketGenislik = t.etiketGenislik;
    yer.baslikUst = t.baslikUst;
    yer.baslikYukseklik = t.ilkSatir - t.baslikUst;
    yer.ilkSatir = t.ilkSatir;
    yer.satirAraligi = t.satirAraligi;
    yer.hucreYukseklik = t.hucreYukseklik;
    PuanTablosuYerlestir(*m_detay, m_tablo, yer);
}

KartUstBilgisi DokuzDersKarti::ustBilgisi(double genislik, bool kisaSira, bool fmSatiri)
{
    KartUstBilgisi b{.genislik = genislik,
                     .baslik = QStringLiteral("LGS SINAV SONUÇ BELGESİ"),
                     .tarihAlani = QStringLiteral("fldTarih"),
                     .kimlikKutusu = QStringLiteral("lbl1"),
                     .adAlani = QStringLiteral("adsoyad"),
                     .kodBaslik = QStringLiteral("Label81"),
                     .kodIki = QStringLiteral("Label82"),
                     .ktpBaslik = QStringLiteral("Label79"),
                     .ktpIki = QStringLiteral("Label80"),
                     .puanKutusu = QStringLiteral("lbl2"),
                     .genelKutu = QStringLiteral("lbl20"),
                     .sinifKutu = QStringLiteral("lbl21"),
                     .puanMetin = QStringLiteral("LGS PUANI"),
                     .fmSatiri = fmSatiri};
    if (kisaSira) {
        b.genelMetin = QStringLiteral("Gnl.Sr.");
        b.sinifMetin = QStringLiteral("Snf. Sr.");
    }
    return b;
}

QStringList DokuzDersKarti::tabloAlanlari() const
{
    QStringList adlar;
    for (size_t c = 0; c <= m_tablo.sutunlar.size(); ++c)
        for (int s = 0; s < 6; ++s)
            adlar << m_tablo.alan(c, s);
    return adlar;
}

void DokuzDersKarti::ustVeTablo()
{
    ogrenciBlogu(QStringLiteral("adsoyad"));
    puanVeSiralar(QStringLiteral("puan2"));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });
}
