// Which drawn elements carry the look of a feature of a linear body, and the modeler's notifications made
// from the host's when the part's model events send them on.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/QORIInputDescription.h"
#include "Host/Modeler/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORMuiModify.h"
#include "Kivaform/QORZvrPrtCont/QORMuiModifyShowAttribut.h"
#include "Kivaform/QORZvrPrtCont/QORZVUIVisuInternalServices.h"
#include "Kivaform/QORZvrPrtCont/src/QORVisuObjects.h"
#include "Kivaform/QORZvrServices/QORZvrListManager.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

namespace {

/// The main input of a feature that modifies it; empty for any other. `failed` tells a description that
/// could not be read.
QORBaseUnknown_var ModifiedInputOf(const QORBaseUnknown_var& feature, bool& failed) {
  failed = false;
  const auto description = As<QORIInputDescription>(feature.Get());
  // A feature without a description is no failure: it has no main input and the chain simply ends
  // there. Only a description that refuses to be read sets `failed`.
  if (!description) return {};
  auto type = QORIInputDescription::FeatureType_Creation;
  QORBaseUnknown_var input;
  // The main input is asked for only once the type is known to be a modification, so a creation
  // feature cannot fail for lacking one.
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
    QORBaseUnknown_var speaker = entry;
    if (const auto visible = As<QORISpecVisible>(entry.Get())) {
      QORBaseUnknown_var shown;
      if (SUCCEEDED(visible->GetVisibleRepresentative(nullptr, shown)) && shown) speaker = shown;
    }
    // The failure is dropped here: an entry whose description cannot be read counts as not
    // consuming the feature.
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
  // The size is taken before the loop because the loop appends to the same list. With 3 pointing
  // objects and one added volume the list grows to 4, but only the first 3 are examined for
  // insertions.
  const int direct = pointing.Size();
  for (int index = 1; index <= direct; ++index) {
    QORBaseUnknown_var added;
    if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(feature, pointing[index], added) == S_OK && added)
      pointing.Append(added);
  }
  if (OneConsumes(pointing, feature)) return consumed = true, S_OK;
  QORBaseUnknown* implementation = feature->GetImpl(0);
  // Only a solid can also be consumed through its result, so the objects pointing at its ResultOUT
  // attribute are checked in a second pass. Without that key the answer stays false with S_OK.
  if (!implementation->IsAKindOf("Solid")) return S_OK;
  const auto key = access->GetAttrKey("ResultOUT");
  if (!key) return S_OK;
  consumed = OneConsumes(access->ListPointingObjects(QORIMechanicalFeature::IID(), 0, key), feature);
  return S_OK;
}

bool Same(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) {
  return left && right && left->IsEqual(right.Get());
}

/// One scan of the visible children from the latest down, following the chains of main inputs.
class ImpactSearch {
 public:
  // Both lists are kept by reference and must outlive the search. The position lookup is prepared
  // from the visible list, so that list must not change while the scan runs.
  ImpactSearch(int mode, const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& visible,
               QORListValQORBaseUnknown_var& visualized)
      : mode_(mode), feature_(ObjectOf(feature.Get())), visible_(visible), visualized_(visualized) {
    positions_.InitializePerfoBoosterForList(visible_);
  }

  // Positions count from 1; 0 means that the object is not among the visible children.
  int Position(const QORBaseUnknown_var& object) { return positions_.QuickLocate(visible_, object); }

  /// Scans from `start` down to 1; answers whether the scan stopped before its end.
  bool Scan(int start) {
    for (int position = start; position >= 1; --position) {
      const auto& entry = visible_[position];
      // An element already passed through in an earlier chain is not started from again, since
      // that chain went on through its inputs without meeting the feature.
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
    // The chain restarts with each entry, so after a scan that stopped, Chain() holds the one
    // belonging to the entry that stopped it.
    chain_.RemoveAll();
    if (mode_ == 0) candidate_ = IsVisualized(entry) ? entry : QORBaseUnknown_var();
    // The first visible child ends the scan whatever it is. It counts only when it is the feature
    // itself, and its inputs are not followed.
    if (position == 1) {
      if (Same(entry, feature_)) {
        found_ = true;
        chain_.Append(entry);
      }
      return true;
    }
    chain_.Append(entry);
    if (mode_ == 0 && Same(entry, feature_)) {
      found_ = true;
      if (candidate_) return true;
    }
    // Only mode 0 can stop inside the chain. The other modes need the whole chain, because
    // SearchImpacts hands out its remaining elements, so the test for the feature waits until the
    // chain is complete.
    if (FollowMainInputs(entry)) return true;
    if (chain_.Locate(feature_)) return found_ = true, true;
    // With visible children A, B, C, where C modifies B and A is the feature, the start at C gives
    // the chain C, B. Neither is A, so both are marked, the scan skips B and finds A at position
    // 1.
    for (const auto& element : chain_) visited_.Append(element);
    return false;
  }

  /// Appends the main inputs that follow `entry` among the visible children; answers whether the scan
  /// stops. A chain that comes back to an element after 100 steps ends there.
  bool FollowMainInputs(const QORBaseUnknown_var& entry) {
    constexpr int kFreeSteps = 100;
    QORListValQORBaseUnknown_var seen;
    QORBaseUnknown_var current = entry;
    for (int step = 1;; ++step) {
      bool failed = false;
      const auto input = ModifiedInputOf(current, failed);
      // An unreadable description ends this chain only; the scan goes on with the entries below,
      // and SearchImpacts decides later whether the failure matters.
      if (failed) {
        failed_ = true;
        return false;
      }
      // The chain ends at the first input that is not a visible child, even if inputs further down
      // would be visible again.
      if (!input || !Position(input)) return false;
      // The first 99 steps append without looking for a loop. In a loop of two elements, steps 100
      // and 101 record both, step 102 meets the first again, and the duplicates are removed before
      // the chain is used.
      if (step >= kFreeSteps) {
        if (seen.Locate(input)) {
          chain_.RemoveDuplicates();
          return false;
        }
        seen.Append(input);
      }
      chain_.Append(input);
      if (mode_ == 0) {
        // The first visualized element from the top is kept. For a chain C, B, A with B as the
        // feature, a visualized C is the candidate before B is reached; if only A is visualized,
        // the search goes on past B and stops at A.
        if (!candidate_ && IsVisualized(input)) candidate_ = input;
        if (found_ && candidate_) return true;
      }
      if (Same(input, feature_)) {
        found_ = true;
        if (mode_ == 0 && candidate_) return true;
      }
      current = input;
    }
  }

  int mode_;
  QORBaseUnknown_var feature_;
  QORListValQORBaseUnknown_var& visible_;
  QORListValQORBaseUnknown_var& visualized_;
  QORZvrListManager positions_;
  // Elements of chains that were followed to their end without containing the feature.
  QORListValQORBaseUnknown_var visited_;
  QORListValQORBaseUnknown_var chain_;
  QORBaseUnknown_var candidate_;
  bool found_ = false;
  // Stays set once any chain met an unreadable description, even if a later entry finds the
  // feature.
  bool failed_ = false;
};

}  // namespace

// Mode 0 answers only the element that carries the look. The other modes also hand out the rest of
// the chain in `others`, which is emptied first and so stays null on every failure.
HRESULT QORZVUIVisuInternalServices::SearchImpacts(int mode, const QORBaseUnknown_var& feature,
                                                   QORListValQORBaseUnknown_var& visible,
                                                   QORListValQORBaseUnknown_var* visualized, QORBaseUnknown_var& impact,
                                                   std::unique_ptr<QORListValQORBaseUnknown_var>& others) {
  others.reset();
  if (!visualized || visualized->IsEmpty() || visible.IsEmpty() || !feature) return E_FAIL;
  ImpactSearch search(mode, feature, visible, *visualized);
  int start = visible.Size();
  if (mode != 0) {
    // Outside mode 0 the feature must itself be a visible child. If nothing consumes it, no later
    // chain can lead to it and the scan starts at the feature; with 5 children and the feature at
    // 3, positions 5 and 4 are skipped. If it is consumed, the scan starts at 5 to catch the
    // consumer's chain.
    const int position = search.Position(ObjectOf(feature.Get()));
    if (!position) return E_FAIL;
    if (position < start) {
      bool consumed = false;
      if (FAILED(IsConsumed(ObjectOf(feature.Get()), consumed))) return E_FAIL;
      if (!consumed) start = position;
    }
  }
  const bool stopped = search.Scan(start);
  // A failure counts only when the scan ran to its end without stopping. One met in the chain of
  // position 5 is ignored if the scan then stops at position 3.
  if (!stopped && search.Failed()) return E_NOTIMPL;
  if (!search.Found()) return E_FAIL;
  if (mode == 0) {
    impact = search.Candidate();
    return impact ? S_OK : E_FAIL;
  }
  auto& chain = search.Chain();
  // An impact passed in by the caller is kept. Otherwise the chain is read from its end, so the
  // deepest visualized input wins, unlike mode 0, which takes the first from the top.
  if (!impact)
    for (int position = chain.Size(); position >= 1 && !impact; --position)
      if (search.IsVisualized(chain[position])) impact = chain[position];
  // The impact is taken out so that it is not reported twice. S_OK is returned even when no
  // element is visualized, with the impact left empty and the whole chain in `others`.
  if (impact) chain.RemoveValue(impact);
  if (!chain.IsEmpty()) others = std::make_unique<QORListValQORBaseUnknown_var>(chain);
  return S_OK;
}

HRESULT QORZVUIVisuInternalServices::CreateNotification(QORBaseUnknown_var& object, QORNotification& source,
                                                        QORZvrEventType& type, QORNotification_var& created) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::CreateNotification"};
  created = nullptr;
  if (!object || type == QORZvrNoEvent) return trail.Fail(100);
  // The new notification is aimed at the object itself, not at the interface the caller happened
  // to hold.
  QORBaseUnknown* target = object->Identity();
  switch (type) {
    case QORZvrVisPropertiesEvent: {
      // The type announced by the caller must agree with the class of the source; a mismatch fails
      // and leaves `created` null.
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
    // Nothing is read from the source here, so no cast is needed.
    case QORZvrAttributeEvent:
      created = QORMake<QORMuiModifyAttribute>(target, 0);
      return S_OK;
    default:
      return trail.Fail(500);
  }
}

HRESULT QORZVUIVisuInternalServices::GetNotificationType(QORBaseUnknown* object, QORNotification& notification,
                                                         QORUnicodeString&, QORVisPropertyType& propertyType,
                                                         QORZvrEventType& eventType) {
  constexpr QORTrail trail{"QORZVUIVisuInternalServices::GetNotificationTypeAndImpact"};
  // The outputs get defined values first, so a failing call leaves no event and the rendering
  // style.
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
    // A negative argument asks for an attribute event. Otherwise a reload becomes a show event
    // only if the object's show property can be read with exactly S_OK; if not, the call ends in
    // the failure below.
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
