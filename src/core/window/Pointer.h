#pragma once

// The mouse pointer of the whole program: the default arrow, or the hourglass during long work.
// It stays as set until the next call (the common error report puts the arrow back).
void ImlecNormal();
void ImlecBekle();
