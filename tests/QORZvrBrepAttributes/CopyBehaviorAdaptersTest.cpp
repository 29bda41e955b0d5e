// The bases that copy features derive from to take part in colour propagation, on a translated surface of a
// real part whose colours live on naming nodes: whether its graphic properties propagate, under the current
// colour level and an earlier one, and what a change of its copy behaviour does to its nodes.

#include <gtest/gtest.h>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrCrossWorldGPPropagationAdapter.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGenerCopyBehaviorAdapter.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepAttributes/ShownColour.h"

namespace {

using Behaviour = QORIZviCrossWorldGPPropagation::GPPropagBehavior;
using NodeType = QORIZviGenerCopyBehavior::NodeTypeForCopyBehavior;

/// What the translation tells of its copy nodes, while a test asks it to answer at all.
bool answering = false;
// The return code and node type that GetCopyInformation gives back. They live at file level so
// that a test can change them between two questions to the same translation; SetUp puts both back.
HRESULT copyAnswer = S_OK;
NodeType copyType = QORIZviGenerCopyBehavior::Copy;
// The condition behind both conditional registrations below. It ignores the object and the
// interface asked for, so the one flag switches the translation's and the point's answers
// together, and neither feature type answers this way outside this fixture's tests.
int Answering(QORBaseUnknown*, const QORIID&) { return answering ? 1 : 0; }

/// The copy behaviour that a translation's own library would give it.
class TranslationCopyBehaviour : public QORZvrGenerCopyBehaviorAdapter,
                                 public QORZvrCrossWorldGPPropagationGenerCopyAdapter {
  QOR_CLASS(TranslationCopyBehaviour);

 public:
  // The type is written even when the answer is a failure. A test can thus pair Copy with E_FAIL
  // and see that the return code counts, not just the type.
  HRESULT GetCopyInformation(NodeType& type) override {
    type = copyType;
    return copyAnswer;
  }
};

/// A point that propagates across worlds but says nothing of copies.
class PointPropagation : public QORZvrCrossWorldGPPropagationGenerCopyAdapter {
  // It derives from the adapter that asks for a copy behaviour, yet brings none itself, so a point
  // has nobody to answer that question.
  QOR_CLASS(PointPropagation);
};

/// The bases as they stand.
class BareCopyBehaviour : public QORZvrGenerCopyBehaviorAdapter, public QORZvrCrossWorldGPPropagationAdapter {
  QOR_CLASS(BareCopyBehaviour);
};

QOR_REGISTER(TranslationCopyBehaviour)
    .Kind(2)
    .Extends("WbTranslate")
    .AnswersWhen<QORIZviGenerCopyBehavior>(Answering)
    .AnswersWhen<QORIZviCrossWorldGPPropagation>(Answering);
QOR_REGISTER(PointPropagation).Kind(2).Extends("WbPoint").AnswersWhen<QORIZviCrossWorldGPPropagation>(Answering);
// Registered without Extends: no feature type answers through it, and the last test makes it
// directly with QORMake.
QOR_REGISTER(BareCopyBehaviour);

// Each test gets a fresh part with an extruded surface, its translation 50 higher along z, and a
// point. The translation answers through TranslationCopyBehaviour, the point through
// PointPropagation.
class CopyFeature : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file-level answers are set again for each test because tests leave them changed: the
    // first one, for instance, ends with S_FALSE.
    answering = true;
    copyAnswer = S_OK;
    copyType = QORIZviGenerCopyBehavior::Copy;
    part.NewGeometricalSet();
    const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
    translation = part.Translate(surface, {0, 0, 50});
    point = part.Point({1, 2, 3});
    part.Update();
    ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
    scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(translation.Spec()), nullptr, 0);
    ASSERT_NE(scope, nullptr);
  }
  // Lowering the flag is enough: the answer and type left behind are not consulted while it is
  // down, and the next SetUp resets them.
  void TearDown() override { answering = false; }

  Behaviour PropagationOf(const Workbench::Feature& feature, HRESULT expected = S_OK) {
    // The value starts at 0, so the enumerator handed to the call is defined even when the call
    // fails without writing it. The return code is checked here, and callers compare the
    // behaviour.
    auto behaviour = static_cast<Behaviour>(0);
    EXPECT_EQ(As<QORIZviCrossWorldGPPropagation>(feature.Spec())->GetPropagationType(behaviour), expected);
    return behaviour;
  }
  /// The part's colours at an earlier level.
  void AtColourLevel(int level) {
    const auto configurations = As<QORIZviPartAlgoConfigs>(part.PartFeature());
    QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
    configuration->ForceModification(QORZvlSoftModifGP_GN::Id, level);
    // A configuration is stored just once per part. A test that calls this twice, with 99 and then
    // 100, finds one the second time and goes straight to the replacement, which is what puts the
    // forced level in place.
    if (configurations->IsConfigStored(&IID_COLOR_SOFT_CONFIGURATION) != S_OK) {
      ASSERT_EQ(configurations->StoreConfig(&IID_COLOR_SOFT_CONFIGURATION), S_OK);
    }
    ASSERT_EQ(configurations->ReplaceConfig(&IID_COLOR_SOFT_CONFIGURATION, configuration.Get()), S_OK);
  }
  int MarkedNodes() const {
    int marked = 0;
    // The masked status is turned into 0 or 1 before it is added; summing the mask itself would
    // add 1024 for each marked node.
    for (const QORBrpObject* node : scope->GetNodes()) marked += (node->GetStatus() & 0x400) != 0 ? 1 : 0;
    return marked;
  }
  QORBrpGraph* Graph() const { return scope->GetGraph(); }

  Workbench::Part part;
  Workbench::Feature translation, point;
  QORBrpScope* scope = nullptr;
};

}  // namespace

TEST_F(CopyFeature, UnderTheCurrentLevelACopyPropagatesWhenItsNodesAreCopies) {
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Propagated);
  // The part is not updated between these questions; just the copy's answer changes, so the
  // propagation type must be worked out at each call.
  copyType = QORIZviGenerCopyBehavior::NoCopy;
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Broken);
  copyType = QORIZviGenerCopyBehavior::Copy;
  // The type is Copy again, so a Broken result can come only from the failing return code.
  copyAnswer = E_FAIL;
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Broken);
  // Mode 1 gives Broken under level 99 in the next test. Here the result stays Propagated, and
  // S_FALSE is shown to count as a success, unlike E_FAIL.
  Graph()->SetHYXToJNWBreakPropagMode(1);
  copyAnswer = S_FALSE;
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Propagated) << "the graph is not asked";
  PropagationOf(point, E_FAIL);  // no copy behaviour to ask
}

TEST_F(CopyFeature, UnderAnEarlierLevelTheGraphsBreakModeDecides) {
  // Levels 99 and 100 stand on either side of the change: at 99 the graph's mode decides, at 100
  // the copy's own answer does.
  AtColourLevel(99);
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Propagated) << "no mode was ever read";
  // The point has no copy behaviour and fails under the current level, but here it gets an answer
  // because the graph is asked instead.
  EXPECT_EQ(PropagationOf(point), QORIZviCrossWorldGPPropagation::Propagated);
  for (const auto& [mode, expected] : {std::pair{0, QORIZviCrossWorldGPPropagation::Propagated},
                                       std::pair{1, QORIZviCrossWorldGPPropagation::Broken}}) {
    Graph()->SetHYXToJNWBreakPropagMode(mode);
    EXPECT_EQ(PropagationOf(translation), expected) << mode;
  }
  // The graph still holds mode 1 from the last pass of the loop, so Propagated shows that this
  // level no longer reads it.
  AtColourLevel(100);
  EXPECT_EQ(PropagationOf(translation), QORIZviCrossWorldGPPropagation::Propagated);
}

TEST_F(CopyFeature, AChangeOfBehaviourMarksTheNodesByWhatTheCopyTellsAndComputesItsColoursAgain) {
  const auto behaviour = As<QORIZviGenerCopyBehavior>(translation.Spec());
  ASSERT_EQ(behaviour->OnChangeBehavior(), S_OK);
  const int marked = MarkedNodes();
  // This must hold for the zero checked next to mean anything: it proves that the second change
  // removes marks that were really there.
  EXPECT_GT(marked, 0);

  copyType = QORIZviGenerCopyBehavior::NoCopy;
  ASSERT_EQ(behaviour->OnChangeBehavior(), S_OK);
  EXPECT_EQ(MarkedNodes(), 0);

  // A failed answer marks nothing, but a stray colour on a node is computed away all the same.
  copyType = QORIZviGenerCopyBehavior::Copy;
  copyAnswer = E_FAIL;
  // The list counts from 1, so this is the scope's first node.
  QORBrpObject* node = scope->GetNodes()[1];
  const Shown before = ColourShownBy(node);
  auto attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
  attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {1, 2, 3}, 255);
  ASSERT_EQ(SetVisuAttributeOnNodeForColor(node, attribute.Get()), S_OK);
  // The stray colour must be visible first. Otherwise the final comparison would pass without any
  // computation having taken place.
  ASSERT_NE(ColourShownBy(node), before);
  ASSERT_EQ(behaviour->OnChangeBehavior(), S_OK);
  EXPECT_EQ(MarkedNodes(), 0);
  EXPECT_EQ(ColourShownBy(node), before);
}

TEST(CopyBehaviourBases, LeaveTheirAnswersToTheDerivedClass) {
  const auto bare = QORMake<BareCopyBehaviour>();
  // The type starts as Copy so that NoCopy afterwards can only have been written by the base,
  // which sets its output even while it answers E_NOTIMPL.
  auto type = QORIZviGenerCopyBehavior::Copy;
  EXPECT_EQ(bare->GetCopyInformation(type), E_NOTIMPL);
  EXPECT_EQ(type, QORIZviGenerCopyBehavior::NoCopy);
  auto behaviour = QORIZviCrossWorldGPPropagation::Propagated;
  QORIZviCrossWorldGPPropagation::GPPropagNature nature{};
  EXPECT_EQ(bare->GetPropagationType(behaviour), E_NOTIMPL);
  EXPECT_EQ(bare->GetPropagationNature(nature), E_NOTIMPL);
  EXPECT_EQ(bare->On3DShapePropertyChange(behaviour), E_NOTIMPL);
  const auto copy = QORMake<PointPropagation>();
  // The copy-based adapter supplies the propagation type but still leaves the nature and the
  // reaction to a shape change to its derived class.
  EXPECT_EQ(copy->GetPropagationNature(nature), E_NOTIMPL);
  EXPECT_EQ(copy->On3DShapePropertyChange(behaviour), E_NOTIMPL);
  EXPECT_EQ(bare->OnChangeBehavior(), E_FAIL) << "a bare object answers no copy behaviour of its own";
}
