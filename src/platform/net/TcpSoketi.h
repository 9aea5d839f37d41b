#pragma once

#include <QObject>

class QTcpSocket;

namespace net {

// A TCP connection with the events of the old socket control: connected, closed, data
// arrived, an error with its description, and the progress of what was sent.
class TcpSoketi : public QObject {
    Q_OBJECT
public:
    static constexpr int Bagli = 7; // State() of an open connection

    explicit TcpSoketi(QObject* sahip = nullptr);
    ~TcpSoketi() override;

    int State() const;
    void Connect(const QString& makine, int port);
    void Close();
    // False when the connection is not open.
    bool SendData(const QByteArray& veri);
    // Everything that arrived and was not yet read.
    QByteArray GetData();
    // The local address of the connection, dotted; empty when not connected.
    QString LocalIP() const;
    QString RemoteHost() const { return m_uzak; }

signals:
    void Connected();
    void Closed();
    void DataArrival(qint64 bytesTotal);
    void Error(int number, const QString& description);
    void SendProgress(qint64 bytesSent, qint64 bytesRemaining);

private:
    QTcpSocket* m_soket;
    QString m_uzak;
};

} // namespace net
