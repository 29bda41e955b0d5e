// The upgrade of body instances of documents saved by the release without lists of imports, and the freeze
// of an internal import's result.

#include <gtest/gtest.h>

#include "Host/Documents/QORContainer.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORIUpgrade.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Import/QORIZviResultFreeze.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORMfImport/QORIMfInternalImportFactory.h"
#include "Kivaform/QORMfImport/QORMfPrtToolUpgrade.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaths.h"

namespace {

// The stored flag is compared with this text character by character, case included, so it must not
// be reworded or tidied.
const wchar_t* const kRelease = L"Part KVL1 WEEK 52 livraison 19 decembre";

using QORTestSupport::PathOf;

// Follows a single-valued link by attribute name. A feature without attribute access or without
// that key gives an empty handle instead of an error.
QORISpecObject_var Link(const QORISpecObject_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const QORISpecAttrKey_var key = access ? access->GetAttrKey(name) : QORISpecAttrKey_var();
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

struct ToolUpgrade : ::testing::Test {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(10, 10), 10);
  QORContainer* container = part.Document()->Container("QORPrtCont").Get();

  void SetUp() override { part.Update(); }
  // The new list replaces the stored one: after two flags and then one, the container ends up with
  // just the one.
  void Flags(std::initializer_list<const wchar_t*> texts) {
    QORListValQORUnicodeString flags;
    for (const wchar_t* text : texts) flags.Append(QORUnicodeString(text));
    container->SetStoredProjectFlags(flags);
  }
  QORISpecObject_var Instance() {
    return part.MainBody()->Instanciate(QORUnicodeString(L"Body.2"), QORIContainer_var(container), 0);
  }
};

TEST_F(ToolUpgrade, OnlyTheReleasesOneFlagCountsAndTheAnswerIsKeptForTheContainer) {
  // The release's text is present, but beside another flag; the answer is 1 only when it stands
  // alone.
  Flags({kRelease, L"Another flag"});
  EXPECT_EQ(QORMfPrtToolUpgrade::HasUpgradeFlag(container), 0);
  Flags({kRelease});
  EXPECT_EQ(QORMfPrtToolUpgrade::HasUpgradeFlag(container), 0) << "the first answer for the container is kept";

  Workbench::Part other;
  auto* otherContainer = other.Document()->Container("QORPrtCont").Get();
  QORListValQORUnicodeString almost;
  almost.Append(QORUnicodeString(L"Part KVL1 WEEK 52 livraison 19 Decembre"));
  otherContainer->SetStoredProjectFlags(almost);
  EXPECT_EQ(QORMfPrtToolUpgrade::HasUpgradeFlag(otherContainer), 0) << "every character counts";
  // The answer is remembered for the container asked last. Asking about the other one displaced
  // it, so the flags set above are read only now and the answer turns from 0 to 1.
  EXPECT_EQ(QORMfPrtToolUpgrade::HasUpgradeFlag(container), 1) << "another container was asked in between";
}

TEST(ToolUpgradeOfParts, AContainerMadeAfterTheOneAskedLastIsExaminedAfresh) {
  // Each part goes before the next is made, so that a container may take the place of the one before it.
  for (const bool flagged : {true, false, true, false}) {
    // The part dies at the end of each pass, so the next container may get the same address. An
    // answer remembered by address alone would then be the previous one, and as the flag
    // alternates, that answer would be wrong.
    Workbench::Part part;
    auto* container = part.Document()->Container("QORPrtCont").Get();
    QORListValQORUnicodeString flags;
    if (flagged) flags.Append(QORUnicodeString(kRelease));
    container->SetStoredProjectFlags(flags);
    EXPECT_EQ(QORMfPrtToolUpgrade::HasUpgradeFlag(container), flagged ? 1 : 0) << container;
  }
}

TEST_F(ToolUpgrade, AnInstanceOfABodyGetsTheListOfImportsAndAnInputOnItsReferencesResult) {
  // The flag is set before anything asks about this container, because its first answer is the one
  // that is kept.
  Flags({kRelease});
  EXPECT_FALSE(As<QORIUpgrade>(part.MainBody())) << "the main body is no instance";
  const QORISpecObject_var instance = Instance();
  ASSERT_TRUE(instance);
  const auto upgrade = As<QORIUpgrade>(instance);
  ASSERT_TRUE(upgrade);
  EXPECT_EQ(upgrade->Upgrade(QORBaseUnknown_var(), 0), S_OK);

  const QORISpecObject_var shapeFeatureBody = As<QORIMechanicalTool>(instance)->GetFirstShapeFeature();
  const auto access = As<QORISpecAttrAccess>(instance);
  const QORISpecAttrKey_var list = access->GetAttrKey("ListOfImports");
  ASSERT_TRUE(list);
  // The upgrade leaves a list with one entry, and that entry is the instance's own first shape
  // feature.
  ASSERT_EQ(access->GetListSize(list), 1);
  ASSERT_TRUE(shapeFeatureBody);
  EXPECT_EQ(access->GetSpecObject(list, 1), shapeFeatureBody);
  const auto partAccess = As<QORISpecAttrAccess>(part.PartFeature());
  const QORISpecAttrKey_var inputs = QORKeySetKivo::GetKeyMechanicalPartExternalPartInputs(partAccess);
  ASSERT_EQ(partAccess->GetListSize(inputs), 1) << "the part holds one new input";
  const auto input = As<QORISpecAttrAccess>(partAccess->GetSpecObject(inputs, 1));
  // The input made by the upgrade lives in the part and points at the result of the main body,
  // which is the reference of the instance.
  EXPECT_EQ(input->GetExternalObject(QORKeySetKivo::GetKeyMfInputPrdInput(input)), Link(part.MainBody(), "ResultOUT"))
      << "on the reference body's result";
}

/// A point of a geometrical set copied with link in its own part and in another part.
struct ResultFreeze : ::testing::Test {
  Workbench::Part part, other;
  Workbench::Feature set = part.NewGeometricalSet();
  // The comma expression runs WorkIn between two member initialisers, so that the point declared
  // next is created inside the set. Moving this member changes where the point goes.
  bool inSet = (part.WorkIn(set), true);
  Workbench::Feature point = part.Point({1, 2, 3});
  void SetUp() override {
    part.Update();
    other.Update();
  }
  // The source is the same point each time; only the receiving part changes. Given its own part
  // the factory makes an internal import, and given another part an external one.
  QORISpecObject_var CopyIn(Workbench::Part& into) {
    const auto factory = As<QORIMfInternalImportFactory>(into.Document()->Container("QORPrtCont"));
    return factory->CreateImportFromGeometricalElement(PathOf({part.PartFeature().Get(), point.Spec().Get()}).Get(), 1,
                                                       1, PathOf({into.PartFeature().Get()}).Get(), 1);
  }
};

TEST_F(ResultFreeze, AnInternalImportFreezesThroughItsInputAndFollowsAgainOnceUnfrozen) {
  const QORISpecObject_var internal = CopyIn(part), external = CopyIn(other);
  ASSERT_TRUE(internal && external);
  EXPECT_FALSE(As<QORIZviResultFreeze>(external)) << "only an import of its own part is frozen";
  const auto freeze = As<QORIZviResultFreeze>(internal);
  ASSERT_TRUE(freeze);
  EXPECT_EQ(freeze->IsFrozen(), 0);
  EXPECT_EQ(freeze->Freeze(), S_OK);
  EXPECT_EQ(freeze->IsFrozen(), 1);
  // The state is looked up on the import's input, not on the import, because that is where
  // freezing acts. The same input is asked again after Unfreeze.
  const QORISpecObject_var input = Link(internal, "FromExternalSpecification");
  EXPECT_EQ(input->IsInactive(), 1) << "a frozen input is inactive";
  EXPECT_EQ(freeze->Unfreeze(), S_OK);
  EXPECT_EQ(freeze->IsFrozen(), 0);
  EXPECT_EQ(input->IsInactive(), 0);
}

}  // namespace
