// What a B-rep feature answers the replace engine: which of its roles may be replaced, which elements may
// take its support, and what its replace does by itself.

#include <gtest/gtest.h>

#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Workbench/Builder/Part.h"

namespace {

/// A pad with a reference to its top face and one to an edge of that face.
struct PadReferences {
  // Must stay declared before `pad`, whose initializer already uses it; members are initialized in
  // declaration order.
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Reference top, edge, side;
  PadReferences() {
    // Comes before the three references, since picking a face or an edge by point needs the pad's
    // computed shape.
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    edge = part.Reference(pad.EdgeAt({50, 0, 20}));
    side = part.Reference(pad.FaceAt({50, 0, 10}));
  }
};

// Asks the reference whether the role may be replaced by the element and returns the answer, 0 or
// 1. The call itself must succeed even when the answer is no.
int Allowed(const Workbench::Reference& reference, const char* role, const QORBaseUnknown_var& element) {
  // 7 is neither answer, so a call that returned S_OK without writing its result would fail the
  // caller's comparison.
  int allowed = 7;
  EXPECT_EQ(As<QORIReplacable>(reference.Spec())->AllowReplace(QORUnicodeString(role), element, allowed), S_OK);
  return allowed;
}

}  // namespace

TEST(BRepReplace, LabelAndBridgeRolesAreAlwaysReplaceableAndASupportOnlyByAFeature) {
  PadReferences part;
  const QORBaseUnknown_var pad = part.pad.Spec();
  for (const char* role : {"label", "labelNsupport", "bridge", "labelNbridge", "labelNsupportNbridge"})
    EXPECT_EQ(Allowed(part.top, role, pad), 1) << role;
  EXPECT_EQ(Allowed(part.top, "Support", part.side.Spec()), 0) << "a B-rep feature is rerouted by label";
  EXPECT_EQ(Allowed(part.top, "Support", pad), 1);
  // Differs from the accepted "labelNsupport" by one capital letter, which is enough to make it an
  // unknown role, answered 0 like "Operand".
  EXPECT_EQ(Allowed(part.top, "labelNSupport", pad), 0) << "roles are compared exactly";
  EXPECT_EQ(Allowed(part.top, "Operand", pad), 0);
}

TEST(BRepReplace, ASupportIsValidlyReplacedOnlyByAnElementOfTheSameDimension) {
  PadReferences part;
  const auto replace = As<QORIReplace>(part.top.Spec());
  const QORBaseUnknown_var pad = part.pad.Spec();
  const QORBaseUnknown_var other = part.part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  // The second pad was added after the fixture's update, so it needs this one before its solid can
  // be compared.
  part.part.Update();
  struct Case {
    const char* what;
    const char* role;
    QORBaseUnknown_var newElement, oldElement;
    int validity;
  };
  // Each row gives the new element before the old one. In the second row the new element is an
  // edge, of dimension 1, and the old a face, of dimension 2, so the answer is 0. The last row
  // repeats the faces of the first and changes only the role, which alone turns 1 into 0.
  const Case cases[] = {
      {"a face by a face", "Support", part.side.Spec(), part.top.Spec(), 1},
      {"a face by an edge", "Support", part.edge.Spec(), part.top.Spec(), 0},
      {"no old element", "Support", part.side.Spec(), QORBaseUnknown_var(), 0},
      {"a shape by a shape, through their solids", "Support", other, pad, 1},
      {"a shape by a face", "Support", part.side.Spec(), pad, 0},
      {"a face by a shape", "Support", pad, part.top.Spec(), 0},
      {"a role of the bridge", "bridge", part.side.Spec(), part.top.Spec(), 0},
  };
  for (const Case& entry : cases) {
    QORUnicodeString message;
    int validity = 7;
    // An invalid candidate is not an error: the call returns S_OK in each row, and only `validity`
    // tells the outcomes apart, the message staying empty even on a refusal.
    EXPECT_EQ(replace->IsElementValidForReplace(QORUnicodeString(entry.role), entry.newElement, message, validity,
                                                entry.oldElement),
              S_OK);
    EXPECT_EQ(validity, entry.validity) << entry.what;
    EXPECT_TRUE(message.IsEmpty()) << entry.what;
  }
}

TEST(BRepReplace, WithoutANewElementOnlyTheSupportGoesAndBridgeRolesChangeNothing) {
  PadReferences part;
  const auto replace = As<QORIReplace>(part.top.Spec());
  const auto brep = As<QORIMfBRep>(part.top.Spec());
  const auto support = brep->GetSupport();
  ASSERT_TRUE(support);
  QORBaseUnknown_var pad = part.pad.Spec();
  // Success here does not mean that something moved: a bridge role is accepted and the support
  // stays the same.
  EXPECT_EQ(replace->Replace(QORUnicodeString("labelNbridge"), pad, support), S_OK);
  EXPECT_EQ(brep->GetSupport(), support);
  QORBaseUnknown_var none;
  // A label cannot be rerouted to nothing, so a null new element fails for this role.
  EXPECT_EQ(replace->Replace(QORUnicodeString("label"), none, support), E_FAIL);
  EXPECT_EQ(brep->GetSupport(), support);
  // For the support, null means removal and succeeds. It has to come last, since the earlier
  // checks compare against the support it takes away.
  EXPECT_EQ(replace->Replace(QORUnicodeString("Support"), none, support), S_OK);
  EXPECT_FALSE(brep->GetSupport());
}

TEST(BRepReplace, APacketOfUnequalListsIsRefusedAndItsResultsLeftAsTheyWere) {
  PadReferences part;
  const auto packet = As<QORIReplacePacket>(part.top.Spec());
  ASSERT_TRUE(packet);
  const QORListValQORUnicodeString roles{QORUnicodeString("label"), QORUnicodeString("Support")};
  const QORListValQORBaseUnknown_var olds{part.top.Spec(), part.pad.Spec()};
  // Three new elements against two roles and two old ones. The packet takes the old list before
  // the new one, the reverse of Replace.
  const QORListValQORBaseUnknown_var news{part.side.Spec(), part.pad.Spec(), part.pad.Spec()};
  // Seeded with 42 so that a refusal which cleared the list or appended a code to it would show.
  QORRawCollint results{42};
  QORListValQORUnicodeString messages;
  EXPECT_EQ(packet->ReplacePacket(roles, olds, news, results, messages), E_FAIL);
  EXPECT_EQ(results, QORRawCollint{42});
}

TEST(BRepReplace, ASupportThatCannotBeMovedIsARefusedReplace) {
  PadReferences part;
  QORBaseUnknown_var other = part.part.Pad(Workbench::Rectangle(10, 10), 5).Spec();
  const auto replace = As<QORIReplace>(part.top.Spec());
  const auto brep = As<QORIMfBRep>(part.top.Spec());
  const auto support = brep->GetSupport();
  // Not null, but a bare object with no feature behind it, so this reaches a different refusal
  // than a null element would.
  QORBaseUnknown_var featureless = QORMake<QORBaseUnknown>();
  EXPECT_EQ(replace->Replace(QORUnicodeString("Support"), featureless, support), E_FAIL) << "nothing to stand on";
  // The new element is a real pad this time, so the missing old element is the only reason to
  // refuse.
  EXPECT_EQ(replace->Replace(QORUnicodeString("Support"), other, QORBaseUnknown_var()), E_FAIL) << "no old element";
  EXPECT_EQ(brep->GetSupport(), support);
}

TEST(BRepReplace, ACombinedRoleWhoseSupportCannotMoveIsRefusedBeforeItsLabelIsRerouted) {
  PadReferences part;
  const auto replace = As<QORIReplace>(part.top.Spec());
  const auto brep = As<QORIMfBRep>(part.top.Spec());
  const auto priv = As<QORIMfBRepPriv>(part.top.Spec());
  const auto support = brep->GetSupport();
  const QORISpecObject_var label = priv->GetSpecLabel();
  for (const char* role : {"labelNsupport", "labelNsupportNbridge"}) {
    QORBaseUnknown_var featureless = QORMake<QORBaseUnknown>();
    EXPECT_EQ(replace->Replace(QORUnicodeString(role), featureless, support), E_FAIL) << role;
    EXPECT_EQ(brep->GetSupport(), support) << role;
    // This check fixes the order of work: the support must be found movable before the label is
    // touched. With the label rerouted first, E_FAIL would come back from a reference already half
    // changed.
    EXPECT_EQ(priv->GetSpecLabel(), label) << role;
  }
}
