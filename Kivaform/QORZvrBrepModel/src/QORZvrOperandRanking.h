#pragma once
// How the leader cell operator ranks the candidate cells of its leader feature by the positions, among the
// leader's building operands, of the two operands whose faces meet along each cell.

/// The lexicographic least (first, second) operand positions among the candidate cells; a better first
/// position starts the second criterion again, so that a worse first operand never wins on its second.
struct QORZvrOperandRanking {
  explicit QORZvrOperandRanking(int size) : bestFirst(size + 1), bestSecond(size + 1), unranked(size + 1) {}

  void Rank(int position, int first, int second) {
    if (first < bestFirst) {
      bestFirst = first;
      firstHolders = 1;
      byFirst = position;
      bestSecond = unranked;
      secondHolders = 0;
    } else if (first == bestFirst) {
      ++firstHolders;
    }
    if (first != bestFirst) return;
    if (second < bestSecond) {
      bestSecond = second;
      secondHolders = 1;
      bySecond = position;
    } else if (second == bestSecond) {
      ++secondHolders;
    }
  }

  int bestFirst;
  int firstHolders = 0;
  int byFirst = 0;
  int bestSecond;
  int secondHolders = 0;
  int bySecond = 0;
  int unranked;  // beyond every operand position
};
