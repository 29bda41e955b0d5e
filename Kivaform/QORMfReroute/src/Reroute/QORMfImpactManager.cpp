// The sets of features a replace being prepared keeps asking about: selected, impacted, specific, carrying
// bridges or reached through sub-elements, each filled once on demand.

#include "Kivaform/QORMfReroute/QORMfImpactManager.h"

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/ExternalLinks/QORIExternalView.h"
#include "Host/Modeler/UserFeatures/QORISpecificElement.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"

// Keeps sets of feature pointers for a replace and computes the derived ones from the selected
// set. Init or InitWithList must succeed first: they fill the selected and impacted sets, and the
// searches for specific elements, bridges and extended features fail without a selected set. The
// extended search leaves out what the specific and bridge sets hold at that moment, so those two
// are to be filled before it. ResearchFeatureBreps works on sets its caller passes instead. A
// failed search drops the set it was filling, so that a null set means not yet searched and an
// empty one means nothing found.
QOR_REGISTER(QORMfImpactManager).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

namespace {

// The hundreds of a breadcrumb tell the method and the last two digits the step, with 99 kept for
// a caught modeler error: 9206 is the specific element search finding no container, 9299 an error
// thrown during it.
constexpr QORTrail kInit{"Erreur QORMfImpactManager::Init;"};
constexpr QORTrail kInitWithList{"Erreur QORMfImpactManager::InitWithList;"};
constexpr QORTrail kResearchSpecifics{"Erreur QORMfImpactManager::ResearchSpecificElements;"};
constexpr QORTrail kGetSpecifics{"Erreur QORMfImpactManager::GetSpecificElements;"};
constexpr QORTrail kResearchBridges{"Erreur QORMfImpactManager::ResearchBridgeFeatures;"};
constexpr QORTrail kResearchExtended{"Erreur QORMfImpactManager::ResearchExtendedFeatures;"};
constexpr QORTrail kResearchBreps{"Erreur QORMfImpactManager::ResearchFeatureBreps;"};

/// A set keyed by the identity of the pointers it holds.
std::unique_ptr<QORSysSimpleHashTable> NewSet(int size) {
  return std::make_unique<QORSysSimpleHashTable>(size, QORSimpleHashIt, QORSimpleHashCompare);
}

/// The object an entry of a set stands for: the entries are the implementations of features.
QORBaseUnknown_var EntryObject(void* entry) { return QORBaseUnknown_var(static_cast<QORBaseUnknown*>(entry)); }

// A null table holds nothing, so callers may pass a set that was not filled, or no exclusion at
// all, without testing it first.
bool IsKeyedIn(const QORSysSimpleHashTable* table, const QORBaseUnknown_var& object) {
  return table && table->Locate(TableKeyOf(object));
}

/// The first feature of the selected set; null after the breadcrumb `base` + 1 to 5 (no set, an empty set,
/// a null entry, a null object, no feature).
QORISpecObject_var FirstFeatureOf(const std::unique_ptr<QORSysSimpleHashTable>& selected, const QORTrail& trail,
                                  int base) {
  // The comma leaves the breadcrumb and then yields the null feature. With base 9200 an empty set
  // leaves 9202; the caller's own codes go on from 9206, and it returns E_FAIL without a second
  // breadcrumb.
  if (!selected) return trail.Leave(base + 1), QORISpecObject_var();
  if (selected->Size() == 0) return trail.Leave(base + 2), QORISpecObject_var();
  void* entry = selected->Get(0);
  if (!entry) return trail.Leave(base + 3), QORISpecObject_var();
  const QORBaseUnknown_var object = EntryObject(entry);
  if (object->IsNull()) return trail.Leave(base + 4), QORISpecObject_var();
  const auto feature = As<QORISpecObject>(object);
  if (!feature) trail.Leave(base + 5);
  return feature;
}

/// Runs a method's work in its error frame, then undoes what a failure leaves half made: an error of the
/// modeler's family becomes the breadcrumb of `catchCode` and E_FAIL; anything else thrown passes on, undone too.
template <class Work, class Undo>
HRESULT GuardedWithUndo(const QORTrail& trail, int catchCode, Work&& work, Undo&& undo) {
  // The undo runs once at most: in the catch for what Guarded lets through, or after it for a
  // failed result. It must cope with sets that were never made, since the work may fail on its
  // first test.
  HRESULT result = E_FAIL;
  try {
    result = QORMfFamilyErrors::Guarded(trail, catchCode, work);
  } catch (...) {
    undo();
    throw;
  }
  if (FAILED(result)) undo();
  return result;
}

}  // namespace

// Both sets go together, including entries from an earlier successful initialisation, so the
// selected and impacted sets never remain one without the other after a failure.
void QORMfImpactManager::DropInitialSets() {
  selected_.reset();
  impacted_.reset();
}

HRESULT QORMfImpactManager::Init(const QORISpecObject_var& feature, QORMfReplaceContext context) {
  return GuardedWithUndo(
      kInit, 9099,
      [&] {
        if (!feature) return kInit.Fail(9001);
        // The context is stored before the sets are filled, and the undo touches only the sets.
        context_ = context;
        return InitSelected(feature);
      },
      [&] { DropInitialSets(); });
}

// Sets that already exist are kept and added to. The one feature counts as both selected and
// impacted, and an answer other than 1 from either insertion fails, upon which Init drops both
// sets.
HRESULT QORMfImpactManager::InitSelected(const QORISpecObject_var& feature) {
  if (!selected_) selected_ = NewSet(10);
  if (!impacted_) impacted_ = NewSet(10);
  void* key = TableKeyOf(feature);
  if (selected_->Insert(key) != 1 || impacted_->Insert(key) != 1) return kInit.Fail(9003);
  return S_OK;
}

HRESULT QORMfImpactManager::InitWithList(QORListValQORBaseUnknown_var* selected, QORListValQORBaseUnknown_var* impacted,
                                         QORMfReplaceContext context) {
  return GuardedWithUndo(
      kInitWithList, 9199,
      [&] {
        if (!selected || !impacted) return kInitWithList.Fail(9101);
        context_ = context;
        return FillWithList(selected, impacted);
      },
      [&] { DropInitialSets(); });
}

HRESULT QORMfImpactManager::FillWithList(QORListValQORBaseUnknown_var* selected,
                                         QORListValQORBaseUnknown_var* impacted) {
  // Fills a set from a list of features, with the breadcrumbs of an entry that is no feature and of a set
  // left empty.
  const auto fill = [](std::unique_ptr<QORSysSimpleHashTable>& table, const QORListValQORBaseUnknown_var& source,
                       int notFeature, int empty) {
    // The table is sized from the list only when it is first made; a later call adds to the one in
    // place.
    if (!table) table = NewSet(source.Size());
    for (const QORBaseUnknown_var& entry : source) {
      if (!entry || !As<QORISpecObject>(entry)) return kInitWithList.Fail(notFeature);
      // The answer of the insertion is not tested here, unlike in InitSelected, so a feature
      // listed twice does not fail the call.
      table->Insert(TableKeyOf(entry));
    }
    return table->Size() == 0 ? kInitWithList.Fail(empty) : S_OK;
  };
  if (selected->IsEmpty()) return kInitWithList.Fail(9102);
  if (FAILED(fill(selected_, *selected, 9104, 9105))) return E_FAIL;
  // An empty impacted list means that the selected features are themselves the impacted ones:
  // selected A and B with no impacted entry gives two sets that each hold A and B.
  const QORListValQORBaseUnknown_var& source = impacted->IsEmpty() ? *selected : *impacted;
  if (source.IsEmpty()) return kInitWithList.Fail(9106);
  return fill(impacted_, source, 9108, 9109);
}

HRESULT QORMfImpactManager::Set_Context(QORMfReplaceContext context) {
  context_ = context;
  return S_OK;
}

HRESULT QORMfImpactManager::Get_Context(QORMfReplaceContext& context) {
  context = context_;
  return S_OK;
}

// The manager keeps ownership of the table, here and in the getters below: the caller must not
// delete it, nor use it once the set is dropped. These getters start no search and return S_OK
// even when the set is null, so the pointer has to be tested.
HRESULT QORMfImpactManager::Get_SelectedFeats(QORSysSimpleHashTable*& table) {
  table = selected_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::Get_ImpactedFeats(QORSysSimpleHashTable*& table) {
  table = impacted_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::Get_ExtendedFeats(QORSysSimpleHashTable*& table) {
  table = extended_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::Get_FBFeats(QORSysSimpleHashTable*& table) {
  table = featureBReps_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::Get_SEFeats(QORSysSimpleHashTable*& table) {
  table = specificElements_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::Get_BridgeFeats(QORSysSimpleHashTable*& table) {
  table = bridges_.get();
  return S_OK;
}

HRESULT QORMfImpactManager::GetSpecificElements(QORListValQORISpecObject_var& specifics) {
  specifics.RemoveAll();
  const HRESULT result = kGetSpecifics.Guard(9399, [&] {
    // The result of the search is not read: its undo resets the set on failure, so a set still
    // null on the next line is the sign that it failed.
    if (!specificElements_) ResearchSpecificElements();
    if (!specificElements_) return kGetSpecifics.Fail(9301);
    for (int index = 0; index < specificElements_->Size(); ++index) {
      void* entry = specificElements_->Get(index);
      if (!entry) return kGetSpecifics.Fail(9302);
      const auto feature = As<QORISpecObject>(EntryObject(entry));
      if (!feature) return kGetSpecifics.Fail(9303);
      specifics.Append(feature);
    }
    return S_OK;
  });
  // The caller gets the whole list or none: if the third entry fails, the two already appended are
  // removed. The set itself stays.
  if (FAILED(result)) specifics.RemoveAll();
  return result;
}

HRESULT QORMfImpactManager::ResearchSpecificElements() {
  // An existing set answers at once even when empty, so a container without such elements is
  // searched only once.
  if (specificElements_) return S_OK;
  return GuardedWithUndo(
      kResearchSpecifics, 9299, [&] { return FindSpecificElements(); },
      [&] {
        // A half-filled set goes: kept, it would answer a later research at once, with no entries.
        firstSpecs_.RemoveAll();
        secondSpecs_.RemoveAll();
        names_.RemoveAll();
        specificElements_.reset();
      });
}

HRESULT QORMfImpactManager::FindSpecificElements() {
  // Only the first selected feature is used, to reach the container whose members are searched.
  const QORISpecObject_var first = FirstFeatureOf(selected_, kResearchSpecifics, 9200);
  if (!first) return E_FAIL;
  const QORIContainer_var container = first->GetFeatContainer();
  if (!container) return kResearchSpecifics.Fail(9206);
  const QORListValQORBaseUnknown_var members = container->ListMembers("QORISpecificElement");
  // The set is made before the loop, so that a container with no members still ends with an empty
  // set, which counts as a finished search.
  specificElements_ = NewSet(members.Size());
  for (const QORBaseUnknown_var& member : members) {
    if (!member) return kResearchSpecifics.Fail(9208);
    if (member->IsNull()) return kResearchSpecifics.Fail(9209);
    if (!As<QORISpecObject>(member)) return kResearchSpecifics.Fail(9210);
    if (!As<QORISpecificElement>(member)) return kResearchSpecifics.Fail(9211);
    const auto view = As<QORIExternalView>(member);
    if (!view) return kResearchSpecifics.Fail(9212);
    firstSpecs_.RemoveAll();
    secondSpecs_.RemoveAll();
    view->GetExternalSpecifications(firstSpecs_, secondSpecs_);
    // The second list holds the outputs, as FindOutput reads it in the selector reroute. An
    // element without outputs could not publish a replaced element, so it is passed over without
    // failing the search.
    if (!secondSpecs_.IsEmpty()) specificElements_->Insert(TableKeyOf(member));
  }
  return S_OK;
}

HRESULT QORMfImpactManager::ResearchBridgeFeatures() {
  if (bridges_) return S_OK;
  return GuardedWithUndo(
      kResearchBridges, 9599, [&] { return FindBridgeFeatures(); }, [&] { bridges_.reset(); });
}

HRESULT QORMfImpactManager::FindBridgeFeatures() {
  const QORISpecObject_var first = FirstFeatureOf(selected_, kResearchBridges, 9500);
  if (!first) return E_FAIL;
  QORListValQORISpecObject_var carriers;
  if (FAILED(QORMfRerouteUtils::GetAllNoBRepFeatWithBridgeInPart(first, carriers))) return kResearchBridges.Fail(9506);
  // The set is made only once the carriers were obtained; a null carrier met afterwards makes the
  // undo drop it again.
  bridges_ = NewSet(carriers.Size());
  for (const QORISpecObject_var& carrier : carriers) {
    if (!carrier) return kResearchBridges.Fail(9508);
    bridges_->Insert(TableKeyOf(carrier));
  }
  return S_OK;
}

// There is no early return here, unlike in the two searches above: each call searches again and
// adds to the existing set, and a failure drops that set with its earlier entries.
HRESULT QORMfImpactManager::ResearchExtendedFeatures() {
  return GuardedWithUndo(
      kResearchExtended, 9799, [&] { return FindExtendedFeatures(); }, [&] { extended_.reset(); });
}

HRESULT QORMfImpactManager::FindExtendedFeatures() {
  if (!selected_) return kResearchExtended.Fail(9701);
  QORListValQORISpecObject_var reached;
  // Every selected feature is analysed, not just the first, and the set is touched only after all
  // of them went through.
  for (int index = 0; index < selected_->Size(); ++index) {
    void* entry = selected_->Get(index);
    if (!entry) return kResearchExtended.Fail(9702);
    const QORBaseUnknown_var object = EntryObject(entry);
    if (object->IsNull()) return kResearchExtended.Fail(9703);
    const auto feature = As<QORISpecObject>(object);
    if (!feature) return kResearchExtended.Fail(9704);
    QORMfRerouteUtils::AnalyseSubElem(feature, reached);
  }
  if (!extended_) extended_ = NewSet(reached.Size());
  for (const QORISpecObject_var& feature : reached) {
    if (!feature) return kResearchExtended.Fail(9706);
    const QORBaseUnknown_var object = feature;
    // Only sets already filled exclude anything: if the bridge search has not run, bridges_ is
    // null and a carrier of bridges is inserted here.
    if (IsKeyedIn(specificElements_.get(), object) || IsKeyedIn(bridges_.get(), object)) continue;
    extended_->Insert(TableKeyOf(object));
  }
  return S_OK;
}

HRESULT QORMfImpactManager::ResearchFeatureBreps(QORSysSimpleHashTable* source, QORSysSimpleHashTable* excluded,
                                                 std::unique_ptr<QORSysSimpleHashTable>& found) {
  // The research fills a set of its own, dropped on failure. A set the caller handed in stays the caller's:
  // it receives the entries only once the research succeeded, and a failure leaves it as it was.
  std::unique_ptr<QORSysSimpleHashTable> own;
  const HRESULT result = GuardedWithUndo(
      kResearchBreps, 9899,
      [&] {
        if (!source) return kResearchBreps.Fail(9801);
        own = NewSet(source->Size());
        return FindFeatureBreps(source, excluded, *own);
      },
      [&] { own.reset(); });
  if (FAILED(result)) return result;
  // On success the work has made the set, so own is not null. A caller without a set takes it over
  // whole; otherwise its entries are added to those the caller already had.
  if (!found) {
    found = std::move(own);
    return result;
  }
  for (int index = 0; index < own->Size(); ++index) found->Insert(own->Get(index));
  return result;
}

HRESULT QORMfImpactManager::FindFeatureBreps(QORSysSimpleHashTable* source, QORSysSimpleHashTable* excluded,
                                             QORSysSimpleHashTable& found) {
  for (int index = 0; index < source->Size(); ++index) {
    void* entry = source->Get(index);
    if (!entry) return kResearchBreps.Fail(9803);
    const QORBaseUnknown_var object = EntryObject(entry);
    if (object->IsNull()) return kResearchBreps.Fail(9804);
    const auto attributes = As<QORISpecAttrAccess>(object);
    if (!attributes) return kResearchBreps.Fail(9805);
    QORListValQORBaseUnknown_var users;
    QORMfBRepServices::BRepAnalyseImpact(attributes, users);
    for (const QORBaseUnknown_var& user : users) {
      if (!user) return kResearchBreps.Fail(9806);
      if (user->IsNull()) return kResearchBreps.Fail(9807);
      const auto feature = As<QORISpecObject>(user);
      if (!feature) return kResearchBreps.Fail(9808);
      // From here a user is passed over rather than failing the search: one that is excluded, has
      // no container, lies in a container that is a clip source, or has no father. A null or
      // non-feature user, tested above, ends the whole search instead.
      if (IsKeyedIn(excluded, user)) continue;
      const QORIContainer_var container = feature->GetFeatContainer();
      // The container is tested first because the clip source question is put to its pointer.
      if (!container || QORSpecIsClipSource(container.Get()) == 1 || !feature->GetFather()) continue;
      found.Insert(TableKeyOf(user));
    }
  }
  return S_OK;
}
