#include "exam/OncekiCevaplar.h"

#include "core/AktarimHatasi.h"
#include "core/DigerSinavDb.h"
#include "core/FileHelpers.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "exam/CevapAnahtari.h"
#include "exam/KonuTablosu.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QSet>
#include <QStringList>

namespace {

// The columns copied, in the order they are set; the topic columns only when asked.
QStringList kopyaSutunlari(bool konularHaric)
{
    QStringList s{QStringLiteral("k_derskodu"), QStringLiteral("k_orjsoruno"), QStringLiteral("k_secsoruno"),
                  QStringLiteral("k_kitap_A"),  QStringLiteral("k_kitap_B"),   QStringLiteral("k_kitap_C"),
                  QStringLiteral("k_kitap_D")};
    if (!konularHaric)
        s << QStringLiteral("k_konukod") << QStringLiteral("k_konu");
    s << QStringLiteral("k_kitapsira") << QStringLiteral("k_cevap_A") << QStringLiteral("k_cevap_B") << QStringLiteral("k_cevap_C")
      << QStringLiteral("k_cevap_D");
    return s;
}

QVariant kopyaDegeri(const QVariant& v)
{
    return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
}

bool soruSayilariUyar(db::Database& kaynak, const QList<DersKaydi>& dersler)
{
    auto rs = kaynak.openRecordset(QStringLiteral("select sr_sorusayisi from sorusayilari order by sr_derskodu"),
                                   db::RsType::Snapshot);
    for (int n = 0; !rs->eof(); rs->moveNext(), ++n) {
        if (n >= dersler.size())
            throw PlatformError(9, QStringLiteral("Subscript out of range"));
        const QVariant sayi = rs->value(0);
        if (!sayi.isNull() && sayi.toInt() != dersler[n].SoruSayisi)
            return false;
    }
    return true;
}

} // namespace

AnahtarKopyasi CevapAnahtariniKopyala(db::Database& hedef, const QString& kaynakYol, const QList<DersKaydi>& dersler,
                                      bool konularHaric, const std::array<quint8, 5>& kitapcikVar, QString& red)
{
    const QString okunamadi = QStringLiteral("Seçilen sınavın veritabanı okunamadı (%1)").arg(Fs::display(kaynakYol));
    if (!DosyaVarMi(kaynakYol)) {
        // A file that is there but cannot be read is no missing exam: the user is told.
        if (DosyaOkunamiyor(kaynakYol))
            AktarimHatasi(PlatformError(75, QString(), kaynakYol), okunamadi);
        return AnahtarKopyasi::KaynakYok;
    }
    const QStringList sutunlar = kopyaSutunlari(konularHaric);
    std::unique_ptr<db::Database> kaynak;
    std::unique_ptr<db::Recordset> rs;
    try {
        kaynak = DigerSinavDbAc(kaynakYol);
        if (!soruSayilariUyar(*kaynak, dersler))
            return AnahtarKopyasi::SoruSayilariFarkli;
        rs = kaynak->openRecordset(QStringLiteral("select %1 from Kitap").arg(sutunlar.join(QStringLiteral(", "))),
                                   db::RsType::Snapshot);
    } catch (const PlatformError& e) {
        AktarimHatasi(e, okunamadi);
    }
    const QString guncelle = QStringLiteral("update Kitap set %1 = ? where rowid = ?").arg(sutunlar.join(QStringLiteral(" = ?, ")));
    const QString ekle = QStringLiteral("insert into Kitap (%1) values (%2)")
                             .arg(sutunlar.join(QStringLiteral(", ")), QStringList(sutunlar.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    const int ders = int(sutunlar.indexOf(QStringLiteral("k_derskodu")));
    const int sira = int(sutunlar.indexOf(QStringLiteral("k_kitapsira")));
    const int soru = int(sutunlar.indexOf(QStringLiteral("k_orjsoruno")));
    const int konuKodu = int(sutunlar.indexOf(QStringLiteral("k_konukod")));
    const int konuAdi = int(sutunlar.indexOf(QStringLiteral("k_konu")));
    const auto dersAdi = [&](int kod) {
        for (const DersKaydi& d : dersler)
            if (d.DersKodu == kod)
                return d.DersAdi;
        return QString();
    };
    Islem islem(hedef);
    QSet<int> kopyalananDersler;
    int kopyalanan = 0;
    for (; !rs->eof(); rs->moveNext(), ++kopyalanan) {
        QVariantList degerler;
        for (int i = 0; i < sutunlar.size(); ++i)
            degerler << kopyaDegeri(rs->value(i));
        // The marking reads key set 4: the courses it brought rows of that set for are checked.
        if (N_TVALSayi(degerler[sira]) == 4)
            kopyalananDersler.insert(degerler[ders].toInt());
        if (!konularHaric)
            degerler[konuKodu] = GelenKonuKodu(hedef, degerler[ders].toInt(), KonuKoduOneki(dersAdi(degerler[ders].toInt())),
                                               degerler[konuKodu].toString(), degerler[konuAdi].toString());
        auto bul = hedef.openRecordset(QStringLiteral("select rowid from Kitap where k_derskodu = ? and k_kitapsira = ? and "
                                                      "k_orjsoruno = ? order by rowid"),
                                       {degerler[ders], degerler[sira], degerler[soru]}, db::RsType::Snapshot);
        if (bul->eof()) {
            hedef.execute(ekle, degerler, db::FailOnError);
        } else {
            degerler << bul->value(0);
            hedef.execute(guncelle, degerler, db::FailOnError);
        }
    }
    rs->close();
    // A source without a key has nothing to give: no copy is told as one made.
    if (kopyalanan == 0)
        return AnahtarKopyasi::KaynakBos;
    // The courses the copy brought are checked as they would be marked, its rows merged with the
    // rows already there.
    QVector<SiraDersi> dersleri = SiraDersleri(hedef);
    dersleri.removeIf([&](const SiraDersi& d) { return !kopyalananDersler.contains(d.kod); });
    if (const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(hedef, dersleri, kitapcikVar); !anahtar.uygun()) {
        red = SiraHatalariMetni(anahtar.hatalar) + QStringLiteral("\r\nCevap anahtarı aktarılmadı.");
        return AnahtarKopyasi::UymayanSira;
    }
    islem.onayla();
    return AnahtarKopyasi::Kopyalandi;
}
