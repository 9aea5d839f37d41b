#include "shell/PencereTablosu.h"

#include "analysis/frm_TopluKonuAnalizi.h"
#include "analysis/frm_kazanimanalizi.h"
#include "analysis/frm_konuanalizi.h"
#include "analysis/frm_madde_analizi.h"
#include "core/window/Kutular.h"
#include "curriculum/FrmKazanimDuzenle.h"
#include "curriculum/FrmKazanimSec.h"
#include "curriculum/KazanimVeritabani.h"
#include "curriculum/frmKonuF12.h"
#include "curriculum/frmKonuYorum.h"
#include "core/KomutHafizasi.h"
#include "core/window/ModalGoster.h"
#include "core/window/WindowPlacement.h"
#include "exam/frk_sinavKodu.h"
#include "exam/frmAdimAdimSinavHazirlama.h"
#include "exam/frmYeniSinav.h"
#include "exam/frm_Program_Tanimlama.h"
#include "exam/ExamEditors.h"
#include "exam/frm_cevapanahtari.h"
#include "exam/frm_sabit_bilgiler.h"
#include "lists/frm_DersNet_Listesi.h"
#include "lists/frm_Genel_sirali_liste.h"
#include "lists/frm_SinavKarsilastirma.h"
#include "lists/frm_gecmis.h"
#include "lists/frm_mukayeseli_listeler.h"
#include "lists/frm_siniflar_arasi_basari.h"
#include "maintenance/frmExcelExport.h"
#include "maintenance/frmYedekAl.h"
#include "messaging/Frm_DuzovorBilgiGonder.h"
#include "messaging/Frm_EMailProperties.h"
#include "messaging/Frm_Email.h"
#include "messaging/Frm_MailGonderimi.h"
#include "messaging/Frm_TopluEMail.h"
#include "maintenance/frmyedekac.h"
#include "messaging/frmSmsSabitleri.h"
#include "messaging/frm_SMS_SinavSonuc.h"
#include "messaging/frm_SMS_herkese.h"
#include "optical/Frm_OptikForm.h"
#include "optical/frm_Newcevrim.h"
#include "optical/frm_cevrimoptikokuyucu.h"
#include "students/Frm_Ogr_Aktar.h"
#include "students/Frm_Ogr_Aktar_DigerSinav.h"
#include "students/frmOgrenciBilgileri.h"
#include "students/frm_data_kontrol.h"
#include "students/frm_ogrenci.h"
#include "students/frm_ogrenci_ekran.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/ErrorBarrier.h"
#include "reports/KazanimTablosu.h"
#include "reports/frm_sinav_sonuc_belgesi.h"
#include "shell/Frm_Kullanici_Sifre.h"
#include "shell/Frm_Password.h"
#include "shell/YetkiKontrolu.h"

#include <QHash>
#include <QScopeGuard>

#include <utility>

namespace {

// The key of the window PencereAc opens now.
QString& acilanAnahtar()
{
    static QString anahtar;
    return anahtar;
}

// A window whose loading met a damaged database, told in its box, is not offered: its lists
// are of what it could read, and its buttons would print, send or write them as if whole.
template <typename Pencere>
void modalGoster(QWidget* sahip)
{
    const int once = KomuttaSoylenenBozukluklar();
    Pencere pencere(sahip);
    if (KomuttaSoylenenBozukluklar() != once && !BozuklukladaAcilir(acilanAnahtar()))
        return;
    // Every window of a function opens centred, whatever its own loading did.
    FormuOrtala(&pencere);
    pencere.exec();
}

const QHash<QString, PencereAcici>& tablo()
{
    static const QHash<QString, PencereAcici> acicilar{
        {QStringLiteral("Frm_Password"), &Frm_Password::GirisYap},
        {QStringLiteral("S2"), &modalGoster<Frm_Kullanici_Sifre>},
        {QStringLiteral("C2"), &modalGoster<frmYeniSinav>},
        // The main window offers a new exam by the window's own name when the year has none.
        {QStringLiteral("frmYeniSinav"), &modalGoster<frmYeniSinav>},
        {QStringLiteral("S1"), &modalGoster<frm_sabit_bilgiler>},
        {QStringLiteral("S4"), &modalGoster<frm_Program_Tanimlama>},
        {QStringLiteral("S7"), &modalGoster<frmAdimAdimSinavHazirlama>},
        {QStringLiteral("C1"), &modalGoster<frm_cevapanahtari>},
        {QStringLiteral("C3"), &modalGoster<Frm_OptikForm>},
        {QStringLiteral("P1"), &modalGoster<frm_Newcevrim>},
        {QStringLiteral("C4"), &modalGoster<frm_cevrimoptikokuyucu>},
        {QStringLiteral("P2"), &modalGoster<frm_data_kontrol>},
        {QStringLiteral("S5"), &modalGoster<Frm_Ogr_Aktar>},
        {QStringLiteral("P3"), &modalGoster<frmOgrenciBilgileri>},
        {QStringLiteral("P5"), &modalGoster<Frm_Ogr_Aktar_DigerSinav>},
        {QStringLiteral("D2"), &modalGoster<frm_sinav_sonuc_belgesi>},
        {QStringLiteral("D5"), &modalGoster<frm_Genel_sirali_liste>},
        {QStringLiteral("D6"), &modalGoster<frm_madde_analizi>},
        {QStringLiteral("D11"), &modalGoster<frm_gecmis>},
        {QStringLiteral("D13"), &modalGoster<frm_SinavKarsilastirma>},
        {QStringLiteral("D15"), &modalGoster<frm_mukayeseli_listeler>},
        {QStringLiteral("D7"), &modalGoster<frm_siniflar_arasi_basari>},
        {QStringLiteral("D12"), &modalGoster<frm_DersNet_Listesi>},
        {QStringLiteral("D8"), &modalGoster<frm_konuanalizi>},
        {QStringLiteral("D1"), &modalGoster<frm_ogrenci>},
        {QStringLiteral("D9"), &modalGoster<frm_ogrenci_ekran>},
        {QStringLiteral("S6"), &modalGoster<Frm_EMailProperties>},
        {QStringLiteral("Frm_Email"), &modalGoster<Frm_Email>},
        {QStringLiteral("O2"), &modalGoster<Frm_MailGonderimi>},
        {QStringLiteral("Frm_DuzovorBilgiGonder"), &modalGoster<Frm_DuzovorBilgiGonder>},
        {QStringLiteral("K1"), &modalGoster<frm_SMS_herkese>},
        {QStringLiteral("K2"), &modalGoster<frm_SMS_SinavSonuc>},
        {QStringLiteral("D16"), &modalGoster<frmExcelExport>},
        {QStringLiteral("frmYedekAl"), &modalGoster<frmYedekAl>},
        {QStringLiteral("O1"), &modalGoster<frmyedekac>},
        {QStringLiteral("D10"), &modalGoster<frm_TopluKonuAnalizi>},
        {QStringLiteral("P4"), &modalGoster<FrmKazanimDuzenle>},
        {QStringLiteral("D17"), &modalGoster<frm_kazanimanalizi>},
        // Shown directly, not through FormOpen: its boxes start empty and it saves into the
        // working exam's database.
        {QStringLiteral("frk_sinavKodu"), &modalGoster<frk_sinavKodu>},
    };
    return acicilar;
}

} // namespace

const PencereAcici* PencereAcicisi(const QString& anahtar)
{
    auto it = tablo().constFind(anahtar);
    return it == tablo().cend() ? nullptr : &it.value();
}

bool BozuklukladaAcilir(const QString& anahtar)
{
    return anahtar == QLatin1String("frmYedekAl") || anahtar == QLatin1String("O1");
}

bool PencereAc(const QString& anahtar, QWidget* sahip)
{
    if (const PencereAcici* ac = PencereAcicisi(anahtar)) {
        const QString onceki = std::exchange(acilanAnahtar(), anahtar);
        const auto geri = qScopeGuard([&] { acilanAnahtar() = onceki; });
        // An error the window lets out is reported here, and the caller goes on: the main window
        // enables itself again after the command.
        ErrorBarrier::run(anahtar, [&] { (*ac)(sahip); });
        return true;
    }
    IslevHenuzYok(sahip);
    return false;
}

void PencereKancalariniKur()
{
    // The answer-key window's pickers of the curriculum catalogue.
    frm_cevapanahtari::kazanimSecici = &FrmKazanimSec::Sec;
    frm_cevapanahtari::konuYorumPenceresi = &ModalGoster<frmKonuYorum>;
    frm_cevapanahtari::konuSecici = &frmKonuF12::FormOpen;
    // The result documents' mail buttons.
    frm_sinav_sonuc_belgesi::topluEPostaPenceresi = [](frm_sinav_sonuc_belgesi& belge) {
        Frm_TopluEMail pencere(belge.kaynak().spread, belge.SinavTarihi(), &belge);
        pencere.exec();
    };
    frm_sinav_sonuc_belgesi::ePostaOzellikleriPenceresi = &modalGoster<Frm_EMailProperties>;
    // Each step of the set-up wizard is its menu key's function, opened as the menu opens it and
    // weighed by that key's rights, not the wizard's: a user the menu refuses a key is refused it
    // in the wizard too.
    frmAdimAdimSinavHazirlama::adimPenceresi = [](QWidget* sahip, const QString& anahtar) {
        if (!PencereAcicisi(anahtar))
            return false;
        if (YetkiyiDenetle(anahtar, sahip, sahip->windowTitle()))
            PencereAc(anahtar, sahip);
        return true;
    };
    SmsSabitleriPenceresi = &modalGoster<frmSmsSabitleri>;
    frm_Program_Tanimlama::ogrenciAktarma = [](QWidget* sahip) { PencereAc(QStringLiteral("S5"), sahip); };
    // The outcome report cards read the outcome statements from the catalogue.
    KazanimTablosu::kazanimMetinleri = KazanimlariGetir;
}
