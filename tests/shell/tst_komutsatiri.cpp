#include "ShellTestRoot.h"

#include "core/CoreTestRoot.h"
#include "core/ContextLoading.h"
#include "core/Databases.h"

#include "shell/Frm_Anaform.h"
#include "shell/KomutSatiri.h"
#include "shell/PencereTablosu.h"
#include "support/VeriKokuDurumu.h"

#include <QCryptographicHash>
#include <QTimer>

class tst_komutsatiri : public QObject {
    Q_OBJECT

    // An exam of the year in the catalogue, which a line may name.
    static void katalogaEkle(const ShellTestRoot& kok, const QString& yil, int sinavNo)
    {
        kok.ac(kok.startup())->execute(QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavAck) VALUES (?, ?, ?)"),
                                       {yil.toInt(), sinavNo, QStringLiteral("Deneme")});
    }

private slots:
    void alanlar_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<bool>("okuma");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("yil");
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("dersaneYolu");
        QTest::addColumn<bool>("hata");
        QTest::newRow("eight fields") << "1:0:2024:3:ali:gizli:D7:C@\\DERSANE\\VERI" << true << false << "2024" << 3
                                      << "D7" << "C:\\DERSANE\\VERI" << false;
        QTest::newRow("words and extra fields") << "True:False:2023:2,6:ali:x:C1::fazla" << true << false << "2023" << 3
                                                << "C1" << "" << false;
        QTest::newRow("seven fields") << "1:1:2024:3:ali:x:D5" << true << true << "2024" << 3 << "D5" << "" << true;
        QTest::newRow("no colon") << "merhaba" << false << false << "" << 0 << "" << "" << true;
        QTest::newRow("right not a truth value") << "evet:1:2024:3:ali:x:D5:" << false << false << "" << 0 << "" << ""
                                                 << true;
    }
    void alanlar()
    {
        QFETCH(QString, satir);
        QFETCH(bool, okuma);
        QFETCH(bool, yazma);
        QFETCH(QString, yil);
        QFETCH(int, sinavNo);
        QFETCH(QString, anahtar);
        QFETCH(QString, dersaneYolu);
        QFETCH(bool, hata);
        ShellTestRoot kok;
        if (sinavNo != 0)
            katalogaEkle(kok, yil, sinavNo);
        if (hata)
            kok.kutular.expect({.textContains = QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:("),
                                .title = QStringLiteral("Ana")});
        KomutSatiriniIsle(satir, nullptr, QStringLiteral("Ana"));
        kok.kutularBitti();
        QCOMPARE(ctx().OkumaYetkisi, okuma);
        QCOMPARE(ctx().YazmaYetkisi, yazma);
        QCOMPARE(ctx().AktifYil, yil);
        QCOMPARE(ctx().AktifSinavNo, sinavNo);
        QCOMPARE(ctx().KomutSatiriMenuAnahtari, anahtar);
        QCOMPARE(ctx().DersaneYolu, dersaneYolu);
        QCOMPARE(ctx().DersaneBaglantisi, !hata);
    }

    // The exam number: a whole number as every whole number is read, a fraction taken to the
    // nearest whole number (a half to the even one); what is no number or lies past 32 bits is
    // refused with its error, and the exam number stays as it was.
    void sinavNumarasi_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<int>("hata"); // 0: taken
        QTest::newRow("whole") << "3" << 3 << 0;
        QTest::newRow("grouped thousand") << "1.000" << 1000 << 0;
        QTest::newRow("comma, up") << "2,6" << 3 << 0;
        QTest::newRow("comma half, to even up") << "1,5" << 2 << 0;
        QTest::newRow("comma half, to even down") << "2,5" << 2 << 0;
        QTest::newRow("lone dot half") << "2.5" << 2 << 0;
        QTest::newRow("negative half") << "-2,5" << -2 << 0;
        QTest::newRow("most") << "2147483647" << 2147483647 << 0;
        QTest::newRow("one past the most") << "2147483648" << 77 << 6;
        QTest::newRow("eleven digits") << "99999999999" << 77 << 6;
        QTest::newRow("fraction past the most") << "2147483647,6" << 77 << 6;
        QTest::newRow("nan") << "nan" << 77 << 13;
        QTest::newRow("inf") << "inf" << 77 << 13;
        QTest::newRow("exponent") << "1e3" << 77 << 13;
        QTest::newRow("dots out of groups") << "1.2.3" << 77 << 13;
    }
    void sinavNumarasi()
    {
        QFETCH(QString, alan);
        QFETCH(int, sinavNo);
        QFETCH(int, hata);
        ShellTestRoot kok;
        if (!hata)
            katalogaEkle(kok, QStringLiteral("2024"), sinavNo);
        ctx().AktifSinavNo = 77;
        if (hata)
            kok.kutular.expect({.textContains = QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1)").arg(hata),
                                .title = QStringLiteral("Ana")});
        KomutSatiriniIsle(QStringLiteral("1:1:2024:%1:ali:x:D5:").arg(alan), nullptr, QStringLiteral("Ana"));
        kok.kutularBitti();
        QCOMPARE(ctx().AktifSinavNo, sinavNo);
        QCOMPARE(ctx().DersaneBaglantisi, !hata);
    }

    // The road: no login window, one function, then the program ends. The line's user must
    // log in, and its rights are cut to the user's own.
    void yol_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<bool>("yazma");
        // The year 2024 with exam 3 in the catalogue; the folder a refused exam must not get.
        QTest::addColumn<bool>("katalog");
        QTest::addColumn<QString>("olmayan");
        QTest::newRow("opens without an exam") << "0:1:2024:0:ali:gizli:D7:"
                                                << "Karşılaştırma için Başarı sınırlarını girmeniz gerekmektedir." << true
                                                << false << QString();
        QTest::newRow("write right the user lacks") << "1:1:2024:0:ali:gizli:P3:" << "" << false << false << QString();
        QTest::newRow("wrong password") << "1:1:2024:0:ali:tahmin:D7:" << "Hatalı Kullanıcı Şifresi Girişi" << true
                                        << false << QString();
        QTest::newRow("unknown user") << "1:1:2024:0:veli:gizli:D7:" << "Hatalı Kullanıcı Girişi" << true << false
                                      << QString();
        QTest::newRow("right the user lacks") << "1:1:2024:0:ali:gizli:K1:" << "Programa giriş yetkiniz yok!" << true
                                              << false << QString();
        QTest::newRow("key without rights rows") << "1:1:2024:0:ali:gizli:S6:" << "" << true << false << QString();
        QTest::newRow("unknown key") << "1:1:2024:0:ali:gizli:Z9:" << "" << true << false << QString();
        QTest::newRow("exam in the catalogue") << "0:1:2024:3:ali:gizli:D7:"
                                              << "Karşılaştırma için Başarı sınırlarını girmeniz gerekmektedir." << true
                                              << true << QString();
        // A number that names no exam of the catalogue is refused by one box, which names it, and
        // nothing opens or is made.
        for (const char* no : {"-1", "-7", "5"})
            QTest::addRow("exam %s not in the catalogue", no)
                << QStringLiteral("1:1:2024:%1:ali:gizli:C1:").arg(no)
                << QStringLiteral("Komut satırında verilen %1 numaralı sınav 2024 yılının sınavları arasında yok.").arg(no)
                << true << true << QStringLiteral("Data/2024/%1").arg(no);
        // A caller who cannot log in learns nothing of which exams there are.
        QTest::newRow("wrong password, exam not in the catalogue")
            << "1:1:2024:5:ali:tahmin:C1:" << "Hatalı Kullanıcı Şifresi Girişi" << true << true << "Data/2024/5";
        QTest::newRow("unknown user, exam not in the catalogue")
            << "1:1:2024:5:veli:gizli:C1:" << "Hatalı Kullanıcı Girişi" << true << true << "Data/2024/5";
        // A line that cannot be read names the field and what it holds there, or the field it lacks.
        QTest::newRow("exam number no number")
            << "1:1:2024:abc:ali:gizli:C1:" << "Komut satırının 4. alanı (sınav numarası) okunamadı: \"abc\"" << true
            << true << QString();
        QTest::newRow("a word alone") << "abc" << "Komut satırının 1. alanı (okuma hakkı) okunamadı: \"abc\"" << false
                                      << false << QString();
        QTest::newRow("fields missing") << "1:1:2024:0:ali" << "Komut satırında 6. alan (şifre) yok." << true << false
                                        << QString();
    }
    void yol()
    {
        QFETCH(QString, satir);
        QFETCH(QString, kutu);
        QFETCH(bool, yazma);
        QFETCH(bool, katalog);
        QFETCH(QString, olmayan);
        ShellTestRoot kok;
        kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"),
                          {{"D7", "1:1"}, {"P3", "1:0"}, {"K1", "0:1"}, {"C1", "1:1"}});
        if (katalog)
            kok.yilEkle(QStringLiteral("2024"), 3, {3});
        if (!kutu.isEmpty())
            kok.kutular.expect({.textContains = kutu});
        // A window that opens is closed again, as the user would.
        if (PencereAcicisi(satir.section(QLatin1Char(':'), 6, 6)))
            QTimer::singleShot(0, [] {
                if (QWidget* pencere = QApplication::activeModalWidget())
                    pencere->close();
            });
        Frm_Anaform w{satir};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Form_Load());
        kok.kutularBitti();
        QVERIFY(!w.isVisible());
        QVERIFY(ctx().KomutSatiriModu);
        QCOMPARE(ctx().YazmaYetkisi, yazma);
        if (!olmayan.isEmpty())
            QVERIFY2(!QFileInfo::exists(kok.yol(olmayan)), qPrintable(olmayan));
    }

    // A caller who cannot log in opens nothing of the line's exam: whatever the exam's database
    // is like, the one box is the login's refusal, and the exam's folder stays as it was.
    void yanlisSifreSinaviAcmaz_data()
    {
        QTest::addColumn<QString>("sinav");
        QTest::newRow("intact exam") << "saglam";
        QTest::newRow("damaged exam") << "bozuk";
        QTest::newRow("exam database missing, a kept copy beside it") << "yok";
    }
    void yanlisSifreSinaviAcmaz()
    {
        QFETCH(QString, sinav);
        ShellTestRoot kok;
        kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"), {{"C3", "1:1"}});
        kok.yilEkle(QStringLiteral("2026"), 1, {1});
        const QString klasor = kok.yol(QStringLiteral("Data/2026/1"));
        const QString vt = klasor + QStringLiteral("/SINAV.MDB");
        if (sinav == QLatin1String("bozuk")) {
            QFile f(vt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (sinav == QLatin1String("yok")) {
            QVERIFY(QFile::rename(vt, vt + QStringLiteral(".eski")));
        }
        // Each file of the exam's folder with its whole content.
        const auto icerik = [&] {
            QStringList satirlar;
            for (const QFileInfo& fi : QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
                QFile f(fi.filePath());
                satirlar << fi.fileName() + QLatin1Char(' ') +
                                QCryptographicHash::hash(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                                         QCryptographicHash::Sha256).toHex();
            }
            return satirlar;
        };
        const QStringList once = icerik();
        kok.kutular.expect({.textContains = QStringLiteral("Hatalı Kullanıcı Şifresi Girişi")});
        Frm_Anaform w{QStringLiteral("True:True:2026:1:ali:yanlis:C3:x")};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Form_Load());
        kok.kutularBitti();
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(icerik(), once);
    }

    // The exam a line names is loaded from its own database, whichever exam the year's row names
    // as the year's working exam; the year's row still gives the year's values. An exam that
    // cannot be loaded is refused by name, and nothing is made or written.
    void sinavinAyarlari_data()
    {
        QTest::addColumn<QString>("yil");
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<QString>("hal"); // "saglam", "yok" (no database), "bozuk"
        QTest::newRow("the year's working exam") << "2026" << 1 << "saglam";
        QTest::newRow("another exam of the year") << "2026" << 3 << "saglam";
        QTest::newRow("an exam of another year") << "2025" << 2 << "saglam";
        QTest::newRow("another exam, its database missing") << "2026" << 3 << "yok";
        QTest::newRow("another exam, its database damaged") << "2026" << 3 << "bozuk";
    }
    void sinavinAyarlari()
    {
        QFETCH(QString, yil);
        QFETCH(int, sinavNo);
        QFETCH(QString, hal);
        ShellTestRoot kok;
        kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"), {{"D2", "1:1"}});
        kok.yilEkle(QStringLiteral("2026"), 1, {1, 3}, QStringLiteral("Bir Okul"));
        kok.yilEkle(QStringLiteral("2025"), 1, {1, 2}, QStringLiteral("Bir Okul"));
        CoreTestRoot::sql(kok.startup(), QStringLiteral("update SabitBilgiler set ULKE_Kodu = '90' || Sb_Yil, GSM_number = 7"));
        // Every exam its own settings: date, description, booklets, deduction and course family.
        for (const auto& [y, no] : {std::pair{2026, 1}, {2026, 3}, {2025, 1}, {2025, 2}}) {
            const QString dosya = kok.yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(y).arg(no));
            CoreTestRoot::sql(dosya,
                              QStringLiteral("update SabitBilgiler set Sb_SinavTar = ?, Sb_SinavAck = ?, Sb_OkulIsim = ?, "
                                             "Sb_KitapA = 1, Sb_KitapB = ?, Sb_SinavNetDegeri = ?, Sb_BesDers = ?"),
                              {QStringLiteral("%1.09.%2").arg(10 + no).arg(y), QStringLiteral("Sınav %1/%2").arg(y).arg(no),
                               QStringLiteral("Okul %1").arg(no), no % 2, no + 1, no == 3 ? 1 : 0});
            CoreTestRoot::sql(dosya, QStringLiteral("update SoruSayilari set Sr_SoruSayisi = ? where Sr_DersKodu = 2"), {10 * no});
        }
        const QString klasor = kok.yol(QStringLiteral("Data/%1/%2").arg(yil).arg(sinavNo));
        const QString vt = klasor + QStringLiteral("/SINAV.MDB");
        if (hal == QLatin1String("yok")) {
            QVERIFY(QDir(klasor).removeRecursively());
        } else if (hal == QLatin1String("bozuk")) {
            QFile f(vt);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        // The exams' folders: what a refused line must leave as they were.
        const auto dosyalar = [&] { return durum(kok.yol(QStringLiteral("Data"))); };
        const auto once = dosyalar();
        if (hal == QLatin1String("bozuk"))
            kok.kutular.expect({.textContains = QStringLiteral("bozuk")});
        if (hal != QLatin1String("saglam"))
            kok.kutular.expect({.textContains = QStringLiteral("Komut satırında verilen %1 yılının %2 numaralı sınavının "
                                                               "bilgileri okunamadı.\r\nHiçbir işlem yapılmadı.")
                                                    .arg(yil)
                                                    .arg(sinavNo)});
        // The key's window, had it opened, is left at once.
        QTimer::singleShot(0, [] {
            if (QWidget* pencere = QApplication::activeModalWidget())
                pencere->close();
        });
        Frm_Anaform w{QStringLiteral("1:1:%1:%2:ali:gizli:D2:").arg(yil).arg(sinavNo)};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Form_Load());
        kok.kutularBitti();
        VeriDosyalariniKapat(TUM_DB);
        const WorkingContext& c = ctx();
        if (hal != QLatin1String("saglam")) {
            QCOMPARE(farklar(once, dosyalar()), QStringList());
            QCOMPARE(kok.tekDeger(QStringLiteral("select max(Sb_SinavNo) from SabitBilgiler where Sb_Yil = ?"), {yil}).toInt(), 1);
            return;
        }
        QCOMPARE(c.AktifYil, yil);
        QCOMPARE(c.AktifSinavNo, sinavNo);
        QCOMPARE(c.UlkeKodu, QStringLiteral("90") + yil);
        QCOMPARE(c.GsmNumaraUzunlugu, qint16(7));
        QCOMPARE(c.AktifSinavTarihi, QStringLiteral("%1.09.%2").arg(10 + sinavNo).arg(yil));
        QCOMPARE(c.AktifSinavAciklamasi, QStringLiteral("Sınav %1/%2").arg(yil).arg(sinavNo));
        QCOMPARE(c.OkulIsmi, QStringLiteral("Okul %1").arg(sinavNo));
        QCOMPARE(c.KitapcikVar[2], quint8(sinavNo % 2));
        QCOMPARE(c.SinavNetDegeri, qint16(sinavNo + 1));
        QCOMPARE(c.BesDers, quint8(sinavNo == 3 ? 1 : 0));
        QCOMPARE(DersSoruSayisi(2), 10 * sinavNo);
        // The year's working exam stays the one its row names.
        QCOMPARE(kok.tekDeger(QStringLiteral("select max(Sb_SinavNo) from SabitBilgiler where Sb_Yil = ?"), {yil}).toInt(), 1);
    }

    // A data root without the standard optical forms, started by the linked program: they are
    // added only for a user who holds the write right of the function, never on a claim the
    // user's own rights do not bear out.
    void standartFormlar_data()
    {
        QTest::addColumn<QString>("satir");
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<int>("formlar");
        for (const char* anahtar : {"K1", "K2"}) {
            QTest::addRow("%s, may only read", anahtar) << QStringLiteral("1:0:2024:0:ali:gizli:%1:").arg(anahtar) << "1:0" << 0;
            QTest::addRow("%s, write claimed but not held", anahtar)
                << QStringLiteral("1:1:2024:0:ali:gizli:%1:").arg(anahtar) << "1:0" << 0;
            QTest::addRow("%s, may write", anahtar) << QStringLiteral("1:1:2024:0:ali:gizli:%1:").arg(anahtar) << "1:1" << 3;
        }
    }
    void standartFormlar()
    {
        QFETCH(QString, satir);
        QFETCH(QString, haklar);
        QFETCH(int, formlar);
        ShellTestRoot kok;
        const QString anahtar = satir.section(QLatin1Char(':'), 6, 6);
        kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"), {{anahtar, haklar}});
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormAlanlar"));
        CoreTestRoot::sql(kok.startup(), QStringLiteral("delete from OptikFormlar"));
        QTimer::singleShot(0, [] {
            if (QWidget* pencere = QApplication::activeModalWidget())
                pencere->close();
        });
        Frm_Anaform w{satir};
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Form_Load());
        kok.kutularBitti();
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from OptikFormlar")).toInt(), formlar);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from OptikFormAlanlar")).toInt() > 0,
                 formlar > 0);
    }
};

QTEST_MAIN(tst_komutsatiri)
#include "tst_komutsatiri.moc"
