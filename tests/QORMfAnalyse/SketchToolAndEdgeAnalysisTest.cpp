// The analysers of sketches and their solve managers, of bodies, of constraints and of intersection edges:
// what each reports of a real part, and how the level SEMANTIC_EDGE_ANALYSE_PARENTS chooses the parents of
// an intersection edge.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Product/QORICst.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectionEdge.h"
#include "Workbench/Builder/Part.h"

QOR_DECLARE_STARTUPS(
    SketchToolAndEdgeTests,
    {"ConstraintPRT", "", "", "MechanicalFeature", {{"Elements", QORAttr::List, QORAttr::Specobject, QORAttr::In}}},
    {"ConstraintDYS", "", "", "ConstraintPRT", {}});

namespace {

/// A constraint whose elements are those of its "Elements" list.
class TestConstraint : public QORICst {
  QOR_CLASS(TestConstraint);

 public:
  QORISpecObject_var GetElement(int rank) override {
    const auto access = As<QORISpecAttrAccess>(Identity());
    const auto key = access->GetAttrKey("Elements");
    return rank <= access->GetListSize(key) ? access->GetSpecObject(key, rank) : QORISpecObject_var();
  }
};

}  // namespace

QOR_REGISTER(TestConstraint).Kind(2).Extends("ConstraintPRT").Answers<QORICst>();

namespace {

std::vector<std::string> Names(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const auto& element : list) {
    const auto spec = As<QORISpecObject>(element);
    names.push_back(spec ? spec->GetName().ConvertToChar() : std::string("?"));
  }
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// What the feature's analyser appends in a run of its own, before the run cleans the list, and its status.
std::vector<std::string> Raw(const QORISpecObject_var& feature, int mode, int direct, HRESULT* status = nullptr) {
  const auto analyser = As<QORIMfAnalyse>(feature);
  QORMfInOutCycleContext context(mode ? QORMfChildren : QORMfParents, analyser.Get());
  analyser->BeforeAnalyse(context);
  QORListValQORBaseUnknown_var list;
  const HRESULT result = analyser->Analyse(QORISpecObject::InterfaceName(), list, mode, direct);
  if (status) *status = result;
  QORListValQORBaseUnknown_var uncleaned;
  const char* interfaceName = QORISpecObject::InterfaceName();
  analyser->AfterAnalyse(context, interfaceName, uncleaned);
  return Names(list);
}

class SketchToolAndEdgeAnalysis : public ::testing::Test {
 protected:
  QORISpecObject_var Make(const char* type, const wchar_t* name) {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
  }
  static void Set(const QORISpecObject_var& feature, const char* name, const QORISpecObject_var& value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    if (!access->GetAttrKey(name)) feature->AddAttribute(name, QORAttr::Specobject, QORAttr::In);
    access->SetSpecObject(access->GetAttrKey(name), value.Get());
  }
  static void Add(const QORISpecObject_var& feature, const char* name, const QORISpecObject_var& value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    access->SetSpecObject(access->GetAttrKey(name), value.Get(), 0);
  }
  static void SetInteger(const QORISpecObject_var& feature, const char* name, int value) {
    const auto access = As<QORISpecAttrAccess>(feature);
    access->SetInteger(access->GetAttrKey(name), value);
  }
  /// An intersection edge of the type and mode between the point and the line, with the plane as its
  /// application result.
  QORISpecObject_var Edge(int type, int mode) {
    const auto edge = Make("FeatureIntersectionEdge", L"Edge.1");
    SetInteger(edge, "Resolution", type * 10000 + mode);
    Add(edge, "FirstOperand", point);
    Add(edge, "SecondOperand", line);
    Set(edge, "AppliRes", plane);
    return edge;
  }
  std::string Name(const QORISpecObject_var& feature) const { return feature->GetName().ConvertToChar(); }

  Workbench::Part part;
  QORISpecObject_var point = part.Point({0, 0, 0}).Spec();
  QORISpecObject_var line = part.Line({0, 0, 0}, {10, 0, 0}).Spec();
  QORISpecObject_var plane = part.Plane({0, 0, 0}, {0, 0, 1}).Spec();
};

}  // namespace

TEST_F(SketchToolAndEdgeAnalysis, ASolveManagersOnlyChildIsItsSketchAndTheSketchTakesTheParentsOfWhatItImports) {
  auto sketch = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  const auto solveManager = Make("SolveManager", L"SolveManager.1");
  ASSERT_TRUE(solveManager);
  Set(sketch.Spec(), "SolveManager", solveManager);
  ASSERT_EQ(solveManager->GetFather(), sketch.Spec());
  EXPECT_EQ(Raw(solveManager, QORMfAnalysisMode::Children, 1), (std::vector<std::string>{Name(sketch.Spec())}));
  EXPECT_TRUE(Raw(solveManager, QORMfAnalysisMode::Parents, 0).empty());

  Set(line, "OnPoint", point);
  Add(solveManager, "ImportedGeometries", line);
  const auto parents = Raw(sketch.Spec(), QORMfAnalysisMode::Parents, 0);
  EXPECT_TRUE(Holds(parents, Name(point))) << "the imported line's own parent";
  EXPECT_FALSE(Holds(parents, Name(line))) << "the imported geometry is part of the sketch";
}

TEST_F(SketchToolAndEdgeAnalysis, ABodysChildrenAreTheFeaturesThatTakeItAsInput) {
  const auto second = part.NewBody();
  part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5);
  part.WorkIn(part.MainBody());
  part.Pad(Workbench::Rectangle(100, 50), 20);
  const auto boolean = part.Boolean(second, Workbench::Part::Operation::Union);
  part.Update();
  EXPECT_TRUE(Holds(Raw(second.Spec(), QORMfAnalysisMode::Children, 1), boolean.Name()));
  EXPECT_TRUE(Raw(second.Spec(), QORMfAnalysisMode::Parents, 1).empty()) << "a body reports no parent of its own";
}

TEST_F(SketchToolAndEdgeAnalysis, AConstraintsParentsAreItsElementsAndADysConstraintHasNone) {
  const auto constraint = Make("ConstraintPRT", L"Constraint.1");
  const auto dys = Make("ConstraintDYS", L"Constraint.2");
  ASSERT_TRUE(constraint && dys);
  for (const auto& feature : {constraint, dys}) {
    Add(feature, "Elements", point);
    Add(feature, "Elements", line);
  }
  EXPECT_EQ(Raw(constraint, QORMfAnalysisMode::Parents, 1), (std::vector<std::string>{Name(point), Name(line)}));
  EXPECT_TRUE(Raw(constraint, QORMfAnalysisMode::Children, 0).empty());
  EXPECT_TRUE(Raw(dys, QORMfAnalysisMode::Parents, 1).empty());
}

TEST_F(SketchToolAndEdgeAnalysis, ByDefaultOnlyAStandardEdgeOutsideApplicationModeReportsItsOperands) {
  struct Case {
    int type;
    int mode;
    std::vector<std::string> parents;
  };
  const std::vector<Case> cases{{0, QORIMfIntersectionEdge::ListAgainstList, {Name(point), Name(line)}},
                                {0, QORIMfIntersectionEdge::Application, {}},
                                {1, QORIMfIntersectionEdge::ListAgainstList, {}},
                                {2, QORIMfIntersectionEdge::Application, {}}};
  for (const auto& each : cases)
    EXPECT_EQ(Raw(Edge(each.type, each.mode), QORMfAnalysisMode::Parents, 1), each.parents)
        << "type " << each.type << ", mode " << each.mode;
  EXPECT_TRUE(Raw(Edge(0, QORIMfIntersectionEdge::ListAgainstList), QORMfAnalysisMode::Children, 1).empty());
}

TEST_F(SketchToolAndEdgeAnalysis, AtLevel100EdgesInApplicationModeReportTheirOperandsAndResult) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SEMANTIC_EDGE_ANALYSE_PARENTS", "100", 1);
  EXPECT_EQ(Raw(Edge(0, QORIMfIntersectionEdge::Application), QORMfAnalysisMode::Parents, 1),
            (std::vector<std::string>{Name(point), Name(line), Name(plane)}));
  EXPECT_EQ(Raw(Edge(2, QORIMfIntersectionEdge::Application), QORMfAnalysisMode::Parents, 1),
            (std::vector<std::string>{Name(plane)}))
      << "an edge neither semantic nor standard reports its application result only";
  EXPECT_TRUE(Raw(Edge(0, QORIMfIntersectionEdge::ListAgainstList), QORMfAnalysisMode::Parents, 1).empty());
}

TEST_F(SketchToolAndEdgeAnalysis, AtLevel1SemanticEdgesReportTheirOperands) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SEMANTIC_EDGE_ANALYSE_PARENTS", "1", 1);
  EXPECT_EQ(Raw(Edge(3, QORIMfIntersectionEdge::ListAgainstList), QORMfAnalysisMode::Parents, 1),
            (std::vector<std::string>{Name(point), Name(line)}));
  EXPECT_TRUE(Raw(Edge(0, QORIMfIntersectionEdge::ListAgainstList), QORMfAnalysisMode::Parents, 1).empty());
}

TEST_F(SketchToolAndEdgeAnalysis, AnEdgeWhoseTypeCannotBeReadFails) {
  const auto edge = Make("FeatureIntersectionEdge", L"Edge.1");
  SetInteger(edge, "Resolution", 6 * 10000 + QORIMfIntersectionEdge::GeneratedEdges);  // 6 is no type
  QORBreadcrumbRecorder recorder;
  HRESULT status = S_OK;
  EXPECT_TRUE(Raw(edge, QORMfAnalysisMode::Parents, 1, &status).empty());
  EXPECT_EQ(status, E_FAIL);
  EXPECT_TRUE(recorder.Has(9051, "QORMfIntersEdgeAnalysis::Analyse tres bizarre"));
}

class EdgeDescriptor : public SketchToolAndEdgeAnalysis {
 protected:
  /// Whether the descriptor of an edge of each type ignores its operand keys, at the level already set.
  void ExpectOperandsIgnored(std::initializer_list<std::pair<int, int>> typesAndAnswers) {
    for (const auto& [type, ignored] : typesAndAnswers) {
      SCOPED_TRACE(type);
      const auto edge = Edge(type, QORIMfIntersectionEdge::ListAgainstList);
      const auto descriptor = As<QORIZvrParentChildDescriptor>(edge);
      ASSERT_TRUE(descriptor);
      const auto access = As<QORISpecAttrAccess>(edge);
      for (const char* name : {"FirstOperand", "SecondOperand"}) {
        auto key = access->GetAttrKey(name);
        EXPECT_EQ(descriptor->IsAnIgnoredAttribute(key), ignored) << name;
      }
      auto other = access->GetAttrKey("AppliRes");
      EXPECT_EQ(descriptor->IsAnIgnoredAttribute(other), 0);
    }
  }
};

TEST_F(EdgeDescriptor, ByDefaultTheDescriptorIgnoresTheOperandsOfSimpleAndSemanticEdges) {
  QOR_TEST_IN_OWN_PROCESS();
  unsetenv("SEMANTIC_EDGE_ANALYSE_PARENTS");
  ExpectOperandsIgnored({{0, 0}, {1, 1}, {3, 1}, {2, 1}, {7, 1}, {4, 0}});
}

TEST_F(EdgeDescriptor, AtLevel1TheDescriptorIgnoresTheOperandsOfSimpleAndStandardEdges) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SEMANTIC_EDGE_ANALYSE_PARENTS", "1", 1);
  ExpectOperandsIgnored({{0, 1}, {1, 0}, {2, 1}, {4, 0}});
}
