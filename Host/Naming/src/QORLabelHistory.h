#pragma once
// Labels read as the history they name. A functional face (F) or edge (G) is a way of designating a face or
// an edge, made from the same feature, key and parents as the face (S) or edge (E) itself, and a node is only
// ever named as the latter: comparing what was made, not how it is designated, reads both as S and E.

#include "Host/Naming/QORGNLabel.h"

namespace QORLabelHistory {

/// The item and everything under it with F read as S and G as E, in canonical form.
inline QORGNLabel AsHistory(const QORGNLabel& item) {
  const char type = item.GetType() == 'F' ? 'S' : item.GetType() == 'G' ? 'E' : item.GetType();
  QORGNLabel history(type, item.GetContent(), item.GetMode());
  for (const QORGNLabel& child : item.GetChildren()) history.Add(AsHistory(child));
  return history.Canonical();
}

}  // namespace QORLabelHistory
