// Where a chain of modifications reaches back before a place of the ordered list: the feature that a user
// of a modification takes in once the modification moves away.

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Kivaform/Reorder/QORZvrReorderGraphServices.h"

using List = QORListValQORBaseUnknown_var;

namespace {

constexpr HRESULT kOutsideTheList = 1;
constexpr int kSolvable = 1;

List PointingBReps(const QORBaseUnknown_var& feature) {
  List breps;
  QORZvrReorderGraphServices::GetPointingBRepFeatures(feature, breps);
  return breps;
}

/// Whether one of the B-rep features designates the modified feature.
bool AnyDesignates(const List& breps, const QORBaseUnknown_var& modified) {
  for (const auto& brep : breps) {
    const auto access = As<QORIMfBRep>(brep);
    if (access && access->IsSolvable(modified) == kSolvable) return true;
  }
  return false;
}

/// The modified feature the feature takes in: the first one none of its B-rep features designates, or the
/// first one. Null with `self` set when the feature is itself one of them.
QORBaseUnknown_var TakenIn(const List& modified, const QORBaseUnknown_var& feature, bool& self) {
  self = false;
  const List breps = PointingBReps(feature);
  if (breps.IsEmpty()) return modified[1];
  for (const auto& candidate : modified) {
    if (candidate == feature) {
      self = true;
      return {};
    }
    if (!AnyDesignates(breps, candidate)) return candidate;
  }
  return modified[1];
}

/// The index tests shared by the three searches; `next` continues the search from the feature found.
template <class Next>
HRESULT StopOrSearchOn(const List& list, const QORBaseUnknown_var& found, const QORBaseUnknown_var& from, int limit,
                       QORBaseUnknown_var& out, Next next) {
  const int index = list.Locate(found);
  if (index > 0 && index < limit) {
    out = found;
    return S_OK;
  }
  if (index == 0) {
    out = found;
    return kOutsideTheList;
  }
  if (found == from) return E_FAIL;
  return next(found);
}

int ModifiedCount(const List& list, const QORBaseUnknown_var& feature, List* modified = nullptr) {
  List found;
  QORHBNavigServices::GetModified(list, feature, found);
  if (modified) *modified = found;
  return found.Size();
}

/// Whether a user that modifies only what stays behind keeps it, the modifying feature taking one input:
/// there is then no input before to look for.
bool KeepsWhatItModifies(const List& list, const QORBaseUnknown_var& modifying, const QORBaseUnknown_var& feature,
                         const List& moved) {
  List featureModified;
  return ModifiedCount(list, modifying) == 1 && ModifiedCount(list, feature, &featureModified) == 1 &&
         !moved.Locate(featureModified[1]);
}

/// The search down the chain; with `goingDown`, the moved list of a modification going down, each step
/// first asks whether the user keeps what it modifies.
HRESULT InputBefore(const List& list, const QORBaseUnknown_var& modifying, const QORBaseUnknown_var& feature, int limit,
                    QORBaseUnknown_var& out, const List* goingDown, int depth) {
  if (goingDown && KeepsWhatItModifies(list, modifying, feature, *goingDown)) {
    out = QORBaseUnknown_var();
    return kOutsideTheList;
  }
  List modified;
  if (depth > list.Size() || FAILED(QORHBNavigServices::GetModified(list, modifying, modified)) || modified.IsEmpty())
    return E_FAIL;
  bool self = false;
  const QORBaseUnknown_var found = TakenIn(modified, feature, self);
  if (self) {
    out = QORBaseUnknown_var();
    return E_FAIL;
  }
  return StopOrSearchOn(list, found, modifying, limit, out, [&](const QORBaseUnknown_var& next) {
    return InputBefore(list, next, feature, limit, out, goingDown, depth + 1);
  });
}

HRESULT InputBeforeWithOwnLimit(const List& list, const QORBaseUnknown_var& feature, unsigned char ownLimit, int limit,
                                QORBaseUnknown_var& out, const QORBaseUnknown_var& start, int depth) {
  const QORBaseUnknown_var from = start ? start : feature;
  List modified;
  if (depth > list.Size()) return E_FAIL;
  QORHBNavigServices::GetModified(list, from, modified);
  const bool noBReps = PointingBReps(feature).IsEmpty();
  if (noBReps && !ownLimit) {
    if (modified.IsEmpty()) return E_FAIL;
    out = modified[1];
    return S_OK;
  }
  if (modified.IsEmpty()) return E_FAIL;
  QORBaseUnknown_var found;
  if (modified.Size() == 1 || noBReps || from == feature) {
    found = modified[1];
  } else {
    bool self = false;
    found = TakenIn(modified, feature, self);
    if (self) {
      out = QORBaseUnknown_var();
      return E_FAIL;
    }
  }
  return StopOrSearchOn(list, found, from, limit, out, [&](const QORBaseUnknown_var& next) {
    return InputBeforeWithOwnLimit(list, feature, ownLimit, limit, out, next, depth + 1);
  });
}

}  // namespace

HRESULT QORZvrReorderGraphServices::FindInputBefore(const List& list, const QORBaseUnknown_var& modifying,
                                                    const QORBaseUnknown_var& feature, int limit,
                                                    QORBaseUnknown_var& out) {
  return InputBefore(list, modifying, feature, limit, out, nullptr, 0);
}

HRESULT QORZvrReorderGraphServices::FindInputBeforeForModifGoingDown(const List& list,
                                                                     const QORBaseUnknown_var& modifying,
                                                                     const QORBaseUnknown_var& feature,
                                                                     const List& moved, int limit,
                                                                     QORBaseUnknown_var& out) {
  return InputBefore(list, modifying, feature, limit, out, &moved, 0);
}

HRESULT QORZvrReorderGraphServices::FindInputBeforeWithOwnLimit(const List& list, const QORBaseUnknown_var& feature,
                                                                unsigned char ownLimit, int limit,
                                                                QORBaseUnknown_var& out,
                                                                const QORBaseUnknown_var& start) {
  return InputBeforeWithOwnLimit(list, feature, ownLimit, limit, out, start, 0);
}
