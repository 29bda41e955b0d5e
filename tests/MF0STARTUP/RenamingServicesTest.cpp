// Renaming features by the rules of their part, and switching renaming off for a batch.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Workbench/Builder/Part.h"

// The first stands in a body as points do; the second is no mechanical feature, so it has no alias.
QOR_DECLARE_STARTUPS(ZvrRenameTests, {"ZvrRenameTest", "", "", "WbPoint", {}}, {"ZvrRenameUnnamed", "", "", "", {}});

/// Features of these tests are shown by their names.
class ZvrRenameTestAlias : public QORIAlias {
  QOR_CLASS(ZvrRenameTestAlias);

 public:
  // The alias and the feature's name are one value here: both accessors go to the spec object
  // behind Identity(). A rename made through the alias can therefore be read back with GetName(),
  // as the tests below do.
  QORUnicodeString GetAlias() override { return As<QORISpecObject>(Identity())->GetName(); }
  void SetAlias(const QORUnicodeString& alias) override { As<QORISpecObject>(Identity())->SetName(alias); }
};
// The alias is bound to ZvrRenameTest alone. ZvrRenameUnnamed must stay out of this registration,
// because the last test needs a feature that answers no QORIAlias.
QOR_REGISTER(ZvrRenameTestAlias).Kind(2).Extends("ZvrRenameTest").Answers<QORIAlias>();

namespace {

struct Renaming {
  Workbench::Part part;
  // Initialized from `part`, so it has to stay declared after it: members are initialized in the
  // order of their declaration.
  QORIContainer_var container = part.PartFeature()->GetFeatContainer();
  /// A feature of the type in the part's main body, then named.
  QORISpecObject_var Make(const wchar_t* name, const char* type = "ZvrRenameTest") {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", type, type, container);
    EXPECT_TRUE(startUp);
    QORISpecObject_var feature = startUp->Instanciate(QORUnicodeString(), container, 0);
    // SetName follows the insertion and checks nothing, so two features of the body can end up
    // under one name, which is the clash the tests start from.
    EXPECT_EQ(As<QORIDescendants>(part.MainBody())->Append(feature), S_OK);
    feature->SetName(name);
    return feature;
  }
  // Deactivation is not tied to an object and would last into later tests. The destructor lifts it
  // even when a fatal assertion leaves a test early.
  ~Renaming() { QORZvrRenamingServices::ReactivateRenaming(); }
};

}  // namespace

TEST(RenamingServices, AFeatureUnderATakenNameTakesTheNameThePartProposes) {
  Renaming renaming;
  renaming.Make(L"Item.1");
  const auto second = renaming.Make(L"Item.1");
  QORUnicodeString newName;
  // S_FALSE reports a change: Item.1 belongs to the first feature, so the second becomes Item.2.
  // Asked again, Item.2 clashes with nothing, and the answer is S_OK with the output emptied.
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(second, newName), S_FALSE);
  EXPECT_EQ(newName, QORUnicodeString(L"Item.2"));
  EXPECT_EQ(second->GetName(), QORUnicodeString(L"Item.2"));
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(second, newName), S_OK);
  EXPECT_TRUE(newName.IsEmpty());

  QORUnicodeString proposed;
  // Item.1 and Item.2 are both in use by now, so the proposal moves on to number 3.
  EXPECT_EQ(QORZvrRenamingServices::CheckNameProposalForFeature(renaming.Make(L"Other"), L"Item.1", proposed), S_FALSE);
  EXPECT_EQ(proposed, QORUnicodeString(L"Item.3"));
}

TEST(RenamingServices, ADeactivatedRenamingChangesNothingUntilReactivated) {
  Renaming renaming;
  renaming.Make(L"Item.1");
  const auto second = renaming.Make(L"Item.1");
  QORZvrRenamingServices::DeactivateRenaming();
  // Deactivating twice and reactivating once pins that this is a switch and not a counter: the
  // single reactivation below is enough to make renaming work again.
  QORZvrRenamingServices::DeactivateRenaming();
  QORUnicodeString newName = L"untouched";
  // While renaming is off, S_OK leaves the output alone. While it is on, S_OK empties it, as the
  // first test shows.
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(second, newName), S_OK);
  EXPECT_EQ(newName, QORUnicodeString(L"untouched"));
  EXPECT_EQ(QORZvrRenamingServices::CheckNameProposalForFeature(second, L"Item.1", newName), S_OK);
  EXPECT_EQ(second->GetName(), QORUnicodeString(L"Item.1"));
  QORZvrRenamingServices::ReactivateRenaming();
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(second, newName), S_FALSE);
  EXPECT_EQ(second->GetName(), QORUnicodeString(L"Item.2"));
}

TEST(RenamingServices, NoNameToOfferLeavesTheFeatureAsItIs) {
  Renaming renaming;
  const auto unnamed = renaming.Make(L"");
  QORUnicodeString newName = L"stale";
  // S_FALSE does not promise a new name. Here it comes with an emptied output, so a caller has to
  // look at the string before using it.
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(unnamed, newName), S_FALSE);
  EXPECT_TRUE(newName.IsEmpty());
  EXPECT_TRUE(unnamed->GetName().IsEmpty());
}

TEST(RenamingServices, FeaturesWithoutAnAliasOrOutsideAPartAreRefused) {
  Renaming renaming;
  QORUnicodeString name;
  const QORISpecObject_var plain =
      FindStartUp("QORISpecObject", "ZvrRenameUnnamed", "ZvrRenameUnnamed", renaming.container);
  ASSERT_TRUE(plain);
  EXPECT_EQ(
      QORZvrRenamingServices::CheckAndChangeFeatureName(plain->Instanciate(L"Plain", renaming.container, 0), name),
      E_FAIL);
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(QORISpecObject_var(), name), E_FAIL);
  EXPECT_EQ(QORZvrRenamingServices::CheckNameProposalForFeature(QORISpecObject_var(), L"Any", name), E_FAIL);
  // This container belongs to no part, while the feature has the type that does carry an alias.
  // What is left to cause the refusal is the lack of a part.
  const auto loose = QORMake<QORFeatCont>("QORFeatCont");
  const QORISpecObject_var outside(loose->CreateFeature(QORLateType::Intern("ZvrRenameTest")).Get());
  EXPECT_EQ(QORZvrRenamingServices::CheckNameProposalForFeature(outside, L"Any", name), E_FAIL);
  // No Part looks after this container, so the test closes it itself, after the last use of the
  // feature created in it.
  loose->Close();
}
