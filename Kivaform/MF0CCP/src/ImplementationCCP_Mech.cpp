// The part container's copy-paste: registration, formats, the boundary of a copy, its extraction and the
// creation of copies.

#include "Kivaform/MF0CCP/ImplementationCCP_Mech.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORICCPProvider.h"
#include "Host/Features/QORICutAndPastableModelFennExt.h"
#include "Host/Features/QORIIdentifyContext.h"
#include "Host/Features/QORIOsmExtension.h"
#include "Host/Features/QORISpecScan.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLMultiCopyPasteTransaction.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/MF0CCP/QORMfCCPServices.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

// Gives a part container its side of copy and paste: the formats it offers and accepts, the set of
// objects a copy takes, their extraction and the creation of the copies. The overrides wrap the
// ImplementationCCP_SPEC base. BoundaryExtract lets the base compute the list, then filters and
// extends it, while Create puts a context on the container before the base runs and takes it off
// afterwards. The table of associations carries the data of a paste: sources are read from it
// before creation, copies after. Feature extensions take part through the provider of the
// container each one lives in.
int QORZVPasteInProgress = 0;

/// The events that the paste and the remove of a part container send for each pasted or removed feature.
class ImplementationCCP_MechEvtMechanicalCCPPasteEvt : public QORNotification {
  QOR_CLASS(ImplementationCCP_MechEvtMechanicalCCPPasteEvt);
};
class ImplementationCCP_MechEvtMechanicalCCPRemoveEvt : public QORNotification {
  QOR_CLASS(ImplementationCCP_MechEvtMechanicalCCPRemoveEvt);
};

// As an extension of the part container's late type, the class works on the container itself:
// Identity() is the object from which the methods below reach the context, the paste management
// and the document.
QOR_REGISTER(ImplementationCCP_Mech)
    .Kind(2)
    .Base("ImplementationCCP_SPEC")
    .Component("Kivaform")
    .Extends("QORPrtCont")
    .Answers<QORICutAndPastable>();
QOR_REGISTER(ImplementationCCP_MechEvtMechanicalCCPPasteEvt)
    .Kind(1)
    .Base("QORNotification")
    .LateType("QORNull")
    .Component("Kivaform");
QOR_REGISTER(ImplementationCCP_MechEvtMechanicalCCPRemoveEvt)
    .Kind(1)
    .Base("QORNotification")
    .LateType("QORNull")
    .Component("Kivaform");

using namespace ImplementationCCP_MechNames;

namespace {

/// The format of that name, bound natively first when nobody registered it.
const QORFormat* BoundFormat(const char* name) {
  // The second lookup is needed because the first ran before the binding. A name that is already
  // registered is not bound again.
  if (!QORFormat::GetRegisteredFormat(name)) SpecBindNativeFormat(name, nullptr);
  return QORFormat::GetRegisteredFormat(name);
}

bool IsMaterialFormat(const QORFormat* format) {
  return QORFormatIs(format, kMaterialCont) || QORFormatIs(format, kAsMaterialLink);
}

/// Whether a mechanical feature lies in the list (material formats never carry one).
bool HoldsMechanicalFeature(const QORListValQORBaseUnknown_var& objects) {
  // Positions count from 1, so the walk ends at 1 and not at 0. Null entries and objects that are
  // no features are passed over, and one mechanical feature is enough to stop.
  for (int position = objects.Size(); position >= 1; --position) {
    const auto feature = objects[position] ? As<QORISpecObject>(objects[position]) : QORISpecObject_var();
    if (feature && feature->IsSubTypeOf(MfMechanicalFeature)) return true;
  }
  return false;
}

bool LiesInClipboard(const QORBaseUnknown_var& object) {
  const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  const QORIContainer_var container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  // Any nonzero answer counts as a clipboard here, whereas Create records copies for the exact
  // answer 1. A null object, one that is no feature or a feature without container gives false.
  return container && QORSpecIsClipSource(container.Get()) != 0;
}

/// Takes out the objects that say they may not be copied; a selection made in a clipboard keeps them all.
void RemoveUncopiable(QORListValQORBaseUnknown_var& objects) {
  // The size is tested first because the first entry is read right after. That entry alone decides
  // for the whole selection, so a list is taken to lie either in a clipboard or outside as a
  // whole.
  if (objects.Size() == 0 || LiesInClipboard(objects[1])) return;
  // The loop walks a copy, since RemoveValue changes the list being filtered.
  const QORListValQORBaseUnknown_var asked = objects;
  for (const QORBaseUnknown_var& object : asked) {
    const auto ccp = object ? As<QORIMechanicalCCP>(object) : QORIMechanicalCCP_var();
    // An object that does not answer QORIMechanicalCCP has no say in the matter and stays in the
    // list.
    if (ccp && ccp->CanBeCopied() == 0) objects.RemoveValue(object);
  }
}

/// The feature extensions of a feature, as features.
QORListValQORISpecObject_var ExtensionsOf(const QORISpecObject_var& feature) {
  QORListValQORISpecObject_var extensions;
  const auto extendable = As<QORIOsmExtendable>(feature);
  std::unique_ptr<QORListValQORBaseUnknown_var> listed;
  // A feature that is not extendable, a failed listing and a missing list all give the same empty
  // result, so callers simply loop zero times.
  if (!extendable || FAILED(extendable->ListExtensions(QORISpecObject::IID(), listed)) || !listed) return extensions;
  for (const QORBaseUnknown_var& each : *listed)
    if (const auto extension = each ? As<QORISpecObject>(each) : QORISpecObject_var()) extensions.Append(extension);
  return extensions;
}

QORICCPProvider_var ProviderOf(const QORISpecObject_var& extension) {
  // The provider is asked of the extension's own container, not of the extended feature's, so two
  // extensions of one feature can have different providers.
  const QORIContainer_var container = extension->GetFeatContainer();
  return container ? As<QORICCPProvider>(container) : QORICCPProvider_var();
}

/// The container the copies come from: the one the table pairs with the receiving container, else that of
/// the first source feature.
QORIContainer_var OriginOf(const QORBaseUnknown_Associations& associations, QORBaseUnknown* receiving) {
  const QORBaseUnknown_var associated = associations.WasAssociatedTo(receiving);
  if (const auto origin = associated ? As<QORIContainer>(associated) : QORIContainer_var()) return origin;
  // The first source that is a feature settles the origin, even when its container is null. With a
  // non-feature at position 1 and features at 2 and 3, the container of 2 is returned and 3 is not
  // looked at.
  for (int position = 1; position <= associations.Size(); ++position) {
    const QORBaseUnknown_var source = associations.WasAssociatedTo(position);
    if (const auto feature = source ? As<QORISpecObject>(source) : QORISpecObject_var())
      return feature->GetFeatContainer();
  }
  // Without any source feature the origin is null, and Create then takes the path for a paste that
  // does not come from a clipboard.
  return {};
}

QORListValQORISpecObject_var SourceFeatures(const QORBaseUnknown_Associations& associations) {
  // Null and non-feature sources are dropped, so a position in this list need not match the
  // position in the table. Copies must be looked up by source object, as Create does.
  QORListValQORISpecObject_var sources;
  for (int position = 1; position <= associations.Size(); ++position)
    if (const QORBaseUnknown_var source = associations.WasAssociatedTo(position))
      if (const auto feature = As<QORISpecObject>(source)) sources.Append(feature);
  return sources;
}

/// Raises a container outside copy-paste to the context of copies being made; the context it is in then.
std::int32_t EnterCreatingContext(QORBaseUnknown* container) {
  const auto identify = As<QORIIdentifyContext>(container);
  std::int32_t context = 0;
  if (!identify) return context;
  identify->GetFirstValue(context);
  // A context set earlier is kept and handed back. From 0 the container goes to kContextCreating,
  // which is returned; from kContextPasteOntoTarget nothing is written, and Create sees that value
  // and adds the associations of extensions.
  if (context != 0) return context;
  context = kContextCreating;
  identify->SetFirstValue(context);
  return context;
}

/// Puts the container back outside copy-paste, unless it keeps names or pastes onto a target.
void LeaveCreatingContext(QORBaseUnknown* container) {
  const auto identify = As<QORIIdentifyContext>(container);
  std::int32_t context = 0;
  if (!identify) return;
  // The value is read anew rather than passed in, so a change made during the creation counts.
  // kContextCreating, set on entry, is among the values reset here.
  identify->GetFirstValue(context);
  if (context != kContextKeepNames && context != kContextPasteOntoTarget) identify->ResetFirstValue();
}

/// The copies of the table are the features that a failure of the paste must take away again.
void RecordCopiesForAccident(const QORBaseUnknown_Associations& associations, QORBaseUnknown* container) {
  const auto management = As<QORIPrtContCCPManagement>(container);
  if (!management) return;
  // Emptied first so that the list holds the copies of this paste alone, without those recorded by
  // an earlier one.
  management->ResetFeaturesToDestroyAfterAccident();
  for (int position = 1; position <= associations.Size(); ++position)
    if (const QORBaseUnknown_var copy = associations.IsAssociatedTo(position))
      if (const auto feature = As<QORISpecObject>(copy)) management->AddFeatureToDestroyAfterAccident(feature);
}

}  // namespace

// The literal must stay equal to the class name registered above, as nothing ties the two together
// at compile time. The same holds for the remove event below.
const char* ImplementationCCP_Mech::EvtMechanicalCCPPaste() { return "ImplementationCCP_MechEvtMechanicalCCPPasteEvt"; }
const char* ImplementationCCP_Mech::EvtMechanicalCCPRemove() {
  return "ImplementationCCP_MechEvtMechanicalCCPRemoveEvt";
}

QORListPtrQORFormat ImplementationCCP_Mech::ListExtractFormats() const {
  QORListPtrQORFormat formats;
  QORListPtrQORFormat head;
  AppendWhenThere(head, QORFormat::GetRegisteredFormat(kLink));
  AppendWhenThere(head, OwnFormat());
  if (head.Size() > 0) formats.Append(head);
  // The material format is looked up without being bound, unlike the names that follow, which are
  // bound on demand.
  AppendWhenThere(formats, QORFormat::GetRegisteredFormat(kMaterialCont));
  for (const char* name : {kMechProdCont, kProdCont, kPrtResult, kPrtResultWithOutLink, kPrtResultFlat})
    AppendWhenThere(formats, BoundFormat(name));
  // These two formats are offered for a copy while this mode is on, but ListPasteFormats lists
  // them without asking for the mode, so what was copied under it can still be pasted after it is
  // off.
  if (QORUILevelManager::IRD_CCP_ALLVIEWS_MODE())
    for (const char* name : {kPrtResultAllViews, kPrtResultWithLinkAllViews})
      AppendWhenThere(formats, BoundFormat(name));
  return formats;
}

QORListPtrQORFormat ImplementationCCP_Mech::ListPasteFormats() const {
  QORListPtrQORFormat formats;
  AppendWhenThere(formats, OwnFormat());
  // An extension answering this interface adds its own formats here, after the container's own
  // format and before the rest of the list.
  if (const auto older = As<QORICutAndPastableModelFennExt>(Identity())) older->AddPasteFormats(formats);
  for (const char* name : {kMaterialCont, kAsMaterialLink, kMechProdCont})
    AppendWhenThere(formats, QORFormat::GetRegisteredFormat(name));
  for (const char* name :
       {kPrtResult, kPrtResultWithOutLink, kPrtResultFlat, kPrtResultAllViews, kPrtResultWithLinkAllViews})
    AppendWhenThere(formats, BoundFormat(name));
  return formats;
}

QORListPtrQORFormat ImplementationCCP_Mech::ListLinkFormats() const {
  return ImplementationCCP_SPEC::ListRemoveFormats();
}
QORListPtrQORFormat ImplementationCCP_Mech::ListRemoveFormats() const {
  return ImplementationCCP_SPEC::ListRemoveFormats();
}

// The order matters: the base computes the boundary, uncopiable objects leave it, and extension
// objects come last, so these are not asked whether they may be copied. The result is the base's
// own answer, whatever the later steps do to the list, except for a refused material format.
int ImplementationCCP_Mech::BoundaryExtract(QORListValQORBaseUnknown_var& objects,
                                            const QORListValQORBaseUnknown_var& already,
                                            const QORFormat* format) const {
  if (!format) format = QORFormat::GetRegisteredFormat(kPrtCont);
  // An empty list is not passed on, so what the paste management kept before stays in place.
  if (already.Size() > 0)
    if (const auto management = As<QORIPrtContCCPManagement>(Identity())) management->SetAlreadyInBoundary(already);
  const int result = ImplementationCCP_SPEC::BoundaryExtract(objects, already, format);
  // A single mechanical feature refuses the whole copy: of three objects with one such feature,
  // none is left and the answer is 0.
  if (IsMaterialFormat(format) && HoldsMechanicalFeature(objects)) {
    objects = QORListValQORBaseUnknown_var();
    return 0;
  }
  if (QORFormatIs(format, kPrtCont)) RemoveUncopiable(objects);
  if (QORFormatIs(format, kPrtCont) || QORFormatIs(format, kPrtResultWithOutLink)) {
    // Going down from the size before any addition keeps the walk off the appended objects. With
    // three objects, two added at position 3 land at 4 and 5, and the next step is position 2.
    for (int position = objects.Size(); position >= 1; --position) {
      const QORISpecObject_var feature =
          objects[position] ? As<QORISpecObject>(objects[position]) : QORISpecObject_var();
      QORListValQORBaseUnknown_var added;
      // The status is not needed, because the size of `added` tells the same. A null feature is
      // refused inside and leaves the list empty.
      AddObjectsForExtensions(feature, objects, format, added);
      if (added.Size() == 0) continue;
      objects.Append(added);
      // Providers may name an object that is already in the list, or the same one for two
      // features.
      objects.RemoveDuplicates();
    }
  }
  return result;
}

HRESULT ImplementationCCP_Mech::AddObjectsForExtensions(const QORISpecObject_var& feature,
                                                        const QORListValQORBaseUnknown_var& objects,
                                                        const QORFormat* format,
                                                        QORListValQORBaseUnknown_var& added) const {
  // This also ends the recursion below for a sub-object that is no feature.
  if (!feature || !format) return E_INVALIDARG;
  HRESULT status = E_FAIL;
  for (const QORISpecObject_var& extension : ExtensionsOf(feature)) {
    const auto provider = ProviderOf(extension);
    if (!provider) continue;
    provider->AddObjectsToCopy(feature, objects, format, added);
    if (added.Size() > 0) status = S_OK;
  }
  // Extensions of sub-features count too, at any depth. `added` is shared by all levels, so each
  // provider also sees what earlier ones put in it.
  if (const auto scan = As<QORISpecScan>(feature))
    if (const auto subFeatures = scan->ScanFeatures())
      for (const QORBaseUnknown_var& each : *subFeatures)
        status =
            AddObjectsForExtensions(each ? As<QORISpecObject>(each) : QORISpecObject_var(), objects, format, added);
  // The loop leaves the status of the last sub-feature, so the collected objects have the final
  // word. If one object was added and the last sub-object is no feature, the status is
  // E_INVALIDARG but S_OK is returned.
  return added.Size() > 0 ? S_OK : status;
}

HRESULT ImplementationCCP_Mech::AddAssociationForExtension(const QORISpecObject_var& feature,
                                                           QORBaseUnknown_Associations& associations,
                                                           const QORFormat* format) {
  if (!feature || !format) return E_INVALIDARG;
  HRESULT status = E_FAIL;
  for (const QORISpecObject_var& extension : ExtensionsOf(feature)) {
    const auto provider = ProviderOf(extension);
    if (!provider) continue;
    provider->AddAssociations(feature, associations, format);
    // S_OK means that at least one provider was asked, not that it added anything. Unlike
    // AddObjectsForExtensions, this does not go down into sub-features.
    status = S_OK;
  }
  return status;
}

QORBaseUnknown_var ImplementationCCP_Mech::Extract(QORListValQORBaseUnknown_var& objects,
                                                   const QORFormat* format) const {
  if (!format) format = QORFormat::GetRegisteredFormat(kPrtCont);
  if (format && format->IsNamed(kRep)) return {};
  // The source document is set while the copy-paste editor is active, and before the base
  // extracts. A container without a document leaves the earlier setting untouched.
  const QORIZviCCPEditorManagement_var editor = QORMfCCPServices::GetCCPEditorManagement();
  if (editor && editor->IsEditorActive()) {
    const auto linkable = As<QORILinkableObject>(Identity());
    if (const QORHandle<QORDocument> document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>())
      QORSetSourceDocument(document.Get());
  }
  return ImplementationCCP_SPEC::Extract(objects, format);
}

namespace {

QORGeoFactory* GeoFactoryOf(const QORBaseUnknown_var& container) {
  const QORBaseUnknown_var geometry = container ? QORMfBRepUtils::GetGeoContainer(container) : QORBaseUnknown_var();
  // The geometry container keeps its factory alive for as long as the document is open.
  return geometry ? As<QORGeoFactory>(geometry).Get() : nullptr;
}

}  // namespace

void ImplementationCCP_MechFactories(const QORBaseUnknown_var& origin, QORBaseUnknown* container,
                                     QORGeoFactory*& source, QORGeoFactory*& target) {
  const QORIContainer_var clipboard = origin ? As<QORIContainer>(origin) : QORIContainer_var();
  const auto management = clipboard ? As<QORIPrtContCCPManagement>(clipboard) : QORIPrtContCCPManagement_var();
  // A clipboard may remember the container it was filled from. That one is preferred as the source
  // of geometry, with the clipboard itself as fallback.
  const QORIContainer_var kept = management ? management->GetSourceContainer() : QORIContainer_var();
  source = GeoFactoryOf((kept ? kept : clipboard));
  target = GeoFactoryOf(QORBaseUnknown_var(container));
  // Both factories are given or neither, which lets the caller test just one of them.
  if (!source || !target) source = target = nullptr;
}

int ImplementationCCP_Mech::CreateFromClipboard(QORBaseUnknown_Associations& associations, const QORFormat* format,
                                                const QORIContainer_var& clipboard) {
  QORGeoFactory *sourceFactory = nullptr, *targetFactory = nullptr;
  ImplementationCCP_MechFactories(QORBaseUnknown_var(clipboard), Identity(), sourceFactory, targetFactory);
  // Without the pair of factories there is nothing to open a transaction between, so the copies
  // are created by the base alone.
  if (!sourceFactory) return ImplementationCCP_SPEC::Create(associations, format);
  // The transaction is cleaned and deleted however the base creation ends.
  QORRZLMultiCopyPasteTransaction transaction(sourceFactory, targetFactory);
  return ImplementationCCP_SPEC::Create(associations, format);
}

int ImplementationCCP_Mech::Create(QORBaseUnknown_Associations& associations, const QORFormat* format) {
  const QORIContainer_var origin = OriginOf(associations, Identity());
  // Taken before extensions and the base creation can add to the table, so the loop at the end
  // covers the sources the caller passed and no others.
  const QORListValQORISpecObject_var sources = SourceFeatures(associations);
  const std::int32_t context = EnterCreatingContext(Identity());
  // The loop runs over the separate list of sources because the providers may extend the table
  // meanwhile. Their associations must be there before the base creates the copies.
  if (context == kContextPasteOntoTarget && associations.Size() >= 1)
    for (const QORISpecObject_var& source : sources) AddAssociationForExtension(source, associations, format);

  const bool fromClipboard = origin && QORSpecIsClipSource(origin.Get()) != 0;
  const int result = fromClipboard ? CreateFromClipboard(associations, format, origin)
                                   : ImplementationCCP_SPEC::Create(associations, format);

  LeaveCreatingContext(Identity());
  // The context is already left at this point, so an empty table does not keep the container in
  // the creating state.
  if (associations.Size() == 0) return result;
  // This asks the table alone, without the fallback of OriginOf. If the container is not paired
  // with an origin, the value is 0 and no copies are recorded, even when the creation went through
  // the clipboard path.
  const QORBaseUnknown_var originAgain = associations.WasAssociatedTo(Identity());
  const int clipboard = originAgain ? QORSpecIsClipSource(originAgain.Get()) : 0;
  if (clipboard == 1) RecordCopiesForAccident(associations, Identity());
  for (const QORISpecObject_var& source : sources) {
    // A source that got no copy is still passed on, with a null copy, and a missing format goes as
    // a null name.
    const QORBaseUnknown_var copy = associations.IsAssociatedTo(source.Get());
    const auto copied = copy ? As<QORISpecObject>(copy) : QORISpecObject_var();
    QORZvrColorOnFeatureServices::manageVisPropertiesForCCP(source, copied, format ? format->GetName() : nullptr,
                                                            clipboard);
  }
  return result;
}
