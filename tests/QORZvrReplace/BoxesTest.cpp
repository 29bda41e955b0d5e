// Pointed and pointing boxes: who points at what, under which role.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Workbench/Builder/Part.h"

namespace {

// Gives the pointing box at an index counted from 1, or a null handle when the call fails, so a
// test can check the box alone.
QORMcoPointingObject_var PointingAt(const QORMcoPointedObject& pointed, int index) {
  QORMcoPointingObject_var box;
  if (FAILED(pointed.GetPointingObject(index, box))) return {};
  return box;
}

}  // namespace

TEST(PointedBox, FreshBoxHasNoPointingBoxes) {
  const auto pointed = QORMake<QORMcoPointedObject>(nullptr);
  QORMcoPointingObject_var box;
  EXPECT_EQ(pointed->GetNumberPointingObjects(), 0);
  // Without pointing boxes there is no list at all: the pointer is null, and a caller must test it
  // before walking the list.
  EXPECT_EQ(pointed->GetPointingObjects(), nullptr);
  EXPECT_EQ(pointed->GetPointingObject(1, box), E_FAIL);
  EXPECT_EQ(pointed->RemovePointingObject(1), E_FAIL);
  EXPECT_EQ(pointed->GetPointedElement(), nullptr);
}

TEST(PointedBox, PointingElementPointsBackUnderItsRole) {
  Workbench::Part part;
  auto sketch = part.NewSketch(Workbench::Rectangle(10, 10));
  auto pad = part.Pad(sketch, 5);
  const QORBaseUnknown_var padObject = pad.Spec();
  const auto pointed = QORMake<QORMcoPointedObject>(sketch.Spec().Get());
  // Only the element and its role are passed in. The pointed box makes the pointing box itself and
  // enters itself there under the same role, which the checks below follow back.
  ASSERT_EQ(pointed->AddPointingElement("Profile", padObject.Get()), S_OK);

  ASSERT_EQ(pointed->GetNumberPointingObjects(), 1);
  const auto pointing = PointingAt(*pointed, 1);
  ASSERT_TRUE(pointing);
  EXPECT_EQ(pointing->GetPointingElement(), padObject);
  ASSERT_EQ(pointing->GetNumberPointedObjects(), 1);
  QORUnicodeString role;
  QORMcoPointedObject_var back;
  ASSERT_EQ(pointing->GetPointedObject(1, role, back), S_OK);
  EXPECT_EQ(back, pointed);
  EXPECT_EQ(role, QORUnicodeString("Profile"));
  EXPECT_EQ(pointing->GetReferenceCount(), 2);  // the list's and ours
}

// Two boxes are built from separately obtained handles to one feature. Both hold the address that
// GetImpl(0) gives, so boxes can be compared by element whichever interface was passed in.
TEST(PointedBox, HoldsTheImplementationWhateverInterfaceItIsGiven) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(10, 10), 5);
  const auto feature = pad.Spec();
  const auto first = QORMake<QORMcoPointedObject>(feature.Get());
  const auto second = QORMake<QORMcoPointedObject>(pad.Spec().Get());
  const auto firstElement = first->GetPointedElement();
  EXPECT_EQ(firstElement.Get(), second->GetPointedElement().Get());
  EXPECT_EQ(firstElement.Get(), feature->GetImpl(0));
}

TEST(PointedBox, OrientationInvertsAndResets) {
  const auto pointed = QORMake<QORMcoPointedObject>(nullptr);
  // 7 is a value that no step produces, so the 0 read next must have been written by the call.
  // Inverting turns 0 into 0, -1 into 1 and 1 into -1; removing gives 0 again.
  int orientation = 7;
  pointed->InversePointedOrientation();
  pointed->GetPointedOrientation(orientation);
  EXPECT_EQ(orientation, 0);
  pointed->SetPointedOrientation(-1);
  pointed->InversePointedOrientation();
  pointed->GetPointedOrientation(orientation);
  EXPECT_EQ(orientation, 1);
  pointed->InversePointedOrientation();
  pointed->GetPointedOrientation(orientation);
  EXPECT_EQ(orientation, -1);
  pointed->RemovePointedOrientation();
  pointed->GetPointedOrientation(orientation);
  EXPECT_EQ(orientation, 0);
}

TEST(PointingBox, RemovingAPointedBoxKeepsRolesInStep) {
  const auto first = QORMake<QORMcoPointedObject>(nullptr);
  const auto second = QORMake<QORMcoPointedObject>(nullptr);
  const auto pointing = QORMake<QORMcoPointingObject>(nullptr);
  // A null box is accepted with S_OK but not entered, so the count stays at 0 and the role is not
  // kept either.
  EXPECT_EQ(pointing->AddPointedObject("label", nullptr), S_OK);
  EXPECT_EQ(pointing->GetNumberPointedObjects(), 0);
  pointing->AddPointedObject("label", first.Get());
  pointing->AddPointedElement("Support", second.Get());
  // The entries are label with the first box and Support with the second. Removing entry 1 must
  // take out both its box and its role; otherwise the second box would answer under "label".
  ASSERT_EQ(pointing->RemovePointedObject(1), S_OK);
  EXPECT_EQ(pointing->RemovePointedObject(2), E_FAIL);

  QORUnicodeString role;
  QORMcoPointedObject_var box;
  ASSERT_EQ(pointing->GetPointedObject(1, role, box), S_OK);
  EXPECT_EQ(box, second);
  EXPECT_EQ(role, QORUnicodeString("Support"));
  // Our own handle has to go first, or it would be counted too. As the pointing box holds no
  // reference, whoever uses it must keep the pointed boxes alive.
  box = nullptr;
  EXPECT_EQ(second->GetReferenceCount(), 1);  // a pointing box holds no reference on what it points at
}
