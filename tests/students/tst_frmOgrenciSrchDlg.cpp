#include "OgrenciKoku.h"
#include "PencereAcilisi.h"

#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/OgrenciSorgulari.h"
#include "students/frmOgrenciSrchDlg.h"
#include "support/CalismaSirasinda.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString sutun(const GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s.join(QLatin1Char(' '));
}

} // namespace

class tst_frmOgrenciSrchDlg : public QObject {
    Q_OBJECT

    static void ogrenciler(const OgrenciKoku& k)
    {
        k.ogrenci(30, QStringLiteral("Cem"));
        k.ogrenci(10, QStringLiteral("Ayşe"));
        k.ogrenci(20, QStringLiteral("Bora"), QStringLiteral("7"));
        k.ogrenci(5, QStringLiteral("Çağla"));
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void acilista_ada_gore_tum_ogrenciler()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciSrchDlg f;
        f.show();
        etkinlestir(&f);
        QVERIFY(QTest::qWaitFor([&f] { return f.spr().maxRows() == 4; }));
        QCOMPARE(sutun(f.spr(), 3), QStringLiteral("Ayşe Bora Cem Çağla"));
        QCOMPARE(sutun(f.spr(), 2), QStringLiteral("10 20 30 5"));
        QCOMPARE(f.spr().cellText(2, 1), QStringLiteral("7"));
        QVERIFY(!ctx().SinavDbAcik);
    }

    void arama_data()
    {
        QTest::addColumn<int>("secenek");
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("numaralar");
        QTest::addColumn<QString>("ret"); // the refusal, naming its box; empty: the list is searched
        const QString acilis = QStringLiteral("10 20 30 5"); // a refused search keeps the list of the opening
        QTest::newRow("bos, numaraya göre") << 0 << "" << "" << "5 10 20 30" << "";
        QTest::newRow("iki uç dahil") << 0 << "10" << "20" << "10 20" << "";
        QTest::newRow("yalnız başlangıç") << 0 << "20" << "" << "20 30" << "";
        QTest::newRow("ters aralık") << 0 << "30" << "10" << "" << "";
        QTest::newRow("0 sınır değil") << 0 << "0" << "0" << "5 10 20 30" << "";
        QTest::newRow("binlik nokta, başlangıç") << 0 << "1.000" << "" << "" << "";
        QTest::newRow("binlik nokta, bitiş") << 0 << "" << "1.000" << "5 10 20 30" << "";
        QTest::newRow("boşluklu") << 0 << " 7 " << "" << "10 20 30" << "";
        QTest::newRow("sayı olmayan") << 0 << "x" << "10" << acilis << "Başlangıç bir tam sayı değil.";
        QTest::newRow("ondalık") << 0 << "12,5" << "" << acilis << "Başlangıç bir tam sayı değil.";
        QTest::newRow("üslü") << 0 << "" << "1e3" << acilis << "Bitiş bir tam sayı değil.";
        QTest::newRow("eksi") << 0 << "-1" << "" << acilis << "Başlangıç";
        QTest::newRow("ad aralığı, son ekli") << 1 << "B" << "C" << "20" << "";
        QTest::newRow("yalnız son ad") << 1 << "" << "C" << "10 20" << "";
        QTest::newRow("tırnaklı ad") << 1 << "O'Neil" << "" << "" << "";
    }
    void arama()
    {
        QFETCH(int, secenek);
        QFETCH(QString, bas);
        QFETCH(QString, son);
        QFETCH(QString, numaralar);
        QFETCH(QString, ret);
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciSrchDlg f;
        fareyleBas(kontrol<QRadioButton>(&f, QStringLiteral("OpSiralama(%1)").arg(secenek)));
        kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtBas")), bas);
        kutuyaYaz(kontrol<QLineEdit>(&f, QStringLiteral("txtSon")), son);
        if (!ret.isEmpty())
            k.kutular.expect({.textContains = ret, .title = QStringLiteral("Dikkat")});
        tikla(&f, QStringLiteral("cmdAra"));
        k.dogrula();
        QCOMPARE(sutun(f.spr(), 2), numaralar);
    }

    void secim_ve_cikis()
    {
        OgrenciKoku k;
        ogrenciler(k);
        QString numara;
        QTimer::singleShot(0, [] {
            auto* f = qobject_cast<frmOgrenciSrchDlg*>(QApplication::activeModalWidget());
            QVERIFY(f);
            QVERIFY(QTest::qWaitFor([f] { return f->spr().maxRows() == 4; }));
            hucreyeTikla(kontrol<GridView>(f, QStringLiteral("spr")), 2, 1);
            tikla(f, QStringLiteral("cmdTamam"));
        });
        QVERIFY(frmOgrenciSrchDlg::FormOpen(nullptr, numara));
        QCOMPARE(numara, QStringLiteral("20"));

        QTimer::singleShot(0, [] { tikla(QApplication::activeModalWidget(), QStringLiteral("cmd_cikis")); });
        QVERIFY(!frmOgrenciSrchDlg::FormOpen(nullptr, numara));
    }

    void bos_listede_tamam_bir_sey_yapmaz()
    {
        OgrenciKoku k;
        frmOgrenciSrchDlg f;
        f.show();
        tikla(&f, QStringLiteral("cmdTamam"));
        QVERIFY(f.isVisible());
        QVERIFY(!f.Secildi);
    }

    void durdurma_yazilanlari_birakir()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciSrchDlg f;
        // The fill that opening the window starts lets events run before each row: "İşlemi
        // Durdur" is pressed there once the first row is written.
        bool basildi = false;
        QPointer<QTimer> kullanici = calisirkenYap(&f, 1000, [&] {
            if (basildi || f.spr().maxRows() < 1)
                return;
            basildi = true;
            fareyleDene(kontrol<QPushButton>(&f, QStringLiteral("cmdDurdur")));
        });
        pencereyiAc(&f);
        delete kullanici;
        QVERIFY(basildi);
        QCOMPARE(f.spr().maxRows(), 1);
        tikla(&f, QStringLiteral("cmdTamam"));
        QVERIFY(f.Secildi);
        QCOMPARE(f.SecilenNumara, QStringLiteral("10"));
    }

    // No cell takes typing: "9" typed over a number and "T&amam" hand back the student listed.
    void hucreler_kilitli()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciSrchDlg f;
        pencereyiAc(&f);
        auto* v = kontrol<GridView>(&f, QStringLiteral("spr"));
        QCOMPARE(sutun(f.spr(), 2), QStringLiteral("10 20 30 5"));
        hucreyeTikla(v, 1, 2);
        QTest::keyClick(v, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QTest::mouseClick(kontrol<QPushButton>(&f, QStringLiteral("cmdTamam")), Qt::LeftButton);
        QVERIFY(f.Secildi);
        QCOMPARE(f.SecilenNumara, QStringLiteral("10"));
        QCOMPARE(sutun(f.spr(), 2), QStringLiteral("10 20 30 5"));
    }

    // The list is loaded when the picker opens; coming back to it keeps the search result.
    void geri_donuste_aramayi_korur()
    {
        OgrenciKoku k;
        ogrenciler(k);
        frmOgrenciSrchDlg f;
        pencereyiAc(&f);
        QTest::mouseClick(kontrol<QRadioButton>(&f, QStringLiteral("OpSiralama(0)")), Qt::LeftButton);
        odakla(&f, kontrol<QLineEdit>(&f, QStringLiteral("txtBas")));
        klavyeyleYaz(&f, QStringLiteral("20"));
        QTest::mouseClick(kontrol<QPushButton>(&f, QStringLiteral("cmdAra")), Qt::LeftButton);
        QCOMPARE(sutun(f.spr(), 2), QStringLiteral("20 30"));
        baskaPenceredenDon(&f);
        QCOMPARE(sutun(f.spr(), 2), QStringLiteral("20 30"));
    }
};

QTEST_MAIN(tst_frmOgrenciSrchDlg)
#include "tst_frmOgrenciSrchDlg.moc"
