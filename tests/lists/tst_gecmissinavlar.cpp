#include "GecmisSinavKoku.h"

#include "core/GridHelpers.h"
#include "lists/GecmisSinavlar.h"

namespace {

struct Toplama {
    GridTable VPuan;
    QList<GecmisSinavKaydi> liste;
    Toplama() { VPuanHazirla(VPuan); }
    bool getir(qint32 no, const QString& ad, const QString& yil, bool adIle = false)
    {
        return OncekiSinavlariGetir(VPuan, liste, no, ad, yil, adIle);
    }
    QStringList satir(int r) const
    {
        QStringList s;
        for (int c = 1; c <= vpuan::SutunSayisi; ++c)
            s << VPuan.cellText(r, c);
        return s;
    }
};

QStringList sinavlar(const QList<GecmisSinavKaydi>& liste)
{
    QStringList s;
    for (const GecmisSinavKaydi& k : liste)
        s << k.SinavYili + QLatin1Char('/') + k.SinavNo;
    return s;
}

} // namespace

class TstGecmisSinavlar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void netsUseTheExamsOwnDivisor_data();
    void netsUseTheExamsOwnDivisor();
    void nineCourseExamShowsItsFirstCourses();
    void yearsAndExamsInOrder();
    void matchByNumberOrByNumberAndName();
    void rebuildFromTickedExams();
    void studentListOfTickedClasses();
    void studentListWithoutTicks();
    void yearListStopsAtTheWorkingYear();
    void markedStudentsFillPages();
};

void TstGecmisSinavlar::netsUseTheExamsOwnDivisor_data()
{
    QTest::addColumn<QVariant>("netDegeri");
    QTest::addColumn<int>("dogru");
    QTest::addColumn<int>("yanlis");
    QTest::addColumn<QString>("net");
    QTest::newRow("1 right, 8 wrong, divisor 3") << QVariant(3) << 1 << 8 << "-1,67";
    QTest::newRow("10 right, 6 wrong, divisor 4") << QVariant(4) << 10 << 6 << "8,50";
    QTest::newRow("empty divisor reads 3") << QVariant() << 10 << 6 << "8,00";
    QTest::newRow("divisor 0: no deduction") << QVariant(0) << 10 << 6 << "10,00";
}

void TstGecmisSinavlar::netsUseTheExamsOwnDivisor()
{
    QFETCH(QVariant, netDegeri);
    QFETCH(int, dogru);
    QFETCH(int, yanlis);
    QFETCH(QString, net);
    GecmisSinavKoku k;
    // The working exam's divisor (4) never stands in for a past exam's.
    CoreTestRoot::sql(k.kok.sinav("2025", 1), "update SabitBilgiler set Sb_SinavNetDegeri = ?", {netDegeri});
    k.sonuc("2025", 1, 101, "ALİ YILMAZ", "8.A", {{"tur_d", dogru}, {"tur_y", yanlis}, {"toplampuan", 312.5}});
    Toplama t;
    QVERIFY(t.getir(101, "ALİ YILMAZ", "2025"));
    QCOMPARE(t.VPuan.maxRows(), 1);
    const QStringList s = t.satir(1);
    QCOMPARE(s.mid(0, 7), (QStringList{"2025-2026", "1", "101", "ALİ YILMAZ", QString::number(dogru),
                                       QString::number(yanlis), net}));
    // Courses without answers stay empty; the total is the one course here.
    QCOMPARE(s.mid(7, 15), QStringList(15, QString()));
    QCOMPARE(s.at(22), net);
    QCOMPARE(s.at(23), QStringLiteral("312,500"));
    QCOMPARE(s.at(24), QStringLiteral("Deneme 2025/1"));
}

void TstGecmisSinavlar::nineCourseExamShowsItsFirstCourses()
{
    GecmisSinavKoku k;
    k.sonuc("2026", 2, 101, "ALİ YILMAZ", "8.A",
            {{"tur_d", 3}, {"tur_y", 0}, {"mtm_d", 5}, {"mtm_y", 2}, {"geo_d", 3}, {"geo_y", 1}, {"fiz_d", 2},
             {"kim_d", 2}, {"bio_d", 2}, {"bio_y", 3}, {"tar_d", 4}, {"cog_d", 1}, {"cog_y", 3}, {"dil_d", 0},
             {"DinKulturu_d", 1}, {"DinKulturu_Y", 0}});
    Toplama t;
    QVERIFY(t.getir(101, QString(), "2026"));
    QCOMPARE(t.VPuan.maxRows(), 1);
    const QStringList s = t.satir(1);
    // Mat = Matematik, Fen = Fizik, Sos = Tarih, each alone.
    QCOMPARE(s.mid(4, 18), (QStringList{"3", "", "3,00", "5", "2", "4,33", "2", "", "2,00", "4", "", "4,00",
                                        "", "", "", "1", "", "1,00"}));
    // The total counts Geometri, Kimya, Biyoloji and Coğrafya as well: 23 right, 9 wrong.
    QCOMPARE(s.at(22), QStringLiteral("20,00"));
    // No score stored: no score shown.
    QCOMPARE(s.at(23), QString());
}

void TstGecmisSinavlar::yearsAndExamsInOrder()
{
    GecmisSinavKoku k;
    for (const auto& [yil, no] : QList<std::pair<QString, int>>{{"2025", 1}, {"2026", 1}, {"2026", 2}, {"2026", 4},
                                                                {"2026", 5}, {"2027", 1}})
        k.sonuc(yil, no, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 1}});
    // A KTT score keeps exam 1 of 2026 out.
    CoreTestRoot::sql(k.kok.sinav("2026", 1), "update cevrim set KttPuan = 50");
    Toplama t;
    QVERIFY(t.getir(101, "ALİ YILMAZ", "2026"));
    QVERIFY(t.getir(101, "ALİ YILMAZ", "2025"));
    // Exam 3 has no database and exam 5 lies after the working exam.
    QCOMPARE(sinavlar(t.liste), (QStringList{"2026-2027/2", "2026-2027/4", "2025-2026/1"}));
    QCOMPARE(sutunMetinleri(t.VPuan, vpuan::SinavNo), (QStringList{"2", "4", "1"}));
    QCOMPARE(t.liste.at(0).SinavTarih, QStringLiteral("15.11.2026"));
}

void TstGecmisSinavlar::matchByNumberOrByNumberAndName()
{
    GecmisSinavKoku k;
    k.sonuc("2026", 1, 103, "CAN ÖZ", "8B");
    k.sonuc("2026", 4, 103, "CAN ÖZTÜRK", "8B");
    Toplama t;
    QVERIFY(t.getir(103, "can öztürk", "2026"));
    QCOMPARE(sutunMetinleri(t.VPuan, vpuan::AdSoyad), (QStringList{"CAN ÖZ", "CAN ÖZTÜRK"}));
    Toplama adla;
    // Letter case aside, the name must be the stored one; an apostrophe is only a letter.
    QVERIFY(adla.getir(103, "can öztürk", "2026", true));
    QCOMPARE(sinavlar(adla.liste), QStringList{"2026-2027/4"});
    Toplama kesme;
    QVERIFY(kesme.getir(103, "CAN O'NEIL", "2026", true));
    QCOMPARE(kesme.VPuan.maxRows(), 0);
}

void TstGecmisSinavlar::rebuildFromTickedExams()
{
    GecmisSinavKoku k;
    k.sonuc("2026", 1, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 4}});
    k.sonuc("2026", 4, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 6}});
    Toplama t;
    QVERIFY(t.getir(101, "ALİ YILMAZ", "2026"));
    GridTable spr2;
    spr2.setMaxCols(9);
    spr2.setMaxRows(2);
    for (int r = 1; r <= 2; ++r) {
        spr2.setCellText(r, 1, r == 1 ? "0" : "1");
        spr2.setCellText(r, 2, t.liste.at(r - 1).SinavYili);
        spr2.setCellText(r, 3, t.liste.at(r - 1).SinavNo);
    }
    SeciliSinavBilgileriniGetir(t.VPuan, spr2, "101", t.liste);
    QCOMPARE(t.VPuan.maxRows(), 1);
    QCOMPARE(t.satir(1).at(vpuan::TurD - 1), QStringLiteral("6"));
    QCOMPARE(t.satir(1).at(vpuan::Aciklama - 1), QStringLiteral("Deneme 2026/4"));
    SetSprText(spr2, -1, 1, "0");
    SeciliSinavBilgileriniGetir(t.VPuan, spr2, "101", t.liste);
    QCOMPARE(t.VPuan.maxRows(), 0);
    SetSprText(spr2, -1, 1, "1");
    SeciliSinavBilgileriniGetir(t.VPuan, spr2, "101", t.liste);
    QCOMPARE(sutunMetinleri(t.VPuan, vpuan::TurD), (QStringList{"4", "6"}));
}

namespace {

// Classes with a dot and a class under two branches; 105 only in an earlier exam, 106 with a KTT
// score, 103 under two names, 107 after the working exam.
void ogrenciler(const GecmisSinavKoku& k)
{
    k.sonuc("2026", 4, 101, "ZEKİ YILMAZ", "8.A");
    k.sonuc("2026", 4, 102, "AYŞE KAYA", "8B", {{"cev_Sube", "A"}});
    k.sonuc("2026", 4, 108, "BURAK SU", "8B", {{"cev_Sube", "B"}});
    k.sonuc("2026", 4, 103, "CAN ÖZTÜRK", "8.A");
    k.sonuc("2026", 4, 109, "SINIFSIZ", "");
    k.sonuc("2026", 1, 103, "CAN ÖZ", "8.A");
    k.sonuc("2026", 1, 105, "DENİZ AK", "8.A");
    k.sonuc("2026", 2, 106, "EMRE TAŞ", "8.A", {{"KttPuan", 50}});
    k.sonuc("2026", 5, 107, "SONRAKİ", "8.A");
    k.sonuc("2025", 1, 110, "GEÇEN YIL", "8.A");
}

// The students above, with the class list filled and an empty student list.
struct SinifVeOgrenci {
    GecmisSinavKoku k;
    GridTable sprS, spr1;
    SinifVeOgrenci()
    {
        ogrenciler(k);
        sprS.setMaxCols(2);
        spr1.setMaxCols(5);
        SiniflariGetir(sprS);
    }
};

} // namespace

void TstGecmisSinavlar::studentListOfTickedClasses()
{
    SinifVeOgrenci t;
    GridTable& sprS = t.sprS;
    GridTable& spr1 = t.spr1;
    // The two branches' 8B are two classes; the students without a branch keep their class alone.
    QCOMPARE(sutunMetinleri(sprS, 2), (QStringList{"", "8.A", "A / 8B", "B / 8B"}));
    sprS.setCellText(2, 1, "1");
    QList<std::pair<int, int>> ilerleme;
    GecmisOgrenciGetir(spr1, sprS, [&](int i, int n) { ilerleme.append({i, n}); });
    QCOMPARE(sutunMetinleri(spr1, 2), (QStringList{"CAN ÖZTÜRK", "DENİZ AK", "ZEKİ YILMAZ"}));
    QCOMPARE(sutunMetinleri(spr1, 1), (QStringList{"103", "105", "101"}));
    // Four catalogue exams up to the working exam, the missing one included.
    QCOMPARE(ilerleme.size(), 4);
    QCOMPARE(ilerleme.last(), std::make_pair(4, 5));
    sprS.setCellText(3, 1, "1");
    GecmisOgrenciGetir(spr1, sprS);
    QCOMPARE(sutunMetinleri(spr1, 1), (QStringList{"102", "103", "105", "101"}));
    sprS.setCellText(4, 1, "1");
    GecmisOgrenciGetir(spr1, sprS);
    QCOMPARE(sutunMetinleri(spr1, 1), (QStringList{"102", "108", "103", "105", "101"}));
}

void TstGecmisSinavlar::studentListWithoutTicks()
{
    SinifVeOgrenci t;
    GridTable& sprS = t.sprS;
    GridTable& spr1 = t.spr1;
    GecmisOgrenciGetir(spr1, sprS);
    QCOMPARE(sutunMetinleri(spr1, 2), QStringList{"SINIFSIZ"});
    QVERIFY(!ctx().SinavDbAcik);
    QVERIFY(!ctx().StartupDbAcik);
}

void TstGecmisSinavlar::yearListStopsAtTheWorkingYear()
{
    GecmisSinavKoku k;
    GridTable yillar;
    yillar.setMaxCols(2);
    SinavYillariniGetir(yillar);
    QCOMPARE(sutunMetinleri(yillar, 2), (QStringList{"2026-2027", "2025-2026"}));
    QCOMPARE(sutunMetinleri(yillar, 1), (QStringList{"1", ""}));
}

void TstGecmisSinavlar::markedStudentsFillPages()
{
    GridTable liste;
    YazdirmaListesiHazirla(liste);
    YazdirmaListesi yazdirma(liste);
    const auto blok = [&](int satirlar, const QString& no) {
        GridTable VPuan;
        VPuanHazirla(VPuan);
        VPuan.setMaxRows(satirlar);
        for (int r = 1; r <= satirlar; ++r) {
            VPuan.setCellText(r, vpuan::SinavYili, "2026-2027");
            VPuan.setCellText(r, vpuan::No, no);
            VPuan.setCellText(r, vpuan::AdSoyad, "AD " + no);
        }
        yazdirma.blokEkle(VPuan, false);
    };
    blok(10, "1");
    blok(0, "9");
    blok(30, "2");
    blok(5, "3");
    QCOMPARE(liste.maxRows(), 10 + 38 + 30 + 5);
    // The filler rows carry the first student's key and nothing else.
    for (int r = 11; r <= 48; ++r) {
        QCOMPARE(liste.cellText(r, vpuan::GrupAnahtari), QStringLiteral("1"));
        QVERIFY(liste.cellText(r, vpuan::SinavYili).isEmpty());
    }
    QCOMPARE(liste.cellText(49, vpuan::GrupAnahtari), QStringLiteral("2"));
    QCOMPARE(liste.cellText(79, vpuan::GrupAnahtari), QStringLiteral("3"));

    GridTable adli;
    YazdirmaListesiHazirla(adli);
    GridTable VPuan;
    VPuanHazirla(VPuan);
    VPuan.setMaxRows(1);
    VPuan.setCellText(1, vpuan::No, "103");
    VPuan.setCellText(1, vpuan::AdSoyad, "CAN ÖZ");
    YazdirmaListesi(adli).ekle(VPuan, true);
    QCOMPARE(adli.cellText(1, vpuan::GrupAnahtari), QStringLiteral("103-CAN ÖZ"));
}

QTEST_GUILESS_MAIN(TstGecmisSinavlar)
#include "tst_gecmissinavlar.moc"
