#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "support/SabitYerler.h"

#include "platform/report/Export.h"
#include "platform/report/Fonts.h"

#include <QFontMetricsF>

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

// The exam of the longest texts: each question's topic an official unit's name, every student's
// name at its longest, the school's name and the exam's description of 60 letters.
void uzunMetinler(KarneSinavi& s)
{
    {
        const auto toplu = s.topluYaz();
        // Each question keeps a topic of its own, now an official unit's name.
        s.sql(QStringLiteral("update Kitap set k_konu=? || ' ' || substr(k_konu, 6)"), {Unite});
        s.sql(QStringLiteral("update cevrim set cev_ogradsoyad=?"), {Ad});
    }
    ctx().OkulIsmi = Okul;
    ctx().AktifSinavAciklamasi = Aciklama;
}

// A text frame of a Word export as read back: its box in twips (a negative height is an exact
// one), its size in points and its lines.
struct WordCercevesi {
    QRectF kutu;
    bool tamYukseklik;
    double punto;
    QStringList satirlar;
};

QString rtfMetni(const QString& kodlu)
{
    QString m;
    static const QRegularExpression parca(QStringLiteral("\\\\u(-?\\d+)\\?|\\\\line |\\\\tab |\\\\([\\\\{}])|(.)"));
    for (const QRegularExpressionMatch& p : parca.globalMatch(kodlu)) {
        if (!p.captured(1).isEmpty())
            m += QChar(char16_t(p.captured(1).toShort()));
        else if (p.captured(0) == QLatin1String("\\line "))
            m += QLatin1Char('\n');
        else if (p.captured(0) == QLatin1String("\\tab "))
            m += QLatin1Char('\t');
        else
            m += p.captured(2) + p.captured(3);
    }
    return m;
}

std::vector<WordCercevesi> wordCerceveleri(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString rtf = QString::fromLatin1(f.readAll());
    static const QRegularExpression cerceve(QStringLiteral(
        "\\{\\\\pard\\\\plain\\\\pvpg\\\\phpg\\\\posx(-?\\d+)\\\\posy(-?\\d+)\\\\absw(\\d+)\\\\absh(-?\\d+)"
        "[^ ]*\\\\fs(\\d+)[^ ]* (.*)\\\\par\\}$"));
    cerceve.optimize();
    std::vector<WordCercevesi> l;
    for (const QString& satir : rtf.split(QLatin1Char('\n')))
        if (const QRegularExpressionMatch m = cerceve.match(satir); m.hasMatch())
            l.push_back({QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                qAbs(m.captured(4).toDouble())),
                         m.captured(4).startsWith(QLatin1Char('-')), m.captured(5).toDouble() / 2,
                         rtfMetni(m.captured(6)).split(QLatin1Char('\n'))});
    return l;
}

} // namespace

class TstMatbuKartlar : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyFieldStaysAtItsPlace_data();
    void everyFieldStaysAtItsPlace();
    void wordExportWritesWhatThePageShows_data() { everyFieldStaysAtItsPlace_data(); }
    void wordExportWritesWhatThePageShows();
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
    uzunMetinler(s);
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

// The card of the longest texts exported to Word and read back: every text stands in a frame of
// exactly its box, and the lines it holds, at the size it is written in, fit that frame, so that
// no fitted text runs onto the row below as it would at its designed size.
void TstMatbuKartlar::wordExportWritesWhatThePageShows()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    KarneSinavi s(besDers, 4);
    s.ogrencileriEkle();
    uzunMetinler(s);
    const report::PageList sayfalar = calistir(s, kartAdi);
    const QString dosya = s.yol(QStringLiteral("karne.doc"));
    report::exportRtf(sayfalar, dosya);
    const std::vector<WordCercevesi> cerceveler = wordCerceveleri(dosya);
    QVERIFY(!cerceveler.empty());
    // The fonts of the page, by where their texts stand, to measure each frame's lines in.
    QMap<std::pair<int, int>, QFont> yazilar;
    for (const report::Page& p : sayfalar)
        for (const report::TextItem* t : p.texts())
            yazilar.insert({qRound(t->rect.left()), qRound(t->rect.top())}, t->style->font);
    QStringList hatalar;
    int uzunlar = 0;
    for (const WordCercevesi& c : cerceveler) {
        const QString metin = c.satirlar.join(QLatin1Char(' '));
        uzunlar += uzunMu(metin) || metin.contains(Unite.left(20));
        if (!c.tamYukseklik)
            hatalar << QStringLiteral("\"%1\" may grow past its frame's height %2").arg(metin).arg(c.kutu.height());
        QFont yazi = yazilar.value({qRound(c.kutu.left()), qRound(c.kutu.top())});
        yazi.setPointSizeF(c.punto);
        const QFontMetricsF fm(report::drawingFont(yazi));
        double en = 0;
        for (const QString& satir : c.satirlar)
            en = std::max(en, fm.horizontalAdvance(satir));
        const double boy = fm.height() * c.satirlar.size() + fm.leading() * (c.satirlar.size() - 1);
        // A box shows its first line however short it is; the lines after it stand within it.
        if (en > c.kutu.width() + 1 || (c.satirlar.size() > 1 && boy > c.kutu.height() + 1))
            hatalar << QStringLiteral("\"%1\" at %2 pt takes %3 x %4 twips in a frame of %5 x %6")
                           .arg(metin)
                           .arg(c.punto)
                           .arg(en)
                           .arg(boy)
                           .arg(c.kutu.width())
                           .arg(c.kutu.height());
    }
    QVERIFY2(uzunlar > 0, "the long texts are written");
    QVERIFY2(hatalar.isEmpty(), qPrintable(kisaHatalar(hatalar, 10)));
}

QTEST_MAIN(TstMatbuKartlar)
#include "tst_matbukartlar.moc"
