#pragma once

// A box of a layout printed alone with a value of a test's choosing: the layout as it runs, the
// boxes of users' texts it holds, and a report of the box's section under the layout's page
// header and its first group's heading. The sweeps over every layout's boxes share it.

#include "TumYerlesimler.h"

#include "reports/KitTestRoot.h"
#include "reports/RaporGrafigi.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>

namespace kutusu {

using report::Control;
using report::Section;
using report::SectionKind;

// A growing box of a layout: the layout, the section and the box by name.
struct Kutu {
    Yerlesim yerlesim;
    int besDers; // the exam family it is printed for
    QString bolum;
    QString ad;
    const char* yerlesimAdi = nullptr;
};

inline bool govdede(SectionKind k)
{
    return k != SectionKind::PageHeader && k != SectionKind::PageFooter;
}

inline void kopyala(const Section& kaynak, Section& hedef)
{
    hedef.visible = kaynak.visible;
    hedef.keepTogether = kaynak.keepTogether;
    hedef.repeatOnEveryPage = kaynak.repeatOnEveryPage;
    for (const auto& c : kaynak.controls())
        hedef.add(std::make_unique<Control>(*c));
}

// The layout's page, page header and footer, its first group's heading and the section of the
// box, with room above it on the first page: the box's value the only one that grows.
class KutuRaporu : public report::Report {
public:
    // `buyut`: the box is made to grow; otherwise it keeps what its layout made of it.
    // `satirlarla`: a box of a page's or a group's heading prints over the layout's rows, as the
    // heading does, so that what it pushes can be seen against what follows it.
    KutuRaporu(const report::Report& kaynak, const Kutu& kutu, QString deger, double ustte, bool buyut = true,
               bool satirlarla = false)
        : Report(QStringLiteral("ar_kutu")), m_deger(std::move(deger))
    {
        pageSetup = kaynak.pageSetup;
        printWidth = kaynak.printWidth;
        layoutKind = kaynak.layoutKind;
        // Room above the box's section, as a heading that is only room, a part of the body left
        // between the page's header and footer.
        double govde = pageSetup.pageSize().height() - pageSetup.topMargin - pageSetup.bottomMargin;
        for (const auto& s : kaynak.sections())
            if (s->kind() == SectionKind::PageHeader || s->kind() == SectionKind::PageFooter)
                govde -= s->height;
        if (ustte > 0)
            addGroup(QStringLiteral("Bosluk"), QStringLiteral("bosluk"), ustte * govde, QString());
        const Section* kendi = kaynak.section(kutu.bolum);
        const bool baslikta = kendi->kind() == SectionKind::PageHeader || kendi->kind() == SectionKind::GroupHeader;
        const Section* satirlar = nullptr;
        for (const auto& s : kaynak.sections())
            if (satirlarla && baslikta && s->kind() == SectionKind::Detail)
                satirlar = s.get();
        // Over the rows a group's heading with the box is the group printed, else the first.
        const Section* grup = satirlar && kendi->kind() == SectionKind::GroupHeader ? kendi : nullptr;
        if (grup) {
            m_grup = &addGroup(grup->name(), grup->groupField, grup->height, QString());
            kopyala(*grup, *m_grup);
        }
        for (const auto& s : kaynak.sections()) {
            if (s->kind() == SectionKind::PageHeader || s->kind() == SectionKind::PageFooter)
                kopyala(*s, addSection(s->kind(), s->name(), s->height));
            else if (s->kind() == SectionKind::GroupHeader && !grup && s.get() != kendi) {
                grup = s.get();
                m_grup = &addGroup(s->name(), s->groupField, s->height, QString());
                kopyala(*s, *m_grup);
            }
        }
        // A group's own sections print as a line of the body, a report's header after the room
        // above it, as its footer does; a group's heading with the box is the box's section.
        const SectionKind tur = kendi->kind() == SectionKind::GroupHeader || kendi->kind() == SectionKind::GroupFooter
                                    ? SectionKind::Detail
                                : kendi->kind() == SectionKind::ReportHeader ? SectionKind::ReportFooter
                                                                             : kendi->kind();
        if (satirlar)
            kopyala(*satirlar, addSection(SectionKind::Detail, satirlar->name(), satirlar->height));
        else if (kendi->kind() != SectionKind::PageHeader) // copied with the page
            kopyala(*kendi, addSection(tur, kendi->name(), kendi->height));
        m_kutu = control(kutu.ad);
        m_kutu->canGrow = m_kutu->canGrow || buyut;
        m_kutu->visible = true;
    }
    void fetchData(bool& eof) override
    {
        eof = m_verildi;
        if (eof)
            return;
        m_verildi = true;
        if (m_grup)
            fields().setValue(m_grup->groupField, QStringLiteral("Grup"));
        if (!m_kutu->dataField.isEmpty() && fields().contains(m_kutu->dataField))
            fields().setValue(m_kutu->dataField, m_deger);
        m_kutu->text = m_deger;
    }
    Control* kutu() const { return m_kutu; }

private:
    QString m_deger;
    Section* m_grup = nullptr;
    Control* m_kutu = nullptr;
    bool m_verildi = false;
};


// The layout as it stands when it runs, its page and run-time boxes set by its start: run once
// over its empty sources. The cards run only over their window's students; their page is theirs
// from the start.
inline std::unique_ptr<report::Report> calisan(KitTestRoot& kok, const Yerlesim& yerlesim)
{
    auto rapor = yerlesim();
    if (const auto* kart = dynamic_cast<KartCercevesi*>(rapor.get())) {
        const KartCercevesi::Ayarlar& a = kart->ayarlar();
        rapor->pageSetup.orientation = a.yon;
        rapor->pageSetup.leftMargin = a.sol;
        rapor->pageSetup.topMargin = a.ust;
        rapor->pageSetup.rightMargin = a.sag;
        rapor->pageSetup.bottomMargin = a.alt;
    } else {
        kok.toolbarKurulur();
        rapor->run();
    }
    return rapor;
}

// The boxes of a layout whose text comes from outside it (a name, a class, the school's texts, a
// topic, an exam's description): a data field, a text its run set there, or a box laid out empty
// for its rows' texts, save one that frames other boxes. `tasarim` is the layout as made, `rapor`
// as it runs. A chart's labels are laid out by the chart.
inline std::vector<std::pair<const Section*, const Control*>> kullaniciKutulari(const report::Report& tasarim,
                                                                          const report::Report& rapor)
{
    std::vector<std::pair<const Section*, const Control*>> kutular;
    const QList<RaporGrafigi*> grafikler = rapor.findChildren<RaporGrafigi*>();
    const auto grafigin = [&](const Section& b, const Control& c) {
        return std::any_of(grafikler.begin(), grafikler.end(), [&](const RaporGrafigi* g) {
            const QString& cubuk = g->cubuk(1, 1).name;
            return &g->bolum() == &b && c.name.startsWith(cubuk.left(cubuk.indexOf(QLatin1String("Cubuk"))));
        });
    };
    for (const auto& b : rapor.sections())
        for (const auto& c : b->controls()) {
            // A box laid above its section's top heads a continued page, where it prints; a
            // box of no width carries its group's key.
            if (grafigin(*b, *c) || c->top() < 0 || c->rect.width() <= 0)
                continue;
            const Control* ilk = tasarim.control(c->name);
            const bool bos = ilk && ilk->text.trimmed().isEmpty() &&
                             std::none_of(b->controls().begin(), b->controls().end(), [&](const auto& u) {
                                 return u != c && u->isText() && c->rect.contains(u->rect.center());
                             });
            if (b->kind() == SectionKind::PageFooter || !c->isText() || c->fixedPlaces || c->lineHeight > 0 ||
                !c->pageFormat.isEmpty() || (c->dataField.isEmpty() && ilk && ilk->text == c->text && !bos))
                continue;
            kutular.emplace_back(b.get(), c.get());
        }
    return kutular;
}

// The layout of a row's box as it runs: each layout is made and run once for the rows of all its
// boxes, which only copy it.
inline const report::Report& calisanYerlesim(KitTestRoot& kok, const Kutu& kutu)
{
    static std::map<QString, std::unique_ptr<report::Report>> yapilan;
    std::unique_ptr<report::Report>& kaynak = yapilan[QString::fromUtf8(kutu.yerlesimAdi)];
    if (!kaynak)
        kaynak = calisan(kok, kutu.yerlesim);
    return *kaynak;
}

// Each box of users' texts of every flowing layout, as a row's box, with its section and the
// layout as it runs; how many there were.
inline int akanKutular(const std::function<void(const Kutu&, const Section&, const report::Report&)>& her)
{
    KitTestRoot kok;
    int kutular = 0;
    for (const tum::Satir& s : tum::yerlesimler()) {
        ctx().BesDers = quint8(s.besDers);
        const auto tasarim = s.yerlesim();
        // A fixed layout fits its texts inside their boxes (fixedLayoutsKeepEveryFieldInItsPlace).
        if (tasarim->layoutKind == report::LayoutKind::Fixed)
            continue;
        const auto rapor = calisan(kok, s.yerlesim);
        for (const auto& [b, c] : kullaniciKutulari(*tasarim, *rapor)) {
            ++kutular;
            her(Kutu{s.yerlesim, s.besDers, b->name(), c->name, s.ad}, *b, *rapor);
        }
    }
    return kutular;
}

// A row of the column "kutu" named by the layout, the section and the box.
inline void kutuSatiri(const Kutu& kutu)
{
    QTest::addRow("%s %s.%s", kutu.yerlesimAdi, qPrintable(kutu.bolum), qPrintable(kutu.ad)) << kutu;
}

} // namespace kutusu

Q_DECLARE_METATYPE(kutusu::Kutu)
