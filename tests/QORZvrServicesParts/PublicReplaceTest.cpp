// The public replace of one feature by another, through the modeler's replace operation.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

// The translation's input attribute tells which surface it points at now, so reading it after a
// replace shows whether that user was redirected.
QORBaseUnknown_var InputOf(const Workbench::Feature& feature) {
  const auto access = As<QORISpecAttrAccess>(feature.Spec());
  return access->GetSpecObject(access->GetAttrKey(Workbench::kInput));
}

/// Two surfaces of a geometrical set, each with a translation; the second translation sits in a set of its
/// own.
struct TwoUsers {
  // Members are initialised in the order they are declared, and each new feature goes where the
  // builder is working at that moment. The second set must therefore stand between the two
  // translations: moved below the last one, it would leave both in the same set and the restricted
  // replace would have nothing to tell apart.
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature first = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  Workbench::Feature second = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0)), 5);
  Workbench::Feature near = part.Translate(first, {0, 0, 10});
  Workbench::Feature otherSet = part.NewGeometricalSet();
  Workbench::Feature far = part.Translate(first, {0, 0, 20});
  TwoUsers() { part.Update(); }
};

}  // namespace

TEST(PublicReplace, AFeatureReplacedByAnotherIsReplacedInEveryUser) {
  TwoUsers part;
  EXPECT_EQ(QORHBNavigServices::ReplaceFeatByFeat(part.first.Spec(), part.second.Spec(), nullptr), S_OK);
  // Both translations started from the first surface. The one in the other set must follow as
  // well, since this call names no element to stay within.
  EXPECT_EQ(InputOf(part.near), part.second.Spec());
  EXPECT_EQ(InputOf(part.far), part.second.Spec());
}

TEST(PublicReplace, ARestrictedReplaceReachesOnlyTheUsersInsideTheElement) {
  TwoUsers part;
  EXPECT_EQ(QORHBNavigServices::RestrictedReplaceFeatByFeat(part.first.Spec(), part.second.Spec(), part.otherSet.Spec(),
                                                            nullptr),
            S_OK);
  // The near translation lies outside the element given as the limit and keeps its old input,
  // while the far one, inside it, takes the new surface.
  EXPECT_EQ(InputOf(part.near), part.first.Spec());
  EXPECT_EQ(InputOf(part.far), part.second.Spec());
}

TEST(PublicReplace, AFeatureThatNoPathDesignatesIsNotReplaced) {
  TwoUsers part;
  // The fixture ends with work in a geometrical set, so the main body is made the working one
  // before a solid is padded.
  part.part.WorkIn(part.part.MainBody());
  const auto pad = part.part.Pad(Workbench::Rectangle(10, 10), 5);
  EXPECT_EQ(QORHBNavigServices::ReplaceFeatByFeat(pad.Spec(), part.second.Spec(), nullptr), E_FAIL)
      << "a solid is no element the operation replaces";
}
