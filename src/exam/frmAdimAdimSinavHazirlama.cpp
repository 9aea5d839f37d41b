#include "exam/frmAdimAdimSinavHazirlama.h"

#include "exam/ExamMessages.h"
#include "exam/WindowParts.h"
#include "exam/frmYeniSinav.h"
#include "exam/frm_Program_Tanimlama.h"
#include "exam/frm_cevapanahtari.h"
#include "optical/Frm_OptikForm.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Adim {
    const char* baslik;
    const char* pencere;   // caption of a window that is not part of this build
};

const Adim kAdimlar[] = {
    {"Yeni Sınav Tanımlama", nullptr},
    {"Bağlantılı Program Tanımlama", nullptr},
    {"Öğrenci Aktarma", "Öğrenci Aktarımı"},
    {"Optik Kağıt Tanımları", nullptr},
    {"Cevap Anahtarı Giriş ve Basımı", nullptr},
    {"Optik Data Dosyası ile Sınav Değ.", "Optik Data Dosyası ile Sınav Değerlendirme"},
    {"Çevrilen Dataların Kontrolü", "Çevrilen Dataların Kontrolü"},
    {"Sınav Sonuç Belgesi Basımı", "Sınav Sonuç Belgeleri"},
};

} // namespace

std::function<bool(QWidget*, int)> frmAdimAdimSinavHazirlama::adimPenceresi;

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
}

void frmAdimAdimSinavHazirlama::lblMenu_Click(int index)
{
    if (index < 0 || index >= 8)
        return;
    setEnabled(false);
    if (index == 0) {
        frmYeniSinav pencere(this);
        pencere.exec();
    } else if (index == 1) {
        frm_Program_Tanimlama pencere(this);
        pencere.exec();
    } else if (index == 3) {
        Frm_OptikForm pencere(this);
        pencere.exec();
    } else if (index == 4) {
        frm_cevapanahtari pencere(this);
        pencere.exec();
    } else if (!adimPenceresi || !adimPenceresi(this, index)) {
        PencereHenuzYok(this, QString::fromUtf8(kAdimlar[index].pencere));
    }
    setEnabled(true);
}
