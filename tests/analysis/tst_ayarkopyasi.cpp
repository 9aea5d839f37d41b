// An exam whose constants were copied from an earlier exam is read by every window as one whose
// courses and constants were typed by hand: every table the copy refills holds, column by column,
// what the typed exam holds, and the readers of the courses (the answer-key grid, the workbook
// key's course list, the topic analysis) show it alike. So does an exam an older version copied,
// whose course order numbers it left empty.

#include "analysis/AnalizYukleme.h"
#include "core/CoreTestRoot.h"
#include "exam/CevapAnahtari.h"
#include "exam/ExcelAnahtari.h"
#include "exam/SabitTablolari.h"
#include "exam/SettingsCopy.h"
#include "exam/SoruSayilariTablosu.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"

#include <QDirIterator>
#include <QtTest>

#include <functional>

namespace {

// A course set other than the template's: Matematik unused, Geometri used.
const QVector<DersSorusu> kDersler{{"Türkçe", 1, 15},  {"Matematik", 2, 0},   {"Geometri", 3, 6},
                                   {"FEN", 4, 12},     {"Kimya", 5, 0},       {"Biyoloji", 6, 0},
                                   {"SOSYAL", 7, 0},   {"Coğrafya", 8, 0},    {"Yabancı Dil", 9, 8},
                                   {"Din Kültürü", 10, 4}};

// Every row of a table, each written as its columns' texts, in a fixed order.
QStringList satirlar(const QString& yol, const QString& tablo)
{
    auto vt = db::Database::open(yol);
    auto rs = vt->openRecordset(QStringLiteral("select * from ") + tablo, db::RsType::Snapshot);
    QStringList l;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList alanlar;
        for (int i = 0; i < rs->fieldCount(); ++i) {
            const QVariant v = rs->value(i);
            alanlar << rs->fieldName(i) + QLatin1Char('=') + (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        l << alanlar.join(QLatin1Char(';'));
    }
    l.sort();
    return l;
}

QStringList izgara(const GridTable& g)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList h;
        for (int c = 1; c <= g.maxCols(); ++c)
            h << g.cellText(r, c);
        l << h.join(QLatin1Char('|'));
    }
    return l;
}

using Okuyucu = std::function<QStringList(db::Database&)>;

// The readers of the exam's courses, each as what it shows.
QList<QPair<const char*, Okuyucu>> okuyucular()
{
    return {
        {"cevap anahtarı ızgarası",
         [](db::Database& vt) {
             GridTable g;
             g.setMaxCols(ck::SutunSayisi);
             CevapSatirlariniKur(vt, g);
             CevapAnahtariniOku(vt, g);
             return izgara(g);
         }},
        {"Excel anahtarının dersleri",
         [](db::Database& vt) {
             QStringList l;
             for (const AnahtarDersi& d : AnahtarDersleri(vt))
                 l << d.ad + QLatin1Char('/') + QString::number(d.soruSayisi);
             return l;
         }},
        {"konu analizinin soruları",
         [](db::Database& vt) {
             GridTable g;
             SoruGridiHazirla(g);
             SoruSayisiBul(vt, g);
             return izgara(g);
         }},
        {"soru sayıları penceresi",
         [](db::Database& vt) {
             QStringList l;
             for (const DersSorusu& d : SoruSayilariOku(vt, 0))
                 l << d.ad + QLatin1Char('/') + QString::number(d.soruSayisi);
             return l;
         }},
    };
}

} // namespace

class tst_ayarkopyasi : public QObject {
    Q_OBJECT

private slots:
    // The course order number is written by the question-count save alone; every reader counts
    // it from the used courses (KullanilanDerslerSorgusu), so no stored value can mislead one.
    void siraNumarasiniOkuyanYok()
    {
        const QDir kok(QStringLiteral(KAYNAK_KLASORU));
        QStringList okuyanlar;
        for (QDirIterator it(kok.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString yol = it.next();
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (QString::fromUtf8(f.readAll()).contains(QLatin1String("sr_sirano"), Qt::CaseInsensitive))
                okuyanlar << kok.relativeFilePath(yol);
        }
        QCOMPARE(okuyanlar, QStringList{QStringLiteral("exam/SoruSayilariTablosu.cpp")});
    }

    void kopyaElleYazilanGibiOkunur_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<bool>("eskiSurumKopyasi");
        // Every table the copy refills, and the answer key the course save fits to the counts.
        const QStringList tablolar = AktarilanSabitTablolari() << QStringLiteral("Kitap");
        for (const QString& t : tablolar)
            QTest::newRow(qPrintable(t)) << t << false;
        QTest::newRow("SoruSayilari, eski sürümün kopyası") << QStringLiteral("SoruSayilari") << true;
    }
    void kopyaElleYazilanGibiOkunur()
    {
        QFETCH(QString, tablo);
        QFETCH(bool, eskiSurumKopyasi);
        CoreTestRoot kok;
        // Exam 1 typed by hand: its courses saved in the course editor, its shortcut constants in
        // theirs (the language constants left as a new exam has them), a topic, a band, a code.
        const QString elle = kok.sinavOlustur(QStringLiteral("2026"), 1);
        {
            auto vt = db::Database::open(elle);
            SoruSayilariYaz(*vt, kDersler, false);
            TekSatirYaz(*vt, QStringLiteral("KisayolSabitleri"), kKisayolTM, {200, 3, 4, 2.5, 2, 1.14});
            vt->execute(QStringLiteral("insert into Konular (DersKod, KonuKod, KonuAd) values (1, 'TRK1', 'Sözcük')"));
            vt->execute(QStringLiteral("insert into BasariSinirlari (AltSinir, UstSinir, Aciklama, sinir) values (0, 50, 'Orta', 1)"));
            vt->execute(QStringLiteral("insert into SinavKodu (Ust_Grup, Alt_Grup) values ('ABC', '7')"));
        }
        // Exam 2 copied from it into a new exam's working copy.
        const QString kopya = kok.sinavOlustur(QStringLiteral("2026"), 2);
        {
            auto kaynak = db::Database::open(elle);
            auto hedef = db::Database::open(kopya);
            SabitTablolariniAktar(*kaynak, *hedef);
            if (eskiSurumKopyasi)
                hedef->execute(QStringLiteral("update SoruSayilari set Sr_SiraNo = Null"));
        }
        if (!eskiSurumKopyasi)
            QCOMPARE(satirlar(kopya, tablo), satirlar(elle, tablo));

        auto a = db::Database::open(elle);
        auto b = db::Database::open(kopya);
        for (const auto& [ad, oku] : okuyucular()) {
            const QStringList beklenen = oku(*a);
            QVERIFY2(!beklenen.isEmpty(), ad);
            QVERIFY2(oku(*b) == beklenen, ad);
        }
    }
};

QTEST_GUILESS_MAIN(tst_ayarkopyasi)
#include "tst_ayarkopyasi.moc"
