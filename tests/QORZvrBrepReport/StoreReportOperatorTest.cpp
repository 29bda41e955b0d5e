// The store-report operator names each operand through the operand builder, with the face key of its role;
// the datum element names a topology by its number.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"
#include "Kivaform/QORZvrBrepReport/QORReportAppliDatum.h"
#include "Kivaform/QORZvrBrepReport/QORZvrStoreReportOperator.h"
#include "tests/Naming/NamingPart.h"
#include "tests/Support/QORTestRaised.h"

namespace {

// The tag expected on the operator's breadcrumbs.
constexpr const char* kTrail = "QORZvrStoreReportOperator::CreateNamingStructure";

class StoreReportOperator : public ::testing::Test {
 protected:
  // Gives the operator all it needs before it can name an operand: graph, configuration, journal
  // and construction log. One test calls this again to restore them after unsetting one.
  void SetUp() override {
    sketch_ = part_.Sketch(1, 0, 0, 10, 10);
    // The first face of the sketch's body; the cell list counts from 1.
    face_ = QORBaseUnknown_var(NamingPart::Body(sketch_)->GetAllCells(2)[1]);
    op_.SetGraph(part_.graph);
    op_.SetConfiguration(part_.configuration.Get());
    op_.SetJournal(&journal_);
    op_.SetConstructionLog(part_.configuration, face_);
  }

  /// The structure the operator makes of `operand`, and its result.
  HRESULT Name(QORGNOperand operand, std::unique_ptr<QORReportNamingStructure>& structure, int& keyUsed) {
    return op_.CreateNamingStructure(&operand, structure, keyUsed);
  }

  // The order of these members matters: the journal is built from the part's configuration, and
  // the operator, declared last, goes first while the graph and journal it points to still exist.
  NamingPart part_;
  QORRZLJournalList journal_{part_.configuration.Get()};
  QORBrpScope* sketch_ = nullptr;
  QORBaseUnknown_var face_;
  QORZvrStoreReportOperator op_;
};

}  // namespace

TEST_F(StoreReportOperator, AKeyBecomesTheFaceKeyOfItsRole) {
  const struct {
    // Key 1 stands for the face itself, so no associated object is stored. Key 7 has no role of
    // its own: the face is still stored under a key, but the key is reported as not used.
    int key;
    const wchar_t* faceKey;  // null: the structure holds the face without a key
    int keyUsed;
  } cases[] = {{1, nullptr, 0}, {2, L"Top", 1}, {3, L"Bottom", 1}, {4, L"ExtrudedFrom", 1}, {7, L"", 0}};
  for (const auto& entry : cases) {
    std::unique_ptr<QORReportNamingStructure> structure;
    // No case expects -1, so a 0 afterwards shows that the operator wrote it.
    int keyUsed = -1;
    ASSERT_EQ(Name(QORGNOperand(face_, entry.key), structure, keyUsed), S_OK) << entry.key;
    auto* named = dynamic_cast<QORMfReportNamingStructure*>(structure.get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetGeometry(), face_);
    const auto& keyed = named->GetAssociatedObjects();
    if (!entry.faceKey) {
      EXPECT_TRUE(keyed.empty()) << entry.key;
      EXPECT_EQ(keyUsed, 0);
    } else {
      // Stops before the first entry is read if there is none.
      ASSERT_EQ(keyed.size(), 1u) << entry.key;
      EXPECT_EQ(keyed.begin()->first, QORUnicodeString(entry.faceKey)) << entry.key;
      EXPECT_EQ(keyUsed, entry.keyUsed) << entry.key;
    }
  }
}

TEST_F(StoreReportOperator, EachMissingPieceFailsWithItsCodeAndLeavesTheStructureAlone) {
  int keyUsed = 0;
  {
    QORBreadcrumbRecorder recorder;
    // A structure already in place must survive a failure: the pointer is compared afterwards to
    // show that it was neither replaced nor released.
    auto structure = std::make_unique<QORReportNamingStructure>(9, face_, 0);
    const QORReportNamingStructure* sentinel = structure.get();
    EXPECT_EQ(op_.CreateNamingStructure(nullptr, structure, keyUsed), E_FAIL);
    // Each operand lacks one thing only: this one has a valid key but no object, the next has the
    // face but key 0.
    QORGNOperand empty(QORBaseUnknown_var(), 2);
    EXPECT_EQ(op_.CreateNamingStructure(&empty, structure, keyUsed), E_FAIL);
    QORGNOperand keyless(face_, 0);
    EXPECT_EQ(op_.CreateNamingStructure(&keyless, structure, keyUsed), E_FAIL);
    EXPECT_EQ(structure.get(), sentinel);
    // One code per call, in call order: null operand 100, no object 200, no key 300.
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{100, 200, 300}));
    EXPECT_TRUE(recorder.Has(300, kTrail));
  }
  const struct {
    int code;
    void (*unset)(QORZvrStoreReportOperator&);
  } settings[] = {
      {400, [](QORZvrStoreReportOperator& op) { op.SetGraph(nullptr); }},
      {500, [](QORZvrStoreReportOperator& op) { op.SetConfiguration(nullptr); }},
      {600, [](QORZvrStoreReportOperator& op) { op.SetJournal(nullptr); }},
      {700, [](QORZvrStoreReportOperator& op) { op.SetConstructionLog({}, {}); }},
  };
  for (const auto& setting : settings) {
    // The previous pass left the operator without one of its settings, so all are given again
    // before the next one is taken away.
    SetUp();
    setting.unset(op_);
    QORBreadcrumbRecorder recorder;
    auto structure = std::make_unique<QORReportNamingStructure>(9, face_, 0);
    const QORReportNamingStructure* sentinel = structure.get();
    QORGNOperand operand(face_, 2);
    EXPECT_EQ(op_.CreateNamingStructure(&operand, structure, keyUsed), E_FAIL) << setting.code;
    EXPECT_EQ(structure.get(), sentinel);
    // A single code shows that the operator stops at the first missing piece.
    EXPECT_EQ(recorder.Codes(), std::vector<int>{setting.code});
  }
}

TEST_F(StoreReportOperator, AnOperandThatNamesNothingFails) {
  QORBreadcrumbRecorder recorder;
  std::unique_ptr<QORReportNamingStructure> structure;
  int keyUsed = 0;
  // The configuration is a real object, so it passes the check for a missing one (code 200) and
  // fails later, at 900, because it is nothing the operand builder can name.
  EXPECT_EQ(Name(QORGNOperand(part_.configuration, 2), structure, keyUsed), E_FAIL);
  EXPECT_EQ(structure, nullptr);
  EXPECT_TRUE(recorder.Has(900, kTrail));
}

TEST(ReportAppliDatum, NamesATopologyByItsNumberAndHasNoNodes) {
  NamingPart part;
  QORBrpScope* sketch = part.Sketch(1, 0, 0, 10, 10);
  QORBody* body = NamingPart::Body(sketch);
  QORReportAppliDatum datum(42, QORBaseUnknown_var(body));
  // 42 is the datum's own number; the name it gives a topology comes from the body's persistent
  // tag instead.
  EXPECT_EQ(datum.GetID(), 42);
  EXPECT_EQ(datum.GetGeometry(), QORBaseUnknown_var(body));
  const std::unique_ptr<QORReportAppliElt> copy = datum.Copy();
  EXPECT_EQ(dynamic_cast<QORReportAppliDatum*>(copy.get())->GetID(), 42);

  // The caller owns the returned string, so it goes straight into a unique pointer.
  std::unique_ptr<QORString> name(datum.GetExternalName(QORBaseUnknown_var(body)));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Str(), std::to_string(body->GetPersistentTag()));
  // An object that is no topology gets the name "0" rather than a null string.
  std::unique_ptr<QORString> none(datum.GetExternalName(part.configuration));
  EXPECT_EQ(none->Str(), "0");

  EXPECT_EQ(datum.Check(part.graph), S_OK);
  EXPECT_EQ(datum.Check(nullptr), E_FAIL);
  // A datum is a leaf: its check passes with a graph, but asking it to create nodes raises.
  const auto raised = QORTestSupport::RaisedBy([&] { datum.CreateNodes(part.graph); });
  EXPECT_EQ(raised.errorClass, "QORMfErrInternalError");
  EXPECT_EQ(raised.text, L"invalid for leaf node");
}
