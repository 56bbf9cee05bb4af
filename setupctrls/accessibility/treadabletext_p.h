#pragma once

class QWidget;

// Makes a window that is shown and hidden again and again readable by a
// screen reader each time it is shown, and its read-only texts readable
// line by line.
class TReadableText {
public:
    // A read-only text gets a caret that the arrow keys move, so that a
    // screen reader says the line, word or character it reaches; typing
    // still changes nothing. `text` is a QPlainTextEdit or QTextEdit.
    static void WithCaret(QWidget *text);
    // Called as `window` is about to show. A screen reader keeps what it
    // learnt of a window while it was hidden, and Qt tells it only that the
    // window is showing, not that it is visible again: the screen reader's
    // review of the window then finds nothing on screen. The window and its
    // controls are made known anew, so that they are asked afresh.
    static void Renew(QWidget *window);
};
