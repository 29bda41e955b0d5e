// The analyser of mechanical features, the base of the others: a feature's parents or children found by
// reading its components, the attributes that point at it and its own links.

#include "Kivaform/QORMfAnalyse/QORMfFeatureAnalysisExt.h"
#include "Kivaform/QORZvrServices/QORZvrOsmMigrServices.h"

#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalyseComponent.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORMfAnalyse/QORZvrMechFeatParentChildDescriptor.h"

// Finds the parents or children of a mechanical feature by going from analyser to analyser and
// appending to one shared list. Analyse fills a Run, splits the attribute keys into components and
// the rest, and explores the components first, because the later steps test against the features
// met there. Children are then sought through attributes elsewhere that point here, and both
// directions read the remaining keys. Descend links the path, may put the visited analyser in
// cycle-detection context, and unlinks; IsANecessaryComponent decides which components are
// descended into.
QOR_REGISTER(QORMfFeatureAnalysisExt)
    .Kind(2)
    .Extends("MechanicalFeature", "TwbRelay", "WFSSection", "WFSGridSet", "QORTwa_Limits_Elt",
             "QORDesAssociationFeature", "QORCompGridPanel", "QORCompGridElemGrpRef", "QORCompGridRampSupport",
             "QORCompGridRampSupportSet", "UserFeatureSpec")
    .Answers<QORIMfAnalyse>();

namespace {

constexpr int kReservedKeys = 100;
constexpr const char* kValby = "Valby";

using QORMfAnalysisTerms::ContextOf;
using QORMfAnalysisTerms::IsAnyKind;
using QORMfAnalysisTerms::IsAUserFeature;
using QORMfAnalysisTerms::ShownFeature;

// A missing descriptor or an empty key means that the attribute counts; only an answer of 1 sets
// it aside.
bool DescriptorIgnores(QORBaseUnknown* owner, QORISpecAttrKey_var key) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(owner);
  return descriptor && key && descriptor->IsAnIgnoredAttribute(key) == 1;
}

/// The element through which `element` is viewed, when its father's descriptor asks for one.
QORBaseUnknown_var IntermediateView(const QORISpecObject_var& element, int direction) {
  const auto father = element ? element->GetFather() : QORISpecObject_var();
  const auto descriptor = As<QORIZvrParentChildDescriptor>(father);
  if (!descriptor) return {};
  QORBaseUnknown_var intermediate;
  unsigned char view = 0;
  const HRESULT result = descriptor->ViewComponentAsIntermediateFeature(direction, element, intermediate, view);
  if (FAILED(result) || view != 1) return {};
  // S_OK picks by direction: towards children the father stands in for the element, towards
  // parents the element stands for itself. Any other success code hands back the feature the
  // descriptor named.
  if (result == S_OK) return direction == QORMfViewDirection::TowardsChildren ? father : element;
  return intermediate;
}

/// True when the analyser ran in cycle-detection context: the context is reset and nothing is reported.
bool TakeCycleDetection(QORIMfAnalyse* analyser) {
  // A null analyser reads as ordinary context, so it returns here and is not dereferenced below.
  if (ContextOf(analyser) != QORMfInOutCycleDetection) return false;
  analyser->ResetCurrentAnalysisContext();
  return true;
}

bool IsUserFeatureOutputs(const QORString& name) { return name == "UdfOutputsElts" || name == "UserFeatureOutputs"; }

}  // namespace

/// What one call of Analyse works with.
struct QORMfFeatureAnalysisExt::Run {
  const char* interfaceName;
  QORListValQORBaseUnknown_var& list;
  int mode;
  int direct;
  QORISpecObject_var feature;
  QORISpecAttrAccess_var access{};
  QORIMfAnalysisManager_var manager{};
  QORISpecObject_var root{};
  QORIZvrParentChildDescriptor_var descriptor{};
  // Components listed here are recorded as explored but are not descended into.
  QORListValQORISpecObject_var internalParents{};
  // Filled by ExploreComponents. The later steps use it to avoid a second descent into a
  // component, though FollowElement and FollowListElement still follow one that is public.
  QORListValQORISpecObject_var explored{};
  QORMfAnalysisContext context = QORMfOrdinaryAnalysis;
  // A bare pointer to the container that a local handle in Analyse holds, so a Run must not
  // outlive that call.
  QORBaseUnknown* container = nullptr;

  bool Children() const { return mode & QORMfAnalysisMode::Children; }
  // False for an element without a container, and also until Analyse has set the container, which
  // it does only after the components are explored.
  bool InOwnContainer(const QORISpecObject_var& element) const {
    const auto other = element ? element->GetFeatContainer() : QORIContainer_var();
    return other && container && SameObject(other.Get(), container);
  }
  // Appends the handle that the query gives back; where the code appends the element directly, the
  // list gets the feature's own handle instead.
  void Report(QORBaseUnknown* element) {
    if (const auto answer = QORQueryAnswerer(element, interfaceName)) list.Append(answer);
  }
};

HRESULT QORMfFeatureAnalysisExt::Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                                         int direct) {
  CheckInsideAnalyse(interfaceName, mode, direct);
  const auto feature = OwnFeature();
  // Any answer but 0 ends the call, so nothing is found unless BeforeAnalyse has opened a run on
  // this container's manager.
  if (HasBeenAlreadyAnalysed(feature.Get()) != 0) return S_FALSE;
  Run run{interfaceName, list, mode, direct, feature};
  run.access = As<QORISpecAttrAccess>(feature);
  run.manager = QORMfManagerOf(feature.Get());
  QORMfAssume(!!run.manager, "!!manager");
  run.manager->GetAnalysisRoot(run.root);
  run.descriptor = As<QORIZvrParentChildDescriptor>(feature);
  if (run.descriptor) {
    QORListValQORIZviMechanicalFeature_var internals;
    run.descriptor->GetInternalParents(internals);
    for (const auto& internal : internals)
      if (const auto spec = As<QORISpecObject>(internal)) run.internalParents.Append(spec);
  }
  QORListValQORISpecAttrKey_var componentKeys, otherKeys;
  // An Imported3DGeometry has none of its keys read: it gets no parents here, and its children
  // come only through the attributes that point at it.
  if (run.access && !feature->IsSubTypeOf("Imported3DGeometry")) {
    for (const auto& key : run.access->ListAttrKeys()) {
      if (IsComponentKey(key))
        componentKeys.Append(key);
      else
        otherKeys.Append(key);
    }
  }
  ExploreComponents(run, componentKeys);
  GetCurrentAnalysisContext(run.context);
  const auto container = feature->GetFeatContainer();
  run.container = container.Get();
  // Only children are found through the attributes that point here; both read the feature's own links.
  if (run.Children())
    for (const auto& attribute : feature->InverseAttrLink(QORISpecObject::InterfaceName(), "", ""))
      if (attribute) ExploreInverseAttribute(run, attribute);
  for (const auto& key : otherKeys)
    if (key) ExploreKey(run, key);
  return S_OK;
}

void QORMfFeatureAnalysisExt::ExploreComponents(Run& run, const QORListValQORISpecAttrKey_var& componentKeys) {
  // A plain component attribute counts as a list of one, so the same loop, counting from 1, serves
  // both kinds.
  for (const auto& key : componentKeys) {
    if (!run.access->TestAttributeValue(key)) continue;
    const int count = run.access->GetType(key) == QORAttr::Component ? 1 : run.access->GetListSize(key);
    for (int index = 1; index <= count; ++index) {
      const auto component = run.access->GetSpecObject(key, index);
      if (!component) continue;
      // Recorded before the tests below, so a component that is not descended into is still known
      // as one to the later steps.
      run.explored.Append(component);
      const auto analyser = As<QORIMfAnalyse>(component);
      if (!analyser || Holds(run.internalParents, component)) continue;
      if (IsANecessaryComponent(component, run.mode, run.manager.Get()) != 1) continue;
      // The descent is made even when direct is set, and passes it on: a component is part of the
      // feature, so what it is linked to counts as a direct link of the feature.
      GoingTo(analyser.Get());
      analyser->Analyse(run.interfaceName, run.list, run.mode, run.direct);
      GoingTo(nullptr);
    }
  }
}

void QORMfFeatureAnalysisExt::ExploreInverseAttribute(Run& run, const QORISpecAttribute_var& attribute) {
  const auto owner = attribute->GetOwner();
  if (!owner) return;
  const bool assembly = !!As<QORIAssyFeature>(owner);
  // An owner in another container is followed only if it is an assembly feature or its container
  // is a contmeasure.
  if (!run.InOwnContainer(owner) && !assembly) {
    const auto ownerContainer = owner->GetFeatContainer();
    if (!ownerContainer || !IsKind(ownerContainer.Get(), "contmeasure")) return;
  }
  if (As<QORIFederate>(owner) && !IsAnyKind(owner.Get(), {"WFSSection", "MechanicalLiveShapeSubUseCellSet"})) return;
  QORISpecAttrKey_var key = AttributeKeyOf(owner, attribute->GetName().c_str());
  if (DescriptorIgnores(owner.Get(), key)) return;
  // A pointing attribute makes a child only when its owner holds it as an input; assembly features
  // and MfInput owners are accepted whatever the quality.
  if (attribute->GetQuality() != QORAttr::In && !assembly && !owner->IsSubTypeOf("MfInput")) return;
  const auto ownShown = ShownFeature(run.feature.Get());
  // Two elements shown as the same feature are one to the reader of the list, so neither is a
  // child of the other.
  if (ownShown && SameObject(ownShown.Get(), ShownFeature(owner.Get()).Get())) return;
  if (IsUserFeatureOutputs(attribute->GetName())) return;
  const auto intermediate = IntermediateView(owner, QORMfViewDirection::TowardsChildren);
  QORIMfAnalyse_var analyser;
  // The feature itself, its own components and the run's root are not descended into from here;
  // the analyser then stays empty and the context test below is passed over.
  const bool reached = !SameObject(owner.Get(), run.feature.Get()) && !Holds(run.explored, owner) &&
                       !SameObject(owner.Get(), run.root.Get());
  if (reached) {
    analyser = As<QORIMfAnalyse>(intermediate ? intermediate.Get() : owner.Get());
    // An intermediate is descended into even for a direct question, because it stands in for the
    // owner, which is not reported itself in that case.
    if (analyser && (run.direct == 0 || intermediate))
      Descend(run, analyser.Get(), run.context == QORMfInOutCycleDetection, run.direct);
  }
  if (analyser && TakeCycleDetection(analyser.Get())) return;
  if (run.manager->IsRootComponent(owner.Get()) || SameObject(owner.Get(), run.root.Get()) || intermediate) return;
  if (QORQueryAnswerer(owner.Get(), run.interfaceName)) {
    run.Report(owner.Get());
    return;
  }
  const auto father = owner->GetFather();
  if (father && (QORQueryAnswerer(father.Get(), run.interfaceName) || father->IsSubTypeOf("WFSInternal")))
    run.list.Append(owner);
}

void QORMfFeatureAnalysisExt::ExploreKey(Run& run, QORISpecAttrKey_var key) {
  if (run.descriptor && run.descriptor->IsAnIgnoredAttribute(key) == 1) return;
  const int quality = run.access->GetQuality(key);
  if (run.Children()) {
    // Children are read from outputs and parents from inputs. The one exception is the Valby key,
    // and only when the mode equals ChildrenWithValby exactly; a mode with further bits does not
    // qualify.
    const bool valby = run.mode == QORMfAnalysisMode::ChildrenWithValby && key->GetName() == kValby;
    if (quality != QORAttr::Out && !valby) return;
  } else if (quality != QORAttr::In) {
    return;
  }
  const auto pointed = run.access->GetLinkedAttribute(key);
  const auto pointedOwner = pointed ? pointed->GetOwner() : QORISpecObject_var();
  if (pointed && pointedOwner) {
    const auto parameter = QORKnq_GetParm(As<QORISpecAttrAccess>(pointedOwner), QORISpecAttrKey_var(pointed.Get()), 0);
    if (parameter && QORKnq_IsNewLitt(parameter.Get())) return;
  }
  const int type = run.access->GetType(key);
  if (type == QORAttr::List && !pointed) {
    if (run.access->GetListType(key) != QORAttr::Specobject) return;
    const int count = run.access->GetListSize(key);
    for (int index = 1; index <= count; ++index)
      if (const auto element = run.access->GetSpecObject(key, index)) FollowListElement(run, element, false);
    return;
  }
  QORISpecObject_var element;
  if (!pointed) {
    if (type != QORAttr::Specobject) return;
    element = run.access->GetSpecObject(key);
    // A key whose value is the feature itself gives no link.
    if (element && run.access->IsEqual(element.Get())) element = nullptr;
  } else {
    if (!pointedOwner || DescriptorIgnores(pointedOwner.Get(), QORISpecAttrKey_var(pointed.Get()))) return;
    if (SameObject(pointedOwner.Get(), run.feature.Get())) return;
    // With children asked for, a key linked to an attribute elsewhere leaves the element empty, so
    // nothing is followed below.
    if (!run.Children()) {
      if (SameObject(pointedOwner.Get(), run.feature->GetFather().Get())) {
        element = run.access->GetSpecObject(key);
      } else if (pointed->GetType() == QORAttr::List) {
        // A linked list is read through its owner, and its elements are followed one by one. They
        // are appended as they are, whereas those of an unlinked list go through Report.
        const int listType = pointed->GetListType();
        if (listType != QORAttr::Specobject && listType != QORAttr::Link) return;
        const auto ownerAccess = As<QORISpecAttrAccess>(pointedOwner);
        const QORISpecAttrKey_var pointedKey(pointed.Get());
        const int count = ownerAccess ? ownerAccess->GetListSize(pointedKey) : 0;
        for (int index = 1; index <= count; ++index)
          if (const auto value = ownerAccess->GetSpecObject(pointedKey, index)) FollowListElement(run, value, true);
        return;
      } else {
        const auto ownerAccess = As<QORISpecAttrAccess>(pointedOwner);
        const int pointedQuality = ownerAccess ? ownerAccess->GetQuality(QORISpecAttrKey_var(pointed.Get())) : 0;
        // When the linked attribute is no input, only an owner that is an extension is followed,
        // and the owner itself becomes the element. For an input, the value behind the key is
        // taken.
        if (pointedQuality != QORAttr::In) {
          if (!As<QORIOsmExtension>(pointedOwner)) return;
          element = pointedOwner;
        } else {
          element = run.access->GetSpecObject(key);
        }
      }
    }
  }
  if (element) FollowElement(run, element, pointed);
}

void QORMfFeatureAnalysisExt::FollowListElement(Run& run, const QORISpecObject_var& element, bool reportElement) {
  if (Holds(run.explored, element) && !run.manager->IsPublicFeature(element.Get())) return;
  const auto analyser = As<QORIMfAnalyse>(element);
  // Elements of another container may be reported below but are not analysed, so the run does not
  // spread beyond its own manager's marks through a list.
  if (run.direct == 0 && analyser && run.InOwnContainer(element))
    Descend(run, analyser.Get(), run.context == QORMfInOutCycleDetection, 0);
  if (!QORQueryAnswerer(element.Get(), run.interfaceName)) return;
  if (analyser && TakeCycleDetection(analyser.Get())) return;
  if (run.manager->IsRootComponent(element.Get())) return;
  if (reportElement)
    run.list.Append(element);
  else
    run.Report(element.Get());
}

void QORMfFeatureAnalysisExt::FollowElement(Run& run, QORISpecObject_var element,
                                            const QORISpecAttribute_var& pointed) {
  if (Holds(run.explored, element) && !run.manager->IsPublicFeature(element.Get())) return;
  const auto intermediate = IntermediateView(element, QORMfViewDirection::TowardsParents);
  // The analyser may belong to the intermediate and not to the element, so the container test
  // below is made on the feature it stands for.
  const auto analyser = As<QORIMfAnalyse>(intermediate ? intermediate.Get() : element.Get());
  const auto analysed = analyser ? As<QORISpecObject>(analyser->Identity()) : QORISpecObject_var();
  if (analyser && (run.direct == 0 || intermediate) && run.InOwnContainer(analysed)) {
    // If the analysed feature's descriptor ignores the linked attribute, the descent is still
    // made, but in detection context: cycles are looked for while the element itself is not
    // reported.
    const bool ignoredThere = pointed && DescriptorIgnores(analysed.Get(), QORISpecAttrKey_var(pointed.Get()));
    Descend(run, analyser.Get(), run.context == QORMfInOutCycleDetection || ignoredThere, run.direct);
  }
  if (!QORQueryAnswerer(element.Get(), run.interfaceName)) return;
  if (analyser && TakeCycleDetection(analyser.Get())) return;
  // With an intermediate, what its analysis appended is the result, and the element behind it is
  // left out.
  if (run.manager->IsRootComponent(element.Get()) || intermediate) return;
  run.Report(element.Get());
}

// The link has to be set before Analyse, because the nested DetectCycle walks it. A detection
// context set here stays on the analyser for the caller to take back with TakeCycleDetection.
void QORMfFeatureAnalysisExt::Descend(Run& run, QORIMfAnalyse* analyser, bool cycleDetection, int direct) {
  GoingTo(analyser);
  if (cycleDetection) analyser->SetCurrentAnalysisContext(QORMfInOutCycleDetection);
  analyser->Analyse(run.interfaceName, run.list, run.mode, direct);
  GoingTo(nullptr);
}

HRESULT QORMfFeatureAnalysisExt::SubAnalyse(QORIMfAnalyse* analyser, const char* interfaceName,
                                            QORListValQORBaseUnknown_var& list, int mode, int direct) {
  // The nested result is not passed on: apart from a null analyser, which gives E_FAIL, the answer
  // is S_OK even when the target had already been analysed.
  if (!analyser) return E_FAIL;
  GoingTo(analyser);
  if (IsCurrentAnalysisIsInOutCycleDetection()) analyser->SetCurrentAnalysisContext(QORMfInOutCycleDetection);
  analyser->Analyse(interfaceName, list, mode, direct);
  GoingTo(nullptr);
  return S_OK;
}

namespace {

/// The answer of a visibility rule: 1 necessary, 0 not, -1 undecided.
int NecessaryByStatus(int status) { return status == 0 ? 0 : status == 1 ? 1 : -1; }

/// Whether the structure lists the component among its live features.
bool IsALiveFeatureOf(const QORISpecObject_var& component, const QORISpecObject_var& structure) {
  const auto live = As<QORIZviLiveStructure>(structure);
  QORListValQORISpecObject_var features;
  if (!live || FAILED(live->GetLiveFeatures(features))) return false;
  for (const auto& feature : features)
    if (feature && feature->IsEqual(component.Get())) return true;
  return false;
}

bool IsWireframeOwner(QORBaseUnknown* owner) {
  // A user feature of kind WFSGeom is no wireframe owner, while the three kinds on the last line
  // count without that test.
  return (IsKind(owner, "WFSGeom") && !IsAnyKind(owner, {"WFS3DWSupport", "WFSWSupport", "StFeatureSuperType"}) &&
          !IsAUserFeature(owner)) ||
         IsAnyKind(owner, {"WFSInternal", "WFSSection", "MechanicalFormFeature"});
}

bool IsWireframeComponent(QORBaseUnknown* component) {
  const bool geometry =
      IsKind(component, "WFSGeom") &&
      !IsAnyKind(component, {"WFSDirection", "WFSInverseLocal", "WFSPositionTransfo", "BIWInternalMonoDim",
                             "WFSGridPlane", "WFSGridPoint", "WFSGridTranslate"});
  return geometry || IsAnyKind(component, {"WFSGridSubset", "AxisSystem"});
}

bool IsComponentAttribute(const QORISpecAttribute_var& attribute) { return IsComponentKey(attribute); }

/// The attributes that point at the component or at one of its extensions.
QORListValQORISpecAttribute_var PointingAttributes(const QORISpecObject_var& component, QORBaseUnknown* owner) {
  auto attributes = component->InverseAttrLink(QORISpecObject::InterfaceName(), "", "");
  const auto extendable = As<QORIOsmExtendable>(component);
  if (!extendable) return attributes;
  std::unique_ptr<QORListValQORBaseUnknown_var> extensions;
  extendable->ListExtensions(QORISpecObject::IID(), extensions);
  if (!extensions) return attributes;
  const auto componentAccess = As<QORISpecAttrAccess>(component);
  for (const auto& extension : *extensions) {
    const auto spec = As<QORISpecObject>(extension);
    if (!spec) continue;
    attributes.Append(spec->InverseAttrLink(QORISpecObject::InterfaceName(), "", ""));
    // Only for a QORTwa_Root owner: each output of the extension is matched by name with an
    // attribute of the component, and whatever points at that attribute is added as well.
    if (!IsKind(owner, "QORTwa_Root") || !componentAccess) continue;
    const auto extensionAccess = As<QORISpecAttrAccess>(spec);
    if (!extensionAccess) continue;
    for (const auto& key : extensionAccess->ListAttrKeys(QORAttr::Out)) {
      const auto own = componentAccess->GetAttribute(componentAccess->GetAttrKey(key->GetName().c_str()));
      // The service keeps only named attributes of an owner, pointing at an attribute its owner holds by name.
      if (const auto pointing = QORZvrOsmMigrServices::InverseAttrLink(own, QORISpecObject::InterfaceName()))
        attributes.Append(*pointing);
    }
  }
  return attributes;
}

}  // namespace

// Rules are tried in order and the first verdict wins: visibility, then rules by type, then the
// attributes that point at the component. Moving a rule changes the answer wherever two of them
// apply. ExploreComponents descends only on 1.
int QORMfFeatureAnalysisExt::IsANecessaryComponent(const QORISpecObject_var& component, int mode,
                                                   QORIMfAnalysisManager* manager) {
  const auto feature = OwnFeature();
  if (!component || !feature) return 0;
  const bool children = mode & QORMfAnalysisMode::Children;
  int status = 0;
  if (QORZvrLevelManagerCommon::ZVR_PUBLIC_ANALYSIS()) {
    const auto visible = As<QORISpecVisible>(component);
    // Status 0 answers 0 and status 1 answers 1; any other status maps to -1 and leaves the
    // question to the rules below.
    if (visible && SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && NecessaryByStatus(status) >= 0)
      return NecessaryByStatus(status);
  }
  QORBaseUnknown_var featureHandle = feature;
  if (QORZvrMechFeatParentChildDescriptor::UseVisibleChildRecognition(featureHandle) == S_OK) {
    if (const auto visible = As<QORISpecVisible>(component)) {
      // Set to 1 beforehand, so if the call leaves it alone the component counts as necessary.
      status = 1;
      visible->GetVisibleStatus(nullptr, status);
      if (NecessaryByStatus(status) >= 0) return NecessaryByStatus(status);
    }
  }
  QORBaseUnknown* owner = feature->GetImpl();
  if (IsKind(component.Get(), "UserFeatureSpec") && IsAUserFeature(owner)) return 1;
  if (feature->IsSubTypeOf("StCstRootNodeFeature")) return 0;
  // A wireframe owner's geometry is not descended into.
  if (IsWireframeOwner(owner) && IsWireframeComponent(component->GetImpl())) return 0;
  if (IsOfType(feature, "StFeatureSuperType") && IsOfType(component, "WFSGeom") &&
      QORMfGraphServices::IsPublicComponentOf(component, feature))
    return 0;
  if (IsOfType(feature, "PRTSketch") || IsOfType(feature, "SketchSupport"))
    if (IsOfType(component, "WFSGeom") && IsOfType(component->GetFather(), "SketchSupport")) return 0;
  if (IsOfType(component, "QORTwa_Limits_Elt") || IsOfType(component, "QORTwa_FlangeSurf_Relimit")) return 1;
  if (IsOfType(feature, "MechanicalLiveShapeStructure") && IsALiveFeatureOf(component, feature)) return 1;

  const auto attributes = PointingAttributes(component, owner);
  if (attributes.IsEmpty()) return 0;
  QORListValQORISpecAttribute_var candidates;
  QORISpecAttribute_var componentAttribute;
  for (const auto& attribute : attributes) {
    const auto holder = attribute ? attribute->GetOwner() : QORISpecObject_var();
    if (!holder) continue;
    const bool own = SameObject(holder.Get(), feature.Get());
    // A holder that is a root component not yet analysed counts like the feature itself. Once it
    // has been analysed, its attributes no longer count; without a manager only the feature's own
    // do.
    const bool rootPart = manager && manager->IsRootComponent(holder.Get()) && !manager->IsAnalysed(holder.Get());
    if (!own && !rootPart) continue;
    candidates.Append(attribute);
    if (IsComponentAttribute(attribute)) componentAttribute = attribute;
  }
  // Nothing but the component link itself points here, so its quality decides: an input for
  // parents, an output for children. For other qualities with children asked for, the feature may
  // answer itself, and failing that only a neutral TwbRelays link gives 1.
  if (candidates.Size() == 1 && componentAttribute && candidates[1] == componentAttribute) {
    const int quality = componentAttribute->GetQuality();
    if (!children) return quality == QORAttr::In ? 1 : 0;
    if (quality == QORAttr::Out) return 1;
    if (const auto own = As<QORIMfAnalyseComponent>(feature))
      return own->IsANecessaryComponent(component, componentAttribute->GetName());
    return componentAttribute->GetQuality() == QORAttr::Neutral && componentAttribute->GetName() == "TwbRelays" ? 1 : 0;
  }
  if (!componentAttribute) return 0;
  int necessary = 0;
  // Another link besides the component one is needed. For parents, a component attribute plus one
  // input gives 1 at once; for children an output does the same, and the two named attributes give
  // 1 whatever their quality.
  for (const auto& attribute : candidates) {
    if (attribute == componentAttribute) continue;
    const int quality = attribute->GetQuality();
    if ((!children && quality == QORAttr::In) || (children && quality == QORAttr::Out)) return 1;
    if (children && ((IsKind(owner, "WFS3DWSupport") && attribute->GetName() == "3DWOS") ||
                     (IsOfType(feature, "WFSWSupport") && attribute->GetName() == "GeometricData")))
      necessary = 1;
  }
  return necessary;
}
