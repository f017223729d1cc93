#pragma once
// The style the program runs with: the platform's default style, unchanged, except that the
// tool bar and menu bar overflow arrows are read from their image files only when first
// drawn. The default style reads them as soon as a menu bar is built, and reading a
// picture file by its suffix makes Qt load every image-format plugin first.

#include <QProxyStyle>

namespace vb {

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();  // over the style the application would use by default
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Makes AppStyle the application's style. Call before the first widget is built.
void installAppStyle();

} // namespace vb
