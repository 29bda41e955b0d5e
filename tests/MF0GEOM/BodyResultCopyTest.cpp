// The copy of one surface's body result into another surface of the same part: moved, cut down to a box,
// named after the source, and the user-feature copy that rebuilds the element's scope on the source's nodes.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORGeoFactoryProtected.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Errors/QORMfErrorKeys.h"
#include "Host/Modeler/Import/QORIZviMultiViewImport.h"
#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpFLAGS.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementPriv.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// A source sheet of three faces (x 0..10 at y = 0, the wall x = 10 up to y = 100, x 10..20 at y = 100) and
/// a one-face target sheet at y = 500, both 5 high.
class BodyResultCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    source = part.ExtrudedSurface(
        part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 100).Line(10, 100, 20, 100)), 5);
    target = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 500, 10, 500)), 5);
    part.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(current), S_OK);
    configuration = current.Get();
  }

  void CopyInto(const QORMathTransformation& move, const QORMathBox& box, int namingType = 0) {
    const auto copier = As<QORIGeometricalElementProtected>(target.Spec());
    ASSERT_TRUE(copier);
    copier->NewCopyBodyResultOf(source.Spec(), move, box, static_cast<QORMfStoreProcReportNamingType>(namingType),
                                configuration);
  }
  QORBrpScope* TargetScope() const { return QORMfGNServices::GetScope(target.Spec(), nullptr, 0); }
  QORBody_var TargetBody() const { return QORMfGNServices::GetBody(TargetScope()); }

  Workbench::Part part;
  Workbench::Feature source;
  Workbench::Feature target;
  QORSoftwareConfiguration_var current;
  QORSoftwareConfiguration* configuration = nullptr;
};

const QORMathTransformation kUp(QORMathVector(0, 0, 100));

/// The resolution of each scale category: 0.001 mm for the normal scale, ten times more for each step up.
double ResolutionOf(int category) { return 0.001 * std::pow(10.0, category - 1); }

/// A three-face sheet in one part copied into a one-face sheet of another part, each part's geometric factory
/// at its own scale category.
class BodyResultCopyBetweenParts : public ::testing::Test {
 protected:
  void MakeParts(int sourceCategory, int targetCategory) {
    SetCategory(sourcePart, sourceCategory);
    SetCategory(targetPart, targetCategory);
    source = sourcePart.ExtrudedSurface(
        sourcePart.NewSketch(Workbench::Profile().Line(0, 0, 10, 0).Line(10, 0, 10, 100).Line(10, 100, 20, 100)), 5);
    target = targetPart.ExtrudedSurface(targetPart.NewSketch(Workbench::Profile().Line(0, 500, 10, 500)), 5);
    sourcePart.Update();
    targetPart.Update();
    ASSERT_EQ(QORMfAlgoConfigServices::CreateCurrentConfiguration(current), S_OK);
    configuration = current.Get();
  }
  static void SetCategory(Workbench::Part& part, int category) {
    QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(part.PartFeature());
    ASSERT_TRUE(factory);
    ASSERT_EQ(QORGeoFactoryProtected::SetSettings(*factory, ResolutionOf(category), 1, category), S_OK);
  }
  void Copy() {
    As<QORIGeometricalElementProtected>(target.Spec())
        ->NewCopyBodyResultOf(source.Spec(), kUp, QORMathBox(), QORMfStoreNamingDefault, configuration);
  }
  QORBody_var TargetBody() const {
    return QORMfGNServices::GetBody(QORMfGNServices::GetScope(target.Spec(), nullptr, 0));
  }

  Workbench::Part sourcePart;
  Workbench::Part targetPart;
  Workbench::Feature source;
  Workbench::Feature target;
  QORSoftwareConfiguration_var current;
  QORSoftwareConfiguration* configuration = nullptr;
};

/// The copy between parts made twice, its bridge given pairs in between as a node search keeps them.
class BridgedBodyResultCopy : public BodyResultCopyBetweenParts {
 protected:
  /// The size of the cache that the bridge of the target's first copy keeps after a second copy, once it was
  /// given a pair of the source's feature and one of a number that no feature of the source's part has.
  int PairsKeptAfterASecondCopy() {
    MakeParts(1, 1);
    Copy();
    QORBrpBridge* bridge = QORMfGNServices::GetBridge(target.Spec());
    EXPECT_TRUE(bridge) << "the copy is bridged to its source";
    if (!bridge) return -1;
    bridge->SetUseCache(1);
    bridge->SetCachePair(QORMfBRepServices::GetDiezele(source.Spec()), 1, 2);
    bridge->SetCachePair(999999, 3, 4);
    Copy();
    return bridge->GetCacheSize();
  }
};

/// The naming graph's bufferisation bucket switched off; the switch is read once a process.
class BridgedBodyResultCopyWithoutBuffers : public BridgedBodyResultCopy {
 protected:
  BridgedBodyResultCopyWithoutBuffers() {
    if (QORTestSupport::RunsAlone()) QORSetEnv("GN_BUFFERISATION_BUCKET", "0");
  }
  ~BridgedBodyResultCopyWithoutBuffers() override { QORSetEnv("GN_BUFFERISATION_BUCKET", nullptr); }
};

/// The journal of a view's copy, kept by the multi-view import below.
class TestViewJournal : public QORIZviMultiViewJournal {
  QOR_CLASS(TestViewJournal);

 public:
  explicit TestViewJournal(std::unique_ptr<QORRZLJournalList> journal = nullptr) : journal_(std::move(journal)) {}
  std::unique_ptr<QORRZLJournalList> GetJournalList() override { return std::move(journal_); }

 private:
  std::unique_ptr<QORRZLJournalList> journal_;
};

/// A multi-view import answered by the elements that have the property "TestMultiView": it keeps what each
/// copy gave it and its own copy of the copy's journal, and names the copy on the view feature set here (as the
/// copy stands while there is none).
class TestMultiViewImport : public QORIZviMultiViewImport {
  QOR_CLASS(TestMultiViewImport);

 public:
  struct Recorded {
    QORISpecObject_var reference;
    QORBody_var body;
    QORBody_var copy;
    bool journal = false;
    QORMathVector move;
  };
  static inline std::vector<Recorded> recorded;
  static inline QORISpecObject_var view;

  HRESULT RecordViewCopy(const QORISpecObject_var& reference, const QORBody_var& body, const QORBody_var& copy,
                         QORRZLJournalList* journal, const QORMathTransformation& transformation) override {
    recorded.push_back({reference, body, copy, journal != nullptr, transformation.GetVectorTranslation()});
    if (journal) {
      journal_ = std::make_unique<QORRZLJournalList>(journal->GetConfiguration());
      journal->Duplicate(journal_.get(), 0);
    }
    return S_OK;
  }
  int GetViewJournal(const QORISpecObject_var&, QORIZviMultiViewJournal_var& journal,
                     QORISpecObject_var& viewFeature) override {
    if (!view) return 1;
    // The report takes the journal in and owns it from then on.
    journal = As<QORIZviMultiViewJournal>(QORMake<TestViewJournal>(std::move(journal_)));
    viewFeature = view;
    return 0;
  }

  static int Marked(QORBaseUnknown* object, const QORIID&) {
    const auto properties = As<QORIProperty>(object);
    return properties && properties->HasProperty("TestMultiView") ? 1 : 0;
  }

 private:
  std::unique_ptr<QORRZLJournalList> journal_;
};

constexpr const char* kScaleChanging = "QORMfGeometricalElementProtected::NewCopyBodyResultOf ScaleChanging";

}  // namespace

TEST_F(BodyResultCopy, TheCopyIsTheSourceMovedAndNamedFromIt) {
  CopyInto(kUp, QORMathBox());
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  const QORMathBox extent = copy->GetBoundingBox();
  EXPECT_NEAR(extent.GetLow().GetZ(), 100, 1e-6);
  EXPECT_NEAR(extent.GetHigh().GetZ(), 105, 1e-6);
  EXPECT_NEAR(extent.GetHigh().GetY(), 100, 1e-6);
  for (QORCell* face : copy->GetAllCells(2)) {
    QORListPtrQORBrpObject nodes;
    EXPECT_GT(TargetScope()->FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes), 0)
        << "every face of the copy is named";
  }
}

TEST_F(BodyResultCopy, ANamingTypeThatNamesEveryCellStoresTheCopyThroughTheReport) {
  CopyInto(kUp, QORMathBox(), 1);
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetZ(), 100, 1e-6);
}

TEST_F(BodyResultCopy, ASourceWhoseScopeNamesFewerCellsThanItsBodyHasCannotNameEveryCellOfTheCopy) {
  // The source's scope gets the body of a prism of 24 sides: more faces than the sheet's scope has nodes.
  Workbench::Profile polygon;
  constexpr int kSides = 24;
  for (int side = 0; side < kSides; ++side) {
    const double from = 2 * M_PI * side / kSides, to = 2 * M_PI * (side + 1) / kSides;
    polygon.Line(50 * std::cos(from), 50 * std::sin(from), 50 * std::cos(to), 50 * std::sin(to));
  }
  const auto block = part.Pad(part.NewSketch(polygon), 10);
  part.Update();
  ASSERT_EQ(block.Result()->GetNbCells(2), kSides + 2);
  QORBrpScope* sourceScope = QORMfGNServices::GetScope(source.Spec(), nullptr, 0);
  ASSERT_TRUE(sourceScope);
  sourceScope->SetAssociatedObject(block.Result());
  const QORBody_var before = TargetBody();

  EXPECT_EQ(QORTestSupport::RaisedBy([&] { CopyInto(kUp, QORMathBox(), 1); }).errorClass, "QORReportInputError");
  EXPECT_EQ(TargetBody(), before);
  // A naming type that does not name every cell stores the copy all the same. The copy report that the
  // refusal left open is the one this copy opens again, so none stays open after it.
  CopyInto(kUp, QORMathBox(), 0);
  ASSERT_NE(TargetBody(), before);
  EXPECT_EQ(TargetBody()->GetNbCells(2), kSides + 2);
  EXPECT_EQ(As<QORIMfProcReport>(target.Spec())->GetCurrentProcReport(), nullptr);
}

TEST_F(BodyResultCopy, AtThePlainCopyLevelACopyInsideThePartIsThePlainBodyWhateverTheTransformationAndNamingType) {
  if (!QORGetEnv("BRIDGE_INTRA_PART")) {
    // The import level of the process is chosen when the library loads: the check runs in a new process.
    const std::string command =
        "BRIDGE_INTRA_PART=1 " + std::filesystem::read_symlink("/proc/self/exe").string() +
        " --gtest_filter=BodyResultCopy."
        "AtThePlainCopyLevelACopyInsideThePartIsThePlainBodyWhateverTheTransformationAndNamingType";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return;
  }
  QORMfImportServices::ForceImportLevelModif(configuration, 5);
  ASSERT_EQ(QORMfImportServices::GetImportLevelModif(configuration), 5);
  CopyInto(kUp, QORMathBox(), 1);
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetZ(), 0, 1e-6) << "not moved";
  EXPECT_NEAR(copy->GetBoundingBox().GetHigh().GetZ(), 5, 1e-6);
}

TEST_F(BodyResultCopy, AMultiViewImportIsToldOfTheCopyAndNamesItOnItsView) {
  As<QORIProperty>(target.Spec())->SetProperty("TestMultiView", QORPropertyValue(std::int64_t{1}));
  const QORBody_var sourceBody = QORMfGNServices::GetBody(QORMfGNServices::GetScope(source.Spec(), nullptr, 0));
  for (const bool onView : {false, true}) {
    TestMultiViewImport::recorded.clear();
    TestMultiViewImport::view = onView ? source.Spec() : QORISpecObject_var();
    CopyInto(kUp, QORMathBox());

    ASSERT_EQ(TestMultiViewImport::recorded.size(), 1u) << onView;
    const auto& recorded = TestMultiViewImport::recorded.front();
    EXPECT_EQ(recorded.reference, source.Spec());
    EXPECT_EQ(recorded.body, sourceBody);
    EXPECT_TRUE(recorded.journal) << "the duplication's journal";
    EXPECT_NEAR(recorded.move.GetZ(), 100, 1e-9);
    const QORBody_var copy = TargetBody();
    ASSERT_TRUE(copy);
    EXPECT_EQ(recorded.copy, copy) << "the copy it was told of is the element's result";
    EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetZ(), 100, 1e-6);
    for (QORCell* face : copy->GetAllCells(2)) {
      QORListPtrQORBrpObject nodes;
      EXPECT_GT(TargetScope()->FindNodesAssociatedToObject(QORBaseUnknown_var(face), nodes), 0) << onView;
    }
    EXPECT_EQ(As<QORIMfProcReport>(target.Spec())->GetCurrentProcReport(), nullptr) << onView;
    EXPECT_EQ(QORMfGNServices::GetBridge(target.Spec()) != nullptr, !onView)
        << "a copy named as it stands is bridged to its source, one named on its view through the view's journal";
  }
  TestMultiViewImport::view = nullptr;
  // An element that does not answer the import copies without it.
  TestMultiViewImport::recorded.clear();
  As<QORIProperty>(target.Spec())->RemoveProperty("TestMultiView");
  CopyInto(kUp, QORMathBox());
  EXPECT_TRUE(TestMultiViewImport::recorded.empty());
}

TEST_F(BodyResultCopy, ABoxCopiesOnlyThePartOfTheSourceInsideIt) {
  CopyInto(QORMathTransformation(), QORMathBox(-1, 5, -1, 1, -1, 6));
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetNbCells(2), 1);
  EXPECT_NEAR(copy->GetBoundingBox().GetHigh().GetX(), 10, 1e-6);
  EXPECT_NEAR(copy->GetBoundingBox().GetHigh().GetY(), 0, 1e-6);
}

TEST_F(BodyResultCopy, ABoxThatMeetsNothingThrowsTheOutOfBoxErrorAndLeavesTheTargetAsItWas) {
  const QORBody_var before = TargetBody();
  QORBreadcrumbRecorder recorder;
  try {
    CopyInto(QORMathTransformation(), QORMathBox(40, 60, 40, 60, -1, 6));
    FAIL() << "the copy should have thrown";
  } catch (const QORThrown& thrown) {
    ASSERT_FALSE(thrown->GetNLSParameters().texts.empty());
    EXPECT_EQ(thrown->GetNLSParameters().texts.front(),
              QORMsgCatalog::BuildMessage(nlsMfErrCatalog, "MfErrGeometryIsOutOfBoundingBox", nullptr, 0, {}));
    thrown.Flush();
  }
  EXPECT_TRUE(recorder.Has(12345, "QORMfGeometricalElementProtected::NewCopyBodyResultOf ayayay"));
  EXPECT_EQ(TargetBody(), before);
}

TEST_F(BodyResultCopy, ANullSourceIsRefused) {
  const auto copier = As<QORIGeometricalElementProtected>(target.Spec());
  try {
    copier->NewCopyBodyResultOf(QORBaseUnknown_var(), QORMathTransformation(), QORMathBox(), QORMfStoreNamingDefault,
                                configuration);
    FAIL() << "a null source should raise";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrNullPointerAccess"));
    thrown.Flush();
  }
}

TEST_F(BodyResultCopy, AUserFeatureCopyNeedsItsInstance) {
  const auto copier = As<QORIGeometricalElementPriv>(target.Spec());
  ASSERT_TRUE(copier);
  QORBreadcrumbRecorder recorder;
  for (int mode : {0, 1}) {
    copier->SetUserFeatureCopyMode(mode);
    EXPECT_EQ(copier->CopyBodyResultUDF(source.Spec(), QORMfStoreNamingDefault, configuration), E_FAIL);
  }
  EXPECT_EQ(recorder.Count(9002), 2);
}

TEST_F(BodyResultCopy, AUserFeatureCopyRebuildsTheScopeOnTheSourcesNodes) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp("QORISpecObject", "UserFeatureSpec", "UserFeatureSpec", container);
  ASSERT_TRUE(startUp);
  const auto instance = startUp->Instanciate(L"UserFeature.1", container, 0);
  const auto copier = As<QORIGeometricalElementPriv>(target.Spec());
  EXPECT_EQ(copier->SetUserFeatureInstance(instance), S_OK);
  EXPECT_EQ(copier->SetUserFeatureCopyMode(0), S_OK);
  QORBrpScope* old = TargetScope();
  ASSERT_TRUE(old);
  EXPECT_EQ(copier->CopyBodyResultUDF(source.Spec(), QORMfStoreNamingDefault, configuration), S_OK);
  QORBrpGraph* graph = QORMfBRepUtils::GetGraph(target.Spec()->GetFeatContainer());
  QORBrpScope* scope = graph->FindScope(QORMfBRepServices::GetDiezele(target.Spec()));
  ASSERT_TRUE(scope);
  EXPECT_NE(scope, old) << "the old scope is replaced";
  QORBrpScope* sourceScope = QORMfGNServices::GetScope(source.Spec(), nullptr, 0);
  QORListPtrQORBrpObject expected;
  for (QORBrpObject* node : sourceScope->GetNodes())
    if (node) expected.Append(node);
  EXPECT_EQ(scope->GetNodes(), expected);
  const auto copy = QORMfGNServices::GetBody(scope);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, QORMfGNServices::GetBody(sourceScope)) << "the element holds a copy";
  EXPECT_EQ(copy->GetNbCells(2), 3);
}

TEST_F(BodyResultCopy, AUserFeatureCopyInThePartialBridgeModeIsRefusedAndLeavesTheElementAsItWas) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto instance = FindStartUp("QORISpecObject", "UserFeatureSpec", "UserFeatureSpec", container)
                            ->Instanciate(L"UserFeature.1", container, 0);
  const auto copier = As<QORIGeometricalElementPriv>(target.Spec());
  copier->SetUserFeatureInstance(instance);
  copier->SetUserFeatureCopyMode(1);
  QORBrpScope* scopeBefore = TargetScope();
  const QORBody_var bodyBefore = TargetBody();
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(copier->CopyBodyResultUDF(source.Spec(), QORMfStoreNamingDefault, configuration), E_FAIL);
  EXPECT_TRUE(recorder.Has(12345, "QORMfGeomElemProcReport::StoreReportWithPartialBridge on passe par ici"))
      << "asked of the report's partial bridge";
  EXPECT_TRUE(recorder.Has(9031, "QORMfGeometricalElementPriv::CopyBodyResultUDF"));
  EXPECT_EQ(TargetScope(), scopeBefore);
  EXPECT_EQ(TargetBody(), bodyBefore);
  EXPECT_EQ(As<QORIMfProcReport>(target.Spec())->GetCurrentProcReport(), nullptr) << "no copy report is left open";

  // An instance that is no user feature cannot sort the source's nodes; only the partial bridge needs them sorted.
  copier->SetUserFeatureInstance(source.Spec());
  EXPECT_EQ(copier->CopyBodyResultUDF(source.Spec(), QORMfStoreNamingDefault, configuration), E_FAIL);
  EXPECT_TRUE(recorder.Has(9010, "QORMfGeometricalElementPriv::CopyBodyResultUDF"));
  copier->SetUserFeatureCopyMode(0);
  EXPECT_EQ(copier->CopyBodyResultUDF(source.Spec(), QORMfStoreNamingDefault, configuration), S_OK);
}

TEST_F(BodyResultCopy, TheTraceOfTransformationsTellsHowFarTheCopyMoved) {
  QORLevels::Set("ZVR_DBG_SUIVI_TRANSFORMATIONS", 1);
  std::ostringstream trace;
  QORRZLOutput::Redirect(&trace);
  CopyInto(kUp, QORMathBox());
  QORRZLOutput::Redirect(nullptr);
  QORLevels::Set("ZVR_DBG_SUIVI_TRANSFORMATIONS", 0);
  const std::string text = trace.str();
  EXPECT_NE(text.find("NewCopyBodyResultOf----> matrice non triviale, dump suit:"), std::string::npos);
  EXPECT_NE(text.find("SpecRef: " + source.Name()), std::string::npos);
  EXPECT_NE(text.find("-> distance entre les deux: 100"), std::string::npos) << text;
}

TEST_F(BodyResultCopyBetweenParts, ACopyIntoASmallerScaleIsMadeAndSaysWhichScalesChanged) {
  MakeParts(2, 1);
  QORBreadcrumbRecorder recorder;
  Copy();
  EXPECT_TRUE(recorder.Has(-201, kScaleChanging)) << "minus the target's category and 100 times the source's";
  const QORBody_var copy = TargetBody();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetNbCells(2), 3);
  EXPECT_NEAR(copy->GetBoundingBox().GetLow().GetZ(), 100, 1e-6);
}

TEST_F(BodyResultCopyBetweenParts, ACopyBetweenPartsOfOneScaleLeavesNoScaleBreadcrumb) {
  MakeParts(1, 1);
  QORBreadcrumbRecorder recorder;
  Copy();
  for (const int code : recorder.Codes()) EXPECT_FALSE(recorder.Has(code, kScaleChanging)) << code;
  ASSERT_TRUE(TargetBody());
  EXPECT_EQ(TargetBody()->GetNbCells(2), 3);
}

// The switch on copies into a bigger scale is read once a process: each test runs in a process of its own.
TEST_F(BodyResultCopyBetweenParts, ACopyIntoABiggerScaleGoesOnWhileItsSwitchIsUnset) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE", nullptr);
  MakeParts(1, 3);
  QORBreadcrumbRecorder recorder;
  Copy();
  EXPECT_TRUE(recorder.Has(-103, kScaleChanging));
  ASSERT_TRUE(TargetBody());
  EXPECT_EQ(TargetBody()->GetNbCells(2), 3);
}

TEST_F(BodyResultCopyBetweenParts, ACopyIntoABiggerScaleIsRefusedWhenItsSwitchIsOff) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE", "0");
  MakeParts(1, 2);
  const QORBody_var before = TargetBody();
  QORBreadcrumbRecorder recorder;
  const auto raised = QORTestSupport::RaisedBy([&] { Copy(); });
  QORSetEnv("ZV_ACTIVE_IMPORT_TO_BIGGER_SCALE", nullptr);
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L" scale vers bigger scale verboten");
  EXPECT_TRUE(recorder.Has(-102, kScaleChanging));
  EXPECT_TRUE(recorder.Has(12345, "QORMfGeometricalElementProtected::NewCopyBodyResultOf ayayay"));
  EXPECT_EQ(TargetBody(), before);
  EXPECT_EQ(As<QORIMfProcReport>(target.Spec())->GetCurrentProcReport(), nullptr)
      << "the report opened for the copy is dropped";
}

// A copy of another part's result drops the pairs that the element's bridge kept of the source part's features
// only while bridges answer from their pairs.
TEST_F(BridgedBodyResultCopy, ACopyForgetsTheBridgesPairsOfTheSourcesFeaturesWhileBridgesKeepBuffers) {
  ASSERT_EQ(QORBrpFLAGS::GetBufferisationBucketActive(), 1);
  EXPECT_EQ(PairsKeptAfterASecondCopy(), 1) << "the pair of a number that no feature has stays";
}

TEST_F(BridgedBodyResultCopyWithoutBuffers, ACopyLeavesTheBridgesPairsAloneWithoutBuffers) {
  QOR_TEST_IN_OWN_PROCESS();
  ASSERT_EQ(QORBrpFLAGS::GetBufferisationBucketActive(), 0);
  EXPECT_EQ(PairsKeptAfterASecondCopy(), 2);
}

QOR_REGISTER(TestViewJournal).Answers<QORIZviMultiViewJournal>();
QOR_REGISTER(TestMultiViewImport)
    .Kind(2)
    .Extends("GeometricalElement")
    .AnswersWhen<QORIZviMultiViewImport>(&TestMultiViewImport::Marked);
