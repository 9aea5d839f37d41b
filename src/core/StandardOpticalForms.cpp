#include "core/StandardOpticalForms.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"

#include <QFile>

namespace {

struct Alan {
    const char* ad;
    qint16 baslama, bitis;
    bool etkin[3];  // per layout
};

// The one sheet model: identity fields 1..9, course fields 10..19 (9 + course code).
const Alan kAlanlar[] = {
    {"ADI SOYADI", 1, 22, {1, 1, 1}},
    {"SINIF", 23, 23, {1, 1, 1}},
    {"ŞUBE", 24, 24, {1, 1, 1}},
    {"CİNSİYET", 25, 25, {1, 1, 1}},
    {"KİTAPÇIK", 26, 26, {1, 1, 1}},
    {"KURUM KODU", 0, 0, {0, 0, 0}},
    {"ÖĞRENCİ NO", 36, 40, {1, 1, 1}},
    {"T.C.KİMLİK NO", 41, 51, {1, 1, 1}},
    {"CEP TELEFON", 52, 62, {0, 0, 0}},
    {"TÜRKÇE", 63, 82, {1, 1, 0}},
    {"MATEMATİK", 93, 112, {1, 1, 0}},
    {"GEOMETRİ", 0, 0, {0, 0, 0}},
    {"FİZİK / FEN", 123, 142, {1, 0, 1}},
    {"KİMYA", 0, 0, {0, 0, 0}},
    {"BİYOLOJİ", 0, 0, {0, 0, 0}},
    {"TARİH / SOSYAL", 153, 172, {1, 0, 1}},
    {"COĞRAFYA", 0, 0, {0, 0, 0}},
    {"YABANCI DİL", 183, 202, {1, 0, 1}},
    {"DİN KÜLTÜRÜ ve AHLAK BİLGİSİ", 213, 232, {1, 1, 0}},
};

struct Form {
    const char* ad;
    qint16 varsayilan;
};

const Form kFormlar[] = {
    {"QFR 121 2 Oturum Optik Formu", 1},
    {"QFR 121 Oturum 1 Optik Formu", 0},
    {"QFR 121 Oturum 2 Optik Formu", 0},
};

void formEkle(db::Database& vt, int formSirasi)
{
    const QString ad = QString::fromUtf8(kFormlar[formSirasi].ad);
    auto formlar = vt.openRecordset(QStringLiteral("SELECT * FROM [OptikFormlar] WHERE [FormAd]=?"), {ad},
                                    db::RsType::Dynaset);
    if (!formlar->eof())
        return;
    formlar->addNew();
    formlar->setValue(QStringLiteral("FormAd"), ad);
    formlar->setValue(QStringLiteral("Varsayilan"), kFormlar[formSirasi].varsayilan);
    formlar->update();
    formlar->close();

    auto kimlik = vt.openRecordset(QStringLiteral("SELECT FormID FROM [OptikFormlar] WHERE [FormAd]=?"), {ad});
    const QString formId = N_TVAR(kimlik->value(QStringLiteral("FormID")));
    kimlik->close();

    auto alanlar = vt.openRecordset(QStringLiteral("select * from [OptikFormAlanlar] where FormID = ?"),
                                    {formId}, db::RsType::Dynaset);
    if (!alanlar->eof())
        return;
    qint16 sira = 0;
    for (const Alan& a : kAlanlar) {
        alanlar->addNew();
        alanlar->setValue(QStringLiteral("FormID"), formId);
        alanlar->setValue(QStringLiteral("AlanAktif"), qint16(a.etkin[formSirasi] ? 1 : 0));
        alanlar->setValue(QStringLiteral("AlanAd"), QString::fromUtf8(a.ad));
        alanlar->setValue(QStringLiteral("AlanBaslama"), a.baslama);
        alanlar->setValue(QStringLiteral("AlanBitis"), a.bitis);
        alanlar->setValue(QStringLiteral("AlanSira"), ++sira);
        alanlar->update();
    }
    alanlar->close();
}

} // namespace

void SetOptikFormAlanlarForStartupDb()
{
    const QString yol = Fs::resolve(ctx().VeriYolu + QStringLiteral("\\startup.mdb"));
    if (!QFile::exists(yol))
        return;
    try {
        ProgramVeritabaniBozuksaDurdur(yol);
        auto vt = db::Database::open(yol);
        {
            // The forms land whole or not at all, as the failure's box says.
            Islem islem(*vt);
            for (int i = 0; i < 3; ++i)
                formEkle(*vt, i);
            islem.onayla();
        }
        vt->close();
    } catch (const PlatformError& e) {
        CursorService::set(Pointer::Default);
        // A failure of the file told in its own words needs no second box naming this routine.
        if (DepolamaHatasiniGoster(e))
            return;
        MessageBoxService::instance().show(
            {QStringLiteral("SetOptikFormAlanlarForStartupDb işlemi sırasında bir hata oluştu."),
             QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation});
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SetOptikFormAlanlarForStartupDb"), true);
    }
}
