#include "exam/frmDersSabitleri.h"

#include "core/ErrorReport.h"
#include "core/window/WindowPlacement.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"

#include "core/Islem.h"
#include "exam/EditorDb.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "exam/Kutular.h"
#include "exam/ar_sabitler.h"
#include "exam/SabitTablolari.h"
#include "platform/db/Database.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Deger1..Deger6 in the order of the window's columns.
const int kDegerSirasi[6] = {5, 1, 2, 3, 4, 6};

} // namespace

frmDersSabitleri::frmDersSabitleri(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDersSabitleri"));
    setWindowTitle(QStringLiteral("Hesaplama Sabitleri"));

    static const char* const kutuAdlari[] = {"TxtKatsayi1", "TxtAritOrt", "TxtStdSap", "TxtCarpim", "TxtToplam", "TxtKatsayi2"};
    static const char* const basliklar[] = {"Puan Değeri", "Aritmetik Ortalama", "Standart Sapma", "Çarpım Sabiti",
                                            "Toplam Sabiti", "Puan Katsayısı 2"};
    auto* tablo = new QGroupBox(QStringLiteral("Hesaplama Puan Değerleri"), this);
    auto* izgara = new QGridLayout(tablo);
    for (int s = 0; s < SutunSayisi; ++s)
        izgara->addWidget(new QLabel(QString::fromUtf8(basliklar[s]), tablo), 0, s + 1);
    for (int i = 0; i < 6; ++i) {
        auto* etiket = new QLabel(QLatin1Char(' ') + SabitDersAdi(i + 1), tablo);
        etiket->setObjectName(QStringLiteral("dersad(%1)").arg(i));
        izgara->addWidget(etiket, i + 1, 0);
        for (int s = 0; s < SutunSayisi; ++s) {
            m_kutu[s][i] = SayiKutusuOlustur(QStringLiteral("%1(%2)").arg(QLatin1String(kutuAdlari[s])).arg(i), tablo);
            izgara->addWidget(m_kutu[s][i], i + 1, s + 1);
        }
    }
    auto* varsayilanlar = DugmeYap(tablo, QStringLiteral("Command1"), QStringLiteral("Varsayılanlar"));
    izgara->addWidget(varsayilanlar, 7, 1);

    auto* sinirlar = new QGroupBox(QStringLiteral("500 Puan Hesaplaması İçin"), this);
    auto* sinirIzgara = new QGridLayout(sinirlar);
    sinirIzgara->addWidget(new QLabel(QStringLiteral(" En Yüksek Puan"), sinirlar), 0, 1);
    sinirIzgara->addWidget(new QLabel(QStringLiteral(" En Düşük Puan"), sinirlar), 0, 2);
    sinirIzgara->addWidget(new QLabel(QStringLiteral("SBS Puanı"), sinirlar), 1, 0);
    auto* xPuan = new QLabel(QStringLiteral("X Puanı"), sinirlar);
    xPuan->setObjectName(QStringLiteral("LblXPuan"));
    sinirIzgara->addWidget(xPuan, 2, 0);
    m_enYuksek1 = SayiKutusuOlustur(QStringLiteral("TxtEnYuksek1"), sinirlar);
    m_enDusuk1 = SayiKutusuOlustur(QStringLiteral("TxtEnDusuk1"), sinirlar);
    m_enYuksek2 = SayiKutusuOlustur(QStringLiteral("TxtEnYuksek2"), sinirlar);
    m_enDusuk2 = SayiKutusuOlustur(QStringLiteral("TxtEnDusuk2"), sinirlar);
    sinirIzgara->addWidget(m_enYuksek1, 1, 1);
    sinirIzgara->addWidget(m_enDusuk1, 1, 2);
    sinirIzgara->addWidget(m_enYuksek2, 2, 1);
    sinirIzgara->addWidget(m_enDusuk2, 2, 2);

    auto* dugmeler = new QHBoxLayout;
    auto* kaydet = DugmeYap(this, QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* yazdir = DugmeYap(this, QStringLiteral("CmdYazdir"), QStringLiteral("&Yazdır"));
    for (QPushButton* d : {kaydet, cikis, yazdir})
        dugmeler->addWidget(d);
    for (int i = 0; i < 3; ++i) {
        auto* d = DugmeYap(this, QStringLiteral("cmdDefault(%1)").arg(i), QStringLiteral("%1.Sınıflar  Varsayılan Değerleri Yükle").arg(i + 6));
        connect(d, &QPushButton::clicked, this, [this, i] { cmdDefault_Click(i); });
        dugmeler->addWidget(d);
    }
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(tablo);
    duzen->addWidget(sinirlar);
    duzen->addLayout(dugmeler);

    connect(kaydet, &QPushButton::clicked, this, &frmDersSabitleri::SetDersSabitleri);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(varsayilanlar, &QPushButton::clicked, this, &frmDersSabitleri::Command1_Click);
    connect(yazdir, &QPushButton::clicked, this, &frmDersSabitleri::CmdYazdir_Click);
    VeriGirisPenceresiYap(this);
    FormuOrtala(this);
}

void frmDersSabitleri::CmdYazdir_Click()
{
    ar_sabitler rapor(YazdirilacakMetin());
    rapor.showModal();
}

SabitlerMetni frmDersSabitleri::YazdirilacakMetin() const
{
    SabitlerMetni m;
    for (int r = 0; r < 5; ++r) {
        m.aritOrt[r] = m_kutu[AritOrt][r]->text();
        m.stdSap[r] = m_kutu[StdSap][r]->text();
        m.katsayi1[r] = m_kutu[Katsayi1][r]->text();
        m.katsayi2[r] = m_kutu[Katsayi2][r]->text();
    }
    m.enYuksek1 = m_enYuksek1->text();
    m.enDusuk1 = m_enDusuk1->text();
    m.enYuksek2 = m_enYuksek2->text();
    m.enDusuk2 = m_enDusuk2->text();
    return m;
}

void frmDersSabitleri::FormOpen(const QString& dbPath)
{
    frmDersSabitleri pencere;
    pencere.yukle(dbPath);
    pencere.exec();
}

void frmDersSabitleri::yukle(const QString& dbPath)
{
    m_yol = dbPath;
    HataYakala(QStringLiteral("frmDersSabitleri.FormOpen"), [&] {
        EditorDb vt(m_yol);
        GetDersSabitleri(vt.vt());
        GetPuanSabitleri(vt.vt());
    });
}

void frmDersSabitleri::GetDersSabitleri(db::Database& vt)
{
    HataYakala(QStringLiteral("GetDersSabitleri"), [&] {
        QString ortalamaOndalik, sapmaOndalik;
        for (int kod = 1; kod <= 6; ++kod) {
            const auto satir = KodluSabitOku(vt, kDersSabitleri, kod);
            if (!satir)
                continue;
            for (int s = 0; s < SutunSayisi; ++s)
                m_kutu[s][kod - 1]->setText(SayiMetni(satir->value(kDegerSirasi[s] - 1)));
            SayiFormatDuzenle(m_kutu[AritOrt][kod - 1]->text(), ortalamaOndalik);
            SayiFormatDuzenle(m_kutu[StdSap][kod - 1]->text(), sapmaOndalik);
        }
        for (int i = 0; i < 6; ++i) {
            OndalikHizala(m_kutu[AritOrt][i], ortalamaOndalik);
            OndalikHizala(m_kutu[StdSap][i], sapmaOndalik);
        }
    });
}

void frmDersSabitleri::GetPuanSabitleri(db::Database& vt)
{
    HataYakala(QStringLiteral("GetPuanSabitleri"), [&] {
        const auto satir = IlkSatirOku(vt, QStringLiteral("PuanSabitleri"), kPuanSabitleri);
        if (!satir)
            return;
        const std::array<QLineEdit*, 4> kutular{m_enYuksek1, m_enDusuk1, m_enYuksek2, m_enDusuk2};
        for (int i = 0; i < 4; ++i)
            kutular[i]->setText(SayiMetni(satir->value(i)));
    });
}

bool frmDersSabitleri::DersSabitleriKontrol()
{
    static const char* const ekler[SutunSayisi] = {"puan katsayısı", "aritmetik ortalaması", "standart sapması",
                                                   "çarpım sabiti", "toplama sabiti", "puan katsayısı"};
    static const int kontrolSirasi[SutunSayisi] = {AritOrt, StdSap, Carpim, Toplam, Katsayi1, Katsayi2};
    // Every row, Din Kültürü's too: a row left out would be stored unnormalised ("1.55" as 155)
    // or, empty, end the save in a type mismatch.
    for (int i = 0; i < 6; ++i) {
        const QString ders = SabitDersAdi(i + 1);
        QList<SayiKontrolu> satir;
        for (int s : kontrolSirasi) {
            const QString ek = QString::fromUtf8(ekler[s]);
            satir.append({m_kutu[s][i], ders + QStringLiteral(" dersi %1 yazılmamış!").arg(ek),
                          ders + QStringLiteral(" dersi %1 yanlış yazılmış!").arg(ek)});
        }
        if (!SayiKutulariKontrol(this, satir))
            return false;
    }
    const QString yuksekBos = QStringLiteral("En Yüksek LGS Puanı yazılmamış!");
    const QString yuksekYanlis = QStringLiteral("En Yüksek LGS Puanı yanlış yazılmış!");
    const QString dusukBos = QStringLiteral("En Düşük LGS Puanı yazılmamış!");
    const QString dusukYanlis = QStringLiteral("En Düşük LGS Puanı yanlış yazılmış!");
    return SayiKutulariKontrol(this, {{m_enYuksek1, yuksekBos, yuksekYanlis}, {m_enDusuk1, dusukBos, dusukYanlis}})
           && SayiKutulariKontrol(this, {{m_enYuksek2, yuksekBos, yuksekYanlis}, {m_enDusuk2, dusukBos, dusukYanlis}});
}

void frmDersSabitleri::SetDersSabitleri()
{
    if (!YazmaYetkisiVarMi(this) || !DersSabitleriKontrol())
        return;
    QString uyari;
    const bool tamam = KayitYakala(QStringLiteral("SetDersSabitleri"), QStringLiteral("Ders sabitleri"), SinavVeritabaniAdi(), [&] {
        // Every box is converted before anything is written, so that a failed conversion leaves
        // the stored constants as they were.
        QVector<QVector<double>> satirlar(6);
        for (int i = 0; i < 6; ++i) {
            satirlar[i].resize(6);
            for (int s = 0; s < SutunSayisi; ++s)
                satirlar[i][kDegerSirasi[s] - 1] = SayiKutusuDegeri(m_kutu[s][i]);
        }
        const QVector<double> sinirlar{SayiKutusuDegeri(m_enYuksek1), SayiKutusuDegeri(m_enDusuk1),
                                       SayiKutusuDegeri(m_enYuksek2), SayiKutusuDegeri(m_enDusuk2)};
        EditorDb vt(m_yol);
        Islem islem(vt.vt());
        for (int kod = 1; kod <= 6; ++kod)
            KodluSabitYaz(vt.vt(), kDersSabitleri, kod, satirlar[kod - 1]);
        TekSatirYaz(vt.vt(), QStringLiteral("PuanSabitleri"), kPuanSabitleri, sinirlar);
        islem.onayla();
        uyari = YenidenHesaplamaUyarisi(vt.vt());
    });
    if (tamam)
        BilgiKutusu(this, QStringLiteral("Kayıt işlemi başarıyla gerçekleştirildi.") + uyari, QStringLiteral("Açıklama"));
}

void frmDersSabitleri::cmdDefault_Click(int Index)
{
    const int sinif = Index + 6;
    if (!YazmaYetkisiVarMi(this))
        return;
    if (!EvetMi(this,
                QStringLiteral("Ekranda %1.sınıflar için görülen katsayılar, en yüksek ve en düşük puanlar değişecektir.\r\n"
                               "Varsayılan değerleri yüklemek istediğinizden emin misiniz?")
                    .arg(sinif),
                QStringLiteral("Dikkat")))
        return;
    QString uyari;
    const bool tamam = HataYakala(QStringLiteral("cmdDefault_Click"), [&] {
        auto sablon = SinavSablonuAc();
        EditorDb vt(m_yol);
        DersSabitleriVarsayilanYukle(*sablon, vt.vt(), sinif);
        uyari = YenidenHesaplamaUyarisi(vt.vt());
    });
    if (!tamam)
        return;
    yukle(m_yol);
    BilgiKutusu(this, QStringLiteral("Hesaplama sabitlerine ait varsayılan değerleri yükleme işlemi başarıyla tamamlandı.") + uyari,
                QStringLiteral("Dikkat"));
}

void frmDersSabitleri::Command1_Click()
{
    static const char* const degerler[6] = {"3,86", "4,69", "4,22", "1,76", "2,06", "1,55"};
    for (int i = 0; i < 6; ++i)
        m_kutu[Katsayi1][i]->setText(QLatin1String(degerler[i]));
}
