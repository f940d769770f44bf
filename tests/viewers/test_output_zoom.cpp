// The output zoom of the six result windows after real runs: the dialog's
// checks, the rescale of picture, transform and items, and what reads the
// zoomed drawing afterwards (picking, the print hand-off, the ratio).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "printing/frmPreViewOut.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflRatio.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
#include "viewers/frmOutZoom.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;
using viewers_test::when_shown;

namespace {

// The zoom command with the dialog answered by answer.
void zoom_command(ResultFrame* w, std::function<void(frmOutZoom*)> answer) {
    auto timer = when_shown<frmOutZoom>(std::move(answer));
    w->mnuZoom_Click();
}

void zoom_by(ResultFrame* w, const char* factor) {
    zoom_command(w, [factor](frmOutZoom* d) {
        d->txtZoom->setText(factor);
        d->cmdOK_Click();
    });
}

void ratio_command(frmDeflection* w, double ratio) {
    auto timer = when_shown<frmDeflRatio>([ratio](frmDeflRatio* r) {
        r->txtNewRatio->setText(QString::number(ratio, 'g', 17));
        r->cmdOK_Click();
    });
    w->mnuDeflRatio_Click();
}

// Every coordinate and size of the loaded objects of some arrays, and
// their visibility, in one list.
struct Picture {
    std::vector<double> values;
    std::vector<bool> shown;
};

struct Items {
    std::vector<ObjectArray<LineObject>*> lines;
    std::vector<ObjectArray<ShapeObject>*> shapes;

    Picture take() const {
        Picture p;
        for (auto* a : lines)
            for (int i = 1; i < a->slots(); ++i)
                if (a->isLoaded(i)) {
                    const LineObject& l = (*a)[i];
                    p.values.insert(p.values.end(), {l.X1(), l.Y1(), l.X2(), l.Y2()});
                    p.shown.push_back(l.Visible());
                }
        for (auto* a : shapes)
            for (int i = 1; i < a->slots(); ++i)
                if (a->isLoaded(i)) {
                    const ShapeObject& s = (*a)[i];
                    p.values.insert(p.values.end(), {s.Left(), s.Top(), s.Width(), s.Height()});
                    p.shown.push_back(s.Visible());
                }
        return p;
    }
};

// after = f * before up to the single precision of the stored pixels.
void expect_scaled(const Picture& after, const Picture& before, double f) {
    ASSERT_EQ(after.values.size(), before.values.size());
    EXPECT_EQ(after.shown, before.shown);
    for (size_t i = 0; i < after.values.size(); ++i)
        EXPECT_NEAR(after.values[i], f * before.values[i], 1e-5 * (1 + std::fabs(f * before.values[i]))) << i;
}

Items force_items(ForceWindow* w) { return {{&w->linOriginal, &w->linDefl}, {}}; }

Items deformed_items(DeformedShapeWindow* w) {
    return {{&w->linOriginal, &w->linDefl, &w->linSupp, &w->linSupp1, &w->linSpring, &w->linSpring1},
            {&w->shpOrgNode, &w->shpRoll, &w->shpRoll1, &w->shpSpring, &w->shpSpring1}};
}

// Beam (0,0)-(10,0) on a pin and a roller under q = 2.
void level_beam(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(10, 0);
    m.uniform_load(m.member(a, b, kBeam), 2);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
}

}  // namespace

// The axial window's beam fit is S = 32.88, origin (41.1, 180.5) in a
// 411 x 361 picture; zoom 2 doubles all of it and the member line, and the
// print hand-off gives the whole doubled picture. Zoom 0.5 gives back the
// first sizes; zoom 1 changes nothing but centres the bars again.
TEST(OutputZoom, AxialBeamDoublesAndComesBack) {
    MessageScript script;
    AnalysedModel m;
    level_beam(m);
    ASSERT_TRUE(m.analyse());
    frmAxial* w = forms::load<frmAxial>();
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->picMove->size(), QSize(411, 361));

    zoom_by(w, "2");
    EXPECT_EQ(Store.OutputZoom, 1);
    EXPECT_NEAR(Store.AxialViewScale, 65.76, 1e-9);
    EXPECT_NEAR(Store.AxialViewOriginX, 82.2, 1e-9);
    EXPECT_NEAR(Store.AxialViewOriginY, 361, 1e-9);
    const LineObject& line = w->linOriginal[1];
    EXPECT_FLOAT_EQ(line.X1(), 82.2f);
    EXPECT_FLOAT_EQ(line.Y1(), 361.0f);
    EXPECT_FLOAT_EQ(line.X2(), 739.8f);
    EXPECT_FLOAT_EQ(line.Y2(), 361.0f);
    EXPECT_EQ(w->picMove->size(), QSize(822, 722));
    EXPECT_EQ(w->scene->sceneRect(), QRectF(0, 0, 822, 722));
    // Centred: the values halfway, the picture at minus them.
    EXPECT_EQ(w->hsbPic->value(), RoundHalfEven(w->hsbPic->maximum() / 2.0));
    EXPECT_EQ(w->vsbPic->value(), RoundHalfEven(w->vsbPic->maximum() / 2.0));
    EXPECT_EQ(w->picMove->pos(), QPoint(-w->hsbPic->value(), -w->vsbPic->value()));
    {
        auto timer = when_shown<frmPreViewOut>([](frmPreViewOut* p) { p->reject(); });
        w->mnuPrintPreView_Click();
    }
    EXPECT_EQ(Store.PrintRegionLeft, 0);
    EXPECT_EQ(Store.PrintRegionTop, 0);
    EXPECT_EQ(Store.PrintRegionWidth, 822);
    EXPECT_EQ(Store.PrintRegionHeight, 722);

    zoom_by(w, "0.5");
    EXPECT_NEAR(Store.AxialViewScale, 32.88, 1e-9);
    EXPECT_NEAR(Store.AxialViewOriginX, 41.1, 1e-9);
    EXPECT_NEAR(Store.AxialViewOriginY, 180.5, 1e-9);
    EXPECT_FLOAT_EQ(line.X2(), 369.9f);
    EXPECT_EQ(w->picMove->size(), QSize(411, 361));

    const Picture before = force_items(w).take();
    w->hsbPic->setValue(0);
    w->vsbPic->setValue(0);
    zoom_by(w, "1");
    expect_scaled(force_items(w).take(), before, 1);
    EXPECT_EQ(w->picMove->size(), QSize(411, 361));
    EXPECT_EQ(w->hsbPic->value(), RoundHalfEven(w->hsbPic->maximum() / 2.0));
    EXPECT_EQ(w->vsbPic->value(), RoundHalfEven(w->vsbPic->maximum() / 2.0));
    EXPECT_DOUBLE_EQ(w->Zoom(), 1);

    // Halved below what the window shows: the ranges are the absolute
    // differences and the centred values put the picture in the middle.
    zoom_by(w, "0.5");
    EXPECT_EQ(w->picMove->size(), QSize(RoundHalfEven(411 * 0.5), RoundHalfEven(361 * 0.5)));
    ASSERT_LT(w->picMove->width(), w->OpenWidth());
    ASSERT_LT(w->picMove->height(), w->OpenHeight());
    EXPECT_EQ(w->hsbPic->maximum(), w->OpenWidth() - w->picMove->width());
    EXPECT_EQ(w->vsbPic->maximum(), w->OpenHeight() - w->picMove->height());
    EXPECT_EQ(w->hsbPic->value(), RoundHalfEven(w->hsbPic->maximum() / 2.0));
    EXPECT_EQ(w->vsbPic->value(), RoundHalfEven(w->vsbPic->maximum() / 2.0));
    EXPECT_EQ(w->picMove->pos(), QPoint(w->hsbPic->value(), w->vsbPic->value()));
    close_window<frmAxial>();
    script.expect({});
}

// Enter takes the typed factor, in the text box as on the dialog itself,
// the keypad's Enter as the main one; a refused entry by Enter gives the
// number message and keeps the dialog open like the OK button.
TEST(OutputZoom, EnterTakesTheFactor) {
    AnalysedModel m;
    level_beam(m);
    ASSERT_TRUE(m.analyse());
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool onTextBox;
    };
    const Case cases[] = {
        {"Return in the text box", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter in the text box", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Return on the dialog", Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript script;
        Store.OutputZoom = 0;
        frmAxial* w = forms::load<frmAxial>();
        bool refusedStayed = false;
        zoom_command(w, [&](frmOutZoom* d) {
            QWidget* target = c.onTextBox ? static_cast<QWidget*>(d->txtZoom) : d;
            QTest::keyClicks(d->txtZoom, "x");
            QTest::keyClick(target, c.key, c.modifiers);
            refusedStayed = d->isVisible() && Store.OutputZoom == 0;
            d->txtZoom->clear();
            QTest::keyClicks(d->txtZoom, "2");
            EXPECT_EQ(d->txtZoom->text(), "2");
            QTest::keyClick(target, c.key, c.modifiers);
        });
        EXPECT_TRUE(refusedStayed);
        script.expect({{"숫자를 정확히 입력해 주세요.", 16, "Varkel"}});
        EXPECT_EQ(forms::find<frmOutZoom>(), nullptr);
        EXPECT_EQ(Store.OutputZoom, 1);
        EXPECT_EQ(w->picMove->size(), QSize(822, 722));
        EXPECT_NEAR(Store.AxialViewScale, 65.76, 1e-9);
        close_window<frmAxial>();
    }
}

// The dialog as the zoom command shows it: its texts, 굴림체 12 on every
// control, 2775 x 945 twips (185 x 63 px), modal, a fixed frame with only
// the close box, and a tool window so that it has no task bar entry.
TEST(OutputZoom, TheDialogShowsItsTextsOffTheTaskBar) {
    MessageScript script;
    AnalysedModel m;
    level_beam(m);
    ASSERT_TRUE(m.analyse());
    frmAxial* w = forms::load<frmAxial>();
    const QString family = InstalledFontFamily("굴림체");
    zoom_command(w, [&](frmOutZoom* d) {
        EXPECT_EQ(d->Label1->text(), "확대 비율");
        EXPECT_EQ(d->Label2->text(), "1:");
        EXPECT_EQ(d->cmdOK->text(), "확인");
        EXPECT_EQ(d->cmdCancel->text(), "취소");
        EXPECT_TRUE(d->cmdOK->isDefault());
        EXPECT_FALSE(d->cmdCancel->isDefault());
        const std::pair<const char*, QWidget*> controls[] = {
            {"dialog", d}, {"Label1", d->Label1}, {"Label2", d->Label2},
            {"txtZoom", d->txtZoom}, {"cmdOK", d->cmdOK}, {"cmdCancel", d->cmdCancel},
        };
        for (const auto& [name, c] : controls) {
            EXPECT_EQ(c->font().family(), family) << name;
            EXPECT_EQ(c->font().pointSize(), 12) << name;
        }
        EXPECT_EQ(d->size(), QSize(185, 63));
        EXPECT_TRUE(d->isModal());
        const Qt::WindowFlags flags = d->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        d->cmdCancel_Click();
    });
    EXPECT_EQ(Store.OutputZoom, 0);
    close_window<frmAxial>();
    script.expect({});
}

// What is no positive number, or a factor that would take the picture past
// 32767 px (the bars' reach) or below a pixel, gives the number message and
// keeps the dialog open with the text; afterwards Cancel or the close box
// leave the window as it was. 411 x 80 = 32880 is refused, 411 x 79 =
// 32469 taken.
TEST(OutputZoom, RefusedFactorsLeaveTheWindowAsItWas) {
    AnalysedModel m;
    level_beam(m);
    ASSERT_TRUE(m.analyse());
    const ShownMessage number{"숫자를 정확히 입력해 주세요.", 16, "Varkel"};
    for (const char* text : {"0", "-1", "abc", "", "1e999", "80", "0.001"}) {
        for (bool cancel : {true, false}) {
            SCOPED_TRACE(testing::Message() << '"' << text << '"' << (cancel ? " then Cancel" : " then close box"));
            MessageScript script;
            Store.OutputZoom = 0;
            frmAxial* w = forms::load<frmAxial>();
            const Picture before = force_items(w).take();
            bool stayed = false;
            zoom_command(w, [&](frmOutZoom* d) {
                EXPECT_EQ(d->windowTitle(), "Varkel [확대]");
                EXPECT_EQ(d->txtZoom->text(), "");
                d->txtZoom->setText(text);
                d->cmdOK_Click();
                stayed = d->isVisible() && d->txtZoom->text() == text && Store.OutputZoom == 0;
                if (cancel) d->cmdCancel_Click();
                else d->close();
            });
            EXPECT_TRUE(stayed);
            script.expect({number});
            EXPECT_EQ(Store.OutputZoom, 0);
            EXPECT_EQ(w->picMove->size(), QSize(411, 361));
            EXPECT_NEAR(Store.AxialViewScale, 32.88, 1e-9);
            expect_scaled(force_items(w).take(), before, 1);
            close_window<frmAxial>();
        }
    }
    MessageScript script;
    frmAxial* w = forms::load<frmAxial>();
    w->show();
    QApplication::processEvents();
    const QSize client = w->client->size();
    zoom_by(w, "79");
    QApplication::processEvents();
    EXPECT_EQ(w->client->size(), client);  // the window keeps its size
    EXPECT_EQ(w->picMove->width(), 32469);
    EXPECT_EQ(w->hsbPic->maximum(), 32469 - w->OpenWidth());
    script.expect({});
    close_window<frmAxial>();
}

// Every kind of window, ×2 then ×0.5: picture, transform and every listed
// item double and come back, hidden items stay hidden. The influence
// window has no displaced symbols to rescale.
TEST(OutputZoom, EveryWindowRescalesItsItems) {
    struct Case {
        const char* name;
        void (*model)(AnalysedModel&);
        int type;
        std::function<ResultFrame*()> open;
        std::function<Items(ResultFrame*)> items;
        std::function<void()> close;
        double* scale;
    };
    auto force = [](ResultFrame* w) { return force_items(static_cast<ForceWindow*>(w)); };
    auto deformed = [](ResultFrame* w) { return deformed_items(static_cast<DeformedShapeWindow*>(w)); };
    const Case cases[] = {
        {"axial, frame", viewers_test::sprung_portal, AnalysisLinear,
         [] { return forms::load<frmAxial>(); }, force, close_window<frmAxial>, &Store.AxialViewScale},
        {"axial, truss", [](AnalysedModel& m) { viewers_test::triangle_truss(m, 2, 10, 0); }, AnalysisLinear,
         [] { return forms::load<frmAxial>(); }, force, close_window<frmAxial>, &Store.AxialViewScale},
        {"shear", viewers_test::sprung_portal, AnalysisLinear,
         [] { return forms::load<frmShear>(); }, force, close_window<frmShear>, &Store.ShearViewScale},
        {"moment", viewers_test::sprung_portal, AnalysisLinear,
         [] { return forms::load<frmMoment>(); }, force, close_window<frmMoment>, &Store.MomentViewScale},
        {"deflection", viewers_test::sprung_portal, AnalysisLinear, [] { return forms::load<frmDeflection>(); },
         [](ResultFrame* w) {
             Items items = deformed_items(static_cast<DeformedShapeWindow*>(w));
             items.shapes.push_back(&static_cast<frmDeflection*>(w)->ShpDefl);
             return items;
         },
         close_window<frmDeflection>, &Store.DeformedViewScale},
        {"mode shape", viewers_test::sprung_portal, AnalysisBuckling,
         [] {
             Store.SelectedMode = Store.ModeOrder[1];
             return forms::load<frmDBuckl>();
         },
         deformed, close_window<frmDBuckl>, &Store.DeformedViewScale},
        {"influence line",
         [](AnalysedModel& m) {
             viewers_test::sprung_portal(m);
             Store.Influence.Coord[0] = 2;
             Store.Influence.Coord[1] = 3;
             Store.Influence.ForceType = 3;
         },
         AnalysisInfluence, [] { return forms::load<frmInfluence>(); }, deformed, close_window<frmInfluence>,
         &Store.DeformedViewScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript script;
        AnalysedModel m;
        c.model(m);
        if (c.type == AnalysisLinear) {
            ASSERT_TRUE(m.analyse());
            viewers_test::classify_supports();
        } else {
            ASSERT_TRUE(viewers_test::run_analysis(c.type));
        }
        ResultFrame* w = c.open();
        const Items items = c.items(w);
        const Picture first = items.take();
        ASSERT_GT(first.values.size(), 0u);
        const double S = *c.scale;
        const QSize size = w->picMove->size();
        zoom_by(w, "2");
        expect_scaled(items.take(), first, 2);
        EXPECT_DOUBLE_EQ(*c.scale, 2 * S);
        EXPECT_EQ(w->picMove->size(), 2 * size);
        zoom_by(w, "0.5");
        expect_scaled(items.take(), first, 1);
        EXPECT_DOUBLE_EQ(*c.scale, S);
        EXPECT_EQ(w->picMove->size(), size);
        if (std::string(c.name) == "axial, truss") {
            // Bars AC and CB carry nothing: their marks stay hidden.
            auto* f = static_cast<ForceWindow*>(w);
            for (int i = 1; i <= 8; ++i) EXPECT_FALSE(f->linDefl[i].Visible()) << i;
            for (int i = 9; i <= 12; ++i) EXPECT_TRUE(f->linDefl[i].Visible()) << i;
        }
        if (std::string(c.name) == "influence line") {
            auto* d = static_cast<DeformedShapeWindow*>(w);
            EXPECT_GT(d->linSupp.loadedCount(), 0);
            EXPECT_GT(d->linSpring.loadedCount(), 0);
            EXPECT_EQ(d->linSupp1.loadedCount() + d->linSpring1.loadedCount() + d->shpRoll1.loadedCount(), 0);
        }
        c.close();
        script.expect({});
    }
}

// After ×3 a click is turned into model units with the tripled transform:
// the same model points pick the same members, with the same 0.5 model
// tolerance (three times the pixels). The zoom scales about the picture's
// top left corner, so the origin triples too: a model point lies at
// 3 Ox0 + 3 S0 X, 3 Oy0 - 3 S0 Y.
TEST(OutputZoom, PickingAfterAZoomUsesTheZoomedTransform) {
    AnalysedModel m;
    viewers_test::sprung_portal(m);
    ASSERT_TRUE(m.analyse());
    frmShear* w = forms::load<frmShear>();
    const double S0 = Store.ShearViewScale, Ox0 = Store.ShearViewOriginX, Oy0 = Store.ShearViewOriginY;
    zoom_by(w, "3");
    struct Case {
        double x, y;
        int picked;
    };
    // Column 1 at X 0 over Y 0..3, beam 2 at Y 3 over X 0..4.
    for (const Case& c : {Case{0.3, 0.5, 1}, Case{2, 3.4, 2}, Case{2, 3.6, 0}, Case{0.7, 0.5, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        w->PickedElement = 0;
        const double S = 3 * S0, Ox = 3 * Ox0, Oy = 3 * Oy0;
        w->picMove_MouseDown(1, 0, static_cast<float>(Ox + S * c.x), static_cast<float>(Oy - S * c.y));
        w->picMove_Click();
        EXPECT_NEAR(Store.ClickX, c.x, 1e-5);
        EXPECT_NEAR(Store.ClickY, c.y, 1e-5);
        EXPECT_EQ(w->PickedElement, c.picked);
    }
    // A real click on the enlarged picture reads the same pixels.
    w->show();
    QApplication::processEvents();
    w->PickedElement = 0;
    const QPoint at(static_cast<int>(std::lround(3 * Ox0 + 3 * S0 * 0.3)),
                    static_cast<int>(std::lround(3 * Oy0 - 3 * S0 * 0.5)));
    QTest::mouseClick(w->picMove->viewport(), Qt::LeftButton, {}, at);
    EXPECT_NEAR(Store.ClickX, (at.x() - 3 * Ox0) / (3 * S0), 1e-6);
    EXPECT_NEAR(Store.ClickY, (3 * Oy0 - at.y()) / (3 * S0), 1e-6);
    EXPECT_EQ(w->PickedElement, 1);
    close_window<frmShear>();
}

// The zoom rescales only the main picture: the side panel, the member
// pane with its lines, labels and fit, the diagram scales and the
// extremes stay, and picking the same member again draws the same pane.
// The deflection window keeps its ratio.
TEST(OutputZoom, ThePanelThePaneAndTheRatioStayAsTheyWere) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::sprung_portal(m);
    ASSERT_TRUE(m.analyse());
    viewers_test::classify_supports();
    frmMoment* w = forms::load<frmMoment>();
    w->show();
    QApplication::processEvents();
    Store.ClickX = 2;  // on beam 2 at Y 3
    Store.ClickY = 3.1;
    w->picMove_Click();
    ASSERT_EQ(w->PickedElement, 2);
    const Items pane{{w->linIndiOri.get(), w->linIndiDef.get()}, {}};
    const Picture before = pane.take();
    auto texts = [w] {
        return QStringList{w->lblMaxPo->text(), w->lblMinPo->text(), w->lblPos->text(), w->lblNeg->text()};
    };
    const QStringList labels = texts();
    const QRect panel = w->picFix->geometry(), paneView = w->picIndi->geometry();
    const double D = Store.MomentDiagramScale, E = Store.MomentElementDiagramScale;
    const double paneScale = Store.ElementViewScale, paneX = Store.ElementViewOriginX,
                 paneY = Store.ElementViewOriginY;

    zoom_by(w, "2");
    QApplication::processEvents();
    auto expect_unchanged = [&] {
        expect_scaled(pane.take(), before, 1);
        EXPECT_EQ(texts(), labels);
        EXPECT_EQ(w->picIndi->geometry(), paneView);
        EXPECT_EQ(Store.MomentDiagramScale, D);
        EXPECT_EQ(Store.MomentElementDiagramScale, E);
        EXPECT_EQ(Store.ElementViewScale, paneScale);
        EXPECT_EQ(Store.ElementViewOriginX, paneX);
        EXPECT_EQ(Store.ElementViewOriginY, paneY);
    };
    expect_unchanged();
    EXPECT_EQ(w->picFix->geometry(), panel);
    w->picMove_Click();
    EXPECT_EQ(w->PickedElement, 2);
    expect_unchanged();
    close_window<frmMoment>();

    frmDeflection* d = forms::load<frmDeflection>();
    const double ratio = Store.DeflectionRatio;
    ASSERT_GT(ratio, 0);
    zoom_by(d, "2");
    EXPECT_EQ(Store.DeflectionRatio, ratio);
    close_window<frmDeflection>();
    script.expect({});
}

// Zoom 2 then ratio r draws what ratio r/2 then zoom 2 draws: curve,
// markers, displaced supports, rollers, springs and coils. Zoom 3 then
// ratio 0 puts every displaced symbol on its undisplaced one.
TEST(OutputZoom, TheRatioAfterAZoomDrawsAtTheZoomedSizes) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::sprung_portal(m);
    ASSERT_TRUE(m.analyse());
    viewers_test::classify_supports();
    auto items = [](frmDeflection* w) {
        Items i = deformed_items(w);
        i.shapes.push_back(&w->ShpDefl);
        return i.take();
    };
    frmDeflection* w = forms::load<frmDeflection>();
    const double r = 1.5 * Store.DeflectionRatio;
    zoom_by(w, "2");
    ratio_command(w, r);
    const Picture zoomFirst = items(w);
    close_window<frmDeflection>();

    w = forms::load<frmDeflection>();
    ratio_command(w, r / 2);
    zoom_by(w, "2");
    expect_scaled(items(w), zoomFirst, 1);
    close_window<frmDeflection>();

    w = forms::load<frmDeflection>();
    zoom_by(w, "3");
    ratio_command(w, 0);
    // The roller support at node 4 and both springs moved before.
    ASSERT_GT(w->linSupp1.loadedCount(), 0);
    for (int i = 1; i < w->linSupp1.slots(); ++i) {
        if (!w->linSupp[i].Visible()) continue;
        EXPECT_NEAR(w->linSupp1[i].X1(), w->linSupp[i].X1(), 1e-3) << i;
        EXPECT_NEAR(w->linSupp1[i].Y2(), w->linSupp[i].Y2(), 1e-3) << i;
    }
    for (int i = 1; i < w->shpRoll1.slots(); ++i) {
        if (!w->shpRoll[i].Visible()) continue;
        EXPECT_NEAR(w->shpRoll1[i].Left(), w->shpRoll[i].Left(), 1e-3) << i;
        EXPECT_NEAR(w->shpRoll1[i].Width(), w->shpRoll[i].Width(), 1e-3) << i;
    }
    for (int i = 1; i < w->linSpring1.slots(); ++i) {
        if (!w->linSpring[i].Visible()) continue;
        EXPECT_NEAR(w->linSpring1[i].X1(), w->linSpring[i].X1(), 1e-3) << i;
        EXPECT_NEAR(w->linSpring1[i].Y1(), w->linSpring[i].Y1(), 1e-3) << i;
        EXPECT_NEAR(w->linSpring1[i].X2(), w->linSpring[i].X2(), 1e-3) << i;
        EXPECT_NEAR(w->linSpring1[i].Y2(), w->linSpring[i].Y2(), 1e-3) << i;
    }
    for (int i = 1; i < w->shpSpring1.slots(); ++i) {
        if (!w->shpSpring[i].Visible()) continue;
        EXPECT_NEAR(w->shpSpring1[i].Left(), w->shpSpring[i].Left(), 1e-3) << i;
        EXPECT_NEAR(w->shpSpring1[i].Height(), w->shpSpring[i].Height(), 1e-3) << i;
    }
    close_window<frmDeflection>();
    script.expect({});
}

// After a zoom the middle of the picture, where every fit puts the middle of
// the structure, is in the middle of what the window shows, at every factor
// and in every window; the shear and moment fits put the box centre on
// (204.5, 179) of a 411 x 357 picture, f x (1, 0.5) px off its middle.
TEST(OutputZoom, TheZoomedStructureStaysInTheMiddleOfTheView) {
    struct Window {
        const char* name;
        int type;
        std::function<ResultFrame*()> open;
        std::function<ObjectArray<LineObject>&(ResultFrame*)> structure;
        std::function<void()> close;
    };
    auto force = [](ResultFrame* w) -> ObjectArray<LineObject>& { return static_cast<ForceWindow*>(w)->linOriginal; };
    auto deformed = [](ResultFrame* w) -> ObjectArray<LineObject>& {
        return static_cast<DeformedShapeWindow*>(w)->linOriginal;
    };
    const Window windows[] = {
        {"axial", AnalysisLinear, [] { return forms::load<frmAxial>(); }, force, close_window<frmAxial>},
        {"shear", AnalysisLinear, [] { return forms::load<frmShear>(); }, force, close_window<frmShear>},
        {"moment", AnalysisLinear, [] { return forms::load<frmMoment>(); }, force, close_window<frmMoment>},
        {"deflection", AnalysisLinear, [] { return forms::load<frmDeflection>(); }, deformed,
         close_window<frmDeflection>},
        {"mode shape", AnalysisBuckling,
         [] {
             Store.SelectedMode = Store.ModeOrder[1];
             return forms::load<frmDBuckl>();
         },
         deformed, close_window<frmDBuckl>},
        {"influence line", AnalysisInfluence, [] { return forms::load<frmInfluence>(); }, deformed,
         close_window<frmInfluence>},
    };
    for (const Window& win : windows) {
        for (const char* factor : {"0.5", "2", "3"}) {
            SCOPED_TRACE(std::string(win.name) + " x" + factor);
            MessageScript script;
            AnalysedModel m;
            viewers_test::sprung_portal(m);
            Store.Influence.Coord[0] = 2;
            Store.Influence.Coord[1] = 3;
            Store.Influence.ForceType = 3;
            if (win.type == AnalysisLinear) {
                ASSERT_TRUE(m.analyse());
                viewers_test::classify_supports();
            } else {
                ASSERT_TRUE(viewers_test::run_analysis(win.type));
            }
            ResultFrame* w = win.open();
            w->show();
            QApplication::processEvents();
            zoom_by(w, factor);
            QApplication::processEvents();
            const ObjectArray<LineObject>& lines = win.structure(w);
            double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
            for (int i = 1; i < lines.slots(); ++i) {
                if (!lines.isLoaded(i) || !lines[i].Visible()) continue;
                x1 = std::min({x1, lines[i].X1(), lines[i].X2()});
                x2 = std::max({x2, lines[i].X1(), lines[i].X2()});
                y1 = std::min({y1, lines[i].Y1(), lines[i].Y2()});
                y2 = std::max({y2, lines[i].Y1(), lines[i].Y2()});
            }
            ASSERT_LT(x1, x2);
            const double f = std::stod(factor);
            const QPoint at = w->picMove->pos();
            EXPECT_NEAR(at.x() + (x1 + x2) / 2, w->OpenWidth() / 2.0, 1 + f);
            EXPECT_NEAR(at.y() + (y1 + y2) / 2, w->OpenHeight() / 2.0, 1 + f);
            win.close();
            script.expect({});
        }
    }
}
