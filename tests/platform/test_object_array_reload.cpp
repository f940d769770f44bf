// Reloading an object that exists gives a fresh copy; loading it again is a
// bug that debug builds stop at; unloading one that does not exist is harmless.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include "platform/drawing_objects.h"

TEST(ObjectArray, ReloadingALoadedObjectReplacesItByAFreshCopy) {
    QGraphicsScene scene;
    ObjectArray<ShapeObject> shapes(&scene);
    shapes.tmpl().move(1, 2, 3, 4);
    ShapeObject& first = shapes.Load(2);
    first.move(10, 20, 30, 40);
    first.setVisible(true);

    const ShapeObject& again = shapes.Reload(2);
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_FALSE(again.Visible());
    EXPECT_EQ(again.Left(), 1);
    EXPECT_EQ(again.Height(), 4);
    EXPECT_EQ(shapes.loadedCount(), 1);

    shapes.Unload(5);
    shapes.Unload(1);
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_TRUE(shapes.isLoaded(2));
}

TEST(ObjectArray, LoadingALoadedObjectIsCaughtInDebugBuilds) {
    QGraphicsScene scene;
    ObjectArray<ShapeObject> shapes(&scene);
    shapes.Load(2);
    EXPECT_DEBUG_DEATH(shapes.Load(2), "isLoaded");
    EXPECT_EQ(scene.items().size(), 1);
}
