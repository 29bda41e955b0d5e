#pragma once
// The activity services offered to other libraries: each call goes to the static service of its name.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"

class QOREZviActivityServices : public QORIZviActivityServices {
  QOR_CLASS(QOREZviActivityServices);

 public:
  HRESULT ActivityStatus(const QORBaseUnknown_var& feature, unsigned char& active) override;
  HRESULT Activate(const QORBaseUnknown_var& feature) override;
  HRESULT InActivate(const QORBaseUnknown_var& feature) override;
  HRESULT SetSolidDeactivateWithResult(QORBaseUnknown_var solid) override;
  HRESULT GetSolidDeactivateWithResult(QORBaseUnknown_var solid, unsigned char& kept) override;
  HRESULT IsValid(const QORBaseUnknown_var& feature, int& finding) override;
};
