// Attribute records of user features: what they designate, and their removal from a list.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORUdfAttributes.h"

// Checks the records that pair a feature's attribute access with one attribute key. A bare feature
// type is registered so that the fixture can make features in a container of its own, and the
// tests add the attributes they need to them. The records read the features through that pair, and
// two of them count as the same when feature and attribute agree.
QOR_DECLARE_STARTUPS(ProductTests, {"ProductTestFeature", "", "", "", {}});

namespace {

class UdfAttributes : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }
  // Finds the start-up of the test type and instantiates it in the fixture's container. The result
  // is an empty handle if no start-up is found.
  QORISpecObject_var Make(const char* name) {
    const QORIContainer_var container = As<QORIContainer>(container_);
    QORISpecObject_var startUp = FindStartUp("QORISpecObject", "ProductTestFeature", "ProductTestFeature", container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  QORFeatCont_var container_;
};

TEST_F(UdfAttributes, ARecordGivesTheFeaturesItsAttributeHolds) {
  QORISpecObject_var pad = Make("Pad.1");
  QORISpecObject_var sketch = Make("Sketch.1");
  QORISpecObject_var plane = Make("Plane.1");
  pad->AddAttribute("Profile", QORAttr::Specobject, QORAttr::In);
  pad->AddAttribute("elts", QORAttr::List, QORAttr::Specobject, QORAttr::In);
  const auto access = As<QORISpecAttrAccess>(pad);
  access->SetSpecObject(access->GetAttrKey("Profile"), sketch.Get());
  // Position 0 appends: plane goes in first and sketch second, and they are read back at 1 and 2.
  access->SetSpecObject(access->GetAttrKey("elts"), plane.Get(), 0);
  access->SetSpecObject(access->GetAttrKey("elts"), sketch.Get(), 0);

  QORUdfAttributes profile(access, access->GetAttrKey("Profile"));
  // A single-valued attribute is given as a list of one, so callers can read both kinds of
  // attribute in the same way.
  ASSERT_EQ(profile.GetSpecObjects().Size(), 1);
  EXPECT_EQ(profile.GetSpecObjects()[1], sketch);
  EXPECT_EQ(profile.GetType(), QORAttr::Specobject);
  QORUdfAttributes elements(access, access->GetAttrKey("elts"));
  ASSERT_EQ(elements.GetSpecObjects().Size(), 2);
  EXPECT_EQ(elements.GetSpecObjects()[1], plane);
  EXPECT_EQ(elements.GetSpecObjects()[2], sketch);
}

TEST_F(UdfAttributes, RemovingARecordRemovesEveryRecordOfTheSameAttribute) {
  QORISpecObject_var pad = Make("Pad.1");
  QORISpecObject_var other = Make("Pad.2");
  pad->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  other->AddAttribute("Support", QORAttr::Specobject, QORAttr::In);
  const auto access = As<QORISpecAttrAccess>(pad);
  const auto otherAccess = As<QORISpecAttrAccess>(other);
  // Four entries: a record of pad's "Support", one of other's "Support", a second one of pad's,
  // and pad itself, which is no record and has to be passed over.
  QORListValQORBaseUnknown_var list{
      QORBaseUnknown_var(QORMake<QORUdfAttributes>(access, access->GetAttrKey("Support"))),
      QORBaseUnknown_var(QORMake<QORUdfAttributes>(otherAccess, otherAccess->GetAttrKey("Support"))),
      QORBaseUnknown_var(QORMake<QORUdfAttributes>(access, access->GetAttrKey("Support"))), QORBaseUnknown_var(pad)};
  // This record is a separate object from those in the list, so a match rests on the feature and
  // the key and not on identity. Entries 1 and 3 match, hence the 2.
  QORUdfAttributes record(access, access->GetAttrKey("Support"));
  EXPECT_EQ(QORUdfAttributes::RemoveFromList(list, record), 2);
  ASSERT_EQ(list.Size(), 2);
  EXPECT_TRUE(dynamic_cast<QORUdfAttributes*>(list[1].Get())
                  ->IsSameAttribute(QORUdfAttributes(otherAccess, otherAccess->GetAttrKey("Support"))));
  EXPECT_EQ(list[2], pad);
}

}  // namespace
