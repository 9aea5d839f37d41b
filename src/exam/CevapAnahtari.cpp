#include "exam/CevapAnahtari.h"

#include "core/ContextLoading.h"
#include "core/ExamRecords.h"
#include "core/GridHelpers.h"
#include "core/Islem.h"
#include "core/TextHelpers.h"
#include "core/TurkishLetters.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "exam/KonuTablosu.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QColor>

#include <algorithm>
#include <limits>

using namespace ck;

const QStringList& ck::harfler()
{
    static const QStringList liste{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                   QStringLiteral("E"), QStringLiteral("X"), QStringLiteral("I")};
    return liste;
}

GridDesign CevapAnahtariTasarimi()
{
    const CellType harf = CellType::comboBox(harfler());
    // A place is typed as a number and checked against the course's count, or chosen from the list.
    const CellType yer = CellType::comboBox({}, true);
    GridDesign t;
    t.columns = {{QStringLiteral("Ders Adı"), 14.5, false, CellType::text()},
                 {QStringLiteral("derskodu"), 0, true, CellType::text()},
                 {QStringLiteral("Konu"), 23, false, CellType::text(250)},
                 {QStringLiteral("konukod"), 0, true, CellType::text()},
                 {QStringLiteral("A kitabı"), 5.5, false, CellType::integer(1, 99999999)},
                 {QStringLiteral("Doğru Cevap"), 5.5, false, harf},
                 {QStringLiteral("B kitabı"), 5.5, false, yer},
                 {QStringLiteral("Doğru Cevap"), 5.5, false, harf},
                 {QStringLiteral("C kitabı"), 5.5, false, yer},
                 {QStringLiteral("Doğru Cevap"), 5.5, false, harf},
                 {QStringLiteral("D kitabı"), 5.5, false, yer},
                 {QStringLiteral("Doğru Cevap"), 5.5, false, harf},
                 {QString(), 0, true, CellType::text(1)},
                 {QStringLiteral("Kazanım"), 6.37, false, CellType::staticText()},
                 {QString(), 0, true, CellType::text(250)}};
    return t;
}

int AnahtarSayisi(const QString& metin)
{
    return int(Regional::parseWholeNumber(metin, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
                   .value_or(0));
}

namespace {
int sayi(const GridTable& grid, int r, int c)
{
    return AnahtarSayisi(grid.cellText(r, c));
}
QString metin(const GridTable& grid, int r, int c)
{
    return grid.cellText(r, c).trimmed();
}
QString konumMetni(const QVariant& deger)
{
    const int n = AnahtarSayisi(N_TVAR(deger));
    return n == 0 ? QString() : QString::number(n);
}
} // namespace

void CevapSatirlariniKur(db::Database& vt, GridTable& grid)
{
    static const QColor mavi(185, 209, 247), sari(255, 255, 200), kirmizi(255, 204, 204);
    grid.setMaxRows(0);
    auto rs = vt.openRecordset(KullanilanDerslerSorgusu(), db::RsType::Snapshot);
    QColor renk = mavi;
    for (; !rs->eof(); rs->moveNext()) {
        const int n = AnahtarSayisi(N_TVAR(rs->value(QStringLiteral("sr_sorusayisi"))));
        if (n <= 0)
            continue;
        const QString ad = N_TVAR(rs->value(QStringLiteral("sr_dersadi")));
        const QString kod = QString::number(AnahtarSayisi(N_TVAR(rs->value(QStringLiteral("sr_derskodu")))));
        QStringList yerler;
        for (int q = 1; q <= n; ++q)
            yerler << QString::number(q);
        const int ilk = grid.maxRows() + 1;
        grid.setMaxRows(grid.maxRows() + n);
        for (int q = 1; q <= n; ++q) {
            const int r = ilk + q - 1;
            grid.setCellText(r, DersAdi, ad);
            grid.setCellText(r, DersKodu, kod);
            grid.setCellText(r, KitapA, QString::number(q));
            grid.setCellText(r, Kazanim, QStringLiteral("Ekle"));
            for (int k = 2; k <= 4; ++k)
                grid.setCellItems(r, sira(k), yerler);
            for (int c : {int(DersAdi), int(DersKodu), int(Konu), int(CevapA), int(CevapB), int(CevapC), int(CevapD)})
                grid.setBackColor(r, c, renk);
            for (int k = 1; k <= 4; ++k)
                grid.setBackColor(r, sira(k), kirmizi);
        }
        renk = renk == mavi ? sari : mavi;
    }
}

void CevapAnahtariniOku(db::Database& vt, GridTable& grid)
{
    auto rs = vt.openRecordset(QStringLiteral("Kitap"), db::RsType::Table);
    rs->setIndex(QStringLiteral("indexim"));
    QString onceki;
    int numara = 1;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const QString kod = grid.cellText(r, DersKodu);
        if (kod != onceki) {
            onceki = kod;
            numara = 1;
        }
        rs->seek(QStringLiteral("="), {AnahtarSayisi(kod), 4, numara});
        ++numara;
        if (rs->noMatch())
            continue;
        grid.setCellText(r, DersKodu, QString::number(AnahtarSayisi(N_TVAR(rs->value(QStringLiteral("k_derskodu"))))));
        grid.setCellText(r, Konu, N_TVAR(rs->value(QStringLiteral("k_konu"))));
        grid.setCellText(r, KonuKodu, N_TVAR(rs->value(QStringLiteral("k_konukod"))));
        static const char* const kitaplar[] = {"k_kitap_A", "k_kitap_B", "k_kitap_C", "k_kitap_D"};
        static const char* const cevaplar[] = {"k_cevap_a", "k_cevap_b", "k_cevap_c", "k_cevap_d"};
        for (int k = 1; k <= 4; ++k) {
            grid.setCellText(r, sira(k), konumMetni(rs->value(QLatin1String(kitaplar[k - 1]))));
            grid.setCellText(r, sira(k) + 1, N_TVAR(rs->value(QLatin1String(cevaplar[k - 1]))));
        }
        grid.setCellText(r, EskiCevapA, N_TVAR(rs->value(QStringLiteral("k_cevap_a"))));
        const QString guid = N_TVAR(rs->value(QStringLiteral("k_KazanimGuid")));
        grid.setCellText(r, KazanimGuid, guid);
        grid.setCellText(r, Kazanim, guid.isEmpty() ? QStringLiteral("Ekle") : QStringLiteral("Detay"));
    }
}

namespace {
void satirlariYaz(db::Database& vt, const GridTable& grid)
{
    vt.execute(QStringLiteral("Delete * from Kitap where k_kitapsira=4"), db::FailOnError);
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const int c = sayi(grid, r, DersKodu);
        const int q = sayi(grid, r, KitapA);
        auto rs = vt.openRecordset(
            QStringLiteral("Select * from kitap where k_kitapsira=4 And k_derskodu=? And k_orjsoruno=?"), {c, q},
            db::RsType::Dynaset);
        if (rs->eof())
            rs->addNew();
        else
            rs->edit();
        auto yer = [&](int sutun) { const int v = sayi(grid, r, sutun); return v == 0 ? q : v; };
        rs->setValue(QStringLiteral("k_derskodu"), c);
        rs->setValue(QStringLiteral("k_konu"), metin(grid, r, Konu));
        rs->setValue(QStringLiteral("k_konukod"), metin(grid, r, KonuKodu));
        rs->setValue(QStringLiteral("k_orjsoruno"), q);
        rs->setValue(QStringLiteral("k_secsoruno"), q);
        rs->setValue(QStringLiteral("k_kitap_A"), q);
        rs->setValue(QStringLiteral("k_kitap_B"), yer(KitapB));
        rs->setValue(QStringLiteral("k_kitap_C"), yer(KitapC));
        rs->setValue(QStringLiteral("k_kitap_D"), yer(KitapD));
        rs->setValue(QStringLiteral("k_cevap_a"), metin(grid, r, CevapA));
        rs->setValue(QStringLiteral("k_cevap_b"), metin(grid, r, CevapB));
        rs->setValue(QStringLiteral("k_cevap_c"), metin(grid, r, CevapC));
        rs->setValue(QStringLiteral("k_cevap_d"), metin(grid, r, CevapD));
        rs->setValue(QStringLiteral("k_kitapsira"), 4);
        rs->setValue(QStringLiteral("k_KazanimGuid"), metin(grid, r, KazanimGuid));
        rs->update();
        rs->close();
    }
}
} // namespace

void CevapAnahtariniKaydet(db::Database& vt, GridTable& grid)
{
    // The grid's topics as they were, for a save that fails after KonulariEsitle changed them.
    QList<std::pair<QString, QString>> konular;
    for (int r = 1; r <= grid.maxRows(); ++r)
        konular.append({grid.cellText(r, Konu), grid.cellText(r, KonuKodu)});
    try {
        Islem islem(vt);
        KonulariEsitle(vt, grid);
        satirlariYaz(vt, grid);
        islem.onayla();
    } catch (...) {
        for (int r = 1; r <= konular.size(); ++r) {
            grid.setCellText(r, Konu, konular.at(r - 1).first);
            grid.setCellText(r, KonuKodu, konular.at(r - 1).second);
        }
        throw;
    }
}

QVector<SiraHatasi> IzgaraSiraHatalari(const GridTable& grid, const std::array<quint8, 5>& kitapcikVar,
                                       bool kaydedilecek)
{
    QVector<SoruYerleri> sorular;
    QVector<SiraDersi> dersler;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const int kod = sayi(grid, r, DersKodu);
        if (dersler.isEmpty() || dersler.last().kod != kod)
            dersler.append({kod, metin(grid, r, DersAdi), 0});
        const int kacinci = ++dersler.last().soruSayisi;
        SoruYerleri s;
        s.dersKodu = kod;
        const int a = sayi(grid, r, KitapA);
        s.soru = a != 0 ? a : kacinci;
        for (int k = 1; k <= 4; ++k) {
            if (!metin(grid, r, sira(k)).isEmpty())
                s.yer[k] = sayi(grid, r, sira(k));
            else if (kaydedilecek) {
                s.yer[k] = a;
                s.doldurulan[k] = true;
            }
        }
        sorular.append(s);
    }
    return KitapcikSiraHatalari(sorular, dersler, kitapcikVar);
}

void CevapAnahtariKopyala(const GridTable& kaynak, GridTable& hedef)
{
    hedef.applyDesign(CevapAnahtariTasarimi());
    hedef.setMaxRows(kaynak.maxRows());
    for (int r = 1; r <= kaynak.maxRows(); ++r)
        for (int c = 1; c <= SutunSayisi; ++c)
            hedef.setCellText(r, c, kaynak.cellText(r, c));
}

QString BosCevapBul(const GridTable& grid, const std::array<quint8, 5>& kitapcikVar)
{
    static const QString bosCevap = QStringLiteral(".nci satırda boş cevap bulunmaktadır.");
    static const QString bosSira = QStringLiteral(".nci satırda boş soru sayısı bulunmaktadır.");
    auto basi = [](int k) { return QStringLiteral("%1 kitapçığı içerisinde ").arg(QChar(u'A' + k - 1)); };
    for (int r = 1; r <= grid.maxRows(); ++r) {
        if (metin(grid, r, CevapA).isEmpty())
            return basi(1) + QString::number(r) + bosCevap;
        for (int k = 2; k <= 4; ++k) {
            if (kitapcikVar[k] != 1)
                continue;
            if (metin(grid, r, sira(k)).isEmpty())
                return basi(k) + QString::number(r) + bosSira;
            if (metin(grid, r, sira(k) + 1).isEmpty())
                return basi(k) + QString::number(r) + bosCevap;
        }
    }
    return QString();
}

void DigerKitapcikCevaplariniYaz(GridTable& grid, int satir, const std::array<quint8, 5>& kitapcikVar)
{
    const QString a = TurkceBuyukHarf(metin(grid, satir, CevapA));
    const QString harf = a.isEmpty() ? QStringLiteral(" ") : a.left(1);
    for (int k = 2; k <= 4; ++k)
        if (kitapcikVar[k] == 1)
            grid.setCellText(satir, sira(k) + 1, harf);
}

void KitapcikSirasiniIsle(GridTable& grid, int sutun, int satir)
{
    if (sutun != KitapA && sutun != KitapB && sutun != KitapC && sutun != KitapD)
        return;
    const QString k = grid.cellText(satir, DersKodu);
    const int n = DersSoruSayisi(AnahtarSayisi(k));
    const int p = sayi(grid, satir, sutun);
    QVector<bool> kullanildi(n + 1, false);
    int cakisan = 0;
    bool aSirasiVar = false;
    for (int r = 1; r <= grid.maxRows(); ++r) {
        if (grid.cellText(r, DersKodu) != k)
            continue;
        if (p != 0 && sayi(grid, r, KitapA) == p)
            aSirasiVar = true;
        const int v = sayi(grid, r, sutun);
        if (v > n || v < 0)
            continue;
        kullanildi[v] = true;
        if (p != 0 && v == p && r != satir)
            cakisan = r;
    }
    const int bos = int(std::find(kullanildi.begin() + 1, kullanildi.end(), false) - kullanildi.begin());
    if (bos > n)
        return;
    if (cakisan) {
        grid.setCellText(cakisan, sutun, QString::number(bos));
        grid.setCellText(satir, sutun + 1, metin(grid, satir, CevapA));
        grid.setCellText(cakisan, sutun + 1, metin(grid, cakisan, CevapA));
    } else if (aSirasiVar) {
        grid.setCellText(satir, sutun + 1, metin(grid, satir, CevapA));
    }
}

// ---- topics ----------------------------------------------------------------------------------

namespace {
// The text as a Jet LIKE pattern that matches it literally.
QString likeMetni(const QString& metin)
{
    QString sonuc;
    for (QChar ch : metin) {
        if (ch == u'*' || ch == u'?' || ch == u'#' || ch == u'[')
            sonuc += QLatin1Char('[') + ch + QLatin1Char(']');
        else
            sonuc += ch;
    }
    return sonuc;
}
} // namespace

QVector<KonuKaydi> KonulariBul(db::Database& vt, const QString& dersKodu, const QString& metin, bool adla,
                               bool basindan)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return {};
    const QString alan = adla ? QStringLiteral("konuad") : QStringLiteral("KonuKod");
    const bool basi = basindan;
    // A code is one text letter for letter; a beginning or a name is searched without regard to case.
    const QString kosul = basi ? alan + QStringLiteral(" like ?")
                          : adla ? alan + QStringLiteral(" = ?")
                                 : KonuKoduKosulu(alan);
    auto rs = vt.openRecordset(QStringLiteral("select * from konular where derskod = ? and ") + kosul,
                               {N_TVALSayi(dersKodu), basi ? likeMetni(t) + QLatin1Char('*') : t});
    QVector<KonuKaydi> sonuc;
    for (; !rs->eof(); rs->moveNext())
        sonuc.append({N_TVAR(rs->value(QStringLiteral("KonuKod"))), N_TVAR(rs->value(QStringLiteral("KonuAd")))});
    return sonuc;
}

QString KonuKoduOneki(const QString& dersAdi)
{
    return dersAdi.left(7).trimmed();
}

QString KonuKoduBulVeyaEkle(db::Database& vt, const QString& dersKodu, const QString& dersAdi, const QString& konuAdi)
{
    const QVariant ders = N_TVALSayi(dersKodu);
    // Names are stored with "`" for "'", so the typed name is looked up the same way.
    auto rs = vt.openRecordset(QStringLiteral("select * from konular where derskod = ? and konuad = ? order by konukod"),
                               {ders, TirnakDuzelt(konuAdi)});
    if (!rs->eof())
        return N_TVAR(rs->value(QStringLiteral("KonuKod")));
    const QString kod = YeniKonuKodu(vt, ders.toInt(), KonuKoduOneki(dersAdi));
    vt.execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (?, ?, ?)"),
               {ders, kod, TirnakDuzelt(konuAdi)}, db::FailOnError);
    return kod;
}

void KonulariEsitle(db::Database& vt, GridTable& grid)
{
    for (int r = 1; r <= grid.maxRows(); ++r) {
        const QVariant k = N_TVALSayi(grid.cellText(r, DersKodu));
        const QString c = metin(grid, r, KonuKodu);
        // A name without a code (a spreadsheet import dropped the code of a name it changed) is
        // found or added by the name, as a typed name is.
        if (c.isEmpty() && !grid.cellText(r, Konu).trimmed().isEmpty()) {
            grid.setCellText(r, KonuKodu, KonuKoduBulVeyaEkle(vt, grid.cellText(r, DersKodu), grid.cellText(r, DersAdi),
                                                               grid.cellText(r, Konu).trimmed()));
            continue;
        }
        if (c.isEmpty() || c == QLatin1String("0")) {
            grid.setCellText(r, KonuKodu, QStringLiteral("0"));
            continue;
        }
        auto rs = vt.openRecordset(QStringLiteral("select * from Konular where DersKod = ? and ")
                                       + KonuKoduKosulu(QStringLiteral("KonuKod")),
                                   {k, c});
        if (rs->eof()) {
            // The pool lacks the code: the row's topic is found by its name, or added under its
            // code, or under a free one when the code differs only in case from another topic's.
            grid.setCellText(r, KonuKodu, GelenKonuKodu(vt, k.toInt(), KonuKoduOneki(grid.cellText(r, DersAdi)), c,
                                                        grid.cellText(r, Konu)));
            continue;
        }
        const QString a = N_TVAR(rs->value(QStringLiteral("KonuAd")));
        vt.execute(QStringLiteral("update kitap set k_konu = ? where k_derskodu = ? and ")
                       + KonuKoduKosulu(QStringLiteral("k_konukod")),
                   {a, k, c}, db::FailOnError);
        grid.setCellText(r, Konu, a);
        vt.execute(QStringLiteral("update konuyorum set konu = ? where derskodu = ? and ")
                       + KonuKoduKosulu(QStringLiteral("konukodu")),
                   {a, k, c}, db::FailOnError);
    }
}

QString KonuKoduGetir(db::Database& vt, const QString& dersKodu, const QString& konuAdi)
{
    auto rs = vt.openRecordset(QStringLiteral("select konukod from konular where derskod = ? and konuad = ?"),
                               {N_TVALSayi(dersKodu.trimmed()), konuAdi.trimmed()});
    return rs->eof() ? QString() : N_TVAR(rs->value(0));
}

void KonuOlustur(db::Database& vt, const QString& dersKodu, const QString& dersAdi, const QString& konuAdi)
{
    const QVariant ders = N_TVALSayi(dersKodu);
    vt.execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (?, ?, ?)"),
               {ders, YeniKonuKodu(vt, ders.toInt(), KonuKoduOneki(dersAdi)), konuAdi.trimmed().left(250)},
               db::FailOnError);
}
