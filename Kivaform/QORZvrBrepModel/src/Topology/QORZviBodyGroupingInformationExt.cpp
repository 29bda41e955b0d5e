// The body's grouping information: one operator of each kind, made, initialised and run once.

#include "Kivaform/QORZvrBrepModel/QORZviBodyGroupingInformationExt.h"

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpGraphContainerExt.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrWithBATopoGroupOperator.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

// Groups the cells of the extended body through a group operator and later answers which
// topologies share a group. A computation finds the body's scope in the naming graph, makes the
// operator for the requested kind, initialises it and runs it. The operator stays in a member,
// which the same-group query reads, so the computation must come first for that kind.
QOR_REGISTER(QORZviBodyGroupingInformationExt)
    .Kind(5)
    .Base("QORIZviBodyGroupingInformation")
    .Extends("QORKQBody")
    .Answers<QORIZviBodyGroupingInformation, QORIZvrBodyGroupingInformationPriv>();

namespace {

constexpr QORTrail kComputeTrail{"QORZviBodyGroupingInformationExt::ComputeGroupingInformationPriv"};
constexpr QORTrail kSameGroupTrail{"QORZviBodyGroupingInformationExt::GetSameGroupPriv"};

using Operator = QORGNVirtualTopoGroupOperator;

}  // namespace

HRESULT QORZviBodyGroupingInformationExt::ComputeGroupingInformation() {
  const auto run =
      QORMfBRepFLAGS::ZVR_BODYGROUPINGINFORMATION_FOLLOWED_ONLY() ? Operator::RunFollowedOnly : Operator::RunAllCells;
  return ComputeGroupingInformationPriv(run, Operator::GroupByOrigin);
}

HRESULT QORZviBodyGroupingInformationExt::GetSameGroup(QORTopology* topology, QORListPtrQORTopology& topologies) {
  // Uses the same grouping as ComputeGroupingInformation, so the query reaches the operator which
  // that call made.
  return GetSameGroupPriv(Operator::GroupByOrigin, topology, topologies);
}

HRESULT QORZviBodyGroupingInformationExt::MakeOperator(Operator::OptionForGrouping grouping, Operator*& made) {
  made = nullptr;
  // Access grouping has its own operator, and the other groupings except GroupNone share the
  // naming one. GetSameGroupPriv repeats this choice, so the two must change together.
  if (grouping == Operator::GroupByBRepAccess) {
    if (accessOperator_) return kComputeTrail.Fail(9005);
    accessOperator_ = QORMake<QORZvrWithBATopoGroupOperator>();
    made = accessOperator_.Get();
  } else if (grouping != Operator::GroupNone) {
    // A second computation that needs the naming operator fails here and leaves the existing one
    // in place. GroupByOrigin followed by another naming grouping therefore gives 9006.
    if (namingOperator_) return kComputeTrail.Fail(9006);
    namingOperator_ = QORMake<QORGNTopoGroupOperator>();
    made = namingOperator_.Get();
  }
  // GroupNone makes nothing and ends here with 9007.
  return made ? S_OK : kComputeTrail.Fail(9007);
}

HRESULT QORZviBodyGroupingInformationExt::ComputeGroupingInformationPriv(Operator::OptionForRun run,
                                                                         Operator::OptionForGrouping grouping) {
  return kComputeTrail.Guard(9099, [&]() -> HRESULT {
    auto* body = dynamic_cast<QORBody*>(Identity());
    if (!body) return kComputeTrail.Fail(9001);
    QORBrpGraph* graph = QORBrpGraphContainerExt::FindGraphOfFactory(body->GetFactory());
    // A missing graph leaves the scope null, so both cases end in the same failure, 9002.
    QORBrpScope* scope = graph ? QORMfGNServices::GetScopeBody(nullptr, QORBody_var(body), graph) : nullptr;
    if (!scope) return kComputeTrail.Fail(9002);
    Operator* op = nullptr;
    // MakeOperator has already recorded its own code, so no further one is added.
    if (FAILED(MakeOperator(grouping, op))) return E_FAIL;
    if (FAILED(op->InitializeTopoGroupOperator(body, scope))) return kComputeTrail.Fail(9011);
    // The restriction has to be set before the run for it to affect what is computed.
    if (restricted_) op->RestrictComputeToFacesAndEdges();
    const HRESULT result = op->RunTopoGroupOperator(run, grouping);
    if (FAILED(result)) return kComputeTrail.Fail(9012);
    // The operator's own status is returned, so a success code other than S_OK reaches the caller.
    return result;
  });
}

HRESULT QORZviBodyGroupingInformationExt::GetSameGroupPriv(Operator::OptionForGrouping grouping, QORTopology* topology,
                                                           QORListPtrQORTopology& topologies) {
  return kSameGroupTrail.Guard(9199, [&]() -> HRESULT {
    const Operator* op = grouping == Operator::GroupByBRepAccess ? accessOperator_.Get() : namingOperator_.Get();
    // Null until a computation of the matching kind has made the operator.
    if (!op) return kSameGroupTrail.Fail(9101);
    const HRESULT result = op->GetSameGroup(grouping, topology, topologies);
    if (FAILED(result)) return kSameGroupTrail.Fail(9111);
    return result;
  });
}
