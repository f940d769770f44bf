/*
 * Redraws the input board on a Page from the board's own line, shape and label objects, with
 * counts and cross-references read from Store. The caller must fill in X, Y, Length and LineWidth
 * first, since calling an empty std::function throws. Indexes start at 1, and where item k owns n
 * objects they are numbers n * (k - 1) + 1 to n * k. The page keeps its pen, fill and font between
 * calls, so the methods set widths, fills and fonts again before they draw, and a new drawing step
 * must do the same.
 */
#include "printing/board_replay.h"

#include <cmath>

#include "model/ModelStore.h"
#include "platform/board_items.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace printing {

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0;

// Only what the board created counts; a missing object is a hidden one.
template <typename T>
bool shown(const ObjectArray<T>* a, int i) {
    // The order of the tests matters: a null array or an object that is not loaded is ruled out
    // before the element is read.
    return a && a->isLoaded(i) && (*a)[i].Visible();
}

bool node_settled(int node) {
    for (int s = 1; s <= Store.SettlementCount; ++s)
        if (Store.Settlements[s].Node == node) return true;
    return false;
}

// The count, not just a yes or no, sets how often the printout repeats a support or spring in the
// settlement colour.
int settlements_at(int node) {
    int n = 0;
    for (int s = 1; s <= Store.SettlementCount; ++s)
        if (Store.Settlements[s].Node == node) ++n;
    return n;
}

}  // namespace

void BoardReplay::GridPoints() {
    if (preview) {
        // Preview mode requires the page to be an ImagePage, as the cast is not checked. Clearing
        // here means that GridPoints has to run before anything else in a preview.
        static_cast<ImagePage&>(page).Clear();
        page.SetDrawWidth(1);
        // One less than the number of grid steps, so no point falls on the far edge: ten steps
        // give nine points, and the loop starts one step in from the near edge.
        const int across = RoundHalfEven(page.ScaleWidth() / BoardPixelsPerGrid) - 1;
        const int down = RoundHalfEven(page.ScaleHeight() / BoardPixelsPerGrid) - 1;
        for (int i = 1; i <= across; ++i)
            for (int j = 1; j <= down; ++j) page.PSet(BoardPixelsPerGrid * i, BoardPixelsPerGrid * j, GridDotColor);
        return;
    }
    const double w = 2.4 / page.TwipsPerPixelX() * 2 * baseDrawWidth;
    // Never thinner than 1: at 15 twips a pixel and a base width of 1 the formula gives 2.4 / 15 *
    // 2 = 0.32, which is raised to 1.
    page.SetDrawWidth(w < 1 ? 1 : w);
    const int across = RoundHalfEven(Store.PrintRegionWidth / BoardPixelsPerGrid) - 1;
    const int down = RoundHalfEven(Store.PrintRegionHeight / BoardPixelsPerGrid) - 1;
    for (int i = 1; i <= across; ++i)
        for (int j = 1; j <= down; ++j) {
            // With lines printed as well, each fifth column and row of points is left out.
            if (gridLinesToo && (i % 5 == 0 || j % 5 == 0)) continue;
            page.PSet(X(Store.RegionLeft + BoardPixelsPerGrid * i), Y(Store.RegionTop + BoardPixelsPerGrid * j), Black);
        }
}

void BoardReplay::GridLines() {
    page.DrawStyle = vbDot;
    page.SetDrawWidth(preview ? 1 : baseDrawWidth);
    if (preview) {
        // The picture covers just the print region, so lines start at 0 and need no X or Y. A
        // height of 650 gives RoundHalfEven(6.5) - 1 = 5 lines, at 100 to 500.
        const double wide = page.ScaleWidth(), high = page.ScaleHeight();
        for (int i = 1; i <= RoundHalfEven(high / 100) - 1; ++i)
            page.Line(0, 100.0 * i, wide, 100.0 * i, GridLineColor, vbCopyPen);
        for (int i = 1; i <= RoundHalfEven(wide / 100) - 1; ++i)
            page.Line(100.0 * i, 0, 100.0 * i, high, GridLineColor, vbCopyPen);
    } else {
        // On paper X and Y expect board coordinates, so the region's corner is added to each
        // offset before mapping.
        const double left = Store.RegionLeft, top = Store.RegionTop;
        for (int i = 1; i <= RoundHalfEven(Store.PrintRegionHeight / 100) - 1; ++i)
            page.Line(X(left), Y(top + 100.0 * i), X(Store.RegionRight), Y(top + 100.0 * i), GridLineColor,
                      vbCopyPen);
        for (int i = 1; i <= RoundHalfEven(Store.PrintRegionWidth / 100) - 1; ++i)
            page.Line(X(left + 100.0 * i), Y(top), X(left + 100.0 * i), Y(Store.RegionBottom), GridLineColor,
                      vbCopyPen);
    }
    // The style stays on the page, so without this reset the lines drawn afterwards would be
    // dotted too.
    page.DrawStyle = vbSolid;
}

void BoardReplay::NumberLabels() {
    // Kept so that the printout gets its font name back at the end; size and bold are not
    // restored, and text printed later has to set its own.
    const std::string name = page.FontName;
    auto labels = [&](const ObjectArray<LabelObject>* a, int count, const std::string& font, int size, bool bold,
                      double paperShrink) {
        page.FontName = font;
        // A size of 10 becomes 5 in a preview at zoom 0.5; on paper with a ratio of 1.5 and a
        // shrink of 0.8 it becomes 12.
        page.FontSize = preview ? size * previewZoom : paperShrink * scaleRatio * size;
        page.FontBold = bold;
        for (int k = 1; k <= count; ++k) {
            if (!shown(a, k)) continue;
            const LabelObject& l = (*a)[k];
            page.CurrentX = X(l.Left());
            page.CurrentY = Y(l.Top());
            page.Print(l.Caption());
        }
    };
    const DisplaySettings& d = Store.Current;
    labels(board.lblElem, Store.ElementCount, Store.ElementNumberFontName, d.ElementNumberFontSize,
           d.ElementNumberFontBold != 0, 0.8);
    labels(board.lblNode, Store.NodeCount, Store.NodeNumberFontName, d.NodeNumberFontSize,
           d.NodeNumberFontBold != 0, 0.9);
    if (!preview) page.FontName = name;
}

namespace {

void replay_loads(BoardReplay& r, const ObjectArray<LineObject>* lines, const ObjectArray<ShapeObject>* moments,
                  int count, int perLoad, int lineWidth, int momentWidth) {
    Page& page = r.page;
    const int32_t color = Store.Current.LoadColor;
    page.FillStyle = vbFSTransparent;
    for (int k = 1; k <= count; ++k) {
        // Set again for each load, because the moment circle of the load before has changed the
        // width.
        page.SetDrawWidth(r.LineWidth(lineWidth));
        for (int j = perLoad * (k - 1) + 1; j <= perLoad * k; ++j) {
            if (!shown(lines, j)) continue;
            const LineObject& l = (*lines)[j];
            page.Line(r.X(l.X1()), r.Y(l.Y1()), r.X(l.X2()), r.Y(l.Y2()), color, l.DrawMode());
        }
        page.SetDrawWidth(r.LineWidth(momentWidth));
        if (shown(moments, k)) {
            const ShapeObject& m = (*moments)[k];
            // Shapes are stored by their top left corner, while Circle takes a centre: left 20 and
            // width 10 give centre 25 and radius 5, before mapping.
            page.Circle(r.X(m.Left() + m.Width() / 2), r.Y(m.Top() + m.Height() / 2), r.Length(m.Width() / 2),
                        color, m.DrawMode());
        }
    }
}

}  // namespace

void BoardReplay::JointLoads() {
    const DisplaySettings& d = Store.Current;
    replay_loads(*this, board.linLoad, board.shpMnt, Store.JointLoadCount, 8, d.JointLoadLineWidth,
                 d.JointMomentLineWidth);
}

void BoardReplay::ElementLoads() {
    const DisplaySettings& d = Store.Current;
    replay_loads(*this, board.linElemLd, board.shpElMnt, Store.ElementLoadCount, 17, d.ElementLoadLineWidth,
                 d.ElementMomentLineWidth);
}

// Draws members in the element colour first, then goes over those with a temperature load or a
// fabrication error in their own colours. The test is isLoaded and not shown, so a member that is
// hidden on the board is still drawn.
void BoardReplay::Elements() {
    if (!board.linElem) return;
    const int width = board.linElem->tmpl().BorderWidth();
    page.SetDrawWidth(preview ? width : LineWidth(width));
    auto member = [&](int k, int32_t color, int drawMode) {
        // The element number may come from a temperature or fabrication record, so it is checked
        // here before the line is read.
        if (!board.linElem->isLoaded(k)) return;
        const LineObject& l = (*board.linElem)[k];
        page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), color, drawMode);
    };
    // Needs its own check although member has one, since the line's DrawMode is read before the
    // call is made.
    for (int k = 1; k <= Store.ElementCount; ++k)
        if (board.linElem->isLoaded(k)) member(k, Store.Current.ElementColor, (*board.linElem)[k].DrawMode());
    // The second drawing recolours the member: combined with the member
    // beneath it would vanish, so it covers it.
    for (int t = 1; t <= Store.TemperatureCount; ++t) member(Store.Temperatures[t].Element, TemperatureColor, vbCopyPen);
    // Runs last, so a member with both a temperature load and a fabrication error ends up in the
    // fabrication colour.
    for (int f = 1; f <= Store.FabricationErrorCount; ++f)
        member(Store.FabricationErrors[f].Element, FabricationColor, vbCopyPen);
}

// Draws all supports in the support colour, then those on settled nodes again in the settlement
// colour. Each support is a block of lines followed by a block of rollers.
void BoardReplay::Supports() {
    const int memberWidth = board.linElem ? board.linElem->tmpl().BorderWidth() : 1;
    auto support = [&](int k, int32_t color, bool settled) {
        // Support lines are half as wide as members on paper: a member width of 3 passes 1.5 to
        // LineWidth.
        page.SetDrawWidth(preview ? 2 : LineWidth(memberWidth / 2.0));
        for (int j = SupportLines * (k - 1) + 1; j <= SupportLines * k; ++j) {
            if (!shown(board.linSupp, j)) continue;
            const LineObject& l = (*board.linSupp)[j];
            page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), color, l.DrawMode());
        }
        page.SetDrawWidth(preview ? 1 : baseDrawWidth);
        for (int j = SupportRollers * (k - 1) + 1; j <= SupportRollers * k; ++j) {
            if (!shown(board.shpRoll, j)) continue;
            const ShapeObject& s = (*board.shpRoll)[j];
            if (preview) {
                const double z = previewZoom;
                // The preview pulls the circle in by the zoom: at zoom 1 a roller 11 by 11 gets
                // its centre at 4.75 across and 5 down, with radius 5.
                page.Circle(X(s.Left() + (s.Width() - 1.5 * z) / 2), Y(s.Top() + (s.Height() - z) / 2),
                            (s.Height() - z) / 2, color, s.DrawMode());
            } else {
                // On paper the settlement pass draws the roller one board pixel smaller in
                // diameter: a height of 9 gives a radius of 4 before mapping, where the first pass
                // gives 4.5.
                const double h = settled ? s.Height() - 1 : s.Height();
                page.Circle(X(s.Left() + s.Width() / 2), Y(s.Top() + s.Height() / 2), Length(h / 2), color,
                            s.DrawMode());
            }
        }
    };
    page.FillStyle = vbFSSolid;
    page.FillColor = Store.Current.SupportColor;
    for (int k = 1; k <= Store.SupportCount; ++k) support(k, Store.Current.SupportColor, false);
    // Circle fills with the page's FillColor, not with the colour passed for the outline, so it
    // has to change before the second pass.
    page.FillColor = SettlementColor;
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const int node = Store.Supports[k].Node;
        // The printout draws once for each settlement of the node.
        const int times = preview ? (node_settled(node) ? 1 : 0) : settlements_at(node);
        // A node with two settlements is redrawn once in the preview and twice on paper; a node
        // with none keeps its first drawing.
        for (int t = 0; t < times; ++t) support(k, SettlementColor, true);
    }
}

// Works in two passes like Supports, but the circles are left unfilled and lines and circles share
// one width.
void BoardReplay::Springs() {
    auto spring = [&](int k, int32_t color) {
        for (int j = SpringLines * (k - 1) + 1; j <= SpringLines * k; ++j) {
            if (!shown(board.linSpr, j)) continue;
            const LineObject& l = (*board.linSpr)[j];
            page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), color, l.DrawMode());
        }
        for (int j = SpringCircles * (k - 1) + 1; j <= SpringCircles * k; ++j) {
            if (!shown(board.shpSpr, j)) continue;
            const ShapeObject& s = (*board.shpSpr)[j];
            page.Circle(X(s.Left() + s.Width() / 2), Y(s.Top() + s.Height() / 2), Length(s.Height() / 2), color,
                        s.DrawMode());
        }
    };
    page.FillStyle = vbFSTransparent;
    // The paper width is worked out here and does not go through LineWidth: a spring scale of 2
    // and a base width of 1 give 3.
    page.SetDrawWidth(preview ? 1 : 1.5 * springLineScale * baseDrawWidth);
    for (int k = 1; k <= Store.SpringCount; ++k) spring(k, Store.Current.SupportColor);
    for (int k = 1; k <= Store.SpringCount; ++k) {
        const int node = Store.Springs[k].Node;
        const int times = preview ? (node_settled(node) ? 1 : 0) : settlements_at(node);
        for (int t = 0; t < times; ++t) spring(k, SettlementColor);
    }
}

void BoardReplay::Nodes() {
    if (!board.shpNode) return;
    const ShapeObject& dot = board.shpNode->tmpl();
    page.FillStyle = vbFSSolid;
    page.FillColor = Store.Current.NodeColor;
    page.SetDrawWidth(preview ? dot.BorderWidth() : baseDrawWidth);
    // The radius comes from the template, so all nodes are the same size; only the position is
    // taken from each node's own shape.
    const double radius = Length(dot.Width() / 2);
    for (int k = 1; k <= Store.NodeCount; ++k) {
        if (!shown(board.shpNode, k)) continue;
        const ShapeObject& s = (*board.shpNode)[k];
        page.Circle(X(s.Left() + s.Width() / 2), Y(s.Top() + s.Height() / 2), radius, page.ForeColor, vbCopyPen);
    }
}

// Draws each discontinuity in layers: filled circles, lines, the node in white, and the label on
// top. It must follow Nodes, whose filled dot would otherwise cover the white one.
void BoardReplay::Discontinuities() {
    page.FillStyle = vbFSSolid;
    if (board.lblFDisc) {
        const LabelObject& t = board.lblFDisc->tmpl();
        page.FontName = S(t.Font().family());
        page.FontBold = t.Font().bold();
        page.FontSize = (preview ? previewZoom : 0.8 * scaleRatio) * t.Font().pointSizeF();
    }
    const int32_t color = Store.Current.DiscontinuityColor;
    const double z = previewZoom;
    // The 0 is never drawn with: without shpNode the shown test further down fails as well.
    const double dotRadius = board.shpNode ? Length(board.shpNode->tmpl().Width() / 2) : 0;
    for (int k = 1; k <= Store.DiscontinuityCount; ++k) {
        page.SetDrawWidth(preview ? 1 : baseDrawWidth);
        // Set inside the loop because the white node dot of the previous discontinuity has
        // replaced the fill colour.
        page.FillColor = color;
        for (int j = DiscontinuityObjects * (k - 1) + 1; j <= DiscontinuityObjects * k; ++j) {
            if (!shown(board.shpDisc, j)) continue;
            const ShapeObject& s = (*board.shpDisc)[j];
            const double cx = preview ? s.Left() + (s.Width() - z) / 2 : s.Left() + s.Width() / 2;
            const double cy = preview ? s.Top() + (s.Height() - z) / 2 : s.Top() + s.Height() / 2;
            page.Circle(X(cx), Y(cy), Length(s.Height() / 2), color, s.DrawMode());
        }
        page.SetDrawWidth(preview ? 2 : LineWidth(2));
        for (int j = DiscontinuityObjects * (k - 1) + 1; j <= DiscontinuityObjects * k; ++j) {
            if (!shown(board.linDisc, j)) continue;
            const LineObject& l = (*board.linDisc)[j];
            page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), color, l.DrawMode());
        }
        page.SetDrawWidth(preview ? 1 : baseDrawWidth);
        page.FillColor = White;
        const int node = Store.Discontinuities[k].Node;
        if (shown(board.shpNode, node)) {
            const ShapeObject& s = (*board.shpNode)[node];
            page.Circle(X(s.Left() + s.Width() / 2), Y(s.Top() + s.Height() / 2), dotRadius, page.ForeColor,
                        vbCopyPen);
        }
        // The label is the last step, so continue skips nothing else.
        if (!shown(board.lblFDisc, k)) continue;
        const LabelObject& l = (*board.lblFDisc)[k];
        if (preview) {
            // The box goes down before the text, to cover the drawing behind the label.
            page.FilledBox(X(l.Left()), Y(l.Top()), l.Width() * z, l.Height() * z, l.BackColor());
            page.CurrentX = X(l.Left() + z);
            page.CurrentY = Y(l.Top() + z);
        } else {
            // The paper box is measured from the text in the page's font. With a ratio of 2 and a
            // text 40 wide it is 56 wide; the text starts 12 in, which leaves 4 on the right.
            const double w = page.TextWidth(l.Caption()) + 8 * scaleRatio;
            const double h = page.TextHeight(l.Caption()) + 6 * scaleRatio;
            page.FilledBox(X(l.Left()), Y(l.Top()), w, h, l.BackColor());
            page.CurrentX = X(l.Left()) + 6 * scaleRatio;
            page.CurrentY = Y(l.Top()) + 3 * scaleRatio;
        }
        page.Print(l.Caption());
    }
}

void BoardReplay::Items() {
    NumberLabels();
    JointLoads();
    ElementLoads();
    Elements();
    Supports();
    Springs();
    Nodes();
    Discontinuities();
}

}  // namespace printing
