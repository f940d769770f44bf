// Drawing objects and their arrays on a scene.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include "platform/drawing_objects.h"
#include "platform/qt_platform.h"

namespace {

// Scene and image share one scale and origin, so pixel (x, y) shows scene point (x, y), and a
// pixel that no object covers stays white.
QImage render(QGraphicsScene& scene, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    return image;
}

}  // namespace

TEST(ObjectArray, LoadMakesHiddenCopiesOfTheTemplateInTheScene) {
    QGraphicsScene scene;
    ObjectArray<LineObject> lines(&scene);
    lines.tmpl().setBorderColor(0x00FF00);
    lines.tmpl().setBorderWidth(3);
    lines.tmpl().setBorderStyle(2);
    lines.tmpl().setDrawMode(vbMaskPen);
    lines.tmpl().setLine(1, 2, 3, 4);
    EXPECT_TRUE(scene.items().isEmpty());  // the template is never in the scene

    // Indexes need no order and may leave gaps: 3 is loaded here while 1 and 2 do not exist.
    LineObject& line = lines.Load(3);
    EXPECT_FALSE(line.Visible());
    EXPECT_EQ(line.scene(), &scene);
    EXPECT_EQ(line.BorderColor(), 0x00FF00);
    EXPECT_EQ(line.BorderWidth(), 3);
    EXPECT_EQ(line.BorderStyle(), 2);
    EXPECT_EQ(line.DrawMode(), vbMaskPen);
    EXPECT_EQ(line.X2(), 3);
    EXPECT_EQ(&lines[3], &line);
    // Index 0 is the template itself, so loaded objects count from 1.
    EXPECT_EQ(&lines[0], &lines.tmpl());

    // A later change of the template reaches only objects loaded after it.
    lines.tmpl().setBorderColor(0x0000FF);
    EXPECT_EQ(lines.Load(1).BorderColor(), 0x0000FF);
    EXPECT_EQ(lines[3].BorderColor(), 0x00FF00);
    // The two items are objects 3 and 1; the template at index 0 adds none.
    EXPECT_EQ(scene.items().size(), 2);
}

TEST(ObjectArray, UnloadDestroysOnceAndLoadedExactlyChecksTheBlock) {
    QGraphicsScene scene;
    ObjectArray<ShapeObject> shapes(&scene);
    // loadedExactly(n) holds when objects 1 to n are loaded and no others, so an empty array
    // matches 0.
    EXPECT_TRUE(shapes.loadedExactly(0));
    EXPECT_FALSE(shapes.loadedExactly(1));
    for (int i = 1; i <= 4; ++i) shapes.Load(i);
    EXPECT_TRUE(shapes.loadedExactly(4));
    // With 1 to 4 loaded, 3 fails because object 4 is one too many, and 5 fails because object 5
    // is absent.
    EXPECT_FALSE(shapes.loadedExactly(3));
    EXPECT_FALSE(shapes.loadedExactly(5));

    shapes.Unload(2);
    shapes.Unload(2);   // not loaded: nothing
    shapes.Unload(99);  // never loaded: nothing
    EXPECT_FALSE(shapes.isLoaded(2));
    EXPECT_EQ(shapes.loadedCount(), 3);
    EXPECT_EQ(scene.items().size(), 3);
    // Objects 1, 3 and 4 remain: the highest index is still 4, but the gap at 2 breaks the block.
    EXPECT_FALSE(shapes.loadedExactly(4));
    shapes.Unload(4);
    shapes.Unload(3);
    EXPECT_TRUE(shapes.loadedExactly(1));

    shapes.Load(2);
    EXPECT_TRUE(shapes.loadedExactly(2));
    // Clearing must also take the objects out of the scene, not just forget their indexes.
    shapes.clear();
    EXPECT_TRUE(shapes.loadedExactly(0));
    EXPECT_TRUE(scene.items().isEmpty());
}

TEST(DrawingObjects, LabelSizesItselfToItsCaptionAndFont) {
    LabelObject label;
    label.setFont(ProgramFont("굴림", 9, false));
    label.setCaption("(1)");
    // A new label sizes itself without being told to: the test never turns AutoSize on before it
    // expects the width to grow.
    const double narrow = label.Width();
    label.setCaption("(100)");
    EXPECT_GT(label.Width(), narrow);
    EXPECT_GT(label.Height(), 0);
    // Once AutoSize is off, the width that was set stays at 5 even though the new caption is
    // longer.
    label.setAutoSize(false);
    label.setWidth(5);
    label.setCaption("(12345)");
    EXPECT_EQ(label.Width(), 5);

    LabelObject copy;
    copy.copyFrom(label);
    EXPECT_EQ(copy.Caption(), "(12345)");
    EXPECT_EQ(copy.Font(), label.Font());
}

TEST(DrawingObjects, CircleFitsItsBoxAndPaintsItsFill) {
    QGraphicsScene scene;
    auto* dot = new ShapeObject();
    // The scene owns the item from here on and deletes it, so the test does not.
    scene.addItem(dot);
    dot->setShape(3);
    dot->setFillStyle(0);
    dot->setFillColor(0xFF0000);  // blue
    dot->setBorderColor(0xFF0000);
    // The circle's diameter is the shorter side of the box, centred along the longer one: in a 20
    // x 10 box at x = 10 the left edge is 10 + (20 - 10) / 2 = 15.
    dot->move(10, 10, 20, 10);
    EXPECT_EQ(dot->outline(), QRectF(15, 10, 10, 10));
    const QImage image = render(scene, 40, 40);
    EXPECT_EQ(RgbFromColor(image.pixelColor(20, 15)), 0xFF0000);
    // (12, 15) lies inside the box, which starts at x = 10, but left of the circle, which starts
    // at 15.
    EXPECT_EQ(RgbFromColor(image.pixelColor(12, 15)), 0xFFFFFF);  // outside the circle
}

TEST(DrawingObjects, MaskPenCombinesThePenWithTheColorBeneath) {
    QGraphicsScene scene;
    auto* ground = new ShapeObject();
    scene.addItem(ground);
    ground->setFillStyle(0);
    ground->setFillColor(0x00FFFF);  // yellow RGB(255, 255, 0)
    ground->setBorderStyle(0);
    // The ground ends at x = 20 while the lines run from 2 to 38, so one line can be checked over
    // yellow at x = 10 and over white at x = 30.
    ground->move(0, 0, 20, 40);
    for (int mode : {vbMaskPen, vbCopyPen}) {
        auto* line = new LineObject();
        scene.addItem(line);
        line->setBorderColor(0xFF00FF);  // magenta RGB(255, 0, 255)
        line->setBorderWidth(3);
        line->setDrawMode(mode);
        const double y = mode == vbMaskPen ? 10 : 30;
        line->setLine(2, y, 38, y);
        // The lines must be painted after the ground, since the mask pen combines with what is
        // already there.
        line->setZValue(1);
    }
    const QImage image = render(scene, 40, 40);
    // Mask: magenta AND yellow = red over the yellow, magenta over white.
    EXPECT_EQ(RgbFromColor(image.pixelColor(10, 10)), 0x0000FF);
    EXPECT_EQ(RgbFromColor(image.pixelColor(30, 10)), 0xFF00FF);
    // The copy pen replaces the yellow, where the mask pen at the same x left red.
    EXPECT_EQ(RgbFromColor(image.pixelColor(10, 30)), 0xFF00FF);
}
