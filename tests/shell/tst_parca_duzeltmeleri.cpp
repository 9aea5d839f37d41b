// No window drops what the user typed in one part of it (a course, a layout, an exam) when he
// chooses another part: it keeps it until saved or asks before it goes. The windows are found by a
// scan of the sources: a window that reloads on the choice of a list, grid row or tab and takes
// typing or cell edits. Each is a row here: the test that drives it (an edit in one part, another
// part chosen, back or saved, what is stored checked), or why it has nothing to lose.

#include "support/KaynakDosyalari.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct ParcaliPencere {
    const char* dosya;
    const char* test = nullptr;      // the test file and its function that drives the window
    const char* islev = nullptr;
    const char* neden = nullptr;     // why the choice loses nothing typed
};

const ParcaliPencere kPencereler[] = {
    {"students/frmOgrenciCevaplari.cpp", "students/tst_frmOgrenciCevaplari.cpp", "duzeltmeler_ders_degisince_kalir"},
    {"optical/Frm_OptikForm.cpp", "optical/tst_frm_optikform.cpp", "duzeltmeSorulmadanGitmez"},
    {"exam/frm_sabit_bilgiler.cpp", "exam/tst_frm_sabit_bilgiler.cpp", "baskaSinavSecilinceSorulur"},
    {"optical/frm_Newcevrim.cpp", nullptr, nullptr,
     "its file-type list only lists the folder's files again; the control list being corrected stays in its grid"},
    {"optical/frm_cevrimoptikokuyucu.cpp", nullptr, nullptr,
     "the form chosen is written to the choice file at once; nothing typed waits for a save"},
    {"messaging/SmsMesajPenceresi.cpp", nullptr, nullptr,
     "a phone number typed into the list is stored as it is typed; the message is one for every student chosen"},
    {"students/frmOgrenciBilgileri.cpp", nullptr, nullptr,
     "its branch list is a field of the one student shown, saved with him; choosing a branch loads no other part"},
    {"curriculum/FrmKazanimSec.cpp", nullptr, nullptr,
     "a picker: an outcome ticked stays in its chosen set whichever lists show it"},
};

// A choice of a part: a list entry, a grid row or a tab.
const QRegularExpression kSecim(QStringLiteral(
    "QComboBox::activated|QComboBox::currentIndexChanged|GridTable::activeCellMoved|::currentChanged|currentRowChanged|"
    "itemSelectionChanged"));
// Typing or a cell edit.
const QRegularExpression kDuzenleme(QStringLiteral(
    "GridTable::changed|GridTable::editModeChanged|QLineEdit::textEdited|QLineEdit::textChanged|QPlainTextEdit::textChanged|"
    "QEvent::FocusOut|editingFinished"));

QString testKaynagi(const QString& yol)
{
    QFile f(QStringLiteral(TEST_KLASORU "/") + yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TstParcaDuzeltmeleri : public QObject {
    Q_OBJECT
private slots:
    // Every window the scan finds is a row, and every row is still such a window.
    void taramaTabloyaUyar()
    {
        QStringList bulunan;
        for (const KaynakDosya& k : ProgramKaynaklari(QStringLiteral(KAYNAK_KLASORU)))
            if (k.metin.contains(kSecim) && k.metin.contains(kDuzenleme))
                bulunan << k.ad;
        QStringList tablo;
        for (const ParcaliPencere& p : kPencereler)
            tablo << QLatin1String(p.dosya);
        bulunan.sort();
        tablo.sort();
        QCOMPARE(bulunan, tablo);
    }

    // Each row either names the test that drives its window or says why it loses nothing.
    void herSatirSinanir_data()
    {
        QTest::addColumn<int>("sira");
        for (int i = 0; i < int(std::size(kPencereler)); ++i)
            QTest::newRow(kPencereler[i].dosya) << i;
    }
    void herSatirSinanir()
    {
        QFETCH(int, sira);
        const ParcaliPencere& p = kPencereler[sira];
        if (!p.test) {
            QVERIFY2(p.neden && *p.neden, p.dosya);
            return;
        }
        const QString kaynak = testKaynagi(QLatin1String(p.test));
        QVERIFY2(kaynak.contains(QStringLiteral("void %1()").arg(QLatin1String(p.islev))), p.test);
    }
};

QTEST_APPLESS_MAIN(TstParcaDuzeltmeleri)
#include "tst_parca_duzeltmeleri.moc"
