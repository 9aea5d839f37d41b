// The export after an evaluation run and its second pass from the error list: the students
// the linked program holds are written, the others listed; the list's ticked rows are written
// later under the corrected number and the linked name.

#include "linked/DersaneyeSonucAktar.h"

#include "AktarimKoku.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QDate>
#include <QFile>

namespace {

const QString cinsi = QStringLiteral("ANADOLU ve FEN LİSESİ");

// One control-list row: number, class, branch, name, booklet, and cells by column.
void satir(GridTable& g, const QStringList& kimlik, const QMap<int, QString>& hucreler)
{
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    for (int c = 0; c < kimlik.size(); ++c)
        g.setCellText(r, c + 1, kimlik[c]);
    for (auto it = hucreler.cbegin(); it != hucreler.cend(); ++it)
        g.setCellText(r, it.key(), it.value());
}

struct SonucKoku : AktarimKoku {
    GridTable liste, hatalar;

    SonucKoku()
    {
        liste.setMaxCols(50);
        hatalar.setMaxCols(31);
        dersane()
            .ogrenciGenel({{{"ogr_numarasi", 1}, {"ogr_ad", "AYŞE"}, {"ogr_soyad", "ILGIN"}, {"ogr_sinav_cinsi", cinsi}},
                           {{"ogr_numarasi", 2}, {"ogr_ad", "Şule"}, {"ogr_soyad", "Işık"}, {"ogr_sinav_cinsi", cinsi}},
                           {{"ogr_numarasi", 3}, {"ogr_ad", "Can"}, {"ogr_soyad", "Öz"}, {"ogr_sinav_cinsi", "LGS"}}})
            .notlar()
            .konuTarama();
        // Türkçe 5/1, Matematik + Geometri 4+2 / 1+0, Din Kültürü 3/2, total 312,250, ranks 1 and 2.
        const QMap<int, QString> sonuc{{16, "5"}, {17, "1"}, {18, "4"}, {19, "1"}, {20, "2"}, {21, "0"},
                                       {7, "AB"}, {8, "C"}, {34, "312,250"}, {35, "1"}, {36, "2"},
                                       {49, "3"}, {50, "2"}, {46, "5"}, {47, "4"}, {42, "056,250"},
                                       {43, "1"}, {44, "2"}, {45, "3"}};
        satir(liste, {"00001", "8", "A", "ayşe ılgın", "B"}, sonuc);
        satir(liste, {"2", "8", "B", "Sule Isik", "A"}, sonuc);
        satir(liste, {"3", "9", "", "Can Öz", "A"}, sonuc);
        satir(liste, {"4", "9", "", "Ece Tan", "A"}, sonuc);
    }

    QStringList hataSutunu(int c) const
    {
        QStringList s;
        for (int r = 1; r <= hatalar.maxRows(); ++r)
            s << hatalar.cellText(r, c);
        return s;
    }

    void nsIni() const
    {
        QFile f(ctx().VeriYolu + QStringLiteral("/NS.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
};

} // namespace

class tst_DersaneyeSonucAktar : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted"))); }

    void sonuclar_data()
    {
        QTest::addColumn<bool>("ns");
        QTest::addColumn<QList<int>>("yazilanlar");
        QTest::newRow("NS.ini yok") << false << QList<int>{1};
        // The marker writes a student whose name differs too, under the list's name.
        QTest::newRow("NS.ini var") << true << QList<int>{1, 2};
    }

    void sonuclar()
    {
        QFETCH(bool, ns);
        SonucKoku k;
        if (ns)
            k.nsIni();
        QString tarih = QStringLiteral("12.05.2026");
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        QCOMPARE(k.sinavBilgisi(), ctx().VeriYolu + QStringLiteral("\\data\\2026"));
        // Not registered (also under another exam kind) and a name that differs in ş and ı.
        QCOMPARE(k.hataSutunu(2), (QStringList{"2", "3", "4"}));
        QCOMPARE(k.hataSutunu(1), (QStringList{"1", "1", "1"}));
        QCOMPARE(k.hataSutunu(31), (QStringList{"ŞULE IŞIK", "Bu numara kayıtlı değil.", "Bu numara kayıtlı değil."}));
        QCOMPARE(k.hatalar.cellText(1, 3), QStringLiteral("8B"));
        QCOMPARE(k.hatalar.cellText(1, 7), QStringLiteral("6"));
        QCOMPARE(k.hatalar.cellText(1, 15), QStringLiteral("ABC"));
        QCOMPARE(k.hatalar.cellText(1, 18), QStringLiteral("312.250"));
        QCOMPARE(k.hatalar.cellText(1, 24), QStringLiteral("4"));
        QCOMPARE(k.hatalar.cellText(1, 25), QStringLiteral("3"));

        const auto notlar = k.notlar();
        QList<int> yazilanlar;
        for (const QVariantMap& n : notlar)
            yazilanlar << n.value("N_Ogr_Numarasi").toInt();
        QTEST(yazilanlar, "yazilanlar");
        const QVariantMap& s = notlar[0];
        QCOMPARE(s.value("N_Ogr_Ad").toString(), QStringLiteral("ayşe"));
        QCOMPARE(s.value("N_Ogr_Soyad").toString(), QStringLiteral("ılgın"));
        QCOMPARE(s.value("N_sinif").toString(), QStringLiteral("8A"));
        QCOMPARE(s.value("ders1_D").toDouble(), 5.0);
        QCOMPARE(s.value("ders2_D").toDouble(), 6.0);
        QCOMPARE(s.value("ders2_Y").toDouble(), 1.0);
        QCOMPARE(s.value("ders6_D").toDouble(), 3.0);
        QCOMPARE(s.value("ogr_cevaplar").toString(), QStringLiteral("ABC"));
        QCOMPARE(s.value("ogr_kitapcik").toString(), QStringLiteral("B"));
        QCOMPARE(s.value("N_Ogr_Toplam").toDouble(), 312.25);
        QCOMPARE(s.value("cev_der_top").toDouble(), 1.0);
        QCOMPARE(s.value("cev_sin_top").toDouble(), 2.0);
        QCOMPARE(s.value("dersane_sira").toDouble(), 4.0);
        QCOMPARE(s.value("N_sinav_tarihi").toDate(), QDate(2026, 5, 12));
        QCOMPARE(tarih, QStringLiteral("12.05.2026"));

        // A second run overwrites the same rows and lists only its own students.
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        QCOMPARE(k.notlar().size(), notlar.size());
        QCOMPARE(k.hatalar.maxRows(), 3);
    }

    // Topic-scan exam: only students found under their own name get a row; three wrong answers
    // cancel a right one, whatever the exam's own divisor is.
    void konu_tarama()
    {
        SonucKoku k;
        k.ktt();
        k.nsIni();
        ctx().SinavNetDegeri = 4;
        puanlama().AktifDersSoruSayisi = 20;
        QString tarih = QStringLiteral("31.12.2099");
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        QCOMPARE(tarih, Regional::dateStr(QDate::currentDate()));
        const auto satirlar = k.konuTarama();
        QCOMPARE(satirlar.size(), 1);
        const QVariantMap& s = satirlar[0];
        QCOMPARE(s.value("K_Ogr_no").toInt(), 1);
        QCOMPARE(s.value("K_DersAdi").toString(), QStringLiteral("TÜRKÇE"));
        QCOMPARE(s.value("K_Dogru").toDouble(), 5.0);
        QCOMPARE(s.value("K_Net").toDouble(), 5 - 4 / 3.0);
        QCOMPARE(s.value("K_Basari").toDouble(), 56.25);
        QCOMPARE(s.value("K_Sube_sira").toDouble(), 3.0);
        QVERIFY(!s.value("K_Bos").isValid());
        QCOMPARE(s.value("K_Tarih").toDate(), QDate::currentDate());
        QCOMPARE(k.hatalar.cellText(1, 5), QStringLiteral("5"));
        QCOMPARE(k.hatalar.cellText(1, 16), QStringLiteral("056,250"));
    }

    // The user corrects a number, unticks a row and exports: the corrected student is written under
    // the linked name of column 31.
    void listeden()
    {
        SonucKoku k;
        QString tarih = QStringLiteral("12.05.2026");
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        k.hatalar.setCellText(2, 2, QStringLiteral("002"));
        k.hatalar.setCellText(2, 31, QStringLiteral("ŞULE NUR IŞIK"));
        k.hatalar.setCellText(1, 1, QStringLiteral("0"));
        ListedenDersaneyeAktar(k.hatalar, tarih);
        const auto notlar = k.notlar();
        QCOMPARE(notlar.size(), 2);
        const QVariantMap& s = notlar[1];
        QCOMPARE(s.value("N_Ogr_Numarasi").toInt(), 2);
        QCOMPARE(s.value("N_Ogr_Ad").toString(), QStringLiteral("ŞULE NUR"));
        QCOMPARE(s.value("N_Ogr_Soyad").toString(), QStringLiteral("IŞIK"));
        QCOMPARE(s.value("N_sinif").toString(), QStringLiteral("9"));
        QCOMPARE(s.value("ders2_D").toDouble(), 6.0);
        QCOMPARE(s.value("ders6_Y").toDouble(), 2.0);
        QCOMPARE(s.value("ogr_cevaplar").toString(), QStringLiteral("ABC"));
        QCOMPARE(s.value("N_Ogr_Toplam").toDouble(), 312.25);
        QCOMPARE(s.value("dersane_sira").toDouble(), 0.0);
        QCOMPARE(k.hatalar.maxRows(), 3);
    }

    void dosya_yok()
    {
        SonucKoku k;
        QFile::remove(k.dosya());
        k.hatalar.setMaxRows(1);
        k.dosyaYok();
        QString tarih = QStringLiteral("12.05.2026");
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        QCOMPARE(k.hatalar.maxRows(), 1);
        QCOMPARE(k.sinavBilgisi(), QString());
    }

    // A linked table without a field: the three lines at the first student written; the rows
    // listed before stay; nothing is stored, Sinavbilgi.ini untouched.
    void eksik_alan()
    {
        SonucKoku k;
        QFile::remove(k.dosya());
        k.dersane()
            .ogrenciGenel({{{"ogr_numarasi", 2}, {"ogr_ad", "Şule"}, {"ogr_soyad", "Işık"}, {"ogr_sinav_cinsi", cinsi}},
                           {{"ogr_numarasi", 3}, {"ogr_ad", "Can"}, {"ogr_soyad", "Öz"}, {"ogr_sinav_cinsi", cinsi}}})
            .notlar({}, {QStringLiteral("dersane_sira")});
        k.kutular.expect({.textContains = QStringLiteral("Sınav aktarımı yapılamıyor.\r\nZuvorid Programı Notlar Tablosunda "
                                                         "bazı yeni alanlar bulunamadı.\r\nZuvorid programını yenileyerek "
                                                         "sınav aktarımını tekrarlayınız."),
                          .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
        QString tarih = QStringLiteral("12.05.2026");
        DersaneyeSonucAktar(k.liste, k.hatalar, tarih);
        QCOMPARE(k.hataSutunu(2), (QStringList{"1", "2"}));
        QVERIFY(k.notlar().isEmpty());
        QCOMPARE(k.sinavBilgisi(), QString());
    }
};

QTEST_MAIN(tst_DersaneyeSonucAktar)
#include "tst_dersaneyesonucaktar.moc"
