// A frame built and edited by clicks alone, written to a picture for a look
// and checked at the points the mapping gives.
#include <QDir>

#include <cstdio>

#include "edit_fixture.h"
#include "platform/qt_platform.h"

namespace {

TEST_F(EditTest, PictureAfterClickEditingShowsTheSplitAndNoTraceOfTheDeletedNode) {
    Store.EditMode = ModeAddNode;
    for (auto [x, y] : {std::pair{0, 0}, {8, 0}, {8, 5}, {0, 5}, {12, 0}}) click(x, y);
    Store.EditMode = ModeAddElement;
    for (auto [a, b] : {std::pair{1, 4}, {4, 3}, {3, 2}, {2, 5}}) {
        click(Store.Nodes[a].Coord[0], Store.Nodes[a].Coord[1]);
        click(Store.Nodes[b].Coord[0], Store.Nodes[b].Coord[1]);
    }
    ASSERT_EQ(Store.ElementCount, 4);
    give_support(1, 1, 1, 0);
    give_support(2, 0, 1, 0);
    give_member_load(2, -1);
    // The top member (4, 3) is split at (4, 5); its load goes.
    script.answer(vbYes);
    click_in(ModeAddNode, 4, 5);
    give_joint_load(6, 0, -2, 0);
    // Node 5 at (12, 0) goes with its member (2, 5).
    click_in(ModeRemoveNode, 12, 0);
    board->mnuNodeNumber_Click();
    board->mnuElemNumber_Click();

    ASSERT_EQ(Store.NodeCount, 5);
    ASSERT_EQ(Store.ElementCount, 4);
    EXPECT_EQ(Store.ElementLoadCount, 0);
    EXPECT_EQ(Store.JointLoads[1].Node, 5);  // the split's node, renumbered from 6
    EXPECT_TRUE(consistent());

    const QRect region(940, 860, 320, 180);
    const QImage image = board->picInput->grab(region).toImage();
    ASSERT_FALSE(image.isNull());
    const QString path = QDir(VARKEL_PROGRAM_DIR).absoluteFilePath("../click_editing.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    std::printf("click editing picture: %s\n", qPrintable(QDir::cleanPath(path)));

    auto pixel = [&](int x, int y) { return RgbFromColor(image.pixelColor(x - region.left(), y - region.top())); };
    // The split node at (4, 5) is pixel (1080, 900); the deleted node and its
    // member at (12, 0) = (1240, 1000) are empty again.
    EXPECT_EQ(pixel(1080, 900), Store.Current.NodeColor);
    EXPECT_EQ(pixel(1020, 900), Store.Current.ElementColor);  // member 2 = (4, 5 new)
    EXPECT_EQ(pixel(1140, 900), Store.Current.ElementColor);  // member 4 = (3, 5 new)
    const int32_t background = RgbFromColor(board->picInput->palette().color(QPalette::Base));
    for (int x = 1180; x <= 1250; x += 10) EXPECT_NE(pixel(x, 1002), Store.Current.ElementColor) << x;
    EXPECT_EQ(pixel(1241, 1002), background);
    EXPECT_EQ(board->lblNode[5].Caption(), "(5)");
    EXPECT_EQ(board->lblElem[4].Caption(), "[4]");
    script.expect({SplitQuestion});
}

}  // namespace
