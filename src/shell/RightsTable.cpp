#include "shell/RightsTable.h"

#include "core/StoredTextCoding.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

namespace {

QString trimmedText(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString().trimmed() : QString();
}

// Runs the work inside one transaction of the connection, rolled back when it throws.
template <typename Work>
void inTransaction(db::Database& database, Work work)
{
    database.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
        database.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            database.execute(QStringLiteral("ROLLBACK"));
        } catch (const PlatformError&) {
        }
        throw;
    }
}

} // namespace

const QList<YetkiSatiri>& YetkiSatirlari()
{
    static const QList<YetkiSatiri> rows{
        {QStringLiteral("SABİT BİLGİLER"), {}},
        {QStringLiteral("Program Kullanımı Hakkında Yardım"), QStringLiteral("H1")},
        {QStringLiteral("Yeni Sınav Tanımlama"), QStringLiteral("C2")},
        {QStringLiteral("Sabit Bilgiler"), QStringLiteral("S1")},
        {QStringLiteral("Adım Adım Sınav Hazırlama"), QStringLiteral("S7")},
        {QStringLiteral("Bağlantılı Program Tanımlama"), QStringLiteral("S4")},
        {QStringLiteral("Öğrenci Aktarımı"), QStringLiteral("S5")},
        {QStringLiteral("Kullanıcı Belirleme"), QStringLiteral("S2")},
        {QStringLiteral("SINAV İŞLEMLERİ"), {}},
        {QStringLiteral("Optik Kağıt Tanımları"), QStringLiteral("C3")},
        {QStringLiteral("Cevap Anahtarı Giriş ve Basımı"), QStringLiteral("C1")},
        {QStringLiteral("Optik Form Okuma ve Değerlendirme"), QStringLiteral("C4")},
        {QStringLiteral("Optik Data Dosyası ile Sınav Değerlendirme"), QStringLiteral("P1")},
        {QStringLiteral("Çevrilen Dataların Kontrolü"), QStringLiteral("P2")},
        {QStringLiteral("Öğrenci Bilgileri"), QStringLiteral("P3")},
        {QStringLiteral("Diğer Sınavlardan Öğrenci Güncelleme"), QStringLiteral("P5")},
        {QStringLiteral("Kazanımlar"), QStringLiteral("P4")},
        {QStringLiteral("LİSTELER"), {}},
        {QStringLiteral("Sınav Sonuç Belgeleri"), QStringLiteral("D2")},
        {QStringLiteral("Genel Sıralı Listeler"), QStringLiteral("D5")},
        {QStringLiteral("Ortalama Ders Netlerine Göre Sınıf Başarı Listeleri"), QStringLiteral("D15")},
        {QStringLiteral("Puan Bazında Sınıf Karşılaştırmalı Listeler"), QStringLiteral("D7")},
        {QStringLiteral("Madde Analizleri"), QStringLiteral("D6")},
        {QStringLiteral("Kazanım Analizi"), QStringLiteral("D17")},
        {QStringLiteral("Öğrenci Konu Analizleri"), QStringLiteral("D8")},
        {QStringLiteral("Genel Başarı Analizleri"), QStringLiteral("D10")},
        {QStringLiteral("Ders Bazında Net Listeleri"), QStringLiteral("D12")},
        {QStringLiteral("Yapılan Sınav Ortalamalarına Göre Listeler"), QStringLiteral("D13")},
        {QStringLiteral("Öğrenci Sınav Bilgisi"), QStringLiteral("D1")},
        {QStringLiteral("Geçmiş Sınavların Karşılaştırılması"), QStringLiteral("D11")},
        {QStringLiteral("Ekrandan Puan Hesaplama"), QStringLiteral("D9")},
        {QStringLiteral("Excel'e Bilgi Aktarımı"), QStringLiteral("D16")},
        {QStringLiteral("KISA MESAJ İŞLEMLERİ "), {}},
        {QStringLiteral("Genel Mesaj Çekimi"), QStringLiteral("K1")},
        {QStringLiteral("SMS ile Sınav Sonuçlarının Gönderimi"), QStringLiteral("K2")},
        {QStringLiteral("ÖZEL SERVİS"), {}},
        {QStringLiteral("Yedek Açma İşlemi"), QStringLiteral("O1")},
    };
    return rows;
}

QStringList KullaniciAdlari(db::Database& startup)
{
    QStringList names;
    auto rows = startup.openRecordset(QStringLiteral("SELECT DISTINCT Usr_KullaniciAdi FROM Kullanicilar"),
                                      db::RsType::Snapshot);
    for (; !rows->eof(); rows->moveNext()) {
        const QString name = trimmedText(rows->value(0));
        if (names.isEmpty() || names.constLast() != name)
            names << name;
    }
    return names;
}

QHash<QString, Hak> KullaniciHaklari(db::Database& startup, const QString& kullaniciAdi)
{
    QHash<QString, Hak> rights;
    auto rows = startup.openRecordset(QStringLiteral("SELECT * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"),
                                      {kullaniciAdi}, db::RsType::Snapshot);
    for (; !rows->eof(); rows->moveNext()) {
        const QVariant read = rows->value(QStringLiteral("Usr_Okuma"));
        const QVariant write = rows->value(QStringLiteral("Usr_Yazma"));
        rights.insert(trimmedText(rows->value(QStringLiteral("Usr_ProgramID"))),
                      Hak{read.isValid() && read.toInt() != 0, write.isValid() && write.toInt() != 0});
    }
    return rights;
}

bool BaskaYetkiVereniVar(db::Database& startup, const QString& kullaniciAdi)
{
    auto rows = startup.openRecordset(
        QStringLiteral("SELECT count(*) FROM Kullanicilar WHERE trim(Usr_ProgramID) = 'S2' AND Usr_Okuma <> 0 "
                       "AND Usr_Yazma <> 0 AND Usr_KullaniciAdi <> ?"),
        {kullaniciAdi}, db::RsType::Snapshot);
    return rows->value(0).toInt() > 0;
}

void KullaniciKaydet(db::Database& startup, const QString& kullaniciAdi, const QString& yeniSifre,
                     const QHash<QString, Hak>& haklar)
{
    QString storedPassword;
    if (yeniSifre.isEmpty()) {
        auto rows = startup.openRecordset(
            QStringLiteral("SELECT Usr_KullaniciSifre FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"),
            {kullaniciAdi}, db::RsType::Snapshot);
        if (!rows->eof())
            storedPassword = trimmedText(rows->value(0));
    } else {
        storedPassword = KullaniciSifresiHashle(yeniSifre);
    }
    inTransaction(startup, [&] {
        startup.execute(QStringLiteral("DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"), {kullaniciAdi},
                        db::FailOnError);
        for (const YetkiSatiri& row : YetkiSatirlari()) {
            if (row.grup())
                continue;
            const Hak right = haklar.value(row.anahtar);
            startup.execute(QStringLiteral("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, "
                                           "Usr_Program, Usr_ProgramID, Usr_Okuma, Usr_Yazma) VALUES (?, ?, ?, ?, ?, ?)"),
                            {kullaniciAdi, storedPassword, row.baslik.trimmed(), row.anahtar,
                             right.okuma ? -1 : 0, right.yazma ? -1 : 0},
                            db::FailOnError);
        }
    });
}

void KullaniciSil(db::Database& startup, const QString& kullaniciAdi)
{
    startup.execute(QStringLiteral("DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"), {kullaniciAdi},
                    db::FailOnError);
}
