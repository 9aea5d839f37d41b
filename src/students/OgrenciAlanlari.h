#pragma once

// The stored lengths of the student's text columns in cevrim. The student windows' boxes take them
// as their typing limits, so a stored value always shows whole and is written back unchanged.
namespace ogrenci_alanlari {
constexpr int AdSoyad = 50;     // cev_ogradsoyad
constexpr int Sinif = 10;       // cev_ogrsnf
constexpr int Telefon = 20;     // Telefon, VeliTelefon
constexpr int VeliEMail = 250;  // VeliEMail
} // namespace ogrenci_alanlari
