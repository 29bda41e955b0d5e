// The check and clean of a part's intersection-edge features against the MGN18 naming rule, by the
// digits of each edge's lists.

#include "Kivaform/QORZvrPrtCont/QORZviPrtContCleanExt.h"

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfPrivIntersectionEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Compares the orientation of each intersection edge with its wire under a four-digit rule and,
// when cleaning, inverts the edges found reversed and marks them as treated. CleanAsMGN18 and
// CheckAsMGN18 both run CleanCheckAsMGN18, which counts per edge but lists per visible feature.
// The digits are settled once for the process, and counts and inconsistencies are reported by
// breadcrumbs.
QOR_REGISTER(QORZviPrtContCleanExt).Kind(4).Extends("QORPrtCont").Answers<QORIZviPrtContClean>();

namespace {
constexpr QORTrail kTrail{"QORZviPrtContCleanExt::CleanCheckAsMGN18"};
constexpr QORTrail kProcessedTrail{"QORZviPrtContCleanExt::CleanCheckAsMGN18 IntersEdge Effectif"};
constexpr QORTrail kImpactedTrail{"QORZviPrtContCleanExt::CleanCheckAsMGN18 ImpactedFeatures Effectif"};

/// No list is filled, the feature list alone (check), or the feature list with its statuses and markers.
enum ListingMode { NoListing = 0, FeaturesOnly = 1, WithStatuses = 2 };

/// The rule digits, from the switches as the first call of the process found them.
const QORZviPrtContCleanExt::RuleDigits& ProcessDigits() {
  // A local static is initialised once, so switches changed after the first call have no effect
  // until the process restarts.
  static const QORZviPrtContCleanExt::RuleDigits digits = QORZviPrtContCleanExt::DigitsOf(
      QORMfBRepFLAGS::ZVR_PROCESS_EDGE_FILLET_MGN18(), QORMfBRepFLAGS::ZVR_MAYUSE_RULE_MGN18());
  return digits;
}

// Outside mode 0 the three lists go together: if one is missing, none is filled. In mode 0 the
// statuses and markers are not consulted.
ListingMode ListingModeOf(int mode, const QORListValQORISpecObject_var* list, const QORRawCollint* statuses,
                          const QORRawCollint* markers) {
  if (mode == 0) return list ? FeaturesOnly : NoListing;
  return list && statuses && markers ? WithStatuses : NoListing;
}

/// Lists the visible feature once; with statuses, an impacted edge makes its feature impacted and a marked
/// edge marks it.
void ListFeature(ListingMode listing, const QORISpecObject_var& visible, int status, int marker,
                 QORListValQORISpecObject_var& list, QORRawCollint* statuses, QORRawCollint* markers, int& impacted) {
  // Locate counts from 1 and gives 0 for an absent feature. Several edges can lead to the same
  // visible feature, which then keeps a single entry.
  const int position = list.Locate(visible);
  if (position == 0) {
    list.Append(visible);
    if (listing != WithStatuses) return;
    statuses->Append(status);
    if (status == -1) ++impacted;
    markers->Append(marker == 1 ? 1 : 0);
    return;
  }
  if (listing != WithStatuses) return;
  // The status -1 is final: a later edge with status 1 does not reset it, and the feature is
  // counted as impacted once, however many of its edges are. The size test guards against a status
  // list shorter than the feature list.
  if (status == -1 && position <= statuses->Size() && (*statuses)[position] != -1) {
    (*statuses)[position] = -1;
    ++impacted;
  }
  if (marker == 1 && position <= markers->Size()) (*markers)[position] = 1;
}

/// The consistency of the integer lists with the feature list, told by breadcrumbs.
void CheckLists(const QORListValQORISpecObject_var& list, const QORRawCollint* statuses, const QORRawCollint* markers,
                int impacted) {
  const int size = list.Size();
  if (statuses) {
    if (statuses->Size() != size) kTrail.Leave(9051);
    int minusOnes = 0;
    for (int position = 1; position <= statuses->Size(); ++position)
      if ((*statuses)[position] == -1) ++minusOnes;
    // The -1 entries must equal the features counted in this run, so entries already present in
    // the caller's list show up here as a difference.
    if (minusOnes != impacted) kTrail.Leave(9052);
  }
  if (markers && markers->Size() != size) kTrail.Leave(9054);
  // Packs two counts into one number: 3 listed features with 2 impacted give -2 - 30000 = -30002.
  // The halves can be told apart while fewer than 10000 features are impacted.
  if (size > 0) kImpactedTrail.Leave(-impacted - 10000 * size);
}
}  // namespace

// A positive `mayUseRule` overrides all four digits, whatever the first switch says. Its decimal
// digits are read from the right: 1203 gives d0 = 3, d1 = 0, d2 = 2, d3 = 1. Without it, a first
// switch of 2 gives 2, 1, 1, 1, and a first switch of 1 differs only in d3 = 0. Otherwise the
// defaults of RuleDigits stand.
QORZviPrtContCleanExt::RuleDigits QORZviPrtContCleanExt::DigitsOf(int processEdgeFillet, int mayUseRule) {
  RuleDigits digits;
  if (processEdgeFillet == 1 || processEdgeFillet == 2) {
    digits.d0 = 2;
    digits.d1 = 1;
    digits.d2 = 1;
    digits.d3 = processEdgeFillet == 2 ? 1 : 0;
  }
  if (mayUseRule > 0) {
    digits.d0 = mayUseRule % 10;
    digits.d1 = mayUseRule / 10 % 10;
    digits.d2 = mayUseRule / 100 % 10;
    digits.d3 = mayUseRule / 1000 % 10;
  }
  return digits;
}

void QORZviPrtContCleanExt::CleanAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed, int* inversions,
                                         QORListValQORISpecObject_var* list, QORRawCollint* statuses,
                                         QORRawCollint* markers) {
  CleanCheckAsMGN18(Clean, features, processed, inversions, list, statuses, markers);
}

void QORZviPrtContCleanExt::CheckAsMGN18(_SEQUENCE_QORBaseUnknown_ptr& features, int* processed,
                                         QORListValQORISpecObject_var* list) {
  int inversions = 0;
  CleanCheckAsMGN18(Check, features, processed, &inversions, list, nullptr, nullptr);
}

void QORZviPrtContCleanExt::CleanCheckAsMGN18(int mode, _SEQUENCE_QORBaseUnknown_ptr& features, int* processed,
                                              int* inversions, QORListValQORISpecObject_var* list,
                                              QORRawCollint* statuses, QORRawCollint* markers) {
  const RuleDigits& digits = ProcessDigits();
  const int rule = digits.Rule();
  int localProcessed = 0;
  int localInversions = 0;
  // The counters refer to the caller's integers or to local ones, so the loop need not test for
  // null. They are reset below and do not add up over several calls.
  int& processedCount = processed ? *processed : localProcessed;
  int& inversionCount = inversions ? *inversions : localInversions;
  processedCount = 0;
  inversionCount = 0;
  const ListingMode listing = ListingModeOf(mode, list, statuses, markers);
  int impacted = 0;
  // The handler stands outside the loop: a QORThrown ends the run and is not passed on. Later
  // features stay untreated, the final reports are skipped, and counts and lists keep what was
  // reached.
  try {
    for (std::size_t index = 0; index < features.size(); ++index) {
      const auto brep = As<QORIMfBRepPriv>(features[index]);
      const auto edge = As<QORIMfPrivIntersectionEdge>(brep);
      const auto feature = As<QORISpecObject>(edge);
      // A first digit of 0 switches the whole treatment off: every feature is skipped and both
      // counts stay 0.
      if (!brep || !edge || !feature || digits.d0 == 0) continue;
      int status = 0;
      int value = 0;
      int marker = 0;
      // A failed comparison drops this edge alone; the loop goes on with the next one.
      if (FAILED(edge->CompareOrientationBodyWireVersusEdges(mode, rule, status, value, &marker))) continue;
      // Only 1 and -1 are verdicts to act on; an edge with another status is neither counted nor
      // listed.
      if (status != 1 && status != -1) continue;
      const QORISpecObject_var visible = QORMfProceduralServices::GetVisibleFeature(feature, 1);
      // Inversion is for status -1 in clean mode alone, so a check leaves the inversion count at
      // 0.
      if (mode == Clean && status == -1) {
        if (const auto inverted = As<QORMfBRep>(brep)) {
          inverted->Inverse(digits.d3 != 0 ? 1 : 0);
          ++inversionCount;
        }
      }
      if (listing >= FeaturesOnly && list)
        ListFeature(listing, visible, status, marker, *list, statuses, markers, impacted);
      // Every edge with a verdict is marked, not only the inverted ones. The last digit picks the
      // way: 0 sets a version on the edge, any other value records the status through its
      // property.
      if (mode == Clean) {
        if (digits.d3 == 0)
          edge->SetIntersEdgeVersion(MfIE_MGN18_CorrectingNumeroIEVersion, 1);
        else
          edge->ManagePropertyMGN18(2, status);
      }
      ++processedCount;
    }
    // Same packing as for the impacted features: 5 processed edges with 2 inversions leave -50002.
    if (processedCount != 0) kProcessedTrail.Leave(-inversionCount - 10000 * processedCount);
    if (list) CheckLists(*list, statuses, markers, impacted);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    kTrail.Leave(9099);
  }
}
