#include "exam/XmlAnahtarAktarimi.h"

#include "core/AktarimHatasi.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/Islem.h"
#include "exam/CevapAnahtari.h"
#include "exam/KonuTablosu.h"
#include "exam/XmlSoruKaydi.h"
#include "platform/fs/Fs.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/TableDefs.h"
#include "platform/error/PlatformError.h"

#include <QFile>


namespace {

// A number field of a question, read as every imported whole number is: an empty one is
// `bos`, a text that is no whole number of the Integer column is refused, naming the field.
QVariant sayiAlani(const QString& metin, const char* ad, const QVariant& bos)
{
    if (metin.trimmed().isEmpty())
        return bos;
    const OkunanSayi sayi = TamSayiOku(metin, TamSayiAraligi);
    if (!sayi.tamam())
        throw PlatformError(13, QStringLiteral("%1 \"%2\" %3").arg(QString::fromLatin1(ad), metin.trimmed(),
                                                                    SayiRetNedeni(sayi, TamSayiAraligi)));
    return sayi.sayi;
}

const char* const kKitapcikSutunu[] = {"Kitapcik_A_No", "Kitapcik_B_No", "Kitapcik_C_No", "Kitapcik_D_No"};

} // namespace

void XmlSoruDeposu::GeciciVeritabaniOlustur(const QString& yol)
{
    for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (!Fs::deleteAny(yol + ek))
            throw PlatformError(70, QStringLiteral("Dosya silinemedi: ") + yol + ek, yol + ek);
    auto vt = db::Database::create(yol, QStringLiteral(";LANGID=0x041F;CP=1254;COUNTRY=0"));
    auto alan = [](const QString& ad, int tur, int boyut = 0) {
        db::FieldSpec f;
        f.name = ad;
        f.type = tur;
        f.size = boyut;
        return f;
    };
    db::TableSpec tablo;
    tablo.name = QStringLiteral("MyTablo");
    for (const char* ad : {"Kitapcik_Sayisi", "SoruSirasi", "Kitapcik_A_No", "Kitapcik_B_No", "Kitapcik_C_No", "Kitapcik_D_No"})
        tablo.fields << alan(QString::fromLatin1(ad), db::Integer);
    for (const char* ad : {"Seviye", "Banka", "Unite", "Konu", "AltKonu"})
        tablo.fields << alan(QString::fromLatin1(ad), db::Text, 100);
    tablo.fields << alan(QStringLiteral("DogruCevap"), db::Text, 1) << alan(QStringLiteral("ZorlukDerecesi"), db::Integer);
    for (int i = 1; i <= 5; ++i)
        tablo.fields << alan(QStringLiteral("Kazanim%1").arg(i), db::Text, 200) << alan(QStringLiteral("GUID%1").arg(i), db::Text, 200);
    tablo.fields << alan(QStringLiteral("DersSirasi"), db::Integer);
    vt->tableDefs().createTable(tablo);
    db::IndexSpec indeks;
    indeks.name = QStringLiteral("Indexim");
    indeks.fields = {QStringLiteral("SoruSirasi")};
    indeks.unique = indeks.primary = indeks.required = true;
    vt->tableDefs().createIndex(QStringLiteral("MyTablo"), indeks);
}

XmlSoruDeposu::XmlSoruDeposu(const QString& yol) : m_vt(db::Database::open(yol)) {}

XmlSoruDeposu::~XmlSoruDeposu() = default;

void XmlSoruDeposu::KurumlarDataDoldur(const clsXmlkurum& k)
{
    ++m_kayitSayisi;
    if (k.BankaM != m_sonBanka) {
        m_sonBanka = k.BankaM;
        m_soruNo = 0;
        ++m_bankaNo;
    }
    ++m_soruNo;
    const QString ne = QStringLiteral("Dosyanın %1. soru kaydı (Banka \"%2\", Kitapcik_A_No \"%3\") okunamadı")
                           .arg(m_kayitSayisi)
                           .arg(k.BankaM, k.sorusay);
    QVariantList d;
    try {
        // An empty count or question number is no number: the column refuses it.
        d = {sayiAlani(k.KitapcikSayiM, "Kitapcik_Sayisi", QVariant()), sayiAlani(k.sorusay, "Kitapcik_A_No", QVariant()),
             m_soruNo, sayiAlani(k.KitapB, "Kitapcik_B_No", 0), sayiAlani(k.KitapC, "Kitapcik_C_No", 0),
             sayiAlani(k.KitapD, "Kitapcik_D_No", 0), k.SeviyeM, k.BankaM, k.UniteM, k.KonuM, k.AltKonuM, k.DogruCevapM,
             sayiAlani(k.ZorlukDerecesiM, "ZorlukDerecesi", 0), k.KazaniMM1, k.guidMM1, k.KazaniMM2, k.guidMM2,
             k.KazaniMM3, k.guidMM3, k.KazaniMM4, k.guidMM4, k.KazaniMM5, k.guidMM5, m_bankaNo};
    } catch (const PlatformError& e) {
        throw PlatformError(e.number(), ne + QStringLiteral(": ") + e.description(), e.file());
    }
    QString yerler;
    for (int i = 0; i < d.size(); ++i)
        yerler += i ? QStringLiteral(",?") : QStringLiteral("?");
    try {
        m_vt->execute(QStringLiteral("insert into MyTablo values (%1)").arg(yerler), d, db::FailOnError);
    } catch (const PlatformError& e) {
        // Booklet A's number is the question's key in the scratch table: a second question under
        // it is named by that number, not by the database's words.
        if (e.number() == 3022)
            throw PlatformError(e.number(), ne + QStringLiteral(": %1 numaralı soru dosyada iki kez verilmiş (Kitapcik_A_No)")
                                                     .arg(d.at(1).toString()),
                                e.file());
        AktarimHatasi(e, ne);
    }
}

int XmlSoruDeposu::KitapcikSayisiniBul()
{
    int sayi = 1;
    auto rs = m_vt->openRecordset(QStringLiteral("select sum(Kitapcik_B_No) as B,sum(Kitapcik_C_No) as C ,"
                                                 "sum(Kitapcik_D_No) as D from mytablo"),
                                  db::RsType::Snapshot);
    for (const char* k : {"B", "C", "D"})
        if (N_TVALSayi(N_TVAR(rs->value(QString::fromLatin1(k)))) > 0)
            ++sayi;
    return sayi;
}

void XmlSoruDeposu::SoruNumaralariniDuzenle()
{
    const int kitapcik = KitapcikSayisiniBul();
    m_vt->execute(QStringLiteral("Delete from mytablo where DogruCevap='' or DogruCevap is null"), db::FailOnError);
    for (int k = 0; k < kitapcik; ++k) {
        const QString sutun = QString::fromLatin1(kKitapcikSutunu[k]);
        auto bankalar = m_vt->openRecordset(QStringLiteral("select banka,min(sorusirasi) as mn, max(sorusirasi) as mx "
                                                           "from mytablo group by banka order by min(sorusirasi)"),
                                            db::RsType::Snapshot);
        for (; !bankalar->eof(); bankalar->moveNext()) {
            auto rs = m_vt->openRecordset(QStringLiteral("select SoruSirasi from mytablo where sorusirasi>=? and "
                                                         "sorusirasi<=? order by %1, SoruSirasi").arg(sutun),
                                          {bankalar->value(QStringLiteral("mn")), bankalar->value(QStringLiteral("mx"))},
                                          db::RsType::Snapshot);
            QVariantList sorular;
            for (; !rs->eof(); rs->moveNext())
                sorular << rs->value(0);
            for (int i = 0; i < sorular.size(); ++i)
                m_vt->execute(QStringLiteral("update mytablo set %1=? where SoruSirasi=?").arg(sutun),
                              {i + 1, sorular.at(i)}, db::FailOnError);
        }
    }
}

QStringList XmlSoruDeposu::bankalar()
{
    QStringList liste{QString()};
    auto rs = m_vt->openRecordset(QStringLiteral("select banka from mytablo group by banka order by banka"),
                                  db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        liste << N_TVAR(rs->value(0), true).toString();
    return liste;
}

QString KonuKoduOlustur(const QString& dersAdi, const QString& konuAdi)
{
    QString kod = dersAdi.left(3);
    const QString konu = QString(konuAdi).remove(u' ');
    for (int i = 0; i < konu.size() && kod.size() < 10; i += 2)
        kod += konu.at(i);
    return kod;
}

QStringList EslenecekDersler(db::Database& sinav)
{
    QStringList liste;
    auto rs = sinav.openRecordset(QStringLiteral("Select sr_dersKodu, Sr_DersAdi from SoruSayilari where "
                                                 "Sr_SoruSayisi>0 order by sr_dersKodu"),
                                  db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        liste << N_TVAR(rs->value(0)) + QLatin1Char('-') + N_TVAR(rs->value(1));
    return liste;
}

QVector<SiraHatasi> XmlCevapAnahtariniYaz(db::Database& sinav, db::Database& depo, const QList<DersBankasi>& eslesme,
                                          const std::array<quint8, 5>& kitapcikVar)
{
    Islem islem(sinav);
    sinav.execute(QStringLiteral("delete from Kitap"), db::FailOnError);
    for (const DersBankasi& satir : eslesme) {
        const QStringList parca = satir.ders.split(u'-');
        const QVariant dersKodu = N_TVALSayi(parca.value(0));
        const QString dersAdi = parca.value(1);
        if (satir.banka.trimmed().isEmpty())
            continue;
        auto rs = depo.openRecordset(QStringLiteral("select * from mytablo where banka=? order by kitapcik_A_No"),
                                     {satir.banka}, db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString konu = N_TVAR(rs->value(QStringLiteral("Konu")), true).toString();
            // A topic the course has lends the question its code; a new one gets a code of its own.
            auto var = sinav.openRecordset(QStringLiteral("Select KonuKod from Konular where DersKod=? and KonuAd=?"),
                                           {dersKodu, konu.trimmed()}, db::RsType::Snapshot);
            const QString kod = var->eof() ? YeniKonuKodu(sinav, dersKodu.toInt(), KonuKoduOneki(dersAdi),
                                                          KonuKoduOlustur(dersAdi, konu))
                                           : N_TVAR(var->value(0));
            if (var->eof())
                sinav.execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (?, ?, ?)"),
                              {dersKodu, kod, konu.trimmed()}, db::FailOnError);
            QStringList guidler;
            for (int i = 1; i <= 5; ++i)
                if (const QString g = N_TVAR(rs->value(QStringLiteral("GUID%1").arg(i))); !g.isEmpty())
                    guidler << g;
            const QVariant a = rs->value(QStringLiteral("Kitapcik_A_No"));
            const QVariant cevap = rs->value(QStringLiteral("DogruCevap"));
            sinav.execute(QStringLiteral("insert into Kitap (k_derskodu, k_orjsoruno, k_kitapsira, k_secsoruno, "
                                         "k_kitap_A, k_kitap_B, k_kitap_C, k_kitap_D, k_konukod, k_konu, k_cevap_A, "
                                         "k_cevap_B, k_cevap_C, k_cevap_D, k_KazanimGuid) "
                                         "values (?, ?, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {dersKodu, a, a, a, rs->value(QStringLiteral("Kitapcik_B_No")),
                           rs->value(QStringLiteral("Kitapcik_C_No")), rs->value(QStringLiteral("Kitapcik_D_No")), kod,
                           konu, cevap, cevap, cevap, cevap, guidler.join(u',')},
                          db::FailOnError);
        }
    }
    // Checked as written: the key the evaluation would read.
    const QVector<SiraHatasi> hatalar = KayitliSiraHatalari(sinav, kitapcikVar);
    if (hatalar.isEmpty())
        islem.onayla();
    return hatalar;
}
