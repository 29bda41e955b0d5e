// Duplicators: their lists, their name, and how the paste management of a document keeps them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/CopyPaste/QORIPrtContCCPManagement.h"
#include "Host/Product/QORIUdfInstantiate.h"
#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"
#include "Kivaform/QORZvrServices/QORZvrDuplicateObjectServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

QORZvrDuplicateObject_var NewDuplicator() { return QORMake<QORZvrDuplicateObject>(); }

/// The number after the last "." of a duplicator's name.
int NumberOf(const QORZvrDuplicateObject& duplicator) {
  const std::string name = duplicator.GetDuplicatorAlias().ConvertToChar();
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? -1 : std::stoi(name.substr(dot + 1));
}

struct PadPart {
  Workbench::Part part;
  Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(sketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);

  /// A duplicator of the pad and its sketch.
  QORZvrDuplicateObject_var Duplicator() {
    auto duplicator = NewDuplicator();
    QORListValQORISpecObject_var group{sketch.Spec(), pad.Spec()};
    duplicator->SetListToDuplicate(&group);
    return duplicator;
  }
};

}  // namespace

TEST(Duplicator, IsNamedAfterTheCatalogLabelAndTheNumberOfDuplicatorsMade) {
  const auto first = NewDuplicator();
  const auto second = NewDuplicator();
  EXPECT_EQ(NumberOf(*second), NumberOf(*first) + 1);
  EXPECT_EQ(std::string(first->GetDuplicatorAlias().ConvertToChar()).rfind("Duplicate.", 0), 0u);

  const auto alias = As<QORIAlias>(first);
  ASSERT_TRUE(alias) << "the alias extension sits on the duplicator's late type";
  EXPECT_EQ(alias->GetAlias(), first->GetDuplicatorAlias());
  alias->SetAlias(QORUnicodeString("Copy of the flange"));
  EXPECT_EQ(first->GetDuplicatorAlias(), QORUnicodeString("Copy of the flange"));
}

TEST(Duplicator, KeepsItsGroupInputsAndRolesAsCopies) {
  PadPart fixture;
  auto duplicator = NewDuplicator();
  EXPECT_TRUE(duplicator->IsEmpty());
  EXPECT_EQ(duplicator->GetListToDuplicate(), nullptr);
  QORListValQORISpecObject_var extra{fixture.pad.Spec()};
  duplicator->AddListToDuplicate(&extra);
  EXPECT_EQ(duplicator->GetListToDuplicate(), nullptr) << "nothing is added without a list";

  const QORListValQORBaseUnknown_var objects{fixture.sketch.Spec(), QORMake<QORZvrDuplicateObject>()};
  duplicator->SetListToDuplicate(&objects);
  auto listed = duplicator->GetListToDuplicate();
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->Size(), 2);
  EXPECT_FALSE((*listed)[2]) << "an object that is no feature is kept as null";

  duplicator->SetListToDuplicate(static_cast<const QORListValQORISpecObject_var*>(nullptr));
  EXPECT_TRUE(duplicator->IsEmpty()) << "a new list replaces the old one";
  QORListValQORISpecObject_var group{fixture.sketch.Spec(), fixture.pad.Spec()};
  duplicator->SetListToDuplicate(&group);
  duplicator->AddListToDuplicate(&extra);
  EXPECT_EQ(duplicator->GetListToDuplicate()->Size(), 2) << "a feature already listed is not listed twice";

  int count = -1;
  duplicator->GetInputsNumber(count);
  EXPECT_EQ(count, 0);
  const QORListValQORBaseUnknown_var inputs{fixture.part.MainBody()};
  const QORListValQORUnicodeString roles{QORUnicodeString("Support")};
  duplicator->SetListInputs(&inputs);
  duplicator->SetListInputsRole(&roles);
  duplicator->SetListInputs(nullptr);
  duplicator->GetInputsNumber(count);
  EXPECT_EQ(count, 1);
  duplicator->SetInputRole(1, QORUnicodeString("Plane"));
  duplicator->SetInputRole(2, QORUnicodeString("Outside"));
  QORUnicodeString role;
  duplicator->GetInputRole(1, role);
  EXPECT_EQ(role, QORUnicodeString("Plane"));
  duplicator->GetInputRole(2, role);
  EXPECT_EQ(role, QORUnicodeString());
  QORBaseUnknown_var input;
  duplicator->GetInput(1, input);
  EXPECT_EQ(input, inputs[1]);
  duplicator->GetInput(0, input);
  EXPECT_FALSE(input);
  ASSERT_TRUE(duplicator->GetListInputsRole());
  EXPECT_EQ((*duplicator->GetListInputsRole())[1], QORUnicodeString("Plane"));

  const QORUnicodeString alias = duplicator->GetDuplicatorAlias();
  duplicator->Reset();
  EXPECT_TRUE(duplicator->IsEmpty());
  EXPECT_EQ(duplicator->GetListInputs(), nullptr);
  EXPECT_EQ(duplicator->GetListInputsRole(), nullptr);
  EXPECT_EQ(duplicator->GetDuplicatorAlias(), alias);
}

TEST(Duplicator, TheDocumentKeepsItsDuplicatorsUntilTheyAreRemoved) {
  PadPart fixture;
  auto duplicator = fixture.Duplicator();
  EXPECT_EQ(QORZvrDuplicateObjectServices::GetDocumentFromDuplicator(duplicator.Get()), fixture.part.Document());
  EXPECT_EQ(QORZvrDuplicateObjectServices::GetDuplicatorsFromDocument(fixture.part.Document()), nullptr);
  EXPECT_EQ(QORZvrDuplicateObjectServices::RemoveDuplicatorFromContainer(duplicator.Get()), E_FAIL)
      << "no paste management keeps it yet";

  ASSERT_EQ(QORZvrDuplicateObjectServices::AddDuplicatorInDocument(duplicator.Get()), S_OK);
  QORIPrtContCCPManagement_var manager;
  duplicator->GetPrtContainer(manager);
  EXPECT_TRUE(manager);
  auto kept = QORZvrDuplicateObjectServices::GetDuplicatorsFromDocument(fixture.part.Document());
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->Size(), 1);
  EXPECT_EQ((*kept)[1], duplicator);
  auto all = QORZvrDuplicateObjectServices::GetAllListOfDuplicators();
  ASSERT_TRUE(all);
  EXPECT_TRUE(all->Locate(duplicator));

  EXPECT_EQ(manager->RemoveDuplicator(NewDuplicator().Get()), 1) << "a duplicator it does not keep";
  EXPECT_EQ(QORZvrDuplicateObjectServices::RemoveDuplicatorFromContainer(duplicator.Get()), S_OK);
  EXPECT_EQ(QORZvrDuplicateObjectServices::GetDuplicatorsFromDocument(fixture.part.Document()), nullptr);
  EXPECT_EQ(QORZvrDuplicateObjectServices::RemoveDuplicatorFromContainer(duplicator.Get()), E_FAIL);
}

TEST(Duplicator, APasteManagementThatNeverKeptOneRefusesToRemoveOne) {
  PadPart fixture;
  const auto management = As<QORIPrtContCCPManagement>(fixture.part.PartFeature()->GetFeatContainer());
  ASSERT_TRUE(management);
  auto duplicator = fixture.Duplicator();
  EXPECT_EQ(management->RemoveDuplicator(duplicator.Get()), E_FAIL);
  EXPECT_EQ(management->AddDuplicator(nullptr), E_FAIL);
  EXPECT_EQ(management->GetDuplicators(), nullptr);
  EXPECT_EQ(management->RemoveDuplicator(duplicator.Get()), S_FALSE) << "its list is made, without the duplicator";
}

TEST(Duplicator, APasteManagementKeepsAnObjectOnceAndMissesANullOne) {
  PadPart fixture;
  const auto management = As<QORIPrtContCCPManagement>(fixture.part.PartFeature()->GetFeatContainer());
  ASSERT_TRUE(management);
  auto duplicator = fixture.Duplicator();
  QORBaseUnknown* other = fixture.pad.Spec().Get();
  ASSERT_EQ(management->AddDuplicator(duplicator.Get()), S_OK);
  ASSERT_EQ(management->AddDuplicator(duplicator.Get()), S_OK);
  EXPECT_EQ(management->RemoveDuplicator(nullptr), S_FALSE) << "a null object is looked for, not refused";
  EXPECT_EQ(management->AddDuplicator(other), S_OK) << "any object may be kept";

  const auto kept = management->GetDuplicators();
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->Size(), 2) << "the duplicator added twice is kept once";
  EXPECT_EQ((*kept)[1], duplicator);
  EXPECT_EQ((*kept)[2], QORBaseUnknown_var(other));

  EXPECT_EQ(management->RemoveDuplicator(other), S_OK);
  EXPECT_EQ(management->RemoveDuplicator(duplicator.Get()), S_OK);
  EXPECT_EQ(management->RemoveDuplicator(duplicator.Get()), S_FALSE);
  EXPECT_EQ(management->GetDuplicators(), nullptr);
}

TEST(Duplicator, TheDocumentDropsADuplicatorOnceOneOfItsFeaturesIsDeleted) {
  PadPart fixture;
  auto kept = NewDuplicator();
  QORListValQORISpecObject_var pad{fixture.pad.Spec()};
  kept->SetListToDuplicate(&pad);
  auto dropped = NewDuplicator();
  QORListValQORISpecObject_var pocket{fixture.pocket.Spec()};
  dropped->SetListToDuplicate(&pocket);
  ASSERT_EQ(QORZvrDuplicateObjectServices::AddDuplicatorInDocument(kept.Get()), S_OK);
  ASSERT_EQ(QORZvrDuplicateObjectServices::AddDuplicatorInDocument(dropped.Get()), S_OK);

  fixture.part.Remove(fixture.pocket);
  const auto listed = QORZvrDuplicateObjectServices::GetDuplicatorsFromDocument(fixture.part.Document());
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->Size(), 1);
  EXPECT_EQ((*listed)[1], kept);
  QORIPrtContCCPManagement_var manager;
  dropped->GetPrtContainer(manager);
  EXPECT_FALSE(manager) << "the dropped duplicator forgets who kept it";
}

TEST(Duplicator, ServicesRefuseANullOrEmptyDuplicator) {
  EXPECT_FALSE(QORZvrDuplicateObjectServices::GetDocumentFromDuplicator(nullptr));
  EXPECT_EQ(QORZvrDuplicateObjectServices::AddDuplicatorInDocument(nullptr), E_FAIL);
  EXPECT_EQ(QORZvrDuplicateObjectServices::RemoveDuplicatorFromContainer(nullptr), E_FAIL);
  auto empty = NewDuplicator();
  EXPECT_FALSE(QORZvrDuplicateObjectServices::GetDocumentFromDuplicator(empty.Get()));
  EXPECT_EQ(QORZvrDuplicateObjectServices::AddDuplicatorInDocument(empty.Get()), E_FAIL);
}

TEST(Duplicator, ItsInstantiationFindsTheInputsOfItsGroupAndKeepsThemWithTheirRoles) {
  PadPart fixture;
  fixture.part.Update();
  const auto fillet = fixture.part.Fillet({fixture.pad.EdgeAt({50, 0, 20})}, 2);
  struct Case {
    QORListValQORISpecObject_var group;
    QORBaseUnknown_var input;
    const char* role;
  };
  const QORISpecObject_var edge = fillet.Spec()->ListComponents("QORIMfBRep")[1];
  for (const Case& tried : {Case{{fixture.pad.Spec(), fillet.Spec()}, fixture.sketch.Spec(), Workbench::kProfile},
                            Case{{fillet.Spec()}, edge, Workbench::kEdges}}) {
    const auto duplicator = NewDuplicator();
    duplicator->SetListToDuplicate(&tried.group);
    const auto instantiation = As<QORIUdfInstantiate>(duplicator);
    ASSERT_TRUE(instantiation);
    QORListValQORISpecObject_var inputs;
    QORListValQORUnicodeString roles;
    ASSERT_EQ(instantiation->GetOldInputs(inputs, roles), S_OK);
    const QORListValQORBaseUnknown_var expected{tried.input};
    const QORListValQORUnicodeString expectedRoles{QORUnicodeString(tried.role)};
    EXPECT_EQ(inputs.Size(), 1);
    EXPECT_EQ(roles, expectedRoles);
    const auto kept = duplicator->GetListInputs();
    const auto keptRoles = duplicator->GetListInputsRole();
    ASSERT_TRUE(kept && keptRoles);
    EXPECT_EQ(*kept, expected) << tried.role;
    EXPECT_EQ(*keptRoles, expectedRoles);
  }
}
