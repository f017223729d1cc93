#pragma once
// The shell's own pictures, painted here. Each picture (kind and size) is painted once;
// later calls return shared copies of it.

#include <QIcon>
#include <QPixmap>

namespace shell {

// The program icon.
QPixmap programIcon(int size = 64);
QIcon programWindowIcon();
// The icon of reading index 0..4 (main-window button order).
QPixmap readingIcon(int index, int size = 40);
// The About window's logo.
QPixmap logoPicture(int width = 96, int height = 96);

} // namespace shell
