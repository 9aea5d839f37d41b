#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QVariant>

#include <memory>

class QLineEdit;

// The entry dialogs of the learning-outcome catalogue, one per level (level, course, unit,
// topic, sub-topic, outcome). The caller sets the public variables of the parents and, to
// change a row, the row's GUID and name (both empty to add one), shows the dialog modally and
// then reads the hand-back pair it gave at construction: the saved row's GUID and trimmed
// name, or both empty when nothing was saved.
//
// A save works on the catalogue's shared connection (KazanimBaglantisi). A new row gets a new
// GUID, the next number of its table and the program's version; a change writes the name alone;
// a row that has vanished meanwhile is added again with its GUID. Numbering and insert run in
// one immediate transaction. A failed save goes to the common error report, writes nothing and
// keeps the dialog open with the typed text.
class KatalogGirisDiyalogu : public QDialog {
    Q_OBJECT
public:
    enum Duzey { Seviye, Banka, Unite, Konu, AltKonu, Kazanim };

    qint32 SeviyeNo = 0;
    QString SeviyeAdi;
    qint32 BankaNo = 0;
    QString BankaAdi;
    qint32 UniteNo = 0;
    QString UniteAdi;
    qint32 KonuNo = 0;
    QString KonuAdi;
    qint32 AltKonuNo = 0;
    QString AltKonuAdi;

    // The dialog's own GUID and name variables (SeviyeGUID and SeviyeAdi, and so on).
    virtual QString& kendiGuid() = 0;
    virtual QString& kendiAdi() = 0;

    // The save; true when the row was written (the hand-back pair is then set).
    bool BilgiKaydet();
    void CmdKaydet_Click();

protected:
    KatalogGirisDiyalogu(Duzey duzey, QString& gGuid, QString& gAdi, QWidget* parent);
    // The parent columns of a new row, besides its numbers, the name, GUID and DB_VER.
    virtual QList<QPair<QString, QVariant>> ustAlanlar() const = 0;

    void showEvent(QShowEvent* olay) override;

private:
    void kaydet(const QString& guid, const QString& ad);

    Duzey m_duzey;
    QString& m_gGuid;
    QString& m_gAdi;
    QLineEdit* m_kutu;
    QList<QLineEdit*> m_etiketler;
};

class FrmSeviyeEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmSeviyeEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString SeviyeGUID;

    QString& kendiGuid() override { return SeviyeGUID; }
    QString& kendiAdi() override { return SeviyeAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

class FrmBankaEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmBankaEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString BankaGUID;

    QString& kendiGuid() override { return BankaGUID; }
    QString& kendiAdi() override { return BankaAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

class FrmUniteEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmUniteEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString UniteGUID;

    QString& kendiGuid() override { return UniteGUID; }
    QString& kendiAdi() override { return UniteAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

class FrmKonuEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmKonuEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString KonuGUID;

    QString& kendiGuid() override { return KonuGUID; }
    QString& kendiAdi() override { return KonuAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

class FrmAltKonuEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmAltKonuEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString AltKonuGUID;

    QString& kendiGuid() override { return AltKonuGUID; }
    QString& kendiAdi() override { return AltKonuAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

class FrmKazanimEkleDuzenle : public KatalogGirisDiyalogu {
    Q_OBJECT
public:
    FrmKazanimEkleDuzenle(QString& gGuid, QString& gAdi, QWidget* parent = nullptr);
    QString KazanimGUID;
    QString KazanimAdi;

    QString& kendiGuid() override { return KazanimGUID; }
    QString& kendiAdi() override { return KazanimAdi; }

protected:
    QList<QPair<QString, QVariant>> ustAlanlar() const override;
};

// The entry dialog of the level, handing back into the pair.
std::unique_ptr<KatalogGirisDiyalogu> KatalogGirisDiyaloguYap(KatalogGirisDiyalogu::Duzey duzey, QString& gGuid,
                                                              QString& gAdi);
