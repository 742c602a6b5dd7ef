#pragma once
// HP-GL/2's encoded polylines (PE): coordinates packed as base-64 digits in 8-bit bytes
// (or base-32 in 7-bit ones after the '7' flag), least significant digit first, the lowest
// bit of each number its sign. Flags: ':' pen number, '<' the next point is a move with
// the pen up, '>' fractional binary bits of the values that follow, '=' the next point is
// absolute (points are relative to the one before otherwise). Other bytes are ignored.

#include <functional>
#include <string_view>

namespace host::geo {
class HpglPlotter;

// DrawEncoded(data, plotter, atPoint) -> 1 when a line was drawn, 0 when the pen only moved,
// -1 when a value is beyond +-2^30 (the file is refused). Values are in current units;
// atPoint is called at each point the pen goes to (SM draws its symbol there). It stops
// early once the plotter holds more than MaxImportPoints() points (the caller refuses).
int DrawEncoded(std::string_view data, HpglPlotter& plotter, const std::function<void()>& atPoint);
}  // namespace host::geo
