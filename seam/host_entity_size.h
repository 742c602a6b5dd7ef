#pragma once
// The sizes of the host's entity classes on the 32-bit target, in bytes: what memory the
// host's allocator gives for an entity the plug-in has the host make, as the host's compiler
// takes them from the class declarations. Ours are the simulated host's layouts, which it
// holds by static_assert; the real host's headers give the real ones.
enum HostEntitySize : unsigned {
  HOST_SIZE_ENTITY = 104,
  HOST_SIZE_ENT_GROUP = 104,
  HOST_SIZE_ENT_CURVE2D = 160,
  HOST_SIZE_ENT_HATCH_GROUP = 232,
  HOST_SIZE_ENT_TEXT = 224,
  HOST_SIZE_ENT_VECTOR_FILE = 224,
};

// The host's own part of a node and of a curve: an opaque block of this many bytes (aligned
// to 8) that the simulated host's state fills, on the 32-bit target and on a 64-bit build.
enum HostPrivateSize : unsigned {
  HOST_PRIVATE_ENTITY = sizeof(void*) == 4 ? 96 : 120,
  HOST_PRIVATE_ENT_CURVE2D = sizeof(void*) == 4 ? 56 : 64,
};
