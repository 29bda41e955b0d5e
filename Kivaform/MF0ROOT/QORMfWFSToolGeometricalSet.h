#pragma once
// Tells other code what kind of set a geometrical set is: every one answers `QORIZviGeometricalSet`, an
// unordered one `QORIZviNonOrderedGeometricalSet` and an ordered one `QORIZviOrderedGeometricalSet`. Its
// type is the one `QORIWFSTool` gives.
//
// A code extension of the late type "WFSTool".

#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviNonOrderedGeometricalSet.h"
#include "Host/Modeler/Bodies/QORIZviOrderedGeometricalSet.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfWFSToolGeometricalSet : public QORIZviGeometricalSet,
                                   public QORIZviNonOrderedGeometricalSet,
                                   public QORIZviOrderedGeometricalSet {
  QOR_CLASS(QORMfWFSToolGeometricalSet);
};

/// 1 for `QORIZviNonOrderedGeometricalSet` unless the object's set type is ordered; 0 for other interfaces.
int QORZvrNonOrderedGeometricalSetPreCond(QORBaseUnknown* object, const QORIID& iid);
/// 1 for `QORIZviOrderedGeometricalSet` when the object's set type is ordered; 0 otherwise.
int QORZvrOrderedGeometricalSetPreCond(QORBaseUnknown* object, const QORIID& iid);
