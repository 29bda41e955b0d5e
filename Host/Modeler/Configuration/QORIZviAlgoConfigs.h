#pragma once
// The algorithm configurations of a part, one interface per kind (3D visualization, applicative attributes,
// graphic properties): the software modifications of the kind, at the level the part was made or upgraded
// with.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// What the three kinds answer alike.
class QORIZviAlgoConfigKind : public virtual QORBaseUnknown {
 public:
  /// `upToDate` is true unless the stored configuration holds a modification at another level than today's.
  virtual HRESULT IsUpToDate(bool& upToDate) = 0;
  /// Brings the stored configuration to today's levels.
  virtual HRESULT Upgrade() = 0;
  /// Adds the kind's modifications to the configuration and stores it.
  virtual HRESULT InitConfig() = 0;
  /// The stored configuration; empty on failure.
  virtual HRESULT GetConfig(QORSoftwareConfiguration_var& configuration) = 0;
};

class QORIZviAlgoConfigForVisu3D : public QORIZviAlgoConfigKind {
  QOR_INTERFACE(QORIZviAlgoConfigForVisu3D);
};
using QORIZviAlgoConfigForVisu3D_var = QORHandle<QORIZviAlgoConfigForVisu3D>;

class QORIZviAlgoConfigForApplicativeAttributes : public QORIZviAlgoConfigKind {
  QOR_INTERFACE(QORIZviAlgoConfigForApplicativeAttributes);
};
using QORIZviAlgoConfigForApplicativeAttributes_var = QORHandle<QORIZviAlgoConfigForApplicativeAttributes>;

class QORIZviAlgoConfigForGP : public QORIZviAlgoConfigKind {
  QOR_INTERFACE(QORIZviAlgoConfigForGP);
};
using QORIZviAlgoConfigForGP_var = QORHandle<QORIZviAlgoConfigForGP>;
