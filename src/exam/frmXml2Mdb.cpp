#include "exam/frmXml2Mdb.h"

#include "core/Databases.h"
#include "core/window/Buttons.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "core/window/WindowPlacement.h"
#include "exam/DosyaPaneli.h"
#include "exam/ExamMessages.h"
#include "exam/Kutular.h"
#include "exam/XmlAnahtarAktarimi.h"
#include "exam/XmlSoruKaydi.h"
#include "exam/YenidenHesaplamaUyarisi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* baslikEtiketi(const QString& metin, QWidget* sahip)
{
    auto* e = new QLabel(metin, sahip);
    e->setAlignment(Qt::AlignCenter);
    e->setStyleSheet(QStringLiteral("font-weight: bold; color: cyan; background: darkblue;"));
    return e;
}


// The exam database for one step: opened when closed, closed at the end whenever it is open.
struct SinavAcik {
    SinavAcik()
    {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
    }
    ~SinavAcik()
    {
        if (ctx().SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    }
};

} // namespace

frmXml2Mdb::frmXml2Mdb(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frmXml2Mdb"));
    setWindowTitle(QStringLiteral("Xml > Mdb"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* sayfa1 = new QGroupBox(QStringLiteral(" XML dosyasından Cevap Anahtarı Oluşturma "), this);
    sayfa1->setStyleSheet(QStringLiteral("QGroupBox { color: darkred; }"));
    m_sayfa1 = sayfa1;
    m_dosyalar = new DosyaPaneli(QStringLiteral("*.xml"), sayfa1);
    for (QWidget* l : std::initializer_list<QWidget*>{m_dosyalar->Dir1, m_dosyalar->File1})
        l->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    auto* ipucu = new QLabel(QStringLiteral("İnternetten indirdiğiniz XML dosyasını seçiniz."), sayfa1);
    ipucu->setStyleSheet(QStringLiteral("color: red;"));
    auto* oku = DugmeYap(sayfa1, QStringLiteral("Command1"), QStringLiteral("XML Oku"));
    auto* devam1 = DugmeYap(sayfa1, QStringLiteral("Command3"), QStringLiteral("Devam Et >>"));
    m_devam1 = devam1;
    auto* d1 = new QVBoxLayout(sayfa1);
    d1->addWidget(baslikEtiketi(QStringLiteral("XML Dosyası Okuma"), sayfa1));
    d1->addWidget(m_dosyalar);
    d1->addWidget(ipucu);
    d1->addWidget(oku);
    d1->addWidget(devam1);

    auto* sayfa2 = new QGroupBox(this);
    m_sayfa2 = sayfa2;
    m_grid = new GridTable(this);
    GridDesign tasarim;
    tasarim.columns = {{QStringLiteral("Sınav Dersleri"), 25, false, CellType::staticText()},
                       {QStringLiteral("XML'deki Dersler"), 30, false, CellType::comboBox({})}};
    m_grid->applyDesign(tasarim);
    auto* gorunum = new GridView(m_grid, sayfa2);
    gorunum->setObjectName(QStringLiteral("SprDersler"));
    gorunum->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    auto* devam2 = DugmeYap(sayfa2, QStringLiteral("Command2"), QStringLiteral("Devam Et >>"));
    auto* d2 = new QVBoxLayout(sayfa2);
    d2->addWidget(baslikEtiketi(QStringLiteral("Dersleri Eşitle"), sayfa2));
    d2->addWidget(gorunum);
    d2->addWidget(devam2);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sayfa1);
    duzen->addWidget(sayfa2);

    connect(oku, &QPushButton::clicked, this, &frmXml2Mdb::Command1_Click);
    connect(devam1, &QPushButton::clicked, this, &frmXml2Mdb::Command3_Click);
    connect(devam2, &QPushButton::clicked, this, &frmXml2Mdb::Command2_Click);

    // Form_Load
    FormuOrtala(this);
    m_sayfa2->setVisible(false);
    // A user who may only look reads the file into a scratch database of the window's own, which
    // goes with the window: nothing of the program folder changes.
    // Its temporary folder is made when a file is read.
    if (ctx().YazmaYetkisi)
        m_geciciYol = Fs::resolve(ctx().VeriYolu + QStringLiteral("/Xml2Mdb.mdb"));
    m_dosyalar->setKlasor(ctx().VeriYolu);
}

frmXml2Mdb::~frmXml2Mdb() = default;

void frmXml2Mdb::changeEvent(QEvent* olay)
{
    if (olay->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState)
        setWindowState(Qt::WindowNoState);
    QDialog::changeEvent(olay);
}

void frmXml2Mdb::KurumlarDataDoldur(const clsXmlkurum& kayit)
{
    m_depo->KurumlarDataDoldur(kayit);
}

void frmXml2Mdb::Command1_Click()
{
    m_xmlYolu = QDir(m_dosyalar->klasor()).filePath(m_dosyalar->secilenDosya());
    m_depo.reset();
    // A refused read ends the import: the key can be written only from a file read whole.
    m_devam1->setEnabled(false);
    if (!ctx().YazmaYetkisi && !kendiKlasorunuYap())
        return;
    if (!HataYakala(QStringLiteral("GeciciVeritabaniOlustur"),
                    [&] { XmlSoruDeposu::GeciciVeritabaniOlustur(m_geciciYol); }))
        return;
    m_devam1->setEnabled(XmlDosyasiniOku());
}

bool frmXml2Mdb::kendiKlasorunuYap()
{
    // Made afresh after a failure or once it is gone: the next read tries again.
    if (m_kendiKlasoru && m_kendiKlasoru->isValid() && QFileInfo(m_kendiKlasoru->path()).isDir())
        return true;
    m_kendiKlasoru = std::make_unique<TempFolder>();
    if (!m_kendiKlasoru->isValid()) {
        HataKutusu(this, m_kendiKlasoru->failure() + QStringLiteral("\r\nDosya okunmadı."), QStringLiteral("Dikkat"));
        m_geciciYol.clear();
        return false;
    }
    m_geciciYol = m_kendiKlasoru->filePath(QStringLiteral("Xml2Mdb.mdb"));
    return true;
}

bool frmXml2Mdb::XmlDosyasiniOku()
{
    if (m_dosyalar->secilenDosya().isEmpty() || !QFileInfo(m_xmlYolu).isFile()
        || !m_xmlYolu.endsWith(QStringLiteral("XML"), Qt::CaseInsensitive)) {
        HataKutusu(this, QStringLiteral("Dosya Formatı geçerli değil!"), QStringLiteral("HATALI DOSYA!"));
        return false;
    }
    ClsXmlError hataIsleyici;
    bool bozukBelge = false, bos = false;
    try {
        m_depo = std::make_unique<XmlSoruDeposu>(m_geciciYol);
        // The scratch table gets the file's questions whole or none of them: a file read only
        // in part must not become a key, not even from a later visit of the window.
        Islem butun(m_depo->vt());
        ClsXmlContent icerik([this](const clsXmlkurum& k) { KurumlarDataDoldur(k); });
        SaxReader okuyucu;
        okuyucu.setContentHandler(&icerik);
        okuyucu.setErrorHandler(&hataIsleyici);
        try {
            okuyucu.parseFile(m_xmlYolu);
        } catch (const PlatformError& e) {
            bozukBelge = e.number() == SaxReader::kNotWellFormed;
            throw;
        }
        bos = m_depo->kayitSayisi() == 0;
        if (!bos) {
            m_depo->SoruNumaralariniDuzenle();
            butun.onayla();
        }
    } catch (const PlatformError& e) {
        // The user learns why (a broken document has had its own box already).
        m_depo.reset();
        // The scratch database that could not be written is named with the cause, not the file read.
        if (const QString neden = DepolamaNedeni(e.number());
            !bozukBelge && !neden.isEmpty() && e.file() != m_xmlYolu) {
            HataKutusu(this,
                       QStringLiteral("Soruların aktarıldığı geçici veritabanı '") + Fs::display(m_geciciYol) +
                           QStringLiteral("' yazılamadı: ") + neden +
                           QStringLiteral(".\r\nXML dosyası okunmadı; hiçbir soru aktarılmadı."),
                       QStringLiteral("Dikkat"));
            return false;
        }
        if (!bozukBelge)
            HataKutusu(this,
                       QStringLiteral("XML dosyası okunamadı; hiçbir soru aktarılmadı.\r\n%1\r\nHata: (%2) %3")
                           .arg(QDir::toNativeSeparators(m_xmlYolu), QString::number(e.number()), e.description()),
                       QStringLiteral("HATALI DOSYA!"));
        return false;
    }
    m_depo.reset();
    if (bos) {
        HataKutusu(this,
                   QStringLiteral("XML dosyasında soru kaydı bulunamadı; hiçbir soru aktarılmadı.\r\n")
                       + QDir::toNativeSeparators(m_xmlYolu),
                   QStringLiteral("HATALI DOSYA!"));
        return false;
    }
    BilgiKutusu(this, QStringLiteral("XML dosyasının okutulması ve temp dataya aktarımı tamamlandı."),
                QStringLiteral("Dikkat"));
    return true;
}

bool frmXml2Mdb::geciciVarMi()
{
    if (QFileInfo(m_geciciYol).isFile())
        return true;
    showBox(this, QDir::toNativeSeparators(m_geciciYol) + QStringLiteral(" dosyası belirtlilen yerde bulunamadı."),
            QString(), Icon::None);
    return false;
}

void frmXml2Mdb::Command3_Click()
{
    m_sayfa1->setVisible(false);
    m_sayfa2->setVisible(true);
    m_sayfa2->raise();
    DersleriEsitle();
}

void frmXml2Mdb::DersleriEsitle()
{
    m_grid->setMaxRows(0);
    if (!geciciVarMi())
        return;
    HataYakala(QStringLiteral("DersleriEsitle"), [&] {
        QStringList dersler, bankalar;
        {
            SinavAcik sinav;
            XmlSoruDeposu depo(m_geciciYol);
            dersler = EslenecekDersler(sinavDb());
            bankalar = depo.bankalar();
        }
        m_grid->setMaxRows(int(dersler.size()));
        for (int r = 1; r <= dersler.size(); ++r) {
            SetSprText(*m_grid, r, 1, dersler.at(r - 1));
            m_grid->setCellItems(r, 2, bankalar);
        }
    });
}

void frmXml2Mdb::Command2_Click()
{
    CevapAnahtariniAktar();
}

void frmXml2Mdb::CevapAnahtariniAktar()
{
    if (!geciciVarMi() || !YazmaYetkisiVarMi(this))
        return;
    QList<DersBankasi> eslesme;
    bool secilenVar = false;
    for (int r = 1; r <= m_grid->maxRows(); ++r) {
        eslesme.append({GetSprText(*m_grid, r, 1), m_grid->cellText(r, 2)});
        secilenVar = secilenVar || !eslesme.last().banka.trimmed().isEmpty();
    }
    // Without a chosen bank there is nothing to write, and the stored key is not to be lost.
    if (!secilenVar) {
        BilgiKutusu(this,
                    QStringLiteral("Hiçbir derse XML'deki bir ders seçilmedi; cevap anahtarı değiştirilmedi."),
                    QStringLiteral("Dikkat"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QVector<SiraHatasi> hatalar;
    QString hesaplamaUyarisi;
    const bool tamam = HataYakala(QStringLiteral("CevapAnahtariniAktar"), [&] {
        SinavAcik sinav;
        XmlSoruDeposu depo(m_geciciYol);
        hatalar = XmlCevapAnahtariniYaz(sinavDb(), depo.vt(), eslesme, ctx().KitapcikVar);
        // The results stored were marked by the key replaced, as every other key source says.
        if (hatalar.isEmpty())
            hesaplamaUyarisi = YenidenHesaplamaUyarisi(sinavDb());
    });
    QApplication::restoreOverrideCursor();
    if (!tamam)
        return;
    if (!hatalar.isEmpty()) {
        HataKutusu(this, SiraHatalariMetni(hatalar) + QStringLiteral("\r\nCevap anahtarı aktarılmadı."),
                   QStringLiteral("Dikkat"));
        return;
    }
    BilgiKutusu(this, QStringLiteral("Sınavlara cevap şıklarının aktarımı bitti") + hesaplamaUyarisi, QStringLiteral("Dikkat"));
    accept();
}
