#include "analysis/ar_konuanalizi.h"

#include "core/WorkingContext.h"
#include "platform/regional/Regional.h"
#include "reports/RaporBosluklari.h"
#include "reports/RaporKiti.h"

using report::Section;
using report::SectionKind;

namespace {

constexpr int Orta = 0x0004 | 0x0080;
constexpr int Sol = 0x0001 | 0x0080;
constexpr double Satir = 270;

struct Sutun {
    const char* baslik;
    const char* alan;
    double sol;
    double genislik;
    int hiza;
};
// The columns of a topic line: heading, detail field, place.
const Sutun Sutunlar[] = {{"Ders Adı", "Field1", 0, 2600, Sol},  {"Konu Adı", "Field2", 2600, 4300, Sol},
                          {"Doğru", "Field3", 6900, 750, Orta},  {"Yanlış", "Field4", 7650, 750, Orta},
                          {"Boş", "Field5", 8400, 750, Orta},    {"Net", "Field9", 9150, 850, Orta},
                          {"% Başarı", "Field10", 10000, 1000, Orta}};

report::Control& yazi(report::Control& c, bool kalin, int hiza)
{
    c.setFont(QStringLiteral("Arial"), 8, kalin);
    c.alignment = hiza;
    return c;
}

// A cell: its frame and, inside it, the text.
void hucre(Section& s, const QString& ad, QRectF yer, const QString& metin, bool etiket, int hiza)
{
    s.addShape(QStringLiteral("Shp") + ad, yer).lineWeight = 10;
    const QRectF ic = yer.adjusted(40, 0, -40, 0);
    yazi(etiket ? s.addLabel(ad, ic, metin) : s.addTextBox(ad, ic), etiket, hiza);
}

} // namespace

ar_konuanalizi::ar_konuanalizi(const QVector<KonuSatiri>& konular) : Report(QStringLiteral("ar_konuanalizi")), m_konular(konular)
{
    printWidth = 11000;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    Section& grup = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("numara"), 1100,
                             QStringLiteral("GroupFooter1"), 150);
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    auto& sinav = grup.addLabel(QStringLiteral("Label14"), {0, 0, 11000, 300});
    yazi(sinav, true, Sol);
    grup.addShape(QStringLiteral("Shape1"), {0, 330, 11000, 400}).lineWeight = 10;
    const struct {
        const char* etiket;
        const char* alan;
        double sol, etiketGenislik, alanGenislik;
    } kimlik[] = {{"Öğrenci No", "Field6", 80, 1000, 1300}, {"Ad Soyad", "Field7", 2600, 900, 4300},
                  {"Sınıf", "Field8", 8000, 600, 1500}};
    int i = 1;
    for (const auto& k : kimlik) {
        yazi(grup.addLabel(QStringLiteral("Label%1").arg(i++), {k.sol, 400, k.etiketGenislik, 270},
                           QString::fromUtf8(k.etiket)),
             true, Sol);
        yazi(grup.addLabel(QStringLiteral("Label%1").arg(i++), {k.sol + k.etiketGenislik, 400, 150, 270},
                           QStringLiteral(":")),
             true, Sol);
        yazi(grup.addTextBox(QString::fromLatin1(k.alan), {k.sol + k.etiketGenislik + 150, 400, k.alanGenislik, 270}),
             false, Sol);
    }
    for (const Sutun& s : Sutunlar)
        hucre(grup, QStringLiteral("Lbl") + QString::fromLatin1(s.alan), {s.sol, 800, s.genislik, 300},
              QString::fromUtf8(s.baslik), true, s.hiza == Sol ? Sol : Orta);
    auto& numara = grup.addTextBox(QStringLiteral("numara"), {0, 0, 0, 0});
    numara.visible = false;
    numara.dataField = QStringLiteral("numara");
    for (const Sutun& s : Sutunlar)
        hucre(detay, QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, Satir}, {}, false, s.hiza);
}

QString ar_konuanalizi::Sifirla(int deger)
{
    return deger == 0 ? QString() : QString::number(deger);
}

void ar_konuanalizi::initialize()
{
    if (!fields().contains(QStringLiteral("numara")))
        fields().add(QStringLiteral("numara"));
}

void ar_konuanalizi::reportStart()
{
    RaporToolbarAyarla(*this);
    RaporBosluklariniAyarla(*this, 250, 250, 250, 750);
    pageSetup.orientation = report::Orientation::Portrait;
    m_satir = 1;
    control(QStringLiteral("Label14"))->text = SinavBilgiSatiri(true);
}

void ar_konuanalizi::fetchData(bool& eof)
{
    if (m_satir > m_konular.size()) {
        eof = true;
        return;
    }
    eof = false;
    const KonuSatiri& k = m_konular.at(m_satir - 1);
    const auto yaz = [&](const char* ad, const QString& metin) { control(QString::fromLatin1(ad))->text = metin; };
    yaz("Field6", k.numara);
    yaz("Field7", k.adSoyad);
    yaz("Field8", k.sinif);
    fields().setValue(QStringLiteral("numara"), k.numara);
    yaz("Field1", k.ders.trimmed());
    yaz("Field2", k.konu.trimmed());
    yaz("Field3", Sifirla(k.sayim.dogru));
    yaz("Field4", Sifirla(k.sayim.yanlis));
    yaz("Field5", Sifirla(k.sayim.bos));
    yaz("Field9", Regional::format(k.sayim.net(ctx().SinavNetDegeri), QStringLiteral("#0.00")));
    const bool sayildi = k.sayim.dogru + k.sayim.yanlis + k.sayim.bos > 0;
    yaz("Field10", sayildi ? Regional::format(k.sayim.basariYuzdesi(), QStringLiteral("#0.00")) : QStringLiteral("0"));
    ++m_satir;
}

void ar_konuanalizi::toolbarClick(report::Tool& arac)
{
    QString ad = QStringLiteral("Konu Analizi");
    RaporToolbarClick(*this, arac, ad);
}

void ar_konuanalizi::reportEnd()
{
    DurdurAraciniKapatYap(*this);
}
