#include "shell/YarimKalanlar.h"

#include "core/IkiVeritabaniIslemi.h"
#include "exam/YarimKalanSinavIslemleri.h"
#include "maintenance/GeriYuklemePlani.h"

void YarimKalanlariTamamla(const QString& veriYolu)
{
    YarimKalanGeriYuklemeyiTamamla(veriYolu);
    YarimKalanIkiVeritabaniIslemleriniTamamla(veriYolu);
    // The exams' own changes take the settled catalogue as their evidence.
    YarimKalanSinavIslemleriniTamamla();
}
