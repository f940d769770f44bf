// The board view: grid lines and dots, origin axes, zoom, the mapping between
// model points and picture pixels, and the snap of a press.
#include "board/frmInp.h"

#include <QApplication>
#include <QScrollBar>

#include <cmath>
#include <cstdint>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "platform/board_items.h"

namespace {

// Nearest 32-bit whole number, ties to the even one.
int32_t whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

frmInp* board() { return InputBoard(); }

// Remembered scroll position; an empty range counts as the middle.
float relative_position(const QScrollBar* bar) {
    // The fraction runs from 0 at the minimum to 1 at the maximum, so a place on the board
    // survives a change of range. The empty range is handled first because the division below
    // would have a zero divisor.
    const int range = bar->maximum() - bar->minimum();
    if (range == 0) return 0.5f;
    return static_cast<float>(bar->value() - bar->minimum()) / static_cast<float>(range);
}

// Puts a remembered fraction back over the range the bar has now: 0.5 over -60..940 gives -60 +
// 0.5 * 1000 = 440.
void restore_position(QScrollBar* bar, float f) {
    bar->setValue(whole(bar->minimum() + f * (bar->maximum() - bar->minimum())));
}

}  // namespace

// One grid spacing in model units covers BoardPixelsPerGrid * zoom pixels, measured from the
// origin axis that PlaceOriginAxes found.
double ModelToBoardX(double x) {
    return Store.BoardOriginX + x * BoardPixelsPerGrid * Store.BoardZoom / Store.Current.GridSpacing;
}

double ModelToBoardY(double y) {
    return Store.BoardOriginY - y * BoardPixelsPerGrid * Store.BoardZoom / Store.Current.GridSpacing;
}

double BoardToModelX(float x) {
    return whole((x - Store.BoardOriginX) / BoardPixelsPerGrid / Store.BoardZoom * 100) / 100.0 * Store.Current.GridSpacing;
}

double BoardToModelY(float y) {
    return whole((Store.BoardOriginY - y) / BoardPixelsPerGrid / Store.BoardZoom * 100) / 100.0 * Store.Current.GridSpacing;
}

// Adding half a step before the whole-number division picks the nearest multiple. With a step of
// 20, pixel 29 gives 39 / 20 = 1 and snaps to 20, while pixel 31 gives 41 / 20 = 2 and snaps to
// 40.
double SnapToGrid(double pixel) {
    const double s = Store.BoardZoom * Store.Current.SnapPitch;
    const int32_t step = whole(s);
    // A step below one pixel (zoom 1:0.5, pitch 1) snaps to half pixels.
    if (step == 0) return s * std::trunc((pixel + s / 2) / s);
    return s * (whole(pixel + s / 2) / step);
}

// Leaves three readings of one press: CurrentX and CurrentY are the snapped pixel, PointerX and
// PointerY the model point under the raw pixel, ClickX and ClickY the model point of the snapped
// pixel. The snap comes first because the click is computed from it.
void SnapPress(float X, float Y) {
    BoardPicture* picture = board()->picInput;
    picture->CurrentX = SnapToGrid(X);
    picture->CurrentY = SnapToGrid(Y);
    picture->PointerX = BoardToModelX(X);
    picture->PointerY = BoardToModelY(Y);
    Store.ClickX = BoardToModelX(static_cast<float>(picture->CurrentX));
    Store.ClickY = BoardToModelY(static_cast<float>(picture->CurrentY));
}

namespace {

// Lines 1..count of a grid set at 100 x zoom pixels apart, plain again
// (the axis of an earlier view becomes a grid line like the others).
void place_grid_set(ObjectArray<LineObject>& lines, int count, bool horizontal, double length) {
    // Stops at the first index that is not loaded, so a count above the loaded lines does no harm.
    for (int i = 1; i <= count && lines.isLoaded(i); ++i) {
        LineObject& line = lines[i];
        line.setBorderStyle(lines.tmpl().BorderStyle());
        line.setBorderWidth(lines.tmpl().BorderWidth());
        const double at = 100 * i * Store.BoardZoom;
        if (horizontal) line.setLine(0, at, length, at);
        else line.setLine(at, 0, at, length);
        line.setVisible(true);
    }
}

}  // namespace

// The counts follow the same formula as the loading in RebuildView; a board 1000 high has 11
// horizontal lines. Change both together, or lines stay unplaced.
void PlaceGridLines() {
    frmInp* f = board();
    place_grid_set(f->linHorgrd, whole(1 + Store.Current.BoardHeight / 100), true, f->ScaleWidth());
    place_grid_set(f->linVergrd, whole(1 + Store.Current.BoardWidth / 100), false, f->ScaleHeight());
}

void DrawGridDots() {
    frmInp* f = board();
    BoardPicture* picture = f->picInput;
    picture->clearDots();
    const double zoom = Store.BoardZoom;
    const int rows = whole(5 * Store.Current.BoardHeight / 100);
    const int columns = whole(5 * Store.Current.BoardWidth / 100);
    for (int i = 1; i <= rows; ++i) {
        // Positions grow with the index, so the first row or column beyond the picture ends its
        // loop.
        if (BoardPixelsPerGrid * i * zoom > f->ScaleHeight()) break;
        for (int j = 1; j <= columns; ++j) {
            if (BoardPixelsPerGrid * j * zoom > f->ScaleWidth()) break;
            picture->addDot(QPoint(whole(BoardPixelsPerGrid * j * zoom), whole(BoardPixelsPerGrid * i * zoom)));
        }
    }
    picture->viewport()->update();
}

namespace {

// The first line of the set strictly inside (low, high) becomes a solid
// axis of width 2; returns its coordinate, or `keep` when none lies there.
double place_axis(ObjectArray<LineObject>& lines, bool horizontal, double low, double high, double keep) {
    for (int i = 1; i < lines.slots(); ++i) {
        if (!lines.isLoaded(i)) continue;
        LineObject& line = lines[i];
        const double at = horizontal ? line.Y1() : line.X1();
        if (low < at && at < high) {
            line.setBorderStyle(1);
            line.setBorderWidth(2);
            return at;
        }
    }
    return keep;
}

}  // namespace

// Reads the positions PlaceGridLines has just set, so it has to run after it. Lines lie 100 * zoom
// apart and the search window is 150 * zoom wide. With zoom 1 and a height of 900 it is 400..550,
// exclusive, and the line at 500 becomes the axis.
void PlaceOriginAxes() {
    frmInp* f = board();
    const double zoom = Store.BoardZoom;
    const double H = f->ScaleHeight();
    const double W = f->ScaleWidth();
    Store.BoardOriginY = place_axis(f->linHorgrd, true, H / 2 - 50 * zoom, H / 2 + 100 * zoom, Store.BoardOriginY);
    Store.BoardOriginX = place_axis(f->linVergrd, false, W / 2 - 100 * zoom, W / 2 + 50 * zoom, Store.BoardOriginX);
}

void RebuildView() {
    frmInp* f = board();
    const DisplaySettings& c = Store.Current;
    // Lines are loaded again only when the board size differs from the remembered one. The zoom
    // paths store the present size before they call, so they keep the loaded lines and merely move
    // them.
    if (c.BoardWidth != Store.PrevBoardWidth || c.BoardHeight != Store.PrevBoardHeight) {
        f->linHorgrd.clear();
        f->linVergrd.clear();
        const int rows = whole(1 + c.BoardHeight / 100);
        const int columns = whole(1 + c.BoardWidth / 100);
        for (int i = 1; i <= rows; ++i) f->linHorgrd.Load(i);
        for (int j = 1; j <= columns; ++j) f->linVergrd.Load(j);
    }

    const double W = f->ScaleWidth();
    const double H = f->ScaleHeight();
    f->linVmg->setLine(W / 2, 0, W / 2, H);
    f->linVmg->setVisible(true);
    f->linHmg->setLine(0, H / 2, W, H / 2);
    f->linHmg->setVisible(true);

    Store.EditMode = ModeIdle;

    // Both fractions are read before Form_Resize, which gives the bars new ranges and may clamp
    // their values.
    const float fh = relative_position(f->hsbGRid);
    const float fv = relative_position(f->vsbGrid);
    f->ViewZoom = Store.BoardZoom;
    f->Form_Resize();
    PlaceGridLines();
    DrawGridDots();
    // The axes set BoardOriginX and BoardOriginY, which the model mapping reads, so they are
    // placed before the model is redrawn.
    PlaceOriginAxes();
    restore_position(f->hsbGRid, fh);
    restore_position(f->vsbGrid, fv);

    // Form_Load and FollowStoreZoom set the flag to 1 to rebuild the view without redrawing the
    // model or marking a display change.
    if (Store.ResizingBoard != 1) {
        RedrawModel();
        Store.ModelDirty.MarkDisplayChanged();
    }
}

void frmInp::apply_zoom(double zoom, const QString& status) {
    SetBoardStatus(2, status);
    EndSelectMode();
    Store.BoardZoom = zoom;
    // ScaleWidth and ScaleHeight report the picture's size, so it is resized before RebuildView
    // places anything by them.
    picInput->resize(whole(zoom * Store.Current.BoardWidth), whole(zoom * Store.Current.BoardHeight));
    Store.PrevBoardHeight = Store.Current.BoardHeight;
    Store.PrevBoardWidth = Store.Current.BoardWidth;
    RebuildView();
}

// Catches up with a zoom changed in the store rather than through apply_zoom, as when closing the
// board resets the model defaults. ViewZoom holds the zoom the view was last built for, so an
// equal value needs no work.
void frmInp::FollowStoreZoom() {
    if (ViewZoom == Store.BoardZoom) return;
    picInput->resize(whole(Store.BoardZoom * Store.Current.BoardWidth), whole(Store.BoardZoom * Store.Current.BoardHeight));
    Store.PrevBoardHeight = Store.Current.BoardHeight;
    Store.PrevBoardWidth = Store.Current.BoardWidth;
    Store.ResizingBoard = 1;
    RebuildView();
    Store.ResizingBoard = 0;
}

void frmInp::mnuViewZoomHalf_Click() { apply_zoom(0.5, "확대.축소 1:0.5"); }

void frmInp::mnuViewZoom11_Click() { apply_zoom(1, "확대.축소 1:1"); }

void frmInp::mnuViewZoom12_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    apply_zoom(2, "확대.축소 1:2");
    QApplication::restoreOverrideCursor();
}
