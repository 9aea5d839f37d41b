#include "exam/frmKisayolSabitleri.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "core/window/KeyHelpers.h"

#include "core/Islem.h"
#include "exam/EditorDb.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/Kutular.h"
#include "exam/SabitTablolari.h"
#include "platform/db/Database.h"

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kEtiketler[6] = {"Taban Puan", "Türkçe Çarpanı : ", "Matematik Çarpanı : ", "Fen Çarpanı : ",
                                   "Sosyal Çarpanı : ", "Yabancı Dil Çarpanı : "};
const char* const kMesajAdlari[6] = {"Taban Puan", "Türkçe Çarpanı", "Matematik Çarpanı", "Fen Bilgisi Çarpanı",
                                     "Sosyal Bilgiler Çarpanı", "Yabancı Dil Çarpanı"};

QGroupBox* kutuCercevesi(const QString& baslik, const QString& ek, QWidget* sahip, std::array<QLineEdit*, 6>* kutular)
{
    auto* cerceve = new QGroupBox(baslik, sahip);
    auto* duzen = new QFormLayout(cerceve);
    for (int i = 0; i < 6; ++i) {
        QLineEdit* kutu = SayiKutusuOlustur(QStringLiteral("Txt") + kKisayolTM[i].left(kKisayolTM[i].size() - 2) + ek, cerceve);
        duzen->addRow(QString::fromUtf8(kEtiketler[i]), kutu);
        if (kutular)
            (*kutular)[i] = kutu;
    }
    return cerceve;
}
} // namespace

frmKisayolSabitleri::frmKisayolSabitleri(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmKisayolSabitleri"));
    setWindowTitle(QStringLiteral("Kısayol Hesaplama Sabitleri"));
    QFont yazi(QStringLiteral("Tahoma"), 8);
    yazi.setPointSizeF(8.25);
    yazi.setBold(true);
    setFont(yazi);

    auto* tm = kutuCercevesi(QStringLiteral("LGS Puanı"), QStringLiteral("TM"), this, &m_tm);
    // The FM set is kept in the table but not edited here.
    auto* fm = kutuCercevesi(QStringLiteral("X Puanı"), QStringLiteral("FM"), this, nullptr);
    fm->setVisible(false);
    auto* formul = new QGroupBox(QStringLiteral("Puan Hesaplama Formülü"), this);
    auto* formulMetni = new QLabel(
        QStringLiteral("PUAN = Taban Puan + (Türkçe Net * Türkçe Çarpanı) + (Matematik Net * Matematik Çarpanı)  + "
                       "(Fen Net * Fen Çarpanı) + (Sosyal Net * Sosyal Çarpanı) + (Dil Net * Dil Çarpanı) "),
        formul);
    formulMetni->setVisible(false);

    auto* varsayilan = DugmeYap(this, QStringLiteral("cmdDefault"), QStringLiteral("Varsayılan Değerleri Yükle"));
    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&ayıt"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {varsayilan, kaydet, cikis})
        dugmeler->addWidget(d);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(tm);
    duzen->addWidget(fm);
    duzen->addWidget(formul);
    duzen->addLayout(dugmeler);

    connect(varsayilan, &QPushButton::clicked, this, &frmKisayolSabitleri::cmdDefault_Click);
    connect(kaydet, &QPushButton::clicked, this, &frmKisayolSabitleri::SetKisayolSabitleri);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    VeriGirisPenceresiYap(this);
    FormuOrtala(this);
}

void frmKisayolSabitleri::FormOpen(const QString& dbPath)
{
    frmKisayolSabitleri pencere;
    pencere.yukle(dbPath);
    pencere.exec();
}

void frmKisayolSabitleri::yukle(const QString& dbPath)
{
    m_yol = dbPath;
    HataYakala(QStringLiteral("frmKisayolSabitleri.FormOpen"), [&] {
        EditorDb vt(m_yol);
        GetKisayolSabitleri(vt.vt());
    });
}

void frmKisayolSabitleri::GetKisayolSabitleri(db::Database& vt)
{
    HataYakala(QStringLiteral("GetKisayolSabitleri"), [&] {
        if (const auto satir = IlkSatirOku(vt, QStringLiteral("KisayolSabitleri"), kKisayolTM))
            for (int i = 0; i < 6; ++i)
                m_tm[i]->setText(SayiMetni(satir->value(i)));
    });
}

bool frmKisayolSabitleri::KisayolSabitleriKontrol()
{
    QList<SayiKontrolu> grup;
    for (int i = 0; i < 6; ++i) {
        const QString ad = QString::fromUtf8(kMesajAdlari[i]);
        grup.append({m_tm[i], ad + QStringLiteral(" yazılmamış!"), ad + QStringLiteral(" yanlış yazılmış!")});
    }
    return SayiKutulariKontrol(this, grup);
}

void frmKisayolSabitleri::SetKisayolSabitleri()
{
    if (!YazmaYetkisiVarMi(this) || !KisayolSabitleriKontrol())
        return;
    QString uyari;
    const bool tamam = KayitYakala(QStringLiteral("SetKisayolSabitleri"), QStringLiteral("Kısayol sabitleri"), SinavVeritabaniAdi(), [&] {
        QVector<double> degerler;
        for (QLineEdit* kutu : m_tm)
            degerler << SayiKutusuDegeri(kutu);
        EditorDb vt(m_yol);
        Islem islem(vt.vt());
        TekSatirYaz(vt.vt(), QStringLiteral("KisayolSabitleri"), kKisayolTM, degerler);
        islem.onayla();
        uyari = YenidenHesaplamaUyarisi(vt.vt());
    });
    if (tamam)
        BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.") + uyari, QStringLiteral("Açıklama"));
}

void frmKisayolSabitleri::cmdDefault_Click()
{
    if (!YazmaYetkisiVarMi(this)
        || !EvetMi(this,
                   QStringLiteral("Varsayılan değerleri yüklemek istediğinizden emin misiniz?\r\n"
                                  "Ekranda görülen çarpanlar ve taban puanlar değişecektir."),
                   QStringLiteral("Dikkat")))
        return;
    QString uyari;
    const bool tamam = HataYakala(QStringLiteral("cmdDefault_Click"), [&] {
        auto sablon = SinavSablonuAc();
        EditorDb vt(m_yol);
        KisayolVarsayilanYukle(*sablon, vt.vt());
        uyari = YenidenHesaplamaUyarisi(vt.vt());
    });
    if (!tamam)
        return;
    yukle(m_yol);
    BilgiKutusu(this, QStringLiteral("Kısayol sabitlerine ait varsayılan değerleri yükleme işlemi başarıyla tamamlandı.") + uyari,
                QStringLiteral("Dikkat"));
}
