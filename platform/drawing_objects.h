// Drawing objects on a canvas: lines, shapes and labels with the properties
// the drawers set (X1 Y1 X2 Y2, Left Top Width Height, colours, widths,
// styles). Geometry is in picture pixels; every item sits at pos (0, 0) and
// takes no mouse input: the canvas's view gets the events.
#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QString>

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

// Border styles: 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid.
Qt::PenStyle PenStyleOf(int borderStyle);

// Draw modes of lines and shapes: copy the pen, or mask (the pen colour
// combined by AND with the colour beneath).
constexpr int vbMaskPen = 9;
constexpr int vbCopyPen = 13;

class LineObject : public QGraphicsItem {
public:
    LineObject();
    void copyFrom(const LineObject& other);

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    void setLine(double x1, double y1, double x2, double y2);

    bool Visible() const { return isVisible(); }
    void setVisible(bool v) { QGraphicsItem::setVisible(v); }
    int32_t BorderColor() const { return color_; }
    void setBorderColor(int32_t rgb);
    int BorderWidth() const { return width_; }
    void setBorderWidth(int w);
    int BorderStyle() const { return style_; }
    void setBorderStyle(int s);
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int m);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t color_ = 0;
    int width_ = 1;
    int style_ = 1;
    int drawMode_ = vbCopyPen;
};

class ShapeObject : public QGraphicsItem {
public:
    // Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
    // 5 rounded square. FillStyle: 0 solid, 1 transparent.
    ShapeObject();
    void copyFrom(const ShapeObject& other);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top, double width, double height);

    bool Visible() const { return isVisible(); }
    void setVisible(bool v) { QGraphicsItem::setVisible(v); }
    int Shape() const { return shape_; }
    void setShape(int s);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    int32_t FillColor() const { return fillColor_; }
    void setFillColor(int32_t rgb);
    int32_t BorderColor() const { return borderColor_; }
    void setBorderColor(int32_t rgb);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int DrawMode() const { return drawMode_; }
    void setDrawMode(int m);

    // The drawn outline (square and circle shapes fit into the box).
    QRectF outline() const;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int shape_ = 0;
    int fillStyle_ = 1;
    int32_t fillColor_ = 0;
    int32_t borderColor_ = 0;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int drawMode_ = vbCopyPen;
};

class LabelObject : public QGraphicsItem {
public:
    // BackStyle: 0 transparent, 1 opaque. Alignment: 0 left, 1 right, 2 centre.
    LabelObject();
    void copyFrom(const LabelObject& other);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);

    bool Visible() const { return isVisible(); }
    void setVisible(bool v) { QGraphicsItem::setVisible(v); }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    const QFont& Font() const { return font_; }
    void setFont(const QFont& f);
    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t rgb);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t rgb);
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool a);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    // A narrow rim of this colour round the glyphs (-1: none), so that text
    // over a line of its own colour stays readable.
    int32_t HaloColor() const { return haloColor_; }
    void setHaloColor(int32_t rgb);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void fit();
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    QString caption_;
    QFont font_;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    int backStyle_ = 0;
    bool autoSize_ = true;
    int alignment_ = 0;
    int32_t haloColor_ = -1;
};

// An array of drawing objects on one scene. Index 0 is the hidden template,
// owned by the array and never in the scene; Load(i) makes object i as a
// hidden copy of the template; Unload(i) destroys it (nothing when it is not
// loaded). Object j of item k with N objects per item is N * (k - 1) + j.
template <typename T>
class ObjectArray {
public:
    explicit ObjectArray(QGraphicsScene* scene) : scene_(scene), template_(std::make_unique<T>()) {
        template_->setVisible(false);
    }
    ObjectArray(const ObjectArray&) = delete;
    ObjectArray& operator=(const ObjectArray&) = delete;
    ~ObjectArray() { clear(); }

    T& tmpl() { return *template_; }
    const T& tmpl() const { return *template_; }

    bool isLoaded(int i) const {
        return i >= 1 && i < static_cast<int>(items_.size()) && items_[static_cast<size_t>(i)] != nullptr;
    }
    T& operator[](int i) {
        if (i == 0) return *template_;
        assert(isLoaded(i));
        return *items_[static_cast<size_t>(i)];
    }
    const T& operator[](int i) const {
        if (i == 0) return *template_;
        assert(isLoaded(i));
        return *items_[static_cast<size_t>(i)];
    }
    // Loading a loaded object is a bug (an item created twice); Reload says
    // that a fresh copy in its place is meant.
    T& Load(int i) {
        assert(!isLoaded(i));
        return Reload(i);
    }
    // A fresh hidden copy of the template as object i, loaded or not.
    T& Reload(int i) {
        assert(i >= 1);
        Unload(i);
        if (static_cast<int>(items_.size()) <= i) items_.resize(static_cast<size_t>(i) + 1, nullptr);
        T* item = new T();
        item->copyFrom(*template_);
        item->setVisible(false);
        scene_->addItem(item);
        items_[static_cast<size_t>(i)] = item;
        return *item;
    }
    void Unload(int i) {
        if (!isLoaded(i)) return;
        T* item = items_[static_cast<size_t>(i)];
        items_[static_cast<size_t>(i)] = nullptr;
        scene_->removeItem(item);
        delete item;
    }
    // Highest index ever loaded plus one; loop with isLoaded.
    int slots() const { return static_cast<int>(items_.size()); }
    int loadedCount() const {
        int n = 0;
        for (size_t i = 1; i < items_.size(); ++i) n += items_[i] != nullptr;
        return n;
    }
    // True when exactly the objects 1..n are loaded (debug checks).
    bool loadedExactly(int n) const {
        for (int i = 1; i < slots(); ++i)
            if (isLoaded(i) != (i <= n)) return false;
        return n < slots() || n == 0 || isLoaded(n);
    }
    void clear() {
        for (int i = 1; i < slots(); ++i) Unload(i);
        items_.clear();
    }

private:
    QGraphicsScene* scene_;
    std::unique_ptr<T> template_;
    std::vector<T*> items_;
};
