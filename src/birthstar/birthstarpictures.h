#pragma once
// The Birth Star input window's decorative picture, painted here.

#include <QPixmap>
#include <QSize>

namespace birthstar {

// A crescent Moon among stars on a night sky.
QPixmap decorativePicture(const QSize& size);

} // namespace birthstar
