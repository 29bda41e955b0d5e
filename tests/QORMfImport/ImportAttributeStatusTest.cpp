// Whether the colours and applicative attributes of an import of another part's body are those its source
// gives them now: the import of a pasted body tells it from what its faces and its source's faces hold and
// from the changes of the source since it was last synchronised, and its synchronisation carries them over
// again.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "Host/Features/ImplementationCCP_SPEC.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Colors/QORIZviBRepAttributeSynchronize.h"
#include "Host/Modeler/Import/QORIMechanicalImport.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfImport/QORMf3DGeometricalImport.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrApplicativeAttributes.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestPaste.h"

namespace {

// The middle of the top face of a pad of 100 by 50 by 20. Once a test lengthens the pad to 30, the
// point no longer lies on that face, so faces must be looked up before.
const QORMathPoint kTop{50, 25, 20};

// The place under which a failed synchronisation leaves its breadcrumb. The tests match it
// together with the code, so it must stay equal to the text the import uses.
constexpr const char* kSynchronize = "QORMfGeometricalElementImport::SynchronizeBRepAttributes";

/// A pad in a body of its own in the source part, pasted as a result with link into the target part,
/// whose settings carry colours of faces over; nothing is coloured yet.
template <class Base>
class PastedBody : public Base {
 protected:
  // The order counts: the source must be updated before it is pasted, and the import exists only
  // as the child of the pasted copy.
  void SetUp() override {
    body = source.NewBody();
    source.WorkIn(body);
    pad = source.Pad(Workbench::Rectangle(100, 50), 20);
    source.Update();
    const QORISpecObject_var copy = QORTestSupport::PasteAsResult(source, body.Spec(), target);
    ASSERT_TRUE(copy);
    const QORListValQORISpecObject_var imports = As<QORIDescendants>(copy)->GetDirectChildren("QORISpecObject");
    // Exactly one import is expected, because the tests follow the link of a single pasted body.
    ASSERT_EQ(imports.Size(), 1);
    import = imports[1];
    import->Update(QORBaseUnknown_var());
    synchronize = As<QORIZviBRepAttributeSynchronize>(import);
    ASSERT_TRUE(synchronize);
  }
  void TearDown() override {
    // The owner is set only once a test has asked for the top face, so it may still be null here.
    if (factoryOwner) factoryOwner->DeleteBRepAccessFactory();
    // Takes back the time set by the fixture or the test, so that it does not carry over into the
    // tests that follow.
    QORSpecClock::Set(-1);
    // The clipboard outlives the test otherwise, and with it the source part its copy was taken from.
    ImplementationCCP_SPEC::CloseClipboard();
  }

  /// The pad's top face, as the access a selection of it gives.
  QORBaseUnknown_var Top() {
    // The owner is kept in the fixture because the access factory obtained from it has to be
    // deleted in TearDown, after the last access was used.
    factoryOwner = As<QORIBRepAccessFactoryPriv>(source.Document()->Container("QORMFBRP"));
    return factoryOwner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt(kTop).cell)),
                                                               QORMfGNServices::GetScope(pad.Spec(), nullptr, 0),
                                                               MfSelectInitReuse);
  }
  // Green and blue are fixed at 10 and 20, so a call with 200 gives the colour {200, 10, 20} that
  // the tests compare with.
  void ColourSourceTop(int red) {
    QORRawCollint failed;
    // A failed ASSERT leaves only this helper. The calling test goes on, and its later status
    // checks may then fail as well.
    ASSERT_EQ(QORZvrApplicativeAttributes::SetColorsOnFaces({Top()}, {red}, {10}, {20}, failed), S_OK);
  }
  void GiveSourceTopAMaterial() {
    const QORIKnqParmFactory_var parameters = QORParmDictionary::GetVolatileFactory();
    QORListValQORUnicodeString names{QORUnicodeString(L"Material")};
    QORListValQORBaseUnknown_var values{parameters->CreateString(L"", L"Steel")};
    // One list of names and one of values for each face, in the order of the faces. With a single
    // face, each array has one entry.
    QORListValQORUnicodeString* namesOf[] = {&names};
    QORListValQORBaseUnknown_var* valuesOf[] = {&values};
    QORRawCollint failed;
    ASSERT_EQ(QORZvrApplicativeAttributes::SetAttributesOnFaces({Top()}, namesOf, valuesOf, failed), S_OK);
  }
  /// The node of the import's scope for its top face.
  QORBrpObject* ImportTop() {
    // The scope is read at each call and not kept, because synchronising the result makes a new
    // copy with nodes of its own.
    QORBrpScope* scope = QORMfGNServices::GetScope(import, nullptr, 0);
    QORListPtrQORBrpObject nodes;
    // Answers null unless exactly one node stands for the face, so none and several are treated
    // alike.
    if (!scope || scope->FindNodesAssociatedToObject(Workbench::Feature(import).FaceAt(kTop).cell, nodes) != 1)
      return nullptr;
    return nodes[1];
  }
  int Status() {
    // No test expects 9, so a call that succeeds without writing the status is noticed.
    int status = 9;
    EXPECT_EQ(synchronize->GetBRepAttributeStatus(status), S_OK);
    return status;
  }

  // Declared ahead of the parts, so that the setting is in force before they are built and until
  // they are destroyed.
  QORScopedSetting subElements{"PartInfrastructure", "ColorSynchronizationSubElements", 1};
  // The modeler's clock counts seconds: stopped, the parts are all made in one.
  bool clockStopped = (QORSpecClock::Set(1700000000), true);
  // Must stay below the clock. Members are initialised in order, and the parts are to take their
  // time stamps from the stopped clock.
  Workbench::Part source, target;
  Workbench::Feature body, pad;
  QORISpecObject_var import;
  QORIZviBRepAttributeSynchronize_var synchronize;
  QORIBRepAccessFactoryPriv_var factoryOwner;
};

using ImportAttributeStatus = PastedBody<::testing::Test>;

/// The red, green and blue a naming node carries; zeros for none.
std::vector<unsigned int> ColourOf(QORBrpObject* node) {
  QORBrpVisuAttributeOnNode_var attribute;
  // Black gives the same three zeros as a missing colour, so tests should use colours that are not
  // black.
  if (!node || GetVisuAttributeOnNodeForColor(node, attribute) != S_OK) return {0, 0, 0};
  unsigned int red = 0, green = 0, blue = 0;
  attribute->GetColor(red, green, blue);
  return {red, green, blue};
}

TEST_F(ImportAttributeStatus, TellsWhetherTheImportsFacesHoldTheColoursItsSourceGivesUntilItIsSynchronised) {
  EXPECT_EQ(Status(), 1) << "nothing is coloured on either side";
  ColourSourceTop(200);
  EXPECT_EQ(Status(), 0) << "the source's face took a colour that the import's face lacks";
  // Copies the body anew from the source, and the new copy brings the face's colour with it.
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  ASSERT_EQ(ColourOf(ImportTop()), (std::vector<unsigned int>{200, 10, 20})) << "the new copy carries it";
  EXPECT_EQ(Status(), 1);

  // Takes the colour off the import's face alone. The source is unchanged, so the status of 0 can
  // only come from comparing what the faces hold.
  ASSERT_EQ(ImportTop()->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey()), S_OK);
  EXPECT_EQ(Status(), 0);
  ASSERT_EQ(synchronize->SynchronizeBRepAttributes(), S_OK);
  EXPECT_EQ(ColourOf(ImportTop()), (std::vector<unsigned int>{200, 10, 20}));
  EXPECT_EQ(Status(), 1);
  // Both sides already agree, and the call is made through the import's other interface: repeating
  // a synchronisation still succeeds.
  EXPECT_EQ(As<QORIMechanicalImport>(import)->SynchronizeBRepAttributes(), S_OK);

  std::int64_t created = 0, modified = 0;
  ASSERT_EQ(source.PartFeature()->GetTimeStamps(created, modified), S_OK);
  std::int64_t stamp = 0;
  // Reads the stamp back through a new report object, so the value comes from what was stored on
  // the import.
  ASSERT_EQ(QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(import))->GetStoredSynchroStamp(stamp), S_OK);
  EXPECT_EQ(stamp, modified) << "stamped with the state of the source's part";
}

TEST_F(ImportAttributeStatus, AfterTwoThousandThirtyEightTheStampStillTellsASourceChangedSinceFromOneThatDidNot) {
  // The first second of 2100 in UTC. It is above 2147483647, the largest signed 32-bit value, and
  // cut to 32 bits it would turn into -192522496, which is before any time used here.
  constexpr std::int64_t kIn2100 = 4102444800;
  QORSpecClock::Set(kIn2100);
  // Adding a body changes the source part while the clock stands in 2100, which gives the part the
  // modification time asserted below.
  source.NewBody();
  ColourSourceTop(200);
  // The result has to be brought into step first, since synchronising the attributes fails on an
  // import whose result lags behind its source.
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  ASSERT_EQ(synchronize->SynchronizeBRepAttributes(), S_OK);
  std::int64_t created = 0, stamped = 0;
  ASSERT_EQ(source.PartFeature()->GetTimeStamps(created, stamped), S_OK);
  ASSERT_EQ(stamped, kIn2100);
  std::int64_t stamp = 0;
  ASSERT_EQ(QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(import))->GetStoredSynchroStamp(stamp), S_OK);
  EXPECT_EQ(stamp, kIn2100) << "the time is stamped whole";
  EXPECT_EQ(Status(), 1);

  // Ten seconds on, the part is newer than the stamp. That alone must not ask for a
  // synchronisation, as the new body is not the pasted one.
  QORSpecClock::Set(kIn2100 + 10);
  source.NewBody();
  EXPECT_EQ(Status(), 1) << "the part changed after the stamp, but nothing in the body did";

  QORSpecClock::Set(kIn2100 + 20);
  // This time the change is in the pasted body itself, so the status drops to 0 although no colour
  // was touched.
  pad.SetLength(30);
  source.Update();
  EXPECT_EQ(Status(), 0) << "the pad changed after the stamp";
}

TEST_F(ImportAttributeStatus, OnceTheSourcesPartChangedAsksForASynchronisationWhenASolidOfTheBodyChanged) {
  ColourSourceTop(200);
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  ASSERT_EQ(synchronize->SynchronizeBRepAttributes(), S_OK);
  std::int64_t created = 0, stamped = 0;
  ASSERT_EQ(source.PartFeature()->GetTimeStamps(created, stamped), S_OK);

  // The clock stands still, so it has to be moved by hand. Otherwise the new body would carry the
  // same second as the stamp and would not count as a later change.
  QORSpecClock::Set(stamped + 10);
  source.NewBody();
  std::int64_t changed = 0;
  ASSERT_EQ(source.PartFeature()->GetTimeStamps(created, changed), S_OK);
  // Makes sure that the status of 1 below is reached with a newer part, and not merely because the
  // part's time never moved.
  ASSERT_GT(changed, stamped) << "the part changed after the stamp";
  EXPECT_EQ(Status(), 1) << "nothing in the body changed";

  QORSpecClock::Set(stamped + 20);
  pad.SetLength(30);
  source.Update();
  EXPECT_EQ(Status(), 0) << "the pad changed after the stamp";
}

TEST_F(ImportAttributeStatus, ASynchronisationThatCannotRunLeavesTheCodeOfTheStepThatFailed) {
  // Made on its own and attached to no feature, so the synchronisation stops at its first step and
  // leaves code 100.
  const auto bare = QORMake<QORMf3DGeometricalImport>();
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(bare->SynchronizeBRepAttributes(), E_FAIL);
    EXPECT_TRUE(crumbs.Has(100, kSynchronize)) << "no import feature";
  }
  std::int64_t stamped = 0;
  // Taken before the failing calls and compared at the end, to show that none of them moved the
  // stamp.
  ASSERT_EQ(QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(import))->GetStoredSynchroStamp(stamped), S_OK);
  // Colouring the source puts the import's result out of step, which is the cause of the first
  // code 200.
  ColourSourceTop(200);
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(synchronize->SynchronizeBRepAttributes(), E_FAIL);
    EXPECT_TRUE(crumbs.Has(200, kSynchronize)) << "the import's result is not in step with its source";
  }
  // Removes the cause tested above. Both causes leave code 200, so the second failure can now only
  // come from the import being inactive.
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  target.Deactivate(Workbench::Feature(import));
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(synchronize->SynchronizeBRepAttributes(), E_FAIL);
    EXPECT_TRUE(crumbs.Has(200, kSynchronize)) << "the import is inactive";
  }
  std::int64_t stamp = 0;
  ASSERT_EQ(QORMake<QORMfGeomGPReportData>(QORBaseUnknown_var(import))->GetStoredSynchroStamp(stamp), S_OK);
  EXPECT_EQ(stamp, stamped) << "nothing was stamped";
}

/// What the source's top face and the import's are given, and the status that follows.
struct Held {
  bool sourceMaterial, sourceColour, importMaterial, importColour;
  // In the table, 1 means that both sides hold the same kinds of attribute and 0 that they differ.
  // -1 appears where each side holds one kind and these are not the same: a material on one, a
  // colour on the other.
  int status;
};

// GoogleTest finds this by its name and argument type, and prints a failing row in words instead
// of raw bytes.
void PrintTo(const Held& held, std::ostream* out) {
  *out << "source material " << held.sourceMaterial << " colour " << held.sourceColour << ", import material "
       << held.importMaterial << " colour " << held.importColour;
}

using ImportAttributeTable = PastedBody<::testing::TestWithParam<Held>>;

TEST_P(ImportAttributeTable, GivesTheStatusOfWhatEachSideHolds) {
  const Held& held = GetParam();
  // The source gets its attributes before the result is synchronised. Done afterwards, the colour
  // would put the import out of step and the status would no longer depend on the row alone.
  if (held.sourceColour) ColourSourceTop(200);
  if (held.sourceMaterial) GiveSourceTopAMaterial();
  As<QORIMechanicalImport>(import)->SynchronizeResult(0);
  QORBrpObject* top = ImportTop();
  ASSERT_NE(top, nullptr);
  // The new copy may have brought attributes over from the source, so these and the colour are
  // removed before the row's own are put on. Each row thus starts from a bare face.
  for (const QORUnicodeString& name : top->GetAttributeList()) top->RemoveData(QORMfGeomGPReportData::KnqKey(name));
  top->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey());
  // Takes the characters without the closing zero, so "x" becomes a single octet.
  const auto bytes = [](const char* text) { return _SEQUENCE_octet(text, text + std::strlen(text)); };
  if (held.importMaterial) {
    // The name and value differ from the source's material, "Material" with "Steel". The row with
    // a material on both sides and no colour still expects 1, so the status goes by whether a
    // material is held and not by which.
    ASSERT_EQ(top->PutData(QORMfGeomGPReportData::KnqKey(L"Finish"), bytes("x")), S_OK);
  }
  if (held.importColour) {
    // A single octet stands in for a colour, which is enough because the rows depend only on its
    // being there. In the last row both sides hold both kinds, and the status is 1 although the
    // stored values differ.
    ASSERT_EQ(top->PutData(QORBrpVisuAttributeOnNode::NodeDataKey(), bytes("x")), S_OK);
  }
  EXPECT_EQ(Status(), held.status);
}

// Rows: the import's attributes, then the source's; columns: the import's colours, then the source's.
INSTANTIATE_TEST_SUITE_P(Table, ImportAttributeTable,
                         ::testing::Values(Held{false, false, false, false, 1}, Held{false, true, false, false, 0},
                                           Held{false, false, false, true, 0}, Held{false, true, false, true, 1},
                                           Held{true, false, false, false, 0}, Held{true, true, false, false, 0},
                                           Held{true, false, false, true, -1}, Held{true, true, false, true, 0},
                                           Held{false, false, true, false, 0}, Held{false, true, true, false, -1},
                                           Held{false, false, true, true, 0}, Held{false, true, true, true, 0},
                                           Held{true, false, true, false, 1}, Held{true, true, true, false, 0},
                                           Held{true, false, true, true, 0}, Held{true, true, true, true, 1}));

}  // namespace
