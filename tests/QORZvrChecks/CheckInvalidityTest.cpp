// Findings of model checks: their equality and fixable status, the level filter, their text lines, and the
// model-check base that holds them.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"
#include "Kivaform/QORZvrChecks/QORZvrModelCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrOrderingCheck.h"

namespace {

using Finding = QORZvrCheckInvalidity;
using Findings = QORListValQORZvrCheckInvalidity;

Finding Make(Finding::Level level, const char* message, QORBaseUnknown_var element = QORBaseUnknown_var()) {
  return Finding(level, message, std::move(element));
}

QORListValQORUnicodeString Lines(const Findings& findings, const char* prefix = nullptr) {
  QORListValQORUnicodeString lines{"stale"};
  QORZvrCheckInvalidityConvertToString(lines, findings, prefix);
  return lines;
}

TEST(CheckFindings, BecomeIndentedLinesWithTheirTags) {
  const struct {
    const char* name;
    Findings findings;
    const char* prefix;
    QORListValQORUnicodeString lines;
  } cases[] = {
      {"indented error, then a plain line",
       {Make(0x20000, ""), Make(2, "a"), Make(0x40000, ""), Make(0x10000, "b")},
       nullptr,
       {"       [E]: a", "b"}},
      {"an unindent at 0 stays at 0", {Make(0x40000, ""), Make(0x10000, "b")}, nullptr, {"b"}},
      {"a warning after the prefix", {Make(0x100, "w")}, "(", {"([W]: w"}},
      {"level 0 is an error", {Make(0, "z")}, nullptr, {"[E]: z"}},
      {"unindent wins over indent and plain",
       {Make(0x70000, "x"), Make(0x30000, "y"), Make(0x10100, "p")},
       nullptr,
       {"       p"}},
      {"no findings, no lines", {}, "(", {}},
  };
  for (const auto& test : cases) EXPECT_EQ(Lines(test.findings, test.prefix), test.lines) << test.name;
}

TEST(CheckFindings, AreFilteredByLevelFromTheLast) {
  Findings findings{Make(2, "e"), Make(0x100, "w"), Make(0x10000, "p")};
  EXPECT_EQ(QORZvrCheckFilterInvalidities(0xFF, findings), 1);
  ASSERT_EQ(findings.Size(), 1);
  EXPECT_EQ(findings[1].GetMessage(), QORUnicodeString("e"));
  Findings both{Make(2, "e"), Make(0x100, "w"), Make(0x10000, "p")};
  EXPECT_EQ(QORZvrCheckFilterInvalidities(0xFFFF, both), 2);
  EXPECT_EQ(QORZvrCheckFilterInvalidities(0, both), 0);
  Findings none;
  EXPECT_EQ(QORZvrCheckFilterInvalidities(0xFF, none), 0);
}

TEST(CheckFindings, AreEqualOnlyAsErrorsOrWarningsOfOneLevelMessageAndElement) {
  const QORBaseUnknown_var element = QORBaseUnknown_var(QORMake<QORBrpGraph>());
  const QORBaseUnknown_var other = QORBaseUnknown_var(QORMake<QORBrpGraph>());
  const Finding plain = Make(0x10000, "m", element);
  EXPECT_FALSE(plain == Make(0x10000, "m", element));
  EXPECT_FALSE(plain == plain);
  EXPECT_TRUE(plain != plain);
  EXPECT_TRUE(Make(2, "m", element) == Make(2, "m", element));
  EXPECT_FALSE(Make(2, "m", element) == Make(2, "m", other));
  EXPECT_FALSE(Make(2, "m", element) == Make(0x102, "m", element));
  EXPECT_FALSE(Make(2, "m", element) == Make(2, "n", element));
  Findings duplicated{Make(2, "m", element), Make(0x10000, "p"), Make(2, "m", element), Make(0x10000, "p")};
  EXPECT_EQ(duplicated.RemoveDuplicates(), 1);
}

TEST(CheckFindings, CarryAFixableStatus) {
  Finding finding = Make(2, "f");
  EXPECT_FALSE(finding.GetFixableStatus());
  finding.SetFixableStatus(true);
  EXPECT_TRUE(finding.GetFixableStatus());
  EXPECT_EQ(finding.GetLevel(), 0xF00002u);
  finding.SetFixableStatus(false);
  EXPECT_FALSE(finding.GetFixableStatus());
  EXPECT_EQ(finding.GetLevel(), 2u);

  Finding fixable = Make(2, "f");
  fixable.SetFixableStatus(true);
  EXPECT_TRUE(QORZvrCheckInvalidityFixableStatus({}));
  EXPECT_TRUE(QORZvrCheckInvalidityFixableStatus({fixable, fixable}));
  EXPECT_FALSE(QORZvrCheckInvalidityFixableStatus({fixable, Make(2, "not")}));
}

TEST(ModelCheck, HasNoFindingsOfItsOwnAndPassesOnTheFirstFailure) {
  QORZvrModelCheck base;
  EXPECT_EQ(base.Run(), E_FAIL);
  Findings kept{Make(2, "kept")};
  EXPECT_EQ(base.GetInvalidities(kept), 1);
  EXPECT_EQ(kept.Size(), 1);
  EXPECT_EQ(base.SetObjectToCheck(QORBaseUnknown_var(QORMake<QORBrpGraph>())), S_OK);
  EXPECT_EQ(base.SetInvalidityLevel(0xFF00), S_OK);
  // An object that is no feature is passed over by every check.
  EXPECT_EQ(base.RunAllChecks(), S_OK);
  EXPECT_EQ(base.GetInvalidities(kept), 1);

  QORZvrOrderingCheck ordering;
  QORZvrOrderingCheck copy(ordering);
  EXPECT_EQ(copy.GetInvalidities(kept), 1);
}

}  // namespace
