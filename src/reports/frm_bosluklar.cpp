#include "reports/frm_bosluklar.h"

#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "core/window/KeyHelpers.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/regional/Regional.h"
#include "platform/report/Report.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {

// Designed in twips; 15 twips to the pixel.
QRect tw(int sol, int ust, int en, int boy)
{
    return QRect(sol / 15, ust / 15, en / 15, boy / 15);
}

void kaydet(const std::array<int, 4>& d)
{
    if (!BoslukRaporu)
        return;
    const QString bolum = BoslukRaporu->objectName();
    // The margins apply to the report shown all the same; a file that does not keep them is told.
    if (!BoslukAyarYaz(bolum, QStringLiteral("sol"), QString::number(d[0]))
        || !BoslukAyarYaz(bolum, QStringLiteral("ust"), QString::number(d[2]))
        || !BoslukAyarYaz(bolum, QStringLiteral("sag"), QString::number(d[1]))
        || !BoslukAyarYaz(bolum, QStringLiteral("alt"), QString::number(d[3])))
        KayitHatasiGoster(AyarDosyasiHatasi(BoslukDosyasi()), QStringLiteral("kaydet"), QStringLiteral("Sayfa boşlukları"));
}

} // namespace

frm_bosluklar::frm_bosluklar(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_bosluklar"));
    setWindowTitle(QStringLiteral("Sayfa Boşluk Ayarları"));
    FormuOrtala(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
    setFixedSize(3465 / 15, 2730 / 15);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);

    const struct {
        int etiket;
        const char* baslik;
        QRect etiketYeri;
        QRect kutuYeri;
    } kutular[] = {
        {8, "Sol Boşluk", tw(60, 165, 1300, 255), tw(60, 480, 1100, 315)},
        {9, "Sağ Boşluk", tw(1785, 150, 1300, 255), tw(1770, 450, 1100, 315)},
        {10, "Üst Boşluk", tw(60, 990, 1300, 255), tw(60, 1290, 1100, 315)},
        {11, "Alt Boşluk", tw(1740, 960, 1300, 255), tw(1740, 1260, 1100, 315)},
    };
    for (int i = 0; i < 4; ++i) {
        auto* etiket = new QLabel(QString::fromUtf8(kutular[i].baslik), this);
        etiket->setObjectName(QStringLiteral("Label1(%1)").arg(kutular[i].etiket));
        etiket->setGeometry(kutular[i].etiketYeri);
        txt[i] = new QLineEdit(this);
        txt[i]->setObjectName(QStringLiteral("txt(%1)").arg(i));
        txt[i]->setGeometry(kutular[i].kutuYeri);
        txt[i]->setAlignment(Qt::AlignCenter);
        SayiKutusuYap(txt[i]);
        txt[i]->setStyleSheet(QStringLiteral("color: #000080"));
        auto* mm = new QLabel(QStringLiteral("mm"), this);
        mm->setObjectName(QStringLiteral("Label1(%1)").arg(4 + i));
        const QRect k = kutular[i].kutuYeri;
        mm->setGeometry(k.right() + 4, k.top(), 30, k.height());
    }

    auto* alt = new QFrame(this);
    alt->setGeometry(tw(0, 1750, 3465, 980));
    const struct {
        const char* ad;
        const char* baslik;
        int sol;
    } dugmeler[] = {{"cmd_goster", "&Göster", 60}, {"cmd_kaydet", "&Kaydet", 1155}, {"cmd_cikis", "Çı&kış", 2250}};
    QPushButton* d[3];
    for (int i = 0; i < 3; ++i) {
        d[i] = new QPushButton(QString::fromUtf8(dugmeler[i].baslik), alt);
        d[i]->setObjectName(QString::fromLatin1(dugmeler[i].ad));
        d[i]->setGeometry(tw(dugmeler[i].sol, 150, 1050, 600));
        d[i]->setAutoDefault(false);
    }
    connect(d[0], &QPushButton::clicked, this, &frm_bosluklar::cmd_goster_Click);
    connect(d[1], &QPushButton::clicked, this, &frm_bosluklar::cmd_kaydet_Click);
    connect(d[2], &QPushButton::clicked, this, &frm_bosluklar::reject);

    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());

    VeriGirisPenceresiYap(this);

    if (BoslukRaporu)
        RaporBosluklariniAyarla(*BoslukRaporu);
    m_kayitli = {SolBosluk, SagBosluk, UstBosluk, AltBosluk};
    for (int i = 0; i < 4; ++i)
        txt[i]->setText(QString::number(m_kayitli[i]));
}

namespace {

// No page is this many millimetres wide or high; a larger margin is a typing slip.
constexpr double EnBuyukBosluk = BoslukAraligi.enCok;

double bastakiDeger(const QString& metin)
{
    return Regional::parseDecimal(metin).value_or(0);
}

} // namespace

int frm_bosluklar::BastakiSayi(const QString& metin)
{
    const double deger = bastakiDeger(metin);
    return std::abs(deger) <= EnBuyukBosluk ? int(std::nearbyint(deger)) : 0;
}

void frm_bosluklar::uygula(int sol, int sag, int ust, int alt)
{
    SolBosluk = sol;
    SagBosluk = sag;
    UstBosluk = ust;
    AltBosluk = alt;
    kaydet({sol, sag, ust, alt});
    if (BoslukRaporu)
        BoslukRaporu->restart();
}

bool frm_bosluklar::cmd_goster_Click()
{
    for (QLineEdit* kutu : txt)
        if (bastakiDeger(kutu->text()) > EnBuyukBosluk) {
            showBox(this, QStringLiteral("Sayfa boşluğu en çok %1 mm olabilir.").arg(EnBuyukBosluk), QStringLiteral("Uyarı"),
                    Icon::Exclamation);
            kutu->setFocus();
            return false;
        }
    // A margin is never negative: a pasted "-5" would print past the paper's edge.
    constexpr SayiAraligi bosluklar = BoslukAraligi;
    if (!SayiAlanlariUygun(this, {{txt[0], QStringLiteral("Sol Boşluk"), bosluklar, true},
                                  {txt[1], QStringLiteral("Sağ Boşluk"), bosluklar, true},
                                  {txt[2], QStringLiteral("Üst Boşluk"), bosluklar, true},
                                  {txt[3], QStringLiteral("Alt Boşluk"), bosluklar, true}}))
        return false;
    const int sol = BastakiSayi(txt[0]->text()), sag = BastakiSayi(txt[1]->text()), ust = BastakiSayi(txt[2]->text()),
              alt = BastakiSayi(txt[3]->text());
    // Margins that leave the page no room would put every text of the report off the paper.
    if (const QString sigmaz = BosluklarSigmazsa(BoslukRaporu, sol, sag, ust, alt); !sigmaz.isEmpty()) {
        showBox(this, sigmaz, QStringLiteral("Uyarı"), Icon::Exclamation);
        (BosluklarSigmazsa(BoslukRaporu, sol, sag, 0, 0).isEmpty() ? txt[2] : txt[0])->setFocus();
        return false;
    }
    uygula(sol, sag, ust, alt);
    return true;
}

void frm_bosluklar::cmd_kaydet_Click()
{
    if (cmd_goster_Click())
        m_kayitli = {SolBosluk, SagBosluk, UstBosluk, AltBosluk};
}

void frm_bosluklar::reject()
{
    const std::array<int, 4> simdiki{SolBosluk, SagBosluk, UstBosluk, AltBosluk};
    if (simdiki != m_kayitli)
        uygula(m_kayitli[0], m_kayitli[1], m_kayitli[2], m_kayitli[3]);
    QDialog::reject();
}
