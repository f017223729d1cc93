#pragma once
// Link detection for rich-text boxes: web addresses are shown as links and a
// left-button press on one opens it in the browser. One box is hooked at a time.
// Marking a link is no undo step of its own: undo and redo take it with the edit
// it marks, and typing undoes in the steps it would without detection.

#include <QString>
#include <vector>

namespace vb { class RichTextBox; }
class QWidget;

namespace modRTB {

void EnableUrlDetect(vb::RichTextBox* box, QWidget* form);
void DisableUrlDetect();
// The box hooked now, or null.
vb::RichTextBox* hookedBox();

// A web address in a line of text: where it starts, how many characters are
// shown as the link, and what a press on it opens (the shown text, with
// "https://" before an address that starts with "www.").
struct Link {
    int start = 0;
    int length = 0;
    QString target;
};
// The links of one line. An address starts with "http://", "https://" or "www."
// and ends before the first space, format or control character, '<', '>' or '"';
// punctuation at its end is not part of it. Only an address that the browser may
// open, with something after its start and at most 1023 characters, is a link.
std::vector<Link> findLinks(const QString& line);

// The hooked box's link scans since it was hooked: changes to its text are
// gathered and scanned once per pass of the event loop, over the paragraphs
// that changed, each from the start of the first word the change touches to the
// end of the last.
struct ScanStats {
    int scans = 0;
    int blocks = 0;         // paragraphs scanned, all scans together
    qint64 characters = 0;  // characters scanned, all scans together
};
ScanStats scanStats();

} // namespace modRTB
