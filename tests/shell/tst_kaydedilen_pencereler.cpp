#include "ShellTestRoot.h"

#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "exam/CevapAnahtari.h"
#include "exam/frm_cevapanahtari.h"
#include "exam/frm_sabit_bilgiler.h"
#include "optical/Frm_OptikForm.h"
#include "platform/grid/GridView.h"
#include "shell/Frm_Kullanici_Sifre.h"
#include "students/frmOgrenciBilgiDegistir.h"
#include "students/frmOgrenciBilgileri.h"
#include "students/frmOgrenciCevaplari.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// The windows that ask, as they are left, whether to save what the user changed: every file of
// src/ holding such a question (a text that speaks of changes and of saving them, and asks).
QStringList soranPencereler()
{
    static const QRegularExpression yorum(QStringLiteral("//[^\\n]*|/\\*[\\s\\S]*?\\*/"));
    // Adjacent literals are one text, as the compiler joins them.
    static const QRegularExpression bitisik(QStringLiteral("\"\\s*\\n\\s*\""));
    static const QRegularExpression metin(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    static const QRegularExpression soru(QStringLiteral("değişiklik.*(kaydet|kaydedil).*\\?"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList pencereler;
    QDirIterator it(QStringLiteral(KAYNAK_KLASORU), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(yol));
        const QString kaynak = QString::fromUtf8(f.readAll()).remove(yorum).remove(bitisik);
        for (auto m = metin.globalMatch(kaynak); m.hasNext();)
            if (soru.match(m.next().captured(1)).hasMatch()) {
                pencereler << QFileInfo(yol).completeBaseName();
                break;
            }
    }
    pencereler.sort();
    return pencereler;
}

// A data root with exams 1 to 3 of 2026 (the working one 3), its students and answer key, and two
// users with every right; the logged-in user may write. Built once; every row starts from a copy
// of its files.
struct Kok : ShellTestRoot {
    Kok()
    {
        static QTemporaryDir kopyasi;
        static bool kuruldu = false;
        if (!kuruldu) {
            kur();
            dosyalariKopyala(dir.path(), kopyasi.path());
            kuruldu = true;
        } else {
            dosyalariKopyala(kopyasi.path(), dir.path());
        }
        haklariVer(tumHaklar());
        auto& c = ctx();
        c.KullaniciAdi = QStringLiteral("Ali");
        c.AktifYil = QStringLiteral("2026");
        c.YazmaYetkisi = true;
        QVERIFY(GetSabitBilgiler(0));
        SinavKatalogunuYukle();
    }
    ~Kok() { VeriDosyalariniKapat(TUM_DB); }

    QString sinav(int no) const { return yol(QStringLiteral("Data/2026/%1/SINAV.MDB").arg(no)); }

private:
    void kur() const
    {
        yilEkle(QStringLiteral("2026"), 3, {1, 2, 3}, QStringLiteral("Deneme Okulu"));
        for (int no : {1, 2, 3})
            CoreTestRoot::sql(sinav(no), QStringLiteral("update SabitBilgiler set Sb_SinavTar = '01.10.2026', Sb_KitapA = 1"));
        auto s = db::Database::open(sinav(3));
        s->execute(QStringLiteral("update SoruSayilari set Sr_SoruSayisi = case Sr_DersKodu when 1 then 5 else 0 end"));
        for (int q = 1; q <= 5; ++q)
            s->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                                      "k_cevap_A, k_konukod, k_konu) values (1, 4, ?, ?, ?, 'A', '0', '')"),
                       {q, q, q});
        for (int no : {7, 8})
            s->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi) "
                                      "values (3, ?, ?, '8A', 'A')"),
                       {no, QStringLiteral("Öğrenci %1").arg(no)});
        s.reset();
        for (const char* ad : {"Ali", "Veli"})
            kullaniciEkle(QLatin1String(ad), QStringLiteral("gizli"), tumHaklar());
    }
};

// A button that leaves what the window shows, and the question it asks while a change is not saved.
struct Cikis {
    QString dugme;
    QString soru;
    bool kapatir = true; // the window closes (else it goes on to something new)
};

// What the user does in one window: open it, change something in it, save, delete, and the
// buttons that leave it. An act the window does not offer is empty.
struct Pencere {
    std::function<std::unique_ptr<QDialog>()> ac;
    std::function<void(QDialog&)> degistir;
    std::function<void(QDialog&, Kok&)> kaydet;
    std::function<void(QDialog&, Kok&)> sil;
    QList<Cikis> cikislar;
};

QLineEdit* kutu(QWidget* p, const QString& ad)
{
    return kontrol<QLineEdit>(p, ad);
}

const QMap<QString, Pencere>& pencereler()
{
    static const QMap<QString, Pencere> t{
        {QStringLiteral("frm_sabit_bilgiler"),
         {[] { return std::make_unique<frm_sabit_bilgiler>(); },
          [](QDialog& p) { kutuyaYaz(kutu(&p, QStringLiteral("Text1(0)")), QStringLiteral("Yeni Kurum")); },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla gerçekleşti.")});
              tikla(&p, QStringLiteral("cmdKaydet"));
          },
          [](QDialog& p, Kok& k) {
              // The exam typed in is left for exam 1 without its change.
              k.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"),
                                .answer = Answer::No});
              secenekSec(kontrol<QComboBox>(&p, QStringLiteral("cmbSinavNo")), QStringLiteral("1"));
              k.kutular.expect({.textContains = QStringLiteral("1 nolu sınav programdan ve bilgisayarınızdan silinecektir."),
                                .answer = Answer::Yes});
              tikla(&p, QStringLiteral("cmdSil"));
          },
          {{QStringLiteral("cmdCikis"), QStringLiteral("Yaptığınız değişiklikleri kaydetmeden çıkmak üzeresiniz.")}}}},
        {QStringLiteral("frm_cevapanahtari"),
         {[] { return std::make_unique<frm_cevapanahtari>(); },
          [](QDialog& p) {
              // A letter cell takes the typed letter at once.
              hucreyeGel(kontrol<GridView>(&p, QStringLiteral("spread")), 2, ck::CevapA);
              klavyeyleYaz(&p, QStringLiteral("C"));
          },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Cevap anahtarı kaydetme işlemi başarıyla tamamlanmıştır.")});
              tikla(&p, QStringLiteral("cmd_kaydet"));
          },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("tek tek silmek ister misiniz?"), .answer = Answer::No})
                  .expect({.textContains = QStringLiteral("bütün cevap anahtarları silinecektir."), .answer = Answer::Yes})
                  .expect({.textContains = QStringLiteral("Cevap anahtarı silme işlemi başarıyla tamamlandı.")});
              tikla(&p, QStringLiteral("cmd_sil"));
          },
          {{QStringLiteral("cmd_cikis"), QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz ?")}}}},
        {QStringLiteral("frmOgrenciBilgileri"),
         {[] {
              auto p = std::make_unique<frmOgrenciBilgileri>();
              kutuyaYaz(kutu(p.get(), QStringLiteral("txtNo")), QStringLiteral("7"));
              tusaBas(p.get(), Qt::Key_Return);
              return p;
          },
          [](QDialog& p) { kutuyaYaz(kutu(&p, QStringLiteral("txtSinif")), QStringLiteral("8B")); },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
              tikla(&p, QStringLiteral("cmdKaydet"));
          },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("öğrenci kaydını silinecektir."), .answer = Answer::Yes})
                  .expect({.textContains = QStringLiteral("Silme işlemi başarıyla tamamlandı.")});
              tikla(&p, QStringLiteral("cmdSil"));
          },
          {{QStringLiteral("cmdCikis"), QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?")},
           {QStringLiteral("cmdYeni"), QStringLiteral("Yeni öğrenci kaydına geçmeden önce"), false}}}},
        {QStringLiteral("frmOgrenciBilgiDegistir"),
         {[] {
              auto p = std::make_unique<frmOgrenciBilgiDegistir>();
              p->OgrenciNumarasi = QStringLiteral("7");
              p->getOgrenciBilgileri();
              return p;
          },
          [](QDialog& p) { kutuyaYaz(kutu(&p, QStringLiteral("txtAdSoyad")), QStringLiteral("Yeni Ad")); },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
              tikla(&p, QStringLiteral("cmdKaydet"));
          },
          {},
          {{QStringLiteral("cmdCikis"), QStringLiteral("Öğrenci bilgilerinde değişiklik yapmışsınız")}}}},
        {QStringLiteral("frmOgrenciCevaplari"),
         {[] {
              auto p = std::make_unique<frmOgrenciCevaplari>();
              p->OgrenciNo = QStringLiteral("7");
              p->DersListesiniDoldur();
              return p;
          },
          [](QDialog& p) {
              auto* cevaplar = kontrol<GridView>(&p, QStringLiteral("sprCevaplar"));
              hucreyeGel(cevaplar, 1, 1);
              QTest::keyClick(cevaplar, Qt::Key_F2);
              QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B"));
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")});
              tikla(&p, QStringLiteral("cmdKaydet"));
          },
          {},
          {{QStringLiteral("cmdCikis"), QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?")}}}},
        {QStringLiteral("Frm_OptikForm"),
         {[] { return std::make_unique<Frm_OptikForm>(); },
          [](QDialog& p) {
              // The layout fitted to the exam: Türkçe's five questions, no other course read.
              auto* alanlar = kontrol<GridView>(&p, QStringLiteral("spread"));
              GridTable* t = alanlar->table();
              auto* model = alanlar->model();
              for (int r = 10; r <= t->maxRows(); ++r) {
                  if (t->cellText(r, 2).isEmpty())
                      continue;
                  if (t->cellText(r, 2).contains(QStringLiteral("TÜRKÇE"), Qt::CaseInsensitive))
                      model->setData(model->index(r - 1, 3), QString::number(t->cellText(r, 3).toInt() + 4));
                  else
                      model->setData(model->index(r - 1, 0), Qt::Unchecked, Qt::CheckStateRole);
              }
          },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("Kayıt işlemi başarıyla tamamlandı")});
              tikla(&p, QStringLiteral("cmdKaydet"));
          },
          [](QDialog& p, Kok& k) {
              // The delete loads the list again: the fields typed are asked about first, and given up
              // with the layout.
              k.kutular.expect({.textContains = QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"),
                                .answer = Answer::No});
              k.kutular.expect({.textContains = QStringLiteral("Seçtiğiniz Optik Form Bilgileri Silinecek!"), .answer = Answer::Yes});
              tikla(&p, QStringLiteral("cmd_sil"));
          },
          {{QStringLiteral("cmdCikis"), QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?")}}}},
        {QStringLiteral("Frm_Kullanici_Sifre"),
         {[] { return std::make_unique<Frm_Kullanici_Sifre>(); },
          [](QDialog& p) {
              // Veli's rights: the delete then removes that user.
              auto* kullanicilar = kontrol<GridView>(&p, QStringLiteral("vaSpread1"));
              const auto bulunan = kullanicilar->model()->match(kullanicilar->model()->index(0, 0), Qt::DisplayRole,
                                                                QStringLiteral("Veli"), 1, Qt::MatchExactly);
              QCOMPARE(bulunan.size(), 1);
              hucreyeGel(kullanicilar, bulunan.first().row() + 1, 1);
              tikla(&p, QStringLiteral("Command1"));
          },
          [](QDialog& p, Kok&) { tikla(&p, QStringLiteral("KayitTus")); },
          [](QDialog& p, Kok& k) {
              k.kutular.expect({.textContains = QStringLiteral("'Veli' Kullanıcısını Silmek"), .answer = Answer::Yes});
              tikla(&p, QStringLiteral("Command6"));
          },
          {{QStringLiteral("Command2"), QStringLiteral("Değişiklikler Kaydedilsin Mi?")}}}},
    };
    return t;
}

} // namespace

// Every window that asks, as it is left, whether to save the user's changes asks it exactly while
// it holds a change not yet saved: after an edit it asks; after a save, or a delete that leaves it
// showing what is stored, it has nothing to ask and closes. A user who may only look is never
// asked: his Evet could only be refused.
class tst_kaydedilen_pencereler : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // The rows below are the windows the sources hold: a window that comes to ask gets its row.
    void hepsiTabloda()
    {
        QCOMPARE(soranPencereler(), pencereler().keys());
    }

    void cikisSorusu_data()
    {
        QTest::addColumn<QString>("pencere");
        QTest::addColumn<int>("cikis");
        QTest::addColumn<QString>("islem");
        for (auto it = pencereler().cbegin(); it != pencereler().cend(); ++it)
            for (int i = 0; i < it->cikislar.size(); ++i) {
                const QByteArray ad = (it.key() + QLatin1Char(' ') + it->cikislar[i].dugme).toUtf8();
                QTest::addRow("%s, after an edit", ad.constData()) << it.key() << i << "degisiklik";
                QTest::addRow("%s, after an edit by a user who may only look", ad.constData()) << it.key() << i << "yetkisiz";
                QTest::addRow("%s, after a save", ad.constData()) << it.key() << i << "kayit";
                if (it->sil)
                    QTest::addRow("%s, after a delete", ad.constData()) << it.key() << i << "silme";
            }
    }
    void cikisSorusu()
    {
        QFETCH(QString, pencere);
        QFETCH(int, cikis);
        QFETCH(QString, islem);
        const Pencere& t = pencereler()[pencere];
        const Cikis& c = t.cikislar[cikis];
        Kok kok;
        ctx().YazmaYetkisi = islem != QLatin1String("yetkisiz");
        std::unique_ptr<QDialog> p = t.ac();
        etkinlestir(p.get());
        t.degistir(*p);
        if (islem == QLatin1String("kayit"))
            t.kaydet(*p, kok);
        else if (islem == QLatin1String("silme"))
            t.sil(*p, kok);
        QVERIFY2(kok.kutular.verifyDone(), qPrintable(kok.kutular.report()));
        if (islem == QLatin1String("degisiklik"))
            kok.kutular.expect({.textContains = c.soru, .answer = Answer::No});
        tikla(p.get(), c.dugme);
        kok.kutularBitti();
        QCOMPARE(p->isVisible(), !c.kapatir);
    }
};

QTEST_MAIN(tst_kaydedilen_pencereler)
#include "tst_kaydedilen_pencereler.moc"
