#pragma once
// Marker interfaces that say what role a feature plays among its neighbours; they carry no operation.

#include "Host/Runtime/QORBaseUnknown.h"

/// A federating feature (a tool, the part, a body, a sketch): its contents are reported through it.
class QORIFederate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFederate);
};
using QORIFederate_var = QORHandle<QORIFederate>;

/// A feature of an assembly, which analyses keep whatever its container.
class QORIAssyFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAssyFeature);
};
using QORIAssyFeature_var = QORHandle<QORIAssyFeature>;

/// A working support, a set of them, and a furtive grid.
class QORIWFSWorkingSupport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSWorkingSupport);
};
class QORIWFSWorkingSupportSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSWorkingSupportSet);
};
class QORIWFS3DFurtiveGrid : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFS3DFurtiveGrid);
};
/// A mask, and a set of masks.
class QORIWFSMask : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSMask);
};
class QORIWFSMaskSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFSMaskSet);
};

/// A 2D view section of a wireframe: the axis system it is drawn in is shown as the section itself.
class QORIWFS2DViewSection : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIWFS2DViewSection);
};

/// A set of user-feature instances.
class QORIUdfFeatureSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfFeatureSet);
};

/// A user-feature instance: the features inside it are its own.
class QORIUdfFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfFeature);
};
using QORIUdfFeature_var = QORHandle<QORIUdfFeature>;
