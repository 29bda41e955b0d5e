#pragma once
// What the feature modeler asks, by name, of the B-rep features it has just made available in a container.

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/BRepFeatures/QORIZviPrtContClean.h"

/// Makes every contract B-rep feature of the sequence build its delegate, by asking it for its contract; the
/// status of the last step performed, E_FAIL for a null container or an empty sequence.
HRESULT QORZvrInitBrepFtrDelegate(const QORIContainer_var& container, const _SEQUENCE_QORBaseUnknown_ptr& objects);

/// With "SPECLIST_AS_ARRAY_ON" set, switches the "_SpecList" of the supports and limits that the element
/// descriptions of each B-rep feature of the sequence point at to array storage; S_OK, E_FAIL for a null
/// container.
HRESULT QORZvrInitLocFeatBehaviour(const QORIContainer_var& container, const _SEQUENCE_QORBaseUnknown_ptr& objects);
