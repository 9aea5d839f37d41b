#include "shell/YarimKalanlar.h"

#include "core/IkiVeritabaniIslemi.h"
#include "maintenance/GeriYuklemePlani.h"

void YarimKalanlariTamamla(const QString& veriYolu)
{
    YarimKalanGeriYuklemeyiTamamla(veriYolu);
    YarimKalanIkiVeritabaniIslemleriniTamamla(veriYolu);
}
