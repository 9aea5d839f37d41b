#include "DugmeTaramasi.h"

#include "core/Databases.h"
#include "curriculum/KazanimVeritabani.h"
#include "shell/PencereTablosu.h"
#include "support/KayitliKutular.h"
#include "support/TutulanVeritabani.h"

#include <QTimer>

#include <list>

// Every button of every window the dispatch opens, and of the windows those open, pressed in
// turn: the rows come from the dispatch's own table and the buttons from the windows, so a new
// window or a new store is swept without a word here. By a user who holds only the read right:
// no database of the data root changes a row. By a user with every right while another program
// holds every database: the boxes speak the program's words, never the engine's nor the common
// error report's, the program stays up, and no held database changes a row.

class tst_dugme_taramasi : public QObject {
    Q_OBJECT

    // One row per menu key whose window this build has, from the dispatch's own table.
    static void anahtarSatirlari()
    {
        QTest::addColumn<QString>("anahtar");
        for (const MenuAnahtari& m : MenuAnahtarlari())
            if (PencereAcicisi(m.anahtar))
                QTest::newRow(qPrintable(m.anahtar)) << m.anahtar;
    }

    // The window of the key opened as the dispatch opens it and every button of it swept. The
    // databases of the data root whose rows differ once it has closed are returned, each with the
    // presses that changed it (a window's working file it removes as it closes is none of them).
    // The XML window's scratch copy of a question bank is left out: what a look may write beside
    // the stores (it, the INI files of view choices) is settled apart from them.
    static QStringList hepsiniTara(TaramaKoku& kok, const QString& anahtar)
    {
        DugmeGozcusu gozcu{kok.dir.path(), {}};
        bool acildi = false;
        // Waits for the window: a window may ask something before it shows.
        QTimer bekci;
        bekci.setInterval(0);
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            QWidget* pencere = QApplication::activeModalWidget();
            if (!pencere)
                return;
            bekci.stop();
            acildi = true;
            QCoreApplication::processEvents();
            dugmeleriTara(pencere, 2, gozcu, anahtar);
            if (pencere->isVisible())
                pencereyiKapat(pencere);
        });
        const QMap<QString, QByteArray> once = durum(kok.dir.path());
        bekci.start();
        PencereAc(anahtar, nullptr);
        bekci.stop();
        hepsiniKapat();
        QStringList yazilan;
        if (!acildi)
            yazilan << anahtar + QStringLiteral(" opened no window");
        for (const QString& dosya : farklar(once, durum(kok.dir.path())))
            if (QStringList{QStringLiteral("mdb"), QStringLiteral("mdx")}.contains(QFileInfo(dosya).suffix().toLower())
                && dosya.compare(QLatin1String("Xml2Mdb.mdb"), Qt::CaseInsensitive) != 0)
                yazilan << dosya + QStringLiteral(" by ") + gozcu.yazanlar.values(dosya).join(QStringLiteral(", "));
        return yazilan;
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
    }

    void okumaYetkisiyle_data() { anahtarSatirlari(); }
    void okumaYetkisiyle()
    {
        QFETCH(QString, anahtar);
        TaramaKoku kok;
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.veriDosyasi());
        ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = false;
        const QStringList yazanlar = hepsiniTara(kok, anahtar);
        QVERIFY2(yazanlar.isEmpty(), qPrintable(yazanlar.join(QStringLiteral("\n"))));
    }

    void tutulanVeritabanlariyla_data() { anahtarSatirlari(); }
    void tutulanVeritabanlariyla()
    {
        QFETCH(QString, anahtar);
        TaramaKoku kok;
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.veriDosyasi());
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = true;
        const QStringList dosyalarListesi{kok.sinav(), kok.startup(), kok.dersaneDb(), kok.katalog(), kok.sinavSablonu()};
        const QMap<QString, QByteArray> once = durum(kok.dir.path());
        std::list<TutulanVeritabani> tutanlar;
        for (const QString& d : dosyalarListesi)
            tutanlar.emplace_back(d);
        const QStringList yazanlar = hepsiniTara(kok, anahtar);
        for (TutulanVeritabani& t : tutanlar)
            t.birak();
        for (const BoxRequest& k : kutular.kutular()) {
            QVERIFY2(!motorMetni().match(k.text).hasMatch(), qPrintable(k.text));
            QVERIFY2(k.title != QLatin1String("Genel HATA"), qPrintable(k.text));
        }
        const QMap<QString, QByteArray> sonra = durum(kok.dir.path());
        for (const QString& d : dosyalarListesi) {
            const QString goreli = QDir(kok.dir.path()).relativeFilePath(d);
            QVERIFY2(sonra.value(goreli) == once.value(goreli), qPrintable(goreli + QStringLiteral(": ") + yazanlar.join(", ")));
        }
    }
};

QTEST_MAIN(tst_dugme_taramasi)
#include "tst_dugme_taramasi.moc"
