#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "support/GorunenMetinler.h"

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

// Where each item of each page stands: a text's, a shape's and a picture's box, a line's ends.
QList<std::vector<QRectF>> yerler(const report::PageList& sayfalar)
{
    QList<std::vector<QRectF>> out;
    for (const report::Page& sayfa : sayfalar) {
        out.append({});
        for (const report::PageItem& o : sayfa.items)
            std::visit(
                [&](const auto& i) {
                    using T = std::decay_t<decltype(i)>;
                    if constexpr (std::is_same_v<T, report::LineItem>)
                        out.back().push_back(QRectF(i.line.p1(), i.line.p2()).normalized());
                    else
                        out.back().push_back(i.rect);
                },
                o);
    }
    return out;
}

// The card's pages, run from the window over the exam as it stands.
QList<std::vector<QRectF>> calistir(KarneSinavi& s, const QString& kartAdi, report::PageList& sayfalar)
{
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    kart.run();
    sayfalar = kart.pages();
    return yerler(sayfalar);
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
    report::PageList kisaSayfalar, uzunSayfalar;
    const QList<std::vector<QRectF>> kisa = calistir(s, kartAdi, kisaSayfalar);
    {
        const auto toplu = s.topluYaz();
        // Each question keeps a topic of its own, now an official unit's name.
        s.sql(QStringLiteral("update Kitap set k_konu=? || ' ' || substr(k_konu, 6)"), {Unite});
        s.sql(QStringLiteral("update cevrim set cev_ogradsoyad=?"), {Ad});
    }
    ctx().OkulIsmi = Okul;
    ctx().AktifSinavAciklamasi = Aciklama;
    const QList<std::vector<QRectF>> uzun = calistir(s, kartAdi, uzunSayfalar);
    QVERIFY(!kisa.isEmpty());
    QCOMPARE(uzun.size(), kisa.size());
    QStringList hatalar;
    int uzunlar = 0;
    for (qsizetype p = 0; p < kisa.size(); ++p) {
        QCOMPARE(uzun[p].size(), kisa[p].size());
        for (size_t i = 0; i < kisa[p].size(); ++i) {
            const QRectF &once = kisa[p][i], &sonra = uzun[p][i];
            if (qAbs(once.left() - sonra.left()) > 0.01 || qAbs(once.top() - sonra.top()) > 0.01 ||
                qAbs(once.width() - sonra.width()) > 0.01 || qAbs(once.height() - sonra.height()) > 0.01)
                hatalar << QStringLiteral("page %1, item %2 at %3,%4 %5 x %6 moves to %7,%8 %9 x %10")
                               .arg(p + 1)
                               .arg(i)
                               .arg(once.left())
                               .arg(once.top())
                               .arg(once.width())
                               .arg(once.height())
                               .arg(sonra.left())
                               .arg(sonra.top())
                               .arg(sonra.width())
                               .arg(sonra.height());
        }
        struct Murekkep {
            QString metin;
            QRectF yer;
            bool uzun;
        };
        std::vector<Murekkep> murekkepler;
        const report::Page& sayfa = uzunSayfalar.at(int(p));
        for (const report::TextItem* t : sayfa.texts()) {
            const bool uzunu = uzunMu(t->text);
            uzunlar += uzunu;
            for (const CizilenMetin& m : metninSatirlari(sayfa, *t)) {
                const QRectF yer = kaplayan(murekkebi(m));
                if (yer.isEmpty())
                    continue;
                if (uzunu && !t->rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(yer))
                    hatalar << QStringLiteral("page %1: \"%2\" inks %3,%4 to %5,%6 out of its box %7,%8 to %9,%10")
                                   .arg(p + 1)
                                   .arg(m.metin)
                                   .arg(yer.left())
                                   .arg(yer.top())
                                   .arg(yer.right())
                                   .arg(yer.bottom())
                                   .arg(t->rect.left())
                                   .arg(t->rect.top())
                                   .arg(t->rect.right())
                                   .arg(t->rect.bottom());
                murekkepler.push_back({m.metin, yer, uzunu});
            }
        }
        for (size_t i = 0; i < murekkepler.size(); ++i)
            for (size_t j = i + 1; j < murekkepler.size(); ++j)
                if ((murekkepler[i].uzun || murekkepler[j].uzun) && ortakMi(murekkepler[i].yer, murekkepler[j].yer))
                    hatalar << QStringLiteral("page %1: \"%2\" over \"%3\"").arg(p + 1).arg(murekkepler[i].metin, murekkepler[j].metin);
    }
    QVERIFY2(uzunlar > 0, "the long texts print");
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstMatbuKartlar)
#include "tst_matbukartlar.moc"
