#pragma once

#include "lists/SiraliListeCercevesi.h"

#include <memory>

// The ranked-list layout of that name over the window's list; null for an unknown name.
std::unique_ptr<SiraliListeCercevesi> SiraliListeYap(const QString& ad, const SiraliListeKaynagi& kaynak);

// The names of every ranked-list layout SiraliListeYap makes.
QStringList SiraliListeAdlari();
