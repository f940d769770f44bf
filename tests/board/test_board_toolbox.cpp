// The board's tool box as a new user meets it: a picture and a tool tip on
// every key, no two keys alike, every key on screen at the smallest board
// window, and a box the picture does not show through.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <map>

#include "board_fixture.h"
#include "support/screenshot.h"

namespace {

// The picture a key shows, as the button draws it.
QImage picture(const QAction* a) { return a->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32); }

int drawn_pixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Every command of the board's menus by its path, access keys left out, as
// "부재 > 삭제".
void menu_paths(const QMenu* menu, const QString& prefix, std::map<QString, const QAction*>& out) {
    auto clean = [](QString t) {
        t.remove(QRegularExpression("\\(&.\\)"));
        t.remove('&');
        return t.simplified();
    };
    const QString here = prefix.isEmpty() ? clean(menu->title()) : prefix + " > " + clean(menu->title());
    for (const QAction* a : menu->actions()) {
        if (a->menu()) menu_paths(a->menu(), here, out);
        else if (!a->isSeparator()) out[here + " > " + clean(a->text())] = a;
    }
}

}  // namespace

TEST_F(BoardTest, EveryToolBoxKeyHasItsOwnPictureAndNamesItsCommand) {
    std::map<QString, const QAction*> commands;
    for (const QAction* top : board->menuBar()->actions())
        if (top->menu()) menu_paths(top->menu(), QString(), commands);

    std::vector<std::pair<QString, QImage>> seen;
    int keys = 0;
    for (int position = 1; board->ToolboxButtonAt(position); ++position) {
        const QAction* a = board->ToolboxButtonAt(position);
        if (a->isSeparator()) continue;
        const QString key = a->data().toString();
        SCOPED_TRACE(key.toStdString());
        ++keys;
        const QImage image = picture(a);
        // A picture, not a blank square: a tenth of it drawn at least.
        EXPECT_GT(drawn_pixels(image), 24 * 24 / 10);
        for (const auto& [other, otherImage] : seen) EXPECT_NE(image, otherImage) << "same picture as " << other.toStdString();
        seen.emplace_back(key, image);
        // The tool tip names the menu command of the key (Correct has none:
        // it names the mode it gives).
        ASSERT_FALSE(a->toolTip().isEmpty());
        if (key == "Correct") EXPECT_EQ(a->toolTip(), "구조물 정보와 수정 모드(Double Click)");
        else EXPECT_TRUE(commands.count(a->toolTip())) << a->toolTip().toStdString();
    }
    EXPECT_EQ(keys, 24);
}

// A tip that names some other command would pass the test above: the key and
// the command its tip names must give the same mode and the same command
// text. (The move key keeps panels 1 and 3 as a pending pick has them, so
// those are not compared.) Keys disabled on an empty board are left out:
// neither they nor their menu items can be reached.
TEST_F(BoardTest, EveryToolBoxKeyDoesWhatItsTipNames) {
    std::map<QString, const QAction*> commands;
    for (const QAction* top : board->menuBar()->actions())
        if (top->menu()) menu_paths(top->menu(), QString(), commands);
    auto state = [this] { return std::make_pair(Store.EditMode, status(2)); };
    auto escape = [this] { board->picInput_KeyPress(27); };

    escape();
    const auto idle = state();
    std::map<std::pair<int, QString>, QString> given;
    for (int position = 1; board->ToolboxButtonAt(position); ++position) {
        QAction* a = board->ToolboxButtonAt(position);
        if (a->isSeparator() || !a->isEnabled() || a->data().toString() == "Correct") continue;
        const QString key = a->data().toString();
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(commands.count(a->toolTip()));
        escape();
        a->trigger();
        const auto byKey = state();
        escape();
        const_cast<QAction*>(commands[a->toolTip()])->trigger();
        EXPECT_EQ(state(), byKey) << a->toolTip().toStdString();
        // Each of these keys gives a mode of its own.
        EXPECT_NE(byKey, idle);
        EXPECT_FALSE(given.count(byKey)) << "as " << given[byKey].toStdString();
        given[byKey] = key;
    }
    // Adding and deleting the seven kinds of item, moving nodes, selecting.
    EXPECT_EQ(given.size(), 16u);
}

// At the smallest board window the keys wrap into further columns; none is
// cut off, hidden under a scroll bar or lying on another.
TEST_F(BoardTest, EveryToolBoxKeyIsOnScreenAtTheSmallestBoard) {
    for (const QSize size : {QSize(800, 600), board->minimumSize()}) {
        SCOPED_TRACE(size.height());
        board->resize(size);
        for (int i = 0; i < 20 && board->size() != size; ++i) QTest::qWait(10);
        ASSERT_EQ(board->size(), size);
        const QRect client = board->ClientArea->rect();
        EXPECT_TRUE(client.contains(board->Toolbox->geometry()));
        std::vector<QRect> placed;
        for (int position = 1; board->ToolboxButtonAt(position); ++position) {
            const QAction* a = board->ToolboxButtonAt(position);
            if (a->isSeparator()) continue;
            SCOPED_TRACE(a->data().toString().toStdString());
            const QToolButton* button = board->Toolbox->ButtonOf(a);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->isVisible());
            const QRect r(button->mapTo(board->ClientArea, QPoint(0, 0)), button->size());
            EXPECT_TRUE(client.contains(r));
            EXPECT_FALSE(r.intersects(board->hsbGRid->geometry()));
            EXPECT_FALSE(r.intersects(board->vsbGrid->geometry()));
            for (const QRect& other : placed) EXPECT_FALSE(r.intersects(other));
            placed.push_back(r);
        }
        // The picture starts right of the box at the bar's minimum.
        EXPECT_EQ(board->hsbGRid->minimum(), -board->Toolbox->width());
        save_screenshot(board, QString("board-tool-box-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// The X axis runs across the whole picture; where the tool box lies over it
// the box's own colour shows, not the axis.
TEST_F(BoardTest, TheToolBoxHidesThePictureBehindIt) {
    board->mnuViewOrigin_Click();
    QTest::qWait(0);
    const int axisY = static_cast<int>(Store.BoardOriginY) + board->picInput->y();
    ASSERT_GT(axisY, 0);
    ASSERT_LT(axisY, board->ClientArea->height() - board->hsbGRid->height());
    // The picture behind, scrolled so that it reaches under the box.
    board->hsbGRid->setValue(0);
    ASSERT_LE(board->picInput->x(), 0);
    const QImage shot = board->ClientArea->grab().toImage();
    const QColor box = board->Toolbox->palette().color(QPalette::Window);
    // The right margin of the box, between its buttons and the picture.
    EXPECT_EQ(shot.pixelColor(board->Toolbox->width() - 1, axisY), box);
    EXPECT_EQ(shot.pixelColor(0, axisY), box);
}
