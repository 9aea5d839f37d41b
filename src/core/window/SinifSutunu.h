#pragma once

class GridView;

// A grid column of class names within their branches ("KÜÇÜKÇEKME / 12-SAYISAL") widened to its
// longest name, in the grid's own characters, never below its designed width: a cut name could
// not be told from another branch's class of the same start.
void SinifSutunuGenislet(GridView& gorunum, int sutun);
