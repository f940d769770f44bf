// The frame of the edit tests with presses, moves and releases on the real
// picture, the rubber band, Shift-clicks and a look at the selection lists.
#pragma once

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <set>
#include <vector>

#include "board/selection.h"
#include "edit_fixture.h"

// Sends mouse events to the viewport of the board's picture and reads back what the selection code
// recorded. Press, move and release are separate steps, so a test can look at the board in the
// middle of a drag; the drag and band helpers chain them. Model points go through pixel(), which
// follows the current mapping. The list readers copy the board's records into plain vectors in
// record order, and the checks report the first mismatch as a test failure. The helpers reach the
// board through the fixture's pointer at the time of the call, so they still work after open_board
// has made a new one.
class SelectTest : public EditTest {
protected:
    QWidget* surface() const { return board->picInput->viewport(); }

    void press(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mousePress(surface(), Qt::LeftButton, mods, p);
    }
    // A move with the left button held, as the window system sends it.
    void move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) {
        // A move has no button of its own, so that argument is NoButton and the drag shows only in
        // `held`; pass Qt::NoButton for a plain hover.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), surface()->mapToGlobal(QPointF(p)), Qt::NoButton, held,
                      Qt::NoModifier);
        // sendEvent returns after the event is handled, so the event may live on the stack and the
        // next line of a test sees its effect.
        QApplication::sendEvent(surface(), &e);
    }
    void release(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseRelease(surface(), Qt::LeftButton, mods, p);
    }
    // There is one move, straight to the end point, with no positions in between.
    void drag(QPoint from, QPoint to) {
        press(from);
        move(to);
        release(to);
    }
    // A rubber band between two model points.
    void band(double x1, double y1, double x2, double y2) { drag(pixel(x1, y1), pixel(x2, y2)); }
    void shift_click(double x, double y) {
        QTest::mouseClick(surface(), Qt::LeftButton, Qt::ShiftModifier, pixel(x, y));
    }
    // Runs what is connected to the menu action, which setting Store.EditMode alone would not.
    void select_mode() { board->mnuEditSelect->trigger(); }

    SelectionState& sel() const { return board->Selection; }

    // Records count from 1, and a node recorded twice appears twice.
    std::vector<int> selected_nodes() const {
        std::vector<int> v;
        for (int k = 1; k <= sel().SelectedNodeCount; ++k) v.push_back(sel().SelectedNodes[k].Node);
        return v;
    }
    std::vector<int> selected_members() const {
        std::vector<int> v;
        for (int k = 1; k <= sel().SelectedElementCount; ++k) v.push_back(sel().SelectedElements[k].Element);
        return v;
    }
    // Gives the node each selected discontinuity sits on, not the discontinuity's own number.
    std::vector<int> discontinuity_copies() const {
        std::vector<int> v;
        for (int k = 1; k <= sel().SelectedDiscontinuityCount; ++k) v.push_back(sel().SelectedDiscontinuities[k].Node);
        return v;
    }
    std::vector<int> unselected_nodes() const {
        std::vector<int> v;
        // The length is worked out from the other two counts: with 5 nodes and 2 selected, entries
        // 1 to 3 are read.
        for (int k = 1; k <= Store.NodeCount - sel().SelectedNodeCount; ++k) v.push_back(sel().UnselectedNodes[k]);
        return v;
    }

    // The selection commands, each menu item with its tool-box key.
    ::testing::AssertionResult commands_enabled(bool expected) const {
        struct Item {
            const char* key;
            bool menu;
        };
        // Mirror and Rotate are submenus, so their enabled state is read from the action that
        // opens them.
        const Item items[] = {{"Copy", board->mnuEditCopy->isEnabled()},
                              {"Cut", board->mnuEditCut->isEnabled()},
                              {"Delete", board->mnuEditDelete->isEnabled()},
                              {"Mirror", board->mnuEditMirror->menuAction()->isEnabled()},
                              {"Rotate", board->mnuEditRotate->menuAction()->isEnabled()}};
        for (const Item& i : items) {
            if (i.menu != expected) return ::testing::AssertionFailure() << "menu item " << i.key;
            if (board->ToolboxButton(i.key)->isEnabled() != expected)
                return ::testing::AssertionFailure() << "tool-box key " << i.key;
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult selection_consistent() const {
        QString fault;
        if (SelectionConsistent(&fault)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << fault.toStdString();
    }

    bool band_shown() const {
        for (int i = 1; i <= 4; ++i)
            if (!board->linElPhan.isLoaded(i) || !board->linElPhan[i].Visible()) return false;
        return true;
    }
    // Not the opposite of band_shown: with only some of the four lines visible, both return false.
    bool band_hidden() const {
        for (int i = 1; i <= 4; ++i)
            if (board->linElPhan.isLoaded(i) && board->linElPhan[i].Visible()) return false;
        return true;
    }

    // The board's picture over `source`, saved under VARKEL_SCREENSHOT_DIR
    // (else the temporary folder) as the screen shows it.
    QImage grab_picture(const QRect& source, const QString& name) const {
        const QImage image = board->picInput->grab(source).toImage();
        const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
        const QString path = QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name + ".png");
        image.save(path);
        return image;
    }
};
