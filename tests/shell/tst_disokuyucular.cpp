#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/IniAccess.h"
#include "core/ProgramSettings.h"
#include "core/TypedNumbers.h"
#include "core/WorkingContext.h"
#include "curriculum/KazanimVeritabani.h"
#include "exam/SoruBankasi.h"
#include "lists/SiraliListeCercevesi.h"
#include "messaging/AdresDefteri.h"
#include "messaging/SmtpHesabi.h"
#include "messaging/TopluEPostaAdresleri.h"
#include "optical/OkuyucuFormu.h"
#include "optical/OptikDataKlasoru.h"
#include "optical/OptikDataOkuma.h"
#include "optical/OrnekOptikDosya.h"
#include "platform/codepage/OutsideText.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"
#include "platform/ini/IniFile.h"
#include "platform/reader/KayitKaynagi.h"
#include "platform/report/Report.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "platform/xml/SaxReader.h"
#include "reports/KarneAciklama.h"
#include "reports/RaporBosluklari.h"
#include "scoring/Degerlendirme.h"
#include "support/ElYapimiXlsx.h"
#include "support/KaynakDosyalari.h"
#include "support/OkunamazDosya.h"
#include "support/XmlKodlamalari.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Every reader of a file that comes from outside, crossed with one table of outside bytes: the
// same document in every mark, byte order and coding, with a NUL, with a line of 10 MB. Each
// cell is read in a child process of limited address space, and gives the value the document
// holds, read the one way, or a Turkish refusal naming the cause. The readers are those the
// source holds: a scan of src/ finds every file that reads a file's bytes, and each must be one
// of the readers below or carry its verdict.

namespace {

const QString kDeger = QStringLiteral("T\u00fcrk\u00e7e");

QString kaynakKoku()
{
    return QStringLiteral(SINAV_FIXTURES_DIR "/../../src");
}

// One reader: the document that holds `deger` (and, when given, a line of `uzun`), and what the
// reader gives for the file at `yol`: the value it read, or its refusal.
struct Okuyucu {
    const char* ad;
    const char* dosyaAdi;
    std::function<QString(const QString& deger, const QString& uzun)> belge;
    std::function<QString(const QString& yol)> oku;
    // Rows this reader answers differently from the rest, and how: XML wants a declaration for
    // an 8-bit code page.
    QMap<QString, QString> farkli = {};
    // The size past which the reader refuses a file, as the code sets it; none for a reader that
    // takes a file of any size line by line.
    std::optional<qint64> enFazla = std::nullopt;
    // Where a refusal reaches the user and which result it changes: printed with each refused
    // row as run; the settings sweep below runs the uses themselves.
    const char* degisen = "";
};

QString hataMetni(const std::function<QString()>& adim)
{
    try {
        return adim();
    } catch (const PlatformError& e) {
        return e.description();
    }
}

const QString& klasor()
{
    static QTemporaryDir d;
    static const QString yol = d.path();
    return yol;
}

QList<Okuyucu> okuyucular()
{
    const auto satirli = [](const QString& ilk, const QString& uzun) {
        return uzun.isEmpty() ? ilk + QStringLiteral("\r\n") : ilk + QStringLiteral("\r\n") + uzun + QStringLiteral("\r\n");
    };
    const QString xmlRed = QStringLiteral("\"UTF-8\" kodlamasında geçersiz bayt dizisi");
    return {
        {"settings file (IniFile)", "ayarlar.ini",
         [=](const QString& d, const QString& u) { return satirli(QStringLiteral("[AYARLAR]\r\nDeger=") + d, u.isEmpty() ? u : u"; "_qs + u); },
         [](const QString& yol) {
             const QString red = IniFile::unreadable(yol);
             return red.isEmpty() ? IniFile::read(yol, QStringLiteral("AYARLAR"), QStringLiteral("Deger"), QString())
                                  : AyarDosyasiOkunamadiMesaji(yol, red);
         }, {}, IniFile::kLargestFile,
         "IniOkuYaz tells it once in the command where a value is used; every value of the file takes its default"},
        {"key CSV and Unicode text (SpreadsheetReader)", "anahtar.csv",
         [=](const QString& d, const QString& u) { return satirli(d + QStringLiteral(";x"), u); },
         [](const QString& yol) { return hataMetni([&] { return SpreadsheetReader(yol).cell(1, 1); }); }, {}, SpreadsheetReader::largestPart,
         "the key import window tells it; no key is imported"},
        {"question bank text (SoruBankasiDosyasi)", "banka.od",
         [=](const QString& d, const QString& u) { return satirli(d, u); },
         [](const QString& yol) { return hataMetni([&] { return SoruBankasiDosyasi(yol).value(0); }); }, {}, kSoruBankasiEnFazla,
         "the question-bank import tells it; no question is imported"},
        {"optical data file (OptikDataBaytlari)", "optik.dat",
         [=](const QString& d, const QString& u) { return satirli(d, u); },
         [](const QString& yol) {
             return hataMetni([&] {
                 QFile f(yol);
                 openForReading(f);
                 const OptikDataDosyasi dosya(OptikDataBaytlari(f));
                 QString tampon;
                 return dosya.satir(0, tampon).toString();
             });
         },
         {}, std::nullopt, "the conversion window tells it; no sheet is converted"},
        {"sample optical file (OrnekDosyaIlkSatiri)", "ornek.dat",
         [=](const QString& d, const QString& u) { return satirli(d, u); },
         [](const QString& yol) { return hataMetni([&] { return OrnekDosyaIlkSatiri(yol).value_or(QStringLiteral("<yok>")); }); },
         {}, std::nullopt, "the optical form window tells it; no sample line is shown"},
        {"bulk-mail CSV (CsvAlicilariniOku)", "toplu.csv",
         [=](const QString& d, const QString& u) { return satirli(d + QStringLiteral(";ad;veli@okul.test"), u); },
         [](const QString& yol) {
             return hataMetni([&] {
                 const QList<CsvAlici> l = CsvAlicilariniOku(yol, false);
                 return l.isEmpty() ? QStringLiteral("<yok>") : l.first().numara;
             });
         }, {}, kEnBuyukAliciDosyasi,
         "the bulk-mail window tells it; no address is taken"},
        {"reader record file (KayitKaynagi)", "kayit.txt",
         [=](const QString& d, const QString& u) { return satirli(d, u); },
         [](const QString& yol) { return hataMetni([&] { return KayitKaynagi(yol).sonraki().value_or(QString()); }); }, {}, KayitKaynagi::kEnBuyukDosya,
         "the replaying reader does not start; no sheet is read"},
        {"list parameter lines (ZKLPar.txt)", "ZKLPar.txt",
         [=](const QString& d, const QString& u) { return satirli(d, u); },
         [](const QString&) {
             return hataMetni([] { return SiraliListeCercevesi::ParametreSatirlari().section(QStringLiteral("\r\n"), 0, 0); });
         }, {}, SiraliListeCercevesi::kParametreDosyasiEnFazla,
         "the ranked list tells it; the list prints without its means and deviations"},
        {"report-card descriptions (karne.ini)", "karne.ini",
         [=](const QString& d, const QString& u) { return satirli(QStringLiteral("MATEMATİK: 0-100/") + d, u); },
         [](const QString&) {
             return hataMetni([] {
                 return KarneAciklamalari::oku().aciklama(QStringLiteral("MATEMATİK"), 50).section(QStringLiteral(" : "), 1).trimmed();
             });
         }, {}, KarneAciklamalari::kEnBuyukDosya,
         "the card run tells it; the cards print without their comments"},
        {"address book (email.lst)", "email.lst",
         [=](const QString& d, const QString& u) { return satirli(QStringLiteral("[ADRESLER]\r\n") + d + QStringLiteral("=a@b.test"), u); },
         [](const QString& yol) {
             const QString red = IniFile::unreadable(yol);
             return red.isEmpty() ? AdresDefteriAdlari().value(0) : AyarDosyasiOkunamadiMesaji(yol, red);
         }, {}, IniFile::kLargestFile,
         "the mail window tells it as a settings file; no name or address is offered"},
        {"XML question bank (SaxReader)", "banka.xml",
         [=](const QString& d, const QString& u) {
             return QStringLiteral("<SoruBankasi><Konu>") + d + QStringLiteral("</Konu></SoruBankasi>")
                    + (u.isEmpty() ? QString() : QStringLiteral("\r\n<!--") + u + QStringLiteral("-->"));
         },
         [](const QString& yol) {
             struct Metin : SaxContentHandler {
                 QString metin;
                 void startElement(const QString&, const QString&, const QString&, const QXmlStreamAttributes&) override {}
                 void characters(const QString& t) override { metin += t; }
             } icerik;
             return hataMetni([&] {
                 SaxReader r;
                 r.setContentHandler(&icerik);
                 r.parseFile(yol);
                 return icerik.metin.trimmed();
             });
         },
         {{QStringLiteral("windows-1254"), xmlRed}}, SaxReader::kLargestFile,
         "the XML key import tells it; no question is imported"},
        {"workbook part (SpreadsheetReader, xlsx)", "anahtar.xlsx",
         [=](const QString& d, const QString& u) {
             return QStringLiteral("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>")
                    + elyapimi::satir(1, elyapimi::hucre(QStringLiteral("A1"), d)) + QStringLiteral("</sheetData>")
                    + (u.isEmpty() ? QString() : QStringLiteral("<!--") + u + QStringLiteral("-->"))
                    + QStringLiteral("</worksheet>");
         },
         [](const QString& yol) { return hataMetni([&] { return SpreadsheetReader(yol).cell(1, 1); }); },
         {{QStringLiteral("windows-1254"), xmlRed}}, SpreadsheetReader::largestPart,
         "the key import window tells it; no key is imported"},
    };
}

// One way of writing a document's text as bytes, and what every reader gives for it: empty, the
// value read; else a text of the refusal.
struct Kodlama {
    const char* ad;
    std::function<QByteArray(const QString& belge)> kodla;
    QString red;
    bool uzun = false;
    // The document made one byte longer than the reader's limit: refused by its size, naming it.
    bool sinirOtesi = false;
};

// A reader without a limit takes a file past every limit above line by line.
constexpr qint64 kSinirsizOkuyucuyaUzunluk = qint64(65) << 20;
const QString kBoyutReddi = QStringLiteral("bayt okunur");

QByteArray kodla(const char* ad, const QString& metin)
{
    return QStringEncoder(ad).encode(metin);
}

QList<Kodlama> kodlamalar()
{
    const QString isaret(QChar(QChar::ByteOrderMark));
    const QString ikinci = QString::fromUtf8(codepage::kSecondMark);
    const auto isaretli = [=](const char* ad, int kac) {
        return [=](const QString& b) { return kodla(ad, isaret.repeated(kac) + b); };
    };
    return {
        {"UTF-8", [](const QString& b) { return b.toUtf8(); }, {}},
        {"UTF-8, mark", isaretli("UTF-8", 1), {}},
        {"UTF-16LE, mark", isaretli("UTF-16LE", 1), {}},
        {"UTF-16BE, mark", isaretli("UTF-16BE", 1), {}},
        {"windows-1254", [](const QString& b) { return kodla("windows-1254", b); }, {}},
        {"two UTF-8 marks", isaretli("UTF-8", 2), ikinci},
        {"two UTF-16LE marks", isaretli("UTF-16LE", 2), ikinci},
        {"two UTF-16BE marks", isaretli("UTF-16BE", 2), ikinci},
        {"UTF-16LE, no mark", [](const QString& b) { return kodla("UTF-16LE", b); }, u"\"UTF-16LE\""_qs},
        {"UTF-16BE, no mark", [](const QString& b) { return kodla("UTF-16BE", b); }, u"\"UTF-16BE\""_qs},
        {"UTF-32LE, mark", isaretli("UTF-32LE", 1), u"\"UTF-32\""_qs},
        {"UTF-32BE, no mark", [](const QString& b) { return kodla("UTF-32BE", b); }, u"\"UTF-32\""_qs},
        {"a NUL in the value", [](const QString& b) { return QString(b).replace(kDeger, u"T\u00fcr"_qs + QChar(0) + u"k\u00e7e"_qs).toUtf8(); },
         u"U+0000"_qs},
        {"a line of 10 MB", [](const QString& b) { return b.toUtf8(); }, {}, true},
        {"one byte past the reader's limit", [](const QString& b) { return b.toUtf8(); }, kBoyutReddi, false, true},
    };
}

// The document as the reader's file: a workbook's part goes into a workbook.
void dosyaYaz(const Okuyucu& o, const QString& yol, const QByteArray& bayt)
{
    if (QString::fromLatin1(o.dosyaAdi).endsWith(u".xlsx")) {
        QVERIFY(elyapimi::yaz(yol, bayt));
        return;
    }
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bayt), bayt.size());
}

// What may lie at a reader's file's place other than a file it reads: nothing, a file without the
// read right, a folder of its name, a file one byte past the reader's limit. `hazirla` puts it
// there, the document's bytes in the file; false when it cannot be arranged on this system.
struct DosyaYeri {
    const char* ad;
    std::function<bool(const Okuyucu& o, const QString& yol)> hazirla;
    // A part of the cause each reader names; empty for the missing file.
    QString neden;
};

QByteArray belgeBaytlari(const Okuyucu& o, qint64 uzunluk = 0)
{
    const QString belge = o.belge(kDeger, QString(qsizetype(uzunluk), u'x'));
    return belge.toUtf8();
}

QList<DosyaYeri> dosyaYerleri()
{
    return {
        {"missing", [](const Okuyucu&, const QString&) { return true; }, {}},
        {"no read right",
         [](const Okuyucu& o, const QString& yol) {
             dosyaYaz(o, yol, belgeBaytlari(o));
             QFile f(yol);
             const QByteArray bayt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
             return okunamazDosyaYap(yol, bayt);
         },
         u"okuma izni yok ya da dosya kullanımda"_qs},
        {"a folder in its place", [](const Okuyucu&, const QString& yol) { return okunamazYerYap(yol, true); },
         u"dosya yerine bu adda bir klasör var"_qs},
        {"too large",
         [](const Okuyucu& o, const QString& yol) {
             if (!o.enFazla)
                 return false;
             dosyaYaz(o, yol, belgeBaytlari(o, *o.enFazla + 1));
             return true;
         },
         kBoyutReddi},
    };
}

// What a reader gives for a missing file when its default goes unsaid: the readers of the
// program's own settings and notes. Every other reader reads a file the user named, and tells
// that it is not there.
const QMap<QString, QString>& yoksaSessizler()
{
    static const QMap<QString, QString> m{
        {u"settings file (IniFile)"_qs, QString()},
        {u"sample optical file (OrnekDosyaIlkSatiri)"_qs, u"<yok>"_qs},
        {u"list parameter lines (ZKLPar.txt)"_qs, QString()},
        {u"report-card descriptions (karne.ini)"_qs, QString()},
        {u"address book (email.lst)"_qs, QString()},
    };
    return m;
}

// The number readers: the text of a number as a file gives it, and what the reader makes of it
// ("=<number>", or a refusal).
struct SayiOkuyucu {
    const char* ad;
    std::function<QString(const QString& metin)> oku;
};

QString sayiSonucu(const OkunanSayi& o, SayiAraligi aralik)
{
    return o.tamam() ? u"="_qs + QString::number(o.sayi) : SayiRetNedeni(o, aralik);
}

QList<SayiOkuyucu> sayiOkuyuculari()
{
    return {
        {"student number of the optical data file, check list and evaluation (ListeNumarasi)",
         [](const QString& m) {
             const QString red = ListeNumarasiReddi(m);
             return red.isEmpty() ? u"="_qs + QString::number(ListeNumarasi(m).sayi) : red;
         }},
        {"student number of the bulk-mail CSV (OgrenciNumarasiOku)",
         [](const QString& m) { return sayiSonucu(OgrenciNumarasiOku(m), OgrenciNumarasiAraligi); }},
        {"shared-string index of a workbook",
         [](const QString& m) {
             QTemporaryDir d;
             const QString yol = d.filePath(QStringLiteral("k.xlsx"));
             QStringList metinler;
             for (int i = 0; i < 1001; ++i)
                 metinler << QStringLiteral("<si><t>%1</t></si>").arg(i);
             const QByteArray paylasilan =
                 (QStringLiteral("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">") + metinler.join(QString())
                  + QStringLiteral("</sst>"))
                     .toUtf8();
             const QByteArray sayfa = elyapimi::sayfa(
                 elyapimi::satir(1, QStringLiteral("<c r=\"A1\" t=\"s\"><v>%1</v></c>").arg(m.toHtmlEscaped())));
             if (!elyapimi::yaz(yol, sayfa, QStringLiteral("Sayfa1"), {{QStringLiteral("xl/sharedStrings.xml"), paylasilan}}))
                 return QStringLiteral("yazılamadı");
             return hataMetni([&] { return u"="_qs + SpreadsheetReader(yol).cell(1, 1); });
         }},
        {"whole-number key of a settings file (TamSayiOku, 1 to 65535)",
         [](const QString& m) { return sayiSonucu(TamSayiOku(m, {1, 65535}), {1, 65535}); }},
    };
}

// The files of src/ that take in a file's bytes: read whole, by lines, by blocks or mapped.
QStringList okuyanDosyalar()
{
    static const QRegularExpression okuma(
        QStringLiteral("\\.readAll\\(\\)|readAllWithin\\(|\\.readLine\\(|\\.map\\(0|OptikDataBaytlari\\(|HttpPost::send\\(|\\.read\\(\\d"));
    QStringList l;
    QDirIterator it(kaynakKoku(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        QFile f(yol);
        if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(okuma))
            l << QDir(kaynakKoku()).relativeFilePath(yol);
    }
    return l;
}


// Every settings or text file whose name src/ holds, and where its values are used: the file's
// place, a document whose values the program uses, the use (the program's own function, giving
// the result as text), and the result a refusal of the file changes. A name whose file the
// program only writes, or only looks for, carries that verdict instead of a use.
struct AyarDosyasi {
    const char* ad;
    std::function<QString()> yol;
    QString belge;
    std::function<QString()> kullan;
    const char* degisen;
};

QString veriKokunde(const char* ad)
{
    return ctx().VeriYolu + u'\\' + QString::fromLatin1(ad);
}

class BoslukRaporu : public report::Report {
public:
    BoslukRaporu() : Report(QStringLiteral("ar_bosluk_deneme")) {}
};

QList<AyarDosyasi> ayarDosyalari()
{
    const auto ini = [](const QString& yol, const char* bolum, const char* anahtar) {
        return IniOkuYaz(QStringLiteral("GET"), yol, QString::fromLatin1(bolum), QString::fromLatin1(anahtar));
    };
    return {
        {"ayarlar.ini", [] { return veriKokunde("ayarlar.ini"); }, u"[AYARLAR]\r\nSmtpZamanAsimi=45\r\n"_qs,
         [] { return QString::number(SmtpZamanAsimi()); }, "the SMTP time-out and every other program setting fall to their defaults"},
        {"KTT.ini", [] { return veriKokunde("KTT.ini"); }, u"[ACIKLAMA]\r\n7=1\r\n[TAVANAYAKLAS]\r\n7=1\r\n"_qs,
         [] { return QStringLiteral("KTT %1, ceiling %2").arg(KttSinaviMi(7)).arg(KttTavanaYaklasir(7)); },
         "exam 7 is no KTT exam and loses its ceiling"},
        {"email.lst", [] { return AdresDefteriDosyasi(); }, u"[E-Mail]\r\nVeli=veli@okul.test\r\n"_qs,
         [] { return AdresDefteriAdlari().join(u',') + u'=' + AdresDefteriAdresi(u"Veli"_qs); },
         "the address book offers no name and no address"},
        {"emailsmtp.ini", [] { return EPostaAyarDosyasi(); }, u"[E-Mail Properties]\r\nSmtp=smtp.okul.test\r\n"_qs,
         [] { return SmtpHesabiOku().sunucu; }, "the SMTP account has no server: no mail is sent"},
        {"BoslukRp.ini", [] { return BoslukDosyasi(); }, u"[ar_bosluk_deneme]\r\nsol=20\r\nust=15\r\nsag=10\r\nalt=10\r\n"_qs,
         [] {
             // A user who may write notes a layout's own margins in the file when none are set.
             ctx().YazmaYetkisi = true;
             BoslukRaporu r;
             r.pageSetup.leftMargin = 1440;
             RaporBosluklariniAyarla(r);
             return QString::number(r.pageSetup.leftMargin);
         },
         "the report prints with its layout's margins, not the user's"},
        {"SBSWEB.INI", [] { return veriKokunde("SBSWEB.INI"); }, u"[DATA]\r\nadres=http://duyuru.test\r\n"_qs,
         [=] { return ini(veriKokunde("SBSWEB.INI"), "DATA", "adres"); }, "the main window shows the announcements page beside the program"},
        {"optikdata.ini", [] { return OptikDataIni(); }, u"[OPTIK]\r\nyol=/optik\r\ndata=*.DAT\r\n"_qs,
         [=] { return ini(OptikDataIni(), "OPTIK", "yol"); }, "the conversion window opens on no data folder"},
        {"optsecim.ini", [] { return OptSecimDosyasi(); }, u"[AYARLAR]\r\nFORM=QFR\r\n"_qs,
         [] { return OptSecimOku(u"AYARLAR"_qs, u"FORM"_qs); }, "the reader's form choice is lost"},
        {"KVS.INI", [] { return KvsIniYolu(); }, u"[KAZANIMDB]\r\nDBPATH=/kazanim/KAZANIM.MDB\r\n"_qs,
         [] { return KazanimDbYolu(); }, "the learning-outcome catalogue is looked for in the data root"},
        {"YedekKonum.ini", [] { return veriKokunde("YedekKonum.ini"); }, u"[YedekKonumu]\r\nBKUPPATH=/yedek\r\n"_qs,
         [=] { return ini(veriKokunde("YedekKonum.ini"), "YedekKonumu", "BKUPPATH"); }, "the backup window offers the default place"},
        {"analiz.ini", [] { return veriKokunde("analiz.ini"); }, u"[KONUANALIZI]\r\nSAYI=5\r\n"_qs,
         [=] { return ini(veriKokunde("analiz.ini"), "KONUANALIZI", "SAYI"); }, "the topic analysis opens with empty limits"},
        {"SINAVACIKLAMASI.ini", [] { return veriKokunde("SINAVACIKLAMASI.ini"); }, u"[2015]\r\n7=Deneme\r\n"_qs,
         [] { return SinavAciklamasiOku(7, u"2015"_qs); }, "the exam menu shows the exam without its description"},
        {"snvtar.ini", [] { return veriKokunde("snvtar.ini"); }, u"[2015]\r\n7=01.02.2015\r\n"_qs,
         [] { return SinavTarihiOku(7, false, u"2015"_qs); }, "the exam menu shows the exam without its date"},
        {"Sinavbilgi.ini", [] { return veriKokunde("Sinavbilgi.ini"); }, u"[SINAV BILGISI]\r\nSBSPATH=/sbs\r\n"_qs,
         [=] { return ini(veriKokunde("Sinavbilgi.ini"), "SINAV BILGISI", "SBSPATH"); },
         "the course-management program's pointer cannot be put back after a failed export"},
        {"vbSendMail.ini", [] { return Fs::systemFolder() + u"/vbSendMail.ini"_qs; }, u"[Settings]\r\nFrom=okul@okul.test\r\n"_qs,
         [=] { return ini(Fs::systemFolder() + u"/vbSendMail.ini"_qs, "Settings", "From"); }, "the mail component's kept sender is lost"},
        {"karne.ini", [] { return veriKokunde("karne.ini"); }, u"Fen:0-100/\u0130yi\r\n"_qs,
         [] { return KarneAciklamalari::okuYaDaSoyle().aciklama(u"Fen"_qs, 50).trimmed(); },
         "the report cards are made without their comments"},
        {"ZKLPar.txt", [] { return veriKokunde("ZKLPar.txt"); }, u"T\u00fcrk\u00e7e A.Ort : 12,000\r\n"_qs,
         [] { return SiraliListeCercevesi::ParametreSatirlariYaDaSoyle(); },
         "the ranked list is made without its means and deviations"},
    };
}

// Names that src/ holds of files the program writes only, or only looks for, with why no use of
// their values can meet a refusal.
const QMap<QString, QString>& yalnizYazilanlar()
{
    static const QMap<QString, QString> m{
        {u"kurum.ini"_qs, u"written at exit; nothing reads it"_qs},
        {u"goturme.ini"_qs, u"written for the older programs; nothing reads it"_qs},
        {u"dersane.ini"_qs, u"written for the course-management program; nothing here reads it"_qs},
        {u"cvp.ini"_qs, u"written for the optical reader's driver; nothing here reads it"_qs},
        {u"FENUSER.TXT"_qs, u"the rights report written as a text file; nothing reads it"_qs},
        {u"NS.ini"_qs, u"a marker: only its presence counts"_qs},
        {u"v.ini"_qs, u"a marker: only its presence counts"_qs},
        {u"regdll.ini"_qs, u"a marker: only its presence counts"_qs},
        {u"MRNregdll.ini"_qs, u"a marker: only its presence counts"_qs},
    };
    return m;
}

// The names of settings and text files that the sources of src/ spell out.
QStringList ayarDosyasiAdlari()
{
    static const QRegularExpression ad(QStringLiteral("\"(?:\\\\\\\\|/)?([A-Za-z0-9_]+\\.(?:ini|INI|lst|txt|TXT))\""));
    QSet<QString> adlar;
    QDirIterator it(kaynakKoku(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n')) {
            if (satir.trimmed().startsWith(u"//"))
                continue;
            for (auto m = ad.globalMatch(satir); m.hasNext();)
                adlar.insert(m.next().captured(1));
        }
    }
    QStringList l(adlar.begin(), adlar.end());
    l.sort();
    return l;
}

// The shapes the decoder refuses, as a settings file's bytes, and a part of the cause each names.
struct RedSekli {
    const char* ad;
    std::function<QByteArray(const QString& belge, qint64 enFazla)> bayt;
    QString neden;
};

QList<RedSekli> redSekilleri()
{
    const QString isaret(QChar(QChar::ByteOrderMark));
    return {
        {"a NUL", [](const QString& b, qint64) { return (b + u"x"_qs + QChar(0) + u"\r\n"_qs).toUtf8(); }, u"U+0000"_qs},
        {"two marks", [=](const QString& b, qint64) { return (isaret + isaret + b).toUtf8(); },
         QString::fromUtf8(codepage::kSecondMark)},
        {"UTF-32", [=](const QString& b, qint64) { return kodla("UTF-32LE", isaret + b); }, u"\"UTF-32\""_qs},
        {"UTF-16 without a mark", [](const QString& b, qint64) { return kodla("UTF-16LE", b); }, u"\"UTF-16LE\""_qs},
        {"too large", [](const QString& b, qint64 enFazla) { return (b + QString(qsizetype(enFazla), u'x')).toUtf8(); },
         kBoyutReddi},
    };
}

// The largest file each reader takes: the settings reader's, or a text reader's own.
qint64 enFazlasi(const QString& ad)
{
    if (ad == u"karne.ini")
        return KarneAciklamalari::kEnBuyukDosya;
    if (ad == u"ZKLPar.txt")
        return SiraliListeCercevesi::kParametreDosyasiEnFazla;
    return IniFile::kLargestFile;
}

// Runs the use twice, as a command meets a file at more than one of its values, and gives the
// result, the number of boxes and the first box's text.
struct Kullanim {
    QString sonuc;
    int kutu = 0;
    QString metin;
};

// The boxes a use shows, each answered as Enter answers it.
class KutuKaydi : public MessageBoxService {
public:
    KutuKaydi() : m_onceki(install(this)) {}
    ~KutuKaydi() override { install(m_onceki); }
    Answer show(const BoxRequest& r) override
    {
        metinler << r.text;
        return defaultAnswer(r);
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep(int) override {}
    QStringList metinler;

private:
    MessageBoxService* m_onceki;
};

Kullanim kullan(const AyarDosyasi& a)
{
    const QString cikti = xmlkodlama::sinirliCalistir([&] {
        KutuKaydi kutular;
        // An error that escapes the use would reach the user as the common error report.
        QString ilk;
        try {
            ilk = a.kullan();
            (void)a.kullan();
        } catch (const PlatformError& e) {
            ilk = u"error escaped: "_qs + e.description();
        }
        return ilk + u'\x1f' + QString::number(kutular.metinler.size()) + u'\x1f' + kutular.metinler.value(0);
    });
    const QStringList p = cikti.split(u'\x1f');
    return {p.value(0), p.value(1).toInt(), p.value(2)};
}

} // namespace

class TstDisOkuyucular : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ctx().VeriYolu = klasor();
        qputenv("SINAV_SISTEM_YOLU", klasor().toUtf8());
    }

    void everyReaderOverEveryCoding_data()
    {
        QTest::addColumn<int>("okuyucu");
        QTest::addColumn<int>("kodlama");
        const QList<Okuyucu> o = okuyucular();
        const QList<Kodlama> k = kodlamalar();
        for (int i = 0; i < o.size(); ++i)
            for (int j = 0; j < k.size(); ++j)
                QTest::addRow("%s, %s", o[i].ad, k[j].ad) << i << j;
    }
    void everyReaderOverEveryCoding()
    {
        QFETCH(int, okuyucu);
        QFETCH(int, kodlama);
        const Okuyucu o = okuyucular().at(okuyucu);
        const Kodlama k = kodlamalar().at(kodlama);
        const QString yol = klasor() + u'/' + QString::fromLatin1(o.dosyaAdi);
        const qint64 uzunluk = k.sinirOtesi ? o.enFazla.value_or(kSinirsizOkuyucuyaUzunluk) + 1 : k.uzun ? 10 << 20 : 0;
        dosyaYaz(o, yol, k.kodla(o.belge(kDeger, QString(qsizetype(uzunluk), u'x'))));
        const QString red = k.sinirOtesi && !o.enFazla ? QString() : o.farkli.value(QString::fromLatin1(k.ad), k.red);
        const QString okunan = xmlkodlama::sinirliCalistir([&] { return o.oku(yol); });
        QFile::remove(yol);
        if (red.isEmpty()) {
            QCOMPARE(okunan, kDeger);
        } else {
            qInfo().noquote() << QStringLiteral("%1 | %2 | refused: %3 | %4")
                                     .arg(QString::fromLatin1(o.ad), QString::fromLatin1(k.ad), okunan.left(300),
                                          QString::fromLatin1(o.degisen));
            QVERIFY2(okunan.contains(red), qPrintable(okunan));
            // Said in Turkish, whole: no NUL cuts it and no English cause stands in it.
            QVERIFY2(!okunan.contains(QChar(0)) && !okunan.contains(QRegularExpression(QStringLiteral("\\b(error|Error|not|mismatch)\\b"))),
                     qPrintable(okunan));
        }
    }

    // Every reader crossed with what may lie at its file's place: a missing file gives the reader's
    // silent default or is told as missing; a file without the read right, a folder of its name and
    // a file too large are each told by their own cause, naming the file, and never as missing.
    void everyReaderOverEveryFileState_data()
    {
        QTest::addColumn<int>("okuyucu");
        QTest::addColumn<int>("yer");
        const QList<Okuyucu> o = okuyucular();
        const QList<DosyaYeri> y = dosyaYerleri();
        for (int i = 0; i < o.size(); ++i)
            for (int j = 0; j < y.size(); ++j)
                QTest::addRow("%s, %s", o[i].ad, y[j].ad) << i << j;
    }
    void everyReaderOverEveryFileState()
    {
        QFETCH(int, okuyucu);
        QFETCH(int, yer);
        const Okuyucu o = okuyucular().at(okuyucu);
        const DosyaYeri y = dosyaYerleri().at(yer);
        const QString yol = klasor() + u'/' + QString::fromLatin1(o.dosyaAdi);
        yeriTemizle(yol);
        if (!y.hazirla(o, yol)) {
            yeriTemizle(yol);
            QSKIP("cannot be arranged here, or the reader takes any size line by line (the coding table reads such a file)");
        }
        const QString okunan = xmlkodlama::sinirliCalistir([&] { return o.oku(yol); });
        yeriTemizle(yol);
        qInfo().noquote() << QStringLiteral("%1 | %2 | %3").arg(QString::fromLatin1(o.ad), QString::fromLatin1(y.ad), okunan.left(300));
        const QString ad = QString::fromLatin1(o.dosyaAdi);
        if (y.neden.isEmpty()) {
            if (yoksaSessizler().contains(QString::fromLatin1(o.ad))) {
                QCOMPARE(okunan, yoksaSessizler().value(QString::fromLatin1(o.ad)));
            } else {
                QVERIFY2(okunan.contains(u"bulunamadı"_qs) && okunan.contains(ad), qPrintable(okunan));
            }
            return;
        }
        QVERIFY2(okunan.contains(y.neden), qPrintable(okunan));
        QVERIFY2(okunan.contains(ad), qPrintable(okunan));
        QVERIFY2(!okunan.contains(u"bulunamadı"_qs, Qt::CaseInsensitive), qPrintable(okunan));
    }

    void everyNumberReaderOverEveryNumberText_data()
    {
        QTest::addColumn<int>("okuyucu");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        // The number texts and what each reader gives: "=" and the number, or a part of the refusal.
        struct Metin {
            const char* ad;
            QString metin;
            QStringList beklenen; // per reader, in the order of sayiOkuyuculari()
        };
        const QString tamDegil = QStringLiteral("bir tam sayı değil");
        const QString sira = QStringLiteral("paylaşılan metin sırası");
        const QList<Metin> metinler{
            {"a plain number", u"3"_qs, {u"=3"_qs, u"=3"_qs, u"=3"_qs, u"=3"_qs}},
            {"thousands grouped", u"1.000"_qs, {u"=1000"_qs, u"=1000"_qs, sira, u"=1000"_qs}},
            {"a decimal comma", u"12,5"_qs, {tamDegil, tamDegil, sira, tamDegil}},
            {"an exponent", u"1e3"_qs, {tamDegil, tamDegil, sira, tamDegil}},
            {"a minus sign", u"-1"_qs, {u"arasında"_qs, u"arasında"_qs, sira, u"arasında"_qs}},
            {"a plus sign", u"+3"_qs, {u"=3"_qs, u"=3"_qs, sira, u"=3"_qs}},
            {"twenty digits", u"12345678901234567890"_qs, {tamDegil, tamDegil, sira, tamDegil}},
            {"an Arabic-Indic digit", u"\u0663"_qs, {tamDegil, tamDegil, sira, tamDegil}},
            {"fullwidth digits", u"\uff11\uff12"_qs, {tamDegil, tamDegil, sira, tamDegil}},
        };
        const QList<SayiOkuyucu> o = sayiOkuyuculari();
        for (int i = 0; i < o.size(); ++i)
            for (const Metin& m : metinler)
                QTest::addRow("%s, %s", o[i].ad, m.ad) << i << m.metin << m.beklenen.at(i);
    }
    void everyNumberReaderOverEveryNumberText()
    {
        QFETCH(int, okuyucu);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const SayiOkuyucu o = sayiOkuyuculari().at(okuyucu);
        const QString okunan = xmlkodlama::sinirliCalistir([&] { return o.oku(metin); });
        if (beklenen.startsWith(u'='))
            QCOMPARE(okunan, beklenen);
        else
            QVERIFY2(okunan.contains(beklenen), qPrintable(okunan));
    }

    // Every settings and text file named in src/, each in every shape the decoder refuses: its
    // use says so in one box naming the file and the cause (once, although the use reads it
    // twice), and the row tells which result the refusal changes, as run.
    void everyRefusedSettingsFileIsToldWhereItsValuesAreUsed_data()
    {
        QTest::addColumn<int>("dosya");
        QTest::addColumn<int>("sekil");
        const QList<AyarDosyasi> d = ayarDosyalari();
        const QList<RedSekli> k = redSekilleri();
        for (int i = 0; i < d.size(); ++i)
            for (int j = 0; j < k.size(); ++j)
                QTest::addRow("%s, %s", d[i].ad, k[j].ad) << i << j;
    }
    void everyRefusedSettingsFileIsToldWhereItsValuesAreUsed()
    {
        QFETCH(int, dosya);
        QFETCH(int, sekil);
        const AyarDosyasi a = ayarDosyalari().at(dosya);
        const RedSekli r = redSekilleri().at(sekil);
        const QString yol = Fs::resolve(a.yol());
        const auto yaz = [&](const QByteArray& b) {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(b), b.size());
        };
        yaz(a.belge.toUtf8());
        const Kullanim okunur = kullan(a);
        QCOMPARE(okunur.kutu, 0);
        yaz(r.bayt(a.belge, enFazlasi(QString::fromLatin1(a.ad))));
        const Kullanim red = kullan(a);
        QFile::remove(yol);
        qInfo().noquote() << QStringLiteral("%1 | %2 | told: %3 | %4: \"%5\" -> \"%6\"")
                                 .arg(QString::fromLatin1(a.ad), QString::fromLatin1(r.ad),
                                      QString(red.metin).replace(u"\r\n"_qs, u" "_qs), QString::fromLatin1(a.degisen),
                                      okunur.sonuc, red.sonuc);
        QCOMPARE(red.kutu, 1);
        QVERIFY2(red.metin.contains(QString::fromLatin1(a.ad), Qt::CaseInsensitive), qPrintable(red.metin));
        QVERIFY2(red.metin.contains(r.neden), qPrintable(red.metin));
        QVERIFY2(red.sonuc != okunur.sonuc, qPrintable(red.sonuc));
    }

    // Every settings and text file of the sweep, where a file without the read right or a folder of
    // its name lies in its place: its use says so in one box naming the file and that cause, never
    // as a missing file, and takes none of its values; while nothing lies there, the use takes its
    // defaults without a word.
    void everySettingsFileInEveryPlaceStateIsToldWhereItsValuesAreUsed_data()
    {
        QTest::addColumn<int>("dosya");
        QTest::addColumn<QString>("yer");
        QTest::addColumn<QString>("neden");
        const QList<AyarDosyasi> d = ayarDosyalari();
        for (int i = 0; i < d.size(); ++i) {
            QTest::addRow("%s, missing", d[i].ad) << i << u"missing"_qs << QString();
            QTest::addRow("%s, no read right", d[i].ad) << i << u"no read right"_qs << u"okuma izni yok ya da dosya kullanımda"_qs;
            QTest::addRow("%s, a folder in its place", d[i].ad) << i << u"folder"_qs << u"dosya yerine bu adda bir klasör var"_qs;
        }
    }
    void everySettingsFileInEveryPlaceStateIsToldWhereItsValuesAreUsed()
    {
        QFETCH(int, dosya);
        QFETCH(QString, yer);
        QFETCH(QString, neden);
        const AyarDosyasi a = ayarDosyalari().at(dosya);
        const QString yol = Fs::resolve(a.yol());
        yeriTemizle(yol);
        {
            QFile f(yol);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(a.belge.toUtf8());
        }
        const Kullanim okunur = kullan(a);
        QCOMPARE(okunur.kutu, 0);
        const bool hazir = yer == u"missing" ? QFile::remove(yol) : okunamazYerYap(yol, yer == u"folder", a.belge.toUtf8());
        const Kullanim red = kullan(a);
        yeriTemizle(yol);
        if (!hazir)
            QSKIP("a file without the read right cannot be arranged here");
        qInfo().noquote() << QStringLiteral("%1 | %2 | told: %3 | %4: \"%5\" -> \"%6\"")
                                 .arg(QString::fromLatin1(a.ad), yer, QString(red.metin).replace(u"\r\n"_qs, u" "_qs),
                                      QString::fromLatin1(a.degisen), okunur.sonuc, red.sonuc);
        QVERIFY2(red.sonuc != okunur.sonuc, qPrintable(red.sonuc));
        if (neden.isEmpty()) {
            QCOMPARE(red.kutu, 0);
            return;
        }
        QCOMPARE(red.kutu, 1);
        QVERIFY2(red.metin.contains(QString::fromLatin1(a.ad), Qt::CaseInsensitive), qPrintable(red.metin));
        QVERIFY2(red.metin.contains(neden), qPrintable(red.metin));
        QVERIFY2(!red.metin.contains(u"bulunamadı"_qs, Qt::CaseInsensitive), qPrintable(red.metin));
    }

    // Every name of a settings or text file that src/ spells out has its use in the sweep above
    // or the verdict that nothing reads its values. A new file fails here until it is judged.
    void everySettingsFileNamedInTheSourceIsInTheSweep()
    {
        QStringList kullanilan;
        for (const AyarDosyasi& a : ayarDosyalari())
            kullanilan << QString::fromLatin1(a.ad);
        const QStringList adlar = ayarDosyasiAdlari();
        QVERIFY(adlar.size() > 10);
        for (const QString& ad : adlar)
            QVERIFY2(kullanilan.contains(ad) || yalnizYazilanlar().contains(ad),
                     qPrintable(ad + u" is named in src/ and neither used in the sweep nor judged"_qs));
        // Every settings file is read through IniOkuYaz, which tells a refusal: the settings
        // reader's own read is called nowhere else.
        QDirIterator it(kaynakKoku(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString goreli = QDir(kaynakKoku()).relativeFilePath(yol);
            if (goreli != u"core/IniAccess.cpp" && goreli != u"platform/ini/IniFile.cpp")
                QVERIFY2(!QString::fromUtf8(f.readAll()).contains(u"IniFile::read("_qs), qPrintable(goreli));
        }
    }

    // Every file of src/ that takes in a file's bytes, with the reader of the table above that
    // reads it or why its bytes are no outside text. A new reader fails here until it is named.
    void everyReaderIsInTheTable()
    {
        const QMap<QString, QString> karar{
            {u"exam/SoruBankasi.cpp"_qs, u"question bank text (SoruBankasiDosyasi)"_qs},
            {u"scoring/DatDosyaOku.cpp"_qs, u"keys of an optical data file: outsideTextOf, as the question bank text"_qs},
            {u"lists/SiraliListeCercevesi.cpp"_qs, u"list parameter lines (ZKLPar.txt)"_qs},
            {u"messaging/AdresDefteri.cpp"_qs, u"address book (email.lst)"_qs},
            {u"messaging/TopluEPostaAdresleri.cpp"_qs, u"bulk-mail CSV (CsvAlicilariniOku)"_qs},
            {u"messaging/SMSWebService.cpp"_qs, u"the SMS service's answer: decodeOutside"_qs},
            {u"optical/OptikDataOkuma.cpp"_qs, u"optical data file (OptikDataBaytlari)"_qs},
            {u"optical/frm_Newcevrim.cpp"_qs, u"optical data file (OptikDataBaytlari)"_qs},
            {u"optical/OrnekOptikDosya.cpp"_qs, u"sample optical file (OrnekDosyaIlkSatiri)"_qs},
            {u"platform/ini/IniFile.cpp"_qs, u"settings file (IniFile)"_qs},
            {u"platform/reader/KayitKaynagi.cpp"_qs, u"reader record file (KayitKaynagi)"_qs},
            {u"platform/sheet/SpreadsheetReader.cpp"_qs, u"key CSV and Unicode text (SpreadsheetReader)"_qs},
            {u"platform/xml/SaxReader.cpp"_qs, u"XML question bank (SaxReader)"_qs},
            {u"platform/xml/XmlTokens.cpp"_qs, u"the XML decoder of the XML readers above"_qs},
            {u"reports/KarneAciklama.cpp"_qs, u"report-card descriptions (karne.ini)"_qs},
            {u"platform/sheet/XlsxPackage.cpp"_qs, u"zip archive bytes; its parts go to the workbook part reader"_qs},
            {u"platform/sheet/XlsxOutput.cpp"_qs, u"reads back the workbook it wrote itself"_qs},
            {u"platform/net/HttpPost.cpp"_qs, u"transport bytes; the SMS answer is decoded by its caller"_qs},
            {u"platform/net/Udp.cpp"_qs, u"the system's resolver list: ASCII, not a user's file"_qs},
            {u"platform/shell/SingleInstance.cpp"_qs, u"the program's own lock file"_qs},
            {u"platform/fs/FsChecked.cpp"_qs, u"bytes copied as they stand, never read as text"_qs},
            {u"linked/clsB64.cpp"_qs, u"bytes encoded to Base64 as they stand, never read as text"_qs},
            {u"exam/NewExamSave.cpp"_qs, u"the program's own JSON record"_qs},
            {u"platform/grid/GridTableFiles.cpp"_qs, u"the grid's own saved tables"_qs},
            {u"platform/fs/Fs.cpp"_qs, u"bytes copied as they stand, never read as text"_qs},
            {u"platform/zip/ZipReader.cpp"_qs, u"archive bytes extracted as they stand"_qs},
            {u"platform/db/Snapshot.cpp"_qs, u"a database file's header"_qs},
            {u"platform/db/DamageCheck.cpp"_qs, u"a database file's first page"_qs},
            {u"platform/db/HotJournal.cpp"_qs, u"a database file's header and its rollback journal"_qs},
            {u"core/Databases.cpp"_qs, u"a database file's header"_qs},
            {u"messaging/clsSendMAilTLSSoket.cpp"_qs, u"an attachment's bytes, encoded as they stand"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp"_qs, u"the program's own record of a folder moved aside"_qs},
        };
        const QStringList adlar = [&] {
            QStringList l;
            for (const Okuyucu& o : okuyucular())
                l << QString::fromLatin1(o.ad);
            return l;
        }();
        const QStringList bulunan = okuyanDosyalar();
        QVERIFY(bulunan.size() > 10);
        for (const QString& dosya : bulunan) {
            QVERIFY2(karar.contains(dosya), qPrintable(dosya + u" reads a file and is not in the table"_qs));
            const QString k = karar.value(dosya);
            QVERIFY2(!k.contains(u'(') || adlar.contains(k), qPrintable(k));
        }
    }

    // A file's presence is asked without its folder flag (DosyaVarMi, Fs::exists) only where a file
    // that is there but cannot be read may go as a missing one: a program or document handed to the
    // system, a file only copied or deleted, a database whose opening names its own cause. Each such
    // file of src/ carries its verdict below; the readers of the table above ask FileState, which
    // tells a missing file from one that cannot be read. A new check fails here until it is judged.
    void everyPresenceCheckIsJudged()
    {
        const QMap<QString, QString> karar{
            {u"core/Processes.cpp"_qs, u"a batch file and marker deleted before a run, and a library copied as it stands"_qs},
            {u"exam/CourseProgramLink.cpp"_qs, u"whether the course-management program is installed beside its database"_qs},
            {u"exam/LinkedPrograms.cpp"_qs, u"whether a linked program's database can be used at its path"_qs},
            {u"exam/OncekiCevaplar.cpp"_qs, u"tells a database that is there and cannot be read through DosyaOkunamiyor"_qs},
            {u"exam/frmProgramBaglantisi.cpp"_qs, u"a row's folder is taken when its database can be used, else the box says so"_qs},
            {u"shell/MasaustuAraclari.cpp"_qs, u"a program handed to the system to start"_qs},
            {u"shell/Frm_Anaform.cpp"_qs, u"the template copied only over a missing form database (asked through FileState)"_qs},
            {u"shell/Frm_AnaformAraclar.cpp"_qs, u"programs and documents handed to the system to open"_qs},
            {u"messaging/Frm_TopluEMail.cpp"_qs, u"the linked program's database, opened by its own reader, and a document handed to the system"_qs},
            {u"messaging/Frm_DuzovorBilgiGonder.cpp"_qs, u"the support archive the program has just written itself"_qs},
            {u"lists/SiraliListeSorgusu.cpp"_qs, u"the linked program's phone numbers, an optional part of the list"_qs},
            {u"lists/GecmisSinavlar.cpp"_qs, u"the exams' own databases, listed from the catalogue"_qs},
            {u"lists/frm_Genel_sirali_liste.cpp"_qs, u"the linked program's phone numbers, an optional part of the list"_qs},
            {u"lists/SinavOrtalamalari.cpp"_qs, u"the exams' own databases, listed from the catalogue"_qs},
            {u"students/DigerSinavIletisim.cpp"_qs, u"tells a database that is there and cannot be read through DosyaOkunamiyor"_qs},
            {u"students/Frm_Ogr_Aktar_DigerSinav.cpp"_qs, u"tells a database that is there and cannot be read through DosyaOkunamiyor"_qs},
            {u"students/Frm_Ogr_Aktar.cpp"_qs, u"tells a database that is there and cannot be read through DosyaOkunamiyor"_qs},
            {u"optical/KimlikKaynaklari.cpp"_qs, u"the linked program's names and classes, an optional lookup of the reading"_qs},
            {u"curriculum/FrmKazanimSec.cpp"_qs, u"the catalogue, whose opening (KatalogKullanilabilir) names one that cannot be read"_qs},
            {u"maintenance/frmyedekac.cpp"_qs, u"a backup archive chosen from the list of the backup folder"_qs},
            {u"maintenance/YedekAnimasyonu.cpp"_qs, u"an animation shown while a backup runs; none is shown without it"_qs},
        };
        static const QRegularExpression varMi(QStringLiteral("\\b(DosyaVarMi|Fs::exists)\\((?![^;]*,\\s*true\\))"));
        QSet<QString> bulunan;
        QDirIterator it(kaynakKoku(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            const QString goreli = QDir(kaynakKoku()).relativeFilePath(yol);
            if (goreli == u"core/FileHelpers.cpp" || goreli == u"platform/fs/Fs.cpp")
                continue;
            QFile f(yol);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (!satir.trimmed().startsWith(u"//") && satir.contains(varMi))
                    bulunan.insert(goreli);
        }
        for (const QString& dosya : bulunan)
            QVERIFY2(karar.contains(dosya), qPrintable(dosya + u" asks whether a file is there and is not judged"_qs));
        for (auto k = karar.cbegin(); k != karar.cend(); ++k)
            QVERIFY2(bulunan.contains(k.key()), qPrintable(k.key() + u" asks no more: drop its verdict"_qs));

        // Every file that takes in a file's bytes decides on what lies at its place through FileState
        // (or the opening that asks it), never by a presence check of its own; but for these, which
        // read the program's own files and databases.
        const QMap<QString, QString> kendiDosyalari{
            {u"platform/fs/Fs.cpp"_qs, u"the file layer itself"_qs},
            {u"platform/db/DamageCheck.cpp"_qs, u"a database file's header and its journals"_qs},
            {u"platform/db/Snapshot.cpp"_qs, u"a database file and its journal"_qs},
            {u"platform/db/HotJournal.cpp"_qs, u"a database file's rollback journal"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp"_qs, u"the program's own record of a folder moved aside"_qs},
            {u"exam/NewExamSave.cpp"_qs, u"the program's own working copy of a new exam's database"_qs},
        };
        static const QRegularExpression baskaVarMi(
            QStringLiteral("\\bQFile(Info)?::exists\\(|\\.exists\\(\\)|\\.isFile\\(\\)|\\bFs::exists\\(|\\bDosyaVarMi\\((?![^;]*,\\s*true\\))"));
        for (const QString& dosya : okuyanDosyalar()) {
            if (kendiDosyalari.contains(dosya))
                continue;
            QFile f(kaynakKoku() + u'/' + dosya);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n'))
                QVERIFY2(satir.trimmed().startsWith(u"//") || !satir.contains(baskaVarMi),
                         qPrintable(dosya + u" asks for a file's presence itself: "_qs + satir.trimmed()));
        }
    }

    // The sources are UTF-8: a Latin-1 view of a literal holding a Turkish letter reads each of its
    // bytes as a letter of its own, so a text compared with it never equals it and a text made of
    // it is garbled. The program, its tests and benchmarks alike; such a literal is a QString's.
    void noLatinViewOfTurkishLetters()
    {
        static const QRegularExpression latin(QStringLiteral("QLatin1String(View)?\\(\"[^\"\\n]*[^\\x{00}-\\x{7F}]"));
        QStringList bulunan;
        for (const char* klasor : {"src", "tests", "bench"})
            for (const KaynakDosya& d : KaynakDosyalari(kaynakKoku() + QStringLiteral("/../") + QLatin1String(klasor)))
                for (auto m = latin.globalMatch(d.metin); m.hasNext();)
                    bulunan << QStringLiteral("%1/%2:%3").arg(QLatin1String(klasor), d.ad).arg(d.satir(m.next().capturedStart()));
        QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(u'\n')));
    }

    // Every raw conversion of text to a number (the to…() family, Regional::val, N_TVAL) in the
    // files that read outside files, with its verdict: outside text is read by the shared whole-
    // number reader, so a raw call here reads only what the program stored or wrote itself, or
    // is named below with why. A new raw call fails here until it is judged.
    void rawConversionsInTheReaders()
    {
        const QMap<QString, QString> karar{
            {u"scoring/DatDosyaOku.cpp: return rs->value(0).toInt() > 0;"_qs, u"a count from the database"_qs},
            {u"scoring/DatDosyaOku.cpp: if (var->value(0).toInt() == 0)"_qs, u"a count from the database"_qs},
            {u"scoring/DatDosyaOku.cpp: dersler.append({int(N_TVALSayi(rs->value(0))), N_TVAR(rs->value(1)), int(N_TVALSayi(rs->value(2))), {}});"_qs,
             u"course codes and question counts stored in the exam database"_qs},
            {u"scoring/DatDosyaOku.cpp: besDers = !rs->eof() && N_TVALSayi(rs->value(0)) == 1;"_qs, u"a flag stored in the exam database"_qs},
            {u"messaging/TopluEPostaAdresleri.cpp: const double tur = N_TVALSayi(N_TVAR(rs->value(QStringLiteral(\"Ogr_VeliTuru\"))));"_qs,
             u"a parent type stored in the database"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp: sinavlar.insert(QString::number(rs->value(0).toInt()) + QLatin1Char('/') + QString::number(rs->value(1).toInt()));"_qs,
             u"exam years and numbers from the database"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp: return katalog->contains(yil + QLatin1Char('/') + QString::number(no.toInt()));"_qs,
             u"a folder name the pattern holds to ASCII digits"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp: YarimAyarKaydiniTamamla(yil, ad.toInt());"_qs,
             u"a folder name the pattern holds to ASCII digits"_qs},
            {u"exam/YarimKalanSinavIslemleri.cpp: YarimYeniSinaviTamamla(yil, ad.toInt(), katalogda(ad));"_qs,
             u"a folder name the pattern holds to ASCII digits"_qs},
            {u"exam/NewExamSave.cpp: {kaynakYil.toInt(), b.kaynakSinavNo.trimmed().toInt()});"_qs,
             u"entries of lists the program fills with its own numbers"_qs},
            {u"exam/NewExamSave.cpp: {kaynakYil.toInt()});"_qs, u"an entry of the year list the program fills"_qs},
            {u"exam/NewExamSave.cpp: k.sinavSekli = o.value(QStringLiteral(\"sinavSekli\")).toInt(3);"_qs,
             u"a JSON number of the program's own record"_qs},
            {u"exam/NewExamSave.cpp: k.goturme = qint16(o.value(QStringLiteral(\"goturme\")).toInt());"_qs,
             u"a JSON number of the program's own record"_qs},
            {u"exam/NewExamSave.cpp: const qint32 no = b.sinavNo.trimmed().toInt();"_qs,
             u"an entry of the free-number list the program fills, checked to 1..999"_qs},
            {u"platform/shell/SingleInstance.cpp: const qint64 pid = lines.value(0).toLongLong(&ok);"_qs,
             u"the process number in the program's own lock file"_qs},
            {u"messaging/SMSWebService.cpp: const int numara = m.captured(1).toInt();"_qs,
             u"the error number the program wrote itself, digits only by the pattern"_qs},
            {u"optical/frm_Newcevrim.cpp: IsaretKontrolu = N_TVALSayi(KttIniOku(QStringLiteral(\"ISARET\"), sinavNo)) == 1;"_qs,
             u"a flag the program writes into the exam's settings, compared with 1"_qs},
            {u"platform/sheet/XlsxSheet.cpp: const double d = v.toDouble(&tamam);"_qs,
             u"a workbook's number cell is xsd:double text, read as such and kept as text"_qs},
        };
        QStringList dosyalar{u"platform/sheet/XlsxSheet.cpp"_qs, u"optical/KontrolListesiDoldurma.cpp"_qs,
                             u"scoring/Degerlendirme.cpp"_qs};
        dosyalar << okuyanDosyalar();
        static const QRegularExpression ham(
            QStringLiteral("\\.to(Int|UInt|Long|LongLong|ULongLong|Double|Float|Short|UShort)\\(|Regional::val\\(|N_TVAL(Sayi)?\\("));
        QStringList bulunan;
        for (const QString& dosya : dosyalar) {
            QFile f(kaynakKoku() + u'/' + dosya);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& satir : QString::fromUtf8(f.readAll()).split(u'\n'))
                if (satir.contains(ham) && !satir.trimmed().startsWith(u"//"))
                    bulunan << dosya + u": "_qs + satir.trimmed();
        }
        for (const QString& b : bulunan)
            QVERIFY2(karar.contains(b), qPrintable(b + u" is a raw conversion without a verdict"_qs));
        for (auto k = karar.cbegin(); k != karar.cend(); ++k)
            QVERIFY2(bulunan.contains(k.key()), qPrintable(k.key() + u" is gone: drop its verdict"_qs));
    }
};

QTEST_GUILESS_MAIN(TstDisOkuyucular)
#include "tst_disokuyucular.moc"
