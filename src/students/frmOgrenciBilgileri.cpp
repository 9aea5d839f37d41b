#include "students/frmOgrenciBilgileri.h"

#include "core/ContextLoading.h"
#include "core/ErrorReport.h"
#include "core/GrupAdlari.h"
#include "core/window/WriteRight.h"
#include "core/GridHelpers.h"
#include "core/KomutHafizasi.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Kutular.h"
#include "core/window/SayiKutusu.h"
#include "core/window/WindowPlacement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/input/TypingLimit.h"
#include "platform/regional/Regional.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "students/CevrilenDataSilme.h"
#include "students/OgrenciAlanlari.h"
#include "students/OgrenciKaydi.h"
#include "students/frmOgrenciBilgiDegistir.h"
#include "students/frmOgrenciCevaplari.h"
#include "students/frmOgrenciSrchDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString dikkat = QStringLiteral("Dikkat");

const char* const yardimMetni[] = {
    "Öğrenci No alanı üzerinde F12 tuşu yardımıyla yada bu bölümün sağ tarafındaki buton ",
    "yardımıyla açılacak arama penceresi üzerinde istediğiniz bilgilere ulaşabilirsiniz.Öğrenci Bilgileri formu içerisinde öğrenci ",
    "arama işlemini farklı şekillerde gerçekleştirebilirsiniz.Hiçbir seçim yapmadan Öğrenci No alanında F12 tuşuna basarsanız yada ",
    "bu alanın sağındaki butona tıklarsanız bütün öğrenci bilgileri listelenmeye başlayacaktır. Eğer listeden seçim işlemi yapmadan "
    "Öğrenci No alanına ",
    "bilgi girerseniz program bu alandan çıkıldığı anda öğrenci numarası bilgisini baz alarak arama işlemine başlayacaktır.Hiç kayıt ",
    "bulamaz ise sizi uyaracaktır.Birden fazla kayıt bulur ise listeden seçim yapmanızı isteyecektir.Tek bir kayıt bulur ise o ",
    "öğrencinin bütün bilgilerini ekrana getirecektir.Öğrenci bilgisi ekrana getirildikten sonra ekran üzerinde bilgi değişikliği "
    "yapabileceğiniz ",
    "alanlar öğrenci sınıf ve öğrenci kitapçık türüdür.Öğrencinin Numara ve Ad Soyad bilgilerini aşağıda bulunan ",
    "Numara ve Ad Soyad Düzenle butonu yardımıyla karşınıza gelecek olan ekranda bilgiler üzerinde güncelleme işlemi ",
    "yapabilirsiniz.",
    "",
    "Ayrıca öğrencinin sınav içerisindeki derslere ait cevaplarınıda Öğrenci Cevapları butonu yardımıyla karşınıza gelecek olan ",
    "ekranda değiştirme ve yeni bilgi imkanlarına sahipsiniz.",
    "",
    "Bu ekran üzerinde ayrıca yeni öğrenci bilgisi girişi ve öğrenci silme işlemlerinide gerçekleştirme imkanınada sahipsiniz.",
    "Unutulmaması gereken en önemli nokta ise Öğrenci Cevaplarında yapılan değişikliklerin puanlara ve sıralamalara ",
    "yansımamasıdır.",
    "",
    "Bu işlemler sonucunda sadece öğrenci cevapları ve doğru yanlış sayıları güncellenmektedir.",
    "Böyle bir işlem yaptıktan sonra yapmanız gereken işlem ise Çevrilen Dataların Kontrolü ekranına giderek yeniden hesaplama ",
    "işlemi yapmanızdır.Bu işlemden sonra bütün öğrencilerin sınav sonuçları yeniden hesaplanacaktır.",
};

QString yardimMetniniYap()
{
    QString metin;
    for (const char* satir : yardimMetni)
        metin += QString::fromUtf8(satir) + QStringLiteral("\r\n");
    return metin;
}

// The pictures of the two report-card buttons: the word "Karne" over a bar chart, for the card
// with its table also a small table beside the bars.
QIcon karneResmi(bool tablolu)
{
    QPixmap resim(48, 40);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(11);
    yazi.setBold(true);
    p.setFont(yazi);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, 48, 13), Qt::AlignCenter, QStringLiteral("Karne"));
    const int bar[] = {10, 18, 13, 22};
    const int genislik = tablolu ? 5 : 9;
    for (int i = 0; i < 4; ++i)
        p.fillRect(2 + i * (genislik + 2), 39 - bar[i], genislik, bar[i], i % 2 ? QColor(200, 0, 0) : QColor(0, 120, 200));
    if (tablolu) {
        p.setPen(Qt::black);
        const QRect tablo(30, 16, 16, 22);
        p.fillRect(tablo, Qt::white);
        p.drawRect(tablo);
        for (int y = tablo.top() + 5; y < tablo.bottom(); y += 5)
            p.drawLine(tablo.left(), y, tablo.right(), y);
        p.drawLine(tablo.left() + 6, tablo.top(), tablo.left() + 6, tablo.bottom());
    }
    p.end();
    return QIcon(resim);
}

void hataBildir(const PlatformError& e, const QString& rutin)
{
    GenelHataGoster(e.number(), e.description(), rutin, true);
}

} // namespace

frmOgrenciBilgileri::frmOgrenciBilgileri(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_spr(new GridTable(this))
{
    setObjectName(QStringLiteral("frmOgrenciBilgileri"));
    setWindowTitle(QStringLiteral("Öğrenci Bilgileri"));
    auto* duzen = new QGridLayout(this);

    m_Frame2 = adli(new QGroupBox(QStringLiteral("Öğrenci Bilgisi"), this), QStringLiteral("Frame2"));
    m_Frame2->setAutoFillBackground(true);
    auto* ogrenci = new QFormLayout(m_Frame2);
    auto kutu = [this](const QString& ad, int uzunluk) {
        auto* k = adli(new QLineEdit(m_Frame2), ad);
        setTypingLimit(k, uzunluk);
        return k;
    };
    m_txtNo = kutu(QStringLiteral("txtNo"), 0);
    auto* noSatiri = new QHBoxLayout;
    noSatiri->addWidget(m_txtNo);
    auto* cmdOgrenciAra = DugmeYap(m_Frame2, QStringLiteral("cmdOgrenciAra"), QStringLiteral("..."));
    noSatiri->addWidget(cmdOgrenciAra);
    ogrenci->addRow(QStringLiteral(" Öğrenci No"), noSatiri);
    m_txtAdSoyad = kutu(QStringLiteral("txtAdSoyad"), ogrenci_alanlari::AdSoyad);
    ogrenci->addRow(QStringLiteral(" Adı Soyadı"), m_txtAdSoyad);
    m_txtSinif = kutu(QStringLiteral("txtSinif"), ogrenci_alanlari::Sinif);
    ogrenci->addRow(QStringLiteral(" Sınıfı"), m_txtSinif);
    m_cmbSube = adli(new QComboBox(m_Frame2), QStringLiteral("cmbSube"));
    ogrenci->addRow(QStringLiteral(" Şubesi"), m_cmbSube);
    m_cmbKitapcik = adli(new QComboBox(m_Frame2), QStringLiteral("cmbKitapcik"));
    ogrenci->addRow(QStringLiteral(" Kitapçık Türü"), m_cmbKitapcik);
    m_txtOgrCepTel = kutu(QStringLiteral("txtOgrCepTel"), ogrenci_alanlari::Telefon);
    ogrenci->addRow(QStringLiteral(" Cep Tel."), m_txtOgrCepTel);
    m_txtVeliCepTel = kutu(QStringLiteral("txtVeliCepTel"), ogrenci_alanlari::Telefon);
    ogrenci->addRow(QStringLiteral(" Veli  Cep Tel."), m_txtVeliCepTel);
    m_TxtVeliEMail = kutu(QStringLiteral("TxtVeliEMail"), ogrenci_alanlari::VeliEMail);
    ogrenci->addRow(QStringLiteral("Veli Mail"), m_TxtVeliEMail);
    auto* help = DugmeYap(m_Frame2, QStringLiteral("help"), QStringLiteral("Yardım"));
    ogrenci->addRow(QString(), help);
    duzen->addWidget(m_Frame2, 0, 0);

    m_frmSinav = adli(new QGroupBox(QStringLiteral("Sınav Bilgisi"), this), QStringLiteral("frmSinav"));
    m_frmSinav->setAutoFillBackground(true);
    auto* sinav = new QHBoxLayout(m_frmSinav);
    m_spr->setMaxCols(5);
    const QStringList basliklar{QStringLiteral("Ders Adı"), QStringLiteral("Doğru"), QStringLiteral("Yanlış"), QStringLiteral("Boş"),
                                QStringLiteral("Net")};
    for (int c = 1; c <= 5; ++c) {
        m_spr->setHeaderText(c, basliklar[c - 1]);
        m_spr->setLocked(-1, c, true);
    }
    m_sprView = adli(new GridView(m_spr, m_frmSinav), QStringLiteral("sprOgrDersler"));
    sinav->addWidget(m_sprView);
    auto* sbs = new QGroupBox(QStringLiteral("SBS Puan Sıralaması"), m_frmSinav);
    auto* sbsDuzen = new QGridLayout(sbs);
    auto salt = [sbs](const QString& ad) {
        auto* k = adli(new QLineEdit(sbs), ad);
        k->setReadOnly(true);
        return k;
    };
    m_TMPuan = salt(QStringLiteral("TMPuan"));
    m_txtTmGenelSira = salt(QStringLiteral("txtTmGenelSira"));
    m_txtTmGenelSiraTop = salt(QStringLiteral("txtTmGenelSiraTop"));
    m_txtTmSinifSira = salt(QStringLiteral("txtTmSinifSira"));
    m_txtTmSinifSiraTop = salt(QStringLiteral("txtTmSinifSiraTop"));
    sbsDuzen->addWidget(new QLabel(QStringLiteral(" LGS Puanı"), sbs), 0, 0);
    sbsDuzen->addWidget(m_TMPuan, 0, 1);
    sbsDuzen->addWidget(new QLabel(QStringLiteral(" Toplam"), sbs), 1, 3);
    sbsDuzen->addWidget(new QLabel(QStringLiteral(" Geneldeki Sırası"), sbs), 2, 0);
    sbsDuzen->addWidget(m_txtTmGenelSira, 2, 1);
    sbsDuzen->addWidget(new QLabel(QStringLiteral("/"), sbs), 2, 2);
    sbsDuzen->addWidget(m_txtTmGenelSiraTop, 2, 3);
    sbsDuzen->addWidget(new QLabel(QStringLiteral(" Sınıftaki Sırası"), sbs), 3, 0);
    sbsDuzen->addWidget(m_txtTmSinifSira, 3, 1);
    sbsDuzen->addWidget(new QLabel(QStringLiteral("/"), sbs), 3, 2);
    sbsDuzen->addWidget(m_txtTmSinifSiraTop, 3, 3);
    sinav->addWidget(sbs);
    duzen->addWidget(m_frmSinav, 1, 0);

    // The help panel lies over the student and exam panels, behind them until asked for.
    m_frmYardim = adli(new QGroupBox(QStringLiteral("Yardım"), this), QStringLiteral("frmYardim"));
    m_frmYardim->setAutoFillBackground(true);
    auto* yardimDuzen = new QVBoxLayout(m_frmYardim);
    auto* Text2 = adli(new QPlainTextEdit(yardimMetniniYap(), m_frmYardim), QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    yardimDuzen->addWidget(Text2);
    m_kapat = adli(new QLabel(QStringLiteral("Kapat"), m_frmYardim), QStringLiteral("kapat"));
    m_kapat->setStyleSheet(QStringLiteral("color: blue"));
    m_kapat->setCursor(Qt::PointingHandCursor);
    m_kapat->installEventFilter(this);
    yardimDuzen->addWidget(m_kapat, 0, Qt::AlignRight);
    duzen->addWidget(m_frmYardim, 0, 0, 2, 1);
    m_frmYardim->setEnabled(false);
    m_frmYardim->lower();

    m_frmIslemler = adli(new QGroupBox(this), QStringLiteral("frmIslemler"));
    auto* islemler = new QHBoxLayout(m_frmIslemler);
    auto dugme = [&](const QString& ad, const QString& baslik) {
        auto* d = DugmeYap(m_frmIslemler, ad, baslik);
        islemler->addWidget(d);
        return d;
    };
    m_Command3 = dugme(QStringLiteral("Command3"), QString());
    m_cmdgrafik = dugme(QStringLiteral("cmdgrafik"), QString());
    for (QPushButton* d : {m_Command3, m_cmdgrafik}) {
        d->setIcon(karneResmi(d == m_Command3));
        d->setIconSize(QSize(48, 40));
        d->setToolTip(QStringLiteral("Karne"));
    }
    m_cmdCevaplar = dugme(QStringLiteral("cmdCevaplar"), QStringLiteral("Öğrenci &Cevapları"));
    m_cmdGuncelle = dugme(QStringLiteral("cmdGuncelle"), QStringLiteral("Numara ve Ad Soyad &Düzenle"));
    m_cmdYeni = dugme(QStringLiteral("cmdYeni"), QStringLiteral("Y&eni"));
    m_cmdIptal = dugme(QStringLiteral("cmdIptal"), QStringLiteral("İp&tal"));
    m_cmdSil = dugme(QStringLiteral("cmdSil"), QStringLiteral(" &Sil"));
    m_cmdKaydet = dugme(QStringLiteral("cmdKaydet"), QStringLiteral("K&aydet"));
    m_cmdCikis = dugme(QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    duzen->addWidget(m_frmIslemler, 2, 0);

    QWidget* sira[] = {m_txtNo, m_txtAdSoyad, m_txtSinif, m_cmbSube, m_cmbKitapcik, m_txtOgrCepTel, m_txtVeliCepTel, m_TxtVeliEMail};
    for (size_t i = 1; i < std::size(sira); ++i)
        setTabOrder(sira[i - 1], sira[i]);
    RakamKutusuYap(m_txtNo);
    m_txtNo->installEventFilter(this);
    m_txtSinif->installEventFilter(this);
    for (QWidget* k : std::initializer_list<QWidget*>{m_txtAdSoyad, m_txtSinif, m_cmbSube, m_cmbKitapcik, m_txtOgrCepTel, m_txtVeliCepTel,
                                                      m_TxtVeliEMail})
        VeriGirisKutusuYap(k);
    connect(m_txtNo, &QLineEdit::textChanged, this, [this] {
        m_denetlendi = false;
        ogrenciyiBosalt();
    });
    // A class typed anew takes its own branch, unless the user picked one.
    connect(m_txtSinif, &QLineEdit::textEdited, this, [this] {
        if (!m_subeSecildi)
            m_cmbSube->setCurrentIndex(0);
    });
    connect(m_cmbSube, &QComboBox::activated, this, [this] {
        m_subeSecildi = true;
        if (YeniKayit == 0) {
            m_cmdKaydet->setEnabled(true);
            m_cmdIptal->setEnabled(true);
        }
    });

    // A command pressed while the number box holds a refused number does nothing, as the focus
    // cannot leave the box.
    auto komut = [this](QPushButton* d, auto isle) {
        connect(d, &QPushButton::clicked, this, [this, isle] {
            if (QApplication::focusWidget() == m_txtNo && !numaraKabul()) {
                m_txtNo->setFocus();
                return;
            }
            (this->*isle)();
        });
    };
    komut(cmdOgrenciAra, &frmOgrenciBilgileri::ara);
    komut(m_cmdYeni, &frmOgrenciBilgileri::cmdYeni_Click);
    komut(m_cmdIptal, &frmOgrenciBilgileri::cmdIptal_Click);
    komut(m_cmdKaydet, &frmOgrenciBilgileri::cmdKaydet_Click);
    komut(m_cmdSil, &frmOgrenciBilgileri::cmdSil_Click);
    komut(m_cmdCikis, &frmOgrenciBilgileri::cmdCikis_Click);
    komut(m_cmdCevaplar, &frmOgrenciBilgileri::cmdCevaplar_Click);
    komut(m_cmdGuncelle, &frmOgrenciBilgileri::cmdGuncelle_Click);
    connect(m_Command3, &QPushButton::clicked, this, [this] { karne(QStringLiteral("Command3")); });
    connect(m_cmdgrafik, &QPushButton::clicked, this, [this] { karne(QStringLiteral("cmdgrafik")); });
    connect(help, &QPushButton::clicked, this, [this] { yardim(true); });

    // Opening.
    FormuOrtala(this);
    NormalDurumdaTut(this);
    setCinsiyetAndKitapcikForCombo();
    try {
        subeleriDoldur();
        SoruSayilariniYukle();
    } catch (const PlatformError& e) {
        hataBildir(e, QStringLiteral("Form_Load"));
    }
    YeniKayit = 0;
    adKutusunuAyarla();
    m_spr->setMaxRows(0);
    ButonDurumlari(2);
    m_txtNo->setFocus();
}

void frmOgrenciBilgileri::adKutusunuAyarla()
{
    // The save stores the name of a new student only: a stored student's name is changed, with
    // his number, in the window of the button below, so his box takes no typing that would be lost.
    const bool yeni = YeniKayit == 1;
    m_txtAdSoyad->setReadOnly(!yeni);
    m_txtAdSoyad->setToolTip(yeni ? QString()
                                  : QStringLiteral("Kayıtlı öğrencinin adı soyadı \"Numara ve Ad Soyad Düzenle\" ile "
                                                   "değiştirilir."));
}

void frmOgrenciBilgileri::reject()
{
    // Esc presses "Çı&kış" when it can be pressed.
    if (m_cmdCikis->isEnabled())
        m_cmdCikis->click();
}

void frmOgrenciBilgileri::setCinsiyetAndKitapcikForCombo()
{
    m_cmbKitapcik->clear();
    m_cmbKitapcik->addItem(QString());
    static const QString harfler = QStringLiteral("ABCD");
    for (int k = 1; k <= 4; ++k)
        if (ctx().KitapcikVar[size_t(k)] == 1)
            m_cmbKitapcik->addItem(harfler.at(k - 1));
}

void frmOgrenciBilgileri::subeleriDoldur()
{
    m_cmbSube->clear();
    m_cmbSube->addItem(QString());
    m_cmbSube->addItems(OgrenciSubeleri());
    // An exam whose students stand in no branch shows no branch box.
    if (auto* duzen = qobject_cast<QFormLayout*>(m_Frame2->layout()))
        duzen->setRowVisible(m_cmbSube, m_cmbSube->count() > 1);
}

void frmOgrenciBilgileri::subeyiGoster(const QString& sube)
{
    int i = 0;
    while (i < m_cmbSube->count() && !AyniGrup(m_cmbSube->itemText(i), sube))
        ++i;
    m_cmbSube->setCurrentIndex(i < m_cmbSube->count() ? i : 0);
    m_subeSecildi = false;
}

void frmOgrenciBilgileri::ButonDurumlari(int durum)
{
    bool yeni, iptal, kaydet, diger, cikis;
    switch (durum) {
    case 1:
        if (!m_txtNo->text().trimmed().isEmpty())
            return;
        yeni = false, iptal = true, kaydet = true, diger = false, cikis = false;
        break;
    case 2:
    case 4:
        yeni = true, iptal = false, kaydet = false, diger = false, cikis = true;
        break;
    case 5:
        yeni = true, iptal = true, kaydet = true, diger = true, cikis = true;
        break;
    default:
        return;
    }
    m_cmdYeni->setEnabled(yeni);
    m_cmdIptal->setEnabled(iptal);
    m_cmdKaydet->setEnabled(kaydet);
    m_cmdCikis->setEnabled(cikis);
    for (QPushButton* d : {m_cmdSil, m_cmdCevaplar, m_cmdGuncelle, m_Command3, m_cmdgrafik})
        d->setEnabled(diger);
}

void frmOgrenciBilgileri::ogrenciyiBosalt()
{
    for (QLineEdit* k : {m_txtSinif, m_txtAdSoyad, m_txtOgrCepTel, m_txtVeliCepTel, m_TxtVeliEMail, m_TMPuan, m_txtTmGenelSira,
                         m_txtTmGenelSiraTop, m_txtTmSinifSira, m_txtTmSinifSiraTop})
        k->clear();
    m_cmbKitapcik->setCurrentIndex(0);
    subeyiGoster(QString());
    for (int r = 1; r <= m_spr->maxRows(); ++r)
        for (int c = 2; c <= 5; ++c)
            m_spr->setCellText(r, c, QString());
}

void frmOgrenciBilgileri::OgrenciAlanlariTemizle(bool numaraDa)
{
    if (numaraDa) {
        m_txtNo->clear();
        ogrenciyiBosalt();
    }
    for (QLineEdit* k : {m_txtAdSoyad, m_txtSinif, m_TMPuan, m_txtTmGenelSira, m_txtTmGenelSiraTop, m_txtTmSinifSira,
                         m_txtTmSinifSiraTop})
        k->clear();
    m_cmbKitapcik->setCurrentIndex(0);
    subeyiGoster(QString());
}

void frmOgrenciBilgileri::OgrenciBilgileriGetir(const QString& numara)
{
    OgrenciSonucu s;
    try {
        s = OgrenciSonucunuOku(qint32(N_TVALSayi(numara)));
    } catch (const PlatformError& e) {
        hataBildir(e, QStringLiteral("OgrenciBilgileriGetir"));
        m_frmIslemler->setEnabled(true);
        return;
    }
    if (!s.bulundu) {
        ButonDurumlari(2);
        return;
    }
    AktifOgrenciNo = numara;
    m_txtNo->setText(s.numara);
    m_txtAdSoyad->setText(s.adSoyad);
    m_txtSinif->setText(s.sinif);
    subeyiGoster(s.sube);
    m_txtOgrCepTel->setText(s.telefon);
    m_txtVeliCepTel->setText(s.veliTelefon);
    m_TxtVeliEMail->setText(s.veliEMail);
    // The entry of the booklet's letter, whichever booklets are in use; another text the empty one.
    const int kitap = s.kitapcik.isEmpty() ? 0 : m_cmbKitapcik->findText(s.kitapcik);
    m_cmbKitapcik->setCurrentIndex(std::max(kitap, 0));
    m_gosterilenKitapcik = m_cmbKitapcik->currentText();
    m_spr->setMaxRows(0);
    for (const OgrenciDersSatiri& d : s.dersler) {
        m_spr->setMaxRows(m_spr->maxRows() + 1);
        const int r = m_spr->maxRows();
        SetSprText(*m_spr, r, 1, d.baslik);
        SetSprText(*m_spr, r, 2, d.dogru);
        SetSprText(*m_spr, r, 3, d.yanlis);
        SetSprText(*m_spr, r, 4, d.bos);
        SetSprText(*m_spr, r, 5, d.net);
    }
    m_TMPuan->setText(Regional::format(s.puan, QStringLiteral("0.000")));
    m_txtTmGenelSira->setText(s.genelSira);
    m_txtTmSinifSira->setText(s.sinifSira);
    m_txtTmGenelSiraTop->setText(QString::number(s.genelToplam));
    m_txtTmSinifSiraTop->setText(QString::number(s.sinifToplam));
    ButonDurumlari(5);
    m_cmdCevaplar->setEnabled(s.cevapVar);
    m_denetlendi = true;
    m_kabul = true;
    kaydedilenleriAl();
}

QStringList frmOgrenciBilgileri::girilenler() const
{
    QStringList l;
    for (const QLineEdit* k : {m_txtNo, m_txtAdSoyad, m_txtSinif, m_txtOgrCepTel, m_txtVeliCepTel, m_TxtVeliEMail})
        l << k->text().trimmed();
    l << m_cmbSube->currentText() << m_cmbKitapcik->currentText();
    return l;
}

bool frmOgrenciBilgileri::kaydedilmemisDegisiklikVar() const
{
    return m_cmdKaydet->isEnabled() && girilenler() != m_kaydedilenler;
}

void frmOgrenciBilgileri::kaydedilenleriAl()
{
    m_kaydedilenler = girilenler();
}

bool frmOgrenciBilgileri::numaraKabul()
{
    if (!m_denetlendi) {
        const bool kabul = txtNo_Validate();
        m_denetlendi = true;
        m_kabul = kabul;
    }
    return m_kabul;
}

bool frmOgrenciBilgileri::txtNo_Validate()
{
    const QString metin = m_txtNo->text().trimmed();
    if (metin.isEmpty()) {
        AktifOgrenciNo.clear();
        if (m_cmdYeni->isEnabled()) {
            OgrenciAlanlariTemizle(true);
            ButonDurumlari(2);
        }
        return true;
    }
    const auto numara = KutudakiOgrenciNumarasi(this, m_txtNo);
    if (!numara)
        return false;
    NumaraSayimi n;
    try {
        n = OgrenciNumarasiniSay(qint32(*numara));
    } catch (const PlatformError& e) {
        hataBildir(e, QStringLiteral("txtNo_Validate"));
        return true;
    }
    auto reddet = [this](const QString& mesaj) {
        showBox(this, mesaj, dikkat, Icon::Information);
        m_txtNo->selectAll();
        return false;
    };
    if (YeniKayit == 1)
        return n.satir == 0
               || reddet(QStringLiteral("Girmiş olduğunuz öğrenci bilgisi sınav içerisinde tanımlı bulunmaktadır.\r\n"
                                        "Lütfen öğrenci il,ilçe,okul ve numara bilgilerini kontrol ediniz."));
    if (n.satir == 1) {
        OgrenciBilgileriGetir(n.numara);
        return true;
    }
    if (n.satir > 1) {
        showBox(this, QStringLiteral("Girmiş olduğunuz numara ile kayıtlı birden fazla öğrenci bilgisi bulunmuştur.\r\n"
                                     "Lütfen liste yardımıyla arama işlemini gerçekleştiriniz."),
                dikkat, Icon::Information);
        return true;
    }
    OgrenciAlanlariTemizle(false);
    return reddet(QStringLiteral("Girmiş olduğunuz öğrenci bilgisi aktif sınavınız içerisinde bulunamadı.\r\n"
                                 "Lütfen öğrenci il,ilçe,okul ve numara bilgilerini kontrol ediniz."));
}

void frmOgrenciBilgileri::ara()
{
    if (YeniKayit == 1) {
        showBox(this, QStringLiteral("Yeni öğrenci kaydı yapıyorsunuz.Listeden seçim yapamazsınız."), dikkat, Icon::Information);
        return;
    }
    QString numara;
    if (!frmOgrenciSrchDlg::FormOpen(this, numara))
        return;
    m_frmIslemler->setEnabled(false);
    OgrenciBilgileriGetir(numara);
    m_frmIslemler->setEnabled(true);
}

bool frmOgrenciBilgileri::YeniOncesiKaydet()
{
    if (YeniKayit != 0)
        return false;
    // A student shown as stored has nothing to save.
    if (AktifOgrenciNo.isEmpty() || !kaydedilmemisDegisiklikVar() || !KaydetmeSorulur())
        return true;
    if (showBox(this, QStringLiteral("Yeni öğrenci kaydına geçmeden önce üzerinde bulunduğunuz \r\n öğrencinin bilgilerini "
                                     "kaydetmek ister misiniz?"),
                dikkat, Icon::Question, Buttons::YesNo)
        == Answer::No)
        return true;
    return OgrenciGirisKontrol() && form_post();
}

void frmOgrenciBilgileri::cmdYeni_Click()
{
    if (!YeniOncesiKaydet())
        return;
    YeniKayit = 1;
    adKutusunuAyarla();
    OgrenciAlanlariTemizle(true);
    ButonDurumlari(1);
    kaydedilenleriAl();
    m_txtNo->setFocus();
}

void frmOgrenciBilgileri::cmdIptal_Click()
{
    if (showBox(this, QStringLiteral("Yaptığınız işlemi iptal etmek istediğinizden emin misiniz?"), dikkat, Icon::Question,
                Buttons::YesNo)
        == Answer::No)
        return;
    AktifOgrenciNo.clear();
    YeniKayit = 0;
    adKutusunuAyarla();
    OgrenciAlanlariTemizle(true);
    ButonDurumlari(2);
}

void frmOgrenciBilgileri::cmdKaydet_Click()
{
    if (OgrenciGirisKontrol() && form_post())
        ButonDurumlari(5);
}

namespace {

const char* const kitapcikYok = "Öğrencinin kitapçık bilgisini girmediniz.Lütfen öğrencinin kitapçık bilgisini giriniz.";

} // namespace

bool frmOgrenciBilgileri::OgrenciGirisKontrol()
{
    if (!YazmaYetkisiKontrol(this))
        return false;
    struct Denetim {
        QWidget* kutu;
        QString metin;
        const char* mesaj;
    };
    const Denetim denetimler[] = {
        {m_txtNo, m_txtNo->text(), "Öğrenci numarası girmediniz.Lütfen öğrenci numarası bilgisini giriniz."},
        {m_txtAdSoyad, m_txtAdSoyad->text(), "Öğrencinin ad soyad bilgisini girmediniz.Lütfen öğrencinin ad soyad bilgisini giriniz."},
        {m_txtSinif, m_txtSinif->text(), "Öğrencinin sınıf bilgisini girmediniz.Lütfen öğrencinin sınıf bilgisini giriniz."},
        {m_cmbKitapcik, m_cmbKitapcik->currentText(), kitapcikYok},
    };
    for (const Denetim& d : denetimler) {
        if (d.metin.trimmed().isEmpty()) {
            showBox(this, QString::fromUtf8(d.mesaj), dikkat, Icon::Exclamation);
            d.kutu->setFocus();
            return false;
        }
    }
    return true;
}

bool frmOgrenciBilgileri::form_post()
{
    const auto numara = KutudakiOgrenciNumarasi(this, m_txtNo);
    if (!numara)
        return false;
    OgrenciGirisi g;
    g.numara = qint32(*numara);
    g.adSoyad = N_TVAR(m_txtAdSoyad->text());
    g.sinif = N_TVAR(m_txtSinif->text());
    g.sube = m_cmbSube->currentText();
    g.kitapcik = N_TVAR(m_cmbKitapcik->currentText());
    g.kitapcikDegisti = YeniKayit == 1 || m_cmbKitapcik->currentText() != m_gosterilenKitapcik;
    g.telefon = N_TVAR(m_txtOgrCepTel->text());
    g.veliTelefon = N_TVAR(m_txtVeliCepTel->text());
    g.veliEMail = m_TxtVeliEMail->text().trimmed();
    OgrenciKayitSonucu sonuc;
    QStringList subeler;
    try {
        sonuc = OgrenciyiKaydet(g, YeniKayit == 1, &subeler);
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("form_post"), QStringLiteral("Öğrencinin bilgileri"));
        return false;
    }
    if (sonuc == OgrenciKayitSonucu::KitapcikYok) {
        showBox(this, QString::fromUtf8(kitapcikYok), dikkat, Icon::Exclamation);
        m_cmbKitapcik->setFocus();
        return false;
    }
    if (sonuc == OgrenciKayitSonucu::SubeSecilmeli) {
        showBox(this, QStringLiteral("%1 sınıfı birden fazla şubede bulunmaktadır (%2).Lütfen öğrencinin şube bilgisini seçiniz.")
                          .arg(g.sinif, subeler.join(QStringLiteral(", "))),
                dikkat, Icon::Exclamation);
        m_cmbSube->setFocus();
        return false;
    }
    if (sonuc == OgrenciKayitSonucu::NumaraVar) {
        showBox(this, QStringLiteral("Girmiş olduğunuz bilgilerle tanımlı bir öğrenci aktif sınav içerisinde bulunmaktadır.\r\n"
                                     "Lütfen il,ilçe,okul ve öğrenci numarası bilgilerini kontrol ediniz."),
                dikkat, Icon::Exclamation);
        return false;
    }
    if (sonuc == OgrenciKayitSonucu::Bulunamadi) {
        showBox(this, QStringLiteral("Girmiş olduğunuz öğrenci bilgisi aktif sınavınız içerisinde bulunamadı.\r\n"
                                     "Lütfen öğrenci il,ilçe,okul ve numara bilgilerini kontrol ediniz."),
                dikkat, Icon::Information);
        return false;
    }
    // The student is the number stored, not the box's text: a pasted "1.000" is student 1000, which
    // the later reads of AktifOgrenciNo (delete, answers, change of number) must find.
    AktifOgrenciNo = QString::number(g.numara);
    YeniKayit = 0;
    adKutusunuAyarla();
    // The window shows the student as stored: the branch his class gave him, the ranks of the
    // class he joined.
    OgrenciBilgileriGetir(AktifOgrenciNo);
    QString mesaj = QStringLiteral("Kayıt işlemi başarıyla tamamlandı.");
    if (sonuc == OgrenciKayitSonucu::KitapcikDegisti)
        mesaj += QStringLiteral("\r\nKitapçık bilgisini değiştirdiniz.\r\nLütfen hesaplama işlemini yeniden yapınız.");
    showBox(this, mesaj, dikkat, Icon::Information);
    return true;
}

bool frmOgrenciBilgileri::form_delete()
{
    return KayitYakala(QStringLiteral("form_delete"), QStringLiteral("Öğrencinin silinmesi"), SinavVeritabaniAdi(),
                       [this] { CevrilenOgrenciyiSil(qint32(N_TVALSayi(AktifOgrenciNo))); });
}

void frmOgrenciBilgileri::cmdSil_Click()
{
    if (AktifOgrenciNo.isEmpty() || !YazmaYetkisiKontrol(this))
        return;
    if (showBox(this, QStringLiteral("Üzerinde bulunduğunuz öğrenci kaydını silinecektir.İşleme devam etmek istiyor musunuz?"),
                dikkat, Icon::Question, Buttons::YesNo)
        == Answer::No)
        return;
    if (!form_delete()) {
        // A failure of the database was told in its own words; the general report is followed by
        // the delete's own box.
        if (!KomuttaSoylendi())
            showBox(this, QStringLiteral("Silme işlemi sırasında hata oluştu."), dikkat, Icon::Critical);
        return;
    }
    OgrenciAlanlariTemizle(true);
    AktifOgrenciNo.clear();
    ButonDurumlari(4);
    showBox(this, QStringLiteral("Silme işlemi başarıyla tamamlandı."), dikkat, Icon::Information);
}

void frmOgrenciBilgileri::cmdCikis_Click()
{
    if (kaydedilmemisDegisiklikVar() && KaydetmeSorulur()
        && showBox(this, QStringLiteral("Yaptığınız değişiklikleri kaydetmek ister misiniz?"), dikkat, Icon::Question, Buttons::YesNo)
               == Answer::Yes) {
        if (!OgrenciGirisKontrol())
            return;
        form_post();
    }
    hide();
    QDialog::reject();
}

void frmOgrenciBilgileri::cmdCevaplar_Click()
{
    if (AktifOgrenciNo.isEmpty())
        return;
    // The answers window sorts its course list with events let through before it shows: this
    // window's controls wait until it has closed.
    CalismaKilidi kilit(this, {m_Frame2, m_frmSinav, m_frmIslemler});
    if (!kilit)
        return;
    if (frmOgrenciCevaplari::FormOpen(this, AktifOgrenciNo))
        OgrenciBilgileriGetir(AktifOgrenciNo);
}

void frmOgrenciBilgileri::cmdGuncelle_Click()
{
    if (frmOgrenciBilgiDegistir::FormOpen(this, AktifOgrenciNo))
        OgrenciBilgileriGetir(AktifOgrenciNo);
}

void frmOgrenciBilgileri::karne(const QString& dugme)
{
    if (m_txtNo->text().trimmed().isEmpty()) {
        showBox(this, QStringLiteral("Öğrenci seçmeden karne çıktısı alamazsınız."), dikkat, Icon::Information);
        return;
    }
    frm_sinav_sonuc_belgesi belge(this);
    for (const char* ad : {"text_1(0)", "text_1(1)"})
        belge.findChild<QLineEdit*>(QLatin1String(ad))->setText(m_txtNo->text());
    belge.findChild<QPushButton*>(dugme)->click();
}

void frmOgrenciBilgileri::yardim(bool ac)
{
    m_frmSinav->setEnabled(!ac);
    m_frmIslemler->setEnabled(!ac);
    m_frmYardim->setEnabled(ac);
    if (ac)
        m_frmYardim->raise();
    else
        m_frmYardim->lower();
}

bool frmOgrenciBilgileri::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_kapat && olay->type() == QEvent::MouseButtonRelease) {
        yardim(false);
        return true;
    }
    if (nesne == m_txtNo && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_F12) {
            ara();
            return true;
        }
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down || tus == Qt::Key_Up) {
            if (numaraKabul())
                TusIleTabGec(tus);
            return true;
        }
    }
    if (nesne == m_txtNo && olay->type() == QEvent::FocusOut) {
        const auto neden = static_cast<QFocusEvent*>(olay)->reason();
        if ((neden == Qt::TabFocusReason || neden == Qt::BacktabFocusReason || neden == Qt::MouseFocusReason) && !numaraKabul())
            m_txtNo->setFocus();
    }
    if (nesne == m_txtSinif && olay->type() == QEvent::KeyPress && YeniKayit == 0) {
        m_cmdKaydet->setEnabled(true);
        m_cmdIptal->setEnabled(true);
    }
    return QDialog::eventFilter(nesne, olay);
}
