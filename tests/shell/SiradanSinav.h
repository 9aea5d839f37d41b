#pragma once

// The data root of an ordinary exam as a school holds it, for the sweeps over every output: year
// 2026 with two exams of one course family (the five/six-course family or the nine-course one),
// each with its courses, topics, keys in booklets A and B, five students of two classes (one
// registered without a sheet) whose sheets the program's own recalculation marks and ranks. The
// working exam is the first; the second is there for the comparisons across exams, and the year
// before holds two more of the same school and students, their past exams. With long texts
// the school's name, the exam's description, a class, a student's name and a topic of each course
// are as long as a school writes them. A topic-scan (KTT) root holds instead two KTT exams of a
// single course, Matematik, with the same students.

#include "ShellTestRoot.h"

#include "core/ContextLoading.h"
#include "core/CoreTestRoot.h"
#include "core/Databases.h"
#include "core/ExamRecords.h"
#include "exam/NewExamSave.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/PuanFormulleri.h"
#include "scoring/YenidenHesaplama.h"
#include "shell/Baslangic.h"
#include "support/OkunanCevap.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <tuple>

namespace siradan {

struct Ders {
    int kod;
    const char* ad;
    int soru;
    const char* konular[2];
};

// The courses of each family as a school sets them: code, name, questions, two topics.
inline const QList<Ders>& dersler(bool besDers)
{
    static const QList<Ders> bes{
        {1, "Türkçe", 20, {"Sözcükte Anlam", "Paragrafta Anlam"}},
        {2, "Matematik", 20, {"Çarpanlar ve Katlar", "Üslü İfadeler"}},
        {4, "Fen Bilimleri", 20, {"Mevsimler ve İklim", "DNA ve Genetik Kod"}},
        {7, "T.C. İnkılap Tarihi", 10, {"Bir Kahraman Doğuyor", "Milli Uyanış"}},
        {9, "Yabancı Dil", 10, {"Friendship", "Teen Life"}},
        {10, "Din Kültürü", 10, {"Kader İnancı", "Zekât ve Sadaka"}}};
    static const QList<Ders> dokuz{
        {1, "Türkçe", 15, {"Sözcükte Anlam", "Paragraf"}},
        {2, "Matematik", 15, {"Temel Kavramlar", "Sayı Basamakları"}},
        {3, "Geometri", 10, {"Doğruda Açılar", "Üçgenler"}},
        {4, "Fizik", 10, {"Madde ve Özellikleri", "Hareket ve Kuvvet"}},
        {5, "Kimya", 10, {"Atom ve Periyodik Sistem", "Kimyasal Türler"}},
        {6, "Biyoloji", 10, {"Hücre", "Canlılar Dünyası"}},
        {7, "Tarih", 10, {"Tarih ve Zaman", "İlk Türk Devletleri"}},
        {8, "Coğrafya", 10, {"Doğa ve İnsan", "Harita Bilgisi"}}};
    return besDers ? bes : dokuz;
}

// The long texts: a school's name of 60 letters, an exam's description as long as its field
// holds (50), a class with a word in it, a student's name of 36 letters in capitals, an official
// unit's name as a topic, a learning outcome as long as the curriculum words it.
inline const QString UzunOkul = QStringLiteral("Şehit Öğretmen Ayşegül Karaosmanoğlu Ortaokulu Çankaya Ankara");
inline const QString UzunAciklama = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı Kurumsal");
inline const QString UzunSinif = QStringLiteral("8A Sabah");
inline const QString UzunAd = QStringLiteral("ABDULLAH MUHAMMED KARAOSMANOĞLU ÖZER");
inline const QString UzunKonu = QStringLiteral("Milli Uyanış: Bağımsızlık Yolunda Atılan Adımlar");
inline const QString UzunKazanim =
    QStringLiteral("Birinci Dünya Savaşı'nda Osmanlı Devleti'nin durumunu ve cephelerdeki gelişmeleri kavrar ve "
                   "Mondros Ateşkes Antlaşması'nın imzalanmasının sonuçlarını değerlendirir.");

// A small generator of its own, so that every run marks the same sheets.
struct Zar {
    quint32 durum;
    int at(int n) { return int((durum = durum * 1103515245u + 12345u) >> 16) % n; }
};

struct Ogrenci {
    int no;
    const char* ad;
    bool ilkSinif; // 8-A, else 8-B
    bool sinavaGirdi; // this year
};

inline const Ogrenci ogrenciler[] = {{101, "Ali Yılmaz", true, true},
                                     {102, "Ayşe Kaya", true, true},
                                     {104, "Deniz Şahin", false, true},
                                     {105, "Ece Çelik", false, true},
                                     {107, "Gül Arslan", true, false}};

// The year before the working one.
inline constexpr int GecenYil = 2025;

struct SiradanSinav : ShellTestRoot {
    bool besDers;
    bool uzun;
    bool ktt;

    SiradanSinav(bool besDers_, bool uzun_, bool ktt_ = false) : besDers(besDers_), uzun(uzun_), ktt(ktt_)
    {
        // Each kind of root is built once, through the program's recalculation, and kept; every
        // later one is a copy of its files.
        static std::map<std::tuple<bool, bool, bool>, std::unique_ptr<QTemporaryDir>> kopyalar;
        auto& kopya = kopyalar[{besDers, uzun, ktt}];
        if (kopya) {
            dosyalariKopyala(kopya->path(), dir.path());
        } else {
            kur();
            kopya = std::make_unique<QTemporaryDir>();
            dosyalariKopyala(dir.path(), kopya->path());
        }
        ctx().AktifYil = QStringLiteral("2026");
        // The years and exams as the program's start lists them, before it opens the working
        // exam: the windows that compare the year's exams, or a student's past ones, offer them
        // from here.
        SinavKatalogunuHazirla();
        GetSabitBilgiler(1);
    }

    QString sinav(int no, int yil = 2026) const { return yol(QStringLiteral("Data/%1/%2/SINAV.MDB").arg(yil).arg(no)); }
    QString okul() const { return uzun ? UzunOkul : QStringLiteral("Atatürk Ortaokulu"); }

    // The courses the exams ask: the family's, or a KTT exam's one test.
    QList<Ders> sinavDersleri() const
    {
        QList<Ders> l = dersler(besDers);
        if (ktt)
            l.removeIf([](const Ders& d) { return d.kod != 2; });
        return l;
    }

private:
    void kur()
    {
        // The past year's two exams of the same school and students: a student's past exams.
        for (int yil : {GecenYil, 2026}) {
            yilEkle(QString::number(yil), 1, {1, 2}, okul());
            ctx().AktifYil = QString::number(yil);
            for (int no : {1, 2}) {
                sinavKur(no, yil);
                if (ktt) // as the new exam's save writes the form "KTT Sınavı"
                    KttAyarlariniYaz(no, 1, false, std::nullopt, QStringLiteral("45"), true);
                // Marked and ranked as the program does, under the exam's own settings.
                QVERIFY(GetSabitBilgiler(no));
                GetHesaplamaKatSayilariFromSinavDb();
                QVERIFY(PuanSabitleriniOku());
                VeriDosyalariniKapat(TUM_DB);
                QString red;
                QVERIFY2(SonuclariYenidenHesapla(*db::Database::open(sinav(no, yil)), CalismaAyarlari(KttSinaviMi(no)), no, &red),
                         qPrintable(red));
            }
        }
        ctx().AktifYil = QStringLiteral("2026");
        // The outcome catalogue: an outcome for each topic of each course.
        const QString katalog = yol(QStringLiteral("KAZANIM.MDB"));
        QFile::copy(yol(QStringLiteral("KAZANIM.MDX")), katalog);
        QFile(katalog).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        for (const Ders& d : sinavDersleri())
            for (int konu : {0, 1})
                CoreTestRoot::sql(katalog, QStringLiteral("insert into KV_Kazanimlar (GUID, Kazanim) values (?, ?)"),
                                  {kazanimGuid(d.kod, konu),
                                   uzun && konu == 1 ? UzunKazanim
                                                     : QString::fromUtf8(d.konular[konu]) + QStringLiteral(" ile ilgili "
                                                                                                           "problemleri çözer.")});
        for (int no : {1, 2})
            CoreTestRoot::sql(startup(), QStringLiteral("update Sinavlar set SinavAck = ? where SinavYil = 2026 and SinavNo = ?"),
                              {aciklama(no), no});
        CoreTestRoot::sql(startup(), QStringLiteral("update Sinavlar set SinavTarih = ? where SinavYil = 2026 and SinavNo = ?"),
                          {QDate(2026, 11, 1), 1});
        CoreTestRoot::sql(startup(), QStringLiteral("update Sinavlar set SinavTarih = ? where SinavYil = 2026 and SinavNo = ?"),
                          {QDate(2026, 10, 4), 2});
        for (int no : {1, 2})
            CoreTestRoot::sql(startup(), QStringLiteral("update Sinavlar set SinavTarih = ? where SinavYil = ? and SinavNo = ?"),
                              {QDate(GecenYil, 13 - no * 2, 5), GecenYil, no});
    }

    void sinavKur(int sinavNo, int yil) const
    {
        const QString dosya = sinav(sinavNo, yil);
        // The past year's sheets are marked otherwise: each exam its own answers.
        const int tohum = sinavNo + (2026 - yil) * 10;
        auto vt = db::Database::open(dosya);
        vt->execute(QStringLiteral("delete from SabitBilgiler"));
        vt->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_OkulIsim, Sb_Sehir, Sb_Ilce, "
                                   "Sb_OkulMuduru, Sb_SinavTar, Sb_SinavAck, Sb_SinavNetDegeri, Sb_KitapA, Sb_KitapB, "
                                   "Sb_BesDers, Sb_SinavSekil) values (?, ?, ?, 'Ankara', 'Çankaya', 'Hasan Koç', ?, ?, ?, 1, 1, ?, ?)"),
                    {QString::number(yil), sinavNo, okul(),
                     yil != 2026 ? QDate(yil, 13 - sinavNo * 2, 5).toString(QStringLiteral("dd.MM.yyyy"))
                     : sinavNo == 1 ? QStringLiteral("01.11.2026") : QStringLiteral("04.10.2026"),
                     aciklama(sinavNo),
                     besDers ? 3 : 4, besDers ? 1 : 0, ktt ? 1 : 0});
        vt->execute(QStringLiteral("delete from SoruSayilari"));
        vt->execute(QStringLiteral("delete from Kitap"));
        QString anahtar; // booklet A's key, course after course
        int sira = 0;
        const QList<Ders> sorulan = sinavDersleri();
        for (int kod = 1; kod <= 10; ++kod) {
            const Ders* d = nullptr;
            for (const Ders& x : sorulan)
                if (x.kod == kod)
                    d = &x;
            vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                        {kod, d ? QString::fromUtf8(d->ad) : QStringLiteral("Ders %1").arg(kod), d ? d->soru : 0,
                         d ? ++sira : 0});
            if (!d)
                continue;
            Zar z{quint32(kod * 7919 + tohum)};
            for (int q = 1; q <= d->soru; ++q) {
                const QChar a(u'A' + z.at(4));
                anahtar += a;
                const int konu = q <= d->soru / 2 ? 0 : 1;
                const QString konuAdi = uzun && konu == 1 ? UzunKonu : QString::fromUtf8(d->konular[konu]);
                // Booklet B asks the course's questions in reverse order.
                vt->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                           "k_kitap_C, k_kitap_D, k_cevap_A, k_cevap_B, k_konukod, k_konu, k_KazanimGuid) "
                                           "values (?, 4, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?)"),
                            {kod, q, q, d->soru + 1 - q, QString(a), QString(a), QString::number(konu + 1), konuAdi,
                             kazanimGuid(kod, konu)});
            }
        }
        vt->execute(QStringLiteral("delete from cevrim"));
        vt->execute(QStringLiteral("delete from OgrenciCevaplari"));
        for (const Ogrenci& o : ogrenciler) {
            const QString sinif = o.ilkSinif ? (uzun ? UzunSinif : QStringLiteral("8-A")) : QStringLiteral("8-B");
            const QString ad = uzun && o.no == 102 ? UzunAd : QString::fromUtf8(o.ad);
            const QString kitap = o.no % 2 ? QStringLiteral("A") : QStringLiteral("B");
            vt->execute(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_ogrsnf, kitapcinsi) "
                                       "values (?, ?, ?, ?, ?)"),
                        {sinavNo, o.no, ad, sinif, kitap});
            // Who has no sheet this year sat the past year's exams.
            if (!o.sinavaGirdi && yil == 2026)
                continue;
            vt->execute(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (?, ?, ?)"),
                        {o.no, okunanCevap(dosya, cevap(anahtar, o.no, tohum, kitap)), kitap});
        }
    }

    static QString kazanimGuid(int ders, int konu) { return QStringLiteral("{K%1-%2}").arg(ders).arg(konu + 1); }

    QString aciklama(int sinavNo) const
    {
        return uzun && sinavNo == 1 ? UzunAciklama : QStringLiteral("%1. Deneme Sınavı").arg(sinavNo);
    }

    // A student's marks in his booklet's order: most right, some wrong, blank or double.
    QString cevap(const QString& anahtar, int no, int tohum, const QString& kitap) const
    {
        Zar z{quint32(no * 31 + tohum)};
        const int beceri = 40 + (no * 13) % 55;
        QString a;
        int bas = 0;
        for (const Ders& d : sinavDersleri()) {
            QString parca = anahtar.mid(bas, d.soru);
            if (kitap == QLatin1String("B"))
                std::reverse(parca.begin(), parca.end());
            for (QChar c : parca) {
                const int r = z.at(100);
                a += r < beceri        ? c
                     : r < beceri + 25 ? QChar(u'A' + (c.unicode() - u'A' + 1 + z.at(3)) % 4)
                     : r < 97          ? QChar(u' ')
                                       : QChar(u'*');
            }
            bas += d.soru;
        }
        return a;
    }
};

} // namespace siradan
