/*
 * Maps 16 palette indexes to fixed RGB colours, and appends runs by setting the selection format
 * before inserting the text.
 */
#include "common/palette.h"
#include "platform/richtextbox.h"

namespace report {

QColor paletteColor(int index) {
    static const QColor table[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    if (index < 0 || index > 15)
        return table[0];
    return table[index];
}

void addRun(vb::RichTextBox& box, const QString& text, bool bold, const QColor& color,
            double size) {
    box.setSelBold(bold);
    box.setSelColor(color);
    // A size of 0 or less leaves the font size unchanged, so the run keeps the size that came
    // before it.
    if (size > 0)
        box.setSelFontSize(size);
    box.setSelText(text);
}

} // namespace report
