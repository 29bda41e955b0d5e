// The flag-word line of a B-rep feature's dump: the current form, the legacy integer and the form without
// support flags, on a feature of the sub-element start-up.

#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "tests/QORZvrBrepAccess/MfBRepFixture.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

class MfBRepDump : public MfBRepFixture {
 protected:
  MfBRepDump() : MfBRepFixture(L"Dumped") {}

  std::string FlagLine(std::uint32_t word) {
    brep_->SetBRepInfo(word);
    TraceLog log;
    brep_->DumpBRepinfo();
    return log.Text();
  }
};

}  // namespace

TEST_F(MfBRepDump, ALegacyIntegerIsWrittenWithItsBodyAndKind) {
  // A word without any flag is a legacy integer; one past the legacy range cannot be read.
  const std::string line = FlagLine(13);
  std::size_t at = 0;
  for (const char* part : {" MfBRepFlag : ", " <KVL2> ", " MfWithPermanentBody ", "MfWire", " MfWithoutError "}) {
    const std::size_t found = line.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in " << line;
    at = found;
  }
  EXPECT_NE(FlagLine(1u << 31).find("Decodage Flag feature brep impossible"), std::string::npos);
}

TEST_F(MfBRepDump, FlagsAreWrittenInOrderAndAWordWithoutSupportFlagIsMarked) {
  const std::string current =
      FlagLine(MfBRepFlag_Relimited | MfBRepFlag_WithPermanentBody | MfBRepFlag_SelectingFeatureSupport |
               MfBRepFlag_NoFeatureSupport | MfBRepFlag_Inversed);
  EXPECT_NE(current.find(" Relimited  WithPermanentBody  WithSelectingFeatureSupport  Inversed "), std::string::npos)
      << current;
  EXPECT_EQ(current.find("WithoutFeatureSupport"), std::string::npos) << current;
  EXPECT_EQ(current.find("<KVL"), std::string::npos) << current;

  const std::string old = FlagLine(MfBRepFlag_Border | MfBRepFlag_WithoutBuildError);
  EXPECT_NE(old.find(" Border  WithoutError  <KVL3.SP1> "), std::string::npos) << old;
}
