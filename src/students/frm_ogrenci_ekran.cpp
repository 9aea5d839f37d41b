#include "students/frm_ogrenci_ekran.h"

#include "students/EkranKarnesi.h"

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/PuanFormulleri.h"
#include "platform/input/TypingLimit.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

struct DersTanimi {
    const char* etiket;  // above the column
    const char* ad;      // in the messages
    const char* onEk;    // of the box names
    int dersKodu;
    int grup;
};

const DersTanimi kDortDers[] = {
    {"Türkçe", "Türkçe", "Trk", 1, grup::Turkce},          {"Matematik", "Matematik", "Mat", 2, grup::Matematik},
    {"Fen", "Fen Bilgisi", "Fen", 4, grup::Fen},           {"Sosyal", "Sosyal Bilgiler", "Sos", 7, grup::Sosyal},
    {"Y.DİL", "Yabancı Dil", "Dil", 9, grup::YabanciDil},
};
const DersTanimi kSekizDers[] = {
    {"Türkçe", "Türkçe", "Trk", 1, grup::Turkce},       {"Mat.", "Matematik", "Mat", 2, grup::Matematik},
    {"Geo.", "Geometri", "Geo", 3, grup::Matematik},    {"Fizik", "Fizik", "Fiz", 4, grup::Fen},
    {"Kimya", "Kimya", "Kim", 5, grup::Fen},            {"Biyoloji", "Biyoloji", "Biy", 6, grup::Fen},
    {"Tarih", "Tarih", "Tar", 7, grup::Sosyal},         {"Coğrafya", "Coğrafya", "Cog", 8, grup::Sosyal},
    {"Y.Dil", "Yabancı Dil", "Dil", 9, grup::YabanciDil},
};

const QString kYardim = QStringLiteral("Bir öğrenci çağırarak, sınavda yaptığı doğru ve yanlış sayılarını girip ekrandan "
                                       "puan hesaplaması yapabilirsiniz. Bu hesab yazıcıdan da alabilirsiniz.");

// The count boxes: their text is selected on entry, Enter and the right arrow move to the next
// control, the left arrow to the previous one.
class SayiKutusuGezinme : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* kutu = static_cast<QLineEdit*>(nesne);
        if (olay->type() == QEvent::FocusIn) {
            if (static_cast<QFocusEvent*>(olay)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, kutu, [kutu] { TumunuSec(kutu); });
            else
                TumunuSec(kutu);
        } else if (olay->type() == QEvent::KeyPress) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            // TusIleTabGec moves forward on Enter and back on the up arrow.
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Right) {
                TusIleTabGec(Qt::Key_Return);
                return true;
            }
            if (tus == Qt::Key_Left) {
                TusIleTabGec(Qt::Key_Up);
                return true;
            }
        }
        return QObject::eventFilter(nesne, olay);
    }
};

double deger(const QLineEdit* kutu)
{
    return Regional::val(kutu->text());
}

} // namespace

frm_ogrenci_ekran::frm_ogrenci_ekran(QWidget* sahip)
    : OgrenciPenceresi(sahip, QStringLiteral("frm_ogrenci_ekran"), QStringLiteral("Ekrandan Puan Hesaplama"),
                       {.listeyiKoru = false,
                        .odakRengi = false,
                        .basliktanSirala = false,
                        .ogrenciSecildi = {},
                        .kutuDegisti =
                            [this] {
                                for (const QList<Ders>* aile : {&m_dortDers, &m_sekizDers})
                                    for (const Ders& d : *aile) {
                                        d.dogru->clear();
                                        d.yanlis->clear();
                                    }
                            }},
                       QStringLiteral("Text1"), kYardim, QStringLiteral("Sınav Bilgisi "))
{
    auto kur = [this](QGroupBox* cerceve, const auto& tanimlar, const QString& aile, bool din, QList<Ders>& hedef) {
        QStringList etiketler;
        for (const DersTanimi& t : tanimlar)
            etiketler << QString::fromUtf8(t.etiket);
        if (din)
            etiketler << QStringLiteral("DİN");
        const auto kutular = dersKutulari(cerceve, etiketler, {QStringLiteral("D"), QStringLiteral("Y")},
                                          [&](int d, int s) {
                                              const QString onEk = d < int(std::size(tanimlar))
                                                                       ? QLatin1String(tanimlar[d].onEk)
                                                                       : QStringLiteral("Din");
                                              return QStringLiteral("Txt") + onEk + aile +
                                                     (s == 0 ? QStringLiteral("Dogru") : QStringLiteral("Yanlis"));
                                          });
        for (const QList<QLineEdit*>& sutun : kutular)
            for (QLineEdit* k : sutun) {
                setTypingLimit(k, 2);
                connect(k, &QLineEdit::textChanged, this, &frm_ogrenci_ekran::puaniBosalt);
            }
        for (int d = 0; d < int(std::size(tanimlar)); ++d) {
            for (QLineEdit* k : kutular[d]) {
                k->installEventFilter(new SayiKutusuGezinme(k));
                RakamKutusuYap(k);
            }
            hedef << Ders{QString::fromUtf8(tanimlar[d].ad), kutular[d][0], kutular[d][1], tanimlar[d].dersKodu,
                          tanimlar[d].grup};
        }
        return kutular;
    };
    const auto dortKutular = kur(frmDortDers, kDortDers, QStringLiteral("Bes"), true, m_dortDers);
    // The Din Kültürü pair takes any two characters and is never bounded by a question count.
    TxtDinBesDogru = dortKutular.last()[0];
    TxtDinBesYanlis = dortKutular.last()[1];
    kur(frmSekizDers, kSekizDers, QString(), false, m_sekizDers);
    TxtSBSPuaniBes = altKutu(frmDortDers, QStringLiteral("LGS PUANI"), QStringLiteral("TxtSBSPuaniBes"));
    TxtSBSPuaniDokuz = altKutu(frmSekizDers, QStringLiteral("TEOGS PUANI"), QStringLiteral("TxtSBSPuaniDokuz"));

    hesapla = DugmeYap(Frame1, QStringLiteral("hesapla"), QStringLiteral("&Hesapla"));
    yazdir = DugmeYap(Frame1, QStringLiteral("yazdir"), QStringLiteral("&Yazdır"));
    Command2 = DugmeYap(Frame1, QStringLiteral("Command2"), QStringLiteral("&Temizle"));
    for (QPushButton* d : {hesapla, yazdir, cmd_cikis, Command2, help})
        m_dugmeler->addWidget(d);
    yazdir->setEnabled(false);
    auto* command1 = DugmeYap(Frame1, QStringLiteral("Command1"), QStringLiteral("T&amam"));
    command1->hide();
    connect(hesapla, &QPushButton::clicked, this, &frm_ogrenci_ekran::hesapla_Click);
    connect(yazdir, &QPushButton::clicked, this, &frm_ogrenci_ekran::yazdir_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_ogrenci_ekran::EkranTemizle);
    for (int i = 0; i < 4; ++i)
        connect(panel().txt(i), &QLineEdit::textChanged, this, &frm_ogrenci_ekran::puaniBosalt);

    QList<QWidget*> sira{panel().txt(0), panel().txt(1), panel().txt(2), panel().txt(3), panel().bul()};
    for (const QList<Ders>* aile : {&m_dortDers, &m_sekizDers}) {
        for (const Ders& d : *aile)
            sira << d.dogru << d.yanlis;
        if (aile == &m_dortDers)
            sira << TxtDinBesDogru << TxtDinBesYanlis << TxtSBSPuaniBes;
    }
    sira << hesapla << yazdir << cmd_cikis << Command2 << help << TxtSBSPuaniDokuz;
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira[i - 1], sira[i]);

    FormuOrtala(this);
    try {
        SoruSayilariniYukle();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Form_Load"), true);
    }
    // A course the exam does not have takes no counts.
    for (const QList<Ders>* aile : {&m_dortDers, &m_sekizDers})
        for (const Ders& d : *aile)
            if (DersSoruSayisi(d.dersKodu) == 0) {
                d.dogru->setEnabled(false);
                d.yanlis->setEnabled(false);
            }
    panel().txt(0)->setFocus();
}

const QList<frm_ogrenci_ekran::Ders>& frm_ogrenci_ekran::gosterilen() const
{
    return ctx().BesDers == 1 ? m_dortDers : m_sekizDers;
}

QLineEdit* frm_ogrenci_ekran::puanKutusu() const
{
    return ctx().BesDers == 1 ? TxtSBSPuaniBes : TxtSBSPuaniDokuz;
}

QString frm_ogrenci_ekran::kutuMetni(const QString& ad) const
{
    if (ad.startsWith(QLatin1String("txt(")))
        return panel().txt(ad.mid(4, 1).toInt())->text();
    const auto* kutu = findChild<QLineEdit*>(ad);
    return kutu ? kutu->text() : QString();
}

void frm_ogrenci_ekran::puaniBosalt()
{
    TxtSBSPuaniBes->clear();
    TxtSBSPuaniDokuz->clear();
    yazdir->setEnabled(false);
}

bool frm_ogrenci_ekran::DogruYanlisKontrol()
{
    auto odakla = [](QLineEdit* kutu) {
        kutu->setFocus();
        TumunuSec(kutu);
    };
    for (const Ders& d : gosterilen()) {
        const double dogru = deger(d.dogru), yanlis = deger(d.yanlis);
        if (dogru < 0 || yanlis < 0) {
            showBox(this, d.ad + QStringLiteral(" dersine ait doğru ve yanlış sayılarında hata var!\r\nDeğiştirip tekrar deneyiniz."),
                    QStringLiteral("Uyarı"), Icon::Critical);
            odakla(dogru >= 0 ? d.yanlis : d.dogru);
            return false;
        }
        if (dogru + yanlis > DersSoruSayisi(d.dersKodu)) {
            if (showBox(this,
                        d.ad + QStringLiteral(" dersine ait doğru ve yanlış toplamları soru sayısından fazladır!\r\n"
                                              "Yine de hesaplama yapmak istiyor musunuz?"),
                        QStringLiteral("Açıklama"), Icon::Question, Buttons::YesNo, 1) == Answer::Yes)
                return true;
            odakla(d.dogru);
            return false;
        }
    }
    return true;
}

void frm_ogrenci_ekran::hesapla_Click()
{
    if (!DogruYanlisKontrol())
        return;
    // A database that fails is told where it is met, once, and the calculation stops there.
    try {
        if (ctx().AktifHesaplamaSekli == 0 && !PuanSabitleriniOku()) {
            showBox(this, QStringLiteral("Puan hesaplaması için gerekli olan enbüyük ve enküçük puanlar bulunamadı.\r\n"
                                         "Lütfen SABİT BİLGİLER bölümünden gerekli olan puanları giriniz."),
                    QStringLiteral("Dikkat!!!"), Icon::Critical);
            return;
        }
        GetHesaplamaKatSayilariFromSinavDb();
        SoruSayisiKontrolu();
    } catch (const PlatformError&) {
        return;   // told already
    }
    if (!Hesaplabakalim())
        return;
    yazdir->setEnabled(true);
    yazdir->setFocus();
}

bool frm_ogrenci_ekran::Hesaplabakalim()
{
    GrupSayilari sayilar;
    for (const Ders& d : gosterilen()) {
        sayilar.dogru[size_t(d.grup)] += deger(d.dogru);
        sayilar.yanlis[size_t(d.grup)] += deger(d.yanlis);
    }
    if (ctx().BesDers == 1) {
        sayilar.dogru[grup::DinKulturu] = deger(TxtDinBesDogru);
        sayilar.yanlis[grup::DinKulturu] = deger(TxtDinBesYanlis);
    }
    puanlama().setGrupSayilari(sayilar);
    ImlecBekle();
    try {
        AgirlikliPuanHesapla();
    } catch (const PlatformError& e) {
        // No score is shown that the counts did not give, and none can be printed.
        GenelHataGoster(e.number(), e.description(), QStringLiteral("PuanHesaplaTeogs"), true);
        puaniBosalt();
        ImlecNormal();
        return false;
    }
    puanKutusu()->setText(Regional::format(puanlama().YeniPuan, QStringLiteral("#000.000")));
    ImlecNormal();
    return true;
}

void frm_ogrenci_ekran::EkranTemizle()
{
    for (int i = 0; i < 4; ++i)
        panel().txt(i)->clear();
    for (const QList<Ders>* aile : {&m_dortDers, &m_sekizDers})
        for (const Ders& d : *aile) {
            d.dogru->clear();
            d.yanlis->clear();
        }
    puaniBosalt();
    for (const Ders& d : gosterilen())
        if (d.dogru->isEnabled()) {
            d.dogru->setFocus();
            break;
        }
}

void frm_ogrenci_ekran::yazdir_Click()
{
    yazdir->setEnabled(false);
    auto kutu = [this](const QString& ad) { return kutuMetni(ad); };
    if (ctx().BesDers == 1) {
        ar_ekrankarne4 rapor(kutu);
        rapor.showModal(this);
    } else {
        ar_ekrankarne rapor(kutu);
        rapor.showModal(this);
    }
}
