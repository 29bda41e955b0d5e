// Which drawn elements carry the look of a feature in linear and solid bodies, the modeler's notifications
// made from the host's when the part's model events send them on, and the wake-up of show transactions.

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QOREGeom3DVisProperties.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORIRedrawEvent.h"
#include "Host/Visualization/QORISolidToolVisu.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviServicesForVisu.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORIZviLinearVisuTreesManager.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"
#include "Kivaform/QORZvrPrtCont/QORIMuiModifyShowTransaction.h"
#include "Kivaform/QORZvrPrtCont/QORMuiModifyShowAttribut.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuManage.h"
#include "Kivaform/QORZvrPrtCont/QORMuiVisuTree.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

namespace {

/// The main input of a feature that modifies it; empty for any other. `failed` tells a description that
/// could not be read.
QORBaseUnknown_var ModifiedInputOf(const QORBaseUnknown_var& feature, bool& failed) {
  // An empty result with `failed` false is a normal answer: the feature has no description,
  // creates rather than modifies, or has no main input set.
  failed = false;
  const auto description = As<QORIInputDescription>(feature.Get());
  if (!description) return {};
  auto type = QORIInputDescription::FeatureType_Creation;
  QORBaseUnknown_var input;
  // The main input is asked for only when the type was read and is a modification, so a creation
  // feature cannot fail for want of an input.
  if (FAILED(description->GetFeatureType(type)) ||
      (type == QORIInputDescription::FeatureType_Modification && FAILED(description->GetMainInput(input)))) {
    failed = true;
    return {};
  }
  return type == QORIInputDescription::FeatureType_Modification ? ObjectOf(input.Get()) : QORBaseUnknown_var();
}

/// Whether one of the features consumes `feature` as its main input; the feature that a feature hands its
/// visibility to speaks for it.
bool OneConsumes(const QORListValQORBaseUnknown_var& features, const QORBaseUnknown_var& feature) {
  for (const auto& entry : features) {
    if (!entry) continue;
    // An entry speaks for itself unless it names a visible representative; a failed or empty
    // answer leaves it as its own speaker.
    QORBaseUnknown_var speaker = entry;
    if (const auto visible = As<QORISpecVisible>(entry.Get())) {
      QORBaseUnknown_var shown;
      if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown) speaker = shown;
    }
    // The flag is not passed on: a feature whose description cannot be read counts as not
    // consuming.
    bool failed = false;
    const auto input = ModifiedInputOf(speaker, failed);
    if (input && input->IsEqual(feature.Get())) return true;
  }
  return false;
}

/// Whether a later feature consumes `feature` as its main input, directly, through an inserted added
/// volume, or through the result of a solid. E_FAIL for a feature without attributes.
HRESULT IsConsumed(const QORBaseUnknown_var& feature, bool& consumed) {
  consumed = false;
  const auto access = As<QORISpecAttrAccess>(feature.Get());
  if (!access) return E_FAIL;
  auto pointing = access->ListPointingObjects(QORIMechanicalFeature::IID(), 0, QORISpecAttrKey_var());
  // The size is taken before the loop because the loop appends to the same list; the added volumes
  // are tested by `OneConsumes` but are not themselves searched for further volumes.
  const int direct = pointing.Size();
  for (int index = 1; index <= direct; ++index) {
    QORBaseUnknown_var added;
    if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(feature, pointing[index], added) == S_OK && added)
      pointing.Append(added);
  }
  if (OneConsumes(pointing, feature)) return consumed = true, S_OK;
  // Only a solid can also be consumed through its result attribute, so for other features the
  // direct answer is final.
  QORBaseUnknown* implementation = feature->GetImpl(0);
  if (!implementation->IsAKindOf("Solid")) return S_OK;
  const auto key = access->GetAttrKey("ResultOUT");
  // A solid without this attribute is simply not consumed, which is no failure.
  if (!key) return S_OK;
  consumed = OneConsumes(access->ListPointingObjects(QORIMechanicalFeature::IID(), 0, key), feature);
  return S_OK;
}

/// One scan of the visible children from the latest down, following the chains of main inputs.
class ImpactSearch {
 public:
  // Both lists are kept by reference and must outlive the search. The feature is brought to its
  // object form once, as the entries are before they are compared with it.
  ImpactSearch(int mode, const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& visible,
               QORListValQORBaseUnknown_var& visualized)
      : mode_(mode), feature_(ObjectOf(feature.Get())), visible_(visible), visualized_(visualized) {
    positions_.InitializePerfoBoosterForList(visible_);
  }

  // Positions count from 1, and 0 means that the object is not among the visible children.
  int Position(const QORBaseUnknown_var& object) { return positions_.QuickLocate(visible_, object); }

  /// Scans from `start` down to 1; answers whether the scan stopped before its end.
  bool Scan(int start) {
    for (int position = start; position >= 1; --position) {
      const auto& entry = visible_[position];
      // An element already walked in an earlier chain is skipped. If entry 3 modifies 2 and 2
      // modifies 1, the chain from 3 covers all three, and when the feature is not in it the scan
      // ends without visiting 2 or 1 again.
      if (!entry || visited_.Locate(ObjectOf(entry.Get()))) continue;
      if (Visit(ObjectOf(entry.Get()), position)) return true;
    }
    return false;
  }

  bool Found() const { return found_; }
  bool Failed() const { return failed_; }
  const QORBaseUnknown_var& Candidate() const { return candidate_; }
  QORListValQORBaseUnknown_var& Chain() { return chain_; }
  bool IsVisualized(const QORBaseUnknown_var& object) const { return visualized_.Locate(object) != 0; }

 private:
  /// Looks at one entry and the chain of main inputs below it; answers whether the scan stops.
  bool Visit(const QORBaseUnknown_var& entry, int position) {
    // The chain and, in mode 0, the candidate start afresh for each entry, so what the search
    // hands out belongs to the chain where it stopped.
    chain_.RemoveAll();
    if (mode_ == 0) candidate_ = IsVisualized(entry) ? entry : QORBaseUnknown_var();
    // The first child has nothing before it to follow, so the scan stops here whether or not it is
    // the feature; callers must ask `Found` as well as the result of `Scan`.
    if (position == 1) {
      if (EqualObjects(entry, feature_)) {
        found_ = true;
        chain_.Append(entry);
      }
      return true;
    }
    chain_.Append(entry);
    // In mode 0 the feature may be met before any visualized element. The walk then goes on below
    // it until one turns up or the chain ends.
    if (mode_ == 0 && EqualObjects(entry, feature_)) {
      found_ = true;
      if (candidate_) return true;
    }
    if (FollowMainInputs(entry)) return true;
    // Other modes reach this test with the chain walked to its end, so it also holds the elements
    // below the feature. In mode 0 it ends the scan when the feature was met but no visualized
    // element was, leaving the candidate empty.
    if (chain_.Locate(feature_)) return found_ = true, true;
    // The whole chain is marked, not just its head, or each of its elements would be walked again
    // when the scan comes to it.
    for (const auto& element : chain_) visited_.Append(element);
    return false;
  }

  /// Appends the main inputs that follow `entry` among the visible children; answers whether the scan
  /// stops. A chain that comes back to an element after 100 steps ends there.
  bool FollowMainInputs(const QORBaseUnknown_var& entry) {
    // Inputs are recorded only from step 100 on, so ordinary chains pay nothing for the loop
    // check. If A and B are each other's input, a walk from A records A at step 100 and B at step
    // 101, and finds A again at step 102; the chain of 102 entries then shrinks to A and B.
    constexpr int kFreeSteps = 100;
    QORListValQORBaseUnknown_var seen;
    QORBaseUnknown_var current = entry;
    for (int step = 1;; ++step) {
      bool failed = false;
      const auto input = ModifiedInputOf(current, failed);
      if (failed) {
        // The failure is only noted. The part of the chain gathered so far is still searched for
        // the feature, and the scan may go on with earlier entries.
        failed_ = true;
        return false;
      }
      // The chain ends at a feature without a modified input, or at an input that is not a visible
      // child of this body.
      if (!input || !Position(input)) return false;
      if (step >= kFreeSteps) {
        if (seen.Locate(input)) {
          chain_.RemoveDuplicates();
          return false;
        }
        seen.Append(input);
      }
      chain_.Append(input);
      if (mode_ == 0) {
        // The first visualized element met is kept, which is the latest in the chain. With a chain
        // of P5, P3 and P2 where P3 and P2 are visualized, the candidate is P3.
        if (!candidate_ && IsVisualized(input)) candidate_ = input;
        // This covers a feature met earlier in the chain without a visualized element: the first
        // one found below it settles the search.
        if (found_ && candidate_) return true;
      }
      if (EqualObjects(input, feature_)) {
        found_ = true;
        if (mode_ == 0 && candidate_) return true;
      }
      current = input;
    }
  }

  // Zero looks for the one visualized element that carries the feature's look; any other value
  // wants the whole chain that holds the feature.
  int mode_;
  QORBaseUnknown_var feature_;
  QORListValQORBaseUnknown_var& visible_;
  QORListValQORBaseUnknown_var& visualized_;
  // Index over `visible_`, filled in the constructor and used for each position lookup.
  QORZvrListManager positions_;
  // Elements of the chains that were walked without finding the feature.
  QORListValQORBaseUnknown_var visited_;
  // The chain being walked, from the latest element to the earliest.
  QORListValQORBaseUnknown_var chain_;
  // Set in mode 0 only; in other modes it stays empty.
  QORBaseUnknown_var candidate_;
  bool found_ = false;
  // Once set it stays set, even if later entries are read without trouble.
  bool failed_ = false;
};

}  // namespace

// Finds the visible chain of main inputs that holds `feature`. Mode 0 answers one visualized
// element in `impact` and leaves `others` null. Other modes answer one element in `impact` and the
// rest of the chain in `others`. There `impact` is also an input: a handle that is already filled
// is kept as it is, so pass an empty one to have it chosen.
HRESULT QORZVUIVisuInternalServices::SearchImpacts(int mode, const QORBaseUnknown_var& feature,
                                                   QORListValQORBaseUnknown_var& visible,
                                                   QORListValQORBaseUnknown_var* visualized, QORBaseUnknown_var& impact,
                                                   std::unique_ptr<QORListValQORBaseUnknown_var>& others) {
  // Cleared before any test, so a failed call never leaves an older list behind.
  others.reset();
  if (!visualized || visualized->IsEmpty() || visible.IsEmpty() || !feature) return E_FAIL;
  ImpactSearch search(mode, feature, visible, *visualized);
  int start = visible.Size();
  if (mode != 0) {
    const int position = search.Position(ObjectOf(feature.Get()));
    if (!position) return E_FAIL;
    // If no later feature consumes this one, no later chain can lead to it, so the scan starts at
    // the feature itself. For an unconsumed feature at position 4 of 10, entries 10 to 5 are not
    // walked.
    if (position < start) {
      bool consumed = false;
      if (FAILED(IsConsumed(ObjectOf(feature.Get()), consumed))) return E_FAIL;
      if (!consumed) start = position;
    }
  }
  const bool stopped = search.Scan(start);
  // An unreadable description matters only if the scan ran out of entries without stopping; a scan
  // that stopped is judged by whether it found the feature.
  if (!stopped && search.Failed()) return E_NOTIMPL;
  if (!search.Found()) return E_FAIL;
  if (mode == 0) {
    impact = search.Candidate();
    return impact ? S_OK : E_FAIL;
  }
  auto& chain = search.Chain();
  // The chain is read from its end, so the earliest visualized element wins, unlike in mode 0. For
  // the chain P5, P3, P2 with P5 and P3 visualized, the impact is P3 and the others are P5 and P2.
  if (!impact)
    for (int position = chain.Size(); position >= 1 && !impact; --position)
      if (search.IsVisualized(chain[position])) impact = chain[position];
  // Taken out so that a caller who adds both the impact and the others does not list it twice.
  if (impact) chain.RemoveValue(impact);
  // `others` stays null when the impact was the whole chain, so callers must test it before use.
  if (!chain.IsEmpty()) others = std::make_unique<QORListValQORBaseUnknown_var>(chain);
  return S_OK;
}

// Builds the modeler's notification for `object` from the host's one. `type` must agree with the
// real class of `source`, as `GetNotificationType` reports it, or the call fails; on failure
// `created` is empty.
HRESULT QORZVUIVisuInternalServices::CreateNotification(QORBaseUnknown_var& object, QORNotification& source,
                                                        QORZvrEventType& type, QORNotification_var& created) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::CreateNotification"};
  created = nullptr;
  if (!object || type == QORZvrNoEvent) return trail.Fail(100);
  QORBaseUnknown* target = object->Identity();
  // The first two cases copy their data out of the source, which is why they check its class; the
  // attribute case needs nothing but the target.
  switch (type) {
    case QORZvrVisPropertiesEvent: {
      const auto* properties = dynamic_cast<QORModifyVisProperties*>(&source);
      if (!properties) return trail.Fail(500);
      created = QORMake<QORMuiModifyVisProperties>(target, nullptr, properties->GetArgument(),
                                                   properties->GetPropertyType(), properties->GetValues());
      return S_OK;
    }
    case QORZvrShowAttributeEvent: {
      const auto* show = dynamic_cast<QORModifyShowAttribut*>(&source);
      if (!show) return trail.Fail(500);
      created =
          QORMake<QORMuiModifyShowAttribut>(target, show->GetShowAttribut(), show->IsWrittingForced(), show->IsUndo());
      return S_OK;
    }
    case QORZvrAttributeEvent:
      created = QORMake<QORMuiModifyAttribute>(target, 0);
      return S_OK;
    default:
      return trail.Fail(500);
  }
}

// Classifies a host notification. Both results are reset first, so after a failure the event type
// reads as no event and the property type as rendering style. An attribute event leaves the
// property type at that same default, so it carries no meaning there.
HRESULT QORZVUIVisuInternalServices::GetNotificationType(QORBaseUnknown* object, QORNotification& notification,
                                                         QORUnicodeString&, QORVisPropertyType& propertyType,
                                                         QORZvrEventType& eventType) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::GetNotificationTypeAndImpact"};
  propertyType = QORVPRenderingStyle;
  eventType = QORZvrNoEvent;
  if (!object || !notification.GetMetaObject()) return trail.Fail(100);
  if (const auto* properties = dynamic_cast<QORModifyVisProperties*>(&notification)) {
    eventType = QORZvrVisPropertiesEvent;
    propertyType = properties->GetPropertyType();
  } else if (dynamic_cast<QORModifyShowAttribut*>(&notification)) {
    eventType = QORZvrShowAttributeEvent;
    propertyType = QORVPShow;
  } else if (const auto* reload = dynamic_cast<QORModifyReloadVisProperties*>(&notification)) {
    // A negative argument makes the reload an attribute event. Otherwise it counts as a show
    // event, but only if the object's show property can be read; the values themselves are not
    // used.
    if (reload->GetArgument() < 0) {
      eventType = QORZvrAttributeEvent;
    } else if (const auto properties = As<QORIVisProperties>(object)) {
      QORVisPropertiesValues values;
      if (properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType) == S_OK) {
        eventType = QORZvrShowAttributeEvent;
        propertyType = QORVPShow;
      }
    }
  }
  return eventType != QORZvrNoEvent ? S_OK : trail.Fail(900);
}

namespace {

/// The part's visualization services, or none when no library brings them.
QORIZviServicesForVisu_var CreateVisuServices() {
  QORIZviServicesForVisu_var services;
  if (FAILED(QORZviServicesForVisuFactory::CreateZvrServicesForVisuFactory(services)) || !services) return {};
  return services;
}

/// Whether the part builds its visualization with the trees of its root sets: the construction algorithm
/// at 100 or more, or a part whose configuration neither records it nor was stored, which counts as new.
bool UsesVisuTrees(const QORBaseUnknown_var& part) {
  const auto configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part);
  if (!configuration) return true;
  const int level = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO::GetZvrSoftModifValueInConfig(*configuration);
  const auto configs = As<QORIZviPartAlgoConfigs>(part.Get());
  const bool stored = configs && configs->IsConfigStored(&IID_VISU_3D_SOFT_CONFIGURATION) == S_OK;
  // A level of 100 gives true and 99 gives false. A level of -1 gives true when the configuration
  // is not stored, as for a new part, but false when it is.
  return !((stored || level >= 0) && level < 100);
}

}  // namespace

// Appends to `impacts` the elements of the feature's top shape body that carry its look. The list
// is not emptied first, so earlier entries stay. `flag` serves as the mode of `SearchImpacts`:
// zero gives one element, any other value the whole chain.
HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody(const QORBaseUnknown_var& feature,
                                                                            unsigned char flag, const QORUnicodeString&,
                                                                            QORListValQORBaseUnknown_var& impacts) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInShapeBody"};
  const auto mechanical = As<QORIZviMechanicalFeature>(feature.Get());
  if (!feature || !mechanical) return trail.Fail(100);
  QORIZviMechanicalFeature_var part;
  if (FAILED(mechanical->GetMechanicalPart(part)) || !part) return trail.Fail(200);
  const auto services = CreateVisuServices();
  if (!services) return trail.Fail(300);
  QORBaseUnknown_var body;
  if (FAILED(services->GetTopShapeBody(feature, body)) || !body) return trail.Fail(400);
  const QORBaseUnknown_var partObject = ObjectOf(part.Get());

  QORListValQORBaseUnknown_var visualized, visible;
  // Both branches fill the same two lists, from the body itself or from the trees that the part
  // keeps for it, so the search below does not depend on the source.
  if (!UsesVisuTrees(partObject)) {
    const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(body.Get());
    if (!prerequisites) return trail.Fail(800);
    if (FAILED(prerequisites->ListVisualizedChildren(visualized))) return trail.Fail(900);
    // A feature that is drawn itself carries its own look. With `flag` zero this answers at once,
    // before the visible children are listed.
    if (visualized.Locate(ObjectOf(feature.Get())) && flag == 0) return impacts.Append(ObjectOf(feature.Get())), S_OK;
    if (FAILED(prerequisites->ListVisibleChildren(visible))) return trail.Fail(1300);
    if (visible.IsEmpty()) return trail.Fail(1200);
  } else {
    // The manager belongs to the part and not to the body, which is only passed to it as a key.
    const auto trees = As<QORIZviLinearVisuTreesManager>(partObject.Get());
    if (!trees) return trail.Fail(600);
    if (FAILED(trees->GetVisualizedChildren(body, visualized))) return trail.Fail(700);
    if (visualized.Locate(ObjectOf(feature.Get())) && flag == 0) return impacts.Append(ObjectOf(feature.Get())), S_OK;
    if (FAILED(trees->GetAllVisibleChildren(body, visible))) return trail.Fail(1100);
    if (visible.IsEmpty()) return trail.Fail(1000);
  }
  // Has to start empty, because the search keeps an impact that is already set.
  QORBaseUnknown_var impact;
  std::unique_ptr<QORListValQORBaseUnknown_var> others;
  if (FAILED(SearchImpacts(flag, feature, visible, &visualized, impact, others))) return trail.Fail(1400);
  if (impact) impacts.Append(impact);
  if (others) impacts.Append(*others);
  return S_OK;
}

// Finds the solid set that shows the feature, then gives either the element that carries
// `property` or, with a nonzero `flag`, all of the set's solid children.
HRESULT QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody(const QORBaseUnknown_var& feature,
                                                                            unsigned char flag,
                                                                            const QORUnicodeString& property,
                                                                            QORListValQORBaseUnknown_var& impacts) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::ComputeVisPropertiesImpactsInSolidBody"};
  if (!feature) return trail.Fail(100);
  // Unlike the shape-body method this one empties the list, but only after the feature was
  // checked, so an empty feature leaves the caller's list as it was.
  impacts.RemoveAll();
  QORISpecObject_var parent;
  const HRESULT status = QORMuiVisuTree::GetVisuParent(feature.Get(), parent, MfUnsetView, nullptr);
  const QORBaseUnknown_var body(parent ? parent->Identity() : nullptr);
  if (FAILED(status) || !body) return trail.Fail(200);
  if (!As<QORISpecObject>(body.Get())) return trail.Fail(300);
  // A visual parent of another kind is an error here and is not climbed past.
  if (QORZvrSetServices::IsASolidSet(body) != S_OK) return trail.Fail(400);
  if (flag == 0) {
    const auto solid = As<QORISolidToolVisu>(body.Get());
    if (!solid) return trail.Fail(500);
    QORBaseUnknown_var element;
    // A set that names no element for the property still succeeds, with an empty list, so callers
    // must not take S_OK to mean that there is an impact.
    if (SUCCEEDED(solid->GetElementForProperty(property, element)) && element) impacts.Append(element);
    return S_OK;
  }
  const auto services = CreateVisuServices();
  if (!services) return trail.Fail(700);
  if (FAILED(services->GetAllSolidChildren(body, impacts))) return trail.Fail(800);
  return S_OK;
}

namespace {

/// The warning type of a show change.
constexpr QORZvrWarningType kShowChangeWarning = 4;

}  // namespace

// Does nothing for an object that is no feature. Otherwise it wakes two independent receivers: the
// show transaction of the feature's container and the listeners of the object's dispatcher. Either
// may be missing without stopping the other.
void QORZVUIVisuInternalServices::WakeUpOnModifyShowAttribute(QORBaseUnknown* object, int mode) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return;
  if (const auto container = feature->GetFeatContainer())
    if (const auto transaction = As<QORIMuiModifyShowTransaction>(container.Get()))
      transaction->ModifyShowAttribute(mode, QORISpecObject_var());
  if (const auto dispatcher = As<QORIZviGlobalDispatcher>(object)) {
    // The warning lives on the stack, so its address is good only during the call below.
    QORZvrWarning warning(kShowChangeWarning, dispatcher);
    QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning);
  }
}

// Finds the object whose visual properties stand for `object`. The two arguments must be different
// handles, since `impact` is emptied before `object` is read.
HRESULT QORZVUIVisuInternalServices::GetImpactForVisProperties(const QORBaseUnknown_var& object,
                                                               QORBaseUnknown_var& impact) {
  impact = nullptr;
  if (!object) return E_FAIL;
  // The owner of the faces' properties of a B-rep access is found by the host's owner finder, which this
  // host does not have: such an object has no impact here.
  if (As<QORIBRepAccess>(object.Get())) return E_FAIL;
  const auto owner = As<QORISpecObject>(object.Get());
  if (!owner) return E_FAIL;
  impact = ObjectOf(owner.Get());
  const auto behavior = As<QORIMf3DBehavior>(owner.Get());
  // The status is the answer: any success code counts as a solid.
  if (behavior && SUCCEEDED(behavior->IsASolid())) {
    // A solid does not stand for itself. The climb through the visual parents ends at the first
    // basic tool, and if there is none the impact stays empty and the call fails.
    impact = nullptr;
    QORISpecObject_var current = owner;
    while (current) {
      QORISpecObject_var parent;
      const HRESULT status = QORMuiVisuTree::GetVisuParent(current.Get(), parent, MfUnsetView, nullptr);
      current = parent;
      // The status is tested after the move, so a failed step ends the climb even if it filled in
      // a parent.
      if (FAILED(status) || !current) break;
      if (As<QORIBasicTool>(current.Get())) {
        impact = ObjectOf(current.Get());
        break;
      }
    }
  }
  // A solid set gives way to the tool that the boolean lookup returns for it; an empty answer
  // there makes the whole call fail.
  if (impact && QORZvrSetServices::IsASolidSet(impact) == S_OK) impact = GetToolForBoolean(impact, 0);
  return impact ? S_OK : E_FAIL;
}

namespace {

/// The property of a feature whose visualization shows dress-ups through interfaces of their own.
constexpr const char* kVisuInterfacesProperty = "ListVisuIntf";

}  // namespace

HRESULT QORZVUIVisuInternalServices::GetDressUpInterfaces(const QORBaseUnknown* object,
                                                          std::vector<QORIID>& interfaces) {
  auto* self = const_cast<QORBaseUnknown*>(object);
  const auto property = As<QORIProperty>(self);
  if (!property) return E_FAIL;
  // S_FALSE means that the feature shows no dress-ups this way, and `interfaces` is then
  // untouched. Since it passes as a success, callers must compare with S_OK.
  if (!property->HasProperty(kVisuInterfacesProperty)) return S_FALSE;
  const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(self);
  if (!prerequisites) return E_FAIL;
  return prerequisites->ListDressUpInterfaces(interfaces);
}

HRESULT QORZVUIVisuInternalServices::ManageMultiVisuRepresentation(const QORBaseUnknown_var& object,
                                                                   const QORBaseUnknown_var& newChild,
                                                                   const QORBaseUnknown_var& newFather) {
  if (!object || !newChild || !newFather) return E_FAIL;
  const auto property = As<QORIProperty>(object.Get());
  if (!property) return E_FAIL;
  if (!property->HasProperty(kVisuInterfacesProperty)) return S_FALSE;
  std::vector<QORIID> interfaces;
  // S_FALSE leaves here as well, before the visualization mode is touched.
  if (const HRESULT status = GetDressUpInterfaces(object.Get(), interfaces); status != S_OK) return status;
  const auto access = As<QORIPathAccess>(object.Get());
  const auto current = access ? access->GetPathElement() : QORPathElement_var();
  if (!current) return E_FAIL;

  QORMuiVisuManageInternal* manage = QORMuiVisuManageInternal::GetIt();
  // The mode is shared, so it is saved here and put back after the dispatches. A return added in
  // between would leave it unsynchronized.
  const int saved = manage->GetVisuMode();
  QORMuiVisuManage::SetVisuMode(QORMuiVisuManage::NotSynchronized);
  // The object is shown again under its new father, as the new child's brother.
  const auto moved = current->Clone();
  // Two elements come off the end of the copy and two go on: root/father/object becomes
  // root/newFather/newChild, with the object as the new child's brother. Only the clone changes,
  // because the original path is still needed for the second dispatch.
  moved->RemoveLeafElement();
  moved->RemoveLeafElement();
  moved->AddChildElement(newFather.Get());
  QORListValQORBaseUnknown_var brothers{ObjectOf(object.Get())};
  moved->AddChildElement(newChild.Get(), &brothers);
  if (const auto events = As<QORIModelEvents>(object.Get()))
    for (const QORIID& iid : interfaces) {
      if (!iid.IsValid()) continue;
      // Each interface gets two events in this order: mode 2 on the new path, then mode 1 on the
      // path the object already had.
      QORModifyVisuMode light(object.Get(), iid, 2, moved.Get());
      events->Dispatch(light);
      QORModifyVisuMode normal(object.Get(), iid, 1, current.Get());
      events->Dispatch(normal);
    }
  manage->SetVisuMode(saved);
  return S_OK;
}

namespace {

/// The temporary properties of a 3D geometrical element, made when it has none.
QORIVisProperties_var TemporaryOwnerOf(const QORBaseUnknown_var& object, QOREGeom3DVisProperties*& properties) {
  // Callers must test the returned owner and not `properties`, which can be set even when no owner
  // could be had. That pointer holds no reference of its own, so it is for use only while the
  // caller holds `object`.
  properties = nullptr;
  if (!object || !object->GetImpl(0)->IsAKindOf("GeometricalElement3D")) return {};
  const auto own = As<QORIVisProperties>(object.Get());
  properties = dynamic_cast<QOREGeom3DVisProperties*>(own.Get());
  QORIVisProperties_var owner;
  if (!properties || FAILED(properties->GetTemporaryOwner(owner, 1))) return {};
  return owner;
}

void TellTemporaryColor(const QORBaseUnknown_var& object) {
  // An object without model events is passed over in silence.
  if (const auto events = As<QORIModelEvents>(object.Get())) {
    QORMuiModifyTemporaryColor color(object->Identity());
    events->Dispatch(color);
  }
}

}  // namespace

// Puts the values on the element's temporary owner instead of its own properties. `geometryType`
// is cast without a check, so it must be a valid `QORVisGeomType`. The notification goes out after
// the values are set; no redraw is asked for here.
HRESULT QORZVUIVisuInternalServices::SetTemporaryVisProperties(const QORBaseUnknown_var& object,
                                                               QORVisPropertiesValues& values, QORVisPropertyType type,
                                                               int geometryType) {
  QOREGeom3DVisProperties* properties = nullptr;
  const auto owner = TemporaryOwnerOf(object, properties);
  if (!owner) return E_FAIL;
  owner->SetPropertiesAtt(values, type, static_cast<QORVisGeomType>(geometryType), 0, 0);
  TellTemporaryColor(object);
  return S_OK;
}

HRESULT QORZVUIVisuInternalServices::ResetAllTemporaryVisProperties(const QORBaseUnknown_var& object) {
  QOREGeom3DVisProperties* properties = nullptr;
  const auto owner = TemporaryOwnerOf(object, properties);
  if (!owner) return E_FAIL;
  unsigned int count = 0;
  // Without a count the reset is skipped, but the owner is still deleted and detached below.
  if (SUCCEEDED(properties->GetTemporaryPropertiesCount(count)))
    owner->ResetPropertiesAtt(QORVPAllPropertyType, QORVPGlobalType, count, 0);
  // The owner's properties are deleted first and the element lets go of the owner next. Only then
  // is the colour change sent, so listeners are told once the temporary state is gone.
  QORZVServicesForVisu::FindAndDeleteVisProperties(ObjectOf(owner.Get()));
  properties->ResetTemporaryOwner();
  TellTemporaryColor(object);
  // Unlike setting, resetting also asks for a redraw, if the object can take one.
  if (const auto redraw = As<QORIRedrawEvent>(object.Get())) redraw->Redraw();
  return S_OK;
}
