#include "students/Frm_Ogr_Aktar.h"

#include "core/AktarimHatasi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/IlkGosterim.h"
#include "core/window/KeyHelpers.h"
#include "core/window/Kutular.h"
#include "core/window/Pointer.h"
#include "core/window/WindowPlacement.h"
#include "linked/BagliOgrenciler.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "students/OnKayit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString isaretli = QStringLiteral("Tümü İş&aretli");
const QString isaretsiz = QStringLiteral("Tümü İş&aretsiz");
const QString seciliEtiketi = QStringLiteral(" Seçili Öğrenci Sayısı: ");
const QString kayitliEtiketi = QStringLiteral(" Kayıtlı Öğrenci Sayısı : ");

GridView* izgara(QWidget* sahip, GridTable* g, const QString& ad, const QStringList& basliklar, int sutun)
{
    g->setMaxCols(sutun);
    g->setMaxRows(0);
    for (int c = 1; c <= sutun; ++c) {
        g->setHeaderText(c, c <= basliklar.size() ? basliklar.at(c - 1) : QString());
        g->setLocked(-1, c, true);
    }
    auto* v = new GridView(g, sahip);
    v->setObjectName(ad);
    return v;
}

// A click on a mark cell: "1" becomes "0", anything else "1".
void isaretDegistir(GridTable& g, int r)
{
    SetSprText(g, r, 1, GetSprText(g, r, 1) == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

// The error itself goes to the storage box, which names its file; any other is reported.
void hata(const PlatformError& e, const QString& rutin)
{
    ImlecNormal();
    if (!DepolamaHatasiniGoster(e))
        GenelHataGoster(e.number(), e.description(), rutin, true);
}

// A linked program's database that could not be read: the report names the file.
void bagliHata(const PlatformError& e, const QString& yol, const QString& rutin)
{
    hata(AktarimHatasiYap(e, QStringLiteral("Bağlı programın veritabanı okunamadı (%1)").arg(Fs::display(yol))), rutin);
}

} // namespace

Frm_Ogr_Aktar::Frm_Ogr_Aktar(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_sprgelen(new GridTable(this)), m_spryeni(new GridTable(this)), m_vaSpread1(new GridTable(this)),
      m_vaSpread2(new GridTable(this))
{
    setObjectName(QStringLiteral("Frm_Ogr_Aktar"));
    setWindowTitle(QStringLiteral("Öğrenci Aktarımı"));
    auto* duzen = new QVBoxLayout(this);

    auto* ust = new QFormLayout;
    const auto kutu = [&](const QString& ad, const QString& etiket, const QString& metin) {
        auto* k = new QLineEdit(metin, this);
        k->setObjectName(ad);
        k->setReadOnly(true);
        VeriGirisKutusuYap(k);
        ust->addRow(etiket, k);
    };
    kutu(QStringLiteral("txtSinavNo"), QStringLiteral("Sınav No"), QString::number(ctx().AktifSinavNo));
    kutu(QStringLiteral("txtSinavTarih"), QStringLiteral("Sınav Tarihi"), ctx().AktifSinavTarihi);
    kutu(QStringLiteral("txtSinavAciklama"), QStringLiteral("Sınav Açıklaması"), ctx().AktifSinavAciklamasi);
    duzen->addLayout(ust);

    auto* orta = new QHBoxLayout;
    // The two filter frames share one place at the left edge; both start hidden.
    auto* filtreler = new QVBoxLayout;
    m_frmdersane = new QGroupBox(QStringLiteral("Dezizudo Kayıtlı Prog."), this);
    m_frmdersane->setObjectName(QStringLiteral("frmdersane"));
    auto* d1 = new QVBoxLayout(m_frmdersane);
    d1->addWidget(izgara(m_frmdersane, m_vaSpread1, QStringLiteral("vaSpread1"),
                         {QStringLiteral("Seç"), QStringLiteral("Program"), QStringLiteral("gizli")}, 3));
    m_chkdersane = new QCheckBox(QStringLiteral("Programları sınıf olarak aktar"), m_frmdersane);
    m_chkdersane->setObjectName(QStringLiteral("chkdersane"));
    d1->addWidget(m_chkdersane);
    auto* Command4 = DugmeYap(m_frmdersane, QStringLiteral("Command4"), QStringLiteral("Getir"));
    d1->addWidget(Command4);
    m_frmsinif = new QGroupBox(QStringLiteral("Öğrenci Sınıfları"), this);
    m_frmsinif->setObjectName(QStringLiteral("frmsinif"));
    auto* d2 = new QVBoxLayout(m_frmsinif);
    d2->addWidget(izgara(m_frmsinif, m_vaSpread2, QStringLiteral("vaSpread2"),
                         {QStringLiteral("Seç"), QStringLiteral("Sınıf"), QStringLiteral("gizli")}, 3));
    auto* Command5 = DugmeYap(m_frmsinif, QStringLiteral("Command5"), QStringLiteral("Getir"));
    d2->addWidget(Command5);
    m_frmdersane->hide();
    m_frmsinif->hide();
    filtreler->addWidget(m_frmdersane);
    filtreler->addWidget(m_frmsinif);
    orta->addLayout(filtreler);

    auto* kaynak = new QVBoxLayout;
    auto* sprgelen = izgara(this, m_sprgelen, QStringLiteral("sprgelen"),
                            {QStringLiteral("Seç"), QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                             QStringLiteral("Sınıf"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("Veli EMail")},
                            16);
    for (int c = 6; c <= 12; ++c)
        sprgelen->setColumnHidden(c - 1, true);
    kaynak->addWidget(sprgelen);
    m_CMDISARET = DugmeYap(this, QStringLiteral("CMDISARET"), isaretsiz);
    kaynak->addWidget(m_CMDISARET);
    m_Label4 = new QLabel(this);
    m_Label4->setObjectName(QStringLiteral("Label4"));
    kaynak->addWidget(m_Label4);
    orta->addLayout(kaynak);

    auto* hedef = new QVBoxLayout;
    auto* spryeni = izgara(this, m_spryeni, QStringLiteral("spryeni"),
                           {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Sınıf")}, 17);
    for (int c = 5; c <= 12; ++c)
        spryeni->setColumnHidden(c - 1, true);
    hedef->addWidget(spryeni);
    m_Label2 = new QLabel(this);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    hedef->addWidget(m_Label2);
    orta->addLayout(hedef);
    duzen->addLayout(orta);

    auto* dugmeler = new QHBoxLayout;
    m_cmdaktar = DugmeYap(this, QStringLiteral("cmdaktar"), QStringLiteral("Akta&r"));
    auto* cmd_sil = DugmeYap(this, QStringLiteral("cmd_sil"), QStringLiteral("Öğrencileri &Sil"));
    m_cmdkaydet = DugmeYap(this, QStringLiteral("cmdkaydet"), QStringLiteral("Kayd&et"));
    m_Command1 = DugmeYap(this, QStringLiteral("Command1"), QStringLiteral("Çı&kış"));
    for (QPushButton* b : {m_cmdaktar, cmd_sil, m_cmdkaydet, m_Command1})
        dugmeler->addWidget(b);
    duzen->addLayout(dugmeler);

    connect(Command4, &QPushButton::clicked, this, &Frm_Ogr_Aktar::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Frm_Ogr_Aktar::Command5_Click);
    connect(m_CMDISARET, &QPushButton::clicked, this, &Frm_Ogr_Aktar::CMDISARET_Click);
    connect(m_cmdaktar, &QPushButton::clicked, this, &Frm_Ogr_Aktar::cmdaktar_Click);
    connect(m_cmdkaydet, &QPushButton::clicked, this, &Frm_Ogr_Aktar::cmdkaydet_Click);
    connect(cmd_sil, &QPushButton::clicked, this, &Frm_Ogr_Aktar::cmd_sil_Click);
    connect(m_Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sprgelen, &GridTable::clicked, this, [this](int c, int r) {
        if (r <= 0) {
            if (c >= 1)
                SprSatirdanSirala(*m_sprgelen, c, 1);
            return;
        }
        isaretDegistir(*m_sprgelen, r);
        seciliSayisiGoster();
    });
    // The filter lists check no row number: a click on the header toggles its mark cell too.
    for (GridTable* filtre : {m_vaSpread1, m_vaSpread2})
        connect(filtre, &GridTable::clicked, this, [filtre](int, int r) { isaretDegistir(*filtre, r); });
    connect(m_spryeni, &GridTable::clicked, this, [this](int c, int r) {
        if (r == 0 && c >= 1)
            SprSatirdanSirala(*m_spryeni, c, 1);
    });

    FormuOrtala(this);
    NormalDurumdaTut(this);
    KayitliOgrenciSayisiGoster();
    IlkGosterimdeYukle(this, [this] { Form_Activate(); });
}

void Frm_Ogr_Aktar::Form_Activate()
{
    setEnabled(false);
    ProgramlardanOgrenciDoldur();
    setEnabled(true);
    seciliSayisiGoster();
}

void Frm_Ogr_Aktar::seciliSayisiGoster()
{
    m_Label4->setText(seciliEtiketi + QString::number(GetSprSelectRows(*m_sprgelen, 1)));
}

void Frm_Ogr_Aktar::ProgramlardanOgrenciDoldur()
{
    m_sprgelen->setMaxRows(0);
    ImlecBekle();
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from programlar order by program"), db::RsType::Snapshot);
        if (!rs->eof())
            QApplication::processEvents();
        for (; !rs->eof(); rs->moveNext()) {
            if (N_TVAR(rs->value(QStringLiteral("secim"))) != QLatin1String("1"))
                continue;
            const QString yol = N_TVAR(rs->value(QStringLiteral("programyol")));
            // A missing file is passed over; one that is there but cannot be read is told.
            if (DosyaVarMi(yol))
                OgrenciDoldur(yol);
            else if (DosyaOkunamiyor(yol))
                bagliHata(PlatformError(75, QString(), yol), yol, QStringLiteral("ÖğrenciDoldur"));
        }
        rs->close();
    } catch (const PlatformError& e) {
        hata(e, QStringLiteral("Öğrenci Kaydet"));
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    ImlecNormal();
}

void Frm_Ogr_Aktar::kaynakSatiriEkle(const BagliOgrenci& o, const QVariant& numara, bool epostali)
{
    const int r = m_sprgelen->maxRows() + 1;
    m_sprgelen->setMaxRows(r);
    m_sprgelen->setActiveCell(r, 1);
    SetSprText(*m_sprgelen, r, 1, QStringLiteral("1"));
    SetSprText(*m_sprgelen, r, 2, numara);
    SetSprText(*m_sprgelen, r, 3, o.ad);
    SetSprText(*m_sprgelen, r, 4, o.soyad);
    SetSprText(*m_sprgelen, r, 5, o.sinif);
    SetSprText(*m_sprgelen, r, 13, o.cepTelefonu);
    SetSprText(*m_sprgelen, r, 14, o.veliTelefonu);
    SetSprText(*m_sprgelen, r, 15, o.kimlikNo);
    if (epostali)
        SetSprText(*m_sprgelen, r, 16, o.veliEPosta);
}

void Frm_Ogr_Aktar::OgrenciDoldur(const QString& yol)
{
    try {
        BagliProgramTuru = 0;
        BagliProgramYolu = yol;
        std::optional<QString> grup;
        const quint8 tur = BagliProgramTuruBul(yol);
        if (tur != 0) {
            // The first load shows the students of the first row of the kind's filter list.
            BagliProgramTuru = tur;
            ProgramDoldur(yol);
            GridTable& filtre = tur == 1 ? *m_vaSpread1 : *m_vaSpread2;
            if (filtre.maxRows() > 0)
                grup = GetSprText(filtre, 1, 2);
        }
        // Only the filter frame of the program loaded last is shown, and only with rows: its
        // "Getir" serves that program, and the other kind's would query a table it lacks.
        m_frmdersane->setVisible(tur == 1 && m_vaSpread1->maxRows() > 0);
        m_frmsinif->setVisible(tur == 2 && m_vaSpread2->maxRows() > 0);
        if (!DosyaVarMi(yol) || BagliProgramTuru == 0)
            return;
        // The first load shows the numbers as stored; the course-management load brings no e-mail.
        const bool dersane = BagliProgramTuru == 1;
        const QList<BagliOgrenci> ogrenciler = dersane ? OgrenciGenelOku(yol, grup) : OgrenciMainOku(yol, grup);
        for (const BagliOgrenci& o : ogrenciler)
            kaynakSatiriEkle(o, o.numara, !dersane);
    } catch (const PlatformError& e) {
        bagliHata(e, yol, QStringLiteral("ÖğrenciDoldur"));
    }
}

void Frm_Ogr_Aktar::ProgramDoldur(const QString& yol)
{
    try {
        m_vaSpread1->setMaxRows(0);
        m_vaSpread2->setMaxRows(0);
        if (!DosyaVarMi(yol))
            return;
        const quint8 tur = BagliProgramTuruBul(yol);
        GridTable& liste = tur == 1 ? *m_vaSpread1 : *m_vaSpread2;
        for (const QString& grup : BagliProgramGruplari(yol, tur)) {
            liste.setMaxRows(liste.maxRows() + 1);
            SetSprText(liste, liste.maxRows(), 2, grup);
        }
    } catch (const PlatformError& e) {
        bagliHata(e, yol, QStringLiteral("ProgramDoldur"));
    }
}

void Frm_Ogr_Aktar::Command4_Click()
{
    m_sprgelen->setMaxRows(0);
    try {
        for (int r = 1; r <= m_vaSpread1->maxRows(); ++r) {
            if (GetSprText(*m_vaSpread1, r, 1) != QLatin1String("1"))
                continue;
            const QString tur = GetSprText(*m_vaSpread1, r, 2);
            for (BagliOgrenci o : OgrenciGenelOku(BagliProgramYolu, tur)) {
                if (m_chkdersane->isChecked())
                    o.sinif = tur;
                kaynakSatiriEkle(o, o.numara, true);
            }
        }
    } catch (const PlatformError& e) {
        bagliHata(e, BagliProgramYolu, QStringLiteral("Command4"));
    }
    seciliSayisiGoster();
}

void Frm_Ogr_Aktar::Command5_Click()
{
    m_sprgelen->setMaxRows(0);
    try {
        for (int r = 1; r <= m_vaSpread2->maxRows(); ++r) {
            if (GetSprText(*m_vaSpread2, r, 1) != QLatin1String("1"))
                continue;
            // This load shows the number as a number: 0 when it is not one.
            for (const BagliOgrenci& o : OgrenciMainOku(BagliProgramYolu, GetSprText(*m_vaSpread2, r, 2)))
                kaynakSatiriEkle(o, N_TVAL(o.numara), true);
        }
    } catch (const PlatformError& e) {
        bagliHata(e, BagliProgramYolu, QStringLiteral("Öğrenci Getir"));
    }
    seciliSayisiGoster();
}

void Frm_Ogr_Aktar::CMDISARET_Click()
{
    if (m_sprgelen->maxRows() > 0) {
        const bool hepsiniIsaretle = m_CMDISARET->text() == isaretli;
        SetSprText(*m_sprgelen, -1, 1, hepsiniIsaretle ? QStringLiteral("1") : QStringLiteral("0"));
        m_CMDISARET->setText(hepsiniIsaretle ? isaretsiz : isaretli);
    }
    seciliSayisiGoster();
}

void Frm_Ogr_Aktar::cmdaktar_Click()
{
    if (m_sprgelen->maxRows() == 0)
        return;
    m_spryeni->setMaxRows(0);
    ImlecBekle();
    // Target column from source column.
    static const QList<QPair<int, int>> sutunlar{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {13, 13}, {14, 14}, {16, 15}, {17, 16}};
    for (int r = 1; r <= m_sprgelen->maxRows(); ++r) {
        if (GetSprText(*m_sprgelen, r, 1) != QLatin1String("1"))
            continue;
        const int y = m_spryeni->maxRows() + 1;
        m_spryeni->setMaxRows(y);
        for (const auto& [hedef, kaynak] : sutunlar)
            SetSprText(*m_spryeni, y, hedef, GetSprText(*m_sprgelen, r, kaynak));
    }
    m_cmdkaydet->setEnabled(true);
    ImlecNormal();
    if (m_spryeni->maxRows() == 0)
        MessageBoxService::instance().show({QStringLiteral("Lütfen Öğrenci İşaretleyip Aktar Butonuna Basınız"),
                                            QStringLiteral("Uyarı"), Buttons::Ok, Icon::Exclamation, 0, this});
}

void Frm_Ogr_Aktar::kaydetmeDugmeleri(bool acik)
{
    for (QPushButton* b : {m_cmdaktar, m_cmdkaydet, m_Command1, m_CMDISARET})
        b->setEnabled(acik);
}

void Frm_Ogr_Aktar::cmdkaydet_Click()
{
    if (!KaydetmeYetkisiKontrol(this, windowTitle()))
        return;
    if (m_spryeni->maxRows() == 0)
        return;
    ImlecBekle();
    kaydetmeDugmeleri(false);
    m_Label2->clear();
    QList<OnKayitliOgrenci> ogrenciler;
    for (int r = 1; r <= m_spryeni->maxRows(); ++r)
        ogrenciler << OnKayitliOgrenci{GetSprText(*m_spryeni, r, 1), GetSprText(*m_spryeni, r, 2, true),
                                       GetSprText(*m_spryeni, r, 3, true), GetSprText(*m_spryeni, r, 4),
                                       GetSprText(*m_spryeni, r, 13), GetSprText(*m_spryeni, r, 14),
                                       GetSprText(*m_spryeni, r, 16), GetSprText(*m_spryeni, r, 17)};
    // A number that is no student number is the list's fault, not the program's: the window
    // names it and stores nothing.
    if (const QString hata = OnKayitNumaraHatasi(ogrenciler); !hata.isEmpty()) {
        kaydetmeDugmeleri(true);
        ImlecNormal();
        MessageBoxService::instance().show({hata + QLatin1Char('.'), QStringLiteral("Dikkat"), Buttons::Ok,
                                            Icon::Exclamation, 0, this});
        return;
    }
    const bool tamam = KayitYakala(QStringLiteral("Öğrenci Kaydet"), QStringLiteral("Öğrenciler"), SinavVeritabaniAdi(), [&] {
        OnKayitlariYaz(ogrenciler, [this](qint32 sira) {
            m_Label2->setText(kayitliEtiketi + QString::number(sira));
            repaint();
        });
    });
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    // The window's only way out is "Çı&kış": the buttons come back after a failed save too.
    kaydetmeDugmeleri(true);
    if (!tamam)
        return;
    KayitliOgrenciSayisiGoster();
    MessageBoxService::instance().show(
        {QStringLiteral("Kayıt işlemi başarıyla tamamlandı."), QStringLiteral("Dikkat"), Buttons::Ok, Icon::Information, 0, this});
    ImlecNormal();
}

void Frm_Ogr_Aktar::cmd_sil_Click()
{
    if (!KaydetmeYetkisiKontrol(this, windowTitle()))
        return;
    if (MessageBoxService::instance().show({QStringLiteral("Tüm öğrenci kayıtlarını silinecektir.Devam etmek istiyor musunuz?"),
                                            QStringLiteral("Dikkat"), Buttons::YesNo, Icon::Question, 0, this})
        != Answer::Yes)
        return;
    if (KayitYakala(QStringLiteral("Silme"), QStringLiteral("Öğrencilerin silinmesi"), SinavVeritabaniAdi(),
                    [] { TumOgrencileriSil(); })) {
        m_Label2->clear();
        m_spryeni->setMaxRows(0);
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void Frm_Ogr_Aktar::KayitliOgrenciSayisiGoster()
{
    m_Label2->clear();
    try {
        m_Label2->setText(kayitliEtiketi + QString::number(KayitliOgrenciSayisi()));
    } catch (const PlatformError& e) {
        hata(e, QStringLiteral("Form"));
    }
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}
