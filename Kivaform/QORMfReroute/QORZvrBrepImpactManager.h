#pragma once
// The part container's hold on the one impact manager that a replace being prepared shares between its
// steps.
//
// A data extension of the late type "QORPrtCont".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORIZvrBrepImpactManager.h"

class QORZvrBrepImpactManager : public QORIZvrBrepImpactManager {
  QOR_CLASS(QORZvrBrepImpactManager);

 public:
  QORZvrBrepImpactManager() = default;
  QORZvrBrepImpactManager(const QORZvrBrepImpactManager&) = delete;
  QORZvrBrepImpactManager& operator=(const QORZvrBrepImpactManager&) = delete;
  ~QORZvrBrepImpactManager() override;

  HRESULT CreateImpactManager() override;
  HRESULT ReleaseImpactManager() override;
  HRESULT GetImpactManager(QORMfImpactManager*& manager) override;

 private:
  QORMfImpactManager_var manager_;
};
