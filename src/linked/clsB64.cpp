#include "linked/clsB64.h"

#include "platform/cipher/Base64Cekirdek.h"
#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>

namespace {

const cipher::Base64Alfabesi& alfabe()
{
    static const cipher::Base64Alfabesi a;
    return a;
}

// The value of a symbol byte; any other byte stands for 0.
int deger(const QByteArray& b, qsizetype i)
{
    return i < b.size() ? std::max(0, alfabe().deger(QLatin1Char(b[i]))) : 0;
}

} // namespace

void clsB64::Load(const QString& strPathName, QByteArray& pbArrayOutput) const
{
    QFile f(Fs::resolve(strPathName));
    if (!f.open(QIODevice::ReadOnly))
        throw PlatformError(53, QStringLiteral("File not found: ") + f.fileName(), f.fileName());
    pbArrayOutput = f.readAll();
}

void clsB64::Save(const QByteArray& pbArrayInput, const QString& strPathName) const
{
    Fs::writeFileAtomic(Fs::resolve(strPathName), pbArrayInput);
}

void clsB64::SaveStr(const QStringList& ptArrayInput, const QString& strPathName) const
{
    Fs::writeFileAtomic(Fs::resolve(strPathName), codepage::encode1254(ptArrayInput.join(QString())));
}

void clsB64::StringToByteArray(const QString& strIn, QByteArray& pbArrayOutput) const
{
    pbArrayOutput = codepage::encode1254(strIn);
}

void clsB64::ByteArrayToString(const QByteArray& pbArrayInput, QString& strOut) const
{
    strOut = codepage::decode1254(pbArrayInput);
}

void clsB64::Encode(const QByteArray& pbArrayInput, QByteArray& pbArrayOutput) const
{
    pbArrayOutput = alfabe().kodla(pbArrayInput).toLatin1();
}

void clsB64::Decode(const QByteArray& pbArrayInput, QByteArray& pbArrayOutput) const
{
    const qsizetype n = pbArrayInput.size();
    int kismi = 0;
    qsizetype tam = n;
    if (n > 0 && pbArrayInput.endsWith('=')) {
        kismi = n > 1 && pbArrayInput[n - 2] == '=' ? 1 : 2;
        tam = std::max<qsizetype>(0, n - 4);
    }
    pbArrayOutput.clear();
    for (qsizetype i = 0; i + 4 <= tam; i += 4) {
        const int A = deger(pbArrayInput, i), B = deger(pbArrayInput, i + 1), C = deger(pbArrayInput, i + 2),
                  D = deger(pbArrayInput, i + 3);
        pbArrayOutput += char(A * 4 + B / 16);
        pbArrayOutput += char((B * 16) % 256 + C / 4);
        pbArrayOutput += char((C * 64) % 256 + D);
    }
    if (kismi > 0) {
        const qsizetype s = std::max<qsizetype>(0, n - 4);
        const int A = deger(pbArrayInput, s), B = deger(pbArrayInput, s + 1), C = deger(pbArrayInput, s + 2);
        pbArrayOutput += char(A * 4 + B / 16);
        if (kismi == 2)
            pbArrayOutput += char((B * 16) % 256 + C / 4);
    }
}

void clsB64::Span(const QByteArray& pbArrayInput, QStringList& ptArrayOutput, int& SpanSize, const QString& SpanSeparator) const
{
    if (SpanSize == 0)
        SpanSize = 76;
    ptArrayOutput.clear();
    for (qsizetype i = 0; i < pbArrayInput.size(); i += SpanSize)
        ptArrayOutput << codepage::decode1254(pbArrayInput.mid(i, SpanSize)) + SpanSeparator;
}

void clsB64::Unspan(const QStringList& ptArrayInput, QByteArray& pbArrayOutput, int& SpanSize, const QString& SpanSeparator) const
{
    if (SpanSize == 0)
        SpanSize = 76;
    pbArrayOutput.clear();
    if (ptArrayInput.isEmpty())
        return;
    const qsizetype L = ptArrayInput.last().size() - SpanSeparator.size();
    const bool kisaSon = L < SpanSize;
    const qsizetype tamSatir = ptArrayInput.size() - (kisaSon ? 1 : 0);
    const auto satirBaytlari = [&SpanSeparator](const QString& satir, qsizetype boy) {
        QString metin = satir;
        if (!SpanSeparator.isEmpty()) {
            const qsizetype ayrac = satir.indexOf(SpanSeparator);
            if (ayrac < 0)
                throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));
            metin = satir.left(ayrac);
        }
        QByteArray b = codepage::encode1254(metin).left(boy);
        return b + QByteArray(boy - b.size(), '\0');
    };
    for (qsizetype i = 0; i < tamSatir; ++i)
        pbArrayOutput += satirBaytlari(ptArrayInput[i], SpanSize);
    if (kisaSon && L > 0)
        pbArrayOutput += satirBaytlari(ptArrayInput.last(), L);
}

QString clsB64::StringArrayToString(const QStringList& pbIn) const
{
    return pbIn.join(QString());
}
