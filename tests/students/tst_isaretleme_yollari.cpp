// One sheet counts the same whichever road it takes into the exam: read by the reader, evaluated
// from a data file, added late to an evaluated exam, recalculated by the reader window after the
// key changed to a question right for every answer ("X") and a cancelled one ("I"), or saved
// course by course in the answers window after that change. Each road runs on an exam of its own
// over the same unusual sheets (blank, all marked, double marks, lower case, no number, no
// booklet); its stored counts are compared with a marking of the sheet written here, and its
// score with the other roads'.

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "optical/OkuyucuKoku.h"
#include "platform/grid/GridView.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "scoring/KontrolListesi.h"
#include "students/frmOgrenciCevaplari.h"
#include "support/IzgaraFaresi.h"
#include "support/PencereTestleri.h"

#include <functional>

namespace {

// The stored count columns, right then wrong, of Türkçe, Matematik, Fen, Sosyal, Yabancı Dil and
// Din Kültürü (as this exam stores its six courses), then the Matematik, Fen and Sosyal groups.
const QString kSayilar = QStringLiteral("tur_d, tur_y, mtm_d, mtm_y, fiz_d, fiz_y, tar_d, tar_y, dil_d, dil_y, "
                                        "DinKulturu_d, DinKulturu_Y, mat_d, mat_y, fen_d, fen_y, sos_d, sos_y");

// The key every road ends with, in booklet A: Türkçe's third question is right for every answer,
// Matematik's second is cancelled. Booklet B asks each course's questions in reverse order.
const QStringList kAnahtar = {"ABXC", "DIAB", "ABC", "DE", "AB", "CD"};

// The sheet's marks in booklet order, course by course, counted against the key of its booklet
// apart from the program: a cancelled question counts nowhere, a question right for every answer
// is right on a blank too, a blank is blank, the key's letter right, anything else wrong. The
// reader's form has no Din Kültürü field, so that course is blank on every sheet.
QString beklenen(const QString& kitap, const QStringList& cevaplar)
{
    QStringList sayilar;
    QList<std::pair<int, int>> dersler;
    for (int i = 0; i < kAnahtar.size(); ++i) {
        QString anahtar = kAnahtar[i];
        if (kitap == QLatin1String("B"))
            std::reverse(anahtar.begin(), anahtar.end());
        const QString cevap = i < 5 ? cevaplar.value(i) : QString();
        int d = 0, y = 0;
        for (int q = 0; q < anahtar.size(); ++q) {
            const QChar c = q < cevap.size() ? cevap[q] : QChar(u' ');
            if (anahtar[q] == u'I')
                continue;
            if (anahtar[q] == u'X' || c.toUpper() == anahtar[q])
                ++d;
            else if (c != u' ')
                ++y;
        }
        dersler << std::pair{d, y};
        sayilar << QString::number(d) << QString::number(y);
    }
    // The groups of this exam: Matematik, Fen and Sosyal are one course each.
    for (int i : {1, 2, 3})
        sayilar << QString::number(dersler[i].first) << QString::number(dersler[i].second);
    return sayilar.join(QLatin1Char('|'));
}

constexpr int kNumara = 7;

QString sayilar(const DegerlendirmeSinavi& s)
{
    return s.cevrimSatiri(kSayilar, kNumara);
}

// The key as the roads that see it change start from: Türkçe's third question C, Matematik's
// second A, both plain letters; then changed as the key window stores it.
void ilkAnahtar(const DegerlendirmeSinavi& s)
{
    s.sql(QStringLiteral("update Kitap set k_cevap_A = 'c', k_cevap_B = 'C' where k_derskodu = 1 and k_orjsoruno = 3"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A = 'a', k_cevap_B = 'A' where k_derskodu = 2 and k_orjsoruno = 2"));
}
void anahtarDegisir(const DegerlendirmeSinavi& s)
{
    s.sql(QStringLiteral("update Kitap set k_cevap_A = 'X', k_cevap_B = 'X' where k_derskodu = 1 and k_orjsoruno = 3"));
    s.sql(QStringLiteral("update Kitap set k_cevap_A = 'I', k_cevap_B = 'I' where k_derskodu = 2 and k_orjsoruno = 2"));
}

// The reader window reads the sheet from its tray; a sheet without a number is refused, which
// stops the run there, before the tray runs empty.
void okuyucuyla(OkuyucuKoku& k, const QString& satir)
{
    k.surucu->kayit(satir);
    k.surucu->hata(10, QStringLiteral("Tepsi boş"));
    const auto dolu = [&satir](const DegerlendirmeSinavi::Alan& a) { return !satir.mid(a.ilk - 1, a.son - a.ilk + 1).trimmed().isEmpty(); };
    // A sheet the coding check refuses (without a number or a booklet) stops the reading first.
    if (dolu(DegerlendirmeSinavi::numara) && dolu(DegerlendirmeSinavi::kitap))
        k.kutular.expect(k.tepsiBos(Answer::No));
    frm_cevrimoptikokuyucu f;
    tikla(&f, QStringLiteral("CmdOkut"));
    VeriDosyalariniKapat(TUM_DB);
}

void veriDosyasiyla(const QStringList& satirlar)
{
    BellekListesi liste;
    VeriDosyasiniDegerlendir(satirlar, liste, false);
    VeriDosyalariniKapat(TUM_DB);
}

// Another student's sheet, all right in booklet A, evaluated before the sheet comes late.
const QString kOnceki = ogrenci(QStringLiteral("1"), QStringLiteral("Önce Gelen"), QStringLiteral("8"), QStringLiteral("A"),
                                QStringLiteral("A"), {"ABCC", "DAAB", "ABC", "DE", "AB"});

// The answers window saves each course of the student as it shows it.
void cevapPenceresiyle(OkuyucuKoku& k)
{
    if (k.ogrenciSayisi() == 0)
        return;
    // The courses as the working context loads them for the exam.
    ctx().SinavDersleri.clear();
    SoruSayilariniYukle();
    frmOgrenciCevaplari p;
    p.OgrenciNo = QString::number(kNumara);
    p.DersListesiniDoldur();
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    auto* dersler = kontrol<GridView>(&p, QStringLiteral("sprDersler"));
    for (int r = 1; r <= dersler->table()->maxRows(); ++r) {
        hucreyeTikla(dersler, r, 1);
        k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
        tikla(&p, QStringLiteral("cmdKaydet"));
    }
    VeriDosyalariniKapat(TUM_DB);
}

struct Yol {
    const char* ad;
    std::function<void(OkuyucuKoku&, const QString&)> calistir;
    bool puanlar;           // the road stores a score (the answers window leaves scores to the recalculation)
    bool dosyadan = false;  // the sheet comes in a data file
};

const QList<Yol>& tumYollar()
{
    static const QList<Yol> y{
        {"okuyucu", [](OkuyucuKoku& k, const QString& satir) { okuyucuyla(k, satir); }, true},
        {"veri dosyası", [](OkuyucuKoku&, const QString& satir) { veriDosyasiyla({satir}); }, true, true},
        {"geç kağıt",
         [](OkuyucuKoku&, const QString& satir) {
             veriDosyasiyla({kOnceki});
             veriDosyasiyla({satir});
         },
         true, true},
        {"anahtar değişince yeniden hesaplama",
         [](OkuyucuKoku& k, const QString& satir) {
             ilkAnahtar(k);
             okuyucuyla(k, satir);
             anahtarDegisir(k);
             frm_cevrimoptikokuyucu f;
             tikla(&f, QStringLiteral("Command9"));
             VeriDosyalariniKapat(TUM_DB);
         },
         true},
        {"anahtar değişince cevap penceresi",
         [](OkuyucuKoku& k, const QString& satir) {
             ilkAnahtar(k);
             okuyucuyla(k, satir);
             anahtarDegisir(k);
             cevapPenceresiyle(k);
         },
         false},
    };
    return y;
}

} // namespace

class TstIsaretlemeYollari : public QObject {
    Q_OBJECT
private slots:
    void yollar_data()
    {
        QTest::addColumn<QString>("numara");
        QTest::addColumn<QString>("kitap");   // as marked on the sheet
        QTest::addColumn<QString>("okunan");  // the booklet marked, as the reader reads it; empty: not stored
        QTest::addColumn<QString>("dosyadan");  // the same, as a data file is evaluated
        QTest::addColumn<QStringList>("cevaplar");
        const QStringList dogrular = {"ABCC", "DAAB", "ABC", "DE", "AB"};
        QStringList bDogrular;
        for (const QString& c : dogrular)
            bDogrular << DegerlendirmeSinavi::ters(c);
        QTest::newRow("boş kağıt") << "7" << "A" << "A" << "A" << QStringList{};
        QTest::newRow("hepsi işaretli") << "7" << "B" << "B" << "B" << bDogrular;
        QTest::newRow("çift işaretler") << "7" << "A" << "A" << "A" << QStringList{"****", "****", "***", "**", "**"};
        QTest::newRow("küçük harfler ve boşluklar") << "7" << "B" << "B" << "B" << QStringList{"cc a", "b  d", "c a", "e", " a"};
        QTest::newRow("boş numara") << "" << "A" << "" << "" << dogrular;
        // A sheet without a booklet takes, in a data file, the booklet its answers fit best (here
        // A); the reader, checking the coding, refuses it naming that booklet: nothing stored.
        QTest::newRow("kitapçıksız") << "7" << "" << "" << "A" << dogrular;
    }

    // Every road over the sheet: its stored counts are those of the marking above, and every road
    // that scores gives the score of the others; a sheet no road may store is stored by none.
    void yollar()
    {
        QFETCH(QString, numara);
        QFETCH(QString, kitap);
        QFETCH(QString, okunan);
        QFETCH(QString, dosyadan);
        QFETCH(QStringList, cevaplar);
        const QString satir = ogrenci(numara, QStringLiteral("Deneme Ali"), QStringLiteral("8"), QStringLiteral("A"),
                                      kitap, cevaplar);
        QString puan;
        for (const Yol& yol : tumYollar()) {
            OkuyucuKoku k;
            yol.calistir(k, satir);
            if (QTest::currentTestFailed())
                QFAIL(yol.ad);
            const QString kitapcik = yol.dosyadan ? dosyadan : okunan;
            if (kitapcik.isEmpty()) {
                QVERIFY2(k.deger(QStringLiteral("select count(*) from cevrim where cev_ogradsoyad = 'Deneme Ali'")).toInt() == 0,
                         yol.ad);
                continue;
            }
            QCOMPARE(k.cevrimSatiri(QStringLiteral("kitapcinsi"), kNumara), kitapcik);
            const QString bulunan = sayilar(k);
            QVERIFY2(bulunan == beklenen(kitapcik, cevaplar),
                     qPrintable(QStringLiteral("%1: %2, beklenen %3").arg(QString::fromUtf8(yol.ad), bulunan, beklenen(kitapcik, cevaplar))));
            if (!yol.puanlar)
                continue;
            const QString p = k.cevrimSatiri(QStringLiteral("Toplampuan, Fenpuan, OZLPuan"), kNumara);
            if (puan.isEmpty())
                puan = p;
            QVERIFY2(p == puan, qPrintable(QStringLiteral("%1: %2, öteki yollar %3").arg(QString::fromUtf8(yol.ad), p, puan)));
        }
    }
};

QTEST_MAIN(TstIsaretlemeYollari)
#include "tst_isaretleme_yollari.moc"
