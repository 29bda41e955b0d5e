#pragma once
// What an extrusion says of the elements it is made of: the surface it sweeps stands under the role of the
// element its side faces are extruded from, the line under the role of its direction. Both are its external
// specifications, and the key of its side faces stands for the surface.

#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbExtrusionElement : public QORISpecificElement, public QORIExternalView {
  QOR_CLASS(WbExtrusionElement);

 public:
  /// The role of the swept surface and that of the direction line.
  static const QORUnicodeString& SurfaceRole();
  static const QORUnicodeString& DirectionRole();

  bool IsKeyQueryApplicable() override { return true; }
  /// The side faces' key gives the surface; the caps' keys are the extrusion's own and give nothing.
  HRESULT GetObjectsOfKey(const QORUnicodeString& key, QORListValQORBaseUnknown_var& objects, bool& known) override;
  HRESULT GetRoleNames(const QORBaseUnknown_var& element, QORListValQORUnicodeString& names) override;
  int IsUsedUnder(const QORBaseUnknown_var& element, const QORUnicodeString& role) override;

  /// The extrusion itself points; what it points at is its surface and its line.
  HRESULT GetExternalSpecifications(QORListValQORISpecObject_var& pointing,
                                    QORListValQORISpecObject_var& external) override;
  /// An extrusion publishes nothing.
  HRESULT GetPublishedSpecifications(QORListValQORISpecObject_var& published) override;
  int IsExternalViewShown() override { return 0; }

 private:
  /// The input under the role, empty when the role is none of the extrusion's or the input is not given.
  QORISpecObject_var InputOf(const QORUnicodeString& role) const;
};

}  // namespace Workbench
