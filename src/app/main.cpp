#include "shell/Baslangic.h"

#include "platform/shell/GuardedApplication.h"

int main(int argc, char* argv[])
{
    GuardedApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sinav"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sınav Değerlendirme"));
    QApplication::setApplicationVersion(QStringLiteral(SINAV_SURUM));
    QApplication::setOrganizationName(QStringLiteral("MARUN"));

    // The command line is one text: the arguments as the caller wrote them, joined by blanks.
    QStringList argumanlar = QApplication::arguments();
    argumanlar.removeFirst();
    return ProgramiBaslat(argumanlar.join(QLatin1Char(' ')));
}
