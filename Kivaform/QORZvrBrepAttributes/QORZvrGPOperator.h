#pragma once
// The graphic-property operator: the reader of the colours of faces and of the cells that features coloured,
// wherever the part keeps its colours (on naming nodes, or the legacy way).

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZvrUnGroupOperator;

class QORZvrGPOperator {
 public:
  virtual ~QORZvrGPOperator();

  /// The operator for the object (a feature or a B-rep access): the caller deletes it. E_NOTIMPL for a null
  /// object or an output already set.
  static HRESULT GetGPOperator(QORBaseUnknown_var object, QORZvrGPOperator*& op);

  /// The first cell of each node that the feature itself coloured; `path`, when given, receives the nodes
  /// followed. `mirror` 1 follows a mirror's copies too.
  virtual HRESULT GetCellsToColor(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                                  QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject* path,
                                  unsigned char mirror);
  /// The cells that the nodes of the feature's scope become in the other feature's result, through the
  /// ungroup operator.
  virtual HRESULT GetCellsForColors(const QORISpecObject_var& feature, const QORISpecObject_var& other,
                                    QORListValQORBaseUnknown_var& cells, QORZvrUnGroupOperator* ungroup);
};
