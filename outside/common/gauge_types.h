// The gauge types of the standards catalogue that the two outside stand-ins
// (gauge library and text library) serve, shared by both: a plain gauge of
// the system of limits and fits or a metric thread gauge, and which of the
// type's catalogue kinds is the plug (an outer size: shaft fields, external
// threads) and which the ring (an inner size: hole fields, internal
// threads); -1 when the type has no such kind. A type with both lists the
// plug first in its kind menu, as the catalogue's kind positions do.
#pragma once

namespace outside {

enum class Family { plain, thread };
struct GaugeType {
  int type;
  Family family;
  int plug_kind;
  int ring_kind;
};
inline constexpr GaugeType gauge_types[] = {
    // Plain gauges: ISO 286 (plug and ring), the plug gauges of ISO 1938,
    // DIN 7150-2, JIS B 7420 and the company norm, and their ring gauges.
    {223, Family::plain, 4, 1},
    {265, Family::plain, 0, -1},
    {266, Family::plain, 0, -1},
    {209, Family::plain, 0, -1},
    {226, Family::plain, 0, -1},
    {204, Family::plain, 0, -1},
    {260, Family::plain, 0, -1},
    {267, Family::plain, -1, 6},
    {268, Family::plain, -1, 6},
    {212, Family::plain, -1, 6},
    {255, Family::plain, -1, 6},
    {220, Family::plain, -1, 6},
    // Metric thread gauges (ISO 1502, DIN 13-17, GOST 24997, JIS B 0251) and
    // metric threads (ISO 965-1, DIN 13-15, GOST 16093), one start and more.
    {210, Family::thread, 0, 1},
    {211, Family::thread, 0, 1},
    {251, Family::thread, 0, 1},
    {252, Family::thread, 0, 1},
    {271, Family::thread, 0, 1},
    {272, Family::thread, 0, 1},
    {202, Family::thread, 0, 1},
    {221, Family::thread, 0, 3},
    {222, Family::thread, 0, 3},
    {249, Family::thread, 0, 3},
    {250, Family::thread, 0, 3},
    {269, Family::thread, 0, 3},
    {270, Family::thread, 0, 3},
};

// The entry of a gauge type, or null for a type the stand-ins do not serve.
inline const GaugeType* gauge_type(int type) {
  for (const GaugeType& g : gauge_types)
    if (g.type == type) return &g;
  return nullptr;
}

// Whether a kind of the gauge type is its ring (an inner size); a kind that
// is neither of the type's two counts as the one the type has.
inline bool ring_kind(const GaugeType& g, int kind) {
  if (kind == g.ring_kind) return true;
  if (kind == g.plug_kind) return false;
  return g.plug_kind < 0;
}

}  // namespace outside
