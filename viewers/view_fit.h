// The fit of a structure into a result picture, one routine for every
// result window: the node box, the governing direction, the scale and the
// origin that puts the box centre on the picture centre.
#pragma once

#include "model/ModelStore.h"

// The nodes' extent: X1, Y1 the largest coordinates, X2, Y2 the smallest.
struct NodeBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double XRange() const { return X1 - X2; }
    double YRange() const { return Y1 - Y2; }
    double CentreX() const { return (X2 + X1) / 2; }
    double CentreY() const { return (Y2 + Y1) / 2; }
};

struct ViewTransform {
    double Scale = 0, OriginX = 0, OriginY = 0;
    NodeBox Box;
    double PictureCentreX = 0, PictureCentreY = 0;
};

// How the governing extent is mapped onto the picture.
struct FitRule {
    // Proportional: the governing extent spans numerator / denominator of
    // the picture width or height, centred on the picture. Otherwise it
    // spans spanX or spanY pixels about the fixed point (centreX, centreY).
    bool proportional = true;
    double numerator = 4, denominator = 5;
    double spanX = 0, spanY = 0;
    double centreX = 0, centreY = 0;
};

// True when the X extent governs a fit of a box of these ranges into a
// picture of W x H pixels. A box without X extent is governed by Y.
bool XRangeGoverns(double xRange, double yRange, double W, double H);

// Fits nodes 1..NodeCount into a W x H picture.
ViewTransform FitStructureView(const ModelStore& s, double W, double H, const FitRule& rule);
