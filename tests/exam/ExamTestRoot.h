#pragma once

// A data root with exams already defined, for the exam-definition windows' tests.

#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

struct ExamTestRoot : CoreTestRoot, SahteDiyaloglar {
    // The data root is the folder named `kokAdi` in the temporary folder when one is given.
    explicit ExamTestRoot(const QString& kokAdi = {}) : CoreTestRoot(true, kokAdi)
    {
        ctx().YazmaYetkisi = true;
        ctx().AktifYil = QStringLiteral("2026");
        VeriDosyalariniAc(STARTUP_DB);
        VeriDosyalariniKapat(STARTUP_DB);
    }

    // An exam database with its settings row, start-up year row and catalogue row.
    QString sinavEkle(const QString& yil, int no, const QString& kurum = QStringLiteral("Deneme Koleji"))
    {
        const QString yol = sinavOlustur(yil, no);
        sql(yol, QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo, HesaplamaSekli, "
                                "Sb_SinavTar, Sb_SinavAck, Sb_SinavNetDegeri, Sb_KitapA, Sb_KitapB, Sb_KitapC, "
                                "Sb_KitapD, Sb_SinavSekil) values (?, ?, ?, 1, '01.10.2026', ?, 4, 1, 1, 0, 1, 1)"),
            {yil, kurum, no, QStringLiteral("Sınav %1").arg(no)});
        sql(startup(), QStringLiteral("insert into Sinavlar (SinavYil, SinavNo, SinavAck) values (?, ?, ?)"),
            {yil.toInt(), no, QStringLiteral("Sınav %1").arg(no)});
        return yol;
    }
    // The year's start-up row naming its active exam.
    void yilSatiri(const QString& yil, int aktifNo)
    {
        sql(startup(), QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_SinavNo) values (?, 'Okul', ?)"),
            {yil, aktifNo});
    }
    QVariant startupDegeri(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return tekDeger(startup(), sorgu, degerler);
    }
    int satirSayisi(const QString& dosya, const QString& tablo) const
    {
        return tekDeger(dosya, QStringLiteral("select count(*) from ") + tablo).toInt();
    }
};

// The box's value replaced by typing, as the user replaces it.
inline void yaz(QWidget* pencere, const QString& ad, const QString& metin)
{
    kutuyaYaz(kontrol<QLineEdit>(pencere, ad), metin);
}

inline QStringList ogeler(QWidget* pencere, const QString& ad)
{
    auto* l = kontrol<QComboBox>(pencere, ad);
    QStringList s;
    for (int i = 0; i < l->count(); ++i)
        s << l->itemText(i);
    return s;
}

inline ExpectedBox dikkat(const QString& metin, Answer cevap = Answer::Ok)
{
    return ExpectedBox{.textContains = metin, .answer = cevap, .title = QStringLiteral("Dikkat")};
}

inline QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A text of `n` characters with Turkish letters and blanks inside, as a keyboard types it; it
// ends in a letter.
inline QString uzunMetin(int n)
{
    const QString parca = QStringLiteral("Şükrü Işıkçı Öğün ");
    QString m;
    while (m.size() < n)
        m += parca;
    m.truncate(n);
    if (m.endsWith(u' '))
        m[n - 1] = u'x';
    return m;
}

// Stores a value its column cannot hold, as a file written by another tool may carry one.
inline void sinirsizYaz(const QString& dosya, const QString& komut, const QVariantList& degerler)
{
    auto vt = db::Database::open(dosya);
    vt->execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    vt->execute(komut, degerler, db::FailOnError);
}

// Types more than the column `sutun` of SabitBilgiler holds (`boy`) into the box `kutu`, checks
// that the box took only `boy` characters, saves with Kayıt (answering its success box
// `basari`) and checks what exam 2026/`no` and the start-up database's year row now hold.
inline void sutunKadariSaklanir(ExamTestRoot& kok, QWidget* pencere, const QString& kutu, const QString& sutun, int boy,
                                const QString& basari, int no)
{
    const QString metin = uzunMetin(boy + 7);
    yaz(pencere, kutu, metin);
    QCOMPARE(kontrol<QLineEdit>(pencere, kutu)->text(), metin.left(boy));
    kok.kutular.expect(dikkat(basari));
    tikla(pencere, QStringLiteral("cmdKaydet"));
    kok.dogrula();
    const QVariant saklanan(metin.left(boy).trimmed());
    QCOMPARE(kok.tekDeger(kok.sinav(QStringLiteral("2026"), no), QStringLiteral("select %1 from SabitBilgiler").arg(sutun)),
             saklanan);
    QCOMPARE(kok.startupDegeri(QStringLiteral("select %1 from SabitBilgiler where Sb_Yil='2026'").arg(sutun)), saklanan);
}
