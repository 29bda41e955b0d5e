// The graphic properties of nodes in the component's context: the record of what a node stores, the
// property it shows there by the colour-inheritance behaviour and the type of the context for colour, and the
// records handed to callers.

#include <memory>

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrColorOnContextServicesImpl.h"

namespace {

using Record = QORZvrColorOnContextGPSingleton;

// Threshold between a node's own property and a weaker one. InheritInContext lets the scope
// replace a value only below it, and GetStoredGPOfNode looks at buffered values only at exactly
// this priority.
constexpr std::uint16_t kNodeOwnPriority = 60;
/// Colour-inheritance behaviours: the node shows what it stores, or inherits in its context.
constexpr int kShowsStored = 1;
// A behaviour that matches neither constant, such as the 0 that ResetContext leaves, adds no step:
// the record is cached as GetStoredGPOfNode filled it.
constexpr int kInheritsInContext = 2;
/// Cross-world propagation types and the colour-algorithm behaviour that decide whether a solid's node may
/// show a property set by a feature of another kind.
constexpr int kCrossWorldAlways = 2;
constexpr int kCrossWorldNone = 0;
constexpr int kCrossWorldByPart = 4;
constexpr int kColourAlgorithmOnNodes = 2;

// Chooses between the two halves of InheritInContext: types 4 and 7 take the cross-world path, the
// others are compared with the scope by priority.
bool IsSolidType(QORZvrBehaviorType type) { return type == 4 || type == 7; }

/// One property's value and flag while the shown property is worked out.
struct Working {
  QORVisPropertiesValues values;
  // A flag of 1 goes with a default and 0 with a value that was found on the node or taken from
  // the scope. Both start at 1 until something is read.
  unsigned char colour = 1;
  unsigned char opacity = 1;
  unsigned char& Of(QORVisPropertyType type) { return type == QORVPColor ? colour : opacity; }
};

/// The stored value and flag of the property, or the shown ones where nothing is stored.
void StartFromStored(Record& record, QORVisPropertyType type, Working& working) {
  QORVisPropertiesValues read;
  unsigned char flag = 1;
  record.GetStoredValue(type, read, flag);
  // A flag still at 1 means that nothing was stored, so the shown value is read with its own flag.
  // For a fresh record that is the default set by GetStoredGPOfNode.
  if (flag == 1) record.GetValue(type, read, flag);
  working.values.Merge(read, type);
  working.Of(type) = flag;
}

// Copies one property and leaves the other alone. When the source does not hold the property, the
// target keeps what it had, which lets callers lay a scope's values over the defaults.
void CopyProperty(const QORVisPropertiesValues& from, QORVisPropertyType type, QORVisPropertiesValues& to) {
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  if (type == QORVPColor && from.GetColor(red, green, blue) == 0) to.SetColor(red, green, blue);
  if (type == QORVPOpacity && from.GetOpacity(opacity) == 0) to.SetOpacity(opacity);
}

}  // namespace

// The caller supplies the record; this method fills it and creates none. Each property that has no
// owner or cannot be read stays at the default with flag 1, and the method still returns S_OK.
HRESULT QORZvrColorOnContextServicesImpl::GetStoredGPOfNode(QORBrpObject* node, Record*& record) {
  if (!computer_ || !node || !record) return E_INVALIDARG;
  record->SetValue(QORVPColor, defaults_, 1);
  record->SetValue(QORVPOpacity, defaults_, 1);
  // Colour comes first and opacity last, so the early return for a missing opacity attribute loses
  // nothing: the colour is already in the record.
  for (const QORVisPropertyType type : {QORVPColor, QORVPOpacity}) {
    const bool colour = type == QORVPColor;
    const int nodeProperty = colour ? QORBrpVisuAttributeOnNode::Color : QORBrpVisuAttributeOnNode::Opacity;
    QORBrpVisuAttributeOnNode_var attribute;
    PAO owner;
    computer_->GetComputedVisuAttribute(
        computingScope_, node, colour ? Computer::ColorAttribute : Computer::OpacityAttribute, attribute, owner);
    if (owner.GetOwner() == 0) continue;
    if (!attribute) {
      if (colour) continue;
      return S_OK;
    }
    // Both conditions are needed for the buffered value. With a priority that maps to 40, for
    // example, the plain GetColor or GetOpacity is used even if the attribute reports a buffered
    // value in use.
    const bool buffered = QORZvlColor::ManagePriorityLegacy(owner.GetPriority()) == kNodeOwnPriority &&
                          attribute->IsBufferedValueInUse(nodeProperty);
    QORVisPropertiesValues values;
    unsigned int red = 0, green = 0, blue = 0, opacity = 0;
    if (colour) {
      const HRESULT read =
          buffered ? attribute->GetBufferedColor(red, green, blue) : attribute->GetColor(red, green, blue);
      if (read != S_OK) continue;
      values.SetColor(red, green, blue);
    } else {
      const HRESULT read = buffered ? attribute->GetBufferedOpacity(opacity) : attribute->GetOpacity(opacity);
      if (read != S_OK) continue;
      values.SetOpacity(opacity);
    }
    // Flag 0 tells StartFromStored that a value was really stored, so it does not fall back to the
    // shown one.
    record->SetStoredPAOAndValue(type, &owner, values, 0);
  }
  return S_OK;
}

// Fills a record from what the node stores, settles what the node shows, then hands the record to
// the cache. The cache must exist already; ComputeGPOnNodes creates it.
HRESULT QORZvrColorOnContextServicesImpl::ComputeNodeGPOnContext(QORBrpObject* node) {
  if (!computer_ || !node) return E_INVALIDARG;
  auto record = std::make_unique<Record>(node);
  // GetStoredGPOfNode takes a reference to a raw pointer, hence this named variable. Ownership
  // stays with the unique_ptr.
  Record* filled = record.get();
  if (FAILED(GetStoredGPOfNode(node, filled))) return E_FAIL;
  // A missing visual scope forces the stored values to be shown, whatever the behaviour, because
  // InheritInContext dereferences visualScope_ without testing it.
  if (colorInheritanceBehavior_ == kShowsStored || !visualScope_)
    record->ReportStoredToDisplayed();
  else if (colorInheritanceBehavior_ == kInheritsInContext)
    InheritInContext(*record);
  // Ownership passes to the cache only when Add returns S_OK; otherwise the unique_ptr deletes the
  // record on return. S_OK comes back in both cases, so callers must look the node up to know the
  // outcome.
  if (cache_->Add(record.get()) == S_OK) record.release();
  return S_OK;
}

void QORZvrColorOnContextServicesImpl::InheritInContext(Record& record) {
  Working working;
  StartFromStored(record, QORVPColor, working);
  StartFromStored(record, QORVPOpacity, working);
  QORBrpObject* node = record.GetObject();

  if (!IsSolidType(scopeTypeForColor_)) {
    // The scope's values are the defaults, overlaid below with each property that the scope
    // reports with flag 0.
    QORVisPropertiesValues scope = defaults_;
    QORVisPropertiesValues own;
    unsigned char colourDefault = 1, opacityDefault = 1;
    QORZvrColorOnNodeServices::GetScopeProperties(visualScope_, own, colourDefault, opacityDefault);
    if (colourDefault == 0) CopyProperty(own, QORVPColor, scope);
    if (opacityDefault == 0) CopyProperty(own, QORVPOpacity, scope);
    // A copy node keeps its own properties unless ZVR_NO_FEATURE_IN_GC returns a value other than
    // 0.
    const bool takesScope = !node->IsACopyNode() || QORZvrLevelManagerCommon::ZVR_NO_FEATURE_IN_GC() != 0;
    for (const QORVisPropertyType type : {QORVPColor, QORVPOpacity}) {
      const unsigned char scopeDefault = type == QORVPColor ? colourDefault : opacityDefault;
      // An owner priority of 40 gives way to the scope, while 60 or more keeps the node's value
      // and goes to the branch below.
      if (takesScope && record.GetPriority(type) < kNodeOwnPriority) {
        CopyProperty(scope, type, working.values);
        // When neither the scope nor the node has a value of its own, nothing is written and the
        // default stays with flag 1. When the node had one but the scope has not, the default
        // colour or opacity replaces the node's value, with flag 0.
        if (scopeDefault == 0 || working.Of(type) == 0) {
          working.Of(type) = 0;
          record.SetValue(type, working.values, 0);
        }
      } else if (working.Of(type) == 0) {
        record.SetValue(type, working.values, 0);
      }
    }
    return;
  }

  // 1 keeps the node's own property and 0 replaces it with the scope's. Starting at 1 means that a
  // property nobody asks about stays with the node.
  unsigned char display[2] = {1, 1};
  const QORVisPropertyType types[2] = {QORVPColor, QORVPOpacity};
  // Type 2 asks whatever the algorithm is, types 0 and 4 ask only with colour algorithm 2, and any
  // other type never asks.
  const bool asks =
      crossWorldPropagationType_ == kCrossWorldAlways ||
      ((crossWorldPropagationType_ == kCrossWorldNone || crossWorldPropagationType_ == kCrossWorldByPart) &&
       colorAlgorithmBehavior_ == kColourAlgorithmOnNodes);
  for (int index = 0; index < 2; ++index)
    if (asks && record.GetOwner(types[index]) != 0)
      QORZvrColorOnContextServices::CanIDisplayMyNodeProperty(computer_.get(), visualScope_, &record, types[index],
                                                              display[index], newAlgorithm_);
  if (display[0] == 0 || display[1] == 0) {
    QORVisPropertiesValues scope = defaults_;
    // The scope may have no attribute; the replaced properties then come from the defaults alone.
    if (const auto attribute = visualScope_->GetVisuAttribute()) {
      unsigned int red = 0, green = 0, blue = 0, opacity = 0;
      std::uint32_t colourOwner = 0, opacityOwner = 0;
      QORZvrColorOnNodeServices::GetColorComponantFromVisuAttribute(attribute.get(), red, green, blue, opacity);
      attribute->GetUIntValue(QORBrpVisuAttributeOnScope::ColorOwner, colourOwner);
      attribute->GetUIntValue(QORBrpVisuAttributeOnScope::OpacityOwner, opacityOwner);
      // An owner of 0 means the property was not set on the scope, so the value read with the
      // attribute is ignored and the default stays.
      if (colourOwner != 0) scope.SetColor(red, green, blue);
      if (opacityOwner != 0) scope.SetOpacity(opacity);
    }
    for (int index = 0; index < 2; ++index)
      if (display[index] == 0) CopyProperty(scope, types[index], working.values);
  }
  // Only the values may have come from the scope. The flags are still those found by
  // StartFromStored, so a node that stored nothing keeps flag 1 here.
  record.SetValue(QORVPColor, working.values, working.colour);
  record.SetValue(QORVPOpacity, working.values, working.opacity);
}

// The cache is kept from call to call until ResetContext drops it. A node that fails, a null one
// included, does not stop the others and is not reported in the result.
HRESULT QORZvrColorOnContextServicesImpl::ComputeGPOnNodes(QORListPtrQORBrpObject& nodes) {
  if (!cache_) cache_ = std::make_unique<QORZvrColorOnContextGPCache>();
  for (QORBrpObject* node : nodes) ComputeNodeGPOnContext(node);
  return S_OK;
}

// The record returned belongs to the cache. Callers that hand it on make a copy, as both forms of
// GetGPOnContext do.
HRESULT QORZvrColorOnContextServicesImpl::GetComputedGPOfNode(QORBrpObject* node, Record*& record) {
  if (!cache_) return E_FAIL;
  return cache_->Find(node, record) == S_OK ? S_OK : E_FAIL;
}

namespace {
/// The scope in which a delegating feature's nodes are computed: their own, when the feature may not be
/// used for contextual selection.
QORBrpScope* ContextScopeOf(QORBrpScope* scope, QORBrpObject* first) {
  const auto delegation = As<QORIZviVisPropertiesDelegation>(QORZvlGNServices::FindFeatureFromSpecID(scope));
  unsigned char usable = 1;
  // The value starts at 1, so the given scope is kept when there is no delegation, when the call
  // does not return S_OK or when there is no first node.
  if (first && delegation && delegation->CanBeUsedForContextualSelection(usable) == S_OK && usable == 0)
    return first->GetScope();
  return scope;
}
}  // namespace

HRESULT QORZvrColorOnContextServicesImpl::GetGPOnContext(QORBrpScope* scope, QORListPtrQORBrpObject& nodes,
                                                         QORZvrColorOnContextGPRecords* records) {
  if (nodes.IsEmpty() || !scope || !records) return E_INVALIDARG;
  // The list counts from 1, and the emptiness test above makes this access valid. The first node
  // decides the scope for the whole list.
  scope = ContextScopeOf(scope, nodes[1]);
  // Must come before Init, which reads this choice in InitComputingContext to take the result-out
  // scope instead of the master's.
  SetComputeOnMasterFeature(0);
  Init(scope);
  ComputeGPOnNodes(nodes);
  for (QORBrpObject* node : nodes) {
    Record* computed = nullptr;
    // Nodes without a computed record are skipped, so the output can be shorter than the list and
    // must be matched by node, not by position. The copies do not depend on the cache's lifetime.
    if (node && GetComputedGPOfNode(node, computed) == S_OK)
      records->push_back(std::make_unique<Record>(static_cast<const Record*>(computed)));
  }
  return S_OK;
}

// Works as the list form does for one node, except that a node without a computed record gives
// E_FAIL and leaves the caller's record as it was.
HRESULT QORZvrColorOnContextServicesImpl::GetGPOnContext(QORBrpScope* scope, QORBrpObject* node,
                                                         std::unique_ptr<Record>& record) {
  if (!scope || !node) return E_INVALIDARG;
  scope = ContextScopeOf(scope, node);
  SetComputeOnMasterFeature(0);
  Init(scope);
  QORListPtrQORBrpObject nodes;
  nodes.Append(node);
  ComputeGPOnNodes(nodes);
  Record* computed = nullptr;
  if (GetComputedGPOfNode(node, computed) != S_OK) return E_FAIL;
  record = std::make_unique<Record>(static_cast<const Record*>(computed));
  return S_OK;
}
