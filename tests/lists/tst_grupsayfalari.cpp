#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "lists/SiraliListeRaporlari.h"
#include "lists/SiraliListeSiralama.h"
#include "platform/grid/GridTable.h"

#include <QtTest>
#include <set>

// Every grouped ranked list printed with a first group of about a page's rows (from three rows
// short of what its first page takes to three rows over) and a second group of three: every page
// names in its headings the group whose rows and average line it holds, the pages of a group are
// numbered from 1 without a gap, and no page holds headings alone.

namespace {

// What names each of the two groups: its school, class and branch, and the name of its students.
struct Grup {
    QString okul, sinif, sube, ad;
};
const Grup Gruplar[2] = {{"AAA OKULU", "8-A", "ŞUBE-A", "AAA ÖĞRENCİ"}, {"BBB OKULU", "8-B", "ŞUBE-B", "BBB ÖĞRENCİ"}};

QList<ListeSatiri> satirlar(int ilk, int ikinci)
{
    QList<ListeSatiri> out;
    for (int g = 0; g < 2; ++g)
        for (int i = 1; i <= (g ? ikinci : ilk); ++i) {
            const Grup& G = Gruplar[g];
            // The first group's nets 10, the second's 20 in Türkçe: their averages differ.
            out << ListeSatiri{{siraliliste::No, QString::number(1000 * (g + 1) + i)},
                               {siraliliste::Sinif, G.sinif},
                               {siraliliste::AdSoyad, G.ad},
                               {siraliliste::Okul, G.okul},
                               {siraliliste::Sube, G.sube},
                               {4, g ? "20" : "10"},
                               {5, "0"},
                               {siraliliste::TmPuan, "300"},
                               {siraliliste::KttPuan, "50"},
                               {siraliliste::SinifSiraTm, QString::number(i)},
                               {siraliliste::SinifSiraTm + 1, QString::number(i)}};
        }
    return out;
}

struct Baski {
    GridTable spread;
    std::unique_ptr<SiraliListeCercevesi> rapor;
};

void bas(KitTestRoot& kok, Baski& b, const QString& ad, int sira, int ilk, int ikinci)
{
    kok.toolbarKurulur();
    listeyiDoldur(b.spread, satirlar(ilk, ikinci));
    b.rapor = SiraliListeYap(ad, SiraliListeKaynagi{&b.spread, true, false, true, sira, false});
    QVERIFY(b.rapor);
    b.rapor->run();
}

// The group (0 or 1) a text names, -1 for none.
int grubu(const QString& metin)
{
    for (int g = 0; g < 2; ++g)
        for (const QString& ad : {Gruplar[g].okul, Gruplar[g].sinif, Gruplar[g].sube})
            if (metin.contains(ad))
                return g;
    return -1;
}

// What a page holds: the group its headings name (-1 none, 2 both), the group of each student
// line and average line on it, and the page count of its heading ("Sayfa : n"; 0 none).
struct SayfaOkumasi {
    int baslik = -1;
    QList<int> satirlar, ortalamalar;
    int sayfaNo = 0;
};

SayfaOkumasi oku(const report::Page& sayfa, int& sonGrup)
{
    SayfaOkumasi o;
    double ilk = 1e9;
    for (const report::TextItem* t : sayfa.texts())
        if (t->text == Gruplar[0].ad || t->text == Gruplar[1].ad || t->text.startsWith(QStringLiteral("Ortalama")))
            ilk = std::min(ilk, t->rect.top());
    const report::TextItem* sayfaEtiketi = nullptr;
    for (const report::TextItem* t : sayfa.texts()) {
        if (t->text.startsWith(QStringLiteral("Sayfa :")))
            sayfaEtiketi = t;
        if (t->text == Gruplar[0].ad || t->text == Gruplar[1].ad) {
            sonGrup = t->text == Gruplar[0].ad ? 0 : 1;
            o.satirlar << sonGrup;
        } else if (t->text.startsWith(QStringLiteral("Ortalama"))) {
            o.ortalamalar << sonGrup; // closes the group of the line printed before it
        } else if (const int g = grubu(t->text); g >= 0 && t->rect.bottom() <= ilk + 0.5) {
            o.baslik = o.baslik < 0 || o.baslik == g ? g : 2;
        }
    }
    if (sayfaEtiketi)
        for (const report::TextItem* t : sayfa.texts())
            if (qAbs(t->rect.top() - sayfaEtiketi->rect.top()) < 1 && t->rect.left() >= sayfaEtiketi->rect.right() - 1 &&
                t->rect.left() < sayfaEtiketi->rect.right() + 400 && !t->text.isEmpty() && t->text.toInt() > 0)
                o.sayfaNo = t->text.toInt();
    return o;
}

} // namespace

class TstGrupSayfalari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void everyPageNamesTheGroupItHolds_data();
    void everyPageNamesTheGroupItHolds();
};

void TstGrupSayfalari::everyPageNamesTheGroupItHolds_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("sira");
    // Every layout the ranked-list window prints, for every order, course layout and exam kind,
    // that groups its lines.
    KitTestRoot kok;
    listeSinavi(4);
    std::set<QString> gorulen;
    for (bool sekizDers : {false, true})
        for (int sira = NumarayaGore; sira <= NeteGore; ++sira)
            for (bool ktt : {false, true}) {
                const QString ad = SiraliListeRaporu(sekizDers, sira, ktt);
                Baski b;
                bas(kok, b, ad, sira, 3, 3);
                const auto& bolumler = b.rapor->sections();
                const bool gruplu = std::any_of(bolumler.begin(), bolumler.end(), [](const auto& s) {
                    return s->kind() == report::SectionKind::GroupHeader;
                });
                if (gruplu && gorulen.insert(ad + QString::number(sira)).second)
                    QTest::addRow("%s order %d", qPrintable(ad), sira) << ad << sira;
            }
}

void TstGrupSayfalari::everyPageNamesTheGroupItHolds()
{
    QFETCH(QString, ad);
    QFETCH(int, sira);
    KitTestRoot kok;
    listeSinavi(4);
    // What the first page takes of one long group.
    int sigan = 0;
    {
        Baski b;
        bas(kok, b, ad, sira, 200, 3);
        int son = -1;
        sigan = int(oku(b.rapor->pages().at(0), son).satirlar.size());
    }
    QVERIFY(sigan > 10);
    QStringList hatalar;
    for (int ilk = sigan - 3; ilk <= sigan + 3; ++ilk) {
        Baski b;
        bas(kok, b, ad, sira, ilk, 3);
        int sonGrup = -1;
        QMap<int, QList<int>> sayfaNolari;
        for (int p = 0; p < b.rapor->pages().count(); ++p) {
            const QString yer = QStringLiteral("%1+3, page %2: ").arg(ilk).arg(p + 1);
            const SayfaOkumasi o = oku(b.rapor->pages().at(p), sonGrup);
            if (o.satirlar.isEmpty() && o.ortalamalar.isEmpty())
                hatalar << yer + QStringLiteral("headings with no line under them");
            if (o.baslik == 2)
                hatalar << yer + QStringLiteral("headings name both groups");
            for (int g : o.satirlar + o.ortalamalar)
                if (o.baslik >= 0 && g != o.baslik)
                    hatalar << yer + QStringLiteral("headed %1, holds a line of %2").arg(Gruplar[o.baslik].okul, Gruplar[g].okul);
            if (o.sayfaNo > 0 && o.baslik >= 0)
                sayfaNolari[o.baslik] << o.sayfaNo;
        }
        for (auto it = sayfaNolari.cbegin(); it != sayfaNolari.cend(); ++it) {
            QStringList nolar;
            for (int i = 0; i < it.value().size(); ++i)
                nolar << QString::number(it.value()[i]);
            QStringList beklenen;
            for (int i = 1; i <= it.value().size(); ++i)
                beklenen << QString::number(i);
            if (nolar != beklenen)
                hatalar << QStringLiteral("%1+3: the pages of %2 numbered %3").arg(ilk).arg(Gruplar[it.key()].okul, nolar.join(','));
        }
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QVERIFY2(kok.boxes.verifyDone(), qPrintable(kok.boxes.report()));
}

QTEST_MAIN(TstGrupSayfalari)
#include "tst_grupsayfalari.moc"
