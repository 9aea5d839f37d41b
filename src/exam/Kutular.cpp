#include "exam/Kutular.h"

#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/input/TypingLimit.h"
#include "platform/regional/Regional.h"

#include <QLineEdit>

void BilgiKutusu(QWidget* sahip, const QString& metin, const QString& baslik)
{
    MessageBoxService::instance().show({metin, baslik, Buttons::Ok, Icon::Information, 0, sahip});
}

void HataKutusu(QWidget* sahip, const QString& metin, const QString& baslik)
{
    MessageBoxService::instance().show({metin, baslik, Buttons::Ok, Icon::Critical, 0, sahip});
}

bool EvetMi(QWidget* sahip, const QString& metin, const QString& baslik, bool hayirVarsayilan)
{
    return MessageBoxService::instance().show(
               {metin, baslik, Buttons::YesNo, Icon::Question, hayirVarsayilan ? 1 : 0, sahip})
           == Answer::Yes;
}

bool HataYakala(const QString& rutinAdi, const std::function<void()>& rutin)
{
    try {
        rutin();
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), rutinAdi, true);
        return false;
    }
}

QLineEdit* SayiKutusuOlustur(const QString& ad, QWidget* sahip)
{
    auto* kutu = new QLineEdit(sahip);
    kutu->setObjectName(ad);
    setTypingLimit(kutu, 10);
    kutu->setAlignment(Qt::AlignRight);
    return kutu;
}

bool SayiKutusuBos(QLineEdit* kutu)
{
    // The box shows its number with the decimal comma and no grouping dots ("9.85" as "9,85",
    // "1.234,5" as "1234,5"), only where that is the number every decimal field reads: "1.234.567"
    // stays, where the rewrite would give 1234,567, and so does a text that is no number.
    QString metin = kutu->text().trimmed();
    const std::optional<double> sayi = Regional::parseDecimal(metin);
    if (const QString duzenli = OndalikAyiraciDuzenle(metin); sayi && Regional::parseDecimal(duzenli) == sayi)
        metin = duzenli;
    kutu->setText(metin);
    return kutu->text().isEmpty();
}

double SayiKutusuDegeri(const QLineEdit* kutu)
{
    if (const auto sayi = Regional::parseDecimal(kutu->text()))
        return *sayi;
    throw PlatformError(13, QStringLiteral("Type mismatch"));
}

QString SayiMetni(const QVariant& deger)
{
    if (deger.isNull() || !deger.isValid())
        return QString();
    bool sayi = false;
    const double d = deger.toDouble(&sayi);
    return sayi && deger.typeId() != QMetaType::QString ? Regional::str(d) : N_TVAR(deger);
}

void SayiFormatDuzenle(const QString& metin, QString& ondalik)
{
    const int virgul = metin.indexOf(QLatin1Char(','));
    if (virgul < 0)
        return;
    const int basamak = metin.size() - virgul - 1;
    if (basamak > ondalik.size())
        ondalik = QString(basamak, QLatin1Char('0'));
}

void OndalikHizala(QLineEdit* kutu, const QString& ondalik)
{
    if (ondalik.isEmpty())
        return;
    if (const auto d = Regional::parseDecimal(kutu->text()))
        kutu->setText(Regional::format(*d, QStringLiteral("0.") + ondalik));
}

namespace {
bool uyar(QWidget* sahip, QLineEdit* kutu, const QString& mesaj)
{
    HataKutusu(sahip, mesaj, QStringLiteral("Uyarı"));
    kutu->setFocus();
    return false;
}
} // namespace

bool SayiKutulariKontrol(QWidget* sahip, const QList<SayiKontrolu>& grup)
{
    for (const SayiKontrolu& k : grup)
        if (SayiKutusuBos(k.kutu))
            return uyar(sahip, k.kutu, k.bosMesaj);
    for (const SayiKontrolu& k : grup)
        if (!Regional::parseDecimal(k.kutu->text()))
            return uyar(sahip, k.kutu, k.yanlisMesaj);
    return true;
}
