#include "ui/resources.h"

struct ResourceTable {};

const ResourceTable* TavrelResources() {
  static const ResourceTable s_table;
  return &s_table;
}
