// Edits of the symbolic-group model through the operator that the part gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorAdd.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorCreate.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorDelete.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRemove.h"
#include "Kivaform/SymbolicGroups/QORZvrSymbolicGroupOperatorRename.h"
#include "Support/QORTestFiles.h"
#include "SymbolicGroupParts.h"

using namespace SymbolicGroupParts;

namespace {

/// One operator run and what it left.
struct Outcome {
  // Starts as a failure, so an outcome that no run has filled cannot pass for a success.
  HRESULT status = E_FAIL;
  QORIZviSymbolicGroupModelElement_var created;
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  QORError_var error;
  // Gives 0 when the run wrote no error. A kind other than 0 is not a failure by itself:
  // successful runs also write informative ones, such as SetDeleted or ReferenceCreated. The cast
  // relies on Run below, which stores a QORSGError here.
  QORSGErrorKind Kind() const { return error ? static_cast<QORSGError*>(error.Get())->GetKind() : 0; }
};

// Gives the tests a part without a set and the usual course of an edit: NewOperator asks the part
// for an operator, Input fills it, Run runs it and collects the result. A test that needs groups
// calls CreateSet first, since a group cannot be made without the set.
class SymbolicGroupOperator : public ::testing::Test {
 protected:
  // For operators that the part is expected to give. The refusal of an unknown operation is tested
  // by calling the part directly.
  QORIZviSymbolicGroupOperator_var NewOperator(int operation, int element) {
    QORIZviSymbolicGroupOperator_var op;
    EXPECT_EQ(As<QORIZviPartAccess>(part_.PartFeature())->CreateSymbolicGroupOperator(operation, element, op), S_OK);
    return op;
  }
  // The reference leads into what the operator hands out, so the caller keeps the operator held
  // while it fills the input. What is filled in here is what the later Run works on.
  static QORZviSymbolicGroupOperatorInput& Input(const QORIZviSymbolicGroupOperator_var& op) {
    QORZviSymbolicGroupOperatorInput* input = nullptr;
    op->GetSGOperatorInput(input);
    return *input;
  }
  // The result is read whatever the status, so that a test can also check that a failed run
  // created nothing and modified nothing.
  static Outcome Run(const QORIZviSymbolicGroupOperator_var& op) {
    Outcome outcome;
    QORSGError_var error;
    outcome.status = op->Run(&error);
    outcome.error = error;
    QORZviSymbolicGroupOperatorResult* result = nullptr;
    op->GetSGOperatorResult(result);
    result->GetCreatedElement(outcome.created);
    result->GetModifiedElements(outcome.modified);
    return outcome;
  }
  Outcome CreateSet() { return Run(NewOperator(SGOperation::Creation, SGElement::Set)); }
  // Works with or without a set, and with a path that names no group: the reference is made all
  // the same and carries the path.
  Outcome CreateReference(std::initializer_list<const wchar_t*> path) {
    const auto op = NewOperator(SGOperation::Creation, SGElement::Reference);
    Input(op).SetPathName(Path(path));
    return Run(op);
  }

  Outcome CreateGroup(const wchar_t* name, const QORBaseUnknown_var& owner = {}) {
    const auto op = NewOperator(SGOperation::Creation, SGElement::Group);
    Input(op).SetName(name);
    // The owner is passed on only when there is one. Without it the new group goes directly under
    // the set.
    if (owner) Input(op).SetOwner(owner);
    return Run(op);
  }
  /// A modification of a group; `fill` gives its input.
  template <class Fill>
  Outcome Modify(const QORBaseUnknown_var& group, Fill&& fill) {
    const auto op = NewOperator(SGOperation::Modification, SGElement::Group);
    // The operand is set before `fill` runs. An operand is taken once, so `fill` must not set it
    // again; it gives the change, for example a name, an owner or a child list.
    Input(op).SetOperand(group);
    fill(Input(op));
    return Run(op);
  }
  Outcome AddTargets(const QORBaseUnknown_var& group, std::initializer_list<QORIZviSymbolicGroupTarget_var> targets) {
    QORListValQORIZviSymbolicGroupTarget_var list;
    for (const auto& target : targets) list.Append(target);
    return Modify(
        group, [&](QORZviSymbolicGroupOperatorInput& input) { input.SetChildTargetsOperand(list, SGChildMode::Add); });
  }
  // An empty `side` feature, written {} by the callers, gives a target without a side. That
  // differs from Plain below, which hands over the feature itself as the target. The target made
  // here is volatile and is stored nowhere until a group takes it.
  QORIZviSymbolicGroupTarget_var WithSide(const Workbench::Feature& element, const Workbench::Feature& side) {
    QORIZviSymbolicGroupTargetWithSide_var made;
    As<QORIZviPartAccess>(part_.PartFeature())
        ->CreateVolatileSymbolicGroupTargetWithSide(
            As<QORIZviSymbolicGroupTarget>(element.Spec()),
            side ? As<QORIZviSymbolicGroupTarget>(side.Spec()) : QORIZviSymbolicGroupTarget_var(), made);
    return As<QORIZviSymbolicGroupTarget>(made);
  }
  static QORIZviSymbolicGroupTarget_var Plain(const Workbench::Feature& feature) {
    return As<QORIZviSymbolicGroupTarget>(feature.Spec());
  }
  // Reads the targets held by the group itself, not those of the groups below it. Tests use it to
  // see which group of a chain holds a target.
  static QORListValQORIZviSymbolicGroupTarget_var Targets(const QORIZviSymbolicGroupModelElement_var& group) {
    QORListValQORIZviSymbolicGroupTarget_var targets;
    As<QORIZviSymbolicGroup>(group)->GetGroupDirectTargets(targets);
    return targets;
  }
  static QORUnicodeString Name(const QORIZviSymbolicGroupModelElement_var& group) {
    QORUnicodeString name;
    As<QORIZviSymbolicGroup>(group)->GetName(name);
    return name;
  }

  // Google Test makes a new fixture object for each test, so no set, group or reference passes
  // from one test to the next.
  Workbench::Part part_;
};

/// Gives an action of a group its operands, each a second time too, with a child group list holding a null
/// group that no step can move; answers the run's status and the kind of the error it wrote.
template <class Action>
std::pair<HRESULT, QORSGErrorKind> RunWithNullChild(const QORBaseUnknown_var& group) {
  Action action(SGElement::Group);
  QORListValQORIZviSymbolicGroup_var children, none;
  // The list is not empty, so SetChildGroupsOperand accepts it; the null entry inside it makes the
  // run fail later. An empty list is refused at once.
  children.Append(QORIZviSymbolicGroup_var());
  // A refused value does not use up the operand: after the two refusals the real group and the
  // real list are still accepted, and only a second accepted value is turned down.
  EXPECT_EQ(action.SetOperand(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(action.SetChildGroupsOperand(none), E_FAIL);
  EXPECT_EQ(action.SetOperand(group), S_OK);
  EXPECT_EQ(action.SetOperand(group), E_FAIL);
  EXPECT_EQ(action.SetChildGroupsOperand(children), S_OK);
  EXPECT_EQ(action.SetChildGroupsOperand(children), E_FAIL);
  QORSGError_var error;
  const HRESULT status = action.Run(&error);
  const QORSGErrorKind kind = error ? error->GetKind() : 0;
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  action.GetModifiedElements(modified);
  // A failed action must not list elements as modified.
  EXPECT_EQ(modified.Size(), 0);
  return {status, kind};
}

}  // namespace

// Uses the two action classes directly, without an operator from the part. Both get the same
// input, so the kind of error is what tells an addition that failed from a removal that failed.
TEST_F(SymbolicGroupOperator, TheAddAndRemoveActionsTakeEachOperandOnceAndReportTheirOwnFailure) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome group = CreateGroup(L"A");
  const auto added = RunWithNullChild<QORZvrSymbolicGroupOperatorAdd>(group.created);
  EXPECT_EQ(added.first, E_FAIL);
  EXPECT_EQ(added.second, SGErrorKind::AddFailed);
  // The same group serves again, because the failed addition has changed nothing.
  const auto removed = RunWithNullChild<QORZvrSymbolicGroupOperatorRemove>(group.created);
  EXPECT_EQ(removed.first, E_FAIL);
  EXPECT_EQ(removed.second, SGErrorKind::RemoveFailed);
}

TEST_F(SymbolicGroupOperator, TheCreateDeleteAndRenameActionsTakeEachOperandOnceAndKeepTheFirst) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome b = CreateGroup(L"B");
  const QORBaseUnknown_var set = SetOf(part_);
  const QORListValQORUnicodeString empty;

  // A rename keeps its first operand, and its first name even when that one is empty.
  QORZvrSymbolicGroupOperatorRename rename(SGElement::Group);
  EXPECT_EQ(rename.SetOperand(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(rename.SetOperand(a.created), S_OK);
  // The set is offered as a second operand. If it replaced the first, the rename below would not
  // reach group A.
  EXPECT_EQ(rename.SetOperand(set), E_FAIL);
  EXPECT_EQ(rename.SetName(L"C"), S_OK);
  EXPECT_EQ(rename.SetName(L"D"), E_FAIL);
  EXPECT_EQ(rename.SetPathName(empty), E_FAIL);
  // The action accepts a path name here although a group is renamed by its name: group A ends up
  // as C. An empty path is refused without blocking the one that follows.
  EXPECT_EQ(rename.SetPathName(Path({L"A"})), S_OK);
  EXPECT_EQ(rename.SetPathName(Path({L"B"})), E_FAIL);
  // The error argument may be null; the status then tells the outcome alone.
  EXPECT_EQ(rename.Run(nullptr), S_OK);
  EXPECT_EQ(Name(a.created), QORUnicodeString(L"C"));
  QORZvrSymbolicGroupOperatorRename unnamed(SGElement::Group);
  unnamed.SetOperand(b.created);
  // An empty name is accepted as a value and then blocks L"E". The run finds nothing usable in it,
  // answers E_INVALIDARG and leaves B with its name.
  EXPECT_EQ(unnamed.SetName(L""), S_OK);
  EXPECT_EQ(unnamed.SetName(L"E"), E_FAIL);
  EXPECT_EQ(unnamed.Run(nullptr), E_INVALIDARG);
  EXPECT_EQ(Name(b.created), QORUnicodeString(L"B"));

  // A creation keeps an empty father (under the set) and its first name.
  QORZvrSymbolicGroupOperatorCreate create(SGElement::Group, part_.PartFeature()->GetFeatContainer());
  // An empty father is a valid choice here, unlike an empty operand of a rename or a deletion: it
  // stands for the set. Having been accepted, it also blocks the later father.
  EXPECT_EQ(create.SetFather(QORBaseUnknown_var()), S_OK);
  EXPECT_EQ(create.SetFather(a.created), E_FAIL);
  EXPECT_EQ(create.SetName(L"F"), S_OK);
  EXPECT_EQ(create.SetName(L"G"), E_FAIL);
  EXPECT_EQ(create.SetPathName(empty), E_FAIL);
  ASSERT_EQ(create.Run(nullptr), S_OK);
  QORIZviSymbolicGroupModelElement_var created;
  create.GetCreatedElement(created);
  EXPECT_EQ(Name(created), QORUnicodeString(L"F"));
  QORListValQORUnicodeString path;
  QORZvrSymbolicGroupServices::RetrieveSGPathName(As<QORIZviSymbolicGroup>(created), path);
  // The path of a group lists the names from below the set down to the group. A single name
  // therefore shows that F stands directly under the set and not under the group offered second.
  EXPECT_EQ(path, Path({L"F"}));

  // A deletion keeps its first operand: the group goes, the set stays.
  QORZvrSymbolicGroupOperatorDelete deletion(SGElement::Group);
  EXPECT_EQ(deletion.SetOperand(QORBaseUnknown_var()), E_FAIL);
  EXPECT_EQ(deletion.SetOperand(b.created), S_OK);
  EXPECT_EQ(deletion.SetOperand(set), E_FAIL);
  EXPECT_EQ(deletion.Run(nullptr), S_OK);
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  deletion.GetModifiedElements(modified);
  ASSERT_EQ(modified.Size(), 1);
  // The modified element of a deletion is the one that lost a child. B stood directly under the
  // set, so the set is listed and the deleted group is not.
  EXPECT_TRUE(modified[1] == SetOf(part_));
  QORListValQORIZviSymbolicGroup_var groups;
  SetOf(part_)->GetDirectGroups(groups);
  // Three groups stood under the set: A, now named C, then B and F. Without B there are 2.
  EXPECT_EQ(groups.Size(), 2);
}

// A part has at most one set made through the operator: the second creation fails with SetExists,
// creates nothing and leaves one set among the children of the part.
TEST_F(SymbolicGroupOperator, CreatesThePartsOneSet) {
  const Outcome first = CreateSet();
  ASSERT_EQ(first.status, S_OK);
  EXPECT_TRUE(As<QORIZviSymbolicGroupSet>(first.created) == SetOf(part_));
  EXPECT_EQ(first.modified.Size(), 0);
  EXPECT_FALSE(first.error);
  EXPECT_EQ(As<QORISpecObject>(first.created)->GetName(), QORUnicodeString("SymbolicGroupSet"));

  const Outcome second = CreateSet();
  EXPECT_EQ(second.status, E_FAIL);
  EXPECT_EQ(second.Kind(), SGErrorKind::SetExists);
  EXPECT_FALSE(second.created);
  EXPECT_EQ(As<QORIDescendants>(part_.PartFeature())->GetDirectChildren("QORIZviSymbolicGroupSet").Size(), 1);
}

TEST_F(SymbolicGroupOperator, ReferenceWhosePathNamesNoGroupListensOnTheSet) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome made = CreateReference({L"Holes", L"Deep"});
  ASSERT_EQ(made.status, S_OK);
  // The run succeeds and still writes an error object. Its informative type marks it as a message,
  // so callers must look at the status and not at the presence of an error.
  EXPECT_EQ(made.Kind(), SGErrorKind::ReferenceCreated);
  EXPECT_EQ(made.error->GetInformationOnErrorType(), kSGInformative);
  const auto reference = As<QORIZviSymbolicGroupReference>(made.created);
  QORIZviSymbolicGroup_var group;
  // The path Holes/Deep names no group yet, so there is no group to answer. The reference is
  // hooked on the set instead, where later changes of the groups can reach it.
  EXPECT_EQ(reference->GetSymbolicGroup(group), S_FALSE);
  unsigned char listens = 0;
  QORIZviGlobalListener_var listener = As<QORIZviGlobalListener>(reference);
  As<QORIZviGlobalDispatcher>(SetOf(part_))->ExistZvrListener(listener, listens);
  EXPECT_EQ(listens, 1);
}

// The other order of creation: with no set the reference has nothing to listen on, so making the
// set has to hook up the references that already exist. Without that step such a reference would
// miss groups made later.
TEST_F(SymbolicGroupOperator, ReferenceMadeBeforeTheSetListensOnItOnceTheSetIsMade) {
  const Outcome made = CreateReference({L"Holes"});
  ASSERT_EQ(made.status, S_OK);
  ASSERT_EQ(CreateSet().status, S_OK);
  unsigned char listens = 0;
  QORIZviGlobalListener_var listener = As<QORIZviGlobalListener>(made.created);
  As<QORIZviGlobalDispatcher>(SetOf(part_))->ExistZvrListener(listener, listens);
  EXPECT_EQ(listens, 1);
}

TEST_F(SymbolicGroupOperator, DeletingTheSetReportsItAsDoneAndWarnsNoReference) {
  const Outcome set = CreateSet();
  const auto op = NewOperator(SGOperation::Deletion, SGElement::Set);
  Input(op).SetOperand(set.created);
  const Outcome deleted = Run(op);
  EXPECT_EQ(deleted.status, S_OK);
  // As with a new reference, the message comes with a success. No element is listed as modified,
  // and afterwards the part answers no set.
  EXPECT_EQ(deleted.Kind(), SGErrorKind::SetDeleted);
  EXPECT_EQ(deleted.modified.Size(), 0);
  EXPECT_FALSE(SetOf(part_));
}

TEST_F(SymbolicGroupOperator, RefusesMissingOrRepeatedInputBeforeAnyChange) {
  const auto unnamed = NewOperator(SGOperation::Creation, SGElement::Group);
  // There is no set either, but the missing name is found first: E_INVALIDARG stands for bad
  // input, while a named group without a set fails with E_FAIL.
  EXPECT_EQ(Run(unnamed).status, E_INVALIDARG);
  const auto deleteReference = NewOperator(SGOperation::Deletion, SGElement::Reference);
  EXPECT_EQ(Run(deleteReference).status, E_INVALIDARG);

  const Outcome set = CreateSet();
  const auto modify = NewOperator(SGOperation::Modification, SGElement::Group);
  EXPECT_EQ(Input(modify).SetOperand(set.created), S_OK);
  EXPECT_EQ(Input(modify).SetOperand(part_.PartFeature()), E_FAIL);
  // The input refuses an empty name at once, whereas the rename action accepts it and fails when
  // run.
  EXPECT_EQ(Input(modify).SetName(L""), E_FAIL);
  // The input now holds an operand but no change to make to it, and it is refused as invalid.
  EXPECT_EQ(Run(modify).status, E_INVALIDARG);

  QORIZviSymbolicGroupOperator_var none;
  // 0 is not an operation that the part knows, so no operator is made.
  EXPECT_EQ(As<QORIZviPartAccess>(part_.PartFeature())->CreateSymbolicGroupOperator(0, SGElement::Set, none), E_FAIL);
  // This overload hands the operator over in a unique_ptr, so the caller owns it and it is
  // destroyed at the end of the test.
  std::unique_ptr<QORZviSymbolicGroupOperator> owned;
  ASSERT_EQ(As<QORIZviPartAccess>(part_.PartFeature())
                ->CreateSymbolicGroupOperator(SGOperation::Creation, SGElement::Set, owned),
            S_OK);
  EXPECT_EQ(owned->Run(nullptr), E_FAIL);  // the set exists already
}

TEST_F(SymbolicGroupOperator, GroupGoesUnderTheSetOrItsFatherAndRefusesASiblingName) {
  EXPECT_EQ(CreateGroup(L"Holes").status, E_FAIL);  // no set yet
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome holes = CreateGroup(L"Holes");
  ASSERT_EQ(holes.status, S_OK);
  const Outcome deep = CreateGroup(L"Deep", holes.created);
  ASSERT_EQ(deep.status, S_OK);
  QORListValQORUnicodeString path;
  QORZvrSymbolicGroupServices::RetrieveSGPathName(As<QORIZviSymbolicGroup>(deep.created), path);
  EXPECT_EQ(path, Path({L"Holes", L"Deep"}));
  // The father counts as modified when it gets a child.
  EXPECT_TRUE(deep.modified.Locate(holes.created));

  // The groups are counted in the container and not under the father, so a twin that was made and
  // then left behind without a parent would be noticed too.
  const int before = Container(part_)->ListMembers("QORIZviSymbolicGroup").Size();
  const Outcome twin = CreateGroup(L"Deep", holes.created);
  EXPECT_EQ(twin.status, E_FAIL);
  EXPECT_EQ(twin.Kind(), SGErrorKind::NameClash);
  EXPECT_EQ(Container(part_)->ListMembers("QORIZviSymbolicGroup").Size(), before);
}

// A reference holds a path and looks for the group that bears it now. It lets go when the group is
// renamed or deleted and takes hold again when a group, the old one or a new one, bears the path.
TEST_F(SymbolicGroupOperator, ReferenceFollowsThePathNotTheGroup) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome holes = CreateGroup(L"Holes");
  const Outcome reference = CreateReference({L"Holes"});
  const auto read = As<QORIZviSymbolicGroupReference>(reference.created);
  QORIZviSymbolicGroup_var group;
  ASSERT_EQ(read->GetSymbolicGroup(group), S_OK);
  EXPECT_TRUE(group == holes.created);

  const auto rename = [&](const wchar_t* name) {
    return Modify(holes.created, [&](QORZviSymbolicGroupOperatorInput& input) { input.SetName(name); });
  };
  EXPECT_EQ(rename(L"Pockets").status, S_OK);
  EXPECT_EQ(read->GetSymbolicGroup(group), S_FALSE);
  // The old name comes back, and the reference finds its group without being edited itself.
  EXPECT_EQ(rename(L"Holes").status, S_OK);
  ASSERT_EQ(read->GetSymbolicGroup(group), S_OK);
  EXPECT_TRUE(group == holes.created);
  // Renaming a group to the name that it already bears is a failure without an error object, so
  // Kind would give 0 here.
  const Outcome same = rename(L"Holes");
  EXPECT_EQ(same.status, E_FAIL);
  EXPECT_FALSE(same.error);

  const auto remove = NewOperator(SGOperation::Deletion, SGElement::Group);
  Input(remove).SetOperand(holes.created);
  EXPECT_EQ(Run(remove).status, S_OK);
  EXPECT_EQ(read->GetSymbolicGroup(group), S_FALSE);
  // This is another object than the deleted group, with the same path. The reference must answer
  // the new one.
  const Outcome again = CreateGroup(L"Holes");
  ASSERT_EQ(read->GetSymbolicGroup(group), S_OK);
  EXPECT_TRUE(group == again.created);
}

TEST_F(SymbolicGroupOperator, RenameAndMoveRefuseClashesAndCycles) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome b = CreateGroup(L"B", a.created);
  CreateGroup(L"C", a.created);
  const Outcome clash = Modify(b.created, [&](QORZviSymbolicGroupOperatorInput& input) { input.SetName(L"C"); });
  // A rename that meets the name of a sibling has its own kind, SiblingBearsName; a creation in
  // the same situation reports NameClash.
  EXPECT_EQ(clash.Kind(), SGErrorKind::SiblingBearsName);
  const Outcome direct = Modify(b.created, [&](auto& input) { input.SetOwner(a.created); });
  EXPECT_EQ(direct.Kind(), SGErrorKind::AlreadyDirectChild);
  // B stands under A, so moving A under B would cut both off from the set and make a loop.
  const Outcome cycle = Modify(a.created, [&](auto& input) { input.SetOwner(b.created); });
  EXPECT_EQ(cycle.Kind(), SGErrorKind::OwnerBelowChild);

  // Owner and name are changed in one run. B leaves A and becomes Top directly under the set, and
  // a lookup by the one-name path finds the same object.
  const Outcome moved = Modify(b.created, [&](auto& input) {
    input.SetOwner(SetOf(part_));
    input.SetName(L"Top");
  });
  ASSERT_EQ(moved.status, S_OK);
  QORIZviSymbolicGroup_var found;
  EXPECT_EQ(SetOf(part_)->GetGroup(Path({L"Top"}), found), S_OK);
  EXPECT_TRUE(found == b.created);
}

// Along one chain of groups an element is held once, by the lowest group that has it. Elements are
// compared without their sides here, so a plain pad and a pad with a side count as the same one.
TEST_F(SymbolicGroupOperator, TargetIsHeldByTheLowestGroupOfItsChainOnly) {
  Workbench::Feature pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature side = part_.Pad(Workbench::Rectangle(10, 10), 5);
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome top = CreateGroup(L"Top");
  const Outcome child = CreateGroup(L"Child", top.created);

  ASSERT_EQ(AddTargets(top.created, {WithSide(pad, side)}).status, S_OK);
  EXPECT_EQ(AddTargets(top.created, {Plain(pad)}).Kind(), SGErrorKind::TargetHeldAlready);
  // Adding the pad to the lower group is allowed and takes it out of Top. Adding it to Top while
  // Child holds it is refused further on.
  ASSERT_EQ(AddTargets(child.created, {WithSide(pad, {})}).status, S_OK);
  EXPECT_EQ(Targets(top.created).Size(), 0);
  const QORListValQORIZviSymbolicGroupTarget_var held = Targets(child.created);
  ASSERT_EQ(held.Size(), 1);
  QORIZviSymbolicGroupTarget_var carried;
  As<QORIZviSymbolicGroupTargetWithSide>(held[1])->GetSide(carried);
  // The entry added to Child had no side. It takes over the side of the entry that Top gave up, so
  // that the side is not lost on the way down.
  EXPECT_TRUE(carried == side.Spec());
  EXPECT_EQ(AddTargets(top.created, {Plain(pad)}).Kind(), SGErrorKind::TargetHeldBelow);

  // Two targets of one element are refused before any change.
  const Outcome twice = AddTargets(top.created, {WithSide(side, pad), WithSide(side, {})});
  EXPECT_EQ(twice.status, E_FAIL);
  // This refusal comes with a failure status and no error object, unlike the two above.
  EXPECT_FALSE(twice.error);
  EXPECT_EQ(Targets(top.created).Size(), 0);
}

// The tree is A over C and E, with D under C. D holds the pad (side: `side`) and `side` (side: the
// pad), E holds `side` (side: `other`), and A holds `other` without a side. D and E may both hold
// `side` because they stand on different branches.
TEST_F(SymbolicGroupOperator, RemovingAChildGroupMovesItsTargetsUpOncePerElement) {
  Workbench::Feature pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature side = part_.Pad(Workbench::Rectangle(10, 10), 5);
  Workbench::Feature other = part_.Pad(Workbench::Rectangle(5, 5), 2);
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome c = CreateGroup(L"C", a.created);
  const Outcome d = CreateGroup(L"D", c.created);
  const Outcome e = CreateGroup(L"E", a.created);
  ASSERT_EQ(AddTargets(d.created, {WithSide(pad, side), WithSide(side, pad)}).status, S_OK);
  ASSERT_EQ(AddTargets(e.created, {WithSide(side, other)}).status, S_OK);
  ASSERT_EQ(AddTargets(a.created, {Plain(other)}).status, S_OK);

  EXPECT_EQ(Modify(a.created,
                   [&](auto& input) {
                     QORListValQORIZviSymbolicGroupTarget_var gone;
                     // A does hold `other`, but without a side. A removal compares the side as
                     // well, so this target with the pad as its side is not found.
                     gone.Append(WithSide(other, pad));
                     input.SetChildTargetsOperand(gone, SGChildMode::Remove);
                   })
                .Kind(),
            SGErrorKind::TargetNotHeld);

  // C and E are removed in one run, so the two entries for `side` come up together and have to be
  // merged.
  QORListValQORIZviSymbolicGroup_var children;
  children.Append(As<QORIZviSymbolicGroup>(c.created));
  children.Append(As<QORIZviSymbolicGroup>(e.created));
  ASSERT_EQ(Modify(a.created, [&](auto& input) { input.SetChildGroupsOperand(children, SGChildMode::Remove); }).status,
            S_OK);
  QORIZviSymbolicGroup_var gone;
  EXPECT_EQ(SetOf(part_)->GetGroup(Path({L"A", L"C"}), gone), S_FALSE);
  const QORListValQORIZviSymbolicGroupTarget_var held = Targets(a.created);
  // The pad and `side` come up from D, the `side` of E is merged with that of D, and `other` was
  // in A before: 3 entries from 4 targets.
  ASSERT_EQ(held.Size(), 3);
  for (const auto& target : held) {
    // `kept` starts empty and stays so for a target that has no side, including the plain `other`,
    // which does not answer as a target with a side.
    QORIZviSymbolicGroupTarget_var element = QORZvrSymbolicGroupServices::ElementOf(target), kept;
    if (As<QORIZviSymbolicGroupTargetWithSide>(target)) As<QORIZviSymbolicGroupTargetWithSide>(target)->GetSide(kept);
    if (element == pad.Spec()) {
      EXPECT_TRUE(kept == side.Spec());  // both occurrences agree
    } else if (element == side.Spec()) {
      EXPECT_FALSE(kept);  // they disagree
    }
  }

  // The same removal on the set. A group directly under the set has no group above it to take its
  // targets, and after the run the set has no group left.
  QORListValQORIZviSymbolicGroup_var top;
  top.Append(As<QORIZviSymbolicGroup>(a.created));
  const auto op = NewOperator(SGOperation::Modification, SGElement::Set);
  Input(op).SetOperand(SetOf(part_));
  Input(op).SetChildGroupsOperand(top, SGChildMode::Remove);
  EXPECT_EQ(Run(op).status, S_OK);
  QORListValQORIZviSymbolicGroup_var left;
  SetOf(part_)->GetDirectGroups(left);
  EXPECT_EQ(left.Size(), 0);
}

// The point is deleted as a feature of the part and not through a group operator. The group must
// drop the target by itself, or it would keep an entry without an element.
TEST_F(SymbolicGroupOperator, DeletingAnElementTakesItsTargetWithSideOutOfItsGroup) {
  Workbench::Feature point = part_.Point({0, 0, 0});
  Workbench::Feature kept = part_.Point({1, 0, 0});
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome group = CreateGroup(L"Points");
  ASSERT_EQ(AddTargets(group.created, {WithSide(point, {}), WithSide(kept, {})}).status, S_OK);
  part_.Remove(point);
  const QORListValQORIZviSymbolicGroupTarget_var left = Targets(group.created);
  ASSERT_EQ(left.Size(), 1);
  EXPECT_TRUE(QORZvrSymbolicGroupServices::ElementOf(left[1]) == kept.Spec());
}

// What makes a reference follow its path and a target follow its element has to work again after
// loading. The test therefore saves, reopens and then repeats a rename and a deletion on the
// loaded objects.
TEST_F(SymbolicGroupOperator, AfterOpeningAReferenceStillFollowsItsPathAndATargetWithSideItsElement) {
  Workbench::Feature point = part_.Point({0, 0, 0});
  Workbench::Feature kept = part_.Point({1, 0, 0});
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome holes = CreateGroup(L"Holes");
  ASSERT_EQ(CreateReference({L"Holes"}).status, S_OK);
  ASSERT_EQ(AddTargets(holes.created, {WithSide(point, {}), WithSide(kept, {})}).status, S_OK);
  const std::string path = (QORTestSupport::TempDir("symbolic-groups-reopened") / "part.doc").string();
  part_.Save(path);
  part_.Reopen(path);

  QORIZviSymbolicGroup_var group;
  ASSERT_EQ(SetOf(part_)->GetGroup(Path({L"Holes"}), group), S_OK);
  // The reference is found again by its interface among the members of the container, as the
  // handle from its creation belongs to the part before the reopening.
  const auto references = Container(part_)->ListMembers(QORIZviSymbolicGroupReference::InterfaceName());
  ASSERT_EQ(references.Size(), 1);
  const auto reference = As<QORIZviSymbolicGroupReference>(references[1]);
  const auto rename = [&](const wchar_t* name) {
    return Modify(group, [&](QORZviSymbolicGroupOperatorInput& input) { input.SetName(name); });
  };
  QORIZviSymbolicGroup_var held;
  // The path of the reference stays Holes while the group becomes Pockets, so the link must go;
  // the next rename brings it back.
  ASSERT_EQ(rename(L"Pockets").status, S_OK);
  EXPECT_EQ(reference->GetSymbolicGroup(held), S_FALSE) << "no group bears its path any more";
  ASSERT_EQ(rename(L"Holes").status, S_OK);
  ASSERT_EQ(reference->GetSymbolicGroup(held), S_OK);
  EXPECT_TRUE(held == group);

  // Both points are looked up by name again. Deleting the one must take its target out of the
  // loaded group and leave the target of the other in place.
  part_.Remove(part_.Find(point.Name()));
  const QORListValQORIZviSymbolicGroupTarget_var left = Targets(As<QORIZviSymbolicGroupModelElement>(group));
  ASSERT_EQ(left.Size(), 1);
  EXPECT_TRUE(QORZvrSymbolicGroupServices::ElementOf(left[1]) == part_.Find(kept.Name()).Spec());
}

TEST_F(SymbolicGroupOperator, OnlyDirectChildGroupsAreRemovedFromAGroupOrTheSet) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome b = CreateGroup(L"B");
  const Outcome c = CreateGroup(L"C", a.created);
  // Gives a filler for the input that asks for the removal of one group. The list is captured by
  // value because it is local to this lambda and is gone when the filler runs.
  const auto removal = [](const Outcome& group) {
    QORListValQORIZviSymbolicGroup_var groups;
    groups.Append(As<QORIZviSymbolicGroup>(group.created));
    return
        [groups](QORZviSymbolicGroupOperatorInput& input) { input.SetChildGroupsOperand(groups, SGChildMode::Remove); };
  };
  // B stands under the set, beside A.
  const Outcome fromGroup = Modify(a.created, removal(b));
  EXPECT_EQ(fromGroup.status, E_FAIL);
  EXPECT_EQ(fromGroup.Kind(), SGErrorKind::NotDirectChild);
  // C stands under A, not under the set.
  const auto op = NewOperator(SGOperation::Modification, SGElement::Set);
  Input(op).SetOperand(SetOf(part_));
  // Modify makes an operator for a group, so the removal from the set is put together by hand and
  // the filler is called directly on its input.
  removal(c)(Input(op));
  const Outcome fromSet = Run(op);
  EXPECT_EQ(fromSet.status, E_FAIL);
  EXPECT_EQ(fromSet.Kind(), SGErrorKind::NotDirectChild);
  QORListValQORIZviSymbolicGroup_var underA;
  As<QORIZviSymbolicGroup>(a.created)->GetDirectChildGroups(underA);
  EXPECT_EQ(underA.Size(), 1) << "C is still under A";
}

// The reference points at B, but its path goes through A. Renaming A changes the path of B to X/B,
// so the groups below a renamed group matter as much as the group itself.
TEST_F(SymbolicGroupOperator, RenamingAGroupUnhooksTheReferencesOfTheGroupsBelowIt) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  CreateGroup(L"B", a.created);
  const auto below = As<QORIZviSymbolicGroupReference>(CreateReference({L"A", L"B"}).created);
  QORIZviSymbolicGroup_var group;
  ASSERT_EQ(below->GetSymbolicGroup(group), S_OK);

  const Outcome renamed = Modify(a.created, [&](auto& input) { input.SetName(L"X"); });

  ASSERT_EQ(renamed.status, S_OK);
  EXPECT_EQ(below->GetSymbolicGroup(group), S_FALSE) << "A/B no longer names a group";
  QORListValQORUnicodeString path;
  below->GetReferencedPathName(path);
  // The reference keeps its stored path; it is not rewritten to follow the group.
  EXPECT_EQ(path, Path({L"A", L"B"}));
}

TEST_F(SymbolicGroupOperator, RenamingAReferenceMovesItToTheGroupOfItsNewPath) {
  ASSERT_EQ(CreateSet().status, S_OK);
  CreateGroup(L"Holes");
  const Outcome pockets = CreateGroup(L"Pockets");
  const Outcome made = CreateReference({L"Holes"});
  const auto reference = As<QORIZviSymbolicGroupReference>(made.created);

  // A reference is renamed by giving it a new path, not a name. The stored path and the group
  // found through it both change in the same run.
  QORZvrSymbolicGroupOperatorRename rename(SGElement::Reference);
  ASSERT_EQ(rename.SetOperand(made.created), S_OK);
  ASSERT_EQ(rename.SetPathName(Path({L"Pockets"})), S_OK);
  QORSGError_var error;
  EXPECT_EQ(rename.Run(&error), S_OK);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetKind(), SGErrorKind::ReferenceRenamed);
  // As with its creation, the rename of a reference reports success together with an informative
  // message.
  EXPECT_EQ(error->GetInformationOnErrorType(), kSGInformative);
  QORListValQORIZviSymbolicGroupModelElement_var modified;
  rename.GetModifiedElements(modified);
  ASSERT_EQ(modified.Size(), 1);
  EXPECT_TRUE(modified[1] == made.created);
  QORIZviSymbolicGroup_var group;
  ASSERT_EQ(reference->GetSymbolicGroup(group), S_OK);
  EXPECT_TRUE(group == pockets.created);

  QORZvrSymbolicGroupOperatorRename same(SGElement::Reference);
  same.SetOperand(made.created);
  same.SetPathName(Path({L"Pockets"}));
  // The path is already the stored one. S_FALSE says that there was nothing to do, and the list of
  // modified elements, which held one entry, comes back empty.
  EXPECT_EQ(same.Run(nullptr), S_FALSE);
  same.GetModifiedElements(modified);
  EXPECT_EQ(modified.Size(), 0);

  // The set cannot be renamed: the operand and the name can be given, but the run refuses them as
  // invalid.
  QORZvrSymbolicGroupOperatorRename ofSet(SGElement::Set);
  ofSet.SetOperand(SetOf(part_));
  ofSet.SetName(L"Other");
  EXPECT_EQ(ofSet.Run(nullptr), E_INVALIDARG);
}

// A move can bring two groups that hold the same element into one chain. Top holds the pad with a
// side and Moved holds it without one; once Moved stands below Under, the lowest group keeps the
// pad and Top gives it up.
TEST_F(SymbolicGroupOperator, AGroupMovedBelowAnAncestorOfItsTargetTakesTheTargetAndItsSide) {
  Workbench::Feature pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature side = part_.Pad(Workbench::Rectangle(10, 10), 5);
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome top = CreateGroup(L"Top");
  const Outcome under = CreateGroup(L"Under", top.created);
  const Outcome moved = CreateGroup(L"Moved");
  ASSERT_EQ(AddTargets(top.created, {WithSide(pad, side)}).status, S_OK);
  ASSERT_EQ(AddTargets(moved.created, {WithSide(pad, {})}).status, S_OK);

  const Outcome move = Modify(moved.created, [&](auto& input) { input.SetOwner(under.created); });
  ASSERT_EQ(move.status, S_OK);
  // Top is neither the moved group nor its new owner, but it lost an entry and so must be reported
  // as modified.
  EXPECT_TRUE(move.modified.Locate(top.created)) << "the ancestor gave its entry up";
  for (const auto& element : move.modified) EXPECT_TRUE(element) << "every modified element is one";
  EXPECT_EQ(Targets(top.created).Size(), 0);
  const QORListValQORIZviSymbolicGroupTarget_var held = Targets(moved.created);
  ASSERT_EQ(held.Size(), 1);
  QORIZviSymbolicGroupTarget_var carried;
  As<QORIZviSymbolicGroupTargetWithSide>(held[1])->GetSide(carried);
  EXPECT_TRUE(carried == side.Spec()) << "the entry that stays takes the side of the one that went";
  QORIZviSymbolicGroup_var found;
  EXPECT_EQ(SetOf(part_)->GetGroup(Path({L"Top", L"Under", L"Moved"}), found), S_OK);
}

// Gone and Kept both hold the pad, and Gone also holds `other`. When Gone is removed, `other`
// moves up to A. The pad does not, since A would then hold an element that Kept holds below it.
TEST_F(SymbolicGroupOperator, RemovingAChildGroupLeavesInPlaceTheTargetsThatAnotherChildHolds) {
  Workbench::Feature pad = part_.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature other = part_.Pad(Workbench::Rectangle(5, 5), 2);
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome gone = CreateGroup(L"Gone", a.created);
  const Outcome kept = CreateGroup(L"Kept", a.created);
  ASSERT_EQ(AddTargets(gone.created, {Plain(pad), Plain(other)}).status, S_OK);
  ASSERT_EQ(AddTargets(kept.created, {Plain(pad)}).status, S_OK);

  QORListValQORIZviSymbolicGroup_var children;
  children.Append(As<QORIZviSymbolicGroup>(gone.created));
  ASSERT_EQ(Modify(a.created, [&](auto& input) { input.SetChildGroupsOperand(children, SGChildMode::Remove); }).status,
            S_OK);
  const QORListValQORIZviSymbolicGroupTarget_var held = Targets(a.created);
  ASSERT_EQ(held.Size(), 1) << "the pad stays with the group that still holds it";
  EXPECT_TRUE(QORZvrSymbolicGroupServices::ElementOf(held[1]) == other.Spec());
  EXPECT_EQ(Targets(kept.created).Size(), 1);
}

TEST_F(SymbolicGroupOperator, AddedGroupsRefuseANameAChildOfTheOwnerOrAnotherAddedGroupBears) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome owner = CreateGroup(L"Owner");
  CreateGroup(L"Kept", owner.created);
  const QORBaseUnknown_var set = SetOf(part_);
  // One row of the table: the kind and operand tell whether the groups are added to a group or to
  // the set, and `refused` tells whether the run must fail with NameClash.
  struct Case {
    const char* what;
    int kind;
    QORBaseUnknown_var operand;
    std::vector<const wchar_t*> names;
    bool refused;
  };
  // The rows share one model and run in this order. A refused row moves nothing under the owner,
  // so the names that the later rows add are still free there.
  const Case cases[] = {
      {"two added groups of one name under a group", SGElement::Group, owner.created, {L"Twin", L"Twin"}, true},
      {"two added groups of one name under the set", SGElement::Set, set, {L"Twin", L"Other", L"Twin"}, true},
      {"the name of a child of the group", SGElement::Group, owner.created, {L"Kept", L"Other"}, true},
      {"the name of a child of the set", SGElement::Set, set, {L"Other", L"Owner"}, true},
      {"names of their own under a group", SGElement::Group, owner.created, {L"One", L"Two"}, false},
      {"names of their own under the set", SGElement::Set, set, {L"Three", L"Four"}, false},
  };
  // The counter runs on over the rows and is not reset, because the fathers all stand under the
  // set and need different names: the 13 names in the table give Father1 to Father13.
  int father = 0;
  for (const Case& c : cases) {
    // Each group to add waits under a father of its own, so that equal names can meet only under the owner.
    QORListValQORIZviSymbolicGroup_var children;
    for (const wchar_t* name : c.names) {
      const std::wstring fatherName = L"Father" + std::to_wstring(++father);
      const Outcome waiting = CreateGroup(fatherName.c_str());
      children.Append(As<QORIZviSymbolicGroup>(CreateGroup(name, waiting.created).created));
    }
    // The action is used directly with the kind of the row, so one code path serves both a group
    // and the set as owner.
    QORZvrSymbolicGroupOperatorAdd action(c.kind);
    ASSERT_EQ(action.SetOperand(c.operand), S_OK) << c.what;
    ASSERT_EQ(action.SetChildGroupsOperand(children), S_OK) << c.what;
    QORSGError_var error;
    const HRESULT status = action.Run(&error);
    const QORSGErrorKind kind = error ? error->GetKind() : 0;
    // Counts how many of the groups offered now stand directly under the owner: none after a
    // refusal, all of them after a success.
    int underOwner = 0;
    for (const QORIZviSymbolicGroup_var& child : children) {
      QORIZviSymbolicGroupModelElement_var parent;
      child->GetParentModelElement(parent);
      if (parent == c.operand) ++underOwner;
    }
    if (c.refused) {
      EXPECT_EQ(status, E_FAIL) << c.what;
      EXPECT_EQ(kind, SGErrorKind::NameClash) << c.what;
      // The names are checked before the first move. For Kept and Other, the group Other has a
      // free name and still must stay where it was.
      EXPECT_EQ(underOwner, 0) << c.what << ": nothing moves";
    } else {
      EXPECT_EQ(status, S_OK) << c.what;
      EXPECT_EQ(underOwner, static_cast<int>(children.Size())) << c.what;
    }
  }
}

TEST_F(SymbolicGroupOperator, AGroupAddedIntoItselfOrIntoAGroupBelowItIsRefusedAndNothingMoves) {
  ASSERT_EQ(CreateSet().status, S_OK);
  const Outcome a = CreateGroup(L"A");
  const Outcome b = CreateGroup(L"B", a.created);
  // Despite its name this only reads the parent of a group; it changes nothing.
  const auto setParent = [&](const Outcome& group) {
    QORIZviSymbolicGroupModelElement_var parent;
    As<QORIZviSymbolicGroup>(group.created)->GetParentModelElement(parent);
    return parent;
  };
  const QORBaseUnknown_var set = SetOf(part_);
  struct Case {
    const char* what;
    // Held by reference, so the outcomes `a` and `b` must outlive the rows; both are locals of the
    // test.
    const Outcome& owner;
  };
  // In both rows the group to add is A; the owner is A itself or its child B. Either would close a
  // loop and leave A without a way up to the set.
  for (const Case& c : {Case{"into itself", a}, Case{"into a group below it", b}}) {
    QORListValQORIZviSymbolicGroup_var children;
    children.Append(As<QORIZviSymbolicGroup>(a.created));
    const Outcome added = Modify(c.owner.created, [&](QORZviSymbolicGroupOperatorInput& input) {
      input.SetChildGroupsOperand(children, SGChildMode::Add);
    });
    EXPECT_EQ(added.status, E_FAIL) << c.what;
    // Adding a group to itself gives the same kind as adding it below itself.
    EXPECT_EQ(added.Kind(), SGErrorKind::OwnerBelowChild) << c.what;
    EXPECT_TRUE(setParent(a) == set) << c.what << ": the group stays under the set";
    EXPECT_TRUE(setParent(b) == a.created) << c.what;
    QORListValQORIZviSymbolicGroup_var below;
    As<QORIZviSymbolicGroup>(a.created)->GetDirectChildGroups(below);
    // A must still have B as its one child, so the refused addition has neither put A under itself
    // nor taken B away.
    ASSERT_EQ(below.Size(), 1) << c.what;
    EXPECT_TRUE(below[1] == b.created) << c.what;
  }
}
