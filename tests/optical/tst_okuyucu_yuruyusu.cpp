// The reader window's proof: seeded random walks of a school's weeks at the window and around it,
// each step checked against a model of the paper stack kept apart from the window.

#include "OkuyucuKoku.h"
#include "OkuyucuTepsisi.h"

#include "maintenance/YedekArsivi.h"
#include "maintenance/YedekGeriYukleme.h"
#include "platform/zip/ZipReader.h"
#include "students/CevrilenDataSilme.h"
#include "students/OgrenciKaydi.h"
#include "support/CalismaSirasinda.h"
#include "support/PencereTestleri.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// A sheet of the walk: "s" sound with its number, "x" its number damaged, "c" in a booklet the
// exam does not use, "b" with no number coded (the reading gives one).
struct Kagit {
    int id;
    char tur;
    qint32 numara;
};

QString kagitMetni(const Kagit& k, bool kirpik)
{
    const QString numara = k.tur == 'b'   ? QString()
                           : k.tur == 'x' ? QLatin1Char('x') + QString::number(k.numara).right(3)
                                          : QString::number(k.numara);
    const QStringList cevaplar = k.id % 2 ? QStringList{"ABCC", "DAAB", "ABC", "DE", "AB", "CD"}
                                          : QStringList{"ABDC", "DABB", "ACC", "DD", "AB", "CC"};
    QString s = ogrenci(numara, QStringLiteral("Öğr %1").arg(k.id), QStringLiteral("8"), QStringLiteral("A"),
                        k.tur == 'c' ? QStringLiteral("C") : QStringLiteral("A"), cevaplar);
    if (kirpik)
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
    return s;
}

// The paper as the school knows it, for one exam: which sheets left the stack (and which of them
// only went into a text file), the numbers read with whether each still waits for its sheet, the
// students stored (with what the school changed of them since) and the last number given.
struct KagitDestesi {
    struct Ogrenci {
        int id;
        QString sinif, veliTelefonu;
    };
    QHash<QString, int> alinan, metneAlinan;
    QMap<qint32, std::pair<int, bool>> okunan;   // number -> place, waiting
    int adet = 0;
    QMap<qint32, Ogrenci> kayitli;
    qint64 sonVerilen = 0;
};

class Yuruyus {
public:
    Yuruyus(OkuyucuKoku& k, quint32 tohum) : m_k(k), m_r(tohum), m_tohum(tohum)
    {
        m_k.ayar("PARAMETRELER-1", "chk_BosNumara", "1");
        m_k.ayar("PARAMETRELER-1", "txtbaslangicNo", "5001");
        QDir().mkpath(m_k.yol(QStringLiteral("Fmt")));
        QFile fmt(m_k.yol(QStringLiteral("Fmt/TEST1.fmt")));
        QVERIFY(fmt.open(QIODevice::WriteOnly));
        fmt.close();
        m_kayitDosyasi = m_k.yol(QStringLiteral("kayitlar.txt"));
        ayarYaz(ctx().VeriYolu + QStringLiteral("\\ayarlar.ini"), QStringLiteral("AYARLAR"),
                QStringLiteral("OkuyucuKayitDosyasi"), m_kayitDosyasi);
        frm_cevrimoptikokuyucu::dorvakYap = m_k.eskiDorvak;
        // The start-up database a backup carries beside the exams.
        QVERIFY(QFile::copy(m_k.yol(QStringLiteral("Startup.mdx")), StartupDbYolu()));
        QFile(StartupDbYolu()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        for (int i = 0; i < 6; ++i)
            m_dosya << yeniKagit();
        m_kirpik.fill(false, m_dosya.size());
        dosyayiYaz();
    }
    ~Yuruyus() { kapat(); }

    // One step chosen at random; false when the window or the store left the model.
    bool adim()
    {
        // Each road with its weight, out of 100.
        struct Yol {
            int agirlik;
            void (Yuruyus::*yap)();
        };
        static constexpr Yol yollar[] = {
            {30, &Yuruyus::okut},       {5, &Yuruyus::okutVeDurdur}, {5, &Yuruyus::test},
            {5, &Yuruyus::metneOkut},   {5, &Yuruyus::kapatAdimi},   {4, &Yuruyus::yenidenBaslat},
            {9, &Yuruyus::p3},          {5, &Yuruyus::dosyaEkle},    {4, &Yuruyus::onar},
            {4, &Yuruyus::kirp},        {4, &Yuruyus::kes},          {4, &Yuruyus::degistir},
            {5, &Yuruyus::baskaSinav},  {5, &Yuruyus::yedekAl},      {6, &Yuruyus::yedektenDon}};
        int z = int(m_r.bounded(100));
        for (const Yol& y : yollar) {
            if (z < y.agirlik) {
                (this->*y.yap)();
                break;
            }
            z -= y.agirlik;
        }
        return denetle();
    }

    QString ozet() const { return QStringLiteral("tohum %1: %2").arg(m_tohum).arg(m_adimlar.join(QStringLiteral(" / "))); }

private:
    KagitDestesi& deste() { return m_sinavlar[m_aktif]; }

    // Now and then a sheet coded with the number of one handed in before: another student's, or
    // the same student's handed in twice.
    Kagit yeniKagit()
    {
        const int t = int(m_r.bounded(11));
        if (t == 10 && m_sonNumara > 100)
            return {++m_sonId, 's', 101 + qint32(m_r.bounded(quint32(m_sonNumara - 100)))};
        return {++m_sonId, t < 6 ? 's' : t == 6 ? 'x' : t == 7 ? 'c' : 'b', ++m_sonNumara};
    }

    void kaydet(const QString& ne, const std::function<void()>& yap)
    {
        m_adimlar << ne;
        yap();
    }

    void dosyayiYaz()
    {
        QStringList satirlar;
        for (qsizetype i = 0; i < m_dosya.size(); ++i)
            satirlar << kagitMetni(m_dosya.at(i), m_kirpik.at(i));
        QFile f(m_kayitDosyasi);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(satirlar.join(m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toUtf8());
    }

    static QString anahtar(const Kagit& k) { return kagitMetni(k, true); }

    // The lines of the file still in the exam's stack, in the file's order.
    QList<Kagit> yigin()
    {
        QHash<QString, int> gorulen;
        QList<Kagit> l;
        for (const Kagit& k : std::as_const(m_dosya))
            if (gorulen[anahtar(k)]++ >= deste().alinan.value(anahtar(k)))
                l << k;
        return l;
    }

    // A sheet the exam's reading handled; true when it was refused.
    bool isle(const Kagit& k)
    {
        KagitDestesi& d = deste();
        ++d.alinan[anahtar(k)];
        qint64 siradaki = std::max(m_kutu, d.sonVerilen + 1);
        qint32 numara = k.tur == 'x' ? 0 : k.numara;
        if (k.tur == 'b') {
            while (d.okunan.contains(qint32(siradaki)) || d.kayitli.contains(qint32(siradaki)))
                ++siradaki;
            numara = qint32(siradaki++);
        }
        m_kutu = siradaki;
        auto g = d.okunan.find(numara);
        if (g != d.okunan.end() && !g->second)
            return true;
        if (g == d.okunan.end())
            g = d.okunan.insert(numara, {++d.adet, true});
        if (k.tur == 'x' || k.tur == 'c')
            return true;
        g->second = false;
        d.kayitli.insert(numara, {k.id, QStringLiteral("8"), QString()});
        if (k.tur == 'b')
            d.sonVerilen = std::max<qint64>(d.sonVerilen, numara);
        return false;
    }

    // How many lines of the file the other kind of reading took.
    std::pair<int, int> ayrim()
    {
        QHash<QString, int> gorulen;
        int metne = 0, sinava = 0;
        for (const Kagit& k : std::as_const(m_dosya)) {
            const int n = gorulen[anahtar(k)]++;
            if (n < deste().metneAlinan.value(anahtar(k)))
                ++metne;
            else if (n < deste().alinan.value(anahtar(k)))
                ++sinava;
        }
        return {metne, sinava};
    }

    frm_cevrimoptikokuyucu& pencere()
    {
        if (!m_f) {
            m_f = std::make_unique<frm_cevrimoptikokuyucu>();
            m_f->show();
            m_kutu = m_kutuIni;
        }
        okumaSayfasinaGec(m_f.get());
        return *m_f;
    }

    void kapat()
    {
        if (m_f)
            kapatmaKutusunaBas(m_f.get());
        m_f.reset();
    }

    void sec(frm_cevrimoptikokuyucu& f, bool sekonic, bool metin)
    {
        fareyleBas(kontrol<QRadioButton>(&f, sekonic ? QStringLiteral("optSeco") : QStringLiteral("optDorvak")));
        fareyleBas(kontrol<QRadioButton>(&f, metin ? QStringLiteral("optTxt") : QStringLiteral("optMdb")));
    }

    void bitmesiniBekle(frm_cevrimoptikokuyucu& f)
    {
        for (int tur = 0; f.okumaSuruyor() && tur < 100000; ++tur)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // At the empty tray: the school answers Evet once in a while and puts more sheets in first.
    void bosTepsi(bool metin, bool& anlatildi, QString& ne, const std::function<bool()>& devam)
    {
        for (;;) {
            if (!anlatildi) {
                anlatildi = true;
                const auto [metne, sinava] = ayrim();
                if (!metin && metne > 0)
                    m_k.kutular.expect({.textContains = QStringLiteral("Kayıt dosyasındaki %1 kağıt daha önce").arg(metne),
                                        .icon = Icon::Information});
                if (metin && sinava > 0)
                    m_k.kutular.expect({.textContains = QStringLiteral("Kayıt dosyasındaki %1 kağıt bu sınavda").arg(sinava),
                                        .icon = Icon::Information});
            }
            if (m_r.bounded(4) != 0) {
                m_k.kutular.expect(m_k.tepsiBos(Answer::No));
                ne += QStringLiteral(" boş-hayır");
                return;
            }
            const int kac = 1 + int(m_r.bounded(3));
            for (int i = 0; i < kac; ++i) {
                m_dosya << yeniKagit();
                m_kirpik << false;
            }
            QStringList satirlar;
            for (qsizetype i = 0; i < m_dosya.size(); ++i)
                satirlar << kagitMetni(m_dosya.at(i), m_kirpik.at(i));
            const QByteArray icerik = satirlar.join(m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")).toUtf8();
            ExpectedBox evet = m_k.tepsiBos(Answer::Yes);
            evet.whileShown = [yol = m_kayitDosyasi, icerik](const BoxRequest&) {
                QFile f(yol);
                if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    f.write(icerik);
            };
            m_k.kutular.expect(std::move(evet));
            ne += QStringLiteral(" boş-evet+%1").arg(kac);
            if (!devam())
                return;
        }
    }

    // "Kağıt Okut" (or "Tekrar Okut") with the evaluating source; `durdur`: "Okumayı Durdur" is
    // pressed after two sheets, where at least five sound sheets lie on top of the stack.
    void okut() { okut(false); }
    void okutVeDurdur() { okut(true); }
    void okut(bool durdur)
    {
        const bool sekonic = m_r.bounded(2) == 0;
        QString ne = QStringLiteral("okut %1").arg(sekonic ? QStringLiteral("sekonic") : QStringLiteral("dorvak"));
        frm_cevrimoptikokuyucu& f = pencere();
        sec(f, sekonic, false);
        if (!deste().kayitli.isEmpty()) {
            const bool sil = m_r.bounded(6) == 0;
            m_k.kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma"),
                                .answer = sil ? Answer::Yes : Answer::No});
            ne += sil ? QStringLiteral(" sil-evet") : QStringLiteral(" sil-hayır");
            if (sil)
                deste() = {};
        }
        if (durdur) {
            const QList<Kagit> st = yigin();
            durdur = st.size() >= 6 && std::all_of(st.begin(), st.begin() + 6, [](const Kagit& k) { return k.tur == 's'; });
        }
        m_kutuIni = m_kutu;
        const int ilk = f.OkunanKagitSayisi;
        QPointer<QTimer> durduran;
        if (durdur) {
            ne += QStringLiteral(" durdur");
            durduran = calisirkenYap(&f, 1000, [&f, ilk, basildi = false]() mutable {
                if (!basildi && f.OkunanKagitSayisi >= ilk + 2) {
                    basildi = true;
                    tikla(&f, QStringLiteral("Command7"));
                }
            });
        } else {
            bool anlatildi = false;
            m_sonReddedildi = false;
            std::function<bool()> oku = [&]() {
                for (const Kagit& k : yigin())
                    if (isle(k)) {
                        m_sonReddedildi = true;
                        return false;
                    }
                return true;
            };
            if (oku()) {
                if (sekonic) {
                    anlatildi = true;
                    const auto [metne, sinava] = ayrim();
                    if (metne > 0)
                        m_k.kutular.expect({.textContains = QStringLiteral("Kayıt dosyasındaki %1 kağıt daha önce").arg(metne),
                                            .icon = Icon::Information});
                } else {
                    bosTepsi(false, anlatildi, ne, oku);
                }
            }
        }
        m_adimlar << ne;
        tikla(&f, QStringLiteral("CmdOkut"));
        bitmesiniBekle(f);
        delete durduran.data();
        bool reddedildi = false;
        if (durdur) {
            // The stop is seen after the sheet read when it was pressed: the run ends some sheets
            // later, before the top sound ones run out.
            const int okunan = f.OkunanKagitSayisi - ilk;
            m_adimlar.last() += QStringLiteral("=%1").arg(okunan);
            const QList<Kagit> st = yigin();
            for (int i = 0; i < okunan && i < st.size(); ++i)
                reddedildi = isle(st.at(i));
            if (okunan < 2 || okunan >= 6)
                m_hata = QStringLiteral("Okumayı Durdur read %1 sheets").arg(okunan);
        } else {
            reddedildi = m_sonReddedildi;
        }
        // A refused sheet is read again by "Tekrar Okut"; a sheet stored turns it back.
        if (f.OkunanKagitSayisi > ilk) {
            const QString baslik = kontrol<QPushButton>(&f, QStringLiteral("CmdOkut"))->text();
            if (baslik != (reddedildi ? QStringLiteral("Tekrar &Okut") : QStringLiteral("Kağıt &Okut")))
                m_hata = QStringLiteral("the reading button reads \"%1\"").arg(baslik);
        }
    }

    // "&Test": the top sheet is shown and stays.
    void test()
    {
        const bool sekonic = m_r.bounded(2) == 0;
        m_adimlar << QStringLiteral("test %1").arg(sekonic ? QStringLiteral("sekonic") : QStringLiteral("dorvak"));
        frm_cevrimoptikokuyucu& f = pencere();
        sec(f, sekonic, false);
        const bool bos = yigin().isEmpty();
        if (bos && !sekonic)
            m_k.kutular.expect(m_k.tepsiBos(Answer::No));
        tikla(&f, QStringLiteral("Command2"));
        bitmesiniBekle(f);
        if (f.OkunanKagitSayisi != (bos ? 0 : 1))
            m_hata = QStringLiteral("the test read %1 sheets").arg(f.OkunanKagitSayisi);
    }

    // The text-file source: every sheet left goes into a text file, none is stored.
    void metneOkut()
    {
        QString ne = QStringLiteral("txt");
        frm_cevrimoptikokuyucu& f = pencere();
        sec(f, false, true);
        const QString txt = m_k.yol(QStringLiteral("okunan%1.txt").arg(++m_txtSayisi));
        m_k.dosyalar.expect({.kind = FileDialogKind::Save, .answer = txt});
        m_kutuIni = m_kutu;
        std::function<bool()> oku = [&]() {
            for (const Kagit& k : yigin()) {
                ++deste().alinan[anahtar(k)];
                ++deste().metneAlinan[anahtar(k)];
            }
            return true;
        };
        bool anlatildi = false;
        oku();
        bosTepsi(true, anlatildi, ne, oku);
        m_adimlar << ne;
        tikla(&f, QStringLiteral("CmdOkut"));
        bitmesiniBekle(f);
    }

    void kapatAdimi()
    {
        m_adimlar << QStringLiteral("kapat");
        kapat();
    }

    void yenidenBaslat()
    {
        m_adimlar << QStringLiteral("yeniden başlat");
        kapat();
        VeriDosyalariniKapat(TUM_DB);
        // The new context holds what the program loads for the exam at its start.
        const WorkingContext& c = ctx();
        const QString kok = c.VeriYolu, tarih = c.AktifSinavTarihi, yil = c.AktifYil;
        const qint32 sinav = c.AktifSinavNo;
        const qint16 netDegeri = c.SinavNetDegeri;
        const quint8 besDers = c.BesDers, hesaplama = c.AktifHesaplamaSekli, ozelSekil = c.OzelOkulPuanSekli;
        const auto kitapciklar = c.KitapcikVar;
        const double ek = c.OzelOkulEkPuan, trk = c.OzelOkulTrkCarpan;
        ctxSifirla();
        WorkingContext& y = ctx();
        y.VeriYolu = kok;
        y.AktifYil = yil;
        y.AktifSinavNo = sinav;
        y.AktifSinavTarihi = tarih;
        y.YazmaYetkisi = true;
        y.SinavNetDegeri = netDegeri;
        y.BesDers = besDers;
        y.AktifHesaplamaSekli = hesaplama;
        y.KitapcikVar = kitapciklar;
        y.OzelOkulPuanSekli = ozelSekil;
        y.OzelOkulEkPuan = ek;
        y.OzelOkulTrkCarpan = trk;
    }

    // In the students' window, between two readings: a student deleted, his class or his parent's
    // phone changed, through the stores that window saves with.
    void p3()
    {
        KagitDestesi& d = deste();
        if (d.kayitli.isEmpty())
            return kaydet(QStringLiteral("p3 -"), [] {});
        kapat();
        const QList<qint32> numaralar = d.kayitli.keys();
        const qint32 no = numaralar.at(int(m_r.bounded(quint32(numaralar.size()))));
        const int ne = int(m_r.bounded(3));
        if (ne == 0) {
            m_adimlar << QStringLiteral("p3 %1 sil").arg(no);
            CevrilenOgrenciyiSil(no);
            d.kayitli.remove(no);
            return;
        }
        const OgrenciSonucu o = OgrenciSonucunuOku(no);
        OgrenciGirisi g{no, o.adSoyad, o.sinif, o.kitapcik, o.telefon, o.veliTelefon, o.veliEMail, {}, false};
        if (ne == 1) {
            m_adimlar << QStringLiteral("p3 %1 sınıf").arg(no);
            g.sinif = d.kayitli[no].sinif = QStringLiteral("8C");
        } else {
            m_adimlar << QStringLiteral("p3 %1 telefon").arg(no);
            g.veliTelefon = d.kayitli[no].veliTelefonu = QStringLiteral("0555%1").arg(no, 7, 10, QLatin1Char('0'));
        }
        if (const OgrenciKayitSonucu r = OgrenciyiKaydet(g, false); r != OgrenciKayitSonucu::Kaydedildi)
            m_hata = QStringLiteral("the students' window did not save: %1").arg(int(r));
    }

    void dosyaEkle()
    {
        const int kac = 1 + int(m_r.bounded(3));
        m_adimlar << QStringLiteral("ekle %1").arg(kac);
        for (int i = 0; i < kac; ++i) {
            m_dosya << yeniKagit();
            m_kirpik << false;
        }
        dosyayiYaz();
    }

    void onar()
    {
        QList<int> bozuk;
        for (qsizetype i = 0; i < m_dosya.size(); ++i)
            if (m_dosya.at(i).tur == 'x' || m_dosya.at(i).tur == 'c')
                bozuk << int(i);
        if (bozuk.isEmpty())
            return kaydet(QStringLiteral("onar -"), [] {});
        const int i = bozuk.at(int(m_r.bounded(quint32(bozuk.size()))));
        m_adimlar << QStringLiteral("onar %1").arg(m_dosya.at(i).id);
        m_dosya[i].tur = 's';
        dosyayiYaz();
    }

    void kirp()
    {
        m_crlf = m_r.bounded(2) == 0;
        m_adimlar << (m_crlf ? QStringLiteral("kırp crlf") : QStringLiteral("kırp"));
        m_kirpik.fill(true);
        dosyayiYaz();
    }

    void kes()
    {
        if (m_dosya.isEmpty())
            return kaydet(QStringLiteral("kes -"), [] {});
        const int i = int(m_r.bounded(quint32(m_dosya.size())));
        const int kac = std::min(1 + int(m_r.bounded(3)), int(m_dosya.size()) - i);
        m_adimlar << QStringLiteral("kes %1+%2").arg(i).arg(kac);
        m_dosya.remove(i, kac);
        m_kirpik.remove(i, kac);
        dosyayiYaz();
    }

    void degistir()
    {
        const int kac = 2 + int(m_r.bounded(4));
        m_adimlar << QStringLiteral("yeni deste %1").arg(kac);
        m_dosya.clear();
        for (int i = 0; i < kac; ++i)
            m_dosya << yeniKagit();
        m_kirpik.fill(false, m_dosya.size());
        dosyayiYaz();
    }

    void baskaSinav()
    {
        kapat();
        VeriDosyalariniKapat(TUM_DB);
        m_aktif = 1 - m_aktif;
        m_adimlar << QStringLiteral("sınav %1").arg(m_aktif + 1);
        ctx().AktifSinavNo = m_aktif + 1;
        m_k.sinav = m_k.CoreTestRoot::sinav(QStringLiteral("2026"), m_aktif + 1);
    }

    void yedekAl()
    {
        m_adimlar << QStringLiteral("yedek");
        kapat();
        VeriDosyalariniKapat(TUM_DB);
        const QString yil = m_k.yol(QStringLiteral("Data/2026"));
        QFile::remove(arsiv());
        QTemporaryDir gecici;
        StartupYilKlasorune(yil);
        YedekArsiviYaz(yil, gecici.path(), arsiv());
        m_yedek = {m_sinavlar[0], m_sinavlar[1]};
    }

    void yedektenDon()
    {
        if (!m_yedek)
            return kaydet(QStringLiteral("geri -"), [] {});
        m_adimlar << QStringLiteral("geri yükle");
        kapat();
        VeriDosyalariniKapat(TUM_DB);
        QTemporaryDir acilan;
        ZipReader::extractAll(arsiv(), acilan.path());
        AgaciYerlestir(acilan.path(), AgacBicimi::YilKlasoru, m_k.yol(QStringLiteral("Data/2026")),
                       StartupDbYolu(), ctx().VeriYolu);
        m_sinavlar[0] = m_yedek->first;
        m_sinavlar[1] = m_yedek->second;
    }

    QString arsiv() const { return m_k.yol(QStringLiteral("F1202601.ZIP")); }

    // The exam holds the students the paper says, each from his own sheet and with what the
    // students' window changed; every stored student has his answers.
    bool denetle()
    {
        if (!m_hata.isEmpty())
            return false;
        if (!m_k.kutular.verifyDone() || !m_k.dosyalar.verifyDone()) {
            m_hata = m_k.kutular.report() + m_k.dosyalar.report();
            return false;
        }
        QStringList beklenen;
        for (auto it = deste().kayitli.cbegin(); it != deste().kayitli.cend(); ++it)
            beklenen << QStringLiteral("%1|Öğr %2|%3|%4").arg(it.key()).arg(it->id).arg(it->sinif, it->veliTelefonu);
        QStringList saklanan;
        {
            auto vt = db::Database::open(m_k.sinav);
            auto rs = vt->openRecordset(QStringLiteral("select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, VeliTelefon from cevrim "
                                                       "order by cev_ogrno"),
                                        db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext())
                saklanan << QStringLiteral("%1|%2|%3|%4")
                                .arg(rs->value(0).toString(), rs->value(1).toString().trimmed(),
                                     rs->value(2).toString().trimmed(), rs->value(3).toString().trimmed());
            auto cevaplar = vt->openRecordset(QStringLiteral("select count(*) from OgrenciCevaplari"), db::RsType::Snapshot);
            if (cevaplar->value(0).toInt() != saklanan.size())
                m_hata = QStringLiteral("%1 answer rows for %2 students").arg(cevaplar->value(0).toInt()).arg(saklanan.size());
        }
        if (saklanan != beklenen)
            m_hata = QStringLiteral("stored:   %1\nexpected: %2").arg(saklanan.join(QLatin1Char(' ')), beklenen.join(QLatin1Char(' ')));
        return m_hata.isEmpty();
    }

public:
    QString hata() const { return m_hata; }

private:
    OkuyucuKoku& m_k;
    QRandomGenerator m_r;
    quint32 m_tohum;
    QStringList m_adimlar;
    QString m_hata;
    QString m_kayitDosyasi;
    QList<Kagit> m_dosya;
    QList<bool> m_kirpik;
    bool m_crlf = false;
    bool m_sonReddedildi = false;   // the last sheet of the run being pressed is refused
    int m_sonId = 0;
    qint32 m_sonNumara = 100;
    int m_txtSayisi = 0;
    KagitDestesi m_sinavlar[2];
    int m_aktif = 0;
    qint64 m_kutuIni = 5001, m_kutu = 5001;
    std::optional<std::pair<KagitDestesi, KagitDestesi>> m_yedek;
    std::unique_ptr<frm_cevrimoptikokuyucu> m_f;
};
} // namespace

class tst_okuyucu_yuruyusu : public QObject {
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^(scripted|no control)"))); }

    // Seeded walks through the window and around it (the students' window, the file, another exam,
    // a restart, a backup brought back), each step checked against the paper: every sheet stored
    // once and as its own, none lost, no number given twice, nothing the school changed undone.
    void rastgele_yuruyus_data()
    {
        QTest::addColumn<quint32>("tohum");
        for (quint32 t = 1; t <= 12; ++t)
            QTest::addRow("tohum %u", t) << t;
    }
    void rastgele_yuruyus()
    {
        QFETCH(quint32, tohum);
        OkuyucuKoku k;
        ikinciSinavYap(k);
        Yuruyus y(k, tohum);
        for (int i = 0; i < 30; ++i) {
            bool tamam = false;
            try {
                tamam = y.adim();
            } catch (const std::exception& e) {
                QFAIL(qPrintable(y.ozet() + QStringLiteral("\nthrew: ") + QString::fromUtf8(e.what())));
            }
            if (!tamam)
                QFAIL(qPrintable(y.ozet() + QLatin1Char('\n') + y.hata()));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(y.ozet()));
        }
    }
};

QTEST_MAIN(tst_okuyucu_yuruyusu)
#include "tst_okuyucu_yuruyusu.moc"
