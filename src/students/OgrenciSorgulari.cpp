#include "students/OgrenciSorgulari.h"

#include "core/TypedNumbers.h"
#include "core/WorkingContext.h"

OgrenciSorgusu OgrenciAramaSorgusu(AramaSirasi sira, const QString& bas, const QString& son)
{
    OgrenciSorgusu s{QStringLiteral("select c.cev_ogrsnf,c.cev_ogrno,c.cev_ogradsoyad from cevrim as c where c.cev_sinavno = ?"),
                     {ctx().AktifSinavNo}};
    const QString b = bas.trimmed();
    const QString e = son.trimmed();
    if (sira == AramaSirasi::Numara) {
        // Read as every typed student number: "1.000" bounds at 1000; a blank box or 0 bounds
        // nothing.
        if (const auto no = NumaraSiniri(b)) {
            s.sql += QStringLiteral(" and c.cev_ogrno >= ?");
            s.degerler << *no;
        }
        if (const auto no = NumaraSiniri(e)) {
            s.sql += QStringLiteral(" and c.cev_ogrno <= ?");
            s.degerler << *no;
        }
        s.sql += QStringLiteral(" order by c.cev_ogrno");
    } else {
        if (!b.isEmpty()) {
            s.sql += QStringLiteral(" and c.cev_ogradsoyad >= ?");
            s.degerler << b;
        }
        if (!e.isEmpty()) {
            s.sql += QStringLiteral(" and c.cev_ogradsoyad <= ?");
            s.degerler << (b.isEmpty() ? e : e + QLatin1Char('}'));
        }
        s.sql += QStringLiteral(" order by c.cev_ogradsoyad");
    }
    return s;
}
