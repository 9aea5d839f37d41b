#include "OkuyucuKoku.h"
#include "OkuyucuTepsisi.h"

#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "support/CalismaSirasinda.h"
#include "support/PencereTestleri.h"
#include "support/TutulanVeritabani.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// A sheet by its code: "103" is student 103's sheet, "x103" the same with a number that is no
// number, "c103" the same in a booklet the exam does not use, and "125=103" student 125's sheet
// coded with the number 103.
QString kagit(const QString& kod)
{
    static const QRegularExpression bicim(QStringLiteral("^([xc]?)(\\d+)(?:=(\\d+))?$"));
    const QRegularExpressionMatch m = bicim.match(kod);
    Q_ASSERT(m.hasMatch());
    const QString ogrenciNo = m.captured(2);
    QString numara = m.captured(3).isEmpty() ? ogrenciNo : m.captured(3);
    if (m.captured(1) == QLatin1String("x"))
        numara = QLatin1Char('x') + numara.right(3);
    const int n = ogrenciNo.toInt();
    const QStringList cevaplar = n % 2 ? QStringList{"ABCC", "DAAB", "ABC", "DE", "AB", "CD"}
                                       : QStringList{"ABDC", "DABB", "ACC", "DD", "AB", "CC"};
    return ogrenci(numara, QStringLiteral("Öğr ") + ogrenciNo, QStringLiteral("8"), n % 3 ? QStringLiteral("A") : QStringLiteral("B"),
                   m.captured(1) == QLatin1String("c") ? QStringLiteral("C") : QStringLiteral("A"), cevaplar);
}

// The codes of the sheets that are to be stored as they are: a sound sheet with its own number.
QStringList saglamlar(const QStringList& kodlar)
{
    QStringList s;
    for (const QString& kod : kodlar)
        if (kod.toInt() > 0)
            s << kod;
    return s;
}

// A school at the reader window over the record file: each step is a road into the window, and
// what the school means to be stored is kept beside it.
class Okul {
public:
    Okul(OkuyucuKoku& k, bool sekonic) : m_k(k), m_sekonic(sekonic) {}

    void adim(const QString& adim)
    {
        QStringList s = adim.split(QLatin1Char(' '));
        const QString ad = s.takeFirst();
        if (ad == QLatin1String("dosya"))
            dosya(s);
        else if (ad == QLatin1String("okut"))
            okut(s);
        else if (ad == QLatin1String("test"))
            test();
        else if (ad == QLatin1String("kapat"))
            kapat();
        else if (ad == QLatin1String("sinav2"))
            baskaSinav();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + adim));
    }

    frm_cevrimoptikokuyucu& pencere()
    {
        if (!m_f) {
            m_f = std::make_unique<frm_cevrimoptikokuyucu>();
            m_f->show();
            fareyleBas(kontrol<QRadioButton>(m_f.get(), m_sekonic ? QStringLiteral("optSeco") : QStringLiteral("optDorvak")));
        }
        return *m_f;
    }
    void kapat()
    {
        if (m_f)
            kapatmaKutusunaBas(m_f.get());
        m_f.reset();
    }
    const QStringList& beklenen() const { return m_beklenen; }
    int tekrarRedleri() const { return m_tekrarRedleri; }

private:
    // The school writes the record file: the sheets of every stack it put in are to be stored.
    void dosya(const QStringList& kodlar)
    {
        m_dosya = kodlar;
        for (const QString& kod : saglamlar(kodlar))
            if (!m_beklenen.contains(kod))
                m_beklenen << kod;
        QStringList satirlar;
        for (const QString& kod : kodlar)
            satirlar << kagit(kod);
        tepsiyeKoy(m_k, satirlar);
    }

    // "Kağıt Okut" or "Tekrar Okut" pressed; "sil" answers Evet to the deletion question, "dur":
    // the run stops at a refused sheet, "durdur": "Okumayı Durdur" is pressed after two sheets,
    // "tutulu": the first sheet meets a database another program holds, "yeni" and codes: at the
    // empty tray the school puts that stack in and answers Evet.
    void okut(QStringList secenekler)
    {
        frm_cevrimoptikokuyucu& f = pencere();
        okumaSayfasinaGec(&f);
        const bool sil = secenekler.removeOne(QStringLiteral("sil"));
        const bool dur = secenekler.removeOne(QStringLiteral("dur"));
        const bool durdur = secenekler.removeOne(QStringLiteral("durdur"));
        const bool yeni = secenekler.removeOne(QStringLiteral("yeni"));
        const bool tutulu = secenekler.removeOne(QStringLiteral("tutulu"));
        if (m_k.ogrenciSayisi() > 0)
            m_k.kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                                .answer = sil ? Answer::Yes : Answer::No});
        // Another program holds the exam's database until the school reads why the first sheet
        // was not stored.
        auto tutan = tutulu ? std::make_shared<TutulanVeritabani>(m_k.sinav) : nullptr;
        if (tutulu)
            m_k.kutular.expect({.textContains = QStringLiteral("başka bir program tarafından kullanılıyor"),
                                .whileShown = [tutan](const BoxRequest&) { tutan->birak(); }});
        if (sil)
            m_beklenen = saglamlar(m_dosya);
        if (!m_sekonic && !dur && !durdur) {
            if (yeni) {
                ExpectedBox bos = m_k.tepsiBos(Answer::Yes);
                bos.whileShown = [this, secenekler](const BoxRequest&) { dosya(secenekler); };
                m_k.kutular.expect(std::move(bos));
            }
            m_k.kutular.expect(m_k.tepsiBos(Answer::No));
        }
        QPointer<QTimer> durduran;
        if (durdur) {
            const int ilk = f.OkunanKagitSayisi;
            durduran = calisirkenYap(&f, 1000, [&f, ilk, basildi = false]() mutable {
                if (!basildi && f.OkunanKagitSayisi >= ilk + 2) {
                    basildi = true;
                    tikla(&f, QStringLiteral("Command7"));
                }
            });
        }
        tikla(&f, QStringLiteral("CmdOkut"));
        bitmesiniBekle(f);
        delete durduran.data();
        tekrarRedleriniSay();
    }

    // "&Test" pressed: one sheet is read and shown.
    void test()
    {
        frm_cevrimoptikokuyucu& f = pencere();
        okumaSayfasinaGec(&f);
        tikla(&f, QStringLiteral("Command2"));
        bitmesiniBekle(f);
        QCOMPARE(f.OkunanKagitSayisi, 1);
    }

    // The window closed, the other exam made the working one and the window opened for it: the
    // sheets are to be stored in that exam, whatever the first one holds.
    void baskaSinav()
    {
        kapat();
        VeriDosyalariniKapat(TUM_DB);
        ctx().AktifSinavNo = 2;
        m_k.sinav = m_k.CoreTestRoot::sinav(QStringLiteral("2026"), 2);
        m_beklenen = saglamlar(m_dosya);
    }

    // The event-driven reader reads on from the event loop until it ends the run.
    void bitmesiniBekle(frm_cevrimoptikokuyucu& f)
    {
        for (int tur = 0; f.okumaSuruyor() && tur < 100000; ++tur)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QVERIFY(!f.okumaSuruyor());
    }

    void tekrarRedleriniSay()
    {
        m_tekrarRedleri = int(kontrol<QPlainTextEdit>(m_f.get(), QStringLiteral("txtHatalar"))
                                  ->toPlainText()
                                  .count(QStringLiteral("okutulan kağıtta değerlendirilmiştir")));
    }

    OkuyucuKoku& m_k;
    bool m_sekonic;
    std::unique_ptr<frm_cevrimoptikokuyucu> m_f;
    QStringList m_dosya;
    QStringList m_beklenen;
    int m_tekrarRedleri = 0;
};

} // namespace

// The record file is the school's stack of sheets: whatever road the school takes through the
// reader window, every sound sheet is stored once and as the data-file evaluation marks it (none
// overwritten by another, none lost), and no sheet is refused as a repeat of itself.
class tst_okuyucu_tepsisi : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    void her_kagit_bir_kez_saklanir_data()
    {
        QTest::addColumn<bool>("sekonic");
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<int>("tekrarRedleri");   // sheets refused, rightly, as a repeat of another
        struct Yol {
            const char* ad;
            QStringList adimlar;
            int tekrarRedleri = 0;
            bool yalnizDorvak = false;   // the empty-tray question is the polled reader's
        };
        const QString bes = QStringLiteral("dosya 101 102 103 104 105");
        const Yol yollar[] = {
            {"Kağıt Okut", {bes, "okut"}},
            {"Test, then Kağıt Okut", {bes, "test", "okut"}},
            {"Okumayı Durdur, Test, Kağıt Okut", {bes, "okut durdur", "test", "okut"}},
            {"Okumayı Durdur, the earlier reading deleted", {bes, "okut durdur", "okut sil"}},
            {"a second Kağıt Okut after the whole stack", {bes, "okut", "okut"}},
            {"damaged line left, Tekrar Okut, then mended",
             {"dosya 101 102 x103 104 105", "okut dur", "okut", "dosya 101 102 103 104 105", "okut"}},
            {"damaged line mended before Tekrar Okut", {"dosya 101 102 x103 104 105", "okut dur", bes, "okut"}},
            {"a classmate's number after a damaged line",
             {"dosya 101 102 103 x104 125=103 105", "okut dur", "okut dur", "dosya 101 102 103 104 125 105", "okut"},
             1},
            {"refused booklet mended after the run",
             {"dosya 101 c102 103", "okut dur", "okut", "dosya 101 102 103", "okut"}},
            {"file extended after the stack", {"dosya 101 102 103", "okut", bes, "okut"}},
            {"sheets read cut from the file", {bes, "okut durdur", "dosya 103 104 105", "okut"}},
            {"a line read deleted from the file", {bes, "okut durdur", "dosya 101 103 104 105", "okut"}},
            {"the file replaced by the next stack", {bes, "okut", "dosya 106 107 108", "okut"}},
            {"another exam after a stop", {bes, "okut durdur", "sinav2", "okut"}},
            {"window opened again, the earlier reading deleted", {bes, "okut durdur", "kapat", "okut sil"}},
            {"a store that fails, then Tekrar Okut", {bes, "okut tutulu dur", "okut"}},
            {"a new stack at the empty tray", {"dosya 101 102 103", "okut yeni 104 105 106 107"}, 0, true},
        };
        for (bool sekonic : {false, true})
            for (const Yol& y : yollar)
                if (!sekonic || !y.yalnizDorvak)
                    QTest::addRow("%s: %s", sekonic ? "Sekonic" : "Dorvak", y.ad) << sekonic << y.adimlar << y.tekrarRedleri;
    }
    void her_kagit_bir_kez_saklanir()
    {
        QFETCH(bool, sekonic);
        QFETCH(QStringList, adimlar);
        QFETCH(int, tekrarRedleri);
        OkuyucuKoku k;
        ikinciSinavYap(k);
        Okul okul(k, sekonic);
        for (const QString& adim : std::as_const(adimlar)) {
            okul.adim(adim);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(okul.tekrarRedleri(), tekrarRedleri);
        frm_cevrimoptikokuyucu& f = okul.pencere();
        okumaSayfasinaGec(&f);
        tikla(&f, QStringLiteral("Command9"));
        okul.kapat();
        const QString okuyucu = saklananlar(k);

        k.sql(QStringLiteral("delete from cevrim"));
        k.sql(QStringLiteral("delete from OgrenciCevaplari"));
        QStringList satirlar;
        for (const QString& kod : okul.beklenen())
            satirlar << kagit(kod);
        BellekListesi liste;
        QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), DegerlendirmeRed::Yok);
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(okuyucu, saklananlar(k));
    }
};

QTEST_MAIN(tst_okuyucu_tepsisi)
#include "tst_okuyucu_tepsisi.moc"
