// No success box over nothing stored: every success box of src/ is a row here, taken from the
// sources. A key import, key save or settings copy that finds nothing to store says so and why,
// and stores nothing; a box after a store of fixed rows, a deletion or a list the user edited is
// named with the reason it cannot follow an empty store.

#include "ExamTestRoot.h"

#include "exam/ExamMessages.h"
#include "exam/NewExamSave.h"
#include "exam/frmYeniSinav.h"
#include "exam/frm_Onceki_cevaplardan_kaydet.h"
#include "exam/frm_cevapanahtari.h"
#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/IniAccess.h"
#include "linked/DersaneyeSinavAktar.h"
#include "scoring/PuanlamaDegerleri.h"
#include "students/Frm_Ogr_Aktar_DigerSinav.h"
#include "support/BagliProgramKurucu.h"
#include "support/SinavKurucu.h"
#include "platform/grid/GridView.h"
#include "platform/grid/GridTable.h"
#include "support/IzgaraFaresi.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <functional>

namespace {

// A path run with nothing to store: it must end in its own box, and store nothing.
using Surucu = std::function<void()>;

// The working exam 2026/1 with booklets A and B, its courses as given.
struct AnahtarSinavi : ExamTestRoot {
    QString sinav = sinavEkle(QStringLiteral("2026"), 1);
    explicit AnahtarSinavi(bool dersVar)
    {
        ctx().AktifSinavNo = 1;
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
        sql(sinav, QStringLiteral("update SabitBilgiler set Sb_KitapA = 1, Sb_KitapB = 1, Sb_KitapC = 0, Sb_KitapD = 0"));
        sql(sinav, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0"));
        if (dersVar)
            sql(sinav, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 3 where Sr_DersKodu in (1, 2)"));
    }
    int anahtarSatirlari() const { return tekDeger(sinav, QStringLiteral("select count(*) from Kitap")).toInt(); }
    static QString fixture(const QString& ad) { return QStringLiteral(SINAV_FIXTURES_DIR "/keys/") + ad; }
};

void anahtarKaydi()
{
    AnahtarSinavi f(false);
    frm_cevapanahtari w;
    f.kutular.expect({.textContains = SorusuOlanDersYok()});
    tikla(&w, QStringLiteral("cmd_kaydet"));
    f.dogrula();
    QCOMPARE(f.anahtarSatirlari(), 0);
}

void excelAnahtari()
{
    AnahtarSinavi f(false);
    frm_cevapanahtari w;
    f.dosyalar.expect({.kind = FileDialogKind::Open, .answer = AnahtarSinavi::fixture(QStringLiteral("anahtar.xls")),
                       .title = QStringLiteral("Aktarılacak kaynak excel dosyasını seçiniz"),
                       .filter = QStringLiteral("*.xls|*.xls;*.xlsx|*.csv |*.csv|")});
    f.kutular.expect({.textContains = SorusuOlanDersYok()});
    tikla(&w, QStringLiteral("CmdCevapAktar"));
    f.dogrula();
    QCOMPARE(w.grid()->maxRows(), 0);
    QVERIFY(!w.DegisiklikVar);
}

void optikAnahtar()
{
    AnahtarSinavi f(true);
    f.sql(f.sinav, QStringLiteral("insert into OptikSabit (op_sinavno, ogrbas, ogrbit, kitapbas, kitapbit, turbas, turbit, "
                                  "matbas, matbit) values (1, 1, 4, 5, 5, 6, 8, 9, 10)"));
    f.sql(f.sinav, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 2 where Sr_DersKodu = 2"));
    // A data file of students' sheets only: no line of booklet keys (number 0000).
    const QString dosya = f.yol(QStringLiteral("ogrenciler.dat"));
    {
        QFile d(dosya);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write("1234AABCDA\r\n");
    }
    frm_cevapanahtari w;
    f.dosyalar.expect({.kind = FileDialogKind::Open, .answer = dosya,
                       .filter = QStringLiteral("Optik DAT Dosyaları (*.dat; *.txt) | *.dat;*.txt |Tüm Dosyalar (*.*)|*.*")});
    f.kutular.expect({.textContains = QStringLiteral("Dosyadan cevap anahtarı kaydedilmedi")});
    tikla(&w, QStringLiteral("Command2"));
    f.dogrula();
    QCOMPARE(f.anahtarSatirlari(), 0);
}

void oncekiSinavinAnahtari()
{
    AnahtarSinavi f(true);
    const QString eski = f.sinavOlustur(QStringLiteral("2025"), 3);
    CoreTestRoot::sql(eski, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0"));
    CoreTestRoot::sql(eski, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 3 where Sr_DersKodu in (1, 2)"));
    ctx().Yillar = {QString(), QStringLiteral("2025")};
    ctx().SinavKatalogu = {YilSinavlari{}, {QStringLiteral("2025"), {SinavKaydi{}, {3, QString(), QStringLiteral("Geçen yıl"), {}}}}};
    frm_cevapanahtari w;
    f.kutular.expect({.textContains = QStringLiteral("Seçtiğiniz sınavın cevap anahtarı girilmemiş")});
    QTimer::singleShot(0, [] {
        QWidget* pencere = QApplication::activeModalWidget();
        QVERIFY(pencere);
        hucreyeTikla(kontrol<GridView>(pencere, QStringLiteral("SprSinavlar")), 1, 1);
        tikla(pencere, QStringLiteral("cmdaktar"));
        tikla(pencere, QStringLiteral("cmdCikis"));
    });
    tikla(&w, QStringLiteral("Command3"));
    f.dogrula();
    QCOMPARE(f.anahtarSatirlari(), 0);
}

void sabitBilgiKopyasi()
{
    ExamTestRoot kok;
    for (int no : {1, 2})
        kok.sinavEkle(QStringLiteral("2026"), no);
    kok.yilSatiri(QStringLiteral("2026"), 2);
    SinavKatalogunuYukle();
    ctx().AktifSinavNo = 2;
    kok.sql(kok.sinav(QStringLiteral("2026"), 2), QStringLiteral("update SoruSayilari set Sr_SoruSayisi = 0"));
    frmYeniSinav p;
    p.show();
    kok.kutular.expect(dikkat(QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz.")));
    tikla(&p, QStringLiteral("cmdYeni"));
    kok.dogrula();
    const QString sayilar = QStringLiteral("select group_concat(Sr_SoruSayisi) from SoruSayilari");
    const QVariant once = kok.tekDeger(GeciciVeritabaniYolu(), sayilar);
    kok.kutular.expect(dikkat(QStringLiteral("2 numaralı sınavda sorusu olan ders yok")));
    tikla(&p, QStringLiteral("cmdSinavdanGetir"));
    kok.dogrula();
    QCOMPARE(kok.tekDeger(GeciciVeritabaniYolu(), sayilar), once);
    kok.kutular.expect(dikkat(QStringLiteral("iptal etmek istediğinizden emin misiniz?"), Answer::Yes))
        .expect(dikkat(QStringLiteral("Yeni sınav iptal edildi.")));
    tikla(&p, QStringLiteral("cmdSil"));
}

void iletisimKopyasi()
{
    TestSinavi f(1);
    ctx().YazmaYetkisi = true;
    f.ogrenciEkle(1, 5, QStringLiteral("Ada Ak"), QStringLiteral("8"), {{"telefon", "eski"}});
    const QString once = f.deger(QStringLiteral("select group_concat(cev_ogrno || ':' || telefon) from cevrim")).toString();
    {
        Frm_Ogr_Aktar_DigerSinav w;
        f.kutular.expect({.textContains = QStringLiteral("Hiçbir öğrencinin bilgisi kaydedilmedi: bilgileri değiştirilecek "
                                                         "öğrenci işaretlenmedi."),
                          .title = QStringLiteral("Dikkat")});
        tikla(&w, QStringLiteral("cmdkaydet"));
    }
    VeriDosyalariniKapat(TUM_DB);
    f.dogrula();
    QCOMPARE(f.deger(QStringLiteral("select group_concat(cev_ogrno || ':' || telefon) from cevrim")).toString(), once);
}

void dersaneAktarimi()
{
    TestSinavi f(1);
    auto& c = ctx();
    c.DersaneBaglantisi = true;
    c.DersaneYolu = f.kok.yol(QStringLiteral("dersane"));
    c.DersaneSinavNo = 5;
    c.YazmaYetkisi = true;
    c.SinavDersleriniBosalt();
    puanlamaSifirla();
    bagli::BagliVeritabaniKurucu dersane(c.DersaneYolu, QStringLiteral("dersane.mdb"));
    dersane.notlar({});
    // A row without a number has no key in the linked program: nothing to send.
    f.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogradsoyad) values (1, 'Numarasız')"));
    f.kutular.expect({.textContains = QStringLiteral("Dershaneye hiçbir öğrenci aktarılmadı: sınavda numarası olan "
                                                     "öğrenci kaydı yok."),
                      .title = QStringLiteral("Dikkat")});
    DersaneyeSinavAktar();
    VeriDosyalariniKapat(TUM_DB);
    f.dogrula();
    const QString dosya = c.DersaneYolu + QStringLiteral("/dersane.mdb");
    QVERIFY(bagli::BagliVeritabaniKurucu::oku(dosya, QStringLiteral("Notlar"), QStringLiteral("N_Ogr_Numarasi")).isEmpty());
    QCOMPARE(IniOkuYaz(QStringLiteral("GET"), c.DersaneYolu + QStringLiteral("\\Sinavbilgi.ini"),
                       QStringLiteral("SINAV BILGISI"), QStringLiteral("SBSPATH")),
             QString());
}

// Every success box of src/: the file, a part of its text, and either the path run with nothing
// to store or why an empty store cannot come before it.
struct BasariKutusu {
    const char* dosya;
    const char* metin;
    Surucu bosKayit;
    const char* neden = nullptr;
};

const char* const kSabitSatir = "writes the fixed rows of a settings form or one record the window shows";
const char* const kSilme = "follows a deletion, not a store";
const char* const kListe = "stores the list the user edited in the window, an empty one by the user's choice";
const char* const kKayit = "the store reports a row it could not find before the box";

const QList<BasariKutusu>& basariKutulari()
{
    static const QList<BasariKutusu> k{
        {"exam/frm_cevapanahtari.cpp", "Cevap anahtarı kaydetme", anahtarKaydi},
        {"exam/frm_cevapanahtari.cpp", "kitapçığına ait cevap anahtarı başarıyla silindi", nullptr, kSilme},
        {"exam/frm_cevapanahtari.cpp", "Cevap anahtarı silme", nullptr, kSilme},
        {"exam/frm_cevapanahtari_aktarim.cpp", "Kayıt İşlemi Başarıyla", excelAnahtari},
        {"exam/frm_cevapanahtari_aktarim.cpp", "Optik Data Dosyasından", optikAnahtar},
        {"exam/frm_Onceki_cevaplardan_kaydet.cpp", "Cevap anahtarı aktarımı", oncekiSinavinAnahtari},
        {"exam/frmYeniSinav.cpp", "sabit bilgileri aktarma", sabitBilgiKopyasi},
        {"exam/frmYeniSinav.cpp", "Kayıt işlemi başarıyla tamamlandı.", nullptr, kSabitSatir},
        {"exam/frmOzelOkulPuani.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frmKisayolSabitleri.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frmKisayolSabitleri.cpp", "varsayılan değerleri", nullptr, kSabitSatir},
        {"exam/frk_sinavKodu.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frm_sabit_bilgiler.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frmBasariSinirlari.cpp", "Kayıt işlemi", nullptr, kListe},
        {"exam/frmYorumlar.cpp", "Kayıt işlemi", nullptr, kListe},
        {"exam/frmProgramBaglantisi.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frmSoruSayilari.cpp", "Kayıt işlemi", nullptr, kListe},
        {"exam/frmDersSabitleri.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"exam/frmDersSabitleri.cpp", "varsayılan değerleri", nullptr, kSabitSatir},
        {"optical/Frm_OptikForm.cpp", "Kayıt işlemi", nullptr, kListe},
        {"messaging/frmSmsSabitleri.cpp", "SMS Bilgilerini", nullptr, kSabitSatir},
        {"students/frmOgrenciBilgileri.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"students/frmOgrenciBilgileri.cpp", "Silme işlemi", nullptr, kSilme},
        {"students/frmOgrenciCevaplari.cpp", "Kayıt işlemi", nullptr, kKayit},
        {"students/frmOgrenciBilgiDegistir.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"students/Frm_Ogr_Aktar_DigerSinav.cpp", "Kayıt işlemi", iletisimKopyasi},
        {"students/Frm_Ogr_Aktar.cpp", "Kayıt işlemi", nullptr, kListe},
        {"linked/DersaneyeSinavAktar.cpp", "Dershaneye sınav aktarım", dersaneAktarimi},
        {"curriculum/frmKonuYorum.cpp", "Kayıt işlemi", nullptr, kListe},
        {"curriculum/frmKonuF12.cpp", "Kayıt işlemi", nullptr, kSabitSatir},
        {"core/Processes.cpp", "başarıyla düzenlendi", nullptr, "names a program registration, not a store"},
    };
    return k;
}

// The success boxes of the sources: "file|text" for each literal that says something succeeded.
QStringList taranan()
{
    const QDir kok(QStringLiteral(KAYNAK_KLASORU));
    static const QRegularExpression basari(QStringLiteral("QStringLiteral\\(\"([^\"]*[Bb]aşarıyla[^\"]*)\"\\)"));
    QStringList l;
    for (QDirIterator it(kok.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString yol = it.next();
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString metin = QString::fromUtf8(f.readAll());
        for (auto m = basari.globalMatch(metin); m.hasNext();)
            l << kok.relativeFilePath(yol) + QLatin1Char('|') + m.next().captured(1);
    }
    l.sort();
    return l;
}

const BasariKutusu* satiri(const QString& kutu)
{
    const QString dosya = kutu.section(QLatin1Char('|'), 0, 0);
    const QString metin = kutu.section(QLatin1Char('|'), 1);
    const BasariKutusu* bulunan = nullptr;
    for (const BasariKutusu& b : basariKutulari())
        if (dosya == QLatin1String(b.dosya) && metin.contains(QString::fromUtf8(b.metin))) {
            if (bulunan)
                return nullptr;   // two rows for one box: the table is ambiguous
            bulunan = &b;
        }
    return bulunan;
}

} // namespace

class tst_boskayit : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Every success box of the sources is one row of the table, and every row one box.
    void hepsiTabloda()
    {
        const QStringList kutular = taranan();
        QVERIFY(kutular.size() >= 20);
        QStringList eksik;
        for (const QString& k : kutular)
            if (!satiri(k))
                eksik << k;
        QVERIFY2(eksik.isEmpty(), qPrintable(eksik.join(QLatin1Char('\n'))));
        QCOMPARE(basariKutulari().size(), kutular.size());
    }

    void hicbirSeyKaydetmeyenBasariDemez_data()
    {
        QTest::addColumn<QString>("kutu");
        for (const QString& k : taranan())
            if (const BasariKutusu* b = satiri(k); b && b->bosKayit)
                QTest::newRow(qPrintable(k)) << k;
    }
    void hicbirSeyKaydetmeyenBasariDemez()
    {
        QFETCH(QString, kutu);
        satiri(kutu)->bosKayit();
    }
};

QTEST_MAIN(tst_boskayit)
#include "tst_boskayit.moc"
