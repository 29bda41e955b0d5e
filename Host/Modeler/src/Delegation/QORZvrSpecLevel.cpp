// Spec levels: a feature taken as a level of resolution, its scope, view, cells, stamps and comparison.

#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"

#include <string>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORILoadMode.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIOmbLinkSynchroStamp.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"

namespace {

// Represents a level of resolution in two forms: a live feature, or a number with the document it
// belongs to. Queries use the feature when there is one and otherwise ask the B-rep mode container
// or the B-rep graph by number. Mute switches between the forms, which works because setting a
// feature also records its number and document. Setters reset the level first, so nothing from the
// former form survives. Callers should test HasInformation, since an empty level is a legal state.
constexpr const char* kFeatureContainer = "QORPrtCont";
constexpr const char* kModeContainer = "QORBRepModeContainer";
constexpr const char* kBRepContainer = "QORMFBRP";

QORIBRepModeCont_var ModeContainerOf(QORDocument* document) {
  if (!document) return {};
  return As<QORIBRepModeCont>(document->Container(kModeContainer));
}

/// The number a query of the container gives, or 0 when it fails or gives none.
template <class Query>
int Answered(Query query) {
  int number = -1;
  return SUCCEEDED(query(number)) && number >= 1 ? number : 0;
}

}  // namespace

QORZvrSpecLevel::QORZvrSpecLevel(const QORISpecObject_var& feature) { SetSpecLevelFeature(feature); }

QORZvrSpecLevel& QORZvrSpecLevel::operator=(const QORZvrSpecLevel& other) {
  if (this == &other) return *this;
  feature_ = other.feature_;
  number_ = other.number_;
  document_ = other.document_;
  container_ = other.container_;
  return *this;
}

bool QORZvrSpecLevel::Equals(const QORZvrSpecLevel& other) const {
  // Two empty levels are equal; an empty one never equals a filled one.
  if (!HasInformation() || !other.HasInformation()) return HasInformation() == other.HasInformation();
  if (feature_ && other.feature_) return feature_ == other.feature_;
  // Reached when at least one side has no feature, so a level held by feature can equal the same
  // level held by number.
  return GetDiezele() == other.GetDiezele() && GetDocument() == other.GetDocument();
}

QORISpecObject_var QORZvrSpecLevel::GetSpecLevelFeature() const { return feature_; }

// A null feature is a valid way to empty the level and returns S_OK.
HRESULT QORZvrSpecLevel::SetSpecLevelFeature(const QORISpecObject_var& feature) {
  Reset();
  if (!feature) return S_OK;
  feature_ = feature;
  // Number and document are kept beside the feature so that Mute can drop the feature later and
  // still leave a usable level.
  number_ = static_cast<int>(QORZvlGNServices::GetDiezele(feature));
  document_ = QORWeakRef<QORDocument>(DocumentOf(feature));
  return S_OK;
}

HRESULT QORZvrSpecLevel::GetSpecLevelDiezele(int& number) const {
  number = GetDiezele();
  return number != 0 ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecLevel::GetBRepModeCont(QORIBRepModeCont_var& container) const {
  // Only a level set by number with a container, or copied from such a level, has one here; an
  // object of another kind counts as none.
  container = As<QORIBRepModeCont>(container_.Get());
  return container ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecLevel::RetrieveBRepModeCont(QORIBRepModeCont_var& container) const {
  if (SUCCEEDED(GetBRepModeCont(container))) return S_OK;
  // The container found through the document is not stored, so the lookup is repeated on each
  // call.
  container = ModeContainerOf(GetDocument());
  return container ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecLevel::SetSpecLevelDiezele(int number, QORDocument* document) {
  // Tested before Reset: a null document leaves the level as it was, whereas a number below 1
  // empties it and succeeds.
  if (!document) return E_FAIL;
  Reset();
  if (number < 1) return S_OK;
  number_ = number;
  document_ = QORWeakRef<QORDocument>(document);
  return S_OK;
}

HRESULT QORZvrSpecLevel::SetSpecLevelDiezele(int number, const QORBaseUnknown_var& container) {
  if (!container) return E_FAIL;
  // The document is derived from the container; both are then kept as weak references, so the
  // level does not hold them in memory.
  const QORDocument_var document = DocumentOf(container);
  Reset();
  if (number < 1) return S_OK;
  number_ = number;
  document_ = QORWeakRef<QORDocument>(document);
  container_ = QORWeakRef<QORBaseUnknown>(container);
  return S_OK;
}

// A level held by number loses its information when its document goes away, even though number_
// keeps its value. A held feature is enough by itself.
bool QORZvrSpecLevel::HasInformation() const { return !!feature_ || (number_ >= 1 && document_.IsAlive()); }

void QORZvrSpecLevel::Reset() {
  feature_ = nullptr;
  number_ = 0;
  document_.Clear();
  container_.Clear();
}

HRESULT QORZvrSpecLevel::GetUpdateStamp(int& stamp) const {
  stamp = 0;
  if (feature_) {
    stamp = static_cast<int>(feature_->GetUpdateStamp());
    return S_OK;
  }
  QORIBRepModeCont_var container;
  if (!HasInformation() || FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  return container->GetUpdateStamp(number_, stamp);
}

// Without a feature there is nothing to compare, so a level held by number counts as up to date as
// long as it has information.
bool QORZvrSpecLevel::IsUpToDate() const { return feature_ ? feature_->IsUpToDate({}) != 0 : HasInformation(); }

// Works only while the level holds its feature; a level held by number fails.
HRESULT QORZvrSpecLevel::GetLinkSynchroStamp(const QOROmxAny& key, QOROmxAny& stamp) const {
  const auto synchro = As<QORIOmbLinkSynchroStamp>(feature_);
  if (!synchro) return E_FAIL;
  return synchro->GetLinkSynchroStamp(key, stamp);
}

int QORZvrSpecLevel::GetDiezele() const { return HasInformation() ? number_ : 0; }

HRESULT QORZvrSpecLevel::GetUuid(QORUuid& uuid) const {
  const QORDocument* document = GetDocument();
  if (!document || number_ < 1) return E_FAIL;
  // The name joins document and number, for example "D#12" for number 12 in a document with id
  // "D", so equal numbers in different documents stay apart.
  uuid = QORUuid::FromName(document->GetDocId() + "#" + std::to_string(number_));
  return S_OK;
}

QORBrpScope* QORZvrSpecLevel::GetScopeResultOut(int view) const {
  if (feature_) return QORZvlGNServices::GetScopeResultOut(feature_, view);
  // The result level is copied from this one, which has no feature here, so its GetScope also
  // looks up by number.
  QORZvrSpecLevel resultOut;
  if (FAILED(GetResultOutSpecLevel(view, resultOut))) return nullptr;
  return resultOut.GetScope();
}

QORBrpScope* QORZvrSpecLevel::GetScope() const {
  if (feature_) return QORZvlGNServices::GetScope(feature_, nullptr, 0);
  QORDocument* document = GetDocument();
  if (!document || number_ < 1) return nullptr;
  // A number means something only within the graph of its own document, hence the lookup through
  // that document's B-rep container.
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(document->Container(kBRepContainer));
  return graph ? QORZvlGNServices::GetScope(static_cast<std::uint32_t>(number_), graph) : nullptr;
}

HRESULT QORZvrSpecLevel::GetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) const {
  // A null scope stands for the level's own scope.
  QORBrpScope* cellScope = scope ? scope : GetScope();
  if (!cellScope) return E_FAIL;
  const QORBody_var body = QORZvlGNServices::GetBody(cellScope);
  if (!body) return E_FAIL;
  QORListValQORBaseUnknown_var found;
  QORZvlGNServices::GetBodyGNCells(body, found);
  // Cells are added to what the list already holds, and a failure above leaves the list untouched.
  cells.Append(found);
  return S_OK;
}

HRESULT QORZvrSpecLevel::GetCurrentView(QORZvrViewEnum& view) const {
  view = ZvrViewNone;
  if (!HasInformation()) return E_FAIL;
  // Results are kept in the main view only; an unfolded view is asked for by name, never current.
  view = ZvrViewMain;
  return S_OK;
}

HRESULT QORZvrSpecLevel::GetResultOutSpecLevel(int view, QORZvrSpecLevel& resultOut) const {
  // The output is emptied before this level is read, so it must be another object than this one;
  // the same holds for GetMasterFeature and GetNotBufferedFeature.
  resultOut.Reset();
  if (feature_) {
    // With a feature only the main view is answered. A feature without a separate result is its
    // own result.
    if (view != ZvrViewMain) return E_FAIL;
    const auto out = As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(feature_, 0, 0));
    return resultOut.SetSpecLevelFeature(out ? out : feature_);
  }
  QORIBRepModeCont_var container;
  if (!HasInformation() || FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  int number = -1;
  // A tool stands for its result by the result it records; a shape by its result-out; any other feature is
  // its own result.
  number = Answered([&](int& out) { return container->GetToolResultOut(number_, view, out); });
  if (number == 0) number = Answered([&](int& out) { return container->GetResultOutOfShape(number_, out); });
  if (number == 0) number = number_;
  // Copying the whole level keeps document and container, so the new number is resolved in the
  // same place.
  resultOut = *this;
  resultOut.number_ = number;
  return S_OK;
}

HRESULT QORZvrSpecLevel::GetMasterFeature(QORZvrSpecLevel& master) const {
  master.Reset();
  if (feature_) {
    const QORISpecObject_var found = QORZvlGNServices::GetMasterFeature(feature_, 0);
    if (!found) return E_FAIL;
    return master.SetSpecLevelFeature(found);
  }
  QORIBRepModeCont_var container;
  if (!HasInformation() || FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  int shape = -1;
  shape = Answered([&](int& out) { return container->GetShapeOfFeature(number_, out); });
  // Unlike the result-out, a missing shape is a failure; the feature does not stand in for its own
  // master.
  if (shape == 0) return E_FAIL;
  master = *this;
  master.number_ = shape;
  return S_OK;
}

// Looks only at whether a feature is held. IsEditMode also requires the document's feature
// container to be fully loaded.
bool QORZvrSpecLevel::IsEditMode_Fast() const { return !!feature_; }

bool QORZvrSpecLevel::IsLinkableMode_Fast() const { return !feature_ && HasInformation(); }

bool QORZvrSpecLevel::IsEditMode() const { return feature_ && IsEditMode(GetDocument()); }

HRESULT QORZvrSpecLevel::IsCompatibleWithDesignMode() const {
  if (!HasInformation()) return E_FAIL;
  // S_FALSE passes SUCCEEDED, so callers must compare with S_OK to learn whether the form of the
  // level fits the document's mode.
  return IsEditMode_Fast() == IsEditMode(GetDocument()) ? S_OK : S_FALSE;
}

// Changes the form of the level without changing what it designates. A null context drops the
// feature and leaves number and document; a context looks the feature up by number, and when none
// is found the level stays as it was.
HRESULT QORZvrSpecLevel::Mute(QORBaseUnknown* namingContext) {
  if (!HasInformation()) return E_FAIL;
  if (!namingContext) {
    if (!feature_) return S_OK;
    feature_ = nullptr;
    return S_OK;
  }
  if (feature_) return S_OK;
  const QORISpecObject_var feature = QORSpecFindByNumber(namingContext, number_);
  if (!feature) return E_FAIL;
  return SetSpecLevelFeature(feature);
}

// Brings this level to the form of the model: the container of the model's feature serves as
// naming context, and a model without a feature makes this level drop its own.
HRESULT QORZvrSpecLevel::Mute(const QORZvrSpecLevel& model) {
  if (model.IsEditMode_Fast()) {
    const QORISpecObject_var modelFeature = model.GetSpecLevelFeature();
    return Mute(modelFeature->GetFeatContainer().Get());
  }
  return Mute(static_cast<QORBaseUnknown*>(nullptr));
}

HRESULT QORZvrSpecLevel::GetType(QORZvrSpecLevelType& type) const {
  type = ZvrSpecLevelUnknown;
  if (feature_) {
    // The kind of the nearest tool that holds the feature, the feature included.
    for (QORISpecObject_var tool = feature_; tool; tool = tool->GetFather()) {
      const QORBaseUnknown_var object = tool;
      // The solid test comes first, so an object that passes both tests is typed solid. When no
      // father passes either, the type stays unknown and the call still succeeds.
      if (QORZvlSetServices::IsASolidSet(object) == S_OK) {
        type = ZvrSpecLevelSolid;
        return S_OK;
      }
      if (QORZvlSetServices::IsASet(object) == S_OK) {
        type = ZvrSpecLevelSurfacic;
        return S_OK;
      }
    }
    return S_OK;
  }
  QORIBRepModeCont_var container;
  if (!HasInformation() || FAILED(RetrieveBRepModeCont(container))) return E_FAIL;
  int stamp = 0;
  int tool = number_;
  // The stamp itself is not used: the query only tells whether the number is already a tool. If
  // not, the feature's tool is taken, and without one the type stays unknown with S_OK.
  if (FAILED(container->GetToolStamp(tool, stamp)) && FAILED(container->GetFeatureTool(number_, tool))) return S_OK;
  // Bodies record their last child; sets do not.
  const int child = Answered([&](int& out) { return container->GetToolLastChild(tool, 1, out); });
  type = child != 0 ? ZvrSpecLevelSolid : ZvrSpecLevelSurfacic;
  return S_OK;
}

QORDocument* QORZvrSpecLevel::GetDocument() const { return document_.GetRaw(); }

HRESULT QORZvrSpecLevel::InitFromScope(QORBrpScope* scope) {
  Reset();
  if (!scope || !scope->GetGraph()) return E_FAIL;
  // The feature is preferred. When it cannot be found, the scope's identifier becomes the number,
  // in the document that owns the graph's B-rep container.
  if (const auto feature = As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope)))
    return SetSpecLevelFeature(feature);
  const QORIContainer_var container = QORZvlGNServices::FindBRepContainer(scope->GetGraph());
  const QORDocument_var document = DocumentOf(container);
  if (!document) return E_FAIL;
  return SetSpecLevelDiezele(static_cast<int>(scope->GetIdentifier().GetULong32()), document.Get());
}

HRESULT QORZvrSpecLevel::InitWithSupportOf(const QORIBRepAccess_var& access) {
  Reset();
  if (!access) return E_FAIL;
  const QORISpecObject_var support = access->GetFeature();
  if (support) return SetSpecLevelFeature(support);
  // An access that gives no feature can still be placed by its scope, as a level held by number if
  // need be.
  return InitFromScope(access->GetScope());
}

HRESULT QORZvrSpecLevel::GetNotBufferedFeature(QORZvrSpecLevel& level) const {
  level.Reset();
  if (!HasInformation()) return E_FAIL;
  level = *this;
  return S_OK;
}

bool QORZvrSpecLevel::IsEditMode(QORDocument* document) {
  if (!document) return false;
  const auto loadMode = As<QORILoadMode>(QORBaseUnknown_var(document));
  int state = QORNotLoaded;
  // A partly loaded feature container does not count as edit mode, nor does a document that cannot
  // report its load state.
  return loadMode && SUCCEEDED(loadMode->GetContainerLoadState(kFeatureContainer, state)) && state == QORLoadedFull;
}

HRESULT QORZvrSpecLevel::GetBRepAccessAmorces(QORDocument* document, const QORIBRepAccess_var& access,
                                              QORZvrSpecLevel& level, QORListPtrQORBrpObject& startObjects) {
  startObjects.RemoveAll();
  if (!document || !access) return E_FAIL;
  // The level comes from the access alone; the document is only required to be non-null. The level
  // stays set even when the access has no nodes and the call fails.
  if (FAILED(level.InitWithSupportOf(access))) return E_FAIL;
  access->GetNodes(startObjects);
  return startObjects.Size() > 0 ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecLevel::LoadMoreIfAllowed(QORIBindParameters* bind, const QORBaseUnknown_var& namingContext,
                                           int& loaded) {
  loaded = 0;
  // A document bound in the parameters takes precedence over that of the naming context.
  const QORDocument_var document =
      bind && bind->GetBoundDocument() ? bind->GetBoundDocument() : DocumentOf(namingContext);
  if (!document) return E_FAIL;
  // S_OK here only says that a document was found; loaded remains 0 on every path.
  if (IsEditMode(document.Get())) return S_OK;
  if (!bind || !bind->AuthorizesBRepContainerLoad()) return S_OK;
  // The feature container of a part shown from its B-rep data is not read in this application: nothing
  // more can be loaded.
  return S_OK;
}
