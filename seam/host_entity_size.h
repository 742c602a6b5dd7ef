#pragma once
// The sizes of the host's entity classes on the 32-bit target, in bytes: what memory the
// host's allocator gives for an entity the plug-in has the host make, as the host's compiler
// takes them from the class declarations. Ours are the simulated host's layouts, which it
// holds by static_assert; the real host's headers give the real ones.
enum HostEntitySize : unsigned {
  HOST_SIZE_ENTITY = 96,
  HOST_SIZE_ENT_GROUP = 96,
  HOST_SIZE_ENT_CURVE2D = 152,
  HOST_SIZE_ENT_HATCH_GROUP = 224,
  HOST_SIZE_ENT_TEXT = 216,
  HOST_SIZE_ENT_VECTOR_FILE = 216,
};
