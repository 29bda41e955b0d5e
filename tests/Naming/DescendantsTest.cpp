// The descendants that a scope lists of a node, asked again after each kind of change to the graph between
// them: every answer is the graph's as it stands, whatever an earlier question found.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORReportResolver.h"

namespace {
/// A pad's top face and side, and a pocket that cut the top (a modification of it) and lists the side as it
/// was, beside a face of its own that came from nothing yet.
struct Pocketed {
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* pad = graph->CreateScope(10u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpObject* side = pad->CreateNode();
  QORBrpScope* pocket = graph->CreateScope(11u);
  QORBrpObject* cutTop = pocket->CreateNode();
  QORBrpObject* wall = pocket->CreateNode();

  Pocketed() {
    pocket->AddToScope(side);
    cutTop->AddFather(top);
    cutTop->SetReportNodeType(QORReportNodeType::Modification);
  }
  std::vector<QORBrpObject*> Of(QORBrpObject* node) const {
    return QORReportResolver::Descendants({node}, *pocket, QORReportResolver::Follow::Modifications);
  }
};

/// The same pad's top face, cut by a feature whose result a later one replaced, and a pocket whose scope lists
/// nothing that came from the top face: a walk from the top goes through the cut and finds nothing.
struct PassedBy {
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* pad = graph->CreateScope(10u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpScope* cut = graph->CreateScope(11u);
  QORBrpObject* cutTop = cut->CreateNode();
  QORBrpScope* next = graph->CreateScope(12u);
  QORBrpObject* deeper = next->CreateNode();
  QORBrpScope* pocket = graph->CreateScope(13u);
  QORBrpObject* wall = pocket->CreateNode();

  PassedBy() {
    cutTop->AddFather(top);
    cutTop->SetReportNodeType(QORReportNodeType::Modification);
  }
  std::vector<QORBrpObject*> Of(QORBrpObject* node) const {
    return QORReportResolver::Descendants({node}, *pocket, QORReportResolver::Follow::Modifications);
  }
};

/// Pads whose top faces a later feature cut, and a pocket with a wall for each: in a walled part each wall
/// carries its cut top on, otherwise it came from nothing and a walk from a top goes through the cut to no end.
struct CutTops {
  static constexpr int kLines = 16;
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();

  explicit CutTops(bool walled) {
    QORBrpScope* pad = graph->CreateScope(10u);
    QORBrpScope* cut = graph->CreateScope(11u);
    QORBrpScope* pocket = graph->CreateScope(12u);
    for (int line = 0; line < kLines; ++line) {
      QORBrpObject* top = pad->CreateNode();
      QORBrpObject* cutTop = cut->CreateNode();
      QORBrpObject* wall = pocket->CreateNode();
      cutTop->AddFather(top);
      cutTop->SetReportNodeType(QORReportNodeType::Modification);
      if (!walled) continue;
      wall->AddFather(cutTop);
      wall->SetReportNodeType(QORReportNodeType::Modification);
    }
  }
  static std::vector<QORBrpObject*> Walls(QORBrpGraph& graph, QORBrpObject* top) {
    return QORReportResolver::Descendants({top}, *graph.FindScope(12u), QORReportResolver::Follow::Modifications);
  }
};

/// A pad's top face and a line of cuts, each carrying on the top of the one before: a walk from the top to the
/// last cut goes on from where the walk to the cut before stopped.
struct CutAgain {
  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* pad = graph->CreateScope(10u);
  QORBrpObject* top = pad->CreateNode();
  QORBrpScope* last = pad;
  QORBrpObject* lastTop = top;

  void Cut() {
    last = graph->CreateScope(11u);
    QORBrpObject* carried = last->CreateNode();
    carried->AddFather(lastTop);
    carried->SetReportNodeType(QORReportNodeType::Modification);
    lastTop = carried;
  }
  std::vector<QORBrpObject*> In(const QORBrpScope* scope) const {
    return QORReportResolver::Descendants({top}, *scope, QORReportResolver::Follow::Modifications);
  }
};

template <class Part>
struct Change {
  const char* what;
  std::function<void(Part&)> before;  // the graph as it is when first asked
  std::function<void(Part&)> change;
  std::function<QORBrpObject*(Part&)> from;
  std::function<std::vector<QORBrpObject*>(Part&)> first, then;
};

template <class Part>
void ExpectEachAnswerForTheGraphAsItStands(const std::vector<Change<Part>>& changes) {
  for (const Change<Part>& change : changes) {
    Part part;
    change.before(part);
    QORBrpObject* from = change.from(part);
    EXPECT_EQ(part.Of(from), change.first(part)) << change.what;
    EXPECT_EQ(part.Of(from), change.first(part)) << change.what << ", asked again";
    change.change(part);
    EXPECT_EQ(part.Of(from), change.then(part)) << change.what;
  }
}
}  // namespace

TEST(Descendants, AnswerForTheGraphAsItStandsAfterEachChange) {
  const auto none = [](Pocketed&) {};
  const auto fromTop = [](Pocketed& part) { return part.top; };
  const auto cutTop = [](Pocketed& part) { return std::vector<QORBrpObject*>{part.cutTop}; };
  const auto cutTopAndWall = [](Pocketed& part) { return std::vector<QORBrpObject*>{part.cutTop, part.wall}; };
  const std::vector<Change<Pocketed>> changes = {
      {"a walked node gains a son that carries it on", none,
       [](Pocketed& part) {
         part.wall->SetReportNodeType(QORReportNodeType::Modification);
         part.wall->AddFather(part.top);
       },
       fromTop, cutTop, cutTopAndWall},
      {"a son generated from a walked node becomes a modification of it",
       [](Pocketed& part) { part.wall->AddFather(part.top); },
       [](Pocketed& part) { part.wall->SetReportNodeType(QORReportNodeType::Modification); }, fromTop, cutTop,
       cutTopAndWall},
      {"a walked node becomes a domain, whose every son is followed",
       [](Pocketed& part) { part.wall->AddFather(part.top); }, [](Pocketed& part) { part.top->SetTopologyType(1); },
       fromTop, cutTop, cutTopAndWall},
      {"a node that the scope took over from another comes from a walked node",
       [](Pocketed& part) { part.side->SetReportNodeType(QORReportNodeType::Modification); },
       [](Pocketed& part) { part.side->AddFather(part.top); }, fromTop, cutTop,
       [](Pocketed& part) {
         return std::vector<QORBrpObject*>{part.cutTop, part.side};
       }},
      {"a node of another scope comes from a walked node, and then carries on to a node the scope lists",
       [](Pocketed& part) { part.wall->SetReportNodeType(QORReportNodeType::Modification); },
       [](Pocketed& part) {
         QORBrpObject* between = part.graph->CreateScope(12u)->CreateNode();
         between->SetReportNodeType(QORReportNodeType::Modification);
         between->AddFather(part.top);
         // A walk to the pocket now goes through `between`, which no scope it walks to lists.
         EXPECT_EQ(part.Of(part.top), std::vector<QORBrpObject*>{part.cutTop});
         part.wall->AddFather(between);
       },
       fromTop, cutTop, cutTopAndWall},
      {"the scope lists a walked node", none, [](Pocketed& part) { part.pocket->AddToScope(part.top); }, fromTop,
       cutTop, [](Pocketed& part) { return std::vector<QORBrpObject*>{part.top}; }},
      {"the scope no longer lists a node it took over", none,
       [](Pocketed& part) { part.pocket->RemoveFromScope(part.side); }, [](Pocketed& part) { return part.side; },
       [](Pocketed& part) { return std::vector<QORBrpObject*>{part.side}; },
       [](Pocketed&) { return std::vector<QORBrpObject*>{}; }},
  };
  ExpectEachAnswerForTheGraphAsItStands(changes);
}

TEST(Descendants, FindWhatANodeThatAnEarlierWalkWentThroughLeadsToAfterEachChange) {
  const auto none = [](PassedBy&) {};
  const auto fromTop = [](PassedBy& part) { return part.top; };
  const auto nothing = [](PassedBy&) { return std::vector<QORBrpObject*>{}; };
  const auto wall = [](PassedBy& part) { return std::vector<QORBrpObject*>{part.wall}; };
  const auto wallGeneratedFromTheCut = [](PassedBy& part) { part.wall->AddFather(part.cutTop); };
  const std::vector<Change<PassedBy>> changes = {
      {"a node gone through gains a son that carries it on", none,
       [](PassedBy& part) {
         part.wall->SetReportNodeType(QORReportNodeType::Modification);
         part.wall->AddFather(part.cutTop);
       },
       fromTop, nothing, wall},
      {"a son generated from a node gone through becomes a modification of it", wallGeneratedFromTheCut,
       [](PassedBy& part) { part.wall->SetReportNodeType(QORReportNodeType::Modification); }, fromTop, nothing, wall},
      {"a node gone through becomes a domain, whose every son is followed", wallGeneratedFromTheCut,
       [](PassedBy& part) { part.cutTop->SetTopologyType(1); }, fromTop, nothing, wall},
      {"the scope lists a node gone through", none, [](PassedBy& part) { part.pocket->AddToScope(part.cutTop); },
       fromTop, nothing, [](PassedBy& part) { return std::vector<QORBrpObject*>{part.cutTop}; }},
      {"the scope lists what came from a spent node, which the walk stopped at",
       [](PassedBy& part) {
         part.deeper->AddFather(part.cutTop);
         part.deeper->SetReportNodeType(QORReportNodeType::Modification);
         part.graph->DeleteScope(part.next);
         part.graph->DeleteScope(part.cut);
       },
       [](PassedBy& part) { part.pocket->AddToScope(part.deeper); }, fromTop, nothing,
       [](PassedBy& part) { return std::vector<QORBrpObject*>{part.deeper}; }},
  };
  ExpectEachAnswerForTheGraphAsItStands(changes);
}

TEST(Descendants, FindWhatTheFileLeadsToInAGraphReadOverOneWhoseWalksFoundNothing) {
  CutTops walked(false);
  for (QORBrpObject* top : walked.graph->FindScope(10u)->GetNodes())
    ASSERT_TRUE(CutTops::Walls(*walked.graph, top).empty());
  QORBrpStream written;
  CutTops(true).graph->Save(written);
  QORBrpStream reader(written.Bytes());
  ASSERT_EQ(walked.graph->Load(reader), S_OK);
  // The read makes its nodes as the walked ones go, many of them where those stood: each leads to its wall.
  const QORListPtrQORBrpObject tops = walked.graph->FindScope(10u)->GetNodes();
  ASSERT_EQ(tops.Size(), CutTops::kLines);
  for (QORBrpObject* top : tops) {
    const std::vector<QORBrpObject*> walls = CutTops::Walls(*walked.graph, top);
    ASSERT_EQ(walls.size(), 1u) << "top " << top->GetKey();
    ASSERT_EQ(walls[0]->GetFathers().size(), 1u);
    EXPECT_EQ(walls[0]->GetFathers()[0]->GetFathers(), std::vector<QORBrpObject*>{top}) << "top " << top->GetKey();
  }
}

TEST(Descendants, FindInACutMadeAfterAnEarlierWalkWhatTheLineLeadsToAfterEachChange) {
  using Nodes = std::vector<QORBrpObject*>;
  struct Case {
    const char* what;
    std::function<void(CutAgain&)> change;  // after the walk to the first cut, once the second is made
    std::function<const QORBrpScope*(CutAgain&)> to;
    std::function<Nodes(CutAgain&)> expected;
  };
  const auto last = [](CutAgain& part) { return part.last; };
  const auto lastTop = [](CutAgain& part) { return Nodes{part.lastTop}; };
  const Case cases[] = {
      {"nothing", [](CutAgain&) {}, last, lastTop},
      {"the second cut lists the top the walk went through", [](CutAgain& part) { part.last->AddToScope(part.top); },
       last, [](CutAgain& part) { return Nodes{part.top}; }},
      {"the top gains a son that carries it on",
       [](CutAgain& part) {
         QORBrpObject* other = part.last->CreateNode();
         other->AddFather(part.top);
         other->SetReportNodeType(QORReportNodeType::Modification);
       },
       last,
       [](CutAgain& part) {
         return Nodes{part.lastTop, part.last->GetTheGNNode(2)};
       }},
      {"the walk goes to the pad, made before the first walk", [](CutAgain&) {},
       [](CutAgain& part) { return part.pad; }, [](CutAgain& part) { return Nodes{part.top}; }},
  };
  for (const Case& each : cases) {
    CutAgain part;
    part.Cut();
    ASSERT_EQ(part.In(part.last), Nodes{part.lastTop}) << each.what;
    part.Cut();
    each.change(part);
    EXPECT_EQ(part.In(each.to(part)), each.expected(part)) << each.what;
    // Once more, from where that walk stopped.
    part.Cut();
    EXPECT_EQ(part.In(part.last), Nodes{part.lastTop}) << each.what << ", cut again";
  }
}
