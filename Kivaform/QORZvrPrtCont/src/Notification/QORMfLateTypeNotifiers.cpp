// The notifiers of constraints, knowledge parameters, mechanical features and B-rep face features.

#include "Kivaform/QORZvrPrtCont/QORMfLateTypeNotifiers.h"

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Product/QORICst.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisuRepresentative.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuServices.h"

// Adapts the base notifier to several kinds of feature by overriding the reactions that differ. A
// deleted constraint has its father's node redrawn, a modified parameter is reported on its part,
// and a B-rep feature turns a geometry or type change into colour and opacity for the cells it
// designates. Constraints and B-rep features still rely on QORMechFeatNotifier for the rest.
QOR_REGISTER(QORCstNotifier)
    .Kind(3)
    .Base("QORMechFeatNotifier")
    .Component("Kivaform")
    .Extends("ConstraintPRT")
    .Answers<QORIZVNotifier>();
QOR_REGISTER(QORMFParameterNotifier)
    .Kind(3)
    .Base("QORMechFeatNotifier")
    .Component("Kivaform")
    .Extends("MFparameter")
    .Answers<QORIZVNotifier>();
QOR_REGISTER(QORMechFeatAdhesionNotifier)
    .Kind(3)
    .Base("QORMechFeatNotifier")
    .Component("Kivaform")
    .Extends("MechanicalFeature")
    .Answers<QORIZVNotifier>();
QOR_REGISTER(QORMfBRepNotifier)
    .Kind(3)
    .Base("QORMechFeatNotifier")
    .Component("Kivaform")
    .Extends("FeatureRSUR")
    .Answers<QORIZVNotifier>();

HRESULT QORCstNotifier::IAmDeleted() {
  const auto constraint = As<QORISpecObject>(Feature());
  const auto father = constraint ? constraint->GetFather() : QORISpecObject_var();
  // The father is looked up and redrawn before the base class handles the deletion.
  if (father && As<QORIBasicTool>(father.Get())) RedrawNodeOf(father.Get());
  return QORMechFeatNotifier::IAmDeleted();
}

HRESULT QORMFParameterNotifier::IAmModified(int) {
  const auto parameter = As<QORISpecObject>(Feature());
  const auto container = parameter ? parameter->GetFeatContainer() : QORIContainer_var();
  // A parameter held in a clip source reports success without sending an event.
  if (container && QORSpecIsClipSource(container.Get())) return S_OK;
  if (!As<QORIDimConstraint>(Feature())) return E_FAIL;
  QORModify modify(Feature(), QORIZVNotifier::IID(), 1);
  const auto part = QORZVUIVisuServices(Feature()).Part();
  if (!part || !As<QORIModelEvents>(part.Get())) return E_FAIL;
  // Sent on the part rather than the parameter, which is why a part that does not answer
  // QORIModelEvents ends in E_FAIL above.
  DispatchOn(part.Get(), modify);
  return S_OK;
}

HRESULT QORMfBRepNotifier::IAmModified(int mode) {
  // A result of 1 means the change is settled, even if no colour went out; 0 leaves it to the base
  // class.
  if ((mode == kGeometry || mode == kTypes) && PropagateColor()) return S_OK;
  return QORMechFeatNotifier::IAmModified(mode);
}

int QORMfBRepNotifier::PropagateColor() {
  if (QORZvrLevelManagerCommon::IS_A_CSI_SESSION() == 1) return 1;
  const auto property = As<QORIProperty>(Feature());
  // The one case that returns 0: without this property the feature gets the ordinary treatment.
  if (!property || !property->HasProperty("FeatureForColor")) return 0;
  const auto feature = As<QORISpecObject>(Feature());
  const auto father = feature ? feature->GetFather() : QORISpecObject_var();
  if (!father) return 1;
  QORISpecObject_var represented;
  if (const auto representative = As<QORIVisuRepresentative>(father.Get())) {
    QORBaseUnknown_var element;
    if (SUCCEEDED(representative->GetRepresentedElement(MfUnsetView, element)))
      represented = As<QORISpecObject>(element.Get());
  }
  const auto events = As<QORIModelEvents>(father.Get());
  const auto brep = As<QORIMfBRep>(Feature());
  if (!represented || !events || !brep) return 1;
  try {
    const auto designated = brep->GetCells(represented);
    if (designated.IsEmpty()) return 1;
    QORVisPropertiesValues values;
    if (const auto properties = As<QORIVisProperties>(Feature())) {
      // Both calls fill the same values, so one notification per cell carries colour and opacity
      // together.
      properties->GetPropertiesAtt(values, QORVPColor, QORVPMesh);
      properties->GetPropertiesAtt(values, QORVPOpacity, QORVPMesh);
    }
    for (const auto& object : designated) {
      if (!object) continue;
      auto path = QORMake<QORPathElement>(object.Get());
      QORModifyVisProperties modify(father.Get(), path.Get(), 1, QORVPAllPropertyType, values);
      events->Dispatch(modify);
    }
  } catch (const QORThrown& thrown) {
    // An exception ends the loop: cells already notified keep their update, the others get none,
    // and the change still counts as settled.
    thrown.Flush();
  }
  return 1;
}
