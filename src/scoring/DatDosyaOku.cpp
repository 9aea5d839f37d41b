#include "scoring/DatDosyaOku.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/codepage/OutsideText.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"
#include "scoring/AlanHaritasi.h"

#include <QFile>

namespace {

// A field of the key line, cut whether or not the field map marks it as read.
bool tanimli(const OptikAlan& a) { return a.uzunluk() > 0; }
QString kes(const OptikAlan& a, const QString& satir) { return satir.mid(a.ilk - 1, a.uzunluk()); }

struct Ders {
    int kod;
    QString ad;
    int soruSayisi;
    OptikAlan alan;
};

void mesaj(const QString& metin, Icon simge = Icon::Information)
{
    MessageBoxService::instance().show({metin, QStringLiteral("Dikkat"), Buttons::Ok, simge, 0, nullptr});
}

bool sifirMi(const QString& alan)
{
    const QString t = alan.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'0'; });
}

bool gecerliCevap(const QString& cevap)
{
    static const QString izinli = QStringLiteral("ABCDEXI ");
    return std::all_of(cevap.begin(), cevap.end(), [](QChar c) { return izinli.contains(c); });
}

QStringList satirlar(const QString& yol)
{
    QFile f(yol);
    openForReading(f);
    // Room for a hundred thousand sheets; a bigger file is no reader's data file.
    constexpr qint64 enFazla = qint64(64) << 20;
    QString metin = codepage::outsideTextOf(readAllWithin(f, enFazla), yol);
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin.split(u'\n');
}

bool aKitapcigiVar(db::Database& vt)
{
    auto rs = vt.openRecordset(QStringLiteral("select count(*) from Kitap where k_kitapsira = 4 and "
                                              "trim(coalesce(k_cevap_A, '')) <> ''"),
                               db::RsType::Snapshot);
    return rs->value(0).toInt() > 0;
}

// Stores one booklet's key: the q-th answer of a course is the letter at place q of that
// booklet. Booklet A places equal the question numbers; a question without a row gets one.
// For booklets B to D the letter goes to the question that stands at place q, or, when no
// question has a place there yet, to question q, which then takes that place. The booklet is
// stored whole or not at all.
void kitapcikYaz(db::Database& vt, int k, const QList<Ders>& dersler, const QString& satir)
{
    Islem islem(vt);
    const QChar harf(u'A' + k - 1);
    const QString yer = QStringLiteral("k_kitap_%1").arg(harf), cevap = QStringLiteral("k_cevap_%1").arg(harf);
    for (const Ders& d : dersler) {
        const QString cevaplar = kes(d.alan, satir);
        for (int q = 1; q <= d.soruSayisi; ++q) {
            const QString c = cevaplar.mid(q - 1, 1).trimmed();
            auto var = vt.openRecordset(QStringLiteral("select count(*) from Kitap where k_derskodu = ? and "
                                                       "k_kitapsira = 4 and k_orjsoruno = ?"),
                                        {d.kod, q}, db::RsType::Snapshot);
            if (var->value(0).toInt() == 0)
                vt.execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, "
                                          "k_kitap_A, k_konukod, k_konu) values (?, 4, ?, ?, ?, '0', '')"),
                           {d.kod, q, q, q}, db::FailOnError);
            if (k == 1 || vt.execute(QStringLiteral("update Kitap set %1 = ? where k_derskodu = ? and "
                                                    "k_kitapsira = 4 and %2 = ?").arg(cevap, yer),
                                     {c, d.kod, q}, db::FailOnError) == 0)
                vt.execute(QStringLiteral("update Kitap set %1 = ?, %2 = ? where k_derskodu = ? and "
                                          "k_kitapsira = 4 and k_orjsoruno = ?").arg(yer, cevap),
                           {q, c, d.kod, q}, db::FailOnError);
        }
    }
    islem.onayla();
}

bool oku(const QString& yol, bool& bulundu)
{
    db::Database& vt = sinavDb();
    QList<Ders> dersler;
    {
        auto rs = vt.openRecordset(QStringLiteral("select Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi from SoruSayilari "
                                                  "where Sr_SoruSayisi > 0 order by Sr_DersKodu"),
                                   db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext())
            dersler.append({int(N_TVALSayi(rs->value(0))), N_TVAR(rs->value(1)), int(N_TVALSayi(rs->value(2))), {}});
    }
    if (dersler.isEmpty()) {
        mesaj(QStringLiteral("Sınavın hiçbir dersine soru sayısı girilmemiş. Önce ders soru sayılarını giriniz."));
        return false;
    }
    bool besDers = false;
    {
        auto rs = vt.openRecordset(QStringLiteral("select Sb_BesDers from SabitBilgiler"), db::RsType::Snapshot);
        besDers = !rs->eof() && N_TVALSayi(rs->value(0)) == 1;
    }
    const AlanHaritasi harita = AlanHaritasi::oku(vt, ctx().AktifSinavNo);
    const OptikAlan& numara = harita.alanlar[1];
    const OptikAlan& kitapcik = harita.alanlar[4];
    for (Ders& d : dersler)
        d.alan = harita.dersAlani(d.kod, besDers);
    if (!tanimli(numara) || !tanimli(kitapcik)) {
        mesaj(QStringLiteral("Sınavın optik form tanımında öğrenci numarası ve kitapçık alanlarının yerleri "
                             "tanımlanmamış. Önce optik form parametrelerini kaydediniz."));
        return false;
    }
    for (const Ders& d : dersler)
        if (!tanimli(d.alan)) {
            mesaj(d.ad + QStringLiteral(" dersinin cevap alanı optik form tanımında tanımlanmamış."));
            return false;
        }

    bool aVar = aKitapcigiVar(vt);
    for (const QString& satir : satirlar(yol)) {
        if (!sifirMi(kes(numara, satir)))
            continue;
        const QString harf = kes(kitapcik, satir).trimmed().toUpper();
        if (harf.size() != 1 || harf.at(0) < u'A' || harf.at(0) > u'D')
            continue;
        const int k = harf.at(0).unicode() - u'A' + 1;
        if (ctx().KitapcikVar[k] != 1)
            continue;
        if (k > 1 && !aVar) {
            mesaj(QStringLiteral("A kitapçığının bilgilerini işlemeden diğer kitapçıkları sisteme işleyemezsiniz."));
            return false;
        }
        // A line that ends before a course's last question (or a field map narrower than the
        // course) would store blanks as that course's key.
        for (const Ders& d : dersler)
            if (const qsizetype var = kes(d.alan, satir).size(); var < d.soruSayisi) {
                mesaj(harf + QStringLiteral(" kitapçığının cevap anahtarı satırında ") + d.ad
                          + QStringLiteral(" dersinin %1 sorusundan yalnız %2 tanesinin yeri var. Sınavın soru "
                                           "sayısını karşılamayan anahtar işlenmedi.")
                                .arg(d.soruSayisi)
                                .arg(var),
                      Icon::Critical);
                return false;
            }
        for (const Ders& d : dersler)
            if (!gecerliCevap(kes(d.alan, satir).left(d.soruSayisi))) {
                mesaj(harf + QStringLiteral(" kitapçığının cevap anahtarında ") + d.ad
                          + QStringLiteral(" dersine ait geçersiz bir cevap var. Cevaplar A, B, C, D, E, X, I "
                                           "ya da boş olabilir."),
                      Icon::Critical);
                return false;
            }
        const Answer cevap = MessageBoxService::instance().show(
            {harf + QStringLiteral(" kitabına ait cevap anahtarı bulunmuştur.İşlenmesini ister misiniz?"),
             QStringLiteral("Dikkat"), Buttons::YesNo, Icon::Question, 0, nullptr});
        if (cevap != Answer::Yes)
            continue;
        kitapcikYaz(vt, k, dersler, satir);
        bulundu = true;
        aVar = aVar || k == 1;
    }
    return true;
}

} // namespace

bool DatDosyaOku(const QString& yol, bool& bulundu)
{
    bulundu = false;
    try {
        return oku(yol, bulundu);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("DatDosyaOku"), true);
        return false;
    }
}
