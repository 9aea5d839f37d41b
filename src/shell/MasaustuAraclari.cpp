#include "shell/MasaustuAraclari.h"

#include "core/WorkingContext.h"
#include "platform/fs/Fs.h"
#include "platform/shell/Shell.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

struct Aday {
    const char* program;
    QStringList argumanlar;
};

QList<Aday> adaylar(MasaustuAraci arac)
{
    switch (arac) {
    case MasaustuAraci::TarihSaat:
        return {{"gnome-control-center", {QStringLiteral("datetime")}},
                {"kcmshell6", {QStringLiteral("kcm_clock")}},
                {"kcmshell5", {QStringLiteral("clock")}},
                {"xfce4-datetime-settings", {}}};
    case MasaustuAraci::BolgeselAyarlar:
        return {{"gnome-control-center", {QStringLiteral("region")}},
                {"kcmshell6", {QStringLiteral("kcm_regionandlang")}},
                {"kcmshell5", {QStringLiteral("kcm_formats")}}};
    case MasaustuAraci::YaziciEkle:
        return {{"system-config-printer", {}},
                {"gnome-control-center", {QStringLiteral("printers")}},
                {"kcmshell5", {QStringLiteral("kcm_printer_manager")}}};
    case MasaustuAraci::KomutIstemi:
        return {{"x-terminal-emulator", {}}, {"gnome-terminal", {}}, {"konsole", {}},
                {"xfce4-terminal", {}}, {"xterm", {}}};
    case MasaustuAraci::AgIzleyicisi:
        return {{"gnome-system-monitor", {QStringLiteral("--show-resources-tab")}},
                {"plasma-systemmonitor", {}}, {"xfce4-taskmanager", {}}};
    case MasaustuAraci::Kelime:
        return {{"libreoffice", {QStringLiteral("--writer")}}, {"abiword", {}}};
    case MasaustuAraci::Tablo:
        return {{"libreoffice", {QStringLiteral("--calc")}}, {"gnumeric", {}}};
    }
    return {};
}

} // namespace

bool MasaustuAraciniBaslat(MasaustuAraci arac, const QString& calismaKlasoru)
{
    for (const Aday& aday : adaylar(arac)) {
        const QString yol = QStandardPaths::findExecutable(QLatin1String(aday.program));
        if (yol.isEmpty())
            continue;
        if (calismaKlasoru.isEmpty())
            return Shell::instance().startDetached(yol, aday.argumanlar);
        // The folder and the program go in as arguments of the script, never into its text.
        QStringList argumanlar{QStringLiteral("-c"), QStringLiteral("cd \"$1\" && shift && exec \"$@\""),
                               QStringLiteral("sh"), Fs::resolve(calismaKlasoru), yol};
        argumanlar += aday.argumanlar;
        return Shell::instance().startDetached(QStringLiteral("/bin/sh"), argumanlar);
    }
    return false;
}

bool YardimciProgramiBaslat(const QString& programAdi, const QStringList& argumanlar)
{
    const QString yol = ctx().VeriYolu + QLatin1Char('\\') + programAdi;
    if (!Fs::exists(yol))
        return false;
    return Shell::instance().startDetached(Fs::resolve(yol), argumanlar);
}
