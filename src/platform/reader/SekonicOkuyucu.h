#pragma once

#include "platform/reader/KayitKaynagi.h"

#include <QObject>
#include <QStringList>

#include <memory>

// The event-driven optical reader: started with the program folder, the layout text of the active
// form ("SAYFA=" and the form code, then one line "name=start,end" per field) and the test flag,
// it raises KayitOkundu once per sheet until it is stopped or the tray is empty (OkumaBitti).
// A test read stops after one sheet. Failures of the calls throw PlatformError.
class SekonicOkuyucu : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void Baslat(const QString& programKlasoru, const QString& duzenMetni, bool test) = 0;
    virtual void Durdur() = 0;

signals:
    void KayitOkundu(const QString& kayit);
    void OkumaBitti();
};

// Replays a record file: each sheet left in the tray is raised from the event loop, one per turn.
class TekrarSekonicOkuyucu : public SekonicOkuyucu {
    Q_OBJECT
public:
    explicit TekrarSekonicOkuyucu(const QString& kayitDosyasi,
                                  std::shared_ptr<KayitTepsisi> tepsi = std::make_shared<KayitTepsisi>(),
                                  QObject* parent = nullptr);

    void Baslat(const QString& programKlasoru, const QString& duzenMetni, bool test) override;
    void Durdur() override { m_calisiyor = false; }

private:
    void sonrakiSayfa();

    KayitKaynagi m_kaynak;
    bool m_calisiyor = false;
    bool m_test = false;
};

// For tests: logs the calls, and raises a sheet or the end when the test says so.
class SenaryoSekonicOkuyucu : public SekonicOkuyucu {
    Q_OBJECT
public:
    using SekonicOkuyucu::SekonicOkuyucu;

    void Baslat(const QString& programKlasoru, const QString& duzenMetni, bool test) override;
    void Durdur() override;

    void kayitGonder(const QString& kayit) { emit KayitOkundu(kayit); }
    void bitir() { emit OkumaBitti(); }

    QStringList cagrilar;
    QString duzen;
};
