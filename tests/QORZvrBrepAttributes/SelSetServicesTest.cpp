// The processing of geometrical elements on real parts: the elements of a body are marked when they are
// inserted, sketches are processed at their update and lose their mark, other elements wait, and the
// processors are called in turn with the master feature and each further element.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdint>
#include <vector>

#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/GeometricalElements/QORIZviProcessOnGeometricalElement.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepSelSetServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

using Services = QORZvrBRepSelSetServices;
constexpr const char* kMark = "ZvrProcessOnGeometricalElement";

/// Whether the processors answer their interface: they are looked for once a process, so a test that wants
/// none leaves this off.
bool processorsOn = false;
int ProcessorsOn(QORBaseUnknown*, const QORIID&) { return processorsOn ? 1 : 0; }

/// The features processed, in order, by every processor.
std::vector<QORBaseUnknown*> processed;

/// Keeps the selection sets of a part: it records what it is told of.
class SelectionSetsKeeper : public QORIZviProcessOnGeometricalElement {
  QOR_CLASS(SelectionSetsKeeper);

 public:
  HRESULT Process(const QORISpecObject_var& feature) override {
    processed.push_back(feature->Identity());
    return S_OK;
  }
};

/// The feature that the second processor cannot take: it raises an error for it.
QORBaseUnknown* refused = nullptr;

/// A second processor, which declines the elements it is given.
class SelectionSetsAuditor : public QORIZviProcessOnGeometricalElement {
  QOR_CLASS(SelectionSetsAuditor);

 public:
  HRESULT Process(const QORISpecObject_var& feature) override {
    if (feature->Identity() == refused)
      QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "SelectionSetRefused", "");
    processed.push_back(feature->Identity());
    return S_FALSE;
  }
};

QOR_REGISTER(SelectionSetsKeeper)
    .Kind(2)
    .Extends("SelectionSetsKeeper")
    .AnswersWhen<QORIZviProcessOnGeometricalElement>(ProcessorsOn);
QOR_REGISTER(SelectionSetsAuditor)
    .Kind(2)
    .Extends("SelectionSetsAuditor")
    .AnswersWhen<QORIZviProcessOnGeometricalElement>(ProcessorsOn);

/// The mark on the feature: -1 when it has none.
std::int64_t MarkOf(const QORISpecObject_var& feature) {
  const auto property = As<QORIProperty>(feature);
  QORPropertyValue value;
  if (!property || FAILED(property->GetProperty(kMark, value))) return -1;
  return std::get<std::int64_t>(value);
}

/// Switched on before the part is made: making it already looks for the processors, once a process. Only a
/// process of its own, where that first look is still to come, switches them on.
struct WithProcessors {
  WithProcessors() { processorsOn = QORTestSupport::RunsAlone(); }
};

class ElementProcessing : public ::testing::Test, private WithProcessors {
 protected:
  void SetUp() override {
    processed.clear();
    sketch = part.NewSketch(Workbench::Rectangle(100, 50)).Spec();
    part.Pad(Workbench::Sketch(sketch), 20);
    set = part.NewGeometricalSet().Spec();
    part.WorkIn(set);
    point = part.Point({1, 2, 3}).Spec();
  }
  void TearDown() override {
    processed.clear();
    refused = nullptr;
  }

  /// Each processor's call for each feature, in the order the processors were found.
  std::vector<QORBaseUnknown*> TwiceEach(std::initializer_list<QORISpecObject_var> features) {
    std::vector<QORBaseUnknown*> calls;
    for (const QORISpecObject_var& feature : features) calls.insert(calls.end(), 2, feature->Identity());
    return calls;
  }

  Workbench::Part part;
  QORISpecObject_var sketch, set, point;
};

TEST_F(ElementProcessing, InsertionMarksElementsOfBodiesAndSetsButNotBodies) {
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_EQ(MarkOf(sketch), 100);
  EXPECT_EQ(MarkOf(point), 0);
  EXPECT_EQ(MarkOf(part.MainBody()), -1);
  EXPECT_EQ(MarkOf(part.NewBody().Spec()), -1);
}

TEST_F(ElementProcessing, AnElementOutsideABodyOrASetWaitsWhateverItsMark) {
  QOR_TEST_IN_OWN_PROCESS();
  // A point made in the part's container and aggregated nowhere.
  const QORIContainer_var container = point->GetFeatContainer();
  const QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), Workbench::kPointType, Workbench::kPointType, container);
  ASSERT_TRUE(startUp);
  const QORISpecObject_var loose = startUp->Instanciate(QORUnicodeString(L"Loose"), container, 0);
  ASSERT_TRUE(loose);
  ASSERT_FALSE(loose->GetFather());
  As<QORIProperty>(loose)->SetProperty(kMark, std::int64_t{100});
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(loose), S_OK);
  EXPECT_TRUE(processed.empty());
  EXPECT_EQ(MarkOf(loose), 100);
}

TEST_F(ElementProcessing, ASecondCreationChangesNoMark) {
  QOR_TEST_IN_OWN_PROCESS();
  As<QORIProperty>(sketch)->SetProperty(kMark, std::int64_t{0});
  EXPECT_EQ(Services::ProcessOnGeometricalElementCreated(sketch), S_OK);
  EXPECT_EQ(MarkOf(sketch), 0);
}

TEST_F(ElementProcessing, TheUpdateProcessesTheSketchOnceAndLeavesThePointWaiting) {
  QOR_TEST_IN_OWN_PROCESS();
  part.Update();
  EXPECT_EQ(processed, TwiceEach({sketch}));
  EXPECT_EQ(MarkOf(sketch), -1);
  EXPECT_EQ(MarkOf(point), 0);

  processed.clear();
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(point), S_OK);
  EXPECT_TRUE(processed.empty());
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(sketch), E_FAIL);  // no mark left
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(part.MainBody()), E_FAIL);
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(set), E_FAIL);
  EXPECT_TRUE(processed.empty());
}

TEST_F(ElementProcessing, AnElementMarkedForUpdateIsProcessedAtItsUpdate) {
  QOR_TEST_IN_OWN_PROCESS();
  part.Update();
  processed.clear();
  As<QORIProperty>(point)->SetProperty(kMark, std::int64_t{100});
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(point), S_FALSE);  // the last processor's answer
  EXPECT_EQ(processed, TwiceEach({point}));
  EXPECT_EQ(MarkOf(point), -1);
}

TEST_F(ElementProcessing, ProcessingAListCallsEveryProcessorForTheMasterAndEachFurtherElement) {
  QOR_TEST_IN_OWN_PROCESS();
  QORListValQORISpecObject_var elements;
  elements.Append(point);
  elements.Append(sketch);
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(elements), S_FALSE);
  EXPECT_EQ(processed, TwiceEach({point, sketch}));
  EXPECT_EQ(MarkOf(point), -1);

  processed.clear();
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(elements), E_FAIL);  // the first one is no longer marked
  EXPECT_TRUE(processed.empty());
  QORListValQORISpecObject_var none;
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(none), E_FAIL);
}

TEST_F(ElementProcessing, AnErrorOfAProcessorEndsTheListWithTheResultReachedSoFar) {
  QOR_TEST_IN_OWN_PROCESS();
  refused = sketch->Identity();
  QORListValQORISpecObject_var elements;
  elements.Append(point);
  elements.Append(sketch);
  elements.Append(set);
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(elements), S_OK) << "the first processor took the sketch";
  EXPECT_EQ(processed, (std::vector<QORBaseUnknown*>{point->Identity(), point->Identity(), sketch->Identity()}));
  EXPECT_EQ(MarkOf(point), -1);
}

TEST(ElementProcessingWithoutProcessors, MarksNothingAndProcessesNothing) {
  processorsOn = false;
  Workbench::Part part;
  const auto sketch = part.NewSketch(Workbench::Rectangle(10, 10)).Spec();
  EXPECT_EQ(MarkOf(sketch), -1);
  EXPECT_EQ(Services::ProcessOnGeometricalElementCreated(sketch), S_OK);
  EXPECT_EQ(MarkOf(sketch), -1);
  As<QORIProperty>(sketch)->SetProperty(kMark, std::int64_t{100});
  EXPECT_EQ(Services::ProcessOnGeometricalElementUpdated(sketch), E_FAIL);
  QORListValQORISpecObject_var elements;
  elements.Append(sketch);
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(elements), E_FAIL);
  EXPECT_EQ(MarkOf(sketch), 100);
  processorsOn = true;  // found no processor: the process keeps none
  EXPECT_EQ(Services::ProcessOnGeometricalElementOK(elements), E_FAIL);
}

}  // namespace
