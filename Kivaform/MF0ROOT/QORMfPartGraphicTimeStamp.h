#pragma once
// The part's graphic modification stamp: the time of the last change of what the part shows, kept in
// its attribute "ShowNoShowStamp".

#include <cstdint>

#include "Host/Features/QORISpecObject.h"

/// Stamps the part with the modeler's clock, adding the attribute on the first stamp. `flag` is not used.
void QORMfPartGraphicModification(const QORISpecObject_var& part, unsigned char flag);
/// The stamp of the part, in seconds since the epoch; -1 for no part or a part never stamped. 64 bits wide, as
/// the attribute stores it, so that a time after 2038 is not cut.
std::int64_t QORMfPartGraphicTimeStamp(const QORISpecObject_var& part);
