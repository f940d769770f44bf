// The preview sketch of the member-load value dialogs: the member fitted into
// the 271 x 191 pixel picture, the load figure, its dimensions and where its
// letters go. Pure geometry in picture pixels; the dialog places the objects.
#pragma once

#include <vector>

enum class SketchKind {
    Concentrated,         // across the member at a third
    CentralConcentrated,  // across the member at the middle
    ConcentratedX,        // along X, or along the member in member axes
    TrapezoidY,           // across the member over its middle half
    TrapezoidX,           // along X, or chevrons along the member
    Uniform,              // across the whole member
    Moment,               // a circle at two fifths
};

struct SketchPoint {
    double x = 0, y = 0;
};

// A line end as the picture's line objects keep it: single-precision pixels.
// The type holds the precision; a double rounded through float is not safe,
// as GCC 12 at -O3 vectorises such a round trip away.
struct SketchEnd {
    float x = 0, y = 0;
};

struct SketchLine {
    SketchEnd a, b;
};

// How a letter sits against its reference line, w and h being the letter's
// own size once its caption is set.
enum class LetterPlace {
    Centred,           // centre on the line's midpoint
    LeftOf,            // left of the midpoint with a gap
    Above,             // above the midpoint, 5 px clear
    LowerRightAtStart, // lower right corner on the line's start
    LowerMiddleAtEnd,  // middle of the lower edge on the line's end
};

enum class SketchLetter { P, A, P1, B };

struct SketchLabel {
    SketchLetter letter;
    const char* caption;
    SketchLine reference;
    LetterPlace place;
    double gap = 0;
};

struct LoadSketch {
    // False when the member has no length or the fit gives no finite
    // point: the preview then shows nothing.
    bool drawable = false;
    double scale = 0, originX = 0, originY = 0;
    SketchLine member;
    std::vector<SketchLine> load;  // linLoad(1..)
    std::vector<SketchLine> rule;  // linRule(1..)
    std::vector<SketchLabel> labels;
    // The moment circle: left, top and diameter.
    double circleLeft = 0, circleTop = 0, circleSize = 0;
};

// The sketch of a member from node (x1, y1) to node (x2, y2), model units,
// in the global-axes form or the member-axes form.
LoadSketch ComputeLoadSketch(SketchKind kind, double x1, double y1, double x2, double y2, bool globalAxes);

// Left and top of a letter of size w x h placed against its line.
SketchPoint PlaceLetter(const SketchLabel& label, double w, double h);
