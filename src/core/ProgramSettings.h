#pragma once

#include <QString>

// Settings that used to be built into the program, read from "ayarlar.ini" in the data root
// (section "AYARLAR"); a missing or empty key gives the value the program always used.

// Password of the linked programs' databases (connect string ";PWD=" followed by it).
QString KOPLAVERTISNEB();

// The two parameters of the stored-text coding: the per-position step and the base offset.
struct KodlamaAnahtari {
    int adim;
    int taban;
};
KodlamaAnahtari SaklanmisMetinAnahtari();

// The record file the optical readers replay (there is no reader hardware here); empty when not set.
QString OkuyucuKayitDosyasi();

// The seed from which the field cipher of the linked programs derives all its constants
// (symbol lists, alphabets, key texts and block keys). A site may set its own.
QString AlanSifresiTohumu();

// The mail senders: an extra CA file trusted besides the system store (empty for none) and the
// time-out in seconds for connecting and for each server reply.
QString SmtpEkSertifikaDosyasi();
int SmtpZamanAsimi();
