// The simulations by name: the list holds one, "Replace", and any other name runs nothing.

#include <gtest/gtest.h>

#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"
#include "Workbench/Builder/Part.h"

TEST(SimulationCheck, ReplaceIsTheOnlySimulationAndOtherNamesRunNothing) {
  QORList<QORString> names;
  EXPECT_EQ(QORZvrSimulationCheck::GetCheckList(names), S_OK);
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORString("Replace"));

  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORListValQORBaseUnknown_var objects;
  objects.Append(QORBaseUnknown_var(pad.Spec().Get()));
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Reroute"), objects, findings), S_OK);
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Replace"), QORListValQORBaseUnknown_var(), findings), S_OK);
  EXPECT_EQ(findings.Size(), 0);
}
