#include "analysis/KonuRaporu.h"

#include "core/WorkingContext.h"
#include "platform/regional/Regional.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

QString TaramaBasligi(double sinir, bool kucuk)
{
    return QStringLiteral("Başarı Oranına Göre Öğrenci Konu Taraması     (%") + QString::asprintf("%05.2f", sinir) +
           (kucuk ? QStringLiteral(" <)") : QStringLiteral(" >)"));
}

QString TaramaYuzdesi(const KonuSonucSatiri& satir)
{
    const KonuSayimi& s = satir.sayim;
    return s.dogru + s.yanlis + s.bos > 0 ? Regional::format(s.basariYuzdesi(), QStringLiteral("00.00")) : QString();
}

KonuRaporu::KonuRaporu(const QString& ad, OgrenciKonuTablosu satirlar)
    : KonuRaporuTemeli(ad), m_satirlar(std::move(satirlar))
{
}

QString KonuRaporu::Sifirla(int deger)
{
    return deger == 0 ? QString() : QString::number(deger);
}

QString KonuRaporu::yuzde(const KonuSonucSatiri& satir) const
{
    return TaramaYuzdesi(satir);
}

void KonuRaporuTemeli::reportStart()
{
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 250, 250, 250, 750);
    pageSetup.orientation = report::Orientation::Portrait;
}

void KonuRaporu::reportStart()
{
    KonuRaporuTemeli::reportStart();
    m_satir = 1;
}

void KonuRaporu::fetchData(bool& eof)
{
    if (m_satir > m_satirlar.size()) {
        eof = true;
        return;
    }
    eof = false;
    const KonuSonucSatiri k = m_satirlar.at(m_satir - 1);
    const auto yaz = [&](const char* ad, const QString& metin) { control(QString::fromLatin1(ad))->text = metin; };
    yaz("Field1", k.ders.trimmed());
    yaz("Field2", k.konu.trimmed());
    yaz("Field3", Sifirla(k.sayim.dogru));
    yaz("Field4", Sifirla(k.sayim.yanlis));
    yaz("Field5", Sifirla(k.sayim.bos));
    yaz("Field6", k.numara);
    yaz("Field7", k.adSoyad);
    yaz("Field8", k.sinif);
    yaz("Field9", Regional::format(k.sayim.net(ctx().SinavNetDegeri), QStringLiteral("#0.00")));
    yaz("Field10", yuzde(k));
    satirYazildi(k, m_satir);
    ++m_satir;
}

void KonuRaporuTemeli::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Konu Analizi");
    RaporToolbarClick(*this, arac, ad);
}

void KonuRaporuTemeli::reportEnd()
{
    DurdurAraciniKapat(*this);
}

report::Control& KonuRaporuTemeli::yazi(report::Control& c, bool kalin, int hiza)
{
    c.setFont(QStringLiteral("Arial"), 8, kalin);
    c.alignment = hiza;
    return c;
}

void KonuRaporuTemeli::hucre(report::Section& s, const QString& ad, QRectF yer, const QString& metin, bool etiket, int hiza)
{
    s.addShape(QStringLiteral("Shp") + ad, yer).lineWeight = 10;
    const QRectF ic = yer.adjusted(40, 0, -40, 0);
    yazi(etiket ? s.addLabel(ad, ic, metin) : s.addTextBox(ad, ic), etiket, hiza);
}
