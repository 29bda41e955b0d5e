// Setting, resetting and propagating properties with the colour-on-context component: the nodes that a
// feature's colour impacts are written where the priority rule lets them be, and the change goes down to the
// children that inherit it; resets take back what the context's owner gave.

#include "Host/Features/QORIProperty.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviGraphicPropertiesForSceneGraph.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrColorOnContextServicesImpl.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

namespace {

constexpr const char* kTrace = "TRACES_ZVR_GP_GN_COLOR_ALGO";
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
constexpr const char* kFeatureForColor = "FeatureForColor";
// The property calls on nodes below use these as context priorities: 70 for delegate nodes and 60
// for buffered values that a node owns itself. The value 40 is never written here; it is the
// highest priority at which a reset may also clear a node that records no owner.
constexpr std::uint16_t kDelegatePriority = 70;
constexpr std::uint16_t kNodeOwnPriority = 60;
constexpr std::uint16_t kFeaturePriority = 40;
constexpr int kSetAction = 1;
constexpr int kResetAction = 2;
/// A B-rep feature is searched in the unfolded view with this mode.
constexpr unsigned int kUnfoldedBRepSearch = 2;

using Computer = QORBrpVisuAttributeOnNodeComputer;
using PAO = QORBrpPriorityAndOwnerAttr;

/// Buffered kinds (and the reserved one after them) are neither compared nor kept on a reset.
bool IsBufferedKind(int type) { return type >= PAO::BufferedColor && type <= PAO::BufferedOpacity + 1; }
// Same test as IsBufferedKind, but on the computer's property numbers instead of the kinds stored
// with the owner. The two enumerations are separate, so a propertyType_ goes here and a
// contextAttribute_ type goes there.
bool IsBufferedProperty(int property) {
  return property == Computer::BufferedColorAttribute || property == Computer::BufferedOpacityAttribute ||
         property == Computer::BufferedOpacityAttribute + 1;
}
// QORVPAllPropertyType satisfies this test and the opacity one below, so a caller that asks both
// in turn handles colour first and opacity second for the same node.
bool ColoursBoth(QORVisPropertyType type) { return type == QORVPColor || type == QORVPAllPropertyType; }
bool OpacitiesBoth(QORVisPropertyType type) { return type == QORVPOpacity || type == QORVPAllPropertyType; }

}  // namespace

// Narrows the next put or reset to a single node. changedNodes_ is left alone, so it goes on
// collecting over successive turns and can be used for one refresh at the end.
void QORZvrColorOnContextServicesImpl::ImpactOnly(QORBrpObject* node) {
  impactedNodes_.RemoveAll();
  impactedNodes_.Append(node);
}

// Keeps contextAttribute_ and propertyType_ in step. The put takes the value to write from the
// attribute's kind but reads the present owner through propertyType_, so changing one without the
// other would compare one property and write another. A property outside the four cases gives the
// kind None, while propertyType_ still takes the number.
void QORZvrColorOnContextServicesImpl::SetContextProperty(std::uint32_t owner, std::uint16_t priority,
                                                          int propertyType) {
  PAO::QORBrpPAOType type = PAO::None;
  switch (propertyType) {
    case Computer::ColorAttribute:
      type = PAO::Color;
      break;
    case Computer::OpacityAttribute:
      type = PAO::Opacity;
      break;
    case Computer::BufferedColorAttribute:
      type = PAO::BufferedColor;
      break;
    case Computer::BufferedOpacityAttribute:
      type = PAO::BufferedOpacity;
      break;
    default:
      break;
  }
  // The attribute is allocated once and then assigned over, so a loop over many nodes changes
  // owner and kind without a new allocation for each turn.
  if (!contextAttribute_) contextAttribute_ = std::make_unique<PAO>();
  *contextAttribute_ = PAO(owner, priority, type);
  propertyType_ = propertyType;
}

// Appends to impactedNodes_ without emptying it, so a caller that computes a second view must
// clear the list first. Finding no node is still S_OK, and the put or reset that follows then has
// nothing to do.
HRESULT QORZvrColorOnContextServicesImpl::ComputeImpactedNodes(NodeManagement mode, QORBrpScope* scope) {
  if (!feature_) return E_FAIL;
  // A B-rep feature wins whatever the mode. Otherwise RefinedNodes searches from masterFeature_,
  // or, when unfolded, from the feature that the given scope designates: resultOutScope_ and
  // unfoldedScope_ can thus lead to different nodes. Other modes search from feature_ itself and
  // do not read the scope, which may then be null.
  QORBaseUnknown_var subject = feature_;
  if (brepFeature_)
    subject = brepFeature_;
  else if (mode == RefinedNodes)
    subject = unfolded_ ? QORZvlGNServices::FindFeatureFromSpecID(scope) : masterFeature_;
  QORZvrGPGNFeatureHelper helper(subject);
  helper.SetNodeResearchMode(mode);
  helper.SetConfiguration(configuration_.Get());
  if (unfolded_) helper.SetBRepSearchMode(kUnfoldedBRepSearch);
  QORListPtrQORBrpObject nodes;
  helper.GetImpactedNodesForColor(nodes);
  for (QORBrpObject* node : nodes) impactedNodes_.Append(node);
  ZvrTraceObject::Trace(kTrace, "%s%d", "QORZvrColorOnContextServicesImpl::ComputeImpactedNodes : Noeuds a modifier : ",
                        impactedNodes_.Size());
  return S_OK;
}

// Writes the context's property on each impacted node that accepts it, then sends it down when
// propagate_ is set. A failure returns at once, and the nodes already handled keep their new
// value. Needs a computer and a context attribute, so Init must have succeeded before.
HRESULT QORZvrColorOnContextServicesImpl::PutVisuAttributeOnNodes(const QORVisPropertiesValues& values) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::PutVisuAttributeOnNodes"};
  if (!computer_ || !contextAttribute_) return trail.Fail(100);
  if (impactedNodes_.IsEmpty()) return S_OK;
  const int type = contextAttribute_->GetType();
  // Just the value that matches the kind is read from the caller's values; the other stays at zero
  // and is not written.
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  if (type == PAO::Color || type == PAO::BufferedColor) values.GetColor(red, green, blue);
  if (type == PAO::Opacity || type == PAO::BufferedOpacity) values.GetOpacity(opacity);

  for (QORBrpObject* node : impactedNodes_) {
    if (!node) return trail.Fail(200);
    unsigned char mayWrite = 0;
    // B-rep colouring and buffered values bypass the priority rule: the node's present owner is
    // not even read.
    if (isBRep_ || IsBufferedKind(type)) {
      mayWrite = 1;
    } else {
      // The present owner is what counts here. It is compared with the context attribute, and the
      // value found in current plays no part in the decision.
      QORBrpVisuAttributeOnNode_var current;
      PAO owner;
      if (FAILED(computer_->GetComputedVisuAttribute(computingScope_, node, propertyType_, current, owner)))
        return trail.Fail(300);
      if (FAILED(QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(
              node, &owner, contextAttribute_.get(), mayWrite, nullptr)))
        return trail.Fail(400);
    }
    // A refusal is not an error. The node keeps its property, is not listed as changed, and its
    // children are not visited from here.
    if (!mayWrite) continue;

    if (type == PAO::Color || type == PAO::BufferedColor || type == PAO::Opacity || type == PAO::BufferedOpacity) {
      // Opacity also gets its attribute from this call, despite the name, so a null result must be
      // checked in both branches.
      const QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
      if (type == PAO::Color || type == PAO::BufferedColor) {
        if (!attribute) return trail.Fail(500);
        if (type == PAO::BufferedColor && FAILED(attribute->SetColorBufferizedValue(red, green, blue)))
          return trail.Fail(600);
        if (type == PAO::Color &&
            FAILED(attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {red, green, blue}, 0)))
          return trail.Fail(700);
      } else {
        if (!attribute) return trail.Fail(900);
        if (type == PAO::BufferedOpacity && FAILED(attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, opacity)))
          return trail.Fail(1000);
        if (type == PAO::Opacity &&
            FAILED(attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Opacity, {}, opacity)))
          return trail.Fail(1200);
      }
      // The value is set first, then the attribute is put on the node together with the context's
      // owner and priority. That record is what a later set or reset compares itself with.
      computer_->PutVisuAttributeOnNode(node, attribute.Get(), *contextAttribute_);
    }
    // The node is listed before its children are visited, so changedNodes_ holds an ancestor ahead
    // of the descendants reached through it.
    changedNodes_.Append(node);
    if (propagate_) {
      QORListPtrQORBrpObject children;
      if (FAILED(QORZvrColorOnContextServices::GetChildrenToPropagateTo(node, children))) return trail.Fail(1800);
      // At the first level the node is both the origin and the source. The source changes further
      // down while the origin stays.
      if (FAILED(PropagateToChildren(node, children, node))) return trail.Fail(1900);
    }
  }
  return S_OK;
}

// Walks down depth first. For a node A with child B and grandchild C, the first call has origin A
// and source A and writes B; the nested call keeps origin A but has source B and writes C. Each
// child is thus given the property by its direct parent.
HRESULT QORZvrColorOnContextServicesImpl::PropagateToChildren(QORBrpObject* origin,
                                                              const QORListPtrQORBrpObject& children,
                                                              QORBrpObject* source) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::PropagateToChildren"};
  if (!computer_ || !origin || !contextAttribute_) return trail.Fail(100);
  // Ends the recursion at a node without children to propagate to.
  if (children.IsEmpty()) return S_OK;
  QORBrpVisuAttributeOnNode_var originAttribute;
  PAO originOwner;
  if (FAILED(computer_->GetComputedVisuAttribute(computingScope_, origin, propertyType_, originAttribute, originOwner)))
    return trail.Fail(200);

  for (QORBrpObject* child : children) {
    if (!child) return trail.Fail(300);
    std::unique_ptr<Computer> childComputer;
    // A child may have been created in another scope than the coloured feature, so its present
    // property is read with a computer made for its own creating scope, not with computer_.
    if (FAILED(
            QORZvrColorOnContextServices::CreateComputerForNodeOnCreatingScope(child, childComputer, newAlgorithm_)) ||
        !childComputer)
      return trail.Fail(400);
    QORBrpVisuAttributeOnNode_var current;
    PAO owner;
    // The new algorithm reads the child in its own scope; the former one passes no scope. The
    // failure code, 500 or 600, tells which of the two was in use.
    if (FAILED(childComputer->GetComputedVisuAttribute(newAlgorithm_ ? child->GetScope() : nullptr, child,
                                                       propertyType_, current, owner)))
      return trail.Fail(newAlgorithm_ ? 500 : 600);
    unsigned char mayWrite = 0;
    // Unlike the put on the impacted nodes, the source is given here, so the rule can take into
    // account where the property comes from.
    if (FAILED(QORZvrColorOnContextServices::CanPropertyOnNodeBeOverWrittenWithNewProperty(
            child, &owner, contextAttribute_.get(), mayWrite, source)))
      return trail.Fail(700);
    if (!mayWrite) continue;
    // The descent needs a reported change. If PropagateToChild leaves the flag at 0, the child is
    // not listed and its whole branch is left as it is.
    unsigned char changed = 0;
    if (FAILED(PropagateToChild(source, child, propertyType_, &changed))) return trail.Fail(800);
    if (!changed) continue;
    changedNodes_.Append(child);
    QORListPtrQORBrpObject grandChildren;
    if (FAILED(QORZvrColorOnContextServices::GetChildrenToPropagateTo(child, grandChildren))) return trail.Fail(900);
    if (FAILED(PropagateToChildren(origin, grandChildren, child))) return trail.Fail(1000);
  }
  return S_OK;
}

// Removes propertyType_ from the impacted nodes that the context may clear, works out what they
// show next, and passes the change down. Null nodes are skipped here, whereas the put fails on
// them.
HRESULT QORZvrColorOnContextServicesImpl::ResetPropertyOnImpactedNodes() {
  if (!computer_ || !contextAttribute_) return E_INVALIDARG;
  HRESULT result = S_OK;
  // The comparison with kFeaturePriority is made on the value after ManagePriorityLegacy, not on
  // the raw priority of the context.
  const std::uint16_t contextPriority = QORZvlColor::ManagePriorityLegacy(contextAttribute_->GetPriority());
  for (QORBrpObject* node : impactedNodes_) {
    if (!node) continue;
    // A forced reset or a buffered property is erased without looking at who owns it.
    unsigned char erase = forceReset_ || IsBufferedProperty(propertyType_) ? 1 : 0;
    if (!erase) {
      QORBrpVisuAttributeOnNode_var current;
      PAO owner;
      result = computer_->GetComputedVisuAttribute(computingScope_, node, propertyType_, current, owner);
      QORZvrColorOnContextServices::WillPropertyOnNodeBeErased(&owner, contextAttribute_.get(), erase);
      // Second chance for a node that has no attribute or whose owner is 0: a context at feature
      // level or below may still clear it. An adjusted priority of 40 passes, 60 does not. A
      // feature flagged ownMasterAndResultOut_ gets no such chance.
      if (!erase && !ownMasterAndResultOut_ && (!current || owner.GetOwner() == 0) &&
          contextPriority <= kFeaturePriority)
        erase = 1;
    }
    if (!erase) continue;
    computer_->RemoveBrpVisuAttribute(node, propertyType_);
    // Comes after the removal, so the node's new property is sought once the old one is gone.
    GetNodeNewProperty(node, propertyType_, 0);
    changedNodes_.Append(node);
    if (propagate_) {
      QORListPtrQORBrpObject children;
      QORZvrColorOnContextServices::GetChildrenToPropagateTo(node, children);
      // No parent is given at the first level, so the children are handled without a parent
      // computer.
      ResetPropagationOnChildren(node, nullptr, children);
    }
  }
  return SUCCEEDED(result) ? S_OK : result;
}

// Takes the property back from the children of node, going down branch by branch. A child is
// either stripped of its propagated attribute or, if there was none to remove, given the property
// of node again. parent is null at the top and is set once the walk has passed through a
// modification or copy node.
HRESULT QORZvrColorOnContextServicesImpl::ResetPropagationOnChildren(QORBrpObject* node, QORBrpObject* parent,
                                                                     const QORListPtrQORBrpObject& children) {
  if (!node || !computer_) return E_INVALIDARG;
  std::unique_ptr<Computer> parentComputer;
  QORBrpScope* parentScope = nullptr;
  if (parent && featureScope_)
    QORZvrColorOnContextServices::CreateComputerForParentNode(featureScope_, computer_.get(), parent, parentComputer,
                                                              parentScope, newAlgorithm_);
  for (QORBrpObject* child : children) {
    if (!child) continue;
    unsigned char erase = forceReset_;
    if (!erase) {
      std::unique_ptr<Computer> childComputer;
      QORZvrColorOnContextServices::CreateComputerForNodeOnCreatingScope(child, childComputer, newAlgorithm_);
      QORBrpVisuAttributeOnNode_var current;
      PAO owner;
      if (childComputer) childComputer->GetComputedVisuAttribute(nullptr, child, propertyType_, current, owner);
      // Without force, the child must have the same owner as the context. With context owner 12, a
      // child owned by 12 is handled, while one owned by 15 is skipped together with the branch
      // below it.
      erase = contextAttribute_ && owner.GetOwner() == contextAttribute_->GetOwner() ? 1 : 0;
    }
    if (!erase) continue;
    unsigned char removed = 0;
    // The flag removed selects the path: the first branch deals with a propagated attribute that
    // was really taken off, the second with a child that had none to remove.
    computer_->RemovePropagatedBrpVisuAttribute(node, child, propertyType_, removed);
    if (removed) {
      changedNodes_.Append(child);
      if ((child->IsAModificationNode() || child->IsACopyNode()) && child != node) {
        // The child belongs to its own scope, so a separate component is initialised there to work
        // out its new property. If that component cannot be created or initialised, the step is
        // skipped and the walk goes on.
        const auto component = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
        if (component && SUCCEEDED(component->Init(child->GetScope())))
          component->GetNodeNewProperty(child, propertyType_, 0);
        // Prevents the walk from entering again the node it was given as parent. The nested call
        // passes the child as both node and parent.
        if (child != parent) {
          QORListPtrQORBrpObject grandChildren;
          QORZvrColorOnContextServices::GetChildrenToPropagateTo(child, grandChildren);
          ResetPropagationOnChildren(child, child, grandChildren);
        }
      }
    } else {
      // The change flag is not asked for, so the walk goes on below the child whether or not it
      // changed, as long as propagate_ is set. The same parent is handed down.
      PropagateToChild(node, child, propertyType_, nullptr, parentComputer.get());
      if (propagate_) {
        QORListPtrQORBrpObject grandChildren;
        QORZvrColorOnContextServices::GetChildrenToPropagateTo(child, grandChildren);
        ResetPropagationOnChildren(child, parent, grandChildren);
      }
    }
  }
  // Callers do not read the answer.
  return E_FAIL;
}

// Second step of an unfolded update: the new algorithm moves the computing scope and feature to
// the unfolded ones before the computer is rebuilt. With the former algorithm both stay as they
// are and just the computer is made again.
HRESULT QORZvrColorOnContextServicesImpl::SwitchToUnfoldedView(QORBaseUnknown_var& feature) {
  if (newAlgorithm_) {
    computingScope_ = unfoldedScope_;
    computingFeature_ = unfoldedResult_;
  }
  feature = feature_;
  return CreateComputer();
}

// The codes missing and failed come from the caller, so a failure in this shared step keeps a
// number that belongs to the calling operation. The factory's result shows in sceneGraph being
// null or not.
HRESULT QORZvrColorOnContextServicesImpl::RefreshSceneGraphNodes(const QORListPtrQORBrpObject& nodes, int type,
                                                                 int missing, int failed) {
  const QORTrail trail{"QORZvrColorOnContextServicesImpl::RefreshSceneGraphNodes"};
  QORIZviGraphicPropertiesForSceneGraph_var sceneGraph;
  QORIZviGraphicPropertiesForSceneGraphFactory::CreateZvrGraphicPropertiesForSceneGraphFactory(feature_, sceneGraph);
  if (!sceneGraph) return trail.Fail(missing);
  if (FAILED(sceneGraph->RefreshSceneGraphNodes(feature_, nodes, type))) return trail.Fail(failed);
  return S_OK;
}

HRESULT QORZvrColorOnContextServicesImpl::SetGPOnFeature(const QORBaseUnknown_var& feature,
                                                         const QORVisPropertiesValues& values, QORVisPropertyType type,
                                                         unsigned int owner, unsigned short priority,
                                                         unsigned char propagate, GPUpdateContext context) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::SetGPOnFeature"};
  if (!feature) return trail.Fail(100);
  if (FAILED(Init(feature, type, owner, priority))) return trail.Fail(200);
  // A B-rep feature is accepted only if it carries the FeatureForColor property; otherwise the
  // call fails before a node is touched.
  if (isBRep_) {
    const auto properties = As<QORIProperty>(feature);
    if (!properties || !properties->HasProperty(kFeatureForColor)) return trail.Fail(150);
  }
  propagate_ = propagate;
  const auto spec = As<QORISpecObject>(feature_);
  // Asks first whether the new colour would alter the feature at all. Any answer but S_OK ends the
  // call with S_OK and nothing written. A part recomputation skips the question and always goes on
  // to the nodes.
  if (!isBRep_ && context != PartRecomputation &&
      QORZvrColorOnFeatureServices::WillColoringFeatureModifyPropertyOnCurrentFeature(
          spec, contextAttribute_->GetOwner(), values, type) != S_OK)
    return S_OK;

  if (FAILED(ComputeImpactedNodes(RefinedNodes, resultOutScope_))) return trail.Fail(300);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  values.GetColor(red, green, blue);
  values.GetOpacity(opacity);
  ZvrTraceObject::Trace(kTrace, "%s%u %u %u %u", "QORZvrColorOnContextServicesImpl::SetGPOnFeature : Values : ", red,
                        green, blue, opacity);
  if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(400);
  if (unfolded_) {
    // The nodes of the folded view are dropped before those of the unfolded one are added, or they
    // would be written twice. A B-rep feature keeps its list and writes the same nodes with the
    // new computer.
    if (!isBRep_) {
      impactedNodes_.RemoveAll();
      if (FAILED(ComputeImpactedNodes(RefinedNodes, unfoldedScope_))) return trail.Fail(500);
    }
    QORBaseUnknown_var current;
    if (FAILED(SwitchToUnfoldedView(current))) return trail.Fail(600);
    if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(700);
  }
  // changedNodes_ has collected the nodes of both views by now, so one refresh covers them.
  if (FAILED(
          QORZvrColorOnNodeServices::RefreshVisualizationOfImpactedNodes(changedNodes_, contextAttribute_->GetOwner())))
    return trail.Fail(800);
  if (!isBRep_) {
    // The feature's own stored properties follow once the nodes have been written, so a failure on
    // the nodes leaves them untouched. B-rep features have no such step and are not dispatched to
    // absorbing features.
    if (FAILED(QORZvrColorOnFeatureServices::SetFeatureGraphicProperties(spec, values, type))) return trail.Fail(1100);
    if (context != PartRecomputation &&
        FAILED(ManageAbsorbingsFeatures(feature_, kSetAction, type, values, owner, priority)))
      return trail.Fail(1200);
  }
  const HRESULT refreshed = RefreshSceneGraphNodes(changedNodes_, type, 1300, 1400);
  return FAILED(refreshed) ? refreshed : S_OK;
}

HRESULT QORZvrColorOnContextServicesImpl::ResetGPOnFeature(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                                           unsigned int& owner, unsigned short& priority,
                                                           unsigned char propagate, GPUpdateContext context) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ResetGPOnFeature"};
  if (!feature) return trail.Fail(100);
  if (type != QORVPAllPropertyType)
    return ResetGPOnFeatureForType(feature, type, owner, priority, propagate, context, type);
  if (FAILED(ResetGPOnFeatureForType(feature, QORVPColor, owner, priority, propagate, context, QORVPColor)))
    return trail.Fail(200);
  // Each pass begins with its own Init, so the context left by the previous type is reset in
  // between.
  ResetContext();
  if (FAILED(ResetGPOnFeatureForType(feature, QORVPOpacity, owner, priority, propagate, context, QORVPOpacity)))
    return trail.Fail(400);
  ResetContext();
  return ResetGPOnFeatureForType(feature, QORVPOpacity, owner, priority, propagate, context, QORVPAllPropertyType);
}

// Resets one type on one feature. type drives Init and the nodes, while notified is what the
// absorbing features and the scene graph are told, so the two can differ when all properties are
// reset.
HRESULT QORZvrColorOnContextServicesImpl::ResetGPOnFeatureForType(const QORBaseUnknown_var& feature,
                                                                  QORVisPropertyType type, unsigned int& owner,
                                                                  unsigned short& priority, unsigned char propagate,
                                                                  GPUpdateContext context,
                                                                  QORVisPropertyType notified) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ResetGPOnFeature"};
  if (FAILED(Init(feature, type, owner, priority))) return trail.Fail(800);
  propagate_ = propagate;
  const auto spec = As<QORISpecObject>(feature_);
  if (!isBRep_ && context != PartRecomputation &&
      QORZvrColorOnFeatureServices::WillRemovingColorFeatureModifyCurrentFeature(spec, contextAttribute_->GetOwner(),
                                                                                 type) != S_OK)
    return S_OK;
  // Must come after the question above, which is about the feature as it stood before its
  // properties were reset.
  if (!isBRep_ && FAILED(QORZvrColorOnFeatureServices::ResetFeatureGraphicProperties(spec, type)))
    return trail.Fail(900);
  if (FAILED(ComputeImpactedNodes(RefinedNodes, resultOutScope_))) return trail.Fail(1000);
  if (FAILED(ResetPropertyOnImpactedNodes())) return trail.Fail(1100);
  // Unlike the set, a B-rep feature has no unfolded pass here.
  if (unfolded_ && !isBRep_) {
    impactedNodes_.RemoveAll();
    if (FAILED(ComputeImpactedNodes(RefinedNodes, unfoldedScope_))) return trail.Fail(1200);
    QORBaseUnknown_var current;
    if (FAILED(SwitchToUnfoldedView(current))) return trail.Fail(1300);
    if (FAILED(ResetPropertyOnImpactedNodes())) return trail.Fail(1400);
  }
  if (FAILED(
          QORZvrColorOnNodeServices::RefreshVisualizationOfImpactedNodes(changedNodes_, contextAttribute_->GetOwner())))
    return trail.Fail(1500);
  // A reset carries no values of its own, so defaults_ fills that argument.
  if (!isBRep_ && context != PartRecomputation &&
      FAILED(ManageAbsorbingsFeatures(feature_, kResetAction, notified, defaults_, owner, priority)))
    return trail.Fail(1600);
  const HRESULT refreshed = RefreshSceneGraphNodes(changedNodes_, notified, 1700, 1800);
  return FAILED(refreshed) ? refreshed : S_OK;
}

// Repeats the action on the features that absorb this one. A listed item that is no specification
// object stops the call, and those dispatched before it stay dispatched.
HRESULT QORZvrColorOnContextServicesImpl::ManageAbsorbingsFeatures(const QORBaseUnknown_var& feature, int action,
                                                                   QORVisPropertyType type,
                                                                   const QORVisPropertiesValues& values,
                                                                   unsigned int owner, unsigned short priority) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ManageAbsorbingsFeatures"};
  if (!feature) return trail.Fail(100);
  QORListValQORBaseUnknown_var absorbings;
  if (FAILED(QORZvrAbsorptionServices::GetAbsorbings(feature, QORBaseUnknown_var(), absorbings)))
    return trail.Fail(200);
  for (const QORBaseUnknown_var& absorbing : absorbings) {
    if (!As<QORISpecObject>(absorbing)) return trail.Fail(300);
    // S_FALSE and failures alike mean that this absorbing feature is passed over; neither stops
    // the loop.
    if (IsAbsorbingFeatureToDispatch(feature, absorbing) != S_OK) continue;
    // Copies are made anew for each turn, so whatever Dispatch does to owner and priority cannot
    // reach the next absorbing feature or the caller.
    unsigned int dispatchedOwner = owner;
    unsigned short dispatchedPriority = priority;
    if (FAILED(QORZvrColorOnFeatureServices::Dispatch(absorbing, action, type, values, dispatchedOwner,
                                                      dispatchedPriority, 0, OnDemand)))
      return trail.Fail(400);
  }
  return S_OK;
}

// Answers S_OK when absorbing really absorbs feature, S_FALSE when it absorbs something else or
// nothing, and a failure when this cannot be told.
HRESULT QORZvrColorOnContextServicesImpl::IsAbsorbingFeatureToDispatch(const QORBaseUnknown_var& feature,
                                                                       const QORBaseUnknown_var& absorbing) {
  if (!feature || !absorbing) return E_INVALIDARG;
  QORBrpScope* scope = nullptr;
  QORBrpScope* absorbingScope = nullptr;
  if (!As<QORI3DGeometricalElement>(feature) ||
      FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(feature, scope)) ||
      FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(absorbing, absorbingScope)))
    return E_FAIL;
  std::uint32_t absorbed = 0;
  HRESULT status = absorbingScope->IsShapeAbsorbingUnderOrderedSet(absorbed);
  // E_INVALIDARG is taken as a scope whose absorption data needs an update: the node and scope
  // property is updated and the question is put once more.
  if (status == E_INVALIDARG) {
    QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(As<QORISpecObject>(absorbing), false);
    status = absorbingScope->IsShapeAbsorbingUnderOrderedSet(absorbed);
  }
  if (status == E_FAIL || status == S_FALSE) return status;
  // The absorbed number may designate the feature or its scope. If it is 30, a feature numbered 30
  // or a scope identified by 30 matches; with 31 and 32 the answer is S_FALSE.
  if (absorbed != QORZvlGNServices::GetDiezele(feature) && absorbed != scope->GetIdentifier().GetULong32())
    return S_FALSE;
  if (!scope->GetVisuAttribute() || !absorbingScope->GetVisuAttribute()) return E_FAIL;
  return status;
}

// Init receives owner 0 as a placeholder; the real owner is the key of each node, set turn by
// turn. The final refresh covers the whole list received, including nodes where the priority rule
// refused the write.
HRESULT QORZvrColorOnContextServicesImpl::SetGPOnDelegateNodes(const QORBaseUnknown_var& feature,
                                                               QORVisPropertyType type, QORListPtrQORBrpObject& nodes,
                                                               const QORVisPropertiesValues& values) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::SetGPOnDelegateNodes"};
  if (!feature) return trail.Fail(100);
  if (!QORZvlColor::BelongsToLiveShapeStructure(feature)) return trail.Fail(200);
  if (FAILED(Init(feature, type, 0, kDelegatePriority))) return trail.Fail(300);
  if (!featureScope_ || !computer_ || !contextAttribute_) return trail.Fail(400);
  if (nodes.IsEmpty()) return trail.Fail(500);
  // Each delegate node is its own owner: a turn puts the property on its node alone.
  for (QORBrpObject* node : nodes) {
    if (!node) return trail.Fail(600);
    ImpactOnly(node);
    if (ColoursBoth(type)) {
      SetContextProperty(node->GetKey(), kDelegatePriority, Computer::ColorAttribute);
      if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(700);
    }
    // impactedNodes_ still holds just this node, so switching the context to opacity is enough for
    // the second write.
    if (OpacitiesBoth(type)) {
      SetContextProperty(node->GetKey(), kDelegatePriority, Computer::OpacityAttribute);
      if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(800);
    }
  }
  const HRESULT refreshed = RefreshSceneGraphNodes(nodes, type, 2200, 2300);
  return FAILED(refreshed) ? refreshed : S_OK;
}

// Mirrors the set on delegate nodes, but refreshes changedNodes_, that is, the nodes where
// something was really erased and the children reached from them.
HRESULT QORZvrColorOnContextServicesImpl::ResetGPOnDelegateNodes(const QORBaseUnknown_var& feature,
                                                                 QORVisPropertyType type,
                                                                 QORListPtrQORBrpObject& nodes) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ResetGPOnDelegateNodes"};
  if (!feature) return trail.Fail(100);
  if (!QORZvlColor::BelongsToLiveShapeStructure(feature)) return trail.Fail(200);
  if (FAILED(Init(feature, type, 0, kDelegatePriority))) return trail.Fail(200);
  if (!featureScope_ || !computer_ || !contextAttribute_) return trail.Fail(300);
  if (nodes.IsEmpty()) return trail.Fail(400);
  // A turn resets the property of its node alone, which it owns.
  for (QORBrpObject* node : nodes) {
    if (!node) return trail.Fail(500);
    ImpactOnly(node);
    if (ColoursBoth(type)) {
      SetContextProperty(node->GetKey(), kDelegatePriority, Computer::ColorAttribute);
      if (FAILED(ResetPropertyOnImpactedNodes())) return trail.Fail(600);
    }
    if (OpacitiesBoth(type)) {
      SetContextProperty(node->GetKey(), kDelegatePriority, Computer::OpacityAttribute);
      if (FAILED(ResetPropertyOnImpactedNodes())) return trail.Fail(700);
    }
  }
  const HRESULT refreshed = RefreshSceneGraphNodes(changedNodes_, type, 900, 1400);
  // Drops the last node of the loop, which ImpactOnly left in the list.
  impactedNodes_.RemoveAll();
  return FAILED(refreshed) ? refreshed : S_OK;
}

// Best effort: null nodes are skipped, results of single resets are not read, and an empty list
// gives S_OK. Since the properties are buffered, they are erased whoever owns them. No refresh is
// asked for here.
HRESULT QORZvrColorOnContextServicesImpl::ResetBufferedGPOnNodes(const QORBaseUnknown_var& feature,
                                                                 QORVisPropertyType type,
                                                                 QORListPtrQORBrpObject& nodes) {
  if (!feature || FAILED(Init(feature, type, 0, kNodeOwnPriority))) return E_FAIL;
  if (!featureScope_ || !computer_ || !contextAttribute_) return E_FAIL;
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    ImpactOnly(node);
    if (ColoursBoth(type)) {
      SetContextProperty(node->GetKey(), kNodeOwnPriority, Computer::BufferedColorAttribute);
      ResetPropertyOnImpactedNodes();
    }
    if (OpacitiesBoth(type)) {
      SetContextProperty(node->GetKey(), kNodeOwnPriority, Computer::BufferedOpacityAttribute);
      ResetPropertyOnImpactedNodes();
    }
  }
  return S_OK;
}

// Covers all nodes of the feature's scope and clears both buffered properties whatever type is;
// type just serves Init.
HRESULT QORZvrColorOnContextServicesImpl::ResetBufferedGPOnFeatureNodes(const QORBaseUnknown_var& feature,
                                                                        QORVisPropertyType type) {
  if (!feature || FAILED(Init(feature, type, 0, kNodeOwnPriority))) return E_FAIL;
  if (!featureScope_ || !computer_ || !contextAttribute_) return E_FAIL;
  QORListPtrQORBrpObject nodes = featureScope_->GetNodes();
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    ImpactOnly(node);
    for (const int property : {Computer::BufferedColorAttribute, Computer::BufferedOpacityAttribute}) {
      SetContextProperty(node->GetKey(), kNodeOwnPriority, property);
      ResetPropertyOnImpactedNodes();
    }
  }
  return S_OK;
}

// Relies on an earlier Init for the feature, the computer and the context attribute. Both flags
// stay set afterwards, so a later reset on the same object without a new setup would still be
// forced.
HRESULT QORZvrColorOnContextServicesImpl::ResetAllGPOnFeatureNodes() {
  propagate_ = 1;
  forceReset_ = 1;
  ComputeImpactedNodes(AllMasterNodes, nullptr);
  for (const int property : {Computer::ColorAttribute, Computer::OpacityAttribute}) {
    // Changing the property number is enough here: with forceReset_ set, the kind and owner in
    // contextAttribute_ do not take part in the decision to erase.
    propertyType_ = property;
    ResetPropertyOnImpactedNodes();
  }
  QORZvrColorOnNodeServices::RefreshVisualizationOfImpactedNodes(changedNodes_, 0);
  return S_OK;
}
