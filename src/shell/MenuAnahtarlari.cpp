#include "shell/MenuAnahtarlari.h"

const QList<MenuAnahtari>& MenuAnahtarlari()
{
    using Y = YetkiKurali;
    static const QList<MenuAnahtari> tablo{
        {"H1", 0, QStringLiteral("Program Kullanımı Hakkında Yardım"), true, Y::Okuma, false},
        {"C2", 1, QStringLiteral("Yeni Sınav Tanımlama"), false, Y::Okuma, false},
        {"S1", 1, QStringLiteral("Sabit Bilgiler"), true, Y::Okuma, false},
        {"S7", 1, QStringLiteral("Adım Adım Sınav Hazırlama"), true, Y::Okuma, false},
        {"S4", 1, QStringLiteral("Bağlantılı Program Tanımlama"), true, Y::Okuma, false},
        {"S5", 1, QStringLiteral("Öğrenci Aktarımı"), true, Y::Okuma, false},
        {"S6", 1, QStringLiteral("E-Mail Ayarları"), true, Y::Yok, true},
        {"S2", 1, QStringLiteral("Kullanıcı Belirleme"), false, Y::Okuma, false},
        {"C3", 2, QStringLiteral("Optik Kağıt Tanımları"), true, Y::Okuma, false},
        {"C1", 2, QStringLiteral("Cevap Anahtarı Giriş ve Basımı"), true, Y::Okuma, false},
        {"C4", 2, QStringLiteral("Optik Form Okuma ve Değerlendirme"), true, Y::Okuma, false},
        {"P1", 2, QStringLiteral("Optik Data Dosyası ile Sınav Değerlendirme"), true, Y::Okuma, false},
        {"P2", 2, QStringLiteral("Çevrilen Dataların Kontrolü"), true, Y::Okuma, false},
        {"P3", 2, QStringLiteral("Öğrenci Bilgileri"), true, Y::Okuma, false},
        {"P5", 2, QStringLiteral("Diğer Sınavlardan Öğrenci Güncelleme"), true, Y::Okuma, false},
        {"P4", 2, QStringLiteral("Kazanımlar"), true, Y::Okuma, false},
        {"D2", 3, QStringLiteral("Sınav Sonuç Belgeleri"), true, Y::Okuma, false},
        {"D5", 3, QStringLiteral("Genel Sıralı Listeler"), true, Y::Okuma, false},
        {"D15", 3, QStringLiteral("Ortalama Ders Netlerine Göre Sınıf Başarı Listeleri"), true, Y::Okuma, false},
        {"D7", 3, QStringLiteral("Puan Bazında Sınıf Karşılaştırmalı Listeler"), true, Y::Okuma, false},
        {"D6", 3, QStringLiteral("Madde Analizleri"), true, Y::Okuma, false},
        {"D17", 3, QStringLiteral("Kazanım Analizleri"), true, Y::Okuma, false},
        {"D8", 3, QStringLiteral("Öğrenci Konu Analizleri"), true, Y::Okuma, false},
        {"D10", 3, QStringLiteral("Genel Başarı Analizleri"), true, Y::Okuma, false},
        {"D12", 3, QStringLiteral("Ders Bazında Net Listeleri"), true, Y::Okuma, false},
        {"D13", 3, QStringLiteral("Yapılan Sınav Ortalamalarına Göre Listeler"), true, Y::Okuma, false},
        {"D1", 3, QStringLiteral("Öğrenci Sınav Bilgisi"), true, Y::Okuma, false},
        {"D11", 3, QStringLiteral("Geçmiş Sınavların Karşılaştırılması"), true, Y::Okuma, false},
        {"D9", 3, QStringLiteral("Ekrandan Puan Hesaplama"), true, Y::Okuma, false},
        {"D16", 3, QStringLiteral("Excel'e Bilgi Aktarımı"), true, Y::Okuma, false},
        {"O1", 4, QStringLiteral("Alınan Yedeği Açma"), true, Y::Okuma, false},
        {"O2", 4, QStringLiteral("Veliye Mail Gönderme"), true, Y::Yok, true},
        {"K1", 5, QStringLiteral("Genel Mesaj Çekimi"), true, Y::Okuma, false},
        {"K2", 5, QStringLiteral("SMS ile Sınav Sonuçlarının Gönderimi"), true, Y::Okuma, false},
    };
    return tablo;
}

const MenuAnahtari* MenuAnahtariBul(const QString& anahtar)
{
    for (const MenuAnahtari& m : MenuAnahtarlari())
        if (m.anahtar == anahtar)
            return &m;
    return nullptr;
}

const QStringList& YanMenuBasliklari()
{
    static const QStringList basliklar{
        QStringLiteral(" Program Kullanımı Hakkında"), QStringLiteral(" Sabit Bilgiler"),
        QStringLiteral(" Sınav İşlemleri"),            QStringLiteral(" Listeler"),
        QStringLiteral(" Özel İşlemler"),              QStringLiteral(" Kısa Mesaj İşlemleri"),
    };
    return basliklar;
}
