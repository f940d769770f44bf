/*
 * Defines the program's one store and brings a store to a known state at three depths. Sizing
 * copies the configured capacities and allocates the arrays. The reset then restores options,
 * counts and display settings and clears records up to capacity, while the clear empties the
 * records in use and leaves materials, analysis options and display settings alone. Both also
 * accept a scratch store and call the program port just when handed Store itself. Neither writes
 * ModelDirty, so marking the model is left to the caller.
 */
#include "model/ModelStore.h"
#include "model/edit_modes.h"

#include <cstring>
#include <string>

#include "model/program_port.h"

ModelStore Store;

namespace {

// Overwrites the record's raw bytes, so T must be a plain record: a string or vector member would
// lose its storage pointers.
template <typename T>
void zero(T& record) {
    std::memset(&record, 0, sizeof(T));
}

}  // namespace

// The address test tells the program's flag from that of a scratch store. Each assignment of -1
// calls the port, even when the flag is already -1. Copying one flag onto another uses the
// implicit copy assignment instead and notifies nobody.
ModelChangeFlag& ModelChangeFlag::operator=(int16_t value) {
    // Stored before the port call, so a handler that reads the flag sees the new value.
    value_ = value;
    // Only the program's own store has windows that hear of changes.
    if (value == VbTrue && this == &Store.ModelDirty) CallPort(Port.analysisInputsChanged);
    return *this;
}

// Cfg must hold the final capacities before this runs. Calling it again would wipe the arrays,
// since resize assigns fresh zeros, but would leave the counts as they were.
void SizeModelStore(ModelStore& s) {
    s.CoordsPerNode = 2;
    s.NodeDofCount = 3;

    // Loops elsewhere in this file use these copies as bounds, so a later change to Cfg cannot
    // push them past the allocated arrays.
    s.MaxNodes = s.Cfg.MaxNodes;
    s.MaxElements = s.Cfg.MaxElements;
    s.MaxSprings = s.Cfg.MaxSprings;
    s.MaxMaterials = s.Cfg.MaxMaterials;
    s.MaxSupports = s.Cfg.MaxSupports;
    s.MaxDiscontinuities = s.Cfg.MaxDiscontinuities;
    s.MaxJointLoads = s.Cfg.MaxJointLoads;
    s.MaxElementLoads = s.Cfg.MaxElementLoads;
    s.MaxFabricationErrors = s.Cfg.MaxFabricationErrors;
    s.MaxTemperatures = s.Cfg.MaxTemperatures;
    s.DofPerNode = s.Cfg.DofPerNode;
    s.TotalDof = s.DofPerNode * s.MaxNodes;

    s.Displacements.resize(s.TotalDof);
    s.EigenValues.resize(s.TotalDof);
    // Grows with the square of the node capacity: 200 nodes with 3 freedoms give TotalDof 600 and
    // 360,000 doubles, about 2.9 MB.
    s.EigenVectors.resize(s.TotalDof, s.TotalDof);
    s.ElementEndForces.resize(s.MaxElements, 2 * s.DofPerNode);
    s.ModeOrder.resize(s.TotalDof);

    // Leaves room for two more records per discontinuity beyond the model nodes: 200 + 2 * 50 =
    // 300 with the default capacities.
    s.Nodes.resize(s.MaxNodes + 2 * s.MaxDiscontinuities);
    s.Elements.resize(s.MaxElements);
    s.Materials.resize(s.MaxMaterials);
    s.Supports.resize(s.MaxSupports);
    s.Springs.resize(s.MaxSprings);
    s.Settlements.resize(s.MaxSupports);
    s.Discontinuities.resize(s.MaxDiscontinuities);
    s.EndReleases.resize(s.MaxDiscontinuities);
    s.JointLoads.resize(s.MaxJointLoads);
    s.ElementLoads.resize(s.MaxElementLoads);
    s.FixedEndForces.resize(s.MaxElementLoads);
    s.FabricationErrors.resize(s.MaxFabricationErrors);
    s.Temperatures.resize(s.MaxTemperatures);

    // Companion arrays share the index of their record, SupportKind[k] going with Supports[k], so
    // each needs the same capacity as its records.
    s.SupportKind.resize(s.MaxSupports);
    s.SupportDir.resize(s.MaxSupports);
    s.SupportWarned.resize(s.MaxSupports);
    s.SpringSideX.resize(s.MaxSprings);
    s.SpringSideY.resize(s.MaxSprings);
    s.SpringSideR.resize(s.MaxSprings);
    s.JointLoadSideX.resize(s.MaxJointLoads);
    s.JointLoadSideY.resize(s.MaxJointLoads);
    s.ElementLoadSide.resize(s.MaxElementLoads);
    s.ElementLoadSpare.resize(s.MaxElementLoads);
    s.RemovedElementLoads.resize(s.MaxElementLoads);
    // Sized for the extreme case in which all members meet at one node.
    s.NodeElements.resize(s.MaxElements);
    s.NodeElementEnds.resize(s.MaxElements);
    // One list can hold member loads, temperatures and fabrication errors together, so its
    // capacity is their sum: 200 + 50 + 50 = 300 by default.
    s.LoadListIndex.resize(s.MaxElementLoads + s.MaxTemperatures + s.MaxFabricationErrors);
    s.LoadListKind.resize(s.MaxElementLoads + s.MaxTemperatures + s.MaxFabricationErrors);
    s.ElemEA.resize(s.MaxElements);
    s.ElemEI.resize(s.MaxElements);
    s.ElemArea.resize(s.MaxElements);
    s.ElemWeight.resize(s.MaxElements);

    // The reset sets Divisions to 20, and 20 divisions have 21 end points. A larger Divisions
    // would need more room in both arrays.
    s.DiagramStations.resize(21);
    s.DiagramValues.resize(2, 21);
}

void ResetModelDefaults(ModelStore& s) {
    s.OpenWindowFlags.fill(0);
    s.ElementTypeNodes = {2, 2, 2};
    s.StructureKind = 2;
    s.AnalysisDone = 0;
    s.BoardZoom = 1;

    s.NodeCount = 0;
    s.ElementCount = 0;
    // Material 1 exists even in an empty model; its record is filled further down, and each member
    // record is reset to refer to it.
    s.MaterialCount = 1;
    s.SupportCount = 0;
    s.EndReleaseCount = 0;
    s.SpringCount = 0;
    s.JointLoadCount = 0;
    s.ElementLoadCount = 0;
    s.FabricationErrorCount = 0;
    s.TemperatureCount = 0;
    // No rows: neither part of the temperature list has any.
    s.UniformTempCount = 0;
    s.NonuniformTempCount = 0;
    s.SettlementCount = 0;
    s.FixedEndForceCount = 0;
    s.DiscontinuityCount = 0;
    s.Divisions = 20;

    s.AnalysisType = AnalysisLinear;
    s.NonlinearMaxIterations = 20;
    s.NonlinearTolerance = 1E-07;

    s.Current.GridSpacing = s.Defaults.GridSpacing;
    s.Current.SnapPitch = s.Defaults.SnapPitch;
    s.MaterialElement = 1;
    s.MouseButton = 1;
    s.ElementPickPhase = 1;

    s.DefaultEA = 1;
    s.DefaultEI = 1;
    s.DefaultArea = 1;
    s.DefaultWeight = 0.1;

    // The board size keeps its value: it takes the default only at start-up.
    const double boardWidth = s.Current.BoardWidth;
    const double boardHeight = s.Current.BoardHeight;
    s.Current = s.Defaults;
    s.Current.BoardWidth = boardWidth;
    s.Current.BoardHeight = boardHeight;
    // The font names lie outside DisplaySettings, so the copy above does not restore them.
    s.NodeNumberFontName = "굴림";
    s.ElementNumberFontName = "굴림";

    // Only the program's own store is on the windows; a scratch store is not.
    // The graphics dialog's font captions need no refresh: the dialog is
    // modal and reads them each time it loads.
    const bool shown = &s == &Store;
    // At this point the counts and Current are already reset but the records still hold old data,
    // so a handler may rely on the former only.
    if (shown) CallPort(Port.applyBoardTemplates);

    // Records are cleared up to the capacity, not only up to the count.
    for (int k = 1; k <= s.MaxNodes; ++k) zero(s.Nodes[k]);
    for (int k = 1; k <= s.MaxElements; ++k) {
        // Set field by field because a cleared member is not all zeros: it keeps material 1 and
        // type 2.
        ElementRecord& e = s.Elements[k];
        e.Length = 0;
        e.InitialElongation = 0;
        e.AxialForce = 0;
        e.Node[0] = e.Node[1] = 0;
        std::memset(e.EquationNo, 0, sizeof e.EquationNo);
        e.Material = 1;
        e.ElementType = 2;
        e.EndCode = 0;
    }
    if (s.MaxMaterials >= 1) s.Materials[1] = MaterialRecord{1, 1, 1, 1};
    s.SelfWeightFlag = 0;
    for (int k = 1; k <= s.MaxDiscontinuities; ++k) {
        zero(s.EndReleases[k]);
        zero(s.Discontinuities[k]);
    }
    for (int k = 1; k <= s.MaxSprings; ++k) zero(s.Springs[k]);
    for (int k = 1; k <= s.MaxJointLoads; ++k) zero(s.JointLoads[k]);
    for (int k = 1; k <= s.MaxSupports; ++k) zero(s.Settlements[k]);
    for (int k = 1; k <= s.MaxElementLoads; ++k) {
        zero(s.FixedEndForces[k]);
        ElementLoadRecord& l = s.ElementLoads[k];
        std::memset(l.Value, 0, sizeof l.Value);
        l.Element = 0;
        l.Style = 0;
        l.Origin = 0;
    }
    for (int k = 1; k <= s.MaxFabricationErrors; ++k) zero(s.FabricationErrors[k]);
    for (int k = 1; k <= s.MaxTemperatures; ++k) {
        TemperatureRecord& t = s.Temperatures[k];
        t.Coeff = 0;
        t.DeltaT = 0;
        t.Element = 0;
    }
    std::memset(s.Influence.Coord, 0, sizeof s.Influence.Coord);
    s.Influence.Element = 0;
    s.Influence.ForceType = 0;
    for (int p = 1; p <= s.DiagramStations.upper(); ++p) s.DiagramStations[p] = 0;
    s.DiagramValues.fill(0);

    // Comes last so that whatever these calls trigger finds the records already cleared.
    if (shown) {
        CallPort(Port.closeResultWindows);
        CallPort(Port.setStatusPanel, 1, std::string("시작"));
        CallPort(Port.restoreBoardIfMinimised);
    }
}

void ClearModel(ModelStore& s) {
    // The board destroys the objects of every item in use (and ends a pending
    // member pick and the select mode) before the records are emptied.
    if (&s == &Store) CallPort(Port.clearBoardObjects);

    for (int k = 1; k <= s.ElementCount; ++k) {
        s.ElemEA[k] = 0;
        s.ElemEI[k] = 0;
        ElementRecord& e = s.Elements[k];
        e.Node[0] = e.Node[1] = 0;
        e.ElementType = 0;
        e.Material = 0;
    }
    for (int k = 1; k <= s.SupportCount; ++k) {
        SupportRecord& r = s.Supports[k];
        r.Node = 0;
        r.Fix[0] = r.Fix[1] = r.Fix[2] = 0;
        r.Angle = 0;
        s.SupportDir[k] = 0;
        s.SupportKind[k] = 0;
    }
    for (int k = 1; k <= s.SpringCount; ++k) {
        SpringRecord& r = s.Springs[k];
        r.Node = 0;
        r.Stiffness[0] = r.Stiffness[1] = r.Stiffness[2] = 0;
        s.SpringSideX[k] = 0;
        s.SpringSideY[k] = 0;
        // The cleared value here is 1, unlike the 0 of the X and Y sides.
        s.SpringSideR[k] = 1;
    }
    for (int k = 1; k <= s.JointLoadCount; ++k) {
        JointLoadRecord& r = s.JointLoads[k];
        s.JointLoadSideX[k] = 0;
        s.JointLoadSideY[k] = 0;
        r.Node = 0;
        r.Load[0] = r.Load[1] = r.Load[2] = 0;
    }
    for (int k = 1; k <= s.ElementLoadCount; ++k) {
        ElementLoadRecord& r = s.ElementLoads[k];
        s.ElementLoadSpare[k] = 0;
        s.ElementLoadSide[k] = 0;
        r.Element = 0;
        std::memset(r.Value, 0, sizeof r.Value);
        r.Style = 0;
    }
    // Runs to capacity because marks can outlive their supports: with five marked and SupportCount
    // down to 3, stopping at the count would leave 4 and 5 marked and suppress their warnings in
    // the next model.
    for (int k = 1; k <= s.MaxSupports; ++k) s.SupportWarned[k] = 0;
    for (int k = 1; k <= s.DiscontinuityCount; ++k) {
        DiscontinuityRecord& r = s.Discontinuities[k];
        r.Node = 0;
        r.Release[0] = r.Release[1] = r.Release[2] = 0;
    }

    s.EditMode = ModeIdle;
    // The counts bound the loops above, so they may be zeroed only afterwards; with ElementCount
    // already 0, no member record would be cleared.
    s.NodeCount = 0;
    s.ElementCount = 0;
    s.SupportCount = 0;
    s.SpringCount = 0;
    s.JointLoadCount = 0;
    s.ElementLoadCount = 0;
    s.DiscontinuityCount = 0;
    s.MaterialElement = 1;
    s.MouseButton = 1;
    s.ElementPickPhase = 1;
    // Undoes the 0 the member loop wrote to record 1. The guard covers a capacity of 0, where
    // element 1 does not exist.
    if (s.MaxElements >= 1) s.Elements[1].Material = 1;
}
