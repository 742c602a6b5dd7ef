#pragma once
// The command list of the simulated controller: delays, entity trees to mark (copied when
// queued, with the pen and the pen's speed of each curve) and jumps, and the time the
// laser head takes over them.

#include <cstdint>
#include <string>
#include <vector>

#include "seam/host_geom.h"

class CEntity;

namespace device {
struct MarkedCurve {
  int pen = 0;
  double speed = 0;  // drawing units per second, of the pen when queued
  int loops = 1;     // times the curve is marked
  std::vector<Pt2d> points;
  double length = 0;  // of the segments between its points, in order
};

// One entity tree as the controller took it.
struct MarkedEnt {
  uint16_t kind = 0;  // of the tree's root
  std::u16string name;
  int pen = 0;
  size_t points = 0;  // in all its curves
  std::vector<MarkedCurve> curves;
  bool bWillChange = false;  // holds content that regenerates from part to part
};

struct ListItem {
  enum Kind { Delay, Mark, Jump } kind = Delay;
  int delayMs = 0;
  MarkedEnt ent;  // Mark
  Pt2d to;        // Jump
};

// Limits of the list: more is refused with code 10 (list full).
constexpr size_t kMaxListItems = 100000;
constexpr size_t kMaxListPoints = 4000000;

// CopyEntity(entity, dx, dy, matrix, ent, summary) -> 0 when ent holds the curves of the
// tree that are marked (contours of a hatch group only when it marks them; its hatch lines
// always), each point mapped by matrix (when given) and then moved by (dx, dy); 2 when a
// point is not finite or a pen's speed is not usable; 10 over kMaxListPoints. Whatever the
// result, summary holds EntitySummaryJson(&entity), made on the same walk of the tree.
int CopyEntity(const CEntity& entity, double dx, double dy, const CMatrix2d* matrix,
               MarkedEnt& ent, std::string& summary);
// WillChange(entity) -> true when the tree holds a text with variable content or an entity
// that regenerates.
bool WillChange(const CEntity& entity);
// EntitySummaryJson(entity) -> {"kind":K,"name":"N","pen":P,"points":N,"curves":C,
// "length":L,"extent":[xmin,ymin,xmax,ymax]} of the tree as it is (all its curves): the
// length of its curves and the box around them in drawing units (extent null when it has
// no points); null gives null.
std::string EntitySummaryJson(const CEntity* entity);

// ItemMs(item, head, jumpSpeed) -> the milliseconds the laser head takes over item
// starting at head, which then holds where it stops. Marking goes at each curve's speed,
// travel between curves and jumps at jumpSpeed (units/s).
double ItemMs(const ListItem& item, Pt2d& head, double jumpSpeed);
}  // namespace device
