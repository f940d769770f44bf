// The deflection window, and what it shares with the mode-shape and the
// influence-line windows: the object arrays of a deformed shape on the
// result frame, the fit of the structure, the deflection ratio and the
// placing of a member's curve from the solver's displacements.
#pragma once

#include <QAction>
#include <QString>

#include <cstdint>
#include <functional>

#include "model/ModelStore.h"
#include "viewers/view_fit.h"

#include "platform/drawing_objects.h"
#include "symbols/deformed_symbols.h"
#include "viewers/result_frame.h"

class DeformedShapeWindow : public ResultFrame {
public:
    DeformedShapeWindow(const ResultFrameLayout& layout, bool whitePicture);

    // Segment j (1..Divisions) of member i's curve in linDefl.
    static int SegmentIndex(int i, int j, int divisions) { return (i - 1) * divisions + j; }

    // The structure fitted to 65 % of the picture's limiting side.
    ViewTransform FitDeformedView();
    // DeflectionRatio from the largest squared displacement of DIAGRAM.
    void ComputeDeflectionRatio(const NodeBox& box);
    // Node circles, members, undisplaced supports and springs sized from
    // the node circles (mode-shape and influence windows).
    void DrawOriginalStructureAndNodes();

    DeformedSymbolObjects Symbols();
    // The arrays printing replays: the structure, the curve and the
    // undisplaced symbols, with the displaced ones when `displaced`.
    printing::ResultWindowObjects PrintObjects(bool displaced) const;

    ObjectArray<LineObject> linOriginal;
    ObjectArray<LineObject> linDefl;
    ObjectArray<LineObject> linSupp;
    ObjectArray<ShapeObject> shpRoll;
    ObjectArray<LineObject> linSpring;
    ObjectArray<ShapeObject> shpSpring;
    ObjectArray<LineObject> linSupp1;
    ObjectArray<ShapeObject> shpRoll1;
    ObjectArray<LineObject> linSpring1;
    ObjectArray<ShapeObject> shpSpring1;
    ObjectArray<ShapeObject> shpOrgNode;

protected:
    ViewRefs TransformRefs() override;
    // Every item of the deformed-shape windows, the displaced symbols too.
    void RescaleItems(double f) override;

    // Members the solver may be asked about: both nodes in the model, a
    // non-zero finite length and equations the last run numbered.
    bool member_has_results(int i) const;
    // DiagramValues (both rows) finite at points 1..Divisions + 1.
    bool values_finite() const;
    int divisions() const;
    // Places the loaded segments of member i from DiagramValues: point a at
    // the base point plus M (dx, dy) in pixels, y upward. Nothing is placed
    // when a point is not finite; show makes the segments visible.
    struct Factors {
        double xx, xy, yx, yy;
    };
    void place_member_curve(int i, const Factors& m, bool show);
    static Factors ratio_factors();
    // Every member's segments placed from its solver call (DIAGRAM or
    // EIG_DEFLC) by its factors; a first drawing loads every segment and
    // shows the placed ones, a later one moves the loaded ones only.
    void draw_curves(bool (*call)(ModelStore&), const std::function<Factors(int)>& factors, bool first);
    // Template colours and widths; the undisplaced and displaced symbols
    // take the two colours given.
    void apply_templates(int32_t undisplacedColor, int32_t displacedColor);
    // Loads and places linOriginal(i) of every member.
    void draw_member_lines();
    // True where the input board shows node n's dot.
    static bool board_shows_dot(int n);
};

class frmDeflection : public DeformedShapeWindow {
public:
    frmDeflection();

    QString WindowName() const override { return "Deflection"; }
    QString PrintStatusText() const override { return " 처짐곡선 인쇄"; }

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void SetUpDeflectionView();
    void DrawOriginalStructure();
    void DrawDeflectedStructure();

    void picMove_MouseDown(int Button, int Shift, float x, float y);
    void picMove_Click();
    void mnuDeflRatio_Click();

    QAction* mnuDeflRatio = nullptr;
    ObjectArray<ShapeObject> ShpDefl;

    // The last press on the picture not made with the right button.
    float PressX = 0, PressY = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void RescaleItems(double f) override;

private:
    void place_markers();
};

// DiscontinuityElements and DisplayNodes of the model as it stands.
void BuildDisplayNodeList();
