#include "ShellTestRoot.h"
#include "support/AyarYaz.h"

#include "core/IniAccess.h"
#include "platform/fs/Fs.h"
#include "shell/frmCikis.h"
#include "support/PencereTestleri.h"

#include <QCheckBox>
#include <QPushButton>

class tst_frmcikis : public QObject {
    Q_OBJECT
private slots:
    void evet_data()
    {
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QString>("aktif");
        QTest::newRow("working exam, compacted") << 3 << true << "2024:3";
        QTest::newRow("no exam") << 0 << true << "2024:0";
        QTest::newRow("not compacted") << 3 << false << "2024:3";
    }
    void evet()
    {
        QFETCH(int, sinavNo);
        QFETCH(bool, duzenle);
        QFETCH(QString, aktif);
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2024"), 3, {3});
        const QString kurum = kok.yol(QStringLiteral("kurum.ini"));
        ayarYaz(kurum, QStringLiteral("DIGER"), QStringLiteral("A"), QStringLiteral("b"));
        ctx().AktifYil = QStringLiteral("2024");
        ctx().AktifSinavNo = sinavNo;

        frmCikis w;
        if (auto* duzenleme = w.findChild<QCheckBox*>(QStringLiteral("Check1")); duzenleme->isChecked() != duzenle)
            fareyleBas(duzenleme);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, tikla(&w, QStringLiteral("cmdEvet")));
        kok.kutularBitti();
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), kurum, QStringLiteral("KURUM"), QStringLiteral("AKTIF")), aktif);
        QCOMPARE(IniOkuYaz(QStringLiteral("GET"), kurum, QStringLiteral("DIGER"), QStringLiteral("A")), QStringLiteral("b"));
        QCOMPARE(Fs::exists(kok.yol(QStringLiteral("Data/2024/3/sinav.mdbx"))), duzenle && sinavNo == 3);
    }

    void hayir()
    {
        ShellTestRoot kok;
        frmCikis w;
        w.show();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdHayir")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(kok.yol(QStringLiteral("kurum.ini"))));
        kok.kutularBitti();
    }
};

QTEST_MAIN(tst_frmcikis)
#include "tst_frmcikis.moc"
