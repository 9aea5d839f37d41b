#pragma once

// A machine slow enough for the user to see a run: the next statement that the database runs
// takes a little longer than the pace at which a run lets events through, as on a slow disk.
// Runs shorter than that pace let none through, so a test of what the user may press during a
// run needs one.

#include "core/window/OlayAraligi.h"
#include "platform/db/Database.h"

#include <QThread>
#include <sqlite3.h>

class YavasVeritabani {
public:
    explicit YavasVeritabani(db::Database& vt) : m_vt(vt.handle())
    {
        sqlite3_progress_handler(m_vt, 1, &bekle, &m_bekledi);
    }
    ~YavasVeritabani() { sqlite3_progress_handler(m_vt, 0, nullptr, nullptr); }
    YavasVeritabani(const YavasVeritabani&) = delete;
    YavasVeritabani& operator=(const YavasVeritabani&) = delete;

private:
    static int bekle(void* bekledi)
    {
        if (!*static_cast<bool*>(bekledi)) {
            *static_cast<bool*>(bekledi) = true;
            QThread::msleep(OlayAraligi::Aralik + 10);
        }
        return 0;
    }

    sqlite3* m_vt;
    bool m_bekledi = false;
};
