#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class GridTable;
namespace report {
class Control;
class Report;
class Section;
}

// The score table of the report cards: one column per course or course group and a total,
// rows of question, right, wrong and blank counts, net and success percentage. The cards
// differ in how the total column and the percentage are reached; the switches say which.
struct PuanTablosuDuzeni {
    struct Sutun {
        QString onek{}; // field names: prefix + row suffix, or the suffix in place of a "#" of the prefix
        std::vector<int> kodlar{}; // course codes folded into the column
        // Field names by row in place of prefix and suffix, for a layout that names its cells one
        // by one; an empty name: the layout has no such cell and the table leaves it out.
        std::array<QString, 6> adlar{};
    };
    std::vector<Sutun> sutunlar{};
    QString toplamOnek{};
    std::array<QString, 6> sonekler{QStringLiteral("Soru"),  QStringLiteral("Dogru"), QStringLiteral("Yanlis"),
                                    QStringLiteral("Bos"),   QStringLiteral("Net"),   QStringLiteral("Yuzde")};
    // False: the card leaves its percentage fields as they stand (empty on a pre-printed form).
    bool yuzdeYazilir = true;
    // "%" before the value ("%12,50") or after it ("12,50%").
    bool yuzdeOnde = false;
    // The percentage from the net as printed (two decimals) instead of the net itself.
    bool yuzdeBasilanNettan = false;
    enum class Toplam {
        Sayilar,        // counts as plain numbers, net from the total counts
        NetlerToplami,  // counts as plain numbers, net the sum of the printed course nets
        SifirKontrollu, // counts "-" when zero, blanks the sum of the printed blanks, net from the counts
    };
    Toplam toplam = Toplam::Sayilar;
    // A total net of 0 prints "0,00" instead of "-"; with no questions at all the total net and
    // percentage stay empty.
    bool toplamNetSifirYazilir = false;

    // sutun == sutunlar.size(): the total (none when toplamOnek is empty). Empty: no such cell.
    QString alan(size_t sutun, int satir) const;
};

// Where a card draws its table (twips within the section).
struct PuanTablosuYeri {
    QString koseAdi{}; // the empty top left cell
    QStringList baslikAdlari{}, basliklar{}; // column heads, the total's last
    QStringList satirAdlari{}, satirBasliklari{};
    std::vector<double> sollar{}, genislikler{}; // per column, the total's last
    double etiketSol = 0, etiketGenislik = 1380;
    double baslikUst = 0, baslikYukseklik = 285;
    double ilkSatir = 300, satirAraligi = 270, hucreYukseklik = 285;
    QString yazi = QStringLiteral("Arial");
    double punto = 8.5;

    // Adds a column head (the total's last).
    void sutun(const QString& ad, const QString& baslik, double sol, double genislik)
    {
        baslikAdlari << ad;
        basliklar << baslik;
        sollar.push_back(sol);
        genislikler.push_back(genislik);
    }
};

void PuanTablosuYerlestir(report::Section& bolum, const PuanTablosuDuzeni& duzen, const PuanTablosuYeri& yer);

// Fills the table for one student: `dersler` row 1 holds the keyed questions per course code,
// `hucre(sutun)` reads a cell of the student's list row by value.
void PuanTablosunuDoldur(report::Report& kart, const PuanTablosuDuzeni& duzen, const GridTable& dersler,
                         const std::function<double(int)>& hucre);

// A framed text cell as the cards draw them.
report::Control& KartKutusu(report::Section& bolum, const QString& ad, QRectF yer, const QString& metin,
                            const QString& yazi, double punto, bool kalin = false, bool cerceve = true);
