#pragma once

#include <QDialog>

class GridTable;
class GridView;
class QMenu;

// "Karnede Çıkacak Konu Yorumlarının Girişi": the report-card comments of the working exam's
// topics, per course and topic an ordered list of net bands (lower limit, upper limit, comment).
// A topic's bands are checked before they are saved and always written as a whole.
class frmKonuYorum : public QDialog {
    Q_OBJECT
public:
    // Loads the courses that have answer-key rows, the first course's topics and their bands.
    explicit frmKonuYorum(QWidget* parent = nullptr);

    GridTable* sprDersler() const { return m_dersler; }
    GridTable* sprKonular() const { return m_konular; }
    GridTable* sprYorumlar() const { return m_yorumlar; }

    void getDersler();
    void getKonular(int dersKodu);
    void GetYorumlar(int dersSatiri, int konuSatiri);
    // Replaces the stored bands of the topic with the complete rows of the band grid, in one
    // transaction. An empty grid writes nothing unless `bosIseSil`, when the stored bands go.
    // False after a reported failure or a refusal for want of the write right.
    bool SetYorumlar(const QString& dersKodu, const QString& dersAdi, const QString& konuKodu, const QString& konuAdi,
                     bool bosIseSil = false);
    // Tidies the band grid and asks about every doubtful band; true when they may be saved.
    bool YorumlariKontrolEt();

    void cmdKaydet_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool kaydet(bool bosIseSil = false);
    void konudanAyril();
    void dersSec(int satir);
    void konuSec(int satir);
    void dersTusu(int& tus);
    void konuTusu(int& tus);
    void yorumTusu(int& tus);
    void satirEkle(int satir);
    void satirSil(int satir, const QString& baslik, bool kontrolle);
    bool tamMi(int satir) const;

    GridTable* m_dersler;
    GridTable* m_konular;
    GridTable* m_yorumlar;
    GridView* m_dersView;
    GridView* m_konuView;
    GridView* m_yorumView;
    QMenu* m_menu;
    int m_ders = 0;
    int m_konu = 0;
    int m_sagTikSatir = 0;
};
