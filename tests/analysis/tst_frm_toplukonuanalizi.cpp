#include "RaporOkuma.h"

#include "analysis/BasariGrafikleri.h"
#include "analysis/GenelBasari.h"
#include "analysis/KonuSinifGrafigi.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_TopluKonuAnalizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "platform/grid/GridTable.h"
#include "reports/AR_BosListe.h"
#include "support/CalismaSirasinda.h"
#include "support/CalismaTemposu.h"
#include "support/GrafikOkuma.h"
#include "support/Klavye.h"
#include "support/OlaySayaci.h"
#include "support/SinavKurucu.h"
#include "support/PencereTestleri.h"
#include "support/YavasVeritabani.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <numeric>

namespace bg = basarigrid;

namespace {

// The page's top margin: where the exam line, `ustBosluk` below the page header's top, starts.
double sayfaUstu(const report::Page& p, double ustBosluk)
{
    for (const report::TextItem* t : p.texts())
        if (t->text.startsWith(QStringLiteral("Sınav No : ")))
            return t->rect.top() - ustBosluk;
    return -1;
}

} // namespace

// The working exam 2026/4: Türkçe (code 1, topics "Paragraf" and "Sözcük", two questions each,
// keys with "X" and "I"), Matematik (code 2, two questions); booklets A and B, B in reverse
// order; classes 8A (two students) and 8B (one student, booklet B); net divisor 3.
struct BasariSinavi : TestSinavi {
    BasariSinavi() : TestSinavi(4)
    {
        auto& c = ctx();
        c.SinavNetDegeri = 3;
        c.YazmaYetkisi = true;
        c.OkulIsmi = QStringLiteral("Deneme Koleji");
        c.AktifSinavAciklamasi = QStringLiteral("Deneme");
        c.AktifSinavTarihi = QStringLiteral("01.12.2026");
        sql(QStringLiteral("delete from SoruSayilari"));
        sql(QStringLiteral("insert into SoruSayilari values (1, 'Türkçe', 4, 1)"));
        sql(QStringLiteral("insert into SoruSayilari values (2, 'Matematik', 2, 2)"));
        const auto soru = [&](int ders, int n, int adet, const char* konu, const char* anahtar) {
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                               "k_cevap_B, k_konu) values (?, 4, ?, ?, ?, ?, ?, ?)"),
                {ders, n, n, adet + 1 - n, QString::fromLatin1(anahtar), QString::fromLatin1(anahtar),
                 QString::fromUtf8(konu)});
        };
        soru(1, 1, 4, "Paragraf", "A");
        soru(1, 2, 4, "Paragraf", "X");
        soru(1, 3, 4, "Sözcük", "C");
        soru(1, 4, 4, "Sözcük", "I");
        soru(2, 1, 2, "Sayılar", "A");
        soru(2, 2, 2, "Sayılar", "B");
        ogrenciEkle(4, 1, QStringLiteral("ALİ AK"), QStringLiteral("8A"), {}, QStringLiteral("AACDAB"));
        ogrenciEkle(4, 2, QStringLiteral("CAN UÇ"), QStringLiteral("8A"), {}, QStringLiteral("BB  AA"));
        ogrenciEkle(4, 3, QStringLiteral("DENİZ ÖZ"), QStringLiteral("8B"), {}, QStringLiteral("DCBABA"));
        sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'B' where ogr_numara = 3"));
    }
};

class TstFrmTopluKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void classBoxes();
    void manyClassesAndLongNames();
    void titleBoxTakesFiftyCharacters();
    void keyMismatch_data();
    void keyMismatch();
    void generalListPrints();
    void classListPrints();
    void feedbackDocument();
    void successChartPrints_data();
    void successChartPrints();
    void topicChartsOnePerPage();
    void sixtyLongTopicsPrintOverPages();
    void topicChartFailureIsReported();
    void generalReadFailureIsReported_data();
    void generalReadFailureIsReported();
    void pressesDuringAnAnalysisWait_data();
    void pressesDuringAnAnalysisWait();
    void shortRunLeavesTheWindowAsItWas();
    void classesDifferingInCaseAndBlanksAreOneBox();
};

namespace {

// The box that tells the working exam damaged, naming its file.
ExpectedBox bozukSinav()
{
    return {.textContains = SinavVeritabaniAdi() + QStringLiteral(" bir veritabanı değil ya da bozuk."),
            .title = QStringLiteral("Dikkat")};
}

} // namespace

void TstFrmTopluKonuAnalizi::classBoxes()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    SinifPaneli& p = w.siniflar();
    QCOMPARE(p.op_kurum.size(), 2);
    QCOMPARE(p.SeciliSiniflariAl(), (QStringList{"8A", "8B"}));
    QCOMPARE(p.Command2->text(), QStringLiteral("Tü&mü İşaretsiz"));
    fareyleBas(p.op_kurum.at(1));
    tikla(&w, QStringLiteral("Command2"));
    tikla(&w, QStringLiteral("Command2"));
    QCOMPARE(p.SeciliSiniflariAl(), (QStringList{"8A", "8B"}));
    QCOMPARE(p.Command2->text(), QStringLiteral("Tü&mü İşaretsiz"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtders")->text(), QStringLiteral("2"));
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::manyClassesAndLongNames()
{
    BasariSinavi s;
    for (int i = 10; i < 29; ++i)
        s.ogrenciEkle(4, i, QStringLiteral("Ö%1").arg(i), QStringLiteral("9-%1").arg(i, 2, 10, QLatin1Char('0')), {},
                      QStringLiteral("AACDAB"));
    frm_TopluKonuAnalizi w;
    w.show();
    QCOMPARE(w.siniflar().op_kurum.size(), 21);
    QVERIFY(w.siniflar().VScroll1->isVisible());
    // A caption shows 50 characters; the class keeps its full name.
    const QString uzun = QStringLiteral("Sınıf ") + QString(55, QLatin1Char('x'));
    SinifPaneli p(QString(), nullptr, 1380);
    p.baslikUzunlugu = 50;
    p.SiniflariYerlestir({uzun}, true);
    QCOMPARE(p.op_kurum.at(0)->text(), uzun.left(50));
    QCOMPARE(p.SeciliSinifAdlari(), QStringList{uzun});
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::keyMismatch_data()
{
    QTest::addColumn<QString>("komut");
    QTest::addColumn<bool>("sil");
    QTest::addColumn<int>("kalan");
    const QString eksik = QStringLiteral("delete from Kitap where k_derskodu = 2 and k_orjsoruno = 2");
    const QString sahipsiz = QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, "
                                            "k_cevap_A, k_konu) values (0, 4, 1, 1, 'E', 'Sahipsiz')");
    QTest::newRow("question without key row, kept") << eksik << false << 5;
    QTest::newRow("question without key row, deleted") << eksik << true << 0;
    // A key row of no course of the exam is counted, but takes no course's question.
    QTest::newRow("row of no course, kept") << sahipsiz << false << 7;
}

void TstFrmTopluKonuAnalizi::keyMismatch()
{
    QFETCH(QString, komut);
    QFETCH(bool, sil);
    QFETCH(int, kalan);
    BasariSinavi s;
    s.sql(komut);
    s.kutular.expect({.textContains = QStringLiteral("4. sınava ait soru sayıları ve kayıtlı cevaplar arasında uyuşmazlık var."),
                      .answer = sil ? Answer::Yes : Answer::No,
                      .title = QStringLiteral("Dikkat !"),
                      .icon = Icon::Question,
                      .buttons = Buttons::YesNo});
    // With the key deleted no course has its key rows: nothing is loaded to mark against.
    if (sil)
        s.kutular.expect({.textContains = QStringLiteral("Türkçe: cevap anahtarı girilmemiş.\r\nMatematik: cevap "
                                                         "anahtarı girilmemiş."),
                          .title = QStringLiteral("Dikkat")});
    frm_TopluKonuAnalizi w;
    QCOMPARE(w.spread().maxRows(), sil ? 0 : 6);
    QCOMPARE(s.deger(QStringLiteral("select count(*) from Kitap")).toInt(), kalan);
    if (!sil) {
        QCOMPARE(w.spread().cellText(1, 3), QStringLiteral("Paragraf"));
        QCOMPARE(w.spread().cellText(5, 3), QStringLiteral("Sayılar"));
        QCOMPARE(w.spread().cellText(5, 6), QStringLiteral("A"));
    }
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::generalListPrints()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtbaslik"), QStringLiteral("Ara Sınav"));
    fareyleBas(w.siniflar().op_kurum.at(1));
    yaziciYoksa(s);
    QStringList satirlar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        const report::Page& p = r.pages().at(0);
        const double u = sayfaUstu(p, 75);
        satirlar << satirMetinleri(p, u + 1245) << satirMetinleri(p, u + 1560) << satirMetinleri(p, u + 2295);
        for (const report::TextItem* t : p.texts())
            if (t->text == QLatin1String("Genel Toplam"))
                satirlar << (t->style->font.bold() ? QStringLiteral("kalın") : QStringLiteral("ince"));
    });
    tikla(&w, QStringLiteral("liste_al"));
    // 8A alone: Paragraf 3 right of 4, Sözcük 1 right of 2 (question 4 cancelled).
    QCOMPARE(satirlar, (QStringList{"Analizi Yapılan Sınıflar : 8A", "Sınav Tarihi : 01.12.2026", "Türkçe", "Paragraf",
                                    "2", "1,50", "0,50", "75,00", "kalın", "kalın"}));
    QCOMPARE(w.konular().cellText(3, bg::Konu), QStringLiteral("Genel Toplam"));
    QCOMPARE(w.konular().cellText(3, bg::Yuzde), QStringLiteral("66,67"));
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::classListPrints()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, "Option7"));
    yaziciYoksa(s);
    QStringList satirlar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        const report::Page& p = r.pages().at(0);
        const double u = sayfaUstu(p, 0);
        satirlar << satirMetinleri(p, u + 1200) << satirMetinleri(p, u + 2265) << satirMetinleri(p, u + 2265 + 675);
    });
    tikla(&w, QStringLiteral("liste_al"));
    // 8B (booklet B, answers reversed) is right everywhere in Türkçe but the cancelled question.
    QCOMPARE(satirlar, (QStringList{"Analiz Yapılan Sınıflar : 8A * 8B", "Türkçe", "8B", "1", "100,00", "Türkçe", "8A",
                                    "2", "66,67"}));
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::feedbackDocument()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, "op_GeriBesleme"));
    for (int tur = 0; tur < 2; ++tur) {
        yaziciYoksa(s);
        QStringList siniflar;
        double yukseklik = 0;
        auto* bekle = new QTimer(&w);
        bekle->setInterval(0);
        connect(bekle, &QTimer::timeout, &w, [&, bekle] {
            QWidget* v = QApplication::activeModalWidget();
            if (!v || v->objectName() != QLatin1String("AR_BosListe"))
                return;
            bekle->stop();
            for (const report::Page& p : AR_BosListe::Varsayilan().pages())
                siniflar << satirMetinleri(p, sayfaUstu(p, 75) + 1245);
            const report::Page& p = AR_BosListe::Varsayilan().pages().at(0);
            for (const report::TextItem* t : p.texts())
                if (t->text == QLatin1String("Paragraf"))
                    yukseklik = t->rect.height();
            if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
                report::renderPageImage(p, 110).save(png);
            QTest::keyClick(v, Qt::Key_Escape);
        });
        bekle->start();
        tikla(&w, QStringLiteral("liste_al"));
        QCOMPARE(siniflar, (QStringList{"8A Türkçe", "8B Türkçe"}));
        QVERIFY(yukseklik >= 500);
        QCOMPARE(w.siniflar().SeciliSiniflariAl(), (QStringList{"8A", "8B"}));
    }
    s.dogrula();
}

namespace {

std::vector<const report::ImageItem*> resimler(const report::Page& p)
{
    std::vector<const report::ImageItem*> r;
    for (const auto& item : p.items)
        if (const auto* i = std::get_if<report::ImageItem>(&item))
            r.push_back(i);
    return r;
}

// The picture's corner under the header of 2205 twips: a layout's first run prints within its own
// margins of 300 and 750 twips and stores them in whole millimetres, which later runs read (283, 737).
QPointF resimKosesi(bool ilkCalisma)
{
    return ilkCalisma ? QPointF(300, 750 + 2205) : QPointF(283, 737 + 2205);
}

// A landscape page with the chart header over one picture at `kose`.
void grafikSayfasiniDogrula(const report::Page& p, const QString& baslik, QPointF kose)
{
    QVERIFY(p.size.width() > p.size.height());
    const double u = sayfaUstu(p, 90);
    QCOMPARE(satirMetinleri(p, u + 795), QStringList{baslik});
    QCOMPARE(satirMetinleri(p, u + 1500), QStringList{"Analizi Yapılan Sınıflar : 8A * 8B"});
    QCOMPARE(satirMetinleri(p, u + 1890), QStringList{"Sınav Tarihi: 01.12.2026"});
    const auto r = resimler(p);
    QCOMPARE(r.size(), size_t(1));
    QCOMPARE(r.at(0)->rect.topLeft(), kose);
}

} // namespace

void TstFrmTopluKonuAnalizi::successChartPrints_data()
{
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QStringList>("dersler");
    QTest::addColumn<QStringList>("seriler");
    QTest::addColumn<QList<double>>("degerler");  // course by course, a value per series
    QTest::newRow("general") << "Option6" << QStringList{"Türkçe (%77,78)", "Matematik (%83,33)"}
                             << QStringList{"% Başarı"} << QList<double>{77.78, 83.33};
    QTest::newRow("by class") << "Option5" << QStringList{"Türkçe", "Matematik"} << QStringList{"8A", "8B"}
                              << QList<double>{66.67, 100, 75, 100};
}

void TstFrmTopluKonuAnalizi::successChartPrints()
{
    QFETCH(QString, secenek);
    QFETCH(QStringList, dersler);
    QFETCH(QStringList, seriler);
    QFETCH(QList<double>, degerler);
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, secenek.toLatin1().constData()));
    yaziciYoksa(s);
    QStringList okunan;
    QList<double> degerOkunan;
    int sayfa = 0;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        sayfa = r.pages().count();
        grafikSayfasiniDogrula(r.pages().at(0), QStringLiteral("Ortalama Doğru Sayılarına Göre Başarı Yüzde Grafiği"),
                               resimKosesi(true));
        const chart::ChartModel& m = dynamic_cast<ar_grafik_analiz&>(r).kart();
        for (int i = 1; i <= m.rowCount(); ++i) {
            okunan << m.rowLabel(i);
            for (int j = 1; j <= m.columnCount(); ++j)
                degerOkunan << m.value(i, j);
        }
        for (int j = 1; j <= m.columnCount(); ++j)
            okunan << m.columnLabel(j);
        QCOMPARE(m.valueAxis.minimum, -10.0);
        QCOMPARE(m.valueAxis.majorDivisions, 22);
    });
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(sayfa, 1);
    QCOMPARE(okunan, dersler + seriler);
    QCOMPARE(degerOkunan, degerler);
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::topicChartsOnePerPage()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, "Option8"));
    QList<QList<QImage>> turlar;
    for (int tur = 0; tur < 3; ++tur) {
        if (tur == 2)
            for (QCheckBox* k : w.siniflar().op_kurum)
                isaretiAyarla(k, false);
        w.renkUreteci().seed(11);
        yaziciYoksa(s);
        QList<QImage> basilan;
        onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
            for (const report::Page& p : r.pages()) {
                if (tur < 2)
                    grafikSayfasiniDogrula(p, QStringLiteral("Dezizudo Bazında Ortalama Doğru Sayılarına Göre Başarı Yüzde "
                                                         "Grafiği"),
                                           resimKosesi(tur == 0));
                for (const report::ImageItem* i : resimler(p))
                    basilan << i->image;
            }
        });
        tikla(&w, QStringLiteral("liste_al"));
        QVERIFY(w.Cw().at(0).isNull());
        QCOMPARE(basilan, w.Cw().mid(1));
        turlar << basilan;
        if (tur == 0) {
            // 8A: Paragraf 3 right, 1 wrong of two students; 8B: everything right.
            QCOMPARE(w.konular().maxRows(), 6);
            QCOMPARE(w.konular().cellText(1, bg::Yuzde), QStringLiteral("75,00"));
            QCOMPARE(w.konular().cellText(3, bg::Sinif), QStringLiteral("8B"));
            QCOMPARE(w.konular().cellText(5, bg::Konu), QStringLiteral("Sayılar"));
        }
    }
    // One chart per course, course order first; the same seed draws the same colours.
    QCOMPARE(turlar.at(0).size(), 2);
    QCOMPARE(turlar.at(0).at(0).size(), QSize(1065, 400));
    QCOMPARE(turlar.at(1), turlar.at(0));
    // Nothing ticked: no chart, and those of the earlier runs are gone.
    QVERIFY(turlar.at(2).isEmpty());
    s.dogrula();
}

// A course of 60 topics with names of up to 120 letters: its chart goes on over several pages,
// the topics in order, each picture as tall as its page's box holds, none cut or made smaller.
void TstFrmTopluKonuAnalizi::sixtyLongTopicsPrintOverPages()
{
    BasariSinavi s;
    s.sql(QStringLiteral("insert into SoruSayilari values (3, 'Fen Bilimleri', 60, 3)"));
    for (int n = 1; n <= 60; ++n)
        s.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, k_cevap_A, "
                             "k_cevap_B, k_konu) values (3, 4, ?, ?, ?, 'A', 'A', ?)"),
              {n, n, n, grafikokuma::uzunAd(QStringLiteral("K"), n)});
    // Each student right on the topics of his own third.
    for (int no = 1; no <= 3; ++no) {
        QString cevaplar;
        for (int n = 1; n <= 60; ++n)
            cevaplar += (n + no) % 3 ? QLatin1Char('A') : QLatin1Char('B');
        s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap = ogr_cevap || ? where ogr_numara = ?"), {cevaplar, no});
    }
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, "Option8"));
    yaziciYoksa(s);
    QList<QImage> basilan;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::ImageItem* i : resimler(p)) {
                basilan << i->image;
                QCOMPARE(i->sizeMode, report::SizeMode::Clip);
                QVERIFY(i->image.height() * 15 <= i->rect.height());
            }
    });
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(basilan, w.Cw().mid(1));
    // Türkçe and Matematik on a page each, the 60 topics on more.
    QVERIFY2(basilan.size() > 3, qPrintable(QString::number(basilan.size())));
    for (const QImage& resim : basilan)
        QVERIFY(resim.height() <= KonuSinifGrafigiEnYuksek);
    s.dogrula();
}

// A table the exam must hold, lost while counting, is told as the exam's damage; the layout still
// shows the pictures drawn before, and the window stays usable.
void TstFrmTopluKonuAnalizi::topicChartFailureIsReported()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, "Option8"));
    int resimSayisi = 0;
    for (int tur = 0; tur < 2; ++tur) {
        if (tur == 1) {
            s.sql(QStringLiteral("drop table OgrenciCevaplari"));
            s.kutular.expect(bozukSinav());
        }
        yaziciYoksa(s);
        onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
            resimSayisi = 0;
            for (const report::Page& p : r.pages())
                resimSayisi += int(resimler(p).size());
        });
        tikla(&w, QStringLiteral("liste_al"));
        QCOMPARE(resimSayisi, 2);
    }
    QVERIFY(w.isVisible());
    QVERIFY(!kontrol<QWidget>(&w, "Picture3")->isVisible());
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::generalReadFailureIsReported_data()
{
    QTest::addColumn<QString>("secenek");
    for (const char* secenek : {"opdersbazinda", "op_konubazinda", "Option6"})
        QTest::newRow(secenek) << secenek;
}

// A table the exam must hold, lost before the students of a general analysis are read, is told as
// the exam's damage; nothing is shown, and the window stays usable.
void TstFrmTopluKonuAnalizi::generalReadFailureIsReported()
{
    QFETCH(QString, secenek);
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, secenek));
    s.sql(QStringLiteral("drop table OgrenciCevaplari"));
    s.kutular.expect(bozukSinav());
    tikla(&w, QStringLiteral("liste_al"));
    QVERIFY(!w.rapor());
    QVERIFY(w.isVisible());
    QVERIFY(!kontrol<QWidget>(&w, "Picture3")->isVisible());
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::titleBoxTakesFiftyCharacters()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    auto* kutu = kontrol<QLineEdit>(&w, "txtbaslik");
    odakla(&w, kutu);
    const QString baslik = QStringLiteral("Subat Deneme Sinavi Genel Basari Listesi - 8A ile9");
    QCOMPARE(baslik.size(), 50);
    QTest::keyClicks(kutu, baslik + QStringLiteral("xy"));
    QCOMPARE(kutu->text(), baslik);
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::pressesDuringAnAnalysisWait_data()
{
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
    for (const char* secenek : {"opdersbazinda", "Option7"})
        for (const char* basilan : {"liste_al", "cmd_cikis", "Esc", "close box"})
            QTest::addRow("%s, %s", secenek, basilan) << secenek << basilan;
}

// The analyses let events through as they go, on a machine slow enough for the user to see the
// run. The user presses at every chance until the list shows: one list comes, with the counts of
// one analysis, and the window is still open under it; a close asked for by the close box ends
// the run, and the window goes without showing the list.
void TstFrmTopluKonuAnalizi::pressesDuringAnAnalysisWait()
{
    QFETCH(QString, secenek);
    QFETCH(QString, basilan);
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    fareyleBas(kontrol<QRadioButton>(&w, secenek));
    const auto onizlemeler = onizlemeleriKapat(w);
    yaziciYoksa(s);
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(onizlemeler->size(), 1);
    const QList<QStringList> konular = tabloMetinleri(w.konular());
    const QList<QStringList> grafik = tabloMetinleri(w.sprgrafik());

    const bool kapatildi = basilan == QLatin1String("close box");
    if (!kapatildi)
        yaziciYoksa(s);
    {
        const CalisirkenBasan basan(&w, basilan);
        const YavasVeritabani yavas(sinavDb());
        tikla(&w, QStringLiteral("liste_al"));
        QVERIFY(basan.pencereAcikKaldi());
    }
    QCOMPARE(onizlemeler->size(), kapatildi ? 1 : 2);
    QCOMPARE(onizlemeler->last(), onizlemeler->first());
    QCOMPARE(tabloMetinleri(w.konular()), konular);
    QCOMPARE(tabloMetinleri(w.sprgrafik()), grafik);
    QCOMPARE(w.isVisible(), !kapatildi);
    s.dogrula();
}

// Each analysis the window offers, run too short for the user to see any of it: its list shows
// over a window left as it was, every control still enabled and the progress bar never shown.
void TstFrmTopluKonuAnalizi::shortRunLeavesTheWindowAsItWas()
{
    const OlayAraligi::Tempo kisa(KisaTempo);
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    QWidget* cubuk = kontrol<QWidget>(&w, "Picture3");
    QWidget* dugme = kontrol<QWidget>(&w, "liste_al");
    const QList<QRadioButton*> secenekler = w.findChildren<QRadioButton*>();
    QCOMPARE(secenekler.size(), 7);
    for (QRadioButton* secenek : secenekler) {
        fareyleBas(secenek);
        yaziciYoksa(s);
        const bool geriBesleme = secenek->objectName() == QLatin1String("op_GeriBesleme");
        bool acildi = false, acikti = false;
        QTimer bekle;
        bekle.setInterval(0);
        connect(&bekle, &QTimer::timeout, &w, [&] {
            QWidget* v = QApplication::activeModalWidget();
            report::Report* r = geriBesleme ? &AR_BosListe::Varsayilan() : w.rapor();
            if (!v || !r || r->isRunning() || v->objectName() != r->objectName())
                return;
            bekle.stop();
            acildi = true;
            acikti = dugme->isEnabled();
            QTest::keyClick(v, Qt::Key_Escape);
        });
        bekle.start();
        int gosterilme = 0;
        const OlaySayaci sayac(cubuk, QEvent::Show, gosterilme);
        tikla(&w, QStringLiteral("liste_al"));
        QVERIFY2(acildi, qPrintable(secenek->objectName()));
        QVERIFY2(acikti, qPrintable(secenek->objectName()));
        QCOMPARE(gosterilme, 0);
    }
    s.dogrula();
}

QTEST_MAIN(TstFrmTopluKonuAnalizi)
#include "tst_frm_toplukonuanalizi.moc"

// Classes stored with other letter cases and trailing blanks ("8b", "8B ", "8A ") are one box
// each, and a run with every box ticked counts every student, in the whole exam and class by
// class.
void TstFrmTopluKonuAnalizi::classesDifferingInCaseAndBlanksAreOneBox()
{
    BasariSinavi s;
    s.ogrenciEkle(4, 4, QStringLiteral("EMRE AY"), QStringLiteral("8b"), {}, QStringLiteral("AACDAB"));
    s.ogrenciEkle(4, 5, QStringLiteral("FUAT EL"), QStringLiteral("8B "), {}, QStringLiteral("BB  AA"));
    s.ogrenciEkle(4, 6, QStringLiteral("GÜL SU"), QStringLiteral("8A "), {}, QStringLiteral("DCBABA"));
    // The count made here: each stored class trimmed and in capitals.
    QMap<QString, int> beklenen;
    const QStringList kayitli =
        s.deger(QStringLiteral("select group_concat(cev_ogrsnf, '|') from cevrim")).toString().split(QLatin1Char('|'));
    QCOMPARE(kayitli.size(), 6);
    for (const QString& sinif : kayitli)
        ++beklenen[sinif.trimmed().toUpper()];
    QCOMPARE(beklenen.size(), 2);

    frm_TopluKonuAnalizi w;
    w.show();
    SinifPaneli& p = w.siniflar();
    QCOMPARE(p.op_kurum.size(), beklenen.size());
    QCOMPARE(p.SeciliSiniflariAl(), beklenen.keys());
    // Every box ticked by the select-all button: it unticks them all, then ticks them all.
    tikla(&w, QStringLiteral("Command2"));
    tikla(&w, QStringLiteral("Command2"));
    QCOMPARE(p.SeciliSiniflariAl(), beklenen.keys());

    // Each topic row counts every answer of its class's students to the topic's two questions.
    const auto sayilanlar = [&] {
        QMap<QString, int> sayilan;
        for (int r = 1; r <= w.konular().maxRows(); ++r)
            if (w.konular().cellText(r, bg::Konu) == QLatin1String("Paragraf"))
                sayilan[w.konular().cellText(r, bg::Sinif)] += (w.konular().cellText(r, bg::Dogru).toInt() +
                                                               w.konular().cellText(r, bg::Yanlis).toInt() +
                                                               w.konular().cellText(r, bg::Bos).toInt()) / 2;
        return sayilan;
    };
    yaziciYoksa(s);
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [](report::Report&) {});
    tikla(&w, QStringLiteral("liste_al"));
    const QList<int> hepsi = sayilanlar().values();
    QCOMPARE(std::accumulate(hepsi.cbegin(), hepsi.cend(), 0), int(kayitli.size()));

    fareyleBas(kontrol<QRadioButton>(&w, "Option8"));
    yaziciYoksa(s);
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [](report::Report&) {});
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(sayilanlar(), beklenen);
    s.dogrula();
}
