#pragma once
// A key held down presses a button once. While Return, keypad Enter or Space is held down,
// the key repeats; a repeat never presses a push, tool, check or option button, a label that
// takes the keyboard, or a window's or dialog's default button, in any window of the program,
// Qt's own message boxes and dialogs included: such a repeat is dropped, and a new press
// needs the key released first. Whatever else takes those keys keeps their repeats: a held
// Return in a multi-line box types line after line.
//
// Qt marks a repeat (QKeyEvent::isAutoRepeat), but under X11 not every one: the X server
// sends a held key as a release and a press at the same instant, and Qt marks the pair as a
// repeat only where the press has already arrived when it reads the release. A press of a
// key at the very time of the same key's release is taken here for the repeat it is.

namespace vb {

// Puts the rule above in place for the whole application. Once a QApplication exists; again
// does nothing. The form runtime calls it for the first window.
void installHeldKeys();

} // namespace vb
