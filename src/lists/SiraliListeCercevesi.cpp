#include "lists/SiraliListeCercevesi.h"

#include "core/GridHelpers.h"
#include "core/KomutHafizasi.h"
#include "core/WorkingContext.h"
#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/KarneBicimleri.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

#include <QFile>

SiraliListeCercevesi::SiraliListeCercevesi(const QString& ad, SiraliListeKaynagi kaynak, SayfaBosluklari bosluklar,
                                           QString disaAktarmaAdi)
    : Report(ad), m_kaynak(kaynak), m_bosluklar(bosluklar), m_disaAktarmaAdi(std::move(disaAktarmaAdi))
{
}

QString SiraliListeCercevesi::BaslikSatiri(bool aciklama, bool kttBicimi)
{
    const auto& c = ctx();
    if (!aciklama)
        return c.OkulIsmi + QStringLiteral("\r\n") + QString::number(c.AktifSinavNo) +
               QStringLiteral(". SINAV GENEL SIRALI LİSTE");
    if (kttBicimi)
        return c.OkulIsmi + QStringLiteral("\r\n") + c.AktifSinavAciklamasi;
    return SinavBilgiSatiri(false);
}

QString SiraliListeCercevesi::ParametreSatirlari()
{
    QFile dosya(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\ZKLPar.txt")));
    if (FileState::of(dosya.fileName()).missing())
        return {};
    openForReading(dosya);
    QString metin = QStringLiteral("");
    const QString icerik = codepage::outsideTextOf(readAllWithin(dosya, kParametreDosyasiEnFazla), dosya.fileName());
    QStringList satirlar = icerik.split(QLatin1Char('\n'));
    if (icerik.endsWith(QLatin1Char('\n')))
        satirlar.removeLast();
    for (QString satir : satirlar) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        metin += metin.trimmed().isEmpty() ? satir : QStringLiteral("\r\n") + satir;
    }
    return metin;
}

QString SiraliListeCercevesi::ParametreSatirlariYaDaSoyle()
{
    try {
        return ParametreSatirlari();
    } catch (const PlatformError& e) {
        KomuttaBirKezSoyle(QStringLiteral("Listenin ortalama ve standart sapma satırları okunamadı: ") + e.description()
                           + QStringLiteral("\r\nListe bu satırlar olmadan hazırlanıyor."));
        return {};
    }
}

void SiraliListeCercevesi::reportStart()
{
    SatirNo = 1;
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, m_bosluklar.sol, m_bosluklar.ust, m_bosluklar.sag, m_bosluklar.alt);
    pageSetup.orientation = report::Orientation::Portrait;
    tag = m_disaAktarmaAdi;
    m_kaynak.spread->setActiveCell(0, m_kaynak.spread->activeCol());
    baslat();
}

void SiraliListeCercevesi::fetchData(bool& eof)
{
    GridTable& g = *m_kaynak.spread;
    if (g.maxRows() < SatirNo) {
        veriBitti();
        eof = true;
        return;
    }
    eof = false;
    const int r = g.activeRow() + 1;
    g.setActiveCell(r, g.activeCol());
    kayitDoldur(r);
    ++SatirNo;
}

QString SiraliListeCercevesi::hucre(int satir, int sutun) const
{
    return GetSprText(*m_kaynak.spread, satir, sutun);
}

bool SiraliListeCercevesi::girdi(int satir) const
{
    return hucre(satir, siraliliste::Girmedi).isEmpty();
}

namespace {

QString ortalama(double toplam, int girenler, const QString& desen)
{
    return girenler > 0 ? Regional::format(toplam / girenler, desen) : QString();
}

} // namespace

QString SiraliListeCercevesi::NetOrtalamasi(double toplam, int girenler)
{
    return ortalama(toplam, girenler, QStringLiteral("##0.00"));
}

QString SiraliListeCercevesi::PuanOrtalamasi(double toplam, int girenler)
{
    return ortalama(toplam, girenler, QStringLiteral("###0.000"));
}

double SiraliListeCercevesi::Net(double dogru, double yanlis)
{
    const int k = ctx().SinavNetDegeri;
    return k >= 1 ? dogru - yanlis / k : dogru;
}

QString SiraliListeCercevesi::puanMetni(int satir) const
{
    const QString ktt = hucre(satir, siraliliste::KttPuan);
    return noktacevir(BastakiSayi(ktt) > 0 ? ktt : hucre(satir, siraliliste::TmPuan));
}

double SiraliListeCercevesi::PuanDegeri(const QString& puanMetni)
{
    return Regional::parseNumber(puanMetni).value_or(0);
}

void SiraliListeCercevesi::yaz(const QString& alan, const QString& metin)
{
    control(alan)->text = metin;
}

void SiraliListeCercevesi::toolbarClick(report::Tool& arac)
{
    QString ad = m_disaAktarmaAdi;
    RaporToolbarClick(*this, arac, ad);
}

void SiraliListeCercevesi::reportEnd()
{
    DurdurAraciniKapat(*this);
}
