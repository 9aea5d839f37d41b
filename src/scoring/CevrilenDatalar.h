#pragma once

class GridTable;

// The converted sheets of the working exam into a grid of 26 columns, one row per cevrim row in
// the order the database gives them: number, class, name, right and wrong per course (the group
// columns in the five/six-course family; empty unless above 0) and the three scores as
// "##00.000". Opens the exam database when closed and closes it at the end. Errors reach the
// caller, with the grid as far as it was filled.
void CevrilenDatalariGetir(GridTable& spread);
