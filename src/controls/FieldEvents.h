#pragma once
// What the edit fields share in front of Qt: which key events reach their key
// filter at all, the key test of the event being handled, and the numeric
// fields' filter.
#include <QString>
#include <string>

#include "model/fields/FieldKeys.h"

class QKeyEvent;
class QWidget;

namespace FieldEvents {

// Modifier keys alone, and the Edit menu's commands (copy, cut, paste, select
// all, undo, redo), never reach a field's key filter: they are no typed keys.
bool BypassesFilter(const QKeyEvent& event);

// The program's key codes tested against the key event being handled.
FieldKeys::KeyTest KeyTestOf(const QKeyEvent& event);

bool IsTab(const QKeyEvent& event);

// The numeric fields' key filter on a key press: a refused key beeps; with
// `tabEndsEditing`, Tab and keypad Enter take the window's focus away first
// (the field's lost-focus sequence runs). True when the event is done with and
// must not reach the line edit: a refused key, or a Tab whose work, ending
// the edit, is done (handing it on would move the focus to the window's first
// control).
bool FilterNumberKey(QWidget* field, QKeyEvent& event, bool acceptPoint, bool tabEndsEditing);

// Takes the keyboard focus from the field's window; its focus-out has run when
// this returns.
void ClearWindowFocus(QWidget* field);

inline std::string Utf8(const QString& text) { return text.toStdString(); }
inline QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace FieldEvents
