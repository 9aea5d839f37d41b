#include "students/frm_ogrenci.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GrupAdlari.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Adli.h"
#include "core/window/WindowPlacement.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "reports/OgrenciArama.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Ders {
    const char* etiket;
    const char* onEk;
    const char* dogruAlani;
    const char* yanlisAlani;
    int sorularSutunu;
};

const Ders kDortDers[] = {
    {"Türkçe", "Trk", "tur_d", "tur_y", 1},       {"Matematik", "Mat", "mat_d", "mat_y", 2},
    {"Fen", "Fen", "fen_d", "fen_y", 4},          {"Sosyal", "Sos", "sos_d", "sos_y", 7},
    {"Yabancı Dil", "Dil", "dil_d", "dil_y", 9}, {"Din Kültürü", "Din", "DinKulturu_d", "DinKulturu_Y", 10},
};
const Ders kSekizDers[] = {
    {"Türkçe", "Trk", "tur_d", "tur_y", 1},   {"Matematik", "Mat", "mtm_d", "mtm_y", 2},
    {"Geometri", "Geo", "geo_d", "geo_y", 3}, {"Fizik", "Fiz", "fiz_d", "fiz_y", 4},
    {"Kimya", "Kim", "kim_d", "kim_y", 5},    {"Biyoloji", "Biy", "bio_d", "bio_y", 6},
    {"Tarih", "Tar", "tar_d", "tar_y", 7},    {"Coğrafya", "Cog", "cog_d", "cog_y", 8},
    {"Y.Dil", "Dil", "dil_d", "dil_y", 9},
};

const QString kYardim = QStringLiteral("Öğrencilerin sınavda aldıkları puanlar ve \n"
                                       "cevapları burada gösterilmektedir. \n"
                                       "Numara, Ad, Soyad veya Sınıf bilgilerinden \n"
                                       "birine aranan öğrencinin bilgisi yazılıp F10 \n"
                                       "fonksiyon tuşuna basıldığı taktirde \n"
                                       "açılacak olan pencere de , girmiş \n"
                                       "olduğunuz bilgi türüne göre sıralanmış \n"
                                       "listeyi görebilirsiniz. Buradan sonuçlarını \n"
                                       "görmek istediğiniz öğrenciyi seçerek \n"
                                       "(Klavyeden ENTER, mouse ile çift \n"
                                       "tıklayarak veya TAMAM tuşuna basarak ) işlemi tamamlayabilirsiniz.");

void renkVer(QLineEdit* kutu, const QColor& zemin, const QColor& yazi = {})
{
    QPalette p = kutu->palette();
    p.setColor(QPalette::Base, zemin);
    if (yazi.isValid())
        p.setColor(QPalette::Text, yazi);
    kutu->setPalette(p);
}

} // namespace

frm_ogrenci::frm_ogrenci(QWidget* sahip)
    : OgrenciPenceresi(sahip, QStringLiteral("frm_ogrenci"), QStringLiteral("Öğrenci Sınav Bilgisi"),
                       {.ogrenciSecildi = [this] { OgrenciOku(); }, .kutuDegisti = [this] { sonuclariBosalt(); }},
                       QStringLiteral("Text2"), kYardim, QStringLiteral("Puanlar "))
{
    auto kur = [this](QGroupBox* cerceve, const auto& dersler, const char* aile, QList<DersKutulari>& hedef) {
        QStringList etiketler;
        for (const Ders& d : dersler)
            etiketler << QString::fromUtf8(d.etiket);
        const QList<QList<QLineEdit*>> kutular =
            dersKutulari(cerceve, etiketler, {QStringLiteral("D"), QStringLiteral("Y"), QStringLiteral("B")},
                         [&](int d, int s) {
                             static const char* const tur[] = {"Dogru", "Yanlis", "Bos"};
                             return QStringLiteral("Txt%1%2%3")
                                 .arg(QLatin1String(aile), QLatin1String(tur[s]), QLatin1String(dersler[d].onEk));
                         });
        for (int d = 0; d < kutular.size(); ++d) {
            for (QLineEdit* k : kutular[d])
                k->setReadOnly(true);
            renkVer(kutular[d][0], QColor(185, 209, 247));
            renkVer(kutular[d][1], QColor(248, 199, 209));
            hedef << DersKutulari{kutular[d][0], kutular[d][1], kutular[d][2], dersler[d].dogruAlani,
                                  dersler[d].yanlisAlani, dersler[d].sorularSutunu};
        }
    };
    kur(frmDortDers, kDortDers, "Bes", m_dortDers);
    kur(frmSekizDers, kSekizDers, "Dok", m_sekizDers);
    TxtBesSBSPuan = altKutu(frmDortDers, QStringLiteral("LGS PUANI"), QStringLiteral("TxtBesSBSPuan"));
    TxtDokSBSPuan = altKutu(frmSekizDers, QStringLiteral("TEOGS PUANI"), QStringLiteral("TxtDokSBSPuan"));
    for (QLineEdit* k : {TxtBesSBSPuan, TxtDokSBSPuan})
        renkVer(k, QColor(255, 255, 240), QColor(0, 0, 192));

    m_dugmeler->addStretch();
    m_dugmeler->addWidget(help);
    m_dugmeler->addWidget(cmd_cikis);
    auto* command1 = adli(new QPushButton(QStringLiteral("Command1"), Frame1), QStringLiteral("Command1"));
    command1->hide();
    connect(command1, &QPushButton::clicked, &panel(), &OgrenciBulPaneli::Command1_Click);

    sorular = new GridTable(this);
    sorular->setObjectName(QStringLiteral("sorular"));

    FormuOrtala(this);
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    SoruSayilariGetir();
}

void frm_ogrenci::SoruSayilariGetir()
{
    sorular->setMaxRows(0);
    sorular->setMaxRows(1);
    try {
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * from Sorusayilari order by sr_derskodu"), {},
                                          db::RsType::Snapshot);
        for (int k = 1; !rs->eof(); rs->moveNext(), ++k) {
            if (sorular->maxCols() < k)
                sorular->setMaxCols(k);
            sorular->setCellText(1, k, N_TVAR(rs->value(QStringLiteral("sr_sorusayisi"))));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SoruSayilariGetir"), true);
    }
}

void frm_ogrenci::sonuclariBosalt()
{
    for (const QList<DersKutulari>* aile : {&m_dortDers, &m_sekizDers})
        for (const DersKutulari& d : *aile)
            for (QLineEdit* k : {d.dogru, d.yanlis, d.bos})
                k->clear();
    TxtBesSBSPuan->clear();
    TxtDokSBSPuan->clear();
}

void frm_ogrenci::OgrenciOku()
{
    try {
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * from cevrim where cev_ogrno=?"),
                                          {AranacakNumara(panel().txt(0)->text())}, db::RsType::Snapshot);
        if (rs->eof())
            return;
        // Students may share a number: the results are those of the row whose name and class the
        // boxes show, and of none when the number is shared and no row is the one shown.
        if (rs->recordCount() > 1) {
            const auto gosterilen = [&] {
                const QString ad = N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad")));
                return AdCevir(ad, 1) == panel().txt(1)->text().trimmed()
                       && AdCevir(ad, 2) == panel().txt(2)->text().trimmed()
                       && AyniGrup(N_TVAR(rs->value(QStringLiteral("cev_ogrsnf"))), panel().txt(3)->text().trimmed());
            };
            while (!rs->eof() && !gosterilen())
                rs->moveNext();
            if (rs->eof()) {
                sonuclariBosalt();
                return;
            }
        }
        const bool besDers = ctx().BesDers == 1;
        const QList<DersKutulari>& dersler = besDers ? m_dortDers : m_sekizDers;
        QLineEdit* puan = besDers ? TxtBesSBSPuan : TxtDokSBSPuan;
        for (const DersKutulari& d : dersler) {
            d.dogru->setText(Regional::str(N_TVALSayi(rs->value(QLatin1String(d.dogruAlani)))));
            d.yanlis->setText(Regional::str(N_TVALSayi(rs->value(QLatin1String(d.yanlisAlani)))));
        }
        // Blanks are worked out before the zeros are emptied, and may come out negative.
        for (const DersKutulari& d : dersler) {
            const double soru = Regional::val(sorular->cellText(1, d.sorularSutunu));
            d.bos->setText(Regional::str(soru - (Regional::val(d.yanlis->text()) + Regional::val(d.dogru->text()))));
        }
        puan->setText(Regional::format(N_TVALSayi(rs->value(QStringLiteral("toplampuan"))), QStringLiteral("##0.000")));
        for (const DersKutulari& d : dersler)
            for (QLineEdit* k : {d.dogru, d.yanlis, d.bos})
                if (k->text() == QLatin1String("0"))
                    k->clear();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Ogrenci Oku"), true);
    }
}
