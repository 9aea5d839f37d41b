#include "linked/SifreliAlanListeleri.h"

#include <array>

namespace {

using Listeler = std::array<QStringList, 6>;

const QStringList bos{QString()};

const Listeler& eskiListeler()
{
    static const Listeler l{
        QStringList{
            QStringLiteral("N_Donem1_Not"), QStringLiteral("N_Donem2_Not"),
            QStringLiteral("N_Ders_Kesimi_Not"), QStringLiteral("N_Ders_Kesimi_Agirlik"),
            QStringLiteral("N_Yilsonu_Not"), QStringLiteral("N_Yilsonu_Agirlik"),
            QStringLiteral("N_Tum_Notlar"), QStringLiteral("N_Tum_Agirlik"), QStringLiteral("N_Som1_Yazili"),
            QStringLiteral("N_Som1_Sozlu"), QStringLiteral("N_Som1_Ortalama"),
            QStringLiteral("N_Som2_Yazili"), QStringLiteral("N_Som2_Sozlu"),
            QStringLiteral("N_Som2_Ortalama"), QStringLiteral("N_Tum_Sonuc"),
            QStringLiteral("N_Som1_Son_Not"), QStringLiteral("N_Som2_Son_Not"), QStringLiteral("N_SS_Not"),
            QStringLiteral("N_SS_Puan"), QStringLiteral("N_Som1_Aritmetik"),
            QStringLiteral("N_Som2_Aritmetik")},
        QStringList{
            QStringLiteral("Ogr_Diploma_Notu"), QStringLiteral("Ogr_Adres"), QStringLiteral("Ogr_Semt"),
            QStringLiteral("Ogr_Il"), QStringLiteral("Ogr_Telefon"), QStringLiteral("Ogr_Veli_Soyadi"),
            QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Ogr_Veli_Yakinlik"),
            QStringLiteral("Ogr_Veli_Isi"), QStringLiteral("Ogr_Veli_Ev_Adresi"),
            QStringLiteral("Ogr_Veli_Ev_Telefon"), QStringLiteral("Ogr_Veli_Is_Adresi"),
            QStringLiteral("Ogr_Veli_Is_Telefon"), QStringLiteral("Ogr_Veli_Email"),
            QStringLiteral("Ogr_Nufus_Baba_Adi"), QStringLiteral("Ogr_Nufus_Ana_Adi"),
            QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Ogr_Nufus_Dogum_Tarih"),
            QStringLiteral("Ogr_Nufus_Kan_grubu"), QStringLiteral("Ogr_Nufus_Dini"),
            QStringLiteral("Ogr_Nufus_Ili"), QStringLiteral("Ogr_Nufus_Ilce"),
            QStringLiteral("Ogr_Nufus_Mahalle_Koy"), QStringLiteral("Ogr_Nufus_Cilt"),
            QStringLiteral("Ogr_Nufus_Sira_No"), QStringLiteral("Ogr_Nufus_Aile_Sira_No"),
            QStringLiteral("Ogr_Nufus_Verildigi_Nufus"), QStringLiteral("Ogr_Nufus_Verilis_Nedeni"),
            QStringLiteral("Ogr_Nufus_Kayit_No"), QStringLiteral("Ogr_Nufus_Cuzdan_Seri_No"),
            QStringLiteral("Ogr_Nufus_Veris_Tarihi"), QStringLiteral("Ogr_Baba_Soyadi"),
            QStringLiteral("Ogr_Baba_Adi"), QStringLiteral("Ogr_Baba_Ev_Adresi"),
            QStringLiteral("Ogr_Baba_Ev_Telefon"), QStringLiteral("Ogr_Baba_Is_Adresi"),
            QStringLiteral("Ogr_Baba_Is_Telefon"), QStringLiteral("Ogr_Baba_Cep_Telefon"),
            QStringLiteral("Ogr_Anne_Soyadi"), QStringLiteral("Ogr_Anne_Adi"),
            QStringLiteral("Ogr_Anne_Ev_Adresi"), QStringLiteral("Ogr_Anne_Ev_Telefon"),
            QStringLiteral("Ogr_Anne_Is_Adresi"), QStringLiteral("Ogr_Anne_Is_Telefon"),
            QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("Ogr_Baba_Meslek"),
            QStringLiteral("Ogr_Anne_Meslek"), QStringLiteral("Ogr_Veli_Fax"),
            QStringLiteral("Ogr_Baba_Fax"), QStringLiteral("Ogr_Anne_Fax"),
            QStringLiteral("Ogr_Nufus_Uyrugu"), QStringLiteral("Ogr_Askerlik_Subesi"),
            QStringLiteral("Ogr_Veli_MernisNo"), QStringLiteral("Ogr_Baba_MernisNo"),
            QStringLiteral("Ogr_Anne_MernisNo"), QStringLiteral("Ogr_Adres_PostaKodu"),
            QStringLiteral("Ogr_Veli_EvAdres_PostaKodu"), QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"),
            QStringLiteral("Ogr_Baba_EvAdres_PostaKodu"), QStringLiteral("Ogr_Baba_IsAdres_PostaKodu"),
            QStringLiteral("Ogr_Anne_EvAdres_PostaKodu"), QStringLiteral("Ogr_Anne_IsAdres_PostaKodu"),
            QStringLiteral("Ogr_CepTelefon"), QStringLiteral("Ogr_Veli_CepTelefon"),
            QStringLiteral("Ogr_Veli_Turu"), QStringLiteral("Ogr_Veli_Egitim_Durumu"),
            QStringLiteral("Ogr_Veli_Gelir_Duzeyi"), QStringLiteral("Ogr_Anne_Egitim_Durumu"),
            QStringLiteral("Ogr_Anne_Gelir_Duzeyi"), QStringLiteral("Ogr_Anne_EMail"),
            QStringLiteral("Ogr_Baba_Egitim_Durumu"), QStringLiteral("Ogr_Baba_Gelir_Duzeyi"),
            QStringLiteral("Ogr_Baba_EMail"), QStringLiteral("Ogr_Acil_Sehirici_Yakin_Adi"),
            QStringLiteral("Ogr_Acil_Sehirici_Yakin_Adresi"), QStringLiteral("Ogr_MernisNo"),
            QStringLiteral("Ogr_Diploma_Puani")},
        QStringList{
            QStringLiteral("YS_Som1_AgToplam"), QStringLiteral("YS_Som1_Agirlikli_Ort"),
            QStringLiteral("YS_Som2_AgToplam"), QStringLiteral("YS_Som2_Agirlikli_Ort"),
            QStringLiteral("YS_Ders_Kesimi_AgToplam"), QStringLiteral("YS_Ders_Kesimi_Agirlikli_Ort"),
            QStringLiteral("YS_Yilsonu_AgToplam"), QStringLiteral("YS_Yilsonu_Agirlikli_Ort"),
            QStringLiteral("YS_Som1_AB_AgToplam"), QStringLiteral("YS_Som1_AB_Agirlikli_Ort"),
            QStringLiteral("YS_Som2_AB_AgToplam"), QStringLiteral("YS_Som2_AB_Agirlikli_Ort"),
            QStringLiteral("YS_Yilsonu_AB_AgToplam"), QStringLiteral("YS_Yilsonu_AB_Agirlikli_Ort"),
            QStringLiteral("YS_Ders_Kesimi_AB_AgToplam"), QStringLiteral("YS_Ders_Kesimi_AB_Agirlikli_Ort"),
            QStringLiteral("YS_Tum_Ortalama"), QStringLiteral("YS_Tum_AB_Ortalama"),
            QStringLiteral("Ys_Tum_Agtoplam")},
        bos, bos, bos};
    return l;
}

const Listeler& yeniListeler()
{
    static const Listeler l{
        QStringList{
            QStringLiteral("N_Yilsonunotu"), QStringLiteral("N_Som1_Yazili"), QStringLiteral("N_Som1_Sozlu"),
            QStringLiteral("N_Som1_Odev"), QStringLiteral("N_Som1_Kanaat"),
            QStringLiteral("N_Som1_Ortalama"), QStringLiteral("N_Yilsonunotu"),
            QStringLiteral("N_Som2_Yazili"), QStringLiteral("N_Som2_Sozlu"), QStringLiteral("N_Som2_Odev"),
            QStringLiteral("N_Som2_Kanaat"), QStringLiteral("N_Som2_Ortalama"), QStringLiteral("N_YP_Not"),
            QStringLiteral("N_YP_Yazili"), QStringLiteral("N_YP_Sozlu"), QStringLiteral("N_YP_Odev"),
            QStringLiteral("N_YP_Kanaat")},
        QStringList{
            QStringLiteral("Ogr_Diploma_Notu"), QStringLiteral("Ogr_Adres"), QStringLiteral("Ogr_Semt"),
            QStringLiteral("Ogr_Il"), QStringLiteral("Ogr_Telefon"), QStringLiteral("Ogr_Veli_Soyadi"),
            QStringLiteral("Ogr_Veli_Adi"), QStringLiteral("Ogr_Veli_Yakinlik"),
            QStringLiteral("Ogr_Veli_Isi"), QStringLiteral("Ogr_Veli_Ev_Adresi"),
            QStringLiteral("Ogr_Veli_Ev_Telefon"), QStringLiteral("Ogr_Veli_Is_Adresi"),
            QStringLiteral("Ogr_Veli_Is_Telefon"), QStringLiteral("Ogr_Veli_Email"),
            QStringLiteral("Ogr_Nufus_Baba_Adi"), QStringLiteral("Ogr_Nufus_Ana_Adi"),
            QStringLiteral("Ogr_Nufus_Dogum_Yeri"), QStringLiteral("Ogr_Nufus_Dogum_Tarih"),
            QStringLiteral("Ogr_Nufus_Kan_grubu"), QStringLiteral("Ogr_Nufus_Dini"),
            QStringLiteral("Ogr_Nufus_Ili"), QStringLiteral("Ogr_Nufus_Ilce"),
            QStringLiteral("Ogr_Nufus_Mahalle_Koy"), QStringLiteral("Ogr_Nufus_Cilt"),
            QStringLiteral("Ogr_Nufus_Sira_No"), QStringLiteral("Ogr_Nufus_Aile_Sira_No"),
            QStringLiteral("Ogr_Nufus_Verildigi_Nufus"), QStringLiteral("Ogr_Nufus_Verilis_Nedeni"),
            QStringLiteral("Ogr_Nufus_Kayit_No"), QStringLiteral("Ogr_Nufus_Cuzdan_Seri_No"),
            QStringLiteral("Ogr_Nufus_Veris_Tarihi"), QStringLiteral("Ogr_Baba_Soyadi"),
            QStringLiteral("Ogr_Baba_Adi"), QStringLiteral("Ogr_Baba_Ev_Adresi"),
            QStringLiteral("Ogr_Baba_Ev_Telefon"), QStringLiteral("Ogr_Baba_Is_Adresi"),
            QStringLiteral("Ogr_Baba_Is_Telefon"), QStringLiteral("Ogr_Baba_Cep_Telefon"),
            QStringLiteral("Ogr_Anne_Soyadi"), QStringLiteral("Ogr_Anne_Adi"),
            QStringLiteral("Ogr_Anne_Ev_Adresi"), QStringLiteral("Ogr_Anne_Ev_Telefon"),
            QStringLiteral("Ogr_Anne_Is_Adresi"), QStringLiteral("Ogr_Anne_Is_Telefon"),
            QStringLiteral("Ogr_Anne_Cep_Telefon"), QStringLiteral("Ogr_Baba_Meslek"),
            QStringLiteral("Ogr_Anne_Meslek"), QStringLiteral("Ogr_Veli_Fax"),
            QStringLiteral("Ogr_Baba_Fax"), QStringLiteral("Ogr_Anne_Fax"),
            QStringLiteral("Ogr_Nufus_Uyrugu"), QStringLiteral("Ogr_Askerlik_Subesi"),
            QStringLiteral("Ogr_MernisNo"), QStringLiteral("Ogr_Veli_MernisNo"),
            QStringLiteral("Ogr_Baba_MernisNo"), QStringLiteral("Ogr_Anne_MernisNo"),
            QStringLiteral("Ogr_Adres_PostaKodu"), QStringLiteral("Ogr_Veli_EvAdres_PostaKodu"),
            QStringLiteral("Ogr_Veli_IsAdres_PostaKodu"), QStringLiteral("Ogr_Baba_EvAdres_PostaKodu"),
            QStringLiteral("Ogr_Baba_IsAdres_PostaKodu"), QStringLiteral("Ogr_Anne_EvAdres_PostaKodu"),
            QStringLiteral("Ogr_Anne_IsAdres_PostaKodu"), QStringLiteral("Ogr_CepTelefon"),
            QStringLiteral("Ogr_VeliTuru"), QStringLiteral("Ogr_Veli_CepTelefon"),
            QStringLiteral("Ogr_Veli_Egitim_Durumu"), QStringLiteral("Ogr_Veli_Gelir_Duzeyi"),
            QStringLiteral("Ogr_Anne_Egitim_Durumu"), QStringLiteral("Ogr_Anne_Gelir_Duzeyi"),
            QStringLiteral("Ogr_Anne_EMail"), QStringLiteral("Ogr_Baba_Egitim_Durumu"),
            QStringLiteral("Ogr_Baba_Gelir_Duzeyi"), QStringLiteral("Ogr_Baba_EMail"),
            QStringLiteral("Ogr_Sehir_Ici_Isim"), QStringLiteral("Ogr_Sehir_Ici_Adres"),
            QStringLiteral("Ogr_Sehir_Ici_Tel"), QStringLiteral("Ogr_Sehir_Disi_Isim"),
            QStringLiteral("Ogr_Sehir_Disi_Adres"), QStringLiteral("Ogr_Sehir_Disi_Tel")},
        QStringList{
            QStringLiteral("YS_Som1_Aritmetik_Ort"), QStringLiteral("YS_Som1_Agirlikli_Ort"),
            QStringLiteral("YS_Som2_Aritmetik_Ort"), QStringLiteral("YS_Som2_Agirlikli_Ort"),
            QStringLiteral("YS_Aritmetik_Ort"), QStringLiteral("YS_Agirlikli_Ort")},
        QStringList{
            QStringLiteral("YYS_Som1_Aritmetik_Ort"), QStringLiteral("YYS_Som1_Agirlikli_Ort"),
            QStringLiteral("YYS_Som2_Aritmetik_Ort"), QStringLiteral("YYS_Som2_Agirlikli_Ort"),
            QStringLiteral("YYS_Aritmetik_Ort"), QStringLiteral("YYS_Agirlikli_Ort")},
        bos,
        QStringList{
            QStringLiteral("ogr_diger_mernisno"), QStringLiteral("ogr_diger_adi"),
            QStringLiteral("ogr_diger_soyadi"), QStringLiteral("ogr_diger_yakinlik"),
            QStringLiteral("ogr_diger_is_telefon"), QStringLiteral("ogr_diger_ev_telefon"),
            QStringLiteral("ogr_diger_cep_telefon"), QStringLiteral("ogr_diger_meslek"),
            QStringLiteral("ogr_diger_is_adresi"), QStringLiteral("ogr_diger_is_adresi_postakodu"),
            QStringLiteral("ogr_diger_ev_adresi_postakodu"), QStringLiteral("ogr_diger_fax"),
            QStringLiteral("ogr_diger_email"), QStringLiteral("ogr_diger_egitim_durumu"),
            QStringLiteral("ogr_diger_gelir_duzeyi")}};
    return l;
}

} // namespace

const QStringList& SifreliAlanlar(int duzen, int konum)
{
    const Listeler& l = duzen == 0 ? eskiListeler() : yeniListeler();
    return konum >= 0 && konum < int(l.size()) ? l[size_t(konum)] : bos;
}

const QStringList& CiftSifreliAlanlar(int /*duzen*/, int konum)
{
    // Both layouts carry the second layer on the same student columns.
    static const QStringList ogrenci{QStringLiteral("Ogr_MernisNo"), QStringLiteral("Ogr_Nufus_Cilt"),
                                     QStringLiteral("Ogr_Anne_Adi"), QStringLiteral("Ogr_Nufus_Ana_Adi")};
    return konum == 1 ? ogrenci : bos;
}
