// The checks of the ordering rules on a part whose main body holds sketch, pad, sketch, pocket and fillet,
// and whose second body holds a pad of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Errors/QORZvrErrors.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServicesP.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestNamedTraceLog.h"

namespace {

// The members are built in declaration order, and each one adds to the same part, so this order is
// the order of the model that the tests rely on. The second body must come before otherPad, which
// is meant to land in it, and the pocket must exist before the fillet takes an edge from it.
// Moving a member changes what the rules see.
struct Chain {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  Workbench::Feature fillet = FilletFrontEdge();
  Workbench::Feature second = part.NewBody();
  Workbench::Feature otherPad = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);

  // Runs while the members are still being initialised, so it may use only part and those declared
  // above fillet. The part is updated first because the edge is looked up by a point on computed
  // geometry: {50, 0, 20} is the middle of the 100 long edge at y = 0 and at the pad's height of
  // 20.
  Workbench::Feature FilletFrontEdge() {
    part.Update();
    return part.Fillet({pocket.EdgeAt({50, 0, 20})}, 2);
  }
};

/// Adds an input link named `name` from the feature to the target.
void Link(const Workbench::Feature& from, const Workbench::Feature& to, const char* name) {
  // The attribute has to exist before its key can be fetched and its value set. A failing ASSERT
  // leaves only this function, not the test that called it.
  ASSERT_EQ(from.Spec()->AddAttribute(name, QORAttr::Specobject, QORAttr::In), S_OK);
  const auto access = As<QORISpecAttrAccess>(from.Spec());
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey(name), to.Spec().Get()), S_OK);
}

// An empty string stands for a feature without the alias interface.
std::string Alias(const Workbench::Feature& feature) {
  const auto alias = As<QORIAlias>(feature.Spec());
  return alias ? alias->GetAlias().ConvertToChar() : std::string();
}

bool Says(const QORUnicodeString& message, const char* text) {
  return message.ConvertToChar().find(text) != std::string::npos;
}

}  // namespace

TEST(OrderingRuleChecks, BrokenRulesAreTracedWhenTheModelConsistencyTraceIsOn) {
  QORTestSupport::NamedTraceLog log;
  ZvrTraceObject::EnableTrace("TRACES_ZVR_MODELCONSISTENCY");
  // The trace is already on while the chain is built, so the count of two below also shows that
  // building it traces no broken rule.
  Chain chain;
  // Bound before the checks and read after them, so it follows the log as lines are added.
  const std::vector<std::string>& traced = log.Lines();
  // No message list is passed: the trace line is written without one.
  QORZvrOrderingServices::CheckLink(chain.pad.Spec(), chain.pocket.Spec(), "Later", nullptr);
  QORZvrOrderingServices::CheckLink(chain.fillet.Spec(), chain.pad.Spec(), "Absorbed", nullptr);
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_NE(traced[0].find("is before its parent ["), std::string::npos) << traced[0];
  EXPECT_NE(traced[0].find("(attr=\"Later\")."), std::string::npos) << traced[0];
  EXPECT_NE(traced[1].find("] which is absorbed by ["), std::string::npos) << traced[1];
  ZvrTraceObject::DisableTrace("TRACES_ZVR_MODELCONSISTENCY");
}

TEST(OrderingRuleChecks, ALinkToALaterFeatureOfTheSameRootBreaksTheOrder) {
  Chain chain;
  QORListValQORUnicodeString messages;
  // The link is only proposed by name and never added to the model. The pad stands before the
  // pocket, so a link from pad to pocket would point forward. S_FALSE reports the broken rule;
  // S_OK would mean that the link is allowed.
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.pad.Spec(), chain.pocket.Spec(), "Later", &messages), S_FALSE);
  // The list counts from 1, so messages[1] is its first entry.
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_TRUE(Says(messages[1], "lies before")) << messages[1].ConvertToChar();
  // With an empty alias the expected text would start at " lies before " and would no longer show
  // which name is printed.
  ASSERT_FALSE(Alias(chain.pad).empty());
  const std::string expected = Alias(chain.pad) + " lies before " + Alias(chain.pocket) + ",";
  EXPECT_TRUE(Says(messages[1], expected.c_str())) << "public names are aliases: " << messages[1].ConvertToChar();
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.pad.Spec(), chain.pocket.Spec(), "Later", &messages), S_FALSE);
  EXPECT_EQ(messages.Size(), 1) << "a repeated message is kept once";

  // Emptied here so that the final size of 0 speaks for the two allowed links below.
  messages.RemoveAll();
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.otherPad.Spec(), chain.pad.Spec(), "Across", &messages), S_OK)
      << "no rule holds between two ordered roots";
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.pocket.Spec(), chain.pocketSketch.Spec(), "WbProfile", &messages),
            S_OK);
  EXPECT_EQ(messages.Size(), 0);
}

TEST(OrderingRuleChecks, OnlyTheFirstAbsorbingFeatureMayUseWhatItAbsorbs) {
  Chain chain;
  QORListValQORUnicodeString messages;
  // The pocket is the first to absorb the pad, so its own link to it is in order. The fillet comes
  // later in the chain and is refused the same target, although that link points backward.
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.pocket.Spec(), chain.pad.Spec(), "ResultIN", &messages), S_OK);
  EXPECT_EQ(messages.Size(), 0);
  EXPECT_EQ(QORZvrOrderingServices::CheckLink(chain.fillet.Spec(), chain.pad.Spec(), "Absorbed", &messages), S_FALSE)
      << "the pocket absorbed the pad before the fillet";
  ASSERT_EQ(messages.Size(), 1);
  EXPECT_TRUE(Says(messages[1], "has already absorbed")) << messages[1].ConvertToChar();
}

TEST(OrderingRuleChecks, AMoveBeforeAnInputOfTheMovedFeatureIsRefused) {
  Chain chain;
  // The counter is compared with its value at the start, so failures registered earlier do not
  // disturb the test.
  const auto failures = QORZvrErrors::GetFailureCount();
  EXPECT_EQ(QORZvrOrderingServices::CheckMove(chain.pocket.Spec(), chain.pad.Spec(), QORZviPositionInvalid, 0, nullptr),
            E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), failures + 1);

  QORListValQORUnicodeString messages;
  // The order would become padSketch, pocketSketch, pad, pocket, fillet: each input still stands
  // before its user.
  EXPECT_EQ(QORZvrOrderingServices::CheckMove(chain.pocketSketch.Spec(), chain.padSketch.Spec(), QORZviPositionAfter, 0,
                                              &messages),
            S_OK)
      << "the pocket's sketch may go anywhere before the pocket";
  EXPECT_EQ(messages.Size(), 0);
  // The order would become pocket, padSketch, pad, pocketSketch, fillet. The pocket would then
  // precede both its sketch and the pad it works on, so more than one message is possible and the
  // test asks for at least one.
  EXPECT_EQ(QORZvrOrderingServices::CheckMove(chain.pocket.Spec(), chain.padSketch.Spec(), QORZviPositionBefore, 0,
                                              &messages),
            S_FALSE);
  EXPECT_GE(messages.Size(), 1);
  EXPECT_TRUE(Says(messages[1], "lies before")) << messages[1].ConvertToChar();
}

TEST(OrderingRuleChecks, ValidityLooksAtEveryLinkOfTheFeature) {
  Chain chain;
  QORListValQORUnicodeString messages;
  EXPECT_EQ(QORZvrOrderingServices::CheckValidity(chain.fillet.Spec(), 0, &messages), S_OK);
  EXPECT_EQ(messages.Size(), 0);

  // Unlike the names given to CheckLink, this link is really stored on the pad, since
  // CheckValidity reads the links the feature has. It points from the pad forward to the fillet.
  Link(chain.pad, chain.fillet, "Later");
  EXPECT_EQ(QORZvrOrderingServices::CheckValidity(chain.pad.Spec(), 0, &messages), S_FALSE);
  EXPECT_EQ(messages.Size(), 1);
  QORListValQORBaseUnknown_var untouched;
  // The broken rule is reported by the status even without a message list, and the object list
  // passed last stays empty.
  EXPECT_EQ(QORZvrOrderingServicesP::CheckValidity(chain.pad.Spec(), 1, nullptr, &untouched), S_FALSE);
  EXPECT_EQ(untouched.Size(), 0);
}

TEST(OrderingRuleChecks, AReplaceThatSwapsAFeatureWithItsUserBreaksTheOrder) {
  Chain chain;
  QORListValQORUnicodeString messages;
  // The pocket and the fillet trade places, so the fillet would precede the pocket whose edge it
  // uses.
  EXPECT_EQ(QORZvrOrderingServices::CheckReplace(chain.pocket.Spec(), chain.fillet.Spec(), 0, &messages), S_FALSE)
      << "the pocket would come after the fillet that uses it";
  ASSERT_GE(messages.Size(), 1);
  EXPECT_TRUE(Says(messages[1], "lies before")) << messages[1].ConvertToChar();

  messages.RemoveAll();
  // This is E_FAIL and not S_FALSE: the request itself cannot be carried out, which differs from a
  // rule being broken.
  EXPECT_EQ(QORZvrOrderingServices::CheckReplace(chain.otherPad.Spec(), chain.otherPad.Spec(), 0, &messages), E_FAIL)
      << "one object cannot be moved twice";
}
