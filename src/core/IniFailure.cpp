#include "core/IniFailure.h"

#include <cstdio>
#include <cstdlib>

// Until the message-box and program-exit services are wired in here, the description goes
// to the error stream before the program ends.
void IniHatasiylaBitir(const QString& aciklama)
{
    std::fprintf(stderr, "%s\n", aciklama.toLocal8Bit().constData());
    std::exit(EXIT_FAILURE);
}
