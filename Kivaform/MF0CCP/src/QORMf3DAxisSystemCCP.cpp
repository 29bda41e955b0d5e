// The update of a pasted axis system: its designation, the import of a pasted import, the reference planes
// of the source part, and the place, name and set of the copy in its part.

#include "Kivaform/MF0CCP/QORMf3DAxisSystemCCP.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLink.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystemManager.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0CCP/QORMfCCPFunctions.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORMfImport/QORMfGeometricalElementImport.h"
#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Completes an axis system once it has been pasted. Update splits on the format: a format other
// than kPrtCont goes to the geometrical element's own update, then loses a designation the part
// already gives elsewhere. For kPrtCont, a paste in a part first redoes an import and pairs the
// reference planes, then the framework update runs, and the copy is placed, designated, named and
// inserted last. The associations tie these steps together: the copy's source is looked up in
// them, and the plane pairs are added to them. Import errors are collected in one object and
// thrown before the closing framework update.
QOR_REGISTER(QORMf3DAxisSystemCCP)
    .Kind(2)
    .Component("Kivaform")
    .Base("QORMf3DGeometricalElementCCP")
    .Extends("AxisSystem")
    .Answers<QORICutAndPastable, QORIMechanicalCCP>();

using namespace QORMf3DGeometricalElementCCPNames;

namespace {

/// The source file that the axis system's copy-paste errors name, and the lines they give.
constexpr const char* kAxisErrorFile = "Kivaform/MF0CCP/src/QORMf3DAxisSystemCCP";
constexpr int kUnpublishedImportLine = 254;
constexpr int kImportFactoryLine = 274;
constexpr int kFrameworkUpdateLine = 298;

/// Set, the paste target of the container's paste management no longer redirects the insertion.
constexpr const char* kOldPlacement = "AXIS_SYSTEM_OLD_CPP";

/// The modes of a paste target: after it, in its father; inside it.
constexpr int kPasteAfterTarget = 1;
// Another mode, such as the 0 that TargetSet starts from, matches neither constant and falls back
// there to the part or to its current tool.
constexpr int kPasteIntoTarget = 2;

/// The placements the copy is offered the destination by: its origin, else its first axis.
constexpr int kFirstAxis = 1;

// Reads the association backwards, from the copy to what it was copied from. The result is empty
// when the copy has no association or its source is no feature, so callers test it before use.
QORISpecObject_var CopySourceOf(QORBaseUnknown_Associations& associations, const QORISpecObject_var& pasted) {
  const QORBaseUnknown_var source = associations.WasAssociatedTo(pasted.Get());
  return source ? As<QORISpecObject>(source) : QORISpecObject_var();
}

// A null feature, one that is no axis system and a failed read all answer false, so callers may
// pass a feature they have not tested.
bool IsDesignated(const QORISpecObject_var& feature) {
  const auto axisSystem = feature ? As<QORIMf3DAxisSystem>(feature) : QORIMf3DAxisSystem_var();
  unsigned char designated = 0;
  return axisSystem && SUCCEEDED(axisSystem->GetDesignation(designated)) && designated != 0;
}

/// The axis system the part of the container designates, other than `pasted`.
QORISpecObject_var DesignatedBesides(const QORIContainer_var& container, const QORISpecObject_var& pasted) {
  // The part's current axis system may be the pasted one itself, and that case comes back empty
  // just like a part with no current axis system.
  const auto manager = container ? As<QORIMf3DAxisSystemManager>(container) : QORIMf3DAxisSystemManager_var();
  QORISpecObject_var designated;
  if (manager) manager->GetCurrentAxisSystem(designated);
  return designated && designated != pasted ? designated : QORISpecObject_var();
}

}  // namespace

QORHandle<QORMf3DAxisSystemCCP> QORMf3DAxisSystemCCP::CreateItself() { return QORMake<QORMf3DAxisSystemCCP>(); }

int QORMf3DAxisSystemCCP::Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                 const QORListValQORBaseUnknown_var& targets) {
  // The steps below convert the feature to an axis system without testing it again, so anything
  // else is turned away here with 0.
  const QORISpecObject_var pasted = GetFeature();
  if (!pasted || !As<QORIMf3DAxisSystem>(pasted)) return 0;
  // Only the kPrtCont format copies the specification. The import, plane and placement steps below
  // have no meaning for a pasted result, which takes the shorter way.
  if (!QORFormatIs(format, kPrtCont)) return UpdateResult(associations, format, targets, pasted);
  const QORIContainer_var container = pasted->GetFeatContainer();
  PendingError errors(kAxisErrorFile);
  if (!IsClipboard(container) && As<QORIPrtContainer>(container))
    UpdateImportAndPlanes(associations, format, targets, pasted, errors);
  // A failure of the import stops the update before the copy is completed.
  errors.ThrowIfAny();
  // Runs after the planes are paired, so it receives the associations that MapReferencePlanes
  // added. An import whose guarded update already ran in UpdateImportAndPlanes passes here too.
  const int result = ObjectCCP_SPEC::Update(associations, format, targets);
  // A copy held in a clip source gets no place, name or set; those belong to the part that finally
  // receives it. The father tested in CompleteInPart is the one the framework update may have
  // given, so this must come after it.
  if (container && QORSpecIsClipSource(container.Get()) == 0) CompleteInPart(associations, format, targets, pasted);
  return result;
}

int QORMf3DAxisSystemCCP::UpdateResult(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                       const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& pasted) {
  // If the part's current axis system A is designated, a copy B pasted beside it has its
  // designation set to 0. If A is current but not designated, B keeps whatever it came with.
  const int result = QORMf3DGeometricalElementCCP::Update(associations, format, targets);
  // The part keeps the axis system it designates: a copy pasted beside it is not designated too.
  if (IsDesignated(DesignatedBesides(pasted->GetFeatContainer(), pasted)))
    As<QORIMf3DAxisSystem>(pasted)->SetDesignation(0);
  return result;
}

void QORMf3DAxisSystemCCP::UpdateImportAndPlanes(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                                 const QORListValQORBaseUnknown_var& targets,
                                                 const QORISpecObject_var& pasted, PendingError& errors) {
  // Handles the source's import first and the planes last. A pending error returns early, so the
  // planes are not paired for a paste that Update is about to stop.
  const QORISpecObject_var targetPart = PartOfContainer(pasted->GetFeatContainer());
  const QORISpecObject_var source = CopySourceOf(associations, pasted);
  if (source) {
    // The datum case needs both conditions: a contextual paste and a source that is, or is marked
    // as, a datum.
    const bool datum = ContextOf(pasted->GetFeatContainer()) == kContextualPaste && IsADatum(source) == 1;
    const auto sourceImport = As<QORIMechanicalImportInternal>(source);
    // Either side being an import is enough for the guarded update, but RedoImport needs the
    // source itself to be one, since it works from the source's import.
    const bool importCase = sourceImport || As<QORIMechanicalImportInternal>(pasted);
    const bool externalLink = sourceImport && As<QORIExternalLink>(sourceImport);
    bool made = false;
    if (QORUILevelManager::IRD_CCPIMPORT() && importCase && sourceImport)
      made = RedoImport(associations, source, pasted, datum, errors);
    if (errors.Any()) return;
    // The guarded update is skipped in just one import case: a datum whose source is an external
    // link that was not remade. With datum and externalLink true and made false, all three
    // alternatives fail; a paste that is no datum passes whatever made says.
    if (importCase && (!datum || !externalLink || made))
      errors.Guard([&] { return ObjectCCP_SPEC::Update(associations, format, targets); }, kFrameworkUpdateLine);
  }
  // Reached without a source as well; the planes are looked up from the source's container, so
  // there is then nothing to pair.
  MapReferencePlanes(associations, source, targetPart);
}

bool QORMf3DAxisSystemCCP::RedoImport(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                                      const QORISpecObject_var& pasted, bool datum, PendingError& errors) {
  // The source must already be known to be an import. Its result tells UpdateImportAndPlanes
  // whether the link was remade, while failures travel separately through errors.
  const auto import = As<QORIMechanicalImportInternal>(source);
  // The cast yields null for an import of another class, which is then left as it is. The load
  // comes before the relay step, which works on the same source.
  if (datum)
    if (auto* element = dynamic_cast<QORMfGeometricalElementImport*>(import.Get())) element->ForceLoad();
  if (datum) WarnOfLinkLeftToRelay(source, pasted);
  return errors.Keep([&] {
    return ResourceOntoRelay(associations, source, pasted, errors, kUnpublishedImportLine, kImportFactoryLine);
  });
}

void QORMf3DAxisSystemCCP::MapReferencePlanes(QORBaseUnknown_Associations& associations,
                                              const QORISpecObject_var& source, const QORISpecObject_var& targetPart) {
  // The source's container is asked which container it was itself filled from, so the planes come
  // from the part where the copy began, not from an intermediate container.
  const auto management = As<QORIPrtContCCPManagement>(source ? source->GetFeatContainer() : QORIContainer_var());
  const QORIContainer_var origin = management ? management->GetSourceContainer() : QORIContainer_var();
  const QORListValQORISpecObject_var planes = ReferencePlanesOf(PartOfContainer(origin));
  // The list counts from 1 and three entries are read below. With any other size the plane fields
  // keep their former values.
  if (planes.Size() != 3) return;
  // The fields are filled before the target part is looked at, so they hold the source planes even
  // when the target does not offer three of its own.
  firstPlane_ = planes[1];
  secondPlane_ = planes[2];
  thirdPlane_ = planes[3];
  const QORListValQORISpecObject_var targetPlanes = ReferencePlanesOf(targetPart);
  if (targetPlanes.Size() != 3 || !firstPlane_ || !secondPlane_ || !thirdPlane_) return;
  // Planes are paired by rank: source plane 2 goes with target plane 2. Both lists must therefore
  // come from ReferencePlanesOf, in the same order.
  for (int position = 1; position <= 3; ++position)
    associations.AddAssociation(planes[position], targetPlanes[position]);
}

void QORMf3DAxisSystemCCP::CompleteInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                          const QORListValQORBaseUnknown_var& targets,
                                          const QORISpecObject_var& pasted) {
  // The copy is registered before it is placed, named and inserted, so an accident in one of those
  // steps already finds it on the list.
  if (const auto management = As<QORIPrtContCCPManagement>(pasted->GetFeatContainer())) {
    management->AddFeatureToCleanAfterPaste(pasted);
    management->AddFeatureToDestroyAfterAccident(pasted);
  }
  bool selected = false;
  const QORISpecObject_var destination = DestinationOf(targets, selected);
  // An ordered set can hold the copy but is not offered to it as geometry. It still reaches Insert
  // as the destination.
  if (destination && !IsOrderedSet(destination)) PlaceOn(As<QORIMf3DAxisSystem>(pasted), destination, selected);
  // Designation and naming do not depend on a father. Insertion comes last, and only for a copy
  // that the framework update left without one, so a copy already in a set is not appended a
  // second time.
  Designate(pasted);
  Name(associations, format, pasted);
  if (!pasted->GetFather()) Insert(associations, pasted, destination);
}

QORISpecObject_var QORMf3DAxisSystemCCP::DestinationOf(const QORListValQORBaseUnknown_var& targets,
                                                       bool& selected) const {
  // Reset on entry because most ways out leave it false; it turns true only when the path holds a
  // B-rep access.
  selected = false;
  // Only the first target counts. An empty list, a null entry or one that is no path gives no
  // destination.
  const QORPathElement_var path =
      targets.Size() >= 1 && targets[1] ? As<QORPathElement>(targets[1]) : QORPathElement_var();
  if (!path) return {};
  // The B-rep access is searched before the feature, because a path to a face can also hold the
  // feature that carries it. In the other order the whole feature would win over the selected
  // face.
  if (const QORBaseUnknown_var access = path->Search(QORIBRepAccess::IID())) {
    const auto featurize = As<QORIFeaturize>(access);
    selected = true;
    // This feature is made for the paste, which is why PlaceOn removes it when the axis system
    // accepts it neither as origin nor as axis.
    return featurize ? featurize->FeaturizeF() : QORISpecObject_var();
  }
  const QORBaseUnknown_var feature = path->Search(QORISpecObject::IID());
  return feature ? As<QORISpecObject>(feature) : QORISpecObject_var();
}

void QORMf3DAxisSystemCCP::PlaceOn(const QORIMf3DAxisSystem_var& axisSystem, const QORISpecObject_var& destination,
                                   bool selected) {
  const QORBaseUnknown_var element(destination);
  // The axis system itself decides by accepting or refusing. The type is set only after the
  // element is held: an element refused as origin is tried as first axis, and one refused by both
  // leaves both types untouched.
  if (SUCCEEDED(axisSystem->SetOriginElement(element))) {
    axisSystem->SetOriginType(QORIMf3DAxisSystem::kFollowsElement);
  } else if (SUCCEEDED(axisSystem->SetAxisElement(kFirstAxis, element))) {
    axisSystem->SetAxisType(kFirstAxis, QORIMf3DAxisSystem::kFollowsElement);
  } else if (selected) {
    // Nothing holds the element featurized for the paste.
    if (const auto lifeCycle = As<LifeCycleObject>(destination)) lifeCycle->remove(0);
  }
}

void QORMf3DAxisSystemCCP::Designate(const QORISpecObject_var& pasted) {
  const QORIContainer_var container = pasted->GetFeatContainer();
  const auto manager = container ? As<QORIMf3DAxisSystemManager>(container) : QORIMf3DAxisSystemManager_var();
  // Here the designated copy takes over as the current axis system of the part, unlike in
  // UpdateResult, where the copy gives way.
  if (!IsDesignated(pasted) || !manager) return;
  // The part's manager and the editor each keep a current axis system, so both are told, the
  // editor only if there is one.
  manager->SetCurrentAxisSystem(pasted);
  if (const auto editor = QORMfCCPServices::GetCCPEditorManagement()) editor->SetCurrentAxisSystem(pasted);
}

void QORMf3DAxisSystemCCP::Name(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                const QORISpecObject_var& pasted) {
  const QORISpecObject_var source = CopySourceOf(associations, pasted);
  const QORIContainer_var container = pasted->GetFeatContainer();
  // A container without a context of its own is in none, so the copy is named.
  if (!source || ContextOf(container) == kContextKeepNames) return;
  // A source without a valued alias has no name to pass on, so the copy keeps the one it has.
  if (ValuedAliasOf(source).IsEmpty()) return;
  const auto sourceAlias = As<QORIAlias>(source);
  const auto pastedAlias = As<QORIAlias>(pasted);
  if (!sourceAlias || !pastedAlias) return;
  QORUnicodeString name;
  // The new name starts from the source's alias and is sought in the copy's container. An empty
  // answer leaves the present alias in place.
  FindAppropriateNameForNewInstance(container, format, sourceAlias->GetAlias(), name, pasted);
  if (!name.IsEmpty()) pastedAlias->SetAlias(name);
}

void QORMf3DAxisSystemCCP::Insert(QORBaseUnknown_Associations& associations, const QORISpecObject_var& pasted,
                                  const QORISpecObject_var& destination) {
  // A set that cannot have children, or no set at all, leaves the copy without a father.
  const QORISpecObject_var set = TargetSet(CopySourceOf(associations, pasted), pasted, destination);
  const auto children = set ? As<QORIDescendants>(set) : QORIDescendants_var();
  if (!children) return;
  children->Append(pasted);
  const auto management = As<QORIPrtContCCPManagement>(pasted->GetFeatContainer());
  unsigned char can = 0;
  // Asked after the append, so the copy already stands in its set when it becomes the current
  // feature for insertion. A failed query counts as a refusal.
  if (management && SUCCEEDED(QORZvrInWorkObjectServices::CanBeInWorkObject(pasted, can)) && can)
    management->SetCurrentForInsertion(pasted, 0);
}

QORISpecObject_var QORMf3DAxisSystemCCP::TargetSet(const QORISpecObject_var& source, const QORISpecObject_var& pasted,
                                                   const QORISpecObject_var& destination) const {
  const QORIContainer_var container = pasted->GetFeatContainer();
  const bool contextual = ContextOf(container) == kContextualPaste;
  // A set picked by the user wins over the current tool. A picked part counts only outside a
  // contextual paste; within one, the choice goes on to the rules below.
  if (destination &&
      (IsOrderedSet(destination) || IsGeometricalSet(destination) || (As<QORIPrtPart>(destination) && !contextual)))
    return destination;
  const QORISpecObject_var part = PartOfContainer(container);
  const auto prt = part ? As<QORIPrtPart>(part) : QORIPrtPart_var();
  const QORISpecObject_var tool = prt ? As<QORISpecObject>(prt->GetCurrentTool()) : QORISpecObject_var();
  const auto management = As<QORIPrtContCCPManagement>(container);
  QORISpecObject_var pasteTarget;
  int mode = 0;
  // With the environment variable set, pasteTarget stays empty and mode stays 0. A source under
  // the part then gives the part, and another source gives the current tool if that is a set.
  if (management && !QORGetEnv(kOldPlacement)) management->GetPasteTarget(pasteTarget, mode);
  // A source that stood directly under its part goes back under a part, unless a paste target
  // exists and the current tool is a geometrical set. Then mode 2 gives the tool, mode 1 the
  // father of the paste target, and another mode the part.
  if (source && QORMfGraphServices::IsUnderPart(source)) {
    if (!pasteTarget || !IsGeometricalSet(tool)) return part;
    if (mode == kPasteIntoTarget) return tool;
    return mode == kPasteAfterTarget ? pasteTarget->GetFather() : part;
  }
  if (!IsOrderedSet(tool) && !IsGeometricalSet(tool)) return part;
  // For a source from a set, mode 1 places the copy beside the paste target, in its father; in
  // every other case the current tool takes it.
  return pasteTarget && mode == kPasteAfterTarget ? pasteTarget->GetFather() : tool;
}
