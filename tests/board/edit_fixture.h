// The board with a small frame, clicks on the real picture, items given the
// way their dialogs and the file reader leave them, and a watcher that closes
// every modal dialog a click opens, noting which form it was.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/board_symbols.h"
#include "model/edit_modes.h"
#include "board/load_symbols.h"
#include "board/removals.h"
#include "platform/msgbox.h"
#include "board_fixture.h"
#include "support/store_builder.h"
#include "symbols/symbols.h"

// Closes each modal dialog as soon as it is the active modal window; `seen`
// runs first, while the dialog is up, so a test can read the store then.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> seen = {}) : seen_(std::move(seen)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    const std::vector<std::string>& shown() const { return shown_; }

private:
    void poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || handled_.contains(w)) return;
        handled_.push_back(w);
        shown_.push_back(w->objectName().toStdString());
        if (seen_) seen_(w);
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [target] {
            if (target) target->close();
        });
    }

    std::function<void(QWidget*)> seen_;
    QTimer timer_;
    QList<QPointer<QWidget>> handled_;
    std::vector<std::string> shown_;
};

class EditTest : public BoardTest {
protected:
    // A frame of five nodes: 1 (0, 0), 2 (5, 0), 3 (5, 4), 4 (10, 4),
    // 5 (10, 0), members 1-2, 2-3, 3-4, 4-5.
    void build_frame() {
        build({{0, 0}, {5, 0}, {5, 4}, {10, 4}, {10, 0}}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}});
    }

    void build(const std::vector<std::pair<double, double>>& nodes, const std::vector<std::pair<int, int>>& members) {
        for (const auto& [x, y] : nodes) add_node(x, y);
        for (const auto& [a, b] : members) add_member(a, b);
        Store.EditMode = ModeIdle;
    }

    QPoint pixel(double x, double y) const {
        return QPoint(static_cast<int>(std::lround(ModelToBoardX(x))), static_cast<int>(std::lround(ModelToBoardY(y))));
    }
    void click(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(board->picInput->viewport(), button, Qt::NoModifier, pixel(x, y));
    }
    // As the window system delivers one: press, release, double click, release.
    void double_click(double x, double y) {
        QWidget* surface = board->picInput->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, pixel(x, y));
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, pixel(x, y));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, pixel(x, y));
    }
    // A click in a mode, the way the menu or tool box set it.
    void click_in(int mode, double x, double y) {
        Store.EditMode = mode;
        click(x, y);
    }

public:
    // items as their dialogs or the file leave them (drawn in mode 0)
    int give_support(int node, int fx, int fy, int fr) {
        const int k = StoreBuilder(Store).support(node, fx, fy, fr);
        LoadSupportObjects(k);
        idle_draw([] { DrawSupports(); });
        return k;
    }
    int give_spring(int node, double kx, double ky, double kr) {
        const int k = StoreBuilder(Store).spring(node, kx, ky, kr);
        idle_draw([] { DrawSpring(); });
        ColourSettledSupports();
        return k;
    }
    int give_settlement(int node, double dy) {
        const int k = StoreBuilder(Store).settlement(node, 0, dy, 0);
        ColourSettledSupports();
        return k;
    }
    int give_joint_load(int node, double x, double y, double m) {
        const int k = StoreBuilder(Store).joint_load(node, x, y, m);
        LoadJointLoadObjects(k);
        idle_draw([] { DrawJointLoads(); });
        return k;
    }
    // A uniform load q across member e (style 2, q1 = q2, a = b = 0).
    int give_member_load(int e, double q, int side = 0) {
        const int k = StoreBuilder(Store).uniform_load(e, q);
        Store.ElementLoadSide[k] = side;
        idle_draw([] { DrawElementLoad(); });
        return k;
    }
    int give_temperature(int e, int kind, double deltaT) {
        const int k = StoreBuilder(Store).temperature(e, kind, deltaT);
        ColourElements();
        return k;
    }
    int give_fabrication(int e, double error) {
        const int k = StoreBuilder(Store).fabrication_error(e, error);
        ColourElements();
        return k;
    }
    int give_fixed_end_forces(int e, double first) { return StoreBuilder(Store).fixed_end_forces(e, first); }
    int give_discontinuity(int node, int x, int y, int r) {
        const int d = StoreBuilder(Store).discontinuity(node, x, y, r);
        DrawLastDiscontinuity();
        return d;
    }

protected:
    static void idle_draw(const std::function<void()>& draw) {
        const int mode = Store.EditMode;
        Store.EditMode = ModeIdle;
        draw();
        Store.EditMode = mode;
    }

    // The board's objects and the model's references are in step.
    ::testing::AssertionResult consistent() const { return objects_match(); }

    int beeps() const { return script.beeps(); }
};

inline ShownMessage Warning(const std::string& text) { return ShownMessage{text, 16, "Warning!"}; }

// The question a node added on a member asks (Yes/No, exclamation).
inline const ShownMessage SplitQuestion{"부재상에 절점이 추가될 수는 없읍니다!\r부재에 가해진 하중을 모두 삭제한 후\r"
                                        "부재를 둘로 분할하고 절점을 추가하시겠습니까?",
                                        20, "Varkel"};
