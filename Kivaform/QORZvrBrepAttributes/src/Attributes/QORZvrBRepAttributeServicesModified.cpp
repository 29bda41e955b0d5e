// Whether a feature, its solid branch or its inputs changed after a synchronisation stamp: what decides
// whether the colours and attributes carried over from them must be carried again.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"

namespace {

/// Features that only extract geometry: their inputs are not followed.
constexpr const char* kExtract = "WFSExtract";

/// Records the feature's number; false when it was recorded already.
bool Record(QORBrpBucketTable& seen, const QORISpecObject_var& feature) {
  // The table is keyed by the number from GetDiezele and stores a rank, so the first feature
  // recorded gets 1 and the second 2. Here only the presence of the key matters.
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
  int position = 0;
  if (seen.Find(number, position)) return false;
  seen.Put(number, seen.Size() + 1);
  return true;
}

}  // namespace

// S_OK means modified; E_FAIL covers both unreadable time stamps and a feature no newer than the
// stamp. The two flags are only ever raised, so any other answer leaves them as the caller passed
// them.
HRESULT QORZvrBRepAttributeServices::HasThisFeatureBrepFeatureModified(QORISpecObject_var feature, std::int64_t stamp,
                                                                       int& first, int& second) {
  if (!feature || stamp < 1) return E_INVALIDARG;
  std::int64_t created = 0, modified = 0;
  // Equality counts as unchanged: with a stamp of 50, a modification at 50 gives E_FAIL and one at
  // 51 gives S_OK.
  if (FAILED(feature->GetTimeStamps(created, modified)) || stamp >= modified) return E_FAIL;
  first = 1;
  second = 1;
  return S_OK;
}

// Walks the children depth first, entering the tool bodies of boolean operations and testing solid
// behaviours, and stops at the first change. The table is shared by the whole recursion, so a body
// met again gives E_FAIL at once and a cycle ends.
HRESULT QORZvrBRepAttributeServices::IsMySolidBranchModified(QORISpecObject_var feature, std::int64_t stamp,
                                                             QORBrpBucketTable*& seen, int& first, int& second) {
  if (!seen || !feature || stamp < 1) return E_INVALIDARG;
  if (!Record(*seen, feature)) return E_FAIL;
  HRESULT result = E_FAIL;
  const auto descendants = As<QORIDescendants>(feature);
  if (!descendants) return result;
  for (const QORISpecObject_var& child : descendants->GetAllChildren("QORISpecObject")) {
    if (const auto boolean = As<QORIPrtBooleanOperation>(child)) {
      const QORISpecObject_var tool = boolean->GetBody();
      if (!As<QORIMechanicalTool>(tool)) continue;
      result = IsMySolidBranchModified(tool, stamp, seen, first, second);
      if (result == S_OK) return S_OK;
    } else if (const auto behaviour = As<QORIMf3DBehavior>(child); behaviour && behaviour->IsASolid() == S_OK) {
      // The status is not used: the answer is read from the flags, so it also depends on the
      // values they held on entry.
      HasThisFeatureBrepFeatureModified(child, stamp, first, second);
      if (first == 1 && second == 1) return S_OK;
    }
  }
  return result;
}

HRESULT QORZvrBRepAttributeServices::AreMyInputsModified(QORISpecObject_var feature, std::int64_t stamp,
                                                         QORBrpBucketTable*& seen, int& first, int& second) {
  if (!seen || !feature || stamp < 1) return E_INVALIDARG;
  if (feature->GetType() == kExtract || !Record(*seen, feature)) return S_OK;
  // The feature itself is tested before its inputs, so a change found here spares the walk through
  // them.
  HasThisFeatureBrepFeatureModified(feature, stamp, first, second);
  if (first == 1 && second == 1) return S_OK;
  HRESULT result = E_FAIL;
  QORListValQORBaseUnknown_var inputs;
  const auto description = As<QORIInputDescription>(feature);
  // Without an input description, or when its list cannot be obtained, this path ends with E_FAIL.
  if (!description || FAILED(description->GetListOfModifiedFeatures(inputs))) return result;
  for (const QORBaseUnknown_var& input : inputs) {
    result = AreMyInputsModified(As<QORISpecObject>(input), stamp, seen, first, second);
    if (result == S_OK) return S_OK;
  }
  return result;
}
