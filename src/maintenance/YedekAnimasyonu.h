#pragma once

#include <QLabel>

class QMovie;

// The clip that plays while an archive is written or read: "Yedekle.xts" of the data root,
// shown when the file exists and Qt can play it; otherwise the label stays hidden.
class YedekAnimasyonu : public QLabel {
public:
    explicit YedekAnimasyonu(QWidget* sahip);
    // True when the clip was opened and plays.
    bool baslat();
    void durdur();

private:
    QMovie* m_film = nullptr;
};
