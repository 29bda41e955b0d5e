// The children manager of the part, its bodies and sets: insertions in families, unique roles, positions,
// listings, roles, and the refusals by the father's rules and by documents.

#include <functional>
#include <vector>

#include "Host/Features/QORINewDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"
#include "tests/MF0ROOT/NewPartFixture.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;

// Gives each test a new part, its main body and the part's children manager as the concrete class.
// The manager of the body is fetched with Of where a test needs a second father.
class RootDescendants : public NewPart {
 protected:
  void SetUp() override {
    NewPart::SetUp();
    part_ = CreatePart();
    ASSERT_TRUE(part_);
    body_ = As<QORISpecObject>(As<QORIPrtPart>(part_)->GetMainTool());
    children_ = Of(part_);
    ASSERT_TRUE(children_);
  }
  // The set is made without a father, so a test decides how, where and under which father it is
  // inserted.
  QORISpecObject_var Set(const wchar_t* name) { return Make("Open_body", "WFSTool", name); }
  // Goes from the interface to the concrete class, which has members that the tests call directly.
  // The handle is empty when the father does not answer the interface or its manager is of another
  // class.
  static QORHandle<QORMfRootDescendants> Of(const QORISpecObject_var& father) {
    const auto families = As<QORINewDescendants>(father);
    return QORHandle<QORMfRootDescendants>(families ? dynamic_cast<QORMfRootDescendants*>(families.Get()) : nullptr);
  }

  QORISpecObject_var part_, body_;
  QORHandle<QORMfRootDescendants> children_;
};

TEST_F(RootDescendants, PositionsOfTheDefaultFamily) {
  const auto first = Set(L"First"), second = Set(L"Second"), third = Set(L"Third"), fourth = Set(L"Fourth");
  // A new part has children of its own, so the expected counts and end positions are given
  // relative to this number.
  const int before = children_->GetNumberOfChildren();
  EXPECT_EQ(children_->AddChild(first, 0), S_FALSE);
  EXPECT_FALSE(first->GetFather()) << "position 0 stores nothing";
  ASSERT_EQ(children_->AddChild(first, 1), S_OK);
  EXPECT_EQ(children_->GetPosition(first), 1) << "position 1 prepends";
  // With X as the child that was there before, the list is now First, X, Second. Third is then
  // prepended, giving Third, First, X, Second, and Fourth goes to the end. Moving Fourth to 2
  // gives Third, Fourth, First, X, Second.
  ASSERT_EQ(children_->AddChild(second, 3), S_OK);
  EXPECT_EQ(children_->GetPosition(second), 3);
  ASSERT_EQ(As<QORINewDescendants>(part_)->Prepend(third), S_OK);
  EXPECT_EQ(children_->GetChildAtPosition(1), third);
  ASSERT_EQ(children_->Append(fourth), S_OK);
  EXPECT_EQ(children_->GetNumberOfChildren(), before + 4);
  EXPECT_EQ(children_->GetPosition(fourth), before + 4);
  ASSERT_EQ(children_->SetPosition(fourth, 2), S_OK);
  EXPECT_EQ(children_->GetChildAtPosition(2), fourth) << "moved to the position itself";
}

TEST_F(RootDescendants, AChildInsertedWithoutANameIsNamedAmongTheFeaturesOfThePart) {
  // An empty name is what asks for an automatic one. Kept has a name already and must come through
  // unchanged, although it gets the part as naming father as well.
  const auto named = Set(L"Kept"), first = Set(L""), second = Set(L""), third = Set(L"");
  ASSERT_EQ(children_->Append(named), S_OK);
  // The three unnamed sets go in by three different calls, and each of them must name its child.
  // The numbers follow the order of insertion and not the position: Second is prepended and still
  // gets number 2.
  ASSERT_EQ(children_->Append(first), S_OK);
  ASSERT_EQ(children_->Prepend(second), S_OK);
  ASSERT_EQ(children_->AddChild(third, 2), S_OK);
  for (const QORISpecObject_var& child : {named, first, second, third})
    EXPECT_EQ(child->GetAutoNameFather(), part_) << "the part names the children of its roots";
  EXPECT_EQ(named->GetName(), QORUnicodeString(L"Kept"));
  const std::wstring stem = QORUnicodeString(first->IsA()).Str();
  EXPECT_EQ(first->GetName().Str(), stem + L".1");
  EXPECT_EQ(second->GetName().Str(), stem + L".2");
  EXPECT_EQ(third->GetName().Str(), stem + L".3");
}

TEST_F(RootDescendants, AUniqueRoleHoldsOneChild) {
  const auto bag = As<QORISpecObject>(As<QORIPrtPart>(part_)->GetDefaultValuesObject());
  const QORUnicodeString role(L"_DefaultValuesObject");
  EXPECT_EQ(children_->GetRole(bag).Str(), role.Str());
  EXPECT_EQ(children_->GetNumberOfChildren(role), 1);
  // For a unique role the position is 1 even for the body, which does not hold it. A position in
  // such a family therefore does not prove membership; GetChild does.
  EXPECT_EQ(children_->GetPosition(body_, role), 1) << "whatever the child";
  const auto other = Make(MfDefaultValuesBag, MfDefaultValuesBag, L"");
  // The role is taken by the part's own default values object, so the second one raises an error
  // instead of replacing it.
  const auto raised = RaisedBy([&] { children_->Append(other, children_->GetFamilyKey(role), 2); });
  EXPECT_EQ(raised.text, L"another child has already the unique role in ");
  EXPECT_EQ(children_->GetChild(1, role), bag) << "the first stays";
}

TEST_F(RootDescendants, EachRefusalIsRaisedFromItsOwnLine) {
  const auto held = Set(L"Held");
  ASSERT_EQ(children_->Append(held), S_OK);
  const auto other = Make(MfDefaultValuesBag, MfDefaultValuesBag, L"");
  const auto inBody = Of(body_);
  std::vector<QORRaiseRecord> raises;
  // Two different refusals with the same error class: a second child for a unique role, and the
  // removal of a child from a father that is not its own. The recorded line is what tells them
  // apart.
  for (const auto& work : std::vector<std::function<void()>>{
           [&] { children_->Append(other, children_->GetFamilyKey(QORUnicodeString(L"_DefaultValuesObject")), 2); },
           [&] { inBody->RemoveChild(held); }}) {
    // A new recorder for each turn keeps the raises separate, so front() is the first raise of
    // this refusal.
    const QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy(work).errorClass, "QORMfErrInternalError");
    ASSERT_FALSE(recorder.Raises().empty());
    raises.push_back(recorder.Raises().front());
  }
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) EXPECT_EQ(raise.file, "Kivaform/MF0ROOT/src/QORMfRootDescendants");
}

TEST_F(RootDescendants, NewFamiliesAreListsAndChildrenChangeRoles) {
  const auto set = Set(L"Moving");
  ASSERT_EQ(children_->Append(set), S_OK);
  const QORUnicodeString extras(L"Extras");
  // No family called Extras has been used before: the change of role brings it into being, and the
  // checks on its key show a list of components.
  children_->ChangeRole(set, extras);
  EXPECT_EQ(children_->GetRole(set).Str(), extras.Str());
  const auto key = children_->GetFamilyKey(extras);
  EXPECT_EQ(key->GetType(), QORAttr::List);
  EXPECT_EQ(key->GetListType(), QORAttr::Component);
  // Without a role the position is looked up in the default family, and 0 means that the child is
  // not in it.
  EXPECT_EQ(children_->GetPosition(set), 0) << "no longer in the default family";
  QORListValQORUnicodeString families;
  children_->ListFamilies(families);
  EXPECT_TRUE(families.Locate(QORUnicodeString(L"_FtrList")) && families.Locate(extras));
  QORListValQORISpecObject_var listed;
  children_->ListChildren(QORISpecObject::InterfaceName(), listed, extras);
  EXPECT_EQ(listed.Size(), 1);
}

TEST_F(RootDescendants, DescendantsComeBeforeTheirAncestors) {
  QORISpecObject_var ordered;
  ASSERT_EQ(Factory()->CreateOrderedGeometricalSet(L"Ordered", body_, ordered, 0), S_OK);
  const auto all = children_->GetAllChildren(QORISpecObject::InterfaceName());
  // Both must be found before their places are compared. Locate gives 0 for a missing element, and
  // a missing set would otherwise pass as coming first.
  ASSERT_TRUE(all.Locate(ordered) && all.Locate(body_));
  EXPECT_LT(all.Locate(ordered), all.Locate(body_));
  QORListValQORISpecObject_var inFamily;
  // The set is a child of the body and not of the part, so the family form goes below the family's
  // direct members too, in the same order.
  children_->GetAllChildren(QORISpecObject::InterfaceName(), inFamily, QORUnicodeString(L"_FtrList"));
  EXPECT_LT(inFamily.Locate(ordered), inFamily.Locate(body_));
}

TEST_F(RootDescendants, TheFathersRulesRefuseUnlessTheyAreLeftOut) {
  const auto inBody = Of(body_);
  const auto set = Set(L"Refused");
  const QORBreadcrumbRecorder recorder;
  // A refusal by the father's rules is a status and a breadcrumb, not an exception, and the set
  // stays without a father. Refusals over documents or unique roles raise an error instead.
  EXPECT_EQ(inBody->Append(set), E_FAIL) << "a hybrid body holds no unordered set";
  EXPECT_TRUE(recorder.Has(2997, "        QORMfRootDescendants::Append FAILED"));
  EXPECT_FALSE(set->GetFather());
  // The same father and set as above: only the option differs, so it was the rules alone that
  // stood in the way.
  ASSERT_EQ(inBody->Append(set, inBody->GetDefaultFamilyKey(), QORMfRootDescendants::kWithoutRules), S_OK);
  EXPECT_EQ(set->GetFather(), body_);
}

TEST_F(RootDescendants, RemovalAndDocumentsAreChecked) {
  const auto set = Set(L"Held");
  ASSERT_EQ(children_->Append(set), S_OK);
  const auto inBody = Of(body_);
  // The set belongs to the part, so the body's manager must refuse to remove it.
  EXPECT_EQ(RaisedBy([&] { inBody->RemoveChild(set); }).text, L"the feature does not belong to the current family");
  const auto loose = Set(L"Loose");
  // An empty class name means that nothing was raised: removing a set that has no father at all is
  // tolerated, unlike removing one that belongs to another father.
  EXPECT_EQ(RaisedBy([&] { children_->RemoveChild(loose); }).errorClass, "");
  ASSERT_EQ(children_->RemoveChild(set), S_OK);
  EXPECT_FALSE(set->GetFather());

  QORDocument_var elsewhere;
  ASSERT_EQ(QORDocumentServices::New("QORPart", elsewhere), S_OK);
  const auto foreignContainer = As<QORIContainer>(elsewhere->Container("QORPrtCont"));
  // Looked up and instantiated in the second document's container, so the set is of a kind that
  // the part accepts and differs only in its document.
  const auto foreign = FindStartUp(QORISpecObject::InterfaceName(), "Open_body", "WFSTool", foreignContainer)
                           ->Instanciate(L"Foreign", foreignContainer, 0);
  EXPECT_EQ(RaisedBy([&] { children_->Append(foreign); }).text,
            L"the candidate component does not belong to the same document");
  QORDocumentServices::Close(elsewhere);
}

}  // namespace
