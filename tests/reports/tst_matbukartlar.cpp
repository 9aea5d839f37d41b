#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "support/SabitYerler.h"

// The cards printed onto pre-printed forms, run as the result-document window runs them over an
// exam of the longest texts a school prints: every field stands where it stands with the fixture's
// short texts, to the twip, and every long text is drawn within its own box, over no other text.

namespace {

// The texts at their longest: the official unit name a topic carries, a school's name and an
// exam's description of 60 letters, a student's name of 30 in capitals.
const QString Unite = QStringLiteral("Milli Uyanış: Bağımsızlık Yolunda Atılan Adımlar");
const QString Okul = QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara");
const QString Aciklama = QStringLiteral("2026-2027 Eğitim Öğretim Yılı I. Dönem 13. LGS Deneme Sınavı");
const QString Ad = QStringLiteral("ECE NUR YILDIRIM KARAOSMANOĞLU");

bool uzunMu(const QString& metin)
{
    return metin.contains(Unite) || metin.contains(Okul) || metin.contains(Aciklama) || metin.contains(Ad);
}

// The card's pages, run from the window over the exam as it stands.
report::PageList calistir(KarneSinavi& s, const QString& kartAdi)
{
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    kart.run();
    return kart.pages();
}

} // namespace

class TstMatbuKartlar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyFieldStaysAtItsPlace_data();
    void everyFieldStaysAtItsPlace();
};

void TstMatbuKartlar::everyFieldStaysAtItsPlace_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::newRow("five/six Ar_KarneTuv77") << true << "Ar_KarneTuv77";
    QTest::newRow("nine Ar_KarneTuv77") << false << "Ar_KarneTuv77";
    QTest::newRow("five/six ar_matbu_Tuv79") << true << "ar_matbu_Tuv79";
    QTest::newRow("five/six Act_YarmenDershanesi_KArne") << true << "Act_YarmenDershanesi_KArne";
    QTest::newRow("five/six ZKL_ar_KTT") << true << "ZKL_ar_KTT";
}

void TstMatbuKartlar::everyFieldStaysAtItsPlace()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    const report::PageList kisa = calistir(s, kartAdi);
    {
        const auto toplu = s.topluYaz();
        // Each question keeps a topic of its own, now an official unit's name.
        s.sql(QStringLiteral("update Kitap set k_konu=? || ' ' || substr(k_konu, 6)"), {Unite});
        s.sql(QStringLiteral("update cevrim set cev_ogradsoyad=?"), {Ad});
    }
    ctx().OkulIsmi = Okul;
    ctx().AktifSinavAciklamasi = Aciklama;
    const report::PageList uzun = calistir(s, kartAdi);
    QVERIFY(kisa.count() > 0);
    QCOMPARE(uzun.count(), kisa.count());
    QStringList hatalar;
    int uzunlar = 0;
    for (int p = 0; p < kisa.count(); ++p) {
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        hatalar << yeriDegisenler(ogeYerleri(kisa.at(p)), ogeYerleri(uzun.at(p)), yer)
                << kutusundanTasanlar(uzun.at(p), uzunMu, yer);
        for (const report::TextItem* t : uzun.at(p).texts())
            uzunlar += uzunMu(t->text);
    }
    QVERIFY2(uzunlar > 0, "the long texts print");
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstMatbuKartlar)
#include "tst_matbukartlar.moc"
