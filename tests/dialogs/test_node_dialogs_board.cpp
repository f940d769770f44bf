// Supports, a spring, a settlement, a joint load and a hinge added through
// their dialogs, as the board shows them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/frmDisc.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "node_fixture.h"

namespace {

class NodeBoardTest : public NodeDialogTest {
protected:
    frmSupp* support_at(int n) {
        Store.EditMode = ModeAddSupport;
        Store.Supports[Store.SupportCount + 1].Node = n;
        Store.SupportAddNode = n;
        return Open<frmSupp>();
    }
};

TEST_F(NodeBoardTest, FiveItemsThroughTheirDialogs) {
    Store.Current.UnitLoadLength = 1;
    // A pin at node 1.
    frmSupp* s = support_at(1);
    Click(s->chkXdirection);
    Click(s->chkYdirection);
    Click(s->cmdOK);
    FlushDeletes();
    // A roller fixed in Y with a spring in X at node 3.
    s = support_at(3);
    Click(s->chkYdirection);
    Click(s->chkXS);
    Type(s->txtXS, "100");
    Click(s->optSrgh);
    Click(s->cmdOK);
    FlushDeletes();
    // The pin settles.
    Store.EditMode = ModeAddSettlement;
    Store.CurrentSupport = 1;
    ResetInputs();
    frmSettle* t = Open<frmSettle>();
    Type(t->txtYdir, "-0.01");
    Click(t->cmdOK);
    FlushDeletes();
    // A joint load at node 2.
    Store.EditMode = ModeAddJointLoad;
    Store.JointLoads[1].Node = 2;
    frmLoad* l = Open<frmLoad>();
    Click(l->chkXDir);
    Type(l->txtXDir, "1");
    Click(l->chkYDir);
    Type(l->txtYDir, "-1.5");
    Click(l->cmdOK);
    FlushDeletes();
    // A hinge at node 2.
    Store.EditMode = ModeAddDiscontinuity;
    Store.DiscontinuityNode = 2;
    frmDisc* d = Open<frmDisc>();
    Click(d->chkRDir);
    Click(d->cmdOK);
    FlushDeletes();

    messages.expect({});
    EXPECT_EQ(Store.SupportCount, 2);
    EXPECT_EQ(Store.SupportKind[1], 6);
    EXPECT_EQ(Store.SupportKind[2], 2);
    EXPECT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.Springs[1].Node, 3);
    EXPECT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.JointLoadCount, 1);
    EXPECT_EQ(Store.DiscontinuityCount, 1);
    QString fault;
    EXPECT_TRUE(InputBoard()->ObjectsMatchModel(&fault)) << fault.toStdString();
    EXPECT_EQ(InputBoard()->linSupp[1].BorderColor(), 0xFA00FA);
    const QString path = QDir(VARKEL_PROGRAM_DIR).filePath("../screenshots/node-items.png");
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(BoardImage(400, 400).save(path));
}

}  // namespace
