#pragma once
// The host's early features: the start-up "QOREarlySpecAttr" and the extension through which its features
// answer QORIEarlySpec, reading and cutting what their attributes hold.

#include "Host/Features/QORIEarlySpec.h"
#include "Host/Runtime/QORMetaClass.h"

/// The late type and start-up name of early features, and the attributes they are declared with.
inline constexpr const char* kEarlySpecType = "QOREarlySpecAttr";
inline constexpr const char* kEarlySpecCreatingSpec = "_Creating_Spec";
inline constexpr const char* kEarlySpecComponents = "_FtrList";

class QOREarlySpecExt : public QORIEarlySpec {
  QOR_CLASS(QOREarlySpecExt);

 public:
  int GetNumberOfComponents() override;
  QORISpecObject_var GetComponent(int position) override;
  HRESULT ChangeEarlyRef(int withComponents, int keepCreatingSpec) override;
};
