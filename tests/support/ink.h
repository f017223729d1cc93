#pragma once
// Reading dark text on a light ground from pictures in tests.

#include <QColor>
#include <QImage>

// Whether the pixel at (x, y) is ink: darker than a mid grey.
inline bool inked(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 136;
}
