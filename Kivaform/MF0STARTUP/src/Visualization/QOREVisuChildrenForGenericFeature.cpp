// The children a generic feature shows before and after its own representation.

#include "Kivaform/MF0STARTUP/QOREVisuChildrenForGenericFeature.h"

#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"

QOR_REGISTER(QOREVisuChildrenForGenericFeature).Kind(4).Extends("GenericFeature").Answers<QORIVisuChildren>();

// Gives the secondary results of the feature as children to show after it, and leaves the "before"
// list untouched. Each path returns S_OK: a problem is only noted in the trail, and the caller
// sees an empty list.
HRESULT QOREVisuChildrenForGenericFeature::GetChildrenToVisualizeBeforeAndAfterMyRep(
    const QORUnicodeString&, QORListValQORBaseUnknown_var&, QORListValQORBaseUnknown_var& after) {
  constexpr QORTrail trail{"QOREVisuChildrenForGenericFeature::GetChildrenToVisualizeBeforeAndAfterMyRep"};
  after.RemoveAll();
  const auto withASet = As<QORIZviGeometricalElement3DWithASet>(QORBaseUnknown_var(Identity()));
  if (!withASet) {
    trail.Leave(400);
    return S_OK;
  }
  QORListValQORBaseUnknown_var results;
  if (FAILED(withASet->GetSecondaryResults(results))) {
    trail.Leave(500);
    return S_OK;
  }
  for (const QORBaseUnknown_var& result : results) {
    if (!result) {
      trail.Leave(600);
      // All or nothing: if the third of three results is null, the two already appended are
      // dropped too.
      after.RemoveAll();
      return S_OK;
    }
    after.Append(result);
  }
  return S_OK;
}
