// The feature accesses of a B-rep container: one for each number, found or made, by number, index or geometry.

#include "Kivaform/QORZvrBrepAccess/QORMfBrpContainerFeatureAccessFactoryExt.h"

#include "Host/Modeler/Naming/QORIMfBrepContainer.h"

// Keeps one feature access per number in a list, so that repeated requests for a number give the
// same object. Requests by number and by geometry both end in FindOrMake, which scans the list and
// appends what it lacks, while GetByIndex only reads it.
QOR_REGISTER(QORMfBrpContainerFeatureAccessFactoryExt)
    .Kind(2)
    .Extends("QORMFBRP")
    .Component("Kivaform")
    .Answers<QORIFeatureAccessFactory>();

QORIFeatureAccess_var QORMfBrpContainerFeatureAccessFactoryExt::GetByIndex(int position) {
  // Positions start at 1 and follow the order of creation; with three accesses, 0 and 4 both give
  // null.
  if (position < 1 || position > accesses_.Size()) return {};
  return As<QORIFeatureAccess>(accesses_[position]);
}

QORIFeatureAccess_var QORMfBrpContainerFeatureAccessFactoryExt::FindOrMake(std::uint32_t number) {
  for (const QORFeatureAccessImpl_var& access : accesses_)
    if (access->GetNumber() == number) return As<QORIFeatureAccess>(access);
  // The extended object becomes the factory, through which the access later finds its graph and
  // document. The new entry is the last one, hence the index Size() below.
  accesses_.Append(QORFeatureAccessImpl::Make(number, Identity()));
  return As<QORIFeatureAccess>(accesses_[accesses_.Size()]);
}

QORIFeatureAccess_var QORMfBrpContainerFeatureAccessFactoryExt::GetByNumber(const QORBaseUnknown_var& container,
                                                                            std::uint32_t number) {
  if (!container || !As<QORIMfBrepContainer>(container)) return {};
  return FindOrMake(number);
}

QORIFeatureAccess_var QORMfBrpContainerFeatureAccessFactoryExt::GetByGeometry(const QORBaseUnknown_var& container,
                                                                              const QORBaseUnknown_var& object) {
  const auto brep = container && object ? As<QORIMfBrepContainer>(container) : QORIMfBrepContainer_var();
  QORBrpGraph* graph = brep ? brep->GetNamingGraph() : nullptr;
  QORBrpScope* scope = graph ? graph->FindScopeAssociatedTo(object.Get()) : nullptr;
  if (!scope) return {};
  return FindOrMake(scope->GetIdentifier().GetULong32());
}
