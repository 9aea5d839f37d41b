// Every box whose text a window turns into a number reads it through the shared readers: a whole
// number with the dot grouping three digits, a decimal with the comma (or a lone dot) as its mark,
// nothing rounded, cut or read from the front of a text. A text that is no number of the field's
// range is refused with the field's name before anything is listed or stored; any other goes on
// to what the window does next. Each text is typed with the keys into the box as the user types
// it (a box that takes only digits and marks drops the other keys), or pasted with Ctrl+V.

#include "analysis/frm_GecmisSinavlarKonuAnalizListesi.h"
#include "core/Databases.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"
#include "reports/OgrenciArama.h"
#include "lists/frm_DersNet_Listesi.h"
#include "lists/frm_Genel_sirali_liste.h"
#include "lists/frm_SinavKarsilastirma.h"
#include "messaging/Frm_EMailProperties.h"
#include "messaging/SmtpHesabi.h"
#include "reports/RaporBosluklari.h"
#include "reports/frm_bosluklar.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "support/Klavye.h"
#include "support/SinavKurucu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// A field: the window that holds it, its box, the button that uses it, the name its refusal
// gives and the numbers it takes; whether its box takes only digits and marks from the keys; the
// box the window shows next when it takes the text (for a blank box `bosKutu`); and what it
// stored, read after the press, with the value stored before (`onceki`).
struct Alan {
    std::function<std::unique_ptr<QWidget>()> pencere;
    const char* kutu;
    const char* dugme;
    QString ad;
    qint64 enAz, enCok;
    bool ondalik = false;
    bool suzgecli = false;
    QString sonraki = {};
    std::optional<QString> bosKutu = {};
    std::function<QString()> saklanan = {};
    QString onceki = {};
    // Boxes to fill before the press, so that the window gets as far as this field.
    QList<std::pair<const char*, const char*>> doldur = {};
    // The most the field takes where more would not fit beside the window's other values, and
    // the beginning of the box that refuses more.
    std::optional<std::pair<qint64, QString>> sigar = {};
};

template <typename T>
std::function<std::unique_ptr<QWidget>()> ac()
{
    return [] { return std::make_unique<T>(); };
}

// What the lists say next over an exam without students or key.
const QString kBulunamadi = QStringLiteral("Koşullara uygun Öğrenci bulunamadı");
const QString kAnahtarUymuyor = QStringLiteral("Cevap anahtarı derslerin soru sayılarına uymuyor:");

const QMap<QString, Alan>& alanlar()
{
    constexpr qint64 enCokNumara = 2147483647;
    static const QMap<QString, Alan> a{
        {"SMTP Port",
         {ac<Frm_EMailProperties>(), "Txt_Port", "Cmd_Ok", "SMTP Port", 1, 65535, false, false, {},
          QStringLiteral("E-Mail'inizin yerine ulaşması için SMTP Port numarasını doğru olarak girmeniz gerekir."),
          [] { return EPostaAyari(QStringLiteral("Port")); }, {},
          {{"Txt_Smtp", "smtp.okul.test"}, {"Txt_AdSoyad", "Okul"}, {"Txt_EMail", "okul@okul.test"}}}},
        {"Sol Boşluk",
         {ac<frm_bosluklar>(), "txt(0)", "cmd_goster", "Sol Boşluk", 0, 32767, true, true, {}, {},
          [] { return QString::number(SolBosluk); }, "5", {},
          // Beside a right margin of 0 on an A4 page, which keeps 50 mm of its 210 to print.
          std::pair<qint64, QString>{160, QStringLiteral("Sol ve sağ boşlukların toplamı")}}},
        {"ders net Başlangıç No", {ac<frm_DersNet_Listesi>(), "text_1(0)", "liste_al", "Başlangıç No", 0, enCokNumara}},
        {"ders net Bitiş No", {ac<frm_DersNet_Listesi>(), "text_1(1)", "liste_al", "Bitiş No", 0, enCokNumara}},
        {"ders net % Başarı Değeri Sınırı",
         {ac<frm_DersNet_Listesi>(), "txtSinir", "liste_al", "% Başarı Değeri Sınırı", 0, enCokNumara, true, true}},
        {"ders net öğrenci sayısı",
         {ac<frm_DersNet_Listesi>(), "txtOgrenciSayisi", "liste_al", "Bir sayfada gösterilecek öğrenci sayısı", 0,
          std::numeric_limits<qint64>::max(), false, true}},
        {"geçmiş konu % Başarı Değeri Sınırı",
         {ac<frm_GecmisSinavlarKonuAnalizListesi>(), "txtSinir", "CmdGoster", "% Başarı Değeri Sınırı", 0, enCokNumara, true, false,
          QStringLiteral("Lütfen bir Konu seçiniz!")}},
        {"sıralı liste Başlangıç Numara",
         {ac<frm_Genel_sirali_liste>(), "text_1(0)", "liste_al", "Başlangıç Numara", 0, enCokNumara, false, true, kBulunamadi}},
        {"sıralı liste Bitiş Numara",
         {ac<frm_Genel_sirali_liste>(), "text_1(1)", "liste_al", "Bitiş Numara", 0, enCokNumara, false, true, kBulunamadi}},
        {"karşılaştırma Başlangıç Numara",
         {ac<frm_SinavKarsilastirma>(), "text_1(0)", "liste_al", "Başlangıç Numara", 0, enCokNumara, false, true, QString()}},
        {"karşılaştırma Bitiş Numara",
         {ac<frm_SinavKarsilastirma>(), "text_1(1)", "liste_al", "Bitiş Numara", 0, enCokNumara, false, true, QString()}},
        {"sonuç belgesi Başlangıç Numara",
         {ac<frm_sinav_sonuc_belgesi>(), "text_1(0)", "liste_al", "Başlangıç Numara", 0, enCokNumara, false, true, kAnahtarUymuyor}},
        {"sonuç belgesi Bitiş Numara",
         {ac<frm_sinav_sonuc_belgesi>(), "text_1(1)", "liste_al", "Bitiş Numara", 0, enCokNumara, false, true, kAnahtarUymuyor}},
    };
    return a;
}

// How the texts read: a whole number, and a decimal (nothing: no number). A dot grouping three
// digits groups them in a whole number; a dot that is a decimal's only mark is its point.
struct Okunus {
    std::optional<double> tam, ondalik;
};
const QMap<QString, Okunus> kOkunuslar{
    {"12,5", {{}, 12.5}},  {"1.000", {1000, 1}}, {"1e3", {}},      {"1,000.5", {}},
    {"-1", {-1, -1}},      {" 7 ", {7, 7}},      {"13", {13, 13}}, {"1", {1, 1}},
    {"7", {7, 7}},         {"1,000,5", {}},
};

// The box's text replaced from the clipboard: a click into it, Ctrl+A, Ctrl+V.
void yapistir(QLineEdit* kutu, const QString& metin)
{
    QGuiApplication::clipboard()->setText(metin);
    tiklayipOdakla(kutu);
    ctrlIle(kutu->window(), Qt::Key_A);
    ctrlIle(kutu->window(), Qt::Key_V);
}

// The numbers in column `sutun` of the grid, in its order.
QString numaralar(const GridTable& g, int sutun)
{
    QStringList n;
    for (int r = 1; r <= g.maxRows(); ++r)
        n << g.cellText(r, sutun).trimmed();
    return n.join(u' ');
}

// What a reader of typed student numbers lists for a text, over the students 1, 12, 101 and 1000.
using Okuyucu = std::function<QString(const QString&)>;

QString dersNetleri(const NetListesiSecimi& secim)
{
    GridTable ogrenciler, ortalamalar;
    VeriDosyalariniAc(SINAV_DB);
    NetSinavi sinav;
    sinav.puansiz = true;
    DersNetleriniGetir(ogrenciler, ortalamalar, sinavDb(), {{true, QStringLiteral("Türkçe"), 20, 1}}, secim, sinav);
    VeriDosyalariniKapat(TUM_DB);
    OgrenciNetleriniSirala(ogrenciler, false);
    QStringList n = numaralar(ogrenciler, dersnet::No).split(u' ', Qt::SkipEmptyParts);
    std::sort(n.begin(), n.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return n.join(u' ');
}

const QMap<QString, Okuyucu>& okuyucular()
{
    static const QMap<QString, Okuyucu> o{
        {"ders net listesi, başlangıç", [](const QString& m) { NetListesiSecimi s; s.yon = NetListesiSecimi::Yok; s.noBas = m; return dersNetleri(s); }},
        {"ders net listesi, bitiş", [](const QString& m) { NetListesiSecimi s; s.yon = NetListesiSecimi::Yok; s.noBit = m; return dersNetleri(s); }},
        {"öğrenci arama",
         [](const QString& m) {
             GridTable g;
             g.setMaxCols(4);
             OgrenciAramaDoldur(g, m);
             VeriDosyalariniKapat(TUM_DB);
             return numaralar(g, 1);
         }},
    };
    return o;
}

} // namespace

class TstYazilanSayilar : public QObject {
    Q_OBJECT
private slots:
    void herAlanPaylasilanOkuyucuyla_data();
    void herAlanPaylasilanOkuyucuyla();
    void numaralarPaylasilanOkuyucuyla_data();
    void numaralarPaylasilanOkuyucuyla();
};

void TstYazilanSayilar::numaralarPaylasilanOkuyucuyla_data()
{
    QTest::addColumn<QString>("okuyucu");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("listelenen");
    const QString hepsi = QStringLiteral("1 12 101 1000");
    // A start bound, then an end bound, of each text: "1.000" is student 1000, a text that is no
    // student number lists nobody, a blank box bounds nothing.
    const QList<std::tuple<const char*, QString, QString>> metinler{
        {"12,5", "", ""}, {"1.000", "1000", hepsi}, {"1e3", "", ""}, {"1,000.5", "", ""},
        {"-1", "", ""},   {" 7 ", "12 101 1000", "1"}, {"", hepsi, hepsi},
    };
    for (auto it = okuyucular().cbegin(); it != okuyucular().cend(); ++it)
        for (const auto& [m, bas, bit] : metinler)
            QTest::addRow("%s: %s", qPrintable(it.key()), m) << it.key() << QString::fromLatin1(m)
                                                             << (it.key().endsWith(u"bitiş") ? bit : bas);
}

void TstYazilanSayilar::numaralarPaylasilanOkuyucuyla()
{
    QFETCH(QString, okuyucu);
    QFETCH(QString, metin);
    QFETCH(QString, listelenen);
    TestSinavi s(1);
    for (int no : {1, 12, 101, 1000})
        s.ogrenciEkle(1, no, QStringLiteral("Öğrenci %1").arg(no), QStringLiteral("8A"),
                      {{"tur_d", 5}, {"tur_y", 1}, {"Toplampuan", 300}, {"Fenpuan", 280}});
    QCOMPARE(okuyucular()[okuyucu](metin), listelenen);
}

void TstYazilanSayilar::herAlanPaylasilanOkuyucuyla_data()
{
    QTest::addColumn<QString>("alan");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("yapistirilir");
    // The box shown first after the press ("!" and a piece of it for a refusal by the field's
    // name), and what the window stored.
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("saklanan");
    const QStringList metinler{"12,5", "1.000", "1e3", "1,000.5", "-1", " 7 ", ""};
    for (auto it = alanlar().cbegin(); it != alanlar().cend(); ++it) {
        const Alan& a = it.value();
        for (const QString& m : metinler)
            for (bool yapistir : {false, true}) {
                if (yapistir && m != u"1e3" && m != u"-1")
                    continue;
                // What reaches the box: a digits-and-marks box drops the other typed keys.
                QString giren = m;
                if (a.suzgecli && !yapistir)
                    giren.remove(QRegularExpression(QStringLiteral("[^0-9,.]")));
                QString kutu = a.sonraki, saklanan = a.onceki;
                if (giren.trimmed().isEmpty()) {
                    kutu = a.bosKutu.value_or(a.sonraki);
                    if (a.saklanan && !a.bosKutu)
                        saklanan = QStringLiteral("0");
                } else {
                    const Okunus o = kOkunuslar.value(giren);
                    const std::optional<double> sayi = a.ondalik ? o.ondalik : o.tam;
                    if (!sayi)
                        kutu = a.ad + (a.ondalik ? QStringLiteral(" bir sayı değil.") : QStringLiteral(" bir tam sayı değil."));
                    else if (*sayi < double(a.enAz) || *sayi > double(a.enCok))
                        kutu = QStringLiteral("%1 %2 ile %3 arasında olmalıdır.").arg(a.ad).arg(a.enAz).arg(a.enCok);
                    else if (a.sigar && *sayi > double(a.sigar->first))
                        kutu = a.sigar->second;
                    else if (a.saklanan)
                        saklanan = QString::number(std::nearbyint(*sayi));
                }
                QTest::addRow("%s: \"%s\"%s", qPrintable(it.key()), qPrintable(m), yapistir ? " yapıştırılır" : "")
                    << it.key() << m << yapistir << kutu << saklanan;
            }
    }
}

void TstYazilanSayilar::herAlanPaylasilanOkuyucuyla()
{
    QFETCH(QString, alan);
    QFETCH(QString, metin);
    QFETCH(bool, yapistirilir);
    QFETCH(QString, kutu);
    QFETCH(QString, saklanan);
    TestSinavi s(1);
    ctx().YazmaYetkisi = true;
    SolBosluk = 5;
    SagBosluk = UstBosluk = AltBosluk = 0;
    const Alan& a = alanlar()[alan];
    std::unique_ptr<QWidget> w = a.pencere();
    etkinlestir(w.get());
    for (const auto& [ad, deger] : a.doldur)
        kutuyaYaz(kontrol<QLineEdit>(w.get(), QString::fromLatin1(ad)), QString::fromUtf8(deger));
    auto* k = kontrol<QLineEdit>(w.get(), QString::fromLatin1(a.kutu));
    if (yapistirilir)
        yapistir(k, metin);
    else
        kutuyaYaz(k, metin);
    tikla(w.get(), QString::fromLatin1(a.dugme));
    const QString ilk = s.kutular.boxes().isEmpty() ? QString() : s.kutular.boxes().first().text;
    // The box shown first begins with the expected text. When nothing is expected the value is
    // taken: no box, or the one of a list that finds nobody in this exam without students.
    const bool alindi = ilk.isEmpty() || ilk.startsWith(QStringLiteral("Listelenecek öğrenci bulunamadı."));
    QVERIFY2(kutu.isEmpty() ? alindi : ilk.startsWith(kutu), qPrintable(ilk + QStringLiteral(" / ") + kutu));
    QCOMPARE(a.saklanan ? a.saklanan() : QString(), saklanan);
}

QTEST_MAIN(TstYazilanSayilar)
#include "tst_yazilan_sayilar.moc"
