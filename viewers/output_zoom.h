// Scaling a window's drawn objects about the picture's top left corner: the
// output zoom moves every item to where the zoomed transform puts it.
#pragma once

#include "platform/drawing_objects.h"

// Every loaded object; visibility, colours and widths stay.
void ScaleObjects(ObjectArray<LineObject>& lines, double f);
void ScaleObjects(ObjectArray<ShapeObject>& shapes, double f);
