#pragma once
// The copy and paste of a part's icon plugs: an icon plug is never copied alone nor removed by a cut; it
// travels only with an object above it.
//
// An extension of the late type "MFiconsPlug".

#include "Host/Features/ObjectCCP_SPEC.h"

class QORMfDefaultObjectCCP : public ObjectCCP_SPEC {
  QOR_CLASS(QORMfDefaultObjectCCP);

 public:
  /// In the container's own format: 1 when the icon plug has no father or one of its fathers is copied, the
  /// list unchanged; otherwise nothing is copied: the list is emptied, 0. In another format the icon plug
  /// leaves the list, 0.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  /// The icon plug leaves the list; 0.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
};
