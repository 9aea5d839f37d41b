#include "exam/frm_Onceki_cevaplardan_kaydet.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Buttons.h"
#include "core/window/WindowPlacement.h"
#include "exam/Kutular.h"
#include "exam/OncekiCevaplar.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frm_Onceki_cevaplardan_kaydet::frm_Onceki_cevaplardan_kaydet(QWidget* sahip) : QDialog(sahip)
{
    setObjectName(QStringLiteral("frm_Onceki_cevaplardan_kaydet"));
    setWindowTitle(QStringLiteral("Diğer Sınavlardan Cevap Anahtarı Aktarımı"));
    m_sinavlar = new QListWidget(this);
    m_sinavlar->setObjectName(QStringLiteral("lstSinavlar"));
    auto* aktar = DugmeYap(this, QStringLiteral("cmdAktar"), QStringLiteral("&Aktar"));
    auto* cikis = DugmeYap(this, QStringLiteral("cmdCikis"), QStringLiteral("Çı&kış"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(aktar);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(new QLabel(QStringLiteral("Cevap anahtarı alınacak sınavı seçiniz."), this));
    duzen->addWidget(m_sinavlar);
    duzen->addLayout(dugmeler);
    connect(aktar, &QPushButton::clicked, this, &frm_Onceki_cevaplardan_kaydet::cmdAktar_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    HataYakala(QStringLiteral("frm_Onceki_cevaplardan_kaydet"), [&] {
        db::OpenOptions saltOkunur;
        saltOkunur.readOnly = true;
        auto vt = db::Database::open(StartupDbYolu(), saltOkunur);
        auto rs = vt->openRecordset(QStringLiteral("select SinavYil, SinavNo, SinavAck from Sinavlar "
                                                   "order by SinavYil desc, SinavNo desc"),
                                    db::RsType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const QString yil = N_TVAR(rs->value(0));
            const qint32 no = qint32(N_TVALSayi(rs->value(1)));
            if (yil == ctx().AktifYil && no == ctx().AktifSinavNo)
                continue;
            auto* oge = new QListWidgetItem(QStringLiteral("%1 - %2 - %3").arg(yil).arg(no).arg(N_TVAR(rs->value(2))),
                                            m_sinavlar);
            oge->setData(Qt::UserRole, SinavDbYolu(yil, QString::number(no)));
        }
    });
    FormuOrtala(this);
}

void frm_Onceki_cevaplardan_kaydet::cmdAktar_Click()
{
    const QListWidgetItem* oge = m_sinavlar->currentItem();
    if (!oge) {
        BilgiKutusu(this, QStringLiteral("Lütfen cevap anahtarı alınacak sınavı seçiniz."), QStringLiteral("Dikkat"));
        return;
    }
    if (!YazmaYetkisiVarMi(this)
        || !EvetMi(this,
                   QStringLiteral("Çalışılan sınavın kayıtlı cevap anahtarı silinip yerine seçilen sınavın cevap "
                                  "anahtarı yazılacaktır. Devam etmek istiyor musunuz?"),
                   QStringLiteral("Dikkat"), true))
        return;
    const QString kaynak = oge->data(Qt::UserRole).toString();
    const bool tamam = HataYakala(QStringLiteral("CevapAnahtariniKopyala"), [&] {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        CevapAnahtariniKopyala(sinavDb(), kaynak);
    });
    if (!tamam)
        return;
    XOnay = true;
    BilgiKutusu(this, QStringLiteral("Cevap anahtarı aktarımı başarıyla tamamlanmıştır."), QStringLiteral("Dikkat"));
    accept();
}
