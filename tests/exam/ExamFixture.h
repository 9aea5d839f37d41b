#pragma once

// The working exam 2026/1 in a fresh data root, with the write right, booklet A in use and
// scripted message boxes that fail the test on any box it did not expect.

#include "core/CoreTestRoot.h"
#include "core/WorkingContext.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

struct ExamFixture {
    CoreTestRoot kok;
    ScriptedMessageBoxService kutular;
    QString sinav;

    ExamFixture()
    {
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        ctx().YazmaYetkisi = true;
        ctx().KitapcikVar = {0, 1, 0, 0, 0};
        sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
        sql(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_BesDers) values ('2026', 1, 1)"));
    }
    ~ExamFixture() { QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report())); }

    void sql(const QString& komut, const QVariantList& degerler = {}) const { CoreTestRoot::sql(sinav, komut, degerler); }
    QVariant deger(const QString& sorgu, const QVariantList& degerler = {}) const
    {
        return CoreTestRoot::tekDeger(sinav, sorgu, degerler);
    }
    // The column's values of every row, in the order of the query.
    static QVariantList sutun(const QString& dosya, const QString& sorgu, const QVariantList& degerler = {})
    {
        auto vt = db::Database::open(dosya);
        auto rs = vt->openRecordset(sorgu, degerler, db::RsType::Snapshot);
        QVariantList liste;
        for (; !rs->eof(); rs->moveNext())
            liste << rs->value(0);
        return liste;
    }
    QVariantList sutun(const QString& sorgu, const QVariantList& degerler = {}) const { return sutun(sinav, sorgu, degerler); }
    // Every field of the query's first row.
    static QVariantList satir(const QString& dosya, const QString& sorgu)
    {
        auto vt = db::Database::open(dosya);
        auto rs = vt->openRecordset(sorgu, db::RsType::Snapshot);
        QVariantList liste;
        for (int i = 0; !rs->eof() && i < rs->fieldCount(); ++i)
            liste << rs->value(i);
        return liste;
    }
    QVariantList satir(const QString& sorgu) const { return satir(sinav, sorgu); }

    // Courses of the exam: every code 1-10 with the given counts (missing codes get 0).
    void dersler(const QMap<int, int>& sayilar) const
    {
        const auto vt = db::Database::open(sinav); // one connection for the eleven statements
        vt->execute(QStringLiteral("delete from SoruSayilari"), {}, db::FailOnError);
        int sira = 0;
        for (int kod = 1; kod <= 10; ++kod) {
            const int n = sayilar.value(kod);
            vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                        {kod, QStringLiteral("Ders%1").arg(kod), n, n > 0 ? ++sira : 0}, db::FailOnError);
        }
    }

    ExpectedBox kutu(const QString& metin, Answer cevap = Answer::Ok) const
    {
        ExpectedBox b;
        b.textContains = metin;
        b.answer = cevap;
        return b;
    }
};

template <typename T>
T* bul(QWidget* pencere, const QString& ad)
{
    T* w = pencere->findChild<T*>(ad);
    if (!w)
        qWarning("no control %s", qPrintable(ad));
    return w;
}

// The box's value replaced by typing, as the user replaces it.
inline void yaz(QWidget* pencere, const QString& ad, const QString& metin)
{
    kutuyaYaz(bul<QLineEdit>(pencere, ad), metin);
}

// Runs f on the modal window that the next exec() shows, from inside its event loop.
inline void modalda(std::function<void(QWidget*)> f)
{
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        f(w);
    });
}
