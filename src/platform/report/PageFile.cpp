#include "platform/report/PageFile.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/WholeFile.h"

#include <QDataStream>
#include <QFile>

namespace report {

namespace {

constexpr quint32 Magic = 0x52504731; // "RPG1"
// Version 2 adds the rows of fixed places, version 3 the boxes of fixed layouts; a file of an
// earlier version has none.
constexpr quint16 Version = 3;

QDataStream& operator<<(QDataStream& out, const Border& b) { return out << b.width << b.color; }
QDataStream& operator>>(QDataStream& in, Border& b) { return in >> b.width >> b.color; }

void write(QDataStream& out, const Page& page)
{
    // Looks are written once each and referred to by number.
    std::vector<const TextStyle*> styles;
    const auto styleIndex = [&](const TextStyle* s) {
        const auto it = std::find(styles.begin(), styles.end(), s);
        return quint32(it - styles.begin());
    };
    for (const TextItem* t : page.texts())
        if (styleIndex(t->style.get()) == styles.size())
            styles.push_back(t->style.get());
    out << page.size << quint32(styles.size());
    for (const TextStyle* s : styles)
        out << s->font << s->foreColor << s->backColor << s->opaque << qint32(s->alignment) << s->wrap << s->border
            << s->fixedPlaces << s->fitted;
    out << quint32(page.items.size());
    for (const PageItem& item : page.items) {
        out << quint8(item.index());
        if (const auto* t = std::get_if<TextItem>(&item))
            out << t->rect << t->text << styleIndex(t->style.get());
        else if (const auto* l = std::get_if<LineItem>(&item))
            out << l->line << l->width << l->color;
        else if (const auto* s = std::get_if<ShapeItem>(&item))
            out << s->rect << quint8(s->kind) << s->lineWidth << s->lineColor << s->fillColor;
        else if (const auto* i = std::get_if<ImageItem>(&item))
            out << i->rect << i->image << quint8(i->sizeMode);
    }
}

Page read(QDataStream& in, quint16 version)
{
    Page page;
    quint32 styleCount = 0;
    in >> page.size >> styleCount;
    std::vector<std::shared_ptr<const TextStyle>> styles;
    for (quint32 i = 0; i < styleCount && in.status() == QDataStream::Ok; ++i) {
        TextStyle s;
        qint32 alignment = 0;
        in >> s.font >> s.foreColor >> s.backColor >> s.opaque >> alignment >> s.wrap >> s.border;
        if (version >= 2)
            in >> s.fixedPlaces;
        if (version >= 3)
            in >> s.fitted;
        s.alignment = alignment;
        styles.push_back(std::make_shared<const TextStyle>(std::move(s)));
    }
    quint32 count = 0;
    in >> count;
    for (quint32 n = 0; n < count && in.status() == QDataStream::Ok; ++n) {
        quint8 kind = 0;
        in >> kind;
        switch (kind) {
        case 0: {
            TextItem t;
            quint32 style = 0;
            in >> t.rect >> t.text >> style;
            if (style >= styles.size())
                in.setStatus(QDataStream::ReadCorruptData);
            else
                t.style = styles[style];
            page.items.emplace_back(std::move(t));
            break;
        }
        case 1: {
            LineItem l;
            in >> l.line >> l.width >> l.color;
            page.items.emplace_back(l);
            break;
        }
        case 2: {
            ShapeItem s;
            quint8 shape = 0;
            in >> s.rect >> shape >> s.lineWidth >> s.lineColor >> s.fillColor;
            s.kind = ShapeKind(std::min<quint8>(shape, quint8(ShapeKind::RoundRect)));
            page.items.emplace_back(s);
            break;
        }
        case 3: {
            ImageItem i;
            quint8 mode = 0;
            in >> i.rect >> i.image >> mode;
            i.sizeMode = SizeMode(std::min<quint8>(mode, quint8(SizeMode::Zoom)));
            page.items.emplace_back(std::move(i));
            break;
        }
        default: in.setStatus(QDataStream::ReadCorruptData);
        }
    }
    return page;
}

[[noreturn]] void fail(int number, const QString& what, const QString& path)
{
    throw PlatformError(number, QStringLiteral("%1: %2").arg(what, path), path);
}

} // namespace

void savePages(const PageList& pages, const QString& path)
{
    WholeFile file(path);
    if (!file.open())
        throw Fs::writeError(path, file.systemError(), file.reason());
    QDataStream out(&file.device());
    out.setVersion(QDataStream::Qt_6_4);
    out << Magic << Version << quint32(pages.count());
    for (const Page& page : pages)
        write(out, page);
    if (out.status() != QDataStream::Ok)
        fail(75, QStringLiteral("Path/File access error"), path);
    if (!file.commit())
        throw Fs::writeError(path, file.systemError(), file.reason());
}

PageList loadPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(53, QStringLiteral("File not found"), path);
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    if (magic != Magic || version < 1 || version > Version)
        fail(321, QStringLiteral("Invalid file format"), path);
    PageList pages;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        pages.append(read(in, version));
    if (in.status() != QDataStream::Ok)
        fail(321, QStringLiteral("Invalid file format"), path);
    pages.commit();
    return pages;
}

} // namespace report
