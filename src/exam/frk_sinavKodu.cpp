#include "exam/frk_sinavKodu.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WriteRight.h"
#include "exam/SinavKodu.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/input/TypingLimit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* label(const QString& text, const QString& name, QWidget* parent, const QString& style = {})
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    if (!style.isEmpty())
        result->setStyleSheet(style);
    return result;
}

} // namespace

frk_sinavKodu::frk_sinavKodu(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frk_sinavKodu"));
    setWindowTitle(QStringLiteral("Sınav Kodu Girişi"));

    auto* layout = new QVBoxLayout(this);
    auto* diagram = new QGridLayout;
    diagram->addWidget(label(QStringLiteral("Sınav No Bilgisi  :"), QStringLiteral("Label1"), this), 0, 0);
    diagram->addWidget(label(QStringLiteral("XXX"), QStringLiteral("Label2"), this, QStringLiteral("color: blue; font-weight: bold")), 0, 1);
    diagram->addWidget(label(QStringLiteral("999"), QStringLiteral("Label3"), this, QStringLiteral("color: darkred; font-weight: bold")), 0, 2);
    diagram->addWidget(label(QStringLiteral("Sınav No ÜST grubu"), QStringLiteral("Label4"), this), 1, 1);
    diagram->addWidget(label(QStringLiteral("Sınav No ALT grubu"), QStringLiteral("Label5"), this), 1, 2);
    layout->addLayout(diagram);

    auto* upperNote = label(QStringLiteral("SINAV ÜST GRUBU, o sınavın hangi sınıfa ait olduğunu kısaca belirtebileceğiniz "
                                           "alfabetik karakterlerle tanımlanabilen kodlama alanıdır."),
                            QStringLiteral("Label6"), this);
    auto* lowerNote = label(QStringLiteral("SINAV ALT GRUBU, o sınavın sınıfının kaçıncı sınavı olduğunu belirtebileceğiniz "
                                           "nümerik karakterlerle tanımlanabilen kodlama alanıdır."),
                            QStringLiteral("Label7"), this);
    upperNote->setWordWrap(true);
    lowerNote->setWordWrap(true);
    layout->addWidget(upperNote);
    layout->addWidget(lowerNote);

    auto* boxes = new QGridLayout;
    const QString captions[2] = {QStringLiteral(" Sınav Üst Grubu"), QStringLiteral(" Sınav Alt Grubu")};
    for (int i = 0; i < 2; ++i) {
        boxes->addWidget(label(captions[i], QStringLiteral("lbl_sinav(%1)").arg(i), this), i, 0);
        m_txtSinav[i] = new QLineEdit(this);
        m_txtSinav[i]->setObjectName(QStringLiteral("txt_sinav(%1)").arg(i));
        m_txtSinav[i]->setAlignment(Qt::AlignCenter);
        setTypingLimit(m_txtSinav[i], 3);
        VeriGirisKutusuYap(m_txtSinav[i]);
        boxes->addWidget(m_txtSinav[i], i, 1);
    }
    SayiKutusuYap(m_txtSinav[1]);
    layout->addLayout(boxes);

    auto* buttons = new QHBoxLayout;
    cmd_kaydet = DugmeYap(this, QStringLiteral("cmd_kaydet"), QStringLiteral("&Kaydet"));
    cmd_cikis = DugmeYap(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    for (QPushButton* button : {cmd_kaydet, cmd_cikis})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(cmd_kaydet, &QPushButton::clicked, this, &frk_sinavKodu::setSinavKodu);
    // Esc rejects the dialog, which is what "Çı&kış" does too.
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint());
    FormuOrtala(this);
}

void frk_sinavKodu::FormOpen(QString& yol, QWidget* owner)
{
    frk_sinavKodu window(owner);
    try {
        window.dbYolu = yol;
        GetSinavKodu(yol);
        window.m_txtSinav[0]->setText(ctx().UstGrup);
        window.m_txtSinav[1]->setText(ctx().AltGrup);
    } catch (const PlatformError& error) {
        GenelHataGoster(error.number(), error.description(), QStringLiteral("frk_sinavKodu.FormOpen"), true);
    }
    window.exec();
}

void frk_sinavKodu::setSinavKodu()
{
    // The code is stored in the exam as its other settings are, under the same right.
    if (!YazmaYetkisiVarMi(this))
        return;
    const std::optional<QString> altGrup = AltGrupBicimle(m_txtSinav[1]->text());
    if (!altGrup) {
        showBox(this, AltGrupReddi(), QStringLiteral("Dikkat"), Icon::Exclamation);
        m_txtSinav[1]->setFocus();
        return;
    }
    try {
        ImlecBekle();
        const QString ust = m_txtSinav[0]->text();
        const QString alt = *altGrup;
        if (!dbYolu.isEmpty()) {
            auto database = db::Database::open(dbYolu);
            SinavKoduYaz(*database, ust, alt);
            database->close();
        } else {
            if (!ctx().SinavDbAcik)
                VeriDosyalariniAc(SINAV_DB);
            SinavKoduYaz(sinavDb(), ust, alt);
            VeriDosyalariniKapat(SINAV_DB);
        }
        ctx().UstGrup = ust;
        ctx().AltGrup = alt;
        ctx().AktifSinavKodu = ust + alt;
        ImlecNormal();
        showBox(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi."), QStringLiteral("Dikkat"),
                Icon::Information);
    } catch (const PlatformError& error) {
        GenelHataGoster(error.number(), error.description(), QStringLiteral("setSinavKodu"), true);
    }
}
