// A student's class, branch and school are one group. Every path that writes a student's class,
// taken from the calls of the one writer in src/, is run as a user runs it over an exam whose
// classes stand in two branches and two schools: the student it writes stands in the branch and
// school of his classmates, and a class held in both branches is asked for in the window. No
// statement of src/ but the writer's names the class, branch or school columns as one it writes.

#include "core/Databases.h"
#include "optical/OkunanKagit.h"
#include "optical/OkuyucuKoku.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "students/Frm_Ogr_Aktar.h"
#include "students/YenidenHesaplananSiralar.h"
#include "students/frmOgrenciBilgileri.h"
#include "support/BagliProgramKurucu.h"
#include "support/KaynakDosyalari.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

namespace {

// The classes of the exam: 8A and 8B in branch A (school 100), 8C and 8D in branch B (school
// 200), 8E in both.
struct Sinif {
    const char* sinif;
    const char* sube;
};
const Sinif siniflar[] = {{"8A", "A"}, {"8B", "A"}, {"8C", "B"}, {"8D", "B"}, {"8E", "A"}, {"8E", "B"}};

QString okulu(const QString& sube)
{
    return sube == QLatin1String("A") ? QStringLiteral("100") : QStringLiteral("200");
}

// Student `no` of a class, his first `dogru` answers of each course right; a sheet without a
// branch leaves the branch and school blank.
QString kagit(int no, int dogru, const QString& sinif, const QString& sube)
{
    return dogruSayisiyla(no, dogru, sinif, sube, sube.isEmpty() ? QString() : okulu(sube));
}

void veriDosyasiyla(const QStringList& satirlar)
{
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), DegerlendirmeRed::Yok);
    VeriDosyalariniKapat(TUM_DB);
}

// The exam evaluated: two students in each class of each branch.
void sinav()
{
    QStringList l;
    int no = 1;
    for (const Sinif& s : siniflar)
        for (int i = 0; i < 2; ++i, ++no)
            l << kagit(no, no % 4 + 1, QLatin1String(s.sinif), QLatin1String(s.sube));
    veriDosyasiyla(l);
}

void ogrenciCagir(frmOgrenciBilgileri& f, int no)
{
    f.show();
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QString::number(no));
    tusaBas(&f, Qt::Key_Return);
}

// A new student typed into the students' window, in the class given.
void yeniOgrenci(frmOgrenciBilgileri& f, int no, const QString& sinif)
{
    f.show();
    tikla(&f, QStringLiteral("cmdYeni"));
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtNo")), QString::number(no));
    tusaBas(&f, Qt::Key_Return);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtAdSoyad")), QStringLiteral("Geç Gelen"));
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSinif")), sinif);
    secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
}

const QString basari = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.");

// A path writes the class of one student, whose number its row of the table gives.
using Yol = std::function<void(OkuyucuKoku&)>;
struct YolSatiri {
    QString ad;
    int no;
    Yol yol;
};

void veriDosyasindaSubesiz(OkuyucuKoku&)
{
    veriDosyasiyla({kagit(50, 3, QStringLiteral("8C"), QString())});
}

void okuyucudaSubesiz(OkuyucuKoku& k)
{
    k.okut({kagit(51, 2, QStringLiteral("8A"), QString())});
}

void p3Yeni(OkuyucuKoku& k)
{
    frmOgrenciBilgileri f;
    yeniOgrenci(f, 52, QStringLiteral("8D"));
    k.kutular.expect({.textContains = basari});
    tikla(&f, QStringLiteral("cmdKaydet"));
}

// A student of 8A moved to 8D of the other branch: the window then shows the rank of the class
// he joined, as stored.
void p3BaskaSubeyeTasinir(OkuyucuKoku& k)
{
    frmOgrenciBilgileri f;
    ogrenciCagir(f, 1);
    kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSinif")), QStringLiteral("8D"));
    k.kutular.expect({.textContains = basari});
    tikla(&f, QStringLiteral("cmdKaydet"));
    QCOMPARE(kontrol<QLineEdit>(&f, QStringLiteral("txtTmSinifSira"))->text(),
             k.deger(QStringLiteral("select cev_sin_top from cevrim where cev_ogrno = 1")).toString());
    QCOMPARE(kontrol<QLineEdit>(&f, QStringLiteral("txtTmSinifSiraTop"))->text(),
             k.deger(QStringLiteral("select count(*) from cevrim where cev_Sube = 'B' and cev_ogrsnf = '8D'")).toString());
    QCOMPARE(kontrol<QComboBox>(&f, QStringLiteral("cmbSube"))->currentText(), QStringLiteral("B"));
}

// A new student of 8E, held in both branches: the window asks for the branch, which is picked.
void p3IkiSubeliSinif(OkuyucuKoku& k)
{
    frmOgrenciBilgileri f;
    yeniOgrenci(f, 53, QStringLiteral("8E"));
    k.kutular.expect({.textContains = QStringLiteral("8E sınıfı birden fazla şubede bulunmaktadır (A, B).")});
    tikla(&f, QStringLiteral("cmdKaydet"));
    QCOMPARE(k.deger(QStringLiteral("select count(*) from cevrim where cev_ogrno = 53")).toInt(), 0);
    secenekSec(kontrol<QComboBox>(&f, QStringLiteral("cmbSube")), QStringLiteral("B"));
    k.kutular.expect({.textContains = basari});
    tikla(&f, QStringLiteral("cmdKaydet"));
}

// A student of the linked course program, in 8C, registered in the pre-registration window.
void onKayitPenceresi(OkuyucuKoku& k)
{
    const QString dersane = bagli::BagliVeritabaniKurucu(k.yol(QStringLiteral("dershane")), QStringLiteral("DERSANE.MDB"))
                                .ogrenciGenel({{{"ogr_numarasi", 54}, {"ogr_ad", "Ön"}, {"ogr_soyad", "Kayıt"},
                                                {"ogr_sinif", "8C"}, {"ogr_program_turu", "LGS"},
                                                {"ogr_kayit_silindi", "HAYIR"}}})
                                .dosya;
    k.sql(QStringLiteral("insert into programlar (program, secim, programyol) values ('p', '1', ?)"), {dersane});
    Frm_Ogr_Aktar f;
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The linked program's students come in when the window first becomes active.
    GridTable& gelen = f.sprgelen();
    QVERIFY(QTest::qWaitFor([&gelen] { return gelen.maxRows() == 1; }));
    tikla(&f, QStringLiteral("cmdaktar"));
    k.kutular.expect({.textContains = basari});
    tikla(&f, QStringLiteral("cmdkaydet"));
    VeriDosyalariniKapat(TUM_DB);
}

// The paths that write a class, by the function that calls the writer.
const QMap<QString, QList<YolSatiri>>& yazanlar()
{
    static const QMap<QString, QList<YolSatiri>> y{
        {QStringLiteral("scoring/OgrenciKayit.cpp:ListeyiKaydet"),
         {{QStringLiteral("veri dosyasında şubesiz kağıt"), 50, veriDosyasindaSubesiz},
          {QStringLiteral("okuyucuda şubesiz geç kağıt"), 51, okuyucudaSubesiz}}},
        {QStringLiteral("students/OgrenciKaydi.cpp:OgrenciyiKaydet"),
         {{QStringLiteral("P3 yeni öğrenci"), 52, p3Yeni},
          {QStringLiteral("P3 başka şubenin sınıfına"), 1, p3BaskaSubeyeTasinir},
          {QStringLiteral("P3 iki şubedeki sınıf"), 53, p3IkiSubeliSinif}}},
        {QStringLiteral("students/OnKayit.cpp:OnKayitlariYaz"), {{QStringLiteral("ön kayıt penceresi"), 54, onKayitPenceresi}}},
    };
    return y;
}

// The function a place of a source text lies in: the nearest definition above that starts its line.
QString islevAdi(const QString& metin, qsizetype yer)
{
    static const QRegularExpression tanim(QStringLiteral("^[A-Za-z_][^;\\n]*?(\\w+)\\s*\\(([^;{}]*)$"),
                                          QRegularExpression::MultilineOption);
    QString islev;
    for (auto m = tanim.globalMatch(metin.left(yer)); m.hasNext();) {
        const auto t = m.next();
        if (!t.captured(0).startsWith(QLatin1String("namespace")))
            islev = t.captured(1);
    }
    return islev;
}

const QString yazanDosya = QStringLiteral("scoring/SinifGrubu.cpp");

// The .cpp files of src/ outside the platform stand-ins, comments blanked.
QVector<KaynakDosya> programKaynaklari()
{
    return KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU),
                           {.desenler = {QStringLiteral("*.cpp")},
                            .atla = [](const QString& ad) { return ad.startsWith(QLatin1String("platform/")); }});
}

// A change of the classmates' branch and school made between two sheets of one reader's run, as
// another path of the program (the same connection) or another program (a connection of its
// own) makes it: 8A moves to branch B of school 200.
using Degisiklik = std::function<void(OkuyucuKoku&)>;
const QString tasima = QStringLiteral("update cevrim set cev_Sube = 'B', cev_OKUL = '200' where cev_ogrsnf = '8A'");
const QMap<QString, Degisiklik>& okumaArasiDegisiklikler()
{
    static const QMap<QString, Degisiklik> d{
        {QStringLiteral("yok"), {}},
        {QStringLiteral("aynı bağlantıdan"), [](OkuyucuKoku&) { sinavDb().execute(tasima); }},
        {QStringLiteral("başka bağlantıdan"), [](OkuyucuKoku& k) { db::Database::open(k.sinav)->execute(tasima); }},
    };
    return d;
}

// A sheet of the reader stored as the run stores it, with the run's preparation.
QStringList okuyucuKaydi(const QString& satir, const OkumaHazirligi& hazirlik, OkunanNumaraListesi& okunanlar)
{
    return OkunanKagidiKaydet(satir, hazirlik, KagitKurallari{}, okunanlar);
}

} // namespace

class tst_sinifgruplari : public QObject {
    Q_OBJECT

private slots:
    // Every caller of the writer in src/ is a row of the table below.
    void yazanlarKoddan()
    {
        static const QRegularExpression cagri(QStringLiteral("\\bSinifGruplariniYaz\\s*\\("));
        QStringList bulunan;
        for (const KaynakDosya& d : programKaynaklari())
            if (d.ad != yazanDosya)
                for (auto m = cagri.globalMatch(d.metin); m.hasNext();)
                    bulunan << d.ad + QLatin1Char(':') + islevAdi(d.metin, m.next().capturedStart());
        bulunan.removeDuplicates();
        bulunan.sort();
        QCOMPARE(bulunan, yazanlar().keys());
    }

    // No statement of src/ but the writer's sets the class, branch or school of a student: an
    // update that sets one, an insert that fills one, a recordset field given one, a list of
    // columns naming one in a file that writes cevrim.
    void sinifSutunuYalnizYazandaYazilir()
    {
        const auto ci = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
        const QString ad = QStringLiteral("(cev_ogrsnf|cev_sube|cev_okul)");
        const QString sutun = QStringLiteral("\\b") + ad + QStringLiteral("\\b");
        const QRegularExpression yazimlar[] = {
            QRegularExpression(QStringLiteral("update\\s+\\[?cevrim\\]?\\s+set\\s+[^;]*?") + sutun + QStringLiteral("\\s*="), ci),
            QRegularExpression(QStringLiteral("insert\\s+into\\s+\\[?cevrim\\]?\\s*\\([^)]*") + sutun, ci),
            QRegularExpression(QStringLiteral("setValue\\s*\\(\\s*(QStringLiteral|QLatin1String)?\\s*\\(?\\s*\"") + ad + QStringLiteral("\""), ci),
        };
        const QRegularExpression cevrimYazar(QStringLiteral("(update|insert\\s+into)\\s+\\[?cevrim\\b|\"cevrim\""), ci);
        const QRegularExpression sutunListesi(
            QStringLiteral("\\{\\s*(QStringLiteral\\(\"\\w*\"\\)\\s*,\\s*)*QStringLiteral\\(\"") + ad + QStringLiteral("\"\\)"), ci);
        QStringList yazanlar;
        for (const KaynakDosya& d : programKaynaklari()) {
            if (d.ad == yazanDosya)
                continue;
            // The text of each statement, so that a where clause is not read as a column set.
            for (const QString& ifade : d.metin.split(QLatin1Char(';'))) {
                QString yazim = ifade;
                yazim.remove(QRegularExpression(QStringLiteral("\\bwhere\\b.*"), ci));
                for (const QRegularExpression& r : yazimlar)
                    if (const auto m = r.match(yazim); m.hasMatch())
                        yazanlar << d.ad + QStringLiteral(": ") + m.captured(0).simplified().left(160);
                if (const auto m = sutunListesi.match(ifade); m.hasMatch() && cevrimYazar.match(d.metin).hasMatch())
                    yazanlar << d.ad + QStringLiteral(": ") + m.captured(0).simplified().left(160);
            }
        }
        QVERIFY2(yazanlar.isEmpty(), qPrintable(yazanlar.join(QStringLiteral("\n"))));
    }

    void sinifGrubuBirlikteYazilir_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<int>("sira");
        for (auto it = yazanlar().cbegin(); it != yazanlar().cend(); ++it)
            for (int i = 0; i < it->size(); ++i)
                QTest::newRow(qPrintable(it.key() + QStringLiteral(" / ") + (*it)[i].ad)) << it.key() << i;
    }
    // Each path run over the exam of two branches leaves the student it writes in the branch and
    // school of his classmates: those of his class (of his branch where the class is in both),
    // who all have that school; a class of one branch gives him that branch. Every stored rank is
    // then the recalculation's.
    void sinifGrubuBirlikteYazilir()
    {
        QFETCH(QString, anahtar);
        QFETCH(int, sira);
        OkuyucuKoku k;
        sinav();
        const YolSatiri y = yazanlar().value(anahtar).at(sira);
        y.yol(k);
        const int no = y.no;
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY2(k.kutular.verifyDone(), qPrintable(k.kutular.report()));
        const QString grup = k.metinler(
            QStringLiteral("select coalesce(cev_ogrsnf, '') || '/' || coalesce(cev_Sube, '') || '/' || coalesce(cev_OKUL, '') "
                           "from cevrim where cev_ogrno = %1")
                .arg(no));
        const QStringList parcalar = grup.split(QLatin1Char('/'));
        QVERIFY2(parcalar.size() == 3, qPrintable(grup));
        const QString sinif = parcalar[0], sube = parcalar[1], okul = parcalar[2];
        QStringList subeler;
        for (const Sinif& s : siniflar)
            if (sinif == QLatin1String(s.sinif))
                subeler << QLatin1String(s.sube);
        QVERIFY2(subeler.contains(sube), qPrintable(grup));
        QCOMPARE(okul, okulu(sube));
        QCOMPARE(k.metinler(QStringLiteral("select distinct cev_OKUL from cevrim where cev_ogrsnf = '%1' and cev_Sube = '%2'")
                                .arg(sinif, sube)),
                 okul);
        // Every rank counts him in that class.
        QCOMPARE(siralar(k.sinav), yenidenHesaplanan(k));
    }

    void okumaArasindakiDegisiklikGorulur_data()
    {
        QTest::addColumn<QString>("degisiklik");
        for (const QString& ad : okumaArasiDegisiklikler().keys())
            QTest::newRow(qPrintable(ad)) << ad;
    }
    // Two sheets of 8A without a branch read in one run, the classmates moved between them: each
    // sheet stands where its classmates stood when it was stored.
    void okumaArasindakiDegisiklikGorulur()
    {
        QFETCH(QString, degisiklik);
        OkuyucuKoku k;
        sinav();
        VeriDosyalariniAc(SINAV_DB);
        OkumaHazirligi hazirlik = OkumaHazirligi::yukle(OkuyucuFormu{});
        hazirlik.harita = AlanHaritasi::oku(sinavDb(), ctx().AktifSinavNo);
        OkunanNumaraListesi okunanlar;
        QCOMPARE(okuyucuKaydi(kagit(60, 2, QStringLiteral("8A"), QString()), hazirlik, okunanlar), QStringList());
        const Degisiklik& d = okumaArasiDegisiklikler().value(degisiklik);
        if (d)
            d(k);
        QCOMPARE(okuyucuKaydi(kagit(61, 2, QStringLiteral("8A"), QString()), hazirlik, okunanlar), QStringList());
        VeriDosyalariniKapat(TUM_DB);
        const QString beklenen = d ? QStringLiteral("B/200") : QStringLiteral("A/100");
        QCOMPARE(k.metinler(QStringLiteral("select distinct cev_Sube || '/' || cev_OKUL from cevrim where cev_ogrsnf = '8A'")),
                 beklenen);
    }
};

QTEST_MAIN(tst_sinifgruplari)
#include "tst_sinifgruplari.moc"
