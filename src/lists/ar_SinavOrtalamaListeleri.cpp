#include "lists/ar_SinavOrtalamaListeleri.h"

#include "core/GridHelpers.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"

#include <QDate>

using report::Section;
using report::SectionKind;

namespace {

constexpr double Satir = 270;
const QString BelgeAdi = QStringLiteral("Yapılan sınavların ortalamalarına göre sıralı liste");
const QStringList Kokler{"Tur", "Mat", "Fen", "Sos", "Dil", "Din"};

report::Control& etiket7(Section& s, const QString& ad, QRectF yer, const QString& metin)
{
    return ListeRaporu::etiket(s, ad, yer, metin, 7);
}

report::Control& alan7(Section& s, const QString& ad, QRectF yer)
{
    return ListeRaporu::alan(s, ad, yer, 7);
}

// The order's words in the subtitle; `puan` for the score order.
QString siraMetni(OrtalamaSirasi sira, const QString& puan)
{
    switch (sira) {
    case OrtalamaSirasi::Puan: return puan;
    case OrtalamaSirasi::Numara: return QStringLiteral("Numara Sırasında ");
    case OrtalamaSirasi::Isim: return QStringLiteral("İsim Sırasında ");
    case OrtalamaSirasi::Net: break;
    }
    return {};
}

// The exam line and the subtitle at the top of the page, and the page number.
Section& sayfaBasligi(report::Report& r, double yukseklik, double genislik, QPointF sayfaYeri)
{
    auto& s = r.addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), yukseklik);
    auto& l1 = s.addLabel(QStringLiteral("Label1"), {0, 105, genislik, 400});
    l1.setFont(QStringLiteral("Arial"), 10, true);
    l1.alignment = Qt::AlignCenter;
    auto& alt = s.addLabel(QStringLiteral("LblAltBaslik"), {0, 540, genislik, 350});
    alt.setFont(QStringLiteral("Arial"), 10, true);
    alt.alignment = Qt::AlignCenter;
    etiket7(s, QStringLiteral("Label50"), {sayfaYeri.x() - 800, sayfaYeri.y(), 800, 250}, QStringLiteral("Sayfa : "));
    alan7(s, QStringLiteral("FldSayfa"), {sayfaYeri.x(), sayfaYeri.y(), 525, 250}).pageFormat = QStringLiteral("{page}");
    return s;
}

QString hucre(GridTable* g, int r, int c)
{
    return GetSprText(*g, r, c);
}

} // namespace

ar_Gecmis_genel_sirali_liste::ar_Gecmis_genel_sirali_liste(OrtalamaListesiKaynagi kaynak)
    : ListeRaporu(QStringLiteral("ar_Gecmis_genel_sirali_liste"),
                  {BelgeAdi, QStringLiteral("Genel Sıralı Liste"), QStringLiteral("Çıkış"), 360, 360, 360, 360}),
      m_kaynak(kaynak)
{
    printWidth = 10950;
    Section& ust = sayfaBasligi(*this, 1800, 10914, {10410, 945});
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 500);
    const auto sutun = [&](const QString& baslik, const QString& ad, double sol, double genislik) {
        etiket7(ust, QStringLiteral("lbl") + ad.mid(3), {sol, 1250, genislik, 500}, baslik);
        alan7(detay, ad, {sol, 0, genislik, Satir});
    };
    sutun(QStringLiteral("Sıra"), QStringLiteral("FldSiraNo"), 0, 500);
    sutun(QStringLiteral("No"), QStringLiteral("FldOgrNo"), 500, 700);
    sutun(QStringLiteral("Adı Soyadı"), QStringLiteral("FldAdiSoyadi"), 1200, 2150);
    control(QStringLiteral("FldAdiSoyadi"))->alignment = 0x0001 | 0x0080;
    const QStringList dersler{"TÜRKÇE", "MATEMATİK", "FEN BİLGİSİ", "SOS. BİLGİLER", "YABANCI DİL", "DİN KÜLTÜRÜ"};
    for (int d = 0; d < Kokler.size(); ++d) {
        const double sol = 3350 + 1100 * d;
        etiket7(ust, QStringLiteral("lblDers%1").arg(d), {sol, 1250, 1100, 250}, dersler.at(d));
        const QList<std::tuple<QString, double, double>> parcalar{{"D", 0, 350}, {"Y", 350, 350}, {"N", 700, 400}};
        for (const auto& [ek, x, w] : parcalar) {
            etiket7(ust, QStringLiteral("lbl%1%2").arg(Kokler.at(d), ek), {sol + x, 1500, w, 250},
                   ek == QLatin1String("N") ? QStringLiteral("Net") : ek);
            alan7(detay, QStringLiteral("Fld%1%2").arg(Kokler.at(d), ek), {sol + x, 0, w, Satir});
        }
    }
    etiket7(ust, QStringLiteral("Label45"), {9950, 1250, 1000, 500}, QStringLiteral("TOPLAM NET SAYISI"));
    alan7(detay, QStringLiteral("FldSbsNetToplam"), {9950, 0, 1000, Satir});
}

void ar_Gecmis_genel_sirali_liste::reportStart()
{
    ortakBaslangic();
    sinavSatiriniYaz(QStringLiteral("Label1"));
    control(QStringLiteral("LblAltBaslik"))->text = QStringLiteral("Tüm Girilmiş Sınav Ortalamalarının ") +
                                                     siraMetni(m_kaynak.sira, QStringLiteral("TEOGS Puan Sırasında ")) +
                                                     QStringLiteral("Genel Listesi");
    control(QStringLiteral("Label45"))->text = QStringLiteral("TOPLAM NET SAYISI");
    m_sayac = 0;
}

void ar_Gecmis_genel_sirali_liste::fetchData(bool& eof)
{
    GridTable* g = m_kaynak.spogr;
    ++m_sayac;
    if (m_sayac > g->maxRows()) {
        eof = true;
        return;
    }
    const int r = m_sayac;
    const auto yaz = [&](const QString& ad, const QString& metin) { control(ad)->text = metin; };
    yaz(QStringLiteral("FldSiraNo"), QString::number(r));
    yaz(QStringLiteral("FldOgrNo"), hucre(g, r, spogr::No));
    yaz(QStringLiteral("FldAdiSoyadi"), hucre(g, r, spogr::AdSoyad));
    if (m_kaynak.sira == OrtalamaSirasi::Puan) {
        yaz(QStringLiteral("FldSbsNetToplam"), hucre(g, r, spogr::Puan));
        yaz(QStringLiteral("Label45"), QStringLiteral("PUAN ORTALAMASI"));
    } else {
        yaz(QStringLiteral("FldSbsNetToplam"), hucre(g, r, spogr::ToplamNet));
    }
    for (int d = 0; d < Kokler.size(); ++d) {
        const int c = spogr::DersSutunlari[d];
        yaz(QStringLiteral("Fld%1D").arg(Kokler.at(d)), hucre(g, r, c));
        yaz(QStringLiteral("Fld%1Y").arg(Kokler.at(d)), hucre(g, r, c + 1));
        yaz(QStringLiteral("Fld%1N").arg(Kokler.at(d)), hucre(g, r, c + 2));
    }
    eof = false;
}

ar_Gelisim_genel_sirali_liste::ar_Gelisim_genel_sirali_liste(OrtalamaListesiKaynagi kaynak)
    : ListeRaporu(QStringLiteral("ar_Gelisim_genel_sirali_liste"),
                  {BelgeAdi, QStringLiteral("Genel Sıralı Liste"), QStringLiteral("Çıkış"), 360, 360, 360, 360}),
      m_kaynak(kaynak)
{
    printWidth = 10800;
    Section& ust = sayfaBasligi(*this, 2100, 10767, {10400, 1000});
    alan7(ust, QStringLiteral("FldTarih"), {6345, 1000, 3135, 250});
    etiket7(ust, QStringLiteral("Label63"), {2800, 1300, 3700, 250}, QStringLiteral("İlk Sınav Sonucu"));
    etiket7(ust, QStringLiteral("Label64"), {6500, 1300, 4300, 250}, QStringLiteral("Son 3 Sınav Ortalaması"));
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 500);
    const auto sutun = [&](const QString& baslik, const QString& etiketAdi, const QString& ad, double sol, double genislik) {
        etiket7(ust, etiketAdi, {sol, 1550, genislik, 500}, baslik);
        alan7(detay, ad, {sol, 0, genislik, Satir});
    };
    sutun(QStringLiteral("Sıra"), QStringLiteral("Label11"), QStringLiteral("FldSira"), 0, 400);
    sutun(QStringLiteral("No"), QStringLiteral("Label2"), QStringLiteral("FldOgrNo"), 400, 600);
    sutun(QStringLiteral("Ad Soyad"), QStringLiteral("Label4"), QStringLiteral("FldAdiSoyadi"), 1000, 1800);
    control(QStringLiteral("FldAdiSoyadi"))->alignment = 0x0001 | 0x0080;
    const QStringList ilkler{"TRK", "MAT", "FEN", "SOS", "DİL", "DİN"};
    const QStringList sonlar{"TRK", "MAT", "FEN", "SOS", "Y.DİL", "DİN K."};
    for (int d = 0; d < Kokler.size(); ++d) {
        const QList<std::tuple<QString, QString, double, double>> bloklar{{"Ilk", ilkler.at(d), 2800 + 500 * d, 250},
                                                                         {"Son", sonlar.at(d), 6500 + 600 * d, 300}};
        for (const auto& [on, baslik, sol, w] : bloklar) {
            etiket7(ust, QStringLiteral("lbl%1%2").arg(on, Kokler.at(d)), {sol, 1550, 2 * w, 250}, baslik);
            for (int i = 0; i < 2; ++i) {
                const QString ek = i == 0 ? QStringLiteral("D") : QStringLiteral("Y");
                etiket7(ust, QStringLiteral("lbl%1%2%3").arg(on, Kokler.at(d), ek), {sol + i * w, 1800, w, 250}, ek);
                alan7(detay, QStringLiteral("Fld%1%2%3").arg(on, Kokler.at(d), ek), {sol + i * w, 0, w, Satir});
            }
        }
    }
    sutun(QStringLiteral("TEOGS PUANI"), QStringLiteral("puanturu"), QStringLiteral("FldIlkPuan"), 5800, 700);
    sutun(QStringLiteral("LGS PUANI"), QStringLiteral("Label59"), QStringLiteral("FldSonPuan"), 10100, 700);
}

void ar_Gelisim_genel_sirali_liste::reportStart()
{
    m_sayac = 0;
    ortakBaslangic();
    sinavSatiriniYaz(QStringLiteral("Label1"));
    control(QStringLiteral("LblAltBaslik"))->text =
        siraMetni(m_kaynak.sira, QStringLiteral("Puan Sırasında ")) + QStringLiteral("Genel Listesi");
    control(QStringLiteral("FldTarih"))->text =
        QStringLiteral("İşlem Tarihi : ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

void ar_Gelisim_genel_sirali_liste::fetchData(bool& eof)
{
    GridTable* ilk = m_kaynak.spogr1;
    GridTable* son = m_kaynak.spogr;
    ++m_sayac;
    if (m_sayac > ilk->maxRows()) {
        eof = true;
        return;
    }
    const int r = m_sayac;
    const auto yaz = [&](const QString& ad, const QString& metin) { control(ad)->text = metin; };
    yaz(QStringLiteral("FldSira"), QString::number(r));
    const QString no = hucre(ilk, r, spogr::No);
    yaz(QStringLiteral("FldOgrNo"), no);
    yaz(QStringLiteral("FldAdiSoyadi"), hucre(ilk, r, spogr::AdSoyad));
    yaz(QStringLiteral("FldIlkPuan"), hucre(ilk, r, spogr::Puan));
    const int s = SprDegerBul(*son, no, spogr::No, 0);
    yaz(QStringLiteral("FldSonPuan"), s > 0 ? hucre(son, s, spogr::Puan) : QString());
    for (int d = 0; d < Kokler.size(); ++d) {
        const int c = spogr::DersSutunlari[d];
        for (int i = 0; i < 2; ++i) {
            const QString ek = i == 0 ? QStringLiteral("D") : QStringLiteral("Y");
            yaz(QStringLiteral("FldIlk%1%2").arg(Kokler.at(d), ek), hucre(ilk, r, c + i));
            yaz(QStringLiteral("FldSon%1%2").arg(Kokler.at(d), ek), s > 0 ? hucre(son, s, c + i) : QString());
        }
    }
    eof = false;
}
