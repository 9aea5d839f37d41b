#pragma once

#include "core/window/SinavBasligi.h"

#include <QDialog>

#include <memory>

class GridTable;
class GridView;
class ar_kazanim;

// "Öğrenci Konu Analizleri": what share of the exam's students answered each question linked to
// a learning outcome correctly, printed per question, per outcome, or per topic and outcome.
// It writes nothing.
class frm_kazanimanalizi : public QDialog {
    Q_OBJECT
public:
    explicit frm_kazanimanalizi(QWidget* sahip = nullptr);
    ~frm_kazanimanalizi() override;

    GridTable& spr2() { return *m_spr2; }
    GridTable& spr4() { return *m_spr4; }
    // "KONU", "KAZANIM" or "KONUKAZANIM": the report last asked for.
    const QString& RaporTuru() const { return m_raporTuru; }
    // The report last shown; null before the first.
    ar_kazanim* rapor() const { return m_rapor.get(); }

    void liste_al_Click();
    void Command1_Click();
    void Command2_Click();

private:
    // Builds the question rows once per opening; false after a reported failure.
    bool SoruKazanimListesiDoldur();
    void KazanimRaporuGoster();
    // Merges the rows per outcome, or per topic and outcome, and shows them.
    void grupluRapor(bool konuBazinda, const QString& tur);

    SinavBaslikKutulari m_sinav;
    GridTable* m_spr2;
    GridTable* m_spr4;
    GridView* m_spr2Gorunumu;
    QString m_raporTuru;
    std::unique_ptr<ar_kazanim> m_rapor;
};
