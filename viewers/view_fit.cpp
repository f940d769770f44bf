/*
 * Fits the node box into a picture: finds the extents, picks the direction that limits the scale,
 * then derives scale and origin from the rule.
 */
#include "viewers/view_fit.h"

bool XRangeGoverns(double xRange, double yRange, double W, double H) {
    if (xRange <= 0) return false;
    const float pictureRatio = static_cast<float>(H / W);
    // For 400 x 300 the ratio is 0.75, so a 10 x 5 box (0.5) is governed by X.
    return yRange / xRange < static_cast<double>(pictureRatio);
}

namespace {

NodeBox node_box(const ModelStore& s) {
    NodeBox b;
    b.X1 = b.X2 = s.Nodes[1].Coord[0];
    b.Y1 = b.Y2 = s.Nodes[1].Coord[1];
    for (int i = 2; i <= s.NodeCount; ++i) {
        const double x = s.Nodes[i].Coord[0], y = s.Nodes[i].Coord[1];
        // The else is enough because the largest value never falls below the smallest.
        if (x > b.X1) b.X1 = x;
        else if (x < b.X2) b.X2 = x;
        if (y > b.Y1) b.Y1 = y;
        else if (y < b.Y2) b.Y2 = y;
    }
    return b;
}

}  // namespace

ViewTransform FitStructureView(const ModelStore& s, double W, double H, const FitRule& rule) {
    ViewTransform t;
    // Without nodes the box stays zero and is treated like a single point.
    if (s.NodeCount >= 1) t.Box = node_box(s);
    const double xRange = t.Box.XRange();
    double yRange = t.Box.YRange();
    const bool xGoverns = XRangeGoverns(xRange, yRange, W, H);
    // A single point has no extent at all: it sits on the centre at the
    // scale of a unit extent.
    if (!xGoverns && yRange <= 0) yRange = 1;

    double scale;
    if (rule.proportional) {
        scale = xGoverns ? rule.numerator * (W / xRange) / rule.denominator
                         : rule.numerator * (H / yRange) / rule.denominator;
        t.PictureCentreX = W / 2;
        t.PictureCentreY = H / 2;
    } else {
        scale = xGoverns ? rule.spanX / xRange : rule.spanY / yRange;
        t.PictureCentreX = rule.centreX;
        t.PictureCentreY = rule.centreY;
    }

    t.Scale = scale;
    t.OriginX = t.PictureCentreX - scale * t.Box.CentreX();
    // Y is added because picture Y grows downwards: scale 32, box centre 2.5 and picture centre
    // 150 give 230, and 230 - 32 * 2.5 = 150.
    t.OriginY = scale * t.Box.CentreY() + t.PictureCentreY;
    return t;
}
