#pragma once
// Link detection for rich-text boxes: web addresses are shown as links and a
// left-button press on one opens it in the browser. One box is hooked at a time.

namespace vb { class RichTextBox; }
class QWidget;

namespace modRTB {

void EnableUrlDetect(vb::RichTextBox* box, QWidget* form);
void DisableUrlDetect();
// The box hooked now, or null.
vb::RichTextBox* hookedBox();

} // namespace modRTB
