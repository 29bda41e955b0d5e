#pragma once
// The exported visualization of an object: the tree of representations that the object would show, built
// on request and kept until the export ends.

#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORRep.h"

class QORIZviExportVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviExportVisu);

 public:
  /// Builds the tree; the level is 1 for the first level below the object, 2 or more for every level
  /// (a level with bit 4 set keeps hidden nodes too).
  virtual HRESULT PrepareExport(int level) = 0;
  /// Lets the tree go.
  virtual HRESULT EndExport() = 0;
  /// The root of the tree built by the last preparation, or null.
  virtual QORRep_var GetRootRep() = 0;
  /// 1 from a preparation to the end of the export, 0 otherwise.
  virtual int IsExporting() = 0;
};
using QORIZviExportVisu_var = QORHandle<QORIZviExportVisu>;

/// The objects that an object shows beside its own representation in a view: those drawn before it and
/// those drawn after it.
class QORIVisuChildren : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisuChildren);

 public:
  virtual HRESULT GetChildrenToVisualizeBeforeAndAfterMyRep(const QORUnicodeString& view,
                                                            QORListValQORBaseUnknown_var& before,
                                                            QORListValQORBaseUnknown_var& after) = 0;
  /// The objects the object shows in a view in place of its plain children; E_NOTIMPL when it has no such
  /// list of its own.
  virtual HRESULT GetChildrenToVisualize(const QORUnicodeString& view, QORListValQORBaseUnknown_var& children) {
    (void)view;
    children.RemoveAll();
    return E_NOTIMPL;
  }
};
using QORIVisuChildren_var = QORHandle<QORIVisuChildren>;
