#pragma once
// Where two elements stand in the part's feature order, and the features that absorb an element: the
// position rules shared by the choice of pointings, the reroute of sub-elements and the cut of links.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// The position of `second` relative to `first`: above 0 after it, below 0 before it, 0 when they are not
/// separated (one holds the other). E_FAIL when the two cannot be compared. `mode` 1 is the plain order, 2
/// keeps to mechanical roots, 3 also puts a sketch at the place of the feature that holds it; with
/// `followSupport` a B-rep feature of a result set stands at the place of its support.
HRESULT ComputeRelativePosition(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second, int& position,
                                int mode, int followSupport);

/// Whether `element` lies after `reference` and after every feature that absorbs it (with `absorbing`,
/// unless the role is a label or the link is not ordered): the position's result, `ok` the verdict.
HRESULT CheckPointingPosition(const QORBaseUnknown_var& reference, const QORUnicodeString& role,
                              const QORBaseUnknown_var& element, int absorbing, int mode,
                              const QORListValQORBaseUnknown_var* destroyed, int& ok);

/// The features that absorb `element`; one that the calling operation destroys stands for its own.
HRESULT CollectAbsorbings(const QORBaseUnknown_var& element, const QORListValQORBaseUnknown_var* destroyed,
                          QORListValQORBaseUnknown_var& absorbings);

/// True unless the role is a label or `element` says that its link under `role` is not ordered: the links
/// whose absorbing features count for the position.
bool TestsAbsorbings(const QORUnicodeString& role, const QORBaseUnknown_var& element);

/// True when `element` lies after one of the features that absorb `reference`.
bool LiesAfterAnAbsorbing(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& element,
                          const QORListValQORBaseUnknown_var* destroyed, int mode);
