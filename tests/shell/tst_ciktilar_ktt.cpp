#include "CiktiAnliklari.h"

// Every output of an ordinary topic-scan (KTT) exam of a single course, of both course families,
// with ordinary and with long texts, held to its snapshot (see CiktiAnliklari.h for how to write them again): the
// windows that tell a KTT exam from the others print its own layouts, the ranked list by class,
// score or branch and the card of the test, which the result documents print on Ctrl+F.

namespace {

// The windows that read the exam's form and print a KTT exam's own layouts, and a key each
// presses beyond its buttons.
struct KttPenceresi {
    const char* anahtar;
    std::optional<QKeyCombination> kisayol;
};
const KttPenceresi KttPencereleri[] = {{"D2", QKeyCombination(Qt::ControlModifier, Qt::Key_F)}, {"D5", std::nullopt}};

// The layouts only a KTT exam prints: the sweep of the windows reaches each.
const QStringList KttYerlesimleri{QStringLiteral("ar_genel_KTT"), QStringLiteral("ar_genel_KTT_8"),
                                  QStringLiteral("ZKL_ar_KTT")};

// The snapshots of a family's KTT exam with ordinary or long texts.
QString klasoru(bool besDers, bool uzun)
{
    return QStringLiteral(SINAV_FIXTURES_DIR "/ciktilar/ktt-%1-%2").arg(besDers ? "bes" : "dokuz", uzun ? "uzun" : "olagan");
}

// The key pressed in the window as a user presses it; the preview it opens kept under `ad` and
// its layout's name, then closed.
void kisayoluBas(QWidget* pencere, QKeyCombination tus, const QString& ad, cikti::Ciktilar& ciktilar)
{
    QTimer izci;
    izci.setInterval(0);
    bool alindi = false;
    QObject::connect(&izci, &QTimer::timeout, [&] {
        auto* onizleme = qobject_cast<report::Viewer*>(QApplication::activeModalWidget());
        const report::Report* rapor = onizleme ? onizleme->report() : nullptr;
        if (alindi || !rapor || rapor->isRunning())
            return;
        alindi = true;
        ciktilar.try_emplace(ad + QStringLiteral(" > ") + onizleme->objectName(), rapor->pages());
        QTest::keyClick(onizleme, Qt::Key_Escape);
    });
    izci.start();
    QTest::keyClick(pencere, tus.key(), tus.keyboardModifiers());
    izci.stop();
}

} // namespace

class tst_ciktilar_ktt : public QObject {
    Q_OBJECT

private slots:
    void ciktilar_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<bool>("besDers");
        QTest::addColumn<bool>("uzun");
        for (const KttPenceresi& p : KttPencereleri)
            for (bool besDers : {true, false})
                for (bool uzun : {false, true})
                    QTest::addRow("%s %s %s", p.anahtar, besDers ? "beş" : "dokuz", uzun ? "uzun" : "olağan")
                        << QString::fromLatin1(p.anahtar) << besDers << uzun;
    }

    void ciktilar()
    {
        QFETCH(QString, anahtar);
        QFETCH(bool, besDers);
        QFETCH(bool, uzun);
        siradan::SiradanSinav kok(besDers, uzun, true);
        KayitliKutular kutular;
        TaramaDosyalari dosyalar(kok.yol(QStringLiteral("optik.dat")));
        ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = false;
        std::optional<QKeyCombination> kisayol;
        for (const KttPenceresi& p : KttPencereleri)
            if (anahtar == QLatin1String(p.anahtar))
                kisayol = p.kisayol;
        cikti::Ciktilar ciktilar;
        bool acildi = false;
        acikPenceredeSur(anahtar, [&](QWidget* pencere) {
            // The key first, on the window as it opens: the sweep leaves its lists chosen and filtered.
            if (kisayol)
                kisayoluBas(pencere, *kisayol, anahtar + QStringLiteral(" > ") + QKeySequence(*kisayol).toString(), ciktilar);
            cikti::tara(pencere, anahtar, 1, ciktilar);
        }, acildi);
        hepsiniKapat();
        QVERIFY2(acildi, "the window opens");
        const QString klasor = klasoru(besDers, uzun);
        const QStringList hatalar = cikti::karsilastir(ciktilar, klasor, QString(cikti::dosyaAdi(anahtar)).chopped(4) + QLatin1Char('_'),
                                                       kok.dir.path());
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    }

    // What only a KTT exam prints is among the snapshots, with ordinary and with long texts.
    void everyKttLayoutIsKept_data()
    {
        QTest::addColumn<QString>("yerlesim");
        for (const QString& y : KttYerlesimleri)
            QTest::newRow(qPrintable(y)) << y;
    }
    void everyKttLayoutIsKept()
    {
        QFETCH(QString, yerlesim);
        for (bool uzun : {false, true}) {
            QStringList dosyalar;
            for (bool besDers : {true, false})
                dosyalar << QDir(klasoru(besDers, uzun)).entryList({QStringLiteral("*_") + yerlesim + QStringLiteral(".txt")}, QDir::Files);
            QVERIFY2(!dosyalar.isEmpty(), uzun ? "long texts" : "ordinary texts");
        }
    }
};

QTEST_MAIN(tst_ciktilar_ktt)
#include "tst_ciktilar_ktt.moc"
