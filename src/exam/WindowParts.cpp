#include "exam/WindowParts.h"

#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "platform/grid/GridTable.h"
#include "platform/input/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

QPushButton* dugme(QWidget* ebeveyn, const QString& ad, const QString& baslik)
{
    return DugmeYap(ebeveyn, ad, baslik);
}

QLineEdit* metinKutusu(QWidget* ebeveyn, const QString& ad, int enCok)
{
    auto* m = new QLineEdit(ebeveyn);
    m->setObjectName(ad);
    if (enCok > 0)
        setTypingLimit(m, enCok);
    return m;
}

QComboBox* liste(QWidget* ebeveyn, const QString& ad)
{
    auto* l = new QComboBox(ebeveyn);
    l->setObjectName(ad);
    return l;
}

QCheckBox* onayKutusu(QWidget* ebeveyn, const QString& ad, const QString& baslik)
{
    auto* k = new QCheckBox(baslik, ebeveyn);
    k->setObjectName(ad);
    return k;
}

QLabel* etiket(QWidget* ebeveyn, const QString& ad, const QString& metin)
{
    auto* e = new QLabel(metin, ebeveyn);
    e->setObjectName(ad);
    return e;
}

QLineEdit* tarihKutusu(QWidget* ebeveyn, const QString& ad)
{
    auto* t = metinKutusu(ebeveyn, ad);
    t->setInputMask(QStringLiteral("99.99.9999;_"));
    return t;
}

void AyarKutulariniSinirla(const std::array<QLineEdit*, AyarMetniSayisi>& kutular, const AyarMetniSinirlari& sinirlar,
                           const AyarMetniSinirlari& tasarim)
{
    for (int i = 0; i < AyarMetniSayisi; ++i)
        setTypingLimit(kutular[i], SikiSinir(sinirlar[i], tasarim[i]));
}

void satirEkle(QGridLayout* izgara, int satir, const QString& baslik, QWidget* kontrol)
{
    izgara->addWidget(new QLabel(baslik, kontrol->parentWidget()), satir, 0);
    izgara->addWidget(kontrol, satir, 1);
}

void listeyiDoldur(QComboBox* liste, const QStringList& ogeler, int secilen, const QList<int>& veriler)
{
    {
        const QSignalBlocker engel(liste);
        liste->clear();
        for (int i = 0; i < ogeler.size(); ++i)
            liste->addItem(ogeler[i], i < veriler.size() ? QVariant(veriler[i]) : QVariant());
        liste->setCurrentIndex(-1);
    }
    if (secilen >= 0 && secilen < ogeler.size())
        liste->setCurrentIndex(secilen);
}

void SinavYillariniDoldur(QComboBox* cmbYil)
{
    const auto& c = ctx();
    QStringList yillar;
    QList<int> veriler;
    int secilen = 0;
    for (int i = 1; i < c.Yillar.size(); ++i) {
        const int yil = static_cast<int>(N_TVALSayi(c.Yillar[i]));
        if (yil == static_cast<int>(N_TVALSayi(c.AktifYil)))
            secilen = int(yillar.size());
        yillar << QStringLiteral("%1-%2").arg(c.Yillar[i]).arg(yil + 1);
        veriler << yil;
    }
    listeyiDoldur(cmbYil, yillar, yillar.isEmpty() ? -1 : secilen, veriler);
}

void YilinSinavlariniDoldur(GridTable& tablo, const QComboBox* cmbYil, qint32 atla)
{
    tablo.setMaxRows(0);
    const QString yil = cmbYil->currentText().left(4);
    for (const YilSinavlari& y : ctx().SinavKatalogu.mid(1)) {
        if (y.Yil != yil)
            continue;
        for (const SinavKaydi& s : y.Sinavlar.mid(1)) {
            if (atla != 0 && s.SinavNo == atla)
                continue;
            const int r = tablo.maxRows() + 1;
            tablo.setMaxRows(r);
            SetSprText(tablo, r, 1, s.SinavNo);
            SetSprText(tablo, r, 2, s.Tarih);
            SetSprText(tablo, r, 3, s.Aciklama);
        }
        break;
    }
}

void SinavSekliAciklamasiGoster(QComboBox* sinavSekli, QLabel* aciklama, QCheckBox* tavan)
{
    static const QStringList aciklamalar{
        QStringLiteral("Standart LGS sınavıdır. Puan Hesaplama Şekline göre hesaplanır. "),
        QStringLiteral("Sınav TEK DERS Konu Tarama Testidir. (Puan Hesaplanmaz, %Net değeri bulunur)"),
        QStringLiteral("Ders Kontrol Sınavı,toplam soru sayısını 100 puan üzerinden değerlendirme mantığına dayalıdır."),
        QStringLiteral("TEOGS (Temel Eğitimden Ortaöğretime Geçiş Sistemi). Puan Hesaplama Şekline göre hesaplanır.")};
    const int i = sinavSekli->currentIndex();
    if (i < 0 || i >= aciklamalar.size())
        return;
    aciklama->setText(aciklamalar[i]);
    tavan->setVisible(i == 1);
    if (i != 1)
        tavan->setChecked(false);
}
