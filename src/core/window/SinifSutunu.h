#pragma once

class GridView;

// A grid column of class names within their branches ("KÜÇÜKÇEKME / 12-SAYISAL") widened to its
// longest name, in the grid's own characters, never below its designed width: a cut name could
// not be told from another branch's class of the same start. The grid grows with it, to show the
// columns up to the class's whole.
void SinifSutunuGenislet(GridView& gorunum, int sutun);
