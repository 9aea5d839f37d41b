#include "AnaformMenusu.h"
#include "ShellTestRoot.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "exam/frmAdimAdimSinavHazirlama.h"
#include "platform/shell/GuardedApplication.h"
#include "shell/PencereTablosu.h"
#include "shell/YetkiKontrolu.h"
#include "support/KaynakDosyalari.h"
#include "support/VeriKokuDurumu.h"

#include <QRegularExpression>
#include <QTimer>

// Every function a menu right guards, tried by a user without that right on every road into it:
// a click on its entry, Enter on its entry, the command line, each step of the set-up wizard that
// does its work, and the roads that open a guarded window by its own name (the login's offer of a
// new exam, the menu bar's restore, the exam menu's code window). Each road is refused with the
// same words, opens no window, and stores nothing; the offer of a new exam is not even made.

namespace {

const QString kKullanici = QStringLiteral("ayse");
const QString kSifre = QStringLiteral("gizli");
const QString kReddi = QStringLiteral("Programa giriş yetkiniz yok!");

// The guarded windows the shell opens by a name written in its code, with the function of each.
struct AdlaAcilan {
    QString dosya;
    QString pencere;
};

QList<AdlaAcilan> adlaAcilanKorunanlar()
{
    static const QRegularExpression acis(
        QStringLiteral("\\b(?:PencereAc|pencereAcVeYenile|sahipsizAc)\\(QStringLiteral\\(\"(\\w+)\"\\)"));
    QList<AdlaAcilan> l;
    for (const KaynakDosya& d : KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU "/shell")))
        for (auto m = acis.globalMatch(d.metin); m.hasNext();) {
            const QString pencere = m.next().captured(1);
            if (!KorumaAnahtari(pencere).isEmpty())
                l.append({d.ad, pencere});
        }
    return l;
}

// Opened by name without a check of their own, each for what it does for the user:
// - the linked-programs window's "Öğrenci Aktarma" button transfers the students of the programs
//   the user has just defined there: a step of that window's own work, done under its rights.
const QList<AdlaAcilan> kIstisnalar{{QStringLiteral("PencereTablosu.cpp"), QStringLiteral("S5")}};

// The rights a login leaves: every guarded function read and written, but `yetkisiz`, which the
// user may write and not open (a write right given by mistake never opens a function).
QHash<QString, QString> haklar(const QString& yetkisiz)
{
    QHash<QString, QString> h = ShellTestRoot::tumHaklar();
    h.insert(yetkisiz, QStringLiteral("0:1"));
    return h;
}

const QString kSihirbaz = QStringLiteral("frmAdimAdimSinavHazirlama");

// Records, and closes as the user would, every window that comes up over the main window but the
// set-up wizard, whose step `adim` (if any) is clicked once and which is then left.
struct AcilanPencereler {
    QStringList adlar;
    QTimer izci;
    explicit AcilanPencereler(int adim = -1)
    {
        izci.setInterval(0);
        QObject::connect(&izci, &QTimer::timeout, [this, adim] {
            QWidget* p = QApplication::activeModalWidget();
            if (!p)
                return;
            if (p->objectName() != kSihirbaz) {
                adlar << p->objectName();
                p->close();
            } else if (adim >= 0 && !m_adimAtildi) {
                // Clicked from a call of its own, so that this watch goes on over what the step opens.
                m_adimAtildi = true;
                QTimer::singleShot(0, p, [p, adim] {
                    tikla(p, QStringLiteral("lblMenu(%1)").arg(adim));
                    tikla(p, QStringLiteral("cmdStep1Cikis"));
                });
            }
        });
        izci.start();
    }

private:
    bool m_adimAtildi = false;
};

} // namespace

class tst_yetkisiz_yollar : public QObject {
    Q_OBJECT

private slots:
    // The start-up's hooks: the wizard's steps reach the windows above the exam folder.
    void initTestCase() { PencereKancalariniKur(); }

    void yetkisizKullaniciReddedilir_data()
    {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("anahtar");
        for (const MenuAnahtari& m : MenuAnahtarlari()) {
            if (KorumaAnahtari(m.anahtar) != m.anahtar)
                continue;
            for (const char* yol : {"fare", "Enter", "komut satırı"})
                QTest::addRow("%s, %s", qPrintable(m.anahtar), yol) << QString::fromUtf8(yol) << m.anahtar;
        }
        // The set-up wizard's steps, each its own key's function, opened by a user who may open
        // the wizard.
        for (const QString& anahtar : frmAdimAdimSinavHazirlama::AdimAnahtarlari())
            QTest::addRow("%s, S7 step", qPrintable(anahtar)) << QStringLiteral("S7") << anahtar;
        for (const AdlaAcilan& a : adlaAcilanKorunanlar()) {
            bool istisna = false;
            for (const AdlaAcilan& i : kIstisnalar)
                istisna = istisna || (a.dosya.endsWith(i.dosya) && a.pencere == i.pencere);
            if (!istisna)
                QTest::addRow("%s by name, %s", qPrintable(a.pencere), qPrintable(a.dosya)) << a.pencere << a.pencere;
        }
    }
    void yetkisizKullaniciReddedilir()
    {
        QFETCH(QString, yol);
        QFETCH(QString, anahtar);
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2026"), 1, {1, 2});
        kok.kullaniciEkle(kKullanici, kSifre, haklar(KorumaAnahtari(anahtar)));
        // Exam 2 has no exam code: choosing it from the exam menu brings the code window up.
        // The login's offer comes on a year without an exam.
        const bool teklif = yol == u"frmYeniSinav";
        ctx().AktifYil = teklif ? QStringLiteral("2027") : QStringLiteral("2026");
        SinavKatalogunuHazirla();
        // The program has started here before: its form database is in place, as the first start
        // copied it.
        QVERIFY(QFile::copy(kok.yol(QStringLiteral("OPFORM.MDX")), kok.yol(QStringLiteral("OPFORM.MDB"))));

        const bool komutSatiri = yol == u"komut satırı";
        Frm_Anaform w{komutSatiri ? QStringLiteral("1:1:2026:1:%1:%2:%3:").arg(kKullanici, kSifre, anahtar) : QString()};
        if (!komutSatiri) {
            w.MenuAgaciniOlustur();
            girisYap(w);
            ShellTestRoot::haklariVer(haklar(KorumaAnahtari(anahtar)));
            ctx().KullaniciAdi = kKullanici;
            // The main window has come up once: the year's working exam loaded, or on a year
            // without one, nothing offered.
            w.Form_Activate();
            kok.kutularBitti();
        }
        VeriDosyalariniKapat(TUM_DB);
        QMap<QString, QByteArray> once = durum(kok.dir.path());

        // The offer of a new exam is not made to a user who may not define one.
        if (!teklif)
            kok.kutular.expect({.textContains = kReddi, .icon = Icon::Information});
        const bool sihirbaz = yol == u"S7";
        AcilanPencereler acilanlar(sihirbaz ? int(frmAdimAdimSinavHazirlama::AdimAnahtarlari().indexOf(anahtar)) : -1);
        if (komutSatiri)
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, w.Form_Load());
        else if (teklif)
            w.Form_Activate();
        else if (yol == u"fare")
            menudenAc(w, anahtar);
        else if (sihirbaz)
            menudenAc(w, QStringLiteral("S7"));
        else if (yol == u"Enter")
            entereBas(w, anahtar);
        else if (yol == u"O1")
            menuCubugundanSec(w, w.findChild<QAction*>(QStringLiteral("Mnu_Yedeleri_Geriye_Yukle")));
        else if (yol == u"frk_sinavKodu")
            menuCubugundanSec(w, gorunenler(w, QStringLiteral("SinavNoSec")).at(1));
        else
            QFAIL(qPrintable(yol + QStringLiteral(" opens a guarded window by name: walk its road here")));
        kok.kutularBitti();
        const QList<BoxRequest> kutular = kok.kutular.boxes();
        QCOMPARE(kutular.isEmpty(), teklif);
        if (!teklif)
            QCOMPARE(kutular.last().title, sihirbaz ? QStringLiteral("Adım Adım Sınav Hazırlama") : w.windowTitle());
        QCOMPARE(acilanlar.adlar, QStringList());
        QVERIFY(w.isEnabled());
        VeriDosyalariniKapat(TUM_DB);
        QMap<QString, QByteArray> sonra = durum(kok.dir.path());
        // Choosing the exam is the user's own store of the year's working exam; only its code
        // window is refused.
        if (yol == u"frk_sinavKodu") {
            QCOMPARE(ctx().AktifSinavNo, 2);
            once.remove(QStringLiteral("Startup.mdb"));
            sonra.remove(QStringLiteral("Startup.mdb"));
        }
        QStringList degisenler;
        for (auto it = sonra.cbegin(); it != sonra.cend(); ++it)
            if (!once.contains(it.key()) || once.value(it.key()) != it.value())
                degisenler << it.key();
        for (auto it = once.cbegin(); it != once.cend(); ++it)
            if (!sonra.contains(it.key()))
                degisenler << it.key();
        QVERIFY2(degisenler.isEmpty(), qPrintable(degisenler.join(QStringLiteral(", "))));
    }

private:
    // The function's entry taken by the keyboard: its menu's title clicked brings the tree up with
    // the focus on its first entry, the arrow keys go down to the function, Enter opens it.
    static void entereBas(Frm_Anaform& w, const QString& anahtar)
    {
        const MenuAnahtari* m = MenuAnahtariBul(anahtar);
        QTreeWidget* t = agac(w, m->agac);
        etkinlestir(&w);
        QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(m->agac)), Qt::LeftButton);
        QVERIFY(t->hasFocus());
        QTest::keyClick(t, Qt::Key_Home);
        while (t->currentItem() && t->currentItem()->data(0, Qt::UserRole) != anahtar) {
            QTreeWidgetItem* onceki = t->currentItem();
            QTest::keyClick(t, Qt::Key_Down);
            QVERIFY(t->currentItem() != onceki);
        }
        QTest::keyClick(t, Qt::Key_Return);
    }
};

int main(int argc, char** argv)
{
    GuardedApplication uygulama(argc, argv);
    tst_yetkisiz_yollar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_yetkisiz_yollar.moc"
