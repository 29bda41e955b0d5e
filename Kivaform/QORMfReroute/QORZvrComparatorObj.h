#pragma once
// The comparison of two imports' naming bridges: every key of the main import's bridge is looked for in the
// bridge of the import to compare; a key the other lacks is a missing element, one whose recorded locations
// differ an element whose reference naming changed, one whose locations agree but that now stands for
// another number of sub-elements an element whose connectivity changed. The key lists are computed by
// `Run`, the accesses of each answer when it is first asked for.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Runtime/QORList.h"

class QORBrpBridge;

class QORZvrComparatorObj : public QORBaseUnknown {
  QOR_CLASS(QORZvrComparatorObj);

 public:
  /// What a run computes: the missing elements only, also those whose reference naming changed, also those
  /// whose connectivity changed.
  enum Mode : int { MissingOnly = 0, WithReferenceNaming = 1, WithConnectivity = 2 };

  /// The import whose keys are looked for; E_FAIL for none, E_INVALIDARG for a feature that is no import
  /// with a bridge. Every setter clears what a run found.
  HRESULT SetMainFeature(const QORISpecObject_var& feature);
  HRESULT SetFeatureToCompare(const QORISpecObject_var& feature);
  /// E_FAIL for a mode above 2; a mode below 1 computes the missing elements only.
  HRESULT SetMode(int mode);
  HRESULT Run();

  /// Each getter empties its list first and answers E_INVALIDARG before a run, or when the mode computes
  /// nothing of its kind.
  HRESULT GetMissingElements(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedReferenceNamingElementsInMain(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedReferenceNamingElementsInToCompare(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedConnectivityElementsInMain(QORListValQORIBRepAccess_var& elements);
  HRESULT GetModifiedConnectivityElementsInToCompare(QORListValQORIBRepAccess_var& elements);

  /// Sorts the main bridge's keys into missing, differing and matching ones.
  HRESULT CompareBridgeBridge();
  /// The distinct accesses of the feature's nodes named by each key, key after key; `counts` holds how many
  /// each key gave.
  HRESULT Get_BrepAccess_From_keys(const QORList<std::uint32_t>& keys, const QORISpecObject_var& feature,
                                   QORListValQORIBRepAccess_var& accesses, QORRawCollint& counts);
  /// The accesses of the matching keys whose numbers of accesses differ between the two features.
  HRESULT Get_ChangedElements(QORListValQORIBRepAccess_var& mainList, QORListValQORIBRepAccess_var& toCompareList);
  /// Empties the five answers and the three key lists.
  void Clean();

 private:
  /// The import and its bridge kept in the slots given, once checked.
  HRESULT SetImport(const QORISpecObject_var& feature, QORISpecObject_var& kept, QORBrpBridge*& keptBridge);
  /// The accesses of `keys` in `feature`, computed into `cache` when it is empty.
  HRESULT FillFromKeys(const QORList<std::uint32_t>& keys, const QORISpecObject_var& feature,
                       QORListValQORIBRepAccess_var& cache);

  QORISpecObject_var mainFeature_;
  QORISpecObject_var featureToCompare_;
  int mode_ = MissingOnly;
  int run_ = 0;
  QORListValQORIBRepAccess_var missing_;
  QORListValQORIBRepAccess_var namingChangedInMain_;
  QORListValQORIBRepAccess_var namingChangedInToCompare_;
  QORListValQORIBRepAccess_var connectivityChangedInMain_;
  QORListValQORIBRepAccess_var connectivityChangedInToCompare_;
  QORBrpBridge* mainBridge_ = nullptr;
  QORBrpBridge* toCompareBridge_ = nullptr;
  QORList<std::uint32_t> missingKeys_;
  QORList<std::uint32_t> differingKeys_;
  QORList<std::uint32_t> matchingKeys_;
};
using QORZvrComparatorObj_var = QORHandle<QORZvrComparatorObj>;
