// The connexity change operator on a written history and on a real one: a node set goes back while each of its
// nodes has one father whose other modification sons stay in the set; generated, covered, merged and split
// nodes stop it. Answers are cached per scope until the level changes.

#include <gtest/gtest.h>

#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORZvrConnexityChangeOperator.h"
#include "tests/Naming/NamingPart.h"
#include "tests/QORZvrBrepModel/HistoryGraph.h"

namespace {

struct Answer {
  QORBrpScope* scope = nullptr;
  QORListPtrQORBrpObject nodes;
};

QORSoftwareConfiguration_var ConfigurationAt(int value) {
  auto configuration = QORMake<QORSoftwareConfiguration>();
  configuration->ForceModification(QORZvlSoftModifGPAndAttrInfra::Id, value);
  return configuration;
}

class ConnexityChange : public HistoryGraph {
 protected:
  void SetUp() override {
    second->AddScopeParent(first);
    third->AddScopeParent(second);
  }
  Answer Oldest(QORZvrConnexityChangeOperator& connexity, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes) {
    Answer answer;
    EXPECT_EQ(connexity.GetOldestScopeKeepingSameConnexity(scope, nodes, answer.scope, answer.nodes), S_OK);
    return answer;
  }
  Answer Oldest(int value, QORBrpScope* scope, const QORListPtrQORBrpObject& nodes) {
    auto connexity = QORMake<QORZvrConnexityChangeOperator>();
    EXPECT_EQ(connexity->SetConfiguration(ConfigurationAt(value).Get()), S_OK);
    return Oldest(*connexity, scope, nodes);
  }
};

}  // namespace

TEST_F(ConnexityChange, ANodeSetGoesBackWhileItsFathersKeepItsConnexity) {
  const struct {
    const char* name;
    QORBrpScope* scope;
    QORListPtrQORBrpObject nodes;
    QORBrpScope* oldest;
    QORListPtrQORBrpObject oldestNodes;
  } cases[] = {
      {"modified twice", third, {c1}, first, {a1}},
      {"one piece of a split", second, {b2}, second, {b2}},
      {"every piece of a split", second, {b2, b3}, first, {a2}},
      {"generated", second, {b4}, second, {b4}},
      {"covering", second, {b5}, second, {b5}},
      {"pieces of a covering node", third, {x1, x2}, second, {y}},
  };
  for (const auto& one : cases) {
    const Answer answer = Oldest(0, one.scope, one.nodes);
    EXPECT_EQ(answer.scope, one.oldest) << one.name;
    EXPECT_EQ(answer.nodes, one.oldestNodes) << one.name;
  }
}

TEST_F(ConnexityChange, AMergeStopsTheWalk) {
  QORBrpObject* merged = Node(third, Type::Modification, {b1, b2});
  const Answer answer = Oldest(0, third, {merged});
  EXPECT_EQ(answer.scope, third);
  EXPECT_EQ(answer.nodes, QORListPtrQORBrpObject{merged});
}

TEST_F(ConnexityChange, AtLevelThreeAModificationSonInAnotherLiveScopeIsASplit) {
  QORBrpScope* other = graph->CreateScope(4u);
  Node(other, Type::Modification, {a1});
  EXPECT_EQ(Oldest(0, second, {b1}).scope, first);
  EXPECT_EQ(Oldest(450, second, {b1}).scope, first);
  EXPECT_EQ(Oldest(500, second, {b1}).scope, second);
  other->SetPassive(true);
  EXPECT_EQ(Oldest(500, second, {b1}).scope, first);
}

TEST_F(ConnexityChange, FromLevelTwoNodesOutsideTheScopeTryTheirOwnScopeFirst) {
  // a3 lies in no parent of the third scope: only its own scope can take it further.
  EXPECT_EQ(Oldest(399, third, {a3}).scope, third);
  const Answer answer = Oldest(400, third, {a3});
  EXPECT_EQ(answer.scope, first);
  EXPECT_EQ(answer.nodes, QORListPtrQORBrpObject{a3});
}

TEST_F(ConnexityChange, TheNodesThatShareACellWithTheFathersGoBackWithThemUnlessTheyWereSplit) {
  // p shares a cell with a1 in the first scope: the set that goes back from b1 takes it along.
  const QORBaseUnknown_var cell = QORMake<QORBaseUnknown>();
  QORBrpObject* partner = Node(first, Type::Generation, {});
  first->AssociateNode(a1, cell);
  first->AssociateNode(partner, cell);
  Answer answer = Oldest(0, second, {b1});
  EXPECT_EQ(answer.scope, first);
  EXPECT_EQ(answer.nodes, (QORListPtrQORBrpObject{a1, partner}));

  // Once p has a modified piece of its own outside the set, the set stays where it is.
  Node(second, Type::Modification, {partner});
  answer = Oldest(0, second, {b1});
  EXPECT_EQ(answer.scope, second);
  EXPECT_EQ(answer.nodes, QORListPtrQORBrpObject{b1});
}

TEST_F(ConnexityChange, ALargeSetFindsItsPartnersOnceAndNotItself) {
  // More nodes than the lists are searched for: the partners are found through a table, each once.
  const QORBaseUnknown_var shared = QORMake<QORBaseUnknown>();
  QORBrpObject* partner = Node(first, Type::Generation, {});
  first->AssociateNode(partner, shared);
  QORListPtrQORBrpObject fathers, sons;
  for (int index = 1; index <= 25; ++index) {
    QORBrpObject* father = Node(first, Type::Generation, {});
    first->AssociateNode(father, shared);
    fathers.Append(father);
    sons.Append(Node(second, Type::Modification, {father}));
  }
  const Answer answer = Oldest(0, second, sons);
  EXPECT_EQ(answer.scope, first);
  QORListPtrQORBrpObject expected = fathers;
  expected.Append(partner);
  EXPECT_EQ(answer.nodes, expected);
}

TEST_F(ConnexityChange, AWalkThatComesBackToAScopeStopsThere) {
  // Two scopes that import each other, with nodes made from each other, as a damaged part has them: each
  // scope answers the other, and the walk stops at the first scope it meets again.
  QORBrpScope* here = graph->CreateScope(5u);
  QORBrpScope* there = graph->CreateScope(6u);
  here->AddScopeParent(there);
  there->AddScopeParent(here);
  QORBrpObject* near = here->CreateNode();
  QORBrpObject* far = Node(there, Type::Modification, {near});
  near->SetReportNodeType(Type::Modification);
  near->AddFather(far);
  const Answer answer = Oldest(0, here, {near});
  EXPECT_EQ(answer.scope, here);
  EXPECT_EQ(answer.nodes, QORListPtrQORBrpObject{near});
}

TEST_F(ConnexityChange, AnAnswerIsCachedForEveryNodeOfItsSetUntilTheLevelChanges) {
  auto connexity = QORMake<QORZvrConnexityChangeOperator>();
  ASSERT_EQ(connexity->SetConfiguration(ConfigurationAt(0).Get()), S_OK);
  bool empty = false;
  ASSERT_EQ(connexity->IsOperatorEmpty(empty), S_OK);
  EXPECT_TRUE(empty);
  EXPECT_EQ(Oldest(*connexity, second, {b2, b3}).scope, first);

  // A third piece of a2 makes the pair a split, but the answer given for it stands, from either node.
  Node(second, Type::Modification, {a2});
  EXPECT_EQ(Oldest(*connexity, second, {b3}).scope, first);
  EXPECT_EQ(Oldest(0, second, {b3}).scope, second);

  ASSERT_EQ(connexity->SetConfiguration(ConfigurationAt(100).Get()), S_OK);
  ASSERT_EQ(connexity->IsOperatorEmpty(empty), S_OK);
  EXPECT_FALSE(empty);
  ASSERT_EQ(connexity->SetConfiguration(ConfigurationAt(500).Get()), S_OK);
  ASSERT_EQ(connexity->IsOperatorEmpty(empty), S_OK);
  EXPECT_TRUE(empty);
  EXPECT_EQ(Oldest(*connexity, second, {b2, b3}).scope, second);
}

TEST_F(ConnexityChange, TheConfigurationIsHandedOnlyIntoAnEmptyHandle) {
  auto connexity = QORMake<QORZvrConnexityChangeOperator>();
  QORBreadcrumbRecorder recorder;
  QORSoftwareConfiguration_var configuration;
  EXPECT_EQ(connexity->GetConfiguration(configuration), E_FAIL);
  EXPECT_TRUE(recorder.Has(9502, "Erreur QORZvrConnexityChangeOperator::GetConfiguration;"));
  EXPECT_EQ(connexity->SetConfiguration(nullptr), E_FAIL);
  EXPECT_TRUE(recorder.Has(9601));

  const QORSoftwareConfiguration_var held = ConfigurationAt(500);
  ASSERT_EQ(connexity->SetConfiguration(held.Get()), S_OK);
  ASSERT_EQ(connexity->GetConfiguration(configuration), S_OK);
  EXPECT_EQ(configuration, held);
  EXPECT_EQ(connexity->GetConfiguration(configuration), E_FAIL);
  EXPECT_FALSE(configuration);
  EXPECT_TRUE(recorder.Has(9501));

  QORBrpScope* scope = second;
  QORListPtrQORBrpObject nodes{b1};
  EXPECT_EQ(connexity->GetOldestScopeKeepingSameConnexity(nullptr, {b1}, scope, nodes), E_FAIL);
  EXPECT_EQ(scope, nullptr);
  EXPECT_TRUE(nodes.IsEmpty());
  EXPECT_TRUE(recorder.Has(9301));
  EXPECT_EQ(connexity->GetOldestScopeKeepingSameConnexity(second, {}, scope, nodes), E_FAIL);
  EXPECT_TRUE(recorder.Has(91302));
}

TEST(ConnexityChangeOnAPart, ATrimmedFaceGoesBackToThePadAndANewFaceStaysInTheCut) {
  NamingPart part;
  QORBrpScope* pad = part.Pad(2, part.Sketch(1, 0, 0, 100, 50), 20);
  QORBrpScope* cut = part.Cut(3, pad, 80, 30, 10, 120, 70, 40);
  const auto nodeAt = [](QORBrpScope* scope, double x, double y, double z) {
    QORListPtrQORBrpObject nodes;
    scope->FindNodesAssociatedToObject(QORBaseUnknown_var(NamingPart::CellAt(scope, 2, x, y, z)), nodes);
    return nodes;
  };
  auto connexity = QORMake<QORZvrConnexityChangeOperator>();
  ASSERT_EQ(connexity->SetConfiguration(part.configuration.Get()), S_OK);
  const struct {
    double x, y, z;
    QORBrpScope* oldest;
  } cases[] = {{10, 10, 20, pad}, {50, 25, 0, pad}, {90, 30, 15, cut}};
  for (const auto& [x, y, z, oldest] : cases) {
    QORBrpScope* found = nullptr;
    QORListPtrQORBrpObject nodes;
    ASSERT_EQ(connexity->GetOldestScopeKeepingSameConnexity(cut, nodeAt(cut, x, y, z), found, nodes), S_OK);
    EXPECT_EQ(found, oldest) << x << " " << y << " " << z;
    ASSERT_EQ(nodes.Size(), 1);
    EXPECT_TRUE(found->Holds(nodes[1]));
  }
}
