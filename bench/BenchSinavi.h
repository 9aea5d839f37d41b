#pragma once

// The working exam 2026/1 of the evaluation, reader and student benchmarks, in a fresh data
// root: a 90-question exam of the five/six-course family with booklets A and B, its field map
// (number 1-6, name 7-26, class 27-28, branch 29, booklet 30, answers from 31), keys, constants
// and score limits, and `satirlar`, the lines of a data file of that many students.

#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

struct BenchSinavi {
    struct Ders {
        int kod;
        const char* ad;
        int soru;
        const char* bayrak;
        const char* bas;
        const char* bit;
    };
    static constexpr Ders dersler[] = {
        {1, "Türkçe", 20, "turkce", "turbas", "turbit"},
        {2, "Matematik", 20, "matematik", "matbas", "matbit"},
        {4, "FEN", 20, "fen", "fenbas", "fenbit"},
        {7, "SOSYAL", 10, "sosyal", "sosbas", "sosbit"},
        {9, "Yabancı Dil", 10, "dil", "dilbas", "dilbit"},
        {10, "Din Kültürü ve Ahlak Bilgisi", 10, "DinKulturu", "DinKulturuBas", "DinKulturuBit"}};
    static constexpr int cevapBasi = 31;

    QTemporaryDir kok;
    QString sinav;
    QStringList satirlar;

    explicit BenchSinavi(int ogrenciSayisi)
    {
        ctxSifirla();
        puanlamaSifirla();
        auto& c = ctx();
        c.VeriYolu = kok.path();
        c.AktifYil = QStringLiteral("2026");
        c.AktifSinavNo = 1;
        c.AktifSinavTarihi = QStringLiteral("01.10.2026");
        c.SinavNetDegeri = 3;
        c.BesDers = 1;
        c.AktifHesaplamaSekli = 2;
        c.YazmaYetkisi = true;
        c.KitapcikVar = {0, 1, 1, 0, 0};
        for (const QString ad : {QStringLiteral("SINAV.mdx"), QStringLiteral("Startup.mdx")}) {
            QFile::copy(QStringLiteral(SINAV_TEMPLATES_DIR "/") + ad, kok.filePath(ad));
            QFile(kok.filePath(ad)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        sinav = kok.filePath(QStringLiteral("Data/2026/1/SINAV.MDB"));
        QDir().mkpath(QFileInfo(sinav).path());
        QFile::copy(kok.filePath(QStringLiteral("SINAV.mdx")), sinav);
        tanimla();
        satirlariUret(ogrenciSayisi);
    }

    void tanimla()
    {
        auto vt = db::Database::open(sinav);
        vt->execute(QStringLiteral("delete from SoruSayilari"));
        vt->execute(QStringLiteral("insert into SabitBilgiler (Sb_Yil, Sb_SinavNo, Sb_BesDers, Sb_SinavTar) "
                                   "values ('2026', 1, 1, '01.10.2026')"));
        vt->execute(QStringLiteral("insert into OptikSabit (op_sinavno, ogrno, ogrbas, ogrbit, ograd, ogradbas, ogradbit, "
                                   "ogrsinif, ogrsinifbas, ogrsinifbit, Sube, Subebas, Subebit, kitapcinsi, kitapbas, "
                                   "kitapbit) values (1, -1, 1, 6, -1, 7, 26, -1, 27, 28, -1, 29, 29, -1, 30, 30)"));
        const char* agirlik[] = {"Türkçe", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü"};
        const double deger5[] = {3.86, 4.69, 4.22, 1.76, 2.06, 1.55};
        for (int k = 1; k <= 6; ++k)
            vt->execute(QStringLiteral("insert into DersSabitleri values (?, ?, 10, 5, 10, 50, ?, 4)"),
                        {k, QString::fromUtf8(agirlik[k - 1]), deger5[k - 1]});
        vt->execute(QStringLiteral("insert into PuanSabitleri values (1149.528, 563.0027217, 1149.528, 563.0027217)"));
        int bas = cevapBasi;
        for (const Ders& d : dersler) {
            vt->execute(QStringLiteral("insert into SoruSayilari values (?, ?, ?, ?)"),
                        {d.kod, QString::fromUtf8(d.ad), d.soru, d.kod});
            vt->execute(QStringLiteral("update OptikSabit set %1 = -1, %2 = ?, %3 = ?")
                            .arg(QLatin1String(d.bayrak), QLatin1String(d.bas), QLatin1String(d.bit)),
                        {bas, bas + d.soru - 1});
            bas += d.soru;
            for (int i = 1; i <= d.soru; ++i)
                vt->execute(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                           "k_cevap_A, k_cevap_B) values (?, 4, ?, ?, ?, ?, ?)"),
                            {d.kod, i, i, d.soru + 1 - i, QString(QChar(u'A' + i % 4)), QString(QChar(u'A' + i % 4))});
        }
    }

    void satirlariUret(int n)
    {
        QRandomGenerator rng(11);
        const QString secenekler = QStringLiteral("ABCD *");
        satirlar.reserve(n);
        for (int i = 1; i <= n; ++i) {
            QString s = QStringLiteral("%1%2%3%4%5")
                            .arg(i, 6, 10, QLatin1Char('0'))
                            .arg(QStringLiteral("Öğrenci %1").arg(i), -20)
                            .arg(5 + int(rng.bounded(4)), 2)
                            .arg(QChar(u'A' + int(rng.bounded(20))))
                            .arg(QChar(rng.bounded(2) ? u'A' : u'B'));
            for (int q = 0; q < 90; ++q)
                s += secenekler[int(rng.bounded(qint64(secenekler.size())))];
            satirlar << s;
        }
    }
};
