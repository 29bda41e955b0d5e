/*
 * Registers the listener class and extends pads, points and surfaces with the test visualization.
 */
#include "NotifierTestSupport.h"

#include "Workbench/Features/WbNames.h"

QOR_REGISTER(NotifierTestListener);
QOR_REGISTER(NotifierTestVisu)
    .Kind(2)
    .Base("QORMuiGeomVisu")
    .Extends(Workbench::kPadType, Workbench::kPointType, Workbench::kSurfaceType)
    .Answers<QORI3DGeoVisu>();
