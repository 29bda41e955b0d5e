// The naming context of a part is that of its B-rep feature container, which names the features of the
// part's document by their numbers; a part without one names nothing.

#include <gtest/gtest.h>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORFeatCont.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

// A part's naming context is compared with the one of its B-rep container: same number of members,
// and each member can be found again by its identifier and by its number. Failing lookups are then
// tried with a foreign identifier, a missing interface and a feature of another document. The
// second test asks the same questions of a part without such a container, which gets empty answers
// and no error.
TEST(PartNamingContext, NamesTheFeaturesOfThePartsBRepContainer) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();

  const auto context = As<QORINamingContext>(part.PartFeature());
  ASSERT_TRUE(context);
  const auto brep = As<QORINamingContext>(QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(part.PartFeature())));
  ASSERT_TRUE(brep);
  EXPECT_FALSE(context->IsEmpty());
  EXPECT_FALSE(context->IsTransient());

  const QORListValQORBaseUnknown_var members = context->ListObjects(nullptr);
  ASSERT_EQ(members.Size(), brep->ListObjects(nullptr).Size());
  // An empty list would let the loop below pass without checking anything.
  ASSERT_GT(members.Size(), 0);
  for (const QORBaseUnknown_var& member : members) {
    // The status starts with the opposite of what is expected, so a call that forgets to set it is
    // caught.
    HRESULT status = E_FAIL;
    const std::vector<unsigned char> identifier = context->GetIdentifier(member, status);
    ASSERT_EQ(status, S_OK);
    // The round trip has to end on the same object, not on an equal one; the number is tried the
    // same way below.
    EXPECT_EQ(context->FindObject(identifier, nullptr, status), member);
    EXPECT_EQ(status, S_OK);
    std::int32_t number = 0;
    ASSERT_EQ(context->GetNumber(member, number), S_OK);
    EXPECT_EQ(context->FindObjectByNumber(number, "QORISpecObject", status), member);
  }

  HRESULT status = S_OK;
  EXPECT_FALSE(context->FindObject({'x', 0, 0, 0, 0, 1}, nullptr, status));
  EXPECT_EQ(status, E_FAIL) << "an identifier of another container";
  // The number alone isn't enough: the object must also answer the interface asked for, or the
  // status is a failure.
  EXPECT_FALSE(context->FindObjectByNumber(1, "QORIMissingInterfaceOfNoOne", status));
  EXPECT_NE(status, S_OK);
  Workbench::Part other;
  EXPECT_TRUE(context->GetIdentifier(QORBaseUnknown_var(other.PartFeature()), status).empty())
      << "a feature of another document";
  EXPECT_EQ(status, E_FAIL);
  // For the pad the context hands out the identifier the feature already has as a linkable object,
  // so both routes name it alike.
  EXPECT_EQ(context->GetIdentifier(QORBaseUnknown_var(pad.Spec()), status),
            As<QORILinkableObject>(pad.Spec())->GetPersistentIdentifier());
}

TEST(PartNamingContext, APartWithoutBRepContainerNamesNothing) {
  // The feature is created directly in a feature container, without the part builder, to get a
  // part with no B-rep container.
  const auto features = QORMake<QORFeatCont>();
  const QORISpecObject_var bare(features->CreateFeature(QORLateType::Intern("MechanicalPart")).Get());
  // The rest of the test rests on this. If a container were found, the empty answers below would
  // mean something else.
  ASSERT_FALSE(QORMfBRepUtils::GetBRepContainer(QORBaseUnknown_var(bare)));
  const auto context = As<QORINamingContext>(bare);
  ASSERT_TRUE(context);
  HRESULT status = S_OK;
  EXPECT_FALSE(context->FindObject({'x', 0, 0, 0, 0, 1}, nullptr, status));
  EXPECT_FALSE(context->FindObjectByNumber(1, nullptr, status));
  EXPECT_EQ(context->ListObjects(nullptr).Size(), 0);
  // The 7 shows that the number is really written. The call succeeds with 0, so a caller can't
  // tell from the status alone that there is no number.
  std::int32_t number = 7;
  EXPECT_EQ(context->GetNumber(QORBaseUnknown_var(bare), number), S_OK);
  EXPECT_EQ(number, 0);
  EXPECT_TRUE(context->GetIdentifier(QORBaseUnknown_var(bare), status).empty());
  EXPECT_TRUE(context->IsEmpty());
  // Empty and transient both read true here, the reverse of a part that has its container.
  EXPECT_TRUE(context->IsTransient());
}
