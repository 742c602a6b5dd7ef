#pragma once
// A bit of the controller's 16-bit input or output port with its invert flag: a number
// outside 0 to 15 is a signal that is not used; with the flag 0 the active level is 1,
// with the flag non-zero it is 0.

#include <cstdint>

inline bool IsPortBit(int bit) { return bit >= 0 && bit <= 15; }

// Whether bit (0 to 15) of image is at its active level.
inline bool IsPortBitActive(uint16_t image, int bit, int invert) {
  const bool set = (image & (1u << bit)) != 0;
  return invert ? !set : set;
}

// image with bit (0 to 15) put at its active or its inactive level.
inline uint16_t WithPortBitLevel(uint16_t image, int bit, int invert, bool active) {
  const uint16_t mask = static_cast<uint16_t>(1u << bit);
  const bool set = active == (invert == 0);
  return static_cast<uint16_t>(set ? image | mask : image & ~mask);
}
