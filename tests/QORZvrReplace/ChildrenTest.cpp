// Child replaces for the sub-elements of a pad: their order, their names and their statuses.

#include <gtest/gtest.h>

#include <utility>

#include "Host/Features/QORIAlias.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceAggregate.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"
#include "Kivaform/QORZvrReplace/QORListPtrQORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Workbench/Builder/Part.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

// Checks how child replaces on the faces, edges and vertices of a pad are sorted, kept, named,
// mapped and given a status. The fixture builds a pad of 100 by 50 by 20 and a replace object,
// father, on it. Decode turns a picked sub-element into an access, ChildOn wraps that access and
// its users into a child, and a test then adds the child to father and reads the children back.
// The last test uses a part of its own with two surfaces, where the children come from the
// aggregate interface and follow the father's replacing element.
class PadChildren : public ::testing::Test {
 protected:
  // The update comes before a test picks anything: the points given to FaceAt, EdgeAt and VertexAt
  // lie on the computed solid, x from 0 to 100, y from 0 to 50, z from 0 to 20.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // With null interfaces father starts without children, so counts such as the 4 of the sorting
    // test come from AddChild alone.
    father = QORMake<QORMcoReplaceObject>(pad.Spec(), nullptr, nullptr, nullptr);
  }
  // Runs after the locals of the test body are destroyed. The fixture's reference to father goes
  // next, and the access factory is deleted last, so that father is not still held when the
  // accesses lose their factory.
  void TearDown() override {
    father = {};
    if (const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP")))
      owner->DeleteBRepAccessFactory();
  }
  // The cell is decoded within the scope of the feature that owns the element, by the factory of
  // the document's QORMFBRP container, the one TearDown deletes. The handle can be tested for
  // null, as the sorting test does before it reads labels.
  QORIBRepAccess_var Decode(const Workbench::Element& element) const {
    const auto factories = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    return factories->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)),
                                                            QORMfGNServices::GetScope(element.feature, nullptr, 0),
                                                            MfSelectInitReuse);
  }
  /// A child on the sub-element, with the features that point at it under `role`.
  QORMcoReplaceObject_var ChildOn(const QORIBRepAccess_var& access,
                                  std::initializer_list<QORISpecObject_var> pointings = {}) {
    // The box holds the access together with its users. Without pointings it has no user, which is
    // how the tests make a child that need not be kept.
    const auto box = QORMake<QORMcoPointedObject>(access.Get());
    for (const auto& pointing : pointings) box->AddPointingElement("label", pointing.Get());
    return QORMake<QORMcoReplaceObject>(box.Get(), nullptr);
  }
  // The index starts at 1, as in the lists of this code. The children are read again at each call,
  // so the answer follows their present order: 2 for a face, 1 for an edge, 0 for a vertex.
  int DimensionOfChild(int index) const {
    QORListPtrQORMcoReplaceObject children;
    father->GetChildren(children);
    const auto access = As<QORIBRepAccess>(children[index]->GetToReplaceElement());
    return access->GetCell()->GetDimension();
  }

  Workbench::Part part;
  Workbench::Feature pad;
  // Emptied by TearDown; left to the destructor, it would outlive the access factory.
  QORMcoReplaceObject_var father;
};

}  // namespace

// The children go in as vertex, face, edge, face, dimensions 0, 2, 1, 2. Sorted insertion, asked
// by the 1 given to AddChild, has to turn that into 2, 2, 1, 0.
TEST_F(PadChildren, SortedChildrenGoByDimensionFacesFirstAndThenByLabel) {
  const auto vertex = Decode(pad.VertexAt({0, 0, 0}));
  const auto edge = Decode(pad.EdgeAt({50, 0, 0}));
  const auto top = Decode(pad.FaceAt({50, 25, 20}));
  const auto side = Decode(pad.FaceAt({50, 0, 10}));
  ASSERT_TRUE(vertex && edge && top && side);
  // Equal labels would leave no order between the two faces to check.
  ASSERT_NE(top->GetExtendedLabel(), side->GetExtendedLabel());
  // Which face has the smaller label is found at run time, so the test does not depend on how
  // labels are written.
  const auto [lesser, greater] =
      top->GetExtendedLabel() < side->GetExtendedLabel() ? std::pair(top, side) : std::pair(side, top);
  // The face of the greater label comes first, and is put after the other.
  for (const auto& access : {vertex, greater, edge, lesser})
    ASSERT_EQ(father->AddChild(ChildOn(access).Get(), 1), S_OK);
  ASSERT_EQ(father->NChildren(), 4);
  EXPECT_EQ(DimensionOfChild(1), 2);
  EXPECT_EQ(DimensionOfChild(2), 2);
  EXPECT_EQ(DimensionOfChild(3), 1);
  EXPECT_EQ(DimensionOfChild(4), 0);
  QORListPtrQORMcoReplaceObject children;
  father->GetChildren(children);
  // Dimensions cannot tell the two faces apart, so the elements themselves are compared.
  EXPECT_EQ(children[1]->GetToReplaceElement(), lesser);
  EXPECT_EQ(children[2]->GetToReplaceElement(), greater);
}

// Three children cover the cases: one with a user, one with none, and one whose only user is on
// its own child.
TEST_F(PadChildren, ChildrenToKeepAreThoseWithAUserOrADescendantWithOne) {
  const auto reference = part.Reference(pad.FaceAt({50, 25, 20}));
  const auto used = ChildOn(Decode(pad.FaceAt({50, 25, 20})), {reference.Spec()});
  const auto unused = ChildOn(Decode(pad.FaceAt({50, 25, 0})));
  const auto holder = ChildOn(Decode(pad.FaceAt({50, 0, 10})));
  // The edge lies between the front and top faces. The user is on this grandchild and not on
  // holder, so holder can be kept only through it.
  const auto grandChild = ChildOn(Decode(pad.EdgeAt({50, 0, 20})), {reference.Spec()});
  ASSERT_EQ(holder->AddChild(grandChild.Get(), 0), S_OK);
  for (const auto& child : {used, unused, holder}) father->AddChild(child.Get(), 0);

  // The father has no pointing of its own here; it is kept because of what is below it.
  EXPECT_EQ(father->ToKeep(0), 1);
  EXPECT_EQ(unused->ToKeep(0), 0);
  EXPECT_EQ(holder->ToKeep(0), 1) << "through its child";
  // The local handle counts 1 and the father's list 1. The box and the decoded access do not add
  // to the count of the child.
  EXPECT_EQ(used->GetReferenceCount(), 2) << "ours and the father's";
  QORListPtrQORMcoReplaceObject kept;
  // A leftover entry shows that the listing starts by emptying the caller's list: unused must be
  // absent from it afterwards, and its count must be back at 2.
  kept.Append(unused);  // emptied first
  EXPECT_EQ(father->GetChildrenToKeep(kept, 0), S_OK);
  ASSERT_EQ(kept.Size(), 2);
  EXPECT_EQ(kept[1], used);
  EXPECT_EQ(kept[2], holder);
  // The third reference is that of the list, which owns its entries until RemoveAll.
  EXPECT_EQ(used->GetReferenceCount(), 3);
  kept.RemoveAll();
  EXPECT_EQ(used->GetReferenceCount(), 2) << "the listing gave its reference back with its entry";
  EXPECT_EQ(unused->GetReferenceCount(), 2);
}

// The names in child order are N, M, N. The two that share a name become N.1 and N.2, and M, being
// alone, keeps its name without a number. Numbers count the sharers and not the positions, or the
// third child would be N.3.
TEST_F(PadChildren, SharedNamesAreNumberedInTheOrderOfTheChildren) {
  const auto top = Decode(pad.FaceAt({50, 25, 20}));
  const auto bottom = Decode(pad.FaceAt({50, 25, 0}));
  const auto side = Decode(pad.FaceAt({50, 0, 10}));
  As<QORIAlias>(top)->SetAlias(L"N");
  As<QORIAlias>(bottom)->SetAlias(L"M");
  As<QORIAlias>(side)->SetAlias(L"N");
  for (const auto& access : {top, bottom, side}) father->AddChild(ChildOn(access).Get(), 0);
  EXPECT_EQ(father->NameChildren(), S_OK);
  EXPECT_EQ(As<QORIAlias>(top)->GetAlias().Str(), L"N.1");
  EXPECT_EQ(As<QORIAlias>(bottom)->GetAlias().Str(), L"M");
  EXPECT_EQ(As<QORIAlias>(side)->GetAlias().Str(), L"N.2");
}

// Neither child has a counterpart, yet just the one with a user counts as not replaced: nothing
// would be left pointing at the other.
TEST_F(PadChildren, ASubElementWithAUserAndNoCounterpartIsNotReplaced) {
  const auto face = Decode(pad.FaceAt({50, 25, 20}));
  const auto reference = part.Reference(pad.FaceAt({50, 25, 20}));
  const auto used = ChildOn(face, {reference.Spec()});
  const auto unused = ChildOn(Decode(pad.FaceAt({50, 25, 0})));
  father->AddChild(used.Get(), 1);
  father->AddChild(unused.Get(), 1);
  EXPECT_EQ(father->NumberNotReplacedChildren(1), 1);

  father->DoReplace(1);
  EXPECT_EQ(used->GetReplaceStatus(0), QORMcoReplaceObject::NotReplaced);
  EXPECT_EQ(unused->GetReplaceStatus(0), QORMcoReplaceObject::Replaced);
  // One child left behind is enough to make the father NotReplaced as well.
  EXPECT_EQ(father->GetReplaceStatus(1), QORMcoReplaceObject::NotReplaced);
}

// Mapping takes over the replacing path of an earlier object. The cases change what that object
// carries: no path, then a path, then a child that father lacks, then another element.
TEST_F(PadChildren, AnEarlierObjectWithOtherChildrenCannotBeMapped) {
  const auto other = part.NewSketch(Workbench::Rectangle(5, 5));
  const auto old = QORMake<QORMcoReplaceObject>(pad.Spec(), nullptr, nullptr, nullptr);
  EXPECT_EQ(father->MapWithOldMcoReplaceObject(old.Get()), E_FAIL);  // no replacing path to take over
  const auto path = QORMake<QORPathElement>(other.Spec().Get());
  old->SetForReplacePath(path.Get(), 0);
  EXPECT_EQ(father->MapWithOldMcoReplaceObject(old.Get()), S_OK);
  // The path object itself is taken over, not an equal one.
  EXPECT_EQ(father->GetForReplacePath().Get(), path.Get());

  // The old object still has its path, so the child that father does not have is what makes the
  // mapping fail.
  old->AddChild(ChildOn(Decode(pad.FaceAt({50, 25, 20}))).Get(), 1);
  EXPECT_EQ(father->MapWithOldMcoReplaceObject(old.Get()), E_FAIL);
  const auto elsewhere = QORMake<QORMcoReplaceObject>(other.Spec(), nullptr, nullptr, nullptr);
  EXPECT_EQ(father->MapWithOldMcoReplaceObject(elsewhere.Get()), E_FAIL);
}

// Compare gives a negative, zero or positive number, as the comparison function passed to it does
// for two entries.
TEST_F(PadChildren, ListsOfReplaceObjectsCompareEntryByEntryAndThenTheShorterFirst) {
  const QORBaseUnknown_var element = pad.Spec();
  const QORMcoReplaceObject_var a = QORMake<QORMcoReplaceObject>(element, nullptr, nullptr, nullptr);
  const QORMcoReplaceObject_var b = QORMake<QORMcoReplaceObject>(element, nullptr, nullptr, nullptr);
  QORMcoReplaceObject* const objects[] = {a.Get(), b.Get()};
  // Orders the objects by address.
  const auto byPlace = [](QORMcoReplaceObject* first, QORMcoReplaceObject* second) {
    return first == second ? 0 : (first < second ? -1 : 1);
  };
  // The second argument is the number of entries taken from the array: aOnly holds a, and ba,
  // which starts one place further, holds b alone.
  const QORListPtrQORMcoReplaceObject ab(objects, 2), aOnly(objects, 1), ba(objects + 1, 1);
  ASSERT_EQ(ab.Size(), 2);
  EXPECT_EQ(ab[1], a);
  EXPECT_EQ(ab[2], b);
  EXPECT_EQ(QORListPtrQORMcoReplaceObject(4).Size(), 0) << "room only";
  EXPECT_EQ(QORListPtrQORMcoReplaceObject::Compare(ab, QORListPtrQORMcoReplaceObject(objects, 2), byPlace), 0);
  EXPECT_LT(QORListPtrQORMcoReplaceObject::Compare(aOnly, ab, byPlace), 0) << "the start of a list comes first";
  EXPECT_GT(QORListPtrQORMcoReplaceObject::Compare(ab, aOnly, byPlace), 0);
  // By length the list of one entry would come before the list of two. The answer must instead be
  // that of b against a, whichever way their addresses fall.
  const int entries = QORListPtrQORMcoReplaceObject::Compare(ba, ab, byPlace);
  EXPECT_EQ(entries, byPlace(b.Get(), a.Get())) << "the first entries that differ decide, not the lengths";
}

TEST_F(PadChildren, TheAggregateInterfaceGivesChildrenUnlessTheObjectIsUsedWithoutThem) {
  // The face needs a user before the replace objects are built, since the children are gathered at
  // construction.
  part.Reference(pad.FaceAt({50, 25, 20}));
  part.Update();
  const QORBaseUnknown_var element = part.MainBody();
  const QORIID* aggregate = &QORIPartReplaceAggregate::IID();
  const auto withChildren = QORMake<QORMcoReplaceObject>(element, nullptr, aggregate, nullptr);
  ASSERT_GT(withChildren->NChildren(), 0) << "the referenced face of the body's result";
  const auto without = QORMake<QORMcoReplaceObject>(element, nullptr, aggregate, nullptr, QORMcoReplObjWithoutChildren);
  EXPECT_EQ(without->NChildren(), 0);
  // The interface stays recorded even though it was not used to gather children.
  EXPECT_EQ(without->GetReplaceAggregateInterface(), aggregate);
  const auto byDefault = QORMake<QORMcoReplaceObject>(element, nullptr, aggregate, nullptr, QORMcoReplObjDefaultUse);
  EXPECT_EQ(byDefault->NChildren(), withChildren->NChildren());
}

TEST_F(PadChildren, AReplacingAccessSetDirectlyTakesTheReplacedOnesNameAndTellsTheListenersOfEachChange) {
  const QORIBRepAccess_var top = Decode(pad.FaceAt({50, 25, 20}));
  const QORIBRepAccess_var bottom = Decode(pad.FaceAt({50, 25, 0}));
  const QORIBRepAccess_var side = Decode(pad.FaceAt({50, 0, 10}));
  As<QORIAlias>(top)->SetAlias(L"Top");
  As<QORIAlias>(bottom)->SetAlias(L"Bottom");
  const auto child = ChildOn(top);
  int changes = 0;
  // Any object can stand as the subscriber; this one serves no other purpose in the test.
  const auto listener = QORMake<QORMcoPointedObject>(top.Get());
  GetDefaultCallbackManager(child.Get())
      ->AddCallback(QORMcoReplaceObject::ForReplaceChangeEvent(), listener.Get(),
                    [&](const char*, QORBaseUnknown* sender, QORBaseUnknown*) {
                      EXPECT_EQ(sender, child.Get());
                      ++changes;
                    });
  // Each call makes a new path. The path to bottom is therefore kept in a variable, so that the
  // very same one can be set twice.
  const auto pathTo = [](const QORIBRepAccess_var& access) { return QORMake<QORPathElement>(access.Get()); };
  const auto toBottom = pathTo(bottom);
  child->SetReplacingWithoutRecompute(toBottom.Get());
  EXPECT_EQ(child->GetForReplaceElement(0), bottom);
  EXPECT_EQ(As<QORIAlias>(bottom)->GetAlias().Str(), L"Top");
  EXPECT_EQ(changes, 1);
  child->SetReplacingWithoutRecompute(toBottom.Get());
  EXPECT_EQ(changes, 1) << "the same path changes nothing";
  // The path is a temporary that loses its handle at the end of this statement; the next read
  // relies on the child holding what it needs.
  child->SetReplacingWithoutRecompute(pathTo(side).Get());
  EXPECT_EQ(child->GetForReplaceElement(0), side);
  EXPECT_EQ(changes, 2);
}

namespace {

/// Two planar surfaces, z = 0 and z = 20, and a reference on the lower one's face.
struct TwoSurfaces {
  // Declared first because the initialisers of the surfaces call it, and members are built in
  // order of declaration.
  Workbench::Part part;
  Workbench::Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  Workbench::Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  Workbench::Reference face;
  // The first update computes the face that the reference is put on, the second computes the
  // reference. The point (2.5, 5) is the middle of a face 5 wide and 10 long.
  TwoSurfaces() {
    part.Update();
    face = part.ReferenceOnItsFeature(lower.FaceAt({2.5, 5, 0}));
    part.Update();
  }
};

}  // namespace

// Unlike the fixture's father, this one is given both interfaces, so it finds its child and the
// users by itself.
TEST(SubElementChildren, FollowTheFathersReplacingElementAndCarryTheirUsersOntoIt) {
  TwoSurfaces part;
  const auto father = QORMake<QORMcoReplaceObject>(part.lower.Spec(), &QORIPartReplaceInverse::IID(),
                                                   &QORIPartReplaceAggregate::IID(), nullptr);
  ASSERT_EQ(father->NChildren(), 1) << "the face the reference points at";
  QORListPtrQORMcoReplaceObject children;
  father->GetChildren(children);
  // The handle is copied out of the list, so the same child is followed through the whole
  // replacement.
  const QORMcoReplaceObject_var child = children[1];
  EXPECT_FALSE(child->GetForReplaceElement(1)) << "no replacing element before the father has one";

  // The child is not touched directly: setting the father's path must be enough to give it the
  // matching face of the upper surface.
  father->SetForReplacePath(QORMake<QORPathElement>(part.upper.Spec().Get()).Get(), 1);
  const auto counterpart = As<QORIBRepAccess>(child->GetForReplaceElement(1));
  ASSERT_TRUE(counterpart) << "the child took its counterpart from the father's new path";
  EXPECT_EQ(counterpart->GetCell(), part.upper.FaceAt({2.5, 5, 20}).cell);
  EXPECT_EQ(father->NumberNotReplacedChildren(1), 0);

  EXPECT_EQ(father->DoReplace(1), 1);
  EXPECT_EQ(child->GetReplaceStatus(0), QORMcoReplaceObject::Replaced);
  EXPECT_EQ(father->GetModifiedStatus(), 1) << "the reference's packet was replaced";
  // The replacement changes what the reference points at; its geometry moves from z = 0 to z = 20
  // with this update.
  part.part.Update();
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(part.face, IsFaceThrough({2.5, 5, 20}));
}
