#pragma once

// The small exam of the evaluation tests, read through the optical reader window: the form
// "TEST1" in the form catalogue lays its fields where the exam's data-file lines hold them, the
// reader choice file names its fields, and each run gets the scripted Dorvak driver prepared in
// `surucu`.

#include "core/Databases.h"
#include "core/IniAccess.h"
#include "support/AyarYaz.h"
#include "optical/frm_cevrimoptikokuyucu.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/reader/KayitTepsisi.h"
#include "platform/reader/SenaryoDorvakOkuyucu.h"
#include "scoring/DegerlendirmeSinavi.h"
#include "support/PencereTestleri.h"

struct OkuyucuKoku : DegerlendirmeSinavi {
    ScriptedFileDialogService dosyalar;
    std::unique_ptr<SenaryoDorvakOkuyucu> surucu = std::make_unique<SenaryoDorvakOkuyucu>();
    std::shared_ptr<QStringList> cagrilar = surucu->cagrilar;
    decltype(frm_cevrimoptikokuyucu::dorvakYap) eskiDorvak = frm_cevrimoptikokuyucu::dorvakYap;

    // Catalogue name, field code, first and last column.
    struct FormAlani {
        const char* ad;
        const char* kod;
        int ilk, son;
    };
    static inline const FormAlani formAlanlari[] = {
        {"Öğrenci No", "DERSANE NO", 1, 4},  {"Adı Soyadı", "ADI SOYADI", 5, 14}, {"Sınıf", "SINIF", 15, 16},
        {"Şube", "SUBE", 17, 17},            {"Kitapçık", "KİTAPÇIK TÜRÜ", 18, 18}, {"Cinsiyet", "CINSIYET", 19, 19},
        {"Türkçe", "TURKCE", 20, 23},        {"Matematik", "MATEMATIK", 24, 27},  {"Fen Bilgisi", "FEN", 28, 30},
        {"Sosyal Bilgiler", "SOSYAL", 31, 32}, {"Yabancı Dil", "YABANCIDIL", 33, 34},
        {"T.C.Kimlik", "TCKIMLIK", 37, 47},  {"Telefon", "TELEFON", 48, 70},      {"Kurum Kodu", "KURUMKODU", 71, 95}};

    OkuyucuKoku()
    {
        besDersSinavi(*this);
        alanKapat("DinKulturu");   // the reader knows no Din Kültürü field
        ctx().YazmaYetkisi = true;
        ctx().AktifSinavTarihi = QStringLiteral("01.10.2026");
        QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/OPFORM.MDX"), yol(QStringLiteral("OPFORM.MDB")));
        QFile(yol(QStringLiteral("OPFORM.MDB"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        {
            auto vt = db::Database::open(yol(QStringLiteral("OPFORM.MDB")));
            vt->execute(QStringLiteral("insert into Formlar values ('TEST1', 'Deneme')"));
            int sira = 0;
            for (const FormAlani& a : formAlanlari)
                vt->execute(QStringLiteral("insert into Alanlar values ('TEST1', ?, ?, ?, ?)"),
                            {++sira, QString::fromUtf8(a.ad), a.ilk, a.son});
        }
        ayar("OKUYUCU", "DORVAK", "1");
        ayar("DORVAK", "OKUMASEKLI", "0");
        ayar("OPTIK", "AKTIF", "TEST1");
        for (const FormAlani& a : formAlanlari)
            ayar("TEST1", a.ad, a.kod);
        for (const char* secenek : {"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)", "chk_BosNumara"})
            ayar("PARAMETRELER-1", secenek, "0");
        ayar("PARAMETRELER-1", "Check1(4)", "1");
        frm_cevrimoptikokuyucu::dorvakYap = [this](std::shared_ptr<KayitTepsisi>) {
            return std::unique_ptr<DorvakOkuyucu>(std::move(surucu));
        };
    }
    ~OkuyucuKoku()
    {
        frm_cevrimoptikokuyucu::dorvakYap = eskiDorvak;
        QVERIFY2(dosyalar.verifyDone(), qPrintable(dosyalar.report()));
    }

    void ayar(const char* bolum, const char* anahtar, const char* deger) const
    {
        ayarYaz(ctx().VeriYolu + QStringLiteral("\\optsecim.ini"), QString::fromUtf8(bolum),
                  QString::fromUtf8(anahtar), QString::fromUtf8(deger));
    }

    int ogrenciSayisi() const { return deger(QStringLiteral("select count(*) from cevrim")).toInt(); }
    int cagriSayisi(const QString& ad) const { return int(cagrilar->count(ad)); }

    // A run of the reader window over the sheets, adding them to those read before, without the
    // recalculation after it (the reader's default).
    void okut(const QStringList& satirlar)
    {
        for (const QString& satir : satirlar)
            surucu->kayit(satir);
        surucu->hata(10, QStringLiteral("Tepsi boş"));
        kutular.expect({.textContains = QStringLiteral("Daha önce yapmış olduğunuz optik okuma ve hesaplama bilgileri silinsin mi ?"),
                        .answer = Answer::No, .title = QStringLiteral("DİKKAT !!!"), .defaultAnswer = Answer::No})
            .expect(tepsiBos(Answer::No));
        frm_cevrimoptikokuyucu f;
        tikla(&f, QStringLiteral("CmdOkut"));
        VeriDosyalariniKapat(TUM_DB);
    }

    // The empty-tray question, answered.
    ExpectedBox tepsiBos(Answer cevap) const
    {
        return {.textContains = QStringLiteral("Tepside kağıt bitti."), .answer = cevap, .title = QStringLiteral("Dikkat"),
                .icon = Icon::Question, .defaultAnswer = Answer::No};
    }
};
