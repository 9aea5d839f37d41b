#include "KayitTaramasi.h"

#include "support/KayitliKutular.h"
#include "support/TutulanVeritabani.h"

// Every store of every menu function, pressed with the inputs it needs (the sweep of every button
// of every window is tst_dugme_taramasi; the stores beside a damaged database or on a read-only
// data root, tst_bozuk_tarama). By a user who holds only the read right of the function: each is
// refused with the no-right box (or asks nothing) and writes nothing, which every database's rows
// and every other file of the data root before and after the press show. By a user with every
// right while another program holds one of the databases: the boxes tell it in the program's
// words, never the engine's, and the store is written whole or not at all.

namespace {

// The databases another program may hold, by the data root's path to each.
const QList<QPair<QString, QString (TaramaKoku::*)() const>> kTutulanlar{
    {QStringLiteral("sınav"), &TaramaKoku::sinav},
    {QStringLiteral("program"), &TaramaKoku::startup},
    {QStringLiteral("bağlı program"), &TaramaKoku::dersaneDb},
    {QStringLiteral("katalog"), &TaramaKoku::katalog}};

} // namespace


class tst_salt_okunur_tarama : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
    }

    void okumaYetkisiyle_data()
    {
        sutunlar();
        satirlar([](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            QTest::newRow(qPrintable(ad)) << anahtar << s << k;
        });
    }
    void okumaYetkisiyle()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(Kutular, kutular);
        TaramaKoku kok;
        ShellTestRoot::haklariVer({{anahtar, QStringLiteral("1:0")}});
        ctx().OkumaYetkisi = true;
        ctx().YazmaYetkisi = false;
        for (const ExpectedBox& k : kutular)
            kok.kutular.expect(k);
        QMap<QString, QByteArray> once, sonra;
        pencereyiSur(kok, anahtar, surucu, once, sonra);
        kok.kutularBitti();
        QVERIFY2(kok.dosyalar.verifyDone(), qPrintable(kok.dosyalar.report()));
        const QStringList yazilan = farklar(once, sonra);
        QVERIFY2(yazilan.isEmpty(), qPrintable(yazilan.join(QStringLiteral(", "))));
    }

    void tutulanVeritabaniyla_data()
    {
        sutunlar();
        QTest::addColumn<int>("tutulan");
        satirlar([](const QString& ad, const QString& anahtar, const Surucu& s, const Kutular& k) {
            for (int i = 0; i < kTutulanlar.size(); ++i)
                QTest::newRow(qPrintable(ad + QStringLiteral(", ") + kTutulanlar[i].first + QStringLiteral(" tutuluyor")))
                    << anahtar << s << k << i;
        });
    }
    void tutulanVeritabaniyla()
    {
        QFETCH(QString, anahtar);
        QFETCH(Surucu, surucu);
        QFETCH(int, tutulan);
        const auto yetkili = [] {
            ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
            ctx().OkumaYetkisi = true;
            ctx().YazmaYetkisi = true;
        };
        QMap<QString, QByteArray> once, sonra;
        // The store as it goes while nothing is held: the files it writes.
        QStringList tamami;
        {
            TaramaKoku kok;
            KayitliKutular kutular;
            yetkili();
            pencereyiSur(kok, anahtar, surucu, once, sonra);
            tamami = farklar(once, sonra);
        }
        TaramaKoku kok;
        KayitliKutular kutular;
        yetkili();
        const QString dosya = (kok.*kTutulanlar[tutulan].second)();
        TutulanVeritabani tutan(dosya);
        pencereyiSur(kok, anahtar, surucu, once, sonra);
        tutan.birak();
        for (const BoxRequest& k : kutular.kutular()) {
            QVERIFY2(!motorMetni().match(k.text).hasMatch(), qPrintable(k.text));
            QVERIFY2(k.title != QLatin1String("Genel HATA"), qPrintable(k.text));
        }
        const QStringList yazilan = farklar(once, sonra);
        QVERIFY2(!yazilan.contains(QDir(kok.dir.path()).relativeFilePath(dosya)), qPrintable(yazilan.join(", ")));
        QVERIFY2(yazilan.isEmpty() || yazilan == tamami,
                 qPrintable(yazilan.join(", ") + QStringLiteral(" of ") + tamami.join(", ")));
    }
};

QTEST_MAIN(tst_salt_okunur_tarama)
#include "tst_salt_okunur_tarama.moc"
