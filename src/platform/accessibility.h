#pragma once
// What screen readers are told of the windows where Qt's own interfaces fall short:
// - a pick list is named by its label (its accessible name or its buddy), never by the
//   entry it shows, which is its value;
// - a label that shows a picture or no text, and a plain frame or widget that holds
//   nothing read (a frame of lines, an empty holder), is left out of the tree its parent
//   gives screen readers (Qt lists every child widget, so only the parent's interface can
//   leave one out);
// - a label that takes the keyboard (ClickLabel::setKeyboardPress) is a button whose press
//   is its click.
// A widget with an accessible name of its own, or one that takes the focus, is always read.

class QWidget;

namespace vb {

// Puts the interfaces above in front of Qt's own. Once a QApplication exists; again does
// nothing. The form runtime calls it for the first window.
void installAccessibility();

// Whether screen readers are not given w, which has no accessible name of its own and does
// not take the focus: a label that shows a picture or no text and holds no widget, or a
// plain QWidget, QFrame or untitled QGroupBox whose child widgets are all unread.
bool isUnread(const QWidget* w);

} // namespace vb
