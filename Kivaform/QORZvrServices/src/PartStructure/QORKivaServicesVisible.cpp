// The feature shown in the specification tree for an object.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {

constexpr const char* kFunctionalBodyType = "FunctionalBody";
constexpr const char* kSeeBodyContainer = "QORSeeBodyCont";
constexpr short kAnyDimension = -1;
constexpr const char* kOldHolderType = "QORZvrRGE";

/// The public feature that stands for an internal one in the tree. Empty when there is none, or when it is
/// a holder of an older release, which shows nothing.
QORISpecObject_var PublicFeatureOf(QORIMfInternalFeature& internal) {
  QORISpecObject_var found;
  internal.FindPublicFeature(found, QORISpecObject_var(), nullptr);
  return found && !found->IsSubTypeOf(kOldHolderType) ? found : QORISpecObject_var();
}

/// An axis system drawn in a 2D view section is shown as the section.
QORISpecObject_var ViewSectionOf(const QORISpecObject_var& feature) {
  if (!As<QORIMf3DAxisSystem>(feature)) return {};
  QORISpecObject_var father = feature->GetFather();
  return As<QORIWFS2DViewSection>(father) ? father : QORISpecObject_var();
}

/// The feature whose naming scope is associated with each body the document shows (of the dimension asked).
void AppendFeaturesOfShownBodies(QORGeoFactory& geometry, QORBrpGraph& graph, const QORRawCollint& tags,
                                 short dimension, QORListValQORISpecObject_var& features) {
  for (const std::int32_t tag : tags) {
    const auto object = geometry.FindObjectFromTag(tag);
    if (!object) continue;
    if (dimension != kAnyDimension) {
      const auto body = QORBody_var(dynamic_cast<QORBody*>(object.Get()));
      if (!body || QORMfTopoServices::GetLowDimension(body) != dimension) continue;
    }
    QORBrpScope* scope = graph.FindScopeAssociatedTo(object.Get());
    if (const auto feature = FeatureOfScope(scope)) features.Append(feature);
  }
}

}  // namespace

HRESULT QORKivaServices::GetVisibleFeatures(const QORISpecObject_var& feature, QORListValQORISpecObject_var& features,
                                            short dimension) {
  if (!feature) return E_FAIL;
  const auto linkable = As<QORILinkableObject>(feature);
  const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto compound =
      document ? As<QORICompoundContainer>(document->GetCompoundContainer()) : QORICompoundContainer_var();
  const auto shown =
      compound ? As<QORIVisuBodyContainer>(compound->FindMember(kSeeBodyContainer)) : QORIVisuBodyContainer_var();
  QORIContainer_var specification, geometryContainer, brepContainer;
  QORMfBRepUtils::GetInternalAssociatedContainers(feature->GetFeatContainer(), specification, geometryContainer,
                                                  brepContainer);
  const auto geometry = As<QORGeoFactory>(geometryContainer);
  const auto naming = As<QORIMfBrepContainer>(brepContainer);
  QORBrpGraph* graph = naming ? naming->GetNamingGraph() : nullptr;
  if (!shown || !geometry || !graph) return S_OK;
  shown->Refresh(0);
  QORRawCollint tags;
  shown->GetTags(tags, 0);
  auto transaction = QORRZLTransaction::Create(1, 0);
  try {
    AppendFeaturesOfShownBodies(*geometry, *graph, tags, dimension, features);
  } catch (const QORThrown& thrown) {
    transaction.reset();
    thrown.Rethrow();
  }
  return S_OK;
}

QORISpecObject_var QORKivaServices::GetVisibleFeature(const QORISpecObject_var& feature) {
  if (!feature) return {};
  QORISpecObject_var current = feature;
  if (const auto visible = As<QORISpecVisible>(current)) {
    QORBaseUnknown_var shown;
    if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown && !SameObject(shown, current)) {
      const auto shownFeature = As<QORISpecObject>(shown);
      if (shownFeature && shownFeature->IsSubTypeOf(kFunctionalBodyType)) return {};
      if (shownFeature) current = shownFeature;
    }
  }
  if (!As<QORIMfPublicFeature>(current)) {
    if (const auto internal = As<QORIMfInternalFeature>(current)) current = PublicFeatureOf(*internal);
  }
  if (!current) return {};
  if (auto section = ViewSectionOf(current)) current = section;
  return current;
}
