#pragma once
// What the navigation services share between their sources: the questions they ask of one feature about its
// inputs, and the step from a feature to the next one of its chain.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

namespace QORHBNavig {

/// The feature's input description when it declares a modification, else null.
QORIInputDescription_var Modification(const QORBaseUnknown_var& feature);
/// What the main-input query answers, without a look at the type; null when it fails.
QORBaseUnknown_var QueriedMainInput(const QORIInputDescription_var& description);
/// The main input of a modification wherever it lies; null for any other feature.
QORBaseUnknown_var RawMainInput(const QORBaseUnknown_var& feature);
/// The whole list of features a modification modifies; empty for any other feature.
QORListValQORBaseUnknown_var ModifiedFeatures(const QORIInputDescription_var& description);
/// The structure analysis of the feature, with the interface name that the relation asks for.
QORListValQORBaseUnknown_var DirectParents(const QORBaseUnknown_var& feature, const char* interfaceName);
QORListValQORBaseUnknown_var AnalysedDirectChildren(const QORBaseUnknown_var& feature, const char* interfaceName);

/// The next feature of a chain: of those that take `feature` as main input, the one placed first.
QORBaseUnknown_var NextOfChain(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature);

/// True when `position` satisfies the limit mode: before the limit, at or before it, or never.
bool WithinLimit(int position, int limit, int mode);

/// False when the father's aggregation rules refuse the child and no linearity exception lets it through;
/// `messages`, when given, receives the rules' reasons for a refusal.
bool FatherAccepts(const QORISpecObject_var& child, const QORISpecObject_var& father,
                   QORListValQORUnicodeString* messages = nullptr);

/// The working list of a move of `feature` after `target` in the root set: expanded with containers after
/// their content, or before it when the feature moves backwards; `to` is then the index at which the
/// feature will stand, past the content of an ordered target. E_FAIL when the root set lists nothing.
HRESULT MoveList(const QORBaseUnknown_var& root, const QORISpecObject_var& feature, const QORISpecObject_var& target,
                 QORListValQORBaseUnknown_var& list, int& from, int& to);

/// The objects met on one walk, so that a walk along a broken chain that loops stops at the repeat.
class Walk {
 public:
  /// False when the object was met before on this walk.
  bool Enter(const QORBaseUnknown_var& object) {
    if (met_.Locate(object)) return false;
    met_.Append(object);
    return true;
  }
  void Leave(const QORBaseUnknown_var& object) { met_.RemoveValue(object); }

 private:
  QORListValQORBaseUnknown_var met_;
};

}  // namespace QORHBNavig
