// The general resolution of an intersection definition: the faces that each operand list generated in the
// target scope, with the faces claimed by both sides given to one only, intersected into edges; then the
// check that the edge access under resolution still designates cells of the result.

#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"

#include <ostream>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Naming/QORIZvrApplicativeOperands.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORGNBftier.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfTopoResolve.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

// Resolves an intersection in four steps: check the arguments, collect the operands of two sides,
// intersect the faces those operands generated, and verify the selected edge against the result. A
// Resolution carries the caller's outputs by reference through the steps, which answer with a
// small set of outcome codes. Before each topological intersection, nodes found on both sides are
// settled so that no face is intersected with itself. Step codes are turned into E_FAIL at the
// public entry, while the problem number tells the caller what kind of obstacle was met.
constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfIntersectResolve";
constexpr const char* kErrorText = "QORMfIntersectResolve::ResolveIntersection, erreur";
using Mode = QORIMfIntersectionEdge::QORMfResolutionMode;

/// The switch values of the resolution, read once a process.
struct Flags {
  int verifySelection = 1;
  int newCells = 1;
};

const Flags& CachedFlags() {
  // Only the units digit of the second flag counts, so 20 reads as 0 and turns the kept failure in
  // RunPass off.
  static const Flags flags{QORMfBRepFLAGS::SEMANTIC_EDGE_VERIFY_SELECTION_ALIVE(),
                           QORMfBRepFLAGS::SEMANTIC_EDGE_NEW_CELLS_INTERSECT() % 10};
  return flags;
}

[[noreturn]] void ThrowConnexity(int code, const char* text, int line) {
  QORSysBftier(code, text, 0);
  auto error = QORMake<QORReportConnexityError>("ERR_1002");
  QORGNBftier::ZyvaGNBftier(13003, "QORReportConnexityError", line, kSource);
  error->PutList();
  error->Throw(kSource, line, 0);
}

/// The operands of one side, their resolution integers and feature numbers, in step.
struct Side {
  // The three lists are read by the same position. The numbers are filled last, by Number, and a
  // null feature gets 0 so that the positions after it do not shift.
  QORListValQORISpecObject_var features;
  QORRawCollint modes;
  QORRawCollint numbers;
  void Number() {
    numbers.RemoveAll();
    for (const auto& feature : features)
      numbers.Append(feature ? static_cast<int>(QORMfBRepServices::GetDiezele(feature)) : 0);
  }
  /// The side reduced to its operand at a position.
  Side Single(int position) const {
    Side single;
    single.features.Append(features[position]);
    // The modes can be shorter than the features, as when the first intersected list is empty, and
    // a missing one is taken as 0.
    single.modes.Append(position <= modes.Size() ? modes[position] : 0);
    single.numbers.Append(numbers[position]);
    return single;
  }
};

/// One call's arguments, outputs and the state its steps share.
struct Resolution {
  int trySimplified, version;
  const QORListValQORISpecObject_var& first;
  const QORListValQORISpecObject_var& second;
  QORBrpScope* scope;
  Mode mode;
  const QORIBRepAccess_var& access;
  unsigned long featurizeMode;
  QORListValQORBaseUnknown_var& cells;
  QORRawCollint& orientations;
  QORListValQORBaseUnknown_var& domains;
  int& problem;
  // The digits are read separately: a units digit other than 0 silences traces, and a tens digit
  // of 1 tolerates an empty first list. So 1 is silent but throws on an empty list, while 11 is
  // silent and tolerant.
  int configuration;

  Side left, right;
  QORISpecObject_var firstOperand;
  // Tells which side holds the first operand: 1 for left, 2 for right, 0 for neither. It breaks
  // ties when common nodes are settled.
  int position = 0;
  /// The result when the topological intersection failed and its failure is kept.
  HRESULT keptFailure = S_OK;

  bool Silent() const { return configuration % 10 != 0; }
};

/// Outcomes of a collection step: go on, go to the verification, or end with S_OK.
constexpr int kGoOn = 0;
// Positive outcomes are failure codes of the steps, so the special outcomes are small negative
// numbers. E_FAIL is negative too but differs from both, and can therefore travel through the same
// int.
constexpr int kVerify = -1;
constexpr int kDone = -2;

/// Throws on a missing scope or operand list; 1006 for an empty first list that the configuration tolerates.
int CheckGuards(Resolution& r) {
  if (!r.scope) ThrowConnexity(1001, "QORMfIntersectResolve::ResolveIntersection, pas de scope", __LINE__);
  if (r.first.Size() == 0) {
    // The tolerated case still ends as E_FAIL for the caller, but with problem 6 set and without
    // an exception.
    if ((r.configuration / 10) % 10 == 1) {
      r.problem = 6;
      return 1006;
    }
    ThrowConnexity(1005, "QORMfIntersectResolve::ResolveIntersection, pas de ftr1", __LINE__);
  }
  // Only list against list needs the second list. Generated edges derive their right side from the
  // first operand.
  if (r.second.Size() == 0 && r.mode == QORIMfIntersectionEdge::ListAgainstList)
    ThrowConnexity(1009, "QORMfIntersectResolve::ResolveIntersection, pas de ftr2 pour liste/liste", __LINE__);
  return kGoOn;
}

/// The operands of a generated-edges resolution, from the applicative operands of the first operand.
int CollectGeneratedEdgesOperands(Resolution& r) {
  r.firstOperand = r.first[1];
  const QORBody_var body = QORMfGNServices::GetBody(r.scope);
  if (!body) return 1010;
  const auto* implementation = r.firstOperand.Get();
  // For a split on a body whose lowest dimension is Face, the border edges are written straight
  // into the outputs. No faces are collected, and control goes on to the verification. An access
  // that is not a border edge takes the general route.
  if (implementation && implementation->IsAKindOf("WFSSplit") && body->GetLowDimension() == QORCellDimension::Face &&
      (!r.access || As<QORIBorderREdge>(r.access))) {
    if (FAILED(QORMfIntersectResolve::AretesBordSplit(r.version, r.firstOperand, r.scope, r.cells, r.orientations,
                                                      r.domains, r.problem)))
      return 1011;
    return kVerify;
  }
  const auto operands =
      r.firstOperand ? As<QORIZvrApplicativeOperands>(r.firstOperand) : QORIZvrApplicativeOperands_var();
  if (!operands) {
    r.problem = 5;
    return 1012;
  }
  QORListValQORISpecObject_var a, b;
  if (FAILED(operands->GetIntersectedOperands_Fenn(a, b, r.access, static_cast<std::uint32_t>(r.featurizeMode),
                                                   r.version))) {
    // Setting the problem as well as the code lets GetIntersectionEdgeInformation treat this as an
    // edge without such a definition, not as an error of its query.
    r.problem = r.access ? 6 : 7;
    return r.access ? 1021 : 1022;
  }
  // An empty list is traced but does not stop the resolution, which may then yield no cells.
  if (a.Size() == 0 || b.Size() == 0)
    QORSysBftier(-1870, "QORMfIntersectResolve::ResolveIntersection une liste est vide", 0);
  const auto boolean = As<QORIPrtBooleanOperation>(r.firstOperand);
  if (boolean) {
    // A boolean meets the geometry it combines into with the geometry its consumed body gives out.
    r.left.features.Append(boolean->GetFirstOperand());
    r.right.features.Append(boolean->GetSecondOperand());
  } else {
    r.left.features = a;
    r.right.features = b;
  }
  if (a.Size() > 0) {
    int resolutionMode = 0;
    if (FAILED(operands->GetFeatureResolutionMode(resolutionMode))) return 1013;
    // A boolean has one feature on its left side and therefore gets one mode, however many
    // operands the first intersected list holds.
    for (int i = 1; i <= (boolean ? 1 : a.Size()); ++i) r.left.modes.Append(resolutionMode);
  }
  for (int i = 1; i <= r.right.features.Size(); ++i) r.right.modes.Append(1);

  if (r.trySimplified && r.access) {
    // The earlier problem number is remembered to tell a new obstacle from an old one. A new
    // problem ends the resolution, whereas a failure that adds none falls back to the general
    // route.
    const int before = r.problem;
    if (SUCCEEDED(QORMfIntersectResolve::ResolveIntersectionSimplified(r.version, r.scope, r.access, r.featurizeMode,
                                                                       r.firstOperand, a, b, r.cells, r.orientations,
                                                                       r.domains, r.problem)))
      return kDone;
    if (r.problem != before && r.problem != 0) return E_FAIL;
    // The failed attempt may have left partial results, and the passes below append to these
    // lists, so they must start empty.
    r.cells.RemoveAll();
    r.orientations.RemoveAll();
    r.domains.RemoveAll();
  }
  return kGoOn;
}

/// The features of one list as their applicative operands give them, each with its resolution integer.
int CollectListOperands(const QORListValQORISpecObject_var& list, Side& side, bool second) {
  for (const auto& feature : list) {
    if (!feature) continue;
    QORListValQORISpecObject_var computed;
    if (const auto operands = As<QORIZvrApplicativeOperands>(feature)) {
      HRESULT status = operands->GetEffectiveFeaturesToCompute(computed);
      if (FAILED(status)) {
        // The effective features are preferred. If they cannot be had, the list is emptied and the
        // operands to compute are asked for instead.
        computed.RemoveAll();
        status = operands->GetOperandsToCompute(computed);
      }
      // The first list puts up with E_NOTIMPL and goes on, while any other failure ends the step.
      // The second list tolerates no failure.
      if (FAILED(status) && (second || status != E_NOTIMPL)) return second ? 1015 : 1014;
      if (computed.Size() == 0)
        QORSysBftier(second ? -1347 : -1346,
                     second ? "QORMfIntersectResolve::ResolveIntersection liste_2 est vide"
                            : "QORMfIntersectResolve::ResolveIntersection liste_1 est vide",
                     0);
    } else {
      computed.Append(feature);
    }
    for (const auto& operand : computed) {
      // An operand without applicative operands of its own, or a null one, keeps mode 1. Feature
      // and mode are appended together to stay in step.
      int resolutionMode = 1;
      if (const auto own = operand ? As<QORIZvrApplicativeOperands>(operand) : QORIZvrApplicativeOperands_var())
        if (FAILED(own->GetFeatureResolutionMode(resolutionMode))) return second ? 1018 : 2018;
      side.features.Append(operand);
      side.modes.Append(resolutionMode);
    }
  }
  return kGoOn;
}

// In the remaining modes only the left side is filled, and RunPass then takes both face lists from
// its first query.
int CollectOperands(Resolution& r) {
  if (r.mode == QORIMfIntersectionEdge::GeneratedEdges) return CollectGeneratedEdgesOperands(r);
  if (const int failure = CollectListOperands(r.first, r.left, false); failure != kGoOn) return failure;
  if (r.mode == QORIMfIntersectionEdge::ListAgainstList) return CollectListOperands(r.second, r.right, true);
  return kGoOn;
}

/// One face-against-face intersection of the two sides, appended to the outputs.
int RunPass(Resolution& r, const Side& left, const Side& right) {
  QORListPtrQORBrpObject faces1, faces2, faces3;
  if (FAILED(QORMfBrepTools::GetFacesFromFtrGlobal(r.scope, left.features, right.features, left.numbers, right.numbers,
                                                   r.mode, left.modes, faces1, faces2, r.version)))
    return 1016;
  const bool twoSided =
      r.mode == QORIMfIntersectionEdge::GeneratedEdges || r.mode == QORIMfIntersectionEdge::ListAgainstList;
  // The sides are swapped here so that faces2 is asked for from the right side's own point of
  // view. The third list takes the other output of the call and is not read afterwards.
  if (right.features.Size() > 0 && twoSided &&
      FAILED(QORMfBrepTools::GetFacesFromFtrGlobal(r.scope, right.features, left.features, right.numbers, left.numbers,
                                                   r.mode, right.modes, faces2, faces3, r.version)))
    return 1017;
  QORListValQORBaseUnknown_var c1, c2;
  // Sides whose faces could not all be read would intersect only part of what they generated.
  if (FAILED(QORMfIntersectResolve::TriDesDoublons(r.position, faces1, faces2, left.features, right.features,
                                                   left.numbers, right.numbers, r.mode, c1, c2)))
    return 1019;
  auto* body = dynamic_cast<QORBody*>(r.scope->GetAssociatedObject().Get());
  QORListValQORBaseUnknown_var edges, domains;
  QORRawCollint orientations;
  const HRESULT status =
      QORMfTopoResolve::GetCellsIntersect(r.version, body, c1, c2, r.mode, edges, &orientations, &domains);
  if (FAILED(status)) {
    // With an access at hand the failure is kept instead of reported as 1050. The cells are
    // emptied, the problem becomes 3, and the verification still runs before the original status
    // goes back to the caller.
    if (r.access && CachedFlags().newCells != 0) {
      r.cells.RemoveAll();
      r.problem = 3;
      r.keptFailure = status;
      return kVerify;
    }
    return 1050;
  }
  // Results are appended, not assigned, because RunPasses may call this once for each pair of
  // operands.
  r.cells.Append(edges);
  r.orientations.Append(orientations);
  r.domains.Append(domains);
  return kGoOn;
}

/// In generated-edges mode, identical lists of three operands or more are resolved pair by pair.
int RunPasses(Resolution& r) {
  const int n = r.left.features.Size();
  bool identical =
      r.mode == QORIMfIntersectionEdge::GeneratedEdges && r.right.features.Size() > 2 && r.right.features.Size() == n;
  // The lists must match feature by feature in the same order. The first difference ends the loop
  // and leaves a single pass over whole sides.
  for (int i = 1; identical && i <= n; ++i) identical = r.left.features[i] == r.right.features[i];
  if (!identical) return RunPass(r, r.left, r.right);
  QORSysBftier(-n, "QORMfIntersectResolve::ResolveIntersection multi-operandes", 0);
  if (n < 3) return 1061;
  // The pairs are handled only when the first operand is in neither list, since a side reduced to
  // one operand would no longer match the recorded position.
  if (r.position != 0) return 1062;
  // Each unordered pair is taken once and no operand meets itself. Three operands give the passes
  // 1-2, 1-3 and 2-3, and four operands give six.
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (const int outcome = RunPass(r, r.left.Single(i), r.right.Single(j)); outcome != kGoOn) return outcome;
  return kGoOn;
}

/// 0 when every cell the access designates today is in the result.
int VerifySelection(Resolution& r) {
  // An empty result is traced but is no failure in itself. Without an access to verify, the
  // resolution succeeds with no cells.
  if (r.cells.Size() == 0) QORSysBftier(-1462, "QORMfIntersectResolve::ResolveIntersection, pas de resultat", 0);
  if (!r.access || CachedFlags().verifySelection == 0) return 0;
  const auto priv = As<QORIBRepAccessPriv>(r.access);
  if (!priv) return 0;
  QORListValQORCell_var designated;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var domains;
  priv->GetCells(r.scope, static_cast<QORMfBRepType>(5), designated, orientations, domains);
  for (const auto& cell : designated) {
    if (r.cells.Locate(cell) != 0) continue;
    // Problem 1 means that other cells were found, and 2 that none were. With an empty result an
    // earlier number is kept, so the 3 set by a failed intersection survives.
    if (r.cells.Size() != 0)
      r.problem = 1;
    else if (r.problem == 0)
      r.problem = 2;
    if (!r.Silent())
      QORSysBftier(-r.problem, "QORMfIntersectResolve::ResolveIntersection rattrap ulterieur possible", 0);
    // The first designated cell that is missing settles the matter, and the remaining cells are
    // not looked at.
    return 1060;
  }
  return 0;
}

HRESULT Resolve(Resolution& r) {
  if (const int tolerated = CheckGuards(r); tolerated != kGoOn) return tolerated;
  int outcome = CollectOperands(r);
  // The simplified route has filled the outputs itself, so neither the passes nor the verification
  // run after it.
  if (outcome == kDone) return S_OK;
  if (outcome == kGoOn) {
    // The numbers must be there before the passes, because both the face collection and the
    // settling of common nodes read them.
    r.left.Number();
    r.right.Number();
    // Locate gives a position counted from 1, or 0 when absent. An operand held by both sides
    // counts as left.
    if (r.firstOperand)
      r.position = r.left.features.Locate(r.firstOperand) ? 1 : r.right.features.Locate(r.firstOperand) ? 2 : 0;
    outcome = RunPasses(r);
  }
  if (outcome != kGoOn && outcome != kVerify) return outcome;
  // A failed verification is not allowed to hide the kept failure of the intersection, which is
  // returned even when the designated cells were missing too.
  if (const int failure = VerifySelection(r); failure != 0 && r.keptFailure == S_OK) return failure;
  return r.keptFailure;
}

}  // namespace

HRESULT QORMfIntersectResolve::ResolveIntersection(
    int trySimplified, int version, const QORListValQORISpecObject_var& first,
    const QORListValQORISpecObject_var& second, QORBrpScope* scope, QORIMfIntersectionEdge::QORMfResolutionMode mode,
    const QORIBRepAccess_var& access, unsigned long featurizeMode, QORListValQORBaseUnknown_var& cells,
    QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains, int& problem, int configuration) {
  // The flags are read before any work, and the first call in the process fixes them for all later
  // ones.
  CachedFlags();
  cells.RemoveAll();
  orientations.RemoveAll();
  domains.RemoveAll();
  problem = 0;
  // The outputs are bound by reference, so each step writes directly into the caller's lists. The
  // position and the kept failure are not listed and take their default values, 0 and S_OK.
  Resolution r{trySimplified, version,      first,   second,  scope,         mode, access, featurizeMode,
               cells,         orientations, domains, problem, configuration, {},   {},     {}};
  HRESULT result = Resolve(r);
  // A failure code of a step is reported and becomes E_FAIL; the intersection's own failure passes as it is.
  if (result > 0) {
    if (!r.Silent()) QORSysBftier(static_cast<int>(result), kErrorText, 0);
    result = E_FAIL;
  } else if (result == E_FAIL && !r.Silent()) {
    QORSysBftier(static_cast<int>(result), kErrorText, 0);
  }
  if (problem != 0)
    QORRZLOutput::GetOut() << "QORMfIntersectResolve::ResolveIntersection  ------> oGibtEsEinProblem= " << problem
                           << "\n";
  return result;
}

// ---- Faces claimed by both sides ------------------------------------------------------------------------------

namespace {

/// Gives a node that both lists hold to one of them, or to neither.
void SettleCommonNode(QORBrpObject* node, int position, QORListPtrQORBrpObject& nodes1, QORListPtrQORBrpObject& nodes2,
                      const QORListValQORISpecObject_var& features1, const QORListValQORISpecObject_var& features2,
                      const QORRawCollint& numbers1, const QORRawCollint& numbers2, int mode, int perfoFirst) {
  const bool simplification = node->IsASimplificationNode();
  // A simplification node goes to the side whose operand generated it. Generated by the second
  // side alone it leaves nodes1, by the first alone it leaves nodes2, and by both it is dropped
  // altogether. Generated by neither, it falls through to the rules below.
  if (simplification && perfoFirst != 0) {
    bool removedFromFirst = false;
    if (QORMfIntersectResolve::FindGeneratingOperand(node, features2, mode) != 0) {
      nodes1.RemoveValue(node);
      removedFromFirst = true;
    }
    if (QORMfIntersectResolve::FindGeneratingOperand(node, features1, mode) != 0) {
      if (nodes2.Locate(node) != 0) {
        nodes2.RemoveValue(node);
        return;
      }
    } else if (removedFromFirst) {
      return;
    }
  }
  // In generated-edges mode a simplification node that reached this point survives only as a
  // covering node. Any other is removed from both sides.
  if (simplification && mode == QORIMfIntersectionEdge::GeneratedEdges &&
      QORMfGNServices::GetReportType(node) != MfNodeCovering) {
    nodes1.RemoveValue(node);
    nodes2.RemoveValue(node);
    return;
  }
  const QORISpecObject_var initial =
      QORMfGNServices::GetInitialFeature(node, MfNodeModification, MfFathersOrSons_InitialOnly);
  // A feature that no other absorbs stands for itself.
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(initial);
  const int number = master ? static_cast<int>(QORMfBRepServices::GetDiezele(master)) : 0;
  // The master feature's number decides, and the first side is asked first. With numbers 12 and 15
  // on the first side and 20 on the second, a node of master 15 stays in nodes1 and one of master
  // 20 in nodes2.
  if (numbers1.Locate(number) != 0) {
    nodes2.RemoveValue(node);
  } else if (numbers2.Locate(number) != 0) {
    nodes1.RemoveValue(node);
  } else if (position == 1) {
    // When neither side owns the master, the node is taken from the side that holds the first
    // operand and stays on the opposite one.
    nodes1.RemoveValue(node);
  } else if (position == 2) {
    nodes2.RemoveValue(node);
  } else {
    // With no owner and no position to break the tie, the node is given up on both sides and its
    // key is traced with a negative sign.
    nodes1.RemoveValue(node);
    nodes2.RemoveValue(node);
    QORSysBftier(-static_cast<int>(node->GetKey()), "QORMfIntersectResolve::TriDesDoublons;", 0);
  }
}

/// The face of each node, appended; E_FAIL at a node whose cell is not a face.
HRESULT AppendNodeFaces(const QORListPtrQORBrpObject& nodes, QORListValQORBaseUnknown_var& faces, int nullCode,
                        int notFaceCode) {
  for (QORBrpObject* node : nodes) {
    if (!node) {
      // A null node is traced and skipped, while a node whose cell is missing or not a face ends
      // the whole call below.
      QORSysBftier(nullCode, "QORMfIntersectResolve::TriDesDoublons;", 0);
      continue;
    }
    const QORBaseUnknown_var cell = node->GetAssociatedObject(1);
    if (!dynamic_cast<QORFace*>(cell.Get())) {
      QORSysBftier(notFaceCode, "QORMfBrepTools::TriDesDoublons", 0);
      return E_FAIL;
    }
    faces.Append(cell);
  }
  return S_OK;
}

}  // namespace

HRESULT QORMfIntersectResolve::TriDesDoublons(int position, QORListPtrQORBrpObject& nodes1,
                                              QORListPtrQORBrpObject& nodes2,
                                              const QORListValQORISpecObject_var& features1,
                                              const QORListValQORISpecObject_var& features2,
                                              const QORRawCollint& numbers1, const QORRawCollint& numbers2, int mode,
                                              QORListValQORBaseUnknown_var& faces1,
                                              QORListValQORBaseUnknown_var& faces2) {
  const int perfoFirst = QORMfBRepFLAGS::SEMANTIC_EDGE_PERFO_FIRST();
  // The common nodes are gathered first because settling them removes entries from both lists,
  // which must not happen while one is being walked. A node listed twice is settled once.
  QORListPtrQORBrpObject common;
  for (QORBrpObject* node : nodes1)
    if (node && nodes2.Locate(node) != 0 && common.Locate(node) == 0) common.Append(node);
  for (QORBrpObject* node : common)
    SettleCommonNode(node, position, nodes1, nodes2, features1, features2, numbers1, numbers2, mode, perfoFirst);
  // Faces are read only after all common nodes are settled. A failure here makes RunPass answer
  // 1019 and not intersect incomplete sides.
  if (FAILED(AppendNodeFaces(nodes1, faces1, 5001, 9221))) return E_FAIL;
  return AppendNodeFaces(nodes2, faces2, 5011, 9222);
}

int QORMfIntersectResolve::FindGeneratingOperand(QORBrpObject* node, const QORListValQORISpecObject_var& operands,
                                                 int mode) {
  // Outside generated-edges and list-against-list modes no operand is looked for, so 0 also means
  // that the question does not apply.
  if (!node || (mode != QORIMfIntersectionEdge::GeneratedEdges && mode != QORIMfIntersectionEdge::ListAgainstList))
    return 0;
  for (int i = 1; i <= operands.Size(); ++i) {
    // Null operands are skipped without shifting the count, so the answer remains a position in
    // the caller's list, starting at 1.
    if (!operands[i]) continue;
    QORBrpScope* scope = QORMfGNServices::GetScope(operands[i], nullptr, 0);
    QORListPtrQORBrpObject ancestors;
    QORMfGNServices::GetAncestors(node, scope, 0, ancestors);
    // Only the first ancestor in the operand's own scope is examined. An operand without one did
    // not generate the node, and the search moves on.
    if (ancestors.Size() == 0 || !ancestors[1]) continue;
    const int type = QORReportGNAccess::GetNodeType(ancestors[1]);
    // The first operand with an accepted node type wins, even if later ones would qualify as well.
    if (type == 1 || type == 2 || type == 3 || type == 5) return i;
  }
  return 0;
}
