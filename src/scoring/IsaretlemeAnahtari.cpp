#include "scoring/IsaretlemeAnahtari.h"

#include "core/Databases.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "scoring/CevapDuzeni.h"
#include "scoring/OgrenciBakis.h"


#include <QHash>
#include <QSet>
#include <QScopeGuard>

namespace {

// A key letter in upper case. A cancel mark typed in lower case is stored "İ" (the Turkish capital
// of "i") or "i"; both cancel the question as "I" does, so they show as "I" wherever the key is
// shown, and a report card marks no answer to a cancelled question wrong.
QString anahtarHarfi(const QVariant& deger)
{
    const QString harf = TurkceBuyukHarf(N_TVAR(deger).trimmed());
    return harf == QStringLiteral("İ") ? QStringLiteral("I") : harf;
}

} // namespace

QString IsaretlemeAnahtari::redMetni() const
{
    if (hatalar.isEmpty())
        return duzenRed.isEmpty() || kitapcikRed.isEmpty() ? duzenRed + kitapcikRed
                                                          : duzenRed + QStringLiteral("\r\n") + kitapcikRed;
    return SiraHatalariMetni(hatalar) + QStringLiteral("\r\nCevap anahtarı düzeltilmeden değerlendirme yapılamaz.");
}

IsaretlemeAnahtari IsaretlemeAnahtariniOku(db::Database& sinavDb, const std::array<quint8, 5>& kitapcikVar)
{
    return IsaretlemeAnahtariniOku(sinavDb, SiraDersleri(sinavDb), kitapcikVar);
}

IsaretlemeAnahtari OgrenciAnahtariniOku(db::Database& sinavDb, const std::array<quint8, 5>& kitapcikVar)
{
    const QVector<SiraDersi> dersler = SiraDersleri(sinavDb);
    IsaretlemeAnahtari a = IsaretlemeAnahtariniOku(sinavDb, dersler, kitapcikVar);
    if (!a.hatalar.isEmpty())
        return a;
    // A student's booklet of a course with questions reads when it names a booklet (A to D in
    // either case) that has the course's key: an empty letter, another letter or a booklet
    // without the key would be marked against a booklet guessed. A blank sheet is marked in its
    // booklet where that reads (a question right for every answer, "X", counts on it); one whose
    // booklet does not read has no mark that a booklet could change, and is left as it stands
    // rather than stopping the whole exam's marking. A student whose sheet was not read (no answer
    // string) is marked on no road and needs none.
    QVector<int> kodlar;
    for (const SiraDersi& d : dersler)
        if (d.soruSayisi > 0 && d.kod >= 1 && d.kod <= 10)
            kodlar.append(d.kod);
    QStringList numaralar;
    QSet<QString> gorulen;
    // The string is cut by today's counts: one stored under other counts is not marked at all.
    // Read with the students' booklets, in one pass over their rows.
    CevapDuzeniDenetimi duzen(dersler);
    const int cevapSutunu = KitapcikTurleri::EkSutun;
    const auto satir = [&](const KitapcikTurleri& turler, const db::Statement& rs) {
        const QString numara = rs.text(0).trimmed();
        const KitapcikTurleri::Ogrenci ogrenci = turler.bul(numara);
        if (!ogrenci || gorulen.contains(numara))
            return;
        gorulen.insert(numara);
        if (rs.value(cevapSutunu).isNull())
            return;
        const QString cevap = rs.text(cevapSutunu);
        duzen.okunur(numara, cevap, rs.value(cevapSutunu + 1));
        if (BosKagit(cevap))
            return;
        for (int kod : std::as_const(kodlar))
            if (!KitapcikAnahtariVar(a.tablo, KitapcikTurleri::kitapcik(ogrenci, qint16(kod)), kod)) {
                numaralar.append(numara);
                break;
            }
    };
    (void)KitapcikTurleri::oku(sinavDb, CevapVeDuzeniSutunlari(sinavDb), satir);
    if (!numaralar.isEmpty())
        a.kitapcikRed = OkunamayanKitapcikMetni(numaralar);
    a.duzenRed = duzen.red();
    return a;
}

bool KitapcikAnahtariVar(const AnahtarTablosu& tablo, int kitapcik, int dersKodu)
{
    return kitapcik >= 1 && kitapcik <= 4 && dersKodu >= 1 && dersKodu <= 10
        && !tablo.satirlar[size_t(10 * (kitapcik - 1) + dersKodu)].isEmpty();
}

bool BosKagit(QStringView cevap)
{
    return cevap.trimmed().isEmpty();
}

IsaretlemeAnahtari DigerSinavAnahtariniOku(db::Database& sinavDb)
{
    std::array<quint8, 5> kitapcikVar{};
    auto rs = sinavDb.openRecordset(QStringLiteral("select Sb_KitapA, Sb_KitapB, Sb_KitapC, Sb_KitapD from SabitBilgiler"),
                                    db::RsType::Snapshot);
    if (!rs->eof())
        for (int b = 1; b <= 4; ++b)
            kitapcikVar[b] = quint8(N_TVALSayi(rs->value(b - 1)));
    rs->close();
    return OgrenciAnahtariniOku(sinavDb, kitapcikVar);
}

IsaretlemeAnahtari IsaretlemeAnahtariniOku(db::Database& anahtarDb, const QVector<SiraDersi>& dersler,
                                           const std::array<quint8, 5>& kitapcikVar)
{
    IsaretlemeAnahtari a;
    a.hatalar = KitapcikSiraHatalari(KayitliSoruYerleri(anahtarDb), dersler, kitapcikVar, true);
    if (!a.uygun())
        return a;
    QHash<int, int> soruSayilari;
    for (const SiraDersi& d : dersler)
        soruSayilari.insert(d.kod, d.soruSayisi);
    // Columns 1 to 4 the places of booklets A to D, 5 to 8 their letters.
    db::Statement rs(anahtarDb, QStringLiteral("select k_derskodu, k_kitap_A, k_kitap_B, k_kitap_C, k_kitap_D, k_cevap_A, "
                                               "k_cevap_B, k_cevap_C, k_cevap_D from Kitap where k_kitapsira = 4 "
                                               "order by rowid"));
    rs.query();
    while (rs.next()) {
        const int kod = int(N_TVALSayi(rs.value(0)));
        if (kod < 1 || kod > 10)
            continue;
        for (int b = 1; b <= 4; ++b) {
            const int yer = int(N_TVALSayi(rs.value(b)));
            // A course marks as many questions as it has; the places of a booklet not in use are
            // not checked, and one beyond the count marks nothing.
            if (yer < 1 || yer > soruSayilari.value(kod))
                continue;
            const int r = 10 * (b - 1) + kod;
            const QVariant harf = rs.value(4 + b);
            for (AnahtarTablosu* t : {&a.tablo, &a.kayitli})
                if (t->satirlar[r].size() < yer)
                    t->satirlar[r].resize(yer);
            a.tablo.satirlar[r][yer - 1] = anahtarHarfi(harf);
            a.kayitli.satirlar[r][yer - 1] = N_TVAR(harf, true).toString();
        }
    }
    return a;
}

bool CalismaAnahtariUygun()
{
    const bool acti = !ctx().SinavDbAcik;
    if (acti)
        VeriDosyalariniAc(SINAV_DB);
    const auto kapat = qScopeGuard([acti] {
        if (acti && ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    });
    const IsaretlemeAnahtari anahtar = OgrenciAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    if (anahtar.uygun())
        return true;
    MessageBoxService::instance().show(
        {anahtar.redMetni(), QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation, 0, nullptr});
    return false;
}
