// A small model on the input board, with the message seam scripted; every
// dialog the tests open is unloaded afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

#include "model/ModelStore.h"
#include "app/lifecycle.h"
#include "board/frmInp.h"
#include "support/message_script.h"
#include "support/store_builder.h"
#include "support/store_fixture.h"

inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class DialogBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        frmInp* board = InputBoard();
        board->ClearItemObjects();
        SizeSmallStore(Store);
        Store.EditMode = ModeIdle;
        Store.ElementInfoAction = 0;
        Store.ModelDirty = 0;
        Store.SelfWeightFlag = 0;
        Store.NodeCount = Store.ElementCount = Store.SupportCount = Store.SpringCount = 0;
        Store.SettlementCount = Store.DiscontinuityCount = Store.JointLoadCount = Store.ElementLoadCount = 0;
        Store.TemperatureCount = Store.FabricationErrorCount = 0;
        Store.UniformTempCount = Store.NonuniformTempCount = 0;
        Store.MaterialCount = 1;
        Store.Materials[1] = MaterialRecord{1, 1, 1, 1};
        messages.expect({});
    }

    void TearDown() override {
        for (const char* name : {"frmSELoad", "frmTypeElLd", "frmNonMech", "frmElLdCon", "frmElLdCenCon",
                                 "frmElLdConX", "frmElLdDisY", "frmElLdDisX", "frmElLdDist", "frmElLdMnt", "frmMA",
                                 "frmSupp", "frmLoad", "frmSettle", "frmDisc"})
            UnloadNamedForm(name);
        FlushDeletes();
        InputBoard()->ClearItemObjects();
        Store.EditMode = ModeIdle;
        Store.ElementInfoAction = 0;
    }

    // Nodes at model points and members between them (material 1), placed
    // and drawn on the board.
    void BuildModel(const std::vector<std::pair<double, double>>& nodes,
                    const std::vector<std::pair<int, int>>& members) {
        frmInp* board = InputBoard();
        Store.BoardOriginX = 100;
        Store.BoardOriginY = 300;
        Store.BoardZoom = 1;
        Store.Current.GridSpacing = 1;
        StoreBuilder build(Store);
        for (const auto& [x, y] : nodes) {
            const int k = build.node(x, y);
            board->shpNode.Load(k);
            board->lblNode.Load(k);
        }
        for (const auto& [from, to] : members) {
            const int i = build.member(from, to, kFrame);
            Store.ElemEA[i] = Store.ElemEI[i] = Store.ElemArea[i] = Store.ElemWeight[i] = 1;
            board->linElem.Load(i).setVisible(true);
            board->lblElem.Load(i);
        }
        RedrawModel();
    }

    // The board's picture as an image, for the screenshots of the tests.
    static QImage BoardImage(int width, int height) {
        frmInp* board = InputBoard();
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        board->Scene->render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
        return image;
    }

    MessageScript messages;
};

// Material m gets r, and every member of m the copies of r.
inline void GiveMaterial(int m, MaterialRecord r) {
    Store.Materials[m] = r;
    for (int j = 1; j <= Store.ElementCount; ++j)
        if (Store.Elements[j].Material == m) {
            Store.ElemEA[j] = r.EA;
            Store.ElemEI[j] = r.EI;
            Store.ElemArea[j] = r.Area;
            Store.ElemWeight[j] = r.WeightPerArea;
        }
}

// Prints the last message shown as "title | buttons | prompt".
inline ShownMessage Msg(const char* prompt, int buttons, const char* title) { return {prompt, buttons, title}; }
