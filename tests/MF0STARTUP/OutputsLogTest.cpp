// The outputs of a generic feature and the storage of logged geometry into the naming graph, on a workbench
// part: an output gets its attribute and result feature at its first write, takes only geometry that the
// feature's construction log made, and loses its naming data when it is written undefined; the helper
// refuses what it cannot store.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrGNLogHelper.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/MF0STARTUP/LoggedCut.h"

namespace {

namespace Keys = QORZviLogProtocolKeys;
using Value = std::unique_ptr<QORZviLogValue>;
using Data = QORZvrLogData;

/// A geometry to store of the pocket's body and journal with the operands, keys and copy modes given.
Value Tampered(const LoggedCut& pocket, Data::List operands, Data::List keys, Data::List copyModes) {
  // The lists go in as they are, with nothing checking that they agree in length, which is what
  // lets the refusal tests pass mismatched ones. The value only points at the journal, so the
  // pocket must outlive it.
  Data::Map map;
  map[Keys::Geometry::_Body.Str()] = Data(QORBaseUnknown_var(pocket.body->GetImpl()));
  map[Keys::GeometryToStore::_JournalList.Str()] = Data(pocket.journal);
  map[Keys::GeometryToStore::_Operands.Str()] = Data(std::move(operands));
  map[Keys::GeometryToStore::_OperandKeys.Str()] = Data(std::move(keys));
  map[Keys::GeometryToStore::_OperandCopyModes.Str()] = Data(std::move(copyModes));
  return std::make_unique<QORZvrLogValue>(Data(std::move(map)), Keys::GeometryToStore::_Type, false);
}

// 100 x 50 x 20 is 100000. The pocket's box reaches from z 10 to z 30 but the pad ends at 20, so
// 20 x 10 x 10 = 2000 goes and 98000 is left.
constexpr double kPocketVolume = 100.0 * 50 * 20 - 20.0 * 10 * 10;

// Each test gets an updated pad and a new generic feature with its log. The usual path runs
// through LoggedPocket, which cuts the pad, logs the cut under the construction branch and reads
// it back as a geometry, and then through Output, which takes that geometry. Held, HasAttribute
// and the naming graph show what the write did to the feature.
class OutputsLog : public ::testing::Test {
 protected:
  void SetUp() override {
    pad_ = part_.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    part_.Update();
    QORIZviGenericFeature_var made;
    ASSERT_EQ(As<QORIZviGenericFeatureInstanciate>(part_.MainBody())->InstanciateGenericFeature(made), S_OK);
    generic_ = As<QORISpecObject>(made);
    log_ = As<QORIZviLog>(generic_);
  }
  QORIZviLog_var Branch(const QORString& key) const {
    QORIZviLog_var branch;
    EXPECT_EQ(log_->GetChildLog(key, 1, branch), S_OK) << key.c_str();
    return branch;
  }
  // Finds the output's node or makes it. The first lookup may fail without a check, since the null
  // test below decides. A new node alone gives the feature no attribute and no result; that waits
  // for the first accepted write.
  QORIZviLog_var Output(const QORString& key) const {
    QORIZviLog_var output;
    const auto outputs = Branch(Keys::GFLog::_Outputs);
    outputs->GetChildLog(key, 1, output);
    if (!output) {
      EXPECT_EQ(outputs->CreateChildLog(key, 1, output), S_OK) << key.c_str();
    }
    return output;
  }
  /// The pocket logged under _Construction/<key>, read back as a geometry.
  Value LoggedPocket(const char* key = "Cut") {
    QORIZviLog_var cut;
    EXPECT_EQ(Branch(Keys::GFLog::_Construction)->CreateChildLog(key, 1, cut), S_OK);
    // Replaces the cut of an earlier call, whose builder and value go with it; the new one is kept
    // in the member because its value points at a journal that its builder holds.
    pocket_ = CutPocket(factory_, pad_.Result());
    EXPECT_EQ(cut->WriteLogValue(*pocket_.value), S_OK);
    // Written as a geometry to store, the node reads back as a plain geometry, the type an output
    // takes while the construction log has nodes.
    Value geometry;
    EXPECT_EQ(cut->ReadLogValue(geometry), S_OK);
    return geometry;
  }
  // Null when there is no output map, no attribute of that name or an attribute without a value;
  // HasAttribute tells the last case from the others.
  QORISpecObject_var Held(const QORString& key) const {
    QORISpecObject_var map;
    As<QORIZviGenericFeatureAccess>(generic_)->GetOutputMap(map);
    const auto access = As<QORISpecAttrAccess>(map);
    const auto attribute = access ? access->GetAttrKey(key.Str().c_str()) : QORISpecAttrKey_var();
    return attribute && access->TestAttributeValue(attribute) ? access->GetSpecObject(attribute) : QORISpecObject_var();
  }
  bool HasAttribute(const QORString& key) const {
    QORISpecObject_var map;
    As<QORIZviGenericFeatureAccess>(generic_)->GetOutputMap(map);
    return map && As<QORISpecAttrAccess>(map)->GetAttrKey(key.Str().c_str());
  }
  QORBrpGraph* Graph() const { return QORMfGNServices::GetGraph(generic_); }
  std::uint32_t Number() const { return QORMfBRepServices::GetDiezele(generic_); }
  static QORString TypeOf(const Value& value) {
    QORString type;
    value->GetType(type);
    return type;
  }

  Workbench::Part part_;
  Workbench::Feature pad_;
  QORISpecObject_var generic_;
  QORIZviLog_var log_;
  QORZvrLogValueFactory factory_;
  LoggedCut pocket_;
};

}  // namespace

TEST_F(OutputsLog, AnOutputTakesItsResultFeatureAtItsFirstWrite) {
  Value read;
  // Reading an output that was never written gives S_FALSE and a value of the undefined type, so a
  // caller that needs content must test for S_OK.
  EXPECT_EQ(Output("Never")->ReadLogValue(read), S_FALSE);
  EXPECT_EQ(TypeOf(read), Keys::Undefined::_Type);

  const Value pocket = LoggedPocket();
  ASSERT_EQ(Output(Keys::Outputs::_MainResult)->WriteLogValue(*pocket), S_OK);
  EXPECT_EQ(Held(Keys::Outputs::_MainResult), generic_) << "the main result is the feature itself";
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(Workbench::Feature(generic_).Result()), kPocketVolume, 1e-6);
  ASSERT_EQ(Output(Keys::Outputs::_MainResult)->ReadLogValue(read), S_OK);
  EXPECT_EQ(TypeOf(read), Keys::Geometry::_Type);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Output("Side")->WriteLogValue(*pocket), E_FAIL) << "the body is the main result's now";
  EXPECT_TRUE(recorder.Has(700, "QORZvrOutputLog::CheckGeometryValue"));
  ASSERT_EQ(Output("Side")->WriteLogValue(*LoggedPocket("Side")), S_OK);
  const QORISpecObject_var side = Held("Side");
  ASSERT_TRUE(side);
  EXPECT_NE(side, generic_);
  QORListValQORBaseUnknown_var secondaries;
  As<QORIZviGeometricalElement3DWithASet>(generic_)->GetSecondaryResults(secondaries);
  ASSERT_EQ(secondaries.Size(), 1) << "a new secondary result";
  EXPECT_EQ(secondaries[1], side);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(Workbench::Feature(side).Result()), kPocketVolume, 1e-6);

  // Writing undefined is how an output is cleared: the scope and the held feature go, but the node
  // stays. The lambda's result sits in a temporary that lives until the write returns.
  ASSERT_EQ(Output(Keys::Outputs::_MainResult)->WriteLogValue(*Value([&] {
    Value undefined;
    factory_.CreateLogUndefined(undefined);
    return undefined;
  }())),
            S_OK);
  EXPECT_EQ(Graph()->FindScope(Number()), nullptr) << "the feature's naming scope is gone";
  EXPECT_FALSE(Held(Keys::Outputs::_MainResult));
  EXPECT_EQ(Output(Keys::Outputs::_MainResult)->ReadLogValue(read), S_FALSE);

  const auto outputs = Branch(Keys::GFLog::_Outputs);
  ASSERT_EQ(outputs->RemoveChildLog("Side", 1), S_OK);
  QORList<QORString> keys;
  outputs->GetChildrenKeys(keys);
  // Never was only read and the main result was written undefined, so both nodes remain, in the
  // order they were made.
  EXPECT_EQ(keys, (QORList<QORString>{"Never", Keys::Outputs::_MainResult}));
  secondaries.RemoveAll();
  As<QORIZviGeometricalElement3DWithASet>(generic_)->GetSecondaryResults(secondaries);
  EXPECT_TRUE(secondaries.IsEmpty());
}

TEST_F(OutputsLog, RefusesGeometryItsConstructionLogDidNotMake) {
  QORBreadcrumbRecorder recorder;
  Value padGeometry, integer;
  // The pad's body is real geometry, but no node of this feature's construction log made it.
  ASSERT_EQ(factory_.CreateLogGeometry(pad_.Result(), padGeometry), S_OK);
  EXPECT_EQ(Output(Keys::Outputs::_MainResult)->WriteLogValue(*padGeometry), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrOutputLog::WriteLogValue"));
  EXPECT_TRUE(recorder.Has(700, "QORZvrOutputLog::CheckGeometryValue"));
  EXPECT_FALSE(HasAttribute(Keys::Outputs::_MainResult)) << "refused before anything changed";

  ASSERT_EQ(factory_.CreateLogLitteral(3, integer), S_OK);
  recorder.Clear();
  EXPECT_EQ(Output("Count")->WriteLogValue(*integer), E_FAIL);
  EXPECT_TRUE(recorder.Has(6969, "QORZvrOutputLog::WriteLogValue"));
  EXPECT_FALSE(HasAttribute("Count")) << "a type no output holds is refused before the output is made";
  QORListValQORBaseUnknown_var secondaries;
  As<QORIZviGeometricalElement3DWithASet>(generic_)->GetSecondaryResults(secondaries);
  EXPECT_TRUE(secondaries.IsEmpty());

  // Logged only to put a node in the construction log. The cut made next is never logged, and an
  // output accepts such a geometry to store only while that log is empty.
  const Value pocket = LoggedPocket();
  const LoggedCut again = CutPocket(factory_, pad_.Result());
  recorder.Clear();
  EXPECT_EQ(Output("Stored")->WriteLogValue(*again.value), E_FAIL) << "the construction log has nodes";
  EXPECT_TRUE(recorder.Has(300, "QORZvrOutputLog::CheckGeometryValue"));
}

TEST_F(OutputsLog, AGeometryToStoreIsStoredOnTheResultWhileTheConstructionLogIsEmpty) {
  // Cut directly and not through LoggedPocket, which would put a node in the construction log and
  // have the write refused.
  const LoggedCut pocket = CutPocket(factory_, pad_.Result());
  ASSERT_EQ(Output(Keys::Outputs::_MainResult)->WriteLogValue(*pocket.value), S_OK);
  QORBrpScope* scope = Graph()->FindScope(Number());
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->GetAssociatedObject(1), QORBaseUnknown_var(pocket.body->GetImpl()));
  EXPECT_EQ(scope->GetSpecObject(), As<QORIGnAssociatedObject>(generic_));
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(Workbench::Feature(generic_).Result()), kPocketVolume, 1e-6);
}

TEST_F(OutputsLog, TheHelperRefusesWhatItCannotStore) {
  const Value pocket = LoggedPocket();
  QORZvrGNLogHelper helper;
  const auto target = As<QORIGnAssociatedObject>(generic_);
  QORBreadcrumbRecorder recorder;
  // The same value gives 3150 further down, once the graph is set: the missing graph is noticed
  // first.
  EXPECT_EQ(helper.StoreOperator(target, *pocket_.value), E_FAIL);
  EXPECT_TRUE(recorder.Has(500, "QORZvrGNLogHelper::StoreOperator"));
  QORBody_var body;
  EXPECT_EQ(helper.GetGNAssociatedBody(generic_, body), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGNLogHelper::GetGNAssociatedBody"));

  helper.SetGraph(Graph());
  // The helper keeps the configuration without counting it: it must outlive the helper's use.
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  helper.SetSoftwareConfiguration(configuration.Get());
  EXPECT_EQ(helper.GetGNAssociatedBody(generic_, body), S_OK);
  EXPECT_FALSE(body) << "the feature has no scope yet";
  QORBody_var held = pad_.Result();
  ASSERT_TRUE(held);
  EXPECT_EQ(helper.GetGNAssociatedBody(generic_, held), S_OK);
  EXPECT_FALSE(held) << "a body the caller held is not taken for the feature's";

  // Not logged, so it can still be stored. The refusals below must leave it that way, because the
  // same body and journal are stored at the end.
  const LoggedCut fresh = CutPocket(factory_, pad_.Result());
  const QORBaseUnknown_var padBody(pad_.Result()->GetImpl());
  // In turn: two operands and keys with one copy mode, a key of 5, a copy mode of 0, and the cut's
  // own result as its operand. Each row breaks one thing, so its code names the check that stopped
  // it.
  const struct {
    Data::List operands, keys, copyModes;
    int code;
    const char* text;
  } refusals[] = {
      {{Data(padBody), Data(padBody)}, {Data(1), Data(1)}, {Data(1)}, 100, "QORZvrGNLogHelper::_FillOperands"},
      {{Data(padBody)}, {Data(5)}, {Data(1)}, 5001, "QORZvrGNLogHelper::_FillOperands"},
      {{Data(padBody)}, {Data(1)}, {Data(0)}, 7001, "QORZvrGNLogHelper::_FillOperands"},
      {{Data(QORBaseUnknown_var(fresh.body->GetImpl()))},
       {Data(1)},
       {Data(1)},
       2001,
       "QORZvrGNLogHelper::_FillOperands"},
  };
  for (const auto& refusal : refusals) {
    recorder.Clear();
    EXPECT_EQ(helper.StoreOperator(target, *Tampered(fresh, refusal.operands, refusal.keys, refusal.copyModes)), E_FAIL)
        << refusal.code;
    EXPECT_TRUE(recorder.Has(refusal.code, refusal.text)) << refusal.code;
    EXPECT_TRUE(recorder.Has(4600, "QORZvrGNLogHelper::StoreOperator")) << refusal.code;
    EXPECT_EQ(Graph()->FindScope(Number()), nullptr) << "nothing stored";
  }
  recorder.Clear();
  EXPECT_EQ(helper.StoreOperator(target, *pocket), E_FAIL) << "a geometry is not a geometry to store";
  EXPECT_TRUE(recorder.Has(2000, "QORZvrGNLogHelper::StoreOperator"));
  recorder.Clear();
  EXPECT_EQ(helper.StoreOperator(target, *pocket_.value), E_FAIL) << "stored in the construction log already";
  EXPECT_TRUE(recorder.Has(3150, "QORZvrGNLogHelper::StoreOperator"));

  // Three empty lists agree in length, so a result without operands is stored and the target gets
  // its scope.
  ASSERT_EQ(helper.StoreOperator(target, *Tampered(fresh, {}, {}, {})), S_OK) << "no operands at all";
  EXPECT_NE(Graph()->FindScope(Number()), nullptr);
  const int scopes = Graph()->GetNbScopes();
  Value own;
  ASSERT_EQ(factory_.CreateLogGeometry(fresh.body, own), S_OK);
  EXPECT_EQ(helper.PartialBridgeOperator(target, {}, *own), S_OK) << "the body is the target's already";
  EXPECT_EQ(Graph()->GetNbScopes(), scopes);
}

TEST_F(OutputsLog, AnOperationOnALoggedResultIsStoredAfterIt) {
  const Value pocket = LoggedPocket();
  QORIZviLog_var notch;
  ASSERT_EQ(Branch(Keys::GFLog::_Construction)->CreateChildLog("Notch", 1, notch), S_OK);
  // Cut from the pocket's body and not from the pad, so its operand is what the Cut node made. The
  // box covers [0, 10] x [0, 10] over the pad's full height of 20 and misses the pocket, so
  // another 2000 goes and 96000 is left.
  const LoggedCut notched = CutBox(factory_, pocket_.body, 0, 0, 10, 10, 0);
  ASSERT_EQ(notch->WriteLogValue(*notched.value), S_OK) << "its operand is the pocket's log node";
  // Only the notch is written to the output; the pocket reaches the result through the notch's
  // operand.
  ASSERT_EQ(Output(Keys::Outputs::_MainResult)->WriteLogValue(*[&] {
    Value read;
    EXPECT_EQ(notch->ReadLogValue(read), S_OK);
    return read;
  }()),
            S_OK);
  EXPECT_NEAR(Workbench::WbFeatureServices::Volume(Workbench::Feature(generic_).Result()),
              kPocketVolume - 10.0 * 10 * 20, 1e-6);
  QORBrpScope* scope = Graph()->FindScope(Number());
  ASSERT_NE(scope, nullptr);
  for (QORBrpScope* parent : scope->GetListScopesParents())
    EXPECT_EQ(parent->GetIdentifier().GetFormat(), 1u) << "both logged steps are seen through";
}
