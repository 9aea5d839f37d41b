#include "core/WorkingContext.h"
#include "messaging/SinavSonucMetni.h"
#include "platform/grid/GridTable.h"

#include <QtTest>

namespace {

// The nine-course family: Fen and Sosyal are named by their parts, not "FEN" and "SOSYAL".
void dokuzDersliSinav()
{
    const std::pair<const char*, int> dersler[] = {{"TÜRKÇE", 40}, {"MATEMATİK", 30}, {"GEOMETRİ", 10},
                                                   {"FİZİK", 10},  {"KİMYA", 10},     {"BİYOLOJİ", 10},
                                                   {"TARİH", 15},  {"COĞRAFYA", 15},  {"YABANCI DİL", 20},
                                                   {"DİN", 0}};
    auto& c = ctx();
    c.SinavDersleri.clear();
    for (int i = 0; i < 10; ++i) {
        DersKaydi d;
        d.setDersAdi(QString::fromUtf8(dersler[i].first));
        d.DersKodu = qint16(i + 1);
        d.SoruSayisi = qint16(dersler[i].second);
        c.SinavDersleri << d;
    }
    DersKaydi genel;
    genel.setDersAdi(QStringLiteral("GENEL"));
    c.SinavDersleri << genel;
}

} // namespace

class TstSinavSonucMetni : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        ctxSifirla();
        dokuzDersliSinav();
        ctx().SinavNetDegeri = 4;
        ctx().AktifSinavTarihi = QStringLiteral("05.03.2026");
    }
    void cleanupTestCase() { ctxSifirla(); }

    void everyStyle_data()
    {
        QTest::addColumn<int>("stil");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("hucreler");  // columns 7 onward
        QTest::addColumn<QString>("beklenen");
        const QStringList sade{"412,5", "12", "", "", "15", "3", "15", "8"};
        QTest::newRow("Tüm Puanlarını Göster")
            << 6 << "Ayşe Kaya" << QStringList{"TEOGSPUAN:412,5", "SNFSR:3", "DERSR:12"}
            << "Ayşe Kaya'nın sınav sonucu  TEOGSPUAN:412,5 SNFSR:3 DERSR:12";
        QTest::newRow("Dersin D-Y' larını Göster, consonant")
            << 7 << "Mehmet Can" << QStringList{"TürD:15", "", "MatD:2"} << "Mehmet Can'ın sınav sonucu  TürD:15 MatD:2";
        QTest::newRow("Puan ve Ders D-Y: bare name")
            << 8 << " Ali Veli " << QStringList{"PUAN:412,5", "GENELSIRA:12", "", "", "TD:15"}
            << "Ali Veli PUAN:412,5 GENELSIRA:12 TD:15";
        QTest::newRow("summary without pieces") << 6 << "Ayşe Kaya" << QStringList{} << "";
        QTest::newRow("Detaysız") << 9 << "Ayşe Kaya" << sade
                                  << "Öğrencimiz Ayşe Kaya 05.03.2026 tarihli LGS'de kurum/sınıf sırasında 12 olarak "
                                     "412,5 puan almıştır.";
        QTest::newRow("Detaylı-1, nine courses")
            << 10 << "Ayşe Kaya" << sade
            << "Öğrencimiz Ayşe Kaya 05.03.2026 tarihli LGS'de Türkçe testinden D:15 Y:3 B:22 N:14,25\r\n"
               " Matematik testinden D:15 Y:8 B:17 N:13\r\n"
               " Fen testinden D:0 Y:0 B:30 N:0\r\n"
               " Sosyal testinden D:0 Y:0 B:30 N:0\r\n"
               " Yabancı Dil testinden D:0 Y:0 B:20 N:0\r\n"
               " Din Kültürü testinden D:0 Y:0 B:0 N:0\r\n"
               "412,5 puan almıştır.";
        QTest::newRow("Detaylı-2")
            << 11 << "Ayşe Kaya" << sade
            << "Öğrencimiz Ayşe Kaya 05.03.2026 tarihli LGS'de TURK D:15 Y:3 N:14,25\r\n MAT D:15 Y:8 N:13\r\n"
               " FEN D:0 Y:0 N:0\r\n TRH D:0 Y:0 N:0\r\n DİL D:0 Y:0 N:0\r\n DİN için D:0 Y:0 N:0\r\n"
               "TOPLAM PUANI:412,5 DIR.";
    }
    void everyStyle()
    {
        QFETCH(int, stil);
        QFETCH(QString, ad);
        QFETCH(QStringList, hucreler);
        GridTable g;
        g.setMaxCols(30);
        g.setMaxRows(1);
        g.setCellText(1, 4, ad);
        for (int i = 0; i < hucreler.size(); ++i)
            g.setCellText(1, 7 + i, hucreler[i]);
        QTEST(SinavSonucMetni(g, 1, SmsMesajStili(stil), CalismaSinavSonucBilgileri()), "beklenen");
    }

    // The net in full: no deduction below 1, fifteen significant digits otherwise.
    void netForms_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("net");
        QTest::newRow("k=3") << 3 << "13,6666666666667";
        QTest::newRow("k=0") << 0 << "15";
        QTest::newRow("k=-1") << -1 << "15";
    }
    void netForms()
    {
        QFETCH(int, k);
        GridTable g;
        g.setMaxCols(30);
        g.setMaxRows(1);
        g.setCellText(1, 11, QStringLiteral("15"));
        g.setCellText(1, 12, QStringLiteral("4"));
        SinavSonucBilgileri b;
        b.netDegeri = qint16(k);
        const QString metin = SinavSonucMetni(g, 1, SmsMesajStili::Detayli2, b);
        QTEST(metin.section(QStringLiteral(" N:"), 1, 1).section(QLatin1Char('\r'), 0, 0), "net");
    }
};

QTEST_MAIN(TstSinavSonucMetni)
#include "tst_sinavsonucmetni.moc"
