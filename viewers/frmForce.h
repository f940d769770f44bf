// The force-diagram windows: axial force, shear force and bending moment.
// One family on the result frame; what differs between the three is one
// table (ForceWindowDesign).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "model/ModelStore.h"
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

class ForceWindow : public ResultFrame {
public:
    explicit ForceWindow(const ForceWindowDesign& design);

    QString WindowName() const override;
    QString PrintStatusText() const override;

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void InitForceWindow();
    void FitForceView();
    void DrawStructureLines();
    void ComputeForceDiagram();
    void UpdateStructureExtremes();
    void DrawForceDiagram();
    void DrawTrussForces();
    void ShowMemberDiagram();

    // Index of line m (1..Divisions + 2) of member k in linDefl.
    static int DiagramLineIndex(int k, int m, int divisions) { return (k - 1) * (divisions + 2) + m; }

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
    std::unique_ptr<ObjectArray<LineObject>> linIndiOri;
    std::unique_ptr<ObjectArray<LineObject>> linIndiDef;

    int32_t PickedElement = 0;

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

    ForceWindowDesign design_;
};

class frmAxial : public ForceWindow {
public:
    frmAxial();
};

class frmShear : public ForceWindow {
public:
    frmShear();
};

class frmMoment : public ForceWindow {
public:
    frmMoment();
};
