// Whether an edge access is a branch edge: its status computed from the features that support it, the
// detection of one feature under simplification, and the supports of an intersection edge.

#include "Kivaform/QORZvrBrepAccess/QORMfBRepAccessSemanticExt.h"

#include "Host/Modeler/BRepAccess/QORIZviUseBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORIZvrApplicativeOperands.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepTools.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Answers whether an edge access is a branch edge, and keeps the answer with its operand, cell and
// data lists on the object. IsBranchEdge is the entry: it picks a detection mode, runs
// ComputeStatus when no status is kept for that mode, and copies the kept lists out to the caller.
// ComputeStatus either asks the intersection-edge services directly or goes through
// StandardDetection, which for a QORIREdge first needs two supports from
// GetAppuisIfIntersectionREdge. The kept status, detection mode and lists belong together, and
// Reset drops them all so that the next question is computed again.
QOR_REGISTER(QORMfBRepAccessSemanticExt)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORREdgeImpl", "QORBorderREdgeImpl")
    .Answers<QORIBRepAccessSemantic>();

namespace {

constexpr QORTrail kBranchEdge{"QORMfBRepAccessSemanticExt::IsBranchEdge"};
constexpr QORTrail kSimplification{"QORMfBRepAccessSemanticExt::DetectSameFeatureWithSimplification"};
constexpr const char* kSimplified = "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge simplification detectee";
constexpr const char* kRejected = "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge definitivement rejetee";
constexpr const char* kMissingSupport =
    "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge un des appuis est NULL !";
constexpr const char* kSupportNotFound =
    "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge appui non retrouve, donc NOT IE !";
constexpr const char* kNonNaming =
    "QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge not naming feature TgtEdge forcee";

enum Detection : std::uint32_t { Automatic = 0, Standard = 1, Better = 2 };
// FirstRejected and SecondRejected name the support that may have to go, while SameFeature rejects
// neither. The trace receives the negated value, such as -1 for FirstRejected.
enum SimplificationKind : int { NoSimplification = 0, FirstRejected = 1, SecondRejected = 2, SameFeature = 3 };

bool IsStatus(std::int32_t status) { return status >= 0 && status <= 2; }

bool IsBorderEdgeType(const QORIBRepAccess_var& access) { return access->GetElementType() == MfBorderREdgeElement; }

/// The first simplification node among the face's nodes; null when none.
QORBrpObject* SimplificationNode(const QORIBRepAccess_var& face) {
  QORListPtrQORBrpObject nodes;
  face->GetNodes(nodes);
  for (QORBrpObject* node : nodes)
    if (node && node->IsASimplificationNode()) return node;
  return nullptr;
}

/// Whether the location of the simplification node was made with the feature of that number.
bool MadeWith(QORBrpObject* node, std::uint32_t number) {
  const QORBrpLocation_var location = node ? QORBrpLocation::OfNode(node, 2) : QORBrpLocation_var();
  return location && location->GetCreatingFeatures().Locate(number);
}

/// Whether one of the supports is among the features.
template <class List>
bool HoldsSupport(const List& features, const QORISpecObject_var& first, const QORISpecObject_var& second) {
  for (const auto& feature : features) {
    const QORBaseUnknown_var object = feature;
    // Empty entries are skipped, so that they cannot match a support that is itself empty.
    if (object && (object == first || object == second)) return true;
  }
  return false;
}

/// Whether a support is among the operands or, failing that, among the parents of one of them. A solid query
/// that fails turns the direct-parents setting off.
bool FindsSupport(const QORListValQORISpecObject_var& operands, const QORISpecObject_var& first,
                  const QORISpecObject_var& second, bool& directParents) {
  if (HoldsSupport(operands, first, second)) return true;
  for (const QORISpecObject_var& operand : operands) {
    // The setting is the caller's variable: once one operand turns it off, the remaining operands
    // and the caller's next search go through AnalyseParents instead.
    if (directParents)
      if (const auto behaviour = As<QORIMf3DBehavior>(operand); behaviour && FAILED(behaviour->IsASolid()))
        directParents = false;
    const auto analyse = As<QORIStructureAnalyse>(operand);
    if (!analyse) continue;
    QORListValQORBaseUnknown_var parents;
    if (directParents)
      analyse->AnalyseDirectParents("QORIMechanicalFeature", parents);
    else
      analyse->AnalyseParents("QORIMechanicalFeature", parents);
    if (HoldsSupport(parents, first, second)) return true;
  }
  return false;
}

/// Whether a feature without applicative operands still stands for both its supports.
bool KeepsSupportsWithoutOperands(const QORISpecObject_var& feature) {
  if (As<QORIPrtBooleanOperation>(feature) || As<QORIInputDescription>(feature)) return true;
  const auto body = As<QORIShapeFeatureBody>(feature);
  return body && body->GetResultOUT();
}

void Clear(QORISpecObject_var& first, QORISpecObject_var& second) {
  first = {};
  second = {};
}

}  // namespace

// The status starts as NotBranch and the lists given are emptied, so a failure leaves the caller
// no stale content. The list pointers may be null. The kept answer is chosen by detection mode
// alone: when it is reused, the feature, mode and version arguments are neither read nor changed.
HRESULT QORMfBRepAccessSemanticExt::IsBranchEdge(int& status, const QORISpecObject_var& feature, std::uint32_t& mode,
                                                 int& version, std::uint32_t detectionMode,
                                                 QORListValQORISpecObject_var* operands,
                                                 QORListValQORBaseUnknown_var* cells, QORRawCollint* data) {
  status = NotBranch;
  const bool better = QORMfBRepFLAGS::SEMANTIC_EDGE_BETTER_DETECTION() != 0;
  if (operands) operands->RemoveAll();
  if (cells) cells->RemoveAll();
  if (data) data->RemoveAll();
  // An explicit mode wins over the flag: with the flag on, 0 becomes 2 and 1 stays 1; with it off,
  // 0 becomes 1.
  const std::uint32_t detection = detectionMode != Automatic ? detectionMode : better ? Better : Standard;
  if (detection_ == 0 || detection_ != detection) {
    status_ = NotComputed;
    detection_ = detection;
  }
  if (!IsStatus(status_))
    if (const int failure = ComputeStatus(feature, mode, version, detection)) {
      // ComputeStatus begins by setting NotBranch, so without this reset a failure would be kept
      // and the next call would return it as a valid answer.
      status_ = NotComputed;
      return kBranchEdge.Fail(failure);
    }
  status = status_;
  if (!IsStatus(status_)) return S_OK;
  if (operands && operands_) operands->Append(*operands_);
  if (cells && cells_) cells->Append(*cells_);
  if (data && data_) data->Append(*data_);
  return S_OK;
}

void QORMfBRepAccessSemanticExt::Reset() {
  status_ = NotComputed;
  detection_ = 0;
  FreeLists();
}

void QORMfBRepAccessSemanticExt::FreeLists() {
  operands_.reset();
  cells_.reset();
  data_.reset();
}

// Returns 0 or an error code that IsBranchEdge reports. An object without both access interfaces
// is NotBranch, with no error. The feature serves only the Better detection, where it is the first
// operand passed in.
int QORMfBRepAccessSemanticExt::ComputeStatus(const QORISpecObject_var& feature, std::uint32_t& mode, int& version,
                                              std::uint32_t detection) {
  status_ = NotBranch;
  const auto access = As<QORIBRepAccess>(this);
  if (!access || !As<QORIZviUseREdgeAccess>(this)) return 0;
  int status = NotBranch;
  QORListValQORISpecObject_var operands;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint data;
  try {
    if (detection == Better) {
      if (feature) operands.Append(feature);
      QORISpecObject_var other;
      int found = 0;
      if (FAILED(QORMfIntersectEdgeServices::GetIntersectionEdgeInformation(access, operands, other, mode, version,
                                                                            cells, data, found)))
        return 9005;
      // The services only say that a branch was found; a border edge that is not a QORIREdge is
      // then a split, and anything else an intersection.
      if (found) status = !As<QORIREdge>(this) && IsBorderEdgeType(access) ? Split : Intersection;
    } else if (const int failure = StandardDetection(access, mode, version, status, operands, cells, data)) {
      return failure;
    }
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    thrown.Flush();
    // The status reached stands, without the lists of a computation that did not end.
    status_ = status;
    return 0;
  }
  // The status must be stored before the lists, because ManageInternalListesInformation reads it
  // to decide which lists to keep.
  status_ = status;
  return FAILED(ManageInternalListesInformation(operands, cells, data)) ? 9041 : 0;
}

// Draws a candidate status from the edge itself, then lets the intersection-edge services confirm
// it and fill the lists. A border edge is a candidate when its first node's initial feature is a
// split, a QORIREdge when it has two supports; any other edge stays NotBranch.
int QORMfBRepAccessSemanticExt::StandardDetection(const QORIBRepAccess_var& access, std::uint32_t& mode, int& version,
                                                  int& status, QORListValQORISpecObject_var& operands,
                                                  QORListValQORBaseUnknown_var& cells, QORRawCollint& data) {
  QORISpecObject_var initial;
  if (!As<QORIREdge>(this)) {
    if (IsBorderEdgeType(access)) {
      QORListPtrQORBrpObject nodes;
      access->GetNodes(nodes);
      if (nodes.IsEmpty()) return 9025;
      if (!nodes[1]) return 9026;
      initial = QORMfGNServices::GetInitialFeature(nodes[1], MfNodeModification, MfFathersOrSons_InitialOnly);
      if (!initial) return 9027;
      if (initial->IsAKindOf("WFSSplit")) status = Split;
    }
  } else {
    QORISpecObject_var first, second;
    GetAppuisIfIntersectionREdge(first, second, mode);
    if (first && second) status = Intersection;
  }
  if (status != NotBranch) {
    QORISpecObject_var other;
    int found = 0;
    if (FAILED(QORMfIntersectEdgeServices::GetIntersectionEdgeInformation(access, operands, other, mode, version, cells,
                                                                          data, found)))
      return 9028;
    if (!found) status = NotBranch;
  }
  if (status == NotBranch) {
    // An ordinary edge still reports one operand: the initial feature already found for a border
    // edge, otherwise the access's initial master feature.
    const QORISpecObject_var operand = initial ? initial : access->GetBRepInitialMasterFeature();
    if (!operand) return 9037;
    operands.Append(operand);
  }
  return 0;
}

// Operands are kept for every status, since an ordinary edge has one too; cells and data only for
// an intersection or a split. The old lists go first, so none survives from an earlier status.
HRESULT QORMfBRepAccessSemanticExt::ManageInternalListesInformation(const QORListValQORISpecObject_var& operands,
                                                                    const QORListValQORBaseUnknown_var& cells,
                                                                    const QORRawCollint& data) {
  FreeLists();
  if (!operands.IsEmpty()) operands_ = std::make_unique<QORListValQORISpecObject_var>(operands);
  if (status_ != Intersection && status_ != Split) return S_OK;
  cells_ = std::make_unique<QORListValQORBaseUnknown_var>(cells);
  data_ = std::make_unique<QORRawCollint>(data);
  return S_OK;
}

// Always returns S_OK and answers through the two handles: StandardDetection takes the edge as an
// intersection only when both come back filled. The supports are the initial features of the two
// faces, taken only if they differ and both faces are in the edge's scope; later steps can then
// clear one or both. The mode is a copy, so the caller's value is not touched.
HRESULT QORMfBRepAccessSemanticExt::GetAppuisIfIntersectionREdge(QORISpecObject_var& first, QORISpecObject_var& second,
                                                                 std::uint32_t mode) {
  Clear(first, second);
  // Shared by both FindsSupport calls below, so the first can switch off direct parents for the
  // second too.
  bool directParents = QORMfBRepFLAGS::SEMANTIC_EDGE_DIRECT_PARENTS() != 0;
  const auto edge = As<QORIREdge>(this);
  if (!edge) return S_OK;
  const QORIBRepAccess_var firstFace(edge->GetRSur(1).Get()), secondFace(edge->GetRSur(2).Get());
  bool detected = false;
  int kind = NoSimplification;
  QORISpecObject_var rejected;
  if (firstFace && secondFace) {
    const QORISpecObject_var firstFeature = firstFace->GetBRepInitialFeature();
    const QORISpecObject_var secondFeature = secondFace->GetBRepInitialFeature();
    if (firstFeature && secondFeature && !SameObject(firstFeature, secondFeature)) {
      // True when the comparison ran, whatever kind it found; an edge feature without applicative
      // operands relies on it to keep the supports.
      detected =
          SUCCEEDED(DetectSameFeatureWithSimplification(firstFeature, secondFeature, firstFace, secondFace, kind));
      if (detected && kind != NoSimplification) {
        QORSysBftier(-kind, kSimplified, 0);
        if (kind == FirstRejected) rejected = QORMfProceduralServices::GetMasterFeature(firstFeature, 0);
        if (kind == SecondRejected) rejected = QORMfProceduralServices::GetMasterFeature(secondFeature, 0);
      }
      QORBrpScope* scope = edge->GetScope();
      if (firstFace->IsInScope(scope) && secondFace->IsInScope(scope)) {
        first = firstFeature;
        second = secondFeature;
      }
    }
  }
  QORISpecObject_var edgeFeature = edge->GetBRepInitialFeature();
  if (const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(edgeFeature, 0);
      master && !SameObject(master, edgeFeature))
    edgeFeature = master;
  // A rejected support is dropped only when its master is the edge's own feature or that feature's
  // master. With kind 1 and such a match, first becomes empty, second stays, and StandardDetection
  // does not count the edge as an intersection.
  if (rejected && SameObject(rejected, edgeFeature)) {
    (kind == FirstRejected ? first : second) = {};
    QORSysBftier(-kind, kRejected, 0);
  }
  if (const auto applicative = As<QORIZvrApplicativeOperands>(edgeFeature)) {
    QORListValQORISpecObject_var firstOperands, secondOperands;
    if (applicative->GetIntersectedOperands_Fenn(firstOperands, secondOperands, QORIBRepAccess_var(edge.Get()), mode,
                                                 MfIE_Current) != S_OK) {
      Clear(first, second);
      return S_OK;
    }
    // Checked only when the mode asks for one of the two intersection featurizations. Each operand
    // group must lead to one of the supports, in either order; a missing support is merely traced.
    if ((mode & (MfFeaturizeIntersection | MfFeaturizeC1Intersection)) != 0) {
      if (!first || !second) {
        QORSysBftier(-52, kMissingSupport, 0);
      } else if (!FindsSupport(firstOperands, first, second, directParents) ||
                 !FindsSupport(secondOperands, first, second, directParents)) {
        QORSysBftier(-1453, kSupportNotFound, 0);
        Clear(first, second);
        return S_OK;
      }
    }
  } else if (!detected && !KeepsSupportsWithoutOperands(edgeFeature)) {
    Clear(first, second);
    return S_OK;
  }
  if (first && second) {
    int flag = 0;
    if (SUCCEEDED(QORMfBrepTools::IsANonNamingFeature(edgeFeature.Get(), flag)) && flag != 0) Clear(first, second);
    if (flag != 0) QORSysBftier(-flag, kNonNaming, 0);
  }
  return S_OK;
}

// Compares the two features by number, then looks at whether one face was simplified with the
// other's feature. Say the numbers are 12 and 30: a simplification node of the second face whose
// location was made with 12 gives FirstRejected, one of the first face made with 30 gives
// SecondRejected. The kind is set before the argument test, so it is defined on failure too.
HRESULT QORMfBRepAccessSemanticExt::DetectSameFeatureWithSimplification(const QORISpecObject_var& first,
                                                                        const QORISpecObject_var& second,
                                                                        const QORIBRepAccess_var& firstFace,
                                                                        const QORIBRepAccess_var& secondFace,
                                                                        int& kind) {
  kind = NoSimplification;
  if (!first || !second || !firstFace || !secondFace) return kSimplification.Fail(9301);
  const std::uint32_t firstNumber = QORMfBRepServices::GetDiezele(first);
  const std::uint32_t secondNumber = QORMfBRepServices::GetDiezele(second);
  if (firstNumber == secondNumber) {
    kind = SameFeature;
    return S_OK;
  }
  QORBrpObject* firstNode = SimplificationNode(firstFace);
  QORBrpObject* secondNode = SimplificationNode(secondFace);
  if (MadeWith(firstNode, secondNumber)) kind = SecondRejected;
  // The second face's test comes last and wins.
  if (MadeWith(secondNode, firstNumber)) kind = FirstRejected;
  return S_OK;
}
