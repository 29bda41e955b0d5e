// The value records a reorder keeps on B-rep features and on the parents and children of features.

#include <gtest/gtest.h>

#include "Kivaform/Reorder/QORZvrReorderBRepInfo.h"
#include "Kivaform/Reorder/QORZvrReorderParentChildInfo.h"
#include "Workbench/Builder/Part.h"

// A flag, not the size of the list, tells whether a list is known, since a list never set and a
// list set to nothing are both empty.
TEST(ReorderRecords, ListsCountAsKnownOnlyOnceSetEvenWhenEmpty) {
  QORZvrReorderBRepInfo brep;
  QORZvrReorderParentChildInfo feature;
  EXPECT_EQ(brep.OrderedComputed(), 0);
  EXPECT_EQ(feature.AreDirectChildrenMemorized(), 0);
  EXPECT_EQ(feature.AreDirectParentsMemorized(), 0);

  // Setting an empty list still raises the flag. Parents and children have separate flags, so the
  // children stay unknown here.
  brep.SetListOfOrderedReferenced({});
  feature.SetDirectParents({});
  EXPECT_EQ(brep.OrderedComputed(), 1);
  EXPECT_EQ(feature.AreDirectParentsMemorized(), 1);
  EXPECT_EQ(feature.AreDirectChildrenMemorized(), 0);
  EXPECT_EQ(brep.CreateItself(), nullptr);
}

TEST(ReorderRecords, RecordsWithTheSameListsDifferByTheirFlagsAndCopiesAreEqual) {
  Workbench::Part part;
  const auto point = part.Point({0, 0, 0});
  const QORBaseUnknown_var object = point.Spec();

  QORZvrReorderParentChildInfo known;
  known.SetFeature(object);
  // The empty list adds no child, so the two records differ by the memorized flag alone.
  known.SetDirectChildren({});
  QORZvrReorderParentChildInfo unknown;
  unknown.SetFeature(object);
  EXPECT_TRUE(known != unknown) << "same feature and lists, different memorized flags";

  QORZvrReorderBRepInfo brep;
  brep.SetBRep(object);
  brep.SetListOfReferenced({point.Spec()});
  brep.SetListOfInitials({point.Spec()});
  const QORZvrReorderBRepInfo copy = brep;
  EXPECT_FALSE(copy != brep);
  EXPECT_EQ(copy.GetListOfReferenced().Size(), 1);

  QORListValQORZvrReorderBRepInfo records;
  records.Append(brep);
  QORZvrReorderBRepInfo other = brep;
  other.SetListOfReferenced({});
  EXPECT_TRUE(other != brep);
  // Locate counts from 1 and gives 0 for no match. The copy is found by value, while the other
  // record differs only by its emptied list.
  EXPECT_EQ(records.Locate(copy), 1);
  EXPECT_EQ(records.Locate(other), 0);
}
