#include "shell/Frm_Kullanici_Sifre.h"
#include "shell/KullanimHaritasi.h"
#include "platform/report/PageFile.h"
#include "platform/report/Viewer.h"
#include "shell/RightsTable.h"
#include "shell/UserRights.h"

#include "core/CoreTestRoot.h"
#include "core/StoredTextCoding.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/TutulanVeritabani.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

int rowOfKey(GridTable* rights, const QString& key)
{
    for (int r = 1; r <= rights->maxRows(); ++r)
        if (rights->cellText(r, Frm_Kullanici_Sifre::ColKod).trimmed() == key)
            return r;
    return 0;
}

struct StoredRow {
    QString password;
    bool read, write;
};

QHash<QString, StoredRow> storedRows(const QString& name)
{
    QHash<QString, StoredRow> rows;
    auto database = db::Database::open(StartupDbYolu());
    auto rs = database->openRecordset(QStringLiteral("SELECT * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"), {name},
                                      db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        rows.insert(rs->value(QStringLiteral("Usr_ProgramID")).toString(),
                    {rs->value(QStringLiteral("Usr_KullaniciSifre")).toString(),
                     rs->value(QStringLiteral("Usr_Okuma")).toInt() != 0, rs->value(QStringLiteral("Usr_Yazma")).toInt() != 0});
    return rows;
}

GridView* view(QWidget* window, const char* name)
{
    return window->findChild<GridView*>(QString::fromLatin1(name));
}

// A right's box clicked in its row, as the user ticks or clears it.
void tick(Frm_Kullanici_Sifre& window, const QString& key, int col)
{
    kutucugaTikla(view(&window, "vaSpread2"), rowOfKey(window.vaSpread2(), key), col);
}

void click(QWidget* window, const char* name)
{
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestKullaniciSifre : public QObject {
    Q_OBJECT

    std::unique_ptr<CoreTestRoot> root;
    std::unique_ptr<ScriptedMessageBoxService> boxes;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        root = std::make_unique<CoreTestRoot>();
        boxes = std::make_unique<ScriptedMessageBoxService>();
        ctx().YazmaYetkisi = true;
        ctx().KullaniciAdi = QStringLiteral("Admin");
    }
    void cleanup()
    {
        QVERIFY2(boxes->verifyDone(), qPrintable(boxes->report()));
        VeriDosyalariniKapat(TUM_DB);
        boxes.reset();
        root.reset();
    }

    void opensWithTheStoredUsers()
    {
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        GridTable* rights = window.vaSpread2();
        QCOMPARE(users->maxRows(), 1);
        QCOMPARE(users->cellText(1, 1), QStringLiteral("Admin"));
        QVERIFY(users->cellText(1, 2).isEmpty());
        QCOMPARE(rights->maxRows(), 37);
        QCOMPARE(rights->cellText(33, 1), QStringLiteral("KISA MESAJ İŞLEMLERİ "));
        QVERIFY(rights->cellText(1, 2).isEmpty());
        QCOMPARE(rights->cellText(rowOfKey(rights, QStringLiteral("O1")), 2), QStringLiteral("1"));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
        QVERIFY(QFile::exists(root->yol(QStringLiteral("FENUSER.TXT"))));
    }

    // The rights listing for the administrator's records is written only by a user who may write:
    // opening the window to look writes nothing.
    void rightsListingOnlyWithWriteRight_data()
    {
        QTest::addColumn<bool>("writeRight");
        QTest::newRow("may write") << true;
        QTest::newRow("may only read") << false;
    }
    void rightsListingOnlyWithWriteRight()
    {
        QFETCH(bool, writeRight);
        ctx().YazmaYetkisi = writeRight;
        Frm_Kullanici_Sifre window;
        QCOMPARE(window.vaSpread2()->maxRows(), 37);
        QCOMPARE(QFile::exists(root->yol(QStringLiteral("FENUSER.TXT"))), writeRight);
    }

    void newUserSavedWithHashAndRights()
    {
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        GridTable* rights = window.vaSpread2();
        etkinlestir(&window);
        click(&window, "Command3");
        QCOMPARE(users->maxRows(), 2);
        QCOMPARE(rights->cellText(rowOfKey(rights, QStringLiteral("C2")), 2), QStringLiteral("0"));
        // The new user's name cell opens for typing.
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        klavyeyleYaz(&window, QStringLiteral("Ayşe"));
        tusaBas(&window, Qt::Key_Return);
        QCOMPARE(users->cellText(2, 1), QStringLiteral("Ayşe"));
        hucreyeYaz(view(&window, "vaSpread1"), 2, 2, QStringLiteral("gizli"));
        // The typed password never stays readable in the grid.
        QCOMPARE(users->cellText(2, 2), QStringLiteral("*****"));
        tick(window, QStringLiteral("C2"), 2);
        tick(window, QStringLiteral("D5"), 3);
        click(&window, "KayitTus");

        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Ayşe"));
        QCOMPARE(rows.size(), 32);
        QVERIFY(rows[QStringLiteral("C2")].read && !rows[QStringLiteral("C2")].write);
        QVERIFY(!rows[QStringLiteral("D5")].read && rows[QStringLiteral("D5")].write);
        QVERIFY(!rows[QStringLiteral("S2")].read);
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("gizli"), rows[QStringLiteral("H1")].password));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());

        // Saved again with only a box changed, the stored password stays.
        hucreyeTikla(view(&window, "vaSpread1"), 2, 1);
        tick(window, QStringLiteral("K1"), 2);
        click(&window, "KayitTus");
        const QHash<QString, StoredRow> again = storedRows(QStringLiteral("Ayşe"));
        QVERIFY(again[QStringLiteral("K1")].read);
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("gizli"), again[QStringLiteral("K1")].password));
    }

    // A user typed in without a password is saved and chooses the password at the first login,
    // as the template's administrator does; a row given another name is saved under it and the
    // former user stays. Names are typed with the keyboard; the label follows the grid's focus.
    void newOrRenamedUserWithoutPasswordIsSaved_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("new user") << false;
        QTest::newRow("renamed row") << true;
    }
    void newOrRenamedUserWithoutPasswordIsSaved()
    {
        QFETCH(bool, renamed);
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Ayşe"), QStringLiteral("gizli"), {});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        GridTable* users = window.vaSpread1();
        GridTable* rights = window.vaSpread2();
        auto* usersView = window.findChild<GridView*>(QStringLiteral("vaSpread1"));
        auto* label = window.findChild<QLabel*>(QStringLiteral("wkul"));
        const int ayse = users->cellText(1, 1) == QStringLiteral("Ayşe") ? 1 : 2;
        int row = ayse;
        if (renamed) {
            hucreyeGel(usersView, ayse, 1);
            QTest::keyClick(usersView, Qt::Key_F2);
        } else {
            click(&window, "Command3");
            row = users->maxRows();
        }
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit*>(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("Mehmet"));
        // Leaving the grid for the rights hands the typed name over; coming back shows it.
        hucreyeTikla(view(&window, "vaSpread2"), 1, 1);
        QCOMPARE(users->cellText(row, 1), QStringLiteral("Mehmet"));
        hucreyeTikla(usersView, row, 1);
        QCOMPARE(label->text(), QStringLiteral("Mehmet"));

        tick(window, QStringLiteral("C2"), 2);
        click(&window, "KayitTus");
        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Mehmet"));
        QCOMPARE(rows.size(), 32);
        QVERIFY(rows[QStringLiteral("C2")].read);
        QVERIFY(rows[QStringLiteral("C2")].password.isEmpty());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("KayitTus"))->isEnabled());
        QCOMPARE(storedRows(QStringLiteral("Ayşe")).size(), 32);
        VeriDosyalariniAc(STARTUP_DB);
        QCOMPARE(GirisDegerlendir(KullaniciOku(startupDb(), QStringLiteral("Mehmet")), QString()),
                 GirisSonucu::SifreBelirlenmeli);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("writeRight");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");   // the box of "Kullanıcı Belirleme" cleared first
        QTest::newRow("save without the write right") << false << "KayitTus"
            << "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz" << 3;
        QTest::newRow("delete without the write right") << false << "Command6"
            << "Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz." << 3;
        QTest::newRow("the only user") << true << "Command6" << "Sistemde mutlaka bir adet kullanıcı bulunmalıdır." << 3;
        QTest::newRow("the only user's own write right") << true << "KayitTus"
            << "bu kullanıcının bu modül içerisindeki yazma hakkını kaldıramazsınız." << 3;
        QTest::newRow("the only user's own read right") << true << "KayitTus"
            << "bu kullanıcının bu modül içerisindeki okuma hakkını kaldıramazsınız." << 2;
    }
    void refusals()
    {
        QFETCH(bool, writeRight);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(int, box);
        ctx().YazmaYetkisi = writeRight;
        Frm_Kullanici_Sifre window;
        GridTable* rights = window.vaSpread2();
        tick(window, QStringLiteral("S2"), box);
        QCOMPARE(rights->cellText(rowOfKey(rights, QStringLiteral("S2")), box), QStringLiteral("0"));
        boxes->expect({.textContains = message});
        click(&window, button.toLatin1().constData());
        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Admin"));
        QCOMPARE(rows.size(), 32);
        QVERIFY(rows[QStringLiteral("S2")].read && rows[QStringLiteral("S2")].write);
    }

    void failedSaveKeepsTheFormerRows()
    {
        // The last row of a save cannot be written: nothing of the save may stay.
        VeriDosyalariniAc(STARTUP_DB);
        startupDb().execute(QStringLiteral(
            "CREATE TRIGGER refuse_last BEFORE INSERT ON Kullanicilar WHEN NEW.Usr_ProgramID = 'O1' "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        Frm_Kullanici_Sifre window;
        GridTable* rights = window.vaSpread2();
        tick(window, QStringLiteral("D5"), 2);
        QCOMPARE(rights->cellText(rowOfKey(rights, QStringLiteral("D5")), 2), QStringLiteral("0"));
        boxes->expect({.textContains = QStringLiteral("Kullanıcı kaydedilirken hata oluştu!"), .icon = Icon::Critical});
        click(&window, "KayitTus");
        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Admin"));
        QCOMPARE(rows.size(), 32);
        QVERIFY(rows[QStringLiteral("D5")].read);
    }

    // Another program holds the program's database: the save, the Delete key and the delete
    // button each tell it in Turkish, the stored rows stay as they were, and the window goes on.
    void heldDatabase_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        const QString held = QStringLiteral("Programın ana veritabanı başka bir program tarafından kullanılıyor. ");
        QTest::newRow("save") << "KayitTus" << held + "Kullanıcı bilgileri kaydedilmedi.";
        QTest::newRow("Delete key") << "Delete" << held + "Kullanıcının silinmesi kaydedilmedi.";
        QTest::newRow("delete button") << "Command6" << held + "Kullanıcının silinmesi kaydedilmedi.";
    }
    void heldDatabase()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Ayşe"), QStringLiteral("gizli"), {});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        etkinlestir(&window);
        const int row = users->cellText(1, 1) == QStringLiteral("Ayşe") ? 1 : 2;
        hucreyeTikla(view(&window, "vaSpread1"), row, 1);
        const auto stored = [] {
            QStringList s;
            for (const QString& name : {QStringLiteral("Admin"), QStringLiteral("Ayşe")})
                for (const auto& [key, r] : storedRows(name).asKeyValueRange())
                    s << name + key + r.password + QString::number(r.read) + QString::number(r.write);
            s.sort();
            return s;
        };
        const QStringList before = stored();
        std::optional<TutulanVeritabani> held(std::in_place, StartupDbYolu());
        if (how == QLatin1String("KayitTus")) {
            tick(window, QStringLiteral("D5"), 2);
        } else if (how == QLatin1String("Delete")) {
            boxes->expect({.textContains = QStringLiteral("< Ayşe > Kullanıcı tanımını silmek"), .answer = Answer::Yes});
        } else {
            boxes->expect({.textContains = QStringLiteral("'Ayşe' Kullanıcısını Silmek"), .answer = Answer::Yes});
        }
        boxes->expect({.textContains = message, .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation});
        if (how == QLatin1String("Delete"))
            tusaBas(&window, Qt::Key_Delete);
        else
            click(&window, how.toLatin1().constData());
        QVERIFY2(boxes->verifyDone(), qPrintable(boxes->report()));
        held.reset();
        QCOMPARE(stored(), before);
        QCOMPARE(users->maxRows(), 2);
        QVERIFY(sutunMetinleri(*users, 1).contains(QStringLiteral("Ayşe")));
    }

    void savingTheLoggedInUserReplacesTheRights()
    {
        Frm_Kullanici_Sifre window;
        GridTable* rights = window.vaSpread2();
        tick(window, QStringLiteral("D5"), 2);
        QCOMPARE(rights->cellText(rowOfKey(rights, QStringLiteral("D5")), 2), QStringLiteral("0"));
        click(&window, "KayitTus");
        QCOMPARE(ctx().OkumaYetkileri.size(), 32);
        QCOMPARE(ctx().OkumaYetkileri.value(QStringLiteral("D5")), QStringLiteral("0"));
        QCOMPARE(ctx().YazmaYetkileri.value(QStringLiteral("D5")), QStringLiteral("1"));
        // The template's first user still has no password and sets one at the next login.
        QVERIFY(storedRows(QStringLiteral("Admin"))[QStringLiteral("D5")].password.isEmpty());
    }

    void deleteAfterConfirmation()
    {
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Ayşe"), QStringLiteral("gizli"), {});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        QCOMPARE(users->maxRows(), 2);
        const int row = users->cellText(1, 1) == QStringLiteral("Ayşe") ? 1 : 2;
        hucreyeGel(view(&window, "vaSpread1"), row, 1);
        boxes->expect({.textContains = QStringLiteral("'Ayşe' Kullanıcısını Silmek İstediğinizden Eminmisiniz ?"),
                       .answer = Answer::No, .defaultAnswer = Answer::No});
        click(&window, "Command6");
        QCOMPARE(storedRows(QStringLiteral("Ayşe")).size(), 32);
        boxes->expect({.textContains = QStringLiteral("'Ayşe' Kullanıcısını"), .answer = Answer::Yes});
        click(&window, "Command6");
        QVERIFY(storedRows(QStringLiteral("Ayşe")).isEmpty());
        QCOMPARE(users->maxRows(), 1);
        QCOMPARE(users->cellText(1, 1), QStringLiteral("Admin"));
    }

    // A new row named as a stored user (letter case aside, as at the login) would replace him at
    // the save: it is refused and the stored user keeps his rights and password; deleting that
    // unsaved row leaves the stored user alone.
    void newUserWithAStoredNameIsRefused_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("another user") << "IŞIK" << "ışık";
        QTest::newRow("the logged-in administrator") << "Admin" << "ADMİN";
    }
    void newUserWithAStoredNameIsRefused()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QHash<QString, Hak> all;
        for (const YetkiSatiri& row : YetkiSatirlari())
            if (!row.grup())
                all.insert(row.anahtar, {true, true});
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), stored, QStringLiteral("eski1"), all);
        VeriDosyalariniKapat(STARTUP_DB);
        ctx().OkumaYetkileri.insert(QStringLiteral("C2"), QStringLiteral("1"));

        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        etkinlestir(&window);
        const int newRow = users->maxRows() + 1;
        click(&window, "Command3");
        klavyeyleYaz(&window, typed);
        tusaBas(&window, Qt::Key_Return);
        QCOMPARE(users->cellText(newRow, 1), typed);
        tick(window, QStringLiteral("C2"), 2);
        boxes->expect({.textContains = QStringLiteral("'%1' adında bir kullanıcı zaten tanımlı.").arg(typed),
                       .title = QStringLiteral("Dikkat")});
        click(&window, "KayitTus");
        QHash<QString, StoredRow> rows = storedRows(stored);
        QCOMPARE(rows.size(), 32);
        QVERIFY(rows[QStringLiteral("S2")].write && rows[QStringLiteral("C2")].read);
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("eski1"), rows[QStringLiteral("C2")].password));
        QCOMPARE(ctx().OkumaYetkileri.value(QStringLiteral("C2")), QStringLiteral("1"));

        boxes->expect({.textContains = QStringLiteral("'%1' Kullanıcısını Silmek").arg(typed), .answer = Answer::Yes});
        click(&window, "Command6");
        QVERIFY(!sutunMetinleri(*users, 1).contains(typed));
        QCOMPARE(storedRows(stored).size(), 32);
    }

    // A user grants rights with both rights of the users editor. The last user who holds both
    // can neither be deleted, by the button or the Delete key, nor lose either of them; once
    // another user holds both, he can. Another user with the write right alone does not count.
    void lastUserWhoGrantsRightsStays_data()
    {
        QTest::addColumn<QString>("action");   // a button, the Delete key, or the S2 box cleared
        QTest::addColumn<QString>("other");    // the other user's S2 rights, "read:write"
        QTest::addColumn<QString>("message");
        const QString onlyOne = QStringLiteral("'Admin' bu modülde okuma ve yazma hakkı olan tek kullanıcıdır.");
        const QString noOther = QStringLiteral("Bu modülde okuma ve yazma hakkı olan başka kullanıcı bulunmadığından");
        QTest::newRow("button") << "Command6" << "0:0" << onlyOne;
        QTest::newRow("Delete key") << "Delete" << "0:0" << onlyOne;
        QTest::newRow("write right taken") << "S2:3" << "0:0" << noOther + QStringLiteral("\r\n bu kullanıcının bu "
                                                                                           "modül içerisindeki yazma");
        QTest::newRow("read right taken") << "S2:2" << "0:0" << noOther + QStringLiteral("\r\n bu kullanıcının bu "
                                                                                          "modül içerisindeki okuma");
        QTest::newRow("read right taken, the other writes only") << "S2:2" << "0:1" << noOther;
        QTest::newRow("button, the other writes only") << "Command6" << "0:1" << onlyOne;
        QTest::newRow("button, another grants") << "Command6" << "1:1" << "'Admin' Kullanıcısını Silmek";
        QTest::newRow("write right taken, another grants") << "S2:3" << "1:1" << QString();
        QTest::newRow("read right taken, another grants") << "S2:2" << "1:1" << QString();
    }
    void lastUserWhoGrantsRightsStays()
    {
        QFETCH(QString, action);
        QFETCH(QString, other);
        QFETCH(QString, message);
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Öğretmen"), QString(),
                        {{QStringLiteral("S2"), {other.startsWith(u'1'), other.endsWith(u'1')}}});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        etkinlestir(&window);
        const int admin = users->cellText(1, 1) == QLatin1String("Admin") ? 1 : 2;
        hucreyeTikla(view(&window, "vaSpread1"), admin, 1);
        if (!message.isEmpty())
            boxes->expect({.textContains = message, .answer = Answer::Yes});
        const int box = action.startsWith(QLatin1String("S2:")) ? action.mid(3).toInt() : 0;
        if (action == QLatin1String("Command6")) {
            click(&window, "Command6");
        } else if (action == QLatin1String("Delete")) {
            tusaBas(&window, Qt::Key_Delete);
        } else {
            tick(window, QStringLiteral("S2"), box);
            click(&window, "KayitTus");
        }
        const bool allowed = other == QLatin1String("1:1");
        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Admin"));
        if (box == Frm_Kullanici_Sifre::ColYazma)
            QCOMPARE(rows[QStringLiteral("S2")].write, !allowed);
        else if (box == Frm_Kullanici_Sifre::ColOkuma)
            QCOMPARE(rows[QStringLiteral("S2")].read, !allowed);
        else
            QCOMPARE(rows.isEmpty(), allowed);
        QCOMPARE(users->maxRows(), allowed && !box ? 1 : 2);
    }

    // A stored user and an unsaved row that repeats his name (letter case aside): the delete acts
    // on the row chosen. The stored row deletes the stored user, and the unsaved row stays; the
    // unsaved row goes from the grid alone.
    void deleteActsOnTheChosenRow_data()
    {
        QTest::addColumn<bool>("storedRow");
        QTest::addColumn<QString>("how");
        QTest::newRow("stored row, button") << true << "Command6";
        QTest::newRow("stored row, Delete key") << true << "Delete";
        QTest::newRow("unsaved row, button") << false << "Command6";
    }
    void deleteActsOnTheChosenRow()
    {
        QFETCH(bool, storedRow);
        QFETCH(QString, how);
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("IŞIK"), QStringLiteral("eski1"), {});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        GridView* usersView = view(&window, "vaSpread1");
        etkinlestir(&window);
        const int stored = users->cellText(1, 1) == QStringLiteral("IŞIK") ? 1 : 2;
        click(&window, "Command3");
        const int typed = users->maxRows();
        klavyeyleYaz(&window, QStringLiteral("ışık"));
        tusaBas(&window, Qt::Key_Return);
        QCOMPARE(users->cellText(typed, 1), QStringLiteral("ışık"));

        hucreyeTikla(usersView, storedRow ? stored : typed, 1);
        const QString name = storedRow ? QStringLiteral("IŞIK") : QStringLiteral("ışık");
        if (how == QLatin1String("Command6")) {
            boxes->expect({.textContains = QStringLiteral("'%1' Kullanıcısını Silmek").arg(name), .answer = Answer::Yes});
            click(&window, "Command6");
        } else {
            boxes->expect({.textContains = QStringLiteral("< %1 > Kullanıcı tanımını silmek").arg(name),
                           .answer = Answer::Yes});
            tusaBas(&window, Qt::Key_Delete);
        }
        QCOMPARE(storedRows(QStringLiteral("IŞIK")).isEmpty(), storedRow);
        // Admin, the row left and the empty row that Enter on the last row appended.
        QCOMPARE(users->maxRows(), 3);
        QVERIFY(sutunMetinleri(*users, 1).contains(storedRow ? QStringLiteral("ışık") : QStringLiteral("IŞIK")));
    }

    // A password being typed when Insert adds a row stays with its user, masked; saved, the user
    // gets it, and the new row has none.
    void aPasswordTypedBeforeInsertStaysWithItsUser()
    {
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Ayşe"), QStringLiteral("gizli"), {});
        VeriDosyalariniKapat(STARTUP_DB);
        Frm_Kullanici_Sifre window;
        GridTable* users = window.vaSpread1();
        GridView* usersView = view(&window, "vaSpread1");
        const int row = users->cellText(1, 1) == QStringLiteral("Ayşe") ? 1 : 2;
        hucreyeGel(usersView, row, 2);
        klavyeyleYaz(&window, QStringLiteral("yeni1"));
        tusaBas(&window, Qt::Key_Insert);
        QCOMPARE(users->maxRows(), 3);
        for (int c = 1; c <= 3; ++c)
            QCOMPARE(users->cellText(row, c), QString());
        QCOMPARE(users->cellText(row + 1, 1), QStringLiteral("Ayşe"));
        QCOMPARE(users->cellText(row + 1, 2), QStringLiteral("*****"));

        hucreyeTikla(usersView, row + 1, 1);
        tick(window, QStringLiteral("C2"), 2);
        click(&window, "KayitTus");
        const QHash<QString, StoredRow> rows = storedRows(QStringLiteral("Ayşe"));
        QVERIFY(rows[QStringLiteral("C2")].read);
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("yeni1"), rows[QStringLiteral("C2")].password));
    }

    void rightsMap()
    {
        Frm_Kullanici_Sifre window;
        // The user's rights make no difference to the map.
        click(&window, "Command1");
        const QList<HaritaSatiri> rows = KullanimHaritasiSatirlari(*window.vaSpread2());
        QCOMPARE(rows.size(), 37);
        QCOMPARE(std::count_if(rows.begin(), rows.end(), [](const HaritaSatiri& r) { return r.okuma.isEmpty(); }), 5);

        // Printing twice replaces the stored pages.
        for (int run = 0; run < 2; ++run) {
            if (!report::Viewer::printerAvailable())
                boxes->expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
            AR_KullanimHaritasi map(rows);
            map.run();
            QCOMPARE(map.pages().count(), 1);
            const QString stored = root->yol(QStringLiteral("USEMAP.RDF"));
            QCOMPARE(report::loadPages(stored).count(), 1);
            if (run)
                break;
            // Group rows print in bold capitals, function rows indented under them.
            QList<const report::TextItem*> printed;
            for (const report::TextItem* t : map.pages().at(0).texts())
                if (t->text.startsWith(QLatin1Char('\t')) || t->style->font.bold())
                    printed.append(t);
            QCOMPARE(printed.size(), 37);
            QCOMPARE(printed.at(0)->text, QStringLiteral("SABİT BİLGİLER"));
            QCOMPARE(printed.at(32)->text, QStringLiteral("KISA MESAJ İŞLEMLERİ "));
            QCOMPARE(printed.at(1)->text, QStringLiteral("\tProgram Kullanımı Hakkında Yardım"));
            QCOMPARE(printed.at(36)->text, QStringLiteral("\tYedek Açma İşlemi"));
            for (const report::TextItem* t : printed)
                QCOMPARE(t->style->font.bold(), !t->text.startsWith(QLatin1Char('\t')));
        }
    }

    void exitAsksAboutUnsavedChanges()
    {
        Frm_Kullanici_Sifre window;
        window.show();
        Command1Toggles(window);
        // The only user keeps the read right of this window, without which nobody grants rights.
        tick(window, QStringLiteral("S2"), 2);
        boxes->expect({.textContains = QStringLiteral("Değişiklikler Kaydedilsin Mi?"), .answer = Answer::Yes,
                       .title = QStringLiteral("Değişiklik Yaptınız"), .icon = Icon::Question});
        click(&window, "Command2");
        QVERIFY(!window.isVisible());
        QVERIFY(!storedRows(QStringLiteral("Admin"))[QStringLiteral("H1")].read);
    }

private:
    static void Command1Toggles(Frm_Kullanici_Sifre& window)
    {
        auto* toggle = window.findChild<QPushButton*>(QStringLiteral("Command1"));
        click(&window, "Command1");
        QCOMPARE(window.vaSpread2()->cellText(2, 2), QStringLiteral("1"));
        QCOMPARE(toggle->text(), QStringLiteral("&Okuma İşaretsiz"));
        click(&window, "Command1");
        QCOMPARE(window.vaSpread2()->cellText(2, 2), QStringLiteral("0"));
        QCOMPARE(toggle->text(), QStringLiteral("&Okuma İşaretli  "));
        QVERIFY(window.vaSpread2()->cellText(1, 2).isEmpty());
    }
};

QTEST_MAIN(TestKullaniciSifre)
#include "tst_kullanici_sifre.moc"
