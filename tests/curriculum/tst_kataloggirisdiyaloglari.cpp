#include "KatalogTestRoot.h"

#include "curriculum/KatalogGirisDiyaloglari.h"
#include "support/Klavye.h"

#include <QCoreApplication>
#include <QLineEdit>

using D = KatalogGirisDiyalogu;

namespace {

struct Tablo {
    QString tablo, ad, numara, kutu, bosMesaj, yeniBaslik, degisBaslik;
};

Tablo tablo(int d)
{
    static const Tablo t[] = {
        {"KV_Seviyeler", "Adi", "[No]", "TxtSeviye", "Seviye bilgisi boş bırakılmamalıdır.", "Yeni Seviye Ekle",
         "Seviye Değiştir"},
        {"KV_Bankalar", "Adi", "BankaNo", "TxtBanka", "Ders bilgisi boş bırakılmamalıdır.", "Yeni Banka Ekle",
         "Banka Değiştir"},
        {"KV_Uniteler", "Adi", "Unite_No", "TxtUnite", "Ünite bilgisi boş bırakılmamalıdır.", "Yeni Ünite Ekle",
         "Ünite Değiştir"},
        {"KV_Konular", "Adi", "ID", "TxtKonu", "Konu bilgisi boş bırakılmamalıdır.", "Yeni Konu Ekle", "Konu Değiştir"},
        {"KV_AltKonu", "Adi", "AltKonuNo", "TxtAltKonu", "Alt konu bilgisi boş bırakılmamalıdır.", "Yeni Alt Konu Ekle",
         "Alt Konu Değiştir"},
        {"KV_Kazanimlar", "Kazanim", "KazanimID", "TxtKazanim", "Kazanım bilgisi boş bırakılmamalıdır.",
         "Yeni Kazanım Ekle", "Kazanım Değiştir"},
    };
    return t[d];
}

// An open catalogue holding the sample tree, with the write right.
struct Acik : KatalogTestRoot {
    Acik()
    {
        katalogOlustur();
        ornekAgac();
        ctx().YazmaYetkisi = true;
        QCoreApplication::setApplicationVersion(QStringLiteral("3.4.5"));
        OpenKazanimMdb();
    }
    // The dialog for level d under the sample tree's first rows.
    std::unique_ptr<D> diyalog(int d, QString& g, QString& a) const
    {
        auto p = KatalogGirisDiyaloguYap(D::Duzey(d), g, a);
        p->SeviyeNo = 1;
        p->SeviyeAdi = QStringLiteral("8. Sınıf");
        p->BankaNo = 5;
        p->BankaAdi = QStringLiteral("Matematik");
        p->UniteNo = 3;
        p->UniteAdi = QStringLiteral("Sayılar");
        p->KonuNo = 7;
        p->KonuAdi = QStringLiteral("Çarpanlar");
        return p;
    }
    int say(int d) const
    {
        return tekDeger(QStringLiteral("select count(*) from ") + tablo(d).tablo).toInt();
    }
};

// Types the name into the entry box and presses Enter there, as the user does.
void yazVeEnter(D& w, int d, const QString& ad)
{
    auto* kutu = kontrol<QLineEdit>(&w, tablo(d).kutu);
    odakla(&w, kutu);
    kutu->clear();
    metinYaz(kutu, ad);
    QTest::keyClick(kutu, Qt::Key_Return);
}

} // namespace

class TstKatalogGirisDiyaloglari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void levels_data()
    {
        QTest::addColumn<int>("d");
        for (int d = D::Seviye; d <= D::Kazanim; ++d)
            QTest::newRow(qPrintable(tablo(d).tablo)) << d;
    }

    void blankNameRefused_data() { levels_data(); }
    void blankNameRefused()
    {
        QFETCH(int, d);
        Acik k;
        const int once = k.say(d);
        QString g, a;
        auto w = k.diyalog(d, g, a);
        k.kutular.expect({.textContains = tablo(d).bosMesaj, .title = QStringLiteral("Açıklama"), .icon = Icon::Critical});
        yazVeEnter(*w, d, QStringLiteral("   "));
        QVERIFY(w->isVisible());
        QCOMPARE(QApplication::focusWidget(), kontrol<QWidget>(w.get(), tablo(d).kutu));
        QCOMPARE(k.say(d), once);
        QVERIFY(g.isEmpty() && a.isEmpty());
        k.dogrula();
    }

    // A new row: trimmed name, apostrophe as typed, a new GUID, the next number after 1, 2 and
    // 7, the parents passed in and the program's version; handed back.
    void addStoresRow_data() { levels_data(); }
    void addStoresRow()
    {
        QFETCH(int, d);
        Acik k;
        const Tablo t = tablo(d);
        k.sql(QStringLiteral("delete from ") + t.tablo);
        for (int n : {1, 7, 2})
            k.sql(QStringLiteral("insert into %1 (%2, GUID) values (?, ?)").arg(t.tablo, t.numara),
                  {n, QStringLiteral("{X%1}").arg(n)});
        QString g, a;
        auto w = k.diyalog(d, g, a);
        w->AltKonuNo = 2;
        w->show();
        QCOMPARE(w->windowTitle(), t.yeniBaslik);
        yazVeEnter(*w, d, QStringLiteral("  Öğrenci'nin adı "));
        QVERIFY(!w->isVisible());
        QCOMPARE(a, QStringLiteral("Öğrenci'nin adı"));
        QCOMPARE(g.size(), 38);
        const QString satir = QStringLiteral(" from %1 where GUID = ?").arg(t.tablo);
        QCOMPARE(k.tekDeger(QStringLiteral("select ") + t.ad + satir, {g}).toString(), a);
        QCOMPARE(k.tekDeger(QStringLiteral("select ") + t.numara + satir, {g}).toInt(), 8);
        QCOMPARE(k.tekDeger(QStringLiteral("select DB_VER") + satir, {g}).toString(), QStringLiteral("3.4.5"));
        const QStringList ebeveyn{QString(), "SeviyeNo || Sira", "BankaNo || Unite_Kodu || Sira",
                                  "BankaID || UniteNo || SeviyeNo || Sira", "KonuNo || Sira",
                                  "Seviye || Banka || Unite || Konu || AltKonu"};
        const QStringList beklenen{QString(), "10", "510", "5310", "70", "15372"};
        if (d > D::Seviye)
            QCOMPARE(k.tekDeger(QStringLiteral("select ") + ebeveyn[d] + satir, {g}).toString(), beklenen[d]);
        k.dogrula();
    }

    void courseNumbersApart()
    {
        Acik k;
        k.sql(QStringLiteral("update KV_Bankalar set ID = 5, BankaNo = 9"));
        QString g, a;
        auto w = k.diyalog(D::Banka, g, a);
        yazVeEnter(*w, D::Banka, QStringLiteral("Fen"));
        QCOMPARE(k.tekDeger(QStringLiteral("select ID || '/' || BankaNo from KV_Bankalar where GUID = ?"), {g}).toString(),
                 QStringLiteral("6/10"));
    }

    // A change writes the name alone; a row that vanished is added again with its GUID.
    void changeWritesNameAlone_data() { levels_data(); }
    void changeWritesNameAlone()
    {
        QFETCH(int, d);
        Acik k;
        const Tablo t = tablo(d);
        const QString guid = k.tekDeger(QStringLiteral("select GUID from ") + t.tablo + QStringLiteral(" limit 1")).toString();
        const QString numara = QStringLiteral("select %1 || '/' || ifnull(DB_VER, '-') from %2 where GUID = ?").arg(t.numara, t.tablo);
        const QString once = k.tekDeger(numara, {guid}).toString();
        QString g, a;
        auto w = k.diyalog(d, g, a);
        w->kendiGuid() = guid;
        w->kendiAdi() = QStringLiteral("Eski");
        w->SeviyeNo = 99;
        w->show();
        QCOMPARE(w->windowTitle(), t.degisBaslik);
        QCOMPARE(kontrol<QLineEdit>(w.get(), t.kutu)->text(), QStringLiteral("Eski"));
        yazVeEnter(*w, d, QStringLiteral("Yeni ad"));
        QCOMPARE(g, guid);
        QCOMPARE(k.tekDeger(QStringLiteral("select ") + t.ad + QStringLiteral(" from ") + t.tablo + QStringLiteral(" where GUID = ?"), {guid})
                     .toString(),
                 QStringLiteral("Yeni ad"));
        QCOMPARE(k.tekDeger(numara, {guid}).toString(), once);

        k.sql(QStringLiteral("delete from ") + t.tablo + QStringLiteral(" where GUID = ?"), {guid});
        QString g2, a2;
        auto w2 = k.diyalog(d, g2, a2);
        w2->kendiGuid() = guid;
        yazVeEnter(*w2, d, QStringLiteral("Geri"));
        QCOMPARE(g2, guid);
        QCOMPARE(k.tekDeger(QStringLiteral("select DB_VER from ") + t.tablo + QStringLiteral(" where GUID = ?"), {guid}).toString(),
                 QStringLiteral("3.4.5"));
    }

    void exitWritesNothing_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("Çıkış") << false;
    }
    void exitWritesNothing()
    {
        QFETCH(bool, esc);
        Acik k;
        QString g, a;
        auto w = k.diyalog(D::Konu, g, a);
        auto* kutu = kontrol<QLineEdit>(w.get(), QStringLiteral("TxtKonu"));
        odakla(w.get(), kutu);
        metinYaz(kutu, QStringLiteral("Yazıldı"));
        if (esc)
            QTest::keyClick(kutu, Qt::Key_Escape);
        else
            tikla(w.get(), QStringLiteral("CmdCikis"));
        QVERIFY(!w->isVisible());
        QCOMPARE(k.say(D::Konu), 1);
        QVERIFY(g.isEmpty());
        k.dogrula();
    }

    // A failed save reports under "BilgiKaydet", writes nothing and keeps the typed text.
    void failedSaveKeepsDialog_data()
    {
        QTest::addColumn<QString>("neden");
        QTest::newRow("closed catalogue") << "closed";
        QTest::newRow("catalogue refuses the row") << "long";
    }
    void failedSaveKeepsDialog()
    {
        QFETCH(QString, neden);
        Acik k;
        if (neden == u"closed")
            CloseKazanimMdb();
        QString g, a;
        auto w = k.diyalog(D::Seviye, g, a);
        const QString ad = neden == u"long" ? QString(100, QLatin1Char('x')) : QStringLiteral("Lise");
        if (neden == u"long")
            k.sql(QStringLiteral("create trigger uzun before insert on KV_Seviyeler begin "
                                 "select raise(abort, 'Alan çok uzun'); end"));
        k.kutular.expect(genelHata(QStringLiteral("BilgiKaydet")));
        yazVeEnter(*w, D::Seviye, ad);
        QVERIFY(w->isVisible());
        QCOMPARE(kontrol<QLineEdit>(w.get(), QStringLiteral("TxtSeviye"))->text(), ad);
        QVERIFY(g.isEmpty() && a.isEmpty());
        QCOMPARE(k.say(D::Seviye), 1);
        k.dogrula();
    }

    void withoutWriteRight()
    {
        Acik k;
        ctx().YazmaYetkisi = false;
        QString g, a;
        auto w = k.diyalog(D::Seviye, g, a);
        k.kutular.expect({.textContains = QStringLiteral("kaydetme yetkiniz yok")});
        yazVeEnter(*w, D::Seviye, QStringLiteral("Lise"));
        QVERIFY(w->isVisible());
        QCOMPARE(k.say(D::Seviye), 1);
        k.dogrula();
    }
};

QTEST_MAIN(TstKatalogGirisDiyaloglari)
#include "tst_kataloggirisdiyaloglari.moc"
