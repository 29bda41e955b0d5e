#include "tests/MF0ROOT/NewPartFixture.h"

QOR_REGISTER(NewPartTestRules)
    .Kind(4)
    .Extends("MechanicalPart", "MechanicalTool", "HybridBody", "WFSTool", "ToolBox")
    .Answers<QORIZviAggregationRules>();
