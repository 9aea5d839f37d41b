#pragma once

// The writing side of the linked programs' field cipher, for fixtures: cipher headers of every
// type and enciphered values, built on the same primitives the reader uses, and a small
// OgrenciMain table in a student-program database.

#include "linked/SifreKutulari.h"
#include "linked/SifreSabitleri.h"
#include "platform/db/Database.h"
#include "platform/regional/Regional.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cmath>

struct SifreYazici {
    quint8 tip = 6;
    int katman = 0;      // 1: the second layer on the four student columns
    int anahtarNo = 3;   // second-layer key text
    int alfabe = 0;      // header alphabet (0 the base alphabet)
    // Types 1 to 5: a permutation of the digits; plain d is stored as rakamlar[d].
    std::array<quint8, 10> rakamlar{7, 3, 9, 0, 5, 1, 8, 2, 6, 4};
    // Types 6 to 8: an order of the first 64 of the 69 symbols.
    QString anahtar;

    explicit SifreYazici(quint8 t, int k = 0, int a = 0) : tip(t), katman(k), alfabe(a)
    {
        // Digits go to digits and other symbols to other symbols, as the grade columns need
        // (their second-stage keys replace digits only): each kind turned a fixed step round.
        const QString s = sifreSabitleri().semboller69.left(64);
        QString rakamlar_, digerleri;
        for (QChar c : s)
            (c.isDigit() ? rakamlar_ : digerleri) += c;
        anahtar = s;
        qsizetype r = 0, o = 0;
        for (QChar& c : anahtar)
            c = c.isDigit() ? rakamlar_.at((r++ + 1) % rakamlar_.size()) : digerleri.at((o++ + 17) % digerleri.size());
    }

    QString baslik() const
    {
        const SifreSabitleri& s = sifreSabitleri();
        QString yuk;
        if (tip >= 1 && tip <= 5) {
            yuk = QString(16, QLatin1Char('9'));
            const QString& yerler = s.rakamPozisyonlari[size_t(tip - 1)];
            for (int i = 0; i < 10; ++i)
                yuk[yerler.mid(2 * i, 2).toInt() - 1] = QChar('0' + rakamlar[size_t(i)]);
        } else if (tip == 6) {
            yuk = anahtar;
        } else if (tip == 7 || tip == 8) {
            yuk = Q_SIFRELE_TEXT(anahtar, 1, tip == 8 ? 1 : 0);
        }
        QString h = QStringLiteral("SF");
        if (alfabe > 0)
            h += QLatin1Char('%') + s.semboller69.at(alfabe - 1);
        h += OzelBase64Kodla(QString::number(tip) + yuk, qMin(alfabe, 50));
        if (katman > 0)
            h += QLatin1Char('_') + QString::number(katman) + s.semboller69.at(anahtarNo - 1);
        return h;
    }

    // A text column's stored value; `yalnizRakam` for types 7 and 8 in the grade groups.
    QString metin(const QString& duz, bool ikinciKatmanli = false, bool yalnizRakam = false) const
    {
        if (tip <= 5)
            return rakamla(duz, duz.size());
        QString v = degistir(duz, anahtar, yalnizRakam);
        if (ikinciKatmanli && katman == 1)
            v = degistir(v, AnahtarMetniGetir(anahtarNo), yalnizRakam && tip != 6);
        return v;
    }

    // A number column's stored value under the digit permutation: only the six decimals change.
    double sayi(double duz) const
    {
        const QString f = Regional::format(duz, QStringLiteral("000000000.000000"));
        const qsizetype ayirac = f.indexOf(QLatin1Char(','));
        const QString ondalik = rakamla(f.mid(ayirac + 1), 6);
        return std::trunc(duz) + Regional::val(QStringLiteral("0.") + ondalik);
    }

    QString rakamla(QString v, qsizetype son) const
    {
        for (qsizetype i = 0; i < son && i < v.size(); ++i)
            if (v[i].isDigit())
                v[i] = QChar('0' + rakamlar[size_t(v[i].unicode() - '0')]);
        return v;
    }

    static QString degistir(QString v, const QString& anahtar, bool yalnizRakam)
    {
        const QString& semboller = sifreSabitleri().semboller69;
        for (QChar& c : v) {
            if (yalnizRakam && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                continue;
            const qsizetype yer = semboller.indexOf(c);
            if (yer >= 0 && yer < anahtar.size())
                c = anahtar.at(yer);
        }
        return v;
    }
};

// A student-program database with the OgrenciMain columns the callers read and a few more.
inline void OgrenciMainOlustur(db::Database& veritabani)
{
    veritabani.execute(QStringLiteral(
        "CREATE TABLE OgrenciMain (Ogr_Numarasi INTEGER PRIMARY KEY, Ogr_Adi VARCHAR(50), Ogr_Soyadi VARCHAR(50), "
        "Ogr_Sinifi VARCHAR(10), Ogr_Fld_Crypt VARCHAR(255), Not_Fld_Crypt VARCHAR(255), "
        "Ogr_Diploma_Notu DOUBLE, Ogr_Adres VARCHAR(255), Ogr_Veli_Email VARCHAR(100), "
        "Ogr_Anne_EMail VARCHAR(100), Ogr_Baba_EMail VARCHAR(100), Ogr_VeliTuru SMALLINT, "
        "Ogr_MernisNo VARCHAR(20), Ogr_Nufus_Cilt VARCHAR(20), Ogr_Anne_Adi VARCHAR(50), "
        "Ogr_Nufus_Ana_Adi VARCHAR(50), Ogr_CepTelefon VARCHAR(20), Ogr_Veli_CepTelefon VARCHAR(20), "
        "N_Yilsonunotu VARCHAR(20), N_Som1_Yazili VARCHAR(20))"));
}
