#pragma once
// What the sources of the user-feature external view share: sets of features keyed by their identity,
// lists made on first use, and the views of other features.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Product/QORIUdfExternalView.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"

namespace QORZvrUdfViews {

/// A set of features by identity; it holds no reference, the document keeps them alive.
std::unique_ptr<QORSysSimpleHashTable> NewFeatureSet(int size);
bool InSet(const QORSysSimpleHashTable* set, const QORBaseUnknown_var& object);
void PutInSet(QORSysSimpleHashTable& set, const QORBaseUnknown_var& object);
void TakeOutOfSet(QORSysSimpleHashTable& set, const QORBaseUnknown_var& object);
/// The member at a position of the set's storage, from 0.
QORISpecObject_var SetMember(const QORSysSimpleHashTable& set, int position);

/// Appends to a list made when it is still null.
void AppendMakingList(std::unique_ptr<QORListValQORISpecObject_var>& list, const QORISpecObject_var& feature);

inline QORIUdfExternalView_var ViewOf(const QORBaseUnknown_var& object) { return As<QORIUdfExternalView>(object); }

}  // namespace QORZvrUdfViews
