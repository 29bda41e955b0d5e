// The propagator of departure edges: the kernel's edge extraction by continuity, or its fillet propagation,
// run from each departure edge that no earlier chain reached.

#include "Kivaform/QORZvrBrepAccess/QORMfTopoPropagator.h"

#include <new>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORPGMTopEdgePropagation.h"
#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORPGMTopologicalBasic.h"
#include "Host/Kernel/QORPropagationOperator.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"

namespace {

constexpr QORTrail kSetTrail{"QORMfTopoPropagator::SetDepartEdges"};
constexpr QORTrail kRunTrail{"QORMfTopoPropagator::Run"};
constexpr QORTrail kResultTrail{"QORMfTopoPropagator::GetResult"};
constexpr QORTrail kExtractTrail{"QORMfTopoPropagator::RunAsExtract"};
constexpr QORTrail kFilletTrail{"QORMfTopoPropagator::RunAsFillet"};
constexpr QORTrail kUnstableOrderTrail{
    "QORMfTopoPropagator::RunAsExtract warning keep not stabilized order for adjacent faces"};
constexpr QORTrail kSecondFaceTrail{" choix face2 QORMfTopoPropagator::RunAsExtract"};
constexpr QORTrail kInversionTrail{"QORMfTopoPropagator::RunAsFillet inversion orientations"};

/// Every mode of the kernel's bordered faces: all the faces of the edge.
constexpr int kAllBorderedFaces = 1;
/// The support face is followed with the material on the chain's left.
constexpr int kFollowFaceSense = 1;

// The flag is read at the first call and kept for the life of the process, so changing it later
// has no effect here.
int BorderedFacesSwitch() {
  static const int value = QORMfBRepFLAGS::SEMANTIC_EDGE_GETBORDEREDFACES();
  return value;
}

// The range test needs the extract types to stay consecutive, and RunAsExtract passes the type's
// number to the kernel as the continuity, so renumbering them changes both.
bool IsExtract(QORMfTopoPropagatorType type) {
  return type >= QORMfTopoPropagator::ExtractC0 && type <= QORMfTopoPropagator::ExtractC2;
}
bool IsFillet(QORMfTopoPropagatorType type) {
  return type == QORMfTopoPropagator::FilletManual || type == QORMfTopoPropagator::FilletTangency;
}

/// Makes the list, or empties the one there is; false when it cannot be made.
template <class List>
bool MakeOrEmpty(std::unique_ptr<List>& list) {
  if (list) {
    list->RemoveAll();
    return true;
  }
  list.reset(new (std::nothrow) List());
  return list != nullptr;
}

}  // namespace

// Nothing is checked here: Run refuses a null body with 9101 and a type of neither family with
// 9122.
QORMfTopoPropagator::QORMfTopoPropagator(int version, QORMfTopoPropagatorType type, QORBody* body)
    : version_(version), type_(type), body_(body) {}

QORMfTopoPropagator::~QORMfTopoPropagator() = default;

// The edges are copied because a run blanks entries of its own list as chains reach them, and the
// caller's list must not change with it. Each orientation belongs to the edge at the same
// position.
HRESULT QORMfTopoPropagator::SetDepartEdges(const QORListPtrQORCell& edges, const QORRawCollint* orientations) {
  departEdges_.reset(new (std::nothrow) QORListPtrQORCell(edges));
  if (!departEdges_) return kSetTrail.Fail(9010);
  // The orientations of an earlier call are dropped, since they were matched by position to the
  // edges just replaced.
  if (!orientations) {
    departOrientations_.reset();
    return S_OK;
  }
  if (orientations->Size() != edges.Size()) return kSetTrail.Fail(9011);
  departOrientations_.reset(new (std::nothrow) QORRawCollint(*orientations));
  if (!departOrientations_) return kSetTrail.Fail(9012);
  return S_OK;
}

// Lists left by an earlier run are emptied rather than extended, so the results describe one run.
// The orientation list is prepared just when the departures have orientations to compare with.
HRESULT QORMfTopoPropagator::PrepareResults() {
  if (!MakeOrEmpty(resultEdges_)) return kRunTrail.Fail(9104);
  if (!MakeOrEmpty(chainSizes_)) return kRunTrail.Fail(9105);
  if (departOrientations_ && !MakeOrEmpty(resultOrientations_)) return kRunTrail.Fail(9106);
  if (!MakeOrEmpty(resultDomains_)) return kRunTrail.Fail(9105);
  return S_OK;
}

HRESULT QORMfTopoPropagator::Run() {
  return kRunTrail.Guard(9199, [&]() -> HRESULT {
    if (!body_) return kRunTrail.Fail(9101);
    if (!departEdges_) return kRunTrail.Fail(9102);
    if (departEdges_->IsEmpty()) return kRunTrail.Fail(9103);
    if (FAILED(PrepareResults())) return E_FAIL;
    // The operator context lives for this run only, whatever way it ends.
    struct RunContext {
      QORMfTopoPropagator& owner;
      // Clearing the factory along with the operator data keeps a later call from working with the
      // factory of a finished run; RunAsExtract tests for that null.
      ~RunContext() {
        QORMfAlgoConfigServices::DeleteTopData(owner.configuration_, owner.journal_, owner.topData_);
        owner.factory_ = nullptr;
      }
    } context{*this};
    // The context object already exists at this point, so a creation that fails also goes through
    // DeleteTopData.
    if (FAILED(QORMfAlgoConfigServices::CreateTopDataWithCurrentConfiguration(configuration_, journal_, topData_)) ||
        !topData_)
      return kRunTrail.Fail(9110);
    factory_ = body_->GetFactory();
    if (!factory_) return kRunTrail.Fail(9111);
    if (IsExtract(type_)) return FAILED(RunAsExtract()) ? kRunTrail.Fail(9120) : S_OK;
    if (IsFillet(type_)) return FAILED(RunAsFillet()) ? kRunTrail.Fail(9121) : S_OK;
    return kRunTrail.Fail(9122);
  });
}

// Copies out the chains laid end to end, with `counts` giving the length of each. With counts 3
// and 2, edges 1 to 3 are the first chain and edges 4 and 5 the second. The test is on the lists'
// existence, not on the outcome of the run, so the caller must have checked what Run returned.
HRESULT QORMfTopoPropagator::GetResult(QORListPtrQORCell& edges, QORRawCollint& counts, QORRawCollint* orientations,
                                       QORListPtrQORDomain* domains) {
  if (!resultEdges_ || !chainSizes_) return kResultTrail.Fail(9021);
  edges = *resultEdges_;
  counts = *chainSizes_;
  if (orientations) {
    if (!resultOrientations_) return kResultTrail.Fail(9022);
    *orientations = *resultOrientations_;
  }
  if (domains) {
    if (!resultDomains_) return kResultTrail.Fail(9023);
    *domains = *resultDomains_;
  }
  return S_OK;
}

// Reached edges are set to null instead of removed, because removal would shift the positions
// shared with the departure orientations. If the chain from A in A, B, C is A, B, then B becomes
// null and C stays third, still matched with the third orientation. The entry at `position` itself
// is left alone.
void QORMfTopoPropagator::BlankReachedDepartures(int position) {
  for (int later = position + 1; later <= departEdges_->Size(); later++)
    if ((*departEdges_)[later] && resultEdges_->Locate((*departEdges_)[later])) (*departEdges_)[later] = nullptr;
}

HRESULT QORMfTopoPropagator::CandidateFaces(QOREdge* edge, const QORListPtrQORFace& bordered,
                                            QORListPtrQORFace& candidates) {
  candidates = bordered;
  // A switch of 2 or more keeps the bordered faces at any version, and 0 replaces them at any
  // version. Any other value leaves the choice to the version: replaced below the stable order,
  // kept from it on.
  const int choice = BorderedFacesSwitch();
  const bool stableOrder = QORMfIntersectEdgeServices::OKVersionGetBorderedFacesJJ(version_) != 0;
  // Below the version that keeps the bordered faces' order, or when the switch asks for it, the bounded
  // faces of the edge stand in for them.
  if (bordered.Size() < 2 || choice >= 2 || (stableOrder && choice != 0)) return S_OK;
  QORListPtrQORFace bounded;
  QORPGMTopologicalBasic::GetBnddFaces(edge, body_, bounded);
  // The two queries must agree on the number of faces before one list can stand in for the other.
  if (bounded.Size() != bordered.Size()) return kExtractTrail.Fail(9235);
  // A different first face is recorded but accepted. It matters because ChooseSupportFace tries
  // the first candidate before the second.
  if (bounded[1] != bordered[1]) kUnstableOrderTrail.Leave(-2013);
  candidates = bounded;
  return S_OK;
}

// Finds the face the kernel follows from the edge, and the shell that holds it. A lone face is
// taken as it is and reported through `single`; otherwise the first two candidates are weighed by
// orientation, and further ones are not looked at.
HRESULT QORMfTopoPropagator::ChooseSupportFace(QOREdge* edge, QORFace*& face, QORDomain*& shell, bool& single) {
  QORListPtrQORFace bordered;
  QORRawCollint sides;
  if (QORPGMTopTools::GetBorderedFaces(body_, edge, bordered, sides, kAllBorderedFaces) <= 0)
    return kExtractTrail.Fail(9234);
  QORListPtrQORFace candidates;
  if (FAILED(CandidateFaces(edge, bordered, candidates))) return E_FAIL;
  single = candidates.Size() == 1;
  if (single) {
    face = candidates[1];
    if (!face) return kExtractTrail.Fail(9212);
    shell = QORPGMTopTools::GetShell(body_, face);
  } else {
    if (!candidates[1] || !candidates[2]) return kExtractTrail.Fail(9213);
    int shellSense = 0;
    shell = QORPGMTopTools::GetShell(body_, candidates[1], &shellSense);
    // `sides` runs parallel to `bordered`, not to `candidates`, whose order may differ, so the
    // first candidate has to be found again there. If it is missing, the side counts as 0.
    const int at = bordered.Locate(candidates[1]);
    const int side = at ? sides[at] : 0;
    int required = 0;
    if (departOrientations_) {
      // The current departure is still in the list, since blanking touches later positions than
      // the one being treated.
      const int position = departEdges_->Locate(edge);
      if (position == 0) return kExtractTrail.Fail(9214);
      required = (*departOrientations_)[position];
    }
    face = candidates[1];
    // The chain runs as the support face's boundary does: the face whose sense gives the one asked.
    if (side * shellSense != required) {
      // With side -1 and shell sense 1 the product is -1: an asked orientation of -1 keeps the
      // first face, while 1 comes here. The second face is taken without testing its own product.
      kSecondFaceTrail.Leave(-1945);
      face = candidates[2];
      shell = QORPGMTopTools::GetShell(body_, face);
    }
  }
  if (!shell) return kExtractTrail.Fail(9215);
  return S_OK;
}

// Treats each departure in turn: picks the support face, runs the kernel operator, copies the
// edges of the wire it returns, then blanks the later departures that wire contains. The lists
// tested first are made by PrepareResults and the factory is set by Run, so Run is the way in.
HRESULT QORMfTopoPropagator::RunAsExtract() {
  return kExtractTrail.Guard(9299, [&]() -> HRESULT {
    if (!factory_) return kExtractTrail.Fail(9201);
    if (!departEdges_) return kExtractTrail.Fail(9202);
    if (!resultEdges_) return kExtractTrail.Fail(9203);
    if (!chainSizes_) return kExtractTrail.Fail(9204);
    if (!resultDomains_) return kExtractTrail.Fail(9205);
    if (departOrientations_ && !resultOrientations_) return kExtractTrail.Fail(9206);
    if (!IsExtract(type_)) return kExtractTrail.Fail(9207);
    // The kernel's continuity is the type itself: 0 position, 1 tangency, 2 curvature.
    const int continuity = type_;
    const int count = departEdges_->Size();
    for (int position = 1; position <= count; position++) {
      QORCell* cell = (*departEdges_)[position];
      // Null entries give no chain, so there can be fewer chain sizes than departures.
      if (!cell) continue;
      auto* edge = dynamic_cast<QOREdge*>(cell);
      if (!edge) return kExtractTrail.Fail(9210);
      std::unique_ptr<QORIPGMTopEdgePropagation> propagation =
          QORPGMCreateTopEdgePropagation(factory_, topData_.get(), body_, edge);
      if (!propagation) return kExtractTrail.Fail(9211);
      propagation->SetContinuity(continuity);
      QORFace* face = nullptr;
      QORDomain* shell = nullptr;
      bool single = false;
      if (FAILED(ChooseSupportFace(edge, face, shell, single))) return E_FAIL;
      propagation->SetSupportFace(face, kFollowFaceSense);
      // An edge with one face lies on a free border, and the propagation is then held to such
      // edges.
      if (single) propagation->SetFreeBorderOnly(true);
      // Success is 0 for this operator, whereas the fillet operator in RunAsFillet answers 1.
      if (propagation->Run() != 0) return kExtractTrail.Fail(9220);
      const QORBody_var chain = propagation->GetResult();
      if (!chain) return kExtractTrail.Fail(9221);
      // The chain's body is the run's own: it leaves the factory with the operator, on every path.
      struct Discard {
        QORGeoFactory* factory;
        QORBody* body;
        // Being declared after `chain`, this guard is destroyed first, so the body is removed
        // while the handle still refers to it.
        ~Discard() { factory->Remove(body); }
      } discard{factory_, chain.Get()};
      // One departure must give one wire, because a single chain size is recorded for it below.
      if (chain->GetNbDomains() != 1) return kExtractTrail.Fail(9222);
      QORDomain* wire = chain->GetDomain(1);
      if (!wire) return kExtractTrail.Fail(9223);
      const QORListPtrQORCell chainEdges = wire->GetCells(1);
      for (QORCell* chainEdge : chainEdges) {
        const int orientation = wire->GetCellOrientation(chainEdge);
        // An orientation of 0 gives no direction and is refused, even when orientations are not
        // being recorded.
        if (orientation == 0) return kExtractTrail.Fail(9224);
        resultEdges_->Append(chainEdge);
        // Shells are stored together with orientations in this mode; without departure
        // orientations both lists get nothing from it.
        if (departOrientations_) {
          resultOrientations_->Append(orientation);
          resultDomains_->Append(shell);
        }
      }
      chainSizes_->Append(chainEdges.Size());
      // This must come after the edges are appended, since departures are looked up in the result
      // list.
      BlankReachedDepartures(position);
    }
    return S_OK;
  });
}

// Follows the same course as RunAsExtract, but the operator answers the edges directly, without a
// temporary body, and no support face is chosen beforehand. The chain is oriented afterwards, by
// comparison with the departure edge.
HRESULT QORMfTopoPropagator::RunAsFillet() {
  return kFilletTrail.Guard(9399, [&]() -> HRESULT {
    if (!departEdges_) return kFilletTrail.Fail(9301);
    if (!resultEdges_) return kFilletTrail.Fail(9302);
    if (!chainSizes_) return kFilletTrail.Fail(9304);
    if (!resultDomains_) return kFilletTrail.Fail(9305);
    if (departOrientations_ && !resultOrientations_) return kFilletTrail.Fail(9306);
    if (!IsFillet(type_)) return kFilletTrail.Fail(9307);
    const auto kind = type_ == FilletManual ? QORPropagationManual : QORPropagationTangency;
    const int count = departEdges_->Size();
    for (int position = 1; position <= count; position++) {
      QORCell* cell = (*departEdges_)[position];
      if (!cell) continue;
      auto* edge = dynamic_cast<QOREdge*>(cell);
      if (!edge) return kFilletTrail.Fail(9310);
      const QORListPtrQOREdge start{edge};
      std::unique_ptr<QORPropagationOperator> propagation =
          QORPGMCreatePropagationEdge(factory_, topData_.get(), body_, start, kind);
      if (!propagation) return kFilletTrail.Fail(9311);
      if (propagation->Run() != 1) return kFilletTrail.Fail(9321);
      const QORListPtrQORCell propagated = propagation->GetResult();
      QORRawCollint orientations;
      if (resultOrientations_) {
        orientations = propagation->GetOrientations();
        // Edges and orientations are read by the same index from here on, so their sizes must
        // match.
        if (orientations.Size() != propagated.Size()) return kFilletTrail.Fail(9334);
        const int at = propagated.Locate(edge);
        if (at == 0) return kFilletTrail.Fail(9323);
        // The chain turns so that the departure edge runs as asked.
        if ((*departOrientations_)[position] != orientations[at]) {
          // All signs change together, which keeps the edges consistent with one another. If 1 is
          // asked and the departure is second in -1, -1, 1, the chain becomes 1, 1, -1.
          for (int& orientation : orientations) orientation = -orientation;
          kInversionTrail.Leave(-position);
        }
      }
      QORListPtrQORFace bordered;
      QORRawCollint sides;
      if (QORPGMTopTools::GetBorderedFaces(body_, edge, bordered, sides, kAllBorderedFaces) <= 0)
        return kFilletTrail.Fail(9324);
      // The count tested above guarantees a first face. Its shell, found from the departure edge
      // alone, is recorded for every edge of the chain.
      QORDomain* shell = QORPGMTopTools::GetShell(body_, bordered[1]);
      for (int k = 1; k <= propagated.Size(); k++) {
        resultEdges_->Append(propagated[k]);
        if (resultOrientations_) resultOrientations_->Append(orientations[k]);
        resultDomains_->Append(shell);
      }
      chainSizes_->Append(propagated.Size());
      BlankReachedDepartures(position);
    }
    return S_OK;
  });
}
