#include "exam/ExamFixture.h"

#include "curriculum/frmKonuF12.h"
#include "exam/CevapAnahtari.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/grid/GridTable.h"
#include "support/Klavye.h"

#include <QGroupBox>

namespace {

// Course 1 with the topics 1 Çarpanlar, 2 Üslü Sayılar, 7 Kesirler, 10 Ondalık and MATEMAT13
// Olasılık; course 2 with topic 1 Fiil. Topic 2 has a comment and carries questions 1 and 3.
struct Havuz : ExamFixture {
    Havuz()
    {
        dersler({{1, 4}, {2, 2}});
        for (const auto& [ders, kod, ad] : {std::tuple{1, "1", "Çarpanlar"}, {1, "2", "Üslü Sayılar"},
                                            {1, "7", "Kesirler"}, {1, "10", "Ondalık"},
                                            {1, "MATEMAT13", "Olasılık"}, {2, "1", "Fiil"}})
            sql(QStringLiteral("insert into Konular values (?, ?, ?)"), {ders, QString::fromLatin1(kod), QString::fromUtf8(ad)});
        sql(QStringLiteral("insert into KonuYorum values (1, 'Ders1', '2', 'Üslü Sayılar', 1, 0, 4, 'az')"));
        for (int q = 1; q <= 4; ++q)
            sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_secsoruno, k_kitap_A, "
                               "k_cevap_A, k_konukod, k_konu) values (1, 4, ?, ?, ?, 'A', ?, ?)"),
                {q, q, q, q % 2 ? QStringLiteral("2") : QStringLiteral("7"),
                 q % 2 ? QStringLiteral("Üslü Sayılar") : QStringLiteral("Kesirler")});
    }
    QStringList kodlar(int ders = 1) const
    {
        QStringList s;
        for (const QVariant& v : sutun(QStringLiteral("select KonuKod from Konular where DersKod = ? order by KonuKod"),
                                       QVariantList{ders}))
            s << v.toString();
        return s;
    }
};

QStringList liste(GridTable& g, int c)
{
    QStringList s;
    for (int r = 1; r <= g.maxRows(); ++r)
        s << g.cellText(r, c);
    return s;
}

} // namespace

class TstFrmKonuF12 : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // The pool in code order as texts; a preset name narrows by name, a preset code by code.
    void listingAndPresets_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("kodlar");
        QTest::newRow("whole pool") << "" << "" << QStringList{"1", "10", "2", "7", "MATEMAT13"};
        QTest::newRow("name regardless of Turkish case") << "" << "üslü" << QStringList{"2"};
        QTest::newRow("code narrows after the name") << "1" << "Kesir" << QStringList{"1", "10"};
        QTest::newRow("special characters") << "" << "%[*?" << QStringList{};
    }
    void listingAndPresets()
    {
        QFETCH(QString, kod);
        QFETCH(QString, ad);
        QFETCH(QStringList, kodlar);
        Havuz f;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), kod, ad);
        QCOMPARE(liste(*w.sprKonular(), 1), kodlar);
        QCOMPARE(kontrol<QGroupBox>(&w, QStringLiteral("frmKonular"))->title(),
                 QStringLiteral("Matematik Dersine Ait Konu Listesi"));
        QCOMPARE(kontrol<QPushButton>(&w, QStringLiteral("cmdSil"))->isEnabled(), !kodlar.isEmpty());
        QCOMPARE(kontrol<QPushButton>(&w, QStringLiteral("cmdKaydet"))->isEnabled(), !ad.isEmpty() && kodlar.isEmpty());
    }

    // A name the pool lacks is added with the largest whole-number code plus one; an apostrophe
    // is stored as a grave accent and found again; a name that differs only in case cannot be
    // saved, nor one that came into the pool while it was typed.
    void adding()
    {
        Havuz f;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QString(), QString());
        auto* ad = kontrol<QLineEdit>(&w, QStringLiteral("txtAd"));
        odakla(&w, ad);
        metinYaz(ad, QStringLiteral("Öğrenci'nin Sorusu"));
        QVERIFY(kontrol<QPushButton>(&w, QStringLiteral("cmdKaydet"))->isEnabled());
        f.kutular.expect(f.kutu(QStringLiteral("Kayıt işlemi başarıyla tamamlandı.")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.deger(QStringLiteral("select KonuAd from Konular where KonuKod = '11'")).toString(),
                 QStringLiteral("Öğrenci`nin Sorusu"));
        QCOMPARE(ad->text(), QString());
        QCOMPARE(w.sprKonular()->maxRows(), 6);
        metinYaz(ad, QStringLiteral("Öğrenci'"));
        QCOMPARE(liste(*w.sprKonular(), 1), QStringList{"11"});

        kutuyaYaz(ad, QStringLiteral("ÇARPANLAR"));
        QVERIFY(liste(*w.sprKonular(), 1) == QStringList{"1"});
        QVERIFY(!kontrol<QPushButton>(&w, QStringLiteral("cmdKaydet"))->isEnabled());
        // A name that came into the pool after the list was drawn is refused when saved.
        kutuyaYaz(ad, QStringLiteral("Yeni Konu"));
        f.sql(QStringLiteral("insert into Konular values (1, '12', 'Yeni Konu')"));
        f.kutular.expect(f.kutu(QStringLiteral("şu anda konu havuzu içerisinde tanımlı")));
        tikla(&w, QStringLiteral("cmdKaydet"));
        QCOMPARE(f.kodlar().size(), 7);
    }

    // Deleting a topic takes its comments and clears it from the key, also from the rows of the
    // open answer-key window, whose refresh then does not bring it back.
    void deleteTopic()
    {
        Havuz f;
        frm_cevapanahtari anahtar;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QStringLiteral("2"), QStringLiteral("Üslü"));
        QCOMPARE(liste(*w.sprKonular(), 1), QStringList{"2"});
        f.kutular.expect(f.kutu(QStringLiteral("Üslü Sayılar konusunu silmek istediğinize emin misiniz?"), Answer::Yes));
        tikla(&w, QStringLiteral("cmdSil"));
        QCOMPARE(f.kodlar(), (QStringList{"1", "10", "7", "MATEMAT13"}));
        QCOMPARE(f.deger(QStringLiteral("select count(*) from KonuYorum")).toInt(), 0);
        QCOMPARE(f.sutun(QStringLiteral("select k_konukod || ':' || k_konu from Kitap order by k_orjsoruno")),
                 (QVariantList{"0:", "7:Kesirler", "0:", "7:Kesirler"}));
        QCOMPARE(anahtar.grid()->cellText(1, ck::KonuKodu), QStringLiteral("0"));
        QCOMPARE(anahtar.grid()->cellText(2, ck::Konu), QStringLiteral("Kesirler"));
        QCOMPARE(liste(*w.sprKonular(), 1).size(), 4);
    }

    void deleteAnsweredNoKeepsTopic()
    {
        Havuz f;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QString(), QStringLiteral("Kes"));
        f.kutular.expect(f.kutu(QStringLiteral("Kesirler konusunu"), Answer::No));
        tikla(&w, QStringLiteral("cmdSil"));
        QCOMPARE(f.kodlar().size(), 5);
        QCOMPARE(w.sprKonular()->maxRows(), 5);
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("txtAd"))->text(), QStringLiteral("Kes"));
    }

    void deleteAll()
    {
        Havuz f;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QString(), QString());
        f.kutular.expect(f.kutu(QStringLiteral("Matematik dersine ait bütün konu tanımlarını silmek üzeresiniz."),
                                Answer::Yes));
        tikla(&w, QStringLiteral("cmdHepsiniSil"));
        QVERIFY(f.kodlar().isEmpty());
        QCOMPARE(f.kodlar(2), QStringList{"1"});
        QCOMPARE(f.deger(QStringLiteral("select count(*) from Kitap where k_konukod <> '0'")).toInt(), 0);
        QCOMPARE(w.sprKonular()->maxRows(), 0);
    }

    // Enter in the name box chooses the current row, also when the user never moved it; the
    // arrow keys move it.
    void choosingWithKeys()
    {
        Havuz f;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QString(), QString());
        auto* ad = kontrol<QLineEdit>(&w, QStringLiteral("txtAd"));
        odakla(&w, ad);
        tusaBas(&w, Qt::Key_End);
        tusaBas(&w, Qt::Key_Up);
        QCOMPARE(w.sprKonular()->activeRow(), 4);
        tusaBas(&w, Qt::Key_Return);
        QVERIFY(w.sonuc());
        QCOMPARE(w.sprKonular()->cellText(w.sprKonular()->activeRow(), 2), QStringLiteral("Kesirler"));
    }

    void formOpenCancelKeepsTexts()
    {
        Havuz f;
        QString kod = QStringLiteral("7"), ad = QStringLiteral("Kesirler");
        QTimer::singleShot(0, [] { tikla(QApplication::activeModalWidget(), QStringLiteral("cmdIptal")); });
        QVERIFY(!frmKonuF12::FormOpen(nullptr, QStringLiteral("1"), QStringLiteral("Matematik"), kod, ad));
        QCOMPARE(kod + ad, QStringLiteral("7Kesirler"));
        QTimer::singleShot(0, [] { tikla(QApplication::activeModalWidget(), QStringLiteral("cmdTamam")); });
        QVERIFY(frmKonuF12::FormOpen(nullptr, QStringLiteral("1"), QStringLiteral("Matematik"), kod, ad));
        QCOMPARE(kod + ad, QStringLiteral("7Kesirler"));
    }

    void needsWriteRight()
    {
        Havuz f;
        ctx().YazmaYetkisi = false;
        frmKonuF12 w;
        w.hazirla(QStringLiteral("1"), QStringLiteral("Matematik"), QString(), QString());
        f.kutular.expect(f.kutu(QStringLiteral("kaydetme yetkiniz yok")));
        tikla(&w, QStringLiteral("cmdHepsiniSil"));
        QCOMPARE(f.kodlar().size(), 5);
    }
};

QTEST_MAIN(TstFrmKonuF12)
#include "tst_frmkonuf12.moc"
