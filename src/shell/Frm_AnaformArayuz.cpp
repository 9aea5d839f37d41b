// The main window's controls and their look.
#include "shell/Frm_Anaform.h"

#include "core/window/WindowPlacement.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "shell/MenuAnahtarlari.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kGenislik = 860;
constexpr int kYukseklik = 560;
constexpr int kYanGenislik = 240;
constexpr int kUstBant = 64;
constexpr int kEtiketAraligi = 46;
// The exam list folds to one row and unfolds over the trees.
constexpr int kListeKapali = 50;
constexpr int kListeAcik = 279;

QLabel* etiket(QWidget* ebeveyn, const QString& ad, const QString& metin, const QRect& yer)
{
    auto* l = new QLabel(metin, ebeveyn);
    l->setObjectName(ad);
    l->setGeometry(yer);
    return l;
}

QToolButton* resimDugmesi(QWidget* ebeveyn, const QString& ad, QStyle::StandardPixmap simge, const QRect& yer,
                          const QString& ipucu = {})
{
    auto* d = new QToolButton(ebeveyn);
    d->setObjectName(ad);
    d->setIcon(QApplication::style()->standardIcon(simge));
    d->setIconSize(QSize(yer.width() - 8, yer.height() - 8));
    d->setAutoRaise(true);
    d->setGeometry(yer);
    d->setToolTip(ipucu);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

} // namespace

void Frm_Anaform::arayuzuKur()
{
    setWindowTitle(QStringLiteral("MARUN LGS      "));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    menuCubugunuKur();

    auto* merkez = new QWidget(this);
    merkez->setObjectName(QStringLiteral("merkez"));
    merkez->setFixedSize(kGenislik, kYukseklik);
    merkez->setAutoFillBackground(true);
    merkez->setStyleSheet(QStringLiteral("QWidget#merkez { background: #eef2f8; }"));
    setCentralWidget(merkez);

    auto* ust = new QWidget(merkez);
    ust->setObjectName(QStringLiteral("UstBant"));
    ust->setGeometry(0, 0, kGenislik, kUstBant);
    ust->setStyleSheet(QStringLiteral(
        "QWidget#UstBant { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b3d91, stop:1 #3f7bd6); }"
        "QLabel { color: white; }"));
    m_lblSinavAciklamasi = etiket(ust, QStringLiteral("lbl_SinavAciklamasi"), {}, {kYanGenislik, 8, 580, 26});
    QFont buyuk = m_lblSinavAciklamasi->font();
    buyuk.setPointSize(buyuk.pointSize() + 4);
    buyuk.setBold(true);
    m_lblSinavAciklamasi->setFont(buyuk);
    m_lblYil = etiket(ust, QStringLiteral("lbl_yil"), QStringLiteral("Sınav no : 0"), {kYanGenislik, 36, 200, 20});
    m_lblVersiyon = etiket(ust, QStringLiteral("Lbl_Versiyon"), {}, {kGenislik - 110, 36, 100, 20});
    m_lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* baslik = etiket(ust, QStringLiteral("lblProgramAdi"), QStringLiteral("Sınav Değerlendirme"), {14, 10, 200, 44});
    QFont baslikYazi = baslik->font();
    baslikYazi.setPointSize(baslikYazi.pointSize() + 3);
    baslikYazi.setBold(true);
    baslik->setFont(baslikYazi);
    baslik->setWordWrap(true);

    auto* yan = new QWidget(merkez);
    yan->setObjectName(QStringLiteral("YanMenu"));
    yan->setGeometry(0, kUstBant, kYanGenislik, kYukseklik - kUstBant);
    yan->setStyleSheet(QStringLiteral("QWidget#YanMenu { background: #123f7a; }"));
    yanMenuyuKur(yan);
    resimDugmeleriniKur(yan);

    m_agacYigini = new QStackedWidget(merkez);
    m_agacYigini->setObjectName(QStringLiteral("Agaclar"));
    const int agacUst = kUstBant + kListeKapali + 18;
    m_agacYigini->setGeometry(kYanGenislik + 14, agacUst, kGenislik - kYanGenislik - 28, kYukseklik - 128 - agacUst);
    for (int i = 0; i < 6; ++i) {
        auto* agac = new QTreeWidget(m_agacYigini);
        agac->setObjectName(QStringLiteral("Treeview1(%1)").arg(i));
        agac->setHeaderHidden(true);
        agac->setRootIsDecorated(true);
        agac->setIconSize(QSize(20, 20));
        agac->setStyleSheet(QStringLiteral("QTreeWidget { font-size: 11pt; } QTreeWidget::item { padding: 4px; }"));
        agac->installEventFilter(this);
        connect(agac, &QTreeWidget::itemClicked, this, [this, i] { Treeview1_Click(i); });
        m_agacYigini->addWidget(agac);
        m_agaclar.append(agac);
    }

    m_sprNoTablo = new GridTable(this);
    m_sprNoTablo->setObjectName(QStringLiteral("Spr_No_Tablo"));
    m_sprNoTablo->setMaxCols(3);
    m_sprNoTablo->setMaxRows(0);
    m_sprNoTablo->setHeaderText(1, QStringLiteral("No"));
    m_sprNoTablo->setHeaderText(2, QStringLiteral("Tarih"));
    m_sprNoTablo->setHeaderText(3, QStringLiteral("Açıklama"));
    m_sprNoTablo->setColWidth(1, 5);
    m_sprNoTablo->setColWidth(2, 11);
    m_sprNoTablo->setColWidth(3, 50);
    m_sprNo = new GridView(m_sprNoTablo, merkez);
    m_sprNo->setObjectName(QStringLiteral("Spr_No"));
    m_sprNo->setGeometry(kYanGenislik + 14, kUstBant + 10, kGenislik - kYanGenislik - 62, kListeKapali);
    m_sprNo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_sprNoTablo, &GridTable::dblClicked, this, &Frm_Anaform::Spr_No_DblClick);
    auto* image4 = resimDugmesi(merkez, QStringLiteral("Image4"), QStyle::SP_ArrowDown,
                                {kGenislik - 44, kUstBant + 10, 30, 18}, QStringLiteral("Sınav listesini aç"));
    auto* image2 = resimDugmesi(merkez, QStringLiteral("Image2"), QStyle::SP_ArrowUp,
                                {kGenislik - 44, kUstBant + 29, 30, 18}, QStringLiteral("Sınav listesini kapat"));
    connect(image4, &QToolButton::clicked, this, &Frm_Anaform::Image4_Click);
    connect(image2, &QToolButton::clicked, this, &Frm_Anaform::Image2_Click);

    duyuruCerceveleriniKur(merkez);
    durumCubugunuKur();
    KapatMenusunuKaldir(this);
}

void Frm_Anaform::Image4_Click()
{
    m_sprNo->resize(m_sprNo->width(), kListeAcik);
    m_sprNo->raise();
}

void Frm_Anaform::Image2_Click()
{
    m_sprNo->resize(m_sprNo->width(), kListeKapali);
    m_sprNo->raise();
    SinavSatirinaGit();
}

void Frm_Anaform::yanMenuyuKur(QWidget* panel)
{
    m_shape1 = new QFrame(panel);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->setStyleSheet(QStringLiteral("background: #e8f0ff; border-radius: 4px;"));
    m_shape1->setGeometry(6, 0, kYanGenislik - 12, 34);

    m_imgKilit = new QLabel(panel);
    m_imgKilit->setObjectName(QStringLiteral("imgKilit"));
    m_imgKilit->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    m_imgKilit->setGeometry(kYanGenislik - 30, 0, 18, 18);
    m_imgKilit->hide();

    const QStringList basliklar = YanMenuBasliklari();
    for (int i = 0; i < basliklar.size(); ++i) {
        const int ust = 18 + i * kEtiketAraligi;
        auto* kutu = new QLineEdit(panel);
        kutu->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        kutu->setReadOnly(true);
        kutu->setFrame(false);
        kutu->setGeometry(0, ust + 8, 4, 4);
        kutu->setStyleSheet(QStringLiteral("background: transparent; color: transparent;"));
        kutu->installEventFilter(this);
        m_odakKutulari.append(kutu);

        auto* l = new QLabel(basliklar.at(i), panel);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        l->setGeometry(12, ust, kYanGenislik - 24, 30);
        QFont yazi = l->font();
        yazi.setBold(true);
        l->setFont(yazi);
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        m_etiketler.append(l);
    }
    m_shape1->lower();
}

void Frm_Anaform::resimDugmeleriniKur(QWidget* panel)
{
    const int ust = panel->height() - 96;
    struct Dugme {
        const char* resim;
        const char* etiket;
        QString yazi;
        QStyle::StandardPixmap simge;
        int sol;
    };
    const Dugme dugmeler[] = {
        {"Img_Yedekle", "Lbl_Yedekle", QStringLiteral("YEDEK"), QStyle::SP_DialogSaveButton, 14},
        {"imgder", "lblder", QStringLiteral("DERSHANE"), QStyle::SP_DirHomeIcon, 82},
        {"Img_Exit", "lblCikis", QStringLiteral("ÇIKIŞ"), QStyle::SP_DialogCloseButton, 150},
    };
    for (const Dugme& d : dugmeler) {
        auto* resim = resimDugmesi(panel, QLatin1String(d.resim), d.simge, {d.sol, ust, 56, 48});
        auto* yazi = etiket(panel, QLatin1String(d.etiket), d.yazi, {d.sol - 8, ust + 50, 72, 18});
        yazi->setAlignment(Qt::AlignCenter);
        yazi->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
        if (qstrcmp(d.resim, "Img_Yedekle") == 0)
            connect(resim, &QToolButton::clicked, this, &Frm_Anaform::Img_Yedekle_Click);
        else if (qstrcmp(d.resim, "imgder") == 0) {
            connect(resim, &QToolButton::clicked, this, &Frm_Anaform::imgder_Click);
            m_imgder = resim;
            m_lblder = yazi;
        } else
            connect(resim, &QToolButton::clicked, this, &Frm_Anaform::Img_Exit_Click);
    }
    m_imgder->hide();
    m_lblder->hide();
}

void Frm_Anaform::duyuruCerceveleriniKur(QWidget* merkez)
{
    const QString cerceveStili = QStringLiteral("QFrame#%1 { background: white; border: 1px solid #9fb3d1; }");
    m_fraDuyuru = new QFrame(merkez);
    m_fraDuyuru->setObjectName(QStringLiteral("Fra_Duyuru"));
    m_fraDuyuru->setStyleSheet(cerceveStili.arg(QStringLiteral("Fra_Duyuru")));
    m_fraDuyuru->setGeometry(kYanGenislik + 14, kYukseklik - 120, kGenislik - kYanGenislik - 28, 108);
    m_frame1 = new QFrame(m_fraDuyuru);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(8, 8, m_fraDuyuru->width() - 48, m_fraDuyuru->height() - 16);
    auto* buyut = resimDugmesi(m_fraDuyuru, QStringLiteral("Img_EkraniKapla(0)"), QStyle::SP_TitleBarMaxButton,
                               {m_fraDuyuru->width() - 36, 8, 28, 28});
    auto* kapat0 = resimDugmesi(m_fraDuyuru, QStringLiteral("Img_Duyuru_Cikis(0)"), QStyle::SP_TitleBarCloseButton,
                                {m_fraDuyuru->width() - 36, 40, 28, 28});
    connect(buyut, &QToolButton::clicked, this, [this] { Img_EkraniKapla_Click(0); });
    connect(kapat0, &QToolButton::clicked, this, [this] { Img_Duyuru_Cikis_Click(0); });
    m_fraDuyuru->hide();

    m_fraDuyuruBuyuk = new QFrame(merkez);
    m_fraDuyuruBuyuk->setObjectName(QStringLiteral("Fra_Duyuru_Buyuk"));
    m_fraDuyuruBuyuk->setStyleSheet(cerceveStili.arg(QStringLiteral("Fra_Duyuru_Buyuk")));
    m_fraDuyuruBuyuk->setGeometry(kYanGenislik + 14, kUstBant + 10, kGenislik - kYanGenislik - 28,
                                  kYukseklik - kUstBant - 22);
    auto* label8 = etiket(m_fraDuyuruBuyuk, QStringLiteral("Label8"), QStringLiteral("MARUN'DAN HABERLER"),
                          {10, 6, 300, 22});
    label8->setStyleSheet(QStringLiteral("font-weight: bold; color: #0b3d91;"));
    m_frame3 = new QFrame(m_fraDuyuruBuyuk);
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_frame3->setGeometry(8, 32, m_fraDuyuruBuyuk->width() - 16, m_fraDuyuruBuyuk->height() - 40);
    auto* kucult = resimDugmesi(m_fraDuyuruBuyuk, QStringLiteral("Img_EkraniKapla(1)"), QStyle::SP_TitleBarNormalButton,
                                {m_fraDuyuruBuyuk->width() - 68, 2, 28, 28});
    auto* kapat1 = resimDugmesi(m_fraDuyuruBuyuk, QStringLiteral("Img_Duyuru_Cikis(1)"), QStyle::SP_TitleBarCloseButton,
                                {m_fraDuyuruBuyuk->width() - 36, 2, 28, 28});
    connect(kucult, &QToolButton::clicked, this, [this] { Img_EkraniKapla_Click(1); });
    connect(kapat1, &QToolButton::clicked, this, [this] { Img_Duyuru_Cikis_Click(1); });
    m_fraDuyuruBuyuk->hide();
}
