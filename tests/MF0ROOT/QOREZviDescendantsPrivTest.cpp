// Insertions without the father's rules under the part and its properties, and the navigator's filter of
// reference planes.

#include "Host/Frame/QORINavigateFilter.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0ROOT/QORIZviDescendantsPriv.h"
#include "tests/MF0ROOT/NewPartFixture.h"
#include "tests/Support/QORTestRaised.h"

namespace {

class DescendantsPriv : public NewPart {
 protected:
  void SetUp() override {
    NewPart::SetUp();
    part_ = CreatePart();
    ASSERT_TRUE(part_);
  }
  QORISpecObject_var Plane(const wchar_t* name) { return Make("MechanicalRefPlane", "MechanicalRefPlane", name); }
  QORISpecObject_var Set(const wchar_t* name) { return Make("Open_body", "WFSTool", name); }

  QORISpecObject_var part_;
};

TEST_F(DescendantsPriv, AChildThatThePartRefusesIsStillInserted) {
  const auto refused = Make("MechanicalElement", "MechanicalElement", L"Loose");
  ASSERT_TRUE(refused);
  EXPECT_NE(As<QORIDescendants>(part_)->Append(refused), S_OK) << "the public interface asks the part's rules";
  EXPECT_FALSE(refused->GetFather());
  const auto priv = As<QORIZviDescendantsPriv>(part_);
  ASSERT_TRUE(priv);
  ASSERT_EQ(priv->Append(refused), S_OK);
  EXPECT_EQ(refused->GetFather(), part_);
  const auto children = As<QORIDescendants>(part_);
  EXPECT_EQ(children->GetPosition(refused), children->GetNumberOfChildren()) << "appended to \"_FtrList\"";
}

TEST_F(DescendantsPriv, PositionsAndFamiliesOfThePart) {
  const auto priv = As<QORIZviDescendantsPriv>(part_);
  const auto children = As<QORIDescendants>(part_);
  const auto families = As<QORINewDescendants>(part_);
  const auto first = Set(L"First"), second = Set(L"Second"), third = Set(L"Third");
  ASSERT_EQ(priv->Prepend(first), S_OK);
  EXPECT_EQ(children->GetChildAtPosition(1), first);
  ASSERT_EQ(priv->AddChild(second, 2), S_OK);
  EXPECT_EQ(children->GetChildAtPosition(2), second);
  EXPECT_EQ(priv->AddChild(third, 0), S_FALSE) << "position 0 stores nothing";
  EXPECT_FALSE(third->GetFather());

  const QORUnicodeString extras(L"Extras");
  const auto a = Set(L"A"), b = Set(L"B"), c = Set(L"C");
  ASSERT_EQ(priv->Append(a, extras), S_OK) << "a named family is made";
  ASSERT_EQ(priv->Prepend(b, extras), S_OK);
  ASSERT_EQ(priv->AddChild(c, 2, extras), S_OK);
  EXPECT_EQ(families->GetNumberOfChildren(extras), 3);
  EXPECT_EQ(families->GetChild(1, extras), b);
  EXPECT_EQ(families->GetChild(2, extras), c);
  EXPECT_EQ(families->GetChild(3, extras), a);
  EXPECT_EQ(children->GetPosition(a), 0) << "not in the default family";
}

TEST_F(DescendantsPriv, ThePartPropertiesTakeChildrenToo) {
  const auto properties = As<QORISpecObject>(As<QORIPrtPart>(part_)->GetPartProperties());
  ASSERT_TRUE(properties);
  const auto priv = As<QORIZviDescendantsPriv>(properties);
  ASSERT_TRUE(priv);
  const auto set = Set(L"Held");
  const QORUnicodeString family(L"Held");
  const auto raised = QORTestSupport::RaisedBy([&] { EXPECT_EQ(priv->Append(set, family), S_OK); });
  EXPECT_EQ(raised.errorClass, "") << std::string(raised.text.begin(), raised.text.end());
  EXPECT_EQ(set->GetFather(), properties);
  const auto other = Set(L"Other");
  ASSERT_EQ(priv->Prepend(other), S_OK);
  EXPECT_EQ(other->GetFather(), properties) << "into its \"_FtrList\"";
}

TEST_F(DescendantsPriv, ReferencePlanesAreFiltered) {
  const auto plane = Plane(L"Plane");
  const auto filter = As<QORINavigateFilter>(plane);
  ASSERT_TRUE(filter);
  EXPECT_TRUE(filter->IsFiltered());
  EXPECT_FALSE(As<QORINavigateFilter>(part_)) << "only reference planes";
  EXPECT_FALSE(As<QORINavigateFilter>(Set(L"Set")));
}

}  // namespace
