#include "ListeRaporTesti.h"
#include "reports/KitTestRoot.h"

#include "lists/ar_genel_KTT.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_genel_sirali_listex.h"
#include "lists/ar_okul_genel_sirali_liste.h"
#include "support/CizilenMetinler.h"
#include "support/UzunDegerler.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Liste = std::function<std::unique_ptr<SiraliListeCercevesi>(SiraliListeKaynagi)>;

template <typename T>
Liste liste()
{
    return [](SiraliListeKaynagi k) { return std::make_unique<T>(k); };
}

// One student of the working list with every column filled: two-digit counts, a three-digit
// score, four-digit ranks; with `uzunlar` the long name, class and school.
ListeSatiri ogrenci(bool uzunlar, const QString& no)
{
    ListeSatiri s;
    for (int c = 4; c <= siraliliste::SutunSayisi; ++c)
        s[c] = c % 2 ? QStringLiteral("12") : QStringLiteral("18");
    s[siraliliste::No] = no;
    s[siraliliste::Sinif] = uzunlar ? uzun::Sinif : QStringLiteral("8-A");
    s[siraliliste::AdSoyad] = uzunlar ? uzun::Ad : QStringLiteral("ALİ CAN");
    for (int c : {siraliliste::FmPuan, siraliliste::TmPuan, siraliliste::KttPuan, siraliliste::OzelPuan})
        s[c] = QStringLiteral("487,654");
    s[siraliliste::ToplamNet] = QStringLiteral("89,5");
    for (int c : {19, 20, 21, 22, 26, 27})
        s[c] = QStringLiteral("1250");
    s[siraliliste::Okul] = uzunlar ? uzun::Okul : QStringLiteral("Atatürk Ortaokulu");
    s[siraliliste::Soyad] = uzunlar ? QStringLiteral("Karaosmanoğlu") : QStringLiteral("CAN");
    s[siraliliste::Sube] = QStringLiteral("A");
    s[siraliliste::Telefon] = QStringLiteral("0532 123 45 67");
    return s;
}

} // namespace

Q_DECLARE_METATYPE(Liste)

class TstListeMetinleri : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void textsFitOrEndAtAWord_data()
    {
        QTest::addColumn<Liste>("liste");
        QTest::addColumn<bool>("uzunlar");
        const std::pair<const char*, Liste> listeler[] = {
            {"ar_genel_sirali_listex", liste<ar_genel_sirali_listex>()},
            {"ar_genel_sirali_listex_8", liste<ar_genel_sirali_listex_8>()},
            {"ar_Tel_genel_sirali_listex", liste<ar_Tel_genel_sirali_listex>()},
            {"ar_Tel_genel_sirali_listex_8", liste<ar_Tel_genel_sirali_listex_8>()},
            {"ar_genel_sirali_liste2x", liste<ar_genel_sirali_liste2x>()},
            {"ar_genel_sirali_liste2x_8", liste<ar_genel_sirali_liste2x_8>()},
            {"ar_genel_KTT", liste<ar_genel_KTT>()},
            {"ar_genel_KTT_8", liste<ar_genel_KTT_8>()},
            {"ar_okul_genel_sirali_liste", liste<ar_okul_genel_sirali_liste>()},
            {"ar_okul_genel_sirali_liste_8", liste<ar_okul_genel_sirali_liste_8>()},
        };
        for (bool uzunlar : {false, true})
            for (const auto& [ad, l] : listeler)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(ad),
                                                                       uzunlar ? QStringLiteral("long values")
                                                                               : QStringLiteral("fixture values"))))
                    << l << uzunlar;
    }

    // Every ranked list, run over two students with every column filled, and over a school with a
    // 40-character name and description whose students have 30-character names and 10-character
    // classes: on every page each text is drawn within its box or wrapped within its height; with
    // the long values a text its box cannot hold even wrapped may show the words that fit, never
    // the start of a number or a date.
    void textsFitOrEndAtAWord()
    {
        QFETCH(Liste, liste);
        QFETCH(bool, uzunlar);
        KitTestRoot kok;
        listeSinavi(3);
        if (uzunlar) {
            ctx().OkulIsmi = uzun::Okul;
            ctx().AktifSinavAciklamasi = uzun::Aciklama;
        }
        GridTable spread;
        listeyiDoldur(spread, {ogrenci(uzunlar, QStringLiteral("12345")), ogrenci(uzunlar, QStringLiteral("12346"))});
        auto rapor = liste(SiraliListeKaynagi{&spread, true, false, true, PuanaGore, false});
        kok.toolbarKurulur();
        rapor->run();
        QVERIFY(rapor->pages().count() > 0);
        QStringList tasanlar;
        bool adYazili = false;
        for (int i = 0; i < rapor->pages().count(); ++i) {
            const report::Page& sayfa = rapor->pages().at(i);
            for (const QString& neden : tasanMetinler(sayfa, uzunlar))
                tasanlar << QStringLiteral("page %1: %2").arg(i + 1).arg(neden);
            for (const report::TextItem* t : sayfa.texts())
                adYazili = adYazili || t->text.contains(uzunlar ? uzun::Ad : QStringLiteral("ALİ CAN"));
        }
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(rapor->pages().at(0), 110)
                .save(png + QLatin1Char('_') + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
        QVERIFY(adYazili);
        QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TstListeMetinleri)
#include "tst_listemetinleri.moc"
