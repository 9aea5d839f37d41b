// A school's year, driven through the windows as its staff drive them: a first exam typed, a
// second made from the first's settings and a third from the second's; keys typed into the grid,
// imported from a workbook and taken from another exam; sheets converted from the reader's data
// files and late sheets added to them; an answer corrected, a booklet and a key letter changed
// and the exam recalculated; a student deleted and another's class corrected after the evaluation,
// with no recalculation after; students registered from the linked course program before their
// sheets, read from data files and by the reader, sheets without a booklet mark, students moved
// between classes and branches; the past exams of the year looked up; windows opened from the
// menu and from the command line, saves made with the mouse and with the keyboard. Every exam's
// stored results, its ranked list, its report cards and its workbook export are then compared,
// cell by cell, with a marking of its own stored answers written apart from the program's scoring.

#include "AnaformMenusu.h"
#include "BagimsizPuanlama.h"
#include "ShellTestRoot.h"

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "analysis/SinifPaneli.h"
#include "analysis/frm_madde_analizi.h"
#include "core/ExamCatalogue.h"
#include "lists/GecmisSinavlar.h"
#include "lists/SiraliListeSiralama.h"
#include "lists/frm_DersNet_Listesi.h"
#include "lists/frm_Genel_sirali_liste.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/report/Page.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "reports/KartCercevesi.h"
#include "reports/RaporKiti.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "shell/Frm_Anaform.h"
#include "shell/PencereTablosu.h"
#include "support/AyarYaz.h"
#include "support/BagliProgramKurucu.h"
#include "students/frm_data_kontrol.h"
#include "support/ElYapimiXlsx.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/VeriKokuDurumu.h"
#include "support/PencereTestleri.h"
#include "support/SahteSmsSunucusu.h"
#include "support/SmtpTestSunucusu.h"
#include "support/XmlPenceresi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The courses of every exam: code, question count and the field-map column of its answers.
struct Ders {
    int kod;
    int soru;
    const char* alan;
};
const Ders dersler[] = {{1, 8, "tur"}, {2, 8, "mat"}, {4, 6, "fen"}};

// A sheet: who, where, which booklet and the marks in the booklet's order, course after course.
struct Kagit {
    int no;
    QString ad, sinif, sube, kitap, cevap;
};

// A small generator of its own, so that every run writes the same sheets.
struct Zar {
    quint32 durum;
    int at(int n) { return int((durum = durum * 1103515245u + 12345u) >> 16) % n; }
};

// The key of an exam in booklet A, course after course; booklet B asks each course's questions
// in reverse order.
QString anahtarA(int tohum)
{
    Zar z{quint32(tohum * 7919)};
    QString a;
    for (const Ders& d : dersler)
        for (int q = 0; q < d.soru; ++q)
            a += QChar(u'A' + z.at(4));
    return a;
}

QString kitapSirasiyla(const QString& a, const QString& kitap)
{
    if (kitap != QLatin1String("B"))
        return a;
    QString b;
    int bas = 0;
    for (const Ders& d : dersler) {
        QString parca = a.mid(bas, d.soru);
        std::reverse(parca.begin(), parca.end());
        b += parca;
        bas += d.soru;
    }
    return b;
}

// The sheets of students `ilk` to `son` of an exam keyed with exam `anahtarNo`'s key, each in a
// class and branch, most marks right, some wrong, blank or double; two students mark alike so
// that they share their ranks.
QList<Kagit> kagitlar(int anahtarNo, int ilk, int son)
{
    const QString a = anahtarA(anahtarNo);
    QList<Kagit> l;
    for (int no = ilk; no <= son; ++no) {
        Zar z{quint32(anahtarNo * 1000 + no)};
        Kagit k;
        k.no = no;
        k.ad = QStringLiteral("OGRENCI %1").arg(no);
        k.sinif = no % 5 == 0 ? QStringLiteral("7") : QStringLiteral("8");
        k.sube = no % 3 == 0 ? QStringLiteral("B") : QStringLiteral("A");
        k.kitap = no % 2 ? QStringLiteral("A") : QStringLiteral("B");
        const QString dogru = kitapSirasiyla(a, k.kitap);
        const int beceri = 30 + z.at(65);
        for (QChar c : dogru) {
            const int r = z.at(100);
            k.cevap += r < beceri ? c : r < beceri + 25 ? QChar(u'A' + (c.unicode() - u'A' + 1 + z.at(3)) % 4)
                                   : r < 97             ? QChar(u' ')
                                                        : QChar(u'*');
        }
        l << k;
    }
    // The fourth student marks as the third in the same booklet.
    if (l.size() > 4) {
        l[3].kitap = l[2].kitap;
        l[3].cevap = l[2].cevap;
    }
    return l;
}

// The data file of the sheets, each field at the place the exam's field map reads it.
QByteArray veriDosyasi(const QString& sinavDb, const QList<Kagit>& l)
{
    auto vt = db::Database::open(sinavDb);
    auto rs = vt->openRecordset(QStringLiteral("select * from OptikSabit"), db::RsType::Snapshot);
    const auto yer = [&rs](const char* bas) { return rs->value(QLatin1String(bas)).toInt(); };
    QByteArray dosya;
    for (const Kagit& k : l) {
        QString s(240, QLatin1Char(' '));
        const auto koy = [&s](int bas, int bit, const QString& metin, bool sagaYasla = false) {
            const int boy = bit - bas + 1;
            const QString m = sagaYasla ? metin.rightJustified(boy, QLatin1Char('0')) : metin.left(boy);
            s.replace(bas - 1, m.size(), m);
        };
        koy(yer("ogrbas"), yer("ogrbit"), QString::number(k.no), true);
        koy(yer("ogradbas"), yer("ogradbit"), k.ad);
        koy(yer("ogrsinifbas"), yer("ogrsinifbit"), k.sinif);
        koy(yer("Subebas"), yer("Subebit"), k.sube);
        koy(yer("kitapbas"), yer("kitapbit"), k.kitap);
        int bas = 0;
        for (const Ders& d : dersler) {
            const QByteArray alan(d.alan);
            koy(yer(alan + "bas"), yer(alan + "bas") + d.soru - 1, k.cevap.mid(bas, d.soru));
            bas += d.soru;
        }
        dosya += s.trimmed().toLatin1() + "\r\n";
    }
    return dosya;
}

// What the user does in the window that comes up next, once it is up and has the focus: the
// window is looked for each time the event loop turns, so that whatever opens it first runs to
// its end. Should the steps stop half-way, the window is left so that the year goes on. The
// watch is given back, to be ended with its step should the window never come up.
QPointer<QTimer> pencereyiBekle(const QString& ad, const std::function<void(QWidget*)>& adimlar)
{
    auto* bekle = new QTimer;
    bekle->setInterval(0);
    QObject::connect(bekle, &QTimer::timeout, [bekle, ad, adimlar] {
        QWidget* p = QApplication::activeModalWidget();
        if (!p || p->objectName() != ad || !p->isVisible())
            return;
        bekle->stop();
        bekle->deleteLater();
        QPointer<QWidget> pencere(p);
        adimlar(p);
        if (pencere && pencere->isVisible())
            if (auto* d = qobject_cast<QDialog*>(pencere.data())) {
                qWarning("the window %s was left open", qPrintable(ad));
                d->QDialog::done(QDialog::Rejected);
            }
    });
    bekle->start();
    return bekle;
}

// The stored result columns compared with the marking: the counts of each score group, the
// score and its three ranks.
struct Sutun {
    const char* ad;
    const char* baslik;
    std::function<QString(const bagimsiz::Sinav&, const bagimsiz::Ogrenci&)> beklenen;
};

QString sayi(int n)
{
    return QString::number(n);
}

// A student's right or wrong answers in the courses given.
int say(const QMap<int, int>& sayilar, const QList<int>& kodlar)
{
    int t = 0;
    for (int k : kodlar)
        t += sayilar.value(k);
    return t;
}

const QList<Sutun>& sonucSutunlari()
{
    using S = bagimsiz::Sinav;
    using O = bagimsiz::Ogrenci;
    const auto toplam = [](const QMap<int, int>& m, const QList<int>& kodlar) { return sayi(say(m, kodlar)); };
    static const QList<Sutun> l{
        {"tur_d", "Türkçe doğru", [=](const S&, const O& o) { return toplam(o.dogru, {1}); }},
        {"tur_y", "Türkçe yanlış", [=](const S&, const O& o) { return toplam(o.yanlis, {1}); }},
        {"mat_d", "Matematik doğru", [=](const S&, const O& o) { return toplam(o.dogru, {2, 3}); }},
        {"mat_y", "Matematik yanlış", [=](const S&, const O& o) { return toplam(o.yanlis, {2, 3}); }},
        {"fen_d", "Fen doğru", [=](const S&, const O& o) { return toplam(o.dogru, {4, 5, 6}); }},
        {"fen_y", "Fen yanlış", [=](const S&, const O& o) { return toplam(o.yanlis, {4, 5, 6}); }},
        {"Toplampuan", "puan", [](const S&, const O& o) { return QString::number(o.puan, 'f', 3); }},
        {"cev_der_top", "sınav sırası", [](const S&, const O& o) { return sayi(o.genel); }},
        {"cev_sube_top", "şube sırası", [](const S&, const O& o) { return sayi(o.subede); }},
        {"cev_sin_top", "sınıf sırası", [](const S&, const O& o) { return sayi(o.sinifta); }},
    };
    return l;
}

// The columns of the exported workbook compared with the marking, by header, with how near the
// written number must be (nets and scores are written rounded).
struct ExcelSutunu {
    const char* baslik;
    std::function<double(const bagimsiz::Sinav&, const bagimsiz::Ogrenci&)> deger;
    double pay;
};

const QList<ExcelSutunu>& excelSutunlari()
{
    using S = bagimsiz::Sinav;
    using O = bagimsiz::Ogrenci;
    static const QList<ExcelSutunu> l = [] {
        QList<ExcelSutunu> c;
        const std::pair<const char*, QList<int>> gruplar[] = {{"Türkçe", {1}}, {"Matematik", {2, 3}}, {"Fen", {4, 5, 6}},
                                                              {"Top", {1, 2, 3, 4, 5, 6}}};
        for (const auto& [ad, kodlar] : gruplar) {
            const QList<int> k = kodlar;
            static QList<QByteArray> adlar;
            for (const char* tur : {" Doğru", " Yanlış", " Boş", " Net"}) {
                adlar << QByteArray(ad) + tur;
                const QByteArray t(tur);
                c.append({adlar.last().constData(),
                          [k, t](const S& s, const O& o) {
                              if (t == " Doğru")
                                  return double(say(o.dogru, k));
                              if (t == " Yanlış")
                                  return double(say(o.yanlis, k));
                              if (t == " Boş")
                                  return s.grupSorusu(k) - say(o.dogru, k) - say(o.yanlis, k);
                              return s.net(o, k);
                          },
                          0.0051});
            }
        }
        c.append({"TEOGS Puanı", [](const S&, const O& o) { return o.puan; }, 0.0006});
        c.append({"TEOGS Genel Sıra", [](const S&, const O& o) { return double(o.genel); }, 0});
        c.append({"TEOGS Sınıf Sıra", [](const S&, const O& o) { return double(o.sinifta); }, 0});
        return c;
    }();
    return l;
}

// A number as the workbook writes it, with the decimal comma or point; an empty cell is 0.
double sayiOku(QString metin)
{
    return metin.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The lines of a report's page: the texts drawn at one height, from left to right.
QList<QStringList> sayfaSatirlari(const report::Page& sayfa)
{
    QMap<int, QMap<double, QString>> cizgiler;
    for (const report::TextItem* t : sayfa.texts())
        cizgiler[qRound(t->rect.center().y() / 20)][t->rect.left()] += t->text;
    QList<QStringList> satirlar;
    for (const auto& c : cizgiler)
        satirlar << c.values();
    return satirlar;
}

// The preview of a window's layout read once it is up and its run has ended: each page's lines
// into `satirlar`; then the preview closed with Esc.
template <typename Pencere>
void onizlemeyiOku(Pencere* pencere, QList<QStringList>& satirlar)
{
    auto* bekle = new QTimer(pencere);
    bekle->setInterval(0);
    QObject::connect(bekle, &QTimer::timeout, pencere, [pencere, bekle, &satirlar] {
        QWidget* v = QApplication::activeModalWidget();
        if (!v || v == pencere || !pencere->rapor() || pencere->rapor()->isRunning())
            return;
        bekle->stop();
        for (const report::Page& sayfa : pencere->rapor()->pages())
            satirlar << sayfaSatirlari(sayfa);
        QTest::keyClick(v, Qt::Key_Escape);
    });
    bekle->start();
}

} // namespace

class tst_okul_yili : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellTestRoot> kok;
    std::unique_ptr<ScriptedFileDialogService> dosyalar;
    std::unique_ptr<Frm_Anaform> ana;

    QString sinavDb(int no) const { return kok->yol(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no)); }

    // The boxes of the step under way, and the steps of each exam whose boxes were not the ones
    // the user expected.
    std::unique_ptr<ScriptedMessageBoxService> kutular;
    QMap<int, QStringList> adimHatalari;

    // The windows the step waits for; one that never came up is a fault of the step.
    QList<std::pair<QString, QPointer<QTimer>>> beklenenPencereler;
    void acilinca(const QString& ad, const std::function<void(QWidget*)>& adimlar)
    {
        beklenenPencereler.append({ad, pencereyiBekle(ad, adimlar)});
    }

    void kutu(const QString& metin, Answer cevap = Answer::Ok) { kutular->expect({.textContains = metin, .answer = cevap}); }

    // One step of the year, with boxes of its own: every box it expects comes, and no other.
    void adim(int sinavNo, const QString& ad, const std::function<void()>& is)
    {
        kutular = std::make_unique<ScriptedMessageBoxService>();
        is();
        QStringList h = kutular->failures();
        for (const auto& [pencere, bekleyen] : std::as_const(beklenenPencereler))
            if (bekleyen && bekleyen->isActive()) {
                h << pencere + QStringLiteral(" did not come up");
                delete bekleyen.data();
            }
        beklenenPencereler.clear();
        if (!h.isEmpty())
            adimHatalari[sinavNo] << ad + QStringLiteral(": ") + h.join(QStringLiteral(" | ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        kutular.reset();
    }

    // A button pressed with its Alt key. The button takes a key as a short press, released a
    // moment later: the wait is for what the press does, a box shown or the window gone.
    void kisayolla(QWidget* p, Qt::Key tus)
    {
        const qsizetype onceki = kutular->log().size();
        etkinlestir(p);
        tusaBas(p, tus, Qt::AltModifier);
        QVERIFY2(QTest::qWaitFor([&] { return kutular->log().size() > onceki || !p->isVisible(); }),
                 qPrintable(QStringLiteral("Alt+%1 did nothing in %2").arg(QKeySequence(tus).toString(), p->objectName())));
    }

    // The courses and their question counts typed into their editor, saved with a click.
    void soruSayilari(QWidget* yeni)
    {
        acilinca(QStringLiteral("frmSoruSayilari"), [this](QWidget* p) {
            auto* izgara = kontrol<GridView>(p, QStringLiteral("sprDersler"));
            for (int kod : {1, 2, 4, 7, 9, 10}) {
                int soru = 0;
                for (const Ders& d : dersler)
                    if (d.kod == kod)
                        soru = d.soru;
                hucreyeYaz(izgara, kod, 2, QString::number(soru));
            }
            kutu(QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."));
            tikla(p, QStringLiteral("cmdKaydet"));
            tikla(p, QStringLiteral("cmdCikis"));
        });
        tikla(yeni, QStringLiteral("cmdSoruSayilari"));
    }

    // How the fields typed in the layout window are stored: saved with a click, or, asked about
    // when the layout is copied or deleted, saved by the answer "Evet" before either.
    enum class FormSonu { Kaydet, Kopyala, Sil };
    static inline const QString kopyaFormu = QStringLiteral("Okul Formu");

    // The exam's field map from the default layout of the layout window (from the copy made
    // earlier, for a deletion).
    void optikForm(FormSonu sonu = FormSonu::Kaydet)
    {
        menudenAc(*ana, QStringLiteral("C3"), [this, sonu] {
            acilinca(QStringLiteral("Frm_OptikForm"), [this, sonu](QWidget* p) {
                if (sonu == FormSonu::Sil)
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbOptikForm")), kopyaFormu);
                // Each course's field as long as its questions; the courses without questions not read.
                auto* izgara = kontrol<GridView>(p, QStringLiteral("spread"));
                GridTable& t = *izgara->table();
                const int kodlar[] = {1, 2, 4, 7, 9, 10};
                for (int i = 0; i < 6; ++i) {
                    const int r = 10 + i;
                    const Ders* d = nullptr;
                    for (const Ders& x : dersler)
                        if (x.kod == kodlar[i])
                            d = &x;
                    const int bitis = d ? t.cellText(r, 3).toInt() + d->soru - 1 : 0;
                    // Where the layout already holds the exam's fields, the user mistypes the
                    // first course's end and puts it right: the layout is then typed in.
                    if (d && sonu != FormSonu::Kaydet && i == 0)
                        hucreyeYaz(izgara, r, 4, QString::number(bitis + 1));
                    if (d)
                        hucreyeYaz(izgara, r, 4, QString::number(bitis));
                    else if (t.cellText(r, 1) == QLatin1String("1"))
                        kutucugaTikla(izgara, r, 1);
                }
                const QString soru = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?");
                switch (sonu) {
                case FormSonu::Kaydet:
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı"));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    break;
                case FormSonu::Kopyala:
                    kutu(soru, Answer::Yes);
                    kutular->expectInput({.promptContains = QStringLiteral("Yeni Form Adını Giriniz:"), .answer = kopyaFormu});
                    tikla(p, QStringLiteral("cmdKopyala"));
                    break;
                case FormSonu::Sil:
                    kutu(soru, Answer::Yes);
                    kutu(QStringLiteral("Seçtiğiniz Optik Form Bilgileri Silinecek!"), Answer::Yes);
                    tikla(p, QStringLiteral("cmd_sil"));
                    break;
                }
                tikla(p, QStringLiteral("cmdCikis"));
            });
        });
    }

    // The layouts of the program's catalogue named as the copy.
    int kopyaFormSayisi() const
    {
        return CoreTestRoot::tekDeger(kok->startup(), QStringLiteral("select count(*) from OptikFormlar where FormAd = ?"), {kopyaFormu})
            .toInt();
    }

    // The key typed into the grid of its window: booklet A's letters down their column, then
    // booklet B's places and letters (each course's questions in reverse order).
    void anahtarYaz(int sinavNo)
    {
        menudenAc(*ana, QStringLiteral("C1"), [this, sinavNo] {
            acilinca(QStringLiteral("frm_cevapanahtari"), [this, sinavNo](QWidget* p) {
                auto* izgara = kontrol<GridView>(p, QStringLiteral("spread"));
                const QString a = anahtarA(sinavNo);
                QCOMPARE(izgara->table()->maxRows(), int(a.size()));
                hucreyeGel(izgara, 1, 6);
                klavyeyleYaz(p, a);
                int r = 1;
                QString b;
                for (const Ders& d : dersler)
                    for (int q = 1; q <= d.soru; ++q, ++r) {
                        hucreyeYazarakGir(izgara, r, 7, QString::number(d.soru + 1 - q));
                        b += a.at(r - 1);
                    }
                hucreyeGel(izgara, 1, 8);
                klavyeyleYaz(p, b);
                kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır."));
                tikla(p, QStringLiteral("cmd_kaydet"));
                tikla(p, QStringLiteral("cmd_cikis"));
            });
        });
    }

    // The sheets converted from a data file in a folder of their own, chosen in the conversion
    // window, and evaluated; with `sil` the earlier conversion goes, without it the sheets are
    // added to it.
    void sayfalariCevir(const QString& klasor, const QList<Kagit>& l, bool sil)
    {
        QDir().mkpath(kok->yol(klasor));
        QFile f(kok->yol(klasor + QStringLiteral("/OKUMA.DAT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(veriDosyasi(sinavDb(ctx().AktifSinavNo), l));
        f.close();
        menudenAc(*ana, QStringLiteral("P1"), [this, klasor, sil] {
            acilinca(QStringLiteral("frm_Newcevrim"), [this, klasor, sil](QWidget* p) {
                dosyalar->expect({.kind = FileDialogKind::Folder, .answer = kok->yol(klasor)});
                tikla(p, QStringLiteral("Command5"));
                secenekSec(kontrol<QComboBox>(p, QStringLiteral("Combo1")), QStringLiteral("*.DAT"));
                tikla(p, QStringLiteral("Command3"));
                tikla(p, QStringLiteral("cmdTamam"));
                isaretiAyarla(kontrol<QCheckBox>(p, QStringLiteral("ChkSil")), sil);
                if (!sil)
                    kutu(QStringLiteral("seçeneğini İŞARETLEMEDİNİZ."), Answer::Yes);
                tikla(p, QStringLiteral("Cevir"));
                if (sil)
                    kutu(QStringLiteral("İşleme devam ederseniz eski çevrim silinecektir."), Answer::Yes);
                tikla(p, QStringLiteral("Command10"));
                tikla(p, QStringLiteral("Command4"));
            });
        });
    }

    // The mismatches of the stored results of an exam with the marking, each naming the student
    // and the cell.
    QStringList kayitliSonucFarklari(int sinavNo) const
    {
        if (!QFile::exists(sinavDb(sinavNo)))
            return {QStringLiteral("the exam was not made")};
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QStringList farklar;
        if (s.ogrenciler.isEmpty())
            farklar << QStringLiteral("no student is stored");
        auto vt = db::Database::open(sinavDb(sinavNo));
        for (const bagimsiz::Ogrenci& o : s.ogrenciler) {
            auto rs = vt->openRecordset(QStringLiteral("select * from cevrim where cev_ogrno = ?"), {o.no}, db::RsType::Snapshot);
            for (const Sutun& c : sonucSutunlari()) {
                const QVariant v = rs->value(QLatin1String(c.ad));
                const QString kayitli = QLatin1String(c.ad) == QLatin1String("Toplampuan") ? QString::number(v.toDouble(), 'f', 3)
                                                                                          : sayi(v.toInt());
                const QString beklenen = c.beklenen(s, o);
                if (v.isNull() || kayitli != beklenen)
                    farklar << QStringLiteral("öğrenci %1, %2: %3 ≠ %4")
                                   .arg(o.no)
                                   .arg(QString::fromUtf8(c.baslik), v.isNull() ? QStringLiteral("boş") : kayitli, beklenen);
            }
        }
        return farklar;
    }

    // The students an exam holds without a sheet, each with a score or rank stored: none may have one.
    QStringList girmeyenSonuclari(int sinavNo) const
    {
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QStringList farklar;
        auto vt = db::Database::open(sinavDb(sinavNo));
        for (int no : s.girmeyenler) {
            auto rs = vt->openRecordset(QStringLiteral("select Toplampuan, Fenpuan, OZLPuan, KTTPuan, cev_der_top, cev_sube_top, "
                                                       "cev_sin_top, cev_der_ozel, cev_sube_ozel, cev_sin_ozel, cev_der_fen, "
                                                       "cev_sube_fen, cev_sin_fen from cevrim where cev_ogrno = ?"),
                                        {no}, db::RsType::Snapshot);
            for (int i = 0; i < rs->fieldCount(); ++i)
                if (!rs->value(i).isNull())
                    farklar << QStringLiteral("sınava girmeyen %1, %2 = %3").arg(no).arg(rs->fieldName(i), rs->value(i).toString());
        }
        return farklar;
    }

    // A new exam from the settings of exam `kaynak`, in the definition window opened on that
    // exam: its description and date typed, the settings copied, saved and left with the
    // keyboard (Alt+A, Alt+K).
    std::function<void(QWidget*)> kopyaSinav(int sinavNo, int kaynak)
    {
        return [this, sinavNo, kaynak](QWidget* p) {
            // The window offers to copy from the exam it was opened on, whichever road opened it.
            const QString sunulan = kontrol<QComboBox>(p, QStringLiteral("cmbTanimli"))->currentText();
            if (sunulan != QString::number(kaynak))
                adimHatalari[sinavNo] << QStringLiteral("tanım: \"Tanımlı Sınavlar\" offers exam %1, not exam %2 it was opened on")
                                             .arg(sunulan)
                                             .arg(kaynak);
            kutu(QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz."));
            tikla(p, QStringLiteral("cmdYeni"));
            QCOMPARE(kontrol<QComboBox>(p, QStringLiteral("cmbYeni"))->currentText(), QString::number(sinavNo));
            secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbTanimli")), QString::number(kaynak));
            kutu(QStringLiteral("Öğrenci aktarımı için bağlantı var ise"), Answer::No);
            kutu(QStringLiteral("%1 numaralı sınava ait sabit bilgileri aktarma işlemi başarıyla tamamlandı.").arg(kaynak));
            tikla(p, QStringLiteral("cmdSinavdanGetir"));
            kutuyaYaz(kontrol(p, QStringLiteral("txtSinavAciklama")), QStringLiteral("%1. Deneme").arg(sinavNo));
            kutuyaYaz(kontrol(p, QStringLiteral("mskSinavTarihi")), QStringLiteral("%1.11.2026").arg(10 + sinavNo));
            kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
            kisayolla(p, Qt::Key_A);
            kisayolla(p, Qt::Key_K);
        };
    }

    // The key of the exam imported from a workbook: a row per question, the course's name, no
    // topic, booklet A's place and letter, booklet B's place and letter; stored with Alt+A.
    void anahtarExceldenAktar(int sinavNo)
    {
        QList<QStringList> satirlar;
        const QString a = anahtarA(sinavNo);
        {
            auto vt = db::Database::open(sinavDb(sinavNo));
            int r = 0;
            for (const Ders& d : dersler) {
                auto rs = vt->openRecordset(QStringLiteral("select Sr_DersAdi from SoruSayilari where Sr_DersKodu = ?"), {d.kod},
                                            db::RsType::Snapshot);
                const QString ad = rs->value(0).toString();
                for (int q = 1; q <= d.soru; ++q, ++r)
                    satirlar << QStringList{ad, QString(), QString::number(q), a.mid(r, 1), QString::number(d.soru + 1 - q),
                                            a.mid(r, 1)};
            }
        }
        const QString dosya = kok->yol(QStringLiteral("anahtar%1.xlsx").arg(sinavNo));
        QVERIFY(elyapimi::yaz(dosya, elyapimi::sayfa(elyapimi::satirlar(satirlar))));
        menudenAc(*ana, QStringLiteral("C1"), [this, dosya] {
            acilinca(QStringLiteral("frm_cevapanahtari"), [this, dosya](QWidget* p) {
                dosyalar->expect({.kind = FileDialogKind::Open, .answer = dosya});
                kutu(QStringLiteral("Kayıt İşlemi Yapılacak"));
                kutu(QStringLiteral("Kayıt İşlemi Başarıyla Gerçekleştirilmiştir"));
                tikla(p, QStringLiteral("CmdCevapAktar"));
                kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır."));
                kisayolla(p, Qt::Key_A);
                tikla(p, QStringLiteral("cmd_cikis"));
            });
        });
    }

    // The key taken from another exam of the year in its window ("Diğer Sınavlardan").
    void anahtarDigerSinavdan(int kaynak)
    {
        menudenAc(*ana, QStringLiteral("C1"), [this, kaynak] {
            acilinca(QStringLiteral("frm_cevapanahtari"), [this, kaynak](QWidget* p) {
                acilinca(QStringLiteral("frm_Onceki_cevaplardan_kaydet"), [this, kaynak](QWidget* q) {
                    secenekSec(kontrol<QComboBox>(q, QStringLiteral("cmbYil")), 0);
                    auto* sinavlar = kontrol<GridView>(q, QStringLiteral("SprSinavlar"));
                    int satir = 0;
                    for (int r = 1; r <= sinavlar->table()->maxRows(); ++r)
                        if (sinavlar->table()->cellText(r, 1).trimmed() == QString::number(kaynak))
                            satir = r;
                    QVERIFY(satir);
                    hucreyeGel(sinavlar, satir, 1);
                    kutu(QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır."));
                    tikla(q, QStringLiteral("cmdaktar"));
                });
                tikla(p, QStringLiteral("Command3"));
                tikla(p, QStringLiteral("cmd_cikis"));
            });
        });
    }

    // The school's name changed in the exam's settings window and saved with the keyboard, the
    // focus still in the box (Alt+A), the window left with Alt+K: nothing is left unsaved to ask about.
    void kurumAdiniDegistir(const QString& ad)
    {
        menudenAc(*ana, QStringLiteral("S1"), [this, ad] {
            acilinca(QStringLiteral("frm_sabit_bilgiler"), [this, ad](QWidget* p) {
                kutuyaYaz(kontrol(p, QStringLiteral("Text1(0)")), ad);
                // The box takes the focus while it is up, as a box on the screen does.
                kutular->expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla gerçekleşti."),
                                 .whileShown = [](const BoxRequest&) {
                                     QDialog kutu;
                                     etkinlestir(&kutu);
                                 }});
                kisayolla(p, Qt::Key_A);
                kisayolla(p, Qt::Key_K);
            });
        });
    }

    // The sheets of an exam converted, then its late sheets added: thirty students and three.
    void kagitAdimlari(int sinavNo, int anahtarNo)
    {
        const int ilk = sinavNo * 1000 + 1;
        adim(sinavNo, QStringLiteral("kağıtlar"), [=, this] {
            sayfalariCevir(QStringLiteral("optik/%1").arg(sinavNo), kagitlar(anahtarNo, ilk, ilk + 29), true);
        });
        adim(sinavNo, QStringLiteral("geç gelen kağıtlar"), [=, this] {
            sayfalariCevir(QStringLiteral("optik/%1g").arg(sinavNo), kagitlar(anahtarNo, ilk + 30, ilk + 32), false);
        });
    }

    // An exam made from another's settings, its field map, its key and sheets; the definition
    // window opened from the menu, or from the command line over the exam before it.
    void kopyaSinavAdimlari(int sinavNo, int kaynak, bool komutSatirindan, const std::function<void()>& anahtar)
    {
        adim(sinavNo, QStringLiteral("tanım"), [=, this] {
            if (komutSatirindan)
                komutSatiriyla(sinavNo - 1, QStringLiteral("C2"), QStringLiteral("frmYeniSinav"), kopyaSinav(sinavNo, kaynak));
            else
                menudenAc(*ana, QStringLiteral("C2"), [=, this] { acilinca(QStringLiteral("frmYeniSinav"), kopyaSinav(sinavNo, kaynak)); });
        });
        QCOMPARE(ctx().AktifSinavNo, sinavNo);
        // The second exam's layout is copied and the third's deleted with its fields typed in.
        adim(sinavNo, QStringLiteral("optik form"), [=, this] { optikForm(sinavNo == 2 ? FormSonu::Kopyala : FormSonu::Sil); });
        QCOMPARE(kopyaFormSayisi(), sinavNo == 2 ? 1 : 0);
        adim(sinavNo, QStringLiteral("anahtar"), anahtar);
        kagitAdimlari(sinavNo, kaynak == 2 ? 2 : sinavNo);
    }

    // A function opened from the command line on exam `sinavNo` of 2026, as a program that starts
    // this one opens it: no login window, the function's window, then the program ends. The main
    // window afterwards takes up the year as the user left it.
    void komutSatiriyla(int sinavNo, const QString& anahtar, const QString& pencere,
                        const std::function<void(QWidget*)>& adimlar)
    {
        acilinca(pencere, adimlar);
        {
            Frm_Anaform komut{QStringLiteral("1:1:2026:%1:ali:gizli:%2:").arg(sinavNo).arg(anahtar)};
            QVERIFY_THROWS_EXCEPTION(ProgramEnded, komut.Form_Load());
        }
        ctx().KomutSatiriModu = false;
        ana->Form_Activate();
    }

    // One output of an exam: the exam made the working one, the function opened from the menu and
    // its window worked as `adimlar` says, as a step of the exam. False when the exam could not be
    // chosen.
    bool ciktiAl(int sinavNo, const QString& ad, const QString& anahtar, const QString& pencere,
                 const std::function<void(QWidget*)>& adimlar)
    {
        calismaSinavi(sinavNo);
        if (ctx().AktifSinavNo != sinavNo)
            return false;
        adim(sinavNo, ad, [&, this] { menudenAc(*ana, anahtar, [&, this] { acilinca(pencere, adimlar); }); });
        return true;
    }

    // The exam made the working one from the exam menu of the menu bar, as the user chooses it.
    void calismaSinavi(int sinavNo)
    {
        if (ctx().AktifSinavNo == sinavNo)
            return;
        QAction* oge = nullptr;
        for (QAction* a : gorunenler(*ana, QStringLiteral("SinavNoSec")))
            if (a->data().toString() == QString::number(sinavNo))
                oge = a;
        QVERIFY(oge);
        // An exam without an exam code asks for one; the user goes on without.
        const QPointer<QTimer> kod = pencereyiBekle(QStringLiteral("frk_sinavKodu"), [](QWidget* p) { tikla(p, QStringLiteral("cmd_cikis")); });
        menuCubugundanSec(*ana, oge);
        if (kod && kod->isActive())
            delete kod.data();
        QCOMPARE(ctx().AktifSinavNo, sinavNo);
    }

    // The exam's results exported to a workbook from the export window, every class ticked, and
    // the workbook read back: its rows, the header row first.
    QList<QStringList> exceleAktar(int sinavNo)
    {
        const QString dosya = kok->yol(QStringLiteral("cikti/sinav%1.xlsx").arg(sinavNo));
        QDir().mkpath(QFileInfo(dosya).path());
        QList<QStringList> satirlar;
        const bool secildi = ciktiAl(sinavNo, QStringLiteral("Excel aktarımı"), QStringLiteral("D16"), QStringLiteral("frmExcelExport"),
                                     [this, dosya](QWidget* p) {
                                         dosyalar->expect({.kind = FileDialogKind::Save, .answer = dosya});
                                         tikla(p, QStringLiteral("cmdAktar"));
                                         tikla(p, QStringLiteral("cmdCikis"));
                                     });
        if (!secildi || !QFile::exists(dosya))
            return satirlar;
        SpreadsheetReader okunan(dosya);
        for (int r = 1; r <= okunan.rowCount(); ++r) {
            QStringList h;
            for (int c = 1; !okunan.cell(c, 1).isEmpty(); ++c)
                h << okunan.cell(c, r);
            satirlar << h;
        }
        return satirlar;
    }

    // The mismatches of the exported workbook with the marking: each student's row by its number,
    // its counts, nets, score and ranks by their headers.
    QStringList excelFarklari(int sinavNo)
    {
        const QList<QStringList> satirlar = exceleAktar(sinavNo);
        if (satirlar.isEmpty())
            return {QStringLiteral("no workbook was written")};
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        // The workbook writes its headers in capitals without the Turkish letters.
        const auto baslik = [](const QString& b) {
            QString a = b.toUpper().trimmed();
            for (const auto& [tr, en] : {std::pair{u'İ', u'I'}, {u'Ğ', u'G'}, {u'Ü', u'U'}, {u'Ş', u'S'}, {u'Ö', u'O'}, {u'Ç', u'C'}})
                a.replace(QChar(tr), QChar(en));
            return a;
        };
        QStringList basliklar;
        for (const QString& b : satirlar.first())
            basliklar << baslik(b);
        const int noSutunu = basliklar.indexOf(baslik(QStringLiteral("Oğr. No.")));
        QStringList farklar;
        QSet<int> gorulen;
        for (const QStringList& satir : satirlar.mid(1)) {
            const int no = satir.value(noSutunu).toInt();
            gorulen.insert(no);
            if (!s.ogrenciler.contains(no)) {
                farklar << QStringLiteral("öğrenci %1 is not stored").arg(no);
                continue;
            }
            for (const ExcelSutunu& c : excelSutunlari()) {
                const int i = basliklar.indexOf(baslik(QString::fromUtf8(c.baslik)));
                if (i < 0) {
                    farklar << QStringLiteral("no column %1").arg(QString::fromUtf8(c.baslik));
                    continue;
                }
                const double beklenen = c.deger(s, s.ogrenciler.value(no));
                const double yazilan = sayiOku(satir.value(i));
                if (std::abs(beklenen - yazilan) > c.pay)
                    farklar << QStringLiteral("öğrenci %1, %2: %3 ≠ %4").arg(no).arg(QString::fromUtf8(c.baslik), satir.value(i)).arg(beklenen);
            }
        }
        for (int no : s.ogrenciler.keys())
            if (!gorulen.contains(no))
                farklar << QStringLiteral("öğrenci %1 is missing").arg(no);
        return farklar;
    }

    // The ranked list printed from its window, by score or in the order ticked: the preview's
    // pages read, each line of texts (items drawn at the same height) from left to right, then
    // the preview closed.
    QList<QStringList> siraliListe(int sinavNo, int sira = PuanaGore)
    {
        QList<QStringList> satirlar;
        ciktiAl(sinavNo, sira == PuanaGore ? QStringLiteral("sıralı liste") : QStringLiteral("sınıf sıralı liste"),
                QStringLiteral("D5"), QStringLiteral("frm_Genel_sirali_liste"),
                [this, &satirlar, sira](QWidget* p) {
                    if (sira != PuanaGore)
                        fareyleBas(kontrol<QRadioButton>(p, QStringLiteral("siralama(%1)").arg(sira)));
                    if (!report::Viewer::printerAvailable())
                        kutu(QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
                    onizlemeyiOku(static_cast<frm_Genel_sirali_liste*>(p), satirlar);
                    tikla(p, QStringLiteral("liste_al"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
        return satirlar;
    }

    // The mismatches of the printed ranked list with the marking: its headings as the layout
    // prints them, each student once, by score from the highest, and on each student's line the
    // counts and nets of the three courses, the total net, the score and the two ranks.
    QStringList siraliListeFarklari(int sinavNo)
    {
        const QList<QStringList> satirlar = siraliListe(sinavNo);
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        const QStringList basliklar{"Sıra",  "No",     "Sınıf",  "Ad Soyad", "Matematik", "Fen",       "Türkçe",
                                    "Sosyal", "Y.Dil", "Din K.", "Top. Net", "LGS PUANI", "Snf. Sıra", "Gn. Sıra"};
        if (!satirlar.contains(basliklar))
            return {QStringLiteral("no heading line %1").arg(basliklar.join(QLatin1Char('|')))};
        const auto yaz = [](double d) { return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); };
        const auto sayiYaz = [](int n) { return n ? QString::number(n) : QString(); };
        QStringList farklar;
        QList<int> gorulen;
        double onceki = 1e9;
        for (const QStringList& l : satirlar) {
            if (l.size() != 26 || !s.ogrenciler.contains(l.at(1).toInt()))
                continue;
            const bagimsiz::Ogrenci& o = s.ogrenciler[l.at(1).toInt()];
            gorulen << o.no;
            QList<std::pair<QString, QString>> hucreler;  // caption, expected
            const std::pair<const char*, QList<int>> gruplar[] = {{"Matematik", {2, 3}}, {"Fen", {4, 5, 6}}, {"Türkçe", {1}}};
            for (int g = 0; g < 3; ++g) {
                const auto& [ad, kodlar] = gruplar[g];
                int d = 0, y = 0;
                for (int k : kodlar) {
                    d += o.dogru.value(k);
                    y += o.yanlis.value(k);
                }
                hucreler << std::pair{QString::fromUtf8(ad) + QStringLiteral(" D"), sayiYaz(d)}
                         << std::pair{QString::fromUtf8(ad) + QStringLiteral(" Y"), sayiYaz(y)}
                         << std::pair{QString::fromUtf8(ad) + QStringLiteral(" Net"), yaz(s.net(o, kodlar))};
            }
            const int sutunlar[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 22, 23, 24, 25};
            hucreler << std::pair{QStringLiteral("Top. Net"), yaz(s.net(o, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))}
                     << std::pair{QStringLiteral("LGS PUANI"), QString::number(o.puan, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','))}
                     << std::pair{QStringLiteral("Snf. Sıra"), QString::number(o.sinifta)}
                     << std::pair{QStringLiteral("Gn. Sıra"), QString::number(o.genel)};
            for (int i = 0; i < hucreler.size(); ++i)
                if (l.at(sutunlar[i]) != hucreler[i].second)
                    farklar << QStringLiteral("öğrenci %1, %2: %3 ≠ %4").arg(o.no).arg(hucreler[i].first, l.at(sutunlar[i]), hucreler[i].second);
            if (o.puan > onceki + 1e-9)
                farklar << QStringLiteral("öğrenci %1 stands below a lower score").arg(o.no);
            onceki = o.puan;
        }
        for (int no : s.ogrenciler.keys())
            if (gorulen.count(no) != 1)
                farklar << QStringLiteral("öğrenci %1 printed %2 times").arg(no).arg(gorulen.count(no));
        return farklar;
    }

    // The ranked list by class: a class of each branch is a group of its own, its heading naming
    // the branch, holding every student of that class of that branch and no other, in one run of
    // pages.
    QStringList sinifSiraliListeFarklari(int sinavNo)
    {
        const QList<QStringList> satirlar = siraliListe(sinavNo, SinifaGore);
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QStringList farklar;
        QMap<QString, int> sayilar;
        QStringList sira;  // the headings in the order printed, each run once
        QString grup;
        for (const QStringList& l : satirlar) {
            if (l.size() >= 2 && l.at(0).trimmed() == QLatin1String("SINIF :")) {
                grup = l.at(1).trimmed();
                if (sira.isEmpty() || sira.last() != grup)
                    sira << grup;
                continue;
            }
            if (l.size() < 4 || !s.ogrenciler.contains(l.at(1).toInt()))
                continue;
            const bagimsiz::Ogrenci& o = s.ogrenciler[l.at(1).toInt()];
            const QString beklenen = QStringLiteral("%1 / %2").arg(bagimsiz::anahtar(o.sube), bagimsiz::anahtar(o.sinif));
            if (grup != beklenen)
                farklar << QStringLiteral("öğrenci %1 under \"%2\", of %3").arg(o.no).arg(grup, beklenen);
            ++sayilar[grup];
        }
        if (sira.size() != QSet<QString>(sira.cbegin(), sira.cend()).size())
            farklar << QStringLiteral("a class broken into several groups: %1").arg(sira.join(QLatin1Char(',')));
        if (sayilar != s.siniflar())
            for (auto it = s.siniflar().cbegin(); it != s.siniflar().cend(); ++it)
                if (sayilar.value(it.key()) != it.value())
                    farklar << QStringLiteral("%1: %2 lines of %3").arg(it.key()).arg(sayilar.value(it.key())).arg(it.value());
        return farklar;
    }

    // The report cards of every student of the exam, in number order, from the result-document
    // window: the card's pages read once its run has ended, each page's texts in reading order,
    // then its preview stopped.
    QList<QStringList> karneler(int sinavNo)
    {
        QList<QStringList> satirlar;
        ciktiAl(sinavNo, QStringLiteral("karneler"), QStringLiteral("D2"), QStringLiteral("frm_sinav_sonuc_belgesi"),
                [this, &satirlar](QWidget* p) {
                    auto* w = static_cast<frm_sinav_sonuc_belgesi*>(p);
                    fareyleBas(kontrol<QRadioButton>(p, QStringLiteral("siralama(0)")));
                    if (!report::Viewer::printerAvailable())
                        kutu(QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
                    KartCercevesi* kart = w->kart(QStringLiteral("ar_karnedik4"));
                    QObject::connect(kart, &report::Report::runFinished, p, [&satirlar, kart, p] {
                        QTimer::singleShot(0, p, [&satirlar, kart] {
                            for (const report::Page& sayfa : kart->pages()) {
                                QStringList metinler;
                                for (const QStringList& satir : sayfaSatirlari(sayfa))
                                    metinler << satir;
                                satirlar << metinler;
                            }
                            fareyleBas(kart->viewer().tool(DurdurAraci).button());
                        });
                    });
                    tikla(p, QStringLiteral("liste_al"));
                    QObject::disconnect(kart, &report::Report::runFinished, p, nullptr);
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
        return satirlar;
    }

    // The mismatches of Matematik's item analysis with the marking, every class ticked: on each
    // booklet row of a question the marks A to D, the blanks, rights and wrongs of that booklet's
    // students, and on the question's total row the blanks, rights and wrongs of all.
    QStringList maddeAnaliziFarklari(int sinavNo)
    {
        QList<QStringList> satirlar;
        ciktiAl(sinavNo, QStringLiteral("madde analizi"), QStringLiteral("D6"), QStringLiteral("frm_madde_analizi"),
                [&satirlar](QWidget* p) {
                    for (QCheckBox* sinif : static_cast<frm_madde_analizi*>(p)->siniflar().op_kurum)
                        if (sinif->isVisible())
                            isaretiAyarla(sinif, true);
                    tikla(p, QStringLiteral("op_ders(11)"));
                    tikla(p, QStringLiteral("madde_analizi"));
                    const GridTable& t = *kontrol<GridView>(p, QStringLiteral("Spread"))->table();
                    for (int r = 1; r <= t.maxRows(); ++r) {
                        QStringList h;
                        for (int c = 1; c <= t.maxCols(); ++c)
                            h << t.cellText(r, c);
                        satirlar << h;
                    }
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QMap<std::pair<int, QString>, std::array<int, 7>> beklenen = s.maddeSayilari(2);
        QMap<std::pair<int, QString>, std::array<int, 7>> toplamlar;
        for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
            for (int i = 4; i < 7; ++i)
                toplamlar[{it.key().first, QStringLiteral("TOPLAM")}][i] += it.value()[i];
        beklenen.insert(toplamlar);
        QStringList farklar;
        const char* const basliklar[] = {"A", "B", "C", "D", "Boş", "Doğru", "Yanlış"};
        for (const QStringList& h : satirlar) {
            const bool toplam = h.value(2) == QLatin1String("TOPLAM");
            const std::pair<int, QString> anahtar{h.value(29).toInt(), toplam ? h.value(2) : h.value(1)};
            const std::array<int, 7> n = beklenen.take(anahtar);
            for (int i = toplam ? 4 : 0; i < 7; ++i)
                if (h.value(3 + i).toInt() != n[i])
                    farklar << QStringLiteral("soru %1, %2, %3: %4 ≠ %5")
                                   .arg(anahtar.first)
                                   .arg(anahtar.second, QString::fromUtf8(basliklar[i]), h.value(3 + i))
                                   .arg(n[i]);
        }
        for (auto it = beklenen.cbegin(); it != beklenen.cend(); ++it)
            farklar << QStringLiteral("soru %1, %2: no row").arg(it.key().first).arg(it.key().second);
        return farklar;
    }

    // The class comparison of the exam from its window: its rows' class names, the closing row
    // left out. The two branches share their class names: each class of each branch is one row,
    // named with its branch.
    QStringList sinifKarsilastirmaFarklari(int sinavNo)
    {
        QStringList adlar;
        ciktiAl(sinavNo, QStringLiteral("sınıf karşılaştırması"), QStringLiteral("D15"), QStringLiteral("frm_mukayeseli_listeler"),
                [&adlar](QWidget* p) {
                    const GridTable& g = *kontrol<GridView>(p, QStringLiteral("sprSekizDers"))->table();
                    for (int r = 1; r < g.maxRows(); ++r)
                        adlar << g.cellText(r, 1);
                    tikla(p, QStringLiteral("Command3"));
                });
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QStringList farklar;
        QStringList beklenen = s.siniflar().keys();
        for (const QString& ad : adlar)
            if (!beklenen.removeOne(ad))
                farklar << QStringLiteral("\"%1\" is no class of a branch or is listed twice").arg(ad);
        for (const QString& ad : beklenen)
            farklar << QStringLiteral("\"%1\" is not listed").arg(ad);
        return farklar;
    }

    // The class net list of the first course from its window: each class of each branch one
    // line a course, named with its branch.
    QStringList sinifNetListesiFarklari(int sinavNo)
    {
        QList<QStringList> satirlar;
        ciktiAl(sinavNo, QStringLiteral("sınıf net listesi"), QStringLiteral("D12"), QStringLiteral("frm_DersNet_Listesi"),
                [this, &satirlar](QWidget* p) {
                    auto* w = static_cast<frm_DersNet_Listesi*>(p);
                    kutucugaTikla(kontrol<GridView>(p, QStringLiteral("sprDersler")), 1, 1);
                    fareyleBas(kontrol<QRadioButton>(p, QStringLiteral("Option2")));
                    if (!report::Viewer::printerAvailable())
                        kutu(QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
                    onizlemeyiOku(w, satirlar);
                    tikla(p, QStringLiteral("liste_al"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        // A line: the course, the class, its students taken, its success. A class of a branch
        // is listed once a course, with no more students than it has; the window's bound may leave
        // a class out.
        QMap<QString, QStringList> gorulen;
        QStringList farklar;
        for (const QStringList& l : satirlar) {
            if (l.size() != 4 || !l.at(1).contains(QStringLiteral(" / ")))
                continue;
            const QString ad = l.at(1).trimmed();
            if (!s.siniflar().contains(ad) || gorulen[l.at(0)].contains(ad))
                farklar << QStringLiteral("%1: \"%2\" is no class of a branch or is listed twice").arg(l.at(0), ad);
            else if (l.at(2).toInt() < 1 || l.at(2).toInt() > s.siniflar().value(ad))
                farklar << QStringLiteral("%1: \"%2\" counts %3 of its %4").arg(l.at(0), ad, l.at(2)).arg(s.siniflar().value(ad));
            gorulen[l.at(0)] << ad;
        }
        if (gorulen.isEmpty())
            farklar << QStringLiteral("no class line printed");
        return farklar;
    }

    // One student's card, its texts from his number on.
    static QStringList karteFarklari(const bagimsiz::Sinav& s, const bagimsiz::Ogrenci& o, const QStringList& m)
    {
        QStringList farklar;
        const auto karsilastir = [&](const QString& ne, const QString& yazilan, double beklenen, double pay) {
            if (std::abs(sayiOku(yazilan) - beklenen) > pay)
                farklar << QStringLiteral("öğrenci %1, %2: %3 ≠ %4").arg(o.no).arg(ne, yazilan).arg(beklenen);
        };
        const qsizetype p = m.indexOf(QStringLiteral("LGS :"));
        if (p < 0)
            return {QStringLiteral("öğrenci %1: no score on the card").arg(o.no)};
        karsilastir(QStringLiteral("puan"), m.value(p + 1), o.puan, 0.0006);
        karsilastir(QStringLiteral("genel sıra"), m.value(p + 2).section(u'/', 0, 0), o.genel, 0);
        karsilastir(QStringLiteral("öğrenci sayısı"), m.value(p + 2).section(u'/', 1), s.ogrenciler.size(), 0);
        karsilastir(QStringLiteral("sınıf sıra"), m.value(p + 3).section(u'/', 0, 0), o.sinifta, 0);
        // Beside the rank within the class and branch, the size of that class of that branch.
        karsilastir(QStringLiteral("sınıf mevcudu"), m.value(p + 3).section(u'/', 1), s.sinifMevcudu(o), 0);
        // The columns Türkçe, Matematik, Fen Bilgisi, three courses without questions, Toplam.
        const QList<QList<int>> gruplar{{1}, {2, 3}, {4, 5, 6}, {}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
        const std::pair<QString, std::function<double(const QList<int>&)>> satirlar[] = {
            {QStringLiteral("Doğru Sayısı"), [&](const QList<int>& k) { return double(say(o.dogru, k)); }},
            {QStringLiteral("Yanlış Sayısı"), [&](const QList<int>& k) { return double(say(o.yanlis, k)); }},
            {QStringLiteral("Net"), [&](const QList<int>& k) { return s.net(o, k); }}};
        for (const auto& [baslik, hesap] : satirlar) {
            const qsizetype b = m.indexOf(baslik, p);
            for (int g = 0; g < gruplar.size(); ++g)
                if (!gruplar[g].isEmpty())
                    karsilastir(QStringLiteral("%1 %2").arg(baslik).arg(g + 1), m.value(b + 1 + g), hesap(gruplar[g]), 0.0051);
        }
        return farklar;
    }

    // The mismatches of the printed report cards with the marking: on each student's card, read
    // by its captions, the score with the exam rank out of the exam's students and the class rank,
    // then the right and wrong counts and the nets of the three courses and of the total.
    QStringList karneFarklari(int sinavNo)
    {
        const QList<QStringList> sayfalar = karneler(sinavNo);
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
        QStringList farklar;
        QList<int> gorulen;
        // A page may hold more than one card: each begins at its student's number.
        for (const QStringList& m : sayfalar)
            for (qsizetype n = m.indexOf(QStringLiteral("Numarası")); n >= 0; n = m.indexOf(QStringLiteral("Numarası"), n + 1))
                if (const int no = m.value(n + 2).toInt(); s.ogrenciler.contains(no)) {
                    gorulen << no;
                    farklar << karteFarklari(s, s.ogrenciler[no], m.mid(n));
                }
        for (int no : s.ogrenciler.keys())
            if (gorulen.count(no) != 1)
                farklar << QStringLiteral("öğrenci %1 has %2 cards").arg(no).arg(gorulen.count(no));
        return farklar;
    }

    // Results sent by SMS: the loopback service, the marking when they were first sent, and each
    // message then sent (its number and text, as the sending window held them).
    std::unique_ptr<SahteSmsSunucusu> smsServisi;
    QMap<int, bagimsiz::Ogrenci> smsOncekiMarkalama;
    QSet<QString> ilkSmsler;

    static QString smsAnahtari(const QString& numara, const QString& metin) { return numara + QChar(0) + metin; }

    // The results of the working exam sent from the result SMS window, opened from the menu, in
    // the detailed style (a student's six courses, then his score): `once` is done in the window
    // once its students are fetched; `gonderirken` sees the sending window's rows before its run.
    void sonucSmsGonder(const std::function<void(QWidget*)>& once, const std::function<void(GridTable&)>& gonderirken)
    {
        menudenAc(*ana, QStringLiteral("K2"), [=, this] {
            acilinca(QStringLiteral("frm_SMS_SinavSonuc"), [=, this](QWidget* p) {
                fareyleBas(kontrol<QRadioButton>(p, QStringLiteral("Option10")));
                once(p);
                acilinca(QStringLiteral("Frm_SendSms"), [=](QWidget* g) {
                    gonderirken(*kontrol<GridView>(g, QStringLiteral("vaSpread1"))->table());
                    tikla(g, QStringLiteral("Cmd_SendSMS"));
                    tikla(g, QStringLiteral("Cmd_Exit"));
                });
                tikla(p, QStringLiteral("Command2"));
                tikla(p, QStringLiteral("Command1"));
            });
        });
    }

    // The numbers the SMS requests from the `ilk`-th on went to.
    QStringList smsNumaralari(qsizetype ilk) const
    {
        QStringList numaralar;
        for (const KayitliIstek& i : smsServisi->istekler().mid(ilk))
            numaralar << i.eleman("gsms").split(QChar(0xAE));
        return numaralar;
    }

    // Pre-registration in the third exam (S5): the course program's students, as many as
    // `ogrenciSayisi`, all moved to the list and saved.
    void onKayit(int ogrenciSayisi)
    {
        adim(3, QStringLiteral("ön kayıt"), [=, this] {
            menudenAc(*ana, QStringLiteral("S5"), [=, this] {
                acilinca(QStringLiteral("Frm_Ogr_Aktar"), [=, this](QWidget* p) {
                    GridTable* gelen = kontrol<GridView>(p, QStringLiteral("sprgelen"))->table();
                    QVERIFY(QTest::qWaitFor([=] { return gelen->maxRows() == ogrenciSayisi; }));
                    tikla(p, QStringLiteral("cmdaktar"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdkaydet"));
                    tikla(p, QStringLiteral("Command1"));
                });
            });
        });
    }

    // A student of the course program linked to the third exam, in the class given (his row
    // there written anew).
    void programdaSinif(int no, const QString& sinif) const
    {
        const QString dersane = kok->yol(QStringLiteral("dershane/DERSANE.MDB"));
        CoreTestRoot::sql(dersane, QStringLiteral("delete from OgrenciGenel where ogr_numarasi = ?"), {no});
        CoreTestRoot::sql(dersane, QStringLiteral("insert into OgrenciGenel (ogr_numarasi, ogr_ad, ogr_soyad, ogr_sinif, "
                                                  "ogr_program_turu, ogr_kayit_silindi) values (?, 'KAYITLI', ?, ?, 'LGS', 'HAYIR')"),
                          {no, QString::number(no), sinif});
    }

    // Registered students of class 7 of the third exam put in a branch in the students' window
    // (P3), each with the booklet his sheet will mark.
    void ogrenciSubesi(const QList<Kagit>& ogrenciler, const QString& sube)
    {
        adim(3, QStringLiteral("ön kayıtlıların şubesi"), [&, this] {
            menudenAc(*ana, QStringLiteral("P3"), [&, this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [&, this](QWidget* p) {
                    for (const Kagit& k : ogrenciler) {
                        kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QString::number(k.no));
                        tusaBas(p, Qt::Key_Return);
                        secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik")), k.kitap);
                        secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbSube")), sube);
                        kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                        tikla(p, QStringLiteral("cmdKaydet"));
                    }
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        for (const Kagit& k : ogrenciler)
            QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), k.no), sube + QStringLiteral("/7"));
    }

    // Columns of a student's row in the third exam, as one text.
    QString cevrimde(const QString& sutunlar, int no) const
    {
        return CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select %1 from cevrim where cev_ogrno = ?").arg(sutunlar), {no})
            .toString();
    }

    // The mismatches of the third exam with the marking after a step, the step named.
    QString sonucFarklari(const QString& ne) const
    {
        const QStringList farklar = adimHatalari.value(3) + kayitliSonucFarklari(3) + girmeyenSonuclari(3);
        return farklar.isEmpty() ? QString() : ne + QStringLiteral(": ") + farklar.mid(0, 12).join(QStringLiteral("; "));
    }

    // A run of the reader window (C4), opened from the menu, over the sheets put in its tray: the
    // record file the settings name, each sheet laid where the reader's active form reads its
    // fields. The exam holds registered students: the earlier reading is kept unasked. `once` is
    // done in the window before the press; with `tepsiBiter` the run reads every sheet.
    void okuyucudanOku(const QList<Kagit>& l, const std::function<void(QWidget*)>& once, bool tepsiBiter)
    {
        // The reader's form catalogue as the program ships it.
        const QString katalog = kok->yol(QStringLiteral("OpForm.Mdb"));
        if (!QFile::exists(katalog)) {
            QVERIFY(QFile::copy(kok->yol(QStringLiteral("OPFORM.MDX")), katalog));
            QFile(katalog).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        QHash<QString, std::pair<int, int>> yerler;  // field -> first and last column
        {
            auto vt = db::Database::open(katalog);
            auto rs = vt->openRecordset(QStringLiteral("select AlanAdi, AlanBaslama, AlanBitis from Alanlar where FormKodu = 'SBS119'"),
                                        db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                yerler.insert(rs->value(0).toString(), {rs->value(1).toInt(), rs->value(2).toInt()});
        }
        QStringList kayitlar;
        for (const Kagit& k : l) {
            QString s(240, QLatin1Char(' '));
            const auto koy = [&](const char* alan, const QString& metin) {
                const auto [bas, bit] = yerler.value(QString::fromUtf8(alan));
                s.replace(bas - 1, std::min<int>(metin.size(), bit - bas + 1), metin.left(bit - bas + 1));
            };
            koy("Öğrenci No", QString::number(k.no).rightJustified(5, QLatin1Char('0')));
            koy("Adı Soyadı", k.ad);
            koy("Sınıf", k.sinif);
            koy("Şube", k.sube);
            koy("Kitapçık", k.kitap);
            int bas = 0;
            for (const auto& [alan, d] : {std::pair{"Türkçe", dersler[0]}, {"Matematik", dersler[1]}, {"Fen Bilgisi", dersler[2]}}) {
                koy(alan, k.cevap.mid(bas, d.soru));
                bas += d.soru;
            }
            kayitlar << s;
        }
        const QString tepsi = kok->yol(QStringLiteral("okuyucu.txt"));
        QFile f(tepsi);
        QVERIFY(f.open(QIODevice::Append));
        f.write((kayitlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        f.close();
        ayarYaz(kok->yol(QStringLiteral("ayarlar.ini")), QStringLiteral("AYARLAR"), QStringLiteral("OkuyucuKayitDosyasi"), tepsi);
        menudenAc(*ana, QStringLiteral("C4"), [=, this] {
            acilinca(QStringLiteral("frm_cevrimoptikokuyucu"), [=, this](QWidget* p) {
                once(p);
                if (tepsiBiter)
                    kutu(QStringLiteral("Tepside kağıt bitti."), Answer::No);
                tikla(p, QStringLiteral("CmdOkut"));
                okuyucuHatalari = kontrol<QPlainTextEdit>(p, QStringLiteral("txtHatalar"))->toPlainText();
                kapatmaKutusunaBas(p);
            });
        });
    }
    QString okuyucuHatalari;  // the error list of the reader's last run

    // The past-exam window (D11) over the third exam, every class ticked by a click on its box:
    // its student list holds, once each, every student of those classes (each within its branch)
    // in the year's exams up to the third; each of `oncekiler`, clicked in it, shows his results
    // in each exam he sat, the counts, nets and score of that exam's marking.
    QStringList gecmisOgrenciListesiFarklari(const QList<int>& oncekiler)
    {
        QList<int> listelenen;
        QMap<int, QList<QStringList>> gecmisler;  // student -> the result table's rows
        calismaSinavi(3);
        adim(3, QStringLiteral("geçmiş sınavlar"), [&, this] {
            kutu(QStringLiteral("Bu işlem biraz uzun sürebilir.Lütfen tamam butonuna bastıktan sonra bekleyiniz."));
            menudenAc(*ana, QStringLiteral("D11"), [&, this] {
                acilinca(QStringLiteral("frm_gecmis"), [&](QWidget* p) {
                    auto* siniflar = kontrol<GridView>(p, QStringLiteral("sprS"));
                    for (int r = 1; r <= siniflar->table()->maxRows(); ++r)
                        kutucugaTikla(siniflar, r, 1);
                    auto* ogrenciler = kontrol<GridView>(p, QStringLiteral("spr1"));
                    for (const QString& no : sutunMetinleri(*ogrenciler->table(), 1))
                        listelenen << no.toInt();
                    const GridTable& puanlar = *kontrol<GridView>(p, QStringLiteral("VPuan"))->table();
                    for (int no : oncekiler) {
                        const qsizetype r = listelenen.indexOf(no);
                        if (r < 0)
                            continue;
                        hucreyeTikla(ogrenciler, int(r) + 1, 1);
                        for (int s = 1; s <= puanlar.maxRows(); ++s) {
                            QStringList satir;
                            for (int c = 1; c <= vpuan::SutunSayisi; ++c)
                                satir << puanlar.cellText(s, c);
                            gecmisler[no] << satir;
                        }
                    }
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        QStringList farklar = adimHatalari.value(3);
        // The classes offered are those of the third exam's students who sat, each within its
        // branch; every student of the year's exams in one of them is listed.
        const QMap<QString, int> siniflar = bagimsiz::puanla(sinavDb(3)).siniflar();
        QSet<int> beklenen;
        for (int sinavNo : {1, 2, 3}) {
            auto vt = db::Database::open(sinavDb(sinavNo));
            auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, cev_Sube, cev_ogrsnf from cevrim"), db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                if (siniflar.contains(QStringLiteral("%1 / %2").arg(bagimsiz::anahtar(rs->value(1).toString()),
                                                                    bagimsiz::anahtar(rs->value(2).toString()))))
                    beklenen.insert(rs->value(0).toInt());
        }
        for (int no : beklenen)
            if (listelenen.count(no) != 1)
                farklar << QStringLiteral("D11 lists öğrenci %1 %2 times").arg(no).arg(listelenen.count(no));
        for (int no : listelenen)
            if (!beklenen.contains(no))
                farklar << QStringLiteral("D11 lists öğrenci %1, of no ticked class").arg(no);
        // The student's exams: his own earlier one and the third.
        const std::pair<int, QList<int>> gruplar[] = {{vpuan::TurD, {1}}, {vpuan::TurD + 3, {2, 3}}, {vpuan::TurD + 6, {4, 5, 6}}};
        for (int no : oncekiler) {
            QList<int> sinavlar;
            for (const QStringList& satir : gecmisler.value(no)) {
                const int sinavNo = satir.value(vpuan::SinavNo - 1).toInt();
                sinavlar << sinavNo;
                const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(sinavNo));
                if (!s.ogrenciler.contains(no)) {
                    farklar << QStringLiteral("D11: öğrenci %1 did not sit exam %2").arg(no).arg(sinavNo);
                    continue;
                }
                const bagimsiz::Ogrenci& o = s.ogrenciler[no];
                const auto karsilastir = [&](const QString& ne, int sutun, double beklenenDeger, double pay) {
                    if (std::abs(sayiOku(satir.value(sutun - 1)) - beklenenDeger) > pay)
                        farklar << QStringLiteral("D11: öğrenci %1, sınav %2, %3: %4 ≠ %5")
                                       .arg(no)
                                       .arg(sinavNo)
                                       .arg(ne, satir.value(sutun - 1))
                                       .arg(beklenenDeger);
                };
                for (const auto& [sutun, kodlar] : gruplar) {
                    karsilastir(QStringLiteral("doğru %1").arg(sutun), sutun, say(o.dogru, kodlar), 0);
                    karsilastir(QStringLiteral("yanlış %1").arg(sutun), sutun + 1, say(o.yanlis, kodlar), 0);
                    karsilastir(QStringLiteral("net %1").arg(sutun), sutun + 2, s.net(o, kodlar), 0.0051);
                }
                karsilastir(QStringLiteral("toplam net"), vpuan::ToplamNet, s.net(o, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0.0051);
                karsilastir(QStringLiteral("puan"), vpuan::LgsPuan, o.puan, 0.0006);
            }
            std::sort(sinavlar.begin(), sinavlar.end());
            const QList<int> oturdugu{no / 1000, 3};
            if (sinavlar != oturdugu)
            {
                QStringList l;
                for (int sinavNo : sinavlar)
                    l << QString::number(sinavNo);
                farklar << QStringLiteral("D11: öğrenci %1 shows exams %2").arg(no).arg(l.join(QLatin1Char(' ')));
            }
        }
        return farklar;
    }

private slots:
    void initTestCase()
    {
        kok = std::make_unique<ShellTestRoot>();
        dosyalar = std::make_unique<ScriptedFileDialogService>();
        kok->kullaniciEkle(QStringLiteral("ali"), QStringLiteral("gizli"), ShellTestRoot::tumHaklar());
        ctx().AktifYil = QStringLiteral("2026");
        SinavKatalogunuHazirla();
        PencereKancalariniKur();
        ana = std::make_unique<Frm_Anaform>(QString());
        ana->MenuAgaciniOlustur();
        girisYap(*ana);
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
    }

    // The first exam: the main window offers it on a year without one; its settings, courses,
    // booklets A and B and the rule of four wrongs typed; the field map from the standard
    // layout; the key typed into the grid; the sheets converted.
    void ilkSinav()
    {
        adim(1, QStringLiteral("tanım"), [this] {
        kutular->expect({.textContains = QStringLiteral("Yeni bir sınav tanımlamak ister misiniz?"),
                             .answer = Answer::Yes,
                             .whileShown = [this](const BoxRequest&) {
                                 kutu(QStringLiteral("Seçilen yıla ait sınav bulunamadı."));
                                 acilinca(QStringLiteral("frmYeniSinav"), [this](QWidget* p) {
                                     kutu(QStringLiteral("İstediğiniz sınavın bilgilerini seçerek yeni sınava aktarabilirsiniz."));
                                     tikla(p, QStringLiteral("cmdYeni"));
                                     kutuyaYaz(kontrol(p, QStringLiteral("txtKurum")), QStringLiteral("Deneme Ortaokulu"));
                                     kutuyaYaz(kontrol(p, QStringLiteral("txtSehir")), QStringLiteral("İzmir"));
                                     kutuyaYaz(kontrol(p, QStringLiteral("txtSinavAciklama")), QStringLiteral("1. Deneme"));
                                     kutuyaYaz(kontrol(p, QStringLiteral("mskSinavTarihi")), QStringLiteral("10.10.2026"));
                                     kutuyaYaz(kontrol(p, QStringLiteral("txtYanlis")), QStringLiteral("4"));
                                     for (const char* ad : {"Chk_Kitapcik(2)", "Chk_Kitapcik(3)"})
                                         isaretiAyarla(kontrol<QAbstractButton>(p, QLatin1String(ad)), false);
                                     soruSayilari(p);
                                     kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                                     tikla(p, QStringLiteral("cmdKaydet"));
                                     tikla(p, QStringLiteral("cmdCikis"));
                                 });
                             }});
        ana->Form_Activate();
        });
        QCOMPARE(ctx().AktifSinavNo, 1);
        adim(1, QStringLiteral("optik form"), [this] { optikForm(); });
        adim(1, QStringLiteral("anahtar"), [this] { anahtarYaz(1); });
        kagitAdimlari(1, 1);
        adim(1, QStringLiteral("sabit bilgiler"), [this] { kurumAdiniDegistir(QStringLiteral("Deneme Ortaokulu Merkez")); });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(1), QStringLiteral("select Sb_OkulIsim from SabitBilgiler")).toString(),
                 QStringLiteral("Deneme Ortaokulu Merkez"));
    }

    // The second exam from the first's settings; its key from a workbook.
    void ikinciSinav()
    {
        kopyaSinavAdimlari(2, 1, false, [this] { anahtarExceldenAktar(2); });
    }

    // The third exam from the second's settings, defined from the command line; its key taken
    // from the second exam and its sheets marked against it.
    void ucuncuSinav()
    {
        kopyaSinavAdimlari(3, 2, true, [this] { anahtarDigerSinavdan(2); });
    }

    // Students of the third exam without a sheet: two registered from the course program linked in
    // its window, who never sit, and one typed into the students' window before his sheet, which
    // comes later with the late sheets. Only those who sat are scored and ranked, after each step.
    void sinavaGirmeyenler()
    {
        const QString dersane = bagli::BagliVeritabaniKurucu(kok->yol(QStringLiteral("dershane")), QStringLiteral("DERSANE.MDB"))
                                    .ogrenciGenel({
                                        {{"ogr_numarasi", 3101}, {"ogr_ad", "KAYITLI"}, {"ogr_soyad", "BIR"}, {"ogr_sinif", "8"},
                                         {"ogr_program_turu", "LGS"}, {"ogr_kayit_silindi", "HAYIR"}},
                                        {{"ogr_numarasi", 3102}, {"ogr_ad", "KAYITLI"}, {"ogr_soyad", "IKI"}, {"ogr_sinif", "8"},
                                         {"ogr_program_turu", "LGS"}, {"ogr_kayit_silindi", "HAYIR"}},
                                    })
                                    .dosya;
        adim(3, QStringLiteral("bağlantılı program"), [this, dersane] {
            menudenAc(*ana, QStringLiteral("S4"), [this, dersane] {
                acilinca(QStringLiteral("frm_Program_Tanimlama"), [this, dersane](QWidget* p) {
                    auto* v = kontrol<GridView>(p, QStringLiteral("spr_prg"));
                    bosAlanaTikla(v);
                    tusaBas(p, Qt::Key_F2);
                    hucreyeYazarakGir(v, 1, 1, QStringLiteral("Merkez Dersane"));
                    dosyalar->expect({.kind = FileDialogKind::Open, .answer = dersane});
                    hucreyeCiftTikla(v, 1, 2);
                    if (v->table()->cellText(1, 4) != QLatin1String("1"))
                        kutucugaTikla(v, 1, 4);
                    tikla(p, QStringLiteral("cmd_kaydet"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        adim(3, QStringLiteral("ön kayıt"), [this] {
            menudenAc(*ana, QStringLiteral("S5"), [this] {
                acilinca(QStringLiteral("Frm_Ogr_Aktar"), [this](QWidget* p) {
                    // The linked program's students come in when the window first becomes active.
                    GridTable* gelen = kontrol<GridView>(p, QStringLiteral("sprgelen"))->table();
                    QVERIFY(QTest::qWaitFor([gelen] { return gelen->maxRows() == 2; }));
                    tikla(p, QStringLiteral("cmdaktar"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdkaydet"));
                    tikla(p, QStringLiteral("Command1"));
                });
            });
        });
        adim(3, QStringLiteral("kağıdından önce yazılan öğrenci"), [this] {
            menudenAc(*ana, QStringLiteral("P3"), [this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [this](QWidget* p) {
                    tikla(p, QStringLiteral("cmdYeni"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QStringLiteral("3034"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtAdSoyad")), QStringLiteral("OGRENCI 3034"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtSinif")), QStringLiteral("8"));
                    // Class 8 stands in both branches: his own, as his sheet will say, is picked.
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbSube")), QStringLiteral("A"));
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select count(*) from cevrim where cev_ogrno in (3034, 3101, 3102)"))
                     .toInt(),
                 3);
        QStringList farklar = kayitliSonucFarklari(3) + girmeyenSonuclari(3);
        adim(3, QStringLiteral("geç gelen kağıdı"), [this] {
            sayfalariCevir(QStringLiteral("optik/3y"), kagitlar(3, 3034, 3034), false);
        });
        QVERIFY(bagimsiz::puanla(sinavDb(3)).ogrenciler.contains(3034));
        farklar << kayitliSonucFarklari(3) << girmeyenSonuclari(3) << adimHatalari.value(3);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // The third exam's results sent by SMS before its corrections: the account's name and
    // password saved from the exam settings window, each student's phone typed into the result
    // window, the students fetched again and every message sent.
    void sonuclarSmsIle()
    {
        const qsizetype oncekiHatalar = adimHatalari.value(3).size();
        smsServisi = std::make_unique<SahteSmsSunucusu>(QStringList{});
        ayarYaz(kok->yol(QStringLiteral("ayarlar.ini")), QStringLiteral("AYARLAR"), QStringLiteral("SmsServisAdresi"),
                smsServisi->adres());
        adim(3, QStringLiteral("SMS bilgileri"), [this] {
            menudenAc(*ana, QStringLiteral("S1"), [this] {
                acilinca(QStringLiteral("frm_sabit_bilgiler"), [this](QWidget* p) {
                    acilinca(QStringLiteral("frmSmsSabitleri"), [this](QWidget* s) {
                        kutuyaYaz(kontrol(s, QStringLiteral("txtSMSUserName")), QStringLiteral("okul"));
                        kutuyaYaz(kontrol(s, QStringLiteral("txtSMSPassword")), QStringLiteral("gizli"));
                        kutu(QStringLiteral("SMS Bilgilerini kayıt işlemi başarıyla tamamlandı."));
                        tikla(s, QStringLiteral("cmdKaydet"));
                        tikla(s, QStringLiteral("cmdCloseSMS"));
                    });
                    tikla(p, QStringLiteral("cmdSMSSettings"));
                    kisayolla(p, Qt::Key_K);
                });
            });
        });
        smsOncekiMarkalama = bagimsiz::puanla(sinavDb(3)).ogrenciler;
        QStringList yanitlar;
        for (int i = 1; i <= 20; ++i)
            yanitlar << QStringLiteral("OK 91%1").arg(i);
        smsServisi->sirala(yanitlar);
        adim(3, QStringLiteral("sonuçlar SMS ile"), [this] {
            sonucSmsGonder(
                [](QWidget* p) {
                    auto* v = kontrol<GridView>(p, QStringLiteral("SprOgrenci"));
                    for (int r = 1; r <= v->table()->maxRows(); ++r)
                        hucreyeYaz(v, r, 6, QStringLiteral("0532%1").arg(v->table()->cellText(r, 2).toInt(), 7, 10, QLatin1Char('0')));
                    tikla(p, QStringLiteral("Command5"));
                },
                [this](GridTable& t) {
                    for (int r = 1; r <= t.maxRows(); ++r) {
                        ilkSmsler.insert(smsAnahtari(t.cellText(r, 6), t.cellText(r, 7)));
                        // The score stands past the 250 characters the log's text column keeps.
                        QVERIFY2(t.cellText(r, 7).lastIndexOf(QStringLiteral(" puan almistir.")) > 250,
                                 qPrintable(t.cellText(r, 7)));
                    }
                });
        });
        QCOMPARE(smsNumaralari(0).size(), ilkSmsler.size());
        QVERIFY(ilkSmsler.size() >= smsOncekiMarkalama.size());
        const QStringList hatalar = adimHatalari.value(3).mid(oncekiHatalar);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QStringLiteral("; "))));
    }

    // Corrections to the third exam: in the students' window one student's booklet changed and
    // another's answer corrected in his answers window, in the key window one key letter changed;
    // each window says that the exam must be recalculated, and is.
    void duzeltmeler()
    {
        const QStringList sorgular{QStringLiteral("select kitapcinsi from cevrim where cev_ogrno = 3005"),
                                   QStringLiteral("select ogr_cevap from OgrenciCevaplari where ogr_numara = 3007"),
                                   QStringLiteral("select k_cevap_A || k_cevap_B from Kitap where k_derskodu = 1 and k_orjsoruno = 2")};
        QStringList once;
        for (const QString& q : sorgular)
            once << CoreTestRoot::tekDeger(sinavDb(3), q).toString();
        adim(3, QStringLiteral("kitapçık ve cevap düzeltmesi"), [this] {
            menudenAc(*ana, QStringLiteral("P3"), [this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [this](QWidget* p) {
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QStringLiteral("3005"));
                    tusaBas(p, Qt::Key_Return);
                    auto* kitap = kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik"));
                    secenekSec(kitap, kitap->currentText() == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A"));
                    kutu(QStringLiteral("Kitapçık bilgisini değiştirdiniz.\r\nLütfen hesaplama işlemini yeniden yapınız."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QStringLiteral("3007"));
                    tusaBas(p, Qt::Key_Return);
                    acilinca(QStringLiteral("frmOgrenciCevaplari"), [this](QWidget* c) {
                        auto* dersler = kontrol<GridView>(c, QStringLiteral("sprDersler"));
                        for (int r = 1; r <= dersler->table()->maxRows(); ++r)
                            if (dersler->table()->cellText(r, 3) == QLatin1String("2"))
                                hucreyeGel(dersler, r, 1);
                        auto* cevaplar = kontrol<GridView>(c, QStringLiteral("sprCevaplar"));
                        const QString eski = cevaplar->table()->cellText(3, 1);
                        hucreyeGel(cevaplar, 3, 1);
                        QTest::keyClick(cevaplar, Qt::Key_F2);
                        QWidget* kutucuk = QApplication::focusWidget();
                        QVERIFY(kutucuk != cevaplar);
                        QTest::keyClick(kutucuk, Qt::Key_End);
                        QTest::keyClick(kutucuk, Qt::Key_Backspace);
                        QTest::keyClicks(kutucuk, eski == QLatin1String("D") ? QStringLiteral("A") : QStringLiteral("D"));
                        QTest::keyClick(kutucuk, Qt::Key_Return);
                        kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.\r\nHesaplama işlemini tekrar yapınız."));
                        kisayolla(c, Qt::Key_A);
                        tikla(c, QStringLiteral("cmdCikis"));
                    });
                    tikla(p, QStringLiteral("cmdCevaplar"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        adim(3, QStringLiteral("anahtar harfi düzeltmesi"), [this] {
            menudenAc(*ana, QStringLiteral("C1"), [this] {
                acilinca(QStringLiteral("frm_cevapanahtari"), [this](QWidget* p) {
                    auto* izgara = kontrol<GridView>(p, QStringLiteral("spread"));
                    // Türkçe's second question: booklet A's letter, carried to booklet B's place.
                    const QString eski = izgara->table()->cellText(2, 6);
                    hucreyeGel(izgara, 2, 6);
                    kutu(QStringLiteral("A kitabına ait cevap bilgisini değiştirdiniz."), Answer::Yes);
                    klavyeyleYaz(p, eski == QLatin1String("C") ? QStringLiteral("D") : QStringLiteral("C"));
                    kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.\r\nHesaplama işlemini tekrar yapınız."));
                    tikla(p, QStringLiteral("cmd_kaydet"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        for (int i = 0; i < sorgular.size(); ++i)
            QVERIFY2(CoreTestRoot::tekDeger(sinavDb(3), sorgular[i]).toString() != once[i], qPrintable(sorgular[i]));
    }

    // The third exam recalculated in the reader's window, opened from the command line.
    void yenidenHesaplama()
    {
        adim(3, QStringLiteral("yeniden hesaplama"), [this] {
            komutSatiriyla(3, QStringLiteral("C4"), QStringLiteral("frm_cevrimoptikokuyucu"), [this](QWidget* p) {
                tikla(p, QStringLiteral("Command9"));
                kapatmaKutusunaBas(p);
            });
        });
    }

    // The third exam's results sent again after its corrections and recalculation: a message
    // goes again exactly where the student's marking changed; the others, unchanged, are asked
    // about as sent before, and the user keeps them back.
    void duzeltilenSonuclarSmsIle()
    {
        QVERIFY(smsServisi);
        QSet<int> degisen;
        const QMap<int, bagimsiz::Ogrenci> simdi = bagimsiz::puanla(sinavDb(3)).ogrenciler;
        for (auto it = simdi.cbegin(); it != simdi.cend(); ++it) {
            const bagimsiz::Ogrenci o = smsOncekiMarkalama.value(it.key());
            if (!smsOncekiMarkalama.contains(it.key()) || o.dogru != it->dogru || o.yanlis != it->yanlis ||
                qAbs(o.puan - it->puan) > 1e-9)
                degisen << it.key();
        }
        QVERIFY(!degisen.isEmpty());
        const qsizetype oncekiHatalar = adimHatalari.value(3).size();
        const qsizetype onceki = smsServisi->istekler().size();
        QSet<int> listede;
        int ayni = 0;
        adim(3, QStringLiteral("düzeltilen sonuçlar SMS ile"), [&, this] {
            sonucSmsGonder([](QWidget*) {}, [&, this](GridTable& t) {
                for (int r = 1; r <= t.maxRows(); ++r) {
                    listede << t.cellText(r, 1).toInt();
                    ayni += ilkSmsler.contains(smsAnahtari(t.cellText(r, 6), t.cellText(r, 7))) ? 1 : 0;
                }
                if (ayni > 0)
                    kutu(QStringLiteral("Bu mesajlardan %1 tanesi aynı numaraya daha önce gönderilmiş (SMS kayıtlarında var).\r\n"
                                        "Bu mesajlar yeniden gönderilsin mi?")
                             .arg(ayni),
                         Answer::No);
            });
        });
        QSet<int> gidenler;
        for (const QString& numara : smsNumaralari(onceki))
            gidenler << numara.right(7).toInt();
        QCOMPARE(gidenler, degisen & listede);
        QCOMPARE(ayni, listede.size() - gidenler.size());
        const QStringList hatalar = adimHatalari.value(3).mid(oncekiHatalar);
        QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join(QStringLiteral("; "))));
    }

    // After the evaluation, with no recalculation after: in the second exam the first student
    // deleted and the first of a class moved to another class in the students' window, in the
    // first exam the first student deleted from the review list's menu. Every rank, count and
    // card compared below is the one the exam holds right after.
    void silmeVeSinifDuzeltmesi()
    {
        const auto no = [this](int sinavNo, const QString& kosul) {
            return CoreTestRoot::tekDeger(sinavDb(sinavNo), QStringLiteral("select cev_ogrno from cevrim where %1 order by cev_ogrno").arg(kosul))
                .toInt();
        };
        calismaSinavi(2);
        const int ilk = no(2, QStringLiteral("cev_der_top = 1"));
        const int sinifBirincisi = no(2, QStringLiteral("cev_sin_top = 1 and cev_ogrsnf = '8' and cev_der_top <> 1"));
        QVERIFY(ilk != 0 && sinifBirincisi != 0);
        adim(2, QStringLiteral("öğrenci silme ve sınıf düzeltmesi"), [=, this] {
            menudenAc(*ana, QStringLiteral("P3"), [=, this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [=, this](QWidget* p) {
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QString::number(ilk));
                    tusaBas(p, Qt::Key_Return);
                    kutu(QStringLiteral("Üzerinde bulunduğunuz öğrenci kaydını silinecektir."), Answer::Yes);
                    kutu(QStringLiteral("Silme işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdSil"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QString::number(sinifBirincisi));
                    tusaBas(p, Qt::Key_Return);
                    kutuyaYaz(kontrol(p, QStringLiteral("txtSinif")), QStringLiteral("7"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(2), QStringLiteral("select count(*) from cevrim where cev_ogrno = ?"), {ilk}).toInt(), 0);
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(2), QStringLiteral("select cev_ogrsnf from cevrim where cev_ogrno = ?"), {sinifBirincisi})
                     .toString(),
                 QStringLiteral("7"));

        calismaSinavi(1);
        const int ilk1 = no(1, QStringLiteral("cev_der_top = 1"));
        adim(1, QStringLiteral("kontrol listesinde silme"), [=, this] {
            menudenAc(*ana, QStringLiteral("P2"), [=, this] {
                acilinca(QStringLiteral("frm_data_kontrol"), [=, this](QWidget* p) {
                    auto* v = kontrol<GridView>(p, QStringLiteral("spread"));
                    etkinlestir(p);
                    // The list is filled when the window first shows.
                    QVERIFY(QTest::qWaitFor([v] { return v->table()->maxRows() > 0; }));
                    int r = 1;
                    while (r < v->table()->maxRows() && v->table()->cellText(r, 1).toInt() != ilk1)
                        ++r;
                    kutu(QStringLiteral("isimli öğrenci silinecek!"), Answer::Yes);
                    hucreyeSagTikla(v, r, 2);
                    QMenu* menu = qobject_cast<frm_data_kontrol*>(p)->MnuAnaOgrSil();
                    menudenSec(menu, menu->actions().first());
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(1), QStringLiteral("select count(*) from cevrim where cev_ogrno = ?"), {ilk1}).toInt(), 0);
    }

    // ---- Students registered before their sheets, a sheet without a booklet, ranks moved by one
    // student at a time, and the past exams of the year ------------------------------------------
    // In the third exam, after its corrections and with no recalculation after: the linked course
    // program lists a student who sat in class 7 as class 8, and two yet to sit in class 7; their
    // pre-registration (S5) moves the first to class 8 of his branch, and the school puts the two
    // others in branch A in the students' window (P3). Late sheets then come: theirs, both saying
    // class 8, one of no branch and one of branch B (the registered class and branch stand); one
    // with no booklet marked, in booklet B; and the sheets of a student of each earlier exam,
    // under his number. A student is moved to the other branch in the students' window, and the
    // course program moves two students at once for a second pre-registration. After each step
    // every stored count, score and rank is the marking's. Then the past-exam window (D11) lists
    // the students of the year's exams and shows each earlier student's results in both his exams.
    void onKayitVeSiraHareketleri()
    {
        calismaSinavi(3);
        QString fark;

        // Who moves: 3005 sat in class 7 of branch A; 3036 and 3039 are not yet in the exam.
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3005), QStringLiteral("A/7"));
        for (const auto& [no, sinif] : {std::pair{3005, "8"}, {3036, "7"}, {3039, "7"}})
            programdaSinif(no, QString::fromLatin1(sinif));
        onKayit(5);
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3005), QStringLiteral("A/8"));
        fark = sonucFarklari(QStringLiteral("ön kayıt"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));

        // The course program names no branch, and class 7 stands in both: the school puts the
        // two registered students in branch A, with the booklets they will mark, in the
        // students' window.
        const QList<Kagit> kayitlilar = kagitlar(2, 3036, 3039);
        ogrenciSubesi({kayitlilar.first(), kayitlilar.last()}, QStringLiteral("A"));

        // The late sheets: the registered students' as class 8, of no branch and of branch B; a
        // sheet of booklet B with its booklet left blank; and a student of each earlier exam.
        const auto ilkOgrenci = [this](int sinavNo) {
            return CoreTestRoot::tekDeger(sinavDb(sinavNo), QStringLiteral("select min(cev_ogrno) from cevrim")).toInt();
        };
        const QList<int> oncekiler{ilkOgrenci(1), ilkOgrenci(2)};
        Kagit subesiz = kayitlilar[0], baskaSubeli = kayitlilar[3], kitapsiz = kayitlilar[2];
        subesiz.sinif = baskaSubeli.sinif = QStringLiteral("8");
        subesiz.sube.clear();
        baskaSubeli.sube = QStringLiteral("B");
        QCOMPARE(kitapsiz.kitap, QStringLiteral("B"));
        kitapsiz.kitap.clear();
        QList<Kagit> gelen{subesiz, baskaSubeli, kitapsiz};
        for (int no : oncekiler)
            gelen << kagitlar(2, no, no);
        adim(3, QStringLiteral("ön kayıtlıların ve kitapçıksız kağıtlar"),
             [&, this] { sayfalariCevir(QStringLiteral("optik/3on"), gelen, false); });
        for (int no : {3036, 3039})
            QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), no), QStringLiteral("A/7"));
        QCOMPARE(cevrimde(QStringLiteral("kitapcinsi"), 3038), QStringLiteral("B"));
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select ogr_kitap from OgrenciCevaplari where ogr_numara = 3038"))
                     .toString(),
                 QStringLiteral("B"));
        fark = sonucFarklari(QStringLiteral("geç gelen kağıtlar"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));

        // 3010, class 7 of branch A, moved to branch B in the students' window.
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3010), QStringLiteral("A/7"));
        adim(3, QStringLiteral("şube değişikliği"), [this] {
            menudenAc(*ana, QStringLiteral("P3"), [this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [this](QWidget* p) {
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QStringLiteral("3010"));
                    tusaBas(p, Qt::Key_Return);
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbSube")), QStringLiteral("B"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3010), QStringLiteral("B/7"));
        fark = sonucFarklari(QStringLiteral("şube değişikliği"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));

        // Two who sat moved at once: 3005 back to class 7, 3036 to class 8.
        programdaSinif(3005, QStringLiteral("7"));
        programdaSinif(3036, QStringLiteral("8"));
        onKayit(5);
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3005), QStringLiteral("A/7"));
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3036), QStringLiteral("A/8"));
        fark = sonucFarklari(QStringLiteral("iki öğrencinin ön kaydı"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));

        QStringList farklar = gecmisOgrenciListesiFarklari(oncekiler);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // ---- The reader's road: a registered student and a sheet without a booklet ----------------
    // The course program lists one more student of the third exam, in class 7; registered (S5),
    // he is put in branch A in the students' window. The reader (C4), with the coding checked,
    // reads his sheet, which says class 8 of branch B, and then a sheet of booklet B with no
    // booklet marked: it stores the first in his registered class and branch, and refuses the
    // second, naming the booklet its answers point to; the results stand as the marking says.
    // That sheet, put back in the tray, is read with the coding check cleared: it is stored in
    // booklet B, and the run's recalculation leaves every result the marking's.
    void okuyucuOnKayitliVeKitapciksiz()
    {
        calismaSinavi(3);
        programdaSinif(3053, QStringLiteral("7"));
        onKayit(6);
        const QList<Kagit> gelen = kagitlar(2, 3053, 3054);
        ogrenciSubesi({gelen.first()}, QStringLiteral("A"));
        Kagit kayitli = gelen.first(), kitapsiz = gelen.last();
        kayitli.sinif = QStringLiteral("8");
        kayitli.sube = QStringLiteral("B");
        QCOMPARE(kitapsiz.kitap, QStringLiteral("B"));
        kitapsiz.kitap.clear();
        adim(3, QStringLiteral("okuyucuda ön kayıtlı ve kitapçıksız kağıt"), [&, this] {
            okuyucudanOku({kayitli, kitapsiz}, [](QWidget*) {}, false);
        });
        QCOMPARE(cevrimde(QStringLiteral("cev_Sube || '/' || cev_ogrsnf"), 3053), QStringLiteral("A/7"));
        QCOMPARE(cevrimde(QStringLiteral("count(*)"), 3054), QStringLiteral("0"));
        QVERIFY2(okuyucuHatalari.contains(QStringLiteral("Kitapçık türü kodlanmamış (cevaplara göre \"B\" kitapçığı)")),
                 qPrintable(okuyucuHatalari));
        QString fark = sonucFarklari(QStringLiteral("okuyucu, reddedilen kağıtta duran okuma"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));
        adim(3, QStringLiteral("okuyucuda kodlama denetimsiz kitapçıksız kağıt"), [&, this] {
            okuyucudanOku({kitapsiz}, [](QWidget* p) { isaretiAyarla(kontrol<QCheckBox>(p, QStringLiteral("Check1(4)")), false); }, true);
        });
        QCOMPARE(cevrimde(QStringLiteral("kitapcinsi"), 3054), QStringLiteral("B"));
        fark = sonucFarklari(QStringLiteral("okuyucu"));
        QVERIFY2(fark.isEmpty(), qPrintable(fark));
    }

    // Every exam's stored results against the marking of its stored answers.
    void sonuclar_data()
    {
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<QString>("cikti");
        for (int no : {1, 2, 3})
            for (const char* cikti : {"adımlar", "kayıtlı sonuçlar", "sıralı liste", "karneler", "madde analizi", "Excel aktarımı",
                                      "sınıf karşılaştırması", "sınıf sıralı liste", "sınıf net listesi"})
                QTest::addRow("sınav %d, %s", no, cikti) << no << QString::fromUtf8(cikti);
    }
    void sonuclar()
    {
        QFETCH(int, sinavNo);
        QFETCH(QString, cikti);
        const QStringList farklar = cikti == QStringLiteral("adımlar")            ? adimHatalari.value(sinavNo)
                                    : cikti == QStringLiteral("kayıtlı sonuçlar") ? kayitliSonucFarklari(sinavNo)
                                    : cikti == QStringLiteral("sıralı liste")     ? siraliListeFarklari(sinavNo)
                                    : cikti == QStringLiteral("karneler")         ? karneFarklari(sinavNo)
                                    : cikti == QStringLiteral("madde analizi")    ? maddeAnaliziFarklari(sinavNo)
                                    : cikti == QStringLiteral("sınıf karşılaştırması") ? sinifKarsilastirmaFarklari(sinavNo)
                                    : cikti == QStringLiteral("sınıf sıralı liste") ? sinifSiraliListeFarklari(sinavNo)
                                    : cikti == QStringLiteral("sınıf net listesi") ? sinifNetListesiFarklari(sinavNo)
                                                                                 : excelFarklari(sinavNo);
        if (!farklar.isEmpty())
            QFAIL(qPrintable(QStringLiteral("sınav %1, %2, %3 hücre farklı: ").arg(sinavNo).arg(cikti).arg(farklar.size())
                             + farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // At the year's end, after the corrections and the recalculation, the third exam's students
    // without a sheet have no score and no rank.
    void sinavaGirmeyenlerinSonucuYok()
    {
        QList<int> girmeyenler = bagimsiz::puanla(sinavDb(3)).girmeyenler;
        std::sort(girmeyenler.begin(), girmeyenler.end());
        QCOMPARE(girmeyenler, (QList<int>{3101, 3102}));
        const QStringList farklar = girmeyenSonuclari(3);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.join(QStringLiteral("; "))));
    }

    // ---- Results sent and exported for the students who sat only ---------------------------------
    // In the third exam the parents' addresses typed in the students' window for two students who
    // sat, for the two registered from the linked program who never sat, and for a student typed
    // in with a class of his own and no sheet. The parents' mail (O2), all ticked, reaches the
    // parents of those who sat only, each note with the marking's score; the export (D16) offers
    // the classes of those who sat only and writes their rows.
    void sonuclarSinavaGirenlereGider()
    {
        const bagimsiz::Sinav once = bagimsiz::puanla(sinavDb(3));
        const QList<int> oturanlar = once.ogrenciler.keys().mid(0, 2);
        QCOMPARE(oturanlar.size(), 2);
        const QList<int> girmeyenler{3101, 3102, 3040};
        const auto adres = [](int no) { return QStringLiteral("veli%1@ev.com").arg(no); };
        calismaSinavi(3);
        adim(3, QStringLiteral("veli adresleri"), [&, this] {
            menudenAc(*ana, QStringLiteral("P3"), [&, this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [&, this](QWidget* p) {
                    for (int no : oturanlar + girmeyenler.mid(0, 2)) {
                        kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QString::number(no));
                        tusaBas(p, Qt::Key_Return);
                        // Registered from the linked program without a booklet: the window asks for one.
                        auto* kitap = kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik"));
                        if (kitap->currentText().isEmpty())
                            secenekSec(kitap, QStringLiteral("A"));
                        kutuyaYaz(kontrol(p, QStringLiteral("TxtVeliEMail")), adres(no));
                        kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                        tikla(p, QStringLiteral("cmdKaydet"));
                    }
                    tikla(p, QStringLiteral("cmdYeni"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QStringLiteral("3040"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtAdSoyad")), QStringLiteral("NAZLI TUNÇ"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtSinif")), QStringLiteral("8D"));
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
                    kutuyaYaz(kontrol(p, QStringLiteral("TxtVeliEMail")), adres(3040));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        for (int no : oturanlar + girmeyenler)
            QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select VeliEMail from cevrim where cev_ogrno = ?"), {no})
                         .toString(),
                     adres(no));
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(3));
        QVERIFY(s.girmeyenler.contains(3040));

        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        // The school's mail account, as its settings window stores it.
        for (const auto& [anahtar, deger] : {std::pair{"SMTP", QStringLiteral("127.0.0.1")}, {"Port", QString::number(sunucu.port())},
                                            {"AdSoyad", QStringLiteral("Deneme Ortaokulu")}, {"E-Mail", QStringLiteral("okul@okul.com")}})
            ayarYaz(kok->yol(QStringLiteral("emailsmtp.ini")), QStringLiteral("E-Mail Properties"), QLatin1String(anahtar), deger);
        QStringList listelenen;
        ciktiAl(3, QStringLiteral("veliye mail"), QStringLiteral("O2"), QStringLiteral("Frm_MailGonderimi"), [&, this](QWidget* p) {
            // The account is read when the window first becomes active.
            QVERIFY(QTest::qWaitFor([p] { return kontrol<QPushButton>(p, QStringLiteral("Cmd_Send"))->isEnabled(); }));
            GridTable* ogrenciler = kontrol<GridView>(p, QStringLiteral("vaSpread1"))->table();
            for (int r = 1; r <= ogrenciler->maxRows(); ++r)
                listelenen << ogrenciler->cellText(r, 2);
            auto* hepsi = kontrol<QCheckBox>(p, QStringLiteral("Check1"));
            hepsi->setFocus();
            QTest::keyClick(hepsi, Qt::Key_Space);
            for (int i = 0; i < oturanlar.size(); ++i)
                kutu(QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. "));
            tikla(p, QStringLiteral("Cmd_Send"));
            tikla(p, QStringLiteral("Cmd_Exit"));
        });
        QStringList farklar = adimHatalari.value(3);
        QStringList beklenenler;
        for (int no : s.ogrenciler.keys())
            beklenenler << QString::number(no);
        if (listelenen != beklenenler)
            farklar << QStringLiteral("O2 lists %1").arg(listelenen.join(QLatin1Char(' ')));
        const auto iletiler = sunucu.iletiler();
        QStringList alicilar;
        for (const auto& ileti : iletiler) {
            alicilar << ileti.alicilar;
            const int no = ileti.metin.section(QLatin1Char('-'), 0, 0).toInt();
            static const QRegularExpression puanSatiri(QStringLiteral("Toplam Puan : ([0-9.,]+)\r\n"));
            const auto m = puanSatiri.match(ileti.metin);
            if (!s.ogrenciler.contains(no) || !m.hasMatch() || std::abs(sayiOku(m.captured(1)) - s.ogrenciler.value(no).puan) > 0.001)
                farklar << QStringLiteral("O2 mailed %1").arg(ileti.metin.left(120));
        }
        alicilar.sort();
        if (alicilar != QStringList{adres(oturanlar[0]), adres(oturanlar[1])})
            farklar << QStringLiteral("O2 mailed to %1").arg(alicilar.join(QLatin1Char(' ')));

        QStringList siniflar;
        ciktiAl(3, QStringLiteral("Excel sınıfları"), QStringLiteral("D16"), QStringLiteral("frmExcelExport"), [&, this](QWidget* p) {
            GridTable* liste = kontrol<GridView>(p, QStringLiteral("sprSiniflar"))->table();
            for (int r = 1; r <= liste->maxRows(); ++r)
                siniflar << liste->cellText(r, 2);
            tikla(p, QStringLiteral("cmdCikis"));
        });
        QSet<QString> oturanSiniflari;
        for (const bagimsiz::Ogrenci& o : s.ogrenciler)
            oturanSiniflari.insert(o.sinif.trimmed());
        if (QSet<QString>(siniflar.cbegin(), siniflar.cend()) != oturanSiniflari || siniflar.size() != oturanSiniflari.size())
            farklar << QStringLiteral("D16 offers %1").arg(siniflar.join(QLatin1Char(' ')));
        farklar << adimHatalari.value(3) << excelFarklari(3);
        farklar.removeDuplicates();
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // ---- A key from the XML question bank over the evaluated exam ---------------------------------
    // The third exam's key written out as the publisher's file, Türkçe's first question with
    // another letter, imported in the key window (C1, "XML Soru Bankası"): its box asks for the
    // recalculation, which, done, leaves every stored result as the marking of the new key.
    void xmlAnahtariHesaplamaIster()
    {
        calismaSinavi(3);
        const QString dosya = kok->yol(QStringLiteral("yayinevi.xml"));
        QStringList bankalar;
        QString yeniHarf;
        {
            auto vt = db::Database::open(sinavDb(3));
            auto rs = vt->openRecordset(QStringLiteral("select k_derskodu, k_kitap_A, k_kitap_B, k_cevap_A, k_konu from Kitap "
                                                       "where k_kitapsira = 4 order by k_derskodu, k_kitap_A"),
                                        db::RsType::Snapshot);
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SoruBankasi>");
            for (int sira = 1; !rs->eof(); rs->moveNext(), ++sira) {
                const QString banka = QStringLiteral("Ders %1").arg(rs->value(0).toInt(), 2, 10, QLatin1Char('0'));
                if (!bankalar.contains(banka))
                    bankalar << banka;
                QString harf = rs->value(3).toString();
                if (rs->value(0).toInt() == 1 && rs->value(1).toInt() == 1)
                    harf = yeniHarf = harf == QLatin1String("B") ? QStringLiteral("C") : QStringLiteral("B");
                f.write(QStringLiteral("<Soru><Kitapcik_Sayisi>2</Kitapcik_Sayisi><Kitapcik_A_No>%1</Kitapcik_A_No>"
                                       "<Kitapcik_B_No>%2</Kitapcik_B_No><Banka>%3</Banka><Konu>%4</Konu>"
                                       "<DogruCevap>%5</DogruCevap></Soru>\n")
                            .arg(sira)
                            .arg(rs->value(2).toInt())
                            .arg(banka, rs->value(4).toString().toHtmlEscaped(), harf)
                            .toUtf8());
            }
            f.write("</SoruBankasi>\n");
        }
        QVERIFY(!yeniHarf.isEmpty());
        adim(3, QStringLiteral("XML anahtarı"), [&, this] {
            menudenAc(*ana, QStringLiteral("C1"), [&, this] {
                acilinca(QStringLiteral("frm_cevapanahtari"), [&, this](QWidget* p) {
                    acilinca(QStringLiteral("frmXml2Mdb"), [&, this](QWidget* x) {
                        dosyaPanelindenSec(x, QStringLiteral("yayinevi.xml"));
                        kutu(QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı."));
                        tikla(x, QStringLiteral("Command1"));
                        tikla(x, QStringLiteral("Command3"));
                        auto* dersler = kontrol<GridView>(x, QStringLiteral("SprDersler"));
                        QCOMPARE(dersler->table()->maxRows(), bankalar.size());
                        // Each course takes its bank from the cell's list (the empty entry first),
                        // as the user picks it with the keyboard.
                        for (int r = 1; r <= dersler->table()->maxRows(); ++r) {
                            const int kod = dersler->table()->cellText(r, 1).section(QLatin1Char('-'), 0, 0).toInt();
                            const QString banka = QStringLiteral("Ders %1").arg(kod, 2, 10, QLatin1Char('0'));
                            xmlBankasiSec(x, r, int(bankalar.indexOf(banka)) + 1, banka);
                        }
                        kutu(QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti\r\nHesaplama işlemini tekrar yapınız."));
                        tikla(x, QStringLiteral("Command2"));
                    });
                    tikla(p, QStringLiteral("Command4"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select k_cevap_A from Kitap where k_kitapsira = 4 and "
                                                                   "k_derskodu = 1 and k_kitap_A = 1")).toString(),
                 yeniHarf);
        adim(3, QStringLiteral("XML anahtarından sonra yeniden hesaplama"), [this] {
            komutSatiriyla(3, QStringLiteral("C4"), QStringLiteral("frm_cevrimoptikokuyucu"), [this](QWidget* p) {
                tikla(p, QStringLiteral("Command9"));
                kapatmaKutusunaBas(p);
            });
        });
        const QStringList farklar = adimHatalari.value(3) + kayitliSonucFarklari(3) + girmeyenSonuclari(3);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // ---- A question right for every answer, keyed after the reading, over a blank sheet ----------
    // A blank sheet comes late to the third exam; then in the key window Matematik's second
    // question is keyed "X" (booklet B's place too) and the exam recalculated in the reader's
    // window: every student gains the question, the blank sheet too, as the marking says.
    void xSorusuBosKagitta()
    {
        calismaSinavi(3);
        Kagit bos{3099, QStringLiteral("BOS KAGIT"), QStringLiteral("8"), QStringLiteral("A"), QStringLiteral("A"), QString(22, u' ')};
        adim(3, QStringLiteral("boş kağıt"), [&, this] { sayfalariCevir(QStringLiteral("optik/3bos"), {bos}, false); });
        adim(3, QStringLiteral("X anahtarı"), [this] {
            menudenAc(*ana, QStringLiteral("C1"), [this] {
                acilinca(QStringLiteral("frm_cevapanahtari"), [this](QWidget* p) {
                    // Matematik's second question comes after Türkçe's eight.
                    hucreyeGel(kontrol<GridView>(p, QStringLiteral("spread")), 10, 6);
                    kutu(QStringLiteral("A kitabına ait cevap bilgisini değiştirdiniz."), Answer::Yes);
                    klavyeyleYaz(p, QStringLiteral("X"));
                    kutu(QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.\r\nHesaplama işlemini tekrar yapınız."));
                    tikla(p, QStringLiteral("cmd_kaydet"));
                    tikla(p, QStringLiteral("cmd_cikis"));
                });
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select k_cevap_A || k_cevap_B from Kitap where k_derskodu = 2 "
                                                                   "and k_orjsoruno = 2")).toString(),
                 QStringLiteral("XX"));
        adim(3, QStringLiteral("X anahtarından sonra yeniden hesaplama"), [this] {
            komutSatiriyla(3, QStringLiteral("C4"), QStringLiteral("frm_cevrimoptikokuyucu"), [this](QWidget* p) {
                tikla(p, QStringLiteral("Command9"));
                kapatmaKutusunaBas(p);
            });
        });
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select mtm_d from cevrim where cev_ogrno = 3099")).toInt(), 1);
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select mtm_y from cevrim where cev_ogrno = 3099")).toInt(), 0);
        const QStringList farklar = adimHatalari.value(3) + kayitliSonucFarklari(3) + girmeyenSonuclari(3);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }

    // At the next school year the program starts for a teacher to whom the users window gave no
    // right on C2, S1 and S7 (nor on S2). The main window does not offer him a new exam, which he
    // may not define; C2 from the menu is refused in words, and no window opens. No exam, no
    // folder and no catalogue row of the new year is made, and the school's year stays as it was.
    void yetkisizOgretmenYeniYilda()
    {
        QHash<QString, QString> haklar = ShellTestRoot::tumHaklar();
        for (const char* anahtar : {"C2", "S1", "S7", "S2"})
            haklar.insert(QLatin1String(anahtar), QStringLiteral("0:0"));
        kok->kullaniciEkle(QStringLiteral("ogretmen"), QStringLiteral("ders"), haklar);
        VeriDosyalariniKapat(TUM_DB);
        const QMap<QString, QByteArray> once = durum(kok->dir.path());
        // The teacher's login at the new year, as it leaves the working context of a program just
        // started: his rights, the year, no exam loaded.
        ShellTestRoot::haklariVer(haklar);
        ctx().KullaniciAdi = QStringLiteral("ogretmen");
        ctx().AktifYil = QStringLiteral("2027");
        ctx().AktifSinavNo = 0;
        QStringList acilanlar;
        QTimer izci;
        connect(&izci, &QTimer::timeout, this, [&acilanlar] {
            if (QWidget* p = QApplication::activeModalWidget()) {
                acilanlar << p->objectName();
                p->close();
            }
        });
        izci.start(0);
        kutular = std::make_unique<ScriptedMessageBoxService>();
        // No exam of the year is offered to him: he may not define one.
        ana->Form_Activate();
        kutu(QStringLiteral("Programa giriş yetkiniz yok!"));
        menudenAc(*ana, QStringLiteral("C2"));
        izci.stop();
        QVERIFY2(kutular->verifyDone(), qPrintable(kutular->report()));
        kutular.reset();
        QCOMPARE(acilanlar, QStringList());
        QCOMPARE(ctx().AktifSinavNo, 0);
        VeriDosyalariniKapat(TUM_DB);
        QVERIFY(!QFileInfo::exists(kok->yol(QStringLiteral("Data/2027"))));
        QCOMPARE(CoreTestRoot::tekDeger(kok->startup(), QStringLiteral("select count(*) from Sinavlar where SinavYil = 2027")).toInt(), 0);
        QCOMPARE(durum(kok->dir.path()), once);

        // The school's administrator again, on the school's year.
        ShellTestRoot::haklariVer(ShellTestRoot::tumHaklar());
        ctx().KullaniciAdi = QStringLiteral("ali");
        ctx().AktifYil = QStringLiteral("2026");
        ana->Form_Activate();
        QCOMPARE(ctx().AktifYil, QStringLiteral("2026"));
        QVERIFY(ctx().AktifSinavNo > 0);
    }

    // ---- A student typed in under branches ----------------------------------------------------
    // In the third exam, whose classes stand in two branches, a student who missed the reading is
    // typed into the students' window (P3) in class 7, held in both: the window asks for his
    // branch, which is picked; his answers are typed in "Öğrenci Cevapları", course by course,
    // and the exam recalculated (C4). He stands in his class within its branch: his stored
    // results, the ranked lists and his card are those of the marking written apart.
    void elleYazilanSubeliOgrenci()
    {
        const int no = 3060;
        const Kagit k = kagitlar(3, no, no).constFirst();
        calismaSinavi(3);
        adim(3, QStringLiteral("şubeli sınıfa elle yazılan öğrenci"), [&, this] {
            menudenAc(*ana, QStringLiteral("P3"), [&, this] {
                acilinca(QStringLiteral("frmOgrenciBilgileri"), [&, this](QWidget* p) {
                    tikla(p, QStringLiteral("cmdYeni"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtNo")), QString::number(no));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtAdSoyad")), QStringLiteral("GECİKEN ÖĞRENCİ"));
                    kutuyaYaz(kontrol(p, QStringLiteral("txtSinif")), QStringLiteral("7"));
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbKitapcik")), QStringLiteral("A"));
                    kutu(QStringLiteral("7 sınıfı birden fazla şubede bulunmaktadır (A, B)."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    secenekSec(kontrol<QComboBox>(p, QStringLiteral("cmbSube")), QStringLiteral("B"));
                    kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
                    tikla(p, QStringLiteral("cmdKaydet"));
                    acilinca(QStringLiteral("frmOgrenciCevaplari"), [&, this](QWidget* c) {
                        auto* dersListesi = kontrol<GridView>(c, QStringLiteral("sprDersler"));
                        auto* cevaplar = kontrol<GridView>(c, QStringLiteral("sprCevaplar"));
                        int bas = 0;
                        for (const Ders& d : dersler) {
                            for (int r = 1; r <= dersListesi->table()->maxRows(); ++r)
                                if (dersListesi->table()->cellText(r, 3) == QString::number(d.kod))
                                    hucreyeGel(dersListesi, r, 1);
                            for (int q = 1; q <= d.soru; ++q) {
                                const QChar harf = k.cevap.at(bas + q - 1);
                                if (harf < u'A' || harf > u'D')
                                    continue;
                                hucreyeGel(cevaplar, q, 1);
                                QTest::keyClick(cevaplar, Qt::Key_F2);
                                QWidget* kutucuk = QApplication::focusWidget();
                                QTest::keyClick(kutucuk, Qt::Key_End);
                                QTest::keyClick(kutucuk, Qt::Key_Backspace);
                                QTest::keyClicks(kutucuk, QString(harf));
                                QTest::keyClick(kutucuk, Qt::Key_Return);
                            }
                            bas += d.soru;
                            kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.\r\nHesaplama işlemini tekrar yapınız."));
                            kisayolla(c, Qt::Key_A);
                        }
                        tikla(c, QStringLiteral("cmdCikis"));
                    });
                    tikla(p, QStringLiteral("cmdCevaplar"));
                    tikla(p, QStringLiteral("cmdCikis"));
                });
            });
        });
        yenidenHesaplama();
        QString yazilan = k.cevap;
        for (QChar& c : yazilan)
            if (c < u'A' || c > u'D')
                c = u' ';
        QCOMPARE(CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select ogr_cevap from OgrenciCevaplari where ogr_numara = ?"), {no})
                     .toString()
                     .leftJustified(yazilan.size()),
                 yazilan);
        const auto grup = [this](const QString& kosul) {
            return CoreTestRoot::tekDeger(sinavDb(3), QStringLiteral("select coalesce(cev_Sube, '') || '/' || coalesce(cev_OKUL, '') "
                                                                     "from cevrim where %1 order by rowid").arg(kosul))
                .toString();
        };
        QCOMPARE(grup(QStringLiteral("cev_ogrno = %1").arg(no)),
                 grup(QStringLiteral("cev_ogrsnf = '7' and cev_Sube = 'B' and cev_ogrno <> %1").arg(no)));
        const bagimsiz::Sinav s = bagimsiz::puanla(sinavDb(3));
        QVERIFY(s.ogrenciler.contains(no));
        QStringList farklar = adimHatalari.value(3);
        farklar << kayitliSonucFarklari(3) << siraliListeFarklari(3) << sinifSiraliListeFarklari(3) << karneFarklari(3);
        QVERIFY2(farklar.isEmpty(), qPrintable(farklar.mid(0, 12).join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_okul_yili)
#include "tst_okul_yili.moc"
