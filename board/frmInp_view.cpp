// The board view: grid lines and dots, origin axes, zoom, the mapping between
// model points and picture pixels, and the snap of a press.
#include "board/frmInp.h"

#include <QApplication>
#include <QScrollBar>

#include <cmath>
#include <cstdint>

#include "app/ModelStore.h"

namespace {

// Nearest 32-bit whole number, ties to the even one.
int32_t whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

frmInp* board() { return InputBoard(); }

// Remembered scroll position; an empty range counts as the middle.
float relative_position(const QScrollBar* bar) {
    const int range = bar->maximum() - bar->minimum();
    if (range == 0) return 0.5f;
    return static_cast<float>(bar->value() - bar->minimum()) / static_cast<float>(range);
}

void restore_position(QScrollBar* bar, float f) {
    bar->setValue(whole(bar->minimum() + f * (bar->maximum() - bar->minimum())));
}

}  // namespace

// ---- mapping ----------------------------------------------------------------

double ModelToBoardX(double x) {
    return Store.BoardOriginX + x * 20 * Store.BoardZoom / Store.Current.GridSpacing;
}

double ModelToBoardY(double y) {
    return Store.BoardOriginY - y * 20 * Store.BoardZoom / Store.Current.GridSpacing;
}

double BoardToModelX(float x) {
    return whole((x - Store.BoardOriginX) / 20 / Store.BoardZoom * 100) / 100.0 * Store.Current.GridSpacing;
}

double BoardToModelY(float y) {
    return whole((Store.BoardOriginY - y) / 20 / Store.BoardZoom * 100) / 100.0 * Store.Current.GridSpacing;
}

double SnapToGrid(double pixel) {
    const double s = Store.BoardZoom * Store.Current.SnapPitch;
    const int32_t step = whole(s);
    // A step below one pixel (zoom 1:0.5, pitch 1) snaps to half pixels.
    if (step == 0) return s * std::trunc((pixel + s / 2) / s);
    return s * (whole(pixel + s / 2) / step);
}

void SnapPress(float X, float Y) {
    BoardPicture* picture = board()->picInput;
    picture->CurrentX = SnapToGrid(X);
    picture->CurrentY = SnapToGrid(Y);
    Store.ClickX = BoardToModelX(static_cast<float>(picture->CurrentX));
    Store.ClickY = BoardToModelY(static_cast<float>(picture->CurrentY));
}

// ---- grid -------------------------------------------------------------------

void PlaceGridLines() {
    frmInp* f = board();
    const double zoom = Store.BoardZoom;
    const int rows = whole(1 + Store.Current.BoardHeight / 100);
    const int columns = whole(1 + Store.Current.BoardWidth / 100);
    for (int i = 1; i <= rows && f->linHorgrd.isLoaded(i); ++i) {
        LineObject& line = f->linHorgrd[i];
        // The axis of an earlier view becomes a plain grid line again.
        line.setBorderStyle(f->linHorgrd.tmpl().BorderStyle());
        line.setBorderWidth(f->linHorgrd.tmpl().BorderWidth());
        const double y = 100 * i * zoom;
        line.setLine(0, y, f->ScaleWidth(), y);
        line.setVisible(true);
    }
    for (int j = 1; j <= columns && f->linVergrd.isLoaded(j); ++j) {
        LineObject& line = f->linVergrd[j];
        line.setBorderStyle(f->linVergrd.tmpl().BorderStyle());
        line.setBorderWidth(f->linVergrd.tmpl().BorderWidth());
        const double x = 100 * j * zoom;
        line.setLine(x, 0, x, f->ScaleHeight());
        line.setVisible(true);
    }
}

void DrawGridDots() {
    frmInp* f = board();
    BoardPicture* picture = f->picInput;
    picture->clearDots();
    const double zoom = Store.BoardZoom;
    const int rows = whole(5 * Store.Current.BoardHeight / 100);
    const int columns = whole(5 * Store.Current.BoardWidth / 100);
    for (int i = 1; i <= rows; ++i) {
        if (20 * i * zoom > f->ScaleHeight()) break;
        for (int j = 1; j <= columns; ++j) {
            if (20 * j * zoom > f->ScaleWidth()) break;
            picture->addDot(QPoint(whole(20 * j * zoom), whole(20 * i * zoom)));
        }
    }
    picture->viewport()->update();
}

void PlaceOriginAxes() {
    frmInp* f = board();
    const double zoom = Store.BoardZoom;
    const double H = f->ScaleHeight();
    const double W = f->ScaleWidth();
    for (int i = 1; i < f->linHorgrd.slots(); ++i) {
        if (!f->linHorgrd.isLoaded(i)) continue;
        LineObject& line = f->linHorgrd[i];
        const double y = line.Y1();
        if (H / 2 - 50 * zoom < y && y < H / 2 + 100 * zoom) {
            line.setBorderStyle(1);
            line.setBorderWidth(2);
            Store.BoardOriginY = y;
            break;
        }
    }
    for (int j = 1; j < f->linVergrd.slots(); ++j) {
        if (!f->linVergrd.isLoaded(j)) continue;
        LineObject& line = f->linVergrd[j];
        const double x = line.X1();
        if (W / 2 - 100 * zoom < x && x < W / 2 + 50 * zoom) {
            line.setBorderStyle(1);
            line.setBorderWidth(2);
            Store.BoardOriginX = x;
            break;
        }
    }
}

void RebuildView() {
    frmInp* f = board();
    const DisplaySettings& c = Store.Current;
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

    Store.EditMode = 0;

    const float fh = relative_position(f->hsbGRid);
    const float fv = relative_position(f->vsbGrid);
    f->Form_Resize();
    PlaceGridLines();
    DrawGridDots();
    PlaceOriginAxes();
    restore_position(f->hsbGRid, fh);
    restore_position(f->vsbGrid, fv);

    if (Store.ResizingBoard != 1) {
        RedrawModel();
        Store.ModelDirty = VbTrue;
    }
}

// ---- zoom -------------------------------------------------------------------

void frmInp::apply_zoom(double zoom, const QString& status) {
    SetBoardStatus(2, status);
    EndSelectMode();
    Store.BoardZoom = zoom;
    picInput->resize(whole(zoom * Store.Current.BoardWidth), whole(zoom * Store.Current.BoardHeight));
    Store.PrevBoardHeight = Store.Current.BoardHeight;
    Store.PrevBoardWidth = Store.Current.BoardWidth;
    RebuildView();
}

void frmInp::mnuViewZoomHalf_Click() { apply_zoom(0.5, "확대.축소 1:0.5"); }

void frmInp::mnuViewZoom11_Click() { apply_zoom(1, "확대.축소 1:1"); }

void frmInp::mnuViewZoom12_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    apply_zoom(2, "확대.축소 1:2");
    QApplication::restoreOverrideCursor();
}
