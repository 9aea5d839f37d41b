#pragma once

#include <QtGlobal>

// Deletes one student of the working exam: the exam's cevrim row of the number and the answer
// row of that number, in one transaction. Opens the exam database when closed and closes it
// after; errors reach the caller with nothing deleted.
void CevrilenOgrenciyiSil(qint32 numara);
