// A frame of four nodes for the node dialogs: 1 (0, 0), 2 (5, 0), 3 (10, 0)
// and 4 (13, 4), with members 1-2, 2-3 and the inclined 3-4.
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <source_location>

#include "dialog_board_fixture.h"
#include "dialogs/frmInfoNode.h"
#include "board/board_symbols.h"
#include "symbols/symbols.h"

// Near the left edge: an option or check box reacts to its indicator and
// caption only.
inline void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

inline void Type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

template <typename F>
F* Open() {
    F* f = forms::load<F>();
    f->show();
    return f;
}

class NodeDialogTest : public DialogBoardTest {
protected:
    void SetUp() override {
        DialogBoardTest::SetUp();
        BuildModel({{0, 0}, {5, 0}, {10, 0}, {13, 4}}, {{1, 2}, {2, 3}, {3, 4}});
    }

    // A support already on the board.
    static void GiveSupport(int node, int x, int y, int r, int dir = 0) {
        const int k = StoreBuilder(Store).support(node, x, y, r);
        Store.SupportDir[k] = dir;
        LoadSupportObjects(k);
        DrawSupports();
    }

    static void GiveSpring(int node, double kx, double ky, double kr) {
        LoadSpringObjects(StoreBuilder(Store).spring(node, kx, ky, kr));
        DrawSpring();
    }

    static void GiveJointLoad(int node, double x, double y, double m) {
        const int k = StoreBuilder(Store).joint_load(node, x, y, m);
        frmInp* b = InputBoard();
        for (int j = 8 * (k - 1) + 1; j <= 8 * k; ++j) b->linLoad.Load(j);
        b->shpMnt.Load(k);
        DrawJointLoads();
    }

    static void GiveDiscontinuity(int node, int x, int y, int r) {
        StoreBuilder(Store).discontinuity(node, x, y, r);
        DrawLastDiscontinuity();
    }

    // Node-information mode for node n.
    static void AtNode(int n) {
        Store.EditMode = ModeModify;
        Store.CurrentNode = n;
        ShowNodeInfo();
    }

    // Checks where the test calls it, not here.
    void ExpectOnly(const ShownMessage& m, std::source_location where = std::source_location::current()) {
        messages.expect({m}, {}, where);
    }
};

