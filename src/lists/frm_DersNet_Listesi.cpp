#include "lists/frm_DersNet_Listesi.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Pointer.h"
#include "core/window/SayiKutusu.h"
#include "core/window/SinavBasligi.h"
#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "exam/Kutular.h"
#include "lists/SinavOrtalamalari.h"
#include "lists/ar_dersnetleri.h"
#include "lists/ar_dersnetlerikesisim.h"
#include "lists/ar_grafik_NET.h"
#include "lists/ar_topluSINIFNETanalizi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "reports/OgrenciArama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

enum { Sec = 1, Ad = 2, Soru = 3, Kod = 4 };

const QString Label5Metni = QStringLiteral(
    "Listeleri normal şekilde almak istiyorsanız % Başarı Değeri içerisindeki değeri\n"
    "silmeniz gerekmektedir.Eğer bu değeri silmeden liste almaya çalışırsanız.Dersin soru sayısı ile başarı değeri "
    "içerisine girilen değer çarpılarak istenilen doğru sayısı bulunacak ve listeler verilen kriterlere uygun "
    "öğrencileri  getirecektir.");

QString dizi(const char* ad, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(ad)).arg(i);
}

db::Database& sinavVt()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    return sinavDb();
}

void sinavVtKapat()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

NetSinavi calisilanSinav()
{
    const auto& c = ctx();
    return {c.BesDers == 1, c.SinavNetDegeri, c.SinavSekli == 2, int(c.AktifSinavNo)};
}

} // namespace

frm_DersNet_Listesi::frm_DersNet_Listesi(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_DersNet_Listesi"));
    setWindowTitle(QStringLiteral("Ders Bazında Net Listeleri"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_sprDersler = new GridTable(this);
    m_sprDersler->setMaxCols(4);
    for (const auto& [c, baslik] : {std::pair{Sec, "Seç"}, {Ad, "Ders Adı"}, {Soru, "Soru"}, {Kod, "Kod"}})
        m_sprDersler->setHeaderText(c, QString::fromUtf8(baslik));
    // The window sets the ticks on a click; the grid must not do it a second time. The courses and
    // their question counts are the exam's, read back for the list: no cell takes typing.
    m_sprDersler->setCellType(-1, Sec, CellType::checkBox());
    for (int c : {Sec, Ad, Soru, Kod})
        m_sprDersler->setLocked(-1, c, true);
    m_sprDersler->setColWidth(Ad, 20);
    m_sprDersler->setColHidden(Kod, true);
    m_sprOgrenci = new GridTable(this);
    m_vaSpread1 = new GridTable(this);
    m_sprDersKesisim = new GridTable(this);

    auto* Frame2 = adli(new QWidget(this), QStringLiteral("Frame2"));
    auto* ana = new QVBoxLayout(Frame2);
    auto* sinav = new QGridLayout;
    const SinavBaslikKutulari kutular = SinavBaslikKutulariYap(Frame2, sinav);
    ana->addLayout(sinav);

    auto* Frame1 = adli(new QWidget(Frame2), QStringLiteral("Frame1"));
    auto* girdiler = new QGridLayout(Frame1);
    girdiler->addWidget(adli(new GridView(m_sprDersler, Frame1), QStringLiteral("sprDersler")), 0, 0, 4, 1);

    auto* araliklar = new QGridLayout;
    cmb_sinifbas = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbas"));
    cmb_sinifbit = adli(new QComboBox(Frame1), QStringLiteral("cmb_sinifbit"));
    araliklar->addWidget(new QLabel(QStringLiteral(" Başlangıç Sınıf"), Frame1), 0, 0);
    araliklar->addWidget(cmb_sinifbas, 0, 1);
    araliklar->addWidget(new QLabel(QStringLiteral(" Bitiş Sınıf"), Frame1), 1, 0);
    araliklar->addWidget(cmb_sinifbit, 1, 1);
    for (int i = 0; i < 2; ++i) {
        araliklar->addWidget(new QLabel(i == 0 ? QStringLiteral(" Başlangıç No") : QStringLiteral(" Bitiş No"), Frame1), 2 + i, 0);
        text_1[i] = adli(new QLineEdit(Frame1), dizi("text_1", i));
        araliklar->addWidget(text_1[i], 2 + i, 1);
        auto* ara = DugmeYap(Frame1, dizi("Command2", i), QStringLiteral("..."));
        connect(ara, &QPushButton::clicked, this, [this, i] { m_Frame6->Command2_Click(i); });
        araliklar->addWidget(ara, 2 + i, 2);
    }
    girdiler->addLayout(araliklar, 0, 1);

    auto* listeler = new QGroupBox(Frame1);
    auto* listeDuzeni = new QVBoxLayout(listeler);
    Option3 = adli(new QRadioButton(QStringLiteral("Genel Öğrenci Net Listesi"), listeler), QStringLiteral("Option3"));
    Option4 = adli(new QRadioButton(QStringLiteral("Sınıf Bazında Öğrenci Net Listesi"), listeler), QStringLiteral("Option4"));
    Option2 = adli(new QRadioButton(QStringLiteral("Sınıf Net Listesi"), listeler), QStringLiteral("Option2"));
    Option1 = adli(new QRadioButton(QStringLiteral("Sınıf Net Grafiği"), listeler), QStringLiteral("Option1"));
    for (QRadioButton* o : {Option3, Option4, Option2, Option1})
        listeDuzeni->addWidget(o);
    Option3->setChecked(true);
    girdiler->addWidget(listeler, 1, 1);

    auto* fraYuzdeDogru = adli(new QGroupBox(QStringLiteral("Öğrencinin Doğrusuna Göre Başarı Oranı"), Frame1),
                               QStringLiteral("fraYuzdeDogru"));
    auto* esik = new QGridLayout(fraYuzdeDogru);
    esik->addWidget(new QLabel(QStringLiteral("% Başarı Değeri Sınırı"), fraYuzdeDogru), 0, 0);
    txtSinir = adli(new QLineEdit(QStringLiteral("50"), fraYuzdeDogru), QStringLiteral("txtSinir"));
    SayiKutusuYap(txtSinir);
    esik->addWidget(txtSinir, 0, 1);
    optKucukDeger = adli(new QRadioButton(QStringLiteral("Sınırdan &küçük değerler"), fraYuzdeDogru), QStringLiteral("optKucukDeger"));
    optBuyukDeger = adli(new QRadioButton(QStringLiteral("Sınırdan &BÜYÜK ve EŞİT değerler"), fraYuzdeDogru),
                         QStringLiteral("optBuyukDeger"));
    optKucukDeger->setChecked(true);
    esik->addWidget(optKucukDeger, 1, 0, 1, 2);
    esik->addWidget(optBuyukDeger, 2, 0, 1, 2);
    auto* Label5 = adli(new QLabel(Label5Metni, fraYuzdeDogru), QStringLiteral("Label5"));
    Label5->setWordWrap(true);
    esik->addWidget(Label5, 3, 0, 1, 2);
    girdiler->addWidget(fraYuzdeDogru, 2, 1);

    auto* diger = new QGridLayout;
    diger->addWidget(new QLabel(QStringLiteral("Listede çıkmasını istediğiniz metin"), Frame1), 0, 0);
    txtbaslik = adli(new QLineEdit(Frame1), QStringLiteral("txtbaslik"));
    diger->addWidget(txtbaslik, 0, 1);
    diger->addWidget(new QLabel(QStringLiteral("Bir sayfada gösterilecek öğrenci sayısı"), Frame1), 1, 0);
    txtOgrenciSayisi = adli(new QLineEdit(QStringLiteral("20"), Frame1), QStringLiteral("txtOgrenciSayisi"));
    SayiKutusuYap(txtOgrenciSayisi);
    diger->addWidget(txtOgrenciSayisi, 1, 1);
    chkKesisim = adli(new QCheckBox(QStringLiteral("Seçili Derslerin Kesişimlerine Uygun Öğrenciler Listelensin"), Frame1),
                      QStringLiteral("chkKesisim"));
    chkYoklama = adli(new QCheckBox(QStringLiteral("Kesişim Listesinde Sadece Numara ve Ad Soyad Bilgisi Gösterilsin"), Frame1),
                      QStringLiteral("chkYoklama"));
    diger->addWidget(chkKesisim, 2, 0, 1, 2);
    diger->addWidget(chkYoklama, 3, 0, 1, 2);
    auto* dugmeler = new QHBoxLayout;
    auto* liste_al = DugmeYap(Frame1, QStringLiteral("liste_al"), QStringLiteral("Y&azdır"));
    auto* cmd_cikis = DugmeYap(Frame1, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));
    dugmeler->addWidget(liste_al);
    dugmeler->addWidget(cmd_cikis);
    diger->addLayout(dugmeler, 4, 0, 1, 2);
    girdiler->addLayout(diger, 3, 1);
    ana->addWidget(Frame1);

    (new QVBoxLayout(this))->addWidget(Frame2);
    resize(720, 620);
    m_Frame6 = new OgrenciAramaPaneli(this, Frame1, {text_1[0], text_1[1]});
    m_Frame6->setGeometry(width() / 8, height() / 8, width() * 3 / 4, height() * 3 / 4);

    connect(m_sprDersler, &GridTable::clicked, this, [this](int, int r) {
        if (r > 0)
            SetSprText(*m_sprDersler, r, Sec,
                       GetSprText(*m_sprDersler, r, Sec) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    });
    connect(liste_al, &QPushButton::clicked, this, &frm_DersNet_Listesi::liste_al_Click);
    connect(cmd_cikis, &QPushButton::clicked, this, &QDialog::reject);

    // Opening.
    FormuOrtala(this);
    const auto& c = ctx();
    kutular.txtSinavNo->setText(QString::number(c.AktifSinavNo));
    kutular.txtSinavAciklama->setText(c.AktifSinavAciklamasi.trimmed());
    kutular.txtSinavTarih->setText(SinavTarihiGetir(c.AktifSinavNo, false, c.AktifYil));
    DersleriGetir();
    const QStringList siniflar = SinifComboDoldur();
    for (QComboBox* k : {cmb_sinifbas, cmb_sinifbit}) {
        k->setEditable(true);
        k->addItems(siniflar);
        k->clearEditText();
    }
    HataYakala(QStringLiteral("Form_Load"), [] { SoruSayilariniYukle(); });
    KesisimTablosuHazirla(*m_sprDersKesisim, dersler());
}

frm_DersNet_Listesi::~frm_DersNet_Listesi() = default;

void frm_DersNet_Listesi::done(int sonuc)
{
    sinavVtKapat();
    QDialog::done(sonuc);
}

void frm_DersNet_Listesi::DersleriGetir()
{
    m_sprDersler->setMaxRows(0);
    HataYakala(QStringLiteral("DersleriGetir"), [&] {
        auto rs = sinavVt().openRecordset(KullanilanDerslerSorgusu(), db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const int r = m_sprDersler->maxRows() + 1;
            m_sprDersler->setMaxRows(r);
            m_sprDersler->setCellText(r, Sec, QStringLiteral("1"));
            m_sprDersler->setCellText(r, Ad, N_TVAR(rs->value(QStringLiteral("Sr_DersAdi"))));
            m_sprDersler->setCellText(r, Soru, N_TVAR(rs->value(QStringLiteral("Sr_SoruSayisi"))));
            m_sprDersler->setCellText(r, Kod, N_TVAR(rs->value(QStringLiteral("Sr_DersKodu"))));
        }
    });
    sinavVtKapat();
}

QList<NetDersi> frm_DersNet_Listesi::dersler()
{
    QList<NetDersi> sonuc;
    for (int r = 1; r <= m_sprDersler->maxRows(); ++r)
        sonuc.append({GetSprText(*m_sprDersler, r, Sec) == QLatin1String("1"), GetSprText(*m_sprDersler, r, Ad, true),
                      int(N_TVALSayi(GetSprText(*m_sprDersler, r, Soru))), int(N_TVALSayi(GetSprText(*m_sprDersler, r, Kod)))});
    return sonuc;
}

NetListesiSecimi frm_DersNet_Listesi::secim() const
{
    NetListesiSecimi s;
    s.sinifBas = cmb_sinifbas->currentText();
    s.sinifBit = cmb_sinifbit->currentText();
    s.noBas = text_1[0]->text();
    s.noBit = text_1[1]->text();
    s.sinir = txtSinir->text();
    s.yon = optKucukDeger->isChecked() ? NetListesiSecimi::Kucuk : optBuyukDeger->isChecked() ? NetListesiSecimi::BuyukEsit : NetListesiSecimi::Yok;
    return s;
}

void frm_DersNet_Listesi::OgrenciGetir()
{
    ImlecBekle();
    HataYakala(QStringLiteral("OgrenciGetir"), [&] {
        DersNetleriniGetir(*m_sprOgrenci, *m_vaSpread1, sinavVt(), dersler(), secim(), calisilanSinav());
        sinavVtKapat();
    });
    ImlecNormal();
}

void frm_DersNet_Listesi::KesisimeGirenOgrencileriGetir()
{
    ImlecBekle();
    const bool tamam = HataYakala(QStringLiteral("KesisimeGirenOgrencileriGetir"), [&] {
        KesisimeGirenleriBul(*m_sprDersKesisim, *m_sprOgrenci, sinavVt(), dersler(), secim(), calisilanSinav());
        sinavVtKapat();
    });
    ImlecNormal();
    if (tamam && m_sprOgrenci->maxRows() == 0)
        bosListe();
    else if (tamam)
        goster(std::make_unique<ar_dersnetlerikesisim>(*m_sprOgrenci, txtbaslik->text(), txtOgrenciSayisi->text(),
                                                       chkYoklama->isChecked()));
}

void frm_DersNet_Listesi::bosListe()
{
    ListelenecekOgrenciYok(this, QStringLiteral("Sınavda sonucu kayıtlı öğrenci yok ya da hiçbiri seçilen sınıf, numara ve "
                                                "başarı koşullarına uymuyor."));
}

void frm_DersNet_Listesi::goster(std::unique_ptr<report::Report> rapor)
{
    m_rapor = std::move(rapor);
    m_rapor->showModal(this);
}

void frm_DersNet_Listesi::liste_al_Click()
{
    if (!NumaraAraligiUygun(this, {text_1[0], text_1[1]}, QStringLiteral("Başlangıç No"), QStringLiteral("Bitiş No"))
        || !SayiAlanlariUygun(this, {{txtSinir, QStringLiteral("% Başarı Değeri Sınırı"), YuzdeAraligi, true},
                                     {txtOgrenciSayisi, QStringLiteral("Bir sayfada gösterilecek öğrenci sayısı"),
                                      SayfaSatiriAraligi}}))
        return;
    m_sprDersKesisim->setMaxRows(0);
    if (GetSprSeciliRows(*m_sprDersler, Sec) == 0) {
        MessageBoxService::instance().show({QStringLiteral("Ders seçimi yapmadan liste alamazsınız."), QStringLiteral("Dikkat"),
                                            Buttons::Ok, Icon::Information, 0, this});
        return;
    }
    if (chkKesisim->isChecked()) {
        KesisimeGirenOgrencileriGetir();
        return;
    }
    OgrenciGetir();
    if (m_sprOgrenci->maxRows() == 0) {
        bosListe();
        return;
    }
    const QString baslik = txtbaslik->text();
    if (Option4->isChecked() || Option3->isChecked()) {
        OgrenciNetleriniSirala(*m_sprOgrenci, Option4->isChecked());
        goster(std::make_unique<ar_dersnetleri>(*m_sprOgrenci, baslik, Option4->isChecked()));
    } else if (Option1->isChecked()) {
        goster(std::make_unique<ar_grafik_NET>(*m_sprDersler, *m_vaSpread1, baslik));
    } else if (Option2->isChecked()) {
        SinifNetListesiHazirla(*m_vaSpread1);
        goster(std::make_unique<ar_topluSINIFNETanalizi>(*m_vaSpread1, baslik));
    }
}
