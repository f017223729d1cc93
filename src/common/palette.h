#pragma once
// The 16-colour text palette that coloured report runs name by index, and a
// small helper to append runs to a rich-text box.

#include <QColor>
#include <QString>

namespace vb { class RichTextBox; }

namespace report {

// Colour index 0..15 of the text palette; an index outside gives black.
QColor paletteColor(int index);

// Appends one run: bold and colour first, then the text at the insertion point.
void addRun(vb::RichTextBox& box, const QString& text, bool bold, const QColor& color,
            double size = 0);
inline void addRun(vb::RichTextBox& box, const QString& text, bool bold, int paletteIndex) {
    addRun(box, text, bold, paletteColor(paletteIndex));
}

} // namespace report
