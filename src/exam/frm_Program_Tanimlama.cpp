#include "exam/frm_Program_Tanimlama.h"

#include "core/window/WindowPlacement.h"
#include "exam/ExamMessages.h"
#include "exam/LinkedPrograms.h"
#include "exam/WindowParts.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "platform/dialogs/FileDialogService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "platform/shell/CursorService.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum Sutun { Ad = 1, Yol = 2, Dugme = 3, Secim = 4 };
constexpr int VK_F2 = 113;
constexpr int VK_F3 = 114;

// The product words by which a row's name tells which program it links.
const QString kDersaneKelimesi = QStringLiteral("DERSANE");
const QStringList kOkulKelimeleri{QStringLiteral("OKUL"), QStringLiteral("LİSE")};
const QString kOkulProgramiKlasoru = QStringLiteral("C:\\OkulProgrami");

} // namespace

std::function<void(QWidget*)> frm_Program_Tanimlama::ogrenciAktarma;

frm_Program_Tanimlama::frm_Program_Tanimlama(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_Program_Tanimlama"));
    setWindowTitle(QStringLiteral("Bağlantılı Program Tanımlama"));
    FormuOrtala(this);

    txtSinavNo = metinKutusu(this, QStringLiteral("txtSinavNo"));
    txtSinavTarih = metinKutusu(this, QStringLiteral("txtSinavTarih"));
    txtSinavAciklama = metinKutusu(this, QStringLiteral("txtSinavAciklama"));
    for (QLineEdit* m : {txtSinavNo, txtSinavTarih, txtSinavAciklama})
        m->setReadOnly(true);

    spr_prgTablo = new GridTable(this);
    spr_prgTablo->setMaxCols(4);
    spr_prgTablo->setMaxRows(0);
    spr_prgTablo->setHeaderText(Ad, QStringLiteral("Kurum Adı"));
    spr_prgTablo->setHeaderText(Yol, QStringLiteral("dersane.mdb veya ogrenci.mdb Seçiniz"));
    spr_prgTablo->setHeaderText(Dugme, QStringLiteral(" "));
    spr_prgTablo->setHeaderText(Secim, QStringLiteral("Bağlantı / Seç"));
    spr_prg = new GridView(spr_prgTablo, this);
    spr_prg->setObjectName(QStringLiteral("spr_prg"));

    aciklamalar = new QGroupBox(this);
    auto* notlar = new QVBoxLayout(aciklamalar);
    notlar->addWidget(etiket(aciklamalar, QStringLiteral("Label1(2)"), QStringLiteral(" AÇIKLAMALAR")));
    notlar->addWidget(etiket(aciklamalar, QStringLiteral("Label1(0)"),
                             QStringLiteral("Mouse'un sağ tuşuna tıklayarak en sona yeni bir satır açabilirsiniz.")));
    notlar->addWidget(etiket(aciklamalar, QStringLiteral("Label1(1)"),
                             QStringLiteral("Kırmızı renkli alanlar girilmesi zorunlu bölümlerdir.")));
    notlar->addWidget(etiket(aciklamalar, QStringLiteral("Label1(3)"),
                             QStringLiteral("MDB dosyasının seçimini sütuna çift tıklayarak yada butona basarak "
                                            "yapabilirsiniz.")));
    notlar->addWidget(etiket(aciklamalar, QStringLiteral("Label1(4)"),
                             QStringLiteral("Seçilen Mdb dosyasında öğrenci kaydı bulunursa Bağlantı butonu otomatik "
                                            "olarak işaretlenecektir.")));

    auto* Command1 = dugme(this, QStringLiteral("Command1"), QStringLiteral("Öğrenci Aktarma"));
    auto* cmd_kaydet = dugme(this, QStringLiteral("cmd_kaydet"), QStringLiteral("K&aydet"));
    auto* cmd_cikis = dugme(this, QStringLiteral("cmd_cikis"), QStringLiteral("Çı&kış"));

    auto* ana = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    satirEkle(ust, 0, QStringLiteral(" Sınav No"), txtSinavNo);
    satirEkle(ust, 1, QStringLiteral(" Sınav Tarihi"), txtSinavTarih);
    satirEkle(ust, 2, QStringLiteral(" Sınav Açıklaması"), txtSinavAciklama);
    ana->addLayout(ust);
    ana->addWidget(spr_prg);
    ana->addWidget(etiket(this, QStringLiteral("Label2"), QStringLiteral(" F2 - Araya Satır Ekle          F3 - Satır Sil")));
    ana->addWidget(aciklamalar);
    auto* dugmeler = new QHBoxLayout;
    for (QPushButton* d : {Command1, cmd_kaydet, cmd_cikis})
        dugmeler->addWidget(d);
    ana->addLayout(dugmeler);

    connect(cmd_kaydet, &QPushButton::clicked, this, [this] { ProgramKaydet(); });
    connect(cmd_cikis, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (ogrenciAktarma)
            ogrenciAktarma(this);
        else
            PencereHenuzYok(this);
    });
    connect(spr_prgTablo, &GridTable::dblClicked, this, [this](int c, int r) { if (c == Yol) DosyaSec(r); });
    connect(spr_prgTablo, &GridTable::clicked, this, [this](int c, int r) {
        if (c == Dugme && r >= 1) {
            spr_prgTablo->setActiveCell(r, Dugme);
            DosyaSec(r);
        }
    });
    connect(spr_prgTablo, &GridTable::keyDown, this, [this](int& tus, int) {
        if (tus == VK_F2)
            AraSatirEkle();
        else if (tus == VK_F3 && spr_prgTablo->maxRows() > 0)
            SatirSil(QStringLiteral("%1. satırdaki Kurum bilgisini silmek istediğizden emin misiniz ? ")
                         .arg(spr_prgTablo->activeRow()));
        else
            IzgaraTusu();
    });
    connect(spr_prgTablo, &GridTable::leftCell, this, [this](int c, int r, int, int) { if (c == Dugme) TekrarKontrolu(r); });
    connect(spr_prgTablo, &GridTable::rightClicked, this, [this](int c, int r) {
        QMenu satir(this);
        satir.setObjectName(QStringLiteral("satir"));
        QAction* ekle = satir.addAction(QStringLiteral("Satır Ekle"));
        ekle->setObjectName(QStringLiteral("sat_ekle"));
        QAction* sil = satir.addAction(QStringLiteral("Satır Sil"));
        sil->setObjectName(QStringLiteral("sat_sil"));
        QAction* secilen = satir.exec(QCursor::pos());
        if (secilen == ekle)
            SatirEkle();
        else if (secilen == sil && spr_prgTablo->maxRows() > 0)
            SatirSil(QStringLiteral("%1.satırdaki Kurum bilgisini silmek istediğizden emin misiniz ?")
                         .arg(spr_prgTablo->activeRow()));
        if (r > 0)
            spr_prgTablo->setActiveCell(r, c);
    });

    // Opening
    ProgramDoldur();
    const auto& c = ctx();
    txtSinavNo->setText(QString::number(c.AktifSinavNo));
    txtSinavTarih->setText(c.AktifSinavTarihi);
    txtSinavAciklama->setText(c.AktifSinavAciklamasi);
}

void frm_Program_Tanimlama::ProgramDoldur()
{
    try {
        const QList<BagliProgram> satirlar = ProgramlariOku();
        spr_prgTablo->setMaxRows(0);
        for (const BagliProgram& p : satirlar) {
            SatirEkle();
            const int r = spr_prgTablo->maxRows();
            SetSprText(*spr_prgTablo, r, Ad, p.program);
            SetSprText(*spr_prgTablo, r, Yol, p.programyol);
            SetSprText(*spr_prgTablo, r, Secim, p.secim);
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("ProgramDoldur"), true);
    }
}

void frm_Program_Tanimlama::ProgramKaydet()
{
    if (!ctx().YazmaYetkisi) {
        DikkatMesaji(this, QStringLiteral("Programa kaydetme yetkiniz yok.\r\nSistem yetkilisiyle görüşünüz."),
                     Icon::Information);
        CursorService::set(Pointer::Default);
        return;
    }
    aciklamalar->setEnabled(false);
    CursorService::set(Pointer::Hourglass);
    QList<BagliProgram> satirlar;
    for (int r = 1; r <= spr_prgTablo->maxRows(); ++r)
        satirlar.append({GetSprText(*spr_prgTablo, r, Ad, true), GetSprText(*spr_prgTablo, r, Yol, true),
                         GetSprText(*spr_prgTablo, r, Secim)});
    KayitYakala(QStringLiteral("ProgramKaydet"), QStringLiteral("Bağlantılı programlar"), SinavVeritabaniAdi(),
                [&] { ProgramlariYaz(satirlar); });
    CursorService::set(Pointer::Default);
    aciklamalar->setEnabled(true);
}

bool frm_Program_Tanimlama::DataKontrolEt(const QString& yol)
{
    try {
        return ::DataKontrolEt(yol);
    } catch (const PlatformError& e) {
        if (e.number() == 3051)
            DikkatMesaji(this, QStringLiteral("Database salt okunur yada paylaşım hakkınız yok."), Icon::Critical,
                         Buttons::Ok, QStringLiteral("Dikkat!"));
        else
            GenelHataGoster(e.number(), e.description(), QStringLiteral("DataKontrolEt"), true);
        return false;
    }
}

void frm_Program_Tanimlama::DosyaSec(int satir)
{
    if (satir < 1 || satir > spr_prgTablo->maxRows())
        return;
    const QString ad = GetSprText(*spr_prgTablo, satir, Ad).toUpper();
    QString varsayilan = QStringLiteral("*.mdb");
    QString filtre = QStringLiteral("Mdb Dosyaları (*.mdb)|*.Mdb");
    if (ad.contains(kDersaneKelimesi)) {
        varsayilan = QStringLiteral("Zuvorid.mdb");
        filtre = QStringLiteral("mdb Dosyaları (Zuvorid.mdb)|Zuvorid.Mdb");
    }
    for (const QString& kelime : kOkulKelimeleri) {
        if (ad.contains(kelime)) {
            varsayilan = QStringLiteral("ogrenci.mdb");
            filtre = QStringLiteral("mdb Dosyaları (ogrenci.mdb)|Ogrenci.Mdb");
        }
    }
    FileRequest istek;
    istek.owner = this;
    istek.filter = filtre;
    istek.filterIndex = 0;
    if (Fs::exists(kOkulProgramiKlasoru, true))
        istek.initialFolder = Fs::resolve(kOkulProgramiKlasoru);
    const QString mevcut = GetSprText(*spr_prgTablo, satir, Yol, true);
    istek.proposedName = mevcut.isEmpty() ? Fs::display(ctx().VeriYolu + QLatin1Char('/') + varsayilan) : mevcut;
    const QString secilen = FileDialogService::instance().openFile(istek);
    SetSprText(*spr_prgTablo, satir, Yol, secilen.isEmpty() ? istek.proposedName : secilen);
    IzgaraTusu();
}

void frm_Program_Tanimlama::IzgaraTusu()
{
    if (spr_prgTablo->activeCol() != Dugme)
        return;
    const int b = spr_prgTablo->activeRow();
    if (b < 1 || b > spr_prgTablo->maxRows())
        return;
    const bool var = DataKontrolEt(GetSprText(*spr_prgTablo, b, Yol, true));
    SetSprText(*spr_prgTablo, b, Secim, var ? QStringLiteral("1") : QStringLiteral("0"));
    if (b == spr_prgTablo->maxRows()) {
        SatirEkle();
        spr_prgTablo->setActiveCell(spr_prgTablo->maxRows(), Yol);
    } else {
        spr_prgTablo->setActiveCell(spr_prgTablo->maxRows(), Ad);
    }
}

void frm_Program_Tanimlama::TekrarKontrolu(int satir)
{
    for (int i = 1; i <= spr_prgTablo->maxRows(); ++i) {
        const QString dugmeMetni = GetSprText(*spr_prgTablo, satir, Dugme);
        if (dugmeMetni.isEmpty())
            return;
        if (i == satir || GetSprText(*spr_prgTablo, i, Dugme) != dugmeMetni)
            continue;
        if (GetSprText(*spr_prgTablo, i, Ad) == GetSprText(*spr_prgTablo, satir, Ad)
            && GetSprText(*spr_prgTablo, i, Yol) == GetSprText(*spr_prgTablo, satir, Yol)) {
            SetSprText(*spr_prgTablo, satir, Dugme, QString());
            DikkatMesaji(this,
                         QStringLiteral("%1. satırda bu kurum numarası zaten girilmiş.\r\nLütfen Kurum bilgilerini "
                                        "kontrol ediniz.")
                             .arg(i),
                         Icon::Information, Buttons::Ok, QStringLiteral("Dikkat!"));
            spr_prgTablo->setActiveCell(satir, Dugme);
        }
    }
}

void frm_Program_Tanimlama::SatirSil(const QString& soru)
{
    if (DikkatMesaji(this, soru, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    const int r = spr_prgTablo->activeRow();
    if (r >= 1 && r <= spr_prgTablo->maxRows())
        spr_prgTablo->deleteRow(r);
    ProgramKaydet();
}

void frm_Program_Tanimlama::SatirEkle()
{
    satirHazirla(spr_prgTablo->maxRows() + 1);
}

void frm_Program_Tanimlama::AraSatirEkle()
{
    const int aktif = spr_prgTablo->activeRow();
    if (spr_prgTablo->maxRows() >= 1 && aktif >= 1 && aktif <= spr_prgTablo->maxRows())
        satirHazirla(aktif);
    else
        SatirEkle();
}

void frm_Program_Tanimlama::satirHazirla(int r)
{
    spr_prgTablo->insertRow(r);
    spr_prgTablo->setCellType(r, Dugme, CellType{CellType::Static});
    spr_prgTablo->setCellText(r, Dugme, QStringLiteral("..."));
    spr_prgTablo->setCellType(r, Secim, CellType::checkBox());
}
