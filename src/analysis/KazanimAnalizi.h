#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class GridTable;
namespace db { class Database; }

// The outcome success analysis: how often each question linked to a learning outcome was
// answered correctly over every sheet read in the exam, per question and outcome, and merged
// per outcome or per topic and outcome. Both grids have eleven columns: 1 course, 2 topic,
// 3 to 6 the places in booklets A to D, 7 outcome text, 8 correct, 9 wrong and blank,
// 10 percentage correct ("0.00", empty when nothing was counted), 11 outcome GUID.

// Where the outcome statements come from (the catalogue, one box when its file is missing).
using KazanimMetinleriIslevi = std::function<QHash<QString, QString>(const QStringList&)>;

// Fills `spr2` with one row per question and outcome, in key order (course, booklet order,
// question) and, within a question, in the order of its outcome list. `kitapcikVar` holds 1 for
// the booklets in use (elements 1 to 4 for A to D); only they are counted and shown. The answer
// rows are read once; each course of a row counts under the student's booklet of that course
// (KitapcikTurleri), and a row whose booklet names none in use counts for nobody; every answer is marked by the scoring engine's rule against the key letter
// as the marking reads it (IsaretlemeAnahtariniOku), so a key stored in lower case marks as its
// upper case. Errors reach the caller; the rows written by then stay.
void SoruKazanimListesiDoldur(db::Database& sinavDb, GridTable& spr2, const std::array<quint8, 5>& kitapcikVar,
                              const KazanimMetinleriIslevi& metinler);

// Rebuilds `spr4` from `spr2`: rows merged by course and outcome GUID, and by topic too when
// `konuBazinda`; merged places in booklet A joined by ", ", counts added, percentage recomputed.
void KazanimlariGrupla(const GridTable& spr2, GridTable& spr4, bool konuBazinda);

// The eleven column heads of the question grid and of the merged grid.
void KazanimBasliklariniYaz(GridTable& spr2, GridTable& spr4);
