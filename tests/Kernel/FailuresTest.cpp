// A failed operation is a host error with a sentence the user can act on, never a body.

#include <functional>

#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, FailuresAreHostErrorsWithASentence) {
  QORBody_var box = Box(10, 20, 30);
  QORListPtrQOREdge edges;
  edges.Append(static_cast<QOREdge*>(box->GetAllCells(1)[1]));
  QORTopProfile open;
  open.AddLine({0, 0, 0}, {10, 0, 0}).AddLine({10, 0, 0}, {10, 5, 0});
  QORBody_var far = Box(1, 1, 1, 100, 100, 100);
  const QORMath3x3Matrix flat({1, 0, 0}, {0, 1, 0}, {0, 0, 0});

  struct Case {
    const char* what;
    std::function<void()> work;
    const char* sentence;
  };
  const Case cases[] = {
      {"fillet too large", [&] { QORPGMCreateTopFillet(factory.Get(), &topData, box.Get(), edges, 50)->Run(); },
       "The fillet radius is too large for this edge."},
      {"chamfer too large", [&] { QORPGMCreateTopChamfer(factory.Get(), &topData, box.Get(), edges, 50)->Run(); },
       "The chamfer distance is too large for this edge."},
      {"open profile", [&] { QORPGMCreateTopFace(factory.Get(), &topData, open)->Run(); },
       "The profile is not closed."},
      {"empty intersection",
       [&] {
         QORPGMCreateTopBoolean(factory.Get(), &topData, QORBooleanType::Intersection, box.Get(), far.Get())->Run();
       },
       "The result of the intersection is empty."},
      {"zero extrusion",
       [&] {
         QORPGMCreateTopPrism(factory.Get(), &topData, box.Get(), {0, 0, 1}, 2, 2)->Run();
       },
       "The extrusion length is zero."},
      {"flattening move",
       [&] {
         QORPGMCreateTopTransformation(factory.Get(), &topData, box.Get(), {flat, {}})->Run();
       },
       "The transformation flattens the body."},
  };
  for (const Case& test : cases) {
    NewJournal();
    EXPECT_EQ(ErrorOf(test.work), test.sentence) << test.what;
    EXPECT_EQ(journal->GetNbNodes(), 0) << test.what << " reported orders for nothing";
  }
  EXPECT_EQ(box->GetNbCells(2), 6);
}

TEST_F(KernelTest, AFailedOperatorHandsOutNoBody) {
  QORBody_var box = Box(10, 20, 30);
  QORListPtrQOREdge edges;
  edges.Append(static_cast<QOREdge*>(box->GetAllCells(1)[1]));
  auto fillet = QORPGMCreateTopFillet(factory.Get(), &topData, box.Get(), edges, 50);
  EXPECT_FALSE(ErrorOf([&] { fillet->Run(); }).empty());
  EXPECT_FALSE(fillet->GetResult());
}
