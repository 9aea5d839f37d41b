#pragma once

#include <QString>

class GridTable;

// Reads the key grid of the booklet keys (10 rows per booklet A to D, course codes in order).
// The booklet (A to D) under whose key most of the answers are right ("X" is right for any
// answer); the earlier booklet on equal counts; empty when no booklet has a right answer.
QString CevaplardanKitapcikBul(const GridTable& cevaplar, const QString& cevaplarMetni);
