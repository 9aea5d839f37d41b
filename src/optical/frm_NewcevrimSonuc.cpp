// The evaluation run of the conversion window and the lists it leaves behind.
#include "optical/frm_Newcevrim.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/TextHelpers.h"
#include "core/window/Pointer.h"
#include "linked/DersaneyeSonucAktar.h"
#include "optical/KontrolListesi.h"
#include "platform/regional/Regional.h"
#include "optical/OtomatikNumara.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "scoring/AlanHaritasi.h"
#include "scoring/CevapAnahtariKontrol.h"
#include "scoring/Degerlendirme.h"
#include "scoring/GeriAlinabilirListe.h"
#include "scoring/Isaretleme.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/KontrolListesi.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString tumuIsaretsiz = QStringLiteral("Tü&mü İşaretsiz");
const QString tumuIsaretli = QStringLiteral("Tü&mü İşaretli");

} // namespace

void frm_Newcevrim::kurSonuclar()
{
    m_frmsonuc = panel(QStringLiteral("frmsonuc"), QStringLiteral(" Çevrim Sonuçları "));
    m_frmsonuc->setVisible(false);
    auto* d = static_cast<QVBoxLayout*>(m_frmsonuc->layout());
    GridDesign tasarim;
    const QStringList basliklar{QStringLiteral("Numara"), QStringLiteral("Sınıf"), QStringLiteral("Ad Soyad"),
                                QStringLiteral("Türkçe D"), QStringLiteral("Türkçe Y"), QStringLiteral("Matematik D"),
                                QStringLiteral("Matematik Y"), QStringLiteral("Fen D"), QStringLiteral("Fen Y"),
                                QStringLiteral("Sosyal D"), QStringLiteral("Sosyal Y"), QStringLiteral("Yabancı Dil D"),
                                QStringLiteral("Yabancı Dil Y"), QStringLiteral("Din Kültürü D"),
                                QStringLiteral("Din Kültürü Y"), QStringLiteral("SBS PUAN"), QStringLiteral("x PUAN")};
    for (int c = 0; c < basliklar.size(); ++c) {
        const CellType tur = c < 3 ? CellType::text() : c < 15 ? CellType::integer(-2147483647, 2147483647) : CellType::floating(3);
        tasarim.columns << GridColumn{basliklar.at(c), c == 2 ? 25.0 : 9.0, false, tur};
    }
    m_sprKontrol->applyDesign(tasarim);
    for (int c = 1; c <= m_sprKontrol->maxCols(); ++c)
        m_sprKontrol->setLocked(-1, c, true);
    auto* spr_kontrol = new GridView(m_sprKontrol, m_frmsonuc);
    spr_kontrol->setObjectName(QStringLiteral("spr_kontrol"));
    d->addWidget(spr_kontrol);
    d->addWidget(new QLabel(QStringLiteral("Sıralama için sütun başlıklarına tıklayınız."), m_frmsonuc));
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral("Okunan Öğrenci Sayısı :"), m_frmsonuc));
    m_txtokunan = new QLineEdit(m_frmsonuc);
    m_txtokunan->setObjectName(QStringLiteral("txtokunan"));
    m_txtokunan->setReadOnly(true);
    alt->addWidget(m_txtokunan);
    alt->addStretch();
    auto* Command4 = DugmeYap(m_frmsonuc, QStringLiteral("Command4"), QStringLiteral("Çı&kış"));
    m_cmdgeridon = DugmeYap(m_frmsonuc, QStringLiteral("cmdgeridon"), QStringLiteral("&Geri Dön"));
    alt->addWidget(m_cmdgeridon);
    alt->addWidget(Command4);
    d->addLayout(alt);
    connect(Command4, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(m_cmdgeridon, &QPushButton::clicked, this, &frm_Newcevrim::cmdgeridon_Click);
    connect(m_sprKontrol, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0 && c > 0)
            SprSirala(*m_sprKontrol, c, 2);
    });
}

void frm_Newcevrim::kurHatalar()
{
    m_frmhatalar = panel(QStringLiteral("frmhatalar"), QStringLiteral("Dezizudo Programına Aktarılamayan Öğrenciler"));
    m_frmhatalar->setVisible(false);
    auto* d = static_cast<QVBoxLayout*>(m_frmhatalar->layout());
    GridDesign tasarim;
    tasarim.columns = {{QString(), 3, false, CellType::checkBox()},
                       {QStringLiteral("Numara"), 10, false, CellType::integer(0, 2147483647)},
                       {QStringLiteral("Sınıf"), 6, false, CellType::text()},
                       {QStringLiteral("Ad Soyad"), 25, false, CellType::text()}};
    // The counts, scores and ranks the export writes from, kept out of sight; column 31 shows the
    // linked program's name for the number.
    for (int c = 5; c <= 30; ++c)
        tasarim.columns << GridColumn{QString(), 0, true, CellType::text()};
    tasarim.columns << GridColumn{QStringLiteral("Dezizudo Kaydı"), 25, false, CellType::text()};
    m_sprHatalar->applyDesign(tasarim);
    auto* sprhatalar = new GridView(m_sprHatalar, m_frmhatalar);
    sprhatalar->setObjectName(QStringLiteral("sprhatalar"));
    d->addWidget(sprhatalar);
    auto* Label20 = new QLabel(
        QStringLiteral("Yukarıda listelenen öğrencilerin ya NUMARA-AD SOYAD bilgisi Dezizudo programı ile uyuşmuyor yada "
                       "Öğrenci Dezizudo programında ANADOLU FEN LİSESİ olarak kayıtlı değil. Yapacağınız düzenlemeler "
                       "sonucunda işaretli satırlardaki sınav bilgileri aktarılacaktır. Alfabetik sıralama için sütun "
                       "başlıklarına tıklayabilirsiniz."),
        m_frmhatalar);
    Label20->setObjectName(QStringLiteral("Label20"));
    Label20->setWordWrap(true);
    d->addWidget(Label20);
    auto* alt = new QHBoxLayout;
    auto* Command15 = DugmeYap(m_frmhatalar, QStringLiteral("Command15"), QStringLiteral("&Aktar"));
    auto* Command16 = DugmeYap(m_frmhatalar, QStringLiteral("Command16"), QStringLiteral("İp&tal"));
    m_Command17 = DugmeYap(m_frmhatalar, QStringLiteral("Command17"), tumuIsaretsiz);
    for (auto* b : {m_Command17, Command15, Command16})
        alt->addWidget(b);
    d->addLayout(alt);
    m_frmbekle = panel(QStringLiteral("frmbekle"), QString());
    m_lblbekle = new QLabel(m_frmbekle);
    m_lblbekle->setObjectName(QStringLiteral("lblbekle"));
    m_lblbekle->setStyleSheet(QStringLiteral("color: red"));
    m_frmbekle->layout()->addWidget(m_lblbekle);
    m_frmbekle->setVisible(false);
    connect(Command15, &QPushButton::clicked, this, &frm_Newcevrim::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &frm_Newcevrim::Command16_Click);
    connect(m_Command17, &QPushButton::clicked, this, &frm_Newcevrim::Command17_Click);
    connect(m_sprHatalar, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0 && c > 0)
            SprSatirdanSirala(*m_sprHatalar, c, 1);
    });
}

qint16 frm_Newcevrim::AnahtarSayisi(const QString& kitap, quint8 grup) const { return ::AnahtarSayisi(kitap, grup); }

void frm_Newcevrim::SonucListesiDoldur()
{
    ::SonucListesiDoldur(*m_sprIlk, *m_sprKontrol);
    m_txtokunan->setText(QString::number(m_sprKontrol->maxRows()));
}

void frm_Newcevrim::Command15_Click()
{
    QString tarih = m_txtSinavTarih->text();
    // The list stays when its students were not sent, to be sent again from it.
    if (ListedenDersaneyeAktar(*m_sprHatalar, tarih))
        Command16_Click();
}

void frm_Newcevrim::Command16_Click()
{
    m_frmhatalar->setVisible(false);
    m_frmdevam->setEnabled(true);
    SonucListesiDoldur();
    one(m_frmsonuc);
}

void frm_Newcevrim::Command17_Click()
{
    const bool isaretsizYap = m_Command17->text() == tumuIsaretsiz;
    SetSprText(*m_sprHatalar, -1, 1, isaretsizYap ? QStringLiteral("0") : QStringLiteral("1"));
    m_Command17->setText(isaretsizYap ? tumuIsaretli : tumuIsaretsiz);
}

void frm_Newcevrim::cmdgeridon_Click()
{
    m_frmsonuc->setVisible(false);
}

void frm_Newcevrim::DersaneyeAktar()
{
    if (ctx().DersaneYolu.trimmed().isEmpty()) {
        showBox(this, QStringLiteral("Dezizudo Programının çalışma yolu belirtilmemiş.\r\n"
                                     "Lütfen Sabit Bilgiler bölümündeki bağlantı yolunu doldurunuz."),
                QStringLiteral("Dikkat !"), Icon::Critical);
    } else {
        if (!TarihKontrol(m_txtSinavTarih->text()))
            m_txtSinavTarih->setText(Regional::dateStr(QDate::currentDate()));
        m_lblbekle->setText(QStringLiteral("Lütfen bekleyiniz.\nDezizudo programına sınav bilgileri aktarılıyor."));
        one(m_frmbekle);
        repaint();
        QString tarih = m_txtSinavTarih->text();
        DersaneyeSonucAktar(*m_sprIlk, *m_sprHatalar, tarih);
    }
    ImlecNormal();
    m_frmbekle->setVisible(false);
}

void frm_Newcevrim::CevaplariDegerlendir()
{
    if (!HataliNumaraYokMu()) {
        // The marked number the list stops at is named when it is no student number at all.
        const int r = m_sprIlk->activeRow();
        const QString red = ListeNumarasiReddi(m_sprIlk->cellText(r, kl::Numara));
        showBox(this,
                QStringLiteral("Düzeltilmemiş öğrenci numarası bulundu.")
                    + (red.isEmpty() ? QString() : QStringLiteral("\r\n%1. satır: %2").arg(r).arg(red)),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    // A number that would be stored as another, or under which two papers would be stored as one,
    // is named before anything is deleted or stored.
    if (const QString hata = ListeNumaraHatasi(IzgaraListesi(*m_sprIlk)); !hata.isEmpty()) {
        showBox(this, hata, QStringLiteral("Dikkat"), Icon::Exclamation);
        m_sprIlkView->setFocus();
        return;
    }
    if (!HataliKitapcikYokMu()) {
        showBox(this, QStringLiteral("Sınav kullanılmayan kitapçığa sahip öğrenci bilgisi bulundu."), QStringLiteral("Dikkat"),
             Icon::Exclamation);
        return;
    }
    // Nothing is deleted or stored when the key's places do not fit its courses.
    try {
        if (const QString sira = CevapAnahtariSiraKontrol(); !sira.isEmpty()) {
            showBox(this, sira, QStringLiteral("Dikkat"), Icon::Exclamation);
            return;
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CevaplariDegerlendir"), true);
        return;
    }
    const bool oncekiniSil = ChkSil() && !KlasikKayitVar();
    if (oncekiniSil
        && showBox(this, QStringLiteral("Bu sınav için daha önce yapılmış bir Optik Data çevrimi varsa yeni çevrimden önce "
                                        "silinmesi gerekmektedir.\r\nİşleme devam ederseniz eski çevrim silinecektir.\r\n"
                                        "Devam etmek istiyor musunuz ?"),
                   QStringLiteral("Dikkat !"), Icon::Question, Buttons::YesNo)
               != Answer::Yes)
        return;
    m_frmdevam->setEnabled(false);
    m_Command10->setEnabled(false);
    if (!SonuclariKaydet(oncekiniSil)) {
        // Nothing was stored: the list is as the user left it, to be corrected and evaluated again.
        m_frmdevam->setEnabled(true);
        m_Command10->setEnabled(true);
        return;
    }
    if (m_sprHatalar->maxRows() > 0) {
        m_frmdevam->setEnabled(false);
        one(m_frmhatalar);
    } else {
        m_frmdevam->setEnabled(true);
        SonucListesiDoldur();
        one(m_frmsonuc);
    }
}

bool frm_Newcevrim::SonuclariKaydet(bool oncekiniSil)
{
    bool kaydedildi = false;
    try {
        if (!PuanSabitleriniOku()) {
            showBox(this, PuanSiniriYokMesaji(), QStringLiteral("Dikkat!"), Icon::Exclamation);
            return false;
        }
        SoruSayisiKontrolu();
        // The key is read through the session the counts opened, which the evaluation goes on in.
        if (!Cevapanahtarbul(ctx().SinavDbAcik ? &sinavDb() : nullptr))
            return false;

        // Marking, scores, the stored students and the ranks are the scoring engine's. It stores
        // every rank of the list in its own transaction, so the ranks are not written again here.
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        {
            IzgaraListesi izgara(*m_sprIlk);
            GeriAlinabilirListe liste(izgara);
            KayitAyarlari kayit =
                CalismaKayitAyarlari(AnahtarSayisi(QString(), 1), AnahtarSayisi(QString(), 2), KttSinavi);
            kayit.oncekiCevrimiSil = oncekiniSil;
            try {
                ListeyiDegerlendir(liste, AnahtarTablosu::gridden(*m_cevaplar), CalismaAyarlari(KttSinavi), kayit, sinavDb(),
                                   param_hesap());
            } catch (const PlatformError&) {
                liste.geriAl();
                throw;
            }
        }
        kaydedildi = true;

        // The export to the course-management program: the list of students it leaves out.
        m_sprHatalar->setMaxRows(0);
        if (!chk_Aktarma() && ctx().DersaneBaglantisi)
            DersaneyeAktar();

        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        SinavTarihiGuncelle(ctx().AktifSinavNo, txtSinavTarih(), ctx().AktifYil);
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, QStringLiteral("CevaplariDegerlendir"),
                          kaydedildi ? QStringLiteral("Sınav tarihi") : QStringLiteral("Sınavın sonuçları"));
    }
    // A step after the results were stored does not take them back.
    return kaydedildi;
}
