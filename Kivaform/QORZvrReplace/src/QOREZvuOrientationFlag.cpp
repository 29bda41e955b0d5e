#include "Kivaform/QORZvrReplace/QOREZvuOrientationFlag.h"

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QOREZvuOrientationFlag)
    .Kind(2)
    .Component("Kivaform")
    .Base("QORZvuOrientationFlagAdapter")
    .Extends("PRTSketch", "QORRSurImpl", "QORREdgeImpl", "QORBorderREdgeImpl", "QORWireREdgeImpl", "SketchSupport",
             "GeometricalSubElement", "EdgeFillet")
    .Answers<QORIOrientationFlag>();
