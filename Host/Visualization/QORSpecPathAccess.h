#pragma once
// The path of a feature in its document's tree, read from its fathers.

#include "Host/Visualization/QORIPathAccess.h"

/// Gives a feature its path: its outermost father at the top, the feature itself as the leaf. Libraries bind
/// more particular paths to their own late types.
class QORSpecPathAccess : public QORIPathAccess {
  QOR_CLASS(QORSpecPathAccess);

 public:
  QORPathElement_var GetPathElement() override;
};
