// The bulk mail's transport: 500 messages, each with a 100 KB PDF, over one connection to the
// loopback SMTP server, through the sender component; beside the raw cost of the same MIME
// messages sent with bare libcurl calls over one reused connection.
#include "HamSinir.h"
#include "platform/mail/vbSendMail.h"
#include "support/SmtpTestSunucusu.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include "Calistir.h"

namespace {

const int kIleti = bench::boyut(500, 5);

QString pdfYaz(const QTemporaryDir& dizin)
{
    QByteArray veri("%PDF-1.4\n");
    while (veri.size() < 100 * 1024)
        veri.append(char(veri.size() * 37 % 256));
    QFile f(dizin.filePath(QStringLiteral("karne.pdf")));
    f.open(QIODevice::WriteOnly);
    f.write(veri);
    return f.fileName();
}

void kendi(int port, const QString& pdf)
{
    mail::vbSendMail m;
    m.SMTPHost = QStringLiteral("127.0.0.1");
    m.SMTPPort = port;
    m.from = QStringLiteral("okul@okul.test");
    m.FromDisplayName = QStringLiteral("Okul Müdürlüğü");
    m.Attachment = pdf;
    int basarili = 0;
    QObject::connect(&m, &mail::vbSendMail::SendSuccesful, [&basarili] { ++basarili; });
    m.Connect();
    for (int i = 0; i < kIleti; ++i) {
        m.Recipient = QStringLiteral("veli%1@ev.test").arg(i);
        m.RecipientDisplayName = QStringLiteral("%1 - Öğrenci").arg(i);
        m.Subject = QStringLiteral("Öğrencinin 05.03.2026 tarihli LGS Sınav Sonucu");
        m.Send();
    }
    m.Disconnect();
    if (basarili != kIleti)
        qFatal("only %d messages went", basarili);
}

void ham(int port, const QString& pdf)
{
    CURL* e = curl_easy_init();
    const QByteArray url = "smtp://127.0.0.1:" + QByteArray::number(port);
    const QByteArray dosya = QFile::encodeName(pdf);
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, "<okul@okul.test>");
    for (int i = 0; i < kIleti; ++i) {
        const QByteArray alici = "<veli" + QByteArray::number(i) + "@ev.test>";
        curl_slist* rcpt = curl_slist_append(nullptr, alici.constData());
        curl_slist* basliklar = curl_slist_append(nullptr, "Subject: =?windows-1254?B?1nJlbmNp?=");
        basliklar = curl_slist_append(basliklar, ("To: " + alici).constData());
        basliklar = curl_slist_append(basliklar, "From: \"Okul\" <okul@okul.test>");
        curl_mime* mime = curl_mime_init(e);
        curl_mimepart* p = curl_mime_addpart(mime);
        curl_mime_data(p, "", 0);
        curl_mime_type(p, "text/plain; charset=UTF-8");
        p = curl_mime_addpart(mime);
        curl_mime_filedata(p, dosya.constData());
        curl_mime_type(p, "application/pdf");
        curl_mime_encoder(p, "base64");
        curl_easy_setopt(e, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, basliklar);
        curl_easy_setopt(e, CURLOPT_MIMEPOST, mime);
        if (curl_easy_perform(e) != CURLE_OK)
            qFatal("raw send failed");
        curl_mime_free(mime);
        curl_slist_free_all(basliklar);
        curl_slist_free_all(rcpt);
    }
    curl_easy_cleanup(e);
}

void BM_TopluEPosta(benchmark::State& state)
{
    QTemporaryDir dizin;
    const QString pdf = pdfYaz(dizin);
    for (auto _ : state) {
        double k = 0, h = 0;
        {
            SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
            k = bench::sure([&] { kendi(sunucu.port(), pdf); });
        }
        {
            SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
            h = bench::sure([&] { ham(sunucu.port(), pdf); });
        }
        bench::oranYaz(state, k, h);
    }
}
BENCHMARK(BM_TopluEPosta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return bench::calistir(argc, argv);
}
