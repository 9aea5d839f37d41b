#pragma once

#include <QRectF>
#include <vector>

namespace report {
class Section;
}

// One control of a card as a layout table lists it: its name, text, place and look.
struct KartKontrolu {
    enum Tur { Etiket, Alan, Kutu, Gizli };
    const char* ad;
    const char* metin;
    QRectF yer;
    Tur tur = Etiket;
    bool kalin = false;
};
// Adds the controls to the section: labels and fields in the card's font, framed boxes, and
// hidden fields (filled, never printed).
void KartKontrolleriEkle(report::Section& bolum, const std::vector<KartKontrolu>& kontroller, double punto = 8.5);
