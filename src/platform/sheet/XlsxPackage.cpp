#include "platform/sheet/XlsxPackage.h"

#include "platform/error/PlatformError.h"

#include <QFile>
#include <QIODevice>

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
            m_hata = QString::fromUtf8(zip_file_strerror(m_dosya));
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

} // namespace

XlsxPackage::XlsxPackage(const QString& path, qint64 partLimit) : m_name(path), m_partLimit(partLimit)
{
    int hata = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &hata);
    if (!m_zip)
        fail(QStringLiteral("zip"));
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
    zip_error_fini(&hata);
    if (!m_zip)
        fail(QStringLiteral("zip"));
}

XlsxPackage::~XlsxPackage()
{
    if (m_zip)
        zip_discard(m_zip);
}

void XlsxPackage::fail(const QString& why) const
{
    throw PlatformError(kOkunamadi, QStringLiteral("Çalışma kitabı okunamadı (%1): %2").arg(why, m_name));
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
    if (zip_stat(m_zip, ad.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        fail(part);
    if (st.size > zip_uint64_t(m_partLimit))
        fail(QStringLiteral("%1: %2 bayt, en fazla %3 bayt okunur").arg(part).arg(st.size).arg(m_partLimit));
    zip_file_t* dosya = zip_fopen(m_zip, ad.constData(), 0);
    if (!dosya)
        fail(part);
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
