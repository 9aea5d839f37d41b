#include "shell/XpGenel.h"

#include "core/window/Pointer.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/ProcessExit.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {

QVariant lastLine;

const QChar CR(u'\r');

QString productName()
{
    return QCoreApplication::applicationName();
}

struct AdviceRow {
    QList<int> numbers;
    QString text;
    bool productTitle;
    QString title;
    int beeps;
};

// The rows whose text is fixed; 3260, 3044 and every other number are built in HataTavsiyesiBul.
const QList<AdviceRow>& fixedRows()
{
    static const QList<AdviceRow> rows{
        {{52}, QStringLiteral("Dataların Yükleneceği Dizin Bulunamadı\rLütfen Dizinin Doğruluğunu Kontrol Ediniz."), true, {}, 20},
        {{91}, QStringLiteral("Programda İçsel Bir Hata Oluştu\rLütfen Bu Hatanın Oluştuğu Modulu ve Şekli Not Edip Bildiriniz.\r"
                              "Lütfen Bulunduğunuz Modülden Çıkıp Tekrar Girmeyi Deneyiniz."), true, {}, 20},
        {{67}, QStringLiteral("Windows'un Arka Planında Çok Fazla Dosya Var\rLütfen Arka Plandaki Dosyaları Kapatınız"), true, {}, 20},
        {{61}, QStringLiteral("Dataların Saklanacağı Disk Dolmuş Olabilir.\rLütfen Dataların Saklandığı Diski Boşaltınız."), true, {}, 20},
        {{70, 76}, QStringLiteral("Tanımlanmış Bulunan Data Yolu Hatalı\rLütfen Dataların Saklanacağı Dizini Yeniden Belirtiniz."), true, {}, 20},
        {{6}, QStringLiteral("Bir Bilgiyi Değerinden Çok Fazla Girdiniz.\rLütfen Veri Girişlerinizi Kontrol Ediniz."), true, {}, 20},
        {{7}, QStringLiteral("Bilgisayarınızın  Belleği Doldu\rLütfen Windows'un Arka Planda Çalışan Dosyalarını Kapatın Ve Yeniden Deneyin"), true, {}, 20},
        {{53}, QStringLiteral("Belirtilen Dizinde Dosya Bulunamadı\rLütfen Dizinin Doğruluğunu Kontrol Ediniz."), true, {}, 20},
        {{48, 49}, QStringLiteral("Kullanmakta Olduğunuz DLL Dosyaları Bozulmuş\rLütfen Yeni Dosyaları Kopyalayınız."), true, {}, 20},
        {{3075}, QStringLiteral("Sorgulama Biçiniz Yanlış.\rLütfen Sorgulamanızı Düzeltiniz."), true, {}, 20},
        {{3061}, QStringLiteral("Şu an Kullanmakta Olduğunuz Data Yapısı Yanlış\rLütfen Data Yolunuzu Değiştiriniz."), true, {}, 20},
        {{340}, QStringLiteral("Programda İçsel Bir Hata Oluştu"), false, QStringLiteral("Klasik"), 20},
    };
    return rows;
}

} // namespace

const QVariant& HataSatiri()
{
    return lastLine;
}

QString BasHarfleriBuyut(const QString& metin)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QString result = turkish.toLower(metin);
    bool wordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i).isLetterOrNumber()) {
            if (wordStart)
                result.replace(i, 1, turkish.toUpper(result.mid(i, 1)));
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return result;
}

HataTavsiyesi HataTavsiyesiBul(int hataNo, const QVariant& satir, const QString& aciklama)
{
    using Sonra = HataTavsiyesi::Sonra;
    for (const AdviceRow& row : fixedRows())
        if (row.numbers.contains(hataNo))
            return {row.text, row.productTitle ? productName() : row.title, row.beeps, Sonra::Hicbir};
    switch (hataNo) {
    case 3260:
        return {QStringLiteral("Şu Anda Bu Kaydı  ") + aciklama.mid(61, 20)
                    + QStringLiteral("   isimli Kullanıcı Kullanıyor\r\rLütfen Bu Bölümden Çıkmasını Sağlayınız\r"),
                QStringLiteral("Genel Sistem Hatası"), 100, Sonra::Hicbir};
    case 3044:
        return {QStringLiteral("Çalışma Dizininiz Hatalıdır.\r\rÇalışma Dizini :")
                    + QDir::toNativeSeparators(QDir::currentPath()) + QDir::separator()
                    + QStringLiteral("\r\rBu Dizinde Size Dosya Açma Yetkisi Verilmemiş.\r\rHard Diskiniz Dolmuş Olabilir."
                                     "\r\rLütfen Sistem Yetkilisine Danışın\r\rHata Kodu      : ")
                    + QString::number(hataNo) + QStringLiteral("\r\rHata Açıklaması: ") + aciklama
                    + QStringLiteral("\r\rLütfen Dizin Düzeltme Programını Çalıştırınız."),
                productName(), 200, Sonra::ProgramiBitir};
    case 3024:
        return {QStringLiteral("Bu Modul ile İlgili Dosya Bulunamadı Lütfen Sistem Yetkilisine Danışınız."), QString(),
                20, Sonra::CalismaAlaniniKapat};
    default:
        return {QStringLiteral("Programda Hata Oluştu\rHata Kodu: ") + QString::number(hataNo)
                    + QStringLiteral("\rHata Satırı ") + satir.toString() + QStringLiteral("\rHata Açıklaması: ") + aciklama,
                QString(), 50, Sonra::Hicbir};
    }
}

void UyariKutusuGoster(const QString& metin, int dugmeler, const QString& baslik, quint8 bip)
{
    MessageBoxService& boxes = MessageBoxService::instance();
    if (bip > 0)
        boxes.beep(bip);
    showBox(nullptr, metin, BasHarfleriBuyut(baslik), Icon::None,
            dugmeler == 1 ? Buttons::OkCancel : dugmeler == 4 ? Buttons::YesNo : Buttons::Ok);
}

void HataAciklamasiGoster(int hataNo, const QVariant& satirNo, const QVariant& aciklama)
{
    HataTavsiyesi::Sonra then = HataTavsiyesi::Sonra::Hicbir;
    try {
        QCoreApplication::processEvents();
        ImlecNormal();
        if (hataNo == 0)
            return;
        lastLine = satirNo;
        if (hataNo != 52)
            QCoreApplication::processEvents();
        const HataTavsiyesi advice = HataTavsiyesiBul(hataNo, lastLine, aciklama.toString());
        UyariKutusuGoster(advice.metin, 0, advice.baslik, quint8(advice.bipSayisi));
        then = advice.sonra;
    } catch (const PlatformError&) {
        return;
    }
    if (then == HataTavsiyesi::Sonra::ProgramiBitir)
        ProcessExit::endProgram(0);
    if (then == HataTavsiyesi::Sonra::CalismaAlaniniKapat)
        CalismaAlaniniKapat();
}

void CalismaAlaniniKapat()
{
    try {
        db::Workspace::closeAll();
    } catch (const PlatformError& error) {
        HataAciklamasiGoster(error.number(), 0, error.description());
    }
}
