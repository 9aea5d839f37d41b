#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "reports/RaporGrafigi.h"
#include "support/SatirDuzeni.h"

// Every card of a flowing layout that the result-document window prints, run over an exam whose
// texts a school made long one at a time (its name, the exam's description, a class with a word in
// it, a student's name of 36 letters in capitals, a comment of the card): each page keeps its rows
// whole and its order as with the fixture's short texts. And a card with a chart prints the same
// page in a run of every student as alone: its chart is pushed with the rest on every card.

namespace {

enum class Uzun { Okul, Aciklama, Sinif, Ad, Yorum };

const QString Okul = QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara");
const QString Aciklama = QStringLiteral("2026-2027 Eğitim Öğretim Yılı I. Dönem 13. LGS Deneme Sınavı");
const QString Ad = QStringLiteral("MUHAMMED EMİRHAN KARAOSMANOĞLU ÇELİK");
const QByteArray Yorum = "Konulari tekrar ederek her hafta duzenli olarak soru cozmeye devam etmeli, yanlis yaptigi "
                         "sorularin cozumlerini ogretmeniyle birlikte incelemelidir.";

// The long text of the kind given to the exam and the program.
void uzat(KarneSinavi& s, Uzun tur)
{
    const auto toplu = s.topluYaz();
    switch (tur) {
    case Uzun::Okul:
        ctx().OkulIsmi = Okul;
        break;
    case Uzun::Aciklama:
        ctx().AktifSinavAciklamasi = Aciklama;
        break;
    case Uzun::Sinif:
        s.sql(QStringLiteral("update cevrim set cev_ogrsnf='8A Sabah' where cev_ogrsnf='8-A'"));
        break;
    case Uzun::Ad:
        s.sql(QStringLiteral("update cevrim set cev_ogradsoyad=?"), {Ad});
        break;
    case Uzun::Yorum: {
        QFile f(s.yol(QStringLiteral("karne.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (const char* ders : {"Matematik", "Fen", "Sosyal"})
            f.write(QByteArray(ders) + ":0-100/" + Yorum + "\r\n");
        break;
    }
    }
}

// The exam's students, one of them with more wrong answers than right: a chart below zero has a
// line more on its scale.
const QStringList Adlar{"Ali Veli", "Ayşe Nur Yılmaz Öztürk Kaya", "Can Demir", "Deniz", "Ece Bal", "Fatma Eksi"};
void ogrenciler(KarneSinavi& s)
{
    s.ogrencileriEkle();
    s.ekle({106, "Fatma Eksi", "8-B", "A", {0, 4, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2}, 100, 100, 6, 3,
            "DCBADCBADCBADCBA"});
}

// The card's pages over the window's list: every student's, or the `tekSatir`th student's alone.
report::PageList bas(frm_sinav_sonuc_belgesi& w, const QString& kartAdi, int tekSatir = 0)
{
    KartCercevesi& kart = *w.kart(kartAdi);
    kart.setTekSatir(tekSatir);
    kart.run();
    return kart.pages();
}

// Each student's card alone, as the cards are saved one a file, over the list as it stands;
// `yeni`: each from a window opened for it, its card made anew.
std::vector<report::PageList> tekTek(KarneSinavi& s, const QString& kartAdi, bool yeni = false)
{
    auto w = listeli(s);
    s.toolbarKurulur(); // the card's preview is made once
    std::vector<report::PageList> out;
    for (int k = 1; k <= w->kaynak().spread.maxRows(); ++k) {
        if (yeni && k > 1) {
            w = listeli(s);
            s.toolbarKurulur();
        }
        out.push_back(bas(*w, kartAdi, k));
    }
    return out;
}

// The cards of the window of each exam family, as made, each with its family.
template <typename F>
void kartlar(F&& her)
{
    for (bool besDers : {true, false}) {
        KarneSinavi s(besDers);
        frm_sinav_sonuc_belgesi w;
        for (const QString& ad : frm_sinav_sonuc_belgesi::kartAdlari(besDers))
            her(besDers, ad, *w.kart(ad));
    }
}

} // namespace

Q_DECLARE_METATYPE(Uzun)

class TstKartSatirlari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void longTextsKeepEveryRowWhole_data();
    void longTextsKeepEveryRowWhole();
    void aChartedCardPrintsAsAlone_data();
    void aChartedCardPrintsAsAlone();
};

void TstKartSatirlari::longTextsKeepEveryRowWhole_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    QTest::addColumn<Uzun>("tur");
    const std::pair<Uzun, const char*> turler[] = {{Uzun::Okul, "school"},   {Uzun::Aciklama, "description"},
                                                   {Uzun::Sinif, "class"},   {Uzun::Ad, "name"},
                                                   {Uzun::Yorum, "comment"}};
    kartlar([&](bool besDers, const QString& kart, const KartCercevesi& k) {
        if (k.layoutKind == report::LayoutKind::Flowing)
            for (const auto& [tur, ad] : turler)
                QTest::addRow("%s %s, long %s", besDers ? "five/six" : "nine", qPrintable(kart), ad) << besDers << kart << tur;
    });
}

void TstKartSatirlari::longTextsKeepEveryRowWhole()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    QFETCH(Uzun, tur);
    KarneSinavi s(besDers, 4);
    ogrenciler(s);
    // A card grown taller may send the next card of a page to the page after: each is taken alone.
    const std::vector<report::PageList> kisa = tekTek(s, kartAdi);
    QVERIFY(kisa.size() >= 4);
    uzat(s, tur);
    const std::vector<report::PageList> uzun = tekTek(s, kartAdi);
    QCOMPARE(uzun.size(), kisa.size());
    QStringList hatalar;
    for (size_t k = 0; k < kisa.size(); ++k) {
        if (uzun[k].count() != kisa[k].count()) {
            hatalar << QStringLiteral("card %1: %2 pages, %3 with short texts").arg(k + 1).arg(uzun[k].count()).arg(kisa[k].count());
            continue;
        }
        for (int p = 0; p < uzun[k].count(); ++p)
            hatalar << satirduzeni::bozulanlar(kisa[k].at(p), uzun[k].at(p), QStringLiteral("card %1, page %2: ").arg(k + 1).arg(p + 1));
        resimSakla(uzun[k].at(0), QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                      QString::number(k + 1));
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKartSatirlari::aChartedCardPrintsAsAlone_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    int bulunan = 0;
    // The flowing cards that draw a chart.
    kartlar([&](bool besDers, const QString& kart, const KartCercevesi& k) {
        if (k.layoutKind == report::LayoutKind::Flowing && !k.findChildren<RaporGrafigi*>().isEmpty()) {
            ++bulunan;
            QTest::addRow("%s %s", besDers ? "five/six" : "nine", qPrintable(kart)) << besDers << kart;
        }
    });
    QVERIFY2(bulunan >= 6, "the charted cards are found");
}

// The school's long name pushes the chart down on every card: each student's card alone, made
// anew, is printed within the whole run, item for item, where that student's card stands on its
// page, whatever card came before it.
void TstKartSatirlari::aChartedCardPrintsAsAlone()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    KarneSinavi s(besDers, 4);
    ogrenciler(s);
    uzat(s, Uzun::Okul);
    const std::vector<report::PageList> tekler = tekTek(s, kartAdi, true);
    QVERIFY(tekler.size() >= 4);
    auto w = listeli(s);
    s.toolbarKurulur();
    const report::PageList hepsi = bas(*w, kartAdi);
    QStringList hatalar;
    for (const report::PageList& tek : tekler) {
        QCOMPARE(tek.count(), 1);
        // The student's card on its page of the whole run, by the student's name.
        const report::Page& kendi = tek.at(0);
        const report::TextItem* ad = nullptr;
        for (const report::TextItem* t : kendi.texts())
            if (Adlar.contains(t->text))
                ad = t;
        QVERIFY2(ad, "the card names its student");
        const report::Page* sayfa = nullptr;
        double kayma = 0;
        for (const report::Page& p : hepsi)
            if (const report::TextItem* t = p.findText(ad->text)) {
                sayfa = &p;
                kayma = t->rect.top() - ad->rect.top();
            }
        QVERIFY2(sayfa, qPrintable(ad->text + QStringLiteral(" has a card in the whole run")));
        const std::vector<QRectF> butun = ogeYerleri(*sayfa);
        // An item of the card stands where the card stands; one of the page's own (its header)
        // where it stands alone.
        const auto bulunur = [&](const QRectF& yer) {
            return std::any_of(butun.begin(), butun.end(), [&](const QRectF& b) {
                return (yer.topLeft() - b.topLeft()).manhattanLength() < 0.02 && qAbs(yer.height() - b.height()) < 0.01 &&
                       qAbs(yer.width() - b.width()) < 0.01;
            });
        };
        for (const QRectF& yer : ogeYerleri(kendi))
            if (!bulunur(yer.translated(0, kayma)) && !bulunur(yer))
                hatalar << QStringLiteral("%1: an item at %2,%3 (%4 x %5) alone stands elsewhere in the whole run")
                               .arg(ad->text)
                               .arg(yer.left())
                               .arg(yer.top())
                               .arg(yer.width())
                               .arg(yer.height());
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKartSatirlari)
#include "tst_kartsatirlari.moc"
