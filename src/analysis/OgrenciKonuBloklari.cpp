#include "analysis/OgrenciKonuBloklari.h"

using report::Section;
using report::SectionKind;

namespace {

constexpr double UstSatir = 300;

constexpr int Orta = 0x0004 | 0x0080;
constexpr int Sol = 0x0001 | 0x0080;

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

} // namespace

OgrenciKonuBloklari::OgrenciKonuBloklari(const QString& ad, OgrenciKonuTablosu satirlar, QStringList ustSatirlar)
    : KonuRaporu(ad, std::move(satirlar)), m_ustSatirlar(std::move(ustSatirlar))
{
    printWidth = 11000;
    const double ust = m_ustSatirlar.size() * UstSatir;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    Section& grup = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("numara"), ust + 800,
                             QStringLiteral("GroupFooter1"), 150);
    // A student whose lines go on over the next page is named there again, over the column captions.
    grup.repeatOnEveryPage = true;
    Section& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), Satir);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);

    for (int i = 0; i < m_ustSatirlar.size(); ++i)
        yazi(grup.addLabel(m_ustSatirlar.at(i), {0, i * UstSatir, 11000, UstSatir}), true, Sol);
    grup.addShape(QStringLiteral("Shape1"), {0, ust + 30, 11000, 400}).lineWeight = 10;
    const struct {
        const char* etiket;
        const char* alan;
        double sol, etiketGenislik, alanGenislik;
    } kimlik[] = {{"Öğrenci No", "Field6", 80, 1000, 1300}, {"Ad Soyad", "Field7", 2600, 900, 4300},
                  {"Sınıf", "Field8", 8000, 600, 1500}};
    int i = 1;
    for (const auto& k : kimlik) {
        yazi(grup.addLabel(QStringLiteral("Label%1").arg(i), {k.sol, ust + 100, k.etiketGenislik, Satir},
                           QString::fromUtf8(k.etiket)),
             true, Sol);
        yazi(grup.addLabel(QStringLiteral("Label%1").arg(i + 3), {k.sol + k.etiketGenislik, ust + 100, 150, Satir},
                           QStringLiteral(":")),
             true, Sol);
        yazi(grup.addTextBox(QString::fromLatin1(k.alan), {k.sol + k.etiketGenislik + 150, ust + 100, k.alanGenislik, Satir}),
             false, Sol);
        ++i;
    }
    i = 7;
    for (const Sutun& s : Sutunlar)
        hucre(grup, QStringLiteral("Label%1").arg(i++), {s.sol, ust + 500, s.genislik, UstSatir}, QString::fromUtf8(s.baslik),
              true, s.hiza == Sol ? Sol : Orta);
    auto& numara = grup.addTextBox(QStringLiteral("numara"), {0, 0, 0, 0});
    numara.visible = false;
    numara.dataField = QStringLiteral("numara");
    for (const Sutun& s : Sutunlar)
        hucre(detay, QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, Satir}, {}, false, s.hiza);
}

void OgrenciKonuBloklari::initialize()
{
    if (!fields().contains(QStringLiteral("numara")))
        fields().add(QStringLiteral("numara"));
}

void OgrenciKonuBloklari::reportStart()
{
    KonuRaporu::reportStart();
    const QStringList metinler = ustSatirMetinleri();
    for (int i = 0; i < m_ustSatirlar.size(); ++i) {
        report::Control* satir = control(m_ustSatirlar.at(i));
        satir->text = metinler.value(i);
        // The exam line ends in the date: a long institution name and description must not push
        // it out of its box, so each top line takes the lines it needs.
        satir->canGrow = true;
    }
}

void OgrenciKonuBloklari::satirYazildi(const KonuSonucSatiri& satir, int)
{
    fields().setValue(QStringLiteral("numara"), satir.numara);
}
