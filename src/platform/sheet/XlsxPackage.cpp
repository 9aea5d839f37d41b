#include "platform/sheet/XlsxPackage.h"

#include "platform/error/PlatformError.h"
#include "platform/zip/ZipNedeni.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>

#include <zip.h>

namespace {

constexpr int kOkunamadi = 1004;

// One part of the package as a sequential device. It stops with an error instead of handing out
// more than the part declares or than the limit allows; the reader then sees a premature end.
class ParcaAkisi : public QIODevice {
public:
    ParcaAkisi(zip_file_t* dosya, qint64 beyan) : m_dosya(dosya), m_beyan(beyan) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    // Why the part stopped before its end; empty while it reads well.
    const QString& hata() const { return m_hata; }
    // Why the part was not whole; empty when every declared byte came and no more.
    QString eksik() const
    {
        if (!m_hata.isEmpty())
            return m_hata;
        return m_okunan == m_beyan ? QString() : QStringLiteral("parça bildirdiğinden kısa");
    }
    // Reads what the consumer left, so that the size and checksum of the whole part are checked.
    void sonunaKadar()
    {
        char tampon[16384];
        while (m_hata.isEmpty() && readData(tampon, sizeof tampon) > 0) {
        }
    }

protected:
    qint64 readData(char* veri, qint64 azami) override
    {
        if (!m_hata.isEmpty())
            return -1;
        // One byte past the declared size is enough to know that the part lies about it.
        azami = std::min(azami, m_beyan - m_okunan + 1);
        const zip_int64_t n = zip_fread(m_dosya, veri, zip_uint64_t(azami));
        if (n < 0) {
            m_hata = zipOkumaNedeni(zip_error_code_zip(zip_file_get_error(m_dosya)));
            return -1;
        }
        m_okunan += n;
        if (m_okunan > m_beyan) {
            m_hata = QStringLiteral("parça bildirdiğinden uzun");
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_dosya;
    qint64 m_beyan;
    qint64 m_okunan = 0;
    QString m_hata;
};

quint32 u32(const QByteArray& b, qsizetype i)
{
    return quint32(quint8(b[i])) | quint32(quint8(b[i + 1])) << 8 | quint32(quint8(b[i + 2])) << 16
           | quint32(quint8(b[i + 3])) << 24;
}

quint16 u16(const QByteArray& b, qsizetype i)
{
    return quint16(quint8(b[i]) | quint8(b[i + 1]) << 8);
}

// Why the archive could not be opened, in words: a part whose declared size no reader takes,
// found in the central directory by hand (a 32-bit size of all ones asks for a 64-bit size that
// the archive does not hold, and the library then does not open it), or the library's cause.
QString acilmamaNedeni(const QByteArray& bayt, qint64 sinir, int hata)
{
    const qsizetype son = bayt.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (son >= 0 && son + 22 <= bayt.size()) {
        qsizetype i = u32(bayt, son + 16);
        for (int n = u16(bayt, son + 10); n > 0 && i >= 0 && i + 46 <= bayt.size() && u32(bayt, i) == 0x02014b50; --n) {
            const quint32 boyut = std::max(u32(bayt, i + 20), u32(bayt, i + 24));
            const int adBoyu = u16(bayt, i + 28);
            const QString ad = QString::fromUtf8(bayt.mid(i + 46, adBoyu));
            if (qint64(boyut) > sinir)
                return QStringLiteral("%1: %2 bayt, en fazla %3 bayt okunur").arg(ad).arg(boyut).arg(sinir);
            i += 46 + adBoyu + u16(bayt, i + 30) + u16(bayt, i + 32);
        }
    }
    switch (hata) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("zip: zip arşivi değil");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        return QStringLiteral("zip: dosya okunamadı");
    case ZIP_ER_MEMORY:
        return QStringLiteral("zip: bellek yetmedi");
    default:
        return QStringLiteral("zip: arşivin dizini bozuk (hata %1)").arg(hata);
    }
}

} // namespace

XlsxPackage::XlsxPackage(const QString& path, qint64 partLimit) : m_name(path), m_partLimit(partLimit)
{
    int hata = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &hata);
    if (!m_zip) {
        QFile dosya(path);
        fail(acilmamaNedeni(dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray(), m_partLimit, hata));
    }
}

XlsxPackage::XlsxPackage(const QByteArray& bytes, const QString& name, qint64 partLimit)
    : m_name(name), m_bytes(bytes), m_partLimit(partLimit)
{
    zip_error_t hata;
    zip_error_init(&hata);
    zip_source_t* kaynak = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &hata);
    if (kaynak)
        m_zip = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
    if (kaynak && !m_zip)
        zip_source_free(kaynak);
    const int kod = zip_error_code_zip(&hata);
    zip_error_fini(&hata);
    if (!m_zip)
        fail(acilmamaNedeni(m_bytes, m_partLimit, kod));
}

XlsxPackage::~XlsxPackage()
{
    if (m_zip)
        zip_discard(m_zip);
}

void XlsxPackage::fail(const QString& why) const
{
    throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabı okunamadı (%1): %2").arg(why, m_name), m_name);
}

bool XlsxPackage::has(const QString& part) const
{
    return zip_name_locate(m_zip, part.toUtf8().constData(), 0) >= 0;
}

QStringList XlsxPackage::partNames() const
{
    QStringList adlar;
    const zip_int64_t n = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* ad = zip_get_name(m_zip, zip_uint64_t(i), 0))
            adlar << QString::fromUtf8(ad);
    return adlar;
}

void XlsxPackage::read(const QString& part, const std::function<void(QIODevice&)>& use) const
{
    const QByteArray ad = part.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(m_zip, ad.constData(), 0, &st) != 0)
        fail(part + QStringLiteral(": çalışma kitabında bu parça yok"));
    if (!(st.valid & ZIP_STAT_SIZE))
        fail(part + QStringLiteral(": parçanın boyu arşivde yazılı değil"));
    if (st.size > zip_uint64_t(m_partLimit))
        fail(QStringLiteral("%1: %2 bayt, en fazla %3 bayt okunur").arg(part).arg(st.size).arg(m_partLimit));
    zip_file_t* dosya = zip_fopen(m_zip, ad.constData(), 0);
    if (!dosya)
        fail(part + QStringLiteral(": ") + zipOkumaNedeni(zip_error_code_zip(zip_get_error(m_zip))));
    struct Kapat {
        zip_file_t* f;
        ~Kapat() { zip_fclose(f); }
    } kapat{dosya};
    ParcaAkisi akis(dosya, qint64(st.size));
    try {
        use(akis);
    } catch (const PlatformError&) {
        // A reader that stumbled on a part cut short says less than the reason it was cut.
        if (!akis.hata().isEmpty())
            fail(part + QStringLiteral(": ") + akis.hata());
        throw;
    }
    akis.sonunaKadar();
    const QString eksik = akis.eksik();
    if (!eksik.isEmpty())
        fail(part + QStringLiteral(": ") + eksik);
}
