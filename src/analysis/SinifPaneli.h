#pragma once

#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QScrollBar;

// The ticked-classes panel of the analyses: one check box per class on a sheet that scrolls
// inside a viewport, laid out in twips (15 to a pixel) ten boxes a row, and a button that ticks
// or unticks them all. A ticked box is blue and bold on light green. A box is as wide as designed
// or as its whole caption needs, and the boxes after it in its row move right.
class SinifPaneli : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int TwipPiksel = 15;

    // `gorunumYuksekligi`: the viewport's height in twips.
    SinifPaneli(const QString& baslik, QWidget* sahip = nullptr, int gorunumYuksekligi = 1995);

    // Builds one box per class (box 0 stays for the first, or without caption when none), all
    // ticked or all clear; the select-all button then names what its next press does.
    void SiniflariYerlestir(const QStringList& siniflar, bool isaretli = false);
    // Captions show at most this many characters of a class name (all when negative); the
    // classes are still told apart by their full names.
    int baslikUzunlugu = -1;
    // The full names of the ticked boxes, in box order.
    QStringList SeciliSinifAdlari() const;
    // The full name of box i.
    QString sinifAdi(int i) const { return m_adlar.value(i); }
    // The captions of the ticked boxes, in box order.
    QStringList SeciliSiniflariAl() const;
    // The same as "{" caption "}," per box.
    QString SeciliSiniflar() const;
    // The captions of the boxes shown blue, in box order.
    QStringList MaviSiniflar() const;
    bool secimVar() const;

    QList<QCheckBox*> op_kurum;
    QWidget* Picture1;
    QWidget* Picture2;
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QPushButton* Command2;

    // Places in twips: of each box and of the sheet inside the viewport.
    QRect kutuYeri(int i) const { return m_kutular.value(i); }
    QRect sayfaYeri() const { return m_sayfa; }
    QSize gorunumBoyu() const { return m_gorunum; }

    void op_kurum_Click(int i);
    void op_kurum_GotFocus(int i);
    void Command2_Click();
    void Picture2_Resize();
    void VScroll1_Change();
    void HScroll1_Change();

signals:
    // A box or the select-all button changed the choice.
    void degisti();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QCheckBox* kutuYap(int i);
    // The width in twips a box needs to show its whole caption.
    int kutuGenisligi(QCheckBox* kutu) const;
    void kutuyuYerlestir(int i, const QRect& twip);
    void sayfayiYerlestir();

    QList<QRect> m_kutular;
    QStringList m_adlar;
    QRect m_sayfa{0, 0, 915, 360};
    QSize m_gorunum;
};
