// The topic success scan panel of the topic analysis window.

#include "analysis/frm_konuanalizi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/KonuRaporu.h"
#include "analysis/ar_net2konuanalizi.h"
#include "analysis/ar_netkonuanalizi.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/IniAccess.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/SinavBasligi.h"
#include "core/window/Buttons.h"
#include "core/window/CalismaKilidi.h"
#include "core/window/KeyHelpers.h"
#include "exam/Kutular.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridRedrawPause.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ag = analizgrid;

namespace {

const QString Isaretli = QStringLiteral("İşaretli");
const QString Isaretsiz = QStringLiteral("İşaretsiz");

bool isaretliMi(const GridTable& g, int r)
{
    return g.cellText(r, 1) == QLatin1String("1");
}

// Ticks or unticks every row as the button's caption says, and turns the caption.
void tumunuIsaretle(QPushButton* dugme, GridTable& g)
{
    const bool isaretle = dugme->text() == Isaretli;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setCellText(r, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
    dugme->setText(isaretle ? Isaretsiz : Isaretli);
}

GridDesign isaretliGrid(const QStringList& basliklar)
{
    GridDesign d;
    GridColumn isaret;
    isaret.width = 3;
    isaret.type = CellType::checkBox();
    d.columns.append(isaret);
    for (const QString& b : basliklar) {
        GridColumn s;
        s.header = b;
        s.width = b.isEmpty() ? 0 : 24;
        s.hidden = b.isEmpty();
        d.columns.append(s);
    }
    return d;
}

} // namespace

void frm_konuanalizi::taramaPaneliKur()
{
    m_sprDersler = new GridTable(this);
    m_sprDersler->applyDesign(isaretliGrid({QStringLiteral("Ders"), QString(), QString()}));
    m_spKonular = new GridTable(this);
    m_spKonular->applyDesign(isaretliGrid({QStringLiteral("Konu"), QString()}));
    // The topic ticks follow the grouping, so the click handler sets them.
    m_spKonular->setLocked(-1, 1, true);
    connect(m_spKonular, &GridTable::clicked, this, [this](int c, int r) { sp_konular_Click(c, r); });

    Frame2 = adli(new QWidget(this), QStringLiteral("Frame2"));
    auto* ana = new QGridLayout(Frame2);
    ana->addWidget(adli(new GridView(m_sprDersler, Frame2), QStringLiteral("sprDersler")), 0, 0);
    ana->addWidget(adli(new GridView(m_spKonular, Frame2), QStringLiteral("sp_konular")), 0, 1);
    QPushButton* cmdDersSec = DugmeYap(Frame2, QStringLiteral("cmdDersSec"), Isaretli, false);
    connect(cmdDersSec, &QPushButton::clicked, this, [this, cmdDersSec] { tumunuIsaretle(cmdDersSec, *m_sprDersler); });
    ana->addWidget(cmdDersSec, 1, 0);
    CmdTSecKonu = DugmeYap(Frame2, QStringLiteral("CmdTSecKonu"), Isaretli, false);
    connect(CmdTSecKonu, &QPushButton::clicked, this, [this] { tumunuIsaretle(CmdTSecKonu, *m_spKonular); });
    CmdTSecKonu->hide();
    ana->addWidget(CmdTSecKonu, 1, 1);
    QPushButton* getir = DugmeYap(Frame2, QStringLiteral("cmdDersKonulariGetir"),
                                  QStringLiteral("Seçili Derslerin Konularını Getir"), false);
    connect(getir, &QPushButton::clicked, this, [this] { cmdDersKonulariGetir_Click(); });
    ana->addWidget(getir, 2, 0);

    auto* kutular = new QGridLayout;
    kutular->addWidget(adli(new QLabel(QStringLiteral("% Başarı Değeri Sınırı"), Frame2), QStringLiteral("Label9")), 0, 0);
    altdeger = adli(new QLineEdit(Frame2), QStringLiteral("altdeger"));
    altdeger->setInputMask(QStringLiteral("99.99;_"));
    kutular->addWidget(altdeger, 0, 1);
    kutular->addWidget(adli(new QLabel(QStringLiteral("Listedeki Öğrenci Sayısı"), Frame2), QStringLiteral("Label6")), 1, 0);
    txtsayi = adli(new QLineEdit(Frame2), QStringLiteral("txtsayi"));
    kutular->addWidget(txtsayi, 1, 1);
    for (QLineEdit* k : {altdeger, txtsayi})
        VeriGirisKutusuYap(k);
    optdeger[0] = adli(new QRadioButton(QStringLiteral("Sınırdan &küçük değerler"), Frame2), QStringLiteral("optdeger(0)"));
    optdeger[1] = adli(new QRadioButton(QStringLiteral("Sınırdan &BÜYÜK ve EŞİT Değerler"), Frame2),
                       QStringLiteral("optdeger(1)"));
    optdeger[0]->setChecked(true);
    auto* taraf = new QWidget(Frame2);
    auto* tarafDuzeni = new QVBoxLayout(taraf);
    tarafDuzeni->addWidget(optdeger[0]);
    tarafDuzeni->addWidget(optdeger[1]);
    kutular->addWidget(taraf, 2, 0, 1, 2);
    ana->addLayout(kutular, 2, 1);

    auto* Frame5 = adli(new QGroupBox(Frame2), QStringLiteral("Frame5"));
    auto* grupDuzeni = new QVBoxLayout(Frame5);
    Option5 = adli(new QRadioButton(QStringLiteral("Konu Bazında"), Frame5), QStringLiteral("Option5"));
    Option6 = adli(new QRadioButton(QStringLiteral("Öğrenci Bazında"), Frame5), QStringLiteral("Option6"));
    Option7 = adli(new QRadioButton(QStringLiteral("Seçilen Konulara Göre Öğrenci Bazında"), Frame5),
                   QStringLiteral("Option7"));
    Option5->setChecked(true);
    for (QRadioButton* o : {Option5, Option6, Option7}) {
        grupDuzeni->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, o] {
            CmdTSecKonu->setVisible(o != Option5);
            KonuIsaretleriniSil();
        });
    }
    ana->addWidget(Frame5, 3, 0);
    auto* dugmeler = new QHBoxLayout;
    QPushButton* yazdir = DugmeYap(Frame2, QStringLiteral("Command3"), QStringLiteral("Yazdır"), false);
    QPushButton* iptal = DugmeYap(Frame2, QStringLiteral("Command4"), QStringLiteral("Iptal"), false);
    connect(yazdir, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(iptal, &QPushButton::clicked, this, [this] { Command4_Click(); });
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(iptal);
    ana->addLayout(dugmeler, 3, 1);
    Frame2->hide();
}

QString frm_konuanalizi::analizIni() const
{
    return ctx().VeriYolu + QStringLiteral("\\analiz.ini");
}

void frm_konuanalizi::Command2_Click()
{
    oneGetir(Frame2);
    Frame3->setEnabled(false);
    ComboyuDoldur();
    altdeger->setFocus();
}

void frm_konuanalizi::ComboyuDoldur()
{
    HataYakala(QStringLiteral("ComboyuDoldur"), [this] {
        const auto oku = [&](const char* anahtar) {
            return IniOkuYaz(QStringLiteral("GET"), analizIni(), QStringLiteral("KONUANALIZI"), QString::fromLatin1(anahtar));
        };
        txtsayi->setText(oku("SAYI"));
        const double deger = SinirDegeri(oku("DEGER"));
        const QString metin =
            deger == 0 ? QStringLiteral("50.00") : QStringLiteral("%1").arg(deger, 5, 'f', 2, QLatin1Char('0'));
        if (metin.size() > 5)
            throw PlatformError(380, QStringLiteral("Geçersiz özellik değeri"));
        altdeger->setText(metin);

        m_sprDersler->setMaxRows(0);
        const QList<DersKaydi>& dersler = ctx().SinavDersleri;
        for (int i = 0; i + 1 < dersler.size(); ++i) {
            const DersKaydi& d = dersler.at(i);
            if (d.SoruSayisi <= 0)
                continue;
            const int r = m_sprDersler->maxRows() + 1;
            m_sprDersler->setMaxRows(r);
            m_sprDersler->setCellText(r, 2, d.DersAdi.trimmed());
            m_sprDersler->setCellText(r, 3, QString::number(d.DersKodu));
            m_sprDersler->setCellText(r, 4, QString::number(d.SiraNo));
        }
        m_sprDersler->setCellType(-1, 4, CellType::integer(-32768, 32767));
        SprSatirdanSirala(*m_sprDersler, 4, 1);
    });
}

void frm_konuanalizi::cmdDersKonulariGetir_Click()
{
    m_spKonular->setMaxRows(0);
    // The topics reach the list's view once, all of them.
    const GridRedrawPause cizimBekler(*m_spKonular);
    HataYakala(QStringLiteral("cmdDersKonulariGetir"), [this] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        bool mavi = true;
        for (int d = 1; d <= m_sprDersler->maxRows(); ++d) {
            if (N_TVALSayi(m_sprDersler->cellText(d, 1)) != 1)
                continue;
            const QColor renk = mavi ? QColor(185, 209, 247) : QColor(255, 255, 220);
            mavi = !mavi;
            auto rs = sinavDb().openRecordset(
                QStringLiteral("Select k_derskodu,k_konu from kitap where k_derskodu = ? group by k_derskodu,k_konu "
                               "order by k_konu"),
                {N_TVALSayi(m_sprDersler->cellText(d, 3))}, db::RsType::Snapshot);
            for (; !rs->eof(); rs->moveNext()) {
                const QString konu = N_TVAR(rs->value(1));
                if (konu.isEmpty())
                    continue;
                const int r = m_spKonular->maxRows() + 1;
                m_spKonular->setMaxRows(r);
                m_spKonular->setCellText(r, 2, konu);
                m_spKonular->setCellText(r, 3, QString::number(N_TVALSayi(rs->value(0))));
                m_spKonular->setBackColor(r, 2, renk);
            }
        }
    });
    // The database stays open for the scan that follows, as it is while the window is open: the
    // window closes it as it goes.
}

void frm_konuanalizi::sp_konular_Click(int, int row)
{
    if (row < 1 || row > m_spKonular->maxRows())
        return;
    if (Option7->isChecked()) {
        const QString t = m_spKonular->cellText(row, 1).trimmed();
        m_spKonular->setCellText(row, 1, t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (Option5->isChecked()) {
        KonuIsaretleriniSil();
        m_spKonular->setCellText(row, 1, QStringLiteral("1"));
    }
}

void frm_konuanalizi::KonuIsaretleriniSil()
{
    if (m_spKonular->maxRows() > 0)
        SetSprText(*m_spKonular, -1, 1, QStringLiteral("0"));
}

TaramaSecimi frm_konuanalizi::taramaSecimi() const
{
    TaramaSecimi s;
    s.sinir = SinirDegeri(altdeger->displayText());
    s.kucuk = optdeger[0]->isChecked();
    s.gruplama = Option5->isChecked()   ? TaramaGruplamasi::KonuBazinda
                 : Option6->isChecked() ? TaramaGruplamasi::OgrenciBazinda
                                        : TaramaGruplamasi::SecilenKonular;
    for (int r = 1; r <= m_spKonular->maxRows(); ++r)
        if (isaretliMi(*m_spKonular, r))
            s.konular.append({qint16(N_TVALSayi(m_spKonular->cellText(r, 3))), m_spKonular->cellText(r, 2).trimmed()});
    return s;
}

void frm_konuanalizi::Command3_Click()
{
    if (!m_calisma.basla())
        return;
    if (GetSprSeciliRows(*m_spKonular, 1) == 0 && !Option6->isChecked()) {
        showBox(this, QStringLiteral("Seçili konu adı bulunamadı.\r\nLütfen Konu seçerek tekrar deneyiniz."),
                QStringLiteral("Dikkat!"), Icon::Critical);
        return;
    }
    // The list's length is a count of students: an empty box is none.
    const QString sayiMetni = txtsayi->text().trimmed().isEmpty() ? QStringLiteral("0") : txtsayi->text();
    const OkunanSayi ogrenciSayisi = TamSayiOku(sayiMetni, {0, UzunSayiAraligi.enCok});
    if (Option5->isChecked() && !ogrenciSayisi.tamam()) {
        showBox(this, QStringLiteral("Listedeki öğrenci sayısı \"%1\" %2.")
                          .arg(txtsayi->text().trimmed(), SayiRetNedeni(ogrenciSayisi, {0, UzunSayiAraligi.enCok})),
                QStringLiteral("Dikkat"), Icon::Exclamation);
        txtsayi->setFocus();
        return;
    }
    // Both boxes are one choice: they are stored together, in one write of the file.
    if (!IniYazYaDaSoyle(analizIni(), QStringLiteral("KONUANALIZI"),
                         {{QStringLiteral("SAYI"), txtsayi->text()}, {QStringLiteral("DEGER"), altdeger->displayText()}},
                         QStringLiteral("Analiz seçimi")))
        return;
    Frame2->hide();
    // The main panel, disabled since the scan panel opened, stays so until the scan is over:
    // enabled and disabled again before a paint, every control of it would be drawn once more for
    // nothing.
    sayimiCalistir([this] { NetIslem(); }, [&]() -> std::unique_ptr<report::Report> {
        if (m_netkonular.isEmpty())
            return nullptr;
        const QString baslik = TaramaBasligi(taramaSecimi().sinir, optdeger[0]->isChecked());
        if (Option5->isChecked())
            return std::make_unique<ar_netkonuanalizi>(m_netkonular, baslik, int(ogrenciSayisi.sayi));
        return std::make_unique<ar_net2konuanalizi>(m_netkonular, baslik);
    });
    Frame3->setEnabled(true);
}

void frm_konuanalizi::Command4_Click()
{
    Frame2->hide();
    Frame3->setEnabled(true);
}

void frm_konuanalizi::NetIslem()
{
    m_rapor.reset();
    m_netkonular.clear();
    m_konular.clear();
    const TaramaSecimi secim = taramaSecimi();
    HataYakala(QStringLiteral("Net işlem"), [&] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        m_konular = analizHazirla().OgrenciKonulari([this](int i, int n) { ilerle(i, n); });
        m_netkonular = NetSecimi(m_konular, secim);
    });
}
