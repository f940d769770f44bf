// Member picking in the force windows: the click point in model units, the
// search over the members, the selection and the blink of the picked line.
#include <QMouseEvent>

#include <cmath>
#include <random>
#include <utility>

#include "platform/mouse_codes.h"
#include "viewers/frmForce.h"

namespace {

constexpr double kTolerance = 0.5;  // model units about a vertical or horizontal member

UniformSource& replaced_source() {
    static UniformSource source;
    return source;
}

bool between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

}  // namespace

UniformSource SetBlinkRandomSource(UniformSource source) { return std::exchange(replaced_source(), std::move(source)); }

double BlinkRandom() {
    if (replaced_source()) return replaced_source()();
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

void ForceWindow::picMove_MouseDown(int Button, int Shift, float x, float y) {
    (void)Shift;
    if (Button == 2) return;
    const double S = Store.*design_.viewScale, Ox = Store.*design_.viewOriginX, Oy = Store.*design_.viewOriginY;
    Store.ClickX = (x - Ox) / S;
    Store.ClickY = (Oy - y) / S;
}

int ForceWindow::FindMember() {
    const double cx = Store.ClickX, cy = Store.ClickY;
    int best = 0;
    double bestDeviation = 0;
    for (int m = 1; m <= Store.ElementCount; ++m) {
        const int a = Store.Elements[m].Node[0], b = Store.Elements[m].Node[1];
        if (a < 1 || a > Store.NodeCount || b < 1 || b > Store.NodeCount) continue;
        const double X1 = Store.Nodes[a].Coord[0], Y1 = Store.Nodes[a].Coord[1];
        const double X2 = Store.Nodes[b].Coord[0], Y2 = Store.Nodes[b].Coord[1];
        const double dX = X2 - X1, dY = Y2 - Y1;
        // A member of zero length has no direction to compare with.
        if (dX == 0 && dY == 0) continue;
        bool inside;
        if (dX == 0) inside = X1 <= cx + kTolerance && X2 >= cx - kTolerance && between(cy, Y1, Y2);
        else if (dY == 0) inside = between(cx, X1, X2) && Y2 - kTolerance <= cy && cy <= Y2 + kTolerance;
        else inside = between(cx, X1, X2) && between(cy, Y1, Y2);
        if (!inside) continue;

        const double pX = X2 - cx, pY = Y2 - cy;
        if (dX == 0) {
            if (pX == 0 || std::fabs(pX) < pY / dY) return m;
            continue;
        }
        if (pX == 0) {
            // A click exactly on node 2 is the limit of the test: an
            // inclined member is taken, a horizontal one is not.
            if (pY == 0) {
                if (dY != 0) return m;
                continue;
            }
            if (std::fabs(dX) < dY / pY) return m;
            continue;
        }
        const double deviation = std::fabs(dY / dX - pY / pX);
        // Only a strictly smaller deviation replaces the best so far, so
        // the lowest member number wins among equals.
        if (best == 0 || deviation < bestDeviation) {
            best = m;
            bestDeviation = deviation;
        }
    }
    return best;
}

void ForceWindow::picMove_Click() {
    const int p = FindMember();
    if (p == 0) return;
    SelectMember(p);
}

int32_t ForceWindow::restore_color(int k) const {
    // Only the axial window of a truss has marks; a bar without force keeps
    // hidden marks in the template colour and its structure colour.
    if (truss_marks_) {
        const int mark = TrussMarkIndex(k, 1);
        if (linDefl.isLoaded(mark) && linDefl[mark].Visible()) return linDefl[mark].BorderColor();
    }
    return linOriginal.tmpl().BorderColor();
}

void ForceWindow::SelectMember(int p) {
    if (PickedElement != 0 && linOriginal.isLoaded(PickedElement))
        linOriginal[PickedElement].setBorderColor(restore_color(PickedElement));
    PickedElement = p;
    Store.LoopI = p;
    ShowMemberDiagram();
}

void ForceWindow::Timer1_Timer() {
    if (PickedElement == 0) return;
    const double r1 = BlinkRandom();
    const double r2 = BlinkRandom();
    const double r3 = BlinkRandom();
    (void)r2;  // drawn for the green, which stays 0
    const int red = static_cast<int>(std::floor(255 * r1)), blue = static_cast<int>(std::floor(255 * r3));
    if (linOriginal.isLoaded(PickedElement)) linOriginal[PickedElement].setBorderColor(red | (blue << 16));
}

void frmShear::Form_Click() {
    const int p = FindMember();
    if (p == 0) return;
    Store.LoopI = p;
    ShowMemberDiagram();
}

bool ForceWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMove->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            picMoveLeftDown_ = e->button() == Qt::LeftButton;
            const QPointF p = picMove->mapToScene(e->position().toPoint());
            picMove_MouseDown(MouseButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(p.x()),
                              static_cast<float>(p.y()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            // A click is a left press and a left release both on the picture.
            const bool click = picMoveLeftDown_ && e->button() == Qt::LeftButton &&
                               picMove->rect().contains(picMove->viewport()->mapTo(picMove, e->position().toPoint()));
            picMoveLeftDown_ = false;
            if (click) picMove_Click();
            return true;
        }
    }
    return ResultFrame::eventFilter(watched, event);
}

bool frmShear::eventFilter(QObject* watched, QEvent* event) {
    // Presses and releases on the picture, the panel, the bars or the corner
    // that those do not take come up to the client too; only where no child
    // covers it is the window's own surface hit.
    if (watched == client &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool bare = client->childAt(e->position().toPoint()) == nullptr;
        const bool left = e->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonPress) {
            surfaceLeftDown_ = bare && left;
        } else {
            const bool click = surfaceLeftDown_ && bare && left;
            surfaceLeftDown_ = false;
            if (click) {
                Form_Click();
                return true;
            }
        }
    }
    return ForceWindow::eventFilter(watched, event);
}
