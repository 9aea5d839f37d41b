#include "analysis/SinifPaneli.h"

#include "core/window/Buttons.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

const QString Isaretli = QStringLiteral("Tü&mü İşaretli");
const QString Isaretsiz = QStringLiteral("Tü&mü İşaretsiz");

QRect piksel(const QRect& twip)
{
    const auto p = [](int t) { return int(std::lround(t / double(SinifPaneli::TwipPiksel))); };
    return {p(twip.left()), p(twip.top()), p(twip.width()), p(twip.height())};
}

// A step of a scroll bar: the share of its range to the nearest whole number (halves to even);
// below 1 the bar keeps its step.
void adimAyarla(QScrollBar* bar, double adim, void (QScrollBar::*ayar)(int))
{
    const int a = int(std::nearbyint(adim));
    if (a >= 1)
        (bar->*ayar)(a);
}

// The font of a box after a click: bold when ticked.
QFont isaretFontu(bool isaretli)
{
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(isaretli);
    return f;
}

} // namespace

SinifPaneli::SinifPaneli(const QString& baslik, QWidget* sahip, int gorunumYuksekligi)
    : QGroupBox(baslik, sahip), m_gorunum(9345, gorunumYuksekligi)
{
    auto* duzen = new QGridLayout(this);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(piksel({0, 0, m_gorunum.width(), m_gorunum.height()}).size());
    Picture2 = new QWidget(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    Command2 = DugmeYap(this, QStringLiteral("Command2"), Isaretli, false);
    duzen->addWidget(Picture1, 0, 0);
    duzen->addWidget(VScroll1, 0, 1);
    duzen->addWidget(HScroll1, 1, 0);
    duzen->addWidget(Command2, 2, 0, 1, 2, Qt::AlignLeft);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    m_kutular.append({15, 30, 870, 285});
    kutuYap(0);
    sayfayiYerlestir();
}

QCheckBox* SinifPaneli::kutuYap(int i)
{
    auto* k = new QCheckBox(Picture2);
    k->setObjectName(QStringLiteral("op_kurum(%1)").arg(i));
    k->setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"), 8);
    f.setPointSizeF(8.25);
    f.setBold(true);
    k->setFont(f);
    k->installEventFilter(this);
    connect(k, &QCheckBox::toggled, this, [this, i] { op_kurum_Click(i); });
    op_kurum.append(k);
    kutuyuYerlestir(i, m_kutular.at(i));
    return k;
}

void SinifPaneli::kutuyuYerlestir(int i, const QRect& twip)
{
    m_kutular[i] = twip;
    op_kurum.at(i)->setGeometry(piksel(twip));
}

void SinifPaneli::sayfayiYerlestir()
{
    Picture2->setGeometry(piksel(m_sayfa));
}

void SinifPaneli::SiniflariYerlestir(const QStringList& siniflar, bool isaretli)
{
    m_adlar = siniflar;
    const QSize eskiBoy = m_sayfa.size();
    int satirUstu = m_kutular.at(0).top();
    int sag = 0;  // the right edge of the boxes
    for (int k = 1; k <= siniflar.size(); ++k) {
        const int i = k - 1;
        if (k >= 2) {
            m_kutular.append(m_kutular.at(0));
            kutuYap(i);
        }
        op_kurum.at(i)->setText(baslikUzunlugu < 0 ? siniflar.at(i) : siniflar.at(i).left(baslikUzunlugu));
        QRect yer = m_kutular.at(i);
        yer.setWidth(kutuGenisligi(op_kurum.at(i)));
        if (k >= 2) {
            if ((k - 1) % 10 == 0) {
                // The first box of a new row goes under the first box of the row above.
                const QRect ust = m_kutular.at(i - 10);
                m_sayfa.setHeight(ust.top() + ust.height() + 50 + 870);
                yer.moveTo(m_kutular.at(0).left(), ust.top() + ust.height() + 50);
                satirUstu = yer.top();
            } else {
                const QRect sol = m_kutular.at(i - 1);
                yer.moveTo(sol.left() + sol.width() + 50, satirUstu);
                if (k <= 10)
                    m_sayfa.setWidth(m_sayfa.width() + 925);
            }
            op_kurum.at(i)->setVisible(true);
        }
        kutuyuYerlestir(i, yer);
        sag = std::max(sag, yer.right() + 1);
        op_kurum.at(i)->setChecked(isaretli);
    }
    // A box grown for its name widens the sheet, keeping the designed margin on its right.
    m_sayfa.setWidth(std::max(m_sayfa.width(), sag + 915 - 885));
    if (isaretli && !siniflar.isEmpty())
        Command2->setText(Isaretsiz);
    sayfayiYerlestir();
    if (m_sayfa.size() != eskiBoy)
        Picture2_Resize();
}

int SinifPaneli::kutuGenisligi(QCheckBox* kutu) const
{
    // The designed width, or the width the whole caption needs in every look the box takes: its
    // designed font, and the ticked (bold) and clear looks of op_kurum_Click. Nobody could tell
    // "KADIKÖY / 8A" from "KADIKÖY / 8B" in a box that cut both to "KADIK".
    const QFont tasarim = kutu->font();
    int genislik = 870;
    for (const QFont& f : {tasarim, isaretFontu(true), isaretFontu(false)}) {
        kutu->setFont(f);
        genislik = std::max(genislik, kutu->sizeHint().width() * TwipPiksel);
    }
    kutu->setFont(tasarim);
    return genislik;
}

void SinifPaneli::Picture2_Resize()
{
    const int dikey = m_sayfa.height() - m_gorunum.height();
    if (dikey < 0) {
        VScroll1->hide();
    } else {
        VScroll1->show();
        VScroll1->setMaximum(dikey);
        adimAyarla(VScroll1, dikey / 10.0, &QScrollBar::setPageStep);
        adimAyarla(VScroll1, dikey / 100.0, &QScrollBar::setSingleStep);
        VScroll1->setValue(0);
    }
    const int yatay = m_sayfa.width() - m_gorunum.width();
    if (yatay < 0) {
        HScroll1->hide();
    } else {
        HScroll1->show();
        HScroll1->setMaximum(yatay);
        adimAyarla(HScroll1, yatay / 1.0, &QScrollBar::setPageStep);
        adimAyarla(HScroll1, yatay / 50.0, &QScrollBar::setSingleStep);
        HScroll1->setValue(0);
    }
}

void SinifPaneli::VScroll1_Change()
{
    m_sayfa.moveTop(-VScroll1->value());
    sayfayiYerlestir();
}

void SinifPaneli::HScroll1_Change()
{
    m_sayfa.moveLeft(-HScroll1->value());
    sayfayiYerlestir();
}

void SinifPaneli::op_kurum_GotFocus(int i)
{
    const QRect k = m_kutular.at(i);
    const auto uygula = [](QScrollBar* bar, int deger) {
        deger = qMax(0, deger);
        if (deger >= bar->minimum() && deger <= bar->maximum())
            bar->setValue(deger);
    };
    if (k.top() <= -m_sayfa.top())
        uygula(VScroll1, k.top() - k.height());
    if (k.top() + k.height() >= m_gorunum.height() - m_sayfa.top())
        uygula(VScroll1, k.top() + k.height() - m_gorunum.height());
    if (k.left() <= -m_sayfa.left())
        uygula(HScroll1, k.left() - k.width());
    if (k.left() + k.width() >= m_gorunum.width() - m_sayfa.left())
        uygula(HScroll1, k.left() + k.width() - m_gorunum.width());
}

void SinifPaneli::op_kurum_Click(int i)
{
    QCheckBox* k = op_kurum.at(i);
    const bool isaretli = k->isChecked();
    QPalette p = k->palette();
    p.setColor(QPalette::WindowText, isaretli ? QColor(0, 0, 255) : QColor(Qt::black));
    p.setColor(QPalette::Window, isaretli ? QColor(0xD3, 0xEC, 0xD0) : palette().color(QPalette::Button));
    k->setPalette(p);
    k->setFont(isaretFontu(isaretli));
    emit degisti();
}

void SinifPaneli::Command2_Click()
{
    const bool isaretle = Command2->text() == Isaretli;
    Command2->setText(isaretle ? Isaretsiz : Isaretli);
    for (QCheckBox* k : op_kurum)
        k->setChecked(isaretle);
    emit degisti();
}

QStringList SinifPaneli::SeciliSiniflariAl() const
{
    QStringList s;
    for (const QCheckBox* k : op_kurum)
        if (k->isChecked())
            s << k->text();
    return s;
}

QStringList SinifPaneli::SeciliSinifAdlari() const
{
    QStringList s;
    for (int i = 0; i < op_kurum.size(); ++i)
        if (op_kurum.at(i)->isChecked())
            s << m_adlar.value(i);
    return s;
}

QString SinifPaneli::SeciliSiniflar() const
{
    QString s;
    for (const QString& sinif : SeciliSiniflariAl())
        s += QLatin1Char('{') + sinif + QStringLiteral("},");
    return s;
}

QStringList SinifPaneli::MaviSiniflar() const
{
    QStringList s;
    for (const QCheckBox* k : op_kurum)
        if (k->palette().color(QPalette::WindowText) == QColor(0, 0, 255))
            s << k->text();
    return s;
}

bool SinifPaneli::secimVar() const
{
    for (const QCheckBox* k : op_kurum)
        if (k->isChecked())
            return true;
    return false;
}

bool SinifPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::FocusIn)
        for (int i = 0; i < op_kurum.size(); ++i)
            if (nesne == op_kurum.at(i))
                op_kurum_GotFocus(i);
    return QGroupBox::eventFilter(nesne, olay);
}
