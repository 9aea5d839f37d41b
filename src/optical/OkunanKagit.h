#pragma once

#include "optical/KimlikKaynaklari.h"
#include "optical/OkuyucuFormu.h"
#include "scoring/Degerlendirme.h"
#include "scoring/Isaretleme.h"
#include "scoring/SinifGrubu.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <memory>

// The handling of one sheet that the optical reader delivered, apart from the window: its fields
// cut by the active form, checked, then marked, scored and stored through the engine's per-row
// path, one transaction per sheet.

// What a normal run loads once before its first sheet. Opens the exam database and leaves it open.
struct OkumaHazirligi {
    AlanHaritasi harita;
    AnahtarTablosu anahtarlar;
    PuanlamaAyarlari ayarlar;
    KayitAyarlari kayit;
    bool besDers = false;
    QHash<int, QString> dersAlanAdlari;  // course code -> the form's field name
    // The exam's classes, branches and schools, kept from one sheet's store to the next.
    std::shared_ptr<SinifGrubuBellegi> gruplar = std::make_shared<SinifGrubuBellegi>();

    static OkumaHazirligi yukle(const OkuyucuFormu& form);
};

// The numbers read in the normal runs of an exam's stack of sheets: the text the window keeps
// ("1234;1235;"), and beside it a look-up by value so a long run stays linear.
class OkunanNumaraListesi {
public:
    const QString& metin() const { return m_metin; }
    // The 1-based place of the number in the list, 0 when it is new.
    int SiraBul(qint32 numara) const { return m_sira.value(numara, 0); }
    // Appends the number and returns its place.
    int ekle(qint32 numara);
    // Takes back the place added last: the handling of its sheet did not land.
    void sonuncuyuGeriAl();

    // The entry of a sheet that is not stored (refused, or its store failed) waits for that sheet:
    // the sheet read again is no repeat of itself. Once a sheet of the number is stored, the entry
    // is that sheet's and counts against every other.
    bool bekliyor(int sira) const { return m_bekleyenler.contains(sira); }
    void beklet(int sira) { m_bekleyenler.insert(sira); }
    void saklandi(int sira) { m_bekleyenler.remove(sira); }

private:
    QString m_metin;
    QHash<qint32, int> m_sira;
    QSet<int> m_bekleyenler;
    int m_adet = 0;
};

// What the handling of one sheet changed of the stack's numbers read, for the exam to keep with it.
struct KagitIzi {
    int girdi = 0;            // the sheet's place among the numbers read; 0 for a repeat of another sheet
    qint32 numara = 0;
    bool yeniGirdi = false;   // the place was added for this sheet
    bool saklandi = false;    // the sheet was stored (else refused: its place waits for it)
    bool verildi = false;     // the reading gave the sheet its number
};

// The window's choices for a normal run's sheets and how it learns a pre-registered or linked
// student's name.
struct KagitKurallari {
    bool kodlamaKontrolu = false;     // Check1(4)
    bool bosNumara = false;           // chk_BosNumara
    qint64* siradakiNumara = nullptr; // txtbaslangicNo: the next number to give, advanced on use;
                                      // none: a sheet that needs one is refused
    // What the pre-registered row of a number holds (OnKayitliVar only), empty when none.
    std::function<KayitliKimlik(qint32)> onKayitli;
    // The linked course-management program's name of a number (Check1(1)), empty when none.
    std::function<QString(qint32)> dersaneAdi;
    // Whether a stored student holds the number: it is given to no sheet that carries none, nor
    // is a number read.
    std::function<bool(qint32)> numaraKayitli;
    // Keeps what the sheet's handling changed, inside the transaction that stores the sheet or,
    // for a refused one, in a transaction of its own: the sheet and its number land together.
    std::function<void(const KagitIzi&)> yiginaYaz;
};

// The error lines of a rejected sheet; empty when it was stored. Every sheet passes the repeat
// check; the number of every sheet that is not a repeat joins `okunanlar`, a rejected one too, and
// waits there for its sheet until that is stored. Errors of the store reach the caller, and
// nothing of that sheet is stored: `okunanlar` and the next number to give are as before it.
QStringList OkunanKagidiKaydet(const QString& kayit, const OkumaHazirligi& hazirlik, const KagitKurallari& kurallar,
                              OkunanNumaraListesi& okunanlar);
