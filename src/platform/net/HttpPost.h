#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One synchronous HTTP or HTTPS POST. It runs on the calling thread and lets pending events
// other than user input run while it waits, so windows keep painting.
struct HttpPostRequest {
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers; // sent in this order
    QByteArray body;
    int timeoutSeconds = 60;                      // the whole request, connection included
    QString extraCaFile;                          // trusted besides the system's certificates
};

class HttpPost {
public:
    // The response body, whatever the HTTP status. Throws PlatformError with libcurl's error
    // number and text when the request fails (no connection, a bad certificate, the time-out).
    static QByteArray send(const HttpPostRequest& request);
};
