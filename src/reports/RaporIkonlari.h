#pragma once

#include <QIcon>

// The toolbar icons of the report kit, by their resource number: 101 a green X (Excel),
// 102 a blue W (Word), 103 a red stop sign, 104 a pencil (print quality), 105 an arrow (PDF).
// Any other number gives a null icon.
QIcon RaporIkonu(int numara);
