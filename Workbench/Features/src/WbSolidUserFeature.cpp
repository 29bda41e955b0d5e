#include "Workbench/Features/WbSolidUserFeature.h"

#include "Host/Modeler/QORIShapeInOutPlugs.h"
#include "Host/Modeler/QORMfStartUpNames.h"
#include "Host/Modeler/QORUserFeatureShapeExt.h"

namespace Workbench {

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

void WbSolidUserFeatureView::ExtractFromProceduralView() {
  WbProceduralView::ExtractFromProceduralView();
  // The instance hands what its in plug takes in, nothing now, on to its members.
  As<QORIShapeInOutPlugs>(Feature())->UpdateAfterInsertion(QORISpecObject_var(), QORISpecObject_var());
}

}  // namespace Workbench
