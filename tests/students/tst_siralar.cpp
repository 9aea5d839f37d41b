// Every path that stores a student's results into an evaluated exam leaves every stored rank (in
// the whole exam, the branch, branch and class; by the first, second and private-school score) as
// the recalculation computes it on the same rows: sheets added late are ranked with the students
// before them, and those students with them. The paths are taken from the calls in src/.
//
// Every statement of src/ that writes the students' rows, and every save of a setting that scores
// them, is run from its window on an evaluated exam: the ranks it leaves are those of a ranking of
// the stored scores written here, apart from the program's, and a change of what scores the
// students asks for the recalculation in its box.

#include "core/Databases.h"
#include "exam/frmXml2Mdb.h"
#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "exam/frm_cevapanahtari.h"
#include "optical/OkuyucuKoku.h"
#include "platform/db/Database.h"
#include "scoring/KontrolListesi.h"
#include "support/PencereTestleri.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "scoring/SinavSiralamasi.h"
#include "scoring/YenidenHesaplama.h"

#include <QFile>
#include <QRegularExpression>

#include "core/CevapDuzeniMetni.h"
#include "core/ExamCatalogue.h"
#include "exam/ExamSettingsStore.h"
#include "exam/NewExamSave.h"
#include "exam/SettingsCopy.h"
#include "exam/frmDersSabitleri.h"
#include "exam/frmKisayolSabitleri.h"
#include "exam/frmOzelOkulPuani.h"
#include "exam/frmSoruSayilari.h"
#include "exam/frm_sabit_bilgiler.h"
#include "messaging/SmsOgrenciListeleri.h"
#include "optical/SoruSayilariVeSira.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridView.h"
#include "scoring/Degerlendirme.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/IsaretlemeAnahtari.h"
#include "students/DigerSinavIletisim.h"
#include "students/OgrenciDegisikligi.h"
#include "students/OnKayit.h"
#include "students/frmOgrenciBilgileri.h"
#include "students/frmOgrenciCevaplari.h"
#include "students/frm_data_kontrol.h"
#include "support/IzgaraFaresi.h"
#include "support/KaynakDosyalari.h"
#include "support/Klavye.h"
#include "support/XmlPenceresi.h"
#include "students/YenidenHesaplananSiralar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <cmath>
#include <functional>

namespace {

// Eight students of two classes and two branches, evaluated first; then three sheets added late,
// the best of the exam among them, one in the middle and one at the foot.
QStringList ilkKagitlar()
{
    QStringList l;
    for (int no = 1; no <= 8; ++no)
        l << dogruSayisiyla(no, no % 4 + (no > 4 ? 0 : 1), no % 2 ? QStringLiteral("8") : QStringLiteral("7"),
                           no % 3 ? QStringLiteral("A") : QStringLiteral("B"));
    return l;
}
QStringList gecKagitlar()
{
    return {dogruSayisiyla(20, 4, QStringLiteral("8"), QStringLiteral("A")),
            dogruSayisiyla(21, 2, QStringLiteral("7"), QStringLiteral("B")),
            dogruSayisiyla(22, 0, QStringLiteral("8"), QStringLiteral("B"))};
}

void veriDosyasiyla(OkuyucuKoku&, const QStringList& satirlar)
{
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), DegerlendirmeRed::Yok);
    // The list shows the ranks the exam holds.
    auto vt = db::Database::open(sinavDb().path());
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        auto rs = vt->openRecordset(QStringLiteral("select cev_der_top, cev_sin_top, cev_sube_top, cev_der_fen, cev_sin_fen, "
                                                   "cev_sube_fen from cevrim where cev_ogrno = ?"),
                                    {liste.metin(r, 1).toInt()}, db::RsType::Snapshot);
        // Whole exam, class, branch: of the first score in columns 35 to 37, of the second in 39 to 41.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(liste.sayi(r, 35 + i + i / 3), rs->value(i).toDouble());
    }
    VeriDosyalariniKapat(TUM_DB);
}

void okuyucuyla(OkuyucuKoku& k, const QStringList& satirlar)
{
    k.okut(satirlar);
}

// The paths that store results, by the source file that calls the store.
const QMap<QString, std::function<void(OkuyucuKoku&, const QStringList&)>>& yollar()
{
    static const QMap<QString, std::function<void(OkuyucuKoku&, const QStringList&)>> y{
        {QStringLiteral("scoring/Degerlendirme.cpp"), veriDosyasiyla},
        {QStringLiteral("optical/OkunanKagit.cpp"), okuyucuyla},
    };
    return y;
}


// ---- Every change of the students or of what scores them ----

// The nine ranks of every student, as stored or (`bagimsiz`) as a ranking of the stored scores
// written here gives them, as one text.
QString siraOzeti(const QString& yol, bool bagimsiz)
{
    struct Satir {
        int no;
        QVariant tm, fm, ozel;
        QString sube, sinif;
        QVariantList siralar;
    };
    QList<Satir> satirlar;
    {
        auto vt = db::Database::open(yol);
        auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, Toplampuan, Fenpuan, OZLPuan, cev_Sube, cev_ogrsnf, "
                                                   "cev_der_top, cev_sube_top, cev_sin_top, cev_der_fen, cev_sube_fen, "
                                                   "cev_sin_fen, cev_der_ozel, cev_sube_ozel, cev_sin_ozel from cevrim "
                                                   "where cev_sinavno = 1 order by cev_ogrno"),
                                    db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            Satir s{rs->value(0).toInt(), rs->value(1), rs->value(2), rs->value(3), rs->value(4).toString().trimmed().toUpper(),
                    rs->value(5).toString().trimmed().toUpper(), {}};
            for (int i = 6; i < 15; ++i)
                s.siralar << rs->value(i);
            satirlar << s;
        }
    }
    // A rank is one more than the students of the scope with a higher score; a student without a
    // first score is in no ranking. The first and second score count from 0.
    const auto bin = [](const QVariant& v, bool sifirdan) {
        const double p = v.toDouble();
        return std::llround((sifirdan ? std::max(p, 0.0) : p) * 1000);
    };
    const auto sira = [&](const Satir& o, int puan, int kapsam) {
        const auto deger = [&](const Satir& x) {
            return bin(puan == 0 ? x.tm : puan == 1 ? x.fm : x.ozel, puan < 2);
        };
        int n = 1;
        for (const Satir& b : satirlar)
            if (!b.tm.isNull() && deger(b) > deger(o) && (kapsam == 0 || b.sube == o.sube)
                && (kapsam < 2 || b.sinif == o.sinif))
                ++n;
        return n;
    };
    QStringList metin;
    for (const Satir& o : satirlar) {
        QStringList d{QString::number(o.no)};
        if (o.tm.isNull()) {
            d << QStringLiteral("sırasız");
        } else {
            for (int p = 0; p < 3; ++p)
                for (int k = 0; k < 3; ++k)
                    d << QString::number(bagimsiz ? sira(o, p, k) : o.siralar[p * 3 + k].toInt());
        }
        metin << d.join(QLatin1Char('|'));
    }
    return metin.join(QLatin1Char('\n'));
}

// A statement of src/ that writes the students' rows or a setting that scores them.
struct Yazim {
    QString dosya;
    int satir;
    QString islev;
    QString anahtar() const { return dosya + QLatin1Char(':') + islev; }
};

// The function a line of a source file belongs to: the nearest definition above it that starts
// its line.
QString islevAdi(const QStringList& satirlar, qsizetype i)
{
    static const QRegularExpression tanim(QStringLiteral("^[A-Za-z_][^;]*?(\\w+)\\s*\\("));
    static const QRegularExpression degil(QStringLiteral("^(namespace|struct|class|enum|using|template|static|const |#)"));
    for (qsizetype j = i; j >= 0; --j) {
        if (degil.match(satirlar[j]).hasMatch())
            continue;
        if (const auto m = tanim.match(satirlar[j]); m.hasMatch())
            return m.captured(1);
    }
    return {};
}

// Every source file of src/ outside the platform stand-ins, as lines.
QMap<QString, QStringList> kaynaklar()
{
    QMap<QString, QStringList> k;
    for (const KaynakDosya& d : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU)))
        k.insert(d.ad, d.metin.split(QLatin1Char('\n')));
    return k;
}

bool yorum(const QString& satir)
{
    return satir.trimmed().startsWith(QLatin1String("//"));
}

// The statements that insert, update or delete rows of the tables named (an alternation): an SQL
// text that says so, a statement built for the table, or a recordset of the table that is then
// edited, added to or deleted from.
QList<Yazim> tabloYazimlari(const QString& tablolar)
{
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    const QRegularExpression sql(
        QStringLiteral("\\b(update|insert\\s+into|delete(\\s*\\*)?\\s+from)\\s+\\[?(%1)\\b").arg(tablolar), ci);
    const QRegularExpression tabloAdi(QStringLiteral("\"(%1)\"").arg(tablolar), ci);
    const QRegularExpression tabloSorgusu(QStringLiteral("(from\\s+\\[?(%1)\\b|\"(%1)\")").arg(tablolar), ci);
    static const QRegularExpression kayitKumesi(QStringLiteral("(\\w+)\\s*=\\s*[\\w().>:-]*openRecordset\\("));
    QList<Yazim> l;
    const auto k = kaynaklar();
    for (auto it = k.cbegin(); it != k.cend(); ++it) {
        const QStringList& satirlar = it.value();
        QSet<qsizetype> bulunan;
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            if (yorum(satirlar[i]))
                continue;
            if (sql.match(satirlar[i]).hasMatch() || (tabloAdi.match(satirlar[i]).hasMatch() && satirlar[i].contains(QLatin1String("Statement"))))
                bulunan.insert(i);
            const auto m = kayitKumesi.match(satirlar[i]);
            if (!m.hasMatch())
                continue;
            // The recordset's statement up to its semicolon, and what is done with it until the
            // next recordset opens.
            QString ifade;
            qsizetype j = i;
            for (; j < satirlar.size() && !ifade.contains(QLatin1Char(';')); ++j)
                ifade += satirlar[j];
            if (!tabloSorgusu.match(ifade).hasMatch())
                continue;
            const QRegularExpression yazan(QStringLiteral("\\b%1->(edit|addNew|remove)\\(").arg(m.captured(1)));
            for (; j < satirlar.size() && !satirlar[j].contains(QLatin1String("openRecordset(")); ++j)
                if (yazan.match(satirlar[j]).hasMatch()) {
                    bulunan.insert(i);
                    break;
                }
        }
        for (qsizetype i : std::as_const(bulunan))
            l.append({it.key(), int(i + 1), islevAdi(satirlar, i)});
    }
    return l;
}

// The students' rows: cevrim and OgrenciCevaplari.
QList<Yazim> ogrenciYazimlari()
{
    return tabloYazimlari(QStringLiteral("cevrim|ogrencicevaplari"));
}

// The answer key: Kitap, whatever source its rows come from.
QList<Yazim> anahtarYazimlari()
{
    return tabloYazimlari(QStringLiteral("kitap"));
}

// The writes of the key that change no letter or place a sheet is marked by, or leave nothing to
// mark until a key is saved again (which asks): each with what it does for the user. A write of
// the key that changes what scores the students is never here but a row of degistirenler().
const QMap<QString, QString>& anahtarMuaflari()
{
    static const QMap<QString, QString> m{
        // The user deletes the whole key, or one booklet's letters, in the key window: that
        // booklet marks nothing until its key is typed or imported again, and that save asks.
        {QStringLiteral("exam/frm_cevapanahtari.cpp:cmd_sil_Click"), QStringLiteral("the key deleted")},
        // The topic analysis finds the key not fitting the question counts and deletes it at the
        // user's word: as above.
        {QStringLiteral("analysis/frm_TopluKonuAnalizi.cpp:SoruVeAnahtarYukle"), QStringLiteral("a key that does not fit deleted")},
        // The topic editor renames or deletes a topic, and the key's questions follow it: a
        // question's topic names its analysis line and scores nothing.
        {QStringLiteral("exam/KonuTablosu.cpp:KonuSil"), QStringLiteral("a topic deleted from the key's questions")},
        {QStringLiteral("exam/KonuTablosu.cpp:DersKonulariniSil"), QStringLiteral("a course's topics deleted from its questions")},
        {QStringLiteral("exam/KonuTablosu.cpp:KonuDegistir"), QStringLiteral("a topic renamed in the key's questions")},
    };
    return m;
}

// The functions that write a setting that scores the students: a table of constants or question
// counts, a scoring column of the exam's settings row, the topic-scan keys of KTT.ini.
QList<Yazim> puanlamaAyariYazimlari()
{
    static const QRegularExpression ad(QStringLiteral(
        "\\b(k?DersSabitleri|k?OzelOkulDersSabitleri|k?OzelOkulSabitleri|KisayolSabitleri|kKisayolTM|k?PuanSabitleri|"
        "SoruSayilari|Sb_SinavNetDegeri|HesaplamaSekli|Sb_SinavSekil|Sb_KttTavan|Sb_OzelOkulPuan|Sb_besDers)\\b|\"ACIKLAMA\"|"
        "\"TAVANAYAKLAS\""));
    static const QRegularExpression yazan(QStringLiteral("(execute\\(|->addNew\\(|->edit\\(|\\w+Yaz\\(|setValue\\()"));
    static const QRegularExpression okuma(QStringLiteral("\\bselect\\b"), QRegularExpression::CaseInsensitiveOption);
    QList<Yazim> l;
    const auto k = kaynaklar();
    for (auto it = k.cbegin(); it != k.cend(); ++it) {
        const QStringList& satirlar = it.value();
        QMap<QString, std::pair<int, bool>> islevler;  // function: first line naming a setting, writes
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            if (yorum(satirlar[i]) || okuma.match(satirlar[i]).hasMatch())
                continue;
            const QString islev = islevAdi(satirlar, i);
            if (islev.isEmpty())
                continue;
            auto& d = islevler[islev];
            if (d.first == 0 && ad.match(satirlar[i]).hasMatch())
                d.first = int(i + 1);
            d.second = d.second || yazan.match(satirlar[i]).hasMatch();
        }
        for (auto f = islevler.cbegin(); f != islevler.cend(); ++f)
            if (f->first != 0 && f->second)
                l.append({it.key(), f->first, f.key()});
    }
    return l;
}

const QString hesaplamaIstegi = QStringLiteral("Hesaplama işlemini tekrar yapınız.");

// The working exam's own settings row, as the run keeps them: the five-course family, booklets
// A and B, the rule of three wrongs.
void sinavAyarlari(const OkuyucuKoku& s)
{
    s.sql(QStringLiteral("delete from SabitBilgiler"));
    s.sql(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo, HesaplamaSekli, Sb_SinavTar, Sb_SinavAck, "
                         "Sb_SinavNetDegeri, Sb_KitapA, Sb_KitapB, Sb_KitapC, Sb_KitapD, Sb_SinavSekil, Sb_BesDers) "
                         "values ('2026', 'Okul', 1, 2, '01.10.2026', 'Deneme', 3, 1, 1, 0, 0, 3, 1)"));
}

// The working exam's rows in the start-up database and its own, for the settings window.
void ayarPenceresiIcin(OkuyucuKoku& s)
{
    VeriDosyalariniAc(STARTUP_DB);
    VeriDosyalariniKapat(STARTUP_DB);
    CoreTestRoot::sql(s.startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo) values ('2026', 'Okul', 1)"));
    CoreTestRoot::sql(s.startup(), QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavAck) values (2026, 1, 'Deneme')"));
    sinavAyarlari(s);
    SinavKatalogunuYukle();
}

// The settings window: the rule of wrongs from 3 to 4, saved.
void ayarlarKaydedilir(OkuyucuKoku& s)
{
    ayarPenceresiIcin(s);
    frm_sabit_bilgiler p;
    p.show();
    kutuyaYaz(kontrol<QLineEdit>(&p, QStringLiteral("Text1(8)")), QStringLiteral("4"));
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.\r\n") + hesaplamaIstegi});
    tikla(&p, QStringLiteral("cmdKaydet"));
    QCOMPARE(s.deger(QStringLiteral("select Sb_SinavNetDegeri from SabitBilgiler")).toInt(), 4);
}

// The student window: student `no` called up.
void ogrenciCagir(frmOgrenciBilgileri& f, int no)
{
    f.show();
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QString::number(no));
    tusaBas(&f, Qt::Key_Return);
}

int ilkOgrenci(const OkuyucuKoku& s)
{
    return s.deger(QStringLiteral("select cev_ogrno from cevrim where cev_der_top = 1 order by cev_ogrno")).toInt();
}

void ogrenciPenceresindeSilinir(OkuyucuKoku& s)
{
    const int no = ilkOgrenci(s);
    frmOgrenciBilgileri f;
    ogrenciCagir(f, no);
    s.kutular.expect({.textContains = QStringLiteral("öğrenci kaydını silinecektir"), .answer = Answer::Yes})
        .expect({.textContains = QStringLiteral("Silme işlemi başarıyla tamamlandı.")});
    tikla(&f, QStringLiteral("cmdSil"));
    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = ?"), {no}).toInt(), 0);
}

void kontrolListesindeSilinir(OkuyucuKoku& s)
{
    const int no = ilkOgrenci(s);
    frm_data_kontrol f;
    QVERIFY(f.CevrilenDatalariGetir());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    int r = 1;
    while (r < f.spread().maxRows() && f.spread().cellText(r, 1).toInt() != no)
        ++r;
    s.kutular.expect({.textContains = QStringLiteral("isimli öğrenci silinecek!"), .answer = Answer::Yes});
    auto* v = kontrol<GridView>(&f, QStringLiteral("spread"));
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, hucreNoktasi(v, r, 2));
    QMenu* menu = f.MnuAnaOgrSil();
    menudenSec(menu, menu->actions().first());
    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = ?"), {no}).toInt(), 0);
}

// The first of a class moved to the other class.
void sinifDuzeltilir(OkuyucuKoku& s)
{
    const int no = s.deger(QStringLiteral("select cev_ogrno from cevrim where cev_sin_top = 1 and cev_ogrsnf = '8' "
                                          "order by cev_ogrno")).toInt();
    frmOgrenciBilgileri f;
    ogrenciCagir(f, no);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSinif")), QStringLiteral("7"));
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
    tikla(&f, QStringLiteral("cmdKaydet"));
    QCOMPARE(s.deger(QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = ?"), {no}).toString(), QStringLiteral("7"));
}

void kitapcikDegisir(OkuyucuKoku& s)
{
    frmOgrenciBilgileri f;
    ogrenciCagir(f, 3);
    auto* kitap = kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik"));
    secenekSec(kitap, kitap->currentText() == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A"));
    s.kutular.expect({.textContains = QStringLiteral("Lütfen hesaplama işlemini yeniden yapınız.")});
    tikla(&f, QStringLiteral("cmdKaydet"));
}

void yeniOgrenciYazilir(OkuyucuKoku& s)
{
    frmOgrenciBilgileri f;
    f.show();
    tikla(&f, QStringLiteral("cmdYeni"));
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QStringLiteral("40"));
    tusaBas(&f, Qt::Key_Return);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtAdSoyad")), QStringLiteral("Yeni Öğrenci"));
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSinif")), QStringLiteral("8"));
    // Class 8 stands in both branches: his is picked.
    secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbSube")), QStringLiteral("A"));
    secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
    tikla(&f, QStringLiteral("cmdKaydet"));
    QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = 40")).toInt(), 1);
}

// One answer of student 2 corrected in his answers window.
void cevapDuzeltilir(OkuyucuKoku& s)
{
    frmOgrenciCevaplari p;
    p.OgrenciNo = QStringLiteral("2");
    p.DersListesiniDoldur();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* gorunum = kontrol<GridView>(&p, QStringLiteral("sprCevaplar"));
    const QString eski = gorunum->table()->cellText(1, 1);
    hucreyeTikla(gorunum, 1, 1);
    QTest::keyClick(gorunum, Qt::Key_F2);
    QWidget* kutu = QApplication::focusWidget();
    QTest::keyClick(kutu, Qt::Key_End);
    QTest::keyClick(kutu, Qt::Key_Backspace);
    QTest::keyClicks(kutu, eski == QLatin1String("D") ? QStringLiteral("A") : QStringLiteral("D"));
    QTest::keyClick(kutu, Qt::Key_Return);
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.\r\n") + hesaplamaIstegi});
    tikla(&p, QStringLiteral("cmdKaydet"));
}

// A constants window of the working exam, saved; or its defaults loaded and confirmed.
template <typename Pencere>
void sabitlerKaydedilir(OkuyucuKoku& s, const QString& dugme, const QString& basari, bool onay)
{
    Pencere p;
    if constexpr (!std::is_same_v<Pencere, frmOzelOkulPuani>)
        p.yukle(QString());
    p.show();
    // The exam has none of these constants yet: every empty box is typed in.
    for (QLineEdit* kutu : p.template findChildren<QLineEdit*>())
        if (kutu->isVisible() && kutu->isEnabled() && !kutu->isReadOnly() && kutu->text().trimmed().isEmpty())
            kutuyaYaz(kutu, QStringLiteral("1"));
    if (onay)
        s.kutular.expect({.textContains = QStringLiteral("Varsayılan değerleri yüklemek istediğinizden emin misiniz?"),
                          .answer = Answer::Yes});
    s.kutular.expect({.textContains = basari + QStringLiteral("\r\n") + hesaplamaIstegi});
    tikla(&p, dugme);
}

// The reader window after the question whether the earlier readings go, answered yes.
void okuyucuOncekileriSiler(OkuyucuKoku& k)
{
    for (const QString& satir : gecKagitlar())
        k.surucu->kayit(satir);
    k.surucu->hata(10, QStringLiteral("Tepsi boş"));
    k.kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                      .answer = Answer::Yes})
        .expect(k.tepsiBos(Answer::No));
    frm_cevrimoptikokuyucu f;
    tikla(&f, QStringLiteral("CmdOkut"));
    VeriDosyalariniKapat(TUM_DB);
    QCOMPARE(k.ogrenciSayisi(), 3);
}

// The recalculation of the reader window.
void yenidenHesaplanir(OkuyucuKoku&)
{
    frm_cevrimoptikokuyucu f;
    tikla(&f, QStringLiteral("Command9"));
    VeriDosyalariniKapat(TUM_DB);
}

// A data file evaluated with the earlier results deleted ("SİL").
void veriDosyasiSilerek(OkuyucuKoku&)
{
    VeriDosyalariniAc(SINAV_DB);
    BellekListesi liste;
    const AlanHaritasi harita = AlanHaritasi::oku(sinavDb(), 1);
    VeriSatirlariniListeyeAl(gecKagitlar(), harita, true, liste);
    QVERIFY(PuanSabitleriniOku());
    VeriDosyalariniAc(SINAV_DB);
    GetHesaplamaKatSayilariFromSinavDb();
    const auto [sozel, sayisal] = AnahtarSayilari();
    KayitAyarlari kayit = CalismaKayitAyarlari(sozel, sayisal, false);
    kayit.oncekiCevrimiSil = true;
    ListeyiDegerlendir(liste, IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar).tablo, CalismaAyarlari(false), kayit,
                       sinavDb(), false);
    VeriDosyalariniKapat(TUM_DB);
}

// Pre-registration of a student already in the exam, in another class, and of one who has not sat.
void onKayitYazilir(OkuyucuKoku& s)
{
    const int no = ilkOgrenci(s);
    const QString sinif = s.deger(QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = ?"), {no}).toString();
    OnKayitlariYaz({{QString::number(no), QStringLiteral("Ad"), QStringLiteral("Soyad"), sinif == QLatin1String("8") ? QStringLiteral("7") : QStringLiteral("8")},
                    {QStringLiteral("50"), QStringLiteral("Ön"), QStringLiteral("Kayıt"), QStringLiteral("8")}},
                   [](qint32) {});
    VeriDosyalariniKapat(TUM_DB);
}

// Pre-registration of two students who sat, each into the other class.
void onKayitIkiSinif(OkuyucuKoku& s)
{
    QList<OnKayitliOgrenci> l;
    for (int no : {1, 2})
        l.append({QString::number(no), QStringLiteral("Ad"), QStringLiteral("Soyad"),
                  s.deger(QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = ?"), {no}).toString() == QLatin1String("8")
                      ? QStringLiteral("7")
                      : QStringLiteral("8")});
    OnKayitlariYaz(l, [](qint32) {});
    VeriDosyalariniKapat(TUM_DB);
    QCOMPARE(s.deger(QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = 1")).toString(), QStringLiteral("7"));
}

// Pre-registration of a number whose sheet was read, with no row of the exam.
void onKayitKagidiOkunmus(OkuyucuKoku& s)
{
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (50, 'ABCD')"));
    OnKayitlariYaz({{QStringLiteral("50"), QStringLiteral("Ön"), QStringLiteral("Kayıt"), QStringLiteral("8")}}, [](qint32) {});
    VeriDosyalariniKapat(TUM_DB);
}

// The key window's typed key saved as it stands.
void anahtarKaydedilir(OkuyucuKoku& s)
{
    frm_cevapanahtari w;
    s.kutular.expect({.textContains = QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.\r\n") + hesaplamaIstegi});
    tikla(&w, QStringLiteral("cmd_kaydet"));
}

// The key of Türkçe from the publisher's XML file, its first letter another: the other courses,
// left without a bank, lose theirs.
void xmlAnahtari(OkuyucuKoku& s)
{
    QFile dosya(s.yol(QStringLiteral("banka.xml")));
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SoruBankasi>");
    for (int q = 1; q <= 4; ++q)
        dosya.write(QStringLiteral("<Soru><Kitapcik_Sayisi>2</Kitapcik_Sayisi><Kitapcik_A_No>%1</Kitapcik_A_No>"
                                   "<Kitapcik_B_No>%1</Kitapcik_B_No><Banka>Türkçe</Banka>"
                                   "<Konu>Okuma</Konu><DogruCevap>%2</DogruCevap></Soru>")
                        .arg(q)
                        .arg(QStringLiteral("DBXC").at(q - 1))
                        .toUtf8());
    dosya.write("</SoruBankasi>\n");
    dosya.close();
    frmXml2Mdb w;
    dosyaPanelindenSec(&w, QStringLiteral("banka.xml"));
    s.kutular.expect({.textContains = QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı.")});
    tikla(&w, QStringLiteral("Command1"));
    tikla(&w, QStringLiteral("Command3"));
    xmlBankasiSec(&w, 1, 1, QStringLiteral("Türkçe"));
    s.kutular.expect({.textContains = QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti\r\n") + hesaplamaIstegi});
    tikla(&w, QStringLiteral("Command2"));
    QCOMPARE(s.deger(QStringLiteral("select k_cevap_A from Kitap where k_derskodu = 1 and k_kitap_A = 1")).toString(),
             QStringLiteral("D"));
}

// The key of an earlier exam of the same courses (2025/3, a copy of this one's) taken in its window.
void oncekiSinavAnahtari(OkuyucuKoku& s)
{
    VeriDosyalariniKapat(TUM_DB);
    const QString eski = s.sinavOlustur(QStringLiteral("2025"), 3);
    for (const char* ek : {"", "-wal", "-shm"})
        QFile::remove(eski + QLatin1String(ek));
    QVERIFY(QFile::copy(s.sinav, eski));
    CoreTestRoot::sql(eski, QStringLiteral("update Kitap set k_cevap_A = 'D' where k_derskodu = 1 and k_kitap_A = 1"));
    ctx().Yillar = {QString(), QStringLiteral("2025")};
    ctx().SinavKatalogu = {YilSinavlari{}, {QStringLiteral("2025"), {SinavKaydi{}, {3, QString(), QStringLiteral("Geçen yıl"), {}}}}};
    frm_Onceki_cevaplardan_kaydet w;
    w.show();
    secenekSec(kontrol<QComboBox>(&w, QStringLiteral("cmbYil")), 0);
    hucreyeGel(kontrol<GridView>(&w, QStringLiteral("SprSinavlar")), 1, 1);
    s.kutular.expect({.textContains = QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır.\r\n") + hesaplamaIstegi});
    tikla(&w, QStringLiteral("cmdaktar"));
    QCOMPARE(s.deger(QStringLiteral("select k_cevap_A from Kitap where k_derskodu = 1 and k_kitap_A = 1")).toString(),
             QStringLiteral("D"));
}

// The key sheet of booklet A in an optical data file ("0000" as its number), Türkçe's first
// letter another, taken in the key window. The reader finds each course's field by the exam's
// stored family (FEN, SOSYAL in the five-course places), so the exam keeps its settings row.
void datAnahtari(OkuyucuKoku& s)
{
    sinavAyarlari(s);
    const QString yol = s.yol(QStringLiteral("anahtar.dat"));
    QFile dosya(yol);
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    using D = DegerlendirmeSinavi;
    dosya.write(D::satir({{D::numara, QStringLiteral("0000")}, {D::kitap, QStringLiteral("A")}, {turkce, QStringLiteral("DBXC")},
                          {matematik, QStringLiteral("DIAB")}, {fen, QStringLiteral("ABC")}, {sosyal, QStringLiteral("DE")},
                          {dil, QStringLiteral("AB")}, {din, QStringLiteral("CD")}})
                    .toLatin1()
                + "\r\n");
    dosya.close();
    frm_cevapanahtari w;
    s.dosyalar.expect({.kind = FileDialogKind::Open, .answer = yol});
    s.kutular.expect({.textContains = QStringLiteral("A kitabına ait cevap anahtarı bulunmuştur.İşlenmesini ister misiniz?"),
                      .answer = Answer::Yes})
        .expect({.textContains = QStringLiteral("Optik Data Dosyasından Cevap Anahtarı İşleme işlemi başarıyla tamamlanmıştır.\r\n")
                     + hesaplamaIstegi});
    tikla(&w, QStringLiteral("Command2"));
    QCOMPARE(s.deger(QStringLiteral("select k_cevap_A from Kitap where k_derskodu = 1 and k_kitap_A = 1")).toString(),
             QStringLiteral("D"));
}

// A phone typed into a student's window and saved.
void telefonKaydedilir(OkuyucuKoku& s, int no)
{
    frmOgrenciBilgileri f;
    ogrenciCagir(f, no);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtOgrCepTel")), QStringLiteral("5321112233"));
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
    tikla(&f, QStringLiteral("cmdKaydet"));
}

void telefonDegisir(OkuyucuKoku& s)
{
    telefonKaydedilir(s, ilkOgrenci(s));
}

// Student 2 (7 of branch A) moved to class 8 of branch B.
void subeDegisir(OkuyucuKoku& s)
{
    frmOgrenciBilgileri f;
    ogrenciCagir(f, 2);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSinif")), QStringLiteral("8"));
    secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbSube")), QStringLiteral("B"));
    s.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
    tikla(&f, QStringLiteral("cmdKaydet"));
    QCOMPARE(s.deger(QStringLiteral("select cev_Sube || '/' || cev_ogrsnf from cevrim where cev_ogrno = 2")).toString(),
             QStringLiteral("B/8"));
}

// The best student, stored under another exam number and left out of the exam's ranks (his own
// made wrong), saved in the student window: he joins the exam.
void baskaSinavdanGelir(OkuyucuKoku& s)
{
    const int no = ilkOgrenci(s);
    s.sql(QStringLiteral("update cevrim set cev_sinavno = 2, cev_der_top = 99, cev_sube_top = 99, cev_sin_top = 99 "
                         "where cev_ogrno = ?"),
          {no});
    {
        auto vt = db::Database::open(s.sinav);
        KayitliSiralariYenile(*vt, 1, false);
    }
    telefonKaydedilir(s, no);
    QCOMPARE(s.deger(QStringLiteral("select cev_sinavno from cevrim where cev_ogrno = ?"), {no}).toInt(), 1);
}

// A new student typed in whose number's sheet was read (an answers row left with answers).
void kagidiOkunmusYeniOgrenci(OkuyucuKoku& s)
{
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap) values (40, 'ABCD')"));
    yeniOgrenciYazilir(s);
}

// A store's changes and the ranks outside the groups each touches: ranks made wrong there on
// purpose before it, which it must leave as they are (the condition picks the rows, the changed
// student's branch and class as :sube and :sinif).
struct DokunulmayanSiralar {
    QString ad;
    std::function<void(OkuyucuKoku&)> degisiklik;
    // The student the change is made to, found before it.
    QString ogrenci;
    QList<std::pair<const char*, const char*>> sutunlar;  // (rank column, rows)
};

const QList<DokunulmayanSiralar>& dokunulmayanlar()
{
    static const QList<DokunulmayanSiralar> l{
        {QStringLiteral("telefon"), telefonDegisir, QStringLiteral("select cev_ogrno from cevrim where cev_der_top = 1 order by cev_ogrno"),
         {{"cev_der_fen", "1"}, {"cev_sube_fen", "1"}, {"cev_sin_fen", "1"}, {"cev_sin_ozel", "1"}}},
        {QStringLiteral("sınıf düzeltme"), sinifDuzeltilir,
         QStringLiteral("select cev_ogrno from cevrim where cev_sin_top = 1 and cev_ogrsnf = '8' order by cev_ogrno"),
         {{"cev_der_fen", "1"}, {"cev_sube_fen", "1"}, {"cev_sin_fen", "cev_ogrsnf not in ('7', '8') or cev_Sube <> :sube"}}},
        {QStringLiteral("şube değişikliği"), subeDegisir, QStringLiteral("select 2"),
         {{"cev_der_top", "1"}, {"cev_der_fen", "1"}, {"cev_der_ozel", "1"}}},
        {QStringLiteral("öğrenci penceresinde silme"), ogrenciPenceresindeSilinir,
         QStringLiteral("select cev_ogrno from cevrim where cev_der_top = 1 order by cev_ogrno"),
         {{"cev_sube_fen", "cev_Sube <> :sube"}, {"cev_sin_fen", "cev_Sube <> :sube or cev_ogrsnf <> :sinif"}}},
        {QStringLiteral("kontrol listesinde silme"), kontrolListesindeSilinir,
         QStringLiteral("select cev_ogrno from cevrim where cev_der_top = 1 order by cev_ogrno"),
         {{"cev_sube_fen", "cev_Sube <> :sube"}, {"cev_sin_fen", "cev_Sube <> :sube or cev_ogrsnf <> :sinif"}}},
    };
    return l;
}

const QMap<QString, QList<std::pair<QString, std::function<void(OkuyucuKoku&)>>>>& degistirenler()
{
    using Yol = std::pair<QString, std::function<void(OkuyucuKoku&)>>;
    const auto ayarlar = Yol{QStringLiteral("ayarlar"), ayarlarKaydedilir};
    const auto dersSabitleri = Yol{QStringLiteral("ders sabitleri"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmDersSabitleri>(s, QStringLiteral("cmdKaydet"), QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), false);
    }};
    const auto dersVarsayilan = Yol{QStringLiteral("ders sabitleri varsayılan"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmDersSabitleri>(s, QStringLiteral("cmdDefault(2)"),
                                             QStringLiteral("Hesaplama sabitlerine ait varsayılan değerleri yükleme işlemi başarıyla tamamlandı."), true);
    }};
    const auto kisayol = Yol{QStringLiteral("kısayol sabitleri"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmKisayolSabitleri>(s, QStringLiteral("cmdKaydet"), QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), false);
    }};
    const auto kisayolVarsayilan = Yol{QStringLiteral("kısayol sabitleri varsayılan"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmKisayolSabitleri>(s, QStringLiteral("cmdDefault"),
                                                QStringLiteral("Kısayol sabitlerine ait varsayılan değerleri yükleme işlemi başarıyla tamamlandı."), true);
    }};
    const auto ozelOkul = Yol{QStringLiteral("özel okul sabitleri"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmOzelOkulPuani>(s, QStringLiteral("cmdKaydet"), QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), false);
    }};
    const auto soruSayilari = Yol{QStringLiteral("soru sayıları"), [](OkuyucuKoku& s) {
        sabitlerKaydedilir<frmSoruSayilari>(s, QStringLiteral("cmdKaydet"), QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), false);
    }};
    // A new exam gets settings and tables of its own, from another exam or typed: the exam it
    // writes holds no result, and the evaluated one is not touched.
    const auto yeniSinav = Yol{QStringLiteral("yeni sınava aktarım"), [](OkuyucuKoku& s) {
        const QString yeni = s.sinavOlustur(QStringLiteral("2026"), 2);
        auto kaynak = db::Database::open(s.sinav);
        auto hedef = db::Database::open(yeni);
        SabitTablolariniAktar(*kaynak, *hedef);
        QCOMPARE(CoreTestRoot::tekDeger(yeni, QStringLiteral("select count(*) from cevrim")).toInt(), 0);
    }};
    const auto yeniSinavKaydi = Yol{QStringLiteral("yeni sınav kaydı"), [](OkuyucuKoku& s) {
        ayarPenceresiIcin(s);
        GeciciVeritabaniOlustur();
        YeniSinavBilgileri b;
        b.ogretimYili = QStringLiteral("2026-2027");
        b.sinavNo = QStringLiteral("2");
        b.kurum = QStringLiteral("Okul");
        b.aciklama = QStringLiteral("İkinci");
        b.tarih = QStringLiteral("02.10.2026");
        b.yanlis = QStringLiteral("4");
        b.hesaplamaSekli = 2;
        b.kitapcik = {true, true, false, false};
        YeniSinavKaydet(b);
        QCOMPARE(ctx().AktifSinavNo, 2);
        QCOMPARE(CoreTestRoot::tekDeger(s.CoreTestRoot::sinav(QStringLiteral("2026"), 2), QStringLiteral("select count(*) from cevrim")).toInt(), 0);
    }};
    const auto p3Sil = Yol{QStringLiteral("öğrenci penceresinde silme"), ogrenciPenceresindeSilinir};
    const auto p2Sil = Yol{QStringLiteral("kontrol listesinde silme"), kontrolListesindeSilinir};
    const auto sinif = Yol{QStringLiteral("sınıf düzeltme"), sinifDuzeltilir};
    const auto kitapcik = Yol{QStringLiteral("kitapçık değişikliği"), kitapcikDegisir};
    const auto yeniOgrenci = Yol{QStringLiteral("yeni öğrenci"), yeniOgrenciYazilir};
    const auto sube = Yol{QStringLiteral("şube değişikliği"), subeDegisir};
    const auto gelen = Yol{QStringLiteral("başka sınavdan gelen"), baskaSinavdanGelir};
    const auto kagidiOkunmus = Yol{QStringLiteral("kağıdı okunmuş yeni öğrenci"), kagidiOkunmusYeniOgrenci};
    const auto onKayit = Yol{QStringLiteral("ön kayıt"), onKayitYazilir};
    const auto onKayitIki = Yol{QStringLiteral("ön kayıt, iki sınıf değişikliği"), onKayitIkiSinif};
    const auto onKayitKagidi = Yol{QStringLiteral("ön kayıt, kağıdı okunmuş"), onKayitKagidiOkunmus};
    const auto gec = Yol{QStringLiteral("geç kağıtlar"), [](OkuyucuKoku& s) { veriDosyasiyla(s, gecKagitlar()); }};
    const auto okuyucu = Yol{QStringLiteral("okuyucu"), [](OkuyucuKoku& s) { okuyucuyla(s, gecKagitlar()); }};
    const auto hesap = Yol{QStringLiteral("yeniden hesaplama"), yenidenHesaplanir};
    static const QMap<QString, QList<Yol>> y{
        {QStringLiteral("core/CevapDuzeniMetni.cpp:EskiCevapDuzenleriniKaydet"),
         {{QStringLiteral("eski cevap düzenleri"), [](OkuyucuKoku& s) {
               auto vt = db::Database::open(s.sinav);
               EskiCevapDuzenleriniKaydet(*vt);
           }}}},
        {QStringLiteral("exam/CatalogueRow.cpp:SabitBilgilerOrtakAlanlari"), {ayarlar}},
        {QStringLiteral("exam/CevapAnahtari.cpp:satirlariYaz"), {{QStringLiteral("anahtar kaydı"), anahtarKaydedilir}}},
        // The key's save brings the questions' topics into line with the topic list on the way.
        {QStringLiteral("exam/CevapAnahtari.cpp:KonulariEsitle"), {{QStringLiteral("anahtar kaydı"), anahtarKaydedilir}}},
        {QStringLiteral("exam/OncekiCevaplar.cpp:CevapAnahtariniKopyala"), {{QStringLiteral("önceki sınavın anahtarı"), oncekiSinavAnahtari}}},
        {QStringLiteral("exam/XmlAnahtarAktarimi.cpp:XmlCevapAnahtariniYaz"), {{QStringLiteral("XML anahtarı"), xmlAnahtari}}},
        {QStringLiteral("scoring/DatDosyaOku.cpp:kitapcikYaz"), {{QStringLiteral("optik data anahtarı"), datAnahtari}}},
        {QStringLiteral("exam/SoruSayilariTablosu.cpp:soruSatirlariEkle"), {soruSayilari}},
        {QStringLiteral("exam/SoruSayilariTablosu.cpp:KitabiSoruSayisinaUydur"), {soruSayilari}},
        {QStringLiteral("exam/ExamSettingsStore.cpp:SabitBilgileriKaydet"),
         {ayarlar, {QStringLiteral("başka numarayla saklanan kağıtlar"), [](OkuyucuKoku& s) {
              // Two sheets stored under another exam number, the exam ranked without them: the
              // save makes them the exam's.
              s.sql(QStringLiteral("update cevrim set cev_sinavno = 2 where cev_ogrno in (1, 5)"));
              {
                  auto vt = db::Database::open(s.sinav);
                  KayitliSiralariYenile(*vt, 1, false);
              }
              ayarlarKaydedilir(s);
              QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where cev_sinavno = 1")).toInt(), 8);
          }}}},
        {QStringLiteral("exam/ExamSettingsStore.cpp:sinavSatiriniYaz"), {ayarlar}},
        {QStringLiteral("exam/NewExamSave.cpp:KttAyarlariniYaz"), {ayarlar, yeniSinavKaydi}},
        {QStringLiteral("exam/NewExamSave.cpp:ayarSatiriniYaz"), {yeniSinavKaydi}},
        {QStringLiteral("exam/SabitTablolari.cpp:DersSabitleriVarsayilanYukle"), {dersVarsayilan}},
        {QStringLiteral("exam/SabitTablolari.cpp:KisayolVarsayilanYukle"), {kisayolVarsayilan}},
        {QStringLiteral("exam/SettingsCopy.cpp:tabloyuAktar"), {yeniSinav}},
        {QStringLiteral("exam/SoruSayilariTablosu.cpp:SoruSayilariYaz"), {soruSayilari}},
        {QStringLiteral("exam/frmDersSabitleri.cpp:SetDersSabitleri"), {dersSabitleri}},
        {QStringLiteral("exam/frmKisayolSabitleri.cpp:SetKisayolSabitleri"), {kisayol}},
        {QStringLiteral("exam/frmOzelOkulPuani.cpp:SetDersSabitleri"), {ozelOkul}},
        {QStringLiteral("exam/frmOzelOkulPuani.cpp:cmdkaydet_Click"), {ozelOkul}},
        {QStringLiteral("exam/frmSoruSayilari.cpp:setSpreadToDB"), {soruSayilari}},
        {QStringLiteral("messaging/SmsOgrenciListeleri.cpp:SmsTelefonKaydet"),
         {{QStringLiteral("sms telefonu"), [](OkuyucuKoku&) {
               SmsTelefonKaydet(2, true, QStringLiteral("5551112233"));
               VeriDosyalariniKapat(TUM_DB);
           }}}},
        {QStringLiteral("optical/frm_cevrimoptikokuyucu.cpp:CmdOkut_Click"),
         {{QStringLiteral("okuyucu öncekileri siler"), okuyucuOncekileriSiler}}},
        // Kept for the engine's own tests: no path of the program calls it.
        {QStringLiteral("optical/SoruSayilariVeSira.cpp:SiralamaKaydet"),
         {{QStringLiteral("çağıran yok"), [](OkuyucuKoku&) {
               static const QRegularExpression cagri(QStringLiteral("\\bSiralamaKaydet\\s*\\("));
               const auto k = kaynaklar();
               for (auto it = k.cbegin(); it != k.cend(); ++it)
                   if (it.key() != QLatin1String("optical/SoruSayilariVeSira.cpp"))
                       QVERIFY2(!it.value().join(QLatin1Char('\n')).contains(cagri), qPrintable(it.key()));
           }}}},
        {QStringLiteral("scoring/Degerlendirme.cpp:ListeyiDegerlendir"),
         {gec, {QStringLiteral("veri dosyası SİL ile"), veriDosyasiSilerek}}},
        {QStringLiteral("scoring/OgrenciKayit.cpp:ListeyiKaydet"), {gec, okuyucu}},
        {QStringLiteral("scoring/SiraKapsami.cpp:SiraHareketiDeyimi"),
         {p3Sil, p2Sil, sinif, sube, gelen, kagidiOkunmus, onKayit, onKayitKagidi}},
        {QStringLiteral("scoring/SinavSiralamasi.cpp:siraGuncellemesi"), {gec, okuyucu, onKayitIki}},
        {QStringLiteral("scoring/SinifGrubu.cpp:SinifGruplariniYaz"),
         {gec, okuyucu, sinif, sube, yeniOgrenci, onKayit, onKayitIki}},
        {QStringLiteral("scoring/YenidenHesaplama.cpp:SonuclariYenidenHesapla"), {hesap}},
        {QStringLiteral("scoring/YenidenHesaplama.cpp:sonuclariYaz"), {hesap, gec}},
        {QStringLiteral("students/CevapDuzeltme.cpp:DersCevaplariniKaydet"),
         {{QStringLiteral("cevap düzeltme"), cevapDuzeltilir}}},
        {QStringLiteral("students/CevapDuzeltme.cpp:sayilariYaz"),
         {{QStringLiteral("cevap düzeltme"), cevapDuzeltilir}}},
        {QStringLiteral("students/CevrilenDataSilme.cpp:CevrilenOgrenciyiSil"), {p3Sil, p2Sil}},
        {QStringLiteral("students/DigerSinavIletisim.cpp:IletisimBilgileriniKaydet"),
         {{QStringLiteral("iletişim aktarımı"), [](OkuyucuKoku&) {
               IletisimBilgileriniKaydet({{2, QStringLiteral("Öğrenci 2"), QStringLiteral("7"),
                                           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("a@b.c")}}},
                                         {true, true, true, true});
           }}}},
        {QStringLiteral("students/OgrenciDegisikligi.cpp:OgrenciNumarasiVeAdiniDegistir"),
         {{QStringLiteral("numara ve ad değişikliği"), [](OkuyucuKoku&) {
               QVERIFY(OgrenciNumarasiVeAdiniDegistir(2, 12, QStringLiteral("Yeni Ad")));
           }}}},
        {QStringLiteral("students/OgrenciKaydi.cpp:OgrenciyiKaydet"), {sinif, sube, gelen, kitapcik}},
        {QStringLiteral("students/OgrenciKaydi.cpp:cevapSatiriEkle"), {yeniOgrenci, kagidiOkunmus}},
        {QStringLiteral("students/OgrenciKaydi.cpp:yeniCevrimSatiri"), {yeniOgrenci, kagidiOkunmus}},
        {QStringLiteral("students/OnKayit.cpp:TumOgrencileriSil"),
         {{QStringLiteral("tüm öğrenciler silinir"), [](OkuyucuKoku& s) {
               TumOgrencileriSil();
               VeriDosyalariniKapat(TUM_DB);
               QCOMPARE(s.ogrenciSayisi(), 0);
           }}}},
        {QStringLiteral("students/OnKayit.cpp:ogrenciYaz"), {onKayit, onKayitIki, onKayitKagidi}},
    };
    return y;
}

} // namespace

class tst_siralar : public QObject {
    Q_OBJECT

private slots:
    // Every call of the store of a result row in src/ is a row of the table below.
    void yollarKoddan()
    {
        static const QRegularExpression cagri(QStringLiteral("\\bListeyiKaydet\\s*\\("));
        QStringList bulunan;
        for (const KaynakDosya& d :
             KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU), {.desenler = {QStringLiteral("*.cpp")}, .yorumlarBos = false}))
            if (d.ad != QLatin1String("scoring/OgrenciKayit.cpp") && d.metin.contains(cagri))
                bulunan << d.ad;
        QCOMPARE(bulunan, yollar().keys());
    }

    void gecKagitlarTumSinavdaSiralanir_data()
    {
        QTest::addColumn<QString>("yol");
        for (const QString& y : yollar().keys())
            QTest::newRow(qPrintable(y)) << y;
    }
    void gecKagitlarTumSinavdaSiralanir()
    {
        QFETCH(QString, yol);
        OkuyucuKoku s;
        // The exam first evaluated from a data file, then the late sheets stored by the path.
        veriDosyasiyla(s, ilkKagitlar());
        QCOMPARE(siralar(s.sinav), yenidenHesaplanan(s));
        yollar()[yol](s, gecKagitlar());
        QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 11);
        const QString kayitli = siralar(s.sinav);
        QCOMPARE(kayitli, yenidenHesaplanan(s));
        // The best late sheet is first, and no rank is given twice but to equal scores.
        QCOMPARE(s.deger(QStringLiteral("select cev_der_top from cevrim where cev_ogrno = 20")).toInt(), 1);
    }

    // Every statement of src/ that writes the students' rows or the answer key and every save of a
    // scoring setting is a row of the table below, or a write of the key that changes nothing a
    // sheet is marked by (anahtarMuaflari); one that is neither names its file and line.
    void degistirenlerKoddan()
    {
        QStringList eksik;
        QSet<QString> bulunan;
        for (const Yazim& y : ogrenciYazimlari() + anahtarYazimlari() + puanlamaAyariYazimlari()) {
            bulunan.insert(y.anahtar());
            if (!degistirenler().contains(y.anahtar()) && !anahtarMuaflari().contains(y.anahtar()))
                eksik << QStringLiteral("%1:%2 (%3)").arg(y.dosya).arg(y.satir).arg(y.islev);
        }
        eksik.sort();
        QVERIFY2(eksik.isEmpty(), qPrintable(QStringLiteral("not in the table: ") + eksik.join(QStringLiteral(", "))));
        QStringList fazla;
        for (const QString& a : degistirenler().keys() + anahtarMuaflari().keys())
            if (!bulunan.contains(a))
                fazla << a;
        QVERIFY2(fazla.isEmpty(), qPrintable(QStringLiteral("found nowhere in src/: ") + fazla.join(QStringLiteral(", "))));
    }

    void degisiklikSonrasiSiralar_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("sira");
        for (auto it = degistirenler().cbegin(); it != degistirenler().cend(); ++it)
            for (int i = 0; i < it->size(); ++i)
                QTest::newRow(qPrintable(it.key() + QStringLiteral(" / ") + (*it)[i].first)) << it.key() << i;
    }
    // Each change run from its window on an evaluated exam leaves every rank, class size, total
    // and average as a ranking of the stored scores gives them; a change of what scores the
    // students says so in its box (each path expects its own boxes).
    void degisiklikSonrasiSiralar()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, sira);
        OkuyucuKoku s;
        veriDosyasiyla(s, ilkKagitlar());
        QCOMPARE(siraOzeti(s.sinav, false), siraOzeti(s.sinav, true));
        try {
            degistirenler()[anahtar][sira].second(s);
        } catch (const PlatformError& e) {
            QFAIL(qPrintable(QStringLiteral("%1: %2").arg(e.number()).arg(e.description())));
        }
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY2(s.kutular.verifyDone(), qPrintable(s.kutular.report()));
        QCOMPARE(siraOzeti(s.sinav, false), siraOzeti(s.sinav, true));
    }

    void dokunulmayanSiralarYazilmaz_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < dokunulmayanlar().size(); ++i)
            QTest::newRow(qPrintable(dokunulmayanlar()[i].ad)) << i;
    }
    // A store ranks again only the groups its change touches: a rank outside them, made wrong on
    // purpose, is not written (a phone touches none; a class change two classes of one branch; a
    // deletion the exam, his branch and his class).
    void dokunulmayanSiralarYazilmaz()
    {
        QFETCH(int, sira);
        const DokunulmayanSiralar& d = dokunulmayanlar()[sira];
        OkuyucuKoku s;
        veriDosyasiyla(s, ilkKagitlar());
        const int no = s.deger(d.ogrenci).toInt();
        QVERIFY(no > 0);
        const QString sube = s.deger(QStringLiteral("select cev_Sube from cevrim where cev_ogrno = ?"), {no}).toString();
        const QString sinif = s.deger(QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = ?"), {no}).toString();
        QMap<QString, int> yanlis;
        for (const auto& [sutun, kosul] : d.sutunlar) {
            const QString k = QStringLiteral("(%1) and cev_ogrno <> %2")
                                  .arg(QString::fromUtf8(kosul)
                                           .replace(QStringLiteral(":sube"), QStringLiteral("'%1'").arg(sube))
                                           .replace(QStringLiteral(":sinif"), QStringLiteral("'%1'").arg(sinif)))
                                  .arg(no);
            s.sql(QStringLiteral("update cevrim set %1 = 999 where %2").arg(QLatin1String(sutun), k));
            yanlis.insert(QLatin1String(sutun), s.deger(QStringLiteral("select count(*) from cevrim where %1 = 999").arg(QLatin1String(sutun))).toInt());
            QVERIFY(yanlis[QLatin1String(sutun)] > 0);
        }
        d.degisiklik(s);
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY2(s.kutular.verifyDone(), qPrintable(s.kutular.report()));
        for (auto it = yanlis.cbegin(); it != yanlis.cend(); ++it)
            QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim where %1 = 999").arg(it.key())).toInt(), it.value());
    }

    // A key saved under stored results leaves them as the old key marked them: its success box
    // asks for the recalculation, as the answers window and a booklet change do.
    void anahtarDegisinceHesaplamaIstenir()
    {
        OkuyucuKoku s;
        veriDosyasiyla(s, ilkKagitlar());
        frm_cevapanahtari w;
        s.kutular.expect({.textContains = QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.\r\n"
                                                         "Hesaplama işlemini tekrar yapınız.")});
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QVERIFY2(s.kutular.verifyDone(), qPrintable(s.kutular.report()));
    }
};

QTEST_MAIN(tst_siralar)
#include "tst_siralar.moc"
