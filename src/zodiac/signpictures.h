#pragma once
// The twelve Western sign pictures, painted here: each sign's glyph in white on a
// disc in the colour of the sign's element.

#include <QPixmap>

namespace zodiac {

// Picture of sign position 1..12 (Aries .. Pisces); a null pixmap for any other.
QPixmap starSignPicture(int position, int size = 128);

} // namespace zodiac
