#include "exam/frmOzelOkulPuani.h"

#include "core/ErrorReport.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "core/window/KeyHelpers.h"

#include "core/PrivateSchoolMultipliers.h"
#include "core/Databases.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "exam/EditorDb.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/Kutular.h"
#include "exam/SabitTablolari.h"
#include "platform/db/Database.h"
#include "platform/regional/Regional.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kKisayolKutulari[6] = {"TxtEkPuan", "TxtTrkCarpan", "TxtMatCarpan", "TxtFenCarpan", "TxtSosCarpan",
                                         "TxtDilCarpan"};
const char* const kKisayolEtiketleri[6] = {"Taban Puan", "Türkçe Çarpanı", "Matematik Çarpanı", "Fen Çarpanı",
                                           "Sosyal Çarpanı", "Y.Dil Çarpanı"};
const char* const kKisayolMesajlari[6] = {"Taban Puan", "Türkçe Çarpanı", "Matematik Çarpanı", "Fen Bilgisi Çarpanı",
                                          "Sosyal Bilgiler Çarpanı", "Yabancı Dil Çarpanı"};

std::array<double*, 6> carpanlar()
{
    auto& c = ctx();
    return {&c.OzelOkulEkPuan, &c.OzelOkulTrkCarpan, &c.OzelOkulMatCarpan, &c.OzelOkulFenCarpan,
            &c.OzelOkulSosCarpan, &c.OzelOkulDilCarpan};
}
} // namespace

frmOzelOkulPuani::frmOzelOkulPuani(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmOzelOkulPuani"));
    setWindowTitle(QStringLiteral("Özel Okullar için Puan Hesaplama Katsayıları"));

    static const char* const kutuAdlari[SutunSayisi] = {"TxtAritOrt", "TxtStdSap", "TxtCarpim", "TxtToplam", "TxtKatsayi1"};
    static const char* const basliklar[SutunSayisi] = {"Aritmetik Ortalama", "Standart Sapma", "Çarpım Sabiti",
                                                       "Toplam Sabiti", "Öz. Okl. Puan Katsayısı"};
    auto* grup = new QGroupBox(QStringLiteral("Özel Okul Puanı Hesaplama Parametreleri"), this);
    auto* izgara = new QGridLayout(grup);
    for (int s = 0; s < SutunSayisi; ++s)
        izgara->addWidget(new QLabel(QString::fromUtf8(basliklar[s]), grup), 0, s + 1);
    for (int i = 0; i < 5; ++i) {
        izgara->addWidget(new QLabel(QLatin1Char(' ') + SabitDersAdi(i + 1), grup), i + 1, 0);
        for (int s = 0; s < SutunSayisi; ++s) {
            m_kutu[s][i] = SayiKutusuOlustur(QStringLiteral("%1(%2)").arg(QLatin1String(kutuAdlari[s])).arg(i), grup);
            izgara->addWidget(m_kutu[s][i], i + 1, s + 1);
        }
    }

    auto* kisayol = new QGroupBox(QStringLiteral("Özel Okul Puanı Kısayol Hesaplama Parametreleri"), this);
    auto* kisayolIzgara = new QGridLayout(kisayol);
    for (int i = 0; i < 6; ++i) {
        m_kisayol[i] = SayiKutusuOlustur(QLatin1String(kKisayolKutulari[i]), kisayol);
        kisayolIzgara->addWidget(new QLabel(QString::fromUtf8(kKisayolEtiketleri[i]), kisayol), 0, i);
        kisayolIzgara->addWidget(m_kisayol[i], 1, i);
    }

    auto* formul = new QGroupBox(QStringLiteral("Kısayol Hesaplama Formülü"), this);
    auto* formulMetni = new QPlainTextEdit(formul);
    formulMetni->setReadOnly(true);
    formulMetni->setPlainText(
        QStringLiteral("PUAN = Taban Puan + (Türkçe Net * Türkçe Çarpanı) + (Sosyal Net * Sosyal Çarpanı)\r\n"
                       " + (Matematik Net * Matematik Çarpanı) + (Fen Net * Fen Çarpanı) + (Dil Net * Dil Çarpanı)\r\n"));
    (new QVBoxLayout(formul))->addWidget(formulMetni);

    auto* alt = new QGroupBox(this);
    m_hesaplamaSekli = new QComboBox(alt);
    m_hesaplamaSekli->setObjectName(QStringLiteral("cmbHesaplamaSekli"));
    m_hesaplamaSekli->addItem(QStringLiteral("Normal Puan Hesabı"), 0);
    m_hesaplamaSekli->addItem(QStringLiteral("Kısayol Puan Hesabı"), 1);
    auto* kaydet = DugmeYap(alt, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(alt, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* altDuzen = new QHBoxLayout(alt);
    altDuzen->addWidget(new QLabel(QStringLiteral("Puan Hesaplama Şekli"), alt));
    altDuzen->addWidget(m_hesaplamaSekli);
    altDuzen->addWidget(kaydet);
    altDuzen->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(grup);
    duzen->addWidget(kisayol);
    duzen->addWidget(formul);
    duzen->addWidget(alt);

    connect(kaydet, &QPushButton::clicked, this, &frmOzelOkulPuani::cmdkaydet_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
    VeriGirisPenceresiYap(this);
    FormuOrtala(this);
}

void frmOzelOkulPuani::Form_Load()
{
    m_hesaplamaSekli->setCurrentIndex(ctx().OzelOkulPuanSekli == 1 ? 1 : 0);
    GetDersSabitleri();
    GetOzelOkulPuanCarpan();
    const auto degerler = carpanlar();
    for (int i = 0; i < 6; ++i)
        m_kisayol[i]->setText(Regional::str(*degerler[i]));
}

void frmOzelOkulPuani::GetDersSabitleri()
{
    HataYakala(QStringLiteral("GetDersSabitleri"), [&] {
        EditorDb vt{QString()};
        QString ortalamaOndalik, sapmaOndalik;
        for (int grup = 1; grup <= 5; ++grup) {
            const auto satir = KodluSabitOku(vt.vt(), kOzelOkulDersSabitleri, grup);
            if (!satir)
                continue;
            for (int s = 0; s < SutunSayisi; ++s)
                m_kutu[s][grup - 1]->setText(SayiMetni(satir->value(s)));
            SayiFormatDuzenle(m_kutu[AritOrt][grup - 1]->text(), ortalamaOndalik);
            SayiFormatDuzenle(m_kutu[StdSap][grup - 1]->text(), sapmaOndalik);
        }
        for (int i = 0; i < 5; ++i) {
            OndalikHizala(m_kutu[AritOrt][i], ortalamaOndalik);
            OndalikHizala(m_kutu[StdSap][i], sapmaOndalik);
        }
    });
}

bool frmOzelOkulPuani::OzelOkulSabitleriKontrol()
{
    static const char* const ekler[SutunSayisi] = {"aritmetik ortalaması", "standart sapması", "çarpım sabiti",
                                                   "toplama sabiti", "puan katsayısı"};
    for (int i = 0; i < 5; ++i) {
        const QString ders = SabitDersAdi(i + 1);
        QList<SayiKontrolu> satir;
        for (int s = 0; s < SutunSayisi; ++s) {
            const QString ek = QString::fromUtf8(ekler[s]);
            satir.append({m_kutu[s][i], ders + QStringLiteral(" dersi %1 yazılmamış!").arg(ek),
                          ders + QStringLiteral(" dersi %1 yanlış yazılmış!").arg(ek)});
        }
        if (!SayiKutulariKontrol(this, satir))
            return false;
    }
    QList<SayiKontrolu> kisayol;
    for (int i = 0; i < 6; ++i) {
        const QString ad = QString::fromUtf8(kKisayolMesajlari[i]);
        kisayol.append({m_kisayol[i], ad + QStringLiteral(" yazılmamış!"), ad + QStringLiteral(" yanlış yazılmış!")});
    }
    return SayiKutulariKontrol(this, kisayol);
}

void frmOzelOkulPuani::cmdkaydet_Click()
{
    if (!YazmaYetkisiVarMi(this) || !OzelOkulSabitleriKontrol())
        return;
    const int sekil = m_hesaplamaSekli->currentData().toInt();
    QVector<double> degerler;
    bool yazildi = false;
    QString uyari;
    KayitYakala(QStringLiteral("cmdKaydet_Click"), QStringLiteral("Özel okul puan sabitleri"), SinavVeritabaniAdi(), [&] {
        for (QLineEdit* kutu : m_kisayol)
            degerler << SayiKutusuDegeri(kutu);
        EditorDb vt{QString()};
        // The shortcut row, the group rows and the method land together or not at all.
        Islem islem(vt.vt());
        TekSatirYaz(vt.vt(), QStringLiteral("OzelOkulSabitleri"), kOzelOkulSabitleri, degerler);
        if (!SetDersSabitleri())
            return;
        vt->execute(QStringLiteral("update sabitbilgiler set Sb_OzelOkulPuan = ?"), {sekil}, db::FailOnError);
        islem.onayla();
        yazildi = true;
        uyari = YenidenHesaplamaUyarisi(vt.vt());
    });
    if (!yazildi)
        return;
    const auto hedef = carpanlar();
    for (int i = 0; i < 6; ++i)
        *hedef[i] = degerler[i];
    ctx().OzelOkulPuanSekli = quint8(sekil);
    BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla tamamlandı.") + uyari, QStringLiteral("Dikkat"));
}

bool frmOzelOkulPuani::SetDersSabitleri()
{
    return HataYakala(QStringLiteral("SetDersSabitleri"), [&] {
        for (int grup = 1; grup <= 5; ++grup) {
            QVector<double> degerler;
            for (int s = 0; s < SutunSayisi; ++s)
                degerler << SayiKutusuDegeri(m_kutu[s][grup - 1]);
            KodluSabitYaz(sinavDb(), kOzelOkulDersSabitleri, grup, degerler);
        }
    });
}
