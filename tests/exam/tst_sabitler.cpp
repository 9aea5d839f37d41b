#include "ExamFixture.h"

#include "core/ErrorReport.h"
#include "exam/frmDersSabitleri.h"
#include "exam/frmKisayolSabitleri.h"
#include "exam/frmOzelOkulPuani.h"
#include "support/TutulanVeritabani.h"

#include <QComboBox>

#include <memory>

class TestSabitler : public QObject {
    Q_OBJECT

    static QString kutu(QWidget* w, const QString& ad) { return bul<QLineEdit>(w, ad)->text(); }
    static QString sablon(const ExamFixture& f) { return f.kok.yol(QStringLiteral("SINAV.mdx")); }
    // Every stored value of the constants tables and of the method column, one line per row.
    static QStringList sabitler(const ExamFixture& f) { return sabitler(f.sinav); }
    static QStringList sabitler(const QString& dosya)
    {
        auto vt = db::Database::open(dosya);
        QStringList satirlar;
        for (const char* sorgu : {"select * from DersSabitleri order by DersKod", "select * from PuanSabitleri",
                                  "select * from KisayolSabitleri", "select * from OzelOkulDersSabitleri order by DersKod",
                                  "select * from OzelOkulSabitleri", "select Sb_OzelOkulPuan from SabitBilgiler"}) {
            auto rs = vt->openRecordset(QString::fromLatin1(sorgu), db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) {
                QStringList alanlar;
                for (int i = 0; i < rs->fieldCount(); ++i) {
                    const QVariant v = rs->value(i);
                    alanlar << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString());
                }
                satirlar << QString::fromLatin1(sorgu).section(u' ', 3, 3) + QStringLiteral(": ") + alanlar.join(u'|');
            }
        }
        return satirlar;
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void courseConstantsAreCheckedBeforeASave_data()
    {
        QTest::addColumn<QStringList>("kutular"); // box=text pairs typed before the save
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("odak");
        QTest::newRow("empty second weight") << QStringList{"TxtKatsayi2(1)="} << "Matematik dersi puan katsayısı yazılmamış!"
                                             << "TxtKatsayi2(1)";
        QTest::newRow("empties of a row first") << QStringList{"TxtAritOrt(0)=abc", "TxtStdSap(0)= "}
                                                << "Türkçe dersi standart sapması yazılmamış!" << "TxtStdSap(0)";
        QTest::newRow("not a number") << QStringList{"TxtToplam(4)=5x"} << "Yabancı Dil dersi toplama sabiti yanlış yazılmış!"
                                      << "TxtToplam(4)";
        QTest::newRow("lowest limit") << QStringList{"TxtEnDusuk2=-"} << "En Düşük LGS Puanı yanlış yazılmış!" << "TxtEnDusuk2";
    }
    void courseConstantsAreCheckedBeforeASave()
    {
        QFETCH(QStringList, kutular);
        QFETCH(QString, mesaj);
        QFETCH(QString, odak);
        ExamFixture f;
        frmDersSabitleri w;
        w.yukle(QString());
        w.show();
        for (const QString& k : kutular)
            yaz(&w, k.section(u'=', 0, 0), k.section(u'=', 1));
        f.sql(QStringLiteral("update DersSabitleri set Deger1 = 99"));
        ExpectedBox b = f.kutu(mesaj);
        b.title = QStringLiteral("Uyarı");
        b.icon = Icon::Critical;
        f.kutular.expect(b);
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), odak);
        QCOMPARE(f.deger(QStringLiteral("select count(*) from DersSabitleri where Deger1 = 99")).toInt(), 6);
    }

    void courseConstantsRoundTrip()
    {
        ExamFixture f;
        f.sql(QStringLiteral("delete from DersSabitleri where DersKod > 2"));
        f.sql(QStringLiteral("update DersSabitleri set Deger1 = 8.65, DersAd = 'Tr' where DersKod = 1"));
        f.sql(QStringLiteral("update DersSabitleri set Deger1 = 11.2 where DersKod = 2"));
        f.sql(QStringLiteral("delete from PuanSabitleri"));
        f.sql(QStringLiteral("insert into PuanSabitleri values (1, 2, 3, 4), (5, 6, 7, 8)"));
        frmDersSabitleri w;
        w.yukle(QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(0)")), QStringLiteral("8,65"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(1)")), QStringLiteral("11,20"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(2)")), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtEnYuksek2")), QStringLiteral("3"));
        const QStringList sutunlar{"TxtAritOrt", "TxtStdSap", "TxtCarpim", "TxtToplam", "TxtKatsayi1", "TxtKatsayi2"};
        for (int i = 2; i < 6; ++i)
            for (const QString& s : sutunlar)
                yaz(&w, QStringLiteral("%1(%2)").arg(s).arg(i), QStringLiteral("%1").arg(i));
        yaz(&w, QStringLiteral("TxtAritOrt(0)"), QStringLiteral(" 9.85 "));
        yaz(&w, QStringLiteral("TxtStdSap(0)"), QStringLiteral("1.234,5"));
        yaz(&w, QStringLiteral("TxtEnDusuk1"), QStringLiteral("2000"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(0)")), QStringLiteral("9,85"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtStdSap(0)")), QStringLiteral("1234,5"));
        QCOMPARE(f.sutun(QStringLiteral("select Deger1 from DersSabitleri order by DersKod")),
                 (QVariantList{9.85, 11.2, 2.0, 3.0, 4.0, 5.0}));
        QCOMPARE(f.deger(QStringLiteral("select Deger2 from DersSabitleri where DersKod = 1")).toDouble(), 1234.5);
        QCOMPARE(f.sutun(QStringLiteral("select DersAd from DersSabitleri order by DersKod")),
                 (QVariantList{"Tr", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü"}));
        QCOMPARE(f.sutun(QStringLiteral("select ENKUCUK_TM from PuanSabitleri")), (QVariantList{2000.0}));
    }

    void gradeDefaultsGoThroughTheTemplate_data()
    {
        QTest::addColumn<bool>("adli");
        QTest::addColumn<Answer>("cevap");
        QTest::newRow("working exam") << false << Answer::Yes;
        QTest::newRow("named file") << true << Answer::Yes;
        QTest::newRow("refused") << false << Answer::No;
    }
    void gradeDefaultsGoThroughTheTemplate()
    {
        QFETCH(bool, adli);
        QFETCH(Answer, cevap);
        ExamFixture f;
        QString yol;
        if (adli) {
            yol = f.kok.yol(QStringLiteral("tempDB.mdb"));
            QVERIFY(QFile::copy(f.sinav, yol));
        }
        const QString hedef = adli ? yol : f.sinav;
        const QString diger = adli ? f.sinav : QString();
        frmDersSabitleri w;
        w.yukle(yol);
        yaz(&w, QStringLiteral("TxtKatsayi1(5)"), QStringLiteral("7,5"));
        f.kutular.expect(f.kutu(QStringLiteral("Ekranda 7.sınıflar için görülen katsayılar, en yüksek ve en düşük puanlar "
                                               "değişecektir.\r\nVarsayılan değerleri yüklemek istediğinizden emin misiniz?"),
                                cevap));
        if (cevap == Answer::Yes)
            f.kutular.expect(f.kutu(QStringLiteral("varsayılan değerleri yükleme işlemi başarıyla tamamlandı.")));
        tikla(&w, QStringLiteral("cmdDefault(1)"));
        const QVariantList ortalamalar = cevap == Answer::Yes ? QVariantList{9.85, 4.11, 5.41, 7.94, 4.33}
                                                              : QVariantList{11.27, 4.39, 6.22, 9.67, 4.51, 0.0};
        for (const QString& dosya : {hedef, sablon(f)}) {
            QCOMPARE(ExamFixture::sutun(dosya, QStringLiteral("select Deger1 from DersSabitleri order by DersKod")), ortalamalar);
            QCOMPARE(ExamFixture::sutun(dosya, QStringLiteral("select ENBUYUK_FM from PuanSabitleri")),
                     (QVariantList{cevap == Answer::Yes ? 1158.078 : 1149.528}));
        }
        if (!diger.isEmpty())
            QCOMPARE(ExamFixture::sutun(diger, QStringLiteral("select count(*) from DersSabitleri")), (QVariantList{6}));
        if (cevap == Answer::Yes) {
            QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(1)")), QStringLiteral("4,11"));
            QCOMPARE(kutu(&w, QStringLiteral("TxtEnDusuk1")), QStringLiteral("430,596"));
        }
        QCOMPARE(kutu(&w, QStringLiteral("TxtKatsayi1(5)")), QStringLiteral("7,5"));
        tikla(&w, QStringLiteral("Command1"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtKatsayi1(5)")), QStringLiteral("1,55"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtKatsayi2(0)")), QStringLiteral("4"));
    }

    // Every defaults button, found on its window, while another program holds the template or
    // the exam: the hold is told in words with the database and that nothing was saved, the
    // window stays, and neither file changes.
    void aHeldFileLeavesTemplateAndExamAsTheyWere_data()
    {
        QTest::addColumn<bool>("kisayol");
        QTest::addColumn<QString>("dugme");
        QTest::addColumn<bool>("sablonTutuluyor");
        QTest::addColumn<QString>("veritabani");
        const auto ekle = [](QWidget& w, bool kisayol) {
            for (auto* b : w.findChildren<QPushButton*>()) {
                if (!b->objectName().startsWith(QLatin1String("cmdDefault")))
                    continue;
                QTest::newRow(qPrintable(b->objectName() + QStringLiteral(", template held")))
                    << kisayol << b->objectName() << true << QStringLiteral("Sınavların şablon veritabanı");
                QTest::newRow(qPrintable(b->objectName() + QStringLiteral(", exam held")))
                    << kisayol << b->objectName() << false << SinavVeritabaniAdi();
            }
        };
        frmDersSabitleri dersler;
        ekle(dersler, false);
        frmKisayolSabitleri kisayollar;
        ekle(kisayollar, true);
    }
    void aHeldFileLeavesTemplateAndExamAsTheyWere()
    {
        QFETCH(bool, kisayol);
        QFETCH(QString, dugme);
        QFETCH(bool, sablonTutuluyor);
        QFETCH(QString, veritabani);
        ExamFixture f;
        std::unique_ptr<QWidget> w;
        if (kisayol) {
            auto* k = new frmKisayolSabitleri;
            k->yukle(QString());
            w.reset(k);
        } else {
            auto* d = new frmDersSabitleri;
            d->yukle(QString());
            w.reset(d);
        }
        // Values apart from the defaults in both files, so that a half change shows in either.
        for (const QString& dosya : {f.sinav, sablon(f)})
            CoreTestRoot::sql(dosya, QStringLiteral("update KisayolSabitleri set EK_TM = 1, TRK_TM = 2"));
        CoreTestRoot::sql(sablon(f), QStringLiteral("update DersSabitleri set Deger1 = 1"));
        const QStringList sinavOnce = sabitler(f), sablonOnce = sabitler(sablon(f));
        TutulanVeritabani tutan(sablonTutuluyor ? sablon(f) : f.sinav);
        f.kutular.expect(f.kutu(QStringLiteral("Varsayılan değerleri yüklemek istediğinizden emin misiniz?"), Answer::Yes));
        ExpectedBox tutuldu = f.kutu(veritabani + QStringLiteral(" başka bir program tarafından kullanılıyor. "
                                                                 "Hiçbir değişiklik kaydedilmedi."));
        tutuldu.title = QStringLiteral("Dikkat");
        tutuldu.buttons = Buttons::Ok;
        f.kutular.expect(tutuldu);
        tikla(w.get(), dugme);
        tutan.birak();
        QCOMPARE(sabitler(f), sinavOnce);
        QCOMPARE(sabitler(sablon(f)), sablonOnce);
    }

    void shortcutConstantsRoundTrip()
    {
        ExamFixture f;
        f.sql(QStringLiteral("update KisayolSabitleri set EK_TM = 1.5, EK_FM = 77"));
        frmKisayolSabitleri w;
        w.yukle(QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtEK_TM")), QStringLiteral("1,5"));
        yaz(&w, QStringLiteral("TxtTRK_TM"), QStringLiteral("3.5"));
        yaz(&w, QStringLiteral("TxtDIL_TM"), QStringLiteral("-2"));
        yaz(&w, QStringLiteral("TxtSOS_TM"), QStringLiteral("  "));
        f.kutular.expect(f.kutu(QStringLiteral("Sosyal Bilgiler Çarpanı yazılmamış!")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        yaz(&w, QStringLiteral("TxtSOS_TM"), QStringLiteral("0"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from KisayolSabitleri")).toInt(), 1);
        QCOMPARE(f.satir(QStringLiteral("select EK_TM, TRK_TM, SOS_TM, DIL_TM from KisayolSabitleri")),
                 (QVariantList{1.5, 3.5, 0.0, -2.0}));
        // The hidden set is not the window's to change: a save keeps it.
        QCOMPARE(f.deger(QStringLiteral("select EK_FM from KisayolSabitleri")).toDouble(), 77.0);

        f.kutular.expect(f.kutu(QStringLiteral("Varsayılan değerleri yüklemek istediğinizden emin misiniz?\r\nEkranda"),
                                Answer::Yes))
            .expect(f.kutu(QStringLiteral("Kısayol sabitlerine ait varsayılan değerleri yükleme işlemi başarıyla")));
        tikla(&w, QStringLiteral("cmdDefault"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtEK_TM")), QStringLiteral("250,251"));
        for (const QString& dosya : {f.sinav, sablon(f)})
            QCOMPARE(ExamFixture::satir(dosya, QStringLiteral("select EK_FM, SOS_FM, DIL_TM from KisayolSabitleri")),
                     (QVariantList{250.251, 2.79, 1.14}));
    }

    // The Din Kültürü row is normalised as every other row: a dot typed in it is the decimal point.
    void dinKulturuBoxesAreNormalised_data()
    {
        QTest::addColumn<QString>("kutuAdi");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("sutun");
        QTest::addColumn<double>("kayit");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("weight") << "TxtKatsayi1(5)" << "1.55" << "Deger5" << 1.55 << "1,55";
        QTest::newRow("mean") << "TxtAritOrt(5)" << "5.5" << "Deger1" << 5.5 << "5,5";
        QTest::newRow("addend, blanks around") << "TxtToplam(5)" << " 50.25 " << "Deger4" << 50.25 << "50,25";
    }
    void dinKulturuBoxesAreNormalised()
    {
        QFETCH(QString, kutuAdi);
        QFETCH(QString, yazilan);
        QFETCH(QString, sutun);
        QFETCH(double, kayit);
        QFETCH(QString, gorunen);
        ExamFixture f;
        frmDersSabitleri w;
        w.yukle(QString());
        w.show();
        yaz(&w, kutuAdi, yazilan);
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(kutu(&w, kutuAdi), gorunen);
        QCOMPARE(f.deger(QStringLiteral("select %1 from DersSabitleri where DersKod = 6").arg(sutun)).toDouble(), kayit);
    }

    // After a grade's defaults the exam has no Din Kültürü row, so a window opened on it shows that
    // row empty: the save names the first empty box and stores nothing, as for any other row.
    void anEmptyDinKulturuBoxIsRefusedAfterTheDefaults()
    {
        ExamFixture f;
        {
            frmDersSabitleri w;
            w.yukle(QString());
            f.kutular.expect(f.kutu(QStringLiteral("Varsayılan değerleri yüklemek istediğinizden emin misiniz?"), Answer::Yes));
            f.kutular.expect(f.kutu(QStringLiteral("varsayılan değerleri yükleme işlemi başarıyla tamamlandı.")));
            tikla(&w, QStringLiteral("cmdDefault(2)"));
        }
        QCOMPARE(f.deger(QStringLiteral("select count(*) from DersSabitleri")).toInt(), 5);
        const QStringList once = sabitler(f);
        frmDersSabitleri w;
        w.yukle(QString());
        w.show();
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(5)")), QString());
        ExpectedBox b = f.kutu(QStringLiteral("Din Kültürü dersi aritmetik ortalaması yazılmamış!"));
        b.title = QStringLiteral("Uyarı");
        b.icon = Icon::Critical;
        f.kutular.expect(b);
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(w.focusWidget() ? w.focusWidget()->objectName() : QString(), QStringLiteral("TxtAritOrt(5)"));
        QCOMPARE(sabitler(f), once);

        // Filled in, the row is stored again with the others.
        const QStringList sutunlar{"TxtAritOrt", "TxtStdSap", "TxtCarpim", "TxtToplam", "TxtKatsayi1", "TxtKatsayi2"};
        for (const QString& s : sutunlar)
            yaz(&w, s + QStringLiteral("(5)"), QStringLiteral("2.5"));
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select Deger1 from DersSabitleri where DersKod = 6")), (QVariantList{2.5}));
    }

    // A constants window opened and saved untouched stores what was there, however many digits a
    // value has (the template's lowest score has seven decimals, more than a box lets one type).
    void savingUntouchedKeepsEveryStoredValue_data()
    {
        QTest::addColumn<QString>("pencere");
        QTest::newRow("course constants") << "frmDersSabitleri";
        QTest::newRow("shortcut constants") << "frmKisayolSabitleri";
        QTest::newRow("private-school constants") << "frmOzelOkulPuani";
    }
    void savingUntouchedKeepsEveryStoredValue()
    {
        QFETCH(QString, pencere);
        ExamFixture f;
        f.sql(QStringLiteral("update SabitBilgiler set Sb_OzelOkulPuan = 0"));
        const QStringList once = sabitler(f);
        QCOMPARE(f.deger(QStringLiteral("select ENKUCUK_TM from PuanSabitleri")).toDouble(), 563.0027217);
        std::unique_ptr<QDialog> w;
        if (pencere == u"frmDersSabitleri") {
            auto* p = new frmDersSabitleri;
            p->yukle(QString());
            w.reset(p);
            QCOMPARE(kutu(p, QStringLiteral("TxtEnDusuk1")), QStringLiteral("563,0027217"));
        } else if (pencere == u"frmKisayolSabitleri") {
            auto* p = new frmKisayolSabitleri;
            p->yukle(QString());
            w.reset(p);
        } else {
            w = std::make_unique<frmOzelOkulPuani>();
        }
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla")));
        tikla(w.get(), QStringLiteral("cmdKaydet"));
        QCOMPARE(sabitler(f), once);
    }

    // A number the program shows whole still takes no more typed characters than the box allows.
    void aBoxLimitsTypingOnly()
    {
        ExamFixture f;
        frmDersSabitleri w;
        w.yukle(QString());
        auto* kutu = bul<QLineEdit>(&w, QStringLiteral("TxtEnDusuk1"));
        QCOMPARE(kutu->text(), QStringLiteral("563,0027217"));
        kutu->setFocus();
        kutu->end(false);
        QTest::keyClicks(kutu, QStringLiteral("9"));
        QCOMPARE(kutu->text(), QStringLiteral("563,0027217"));
        QTest::keyClick(kutu, Qt::Key_Backspace);
        QTest::keyClick(kutu, Qt::Key_Backspace);
        QTest::keyClicks(kutu, QStringLiteral("56"));
        QCOMPARE(kutu->text(), QStringLiteral("563,002725"));
        kutu->selectAll();
        QTest::keyClicks(kutu, QStringLiteral("12345678901"));
        QCOMPARE(kutu->text(), QStringLiteral("1234567890"));
    }

    // The database refuses a group row half-way through the private-school save: nothing of the
    // save stays, the working context keeps its multipliers and no success is reported.
    void aFailedPrivateSchoolSaveChangesNothing()
    {
        ExamFixture f;
        f.sql(QStringLiteral("update SabitBilgiler set Sb_OzelOkulPuan = 0"));
        f.sql(QStringLiteral("CREATE TRIGGER reddet BEFORE UPDATE ON OzelOkulDersSabitleri WHEN NEW.DersKod = 4 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        const QStringList once = sabitler(f);
        frmOzelOkulPuani w;
        yaz(&w, QStringLiteral("TxtMatCarpan"), QStringLiteral("9"));
        yaz(&w, QStringLiteral("TxtAritOrt(0)"), QStringLiteral("12"));
        secenekSec(bul<QComboBox>(&w, QStringLiteral("cmbHesaplamaSekli")), 1);
        f.kutular.expect(genelHata(QStringLiteral("SetDersSabitleri")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(sabitler(f), once);
        QCOMPARE(ctx().OzelOkulMatCarpan, 3.73);
        QCOMPARE(ctx().OzelOkulPuanSekli, quint8(0));
    }

    void privateSchoolConstantsRoundTrip()
    {
        ExamFixture f;
        f.sql(QStringLiteral("update OzelOkulDersSabitleri set Deger1 = 50 where DersKod = 1"));
        f.sql(QStringLiteral("update OzelOkulDersSabitleri set Deger1 = 47.25 where DersKod = 2"));
        f.sql(QStringLiteral("delete from OzelOkulDersSabitleri where DersKod = 5"));
        f.sql(QStringLiteral("delete from OzelOkulSabitleri"));
        ctx().OzelOkulPuanSekli = 0;
        frmOzelOkulPuani w;
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(0)")), QStringLiteral("50,00"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtAritOrt(1)")), QStringLiteral("47,25"));
        QCOMPARE(kutu(&w, QStringLiteral("TxtKatsayi1(4)")), QString());
        QCOMPARE(kutu(&w, QStringLiteral("TxtEkPuan")), QStringLiteral("0"));
        w.show();
        f.kutular.expect(f.kutu(QStringLiteral("Yabancı Dil dersi aritmetik ortalaması yazılmamış!")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        for (const QString& s : {"TxtAritOrt", "TxtStdSap", "TxtCarpim", "TxtToplam", "TxtKatsayi1"})
            yaz(&w, QStringLiteral("%1(4)").arg(s), QStringLiteral("2.5"));
        yaz(&w, QStringLiteral("TxtMatCarpan"), QStringLiteral("3,25"));
        secenekSec(bul<QComboBox>(&w, QStringLiteral("cmbHesaplamaSekli")), 1);
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.sutun(QStringLiteral("select MAT_CARPAN from OzelOkulSabitleri")), (QVariantList{3.25}));
        QCOMPARE(ctx().OzelOkulMatCarpan, 3.25);
        QCOMPARE(f.satir(QStringLiteral("select DersAd, Deger5 from OzelOkulDersSabitleri where DersKod = 5")),
                 (QVariantList{QStringLiteral("Yabancı Dil"), 2.5}));
        QCOMPARE(f.deger(QStringLiteral("select Sb_OzelOkulPuan from SabitBilgiler")).toInt(), 1);
        QCOMPARE(ctx().OzelOkulPuanSekli, quint8(1));
        QVERIFY(!ctx().SinavDbAcik);
    }
};

QTEST_MAIN(TestSabitler)
#include "tst_sabitler.moc"
