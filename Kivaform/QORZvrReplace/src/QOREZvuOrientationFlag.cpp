// The registration of the orientation flag on sketches, faces, edges and the B-rep features that stand for
// them.

#include "Kivaform/QORZvrReplace/QOREZvuOrientationFlag.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QOREZvuOrientationFlag)
    .Kind(2)
    .Component("Kivaform")
    .Base("QORZvuOrientationFlagAdapter")
    .Extends("PRTSketch", "QORRSurImpl", "QORREdgeImpl", "QORBorderREdgeImpl", "QORWireREdgeImpl", "SketchSupport",
             "GeometricalSubElement", "EdgeFillet")
    .Answers<QORIOrientationFlag>();
