#include "platform/net/TcpSoketi.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace net {

TcpSoketi::TcpSoketi(QObject* sahip) : QObject(sahip), m_soket(new QTcpSocket(this))
{
    connect(m_soket, &QTcpSocket::connected, this, &TcpSoketi::Connected);
    connect(m_soket, &QTcpSocket::disconnected, this, &TcpSoketi::Closed);
    connect(m_soket, &QTcpSocket::readyRead, this, [this] { emit DataArrival(m_soket->bytesAvailable()); });
    connect(m_soket, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError hata) { emit Error(int(hata), m_soket->errorString()); });
    connect(m_soket, &QTcpSocket::bytesWritten, this,
            [this](qint64 yazilan) { emit SendProgress(yazilan, m_soket->bytesToWrite()); });
}

TcpSoketi::~TcpSoketi() = default;

int TcpSoketi::State() const
{
    return m_soket->state() == QAbstractSocket::ConnectedState ? Bagli : int(m_soket->state());
}

void TcpSoketi::Connect(const QString& makine, int port)
{
    m_uzak = makine;
    m_soket->connectToHost(makine, quint16(port));
}

void TcpSoketi::Close()
{
    m_soket->close();
}

bool TcpSoketi::SendData(const QByteArray& veri)
{
    return State() == Bagli && m_soket->write(veri) == veri.size();
}

QByteArray TcpSoketi::GetData()
{
    return m_soket->readAll();
}

QString TcpSoketi::LocalIP() const
{
    return State() == Bagli ? m_soket->localAddress().toString() : QString();
}

} // namespace net
