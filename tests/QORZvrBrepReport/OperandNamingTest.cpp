// The naming structure that a report operand of a workbench part becomes: a B-rep feature takes its
// support's scope, a functional one journals its cells, a keyed feature names its faces.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "Workbench/Builder/Part.h"

namespace {

// The item type that the journal must show after the cell of a functional vertex has been
// journalled.
constexpr int kFollowedGeometry = 23;

class OperandNaming : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(current), S_OK);
    // A plain pointer into what current holds, so it is good only as long as current is.
    configuration = current.Get();
    journal = std::make_unique<QORRZLJournalList>(configuration);
  }
  // The journal was made on the configuration and goes first, while that is still held.
  void TearDown() override { journal.reset(); }

  // Names one operand as the pad's report would and takes ownership of the structure, which may be
  // null. With versioned false the helper gets no configuration. If a test has reset the journal,
  // the helper gets null for it.
  std::unique_ptr<QORMfReportNamingStructure> Build(const QORBaseUnknown_var& operand, const QORUnicodeString& key,
                                                    const QORBaseUnknown_var& fallback = {}, bool versioned = true) {
    QORMfReportNamingHelper helper(pad.Spec());
    keyUsed = -1;
    return std::unique_ptr<QORMfReportNamingStructure>(helper.CreateNamingStructure(
        versioned ? configuration : nullptr, Graph(), operand, key, fallback, {}, journal.get(), keyUsed));
  }
  // The point is a corner of the pad's top face, 20 high. The reference is a new feature of the
  // part, so the part is updated again before anyone uses it.
  Workbench::Reference CornerReference() {
    const auto corner = part.ReferenceOnItsFeature(pad.VertexAt({0, 0, 20}));
    part.Update();
    return corner;
  }
  // The graph is reached through the pad's scope, so this works only after an update has given the
  // pad one.
  QORBrpGraph* Graph() const { return ScopeOf(pad.Spec())->GetGraph(); }
  static QORBrpScope* ScopeOf(const QORISpecObject_var& feature) {
    return QORMfGNServices::GetScope(feature, nullptr, 0);
  }
  // Lists the types of the report items in journal order. Next(nullptr) gives the first entry, and
  // entries that are not report items are passed over.
  std::vector<int> JournalTypes() const {
    std::vector<int> types;
    for (QORRZLJournal* order = journal->Next(nullptr); order; order = journal->Next(order))
      if (QORRZLJournalItem* item = order->CastToReportItem()) types.push_back(item->GetType());
    return types;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORSoftwareConfiguration_var current;
  QORSoftwareConfiguration* configuration = nullptr;
  std::unique_ptr<QORRZLJournalList> journal;
  int keyUsed = -1;
};

}  // namespace

TEST_F(OperandNaming, AFunctionalVertexTakesItsSupportsScopeAndJournalsItsCell) {
  const auto corner = CornerReference();
  ASSERT_TRUE(As<QORIMfFvertex>(corner.Spec()));
  const QORBaseUnknown_var operand = corner.Spec();
  EXPECT_EQ(QORMfReportNamingHelper::GetNamingStructureType(operand, MfKeyNone), MfNamingFAccess);

  const auto plain = Build(operand, MfKeyNone);
  ASSERT_TRUE(plain);
  // The scope is that of the pad on which the corner lies, not one of the reference feature.
  EXPECT_EQ(plain->GetScope(), ScopeOf(pad.Spec()));
  EXPECT_TRUE(plain->GetAssociatedObjects().empty());
  EXPECT_EQ(JournalTypes(), std::vector<int>{kFollowedGeometry});

  const auto keyed = Build(operand, MfKeyTop);
  ASSERT_TRUE(keyed);
  EXPECT_EQ(keyed->GetAssociatedObjects().size(), 1u) << "the vertex's cell carries the key";
  // Both calls of Build write to the same journal, so the count is one item from each.
  EXPECT_EQ(JournalTypes().size(), 2u);
}

TEST_F(OperandNaming, AFunctionalOperandNeedsAJournal) {
  const auto corner = CornerReference();
  // The helper now receives a null journal. The corner itself was made before and does not need
  // one.
  journal.reset();
  try {
    Build(corner.Spec(), MfKeyNone);
    FAIL() << "an operand whose cells cannot be journalled should raise";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrNullPointerAccess"));
    thrown.Flush();
  }
}

TEST_F(OperandNaming, ARelimitedFaceInItsSupportsBodyTakesTheFallbacksScopeOrTheFallbackAsGeometry) {
  // The middle of the pad's top face: half of 100, half of 50, at height 20.
  const auto top = part.ReferenceOnItsFeature(pad.FaceAt({50, 25, 20}));
  part.Update();
  ASSERT_TRUE(As<QORIMfRsur>(top.Spec()));
  const QORBaseUnknown_var operand = top.Spec();
  EXPECT_EQ(QORMfReportNamingHelper::GetNamingStructureType(operand, MfKeyNone), MfNamingRAccess);
  // The same operand changes its kind with the key, so a type is valid only together with the key
  // it was asked for.
  EXPECT_EQ(QORMfReportNamingHelper::GetNamingStructureType(operand, MfKeyTopGeometry), MfNamingCapFace);

  // The wall stands at y = 900, far from the pad, which ends at y = 50, so the two share no
  // geometry.
  const auto wall = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 900, 10, 900)), 5);
  part.Update();
  const auto byFeature = Build(operand, MfKeyNone, wall.Spec());
  ASSERT_TRUE(byFeature);
  EXPECT_EQ(byFeature->GetScope(), ScopeOf(wall.Spec()));

  // Now the fallback is a body and not a feature. There is no scope to take from it, so it becomes
  // the geometry of the structure.
  const QORBaseUnknown_var body = QORMfGNServices::GetBody(ScopeOf(wall.Spec()));
  const auto byGeometry = Build(operand, MfKeyTop, body);
  ASSERT_TRUE(byGeometry);
  EXPECT_EQ(byGeometry->GetScope(), nullptr);
  EXPECT_EQ(byGeometry->GetGeometry(), body);
  EXPECT_EQ(byGeometry->GetAssociatedObjects().size(), 1u) << "the face's geometry carries the key";
}

TEST_F(OperandNaming, AKeyedFeatureNamesItsOnlyFace) {
  // One line in the profile extrudes to one face, hence the single associated object under a key
  // and none without.
  const auto wall = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 300, 10, 300)), 5);
  part.Update();
  const QORBaseUnknown_var operand = wall.Spec();
  ASSERT_EQ(QORMfReportNamingHelper::GetNamingStructureType(operand, MfKeyTop), MfNamingFeature);
  const auto keyed = Build(operand, MfKeyTop);
  ASSERT_TRUE(keyed);
  EXPECT_EQ(keyed->GetScope(), ScopeOf(wall.Spec()));
  ASSERT_EQ(keyed->GetAssociatedObjects().size(), 1u);
  EXPECT_EQ(Build(operand, MfKeyNone)->GetAssociatedObjects().size(), 0u);
}

TEST_F(OperandNaming, AKeyedFeatureNamesItsFacesOfOneLabelOnlyFromTheSecondModelerLevel) {
  // Three joined lines give three side faces under one key.
  const auto sheet = part.ExtrudedSurface(
      part.NewSketch(Workbench::Profile().Line(0, 300, 10, 300).Line(10, 300, 10, 400).Line(10, 400, 20, 400)), 5);
  part.Update();
  // The faces are gathered only from level 2 on, so with a lower current level the count below
  // would say nothing.
  ASSERT_GE(QORKivoVersionning::GetKivoVersionningLevel(configuration), 2);
  const QORBaseUnknown_var operand = sheet.Spec();
  const auto versioned = Build(operand, MfKeyTop);
  ASSERT_TRUE(versioned);
  EXPECT_EQ(versioned->GetAssociatedObjects().size(), 3u) << "the three side faces share the profile's label";
  // Without a configuration the structure is still made, but it names no face.
  const auto unversioned = Build(operand, MfKeyTop, {}, false);
  ASSERT_TRUE(unversioned);
  EXPECT_TRUE(unversioned->GetAssociatedObjects().empty());
}
