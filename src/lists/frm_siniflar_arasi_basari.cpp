#include "lists/frm_siniflar_arasi_basari.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/GrupAdlari.h"
#include "core/SinavaGirenler.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/BasariBantPaneli.h"
#include "exam/ExamMessages.h"
#include "exam/Kutular.h"
#include "exam/SabitTablolari.h"
#include "lists/SinifBasarisi.h"
#include "lists/ar_basarisiniflar.h"
#include "platform/chart/ChartPainter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/regional/Regional.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>


namespace {

constexpr int KutuSatiri = 10;   // class boxes on one line
constexpr int EnCokSatir = 8;    // later boxes continue the last line

const QStringList YardimMetni{"Sabit bilgilerde belirtilen başarı sınırına göre ",
                              "sınava giren öğrencilerin değerlendirilmesi ",
                              "yapılacaktır. Yukarıdaki listede sınıflardaki ",
                              "başarılı ve başarısız öğrencilerin sayısı ve ",
                              "yüzdeleri belirtilecektir.Puan  türü  ",
                              "seçenekleri grafikleri değiştirecektir. ",
                              "Yazdırma arayüzü kullanılmadan ",
                              "yapılmaktadır. ",
                              "Yazıcının açık olmasına dikkat ediniz."};

// A caption that acts on a click, as the window's "Kapat" and "Öğrenci Sayıları" do.
QPushButton* tiklananEtiket(QWidget* sahip, const QString& ad, const QString& metin)
{
    auto* e = DugmeYap(sahip, ad, metin, false);
    e->setFlat(true);
    e->setStyleSheet(QStringLiteral("QPushButton { color: navy; text-decoration: underline; border: none; }"));
    return e;
}

QString sinirMetni(double deger)
{
    return Regional::format(deger, QStringLiteral("#000.000"));
}

db::Database& sinavVt()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    return sinavDb();
}

} // namespace

frm_siniflar_arasi_basari::frm_siniflar_arasi_basari(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_siniflar_arasi_basari"));
    setWindowTitle(QStringLiteral("Puan Bazında Sınıf Karşılaştırmalı Listeler"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The frame of options, pass band and class boxes.
    auto* Frame1 = adli(new QWidget(this), QStringLiteral("Frame1"));
    auto* ust = new QGridLayout(Frame1);
    auto* puanlar = new QGroupBox(QStringLiteral(" Puan Türü "), Frame1);
    auto* puanDuzeni = new QHBoxLayout(puanlar);
    Option1 = adli(new QRadioButton(QStringLiteral("FM PUANI"), puanlar), QStringLiteral("Option1"));
    Option2 = adli(new QRadioButton(QStringLiteral("LGS PUANI"), puanlar), QStringLiteral("Option2"));
    Option1->hide();
    Option2->setChecked(true);
    puanDuzeni->addWidget(Option1);
    puanDuzeni->addWidget(Option2);
    ust->addWidget(puanlar, 0, 0);
    auto* aralik = new QGroupBox(QStringLiteral(" Başarı Sınırı "), Frame1);
    auto* aralikDuzeni = new QHBoxLayout(aralik);
    m_txt = adli(new QLineEdit(aralik), QStringLiteral("txt"));
    m_txt->setReadOnly(true);
    aralikDuzeni->addWidget(m_txt);
    auto* Command4 = DugmeYap(aralik, QStringLiteral("Command4"), QStringLiteral("&Başarı Sınırları"));
    aralikDuzeni->addWidget(Command4);
    ust->addWidget(aralik, 0, 1);
    auto* help = DugmeYap(Frame1, QStringLiteral("help"), QStringLiteral("Yardım"));
    ust->addWidget(help, 0, 2);

    auto* siniflar = new QGroupBox(QStringLiteral("Aralarında karşılaştırma yapılacak sınıfları seçiniz."), Frame1);
    auto* sinifDuzeni = new QVBoxLayout(siniflar);
    Picture1 = adli(new QScrollArea(siniflar), QStringLiteral("Picture1"));
    Picture1->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    Picture1->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    Picture2 = adli(new QWidget, QStringLiteral("Picture2"));
    auto* kutuDuzeni = new QGridLayout(Picture2);
    kutuDuzeni->setHorizontalSpacing(3);
    kutuDuzeni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setWidget(Picture2);
    Picture1->setWidgetResizable(true);
    Picture1->setMinimumHeight(90);
    sinifDuzeni->addWidget(Picture1);
    ust->addWidget(siniflar, 1, 0, 1, 3);

    // The frame of chart, legend and buttons.
    auto* Frame4 = adli(new QWidget(this), QStringLiteral("Frame4"));
    auto* alt = new QGridLayout(Frame4);
    m_kart = adli(new chart::ChartWidget(Frame4), QStringLiteral("Kart"));
    m_kart->setMinimumSize(520, 260);
    alt->addWidget(m_kart, 0, 0, 3, 1);
    auto* lejant = adli(new QGroupBox(Frame4), QStringLiteral("Frame3"));
    auto* lejantDuzeni = new QVBoxLayout(lejant);
    for (int s = 0; s < 2; ++s) {
        auto* e = new QLabel(s == 0 ? QStringLiteral("Yüzde Başarılı") : QStringLiteral("Yüzde Başarısız"), lejant);
        e->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(chart::seriesColor(s).name()));
        lejantDuzeni->addWidget(e);
    }
    alt->addWidget(lejant, 0, 1);
    auto* stil = adli(new QGroupBox(QStringLiteral(" Grafik Stili "), Frame4), QStringLiteral("Frame5"));
    auto* stilDuzeni = new QVBoxLayout(stil);
    const QList<std::pair<const char*, chart::ChartType>> stiller{
        {"2D Bar", chart::ChartType::Bar2d}, {"3D Bar", chart::ChartType::Bar3d}, {"2D Pie", chart::ChartType::Pie2d}};
    for (int i = 0; i < stiller.size(); ++i) {
        auto* s = adli(new QRadioButton(QLatin1String(stiller[i].first), stil), QStringLiteral("sekil%1").arg(i + 1));
        s->setChecked(i == 0);
        stilDuzeni->addWidget(s);
        connect(s, &QRadioButton::clicked, this, [this, tur = stiller[i].second] {
            m_kart->model().chartType = tur;
            m_kart->update();
        });
    }
    stil->hide();
    alt->addWidget(stil, 1, 1);
    auto* ogrenci = tiklananEtiket(Frame4, QStringLiteral("ogrenci"), QStringLiteral("Öğrenci Sayıları"));
    alt->addWidget(ogrenci, 1, 1, Qt::AlignBottom);
    auto* dugmeler = new QVBoxLayout;
    auto* liste_al = DugmeYap(Frame4, QStringLiteral("liste_al"), QStringLiteral("Y&azdır"));
    auto* cmd_cikis = DugmeYap(Frame4, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    auto* Command1 = DugmeYap(Frame4, QStringLiteral("Command1"), QStringLiteral("Command1"));
    Command1->hide();
    dugmeler->addWidget(liste_al);
    dugmeler->addWidget(cmd_cikis);
    dugmeler->addWidget(Command1);
    alt->addLayout(dugmeler, 2, 1);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Frame1);
    ana->addWidget(Frame4);
    m_anaCerceveler = {Frame1, Frame4};
    resize(820, 640);

    // The counts grid, shown over the chart on request.
    m_spread = new GridTable(this);
    m_spread->setMaxCols(sinifbasari::SutunSayisi);
    for (const auto& [c, baslik] : {std::pair{1, "Sınıf"}, {2, "Başarılı"}, {3, "Başarısız"}, {4, "Yüzde"}})
        m_spread->setHeaderText(c, QString::fromUtf8(baslik));
    // The counts the chart is drawn from, read back by it: no cell takes typing.
    for (int c = 1; c <= sinifbasari::SutunSayisi; ++c)
        m_spread->setLocked(-1, c, true);
    m_spreadGorunumu = adli(new GridView(m_spread, this), QStringLiteral("spread"));
    m_spreadGorunumu->hide();

    // The band frame and the help frame, in front of the rest when shown.
    m_basari = adli(new QGroupBox(QStringLiteral("Başarı Sınırları"), this), QStringLiteral("basari"));
    m_basari->setAutoFillBackground(true);
    auto* bantDuzeni = new QVBoxLayout(m_basari);
    m_bantlar = new BasariBantPaneli(m_basari, QStringLiteral("sprbasari"), QStringLiteral("txtbasari"),
                                     QStringLiteral("0000.000"));
    bantDuzeni->addWidget(m_bantlar);
    auto* bantDugmeleri = new QHBoxLayout;
    auto* Command2 = DugmeYap(m_basari, QStringLiteral("Command2"), QStringLiteral("İp&tal"));
    auto* Command3 = DugmeYap(m_basari, QStringLiteral("Command3"), QStringLiteral("Ta&mam"));
    bantDugmeleri->addWidget(Command2);
    bantDugmeleri->addWidget(Command3);
    bantDuzeni->addLayout(bantDugmeleri);
    m_basari->setGeometry(160, 80, 500, 420);
    m_basari->hide();

    m_yardim = adli(new QGroupBox(QStringLiteral(" Yardım "), this), QStringLiteral("yardim"));
    m_yardim->setAutoFillBackground(true);
    auto* yardimDuzeni = new QVBoxLayout(m_yardim);
    auto* metin = adli(new QPlainTextEdit(YardimMetni.join(QLatin1Char('\n')), m_yardim), QStringLiteral("Text1"));
    metin->setReadOnly(true);
    yardimDuzeni->addWidget(metin);
    yardimDuzeni->addWidget(tiklananEtiket(m_yardim, QStringLiteral("kapat"), QStringLiteral("Kapat")), 0, Qt::AlignRight);
    m_yardim->setGeometry(220, 120, 380, 260);
    m_yardim->hide();

    connect(Option1, &QRadioButton::clicked, this, &frm_siniflar_arasi_basari::Command1_Click);
    connect(Option2, &QRadioButton::clicked, this, &frm_siniflar_arasi_basari::Command1_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_siniflar_arasi_basari::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, [this] {
        m_basari->show();
        m_basari->raise();
        SprHucreyeGit(m_bantlar->tablo(), 1, 1);
        m_bantlar->gorunum()->setFocus();
        digerleriniKilitle(true);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { bantCercevesiniKapat(false); });
    connect(Command3, &QPushButton::clicked, this, [this] { bantCercevesiniKapat(true); });
    connect(help, &QPushButton::clicked, this, [this] {
        m_yardim->show();
        m_yardim->raise();
        digerleriniKilitle(true);
    });
    connect(findChild<QPushButton*>(QStringLiteral("kapat")), &QPushButton::clicked, this, [this] {
        m_yardim->hide();
        digerleriniKilitle(false);
    });
    connect(ogrenci, &QPushButton::clicked, this, [this] {
        if (m_spreadGorunumu->isVisible()) {
            m_spreadGorunumu->hide();
        } else {
            m_spreadGorunumu->setGeometry(m_kart->mapTo(this, QPoint(0, 0)).x(), m_kart->mapTo(this, QPoint(0, 0)).y(),
                                          m_kart->width(), m_kart->height());
            m_spreadGorunumu->show();
            m_spreadGorunumu->raise();
        }
    });
    connect(liste_al, &QPushButton::clicked, this, &frm_siniflar_arasi_basari::liste_al_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening: the boxes ticked, the bands loaded, and one count with them.
    FormuOrtala(this);
    SinifKutulariniDoldur();
    basarigetir();
    m_txt->setText(sinirMetni(SinirAlt) + QStringLiteral(" - ") + sinirMetni(SinirUst));
    Command1_Click();
}

frm_siniflar_arasi_basari::~frm_siniflar_arasi_basari() = default;

GridTable& frm_siniflar_arasi_basari::sprbasari()
{
    return m_bantlar->tablo();
}

chart::ChartModel& frm_siniflar_arasi_basari::Kart()
{
    return m_kart->model();
}

QString frm_siniflar_arasi_basari::txt() const
{
    return m_txt->text();
}

void frm_siniflar_arasi_basari::done(int sonuc)
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    QDialog::done(sonuc);
}

void frm_siniflar_arasi_basari::digerleriniKilitle(bool kilitli)
{
    for (QWidget* w : m_anaCerceveler)
        w->setEnabled(!kilitli);
}

void frm_siniflar_arasi_basari::SinifKutulariniDoldur()
{
    ImlecBekle();
    auto* duzen = static_cast<QGridLayout*>(Picture2->layout());
    HataYakala(QStringLiteral("Sınıf getir"), [&] {
        // A box a class within its branch, its name the one the counting takes the class's
        // students by: of the students who sat, as the counting reads them, so that a class of
        // students registered in advance only has no box and the branches are those counted.
        const QStringList siniflar =
            SinifAdlariniOku(sinavVt(), QStringLiteral("cev_sube"), QStringLiteral("cev_ogrsnf"),
                             SinavaGirenler() + QStringLiteral(" where cev_sinavno=?"), {ctx().AktifSinavNo});
        for (int i = 0; i < siniflar.size(); ++i) {
            const QString& sinif = siniflar.at(i);
            auto* kutu = adli(new QCheckBox(sinif.left(50), Picture2), QStringLiteral("op_kurum(%1)").arg(i));
            // The whole class text, which the counting compares.
            kutu->setProperty("Tag", sinif);
            const int satir = std::min(i / KutuSatiri, EnCokSatir - 1);
            duzen->addWidget(kutu, satir, i - satir * KutuSatiri);
            kutu->setChecked(true);
            kutuBicimle(kutu);
            connect(kutu, &QCheckBox::toggled, this, [this, kutu] {
                kutuBicimle(kutu);
                Command1_Click();
            });
            m_kutular << kutu;
        }
    });
    ImlecNormal();
}

void frm_siniflar_arasi_basari::kutuBicimle(QCheckBox* kutu)
{
    QFont yazi(QStringLiteral("Arial"), 9);
    yazi.setBold(kutu->isChecked());
    kutu->setFont(yazi);
    kutu->setAutoFillBackground(kutu->isChecked());
    kutu->setStyleSheet(kutu->isChecked() ? QStringLiteral("QCheckBox { color: blue; background: rgb(211, 236, 208); }")
                                          : QStringLiteral("QCheckBox { color: black; }"));
}

void frm_siniflar_arasi_basari::basarigetir()
{
    HataYakala(QStringLiteral("basarigetir"), [&] {
        if (const int r = m_bantlar->yukle(BasariSinirlariOku(sinavVt()))) {
            SinirAlt = N_TVALSayi(GetSprText(m_bantlar->tablo(), r, BasariBantPaneli::ALT, false, false, true));
            SinirUst = N_TVALSayi(GetSprText(m_bantlar->tablo(), r, BasariBantPaneli::UST, false, false, true));
        }
        if (SinirAlt == 0 || SinirUst == 0)
            MessageBoxService::instance().show({QStringLiteral("Karşılaştırma için Başarı sınırlarını girmeniz gerekmektedir."),
                                                QStringLiteral("Dikkat !"), Buttons::Ok, Icon::Critical, 0, this});
    });
}

bool frm_siniflar_arasi_basari::basariKaydet()
{
    return KayitYakala(QStringLiteral("basariKaydet"), QStringLiteral("Başarı sınırları"), SinavVeritabaniAdi(), [&] {
        const QVector<BasariBandi> bantlar = m_bantlar->bantlar();
        BasariSinirlariYaz(sinavVt(), bantlar);
        // The stored pass band becomes the range the counting uses.
        for (const BasariBandi& b : bantlar)
            if (b.sinir) {
                const int r = m_bantlar->surgu()->value() + 1;
                m_txt->setText(m_bantlar->aralik(r));
                SinirAlt = b.alt.toDouble();
                SinirUst = b.ust.toDouble();
            }
    });
}

void frm_siniflar_arasi_basari::bantCercevesiniKapat(bool kaydet)
{
    if (kaydet) {
        if (const QString red = m_bantlar->sayiOlmayanSinir(); !red.isEmpty()) {
            showBox(this, red, QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
        if (!YazmaYetkisiVarMi(this) || !basariKaydet())
            return;
    }
    m_basari->hide();
    digerleriniKilitle(false);
    Command1_Click();
}

void frm_siniflar_arasi_basari::Command1_Click()
{
    SinifBasariHesapla();
}

void frm_siniflar_arasi_basari::SinifBasariHesapla()
{
    ImlecBekle();
    QStringList isaretli;
    for (QCheckBox* k : m_kutular)
        if (k->isChecked())
            isaretli << k->property("Tag").toString();
    const QString puan = Option1->isChecked() ? QStringLiteral("Fenpuan") : QStringLiteral("Toplampuan");
    HataYakala(QStringLiteral("Sınıf getir"), [&] {
        SinifBasariSay(*m_spread, sinavVt(), ctx().AktifSinavNo, puan, SinirAlt, SinirUst, isaretli);
        SinifBasariGrafigi(m_kart->model(), *m_spread, false);
        m_kart->model().title = QStringLiteral(" Sınıfların Başarı Yüzdeleri");
        m_kart->update();
    });
    ImlecNormal();
}

void frm_siniflar_arasi_basari::liste_al_Click()
{
    if (m_spread->maxRows() == 0) {
        ListelenecekOgrenciYok(this, QStringLiteral("Sınavda sonucu kayıtlı öğrenci olan sınıf yok ya da sınıf işaretlenmedi."));
        return;
    }
    HataYakala(QStringLiteral("liste_al_Click"), [&] {
        m_rapor = std::make_unique<ar_basarisiniflar>(*m_spread, txt());
        m_rapor->showModal(this);
    });
}
