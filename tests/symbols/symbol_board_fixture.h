// A loaded input board on which supports and springs are added the way the
// support dialog adds them: the record, its object block, then a draw in the
// add-support mode.
#pragma once

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdlib>
#include <vector>

#include "board/board_fixture.h"
#include "support/store_builder.h"
#include "symbols/symbols.h"

struct Segment {
    double x1, y1, x2, y2;
};

struct Corner {
    double left, top;
};

inline ::testing::AssertionResult same_line(const LineObject& line, const Segment& s) {
    if (line.X1() == s.x1 && line.Y1() == s.y1 && line.X2() == s.x2 && line.Y2() == s.y2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line (" << line.X1() << ", " << line.Y1() << ")-(" << line.X2()
                                         << ", " << line.Y2() << "), expected (" << s.x1 << ", " << s.y1
                                         << ")-(" << s.x2 << ", " << s.y2 << ")";
}

class SymbolBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        set_origin(100, 200);
    }

    void set_origin(double x, double y) {
        Store.BoardOriginX = x;
        Store.BoardOriginY = y;
    }

    int node_at(double x, double y) {
        add_node(x, y);
        return Store.NodeCount;
    }

    int add_support(int node, int fixX, int fixY, int fixR, int dir) {
        const int k = StoreBuilder(Store).support(node, fixX, fixY, fixR);
        Store.SupportDir[k] = dir;
        LoadSupportObjects(k);
        Store.EditMode = ModeAddSupport;
        DrawSupports();
        return k;
    }

    int add_spring(int node, double kx, double ky, double kr, int sideX, int sideY, int sideR) {
        const int k = StoreBuilder(Store).spring(node, kx, ky, kr);
        Store.SpringSideX[k] = sideX, Store.SpringSideY[k] = sideY, Store.SpringSideR[k] = sideR;
        LoadSpringObjects(k);
        Store.EditMode = ModeAddSupport;
        DrawSpring();
        return k;
    }

    LineObject& supp_line(int k, int j) { return board->linSupp[8 * (k - 1) + j]; }
    ShapeObject& roller(int k, int j) { return board->shpRoll[2 * (k - 1) + j]; }
    LineObject& spring_line(int k, int slot) { return board->linSpr[27 * (k - 1) + slot]; }
    ShapeObject& spring_circle(int k, int i) { return board->shpSpr[3 * (k - 1) + i]; }

    // Gives line slots first..last and both rollers of support k a state no
    // drawer writes, to see that they are left alone.
    void mark_support_block(int k, int firstLine) {
        for (int j = firstLine; j <= 8; ++j) {
            supp_line(k, j).setLine(1, 2, 3, 4);
            supp_line(k, j).setBorderWidth(5);
            supp_line(k, j).setVisible(true);
        }
        for (int j = 1; j <= 2; ++j) {
            roller(k, j).move(1, 2, 3, 4);
            roller(k, j).setVisible(true);
        }
    }
    bool line_marked(int k, int j) {
        const LineObject& l = supp_line(k, j);
        return l.X1() == 1 && l.Y1() == 2 && l.X2() == 3 && l.Y2() == 4 && l.BorderWidth() == 5 && l.Visible();
    }
    bool roller_marked(int k, int j) {
        const ShapeObject& r = roller(k, j);
        return r.Left() == 1 && r.Top() == 2 && r.Width() == 3 && r.Height() == 4 && r.Visible();
    }
    bool support_hidden(int k) {
        for (int j = 1; j <= 8; ++j)
            if (supp_line(k, j).Visible()) return false;
        return !roller(k, 1).Visible() && !roller(k, 2).Visible();
    }
};

// The board's picture over `source` (picture pixels), as the screen shows it.
// Saved as a PNG under VARKEL_SCREENSHOT_DIR (else the temporary folder).
inline QImage grab_board(frmInp* board, const QRectF& source, const QString& name) {
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    board->Scene->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    image.save(QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name + ".png"));
    return image;
}
