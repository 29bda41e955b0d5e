#pragma once
// What a feature tells the migration of an old part to colours on naming nodes: how its copy nodes are
// declared.

#include "Host/Runtime/QORBaseUnknown.h"

/// Features that copy the geometry of others (generic copies).
class QORIZviGenerCopyBehavior : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviGenerCopyBehavior);

 public:
  /// How the nodes of a copy's scope are marked: not as copies, or as copies that keep their father's colour.
  enum NodeTypeForCopyBehavior : int { NoCopy = 0, Copy = 1 };

  /// S_OK with the type by which the copy nodes of the feature's scope are marked.
  virtual HRESULT GetCopyInformation(NodeTypeForCopyBehavior& type) = 0;
  /// The feature's copy behaviour changed: its nodes are marked again and its colours computed again.
  virtual HRESULT OnChangeBehavior() = 0;
};
using QORIZviGenerCopyBehavior_var = QORHandle<QORIZviGenerCopyBehavior>;

/// Transformation features, whose scopes copy their inputs' nodes.
class QORIZviFBDIColorMigration : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFBDIColorMigration);

 public:
  /// S_OK with `flag` 1 when the feature's copy nodes must be declared, and their count.
  virtual HRESULT GetColorMigrationInfos(int& flag, int& count) = 0;
};
using QORIZviFBDIColorMigration_var = QORHandle<QORIZviFBDIColorMigration>;
