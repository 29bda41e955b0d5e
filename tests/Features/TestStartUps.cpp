// The start-ups of the feature tests, as a library declares its catalog.

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"

QOR_DECLARE_STARTUPS(
    FeatureTests, {"TestFeature", "", "", "", {}},
    {"Body", "", "", "TestFeature", {{"_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral}}},
    {"Pad", "", "", "TestFeature", {}}, {"Pocket", "", "", "Pad", {}}, {"Hole", "", "", "TestFeature", {}},
    {"Plane", "", "", "TestFeature", {}}, {"Solid", "", "", "TestFeature", {}},
    {"Open_body", "WFSTool", "WFSTool", "Body", {{"_Type", QORAttr::Integer, 0, QORAttr::Neutral}}});
