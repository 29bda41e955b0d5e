// A solid user feature as a shape feature of its body: extraction from the procedural view and its reaction when
// inactivated.

#include "Workbench/Features/WbSolidUserFeature.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureShapeExt.h"

namespace Workbench {

// AnswersWhen ties each interface to a test: it is answered for an instance only when
// IsASolidUserFeature holds, so other instances of the same type get none of these answers from
// here.
QOR_REGISTER(WbSolidUserFeatureView)
    .Kind(2)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIPrtProceduralView>(&QORUserFeatureShapeExt::IsASolidUserFeature);
QOR_REGISTER(WbSolidUserFeatureProperties)
    .Kind(2)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIShapeFeatureProperties>(&QORUserFeatureShapeExt::IsASolidUserFeature);
QOR_REGISTER(WbSolidUserFeatureActivity)
    .Kind(3)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIMechanicalActivity>(&QORUserFeatureShapeExt::IsASolidUserFeature)
    .AnswersWhen<QORIMechanicalProperties>(&QORUserFeatureShapeExt::IsASolidUserFeature);
QOR_REGISTER(WbSolidUserFeatureNotifier)
    .Kind(2)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIZVNotifier>(&QORUserFeatureShapeExt::IsASolidUserFeature);
QOR_REGISTER(WbSolidUserFeatureViewResult)
    .Kind(3)
    .Extends(MfUserFeatureInstance)
    .AnswersWhen<QORIMfViewResult>(&QORUserFeatureShapeExt::IsASolidUserFeature);

void WbSolidUserFeatureView::ExtractFromProceduralView() {
  WbProceduralView::ExtractFromProceduralView();
  // The instance hands what its in plug takes in, nothing now, on to its members.
  As<QORIShapeInOutPlugs>(Feature())->UpdateAfterInsertion(QORISpecObject_var(), QORISpecObject_var());
}

// Rewires the next shape before the base class reacts: each of its in plugs that is connected to
// this instance's result attribute is set to the instance's first out plug instead. The base class
// then gives the return value.
HRESULT WbSolidUserFeatureActivity::ReactWhenInActivated() {
  const auto instance = As<QORISpecObject>(Identity());
  const QORISpecAttribute_var output = instance->GetAttribute(MaResultOUT);
  const auto next = As<QORIShapeInOutPlugs>(As<QORIShapeFeatureBody>(instance)->GetNextShape());
  QORListValQORISpecAttribute_var outPlugs, inPlugs;
  As<QORIShapeInOutPlugs>(instance)->GetOutPlugs(outPlugs);
  // The in plugs are read only when there is a next shape, an output and at least one out plug.
  // Otherwise the list stays empty and the loop does nothing, which also keeps outPlugs[1] from
  // being read on an empty list.
  if (next && output && !outPlugs.IsEmpty()) next->GetInPlugs(inPlugs);
  for (const QORISpecAttribute_var& in : inPlugs)
    if (in->GetConnectedAttribute() == output) in->SetAttribute(outPlugs[1].Get());
  return QORMfShapeProperties::ReactWhenInActivated();
}

}  // namespace Workbench
