#pragma once

#include <QFont>

// The kit's text face at a size in points. Layout works in points, so the
// size is set in the layout's units (pixels), independent of screen density.
QFont systemFont(qreal pointSize);
