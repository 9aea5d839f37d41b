// Who an exam's results count: every query of the sources that reads the stored students or their
// answers rows either takes them through the one rule of who sat, looks up one student's own row
// by his number, or is one of the few readings listed here that want every registered student
// or row (a list of them, one student by his number, a row cleared, each sheet by its number); and
// every reader of results, run over an evaluated exam that also holds students registered in
// advance who never sat and one typed in before his sheet, counts as many students as sat.

#include "scoring/DegerlendirmeSinavi.h"

#include "analysis/DagitimPlani.h"
#include "analysis/KazanimAnalizi.h"
#include "analysis/MaddeOgrencileri.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_TopluKonuAnalizi.h"
#include "lists/frm_siniflar_arasi_basari.h"
#include "core/SinavaGirenler.h"
#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/report/Page.h"
#include "platform/report/Viewer.h"
#include "platform/grid/GridTable.h"
#include "reports/SonucListesi.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/SinavSiralamasi.h"
#include "scoring/YenidenHesaplama.h"
#include "students/OgrenciKaydi.h"
#include "support/KaynakDosyalari.h"

#include <span>

namespace {

// The sources, the rule itself left out.
QVector<KaynakDosya> kaynaklar()
{
    return KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU),
                           {.atla = [](const QString& ad) { return ad.startsWith(QLatin1String("core/SinavaGirenler.")); }});
}

// A place in the sources that reads the stored students: a query from or joined with cevrim, or
// the table named to a reader of it. Its statement runs to the next semicolon.
struct Okuyucu {
    QString yer;       // file:line
    QString satir;     // the line, trimmed
    QString deyim;     // the statement from the query on
};

QVector<Okuyucu> okumalariBul()
{
    static const QRegularExpression okuma(QStringLiteral("(?i)\\b(from|join)\\s+\\[?(cevrim|OgrenciCevaplari)\\]?\\b|"
                                                         "\"(cevrim|OgrenciCevaplari)\\b(?!\\.)"));
    QVector<Okuyucu> l;
    for (const KaynakDosya& d : kaynaklar()) {
        const QStringList satirlar = d.metin.split(QLatin1Char('\n'));
        for (auto m = okuma.globalMatch(d.metin); m.hasNext();) {
            const qsizetype bas = m.next().capturedStart();
            const int n = d.satir(bas);
            const qsizetype son = d.metin.indexOf(QLatin1Char(';'), bas);
            l.append({QStringLiteral("%1:%2").arg(d.ad).arg(n), satirlar.value(n - 1).trimmed(),
                      d.metin.mid(bas, son < 0 ? -1 : son - bas)});
        }
    }
    return l;
}

// The readings that want every registered student, not the results: the file, a text of the
// line that names the reading, and what the path does for the user, which sends, prints, exports
// or ranks no result of a student who did not sit. A file that mails, texts, prints or exports
// results (sonucYollari) may hold none of them, whatever its row says.
struct KayitliOkuma {
    const char* dosya;
    const char* parca;
    const char* neden;
};
const KayitliOkuma kayitliOkumalar[] = {
    {"exam/YenidenHesaplamaUyarisi.cpp", "Toplampuan is not null",
     "a key or setting saved over stored results asks for the recalculation; it only tells whether any is stored"},
    {"optical/KimlikKaynaklari.cpp", "count(cev_KLASIK)", "the reader asks whether to name the sheets from the registration"},
    {"optical/KimlikKaynaklari.cpp", "SELECT cev_ogradsoyad,cev_ogrsnf", "a sheet read takes its student's registered name and class"},
    {"optical/SoruSayilariVeSira.cpp", "Select * From Cevrim where cev_sinavno=? and cev_ogrno=?",
     "a sheet read is stored over its student's registered row"},
    {"optical/SinavTepsisi.cpp", "from cevrim where cev_ogrno = ?",
     "a sheet read without a number is given none that a registered student holds"},
    {"optical/frm_cevrimoptikokuyucu.cpp", "count(cev_ogrno) as say", "the reader asks, before a reading, whether the earlier one goes"},
    {"optical/frm_cevrimoptikokuyucu.cpp", "delete from cevrim", "the reader clears the exam when the user lets the earlier reading go"},
    {"lists/GecmisSinavlar.cpp", "Select cev_ogrno, cev_ogradsoyad, KttPuan",
     "the past-exams window offers the registered students to choose whose history to list, by the ticked classes as each exam spells them; each exam's results come through the rule"},
    {"lists/GecmisSinavlar.cpp", "select exists (select 1 from cevrim where cev_Sube",
     "the past-exams window reads the ticked classes by each exam's branches, as its registered students stand in them; no result is read"},
    {"lists/SiraliListeSorgusu.cpp", "sinif(vt,",
     "the ranked lists spell each class one way, also for the students who did not sit, listed unranked when the user asks"},
    {"lists/SiraliListeSorgusu.cpp", "okul(vt,", "the ranked lists spell each school one way, as for the classes"},
    {"lists/SiraliListeSorgusu.cpp", "sube(vt,", "the ranked lists spell each branch one way, as for the classes"},
    {"analysis/GecmisKonuListesi.cpp", "select cev_ogradsoyad, cev_ogrno, cev_ogrsnf, cev_sube from cevrim",
     "the past exams' topic analysis offers the registered students to choose; it tells one without answers and counts nothing for him"},
    {"students/CevapDuzeltme.cpp", "select * from cevrim where cev_ogrno = ?", "the answers window writes one student's counts from his typed answers"},
    {"students/CevrilenDataSilme.cpp", "delete from cevrim where cev_ogrno", "the user deletes a student, sat or not"},
    {"students/CevrilenDataSilme.cpp", "delete from cevrim where rowid", "the user deletes a student, sat or not"},
    {"students/DigerSinavIletisim.cpp", "select * from cevrim order by",
     "contacts are copied from another exam to every registered student; no result is read"},
    {"students/DigerSinavIletisim.cpp", "select %1 from cevrim where", "a registered student's contacts copied"},
    {"students/DigerSinavIletisim.cpp", "select rowid from cevrim where", "a registered student's contacts written"},
    {"students/OgrenciBulPaneli.cpp", "Select * from cevrim where cev_ogrno=?", "the students' window finds a student by his number to edit him"},
    {"students/OgrenciDegisikligi.cpp", "select cev_ogrno from cevrim", "a number change refuses a number already registered"},
    {"students/OgrenciDegisikligi.cpp", "select c.cev_ogrno,c.cev_ogradsoyad", "a number or name change shows the student changed"},
    {"students/OgrenciDegisikligi.cpp", "select cev_ogrno,cev_ogradsoyad from cevrim", "a number or name change shows the student changed"},
    {"students/OgrenciKaydi.cpp", "select * from cevrim where cev_ogrno = ?", "the students' window shows a student's record to edit"},
    {"students/OgrenciKaydi.cpp", "select cev_ogrno from cevrim", "a new student's number is refused when registered"},
    {"students/OgrenciKaydi.cpp", "\"cevrim where cev_sinavno = ?\"",
     "the students' window offers every registered student's branch to pick for a class held in several"},
    {"students/OgrenciSorgulari.cpp", "from cevrim as c", "the students' windows list every registered student to edit, sheet or none"},
    {"students/OnKayit.cpp", "cev_ogrsnf from cevrim where cev_ogrno=?", "pre-registration updates a student registered before"},
    {"students/OnKayit.cpp", "delete * from cevrim", "pre-registration clears the exam when the user asks"},
    {"students/OnKayit.cpp", "count(cev_ogrno) as say", "pre-registration tells how many students it registered"},
    {"students/frm_ogrenci.cpp", "Select * from cevrim where cev_ogrno=?", "the students' window shows a student's record to edit"},
    {"maintenance/GeriYuklemeKatalogu.cpp", "COUNT(*) FROM cevrim", "the restore window tells how many students a backup holds"},
    {"maintenance/YedekGeriYukleme.cpp", "QStringLiteral(\"cevrim\")", "a backup and a restore copy the whole table"},
    {"scoring/CevrilenDatalar.cpp", "select * from cevrim where cev_sinavno = ?",
     "the check list shows every stored row, sheet or none, for the user to mend or delete"},
    {"scoring/Degerlendirme.cpp", "delete * from cevrim", "a conversion told to delete clears the exam before its sheets"},
    {"scoring/OgrenciBakis.cpp", "select cev_ogradsoyad from cevrim", "a sheet or a typed answer shows its student's name"},
    {"scoring/OgrenciKayit.cpp", "select cev_ogrno, rowid from cevrim", "sheets read are stored over their registered rows"},
    {"scoring/OgrenciKayit.cpp", "select rowid from cevrim where", "a sheet read is stored over its registered row"},
    {"scoring/OgrenciKayit.cpp", "cevrimGuncelle(vt", "a sheet read is stored"},
    {"scoring/OgrenciKayit.cpp", "cevrimEkle(vt", "a sheet read is stored"},
    {"scoring/SinifGrubu.cpp", "cev_OKUL from cevrim where",
     "a student's class takes its branch and school from those of the registered students of the class, sheet or none"},
    {"scoring/YenidenHesaplama.cpp", "kitapcinsi from cevrim",
     "the recalculation names every registered student whose booklet the exam does not use, for the user to mend"},
    {"reports/OgrenciArama.cpp", "order by cev_ogradsoyad",
     "the search box of the lists' windows finds a registered student; the rows printed come through the rule"},
    {"reports/OgrenciArama.cpp", "kosul(QStringList{aranan})", "the same search by class"},
    {"reports/OgrenciArama.cpp", "where %1\").arg(k.metin)", "the same search by class"},
    {"reports/OgrenciArama.cpp", "where cev_ogrno>=?", "the same search by number"},
    {"core/SchemaUpgrade.cpp", "{\"cevrim\"", "the schema upgrade adds a column"},
    {"core/SchemaUpgrade.cpp", "{\"OgrenciCevaplari\"", "the schema upgrade adds a column"},
    {"core/SchemaUpgrade.cpp", "cevaplar = QStringLiteral(\"OgrenciCevaplari\")", "the schema upgrade widens the answers table"},
    {"core/SchemaUpgrade.cpp", "tabloTanimi(*vt, QStringLiteral(\"OgrenciCevaplari\")), dizin)",
     "the schema upgrade gives an old exam the index of who sat"},
    // The answers rows by number: each student's own sheet, looked up for a student chosen from
    // the results elsewhere.
    {"optical/KontrolListesiDoldurma.cpp", "openRecordset(QStringLiteral(\"OgrenciCevaplari\")",
     "the reader's check list shows the stored sheet of a line read"},
    {"analysis/MaddeOgrencileri.cpp", "from ogrencicevaplari\")", "the item analysis marks the answers of the students who sat, chosen by the rule"},
    {"analysis/BasariSayimi.cpp", "select max(rowid) from OgrenciCevaplari", "the size of a table to make"},
    {"scoring/OgrenciBakis.cpp", "select max(rowid) from OgrenciCevaplari", "the size of a table to make"},
    {"scoring/OgrenciBakis.cpp", "from OgrenciCevaplari order by rowid", "each student's booklets by his number, for the students chosen"},
    {"scoring/YenidenHesaplama.cpp", "from OgrenciCevaplari order by rowid", "the recalculation marks the sheets, a row without one told apart"},
    {"scoring/OgrenciKayit.cpp", "from OgrenciCevaplari order by rowid", "sheets read are stored over their rows"},
    {"scoring/OgrenciKayit.cpp", "QStringLiteral(\"OgrenciCevaplari\"), cevapSutunlari", "a sheet read is stored"},
    {"scoring/CevapDuzeni.cpp", "fields(QStringLiteral(\"OgrenciCevaplari\"))", "the answers table's columns"},
    {"scoring/Degerlendirme.cpp", "delete from ogrencicevaplari", "a conversion told to delete clears the exam before its sheets"},
    {"students/OnKayit.cpp", "delete * from OgrenciCevaplari", "pre-registration clears the exam when the user asks"},
    {"optical/frm_cevrimoptikokuyucu.cpp", "delete from OgrenciCevaplari", "the reader clears the exam when the user lets the earlier reading go"},
    {"maintenance/YedekGeriYukleme.cpp", "QStringLiteral(\"OgrenciCevaplari\")}", "a backup and a restore copy the whole table"},
};

const KayitliOkuma* kayitliOkuma(const Okuyucu& o, std::span<const KayitliOkuma> liste = kayitliOkumalar)
{
    for (const KayitliOkuma& k : liste)
        if (o.yer.startsWith(QLatin1String(k.dosya) + QLatin1Char(':')) && o.satir.contains(QLatin1String(k.parca)))
            return &k;
    return nullptr;
}

// The files that mail, text, print, export or transfer results, found by what they do: they lie
// among the e-mail and SMS paths or the transfers to the linked programs, use the mail sender or
// the report engine, or write a spreadsheet; and the engine that fills an exported sheet (a header
// of its own folder that the exporting window includes). No reading there may take a student who
// did not sit. The platform's stand-ins know no exam and are left out.
QSet<QString> sonucYollari(const QVector<KaynakDosya>& dosyalar)
{
    static const QRegularExpression gonderen(QStringLiteral(
        "#include \"(platform/report/|platform/mail/|messaging/clsSendMAilTLS\\.h|messaging/SMSWebService\\.h)"));
    static const QRegularExpression disari(QStringLiteral("\\bexportExcel\\("));
    static const QRegularExpression baslik(QStringLiteral("#include \"(\\w+)/(\\w+)\\.h\""));
    QSet<QString> adlar;
    for (const KaynakDosya& d : dosyalar)
        adlar.insert(d.ad);
    QSet<QString> yollar;
    for (const KaynakDosya& d : dosyalar) {
        if (d.ad.startsWith(QLatin1String("platform/")))
            continue;
        const bool aktarir = d.metin.contains(disari);
        if (!(aktarir || d.metin.contains(gonderen) || d.ad.startsWith(QLatin1String("messaging/"))
              || d.ad.startsWith(QLatin1String("linked/"))))
            continue;
        yollar.insert(d.ad);
        if (!aktarir)
            continue;
        for (auto m = baslik.globalMatch(d.metin); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            const QString dolduran = b.captured(1) + QLatin1Char('/') + b.captured(2) + QStringLiteral(".cpp");
            if (d.ad.startsWith(b.captured(1) + QLatin1Char('/')) && adlar.contains(dolduran))
                yollar.insert(dolduran);
        }
    }
    return yollar;
}

const QSet<QString>& sonucYollari()
{
    static const QSet<QString> y = sonucYollari(kaynaklar());
    return y;
}

// Through the rule, or one student's own row looked up by his number.
bool kuralla(const Okuyucu& o)
{
    static const QRegularExpression numarasiyla(QStringLiteral("(?i)^\\S+\\s+\\[?OgrenciCevaplari\\]?[\"\\s]+where\\s+ogr_numara\\s*=\\s*\\?"));
    return o.deyim.contains(QLatin1String("SinavaGirenler(")) || o.deyim.contains(QLatin1String("SinavaGirdiKosulu(")) ||
           o.deyim.contains(QLatin1String("GirenCevapKosulu(")) || numarasiyla.match(o.deyim).hasMatch();
}

// Why a reading may not stand, or empty: through the rule, or a listed reading of the registered
// students outside the files that send, print or export results.
QString okumaHatasi(const Okuyucu& o, std::span<const KayitliOkuma> liste, const QSet<QString>& yollar)
{
    if (kuralla(o))
        return {};
    if (!kayitliOkuma(o, liste))
        return QStringLiteral("%1 reads the stored students without SinavaGirenler and is not a listed reading of the "
                              "registered ones: %2").arg(o.yer, o.satir);
    if (yollar.contains(o.yer.section(QLatin1Char(':'), 0, 0)))
        return QStringLiteral("%1 mails, texts, prints or exports results and reads every registered student: %2")
            .arg(o.yer, o.satir);
    return {};
}

// The evaluated exam: six students who sat (two classes, two branches, one sheet of blanks
// among them), three registered in advance who never sat (no branch, as registering leaves it),
// and one typed into the students' window before his sheet.
struct GirenlerSinavi : DegerlendirmeSinavi {
    struct Oturan {
        int no;
        const char *sinif, *sube, *kitap, *cevap;
    };
    static constexpr Oturan oturanlar[] = {
        {1, "8", "A", "A", "ABCCDAABABCDEABCD"}, {2, "8", "A", "A", "ABCCDAAB         "},
        {3, "8", "B", "A", "ACCCDBAB**C D ABC"}, {4, "7", "A", "A", "BBBBBBBBBBBBBBBBB"},
        {5, "7", "B", "A", "                 "}, {6, "8", "B", "A", "ABCC   B ABCD  CD"}};
    static constexpr int girmeyenler[] = {101, 102, 130};
    static constexpr int yazilan = 50;

    GirenlerSinavi()
    {
        besDersSinavi(*this);
        {
            const auto toplu = topluYaz();
            for (const Oturan& o : oturanlar) {
                sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_Sube, kitapcinsi) "
                                   "values (1, ?, ?, ?, ?, ?)"),
                    {o.no, QStringLiteral("OGRENCI %1").arg(o.no), QLatin1String(o.sinif), QLatin1String(o.sube), QLatin1String(o.kitap)});
                sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, KitapcikTuruTurkce, "
                                   "KitapcikTuruMatematik, KitapcikTuruFen, KitapcikTuruSosyal, KitapcikTuruYabanciDil, "
                                   "KitapcikTuruDinKulturu) values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {o.no, QLatin1String(o.cevap), QLatin1String(o.kitap), QLatin1String(o.kitap), QLatin1String(o.kitap),
                     QLatin1String(o.kitap), QLatin1String(o.kitap), QLatin1String(o.kitap), QLatin1String(o.kitap)});
            }
            // As registering from the linked program stores them.
            for (int no : girmeyenler)
                sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_KLASIK) "
                                   "values (1, ?, ?, '8', '#')"),
                    {no, QStringLiteral("KAYITLI %1").arg(no)});
        }
        GetHesaplamaKatSayilariFromSinavDb();
        if (!PuanSabitleriniOku())
            qFatal("the score constants do not read");
        OgrenciGirisi g;
        g.numara = yazilan;
        g.adSoyad = QStringLiteral("YENI GELEN");
        g.sinif = QStringLiteral("8");
        // Class 8 stands in both branches: his is picked.
        g.sube = QStringLiteral("A");
        g.kitapcik = QStringLiteral("A");
        if (OgrenciyiKaydet(g, true) != OgrenciKayitSonucu::Kaydedildi)
            qFatal("the typed student was not stored");
    }

    // The count written apart from the rule: the students of the fixture that sat, of a class.
    // Those who sat, of a class within its branch when both are given.
    static int oturanSayisi(const char* sinif = nullptr, const char* sube = nullptr)
    {
        int n = 0;
        for (const Oturan& o : oturanlar)
            n += (!sinif || QLatin1String(o.sinif) == QLatin1String(sinif)) &&
                 (!sube || QLatin1String(o.sube) == QLatin1String(sube));
        return n;
    }
};

const QString puanVeSiralar = QStringLiteral("Toplampuan, Fenpuan, OZLPuan, KTTPuan, cev_der_top, cev_sube_top, cev_sin_top, "
                                             "cev_der_ozel, cev_sube_ozel, cev_sin_ozel, cev_der_fen, cev_sube_fen, cev_sin_fen");

// The stored results as the rule asks: every student who sat has a score and his ranks, none
// beyond the number who sat; every other row has none.
QStringList saklananSonucFarklari(const GirenlerSinavi& s)
{
    QStringList farklar;
    QSet<int> oturan;
    for (const auto& o : GirenlerSinavi::oturanlar)
        oturan.insert(o.no);
    auto vt = db::Database::open(s.sinav);
    auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, %1 from cevrim").arg(puanVeSiralar), db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int no = rs->value(0).toInt();
        for (int i = 1; i < rs->fieldCount(); ++i) {
            const QVariant v = rs->value(i);
            const QString sutun = puanVeSiralar.section(QStringLiteral(", "), i - 1, i - 1);
            if (!oturan.contains(no) && !v.isNull())
                farklar << QStringLiteral("%1 %2 = %3 without a sheet").arg(no).arg(sutun, v.toString());
            if (oturan.contains(no) && i >= 5 && (v.isNull() || v.toInt() < 1 || v.toInt() > GirenlerSinavi::oturanSayisi()))
                farklar << QStringLiteral("%1 %2 = %3 of %4 who sat").arg(no).arg(sutun, v.toString()).arg(GirenlerSinavi::oturanSayisi());
        }
    }
    return farklar;
}

int satirSayisi(const GridTable& g)
{
    return g.maxRows();
}

// The average lines a ranked-list layout prints over the working exam's list in the order given,
// with or without the students who did not sit: each line's values from left to right. A line
// without a value (a group of students who did not sit only) is left out.
QStringList ortalamaSatirlari(ScriptedMessageBoxService& kutular, const QString& duzen, int sira, bool girmeyenler,
                              int& satirlar)
{
    if (!report::Viewer::printerAvailable())
        kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    GridTable g;
    SiraliListeTablosuHazirla(g);
    SiraliListeSecimi secim;
    secim.sinavaGirmeyenler = girmeyenler;
    secim.sekizDers = duzen.endsWith(QLatin1String("_8"));
    Ogrencigetir(g, secim, false);
    satirlar = g.maxRows();
    SiraliListeSirala(g, sira, PuanSutunu(false, false));
    const auto rapor = SiraliListeYap(duzen, SiraliListeKaynagi{&g, true, false, true, sira, false});
    rapor->run();
    QStringList ortalamalar;
    for (const report::Page& sayfa : rapor->pages())
        for (const report::TextItem* baslik : sayfa.texts()) {
            if (!baslik->text.startsWith(QLatin1String("Ortalama Net")))
                continue;
            std::vector<const report::TextItem*> degerler;
            for (const report::TextItem* t : sayfa.texts())
                if (t != baslik && qAbs(t->rect.center().y() - baslik->rect.center().y()) < 100)
                    degerler.push_back(t);
            std::sort(degerler.begin(), degerler.end(),
                      [](const auto* a, const auto* b) { return a->rect.left() < b->rect.left(); });
            QStringList satir;
            for (const report::TextItem* t : degerler)
                satir << t->text;
            if (satir.join(QString()).contains(QRegularExpression(QStringLiteral("\\d"))))
                ortalamalar << satir.join(QLatin1Char(' '));
        }
    return ortalamalar;
}

} // namespace

class tst_sinava_girenler : public QObject {
    Q_OBJECT
private slots:
    // Every reading of the stored students found in the sources, each a row.
    void okuyucular_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("deyim");
        for (const Okuyucu& o : okumalariBul())
            QTest::addRow("%s", qPrintable(o.yer)) << o.satir << o.deyim;
    }
    void okuyucular()
    {
        QFETCH(QString, satir);
        QFETCH(QString, deyim);
        const Okuyucu o{QString::fromUtf8(QTest::currentDataTag()), satir, deyim};
        const QString hata = okumaHatasi(o, kayitliOkumalar, sonucYollari());
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // The scan refuses a reading of every registered student planted into each file that sends,
    // prints or exports results, even with a row of the list naming it; the same plant in a file
    // that keeps the registration is let stand by its row.
    void dikilenSonucYolu_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<bool>("sonucYolu");
        QStringList yollar = sonucYollari().values();
        yollar.sort();
        QVERIFY(yollar.contains(QStringLiteral("messaging/Frm_MailGonderimi.cpp")));
        QVERIFY(yollar.contains(QStringLiteral("maintenance/BilgiAktarimi.cpp")));
        for (const QString& y : std::as_const(yollar))
            QTest::addRow("%s", qPrintable(y)) << y << true;
        QSet<QString> kayitlar;
        for (const KayitliOkuma& k : kayitliOkumalar)
            if (!sonucYollari().contains(QLatin1String(k.dosya)) && !kayitlar.contains(QLatin1String(k.dosya))) {
                kayitlar.insert(QLatin1String(k.dosya));
                QTest::addRow("%s", k.dosya) << QString::fromLatin1(k.dosya) << false;
            }
    }
    void dikilenSonucYolu()
    {
        QFETCH(QString, dosya);
        QFETCH(bool, sonucYolu);
        const QString okuma = QStringLiteral("select * from cevrim order by cev_ogrno");
        const QByteArray ad = dosya.toLatin1();
        const KayitliOkuma dikilen[] = {{ad.constData(), "select * from cevrim", "the registered students"}};
        const Okuyucu o{dosya + QStringLiteral(":1"), okuma, okuma.mid(okuma.indexOf(QLatin1String("from")))};
        QVERIFY(!okumaHatasi(o, {}, sonucYollari()).isEmpty());
        QCOMPARE(okumaHatasi(o, dikilen, sonucYollari()).isEmpty(), !sonucYolu);
    }
    // A reading that joins the students with their answers rows takes who sat from the joined row
    // (GirenCevapKosulu of it), never by a second look into the answers rows for every row.
    void birlesenlerBirKezOkur_data() { okuyucular_data(); }
    void birlesenlerBirKezOkur()
    {
        QFETCH(QString, satir);
        QFETCH(QString, deyim);
        static const QRegularExpression birlesim(QStringLiteral("(?i)\\bcevrim\\b[^;]*\\bOgrenciCevaplari\\b|"
                                                                "\\bOgrenciCevaplari\\b[^;]*\\bcevrim\\b"));
        if (!birlesim.match(deyim).hasMatch())
            return;
        QVERIFY2(!deyim.contains(QLatin1String("SinavaGirdiKosulu(")) && !deyim.contains(QLatin1String("SinavaGirenler(")),
                 qPrintable(QStringLiteral("%1 joins the answers rows and looks into them again for who sat: %2")
                                .arg(QString::fromUtf8(QTest::currentDataTag()), satir)));
    }
    // Every listed reading is still in the sources.
    void listelenenlerVar()
    {
        const QVector<Okuyucu> l = okumalariBul();
        QVERIFY(l.size() > 50);
        for (const KayitliOkuma& k : kayitliOkumalar) {
            const bool var = std::any_of(l.cbegin(), l.cend(), [&](const Okuyucu& o) { return !kuralla(o) && kayitliOkuma(o) == &k; });
            QVERIFY2(var, qPrintable(QStringLiteral("%1: %2 is no longer read").arg(QLatin1String(k.dosya), QLatin1String(k.parca))));
            QVERIFY2(!sonucYollari().contains(QLatin1String(k.dosya)),
                     qPrintable(QStringLiteral("%1 sends, prints or exports results: none of its readings is exempt")
                                    .arg(QLatin1String(k.dosya))));
        }
    }

    // Every ranked-list layout, by class and by score, lists the students who did not sit when
    // asked, and prints the same averages as without them: over those who sat only.
    void siraliListeOrtalamalari_data()
    {
        QTest::addColumn<QString>("duzen");
        QTest::addColumn<int>("sira");
        for (const QString& duzen : SiraliListeAdlari())
            for (const auto& [ad, sira] : {std::pair{"sınıf", int(SinifaGore)}, std::pair{"puan", int(PuanaGore)}})
                QTest::addRow("%s %s", qPrintable(duzen), ad) << duzen << sira;
    }
    void siraliListeOrtalamalari()
    {
        QFETCH(QString, duzen);
        QFETCH(int, sira);
        GirenlerSinavi s;
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), 1));
        VeriDosyalariniKapat(SINAV_DB);
        ScriptedMessageBoxService kutular;
        int girenler = 0, hepsi = 0;
        const QStringList beklenen = ortalamaSatirlari(kutular, duzen, sira, false, girenler);
        const QStringList basilan = ortalamaSatirlari(kutular, duzen, sira, true, hepsi);
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        QCOMPARE(girenler, GirenlerSinavi::oturanSayisi());
        QCOMPARE(hepsi, int(std::size(GirenlerSinavi::oturanlar) + std::size(GirenlerSinavi::girmeyenler)) + 1);
        QVERIFY(!beklenen.isEmpty());
        QCOMPARE(basilan, beklenen);
    }

    // The windows that count results class by class offer the classes of the students who sat,
    // each named with its branch as counted: no box of a class of students registered in advance only.
    void sonucSiniflari_data()
    {
        QTest::addColumn<QString>("pencere");
        QTest::newRow("sınıf başarısı") << QStringLiteral("sınıf başarısı");
        QTest::newRow("toplu konu analizi") << QStringLiteral("toplu konu analizi");
    }
    void sonucSiniflari()
    {
        QFETCH(QString, pencere);
        GirenlerSinavi s;
        QSet<QString> beklenen;
        for (const auto& o : GirenlerSinavi::oturanlar)
            beklenen.insert(QStringLiteral("%1 / %2").arg(QLatin1String(o.sube), QLatin1String(o.sinif)));
        QList<QCheckBox*> kutular;
        std::unique_ptr<QWidget> w;
        if (pencere == QStringLiteral("sınıf başarısı")) {
            // The exam has no success bands yet: the window says so as it opens.
            s.kutular.expect({.textContains = QStringLiteral("Başarı sınırlarını girmeniz gerekmektedir."),
                              .title = QStringLiteral("Dikkat !")});
            auto* p = new frm_siniflar_arasi_basari;
            w.reset(p);
            kutular = p->op_kurum();
        } else {
            auto* p = new frm_TopluKonuAnalizi;
            w.reset(p);
            kutular = p->siniflar().op_kurum;
        }
        QSet<QString> gosterilen;
        for (const QCheckBox* k : kutular)
            gosterilen.insert(k->text());
        QCOMPARE(gosterilen, beklenen);
        QCOMPARE(kutular.size(), beklenen.size());
    }

    // Each reader of results run over the evaluated exam, against the count of those who sat.
    void sayimlar_data()
    {
        QTest::addColumn<QString>("okuyucu");
        for (const char* o : {"SonuclariYenidenHesapla", "KayitliSiralariYenile", "SinavaGirenler", "OgrenciSonucunuOku genel",
                              "OgrenciSonucunuOku sınıf", "sıralı liste", "sıralı liste, kayıtlılar", "karne listesi",
                              "karne sınıf sayısı", "tüm öğrenciler", "madde analizi", "kazanım analizi"})
            QTest::newRow(o) << QString::fromUtf8(o);
    }
    void sayimlar()
    {
        QFETCH(QString, okuyucu);
        GirenlerSinavi s;
        VeriDosyalariniAc(SINAV_DB);
        QVERIFY(SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), 1));
        VeriDosyalariniKapat(SINAV_DB);
        const int hepsi = int(std::size(GirenlerSinavi::oturanlar) + std::size(GirenlerSinavi::girmeyenler)) + 1;
        int beklenen = GirenlerSinavi::oturanSayisi();
        int sayilan = -1;
        if (okuyucu == QLatin1String("SonuclariYenidenHesapla")) {
            const QStringList f = saklananSonucFarklari(s);
            QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
            return;
        }
        if (okuyucu == QLatin1String("KayitliSiralariYenile")) {
            // As the earlier paths left them: a constant score and the first ranks.
            s.sql(QStringLiteral("update cevrim set Toplampuan = 191, OZLPuan = 0, cev_der_top = 1, cev_sube_top = 1, "
                                 "cev_sin_top = 1 where cev_ogrno in (50, 101)"));
            s.sql(QStringLiteral("update cevrim set cev_der_top = 99 where cev_ogrno = 1"));
            VeriDosyalariniAc(SINAV_DB);
            KayitliSiralariYenile(sinavDb(), 1, false);
            VeriDosyalariniKapat(SINAV_DB);
            const QStringList f = saklananSonucFarklari(s);
            QVERIFY2(f.isEmpty(), qPrintable(f.join(QStringLiteral("; "))));
            return;
        }
        if (okuyucu == QLatin1String("SinavaGirenler")) {
            sayilan = s.deger(QStringLiteral("select count(*) from %1").arg(SinavaGirenler())).toInt();
        } else if (okuyucu.startsWith(QLatin1String("OgrenciSonucunuOku"))) {
            const OgrenciSonucu o = OgrenciSonucunuOku(1);
            const bool sinif = okuyucu.endsWith(QStringLiteral("sınıf"));
            sayilan = int(sinif ? o.sinifToplam : o.genelToplam);
            if (sinif)
                beklenen = GirenlerSinavi::oturanSayisi("8", "A");
        } else if (okuyucu.startsWith(QStringLiteral("sıralı liste"))) {
            GridTable g;
            SiraliListeTablosuHazirla(g);
            SiraliListeSecimi secim;
            secim.sinavaGirmeyenler = okuyucu.endsWith(QStringLiteral("kayıtlılar"));
            Ogrencigetir(g, secim, false);
            sayilan = satirSayisi(g);
            if (secim.sinavaGirmeyenler)
                beklenen = hepsi;
        } else if (okuyucu.startsWith(QLatin1String("karne"))) {
            KarneKaynagi k;
            KarneKaynagiYukle(k);
            if (okuyucu.endsWith(QStringLiteral("sayısı"))) {
                sayilan = -1;
                for (int r = 1; r <= k.Sinif.maxRows(); ++r)
                    if (k.Sinif.cellText(r, 1) == QLatin1String("8") && k.Sinif.cellText(r, 4) == QLatin1String("A"))
                        sayilan = k.Sinif.cellText(r, 2).toInt();
                beklenen = GirenlerSinavi::oturanSayisi("8", "A");
            } else {
                sayilan = satirSayisi(k.spread);
            }
        } else if (okuyucu == QStringLiteral("tüm öğrenciler")) {
            GridTable g;
            tumOgrencigetir(g);
            sayilan = satirSayisi(g);
        } else if (okuyucu == QStringLiteral("kazanım analizi")) {
            // One question of an outcome: every sheet read answered it, right, wrong or blank.
            s.sql(QStringLiteral("update Kitap set k_KazanimGuid = 'K1' where rowid = (select min(rowid) from Kitap)"));
            VeriDosyalariniAc(SINAV_DB);
            GridTable g, birlesik;
            KazanimBasliklariniYaz(g, birlesik);
            SoruKazanimListesiDoldur(sinavDb(), g, {0, 1, 0, 0, 0}, {});
            VeriDosyalariniKapat(SINAV_DB);
            QCOMPARE(g.maxRows(), 1);
            sayilan = g.cellText(1, 8).toInt() + g.cellText(1, 9).toInt();
        } else {
            VeriDosyalariniAc(SINAV_DB);
            sayilan = int(MaddeOgrencileriniOku(sinavDb(), 1, 1, SiniflariOku(sinavDb(), 1).siniflar).sayilan.size());
            VeriDosyalariniKapat(SINAV_DB);
        }
        QCOMPARE(sayilan, beklenen);
    }
};

QTEST_MAIN(tst_sinava_girenler)
#include "tst_sinava_girenler.moc"
