#pragma once
// What the graphic-property wizard tells a user of an object's colour or opacity: the object that owns it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORVisTypes.h"

class QORIVisuInfosForGPWizard : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuInfosForGPWizard);

 public:
  /// A sentence on the property of the object for the wizard to show, appended to `message`.
  virtual HRESULT GetGPInfos(QORVisPropertyType type, QORVisGeomType geometry, QORUnicodeString& message) = 0;
  /// The name of the object that owns the property, and a sentence naming it as the owner, each appended.
  virtual HRESULT GetGPOwnerInfos(QORUnicodeString& name, QORVisPropertyType type, QORVisGeomType geometry,
                                  QORUnicodeString& message) = 0;
};
using QORIVisuInfosForGPWizard_var = QORHandle<QORIVisuInfosForGPWizard>;
