#include "linked/DersaneyeSinavAktar.h"

#include "core/SinavaGirenler.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/PersonNames.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "linked/BagliSonuclar.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"
#include "scoring/OgrenciBakis.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QCoreApplication>

#include <optional>

namespace {

// The right and wrong columns of the six course groups.
const std::array<QString, 6> dogruSutunlari{QStringLiteral("tur_d"), QStringLiteral("mat_d"), QStringLiteral("fen_d"),
                                            QStringLiteral("sos_d"), QStringLiteral("dil_d"), QStringLiteral("DinKulturu_d")};
const std::array<QString, 6> yanlisSutunlari{QStringLiteral("tur_y"), QStringLiteral("mat_y"), QStringLiteral("fen_y"),
                                             QStringLiteral("sos_y"), QStringLiteral("dil_y"), QStringLiteral("DinKulturu_y")};

// The course-management program reads a stored exam's topic-scan nets with four wrong answers
// cancelling a right one, whatever this exam's own divisor is.
constexpr double kttNetBoleni = 4;

struct SinavDbKullanimi {
    bool acti = false;
    SinavDbKullanimi()
    {
        if (!ctx().SinavDbAcik) {
            VeriDosyalariniAc(SINAV_DB);
            acti = true;
        }
    }
    ~SinavDbKullanimi()
    {
        if (acti && ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    }
};

// `tarih`: the exam's date as every row writes it, Null when it is no date.
NotlarKaydi notlarKaydi(const db::Recordset& rs, qint32 numara, const QHash<qint32, QString>& cevaplar,
                        const KitapcikTurleri& kitapciklar, const QVariant& tarih)
{
    const auto alan = [&](const QString& ad) { return rs.value(ad); };
    NotlarKaydi k;
    k.numara = numara;
    k.ad = AyrilanAd;
    k.soyad = AyrilanSoyad;
    // Cut before it is trimmed: a class stored with a leading blank keeps one character less.
    k.sinif = Regional::text(alan(QStringLiteral("cev_ogrsnf"))).value_or(QString()).left(6).trimmed();
    for (size_t g = 0; g < dogruSutunlari.size(); ++g) {
        k.dogru[g] = BagliSayi(alan(dogruSutunlari[g]));
        k.yanlis[g] = BagliSayi(alan(yanlisSutunlari[g]));
    }
    // The booklet the answers are marked in.
    k.kitapcik = YazilanKitapcik(kitapciklar, QString::number(numara), alan(QStringLiteral("kitapcinsi")).toString());
    k.tarih = tarih;
    k.cevaplar = cevaplar.value(numara);
    k.toplam = N_TVALSayi(alan(QStringLiteral("Toplampuan")));
    k.sinTop = BagliSayi(alan(QStringLiteral("cev_sin_top")));
    k.derTop = BagliSayi(alan(QStringLiteral("cev_der_top")));
    return k;
}

// The course of a topic-scan student as its scoring chose it: from the working exam's question
// counts and the student's own answers, never from what an earlier evaluation left behind.
int kttDersGrubu(const db::Recordset& rs, const PuanlamaAyarlari& a)
{
    GrupSayilari s;
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g) {
        s.dogru[size_t(g)] = N_TVALSayi(rs.value(dogruSutunlari[size_t(g - 1)]));
        s.yanlis[size_t(g)] = N_TVALSayi(rs.value(yanlisSutunlari[size_t(g - 1)]));
    }
    return KttDersGrubu(s, a);
}

bool soruluDersVar(const PuanlamaAyarlari& a)
{
    for (int g = grup::Turkce; g <= grup::YabanciDil; ++g)
        if (a.grupSoruSayisi[size_t(g)] > 0)
            return true;
    return false;
}

KonuTaramaKaydi konuTaramaKaydi(const db::Recordset& rs, qint32 numara)
{
    const auto alan = [&](const QString& ad) { return rs.value(ad); };
    const QString onek = puanlama().AktifDersOnEki.trimmed();
    KonuTaramaKaydi k;
    k.numara = numara;
    k.ad = AyrilanAd;
    k.soyad = AyrilanSoyad;
    k.sinif = N_TVAR(alan(QStringLiteral("cev_ogrsnf")));
    k.soruSayisi = puanlama().AktifDersSoruSayisi;
    const qint16 dogru = Regional::cint(N_TVALSayi(alan(onek + QStringLiteral("d"))));
    const qint16 yanlis = Regional::cint(N_TVALSayi(alan(onek + QStringLiteral("y"))));
    k.dogru = dogru;
    k.yanlis = yanlis;
    k.bos = k.soruSayisi - (qint32(dogru) + yanlis);
    k.net = dogru - yanlis / kttNetBoleni;
    k.basari = N_TVALSayi(alan(QStringLiteral("kttpuan")));
    k.tarih = BagliTarih(ctx().AktifSinavTarihi);
    k.dershaneSira = BagliSayi(alan(QStringLiteral("cev_der_top")));
    k.sinifSira = BagliSayi(alan(QStringLiteral("cev_sin_top")));
    k.subeSira = BagliSayi(alan(QStringLiteral("cev_sube_top")));
    return k;
}

} // namespace

void DersaneyeSinavAktar()
{
    try {
        SoruSayilariniYukle();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Dersaneye Sınav Aktar"), true);
        return;
    }
    if (!DersaneDosyasiVarMi())
        return;
    auto& p = puanlama();
    const bool ktt = KttSinaviMi(ctx().AktifSinavNo);
    const PuanlamaAyarlari kttAyarlari = CalismaAyarlari(ktt);
    if (ktt && !soruluDersVar(kttAyarlari)) {
        MessageBoxService::instance().show({QStringLiteral("Sınavın soru sayısı girilmiş bir dersi olmadığından konu tarama "
                                                           "sonuçları aktarılamadı."),
                                            QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation});
        return;
    }
    ImlecBekle();
    // The question count of each course, read once per run.
    std::array<std::optional<qint16>, 6> dersSoruSayilari;
    int aktarilan = 0;
    try {
        SinavDbKullanimi sinav;
        BagliSonucYazici yazici(ktt);
        const QHash<qint32, QString> cevaplar = ktt ? QHash<qint32, QString>() : OgrenciCevaplariniGetir();
        const QVariant tarih = TarihKontrol(ctx().AktifSinavTarihi) ? BagliTarih(ctx().AktifSinavTarihi) : QVariant();
        const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(sinavDb());
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from %1 order by cev_ogrno").arg(SinavaGirenler()), db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const qint32 numara = Regional::clng(BagliSayi(rs->value(QStringLiteral("cev_ogrno"))));
            // A row without a number has no key in the linked program.
            if (numara == 0)
                continue;
            AdSoyadAyir(N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad"))));
            ++aktarilan;
            if (!ktt) {
                yazici.yaz(notlarKaydi(*rs, numara, cevaplar, kitapciklar, tarih));
                QCoreApplication::processEvents();
            }
            else {
                const int g = kttDersGrubu(*rs, kttAyarlari);
                AktifDersiYaz(g, kttAyarlari);
                auto& soruSayisi = dersSoruSayilari[size_t(g)];
                if (!soruSayisi)
                    soruSayisi = DersSoruSayisiGetir(p.AktifDersAdi);
                p.AktifDersSoruSayisi = *soruSayisi;
                yazici.yaz(konuTaramaKaydi(*rs, numara));
            }
        }
        // Nothing to send leaves the linked program as it was, its pointer to this exam included.
        if (aktarilan > 0)
            yazici.onayla();
    } catch (const PlatformError& e) {
        ImlecNormal();
        BagliAktarimHatasiGoster(e, QStringLiteral("Dersaneye Sınav Aktar"), true);
        return;
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    ImlecNormal();
    if (aktarilan == 0) {
        MessageBoxService::instance().show({QStringLiteral("Dershaneye hiçbir öğrenci aktarılmadı: sınavda numarası olan "
                                                           "öğrenci kaydı yok."),
                                            QStringLiteral("Dikkat"), Buttons::Ok, Icon::Information});
        return;
    }
    MessageBoxService::instance().show({QStringLiteral("Dershaneye sınav aktarım işlemi başarıyla tamamlanmıştır."),
                                        QStringLiteral("Dikkat"), Buttons::Ok, Icon::Information});
}

QHash<qint32, QString> OgrenciCevaplariniGetir()
{
    QHash<qint32, QString> cevaplar;
    try {
        SinavDbKullanimi sinav;
        // The sheets read: a row without answers is no sheet of a student's.
        auto rs = sinavDb().openRecordset(QStringLiteral("select ogr_numara, ogr_cevap from OgrenciCevaplari where %1")
                                              .arg(GirenCevapKosulu()),
                                          db::RsType::ForwardOnly);
        for (; !rs->eof(); rs->moveNext())
            if (!cevaplar.contains(rs->value(0).toInt()))
                cevaplar.insert(rs->value(0).toInt(), CevapDizisi(rs->value(1)));
    } catch (const PlatformError&) {
        cevaplar.clear();
    }
    QCoreApplication::processEvents();
    return cevaplar;
}

qint16 DersSoruSayisiGetir(const QString& dersAdi)
{
    qint16 sayi = 0;
    try {
        SinavDbKullanimi sinav;
        auto rs = sinavDb().openRecordset(QStringLiteral("select Sr_SoruSayisi, Sr_DersAdi from SoruSayilari"),
                                          db::RsType::Snapshot);
        const QString aranan = TurkceBuyukHarf(dersAdi.trimmed());
        for (; !rs->eof(); rs->moveNext())
            if (TurkceBuyukHarf(N_TVAR(rs->value(1))) == aranan) {
                sayi = Regional::cint(N_TVALSayi(rs->value(0)));
                break;
            }
    } catch (const PlatformError&) {
        sayi = 0;
    }
    QCoreApplication::processEvents();
    return sayi;
}
