// A model store sized with small capacities, so a test can see every record.
#pragma once

#include "model/ModelStore.h"

inline void SizeSmallStore(ModelStore& s, int nodes = 10, int discontinuities = 4) {
    s.Cfg = Capacities{};
    s.Cfg.MaxNodes = nodes;
    s.Cfg.MaxElements = 12;
    s.Cfg.MaxSprings = 4;
    s.Cfg.MaxMaterials = 4;
    s.Cfg.MaxSupports = 4;
    s.Cfg.MaxDiscontinuities = discontinuities;
    s.Cfg.MaxJointLoads = 6;
    s.Cfg.MaxElementLoads = 8;
    s.Cfg.MaxFabricationErrors = 4;
    s.Cfg.MaxTemperatures = 6;
    SizeModelStore(s);
}
