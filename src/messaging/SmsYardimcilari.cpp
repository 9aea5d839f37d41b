#include "messaging/SmsYardimcilari.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "messaging/Frm_SendSms.h"
#include "platform/grid/GridTable.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <memory>

namespace {

std::unique_ptr<Frm_SendSms>& gonderimFormu()
{
    static std::unique_ptr<Frm_SendSms> form;
    return form;
}

Frm_SendSms& formuHazirla()
{
    auto& form = gonderimFormu();
    if (!form)
        form = std::make_unique<Frm_SendSms>();
    return *form;
}

} // namespace

namespace {

QString rakamlari(const QString& telefon)
{
    QString rakamlar;
    for (QChar c : telefon)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rakamlar += c;
    return rakamlar;
}

} // namespace

QString TelefonKullanilamamaNedeni(const QString& telefon)
{
    const int n = ctx().GsmNumaraUzunlugu;
    const int p = ctx().GsmOnEkUzunlugu;
    if (telefon.isEmpty())
        return QStringLiteral("numara yok");
    if (telefon.startsWith(QLatin1Char('*')))
        return QStringLiteral("\"%1\" \"*\" ile başlıyor").arg(telefon);
    if (n <= 0 || p <= 0)
        return QStringLiteral("SMS ayarlarında GSM numara uzunluğu girilmemiş");
    const qsizetype rakam = rakamlari(telefon).size();
    if (rakam < n + p)
        return QStringLiteral("\"%1\" numarasında %2 rakam var, en az %3 gerekir").arg(telefon).arg(rakam).arg(n + p);
    return QString();
}

QString TelefonNoDuzenle(const QString& telefon)
{
    if (!TelefonKullanilamamaNedeni(telefon).isEmpty())
        return QString();
    const int uzunluk = ctx().GsmNumaraUzunlugu + ctx().GsmOnEkUzunlugu;
    return QStringLiteral("00") + ctx().UlkeKodu + rakamlari(telefon).right(uzunluk);
}

QString SmsMetniDuzenle(QString& metin)
{
    static const std::pair<const char*, const char*> tablo[] = {
        {"Ş", "S"}, {"ş", "s"}, {"Ğ", "G"}, {"ğ", "g"}, {"Ü", "U"},   {"ü", "u"}, {"İ", "I"}, {"ı", "i"},
        {"ç", "c"}, {"Ç", "C"}, {"Ö", "O"}, {"ö", "o"}, {"\r\n", " "}, {"'", " "}, {"~", " "}, {"\\", "/"}};
    for (const auto& [eski, yeni] : tablo)
        metin.replace(QString::fromUtf8(eski), QString::fromUtf8(yeni));
    // The web service refuses a whole batch over one control character (a lone line break, a tab).
    for (QChar& c : metin)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return metin;
}

QString SmsListesineEkle(GridTable& kaynak, int secim, int satir, int veliSutunu, int ogrenciSutunu, int ucuncuSutun,
                         qint32 ogrenciNo, const QString& ad, const QString& soyad, const QString& sinif,
                         const QString& mesaj)
{
    const auto numara = [&](int sutun) { return TelefonNoDuzenle(GetSprText(kaynak, satir, sutun)); };
    QString veli, ogrenci, ucuncu;
    switch (secim) {
    case 1: veli = numara(veliSutunu); break;
    case 2: ogrenci = numara(ogrenciSutunu); break;
    case 5: ucuncu = numara(ucuncuSutun); break;
    case 3:
        if (!(veli = numara(veliSutunu)).isEmpty())
            break;
        if (!(ogrenci = numara(ogrenciSutunu)).isEmpty())
            break;
        ucuncu = numara(ucuncuSutun);
        break;
    case 4:
        veli = numara(veliSutunu);
        ogrenci = numara(ogrenciSutunu);
        ucuncu = numara(ucuncuSutun);
        if (!veli.isEmpty()) {
            if (ogrenci == veli)
                ogrenci.clear();
            if (ucuncu == veli)
                ucuncu.clear();
        }
        break;
    default: break;
    }
    GridTable& liste = formuHazirla().liste();
    if (veli.isEmpty() && ogrenci.isEmpty() && ucuncu.isEmpty()) {
        // Every number the choice looks at, with what kept it from use.
        const auto neden = [&](const char* kim, int sutun) {
            return QString::fromUtf8(kim) + TelefonKullanilamamaNedeni(GetSprText(kaynak, satir, sutun));
        };
        QStringList nedenler;
        if (secim == 1 || secim == 3 || secim == 4)
            nedenler << neden("veli: ", veliSutunu);
        if (secim == 2 || secim == 3 || secim == 4)
            nedenler << neden("öğrenci: ", ogrenciSutunu);
        if ((secim == 3 || secim == 4 || secim == 5) && ucuncuSutun != veliSutunu && ucuncuSutun != ogrenciSutunu)
            nedenler << neden("üçüncü numara: ", ucuncuSutun);
        if (nedenler.isEmpty())
            nedenler << QStringLiteral("alıcı seçimi tanınmıyor");
        return nedenler.join(QStringLiteral("; "));
    }
    for (const auto& [tel, tur] : {std::pair{veli, "V"}, std::pair{ucuncu, "A"}, std::pair{ogrenci, "O"}}) {
        if (tel.isEmpty())
            continue;
        const int r = liste.maxRows() + 1;
        liste.setMaxRows(r);
        const QStringList degerler{QString::number(ogrenciNo), ad, soyad, sinif, QString::fromLatin1(tur), tel, mesaj};
        for (int c = 1; c <= 7; ++c)
            SetSprText(liste, r, c, degerler.at(c - 1));
        SetSprText(liste, r, 9, satir);
    }
    return QString();
}

GridTable* SmsGonderimListesi()
{
    return gonderimFormu() ? &gonderimFormu()->liste() : nullptr;
}

bool SmsGonderFormuAc(qint32 yontem, const QString& mesajTuru, const QString& kayitId, GridTable* kaynak)
{
    Frm_SendSms& form = formuHazirla();
    form.ActiveSpread = kaynak;
    form.Method = yontem;
    form.MesajTuru = mesajTuru;
    QElapsedTimer tik;
    tik.start();
    form.SMSKayitID = !kayitId.isEmpty() ? kayitId
                                         : QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
                                               QString::number(static_cast<qint32>(tik.msecsSinceReference()));
    form.exec();
    const bool kabul = form.gonderildi();
    gonderimFormu().reset();
    return kabul;
}
