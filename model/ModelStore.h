// The one program-wide body of state: the model, its capacities, the analysis
// options, the solver's result arrays, the display settings (current and
// default) and the window flags. Fields carry the names the rest of the
// program and the solver use for them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/Array1.h"
#include "model/analysis_types.h"
#include "model/edit_modes.h"
#include "varkel/records.h"

using varkel::DiscontinuityRecord;
using varkel::ElementLoadRecord;
using varkel::ElementRecord;
using varkel::EndReleaseRecord;
using varkel::FabricationErrorRecord;
using varkel::FixedEndForceRecord;
using varkel::InfluenceRecord;
using varkel::JointLoadRecord;
using varkel::MaterialRecord;
using varkel::NodeRecord;
using varkel::SettlementRecord;
using varkel::SpringRecord;
using varkel::SupportRecord;
using varkel::TemperatureRecord;

// User-interface flags: -1 true, 0 false.
constexpr int16_t VbTrue = -1;
constexpr int16_t VbFalse = 0;

// A marker of the deflection window: the model node, the record of Nodes
// whose displacement it shows, and its discontinuity (0 for a plain node).
struct DisplayNodeRecord {
    int32_t Node = 0;
    int32_t Slot = 0;
    int32_t Discontinuity = 0;
};

// The members with an end on one discontinuity node, ascending; Element[v]
// for v = 1..Count (index 0 unused). Sized by need.
struct DiscontinuityElementsRecord {
    int32_t Count = 0;
    std::vector<int32_t> Element{0};
};

// Display settings that exist twice: as the default read from the settings
// file and as the current value every drawing reads.
struct DisplaySettings {
    std::string GridUnitName = "Meter  ";
    int32_t NodeSymbolSize = 6;
    int32_t ElementLineWidth = 4;
    int32_t JointLoadLineWidth = 2;
    int32_t ElementLoadLineWidth = 2;
    int32_t JointMomentLineWidth = 2;
    int32_t ElementMomentLineWidth = 2;
    double UnitLoadLength = 1;  // grid steps per unit load; the default layer holds it rounded
    int32_t MomentSymbolWidth = 30;
    int32_t MomentSymbolHeight = 30;
    int32_t ElementColor = 0x000000;
    int32_t NodeColor = 0xFF0000;       // blue (red in the low byte)
    int32_t LoadColor = 0x0000FF;       // red
    int32_t SupportColor = 0x008000;    // green
    int32_t DiscontinuityColor = 0xFF00FF;
    int32_t NodeNumberFontSize = 9;
    int16_t NodeNumberFontBold = VbFalse;
    int32_t ElementNumberFontSize = 9;
    int16_t ElementNumberFontBold = VbFalse;
    double BoardWidth = 2000;
    double BoardHeight = 2000;
    double GridSpacing = 1;
    double SnapPitch = 20;
    int32_t DiagramStructureColor = 0x000000;
    int32_t DeformedStructureColor = 0x808080;
    int32_t DiagramColor = 0x0000FF;
    int32_t DeformedShapeColor = 0xFF0000;
    int32_t DeformedShapeLineWidth = 2;
    int32_t DiagramLineWidth = 1;
    int32_t DiagramStructureLineWidth = 2;
    int32_t DeformedStructureLineWidth = 2;

    bool operator==(const DisplaySettings&) const = default;
};

// Configured capacities (settings file lines 32..42).
struct Capacities {
    int32_t MaxNodes = 200;
    int32_t MaxElements = 300;
    int32_t MaxSprings = 50;
    int32_t MaxMaterials = 20;
    int32_t MaxSupports = 50;
    int32_t MaxDiscontinuities = 50;
    int32_t MaxJointLoads = 100;
    int32_t MaxElementLoads = 200;
    int32_t MaxFabricationErrors = 50;
    int32_t MaxTemperatures = 50;
    int32_t DofPerNode = 3;

    bool operator==(const Capacities&) const = default;
};

// ModelDirty: the model differs from its file. Setting it to -1 says that
// an analysis input changed (nodes, members, materials, supports, loads, the
// structure kind ...), and the program port hears of it: the results of an
// earlier run no longer fit the model. The marks below make the model
// differ from its file without outdating anything.
class ModelChangeFlag {
public:
    ModelChangeFlag& operator=(int16_t value);
    operator int16_t() const { return value_; }
    // The run marks the model modified without outdating what it computed.
    void MarkByRun() { value_ = VbTrue; }
    // Colours, sizes, fonts, the grid and the zoom: the results still fit.
    void MarkDisplayChanged() { value_ = VbTrue; }
    // An item dialog the board opens: its OK stores and outdates, a Cancel
    // stores nothing.
    void MarkDialogOpened() { value_ = VbTrue; }

private:
    int16_t value_ = VbFalse;
};

struct ModelStore {
    // records
    Array1<NodeRecord> Nodes;
    Array1<ElementRecord> Elements;
    Array1<MaterialRecord> Materials;
    Array1<SupportRecord> Supports;
    Array1<SpringRecord> Springs;
    Array1<SettlementRecord> Settlements;
    Array1<DiscontinuityRecord> Discontinuities;
    Array1<EndReleaseRecord> EndReleases;
    Array1<JointLoadRecord> JointLoads;
    Array1<ElementLoadRecord> ElementLoads;
    Array1<FixedEndForceRecord> FixedEndForces;
    Array1<FabricationErrorRecord> FabricationErrors;
    Array1<TemperatureRecord> Temperatures;
    InfluenceRecord Influence{};

    // companion arrays
    Array1<int32_t> SupportKind, SupportDir;
    Array1<int32_t> SpringSideX, SpringSideY, SpringSideR;
    Array1<int32_t> JointLoadSideX, JointLoadSideY;
    Array1<int32_t> ElementLoadSide, ElementLoadSpare, RemovedElementLoads;
    Array1<int32_t> LoadListIndex, LoadListKind;
    Array1<double> ElemEA, ElemEI, ElemArea, ElemWeight;

    // solver results
    Array1<double> Displacements;
    Array1<double> EigenValues;
    Array2<double> EigenVectors;      // TotalDof x TotalDof
    Array2<double> ElementEndForces;  // MaxElements x 2*DofPerNode
    Array1<int32_t> ModeOrder;
    Array1<double> DiagramStations;   // 21
    Array2<double> DiagramValues;     // 2 x 21

    std::array<int32_t, 3> ElementTypeNodes{2, 2, 2};
    std::array<int32_t, 7> OpenWindowFlags{};
    int32_t& OpenWindows(int k) { return OpenWindowFlags.at(static_cast<size_t>(k - 1)); }

    // counts
    int32_t NodeCount = 0, ElementCount = 0, MaterialCount = 1, SupportCount = 0;
    int32_t SpringCount = 0, SettlementCount = 0, DiscontinuityCount = 0, EndReleaseCount = 0;
    int32_t JointLoadCount = 0, ElementLoadCount = 0, FixedEndForceCount = 0;
    int32_t FabricationErrorCount = 0, TemperatureCount = 0;
    int32_t UniformTempCount = 0, NonuniformTempCount = 0;

    // capacities
    Capacities Cfg;  // CfgMaxNodes ... CfgDofPerNode
    int32_t MaxNodes = 0, MaxElements = 0, MaxSprings = 0, MaxMaterials = 0, MaxSupports = 0;
    int32_t MaxDiscontinuities = 0, MaxJointLoads = 0, MaxElementLoads = 0;
    int32_t MaxFabricationErrors = 0, MaxTemperatures = 0, DofPerNode = 3, TotalDof = 0;
    int32_t CoordsPerNode = 2, NodeDofCount = 3;

    // analysis options
    int32_t AnalysisType = AnalysisLinear;
    double NonlinearTolerance = 1E-07;
    int32_t NonlinearMaxIterations = 20;
    int32_t SelfWeightFlag = 0;
    int32_t Divisions = 20;
    int32_t StructureKind = 2;

    // solver scalars
    int32_t FreeDofCount = 0, NumberedDofCount = 0, SolverError = 0;
    int32_t DiagramElement = 0, DiagramKind = 0, SelectedMode = 0;

    // names and files
    std::string ModelPath, FileTitle, DisplayTitle;
    std::string OutputFileName;  // handed to the solver blank-padded to 255
    std::string SettingsPath;
    std::string CommandLinePath;
    int16_t SaveForced = VbFalse;
    int16_t OpenCommandLinePending = VbFalse;

    // structure-dialog defaults
    double DefaultEA = 1, DefaultEI = 1, DefaultArea = 1, DefaultWeight = 0.1;

    // window and state flags
    int32_t AnalysisDone = 0;
    ModelChangeFlag ModelDirty;
    int32_t MainWindowState = 0;
    int32_t MainFrameHeight = 0;
    std::string ActiveWindowName;

    // display settings
    DisplaySettings Current;   // NodeColor ...
    DisplaySettings Defaults;  // DefaultNodeColor ...
    std::string NodeNumberFontName = "굴림";
    std::string ElementNumberFontName = "굴림";

    // From here on the store holds what the windows hand each other, so it
    // stays here rather than in one window:
    // - EditMode, MaterialElement, MouseButton, ElementPickPhase: the board's
    //   mode, which the dialogs test and the reset puts back;
    // - ClickX, ClickY, NewElementNode1/2, ElementScreenX1..Y2: the click and
    //   the pending member the board hands its drawing routines and dialogs;
    // - JointLoadState .. NodeHasSettlement, SupportWarned: the requests and
    //   findings the node dialogs and the board pass each other;
    // - the force windows' transforms and diagram scales, ElementX1 ..
    //   ElementDY and the deformed-view transform: set by one window or
    //   drawer, read by the load dialogs, the member pane and the printouts;
    // - the print region: the board or a result window sets it, the page
    //   setup and the printouts read it;
    // - NodeElements .. RemovedCount: the members at a node, for the node
    //   deletion and the node information;
    // - LoopI, LoopJ, LoopK and the Current items: what a callee takes as
    //   its input item or counter;
    // - MsgTitle .. MsgAnswer: the message a caller composes and the answer
    //   it reads back.

    // board state the store resets
    double BoardZoom = 1;
    int32_t EditMode = ModeIdle;
    int32_t MaterialElement = 1;
    int32_t MouseButton = 1;
    int32_t ElementPickPhase = 1;

    // input board: view, drawing and hit-testing
    double PrevBoardWidth = -100, PrevBoardHeight = -100;
    double BoardOriginX = 0, BoardOriginY = 0;
    int32_t ResizingBoard = 0;
    int32_t SelectedNodeColor = 0xFF00FF, SelectedElementColor = 0x00FF00;
    int32_t RedrawingAll = 0;
    double ElementScreenX1 = 0, ElementScreenY1 = 0, ElementScreenX2 = 0, ElementScreenY2 = 0;
    int32_t NewElementNode1 = 0, NewElementNode2 = 0;
    double ClickX = 0, ClickY = 0;
    int32_t SupportState = 0, SpringState = 0;

    // Joint-load request of the node dialogs (0 none, 1 draw the current
    // load, 10 changed, 11 removed); member loads redrawn in place after a
    // node move; the member-information action (0 add, 1 reload all,
    // 2 modify); the node-information dialog's changed discontinuity.
    int32_t JointLoadState = 0, LoadRedrawInPlace = 0, ElementInfoAction = 0;
    int32_t DiscontinuityState = 0, NodeHasDiscontinuity = 0, DeletingNode = 0;

    // The member that receives a new member load and its length (model
    // units); the node a new support's spring goes to; the node of a new
    // discontinuity; 1 when the support dialog stored a support.
    int32_t LoadElement = 0;
    double LoadElementLength = 0;
    int32_t SupportAddNode = 0, DiscontinuityNode = 0, ItemFound = 0;
    // What the node-information dialog found at CurrentNode (1 or 0).
    int32_t NodeHasSupport = 0, NodeHasSpring = 0, NodeHasJointLoad = 0, NodeHasSettlement = 0;
    // Supports already warned about for having no restraint, so that later
    // redraws of the same model do not warn again; cleared with the model.
    Array1<int16_t> SupportWarned;

    // Each force window's transform: x = Ox + S * X, y = Oy - S * Y (pixels).
    double AxialViewScale = 0, AxialViewOriginX = 0, AxialViewOriginY = 0;
    double ShearViewScale = 0, ShearViewOriginX = 0, ShearViewOriginY = 0;
    double MomentViewScale = 0, MomentViewOriginX = 0, MomentViewOriginY = 0;
    // Member drawing scratch shared by the member-load drawers, the load
    // dialogs and their sketches and the force windows, in model units or
    // pixels as each one sets it.
    double ElementX1 = 0, ElementY1 = 0, ElementX2 = 0, ElementY2 = 0, ElementLength = 0;
    double ElementDX = 0, ElementDY = 0;
    // Diagram pass: largest magnitude, ordinate scales.
    double DiagramMax = 0;
    double AxialDiagramScale = 0, ShearDiagramScale = 0, MomentDiagramScale = 0;
    double AxialElementDiagramScale = 0, ShearElementDiagramScale = 0, MomentElementDiagramScale = 0;
    // One member fitted alone (the member pane and the load previews), and
    // the oriented extremes of the member the pane shows.
    double ElementViewScale = 0, ElementViewOriginX = 0, ElementViewOriginY = 0;
    double ElementMaxValue = 0, ElementMinValue = 0;
    // Factor of the last zoom dialog: 0 none or cancelled, 1 after a rescale.
    double OutputZoom = 0;
    // The deflection, mode-shape and influence windows' one transform and
    // the pixels per displacement unit of their curves and displaced nodes.
    double DeformedViewScale = 0, DeformedViewOriginX = 0, DeformedViewOriginY = 0;
    double DeflectionRatio = 0;
    // The deflection window's markers and the members at each discontinuity,
    // both indexed from 0 with record 0 holding no entry.
    std::vector<DisplayNodeRecord> DisplayNodes{DisplayNodeRecord{}};
    int32_t DisplayNodeCount = 0;
    std::vector<DiscontinuityElementsRecord> DiscontinuityElements{DiscontinuityElementsRecord{}};

    // print region
    double PrintRegionLeft = 0, PrintRegionTop = 0, PrintRegionWidth = 0, PrintRegionHeight = 0;
    double PrintRegionAspect = 0;
    // The page setup's region edges (board pixels), set before it loads.
    double RegionLeft = 0, RegionTop = 0, RegionRight = 0, RegionBottom = 0;

    // The members at a node (ascending; the node being deleted, or the one
    // the node information shows) with the end at it (1 or 2), and the number
    // of records the last member-keyed removal took out.
    Array1<int32_t> NodeElements, NodeElementEnds;
    int32_t NodeElementCount = 0, RemovedCount = 0;
    // The element information's load list.
    int32_t LoadListCount = 0;

    // current items and shared counters
    int32_t LoopI = 0, LoopJ = 0, LoopK = 0;
    int32_t CurrentNode = 0, CurrentElement = 0, CurrentSupport = 0, CurrentSpring = 0;
    int32_t CurrentJointLoad = 0, CurrentSettlement = 0, CurrentDiscontinuity = 0;

    // shared message box
    std::string MsgTitle, MsgPrompt;
    int32_t MsgButtons = 0, MsgAnswer = 0;

};

// The program's store.
extern ModelStore Store;

// Copies the configured capacities into the active ones and sizes every
// array once; every element starts at zero.
void SizeModelStore(ModelStore& s);
void ResetModelDefaults(ModelStore& s = Store);
void ClearModel(ModelStore& s = Store);
