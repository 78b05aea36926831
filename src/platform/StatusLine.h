// The one line of progress a run may draw on standard error when that is a
// terminal. Whatever else writes to standard error clears it first, so that
// no message lands on the end of a half-drawn line.
#pragma once

#include <string>

namespace platform {

bool StandardErrorIsTerminal();
// A line of progress may be drawn: standard error is a terminal, and TERM
// names one that can move to the start of a line and clear it (set, and
// not "dumb").
bool StatusLineWanted();
// Draws text in place of the line; the same text is not drawn again.
void DrawStatusLine(const std::string& text);
// Removes the line, when one is drawn.
void ClearStatusLine();

} // namespace platform
