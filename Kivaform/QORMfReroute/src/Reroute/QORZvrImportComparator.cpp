// The comparator of two imports: which elements of the main import the other lacks, and which changed their
// reference naming or their connectivity.

#include "Kivaform/QORMfReroute/QORZvrImportComparator.h"

#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QORZvrImportComparator).Kind(1).LateType("QORNull").Base("QORBaseUnknown").Component("Kivaform");
QOR_REGISTER(QORZvrComparatorObj).Kind(1).LateType("QORNull").Base("QORBaseUnknown").Component("Kivaform");

namespace {

constexpr QORTrail kRun{"Erreur QORZvrComparatorObj::Run;"};
constexpr QORTrail kCompare{"Erreur QORZvrComparatorObj::CompareBridgeBridge;"};
constexpr QORTrail kFromKeys{"Erreur QORZvrComparatorObj::Get_BrepAccess_From_keys;"};
constexpr QORTrail kChanged{"Erreur QORZvrComparatorObj::Get_ChangedElements;"};

/// The required mode of a getter that serves whatever mode was set, a negative one included.
constexpr int kAnyMode = -1;

/// The breadcrumbs of one getter: its text, the mode it needs (`kAnyMode` for none), and its codes when it
/// was not run, when the mode is too low, when its computation failed and when an error was caught.
struct Getter {
  QORTrail trail;
  int requiredMode;
  int notRun, lowMode, failed, caught;
};

constexpr Getter kMissing{QORTrail{"Erreur QORZvrComparatorObj::Get_MissingElements;"}, kAnyMode, 9501, 0, 9502, 9599};
constexpr Getter kNamingInMain{
    QORTrail{"Erreur QORZvrComparatorObj::Get_ModifiedReferenceNamingElementsInMain;"}, 1, 9601, 9602, 9603, 9699};
constexpr Getter kNamingInToCompare{
    QORTrail{"Erreur QORZvrComparatorObj::Get_ModifiedReferenceNamingElementsInToCompare;"}, 1, 9701, 9702, 9703, 9799};
constexpr Getter kConnectivityInMain{
    QORTrail{"Erreur QORZvrComparatorObj::Get_ModifiedConnectivityElementsInMain;"}, 2, 9801, 9802, 9803, 9899};
constexpr Getter kConnectivityInToCompare{
    QORTrail{"Erreur QORZvrComparatorObj::Get_ModifiedConnectivityElementsInToCompare;"}, 2, 9901, 9902, 9903, 9999};

/// Decoded in the scope whatever its type, reusing an access that designates the same element.
constexpr QORMfBRepAccessElementType kAnyElement = MfUndeterminedElement;
constexpr QORMfBRepSelectInitMode kDecodeReuse = MfSelectInitReuseForDecode;

/// The bridge of an import, or null for a feature that is none.
QORBrpBridge* BridgeOfImport(const QORISpecObject_var& feature) {
  return As<QORIMechanicalImportInternal>(feature) ? QORMfGNServices::GetBridge(feature) : nullptr;
}

/// Runs one getter: its checks, then `answer`, which fills the getter's list.
template <class Answer>
HRESULT Serve(const Getter& getter, int run, int mode, QORListValQORIBRepAccess_var& elements, Answer&& answer) {
  elements.RemoveAll();
  if (!run) return getter.trail.Fail(getter.notRun, E_INVALIDARG);
  if (getter.requiredMode != kAnyMode && mode < getter.requiredMode)
    return getter.trail.Fail(getter.lowMode, E_INVALIDARG);
  try {
    if (const HRESULT answered = answer(); FAILED(answered)) return getter.trail.Fail(getter.failed, answered);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return getter.trail.Fail(getter.caught);
  }
}

/// The position in `keys` of the bridge key a node of an import's scope stands for: the key its name reads
/// as; 0 for a name that reads as no key or as one not listed.
int PositionOfNode(const QORBrpObject& node, const QORList<std::uint32_t>& keys) {
  std::uint32_t key = 0;
  return SUCCEEDED(QORBrpReadU(node.GetName(), key)) ? keys.Locate(key) : 0;
}

/// The nodes of the scope named by the keys, and for each key the positions of its nodes in that list.
HRESULT NodesOfKeys(const QORBrpScope& scope, const QORList<std::uint32_t>& keys, QORListPtrQORBrpObject& nodes,
                    std::vector<std::vector<int>>& positions) {
  const int count = scope.GetNbNodes(QORBrpScope::Cells);
  for (int index = 1; index <= count; ++index) {
    QORBrpObject* node = scope.GetNode(index, QORBrpScope::Cells);
    if (!node) return kFromKeys.Fail(9404);
    if (const int position = PositionOfNode(*node, keys)) {
      nodes.Append(node);
      positions[position - 1].push_back(nodes.Size());
    }
  }
  return S_OK;
}

/// The access of each node, decoded on the node's first cell.
HRESULT DecodeNodes(const QORISpecObject_var& feature, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                    QORListValQORIBRepAccess_var& decoded) {
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(feature);
  if (!factory) return kFromKeys.Fail(9405);
  for (QORBrpObject* node : nodes) {
    if (!node) return kFromKeys.Fail(9406);
    const QORListValQORBaseUnknown_var& objects = node->GetAssociatedObjects();
    if (objects.IsEmpty()) return kFromKeys.Fail(9407);
    const auto cell = As<QORCell>(objects[1]);
    if (!cell) return kFromKeys.Fail(9408);
    const QORIBRepAccess_var access = factory->DecodeNodeInScope(node, scope, cell, kAnyElement, kDecodeReuse);
    if (!access) return kFromKeys.Fail(9409);
    decoded.Append(access);
  }
  return S_OK;
}

/// Appends `count` accesses of `from` after `offset`.
void AppendRange(const QORListValQORIBRepAccess_var& from, int offset, int count, QORListValQORIBRepAccess_var& to) {
  for (int index = offset + 1; index <= offset + count && index <= from.Size(); ++index) to.Append(from[index]);
}

}  // namespace

// ---- The facade -------------------------------------------------------------------------------------------

QORZvrImportComparator::QORZvrImportComparator() : comparison_(QORMake<QORZvrComparatorObj>()) {}

QORZvrImportComparator::~QORZvrImportComparator() { comparison_ = {}; }

HRESULT QORZvrImportComparator::SetMainFeature(const QORIMechanicalFeature_var& feature) {
  return comparison_ ? comparison_->SetMainFeature(As<QORISpecObject>(feature)) : E_FAIL;
}
HRESULT QORZvrImportComparator::SetFeatureToCompare(const QORIMechanicalFeature_var& feature) {
  return comparison_ ? comparison_->SetFeatureToCompare(As<QORISpecObject>(feature)) : E_FAIL;
}
HRESULT QORZvrImportComparator::SetMode(QORZvrComparatorMode mode) {
  return comparison_ ? comparison_->SetMode(mode) : E_FAIL;
}
HRESULT QORZvrImportComparator::Run() { return comparison_ ? comparison_->Run() : E_FAIL; }
HRESULT QORZvrImportComparator::GetMissingElements(QORListValQORIBRepAccess_var& elements) {
  return comparison_ ? comparison_->GetMissingElements(elements) : E_FAIL;
}
HRESULT QORZvrImportComparator::GetModifiedConnectivityElementsInMain(QORListValQORIBRepAccess_var& elements) {
  return comparison_ ? comparison_->GetModifiedConnectivityElementsInMain(elements) : E_FAIL;
}
HRESULT QORZvrImportComparator::GetModifiedConnectivityElementsInToCompare(QORListValQORIBRepAccess_var& elements) {
  return comparison_ ? comparison_->GetModifiedConnectivityElementsInToCompare(elements) : E_FAIL;
}
HRESULT QORZvrImportComparator::GetModifiedReferenceNamingElementsInMain(QORListValQORIBRepAccess_var& elements) {
  return comparison_ ? comparison_->GetModifiedReferenceNamingElementsInMain(elements) : E_FAIL;
}
HRESULT QORZvrImportComparator::GetModifiedReferenceNamingElementsInToCompare(QORListValQORIBRepAccess_var& elements) {
  return comparison_ ? comparison_->GetModifiedReferenceNamingElementsInToCompare(elements) : E_FAIL;
}

// ---- Settings ---------------------------------------------------------------------------------------------

HRESULT QORZvrComparatorObj::SetMainFeature(const QORISpecObject_var& feature) {
  return SetImport(feature, mainFeature_, mainBridge_);
}

HRESULT QORZvrComparatorObj::SetFeatureToCompare(const QORISpecObject_var& feature) {
  return SetImport(feature, featureToCompare_, toCompareBridge_);
}

HRESULT QORZvrComparatorObj::SetImport(const QORISpecObject_var& feature, QORISpecObject_var& kept,
                                       QORBrpBridge*& keptBridge) {
  kept = {};
  keptBridge = nullptr;
  run_ = 0;
  Clean();
  if (!feature) return E_FAIL;
  QORBrpBridge* bridge = BridgeOfImport(feature);
  if (!bridge) return E_INVALIDARG;
  kept = feature;
  keptBridge = bridge;
  return S_OK;
}

HRESULT QORZvrComparatorObj::SetMode(int mode) {
  Clean();
  run_ = 0;
  if (mode > WithConnectivity) return E_FAIL;
  mode_ = mode;
  return S_OK;
}

void QORZvrComparatorObj::Clean() {
  missing_.RemoveAll();
  namingChangedInMain_.RemoveAll();
  namingChangedInToCompare_.RemoveAll();
  connectivityChangedInMain_.RemoveAll();
  connectivityChangedInToCompare_.RemoveAll();
  missingKeys_.RemoveAll();
  differingKeys_.RemoveAll();
  matchingKeys_.RemoveAll();
}

// ---- The run ----------------------------------------------------------------------------------------------

HRESULT QORZvrComparatorObj::Run() {
  Clean();
  if (!mainFeature_ || !featureToCompare_) return kRun.Fail(9101);
  try {
    if (toCompareBridge_ || QORMfGNServices::GetBridge(featureToCompare_))
      if (const HRESULT compared = CompareBridgeBridge(); FAILED(compared)) {
        Clean();
        return kRun.Fail(9102, compared);
      }
    run_ = 1;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    Clean();
    return kRun.Fail(9199);
  }
}

HRESULT QORZvrComparatorObj::CompareBridgeBridge() {
  const auto fail = [this](int code, HRESULT status = E_FAIL) {
    Clean();
    return kCompare.Fail(code, status);
  };
  if (!mainFeature_ || !featureToCompare_) return fail(9201);
  try {
    QORBrpBridge* mainBridge = mainBridge_ ? mainBridge_ : QORMfGNServices::GetBridge(mainFeature_);
    if (!mainBridge) return fail(9202);
    QORBrpBridge* otherBridge = toCompareBridge_ ? toCompareBridge_ : QORMfGNServices::GetBridge(featureToCompare_);
    if (!otherBridge) return fail(9203);
    QORList<std::uint32_t> mainKeys, otherKeys;
    if (const HRESULT listed = mainBridge->GetListOfKeys(mainKeys); FAILED(listed)) return fail(9206, listed);
    if (const HRESULT listed = otherBridge->GetListOfKeys(otherKeys); FAILED(listed)) return fail(9207, listed);
    for (const std::uint32_t key : mainKeys) {
      if (!otherKeys.Locate(key)) {
        missingKeys_.Append(key);
        continue;
      }
      if (mode_ < WithReferenceNaming) continue;
      const QORBrpLocation_var mainLocation = mainBridge->GetLocation(key);
      const QORBrpLocation_var otherLocation = otherBridge->GetLocation(key);
      if (!mainLocation || !otherLocation) return fail(9208);
      if (!QORBrpLocation::IsEqual(mainLocation.Get(), otherLocation.Get(), 0))
        differingKeys_.Append(key);
      else if (mode_ == WithConnectivity)
        matchingKeys_.Append(key);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(9299);
  }
}

// ---- Accesses of keys -------------------------------------------------------------------------------------

HRESULT QORZvrComparatorObj::Get_BrepAccess_From_keys(const QORList<std::uint32_t>& keys,
                                                      const QORISpecObject_var& feature,
                                                      QORListValQORIBRepAccess_var& accesses, QORRawCollint& counts) {
  accesses.RemoveAll();
  counts.RemoveAll();
  if (!feature) return kFromKeys.Fail(9401);
  try {
    QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
    if (!scope) return kFromKeys.Fail(9402);
    if (scope->GetNbNodes(QORBrpScope::Cells) <= 0) return kFromKeys.Fail(9403);
    if (keys.IsEmpty()) return S_OK;
    QORListPtrQORBrpObject nodes;
    std::vector<std::vector<int>> positions(keys.Size());
    if (const HRESULT found = NodesOfKeys(*scope, keys, nodes, positions); FAILED(found)) return found;
    QORListValQORIBRepAccess_var decoded;
    if (const HRESULT made = DecodeNodes(feature, scope, nodes, decoded); FAILED(made)) return made;
    for (const std::vector<int>& ofKey : positions) {
      counts.Append(0);
      for (std::size_t rank = 0; rank < ofKey.size(); ++rank) {
        const QORIBRepAccess_var& access = decoded[ofKey[rank]];
        if (!access) return kFromKeys.Fail(9410);
        bool seen = false;
        // Two nodes of one key may decode into one access: it counts once.
        for (std::size_t earlier = 0; earlier < rank && !seen; ++earlier) {
          const QORIBRepAccess_var& before = decoded[ofKey[earlier]];
          if (!before) return kFromKeys.Fail(9411);
          seen = before == access;
        }
        if (seen) continue;
        accesses.Append(access);
        ++counts[counts.Size()];
      }
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFromKeys.Fail(9499);
  }
}

HRESULT QORZvrComparatorObj::Get_ChangedElements(QORListValQORIBRepAccess_var& mainList,
                                                 QORListValQORIBRepAccess_var& toCompareList) {
  mainList.RemoveAll();
  toCompareList.RemoveAll();
  const auto fail = [this](int code) {
    Clean();
    return kChanged.Fail(code);
  };
  try {
    if (!connectivityChangedInMain_.IsEmpty() || !connectivityChangedInToCompare_.IsEmpty()) {
      if (connectivityChangedInMain_.IsEmpty() || connectivityChangedInToCompare_.IsEmpty()) return fail(91003);
      mainList = connectivityChangedInMain_;
      toCompareList = connectivityChangedInToCompare_;
      return S_OK;
    }
    QORListValQORIBRepAccess_var inMain, inToCompare;
    QORRawCollint mainCounts, toCompareCounts;
    if (FAILED(Get_BrepAccess_From_keys(matchingKeys_, mainFeature_, inMain, mainCounts))) return fail(91001);
    if (FAILED(Get_BrepAccess_From_keys(matchingKeys_, featureToCompare_, inToCompare, toCompareCounts)))
      return fail(91002);
    int mainOffset = 0, toCompareOffset = 0;
    for (int index = 1; index <= mainCounts.Size() && index <= toCompareCounts.Size(); ++index) {
      const int mainCount = mainCounts[index], toCompareCount = toCompareCounts[index];
      if (mainCount != toCompareCount) {
        AppendRange(inMain, mainOffset, mainCount, connectivityChangedInMain_);
        AppendRange(inToCompare, toCompareOffset, toCompareCount, connectivityChangedInToCompare_);
      }
      mainOffset += mainCount;
      toCompareOffset += toCompareCount;
    }
    matchingKeys_.RemoveAll();
    mainList = connectivityChangedInMain_;
    toCompareList = connectivityChangedInToCompare_;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return fail(91099);
  }
}

// ---- Answers ----------------------------------------------------------------------------------------------

HRESULT QORZvrComparatorObj::FillFromKeys(const QORList<std::uint32_t>& keys, const QORISpecObject_var& feature,
                                          QORListValQORIBRepAccess_var& cache) {
  if (!cache.IsEmpty() || keys.IsEmpty()) return S_OK;
  QORRawCollint counts;
  return Get_BrepAccess_From_keys(keys, feature, cache, counts);
}

HRESULT QORZvrComparatorObj::GetMissingElements(QORListValQORIBRepAccess_var& elements) {
  return Serve(kMissing, run_, mode_, elements, [&]() -> HRESULT {
    if (const HRESULT filled = FillFromKeys(missingKeys_, mainFeature_, missing_); FAILED(filled)) return filled;
    elements = missing_;
    return S_OK;
  });
}

HRESULT QORZvrComparatorObj::GetModifiedReferenceNamingElementsInMain(QORListValQORIBRepAccess_var& elements) {
  return Serve(kNamingInMain, run_, mode_, elements, [&]() -> HRESULT {
    if (const HRESULT filled = FillFromKeys(differingKeys_, mainFeature_, namingChangedInMain_); FAILED(filled))
      return filled;
    elements = namingChangedInMain_;
    return S_OK;
  });
}

HRESULT QORZvrComparatorObj::GetModifiedReferenceNamingElementsInToCompare(QORListValQORIBRepAccess_var& elements) {
  return Serve(kNamingInToCompare, run_, mode_, elements, [&]() -> HRESULT {
    if (const HRESULT filled = FillFromKeys(differingKeys_, featureToCompare_, namingChangedInToCompare_);
        FAILED(filled))
      return filled;
    elements = namingChangedInToCompare_;
    return S_OK;
  });
}

HRESULT QORZvrComparatorObj::GetModifiedConnectivityElementsInMain(QORListValQORIBRepAccess_var& elements) {
  return Serve(kConnectivityInMain, run_, mode_, elements, [&]() -> HRESULT {
    QORListValQORIBRepAccess_var other;
    return Get_ChangedElements(elements, other);
  });
}

HRESULT QORZvrComparatorObj::GetModifiedConnectivityElementsInToCompare(QORListValQORIBRepAccess_var& elements) {
  return Serve(kConnectivityInToCompare, run_, mode_, elements, [&]() -> HRESULT {
    QORListValQORIBRepAccess_var main;
    return Get_ChangedElements(main, elements);
  });
}
