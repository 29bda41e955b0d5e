// The update of a part that is up to date visits none of its references: it allocates as much for a part of
// many references as for one of few. A reference that an update refused left on the body itself follows the
// body's output again at the next update, also when the part was saved and opened in between.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "tests/Support/QORTestCountedAllocations.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

using namespace WorkbenchMatchers;
using Workbench::Part;
using Workbench::Rectangle;

/// The allocations of an update of a 100 x 50 block 20 high, up to date, holding that many references to
/// points of its top face and of its front top edge, each following the body's result.
long AllocationsOfAnIdleUpdate(int references) {
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  std::vector<Workbench::Reference> held;
  for (int reference = 0; reference < references; ++reference)
    held.push_back(reference % 2 ? part.Reference(pad.EdgeAt({5.0 + reference, 0, 20}))
                                 : part.Reference(pad.FaceAt({5.0 + reference, 25, 20})));
  part.Update();
  part.Update();
  QORTestSupport::allocations = 0;
  QORTestSupport::countingAllocations = true;
  part.Update();
  QORTestSupport::countingAllocations = false;
  for (const Workbench::Reference& reference : held) EXPECT_FALSE(reference.Error()) << reference.Name();
  return QORTestSupport::allocations;
}

bool RestsOnTheBody(const Workbench::Reference& reference) {
  return bool(As<QORIMechanicalTool>(Workbench::WbReferenceServices::BRepOf(reference.Spec())->GetSupport()));
}

TEST(IdleUpdate, VisitsNoReferenceOfAPartUpToDate) {
  const long few = AllocationsOfAnIdleUpdate(2);
  const long many = AllocationsOfAnIdleUpdate(24);
  EXPECT_EQ(many, few) << "the update of a part up to date works on each of its references";
}

TEST(IdleUpdate, AReferenceLeftOnTheBodyFollowsItsOutputAgainAfterSaveAndOpen) {
  const auto path = (QORTestSupport::TempDir("WorkbenchIdleUpdate") / "refused.part").string();
  Part part;
  auto pad = part.Pad(Rectangle(100, 50), 20);
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({100, 25, 20})}, 4);
  part.Update();
  const std::string name = part.Reference(pad.VertexAt({0, 0, 20})).Name();

  // The kernel refuses a round larger than the block: the vertex rests on the body itself until an update
  // builds it again.
  fillet.SetSize(40);
  EXPECT_ANY_THROW(part.Update());
  ASSERT_TRUE(RestsOnTheBody(part.FindReference(name)));
  part.Reopen(path);
  Workbench::Reference corner = part.FindReference(name);
  ASSERT_TRUE(corner);
  ASSERT_TRUE(RestsOnTheBody(corner)) << "the file keeps where it rests";

  part.Find(fillet.Name()).SetSize(5);
  part.Update();
  EXPECT_FALSE(RestsOnTheBody(corner)) << "it rests on the body's output again, not on the body";
  part.Find(pad.Name()).SetLength(25);
  part.Update();
  EXPECT_THAT(corner, IsVertexAt({0, 0, 25}));
}

}  // namespace
