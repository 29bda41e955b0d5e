#pragma once
// A real part for the colour tests: a pad with a pocket in its top face, both updated, and the naming
// scopes of the two features.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

class PadAndPocketScopes : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
    part.Update();
    padScope = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
    pocketScope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
    ASSERT_NE(padScope, nullptr);
    ASSERT_NE(pocketScope, nullptr);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  QORBrpScope* padScope = nullptr;
  QORBrpScope* pocketScope = nullptr;
};
