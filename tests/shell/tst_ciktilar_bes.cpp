#include "CiktiAnliklari.h"

// Every output of an ordinary exam of the five/six-course family, with ordinary and with long
// texts, held to its snapshot (see CiktiAnliklari.h for how to write them again).

class tst_ciktilar_bes : public QObject {
    Q_OBJECT

private slots:
    void ciktilar_data() { cikti::satirlar(); }
    void ciktilar() { cikti::satiriDene(true); }
};

QTEST_MAIN(tst_ciktilar_bes)
#include "tst_ciktilar_bes.moc"
