#pragma once
// Resolution in the live part of what a decoder read: a label as a face or an edge, a naming reference as the
// B-rep feature it describes. A refusal is any host error; the answer is the number of cells resolved.

#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORString.h"
#include "tests/Fuzz/Support/Fuzz.h"

namespace Fuzz {

/// A B-rep feature made from a label by the live part's factory, on the pad (`dimension` 2, a face) or on the
/// part's last shape (1, an edge), and resolved.
int ResolveLabel(const QORUnicodeString& label, short dimension);
/// A B-rep feature made from a naming reference on the part's last shape, and resolved.
int ResolveNamingReference(QORNamingReference* reference);

}  // namespace Fuzz
