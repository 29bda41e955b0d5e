#pragma once
// The factory of the feature accesses of a B-rep container: one access for each number, kept as long as the
// container.

#include "Host/Modeler/Delegation/QORIFeatureAccess.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORFeatureAccessImpl.h"

class QORMfBrpContainerFeatureAccessFactoryExt : public QORIFeatureAccessFactory {
  QOR_CLASS(QORMfBrpContainerFeatureAccessFactoryExt);

 public:
  int GetCount() override { return accesses_.Size(); }
  QORIFeatureAccess_var GetByIndex(int position) override;
  QORIFeatureAccess_var GetByNumber(const QORBaseUnknown_var& container, std::uint32_t number) override;
  QORIFeatureAccess_var GetByGeometry(const QORBaseUnknown_var& container, const QORBaseUnknown_var& object) override;

 private:
  /// The access of the number made here, made now when there is none.
  QORIFeatureAccess_var FindOrMake(std::uint32_t number);

  QORList<QORFeatureAccessImpl_var> accesses_;
};
