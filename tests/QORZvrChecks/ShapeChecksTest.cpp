// The solid check on the chain of solids of a workbench part's main body, and the surfacic check on its
// surfaces.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Kivaform/QORZvrChecks/QORZvrSolidCheck.h"
#include "Kivaform/QORZvrChecks/QORZvrSurfacicCheck.h"
#include "Workbench/Builder/Part.h"

namespace {

struct Chain {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5);

  template <class Check>
  HRESULT Run(QORListValQORZvrCheckInvalidity& findings, const QORISpecObject_var& object) {
    Check check;
    check.SetObjectToCheck(object);
    const HRESULT result = check.Run();
    check.GetInvalidities(findings);
    return result;
  }
  static QORIShapeFeatureBody_var Plugs(const Workbench::Feature& feature) {
    return As<QORIShapeFeatureBody>(feature.Spec());
  }
};

std::string Message(const QORZvrCheckInvalidity& finding) { return finding.GetMessage().ConvertToChar(); }

TEST(SolidCheck, ASoundChainOfSolidsPasses) {
  Chain chain;
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(chain.Run<QORZvrSolidCheck>(findings, chain.part.PartFeature()), S_OK);
  EXPECT_EQ(findings.Size(), 0);
  EXPECT_EQ(chain.Run<QORZvrSolidCheck>(findings, chain.part.MainBody()), S_OK);
  EXPECT_EQ(findings.Size(), 0);
}

TEST(SolidCheck, TheFirstSolidOfABodyTakesNoInput) {
  Chain chain;
  ASSERT_EQ(chain.Plugs(chain.pad)->SetBodyIN(chain.pocket.Spec()), 0);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(chain.Run<QORZvrSolidCheck>(findings, chain.part.PartFeature()), 1);
  ASSERT_EQ(findings.Size(), 1);
  EXPECT_EQ(findings[1].GetAssociatedElement(), chain.pad.Spec());
  EXPECT_EQ(findings[1].GetLevel() & 0xFF, 2u);
  EXPECT_TRUE(findings[1].GetFixableStatus());
  EXPECT_NE(Message(findings[1]).find("first solid of its body"), std::string::npos) << Message(findings[1]);
}

TEST(SolidCheck, TheNextSolidTakesTheOutputOfTheOneBefore) {
  struct Case {
    const char* broken;
    const char* text;
  };
  for (const Case& row : {Case{"unset", "holds nothing"}, Case{"elsewhere", "is not the result"}}) {
    SCOPED_TRACE(row.broken);
    Chain chain;
    if (std::string(row.broken) == "unset") {
      chain.Plugs(chain.pocket)->SetBodyIN(QORISpecObject_var());
    } else {
      chain.part.NewBody();
      const auto other = chain.part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
      chain.Plugs(chain.pocket)->SetBodyIN(other.Spec());
    }
    QORListValQORZvrCheckInvalidity findings;
    EXPECT_EQ(chain.Run<QORZvrSolidCheck>(findings, chain.part.MainBody()), 1);
    ASSERT_EQ(findings.Size(), 1);
    EXPECT_EQ(findings[1].GetAssociatedElement(), chain.pocket.Spec());
    EXPECT_TRUE(findings[1].GetFixableStatus());
    EXPECT_NE(Message(findings[1]).find(row.text), std::string::npos) << Message(findings[1]);

    QORZvrSolidCheck warningsOnly;
    warningsOnly.SetObjectToCheck(chain.part.MainBody());
    warningsOnly.SetInvalidityLevel(0xFF00);
    EXPECT_EQ(warningsOnly.Run(), S_OK);
  }
}

TEST(SurfacicCheck, ASurfaceInAGeometricalSetPasses) {
  Chain chain;
  chain.part.NewGeometricalSet();
  auto sketch = chain.part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  chain.part.ExtrudedSurface(sketch, 10);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(chain.Run<QORZvrSurfacicCheck>(findings, chain.part.PartFeature()), S_OK);
  EXPECT_EQ(findings.Size(), 0);
}

}  // namespace
