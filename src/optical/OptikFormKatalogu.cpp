#include "optical/OptikFormKatalogu.h"

#include "core/Islem.h"
#include "core/TypedNumbers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "optical/SinavAlanHaritasi.h"
#include "platform/db/Database.h"
#include "platform/regional/Regional.h"

#include <cmath>
#include <utility>

namespace {

qint32 tamSayi(const QVariant& deger)
{
    return qint32(Regional::roundHalfEven(N_TVALSayi(deger), 0));
}

// A column as typed, once KolonSayisiHatasi has let it pass.
qint16 kolon(const QString& metin)
{
    const OkunanSayi sayi = KolonOku(metin);
    return sayi.tamam() ? qint16(sayi.sayi) : qint16(0);
}

// Course captions of the editor's course rows and the position of each course in the exam's
// course list (course code - 1).
struct DersSatiri {
    const char* ad;
    int sira;        // field order number (9 + course code)
    int altiSatir;   // grid row in the six-course family, 0 = not shown
};

const DersSatiri kAltiDers[] = {
    {"TÜRKÇE", 10, 10}, {"MATEMATİK", 11, 11}, {"FEN", 13, 12},
    {"SOSYAL", 16, 13}, {"YABANCI DİL", 18, 14}, {"Din Kültürü ve Ahlak Bilgisi", 19, 15},
};

// The nine-course family shows the stored names of the standard layouts.
const DersSatiri kDokuzDers[] = {
    {"TÜRKÇE", 10, 0}, {"MATEMATİK", 11, 0}, {"GEOMETRİ", 12, 0}, {"FİZİK / FEN", 13, 0}, {"KİMYA", 14, 0},
    {"BİYOLOJİ", 15, 0}, {"TARİH / SOSYAL", 16, 0}, {"COĞRAFYA", 17, 0}, {"YABANCI DİL", 18, 0},
};

template <std::size_t N>
const DersSatiri* adIleBul(const DersSatiri (&tablo)[N], const QString& ad)
{
    for (const DersSatiri& d : tablo)
        if (ad == QString::fromUtf8(d.ad))
            return &d;
    return nullptr;
}

} // namespace

QList<OptikFormKaydi> OptikFormlariOku(db::Database& startup)
{
    auto rs = startup.openRecordset(
        QStringLiteral("Select FormID,FormAd,Varsayilan from OptikFormlar Order By Varsayilan desc ,FormID asc"),
        db::RsType::Snapshot);
    QList<OptikFormKaydi> formlar;
    for (; !rs->eof(); rs->moveNext())
        formlar.append({tamSayi(rs->value(QStringLiteral("FormID"))), N_TVAR(rs->value(QStringLiteral("FormAd"))),
                        N_TVALSayi(rs->value(QStringLiteral("Varsayilan"))) == 1});
    return formlar;
}

int VarsayilanFormSirasi(const QList<OptikFormKaydi>& formlar)
{
    if (formlar.isEmpty())
        return -1;
    for (qsizetype i = formlar.size() - 1; i >= 0; --i)
        if (formlar[i].Varsayilan)
            return int(i);
    return 0;
}

QList<OptikFormAlani> OptikFormAlanlariOku(db::Database& startup, qint32 formId)
{
    auto rs = startup.openRecordset(
        QStringLiteral("select AlanAktif,AlanAd,AlanBaslama,AlanBitis,AlanID,alansira from OptikFormAlanlar "
                       "where FormID = ? order by alansira"),
        {formId}, db::RsType::Snapshot);
    QList<OptikFormAlani> alanlar;
    for (; !rs->eof(); rs->moveNext())
        alanlar.append({rs->value(0), rs->value(1), rs->value(2), rs->value(3), rs->value(4), rs->value(5)});
    return alanlar;
}

std::optional<EditorYeri> EditorYeriBul(int sayac, const OptikFormAlani& alan, quint8 besDers)
{
    if (sayac < 10)
        return EditorYeri{sayac, N_TVAR(alan.AlanAd)};
    const qint32 sira = tamSayi(alan.AlanSira);
    if (besDers == 1) {
        for (const DersSatiri& d : kAltiDers)
            if (d.sira == sira)
                return EditorYeri{d.altiSatir, QString::fromUtf8(d.ad)};
        return std::nullopt;
    }
    if (sira >= 10 && sira <= EditorSatirSayisi)
        return EditorYeri{sira, N_TVAR(alan.AlanAd)};
    return std::nullopt;
}

std::optional<QString> DersUzunlukHatasi(const QList<EditorSatiri>& satirlar, quint8 besDers,
                                         const QList<DersKaydi>& dersler)
{
    for (qsizetype r = 10; r <= satirlar.size(); ++r) {
        const EditorSatiri& s = satirlar[r - 1];
        if (s.aktif.trimmed() != QLatin1String("1"))
            continue;
        const QString ad = s.ad.trimmed();
        const DersSatiri* d = besDers == 1 ? adIleBul(kAltiDers, ad) : adIleBul(kDokuzDers, ad);
        if (!d)
            continue;
        const qsizetype sira = d->sira - 10;
        const bool listede = sira < dersler.size();
        const int soruSayisi = listede ? dersler[sira].SoruSayisi : 0;
        if (N_TVALSayi(s.uzunluk) != soruSayisi)
            return (listede ? dersler[sira].DersAdi.trimmed() : ad)
                   + QStringLiteral(" dersine ait uzunluk bilgisi soru sayısından farklı olduğu için kayıt işlemi "
                                    "yapılmayacaktır.");
    }
    return std::nullopt;
}

OkunanSayi KolonOku(const QString& metin)
{
    return metin.trimmed().isEmpty() ? OkunanSayi{} : TamSayiOku(metin, TamSayiAraligi);
}

std::optional<QString> KolonSayisiHatasi(const QList<EditorSatiri>& satirlar)
{
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const EditorSatiri& s = satirlar[i];
        if (s.alanId.trimmed().isEmpty())
            continue;
        for (const auto& [metin, kolon] : {std::pair{s.baslama, "başlangıç"}, std::pair{s.bitis, "bitiş"}}) {
            const OkunanSayi sayi = KolonOku(metin);
            if (sayi.tamam())
                continue;
            const QString neden = sayi.ret == OkunanSayi::TamSayiDegil
                                      ? QStringLiteral("tam sayı olmadığı")
                                      : QStringLiteral("%1 ile %2 arasında olmadığı").arg(TamSayiAraligi.enAz).arg(TamSayiAraligi.enCok);
            return QStringLiteral("%1 alanının (%2. satır) %3 kolonu \"%4\" %5 için kayıt işlemi yapılmayacaktır.")
                .arg(s.ad.trimmed())
                .arg(i + 1)
                .arg(QString::fromUtf8(kolon), metin.trimmed(), neden);
        }
    }
    return std::nullopt;
}

std::optional<QString> AlanKonumuHatasi(const QList<EditorSatiri>& satirlar)
{
    for (const EditorSatiri& s : satirlar) {
        if (s.aktif.trimmed() != QLatin1String("1") || s.alanId.trimmed().isEmpty())
            continue;
        const qint32 bas = kolon(s.baslama), bit = kolon(s.bitis);
        if (bas < 1)
            return s.ad.trimmed() + QStringLiteral(" alanının başlangıç kolonu 1'den küçük olduğu için kayıt işlemi "
                                                   "yapılmayacaktır.");
        if (bit < bas)
            return s.ad.trimmed() + QStringLiteral(" alanının bitiş kolonu başlangıç kolonundan küçük olduğu için kayıt "
                                                   "işlemi yapılmayacaktır.");
    }
    return std::nullopt;
}

void OptikFormAlanlariniYaz(db::Database& startup, const QList<EditorSatiri>& satirlar)
{
    auto rs = startup.openRecordset(QStringLiteral("OptikFormAlanlar"), db::RsType::Table);
    rs->setIndex(QStringLiteral("indexim"));
    for (const EditorSatiri& s : satirlar) {
        rs->seek(QStringLiteral("="), {tamSayi(s.alanId)});
        if (rs->noMatch())
            continue;
        const qint16 bas = kolon(s.baslama);
        const qint16 bit = kolon(s.bitis);
        const bool yersiz = s.aktif == QLatin1String("1") && (bas == 0 || bit == 0);
        rs->edit();
        rs->setValue(QStringLiteral("AlanAktif"), yersiz ? qint16(0) : qint16(tamSayi(s.aktif)));
        rs->setValue(QStringLiteral("AlanBaslama"), yersiz ? qint16(0) : bas);
        rs->setValue(QStringLiteral("AlanBitis"), yersiz ? qint16(0) : bit);
        rs->update();
    }
}

QVector<SinavAlanDegeri> HaritaSatirlari(const QList<EditorSatiri>& satirlar)
{
    QVector<SinavAlanDegeri> harita;
    for (const EditorSatiri& s : satirlar)
        harita.append({s.aktif == QLatin1String("1"), kolon(s.baslama), kolon(s.bitis)});
    return harita;
}

void VarsayilanFormYap(db::Database& startup, qint32 formId)
{
    startup.execute(QStringLiteral("update optikformlar set varsayilan = 0"), db::FailOnError);
    startup.execute(QStringLiteral("update optikformlar set varsayilan = 1 where formid = ?"), {formId},
                    db::FailOnError);
}

void OptikFormSil(db::Database& startup, qint32 formId)
{
    Islem islem(startup);
    startup.execute(QStringLiteral("Delete * from OptikFormlar Where FormID=?"), {formId}, db::FailOnError);
    // Field rows are read only through a listed layout; without it they would only linger.
    startup.execute(QStringLiteral("Delete * from OptikFormAlanlar Where FormID=?"), {formId}, db::FailOnError);
    islem.onayla();
}

std::optional<qint32> OptikFormKopyala(db::Database& startup, qint32 kaynakFormId, const QString& yeniAd)
{
    const QString aranan = yeniAd.trimmed();
    if (aranan.isEmpty())
        return std::nullopt;
    // The layout and its field rows are made together or not at all.
    Islem islem(startup);
    auto formlar = startup.openRecordset(QStringLiteral("select * from optikformlar where formad = ?"), {aranan},
                                         db::RsType::Dynaset);
    if (!formlar->eof())
        return std::nullopt;
    formlar->addNew();
    formlar->setValue(QStringLiteral("FormAd"), yeniAd);
    formlar->update();
    const qint32 yeniId = qint32(formlar->lastModifiedRowId());
    formlar->close();

    auto kaynak = startup.openRecordset(QStringLiteral("select * from optikformalanlar where formid = ?"),
                                        {kaynakFormId}, db::RsType::Snapshot);
    auto hedef = startup.openRecordset(QStringLiteral("select * from optikformalanlar where formid = ?"), {yeniId},
                                       db::RsType::Dynaset);
    for (; !kaynak->eof(); kaynak->moveNext()) {
        hedef->addNew();
        for (const char* alan : {"AlanAktif", "AlanAd", "AlanBaslama", "AlanBitis", "AlanSira"})
            hedef->setValue(QString::fromLatin1(alan), kaynak->value(QString::fromLatin1(alan)));
        hedef->setValue(QStringLiteral("FormID"), yeniId);
        hedef->update();
    }
    kaynak.reset();
    hedef.reset();
    islem.onayla();
    return yeniId;
}
