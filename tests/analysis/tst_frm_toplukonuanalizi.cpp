#include "RaporOkuma.h"

#include "analysis/GenelBasari.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_TopluKonuAnalizi.h"
#include "platform/grid/GridTable.h"
#include "reports/AR_BosListe.h"
#include "support/SinavKurucu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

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
    void keyMismatch_data();
    void keyMismatch();
    void generalListPrints();
    void classListPrints();
    void feedbackDocument();
};

void TstFrmTopluKonuAnalizi::classBoxes()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    SinifPaneli& p = w.siniflar();
    QCOMPARE(p.op_kurum.size(), 2);
    QCOMPARE(p.SeciliSiniflariAl(), (QStringList{"8A", "8B"}));
    QCOMPARE(p.Command2->text(), QStringLiteral("Tü&mü İşaretsiz"));
    p.op_kurum.at(1)->click();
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
    QTest::addColumn<bool>("sil");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
}

void TstFrmTopluKonuAnalizi::keyMismatch()
{
    QFETCH(bool, sil);
    BasariSinavi s;
    s.sql(QStringLiteral("delete from Kitap where k_derskodu = 2 and k_orjsoruno = 2"));
    s.kutular.expect({.textContains = QStringLiteral("4. sınava ait soru sayıları ve kayıtlı cevaplar arasında uyuşmazlık var."),
                      .answer = sil ? Answer::Yes : Answer::No,
                      .title = QStringLiteral("Dikkat !"),
                      .icon = Icon::Question,
                      .buttons = Buttons::YesNo});
    frm_TopluKonuAnalizi w;
    QCOMPARE(w.spread().maxRows(), 6);
    QCOMPARE(w.spread().cellText(5, 6), sil ? QString() : QStringLiteral("A"));
    QCOMPARE(s.deger(QStringLiteral("select count(*) from Kitap")).toInt(), sil ? 0 : 5);
    s.dogrula();
}

void TstFrmTopluKonuAnalizi::generalListPrints()
{
    BasariSinavi s;
    frm_TopluKonuAnalizi w;
    w.show();
    kontrol<QLineEdit>(&w, "txtbaslik")->setText(QStringLiteral("Ara Sınav"));
    w.siniflar().op_kurum.at(1)->click();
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
    kontrol<QRadioButton>(&w, "Option7")->setChecked(true);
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
    kontrol<QRadioButton>(&w, "op_GeriBesleme")->setChecked(true);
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

QTEST_MAIN(TstFrmTopluKonuAnalizi)
#include "tst_frm_toplukonuanalizi.moc"
