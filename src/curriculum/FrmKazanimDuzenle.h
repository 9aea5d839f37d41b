#pragma once

#include <QDialog>

#include <array>

class GridTable;
class GridView;
class QPushButton;

// "Kazanım Bilgileri": the learning-outcome catalogue as six grids (levels, courses, units,
// topics, sub-topics, outcomes), each listing the children of the active row of the grid above.
// Rows are added and renamed through the entry dialogs, deleted here with everything below them.
// The window holds the catalogue's shared connection while it is open.
class FrmKazanimDuzenle : public QDialog {
    Q_OBJECT
public:
    enum Duzey { Seviye, Banka, Unite, Konu, AltKonu, Kazanim };

    // Form_Load: opens the catalogue and lists it down the first row of every level.
    explicit FrmKazanimDuzenle(QWidget* parent = nullptr);
    // Form_Unload: closes the catalogue.
    ~FrmKazanimDuzenle() override;

    // What the entry dialogs saved: the row's GUID and trimmed name, empty when nothing was.
    QString GSeviyeGUID, GSeviyeAdi;
    QString GBankaGUID, GBankaAdi;
    QString GUniteGUID, GUniteAdi;
    QString GKonuGUID, GKonuAdi;
    QString GAltKonuGUID, GAltKonuAdi;
    QString GKazanimGUID, GKazanimAdi;

    GridTable* grid(Duzey d) const { return m_grid[d]; }

    void SeviyeleriListele();
    void BankalariListele(int seviyeSatiri);
    void UniteleriListele(int seviyeSatiri, int bankaSatiri);
    void KonulariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri);
    void AltKonulariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri, int konuSatiri);
    void KazanimlariListele(int seviyeSatiri, int bankaSatiri, int uniteSatiri, int konuSatiri, int altKonuSatiri);

    // islem 1 adds, 2 changes the active row.
    void SeviyeEkleDegistir(int islem) { ekleDegistir(Seviye, islem); }
    void BankaEkleDegistir(int islem) { ekleDegistir(Banka, islem); }
    void UniteEkleDegistir(int islem) { ekleDegistir(Unite, islem); }
    void KonuEkleDegistir(int islem) { ekleDegistir(Konu, islem); }
    void AltKonuEkleDegistir(int islem) { ekleDegistir(AltKonu, islem); }
    void KazanimEkleDegistir(int islem) { ekleDegistir(Kazanim, islem); }

    // Deletes the active row of the level with everything below it, after a confirmation; the
    // whole cascade lands or nothing does.
    void SeviyeSil() { sil(Seviye); }
    void BankaSil() { sil(Banka); }
    void UniteSil() { sil(Unite); }
    void KonuSil() { sil(Konu); }
    void AltKonuSil() { sil(AltKonu); }
    void KazanimSil() { sil(Kazanim); }

    // The cascades, inside the caller's transaction: each returns the rows its last statement
    // removed (the parent row itself).
    int KonuKayitlariniSil(qint32 seviyeNo, qint32 bankaNo, qint32 uniteNo, qint32 konuId);
    int UniteKayitlariniSil(qint32 seviyeNo, qint32 bankaNo, qint32 uniteNo);
    int BankaKayitlariniSil(qint32 seviyeNo, qint32 bankaNo);
    int SeviyeKayitlariniSil(qint32 seviyeNo);

private:
    void bosalt(int ilk);
    int doldur(int d, const QString& rutin, const QString& sorgu, const QVariantList& degerler,
               const QStringList& alanlar);
    void satirSec(int d, int satir, int sutun);
    void altDuzeyiListele(int d);
    void duzeyiListele(int d);
    qint32 anahtar(int d, int satir, int sutun) const;
    qint32 aktifAnahtar(int d, int sutun) const;
    int aktif(int d) const;
    QString& gGuid(int d);
    QString& gAdi(int d);
    void ekleDegistir(int d, int islem);
    void ekleTikla(int d);
    void degistirTikla(int d);
    void sil(int d);
    int silmeyiCalistir(int d, const QString& guid);
    void satirDegisti(int d, int r);
    void tusBasildi(int d, int& tus);

    std::array<GridTable*, 6> m_grid{};
    std::array<GridView*, 6> m_view{};
    std::array<QPushButton*, 6> m_ekle{};
    std::array<QPushButton*, 6> m_degistir{};
    std::array<QPushButton*, 6> m_sil{};
    std::array<int, 6> m_sonSatir{};
    bool m_listeleniyor = false;
};
