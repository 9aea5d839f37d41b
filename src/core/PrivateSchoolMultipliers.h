#pragma once

// Loads the working exam's private-school base score and multipliers (OzelOkulSabitleri) into
// the working context; a missing row or a value that is not numeric gives 0. Leaves the exam
// database closed, also when the caller had it open. Reports its own failures.
void GetOzelOkulPuanCarpan();
