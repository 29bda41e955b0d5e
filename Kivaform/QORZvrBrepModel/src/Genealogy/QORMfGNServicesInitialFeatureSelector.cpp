// The initial feature of a stored selector, and the feature that absorbs those of several groups.

#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

namespace {

// Receives the codes of InitialFeature, 8101 and 9101 to 9104, and 9199 for a caught error.
constexpr QORTrail kFromSelector{"QORMfGNServices::GetInitialFeatureFromSelector erreur "};
// Receives 9201 to 9208 from CommonAbsorbing and its helpers, and 9299 for a caught error.
constexpr QORTrail kCommonAbsorbing{"QORMfGNServices::GetCommonAbsorbingFeature erreur "};
/// QuickSortFeature's mode that sorts earliest first and drops duplicates.
constexpr int kEarliestFirst = 1;

/// The earliest of the features; null when the sort gives none.
QORISpecObject_var Earliest(const QORListValQORISpecObject_var& features) {
  QORListValQORISpecObject_var sorted;
  QORMfProceduralServices::QuickSortFeature(features, sorted, kEarliestFirst);
  return sorted.IsEmpty() ? QORISpecObject_var() : sorted[1];
}

/// The features of the selector's numbers, in order; 0, or the code of a number without a feature.
int FeaturesOfNumbers(const QORList<std::uint32_t>& numbers, const QORINamingContext_var& context,
                      QORListValQORISpecObject_var& features) {
  // Stops at the first number without a feature and leaves the earlier ones in the list, so the
  // list is usable only after a 0.
  for (std::uint32_t number : numbers) {
    const auto feature =
        As<QORISpecObject>(QORMfBRepServices::FindFeature(number, context, QORMfBRepServices::FindAlways, 0));
    if (!feature) return 9103;
    features.Append(feature);
  }
  return 0;
}

/// The earliest feature of each group, in group order; 0, or a failure code.
int EarliestOfGroups(const QORListValQORISpecObject_var& features, const QORRawCollint& ends,
                     QORListValQORISpecObject_var& earliest) {
  // Each end is the position of a group's last feature, counted from 1. Ends 2 and 5 cut five
  // features into 1 to 2 and 3 to 5; the ends must lie within the list.
  int start = 1;
  for (int end : ends) {
    QORListValQORISpecObject_var group;
    for (int position = start; position <= end; ++position) group.Append(features[position]);
    start = end + 1;
    QORListValQORISpecObject_var sorted;
    QORMfProceduralServices::QuickSortFeature(group, sorted, kEarliestFirst);
    // One group without an earliest feature fails the whole request, because the result must have
    // one entry per group.
    if (sorted.IsEmpty()) return 9104;
    if (!sorted[1]) return 9103;
    earliest.Append(sorted[1]);
  }
  return 0;
}

int InitialFeature(QORReportSelect* selector, const QORINamingContext_var& context, QORISpecObject_var& feature) {
  if (!selector || !context) return 9101;
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(context);
  if (!graph) return 8101;
  QORList<std::uint32_t> numbers;
  QORRawCollint ends;
  selector->GetFeatureNumberGroups(numbers, ends, graph);
  if (numbers.IsEmpty() || ends.IsEmpty()) return 9102;
  QORListValQORISpecObject_var features;
  if (const int failure = FeaturesOfNumbers(numbers, context, features)) return failure;
  // A single group needs no absorption: its earliest feature is the answer. With several, each
  // group is reduced to its earliest, and the feature absorbing all of those is sought.
  if (ends.Size() == 1) {
    feature = Earliest(features);
    return feature ? 0 : 9104;
  }
  QORListValQORISpecObject_var earliest;
  if (const int failure = EarliestOfGroups(features, ends, earliest)) return failure;
  QORISpecObject_var common;
  // A failure here first reports its own code on the other trail; the caller of this function then
  // sees 9104.
  if (FAILED(QORMfGNServices::GetCommonAbsorbingFeature(earliest, common)) || !common) return 9104;
  feature = common;
  return 0;
}

bool InChain(const QORListValQORBaseUnknown_var& chain, const QORISpecObject_var& feature) {
  for (const auto& entry : chain)
    if (entry == feature) return true;
  return false;
}

/// The candidate that absorbs both the previous candidate (whose chain is given) and `current`; 0, or a code.
int AbsorbingOf(const QORISpecObject_var& current, const QORListValQORBaseUnknown_var& chain,
                QORISpecObject_var& candidate) {
  // When the chain already contains the current feature, that feature becomes the candidate.
  // Otherwise the first entry of its own chain that is also in the given chain wins: chain B, C, D
  // against own entries X, C, D gives C.
  if (InChain(chain, current)) {
    candidate = current;
    return 0;
  }
  QORListValQORBaseUnknown_var own;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorptionChain(current, QORZviPropagateAbsorbings, 0, own))) return 9204;
  for (const auto& entry : own) {
    if (!entry) return 9205;
    if (InChain(chain, As<QORISpecObject>(entry))) {
      candidate = As<QORISpecObject>(entry);
      return 0;
    }
  }
  return 9206;
}

/// The chain a later feature must meet: the candidate, its master, then its own chain of absorption.
int ChainOf(const QORISpecObject_var& candidate, QORListValQORBaseUnknown_var& chain) {
  chain.RemoveAll();
  // The candidate opens its own chain, so that a later feature which it absorbs, or which equals
  // it, meets it there and leaves it in place.
  chain.Append(candidate);
  if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(candidate, 0)) chain.Append(master);
  return FAILED(QORZvrAbsorptionServices::GetAbsorptionChain(candidate, QORZviPropagateAbsorbings, 0, chain)) ? 9208
                                                                                                              : 0;
}

int CommonAbsorbing(QORListValQORISpecObject_var& features, QORISpecObject_var& common) {
  if (features.IsEmpty()) return 9201;
  if (!features[1]) return 9202;
  // A lone feature is returned as it is; with two or more, each is first replaced by its master.
  if (features.Size() == 1) {
    common = features[1];
    return 0;
  }
  QORListValQORBaseUnknown_var chain;
  QORISpecObject_var candidate;
  // Folds the features from first to last: the candidate of F1 and F2 is matched against F3, and
  // so on. One pair without a common entry ends the search with 9206.
  for (int position = 1; position <= features.Size(); ++position) {
    const QORISpecObject_var current = QORMfProceduralServices::GetMasterFeature(features[position], 0);
    if (!current) return 9203;
    if (!candidate) {
      candidate = current;
    } else if (const int failure = AbsorbingOf(current, chain, candidate)) {
      return failure;
    }
    if (!candidate) return 9207;
    // The old chain belongs to the previous candidate and must go before the next round. After the
    // last feature none is built, since nothing would read it.
    chain.RemoveAll();
    if (position < features.Size())
      if (const int failure = ChainOf(candidate, chain)) return failure;
  }
  common = candidate;
  return 0;
}

}  // namespace

// The result is cleared on entry and again on each failure, so a caller never sees a half-found
// feature. A thrown library error is flushed and becomes a failure code instead of leaving this
// method.
HRESULT QORMfGNServices::GetInitialFeatureFromSelector(QORReportSelect* selector, const QORINamingContext_var& context,
                                                       QORISpecObject_var& feature) {
  feature = {};
  try {
    if (const int failure = InitialFeature(selector, context, feature)) {
      feature = {};
      return kFromSelector.Fail(failure);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    feature = {};
    return kFromSelector.Fail(9199);
  }
}

// Keeps the same contract as GetInitialFeatureFromSelector, which reaches this method when a
// selector has several groups. Features are taken in list order, and an empty list is a failure.
HRESULT QORMfGNServices::GetCommonAbsorbingFeature(QORListValQORISpecObject_var& features, QORISpecObject_var& common) {
  common = {};
  try {
    if (const int failure = CommonAbsorbing(features, common)) {
      common = {};
      return kCommonAbsorbing.Fail(failure);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    common = {};
    return kCommonAbsorbing.Fail(9299);
  }
}
