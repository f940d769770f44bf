// The output zoom of the result windows.
#include <cmath>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
#include "viewers/frmOutZoom.h"
#include "viewers/output_zoom.h"
#include "viewers/result_frame.h"

namespace {

float single(double v) { return static_cast<float>(v); }

void centre(QScrollBar* bar) { bar->setValue(RoundHalfEven((bar->minimum() + bar->maximum()) / 2.0)); }

}  // namespace

// Slot 0 is passed over and so is a slot with nothing loaded, so gaps in the array are harmless.
// The factor applies to coordinates measured from the picture's top left: with f = 1.5 a line from
// (100, 40) to (200, 40) becomes (150, 60) to (300, 60).
void ScaleObjects(ObjectArray<LineObject>& lines, double f) {
    for (int i = 1; i < lines.slots(); ++i) {
        if (!lines.isLoaded(i)) continue;
        LineObject& l = lines[i];
        l.setLine(single(f * l.X1()), single(f * l.Y1()), single(f * l.X2()), single(f * l.Y2()));
    }
}

void ScaleObjects(ObjectArray<ShapeObject>& shapes, double f) {
    for (int i = 1; i < shapes.slots(); ++i) {
        if (!shapes.isLoaded(i)) continue;
        ShapeObject& s = shapes[i];
        s.move(single(f * s.Left()), single(f * s.Top()), single(f * s.Width()), single(f * s.Height()));
    }
}

void ResultFrame::mnuZoom_Click() {
    // The unload below would close a zoom dialog that is already up.
    if (forms::running<frmOutZoom>()) return;
    frmOutZoom* dialog = forms::load<frmOutZoom>();
    // The dialog judges a factor against these sizes, so they must be set before exec.
    dialog->PictureWidth = picMove->width();
    dialog->PictureHeight = picMove->height();
    dialog->exec();
    forms::unload<frmOutZoom>();
    if (Store.OutputZoom != 0) RescaleResultView();
}

void ResultFrame::RescaleResultView() {
    const double f = Store.OutputZoom;
    // A 20000 pixel side at factor 2 would be 40000, beyond MaxZoomedPicture, and the call returns
    // with OutputZoom still 2.
    const int W = ZoomedSide(picMove->width(), f), H = ZoomedSide(picMove->height(), f);
    // The dialog refuses such factors; a caller that sets one itself gets
    // nothing changed rather than a picture no bar can reach.
    if (!(f > 0) || W < 1 || H < 1 || W > MaxZoomedPicture || H > MaxZoomedPicture) return;
    // The new size comes first because UpdatePicScrollBars derives the bar ranges from it.
    picMove->setFixedSize(W, H);
    scene->setSceneRect(0, 0, W, H);
    hsbPic->setValue(0);
    vsbPic->setValue(0);
    UpdatePicScrollBars();

    // These point into the Store, so the products below change the stored transform itself. Scale
    // 10 and origin 200 at f = 1.5 become 15 and 300: x = 4 moves from 240 to 360, where
    // RescaleItems puts the drawn item.
    const ViewRefs t = TransformRefs();
    *t.originX *= f;
    *t.originY *= f;
    *t.scale *= f;
    RescaleItems(f);
    zoom_ *= f;
    // Consumed here, so a repeated call without a new factor changes nothing.
    Store.OutputZoom = 1;
    centre(hsbPic);
    centre(vsbPic);
    place_picture();
}

// design_ holds member pointers that select which Store fields belong to this window.
ResultFrame::ViewRefs ForceWindow::TransformRefs() {
    return {&(Store.*design_.viewScale), &(Store.*design_.viewOriginX), &(Store.*design_.viewOriginY)};
}

void ForceWindow::RescaleItems(double f) {
    ScaleObjects(linOriginal, f);
    // Diagram lines or truss marks, whichever the window drew.
    ScaleObjects(linDefl, f);
}

ResultFrame::ViewRefs DeformedShapeWindow::TransformRefs() {
    return {&Store.DeformedViewScale, &Store.DeformedViewOriginX, &Store.DeformedViewOriginY};
}

void DeformedShapeWindow::RescaleItems(double f) {
    ScaleObjects(shpOrgNode, f);
    ScaleObjects(linOriginal, f);
    ScaleObjects(linDefl, f);
    for (ObjectArray<LineObject>* lines : {&linSupp, &linSupp1, &linSpring, &linSpring1}) ScaleObjects(*lines, f);
    for (ObjectArray<ShapeObject>* shapes : {&shpRoll, &shpRoll1, &shpSpring, &shpSpring1}) ScaleObjects(*shapes, f);
}

void frmDeflection::RescaleItems(double f) {
    ScaleObjects(ShpDefl, f);
    DeformedShapeWindow::RescaleItems(f);
}

// Doesn't call the base version, which also scales the displaced symbols. An array newly drawn
// here must join this list, or its items keep their old place while the picture changes.
void frmInfluence::RescaleItems(double f) {
    ScaleObjects(shpOrgNode, f);
    ScaleObjects(linOriginal, f);
    ScaleObjects(linDefl, f);
    ScaleObjects(linSupp, f);
    ScaleObjects(shpRoll, f);
    ScaleObjects(linSpring, f);
    ScaleObjects(shpSpring, f);
}
