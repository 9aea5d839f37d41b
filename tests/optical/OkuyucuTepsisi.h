#pragma once

// The reader window over the replaying reader: the record file that is its tray, what a reading
// stored, and the way back to the reading page.

#include "OkuyucuKoku.h"
#include "support/AyarYaz.h"
#include "support/PencereTestleri.h"

#include <QTabBar>
#include <QTabWidget>

// What a run stored, for comparing two runs over the same sheets.
inline QString saklananlar(const DegerlendirmeSinavi& s)
{
    return s.metinler(QStringLiteral(
               "select cev_ogrno, cev_ogradsoyad, cev_ogrsnf, cev_Sube, kitapcinsi, Telefon, TCKimlik, tur_d, tur_y, "
               "mat_d, mat_y, fen_d, fen_y, sos_d, sos_y, dil_d, dil_y, Toplampuan, Fenpuan, OZLPuan, cev_der_top, "
               "cev_der_fen, cev_der_ozel, cev_sube_top, cev_sin_top from cevrim order by cev_ogrno"))
           + QLatin1Char('/')
           + s.metinler(QStringLiteral("select ogr_numara, ogr_cevap, ogr_kitap, Sozel, Sayisal from OgrenciCevaplari "
                                       "order by ogr_numara"));
}

// The sheets a run of the replaying reader reads: the record file the settings name.
inline void tepsiyeKoy(OkuyucuKoku& k, const QStringList& tepsi)
{
    frm_cevrimoptikokuyucu::dorvakYap = k.eskiDorvak;
    QFile kayitlar(k.yol(QStringLiteral("kayitlar.txt")));
    QVERIFY(kayitlar.open(QIODevice::WriteOnly));
    kayitlar.write(tepsi.join(QLatin1Char('\n')).toUtf8());
    kayitlar.close();
    ayarYaz(ctx().VeriYolu + QStringLiteral("\\ayarlar.ini"), QStringLiteral("AYARLAR"),
            QStringLiteral("OkuyucuKayitDosyasi"), kayitlar.fileName());
}

// The other exam of the year, 2026/2: the working one as it stands before anything was read.
inline void ikinciSinavYap(OkuyucuKoku& k)
{
    const QString ikinci = k.CoreTestRoot::sinav(QStringLiteral("2026"), 2);
    VeriDosyalariniKapat(TUM_DB);
    QVERIFY(QDir().mkpath(QFileInfo(ikinci).path()));
    QVERIFY(QFile::copy(k.sinav, ikinci));
    CoreTestRoot::sql(ikinci, QStringLiteral("update OptikSabit set op_sinavno = 2"));
}

// The user goes back to the reading page by its tab (a refused sheet shows the error list).
inline void okumaSayfasinaGec(QWidget* f)
{
    QTabBar* sekmeler = kontrol<QTabWidget>(f, QStringLiteral("SSTab1"))->tabBar();
    QTest::mouseClick(sekmeler, Qt::LeftButton, {}, sekmeler->tabRect(0).center());
    QCOMPARE(kontrol<QTabWidget>(f, QStringLiteral("SSTab1"))->currentIndex(), 0);
}
