#include "platform/icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon SvgIcon(const QString& resource) {
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return QIcon();
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon ThemeIcon(const QString& name, const QString& fallbackResource) {
    // A theme may name a picture it cannot draw (an SVG without the image
    // plugin): only a picture that comes out counts.
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull() && !themed.pixmap(24, 24).isNull()) return themed;
    return SvgIcon(fallbackResource);
}
