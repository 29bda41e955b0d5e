#pragma once
// The topological report of a procedural report: the rules by which the journal's orders are read when the
// report is stored. The default rule reads orders as they are; a rule of two integers (order type, reading)
// changes how orders of one type are read.

#include <map>

class QORTopoReport {
 public:
  /// Back to the default reading of every order type.
  void SetTranslateRule() { rules_.clear(); }
  /// Reads orders of `orderType` as `reading` says: for a keep order (27), 3 makes the kept cell a
  /// modification of itself, so that a split or sewing result lists its own node for it; for a
  /// modification (21 here being read as a creation), 5 and 6 read it as a creation.
  void SetTranslateRule(int orderType, int reading) { rules_[orderType] = reading; }
  /// The reading of an order type, 0 for the default.
  int GetTranslateRule(int orderType) const {
    const auto at = rules_.find(orderType);
    return at == rules_.end() ? 0 : at->second;
  }

 private:
  std::map<int, int> rules_;
};
