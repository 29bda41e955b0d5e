// The impact manager that a part's container holds while a replace is prepared: one at a time, and the sets
// of features it fills once each.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORSysSimpleHashTable.h"
#include "Kivaform/QORMfReroute/QORIZvrBrepImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfImpactManager.h"
#include "Workbench/Builder/Part.h"

namespace {

// Features are looked up by their implementation pointer, the same key the tests insert. A null
// table counts as not holding the feature, but the feature itself is dereferenced and must not be
// null.
bool Holds(const QORSysSimpleHashTable* table, const QORISpecObject_var& feature) {
  return table && table->Locate(feature->GetImpl(0));
}

/// A pad with a reference on its top face, and a line nothing leans on.
struct PadWithReference {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Reference top;
  // The point (50, 25, 20) is the middle of the top face of a pad that is 100 by 50 and 20 high.
  PadWithReference() {
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
  }
  QORIZvrBrepImpactManager_var Holder() const { return As<QORIZvrBrepImpactManager>(pad.Spec()->GetFeatContainer()); }
};

}  // namespace

TEST(ImpactManager, TheContainerHoldsOneManagerAtATime) {
  PadWithReference fixture;
  const auto holder = fixture.Holder();
  ASSERT_TRUE(holder);
  // This address is only compared, never dereferenced. It differs from null, so the test can tell
  // an argument left alone from one reset to null.
  QORMfImpactManager* manager = reinterpret_cast<QORMfImpactManager*>(0x1);
  EXPECT_EQ(holder->GetImpactManager(manager), E_FAIL);
  EXPECT_EQ(manager, reinterpret_cast<QORMfImpactManager*>(0x1)) << "left untouched";
  EXPECT_EQ(holder->CreateImpactManager(), S_OK);
  QORMfImpactManager* first = nullptr;
  ASSERT_EQ(holder->GetImpactManager(first), S_OK);
  ASSERT_NE(first, nullptr);
  // S_FALSE is a success code in the HRESULT sense: a manager was already there and stays. A
  // caller that compares with S_OK alone would take this for a failure.
  EXPECT_EQ(holder->CreateImpactManager(), S_FALSE);
  QORMfImpactManager* again = nullptr;
  holder->GetImpactManager(again);
  EXPECT_EQ(again, first) << "the first one is kept";
  // The pad and the line lead to the same container, so a manager created through one of them is
  // also the one reached through the other.
  EXPECT_EQ(As<QORIZvrBrepImpactManager>(fixture.line.Spec()->GetFeatContainer()), holder) << "one per container";
  EXPECT_EQ(holder->ReleaseImpactManager(), S_OK);
  // After the release, the pointers fetched before must not be used any more; the variable serves
  // here only as an output argument.
  EXPECT_EQ(holder->GetImpactManager(again), E_FAIL);
  // Releasing when nothing is held succeeds too, so cleaning up needs no check beforehand.
  EXPECT_EQ(holder->ReleaseImpactManager(), S_OK);
}

TEST(ImpactManager, InitPutsTheFeatureInBothSetsOnceOnly) {
  PadWithReference fixture;
  const auto manager = QORMake<QORMfImpactManager>();
  constexpr const char* text = "Erreur QORMfImpactManager::Init;";
  QORBreadcrumbRecorder recorder;
  // The refusal of a null feature does not use up the manager: the same one is initialised with
  // success just below.
  EXPECT_EQ(manager->Init(QORISpecObject_var(), static_cast<QORMfReplaceContext>(0)), E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, text));

  ASSERT_EQ(manager->Init(fixture.pad.Spec(), static_cast<QORMfReplaceContext>(3)), S_OK);
  QORSysSimpleHashTable *selected = nullptr, *impacted = nullptr;
  manager->Get_SelectedFeats(selected);
  manager->Get_ImpactedFeats(impacted);
  EXPECT_TRUE(Holds(selected, fixture.pad.Spec()));
  EXPECT_TRUE(Holds(impacted, fixture.pad.Spec()));
  // The context starts at zero, so the 3 read back can only come from the manager.
  QORMfReplaceContext context{};
  manager->Get_Context(context);
  EXPECT_EQ(context, 3);

  // The second Init does more than refuse: it also drops the sets filled by the first. The table
  // pointers fetched above are therefore fetched again, and come back null.
  EXPECT_EQ(manager->Init(fixture.pad.Spec(), static_cast<QORMfReplaceContext>(0)), E_FAIL);
  EXPECT_TRUE(recorder.Has(9003, text));
  manager->Get_SelectedFeats(selected);
  manager->Get_ImpactedFeats(impacted);
  EXPECT_EQ(selected, nullptr);
  EXPECT_EQ(impacted, nullptr);
}

TEST(ImpactManager, InitWithListTakesTheSelectionAsImpactedWhenNoneIsGiven) {
  PadWithReference fixture;
  constexpr const char* text = "Erreur QORMfImpactManager::InitWithList;";
  const auto context = static_cast<QORMfReplaceContext>(0);
  // The list of impacted features is passed as an empty list, not as a null pointer; that is the
  // case in which the selection stands in for it.
  QORListValQORBaseUnknown_var selected{fixture.pad.Spec(), fixture.line.Spec()}, none;
  QORBreadcrumbRecorder recorder;

  const auto manager = QORMake<QORMfImpactManager>();
  ASSERT_EQ(manager->InitWithList(&selected, &none, context), S_OK);
  QORSysSimpleHashTable* impacted = nullptr;
  manager->Get_ImpactedFeats(impacted);
  ASSERT_NE(impacted, nullptr);
  // Both selected features, the pad and the line, are now in the impacted set as well.
  EXPECT_EQ(impacted->Size(), 2);
  EXPECT_TRUE(Holds(impacted, fixture.line.Spec()));

  struct Case {
    QORListValQORBaseUnknown_var selected, impacted;
    int code;
  };
  // A bare object that is no feature, used to make the conversion of a list entry fail.
  const QORBaseUnknown_var noFeature = QORMake<QORBaseUnknown>();
  // The refusals are an empty selection, a selection with an object that is no feature, and a good
  // selection with such an object among the impacted ones. The last shows that the selected set
  // goes too, even though its own list was valid.
  for (const Case& refused : {Case{{}, {}, 9102}, Case{{noFeature}, {}, 9104}, Case{selected, {noFeature}, 9108}}) {
    // Each case gets a new manager, since one that is already initialised would be refused for
    // that reason.
    const auto other = QORMake<QORMfImpactManager>();
    // The cases are const while the call takes the addresses of modifiable lists, so it works on a
    // copy.
    Case copy = refused;
    EXPECT_EQ(other->InitWithList(&copy.selected, &copy.impacted, context), E_FAIL);
    EXPECT_TRUE(recorder.Has(refused.code, text)) << refused.code;
    QORSysSimpleHashTable* left = nullptr;
    other->Get_SelectedFeats(left);
    EXPECT_EQ(left, nullptr) << refused.code << ": both sets go on a failure";
  }
  // A missing list has its own code, 9101, apart from the 9102 of an empty one, and it is recorded
  // even though this manager is already filled.
  EXPECT_EQ(manager->InitWithList(nullptr, &none, context), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, text));
}

TEST(ImpactManager, SpecificElementsAndBridgesAreResearchedOnceFromTheSelection) {
  PadWithReference fixture;
  const auto manager = QORMake<QORMfImpactManager>();
  QORBreadcrumbRecorder recorder;
  // Each research starts from the selection, so before Init it fails, and each method records a
  // code of its own.
  EXPECT_EQ(manager->ResearchSpecificElements(), E_FAIL) << "nothing selected yet";
  EXPECT_TRUE(recorder.Has(9201, "Erreur QORMfImpactManager::ResearchSpecificElements;"));
  EXPECT_EQ(manager->ResearchBridgeFeatures(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9501, "Erreur QORMfImpactManager::ResearchBridgeFeatures;"));
  // The pad is put in beforehand to show that the list is emptied even when the call fails.
  QORListValQORISpecObject_var specifics{fixture.pad.Spec()};
  EXPECT_EQ(manager->GetSpecificElements(specifics), E_FAIL);
  EXPECT_TRUE(recorder.Has(9301, "Erreur QORMfImpactManager::GetSpecificElements;"));
  EXPECT_TRUE(specifics.IsEmpty());

  ASSERT_EQ(manager->Init(fixture.pad.Spec(), static_cast<QORMfReplaceContext>(0)), S_OK);
  // No research has succeeded up to this point. The set read below exists all the same, so asking
  // for the elements is enough to have them researched.
  EXPECT_EQ(manager->GetSpecificElements(specifics), S_OK);
  EXPECT_TRUE(specifics.IsEmpty()) << "a workbench part has no specific element";
  QORSysSimpleHashTable *first = nullptr, *second = nullptr;
  manager->Get_SEFeats(first);
  ASSERT_NE(first, nullptr);
  // Repeating the research succeeds but does not rebuild the set; the comparison is on the address
  // of the table, not on its content.
  EXPECT_EQ(manager->ResearchSpecificElements(), S_OK);
  manager->Get_SEFeats(second);
  EXPECT_EQ(first, second) << "researched once";
  EXPECT_EQ(manager->ResearchBridgeFeatures(), S_OK);
  manager->Get_BridgeFeats(first);
  // A research that finds nothing still leaves a table, of size 0. A null table, as for the last
  // getter here, means that the set was never filled.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Size(), 0);
  manager->Get_FBFeats(second);
  EXPECT_EQ(second, nullptr) << "nothing fills it";
}

TEST(ImpactManager, TheExtendedSetHoldsWhatTheSelectionComesFrom) {
  PadWithReference fixture;
  const auto manager = QORMake<QORMfImpactManager>();
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager->ResearchExtendedFeatures(), E_FAIL);
  EXPECT_TRUE(recorder.Has(9701, "Erreur QORMfImpactManager::ResearchExtendedFeatures;"));
  ASSERT_EQ(manager->Init(fixture.pad.Spec(), static_cast<QORMfReplaceContext>(0)), S_OK);
  ASSERT_EQ(manager->ResearchExtendedFeatures(), S_OK);
  QORSysSimpleHashTable* extended = nullptr;
  manager->Get_ExtendedFeats(extended);
  ASSERT_NE(extended, nullptr);
  // The selected pad belongs to its own extended set. The line lies in the same part, but the pad
  // does not come from it.
  EXPECT_TRUE(Holds(extended, fixture.pad.Spec()));
  EXPECT_FALSE(Holds(extended, fixture.line.Spec()));
}

TEST(ImpactManager, FeatureBRepsAreTheReferencesOnTheSourceOutsideTheExcludedSet) {
  PadWithReference fixture;
  // The manager is not initialised here: this research works on the sets it is handed, not on the
  // selection.
  const auto manager = QORMake<QORMfImpactManager>();
  QORSysSimpleHashTable source(2, QORSimpleHashIt, QORSimpleHashCompare);
  source.Insert(fixture.pad.Spec()->GetImpl(0));
  source.Insert(fixture.line.Spec()->GetImpl(0));
  // A null pointer goes in, so the call allocates the set and the caller becomes its owner.
  std::unique_ptr<QORSysSimpleHashTable> found;
  ASSERT_EQ(manager->ResearchFeatureBreps(&source, nullptr, found), S_OK);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(Holds(found.get(), fixture.top.Spec()));
  EXPECT_FALSE(Holds(found.get(), fixture.line.Spec()));

  QORSysSimpleHashTable excluded(1, QORSimpleHashIt, QORSimpleHashCompare);
  excluded.Insert(fixture.top.Spec()->GetImpl(0));
  // The set is dropped before the next call, because a research adds to a set it is given and the
  // reference found above would still be in it.
  found.reset();
  ASSERT_EQ(manager->ResearchFeatureBreps(&source, &excluded, found), S_OK);
  // With its only reference excluded the research still succeeds and gives back a set, not a null
  // pointer.
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(Holds(found.get(), fixture.top.Spec()));

  QORBreadcrumbRecorder recorder;
  found.reset();
  EXPECT_EQ(manager->ResearchFeatureBreps(nullptr, nullptr, found), E_FAIL);
  EXPECT_TRUE(recorder.Has(9801, "Erreur QORMfImpactManager::ResearchFeatureBreps;"));
  EXPECT_EQ(found, nullptr);
}

TEST(ImpactManager, AFailedResearchIntoTheCallersOwnSetLeavesThatSetAsItWas) {
  PadWithReference fixture;
  const auto manager = QORMake<QORMfImpactManager>();
  const QORBaseUnknown_var noFeature = QORMake<QORBaseUnknown>();
  QORSysSimpleHashTable source(2, QORSimpleHashIt, QORSimpleHashCompare);
  source.Insert(fixture.pad.Spec()->GetImpl(0));
  // The pad alone would bring in its reference, while this object makes the research fail.
  // Whatever was found along the way must not reach the caller's set.
  source.Insert(noFeature->GetImpl(0));
  auto found = std::make_unique<QORSysSimpleHashTable>(2, QORSimpleHashIt, QORSimpleHashCompare);
  found->Insert(fixture.line.Spec()->GetImpl(0));
  // The address is kept to check that the pointer still owns the same table, not a replacement
  // with equal content.
  const QORSysSimpleHashTable* own = found.get();
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager->ResearchFeatureBreps(&source, nullptr, found), E_FAIL);
  EXPECT_TRUE(recorder.Has(9805, "Erreur QORMfImpactManager::ResearchFeatureBreps;"));
  ASSERT_EQ(found.get(), own) << "the caller keeps its set";
  EXPECT_EQ(own->Size(), 1);
  EXPECT_TRUE(Holds(own, fixture.line.Spec()));
  EXPECT_FALSE(Holds(own, fixture.top.Spec())) << "nothing of the failed research stays";

  // A research that succeeds adds to the caller's set.
  QORSysSimpleHashTable padOnly(1, QORSimpleHashIt, QORSimpleHashCompare);
  padOnly.Insert(fixture.pad.Spec()->GetImpl(0));
  // The same call on the same set, now without the object that is no feature: the line put in by
  // the caller stays and the reference joins it.
  ASSERT_EQ(manager->ResearchFeatureBreps(&padOnly, nullptr, found), S_OK);
  EXPECT_EQ(found.get(), own);
  EXPECT_TRUE(Holds(own, fixture.line.Spec()));
  EXPECT_TRUE(Holds(own, fixture.top.Spec()));
}
