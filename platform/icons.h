// Pictures for buttons and menu items, drawn from the program's own SVG
// resources, or taken from the desktop's icon theme where a standard picture
// fits and the theme has one.
#pragma once

#include <QIcon>
#include <QString>

// The SVG resource drawn at the sizes buttons ask for; empty when the
// resource is missing.
QIcon SvgIcon(const QString& resource);

// The theme's picture of that freedesktop name when the theme can draw one,
// else the resource.
QIcon ThemeIcon(const QString& name, const QString& fallbackResource);
