#pragma once
// Link detection for rich-text boxes: web addresses are shown as links and a
// left-button press on one opens it in the browser. One box is hooked at a time.
// Links are shown through the paragraphs' layouts, over the text's own formats,
// and are found again within each change of the text, before the change is laid
// out: the document itself, its undo history and what is saved of it stay as
// they would be without detection, and every edit, undo and redo shows its links
// as soon as it is done.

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

// The hooked box's link scans since it was hooked: one per change of its text,
// over the paragraphs the change touches, each from the start of the first word
// the change touches to the end of the last.
struct ScanStats {
    int scans = 0;
    int blocks = 0;         // paragraphs scanned, all scans together
    qint64 characters = 0;  // characters scanned, all scans together
};
ScanStats scanStats();

} // namespace modRTB
