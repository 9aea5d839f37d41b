#pragma once

#include <QString>

// Settles every change of more than one step on the disk that a kill or a power cut left midway
// in the data root, before any window opens and before anything reads, copies, backs up or
// restores a file: the restore first (it may put back the files the other steps look at), then
// the changes of two databases. One copy of the program runs per data root, so nothing else
// writes there meanwhile.
void YarimKalanlariTamamla(const QString& veriYolu);
