// Every window opens centred on the screen: each window of the dispatch's own table, opened as
// the menu opens it, and each window that another window opens, shown as its owner shows it. A
// window wider or taller than the screen's area starts at that area's edge, so that its title bar
// stays in reach. Every window class of the sources centres itself as it loads, whoever opens it.
// The preview of a report is left out: it opens maximised, over the whole screen.

#include "DugmeTaramasi.h"

#include "core/Databases.h"
#include "curriculum/FrmKazanimSec.h"
#include "curriculum/KazanimVeritabani.h"
#include "exam/frmProgramBaglantisi.h"
#include "exam/frm_SinavSecimi.h"
#include "reports/frm_bosluklar.h"
#include "shell/PencereTablosu.h"
#include "support/KayitliKutular.h"
#include "support/KaynakDosyalari.h"

#include <QFileInfo>
#include <QHash>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace {

// Where the window stands against the rule, empty when it stands where the rule puts it.
QString yerindenSapma(const QWidget* pencere)
{
    const QRect alan = pencere->screen()->availableGeometry();
    const QRect yer = pencere->frameGeometry();
    const auto bas = [](int kenar, int oda, int uzunluk) { return uzunluk > oda ? kenar : kenar + (oda - uzunluk) / 2; };
    const QPoint beklenen(bas(alan.left(), alan.width(), yer.width()), bas(alan.top(), alan.height(), yer.height()));
    if ((yer.topLeft() - beklenen).manhattanLength() <= 2)
        return {};
    return QStringLiteral("%1 at (%2, %3) size %4x%5 on a %6x%7 screen, expected at (%8, %9)")
        .arg(pencere->objectName())
        .arg(yer.left())
        .arg(yer.top())
        .arg(yer.width())
        .arg(yer.height())
        .arg(alan.width())
        .arg(alan.height())
        .arg(beklenen.x())
        .arg(beklenen.y());
}

// The windows another window opens, each made as its owner makes it.
const QList<std::pair<const char*, std::function<QWidget*(QWidget*)>>>& icPencereler()
{
    static const QList<std::pair<const char*, std::function<QWidget*(QWidget*)>>> t{
        {"frmProgramBaglantisi", [](QWidget* sahip) { return new frmProgramBaglantisi(sahip); }},
        {"frm_SinavSecimi", [](QWidget* sahip) { return new frm_SinavSecimi(sahip); }},
        {"FrmKazanimSec", [](QWidget* sahip) { return new FrmKazanimSec(sahip); }},
        {"frm_bosluklar", [](QWidget* sahip) { return new frm_bosluklar(sahip); }},
    };
    return t;
}

// The owner a window opens over, in a corner of the screen as a main window may stand: a window
// left to its toolkit would open over it, not in the screen's centre.
struct KosedekiSahip : QWidget {
    KosedekiSahip()
    {
        setGeometry(20, 20, 160, 120);
        show();
    }
};

// The window classes that need not centre themselves, each with what places it.
const QHash<QString, const char*>& kendiYeriOlanlar()
{
    static const QHash<QString, const char*> t{
        {QStringLiteral("Viewer"), "the preview of a report opens maximised, over the whole screen"},
        {QStringLiteral("PostaPenceresi"), "the base of the mail windows, each of which centres itself"},
        {QStringLiteral("OgrenciPenceresi"), "the base of the student result windows, each of which centres itself"},
    };
    return t;
}

} // namespace

class tst_ortalanan_pencereler : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void menuPenceresiOrtalanir_data()
    {
        QTest::addColumn<QString>("anahtar");
        for (const MenuAnahtari& m : MenuAnahtarlari())
            if (PencereAcicisi(m.anahtar))
                QTest::newRow(qPrintable(m.anahtar)) << m.anahtar;
        // The windows the main window opens by their own names.
        for (const char* ad : {"frmYeniSinav", "Frm_Email", "Frm_DuzovorBilgiGonder", "frmYedekAl", "frk_sinavKodu"})
            QTest::newRow(ad) << QString::fromLatin1(ad);
    }
    void menuPenceresiOrtalanir()
    {
        QFETCH(QString, anahtar);
        TaramaKoku kok;
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.veriDosyasi());
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = true;
        QString sapma = QStringLiteral("no window opened");
        QTimer bekci;
        bekci.setInterval(0);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            bekci.stop();
            QCoreApplication::processEvents();
            sapma = yerindenSapma(pencere);
            pencereyiKapat(pencere);
        });
        KosedekiSahip sahip;
        bekci.start();
        PencereAc(anahtar, &sahip);
        bekci.stop();
        hepsiniKapat();
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        QVERIFY2(sapma.isEmpty(), qPrintable(sapma));
    }

    // Every class of the sources that is a window, by the header that declares it: the window's
    // own sources (its header's name and the files beside it that start with that name) centre it.
    void pencereSinifiOrtalanir_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("sinif");
        static const QRegularExpression pencere(
            QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(?:QDialog|QMainWindow|PostaPenceresi|OgrenciPenceresi)\\b"));
        for (const KaynakDosya& d : KaynakDosyalari(QStringLiteral(KAYNAK_KLASORU)))
            for (auto m = pencere.globalMatch(d.metin); m.hasNext();) {
                const QString sinif = m.next().captured(1);
                if (!kendiYeriOlanlar().contains(sinif))
                    QTest::newRow(qPrintable(sinif)) << d.ad << sinif;
            }
    }
    void pencereSinifiOrtalanir()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, sinif);
        const QFileInfo baslik(QStringLiteral(KAYNAK_KLASORU "/") + dosya);
        bool ortalar = false;
        for (const KaynakDosya& d : KaynakDosyalari(baslik.absolutePath(), {.desenler = {baslik.completeBaseName() + QStringLiteral("*.cpp")}}))
            ortalar = ortalar || (!d.ad.contains(u'/') && d.metin.contains(QStringLiteral("FormuOrtala(")));
        QVERIFY2(ortalar, qPrintable(sinif + QStringLiteral(" (") + dosya + QStringLiteral(") does not centre itself")));
    }

    void icPencereOrtalanir_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < int(icPencereler().size()); ++i)
            QTest::newRow(icPencereler().at(i).first) << i;
    }
    void icPencereOrtalanir()
    {
        QFETCH(int, sira);
        TaramaKoku kok;
        KayitliKutular kutular;
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = true;
        KosedekiSahip sahip;
        std::unique_ptr<QWidget> pencere(icPencereler().at(sira).second(&sahip));
        pencere->show();
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        const QString sapma = yerindenSapma(pencere.get());
        pencere.reset();
        VeriDosyalariniKapat(TUM_DB);
        CloseKazanimMdb();
        QVERIFY2(sapma.isEmpty(), qPrintable(sapma));
    }
};

QTEST_MAIN(tst_ortalanan_pencereler)
#include "tst_ortalanan_pencereler.moc"
