// The procedural order of two features of a part, read from the part's structure alone: each feature's
// chain of parent tools up to the part and its position in each, the chains aligned from the part inward.

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

namespace {
/// The longest chain of parent tools a feature may have.
constexpr int kMaxTools = 500;

/// Whether a feature nested in the same chain as another comes after it, the corrected order.
bool CorrectedNesting() {
  // The lookup runs once, on the first call, and the answer is kept for the life of the process,
  // so setting the variable later changes nothing. Only its presence counts, not its text.
  static const bool present = QORGetEnv("CORRECT_COMPARE_FEATURE") != nullptr;
  return present;
}

int Sign(int value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

// Null when the tool is no mechanical feature or its part gives no QORIPrtPart.
QORIPrtPart_var MechanicalPartOf(const QORISpecObject_var& tool) {
  const auto feature = As<QORIMechanicalFeature>(tool);
  return feature ? As<QORIPrtPart>(feature->GetPart()) : QORIPrtPart_var();
}
}  // namespace

// Positive when the first feature comes earlier, negative when it comes later. Zero covers both
// equal features and features that cannot be ordered.
int QORMfProceduralServices::CompareFeature(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  return CompareFeature_New(first, second, 0);
}

// Differs from CompareFeature only when one chain ends inside the other: the deeper feature then
// comes after, whatever the environment says.
int QORMfProceduralServices::CompareFeatureForColor(const QORISpecObject_var& first, const QORISpecObject_var& second) {
  return CompareFeature_New(first, second, 1);
}

void QORMfProceduralServices::GetMasterFeatureOrMySelf(const QORISpecObject_var& feature, QORISpecObject_var& result) {
  // Set before any test, so that each early return leaves the feature itself as the answer.
  result = feature;
  const QORISpecObject_var master = GetMasterFeature(feature, 0);
  if (!master) return;
  const QORISpecObject_var visible = GetVisibleFeature(master, 1);
  if (!visible || visible == feature) return;
  const QORBaseUnknown* implementation = visible->GetImpl();
  if (!implementation || !implementation->IsAKindOf("MainFunctionalSetSolid")) result = visible;
}

HRESULT QORMfProceduralServices::GetShapeOfTool(const QORISpecObject_var& feature, QORISpecObject_var& shape) {
  shape = {};
  QORListValQORBaseUnknown_var operations;
  QORZvrSpecificationServices::GetBooleanOperations(feature, operations);
  // The list counts from 1. A null shape, not the return code, tells the caller that there is no
  // operation.
  if (operations.Size() > 0 && operations[1]) shape = As<QORISpecObject>(operations[1]);
  return S_OK;
}

HRESULT QORMfProceduralServices::GetParentAndPositionInternal(const QORISpecObject_var& feature,
                                                              QORISpecObject_var& parent, int& position) {
  parent = {};
  position = 0;
  if (!feature) return S_OK;
  parent = feature->GetFather();
  // Clearing the parent here also leaves the position at 0, so a feature directly under the part
  // reports no parent and no position.
  if (As<QORIPrtPart>(parent)) parent = {};  // the part ends every chain
  if (const auto children = As<QORIDescendants>(parent)) position = children->GetPosition(feature);
  return S_OK;
}

HRESULT QORMfProceduralServices::GetParentAndPosition(const QORISpecObject_var& feature, QORISpecObject_var& parent,
                                                      int& position) {
  // A boolean operation takes precedence over the structural father: the chain then climbs through
  // the operation, with a fixed position of 1.
  GetShapeOfTool(feature, parent);
  if (parent) {
    position = 1;
    return S_OK;
  }
  return GetParentAndPositionInternal(feature, parent, position);
}

// Both lists run from the innermost parent outward and stay parallel. For a feature third in A,
// with A second in B and B directly under the part, tools is {A, B} and positions is {3, 2}.
HRESULT QORMfProceduralServices::GetToolList(const QORISpecObject_var& feature, QORListValQORISpecObject_var& tools,
                                             QORRawCollint& positions) {
  QORISpecObject_var current = feature;
  QORISpecObject_var previous;
  for (int count = 1; count <= kMaxTools; ++count) {
    QORISpecObject_var parent;
    int position = 0;
    GetParentAndPosition(current, parent, position);
    // Since previous and current are the same after the first turn, the second test catches a
    // parent that is its own parent. A longer cycle is ended only by the count.
    if (!parent || parent == previous) return S_OK;
    tools.Append(parent);
    positions.Append(position);
    previous = current = parent;
  }
  QORSysBftier(9201, "QORMfProceduralServices_2::GetToolList boucle trop longue", 0);
  return E_FAIL;
}

int QORMfProceduralServices::CompareFeature_New(const QORISpecObject_var& first, const QORISpecObject_var& second,
                                                unsigned char forColor) {
  QORISpecObject_var master1, master2;
  GetMasterFeatureOrMySelf(first, master1);
  GetMasterFeatureOrMySelf(second, master2);
  // Comparison works on masters, so two features that share one are equal.
  if (master1 == master2) return 0;

  QORISpecObject_var parent1, parent2;
  int position1 = 0, position2 = 0;
  GetParentAndPosition(master1, parent1, position1);
  GetParentAndPosition(master2, parent2, position2);
  // Null parents match too: two features directly under the part arrive here with positions 0,
  // leave a breadcrumb and compare as 0.
  if (parent1 == parent2) {
    if (position1 == 0 || position2 == 0) {
      QORSysBftier(9001, "QORMfProceduralServices_2::CompareFeature_New feature non trouve", 0);
      return 0;
    }
    // Positions 2 and 5 give 3: positive, as the first is earlier.
    return position2 - position1;
  }

  QORListValQORISpecObject_var tools1, tools2;
  QORRawCollint positions1, positions2;
  GetToolList(master1, tools1, positions1);
  GetToolList(master2, tools2, positions2);
  const int size1 = tools1.Size(), size2 = tools2.Size();
  // The offset lines up the outer ends of the chains. With tools1 {A, B, C} and tools2 {D, C},
  // depth is 1: step 1 compares C with C, step 2 compares B with D.
  const int depth = size1 - size2;
  if (size1 == 0) return 0;
  for (int step = 1; step <= size2; ++step) {
    const int at2 = size2 - step + 1;
    const int at1 = at2 + depth;
    if (at1 < 1) return 0;  // the first chain is shorter and was read to its end
    if (!(tools1[at1] == tools2[at2])) {
      // The outermost tools already differ, so no common tool gives positions to compare; the
      // part's table of independent tools decides.
      if (step == 1) return CompareInitialTools(tools1[at1], tools2[at2]);
      QORSysBftier(9002, "QORMfProceduralServices_2::CompareFeature_New probleme zarbi", 0);
      return 0;
    }
    if ((step == size1 || step == size2) && positions1[at1] == positions2[at2]) {
      // One chain ends inside the other, at the same place: the deeper feature is ordered by the switch.
      const bool deeperAfter = CorrectedNesting() || forColor;
      // Take tools1 {B} at position 2 and tools2 {A, B} with A at position 2 in B: the first
      // feature is A itself, and depth is -1. The result is 1 with deeperAfter, placing the nested
      // feature later, and -1 without it.
      return deeperAfter ? -Sign(depth) : Sign(depth);
    }
    // The outermost differing position decides; equal positions send the loop one tool further
    // inward.
    const int difference = positions2[at2] - positions1[at1];
    if (difference != 0 || step + 1 > size1) return difference;
  }
  // Reached only when the second chain is empty.
  return 0;
}

int QORMfProceduralServices::CompareInitialTools(QORISpecObject_var& first, QORISpecObject_var& second) {
  if (!As<QORIMechanicalFeature>(first) || !As<QORIMechanicalFeature>(second)) return 0;
  const QORIPrtPart_var part = MechanicalPartOf(first);
  if (!part || !(part == MechanicalPartOf(second))) {
    QORSysBftier(9102, "QORMfProceduralServices_2::CompareInitialTools pas le meme part", 0);
    return 0;
  }
  // Must come before both lookups, which give 0 when the table belongs to another part.
  SetIndependentToolsCacheTable(part);
  const int position1 = LocateInIndependentToolsCacheTable(part, first);
  const int position2 = LocateInIndependentToolsCacheTable(part, second);
  // Outside a sort nothing tells when the part's structure changes: the table serves this comparison only.
  if (!IsSorting()) RazCacheTable();
  // A position of 0 means not found. The lower position gives 1, the same sign convention as
  // position2 - position1.
  if (position1 && position2) return position1 < position2 ? 1 : position1 > position2 ? -1 : 0;
  QORSysBftier(9101, "QORMfProceduralServices_2::CompareInitialTools on est vraiment bien embete", 0);
  return 0;
}
