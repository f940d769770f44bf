// A loaded input board over a small model store, with helpers that add nodes
// and members the way the click editing does (count first, then the placer).
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "app/frmMain.h"
#include "board/frmInp.h"
#include "support/message_script.h"
#include "support/store_fixture.h"

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override { open_board(); }
    void TearDown() override { close_board(); }

    // The main window stays for the status panels; the board is made anew.
    void open_board(int maxNodes = 10, double boardWidth = 2000, double boardHeight = 2000) {
        close_board();
        main = MainForm();
        SizeSmallStore(Store, maxNodes);
        Store.Defaults = DisplaySettings{};
        Store.Current = DisplaySettings{};
        Store.Current.BoardWidth = boardWidth;
        Store.Current.BoardHeight = boardHeight;
        ResetModelDefaults(Store);
        Store.EditMode = ModeIdle;
        Store.ModelDirty = VbFalse;
        Store.FileTitle = "noname.vkl";
        Port.saveModel = nullptr;
        Port.saveModelAs = nullptr;
        Port.closeResultWindow = nullptr;
        for (int p = 1; p <= 4; ++p) main->SetStatusPanel(p, "");
        board = InputBoard();
        board->show();
    }

    static void close_board() {
        if (frmInp* b = forms::find<frmInp>()) {
            forms::forget(b);
            delete b;
        }
    }

    // A node at model point (x, y), added in the add-node mode.
    void add_node(double x, double y) {
        Store.EditMode = ModeAddNode;
        Store.NodeCount += 1;
        Store.ClickX = x;
        Store.ClickY = y;
        PlaceNewNode();
    }

    // A member from node a to node b, added in the add-member mode.
    bool add_member(int a, int b) {
        Store.EditMode = ModeAddElement;
        if (ElementLimitReached()) return false;
        const int k = Store.ElementCount + 1;
        Store.Elements[k].Node[0] = a;
        Store.Elements[k].Node[1] = b;
        Store.Elements[k].Material = 1;
        Store.ElementCount = k;
        PlaceNewElement();
        return true;
    }

    // Every item kind has exactly its objects 1..count x N loaded.
    ::testing::AssertionResult objects_match() const {
        QString fault;
        if (board->ObjectsMatchModel(&fault)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "objects out of step with the model: " << fault.toStdString();
    }

    QString status(int panel) const { return main->StatusPanel(panel); }

    frmMain* main = nullptr;
    frmInp* board = nullptr;
    MessageScript script;
};
