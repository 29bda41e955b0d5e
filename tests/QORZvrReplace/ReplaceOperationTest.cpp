// The public replace operation on real parts: which paths designate an element, the order of its calls,
// and what its run answers.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrReplace/QORIZvrReplaceCmd.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

using Workbench::Feature;

// Each call makes a new path. Callers pass `.Get()` of the temporary handle, so the raw pointer is
// good until the end of that statement unless the callee takes its own reference.
QORPathElement_var PathOf(const Feature& feature) { return QORMake<QORPathElement>(feature.Spec().Get()); }

// Looks the attribute up by its key on each call, so it reads the link as it stands now. Tests
// compare it with `Spec()` of a surface right after a run, with no update in between.
QORBaseUnknown_var InputOf(const Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

// ASSERT macros need a function that returns void, so a failed creation is just recorded here and
// the handle comes back as it is. That is why some tests assert the returned handle before they
// use it.
QORIZviReplaceOperation_var NewOperation() {
  QORIZviReplaceOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviReplaceOperation(operation), S_OK);
  return operation;
}

// Measures the result shape and not the links. A feature repointed but not yet updated keeps its
// old area: 10 * 5 = 50 for the first surface, against 20 * 5 = 100 for the second.
double AreaOf(const Feature& feature) { return QORDynCreateMassProperties3D(feature.Result().Get())->GetWetArea(); }

/// Two surfaces of a geometrical set, and a translation of the first.
struct TwoSurfaces {
  // Members are initialized in the order they are declared: the part has to come first because the
  // others are built in it, and `first` has to precede `moved`, which translates it.
  Workbench::Part part;
  Feature set = part.NewGeometricalSet();
  Feature first = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Feature second = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0)), 5);
  Feature moved = part.Translate(first, {0, 0, 10});
  // Runs after all the member initializers, so a test starts with every feature built. The
  // operation refuses a feature that is out of date, so without this update its paths would not be
  // accepted.
  TwoSurfaces() { part.Update(); }
};

}  // namespace

TEST(ReplaceOperation, RepointsTheUsersOfASurfaceToTheReplacingOne) {
  TwoSurfaces part;
  const auto operation = NewOperation();
  ASSERT_TRUE(operation);
  EXPECT_EQ(operation->Init(), S_OK);
  EXPECT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 0), S_OK);
  // 9 is neither 0 nor 1, so reading 1 afterwards proves that the call wrote the output.
  unsigned char hasReplacing = 9, allChildren = 9;
  EXPECT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), &hasReplacing, &allChildren), S_OK);
  EXPECT_EQ(hasReplacing, 1);
  EXPECT_EQ(operation->Run(), S_OK);
  // No update has run yet: the replace itself moves the link, and geometry follows at the next
  // update.
  EXPECT_EQ(InputOf(part.moved), part.second.Spec());
  EXPECT_EQ(operation->Reset(), S_OK);
  EXPECT_EQ(operation->Run(), E_FAIL) << "nothing to replace once reset";
}

TEST(ReplaceOperation, ASecondElementToReplaceIsRefusedAndTheFirstStays) {
  TwoSurfaces part;
  const auto operation = NewOperation();
  ASSERT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 0), S_OK);
  // A refused second call must not disturb the element already held. The last check shows it: the
  // translation used the first surface, so it could be repointed only if that one was still the
  // element to replace.
  EXPECT_EQ(operation->SetReplacedElement(PathOf(part.second).Get(), 0), E_FAIL);
  EXPECT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), nullptr, nullptr), S_OK) << "no output asked for";
  EXPECT_EQ(operation->Run(), S_OK);
  EXPECT_EQ(InputOf(part.moved), part.second.Spec());
}

TEST(ReplaceOperation, PathsDesignateNeitherASolidNorAFeatureOutOfDateNorNothing) {
  TwoSurfaces part;
  // Moves the work from the geometrical set to the main body, so that the pad is built as a solid
  // there.
  part.part.WorkIn(part.part.MainBody());
  const auto pad = part.part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto operation = NewOperation();
  EXPECT_EQ(operation->SetReplacedElement(nullptr, 0), E_FAIL);
  EXPECT_EQ(operation->SetReplacedElement(PathOf(pad).Get(), 0), E_FAIL) << "a solid is no shape";
  // Changes the status alone and leaves the geometry as it was. The same path is accepted in the
  // other tests, so the refusal below comes from the status.
  part.first.Spec()->SetUpToDate(0);
  EXPECT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 0), E_FAIL);
  // Each attempt above was refused, so the operation still holds no element to replace. Run, the
  // replacing element, the restriction and the valuation all depend on one and fail in turn.
  EXPECT_EQ(operation->Run(), E_FAIL);
  EXPECT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), nullptr, nullptr), E_FAIL)
      << "no element to replace";
  EXPECT_EQ(operation->RestrictToElement(part.set.Spec()), E_FAIL);
  EXPECT_EQ(operation->LaunchValuation(nullptr), E_FAIL);
  // Brings the first surface up to date again. The operation that gave all the failures above is
  // reused next, which shows that refusals leave it usable.
  part.part.Update();
  EXPECT_EQ(operation->SetReplacedElement(PathOf(Feature(part.part.MainBody())).Get(), 0), S_OK) << "a body is";
}

TEST(ReplaceOperation, ARestrictedReplaceLeavesUsersOutsideTheElementAndCannotBeValuated) {
  TwoSurfaces part;
  const auto operation = NewOperation();
  ASSERT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 0), S_OK);
  ASSERT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), nullptr, nullptr), S_OK);
  // Here the restriction is accepted because an element to replace is set; with none it answers
  // E_FAIL, as the preceding test shows.
  EXPECT_EQ(operation->RestrictToElement(part.second.Spec()), S_OK);
  // A valuation that does its work also answers E_FAIL, so this value alone proves little. The
  // unchanged link checked at the end is what shows that nothing was replaced.
  EXPECT_EQ(operation->LaunchValuation(nullptr), E_FAIL);
  // The answer is left unchecked on purpose: what this test fixes is the state of the link after a
  // restricted run, not the code returned for it.
  operation->Run();
  EXPECT_EQ(InputOf(part.moved), part.first.Spec()) << "the translation lies outside the second surface";
}

TEST(ReplaceOperation, TheSpecialModeLeavesItsBreadcrumbAndReplacesThroughTheSecondAnswer) {
  TwoSurfaces part;
  const auto operation = NewOperation();
  // Has to exist before the element is set, since the breadcrumb is expected from that very call.
  QORBreadcrumbRecorder breadcrumbs;
  // The second argument is 1 here and 0 in the other tests; it selects the mode whose breadcrumb
  // is checked next.
  ASSERT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 1), S_OK);
  EXPECT_TRUE(breadcrumbs.Has(-12345));
  ASSERT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), nullptr, nullptr), S_OK);
  EXPECT_EQ(operation->Run(), S_OK);
  EXPECT_EQ(InputOf(part.moved), part.second.Spec());
}

TEST(ReplaceOperation, ARunThatHadToCutAForwardLinkFailsThoughItReplaced) {
  Workbench::Part part;
  const auto first = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  // Creation order matters: `early` is made before `late`, so a link from `early` to `late` points
  // forward. `user` is the feature that the replace has to repoint.
  const auto early = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 5, 0)), 5);
  const auto late = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0)), 5);
  const auto user = part.Translate(first, {0, 0, 20});
  part.Update();
  const auto access = As<QORISpecAttrAccess>(early.Spec());
  // Set after the update, when all features have been built. No update follows, so the operation
  // meets the forward link as it stands.
  access->SetSpecObject(access->GetAttrKey(Workbench::kProfile), late.Spec().Get());  // a link forward

  const auto operation = NewOperation();
  ASSERT_EQ(operation->SetReplacedElement(PathOf(first).Get(), 0), S_OK);
  ASSERT_EQ(operation->SetReplacingElement(PathOf(late).Get(), nullptr, nullptr), S_OK);
  // E_FAIL does not mean that nothing changed. The next two checks show both effects of this run,
  // so a caller that treats the failure as "part untouched" would be wrong.
  EXPECT_EQ(operation->Run(), E_FAIL);
  EXPECT_EQ(InputOf(user), late.Spec()) << "the replace itself was done";
  EXPECT_FALSE(access->GetSpecObject(access->GetAttrKey(Workbench::kProfile))) << "the forward link was cut";
}

TEST(ReplaceOperation, AValuationHandsTheReplaceToTheReplaceCommandWhichReplacesAndUpdates) {
  TwoSurfaces part;
  const auto operation = NewOperation();
  ASSERT_EQ(operation->SetReplacedElement(PathOf(part.first).Get(), 0), S_OK);
  ASSERT_EQ(operation->SetReplacingElement(PathOf(part.second).Get(), nullptr, nullptr), S_OK);
  EXPECT_EQ(operation->LaunchValuation(nullptr), E_FAIL) << "the command, not the caller, takes the outcome";
  EXPECT_EQ(InputOf(part.moved), part.second.Spec());
  // Updated by the command: the translation now moves the second surface, 20 by 5, up by 10.
  EXPECT_TRUE(part.moved.Spec()->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_NEAR(AreaOf(part.moved), 20 * 5, 1e-6);
  // The point tells the two surfaces apart: x = 15 lies beyond the first one, which ends at 10,
  // but within the second, which ends at 20. Its height is half of the extrusion plus the
  // translation, 2.5 + 10 = 12.5.
  EXPECT_TRUE(part.moved.FaceAt({15, 0, 12.5}));
}

TEST(ReplaceCommand, TheCommandInterfaceIsInTheDictionaryFromLoad) {
  // Before any replace ran, so that a command component that binds to it by name finds it.
  EXPECT_TRUE(QORIID::Find("QORIZvrReplaceCmd").IsValid());
}

TEST(ReplaceCommand, ReplacesOnlyWhenAskedAndUpdatesOnlyWhenAsked) {
  const auto command = QORCreateInstance<QORIZvrReplaceCmd>("QORZvuReplaceCmd");
  ASSERT_TRUE(command);
  // Passed to the runs below and compared at the end: it must still be 7, so the command leaves
  // the caller's argument as it was.
  std::uint32_t argument = 7;
  // A null replace object is refused as an invalid argument, unlike a replace object that lacks
  // its replacing element, which gives E_FAIL in the next test.
  EXPECT_EQ(command->Run(nullptr, &argument, 1, 1, 0), E_INVALIDARG);

  struct Case {
    int doReplace, doUpdate;
    bool replaced, updated;
  };
  // Asking for an update without a replace, {0, 1}, does neither. With {1, 0} the link moves but
  // the area stays 50 because the translation is not rebuilt; with {1, 1} the link moves and the
  // area becomes 100.
  for (const Case& test : {Case{0, 1, false, false}, Case{1, 0, true, false}, Case{1, 1, true, true}}) {
    // A new part for each case, since a replace changes the links that the next case starts from.
    TwoSurfaces part;
    const auto replace = QORMake<QORMcoReplaceObject>(part.first.Spec(), nullptr, nullptr, nullptr);
    replace->SetForReplacePath(PathOf(part.second).Get(), 0);
    EXPECT_EQ(command->Run(replace.Get(), &argument, test.doReplace, test.doUpdate, 1), S_OK);
    EXPECT_EQ(InputOf(part.moved) == part.second.Spec(), test.replaced) << test.doReplace << test.doUpdate;
    EXPECT_NEAR(AreaOf(part.moved), test.updated ? 20 * 5 : 10 * 5, 1e-6) << test.doReplace << test.doUpdate;
  }
  EXPECT_EQ(argument, 7u);
}

TEST(ReplaceCommand, FailsWhenTheElementCannotBeReplaced) {
  TwoSurfaces part;
  const auto command = QORCreateInstance<QORIZvrReplaceCmd>("QORZvuReplaceCmd");
  // `SetForReplacePath` is left out, so the replace object knows what to replace but not by what.
  // The null argument pointer passed below is not the cause of the failure expected.
  const auto replace = QORMake<QORMcoReplaceObject>(part.first.Spec(), nullptr, nullptr, nullptr);
  EXPECT_EQ(command->Run(replace.Get(), nullptr, 1, 1, 0), E_FAIL) << "no replacing element";
  // In contrast to the cut forward link, this failure leaves the translation on its old input.
  EXPECT_EQ(InputOf(part.moved), part.first.Spec());
}

TEST(ReplaceOperation, AReferenceOnAFaceOfTheReplacedSurfaceFollowsOntoTheReplacingOne) {
  Workbench::Part part;
  // The two surfaces differ in the second sketch coordinate, 0 against 20. It shows up as z in the
  // points used below: the face is picked at z = 0 and expected at z = 20 after the replace.
  const Feature lower = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  const Feature upper = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 20, 10, 20), 2), 5);
  part.Update();
  const auto face = part.ReferenceOnItsFeature(lower.FaceAt({2.5, 5, 0}));
  // Builds the new reference too, so that the replace starts from a part that is up to date.
  part.Update();
  const auto operation = NewOperation();
  ASSERT_TRUE(operation);
  EXPECT_EQ(operation->Init(), S_OK);
  EXPECT_EQ(operation->SetReplacedElement(PathOf(lower).Get(), 0), S_OK);
  unsigned char hasReplacing = 9, allChildren = 9;
  EXPECT_EQ(operation->SetReplacingElement(PathOf(upper).Get(), &hasReplacing, &allChildren), S_OK);
  EXPECT_EQ(hasReplacing, 1);
  // The output is 1 when the children can follow. The reference on the face is the child that
  // matters here, since it needs a matching face and not just a feature.
  EXPECT_EQ(allChildren, 1) << "the referenced face has its counterpart on the replacing surface";
  EXPECT_EQ(operation->Run(), S_OK);
  // The matcher looks at geometry, so the repointed reference has to be rebuilt before it can be
  // found on the upper surface.
  part.Update();
  EXPECT_THAT(face, WorkbenchMatchers::IsFaceThrough({2.5, 5, 20}));
}
