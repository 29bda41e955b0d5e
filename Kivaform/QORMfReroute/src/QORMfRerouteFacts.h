#pragma once
// Facts about features that several steps of the reroute ask: whether a feature is the synchronise clone
// of another, whether a B-rep feature is of the classic kind, what a support stands on, and which roles
// reroute a label.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORString.h"

/// The attribute of a synchronise clone that holds the feature it was cloned from.
inline constexpr const char* kRerouteSyncSpecAttribute = "_rerouteSyncSpec";

/// The feature the synchronise clone was cloned from; empty for a feature that is no synchronise clone.
QORISpecObject_var QORMfRerouteSyncSourceOf(const QORISpecObject_var& feature);

/// Whether the object is a classic B-rep feature.
bool QORMfRerouteIsClassicBRep(const QORBaseUnknown_var& object);

/// The geometrical element a support candidate stands for: a shape feature is no geometrical element, its
/// result is, and a support moved onto the shape feature rests on that result. Any other object stands for
/// itself.
QORBaseUnknown_var QORMfRerouteSupportGeometry(const QORBaseUnknown_var& object);

/// Whether the role reroutes a label: "label", "labelNsupport", "labelNbridge", "labelNsupportNbridge".
bool QORMfRerouteIsLabelRole(const QORUnicodeString& role);
