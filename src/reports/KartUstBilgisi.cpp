#include "reports/KartUstBilgisi.h"

#include "platform/report/Report.h"
#include "reports/KartPuanTablosu.h"

#include <algorithm>

void KartUstBilgisiYerlestir(report::Section& g, const KartUstBilgisi& b)
{
    const double w = b.genislik;
    g.addTextBox(QStringLiteral("fld_dersanead"), {0, 15, w, 285}).setFont(b.yazi, b.punto, true);
    g.control(QStringLiteral("fld_dersanead"))->border.width = 10;
    report::Control& baslik = g.addTextBox(QStringLiteral("lbl222"), {0, 345, w, 300}, b.baslik);
    baslik.setFont(b.yazi, 10, true);
    baslik.alignment = Qt::AlignCenter;
    report::Control& tarih = g.addTextBox(b.tarihAlani, {w - 2000, 360, 1980, 285});
    tarih.setFont(b.yazi, b.punto, true);
    tarih.alignment = Qt::AlignRight | Qt::AlignVCenter;

    // Student box.
    KartKutusu(g, b.kimlikKutusu, {45, 720, 4035, 960}, {}, b.yazi, b.punto).kind = report::ControlKind::TextBox;
    struct Satir {
        QString baslik, iki, alan, metin;
        double sol, ust, baslikGenislik, alanGenislik;
    };
    const Satir satirlar[] = {
        // The name runs to the box's frame: a 30-letter name needs its last 15 twips. It stands
        // 45 twips under the frame, where the accents of "Ö" and "İ" keep off its line.
        {"Label1", "Label4", b.adAlani, "Adı Soyadı", 75, 765, 1110, 2760},
        {"Label2", "Label5", "numara", "Numarası", 75, 1050, 1110, 900},
        {"Label3", "Label6", "snf", "Sınıfı", 75, 1350, 1110, 900},
        {b.kodBaslik, b.kodIki, "snvKod", "Sınav Kodu", 2235, 1050, 1000, 700},
        {b.ktpBaslik, b.ktpIki, "ktp", "Kitapçık", 2235, 1350, 1000, 700},
    };
    for (const Satir& s : satirlar) {
        g.addLabel(s.baslik, {s.sol, s.ust, s.baslikGenislik, 285}, s.metin).setFont(b.yazi, b.punto, true);
        report::Control& iki = g.addLabel(s.iki, {s.sol + s.baslikGenislik, s.ust, 105, 285}, QStringLiteral(":"));
        iki.setFont(QStringLiteral("Arial"), 9, true);
        iki.alignment = Qt::AlignHCenter | Qt::AlignTop;
        g.addTextBox(s.alan, {s.sol + s.baslikGenislik + 120, s.ust, s.alanGenislik, 285}).setFont(b.yazi, b.punto, true);
    }

    // Score box: the score, then the general and the class rank, each a quarter of the rest; on
    // the narrow cards a rank column keeps room for a rank of a chain's exam ("12345/23456": 993
    // in Tahoma 8.5) and the score column takes what is left.
    const double puanSol = 4170;
    constexpr double EnDarSira = 1025;
    const double sira = std::max((w - puanSol) / 4, EnDarSira);
    const double puanGenisligi = w - puanSol - 2 * sira;
    const double genelSol = puanSol + puanGenisligi, sinifSol = genelSol + sira;
    KartKutusu(g, b.puanKutusu, {puanSol, 720, puanGenisligi, 960}, {}, b.yazi, b.punto);
    KartKutusu(g, b.genelKutu, {genelSol, 720, sira, 960}, b.genelMetin, QStringLiteral("Arial"), b.punto, true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    KartKutusu(g, b.sinifKutu, {sinifSol, 720, sira, 960}, b.sinifMetin, QStringLiteral("Arial"), b.punto, true).alignment =
        Qt::AlignHCenter | Qt::AlignTop;
    struct Puan {
        QString baslik, metin, puan, genel, sinif;
        double ust;
        bool gorunur;
    };
    QList<Puan> puanlar{{"Label31", b.puanMetin, "puan2", "dersaneTM", "sinifTM", 1110, true}};
    if (b.fmSatiri)
        puanlar.prepend({"Label30", "FM PUANI", "puan", "dersaneFM", "sinifFM", 1095, false});
    for (const Puan& p : puanlar) {
        // The caption has 1140 twips where the column allows; the score takes the rest of its
        // column from the caption's end, and holds a three-digit score in bold ("412,350": 703)
        // on the narrow cards too, where the caption gives up what the score needs.
        const double etiket = std::min(1140.0, puanGenisligi - 60 - 710);
        QList<report::Control*> satir{&g.addLabel(p.baslik, {puanSol + 45, p.ust, etiket, 285}, p.metin),
                                      &g.addTextBox(p.puan, {puanSol + etiket + 45, p.ust, puanGenisligi - etiket - 60, 285}),
                                      &g.addTextBox(p.genel, {genelSol + 15, p.ust, sira - 30, 285}),
                                      &g.addTextBox(p.sinif, {sinifSol + 15, p.ust, sira - 30, 285})};
        for (report::Control* c : satir) {
            c->setFont(b.yazi, b.punto, c == satir.first());
            c->visible = p.gorunur;
            if (c != satir.first())
                c->alignment = Qt::AlignCenter;
        }
    }
}

void DolguVer(report::Report& kart, const QStringList& adlar, const QColor& renk)
{
    for (const QString& ad : adlar)
        if (report::Control* c = kart.control(ad)) {
            c->backColor = renk;
            c->transparent = false;
        }
}
