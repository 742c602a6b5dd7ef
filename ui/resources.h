#pragma once
// The plug-in's own dialog templates and icons.

struct ResourceTable;

const ResourceTable* TavrelResources();
