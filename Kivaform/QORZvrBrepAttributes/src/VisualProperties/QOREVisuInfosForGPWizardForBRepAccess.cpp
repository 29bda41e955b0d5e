// What the graphic-property wizard tells of a face's colour or opacity: the feature that owns it, found on
// the face's naming node when colours live there, else among the face's visual properties.

#include <memory>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIVisuInfosForGPWizard.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

/// A colour B-rep feature's priority on the sub-element it designates.
constexpr std::uint16_t kSubElementPriority = 80;

/// Answers the wizard for a face access; it keeps nothing of its own.
class QOREVisuInfosForGPWizardForBRepAccess : public QORIVisuInfosForGPWizard {
  QOR_CLASS(QOREVisuInfosForGPWizardForBRepAccess);

 public:
  HRESULT GetGPInfos(QORVisPropertyType, QORVisGeomType, QORUnicodeString&) override { return E_NOTIMPL; }
  HRESULT GetGPOwnerInfos(QORUnicodeString& name, QORVisPropertyType type, QORVisGeomType geometry,
                          QORUnicodeString& message) override;

 private:
  /// The father of the colour B-rep feature that coloured the face's node; none when another priority did.
  static QORISpecObject_var OwnerOnTheNode(QORIBRepAccess& face, QORVisPropertyType type, HRESULT& result);
  QORISpecObject_var OwnerInTheProperties(QORVisPropertyType type, QORVisGeomType geometry);
};

QORISpecObject_var QOREVisuInfosForGPWizardForBRepAccess::OwnerOnTheNode(QORIBRepAccess& face, QORVisPropertyType type,
                                                                         HRESULT& result) {
  QORBrpObject* node = face.GetTopologyNode();
  const QORISpecObject_var feature = face.GetFeature();
  if (!node || !feature) return {};
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  QORBrpScope* scope = master ? QORMfGNServices::GetScope(master, nullptr, 0) : nullptr;
  if (!scope) return {};
  const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  if (!colours) return {};
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  colours->GetGPOnContext(scope, node, record);
  QORBrpPriorityAndOwnerAttr* owner = nullptr;
  if (!record || (type != QORVPColor && type != QORVPOpacity) || FAILED(record->GetPAO(type, owner)) || !owner ||
      QORZvlColor::ManagePriorityLegacy(owner->GetPriority()) != kSubElementPriority)
    return {};
  const QORIContainer_var container = feature->GetFeatContainer();
  const QORISpecObject_var colouring =
      container ? QORSpecFindByNumber(container.Get(), static_cast<std::int32_t>(owner->GetOwner()))
                : QORISpecObject_var();
  QORISpecObject_var father = colouring ? colouring->GetFather() : QORISpecObject_var();
  if (father) result = S_OK;
  return father;
}

QORISpecObject_var QOREVisuInfosForGPWizardForBRepAccess::OwnerInTheProperties(QORVisPropertyType type,
                                                                               QORVisGeomType geometry) {
  const auto properties = As<QORIVisProperties>(this);
  QORVisPropertiesValues values;
  if (!properties || properties->GetPropertiesAtt(values, type, geometry) != S_OK) return {};
  // The giver of the colour is asked whatever the property, as the wizard always did.
  const auto brep = As<QORIMfBRep>(properties->GetPropertiesGiver(QORVPColor, geometry, 0));
  const auto colouring = As<QORISpecObject>(brep);
  return colouring ? colouring->GetFather() : QORISpecObject_var();
}

HRESULT QOREVisuInfosForGPWizardForBRepAccess::GetGPOwnerInfos(QORUnicodeString& name, QORVisPropertyType type,
                                                               QORVisGeomType geometry, QORUnicodeString& message) {
  HRESULT result = E_FAIL;
  const auto face = As<QORIBRepAccess>(this);
  if (!face) return result;
  const QORISpecObject_var owner = QORZvrColorOnNodeServices::COLORS_ON_NODES(face->GetMasterFeature()) == 1
                                       ? OwnerOnTheNode(*face, type, result)
                                       : OwnerInTheProperties(type, geometry);
  const auto alias = As<QORIAlias>(owner);
  if (!alias) return result;
  const QORUnicodeString shown = alias->GetAlias();
  name += shown;
  message += shown;
  message += L" is the owner of this graphic property.";
  return S_OK;
}

}  // namespace

QOR_REGISTER(QOREVisuInfosForGPWizardForBRepAccess)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORRSurImpl")
    .Answers<QORIVisuInfosForGPWizard>();
