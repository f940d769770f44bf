/*
 * Renders a rectangle of the board's scene onto a white image, one pixel per scene unit, and saves
 * it as a PNG before handing the image back.
 */
#include "tests/symbols/symbol_board_fixture.h"

#include <QDir>
#include <QPainter>

#include <cstdlib>

QImage grab_board(frmInp* board, const QRectF& source, const QString& name) {
    QImage image(source.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    board->Scene->render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    image.save(QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name + ".png"));
    return image;
}
