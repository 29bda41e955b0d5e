#pragma once
// The access of a feature's result that stands for an access of another result: the reroute asks it of the
// old and new elements of a packet on their supports.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

/// The access type in which equivalent accesses are compared: the accesses' own.
inline constexpr QORMfBRepType kRerouteEquivalentMode = MfDefaultBRepType;

/// The access's one equivalent on the feature, or the first of several that all designate one element, in
/// `equivalent`; E_FAIL with it empty otherwise.
HRESULT QORMfRerouteEquivalentAccessOnFeature(const QORIBRepAccess_var& access, const QORISpecObject_var& feature,
                                              QORIBRepAccess_var& equivalent);

/// An element of a packet as the access equivalent to it on the support, else as it was given.
QORBaseUnknown_var QORMfRerouteSelectionOnFeature(const QORBaseUnknown_var& element, const QORISpecObject_var& support);
