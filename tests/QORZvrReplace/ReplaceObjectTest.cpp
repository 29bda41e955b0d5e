// The replace engine on real parts: a pad's profile re-pointed from one sketch to another, the pointings
// it chooses and refuses, and the links it cuts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORZvrInput.h"
#include "Kivaform/QORZvrReplace/QORZvrLink.h"
#include "Kivaform/QORZvrReplace/QORZvrSpecification.h"
#include "Kivaform/QORZvrServices/QORIOrientationFlag.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Workbench::kProfile;

/// The feature that a feature's profile designates.
QORBaseUnknown_var ProfileOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(kProfile));
}

void SetProfile(const Workbench::Feature& feature, const Workbench::Feature& profile) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  access->SetSpecObject(access->GetAttrKey(kProfile), profile.Spec().Get());
}

QORPathElement_var PathOf(const Workbench::Feature& feature) { return QORMake<QORPathElement>(feature.Spec().Get()); }

/// A replace of `old` by `replacing` that follows the modeler's inverse links.
QORMcoReplaceObject_var ReplaceOf(const Workbench::Feature& old, const Workbench::Feature& replacing) {
  auto replace = QORMake<QORMcoReplaceObject>(old.Spec(), nullptr, nullptr, nullptr);
  // A null feature leaves the object without a replacing path, which suits the tests that only
  // list pointings, cut links or ask whether an element would be accepted. The 1 has the path
  // searched for a replacing element at once; a path given with 0 yields none until it is
  // searched.
  if (replacing) replace->SetForReplacePath(PathOf(replacing).Get(), 1);
  return replace;
}

/// A part with two sketches, a small and a large square, and a pad of the small one.
struct TwoSketches {
  // Members are initialised in the order of declaration, so the part must stay first: the others
  // are built through it. Both sketches also come before the pad, so the pad can be re-pointed to
  // the large one without a link that runs forward.
  Workbench::Part part;
  Workbench::Sketch small = part.NewSketch(Workbench::Rectangle(10, 10));
  Workbench::Sketch large = part.NewSketch(Workbench::Rectangle(20, 20));
  Workbench::Feature pad = part.Pad(small, 5);
};

/// Two sketches on the xy and yz reference planes; the planes carry orientation flags.
struct TwoPlanes {
  Workbench::Part part;
  Workbench::Sketch sketch = part.NewSketch(Workbench::Rectangle(10, 10), 1);
  Workbench::Sketch other = part.NewSketch(Workbench::Rectangle(10, 10), 2);
  static QORBaseUnknown_var SupportOf(const Workbench::Feature& feature) {
    const auto access = As<QORISpecAttrAccess>(feature.Spec());
    return access->GetSpecObject(access->GetAttrKey(Workbench::kSupport));
  }
  // Read once, while both sketches still lie on their first planes. The handles therefore keep
  // naming these planes after a replace has moved a sketch's support.
  QORBaseUnknown_var xy = SupportOf(sketch);
  QORBaseUnknown_var yz = SupportOf(other);
};

}  // namespace

TEST(ReplaceObject, FreshObjectHasRunNothing) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, Workbench::Feature());
  EXPECT_EQ(replace->GetReplaceStatus(0), QORMcoReplaceObject::NotRun);
  EXPECT_EQ(replace->GetReplaceStatus(1), QORMcoReplaceObject::NotRun);
  // -1 means that no run has taken place; a run that changes nothing gives 0 and one that changes
  // a link gives 1.
  EXPECT_EQ(replace->GetModifiedStatus(), -1);
  EXPECT_EQ(replace->GetDevaluateBadLinksAtEndStatus(), 0);
  EXPECT_EQ(replace->IsReadOnly(), 0);
  EXPECT_EQ(replace->GetToReplaceElement(), part.small.Spec());
  ASSERT_NE(replace->GetPointingObjects(), nullptr);
  EXPECT_EQ(replace->GetPointingObjects()->Size(), 1);  // the pad's profile
}

namespace {

/// What the leak tracker's listeners heard of replace objects: each object with the count it was told.
std::vector<std::pair<const QORBaseUnknown*, long>> created;
// The listeners are free functions without state of their own, so what they hear is kept at
// namespace scope. ExpectFollowed clears each list before the step it measures.
std::vector<std::pair<const QORBaseUnknown*, std::int32_t>> referenced;
void HearCreation(const QORBaseUnknown* object, long count) { created.emplace_back(object, count); }
void HearReference(const QORBaseUnknown* object, std::int32_t count) { referenced.emplace_back(object, count); }

}  // namespace

/// The leak tracker follows an object of the class: it is told of the object, with the class's live count,
/// and of each reference taken or dropped through the class; the class is registered with its component.
template <class T>
void ExpectFollowed(const char* className, const std::function<QORHandle<T>()>& make) {
  // Counts are compared with this starting value, not with zero, so objects of the class that are
  // already alive do not disturb the check.
  const long live = QORLeakTracker::LiveCount(className);
  created.clear();
  QORLeakTracker::SetCreationListener(&HearCreation);
  QORLeakTracker::SetReferenceListener(&HearReference);
  QORHandle<T> object = make();
  const QORBaseUnknown* raw = object.Get();
  // The entry is searched for, not expected to be the only one, because make() may create other
  // tracked objects on the way. With no live object beforehand, the expected count is 1.
  EXPECT_NE(std::find(created.begin(), created.end(), std::pair<const QORBaseUnknown*, long>{raw, live + 1}),
            created.end())
      << className;
  EXPECT_EQ(QORLeakTracker::ComponentOf(className), "Kivaform");
  // Drops the references heard while the object was being made, so that only those of the copy
  // below remain.
  referenced.clear();
  { const QORHandle<T> copy = object; }
  // The listener is told the count as it stood before each change. One handle holds the object, so
  // the copy is heard at 1 and raises it to 2, and its end is heard at 2 and lowers it to 1.
  EXPECT_EQ(referenced, (decltype(referenced){{raw, 1}, {raw, 2}})) << className << ": taken at 1, dropped at 2";
  // The listeners go before the last handle is released, so they hear neither that release nor the
  // objects of later tests.
  QORLeakTracker::SetCreationListener(nullptr);
  QORLeakTracker::SetReferenceListener(nullptr);
  object = QORHandle<T>();
  // Back at the starting value only if the handle released above was the last reference, so this
  // also shows that nothing else kept the object alive.
  EXPECT_EQ(QORLeakTracker::LiveCount(className), live) << className;
}

TEST(ReplaceObject, TheLeakTrackerHearsOfEachObjectAndOfTheReferencesOnIt) {
  TwoSketches part;
  const QORBaseUnknown_var element = part.small.Spec();
  ExpectFollowed<QORMcoReplaceObject>("QORMcoReplaceObject",
                                      [&] { return ReplaceOf(part.small, Workbench::Feature()); });
  ExpectFollowed<QORMcoPointedObject>("QORMcoPointedObject",
                                      [&] { return QORMake<QORMcoPointedObject>(element.Get()); });
  ExpectFollowed<QORMcoPointingObject>("QORMcoPointingObject",
                                       [&] { return QORMake<QORMcoPointingObject>(element.Get()); });
  ExpectFollowed<QORZvrSpecification>("QORZvrSpecification", [&] { return QORMake<QORZvrSpecification>(element); });
  ExpectFollowed<QORZvrLink>("QORZvrLink", [&] { return QORMake<QORZvrLink>(element); });
  // Held in a local handle because each input is made from its raw pointer; the specification has
  // to outlive them.
  const auto specification = QORMake<QORZvrSpecification>(element);
  ExpectFollowed<QORZvrInput>("QORZvrInput", [&] { return QORMake<QORZvrInput>(specification.Get()); });
}

TEST(ReplaceObject, RepointsThePadToTheReplacingSketch) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, part.large);
  EXPECT_EQ(replace->GetForReplaceElement(1), part.large.Spec());

  EXPECT_EQ(replace->DoReplace(1), 1);
  EXPECT_EQ(replace->GetReplaceStatus(1), QORMcoReplaceObject::Replaced);
  EXPECT_EQ(replace->GetModifiedStatus(), 1);
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
  part.part.Update();
  EXPECT_NEAR(part.pad.Volume(), 20 * 20 * 5, 1e-6);
}

TEST(ReplaceObject, SetsTheAttributeDirectlyInReplaceMode1) {
  TwoSketches part;
  // A list of features also points at the small sketch, after another sketch.
  const auto other = part.part.NewSketch(Workbench::Rectangle(5, 5));
  const auto access = As<QORISpecAttrAccess>(part.pad.Spec());
  // On a list attribute each SetSpecObject call without a position appends, so Extras becomes
  // {other, small}. Positions start at 1, and the replace must turn the list into {other, large}
  // without moving or adding an entry.
  ASSERT_EQ(part.pad.Spec()->AddAttribute("Extras", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral), S_OK);
  const auto extras = access->GetAttrKey("Extras");
  ASSERT_EQ(access->SetSpecObject(extras, other.Spec().Get()), S_OK);
  ASSERT_EQ(access->SetSpecObject(extras, part.small.Spec().Get()), S_OK);

  const auto replace = ReplaceOf(part.small, part.large);
  replace->SetReplaceMode(1);
  EXPECT_EQ(replace->DoReplace(0), 1);
  EXPECT_EQ(replace->GetModifiedStatus(), 1);
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
  ASSERT_EQ(access->GetListSize(extras), 2);
  EXPECT_EQ(access->GetSpecObject(extras, 1), other.Spec());
  EXPECT_EQ(access->GetSpecObject(extras, 2), part.large.Spec()) << "in the old element's place";
}

TEST(ReplaceObject, LeavesPointingsThatComeBeforeTheReplacingElement) {
  Workbench::Part part;
  auto small = part.NewSketch(Workbench::Rectangle(10, 10));
  auto pad = part.Pad(small, 5);
  auto later = part.NewSketch(Workbench::Rectangle(20, 20));
  const auto replace = ReplaceOf(small, later);

  EXPECT_EQ(replace->NumberOfReplacePointingElements(1), 0);
  // The result tells whether the replace counts as done, not whether a link changed. Callers that
  // need to know the latter read GetModifiedStatus, which is 0 here.
  EXPECT_EQ(replace->DoReplace(1), 1);  // a replacing element exists: nothing was left to do
  EXPECT_EQ(replace->GetModifiedStatus(), 0);
  EXPECT_EQ(ProfileOf(pad), small.Spec());

  replace->SetCycleDetection(0);  // without the position test the pad is taken
  // The pad is only counted here; no run follows, so its profile stays on the small sketch.
  EXPECT_EQ(replace->NumberOfReplacePointingElements(0), 1);
}

TEST(ReplaceObject, ReadOnlyObjectTouchesNothing) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, part.large);
  replace->SetReadOnly(1);
  QORBaseUnknown_var replacing;
  // A read-only object reports success although it does no work, so S_OK alone proves no change.
  // The modified status moves from -1 to 0 while the replace status stays at NotRun.
  EXPECT_EQ(replace->Replace(replacing), S_OK);
  EXPECT_EQ(replace->GetModifiedStatus(), 0);
  EXPECT_EQ(replace->GetReplaceStatus(0), QORMcoReplaceObject::NotRun);
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
}

TEST(ReplaceObject, WithoutReplacingElementEmptiesTheLinksOnlyWhenAllowed) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, Workbench::Feature());
  EXPECT_EQ(replace->DoReplace(1), 0);
  EXPECT_EQ(replace->GetReplaceStatus(1), QORMcoReplaceObject::NotReplaced);
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());

  // The same object can be run again after a run that replaced nothing. With the permission given,
  // the second run writes an empty link where the first one left the old sketch.
  replace->SetAllowReplaceByNul(1, 1);
  replace->DoReplace(1);
  EXPECT_EQ(replace->GetModifiedStatus(), 1);
  EXPECT_FALSE(ProfileOf(part.pad));
}

TEST(ReplaceObject, ScopeFiltersKeepOrRemoveThePointingsAmongTheScopesComponents) {
  TwoSketches part;
  const auto body = part.part.NewBody();
  const auto inBody = part.part.Pad(part.small, 8);
  // Each call builds a new replace object, since a filter changes the list of pointings held by
  // the object it is applied to. Sharing one object would let the first filter affect the later
  // counts.
  const auto count = [&](const std::function<void(QORMcoReplaceObject&)>& filter) {
    const auto replace = ReplaceOf(part.small, Workbench::Feature());
    filter(*replace);
    QORListValQORBaseUnknown_var owners;
    replace->GetPublicPointingElements(owners);
    return owners;
  };
  EXPECT_EQ(count([](QORMcoReplaceObject&) {}).Size(), 2);

  // The small sketch has two users, one pad in the first body and one in the new body. Keeping and
  // removing by the same scope must split them: each result has one owner, and together they make
  // up the two.
  const auto kept = count([&](QORMcoReplaceObject& replace) { replace.KeepPointingsBelongingTo(body.Spec(), 1); });
  ASSERT_EQ(kept.Size(), 1);
  EXPECT_EQ(kept[1], inBody.Spec());
  const auto left = count([&](QORMcoReplaceObject& replace) { replace.RemovePointingsBelongingTo(body.Spec(), 1); });
  ASSERT_EQ(left.Size(), 1);
  EXPECT_EQ(left[1], part.pad.Spec());
  // A feature is none of its own components: a scope without any keeps nothing.
  EXPECT_EQ(count([&](QORMcoReplaceObject& replace) { replace.KeepPointingsBelongingTo(inBody.Spec(), 1); }).Size(), 0);
  // An object that lists no components filters nothing.
  const QORBaseUnknown_var notAFeature = PathOf(inBody);
  EXPECT_EQ(count([&](QORMcoReplaceObject& replace) { replace.KeepPointingsBelongingTo(notAFeature, 1); }).Size(), 2);
}

TEST(ReplaceObject, CutsALinkThatPointsForward) {
  Workbench::Part part;
  auto small = part.NewSketch(Workbench::Rectangle(10, 10));
  auto pad = part.Pad(small, 5);
  auto later = part.NewSketch(Workbench::Rectangle(20, 20));
  // The pad was created before this sketch, so the link runs forward. It is written directly
  // because a replace with its position test would leave the pad alone.
  SetProfile(pad, later);

  const auto check = ReplaceOf(later, Workbench::Feature());
  EXPECT_EQ(check->BreakPointingBadLink(), 1);
  EXPECT_FALSE(ProfileOf(pad));
  // A new object looks up the pointings afresh and finds none left to cut, hence 0 instead of 1.
  EXPECT_EQ(ReplaceOf(later, Workbench::Feature())->BreakPointingBadLink(), 0);
}

TEST(ReplaceObject, CutsForwardLinksOfTheReplacingElementAfterTheReplace) {
  Workbench::Part part;
  auto small = part.NewSketch(Workbench::Rectangle(10, 10));
  auto large = part.NewSketch(Workbench::Rectangle(20, 20));
  auto early = part.Pad(small, 5);
  auto late = part.NewSketch(Workbench::Rectangle(30, 30));
  auto user = part.Pad(small, 7);
  // This also takes the early pad off the small sketch, so the later replace does not re-point it.
  // It is reached only because it points at the replacing element.
  SetProfile(early, late);  // a link to a sketch that comes after the pad

  const auto replace = ReplaceOf(small, late);
  // Creation order decides the outcome: early, late, user. The user comes after the late sketch
  // and may take it, while the early pad's link to that sketch runs forward and is cut at the end
  // of the run.
  replace->SetDevaluateBadLinksAtEnd(1);
  replace->DoReplace(1);
  EXPECT_EQ(ProfileOf(user), late.Spec());
  EXPECT_FALSE(ProfileOf(early));
  EXPECT_EQ(replace->GetDevaluateBadLinksAtEndStatus(), 1);
  (void)large;
}

TEST(ReplaceObject, TellsWhetherAnElementCanReplace) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, Workbench::Feature());
  // Starts at a value that is neither answer, so the checks below show that the call really wrote
  // its result.
  int ok = -1;
  QORUnicodeString message;
  EXPECT_EQ(replace->CanBeReplacedBy(part.large.Spec(), ok, message), S_OK);
  EXPECT_EQ(ok, 1);

  // The pad's profile takes features only: a path is refused, with the pad's name in the message.
  EXPECT_EQ(replace->CanBeReplacedBy(PathOf(part.large), ok, message), S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_NE(message.Search(L" does not accept this element for replace"), -1);

  const auto unused = ReplaceOf(part.large, Workbench::Feature());
  // A refusal is reported through the flag, not by an error code. The large sketch has no user
  // that could accept the element, so the answer is 0 and not a trivial yes.
  unused->CanBeReplacedBy(part.small.Spec(), ok);
  EXPECT_EQ(ok, 0);  // nothing points at it
}

TEST(ReplaceObject, FindsTheAcceptedElementUpThePath) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, Workbench::Feature());
  // The leaf is no feature; the sketch above it is what the pad takes.
  const auto path = PathOf(part.large);
  // An empty path element serves here merely as an object that the profile refuses. The search
  // therefore starts at a leaf that fails and has to go one step up to reach the large sketch.
  const auto notAFeature = QORMake<QORPathElement>();
  path->AddChildElement(notAFeature.Get());
  QORBaseUnknown_var element;
  EXPECT_EQ(replace->CanBeReplacedBy(path.Get(), element), S_OK);
  EXPECT_EQ(element, part.large.Spec());

  replace->SetForReplacePath(path.Get(), 1);
  EXPECT_EQ(replace->GetForReplaceElement(1), part.large.Spec());
  QORBaseUnknown_var replacing;
  // The element handed back is the one picked from the path, not the leaf, so the caller learns
  // what the users now point at.
  EXPECT_EQ(replace->ReplaceBy(path.Get(), replacing), S_OK);
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
}

TEST(ReplaceObject, StatusWithChildrenWaitsForEveryChild) {
  TwoSketches part;
  auto user = part.part.Pad(part.large, 8);
  const auto father = ReplaceOf(part.small, part.large);
  // An object made from a pointed object works with the pointings recorded there. None is added to
  // this one, so its replace has nothing to do and counts as replaced even without a replacing
  // element.
  const auto idle = QORMake<QORMcoPointedObject>(part.large.Spec().Get());
  const auto pointed = QORMake<QORMcoPointedObject>(part.large.Spec().Get());
  pointed->AddPointingElement(kProfile, user.Spec().Get());
  const auto child = QORMake<QORMcoReplaceObject>(idle.Get(), nullptr);
  const auto grandChild = QORMake<QORMcoReplaceObject>(pointed.Get(), nullptr);
  ASSERT_EQ(father->AddChild(child.Get(), 0), S_OK);
  EXPECT_EQ(father->AddChild(child.Get(), 1), E_FAIL);  // sorted children are sub-elements only
  EXPECT_EQ(father->NChildren(), 1);
  EXPECT_EQ(child->GetFather(), father);

  // With 0 only the father itself is run, with 1 its children too. The status query takes the same
  // argument, so after this call the father alone is Replaced while the status with children is
  // still NotRun.
  father->DoReplace(0);
  EXPECT_EQ(father->GetReplaceStatus(0), QORMcoReplaceObject::Replaced);
  EXPECT_EQ(father->GetReplaceStatus(1), QORMcoReplaceObject::NotRun);
  father->DoReplace(1);
  EXPECT_EQ(father->GetReplaceStatus(1), QORMcoReplaceObject::Replaced);  // nothing points at the child's element

  // A grandchild whose element has a user and no replacing element is not replaced.
  ASSERT_EQ(child->AddChild(grandChild.Get(), 0), S_OK);
  // The combined status is worked out from the present tree: adding a grandchild that has not run
  // takes the father back from Replaced to NotRun, although nobody has touched the father itself.
  EXPECT_EQ(father->GetReplaceStatus(1), QORMcoReplaceObject::NotRun);
  EXPECT_EQ(child->NumberNotReplacedChildren(0), 1);
  father->DoReplace(1);
  EXPECT_EQ(grandChild->GetReplaceStatus(0), QORMcoReplaceObject::NotReplaced);
  // One failure two levels down is enough to make the whole tree NotReplaced, even though the
  // father's own replace succeeded.
  EXPECT_EQ(father->GetReplaceStatus(1), QORMcoReplaceObject::NotReplaced);
  EXPECT_EQ(ProfileOf(user), part.large.Spec());

  father->RemoveChild(child.Get());
  EXPECT_EQ(father->NChildren(), 0);
  EXPECT_EQ(child->GetFather(), nullptr);
}

TEST(ReplaceObject, AFatherThatGoesReleasesItsChildrenAndLeavesThemWithoutAFather) {
  TwoSketches part;
  auto father = ReplaceOf(part.small, part.large);
  const auto idle = QORMake<QORMcoPointedObject>(part.large.Spec().Get());
  const auto child = QORMake<QORMcoReplaceObject>(idle.Get(), nullptr);
  ASSERT_EQ(father->AddChild(child.Get(), 0), S_OK);
  // One reference is the local handle, the other is the father's. The child's way back to its
  // father holds no reference; otherwise the two would keep each other alive and the release below
  // would not free the father.
  EXPECT_EQ(child->GetReferenceCount(), 2);
  father = nullptr;
  EXPECT_EQ(child->GetFather(), nullptr);
  EXPECT_EQ(child->GetReferenceCount(), 1);
}

TEST(ReplaceObject, KeepsTheReplacingPlaneOrientationInStepWithTheReplacedOne) {
  TwoPlanes planes;
  const auto& sketch = planes.sketch;
  const QORBaseUnknown_var& xy = planes.xy;
  const QORBaseUnknown_var& yz = planes.yz;
  const auto support = &TwoPlanes::SupportOf;
  const auto flag = As<QORIOrientationFlag>(yz);
  // The flag is dereferenced below, so the test stops here if the plane does not offer the
  // interface.
  ASSERT_TRUE(flag);

  const auto replace = QORMake<QORMcoReplaceObject>(xy, nullptr, nullptr, nullptr);
  replace->SetForReplacePath(QORMake<QORPathElement>(yz.Get()).Get(), 1);
  EXPECT_EQ(replace->GetInverseReplaceElementStatus(), 1);
  replace->InverseReplaceElement();  // no orientation recorded: the flag itself flips
  EXPECT_EQ(flag->IsInversed(), 1);
  EXPECT_EQ(replace->GetInverseReplaceElementStatus(), -1);

  // A recorded orientation drives the flag, and a run leaves the replacing plane as it is.
  replace->GetToReplacePointedObject()->SetPointedOrientation(1);
  replace->InverseReplaceElement();
  EXPECT_EQ(replace->GetForReplaceElement(1), yz);
  EXPECT_EQ(flag->IsInversed(), 1);  // orientation -1
  replace->DoReplace(1);
  EXPECT_EQ(support(sketch), yz);
  EXPECT_EQ(flag->IsInversed(), 0);

  replace->PropagateInverseStatus();
  EXPECT_EQ(replace->GetInverseReplaceElementStatus(), -1);
}

TEST(ReplaceObject, ADestroyedObjectResetsTheFlagOfTheReplacingElementItFoundAndSearchesNoOther) {
  TwoPlanes planes;
  const auto flag = As<QORIOrientationFlag>(planes.yz);
  ASSERT_TRUE(flag);
  const auto replaceOfXyBy = [&](int searched) {
    const auto replace = QORMake<QORMcoReplaceObject>(planes.xy, nullptr, nullptr, nullptr);
    replace->SetForReplacePath(QORMake<QORPathElement>(planes.yz.Get()).Get(), searched);
    // Set after the path was given, so a later 0 can only come from the destruction of the replace
    // object at the end of this lambda. No replace is run in between.
    flag->SetInverse(1);
  };  // the object goes here

  replaceOfXyBy(1);
  EXPECT_EQ(flag->IsInversed(), 0) << "the replacing element it had found";
  replaceOfXyBy(0);
  EXPECT_EQ(flag->IsInversed(), 1) << "a path never searched gives no replacing element to reset";
  // Destroying the object undoes the flag but performs no replace: the sketch still lies on its
  // first plane.
  EXPECT_EQ(TwoPlanes::SupportOf(planes.sketch), planes.xy);
}

TEST(ReplaceObject, APointingThatFailsKeepsTheReplaceFailedThoughLaterOnesSucceed) {
  TwoSketches part;
  const auto second = part.part.Pad(part.small, 8);
  // The pointings are listed by hand instead of being taken from the inverse links. The failing
  // one is put first, so that the test can tell a run that goes on from one that stops at the
  // first error.
  const auto box = QORMake<QORMcoPointedObject>(part.small.Spec().Get());
  box->AddPointingElement(QORUnicodeString("NoSuchRole"), part.pad.Spec().Get());
  box->AddPointingElement(kProfile, second.Spec().Get());
  const auto replace = QORMake<QORMcoReplaceObject>(box.Get(), nullptr);
  replace->SetReplaceMode(1);  // the attribute itself: a role without attribute fails
  replace->SetForReplacePath(PathOf(part.large).Get(), 1);
  QORBaseUnknown_var replacing;
  EXPECT_EQ(replace->Replace(replacing), E_FAIL);
  // The replacing element is handed back even though the call fails, so a caller must judge by the
  // result code and not by this handle.
  EXPECT_EQ(replacing, part.large.Spec());
  EXPECT_EQ(replace->GetReplaceStatus(0), QORMcoReplaceObject::NotReplaced);
  EXPECT_EQ(ProfileOf(second), part.large.Spec()) << "the pointings after the failure are still re-pointed";
  // The pad's real profile also points at the small sketch, but only the roles recorded in the box
  // are handled, and its recorded role has no attribute.
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
}

TEST(ReplaceObject, RepointsOnlyWhatComesAfterTheLimit) {
  TwoSketches part;
  auto second = part.part.Pad(part.small, 8);
  const auto replace = ReplaceOf(part.small, part.large);
  // The limit itself is excluded: the pad named here keeps the small sketch, and the pad created
  // after it is the first to be re-pointed.
  replace->SetLimit(part.pad.Spec(), 1);
  replace->DoReplace(1);
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
  EXPECT_EQ(ProfileOf(second), part.large.Spec());
}

TEST(ReplaceObject, ProposesTheMainInputOfAModificationFeature) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto user = part.Pad(part.NewSketch(Workbench::Rectangle(200, 0, 210, 10)), 5);
  SetProfile(user, pocket);
  const auto replace = ReplaceOf(pocket, Workbench::Feature());
  ASSERT_EQ(replace->GetPossibleForReplaceSize(), 1);
  const QORPathElement_var proposed = replace->GetPossibleForReplacePath(1);
  ASSERT_TRUE(proposed);
  EXPECT_EQ(proposed->GetLeaf(), pad.Spec());
  // Positions start at 1 and the size is 1, so position 2 lies past the end and gives a null path
  // instead of an error.
  EXPECT_FALSE(replace->GetPossibleForReplacePath(2));
}

TEST(ReplaceObject, AFeatureOfAnotherBodyFollowsUnlessThePartialModeKeepsOnlyInputs) {
  TwoSketches part;
  part.part.NewBody();
  const auto inBody = part.part.Pad(part.small, 8);
  // Lists the owners that a replace would re-point, without running it. The links stay as they
  // are, so the three partial modes can be compared on the same part.
  const auto users = [&](int partial) {
    const auto replace = ReplaceOf(part.small, part.large);
    replace->SetPartialReplace(partial);
    QORListValQORBaseUnknown_var owners;
    replace->GetPublicPointingElemForReplace(owners, 1);
    return owners;
  };
  for (int partial : {0, 2}) {
    const auto followed = users(partial);
    EXPECT_EQ(followed.Size(), 2) << "partial mode " << partial;
    EXPECT_NE(followed.Locate(inBody.Spec()), 0) << "partial mode " << partial;
  }
  const auto onlyInputs = users(3);
  // Locate gives 0 for an element that is not in the list, as positions start at 1. Mode 3 drops
  // the pad of the other body but keeps the pad of the first one.
  EXPECT_EQ(onlyInputs.Locate(inBody.Spec()), 0);
  EXPECT_NE(onlyInputs.Locate(part.pad.Spec()), 0);
}

TEST(ReplaceObject, APathThatEveryPointingRefusesReplacesNothing) {
  TwoSketches part;
  const auto replace = ReplaceOf(part.small, Workbench::Feature());
  // One path element inside another: neither level is a feature, so going up from the leaf finds
  // nothing that the pad would accept.
  const auto refused = QORMake<QORPathElement>(QORMake<QORPathElement>().Get());
  QORBaseUnknown_var element;
  EXPECT_EQ(replace->ReplaceBy(refused.Get(), element), E_FAIL);
  EXPECT_FALSE(element);
  EXPECT_EQ(ProfileOf(part.pad), part.small.Spec());
  EXPECT_EQ(replace->ReplaceBy(refused), E_FAIL);
  // The failed calls leave the object usable: the same one then replaces by an element given
  // directly, without a path.
  EXPECT_EQ(replace->ReplaceBy(part.large.Spec()), S_OK);
  EXPECT_EQ(ProfileOf(part.pad), part.large.Spec());
}

TEST(ReplaceObject, InMode3AUserAfterAFeatureThatAbsorbsTheReplacingOneStays) {
  Workbench::Part part;
  const auto small = part.NewSketch(Workbench::Rectangle(10, 10));
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);
  const auto user = part.Pad(small, 5);  // after the pocket, which takes the pad in
  const auto replace = ReplaceOf(small, pad);
  // The argument picks the test used for this count alone. The user comes after the pad, so the
  // position test of mode 1 accepts it; mode 3 also considers the pocket between them, which has
  // taken the pad in, and refuses.
  EXPECT_EQ(replace->NumberOfReplacePointingElements(1), 1);
  EXPECT_EQ(replace->NumberOfReplacePointingElements(3), 0);
  // DoReplace goes by the mode stored in the object, so mode 3 has to be set here; the argument of
  // the count above did not change it.
  replace->SetCycleDetection(3);
  replace->DoReplace(1);
  EXPECT_EQ(ProfileOf(user), small.Spec());
  (void)pocket;
}
