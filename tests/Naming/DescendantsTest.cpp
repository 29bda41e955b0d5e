// The descendants that a scope lists of a node, asked again after each kind of change to the graph between
// them: every answer is the graph's as it stands, whatever an earlier question found.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Host/Naming/QORBrpGraph.h"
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

struct Change {
  const char* what;
  std::function<void(Pocketed&)> before;  // the graph as it is when first asked
  std::function<void(Pocketed&)> change;
  std::function<QORBrpObject*(Pocketed&)> from;
  std::function<std::vector<QORBrpObject*>(Pocketed&)> first, then;
};
}  // namespace

TEST(Descendants, AnswerForTheGraphAsItStandsAfterEachChange) {
  const auto none = [](Pocketed&) {};
  const auto fromTop = [](Pocketed& part) { return part.top; };
  const auto cutTop = [](Pocketed& part) { return std::vector<QORBrpObject*>{part.cutTop}; };
  const auto cutTopAndWall = [](Pocketed& part) { return std::vector<QORBrpObject*>{part.cutTop, part.wall}; };
  const Change changes[] = {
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
      {"the scope lists a walked node", none, [](Pocketed& part) { part.pocket->AddToScope(part.top); }, fromTop,
       cutTop, [](Pocketed& part) { return std::vector<QORBrpObject*>{part.top}; }},
      {"the scope no longer lists a node it took over", none,
       [](Pocketed& part) { part.pocket->RemoveFromScope(part.side); }, [](Pocketed& part) { return part.side; },
       [](Pocketed& part) { return std::vector<QORBrpObject*>{part.side}; },
       [](Pocketed&) { return std::vector<QORBrpObject*>{}; }},
  };
  for (const Change& change : changes) {
    Pocketed part;
    change.before(part);
    QORBrpObject* from = change.from(part);
    EXPECT_EQ(part.Of(from), change.first(part)) << change.what;
    EXPECT_EQ(part.Of(from), change.first(part)) << change.what << ", asked again";
    change.change(part);
    EXPECT_EQ(part.Of(from), change.then(part)) << change.what;
  }
}
