#include "linked/SifreliAlanlar.h"

#include "core/ValueHelpers.h"
#include "linked/SifreKutulari.h"
#include "linked/SifreSabitleri.h"
#include "linked/SifreliAlanListeleri.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/regional/Regional.h"

#include <cmath>
#include <exception>

namespace {

bool rakam(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int rakamDegeri(QChar c)
{
    return rakam(c) ? c.unicode() - '0' : 0;
}

// The 1-based place of a symbol in the 69-symbol list, 0 when it is not there.
qint32 sembolYeri(QChar c)
{
    return qint32(sifreSabitleri().semboller69.indexOf(c) + 1);
}

// Number columns are handled through their numeric value, text columns through their text.
bool sayiOlarak(const db::Recordset& kayitlar, const QString& alan, bool rakamPermutasyonu)
{
    switch (kayitlar.fieldType(alan)) {
    case 2: case 3: case 4: case 16: case 19:
        return rakamPermutasyonu;
    case 5: case 6: case 7: case 21:
        return true;
    default:
        return false;
    }
}

void duzenlemeyeAc(db::Recordset& kayitlar)
{
    if (kayitlar.editMode() == db::Recordset::EditMode::None)
        kayitlar.edit();
}

// Runs `degistir` over the column's characters from the last to the first (for a number only
// over its six decimals) and writes the result back when `degistir` says so.
template <typename Degistir>
void alanCoz(db::Recordset& kayitlar, const QString& alan, bool sayi, Degistir degistir)
{
    if (!AlanVarMi(kayitlar, alan))
        return;
    QString metin;
    try {
        const QVariant deger = kayitlar.value(alan);
        metin = sayi ? Regional::format(N_TVALSayi(deger), QStringLiteral("000000000.000000"))
                     : Regional::text(deger).value_or(QString());
    } catch (const std::exception&) {
        return;
    }
    bool yaz = false;
    qsizetype ayirac = -1;
    for (qsizetype i = metin.size() - 1; i >= 0; --i) {
        const QChar c = metin.at(i);
        if (sayi && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
            ayirac = i;
            break;
        }
        yaz |= degistir(metin[i]);
    }
    if (!yaz)
        return;
    try {
        duzenlemeyeAc(kayitlar);
        if (sayi) {
            const double tam = std::trunc(Regional::val(metin.left(ayirac)));
            const double kesir = Regional::val(QStringLiteral("0.") + metin.mid(ayirac + 1));
            kayitlar.setValue(alan, tam + (tam < 0 ? -kesir : kesir));
        } else {
            kayitlar.setValue(alan, metin);
        }
    } catch (const std::exception&) {
    }
}

void basligiReddet()
{
    showBox(nullptr,
            QStringLiteral("Öğrenciye ait Notlar okunamamıştır. \r\nLütfen Marun Bayi'ne başvurunuz. ."),
            QString(), Icon::Critical);
}

void SurumUyarisiVer()
{
    showBox(nullptr,
            QStringLiteral("Kullandığınız programın versiyonu, MARUN Okul programına ait bilgileri okumak için "
                           "yenilenmelidir.\r\n\r\nLütfen bağlı bulunduğunuz MARUN Bayisini arayınız."),
            QString(), Icon::Critical);
}

} // namespace

QString SifreBaslikAlani(int grup)
{
    switch (grup) {
    case 0: return QStringLiteral("Not_Fld_Crypt");
    case 1: case 5: return QStringLiteral("Ogr_Fld_Crypt");
    case 2: return QStringLiteral("YS_Fld_Crypt");
    case 3: return QStringLiteral("YYS_Fld_Crypt");
    default: return QString();
    }
}

bool AlanVarMi(const db::Recordset& kayitlar, const QString& alan)
{
    if (alan.isEmpty())
        return false;
    try {
        for (int i = 0; i < kayitlar.fieldCount(); ++i)
            if (kayitlar.fieldName(i).compare(alan, Qt::CaseInsensitive) == 0)
                return true;
    } catch (const std::exception&) {
    }
    return false;
}

bool SifreBasligiCoz(const QString& baslik, SifreBasligi& sonuc)
{
    sonuc = SifreBasligi();
    try {
        QString h = baslik;
        if (h.size() < 3)
            return false;
        if (h.at(h.size() - 3) == QLatin1Char('_')) {
            sonuc.ikinciKatman = rakamDegeri(h.at(h.size() - 2));
            sonuc.anahtarNo = sembolYeri(h.at(h.size() - 1));
            h.chop(3);
        }
        qint32 alfabe = 0;
        QString govde = h.mid(2);
        if (h.size() > 2 && h.at(2) == QLatin1Char('%')) {
            alfabe = h.size() > 3 ? sembolYeri(h.at(3)) : 0;
            govde = h.mid(4);
        }
        const QString cozulen = OzelBase64Coz(govde, alfabe);
        sonuc.tip = quint8(cozulen.isEmpty() ? 0 : rakamDegeri(cozulen.at(0)));
        const QString yuk = cozulen.mid(1);
        if (sonuc.tip >= 1 && sonuc.tip <= 5) {
            const QString& yerler = sifreSabitleri().rakamPozisyonlari[size_t(sonuc.tip - 1)];
            for (int i = 0; i < 10; ++i) {
                const int yer = yerler.mid(2 * i, 2).toInt();
                sonuc.rakamlar[size_t(i)] = quint8(yer >= 1 && yer <= yuk.size() ? rakamDegeri(yuk.at(yer - 1)) : 0);
            }
        } else if (sonuc.tip == 6) {
            sonuc.anahtar = yuk;
        } else if (sonuc.tip == 7 || sonuc.tip == 8) {
            sonuc.anahtar = DllBlokCoz(yuk, sonuc.tip == 8 ? 1 : 0);
        } else {
            SurumUyarisiVer();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SayiAlaniCoz(db::Recordset& kayitlar, const QString& alan, const std::array<quint8, 10>& rakamlar)
{
    if (!AlanVarMi(kayitlar, alan))
        return;
    alanCoz(kayitlar, alan, sayiOlarak(kayitlar, alan, true), [&](QChar& c) {
        if (rakam(c)) {
            for (int i = 0; i < 10; ++i) {
                if (rakamlar[size_t(i)] == rakamDegeri(c)) {
                    c = QChar('0' + i);
                    break;
                }
            }
        }
        return true;  // the permutation always writes its result back
    });
}

void MetinAlaniCoz(db::Recordset& kayitlar, const QString& alan, int grup, quint8 tip, const QString& anahtar)
{
    if (!AlanVarMi(kayitlar, alan))
        return;
    // Only the key-text types substitute symbols.
    if (tip < 6 || tip > 8)
        return;
    const QString& semboller = sifreSabitleri().semboller69;
    const bool yalnizRakam = tip != 6 && grup != 1 && grup != 4 && grup != 5;
    alanCoz(kayitlar, alan, sayiOlarak(kayitlar, alan, false), [&](QChar& c) {
        if (yalnizRakam && !rakam(c))
            return false;
        const qsizetype yer = anahtar.indexOf(c);
        if (yer < 0)
            return false;
        if (yer < semboller.size())
            c = semboller.at(yer);
        return true;
    });
}

void SifreliAlanlariCoz(db::Recordset& kayitlar, int duzen, int grup)
{
    try {
        const QString baslikAlani = SifreBaslikAlani(grup);
        if (!AlanVarMi(kayitlar, baslikAlani))
            return;
        const QString baslik = Regional::text(kayitlar.value(baslikAlani)).value_or(QString());
        duzenlemeyeAc(kayitlar);
        if (baslik.isEmpty())
            return;
        SifreBasligi b;
        if (!SifreBasligiCoz(baslik, b)) {
            basligiReddet();
            return;
        }
        // The older layout has no list for the other guardian's columns.
        if (duzen == 0 && grup > 4)
            return;
        if (b.ikinciKatman > 1)
            return;
        if (b.ikinciKatman == 1) {
            const QStringList& cift = CiftSifreliAlanlar(duzen, grup);
            if (cift.size() > 1) {
                const QString ikinciAnahtar = AnahtarMetniGetir(b.anahtarNo);
                for (const QString& alan : cift)
                    MetinAlaniCoz(kayitlar, alan, grup, b.tip, ikinciAnahtar);
            }
        }
        for (const QString& alan : SifreliAlanlar(duzen, grup)) {
            if (b.tip >= 6) {
                MetinAlaniCoz(kayitlar, alan, grup, b.tip, b.anahtar);
            } else {
                SayiAlaniCoz(kayitlar, alan, b.rakamlar);
                if (grup == 1)
                    break;
            }
        }
        kayitlar.setValue(baslikAlani, QStringLiteral("RD") + baslik.mid(2));
    } catch (const std::exception&) {
        // Nothing is told to the caller: the record then reads as it is stored.
    }
}
