// Every path that stores a student's results into an evaluated exam leaves every stored rank (in
// the whole exam, the branch, branch and class; by the first, second and private-school score) as
// the recalculation computes it on the same rows: sheets added late are ranked with the students
// before them, and those students with them. The paths are taken from the calls in src/.

#include "core/Databases.h"
#include "exam/frm_cevapanahtari.h"
#include "optical/OkuyucuKoku.h"
#include "platform/db/Database.h"
#include "scoring/KontrolListesi.h"
#include "support/PencereTestleri.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "scoring/YenidenHesaplama.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

const QString kSiralar = QStringLiteral("cev_ogrno, cev_der_top, cev_sube_top, cev_sin_top, cev_der_fen, cev_sube_fen, "
                                        "cev_sin_fen, cev_der_ozel, cev_sube_ozel, cev_sin_ozel");

// Student `no`: in every course his first `dogru` answers right, the rest wrong.
QString ogrenciSatiri(int no, int dogru, const QString& sinif, const QString& sube)
{
    const QStringList anahtar = {"ABCC", "DAAB", "ABC", "DE", "AB", "CD"};
    QStringList cevaplar;
    for (const QString& a : anahtar) {
        QString c = a;
        for (int q = dogru; q < c.size(); ++q)
            c[q] = c[q] == u'E' ? u'A' : u'E';
        cevaplar << c;
    }
    return ogrenci(QString::number(no), QStringLiteral("Öğrenci %1").arg(no), sinif, sube, QStringLiteral("A"), cevaplar);
}

// Eight students of two classes and two branches, evaluated first; then three sheets added late,
// the best of the exam among them, one in the middle and one at the foot.
QStringList ilkKagitlar()
{
    QStringList l;
    for (int no = 1; no <= 8; ++no)
        l << ogrenciSatiri(no, no % 4 + (no > 4 ? 0 : 1), no % 2 ? QStringLiteral("8") : QStringLiteral("7"),
                           no % 3 ? QStringLiteral("A") : QStringLiteral("B"));
    return l;
}
QStringList gecKagitlar()
{
    return {ogrenciSatiri(20, 4, QStringLiteral("8"), QStringLiteral("A")),
            ogrenciSatiri(21, 2, QStringLiteral("7"), QStringLiteral("B")),
            ogrenciSatiri(22, 0, QStringLiteral("8"), QStringLiteral("B"))};
}

// Every stored rank, student by student, as one text.
QString siralar(const QString& yol)
{
    auto vt = db::Database::open(yol);
    auto rs = vt->openRecordset(QStringLiteral("select %1 from cevrim where cev_sinavno = 1 order by cev_ogrno").arg(kSiralar),
                                db::RsType::Snapshot);
    QStringList satirlar;
    for (; !rs->eof(); rs->moveNext()) {
        QStringList d;
        for (int i = 0; i < rs->fieldCount(); ++i)
            d << (rs->value(i).isNull() ? QStringLiteral("null") : QString::number(rs->value(i).toDouble()));
        satirlar << d.join(QLatin1Char('|'));
    }
    return satirlar.join(QLatin1Char('\n'));
}

// The ranks a recalculation computes on the same rows, on a copy of the exam.
QString yenidenHesaplanan(const DegerlendirmeSinavi& s)
{
    VeriDosyalariniKapat(TUM_DB);
    const QString kopya = s.yol(QStringLiteral("kopya.mdb"));
    QFile::remove(kopya);
    if (!QFile::copy(s.sinav, kopya))
        return QStringLiteral("kopyalanamadı");
    {
        auto vt = db::Database::open(kopya);
        QString red;
        if (!SonuclariYenidenHesapla(*vt, CalismaAyarlari(false), 1, &red))
            return red;
    }
    return siralar(kopya);
}

void veriDosyasiyla(OkuyucuKoku&, const QStringList& satirlar)
{
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(satirlar, liste, false), DegerlendirmeRed::Yok);
    // The list shows the ranks the exam holds.
    auto vt = db::Database::open(sinavDb().path());
    for (int r = 1; r <= liste.satirSayisi(); ++r) {
        auto rs = vt->openRecordset(QStringLiteral("select cev_der_top, cev_sube_top, cev_der_fen from cevrim where cev_ogrno = ?"),
                                    {liste.metin(r, 1).toInt()}, db::RsType::Snapshot);
        QCOMPARE(liste.sayi(r, 35), rs->value(0).toDouble());
        QCOMPARE(liste.sayi(r, 37), rs->value(1).toDouble());
        QCOMPARE(liste.sayi(r, 39), rs->value(2).toDouble());
    }
    VeriDosyalariniKapat(TUM_DB);
}

// A run of the reader window over the sheets, without the recalculation after it (the reader's
// default).
void okuyucuyla(OkuyucuKoku& k, const QStringList& satirlar)
{
    for (const QString& satir : satirlar)
        k.surucu->kayit(satir);
    k.surucu->hata(10, QStringLiteral("Tepsi boş"));
    // The sheets are added: the earlier readings stay.
    k.kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                      .answer = Answer::No, .title = QStringLiteral("DİKKAT !!!"), .defaultAnswer = Answer::No})
        .expect(k.tepsiBos(Answer::No));
    frm_cevrimoptikokuyucu f;
    tikla(&f, QStringLiteral("CmdOkut"));
    VeriDosyalariniKapat(TUM_DB);
}

// The paths that store results, by the source file that calls the store.
const QMap<QString, std::function<void(OkuyucuKoku&, const QStringList&)>>& yollar()
{
    static const QMap<QString, std::function<void(OkuyucuKoku&, const QStringList&)>> y{
        {QStringLiteral("scoring/Degerlendirme.cpp"), veriDosyasiyla},
        {QStringLiteral("optical/OkunanKagit.cpp"), okuyucuyla},
    };
    return y;
}

} // namespace

class tst_siralar : public QObject {
    Q_OBJECT

private slots:
    // Every call of the store of a result row in src/ is a row of the table below.
    void yollarKoddan()
    {
        const QDir kok(QStringLiteral(KAYNAK_KLASORU));
        static const QRegularExpression cagri(QStringLiteral("\\bListeyiKaydet\\s*\\("));
        QStringList bulunan;
        for (QDirIterator it(kok.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString yol = it.next();
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString goreli = kok.relativeFilePath(yol);
            if (goreli != QLatin1String("scoring/OgrenciKayit.cpp") && QString::fromUtf8(f.readAll()).contains(cagri))
                bulunan << goreli;
        }
        bulunan.sort();
        QCOMPARE(bulunan, yollar().keys());
    }

    void gecKagitlarTumSinavdaSiralanir_data()
    {
        QTest::addColumn<QString>("yol");
        for (const QString& y : yollar().keys())
            QTest::newRow(qPrintable(y)) << y;
    }
    void gecKagitlarTumSinavdaSiralanir()
    {
        QFETCH(QString, yol);
        OkuyucuKoku s;
        // The exam first evaluated from a data file, then the late sheets stored by the path.
        veriDosyasiyla(s, ilkKagitlar());
        QCOMPARE(siralar(s.sinav), yenidenHesaplanan(s));
        yollar()[yol](s, gecKagitlar());
        QCOMPARE(s.deger(QStringLiteral("select count(*) from cevrim")).toInt(), 11);
        const QString kayitli = siralar(s.sinav);
        QCOMPARE(kayitli, yenidenHesaplanan(s));
        // The best late sheet is first, and no rank is given twice but to equal scores.
        QCOMPARE(s.deger(QStringLiteral("select cev_der_top from cevrim where cev_ogrno = 20")).toInt(), 1);
    }

    // A key saved under stored results leaves them as the old key marked them: its success box
    // asks for the recalculation, as the answers window and a booklet change do.
    void anahtarDegisinceHesaplamaIstenir()
    {
        OkuyucuKoku s;
        veriDosyasiyla(s, ilkKagitlar());
        frm_cevapanahtari w;
        s.kutular.expect({.textContains = QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.\r\n"
                                                         "Hesaplama işlemini tekrar yapınız.")});
        tikla(&w, QStringLiteral("cmd_kaydet"));
        QVERIFY2(s.kutular.verifyDone(), qPrintable(s.kutular.report()));
    }
};

QTEST_MAIN(tst_siralar)
#include "tst_siralar.moc"
