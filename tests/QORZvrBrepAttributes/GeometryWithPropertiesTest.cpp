// The records that pair a geometry with its graphic properties: their slots, what they own, and their copies.

#include <gtest/gtest.h>

#include "Host/Visualization/QORVisPropertiesValues.h"
#include "Kivaform/QORZvrBrepAttributes/QORZVGeometryWithProperties.h"
#include "Workbench/Builder/Part.h"

namespace {

// Returns the values by value, so a test can pass the result straight to a store or compare it
// whole with what it reads back.
QORVisPropertiesValues Colour(unsigned red, unsigned green, unsigned blue) {
  QORVisPropertiesValues values;
  values.SetColor(red, green, blue);
  return values;
}

}  // namespace

TEST(GeometryWithProperties, SlotsRunFromOneToTheirCountAndAStoreReplacesTheValue) {
  Workbench::Part part;
  const QORBaseUnknown_var geometry = part.Point({1, 2, 3}).Spec();
  QORZVGeometryWithProperties record(geometry, 2);
  QORVisPropertiesValues values = Colour(1, 2, 3);
  // Slots count from 1, so with two slots 0 and 3 are the nearest positions outside the range at
  // either end.
  EXPECT_EQ(record.SetProperty(0, values), E_FAIL);
  EXPECT_EQ(record.SetProperty(3, values), E_FAIL);
  // The cast picks the overload that takes a pointer. Null is refused even though slot 1 is in
  // range.
  EXPECT_EQ(record.SetProperty(1, static_cast<const void*>(nullptr)), E_FAIL);
  // The pointer starts out non-null, so finding it null after the failed read shows that the call
  // cleared it. Slot 1 is valid here but still empty.
  void* held = &values;
  EXPECT_EQ(record.GetProperty(1, held), E_FAIL);
  EXPECT_EQ(held, nullptr);

  ASSERT_EQ(record.SetProperty(2, values), S_OK);
  ASSERT_EQ(record.SetProperty(2, Colour(7, 8, 9)), S_OK);
  QORVisPropertiesValues read;
  ASSERT_EQ(record.GetProperty(2, read), S_OK);
  unsigned red = 0, green = 0, blue = 0;
  read.GetColor(red, green, blue);
  // 7 + 8 + 9 is 24, while the first colour stored would add up to 6, so the sum tells which of
  // the two stores is read back.
  EXPECT_EQ(red + green + blue, 24u);
  EXPECT_EQ(record.GetProperty(1, read), E_FAIL);
  EXPECT_EQ(record.GetPropertyTampon(2, held), E_FAIL) << "the buffered values are apart";

  EXPECT_TRUE(record == &record);
  QORZVGeometryWithProperties other(part.Point({0, 0, 0}).Spec(), 2);
  EXPECT_FALSE(record == &other);
  EXPECT_FALSE(record == static_cast<const QORZVGeometryWithProperties*>(nullptr));
}

TEST(GeometryWithProperties, AValueInBothArraysIsDeletedOnceAndACopyOwnsItsOwnValues) {
  // The record stores this very pointer, as the comparison with buffered shows, and takes over its
  // deletion, so the test must not delete it.
  auto* shared = new QORVisPropertiesPrivateValues(Colour(50, 60, 70));
  // The record dies when the lambda returns, so whatever is read from the copy afterwards must
  // belong to the copy.
  auto copy = [&] {
    QORZVGeometryWithProperties record(QORBaseUnknown_var(), 3);
    EXPECT_EQ(record.SetProperty(1, static_cast<const void*>(shared)), S_OK);
    EXPECT_EQ(record.SetPropertyTampon(1, static_cast<const void*>(shared)), S_OK);
    EXPECT_EQ(record.SetPropertyTampon(3, static_cast<const void*>(shared)), S_OK);
    // Replacing the value in one array keeps it alive for the other.
    EXPECT_EQ(record.SetPropertyTampon(1, Colour(1, 1, 1)), S_OK);
    void* buffered = nullptr;
    EXPECT_EQ(record.GetPropertyTampon(3, buffered), S_OK);
    EXPECT_EQ(buffered, shared);
    record.SetPriority(-4);
    return QORZVGeometryWithProperties(record);
  }();
  void* own = nullptr;
  ASSERT_EQ(copy.GetProperty(1, own), S_OK);
  // The copy was made while the record still held its value, so reuse of freed memory cannot make
  // the addresses equal. From here on shared serves as an address and must not be read through.
  EXPECT_NE(own, shared);
  void* buffered = nullptr;
  ASSERT_EQ(copy.GetPropertyTampon(3, buffered), S_OK);
  // One value held in two arrays becomes two separate objects in the copy.
  EXPECT_NE(buffered, own);
  QORVisPropertiesValues read;
  ASSERT_EQ(copy.GetProperty(1, read), S_OK);
  EXPECT_EQ(read, Colour(50, 60, 70));
  EXPECT_EQ(copy.GetPriority(), -4);
}

TEST(GeometryWithProperties, ACopyKeepsTheGlobalOctetsOfEachValue) {
  QORZVGeometryWithProperties record(QORBaseUnknown_var(), 1);
  auto* own = new QORVisPropertiesPrivateValues(Colour(1, 2, 3));
  own->SetGlobalOctet(1, 0x04);
  // The buffered value gets the same octet as the first one, because the two arrays are read back
  // apart and either could lose it.
  auto* buffered = new QORVisPropertiesPrivateValues(Colour(4, 5, 6));
  buffered->SetGlobalOctet(1, 0x04);
  ASSERT_EQ(record.SetProperty(1, static_cast<const void*>(own)), S_OK);
  ASSERT_EQ(record.SetPropertyTampon(1, static_cast<const void*>(buffered)), S_OK);

  const QORZVGeometryWithProperties copy(record);
  void* value = nullptr;
  ASSERT_EQ(copy.GetProperty(1, value), S_OK);
  EXPECT_TRUE(static_cast<QORVisPropertiesPrivateValues*>(value)->HasWideLayer());
  ASSERT_EQ(copy.GetPropertyTampon(1, value), S_OK);
  EXPECT_TRUE(static_cast<QORVisPropertiesPrivateValues*>(value)->HasWideLayer());
}
