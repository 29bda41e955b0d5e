#pragma once
// The names, marks and small tests that the copy and paste of 3D geometrical elements share between its
// sources.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORBaseUnknown_Associations.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"

namespace QORMf3DGeometricalElementCCPNames {

using ImplementationCCP_MechNames::kContextKeepNames;
using ImplementationCCP_MechNames::kProdCont;
using ImplementationCCP_MechNames::kPrtCont;
using ImplementationCCP_MechNames::kPrtResult;
using ImplementationCCP_MechNames::kPrtResultWithOutLink;

/// The paste marks that a copy carries between its creation and the end of its update.
inline constexpr const char* kToolAggregated = "mechanical_tool_aggregated";
inline constexpr const char* kSetAggregated = "wfs_tool_aggregated";
inline constexpr const char* kOrderedSetAggregated = "ogs_aggregated";
inline constexpr const char* kVolume = "volume";
inline constexpr const char* kExternalReference = "external_reference";
inline constexpr const char* kDatumToBeDeleted = "datum_property_to_be_deleted";
inline constexpr const char* kFromOlderGeneration = "FromFennToKQ";
inline constexpr const char* kAllowShapeBody = "allow_ccp_shapebody";

/// The spare links of a clipboard copy: its source's result, and the feature whose geometry it stands for.
inline constexpr const char* kSpareResult = "TemporaryExternalLink";
inline constexpr const char* kSpareFeature = "TemporaryFeatureLink";

/// The editor's path query that gives the path of a feature.
inline constexpr int kEditorPathOfFeature = 2;
/// A paste onto a designated target.
inline constexpr int kContextualPaste = ImplementationCCP_MechNames::kContextPasteOntoTarget;

/// The source file that the element's copy-paste errors name.
inline constexpr const char* kErrorFile = "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCP";

/// A copy of a selection path that ends at the feature: what the selection held below it is not the feature,
/// what lies above it (its part, the products) locates it. Empty when the path does not hold the feature; the
/// given path is left as it is.
inline QORPathElement_var PathEndingAt(const QORPathElement& path, const QORISpecObject_var& feature) {
  QORPathElement_var kept = path.Clone();
  while (kept->GetSize() > 0 && kept->GetLeaf() != QORBaseUnknown_var(feature)) kept->RemoveLeafElement();
  return kept;
}

inline bool IsClipboard(const QORIContainer_var& container) {
  return container && QORSpecIsClipSource(container.Get()) == 1;
}

inline bool HasMark(const QORISpecObject_var& feature, const char* mark) {
  const auto properties = feature ? As<QORIProperty>(feature) : QORIProperty_var();
  return properties && properties->HasProperty(mark);
}

inline void SetMark(const QORISpecObject_var& feature, const char* mark) {
  if (const auto properties = As<QORIProperty>(feature)) properties->SetProperty(mark, std::int64_t{1});
}

inline void RemoveMark(const QORISpecObject_var& feature, const char* mark) {
  const auto properties = As<QORIProperty>(feature);
  if (properties && properties->HasProperty(mark)) properties->RemoveProperty(mark);
}

inline QORListValQORISpecObject_var ReferencePlanesOf(const QORISpecObject_var& part) {
  const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  return prt ? prt->GetReferencePlanes() : QORListValQORISpecObject_var();
}

inline bool IsReferencePlaneOf(const QORISpecObject_var& feature, const QORISpecObject_var& part) {
  if (!feature) return false;
  for (const QORISpecObject_var& plane : ReferencePlanesOf(part))
    if (plane == feature) return true;
  return false;
}

inline bool IsAReferencePlaneOfItsPart(const QORISpecObject_var& feature) {
  return feature && IsReferencePlaneOf(feature, PartOfContainer(feature->GetFeatContainer()));
}

/// The feature's alias when its "ZVAlias" attribute is valued; empty otherwise.
inline QORUnicodeString ValuedAliasOf(const QORISpecObject_var& feature) {
  const auto access = feature ? As<QORISpecAttrAccess>(feature) : QORISpecAttrAccess_var();
  const QORISpecAttrKey_var key =
      access ? QORKeySetKivo::GetKeyMechanicalFeatureZVAlias(access) : QORISpecAttrKey_var();
  if (!key || !access->TestAttributeValue(key)) return {};
  return access->GetString(key);
}

inline void RemoveFrom(QORListValQORBaseUnknown_var& objects, const QORBaseUnknown_var& object) {
  while (objects.Locate(object) > 0) objects.RemoveValue(object);
}

}  // namespace QORMf3DGeometricalElementCCPNames

#include <optional>

#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfAnalyse/QORMfPubliAnalyse.h"

namespace QORMf3DGeometricalElementCCPNames {

/// The text of a message of the modeler's error catalog.
inline QORUnicodeString KivoMessage(const char* key, const QORUnicodeString* parameters = nullptr, int count = 0) {
  return QORMsgCatalog::BuildMessage("KivoError", key, parameters, count, {});
}

/// The copy-paste context of the container; 0 when it has none.
inline std::int32_t ContextOf(const QORIContainer_var& container) {
  const auto identify = container ? As<QORIIdentifyContext>(container) : QORIIdentifyContext_var();
  std::int32_t context = 0;
  if (identify && FAILED(identify->GetFirstValue(context))) context = 0;
  return context;
}

/// Whether only published elements of another part may be pasted with a link.
inline bool PublishedOnly() {
  unsigned char value = 0;
  const auto settings = QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
  return settings && settings->GetSetting("PublishedOnly", value) == S_OK && value != 0;
}

/// Whether the part publishes the object.
inline bool IsPublished(const QORISpecObject_var& part, const QORBaseUnknown_var& leaf) {
  QORIPrtPart_var prt = As<QORIPrtPart>(part);
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var pointed;
  QORListValQORBaseUnknown_var features;
  QORMfPubliAnalyse::ListPublications(prt, names, pointed, features, 0, 0);
  for (const QORBaseUnknown_var& object : pointed)
    if (object && object == leaf) return true;
  return false;
}

/// An error caught in one of the update's frames: it passes the raise hook at once and is thrown again once
/// the update has done the rest of its work.
class PendingError {
 public:
  /// Raises announce the source file given, at the line of the step that failed.
  explicit PendingError(const char* file = kErrorFile) : file_(file) {}
  template <class Step>
  auto Guard(Step step, int line = __builtin_LINE()) -> decltype(step()) {
    try {
      return step();
    } catch (const QORThrown& thrown) {
      QORMfAnnounce(QORRaiseSite::Error, file_, line);
      if (!pending_) pending_ = thrown;
      return decltype(step())();
    }
  }
  /// As Guard, for a step whose raises announce themselves.
  template <class Step>
  auto Keep(Step step) -> decltype(step()) {
    try {
      return step();
    } catch (const QORThrown& thrown) {
      if (!pending_) pending_ = thrown;
      return decltype(step())();
    }
  }
  bool Any() const { return pending_.has_value(); }
  void ThrowIfAny() const {
    if (pending_) pending_->Rethrow();
  }
  const char* File() const { return file_; }

 private:
  const char* file_;
  std::optional<QORThrown> pending_;
};

/// A datum import whose relay lies in the copy's document while source and copy lie apart keeps a link to
/// another document: the user is warned, the paste goes on.
void WarnOfLinkLeftToRelay(const QORISpecObject_var& source, const QORISpecObject_var& copy);

/// An import copied without the feature it selects is sourced again on its relay, when it selects outside any
/// context; true when it was. Only published features of another document may be so sourced when the
/// setting asks for it: otherwise it raises, naming the line given. An error of the import factory is kept
/// in `errors` under its own line, the copy marked to be destroyed.
bool ResourceOntoRelay(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                       const QORISpecObject_var& copy, PendingError& errors, int unpublishedLine, int factoryLine);

}  // namespace QORMf3DGeometricalElementCCPNames
