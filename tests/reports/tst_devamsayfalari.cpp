#include "BuyukSinav.h"
#include "KartSayfasi.h"

#include "reports/KazanimTablosu.h"

// Every report card of both exam families over the largest exam, each outcome with a statement of
// about 170 characters: a page that goes on with a student's table names the student and carries
// the headings of the table, and no statement goes on from the page before.

namespace {

const QString Ogrenciler[2] = {QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Nur Yılmaz")};

const QString Ifade = QStringLiteral("metindeki ana düşünceyi ve yardımcı düşünceleri belirler, paragrafın akışını "
                                     "bozan cümleyi bulur ve metinler arasında karşılaştırma yaparak çıkarımlarda bulunur.");

QHash<QString, QString> uzunKazanimlar(const QStringList& guidler)
{
    QHash<QString, QString> m;
    for (const QString& g : guidler)
        m.insert(g, QStringLiteral("Kazanım %1: ").arg(QString(g).remove(QLatin1Char('{')).remove(QLatin1Char('}'))) + Ifade);
    return m;
}

// The captions of the headings a card repeats on the pages its table goes on to.
QStringList tekrarlananBasliklar(const report::Report& kart)
{
    QStringList out;
    for (const auto& s : kart.sections())
        if (s->kind() == report::SectionKind::GroupHeader && s->repeatOnEveryPage)
            for (const auto& c : s->controls())
                if (c->kind == report::ControlKind::Label && !c->text.trimmed().isEmpty() && c->visible)
                    out << c->text;
    return out;
}

} // namespace

class TstDevamSayfalari : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        KazanimTablosu::kazanimMetinleri = uzunKazanimlar;
    }
    void aContinuedTableIsHeadedAndNamesItsStudent_data();
    void aContinuedTableIsHeadedAndNamesItsStudent();
};

void TstDevamSayfalari::aContinuedTableIsHeadedAndNamesItsStudent_data()
{
    QTest::addColumn<bool>("besDers");
    QTest::addColumn<QString>("kartAdi");
    for (bool besDers : {true, false})
        for (const QString& kart : frm_sinav_sonuc_belgesi::kartAdlari(besDers))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(besDers ? "five/six" : "nine", kart))) << besDers << kart;
}

void TstDevamSayfalari::aContinuedTableIsHeadedAndNamesItsStudent()
{
    QFETCH(bool, besDers);
    QFETCH(QString, kartAdi);
    BuyukSinav s(besDers, enBuyukSorular(besDers));
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(kartAdi);
    const QStringList basliklar = tekrarlananBasliklar(kart); // as the card is designed
    kart.run();
    QStringList hatalar;
    int ogrenci = -1;
    for (int p = 0; p < kart.pages().count(); ++p) {
        const report::Page& sayfa = kart.pages().at(p);
        bool kartBasi = false;
        for (int o = 0; o < 2; ++o)
            if (sayfa.findText(Ogrenciler[o])) {
                ogrenci = o;
                kartBasi = true;
            }
        if (kartBasi || ogrenci < 0)
            continue;
        // A page the card goes on to.
        resimSakla(sayfa, QStringLiteral("%1_%2").arg(QString::fromLatin1(QTest::currentDataTag())).arg(p + 1));
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        bool adi = false;
        for (const report::TextItem* t : sayfa.texts())
            adi = adi || t->text.contains(Ogrenciler[ogrenci]);
        if (!adi)
            hatalar << yer + QStringLiteral("goes on with %1's table and does not name him").arg(Ogrenciler[ogrenci]);
        if (basliklar.isEmpty())
            hatalar << yer + QStringLiteral("goes on with a table whose headings are not repeated");
        for (const QString& b : basliklar)
            if (!sayfa.findText(b))
                hatalar << yer + QStringLiteral("lacks the heading \"%1\"").arg(b);
        // The lines of an outcome's statement stay on the page of its first line.
        for (const report::TextItem* t : sayfa.texts()) {
            if (t->text.trimmed().size() < 10 || t->text.contains(QStringLiteral("Kazanım")) || !Ifade.contains(t->text.trimmed()))
                continue;
            bool basi = false;
            for (const report::TextItem* u : sayfa.texts())
                basi = basi || (u->text.startsWith(QStringLiteral("Kazanım ")) && qAbs(u->rect.left() - t->rect.left()) < 1 &&
                                u->rect.top() < t->rect.top());
            if (!basi)
                hatalar << yer + QStringLiteral("\"%1\" goes on from the page before").arg(t->text);
        }
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 30).join(QLatin1Char('\n'))));
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstDevamSayfalari)
#include "tst_devamsayfalari.moc"
