#include "exam/frmAdimAdimSinavHazirlama.h"

#include "core/window/ModalGoster.h"
#include "exam/ExamMessages.h"
#include "exam/WindowParts.h"
#include "exam/frmYeniSinav.h"
#include "exam/frm_Program_Tanimlama.h"
#include "exam/frm_cevapanahtari.h"
#include "optical/Frm_OptikForm.h"
#include "optical/frm_Newcevrim.h"
#include "reports/frm_sinav_sonuc_belgesi.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Adim {
    const char* baslik;
    void (*ac)(QWidget* sahip);   // nullptr: the window is not part of this build
};

const Adim kAdimlar[] = {
    {"Yeni Sınav Tanımlama", &ModalGoster<frmYeniSinav>},
    {"Bağlantılı Program Tanımlama", &ModalGoster<frm_Program_Tanimlama>},
    {"Öğrenci Aktarma", nullptr},
    {"Optik Kağıt Tanımları", &ModalGoster<Frm_OptikForm>},
    {"Cevap Anahtarı Giriş ve Basımı", &ModalGoster<frm_cevapanahtari>},
    {"Optik Data Dosyası ile Sınav Değ.", &ModalGoster<frm_Newcevrim>},
    {"Çevrilen Dataların Kontrolü", nullptr},
    {"Sınav Sonuç Belgesi Basımı", &ModalGoster<frm_sinav_sonuc_belgesi>},
};

} // namespace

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
    const Adim& adim = kAdimlar[index];
    if (adim.ac)
        adim.ac(this);
    else
        PencereHenuzYok(this);
    setEnabled(true);
}
