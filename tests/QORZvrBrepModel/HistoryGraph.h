#pragma once
// A small naming graph whose history is written by hand, for the walks of the naming services.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraph.h"

/// Three steps of history. Scope 1 makes a1, a2, a3. Scope 2 modifies a1 into b1, splits a2 into b2 and b3,
/// generates b4 from a3, covers a1 and a2 by b5 and a3 by y. Scope 3 modifies b1 into c1 and splits y into
/// x1 and x2.
class HistoryGraph : public ::testing::Test {
 protected:
  using Type = QORReportNodeType;
  QORBrpObject* Node(QORBrpScope* scope, Type type, std::initializer_list<QORBrpObject*> fathers) {
    QORBrpObject* node = scope->CreateNode();
    node->SetReportNodeType(type);
    for (QORBrpObject* father : fathers) node->AddFather(father);
    return node;
  }

  QORBrpGraph_var graph = QORMake<QORBrpGraph>();
  QORBrpScope* first = graph->CreateScope(1u);
  QORBrpScope* second = graph->CreateScope(2u);
  QORBrpScope* third = graph->CreateScope(3u);
  QORBrpObject* a1 = Node(first, Type::Generation, {});
  QORBrpObject* a2 = Node(first, Type::Generation, {});
  QORBrpObject* a3 = Node(first, Type::Generation, {});
  QORBrpObject* b1 = Node(second, Type::Modification, {a1});
  QORBrpObject* b2 = Node(second, Type::Modification, {a2});
  QORBrpObject* b3 = Node(second, Type::Modification, {a2});
  QORBrpObject* b4 = Node(second, Type::Generation, {a3});
  QORBrpObject* b5 = Node(second, Type::Covering, {a1, a2});
  QORBrpObject* y = Node(second, Type::Covering, {a3});
  QORBrpObject* c1 = Node(third, Type::Modification, {b1});
  QORBrpObject* x1 = Node(third, Type::Modification, {y});
  QORBrpObject* x2 = Node(third, Type::Modification, {y});
};
