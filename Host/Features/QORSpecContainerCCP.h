#pragma once
// The base removal of a feature container, which modeler libraries extend for their own containers.

#include "Host/Documents/QORICutAndPastable.h"

/// Removes features from a feature container: the boundary of a removal is the objects asked for, and the
/// removal takes each through its own life cycle, components included.
class QORSpecContainerCCP : public QORICutAndPastable {
  QOR_CLASS(QORSpecContainerCCP);

 public:
  HRESULT BoundaryRemove(QORListValQORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& objects,
                         const char* format) override;
  HRESULT Remove(QORListValQORBaseUnknown_var& objects, const char* format) override;
};
