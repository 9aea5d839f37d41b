#include "exam/frmAdimAdimSinavHazirlama.h"

#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "exam/WindowParts.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Adim {
    const char* baslik;
    const char* anahtar;
};

const Adim kAdimlar[] = {
    {"Yeni Sınav Tanımlama", "C2"},
    {"Bağlantılı Program Tanımlama", "S4"},
    {"Öğrenci Aktarma", "S5"},
    {"Optik Kağıt Tanımları", "C3"},
    {"Cevap Anahtarı Giriş ve Basımı", "C1"},
    {"Optik Data Dosyası ile Sınav Değ.", "P1"},
    {"Çevrilen Dataların Kontrolü", "P2"},
    {"Sınav Sonuç Belgesi Basımı", "D2"},
};

} // namespace

std::function<bool(QWidget*, const QString&)> frmAdimAdimSinavHazirlama::adimPenceresi;

const QStringList& frmAdimAdimSinavHazirlama::AdimAnahtarlari()
{
    static const QStringList anahtarlar = [] {
        QStringList l;
        for (const Adim& a : kAdimlar)
            l << QLatin1String(a.anahtar);
        return l;
    }();
    return anahtarlar;
}

frmAdimAdimSinavHazirlama::frmAdimAdimSinavHazirlama(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frmAdimAdimSinavHazirlama"));
    setWindowTitle(QStringLiteral("Adım Adım Sınav Hazırlama"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* ana = new QVBoxLayout(this);
    for (int i = 0; i < 8; ++i) {
        auto* menu = dugme(this, QStringLiteral("lblMenu(%1)").arg(i), QString::fromUtf8(kAdimlar[i].baslik));
        menu->setFlat(true);
        menu->setCursor(Qt::PointingHandCursor);
        menu->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background-color: #1f4e79"));
        ana->addWidget(menu);
        connect(menu, &QPushButton::clicked, this, [this, i] { lblMenu_Click(i); });
    }
    auto* cmdStep1Cikis = dugme(this, QStringLiteral("cmdStep1Cikis"), QStringLiteral("Çıkış"));
    ana->addWidget(cmdStep1Cikis);
    connect(cmdStep1Cikis, &QPushButton::clicked, this, &QDialog::reject);
    FormuOrtala(this);
}

void frmAdimAdimSinavHazirlama::lblMenu_Click(int index)
{
    if (index < 0 || index >= 8)
        return;
    setEnabled(false);
    if (!adimPenceresi || !adimPenceresi(this, QLatin1String(kAdimlar[index].anahtar)))
        PencereHenuzYok(this);
    setEnabled(true);
}
