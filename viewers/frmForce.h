// The force-diagram windows: axial force, shear force and bending moment.
// One family on the result frame; what differs between the three is one
// table (ForceWindowDesign).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "model/ModelStore.h"
#include "viewers/view_fit.h"
#include "platform/drawing_objects.h"
#include "viewers/result_frame.h"

struct ForceWindowDesign {
    const char* caption;
    int32_t kind;  // DiagramKind: 1 axial, 2 shear, 3 moment
    int slot;      // OpenWindows slot
    const char* name;  // ActiveWindowName
    const char* menuItem;
    const char* plainMenuCaption;
    const char* printStatus;
    double ModelStore::*viewScale;
    double ModelStore::*viewOriginX;
    double ModelStore::*viewOriginY;
    double ModelStore::*diagramScale;
    double ModelStore::*elementDiagramScale;
    bool proportionalFit;  // else fixed spans about a fixed point
    bool structureFirst;   // structure lines before the diagram pass
    bool barsWhileOpening;
    const char* frame3Caption;
    const char* frame1Caption;
    const char* frame2Caption;
    const char* zoomCaption;
    bool whitePicture;
    bool inTaskbar;
    ResultFrameLayout layout;
    int frame1Top;  // twips
};

// The uniform draw in [0, 1) behind the blink of a picked member. Tests put
// a queue of numbers in its place; an empty source goes back to the
// program's generator. Returns the source set before.
using UniformSource = std::function<double()>;
UniformSource SetBlinkRandomSource(UniformSource source);
double BlinkRandom();

// ElementX1 .. ElementLength of member k: its end coordinates times S,
// origin not added, in pixels.
void SetMemberScratch(int k, double S);

class ForceWindow : public ResultFrame {
public:
    explicit ForceWindow(const ForceWindowDesign& design);

    QString WindowName() const override;
    QString PrintStatusText() const override;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void InitForceWindow();
    ViewTransform FitForceView();
    void DrawStructureLines();
    void ComputeForceDiagram(const NodeBox& box);
    void UpdateStructureExtremes();
    void DrawForceDiagram();
    void DrawTrussForces();
    // The member pane for the member in Store.LoopI.
    void ShowMemberDiagram();
    void FitMemberPane();
    void ShowMemberExtremes();

    // Picking: the press stores the model point in ClickX, ClickY (not for
    // the right button); the click searches and selects.
    void picMove_MouseDown(int Button, int Shift, float x, float y);
    void picMove_Click();
    void Timer1_Timer();
    // The member found at ClickX, ClickY, 0 for none.
    int FindMember();
    // Member p becomes the picked one and fills the pane.
    void SelectMember(int p);

    // Index of line m (1..Divisions + 2) of member k in linDefl.
    static int DiagramLineIndex(int k, int m, int divisions) { return (k - 1) * (divisions + 2) + m; }
    // Mark line m (1..4) of truss member k in linDefl: 1 and 2 near node 1,
    // 3 and 4 near node 2.
    static int TrussMarkIndex(int k, int m) { return 4 * (k - 1) + m; }

    const ForceWindowDesign& Design() const { return design_; }

    ObjectArray<LineObject> linOriginal;
    ObjectArray<LineObject> linDefl;

    QGroupBox* Frame3 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPos = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* lblNeg = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGraphicsView* picIndi = nullptr;
    QGraphicsScene* indiScene = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblMaxPo = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblMinPo = nullptr;
    QTimer* Timer1 = nullptr;

    // Member pane lines, created with the window (its scene is the pane's).
    // linIndiOri(1), loaded when the window draws its results, is the
    // member line: the template at 0 never shows.
    std::unique_ptr<ObjectArray<LineObject>> linIndiOri;
    std::unique_ptr<ObjectArray<LineObject>> linIndiDef;

    int32_t PickedElement = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    ViewRefs TransformRefs() override;
    void RescaleItems(double f) override;

private:
    void build_panel();
    void apply_templates();
    // Members the diagram passes may ask the solver for: both end nodes in
    // the model, a non-zero length and equations the last run numbered.
    bool member_has_results(int e) const;
    // The values of the last DIAGRAM call at points 1..Divisions + 1 and
    // their stations are finite.
    bool diagram_finite() const;
    int points() const;
    // Pane lines hidden and labels emptied.
    void clear_member_pane();
    // The colour member k's line had before it was picked.
    int32_t restore_color(int k) const;

    bool truss_marks_ = false;  // linDefl holds four marks per member
    // Oriented extremes of the last diagram pass, shown in lblPos and lblNeg.
    double StructureMaxValue = 0, StructureMinValue = 0;
    bool picMoveLeftDown_ = false;  // the last press on the picture was a left one

    ForceWindowDesign design_;
};

class frmAxial : public ForceWindow {
public:
    frmAxial();
};

class frmShear : public ForceWindow {
public:
    frmShear();
    // A click on the window's bare surface: the pane for the member found
    // at ClickX, ClickY as they stand, without selecting it.
    void Form_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool surfaceLeftDown_ = false;  // the last press on the bare surface was a left one
};

class frmMoment : public ForceWindow {
public:
    frmMoment();
};
