#include "CiktiAnliklari.h"

// Every output of an ordinary exam of the nine-course family, with ordinary and with long
// texts, held to its snapshot (see CiktiAnliklari.h for how to write them again).

class tst_ciktilar_dokuz : public QObject {
    Q_OBJECT

private slots:
    void ciktilar_data() { cikti::satirlar(); }
    void ciktilar() { cikti::satiriDene(false); }
};

QTEST_MAIN(tst_ciktilar_dokuz)
#include "tst_ciktilar_dokuz.moc"
