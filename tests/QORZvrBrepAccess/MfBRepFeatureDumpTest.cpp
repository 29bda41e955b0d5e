// The full and short dumps of B-rep features: the levels that write, the sections of a feature that points
// at a real pad, the warnings of a bare feature, and an error met on the way, which reaches the caller whole.

#include <gtest/gtest.h>

#include <string>

#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "tests/QORZvrBrepAccess/MfBRepFixture.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

/// The pieces appear in the text in this order.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> pieces) {
  // The next search begins at the start of the last match, not past it, so two pieces may overlap,
  // and a piece listed twice in a row would be satisfied by a single occurrence.
  std::size_t at = 0;
  for (const char* piece : pieces) {
    const std::size_t found = text.find(piece, at);
    // A missing piece ends only this helper; the calling test goes on with its next statement.
    ASSERT_NE(found, std::string::npos) << piece << " in " << text;
    at = found;
  }
}

class BareFeatureDump : public MfBRepFixture {
 protected:
  BareFeatureDump() : MfBRepFixture(L"Bare") {}
  std::string DumpAt(int level) {
    // Each call has a log of its own, made before the dump, so the text of one level cannot count
    // for the next.
    TraceLog log;
    brep_->Dump(level);
    return log.Text();
  }
};

class PadFeatureDump : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    // The feature is made in the pad's own container, which is why TearDown drops its handle
    // before it closes the pad document.
    const auto container = As<QORIContainer>(pad.padFeature->GetFeatContainer());
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", MfRSUR, MfRSUR, container);
    feature = startUp->Instanciate(QORUnicodeString(L"Top"), container, 0);
    face = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(feature).Get());
    ASSERT_NE(face, nullptr);
    // If this is refused, SetUp fails and googletest skips the test body, which would otherwise
    // dump a feature that names no face.
    ASSERT_EQ(face->Modify(pad.Decode(2, 50, 25, 20), pad.padFeature, MfDefaultFeatureSupport), 1);
  }
  void TearDown() override {
    feature = {};
    pad.Close();
  }
  PadDocument pad;
  QORISpecObject_var feature;
  // Borrowed from the object behind `feature`, so it is not to be used once that handle is reset.
  QORMfBRep* face = nullptr;
};

}  // namespace

TEST_F(BareFeatureDump, OnlyTheFullAndShortLevelsWrite) {
  // Levels 2 and 12 lie just past the levels that write: the other tests read a full dump at 0 and
  // 1 and a short one at 10.
  EXPECT_TRUE(DumpAt(2).empty());
  EXPECT_TRUE(DumpAt(12).empty());
  EXPECT_FALSE(DumpAt(11).empty());
}

TEST_F(BareFeatureDump, ABareFeatureIsWrittenWithItsWarnings) {
  const std::string text = DumpAt(0);
  // The last piece repeats the opening banner. The search has reached the location section by
  // then, so only a second, closing banner can match it.
  ExpectInOrder(text, {"--- Dump Feature Brep -----------------", "** Not Updated **", "--> Basic BRep <-- ",
                       "--- Attributs ----", "*** WARNING ***  support  : NULL ", "*** WARNING ***  label    : NULL ",
                       "--- Gestion Interne ----", "cell internes (0) : []", "*** WARNING *** pas de body associe ",
                       "--- Location ----", "--- Dump Feature Brep ----------------- "});
}

TEST_F(BareFeatureDump, AnErrorOnTheWayIsWrittenAndReachesTheCallerWhole) {
  // A stored word that no release wrote: its kind cannot be read.
  brep_->SetBRepInfo(1u << 31);
  // Declared outside the try block so that what was written before the error left the dump can
  // still be read after the catch.
  TraceLog log;
  try {
    brep_->Dump(0);
    FAIL() << "no error";
  } catch (const QORThrown& thrown) {
    ASSERT_TRUE(thrown->IsAKindOf("QORMfErrInternalError"));
    EXPECT_FALSE(dynamic_cast<QORMfError*>(thrown.Get())->GetErrorString().IsEmpty());
    thrown.Flush();
  }
  EXPECT_NE(log.Text().find("Dump Feature Brep  (Catchee)"), std::string::npos) << log.Text();
}

TEST_F(PadFeatureDump, TheFullDumpGivesTheKindSupportLabelAndLocation) {
  TraceLog log;
  face->Dump(1);
  ExpectInOrder(log.Text(), {" >Relimited< [", "{QORMfRsur,", "--- Attributs ----",
                             " MfBRepFlag : ", "support  : ", "label    : ", "--- Gestion Interne ----",
                             "--- Implementation value ----", "--- Location ----", "Resolve"});
}

TEST_F(PadFeatureDump, TheShortDumpGivesTheFeatureItsFlagsAndSupport) {
  TraceLog log;
  face->Dump(10);
  ExpectInOrder(log.Text(), {"Feature BRep : ", "  father ", " MfBRepFlag : "});
  // The attribute section belongs to the full dump, so its absence tells the short form from the
  // full one.
  EXPECT_EQ(log.Text().find("--- Attributs"), std::string::npos);
}
