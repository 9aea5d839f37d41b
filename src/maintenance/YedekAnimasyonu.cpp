#include "maintenance/YedekAnimasyonu.h"

#include "core/FileHelpers.h"
#include "core/WorkingContext.h"
#include "platform/fs/Fs.h"

#include <QMovie>

YedekAnimasyonu::YedekAnimasyonu(QWidget* sahip) : QLabel(sahip)
{
    setObjectName(QStringLiteral("Anim1"));
    setVisible(false);
}

bool YedekAnimasyonu::baslat()
{
    const QString klip = ctx().VeriYolu + QStringLiteral("\\Yedekle.xts");
    if (!DosyaVarMi(klip))
        return false;
    auto* film = new QMovie(Fs::resolve(klip), QByteArray(), this);
    if (!film->isValid()) {
        delete film;
        return false;
    }
    m_film = film;
    setMovie(m_film);
    setVisible(true);
    m_film->start();
    return true;
}

void YedekAnimasyonu::durdur()
{
    if (!m_film)
        return;
    m_film->stop();
    setMovie(nullptr);
    delete m_film;
    m_film = nullptr;
    setVisible(false);
}
