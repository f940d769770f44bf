// Dialogs with a fixed frame: title and close box only, and one size
// whatever they show, so that the buttons stay where the user found them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/frmAnaType.h"
#include "app/frmAnalysis2_Influence.h"
#include "app/frmAnalysis3_Nonlinear.h"
#include "app/frmAnalysis4_Dynamic.h"
#include "app/frmPreference.h"
#include "app/frmSetGrp.h"
#include "app/frmSetupStructure.h"
#include "dialogs/frmInfoNode.h"
#include "dialogs/frmDisc.h"
#include "dialogs/frmInformation.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "model/ModelStore.h"
#include "printing/frmSetPrint.h"
#include "printing/frmSetPrintOut.h"
#include "support/message_script.h"
#include "support/screenshot.h"
#include "support/store_fixture.h"
#include "support/window_manager.h"
#include "tests/app/main_window_fixture.h"
#include "viewers/frmBuckl.h"
#include "viewers/frmDeflRatio.h"
#include "viewers/frmDispl2.h"
#include "viewers/frmOutZoom.h"

namespace {

template <typename F>
std::function<std::unique_ptr<QWidget>()> make() {
    return [] { return std::make_unique<F>(); };
}

// On an X server: the boxes and functions the window asks of any window
// manager, and what this one grants. Openbox keeps a minimise function and
// box on every window and maximise on every resizable one whatever a window
// asks, so of its grants only resizing and maximising tell.
void expect_frame_under_x(QWidget* window, bool minimise, const QStringList& granted, const QStringList& refused) {
    if (QGuiApplication::platformName() != "xcb") return;
    ASSERT_TRUE(window_manager_running()) << "an X server without a window manager proves nothing";
    const std::optional<MotifHints> h = motif_hints(window);
    ASSERT_TRUE(h.has_value());
    using M = MotifHints;
    EXPECT_EQ(h->flags & (M::FunctionsGiven | M::DecorationsGiven), M::FunctionsGiven | M::DecorationsGiven);
    EXPECT_EQ(h->functions & (M::FuncAll | M::FuncMinimize | M::FuncMaximize | M::FuncClose),
              (minimise ? M::FuncMinimize : 0) | M::FuncClose);
    EXPECT_EQ(h->decorations & (M::DecorAll | M::DecorTitle | M::DecorMinimize | M::DecorMaximize),
              (minimise ? M::DecorMinimize : 0) | M::DecorTitle);
    const std::optional<QStringList> actions = allowed_actions(window);
    ASSERT_TRUE(actions.has_value());
    const std::string all = actions->join(' ').toStdString();
    for (const QString& a : granted) EXPECT_TRUE(actions->contains(a)) << a.toStdString() << " not in " << all;
    for (const QString& a : refused) EXPECT_FALSE(actions->contains(a)) << a.toStdString() << " in " << all;
}

}  // namespace

TEST(FixedDialogs, HaveNoMinimiseOrMaximiseBoxAndOneSize) {
    MessageScript script;
    SizeSmallStore(Store);
    ResetModelDefaults(Store);
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> dialogs[] = {
        {"frmAnaType", make<frmAnaType>()},       {"frmAnalysis2_Influence", make<frmAnalysis2_Influence>()},
        {"frmAnalysis3_Nonlinear", make<frmAnalysis3_Nonlinear>()},
        {"frmAnalysis4_Dynamic", make<frmAnalysis4_Dynamic>()},
        {"frmSupp", make<frmSupp>()},             {"frmLoad", make<frmLoad>()},
        {"frmSettle", make<frmSettle>()},         {"frmDisc", make<frmDisc>()},
        {"frmInformation", make<frmInformation>()}, {"frmBuckl", make<frmBuckl>()},
        {"frmDispl2", make<frmDispl2>()},         {"frmSetGrp", make<frmSetGrp>()},
        {"frmPreference", make<frmPreference>()}, {"frmSetupStructure", make<frmSetupStructure>()},
        {"frmInfoNode", make<frmInfoNode>()},     {"frmOutZoom", make<frmOutZoom>()},
        {"frmDeflRatio", make<frmDeflRatio>()},   {"frmSetPrint", make<frmSetPrint>()},
        {"frmSetPrintOut", make<frmSetPrintOut>()},
    };
    for (const auto& [name, create] : dialogs) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> d = create();
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        const Qt::WindowFlags f = d->windowFlags();
        // Without the customize flag Qt adds the default boxes of the type.
        EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(d->minimumSize(), d->maximumSize());
        EXPECT_GT(d->minimumWidth(), 0);
        save_screenshot(d.get(), QString("fixed-dialog-") + name);
        expect_frame_under_x(d.get(), false, {"MOVE", "CLOSE"}, {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"});
    }
    script.expect({});
}

// The main window can be minimised (it hides the program's other windows)
// but has no maximise box.
TEST_F(MainWindowTest, HasAMinimiseBoxButNoMaximiseBox) {
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    const Qt::WindowFlags f = main->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    expect_frame_under_x(main, true, {"MOVE", "CLOSE", "MINIMIZE"}, {});
}

// The influence option hides the result-name controls; the dialog keeps its
// designed size and its buttons stay put.
TEST(FixedDialogs, AnalysisDialogKeepsItsSizeWhateverOptionIsChosen) {
    MessageScript script;
    SizeSmallStore(Store);
    ResetModelDefaults(Store);
    // A beam along X, which the influence option accepts.
    Store.NodeCount = 2;
    Store.Nodes[2].Coord[0] = 4;
    Store.ElementCount = 1;
    Store.Elements[1].Node[0] = 1;
    Store.Elements[1].Node[1] = 2;
    Store.Elements[1].ElementType = 1;
    Store.Elements[1].Material = 1;
    frmAnaType* d = forms::load<frmAnaType>();
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    const QSize size = d->size();
    const QRect ok = d->cmdOK->geometry(), cancel = d->cmdCancel->geometry();
    EXPECT_GE(size.width(), 300);
    for (QRadioButton* option : {d->optNonLin, d->optInflu, d->optLin, d->optBuckl, d->optDynamic}) {
        SCOPED_TRACE(option->text().toStdString());
        option->click();
        QApplication::processEvents();
        ASSERT_TRUE(forms::isLoaded<frmAnaType>());
        EXPECT_EQ(d->size(), size);
        EXPECT_EQ(d->cmdOK->geometry(), ok);
        EXPECT_EQ(d->cmdCancel->geometry(), cancel);
    }
    EXPECT_TRUE(d->lbAnalysis_Influence->isVisible());
    EXPECT_FALSE(d->txtOutName->isVisible());
    forms::unload<frmAnalysis2_Influence>();
    forms::unload<frmAnalysis3_Nonlinear>();
    forms::unload<frmAnalysis4_Dynamic>();
    forms::unload<frmAnaType>();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    script.expect({});
}
