#pragma once

#include <QList>
#include <QString>

// One exam of the catalogue.
struct SinavKaydi {
    qint32 SinavNo = 0;
    QString Tarih;        // dd.mm.yyyy
    QString Aciklama;
    QString VeriDosyasi;  // full path of the exam's database
};

// The exams of one school year; `Sinavlar` is used from index 1, element 0 stays empty.
struct YilSinavlari {
    QString Yil;
    QList<SinavKaydi> Sinavlar{SinavKaydi{}};
};

// Whole catalogue from the start-up database into `Yillar` / `SinavKatalogu`.
void SinavKatalogunuYukle();
// Reloads the exams of one year (by number) into `SinavKatalogu[index]`.
void YilSinavlariniGetir(int index, const QString& yil);
// True when the catalogue of the start-up database lists the exam of that number in the year.
// Throws the database layer's errors.
bool KatalogdaSinavVarMi(const QString& yil, qint32 sinavNo);
// The index in `SinavKatalogu` of the year's exams, found by the entry's own year and never by
// its position in `Yillar` (the two lists need not run in step); -1 when the year has none.
int KatalogYilSirasi(const QString& yil);
// Rebuilds the catalogue from the year rows and the exam folders on disk.
void SinavlariYenidenOlustur();
// Lists the exam folders (holding a SINAV.MDB) under `klasor`, recursively, into `liste`.
void SinavYilinaAitSinavlariGuncelle(const QString& klasor, const QString& yil, int index, QStringList& liste);

QString SinavAciklamasiOku(qint32 sinavNo, const QString& yil);
QString SinavTarihiOku(qint32 sinavNo, bool uyari, const QString& yil);
// The writers below throw AyarDosyasiHatasi when their settings file cannot be written.
void GoturmeSayisiYaz(qint16 sayi);
void SinavAciklamasiYaz(qint32 sinavNo, const QString& aciklama, const QString& yil);
void SinavTarihiYaz(qint32 sinavNo, const QString& tarih, const QString& yil);
// The date of any exam: the working one from memory, another from its own database.
QString SinavTarihiGetir(qint32 sinavNo, bool uyari, const QString& yil);

// Path of an exam's database as the catalogue stores it.
QString SinavVeriDosyasi(const QString& yil, qint32 sinavNo);
