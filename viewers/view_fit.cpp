#include "viewers/view_fit.h"

bool XRangeGoverns(double xRange, double yRange, double W, double H) {
    if (xRange <= 0) return false;
    const float pictureRatio = static_cast<float>(H / W);
    return yRange / xRange < static_cast<double>(pictureRatio);
}

namespace {

void node_box(ModelStore& s) {
    s.BoxX1 = s.BoxX2 = s.Nodes[1].Coord[0];
    s.BoxY1 = s.BoxY2 = s.Nodes[1].Coord[1];
    for (int i = 2; i <= s.NodeCount; ++i) {
        const double x = s.Nodes[i].Coord[0], y = s.Nodes[i].Coord[1];
        if (x > s.BoxX1) s.BoxX1 = x;
        else if (x < s.BoxX2) s.BoxX2 = x;
        if (y > s.BoxY1) s.BoxY1 = y;
        else if (y < s.BoxY2) s.BoxY2 = y;
    }
}

}  // namespace

ViewTransform FitStructureView(ModelStore& s, double W, double H, const FitRule& rule) {
    if (s.NodeCount < 1) {
        s.BoxX1 = s.BoxY1 = s.BoxX2 = s.BoxY2 = 0;
    } else {
        node_box(s);
    }
    const double xRange = s.BoxX1 - s.BoxX2;
    double yRange = s.BoxY1 - s.BoxY2;
    const bool xGoverns = XRangeGoverns(xRange, yRange, W, H);
    // A single point has no extent at all: it sits on the centre at the
    // scale of a unit extent.
    if (!xGoverns && yRange <= 0) yRange = 1;

    double scale;
    if (rule.proportional) {
        scale = xGoverns ? rule.numerator * (W / xRange) / rule.denominator
                         : rule.numerator * (H / yRange) / rule.denominator;
        s.PictureCentreX = W / 2;
        s.PictureCentreY = H / 2;
    } else {
        scale = xGoverns ? rule.spanX / xRange : rule.spanY / yRange;
        s.PictureCentreX = rule.centreX;
        s.PictureCentreY = rule.centreY;
    }
    s.BoxCentreX = (s.BoxX2 + s.BoxX1) / 2;
    s.BoxCentreY = (s.BoxY2 + s.BoxY1) / 2;

    ViewTransform t;
    t.Scale = scale;
    t.OriginX = s.PictureCentreX - scale * s.BoxCentreX;
    t.OriginY = scale * s.BoxCentreY + s.PictureCentreY;
    return t;
}
